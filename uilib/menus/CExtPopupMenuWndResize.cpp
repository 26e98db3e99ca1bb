// CExtPopupMenuWnd: resizing a popup by its grip, and the few window
// messages the menu window handles itself (its mouse and keyboard input
// arrives through the tracking state's hooks instead).

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

// Geometry ---------------------------------------------------------------------------------

LRESULT CExtPopupMenuWnd::GripHitTest(const RECT& rcContentScreen, const RECT& rcBorders,
                                      INT nGripHeight, INT nGripWidth, bool bVertOnly,
                                      POINT ptScreen) {
  RECT rcBand = {rcContentScreen.left + rcBorders.left,
                 rcContentScreen.bottom - rcBorders.bottom - nGripHeight,
                 rcContentScreen.right - rcBorders.right,
                 rcContentScreen.bottom - rcBorders.bottom};
  if (bVertOnly) return ::PtInRect(&rcBand, ptScreen) ? HTBOTTOM : HTNOWHERE;
  rcBand.left = rcBand.right - nGripWidth;
  return ::PtInRect(&rcBand, ptScreen) ? HTBOTTOMRIGHT : HTNOWHERE;
}

CSize CExtPopupMenuWnd::CalcResizedSize(const SIZE& sizeStart, const POINT& ptStart,
                                        const POINT& ptNow, const SIZE& sizeMin,
                                        const SIZE& sizeMax, bool bVertOnly) {
  LONG cx = bVertOnly ? sizeStart.cx : sizeStart.cx + (ptNow.x - ptStart.x);
  LONG cy = sizeStart.cy + (ptNow.y - ptStart.y);
  cx = std::min(std::max(cx, sizeMin.cx), sizeMax.cx);
  cy = std::min(std::max(cy, sizeMin.cy), sizeMax.cy);
  return CSize(cx, cy);
}

// Window messages --------------------------------------------------------------------------

LRESULT CExtPopupMenuWnd::OnNcHitTest(POINT ptScreen) {
  const LRESULT nDefault = CExtPopupBaseWnd::WindowProc(
      WM_NCHITTEST, 0, MAKELPARAM(short(ptScreen.x), short(ptScreen.y)));
  if ((m_dwTrackFlags & TMF_RESIZABLE) == 0) return nDefault;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  RECT rcBorders;
  pPM->GetMenuBorderMetrics(rcBorders, this);
  INT nGripHeight = 0, nGripWidth = 0;
  pPM->GetMenuResizeGripMetrics(nGripHeight, nGripWidth, this);
  CRect rcContent = m_rcContent;
  ClientToScreen(&rcContent);
  const LRESULT nHit = GripHitTest(rcContent, rcBorders, nGripHeight, nGripWidth,
                                   (m_dwTrackFlags & TMF_RESIZABLE_VERT_ONLY) != 0, ptScreen);
  return nHit != HTNOWHERE ? nHit : nDefault;
}

void CExtPopupMenuWnd::OnActivateApp() {
  // Another application (or this one again) takes over: a menu left open
  // would stay topmost over it with the thread hooks installed.
  if (!::IsWindow(m_hWnd)) return;
  MarkClosingChain();
  DestroyPopupChain(false);
}

void CExtPopupMenuWnd::OnMouseMove(POINT ptClient) {
  if (!IsCustomizeMode()) return;
  const INT nArea = ItemFromPoint(ptClient);
  if (nArea == AREA_SCROLL_UP || nArea == AREA_SCROLL_DOWN) StartAutoScroll(nArea);
}

void CExtPopupMenuWnd::OnShowWindow(bool bShow) {
  if (!bShow || !IsCustomizeMode() || !::IsWindow(m_hWnd)) return;
  CClientDC dc(this);
  PaintContent(dc, true);
}

void CExtPopupMenuWnd::HandFocusBack() {
  if (!IsMenuTracking() || g_TrackingState.IsResetting()) return;
  for (CExtPopupMenuWnd* pPopup = this; pPopup != NULL; pPopup = pPopup->m_pWndParentMenu) {
    if (!::IsWindow(pPopup->GetSafeHwnd())) continue;
    pPopup->MakeKeyboardFocus();
    return;
  }
  // Nothing of this chain lives: the tracked menu's deepest open popup.
  CExtPopupMenuWnd* pTop = GetTrackedMenu();
  if (pTop == NULL) return;
  CExtPopupMenuWnd* pDeepest = pTop;
  for (CExtPopupMenuWnd* pNext = pTop->GetCurrentOpenSubMenu(); pNext != NULL;
       pNext = pNext->GetCurrentOpenSubMenu())
    pDeepest = pNext;
  pDeepest->MakeKeyboardFocus();
}

// The grip drag ----------------------------------------------------------------------------

void CExtPopupMenuWnd::OnResizedBy(INT /*dx*/, INT /*dy*/) {}

void CExtPopupMenuWnd::TrackResizing(INT x0, INT y0, bool bVertOnly) {
  const HWND hWndOwn = m_hWnd;
  if (!::IsWindow(hWndOwn)) {
    m_bResizing = false;
    return;
  }
  ClearCurrentItem();
  if (!::IsWindow(hWndOwn)) return;
  MakeKeyboardFocus();
  const bool bShadow = m_ShadowLayered.GetSafeHwnd() != NULL;
  const CSize sizeMin = GetResizeMinSize(), sizeMax = GetResizeMaxSize();
  CRect rcWnd;
  ::GetWindowRect(hWndOwn, &rcWnd);
  const CSize sizeStart = rcWnd.Size();
  CSize sizeNow = sizeStart;
  const POINT ptStart = {x0, y0};

  // Ends with the size reached so far.
  static const CExtModalLoop::CANCEL_RULE kCancelRules[] = {
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
      {WM_CANCELMODE, WM_CANCELMODE, false},
  };
  CExtModalLoop loop;
  loop.m_hWndCapture = hWndOwn;
  loop.m_pCancelRules = kCancelRules;
  loop.m_nCancelRules = sizeof(kCancelRules) / sizeof(kCancelRules[0]);
  loop.m_fnTracking = [this] { return m_bResizing; };
  loop.m_fnCancel = [this] { m_bResizing = false; };
  loop.m_fnFilter = [&](const MSG& msg) {
    switch (msg.message) {
      case WM_NCLBUTTONUP:
      case WM_NCRBUTTONUP:
      case WM_NCMBUTTONUP:
      case WM_KEYDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_MBUTTONUP:
        return CExtModalLoop::VERDICT_END;
      case WM_MOUSEMOVE:
        break;
      default:
        return CExtModalLoop::VERDICT_PUMP;
    }
    MSG msgTaken;
    if (!CExtModalLoop::PeekRemove(&msgTaken, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE))
      return CExtModalLoop::VERDICT_TAKEN;
    const CSize sizeNew =
        CalcResizedSize(sizeStart, ptStart, msgTaken.pt, sizeMin, sizeMax, bVertOnly);
    if (sizeNew == sizeNow) return CExtModalLoop::VERDICT_TAKEN;
    const INT dx = sizeNew.cx - sizeNow.cx, dy = sizeNew.cy - sizeNow.cy;
    sizeNow = sizeNew;
    rcWnd.right = rcWnd.left + sizeNew.cx;
    rcWnd.bottom = rcWnd.top + sizeNew.cy;
    m_rcContent.right += dx;
    m_rcContent.bottom += dy;
    OnResizedBy(dx, dy);
    if (!::IsWindow(hWndOwn)) return CExtModalLoop::VERDICT_TAKEN;
    if (bShadow && m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
    ::MoveWindow(hWndOwn, rcWnd.left, rcWnd.top, rcWnd.Width(), rcWnd.Height(), TRUE);
    if (bShadow) m_ShadowLayered.Create(hWndOwn, g_PaintManager.GetManager()->GetMenuShadowSize());
    RecalcItemsLayout();
    RecalcClientLayout();
    ::RedrawWindow(hWndOwn, NULL, NULL,
                   RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
    return CExtModalLoop::VERDICT_TAKEN;
  };
  loop.Run();
  if (!::IsWindow(hWndOwn)) return;
  m_bResizing = false;
  HandFocusBack();
}
