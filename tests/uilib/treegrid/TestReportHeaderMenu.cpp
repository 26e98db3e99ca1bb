// The report grid's header menu: what it holds for the report styles, the
// states its update handlers give, what its commands do to the sort order
// and the columns, and the Columns sub-menu with real input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"

using testing_support::WaitFor;
using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtReportGridColumn Column;
typedef CExtPopupMenuWnd::MENUITEMDATA Item;

// Answers every message box itself and records its text.
class CAnsweringReport : public CExtReportGridWnd {
 public:
  std::vector<std::string> messages;
  int OnReportMessageBox(LPCSTR sText, UINT) override {
    messages.push_back(sText);
    return IDOK;
  }
  using CExtReportGridWnd::OnHeaderMenuCommand;
  using CExtReportGridWnd::m_nReportState;
};

// A shown grid with four columns A, B, C, D of category "F" and six records.
struct MenuFixture {
  std::unique_ptr<grid_tests::CGridHost> host{new grid_tests::CGridHost(true, {60, 60, 560, 460})};
  CAnsweringReport grid;
  Column* cols[4] = {};
  MenuFixture() {
    EXPECT_TRUE(grid_tests::MakeGrid(grid, *host, 500, 400, 0));
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) cols[i] = grid.RegisterColumn(names[i], "F", true, false);
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> arr;
    arr.SetSize(6);
    EXPECT_TRUE(grid.InsertItems(arr, false, false));
    for (INT_PTR r = 0; r < arr.GetSize(); ++r) {
      for (int c = 0; c < 4; ++c) {
        CExtGridCell* pCell = grid.GetItemCell(cols[c], arr[r], RUNTIME_CLASS(CExtGridCellString));
        EXPECT_NE(nullptr, pCell);
        if (pCell == NULL) continue;
        CString s;
        s.Format("%c%d", 'a' + c, int((r * (c + 1)) % 3));
        pCell->SetText(s);
      }
    }
    EXPECT_TRUE(grid.RebuildGroups(true));
  }
  ~MenuFixture() {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  // Groups by the first columns, sorts by the rest (name, "+" ascending).
  bool Order(int nGroups, const std::vector<std::pair<int, bool>>& entries) {
    CExtReportGridSortOrder order;
    for (const auto& e : entries) order.InsertAt(cols[e.first], -1, e.second);
    order.SetGroupCount(nGroups);
    return grid.SetReportSortOrder(order, false, true);
  }
  // "g:A+ B- | C+ ; shown A C D": groups, sort columns and shown columns.
  std::string Describe() {
    CExtReportGridSortOrder& order = grid.GetReportSortOrder();
    std::string s = "g:";
    for (INT i = 0; i < order.GetCount(); ++i) {
      bool bAscending = false;
      Column* p = order.GetAt(i, &bAscending);
      if (i == order.GetGroupCount()) s += "| ";
      s += std::string((LPCSTR)p->GetColumnName()) + (bAscending ? "+ " : "- ");
    }
    if (order.GetGroupCount() == order.GetCount()) s += "| ";
    s += "; shown";
    CExtReportGridDataProvider* pDP = grid.GetReportDataProvider();
    for (INT i = 0; i < pDP->GetActiveColumnCount(); ++i)
      s += " " + std::string((LPCSTR)pDP->GetActiveColumnCell(i)->GetColumnName());
    return s;
  }
  // The header menu for the column, filled and updated as when it opens,
  // but not shown.
  std::unique_ptr<CExtPopupMenuWnd> Prepared(Column* pColumn) {
    std::unique_ptr<CExtPopupMenuWnd> p(new CExtPopupMenuWnd);
    DWORD dwFlags = 0;
    EXPECT_TRUE(grid.OnPrepareHeaderMenu(p.get(), &grid, pColumn, &dwFlags));
    grid.m_pContextMenuColumn = pColumn;
    p->UpdateCmdUI();
    return p;
  }
  // The item of the command in the menu or its Alignment sub-menu.
  static const Item* Find(CExtPopupMenuWnd* pMenu, UINT nID) {
    INT n = pMenu->FindItemByCmdID(nID);
    if (n >= 0) return &pMenu->GetItemAt(n);
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
      CExtPopupMenuWnd* pSub = pMenu->GetItemSubMenu(i);
      if (pSub != NULL && (n = pSub->FindItemByCmdID(nID)) >= 0) return &pSub->GetItemAt(n);
    }
    return NULL;
  }
  // "E" enabled, "C" checked, "R" radio-marked, "-" for none of them.
  static std::string State(CExtPopupMenuWnd* pMenu, UINT nID) {
    const Item* p = Find(pMenu, nID);
    if (p == NULL) return "missing";
    std::string s;
    if (p->IsEnabled()) s += "E";
    if (p->IsChecked()) s += "C";
    if (p->IsRadio()) s += "R";
    return s.empty() ? "-" : s;
  }
  static std::string Texts(CExtPopupMenuWnd* pMenu) {
    std::string s;
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
      const Item& mi = pMenu->GetItemAt(i);
      if (!s.empty()) s += "|";
      if (mi.IsSeparator()) {
        s += "-";
      } else {
        s += (LPCSTR)pMenu->GetItemText(i);
        if (CExtPopupMenuWnd* pSub = pMenu->GetItemSubMenu(i)) s += ">[" + Texts(pSub) + "]";
      }
    }
    return s;
  }
  // A WM_COMMAND as a chosen menu item sends it (a disabled one is eaten).
  void Command(Column* pColumn, UINT nID) {
    grid.m_pContextMenuColumn = pColumn;
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
  }
};

const char* const kCommonItems =
    "Sort &Ascending|Sort Des&cending|-|&Group By ...|Group &By Box|-|&Remove This Column|Field &Chooser|-|"
    "A&lignment>[&Left|&Center|&Right|By &Type]|Best &Fit";

TEST(ReportHeaderMenu, ItemsFollowTheReportStyle) {
  MenuFixture fx;
  ASSERT_TRUE(fx.Order(1, {{1, true}}));  // B groups: not in the Columns menu
  fx.cols[3]->SetListedInColumnsMenu(false);
  fx.grid.ActivateColumnCell(fx.cols[2], false, -1, false);
  struct {
    DWORD dwStyle;
    std::string texts;
  } cases[] = {
      // Without the sub-menu style the leading separator goes with the
      // Columns and Arrange By items.
      {0x08, kCommonItems},
      // Columns listed by name, checked when shown; C is hidden.
      {0x18, std::string("&Columns>[A|C]|-|") + kCommonItems},
  };
  for (const auto& k : cases) {
    fx.grid.ModifyReportStyle(k.dwStyle, 0xFF, false);
    auto menu = fx.Prepared(fx.cols[0]);
    EXPECT_EQ(k.texts, MenuFixture::Texts(menu.get())) << k.dwStyle;
    EXPECT_EQ(-1, menu->FindItemByCmdID(ID_EXT_REPORT_ARRANGE_BY));
    if ((k.dwStyle & 0x10) == 0) continue;
    CExtPopupMenuWnd* pColumns = menu->GetItemSubMenu(0);
    ASSERT_NE(nullptr, pColumns);
    EXPECT_TRUE(pColumns->GetItemAt(0).IsCheckBoxChecked());
    EXPECT_FALSE(pColumns->GetItemAt(1).IsCheckBoxChecked());
    EXPECT_EQ(fx.cols[0]->GetMenuCommandId(), pColumns->GetItemCmdID(0));
    EXPECT_EQ(fx.cols[2]->GetMenuCommandId(), pColumns->GetItemCmdID(1));
  }
  // The five commands with images show them; the others have none.
  for (UINT nID = ID_EXT_REPORT_SORT_ASCENDING; nID <= ID_EXT_REPORT_ALIGN_BY_TYPE; ++nID) {
    if (nID == ID_EXT_REPORT_COLUMNS) continue;
    const bool bImage = nID == ID_EXT_REPORT_SORT_ASCENDING || nID == ID_EXT_REPORT_SORT_DESCENDING ||
                        nID == ID_EXT_REPORT_GROUP_BY || nID == ID_EXT_REPORT_GROUP_BY_BOX ||
                        nID == ID_EXT_REPORT_FIELD_CHOOSER;
    CExtCmdIcon* pIcon = g_CmdManager->FindCommandIcon(fx.grid.GetCommandProfileName(), nID);
    EXPECT_EQ(bImage, pIcon != NULL && !pIcon->IsEmpty()) << nID;
  }
  // Without the header-menu style nothing opens.
  fx.grid.ModifyReportStyle(0x10, 0xFF, false);
  EXPECT_FALSE(fx.grid.ShowHeaderContextMenu(&fx.grid, fx.cols[0], CPoint(100, 100), NULL, NULL, 0));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST(ReportHeaderMenu, CommandStatesAndEffects) {
  struct Case {
    const char* name;
    int nMaxGroups;
    int nGroups;
    std::vector<std::pair<int, bool>> order;
    int nColumn;
    UINT nID;
    const char* stateBefore;
    const char* after;
  };
  const Case cases[] = {
      {"ascending again", 9, 0, {{0, true}}, 0, ID_EXT_REPORT_SORT_ASCENDING, "ER", "g:| A+ ; shown A B C D"},
      {"flip in place", 9, 0, {{0, true}, {1, true}}, 0, ID_EXT_REPORT_SORT_DESCENDING, "E",
       "g:| A- B+ ; shown A B C D"},
      {"appended", 9, 0, {{0, true}}, 2, ID_EXT_REPORT_SORT_DESCENDING, "E", "g:| A+ C- ; shown A B C D"},
      {"sort column groups, keeps direction", 9, 0, {{0, true}, {1, false}}, 1, ID_EXT_REPORT_GROUP_BY, "E",
       "g:B- | A+ ; shown A C D"},
      {"new last group", 9, 1, {{0, true}}, 2, ID_EXT_REPORT_GROUP_BY, "E", "g:A+ C+ | ; shown B D"},
      // At the limit a group column stays enabled and ungroups; it is shown
      // again at the end of the header.
      {"ungroup at the limit", 2, 2, {{0, true}, {1, true}}, 0, ID_EXT_REPORT_GROUP_BY, "EC",
       "g:B+ | ; shown C D A"},
      // Another column at the limit: disabled, so the command never arrives.
      {"third group refused", 2, 2, {{0, true}, {1, true}}, 2, ID_EXT_REPORT_GROUP_BY, "-",
       "g:A+ B+ | ; shown C D"},
      {"remove a group column", 9, 1, {{0, true}, {1, true}}, 0, ID_EXT_REPORT_REMOVE_COLUMN, "E",
       "g:| B+ ; shown B C D"},
      {"remove a sort column", 9, 0, {{2, false}}, 2, ID_EXT_REPORT_REMOVE_COLUMN, "E", "g:| ; shown A B D"},
      {"align right", 9, 0, {}, 3, ID_EXT_REPORT_ALIGN_RIGHT, "E", "g:| ; shown A B C D"},
  };
  for (const Case& k : cases) {
    MenuFixture fx;
    fx.grid.SetMaxGroupColumns(k.nMaxGroups, false);
    ASSERT_TRUE(fx.Order(k.nGroups, k.order)) << k.name;
    Column* pColumn = fx.cols[k.nColumn];
    auto menu = fx.Prepared(pColumn);
    EXPECT_EQ(k.stateBefore, MenuFixture::State(menu.get(), k.nID)) << k.name;
    fx.Command(pColumn, k.nID);
    EXPECT_EQ(k.after, fx.Describe()) << k.name;
    EXPECT_TRUE(fx.grid.messages.empty()) << k.name;
    EXPECT_TRUE(TreeIsConsistent(*fx.grid.GetReportDataProvider())) << k.name;
    if (k.nID == ID_EXT_REPORT_ALIGN_RIGHT) {
      EXPECT_EQ(2u, pColumn->GetStyle() & 3);
      auto again = fx.Prepared(pColumn);
      EXPECT_EQ("ER", MenuFixture::State(again.get(), ID_EXT_REPORT_ALIGN_RIGHT));
      EXPECT_EQ("E", MenuFixture::State(again.get(), ID_EXT_REPORT_ALIGN_BY_TYPE));
    }
  }
}

TEST(ReportHeaderMenu, GroupLimitMessageChangesNothing) {
  MenuFixture fx;
  fx.grid.SetMaxGroupColumns(2, false);
  ASSERT_TRUE(fx.Order(2, {{0, true}, {1, true}, {3, false}}));
  const std::string before = fx.Describe();
  fx.grid.m_pContextMenuColumn = fx.cols[2];
  fx.grid.OnHeaderMenuCommand(ID_EXT_REPORT_GROUP_BY);
  EXPECT_EQ(std::vector<std::string>{"You cannot group items by more than 2 fields."}, fx.grid.messages);
  EXPECT_EQ(before, fx.Describe());
  // The sort column D is refused the same way and keeps its place.
  fx.grid.messages.clear();
  fx.grid.m_pContextMenuColumn = fx.cols[3];
  fx.grid.OnHeaderMenuCommand(ID_EXT_REPORT_GROUP_BY);
  EXPECT_EQ(1u, fx.grid.messages.size());
  EXPECT_EQ(before, fx.Describe());
  // Without a column the column commands are disabled and do nothing.
  auto menu = fx.Prepared(NULL);
  for (UINT nID : {ID_EXT_REPORT_SORT_ASCENDING, ID_EXT_REPORT_GROUP_BY, ID_EXT_REPORT_REMOVE_COLUMN,
                   ID_EXT_REPORT_ALIGN_LEFT, ID_EXT_REPORT_BEST_FIT})
    EXPECT_EQ("-", MenuFixture::State(menu.get(), nID)) << nID;
  EXPECT_EQ("E", MenuFixture::State(menu.get(), ID_EXT_REPORT_GROUP_BY_BOX));
  EXPECT_EQ("E", MenuFixture::State(menu.get(), ID_EXT_REPORT_FIELD_CHOOSER));
  for (UINT nID = ID_EXT_REPORT_SORT_ASCENDING; nID <= ID_EXT_REPORT_ALIGN_BY_TYPE; ++nID)
    fx.grid.OnHeaderMenuCommand(nID);
  EXPECT_EQ(before, fx.Describe());
}

TEST(ReportHeaderMenu, RightClickOpensTheMenuAndItsCommandSorts) {
  MenuFixture fx;
  fx.host->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == fx.host->GetSafeHwnd(); }));
  const POINT ptHeader = grid_tests::ScreenPt(fx.grid, 20, fx.grid.GetOuterRowHeight(true, 0) / 2);
  testing_support::input::Click(ptHeader, true);
  ASSERT_TRUE(menu_test::WaitOpened());
  EXPECT_EQ(fx.cols[0], fx.grid.GetContextMenuColumn());
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  const INT nItem = pMenu->FindItemByCmdID(ID_EXT_REPORT_SORT_DESCENDING);
  ASSERT_GE(nItem, 0);
  EXPECT_TRUE(pMenu->GetItemAt(nItem).IsEnabled());
  testing_support::input::Click(menu_test::ItemCenter(pMenu, nItem));
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_TRUE(WaitFor([&] { return fx.Describe() == "g:| A- ; shown A B C D"; })) << fx.Describe();
}

TEST(ReportHeaderMenu, ColumnsItemTogglesAndLaysOutWhenTheMenuCloses) {
  MenuFixture fx;
  fx.grid.ModifyReportStyle(0x10, 0, false);
  fx.host->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == fx.host->GetSafeHwnd(); }));
  ASSERT_TRUE(fx.grid.ShowHeaderContextMenu(&fx.grid, fx.cols[0], grid_tests::ScreenPt(fx.grid, 30, 30), NULL,
                                            NULL, 0));
  ASSERT_TRUE(menu_test::WaitOpened());
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  ASSERT_EQ(0, pMenu->FindItemByText("&Columns"));
  testing_support::input::Click(menu_test::ItemCenter(pMenu, 0));
  ASSERT_TRUE(WaitFor([&] {
    CExtPopupMenuWnd* pSub = pMenu->GetItemSubMenu(0);
    return pSub != NULL && pSub->GetSafeHwnd() != NULL && ::IsWindowVisible(pSub->GetSafeHwnd()) &&
           pSub->IsAnimationFinished();
  }));
  CExtPopupMenuWnd* pColumns = pMenu->GetItemSubMenu(0);
  const INT nB = pColumns->FindItemByText("B");
  ASSERT_GE(nB, 0);
  testing_support::input::Click(menu_test::ItemCenter(pColumns, nB));
  // The column goes at once; the menu stays open and the layout waits.
  ASSERT_TRUE(WaitFor([&] { return !fx.cols[1]->IsActiveFlag(); }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_FALSE(pColumns->GetItemAt(nB).IsCheckBoxChecked());
  EXPECT_NE(0, fx.grid.m_nReportState & CExtReportGridWnd::REPORT_STATE_LAYOUT_ON_MENU_CLOSE);
  EXPECT_EQ("g:| ; shown A C D", fx.Describe());
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([&] {
    return !CExtPopupMenuWnd::IsMenuTracking() &&
           (fx.grid.m_nReportState & CExtReportGridWnd::REPORT_STATE_LAYOUT_ON_MENU_CLOSE) == 0;
  }));
  EXPECT_EQ("g:| ; shown A C D", fx.Describe());
}

TEST(ReportHeaderMenu, ProfileGoesWithTheWindow) {
  std::string strProfile;
  {
    MenuFixture fx;
    strProfile = (LPCSTR)fx.grid.GetCommandProfileName();
    char szExpected[64];
    sprintf(szExpected, "Vantrex-Report-Grid-%p", (void*)&fx.grid);
    // The address's hex digits may come in either case.
    EXPECT_EQ(0, _stricmp(szExpected, strProfile.c_str())) << strProfile;
    EXPECT_STREQ(strProfile.c_str(), g_CmdManager->FindProfileNameOfWindow(fx.grid.GetSafeHwnd()));
    EXPECT_NE(nullptr, g_CmdManager->FindCommand(strProfile.c_str(), ID_EXT_REPORT_BEST_FIT));
  }
  EXPECT_EQ(nullptr, g_CmdManager->FindProfile(strProfile.c_str()));
}

}  // namespace

namespace {

TEST(ReportHeaderBehaviour, DraggedOutColumnIsHiddenAndHeadersTellTheirSort) {
  MenuFixture fx;
  fx.cols[2]->SetSortByAllowed(false);
  for (int c = 0; c < 4; ++c) {
    CExtGridHitTestInfo ht;
    ht.m_dwAreaFlags = CExtGridHitTestInfo::OUTER_TOP;
    ht.m_nColNo = c;
    ht.m_nRowNo = 0;
    CString strTip;
    const bool bTip = fx.grid.OnQueryCellTooltipHook(*fx.cols[c], ht, strTip);
    EXPECT_EQ(c != 2, bTip) << c;
    if (bTip) {
      EXPECT_EQ("Sort by: " + std::string((LPCSTR)fx.cols[c]->GetColumnName()), std::string(strTip));
    }
  }
  // Dragging B out of the header hides it; it stays registered with its
  // cells, and can be shown again.
  CExtGridHitTestInfo ht;
  ht.m_dwAreaFlags = CExtGridHitTestInfo::OUTER_TOP;
  ht.m_nColNo = 1;
  ht.m_nRowNo = 0;
  EXPECT_TRUE(fx.grid.RemoveSeriesDraggedOut(ht));
  EXPECT_EQ("g:| ; shown A C D", fx.Describe());
  EXPECT_EQ(fx.cols[1], fx.grid.FindColumn("B", "F"));
  EXPECT_TRUE(fx.grid.ActivateColumnCell(fx.cols[1], true, 1, true));
  EXPECT_EQ("g:| ; shown A B C D", fx.Describe());
  EXPECT_TRUE(TreeIsConsistent(*fx.grid.GetReportDataProvider()));
}

}  // namespace
