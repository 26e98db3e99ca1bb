// What cells do with their buttons, check marks, clicks and keys, driven by
// real input on a shown grid.

#include "tests/uilib/grid/GridLoopTestSupport.h"

#include "uilib/grid/CExtGridDataSortOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace grid_loop_tests;
using grid_tests::SortOrder;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridCell C;
typedef CExtGridWnd W;

TEST(GridCellActions, ButtonInfoFollowsTheStyleAndReadOnlyDisablesWithoutRemoving) {
  CLoopTextCell cell;
  cell.m_bSpin = true;
  cell.ModifyStyle(C::__EGCS_BUTTON_ELLIPSIS | C::__EGCS_BUTTON_DROPDOWN | C::__EGCS_BUTTON_UPDOWN);
  struct Case {
    INT nType;
    bool bStay;
    UINT nDelay;
  } kCases[] = {{0, true, 0}, {1, false, 0}, {2, true, 300}, {3, true, 300}};
  for (const Case& c : kCases) {
    bool bEnabled = false, bPressed = true, bStay = !c.bStay;
    UINT nDelay = 99;
    ASSERT_TRUE(cell.QueryButtonInfo(c.nType, &bEnabled, &bPressed, &bStay, &nDelay)) << c.nType;
    EXPECT_TRUE(bEnabled) << c.nType;
    EXPECT_FALSE(bPressed) << c.nType;
    EXPECT_EQ(c.bStay, bStay) << c.nType;
    EXPECT_EQ(c.nDelay, nDelay) << c.nType;
  }
  cell.SetButtonPressed(2, true);
  EXPECT_EQ(DWORD(C::__EGCS_PRESSED_UP), cell.GetStyle() & (C::__EGCS_PRESSED_UP | C::__EGCS_PRESSED_DOWN));
  cell.SetButtonPressed(2, false);
  EXPECT_EQ(0u, cell.GetStyle() & C::__EGCS_PRESSED_UP);

  cell.ModifyStyle(C::__EGCS_READ_ONLY);
  bool bEnabled = true;
  EXPECT_TRUE(cell.QueryButtonInfo(0, &bEnabled));
  EXPECT_FALSE(bEnabled);
  // A button that does not exist is not pressed either.
  CLoopTextCell plain;
  plain.SetButtonPressed(0, true);
  EXPECT_EQ(0u, plain.GetStyle() & C::__EGCS_PRESSED_ELLIPSIS);
}

TEST(GridCellActions, AReadOnlyEllipsisIsDrawnButAClickDoesNothing) {
  CLoopFixture fx(W::GRID_BSE_BUTTONS_PERSISTENT);
  C& cell = fx.Cell(1, 1);
  cell.ModifyStyle(C::__EGCS_BUTTON_ELLIPSIS | C::__EGCS_READ_ONLY);
  fx.m_grid.RedrawAfterLayout();
  CRect rcEllipsis;
  ASSERT_TRUE(fx.m_grid.CalcCellPartRects(1, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                          NULL, &rcEllipsis));
  ASSERT_EQ(::GetSystemMetrics(SM_CXVSCROLL), rcEllipsis.Width());
  const POINT pt = grid_tests::ScreenPt(fx.m_grid, rcEllipsis.CenterPoint().x, rcEllipsis.CenterPoint().y);
  testing_support::input::Click(pt);
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetFocusedCell() == CPoint(1, 1); }));
  EXPECT_EQ(0, fx.m_grid.m_nButtonPressed);
  EXPECT_EQ(0u, cell.GetStyle() & C::__EGCS_PRESSED_ELLIPSIS);
}

TEST(GridCellActions, TheFocusedCellStyleGivesButtonsWidthOnlyThere) {
  CLoopFixture fx(W::GRID_BSE_BUTTONS_FOCUSED_CELL, W::GRID_BSE_BUTTONS_PERSISTENT);
  for (LONG r = 0; r < 3; ++r) fx.Cell(1, r).ModifyStyle(C::__EGCS_BUTTON_DROPDOWN);
  fx.m_grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  CClientDC dc(&fx.m_grid);
  const INT nWide = ::GetSystemMetrics(SM_CXVSCROLL);
  for (LONG r = 0; r < 3; ++r)
    EXPECT_EQ(r == 1 ? nWide : 0, fx.Cell(1, r).QueryButtonExtent(1, fx.m_grid, dc, 1, r, 1, r, 0, 0, 0x200, 0))
        << r;
}

TEST(GridCellActions, ClickingAnIndeterminateCheckBoxUnchecksItAndMakesItPlain) {
  CLoopFixture fx;
  C& cell = fx.Cell(2, 2);
  cell.ModifyStyle(C::__EGCS_CHECK_INDETERMINATE | C::__EGCS_CHECKED);
  ASSERT_EQ(2, cell.GetCheck());
  fx.m_grid.RedrawAfterLayout();
  CRect rcCheck;
  ASSERT_TRUE(fx.m_grid.CalcCellPartRects(2, 2, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, &rcCheck));
  ASSERT_FALSE(rcCheck.IsRectEmpty());
  testing_support::input::Click(grid_tests::ScreenPt(fx.m_grid, rcCheck.CenterPoint().x, rcCheck.CenterPoint().y));
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nCheckChanged == 1; }));
  EXPECT_EQ(DWORD(C::__EGCS_CHECK), cell.GetStyle() & (C::__EGCS_CHECK_MASK | C::__EGCS_CHECKED));
  EXPECT_EQ(CPoint(2, 2), fx.m_grid.GetFocusedCell());
  // And again: checked, still a plain check box.
  testing_support::input::Click(grid_tests::ScreenPt(fx.m_grid, rcCheck.CenterPoint().x, rcCheck.CenterPoint().y));
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nCheckChanged == 2; }));
  EXPECT_EQ(1, cell.GetCheck());
}

TEST(GridCellActions, SetCheckRefusesWithoutChangeOrHook) {
  CLoopFixture fx;
  const CRect rc(0, 0, 10, 10);
  struct Case {
    const char* name;
    DWORD dwStyle;
    INT nCheck;
    bool bResult;
    DWORD dwAfter;
  } kCases[] = {
      {"radio to indeterminate", C::__EGCS_RADIO, 2, false, C::__EGCS_RADIO},
      {"read-only", C::__EGCS_CHECK | C::__EGCS_READ_ONLY, 1, false, C::__EGCS_CHECK | C::__EGCS_READ_ONLY},
      {"state 3", C::__EGCS_CHECK, 3, false, C::__EGCS_CHECK},
      {"no check style", 0, 1, false, 0},
      {"radio checked", C::__EGCS_RADIO, 1, true, C::__EGCS_RADIO | C::__EGCS_CHECKED},
      {"box to indeterminate", C::__EGCS_CHECK, 2, true, C::__EGCS_CHECK_INDETERMINATE | C::__EGCS_CHECKED},
  };
  for (const Case& c : kCases) {
    C& cell = fx.Cell(0, 0);
    cell.ModifyStyle(c.dwStyle, C::__EGCS_CHECK_MASK | C::__EGCS_CHECKED | C::__EGCS_READ_ONLY);
    const int nHooks = fx.m_grid.m_nCheckChanged;
    EXPECT_EQ(c.bResult, cell.SetCheck(c.nCheck, fx.m_grid, 0, 0, 0, 0, rc, rc)) << c.name;
    EXPECT_EQ(c.dwAfter, cell.GetStyle() & (C::__EGCS_CHECK_MASK | C::__EGCS_CHECKED | C::__EGCS_READ_ONLY))
        << c.name;
    EXPECT_EQ(c.bResult ? nHooks + 1 : nHooks, fx.m_grid.m_nCheckChanged) << c.name;
  }
}

TEST(GridCellActions, TwoQuickLettersStartEditingWithBothUnlessTheCellRefusesTyping) {
  for (const bool bRefuse : {false, true}) {
    CLoopFixture fx;
    fx.m_grid.SetFocusedCell(CPoint(1, 2), false, false, true, false);
    if (bRefuse) fx.Cell(1, 2).ModifyStyleEx(C::__EGCS_EX_NO_INPLACE_CONTROL_BY_TYPING);
    if (!bRefuse) {
      RawTap('Q');
      RawTap('W');
      RawTap(VK_RETURN);
      ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTextApplied == 1; }));
      EXPECT_EQ("qw", fx.m_grid.m_strApplied);
      EXPECT_EQ("qw", fx.Text(1, 2));
    } else {
      testing_support::input::Tap('Q');
      testing_support::input::Tap('W');
      EXPECT_EQ(NULL, fx.m_grid.m_hWndInplaceEditor);
      EXPECT_EQ(0, fx.m_grid.m_nTextApplied);
      EXPECT_EQ("c1r2", fx.Text(1, 2));
    }
  }
}

TEST(GridCellActions, AltUpIsSwallowedAndAltDownOpensTheList) {
  CLoopFixture fx;
  fx.m_grid.SetFocusedCell(CPoint(0, 1), false, false, true, false);
  CLoopTextCell& cell = fx.Cell(0, 1);
  cell.ModifyStyle(C::__EGCS_BUTTON_DROPDOWN);
  int nDropped = 0;
  LONG nRowDropped = -1;
  cell.m_fnTrackDropDown = [&](C::TrackCellStateInfo_t& tcsi) {
    ++nDropped;
    nRowDropped = tcsi.m_nRowNo;
    EXPECT_EQ(DWORD(0x50200160), tcsi.m_dwListBoxStyles);
    return true;
  };
  // Alt is always released after another key: alone it would open the
  // window's menu.
  ASSERT_TRUE(input::Hold({VK_MENU}));
  EXPECT_TRUE(cell.OnSysKey(fx.m_grid, true, VK_UP, 1, 0));
  EXPECT_EQ(0, nDropped);
  EXPECT_TRUE(cell.OnSysKey(fx.m_grid, true, VK_DOWN, 1, 0));
  EXPECT_EQ(1, nDropped);
  EXPECT_EQ(1, nRowDropped);
  // Without a drop-down button neither key is taken.
  EXPECT_FALSE(fx.Cell(1, 1).OnSysKey(fx.m_grid, true, VK_UP, 1, 0));
  EXPECT_FALSE(fx.Cell(1, 1).OnSysKey(fx.m_grid, true, VK_DOWN, 1, 0));
  // Real keys through the grid: Alt+Up is swallowed, Alt+Down drops again.
  input::Chord({VK_MENU}, input::Keys({VK_UP, VK_DOWN}));
  EXPECT_TRUE(WaitFor([&] { return nDropped == 2; }));
}

TEST(GridCellActions, ShiftClickOnAHeaderReplacesTheOrderUnlessMultiColumnSorting) {
  for (const bool bMulti : {false, true}) {
    CLoopFixture fx(W::GRID_BSE_SORT_COLUMNS_TOP | (bMulti ? DWORD(W::GRID_BSE_SORT_MULTI_COLUMNS) : 0u),
                    bMulti ? 0u : DWORD(W::GRID_BSE_SORT_MULTI_COLUMNS));
    ASSERT_TRUE(fx.m_grid.ApplySortOrder(false, SortOrder({{0, true}}), false, false, true));
    // The press loop runs inside the press: the whole click is queued first
    // (each round at another spot, so that it is no double click).
    const POINT pt = fx.At(2, 0, -1, bMulti ? 50 : 20);
    input::Chord({VK_SHIFT}, input::MouseAt(pt, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}));
    const CExtGridDataSortOrder gdsoExpected = bMulti ? SortOrder({{0, true}, {2, true}}) : SortOrder({{2, true}});
    CExtGridDataSortOrder gdso;
    EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetSortOrder(false, gdso) && gdso == gdsoExpected; })) << bMulti;
  }
}

}  // namespace
