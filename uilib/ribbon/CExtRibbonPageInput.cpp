// CExtRibbonPage input: the page's own mouse messages, the wheel over the
// tab row, keyboard navigation onto ribbon buttons, the File menu's bottom
// buttons, closing popups after a tracked menu, and the hooks a popup copy
// leaves to its main page.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWndNotify.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

namespace {

bool IsLiveWindow(const CWnd* pWnd) { return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()); }

// Destroys a popup window that is live and not already closing. The
// popup of the tracked menu belongs to the tracking, which closes it.
void DestroyPopup(CExtRibbonPopupMenuWnd* pPopup) {
  if (!IsLiveWindow(pPopup) || pPopup->IsClosing() || pPopup == CExtPopupMenuWnd::GetTrackedMenu()) return;
  pPopup->DestroyWindow();
}

}  // namespace

bool CExtRibbonPage::HandlePageMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
  lResult = 0;
  switch (message) {
    case WM_NCCALCSIZE:
      // No non-client area: the client is the whole window.
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (HandleGroupScrollMouse(message, CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))))) return true;
      lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      return true;
    case WM_LBUTTONUP:
      lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      return true;
    case WM_MOUSELEAVE:
      HandleGroupScrollMouse(message, CPoint(0, 0));
      break;
    case WM_RBUTTONDOWN:
      OnPageRButtonDown(UINT(wParam), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
      return true;
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
      lResult = DefWindowProc(message, wParam, lParam);
      return true;
    default:
      break;
  }
  if (message == CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery) {
    if (wParam != 0) {
      // The record's own picture and text: the receiver may fill both.
      FileMenuQuery& query = *reinterpret_cast<FileMenuQuery*>(wParam);
      PrepareFileMenuItem(query, query.m_icon, query.m_sText);
    }
    return true;
  }
  if (message == CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonInvocation) {
    if (wParam != 0) OnFileMenuCommand(*reinterpret_cast<FileMenuInvocation*>(wParam));
    return true;
  }
  return false;
}

void CExtRibbonPage::OnPageRButtonDown(UINT nFlags, CPoint point) {
  // A main page leaves its context menus to the bar.
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) == 0) return;
  // A popup copy opens the menus of its main bar: the button menu of the
  // bar's button with the same command, else the area menu.
  CExtRibbonPage* pMain = GetMainRibbonPage();
  if (pMain == NULL || pMain == this || !pMain->IsKindOf(RUNTIME_CLASS(CExtRibbonBar)) ||
      pMain->GetSafeHwnd() == NULL)
    return;
  CExtRibbonBar* pBar = static_cast<CExtRibbonBar*>(pMain);
  CPoint ptBar = point;
  ::MapWindowPoints(m_hWnd, pBar->GetSafeHwnd(), &ptBar, 1);
  const int nIndex = ButtonIndexAt(point.x, point.y);
  if (nIndex >= 0) {
    CExtBarButton* pTBB = ButtonAt(nIndex);
    CExtBarButton* pBarButton =
        pTBB != NULL ? pBar->ButtonAt(pBar->FindButtonByCommand(pTBB->CommandId(false))) : NULL;
    if (pBarButton != NULL && pBar->TrackButtonContextMenu(pBarButton, nFlags, ptBar.x, ptBar.y)) return;
  }
  pBar->TrackRibbonContextMenu(nFlags, ptBar.x, ptBar.y);
}

// The File menu's bottom buttons ------------------------------------------------------------------

bool CExtRibbonPage::OnFileMenuCommand(FileMenuInvocation& invocation) {
  switch (invocation.m_nButton) {
    case FileMenuQuery::BUTTON_OPTIONS:
      ShowOptionsDialog(0);
      break;
    case FileMenuQuery::BUTTON_EXIT:
      CloseFrame();
      break;
    default:
      return false;
  }
  // Marked handled so that the menu does not pass the button on to its
  // second notification window, which may be this page again.
  invocation.m_nFlags |= FileMenuInvocation::FLAG_HANDLED;
  return true;
}

void CExtRibbonPage::CloseFrame() {
  if (GetSafeHwnd() == NULL) return;
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL || (::GetWindowLongPtr(hWndParent, GWL_STYLE) & WS_CHILD) != 0) return;
  ::SendMessage(hWndParent, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Wheel and keys ----------------------------------------------------------------------------------

bool CExtRibbonPage::HandleTabMouseWheel(UINT /*nKeys*/, INT /*nDelta*/, INT /*x*/, INT /*y*/) { return false; }

bool CExtRibbonPage::FilterFrameKeyboard(MSG* pMsg) {
  if (pMsg != NULL && pMsg->message == WM_MOUSEWHEEL) {
    if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd)) return false;
    const CPoint ptScreen(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    if (!CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, true) ||
        ::WindowFromPoint(ptScreen) != m_hWnd)
      return false;
    return HandleTabMouseWheel(UINT(LOWORD(pMsg->wParam)), INT(short(HIWORD(pMsg->wParam))), ptScreen.x,
                               ptScreen.y);
  }
  return CExtMenuControlBar::FilterFrameKeyboard(pMsg);
}

BOOL CExtRibbonPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg != NULL && (m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0 &&
      pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && IsLiveWindow(m_pGroupPopup))
    return m_pGroupPopup->m_page.FilterFrameKeyboard(pMsg) ? TRUE : FALSE;
  return CExtMenuControlBar::PreTranslateMessage(pMsg);
}

bool CExtRibbonPage::QueryKeyNavOptionB(CExtBarButton* pTBB, UINT nKey) {
  if (pTBB != NULL) {
    if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) {
      const INT nSize = pTBB->GetRibbonLevelValue(0);
      if (nSize == 0 || nSize == 1) return true;
    }
    const CExtBarButton* pParent = pTBB->GetParentButton();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup))) return true;
  }
  return CExtMenuControlBar::QueryKeyNavOptionB(pTBB, nKey);
}

// Mouse, hover and focus ------------------------------------------------------------------------

bool CExtRibbonPage::DispatchMouseMove(UINT nFlags, CPoint point) {
  if (IsMenuTrackPending()) return true;
  if (HandleGroupScrollMouse(WM_MOUSEMOVE, point)) return true;
  return CExtMenuControlBar::DispatchMouseMove(nFlags, point);
}

void CExtRibbonPage::RestoreFocus() {
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0 || GetSafeHwnd() == NULL) return;
  CExtMenuControlBar::RestoreFocus();
}

bool CExtRibbonPage::KeepsHoverWhileMenuOpen() const {
  // The page's own button menus; the popup that holds the page is a menu too.
  if (m_nBtnIdxMenuTracking >= 0 || GetSafeHwnd() == NULL) return false;
  return m_nPaintHeldByPopup >= 0 ? m_nPaintHeldByPopup != 0 : IsHeldByPopup();
}

bool CExtRibbonPage::IsHeldByPopup() const {
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtPopupBaseWnd));
}

CFont* CExtRibbonPage::GetBarFont(bool /*bVert*/, bool /*bCreate*/) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  return pPM != NULL ? &pPM->m_FontNormal : NULL;
}

// Menus and popups ----------------------------------------------------------------------------------

void CExtRibbonPage::OnTrackingMenuClosed() {
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0 && (m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) == 0)
    return;
  DestroyPopup(m_pGroupPopup);
  if (!IsLiveWindow(m_pPagePopup)) return;
  // The page popup stays while its own group popup is open.
  if (IsLiveWindow(m_pPagePopup->m_page.m_pGroupPopup)) return;
  DestroyPopup(m_pPagePopup);
}

bool CExtRibbonPage::RebuildMenuButtons(bool bRecalc) {
  if (!bRecalc || GetSafeHwnd() == NULL) return true;
  Invalidate();
  RequestFrameRecalc();
  UpdateWindow();
  CWnd* pFrame = GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
    pFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

// Hooks ---------------------------------------------------------------------------------------------

bool CExtRibbonPage::HookWindow(HWND hWnd, bool bUnhook, bool bAddFirst) {
  if (bUnhook) {
    // Unhooking never fails; a window either sink holds leaves it.
    const bool bSite = CExtCustomizeSite::IsWindowHooked(hWnd);
    if (CExtMenuControlBar::IsWindowHooked(hWnd) || !bSite) CExtMenuControlBar::HookWindow(hWnd, true);
    if (bSite) CExtCustomizeSite::HookWindow(hWnd, true);
    return true;
  }
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) return false;
  // The site's own windows stay with its sink, which ends customization.
  if (m_bSiteHooking) return CExtCustomizeSite::HookWindow(hWnd, false, bAddFirst);
  return CExtMenuControlBar::HookWindow(hWnd, false, bAddFirst);
}
