// Counts, axis types, outer extents, the view with its outer areas, and the
// focus and selection fix-ups of inserting and removing series.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

const DWORD kItemBoth = SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2);

TEST(GridModel, CountMinusOneMakesAnAxisVirtualAndACountRestoresIt) {
  G grid;
  grid.ModifyScrollItemWndStyle(kItemBoth, 0);
  grid.SetColumnCount(-1, false);
  EXPECT_EQ(SIW::SCROLL_TYPE_VIRTUAL, grid.GetHorzScrollType());
  EXPECT_EQ(SIW::SCROLL_TYPE_ITEM, grid.GetVertScrollType());
  EXPECT_EQ(-1, grid.SetColumnCount(5, false));
  EXPECT_EQ(SIW::SCROLL_TYPE_ITEM, grid.GetHorzScrollType());
  EXPECT_EQ(5, grid.GetColumnCount());
  // A virtual type set through the style makes the count follow.
  grid.SetVertScrollType(SIW::SCROLL_TYPE_VIRTUAL, false);
  EXPECT_EQ(-1, grid.GetRowCount());
  grid.SetVertScrollType(SIW::SCROLL_TYPE_PIXEL, false);
  EXPECT_EQ(0, grid.GetRowCount());
  // Insertion and removal refuse a virtual axis.
  grid.SetColumnCount(-1, false);
  EXPECT_FALSE(grid.InsertColumns(0, 1, false));
  EXPECT_EQ(0, grid.RemoveColumns(0, 1, false));
}

TEST(GridModel, TotalSizeByAxisType) {
  G grid;
  grid.SetColumnCount(7, false);
  grid.SetRowCount(9, false);
  EXPECT_EQ(CSize(7, 9), grid.GetScrollTotalSize());  // neither axis scrolls
  grid.ModifyScrollItemWndStyle(SIW::SCROLL_TYPE_PIXEL | (SIW::SCROLL_TYPE_ITEM << 2), 0);
  EXPECT_EQ(CSize(7 * grid.GetDefaultColumnWidth(), 9), grid.GetScrollTotalSize());
  grid.SetRowCount(-1, false);
  EXPECT_EQ(CSize(7 * grid.GetDefaultColumnWidth(), 0x7FFFFFFF), grid.GetScrollTotalSize());
}

TEST(GridModel, OuterExtentsDefaultAndMaps) {
  G grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(0, false);
  grid.SetOuterColumnWidth(true, 1, 33);
  EXPECT_EQ(33, grid.GetOuterColumnWidth(true, 1, false));
  EXPECT_EQ(grid.GetDefaultColumnWidth(), grid.GetOuterColumnWidth(true, 0, false));
  EXPECT_EQ(grid.GetDefaultColumnWidth(), grid.GetOuterColumnWidth(false, 1, false));
  EXPECT_EQ(0, grid.GetOuterColumnWidth(true, 1, true));  // no inner rows
  grid.SetOuterRowHeight(false, 0, 12);
  EXPECT_EQ(12, grid.GetOuterRowHeight(false, 0, true));
  grid.SetColumnCount(0, false);
  EXPECT_EQ(0, grid.GetOuterRowHeight(false, 0, true));  // no inner columns
  EXPECT_EQ(12, grid.GetOuterRowHeight(false, 0, false));
  grid.ResetOuterExtents(true, false, false, true);
  EXPECT_EQ(grid.GetDefaultColumnWidth(), grid.GetOuterColumnWidth(true, 1, false));
  EXPECT_EQ(grid.GetDefaultRowHeight(), grid.GetOuterRowHeight(false, 0, false));
  EXPECT_GE(grid.GetDefaultRowHeight(), 18);
}

TEST(GridModel, OuterAreasAroundTheView) {
  CGridHost host(false);
  G grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, 0));
  grid.SetDefaultRowHeight(20, false);
  grid.SetColumnCount(2, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(2, false);
  grid.SetOuterRowCountBottom(1, false);
  grid.SetOuterColumnCountLeft(1, false);
  grid.SetOuterColumnWidth(true, 0, 40);
  grid.SetOuterColumnCountRight(1, true);
  grid.SetOuterColumnWidth(false, 0, 30);
  grid.UpdateScrollBars();
  EXPECT_EQ(CRect(40, 40, 270, 180), grid.GetViewRect());
  EXPECT_EQ(CRect(40, 0, 270, 40), grid.m_rcOuterTop);
  EXPECT_EQ(CRect(40, 180, 270, 200), grid.m_rcOuterBottom);
  EXPECT_EQ(CRect(0, 40, 40, 180), grid.m_rcOuterLeft);
  EXPECT_EQ(CRect(270, 40, 300, 180), grid.m_rcOuterRight);
  EXPECT_EQ(CRect(0, 0, 40, 40), grid.m_rcOuterTopLeft);
  EXPECT_EQ(CRect(270, 0, 300, 40), grid.m_rcOuterTopRight);
  EXPECT_EQ(CRect(0, 180, 40, 200), grid.m_rcOuterBottomLeft);
  EXPECT_EQ(CRect(270, 180, 300, 200), grid.m_rcOuterBottomRight);

  // Without inner columns the header rows have no height.
  grid.SetColumnCount(0, true);
  EXPECT_TRUE(grid.m_rcOuterTop.IsRectEmpty());
  EXPECT_TRUE(grid.m_rcOuterTopLeft.IsRectEmpty());
  EXPECT_EQ(0, grid.GetViewRect().top);

  // Bottom rows taller than the client leave a view of zero height, with
  // the bottom area starting where the view is.
  grid.SetColumnCount(2, false);
  grid.SetOuterRowCountTop(0, false);
  grid.SetOuterRowHeight(false, 0, 500);
  grid.SetOuterRowCountBottom(1, true);
  const CRect rcView = grid.GetViewRect();
  EXPECT_EQ(0, rcView.Height());
  EXPECT_EQ(rcView.top, grid.m_rcOuterBottom.top);
  EXPECT_EQ(500, grid.m_rcOuterBottom.Height());
}

TEST(GridModel, RemovingColumnsFixesFocusAndSelection) {
  G grid;
  grid.ModifyScrollItemWndStyle(G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA, 0);
  grid.SetColumnCount(6, false);
  grid.SetRowCount(4, false);
  grid.SetFocusedCell(CPoint(3, 1), false, false, false, false);
  grid.SelectRange(CRect(1, 0, 5, 2), true, false, false);
  grid.SelectRange(CRect(2, 3, 4, 3), false, false, false);  // wholly inside: goes
  grid.SelectRange(CRect(5, 1, 0, 1), false, false, false);  // reversed edges
  EXPECT_EQ(3, grid.RemoveColumns(2, 3, false));
  EXPECT_EQ(3, grid.GetColumnCount());
  EXPECT_EQ(CPoint(-1, -1), grid.GetFocusedCell());
  ASSERT_EQ(2, grid.GetSelectionAreaCount());
  EXPECT_EQ(CRect(1, 0, 2, 2), grid.GetSelectionArea(false, 0));
  EXPECT_EQ(CRect(2, 1, 0, 1), grid.GetSelectionArea(false, 1));

  // A focus after the range moves back; removing the tail clamps edges to
  // the new last column.
  grid.SetFocusedCell(CPoint(2, 0), false, false, false, false);
  EXPECT_EQ(1, grid.RemoveColumns(1, 1, false));
  EXPECT_EQ(CPoint(1, 0), grid.GetFocusedCell());
  EXPECT_EQ(CRect(1, 0, 1, 2), grid.GetSelectionArea(false, 0));
  EXPECT_EQ(1, grid.RemoveColumns(1, -1, false));
  EXPECT_EQ(1, grid.GetColumnCount());
  EXPECT_EQ(CPoint(-1, -1), grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 0, 1), grid.GetSelectionArea(false, grid.GetSelectionAreaCount() - 1));
  // Removing every column clears focus and selection.
  grid.SetFocusedCell(CPoint(0, 0), false, false, false, false);
  EXPECT_EQ(1, grid.RemoveColumns(0, 5, false));
  EXPECT_EQ(CPoint(-1, -1), grid.GetFocusedCell());
  EXPECT_EQ(0, grid.GetSelectionAreaCount());
  // Bad arguments remove nothing.
  EXPECT_EQ(0, grid.RemoveColumns(0, 1, false));
  EXPECT_EQ(0, grid.RemoveColumns(-1, 1, false));
}

TEST(GridModel, InsertingRowsShiftsFocusAndSelectionAndClampsThePosition) {
  G grid;
  grid.ModifyScrollItemWndStyle(G::GRID_FOCUS_CELLS, 0);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(6, false);
  grid.SetFocusedCell(CPoint(1, 4), false, false, false, false);
  grid.SelectRange(CRect(0, 1, 2, 5), true, false, false);
  EXPECT_TRUE(grid.InsertRows(10, 2, false));  // appended
  EXPECT_EQ(8, grid.GetRowCount());
  EXPECT_EQ(CPoint(1, 4), grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 2, 5), grid.GetSelectionArea(false, 0));
  EXPECT_TRUE(grid.InsertRows(2, 3, false));
  EXPECT_EQ(11, grid.GetRowCount());
  EXPECT_EQ(CPoint(1, 7), grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 2, 8), grid.GetSelectionArea(false, 0));
  EXPECT_TRUE(grid.InsertRows(0, 0, false));
  EXPECT_FALSE(grid.InsertRows(0, -1, false));
  EXPECT_EQ(11, grid.GetRowCount());
}

}  // namespace

namespace {

TEST(GridModel, EnsureColumnVisibleOnPixelAndItemAxes) {
  const struct {
    const char* name;
    SIW::SCROLL_TYPE eType;
    LONG nPosFor10, nPosFor2;
  } kRows[] = {
      {"item: column 10 last in view", SIW::SCROLL_TYPE_ITEM, 6, 2},
      {"pixel: column 10 ends at the view's end", SIW::SCROLL_TYPE_PIXEL, 10 * 60 + 60 - 300,
       2 * 60},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CGridHost host(false);
    G grid;
    ASSERT_TRUE(MakeGrid(grid, host, 300, 200, DWORD(row.eType)));
    grid.SetColumnCount(20, false);
    grid.SetRowCount(3, true);
    ASSERT_EQ(300, grid.GetViewRect().Width());
    EXPECT_TRUE(grid.EnsureColumnVisible(10, false));
    EXPECT_EQ(row.nPosFor10, grid.GetScrollPosition().x);
    EXPECT_TRUE(grid.EnsureColumnVisible(2, false));
    EXPECT_EQ(row.nPosFor2, grid.GetScrollPosition().x);
    EXPECT_TRUE(grid.EnsureColumnVisible(3, false));  // in view: no scroll
    EXPECT_EQ(row.nPosFor2, grid.GetScrollPosition().x);
    EXPECT_FALSE(grid.EnsureColumnVisible(20, false));
    EXPECT_FALSE(grid.EnsureColumnVisible(-1, false));
  }
}

TEST(GridModel, EnsureRowVisibleOnPixelAndItemAxes) {
  const LONG nHeight = 20, nViewRows = 10;  // a view of 200 pixels
  const struct {
    const char* name;
    SIW::SCROLL_TYPE eType;
    LONG nPosFor15, nPosFor3;
  } kRows[] = {
      {"item: row 15 last in view", SIW::SCROLL_TYPE_ITEM, 15 - nViewRows + 1, 3},
      {"pixel: row 15 ends at the view's end", SIW::SCROLL_TYPE_PIXEL,
       15 * nHeight + nHeight - nViewRows * nHeight, 3 * nHeight},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CGridHost host(false);
    G grid;
    ASSERT_TRUE(MakeGrid(grid, host, 300, nViewRows * nHeight, DWORD(row.eType) << 2));
    grid.SetDefaultRowHeight(nHeight, false);
    grid.SetColumnCount(3, false);
    grid.SetRowCount(30, true);
    ASSERT_EQ(nViewRows * nHeight, grid.GetViewRect().Height());
    EXPECT_TRUE(grid.EnsureRowVisible(15, false));
    EXPECT_EQ(row.nPosFor15, grid.GetScrollPosition().y);
    EXPECT_TRUE(grid.EnsureRowVisible(3, false));
    EXPECT_EQ(row.nPosFor3, grid.GetScrollPosition().y);
    EXPECT_TRUE(grid.EnsureRowVisible(4, false));  // in view: no scroll
    EXPECT_EQ(row.nPosFor3, grid.GetScrollPosition().y);
    EXPECT_FALSE(grid.EnsureRowVisible(30, false));
    EXPECT_FALSE(grid.EnsureRowVisible(-1, false));
  }
}

}  // namespace
