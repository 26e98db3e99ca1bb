// The check-list combo cell: its text in the locale's list separator, a
// text that checks the items it names, clicks in the open list that toggle
// and keep it open, the change told on closing, copies and archives that
// keep the checks.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace gridcells_tests;
using testing_support::WaitFor;

typedef CExtGridCell C;
typedef CExtGridCellCheckListComboBox CheckList;

namespace {

void AddItemsABC(CheckList& cell) {
  for (const char* s : {"A", "B", "C"}) cell.InsertString(s);
}

std::vector<INT> Checks(const CExtGridCellComboBox& cell) {
  std::vector<INT> v;
  for (INT n = 0; n < cell.GetCount(); ++n) v.push_back(cell.GetItemCheck(n));
  return v;
}

}  // namespace

TEST(GridCellsCheckList, TheTextListsTheCheckedItemsInTheLocalesSeparator) {
  struct Case {
    WORD language;
    const char* shown;
    const char* given;
  } cases[] = {
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "A, C", " C ,A,X"},
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "A; C", " C ;A;X"},
  };
  for (const Case& c : cases) {
    ScopedLanguage language(c.language);
    CheckList cell;
    AddItemsABC(cell);
    cell.GetItemInfo(0)->m_nCheck = 1;
    cell.GetItemInfo(2)->m_nCheck = 5;
    EXPECT_STREQ(c.shown, TextOf(cell));
    cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
    EXPECT_STREQ("", TextOf(cell));
    cell.ModifyStyleEx(0, C::__EGCS_EX_UNDEFINED_ROLE);
    cell.SetText("B");
    EXPECT_EQ((std::vector<INT>{0, 1, 0}), Checks(cell));
    cell.SetText(c.given);
    EXPECT_EQ((std::vector<INT>{1, 0, 1}), Checks(cell)) << c.given;
    EXPECT_STREQ(c.shown, TextOf(cell));
    cell.SetText(NULL);
    EXPECT_EQ((std::vector<INT>{0, 0, 0}), Checks(cell));
  }
  // The check list does not step and shows no item image.
  CheckList cell;
  AddItemsABC(cell);
  cell.SetEnumMode(true);
  EXPECT_FALSE(cell.CanIncrement());
  EXPECT_FALSE(cell.Increment());
  EXPECT_EQ(-1, cell.GetCurSel());
}

TEST(GridCellsCheckList, CopiesAndArchivesKeepTheChecks) {
  ScopedEnglishLanguage language;
  CheckList cell;
  AddItemsABC(cell);
  cell.SetText("A, C");
  std::unique_ptr<CExtGridCell> pClone(cell.Clone());
  ASSERT_NE(nullptr, pClone);
  EXPECT_EQ((std::vector<INT>{1, 0, 1}), Checks(static_cast<CheckList&>(*pClone)));
  EXPECT_STREQ("A, C", TextOf(*pClone));
  CheckArchive(cell, [](const CExtGridCell& a, const CExtGridCell& b) {
    return Checks(static_cast<const CheckList&>(a)) == Checks(static_cast<const CheckList&>(b)) &&
           TextOf(a) == TextOf(b);
  });
  // A plain combo cell's archive loads into a check list with its checks.
  CExtGridCellComboBox combo;
  combo.InsertString("x");
  combo.InsertString("y");
  combo.GetItemInfo(1)->m_nCheck = 1;
  combo.SetCurSel(0, true);
  const grid_test::Bytes bytes = grid_test::Store([&](CArchive& ar) { combo.Serialize(ar); });
  CheckList loaded;
  grid_test::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_STREQ("y", TextOf(loaded));
}

TEST(GridCellsCheckList, ListClicksToggleAndClosingTellsTheGrid) {
  CListFixture fx;
  ASSERT_TRUE(fx.bReady);
  CDataGrid& grid = fx.grid;
  CExtPopupInplaceListBox& list = fx.list;
  ScopedEnglishLanguage language;
  CheckList cell;
  AddItemsABC(cell);
  cell.SetText("A");
  const CRect rc(0, 0, 80, 20);
  C::TrackCellStateInfo_t tcsi(cell, grid, rc, rc, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(cell.InitDropDownList(list, tcsi));
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(LB_ERR, list.GetCurSel());
  list.SetCurSel(1);
  EXPECT_TRUE(cell.OnDropDownItemClick(list, tcsi, 1));
  EXPECT_STREQ("A, B", TextOf(cell));
  EXPECT_TRUE(cell.OnDropDownItemClick(list, tcsi, 1));
  EXPECT_STREQ("A", TextOf(cell));
  EXPECT_EQ(0, grid.m_nDataChanged);
  EXPECT_TRUE(cell.OnDropDownListClose(list, tcsi));
  EXPECT_EQ(1, grid.m_nDataChanged);

  // Rows are as wide as the combo's plus the box, and at least as high.
  MEASUREITEMSTRUCT mis = {}, misCombo = {};
  mis.itemID = misCombo.itemID = 0;
  ASSERT_TRUE(cell.MeasureDropDownItem(list, tcsi, &mis));
  ASSERT_TRUE(cell.CExtGridCellComboBox::MeasureDropDownItem(list, tcsi, &misCombo));
  const CSize sizeBox = cell.MeasureCheckBox(NULL, grid);
  EXPECT_GT(sizeBox.cx, 0);
  EXPECT_EQ(misCombo.itemWidth + UINT(sizeBox.cx + 4), mis.itemWidth);
  EXPECT_GE(mis.itemHeight, UINT(sizeBox.cy));
  EXPECT_EQ(cell.CExtGridCellComboBox::CalcDropDownSize(tcsi, NULL).cx + sizeBox.cx + 4,
            cell.CalcDropDownSize(tcsi, NULL).cx);

  // A checked row shows a check box that differs from an unchecked one.
  testing_support::DibSurface checked(100, 20), unchecked(100, 20);
  for (auto* p : {&checked, &unchecked}) {
    cell.SetText(p == &checked ? "B" : "");
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = 1;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hDC = p->dc();
    dis.rcItem = CRect(0, 0, 100, 20);
    ASSERT_TRUE(cell.DrawDropDownItem(list, tcsi, &dis));
  }
  int nDiffering = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 2; x < 2 + sizeBox.cx; ++x) nDiffering += checked.Pixel(x, y) != unchecked.Pixel(x, y);
  EXPECT_GT(nDiffering, 3);
}

namespace {

int g_nStep = 0, g_nTicks = 0;
bool g_bStayedOpen = false;

// Inside the list's loop: click row B; once it is checked and the list
// still tracks, close the list. A list still open after some seconds is
// closed, so the test fails instead of hanging.
void CALLBACK ClickThenClose(HWND, UINT, UINT_PTR, DWORD) {
  if (++g_nTicks > 150 && CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  if (C::g_GridCellWithOpenPopup == NULL || !CExtPopupMenuWnd::IsMenuTracking()) return;
  auto* pCell = dynamic_cast<CheckList*>(C::g_GridCellWithOpenPopup);
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  auto* pList = pPopup != NULL ? dynamic_cast<CExtPopupListBoxMenuWnd*>(pPopup) : NULL;
  if (pCell == NULL || pList == NULL || pList->GetInnerControl() == NULL) return;
  if (g_nStep == 0) {
    // Once the list shows (its opening effect over: the menu's hook takes
    // clicks meanwhile), the pointer moves onto row B and clicks it.
    if (!pList->IsAnimationFinished() || !::IsWindowVisible(pList->GetSafeHwnd())) return;
    RECT rc = {};
    ::SendMessageA(pList->GetInnerControl(), LB_GETITEMRECT, 1, LPARAM(&rc));
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(pList->GetInnerControl(), &pt);
    grid_loop_tests::RawMouse(pt, 0);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTUP);
    g_nStep = 1;
  } else if (g_nStep == 1 && pCell->GetItemCheck(1) > 0) {
    g_bStayedOpen = true;
    g_nStep = 2;
  } else if (g_nStep == 2) {
    CExtPopupMenuWnd::CancelMenuTracking();
    g_nStep = 3;
  }
}

}  // namespace

TEST(GridCellsCheckList, ARealClickInTheOpenListChecksAndKeepsItOpen) {
  ScopedEnglishLanguage language;
  grid_loop_tests::CLoopFixture fx;
  CheckList cell;
  AddItemsABC(cell);
  cell.SetText("A, C");
  fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  fx.m_grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  g_nStep = g_nTicks = 0;
  g_bStayedOpen = false;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 40, &ClickThenClose);
  testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_DOWN}));
  EXPECT_TRUE(WaitFor([&] {
    return (g_nStep == 3 || g_nTicks > 150) && !CExtPopupMenuWnd::IsMenuTracking() &&
           C::g_GridCellWithOpenPopup == NULL;
  }));
  ::KillTimer(NULL, nTimer);
  EXPECT_TRUE(g_bStayedOpen);
  EXPECT_EQ("A, B, C", fx.Text(1, 1));
}
