// Slider bar buttons: the scroll limit, total and position, the part
// layout with its thumb sizes (and a position stored above the limit), and
// the tracking loop with real input: arrow repeat that pauses off the arrow,
// a thumb dragged past the end, a key that ends tracking.
#include "uilib/toolbars/CExtBarSliderButton.h"

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::PumpMessages;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
namespace input = testing_support::input;

namespace {

typedef CExtBarSliderButton Slider;
const UINT kIdSliderA = 0x6601, kIdSlider = 0x6602;

// A horizontal slider without a bar, placed at x 0..nWidth: the strip is
// the last nStrip pixels.
struct LooseSlider {
  Slider s;
  LooseSlider(UINT nTotal, UINT nPos, UINT nPage, int nArrow, int nStrip, int nWidth = 100)
      : s(NULL, 1, 0, nTotal, nPos, nPage, nArrow, nArrow, nStrip, nStrip) {
    s.PlaceAt(CRect(0, 0, nWidth, 20));
  }
};

class SliderInputTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "slider-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdSliderA, kIdSlider}) ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, nID));
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdSliderA};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    // Total 100, page 10, arrows of 12 pixels, a strip of 120: limit 90.
    m_pSlider = new Slider(m_pBar, kIdSlider, 0, 100, 0, 10, 12, 12, 120, 120);
    ASSERT_TRUE(m_pBar->InsertButtonObject(1, m_pSlider));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    input::MoveTo({5, 5});
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    input::MoveTo({5, 5});
  }
  POINT Screen(CPoint pt) {
    m_pBar->ClientToScreen(&pt);
    return pt;
  }
  POINT PartCenter(int nPart) { return Screen(m_pSlider->GetPartRect(nPart).CenterPoint()); }
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  Slider* m_pSlider = NULL;
};

}  // namespace

TEST(SliderButton, ScrollLimits) {
  const struct {
    UINT nTotal, nPage;
    int nArrow;
    UINT nLimit;
  } kRows[] = {
      {100, 10, 0, 100}, {100, 10, 12, 90}, {100, 100, 0, 0}, {100, 150, 12, 0}, {0, 0, 0, 0},
  };
  for (const auto& row : kRows) {
    LooseSlider l(row.nTotal, 0, row.nPage, row.nArrow, 60);
    EXPECT_EQ(row.nLimit, l.s.GetScrollLimit()) << row.nTotal << "/" << row.nPage << "/" << row.nArrow;
    EXPECT_EQ(row.nLimit == 0, l.s.GetPartRect(Slider::PART_THUMB).IsRectEmpty());
  }
}

TEST(SliderButton, TotalLowersThePositionAndPositionsAreKeptAsGiven) {
  LooseSlider l(100, 80, 10, 0, 60);
  EXPECT_EQ(100u, l.s.SetScrollTotal(50));
  EXPECT_EQ(50u, l.s.GetScrollPos());
  EXPECT_EQ(50u, l.s.SetScrollPos(500));
  EXPECT_EQ(500u, l.s.GetScrollPos()) << "stored unclamped";
  // The thumb of a position above the limit stays inside the track, at its
  // end.
  const CRect rcTrack = l.s.GetPartRect(Slider::PART_TRACK);
  const CRect rcThumb = l.s.GetPartRect(Slider::PART_THUMB);
  ASSERT_FALSE(rcThumb.IsRectEmpty());
  EXPECT_EQ(rcTrack.right, rcThumb.right);
  EXPECT_GE(rcThumb.left, rcTrack.left);
  EXPECT_TRUE(l.s.GetPartRect(Slider::PART_PAGE_FORWARD).IsRectEmpty());
  EXPECT_EQ(CRect(rcTrack.left, rcTrack.top, rcThumb.left, rcTrack.bottom),
            l.s.GetPartRect(Slider::PART_PAGE_BACK));
}

TEST(SliderButton, PartLayoutAndThumbSizes) {
  // Strip of 60 at the end of 100, arrows of 10: track 50 from x 50.
  {
    LooseSlider l(100, 45, 20, 10, 60);
    EXPECT_EQ(CRect(0, 0, 40, 20), l.s.GetPartRect(Slider::PART_BUTTON));
    EXPECT_EQ(CRect(40, 0, 100, 20), l.s.GetPartRect(Slider::PART_STRIP));
    EXPECT_EQ(CRect(40, 0, 50, 20), l.s.GetPartRect(Slider::PART_ARROW_BACK));
    EXPECT_EQ(CRect(90, 0, 100, 20), l.s.GetPartRect(Slider::PART_ARROW_FORWARD));
    EXPECT_EQ(CRect(50, 0, 90, 20), l.s.GetPartRect(Slider::PART_TRACK));
    // Thumb 40 * 20 / 100 = 8, at (40 - 8) * 45 / 80 = 18.
    EXPECT_EQ(CRect(68, 0, 76, 20), l.s.GetPartRect(Slider::PART_THUMB));
  }
  const struct {
    const char* name;
    UINT nTotal, nPage;
    int nArrow, nStrip;
    int nThumb;  // 0: none
  } kRows[] = {
      {"a tiny page is raised to 4", 1000, 30, 0, 60, 4},
      {"no page: the arrow extent", 100, 0, 10, 60, 10},
      {"no page, no arrows: 6", 100, 0, 0, 60, 6},
      {"a page that rounds to 0: none", 1000, 1, 0, 60, 0},
      {"a track of 5: none", 100, 0, 0, 5, 0},
      {"a track of 6: a thumb", 100, 0, 0, 6, 6},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    LooseSlider l(row.nTotal, 0, row.nPage, row.nArrow, row.nStrip);
    EXPECT_EQ(row.nThumb, l.s.GetPartRect(Slider::PART_THUMB).Width());
  }
}

TEST_F(SliderInputTest, HoldingAnArrowRepeatsAndPausesOffIt) {
  const POINT ptArrow = PartCenter(Slider::PART_ARROW_FORWARD);
  const POINT ptOff = Screen(CPoint(m_pSlider->GetPartRect(Slider::PART_BUTTON).left + 2, 2));
  UINT nPaused = 0, nAfterPause = 0;
  DWORD dwPause = 0;
  Script script({
      [&] { return m_pSlider->GetScrollPos() >= 3; },
      [&] { RawMouse(ptOff, 0); return true; },
      [&] { return m_pSlider->GetPressedPart() == -1; },
      [&] {
        nPaused = m_pSlider->GetScrollPos();
        dwPause = ::GetTickCount();
        return true;
      },
      [&] { return ::GetTickCount() - dwPause >= 300; },
      [&] {
        nAfterPause = m_pSlider->GetScrollPos();
        RawMouse(ptArrow, 0);
        return true;
      },
      [&] { return m_pSlider->GetScrollPos() >= nAfterPause + 3; },
      [&] { RawMouse(ptArrow, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pSlider->IsTracking(); },
  });
  input::MoveTo(ptArrow);
  input::ButtonDown(ptArrow);
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_EQ(nPaused, nAfterPause) << "no steps off the arrow";
  EXPECT_GE(m_pSlider->GetScrollPos(), nAfterPause + 3);
  EXPECT_EQ(-1, m_pSlider->GetPressedPart());
  EXPECT_FALSE(m_pSlider->IsTracking());
}

TEST_F(SliderInputTest, DraggingTheThumbPastTheEndGivesTheLimit) {
  m_pSlider->SetScrollPos(20);
  const POINT ptThumb = PartCenter(Slider::PART_THUMB);
  const POINT ptFar = Screen(CPoint(m_pSlider->GetPartRect(Slider::PART_STRIP).right + 60, 2));
  bool bThumbPressed = false;
  Script script({
      [&] { return m_pSlider->IsTracking(); },
      [&] {
        bThumbPressed = m_pSlider->GetPressedPart() == Slider::PART_THUMB;
        RawMouse(ptFar, 0);
        return true;
      },
      [&] { return m_pSlider->GetScrollPos() == 90; },
      [&] { RawMouse(ptFar, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pSlider->IsTracking(); },
  });
  input::MoveTo(ptThumb);
  input::ButtonDown(ptThumb);
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_TRUE(bThumbPressed);
  EXPECT_EQ(90u, m_pSlider->GetScrollPos());
  EXPECT_EQ(m_pSlider->GetPartRect(Slider::PART_TRACK).right,
            m_pSlider->GetPartRect(Slider::PART_THUMB).right);
}

TEST_F(SliderInputTest, AKeyEndsTracking) {
  const POINT ptArrow = PartCenter(Slider::PART_ARROW_FORWARD);
  UINT nAtEnd = 0;
  DWORD dwEnd = 0;
  Script script({
      [&] { return m_pSlider->GetScrollPos() >= 2; },
      [] { RawKey(VK_SHIFT, true); return true; },
      [&] { return !m_pSlider->IsTracking(); },
      [&] {
        nAtEnd = m_pSlider->GetScrollPos();
        dwEnd = ::GetTickCount();
        return true;
      },
      [&] { return ::GetTickCount() - dwEnd >= 200; },
      [&] {
        RawKey(VK_SHIFT, false);
        RawMouse(ptArrow, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  input::MoveTo(ptArrow);
  input::ButtonDown(ptArrow);
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  PumpMessages(50);
  EXPECT_EQ(nAtEnd, m_pSlider->GetScrollPos()) << "no steps after the key, the button still down";
}
