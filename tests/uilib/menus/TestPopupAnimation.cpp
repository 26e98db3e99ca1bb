// The popup base's opening effects: how the timer advances an animation and
// ends it, and the frames each effect composes from the screen under the
// popup (white) and the finished popup (four coloured quarters). Frames are
// composed into a memory surface standing for the popup's client area, since
// layered and on-screen output is not what the virtual display shows.

#include "uilib/menus/CExtPopupBaseWnd.h"

#include <functional>
#include <memory>
#include <set>

#include "tests/support/TestSupport.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "tests/uilib/menus/PopupTestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using popup_test::PlaybackDouble;
using popup_test::QuarterPopup;
using testing_support::DibSurface;

namespace {

const int kWidth = 96, kHeight = 64;
const COLORREF kScreen = RGB(255, 255, 255);
const COLORREF kRed = QuarterPopup::kTopLeft;
const COLORREF kGreen = QuarterPopup::kTopRight;
const COLORREF kBlack = QuarterPopup::kBottomLeft;
const COLORREF kYellow = QuarterPopup::kBottomRight;

// Keeps the default effect and the colour depth for one test.
class OptionsPin {
 public:
  OptionsPin()
      : m_nDefault(CExtPopupBaseWnd::g_nDefaultAnimationType),
        m_nDepth(CExtPaintManager::g_nBitsPerPixelOverride) {}
  ~OptionsPin() {
    CExtPopupBaseWnd::g_nDefaultAnimationType = m_nDefault;
    CExtPaintManager::g_nBitsPerPixelOverride = m_nDepth;
  }

 private:
  INT m_nDefault, m_nDepth;
};

class PopupAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(popup.CreateHidden(40, 40, kWidth, kHeight));
    surface.Fill(kScreen);
  }
  void TearDown() override { popup.DestroyWindow(); }

  void Tick() { popup.SendMessage(WM_TIMER, CExtPopupBaseWnd::ID_TIMER_ANIMATION); }
  void PaintFrame() { popup.PaintWithAnimation(*CDC::FromHandle(surface.dc())); }
  // Starts the effect, paints its first frame (which takes the white
  // screen), then ticks and paints until the progress is reached.
  void ComposeAt(INT nType, INT nPercent) {
    popup.SetAnimationType(nType);
    popup.StartAnimation();
    PaintFrame();
    while (popup.GetAnimationProgress() < nPercent && !popup.IsAnimationFinished()) {
      Tick();
      PaintFrame();
    }
    ASSERT_EQ(nPercent, popup.GetAnimationProgress());
  }

  OptionsPin options;
  QuarterPopup popup;
  DibSurface surface{kWidth, kHeight};
};

struct PixelCase {
  const char* name;
  int x, y;  // surface pixel, top-down
  COLORREF expected;
};

void ExpectPixels(const DibSurface& surface, const std::vector<PixelCase>& cases) {
  for (const PixelCase& c : cases)
    EXPECT_EQ(c.expected, surface.Pixel(c.x, c.y)) << c.name << " at " << c.x << "," << c.y;
}

}  // namespace

TEST_F(PopupAnimationTest, TimerStepsByTwentyEndsOnTheSixthTickAndPlaysTheSound) {
  PlaybackDouble playback;
  CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_NOISE;
  popup.SetAnimationType(CExtPopupBaseWnd::ANIMATION_FADE);
  popup.SetSoundEvent(CExtSoundPlayer::SOUND_MENU_POPUP);
  popup.StartAnimation();
  EXPECT_FALSE(popup.IsAnimationFinished());
  PaintFrame();
  EXPECT_NE(nullptr, popup.m_pAfterBits) << "the first frame makes the bitmaps";
  for (INT nExpected : {20, 40, 60, 80, 100}) {
    Tick();
    EXPECT_EQ(nExpected, popup.GetAnimationProgress());
    EXPECT_FALSE(popup.IsAnimationFinished());
  }
  EXPECT_EQ(0u, playback.PlayedCount());
  Tick();
  EXPECT_TRUE(popup.IsAnimationFinished());
  EXPECT_GT(popup.GetAnimationProgress(), 100);
  EXPECT_EQ(nullptr, popup.m_pAfterBits) << "frames are freed at the end";
  EXPECT_EQ(CExtPopupBaseWnd::ANIMATION_NOISE, popup.GetAnimationType())
      << "the popup returns to the default effect";
  EXPECT_EQ(0, popup.GetSoundEvent());
  ASSERT_TRUE(playback.WaitForPlayed(1));
  EXPECT_EQ("MenuPopup", playback.Calls().back().sound);

  // Once finished, further ticks change nothing.
  Tick();
  EXPECT_TRUE(popup.IsAnimationFinished());
}

TEST_F(PopupAnimationTest, InstantEffectEndsOnTheFirstTickButCustomizeModeStaysSilent) {
  PlaybackDouble playback;
  popup.m_bCustomize = true;
  popup.SetAnimationType(CExtPopupBaseWnd::ANIMATION_INSTANT);
  popup.SetSoundEvent(CExtSoundPlayer::SOUND_MENU_POPUP);
  popup.StartAnimation();
  EXPECT_FALSE(popup.IsAnimationFinished());
  Tick();
  EXPECT_TRUE(popup.IsAnimationFinished());
  // A sound after the animation would be heard by the next request's time:
  // ask for one and check it is the only sound.
  ASSERT_TRUE(playback.PlayWhenIdle(CExtSoundPlayer::SOUND_MENU_COMMAND));
  ASSERT_EQ(1u, playback.PlayedCount());
  EXPECT_EQ("MenuCommand", playback.Calls().back().sound);
}

TEST_F(PopupAnimationTest, PreparingSettlesTheEffect) {
  struct Case {
    const char* name;
    INT nDepth;  // 0: the real display
    INT nType;
    INT nExpectedType;
    bool bExpectedFinished;
  } cases[] = {
      {"fade runs", 0, 4, 4, false},
      {"none is finished at once", 0, 0, 0, true},
      {"11 is none", 0, 11, 0, true},
      {"-3 is none", 0, -3, 0, true},
      {"expanding runs", 0, -2, -2, false},
      {"fade on a palette display is none", 8, 4, 0, true},
      {"instant still runs on a palette display", 8, -1, -1, false},
      {"expanding still runs on a palette display", 8, -2, -2, false},
  };
  for (const Case& c : cases) {
    CExtPaintManager::g_nBitsPerPixelOverride = c.nDepth;
    popup.SetAnimationType(c.nType);
    popup.PrepareAnimation();
    EXPECT_EQ(c.nExpectedType, popup.GetAnimationType()) << c.name;
    EXPECT_EQ(c.bExpectedFinished, popup.IsAnimationFinished()) << c.name;
    EXPECT_EQ(0, popup.GetAnimationProgress()) << c.name;
  }

  // Random select picks one of the visible effects, never none or itself.
  CExtPaintManager::g_nBitsPerPixelOverride = 0;
  std::set<INT> picked;
  for (int i = 0; i < 300; ++i) {
    popup.SetAnimationType(CExtPopupBaseWnd::ANIMATION_RANDOM);
    popup.PrepareAnimation();
    picked.insert(popup.GetAnimationType());
  }
  EXPECT_EQ(2, *picked.begin());
  EXPECT_EQ(10, *picked.rbegin());
  EXPECT_EQ(9u, picked.size());
}

TEST_F(PopupAnimationTest, FadeMixesScreenAndPopupByTheProgress) {
  ComposeAt(CExtPopupBaseWnd::ANIMATION_FADE, 40);
  // White * 60% + colour * 40%.
  ExpectPixels(surface, {{"red quarter", 5, 5, RGB(255, 153, 153)},
                         {"black quarter", 5, 60, RGB(153, 153, 153)},
                         {"yellow quarter", 90, 60, RGB(255, 255, 153)}});
}

TEST_F(PopupAnimationTest, BoxesGrowFromTheBottomLeftOfEachCell) {
  ComposeAt(CExtPopupBaseWnd::ANIMATION_BOXES, 40);
  // Rows count from the bottom: surface row 63 is row 0 of the cells. At 40
  // percent a box covers columns and rows 0-12 of its 32-pixel cell.
  ExpectPixels(surface, {{"cell origin", 0, 63, kBlack},
                         {"box corner", 12, 51, kBlack},
                         {"right of the box", 13, 63, kScreen},
                         {"above the box", 0, 50, kScreen},
                         {"next cell", 44, 63, kBlack},
                         {"upper cell", 37, 31, kRed},
                         {"upper cell above its box", 37, 18, kScreen}});
  // The rule itself: in every frame the popup shows in a box anchored at the
  // bottom-left of each cell, and no box ever shrinks. (The bottom-left cell:
  // surface columns 0-31, rows 32-63.)
  int nLastArea = 0;
  while (!popup.IsAnimationFinished() && popup.GetAnimationProgress() < 100) {
    Tick();
    PaintFrame();
    int nArea = 0, nWidth = 0, nHeight = 0;
    for (int y = 32; y < 64; ++y)
      for (int x = 0; x < 32; ++x)
        if (surface.Pixel(x, y) != kScreen) {
          ++nArea;
          nWidth = std::max(nWidth, x + 1);
          nHeight = std::max(nHeight, 64 - y);
        }
    SCOPED_TRACE(testing::Message() << "progress " << popup.GetAnimationProgress());
    EXPECT_EQ(nWidth * nHeight, nArea) << "a box from the cell's bottom-left corner";
    EXPECT_GE(nArea, nLastArea) << "the box grows";
    nLastArea = nArea;
  }
  ExpectPixels(surface, {{"top right at 100", 95, 0, kGreen}, {"bottom right at 100", 95, 32, kYellow}});
}

TEST_F(PopupAnimationTest, CirclesGrowAndHolesShrinkInTheirCells) {
  // Cell centres lie 16 pixels into each 32-pixel cell, rows counted from
  // the bottom (surface row 47 is row 16).
  ComposeAt(CExtPopupBaseWnd::ANIMATION_CIRCLES, 60);  // radius 9.6
  ExpectPixels(surface, {{"circle centre", 16, 47, kBlack},
                         {"inside the radius", 25, 47, kBlack},
                         {"outside the radius", 26, 47, kScreen},
                         {"cell corner", 0, 63, kScreen}});
  popup.DestroyWindow();
  ASSERT_TRUE(popup.CreateHidden(40, 40, kWidth, kHeight));
  surface.Fill(kScreen);
  ComposeAt(CExtPopupBaseWnd::ANIMATION_HOLES, 80);  // radius 3.2
  ExpectPixels(surface, {{"hole centre", 16, 47, kScreen},
                         {"past the hole", 20, 47, kBlack},
                         {"cell corner", 0, 63, kBlack}});
  // At 100 percent the radius is 0: the 80 percent frame stays until the
  // final paint shows the whole popup.
  Tick();
  PaintFrame();
  EXPECT_EQ(100, popup.GetAnimationProgress());
  EXPECT_EQ(kScreen, surface.Pixel(16, 47));
}

TEST_F(PopupAnimationTest, NoisePixelsAreScreenOrPopupAndThePopupSpreads) {
  auto countPopupPixels = [&] {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const COLORREF clr = surface.Pixel(x, y);
        const COLORREF clrPopup = x < kWidth / 2 ? (y < kHeight / 2 ? kRed : kBlack)
                                                 : (y < kHeight / 2 ? kGreen : kYellow);
        EXPECT_TRUE(clr == kScreen || clr == clrPopup) << x << "," << y;
        n += clr == clrPopup ? 1 : 0;
      }
    return n;
  };
  ComposeAt(CExtPopupBaseWnd::ANIMATION_NOISE, 20);
  const int nAt20 = countPopupPixels();
  Tick();
  PaintFrame();
  const int nAt40 = countPopupPixels();
  EXPECT_GT(nAt20, 0);
  EXPECT_LT(nAt20, kWidth * kHeight);
  EXPECT_GT(nAt40, nAt20);
}

TEST_F(PopupAnimationTest, RollSlideAndStretchMoveTheContent) {
  struct Case {
    const char* name;
    INT nType;
    INT nJointSide;
    std::vector<PixelCase> pixels;
  } cases[] = {
      // At 40 percent the roll moves the content left by 57 and up by 38.
      {"roll", 2, 0, {{"", 0, 0, kYellow}, {"", 38, 25, kYellow}, {"", 39, 0, kScreen}, {"", 0, 26, kScreen}}},
      {"slide", 3, 0, {{"", 0, 0, kBlack}, {"", 95, 0, kYellow}, {"", 0, 26, kScreen}}},
      // Stretched to 38 x 25.
      {"roll and stretch", 5, 0,
       {{"", 5, 3, kRed}, {"", 33, 3, kGreen}, {"", 5, 22, kBlack}, {"", 33, 22, kYellow}, {"", 50, 10, kScreen}}},
      {"slide and stretch", 6, 0, {{"", 90, 3, kGreen}, {"", 5, 22, kBlack}, {"", 5, 30, kScreen}}},
      // Left of its exclude area the popup grows from the right.
      {"roll and stretch, side 3", 5, 3, {{"", 60, 3, kRed}, {"", 5, 3, kScreen}}},
      // Above its exclude area the popup grows upward.
      {"slide and stretch, side 2", 6, 2, {{"", 5, 41, kRed}, {"", 5, 20, kScreen}}},
      {"roll, side 2", 2, 2, {{"", 0, 63, kGreen}, {"", 0, 0, kScreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.DestroyWindow();
    ASSERT_TRUE(popup.CreateHidden(40, 40, kWidth, kHeight));
    popup.m_nJointSide = c.nJointSide;
    surface.Fill(kScreen);
    ComposeAt(c.nType, 40);
    ExpectPixels(surface, c.pixels);
  }
}

TEST_F(PopupAnimationTest, ExpandingGrowsTheNewlyShownRows) {
  auto item = [](int top, int bottom, bool bNew) {
    CExtPopupBaseWnd::EXPAND_EFFECT_ITEM_t it;
    it.m_rcItem.SetRect(0, top, kWidth, bottom);
    it.m_bNewlyShown = bNew;
    return it;
  };
  struct Case {
    const char* name;
    bool bItems;
    INT nJointSide;
    std::vector<PixelCase> pixels;
  } cases[] = {
      // At 40 percent the new 16-pixel first row shows 6 rows; the rest
      // follows 10 rows higher than in the finished popup.
      {"rows", true, 0,
       {{"", 5, 21, kRed}, {"", 5, 22, kBlack}, {"", 5, 53, kBlack}, {"", 5, 54, kScreen}}},
      // Above its exclude area the popup grows upward: everything moves
      // down by the 10 rows still missing.
      {"rows, side 2", true, 2,
       {{"", 5, 9, kScreen}, {"", 5, 10, kRed}, {"", 5, 31, kRed}, {"", 5, 32, kBlack}}},
      // Without rows the whole content stretches to 40 percent of its height.
      {"no rows", false, 0, {{"", 5, 5, kRed}, {"", 5, 20, kBlack}, {"", 5, 30, kScreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.DestroyWindow();
    ASSERT_TRUE(popup.CreateHidden(40, 40, kWidth, kHeight));
    popup.m_nJointSide = c.nJointSide;
    popup.m_vecExpandItems.clear();
    if (c.bItems) popup.m_vecExpandItems = {item(0, 16, true), item(16, 64, false)};
    surface.Fill(kScreen);
    ComposeAt(CExtPopupBaseWnd::ANIMATION_EXPAND, 40);
    ExpectPixels(surface, c.pixels);
  }
}

TEST_F(PopupAnimationTest, PrintPaintsTheContentIntoTheGivenDcOnly) {
  EXPECT_EQ(0, popup.SendMessage(WM_PRINTCLIENT, 0, PRF_CLIENT));
  EXPECT_EQ(0, popup.m_nPaintCount);
  EXPECT_EQ(0, popup.SendMessage(WM_PRINT, WPARAM(surface.dc()), PRF_CLIENT));
  EXPECT_EQ(1, popup.m_nPaintCount);
  EXPECT_TRUE(popup.m_bPrintingSeen);
  EXPECT_FALSE(popup.IsPrinting());
  EXPECT_EQ(kRed, surface.Pixel(5, 5));
  EXPECT_NE(0, popup.SendMessage(WM_ERASEBKGND, WPARAM(surface.dc())));
}

TEST_F(PopupAnimationTest, DeferredRepaintAndDelayedShowPaintThroughTheWindow) {
  popup.PostDeferredRepaint();
  testing_support::PumpMessages(5000, [&] { return popup.m_nPaintCount > 0; });
  EXPECT_EQ(1, popup.m_nPaintCount);
  EXPECT_TRUE(popup.m_bLastUseBuffer);

  // The delayed show makes the window visible and paints it at once.
  popup.SetAnimationType(CExtPopupBaseWnd::ANIMATION_NONE);
  popup.StartAnimation();
  popup.SendMessage(WM_TIMER, CExtPopupBaseWnd::ID_TIMER_DELAYED_SHOW);
  EXPECT_TRUE(popup.IsWindowVisible());
  EXPECT_GE(popup.m_nPaintCount, 2);
}

TEST_F(PopupAnimationTest, MouseActivationOnlyForTheChildWindows) {
  EXPECT_EQ(MA_NOACTIVATEANDEAT, popup.OnMouseActivate(NULL, HTCLIENT, WM_LBUTTONDOWN));
  popup.m_bCustomize = true;
  EXPECT_EQ(MA_NOACTIVATE, popup.OnMouseActivate(NULL, HTCLIENT, WM_LBUTTONDOWN));
  popup.m_bCustomize = false;

  // An in-place control of the popup may take the focus.
  HWND hWndChild = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth / 2,
                                     kHeight, popup.GetSafeHwnd(), NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWndChild);
  popup.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  testing_support::PumpMessages(100);
  testing_support::input::MoveTo({40 + 10, 40 + 10});
  EXPECT_EQ(MA_ACTIVATE, popup.OnMouseActivate(NULL, HTCLIENT, WM_LBUTTONDOWN));
  testing_support::input::MoveTo({40 + kWidth - 10, 40 + 10});
  EXPECT_EQ(MA_NOACTIVATEANDEAT, popup.OnMouseActivate(NULL, HTCLIENT, WM_LBUTTONDOWN));
}

namespace {

// A menu that keeps what its first opening-effect paint put on the window,
// and whether that paint left frame bitmaps behind.
class FirstPaintMenu : public CExtPopupMenuWnd {
 public:
  std::unique_ptr<DibSurface> m_pFirstPaint;
  bool m_bFramesMade = false;
  INT m_nFirstType = 0;
  void PaintWithAnimation(CDC& dc) override {
    if (m_pFirstPaint == nullptr) m_nFirstType = GetAnimationType();
    CExtPopupMenuWnd::PaintWithAnimation(dc);
    if (m_pFirstPaint != nullptr) return;
    m_bFramesMade = m_pAfterBits != NULL || m_pBeforeBits != NULL || m_pFrameBits != NULL;
    CRect rc;
    GetClientRect(&rc);
    m_pFirstPaint.reset(new DibSurface(rc.Width(), rc.Height()));
    ::BitBlt(m_pFirstPaint->dc(), 0, 0, rc.Width(), rc.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    ::GdiFlush();
  }
};

}  // namespace

// A menu opened without an effect shows its finished picture with its first
// paint, drawn straight (no frame bitmaps of the screen under it): on its own
// and joined to the button it drops from.
TEST(PopupMenuInstantTest, TheFirstPaintDrawsTheWholeMenuWithoutFrameBitmaps) {
  menu_test::Receiver receiver;
  testing_support::input::MoveTo(receiver.Inside(310, 230));
  const POINT ptButton = receiver.Inside(40, 30);
  const CRect rcButton(ptButton.x, ptButton.y, ptButton.x + 50, ptButton.y + 22);
  const struct {
    const char* name;
    DWORD dwFlags;
    const RECT* prcExclude;
  } kCases[] = {{"plain", 0, NULL},
                {"joined below its button", CExtPopupMenuWnd::TMF_COMBINE | 4, &rcButton}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FirstPaintMenu* pPopup = new FirstPaintMenu;
    ASSERT_TRUE(menu_test::BuildMenu(pPopup, receiver.hwnd()));
    ASSERT_TRUE(pPopup->TrackAtPoint(c.dwFlags | CExtPopupMenuWnd::TMF_NO_ANIMATION,
                                     rcButton.left, rcButton.bottom, c.prcExclude));
    ASSERT_TRUE(menu_test::WaitOpened());
    ASSERT_TRUE(pPopup->m_pFirstPaint != nullptr);
    EXPECT_EQ(CExtPopupBaseWnd::ANIMATION_INSTANT, pPopup->m_nFirstType);
    EXPECT_FALSE(pPopup->m_bFramesMade);
    // The content painted afresh into a surface of the client's size.
    const DibSurface& first = *pPopup->m_pFirstPaint;
    DibSurface content(first.width(), first.height());
    pPopup->PaintContent(*CDC::FromHandle(content.dc()), false);
    INT nDiffer = 0;
    POINT ptFirst = {-1, -1};
    for (INT y = 0; y < first.height(); ++y)
      for (INT x = 0; x < first.width(); ++x)
        if (first.Pixel(x, y) != content.Pixel(x, y) && nDiffer++ == 0) ptFirst = {x, y};
    EXPECT_EQ(0, nDiffer) << "first at " << ptFirst.x << ", " << ptFirst.y;
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(menu_test::WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}

TEST(PopupBaseWndTest, AnimationNamesComeFromTheStringsOrTheirEnglishTexts) {
  const char* kNames[] = {"(none)", "Random select",     "Roll",  "Slide",   "Fade", "Roll and stretch",
                          "Slide and stretch", "Noise", "Boxes", "Circles", "Holes"};
  for (INT i = 0; i <= 10; ++i)
    EXPECT_STREQ(kNames[i], (LPCSTR)CExtPopupBaseWnd::GetAnimationTypeName(i)) << i;
  for (INT nBad : {11, -1, -2})
    EXPECT_TRUE(CExtPopupBaseWnd::GetAnimationTypeName(nBad).IsEmpty()) << nBad;
}

TEST(PopupBaseWndTest, ShadowPredicatesChooseOneMechanism) {
  struct Pin {
    BYTE bShow = CExtPopupMenuWnd::g_bShowMenuShadows;
    CExtPaintManagerHolder::PFN_UpdateLayeredWindow pfn = CExtPopupMenuWnd::g_pfnUpdateLayeredWindow;
    ~Pin() {
      CExtPopupMenuWnd::g_bShowMenuShadows = bShow;
      CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = pfn;
    }
  } pin;
  ASSERT_NE(nullptr, (void*)CExtPopupMenuWnd::g_pfnUpdateLayeredWindow)
      << "the test display has layered windows";
  struct Case {
    const char* name;
    BYTE bShow;
    bool bLayeredEntryPoints;
    DWORD dwTrackFlags;
    bool bSnapshot, bLayered;
  } cases[] = {
      {"layered where available", 1, true, 0, false, true},
      {"snapshot where not", 1, false, 0, true, false},
      {"no shadows at all", 0, true, 0, false, false},
      {"menu without a layered shadow", 1, true, CExtPopupMenuWnd::TMF_NO_LAYERED_SHADOW, false, false},
      {"menu without a snapshot shadow", 1, false, CExtPopupMenuWnd::TMF_NO_SNAPSHOT_SHADOW, false, false},
  };
  for (const Case& c : cases) {
    CExtPopupMenuWnd::g_bShowMenuShadows = c.bShow;
    CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = c.bLayeredEntryPoints ? pin.pfn : NULL;
    CExtPopupMenuWnd menu;
    menu.SetTrackFlags(c.dwTrackFlags);
    EXPECT_EQ(c.bSnapshot, menu.IsSnapshotShadowEnabled()) << c.name;
    EXPECT_EQ(c.bLayered, menu.IsLayeredShadowEnabled()) << c.name;
    EXPECT_EQ(c.bSnapshot ? g_PaintManager->GetMenuShadowSize() : 0, menu.GetShadowSize()) << c.name;
  }
}
