// Screenshots for people to look at, in three looks: a report grouped by two
// columns with the group-by box above it, a collapsed group, preview lines
// and a selected record in a focused grid (report-grouped-<look>.png beside
// the test). The assertions check what the picture must show.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/treegrid/TreeScreenshotSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/TreeGridCast.h"

using testing_support::DibSurface;

namespace {

int CountColourIn(const DibSurface& s, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += s.Pixel(x, y) == clr;
  return n;
}

TEST(ReportPaintScreenshots, AGroupedReportWithPreviewsSelectionAndGroupByBox) {
  const char* kNames[] = {"Region", "Kind", "Subject", "Size"};
  const char* kRows[][5] = {
      {"North", "Invoice", "March figures", "14 KB", "Totals for the first quarter"},
      {"North", "Invoice", "April figures", "12 KB", NULL},
      {"North", "Letter", "Re: the plan", "6 KB", "Shall we meet on Monday?"},
      {"South", "Letter", "Lunch on Friday", "2 KB", NULL},
      {"South", "Invoice", "Tickets", "40 KB", NULL},
  };
  const int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    treegrid_tests::LookScope scope(look);
    grid_tests::CGridHost host(true, {40, 40, 520, 400});
    CExtReportGridWnd grid;
    ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 480, 360, 0));
    grid.ModifyReportStyle(CExtReportGridWnd::REPORT_STYLE_ITEM_PREVIEW, 0, false);
    CExtReportGridColumn* columns[4] = {};
    for (int c = 0; c < 4; ++c) {
      columns[c] = grid.RegisterColumn(kNames[c], "Mail", true, false);
      ASSERT_NE(nullptr, columns[c]);
      columns[c]->SetExtent(c == 2 ? 200 : 90);
    }
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
    items.SetSize(kRowCount);
    ASSERT_TRUE(grid.InsertItems(items, false, false));
    for (int r = 0; r < kRowCount; ++r) {
      for (int c = 0; c < 4; ++c)
        grid.GetItemCell(columns[c], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(kRows[r][c]);
      if (kRows[r][4] != NULL) items[r]->GetItemCellEx(RUNTIME_CLASS(CExtGridCellString))->SetText(kRows[r][4]);
    }
    CExtReportGridSortOrder order;
    ASSERT_TRUE(order.InsertAt(columns[0], 0, true));
    ASSERT_TRUE(order.InsertAt(columns[1], 1, true));
    ASSERT_TRUE(order.InsertAt(columns[2], 2, false));
    ASSERT_TRUE(order.SetGroupCount(2));
    ASSERT_TRUE(grid.SetReportSortOrder(order, false, false));
    ASSERT_TRUE(treegrid_tests::TreeIsConsistent(*grid.GetReportDataProvider()));
    // South's second group collapsed; "Re: the plan" selected and focused.
    CExtTreeGridCellNode* pSouth = grid.GetRootNode()->GetChildAt(1);
    grid.ExpandNode(pSouth->GetChildAt(1), CExtTreeGridDataProvider::EXPAND_COLLAPSE, false);
    CExtReportGridItem* pSelected = items[2];
    const LONG nSelected = grid.GetNodeShownRow(pSelected);
    ASSERT_GE(nSelected, 0);
    grid.SetFocusedCell(CPoint(0, nSelected), false, false, false, false);
    ASSERT_TRUE(grid.SelectRange(CRect(0, nSelected, 0, nSelected), true, false, false));
    grid.ShowGroupArea(true);
    grid.UpdateScrollBars();
    CRect rcHost;
    host.GetWindowRect(&rcHost);
    DibSurface surface(rcHost.Width(), rcHost.Height());
    treegrid_tests::Shoot(host, grid, surface);
    surface.SavePng(std::string("report-grouped-") + look.name + ".png");

    // The group-by box spans the grid's top and shows both group columns.
    CExtReportGridGroupAreaWnd* pArea = TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, grid.GetGroupArea());
    ASSERT_NE(nullptr, pArea);
    CRect rcArea;
    pArea->GetWindowRect(&rcArea);
    grid.ScreenToClient(&rcArea);
    EXPECT_EQ(0, rcArea.top);
    EXPECT_EQ(pArea->CalcLayoutSize().cy, rcArea.Height());
    EXPECT_LE(rcArea.bottom, grid.GetViewRect().top);
    const COLORREF clrBand = surface.Pixel(rcArea.right - 3, rcArea.bottom - 3);
    for (int i = 0; i < 2; ++i) {
      CRect rcItem;
      ASSERT_TRUE(pArea->GetItemRect(i, rcItem));
      rcItem.OffsetRect(rcArea.TopLeft());
      rcItem.DeflateRect(2, 2);
      EXPECT_LT(CountColourIn(surface, rcItem, clrBand), rcItem.Width() * rcItem.Height() / 2) << i;
    }
    // The selected record is filled across every column.
    const COLORREF clrHighlight = grid.GetItemColor(COLOR_HIGHLIGHT);
    for (LONG c = 0; c < grid.GetColumnCount(); ++c) {
      CRect rcCell, rcInner;
      ASSERT_TRUE(grid.CalcCellRects(c, nSelected, 0, 0, &rcCell, &rcInner, NULL, NULL));
      // (The last column reaches under the vertical scroll bar.)
      EXPECT_EQ(clrHighlight, surface.Pixel(rcInner.left + rcInner.Width() * 3 / 4, rcInner.top + rcInner.Height() / 2))
          << c;
    }
    // The first record's preview line is blue text below its cells.
    const LONG nPreviewRow = grid.GetNodeShownRow(items[0]);
    CRect rcCell, rcInner;
    ASSERT_TRUE(grid.CalcCellRects(0, nPreviewRow, 0, 0, &rcCell, &rcInner, NULL, NULL));
    ASSERT_GT(rcCell.bottom, rcInner.bottom);
    EXPECT_GT(CountColourIn(surface, CRect(rcInner.left, rcInner.bottom, rcInner.left + 200, rcCell.bottom),
                            RGB(0, 0, 255)),
              20);
    // Every group row shows its caption: more than its background colour.
    for (CExtTreeGridCellNode* pGroup : {grid.GetRootNode()->GetChildAt(0), pSouth->GetChildAt(1)}) {
      ASSERT_TRUE(grid.CalcCellRects(0, grid.GetNodeShownRow(pGroup), 0, 0, &rcCell, &rcInner, NULL, NULL));
      const CRect rcCaption(rcInner.left + 1, rcInner.top + 1, rcInner.left + 120, rcInner.bottom - 1);
      const COLORREF clrBack = surface.Pixel(rcCaption.right + 40, rcCaption.top + 1);
      EXPECT_GT(rcCaption.Width() * rcCaption.Height() - CountColourIn(surface, rcCaption, clrBack), 20);
    }
    grid.DestroyWindow();
  }
}

}  // namespace
