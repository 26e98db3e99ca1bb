// Check boxes and radio buttons: glyph sizes, the layout of glyph, caption
// and focus rectangle, the written-back flags, and the classic glyph each
// state code asks for.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

using namespace painter_pixels;
using testing_support::TestWindow;
typedef CExtPaintManager::CHECK_RADIO_DRAW_INFO CheckInfo;

namespace {

const COLORREF kCheckBack = RGB(1, 2, 3);

CheckInfo Check(CObject* pSource, const RECT& rcItem, LPCTSTR pszText, UINT nAlign = 8,
                bool bGlyphOnRight = false) {
  CheckInfo info;
  info.Init(pSource, 1, bGlyphOnRight, false, rcItem, pszText, false, false, true, false,
            nAlign, NULL, false);
  return info;
}

bool ThemedGlyphs() { return g_PaintManagerHolder.m_UxTheme.IsThemingUsable(true); }

}  // namespace

TEST(CheckRadioTest, GlyphIsThirteenPixelsScaledByResolution) {
  UnthemedScope unthemed;
  IdColorLook<CExtPaintManager> pm;
  DibSurface surface(4, 4);
  SurfaceDC dc(surface);
  CWnd source;
  CheckInfo info = Check(&source, CRect(0, 0, 50, 20), "x");
  ResolutionScope scope;
  scope.Set(96, 96);
  EXPECT_EQ(CSize(13, 13), pm.CalcCheckBoxGlyphSize(dc, info));
  scope.Set(120, 144);
  EXPECT_EQ(CSize(16, 20), pm.CalcRadioBoxGlyphSize(dc, info));
}

TEST(CheckRadioTest, LayoutPlacesTheGlyphByTheAlignmentWord) {
  IdColorLook<CExtPaintManagerXP> pm;
  CWnd source;
  struct Case {
    const char* name;
    RECT rcItem;
    LPCTSTR pszText;
    UINT nAlign;
    bool bGlyphOnRight;
    RECT rcGlyph;
  };
  const Case cases[] = {
      {"centred: half of 7 below the top", {0, 0, 100, 20}, "Caption", 8, false, {0, 3, 13, 16}},
      {"top", {0, 0, 100, 20}, "Caption", 4, false, {0, 0, 13, 13}},
      {"bottom, item not at the top", {5, 30, 105, 60}, "Caption", 16, false, {5, 47, 18, 60}},
      {"glyph on the right", {0, 0, 100, 20}, "Caption", 8, true, {87, 3, 100, 16}},
      {"no caption: the glyph stays at the top", {0, 0, 100, 20}, "", 8, false, {0, 0, 13, 13}},
      {"no room for the caption", {0, 0, 16, 20}, "Caption", 8, false, {0, 0, 13, 13}},
      {"empty item: nothing", {0, 0, 0, 20}, "Caption", 8, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(120, 70);
    SurfaceDC dc(surface);
    CheckInfo info = Check(&source, c.rcItem, c.pszText, c.nAlign, c.bGlyphOnRight);
    RECT rcGlyph;
    pm.DrawCheckRadioLayout(dc, info, 13, 13, rcGlyph);
    EXPECT_EQ(CRect(c.rcGlyph), CRect(rcGlyph));
  }
}

// Even a caption too long for its area.
TEST(CheckRadioTest, CaptionAndFocusStayInsideTheTextArea) {
  IdColorLook<CExtPaintManager> pm;
  CWnd source;
  for (bool bGlyphOnRight : {false, true}) {
    SCOPED_TRACE(bGlyphOnRight ? "glyph on the right" : "glyph on the left");
    DibSurface surface(120, 30);
    surface.Fill(kCheckBack);
    SurfaceDC dc(surface);
    const CRect rcItem(10, 5, 110, 25);
    CheckInfo info = Check(&source, rcItem, "W&ide caption text", 1 | 8, bGlyphOnRight);
    info.m_bFocus = true;
    RECT rcGlyph;
    pm.DrawCheckRadioLayout(dc, info, 13, 13, rcGlyph);
    // The text area: beside the glyph with a gap of 4 (left) or 2 (right),
    // one pixel in on every side; the focus frame may reach one pixel
    // further towards the glyph.
    const CRect rcArea = bGlyphOnRight ? CRect(12, 6, 94, 24) : CRect(28, 6, 109, 24);
    CRect rcAllowed(rcArea);
    if (bGlyphOnRight) rcAllowed.right += 1;
    else rcAllowed.left -= 1;
    int nPainted = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x)
        if (surface.Pixel(x, y) != kCheckBack) {
          ++nPainted;
          EXPECT_TRUE(rcAllowed.PtInRect(CPoint(x, y))) << x << "," << y;
        }
    EXPECT_GT(nPainted, 0);
  }
}

TEST(CheckRadioTest, DisabledControlLosesHoverAndFocus) {
  UnthemedScope unthemed;
  IdColorLook<CExtPaintManagerOffice2003> pm;
  CWnd source;
  DibSurface plain(120, 30), focused(120, 30);
  plain.Fill(kCheckBack);
  focused.Fill(kCheckBack);
  CheckInfo info = Check(&source, CRect(0, 0, 120, 30), "Caption");
  info.m_bEnabled = false;
  info.m_nGlyphState = 9;
  {
    SurfaceDC dc(plain);
    pm.DrawCheckBoxControl(dc, info);
  }
  info.m_bFocus = info.m_bHover = true;
  {
    SurfaceDC dc(focused);
    pm.DrawCheckBoxControl(dc, info);
  }
  EXPECT_FALSE(info.m_bFocus);
  EXPECT_FALSE(info.m_bHover);
  EXPECT_EQ(0, CountDifferences(plain, focused));
  EXPECT_EQ(CRect(0, 8, 13, 21), info.m_rcGlyph);
}

namespace {
// A painter whose static-text colour wins over the record's.
class StaticColorLook : public IdColorLook<CExtPaintManager> {
 public:
  COLORREF QueryStaticTextColor(CDC&, bool, bool, bool, bool, CObject*, LPARAM) override {
    return RGB(0, 0, 0);
  }
};
}  // namespace

TEST(CheckRadioTest, PainterTextColourOverridesTheRecordColours) {
  StaticColorLook pm;
  CWnd source;
  DibSurface surface(120, 30);
  surface.Fill(RGB(255, 255, 255));
  SurfaceDC dc(surface);
  CheckInfo info = Check(&source, CRect(0, 0, 120, 30), "IIIIIIII");
  info.m_clrTextNormal = RGB(250, 0, 0);
  RECT rcGlyph;
  pm.DrawCheckRadioLayout(dc, info, 13, 13, rcGlyph);
  // Whatever the font's smoothing, no pixel leans towards the record's red.
  int nDark = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      const COLORREF clr = surface.Pixel(x, y);
      EXPECT_LE(GetRValue(clr), GetGValue(clr) + 8) << x << "," << y;
      nDark += GetRValue(clr) < 128;
    }
  EXPECT_GT(nDark, 0);
}

// The classic glyph of every state code is the frame control the code's
// flags ask for; radio buttons have no mixed state.
TEST(CheckRadioTest, ClassicGlyphOfEveryStateCode) {
  UnthemedScope unthemed;
  IdColorLook<CExtPaintManagerXP> pm;
  TestWindow window;
  CWnd source;
  ASSERT_TRUE(source.Attach(window.hwnd()));
  const UINT kCheckFlags[12] = {0,
                                DFCS_CHECKED,
                                DFCS_CHECKED | DFCS_BUTTON3STATE,
                                DFCS_PUSHED,
                                DFCS_CHECKED | DFCS_PUSHED,
                                DFCS_CHECKED | DFCS_PUSHED | DFCS_BUTTON3STATE,
                                0,
                                DFCS_CHECKED,
                                DFCS_CHECKED | DFCS_BUTTON3STATE,
                                DFCS_INACTIVE,
                                DFCS_CHECKED | DFCS_INACTIVE,
                                DFCS_CHECKED | DFCS_INACTIVE | DFCS_BUTTON3STATE};
  auto reference = [](DibSurface& surface, UINT nFlags) {
    surface.Fill(kCheckBack);
    RECT rc = {2, 2, 15, 15};
    ::DrawFrameControl(surface.dc(), &rc, DFC_BUTTON, nFlags);
  };
  for (bool bFlat : {false, true}) {
    ::SetWindowLong(window.hwnd(), GWL_STYLE,
                    (::GetWindowLong(window.hwnd(), GWL_STYLE) & ~BS_FLAT) |
                        (bFlat ? BS_FLAT : 0));
    for (INT nCode = -1; nCode <= 12; ++nCode) {
      for (bool bRadio : {false, true}) {
        SCOPED_TRACE(testing::Message() << (bRadio ? "radio " : "check ") << nCode
                                        << (bFlat ? " flat" : ""));
        UINT nFlags = nCode >= 0 && nCode < 12 ? kCheckFlags[nCode] : 0;
        if (bRadio && (nFlags & DFCS_BUTTON3STATE) != 0) nFlags = 0;
        if (bRadio) nFlags |= DFCS_BUTTONRADIO;
        if (bFlat) nFlags |= DFCS_FLAT;
        DibSurface ours(17, 17), theirs(17, 17);
        reference(theirs, nFlags);
        ours.Fill(kCheckBack);
        SurfaceDC dc(ours);
        CheckInfo info = Check(&source, CRect(0, 0, 17, 17), "");
        info.m_nGlyphState = nCode;
        info.m_rcGlyph.SetRect(2, 2, 15, 15);
        if (bRadio) pm.DrawRadioBoxGlyph(dc, info);
        else pm.DrawCheckBoxGlyph(dc, info);
        EXPECT_EQ(0, CountDifferences(ours, theirs));
      }
    }
  }
  source.Detach();

  // A checked box shows its 7 x 7 check mark; no source, no glyph.
  DibSurface checked(17, 17), unchecked(17, 17);
  reference(checked, DFCS_CHECKED);
  reference(unchecked, 0);
  EXPECT_GE(CountDifferences(checked, unchecked), 7);
  SurfaceDC dc(unchecked);
  unchecked.Fill(kCheckBack);
  CheckInfo info = Check(NULL, CRect(0, 0, 17, 17), "");
  info.m_rcGlyph.SetRect(2, 2, 15, 15);
  pm.DrawCheckBoxGlyph(dc, info);
  EXPECT_EQ(17 * 17, CountOf(unchecked, kCheckBack));
}

// Under a visual style the glyph is the style's part in the state the code
// names, at the style's size.
TEST(CheckRadioTest, ThemedGlyphOfEveryStateCode) {
  if (!ThemedGlyphs()) GTEST_SKIP() << "no visual style is in use";
  IdColorLook<CExtPaintManagerOffice2003> pm;
  CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
  CWnd source;
  // Theme states by code (check box, radio button); 0 for radio buttons'
  // mixed codes and for unknown codes.
  const int kStates[13][2] = {{1, 1},  {5, 5}, {9, 0},  {3, 3},  {7, 7},  {11, 0}, {2, 2},
                              {6, 6},  {10, 0}, {4, 4}, {8, 8},  {12, 0}, {0, 0}};
  for (INT nCode = 0; nCode <= 12; ++nCode) {
    for (int nKind = 0; nKind < 2; ++nKind) {
      const bool bRadio = nKind == 1;
      SCOPED_TRACE(testing::Message() << (bRadio ? "radio " : "check ") << nCode);
      const int nPart = bRadio ? 2 : 3;
      DibSurface ours(17, 17), theirs(17, 17);
      theirs.Fill(kCheckBack);
      RECT rc = {2, 2, 15, 15};
      ASSERT_NE(nullptr, theme.OpenThemeCached(NULL, L"BUTTON"));
      theme.CallDrawThemeBackground(theirs.dc(), nPart, kStates[nCode][nKind], &rc, &rc);
      theme.CloseCurrentTheme(false);
      ours.Fill(kCheckBack);
      SurfaceDC dc(ours);
      CheckInfo info = Check(&source, CRect(0, 0, 17, 17), "");
      info.m_nGlyphState = nCode;
      info.m_rcGlyph = rc;
      if (bRadio) pm.DrawRadioBoxGlyph(dc, info);
      else pm.DrawCheckBoxGlyph(dc, info);
      EXPECT_EQ(0, CountDifferences(ours, theirs));
    }
  }
  // The size is the style's.
  DibSurface surface(4, 4);
  SurfaceDC dc(surface);
  CheckInfo info = Check(&source, CRect(0, 0, 50, 20), "x");
  SIZE size = {0, 0};
  ASSERT_NE(nullptr, theme.OpenThemeCached(NULL, L"BUTTON"));
  ASSERT_EQ(S_OK, theme.CallGetThemePartSize(dc.GetSafeHdc(), 3, 5, NULL, TS_TRUE, &size));
  EXPECT_EQ(CSize(size), pm.CalcCheckBoxGlyphSize(dc, info));
}
