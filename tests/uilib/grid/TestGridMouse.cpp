// The mouse with real input: resizing from edge zones, live and with the
// tracker line, ending a resize by another button, exclusive-or clicks and
// the item-drag threshold.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using grid_tests::ScreenPt;
using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;

// Keeps the widths it is told to apply and records every call.
class CMouseGrid : public G {
 public:
  std::map<LONG, int> m_widths;
  std::vector<std::pair<LONG, int>> m_applied;
  std::vector<INT> m_outerClicks;  // button * 10 + event
  bool m_bCanDrag = false;
  int m_nDrags = 0;

  int GetColumnExtent(int nColumn, int* pBefore, int* pAfter) override {
    const int n = G::GetColumnExtent(nColumn, pBefore, pAfter);
    auto it = m_widths.find(nColumn);
    return it != m_widths.end() ? it->second : n;
  }
  void ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent) override {
    if (!bColumn) return;
    m_applied.push_back({nIndex, nExtent});
    m_widths[nIndex] = nExtent;
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  bool OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) override {
    m_outerClicks.push_back(nButton * 10 + nEvent);
    return G::OnOuterCellClick(nButton, nEvent, nFlags, point);
  }
  bool CanStartItemDrag() override { return m_bCanDrag; }
  void DoItemDrag(const CExtGridHitTestInfo&) override { ++m_nDrags; }
};

// Columns 60 wide from x = 0, rows 20 high below one top outer row of 20.
class GridMouse : public testing::Test {
 protected:
  CGridHost m_host{true};
  CMouseGrid m_grid;

  void Make(DWORD dwStyle) {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 460, 300, dwStyle));
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.SetColumnCount(6, false);
    m_grid.SetRowCount(10, false);
    m_grid.SetOuterRowCountTop(1, true);
    ::SetForegroundWindow(m_host.GetSafeHwnd());
    m_grid.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); }));
    input::MoveTo(ScreenPt(m_grid, 440, 290));
  }
  POINT At(LONG x, LONG y) { return ScreenPt(m_grid, x, y); }
  void TearDown() override {
    for (WORD vk : {VK_CONTROL, VK_SHIFT})
      if ((::GetAsyncKeyState(vk) & 0x8000) != 0) input::Key(vk, false);
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) input::ButtonUp(At(440, 290));
  }
};

TEST_F(GridMouse, TheLeftEdgeOfAColumnResizesTheColumnBefore) {
  for (bool bLive : {true, false}) {
    SCOPED_TRACE(bLive ? "live" : "tracker");
    Make(G::GRID_RESIZE_COLUMNS_INNER | (bLive ? DWORD(G::GRID_LIVE_RESIZE_COLUMNS) : 0u));
    const LONG y = 20 + 20 * 2 + 10;
    input::ButtonDown(At(180 + 1, y));  // column 3's left edge zone
    ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_RESIZE_COLUMN; }));
    EXPECT_EQ(2, m_grid.m_htTracked.m_nColNo);
    input::MoveTo(At(180 + 21, y));
    if (bLive) {
      EXPECT_TRUE(WaitFor([&] { return !m_grid.m_applied.empty(); }));
    } else {
      EXPECT_TRUE(WaitFor([&] { return m_grid.m_nTrackExtent == 80; }));
      EXPECT_TRUE(m_grid.m_applied.empty());
    }
    input::ButtonUp(At(180 + 21, y));
    ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_NONE; }));
    ASSERT_FALSE(m_grid.m_applied.empty());
    EXPECT_EQ(2, m_grid.m_applied.back().first);
    EXPECT_EQ(80, m_grid.m_applied.back().second);
    m_grid.DestroyWindow();
    m_grid.m_applied.clear();
    m_grid.m_widths.clear();
  }
}

TEST_F(GridMouse, TheLeftEdgeOfColumnZeroResizesNothing) {
  Make(G::GRID_RESIZE_COLUMNS_INNER | G::GRID_FOCUS_CELLS);
  input::Click(At(1, 20 + 20 + 10));
  EXPECT_TRUE(WaitFor([&] { return m_grid.GetFocusedCell() == CPoint(0, 1); }));
  EXPECT_EQ(G::TRACK_NONE, m_grid.m_eTracking);
  EXPECT_TRUE(m_grid.m_applied.empty());
}

TEST_F(GridMouse, TrackerReleasedAtTheStartWidthAppliesNothing) {
  Make(G::GRID_RESIZE_COLUMNS_INNER | G::GRID_RESIZE_COLUMNS_OUTER);
  input::ButtonDown(At(120 - 2, 10));  // the right edge of header cell 1
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_RESIZE_COLUMN; }));
  input::MoveTo(At(150, 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_nTrackExtent == 60 + 32; }));
  input::MoveTo(At(120 - 2, 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_nTrackExtent == 60; }));
  input::ButtonUp(At(120 - 2, 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_NONE; }));
  EXPECT_TRUE(m_grid.m_applied.empty());
}

TEST_F(GridMouse, ARightPressEndsAResizeAndAppliesIt) {
  Make(G::GRID_RESIZE_COLUMNS_INNER);
  const LONG y = 20 + 20 * 4 + 5;
  input::ButtonDown(At(60 - 1, y));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_RESIZE_COLUMN; }));
  input::MoveTo(At(60 - 1 + 15, y));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_nTrackExtent == 75; }));
  m_grid.m_outerClicks.clear();
  input::ButtonDown(At(60 - 1 + 15, y), true);
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_NONE; }));
  ASSERT_EQ(1u, m_grid.m_applied.size());
  EXPECT_EQ(0, m_grid.m_applied[0].first);
  EXPECT_EQ(75, m_grid.m_applied[0].second);
  input::ButtonUp(At(60 - 1 + 15, y), true);
  input::ButtonUp(At(60 - 1 + 15, y));
  PumpMessages(50);
  // The right press itself reached no click hook.
  for (INT n : m_grid.m_outerClicks) EXPECT_NE(21, n);
}

TEST_F(GridMouse, DraggingAfterASelectingPressExtendsTheArea) {
  Make(G::GRID_FOCUS_CELLS | G::GRID_MULTI_ROW | G::GRID_MULTI_COLUMN | G::GRID_DRAG_SELECTS);
  input::ButtonDown(At(60 + 30, 20 + 20 + 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_CELLS; }));
  EXPECT_EQ(CRect(1, 1, 1, 1), m_grid.GetSelectionArea(false, 0));
  input::MoveTo(At(60 * 3 + 30, 20 + 20 * 4 + 10));
  EXPECT_TRUE(WaitFor([&] { return m_grid.GetSelectionArea(false, 0) == CRect(1, 1, 3, 4); }));
  EXPECT_EQ(CPoint(3, 4), m_grid.GetFocusedCell());
  input::ButtonUp(At(60 * 3 + 30, 20 + 20 * 4 + 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_NONE; }));
  EXPECT_EQ(1, m_grid.GetSelectionAreaCount());
  EXPECT_NE(m_grid.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridMouse, ExclusiveOrCtrlClickDeselects) {
  Make(G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA | G::GRID_XOR_SELECTION | G::GRID_MULTI_ROW);
  const POINT pt = At(60 * 2 + 30, 20 + 20 * 3 + 10);
  input::Click(pt);
  ASSERT_TRUE(WaitFor([&] { return m_grid.IsCellSelected(2, 3); }));
  // The grid asks the keyboard whether Ctrl is down as it takes the click.
  input::Chord({VK_CONTROL}, input::MouseAt(pt, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}),
               input::Release::kAfterTaken);
  EXPECT_TRUE(WaitFor([&] { return !m_grid.IsCellSelected(2, 3); }));
  EXPECT_EQ(CPoint(2, 3), m_grid.GetFocusedCell());
}

TEST_F(GridMouse, LessThanTheThresholdStartsNoDrag) {
  Make(G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA | G::GRID_MULTI_ROW);
  m_grid.m_bCanDrag = true;
  m_grid.SelectRange(CRect(1, 1, 1, 1), true, false, false);
  m_grid.SelectRange(CRect(3, 5, 3, 5), false, false, false);
  const LONG x = 60 + 30, y = 20 + 20 + 10;
  input::ButtonDown(At(x, y));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_ITEM_DRAG; }));
  input::MoveTo(At(x + 2, y + 2));
  PumpMessages(100);
  EXPECT_EQ(0, m_grid.m_nDrags);
  EXPECT_EQ(G::TRACK_ITEM_DRAG, m_grid.m_eTracking);
  input::ButtonUp(At(x + 2, y + 2));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_NONE; }));
  EXPECT_EQ(1, m_grid.GetSelectionAreaCount());
  EXPECT_EQ(CRect(1, 1, 1, 1), m_grid.GetSelectionArea(false, 0));
  // A longer move starts the drag (pressed elsewhere: a second press on the
  // same spot would be a double click).
  const LONG x2 = 60 * 3 + 30, y2 = 20 + 20 * 5 + 10;
  input::ButtonDown(At(x2, y2));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_eTracking == G::TRACK_ITEM_DRAG; }));
  EXPECT_TRUE(m_grid.IsCellSelected(3, 5));
  input::MoveTo(At(x2 + 10, y2));
  EXPECT_TRUE(WaitFor([&] { return m_grid.m_nDrags == 1; }));
  input::ButtonUp(At(x2 + 10, y2));
}

}  // namespace
