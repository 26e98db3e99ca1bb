// CExtControlBar: making a bar visible, giving the focus back, keyboard
// pre-translation for hosted windows, the hosted window's enabled state and
// collecting a frame's bars by a filter.
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtDynControlBar.h"

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

// Showing and focus --------------------------------------------------------------------

bool CExtControlBar::EnsureBarVisible() {
  if (IsFixedMode())
    return m_hWnd != NULL && (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if (IsVisible() && (m_nStateFlags & delayShow) == 0) return true;
  if ((m_nStateFlags & tempHide) != 0) return false;
  if ((m_dwStyle & CBRS_HIDE_INPLACE) != 0 && HasInPlaceActiveItem(m_pDockSite)) return false;
  ToggleFrameBarById(m_pDockSite, static_cast<UINT>(GetDlgCtrlID()));
  CExtPopupMenuWnd::PumpPendingMessages(false);
  return m_hWnd != NULL && ::IsWindow(m_hWnd) && IsWindowVisible();
}

void CExtControlBar::RestoreFocus() {
  CWnd* pTarget = IsFixedMode() ? GetParent() : static_cast<CWnd*>(m_pDockSite);
  if (pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
    CFrameWnd* pMDIFrame = pTarget->GetParentFrame();
    if (pMDIFrame != NULL && pMDIFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
      CMDIFrameWnd* pMainFrame = static_cast<CMDIFrameWnd*>(pMDIFrame);
      if (pMainFrame->MDIGetActive() != pTarget) pMainFrame->MDIActivate(pTarget);
      return;
    }
  }
  HWND hWndFocus = ::GetFocus();
  if (pTarget != NULL && hWndFocus != NULL &&
      (hWndFocus == pTarget->m_hWnd || ::IsChild(pTarget->m_hWnd, hWndFocus)))
    return;
  if (CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, true)) return;
  CWnd* pWndNewFocus = pTarget != NULL ? pTarget : this;
  if (QueryFocusChangingEnabled(this, pWndNewFocus->m_hWnd)) pWndNewFocus->SetFocus();
}

// Keyboard -----------------------------------------------------------------------------

BOOL CExtControlBar::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  CWnd* pParent = GetParent();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDockBar)) &&
      pParent->PreTranslateMessage(pMsg))
    return TRUE;
  // The class library hosts no OLE controls; their accelerators have no
  // step here until it does.
  HWND hWndTop = GetNonChildAncestor(m_hWnd);
  if (IsInContextHelpMode(hWndTop)) return FALSE;
  if (!IsFixedMode()) {
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame != NULL; pFrame = pFrame->GetParentFrame()) {
      if (pFrame->PreTranslateMessage(pMsg)) return TRUE;
    }
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
    if (bKey && hWndChild != NULL && pMsg->hwnd != NULL &&
        (pMsg->hwnd == hWndChild || ::IsChild(hWndChild, pMsg->hwnd))) {
      ::TranslateMessage(pMsg);
      ::DispatchMessageA(pMsg);
      return TRUE;
    }
    return FALSE;
  }
  return CControlBar::PreTranslateMessage(pMsg);
}

bool CExtControlBar::PreTranslateChildBars(CWnd* pParent, MSG* pMsg) {
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL || pMsg == NULL) return false;
  for (HWND h = ::GetWindow(pParent->m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
    CWnd* pChild = CWnd::FromHandlePermanent(h);
    if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
        pChild->PreTranslateMessage(pMsg))
      return true;
  }
  return false;
}

// The hosted window ---------------------------------------------------------------------

// Container bars leave their inner dock bar alone; an auto-hidden bar whose
// content is out in the slider reaches it there.
namespace {
HWND HostedWindowOf(CExtControlBar* pBar) {
  if (HWND hWndChild = ::GetWindow(pBar->m_hWnd, GW_CHILD)) return hWndChild;
  if (!pBar->IsAutoHidden()) return NULL;
  CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(pBar);
  return pSlider != NULL ? ::GetWindow(pSlider->m_hWnd, GW_CHILD) : NULL;
}
}  // namespace

void CExtControlBar::DisableChildWindow() {
  if (m_hWnd == NULL || IsKindOf(RUNTIME_CLASS(CExtDynControlBar))) return;
  if (HWND hWndChild = HostedWindowOf(this)) ::EnableWindow(hWndChild, FALSE);
}

void CExtControlBar::EnableChildWindow() {
  if (m_hWnd == NULL || IsKindOf(RUNTIME_CLASS(CExtDynControlBar))) return;
  if (HWND hWndChild = HostedWindowOf(this)) ::EnableWindow(hWndChild, TRUE);
}

// Collecting a frame's bars ------------------------------------------------------------

namespace {

// The frame a bar is placed in: its floating frame when it floats.
HWND PlacementWindowOf(CExtControlBar* pBar) {
  if (pBar->IsInFloatingFrame()) {
    if (CFrameWnd* pFrame = pBar->GetParentFrame()) return pFrame->m_hWnd;
  }
  return pBar->m_hWnd;
}

bool PassesGroups(CExtControlBar* pBar, DWORD dwFilter) {
  // Kind: fixed-size, minimized in its row, or resizable and not minimized.
  const bool bFixed = pBar->IsFixedSizeBar();
  const bool bMinimized = !bFixed && pBar->IsMinimizedInRow();
  const bool bKind =
      ((dwFilter & CExtControlBar::COLLECT_FIXED_SIZE) != 0 && bFixed) ||
      ((dwFilter & CExtControlBar::COLLECT_MINIMIZED) != 0 && bMinimized) ||
      ((dwFilter & CExtControlBar::COLLECT_NOT_MINIMIZED) != 0 && !bFixed && !bMinimized);
  if (!bKind) return false;
  const bool bVisible = pBar->IsVisible() != FALSE;
  if (!(((dwFilter & CExtControlBar::COLLECT_VISIBLE) != 0 && bVisible) ||
        ((dwFilter & CExtControlBar::COLLECT_INVISIBLE) != 0 && !bVisible)))
    return false;
  const bool bWindowVisible = pBar->IsWindowVisible() != FALSE;
  if (!(((dwFilter & CExtControlBar::COLLECT_WINDOW_VISIBLE) != 0 && bWindowVisible) ||
        ((dwFilter & CExtControlBar::COLLECT_WINDOW_INVISIBLE) != 0 && !bWindowVisible)))
    return false;
  // Place: floating, or docked at a side asked for.
  if (pBar->IsInFloatingFrame()) return (dwFilter & CExtControlBar::COLLECT_FLOATING) != 0;
  const DWORD dwSides = dwFilter & (CExtControlBar::COLLECT_DOCKED_TOP |
                                    CExtControlBar::COLLECT_DOCKED_BOTTOM |
                                    CExtControlBar::COLLECT_DOCKED_LEFT |
                                    CExtControlBar::COLLECT_DOCKED_RIGHT);
  switch (pBar->GetDockSideId()) {
    case AFX_IDW_DOCKBAR_TOP: return (dwSides & CExtControlBar::COLLECT_DOCKED_TOP) != 0;
    case AFX_IDW_DOCKBAR_BOTTOM: return (dwSides & CExtControlBar::COLLECT_DOCKED_BOTTOM) != 0;
    case AFX_IDW_DOCKBAR_LEFT: return (dwSides & CExtControlBar::COLLECT_DOCKED_LEFT) != 0;
    case AFX_IDW_DOCKBAR_RIGHT: return (dwSides & CExtControlBar::COLLECT_DOCKED_RIGHT) != 0;
    default: return true;  // on another id
  }
}

bool PassesPoint(CExtControlBar* pBar, DWORD dwFilter, CPoint ptScreen) {
  CRect rcPlace;
  ::GetWindowRect(PlacementWindowOf(pBar), &rcPlace);
  if (!rcPlace.PtInRect(ptScreen)) return false;
  if ((dwFilter & CExtControlBar::COLLECT_POINT_IN_CLIENT) != 0) {
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    pBar->ClientToScreen(&rcClient);
    if (!rcClient.PtInRect(ptScreen)) return false;
  }
  if ((dwFilter & CExtControlBar::COLLECT_POINT_IN_CAPTION) != 0) {
    CRect rcWnd;
    pBar->GetWindowRect(&rcWnd);
    CRect rcCaption = pBar->GetCaptionRect();
    rcCaption.OffsetRect(rcWnd.TopLeft());
    if (!rcCaption.PtInRect(ptScreen)) return false;
  }
  // Bits from 0x40000 up ask for hit codes in this order.
  static const UINT kHitCodes[] = {HTLEFT,        HTRIGHT,     HTTOP,       HTBOTTOM,
                                   HTTOPLEFT,     HTTOPRIGHT,  HTBOTTOMLEFT, HTBOTTOMRIGHT,
                                   HTNOWHERE,     HTSYSMENU,   HTGROWBOX,   HTMINBUTTON,
                                   HTMAXBUTTON,   HTCLIENT};
  const DWORD dwHits = dwFilter & ~DWORD(CExtControlBar::COLLECT_HIT_FIRST - 1);
  if (dwHits == 0) return true;
  const UINT nHit = static_cast<UINT>(
      ::SendMessageA(pBar->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)));
  for (size_t i = 0; i < sizeof(kHitCodes) / sizeof(kHitCodes[0]); ++i) {
    const DWORD dwBit = DWORD(CExtControlBar::COLLECT_HIT_FIRST) << i;
    if ((dwHits & dwBit) != 0 && nHit != kHitCodes[i]) return false;
  }
  return true;
}

}  // namespace

void CExtControlBar::AddUniqueTopBar(CArray<CExtControlBar*, CExtControlBar*>& arrBars,
                                     CExtControlBar* pBar) {
  if (pBar == NULL) return;
  // A page of a tabbed container stands for its container.
  if (CExtDynTabControlBar* pContainer = pBar->GetTabbedContainer()) pBar = pContainer;
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i)
    if (arrBars[i] == pBar) return;
  arrBars.Add(pBar);
}

void CExtControlBar::CollectFrameBars(CExtControlBar* pExcludeBar, CFrameWnd* pFrame,
                                      CArray<CExtControlBar*, CExtControlBar*>& arrBars,
                                      DWORD dwFilter, CPoint ptScreen) {
  arrBars.RemoveAll();
  if ((dwFilter & 0x7) == 0 || (dwFilter & 0x300) == 0 || (dwFilter & 0xC00) == 0) return;
  const bool bAll = (dwFilter & COLLECT_ALL) == COLLECT_ALL && dwFilter <= COLLECT_ALL;
  const bool bPoint = (dwFilter & ~DWORD(0x7FFF)) != 0;
  for (INT_PTR i = 0; i < g_arrAllBars.GetSize(); ++i) {
    CExtControlBar* pBar = g_arrAllBars[i];
    if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) continue;
    // The point first: it turns most bars away with one rectangle.
    if (!bAll && bPoint && !PassesPoint(pBar, dwFilter, ptScreen)) continue;
    if (pExcludeBar != NULL && pExcludeBar->GetSafeHwnd() != NULL &&
        (pBar == pExcludeBar || ::IsChild(pExcludeBar->m_hWnd, pBar->m_hWnd)))
      continue;
    // Containers other than tabbed ones are no bars of their own here.
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) &&
        !pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar)))
      continue;
    if (pBar->IsFixedMode() || pBar->GetDockSiteFrame() != pFrame) continue;
    if (!bAll) {
      if (!PassesGroups(pBar, dwFilter)) continue;
    }
    AddUniqueTopBar(arrBars, pBar);
    if ((dwFilter & COLLECT_POINT_FIRST) != 0) return;
  }
}

void CExtControlBar::CollectSiblingBars(bool bExcludeSelf,
                                        CArray<CExtControlBar*, CExtControlBar*>& arrBars,
                                        DWORD dwFilter, CPoint ptScreen) {
  CollectFrameBars(bExcludeSelf ? this : NULL, GetDockSiteFrame(), arrBars, dwFilter, ptScreen);
}
