// A report grid's header as a person uses it, by real clicks on a shown
// grid: a click sorts by the column, a second click reverses it, a click on
// another column sorts by that one alone; the rows on the screen follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

namespace {

using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtReportGridColumn Column;
typedef CTypedPtrArray<CPtrArray, CExtReportGridItem*> ItemArray;

TEST(ReportJourney, HeaderClicksSortAndASecondClickReverses) {
  grid_tests::CGridHost host(true, {60, 60, 560, 460});
  CExtReportGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 500, 400, 0));
  Column* a = grid.RegisterColumn("A", "", true, false);
  Column* b = grid.RegisterColumn("B", "", true, false);
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);
  const std::vector<std::vector<const char*>> rows = {{"2", "x"}, {"1", "y"}, {"2", "a"}, {"3", "b"}};
  ItemArray arr;
  arr.SetSize(INT_PTR(rows.size()));
  ASSERT_TRUE(grid.InsertItems(arr, false, false));
  for (size_t i = 0; i < rows.size(); ++i)
    for (Column* p : {a, b}) grid.GetItemCell(p, arr[INT_PTR(i)], RUNTIME_CLASS(CExtGridCellString))
                                 ->SetText(rows[i][p == a ? 0 : 1]);
  grid.UpdateScrollBars();
  grid.RedrawAfterLayout();
  WaitFor([&] {
    ::SetForegroundWindow(host.GetSafeHwnd());
    return ::GetForegroundWindow() == host.GetSafeHwnd();
  });
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));

  // The header cell of a column on the screen.
  // The grid column that shows a report column (its header cell is the column).
  auto columnOf = [&](Column* p) {
    for (LONG c = 0; c < grid.GetColumnCount(); ++c)
      if (grid.GetCell(c, 0, 0, -1) == p) return c;
    return LONG(-1);
  };
  auto header = [&](Column* p) {
    for (LONG c = columnOf(p); c >= 0;) {
      CRect rc;
      grid.CalcCellRects(c, 0, 0, -1, &rc, NULL, NULL, NULL);
      return grid_tests::ScreenPt(grid, rc.CenterPoint().x, rc.CenterPoint().y);
    }
    return POINT{-1, -1};
  };
  auto order = [&]() {
    std::string s;
    CExtReportGridSortOrder& o = grid.GetReportSortOrder();
    for (INT i = 0; i < o.GetCount(); ++i) {
      bool bAsc = true;
      Column* p = o.GetAt(i, &bAsc);
      s += std::string(p->GetColumnName()) + (bAsc ? "+ " : "- ");
    }
    return s;
  };
  // What the rows show, top to bottom: column A's text and B's.
  auto shown = [&]() {
    std::string s;
    for (LONG r = 0; r < grid.GetRowCount(); ++r) {
      for (Column* p : {a, b}) {
        CString t;
        if (CExtGridCell* pCell = grid.GetCell(columnOf(p), r)) pCell->GetText(t);
        s += std::string(t);
      }
      s += ' ';
    }
    return s;
  };
  const struct {
    Column* p;
    const char* order;
    const char* shown;
  } steps[] = {
      {a, "A+ ", "1y 2? 2? 3b "},
      {a, "A- ", "3b 2? 2? 1y "},
      {b, "B+ ", "2a 3b 2x 1y "},
  };
  for (const auto& k : steps) {
    SCOPED_TRACE(k.order);
    const POINT pt = header(k.p);
    ASSERT_NE(-1, pt.x);
    // The press runs the grid's own loop until the release: both are sent
    // before anything is pumped.
    input::MoveTo(pt);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
    EXPECT_TRUE(WaitFor([&] { return order() == k.order; })) << order();
    // Rows with equal keys may come in either order where only A sorts.
    std::string strShown = shown(), strExpected = k.shown;
    for (size_t i = 0; i < strExpected.size() && i < strShown.size(); ++i)
      if (strExpected[i] == '?') strShown[i] = '?';
    EXPECT_EQ(strExpected, strShown);
    EXPECT_TRUE(treegrid_tests::TreeIsConsistent(*grid.GetReportDataProvider()));
  }
  grid.DestroyWindow();
}

}  // namespace
