// CExtToolControlBar: hit testing, hover, the mouse handlers, tips, context
// help, button menus, the delayed relayout timer, keyboard navigation and
// command-UI updates.
#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <cmath>
#include <cstdlib>

namespace {

CPoint PointOf(LPARAM lParam) { return CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))); }

bool IsMdiRightButton(const CExtBarButton* pTBB) {
  static const CRuntimeClass* s_pClass = CRuntimeClass::FromName("CExtBarMdiRightButton");
  return s_pClass != NULL && pTBB->IsKindOf(s_pClass);
}

bool IsKeyDown(int nVirtKey) { return (::GetAsyncKeyState(nVirtKey) & 0x8000) != 0; }

// The library's bar behind a window handle, NULL for any other window.
CExtControlBar* BarOfWindow(HWND hWnd) {
  if (hWnd == NULL) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))
             ? static_cast<CExtControlBar*>(pWnd)
             : NULL;
}

// The class library's help id of a system command.
int HelpIdOfSysCommand(WPARAM wParam) {
  switch (wParam & 0xFFF0) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
    case SC_TASKLIST:
      return int(((wParam & 0xFFF0) - 0xF000) >> 4) + 0x1EF00;
    default:
      return int(wParam);
  }
}

}  // namespace

bool CExtToolControlBar::IsBarTracking() const {
  return (m_nTrackingFlags & (TRACK_ROW_RESIZE | TRACK_SPLITTER | TRACK_DRAG)) != 0;
}

// Hit testing -------------------------------------------------------------------------

int CExtToolControlBar::FindButtonAtPoint(int x, int y, UINT nRequiredStyle,
                                          UINT nExcludedStyle, bool bNearest) const {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return -1;
  const CPoint pt(x, y);
  if (!bNearest && ::GetCapture() == m_hWnd) {
    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    if (::WindowFromPoint(ptScreen) != m_hWnd) return -1;
  }
  const bool bHorz = IsHorizontalStyle();
  int nBestInSpan = -1, nBestOutside = -1;
  LONG nDistInSpan = 0, nDistOutside = 0x7FFF;
  for (int i = 0; i < CountButtons(); ++i) {
    const CExtBarButton* pTBB = m_buttons[i];
    if (!pTBB->HasVisibleBit() || IsButtonSkipped(i)) continue;
    const UINT nStyle = pTBB->StyleBits();
    if ((nStyle & nRequiredStyle) != nRequiredStyle || (nStyle & nExcludedStyle) != 0) continue;
    const CRect rc = pTBB->CalcPaintRect();
    if (rc.PtInRect(pt)) return i;
    if (!bNearest) continue;
    const CPoint ptCenter = rc.CenterPoint();
    const double dx = double(pt.x - ptCenter.x), dy = double(pt.y - ptCenter.y);
    const LONG nDist = LONG(std::sqrt(dx * dx + dy * dy));
    const bool bInSpan = bHorz ? (pt.y >= rc.top && pt.y < rc.bottom)
                               : (pt.x >= rc.left && pt.x < rc.right);
    if (bInSpan) {
      if (nBestInSpan < 0 || nDist < nDistInSpan) {
        nBestInSpan = i;
        nDistInSpan = nDist;
      }
    } else if (nDist < nDistOutside) {
      nBestOutside = i;
      nDistOutside = nDist;
    }
  }
  return nBestInSpan >= 0 ? nBestInSpan : nBestOutside;
}

int CExtToolControlBar::ButtonIndexAt(int x, int y) const {
  return FindButtonAtPoint(x, y, 0, 0, false);
}

void CExtToolControlBar::NormalizeHitPoint(CPoint& point) const {
  if (point.x >= 0 && point.y >= 0) return;
  POINT pt;
  if (m_hWnd == NULL || !::GetCursorPos(&pt) || !::ScreenToClient(m_hWnd, &pt)) {
    point = CPoint(0x7FFF, 0x7FFF);
    return;
  }
  point = pt;
}

// Hover -------------------------------------------------------------------------------

bool CExtToolControlBar::UpdateHoverAt(CPoint point, bool bUpdateNow) {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return false;
  NormalizeHitPoint(point);
  bool bChanged = false;
  int nHit = -1;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (!pTBB->HasVisibleBit() || (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0)
      continue;
    if (pTBB->IsDisabledItem() || pTBB->IsSeparatorItem() ||
        !pTBB->CalcPaintRect().PtInRect(point)) {
      if (pTBB->IsHotState()) {
        pTBB->SetHotState(false);
        InvalidateButtonArea(i);
        bChanged = true;
      }
      continue;
    }
    // A child inside a group wins over the group.
    if (pTBB->GetChildCount() == 0 || nHit < 0) nHit = i;
    if (!pTBB->IsHotState()) {
      pTBB->SetHotState(true);
      InvalidateButtonArea(i);
      bChanged = true;
    }
  }
  const HWND hWndOwn = m_hWnd;
  if (nHit != m_nBtnIdxHover) {
    if (CExtBarButton* pOld = ButtonAt(m_nBtnIdxHover)) pOld->HandleHover(point, false, m_bSuppressTips);
    if (!::IsWindow(hWndOwn)) return bChanged;
    m_nBtnIdxHover = nHit;
    if (CExtBarButton* pNew = ButtonAt(nHit)) {
      const bool bAllowed =
          (!IsMdiRightButton(pNew) && !pNew->IsDisabledItem()) || !g_bButtonMenuOpen;
      const CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
      const bool bSiteIdle = pSite == NULL ||
                             (!pSite->IsCustomizeMode() && pSite->GetCustomizePopupMenu() == NULL &&
                              pSite->GetDraggedNode() == NULL);
      if (bAllowed && bSiteIdle) pNew->HandleHover(point, true, m_bSuppressTips);
      if (!::IsWindow(hWndOwn)) return bChanged;
      WatchPointerLeave();
    }
  }
  if (bUpdateNow && bChanged) UpdateWindow();
  CPoint ptScreen = point;
  ClientToScreen(&ptScreen);
  if (::WindowFromPoint(ptScreen) != m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  return bChanged;
}

// Deviation: a hovered button is also watched by the window system's leave report, not only by the capture an "entered" takes: a display that reports no moves over no window of the program (Wine on X) never shows the capture the pointer's leave, and a hover given while a menu was open took no capture at all.
void CExtToolControlBar::WatchPointerLeave() { CExtMouseCaptureSink::WatchPointerLeave(m_hWnd); }

void CExtToolControlBar::ResetHover() {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (!pTBB->IsHotState()) continue;
    pTBB->SetHotState(false);
    InvalidateButtonArea(i);
  }
  const HWND hWndOwn = m_hWnd;
  CExtBarButton* pOld = ButtonAt(m_nBtnIdxHover);
  m_nBtnIdxHover = -1;
  CPoint point(-1, -1);
  NormalizeHitPoint(point);
  if (pOld != NULL) pOld->HandleHover(point, false, m_bSuppressTips);
  if (!::IsWindow(hWndOwn)) return;
  POINT ptCursor;
  if (::GetCursorPos(&ptCursor) && ::WindowFromPoint(ptCursor) == m_hWnd) UpdateHoverAt(point, false);
}

void CExtToolControlBar::OnClientTimerReleased(UINT nTimerId) {
  CExtControlBar::OnClientTimerReleased(nTimerId);
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) UpdateHoverAt(CPoint(-1, -1), false);
}

// Mouse -------------------------------------------------------------------------------

void CExtToolControlBar::OnInputLButtonDown(UINT nFlags, CPoint point) {
  RestoreFocus();
  m_nBtnIdxPressed = ButtonIndexAt(point.x, point.y);
  CExtBarButton* pTBB = ButtonAt(m_nBtnIdxPressed);
  if (pTBB == NULL) {
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (::WindowFromPoint(ptScreen) == m_hWnd)
      CExtControlBar::WindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    else
      SendMessage(WM_CANCELMODE);
    return;
  }
  CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
  if (pSite != NULL && pTBB->CommandNode(true) != NULL &&
      (pSite->IsCustomizeMode() || IsKeyDown(VK_MENU))) {
    const int nIndex = m_nBtnIdxPressed;
    m_nBtnIdxPressed = -1;
    OnCustomizeLButtonDown(nIndex, point);
    return;
  }
  const HWND hWndOwn = m_hWnd;
  UpdateButtonCmdUI(m_nBtnIdxPressed);
  pTBB = ButtonAt(m_nBtnIdxPressed);
  if (pTBB != NULL && m_nBtnIdxPressed != m_nBtnIdxMenuTracking &&
      (!pTBB->IsDisabledItem() || pTBB->CanTrackMenu())) {
    pTBB->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
    pTBB->SetTrackingMark();
    InvalidateButtonArea(m_nBtnIdxPressed);
    CWnd* pCtrl = pTBB->AttachedControl();
    const HWND hWndCtrl = pCtrl != NULL ? pCtrl->GetSafeHwnd() : NULL;
    pTBB->HandleClick(point, true);
    if (!::IsWindow(hWndOwn)) return;
    const bool bCtrlHidden =
        pCtrl == NULL || (hWndCtrl != NULL && ::IsWindow(hWndCtrl) && !::IsWindowVisible(hWndCtrl));
    if (!g_bButtonMenuOpen && bCtrlHidden) {
      CExtMouseCaptureSink::SetCapture(m_hWnd);
      return;
    }
  }
  m_nBtnIdxPressed = -1;
}

bool CExtToolControlBar::DispatchMouseMove(UINT nFlags, CPoint point) {
  if (CExtPopupMenuWnd::IsMenuTracking() && !g_bButtonMenuOpen) return true;
  if (IsInFloatingFrame() && CExtMiniDockFrameWnd::g_bAutoBringToTop != 0) {
    if (CWnd* pFrame = GetParentFrame())
      pFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (!IsBarTracking()) {
    if (CExtBarButton* pPressed = ButtonAt(m_nBtnIdxPressed)) {
      const int nPressed = m_nBtnIdxPressed;
      UINT nStyle = pPressed->StyleBits();
      if (::GetCapture() == m_hWnd) {
        if (ButtonIndexAt(point.x, point.y) == nPressed)
          nStyle |= CExtBarButton::STYLE_PRESSED;
        else
          nStyle &= ~UINT(CExtBarButton::STYLE_PRESSED);
      } else {
        m_nBtnIdxPressed = -1;
        nStyle &= ~UINT(CExtBarButton::STYLE_PRESSED);
      }
      SetButtonStyleAt(nPressed, nStyle);
      UpdateWindow();
      return true;
    }
    bool bChanged = UpdateHoverAt(CPoint(-1, -1), true);
    if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return true;
    if (::GetCapture() == m_hWnd && m_nBtnIdxHover < 0 && m_nBtnIdxMenuTracking < 0 &&
        m_nBtnIdxPressed < 0) {
      POINT ptCursor;
      if (::GetCursorPos(&ptCursor) && ::WindowFromPoint(ptCursor) != m_hWnd) ::ReleaseCapture();
    }
    const CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
    CExtBarButton* pHover = ButtonAt(m_nBtnIdxHover);
    if (!CExtPopupMenuWnd::IsMenuTracking() && pHover != NULL &&
        (pSite == NULL || !pSite->IsCustomizeMode())) {
      if (CExtPopupMenuTipWnd* pTip = GetBarTipWnd()) {
        TOOLINFO ti = {};
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.hinst = AfxGetInstanceHandle();
        const INT_PTR nHit = pHover->QueryTip(point, &ti);
        const bool bOwnText = ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACK;
        if (nHit > 0 && bOwnText && ti.lpszText[0] != '\0') {
          CRect rcTip(ti.rect);
          ClientToScreen(&rcTip);
          if (!pTip->IsShown() || pTip->GetTarget() != rcTip) bChanged = true;
          ShowBarTip(pTip, &rcTip, ti.lpszText);
        }
        if (bOwnText) std::free(ti.lpszText);
      }
    }
    if (bChanged) return true;
  }
  return CExtControlBar::DispatchMouseMove(nFlags, point);
}

void CExtToolControlBar::OnInputLButtonUp(UINT nFlags, CPoint point) {
  NormalizeHitPoint(point);
  const HWND hWndOwn = m_hWnd;
  const int nPressed = m_nBtnIdxPressed;
  if (CExtBarButton* pTBB = ButtonAt(nPressed)) {
    if (pTBB->HasTrackingMark()) {
      pTBB->ClearTrackingMark();
      InvalidateButtonArea(nPressed);
    }
    m_nBtnIdxPressed = -1;
    const bool bOnButton = ButtonIndexAt(point.x, point.y) == nPressed;
    UINT nNewStyle = pTBB->StyleBits() & ~UINT(CExtBarButton::STYLE_PRESSED);
    if (bOnButton) {
      UpdateButtonCmdUI(nPressed);
      nNewStyle = pTBB->StyleBits() & ~UINT(CExtBarButton::STYLE_PRESSED);
      if (!pTBB->IsDisabledItem() && (nNewStyle & CExtBarButton::STYLE_CHECKBOX) != 0) {
        nNewStyle &= ~UINT(CExtBarButton::STYLE_INDETERMINATE);
        nNewStyle ^= CExtBarButton::STYLE_CHECKED;
      }
    }
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (!::IsWindow(hWndOwn)) return;
    if (bOnButton) {
      if (ButtonAt(nPressed) != pTBB) {
        UpdateHoverAt(CPoint(-1, -1), false);
        return;
      }
      pTBB->HandleClick(point, false);
      if (!::IsWindow(hWndOwn) || ButtonAt(nPressed) != pTBB) return;
    }
    InvalidateButtonArea(nPressed);
    if (!g_bButtonMenuOpen) {
      SetButtonStyleAt(nPressed, nNewStyle);
      UpdateButtonCmdUI(nPressed);
    }
  } else if (::GetCapture() == m_hWnd) {
    ::ReleaseCapture();
  }
  (void)nFlags;
  if (::IsWindow(hWndOwn)) UpdateHoverAt(CPoint(-1, -1), false);
}

bool CExtToolControlBar::OnInputLButtonDblClk(UINT nFlags, CPoint point) {
  if (IsBarTracking()) return false;
  const int nIndex = ButtonIndexAt(point.x, point.y);
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB != NULL && pTBB->OnDblClick(point)) return true;
  const bool bFloating = IsInFloatingFrame() || IsFixedMode();
  if (pTBB == NULL) return !bFloating;  // a docked bar does nothing outside its buttons
  if (bFloating || !pTBB->IsSeparatorItem()) {
    // The second press of a double click is a click of its own.
    const LPARAM lParam = MAKELPARAM(point.x, point.y);
    SendMessage(WM_LBUTTONUP, nFlags, lParam);
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) SendMessage(WM_LBUTTONDOWN, nFlags, lParam);
    return true;
  }
  if (CanToggleDocking()) SwitchDockedFloating();
  return true;
}

void CExtToolControlBar::OnInputCancelMode() {
  bool bPressCancelled = false;
  if (CExtBarButton* pTBB = ButtonAt(m_nBtnIdxPressed)) {
    if (m_nBtnIdxPressed != m_nBtnIdxMenuTracking)
      pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_PRESSED);
    pTBB->ClearTrackingMark();
    bPressCancelled = true;
  }
  m_nBtnIdxPressed = -1;
  if (m_nBtnIdxHover >= 0) UpdateHoverAt(CPoint(-1, -1), false);
  if (bPressCancelled) {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    Invalidate();
  }
}

void CExtToolControlBar::OnInputMenuClosed() {
  UpdateHoverAt(CPoint(-1, -1), false);
  // Deviation: a button the open menu followed the pointer to has had the
  // hover since, so no "entered" took the capture and the bar would never see
  // the pointer leave; the window server is asked to tell it instead.
  if (m_hWnd != NULL && ::IsWindow(m_hWnd) && m_nBtnIdxHover >= 0) {
    WatchPointerLeave();
    // Deviation: the leave may come late or, while another window holds the
    // capture (a pane dragged straight away), not at all; so the bar also
    // looks again itself once the menu has gone.
    SetTimer(TIMER_HOVER_AFTER_MENU, 10, NULL);
  }
}

void CExtToolControlBar::OnInputPointerLeft() {
  UpdateHoverAt(CPoint(-1, -1), false);
  if (m_hWnd == NULL || !::IsWindow(m_hWnd) || m_nBtnIdxHover < 0 || ::GetCapture() != NULL)
    return;
  // The leave came while the pointer was still on the button (the menu's window
  // was in the way): the capture an "entered" takes now watches the pointer,
  // and so does the leave report the leave just ended.
  POINT ptCursor;
  if (::GetCursorPos(&ptCursor) && ::WindowFromPoint(ptCursor) == m_hWnd) {
    CExtMouseCaptureSink::SetCapture(m_hWnd);
    WatchPointerLeave();
  }
}

void CExtToolControlBar::OnInputHoverAfterMenu() {
  // The menu's own closing runs its pumps: the check waits for its end.
  if (CExtPopupMenuWnd::IsMenuTracking() || g_bButtonMenuOpen) return;
  KillTimer(TIMER_HOVER_AFTER_MENU);
  if (m_nBtnIdxHover >= 0 && m_nBtnIdxPressed < 0 && !IsBarTracking()) OnInputPointerLeft();
}

bool CExtToolControlBar::HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT& lResult) {
  lResult = 0;
  if (message == g_nMsgTrackButtonMenu) {
    lResult = OnTrackButtonMenu(wParam, lParam);
    return true;
  }
  if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) {
    OnInputMenuClosed();
    return true;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      if (IsBarTracking()) return false;
      OnInputLButtonDown(UINT(wParam), PointOf(lParam));
      return true;
    case WM_LBUTTONUP:
      if ((m_nBtnIdxPressed < 0 && m_nBtnIdxHover < 0) || IsBarTracking()) return false;
      OnInputLButtonUp(UINT(wParam), PointOf(lParam));
      return true;
    case WM_LBUTTONDBLCLK:
      return OnInputLButtonDblClk(UINT(wParam), PointOf(lParam));
    case WM_RBUTTONUP:
      if (!IsCustomizeModeActive()) return false;
      OnCustomizeRButtonUp(PointOf(lParam));
      lResult = 0;
      return true;
    case WM_CANCELMODE:
      lResult = CExtControlBar::WindowProc(message, wParam, lParam);
      OnInputCancelMode();
      return true;
    case WM_MOUSELEAVE:
      // Asked for when a menu closed over a hovered button (above).
      if (m_nBtnIdxHover >= 0 && m_nBtnIdxPressed < 0 && !IsBarTracking() && !g_bButtonMenuOpen &&
          !CExtPopupMenuWnd::IsMenuTracking())
        OnInputPointerLeft();
      return false;
    case WM_CAPTURECHANGED:
      if (HWND(lParam) != m_hWnd && (m_nBtnIdxPressed >= 0 || m_nBtnIdxHover >= 0)) {
        SendMessage(WM_CANCELMODE);
        m_nBtnIdxPressed = m_nBtnIdxHover = -1;
      }
      return false;
    case WM_TIMER:
      if (wParam == TIMER_HOVER_AFTER_MENU) {
        OnInputHoverAfterMenu();
        return true;
      }
      if (wParam != TIMER_DELAYED_RELAYOUT) return false;
      // While a menu is open or a bar is dragged the timer keeps running.
      if (CExtPopupMenuWnd::IsMenuTracking() || g_bButtonMenuOpen || GetDraggedBar() != NULL)
        return true;
      KillTimer(TIMER_DELAYED_RELAYOUT);
      if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->RecalcLayout();
        if (pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ||
            pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
          pFrame->SendMessage(WM_NCPAINT, 0, 0);
      }
      return true;
    default:
      return false;
  }
}

// Tips, help and cursor ---------------------------------------------------------------

INT_PTR CExtToolControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  CExtToolControlBar* pThis = const_cast<CExtToolControlBar*>(this);
  if (!AreScreenTipsShown() || g_bButtonMenuOpen || CExtPopupMenuWnd::IsMenuTracking() ||
      pThis->GetBarTipWnd() != NULL || m_bSuppressTips != 0)
    return -1;
  if (const CExtBarButton* pTBB = ButtonAt(ButtonIndexAt(point.x, point.y))) {
    const INT_PTR nHit = pTBB->QueryTip(point, pTI);
    if (nHit != -1) return nHit;
  }
  return CExtControlBar::OnToolHitTest(point, pTI);
}

int CExtToolControlBar::QueryHelpHit(int x, int y) const {
  CExtBarButton* pTBB = ButtonAt(ButtonIndexAt(x, y));
  if (pTBB == NULL) return CExtControlBar::QueryHelpHit(x, y);
  const int nHelpId = pTBB->QueryHelpId(CPoint(x, y));
  return (nHelpId == -1 || nHelpId == -2) ? -2 : nHelpId;
}

int CExtToolControlBar::TrackHelpModeLoop(CExtToolControlBar* pBar) {
  static BYTE s_bRunning = 0;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || s_bRunning != 0) return -3;
  CFrameWnd* pFrame = pBar->m_pDockSite;
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !pFrame->m_bHelpMode) return -3;
  s_bRunning = 1;
  struct Guard {
    ~Guard() { s_bRunning = 0; }
  } guard;
  const HWND hWndBar = pBar->GetSafeHwnd();
  const HWND hWndFrame = pFrame->GetSafeHwnd();
  int nResult = -3;
  CExtModalLoop loop;
  loop.m_hWndWatched = hWndBar;
  loop.m_fnTracking = [&] {
    return ::IsWindow(hWndBar) && ::IsWindow(hWndFrame) && pFrame->m_bHelpMode;
  };
  loop.m_fnFilter = [&](const MSG& msg) {
    switch (msg.message) {
      case WM_LBUTTONDOWN:
        if (CExtControlBar* pHitBar = BarOfWindow(msg.hwnd)) {
          const CPoint pt = PointOf(msg.lParam);
          const int nHit = pHitBar->QueryHelpHit(pt.x, pt.y);
          if (nHit > 0) {
            nResult = nHit;
            return CExtModalLoop::VERDICT_END;
          }
        }
        return CExtModalLoop::VERDICT_PUMP;
      case WM_MOUSEMOVE:
        if (CExtControlBar* pHitBar = BarOfWindow(msg.hwnd)) {
          if (pHitBar->DispatchMouseMove(UINT(msg.wParam), PointOf(msg.lParam)))
            return CExtModalLoop::VERDICT_REMOVE;
        }
        return CExtModalLoop::VERDICT_PUMP;
      case WM_COMMAND:
        if (msg.wParam < 0x10000 || HIWORD(msg.wParam) == 1) {
          nResult = int(LOWORD(msg.wParam));
          return CExtModalLoop::VERDICT_END;
        }
        return CExtModalLoop::VERDICT_PUMP;
      case WM_SYSCOMMAND:
        nResult = HelpIdOfSysCommand(msg.wParam);
        return CExtModalLoop::VERDICT_END;
      default:
        return CExtModalLoop::VERDICT_PUMP;
    }
  };
  loop.m_fnCancel = [&] {
    // WM_QUIT: help mode ends with the loop.
    if (::IsWindow(hWndFrame)) pFrame->SetHelpMode(FALSE);
    if (::GetCapture() != NULL) ::ReleaseCapture();
  };
  const CExtModalLoop::Result nEnd = loop.Run();
  if (nEnd != CExtModalLoop::RESULT_ENDED) return -3;
  return nResult;
}

void CExtToolControlBar::UpdateTrackingCursor(CPoint ptClient) {
  if (CExtBarButton* pTBB = ButtonAt(ButtonIndexAt(ptClient.x, ptClient.y))) {
    if (pTBB->SetCustomizeCursor(ptClient)) return;
  }
  CExtControlBar::UpdateTrackingCursor(ptClient);
}

bool CExtToolControlBar::IsCustomizeModeActive() const {
  const CExtCustomizeSite* pSite = GetOwnerCustomizeSite();
  return pSite != NULL && pSite->IsCustomizeMode();
}

// Command UI --------------------------------------------------------------------------

void CExtToolControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CWnd* pWndTarget = pTarget;
  if (IsFixedMode()) {
    if (pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return;
    pWndTarget = GetOwner();
    if (pWndTarget == NULL) pWndTarget = GetParent();
    if (pWndTarget == NULL) return;
  } else {
    CExtControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    if (GetDraggedBar() != NULL || pWndTarget == NULL) return;
  }
  if (m_hWnd == NULL || !IsWindowVisible()) return;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (pTBB != NULL) pTBB->RefreshCmdUI(pWndTarget, bDisableIfNoHndler != FALSE, i);
  }
  UpdateDialogControls(pWndTarget, bDisableIfNoHndler);
}

void CExtToolControlBar::UpdateButtonCmdUI(int nIndex) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || m_hWnd == NULL) return;
  CWnd* pTarget = GetOwner();
  if (pTarget == NULL) pTarget = GetParent();
  if (pTarget == NULL && !IsFixedMode()) pTarget = GetParentFrame();
  bool bDisableIfNoHandler = true;
  if (pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    bDisableIfNoHandler = static_cast<CFrameWnd*>(pTarget)->m_bAutoMenuEnable != FALSE;
  pTBB->RefreshCmdUI(pTarget, bDisableIfNoHandler, nIndex);
}

// Button menus ------------------------------------------------------------------------

bool CExtToolControlBar::OpenButtonMenu(int nIndex, bool bSelectFirst, bool bPost, bool bKeyboard) {
  if (IsCustomizeModeActive()) return false;
  if (g_bButtonMenuOpen && nIndex == m_nBtnIdxMenuTracking) return true;
  if (!EnsureBarVisible()) return false;
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || pTBB->IsDisabledItem() ||
      (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0 || !pTBB->HasPopupMenu(false))
    return false;
  CPoint point(-32767, -32767);
  const bool bMenuBarByKeyboard =
      IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) &&
      (static_cast<CExtMenuControlBar*>(this)->m_nMenuBarOptions &
       CExtMenuControlBar::OPTION_OPEN_AT_BUTTON) != 0;
  if (!bMenuBarByKeyboard) {
    POINT pt;
    if (!::GetCursorPos(&pt) || !::ScreenToClient(m_hWnd, &pt)) return false;
    point = pt;
  }
  if (bPost) {
    PostMessage(g_nMsgTrackButtonMenu, WPARAM(nIndex), LPARAM(bKeyboard ? 1 : 0));
    return true;
  }
  pTBB->OpenPopup(point, bSelectFirst, bKeyboard);
  return true;
}

LRESULT CExtToolControlBar::OnTrackButtonMenu(WPARAM wParam, LPARAM lParam) {
  CWnd* pRef = NULL;
  if (IsFixedMode()) {
    pRef = GetOwner();
    if (pRef == NULL) pRef = GetParent();
  } else {
    pRef = GetDockSiteFrame();
  }
  if ((pRef != NULL && !pRef->IsWindowEnabled()) || CountButtons() == 0) return 0;
  const int nIndex = int(wParam);
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL) {
    CancelAllButtonTracking();
    return 0;
  }
  // Also opens when no button menu is open at all: a request posted from
  // an idle bar would otherwise never open.
  if (pTBB->HasPopupMenu(false) &&
      (CExtPopupMenuWnd::IsMenuTracking() || !g_bButtonMenuOpen)) {
    OpenButtonMenu(nIndex, true, false, lParam != 0);
    return 0;
  }
  CancelAllButtonTracking();
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  return 0;
}

void CExtToolControlBar::SetTrackedButton(INT nIndex) {
  if (m_hWnd == NULL || nIndex == m_nBtnIdxMenuTracking) {
    // Without a window the index is still kept, so that clearing the
    // buttons cancels a menu opened before the window came.
    if (m_hWnd == NULL) m_nBtnIdxMenuTracking = nIndex;
    return;
  }
  if (CExtBarButton* pOld = ButtonAt(m_nBtnIdxMenuTracking)) {
    pOld->ChangeStyleBits(0, CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_PRESSED |
                                 CExtBarButton::STYLE_INDETERMINATE);
    pOld->ClearTrackingMark();
    InvalidateButtonArea(m_nBtnIdxMenuTracking);
  }
  m_nBtnIdxMenuTracking = -1;
  if (CExtBarButton* pNew = ButtonAt(nIndex)) {
    m_nBtnIdxMenuTracking = nIndex;
    pNew->ChangeStyleBits(CExtBarButton::STYLE_PRESSED,
                          CExtBarButton::STYLE_CHECKED | CExtBarButton::STYLE_INDETERMINATE);
    pNew->SetTrackingMark();
    InvalidateButtonArea(nIndex);
  }
}

void CExtToolControlBar::PaintTrackedButtonCallback(LPVOID pCookie, CDC& dc,
                                                    CExtPopupBaseWnd& popup,
                                                    const RECT& rcExcludeArea,
                                                    INT /*nJointSide*/) {
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(pCookie);
  g_bButtonMenuOpen = 1;
  if (pBar == NULL || ::IsRectEmpty(&rcExcludeArea)) return;
  CExtBarButton* pTBB = pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking);
  if (pTBB == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  if (pPM->IsWindowBackgroundThemed(pBar) && pTBB == pBar->GetChevronButton() &&
      !pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) &&
      (!pBar->IsFixedMode() || (pBar->m_nToolBarFlags & FLAG_UNDOCKED_GRADIENT) != 0) &&
      dc.GetDeviceCaps(BITSPIXEL) > 8)
    return;
  const UINT nStyle = pTBB->StyleBits();
  const bool bHover = pTBB->IsHotState();
  pTBB->LockSnapshots();
  pTBB->SetHotState(false);
  pTBB->AssignStyleBits(nStyle & ~UINT(CExtBarButton::STYLE_CHECKED |
                                       CExtBarButton::STYLE_PRESSED |
                                       CExtBarButton::STYLE_CHECKBOX));
  CPoint ptBar(0, 0), ptPopup(0, 0);
  pBar->ClientToScreen(&ptBar);
  popup.ClientToScreen(&ptPopup);
  const CPoint ptOldOrg = dc.GetViewportOrg();
  dc.SetViewportOrg(ptOldOrg + (ptBar - ptPopup));
  CObject* const pOldPainted = CExtPaintManager::g_pObjectPaintedUnderMenu;
  CExtPaintManager::g_pObjectPaintedUnderMenu = pTBB;
  pPM->DrawColorButtonIndicator(dc, pTBB, 0);
  pTBB->DrawButtonDefault(dc);
  CExtPaintManager::g_pObjectPaintedUnderMenu = pOldPainted;
  dc.SetViewportOrg(ptOldOrg);
  pTBB->SetHotState(bHover);
  pTBB->AssignStyleBits(nStyle);
  pTBB->UnlockSnapshots();
}

// Keyboard navigation -----------------------------------------------------------------

int CExtToolControlBar::OnKeyNavigate(UINT nKey, int nCurrent) {
  CPtrArray arrLeafs;
  CollectLeafButtons(arrLeafs);
  return NavigateAmongLeafs(arrLeafs, nKey, nCurrent);
}

int CExtToolControlBar::NavigateAmongLeafs(const CPtrArray& arrLeafs, UINT nKey, int nCurrent) {
  if ((m_nToolBarFlags & (FLAG_KEY_NAV_HORZ | FLAG_KEY_NAV_VERT)) == 0) return -1;
  if (nKey != VK_TAB && (nKey < VK_LEFT || nKey > VK_DOWN)) return -1;
  CExtBarButton* pCurrent = ButtonAt(nCurrent);
  const bool bCurrentIsLeaf = pCurrent != NULL && pCurrent->IsRibbonLeaf();
  if (nKey == VK_TAB) {
    const bool bShift = IsKeyDown(VK_SHIFT);
    if (arrLeafs.GetSize() == 0) {
      nKey = bShift ? VK_LEFT : VK_RIGHT;
    } else if (bCurrentIsLeaf) {
      INT_PTR nPos = -1;
      for (INT_PTR i = 0; i < arrLeafs.GetSize() && nPos < 0; ++i)
        if (arrLeafs[i] == pCurrent) nPos = i;
      if (nPos < 0) return nCurrent;
      const INT_PTR nCount = arrLeafs.GetSize();
      nPos = bShift ? (nPos + nCount - 1) % nCount : (nPos + 1) % nCount;
      return FindButtonIndex(static_cast<CExtBarButton*>(arrLeafs[nPos]));
    }
  }
  if (!bCurrentIsLeaf) {
    int nBest = -1;
    CRect rcBest;
    for (INT_PTR i = 0; i < arrLeafs.GetSize(); ++i) {
      CExtBarButton* pLeaf = static_cast<CExtBarButton*>(arrLeafs[i]);
      const CRect rc = pLeaf->CalcPaintRect();
      if (nBest < 0 || rc.left < rcBest.left || (rc.left == rcBest.left && rc.top < rcBest.top)) {
        nBest = FindButtonIndex(pLeaf);
        rcBest = rc;
      }
    }
    return nBest;
  }
  const bool bHorzKey = nKey == VK_LEFT || nKey == VK_RIGHT;
  if ((bHorzKey && (m_nToolBarFlags & FLAG_KEY_NAV_HORZ) == 0) ||
      (!bHorzKey && (m_nToolBarFlags & FLAG_KEY_NAV_VERT) == 0))
    return nCurrent;
  const CRect rcCur = pCurrent->CalcRibbonLayoutRect();
  const CPoint ptCur = rcCur.CenterPoint();
  int nChoice = -1;
  // The best so far carries from pass to pass: a looser pass replaces the
  // choice only with a button that beats it by the same rules, so that a
  // neighbour in line with the current button is not lost to one off the
  // line whose edge is nearer but which lies farther away.
  CRect rcBest(-32767, -32767, 32767, 32767);
  switch (nKey) {
    case VK_LEFT: rcBest = CRect(-32767, 0, -32767, 0); break;
    case VK_RIGHT: rcBest = CRect(32767, 0, 32767, 0); break;
    case VK_UP: rcBest = CRect(0, -32767, 0, -32767); break;
    default: rcBest = CRect(0, 32767, 0, 32767); break;
  }
  LONGLONG nBestDist = 0x7FFF;
  CExtBarButton* pBestParent = NULL;
  LONG nBestCross = 0x7FFF;
  for (int nPass = 0; nPass < 3; ++nPass) {
    const int nStart = nChoice;
    for (INT_PTR i = 0; i < arrLeafs.GetSize(); ++i) {
      CExtBarButton* pCand = static_cast<CExtBarButton*>(arrLeafs[i]);
      if (pCand == pCurrent) continue;
      const CRect rc = pCand->CalcRibbonLayoutRect();
      const CPoint pt = rc.CenterPoint();
      const LONGLONG dx = pt.x - ptCur.x, dy = pt.y - ptCur.y;
      const LONGLONG nDist = dx * dx + dy * dy;
      bool bOverlapV = false, bOverlapH = false;
      if (QueryKeyNavOptionB(pCand, nKey)) {
        bOverlapV = ptCur.y > rc.top && ptCur.y < rc.bottom && pt.y > rcCur.top && pt.y < rcCur.bottom;
        bOverlapH = ptCur.x > rc.left && ptCur.x < rc.right && pt.x > rcCur.left && pt.x < rcCur.right;
      }
      const bool bSameClass = pCand->IsKindOf(pCurrent->GetRuntimeClass()) ||
                              pCurrent->IsKindOf(pCand->GetRuntimeClass());
      if (nPass == 0 && !bSameClass) continue;
      bool bFar = false, bOverlap = false;
      LONG nEdge = 0, nBestEdge = 0, nCross = 0;
      bool bNearer = false;
      switch (nKey) {
        case VK_LEFT:
          bFar = rc.right <= rcCur.left; bOverlap = bOverlapV;
          nEdge = rc.right; nBestEdge = rcBest.right; bNearer = nEdge > nBestEdge;
          nCross = LONG(dy < 0 ? -dy : dy);
          break;
        case VK_RIGHT:
          bFar = rc.left >= rcCur.right; bOverlap = bOverlapV;
          nEdge = rc.left; nBestEdge = rcBest.left; bNearer = nEdge < nBestEdge;
          nCross = LONG(dy < 0 ? -dy : dy);
          break;
        case VK_UP:
          bFar = rc.bottom <= rcCur.top; bOverlap = bOverlapH;
          nEdge = rc.bottom; nBestEdge = rcBest.bottom; bNearer = nEdge > nBestEdge;
          nCross = LONG(dx < 0 ? -dx : dx);
          break;
        default:
          bFar = rc.top >= rcCur.bottom; bOverlap = bOverlapH;
          nEdge = rc.top; nBestEdge = rcBest.top; bNearer = nEdge < nBestEdge;
          nCross = LONG(dx < 0 ? -dx : dx);
          break;
      }
      if (!bFar || (nPass < 2 && !bOverlap)) continue;
      bool bTake = false;
      if (bNearer)
        bTake = nDist < nBestDist;
      else if (nEdge == nBestEdge)
        bTake = nCross < nBestCross && nDist < nBestDist;
      else
        bTake = pBestParent != NULL && pCand->GetParentButton() == pBestParent && nDist < nBestDist;
      if (!bTake) continue;
      nChoice = FindButtonIndex(pCand);
      rcBest = rc;
      nBestDist = nDist;
      nBestCross = nCross;
      pBestParent = pCand->GetParentButton();
    }
    if (nChoice >= 0 && nChoice != nStart &&
        !QueryKeyNavOptionA(nKey, nPass, pCurrent, ButtonAt(nChoice)))
      nChoice = -1;
  }
  return nChoice;
}
