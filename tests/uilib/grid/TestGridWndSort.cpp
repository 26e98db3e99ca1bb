// Sorting through the grid window: sort orders in inner indexes, sort
// arrows on header cells, the focus and the selection following the data
// that sorting and moving shift, and re-sorting after an edit.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef CExtGridBaseWnd G;
typedef CExtGridCell C;
typedef CExtScrollItemWnd SIW;
using grid_tests::SortOrder;

std::string CellText(CExtGridWnd& grid, LONG nCol, LONG nRow) {
  CExtGridCell* pCell = grid.GetCell(nCol, nRow);
  if (pCell == NULL) return "<none>";
  CString s;
  pCell->GetText(s);
  return std::string(s);
}

// Inner column 0 holds the row's key ("r0".."rN" in the given order),
// column 1 the value to sort by; one top outer row of header cells.
void FillKeysAndValues(CExtGridWnd& grid, const std::vector<std::string>& values, LONG nLeftOuter = 0) {
  grid.SetColumnCount(3, false);
  grid.SetRowCount(LONG(values.size()), false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterColumnCountLeft(nLeftOuter, false);
  CExtGridCellHeader header;
  grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
  for (size_t i = 0; i < values.size(); ++i) {
    CExtGridCellStringDM cell;
    cell.SetText(("r" + std::to_string(i)).c_str());
    grid.SetCellRange(0, LONG(i), &cell, 1, 1, 0, 0, false);
    cell.SetText(values[i].c_str());
    grid.SetCellRange(1, LONG(i), &cell, 1, 1, 0, 0, false);
  }
}

DWORD ArrowBits(CExtGridWnd& grid, LONG nCol) {
  return grid.GetColumnHeaderCell(nCol)->GetStyle() & (C::__EGCS_SORT_ARROW | C::__EGCS_SORT_DESCENDING);
}

TEST(GridWndSort, ToggleFlipsTheDirectionAndTheArrowBits) {
  CExtGridWnd grid;
  FillKeysAndValues(grid, {"b", "c", "a"}, 1);
  ASSERT_TRUE(grid.ApplySortOrder(false, SortOrder({{1, true}}), false, true, false));
  EXPECT_EQ("a", CellText(grid, 1, 0));
  EXPECT_EQ("c", CellText(grid, 1, 2));
  EXPECT_EQ(DWORD(C::__EGCS_SORT_ARROW), ArrowBits(grid, 1));
  EXPECT_EQ(0u, ArrowBits(grid, 0));
  CExtGridDataSortOrder gdso;
  ASSERT_TRUE(grid.GetSortOrder(false, gdso));
  EXPECT_EQ(SortOrder({{1, true}}), gdso);
  // The same one-item order again, toggled: descending.
  ASSERT_TRUE(grid.ApplySortOrder(false, SortOrder({{1, true}}), false, true, false));
  EXPECT_EQ("c", CellText(grid, 1, 0));
  EXPECT_EQ("a", CellText(grid, 1, 2));
  EXPECT_EQ(DWORD(C::__EGCS_SORT_ARROW | C::__EGCS_SORT_DESCENDING), ArrowBits(grid, 1));
  // Another column: the old arrow goes.
  ASSERT_TRUE(grid.ApplySortOrder(false, SortOrder({{0, true}}), false, true, false));
  EXPECT_EQ(0u, ArrowBits(grid, 1));
  EXPECT_EQ(DWORD(C::__EGCS_SORT_ARROW), ArrowBits(grid, 0));
  // An order naming a series twice is refused and changes nothing.
  CExtGridDataSortOrder twice = SortOrder({{1, true}, {1, false}});
  EXPECT_FALSE(grid.ApplySortOrder(false, twice, false, false, false));
  EXPECT_EQ(DWORD(C::__EGCS_SORT_ARROW), ArrowBits(grid, 0));
}

TEST(GridWndSort, StorageOrdersMapToInnerOnesWithoutOuterItems) {
  CExtGridWnd grid;
  FillKeysAndValues(grid, {"b", "a"}, 2);
  // Storage column 3 is inner column 1 behind two left outer columns;
  // storage column 1 is an outer column and is dropped.
  ASSERT_TRUE(grid.GetDataProvider()->SetSortOrder(SortOrder({{1, true}, {3, false}}), false));
  CExtGridDataSortOrder gdso;
  ASSERT_TRUE(grid.GetSortOrder(false, gdso));
  EXPECT_EQ(SortOrder({{1, false}}), gdso);
}

TEST(GridWndSort, FocusAndSelectionFollowTheSortedRows) {
  CExtGridWnd grid;
  grid.ModifyScrollItemWndStyle(G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA | G::GRID_MULTI_ROW, 0, false);
  FillKeysAndValues(grid, {"h", "c", "f", "a", "g", "b", "e", "d"});
  grid.SetFocusedCell(CPoint(1, 5), false, false, false, false);  // "b" of r5
  grid.SelectRange(CRect(0, 2, 2, 4), true, false, false);         // r2 r3 r4
  ASSERT_TRUE(grid.ApplySortOrder(false, SortOrder({{1, true}}), false, false, false));
  const CPoint ptFocus = grid.GetFocusedCell();
  EXPECT_EQ(1, ptFocus.x);
  EXPECT_EQ("r5", CellText(grid, 0, ptFocus.y));
  ASSERT_EQ(3, grid.GetSelectionAreaCount());
  std::vector<std::string> arrSelected;
  for (LONG i = 0; i < 3; ++i) {
    const CRect rc = grid.GetSelectionArea(true, i);
    EXPECT_EQ(rc.top, rc.bottom);
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(2, rc.right);
    arrSelected.push_back(CellText(grid, 0, rc.top));
  }
  std::sort(arrSelected.begin(), arrSelected.end());
  EXPECT_EQ((std::vector<std::string>{"r2", "r3", "r4"}), arrSelected);
}

TEST(GridWndSort, MovingAColumnShiftsTheFocus) {
  const struct {
    LONG nFocusBefore, nFocusAfter;
  } kCases[] = {{0, 2}, {1, 0}, {2, 1}, {3, 3}, {4, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nFocusBefore);
    CExtGridWnd grid;
    grid.ModifyScrollItemWndStyle(G::GRID_FOCUS_CELLS, 0, false);
    grid.SetColumnCount(5, false);
    grid.SetRowCount(2, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetFocusedCell(CPoint(c.nFocusBefore, 1), false, false, false, false);
    // Storage 1 is inner column 0: it moves before the one at inner 3.
    ASSERT_TRUE(grid.GetDataProvider()->MoveSeries(true, 1, 4, &grid));
    EXPECT_EQ(CPoint(c.nFocusAfter, 1), grid.GetFocusedCell());
  }
}

// 60 rows sorted by column 1 ("v00".."v59"), in a window of a few rows.
struct EditSample {
  grid_tests::CGridHost host{false};
  CExtGridWnd grid;
  bool Make() {
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS;
    if (!grid_tests::MakeGrid(grid, host, 300, 160, dwStyle)) return false;
    std::vector<std::string> values;
    for (int i = 0; i < 60; ++i) values.push_back((i < 10 ? "v0" : "v") + std::to_string(i));
    FillKeysAndValues(grid, values);
    grid.UpdateScrollBars();
    return grid.ApplySortOrder(false, SortOrder({{1, true}}), false, false, true);
  }
  bool RowInView(LONG nRow) {
    const CRect rcRange = grid.GetVisibleRange();
    return nRow >= rcRange.top && nRow <= rcRange.bottom;
  }
};

TEST(GridWndSort, ACancelledEditNeitherSortsNorScrolls) {
  EditSample s;
  ASSERT_TRUE(s.Make());
  CExtGridCell* pCell = s.grid.GetCell(1, 2);
  ASSERT_NE(nullptr, pCell);
  const CRect rc(0, 0, 10, 10);
  pCell->ApplyInplaceText(NULL, s.grid, 0, 2, 1, 2, 0, 0, rc, rc, "zz", false);
  EXPECT_EQ("v02", CellText(s.grid, 1, 2));
  EXPECT_EQ(0, s.grid.GetVisibleRange().top);
  // A saved edit that keeps the order scrolls nothing either.
  pCell->ApplyInplaceText(NULL, s.grid, 0, 2, 1, 2, 0, 0, rc, rc, "v02a", true);
  EXPECT_EQ("v02a", CellText(s.grid, 1, 2));
  EXPECT_EQ(0, s.grid.GetVisibleRange().top);
}

// Regression: the cell is kept in view where the sort moved it, not where
// it stood before.
TEST(GridWndSort, AnEditThatReSortsKeepsTheCellInViewAtItsNewRow) {
  EditSample s;
  ASSERT_TRUE(s.Make());
  s.grid.SetFocusedCell(CPoint(1, 2), false, false, false, false);
  CExtGridCell* pCell = s.grid.GetCell(1, 2);
  ASSERT_NE(nullptr, pCell);
  ASSERT_TRUE(s.RowInView(2));
  ASSERT_FALSE(s.RowInView(59));
  const CRect rc(0, 0, 10, 10);
  pCell->ApplyInplaceText(NULL, s.grid, 0, 2, 1, 2, 0, 0, rc, rc, "zz", true);
  EXPECT_EQ("zz", CellText(s.grid, 1, 59));
  EXPECT_EQ("r2", CellText(s.grid, 0, 59));
  EXPECT_TRUE(s.RowInView(59));
  EXPECT_EQ(CPoint(1, 59), s.grid.GetFocusedCell());
  // And back to the top.
  s.grid.GetCell(1, 59)->ApplyInplaceText(NULL, s.grid, 0, 0, 1, 59, 0, 0, rc, rc, "a", true);
  EXPECT_EQ("a", CellText(s.grid, 1, 0));
  EXPECT_TRUE(s.RowInView(0));
}

TEST(GridWndSort, SortingColumnsMarksTheLeftAndRightOuterCellsOfTheKeyRow) {
  CExtGridWnd grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(2, false);
  grid.SetOuterColumnCountLeft(1, false);
  grid.SetOuterColumnCountRight(1, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  grid.SetCellRange(0, 0, &header, 1, 2, -1, 0, false);
  grid.SetCellRange(0, 0, &header, 1, 2, 1, 0, false);
  grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
  const char* arrValues[] = {"b", "c", "a"};
  for (LONG c = 0; c < 3; ++c) {
    CExtGridCellStringDM cell;
    cell.SetText(arrValues[c]);
    grid.SetCellRange(c, 1, &cell, 1, 1, 0, 0, false);
  }
  // Columns ordered by inner row 1, descending.
  ASSERT_TRUE(grid.ApplySortOrder(true, SortOrder({{1, false}}), false, false, false));
  EXPECT_EQ("c", CellText(grid, 0, 1));
  EXPECT_EQ("a", CellText(grid, 2, 1));
  const DWORD dwBoth = C::__EGCS_SORT_ARROW | C::__EGCS_SORT_DESCENDING;
  EXPECT_EQ(dwBoth, grid.GetCell(0, 1, -1, 0)->GetStyle() & dwBoth);
  EXPECT_EQ(dwBoth, grid.GetCell(0, 1, 1, 0)->GetStyle() & dwBoth);
  EXPECT_EQ(0u, grid.GetCell(0, 0, -1, 0)->GetStyle() & dwBoth);
  EXPECT_EQ(0u, ArrowBits(grid, 1));
  CExtGridDataSortOrder gdso;
  ASSERT_TRUE(grid.GetSortOrder(true, gdso));
  EXPECT_EQ(SortOrder({{1, false}}), gdso);
}

}  // namespace
