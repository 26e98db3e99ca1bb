#include "uilib/dialogs/CExtScrollWnd.h"

#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CStdControls.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollWndDetail.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CExtScrollWnd, CWnd)

using scroll_detail::ClampPosition;
using scroll_detail::ClampToInt;

namespace {

// The class library's room for a window's own bar: the system metric and
// one border pixel, which a bordered window does not add.
const int kOwnBarBorder = 1;


CRect ChildRectInParent(HWND hWndChild, HWND hWndParent) {
  CRect rc;
  ::GetWindowRect(hWndChild, &rc);
  ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

bool IsVisibleControl(CWnd* pWnd) {
  return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

}  // namespace

CExtScrollWnd::CExtScrollWnd()
    : m_nScrollOptions(SCROLL_OPT_DEFAULT),
      m_nRefreshOptions(REFRESH_OPT_DEFAULT),
      m_nUpdateScrollBarsDepth(0) {
  RegisterBridge();
}

CExtScrollWnd::~CExtScrollWnd() { UnregisterBridge(); }

// Sizes ------------------------------------------------------------------------------

CSize CExtScrollWnd::GetScrollTotalSize() { return CSize(0, 0); }

CSize CExtScrollWnd::GetScrollPageSize(int) { return CSize(0, 0); }

CSize CExtScrollWnd::GetScrollLineSize(int) { return CSize(0, 0); }

// Layout ------------------------------------------------------------------------------

CExtScrollBar* CExtScrollWnd::ExtBarControl(int nBar) const {
  CScrollBar* pBar = GetScrollBarCtrl(nBar);
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL ||
      !pBar->IsKindOf(RUNTIME_CLASS(CExtScrollBar)))
    return NULL;
  return static_cast<CExtScrollBar*>(pBar);
}

void CExtScrollWnd::LinkBarControls() {
  CExtScrollBar* pHorz = ExtBarControl(SB_HORZ);
  CExtScrollBar* pVert = ExtBarControl(SB_VERT);
  if (pHorz == NULL || pVert == NULL) return;
  pHorz->LinkWithSiblingBar(pVert);
  pVert->LinkWithSiblingBar(pHorz);
}

CRect CExtScrollWnd::CalcViewRect(bool bRepositionBars, const RECT* prcClient) {
  CRect rc(0, 0, 0, 0);
  if (prcClient != NULL)
    rc = *prcClient;
  else if (GetSafeHwnd() != NULL)
    GetClientRect(&rc);
  if (GetSafeHwnd() == NULL) return rc;
  if (bRepositionBars) LinkBarControls();
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, bRepositionBars ? reposDefault : reposQuery, &rc,
                 &rc, TRUE);
  return rc;
}

CRect CExtScrollWnd::GetViewRect() { return CalcViewRect(false, NULL); }

bool CExtScrollWnd::AutoHidesScrollBars(bool) { return true; }

bool CExtScrollWnd::IsScrollEnabled(bool bHorz) {
  if (CScrollBar* pBar = GetScrollBarCtrl(bHorz ? SB_HORZ : SB_VERT))
    return pBar->GetSafeHwnd() != NULL && pBar->IsWindowEnabled();
  return GetSafeHwnd() != NULL && (GetStyle() & (bHorz ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

void CExtScrollWnd::EnableScrollBars(int nBar, bool bEnable) {
  if (GetSafeHwnd() == NULL) return;
  for (int nAxis = SB_HORZ; nAxis <= SB_VERT; ++nAxis) {
    if (nBar != nAxis && nBar != 3) continue;
    const bool bHorz = nAxis == SB_HORZ;
    if (!bEnable && GetScrollPosEx(nAxis, false) != 0) {
      const CPoint pt = GetScrollPosition();
      ScrollToPosition(bHorz ? 0 : pt.x, bHorz ? pt.y : 0);
    }
    CScrollBar* pBar = GetScrollBarCtrl(nAxis);
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
      if ((GetStyle() & (bHorz ? WS_HSCROLL : WS_VSCROLL)) != 0) ShowScrollBar(nAxis, FALSE);
      if ((pBar->IsWindowEnabled() != FALSE) == bEnable) continue;
      pBar->EnableWindow(bEnable ? TRUE : FALSE);
      if (AutoHidesScrollBars(bHorz))
        pBar->ShowWindow(bEnable ? SW_SHOW : SW_HIDE);
      else if (bEnable && (pBar->GetStyle() & WS_VISIBLE) == 0)
        pBar->ShowWindow(SW_SHOW);
    } else if (AutoHidesScrollBars(bHorz)) {
      ShowScrollBar(nAxis, bEnable ? TRUE : FALSE);
    } else {
      ::EnableScrollBar(m_hWnd, nAxis, bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    }
  }
  LinkBarControls();
}

// Scroll information -----------------------------------------------------------------

bool CExtScrollWnd::SetScrollInfoEx(int nBar, SCROLLINFO* pInfo, bool bRedraw) {
  if (pInfo == NULL || GetSafeHwnd() == NULL) return false;
  return SetScrollInfo(nBar, pInfo, bRedraw ? TRUE : FALSE) != FALSE;
}

void CExtScrollWnd::SetScrollRangeEx(int nBar, int nMin, int nMax, bool bRedraw) {
  if (GetSafeHwnd() == NULL) return;
  SetScrollRange(nBar, nMin, nMax, bRedraw ? TRUE : FALSE);
}

bool CExtScrollWnd::TracksThumbPosition(bool) { return true; }

int CExtScrollWnd::GetScrollLimitEx(int nBar) {
  if (GetSafeHwnd() == NULL) return 0;
  if (Uses32BitPositions()) {
    SCROLLINFO si = {};
    if (GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE))
      return ClampToInt(LONGLONG(si.nMax) - LONGLONG(si.nPage) - si.nMin + 1);
  }
  return GetScrollLimit(nBar);
}

void CExtScrollWnd::GetScrollValues(int nBar, int* pMin, int* pMax, int* pPage, int* pPos,
                                    int* pTrackPos) {
  for (int* p : {pMin, pMax, pPage, pPos, pTrackPos})
    if (p != NULL) *p = 0;
  if (GetSafeHwnd() == NULL) return;
  if (Uses32BitPositions()) {
    SCROLLINFO si = {};
    if (GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)) {
      if (pMin != NULL) *pMin = si.nMin;
      if (pMax != NULL) *pMax = si.nMax;
      if (pPage != NULL) *pPage = int(si.nPage);
      if (pPos != NULL) *pPos = si.nPos;
      if (pTrackPos != NULL) *pTrackPos = si.nTrackPos;
      return;
    }
  }
  if (pMin != NULL || pMax != NULL) {
    int nMin = 0, nMax = 0;
    GetScrollRange(nBar, &nMin, &nMax);
    if (pMin != NULL) *pMin = nMin;
    if (pMax != NULL) *pMax = nMax;
  }
  if (pPos != NULL || pTrackPos != NULL) {
    const int nPos = GetScrollPos(nBar);
    if (pPos != NULL) *pPos = nPos;
    if (pTrackPos != NULL) *pTrackPos = nPos;
  }
}

int CExtScrollWnd::GetScrollPosEx(int nBar, bool bTrackPos) {
  if (GetSafeHwnd() == NULL) return 0;
  // The window's own bar reads 0 while the window does not show it.
  if (GetScrollBarCtrl(nBar) == NULL &&
      (GetStyle() & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) == 0)
    return 0;
  if (Uses32BitPositions()) {
    SCROLLINFO si = {};
    if (GetScrollInfo(nBar, &si, bTrackPos ? SIF_TRACKPOS : SIF_POS))
      return bTrackPos ? si.nTrackPos : si.nPos;
  }
  return GetScrollPos(nBar);
}

void CExtScrollWnd::SetScrollPosEx(int nBar, int nPos, bool bRedraw) {
  if (GetSafeHwnd() == NULL) return;
  if (Uses32BitPositions()) {
    SCROLLINFO si = {};
    si.fMask = SIF_POS;
    si.nPos = nPos;
    if (SetScrollInfo(nBar, &si, bRedraw ? TRUE : FALSE)) return;
  }
  SetScrollPos(nBar, nPos, bRedraw ? TRUE : FALSE);
}

CPoint CExtScrollWnd::GetScrollPosition() {
  return CPoint(GetScrollPosEx(SB_HORZ, false), GetScrollPosEx(SB_VERT, false));
}

CPoint CExtScrollWnd::GetPaintOffset() { return GetScrollPosition(); }

void CExtScrollWnd::ScrollToPosition(int x, int y) {
  const CPoint ptOld = GetScrollPosition();
  // A bar told the position it has only redraws itself, at a round trip to
  // the window system; the window's own bar reads 0 while hidden, whatever
  // it holds, and is always told.
  auto tell = [this](int nBar, int nPos, int nOld) {
    const bool bKnown = GetScrollBarCtrl(nBar) != NULL ||
                        (GetStyle() & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
    if (!bKnown || nPos != nOld) SetScrollPosEx(nBar, nPos, true);
  };
  tell(SB_HORZ, x, ptOld.x);
  tell(SB_VERT, y, ptOld.y);
  ScrollContent(ClampToInt(LONGLONG(ptOld.x) - x), ClampToInt(LONGLONG(ptOld.y) - y), NULL, NULL);
}

// Which bars --------------------------------------------------------------------------

void CExtScrollWnd::GetScrollBarState(CSize sizeClient, CSize& needBars, CSize& range,
                                      CPoint& move, bool bInsideClient) {
  CSize sizeBars(0, 0);
  GetScrollBarSizes(sizeBars);
  const CSize sizeTotal = GetScrollTotalSize();
  range.cx = sizeTotal.cx - sizeClient.cx;
  range.cy = sizeTotal.cy - sizeClient.cy;
  move = GetScrollPosition();
  bool bNeedHorz = range.cx > 0;
  if (!bNeedHorz)
    move.x = 0;
  else if (bInsideClient)
    range.cy += sizeBars.cy;
  const bool bNeedVert = range.cy > 0;
  if (!bNeedVert) {
    move.y = 0;
  } else if (bInsideClient) {
    range.cx += sizeBars.cx;
    // The vertical bar's room can make the horizontal bar necessary too.
    if (!bNeedHorz && range.cx > 0) {
      bNeedHorz = true;
      range.cy += sizeBars.cy;
    }
  }
  if (range.cx > 0 && move.x >= range.cx) move.x = range.cx;
  if (range.cy > 0 && move.y >= range.cy) move.y = range.cy;
  needBars.cx = bNeedHorz ? 1 : 0;
  needBars.cy = bNeedVert ? 1 : 0;
}

void CExtScrollWnd::GetScrollBarSizes(CSize& sizeBars) {
  const int nBorder = (GetSafeHwnd() != NULL && (GetStyle() & WS_BORDER) != 0) ? 0 : kOwnBarBorder;
  sizeBars.cx = GetScrollBarCtrl(SB_VERT) != NULL ? 0 : ::GetSystemMetrics(SM_CXVSCROLL) + nBorder;
  sizeBars.cy = GetScrollBarCtrl(SB_HORZ) != NULL ? 0 : ::GetSystemMetrics(SM_CYHSCROLL) + nBorder;
}

bool CExtScrollWnd::GetTrueClientSize(CSize& sizeClient, CSize& sizeBars) {
  sizeClient = GetViewRect().Size();
  GetScrollBarSizes(sizeBars);
  if (IsScrollEnabled(false)) sizeClient.cx += sizeBars.cx;
  if (IsScrollEnabled(true)) sizeClient.cy += sizeBars.cy;
  return sizeBars.cx < sizeClient.cx && sizeBars.cy < sizeClient.cy;
}

bool CExtScrollWnd::MeasureForScrollBars(CSize& sizeClient, CSize& sizeBars,
                                         bool& bInsideClient) {
  bInsideClient = true;
  CRect rcParent(0, 0, 0, 0);
  CWnd* pParent = GetParent();
  if (pParent != NULL &&
      pParent->SendMessage(WM_RECALCPARENT, 0, reinterpret_cast<LPARAM>(&rcParent)) != 0) {
    sizeClient = rcParent.Size();
    GetScrollBarSizes(sizeBars);
    bInsideClient = false;
    return true;
  }
  if (GetTrueClientSize(sizeClient, sizeBars) || GetViewRect().IsRectEmpty()) return true;
  EnableScrollBars(3, false);
  CalcViewRect(true, NULL);
  return false;
}

void CExtScrollWnd::UpdateScrollBars() {
  if (GetSafeHwnd() == NULL || m_nUpdateScrollBarsDepth >= 2) return;
  const scroll_detail::DepthScope depth(m_nUpdateScrollBarsDepth);

  CSize sizeClient(0, 0), sizeBars(0, 0);
  bool bInsideClient = true;
  if (!MeasureForScrollBars(sizeClient, sizeBars, bInsideClient)) return;

  CSize needBars(0, 0), range(0, 0);
  CPoint move(0, 0);
  GetScrollBarState(sizeClient, needBars, range, move, bInsideClient);
  if (needBars.cx != 0) sizeClient.cy -= sizeBars.cy;
  if (needBars.cy != 0) sizeClient.cx -= sizeBars.cx;
  ScrollToPosition(move.x, move.y);

  const CSize sizeTotal = GetScrollTotalSize();
  for (int nAxis = SB_HORZ; nAxis <= SB_VERT; ++nAxis) {
    const bool bHorz = nAxis == SB_HORZ;
    const bool bNeeded = (bHorz ? needBars.cx : needBars.cy) != 0;
    EnableScrollBars(nAxis, bNeeded);
    if (!bNeeded) continue;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = (bHorz ? sizeTotal.cx : sizeTotal.cy) - 1;
    si.nPage = UINT(std::max(0L, bHorz ? sizeClient.cx : sizeClient.cy));
    if (!SetScrollInfoEx(nAxis, &si, true))
      SetScrollRangeEx(nAxis, 0, bHorz ? range.cx : range.cy, true);
  }
  CalcViewRect(true, NULL);
}

// Scrolling ----------------------------------------------------------------------------

int CExtScrollWnd::GetWheelScrollLines(UINT, short, CPoint) {
  return int(g_PaintManager.GetWheelScrollLines());
}

bool CExtScrollWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  if (GetSafeHwnd() == NULL) return false;
  if (CExtPopupMenuWnd::IsMenuTracking()) {
    const HWND hWndMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu()->GetSafeHwnd();
    if (hWndMenu == NULL || !::IsChild(hWndMenu, m_hWnd)) return false;
  } else if ((nFlags & MK_CONTROL) != 0 || CExtToolControlBar::g_bButtonMenuOpen) {
    return false;
  }
  const bool bHorzEnabled = IsScrollEnabled(true), bVertEnabled = IsScrollEnabled(false);
  if (!bHorzEnabled && !bVertEnabled) return false;
  const int nLines = GetWheelScrollLines(nFlags, zDelta, point);

  // Lines along one axis, or a page when the setting asks for pages; a
  // forward turn never moves more than a page.
  auto distance = [&](bool bHorz) -> LONGLONG {
    if (nLines == -1) {
      const LONG nPage = bHorz ? GetScrollPageSize(-1).cx : GetScrollPageSize(-1).cy;
      return zDelta > 0 ? -LONGLONG(nPage) : LONGLONG(nPage);
    }
    const int n = ::MulDiv(-zDelta, nLines, WHEEL_DELTA);
    const LONG nLine = bHorz ? GetScrollLineSize(1).cx : GetScrollLineSize(1).cy;
    const LONG nPage = bHorz ? GetScrollPageSize(1).cx : GetScrollPageSize(1).cy;
    LONGLONG nDistance = LONGLONG(n) * nLine;
    if (nDistance >= nPage) nDistance = nPage;
    return nDistance;
  };
  LONGLONG dx = 0, dy = 0;
  if ((nFlags & MK_SHIFT) == 0) {
    if (!bVertEnabled) return false;
    dy = distance(false);
  } else {
    if (!bHorzEnabled) return false;
    dx = distance(true);
  }
  if (!ScrollByOffset(ClampToInt(dx), ClampToInt(dy), true)) return false;
  InvalidateView((m_nScrollOptions & SCROLL_OPT_INVALIDATE_ERASE) != 0);
  if ((m_nScrollOptions & SCROLL_OPT_UPDATE_AFTER_SCROLL) != 0) UpdateView();
  return true;
}

bool CExtScrollWnd::OnScrollCode(UINT nScrollCode, int nPos, bool bDoScroll) {
  const CPoint ptOld = GetScrollPosition();
  LONGLONG x = ptOld.x, y = ptOld.y;
  for (int nAxis = SB_HORZ; nAxis <= SB_VERT; ++nAxis) {
    const bool bHorz = nAxis == SB_HORZ;
    LONGLONG& v = bHorz ? x : y;
    auto component = [bHorz](const CSize& size) { return LONGLONG(bHorz ? size.cx : size.cy); };
    switch (bHorz ? LOBYTE(nScrollCode) : HIBYTE(nScrollCode)) {
      case SB_LINEUP:
        v -= component(GetScrollLineSize(-1));
        break;
      case SB_LINEDOWN:
        v += component(GetScrollLineSize(1));
        break;
      case SB_PAGEUP:
        v -= component(GetScrollPageSize(-1));
        break;
      case SB_PAGEDOWN:
        v += component(GetScrollPageSize(1));
        break;
      case SB_THUMBTRACK:
        if (!TracksThumbPosition(bHorz)) break;
        v = Uses32BitPositions() ? GetScrollPosEx(nAxis, true) : nPos;
        break;
      case SB_THUMBPOSITION:
        v = Uses32BitPositions() ? GetScrollPosEx(nAxis, true) : nPos;
        break;
      case SB_TOP:
        v = 0;
        break;
      case SB_BOTTOM:
        v = INT_MAX;
        break;
      default:
        break;
    }
  }
  const bool bResult =
      ScrollByOffset(ClampToInt(x - ptOld.x), ClampToInt(y - ptOld.y), bDoScroll);
  if (bResult && bDoScroll && (m_nScrollOptions & SCROLL_OPT_UPDATE_AFTER_SCROLL) != 0)
    UpdateView();
  return bResult;
}

bool CExtScrollWnd::ScrollByOffset(int dx, int dy, bool bDoScroll) {
  const CPoint ptOld = GetScrollPosition();
  CPoint ptNew = ptOld;
  if (dx != 0 && IsScrollEnabled(true))
    ptNew.x = ClampPosition(LONGLONG(ptOld.x) + dx, GetScrollLimitEx(SB_HORZ));
  if (dy != 0 && IsScrollEnabled(false))
    ptNew.y = ClampPosition(LONGLONG(ptOld.y) + dy, GetScrollLimitEx(SB_VERT));
  if (ptNew == ptOld) return false;
  if (!bDoScroll) return true;
  ScrollContent(ptOld.x - ptNew.x, ptOld.y - ptNew.y, NULL, NULL);
  if (ptNew.x != ptOld.x) SetScrollPosEx(SB_HORZ, ptNew.x, true);
  if (ptNew.y != ptOld.y) SetScrollPosEx(SB_VERT, ptNew.y, true);
  return true;
}

void CExtScrollWnd::ScrollContent(int dx, int dy, const RECT* prcScroll, const RECT* prcClip) {
  if (GetSafeHwnd() == NULL) return;
  if ((m_nScrollOptions & SCROLL_OPT_SCROLL_WINDOW) != 0) ScrollWindow(dx, dy, prcScroll, prcClip);
  if ((m_nScrollOptions & SCROLL_OPT_INVALIDATE) != 0)
    InvalidateView((m_nScrollOptions & SCROLL_OPT_INVALIDATE_ERASE) != 0);
  if ((m_nScrollOptions & SCROLL_OPT_UPDATE_AFTER_SCROLL) != 0) UpdateView();
}

void CExtScrollWnd::ScrollTowardsPoint(CPoint point) {
  if (GetSafeHwnd() == NULL) return;
  const bool bHorz = IsScrollEnabled(true), bVert = IsScrollEnabled(false);
  if (!bHorz && !bVert) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.PtInRect(point)) return;
  const CPoint ptOld = GetScrollPosition();
  const CSize sizeTotal = GetScrollTotalSize();
  auto follow = [](LONG nPos, LONG nCoord, LONG nFirst, LONG nEnd, LONG nTotal) -> LONG {
    LONGLONG n = nPos;
    if (nCoord < nFirst)
      n -= nFirst - nCoord;
    else if (nCoord > nEnd)
      n += nCoord - nEnd;
    return ClampPosition(n, nTotal);
  };
  CPoint ptNew = ptOld;
  if (bHorz) ptNew.x = follow(ptOld.x, point.x, rcClient.left, rcClient.right, sizeTotal.cx);
  if (bVert) ptNew.y = follow(ptOld.y, point.y, rcClient.top, rcClient.bottom, sizeTotal.cy);
  if (ptNew != ptOld) ScrollToPosition(ptNew.x, ptNew.y);
}

// Repainting ----------------------------------------------------------------------------

void CExtScrollWnd::InvalidateView(bool bErase) {
  // A window that does not show is painted whole once it shows: marking it
  // now is only a round trip to the window system.
  if (GetSafeHwnd() == NULL || !IsWindowVisible()) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  CRgn rgnView;
  bool bExcluded = false;
  if (rgnView.CreateRectRgnIndirect(&rcClient)) {
    for (int nAxis = SB_HORZ; nAxis <= SB_VERT; ++nAxis) {
      CScrollBar* pBar = GetScrollBarCtrl(nAxis);
      if (!IsVisibleControl(pBar)) continue;
      const CRect rcBar = ChildRectInParent(pBar->m_hWnd, m_hWnd);
      CRgn rgnBar;
      if (!rgnBar.CreateRectRgnIndirect(&rcBar)) {
        bExcluded = false;
        break;
      }
      rgnView.CombineRgn(&rgnView, &rgnBar, RGN_DIFF);
      bExcluded = true;
    }
  }
  if (bExcluded)
    InvalidateRgn(&rgnView, bErase ? TRUE : FALSE);
  else
    Invalidate(bErase ? TRUE : FALSE);
}

void CExtScrollWnd::UpdateView() {
  if (GetSafeHwnd() != NULL) UpdateWindow();
}

void CExtScrollWnd::RedrawAfterLayout() {
  if ((m_nRefreshOptions & REFRESH_OPT_INVALIDATE) != 0)
    InvalidateView((m_nRefreshOptions & REFRESH_OPT_ERASE) != 0);
  if ((m_nScrollOptions & SCROLL_OPT_UPDATE_AFTER_LAYOUT) != 0) UpdateView();
}

void CExtScrollWnd::OnPaintScrollContent(CDC&) {}

void CExtScrollWnd::PaintBackground(CDC& dc, const RECT& rc) {
  CExtMemoryDC dcSurface(&dc, &rc);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  bool bPainted = false;
  if (pPM->IsWindowBackgroundThemed(this, 0))
    bPainted = pPM->DrawWindowBackground(true, dcSurface, this, 0);
  if (!bPainted) dcSurface.FillSolidRect(&rc, pPM->ColorByIndex(1000, this, 0));
}

void CExtScrollWnd::HandlePaint() {
  CPaintDC dcPaint(this);
  CExtPaintManager::ExcludeChildrenFromClip(dcPaint.GetSafeHdc(), m_hWnd,
                                            &CExtPaintManager::IsTransparentChildWindowCallback);
  // The square between two bar controls belongs to neither.
  CRect rcCorner(0, 0, 0, 0);
  CScrollBar* pHorz = GetScrollBarCtrl(SB_HORZ);
  CScrollBar* pVert = GetScrollBarCtrl(SB_VERT);
  if (IsVisibleControl(pHorz) && IsVisibleControl(pVert)) {
    const CRect rcHorz = ChildRectInParent(pHorz->m_hWnd, m_hWnd);
    const CRect rcVert = ChildRectInParent(pVert->m_hWnd, m_hWnd);
    rcCorner.SetRect(rcVert.left, rcHorz.top, rcVert.right, rcHorz.bottom);
  }
  const CPoint ptOffset = GetPaintOffset();

  CExtMemoryDC dcSurface;
  CDC* pDC = &dcPaint;
  if ((m_nScrollOptions & SCROLL_OPT_BUFFERED) != 0) {
    CRect rcClient;
    GetClientRect(&rcClient);
    dcSurface.AttachToTarget(&dcPaint,
                             (m_nScrollOptions & SCROLL_OPT_BUFFER_CLIENT) != 0 ? &rcClient : NULL);
    if (dcSurface.IsAttached()) pDC = &dcSurface;
  }
  // The surface maps its own viewport: the content offset goes on top.
  pDC->OffsetViewportOrg(-ptOffset.x, -ptOffset.y);
  OnPaintScrollContent(*pDC);
  pDC->OffsetViewportOrg(ptOffset.x, ptOffset.y);
  if (!rcCorner.IsRectEmpty() && pDC->RectVisible(&rcCorner)) PaintBackground(*pDC, rcCorner);
}

// Messages -------------------------------------------------------------------------------

BOOL CExtScrollWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEWHEEL && GetSafeHwnd() != NULL &&
      CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, true)) {
    const CPoint ptScreen(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    if (::WindowFromPoint(ptScreen) == m_hWnd &&
        HandleMouseWheel(LOWORD(pMsg->wParam), short(HIWORD(pMsg->wParam)), ptScreen))
      return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

void CExtScrollWnd::HandleScrollMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWndBar = reinterpret_cast<HWND>(lParam);
  // A bar control that handles its own notification (reflection) keeps it.
  if (hWndBar != NULL && ReflectLastMsg(hWndBar)) return;
  const int nAxis = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
  CScrollBar* pBar = GetScrollBarCtrl(nAxis);
  const bool bOwnBar = pBar != NULL ? hWndBar == pBar->GetSafeHwnd() : hWndBar == NULL;
  if (!bOwnBar) {
    Default();
    return;
  }
  const BYTE nCode = BYTE(LOWORD(wParam));
  const UINT nScrollCode = nAxis == SB_HORZ ? MAKEWORD(nCode, 0xFF) : MAKEWORD(0xFF, nCode);
  OnScrollCode(nScrollCode, int(HIWORD(wParam)), true);
}

void CExtScrollWnd::HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!g_PaintManager.RelaySystemChange(this, g_PaintManager.GetManager(), message, wParam,
                                         lParam))
    return;
  if (message == WM_THEMECHANGED || message == WM_SETTINGCHANGE) CalcViewRect(true, NULL);
  Invalidate(TRUE);
}

LRESULT CExtScrollWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PRINTCLIENT:
      if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) OnPaintScrollContent(*pDC);
      return 1;
    case WM_SIZE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (wParam != SIZE_MINIMIZED) {
        CalcViewRect(true, NULL);
        UpdateScrollBars();
        RedrawAfterLayout();
      }
      return lResult;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      HandleScrollMessage(message, wParam, lParam);
      return 0;
    case WM_MOUSEWHEEL: {
      const CPoint ptScreen(short(LOWORD(lParam)), short(HIWORD(lParam)));
      if (HandleMouseWheel(LOWORD(wParam), short(HIWORD(wParam)), ptScreen)) return 0;
      break;
    }
    case WM_ERASEBKGND:
      if ((m_nScrollOptions & SCROLL_OPT_NO_ERASE) != 0) return TRUE;
      break;
    case WM_PAINT:
      HandlePaint();
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      HandleSystemChange(message, wParam, lParam);
      return lResult;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// Bridge -----------------------------------------------------------------------------------

void CExtScrollWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }

void CExtScrollWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }

HWND CExtScrollWnd::GetBridgeHwnd() { return NULL; }

CExtPaintManager* CExtScrollWnd::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

void CExtScrollWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  CExtPmBridge::RefreshForPaintManager(pPM);
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) CalcViewRect(true, NULL);
}
