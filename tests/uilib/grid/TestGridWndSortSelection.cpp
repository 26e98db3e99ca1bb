// The selection and the focus after a sort of the grid window, for a table of
// selections, against the rule applied exchange by exchange: at the first
// exchange every area is split into one area per series of the sorted axis,
// and each exchange then moves the areas on exactly one of its two series.
// The grid records the exchanges the provider reports (or, when the sort
// tells its whole move at once, the exchanges the provider makes for that
// move, one per series put in place); the reference replays them on the
// selection from before the sort.

#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

struct Exchange {
  bool bColumns;
  LONG a, b, nCounter;
};

// Records every exchange in inner indexes.
class CRecordingGrid : public CExtGridWnd {
 public:
  std::vector<Exchange> m_exchanges;
  void OnSwapSeries(bool bColumns, LONG n1, LONG n2, LONG nSwapCounter) override {
    const LONG nReserved = bColumns ? GetOuterColumnCountLeft() + GetOuterColumnCountRight()
                                    : GetOuterRowCountTop() + GetOuterRowCountBottom();
    m_exchanges.push_back({bColumns, n1 - nReserved, n2 - nReserved, nSwapCounter});
    CExtGridWnd::OnSwapSeries(bColumns, n1, n2, nSwapCounter);
  }
  bool OnSeriesSorted(bool bColumns, LONG nFirst, LONG nCount, const ULONG* pnSortedTo) override {
    // Place n gets the series sorted to it; each exchange brings it there.
    const LONG nReserved = bColumns ? GetOuterColumnCountLeft() + GetOuterColumnCountRight()
                                    : GetOuterRowCountTop() + GetOuterRowCountBottom();
    const size_t nSize = static_cast<size_t>(nCount);
    std::vector<LONG> order(nSize), at(nSize), where(nSize);
    for (LONG i = 0; i < nCount; ++i) order[pnSortedTo[i]] = i, at[size_t(i)] = where[size_t(i)] = i;
    LONG nCounter = 0;
    for (LONG n = 0; n < nCount; ++n) {
      const LONG p = where[size_t(order[size_t(n)])];
      if (p == n) continue;
      m_exchanges.push_back({bColumns, nFirst + n - nReserved, nFirst + p - nReserved, nCounter++});
      const LONG nDisplaced = at[size_t(n)];
      at[size_t(p)] = nDisplaced;
      where[size_t(nDisplaced)] = p;
    }
    ++m_nWholeMoves;
    return CExtGridWnd::OnSeriesSorted(bColumns, nFirst, nCount, pnSortedTo);
  }
  int m_nWholeMoves = 0;
};

LONG& Low(CRect& rc, bool bColumns) { return bColumns ? rc.left : rc.top; }
LONG& High(CRect& rc, bool bColumns) { return bColumns ? rc.right : rc.bottom; }

// The areas split along one axis, each in place of the area it came from.
void SplitAlong(std::vector<CRect>& areas, bool bColumns) {
  std::vector<CRect> result;
  for (CRect rc : areas) {
    const LONG a = Low(rc, bColumns), b = High(rc, bColumns);
    const LONG nStep = a <= b ? 1 : -1;
    for (LONG n = a;; n += nStep) {
      CRect rcPart = rc;
      Low(rcPart, bColumns) = High(rcPart, bColumns) = n;
      result.push_back(rcPart);
      if (n == b) break;
    }
  }
  areas.swap(result);
}

LONG AfterSwap(LONG n, LONG a, LONG b) { return n == a ? b : n == b ? a : n; }

void Replay(const std::vector<Exchange>& exchanges, std::vector<CRect>& areas, CPoint& ptFocus) {
  for (const Exchange& e : exchanges) {
    LONG& nFocus = e.bColumns ? ptFocus.x : ptFocus.y;
    nFocus = AfterSwap(nFocus, e.a, e.b);
    if (areas.empty()) continue;
    if (e.nCounter < 1) SplitAlong(areas, e.bColumns);
    for (CRect& rc : areas) {
      LONG& nLow = Low(rc, e.bColumns);
      LONG& nHigh = High(rc, e.bColumns);
      if (nLow != nHigh) continue;
      nLow = nHigh = AfterSwap(nLow, e.a, e.b);
    }
  }
}

// Rows sorted by column 1 (or columns by row 1): keys from a fixed
// scramble, with repeats, so that sorting moves nearly every series.
void FillScrambledKeys(CExtGridWnd& grid, LONG nColumns, LONG nRows) {
  grid.SetColumnCount(nColumns, false);
  grid.SetRowCount(nRows, false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterColumnCountLeft(1, false);
  CExtGridCellHeader header;
  grid.SetCellRange(0, 0, &header, nColumns, 1, 0, -1, false);
  grid.SetCellRange(0, 0, &header, 1, nRows, -1, 0, false);
  for (LONG r = 0; r < nRows; ++r) {
    for (LONG c = 0; c < nColumns; ++c) {
      CExtGridCellStringDM cell;
      const unsigned nKey = unsigned(r * 7919 + c * 104729) % 97u % 23u;
      cell.SetText(("k" + std::to_string(100 + nKey)).c_str());
      grid.SetCellRange(c, r, &cell, 1, 1, 0, 0, false);
    }
  }
}

std::string DescribeAreas(const std::vector<CRect>& areas) {
  std::string s;
  for (const CRect& rc : areas)
    s += "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom) + ")";
  return s;
}

TEST(GridWndSortSelection, TheSelectionFollowsTheDataAsEachExchangeWouldMoveIt) {
  const LONG kColumns = 6, kRows = 60;
  std::vector<CRect> scattered;
  for (LONG r = 1; r < kRows; r += 3) scattered.push_back(CRect(r % kColumns, r, r % kColumns, r));
  scattered.push_back(CRect(4, 50, 2, 44));  // anchor below and right of the moving end
  // bOneByOne: one key cell is missing, so the sort runs the quicksort and
  // reports its exchanges one by one.
  const struct {
    const char* name;
    bool bColumns;
    bool bAscending;
    bool bOneByOne;
    std::vector<CRect> areas;
    CPoint ptFocus;
  } kCases[] = {
      {"none", false, true, false, {}, CPoint(2, 17)},
      {"one cell", false, true, false, {CRect(3, 9, 3, 9)}, CPoint(3, 9)},
      {"a row range", false, false, false, {CRect(0, 12, kColumns - 1, 31)}, CPoint(0, 31)},
      {"a reversed block", false, true, false, {CRect(4, 40, 1, 22)}, CPoint(1, 22)},
      {"a whole column", false, true, false, {CRect(1, 0, 1, kRows - 1)}, CPoint(1, 0)},
      {"a whole column, descending", false, false, false, {CRect(1, kRows - 1, 1, 0)}, CPoint(1, 5)},
      {"many scattered rows", false, true, false, scattered, CPoint(5, 58)},
      {"overlapping areas", false, true, false,
       {CRect(0, 5, 2, 20), CRect(1, 15, 3, 15), CRect(2, 30, 2, 10)}, CPoint(-1, -1)},
      {"columns sorted, a whole row", true, true, false, {CRect(0, 3, kColumns - 1, 3)}, CPoint(4, 3)},
      {"columns sorted, a block", true, false, false, {CRect(1, 2, 4, 40), CRect(5, 0, 5, 0)}, CPoint(0, 0)},
      {"one by one: a row range", false, true, true, {CRect(0, 12, kColumns - 1, 20)}, CPoint(0, 20)},
      {"one by one: a whole column", false, false, true, {CRect(1, 0, 1, kRows - 1)}, CPoint(1, 33)},
      {"one by one: many scattered rows", false, true, true, scattered, CPoint(5, 1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CRecordingGrid grid;
    grid.ModifyScrollItemWndStyle(CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_MULTI_AREA, 0, false);
    FillScrambledKeys(grid, kColumns, kRows);
    if (c.bOneByOne) grid.SetCellRange(1, 7, NULL, 1, 1, 0, 0, false);
    grid.m_nFocusColumn = c.ptFocus.x;
    grid.m_nFocusRow = c.ptFocus.y;
    grid.m_arrSelAreas.RemoveAll();
    for (const CRect& rc : c.areas) grid.m_arrSelAreas.Add(rc);
    CExtGridDataSortOrder order;
    order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(1, c.bAscending));
    ASSERT_TRUE(grid.ApplySortOrder(c.bColumns, order, false, false, false));
    ASSERT_FALSE(grid.m_exchanges.empty());
    EXPECT_EQ(c.bOneByOne ? 0 : 1, grid.m_nWholeMoves);

    std::vector<CRect> expected = c.areas;
    CPoint ptExpected = c.ptFocus;
    Replay(grid.m_exchanges, expected, ptExpected);
    std::vector<CRect> actual;
    for (INT_PTR i = 0; i < grid.m_arrSelAreas.GetSize(); ++i) actual.push_back(grid.m_arrSelAreas[i]);
    EXPECT_EQ(DescribeAreas(expected), DescribeAreas(actual));
    EXPECT_EQ(ptExpected, CPoint(grid.m_nFocusColumn, grid.m_nFocusRow));
    // The sort itself: column 1's keys (or row 1's) now in order.
    for (LONG n = 1; n < (c.bColumns ? kColumns : kRows); ++n) {
      CString s1, s2;
      CExtGridCell* pFirst = grid.GetCell(c.bColumns ? n - 1 : 1, c.bColumns ? 1 : n - 1);
      CExtGridCell* pSecond = grid.GetCell(c.bColumns ? n : 1, c.bColumns ? 1 : n);
      if (pFirst == NULL || pSecond == NULL) continue;  // the missing key
      pFirst->GetText(s1);
      pSecond->GetText(s2);
      EXPECT_TRUE(c.bAscending ? std::string(s1) <= std::string(s2) : std::string(s1) >= std::string(s2)) << n;
    }
  }
}

}  // namespace
