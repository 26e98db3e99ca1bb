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
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawBackground =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgPopupDrawBackground");
const UINT CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery =
    ::RegisterWindowMessageA("CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery");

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
      m_nTimerItem(-1),
      m_nHoverItem(-1),
      m_nExpandRowHoverCounter(0),
      m_nScrollPos(0),
      m_nScrollDirection(0),
      m_nLeftAreaWidth(0),
      m_nDropInsertIndex(-1),
      m_nJointSide(0),
      m_pNode(NULL),
      m_pNodeCustomizeSelected(NULL),
      m_pCustomizeSite(NULL),
      m_sizeCaption(0, 0),
      m_bShadowKept(false),
      m_bEnded(false),
      m_bTracked(false),
      m_hFont(NULL) {
  ResetTrackingState();
}

CExtPopupMenuWnd::~CExtPopupMenuWnd() {
  g_TrackingState.Forget(this);
  DestroyPopupChain(true);
  // Emptying deletes the sub-menus, recursively.
  FillFromMenu(NULL);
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

INT CExtPopupMenuWnd::ItemFromPoint(POINT ptClient) const {
  for (INT i = 0; i < GetItemCount(); ++i) {
    RECT rc;
    GetItemRect(i, rc);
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
  // The items paint their highlight from their current bit.
  if (MENUITEMDATA* pOld = ItemOrNull(m_nCurIndex)) pOld->SetSelected(false);
  if (MENUITEMDATA* pNew = ItemOrNull(nIndex)) pNew->SetSelected(true);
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

  // Layout, then the window rectangle placed against the point and the
  // exclude area inside the monitor's work area.
  if (g_bHideRarelyUsedItems == 0 || (dwTrackFlags & TMF_SHOW_ALL) != 0)
    m_nPopupFlags |= POPUP_EXPANDED;
  RecalcItemsLayout();
  const CSize sizeWnd = CalcWindowSize();
  switch (dwTrackFlags & TMF_ALIGN_MASK) {
    case 3:  // to the left of the point
      x -= sizeWnd.cx;
      break;
    case 6:  // above the point
      y -= sizeWnd.cy;
      break;
    default:  // below or to the right: the point is the top-left corner
      break;
  }
  m_ptTrack = CPoint(x, y);
  m_nExcludeBits = 0;
  m_rcExcludeArea.SetRectEmpty();
  if (prcExclude != NULL) {
    m_rcExcludeArea = *prcExclude;
    m_nExcludeBits |= EXCLUDE_AREA_GIVEN;
  }
  CRect rc;
  CalcWindowPlacement(rc);
  RecalcClientLayout();

  LPCTSTR lpszClass =
      AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
  if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, "", WS_POPUP, rc.left, rc.top,
                rc.Width(), rc.Height(), m_hWndCmdReceiver, NULL))
    return false;
  ApplyWindowRegion();
  if ((dwTrackFlags & TMF_SELECT_ANY) != 0) SetCurrentItem(NextSelectableItem(-1, 1));
  g_TrackingState.SetTopMenu(this, pResultCmdID);
  StartAnimation();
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

LRESULT CExtPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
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

// FIXME: an unanswered query goes on to the popup's second notification
// window, which comes with the menu notifications.
bool CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::Notify() {
  const HWND hWndReceiver = m_pPopup != NULL ? m_pPopup->GetCmdReceiverHWND() : NULL;
  if (hWndReceiver == NULL || !::IsWindow(hWndReceiver)) return false;
  ::SendMessage(hWndReceiver, g_nMsgRibbonFileMenuButtonQuery, reinterpret_cast<WPARAM>(this), 0);
  return (m_nFlags & FLAG_ANSWERED) != 0;
}
