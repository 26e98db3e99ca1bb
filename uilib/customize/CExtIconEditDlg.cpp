#include "uilib/customize/CExtIconEditDlg.h"

#include <algorithm>
#include <vector>

#include "classlib/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtAnchorPresets.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"
#include "uilib/toolbars/CExtBarButton.h"

const char* const CExtIconEditDlg::g_lpszProfileName = "CExtIconEditDlg";

namespace {

const COLORREF kSilver = RGB(192, 192, 192);

// The drop-down menus and the buttons they hang on.
const struct {
  UINT nMenu;
  UINT nButton;
} kButtonMenus[] = {
    {IDR_EXT_ICONEDIT_MENU_ZOOM, ID_EXT_ICONEDIT_TOOL_ZOOM},
    {IDR_EXT_ICONEDIT_MENU_BRUSH, ID_EXT_ICONEDIT_TOOL_BRUSH},
    {IDR_EXT_ICONEDIT_MENU_AIRBRUSH, ID_EXT_ICONEDIT_TOOL_AIRBRUSH},
    {IDR_EXT_ICONEDIT_MENU_LINE, ID_EXT_ICONEDIT_TOOL_LINE},
    {IDR_EXT_ICONEDIT_MENU_RECT, ID_EXT_ICONEDIT_TOOL_RECT},
    {IDR_EXT_ICONEDIT_MENU_RECT_FILLED, ID_EXT_ICONEDIT_TOOL_RECT_FILLED},
    {IDR_EXT_ICONEDIT_MENU_ROUND_RECT, ID_EXT_ICONEDIT_TOOL_ROUND_RECT},
    {IDR_EXT_ICONEDIT_MENU_ROUND_RECT_FILLED, ID_EXT_ICONEDIT_TOOL_ROUND_RECT_FILLED},
    {IDR_EXT_ICONEDIT_MENU_ELLIPSE, ID_EXT_ICONEDIT_TOOL_ELLIPSE},
    {IDR_EXT_ICONEDIT_MENU_ELLIPSE_FILLED, ID_EXT_ICONEDIT_TOOL_ELLIPSE_FILLED},
};

// The family buttons, in family order, with the first id of their menu
// entries and what an entry's id gives as a tool (tool = id - offset).
const struct {
  UINT nButton;
  UINT nFirstEntry, nLastEntry;
  UINT nOffset;
} kFamilies[CExtIconEditDlg::FAMILY_COUNT] = {
    {ID_EXT_ICONEDIT_TOOL_BRUSH, ID_EXT_ICONEDIT_BRUSH_FIRST, ID_EXT_ICONEDIT_BRUSH_LAST, 30094},
    {ID_EXT_ICONEDIT_TOOL_AIRBRUSH, ID_EXT_ICONEDIT_AIRBRUSH_FIRST, ID_EXT_ICONEDIT_AIRBRUSH_LAST,
     30094},
    {ID_EXT_ICONEDIT_TOOL_LINE, ID_EXT_ICONEDIT_LINE_FIRST, ID_EXT_ICONEDIT_LINE_LAST, 30094},
    {ID_EXT_ICONEDIT_TOOL_RECT, ID_EXT_ICONEDIT_RECT_FIRST, ID_EXT_ICONEDIT_RECT_LAST, 30094},
    {ID_EXT_ICONEDIT_TOOL_RECT_FILLED, ID_EXT_ICONEDIT_RECT_FILLED_FIRST,
     ID_EXT_ICONEDIT_RECT_FILLED_LAST, 30094},
    {ID_EXT_ICONEDIT_TOOL_ROUND_RECT, ID_EXT_ICONEDIT_ROUND_RECT_FIRST,
     ID_EXT_ICONEDIT_ROUND_RECT_LAST, 30094},
    {ID_EXT_ICONEDIT_TOOL_ROUND_RECT_FILLED, ID_EXT_ICONEDIT_ROUND_RECT_FILLED_FIRST,
     ID_EXT_ICONEDIT_ROUND_RECT_FILLED_LAST, 30099},
    {ID_EXT_ICONEDIT_TOOL_ELLIPSE, ID_EXT_ICONEDIT_ELLIPSE_FIRST, ID_EXT_ICONEDIT_ELLIPSE_LAST,
     30089},
    {ID_EXT_ICONEDIT_TOOL_ELLIPSE_FILLED, ID_EXT_ICONEDIT_ELLIPSE_FILLED_FIRST,
     ID_EXT_ICONEDIT_ELLIPSE_FILLED_LAST, 30094},
};

// The single-tool buttons.
const struct {
  UINT nButton;
  int nTool;
} kSingleTools[] = {
    {ID_EXT_ICONEDIT_TOOL_SELECT, CExtImageEditWnd::TOOL_SELECT},
    {ID_EXT_ICONEDIT_TOOL_PICKER, CExtImageEditWnd::TOOL_PICKER},
    {ID_EXT_ICONEDIT_TOOL_FILL, CExtImageEditWnd::TOOL_FILL},
    {ID_EXT_ICONEDIT_TOOL_ZOOM, CExtImageEditWnd::TOOL_ZOOM},
    {ID_EXT_ICONEDIT_TOOL_PENCIL, CExtImageEditWnd::TOOL_PENCIL},
    {ID_EXT_ICONEDIT_TOOL_RECT_SOLID, CExtImageEditWnd::TOOL_RECT_SOLID},
    {ID_EXT_ICONEDIT_TOOL_ROUND_RECT_SOLID, CExtImageEditWnd::TOOL_ROUND_RECT_SOLID},
    {ID_EXT_ICONEDIT_TOOL_ELLIPSE_SOLID, CExtImageEditWnd::TOOL_ELLIPSE_SOLID},
};

// The tool bar's buttons that end a row.
const int kWrapIndexes[] = {3, 8, 12, 15, 18, 22, 27};

HICON LoadSmallIcon(UINT nId, int nSize) {
  CExtScopedResourceHandle scope;
  return static_cast<HICON>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nId),
                                         IMAGE_ICON, nSize, nSize, 0));
}

}  // namespace

// Construction ----------------------------------------------------------------------------------

CExtIconEditDlg::CExtIconEditDlg(CWnd* pParent)
    : CExtNCW<CExtResizableDialog>(IDD_EXT_ICONEDIT, pParent),
      m_wndInfoPosition(IDI_EXT_ICONEDIT_POSITION),
      m_wndInfoSize(IDI_EXT_ICONEDIT_SIZE),
      m_dwEditorStyle(0xED),
      m_dwPreviewStyle(0x103),
      m_dwPaletteStyle(0x57),
      m_nOptions(0x01),
      m_hIcon(NULL),
      m_nToolbarGap(0),
      m_bProfileBound(false) {
  static const int kFamilyDefaults[FAMILY_COUNT] = {7, 18, 20, 32, 37, 42, 47, 52, 57};
  std::copy(kFamilyDefaults, kFamilyDefaults + FAMILY_COUNT, m_arrFamilyTools);
  // The tools toolbar shows the tool, the zoom and the grid as they change.
  m_nDlgFlags |= __ERDF_IDLE_UPDATE;
  // The template's window classes exist before the dialog is made.
  CInfoWnd::RegisterInfoWndClass();
  CExtControlBar::RegisterBarWndClass();
}

CExtIconEditDlg::~CExtIconEditDlg() {
  if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
}

INT_PTR CExtIconEditDlg::EditIcon(CExtCmdIcon& icon, CWnd* pParent, LPCSTR lpszCaption) {
  if (icon.IsEmpty()) return IDCANCEL;
  CExtIconEditDlg dlg(pParent);
  dlg.m_icon = icon;
  if (lpszCaption != NULL) dlg.m_strCaption = lpszCaption;
  const INT_PTR nResult = dlg.DoModal();
  if (nResult != IDOK) return IDCANCEL;
  icon = dlg.m_icon;
  return IDOK;
}

INT_PTR CExtIconEditDlg::DoModal() {
  if (m_icon.IsEmpty()) return IDCANCEL;
  return CExtNCW<CExtResizableDialog>::DoModal();
}

// Families and tools -----------------------------------------------------------------------------

void CExtIconEditDlg::FamilyRange(int nFamily, int& nFirst, int& nLast) {
  static const int kRanges[FAMILY_COUNT][2] = {{5, 16},  {17, 19}, {20, 31}, {32, 36}, {37, 41},
                                                {42, 46}, {47, 51}, {52, 56}, {57, 61}};
  if (nFamily < 0 || nFamily >= FAMILY_COUNT) {
    nFirst = nLast = -1;
    return;
  }
  nFirst = kRanges[nFamily][0];
  nLast = kRanges[nFamily][1];
}

int CExtIconEditDlg::FamilyOfTool(int nTool) {
  for (int nFamily = 0; nFamily < FAMILY_COUNT; ++nFamily) {
    int nFirst = 0, nLast = 0;
    FamilyRange(nFamily, nFirst, nLast);
    if (nTool >= nFirst && nTool <= nLast) return nFamily;
  }
  return -1;
}

int CExtIconEditDlg::InitialZoom(CSize size) {
  if (size.cx > 64 && size.cy > 64) return 1;
  if (size.cx > 32 && size.cy > 32) return 2;
  if (size.cx > 16 && size.cy > 16) return 4;
  return 8;
}

CString CExtIconEditDlg::GetActionName(int nActionType) const {
  static const char* const kNames[] = {
      "Transparency",         "Image Resizing",
      "Selection Resizing",   "Fill",
      "Pencil Drawing",       "Brush Drawing",
      "Airbrush Drawing",     "Line Drawing",
      "Rectangle Drawing",    "Rectangle Drawing",
      "Rectangle Drawing",    "Rounded Rectangle Drawing",
      "Rounded Rectangle Drawing", "Rounded Rectangle Drawing",
      "Ellipse Drawing",      "Ellipse Drawing",
      "Ellipse Drawing",      "Selection Moving",
      "Selection Delete",     "Image Cut To Clipboard",
      "Selection Cut To Clipboard", "Paste From Clipboard",
  };
  if (nActionType < 1 || nActionType > int(sizeof(kNames) / sizeof(kNames[0]))) return CString();
  return kNames[nActionType - 1];
}

void CExtIconEditDlg::QueryCloseModified(bool& bAllowClose, bool& bSaveFirst) {
  bAllowClose = true;
  bSaveFirst = false;
}

void CExtIconEditDlg::SelectTool(int nTool) {
  if (m_wndEditor.GetSafeHwnd() == NULL) return;
  const int nFamily = FamilyOfTool(nTool);
  if (nFamily >= 0) m_arrFamilyTools[nFamily] = nTool;
  m_wndEditor.SetCurrentTool(nTool);
}

bool CExtIconEditDlg::IsImageChanged() const { return m_wndEditor.GetUndoCount() > 0; }

// Initialisation --------------------------------------------------------------------------------

bool CExtIconEditDlg::SetupProfile() {
  if (!g_CmdManager->EnsureProfile(g_lpszProfileName, m_hWnd)) return false;
  m_bProfileBound = true;
  CExtScopedResourceHandle scope;
  for (UINT nToolbar : {UINT(IDR_EXT_ICONEDIT_TOOLS), UINT(IDR_EXT_ICONEDIT_MENU_IMAGES)}) {
    if (!g_CmdManager->LoadCommandsFromToolbarResourceId(g_lpszProfileName, nToolbar, NULL, NULL,
                                                         false, true, kSilver))
      return false;
  }
  static const UINT kMenus[] = {
      IDR_EXT_ICONEDIT_MENU_AIRBRUSH,     IDR_EXT_ICONEDIT_MENU_BRUSH,
      IDR_EXT_ICONEDIT_MENU_ELLIPSE,      IDR_EXT_ICONEDIT_MENU_LINE,
      IDR_EXT_ICONEDIT_MENU_ZOOM,         IDR_EXT_ICONEDIT_MENU_ELLIPSE_FILLED,
      IDR_EXT_ICONEDIT_MENU_RECT_FILLED,  IDR_EXT_ICONEDIT_MENU_RECT,
      IDR_EXT_ICONEDIT_MENU_ROUND_RECT_FILLED, IDR_EXT_ICONEDIT_MENU_ROUND_RECT,
  };
  for (UINT nMenu : kMenus) {
    if (!g_CmdManager->LoadCommandsFromMenuResource(g_lpszProfileName, nMenu)) return false;
  }
  if (CExtCmdProfile* pProfile = g_CmdManager->FindProfile(g_lpszProfileName))
    pProfile->ForEachItem([](CExtCmdItem* pCmdItem) { pCmdItem->SetAlwaysVisible(true); });
  return true;
}

bool CExtIconEditDlg::BuildPatternBrush() {
  if (m_brushPattern.m_hObject != NULL) return true;
  // White with a diagonal band of silver three pixels wide.
  static const BYTE kSilverColumns[8][3] = {{5, 6, 7}, {0, 6, 7}, {0, 1, 7}, {0, 1, 2},
                                            {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}};
  DWORD pixels[8 * 8];
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = 0x00FFFFFF;
    for (BYTE x : kSilverColumns[y]) pixels[y * 8 + x] = 0x00C0C0C0;
  }
  if (m_bmpPattern.m_hObject == NULL) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = 8;
    bmi.bmiHeader.biHeight = -8;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap != NULL && pBits != NULL) {
      std::copy(pixels, pixels + 64, static_cast<DWORD*>(pBits));
      m_bmpPattern.Attach(hBitmap);
    } else if (hBitmap != NULL) {
      ::DeleteObject(hBitmap);
    }
  }
  HBRUSH hBrush = m_bmpPattern.m_hObject != NULL
                      ? ::CreatePatternBrush(static_cast<HBITMAP>(m_bmpPattern.m_hObject))
                      : NULL;
  if (hBrush == NULL) hBrush = ::CreateHatchBrush(HS_FDIAGONAL, kSilver);
  if (hBrush == NULL) return false;
  m_brushPattern.Attach(hBrush);
  return true;
}

bool CExtIconEditDlg::SetupToolbar() {
  CWnd* pPlaceholder = GetDlgItem(IDC_EXT_ICONEDIT_TOOLBAR);
  if (pPlaceholder == NULL || !m_wndToolbar.SubclassWindow(pPlaceholder->m_hWnd)) return false;
  UINT* pIDs = NULL;
  UINT nCount = 0;
  {
    CExtScopedResourceHandle scope;
    if (!g_CmdManager->LoadCommandsFromToolbarResourceId(
            g_lpszProfileName, IDR_EXT_ICONEDIT_TOOLS, &pIDs, &nCount, false, true, kSilver))
      return false;
  }
  const bool bButtons = m_wndToolbar.InitButtonsFromIds(pIDs, int(nCount));
  delete[] pIDs;
  if (!bButtons) return false;
  for (int nIndex : kWrapIndexes) {
    if (CExtBarButton* pTBB = m_wndToolbar.GetButton(nIndex)) pTBB->SetWrap(2);
  }
  for (const auto& entry : kButtonMenus) {
    int nIndex = -1;
    for (int i = 0; i < m_wndToolbar.CountButtons(); ++i) {
      if (m_wndToolbar.GetButton(i)->CommandId(false) == entry.nButton) nIndex = i;
    }
    if (nIndex < 0) continue;
    CMenu menu;
    if (!g_ResourceManager->LoadMenuById(&menu, entry.nMenu)) return false;
    m_wndToolbar.SetButtonMenuAt(nIndex, menu.Detach(), true, true, false);
  }
  return true;
}

void CExtIconEditDlg::LayoutBars() {
  if (m_wndToolbar.GetSafeHwnd() == NULL) return;
  CRect rcBar;
  m_wndToolbar.GetWindowRect(&rcBar);
  ScreenToClient(&rcBar);
  const CSize size = m_wndToolbar.CalcFixedLayout(FALSE, TRUE);
  m_wndToolbar.SetWindowPos(NULL, rcBar.left, rcBar.top, size.cx, size.cy,
                            SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_wndEditor.GetSafeHwnd() == NULL) return;
  // The editor starts the template's gap right of the bar.
  CRect rcEditor;
  m_wndEditor.GetWindowRect(&rcEditor);
  ScreenToClient(&rcEditor);
  const int nLeft = rcBar.left + size.cx + m_nToolbarGap;
  if (nLeft != rcEditor.left && nLeft < rcEditor.right - 8) {
    rcEditor.left = nLeft;
    m_wndEditor.MoveWindow(&rcEditor);
  }
}

BOOL CExtIconEditDlg::OnInitDialog() {
  if (!CExtNCW<CExtResizableDialog>::OnInitDialog()) return FALSE;
  if (!SetupProfile()) return FALSE;
  m_hIcon = LoadSmallIcon(IDI_EXT_ICONEDIT, 0);
  if (m_hIcon != NULL) {
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
  }
  if (!BuildPatternBrush()) return FALSE;
  const HBRUSH hPattern = static_cast<HBRUSH>(m_brushPattern.m_hObject);

  // The children from the template.
  if (!m_wndEditor.SubclassDlgItem(IDC_EXT_ICONEDIT_SURFACE, this) ||
      !m_wndPreview.SubclassDlgItem(IDC_EXT_ICONEDIT_PREVIEW, this) ||
      !m_wndPalette.SubclassDlgItem(IDC_EXT_ICONEDIT_PALETTE, this) ||
      !m_wndInfoPosition.SubclassDlgItem(IDC_EXT_ICONEDIT_POSITION_PANE, this) ||
      !m_wndInfoSize.SubclassDlgItem(IDC_EXT_ICONEDIT_SIZE_PANE, this))
    return FALSE;
  m_btnOK.SubclassDlgItem(IDOK, this);
  m_btnCancel.SubclassDlgItem(IDCANCEL, this);
  m_wndEditor.m_hPatternBrush = hPattern;
  m_wndPalette.m_hPatternBrush = hPattern;
  {
    CRect rcBar, rcEditor;
    GetDlgItem(IDC_EXT_ICONEDIT_TOOLBAR)->GetWindowRect(&rcBar);
    m_wndEditor.GetWindowRect(&rcEditor);
    m_nToolbarGap = std::max(0, int(rcEditor.left - rcBar.right));
  }
  if (!SetupToolbar()) return FALSE;
  LayoutBars();

  // The icon's image, its transparent colour and its colours.
  HBITMAP hBitmap = NULL;
  COLORREF clrTransparent = COLORREF(-1);
  std::vector<COLORREF> colors;
  if (!ExportIcon(m_icon, &hBitmap, &clrTransparent, (m_nOptions & 0x01) != 0 ? &colors : NULL) ||
      hBitmap == NULL || !MakePartlyTransparentPixels())
    return FALSE;
  BITMAP bm = {};
  ::GetObject(hBitmap, sizeof(bm), &bm);
  const int nZoom = InitialZoom(CSize(bm.bmWidth, bm.bmHeight));
  m_wndEditor.SetRedraw(FALSE);
  m_wndPreview.SetRedraw(FALSE);
  m_wndPalette.SetRedraw(FALSE);
  m_wndEditor.SetTransparentColor(clrTransparent);
  m_wndPreview.SetTransparentColor(clrTransparent);
  m_wndPalette.m_clrTransparent = clrTransparent;
  m_wndEditor.SetImage(hBitmap, false);
  RefreshPreview();
  m_wndEditor.SetZoom(nZoom, false);
  CArray<COLORREF, COLORREF> arrColors;
  for (COLORREF clr : colors) arrColors.Add(clr);
  if (arrColors.GetSize() == 0 && clrTransparent != COLORREF(-1)) arrColors.Add(clrTransparent);
  // Deviation: the sixteen basic colours follow the icon's own, or a colour
  // the icon does not hold yet could never be chosen.
  for (COLORREF clr : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192),
                       RGB(128, 0, 0), RGB(255, 0, 0), RGB(128, 128, 0), RGB(255, 255, 0),
                       RGB(0, 128, 0), RGB(0, 255, 0), RGB(0, 128, 128), RGB(0, 255, 255),
                       RGB(0, 0, 128), RGB(0, 0, 255), RGB(128, 0, 128), RGB(255, 0, 255)})
    arrColors.Add(clr);
  m_wndPalette.ModifyStyleBits(0xFFFF, m_dwPaletteStyle, false);
  m_wndPalette.SetColors(arrColors, true, true);
  m_wndEditor.ModifyImageEditStyle(0xFFFFFFFF, m_dwEditorStyle, false);
  m_wndPreview.ModifyImageEditStyle(0xFFFFFFFF, m_dwPreviewStyle, false);
  m_wndPalette.SetSelectedColor(m_wndEditor.GetPrimaryColor(), false);
  m_wndPalette.SetHighlightedColor(m_wndEditor.GetSecondaryColor(), false);

  // Anchors: editor grows, palette keeps to the right, the preview and the
  // buttons to the bottom-right, the panes to the bottom.
  AnchorChildById(IDC_EXT_ICONEDIT_SURFACE, CSize(0, 0), CSize(100, 100));
  AnchorChildById(IDC_EXT_ICONEDIT_PREVIEW, CSize(100, 100), CSize(100, 100));
  AnchorChildById(IDC_EXT_ICONEDIT_PALETTE, CSize(100, 0), CSize(100, 100));
  AnchorChildById(IDC_EXT_ICONEDIT_POSITION_PANE, CSize(0, 100), CSize(0, 100));
  AnchorChildById(IDC_EXT_ICONEDIT_SIZE_PANE, CSize(0, 100), CSize(0, 100));
  AnchorChildById(IDOK, CSize(100, 100), CSize(100, 100));
  AnchorChildById(IDCANCEL, CSize(100, 100), CSize(100, 100));
  LayoutBars();
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  if (!m_strProfileSection.IsEmpty() && !m_strPlacementEntry.IsEmpty())
    EnablePlacementPersistence(m_strProfileSection, m_strPlacementEntry);
  m_wndEditor.ClearHistory();
  m_wndPreview.ClearHistory();
  m_wndEditor.SetRedraw(TRUE);
  m_wndPreview.SetRedraw(TRUE);
  m_wndPalette.SetRedraw(TRUE);
  m_wndEditor.RedrawNow();
  m_wndPreview.RedrawNow();
  m_wndPalette.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  UpdateInfoPanes();
  UpdateChildBarsCmdUI(this, true);
  return TRUE;
}

// Closing ---------------------------------------------------------------------------------------

void CExtIconEditDlg::OnOK() {
  m_wndEditor.CancelTracking(false);
  m_wndEditor.ApplyFloatingSelection();
  if (IsImageChanged()) {
    CExtImageEditWnd::IMAGEEDITDATA* pData = m_wndEditor.GetCurrentData();
    if (pData != NULL && !pData->IsImageEmpty()) {
      CExtCmdIcon icon;
      HBITMAP hCopy = CopyBitmapArea(pData->GetImage());
      // Deviation: the edit is laid over the icon, which keeps its alpha
      // where nothing was changed; the editor's image has none, and made
      // into the icon as it stands it turns every soft edge solid.
      if (hCopy != NULL && MergeEditedImage(m_icon, hCopy, pData->m_clrTransparent, icon))
        ::DeleteObject(hCopy);
      else if (hCopy != NULL)
        icon.AssignFromBitmapHandle(hCopy, pData->m_clrTransparent, NULL, false);
      if (!icon.IsEmpty()) {
        m_icon = icon;
        if (m_bProfileBound) g_CmdManager->UnbindWindow(m_hWnd);
        m_bProfileBound = false;
        EndDialog(IDOK);
        return;
      }
    }
  }
  SendMessage(WM_COMMAND, IDCANCEL);
}

void CExtIconEditDlg::OnCancel() {
  if (IsImageChanged()) {
    bool bAllowClose = true, bSaveFirst = false;
    QueryCloseModified(bAllowClose, bSaveFirst);
    if (!bAllowClose) return;
    if (bSaveFirst) {
      SendMessage(WM_COMMAND, IDOK);
      return;
    }
  }
  if (m_bProfileBound) g_CmdManager->UnbindWindow(m_hWnd);
  m_bProfileBound = false;
  EndDialog(IDCANCEL);
}

// Messages --------------------------------------------------------------------------------------

BOOL CExtIconEditDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && m_wndEditor.GetSafeHwnd() != NULL &&
      pMsg->hwnd == m_wndEditor.m_hWnd && m_wndEditor.PreTranslateMessage(pMsg))
    return TRUE;
  if (pMsg->message == WM_MOUSEWHEEL) {
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_wndEditor, &m_wndPalette, &m_wndPreview}) {
      if (pWnd->GetSafeHwnd() != NULL && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    }
  }
  return CExtNCW<CExtResizableDialog>::PreTranslateMessage(pMsg);
}

LRESULT CExtIconEditDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    const LRESULT lResult = CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
    if (wParam != SIZE_MINIMIZED) LayoutBars();
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_wndPalette, &m_wndPreview, &m_wndEditor}) {
      if (pWnd->GetSafeHwnd() != NULL) pWnd->Invalidate();
    }
    return lResult;
  }
  if (message == WM_WINDOWPOSCHANGED && lParam != 0 &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0) {
    // The bar updates its buttons only while it shows.
    const LRESULT lResult = CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
    if (m_wndToolbar.GetSafeHwnd() != NULL) UpdateChildBarsCmdUI(this, true);
    return lResult;
  }
  if (message == WM_DESTROY && m_bProfileBound) {
    g_CmdManager->UnbindWindow(m_hWnd);
    m_bProfileBound = false;
  }
  return CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
}

// Commands --------------------------------------------------------------------------------------

BOOL CExtIconEditDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                               AFX_CMDHANDLERINFO* pHandlerInfo) {
  const bool bOurs = (nID >= ID_EXT_ICONEDIT_GRID && nID <= ID_EXT_ICONEDIT_CLEAR) ||
                     (nID >= ID_EXT_ICONEDIT_UNDO && nID <= ID_EXT_ICONEDIT_PASTE) ||
                     nID == ID_EDIT_SELECT_ALL;
  if (bOurs && pHandlerInfo == NULL && m_wndEditor.GetSafeHwnd() != NULL) {
    if (nCode == int(CN_COMMAND)) {
      const bool bDone = OnDialogCommand(nID);
      if (bDone && m_wndToolbar.GetSafeHwnd() != NULL) UpdateChildBarsCmdUI(this, true);
      return bDone ? TRUE : FALSE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      OnDialogCommandUI(static_cast<CCmdUI*>(pExtra));
      return TRUE;
    }
  }
  return CExtNCW<CExtResizableDialog>::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CExtIconEditDlg::OnDialogCommand(UINT nID) {
  CSurfaceEditor& editor = m_wndEditor;
  for (const auto& single : kSingleTools) {
    if (single.nButton == nID) {
      SelectTool(single.nTool);
      return true;
    }
  }
  for (int nFamily = 0; nFamily < FAMILY_COUNT; ++nFamily) {
    const auto& family = kFamilies[nFamily];
    if (nID == family.nButton) {
      SelectTool(m_arrFamilyTools[nFamily]);
      return true;
    }
    if (nID >= family.nFirstEntry && nID <= family.nLastEntry) {
      SelectTool(int(nID - family.nOffset));
      return true;
    }
  }
  if (nID >= ID_EXT_ICONEDIT_ZOOM_1 && nID <= ID_EXT_ICONEDIT_ZOOM_16) {
    editor.SetZoom(int(nID - (ID_EXT_ICONEDIT_ZOOM_1 - 1)), true);
    return true;
  }
  switch (nID) {
    case ID_EXT_ICONEDIT_GRID:
      editor.ModifyImageEditStyle(
          (editor.GetImageEditStyle() & CExtImageEditWnd::STYLE_GRID) != 0
              ? DWORD(CExtImageEditWnd::STYLE_GRID)
              : 0,
          (editor.GetImageEditStyle() & CExtImageEditWnd::STYLE_GRID) != 0
              ? 0
              : DWORD(CExtImageEditWnd::STYLE_GRID),
          true);
      return true;
    case ID_EXT_ICONEDIT_CLEAR:
      editor.ClearArea(false, true);
      RefreshPreview();
      UpdateInfoPanes();
      return true;
    case ID_EXT_ICONEDIT_UNDO:
      editor.StepHistory(1);
      return true;
    case ID_EXT_ICONEDIT_REDO:
      editor.StepHistory(-1);
      return true;
    case ID_EXT_ICONEDIT_COPY:
      if (editor.CanCopy(false)) editor.CopyToClipboard(false);
      return true;
    case ID_EXT_ICONEDIT_CUT:
      if (editor.CanCut(false)) editor.CutToClipboard(false, true);
      RefreshPreview();
      return true;
    case ID_EXT_ICONEDIT_PASTE:
      if (editor.CanPaste()) editor.PasteFromClipboard(true);
      RefreshPreview();
      return true;
    case ID_EDIT_SELECT_ALL:
      editor.SelectArea(NULL, true);
      UpdateInfoPanes();
      return true;
    default:
      return false;
  }
}

void CExtIconEditDlg::OnDialogCommandUI(CCmdUI* pCmdUI) {
  const CSurfaceEditor& editor = m_wndEditor;
  const UINT nID = pCmdUI->m_nID;
  const int nTool = editor.GetCurrentTool();
  for (const auto& single : kSingleTools) {
    if (single.nButton == nID) {
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck(nTool == single.nTool ? 1 : 0);
      return;
    }
  }
  for (int nFamily = 0; nFamily < FAMILY_COUNT; ++nFamily) {
    const auto& family = kFamilies[nFamily];
    if (nID == family.nButton) {
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck(FamilyOfTool(nTool) == nFamily ? 1 : 0);
      return;
    }
    if (nID >= family.nFirstEntry && nID <= family.nLastEntry) {
      pCmdUI->Enable(TRUE);
      pCmdUI->SetRadio(m_arrFamilyTools[nFamily] == int(nID - family.nOffset));
      return;
    }
  }
  if (nID >= ID_EXT_ICONEDIT_ZOOM_1 && nID <= ID_EXT_ICONEDIT_ZOOM_16) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetRadio(editor.GetZoom() == int(nID - (ID_EXT_ICONEDIT_ZOOM_1 - 1)));
    return;
  }
  switch (nID) {
    case ID_EXT_ICONEDIT_GRID:
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck((editor.GetImageEditStyle() & CExtImageEditWnd::STYLE_GRID) != 0 ? 1 : 0);
      return;
    case ID_EXT_ICONEDIT_UNDO: {
      pCmdUI->Enable(editor.GetUndoCount() > 0);
      pCmdUI->SetText("&Undo " + GetActionName(editor.GetActionType()));
      return;
    }
    case ID_EXT_ICONEDIT_REDO: {
      const bool bRedo = editor.GetRedoCount() > 0;
      pCmdUI->Enable(bRedo);
      pCmdUI->SetText("&Redo " +
                      GetActionName(bRedo ? editor.GetActionType(editor.GetCurrentIndex() - 1) : 0));
      return;
    }
    case ID_EXT_ICONEDIT_COPY:
      pCmdUI->Enable(editor.CanCopy(false));
      return;
    case ID_EXT_ICONEDIT_CUT:
      pCmdUI->Enable(editor.CanCut(false));
      return;
    case ID_EXT_ICONEDIT_PASTE:
      pCmdUI->Enable(editor.CanPaste());
      return;
    default:
      pCmdUI->Enable(TRUE);
      return;
  }
}
