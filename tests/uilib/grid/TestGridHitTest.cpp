// The hit test on a hidden grid with a fixed client size: areas, corners,
// outer cells, edge zones with re-alignment, and columns of width 0.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;

// Columns 60 wide from x = 40 (one left outer column of 40), rows 20 high
// from y = 40 (two top outer rows), six columns and ten rows; one column
// may be made 0 wide.
class CTestGrid : public G {
 public:
  LONG m_nZeroColumn = -1;
  int GetColumnExtent(int nColumn, int* pBefore, int* pAfter) override {
    const int n = G::GetColumnExtent(nColumn, pBefore, pAfter);
    return nColumn == m_nZeroColumn ? 0 : n;
  }
};

class GridHitTest : public testing::Test {
 protected:
  CGridHost m_host{false};
  CTestGrid m_grid;

  void SetUp() override {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 480, 300, 0));
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.SetColumnCount(6, false);
    m_grid.SetRowCount(10, false);
    m_grid.SetOuterRowCountTop(2, false);
    m_grid.SetOuterColumnCountLeft(1, false);
    m_grid.SetOuterColumnWidth(true, 0, 40);
    m_grid.UpdateScrollBars();
  }
  HT Hit(LONG x, LONG y, bool bReAlign = false, bool bDropLeading = false,
         bool bDropHalf = false) {
    HT ht(CPoint(x, y));
    m_grid.HitTest(ht, bReAlign, bDropLeading, bDropHalf);
    return ht;
  }
};

TEST_F(GridHitTest, AreasCellsAndCorners) {
  const struct {
    const char* name;
    LONG x, y;
    DWORD dwArea;  // without the edge bits
    LONG nColumn, nRow;
  } kRows[] = {
      {"inner cell", 40 + 60 * 2 + 30, 40 + 20 * 3 + 10, HT::AREA_INNER, 2, 3},
      {"right of the last column", 40 + 60 * 6 + 30, 100, HT::AREA_INNER, -1, -1},
      {"top-left corner", 10, 10, HT::OUTER_TOP_LEFT, -1, -1},
      {"first top outer row", 40 + 60 + 30, 10, HT::OUTER_TOP, 1, 0},
      {"second top outer row", 40 + 60 * 4 + 30, 30, HT::OUTER_TOP, 4, 1},
      {"left outer column", 20, 40 + 20 * 5 + 10, HT::OUTER_LEFT, 0, 5},
      {"top area right of the columns", 40 + 60 * 6 + 30, 10, HT::OUTER_TOP, -1, -1},
      {"outside the client area", 500, 10, 0, -1, -1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const HT ht = Hit(row.x, row.y);
    EXPECT_EQ(row.dwArea, ht.m_dwAreaFlags & HT::AREA_MASK);
    EXPECT_EQ(row.nColumn, ht.m_nColNo);
    EXPECT_EQ(row.nRow, ht.m_nRowNo);
  }
  // The cell's rectangles and visible indexes.
  const HT ht = Hit(40 + 60 * 2 + 30, 40 + 20 * 3 + 10);
  EXPECT_EQ(CRect(160, 100, 220, 120), ht.m_rcCell);
  EXPECT_EQ(ht.m_rcCell, ht.m_rcInner);
  EXPECT_EQ(2, ht.m_nVisibleColNo);
  EXPECT_EQ(3, ht.m_nVisibleRowNo);
}

TEST_F(GridHitTest, EdgeZonesAndReAlignment) {
  const LONG xBorder = 40 + 60 * 4;  // between columns 3 and 4
  const LONG y = 40 + 20 * 2 + 10;
  HT ht = Hit(xBorder + 2, y);
  EXPECT_EQ(4, ht.m_nColNo);
  EXPECT_EQ(DWORD(HT::EDGE_LEFT), ht.m_dwAreaFlags & HT::EDGE_MASK);
  ht = Hit(xBorder + 2, y, true);
  EXPECT_EQ(3, ht.m_nColNo);
  EXPECT_EQ(2, ht.m_nRowNo);
  EXPECT_EQ(DWORD(HT::EDGE_RIGHT), ht.m_dwAreaFlags & HT::EDGE_MASK);
  EXPECT_EQ(CRect(220, 80, 280, 100), ht.m_rcInner);
  EXPECT_EQ(3, ht.m_nVisibleColNo);
  // A top edge moves to the row above; both at once in a corner of a cell.
  ht = Hit(xBorder + 2, 40 + 20 * 2 + 1, true);
  EXPECT_EQ(3, ht.m_nColNo);
  EXPECT_EQ(1, ht.m_nRowNo);
  EXPECT_EQ(DWORD(HT::EDGE_RIGHT | HT::EDGE_BOTTOM), ht.m_dwAreaFlags & HT::EDGE_MASK);
  // The leading edges of column 0 and row 0 are dropped on request only.
  ht = Hit(41, 41);
  EXPECT_EQ(DWORD(HT::EDGE_LEFT | HT::EDGE_TOP), ht.m_dwAreaFlags & HT::EDGE_MASK);
  ht = Hit(41, 41, true, true);
  EXPECT_EQ(0, ht.m_nColNo);
  EXPECT_EQ(0u, ht.m_dwAreaFlags & HT::EDGE_MASK);
  // Outer cells re-align too: the left edge of a header cell.
  ht = Hit(xBorder + 1, 10, true);
  EXPECT_EQ(DWORD(HT::OUTER_TOP), ht.m_dwAreaFlags & HT::AREA_MASK);
  EXPECT_EQ(3, ht.m_nColNo);
  EXPECT_NE(0u, ht.m_dwAreaFlags & HT::EDGE_RIGHT);
}

TEST_F(GridHitTest, DropHalfOfOuterCells) {
  EXPECT_EQ(0u, Hit(40 + 60 + 29, 10, false, false, true).m_dwAreaFlags & HT::DROP_AFTER);
  EXPECT_NE(0u, Hit(40 + 60 + 30, 10, false, false, true).m_dwAreaFlags & HT::DROP_AFTER);
  EXPECT_EQ(0u, Hit(20, 40 + 9, false, false, true).m_dwAreaFlags & HT::DROP_AFTER);
  EXPECT_NE(0u, Hit(20, 40 + 10, false, false, true).m_dwAreaFlags & HT::DROP_AFTER);
  EXPECT_EQ(0u, Hit(40 + 60 + 30, 10).m_dwAreaFlags & HT::DROP_AFTER);  // not asked
}

TEST_F(GridHitTest, AColumnOfWidthZeroIsNeverHit) {
  m_grid.m_nZeroColumn = 2;
  m_grid.UpdateScrollBars();
  std::set<LONG> columns;
  for (LONG x = 40; x < 40 + 60 * 5; ++x) {
    for (LONG y : {10L, 30L, 55L}) {
      const HT ht = Hit(x, y, true, true);
      columns.insert(ht.m_nColNo);
    }
  }
  EXPECT_EQ(0u, columns.count(2));
  EXPECT_EQ(1u, columns.count(3));
  // Column 3 starts where column 2 would; its left edge re-aligns past the
  // empty column onto column 1.
  const HT ht = Hit(40 + 60 * 2 + 1, 55, true);
  EXPECT_EQ(1, ht.m_nColNo);
  EXPECT_NE(0u, ht.m_dwAreaFlags & HT::EDGE_RIGHT);
}

TEST_F(GridHitTest, CellRectanglesOnRequestMatchTheWalk) {
  for (LONG nColumn = 0; nColumn < 6; ++nColumn) {
    CRect rcCell, rcInner;
    LONG nVisibleColumn = -1, nVisibleRow = -1;
    ASSERT_TRUE(m_grid.CalcCellRects(nColumn, 4, 0, 0, &rcCell, &rcInner, &nVisibleColumn,
                                     &nVisibleRow));
    const HT ht = Hit(rcCell.CenterPoint().x, rcCell.CenterPoint().y);
    EXPECT_EQ(nColumn, ht.m_nColNo);
    EXPECT_EQ(4, ht.m_nRowNo);
    EXPECT_EQ(rcCell, ht.m_rcCell);
    EXPECT_EQ(ht.m_nVisibleColNo, nVisibleColumn);
  }
  CRect rcCell;
  EXPECT_TRUE(m_grid.CalcCellRects(3, 1, 0, -1, &rcCell, NULL, NULL, NULL));
  EXPECT_EQ(CRect(220, 20, 280, 40), rcCell);
  EXPECT_FALSE(m_grid.CalcCellRects(0, 0, -1, -1, &rcCell, NULL, NULL, NULL));  // a corner
  EXPECT_FALSE(m_grid.CalcCellRects(0, 2, 0, -1, &rcCell, NULL, NULL, NULL));   // no such row
  EXPECT_FALSE(m_grid.CalcCellRects(0, 0, 1, 0, &rcCell, NULL, NULL, NULL));    // no right side
}

}  // namespace
