// CExtTabWnd: hit testing, pressing and releasing buttons and items with
// push tracking, hover tracking with tips, the delayed select, the tab-list
// menu and reordering items by dragging them in a local message loop.
#include "uilib/dialogs/CExtTabWnd.h"

#include "classlib/CMDIFrameWnd.h"
#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windowsx.h>

#include <cstdlib>

namespace {

// Command ids of the tab-list menu: the item index plus this base.
const UINT kTabListCmdBase = 0xFFFF;
// Tool id of the strip's tip in its own tool tip control.
const UINT_PTR kTipToolId = 1;
// The frame's context menu: modal, item-painting notification.
const DWORD kTrackContextMenu = 0x880;
// Multi-line tips wrap at this width.
const int kTipMaxWidth = 250;

bool IsButtonHit(INT nHit) {
  return nHit <= CExtTabWnd::HIT_PREV && nHit >= CExtTabWnd::HIT_END;
}

// The window and the active window belong to one tree, both enabled and
// visible, and no popup menu is tracked.
bool IsRelatedToActiveWindow(HWND hWnd) {
  return CExtPopupMenuWnd::AreWindowsRelated(hWnd, ::GetActiveWindow(), true, true, true);
}


// The texts of the buttons' tips: the library's string, else English (none
// for Close and the tab list).
CString ButtonTipText(INT nHit) {
  UINT nId = 0;
  LPCTSTR lpszFallback = "";
  switch (nHit) {
    case CExtTabWnd::HIT_PREV: nId = IDS_EXT_TABWND_PREVIOUS; lpszFallback = "Previous"; break;
    case CExtTabWnd::HIT_NEXT: nId = IDS_EXT_TABWND_NEXT; lpszFallback = "Next"; break;
    case CExtTabWnd::HIT_HELP: nId = IDS_EXT_TABWND_HELP; lpszFallback = "Help"; break;
    case CExtTabWnd::HIT_CLOSE: nId = IDS_EXT_TABWND_CLOSE; break;
    case CExtTabWnd::HIT_TAB_LIST: nId = IDS_EXT_TABWND_TAB_LIST; break;
    case CExtTabWnd::HIT_HOME: nId = IDS_EXT_TABWND_HOME; lpszFallback = "Home"; break;
    case CExtTabWnd::HIT_END: nId = IDS_EXT_TABWND_END; lpszFallback = "End"; break;
    default: return CString();
  }
  CString sText;
  if (!g_ResourceManager->LoadStringById(sText, nId)) sText = lpszFallback;
  return sText;
}

// Draws the tab-list button into the part of the menu that adjoins it.
void PaintTabListButtonInMenu(LPVOID /*pCookie*/, CDC& dc, CExtPopupBaseWnd& popup,
                              const RECT& rcExcludeArea, INT /*nJointSide*/) {
  if (::IsRectEmpty(&rcExcludeArea)) return;
  CRect rc(rcExcludeArea);
  popup.ScreenToClient(&rc);
  g_PaintManager->DrawTabStripButton(dc, rc, CExtTabWnd::HIT_TAB_LIST, true, false, true, false,
                                     false, false, &popup, 0, false);
}

}  // namespace

// Modes ---------------------------------------------------------------------------------

bool CExtTabWnd::IsInCustomizeMode(HWND hWnd) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWnd);
  return pSite != NULL && pSite->IsCustomizeMode();
}

bool CExtTabWnd::IsInContextHelpMode(HWND /*hWnd*/) {
  CWinApp* pApp = AfxGetApp();
  return pApp != NULL && pApp->m_bHelpMode;
}

// Hit testing -------------------------------------------------------------------------

INT CExtTabWnd::HitTest(CPoint ptClient) const {
  if (m_hWnd == NULL) return HIT_NOWHERE;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty() || !rcClient.PtInRect(ptClient)) return HIT_NOWHERE;
  if (!m_rcTabNearBorderArea.IsRectEmpty() && m_rcTabNearBorderArea.PtInRect(ptClient))
    return HIT_RESERVED;
  static const INT kButtonOrder[] = {HIT_PREV, HIT_NEXT,  HIT_HOME,    HIT_END,
                                     HIT_HELP, HIT_CLOSE, HIT_TAB_LIST};
  for (INT nHit : kButtonOrder) {
    const CRect rcButton = GetButtonRect(nHit);
    if (!rcButton.IsRectEmpty() && rcButton.PtInRect(ptClient)) return nHit;
  }
  if (m_rcTabItemsArea.IsRectEmpty() || !m_rcTabItemsArea.PtInRect(ptClient))
    return HIT_NOWHERE;
  const INT nCount = GetItemCount();
  if (m_nVisibleItemCount == 0 || nCount == 0 || m_nIndexVisFirst < 0 ||
      m_nIndexVisLast < m_nIndexVisFirst || m_nIndexVisFirst >= nCount ||
      m_nIndexVisLast >= nCount)
    return HIT_ITEMS_AREA;
  for (INT i = m_nIndexVisFirst; i <= m_nIndexVisLast; ++i) {
    const TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (!pTii->IsVisible() || pTii->m_rcItem.IsRectEmpty()) continue;
    if (ItemClientRect(pTii).PtInRect(ptClient)) return i;
  }
  return HIT_ITEMS_AREA;
}

// Buttons' states -------------------------------------------------------------------------

bool CExtTabWnd::IsButtonEnabled(INT nHitCode) const {
  const DWORD dwStyle = m_dwTabWndStyle;
  switch (nHitCode) {
    case HIT_PREV: return (dwStyle & STYLE_ENABLED_PREV) != 0;
    case HIT_NEXT: return (dwStyle & STYLE_ENABLED_NEXT) != 0;
    case HIT_HELP: return (dwStyle & STYLE_ENABLED_HELP) != 0;
    case HIT_CLOSE: return (dwStyle & STYLE_ENABLED_CLOSE) != 0;
    case HIT_TAB_LIST: return (dwStyle & STYLE_ENABLED_TAB_LIST) != 0 && GetItemCount() > 0;
    case HIT_HOME: return (dwStyle & STYLE_ENABLED_HOME) != 0;
    case HIT_END: return (dwStyle & STYLE_ENABLED_END) != 0;
    default: return false;
  }
}

bool CExtTabWnd::IsButtonPushed(INT nHitCode) const {
  switch (nHitCode) {
    case HIT_PREV: return (m_nStateFlags & STATE_PREV_PUSHED) != 0;
    case HIT_NEXT: return (m_nStateFlags & STATE_NEXT_PUSHED) != 0;
    case HIT_HELP: return (m_nPushedButtons & PUSHED_HELP) != 0;
    case HIT_CLOSE: return (m_nPushedButtons & PUSHED_CLOSE) != 0;
    case HIT_TAB_LIST: return (m_nPushedButtons & PUSHED_TAB_LIST) != 0;
    case HIT_HOME: return (m_nPushedButtons & PUSHED_HOME) != 0;
    case HIT_END: return (m_nPushedButtons & PUSHED_END) != 0;
    default: return false;
  }
}

void CExtTabWnd::SetButtonPushed(INT nHitCode, bool bPushed) {
  BYTE* pBits = &m_nPushedButtons;
  BYTE nBit = 0;
  switch (nHitCode) {
    case HIT_PREV: pBits = &m_nStateFlags; nBit = STATE_PREV_PUSHED; break;
    case HIT_NEXT: pBits = &m_nStateFlags; nBit = STATE_NEXT_PUSHED; break;
    case HIT_HELP: nBit = PUSHED_HELP; break;
    case HIT_CLOSE: nBit = PUSHED_CLOSE; break;
    case HIT_TAB_LIST: nBit = PUSHED_TAB_LIST; break;
    case HIT_HOME: nBit = PUSHED_HOME; break;
    case HIT_END: nBit = PUSHED_END; break;
    default: return;
  }
  if (bPushed)
    *pBits |= nBit;
  else
    *pBits &= BYTE(~nBit);
}

void CExtTabWnd::ClearPushedButtons() {
  m_nStateFlags &= BYTE(~(STATE_PREV_PUSHED | STATE_NEXT_PUSHED));
  m_nPushedButtons = 0;
}

// Pressing and releasing --------------------------------------------------------------------

bool CExtTabWnd::HandleMouseButton(CPoint point, bool bPressed, UINT nMouseButton,
                                   UINT nKeyFlags) {
  if (m_hWnd == NULL) return false;
  if (bPressed) {
    // A press in an inactive document frame activates the document first.
    CWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
      CMDIChildWnd* pChild = static_cast<CMDIChildWnd*>(pFrame);
      CMDIFrameWnd* pMdiFrame = pChild->GetMDIFrame();
      if (pMdiFrame != NULL && pMdiFrame->MDIGetActive() != pChild) pChild->MDIActivate();
    }
  }
  const INT nHit = HitTest(point);
  if (IsButtonHit(nHit)) return HandleButtonClick(nHit, bPressed, nMouseButton, nKeyFlags);
  if (nHit < 0) {
    StopPushTracking(true);
    Invalidate();
    UpdateWindow();
    return false;
  }
  if (bPressed) m_ptPressed = point;
  return HandleItemClick(nHit, bPressed, nMouseButton, nKeyFlags);
}

bool CExtTabWnd::HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton,
                                 UINT /*nKeyFlags*/) {
  if (bPressed && StartPushTracking(nMouseButton, nIndex))
    SelectItem(nIndex, true, true);
  else
    StopPushTracking(true);
  // The right button's messages still get their default processing, which
  // turns the release into a context menu request.
  return nMouseButton != MOUSE_RIGHT;
}

bool CExtTabWnd::HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton,
                                   UINT /*nKeyFlags*/) {
  if (bPressed) {
    if (StartPushTracking(nMouseButton, nHit)) {
      Invalidate();
      UpdateWindow();
      if (nHit == HIT_PREV)
        ScrollItems(-1, true);
      else if (nHit == HIT_NEXT)
        ScrollItems(1, true);
    }
    return true;
  }
  // A button acts when it is released where it was pressed.
  const bool bWasPushed = m_nPushedHit == nHit;
  StopPushTracking(true);
  if (nMouseButton != MOUSE_LEFT || !bWasPushed) return true;
  const INT nCount = GetItemCount();
  if (nCount > 0 && nHit == HIT_HOME) {
    if ((m_dwTabWndStyle & STYLE_ENABLED_HOME) != 0) EnsureVisible(0, true);
    return true;
  }
  if (nCount > 0 && nHit == HIT_END) {
    if ((m_dwTabWndStyle & STYLE_ENABLED_END) != 0) EnsureVisible(nCount - 1, true);
    return true;
  }
  if (nHit == HIT_TAB_LIST && (m_dwTabWndStyle & STYLE_ENABLED_TAB_LIST) != 0 && nCount > 0)
    TrackTabListMenu();
  return true;
}

bool CExtTabWnd::StartPushTracking(UINT nMouseButton, INT nHit) {
  if (m_nPushedHit != -1 && m_nPushedMouseButton != -1 &&
      (m_nPushedMouseButton != INT(nMouseButton) || m_nPushedHit != nHit))
    return false;
  ClearPushedButtons();
  if (IsButtonHit(nHit)) {
    if (nMouseButton != MOUSE_LEFT || !IsButtonEnabled(nHit)) return false;
    SetButtonPushed(nHit, true);
    RefreshStrip(true);
  }
  m_nPushedHit = nHit;
  m_nPushedMouseButton = INT(nMouseButton);
  m_nStateFlags |= STATE_PUSH_TRACKING;
  if (::GetCapture() != m_hWnd) CExtMouseCaptureSink::SetCapture(m_hWnd);
  return true;
}

void CExtTabWnd::StopPushTracking(bool bReleaseCapture) {
  // A released Previous or Next stops its scroll unless it scrolls by pages.
  if ((m_dwTabWndStyle & STYLE_SCROLL_BY_PAGE) == 0 && IsSmoothScrolling())
    SendMessage(WM_CANCELMODE);
  m_ptPressed = CPoint(-1, -1);
  if (IsButtonHit(m_nPushedHit)) {
    SetButtonPushed(m_nPushedHit, false);
    RefreshStrip(true);
  }
  m_nPushedHit = -1;
  m_nPushedMouseButton = -1;
  m_nStateFlags &= BYTE(~STATE_PUSH_TRACKING);
  if (bReleaseCapture && m_hWnd != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

// Hover --------------------------------------------------------------------------------------


void CExtTabWnd::HandleMouseMove(UINT /*nKeyFlags*/, CPoint point) {

  // A press is tracked: maybe a drag.
  if (m_nPushedMouseButton >= 0) {
    if (m_nPushedHit < 0) {
      HideTips();
      if (m_nPushedButtons == 0 &&
          (m_nStateFlags & (STATE_PREV_PUSHED | STATE_NEXT_PUSHED)) == 0 &&
          !IsSmoothScrolling())
        SendMessage(WM_CANCELMODE);
      return;
    }
    const HWND hWndOwn = m_hWnd;
    if ((std::abs(point.x - m_ptPressed.x) > kDragThreshold ||
         std::abs(point.y - m_ptPressed.y) > kDragThreshold) &&
        m_ptPressed.x >= 0 && CanDragItem(m_nPushedHit)) {
      // A container's strip drags the page out inside CanDragItem, and the
      // container may destroy itself and this strip before that returns.
      if (!::IsWindow(hWndOwn) || CWnd::FromHandlePermanent(hWndOwn) != this) return;
      HideTips();
      if (m_hWnd != NULL) TrackMouse(m_nPushedHit);
      return;
    }
  }
  if ((m_nStateFlags & STATE_PUSH_TRACKING) != 0) {
    HideTips();
    return;
  }
  if (!IsRelatedToActiveWindow(m_hWnd)) return;
  const INT nHit = HitTest(point);
  if (IsButtonHit(nHit)) {
    if (nHit == m_nLastHoverHit || UpdateHoverHit(nHit)) return;
    HideTips();
    return;
  }
  if (nHit < 0) {
    StopHoverTracking(true);
    Invalidate();
    UpdateWindow();
    HideTips();
    return;
  }
  if (nHit != m_nLastHoverHit && (!UpdateHoverHit(nHit) || RepaintsOnItemHover())) {
    Invalidate();
    UpdateWindow();
  }
  if (m_nVisibleItemCount > 0) {
    if ((m_dwTabWndStyle & STYLE_HOVER_SELECT) != 0) {
      if (nHit != m_nDelayedSelIndex) {
        StartDelayedSelect(-1);
        StartDelayedSelect(nHit, kDelayedSelectElapse);
        HideTips();
      }
      return;
    }
    if (AreToolTipsEnabled() && (GetTipWnd() != NULL || m_wndToolTip.GetSafeHwnd() != NULL)) {
      const TAB_ITEM_INFO* pTii = m_arrItems[nHit];
      CString sTip = pTii->GetTipText();
      // A shortened item shows its whole text.
      if (sTip.IsEmpty() && (m_nStateFlags & STATE_SOME_SHORTENED) != 0 &&
          (pTii->m_nLayoutFlags & TAB_ITEM_INFO::LAYOUT_SHORTENED) != 0)
        sTip = pTii->GetText();
      if (!sTip.IsEmpty()) {
        ShowButtonOrItemTip(ItemClientRect(pTii), sTip);
        return;
      }
    }
  }
  HideTips();
}

bool CExtTabWnd::UpdateHoverHit(INT nHit) {
  if (nHit == m_nLastHoverHit) return true;
  if (!IsRelatedToActiveWindow(m_hWnd)) return false;
  m_nHoverHit = nHit;
  m_nStateFlags |= STATE_HOVER_TRACKING;
  Invalidate();
  UpdateWindow();
  if (::GetCapture() != m_hWnd) CExtMouseCaptureSink::SetCapture(m_hWnd);
  // Deviation: a strip that takes the hover also asks the window system to report the pointer's leave, not only the capture it takes: a display that reports no moves over no window of the program (Wine on X) shows the capture nothing when the pointer leaves for the desktop in one move.
  CExtMouseCaptureSink::WatchPointerLeave(m_hWnd);
  m_nLastHoverHit = nHit;
  if (AreToolTipsEnabled() && (GetTipWnd() != NULL || m_wndToolTip.GetSafeHwnd() != NULL)) {
    const CString sTip = IsButtonHit(nHit) ? ButtonTipText(nHit) : CString();
    if (sTip.IsEmpty())
      HideTips();
    else
      ShowButtonOrItemTip(GetButtonRect(nHit), sTip);
  }
  return true;
}

void CExtTabWnd::OnPointerLeft() {
  if ((m_nStateFlags & (STATE_HOVER_TRACKING | STATE_PUSH_TRACKING)) != STATE_HOVER_TRACKING ||
      m_nPushedMouseButton >= 0)
    return;
  POINT pt;
  if (!::GetCursorPos(&pt)) return;
  // The report may come while the pointer is back over the strip.
  if (::WindowFromPoint(pt) == m_hWnd) {
    CExtMouseCaptureSink::WatchPointerLeave(m_hWnd);
    return;
  }
  StopHoverTracking(true);
  Invalidate();
  UpdateWindow();
  HideTips();
}

void CExtTabWnd::StopHoverTracking(bool bReleaseCapture) {
  m_nLastHoverHit = -1;
  if ((m_nStateFlags & STATE_HOVER_TRACKING) == 0) return;
  m_nStateFlags &= BYTE(~STATE_HOVER_TRACKING);
  m_nHoverHit = -1;
  Invalidate();
  if (bReleaseCapture && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

bool CExtTabWnd::RepaintsOnItemHover() {
  return g_PaintManager->IsTabStripNativeThemed(this, 0);
}

// Tips ------------------------------------------------------------------------------------------

bool CExtTabWnd::AreToolTipsEnabled() const { return true; }

CExtPopupMenuTipWnd* CExtTabWnd::GetTipWnd() {
  if (!CExtControlBar::g_bShowBarTooltips) return NULL;
  // The library's one tip: a tab's and a button's tip never show together.
  return CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
}

void CExtTabWnd::ShowTip(CExtPopupMenuTipWnd* pTipWnd, const CRect& rcScreen,
                         LPCTSTR lpszText) {
  pTipWnd->SetStyle(4);
  pTipWnd->SetText(lpszText);
  pTipWnd->Show(this, rcScreen);
}

void CExtTabWnd::ShowButtonOrItemTip(const CRect& rcClient, LPCTSTR lpszText) {
  if (CExtPopupMenuTipWnd* pTipWnd = GetTipWnd()) {
    CRect rcScreen(rcClient);
    rcScreen.InflateRect(4, 4);
    ClientToScreen(&rcScreen);
    ShowTip(pTipWnd, rcScreen, lpszText);
    return;
  }
  if (m_wndToolTip.GetSafeHwnd() == NULL) return;
  m_wndToolTip.DelTool(this, kTipToolId);
  m_wndToolTip.SetMaxTipWidth(kTipMaxWidth);
  m_wndToolTip.AddTool(this, lpszText, &rcClient, kTipToolId);
}

void CExtTabWnd::HideTips() {
  if (CExtPopupMenuTipWnd* pTipWnd = GetTipWnd())
    if (pTipWnd->IsShown()) pTipWnd->Hide();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DelTool(this, kTipToolId);
  CWnd::CancelToolTips();
}

BOOL CExtTabWnd::PreTranslateMessage(MSG* pMsg) {
  if (AreToolTipsEnabled() && GetTipWnd() == NULL && m_wndToolTip.GetSafeHwnd() != NULL)
    m_wndToolTip.RelayEvent(pMsg);
  return CWnd::PreTranslateMessage(pMsg);
}

// The tab-list menu -----------------------------------------------------------------------------

void CExtTabWnd::TrackTabListMenu() {
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(m_hWnd)) {
    delete pPopup;
    return;
  }
  const bool bGrouped = IsGroupedMode();
  // One item per visible tab with the tab's icon; the selected tab is
  // checked. The items keep their own state: no command stands behind them.
  for (INT i = 0; i < GetItemCount(); ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (bGrouped && i > 0 && pTii->GetFirstInGroup() == pTii) pPopup->InsertCommand(0, -1);
    if (!pTii->IsVisible()) continue;
    if (!pPopup->InsertItemDirect(kTabListCmdBase + UINT(i), -1, pTii->GetText(), NULL,
                                  GetItemIcon(pTii), pTii->IsSelected() ? 1 : 0))
      continue;
    pPopup->EnableItem(pPopup->GetItemCount() - 1, pTii->IsEnabled());
  }

  CRect rcButton(m_rcBtnTabList);
  ClientToScreen(&rcButton);
  DWORD dwAlign = 4;
  switch (GetOrientation()) {
    case ORIENT_TOP: dwAlign = 4; break;
    case ORIENT_BOTTOM: dwAlign = 6; break;
    case ORIENT_LEFT: dwAlign = 1; break;
    case ORIENT_RIGHT: dwAlign = 3; break;
  }
  const HWND hWndOwn = m_hWnd;
  UINT nResult = 0;
  if (!pPopup->TrackAtPoint(dwAlign | 0xFA0, rcButton.left, rcButton.bottom, &rcButton, pPopup,
                            &PaintTabListButtonInMenu, &nResult, true)) {
    delete pPopup;
    return;
  }
  // The menu ran a loop: the strip may be gone.
  if (!::IsWindow(hWndOwn) || CWnd::FromHandlePermanent(hWndOwn) != this) return;
  if (nResult != 0) SelectItem(INT(nResult - kTabListCmdBase), true, true);
  Invalidate();
}

// The frame's context menu ---------------------------------------------------------------------

void CExtTabWnd::TrackFrameContextMenu(HWND hWndFrame, CPoint ptScreen, SHORT nMenuType) {
  CPoint ptClient(ptScreen);
  ScreenToClient(&ptClient);
  const INT nHit = HitTest(ptClient);
  if (nHit >= 0) SelectItem(nHit, true, true);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndFrame)) {
    delete pPopup;
    return;
  }
  CExtControlBar::POPUP_MENU_EVENT_DATA data(nMenuType, pPopup, this, &ptScreen, WM_CONTEXTMENU);
  if (data.SendToFrame(false)) data.SendToFrame(true);
  if (pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  const HWND hWndOwn = m_hWnd;
  ::SetFocus(hWndFrame);
  if (!pPopup->TrackAtPoint(kTrackContextMenu, ptScreen.x, ptScreen.y)) delete pPopup;
  // The menu ran a loop: the strip may be gone.
  if (::IsWindow(hWndOwn) && CWnd::FromHandlePermanent(hWndOwn) == this) {
    Invalidate();
    UpdateWindow();
  }
}

// The delayed select ------------------------------------------------------------------------------

void CExtTabWnd::OnDelayedSelectTimer() {
  KillTimer(TIMER_DELAYED_SELECT);
  const INT nPending = m_nDelayedSelIndex;
  m_nDelayedSelIndex = -1;
  const TAB_ITEM_INFO* pTii = GetItem(nPending);
  if (nPending == m_nSelIndex || pTii == NULL || m_nVisibleItemCount == 0 || !pTii->IsVisible())
    return;
  CPoint pt;
  if (!::GetCursorPos(&pt)) return;
  ScreenToClient(&pt);
  if (HitTest(pt) == nPending) SelectItem(nPending, true, true);
}

// Dragging items -----------------------------------------------------------------------------------

bool CExtTabWnd::CanDragItem(INT nIndex) const {
  return GetItem(nIndex) != NULL && (m_dwTabWndStyle & STYLE_ITEM_DRAGGING) != 0 &&
         !IsGroupedMode();
}

bool CExtTabWnd::TrackMouse(INT nIndex) {
  const HWND hWndOwn = m_hWnd;
  // The object may go with its window while the loop dispatches.
  auto StillHere = [&] {
    return ::IsWindow(hWndOwn) && CWnd::FromHandlePermanent(hWndOwn) == this;
  };
  CExtMouseCaptureSink::SetCapture(hWndOwn);
  m_nTrackingFlags |= 0x01;
  const bool bHorz = IsHorizontal();
  CExtModalLoop loop;
  // Taken above through the capture sink; the loop only watches it.
  loop.m_hWndCapture = ::GetCapture() == hWndOwn ? hWndOwn : NULL;
  loop.m_hWndWatched = hWndOwn;
  loop.m_bRunIdle = g_bIdleDuringTracking;
  loop.m_fnTracking = [&] { return StillHere() && ::GetCapture() == hWndOwn; };
  loop.m_fnFilter = [&](const MSG& msgPeeked) {
    MSG msg = msgPeeked;
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        // Only the last of the queued moves counts.
        while (CExtModalLoop::PeekRemove(&msg, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE)) {
        }
        CPoint pt(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
        if (msg.hwnd != hWndOwn) ::MapWindowPoints(msg.hwnd, hWndOwn, &pt, 1);
        CRect rcClient;
        GetClientRect(&rcClient);
        const INT nAlong = bHorz ? pt.x : pt.y;
        const INT nStart = bHorz ? rcClient.left : rcClient.top;
        const INT nEnd = bHorz ? rcClient.right : rcClient.bottom;
        if (nAlong >= nStart && nAlong < nEnd) {
          StopSmoothScroll();
          const INT nHit = HitTest(pt);
          if (nHit >= 0 && nHit != nIndex) {
            // No swapping back and forth while the pointer stays where the
            // last swap put the neighbour.
            if (!(m_rcLastSwap.PtInRect(pt) && std::abs(nHit - nIndex) < 2)) {
              m_rcLastSwap = ItemClientRect(m_arrItems[nHit]);
              if (ReorderItem(nIndex, nHit, true))
                nIndex = nHit;
              else
                m_rcLastSwap.SetRectEmpty();
            }
          }
        } else if (!IsSmoothScrolling()) {
          ScrollItems(nAlong < nStart ? -1 : 1, true);
        }
        return CExtModalLoop::VERDICT_TAKEN;
      }
      // These end the drag after the strip has seen them.
      case WM_SYSCOLORCHANGE:
      case WM_SETTINGCHANGE:
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
      case WM_CONTEXTMENU:
      case WM_LBUTTONUP:
      case WM_MOUSEWHEEL:
        return CExtModalLoop::VERDICT_END_PUMP;
      default:
        if ((msg.message >= WM_NCLBUTTONDOWN && msg.message <= WM_NCMBUTTONDBLCLK) ||
            (msg.message >= WM_RBUTTONDOWN && msg.message <= WM_MBUTTONDBLCLK))
          return CExtModalLoop::VERDICT_END_PUMP;
        return CExtModalLoop::VERDICT_PUMP;
    }
  };
  loop.Run();

  if (StillHere()) {
    if (::GetCapture() == hWndOwn) ::ReleaseCapture();
    m_rcLastSwap.SetRectEmpty();
    m_nPushedHit = -1;
    m_nPushedMouseButton = -1;
    m_nStateFlags &= BYTE(~STATE_PUSH_TRACKING);
    StopSmoothScroll();
    m_nStateFlags |= STATE_LAYOUT_DIRTY;
    if ((GetStyle() & WS_VISIBLE) != 0) {
      UpdateLayout();
      Invalidate();
      UpdateWindow();
    }
    m_nTrackingFlags &= BYTE(~0x01);
  }
  // A quit request went back to the loop outside with the loop's end.
  return true;
}

// Messages of input ---------------------------------------------------------------------------------

bool CExtTabWnd::HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT& lResult) {
  lResult = 0;
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  const UINT nKeyFlags = UINT(wParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
      const bool bPressed =
          message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
      const UINT nButton = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ? MOUSE_LEFT
                           : message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ? MOUSE_RIGHT
                                                                                  : MOUSE_MIDDLE;
      return HandleMouseButton(point, bPressed, nButton, nKeyFlags);
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_CONTEXTMENU:
      return true;
    case WM_MOUSEMOVE:
      HandleMouseMove(nKeyFlags, point);
      return true;
    case WM_MOUSELEAVE:
      OnPointerLeft();
      return true;
    case WM_TIMER:
      if (wParam != TIMER_DELAYED_SELECT) return false;
      OnDelayedSelectTimer();
      return true;
    case WM_CANCELMODE:
      DefWindowProc(message, wParam, lParam);
      StopSmoothScroll();
      StopPushTracking(true);
      StopHoverTracking(true);
      return true;
    case WM_CAPTURECHANGED: {
      DefWindowProc(message, wParam, lParam);
      const HWND hWndNew = reinterpret_cast<HWND>(lParam);
      if (hWndNew != NULL && hWndNew != m_hWnd) {
        StopPushTracking(false);
        StopHoverTracking(false);
      } else if ((m_nStateFlags & STATE_HOVER_TRACKING) != 0) {
        // As WM_CANCELMODE, except that a scroll by pages runs on: the
        // release of the button that started it gave the capture back.
        StopPushTracking(true);
        StopHoverTracking(true);
      }
      return true;
    }
    case WM_SETCURSOR:
      if (IsInCustomizeMode(m_hWnd) || IsInContextHelpMode(m_hWnd)) {
        lResult = FALSE;
        return true;
      }
      ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
      lResult = TRUE;
      return true;
    case WM_MOUSEACTIVATE: {
      HWND hWndTop = ::GetAncestor(m_hWnd, GA_ROOT);
      if (::GetForegroundWindow() != ::GetLastActivePopup(hWndTop)) {
        if (HWND hWndParent = ::GetParent(m_hWnd)) ::SetFocus(hWndParent);
      }
      lResult = MA_NOACTIVATE;
      return true;
    }
    case WM_SETFOCUS:
      if (HWND hWndParent = ::GetParent(m_hWnd)) ::SetFocus(hWndParent);
      return true;
    case WM_NOTIFY: {
      // The strip's own tip stays above the windows it covers.
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr == NULL || pHdr->hwndFrom != m_wndToolTip.GetSafeHwnd() ||
          pHdr->code != UINT(TTN_SHOW))
        return false;
      m_wndToolTip.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                                SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
      return true;
    }
    default:
      return false;
  }
}
