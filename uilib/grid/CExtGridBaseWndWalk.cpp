// The one walk over the visible areas that paints and hit-tests, the cell
// rectangles on request, the hit test, and the base painting of a cell.

#include "uilib/grid/CExtGridBaseWnd.h"

#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <cstdlib>

typedef CExtGridHitTestInfo HT;

namespace {

INT ColumnTypeOf(DWORD dwArea) {
  if ((dwArea & HT::AREA_LEFT) != 0) return -1;
  if ((dwArea & HT::AREA_RIGHT) != 0) return 1;
  return 0;
}

INT RowTypeOf(DWORD dwArea) {
  if ((dwArea & HT::AREA_TOP) != 0) return -1;
  if ((dwArea & HT::AREA_BOTTOM) != 0) return 1;
  return 0;
}

LONG Plain(LONG n) { return n < 0 ? ~n : n; }

bool IsItemLike(CExtScrollItemWnd::SCROLL_TYPE e) {
  return e == CExtScrollItemWnd::SCROLL_TYPE_ITEM || e == CExtScrollItemWnd::SCROLL_TYPE_VIRTUAL;
}

// 0 to 255, weighted as the eye weighs the channels.
int LightnessOf(COLORREF clr) {
  return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

COLORREF Midway(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
             (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

// Where the walk starts -------------------------------------------------------------------

// The visible range of the walk, and the first series and its position on
// each axis (kept for the series walks).
static CRect CalcWalkRange(CExtGridBaseWnd& grid, LONG& nFirstColumn, LONG& xFirst,
                           LONG& nFirstRow, LONG& yFirst) {
  CRect rcRange = grid.GetVisibleRange();
  const CRect rcView = grid.GetViewRect();
  if (IsItemLike(grid.GetHorzScrollType())) {
    nFirstColumn = rcRange.left;
    xFirst = rcView.left;
    // Never past the last column of a counted axis.
    if (grid.GetColumnCount() >= 0 && rcRange.right > grid.GetColumnCount() - 1)
      rcRange.right = grid.GetColumnCount() - 1;
  } else {
    LONG nFirst = 0, nLast = -1;
    grid.CalcVisibleColumnRange(nFirst, nLast, xFirst);
    rcRange.left = nFirstColumn = nFirst;
    rcRange.right = nLast;
  }
  if (IsItemLike(grid.GetVertScrollType())) {
    nFirstRow = rcRange.top;
    yFirst = rcView.top;
    if (grid.GetRowCount() >= 0 && rcRange.bottom > grid.GetRowCount() - 1)
      rcRange.bottom = grid.GetRowCount() - 1;
  } else {
    LONG nFirst = 0, nLast = -1;
    grid.CalcVisibleRowRange(nFirst, nLast, yFirst);
    rcRange.top = nFirstRow = nFirst;
    rcRange.bottom = nLast;
  }
  return rcRange;
}

// The walk ------------------------------------------------------------------------------------

void CExtGridBaseWnd::PaintVisibleItems(CDC& dc, bool bFocus) {
  if (GetSafeHwnd() == NULL || dc.GetSafeHdc() == NULL) return;
  const HDC hDC = dc.GetSafeHdc();
  CExtDcTextColorScope textColor(hDC, GetItemColor(COLOR_BTNTEXT));
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  CFont* pFont = GetDefaultFont();
  CExtDcSelectScope font(hDC, pFont != NULL ? pFont->GetSafeHandle() : NULL);
  WalkVisibleAreas(dc, bFocus, NULL);
}

void CExtGridBaseWnd::WalkVisibleAreas(CDC& dc, bool bFocus, CExtGridHitTestInfo* pHT) {
  const bool bPaint = dc.GetSafeHdc() != NULL && pHT == NULL;
  if ((!bPaint && pHT == NULL) || GetSafeHwnd() == NULL) return;
  if (!bPaint) {
    pHT->m_dwAreaFlags = 0;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!rcClient.PtInRect(pHT->m_ptClient)) return;
  }
  const CRect rcView = GetViewRect();
  const struct {
    const CRect* prc;
    DWORD dwArea;
  } arrCorners[] = {
      {&m_rcOuterTopLeft, HT::OUTER_TOP_LEFT},
      {&m_rcOuterTopRight, HT::OUTER_TOP_RIGHT},
      {&m_rcOuterBottomLeft, HT::OUTER_BOTTOM_LEFT},
      {&m_rcOuterBottomRight, HT::OUTER_BOTTOM_RIGHT},
  };
  if (!bPaint) {
    for (const auto& corner : arrCorners) {
      if (!corner.prc->IsRectEmpty() && corner.prc->PtInRect(pHT->m_ptClient)) {
        pHT->m_dwAreaFlags = corner.dwArea;
        return;
      }
    }
  }
  const CRect rcRange =
      CalcWalkRange(*this, m_nWalkFirstColumn, m_xWalkFirstColumn, m_nWalkFirstRow,
                    m_yWalkFirstRow);
  if (rcRange.right < rcRange.left && rcRange.bottom < rcRange.top) return;
  const DWORD dwStyle = GetScrollItemWndStyle();
  const bool bHorzPlain = !IsItemLike(GetHorzScrollType());
  const bool bVertPlain = !IsItemLike(GetVertScrollType());
  const bool bByRows = (dwStyle & GRID_WALK_BY_COLUMNS) == 0 ? !bVertPlain : bHorzPlain;

  struct Area {
    const CRect* prc;
    DWORD dwArea;
    LONG nCount;
  };
  const Area inner = {&rcView, HT::AREA_INNER, 1};
  const Area top = {&m_rcOuterTop, HT::OUTER_TOP, GetOuterRowCountTop()};
  const Area bottom = {&m_rcOuterBottom, HT::OUTER_BOTTOM, GetOuterRowCountBottom()};
  const Area left = {&m_rcOuterLeft, HT::OUTER_LEFT, GetOuterColumnCountLeft()};
  const Area right = {&m_rcOuterRight, HT::OUTER_RIGHT, GetOuterColumnCountRight()};
  const Area arrByRows[] = {inner, right, left, bottom, top};
  const Area arrByColumns[] = {inner, bottom, top, right, left};
  const Area* arrAreas = bByRows ? arrByRows : arrByColumns;

  for (int i = 0; i < 5; ++i) {
    const Area& area = arrAreas[i];
    if (area.nCount <= 0 || area.prc->IsRectEmpty()) continue;
    if (bPaint ? !dc.RectVisible(area.prc) : !area.prc->PtInRect(pHT->m_ptClient)) continue;
    if (bPaint) PaintOuterAreas(dc, *area.prc, area.dwArea);
    bool bHandled = false;
    if (area.dwArea == HT::AREA_INNER) {
      bool bStop = false;
      if (bByRows) {
        LONG y = m_yWalkFirstRow;
        int nOrdinal = 0;
        for (LONG nRow = m_nWalkFirstRow; nRow <= rcRange.bottom && !bStop; ++nRow, ++nOrdinal) {
          int nBefore = 0, nAfter = 0;
          const int h = GetRowExtent(nRow, &nBefore, &nAfter);
          if (h == 0) continue;
          const CRect rcRow(rcView.left, y, rcView.right, y + h);
          const CRect rcInner(rcRow.left, rcRow.top + nBefore, rcRow.right, rcRow.bottom - nAfter);
          y += h;
          if (PaintItemsAlongRow(dc, LPARAM(pHT), rcRow, rcInner, nOrdinal, nRow, rcRange, bStop,
                                 HT::AREA_INNER, bFocus)) {
            bHandled = true;
            break;
          }
        }
      } else {
        LONG x = m_xWalkFirstColumn;
        int nOrdinal = 0;
        for (LONG nColumn = m_nWalkFirstColumn; nColumn <= rcRange.right && !bStop;
             ++nColumn, ++nOrdinal) {
          int nBefore = 0, nAfter = 0;
          const int w = GetColumnExtent(nColumn, &nBefore, &nAfter);
          if (w == 0) continue;
          const CRect rcColumn(x, rcView.top, x + w, rcView.bottom);
          const CRect rcInner(rcColumn.left + nBefore, rcColumn.top, rcColumn.right - nAfter,
                              rcColumn.bottom);
          x += w;
          if (PaintItemsAlongColumn(dc, LPARAM(pHT), rcColumn, rcInner, nOrdinal, nColumn,
                                    rcRange, bStop, HT::AREA_INNER, bFocus)) {
            bHandled = true;
            break;
          }
        }
      }
    } else {
      bHandled = WalkOuterArea(dc, bPaint, bFocus, pHT, *area.prc, area.dwArea, bByRows, rcRange);
    }
    if (!bPaint) {
      // The area held the point: a cell was hit, or the area alone is.
      if (!bHandled) {
        pHT->m_dwAreaFlags = area.dwArea;
        pHT->m_nColNo = pHT->m_nRowNo = pHT->m_nVisibleColNo = pHT->m_nVisibleRowNo = -1;
      }
      return;
    }
  }
  if (!bPaint) return;
  for (const auto& corner : arrCorners)
    if (!corner.prc->IsRectEmpty() && dc.RectVisible(corner.prc))
      PaintOuterAreas(dc, *corner.prc, corner.dwArea);
}

bool CExtGridBaseWnd::WalkOuterArea(CDC& dc, bool bPaint, bool bFocus, CExtGridHitTestInfo* pHT,
                                    const CRect& rcArea, DWORD dwArea, bool bByRows,
                                    const CRect& rcRange) {
  const bool bColumnSide = (dwArea & HT::AREA_COLUMN_SIDES) != 0;
  const bool bFirstSide = (dwArea & (HT::AREA_LEFT | HT::AREA_TOP)) != 0;
  const INT nColType = ColumnTypeOf(dwArea), nRowType = RowTypeOf(dwArea);
  const LONG nOuterCount = bColumnSide ? (bFirstSide ? GetOuterColumnCountLeft()
                                                     : GetOuterColumnCountRight())
                                       : (bFirstSide ? GetOuterRowCountTop()
                                                     : GetOuterRowCountBottom());
  if (bColumnSide == bByRows) {
    // Cell by cell, for each visible inner series across the outer ones.
    bool bStopSeries = false;
    LONG nPos = bByRows ? m_yWalkFirstRow : m_xWalkFirstColumn;
    const LONG nFirst = bByRows ? m_nWalkFirstRow : m_nWalkFirstColumn;
    const LONG nLast = bByRows ? rcRange.bottom : rcRange.right;
    int nOrdinal = 0;
    for (LONG nSeries = nFirst; nSeries <= nLast && !bStopSeries; ++nSeries, ++nOrdinal) {
      int nBefore = 0, nAfter = 0;
      const int nExtent = bByRows ? GetRowExtent(nSeries, &nBefore, &nAfter)
                                  : GetColumnExtent(nSeries, &nBefore, &nAfter);
      if (nExtent == 0) continue;
      const LONG a = nPos, b = nPos + nExtent;
      nPos = b;
      LONG nAcross = bByRows ? rcArea.left : rcArea.top;
      bool bStopOuter = false;
      for (LONG i = 0; i < nOuterCount; ++i) {
        const int nOuter = bByRows ? GetOuterColumnWidth(bFirstSide, i, false)
                                   : GetOuterRowHeight(bFirstSide, i, true);
        CRect rcCell, rcInner;
        if (bByRows) {
          rcCell.SetRect(nAcross, a, nAcross + nOuter, b);
          rcInner.SetRect(rcCell.left, a + nBefore, rcCell.right, b - nAfter);
        } else {
          rcCell.SetRect(a, nAcross, b, nAcross + nOuter);
          rcInner.SetRect(a + nBefore, rcCell.top, b - nAfter, rcCell.bottom);
        }
        nAcross += nOuter;
        if (rcCell.IsRectEmpty()) continue;
        if (bPaint ? !dc.RectVisible(&rcCell) : !rcCell.PtInRect(pHT->m_ptClient)) continue;
        const LONG nColumn = bByRows ? i : nSeries, nRow = bByRows ? nSeries : i;
        AdjustCellContentRect(nColumn, nRow, nColType, nRowType, rcCell, rcInner);
        bool& bStopColumns = bByRows ? bStopOuter : bStopSeries;
        bool& bStopRows = bByRows ? bStopSeries : bStopOuter;
        if (PaintItemCell(dc, LPARAM(pHT), bByRows ? int(i) : nOrdinal,
                          bByRows ? nOrdinal : int(i), bByRows ? ~i : nSeries,
                          bByRows ? nSeries : ~i, rcCell, rcInner, rcRange, bStopColumns,
                          bStopRows, dwArea, bFocus))
          return true;
        if (bStopOuter || bStopSeries) break;
      }
    }
    return false;
  }
  // Series by series along the outer ones.
  LONG nPos = bByRows ? rcArea.top : rcArea.left;
  bool bStop = false;
  for (LONG i = 0; i < nOuterCount && !bStop; ++i) {
    if (bByRows) {
      const int h = GetOuterRowHeight(bFirstSide, i, true);
      const CRect rcRow(rcArea.left, nPos, rcArea.right, nPos + h);
      nPos += h;
      if (PaintItemsAlongRow(dc, LPARAM(pHT), rcRow, rcRow, int(i), ~i, rcRange, bStop, dwArea,
                             bFocus))
        return true;
    } else {
      const int w = GetOuterColumnWidth(bFirstSide, i, false);
      const CRect rcColumn(nPos, rcArea.top, nPos + w, rcArea.bottom);
      nPos += w;
      if (PaintItemsAlongColumn(dc, LPARAM(pHT), rcColumn, rcColumn, int(i), ~i, rcRange, bStop,
                                dwArea, bFocus))
        return true;
    }
  }
  return false;
}

// One series ---------------------------------------------------------------------------------

bool CExtGridBaseWnd::PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow,
                                         const RECT& rcItemArea, int nRowOrdinal, int nRow,
                                         const RECT& rcVisibleRange, bool& bStop, DWORD dwFlags,
                                         bool bFocus) {
  CExtGridHitTestInfo* pHT = reinterpret_cast<CExtGridHitTestInfo*>(lReserved);
  const bool bPaint = dc.GetSafeHdc() != NULL && pHT == NULL;
  if (nRow >= 0 && OnPreWalkRow(nRow, dwFlags)) {
    bStop = true;
    return false;
  }
  const CRect rcRowR(rcRow);
  if (rcRowR.Width() == 0 || rcRowR.Height() == 0) return false;
  if (GetColumnCount() == 0 && GetRowCount() == 0) return false;
  if (bPaint && !dc.RectVisible(&rcRowR)) return false;
  if (!bPaint) {
    if (pHT == NULL) return false;
    const CPoint& pt = pHT->m_ptClient;
    if (pt.x < rcRowR.left || pt.x > rcRowR.right || pt.y < rcRowR.top || pt.y > rcRowR.bottom)
      return false;
  }
  const CRect rcView = GetViewRect();
  const bool bExtra = !::EqualRect(&rcRow, &rcItemArea);
  if (bPaint && bExtra)
    OnRowWalk(false, dc, rcRow, rcItemArea, pHT, m_nWalkFirstColumn, rcVisibleRange, dwFlags,
              bFocus);
  const INT nColType = ColumnTypeOf(dwFlags), nRowType = RowTypeOf(dwFlags);
  LONG x = m_xWalkFirstColumn;
  int nOrdinal = 0;
  bool bHandled = false;
  for (LONG nColumn = m_nWalkFirstColumn; nColumn <= rcVisibleRange.right; ++nColumn, ++nOrdinal) {
    int nBefore = 0, nAfter = 0;
    const int w = GetColumnExtent(nColumn, &nBefore, &nAfter);
    const LONG x0 = x;
    x += w;
    if (x0 >= rcView.right || x <= rcView.left) continue;
    CRect rcCell(x0, rcRow.top, x, rcRow.bottom);
    CRect rcInner(x0 + nBefore, rcItemArea.top, x - nAfter, rcItemArea.bottom);
    AdjustCellContentRect(nColumn, Plain(nRow), nColType, nRowType, rcCell, rcInner);
    bool bStopColumns = false;
    if (PaintItemCell(dc, lReserved, nOrdinal, nRowOrdinal, nColumn, nRow, rcCell, rcInner,
                      rcVisibleRange, bStopColumns, bStop, dwFlags, bFocus)) {
      bHandled = true;
      break;
    }
    if (bStopColumns || bStop) break;
  }
  if (bPaint && bExtra)
    OnRowWalk(true, dc, rcRow, rcItemArea, pHT, m_nWalkFirstColumn, rcVisibleRange, dwFlags,
              bFocus);
  return bHandled;
}

bool CExtGridBaseWnd::PaintItemsAlongColumn(CDC& dc, LPARAM lReserved, const RECT& rcColumn,
                                            const RECT& rcItemArea, int nColumnOrdinal,
                                            int nColumn, const RECT& rcVisibleRange, bool& bStop,
                                            DWORD dwFlags, bool bFocus) {
  CExtGridHitTestInfo* pHT = reinterpret_cast<CExtGridHitTestInfo*>(lReserved);
  const bool bPaint = dc.GetSafeHdc() != NULL && pHT == NULL;
  if (nColumn >= 0 && OnPreWalkColumn(nColumn, dwFlags)) {
    bStop = true;
    return false;
  }
  const CRect rcColumnR(rcColumn);
  if (rcColumnR.Width() == 0 || rcColumnR.Height() == 0) return false;
  if (GetColumnCount() == 0 && GetRowCount() == 0) return false;
  if (bPaint && !dc.RectVisible(&rcColumnR)) return false;
  if (!bPaint) {
    if (pHT == NULL) return false;
    const CPoint& pt = pHT->m_ptClient;
    if (pt.x < rcColumnR.left || pt.x > rcColumnR.right || pt.y < rcColumnR.top ||
        pt.y > rcColumnR.bottom)
      return false;
  }
  const CRect rcView = GetViewRect();
  const bool bExtra = !::EqualRect(&rcColumn, &rcItemArea);
  if (bPaint && bExtra)
    OnColumnWalk(false, dc, rcColumn, rcItemArea, pHT, m_nWalkFirstRow, rcVisibleRange, dwFlags,
                 bFocus);
  const INT nColType = ColumnTypeOf(dwFlags), nRowType = RowTypeOf(dwFlags);
  LONG y = m_yWalkFirstRow;
  int nOrdinal = 0;
  bool bHandled = false;
  for (LONG nRow = m_nWalkFirstRow; nRow <= rcVisibleRange.bottom; ++nRow, ++nOrdinal) {
    int nBefore = 0, nAfter = 0;
    const int h = GetRowExtent(nRow, &nBefore, &nAfter);
    const LONG y0 = y;
    y += h;
    if (y0 >= rcView.bottom || y <= rcView.top) continue;
    CRect rcCell(rcColumn.left, y0, rcColumn.right, y);
    CRect rcInner(rcItemArea.left, y0 + nBefore, rcItemArea.right, y - nAfter);
    AdjustCellContentRect(Plain(nColumn), nRow, nColType, nRowType, rcCell, rcInner);
    bool bStopRows = false;
    if (PaintItemCell(dc, lReserved, nColumnOrdinal, nOrdinal, nColumn, nRow, rcCell, rcInner,
                      rcVisibleRange, bStop, bStopRows, dwFlags, bFocus)) {
      bHandled = true;
      break;
    }
    if (bStopRows || bStop) break;
  }
  if (bPaint && bExtra)
    OnColumnWalk(true, dc, rcColumn, rcItemArea, pHT, m_nWalkFirstRow, rcVisibleRange, dwFlags,
                 bFocus);
  return bHandled;
}

// One cell ---------------------------------------------------------------------------------------

bool CExtGridBaseWnd::PaintItemCell(CDC& dc, LPARAM lReserved, int nColumnOrdinal,
                                    int nRowOrdinal, int nColumn, int nRow, const RECT& rcCell,
                                    const RECT& rcItem, const RECT& rcVisibleRange,
                                    bool& bStopFirst, bool& bStopSecond, DWORD dwFlags,
                                    bool bFocus) {
  CExtGridHitTestInfo* pHT = reinterpret_cast<CExtGridHitTestInfo*>(lReserved);
  const bool bPaint = dc.GetSafeHdc() != NULL && pHT == NULL;
  const CRect rcCellR(rcCell), rcInner(rcItem);
  if (rcCellR.Width() <= 0 || rcCellR.Height() <= 0) return false;
  if (bPaint && !dc.RectVisible(&rcCellR)) return false;
  const INT nColType = ColumnTypeOf(dwFlags), nRowType = RowTypeOf(dwFlags);
  // The column query is asked with the column and the row query with the row.
  if (nColType == 0 && nColumn >= 0 && OnPreWalkColumn(nColumn, dwFlags)) {
    bStopFirst = true;
    return false;
  }
  if (nRowType == 0 && nRow >= 0 && OnPreWalkRow(nRow, dwFlags)) {
    bStopSecond = true;
    return false;
  }
  if (!bPaint) {
    if (pHT == NULL || !rcCellR.PtInRect(pHT->m_ptClient)) return false;
    pHT->m_nRowNo = nRow;
    pHT->m_nColNo = nColumn;
    pHT->m_nVisibleRowNo = nRowOrdinal;
    pHT->m_nVisibleColNo = nColumnOrdinal;
    pHT->m_dwAreaFlags = dwFlags & HT::AREA_MASK;
    pHT->m_rcCell = rcCellR;
    pHT->m_rcInner = rcInner;
    if (!rcInner.PtInRect(pHT->m_ptClient)) return true;
    const CRect rcMargins = GetContentMargins();
    const CPoint& pt = pHT->m_ptClient;
    if (pt.x < rcInner.left + rcMargins.left) pHT->m_dwAreaFlags |= HT::EDGE_LEFT;
    if (pt.y < rcInner.top + rcMargins.top) pHT->m_dwAreaFlags |= HT::EDGE_TOP;
    if (pt.x >= rcInner.right - rcMargins.right) pHT->m_dwAreaFlags |= HT::EDGE_RIGHT;
    if (pt.y >= rcInner.bottom - rcMargins.bottom) pHT->m_dwAreaFlags |= HT::EDGE_BOTTOM;
    return true;
  }
  const LONG nColumnPlain = Plain(nColumn), nRowPlain = Plain(nRow);
  const DWORD dwPaintFlags = CalcPaintFlags(nColumnPlain, nRowPlain, nColType, nRowType, bFocus);
  PaintCell(dc, nColumnOrdinal, nRowOrdinal, nColumnPlain, nRowPlain, rcCellR, rcInner,
            rcVisibleRange, dwFlags & HT::AREA_MASK, dwPaintFlags);
  return false;
}

DWORD CExtGridBaseWnd::CalcPaintFlags(LONG nColumn, LONG nRow, INT nColType, INT nRowType,
                                      bool bFocus) {
  const DWORD E = GetScrollItemWndStyleEx();
  const CExtGridHitTestInfo& hover = m_htHover;
  bool bHoverColumnSide = false;
  const bool bHoverOuter = hover.IsValidOuterCell(&bHoverColumnSide);
  const bool bHoverInner = hover.IsValidInnerCell();
  DWORD dw = 0;
  if (nColType != 0 || nRowType != 0) {
    const bool bColumnSide = nColType != 0;
    if ((E & GRID_EX_HOVER_OUTER) != 0 && (E & GRID_EX_HL_HOVER_OUTER) != 0 && bHoverOuter) {
      if (bHoverColumnSide && bColumnSide && nRow == hover.m_nRowNo)
        dw |= HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW;
      else if (!bHoverColumnSide && !bColumnSide && nColumn == hover.m_nColNo)
        dw |= HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW;
    }
    if (dw == 0 && (E & GRID_EX_HOVER_INNER) != 0 && bHoverInner) {
      if (bColumnSide && nRow == hover.m_nRowNo && (E & GRID_EX_HL_OUTER_ROW) != 0)
        dw |= HT::BG_HOVER_ROW;
      if (!bColumnSide && nColumn == hover.m_nColNo && (E & GRID_EX_HL_OUTER_COLUMN) != 0)
        dw |= HT::BG_HOVER_COLUMN;
    }
    if (!bColumnSide) {
      if ((E & GRID_EX_SEL_COLUMN_OUTER) != 0 && IsCellSelected(nColumn, -1))
        dw |= HT::BG_SELECTED_IN_COLUMN;
      if ((E & GRID_EX_FOCUS_COLUMN_OUTER) != 0 && nColumn == m_nFocusColumn)
        dw |= HT::BG_FOCUS_COLUMN;
    } else {
      if ((E & GRID_EX_SEL_ROW_OUTER) != 0 && IsCellSelected(-1, nRow))
        dw |= HT::BG_SELECTED_IN_ROW;
      if ((E & GRID_EX_FOCUS_ROW_OUTER) != 0 && nRow == m_nFocusRow) dw |= HT::BG_FOCUS_ROW;
    }
  } else {
    if ((E & GRID_EX_HOVER_INNER) != 0 && (E & GRID_EX_HL_HOVER_INNER) != 0 && bHoverInner) {
      if (nColumn == hover.m_nColNo && nRow == hover.m_nRowNo)
        dw |= HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW;
      else if (nColumn == hover.m_nColNo && (E & GRID_EX_HL_INNER_COLUMN) != 0)
        dw |= HT::BG_HOVER_COLUMN;
      else if (nRow == hover.m_nRowNo && (E & GRID_EX_HL_INNER_ROW) != 0)
        dw |= HT::BG_HOVER_ROW;
    }
    if (dw == 0 && (E & GRID_EX_HOVER_OUTER) != 0 && (E & GRID_EX_HL_HOVER_OUTER) != 0 &&
        bHoverOuter) {
      if (bHoverColumnSide && nRow == hover.m_nRowNo && (E & GRID_EX_HL_INNER_ROW) != 0)
        dw |= HT::BG_HOVER_ROW;
      if (!bHoverColumnSide && nColumn == hover.m_nColNo && (E & GRID_EX_HL_INNER_COLUMN) != 0)
        dw |= HT::BG_HOVER_COLUMN;
    }
    if ((E & GRID_EX_SEL_COLUMN_INNER) != 0 && IsCellSelected(nColumn, -1))
      dw |= HT::BG_SELECTED_IN_COLUMN;
    if ((E & GRID_EX_SEL_ROW_INNER) != 0 && IsCellSelected(-1, nRow)) dw |= HT::BG_SELECTED_IN_ROW;
    if ((E & GRID_EX_FOCUS_COLUMN_INNER) != 0 && nColumn == m_nFocusColumn)
      dw |= HT::BG_FOCUS_COLUMN;
    if ((E & GRID_EX_FOCUS_ROW_INNER) != 0 && nRow == m_nFocusRow) dw |= HT::BG_FOCUS_ROW;
  }
  if (bFocus) dw |= HT::BG_HAS_FOCUS;
  return dw;
}

// Base cell painting -------------------------------------------------------------------------

COLORREF CExtGridBaseWnd::QueryCellBackColor(CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                             DWORD) {
  return COLORREF(-1);
}

bool CExtGridBaseWnd::AreGridLinesVisible(bool bHorz, CDC&, LONG, LONG, LONG, LONG, INT, INT,
                                          DWORD, DWORD) {
  return bHorz ? HasStyleBit26() : HasStyleBit27();
}

void CExtGridBaseWnd::AdjustCellContentRect(LONG, LONG, INT, INT, RECT&, RECT&) {}

void CExtGridBaseWnd::OnRowWalk(bool, CDC&, const RECT&, const RECT&, CExtGridHitTestInfo*, LONG,
                                const RECT&, DWORD, bool) {}

void CExtGridBaseWnd::OnColumnWalk(bool, CDC&, const RECT&, const RECT&, CExtGridHitTestInfo*,
                                   LONG, const RECT&, DWORD, bool) {}

CRect CExtGridBaseWnd::GetContentMargins() const { return m_rcContentMargins; }

void CExtGridBaseWnd::PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn,
                                LONG nRow, const RECT& rcCell, const RECT& rcInnerIn,
                                const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                DWORD dwPaintFlags) {
  (void)rcCell;
  const CRect R(rcInnerIn);
  if (R.IsRectEmpty() || dc.GetSafeHdc() == NULL) return;
  const INT nColType = ColumnTypeOf(dwAreaFlags), nRowType = RowTypeOf(dwAreaFlags);
  const COLORREF B = QueryCellBackColor(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType,
                                        nRowType, dwAreaFlags, dwPaintFlags);
  const bool bPressed = (dwPaintFlags & HT::BG_PRESSED) != 0;
  const bool bHover = (dwPaintFlags & HT::BG_HIGHLIGHT_1) != 0;
  const bool bSelMark = (dwPaintFlags & HT::BG_HIGHLIGHT_2) != 0;
  const bool bFocusMark = (dwPaintFlags & HT::BG_HIGHLIGHT_3) != 0;
  const bool bFocus = (dwPaintFlags & HT::BG_HAS_FOCUS) != 0;
  const HDC hDC = dc.GetSafeHdc();
  CExtDcBkColorScope bkColor(hDC, ::GetBkColor(hDC));
  auto fillPressed = [&]() {
    CRect rc = R;
    if ((dwPaintFlags & HT::BG_SELECTED_GAP_RIGHT) != 0) --rc.right;
    if ((dwPaintFlags & HT::BG_SELECTED_GAP_BOTTOM) != 0) --rc.bottom;
    dc.FillSolidRect(&rc, GetItemColor(COLOR_3DDKSHADOW));
  };
  auto fillBrush = [&](int nKind) {
    if (CBrush* pBrush = GetItemBrush(nKind)) ::FillRect(hDC, &R, HBRUSH(pBrush->GetSafeHandle()));
  };
  if (B != COLORREF(-1) && !bPressed) dc.FillSolidRect(&R, B);
  if (nColType != 0 || nRowType != 0) {
    if ((GetScrollItemWndStyleEx() & GRID_EX_THEMED_HEADERS) != 0) {
      CExtThemeApiTable& themes = g_PaintManager.m_UxTheme;
      // Only a usable table, as for the outer areas: an unthemed program keeps
      // the grid's own header cells even where the style data opens.
      if (themes.IsThemingUsable(true) && themes.OpenThemeCached(m_hWnd, L"HEADER") != NULL) {
        const int nState = bPressed ? HIS_PRESSED
                                    : ((dwPaintFlags & HT::BG_HIGHLIGHT_1) == HT::BG_HIGHLIGHT_1
                                           ? HIS_HOT
                                           : HIS_NORMAL);
        const HRESULT hr = themes.CallDrawThemeBackground(hDC, HP_HEADERITEM, nState, &R, &R);
        themes.CloseCurrentTheme(false);
        if (hr == S_OK) return;
      }
    }
    if (B != COLORREF(-1))
      dc.FillSolidRect(&R, B);
    else if (bPressed)
      fillPressed();
    else if (bFocusMark)
      fillBrush(-3);
    else if (bSelMark)
      fillBrush(-2);
    else if (bHover)
      fillBrush(-1);
    // A marked or hovered header keeps its edges: a row of marked headers
    // would otherwise run together into one band.
    if (B == COLORREF(-1) && !bPressed)
      dc.Draw3dRect(&R, GetItemColor(COLOR_3DHILIGHT), GetItemColor(COLOR_3DSHADOW));
    return;
  }
  if (B != COLORREF(-1))
    dc.FillSolidRect(&R, B);
  else if (bPressed)
    fillPressed();
  else if (bFocusMark)
    fillBrush(3);
  else if (bSelMark)
    fillBrush(2);
  else if (bHover)
    fillBrush(1);
  bool H = false, V = false;
  if (!bPressed) {
    H = AreGridLinesVisible(true, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType,
                            nRowType, dwAreaFlags, dwPaintFlags);
    V = AreGridLinesVisible(false, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType,
                            nRowType, dwAreaFlags, dwPaintFlags);
  }
  if (bFocus || (GetScrollItemWndStyle() & GRID_SELECTION_WITHOUT_FOCUS) != 0) {
    if (!bPressed && IsCellSelectedForPaint(nColumn, nRow)) {
      if (B != COLORREF(-1))
        dc.FillSolidRect(&R, B);
      else if (bFocus)
        dc.FillSolidRect(&R, GetItemColor(COLOR_HIGHLIGHT));
      else {
        // The selection of a grid without the focus takes the face colour;
        // where the face is nearly the window's white (the Office 2003
        // family), the selection could not be told from the other cells and
        // goes halfway to the shadow.
        COLORREF clrSelection = GetItemColor(COLOR_3DFACE);
        if (std::abs(LightnessOf(clrSelection) - LightnessOf(GetItemColor(COLOR_WINDOW))) < 24)
          clrSelection = Midway(clrSelection, GetItemColor(COLOR_3DSHADOW));
        dc.FillSolidRect(&R, clrSelection);
      }
    }
    const DWORD dwMode = GetFocusMode();
    if (dwMode != GRID_FOCUS_NONE && bFocus) {
      const bool bVirtualH = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL;
      const bool bVirtualV = GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
      if (dwMode == GRID_FOCUS_CELLS) {
        if (nColumn == m_nFocusColumn && nRow == m_nFocusRow) {
          CRect rc = R;
          if (V) --rc.right;
          if (H) --rc.bottom;
          PaintFocusRect(dc, rc);
        }
      } else if (dwMode == GRID_FOCUS_COLUMNS && nColumn == m_nFocusColumn) {
        CRect rc = R;
        if (H) --rc.top;
        if (V) --rc.right;
        const LONG nExtra = H ? 0 : 1;
        PaintFocusRect(dc, CRect(rc.left, rc.top - nExtra, rc.left, rc.bottom + nExtra));
        PaintFocusRect(dc, CRect(rc.right, rc.top - nExtra, rc.right, rc.bottom + nExtra));
        const LONG nFirstRow = bVirtualV ? rcVisibleRange.top : 0;
        const LONG nLastRow = bVirtualV ? rcVisibleRange.bottom : GetRowCount() - 1;
        if (nRow == nFirstRow) PaintFocusRect(dc, CRect(rc.left, rc.top + 1, rc.right, rc.top + 1));
        if (nRow == nLastRow)
          PaintFocusRect(dc, CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom - 1));
      } else if (dwMode == GRID_FOCUS_ROWS && nRow == m_nFocusRow) {
        CRect rc = R;
        if (V) --rc.left;
        if (H) --rc.bottom;
        const LONG nExtra = V ? 0 : 1;
        PaintFocusRect(dc, CRect(rc.left - nExtra, rc.top, rc.right + nExtra, rc.top));
        PaintFocusRect(dc, CRect(rc.left - nExtra, rc.bottom, rc.right + nExtra, rc.bottom));
        const LONG nFirstColumn = bVirtualH ? rcVisibleRange.left : 0;
        const LONG nLastColumn = bVirtualH ? rcVisibleRange.right : GetColumnCount() - 1;
        if (nColumn == nFirstColumn)
          PaintFocusRect(dc, CRect(rc.left + 1, rc.top, rc.left + 1, rc.bottom));
        if (nColumn == nLastColumn)
          PaintFocusRect(dc, CRect(rc.right - 1, rc.top, rc.right - 1, rc.bottom));
      }
    }
  }
  const COLORREF clrLine = GetItemColor(COLOR_3DFACE);
  if (H) {
    dc.FillSolidRect(R.left, R.top - 1, R.Width(), 1, clrLine);
    dc.FillSolidRect(R.left, R.bottom - 1, R.Width(), 1, clrLine);
  }
  if (V) {
    dc.FillSolidRect(R.left - 1, R.top, 1, R.Height(), clrLine);
    dc.FillSolidRect(R.right - 1, R.top, 1, R.Height(), clrLine);
  }
}

// Cell rectangles on request and the hit test -------------------------------------------------

bool CExtGridBaseWnd::CalcCellRects(LONG nColumn, LONG nRow, INT nColType, INT nRowType,
                                    RECT* prcCell, RECT* prcInner, LONG* pnVisibleColumn,
                                    LONG* pnVisibleRow) {
  if (prcCell != NULL) ::SetRectEmpty(prcCell);
  if (prcInner != NULL) ::SetRectEmpty(prcInner);
  if (pnVisibleColumn != NULL) *pnVisibleColumn = 0;
  if (pnVisibleRow != NULL) *pnVisibleRow = 0;
  if ((nColType != 0 && nRowType != 0) || GetSafeHwnd() == NULL) return false;
  LONG nFirstColumn = 0, xFirst = 0, nFirstRow = 0, yFirst = 0;
  const CRect rcRange = CalcWalkRange(*this, nFirstColumn, xFirst, nFirstRow, yFirst);
  CRect rcCell, rcInner;
  LONG nVisibleColumn = 0, nVisibleRow = 0;
  for (bool bHorz : {true, false}) {
    const INT nType = bHorz ? nColType : nRowType;
    const LONG nIndex = bHorz ? nColumn : nRow;
    LONGLONG nStart = 0, nExtent = 0;
    int nBefore = 0, nAfter = 0;
    LONG nCounter = 0;
    if (nType == 0) {
      const LONG nFirst = bHorz ? nFirstColumn : nFirstRow;
      const LONG nLast = bHorz ? rcRange.right : rcRange.bottom;
      if (nIndex < nFirst || nIndex > nLast) return false;
      nStart = bHorz ? xFirst : yFirst;
      for (LONG i = nFirst; i < nIndex; ++i, ++nCounter)
        nStart += bHorz ? GetColumnExtent(i, NULL, NULL) : GetRowExtent(i, NULL, NULL);
      nExtent = bHorz ? GetColumnExtent(nIndex, &nBefore, &nAfter)
                      : GetRowExtent(nIndex, &nBefore, &nAfter);
    } else {
      const bool bFirstSide = nType < 0;
      const CRect& rcArea = bHorz ? (bFirstSide ? m_rcOuterLeft : m_rcOuterRight)
                                  : (bFirstSide ? m_rcOuterTop : m_rcOuterBottom);
      const LONG nCount = bHorz ? (bFirstSide ? GetOuterColumnCountLeft()
                                              : GetOuterColumnCountRight())
                                : (bFirstSide ? GetOuterRowCountTop() : GetOuterRowCountBottom());
      if (rcArea.IsRectEmpty() || nIndex < 0 || nIndex >= nCount) return false;
      nStart = bHorz ? rcArea.left : rcArea.top;
      for (LONG i = 0; i < nIndex; ++i, ++nCounter)
        nStart += bHorz ? GetOuterColumnWidth(bFirstSide, i, false)
                        : GetOuterRowHeight(bFirstSide, i, true);
      nExtent = bHorz ? GetOuterColumnWidth(bFirstSide, nIndex, false)
                      : GetOuterRowHeight(bFirstSide, nIndex, true);
    }
    if (bHorz) {
      rcCell.left = LONG(nStart);
      rcCell.right = LONG(nStart + nExtent);
      rcInner.left = rcCell.left + nBefore;
      rcInner.right = rcCell.right - nAfter;
      nVisibleColumn = nCounter;
    } else {
      rcCell.top = LONG(nStart);
      rcCell.bottom = LONG(nStart + nExtent);
      rcInner.top = rcCell.top + nBefore;
      rcInner.bottom = rcCell.bottom - nAfter;
      nVisibleRow = nCounter;
    }
  }
  AdjustCellContentRect(nColumn, nRow, nColType, nRowType, rcCell, rcInner);
  if (prcCell != NULL) *prcCell = rcCell;
  if (prcInner != NULL) *prcInner = rcInner;
  if (pnVisibleColumn != NULL) *pnVisibleColumn = nVisibleColumn;
  if (pnVisibleRow != NULL) *pnVisibleRow = nVisibleRow;
  return true;
}

CExtGridHitTestInfo& CExtGridBaseWnd::HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges,
                                              bool bDropLeadingEdges, bool bComputeDropHalf) {
  htInfo.m_dwAreaFlags = 0;
  if (GetSafeHwnd() == NULL) return htInfo;
  CDC dcNone;
  WalkVisibleAreas(dcNone, false, &htInfo);
  if ((htInfo.m_dwAreaFlags & HT::AREA_OUTER) != 0 && !htInfo.IsCorner() &&
      (htInfo.m_nColNo != -1 || htInfo.m_nRowNo != -1)) {
    if (htInfo.m_nColNo >= 0)
      htInfo.m_nRowNo = ~htInfo.m_nRowNo;
    else
      htInfo.m_nColNo = ~htInfo.m_nColNo;
  }
  const bool bCell = htInfo.m_nColNo >= 0 && htInfo.m_nRowNo >= 0 &&
                     (htInfo.m_dwAreaFlags & (HT::AREA_INNER | HT::AREA_OUTER)) != 0;
  if (bCell && bReAlignEdges) {
    const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
    for (bool bHorz : {true, false}) {
      const DWORD dwLeading = bHorz ? HT::EDGE_LEFT : HT::EDGE_TOP;
      const DWORD dwTrailing = bHorz ? HT::EDGE_RIGHT : HT::EDGE_BOTTOM;
      const LONG nIndex = bHorz ? htInfo.m_nColNo : htInfo.m_nRowNo;
      if ((htInfo.m_dwAreaFlags & dwLeading) == 0 || nIndex <= 0) continue;
      const INT nType = bHorz ? nColType : nRowType;
      // The series before; one of extent 0 is never hit, so it is passed.
      LONG nPrev = nIndex - 1;
      for (; nPrev >= 0; --nPrev) {
        LONG nExtent = 0;
        if (nType == 0)
          nExtent = bHorz ? GetColumnExtent(nPrev, NULL, NULL) : GetRowExtent(nPrev, NULL, NULL);
        else
          nExtent = bHorz ? GetOuterColumnWidth(nType < 0, nPrev, false)
                          : GetOuterRowHeight(nType < 0, nPrev, true);
        if (nExtent != 0) break;
      }
      if (nPrev < 0) continue;
      CRect rcCell, rcInner;
      LONG nVisibleColumn = 0, nVisibleRow = 0;
      const LONG nColumn = bHorz ? nPrev : htInfo.m_nColNo;
      const LONG nRow = bHorz ? htInfo.m_nRowNo : nPrev;
      // A series before the first one in view keeps the hit where it is.
      if (!CalcCellRects(nColumn, nRow, nColType, nRowType, &rcCell, &rcInner, &nVisibleColumn,
                         &nVisibleRow))
        continue;
      htInfo.m_nColNo = nColumn;
      htInfo.m_nRowNo = nRow;
      htInfo.m_rcCell = rcCell;
      htInfo.m_rcInner = rcInner;
      htInfo.m_nVisibleColNo = nVisibleColumn;
      htInfo.m_nVisibleRowNo = nVisibleRow;
      htInfo.m_dwAreaFlags = (htInfo.m_dwAreaFlags & ~dwLeading) | dwTrailing;
    }
  }
  if (bCell && bDropLeadingEdges) {
    if (htInfo.m_nColNo == 0) htInfo.m_dwAreaFlags &= ~DWORD(HT::EDGE_LEFT);
    if (htInfo.m_nRowNo == 0) htInfo.m_dwAreaFlags &= ~DWORD(HT::EDGE_TOP);
  }
  bool bColumnSide = false;
  if (bComputeDropHalf && htInfo.IsValidOuterCell(&bColumnSide)) {
    const CRect& rc = htInfo.m_rcInner;
    const bool bSecond = bColumnSide ? htInfo.m_ptClient.y >= rc.top + rc.Height() / 2
                                     : htInfo.m_ptClient.x >= rc.left + rc.Width() / 2;
    if (bSecond) htInfo.m_dwAreaFlags |= HT::DROP_AFTER;
  }
  return htInfo;
}
