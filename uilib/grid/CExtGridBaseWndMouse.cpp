// Mouse buttons: selecting presses, drag selection, live and tracker
// resizing, item drag, and the one way every tracking ends (WM_CANCELMODE).

#include "uilib/grid/CExtGridBaseWnd.h"

#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>
#include <cstdlib>

typedef CExtGridHitTestInfo HT;

namespace {

bool KeyDown(int vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; }

struct Mods {
  bool bCtrlAlone, bShiftAlone, bNone;
  Mods() {
    const bool bCtrl = KeyDown(VK_CONTROL), bShift = KeyDown(VK_SHIFT), bAlt = KeyDown(VK_MENU);
    bCtrlAlone = bCtrl && !bShift && !bAlt;
    bShiftAlone = bShift && !bCtrl && !bAlt;
    bNone = !bCtrl && !bShift && !bAlt;
  }
};

}  // namespace

// Hooks --------------------------------------------------------------------------------------

bool CExtGridBaseWnd::OnOuterCellClick(INT, INT nEvent, UINT, CPoint) {
  if (nEvent >= 1 && nEvent <= 3 && m_wndContentExpand.GetSafeHwnd() != NULL)
    SendMessage(WM_CANCELMODE);
  return false;
}

bool CExtGridBaseWnd::QueryColumnExtentRange(LONG, INT* pnMin, INT* pnMax) {
  if (pnMin != NULL) *pnMin = 0;
  if (pnMax != NULL) *pnMax = 32767;
  return true;
}

bool CExtGridBaseWnd::QueryRowExtentRange(LONG, INT* pnMin, INT* pnMax) {
  if (pnMin != NULL) *pnMin = 0;
  if (pnMax != NULL) *pnMax = 32767;
  return true;
}

bool CExtGridBaseWnd::IsResizableAt(bool bColumn, LONG nIndex) {
  INT nMin = 0, nMax = 0;
  return bColumn ? QueryColumnExtentRange(nIndex, &nMin, &nMax)
                 : QueryRowExtentRange(nIndex, &nMin, &nMax);
}

void CExtGridBaseWnd::ClampExtent(INT* pnExtent, INT nMin, INT nMax, const CExtGridHitTestInfo&,
                                  bool) {
  if (pnExtent == NULL) return;
  if (*pnExtent < nMin) *pnExtent = nMin;
  if (*pnExtent > nMax) *pnExtent = nMax;
}

void CExtGridBaseWnd::ApplySeriesExtent(bool, LONG, INT) {}

bool CExtGridBaseWnd::CanStartItemDrag() { return false; }

CSize CExtGridBaseWnd::QueryDragThreshold() { return CSize(3, 3); }

void CExtGridBaseWnd::DoItemDrag(const CExtGridHitTestInfo&) {}

bool CExtGridBaseWnd::PrepareItemDrag(const CExtGridHitTestInfo& htInfo) {
  if (KeyDown(VK_MENU) || KeyDown(VK_SHIFT) || !CanStartItemDrag() ||
      !htInfo.IsValidInnerCell() || GetFocusMode() == GRID_FOCUS_NONE)
    return false;
  m_htDragStart = htInfo;
  const CPoint ptCell(htInfo.m_nColNo, htInfo.m_nRowNo);
  SetFocusedCell(ptCell, false, false, false, false);
  RedrawAfterLayout();
  if (IsCellSelected(ptCell.x, ptCell.y)) return true;
  const bool bCtrl = KeyDown(VK_CONTROL);
  const bool bMulti = (GetScrollItemWndStyle() & (GRID_MULTI_ROW | GRID_MULTI_COLUMN)) != 0;
  SelectFocusArea(ptCell, !(bCtrl && bMulti), false, true);
  return bCtrl ? false : GetSelectionAreaCount() > 0;
}

// Resize tracking -----------------------------------------------------------------------------

void CExtGridBaseWnd::DrawResizeTracker(LONG nExtent) {
  if (GetSafeHwnd() == NULL) return;
  const bool bColumn = m_eTracking == TRACK_RESIZE_COLUMN;
  const CRect& rcInner = m_htTracked.m_rcInner;
  const LONG nIndex = bColumn ? m_htTracked.m_nColNo : m_htTracked.m_nRowNo;
  LONG nAt = (bColumn ? rcInner.left : rcInner.top) + nExtent;
  if (!(nIndex == 0 && nExtent == 0)) --nAt;
  const CRect rcView = GetViewRect();
  CRect rcLine;
  if (bColumn) {
    const LONG nTop = m_rcOuterTop.IsRectEmpty() ? rcView.top : m_rcOuterTop.top;
    const LONG nBottom = m_rcOuterBottom.IsRectEmpty() ? rcView.bottom : m_rcOuterBottom.bottom;
    rcLine.SetRect(nAt, nTop, nAt + 1, nBottom);
  } else {
    const LONG nLeft = m_rcOuterLeft.IsRectEmpty() ? rcView.left : m_rcOuterLeft.left;
    const LONG nRight = m_rcOuterRight.IsRectEmpty() ? rcView.right : m_rcOuterRight.right;
    rcLine.SetRect(nLeft, nAt, nRight, nAt + 1);
  }
  CClientDC dc(this);
  CBrush* pBrush = CDC::GetHalftoneBrush();
  CBrush* pOld = pBrush != NULL ? dc.SelectObject(pBrush) : NULL;
  dc.PatBlt(rcLine.left, rcLine.top, rcLine.Width(), rcLine.Height(), PATINVERT);
  if (pOld != NULL) dc.SelectObject(pOld);
}

void CExtGridBaseWnd::TrackResizeStep(bool bStart, bool bEnd, const POINT* pPoint) {
  const bool bColumn = m_eTracking == TRACK_RESIZE_COLUMN;
  if (!bColumn && m_eTracking != TRACK_RESIZE_ROW) return;
  const DWORD dwLiveBit = bColumn ? GRID_LIVE_RESIZE_COLUMNS : GRID_LIVE_RESIZE_ROWS;
  const bool bLive = (GetScrollItemWndStyle() & dwLiveBit) != 0;
  const CRect& rcInner = m_htTracked.m_rcInner;
  const LONG nIndex = bColumn ? m_htTracked.m_nColNo : m_htTracked.m_nRowNo;
  const LONG nInnerExtent = bColumn ? rcInner.Width() : rcInner.Height();
  if (bEnd) {
    INT nExtent = m_nTrackExtent;
    ClampExtent(&nExtent, m_nTrackMin, m_nTrackMax, m_htTracked, bColumn);
    m_nTrackExtent = nExtent;
    if (!bLive) {
      DrawResizeTracker(0);
      DrawResizeTracker(m_nTrackExtent);
    }
    if (m_nTrackExtent != nInnerExtent) ApplySeriesExtent(bColumn, nIndex, m_nTrackExtent);
    return;
  }
  if (pPoint == NULL) return;
  if (bStart) {
    CloseTipsAndExpand();
    UpdateWindow();
    m_nResizeGrabX = rcInner.right - pPoint->x;
    m_nResizeGrabY = rcInner.bottom - pPoint->y;
  }
  INT nExtent = bColumn ? pPoint->x + m_nResizeGrabX - rcInner.left
                        : pPoint->y + m_nResizeGrabY - rcInner.top;
  if (nExtent < 0) nExtent = 0;
  ClampExtent(&nExtent, m_nTrackMin, m_nTrackMax, m_htTracked, bColumn);
  if (bStart) {
    ResetHover(false);
    UpdateView();
    UpdateCursor();
    if (bLive) {
      if (nExtent != m_nTrackExtent) {
        m_nTrackExtent = nExtent;
        ApplySeriesExtent(bColumn, nIndex, nExtent);
      }
    } else {
      m_nTrackExtent = nExtent;
      DrawResizeTracker(0);
      DrawResizeTracker(nExtent);
    }
    return;
  }
  if (nExtent == m_nTrackExtent) return;
  if (bLive) {
    m_nTrackExtent = nExtent;
    ApplySeriesExtent(bColumn, nIndex, nExtent);
  } else {
    DrawResizeTracker(m_nTrackExtent);
    m_nTrackExtent = nExtent;
    DrawResizeTracker(nExtent);
  }
}

// Ending -----------------------------------------------------------------------------------

void CExtGridBaseWnd::HandleCancelMode() {
  if ((m_nStateBits & STATE_IN_CANCEL_MODE) != 0) return;
  m_nStateBits |= STATE_IN_CANCEL_MODE;
  if (m_hWndInplaceEditor != NULL && ::IsWindow(m_hWndInplaceEditor)) {
    const HWND hWndEditor = m_hWndInplaceEditor;
    m_hWndInplaceEditor = NULL;
    ::DestroyWindow(hWndEditor);
  }
  CloseTipsAndExpand();
  if (m_eTracking == TRACK_RESIZE_COLUMN || m_eTracking == TRACK_RESIZE_ROW)
    TrackResizeStep(false, true, NULL);
  m_eTracking = TRACK_NONE;
  m_nTrackMin = m_nTrackMax = m_nTrackExtent = 0;
  m_htTracked.Empty();
  ResetHover(true);
  if (HoldsCapture()) ::ReleaseCapture();
  m_nStateBits &= BYTE(~STATE_IN_CANCEL_MODE);
}

// Presses ----------------------------------------------------------------------------------

void CExtGridBaseWnd::HandleLButtonDown(UINT nFlags, CPoint point, bool& bHandled) {
  bHandled = true;
  if (m_eTracking != TRACK_NONE) {
    SendMessage(WM_CANCELMODE);
    if (m_eTracking != TRACK_NONE) return;
  }
  if ((m_nMouseActivateCode == MA_ACTIVATE || m_nMouseActivateCode == MA_ACTIVATEANDEAT) &&
      ::GetFocus() != m_hWnd)
    SetFocus();
  if (OnOuterCellClick(1, 1, nFlags, point)) return;
  const DWORD dwStyle = GetScrollItemWndStyle();
  auto startMode = [&](INT eMode) {
    m_eTracking = eMode;
    if (!HoldsCapture()) CWnd::SetCapture();
    UpdateCursor();
  };
  // Resizing
  CExtGridHitTestInfo ht(point);
  HitTest(ht, true, true);
  if ((dwStyle & GRID_RESIZE_ANY) != 0 && (ht.m_dwAreaFlags & HT::EDGE_MASK) != 0 &&
      ht.m_nColNo >= 0 && ht.m_nRowNo >= 0 && !ht.IsCorner()) {
    const DWORD dw = ht.m_dwAreaFlags;
    const bool bInner = (dw & HT::AREA_INNER) != 0;
    const bool bColumnSide = (dw & HT::AREA_COLUMN_SIDES) != 0;
    const bool bRowSide = (dw & HT::AREA_ROW_SIDES) != 0;
    const bool bEdgeV = (dw & (HT::EDGE_TOP | HT::EDGE_BOTTOM)) != 0;
    const bool bEdgeH = (dw & (HT::EDGE_LEFT | HT::EDGE_RIGHT)) != 0;
    INT nMin = 0, nMax = 0;
    int nResize = 0;
    if (bEdgeV && ((bInner && (dwStyle & GRID_RESIZE_ROWS_INNER) != 0) ||
                   (bColumnSide && (dwStyle & GRID_RESIZE_ROWS_OUTER) != 0)) &&
        QueryRowExtentRange(ht.m_nRowNo, &nMin, &nMax))
      nResize = TRACK_RESIZE_ROW;
    else if (bEdgeH && ((bInner && (dwStyle & GRID_RESIZE_COLUMNS_INNER) != 0) ||
                        (bRowSide && (dwStyle & GRID_RESIZE_COLUMNS_OUTER) != 0)) &&
             QueryColumnExtentRange(ht.m_nColNo, &nMin, &nMax))
      nResize = TRACK_RESIZE_COLUMN;
    if (nResize != 0) {
      const bool bColumn = nResize == TRACK_RESIZE_COLUMN;
      INT nExtent = bColumn ? ht.m_rcInner.Width() : ht.m_rcInner.Height();
      m_nTrackMin = nMin;
      m_nTrackMax = nMax;
      ClampExtent(&nExtent, nMin, nMax, ht, bColumn);
      m_nTrackExtent = nExtent;
      m_htTracked = ht;
      startMode(nResize);
      TrackResizeStep(true, false, &point);
      return;
    }
  }
  // Item drag
  CExtGridHitTestInfo hit(point);
  HitTest(hit, false, false);
  if (PrepareItemDrag(hit)) {
    m_eTracking = TRACK_ITEM_DRAG;
    if (!HoldsCapture()) CWnd::SetCapture();
    return;
  }
  // Selection
  const DWORD dwMode = GetFocusMode();
  if (dwMode == GRID_FOCUS_NONE || (hit.m_nColNo < 0 && hit.m_nRowNo < 0)) {
    bHandled = false;
    return;
  }
  const Mods mod;
  const bool bMultiRow = (dwStyle & GRID_MULTI_ROW) != 0;
  const bool bMultiColumn = (dwStyle & GRID_MULTI_COLUMN) != 0;
  const bool bDrag = (dwStyle & GRID_DRAG_SELECTS) != 0;
  const bool bToEnd = (dwStyle & GRID_FOCUS_TO_RANGE_END) != 0;
  const bool bKeep = (dwStyle & GRID_MULTI_AREA) != 0 && (mod.bCtrlAlone || mod.bShiftAlone);
  const bool bClear = !bKeep;
  if (mod.bNone && OnOuterCellClick(1, 3, nFlags, point)) return;
  const LONG nColumns = GetColumnCount(), nRows = GetRowCount();
  const bool bHasArea = GetSelectionAreaCount() > 0;
  const LONG nLastArea = GetSelectionAreaCount() - 1;
  const CPoint ptFocus = GetFocusedCell();
  bool bColumnSide = false;
  const bool bOuter = hit.IsValidOuterCell(&bColumnSide);
  if (bOuter && bColumnSide) {
    // A row from a left or right outer cell.
    if ((dwStyle & GRID_OUTER_SELECTS_ROW) == 0 || nColumns <= 0 ||
        !(dwMode == GRID_FOCUS_ROWS || (dwMode == GRID_FOCUS_CELLS && bMultiRow)))
      return;
    const LONG nRow = hit.m_nRowNo;
    const bool bLeft = (hit.m_dwAreaFlags & HT::AREA_LEFT) != 0;
    const CRect rcRow(bLeft ? nColumns - 1 : 0, nRow, bLeft ? 0 : nColumns - 1, nRow);
    if (bMultiRow && mod.bShiftAlone && bHasArea) {
      CRect rcArea = m_arrSelAreas[nLastArea];
      if (rcArea.bottom != nRow) {
        rcArea.bottom = nRow;
        SetFocusedCell(CPoint(ptFocus.x, nRow), false, false, false, false);
        ReplaceSelectionArea(nLastArea, rcArea, true);
      }
    } else {
      if (!bToEnd)
        SetFocusedCell(CPoint(ptFocus.x >= 0 ? ptFocus.x : 0, nRow), false, false, false, false);
      SelectRange(rcRow, bClear, false, true);
    }
    EnsureRowVisible(nRow, true);
    if (bDrag && bMultiRow) startMode(TRACK_OUTER_ROWS);
    return;
  }
  if (bOuter) {
    // A column from a top or bottom outer cell.
    if ((dwStyle & GRID_OUTER_SELECTS_COLUMN) == 0 || nRows <= 0 ||
        !(dwMode == GRID_FOCUS_COLUMNS || (dwMode == GRID_FOCUS_CELLS && bMultiColumn)))
      return;
    const LONG nColumn = hit.m_nColNo;
    const bool bTop = (hit.m_dwAreaFlags & HT::AREA_TOP) != 0;
    const CRect rcColumn(nColumn, bTop ? nRows - 1 : 0, nColumn, bTop ? 0 : nRows - 1);
    if (bMultiColumn && mod.bShiftAlone && bHasArea) {
      CRect rcArea = m_arrSelAreas[nLastArea];
      if (rcArea.right != nColumn) {
        rcArea.right = nColumn;
        SetFocusedCell(CPoint(nColumn, ptFocus.y), false, false, false, false);
        ReplaceSelectionArea(nLastArea, rcArea, true);
      }
    } else {
      if (!bToEnd)
        SetFocusedCell(CPoint(nColumn, ptFocus.y >= 0 ? ptFocus.y : 0), false, false, false,
                       false);
      SelectRange(rcColumn, bClear, false, true);
    }
    EnsureColumnVisible(nColumn, true);
    if (bDrag && bMultiColumn) startMode(TRACK_OUTER_COLUMNS);
    return;
  }
  if ((hit.m_dwAreaFlags & HT::AREA_INNER) == 0) return;
  const bool bVirtual = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL ||
                        GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
  if (dwMode == GRID_FOCUS_COLUMNS || dwMode == GRID_FOCUS_ROWS) {
    const bool bColumns = dwMode == GRID_FOCUS_COLUMNS;
    const LONG nIndex = bColumns ? hit.m_nColNo : hit.m_nRowNo;
    if (nIndex < 0) return;
    const bool bMulti = bColumns ? bMultiColumn : bMultiRow;
    const bool bSelected = bColumns ? IsCellSelected(nIndex, -1) : IsCellSelected(-1, nIndex);
    if (bMulti && CanStartItemDrag() && (mod.bNone || (mod.bCtrlAlone && bSelected && bKeep)))
      return;
    if (bMulti && mod.bShiftAlone && bHasArea) {
      CRect rcArea = m_arrSelAreas[nLastArea];
      (bColumns ? rcArea.right : rcArea.bottom) = nIndex;
      ReplaceSelectionArea(nLastArea, rcArea, true);
    } else {
      if (!bToEnd)
        SetFocusedCell(bColumns ? CPoint(nIndex, ptFocus.y >= 0 ? ptFocus.y : 0)
                                : CPoint(ptFocus.x >= 0 ? ptFocus.x : 0, nIndex),
                       false, false, false, false);
      const CRect rc = bColumns ? CRect(nIndex, 0, nIndex, std::max<LONG>(0, nRows - 1))
                                : CRect(0, nIndex, std::max<LONG>(0, nColumns - 1), nIndex);
      SelectRange(rc, bClear, false, true);
    }
    if (bColumns)
      EnsureColumnVisible(nIndex, true);
    else
      EnsureRowVisible(nIndex, true);
    if (bDrag && bMulti) startMode(bColumns ? TRACK_COLUMNS : TRACK_ROWS);
    return;
  }
  // Cells
  const CPoint ptCell(hit.m_nColNo, hit.m_nRowNo);
  if (!bVirtual && (ptCell.x < 0 || ptCell.y < 0)) return;
  if (bClear) {
    SetFocusedCell(ptCell, true, true, true, true);
  } else if ((bMultiRow || bMultiColumn) && CanStartItemDrag() && mod.bCtrlAlone &&
             IsCellSelected(ptCell.x, ptCell.y)) {
    return;
  } else if ((bMultiRow || bMultiColumn) && mod.bShiftAlone && bHasArea) {
    CRect rcArea = m_arrSelAreas[nLastArea];
    const CRect rcOld = rcArea;
    if (bMultiRow) rcArea.bottom = ptCell.y;
    if (bMultiColumn) rcArea.right = ptCell.x;
    if (rcArea != rcOld) {
      if (!bToEnd) SetFocusedCell(ptCell, false, false, false, false);
      ReplaceSelectionArea(nLastArea, rcArea, true);
    }
  } else {
    if (!bToEnd) SetFocusedCell(ptCell, true, true, false, true);
    SelectFocusArea(ptCell, false, false, true);
  }
  if (bDrag) {
    if (bMultiRow && bMultiColumn)
      startMode(TRACK_CELLS);
    else if (bMultiColumn)
      startMode(TRACK_CELLS_COLUMNS);
    else if (bMultiRow)
      startMode(TRACK_CELLS_ROWS);
  }
}

// Pointer moves ------------------------------------------------------------------------------

void CExtGridBaseWnd::HandleMouseMove(UINT, CPoint point, bool& bHandled) {
  bHandled = true;
  switch (m_eTracking) {
    case TRACK_NONE: {
      if (HoldsCapture()) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        const HWND hWndUnder = ::WindowFromPoint(ptScreen);
        if (hWndUnder != m_hWnd && hWndUnder != m_wndToolTip.GetSafeHwnd() &&
            hWndUnder != m_wndContentExpand.GetSafeHwnd()) {
          CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.PeekSharedTip();
          if (pTip == NULL || hWndUnder != pTip->GetSafeHwnd()) ResetHover(true);
          return;
        }
      }
      if (!UpdateHover(&point)) bHandled = false;
      return;
    }
    case TRACK_RESIZE_COLUMN:
    case TRACK_RESIZE_ROW:
      TrackResizeStep(false, false, &point);
      return;
    case TRACK_ITEM_DRAG: {
      CExtGridHitTestInfo ht(point);
      HitTest(ht, false, false);
      const CSize sizeThreshold = QueryDragThreshold();
      const CPoint& ptStart = m_htDragStart.m_ptClient;
      // Within the threshold means at most its size away on both axes.
      if (HT::CompareRecords(ht, m_htDragStart, false, false, false) &&
          std::abs(point.x - ptStart.x) <= sizeThreshold.cx &&
          std::abs(point.y - ptStart.y) <= sizeThreshold.cy)
        return;
      const CExtGridHitTestInfo htStart = m_htDragStart;
      if (HoldsCapture()) ::ReleaseCapture();
      DoItemDrag(htStart);
      return;
    }
    default:
      break;
  }
  // Drag selection (modes 1 to 7)
  CExtGridHitTestInfo ht(point);
  HitTest(ht, false, false);
  const DWORD dw = ht.m_dwAreaFlags;
  const bool bInner = (dw & HT::AREA_INNER) != 0 && !ht.IsCorner();
  bool bColumnSide = false;
  const bool bOuter = ht.IsValidOuterCell(&bColumnSide);
  bool bMatch = false;
  switch (m_eTracking) {
    case TRACK_OUTER_ROWS:
      bMatch = bOuter && bColumnSide;
      break;
    case TRACK_OUTER_COLUMNS:
      bMatch = bOuter && !bColumnSide;
      break;
    case TRACK_ROWS:
    case TRACK_COLUMNS:
    case TRACK_CELLS:
      bMatch = bInner;
      break;
    case TRACK_CELLS_ROWS:
      bMatch = bInner || (bOuter && bColumnSide);
      break;
    case TRACK_CELLS_COLUMNS:
      bMatch = bInner || (bOuter && !bColumnSide);
      break;
    default:
      break;
  }
  if (!bMatch || GetSelectionAreaCount() == 0) return;
  const DWORD dwStyle = GetScrollItemWndStyle();
  const bool bRows = m_eTracking == TRACK_OUTER_ROWS || m_eTracking == TRACK_ROWS ||
                     m_eTracking == TRACK_CELLS_ROWS || m_eTracking == TRACK_CELLS;
  const bool bColumns = m_eTracking == TRACK_OUTER_COLUMNS || m_eTracking == TRACK_COLUMNS ||
                        m_eTracking == TRACK_CELLS_COLUMNS || m_eTracking == TRACK_CELLS;
  CRect rcArea = m_arrSelAreas[m_arrSelAreas.GetSize() - 1];
  const CRect rcOld = rcArea;
  const bool bSeriesMode = m_eTracking <= TRACK_COLUMNS;
  if (bRows && ht.m_nRowNo >= 0 && ht.m_nRowNo != rcArea.bottom) {
    rcArea.bottom = ht.m_nRowNo;
    if (bSeriesMode && (dwStyle & GRID_MULTI_ROW) == 0) rcArea.top = ht.m_nRowNo;
  }
  if (bColumns && ht.m_nColNo >= 0 && ht.m_nColNo != rcArea.right) {
    rcArea.right = ht.m_nColNo;
    if (bSeriesMode && (dwStyle & GRID_MULTI_COLUMN) == 0) rcArea.left = ht.m_nColNo;
  }
  if (rcArea == rcOld) return;
  if ((dwStyle & GRID_FOCUS_TO_RANGE_END) == 0) {
    CPoint ptFocus = GetFocusedCell();
    if (bRows) ptFocus.y = rcArea.bottom;
    if (bColumns) ptFocus.x = rcArea.right;
    if (m_eTracking == TRACK_ROWS && ht.m_nColNo >= 0) ptFocus.x = ht.m_nColNo;
    if (m_eTracking == TRACK_COLUMNS && ht.m_nRowNo >= 0) ptFocus.y = ht.m_nRowNo;
    SetFocusedCell(ptFocus, false, false, false, false);
  }
  SelectRange(rcArea, false, true, true);
}

// Releases and other buttons ---------------------------------------------------------------------

void CExtGridBaseWnd::HandleLButtonUp(UINT nFlags, CPoint point, bool& bHandled) {
  if (m_eTracking != TRACK_ITEM_DRAG || !CanStartItemDrag()) {
    if (m_eTracking != TRACK_NONE) SendMessage(WM_CANCELMODE);
    bHandled = OnOuterCellClick(1, 0, nFlags, point);
    return;
  }
  bHandled = true;
  SendMessage(WM_CANCELMODE);
  const Mods mod;
  if (!mod.bNone && !mod.bCtrlAlone) return;
  CExtGridHitTestInfo ht(point);
  HitTest(ht, false, false);
  const DWORD dwMode = GetFocusMode();
  if (dwMode == GRID_FOCUS_NONE || (ht.m_dwAreaFlags & HT::AREA_INNER) == 0) return;
  const DWORD dwStyle = GetScrollItemWndStyle();
  const bool bMultiRow = (dwStyle & GRID_MULTI_ROW) != 0;
  const bool bMultiColumn = (dwStyle & GRID_MULTI_COLUMN) != 0;
  const bool bKeep = (dwStyle & GRID_MULTI_AREA) != 0 && mod.bCtrlAlone;
  const bool bToEnd = (dwStyle & GRID_FOCUS_TO_RANGE_END) != 0;
  const LONG nColumns = GetColumnCount(), nRows = GetRowCount();
  if (dwMode == GRID_FOCUS_COLUMNS || dwMode == GRID_FOCUS_ROWS) {
    const bool bColumns = dwMode == GRID_FOCUS_COLUMNS;
    const LONG nIndex = bColumns ? ht.m_nColNo : ht.m_nRowNo;
    if (nIndex < 0) return;
    const CRect rc = bColumns ? CRect(nIndex, 0, nIndex, std::max<LONG>(0, nRows - 1))
                              : CRect(0, nIndex, std::max<LONG>(0, nColumns - 1), nIndex);
    const bool bSelected = bColumns ? IsCellSelected(nIndex, -1) : IsCellSelected(-1, nIndex);
    if (mod.bNone) {
      SelectRange(rc, true, false, false);
      SetFocusedCell(bColumns ? CPoint(nIndex, 0) : CPoint(0, nIndex), false, false, false,
                     false);
      RedrawAfterLayout();
    } else if (bSelected && (bColumns ? bMultiColumn : bMultiRow) && bKeep) {
      SelectRange(rc, false, false, true);
      if (bColumns)
        EnsureColumnVisible(nIndex, true);
      else
        EnsureRowVisible(nIndex, true);
    }
    return;
  }
  if (!ht.IsValidInnerCell()) return;
  const CPoint ptCell(ht.m_nColNo, ht.m_nRowNo);
  if (mod.bNone) {
    SelectRange(CRect(ptCell.x, ptCell.y, ptCell.x, ptCell.y), true, false, false);
    SetFocusedCell(ptCell, true, true, false, true);
    RedrawAfterLayout();
  } else if (IsCellSelected(ptCell.x, ptCell.y) && (bMultiRow || bMultiColumn) && bKeep) {
    if (!bToEnd) SetFocusedCell(ptCell, false, false, false, false);
    SelectRange(CRect(ptCell.x, ptCell.y, ptCell.x, ptCell.y), false, false, true);
  }
}

void CExtGridBaseWnd::HandleButton(UINT message, UINT nFlags, CPoint point, bool& bHandled) {
  bHandled = false;
  switch (message) {
    case WM_LBUTTONDOWN:
      HandleLButtonDown(nFlags, point, bHandled);
      return;
    case WM_LBUTTONUP:
      HandleLButtonUp(nFlags, point, bHandled);
      return;
    case WM_LBUTTONDBLCLK:
      bHandled = OnOuterCellClick(1, 2, nFlags, point);
      return;
    default:
      break;
  }
  if (m_eTracking != TRACK_NONE) {
    SendMessage(WM_CANCELMODE);
    bHandled = true;
    return;
  }
  INT nButton = 2, nEvent = 1;
  switch (message) {
    case WM_RBUTTONDOWN:
      break;
    case WM_RBUTTONUP:
      nEvent = 0;
      break;
    case WM_RBUTTONDBLCLK:
      nEvent = 2;
      break;
    case WM_MBUTTONDOWN:
      nButton = 4;
      break;
    case WM_MBUTTONUP:
      nButton = 4, nEvent = 0;
      break;
    case WM_MBUTTONDBLCLK:
      nButton = 4, nEvent = 2;
      break;
    default:
      return;
  }
  bHandled = OnOuterCellClick(nButton, nEvent, nFlags, point);
}
