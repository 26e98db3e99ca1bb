// CExtControlBar: row resizing and in-row splitters (modal mouse loops with
// trackers), the tracker record, the mouse handlers that end them, and the
// tracking cursor.
#include "uilib/docking/CExtControlBar.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"

#include <algorithm>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "uilib/docking/CExtBarRowMath.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {
bool IsResizableLibraryBar(CControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
         !static_cast<CExtControlBar*>(pBar)->IsFixedSizeBar();
}

// The visible resizable library bars of the row holding nPos, and the rows
// before and after it.
struct RowBars {
  std::vector<CExtControlBar*> row, previous, next;
};
RowBars CollectRows(CDockBar* pDockBar, int nPos) {
  RowBars rows;
  std::vector<std::vector<CExtControlBar*>> all;
  all.emplace_back();
  int nRowOfBar = -1;
  for (int i = 1; i < pDockBar->m_arrBars.GetSize(); ++i) {
    if (pDockBar->m_arrBars[i] == NULL) {
      if (!all.back().empty() || i == nPos) all.emplace_back();
      continue;
    }
    CControlBar* pBar = pDockBar->GetDockedControlBar(i);
    if (i == nPos) nRowOfBar = static_cast<int>(all.size()) - 1;
    if (IsResizableLibraryBar(pBar) && pBar->IsVisible())
      all.back().push_back(static_cast<CExtControlBar*>(pBar));
  }
  if (nRowOfBar < 0) return rows;
  rows.row = all[static_cast<size_t>(nRowOfBar)];
  for (int r = nRowOfBar - 1; r >= 0; --r)
    if (!all[static_cast<size_t>(r)].empty()) {
      rows.previous = all[static_cast<size_t>(r)];
      break;
    }
  for (size_t r = static_cast<size_t>(nRowOfBar) + 1; r < all.size(); ++r)
    if (!all[r].empty()) {
      rows.next = all[r];
      break;
    }
  return rows;
}

LONG& Thickness(CExtControlBar* pBar, bool bHorz) {
  return bHorz ? pBar->m_sizeDockedH.cy : pBar->m_sizeDockedV.cx;
}
LONG& Length(CExtControlBar* pBar, bool bHorz) {
  return bHorz ? pBar->m_sizeDockedH.cx : pBar->m_sizeDockedV.cy;
}

// Messages that end a row resize or a splitter move; they stay queued.
const CExtModalLoop::CANCEL_RULE kRowResizeCancel[] = {
    {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},   {WM_CANCELMODE, WM_CANCELMODE, false},
    {WM_CONTEXTMENU, WM_CONTEXTMENU, false},   {WM_NCLBUTTONUP, WM_NCLBUTTONUP, false},
    {WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, false}, {WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, false},
    {0x0100, 0x0108, false},                   {WM_RBUTTONDOWN, WM_RBUTTONDOWN, false},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, false},
};
const CExtModalLoop::CANCEL_RULE kSplitterCancel[] = {
    {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},   {WM_CANCELMODE, WM_CANCELMODE, false},
    {WM_CONTEXTMENU, WM_CONTEXTMENU, false},   {WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, false},
    {WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, false}, {WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, false},
    {0x0100, 0x0108, false},                   {WM_RBUTTONDOWN, WM_RBUTTONDOWN, false},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, false},
};
}  // namespace

// The tracker record --------------------------------------------------------------------

CExtControlBar::DRAW_TRACKED_AREA_DATA::DRAW_TRACKED_AREA_DATA(CExtControlBar* pBar, CDC* pDC,
                                                               int nKind, const RECT& rc,
                                                               bool bErase)
    : m_pBar(pBar), m_pDC(pDC), m_nKind(nKind), m_rc(rc), m_nFlags(bErase ? FLAG_ERASE : 0) {}

bool CExtControlBar::DRAW_TRACKED_AREA_DATA::NotifyFrame() {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return false;
  CFrameWnd* pFrame = m_pBar->GetParentFrame();
  if (pFrame != NULL && !pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) pFrame = pFrame->GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) pFrame = pFrame->GetParentFrame();
  if (pFrame == NULL) return false;
  ::SendMessageA(pFrame->GetSafeHwnd(), g_nMsgDrawTrackedArea, reinterpret_cast<WPARAM>(this), 0);
  return (m_nFlags & FLAG_DRAWN) != 0;
}

void CExtControlBar::DRAW_TRACKED_AREA_DATA::DrawWithBrush(CBrush* pBrush, DWORD dwRop) {
  CBrush* pOld = pBrush != NULL ? m_pDC->SelectObject(pBrush) : NULL;
  // Kinds 0 and 1 fill the area; 2 and 3 draw a frame (3 with a tab
  // notch) through a clip region, the kind-2 frame when a region fails.
  CRgn rgnClip;
  if (m_nKind == 2 || m_nKind == 3) {
    const int cx = ::GetSystemMetrics(SM_CXFRAME), cy = ::GetSystemMetrics(SM_CYFRAME);
    CRect rcInner = m_rc;
    rcInner.DeflateRect(cx, cy);
    bool bMade = false;
    if (m_nKind == 3) bMade = MakeTabbedOutlineRegion(rgnClip, cx, cy);
    if (!bMade) {
      CRgn rgnInner;
      bMade = rgnClip.CreateRectRgnIndirect(&m_rc) && rgnInner.CreateRectRgnIndirect(&rcInner) &&
              rgnClip.CombineRgn(&rgnClip, &rgnInner, RGN_DIFF) != ERROR;
    }
    if (bMade) m_pDC->SelectClipRgn(&rgnClip);
  }
  m_pDC->PatBlt(m_rc.left, m_rc.top, m_rc.Width(), m_rc.Height(), dwRop);
  if (rgnClip.GetSafeHandle() != NULL) m_pDC->SelectClipRgn(NULL);
  if (pOld != NULL) m_pDC->SelectObject(pOld);
}

bool CExtControlBar::DRAW_TRACKED_AREA_DATA::MakeTabbedOutlineRegion(CRgn& rgn, int cx, int cy) {
  CRect rcInner = m_rc;
  rcInner.DeflateRect(cx, cy);
  const int g = m_rc.Height() <= 35 ? m_rc.Height() / 2 : 18;
  const bool bTop = g_bTabsOnTopDefault != 0;
  CRect rcBody = rcInner, rcRow = rcInner;
  if (bTop) {
    rcBody.top += g;
    rcRow.bottom = rcRow.top + g;
  } else {
    rcBody.bottom -= g;
    rcRow.top = rcRow.bottom - g;
  }
  int nTabWidth = 36;
  if (nTabWidth > rcInner.Width() - (cx + 8)) nTabWidth = (rcInner.Width() - (cx + 8)) / 2;
  CRect rcLeft(m_rc.left, rcRow.top, m_rc.left + 8, rcRow.bottom);
  CRect rcTab(m_rc.left + cx + 8, rcRow.top, m_rc.left + cx + 8 + nTabWidth, rcRow.bottom);
  rcTab.OffsetRect(0, bTop ? -cy : cy);
  CRect rcRight(rcTab.right + cx, rcRow.top, m_rc.right, rcRow.bottom);
  // A right-to-left frame has its tab at the right end.
  CFrameWnd* pSite = m_pBar != NULL ? m_pBar->GetDockSiteFrame() : NULL;
  if (pSite != NULL && (pSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    auto Mirror = [this](CRect& rc) {
      const int nLeft = m_rc.left + (m_rc.right - rc.right);
      rc.SetRect(nLeft, rc.top, nLeft + rc.Width(), rc.bottom);
    };
    Mirror(rcLeft);
    Mirror(rcTab);
    Mirror(rcRight);
  }
  CRgn rgnPart;
  if (!rgn.CreateRectRgnIndirect(&m_rc)) return false;
  for (const CRect& rc : {rcBody, rcLeft, rcTab, rcRight}) {
    if (rc.IsRectEmpty()) continue;
    if (rgnPart.GetSafeHandle() != NULL) rgnPart.DeleteObject();
    if (!rgnPart.CreateRectRgnIndirect(&rc) || rgn.CombineRgn(&rgn, &rgnPart, RGN_DIFF) == ERROR) {
      rgn.DeleteObject();
      return false;
    }
  }
  return true;
}

void CExtControlBar::DRAW_TRACKED_AREA_DATA::Paint() {
  if (NotifyFrame()) return;
  DrawWithBrush(CDC::GetHalftoneBrush(), PATINVERT);
}

// Shared by both trackers: a strip in the parent frame's window DC.
void CExtControlBar::DrawTrackerStrip(const CRect& rcScreen, bool bErase) {
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == NULL || rcScreen.IsRectEmpty()) return;
  HDC hDC = ::GetDCEx(pFrame->GetSafeHwnd(), NULL,
                      DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS | DCX_LOCKWINDOWUPDATE);
  if (hDC == NULL) return;
  const DWORD dwLayout = ::GetLayout(hDC);
  ::SetLayout(hDC, 0);
  CRect rcFrame;
  pFrame->GetWindowRect(&rcFrame);
  CRect rc = rcScreen;
  rc.OffsetRect(-rcFrame.TopLeft());
  DRAW_TRACKED_AREA_DATA data(this, CDC::FromHandle(hDC), 0, rc, bErase);
  data.Paint();
  ::SetLayout(hDC, dwLayout);
  ::ReleaseDC(pFrame->GetSafeHwnd(), hDC);
}

bool CExtControlBar::RunTrackingLoop(bool bSplitter) {
  CExtModalLoop loop;
  loop.m_hWndCapture = m_hWnd;
  loop.m_pCancelRules = bSplitter ? kSplitterCancel : kRowResizeCancel;
  loop.m_nCancelRules = bSplitter ? _countof(kSplitterCancel) : _countof(kRowResizeCancel);
  const BYTE nBit = bSplitter ? TRACK_SPLITTER : TRACK_ROW_RESIZE;
  const HWND hWndOwn = m_hWnd;
  loop.m_fnTracking = [this, nBit, hWndOwn] {
    return ::IsWindow(hWndOwn) && (m_nTrackingFlags & nBit) != 0;
  };
  // A quit request cancels: nothing changes, the capture goes, the request
  // is passed on once.
  loop.m_fnCancel = [this, bSplitter, hWndOwn] {
    if (!::IsWindow(hWndOwn)) return;
    if (bSplitter)
      StopSplitter(true);
    else
      StopRowResize(true);
  };
  loop.m_bRunIdle = g_bIdleDuringTracking != 0;
  const CExtModalLoop::Result nResult = loop.Run();
  if (!::IsWindow(hWndOwn)) return false;
  if (nResult == CExtModalLoop::RESULT_CANCELLED || nResult == CExtModalLoop::RESULT_CAPTURE_LOST) {
    if (bSplitter && IsSplitterMoving()) StopSplitter(true);
    if (!bSplitter && IsRowResizing()) StopRowResize(true);
  }
  return nResult != CExtModalLoop::RESULT_QUIT;
}

void CExtControlBar::CancelOtherTracking() {
  CWnd::CancelToolTips();
  CExtToolControlBar::CancelAllButtonTracking();
  CExtPopupMenuWnd::CancelMenuTracking();
}

// Row resizing ---------------------------------------------------------------------------

bool CExtControlBar::IsRowResizing() const { return (m_nTrackingFlags & TRACK_ROW_RESIZE) != 0; }
bool CExtControlBar::IsSplitterMoving() const { return (m_nTrackingFlags & TRACK_SPLITTER) != 0; }

void CExtControlBar::TrackRowResize() {
  g_rcRowResizeLimit.SetRect(-0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);
  CancelOtherTracking();
  if (m_pDockBar == NULL) return;
  CFrameWnd* pFrame = GetParentFrame();
  const UINT nSide = GetDockSideId();
  if (pFrame != NULL && pFrame == m_pDockSite && m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))) {
    // The far edge may go as far as the frame's free client area.
    CRect rcLimit;
    GetClientRect(&rcLimit);
    ClientToScreen(&rcLimit);
    CRect rcFree(0, 0, 0, 0);
    ArrangeChildBars(pFrame, 0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcFree, NULL, true);
    pFrame->ClientToScreen(&rcFree);
    switch (nSide) {
      case AFX_IDW_DOCKBAR_TOP: rcLimit.bottom = rcFree.bottom; break;
      case AFX_IDW_DOCKBAR_LEFT: rcLimit.right = rcFree.right; break;
      case AFX_IDW_DOCKBAR_RIGHT: rcLimit.left = rcFree.left; break;
      case AFX_IDW_DOCKBAR_BOTTOM: rcLimit.top = rcFree.top; break;
      default: break;
    }
    g_rcRowResizeLimit = rcLimit;
  }
  if (!IsRowResizeAllowed()) return;
  m_nTrackingFlags |= TRACK_ROW_RESIZE;
  CExtMouseCaptureSink::SetCapture(m_hWnd);
  const bool bHorz = IsHorzDocked();
  m_nTrackerValue = Thickness(this, bHorz);
  if (!IsLiveRowResizeEnabled()) {
    CPoint pt;
    ::GetCursorPos(&pt);
    m_nTrackerPos = bHorz ? pt.y : pt.x;
    DrawRowResizeTracker(false);
  }
  RunTrackingLoop(false);
}

void CExtControlBar::UpdateRowResize() {
  if (!IsRowResizing()) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == NULL) return;
  const bool bHorz = IsHorzDocked();
  CRect rcFrame;
  pFrame->GetWindowRect(&rcFrame);
  const int nLargest = bHorz ? rcFrame.Height() - GetMinHeight() : rcFrame.Width() - GetMinWidth();
  if (nLargest <= 0) return;
  CPoint pt;
  ::GetCursorPos(&pt);
  pt.x = std::max(g_rcRowResizeLimit.left, std::min(pt.x, g_rcRowResizeLimit.right));
  pt.y = std::max(g_rcRowResizeLimit.top, std::min(pt.y, g_rcRowResizeLimit.bottom));
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const int h = BarRowMath::LeadingHalf(bHorz ? m_rcRowResizer.Height() : m_rcRowResizer.Width());
  const int nThickness = Thickness(this, bHorz);
  int nNew = 0;
  switch (GetDockSideId()) {
    case AFX_IDW_DOCKBAR_TOP: nNew = pt.y - rcWnd.top + h; break;
    case AFX_IDW_DOCKBAR_BOTTOM: nNew = nThickness + h - (pt.y - rcWnd.top); break;
    case AFX_IDW_DOCKBAR_LEFT: nNew = pt.x - rcWnd.left + h; break;
    case AFX_IDW_DOCKBAR_RIGHT: nNew = nThickness + h - (pt.x - rcWnd.left); break;
    default: return;
  }
  nNew = std::max(nNew, bHorz ? 2 * GetMinHeight() : 2 * GetMinWidth());
  nNew = std::min(nNew, nLargest);
  if (nNew == m_nTrackerValue) return;
  m_nTrackerValue = nNew;
  if (IsLiveRowResizeEnabled()) {
    ApplyRowThickness(nNew, false);
    return;
  }
  DrawRowResizeTracker(true);
  m_nTrackerPos = bHorz ? pt.y : pt.x;
  DrawRowResizeTracker(false);
}

void CExtControlBar::ApplyRowThickness(int nNew, bool bMoveNeighbourRow) {
  if (m_pDockBar == NULL) return;
  const bool bHorz = IsHorzDocked();
  const int nOld = Thickness(this, bHorz);
  const RowBars rows = CollectRows(m_pDockBar, m_pDockBar->FindBar(this));
  for (CExtControlBar* pBar : rows.row) Thickness(pBar, bHorz) = nNew;
  if (std::find(rows.row.begin(), rows.row.end(), this) == rows.row.end())
    Thickness(this, bHorz) = nNew;
  if (bMoveNeighbourRow) {
    const UINT nSide = GetDockSideId();
    const bool bNext = nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_LEFT;
    for (CExtControlBar* pBar : bNext ? rows.next : rows.previous)
      Thickness(pBar, bHorz) = BarRowMath::NeighbourAfterRowResize(Thickness(pBar, bHorz), nOld, nNew);
  }
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout();
  if (m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(m_pDockBar)->PropagateDynamicLayout();
}

void CExtControlBar::StopRowResize(bool bCancelled) {
  if (!IsRowResizing()) return;
  m_nTrackingFlags &= ~BYTE(TRACK_ROW_RESIZE);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (IsLiveRowResizeEnabled()) return;
  DrawRowResizeTracker(true);
  const bool bHorz = IsHorzDocked();
  if (!bCancelled && m_nTrackerValue != Thickness(this, bHorz)) ApplyRowThickness(m_nTrackerValue, true);
  if (m_pDockBar != NULL)
    ::RedrawWindow(m_pDockBar->GetSafeHwnd(), NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW |
                       RDW_NOFRAME);
}

void CExtControlBar::DrawRowResizeTracker(bool bErase) {
  if (m_pDockBar == NULL) return;
  CRect rcDock;
  m_pDockBar->GetWindowRect(&rcDock);
  if (rcDock.IsRectEmpty()) return;
  const bool bHorz = IsHorzDocked();
  const int nThick = bHorz ? m_rcRowResizer.Height() : m_rcRowResizer.Width();
  CRect rc = rcDock;
  if (bHorz) {
    rc.top = m_nTrackerPos - BarRowMath::LeadingHalf(nThick);
    rc.bottom = m_nTrackerPos + BarRowMath::TrailingHalf(nThick);
  } else {
    rc.left = m_nTrackerPos - BarRowMath::LeadingHalf(nThick);
    rc.right = m_nTrackerPos + BarRowMath::TrailingHalf(nThick);
  }
  DrawTrackerStrip(rc, bErase);
}

// Splitters ------------------------------------------------------------------------------

CExtControlBar* CExtControlBar::SplitterNeighbour() const {
  const bool bLeading = (m_nNcFlags & NC_LEADING_SPLITTER) != 0;
  CControlBar* pBar = FindRowNeighbour(const_cast<CExtControlBar*>(this), !bLeading, true, true);
  return pBar != NULL ? static_cast<CExtControlBar*>(pBar) : NULL;
}

bool CExtControlBar::IsTrailingSplitterActive() const {
  CControlBar* pNext = FindRowNeighbour(const_cast<CExtControlBar*>(this), true, true, true);
  const bool bNextMin = pNext == NULL || static_cast<CExtControlBar*>(pNext)->IsMinimizedInRow();
  return !(IsMinimizedInRow() && bNextMin);
}

bool CExtControlBar::IsLeadingSplitterActive() const { return IsTrailingSplitterActive(); }

void CExtControlBar::TrackSplitter() {
  CancelOtherTracking();
  if (!IsSplitterMoveAllowed()) return;
  m_nTrackingFlags |= TRACK_SPLITTER;
  CExtMouseCaptureSink::SetCapture(m_hWnd);
  if (!IsLiveSplitterMoveEnabled()) {
    CPoint pt;
    ::GetCursorPos(&pt);
    m_nTrackerPos = IsHorzDocked() ? pt.x : pt.y;
    m_nTrackerValue = 0;
    DrawSplitterTracker(false);
  }
  RunTrackingLoop(true);
}

void CExtControlBar::UpdateSplitter() {
  if (!IsSplitterMoving()) return;
  const bool bHorz = IsHorzDocked();
  const bool bLeading = (m_nNcFlags & NC_LEADING_SPLITTER) != 0;
  CPoint pt;
  ::GetCursorPos(&pt);
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const int x = bHorz ? pt.x : pt.y;
  const int nStart = bHorz ? rcWnd.left : rcWnd.top;
  const int nEnd = bHorz ? rcWnd.right : rcWnd.bottom;
  const CRect& rcSplitter = bLeading ? m_rcLeadingSplitter : m_rcTrailingSplitter;
  const int s = BarRowMath::LeadingHalf(bHorz ? rcSplitter.Width() : rcSplitter.Height());
  const int nLength = Length(this, bHorz);
  const int nMin = bHorz ? GetMinWidth() : GetMinHeight();
  int nNew = bLeading ? nLength + s + nStart - x : x + s - nStart;
  nNew = std::max(nNew, nMin);
  const int nValue = nLength - nNew;
  if (nValue == m_nTrackerValue) return;
  m_nTrackerValue = nValue;
  if (IsLiveSplitterMoveEnabled()) {
    ApplySplitter(nValue);
    m_nTrackerValue = 0;
    return;
  }
  // The tracker stays between the limits the row's minimum lengths leave.
  int nLow = nStart + nMin, nHigh = nEnd - nMin;
  if (m_pDockBar != NULL) {
    CRect rcDock;
    m_pDockBar->GetWindowRect(&rcDock);
    const int nPos = m_pDockBar->FindBar(this);
    int nSumBefore = 0, nSumAfter = 0;
    bool bAfter = false;
    int nFirst = nPos, nEndPos = nPos;
    while (nFirst > 0 && m_pDockBar->m_arrBars[nFirst - 1] != NULL) --nFirst;
    while (nEndPos < m_pDockBar->m_arrBars.GetSize() && m_pDockBar->m_arrBars[nEndPos] != NULL) ++nEndPos;
    for (int i = nFirst; i < nEndPos; ++i) {
      CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
      if (pBar == NULL || !pBar->IsVisible()) continue;
      int nMinOf = 0;
      if (IsResizableLibraryBar(pBar)) {
        nMinOf = bHorz ? static_cast<CExtControlBar*>(pBar)->GetMinWidth()
                       : static_cast<CExtControlBar*>(pBar)->GetMinHeight();
      } else {
        CRect rc;
        pBar->GetWindowRect(&rc);
        nMinOf = bHorz ? rc.Width() : rc.Height();
      }
      if (i <= nPos && !bAfter) nSumBefore += nMinOf;
      if (i > nPos) {
        bAfter = true;
        nSumAfter += nMinOf;
      }
    }
    if (bLeading) {
      nLow = (bHorz ? rcDock.left : rcDock.top) + nSumBefore;
      nHigh = nEnd - nMin;
    } else {
      nLow = nStart + nMin;
      nHigh = (bHorz ? rcDock.right : rcDock.bottom) - nSumAfter;
    }
  }
  DrawSplitterTracker(true);
  m_nTrackerPos = std::max(nLow, std::min(x, std::max(nLow, nHigh)));
  DrawSplitterTracker(false);
}

void CExtControlBar::ApplySplitter(int v) {
  CExtControlBar* pNeighbour = SplitterNeighbour();
  const bool bHorz = IsHorzDocked();
  BarRowMath::Bar bar = {static_cast<int>(Length(this, bHorz)), bHorz ? GetMinWidth() : GetMinHeight(), true};
  if (pNeighbour != NULL) {
    BarRowMath::Bar other = {static_cast<int>(Length(pNeighbour, bHorz)),
                             bHorz ? pNeighbour->GetMinWidth() : pNeighbour->GetMinHeight(), true};
    BarRowMath::MoveSplitter(bar, other, v);
    Length(pNeighbour, bHorz) = other.nLength;
  } else {
    bar.nLength = std::max(bar.nLength - v, bar.nMin);
  }
  Length(this, bHorz) = bar.nLength;
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout();
  if (m_pDockBar != NULL && m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(m_pDockBar)->PropagateDynamicLayout();
}

void CExtControlBar::StopSplitter(bool bCancelled) {
  if (!IsSplitterMoving()) return;
  m_nTrackingFlags &= ~BYTE(TRACK_SPLITTER);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (IsLiveSplitterMoveEnabled()) return;
  DrawSplitterTracker(true);
  if (!bCancelled && m_nTrackerValue != 0) ApplySplitter(m_nTrackerValue);
  m_nTrackerValue = 0;
}

void CExtControlBar::DrawSplitterTracker(bool bErase) {
  const bool bHorz = IsHorzDocked();
  const bool bLeading = (m_nNcFlags & NC_LEADING_SPLITTER) != 0;
  const CRect& rcSplitter = bLeading ? m_rcLeadingSplitter : m_rcTrailingSplitter;
  const int nThick = bHorz ? rcSplitter.Width() : rcSplitter.Height();
  CRect rc;
  GetWindowRect(&rc);
  if (bHorz) {
    rc.left = m_nTrackerPos - BarRowMath::LeadingHalf(nThick);
    rc.right = m_nTrackerPos + BarRowMath::TrailingHalf(nThick);
  } else {
    rc.top = m_nTrackerPos - BarRowMath::LeadingHalf(nThick);
    rc.bottom = m_nTrackerPos + BarRowMath::TrailingHalf(nThick);
  }
  DrawTrackerStrip(rc, bErase);
}

// Mouse handlers ---------------------------------------------------------------------------

bool CExtControlBar::DispatchMouseMove(UINT nFlags, CPoint point) {
  if (IsDragging()) {
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    UpdateDrag(ptScreen, (nFlags & MK_CONTROL) != 0);
    return true;
  }
  UpdateTrackingCursor(point);
  if ((m_nNcFlags & NC_BUTTON_HOVER) != 0) return true;
  if (IsRowResizing()) {
    UpdateRowResize();
    return true;
  }
  if (IsSplitterMoving()) {
    UpdateSplitter();
    return true;
  }
  return false;
}

void CExtControlBar::UpdateTrackingCursor(CPoint ptClient) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  // A command drag sets its own cursors.
  if (pSite != NULL && pSite->GetDraggedNode() != NULL) return;
  const bool bCustomize = pSite != NULL && pSite->IsCustomizeMode();
  if (!bCustomize && IsInContextHelpMode(m_hWnd)) return;
  const HCURSOR hClass = reinterpret_cast<HCURSOR>(::GetClassLongPtrA(m_hWnd, GCLP_HCURSOR));
  // The point in window coordinates, where the caption and buttons live.
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  const CPoint ptWnd(ptClient.x + rcClient.left - rcWnd.left, ptClient.y + rcClient.top - rcWnd.top);
  const bool bOverCaption = m_pDockBar != NULL && m_rcCaption.PtInRect(ptWnd);
  const bool bHorz = IsHorzDocked();
  HCURSOR hCursor = NULL;
  if (IsFixedMode()) {
    hCursor = hClass;
  } else if (IsRowResizing()) {
    hCursor = bHorz ? g_hCursorSizeNS : g_hCursorSizeWE;
  } else if (IsSplitterMoving()) {
    hCursor = bHorz ? g_hCursorSizeWE : g_hCursorSizeNS;
  } else if ((m_nTrackingFlags & TRACK_DRAG) != 0) {
    hCursor = !IsFixedSizeLayout()                 ? g_hCursorArrow
              : g_DragState.m_nCursorHint == 1   ? g_hCursorSizeWE
              : g_DragState.m_nCursorHint == 2   ? g_hCursorSizeNS
                                                 : g_hCursorSizeAll;
  } else if ((m_nTrackingFlags & TRACK_DRAG_LOOP) != 0) {
    hCursor = (IsFixedSizeLayout() && bOverCaption) ? g_hCursorSizeAll : g_hCursorArrow;
  } else if (bOverCaption) {
    for (INT_PTR i = 0; i < m_arrNcButtons.GetSize() && hCursor == NULL; ++i) {
      const CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
      if (pButton->IsDisplayed()) hCursor = pButton->GetCursorAt(ptWnd.x, ptWnd.y);
    }
    if (hCursor == NULL)
      hCursor = (IsDragAllowed() && IsFixedSizeLayout()) ? g_hCursorSizeAll : g_hCursorArrow;
  } else {
    hCursor = hClass;
  }
  if (hCursor != NULL && ::GetCursor() != hCursor) ::SetCursor(hCursor);
}
