// Selection areas and the keyboard: area rules, exclusive or, the union,
// and navigation keys pressed with real modifiers.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

const DWORD kItemBoth = SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2);

TEST(GridSelectionAreas, WithoutSeveralAreasEverySelectionStartsAfresh) {
  G grid;
  grid.SetColumnCount(6, false);
  grid.SetRowCount(6, false);
  grid.SelectRange(CRect(0, 0, 1, 1), false, false, false);
  grid.SelectRange(CRect(2, 2, 3, 3), false, true, false);
  grid.SelectRange(CRect(4, 4, 4, 4), false, false, false);
  ASSERT_EQ(1, grid.GetSelectionAreaCount());
  EXPECT_EQ(CRect(4, 4, 4, 4), grid.GetSelectionArea(false, 0));
  // With several areas: added, replaced last, or cleared first.
  grid.ModifyScrollItemWndStyle(G::GRID_MULTI_AREA, 0);
  grid.SelectRange(CRect(0, 0, 1, 1), false, false, false);
  grid.SelectRange(CRect(0, 0, 2, 2), false, true, false);
  ASSERT_EQ(2, grid.GetSelectionAreaCount());
  EXPECT_EQ(CRect(0, 0, 2, 2), grid.GetSelectionArea(false, 1));
  grid.SelectRange(CRect(5, 5, 5, 5), true, false, false);
  EXPECT_EQ(1, grid.GetSelectionAreaCount());
}

TEST(GridSelectionAreas, TheSameRectangleTwiceIsOneAreaUnlessExclusiveOr) {
  for (bool bXor : {false, true}) {
    SCOPED_TRACE(bXor ? "exclusive or" : "union");
    G grid;
    grid.SetColumnCount(6, false);
    grid.SetRowCount(6, false);
    grid.ModifyScrollItemWndStyle(G::GRID_MULTI_AREA | (bXor ? DWORD(G::GRID_XOR_SELECTION) : DWORD(0)), 0);
    grid.SelectRange(CRect(1, 1, 3, 2), false, false, false);
    grid.SelectRange(CRect(1, 1, 3, 2), false, false, false);
    EXPECT_EQ(bXor ? 2 : 1, grid.GetSelectionAreaCount());
    EXPECT_EQ(!bXor, grid.IsCellSelected(2, 2));
    EXPECT_EQ(!bXor, grid.IsCellSelected(-1, 1));
    EXPECT_EQ(2, grid.CountSelectionAreasAt(2, -1) + (bXor ? 0 : 1));
    // A third overlapping area: the cells under an odd count show.
    grid.SelectRange(CRect(3, 2, 4, 2), false, false, false);
    EXPECT_EQ(true, grid.IsCellSelected(4, 2));
    EXPECT_EQ(!bXor, grid.IsCellSelected(1, 1));
    EXPECT_TRUE(grid.IsCellSelected(3, 2));  // in one or three areas
    EXPECT_TRUE(grid.IsCellSelected(-1, 2));
    EXPECT_EQ(!bXor, grid.IsCellSelected(-1, 1));
    EXPECT_EQ(4, grid.FindNextSelectedIndex(true, true, 3, 2));
    EXPECT_EQ(-1, grid.FindNextSelectedIndex(true, true, 4, 2));
  }
}

TEST(GridSelectionAreas, UnionAndNormalisedReading) {
  G grid;
  grid.ModifyScrollItemWndStyle(G::GRID_MULTI_AREA, 0);
  EXPECT_EQ(CRect(-1, -1, -1, -1), grid.GetSelectionArea(true, -1));
  grid.SelectRange(CRect(5, 2, 3, 4), false, false, false);
  grid.SelectRange(CRect(1, 1, 1, 1), false, false, false);
  EXPECT_EQ(CRect(1, 1, 5, 4), grid.GetSelectionArea(false, -1));
  EXPECT_EQ(CRect(5, 2, 3, 4), grid.GetSelectionArea(false, 0));
  EXPECT_EQ(CRect(3, 2, 5, 4), grid.GetSelectionArea(true, 0));
  EXPECT_EQ(CRect(-1, -1, -1, -1), grid.GetSelectionArea(true, 2));
  // Areas whose columns or rows are all negative are not added.
  EXPECT_FALSE(grid.InsertSelectionArea(0, CRect(-1, 0, -1, 3), false));
  EXPECT_TRUE(grid.InsertSelectionArea(0, CRect(0, 0, 0, 0), false));
  EXPECT_EQ(3, grid.GetSelectionAreaCount());
  grid.SplitSelectionAreas(true, false);
  // (0,0) stays, (5..3, 2..4) becomes three areas in order, (1,1) stays.
  ASSERT_EQ(5, grid.GetSelectionAreaCount());
  EXPECT_EQ(CRect(5, 2, 5, 4), grid.GetSelectionArea(false, 1));
  EXPECT_EQ(CRect(4, 2, 4, 4), grid.GetSelectionArea(false, 2));
  EXPECT_EQ(CRect(3, 2, 3, 4), grid.GetSelectionArea(false, 3));
}

// A shown, focused grid of 6 columns and 30 rows for key presses.
class CVetoGrid : public G {
 public:
  bool m_bVeto = false;
  bool OnFocusChanging(CPoint, CPoint, bool&, bool&, bool&, bool&) override { return !m_bVeto; }
};

class GridKeys : public testing::Test {
 protected:
  CGridHost m_host{true};
  CVetoGrid m_grid;

  void Make(DWORD dwStyle) {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 480, 300, kItemBoth | dwStyle));
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.SetColumnCount(6, false);
    m_grid.SetRowCount(30, true);
    ::SetForegroundWindow(m_host.GetSafeHwnd());
    m_grid.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); }));
  }
  // The grid asks the keyboard for the modifiers as it takes a key.
  void Press(WORD vk, WORD modifier = 0) {
    if (modifier != 0)
      input::Chord({modifier}, vk, input::Release::kAfterTaken);
    else
      input::Tap(vk);
  }
};

TEST_F(GridKeys, EdgeKeysInCellMode) {
  Make(G::GRID_FOCUS_CELLS);
  // The first plain arrow makes the first area; Shift extends nothing
  // while there is none.
  Press(VK_RIGHT, VK_SHIFT);
  EXPECT_EQ(0, m_grid.GetSelectionAreaCount());
  Press(VK_DOWN);
  EXPECT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 0, 1), m_grid.GetSelectionArea(false, 0));
  Press(VK_END);
  EXPECT_EQ(CPoint(5, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(5, 1, 5, 1), m_grid.GetSelectionArea(false, 0));
  // Right at the last column changes nothing.
  Press(VK_RIGHT);
  EXPECT_EQ(CPoint(5, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(1, m_grid.GetSelectionAreaCount());
  Press(VK_HOME);
  EXPECT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  Press(VK_UP);
  Press(VK_UP);
  EXPECT_EQ(CPoint(0, 0), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 0, 0, 0), m_grid.GetSelectionArea(false, 0));
  // Ctrl+End scrolls to the bottom and leaves the focus.
  Press(VK_END, VK_CONTROL);
  EXPECT_EQ(CPoint(0, 0), m_grid.GetFocusedCell());
  EXPECT_GT(m_grid.GetScrollPosition().y, 0);
  // Page Down goes to the last row wholly in view, then pages on.
  Press(VK_HOME, VK_CONTROL);
  EXPECT_EQ(0, m_grid.GetScrollPosition().y);
  Press(VK_NEXT);
  const LONG nLastInView = m_grid.GetFocusedCell().y;
  EXPECT_EQ(300 / 20 - 1, nLastInView);
  Press(VK_NEXT);
  EXPECT_GT(m_grid.GetFocusedCell().y, nLastInView);
  EXPECT_GT(m_grid.GetScrollPosition().y, 0);
}

TEST_F(GridKeys, ShiftDownInRowModeNeedsSeveralRows) {
  Make(G::GRID_FOCUS_ROWS);
  Press(VK_DOWN);
  ASSERT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 5, 1), m_grid.GetSelectionArea(false, 0));
  Press(VK_DOWN, VK_SHIFT);
  EXPECT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 5, 1), m_grid.GetSelectionArea(false, 0));
  m_grid.ModifyScrollItemWndStyle(G::GRID_MULTI_ROW, 0);
  Press(VK_DOWN, VK_SHIFT);
  EXPECT_EQ(CPoint(0, 2), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 5, 2), m_grid.GetSelectionArea(false, 0));
  EXPECT_EQ(1, m_grid.GetSelectionAreaCount());
}

TEST_F(GridKeys, AVetoedFocusKeepsTheSelectionExceptForPageDown) {
  Make(G::GRID_FOCUS_CELLS);
  Press(VK_DOWN);
  ASSERT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  m_grid.m_bVeto = true;
  Press(VK_DOWN);
  EXPECT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  EXPECT_EQ(CRect(0, 1, 0, 1), m_grid.GetSelectionArea(false, 0));
  Press(VK_NEXT);
  EXPECT_EQ(CPoint(0, 1), m_grid.GetFocusedCell());
  const CRect rc = m_grid.GetSelectionArea(false, 0);
  EXPECT_EQ(rc.top, rc.bottom);
  EXPECT_GT(rc.top, 1);
}

// Tab and Shift+Tab (real keys) ask the parent for the next or previous
// control; the grid's focus and selection stay.
class CTabHost : public CGridHost {
 public:
  CTabHost() : CGridHost(true) {}
  int m_nRequests = 0;
  WPARAM m_wLast = 99;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NEXTDLGCTL) {
      ++m_nRequests;
      m_wLast = wParam;
      return 0;
    }
    return CGridHost::WindowProc(message, wParam, lParam);
  }
};

TEST(GridTab, TabAndShiftTabAskTheParentForTheNextControl) {
  CTabHost host;
  G grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, kItemBoth | G::GRID_FOCUS_CELLS));
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, true);
  grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
  const struct {
    WORD modifier;
    WPARAM wExpected;  // 0 next, 1 previous
  } kKeys[] = {{0, 0}, {VK_SHIFT, 1}};
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.modifier);
    const int nBefore = host.m_nRequests;
    if (key.modifier != 0)
      input::Chord({key.modifier}, VK_TAB, input::Release::kAfterTaken);
    else
      input::Tap(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return host.m_nRequests == nBefore + 1; }));
    EXPECT_EQ(key.wExpected, host.m_wLast);
    EXPECT_EQ(CPoint(1, 1), grid.GetFocusedCell());
    EXPECT_EQ(1, grid.GetSelectionAreaCount());
  }
}

// A grid whose rows are virtual: rows 0 .. m_nRows-1 exist, the walk stops
// at the first one past them.
class CVirtualRowsGrid : public G {
 public:
  LONG m_nRows = 30;
  bool OnPreWalkRow(int nRow, DWORD) override { return nRow >= m_nRows; }
};

void MakeVirtualRows(CVirtualRowsGrid& grid, CGridHost& host, int cy) {
  ASSERT_TRUE(MakeGrid(grid, host, 300, cy,
                       SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_VIRTUAL << 2) |
                           G::GRID_FOCUS_CELLS));
  grid.SetDefaultRowHeight(20, false);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(-1, true);
  ASSERT_EQ(SIW::SCROLL_TYPE_VIRTUAL, grid.GetVertScrollType());
}

TEST(GridVirtualRows, ArrowKeysMoveTheFocusOnlyOverRowsThatExist) {
  CGridHost host(true);
  CVirtualRowsGrid grid;
  grid.m_nRows = 4;
  MakeVirtualRows(grid, host, 200);
  grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
  const struct {
    WORD vk;
    LONG nRowAfter;
  } kKeys[] = {
      {VK_DOWN, 2}, {VK_DOWN, 3},
      {VK_DOWN, 3},  // row 4 does not exist
      {VK_UP, 2},   {VK_UP, 1}, {VK_UP, 0},
      {VK_UP, 0},  // nothing before the first row
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(testing::Message() << "key " << key.vk << " to row " << key.nRowAfter);
    input::Tap(key.vk);
    EXPECT_EQ(CPoint(1, key.nRowAfter), grid.GetFocusedCell());
  }
}

TEST(GridVirtualRows, ResizingRefocusesOntoARowThatExistsAndIsWhollyInView) {
  const struct {
    const char* name;
    LONG nRowsAfter;  // rows that exist when the grid is resized
    int cyAfter;
    LONG nFocusAfter;
  } kCases[] = {
      {"focused row 9 cut at the bottom: the row before", 30, 190, 8},
      {"focused row 9 wholly in view: stays", 30, 210, 9},
      {"rows past 4 gone: the last row that exists", 5, 180, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CGridHost host(false);
    CVirtualRowsGrid grid;
    MakeVirtualRows(grid, host, 200);
    grid.SetFocusedCell(CPoint(0, 9), false, false, true, false);
    grid.m_nRows = c.nRowsAfter;
    grid.SetWindowPos(NULL, 0, 0, 300, c.cyAfter, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    EXPECT_EQ(CPoint(0, c.nFocusAfter), grid.GetFocusedCell());
  }
}

}  // namespace
