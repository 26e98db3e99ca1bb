// Column and row extents of the grid window: they live in the header cell
// of each inner series (its extent layer), fit a series to its widest or
// tallest cell on request, and stretch all series to fill the view by the
// cells' proportional weights.

#include "uilib/grid/CExtGridWnd.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"

#include <algorithm>
#include <vector>

namespace {

typedef CExtGridHitTestInfo HT;

const INT kExtentMax = 0x7FFF;

}  // namespace

CExtGridCell* CExtGridWnd::GetSeriesHeaderCell(bool bColumns, LONG nIndex) {
  if (nIndex < 0) return NULL;
  if (bColumns) {
    if (GetOuterRowCountTop() > 0) return GetCell(nIndex, 0, 0, -1, NULL, true, true);
    if (GetOuterRowCountBottom() > 0) return GetCell(nIndex, 0, 0, 1, NULL, true, true);
    if (GetRowCount() > 0) return GetCell(nIndex, 0, 0, 0, NULL, true, true);
    return NULL;
  }
  if (GetOuterColumnCountLeft() > 0) return GetCell(0, nIndex, -1, 0, NULL, true, true);
  if (GetOuterColumnCountRight() > 0) return GetCell(0, nIndex, 1, 0, NULL, true, true);
  if (GetColumnCount() > 0) return GetCell(0, nIndex, 0, 0, NULL, true, true);
  return NULL;
}

namespace {

int SeriesExtent(CExtGridWnd& grid, bool bColumns, int nIndex, int* pBefore, int* pAfter, bool bUniform,
                 INT nDefault) {
  int nBefore = 0, nAfter = 0;
  int nResult = nDefault;
  if (!bUniform) {
    CExtGridCell* pCell = grid.GetSeriesHeaderCell(bColumns, nIndex);
    INT nExtent = 0;
    if (pCell != NULL && pCell->GetExtent(nExtent, 0)) {
      INT n = 0;
      if (pCell->GetExtraSpace(n, true)) nBefore = n;
      n = 0;
      if (pCell->GetExtraSpace(n, false)) nAfter = n;
      nResult = nBefore + nExtent + nAfter;
    }
  }
  if (pBefore != NULL) *pBefore = nBefore;
  if (pAfter != NULL) *pAfter = nAfter;
  return nResult;
}

}  // namespace

int CExtGridWnd::GetColumnExtent(int nColumn, int* pExtraBefore, int* pExtraAfter) {
  return SeriesExtent(*this, true, nColumn, pExtraBefore, pExtraAfter, IsUniformColumnWidth(),
                      GetDefaultColumnWidth());
}

int CExtGridWnd::GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter) {
  return SeriesExtent(*this, false, nRow, pExtraBefore, pExtraAfter, IsUniformRowHeight(), GetDefaultRowHeight());
}

void CExtGridWnd::ReadSeriesRange(CExtGridCell* pCell, INT& nMin, INT& nMax, bool& bMinGiven, bool& bMaxGiven) {
  nMin = 0, nMax = kExtentMax;
  bMinGiven = bMaxGiven = false;
  if (pCell == NULL) return;
  INT n = 0;
  if (pCell->GetExtent(n, -1)) nMin = n, bMinGiven = true;
  if (pCell->GetExtent(n, 1)) nMax = n, bMaxGiven = true;
}

bool CExtGridWnd::CarriesExtent(CExtGridCell* pCell) {
  INT nExtent = 0;
  return pCell != NULL && pCell->GetExtent(nExtent, 0);
}

bool CExtGridWnd::QueryColumnExtentRange(LONG nColumn, INT* pnMin, INT* pnMax) {
  INT nMin = 2, nMax = kExtentMax;
  if (IsUniformColumnWidth()) {
    if (pnMin != NULL) *pnMin = nMin;
    if (pnMax != NULL) *pnMax = nMax;
    return true;
  }
  bool bMinGiven = false, bMaxGiven = false;
  CExtGridCell* pHeader = GetSeriesHeaderCell(true, nColumn);
  // Only a header cell that carries an extent can take a new one: without it
  // the drop would change nothing, so the column is not offered for resizing.
  const bool bCarries = CarriesExtent(pHeader);
  ReadSeriesRange(pHeader, nMin, nMax, bMinGiven, bMaxGiven);
  if (GetHorzScrollType() == SCROLL_TYPE_NONE && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_COLUMNS) != 0) {
    // The columns from this one to the last must still fill the view.
    LONGLONG T = 0, Smin = 0, Smax = 0;
    const LONG nCount = GetColumnCount();
    for (LONG i = nColumn; i < nCount; ++i) {
      int nBefore = 0, nAfter = 0;
      const LONGLONG w = LONGLONG(GetColumnExtent(i, &nBefore, &nAfter)) + nBefore + nAfter;
      T += w;
      if (i == nColumn) continue;
      INT nOtherMin = 0, nOtherMax = kExtentMax;
      bool bOtherMin = false, bOtherMax = false;
      ReadSeriesRange(GetSeriesHeaderCell(true, i), nOtherMin, nOtherMax, bOtherMin, bOtherMax);
      if (bOtherMin) {
        Smin += nOtherMin;
        Smax += bOtherMax ? nOtherMax : kExtentMax;
      } else {
        Smin += w;
        Smax += w;
      }
    }
    const LONGLONG nHigh = std::max<LONGLONG>(nMin, T - Smin);
    const LONGLONG nLow = std::min<LONGLONG>(nMax, T - Smax);
    const INT nNewMax = INT(std::min<LONGLONG>(nMax, nHigh));
    INT nNewMin = INT(std::max<LONGLONG>(nMin, nLow));
    nNewMin = std::min(nNewMin, nNewMax);
    nMin = nNewMin, nMax = nNewMax;
  }
  if (pnMin != NULL) *pnMin = nMin;
  if (pnMax != NULL) *pnMax = nMax;
  return nMin != nMax && bCarries;
}

bool CExtGridWnd::QueryRowExtentRange(LONG nRow, INT* pnMin, INT* pnMax) {
  INT nMin = 2, nMax = kExtentMax;
  bool bResult = true;
  if (!IsUniformRowHeight()) {
    bool bMinGiven = false, bMaxGiven = false;
    CExtGridCell* pHeader = GetSeriesHeaderCell(false, nRow);
    ReadSeriesRange(pHeader, nMin, nMax, bMinGiven, bMaxGiven);
    // As for columns: a row whose header cell carries no extent cannot take one.
    bResult = nMin != nMax && CarriesExtent(pHeader);
  }
  if (pnMin != NULL) *pnMin = nMin;
  if (pnMax != NULL) *pnMax = nMax;
  return bResult;
}

void CExtGridWnd::ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent) {
  if (bColumn ? IsUniformColumnWidth() : IsUniformRowHeight()) {
    if (bColumn)
      SetDefaultColumnWidth(nExtent, false);
    else
      SetDefaultRowHeight(nExtent, false);
    if (GetSafeHwnd() != NULL) {
      RedrawAfterLayout();
      UpdateScrollBars();
    }
    return;
  }
  CExtGridCell* pCell = GetSeriesHeaderCell(bColumn, nIndex);
  if (pCell == NULL) return;
  INT nMin = 0, nMax = 0;
  if (!pCell->GetExtent(nMin, -1) || !pCell->GetExtent(nMax, 1)) return;
  nExtent = std::min(std::max(nExtent, nMin), nMax);
  const bool bSumsCurrent = AreExtentSumsCurrent(bColumn);
  if (!pCell->SetExtent(nExtent, 0)) return;
  PutSeriesExtentInPlace(bColumn, nIndex, bSumsCurrent);
  m_rcViewCache.SetRectEmpty();
  if (GetSafeHwnd() == NULL) return;
  const CRect rcView = GetViewRect();
  if (bColumn && GetHorzScrollType() == SCROLL_TYPE_NONE && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_COLUMNS) != 0) {
    StretchSeriesToFit(rcView.Width(), true, nIndex);
    RedrawAfterLayout();
  } else if (!bColumn && GetVertScrollType() == SCROLL_TYPE_NONE &&
             (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_ROWS) != 0) {
    StretchSeriesToFit(rcView.Height(), false, nIndex);
    RedrawAfterLayout();
  } else {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
}

CRect CExtGridWnd::CalcViewRect(bool bRepositionBars, const RECT* prcClient) {
  const CRect rcView = CExtGridBaseWnd::CalcViewRect(bRepositionBars, prcClient);
  if (bRepositionBars) {
    // The repositioning pass answers the client area with the bars' strips
    // in it: the series fill what the bars leave, as every other stretch
    // does, or the last column would run on under a vertical bar.
    const CRect rcFit = CExtGridBaseWnd::CalcViewRect(false, prcClient);
    if (GetHorzScrollType() == SCROLL_TYPE_NONE && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_COLUMNS) != 0)
      StretchSeriesToFit(rcFit.Width(), true, -1);
    if (GetVertScrollType() == SCROLL_TYPE_NONE && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_ROWS) != 0)
      StretchSeriesToFit(rcFit.Height(), false, -1);
  }
  return rcView;
}

// Proportional stretch ----------------------------------------------------------------------------

void CExtGridWnd::StretchSeriesToFit(INT nAvailableExtent, bool bColumns, LONG nFixedIndex) {
  const LONG nCount = bColumns ? GetColumnCount() : GetRowCount();
  if (nAvailableExtent <= 0 || nCount <= 0) return;
  struct Series {
    CExtGridCell* pCell;
    INT w, nMin, nMax;
    double lfWeight;
    bool bTakesPart;
  };
  std::vector<Series> arr(static_cast<size_t>(nCount));
  LONGLONG A = nAvailableExtent, S = 0, E = 0;
  double W = 0.0;
  bool bAllAtMin = true, bAllAtMax = true, bAnyTakesPart = false;
  for (LONG i = 0; i < nCount; ++i) {
    Series& s = arr[size_t(i)];
    int nBefore = 0, nAfter = 0;
    const int nWhole = bColumns ? GetColumnExtent(i, &nBefore, &nAfter) : GetRowExtent(i, &nBefore, &nAfter);
    nBefore = std::max(nBefore, 0), nAfter = std::max(nAfter, 0);
    s.w = std::max(nWhole - nBefore - nAfter, 0);
    s.pCell = GetSeriesHeaderCell(bColumns, i);
    s.nMin = 0, s.nMax = kExtentMax, s.lfWeight = 0.0;
    if (s.pCell != NULL) {
      INT n = 0;
      if (s.pCell->GetExtent(n, -1)) {
        s.nMin = n;
        if (s.pCell->GetExtent(n, 1)) s.nMax = n;
      }
      double lf = 0.0;
      if (s.pCell->GetProportionalExtent(lf)) s.lfWeight = lf;
    }
    s.bTakesPart = nFixedIndex < 0 || i > nFixedIndex;
    if (!s.bTakesPart) {
      A -= LONGLONG(s.w) + nBefore + nAfter;
      continue;
    }
    bAnyTakesPart = true;
    if (s.nMin <= s.w && s.w <= s.nMax) W += s.lfWeight;
    S += s.w;
    E += LONGLONG(nBefore) + nAfter;
    if (s.w > s.nMin) bAllAtMin = false;
    if (s.w < s.nMax) bAllAtMax = false;
  }
  if (bAnyTakesPart && bAllAtMin && bAllAtMax) return;
  A = std::max<LONGLONG>(A - E, 0);
  if (A == S) return;
  const LONGLONG D = A - S;
  const bool bShrink = D < 1;
  if ((bShrink && bAllAtMin) || (!bShrink && bAllAtMax)) return;
  auto store = [&](Series& s, INT nNew) {
    s.w = nNew;
    if (s.pCell != NULL) s.pCell->SetExtent(nNew, 0);
  };
  // Proportional pass
  LONGLONG R = D;
  for (Series& s : arr) {
    if (!s.bTakesPart) continue;
    if (bShrink ? s.w <= s.nMin : s.w >= s.nMax) continue;
    const LONGLONG nShare = W != 0.0 ? LONGLONG(s.lfWeight * double(D) / W) : 0;
    if (nShare == 0) continue;
    const LONGLONG nNew = std::min<LONGLONG>(std::max<LONGLONG>(s.w + nShare, s.nMin), s.nMax);
    // The remainder drops by what the series took, not by its share: a
    // clamped share leaves its pixels to the pixel passes, so the view fills.
    R -= nNew - s.w;
    store(s, INT(nNew));
  }
  // Pixel passes over the series that take part, then over the fixed ones.
  auto pixelPass = [&](bool bFixed) {
    bool bChanged = false;
    for (Series& s : arr) {
      if (R == 0) break;
      if (s.bTakesPart == bFixed) continue;
      if (!(s.nMin < s.w && s.w < s.nMax)) continue;
      store(s, s.w + (R > 0 ? 1 : -1));
      R += R > 0 ? -1 : 1;
      bChanged = true;
    }
    return bChanged;
  };
  auto someFree = [&](bool bFixed) {
    bool bAboveMin = false, bBelowMax = false;
    for (const Series& s : arr) {
      if (s.bTakesPart == bFixed) continue;
      if (s.w > s.nMin) bAboveMin = true;
      if (s.w < s.nMax) bBelowMax = true;
    }
    return bAboveMin && bBelowMax;
  };
  while (R != 0) {
    if (!pixelPass(false)) break;
    if (nFixedIndex < 0 && !someFree(false)) break;
  }
  if (nFixedIndex >= 0) {
    while (R != 0) {
      if (!pixelPass(true)) break;
      if (!someFree(true)) break;
    }
  }
  m_rcViewCache.SetRectEmpty();
}

// Best fit --------------------------------------------------------------------------------------------

bool CExtGridWnd::CanBestFitFromHit(bool bColumns, const CExtGridHitTestInfo& htInfo) {
  if (htInfo.IsEmpty()) return false;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  const bool bInner = (htInfo.m_dwAreaFlags & HT::AREA_INNER) != 0;
  if (bInner ? (htInfo.m_nColNo < 0 || htInfo.m_nRowNo < 0) : !htInfo.IsValidOuterCell()) return false;
  if (bColumns) return !IsUniformColumnWidth() && nColType == 0 && nRowType != 0;
  return !IsUniformRowHeight() && nColType != 0 && nRowType == 0;
}

INT CExtGridWnd::MeasureSeriesCells(bool bColumns, LONG nIndex, INT nType, bool bOuter, bool bInner,
                                    bool bVisibleOnly, CDC& dc, bool& bOk) {
  bOk = true;
  INT nBest = 0;
  auto measure = [&](LONG nColNo, LONG nRowNo, INT nColType, INT nRowType) {
    CExtGridCell* pCell = GetCell(nColNo, nRowNo, nColType, nRowType, NULL, true, true);
    if (pCell == NULL) return;
    bool bDelete = false;
    const HFONT hFont = pCell->QueryCellFont(*this, 0, 0, nColNo, nRowNo, nColType, nRowType,
                                             HT::GetAreaFlags(nColType, nRowType), bDelete, 0);
    {
      CExtDcSelectScope font(dc.GetSafeHdc(), hFont);
      nBest = std::max(nBest, pCell->MeasureContentExtent(this, dc, bColumns));
    }
    if (bDelete && hFont != NULL) ::DeleteObject(hFont);
  };
  // The other axis: outer series on both sides, then the inner ones.
  const LONG nFirstSide = bColumns ? GetOuterRowCountTop() : GetOuterColumnCountLeft();
  const LONG nSecondSide = bColumns ? GetOuterRowCountBottom() : GetOuterColumnCountRight();
  auto at = [&](LONG nOther, INT nOtherType) {
    if (bColumns)
      measure(nIndex, nOther, nType, nOtherType);
    else
      measure(nOther, nIndex, nOtherType, nType);
  };
  if (bOuter) {
    for (LONG i = 0; i < nFirstSide; ++i) at(i, -1);
    for (LONG i = 0; i < nSecondSide; ++i) at(i, 1);
  }
  if (bInner) {
    LONG nFirst = 0, nLast = (bColumns ? GetRowCount() : GetColumnCount()) - 1;
    if (bVisibleOnly) {
      const CRect rcRange = GetVisibleRange();
      nFirst = bColumns ? rcRange.top : rcRange.left;
      nLast = bColumns ? rcRange.bottom : rcRange.right;
      if (nFirst < 0 || nLast < nFirst) {
        bOk = false;
        return 0;
      }
    }
    for (LONG i = nFirst; i <= nLast; ++i) at(i, 0);
  }
  return nBest;
}

bool CExtGridWnd::BestFitColumn(LONG nColNo, INT nColType, bool bOuterCells, bool bInnerCells, bool bVisibleOnly,
                                bool bRedraw) {
  if (nColNo < 0) return false;
  if (nColType != 0) bOuterCells = false;
  if (!bOuterCells && !bInnerCells) return false;
  if (IsUniformColumnWidth()) return false;
  if (IsAxisVirtual(false)) bVisibleOnly = true;
  if (!bVisibleOnly && nColType == 0 && nColNo >= GetColumnCount()) return false;
  INT nWidth = 0;
  {
    CWindowDC dc(GetSafeHwnd() != NULL ? this : NULL);
    CExtDcSelectScope font(dc.GetSafeHdc(), g_PaintManager->m_FontNormal.GetSafeHandle());
    bool bOk = true;
    nWidth = MeasureSeriesCells(true, nColNo, nColType, bOuterCells, bInnerCells, bVisibleOnly, dc, bOk);
    if (!bOk) return false;
  }
  if (nColType != 0) {
    if (nWidth == 0) return false;
    const bool bLeft = nColType < 0;
    if (nWidth == GetOuterColumnWidth(bLeft, nColNo)) return true;
    SetOuterColumnWidth(bLeft, nColNo, nWidth);
  } else {
    int nBefore = 0, nAfter = 0;
    const int nCurrent = GetColumnExtent(nColNo, &nBefore, &nAfter);
    nWidth += nBefore + nAfter;
    if (nWidth == nCurrent) return true;
    if (nWidth == 0) return false;
    CExtGridCell* pCell = GetSeriesHeaderCell(true, nColNo);
    if (pCell != NULL) {
      INT nMin = 0, nMax = kExtentMax;
      bool bMinGiven = false, bMaxGiven = false;
      ReadSeriesRange(pCell, nMin, nMax, bMinGiven, bMaxGiven);
      pCell->SetExtent(std::min(std::max(nWidth, nMin), nMax), 0);
    }
    m_rcViewCache.SetRectEmpty();
    if ((m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_COLUMNS) != 0 && GetSafeHwnd() != NULL)
      StretchSeriesToFit(GetViewRect().Width(), true, nColNo);
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    CalcViewRect(true, NULL);
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return true;
}

bool CExtGridWnd::BestFitRow(LONG nRowNo, INT nRowType, bool bOuterCells, bool bInnerCells, bool bVisibleOnly,
                             bool bRedraw) {
  if (nRowNo < 0) return false;
  if (nRowType != 0) bOuterCells = false;
  if (!bOuterCells && !bInnerCells) return false;
  if (IsUniformRowHeight()) return false;
  if (IsAxisVirtual(true)) bVisibleOnly = true;
  if (!bVisibleOnly && nRowType == 0 && nRowNo >= GetRowCount()) return false;
  INT nHeight = 0;
  {
    CWindowDC dc(GetSafeHwnd() != NULL ? this : NULL);
    CExtDcSelectScope font(dc.GetSafeHdc(), g_PaintManager->m_FontNormal.GetSafeHandle());
    bool bOk = true;
    nHeight = MeasureSeriesCells(false, nRowNo, nRowType, bOuterCells, bInnerCells, bVisibleOnly, dc, bOk);
    if (!bOk) return false;
  }
  if (nRowType != 0) {
    if (nHeight == 0) return false;
    const bool bTop = nRowType < 0;
    if (nHeight == GetOuterRowHeight(bTop, nRowNo)) return true;
    SetOuterRowHeight(bTop, nRowNo, nHeight);
  } else {
    int nBefore = 0, nAfter = 0;
    const int nCurrent = GetRowExtent(nRowNo, &nBefore, &nAfter);
    nHeight += nBefore + nAfter;
    if (nHeight == nCurrent) return true;
    if (nHeight == 0) return false;
    CExtGridCell* pCell = GetSeriesHeaderCell(false, nRowNo);
    if (pCell != NULL) {
      INT nMin = 0, nMax = kExtentMax;
      bool bMinGiven = false, bMaxGiven = false;
      ReadSeriesRange(pCell, nMin, nMax, bMinGiven, bMaxGiven);
      pCell->SetExtent(std::min(std::max(nHeight, nMin), nMax), 0);
    }
    m_rcViewCache.SetRectEmpty();
    if ((m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_ROWS) != 0 && GetSafeHwnd() != NULL)
      StretchSeriesToFit(GetViewRect().Height(), false, nRowNo);
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    CalcViewRect(true, NULL);
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return true;
}

bool CExtGridWnd::OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) {
  if (nEvent >= 1 && nEvent <= 3 && m_wndContentExpand.GetSafeHwnd() != NULL &&
      m_wndContentExpand.IsWindowVisible())
    SendMessage(WM_CANCELMODE);
  CExtGridHitTestInfo ht(point);
  HitTest(ht, false, false);
  const DWORD dwEx = m_dwBehaviorStyleEx;
  if (!IsHitOnCell(ht)) return false;
  if (nButton == 1 && nEvent == 2 &&
      (ht.m_dwAreaFlags & HT::EDGE_MASK) != 0 && (dwEx & 0x3C000) != 0) {
    // Columns: a left edge is the right edge of the column before.
    if (!IsUniformColumnWidth()) {
      CExtGridHitTestInfo htCol = ht;
      bool bEdge = (ht.m_dwAreaFlags & HT::EDGE_RIGHT) != 0;
      if (!bEdge && (ht.m_dwAreaFlags & HT::EDGE_LEFT) != 0 && ht.m_nColNo > 0) {
        --htCol.m_nColNo;
        bEdge = true;
      }
      const bool bOuterRow = htCol.GetRowType() != 0;
      if (bEdge && ((bOuterRow && (dwEx & 0x4000) != 0) || (!bOuterRow && (dwEx & 0x8000) != 0)) &&
          CanBestFitFromHit(true, htCol)) {
        if ((dwEx & 0x300000) != 0)
          BestFitColumn(htCol.m_nColNo, htCol.GetColumnType(), (dwEx & 0x100000) != 0, (dwEx & 0x200000) != 0,
                        (dwEx & 0x40000) != 0, true);
        return true;
      }
    }
    if (!IsUniformRowHeight()) {
      CExtGridHitTestInfo htRow = ht;
      bool bEdge = (ht.m_dwAreaFlags & HT::EDGE_BOTTOM) != 0;
      if (!bEdge && (ht.m_dwAreaFlags & HT::EDGE_TOP) != 0 && ht.m_nRowNo > 0) {
        --htRow.m_nRowNo;
        bEdge = true;
      }
      const bool bOuterColumn = htRow.GetColumnType() != 0;
      if (bEdge && ((bOuterColumn && (dwEx & 0x10000) != 0) || (!bOuterColumn && (dwEx & 0x20000) != 0)) &&
          CanBestFitFromHit(false, htRow)) {
        if ((dwEx & 0xC00000) != 0)
          BestFitRow(htRow.m_nRowNo, htRow.GetRowType(), (dwEx & 0x400000) != 0, (dwEx & 0x800000) != 0,
                     (dwEx & 0x80000) != 0, true);
        return true;
      }
    }
  }
  return OnCellClickAndEdit(nButton, nEvent, nFlags, point, ht);
}
