// The tip balloon: placement as a pure function, its timers on a test clock,
// and the real window.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using testing_support::TestWindow;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtPopupMenuTipWnd::LAYOUT_INPUT LayoutInput;
typedef CExtPopupMenuTipWnd::LAYOUT Layout;

const RECT kMonitor = {0, 0, 1000, 800};

LayoutInput Input(INT nStyle, RECT rcTarget, SIZE sizeText = {60, 14}) {
  LayoutInput in = {};
  in.m_nStyle = nStyle;
  in.m_rcTarget = rcTarget;
  in.m_rcMonitor = kMonitor;
  in.m_sizeText = sizeText;
  in.m_sizeIcon = {16, 16};
  in.m_ptCursor = {-100, -100};
  in.m_sizeCursor = {32, 32};
  return in;
}

// The point of the balloon's tail on the screen.
POINT TailPoint(const Layout& layout) {
  return {layout.m_rcWindow.left + layout.m_arrTail[1].x,
          layout.m_rcWindow.top + layout.m_arrTail[1].y};
}

}  // namespace

// Placement ----------------------------------------------------------------------------------------

TEST(TipBalloonLayout, BalloonsPointTheirTailAtTheAnchorAndFlipAtTheMonitorEdges) {
  const CExtPopupMenuTipWnd metrics;
  struct Case {
    const char* name;
    RECT rcTarget;
    bool bIcon;
    bool bFlipHorz, bFlipVert;
    POINT ptTail;  // where the tail's point lies
    SIZE sizeWindow;
  };
  // Text 60 x 14: body 84 x 34 (105 x 34 with the icon), window 25 higher.
  const Case kCases[] = {
      {"middle", {400, 300, 480, 320}, false, false, false, {406, 306}, {84, 59}},
      {"middle, with icon", {400, 300, 480, 320}, true, false, false, {406, 306}, {105, 59}},
      // Flipped: the tail points at the target's top-right, 6 inside.
      {"left edge", {10, 300, 90, 320}, false, true, false, {84, 306}, {84, 59}},
      // Flipped down: the tail points up at 10 above the target's bottom.
      {"top edge", {400, 20, 480, 60}, false, false, true, {406, 50}, {84, 59}},
      {"top-left corner", {5, 5, 45, 25}, false, true, true, {39, 15}, {84, 59}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    LayoutInput in = Input(1, c.rcTarget);
    in.m_bIcon = c.bIcon;
    Layout layout;
    CExtPopupMenuTipWnd::CalcLayout(in, metrics, layout);
    EXPECT_TRUE(layout.m_bBalloon);
    EXPECT_EQ(c.bFlipHorz, layout.m_bFlipHorz);
    EXPECT_EQ(c.bFlipVert, layout.m_bFlipVert);
    EXPECT_EQ(CPoint(c.ptTail), CPoint(TailPoint(layout)));
    EXPECT_EQ(CSize(c.sizeWindow), layout.m_rcWindow.Size());
    // The tail leaves the body on the side the flips name.
    const CRect& rcBody = layout.m_rcBody;
    EXPECT_EQ(c.bFlipHorz, layout.m_arrTail[0].x < rcBody.CenterPoint().x);
    EXPECT_EQ(c.bFlipVert, layout.m_arrTail[1].y < rcBody.top);
    EXPECT_EQ(!c.bFlipVert, layout.m_arrTail[1].y > rcBody.bottom);
  }
}

TEST(TipBalloonLayout, RectanglesGoBelowTheCursorOrTheTargetAboveItAndStayOnTheMonitor) {
  const CExtPopupMenuTipWnd metrics;
  struct Case {
    const char* name;
    INT nStyle;
    RECT rcTarget;
    POINT ptCursor;  // (-100, -100): outside the target
    INT nShadow;
    bool bFlipHorz, bFlipVert;
    RECT rcWindow;
  };
  // Text 60 x 14: 66 x 18.
  const Case kCases[] = {
      {"below the target", 4, {400, 300, 480, 320}, {-100, -100}, 0, false, false,
       {440, 333, 506, 351}},
      {"below the cursor's image", 4, {400, 300, 480, 320}, {410, 305}, 0, false, false,
       {410, 337, 476, 355}},
      {"the cursor's image ends above the target's bottom", 3, {400, 300, 480, 360}, {410, 305},
       0, false, false, {410, 360, 476, 378}},
      {"above the target", 6, {400, 300, 480, 320}, {-100, -100}, 0, false, false,
       {440, 279, 506, 297}},
      {"the shadow adds to the size", 4, {400, 300, 480, 320}, {-100, -100}, 4, false, false,
       {440, 333, 510, 355}},
      {"right edge: left of the target's centre", 4, {950, 300, 990, 320}, {-100, -100}, 0, true,
       false, {864, 333, 930, 351}},
      {"right edge at the cursor: left of it", 4, {950, 300, 990, 320}, {960, 305}, 0, true, false,
       {894, 337, 960, 355}},
      {"bottom edge: above the target", 4, {400, 770, 480, 790}, {-100, -100}, 0, false, true,
       {440, 739, 506, 757}},
      {"style 5 over the top edge is kept on the monitor", 5, {400, 2, 480, 12}, {-100, -100}, 0,
       false, false, {440, 0, 506, 18}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    LayoutInput in = Input(c.nStyle, c.rcTarget);
    in.m_ptCursor = c.ptCursor;
    in.m_bCursorInTarget = CRect(c.rcTarget).PtInRect(c.ptCursor) != FALSE;
    in.m_nShadowDepth = c.nShadow;
    in.m_bIcon = false;
    Layout layout;
    CExtPopupMenuTipWnd::CalcLayout(in, metrics, layout);
    EXPECT_FALSE(layout.m_bBalloon);
    EXPECT_EQ(c.bFlipHorz, layout.m_bFlipHorz);
    EXPECT_EQ(c.bFlipVert, layout.m_bFlipVert);
    EXPECT_EQ(CRect(c.rcWindow), layout.m_rcWindow);
    CRect rcInside;
    EXPECT_TRUE(rcInside.IntersectRect(&layout.m_rcWindow, &kMonitor) &&
                rcInside == layout.m_rcWindow);
  }
}

TEST(TipBalloonLayout, AnIconWidensTheRectangleAndSetsItsLeastHeight) {
  const CExtPopupMenuTipWnd metrics;
  LayoutInput in = Input(3, {400, 300, 480, 320}, {60, 8});
  Layout plain, withIcon;
  CExtPopupMenuTipWnd::CalcLayout(in, metrics, plain);
  in.m_bIcon = true;
  CExtPopupMenuTipWnd::CalcLayout(in, metrics, withIcon);
  EXPECT_EQ(CSize(66, 12), plain.m_rcWindow.Size());
  EXPECT_EQ(CSize(66 + 21, 16), withIcon.m_rcWindow.Size());
}

// Showing on a test clock -------------------------------------------------------------------------

namespace {

// Timers are recorded instead of armed; cursor and keys are the test's.
class ClockTip : public CExtPopupMenuTipWnd {
 public:
  std::map<UINT, UINT> m_armed;  // id -> period
  int m_nArmCalls = 0;
  POINT m_ptCursor = {-100, -100};
  bool m_bCursorKnown = true;
  bool m_bKeyDown = false;

  void Fire(UINT nId) {
    if (m_armed.count(nId) != 0) OnTipTimer(nId);
  }

 protected:
  void ArmTimer(UINT nId, UINT nElapse) override {
    m_armed[nId] = nElapse;
    ++m_nArmCalls;
  }
  void DisarmTimer(UINT nId) override { m_armed.erase(nId); }
  bool QueryCursorPos(POINT& pt) const override {
    pt = m_ptCursor;
    return m_bCursorKnown;
  }
  bool IsAutoHideKeyDown() const override { return m_bKeyDown; }
};

class TipClockTest : public testing::Test {
 protected:
  TipClockTest() { m_owner.ShowAndWait(); }
  CWnd* Owner() { return CWnd::FromHandle(m_owner.hwnd()); }
  TestWindow m_owner;
  ClockTip m_tip;
};

}  // namespace

TEST_F(TipClockTest, AHiddenTipWaitsLongerThanOneMovingToAnotherTarget) {
  const RECT rcFirst = {300, 200, 340, 220}, rcSecond = {360, 200, 400, 220};
  m_tip.SetText("  Close the window \t");
  EXPECT_STREQ("Close the window", m_tip.GetText()) << "trimmed";
  m_tip.SetStyle(4);
  ASSERT_TRUE(m_tip.Show(Owner(), rcFirst));
  EXPECT_FALSE(m_tip.IsShown()) << "not before its delay";
  EXPECT_EQ(500u, m_tip.m_armed[CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW]);
  EXPECT_EQ(200u, m_tip.m_armed[CExtPopupMenuTipWnd::ID_TIMER_LEAVE_CHECK]);
  EXPECT_EQ(200u, m_tip.m_armed[CExtPopupMenuTipWnd::ID_TIMER_AUTO_HIDE]);
  m_tip.Fire(CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW);
  EXPECT_TRUE(m_tip.IsShown());
  EXPECT_EQ(0u, m_tip.m_armed.count(CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW));

  // The same target again changes nothing.
  const int nArmCalls = m_tip.m_nArmCalls;
  CRect rcBefore;
  m_tip.GetWindowRect(&rcBefore);
  EXPECT_TRUE(m_tip.Show(Owner(), rcFirst));
  EXPECT_TRUE(m_tip.IsShown());
  EXPECT_EQ(nArmCalls, m_tip.m_nArmCalls);

  // Another target while shown: hidden, then shown there after 20 ms.
  EXPECT_TRUE(m_tip.Show(Owner(), rcSecond));
  EXPECT_FALSE(m_tip.IsShown());
  EXPECT_EQ(20u, m_tip.m_armed[CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW]);
  m_tip.Fire(CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW);
  EXPECT_TRUE(m_tip.IsShown());
  CRect rcAfter;
  m_tip.GetWindowRect(&rcAfter);
  EXPECT_EQ(rcBefore.left + 60, rcAfter.left);

  // Hidden, it waits the long delay again.
  m_tip.Hide();
  EXPECT_TRUE(m_tip.m_armed.empty());
  EXPECT_TRUE(m_tip.GetTarget().IsRectEmpty());
  EXPECT_TRUE(m_tip.Show(Owner(), rcFirst));
  EXPECT_EQ(500u, m_tip.m_armed[CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW]);
}

TEST_F(TipClockTest, TheChecksHideItWhenTheCursorLeavesOrAButtonOrAltGoesDown) {
  const RECT rcTarget = {300, 200, 340, 220};
  m_tip.SetText("Tip");
  struct Case {
    const char* name;
    POINT ptCursor;
    bool bCursorKnown;
    bool bKeyDown;
    UINT nTimer;
    bool bStaysShown;
  };
  const Case kCases[] = {
      {"cursor inside", {310, 210}, true, false, CExtPopupMenuTipWnd::ID_TIMER_LEAVE_CHECK, true},
      {"cursor outside", {350, 210}, true, false, CExtPopupMenuTipWnd::ID_TIMER_LEAVE_CHECK,
       false},
      {"cursor unknown", {310, 210}, false, false, CExtPopupMenuTipWnd::ID_TIMER_LEAVE_CHECK,
       false},
      {"nothing pressed", {310, 210}, true, false, CExtPopupMenuTipWnd::ID_TIMER_AUTO_HIDE, true},
      {"a button or Alt down", {310, 210}, true, true, CExtPopupMenuTipWnd::ID_TIMER_AUTO_HIDE,
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    m_tip.Hide();
    m_tip.m_ptCursor = c.ptCursor;
    m_tip.m_bCursorKnown = c.bCursorKnown;
    m_tip.m_bKeyDown = c.bKeyDown;
    ASSERT_TRUE(m_tip.Show(Owner(), rcTarget));
    m_tip.Fire(CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW);
    ASSERT_TRUE(m_tip.IsShown());
    m_tip.Fire(c.nTimer);
    EXPECT_EQ(c.bStaysShown, m_tip.IsShown());
  }
}

TEST_F(TipClockTest, StyleZeroAndOtherValuesOnlyHide) {
  const RECT rcTarget = {300, 200, 340, 220};
  m_tip.SetText("Tip");
  ASSERT_TRUE(m_tip.Show(Owner(), rcTarget));
  m_tip.Fire(CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW);
  ASSERT_TRUE(m_tip.IsShown());
  for (INT nStyle : {0, 7, -1}) {
    SCOPED_TRACE(nStyle);
    m_tip.SetStyle(nStyle);
    EXPECT_TRUE(m_tip.Show(Owner(), rcTarget));
    EXPECT_FALSE(m_tip.IsShown());
    EXPECT_TRUE(m_tip.m_armed.empty());
  }
}

// The real window ---------------------------------------------------------------------------------

TEST(TipBalloonWindow, IsTopmostNeverActivatedAndShapedLikeItsBalloon) {
  TestWindow owner;
  owner.ShowAndWait();
  CExtPopupMenuTipWnd tip;
  EXPECT_EQ(1, tip.GetStyle());
  EXPECT_EQ(-1, tip.GetShadowSize());
  EXPECT_FALSE(tip.m_icon.IsEmpty()) << "the built-in icon";
  EXPECT_EQ(CSize(16, 16), tip.m_icon.GetSize());
  tip.SetText("Choose a colour");
  const RECT rcTarget = {300, 300, 340, 320};
  // The tip stays only while the cursor is over its target.
  input::MoveTo({310, 310});
  ASSERT_TRUE(tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget));
  ASSERT_TRUE(WaitFor([&] { return tip.IsShown(); }));
  EXPECT_NE(0, ::GetWindowLongA(tip.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(owner.hwnd(), ::GetActiveWindow());
  EXPECT_EQ(owner.hwnd(), ::GetWindow(tip.m_hWnd, GW_OWNER));
  EXPECT_EQ(MA_NOACTIVATEANDEAT,
            ::SendMessageA(tip.m_hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(owner.hwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));

  // The window's region is the balloon of its layout.
  HRGN hWindowRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(tip.m_hWnd, hWindowRgn));
  HRGN hLayoutRgn = CExtPopupMenuTipWnd::CreateLayoutRegion(tip.GetLayout(), tip);
  std::vector<BYTE> window(::GetRegionData(hWindowRgn, 0, NULL));
  std::vector<BYTE> layout(::GetRegionData(hLayoutRgn, 0, NULL));
  ASSERT_FALSE(window.empty());
  ::GetRegionData(hWindowRgn, DWORD(window.size()), reinterpret_cast<RGNDATA*>(window.data()));
  ::GetRegionData(hLayoutRgn, DWORD(layout.size()), reinterpret_cast<RGNDATA*>(layout.data()));
  EXPECT_EQ(layout, window);
  EXPECT_GT(reinterpret_cast<RGNDATA*>(window.data())->rdh.nCount, 1u) << "not a plain box";
  ::DeleteObject(hWindowRgn);
  ::DeleteObject(hLayoutRgn);

  // Another owner makes the window again.
  TestWindow other;
  const HWND hWndFirst = tip.m_hWnd;
  ASSERT_TRUE(tip.Show(CWnd::FromHandle(other.hwnd()), rcTarget));
  EXPECT_FALSE(::IsWindow(hWndFirst));
  EXPECT_EQ(other.hwnd(), ::GetWindow(tip.m_hWnd, GW_OWNER));
  tip.Hide();
}

TEST(TipBalloonWindow, PressingAltHidesAShownTip) {
  TestWindow owner;
  owner.ShowAndWait();
  CExtPopupMenuTipWnd tip;
  tip.SetStyle(4);
  tip.SetText("Tip");
  RECT rcTarget;
  ::GetWindowRect(owner.hwnd(), &rcTarget);
  input::MoveTo({rcTarget.left + 20, rcTarget.top + 20});
  ASSERT_TRUE(tip.Show(CWnd::FromHandle(owner.hwnd()), rcTarget));
  ASSERT_TRUE(WaitFor([&] { return tip.IsShown(); }));
  // The tip looks at the keyboard every so often: Alt is held until it hides.
  EXPECT_TRUE(WaitFor([&] {
    input::KeepDown(VK_MENU);
    return !tip.IsShown();
  }));
  input::Key(VK_MENU, false);
  input::Tap(VK_ESCAPE);  // leaves the menu mode a lone Alt may start
}

TEST(TipBalloonWindow, TabStripsAndButtonsShareTheOneTipSoTheirTipsNeverShowTogether) {
  TestWindow owner;
  owner.ShowAndWait();
  CWnd* pOwner = CWnd::FromHandle(owner.hwnd());
  CExtTabWnd tabs;
  ASSERT_TRUE(tabs.Create(pOwner, CRect(10, 10, 200, 40), 100));
  CExtButton button;
  ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 60, 100, 90),
                            pOwner, 101));
  CExtPopupMenuTipWnd* pShared = CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
  EXPECT_EQ(pShared, tabs.GetTipWnd());
  EXPECT_EQ(pShared, button.GetTipWnd());
}
