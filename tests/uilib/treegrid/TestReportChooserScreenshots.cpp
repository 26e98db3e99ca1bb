// Screenshots for people to look at, in three looks: the field chooser
// docked beside a grouped report and floating in its frame, and the header
// menu open over the report (report-chooser-docked-<look>.png,
// report-chooser-floating-<look>.png, report-header-menu-<look>.png beside
// the test). The assertions check what each picture must show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "tests/uilib/treegrid/TreeScreenshotSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridCategoryComboBox.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/TreeGridCast.h"

using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

// Pixels of the rectangle that differ from the colour.
int CountOther(const DibSurface& s, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += s.Pixel(x, y) != clr;
  return n;
}

// A report of "Mail" grouped by Region, with the group-by box, and three
// hidden fields for the chooser.
struct ShotReport {
  std::unique_ptr<grid_tests::CGridHost> host{new grid_tests::CGridHost(true, {40, 40, 700, 460})};
  CExtReportGridWnd grid;
  CExtReportGridColumn* columns[7] = {};
  bool Make() {
    if (!grid_tests::MakeGrid(grid, *host, 660, 420, 0)) return false;
    const char* kNames[] = {"Region", "Kind", "Subject", "Size", "Received", "Sender", "Flag"};
    for (int c = 0; c < 7; ++c) {
      columns[c] = grid.RegisterColumn(kNames[c], "Mail", c < 4, false);
      if (columns[c] == NULL) return false;
      columns[c]->SetExtent(c == 2 ? 160 : 80);
    }
    const char* kRows[][4] = {{"North", "Invoice", "March figures", "14 KB"},
                              {"North", "Letter", "Re: the plan", "6 KB"},
                              {"South", "Letter", "Lunch on Friday", "2 KB"},
                              {"South", "Invoice", "Tickets", "40 KB"}};
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
    items.SetSize(4);
    if (!grid.InsertItems(items, false, false)) return false;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        grid.GetItemCell(columns[c], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(kRows[r][c]);
    CExtReportGridSortOrder order;
    if (!order.InsertAt(columns[0], 0, true) || !order.SetGroupCount(1)) return false;
    if (!grid.SetReportSortOrder(order, false, false)) return false;
    grid.ShowGroupArea(true);
    grid.UpdateScrollBars();
    return true;
  }
  CExtReportGridColumnChooserWnd* List() {
    return TREEGRID_DOWNCAST(CExtReportGridColumnChooserWnd, grid.GetColumnChooser());
  }
  ~ShotReport() {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
};

// Each field row shows its name: more than the row's own fill.
void ExpectFieldRows(const DibSurface& s, CExtReportGridColumnChooserWnd& list, CPoint ptListInShot) {
  ASSERT_EQ(3, list.GetRowCount());
  for (LONG r = 0; r < list.GetRowCount(); ++r) {
    CRect rcCell, rcInner;
    ASSERT_TRUE(list.CalcCellRects(0, r, 0, 0, &rcCell, &rcInner, NULL, NULL));
    rcInner.OffsetRect(ptListInShot);
    rcInner.DeflateRect(3, 3);
    const COLORREF clrFill = s.Pixel(rcInner.right - 2, rcInner.CenterPoint().y);
    EXPECT_GT(CountOther(s, CRect(rcInner.left, rcInner.top, rcInner.left + 40, rcInner.bottom), clrFill), 15) << r;
  }
  // Below the rows, the list is its face colour.
  CRect rcView = list.GetViewRect();
  rcView.OffsetRect(ptListInShot);
  EXPECT_EQ(list.GetItemColor(COLOR_BTNFACE), s.Pixel(rcView.CenterPoint().x, rcView.bottom - 5));
}

TEST(ReportChooserScreenshots, TheChooserDockedBesideTheReport) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    treegrid_tests::LookScope scope(look);
    ShotReport report;
    ASSERT_TRUE(report.Make());
    CExtReportGridColumnChooserWnd* pList = report.List();
    ASSERT_NE(nullptr, pList);
    pList->SetDockedExtents(CRect(150, 150, 150, 150));
    pList->SetDockSide(AFX_IDW_DOCKBAR_LEFT);
    report.grid.ShowColumnChooser(true);
    CRect rcHost;
    report.host->GetWindowRect(&rcHost);
    CWnd* pBox = report.grid.GetCategoryComboBox();
    ASSERT_NE(nullptr, pBox);
    CRect rcBox;
    pBox->GetWindowRect(&rcBox);
    rcBox.OffsetRect(-rcHost.left, -rcHost.top);
    // The box's text: ink at its left beside the field colour of its middle.
    const CRect rcText(rcBox.left + 3, rcBox.top + 4, rcBox.left + 40, rcBox.top + 17);
    auto textShown = [&](const DibSurface& s) {
      return CountOther(s, rcText, s.Pixel(rcBox.CenterPoint().x, rcText.CenterPoint().y)) > 15;
    };
    DibSurface surface(rcHost.Width(), rcHost.Height());
    treegrid_tests::Shoot(*report.host, report.grid, surface, textShown);
    surface.SavePng(std::string("report-chooser-docked-") + look.name + ".png");

    CRect rcList;
    pList->GetWindowRect(&rcList);
    EXPECT_EQ(150, rcList.Width());
    ExpectFieldRows(surface, *pList, CPoint(rcList.left - rcHost.left, rcList.top - rcHost.top));
    // The category box at the top shows "Mail".
    CString strShown;
    pBox->GetWindowText(strShown);
    EXPECT_STREQ("Mail", strShown);
    EXPECT_TRUE(textShown(surface));
    EXPECT_EQ(rcList.top - rcHost.top, rcBox.top);
    // The report's header starts right of the band.
    CRect rcHeader;
    ASSERT_TRUE(report.grid.CalcCellRects(0, 0, 0, -1, &rcHeader, NULL, NULL, NULL));
    EXPECT_GE(rcHeader.left, 150);
  }
}

TEST(ReportChooserScreenshots, TheChooserFloatingInItsFrame) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    treegrid_tests::LookScope scope(look);
    ShotReport report;
    ASSERT_TRUE(report.Make());
    CExtReportGridColumnChooserWnd* pList = report.List();
    ASSERT_NE(nullptr, pList);
    report.grid.ShowColumnChooser(true);
    CWnd* pFrame = pList->GetParent();
    ASSERT_NE(nullptr, pFrame);
    ASSERT_NE(report.grid.GetSafeHwnd(), pFrame->GetSafeHwnd());
    // Beside the report, not over it.
    pFrame->SetWindowPos(NULL, 720, 60, 200, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    DibSurface surface(rcFrame.Width(), rcFrame.Height());
    treegrid_tests::Shoot(*report.host, report.grid, surface);
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    testing_support::CaptureScreen(pFrame->GetSafeHwnd(), surface);
    surface.SavePng(std::string("report-chooser-floating-") + look.name + ".png");

    CRect rcList;
    pList->GetWindowRect(&rcList);
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    EXPECT_EQ(rcClient.Size(), rcList.Size());
    ExpectFieldRows(surface, *pList, CPoint(rcList.left - rcFrame.left, rcList.top - rcFrame.top));
    // The caption above the list carries its text.
    const CRect rcCaption(4, 2, rcFrame.Width() / 2, rcList.top - rcFrame.top - 2);
    ASSERT_GT(rcCaption.Height(), 4);
    EXPECT_GT(CountOther(surface, rcCaption, surface.Pixel(rcFrame.Width() - 40, rcCaption.top + 2)), 20);
  }
}

TEST(ReportChooserScreenshots, TheHeaderMenuOpenOverTheReport) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    treegrid_tests::LookScope scope(look);
    ShotReport report;
    ASSERT_TRUE(report.Make());
    report.host->SetForegroundWindow();
    ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == report.host->GetSafeHwnd(); }));
    CRect rcHeader;
    ASSERT_TRUE(report.grid.CalcCellRects(1, 0, 0, -1, &rcHeader, NULL, NULL, NULL));
    ASSERT_TRUE(report.grid.ShowHeaderContextMenu(&report.grid, report.columns[2],
                                                  grid_tests::ScreenPt(report.grid, rcHeader.left + 10,
                                                                       rcHeader.bottom),
                                                  NULL, NULL, 0));
    ASSERT_TRUE(menu_test::WaitOpened());
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    ASSERT_NE(nullptr, pMenu);
    CRect rcMenu;
    pMenu->GetWindowRect(&rcMenu);
    DibSurface surface(rcMenu.Width(), rcMenu.Height());
    testing_support::CaptureScreen(pMenu->GetSafeHwnd(), surface);
    surface.SavePng(std::string("report-header-menu-") + look.name + ".png");

    // Every command item shows its text: more than its row's fill.
    int nTextItems = 0;
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
      if (pMenu->GetItemAt(i).IsSeparator()) continue;
      const POINT pt = menu_test::ItemCenter(pMenu, i);
      const CRect rcRow(pt.x - rcMenu.left - rcMenu.Width() / 4, pt.y - rcMenu.top - 5,
                        pt.x - rcMenu.left + rcMenu.Width() / 4, pt.y - rcMenu.top + 5);
      const COLORREF clrFill = surface.Pixel(rcMenu.Width() - 6, pt.y - rcMenu.top);
      EXPECT_GT(CountOther(surface, rcRow, clrFill), 10) << i;
      ++nTextItems;
    }
    EXPECT_GE(nTextItems, 8);
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}

}  // namespace
