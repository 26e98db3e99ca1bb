// The report grid's group-by box: its band and cascade geometry, its hit
// tests, the empty box it paints, its right-click menu, and the header
// menu's Group By Box command.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/TreeGridCast.h"

using testing_support::WaitFor;

namespace {

typedef CExtReportGridColumn Column;

// A shown grid with four columns and a header row 20 pixels high.
struct AreaFixture {
  static constexpr int kHeaderHeight = 20;
  std::unique_ptr<grid_tests::CGridHost> host{new grid_tests::CGridHost(true, {60, 60, 560, 460})};
  CExtReportGridWnd grid;
  Column* cols[4] = {};
  AreaFixture() {
    EXPECT_TRUE(grid_tests::MakeGrid(grid, *host, 500, 400, 0));
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta"};
    for (int i = 0; i < 4; ++i) cols[i] = grid.RegisterColumn(names[i], "F", true, false);
    grid.SetOuterRowHeight(true, 0, kHeaderHeight);
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> arr;
    arr.SetSize(3);
    EXPECT_TRUE(grid.InsertItems(arr, true, true));
  }
  ~AreaFixture() {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  CExtReportGridGroupAreaWnd* Area() { return TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, grid.GetGroupArea()); }
  bool GroupBy(int nCount) {
    CExtReportGridSortOrder order;
    for (int i = 0; i < nCount; ++i) order.InsertAt(cols[i], -1, true);
    order.SetGroupCount(nCount);
    return grid.SetReportSortOrder(order, false, true);
  }
};

TEST(ReportGroupArea, BandHeightAndCascade) {
  AreaFixture fx;
  CExtReportGridGroupAreaWnd* pArea = fx.Area();
  ASSERT_NE(nullptr, pArea);
  // Made hidden with the grid; its window class is the registered one.
  char szClass[64] = "";
  ::GetClassNameA(pArea->GetSafeHwnd(), szClass, sizeof szClass);
  EXPECT_STREQ("Vantrex-ReportGroupArea", szClass);
  EXPECT_EQ(DWORD(CS_GLOBALCLASS | CS_DBLCLKS), DWORD(::GetClassLongA(pArea->GetSafeHwnd(), GCL_STYLE)));
  EXPECT_FALSE(fx.grid.IsGroupAreaVisible());
  fx.grid.ShowGroupArea(true);
  ASSERT_TRUE(fx.grid.IsGroupAreaVisible());
  const CSize spacing = pArea->GetItemSpacing();
  CRect rcMargins;
  pArea->GetMargins(rcMargins);
  for (int nGroups = 0; nGroups <= 3; ++nGroups) {
    ASSERT_TRUE(fx.GroupBy(nGroups)) << nGroups;
    // The first item's height, then each further item's step: the band of
    // three 20-pixel items is 20 + 2 x 9 + 8 + 7 = 53.
    int nExpected = rcMargins.top + rcMargins.bottom + (nGroups > 0 ? AreaFixture::kHeaderHeight : 0) +
                    (nGroups > 1 ? (nGroups - 1) * spacing.cy : 0);
    if (nExpected < pArea->GetMinHeight()) nExpected = pArea->GetMinHeight();
    EXPECT_EQ(nExpected, pArea->CalcLayoutSize().cy) << nGroups;
    if (nGroups == 3) {
      EXPECT_EQ(53, nExpected);
    }
    // The grid laid itself out: the band sits at the top of its client area.
    CRect rcBand;
    pArea->GetWindowRect(&rcBand);
    fx.grid.ScreenToClient(&rcBand);
    EXPECT_EQ(CPoint(0, 0), rcBand.TopLeft()) << nGroups;
    EXPECT_EQ(nExpected, rcBand.Height()) << nGroups;
    EXPECT_GT(rcBand.Width(), 0);
    // Items cascade: each stands the spacing right of the previous one's
    // right edge and the step below its top; hits find them.
    CRect rcPrev;
    for (int i = 0; i < nGroups; ++i) {
      CRect rcItem;
      ASSERT_TRUE(pArea->GetItemRect(i, rcItem));
      EXPECT_EQ(AreaFixture::kHeaderHeight, rcItem.Height());
      if (i == 0) {
        EXPECT_EQ(rcMargins.TopLeft(), rcItem.TopLeft());
      } else {
        EXPECT_EQ(CPoint(rcPrev.right + spacing.cx, rcPrev.top + spacing.cy), rcItem.TopLeft()) << i;
      }
      CRect rcHit;
      EXPECT_EQ(i, pArea->HitTestItem(rcItem.CenterPoint(), &rcHit)) << i;
      EXPECT_EQ(rcItem, rcHit);
      EXPECT_EQ(i, pArea->HitTestDropIndex(CPoint(rcItem.left + rcItem.Width() / 2 - 1, rcItem.top))) << i;
      EXPECT_EQ(i + 1, pArea->HitTestDropIndex(CPoint(rcItem.left + rcItem.Width() / 2, rcItem.top))) << i;
      rcPrev = rcItem;
    }
    CPoint pt;
    INT nHeight = 0;
    ASSERT_TRUE(pArea->GetDropPosition(nGroups, &pt, &nHeight)) << nGroups;
    if (nGroups > 0) {
      EXPECT_EQ(CPoint(rcPrev.right, rcPrev.top), pt);
      EXPECT_EQ(rcPrev.Height(), nHeight);
    } else {
      EXPECT_EQ(rcMargins.TopLeft(), pt);
      EXPECT_EQ(nExpected - rcMargins.top - rcMargins.bottom, nHeight);
    }
    EXPECT_FALSE(pArea->GetDropPosition(nGroups + 1, &pt, &nHeight));
    EXPECT_FALSE(pArea->GetDropPosition(-1, &pt, &nHeight));
  }
  // Hidden: no hits, no drop positions, and the band gives its room back.
  fx.grid.ShowGroupArea(false);
  CRect rcItem;
  ASSERT_TRUE(pArea->GetItemRect(0, rcItem));
  EXPECT_EQ(-1, pArea->HitTestItem(rcItem.CenterPoint()));
  EXPECT_EQ(-1, pArea->HitTestDropIndex(rcItem.CenterPoint()));
  EXPECT_FALSE(pArea->GetDropPosition(0, NULL, NULL));
}

TEST(ReportGroupArea, LimitsAndMarginsAreClamped) {
  AreaFixture fx;
  CExtReportGridGroupAreaWnd* pArea = fx.Area();
  ASSERT_NE(nullptr, pArea);
  struct { int nIn, nStored; } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {40, 40}};
  for (const auto& k : cases) {
    EXPECT_EQ(k.nStored, pArea->SetMinHeight(k.nIn));
    EXPECT_EQ(k.nStored, pArea->GetMinHeight());
    EXPECT_EQ(k.nStored, pArea->SetMaxItemWidth(k.nIn));
    EXPECT_EQ(k.nStored, pArea->GetMaxItemWidth());
  }
  pArea->SetMargins(CRect(-1, 3, -7, 0));
  CRect rc;
  pArea->GetMargins(rc);
  EXPECT_EQ(CRect(0, 3, 0, 0), rc);
  // Items are no wider than the limit.
  ASSERT_TRUE(fx.GroupBy(1));
  EXPECT_EQ(40, pArea->CalcItemSize(fx.cols[0]).cx);
}

TEST(ReportGroupArea, EmptyBandShowsItsTextInAFaceColouredBox) {
  AreaFixture fx;
  // The built-in picture, not the painter's.
  fx.grid.ModifyScrollItemWndStyleEx(0, CExtGridBaseWnd::GRID_EX_PAINTER_COLORS, false);
  CExtReportGridGroupAreaWnd* pArea = fx.Area();
  ASSERT_NE(nullptr, pArea);
  fx.grid.ShowGroupArea(true);
  pArea->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
  CRect rcClient;
  pArea->GetClientRect(&rcClient);
  CRect rcMargins;
  pArea->GetMargins(rcMargins);
  CString strText;
  fx.grid.GetGroupAreaEmptyText(strText);
  CClientDC dcArea(pArea);
  CFont* pOld = dcArea.SelectObject(fx.grid.GetDefaultFont());
  const int nTextWidth = dcArea.GetTextExtent(strText).cx;
  dcArea.SelectObject(pOld);
  const int nBoxRight = std::min<int>(rcMargins.left + nTextWidth + 8, rcClient.right - rcMargins.right);
  testing_support::DibSurface surface(rcClient.Width(), rcClient.Height());
  const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE), clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  ASSERT_TRUE(WaitFor([&] {
    testing_support::CaptureScreen(pArea->GetSafeHwnd(), surface);
    return surface.Pixel(rcMargins.left + 1, rcMargins.top + 1) == clrFace;
  }));
  struct { int x, y; COLORREF clr; } probes[] = {
      {rcMargins.left - 1, rcClient.Height() / 2, clrShadow},   // left of the box
      {rcMargins.left + 1, rcMargins.top + 1, clrFace},          // the box's corner
      {nBoxRight - 1, rcClient.bottom - rcMargins.bottom - 1, clrFace},
      {nBoxRight + 1, rcClient.Height() / 2, clrShadow},         // right of the box
      {rcMargins.left + 1, rcMargins.top - 1, clrShadow},        // above it
  };
  for (const auto& k : probes) EXPECT_EQ(k.clr, surface.Pixel(k.x, k.y)) << k.x << "," << k.y;
  // The text is drawn in the shadow colour inside the box.
  int nTextPixels = 0;
  for (int y = rcMargins.top; y < rcClient.bottom - rcMargins.bottom; ++y)
    for (int x = rcMargins.left + 4; x < nBoxRight - 4; ++x) nTextPixels += surface.Pixel(x, y) != clrFace;
  EXPECT_GT(nTextPixels, 20);
}

TEST(ReportGroupArea, RightClickOnAnItemOpensTheHeaderMenuForItsColumn) {
  AreaFixture fx;
  CExtReportGridGroupAreaWnd* pArea = fx.Area();
  ASSERT_NE(nullptr, pArea);
  fx.grid.ShowGroupArea(true);
  ASSERT_TRUE(fx.GroupBy(2));
  fx.host->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == fx.host->GetSafeHwnd(); }));
  CRect rcItem;
  ASSERT_TRUE(pArea->GetItemRect(1, rcItem));
  // Between the items nothing opens.
  testing_support::input::Click(grid_tests::ScreenPt(*pArea, rcItem.left - 2, rcItem.top - 2), true);
  testing_support::PumpMessages(100);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  testing_support::input::Click(grid_tests::ScreenPt(*pArea, rcItem.CenterPoint().x, rcItem.CenterPoint().y), true);
  ASSERT_TRUE(menu_test::WaitOpened());
  EXPECT_EQ(fx.cols[1], fx.grid.GetContextMenuColumn());
  // Its Group By item is checked: the column is a group column.
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  const INT n = pMenu->FindItemByCmdID(ID_EXT_REPORT_GROUP_BY);
  ASSERT_GE(n, 0);
  EXPECT_TRUE(pMenu->GetItemAt(n).IsChecked());
}

TEST(ReportGroupArea, GroupByBoxCommandTogglesTheBand) {
  AreaFixture fx;
  ASSERT_NE(nullptr, fx.Area());
  for (bool bVisible : {true, false, true}) {
    fx.grid.SendMessage(WM_COMMAND, MAKEWPARAM(ID_EXT_REPORT_GROUP_BY_BOX, 0), 0);
    EXPECT_EQ(bVisible, fx.grid.IsGroupAreaVisible());
    EXPECT_EQ(bVisible, ::IsWindowVisible(fx.Area()->GetSafeHwnd()) != FALSE);
  }
}

}  // namespace
