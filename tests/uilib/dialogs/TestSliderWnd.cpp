// The slider: which parts the painter draws through the control's custom
// draw in each style, and the background brush it answers (solid, or a
// pattern of the painter's themed background), with the focus bounce that
// makes the control ask for it again.

#include <gtest/gtest.h>

#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtSliderWnd.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using testing_support::DibSurface;
using themed_control_tests::CountPixels;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

const COLORREF kChannel = RGB(255, 0, 0), kThumb = RGB(0, 0, 255), kTick = RGB(0, 160, 0);

// Fills each slider part with its own colour and counts the calls.
class CSliderPainter : public CRecordingPainter {
 public:
  int m_nChannels = 0, m_nThumbs = 0, m_nTicks = 0;
  bool m_bThumbPushed = false;
  bool DrawSliderChannel(CDC& dc, const RECT& rc, bool, bool, CObject*, LPARAM) override {
    ++m_nChannels;
    dc.FillSolidRect(&rc, kChannel);
    return true;
  }
  bool DrawSliderThumb(CDC& dc, const RECT& rc, bool, bool, bool, bool, bool bPushed, bool, bool,
                       CObject*, LPARAM) override {
    ++m_nThumbs;
    m_bThumbPushed = bPushed;
    dc.FillSolidRect(&rc, kThumb);
    return true;
  }
  bool DrawSliderTick(CDC& dc, const RECT& rc, bool, bool, CObject*, LPARAM) override {
    ++m_nTicks;
    RECT rcMark = {rc.left, rc.top, rc.left + 2, rc.top + 2};
    dc.FillSolidRect(&rcMark, kTick);
    return true;
  }
};

// A host that counts the focus it receives.
class CFocusHost : public CTestHost {
 public:
  int m_nFocus = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETFOCUS) ++m_nFocus;
    return CTestHost::WindowProc(message, wParam, lParam);
  }
};

struct SliderFixture {
  CSliderPainter* pPainter = new CSliderPainter;
  ScopedPainter painter{pPainter};
  CFocusHost host;
  CExtSliderWnd slider;
  explicit SliderFixture(DWORD dwStyle) {
    slider.SubclassWindow(
        MakeChild(host, TRACKBAR_CLASSA, "", dwStyle, {20, 20, 220, 60}, 800));
    slider.SetRange(0, 10, TRUE);
    slider.SetTicFreq(1);
  }
  // The control painted on screen and read back.
  void Paint(DibSurface& surface) {
    slider.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC hDC = ::GetDC(slider.m_hWnd);
    RECT rc;
    slider.GetClientRect(&rc);
    ::BitBlt(surface.dc(), 0, 0, rc.right, rc.bottom, hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(slider.m_hWnd, hDC);
    ::GdiFlush();
  }
};

}  // namespace

TEST(SliderWndTest, CustomDrawHandsThePartsOfTheStyleToThePainter) {
  const struct {
    const char* name;
    int nStyle;
    DWORD dwStyle;
    bool bChannel, bThumb, bTicks;
  } rows[] = {
      {"system style", CExtSliderWnd::STYLE_SYSTEM, TBS_AUTOTICKS, false, false, true},
      {"themed style", CExtSliderWnd::STYLE_THEMED, TBS_AUTOTICKS, true, true, true},
      {"themed, no ticks", CExtSliderWnd::STYLE_THEMED, TBS_NOTICKS, true, true, false},
      {"themed, no thumb", CExtSliderWnd::STYLE_THEMED, TBS_AUTOTICKS | TBS_NOTHUMB, true, false,
       true},
      {"vertical", CExtSliderWnd::STYLE_THEMED, TBS_AUTOTICKS | TBS_VERT, true, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SliderFixture f(row.dwStyle);
    f.slider.m_nSliderStyle = row.nStyle;
    RECT rc;
    f.slider.GetClientRect(&rc);
    DibSurface surface(rc.right, rc.bottom);
    f.pPainter->m_nChannels = f.pPainter->m_nThumbs = f.pPainter->m_nTicks = 0;
    f.Paint(surface);
    EXPECT_EQ(row.bChannel, f.pPainter->m_nChannels > 0);
    EXPECT_EQ(row.bThumb, f.pPainter->m_nThumbs > 0);
    EXPECT_EQ(row.bTicks, f.pPainter->m_nTicks > 0);
    // What the painter drew is what the screen shows: the system drew no
    // part over it.
    EXPECT_EQ(row.bChannel, CountPixels(surface, rc, kChannel) > 0);
    EXPECT_EQ(row.bThumb, CountPixels(surface, rc, kThumb) > 0);
  }
}

TEST(SliderWndTest, BackgroundIsTheSolidColourOrThePatternOfTheThemedBackground) {
  SliderFixture f(TBS_NOTICKS);
  RECT rc;
  f.slider.GetClientRect(&rc);
  const RECT rcCorner = {0, 0, 3, 3};  // outside channel and thumb
  DibSurface surface(rc.right, rc.bottom);

  f.slider.SetBackgroundColor(RGB(10, 200, 30));
  f.Paint(surface);
  EXPECT_EQ(9, CountPixels(surface, rcCorner, RGB(10, 200, 30)));
  EXPECT_EQ(RGB(10, 200, 30), f.slider.m_clrBackBrush);

  // A painter that themes backgrounds, and no colour of the slider's own.
  f.pPainter->m_bThemedBackground = true;
  f.slider.SetBackgroundColor(COLORREF(-1));
  f.Paint(surface);
  EXPECT_EQ(9, CountPixels(surface, rcCorner, f.pPainter->m_clrThemedBackground));
  EXPECT_EQ(COLORREF(-1), f.slider.m_clrBackBrush) << "a pattern brush";
  LOGBRUSH lb = {};
  ASSERT_NE(0, ::GetObjectA(f.slider.m_brushBack.GetSafeHandle(), sizeof(lb), &lb));
  EXPECT_EQ(UINT(BS_PATTERN), lb.lbStyle);

  // Without theming, the dialog colour.
  f.pPainter->m_bThemedBackground = false;
  f.slider.UpdateSliderWindow();
  f.Paint(surface);
  EXPECT_EQ(9, CountPixels(surface, rcCorner, f.pPainter->ColorByIndex(1000)));
}

TEST(SliderWndTest, NewColourOfAFocusedSliderBouncesTheFocusThroughTheParent) {
  SliderFixture f(TBS_AUTOTICKS);
  ASSERT_TRUE(f.host.Activate());
  f.slider.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == f.slider.m_hWnd; }));
  const int nFocusBefore = f.host.m_nFocus;
  EXPECT_EQ(COLORREF(-1), f.slider.SetBackgroundColor(RGB(1, 99, 1)));
  EXPECT_EQ(nFocusBefore + 1, f.host.m_nFocus);
  EXPECT_EQ(f.slider.m_hWnd, ::GetFocus());
  EXPECT_EQ(RGB(1, 99, 1), f.slider.SetBackgroundColor(COLORREF(-1)));
}

TEST(SliderWndTest, SystemChangesReachThePainter) {
  SliderFixture f(TBS_AUTOTICKS);
  f.slider.SendMessage(WM_SYSCOLORCHANGE);
  f.slider.SendMessage(WM_THEMECHANGED);
  ASSERT_EQ(2u, f.pPainter->m_systemChanges.size());
  EXPECT_EQ("colours", f.pPainter->m_systemChanges[0]);
  EXPECT_EQ("theme", f.pPainter->m_systemChanges[1]);
}
