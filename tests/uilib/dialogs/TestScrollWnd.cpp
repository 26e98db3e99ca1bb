// The scrolling window: scroll limits with 16-bit and 32-bit positions,
// which bars a content needs, scroll codes, the wheel, and painting shifted
// by the scroll position.

#include "uilib/dialogs/CExtScrollWnd.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/ScrollTestSupport.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace scroll_tests;

namespace {

class ScrollWndTest : public ::testing::Test {
 protected:
  CNotifyHost m_host;
  CTestScrollWnd m_wnd;

  void CreateWnd(bool bControls, CSize sizeContent) {
    ASSERT_TRUE(m_wnd.CreateIn(&m_host, CRect(0, 0, 200, 200), bControls));
    m_wnd.m_sizeContent = sizeContent;
    m_wnd.UpdateScrollBars();
  }
  void TearDown() override { DrainQueue(); }
};

}  // namespace

TEST_F(ScrollWndTest, LimitsAndThumbPositionsWith16And32BitPositions) {
  CreateWnd(true, CSize(100, 100));
  CExtScrollBar& bar = m_wnd.m_bars.m_bars[SB_VERT];
  bar.EnableWindow(TRUE);
  const struct {
    int nMin, nMax;
    UINT nPage;
    bool b32;
    int nLimit;
  } cases[] = {{0, 99, 10, false, 90}, {0, 99, 10, true, 90},   {5, 99, 10, false, 90},
               {5, 99, 10, true, 85},  {0, 199999, 10, false, 199990},
               {0, 199999, 10, true, 199990}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMin << ".." << c.nMax << " 32-bit " << c.b32);
    m_wnd.m_nRefreshOptions = BYTE(c.b32 ? CExtScrollWnd::REFRESH_OPT_DEFAULT
                                         : CExtScrollWnd::REFRESH_OPT_INVALIDATE);
    SetBarInfo(bar, c.nMin, c.nMax, c.nPage, 0);
    EXPECT_EQ(c.nLimit, m_wnd.GetScrollLimitEx(SB_VERT));
  }

  // A thumb position past 16 bits: the 32-bit mode reads the bar's tracked
  // position, the 16-bit mode takes the message's truncated one.
  for (bool b32 : {true, false}) {
    SCOPED_TRACE(b32);
    m_wnd.m_nRefreshOptions = BYTE(b32 ? CExtScrollWnd::REFRESH_OPT_DEFAULT
                                       : CExtScrollWnd::REFRESH_OPT_INVALIDATE);
    SetBarInfo(bar, 0, 199999, 10, 0);
    bar.m_nTrackPos = 150000;
    bar.m_nStateFlags |= CExtScrollBar::STATE_TRACK_POS;
    EXPECT_TRUE(m_wnd.OnScrollCode(MAKEWORD(0xFF, SB_THUMBPOSITION), 150000 & 0xFFFF, true));
    bar.m_nStateFlags &= BYTE(~CExtScrollBar::STATE_TRACK_POS);
    bar.m_nTrackPos = -1;
    EXPECT_EQ(b32 ? 150000 : (150000 & 0xFFFF), m_wnd.GetScrollPosition().y);
  }
}

TEST_F(ScrollWndTest, ContentDecidesTheBarsAndASmallContentResetsThePositions) {
  // The window's own bars: a content just wider than the client needs the
  // horizontal bar, whose height then makes the vertical one necessary.
  CreateWnd(false, CSize(210, 195));
  EXPECT_NE(0u, m_wnd.GetStyle() & WS_HSCROLL);
  EXPECT_NE(0u, m_wnd.GetStyle() & WS_VSCROLL);
  int nMax = 0, nPage = 0;
  m_wnd.GetScrollValues(SB_HORZ, NULL, &nMax, &nPage, NULL, NULL);
  EXPECT_EQ(209, nMax);
  CRect rcClient;
  m_wnd.GetClientRect(&rcClient);
  EXPECT_NEAR(rcClient.Width(), nPage, 1);
  m_wnd.GetScrollValues(SB_VERT, NULL, &nMax, NULL, NULL, NULL);
  EXPECT_EQ(194, nMax);

  m_wnd.ScrollToPosition(5, 3);
  ASSERT_EQ(CPoint(5, 3), m_wnd.GetScrollPosition());
  m_wnd.m_sizeContent = CSize(100, 100);
  m_wnd.UpdateScrollBars();
  EXPECT_EQ(0u, m_wnd.GetStyle() & (WS_HSCROLL | WS_VSCROLL));
  EXPECT_EQ(CPoint(0, 0), m_wnd.GetScrollPosition());
}

TEST_F(ScrollWndTest, BarControlsTakeTheirStripsOfTheClientArea) {
  CreateWnd(true, CSize(1000, 100));
  CExtScrollBar& horz = m_wnd.m_bars.m_bars[SB_HORZ];
  EXPECT_TRUE(horz.IsWindowVisible());
  EXPECT_FALSE(m_wnd.m_bars.m_bars[SB_VERT].IsWindowVisible());
  EXPECT_EQ(CRect(0, 0, 200, 200 - horz.m_nHorzBarHeight), m_wnd.GetViewRect());
  EXPECT_EQ(CRect(0, 0, 200, 200), m_wnd.CalcViewRect(true, NULL));
}

TEST_F(ScrollWndTest, ScrollCodesMoveWithinTheLimit) {
  CreateWnd(true, CSize(1000, 1000));
  const int nLimit = m_wnd.GetScrollLimitEx(SB_VERT);
  const int nPage = m_wnd.GetScrollPageSize(1).cy;
  ASSERT_GT(nLimit, 2 * nPage);
  const struct {
    UINT nCode;
    bool bTrack;
    int nExpected;
  } steps[] = {{SB_LINEDOWN, true, 10},          {SB_PAGEDOWN, true, 10 + nPage},
               {SB_LINEUP, true, nPage},          {SB_BOTTOM, true, nLimit},
               {SB_LINEDOWN, true, nLimit},       {SB_TOP, true, 0},
               {SB_THUMBTRACK, false, 0},         {SB_THUMBTRACK, true, 123}};
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "code " << s.nCode << " expected " << s.nExpected);
    m_wnd.m_bTrackThumb = s.bTrack;
    // The thumb codes read the bar's tracked position (32-bit positions).
    CExtScrollBar& bar = m_wnd.m_bars.m_bars[SB_VERT];
    bar.m_nTrackPos = 123;
    bar.m_nStateFlags |= CExtScrollBar::STATE_TRACK_POS;
    m_wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(s.nCode, 123), LPARAM(bar.m_hWnd));
    bar.m_nStateFlags &= BYTE(~CExtScrollBar::STATE_TRACK_POS);
    bar.m_nTrackPos = -1;
    EXPECT_EQ(s.nExpected, m_wnd.GetScrollPosition().y);
    EXPECT_EQ(0, m_wnd.GetScrollPosition().x);
  }
}

TEST_F(ScrollWndTest, WheelScrollsLinesUpToAPageWithShiftHorizontallyAndIgnoresCtrl) {
  CreateWnd(true, CSize(1000, 1000));
  const int nPage = m_wnd.GetScrollPageSize(1).cy;
  const struct {
    const char* name;
    UINT nFlags;
    short zDelta;
    int nLines;
    int nContentWidth;
    bool bButtonMenuOpen;
    CSize move;
  } cases[] = {
      {"three lines down", 0, -120, 3, 1000, false, CSize(0, 30)},
      {"three lines up", 0, 120, 3, 1000, false, CSize(0, -30)},
      {"shift: horizontally", MK_SHIFT, -120, 3, 1000, false, CSize(30, 0)},
      {"ctrl: ignored", MK_CONTROL, -120, 3, 1000, false, CSize(0, 0)},
      {"shift without horizontal scrolling", MK_SHIFT, -120, 3, 100, false, CSize(0, 0)},
      {"a toolbar button's menu is open", 0, -120, 3, 1000, true, CSize(0, 0)},
      {"many lines: one page at most", 0, -1200, 3, 1000, false, CSize(0, nPage)},
      {"page setting", 0, -120, -1, 1000, false, CSize(0, nPage)},
      {"page setting backwards", 0, 120, -1, 1000, false, CSize(0, -nPage)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_wnd.m_sizeContent.cx = c.nContentWidth;
    m_wnd.m_nWheelLines = c.nLines;
    m_wnd.UpdateScrollBars();
    const CPoint ptStart(c.nContentWidth > 200 ? 300 : 0, 300);
    m_wnd.ScrollToPosition(ptStart.x, ptStart.y);
    ASSERT_EQ(ptStart, m_wnd.GetScrollPosition());
    CExtToolControlBar::g_bButtonMenuOpen = c.bButtonMenuOpen;
    const bool bMoved = m_wnd.HandleMouseWheel(c.nFlags, c.zDelta, CPoint(0, 0));
    CExtToolControlBar::g_bButtonMenuOpen = false;
    EXPECT_EQ(c.move != CSize(0, 0), bMoved);
    EXPECT_EQ(ptStart + c.move, m_wnd.GetScrollPosition());
  }

  // The window's own wheel message takes the same way.
  m_wnd.m_nWheelLines = 3;
  m_wnd.ScrollToPosition(0, 0);
  m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
  EXPECT_EQ(CPoint(0, 30), m_wnd.GetScrollPosition());
}

TEST_F(ScrollWndTest, PaintingShiftsTheContentAndFillsTheCornerBetweenTheBars) {
  CreateWnd(true, CSize(1000, 1000));
  m_wnd.ScrollToPosition(50, 60);
  m_wnd.Invalidate();
  m_wnd.UpdateWindow();
  // The display shows the window once the system has mapped it.
  testing_support::DibSurface screen(200, 200);
  testing_support::PumpMessages(5000, [&] {
    testing_support::CaptureScreen(m_wnd.m_hWnd, screen);
    return screen.Pixel(105 - 50, 105 - 60) == kMarkColor;
  });
  EXPECT_EQ(kMarkColor, screen.Pixel(105 - 50, 105 - 60));
  EXPECT_EQ(kContentColor, screen.Pixel(105, 105));
  // The square between the two bars belongs to neither: the window's
  // background, not the content painted under it.
  CExtScrollBar& vert = m_wnd.m_bars.m_bars[SB_VERT];
  CExtScrollBar& horz = m_wnd.m_bars.m_bars[SB_HORZ];
  ASSERT_TRUE(vert.IsWindowVisible() && horz.IsWindowVisible());
  EXPECT_NE(kContentColor,
            screen.Pixel(200 - vert.m_nVertBarWidth / 2, 200 - horz.m_nHorzBarHeight / 2));

  // WM_PRINTCLIENT paints the content unshifted.
  testing_support::DibSurface surface(200, 200);
  surface.Fill(RGB(0, 0, 0));
  m_wnd.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
  ::GdiFlush();
  EXPECT_EQ(kMarkColor, surface.Pixel(105, 105));
}

// A window scrolled while it does not show is not marked for painting then
// (a round trip to the window system for nothing): once shown, the screen
// shows the content at the new position.
TEST_F(ScrollWndTest, AWindowScrolledWhileHiddenShowsTheNewPositionOnceShown) {
  CreateWnd(true, CSize(1000, 1000));
  testing_support::DibSurface screen(200, 200);
  ASSERT_TRUE(testing_support::WaitFor([&] {
    testing_support::CaptureScreen(m_wnd.m_hWnd, screen);
    return screen.Pixel(105, 105) == kMarkColor;
  })) << "shown at the start first";

  m_host.ShowWindow(SW_HIDE);
  m_wnd.ScrollToPosition(50, 60);
  m_host.ShowWindow(SW_SHOWNA);
  EXPECT_TRUE(testing_support::WaitFor([&] {
    testing_support::CaptureScreen(m_wnd.m_hWnd, screen);
    return screen.Pixel(105 - 50, 105 - 60) == kMarkColor;
  }));
  EXPECT_EQ(kContentColor, screen.Pixel(105, 105));
}
