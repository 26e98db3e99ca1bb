// The report grid window: set-up, styles, the column registry, showing,
// hiding and moving columns, and item removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/CStdControls.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"

using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtReportGridColumn Column;
typedef CTypedPtrArray<CPtrArray, CExtReportGridItem*> ItemArray;

// Records companion creation, category callbacks and WM_CANCELMODE; its
// category box is a plain combo box.
class CRecordingReport : public CExtReportGridWnd {
 public:
  int nCreated = 0, nCancelMode = 0;
  std::vector<std::string> events;
  bool bMakeCombo = false;
  CComboBox combo;
  CWnd* CreateGroupArea() override {
    ++nCreated;
    return NULL;
  }
  CWnd* CreateColumnChooserList() override {
    ++nCreated;
    return NULL;
  }
  CWnd* CreateCategoryComboBox() override {
    ++nCreated;
    if (!bMakeCombo || combo.GetSafeHwnd() != NULL) return NULL;
    if (!combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 120, 200), this, 77)) return NULL;
    return &combo;
  }
  void OnCategoryAdded(LPCSTR s) override {
    events.push_back(std::string("+") + s);
    CExtReportGridWnd::OnCategoryAdded(s);
  }
  void OnCategoryRemoved(LPCSTR s) override {
    events.push_back(std::string("-") + s);
    CExtReportGridWnd::OnCategoryRemoved(s);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CANCELMODE) ++nCancelMode;
    return CExtReportGridWnd::WindowProc(message, wParam, lParam);
  }
};

struct WindowFixture {
  std::unique_ptr<grid_tests::CGridHost> host{new grid_tests::CGridHost(true, {60, 60, 560, 460})};
  CRecordingReport grid;
  explicit WindowFixture(bool bCombo = false) {
    grid.bMakeCombo = bCombo;
    grid_tests::MakeGrid(grid, *host, 500, 400, 0);
  }
  ~WindowFixture() {
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
};

TEST(ReportGridWnd, SecondRefreshScrollingChangesNothing) {
  WindowFixture fx;
  ASSERT_NE(HWND(NULL), fx.grid.GetSafeHwnd());
  EXPECT_EQ(3, fx.grid.nCreated);
  EXPECT_EQ(0x27142808u, fx.grid.GetScrollItemWndStyle() & 0x27142808u);
  EXPECT_EQ(0x820F0082u, fx.grid.GetScrollItemWndStyleEx() & 0x820F0082u);
  EXPECT_EQ(0x01800080u, fx.grid.GetBehaviorStyle() & 0x01800080u);
  EXPECT_EQ(0u, fx.grid.GetBehaviorStyle() & (0x081E0090u & ~0x01800080u));
  EXPECT_EQ(0x003054D2u, fx.grid.GetBehaviorStyleEx() & 0x003054D2u);
  EXPECT_EQ(1, fx.grid.GetOuterRowCountTop());
  ASSERT_NE(nullptr, fx.grid.GetScrollBarCtrl(SB_VERT));
  ASSERT_NE(nullptr, fx.grid.GetScrollBarCtrl(SB_HORZ));
  const DWORD dwStyles[] = {fx.grid.GetScrollItemWndStyle(), fx.grid.GetScrollItemWndStyleEx(),
                            fx.grid.GetBehaviorStyle(), fx.grid.GetBehaviorStyleEx()};
  const INT nHeight = fx.grid.GetOuterRowHeight(true, 0);
  const HWND hBarV = fx.grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd();
  EXPECT_TRUE(fx.grid.RefreshScrolling());
  const DWORD dwAfter[] = {fx.grid.GetScrollItemWndStyle(), fx.grid.GetScrollItemWndStyleEx(),
                           fx.grid.GetBehaviorStyle(), fx.grid.GetBehaviorStyleEx()};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dwStyles[i], dwAfter[i]) << i;
  EXPECT_EQ(3, fx.grid.nCreated);
  EXPECT_EQ(nHeight, fx.grid.GetOuterRowHeight(true, 0));
  EXPECT_EQ(hBarV, fx.grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd());
  // The getters try again, since nothing was made.
  EXPECT_EQ(nullptr, fx.grid.GetGroupArea());
  EXPECT_EQ(4, fx.grid.nCreated);
  EXPECT_FALSE(fx.grid.IsGroupAreaVisible());
}

TEST(ReportGridWnd, ModifyReportStyle) {
  CRecordingReport headless;
  WindowFixture fx;
  struct { CRecordingReport* p; bool bRedraw; int nCancel; } cases[] = {
      {&headless, true, 0}, {&fx.grid, false, 0}, {&fx.grid, true, 1}};
  for (const auto& k : cases) {
    k.p->nCancelMode = 0;
    k.p->ModifyReportStyle(0, 0xFFFFFFFF, false);
    EXPECT_EQ(0u, k.p->ModifyReportStyle(0x21, 0x4, k.bRedraw));
    EXPECT_EQ(0x21u, k.p->ModifyReportStyle(0x4, 0x1, k.bRedraw));
    EXPECT_EQ(0x24u, k.p->GetReportStyle());
    EXPECT_EQ(2 * k.nCancel, k.p->nCancelMode);
  }
  EXPECT_EQ(DWORD(CExtReportGridWnd::REPORT_STYLE_DEFAULT), CExtReportGridWnd().GetReportStyle());
}

TEST(ReportGridWnd, CategoryComboFollowsRemovals) {
  WindowFixture fx(true);
  ASSERT_NE(HWND(NULL), fx.grid.combo.GetSafeHwnd());
  Column* cols[4];
  const char* cats[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) cols[i] = fx.grid.RegisterColumn("F", cats[i], true, false);
  ASSERT_EQ(4, fx.grid.combo.GetCount());
  auto selected = [&]() {
    CString s;
    fx.grid.combo.GetWindowText(s);
    return std::string(s);
  };
  EXPECT_EQ("D", selected());
  struct { int nColumn; const char* selectedAfter; } steps[] = {{1, "C"}, {3, "C"}, {0, "C"}};
  for (const auto& k : steps) {
    ASSERT_TRUE(fx.grid.UnregisterColumn(cols[k.nColumn], false));
    EXPECT_EQ(k.selectedAfter, selected()) << k.nColumn;
    EXPECT_TRUE(fx.grid.combo.IsWindowEnabled());
  }
  ASSERT_TRUE(fx.grid.UnregisterColumn(cols[2], false));
  EXPECT_EQ(0, fx.grid.combo.GetCount());
  EXPECT_EQ("", selected());
  EXPECT_FALSE(fx.grid.combo.IsWindowEnabled());
  EXPECT_EQ((std::vector<std::string>{"+A", "+B", "+C", "+D", "-B", "-D", "-A", "-C"}), fx.grid.events);
}

TEST(ReportGridWnd, RenamingCategoriesKeepsTheRegistryKeyedByColumn) {
  CRecordingReport grid;
  Column* first = grid.RegisterColumn("N", "X", true, false);
  Column* second = grid.RegisterColumn("N", "X", true, false);
  Column* other = grid.RegisterColumn("M", "X", true, false);
  ASSERT_TRUE(first && second && other);
  grid.events.clear();
  // One of two equally named columns moves: the one renamed.
  second->SetCategoryName("Y");
  EXPECT_EQ((std::vector<std::string>{"+Y"}), grid.events);
  EXPECT_EQ(first, grid.FindColumn("N", "X"));
  EXPECT_EQ(second, grid.FindColumn("N", "Y"));
  EXPECT_EQ(CString("Y"), second->GetCategoryName());
  // The only column of a category moves: the old category goes first.
  grid.events.clear();
  second->SetCategoryName("Z");
  EXPECT_EQ((std::vector<std::string>{"-Y", "+Z"}), grid.events);
  EXPECT_EQ(nullptr, grid.FindColumn("N", "Y"));
  // Renaming within a category keeps the column in its place.
  grid.events.clear();
  first->SetColumnName("K");
  EXPECT_TRUE(grid.events.empty());
  EXPECT_EQ(first, grid.FindColumn("K", "X"));
  EXPECT_EQ(other, grid.FindColumn("M", "X"));
  CExtReportGridWnd::ColumnArray arr;
  grid.GetColumns("X", arr);
  EXPECT_EQ(2, arr.GetSize());
  grid.GetColumns(NULL, arr);
  EXPECT_EQ(3, arr.GetSize());
  grid.GetColumns(NULL, arr, false, false);
  EXPECT_EQ(0, arr.GetSize());
}

TEST(ReportGridWnd, MovingShowingAndHidingColumns) {
  CExtReportGridWnd grid;
  const char* names[] = {"c0", "c1", "c2", "c3", "c4", "c5"};
  for (const char* n : names) ASSERT_NE(nullptr, grid.RegisterColumn(n, "", true, false));
  auto header = [&]() {
    std::string s;
    for (INT i = 0; i < grid.GetColumnCount(true, false); ++i) {
      s += grid.GetReportDataProvider()->GetActiveColumnCell(i)->GetColumnName();
      s += ' ';
    }
    return s;
  };
  struct { const char* name; bool bActivate; INT nPos; bool bOk; const char* header; } steps[] = {
      {"c2", true, 4, true, "c0 c1 c3 c2 c4 c5 "},
      {"c4", true, 1, true, "c0 c4 c1 c3 c2 c5 "},
      {"c9", true, 0, false, "c0 c4 c1 c3 c2 c5 "},
      {"c1", false, -1, true, "c0 c4 c3 c2 c5 "},
      {"c1", false, -1, true, "c0 c4 c3 c2 c5 "},
      {"c1", true, 99, true, "c0 c4 c3 c2 c5 c1 "},
      {"c0", true, 6, true, "c4 c3 c2 c5 c1 c0 "},
  };
  for (const auto& k : steps) {
    EXPECT_EQ(k.bOk, grid.ActivateColumn(k.name, "", k.bActivate, k.nPos, false)) << k.name;
    EXPECT_EQ(k.header, header()) << k.name << " to " << k.nPos;
    EXPECT_EQ(grid.GetColumnCount(), grid.GetColumnCount(true, false));
  }
  EXPECT_FALSE(grid.IsColumnActive("c9", ""));
  // A whole category, then every column.
  EXPECT_TRUE(grid.ActivateColumn(NULL, "", false, -1, false));
  EXPECT_EQ(0, grid.GetColumnCount(true, false));
  EXPECT_EQ(6, grid.GetColumnCount(false, true));
  EXPECT_FALSE(grid.ActivateColumn(NULL, "nothing", true, -1, false));
  EXPECT_TRUE(grid.ActivateColumn(NULL, NULL, true, -1, false));
  EXPECT_EQ(6, grid.GetColumnCount(true, false));
  for (const char* n : names) EXPECT_TRUE(grid.IsColumnActive(n, ""));
}

TEST(ReportGridWnd, HiddenColumnsKeepTheirCells) {
  CExtReportGridWnd grid;
  Column* a = grid.RegisterColumn("A", "", true, false);
  Column* b = grid.RegisterColumn("B", "", false, false);
  ASSERT_FALSE(b->IsActiveFlag());
  ItemArray arr;
  arr.SetSize(2);
  ASSERT_TRUE(grid.InsertItems(arr, false, false));
  CExtGridCell* pCell = grid.GetItemCell(b, arr[1], RUNTIME_CLASS(CExtGridCellString));
  ASSERT_NE(nullptr, pCell);
  pCell->SetText("kept");
  ASSERT_TRUE(grid.ActivateColumnCell(b, true, 0, false));
  EXPECT_EQ(pCell, grid.GetItemCell(b, arr[1]));
  EXPECT_EQ(pCell, grid.GetNodeCell(arr[1], 0));
  ASSERT_TRUE(grid.ActivateColumnCell(a, false, -1, false));
  EXPECT_EQ(pCell, grid.GetItemCell(b, arr[1]));
  ItemArray none;
  EXPECT_TRUE(grid.InsertItems(none, true, false));
  EXPECT_EQ(2, grid.GetRowCount());
  EXPECT_TRUE(TreeIsConsistent(*grid.GetReportDataProvider()));
}

TEST(ReportGridWnd, RemovingAGroupsOnlyItemRemovesTheGroupRow) {
  CExtReportGridWnd grid;
  Column* g = grid.RegisterColumn("G", "", true, false);
  Column* n = grid.RegisterColumn("N", "", true, false);
  ItemArray arr;
  arr.SetSize(3);
  ASSERT_TRUE(grid.InsertItems(arr, false, false));
  const char* values[][2] = {{"k", "1"}, {"j", "2"}, {"k", "3"}};
  for (int i = 0; i < 3; ++i) {
    grid.GetItemCell(g, arr[i], RUNTIME_CLASS(CExtGridCellString))->SetText(values[i][0]);
    grid.GetItemCell(n, arr[i], RUNTIME_CLASS(CExtGridCellString))->SetText(values[i][1]);
  }
  CExtReportGridSortOrder order;
  order.InsertAt(g, -1, true);
  order.SetGroupCount(1);
  ASSERT_TRUE(grid.SetReportSortOrder(order, false, false));
  ASSERT_EQ(5, grid.GetRowCount());  // j: 2; k: 1, 3
  CExtTreeGridCellNode* pRoot = grid.GetRootNode();
  ASSERT_EQ(2, pRoot->GetChildCount());
  EXPECT_TRUE(grid.RemoveItem(arr[1], true, false));
  EXPECT_TRUE(TreeIsConsistent(*grid.GetReportDataProvider()));
  EXPECT_EQ(3, grid.GetRowCount());
  EXPECT_EQ(1, pRoot->GetChildCount());
  EXPECT_FALSE(grid.RemoveItem(grid.ItemFromNode(pRoot), true, false));
  EXPECT_TRUE(grid.RemoveItem(arr[0], true, false));
  EXPECT_TRUE(grid.RemoveItem(arr[2], true, false));
  EXPECT_EQ(0, grid.GetRowCount());
  EXPECT_EQ(0, pRoot->GetChildCount());
  EXPECT_TRUE(TreeIsConsistent(*grid.GetReportDataProvider()));
}

}  // namespace
