// The caption bar of a collapsible group in the native look: the built-in
// button placed at the right end, recoloured to the caption's colours, with
// its chevron; the title beside it; the background's corners by scheme.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/foundation/CExtBitmap.h"

#include <vector>

using namespace native_test;
using testing_support::DibSurface;

namespace {

// Records what the caption hands to the shared operations, and which glyphs
// it draws where.
class RecordingNative : public Ready<CExtPaintManagerNativeXP> {
 public:
  INT m_nScheme = 0;
  CRect m_rcText;
  bool m_bTextDrawn = false;
  bool m_bRoundedLeft = false, m_bRoundedRight = false, m_bGradient = false;
  struct GlyphAt {
    INT x, y, cx, cy;
    COLORREF clr;
  };
  std::vector<GlyphAt> m_glyphs;

  INT GetVisualStyleColorScheme() override { return m_nScheme; }
  void DrawGroupCaptionBackground(CDC&, const RECT&, INT, INT, bool, bool bRoundLeft,
                                  bool bRoundRight, bool bGradient, CObject*) override {
    m_bRoundedLeft = bRoundLeft;
    m_bRoundedRight = bRoundRight;
    m_bGradient = bGradient;
  }
  void DrawGroupCaptionText(CDC&, const RECT& rc, LPCTSTR, UINT, UINT, UINT,
                            CObject*) override {
    m_rcText = rc;
    m_bTextDrawn = true;
  }
  void DrawIndexedGlyph(CDC& dc, INT x, INT y, const INDEXED_GLYPH& glyph,
                        const COLORREF* pColors) override {
    m_glyphs.push_back({x, y, glyph.m_nWidth, glyph.m_nHeight, pColors[1]});
    CExtPaintManagerNativeXP::DrawIndexedGlyph(dc, x, y, glyph, pColors);
  }
};

const COLORREF kBack = RGB(10, 20, 30);

}  // namespace

// A caption from (0, 0) to (200, 25), normal group, collapsed, not hovered.
TEST(NativeGroupCaption, TheBuiltInButtonSitsAtTheRightEndWithItsChevron) {
  RecordingNative pm;
  DibSurface surface(200, 25);
  surface.Fill(kBack);
  pm.DrawGroupCaption(*CDC::FromHandle(surface.dc()), CRect(0, 0, 200, 25), "Group", 0, 0, 0,
                      true, false, NULL);
  ASSERT_TRUE(pm.m_bTextDrawn);
  EXPECT_EQ(CRect(0, 0, 177, 25), pm.m_rcText);
  // The button covers (178, 3) to (197, 22); the chevron is centred in it
  // moved one pixel left.
  ASSERT_EQ(1u, pm.m_glyphs.size());
  EXPECT_EQ(177 + (19 - 7) / 2, pm.m_glyphs[0].x);
  EXPECT_EQ(3 + (19 - 8) / 2, pm.m_glyphs[0].y);
  EXPECT_EQ(pm.ColorByIndex(1016), pm.m_glyphs[0].clr);
  // Key-coloured corners stay transparent; the disc's rim takes the hue of
  // the caption's end colour.
  EXPECT_EQ(kBack, surface.Pixel(178, 3));
  EXPECT_EQ(kBack, surface.Pixel(196, 21));
  const COLORREF clrRim = surface.Pixel(178 + 1, 3 + 8);
  EXPECT_NE(kBack, clrRim);
  double hTarget, sTarget, lTarget, h, s, l;
  CExtBitmap::RgbToHls(pm.ColorByIndex(1022), &hTarget, &sTarget, &lTarget);
  CExtBitmap::RgbToHls(clrRim, &h, &s, &l);
  if (sTarget > 0.05) {
    EXPECT_NEAR(hTarget, h, 0.05);
  }
  EXPECT_FALSE(pm.m_bRoundedLeft || pm.m_bRoundedRight) << "no scheme: square corners";
  EXPECT_TRUE(pm.m_bGradient);
}

TEST(NativeGroupCaption, ExpandedHoveredAndSpecialGroupsChooseTheirGlyphAndColour) {
  struct Case {
    const char* name;
    UINT nHover, nSpecial;
    bool bExpanded;
    INT nGlyphY;
    INT nColorId;
  };
  const Case cases[] = {
      {"expanded", 0, 0, true, 3 + (19 - 8) / 2 - 1, 1016},
      {"hovered", 1, 0, false, 3 + (19 - 8) / 2, 1017},
      {"special", 0, 1, false, 3 + (19 - 8) / 2, 1018},
      {"special hovered", 1, 1, true, 3 + (19 - 8) / 2 - 1, 1019},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingNative pm;
    DibSurface surface(200, 25);
    pm.DrawGroupCaption(*CDC::FromHandle(surface.dc()), CRect(0, 0, 200, 25), "Group",
                        c.nHover, 0, c.nSpecial, true, c.bExpanded, NULL);
    ASSERT_EQ(1u, pm.m_glyphs.size());
    EXPECT_EQ(c.nGlyphY, pm.m_glyphs[0].y);
    EXPECT_EQ(pm.ColorByIndex(c.nColorId), pm.m_glyphs[0].clr);
  }
}

TEST(NativeGroupCaption, WithoutRoomOrButtonTheTitleKeepsTheFullWidth) {
  for (const CRect& rc : {CRect(0, 0, 22, 25), CRect(0, 0, 200, 25)}) {
    const bool bNarrow = rc.Width() < 100;
    RecordingNative pm;
    DibSurface surface(200, 25);
    surface.Fill(kBack);
    pm.DrawGroupCaption(*CDC::FromHandle(surface.dc()), rc, "Group", 0, 0, 0, bNarrow, false,
                        NULL);
    EXPECT_EQ(rc, pm.m_rcText);
    EXPECT_TRUE(pm.m_glyphs.empty());
    EXPECT_EQ(kBack, surface.Pixel(10, 12)) << "no button drawn";
  }
}

TEST(NativeGroupCaption, ASchemeRoundsTheTopCornersAndLightensSpecialButtonsOnSilver) {
  auto discCentre = [](INT nScheme) {
    RecordingNative pm;
    pm.m_nScheme = nScheme;
    DibSurface surface(200, 25);
    surface.Fill(kBack);
    pm.DrawGroupCaption(*CDC::FromHandle(surface.dc()), CRect(0, 0, 200, 25), "Group", 0, 0,
                        1, true, false, NULL);
    EXPECT_TRUE(pm.m_bRoundedLeft && pm.m_bRoundedRight);
    // The disc's dark inside, away from the chevron.
    double h, s, l;
    CExtBitmap::RgbToHls(surface.Pixel(178 + 4, 3 + 12), &h, &s, &l);
    return l;
  };
  // The special disc gets +0.5 lightness on silver, +0.15 on blue.
  EXPECT_GT(discCentre(3), discCentre(1) + 0.1);
}
