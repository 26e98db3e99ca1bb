// Sorting in the grid window: the provider sorts; the window converts orders
// between inner and storage indexes, shows the keys as sort arrows on the
// header cells, re-sorts after an edit and, as the provider's event sink,
// keeps the focus and the selection on the data that moves.

#include "uilib/grid/CExtGridWnd.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

void CExtGridWnd::MarkSortArrows(bool bColumns, const CExtGridDataSortOrder& gdso, bool bSet) {
  const LONG nFirstSide = bColumns ? GetOuterColumnCountLeft() : GetOuterRowCountTop();
  const LONG nSecondSide = bColumns ? GetOuterColumnCountRight() : GetOuterRowCountBottom();
  for (INT_PTR i = 0; i < gdso.m_arrItems.GetSize(); ++i) {
    const CExtGridDataSortOrder::ITEM_INFO& item = gdso.m_arrItems[i];
    for (INT nSide : {-1, 1}) {
      const LONG nCount = nSide < 0 ? nFirstSide : nSecondSide;
      for (LONG n = 0; n < nCount; ++n) {
        // Rows sorted: the top and bottom cells of the item's column;
        // columns sorted: the left and right cells of the item's row.
        CExtGridCell* pCell = bColumns ? GetCell(n, item.m_nRowColNo, nSide, 0, NULL, true, true)
                                       : GetCell(item.m_nRowColNo, n, 0, nSide, NULL, true, true);
        if (pCell == NULL) continue;
        pCell->ModifyStyle(0, CExtGridCell::__EGCS_SORT_ARROW | CExtGridCell::__EGCS_SORT_DESCENDING);
        if (bSet)
          pCell->ModifyStyle(DWORD(CExtGridCell::__EGCS_SORT_ARROW) |
                             (item.m_bAscending ? DWORD(0) : DWORD(CExtGridCell::__EGCS_SORT_DESCENDING)));
      }
    }
  }
}

bool CExtGridWnd::GetSortOrder(bool bColumns, CExtGridDataSortOrder& gdso) {
  gdso.RemoveAll();
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL || !pDP->GetSortOrder(gdso, bColumns)) {
    gdso.RemoveAll();
    return false;
  }
  // Items index the other axis: rows when the columns are sorted.
  const LONG nReserved = ReservedCount(!bColumns);
  for (INT_PTR i = gdso.m_arrItems.GetSize() - 1; i >= 0; --i) {
    if (gdso.m_arrItems[i].m_nRowColNo < nReserved)
      gdso.m_arrItems.RemoveAt(i);
    else
      gdso.m_arrItems[i].m_nRowColNo -= nReserved;
  }
  return true;
}

bool CExtGridWnd::ApplySortOrder(bool bColumns, const CExtGridDataSortOrder& gdso, bool bMerge, bool bToggle,
                                 bool bRedraw) {
  // An order that names one series twice is refused.
  for (INT_PTR i = 0; i < gdso.m_arrItems.GetSize(); ++i)
    if (gdso.FindItem(gdso.m_arrItems[i].m_nRowColNo) != i) return false;
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return false;
  const LONG nReserved = ReservedCount(!bColumns);
  CExtGridDataSortOrder gdsoCurrent;
  if (!GetSortOrder(bColumns, gdsoCurrent)) return false;
  CExtGridDataSortOrder gdsoNew;
  if (bMerge) {
    gdsoNew = gdsoCurrent;
    gdsoNew.MergeItems(gdso, bToggle);
  } else {
    gdsoNew = gdso;
    if (bToggle && gdsoCurrent.GetCount() == 1 && gdso.GetCount() == 1 &&
        gdsoCurrent.m_arrItems[0].m_nRowColNo == gdso.m_arrItems[0].m_nRowColNo)
      gdsoNew.m_arrItems[0].m_bAscending = !gdsoCurrent.m_arrItems[0].m_bAscending;
  }
  CExtGridDataSortOrder gdsoStorage = gdsoNew;
  for (INT_PTR i = 0; i < gdsoStorage.m_arrItems.GetSize(); ++i) gdsoStorage.m_arrItems[i].m_nRowColNo += nReserved;
  const bool bResult = pDP->SetSortOrder(gdsoStorage, bColumns, this);
  if (bResult) {
    MarkSortArrows(bColumns, gdsoCurrent, false);
    MarkSortArrows(bColumns, gdsoNew, true);
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    if (bMerge) {
      CExtPopupMenuTipWnd* pTip = GetTipWindow();
      if (pTip != NULL && pTip->GetSafeHwnd() != NULL && pTip->IsWindowVisible()) pTip->Hide();
      if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DelTool(this, 1);
      CWnd::CancelToolTips();
    }
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return bResult;
}

void CExtGridWnd::OnCellDataChanged(CExtGridCell&, LONG, LONG, LONG nColNo, LONG nRowNo, INT nColType,
                                    INT nRowType) {
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return;
  // The changed cell is followed through the sort, so the view keeps it
  // where its data went rather than where it stood.
  const bool bInner = nColType == 0 && nRowType == 0;
  m_ptTrackedData = bInner ? CPoint(nColNo, nRowNo) : CPoint(-1, -1);
  pDP->SortSeries(true, this);
  pDP->SortSeries(false, this);
  if (bInner) {
    nColNo = m_ptTrackedData.x;
    nRowNo = m_ptTrackedData.y;
  }
  m_ptTrackedData = CPoint(-1, -1);
  if (nColNo >= 0) EnsureColumnVisible(nColNo);
  if (nRowNo >= 0) EnsureRowVisible(nRowNo);
}

bool CExtGridWnd::OnInplaceTextApplied(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                       LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                       const RECT&, LPCSTR, bool bSaved) {
  if (bSaved) OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  return false;
}

// The provider's events -------------------------------------------------------------------------

namespace {

// Up to this many areas an exchange walks them; with more, the sort's
// places are kept and the areas move once at the end. Either gives the same
// selection: an exchange moves only areas on exactly one of its series, and
// the exchanges of a sort together move each series to its sorted place.
const INT_PTR kAreasWalkedPerExchange = 16;

}  // namespace

void CExtGridWnd::OnSortEnter(bool bColumns) {
  std::vector<LONG>().swap(m_arrSortedFrom);
  m_nSortAxis = bColumns ? 2 : 1;
}

void CExtGridWnd::OnSortLeave(bool bColumns) {
  if (!m_arrSortedFrom.empty()) MoveAreasToSortedPlaces(bColumns);
  m_nSortAxis = 0;
}

void CExtGridWnd::MoveAreasToSortedPlaces(bool bColumns) {
  const LONG nCount = LONG(m_arrSortedFrom.size());
  std::vector<LONG> arrSortedTo;
  try {
    arrSortedTo.resize(size_t(nCount));
  } catch (const std::bad_alloc&) {
    arrSortedTo.clear();
  }
  if (arrSortedTo.empty()) {
    // No room for the inverse: find each area's series among the places.
    for (INT_PTR i = 0, nAreas = m_arrSelAreas.GetSize(); i < nAreas; ++i) {
      CRect& rc = m_arrSelAreas.GetData()[i];
      LONG& nLow = bColumns ? rc.left : rc.top;
      LONG& nHigh = bColumns ? rc.right : rc.bottom;
      if (nLow != nHigh || nLow < 0 || nLow >= nCount) continue;
      const LONG nFound = LONG(std::find(m_arrSortedFrom.begin(), m_arrSortedFrom.end(), nLow) - m_arrSortedFrom.begin());
      nLow = nHigh = nFound;
    }
  } else {
    for (LONG n = 0; n < nCount; ++n) arrSortedTo[size_t(m_arrSortedFrom[size_t(n)])] = n;
    CRect* pAreas = m_arrSelAreas.GetData();
    for (INT_PTR i = 0, nAreas = m_arrSelAreas.GetSize(); i < nAreas; ++i) {
      LONG& nLow = bColumns ? pAreas[i].left : pAreas[i].top;
      LONG& nHigh = bColumns ? pAreas[i].right : pAreas[i].bottom;
      if (nLow != nHigh || nLow < 0 || nLow >= nCount) continue;
      nLow = nHigh = arrSortedTo[size_t(nLow)];
    }
  }
  std::vector<LONG>().swap(m_arrSortedFrom);
}

LONG CExtGridWnd::IndexAfterSwap(LONG n, LONG a, LONG b) {
  if (n == a) return b;
  if (n == b) return a;
  return n;
}

LONG CExtGridWnd::IndexAfterMove(LONG n, LONG nFrom, LONG nTo) {
  if (nFrom < nTo) {
    if (n == nFrom) return nTo - 1;
    if (n > nFrom && n < nTo) return n - 1;
  } else {
    if (n == nFrom) return nTo;
    if (n >= nTo && n < nFrom) return n + 1;
  }
  return n;
}

void CExtGridWnd::OnSwapSeries(bool bColumns, LONG nRowColNo1, LONG nRowColNo2, LONG nSwapCounter) {
  const LONG nReserved = ReservedCount(bColumns);
  const LONG a = nRowColNo1 - nReserved, b = nRowColNo2 - nReserved;
  if (bColumns) {
    m_nFocusColumn = IndexAfterSwap(m_nFocusColumn, a, b);
    m_ptTrackedData.x = IndexAfterSwap(m_ptTrackedData.x, a, b);
  } else {
    m_nFocusRow = IndexAfterSwap(m_nFocusRow, a, b);
    m_ptTrackedData.y = IndexAfterSwap(m_ptTrackedData.y, a, b);
  }
  if (m_arrSelAreas.GetSize() == 0) return;
  if (nSwapCounter < 1) SplitSelectionAreas(bColumns, !bColumns);
  // Many areas during a sort: the exchange is noted in the places and the
  // areas move once when the sort ends (walking them all at every exchange
  // made a sort with a whole column selected cost the square of its rows).
  const bool bInSort = m_nSortAxis == (bColumns ? 2 : 1);
  if (bInSort && m_arrSortedFrom.empty() && m_arrSelAreas.GetSize() > kAreasWalkedPerExchange) {
    const LONG nSeries = bColumns ? GetColumnCount() : GetRowCount();
    try {
      m_arrSortedFrom.resize(size_t(std::max<LONG>(nSeries, 0)));
      for (LONG n = 0; n < nSeries; ++n) m_arrSortedFrom[size_t(n)] = n;
    } catch (const std::bad_alloc&) {
      m_arrSortedFrom.clear();
    }
  }
  if (!m_arrSortedFrom.empty() && bInSort && a >= 0 && b >= 0 && a < LONG(m_arrSortedFrom.size()) &&
      b < LONG(m_arrSortedFrom.size())) {
    std::swap(m_arrSortedFrom[size_t(a)], m_arrSortedFrom[size_t(b)]);
    return;
  }
  if (!m_arrSortedFrom.empty()) MoveAreasToSortedPlaces(bColumns);
  // Runs once per exchange of a sort: straight over the areas' storage.
  CRect* pAreas = m_arrSelAreas.GetData();
  for (INT_PTR i = 0, nCount = m_arrSelAreas.GetSize(); i < nCount; ++i) {
    LONG& nLow = bColumns ? pAreas[i].left : pAreas[i].top;
    LONG& nHigh = bColumns ? pAreas[i].right : pAreas[i].bottom;
    // Only an area on exactly one of the two series moves with it.
    if (nLow != nHigh) continue;
    if (nLow == a)
      nLow = nHigh = b;
    else if (nLow == b)
      nLow = nHigh = a;
  }
}

bool CExtGridWnd::OnSeriesSorted(bool bColumns, LONG nFirst, LONG nCount, const ULONG* pnSortedTo) {
  // What the exchanges, one by one, would give: each inner index goes where
  // its series goes; the areas are split as at a first exchange and those
  // on exactly one series move with it.
  const LONG nReserved = ReservedCount(bColumns);
  auto sortedTo = [&](LONG n) -> LONG {
    const LONG i = n + nReserved - nFirst;
    return i >= 0 && i < nCount ? LONG(pnSortedTo[i]) + nFirst - nReserved : n;
  };
  if (bColumns) {
    m_nFocusColumn = sortedTo(m_nFocusColumn);
    m_ptTrackedData.x = sortedTo(m_ptTrackedData.x);
  } else {
    m_nFocusRow = sortedTo(m_nFocusRow);
    m_ptTrackedData.y = sortedTo(m_ptTrackedData.y);
  }
  if (m_arrSelAreas.GetSize() == 0) return true;
  SplitSelectionAreas(bColumns, !bColumns);
  CRect* pAreas = m_arrSelAreas.GetData();
  for (INT_PTR i = 0, nAreas = m_arrSelAreas.GetSize(); i < nAreas; ++i) {
    LONG& nLow = bColumns ? pAreas[i].left : pAreas[i].top;
    LONG& nHigh = bColumns ? pAreas[i].right : pAreas[i].bottom;
    if (nLow == nHigh) nLow = nHigh = sortedTo(nLow);
  }
  return true;
}

void CExtGridWnd::OnMoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo) {
  if (nRowColNoTo == nRowColNoFrom || nRowColNoTo == nRowColNoFrom + 1) return;
  const LONG nReserved = ReservedCount(bColumns);
  const LONG nFrom = nRowColNoFrom - nReserved, nTo = nRowColNoTo - nReserved;
  if (bColumns) {
    m_nFocusColumn = IndexAfterMove(m_nFocusColumn, nFrom, nTo);
    m_ptTrackedData.x = IndexAfterMove(m_ptTrackedData.x, nFrom, nTo);
  } else {
    m_nFocusRow = IndexAfterMove(m_nFocusRow, nFrom, nTo);
    m_ptTrackedData.y = IndexAfterMove(m_ptTrackedData.y, nFrom, nTo);
  }
  if (m_arrSelAreas.GetSize() == 0) return;
  SplitSelectionAreas(bColumns, !bColumns);
  for (INT_PTR i = 0; i < m_arrSelAreas.GetSize(); ++i) {
    CRect rc = m_arrSelAreas[i];
    LONG& nLow = bColumns ? rc.left : rc.top;
    LONG& nHigh = bColumns ? rc.right : rc.bottom;
    nLow = nHigh = IndexAfterMove(nLow, nFrom, nTo);
    m_arrSelAreas[i] = rc;
  }
}
