#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>

#include "classlib/CException.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtHookSpy.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtPopupMenuWnd, CExtPopupBaseWnd)

const UINT CExtPopupMenuWnd::g_nMsgPrepareMenu =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPrepareMenu");
const UINT CExtPopupMenuWnd::g_nMsgPopupNext =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPopupNext");
const UINT CExtPopupMenuWnd::g_nMsgPopupPrev =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPopupPrev");
const UINT CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded");
const UINT CExtPopupMenuWnd::g_nMsgNotifyMenuClosed =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgNotifyMenuClosed");
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawItem =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPopupDrawItem");
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea");

namespace {

// Layout of the plain menu, in pixels.
enum {
  kIconColumn = 24,    // left of the texts
  kRightMargin = 16,   // right of the texts
  kAccelGap = 24,      // between a text and its accelerator text
  kItemPadding = 8,    // added to the font height
  kSeparatorHeight = 8,
};

bool IsSystemCommandId(UINT nCmdID) { return nCmdID >= 0xF000 && nCmdID <= 0xF1EF; }

// The mnemonic of a menu text: the character after a single '&', upper case.
TCHAR MnemonicOf(const CString& strText) {
  for (int i = 0; i + 1 < strText.GetLength(); ++i) {
    if (strText[i] != '&') continue;
    if (strText[i + 1] == '&') {
      ++i;
      continue;
    }
    // CharUpper takes a single character in the low word of the pointer.
    const UINT_PTR ch = static_cast<BYTE>(strText[i + 1]);
    return static_cast<TCHAR>(
        reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(ch))));
  }
  return 0;
}

// Routes the thread's input to the tracked menu while one is tracked.
class CMenuInputSpy : public CExtHookSpy {
 public:
  bool OnSpyKey(UINT nVirtualKey, UINT /*nRepeatCount*/, UINT nKeyFlags) override {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    if (pMenu == NULL) return false;
    // Auto-repeated Alt of the Alt+Space that opened the menu.
    if (nVirtualKey == VK_MENU && (nKeyFlags & 0x4000) != 0) return true;
    return pMenu->OnHookKey(nVirtualKey, (nKeyFlags & 0x8000) != 0);
  }
  bool OnSpyMouseClick(HWND, UINT nMessage, WPARAM, int x, int y) override {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    if (pMenu == NULL) return false;
    const POINT pt = {x, y};
    return pMenu->OnHookMouseClick(nMessage, pt);
  }
  bool OnSpyMouseMove(HWND, WPARAM, int x, int y) override {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    if (pMenu == NULL) return false;
    const POINT pt = {x, y};
    return pMenu->OnHookMouseMove(pt);
  }
};

CMenuInputSpy& MenuInputSpy() {
  static CMenuInputSpy spy;
  return spy;
}

}  // namespace

// CExtMenuTrackingState -------------------------------------------------------------

CExtMenuTrackingState::CExtMenuTrackingState()
    : m_pSharedTip(NULL), m_pTopMenu(NULL), m_pResultCmdID(NULL), m_bResetting(false) {}

CExtMenuTrackingState::~CExtMenuTrackingState() {
  if (m_pSharedTip != NULL) {
    // At program exit the tip's window is gone already.
    if (!::IsWindow(m_pSharedTip->GetSafeHwnd())) m_pSharedTip->m_hWnd = NULL;
    delete m_pSharedTip;
    m_pSharedTip = NULL;
  }
  // At program exit the windows are gone already; only the object is left.
  CExtPopupMenuWnd* pMenu = m_pTopMenu;
  m_pTopMenu = NULL;
  if (pMenu != NULL && !::IsWindow(pMenu->GetSafeHwnd())) {
    pMenu->m_hWnd = NULL;
    delete pMenu;
  }
}

void CExtMenuTrackingState::SetTopMenu(CExtPopupMenuWnd* pMenu, UINT* pResultCmdID) {
  if (m_pTopMenu != NULL && m_pTopMenu != pMenu) Reset();
  m_pTopMenu = pMenu;
  pMenu->m_bTracked = true;
  m_pResultCmdID = pResultCmdID;
  MenuInputSpy().RegisterSpy();
}

void CExtMenuTrackingState::SetResult(UINT nCmdID) {
  if (m_pResultCmdID != NULL) *m_pResultCmdID = nCmdID;
  m_pResultCmdID = NULL;
}

void CExtMenuTrackingState::Forget(CExtPopupMenuWnd* pMenu) {
  if (m_pTopMenu != pMenu || pMenu == NULL) return;
  MenuInputSpy().UnregisterSpy();
  m_pTopMenu = NULL;
  m_pResultCmdID = NULL;
}

void CExtMenuTrackingState::Reset() {
  if (m_bResetting) return;
  m_bResetting = true;
  CExtPopupMenuWnd* pMenu = m_pTopMenu;
  Forget(pMenu);
  if (pMenu != NULL) {
    if (pMenu->GetSafeHwnd() != NULL)
      pMenu->DestroyWindow();  // PostNcDestroy deletes it
    else
      delete pMenu;
  }
  m_bResetting = false;
}

CExtPopupMenuTipWnd* CExtMenuTrackingState::GetSharedTip() {
  if (m_pSharedTip == NULL) m_pSharedTip = new CExtPopupMenuTipWnd;
  return m_pSharedTip;
}

// CExtPopupMenuWnd ---------------------------------------------------------------

CExtMenuTrackingState CExtPopupMenuWnd::g_TrackingState;

CExtPopupMenuWnd::CExtPopupMenuWnd()
    : m_nPopupFlags(0),
      m_dwTrackFlags(0),
      m_hWndCmdReceiver(NULL),
      m_pWndParentMenu(NULL),
      m_rcContent(0, 0, 0, 0),
      m_nCurIndex(-1),
      m_bEnded(false),
      m_bTracked(false),
      m_hFont(NULL) {}

CExtPopupMenuWnd::~CExtPopupMenuWnd() {
  g_TrackingState.Forget(this);
  RemoveAllItems();
}

bool CExtPopupMenuWnd::IsMenuTracking() { return !g_TrackingState.IsVacant(); }

void CExtPopupMenuWnd::CancelMenuTracking() { g_TrackingState.Reset(); }

bool CExtPopupMenuWnd::AreWindowsRelated(HWND hWnd1, HWND hWnd2, bool bEnabled, bool bVisible,
                                         bool bNoMenu) {
  if (hWnd1 == NULL || hWnd2 == NULL || !::IsWindow(hWnd1) || !::IsWindow(hWnd2)) return false;
  if (bNoMenu && IsMenuTracking()) return false;
  for (HWND hWnd : {hWnd1, hWnd2}) {
    if (bEnabled && !::IsWindowEnabled(hWnd)) return false;
    if (bVisible && !::IsWindowVisible(hWnd)) return false;
  }
  // Owned popups belong to the tree of their owner.
  return ::GetAncestor(hWnd1, GA_ROOTOWNER) == ::GetAncestor(hWnd2, GA_ROOTOWNER);
}

void CExtPopupMenuWnd::RemoveAllItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i].DestroySubMenu();
  m_arrItems.RemoveAll();
}

bool CExtPopupMenuWnd::InitTopLevel(HWND hWndCmdReceiver) {
  if (m_hWnd != NULL) return false;
  RemoveAllItems();
  m_nCurIndex = -1;
  if (m_pWndParentMenu != NULL) return false;
  m_nPopupFlags |= POPUP_TOP_LEVEL;
  m_rcContent.SetRect(0, 0, 1, 1);
  m_hWndCmdReceiver = hWndCmdReceiver;
  return true;
}

void CExtPopupMenuWnd::InsertItemData(INT nPos, const MENUITEMDATA& mi) {
  INT nCount = GetItemCount();
  if (nPos < 0 || nPos > nCount) nPos = nCount;
  m_arrItems.InsertAt(nPos, mi);
  // The record is assigned into a slot the array made for it; what it
  // keeps of the slot's previous tip and indents is dropped.
  MENUITEMDATA& inserted = m_arrItems[nPos];
  inserted.SetTipText(NULL);
  inserted.SetIndents(-1, -1, -1, -1);
  inserted.SetOwner(this);
  if (inserted.GetSubMenu() != NULL) inserted.GetSubMenu()->m_pWndParentMenu = this;
}

bool CExtPopupMenuWnd::IsRightToLeft() const {
  if (m_pWndParentMenu != NULL) return m_pWndParentMenu->IsRightToLeft();
  return CExtPopupBaseWnd::IsRightToLeft();
}

bool CExtPopupMenuWnd::HasDefaultPaintCallback() const {
  return m_pfnPaintCallback == &CExtPopupMenuWnd::PaintCombinedItem;
}

void CExtPopupMenuWnd::GetContentRect(RECT& rcContent) const {
  rcContent = m_rcContent;
}

DWORD CExtPopupMenuWnd::GetTrackFlags() const {
  if (!IsTopLevel()) return m_dwTrackFlags & ~DWORD(TMF_RIBBON_APP_MENU);
  return m_dwTrackFlags;
}

void CExtPopupMenuWnd::SetTrackFlags(DWORD dwTrackFlags) {
  m_dwTrackFlags = dwTrackFlags;
}

bool CExtPopupMenuWnd::IsExpandEffectForced() const {
  for (const CExtPopupMenuWnd* pPopup = this; pPopup != NULL;
       pPopup = pPopup->m_pWndParentMenu) {
    if ((pPopup->m_dwTrackFlags & TMF_FORCE_EXPAND_EFFECT) != 0) return true;
  }
  return false;
}

// FIXME: painting the parent popup's item over the joint comes with the
// popup-menu painting; until then the joint shows the painter's frame only.
void CExtPopupMenuWnd::PaintCombinedItem(LPVOID /*pCookie*/, CDC& /*dc*/,
                                         CExtPopupBaseWnd& /*popup*/,
                                         const RECT& /*rcExcludeArea*/,
                                         INT /*nJointSide*/) {}

bool CExtPopupMenuWnd::BuildFromMenu(HWND hWndCmdRecv, CMenu* pMenu, bool bPopupMenu,
                                     bool /*bTopLevel*/, bool bNoRefToCmdMngr) {
  HMENU hMenu = pMenu != NULL ? pMenu->GetSafeHmenu() : NULL;
  if (hMenu == NULL || !::IsMenu(hMenu)) return false;
  if (bPopupMenu) {
    hMenu = ::GetSubMenu(hMenu, 0);
    if (hMenu == NULL) return false;
  }
  if (hWndCmdRecv != NULL) m_hWndCmdReceiver = hWndCmdRecv;
  if (!bNoRefToCmdMngr && m_hWndCmdReceiver != NULL) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
    if (lpszProfile != NULL)
      g_CmdManager->LoadCommandsFromMenuHandle(lpszProfile, hMenu, false, true, true);
  }
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    char szText[1025] = "";
    MENUITEMINFOA mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    mii.dwTypeData = szText;
    mii.cch = sizeof(szText) - 1;
    if (!::GetMenuItemInfoA(hMenu, UINT(i), TRUE, &mii)) continue;
    MENUITEMDATA mi(this);
    if ((mii.fType & MFT_SEPARATOR) == 0) {
      // FIXME: sub-menus come with the popup-menu work; they are left out.
      if (mii.hSubMenu != NULL) continue;
      CString strText(szText), strAccel;
      const int nTab = strText.ReverseFind('\t');
      if (nTab >= 0) {
        strAccel = strText.Mid(nTab + 1);
        strText = strText.Left(nTab);
      }
      strText.Trim();
      strAccel.Trim();
      mi.SetCmdID(mii.wID);
      mi.SetText(strText);
      mi.SetAccelText(strAccel);
      mi.Enable((mii.fState & (MFS_GRAYED | MFS_DISABLED)) == 0);
    }
    InsertItemData(-1, mi);
  }
  return true;
}

void CExtPopupMenuWnd::RefreshSystemCommandStates() {
  HWND hWnd = m_hWndCmdReceiver;
  if (!::IsWindow(hWnd)) return;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
  const DWORD dwExStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_EXSTYLE));
  const bool bMin = ::IsIconic(hWnd) != FALSE, bMax = ::IsZoomed(hWnd) != FALSE;
  HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    if (!IsSystemCommandId(mi.GetCmdID())) continue;
    switch (mi.GetCmdID()) {
      case SC_SIZE:
      case SC_MOVE:
        mi.Enable(!bMin && !bMax);
        break;
      case SC_MINIMIZE:
        mi.Enable((dwStyle & WS_MINIMIZEBOX) != 0 && !bMin);
        break;
      case SC_MAXIMIZE:
        mi.Enable((dwStyle & WS_MAXIMIZEBOX) != 0 && !bMax);
        break;
      case SC_CLOSE:
        mi.Enable(hSysMenu == NULL || (::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND) &
                                       (MF_GRAYED | MF_DISABLED)) == 0);
        break;
      case SC_RESTORE:
        mi.Enable((dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0 && (bMin || bMax));
        break;
      case SC_CONTEXTHELP:
        mi.Enable((dwExStyle & WS_EX_CONTEXTHELP) != 0);
        break;
      default:
        break;  // other system commands keep their state
    }
  }
}

CSize CExtPopupMenuWnd::LayoutItems(HFONT hFont) {
  HDC hDC = ::GetDC(NULL);
  HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
  TEXTMETRICA tm = {};
  ::GetTextMetricsA(hDC, &tm);
  const int nItemHeight = tm.tmHeight + kItemPadding;
  int nTextWidth = 0, nAccelWidth = 0;
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsSeparator()) continue;
    RECT rc = {0, 0, 0, 0};
    ::DrawTextA(hDC, mi.GetText(), -1, &rc, DT_SINGLELINE | DT_CALCRECT);
    nTextWidth = std::max(nTextWidth, int(rc.right));
    rc = RECT{0, 0, 0, 0};
    if (mi.GetAccelText()[0] != '\0') {
      ::DrawTextA(hDC, mi.GetAccelText(), -1, &rc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
      nAccelWidth = std::max(nAccelWidth, int(rc.right));
    }
  }
  ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(NULL, hDC);
  const int cx =
      kIconColumn + nTextWidth + (nAccelWidth > 0 ? kAccelGap + nAccelWidth : 0) + kRightMargin;
  int y = 0;
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    const int cy = mi.IsSeparator() ? int(kSeparatorHeight) : nItemHeight;
    mi.SetCachedRect(CRect(0, y, cx, y + cy), true);
    mi.SetIconAreaWidth(kIconColumn);
    y += cy;
  }
  m_rcContent.SetRect(0, 0, cx, y);
  return CSize(cx, y);
}

RECT CExtPopupMenuWnd::GetItemRect(INT nIndex) const {
  RECT rc = {0, 0, 0, 0};
  if (nIndex < 0 || nIndex >= GetItemCount()) return rc;
  return m_arrItems[nIndex].GetCachedRect(true);
}

INT CExtPopupMenuWnd::ItemFromPoint(POINT ptClient) const {
  for (INT i = 0; i < GetItemCount(); ++i) {
    const RECT rc = GetItemRect(i);
    if (::PtInRect(&rc, ptClient)) return i;
  }
  return -1;
}

INT CExtPopupMenuWnd::NextSelectableItem(INT nFrom, INT nStep) const {
  const INT n = GetItemCount();
  for (INT k = 1; k <= n; ++k) {
    const INT i = ((nFrom + nStep * k) % n + n) % n;
    if (m_arrItems[i].IsEnabled()) return i;
  }
  return -1;
}

void CExtPopupMenuWnd::SetCurrentItem(INT nIndex) {
  if (nIndex == m_nCurIndex) return;
  m_nCurIndex = nIndex;
  if (m_hWnd != NULL) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

bool CExtPopupMenuWnd::TrackAtPoint(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude,
                                    LPVOID pCbPaintCombinedCookie,
                                    PFN_PAINT_COMBINED pCbPaintCombinedContent,
                                    UINT* pResultCmdID, bool bCookieIsObject) {
  if (m_hWnd != NULL || GetItemCount() == 0 || g_TrackingState.IsResetting()) return false;
  if (g_TrackingState.GetTopMenu() != NULL && g_TrackingState.GetTopMenu() != this)
    g_TrackingState.Reset();
  m_dwTrackFlags = dwTrackFlags;
  m_bEnded = false;
  SetPaintCookie(pCbPaintCombinedCookie, pCbPaintCombinedContent, bCookieIsObject);
  RefreshSystemCommandStates();

  // Window rectangle: the border around the items, placed against the
  // point, then kept inside the monitor's work area.
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  m_hFont = pPM != NULL ? static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle()) : NULL;
  if (m_hFont == NULL) m_hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const CSize sizeItems = LayoutItems(m_hFont);
  RECT rcBorders = {0, 0, sizeItems.cx, sizeItems.cy};
  ::AdjustWindowRectEx(&rcBorders, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  const int cx = rcBorders.right - rcBorders.left, cy = rcBorders.bottom - rcBorders.top;
  CRect rc(x, y, x + cx, y + cy);
  switch (dwTrackFlags & TMF_ALIGN_MASK) {
    case 3:  // to the left of the point
      rc.OffsetRect(-cx, 0);
      break;
    case 6:  // above the point
      rc.OffsetRect(0, -cy);
      break;
    default:  // below or to the right: the point is the top-left corner
      break;
  }
  if (prcExclude != NULL && ::IntersectRect(&rcBorders, &rc, prcExclude) &&
      (dwTrackFlags & TMF_ALIGN_MASK) == 4)
    rc.OffsetRect(0, prcExclude->bottom - rc.top);
  rc = CExtPaintManager::FitRectToMonitor(rc, true, true);

  LPCTSTR lpszClass =
      AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
  if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, "", WS_POPUP | WS_BORDER, rc.left,
                rc.top, rc.Width(), rc.Height(), m_hWndCmdReceiver, NULL))
    return false;
  if ((dwTrackFlags & TMF_SELECT_ANY) != 0) m_nCurIndex = NextSelectableItem(-1, 1);
  g_TrackingState.SetTopMenu(this, pResultCmdID);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::UpdateWindow(m_hWnd);

  if ((dwTrackFlags & TMF_DO_MODAL) == 0) return true;
  // Modal: the caller's loop waits here until the menu has closed.
  while (g_TrackingState.GetTopMenu() == this) {
    MSG msg;
    const BOOL bGot = ::GetMessage(&msg, NULL, 0, 0);
    if (bGot <= 0) {
      g_TrackingState.Reset();
      ::PostQuitMessage(bGot == 0 ? int(msg.wParam) : 0);
      break;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  return true;
}

void CExtPopupMenuWnd::EndTracking(UINT nCmdID) {
  if (m_bEnded) return;
  m_bEnded = true;
  const HWND hWndReceiver = m_hWndCmdReceiver;
  const bool bDeliver = nCmdID != 0 && (m_dwTrackFlags & TMF_NO_CMD_UI) == 0;
  if (g_TrackingState.GetTopMenu() == this) g_TrackingState.SetResult(nCmdID);
  // This object is deleted here when it is the tracked menu.
  if (g_TrackingState.GetTopMenu() == this) g_TrackingState.Reset();
  if (!bDeliver || !::IsWindow(hWndReceiver)) return;
  if (IsSystemCommandId(nCmdID)) {
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    ::PostMessage(hWndReceiver, WM_SYSCOMMAND, nCmdID, MAKELPARAM(pt.x, pt.y));
  } else {
    ::PostMessage(hWndReceiver, WM_COMMAND, nCmdID, 0);
  }
}

bool CExtPopupMenuWnd::OnHookKey(UINT nVirtualKey, bool bKeyUp) {
  if (bKeyUp) return true;
  switch (nVirtualKey) {
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
      EndTracking(0);
      return true;
    case VK_UP:
      SetCurrentItem(NextSelectableItem(m_nCurIndex < 0 ? 0 : m_nCurIndex, -1));
      return true;
    case VK_DOWN:
      SetCurrentItem(NextSelectableItem(m_nCurIndex, 1));
      return true;
    case VK_HOME:
      SetCurrentItem(NextSelectableItem(-1, 1));
      return true;
    case VK_END:
      SetCurrentItem(NextSelectableItem(0, -1));
      return true;
    case VK_RETURN:
      if (IsItemEnabled(m_nCurIndex)) EndTracking(GetItemCmdID(m_nCurIndex));
      return true;
    default:
      break;
  }
  if ((nVirtualKey >= 'A' && nVirtualKey <= 'Z') || (nVirtualKey >= '0' && nVirtualKey <= '9')) {
    for (INT i = 0; i < GetItemCount(); ++i) {
      if (IsItemEnabled(i) && MnemonicOf(m_arrItems[i].GetText()) == TCHAR(nVirtualKey)) {
        EndTracking(GetItemCmdID(i));
        break;
      }
    }
  }
  return true;  // the menu takes the keyboard while it is open
}

bool CExtPopupMenuWnd::OnHookMouseMove(POINT ptScreen) {
  if (m_hWnd == NULL) return false;
  RECT rcWnd;
  ::GetWindowRect(m_hWnd, &rcWnd);
  if (!::PtInRect(&rcWnd, ptScreen)) return false;
  POINT pt = ptScreen;
  ::ScreenToClient(m_hWnd, &pt);
  const INT nIndex = ItemFromPoint(pt);
  if (IsItemEnabled(nIndex)) SetCurrentItem(nIndex);
  return false;
}

bool CExtPopupMenuWnd::OnHookMouseClick(UINT nMessage, POINT ptScreen) {
  if (m_hWnd == NULL) return false;
  RECT rcWnd;
  ::GetWindowRect(m_hWnd, &rcWnd);
  if (!::PtInRect(&rcWnd, ptScreen)) {
    // A press anywhere else closes the menu and goes on to its window.
    if (nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN || nMessage == WM_MBUTTONDOWN ||
        nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCRBUTTONDOWN ||
        nMessage == WM_NCMBUTTONDOWN)
      EndTracking(0);
    return false;
  }
  if (nMessage == WM_LBUTTONUP || nMessage == WM_RBUTTONUP) {
    POINT pt = ptScreen;
    ::ScreenToClient(m_hWnd, &pt);
    const INT nIndex = ItemFromPoint(pt);
    if (IsItemEnabled(nIndex)) EndTracking(GetItemCmdID(nIndex));
  }
  return true;
}

void CExtPopupMenuWnd::PaintMenu(CDC& dc) {
  RECT rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_MENU));
  HGDIOBJ hOldFont = ::SelectObject(dc.m_hDC, m_hFont);
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    RECT rc = GetItemRect(i);
    if (mi.IsSeparator()) {
      const int y = (rc.top + rc.bottom) / 2 - 1;
      dc.FillSolidRect(rc.left + 2, y, rc.right - rc.left - 4, 1, ::GetSysColor(COLOR_BTNSHADOW));
      dc.FillSolidRect(rc.left + 2, y + 1, rc.right - rc.left - 4, 1,
                       ::GetSysColor(COLOR_BTNHIGHLIGHT));
      continue;
    }
    const bool bSelected = i == m_nCurIndex && mi.IsEnabled();
    if (bSelected) dc.FillSolidRect(&rc, ::GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(::GetSysColor(!mi.IsEnabled() ? COLOR_GRAYTEXT
                                  : bSelected     ? COLOR_HIGHLIGHTTEXT
                                                  : COLOR_MENUTEXT));
    RECT rcText = rc;
    rcText.left += mi.GetIconAreaWidth();
    rcText.right -= kRightMargin;
    ::DrawTextA(dc.m_hDC, mi.GetText(), -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (mi.GetAccelText()[0] != '\0')
      ::DrawTextA(dc.m_hDC, mi.GetAccelText(), -1, &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  }
  dc.SetBkMode(nOldMode);
  ::SelectObject(dc.m_hDC, hOldFont);
}

LRESULT CExtPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      CDC* pDC = BeginPaint(&ps);
      if (pDC != NULL) {
        RECT rcClient;
        GetClientRect(&rcClient);
        CExtMemoryDC dc(pDC, &rcClient);
        PaintMenu(dc);
      }
      EndPaint(&ps);
      return 0;
    }
    case WM_CANCELMODE:
      // Deletes this object: nothing of it may be touched afterwards.
      EndTracking(0);
      return 0;
    default:
      break;
  }
  return CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
}

void CExtPopupMenuWnd::PostNcDestroy() {
  // A menu that was tracked belongs to the tracking state, whichever way its
  // window went (a reset, or the destruction of its owner).
  if (m_bTracked) {
    g_TrackingState.Forget(this);
    delete this;
    return;
  }
  CExtPopupBaseWnd::PostNcDestroy();
}

// CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY

CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::RIBBON_FILE_BUTTON_QUERY(
    CExtPopupMenuWnd* pPopup, UINT nButton, CDC* pDC, const RECT& rcButton,
    bool bHover, bool bPressed)
    : m_pPopup(pPopup),
      m_nButton(nButton),
      m_pDC(pDC),
      m_nWidth(0),
      m_rcButton(rcButton),
      m_nFlags(BYTE((bHover ? FLAG_HOVER : 0) | (bPressed ? FLAG_PRESSED : 0))) {}
