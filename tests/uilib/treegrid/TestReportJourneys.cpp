// A report grid's header as a person uses it, by real clicks on a shown
// grid: a click sorts by the column, a second click reverses it, a click on
// another column sorts by that one alone; the rows on the screen follow. A
// Shift+click adds a sort key, a second one reverses it, and the state of a
// grid grouped by two columns with its group-by box shown comes back in a
// fresh shown grid.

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
#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/CExtReportGridWnd.h"
#include "tests/uilib/grid/GridCellTestSupport.h"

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

namespace {

// A shown report grid of four columns over eight records, grouped and
// sorted by clicks on its header.
struct ShownReport {
  std::unique_ptr<grid_tests::CGridHost> host;
  CExtReportGridWnd grid;
  Column* cols[4] = {};
  explicit ShownReport(int x) : host(new grid_tests::CGridHost(true, {x, 60, x + 420, 460})) {
    EXPECT_TRUE(grid_tests::MakeGrid(grid, *host, 420, 400, 0));
    const char* names[] = {"Region", "Team", "Name", "Score"};
    for (int i = 0; i < 4; ++i) cols[i] = grid.RegisterColumn(names[i], "F", true, false);
    const char* values[8][4] = {{"North", "Red", "Ann", "3"}, {"South", "Blue", "Bob", "1"},
                                {"North", "Blue", "Cid", "2"}, {"North", "Red", "Dee", "5"},
                                {"South", "Blue", "Eve", "4"}, {"North", "Red", "Ann", "7"},
                                {"South", "Red", "Fay", "6"}, {"North", "Blue", "Cid", "8"}};
    ItemArray items;
    items.SetSize(8);
    EXPECT_TRUE(grid.InsertItems(items, false, false));
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 4; ++k)
        grid.GetItemCell(cols[k], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(values[r][k]);
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
    WaitFor([&] {
      ::SetForegroundWindow(host->GetSafeHwnd());
      return ::GetForegroundWindow() == host->GetSafeHwnd();
    });
  }
  ~ShownReport() {
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  // The header cell of a shown column, on the screen; (-1, -1) when hidden.
  POINT Header(Column* p) {
    for (LONG c = 0; c < grid.GetColumnCount(); ++c) {
      if (grid.GetCell(c, 0, 0, -1) != p) continue;
      CRect rc;
      grid.CalcCellRects(c, 0, 0, -1, &rc, NULL, NULL, NULL);
      return grid_tests::ScreenPt(grid, rc.CenterPoint().x, rc.CenterPoint().y);
    }
    return POINT{-1, -1};
  }
  // The order as "groups | sort keys", each name with + or -.
  std::string Order() {
    std::string s;
    CExtReportGridSortOrder& o = grid.GetReportSortOrder();
    for (INT i = 0; i < o.GetCount(); ++i) {
      if (i == o.GetGroupCount()) s += "| ";
      // The direction is read after GetAt has set it: the two operands of
      // one + are not sequenced, and read together every key showed "+".
      bool bAsc = true;
      const Column* p = o.GetAt(i, &bAsc);
      s += std::string(p->GetColumnName()) + (bAsc ? "+ " : "- ");
    }
    if (o.GetCount() > 0 && o.GetGroupCount() == o.GetCount()) s += "| ";
    return s;
  }
  // The rows as shown: group rows by their text, item rows by their names
  // and scores.
  std::string Rows() {
    std::string s;
    CExtReportGridDataProvider& dp = *grid.GetReportDataProvider();
    const CExtTreeGridShownRows shown = dp.GetShownNodes();
    for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
      CExtTreeGridCellNode* pNode = shown[i];
      auto* pItem = static_cast<CExtReportGridItem*>(pNode);
      if (pNode->GetChildCount() > 0) {
        CString strText;
        grid.FormatGroupRowText(pItem, strText, pNode->GetLevel() - 1);
        s += "[" + std::string(strText) + "] ";
        continue;
      }
      for (int k : {2, 3}) {
        CString t;
        if (CExtGridCell* pCell = grid.GetItemCell(cols[k], pItem)) pCell->GetText(t);
        s += std::string(t);
      }
      s += ' ';
    }
    return s;
  }
  // A left click on a column's header, with Shift held when asked. The
  // pointer gets there first; Shift goes down and up round the click in one
  // batch: under the test display a pointer move takes the modifier keys
  // from the display server, which knows nothing of the Shift sent here.
  void ClickHeader(Column* p, bool bShift, const char* pszOrderAfter) {
    const POINT pt = Header(p);
    ASSERT_NE(-1, pt.x) << p->GetColumnName();
    input::MoveTo(pt);
    // The press runs the grid's own loop until the release: both are sent
    // before anything is pumped.
    input::Chord(bShift ? std::vector<WORD>{VK_SHIFT} : std::vector<WORD>{},
                 input::MouseAt(pt, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}));
    EXPECT_TRUE(WaitFor([&] { return Order() == pszOrderAfter; })) << Order();
  }
};

}  // namespace

TEST(ReportJourney, GroupedHeaderClicksSortReverseAndAddKeysAndTheStateWithTheGroupByBoxComesBackInAFreshShownGrid) {
  ShownReport source(40);
  source.grid.ShowGroupArea(true);
  ASSERT_TRUE(source.grid.IsGroupAreaVisible());
  CExtReportGridSortOrder groups;
  groups.InsertAt(source.cols[0], -1, true);
  groups.InsertAt(source.cols[1], -1, true);
  groups.SetGroupCount(2);
  ASSERT_TRUE(source.grid.SetReportSortOrder(groups, false, true));
  ASSERT_EQ("Region+ Team+ | ", source.Order());
  EXPECT_EQ(-1, source.Header(source.cols[0]).x) << "a group column leaves the header";

  // A click sorts by Score within the groups, a second click on the same
  // spot (sent at once, so the grid sees a double click) reverses it, a
  // third turns it back, a Shift+click adds Name as a further key and a
  // second Shift+click reverses that key alone: no setting is needed. Each
  // step is seen without any further input.
  const char* const kScoreUp =
      "[Region : North] [Team : Blue] Cid2 Cid8 [Team : Red] Ann3 Dee5 Ann7 [Region : South] "
      "[Team : Blue] Bob1 Eve4 [Team : Red] Fay6 ";
  const char* const kScoreDown =
      "[Region : North] [Team : Blue] Cid8 Cid2 [Team : Red] Ann7 Dee5 Ann3 [Region : South] "
      "[Team : Blue] Eve4 Bob1 [Team : Red] Fay6 ";
  const struct {
    int nColumn;
    bool bShift;
    const char* order;
    const char* rows;
  } steps[] = {
      {3, false, "Region+ Team+ | Score+ ", kScoreUp},
      {3, false, "Region+ Team+ | Score- ", kScoreDown},
      {3, false, "Region+ Team+ | Score+ ", kScoreUp},
      {2, true, "Region+ Team+ | Score+ Name+ ", kScoreUp},
      {2, true, "Region+ Team+ | Score+ Name- ", kScoreUp},
  };
  for (const auto& k : steps) {
    SCOPED_TRACE(k.order);
    source.ClickHeader(source.cols[k.nColumn], k.bShift, k.order);
    // Grouped by region, then team, each team's rows by score.
    EXPECT_EQ(k.rows, source.Rows());
    EXPECT_TRUE(treegrid_tests::TreeIsConsistent(*source.grid.GetReportDataProvider()));
  }
  const std::string strRows = source.Rows();

  const grid_test::Bytes bytes = grid_test::Store([&](CArchive& ar) {
    EXPECT_TRUE(source.grid.SerializeReportState(ar, true, true));
  });

  ShownReport target(500);
  ASSERT_FALSE(target.grid.IsGroupAreaVisible());
  ASSERT_EQ("", target.Order());
  bool bLoaded = false;
  grid_test::Load(bytes, [&](CArchive& ar) { bLoaded = target.grid.SerializeReportState(ar, true, true); });
  ASSERT_TRUE(bLoaded);
  EXPECT_EQ(source.Order(), target.Order());
  EXPECT_EQ(strRows, target.Rows());
  EXPECT_TRUE(treegrid_tests::TreeIsConsistent(*target.grid.GetReportDataProvider()));
  // The box shows on the screen above the header.
  ASSERT_TRUE(target.grid.IsGroupAreaVisible());
  CWnd* pArea = target.grid.GetGroupArea();
  ASSERT_TRUE(WaitFor([&] { return !::GetUpdateRect(pArea->GetSafeHwnd(), NULL, FALSE); }));
  CRect rcArea;
  pArea->GetWindowRect(&rcArea);
  EXPECT_LT(20, rcArea.Height());
  EXPECT_EQ(pArea->GetSafeHwnd(), ::WindowFromPoint(rcArea.CenterPoint()));
  EXPECT_EQ(-1, target.Header(target.cols[0]).x) << "the group columns left the header";
  EXPECT_EQ(-1, target.Header(target.cols[1]).x);
  EXPECT_NE(-1, target.Header(target.cols[2]).x);
  EXPECT_NE(-1, target.Header(target.cols[3]).x);
}

}  // namespace
