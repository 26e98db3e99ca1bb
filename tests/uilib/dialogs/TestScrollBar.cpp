// The themed scroll bar: the press loop driven by posted input (steps,
// clamping, thumb drag, the repeat timer, the ways a press ends), hover, and
// its strip in the frame layout.

#include "uilib/dialogs/CExtScrollBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "tests/uilib/dialogs/ScrollTestSupport.h"
#include "uilib/dialogs/CExtScrollWnd.h"  // AFX_IDW_PANE_FIRST

using namespace scroll_tests;

namespace {

const UINT LD = SB_LINEDOWN, LU = SB_LINEUP, PD = SB_PAGEDOWN, PU = SB_PAGEUP,
           TT = SB_THUMBTRACK, TP = SB_THUMBPOSITION;

class ScrollBarTest : public ::testing::Test {
 protected:
  CNotifyHost m_host;
  CExtScrollBar m_bar;

  void SetUp() override {
    ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 210, 27), &m_host, 1));
  }
  void TearDown() override { DrainQueue(); }

  // Posts a mouse move per offset (along the bar from the press point) and
  // then the end message, and presses: the loop finds all of it queued.
  void RunPress(INT nPart, const std::vector<int>& offsets, UINT nEndMsg = WM_LBUTTONUP) {
    const CPoint pt = PartCenter(m_bar, nPart);
    ASSERT_TRUE(CRect(0, 0, 200, 17).PtInRect(pt)) << "part " << nPart << " is not laid out";
    for (int dx : offsets) PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, CPoint(pt.x + dx, pt.y));
    PostMouse(m_bar.m_hWnd, nEndMsg, pt, 0);
    ScopedLeftButton left;
    Press(m_bar, pt);
  }
};

void CALLBACK PostProbe(HWND hWnd, UINT, UINT_PTR, DWORD) {
  ::PostMessageA(hWnd, kMsgProbe, 0, 0);
}

struct PressCase {
  const char* name;
  int nMax;
  UINT nPage;
  int nStartPos;
  INT nPart;
  std::vector<int> offsets;
  UINT nEndMsg;
  int nExpectedPos;
  std::vector<UINT> codes;
};

}  // namespace

TEST_F(ScrollBarTest, PressStepsClampAndReportInThePlatformsForm) {
  const PressCase cases[] = {
      {"a click steps once", 99, 10, 0, CExtScrollBar::PART_BUTTON_SECOND, {}, WM_LBUTTONUP, 1,
       {LD, TT, TP}},
      {"arrow steps at the press and once per move", 99, 10, 0, CExtScrollBar::PART_BUTTON_SECOND,
       {0, 0, 0}, WM_LBUTTONUP, 4, {LD, TT, LD, TT, LD, TT, LD, TT, TP}},
      {"arrow at 0 does nothing", 99, 10, 0, CExtScrollBar::PART_BUTTON_FIRST, {0, 0},
       WM_LBUTTONUP, 0, {}},
      {"page stops at the limit", 99, 10, 85, CExtScrollBar::PART_PAGE_AFTER, {0, 0},
       WM_LBUTTONUP, 90, {PD, TT, TP}},
      {"page stops at 0", 99, 10, 5, CExtScrollBar::PART_PAGE_BEFORE, {0, 0}, WM_LBUTTONUP, 0,
       {PU, TT, TP}},
      {"range fits the page: limit 0", 9, 10, 0, CExtScrollBar::PART_BUTTON_SECOND, {0, 0, 0},
       WM_LBUTTONUP, 0, {}},
      {"thumb dragged past the end", 99, 10, 0, CExtScrollBar::PART_THUMB, {500, 600},
       WM_LBUTTONUP, 90, {TT, TP}},
      {"thumb at the end dragged further", 99, 10, 90, CExtScrollBar::PART_THUMB, {40, 80},
       WM_LBUTTONUP, 90, {}},
      {"thumb dragged past the start", 99, 10, 90, CExtScrollBar::PART_THUMB, {-500},
       WM_LBUTTONUP, 0, {TT, TP}},
      // A key ends the press; the position reached stays and is reported.
      {"key press ends a drag", 99, 10, 0, CExtScrollBar::PART_THUMB, {500}, WM_KEYDOWN, 90,
       {TT, TP}},
      {"other button ends the steps", 99, 10, 0, CExtScrollBar::PART_BUTTON_SECOND, {0},
       WM_RBUTTONDOWN, 2, {LD, TT, LD, TT, TP}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetBarInfo(m_bar, 0, c.nMax, c.nPage, c.nStartPos);
    m_host.m_notes.clear();
    RunPress(c.nPart, c.offsets, c.nEndMsg);
    EXPECT_EQ(c.codes, m_host.Codes());
    EXPECT_EQ(c.nExpectedPos, m_bar.GetScrollPos());
    if (!m_host.m_notes.empty()) {
      EXPECT_EQ(c.nExpectedPos, m_host.m_notes.back().nPos);
      EXPECT_EQ(m_bar.m_hWnd, m_host.m_notes.back().hWndBar);
      EXPECT_EQ(UINT(WM_HSCROLL), m_host.m_notes.back().nMsg);
    }
    EXPECT_EQ(-1, m_bar.m_nTrackPos);
    EXPECT_EQ(0, m_bar.m_nStateFlags & CExtScrollBar::STATE_RESET_MASK);
    EXPECT_NE(m_bar.m_hWnd, ::GetCapture());
    DrainQueue();
  }
}

TEST_F(ScrollBarTest, WhileAPressRunsTheBarShowsTheTrackedStateAndTheParentSeesIt) {
  CRecordingScrollPainter* pPainter = new CRecordingScrollPainter;
  dialog_tests::ScopedPainter scoped(pPainter);
  SetBarInfo(m_bar, 0, 99, 10, 0);

  // Moving off a pressed arrow pauses the steps and shows the arrow
  // unpressed; moving back resumes (the press took the first step).
  bool bOffSeen = false, bPaintedPressed = true;
  m_host.m_onProbe = [&] {
    bOffSeen = (m_bar.m_nStateFlags & CExtScrollBar::STATE_OFF_PART) != 0;
    pPainter->m_paints.clear();
    m_bar.Invalidate();
    m_bar.UpdateWindow();
    if (!pPainter->m_paints.empty()) bPaintedPressed = pPainter->m_paints.back().bPressed;
  };
  const CPoint ptArrow = PartCenter(m_bar, CExtScrollBar::PART_BUTTON_SECOND);
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, ptArrow);
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, CPoint(ptArrow.x - 60, ptArrow.y));
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, CPoint(ptArrow.x - 70, ptArrow.y));
  ::PostMessageA(m_host.m_hWnd, kMsgProbe, 0, 0);
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, ptArrow);
  PostMouse(m_bar.m_hWnd, WM_LBUTTONUP, ptArrow, 0);
  {
    ScopedLeftButton left;
    Press(m_bar, ptArrow);
  }
  EXPECT_TRUE(bOffSeen);
  EXPECT_FALSE(bPaintedPressed);
  EXPECT_EQ(3, m_bar.GetScrollPos());
  DrainQueue();

  // A dragged thumb: SBM_GETSCROLLINFO reports the tracked position while
  // the control's position stays, and the painted thumb follows it.
  int nTrackReported = -1, nPosReported = -1;
  CRect rcThumbBefore, rcThumbPainted;
  m_host.m_onProbe = [&] {
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_TRACKPOS | SIF_POS;
    if (::GetScrollInfo(m_bar.m_hWnd, SB_CTL, &si)) {
      nTrackReported = si.nTrackPos;
      nPosReported = si.nPos;
    }
    pPainter->m_paints.clear();
    m_bar.Invalidate();
    m_bar.UpdateWindow();
    if (!pPainter->m_paints.empty()) rcThumbPainted = pPainter->m_paints.back().rcThumb;
  };
  SetBarInfo(m_bar, 0, 99, 10, 0);
  const CPoint ptThumb = PartCenter(m_bar, CExtScrollBar::PART_THUMB);
  rcThumbBefore = CExtPaintManager::PAINTSCROLLBARDATA(&m_bar).m_rcThumb;
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, CPoint(ptThumb.x + 40, ptThumb.y));
  ::PostMessageA(m_host.m_hWnd, kMsgProbe, 0, 0);
  PostMouse(m_bar.m_hWnd, WM_KEYDOWN, ptThumb, 0);
  {
    ScopedLeftButton left;
    Press(m_bar, ptThumb);
  }
  EXPECT_GT(nTrackReported, 0);
  EXPECT_EQ(0, nPosReported);
  EXPECT_EQ(nTrackReported, m_bar.GetScrollPos());
  EXPECT_NEAR(rcThumbBefore.left + 40, rcThumbPainted.left, 1);
}

TEST_F(ScrollBarTest, HeldArrowStepsOncePerTimerTick) {
  SetBarInfo(m_bar, 0, 99, 10, 10);
  const CPoint pt = PartCenter(m_bar, CExtScrollBar::PART_BUTTON_FIRST);
  // The pointer rests on the arrow: only the repeat timer moves; the third
  // step posts the release. A long host timer ends a loop that never steps.
  CPoint ptScreen = pt;
  m_bar.ClientToScreen(&ptScreen);
  testing_support::input::MoveTo(ptScreen);
  ASSERT_TRUE(dialog_tests::WaitFor([&] { return m_bar.m_nHotPart == CExtScrollBar::PART_BUTTON_FIRST; }));
  m_host.m_onNotify = [&](const Notification&) {
    if (m_host.Count(SB_LINEUP) == 3) PostMouse(m_bar.m_hWnd, WM_LBUTTONUP, pt, 0);
  };
  m_host.m_onProbe = [&] { PostMouse(m_bar.m_hWnd, WM_LBUTTONUP, pt, 0); };
  const UINT_PTR nWatchdog = ::SetTimer(m_host.m_hWnd, 77, 20000, &PostProbe);
  {
    ScopedLeftButton left;
    Press(m_bar, pt);
  }
  ::KillTimer(m_host.m_hWnd, nWatchdog);
  EXPECT_EQ(3, m_host.Count(SB_LINEUP));
  EXPECT_EQ(7, m_bar.GetScrollPos());
}

// A parent that moves the bar on a line code (a window scrolling by its own
// line) decides the step: the bar goes where the parent put it, with no
// thumb report taking it back to the bar's own step of one.
TEST_F(ScrollBarTest, AParentThatMovesTheBarOnALineCodeDecidesTheStep) {
  m_host.m_onNotify = [&](const Notification& note) {
    if (note.nCode == SB_LINEDOWN) m_bar.SetScrollPos(std::min(m_bar.GetScrollPos() + 16, 90));
  };
  const struct {
    const char* name;
    std::vector<int> offsets;
    int nExpectedPos;
    std::vector<UINT> codes;
  } cases[] = {{"a click", {}, 16, {LD}}, {"a click and a move", {0}, 32, {LD, LD}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetBarInfo(m_bar, 0, 99, 10, 0);
    m_host.m_notes.clear();
    RunPress(CExtScrollBar::PART_BUTTON_SECOND, c.offsets);
    EXPECT_EQ(c.codes, m_host.Codes());
    EXPECT_EQ(c.nExpectedPos, m_bar.GetScrollPos());
    EXPECT_EQ(-1, m_bar.m_nTrackPos);
    DrainQueue();
  }
}

TEST_F(ScrollBarTest, QuitDuringAPressCancelsItAndPassesTheQuitOnOnce) {
  SetBarInfo(m_bar, 0, 99, 10, 0);
  const CPoint pt = PartCenter(m_bar, CExtScrollBar::PART_BUTTON_SECOND);
  PostMouse(m_bar.m_hWnd, WM_MOUSEMOVE, pt);
  ::PostQuitMessage(7);
  {
    ScopedLeftButton left;
    Press(m_bar, pt);
  }
  EXPECT_NE(m_bar.m_hWnd, ::GetCapture());
  EXPECT_EQ(0, m_bar.m_nStateFlags & CExtScrollBar::STATE_RESET_MASK);
  EXPECT_EQ(CExtScrollBar::PART_NONE, m_bar.m_nHotPart);
  EXPECT_EQ(-1, m_bar.m_nTrackPos);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));

  // The bar still works.
  DrainQueue();
  m_host.m_notes.clear();
  RunPress(CExtScrollBar::PART_BUTTON_SECOND, {0});
  EXPECT_EQ(2, m_host.Count(SB_LINEDOWN));
}

TEST_F(ScrollBarTest, PressOnADisabledBarOnlyCancelsHover) {
  SetBarInfo(m_bar, 0, 99, 10, 0);
  const CPoint pt = PartCenter(m_bar, CExtScrollBar::PART_BUTTON_SECOND);
  m_bar.EnableWindow(FALSE);
  m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  RunPress(CExtScrollBar::PART_BUTTON_SECOND, {0, 0});
  EXPECT_TRUE(m_host.m_notes.empty());
  EXPECT_EQ(0, m_bar.GetScrollPos());
  EXPECT_EQ(0, m_bar.m_nStateFlags & CExtScrollBar::STATE_RESET_MASK);
  EXPECT_NE(m_bar.m_hWnd, ::GetCapture());
}

TEST_F(ScrollBarTest, HoverFollowsThePointerAndLetsGoOfTheCapture) {
  SetBarInfo(m_bar, 0, 99, 10, 0);
  const CPoint ptArrow = PartCenter(m_bar, CExtScrollBar::PART_BUTTON_FIRST);
  const CPoint ptPage = PartCenter(m_bar, CExtScrollBar::PART_PAGE_AFTER);
  m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptArrow.x, ptArrow.y));
  EXPECT_EQ(CExtScrollBar::PART_BUTTON_FIRST, m_bar.m_nHotPart);
  EXPECT_EQ(m_bar.m_hWnd, ::GetCapture());
  m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptPage.x, ptPage.y));
  EXPECT_EQ(CExtScrollBar::PART_PAGE_AFTER, m_bar.m_nHotPart);
  // Below the bar, over the host.
  m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptPage.x, 60));
  EXPECT_EQ(CExtScrollBar::PART_NONE, m_bar.m_nHotPart);
  EXPECT_EQ(0, m_bar.m_nStateFlags & CExtScrollBar::STATE_HOVER);
  EXPECT_NE(m_bar.m_hWnd, ::GetCapture());
}

TEST(ScrollBarLayoutTest, SiblingBarsLeaveTheCornerToTheEarlierOne) {
  CNotifyHost host(CRect(100, 100, 400, 300));
  CExtScrollBar horz, vert;
  ASSERT_TRUE(horz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 10, 10), &host, 1));
  ASSERT_TRUE(vert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &host, 2));
  horz.LinkWithSiblingBar(&vert);
  vert.LinkWithSiblingBar(&horz);
  EXPECT_TRUE(horz.m_bCornerGapEnd);
  EXPECT_FALSE(vert.m_bCornerGapEnd || vert.m_bCornerGapStart || horz.m_bCornerGapStart);

  CRect rcClient;
  host.GetClientRect(&rcClient);
  CRect rcView;
  host.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcView, &rcClient, TRUE);
  EXPECT_EQ(CRect(0, 0, rcClient.right - vert.m_nVertBarWidth,
                  rcClient.bottom - horz.m_nHorzBarHeight),
            rcView);
  host.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposDefault, NULL, &rcClient, TRUE);
  CRect rcHorz, rcVert;
  horz.GetWindowRect(&rcHorz);
  vert.GetWindowRect(&rcVert);
  host.ScreenToClient(&rcHorz);
  host.ScreenToClient(&rcVert);
  EXPECT_EQ(CRect(0, rcClient.bottom - horz.m_nHorzBarHeight, rcClient.right - vert.m_nVertBarWidth,
                  rcClient.bottom),
            rcHorz);
  // The vertical bar takes what the horizontal one left: the corner square
  // stays free.
  EXPECT_EQ(CRect(rcClient.right - vert.m_nVertBarWidth, 0, rcClient.right,
                  rcClient.bottom - horz.m_nHorzBarHeight),
            rcVert);
}

TEST(ScrollBarLayoutTest, StartWindowIsHiddenWhenTheBarWouldKeepTooLittle) {
  CNotifyHost host(CRect(100, 100, 400, 300));
  CRect rcClient;
  host.GetClientRect(&rcClient);
  const int nRoom = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
  const struct {
    int nStartWidth;
    bool bShown;
  } cases[] = {{rcClient.Width() - nRoom - 10, true}, {rcClient.Width() - nRoom + 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nStartWidth);
    CExtScrollBar bar;
    CWnd start;
    ASSERT_TRUE(start.Create("STATIC", "", WS_CHILD, CRect(0, 0, c.nStartWidth, 5), &host, 3));
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 10, 10), &host, 1));
    bar.m_hWndStart = start.m_hWnd;
    host.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposDefault, NULL, &rcClient, TRUE);
    CRect rcBar, rcStart;
    bar.GetWindowRect(&rcBar);
    start.GetWindowRect(&rcStart);
    host.ScreenToClient(&rcBar);
    host.ScreenToClient(&rcStart);
    EXPECT_EQ(c.bShown, start.IsWindowVisible() != FALSE);
    if (c.bShown) {
      EXPECT_EQ(CRect(0, rcBar.top, c.nStartWidth, rcBar.bottom), rcStart);
      EXPECT_EQ(c.nStartWidth, rcBar.left);
    } else {
      EXPECT_EQ(0, rcBar.left);
    }
    EXPECT_EQ(rcClient.right, rcBar.right);
    bar.DestroyWindow();
    start.DestroyWindow();
  }
}
