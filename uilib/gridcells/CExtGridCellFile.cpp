#include "uilib/gridcells/CExtGridCellFile.h"

#include "classlib/CFileDialog.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/GridCellButtonSteps.h"
#include "uilib/painters/CExtPaintManager.h"

#include <objbase.h>
#include <shlobj.h>

#include <cstring>
#include <functional>

IMPLEMENT_SERIAL(CExtGridCellFolder, CExtGridCellString, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellFile, CExtGridCellString, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellFileImage, CExtGridCellFile, VERSIONABLE_SCHEMA | 1)

namespace {

using namespace grid_cell_steps;

const UINT kFolderFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;  // 0x11
const DWORD kFileFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;  // 0x81800
const char kAllFiles[] = "All Files (*.*)|*.*||";

DWORD QueryCommonControlsVersion() { return CExtPaintManager::GetDllVersion("COMCTL32.DLL"); }

// What the folder and file cells do with a message for their editor: F4
// with an enabled ellipsis ends the edit with saving and runs the ellipsis;
// other messages go as a string cell's. Nothing for a read-only cell.
bool PreTranslatePathCell(CExtGridCellString& cell, MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                          LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                          INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl) {
  if ((cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0) return false;
  if (pMsg != NULL && pMsg->hwnd == hWndInplaceControl && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 &&
      (cell.GetStyle() & CExtGridCell::__EGCS_BUTTON_ELLIPSIS) != 0 && cell.IsButtonEnabled(0) &&
      PressButtonAfterEdit(cell, hWndInplaceControl, wndGrid, 0))
    return true;
  return cell.CExtGridCellString::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo,
                                                            nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                                            rcCellExtra, rcCell, rcInplaceControl);
}

// What the folder and file cells do with a pressed button: the ellipsis
// runs the dialog (choose) and stores a chosen path; other buttons go as a
// string cell's.
void PressPathButton(CExtGridCellString& cell, CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                     const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                     INT nColType, INT nRowType, const std::function<bool(CString&)>& choose) {
  if (nButtonType != 0) {
    cell.CExtGridCellString::OnButtonPressed(wndGrid, nButtonType, rcCellExtra, rcCell, nVisibleColNo,
                                             nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
    return;
  }
  CString strPath;
  PressDialogEllipsis(
      cell, wndGrid, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
      [&] { return choose(strPath); }, [&] { cell.SetText(strPath); });
}

int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData) {
  if (uMsg == BFFM_INITIALIZED && lpData != 0) ::SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
  if (uMsg == BFFM_SELCHANGED) {
    char szPath[MAX_PATH + 1] = {0};
    if (lParam != 0 && ::SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), szPath))
      ::SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(szPath));
  }
  return 0;
}

}  // namespace

// The folder cell ------------------------------------------------------------------------------------

CExtGridCellFolder::PFN_COMMON_CONTROLS_VERSION CExtGridCellFolder::g_pfnCommonControlsVersion =
    &QueryCommonControlsVersion;

CExtGridCellFolder::CExtGridCellFolder(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider), m_nBrowseFlags(kFolderFlags), m_strTitle("Select Folder") {
  ModifyStyle(__EGCS_BUTTON_ELLIPSIS);
  const DWORD dwVersion = g_pfnCommonControlsVersion != NULL ? g_pfnCommonControlsVersion() : 0;
  if (dwVersion > 0x4FFFF) m_nBrowseFlags |= BIF_NEWDIALOGSTYLE;
}

CExtGridCellFolder::~CExtGridCellFolder() {}

UINT CExtGridCellFolder::GetDialogBrowseFlags() const {
  return (m_nBrowseFlags & BIF_NEWDIALOGSTYLE) != 0 ? m_nBrowseFlags : (m_nBrowseFlags | BIF_STATUSTEXT);
}

bool CExtGridCellFolder::BrowseForFolder(LPCSTR sTitle, LPSTR szPath, LPCSTR sRootFolder, HWND hWndOwner) {
  if (szPath == NULL) return false;
  IMalloc* pMalloc = NULL;
  if (FAILED(::SHGetMalloc(&pMalloc)) || pMalloc == NULL) return false;
  BROWSEINFOA bi = {};
  bi.hwndOwner = hWndOwner;
  bi.lpszTitle = sTitle;
  bi.ulFlags = GetDialogBrowseFlags();
  bi.lpfn = &BrowseCallback;
  bi.lParam = reinterpret_cast<LPARAM>(szPath);
  LPITEMIDLIST pRoot = NULL;
  if (sRootFolder != NULL && *sRootFolder != '\0') {
    WCHAR szWide[MAX_PATH + 1] = {0};
    IShellFolder* pDesktop = NULL;
    if (::MultiByteToWideChar(CP_ACP, 0, sRootFolder, -1, szWide, MAX_PATH) > 0 &&
        SUCCEEDED(::SHGetDesktopFolder(&pDesktop)) && pDesktop != NULL) {
      ULONG nEaten = 0;
      if (FAILED(pDesktop->ParseDisplayName(NULL, NULL, szWide, &nEaten, &pRoot, NULL))) pRoot = NULL;
    }
    if (pDesktop != NULL) pDesktop->Release();
  }
  bi.pidlRoot = pRoot;
  bool bUninit = false;
  if ((bi.ulFlags & BIF_NEWDIALOGSTYLE) != 0) bUninit = SUCCEEDED(::CoInitialize(NULL));
  LPITEMIDLIST pChosen = ::SHBrowseForFolderA(&bi);
  bool bChosen = false;
  if (pChosen != NULL) {
    bChosen = ::SHGetPathFromIDListA(pChosen, szPath) != FALSE;
    pMalloc->Free(pChosen);
  }
  if (pRoot != NULL) pMalloc->Free(pRoot);
  pMalloc->Release();
  if (bUninit) ::CoUninitialize();
  return bChosen;
}

bool CExtGridCellFolder::ChoosePath(CExtGridWnd& wndGrid, CString& strPath) {
  char szPath[MAX_PATH + 1];
  std::memset(szPath, 0, sizeof szPath);
  // A text longer than the browser's buffer is not offered as the start
  // folder: the browser opens without a selection rather than overrunning
  // the buffer or starting somewhere the text does not name.
  CString strText;
  GetText(strText);
  if (strText.GetLength() < MAX_PATH) std::strcpy(szPath, strText);
  if (!BrowseForFolder(m_strTitle.IsEmpty() ? NULL : LPCSTR(m_strTitle), szPath,
                       m_strRootFolder.IsEmpty() ? NULL : LPCSTR(m_strRootFolder), wndGrid.GetSafeHwnd()))
    return false;
  szPath[MAX_PATH] = '\0';
  strPath = szPath;
  return true;
}

bool CExtGridCellFolder::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                   LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                   LONG nRowNo, INT nColType, INT nRowType,
                                                   const RECT& rcCellExtra, const RECT& rcCell,
                                                   const RECT& rcInplaceControl) {
  return PreTranslatePathCell(*this, pMsg, hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                              nColType, nRowType, rcCellExtra, rcCell, rcInplaceControl);
}

void CExtGridCellFolder::OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                                         const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                         LONG nRowNo, INT nColType, INT nRowType) {
  PressPathButton(*this, wndGrid, nButtonType, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                  nColType, nRowType, [&](CString& strPath) { return ChoosePath(wndGrid, strPath); });
}

void CExtGridCellFolder::Assign(const CExtGridCell& other) {
  CExtGridCellString::Assign(other);
  if (&other == this) return;
  if (const CExtGridCellFolder* p = dynamic_cast<const CExtGridCellFolder*>(&other)) {
    m_nBrowseFlags = p->m_nBrowseFlags;
    m_strTitle = p->m_strTitle;
    m_strRootFolder = p->m_strRootFolder;
    return;
  }
  // From another type the new dialog style is not added again: kept as
  // stored data and callers expect it.
  m_nBrowseFlags = kFolderFlags;
  m_strTitle = "Select Folder";
  m_strRootFolder.Empty();
}

CExtGridCell* CExtGridCellFolder::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellFolder::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strText << DWORD(m_nBrowseFlags) << m_strTitle << m_strRootFolder;
    return;
  }
  CString strText, strTitle, strRoot;
  DWORD dwFlags = 0;
  ar >> strText >> dwFlags >> strTitle >> strRoot;
  m_strText = strText;
  m_nBrowseFlags = UINT(dwFlags);
  m_strTitle = strTitle;
  m_strRootFolder = strRoot;
}

// The file cell --------------------------------------------------------------------------------------

CExtGridCellFile::CExtGridCellFile(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider), m_bOpenFileDialog(TRUE), m_dwFileDialogFlags(kFileFlags),
      m_strFilter(kAllFiles) {
  ModifyStyle(__EGCS_BUTTON_ELLIPSIS);
}

CExtGridCellFile::~CExtGridCellFile() {}

INT_PTR CExtGridCellFile::RunFileDialog(CFileDialog& dlg) { return dlg.DoModal(); }

bool CExtGridCellFile::ChoosePath(CExtGridWnd& wndGrid, CString& strPath) {
  CString strText;
  GetText(strText);
  CFileDialog dlg(m_bOpenFileDialog, m_strDefExt.IsEmpty() ? NULL : LPCSTR(m_strDefExt), strText,
                  m_dwFileDialogFlags, m_strFilter.IsEmpty() ? NULL : LPCSTR(m_strFilter), &wndGrid);
  OSVERSIONINFOA osvi = {};
  osvi.dwOSVersionInfoSize = sizeof osvi;
  if (::GetVersionExA(&osvi) && osvi.dwPlatformId > 1 && osvi.dwMajorVersion > 4 && dlg.m_ofn.lStructSize < 88)
    dlg.m_ofn.lStructSize += 12;
  if (RunFileDialog(dlg) != IDOK) return false;
  strPath = dlg.GetPathName();
  return true;
}

bool CExtGridCellFile::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                 LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                 INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                 const RECT& rcCell, const RECT& rcInplaceControl) {
  return PreTranslatePathCell(*this, pMsg, hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                              nColType, nRowType, rcCellExtra, rcCell, rcInplaceControl);
}

void CExtGridCellFile::OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                                       const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                       LONG nRowNo, INT nColType, INT nRowType) {
  PressPathButton(*this, wndGrid, nButtonType, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                  nColType, nRowType, [&](CString& strPath) { return ChoosePath(wndGrid, strPath); });
}

void CExtGridCellFile::Assign(const CExtGridCell& other) {
  CExtGridCellString::Assign(other);
  if (&other == this) return;
  if (const CExtGridCellFile* p = dynamic_cast<const CExtGridCellFile*>(&other)) {
    m_bOpenFileDialog = p->m_bOpenFileDialog;
    m_strDefExt = p->m_strDefExt;
    m_dwFileDialogFlags = p->m_dwFileDialogFlags;
    m_strFilter = p->m_strFilter;
    return;
  }
  m_bOpenFileDialog = TRUE;
  m_strDefExt.Empty();
  m_dwFileDialogFlags = kFileFlags;
  m_strFilter = kAllFiles;
}

CExtGridCell* CExtGridCellFile::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellFile::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strText << BYTE(m_bOpenFileDialog ? 1 : 0) << m_strDefExt << DWORD(m_dwFileDialogFlags) << m_strFilter;
    return;
  }
  CString strText, strDefExt, strFilter;
  BYTE nOpen = 0;
  DWORD dwFlags = 0;
  ar >> strText >> nOpen >> strDefExt >> dwFlags >> strFilter;
  m_strText = strText;
  m_bOpenFileDialog = nOpen != 0 ? TRUE : FALSE;
  m_strDefExt = strDefExt;
  m_dwFileDialogFlags = dwFlags;
  m_strFilter = strFilter;
}

// The file image cell --------------------------------------------------------------------------------

CExtGridCellFileImage::CExtGridCellFileImage(CExtGridDataProvider* pDataProvider) : CExtGridCellFile(pDataProvider) {
  m_strFilter = "Supported Image Files (*.ico)|*.ico|All Files (*.*)|*.*||";
}

CExtGridCellFileImage::~CExtGridCellFileImage() {}

CExtGridCell* CExtGridCellFileImage::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

CSize CExtGridCellFileImage::GetIconSize() { return CSize(20, 13); }

CRect CExtGridCellFileImage::QueryContentMargins(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                                 DWORD) const {
  return CRect(const_cast<CExtGridCellFileImage*>(this)->GetIconSize().cx > 0 ? 6 : 1, 1, 1, 1);
}

bool CExtGridCellFileImage::PaintIcon(CExtCmdIcon*, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG,
                                      LONG, LONG, LONG, INT, INT, const RECT&, const RECT&, const RECT&, DWORD,
                                      DWORD) const {
  if (::IsRectEmpty(&rcIcon)) return false;
  dc.FillSolidRect(&rcIcon, const_cast<CExtGridWnd&>(wndGrid).GetItemColor(COLOR_WINDOW));
  CString strPath;
  GetText(strPath);
  if (!strPath.IsEmpty()) {
    // Loaded anew at every paint: the file may change under the cell.
    HICON hIcon = static_cast<HICON>(::LoadImageA(NULL, strPath, IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    if (hIcon != NULL) {
      ::DrawIconEx(dc.GetSafeHdc(), rcIcon.left, rcIcon.top, hIcon, rcIcon.right - rcIcon.left,
                   rcIcon.bottom - rcIcon.top, 0, NULL, DI_NORMAL);
      ::DestroyIcon(hIcon);
    }
  }
  dc.Draw3dRect(&rcIcon, RGB(0, 0, 0), RGB(0, 0, 0));
  return true;
}
