// Column and row extents of the grid window: defaults without header
// cells, uniform axes, proportional stretching by weights with its pixel
// passes, and best fit by a double click on a header separator.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

TEST(GridWndExtents, WithoutHeaderCellsTheDefaultsHold) {
  CExtGridWnd grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(2, false);
  INT nMin = -1, nMax = -1;
  for (LONG c = 0; c < 3; ++c) {
    int nBefore = 9, nAfter = 9;
    EXPECT_EQ(60, grid.GetColumnExtent(c, &nBefore, &nAfter));
    EXPECT_EQ(0, nBefore);
    EXPECT_EQ(0, nAfter);
    // No header cell keeps an extent: a drag could change nothing.
    EXPECT_FALSE(grid.QueryColumnExtentRange(c, &nMin, &nMax));
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(0x7FFF, nMax);
  }
  // Uniform columns: 2..0x7FFF, and resizing one resizes all.
  grid.ModifyScrollItemWndStyle(G::GRID_UNIFORM_COLUMNS, 0, false);
  EXPECT_TRUE(grid.QueryColumnExtentRange(1, &nMin, &nMax));
  EXPECT_EQ(2, nMin);
  EXPECT_EQ(0x7FFF, nMax);
  grid.ApplySeriesExtent(true, 1, 80);
  for (LONG c = 0; c < 3; ++c) EXPECT_EQ(80, grid.GetColumnExtent(c, NULL, NULL));
}

TEST(GridWndExtents, HeaderCellsHoldExtentsExtrasAndRanges) {
  CExtGridWnd grid;
  grid.SetColumnCount(2, false);
  grid.SetRowCount(2, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  header.SetExtent(70);
  header.SetExtent(30, -1);
  header.SetExtent(90, 1);
  header.SetExtraSpace(3, true);
  header.SetExtraSpace(4, false);
  ASSERT_TRUE(grid.SetCellRange(0, 0, &header, 2, 1, 0, -1, false));
  int nBefore = 0, nAfter = 0;
  EXPECT_EQ(3 + 70 + 4, grid.GetColumnExtent(1, &nBefore, &nAfter));
  EXPECT_EQ(3, nBefore);
  EXPECT_EQ(4, nAfter);
  INT nMin = 0, nMax = 0;
  EXPECT_TRUE(grid.QueryColumnExtentRange(1, &nMin, &nMax));
  EXPECT_EQ(30, nMin);
  EXPECT_EQ(90, nMax);
  // A resize is clamped to the cell's range and stored in it.
  grid.ApplySeriesExtent(true, 1, 200);
  INT nExtent = 0;
  ASSERT_TRUE(grid.GetColumnHeaderCell(1)->GetExtent(nExtent));
  EXPECT_EQ(90, nExtent);
  EXPECT_EQ(70, grid.GetColumnExtent(0, NULL, NULL) - 7);
}

// Three stretchable columns from header cells: extents, weights, ranges.
struct StretchCase {
  const char* name;
  INT nAvailable;
  INT arrExtent[3], arrMin[3], arrMax[3];
  double arrWeight[3];
  INT arrExpected[3];
};

TEST(GridWndExtents, StretchSharesByWeightThenByPixels) {
  const StretchCase kCases[] = {
      {"shares 25 25 50", 400, {100, 100, 100}, {0, 0, 0}, {0x7FFF, 0x7FFF, 0x7FFF}, {1, 1, 2}, {125, 125, 150}},
      {"shares truncate to 0: the pixel pass widens the first", 301, {100, 100, 100}, {0, 0, 0},
       {0x7FFF, 0x7FFF, 0x7FFF}, {1, 1, 2}, {101, 100, 100}},
      {"at the maximum or exactly at the minimum: no pixels", 303, {100, 100, 100}, {0, 100, 0},
       {100, 0x7FFF, 0x7FFF}, {0, 0, 0}, {100, 100, 103}},
      {"shrinking skips a column at its minimum", 270, {100, 100, 100}, {100, 0, 0}, {0x7FFF, 0x7FFF, 0x7FFF},
       {1, 1, 1}, {100, 85, 85}},
      // The clamped share's pixels go to the others, so the view is filled.
      {"a share is clamped to the maximum", 400, {100, 100, 100}, {0, 0, 0}, {110, 0x7FFF, 0x7FFF}, {2, 1, 1},
       {110, 145, 145}},
      {"all at both ends: nothing", 500, {100, 100, 100}, {100, 100, 100}, {100, 100, 100}, {1, 1, 1},
       {100, 100, 100}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CExtGridWnd grid;
    grid.SetColumnCount(3, false);
    grid.SetRowCount(1, false);
    grid.SetOuterRowCountTop(1, false);
    for (LONG i = 0; i < 3; ++i) {
      CExtGridCellHeader header;
      header.SetExtent(c.arrExtent[i]);
      header.SetExtent(c.arrMin[i], -1);
      header.SetExtent(c.arrMax[i], 1);
      header.SetProportionalExtent(c.arrWeight[i]);
      ASSERT_TRUE(grid.SetCellRange(i, 0, &header, 1, 1, 0, -1, false));
    }
    grid.StretchSeriesToFit(c.nAvailable, true, -1);
    for (LONG i = 0; i < 3; ++i) EXPECT_EQ(c.arrExpected[i], grid.GetColumnExtent(i, NULL, NULL)) << i;
  }
}

TEST(GridWndExtents, AStretchedGridFillsItsViewAndKeepsAResizedColumn) {
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  const DWORD dwStyle = SIW::SCROLL_TYPE_NONE | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 301, 120, dwStyle));
  grid.ModifyBehaviorStyleEx(CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, 0, false);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  header.SetExtent(50);
  header.SetProportionalExtent(1.0);
  grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
  grid.UpdateScrollBars();
  const int cxView = grid.GetViewRect().Width();
  ASSERT_GT(cxView, 150);
  auto total = [&]() {
    return grid.GetColumnExtent(0, NULL, NULL) + grid.GetColumnExtent(1, NULL, NULL) +
           grid.GetColumnExtent(2, NULL, NULL);
  };
  EXPECT_EQ(cxView, total());
  // Resizing column 0 keeps it; the others take up the rest.
  grid.ApplySeriesExtent(true, 0, 40);
  EXPECT_EQ(40, grid.GetColumnExtent(0, NULL, NULL));
  EXPECT_EQ(cxView, total());
  // The last column's right edge is no resize zone while stretching.
  CRect rcHeader;
  ASSERT_TRUE(grid.CalcCellRects(2, 0, 0, -1, &rcHeader, NULL, NULL, NULL));
  CExtGridHitTestInfo ht(CPoint(rcHeader.right - 1, rcHeader.CenterPoint().y));
  grid.HitTest(ht, false, false);
  EXPECT_EQ(0u, ht.m_dwAreaFlags & CExtGridHitTestInfo::EDGE_RIGHT);
}

// A grid whose vertical bar is a child control laid out in its client area.
class CBarGrid : public CExtGridWnd {
 public:
  CExtScrollBar m_wndBar;
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    return nBar == SB_VERT && m_wndBar.GetSafeHwnd() != NULL ? const_cast<CExtScrollBar*>(&m_wndBar) : NULL;
  }
};

TEST(GridWndExtents, StretchedColumnsStopAtAVerticalBar) {
  grid_tests::CGridHost host(false);
  CBarGrid grid;
  const DWORD dwStyle = SIW::SCROLL_TYPE_NONE | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 301, 120, dwStyle));
  ASSERT_TRUE(grid.m_wndBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0), &grid, 1));
  grid.m_wndBar.m_nSide = 3;
  grid.ModifyBehaviorStyleEx(CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, 0, false);
  grid.SetColumnCount(3, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  header.SetExtent(50);
  header.SetProportionalExtent(1.0);
  grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
  // Rows that outgrow the view bring the vertical bar; fewer take it away.
  for (LONG nRows : {40, 2}) {
    SCOPED_TRACE(nRows);
    grid.SetRowCount(nRows, false);
    grid.UpdateScrollBars();
    CRect rcClient;
    grid.GetClientRect(&rcClient);
    const CRect rcView = grid.GetViewRect();
    EXPECT_EQ(nRows > 2, rcView.Width() < rcClient.Width());
    CRect rcLast;
    ASSERT_TRUE(grid.CalcCellRects(2, 0, 0, -1, &rcLast, NULL, NULL, NULL));
    EXPECT_EQ(rcView.right, rcLast.right);
  }
}

TEST(GridWndExtents, ADoubleClickOnAHeaderSeparatorFitsTheWidestCell) {
  grid_tests::CGridHost host(true);
  CExtGridWnd grid;
  const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                        G::GRID_RESIZE_COLUMNS_OUTER;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 400, 200, dwStyle));
  grid.ModifyBehaviorStyleEx(0x4000 | 0x200000, 0, false);
  grid.SetColumnCount(2, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterRowHeight(true, 0, 20);
  CExtGridCellHeader header;
  header.SetExtent(40);
  grid.SetCellRange(0, 0, &header, 2, 1, 0, -1, false);
  const char* arrTexts[] = {"short", "a much longer text in this column", "mid length text"};
  CExtGridCellStringDM cell;
  for (LONG r = 0; r < 3; ++r) {
    cell.SetText(arrTexts[r]);
    grid.SetCellRange(0, r, &cell, 1, 1, 0, 0, false);
  }
  grid.UpdateScrollBars();
  grid.RedrawWindow();
  // The widest inner cell, as the cell measures itself in the grid.
  INT nWidest = 0;
  {
    CClientDC dc(&grid);
    for (LONG r = 0; r < 3; ++r) nWidest = std::max(nWidest, grid.GetCell(0, r)->MeasureContentExtent(&grid, dc, true));
  }
  ASSERT_GT(nWidest, 100);
  CRect rcHeader;
  ASSERT_TRUE(grid.CalcCellRects(0, 0, 0, -1, &rcHeader, NULL, NULL, NULL));
  input::DoubleClick(grid_tests::ScreenPt(grid, rcHeader.right - 1, rcHeader.CenterPoint().y));
  EXPECT_TRUE(WaitFor([&] { return grid.GetColumnExtent(0, NULL, NULL) == nWidest; }))
      << grid.GetColumnExtent(0, NULL, NULL) << " vs " << nWidest;
  EXPECT_EQ(40, grid.GetColumnExtent(1, NULL, NULL));
  // Fitting again changes nothing and answers true.
  EXPECT_TRUE(grid.BestFitColumn(0, 0, false, true, false, true));
  EXPECT_EQ(nWidest, grid.GetColumnExtent(0, NULL, NULL));
}

TEST(GridWndExtents, BestFitOfRowsTakesTheTallestCell) {
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 400, 200,
                                   SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS));
  grid.SetColumnCount(2, false);
  grid.SetRowCount(3, false);
  grid.SetOuterColumnCountLeft(1, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  header.SetExtent(18);
  grid.SetCellRange(0, 0, &header, 1, 3, -1, 0, false);
  grid.SetCellRange(0, 0, &header, 2, 1, 0, -1, false);
  CExtGridCellStringDM plain;
  plain.SetText("plain");
  grid.SetCellRange(0, 0, &plain, 2, 3, 0, 0, false);
  // A cell with a large font makes row 1 taller.
  struct CTallCell : public CExtGridCellStringDM {
    using CExtGridCellStringDM::CExtGridCellStringDM;
    HFONT QueryCellFont(const CExtGridWnd&, LONG, LONG, LONG, LONG, INT, INT, DWORD, bool& bDelete,
                        DWORD) const override {
      bDelete = true;
      return ::CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    }
    CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  } tall;
  tall.SetText("Tall");
  // An existing cell takes a new value by assignment: clear it first so the
  // tall cell's own class is stored.
  grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  grid.SetCellRange(1, 1, &tall, 1, 1, 0, 0, false);
  INT nTallest = 0;
  {
    CClientDC dc(&grid);
    for (LONG c = 0; c < 2; ++c)
      nTallest = std::max(nTallest, grid.GetCell(c, 1)->MeasureContentExtent(&grid, dc, false));
  }
  ASSERT_GT(nTallest, 30);
  EXPECT_TRUE(grid.BestFitRow(1, 0, false, true, false, true));
  EXPECT_EQ(nTallest, grid.GetRowExtent(1, NULL, NULL));
  EXPECT_EQ(18, grid.GetRowExtent(0, NULL, NULL));
  // An outer row fits its cells over the inner columns; uniform rows refuse.
  INT nHeader = 0;
  {
    CClientDC dc(&grid);
    nHeader = grid.GetColumnHeaderCell(0)->MeasureContentExtent(&grid, dc, false);
  }
  EXPECT_TRUE(grid.BestFitRow(0, -1, true, true, false, true));
  EXPECT_EQ(nHeader, grid.GetOuterRowHeight(true, 0));
  EXPECT_FALSE(grid.BestFitRow(0, -1, false, false, false, true));
  EXPECT_FALSE(grid.BestFitRow(5, 0, false, true, false, true));  // past the rows
  grid.ModifyScrollItemWndStyle(G::GRID_UNIFORM_ROWS, 0, false);
  EXPECT_FALSE(grid.BestFitRow(1, 0, false, true, false, true));
}

TEST(GridWndExtents, StretchedColumnsNarrowTheirRangeSoTheRestCanStillFill) {
  CExtGridWnd grid;
  grid.ModifyScrollItemWndStyle(SIW::SCROLL_TYPE_NONE, SIW::SCROLL_ITEM_STYLE_HORZ_TYPE_MASK, false);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(1, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCellHeader header;
  header.SetExtent(100);
  header.SetExtent(0, -1);
  header.SetExtent(0x7FFF, 1);
  grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
  grid.GetColumnHeaderCell(2)->SetExtent(80, 1);  // the last one stops at 80
  INT nMin = -1, nMax = -1;
  // Not stretching: the header cell's own range.
  EXPECT_TRUE(grid.QueryColumnExtentRange(0, &nMin, &nMax));
  EXPECT_EQ(0, nMin);
  EXPECT_EQ(0x7FFF, nMax);
  grid.ModifyBehaviorStyleEx(CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, 0, false);
  const struct {
    LONG nColumn;
    INT nMin, nMax;
    bool bResizable;
  } kCases[] = {
      // Columns 0..2 span 300; the others can shrink to 0 but grow only to
      // 0x7FFF + 80: this one may take 0..300.
      {0, 0, 300, true},
      // Column 1 with column 2 (at most 80) behind it: 200 - 80 = 120 at least.
      {1, 120, 200, true},
      // The last column must fill what is left, within its own maximum: fixed.
      {2, 80, 80, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nColumn);
    EXPECT_EQ(c.bResizable, grid.QueryColumnExtentRange(c.nColumn, &nMin, &nMax));
    EXPECT_EQ(c.nMin, nMin);
    EXPECT_EQ(c.nMax, nMax);
  }
}

}  // namespace
