// Hover on a shown grid with the real pointer: the retry while a popup menu
// is tracked, and the delayed content-expand window, which stays while the
// pointer is on it and goes once the pointer leaves.

#include "tests/uilib/grid/GridTestSupport.h"

#include "classlib/CMenu.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <gtest/gtest.h>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using grid_tests::ScreenPt;
using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;

class CHoverGrid : public G {
 public:
  int m_nRetryTicks = 0;
  int m_nPollTicks = 0;
  bool ShowCellContentExpand(const CExtGridHitTestInfo& ht, INT nDelayMs) override {
    if (nDelayMs != 0) return G::ShowCellContentExpand(ht, nDelayMs);
    CRect rc = ht.m_rcInner;
    rc.InflateRect(20, 4);
    return m_wndContentExpand.ShowOverItem(rc, this, CExtContentExpandWnd::kFlagsGridCell);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == TIMER_HOVER_RETRY) ++m_nRetryTicks;
    if (message == WM_TIMER && wParam == TIMER_EXPAND_POLL) ++m_nPollTicks;
    return G::WindowProc(message, wParam, lParam);
  }
};

class GridHover : public testing::Test {
 protected:
  CGridHost m_host{true};
  CHoverGrid m_grid;

  void Make(DWORD dwStyleEx) {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 460, 300, G::GRID_FOCUS_CELLS, dwStyleEx));
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.SetColumnCount(6, false);
    m_grid.SetRowCount(10, true);
    ::SetForegroundWindow(m_host.GetSafeHwnd());
    m_grid.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == m_host.GetSafeHwnd(); }));
  }
};

TEST_F(GridHover, HoverRetriesWhileAPopupMenuIsTracked) {
  Make(G::GRID_EX_HOVER_INNER | G::GRID_EX_HL_HOVER_INNER);
  input::MoveTo(ScreenPt(m_grid, 60 * 2 + 30, 20 * 3 + 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_htHover.m_nColNo == 2; }));
  m_grid.ResetHover(true);

  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_STRING, 100, "&Open");
  CMenu menu;
  menu.Attach(hMenu);
  ASSERT_TRUE(pPopup->InitTopLevel(m_host.GetSafeHwnd()));
  ASSERT_TRUE(pPopup->BuildFromMenu(m_host.GetSafeHwnd(), &menu, false, true, true));
  menu.DestroyMenu();
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 700, 520, NULL, NULL, NULL, NULL));
  ASSERT_TRUE(CExtPopupMenuWnd::IsMenuTracking());

  EXPECT_FALSE(m_grid.UpdateHover());
  EXPECT_TRUE(m_grid.m_htHover.IsEmpty());
  // The retry timer ticks while the menu stays open, without hovering.
  EXPECT_TRUE(WaitFor([&] { return m_grid.m_nRetryTicks >= 3; }));
  EXPECT_TRUE(m_grid.m_htHover.IsEmpty());
  CExtPopupMenuWnd::g_TrackingState.Reset();
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  ::SetForegroundWindow(m_host.GetSafeHwnd());
  EXPECT_TRUE(WaitFor([&] { return m_grid.m_htHover.m_nColNo == 2; }));
  EXPECT_EQ(3, m_grid.m_htHover.m_nRowNo);
  const int nTicks = m_grid.m_nRetryTicks;
  PumpMessages(60);
  EXPECT_EQ(nTicks, m_grid.m_nRetryTicks);  // the retry ended with the menu
}

TEST_F(GridHover, ContentExpandStaysUnderThePointerAndGoesWhenItLeaves) {
  Make(G::GRID_EX_HOVER_INNER | G::GRID_EX_EXPAND_INNER);
  input::MoveTo(ScreenPt(m_grid, 60 * 1 + 30, 20 * 2 + 10));
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_wndContentExpand.GetSafeHwnd() != NULL; }));
  EXPECT_EQ(1, m_grid.m_htContentExpand.m_nColNo);
  EXPECT_EQ(2, m_grid.m_htContentExpand.m_nRowNo);
  // Onto the part of the popup that lies beyond the cell: it stays.
  input::MoveTo(ScreenPt(m_grid, 60 * 1 - 12, 20 * 2 + 10));
  const int nPolls = m_grid.m_nPollTicks;
  ASSERT_TRUE(WaitFor([&] { return m_grid.m_nPollTicks >= nPolls + 3; }));
  EXPECT_NE(nullptr, m_grid.m_wndContentExpand.GetSafeHwnd());
  // Off the grid: it goes.
  input::MoveTo(ScreenPt(m_grid, 480, 350));
  EXPECT_TRUE(WaitFor([&] { return m_grid.m_wndContentExpand.GetSafeHwnd() == NULL; }));
  EXPECT_TRUE(m_grid.m_htContentExpand.IsEmpty());
}

}  // namespace
