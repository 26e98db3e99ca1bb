// CExtPopupMenuWnd: tearing a menu off by its tear-off bar
// (CExtPopupMenuTearOff.h), and the two popup operations the drag uses.

#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

const INT kTearOffAreaSlack = 15;
// Where the floating bar's frame goes relative to the cursor.
const POINT kFloatOffset = {30, 10};

bool IsBarWindowVisible(CExtControlBar* pBar) {
  return (::GetWindowLongA(pBar->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

// The popup and its open sub-menus, top down.
template <typename Fn>
void ForEachInChain(CExtPopupMenuWnd* pTop, Fn fn) {
  for (CExtPopupMenuWnd* pPopup = pTop; pPopup != NULL;) {
    fn(pPopup);
    const INT nIndex = pPopup->GetCurrentItemIndex();
    CExtPopupMenuWnd* pSubMenu = nIndex >= 0 ? pPopup->GetItemSubMenu(nIndex) : NULL;
    pPopup = pSubMenu != NULL && ::IsWindow(pSubMenu->GetSafeHwnd()) ? pSubMenu : NULL;
  }
}

CExtPopupMenuWnd* TopOfChain(CExtPopupMenuWnd* pPopup) {
  while (pPopup->GetParentPopup() != NULL) pPopup = pPopup->GetParentPopup();
  return pPopup;
}

}  // namespace

// The popup's side ------------------------------------------------------------------------------

bool CExtPopupMenuWnd::IsTearOffInProgress() { return TEAROFFNOTIFICATON::g_pCurrent != NULL; }

void CExtPopupMenuWnd::StartTearOff() {
  POINT ptCursor;
  if (!::GetCursorPos(&ptCursor)) return;
  HideTip(false);
  TEAROFFNOTIFICATON tracker(this, ptCursor);
  tracker.Start();
}

void CExtPopupMenuWnd::ShowTearOffTip(INT nStyle) {
  if (g_bShowMenuScreenTips == 0 || m_bTipsSuppressed ||
      g_TrackingState.GetKeyboardFocusPopup() != this || IsTearOffInProgress())
    return;
  CRect rcBar;
  GetItemRect(AREA_TEAR_OFF, rcBar);
  ClientToScreen(&rcBar);
  if (m_wndTip.IsShown() && m_wndTip.GetTarget() == rcBar) return;
  CString sTip;
  if (!g_ResourceManager->LoadStringById(sTip, 30402) || sTip.IsEmpty())
    sTip = _T("Drag to make this menu float");
  m_wndTip.SetStyle(nStyle);
  m_wndTip.SetText(sTip);
  m_wndTip.Show(this, rcBar);
}

void CExtPopupMenuWnd::HideAndRefreshOwner() {
  m_ShadowMain.Reset();
  m_ShadowExcludeArea.Reset();
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return;
  if (m_ShadowLayered.GetSafeHwnd() == NULL) ShowWindow(SW_HIDE);
  if (m_pWndParentMenu != NULL && ::IsWindow(m_pWndParentMenu->GetSafeHwnd())) {
    m_pWndParentMenu->HideAndRefreshOwner();
  } else {
    const HWND hWndTop = ::GetAncestor(m_hWndCmdReceiver, GA_ROOT);
    if (::IsWindow(hWndTop)) ::UpdateWindow(hWndTop);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  }
  if (!::IsWindow(hWndOwn)) return;
  ::SetWindowPos(hWndOwn, NULL, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE |
                     SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  CClientDC dc(this);
  PaintContent(dc, true);
}

bool CExtPopupMenuWnd::IntersectsRect(const RECT& rcScreen) const {
  bool bIntersects = false;
  ForEachInChain(const_cast<CExtPopupMenuWnd*>(this), [&](CExtPopupMenuWnd* pPopup) {
    RECT rcWnd, rcCommon;
    if (::IsWindowVisible(pPopup->GetSafeHwnd()) && ::GetWindowRect(pPopup->GetSafeHwnd(), &rcWnd) &&
        ::IntersectRect(&rcCommon, &rcWnd, &rcScreen))
      bIntersects = true;
  });
  return bIntersects;
}

// The tracker -----------------------------------------------------------------------------------

CExtPopupMenuWnd::TEAROFFNOTIFICATON* CExtPopupMenuWnd::TEAROFFNOTIFICATON::g_pCurrent = NULL;

CExtPopupMenuWnd::TEAROFFNOTIFICATON::TEAROFFNOTIFICATON(CExtPopupMenuWnd* pPopup,
                                                        const POINT& ptStart)
    : CExtHookSink(true),
      m_hWndHelperBar(NULL),
      m_hWndPopup(pPopup->GetSafeHwnd()),
      m_hWndHooked(NULL),
      m_pPopup(pPopup),
      m_pHelperBar(NULL),
      m_ptStart(ptStart),
      m_sizeDragThreshold(5, 5),
      m_rcStart(ptStart.x - 5, ptStart.y - 5, ptStart.x + 5, ptStart.y + 5),
      m_rcCustomFloatPos(0, 0, 0, 0),
      m_nFlags(0),
      m_nStage(STAGE_QUERY) {}

CExtPopupMenuWnd::TEAROFFNOTIFICATON::~TEAROFFNOTIFICATON() {
  if (g_pCurrent == this) g_pCurrent = NULL;
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::IsPopupAlive() const {
  return ::IsWindow(m_hWndPopup) && CWnd::FromHandlePermanent(m_hWndPopup) == m_pPopup;
}

void CExtPopupMenuWnd::TEAROFFNOTIFICATON::NotifyReceiver() {
  const HWND hWndReceiver = m_pPopup->GetCmdReceiverHWND();
  if (::IsWindow(hWndReceiver))
    ::SendMessage(hWndReceiver, g_nMsgTearOff, reinterpret_cast<WPARAM>(this), 0);
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::Start() {
  if (!::IsWindow(m_pPopup->GetCmdReceiverHWND())) return false;
  m_nStage = STAGE_QUERY;
  NotifyReceiver();
  if (!::IsWindow(m_hWndHelperBar) || IsCancelled()) return false;
  CWnd* pWndBar = CWnd::FromHandlePermanent(m_hWndHelperBar);
  if (pWndBar != NULL && pWndBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
      static_cast<CExtControlBar*>(pWndBar)->m_pDockSite != NULL)
    m_pHelperBar = static_cast<CExtControlBar*>(pWndBar);
  return TrackLoop();
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::TrackLoop() {
  g_pCurrent = this;
  m_nStage = STAGE_PROGRESS;
  m_nFlags &= BYTE(~FLAG_RESHOWING);
  m_hWndHooked = m_hWndHelperBar;
  if (m_pHelperBar != NULL && m_pHelperBar->IsInFloatingFrame()) {
    CFrameWnd* pFrame = m_pHelperBar->GetParentFrame();
    if (pFrame != NULL) m_hWndHooked = pFrame->GetSafeHwnd();
  }
  HookWindow(m_hWndHooked);

  if (!IsFinished()) {
    CExtModalLoop loop;
    loop.m_hWndWatched = m_hWndHelperBar;
    loop.m_fnTracking = [this] { return !IsCancelled() && !IsFinished() && ::IsWindow(m_hWndPopup); };
    // Each time the queue runs empty: one step, then the paints it caused.
    loop.m_fnIdle = [this] {
      Step();
      CExtPaintManager::PumpPaintMessagesAll(true, true, true);
    };
    loop.m_dwWaitTimeout = 50;
    loop.m_fnCancel = [this] { OnQuit(); };
    if (loop.Run() == CExtModalLoop::RESULT_WINDOW_GONE) {
      m_nFlags |= FLAG_CANCELLED;
      m_nFlags &= BYTE(~FLAG_FINISHED);
    }
  }

  if (::IsWindow(m_hWndHelperBar) && ::GetCapture() == m_hWndHelperBar) ::ReleaseCapture();
  UnhookAllWindows();
  if (::IsWindow(m_hWndPopup)) {
    m_nStage = STAGE_END;
    NotifyReceiver();
  }
  if (g_pCurrent == this) g_pCurrent = NULL;
  if (::IsWindow(m_hWndPopup) && !::IsWindowVisible(m_hWndPopup)) {
    CExtToolControlBar::BroadcastMenuClosed();
    CExtPopupMenuWnd::CancelMenuTracking();
    if (CExtToolControlBar::g_bButtonMenuOpen) CExtToolControlBar::CancelAllButtonTracking();
  }
  return IsFinished();
}

// The application quits: the drag ends as a whole, leaving the menu as it
// shows now; the loop posts the quit request again.
void CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnQuit() {
  m_nFlags |= FLAG_CANCELLED;
  m_nFlags &= BYTE(~FLAG_FINISHED);
  if (::IsWindow(m_hWndPopup) && ::IsWindowVisible(m_hWndPopup) && m_pHelperBar != NULL &&
      ::IsWindow(m_hWndHelperBar) && IsBarWindowVisible(m_pHelperBar)) {
    CFrameWnd* pDockSite = m_pHelperBar->m_pDockSite;
    if (pDockSite != NULL) pDockSite->ShowControlBar(m_pHelperBar, FALSE, FALSE);
  }
  if (::IsWindow(m_hWndHelperBar) && ::GetCapture() == m_hWndHelperBar) ::ReleaseCapture();
  UnhookAllWindows();
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::IsOverTearOffArea(const POINT& ptScreen) const {
  if (m_rcStart.PtInRect(ptScreen)) return true;
  if (!::IsWindow(m_hWndPopup)) return false;
  CRect rcBar;
  m_pPopup->GetItemRect(AREA_TEAR_OFF, rcBar);
  if (rcBar.IsRectEmpty()) return false;
  ::MapWindowPoints(m_hWndPopup, NULL, reinterpret_cast<POINT*>(&rcBar), 2);
  rcBar.InflateRect(0, kTearOffAreaSlack);
  return rcBar.PtInRect(ptScreen) != FALSE;
}

void CExtPopupMenuWnd::TEAROFFNOTIFICATON::Step() {
  if (IsFinished() || !::IsWindow(m_hWndHelperBar) || !IsPopupAlive()) return;
  m_nStage = STAGE_PROGRESS;
  NotifyReceiver();
  if (!IsPopupAlive()) return;
  POINT ptCursor;
  if (m_pHelperBar == NULL || !::IsWindow(m_hWndHelperBar) ||
      m_pHelperBar->m_pDockSite == NULL || !::GetCursorPos(&ptCursor)) {
    m_nFlags |= FLAG_CANCELLED;
    return;
  }
  if (IsOverTearOffArea(ptCursor))
    StepOverArea();
  else
    StepAway(ptCursor);
  if (::IsWindow(m_hWndHelperBar) && ::GetCapture() != m_hWndHelperBar)
    ::SetCapture(m_hWndHelperBar);
}

// Back over the bar: the menu shows again and the floating bar hides.
void CExtPopupMenuWnd::TEAROFFNOTIFICATON::StepOverArea() {
  if (!::IsWindowVisible(m_hWndPopup)) {
    if (IsBarWindowVisible(m_pHelperBar))
      m_pHelperBar->m_pDockSite->ShowControlBar(m_pHelperBar, FALSE, FALSE);
    if (!IsPopupAlive()) return;
    m_nFlags |= FLAG_RESHOWING;
    ::SetWindowPos(m_hWndPopup, NULL, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                       SWP_NOOWNERZORDER);
    for (CExtPopupMenuWnd* pParent = m_pPopup->GetParentPopup(); pParent != NULL;
         pParent = pParent->GetParentPopup()) {
      pParent->m_ShadowMain.Reset();
      pParent->m_ShadowExcludeArea.Reset();
      if (::IsWindow(pParent->GetSafeHwnd()))
        ::RedrawWindow(pParent->GetSafeHwnd(), NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    ::RedrawWindow(m_hWndPopup, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_nFlags &= BYTE(~FLAG_RESHOWING);
  }
  const HWND hWndShadow = m_pPopup->m_ShadowLayered.GetSafeHwnd();
  if (::IsWindow(hWndShadow) && !::IsWindowVisible(hWndShadow))
    ::ShowWindow(hWndShadow, SW_SHOWNA);
}

// Away from the bar: the menu hides and the bar floats under the cursor.
void CExtPopupMenuWnd::TEAROFFNOTIFICATON::StepAway(const POINT& ptCursor) {
  CExtControlBar* pBar = m_pHelperBar;
  CFrameWnd* pDockSite = pBar->m_pDockSite;
  bool bHideMenu = false;
  if (!IsTornOff()) {
    m_nFlags |= FLAG_TORN_OFF;
    const bool bBarWasVisible = IsBarWindowVisible(pBar);
    if (bBarWasVisible) pDockSite->ShowControlBar(pBar, FALSE, FALSE);
    if (!IsPopupAlive() || !::IsWindow(m_hWndHelperBar)) return;
    if (pBar->IsInFloatingFrame()) {
      CFrameWnd* pFrame = pBar->GetParentFrame();
      RECT rcFrame;
      bHideMenu = pFrame != NULL && ::GetWindowRect(pFrame->GetSafeHwnd(), &rcFrame) &&
                  TopOfChain(m_pPopup)->IntersectsRect(rcFrame);
    } else {
      bHideMenu = bBarWasVisible;
    }
  }
  if (!pBar->IsFixedSizeLayout() && pBar->IsAutoHidden()) {
    pBar->SetAutoHide(false);
    if (!IsPopupAlive()) return;
    m_pPopup->HideAndRefreshOwner();
  } else if (bHideMenu) {
    m_pPopup->HideAndRefreshOwner();
  }
  if (!IsPopupAlive() || !::IsWindow(m_hWndHelperBar)) return;

  // Every shadow stays just below its popup; this popup and its shadow go.
  ForEachInChain(TopOfChain(m_pPopup), [](CExtPopupMenuWnd* pPopup) {
    const HWND hWndShadow = pPopup->m_ShadowLayered.GetSafeHwnd();
    if (::IsWindow(hWndShadow) && ::IsWindowVisible(pPopup->GetSafeHwnd()))
      ::SetWindowPos(hWndShadow, pPopup->GetSafeHwnd(), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  });
  const HWND hWndShadow = m_pPopup->m_ShadowLayered.GetSafeHwnd();
  if (::IsWindowVisible(m_hWndPopup)) {
    m_nFlags |= FLAG_RESHOWING;
    ::ShowWindow(m_hWndPopup, SW_HIDE);
    m_nFlags &= BYTE(~FLAG_RESHOWING);
  }
  if (::IsWindow(hWndShadow) && ::IsWindowVisible(hWndShadow)) ::ShowWindow(hWndShadow, SW_HIDE);
  if (!IsPopupAlive() || !::IsWindow(m_hWndHelperBar)) return;

  const CPoint ptFrame(ptCursor.x - kFloatOffset.x, ptCursor.y - kFloatOffset.y);
  bool bThere = false;
  if (pBar->IsInFloatingFrame()) {
    CFrameWnd* pFrame = pBar->GetParentFrame();
    RECT rcFrame;
    bThere = pFrame != NULL && ::GetWindowRect(pFrame->GetSafeHwnd(), &rcFrame) &&
             rcFrame.left == ptFrame.x && rcFrame.top == ptFrame.y;
  }
  if (!bThere) pBar->FloatAt(ptFrame.x, ptFrame.y, CBRS_ALIGN_TOP);
  if (!IsPopupAlive() || !::IsWindow(m_hWndHelperBar)) return;
  if ((m_hWndHooked == NULL || m_hWndHooked == m_hWndHelperBar) && pBar->IsInFloatingFrame()) {
    CFrameWnd* pFrame = pBar->GetParentFrame();
    if (pFrame != NULL && HookWindow(pFrame->GetSafeHwnd())) m_hWndHooked = pFrame->GetSafeHwnd();
  }
  if (!IsBarWindowVisible(pBar)) pDockSite->ShowControlBar(pBar, TRUE, FALSE);
  if (!::IsWindow(m_hWndHelperBar)) return;

  RECT rcBar;
  ::GetWindowRect(m_hWndHelperBar, &rcBar);
  ForEachInChain(TopOfChain(m_pPopup), [&](CExtPopupMenuWnd* pPopup) {
    RECT rcPopup, rcCommon;
    const HWND hWnd = pPopup->GetSafeHwnd();
    if (::IsWindowVisible(hWnd) && ::GetWindowRect(hWnd, &rcPopup) &&
        ::IntersectRect(&rcCommon, &rcPopup, &rcBar))
      ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  });
}

// Input -----------------------------------------------------------------------------------------

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnHookMouseWheel(UINT /*nMessage*/,
                                                            const MOUSEHOOKSTRUCT* /*pMHS*/) {
  return g_pCurrent == this;
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnHookMouseMove(UINT /*nMessage*/,
                                                           const POINT& /*ptScreen*/) {
  if (g_pCurrent != this) return false;
  Step();
  return true;
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnHookMouseClick(UINT nMessage,
                                                            const POINT& /*ptScreen*/) {
  if (g_pCurrent != this) return false;
  switch (nMessage) {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONUP:
      Step();
      m_nFlags |= FLAG_FINISHED;
      break;
    default:
      break;
  }
  return true;
}

bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnHookKeyboard(UINT /*nVirtualKey*/,
                                                          UINT /*nRepeatCount*/,
                                                          UINT /*nKeyFlags*/) {
  if (g_pCurrent != this) return false;
  Step();
  m_nFlags |= FLAG_FINISHED;
  return true;
}

// The hooked frame moves or shows: the menu's snapshot shadows, which hold
// what was under them, are painted afresh.
bool CExtPopupMenuWnd::TEAROFFNOTIFICATON::OnHookedMessage(LRESULT& lResult, HWND hWndHooked,
                                                           UINT nMessage, WPARAM& wParam,
                                                           LPARAM& lParam) {
  if (!::IsWindow(m_hWndHooked) || hWndHooked != m_hWndHooked)
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  bool bRefresh = false;
  if (nMessage == WM_SIZE || nMessage == WM_WINDOWPOSCHANGED) {
    bRefresh = m_pHelperBar == NULL && ::IsWindowVisible(hWndHooked);
  } else if (nMessage == WM_SHOWWINDOW) {
    bRefresh = true;
  } else if (nMessage == g_nMsgCustomFloatPos && reinterpret_cast<HWND>(wParam) == hWndHooked) {
    if (lParam != 0) m_rcCustomFloatPos = *reinterpret_cast<const RECT*>(lParam);
    bRefresh = true;
  }
  if (!bRefresh) return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  lResult = CallOriginalProc();
  if (::IsWindow(m_hWndPopup)) {
    ForEachInChain(TopOfChain(m_pPopup), [](CExtPopupMenuWnd* pPopup) {
      if (pPopup->IsSnapshotShadowEnabled()) ::InvalidateRect(pPopup->GetSafeHwnd(), NULL, TRUE);
    });
  }
  m_rcCustomFloatPos.SetRectEmpty();
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  return true;
}
