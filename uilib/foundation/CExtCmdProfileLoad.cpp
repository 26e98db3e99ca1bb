// Filling a command profile from menus, tool-bar resources and live tool bars.

#include "uilib/foundation/CExtCmdProfile.h"

#include "classlib/CMenu.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"

#include <stddef.h>
#include <stdint.h>

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCE(241)
#endif

namespace {

const int kTextBufferChars = 1024;

void TrimBoth(CString& s) {
  s.TrimLeft();
  s.TrimRight();
}

// Little-endian 16-bit word at a byte offset the caller has checked.
WORD ReadWord(const BYTE* pData, DWORD dwOffset) {
  return static_cast<WORD>(pData[dwOffset] | (pData[dwOffset + 1] << 8));
}

}  // namespace

// TOOLBAR_RESOURCE_DATA

CExtCmdProfile::TOOLBAR_RESOURCE_DATA::TOOLBAR_RESOURCE_DATA()
    : m_pAllIDs(NULL),
      m_nAllCount(0),
      m_pCmdIDs(NULL),
      m_nCmdCount(0),
      m_clrTransparent(COLORREF(-1)),
      m_nButtonWidth(0),
      m_nButtonHeight(0),
      m_wVersion(0) {}

CExtCmdProfile::TOOLBAR_RESOURCE_DATA::~TOOLBAR_RESOURCE_DATA() {
  delete[] m_pAllIDs;
  delete[] m_pCmdIDs;
  m_bmp.Empty();
}

bool CExtCmdProfile::TOOLBAR_RESOURCE_DATA::ParseToolbarResource(
    const BYTE* pData, DWORD dwSize) {
  if (pData == NULL || dwSize < 8)
    return false;
  const WORD wCount = ReadWord(pData, 6);
  // The resource comes from a module we do not control: it must hold every
  // id its header announces.
  if (dwSize < 8u + 2u * wCount)
    return false;
  m_wVersion = ReadWord(pData, 0);
  m_nButtonWidth = ReadWord(pData, 2);
  m_nButtonHeight = ReadWord(pData, 4);
  delete[] m_pAllIDs;
  delete[] m_pCmdIDs;
  m_pAllIDs = new UINT[wCount + 1];
  m_pCmdIDs = new UINT[wCount + 1];
  m_nAllCount = wCount;
  m_nCmdCount = 0;
  for (UINT i = 0; i < wCount; ++i) {
    const UINT nCmdID = ReadWord(pData, 8 + 2 * i);
    m_pAllIDs[i] = nCmdID;
    if (nCmdID != 0)
      m_pCmdIDs[m_nCmdCount++] = nCmdID;
  }
  return true;
}

bool CExtCmdProfile::TOOLBAR_RESOURCE_DATA::GetButtonRect(UINT nIndex,
                                                          RECT& rc) const {
  // Up to 65535 buttons of 65535 pixels: the products need 64 bits.
  const CSize size = m_bmp.GetSize();
  const int64_t left = int64_t(nIndex) * m_nButtonWidth;
  const int64_t right = left + m_nButtonWidth;
  if (m_nButtonWidth <= 0 || m_nButtonHeight <= 0 || right > size.cx ||
      m_nButtonHeight > size.cy)
    return false;
  rc.left = static_cast<LONG>(left);
  rc.top = 0;
  rc.right = static_cast<LONG>(right);
  rc.bottom = m_nButtonHeight;
  return true;
}

// Menus

bool CExtCmdProfile::LoadCommandsFromMenuResource(UINT nMenuID, bool bReplace,
                                                  bool bLoadHintTexts) {
  CMenu menu;
  if (!g_ResourceManager->LoadMenuById(&menu, nMenuID))
    return false;
  const bool bResult = LoadCommandsFromMenuHandle(menu.GetSafeHmenu(), bReplace,
                                                  true, bLoadHintTexts);
  menu.DestroyMenu();
  return bResult;
}

bool CExtCmdProfile::LoadCommandsFromMenuHandle(HMENU hMenu, bool bReplace,
                                                bool bRecurse,
                                                bool bLoadHintTexts) {
  if (hMenu == NULL || !::IsMenu(hMenu))
    return false;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int nPos = 0; nPos < nCount; ++nPos) {
    TCHAR strText[kTextBufferChars + 1] = {0};
    MENUITEMINFO mii;
    ::memset(&mii, 0, sizeof(mii));
    // The oldest form of the record, which every system version accepts.
    mii.cbSize = offsetof(MENUITEMINFO, hbmpItem);
    mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS |
                MIIM_TYPE | MIIM_DATA;
    mii.dwTypeData = strText;
    mii.cch = kTextBufferChars;
    if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPos), TRUE, &mii))
      continue;
    if ((mii.fType & MFT_SEPARATOR) != 0)
      continue;
    if (mii.hSubMenu != NULL) {
      // Submenus always bring their hint texts along.
      if (bRecurse)
        LoadCommandsFromMenuHandle(mii.hSubMenu, bReplace, true, true);
      continue;
    }
    if (!CExtCmdManager::IsCommandIdValid(mii.wID))
      continue;
    CExtCmdItem cmdItem(mii.wID);
    CString sText(((mii.fType & MFT_STRING) == MFT_STRING) ? strText : _T(""));
    sText.Remove(_T('\n'));
    sText.Remove(_T('\r'));
    TrimBoth(sText);
    if (!sText.IsEmpty()) {
      // "Text\tShortcut": the last TAB separates the accelerator text.
      const int nTab = sText.ReverseFind(_T('\t'));
      if (nTab >= 0) {
        cmdItem.m_sMenuText = sText.Left(nTab);
        TrimBoth(cmdItem.m_sMenuText);
        cmdItem.m_sAccelText = sText.Mid(nTab + 1);
        TrimBoth(cmdItem.m_sAccelText);
      } else {
        cmdItem.m_sMenuText = sText;
      }
    }
    if (bLoadHintTexts)
      cmdItem.LoadHintTexts();
    RegisterCommand(&cmdItem, bReplace, NULL);
  }
  return true;
}

// Tool-bar resources

bool CExtCmdProfile::LoadCommandsFromToolbarResource(
    LPCTSTR strResourceName, UINT** ppIDs, UINT* pnCount, bool bReplace,
    bool bLoadHintTexts, COLORREF clrTransparent) {
  if (strResourceName == NULL)
    return false;
  HRSRC hRsrcToolbar = NULL, hRsrcBitmap = NULL;
  HINSTANCE hInstToolbar = g_ResourceManager->LocateResource(
      RT_TOOLBAR, strResourceName, NULL, &hRsrcToolbar);
  if (hInstToolbar == NULL || hRsrcToolbar == NULL)
    return false;
  HINSTANCE hInstBitmap = g_ResourceManager->LocateResource(
      RT_BITMAP, strResourceName, NULL, &hRsrcBitmap);
  if (hInstBitmap == NULL || hRsrcBitmap == NULL)
    return false;

  TOOLBAR_RESOURCE_DATA data;
  data.m_clrTransparent = clrTransparent;
  if (!data.m_bmp.LoadBmpFromResourceHandle(hInstBitmap, hRsrcBitmap, true))
    return false;
  HGLOBAL hGlobal = ::LoadResource(hInstToolbar, hRsrcToolbar);
  const BYTE* pData =
      hGlobal == NULL ? NULL : static_cast<const BYTE*>(::LockResource(hGlobal));
  if (pData == NULL ||
      !data.ParseToolbarResource(pData,
                                 ::SizeofResource(hInstToolbar, hRsrcToolbar)))
    return false;

  for (UINT i = 0; i < data.m_nCmdCount; ++i) {
    const UINT nCmdID = data.m_pCmdIDs[i];
    RECT rcButton;
    if (!data.GetButtonRect(i, rcButton))
      continue;
    CExtCmdIcon* pIcon =
        CreateIconFromBitmapArea(data.m_bmp, clrTransparent, &rcButton);
    if (pIcon == NULL)
      continue;
    CExtCmdItem cmdItem(nCmdID);
    if (bLoadHintTexts)
      cmdItem.LoadHintTexts();
    if (RegisterCommand(&cmdItem, bReplace, NULL))
      AssignCommandIcon(nCmdID, pIcon, true);
    else
      delete pIcon;
  }

  if (ppIDs != NULL) {
    *ppIDs = new UINT[data.m_nAllCount + 1];
    for (UINT i = 0; i < data.m_nAllCount; ++i)
      (*ppIDs)[i] = data.m_pAllIDs[i];
    (*ppIDs)[data.m_nAllCount] = 0;
  }
  if (pnCount != NULL)
    *pnCount = data.m_nAllCount;
  return true;
}

// Live tool bars

bool CExtCmdProfile::LoadCommandsFromToolbarWindow(CWnd* pToolBar, bool bReplace,
                                                   bool bLoadHintTexts) {
  if (pToolBar == NULL)
    return false;
  const HWND hWndToolBar = pToolBar->GetSafeHwnd();
  if (hWndToolBar == NULL || !::IsWindow(hWndToolBar))
    return false;
  HIMAGELIST hImageList = reinterpret_cast<HIMAGELIST>(
      ::SendMessage(hWndToolBar, TB_GETIMAGELIST, 0, 0));
  if (hImageList == NULL)
    return false;

  const int nCount =
      static_cast<int>(::SendMessage(hWndToolBar, TB_BUTTONCOUNT, 0, 0));
  for (int nIndex = 0; nIndex < nCount; ++nIndex) {
    TBBUTTON tbb;
    ::memset(&tbb, 0, sizeof(tbb));
    if (!::SendMessage(hWndToolBar, TB_GETBUTTON, static_cast<WPARAM>(nIndex),
                       reinterpret_cast<LPARAM>(&tbb)) ||
        tbb.idCommand == 0)
      continue;
    const UINT nCmdID = static_cast<UINT>(tbb.idCommand);

    TCHAR strText[kTextBufferChars + 1] = {0};
    TBBUTTONINFO tbbi;
    ::memset(&tbbi, 0, sizeof(tbbi));
    tbbi.cbSize = sizeof(tbbi);
    tbbi.dwMask = TBIF_IMAGE | TBIF_TEXT;
    tbbi.pszText = strText;
    tbbi.cchText = kTextBufferChars;
    int nImage;
    CString sText;
    if (::SendMessage(hWndToolBar, TB_GETBUTTONINFO, nCmdID,
                      reinterpret_cast<LPARAM>(&tbbi)) != -1) {
      nImage = tbbi.iImage;
      sText = strText;
    } else {
      // The button record still names the image; the text is then unknown.
      nImage = tbb.iBitmap;
    }

    CExtCmdItem cmdItem(nCmdID);
    cmdItem.m_sToolbarText = sText;
    if (bLoadHintTexts)
      cmdItem.LoadHintTexts();
    if (!RegisterCommand(&cmdItem, bReplace, NULL) || nImage < 0)
      continue;
    CExtCmdItem* pStored = FindCommand(nCmdID);
    if (pStored == NULL || pStored->m_nIconIdx >= 0)
      continue;
    HICON hIcon = ::ImageList_GetIcon(hImageList, nImage, ILD_NORMAL);
    if (hIcon == NULL)
      continue;
    CExtCmdIcon* pIcon = new CExtCmdIcon;
    pIcon->AssignFromIconHandle(hIcon, false);
    pStored->m_nIconIdx = static_cast<int>(m_icons.Add(pIcon));
  }
  return true;
}
