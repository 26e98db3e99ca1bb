// Caption buttons of control bars in the base look, the XP family and the
// Studio 2005 choice between them; the drop marker and the customize
// selection frame.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/painters/CExtColorContrast.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

using namespace painter_pixels;
using colours_test::SysColorPin;
typedef CExtPaintManager PM;
typedef CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO NcInfo;

namespace {

const COLORREF kCaptionBack = RGB(1, 2, 3);
// The base look reads these from the system directly.
const COLORREF kFace = RGB(200, 190, 180), kShadow = RGB(100, 90, 80),
               kDark = RGB(40, 30, 20), kLight = RGB(250, 240, 230);

SysColorPin* PinButtonColours() {
  return new SysColorPin({{COLOR_BTNFACE, kFace},
                          {COLOR_BTNSHADOW, kShadow},
                          {COLOR_3DDKSHADOW, kDark},
                          {COLOR_BTNHIGHLIGHT, kLight}});
}

NcInfo Nc(CExtBarNcAreaButton* pSource, const RECT& rc, UINT nGlyph, bool bHover, bool bPushed,
          bool bEnabled, bool bResizable, bool bActive, bool bFloating) {
  NcInfo info;
  info.Init(pSource, rc, nGlyph, bHover, bPushed, bEnabled, bResizable, bActive, bFloating);
  return info;
}

}  // namespace

TEST(CaptionButtonTest, BaseLookFillsAndFramesItsOwnSquare) {
  std::unique_ptr<SysColorPin> pin(PinButtonColours());
  IdColorLook<CExtPaintManager> pm;
  // 15 x 14 at (10,10): the odd width loses a pixel at the left; docked, the
  // square grows by one on every side and by one more at left and top.
  const CRect rcItem(10, 10, 25, 24);
  const CRect rcSquare(9, 8, 26, 25);
  struct Case {
    const char* name;
    bool bHover, bPushed, bEnabled;
    COLORREF clrTL, clrBR, clrInnerTL;
  };
  const Case cases[] = {
      {"idle: raised", false, false, true, kLight, kShadow, kFace},
      {"hovered: face and dark shadow outside the raised frame", true, false, true, kFace, kDark,
       kLight},
      {"pushed: sunken", false, true, true, kShadow, kLight, kFace},
      {"disabled and pushed: raised", false, true, false, kLight, kShadow, kFace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(40, 40);
    surface.Fill(kCaptionBack);
    SurfaceDC dc(surface);
    NcInfo info = Nc(NULL, rcItem, PM::STOCK_GLYPH_CLOSE, c.bHover, c.bPushed, c.bEnabled, true,
                     true, false);
    pm.DrawBarNcButton(dc, info);
    EXPECT_EQ(c.clrTL, surface.Pixel(rcSquare.left, rcSquare.top));
    EXPECT_EQ(c.clrBR, surface.Pixel(rcSquare.right - 1, rcSquare.bottom - 1));
    EXPECT_EQ(c.clrInnerTL, surface.Pixel(rcSquare.left + 1, rcSquare.top + 1));
    EXPECT_EQ(kCaptionBack, surface.Pixel(rcSquare.left - 1, rcSquare.top));
    EXPECT_EQ(kCaptionBack, surface.Pixel(rcSquare.left, rcSquare.top - 1));
    EXPECT_EQ(kCaptionBack, surface.Pixel(rcSquare.right, rcSquare.bottom - 1));
    // The medium cross replaces the close glyph, in the record too; it is
    // black, or shadow when disabled, and moves with a push.
    EXPECT_EQ(PM::STOCK_GLYPH_CLOSE_MEDIUM, info.m_nGlyph);
    const CRect rcInk = BoundsOf(surface, c.bEnabled ? RGB(0, 0, 0) : kShadow);
    const CPoint ptGlyph(rcSquare.left + (rcSquare.Width() - 9) / 2 + (c.bPushed && c.bEnabled),
                         rcSquare.top + (rcSquare.Height() - 9) / 2 + (c.bPushed && c.bEnabled));
    if (c.bEnabled) {
      // Medium cross: ink from cell (1,1) to cell (7,6).
      EXPECT_EQ(CRect(ptGlyph.x + 1, ptGlyph.y + 1, ptGlyph.x + 8, ptGlyph.y + 7), rcInk);
    }
  }

  // Floating: no growth but the left and top pixel.
  DibSurface surface(40, 40);
  surface.Fill(kCaptionBack);
  SurfaceDC dc(surface);
  NcInfo info = Nc(NULL, CRect(10, 10, 24, 24), PM::STOCK_GLYPH_PIN, false, false, true, true,
                   true, true);
  pm.DrawBarNcButton(dc, info);
  EXPECT_EQ(kLight, surface.Pixel(9, 9));
  EXPECT_EQ(kShadow, surface.Pixel(23, 23));
  EXPECT_EQ(kCaptionBack, surface.Pixel(24, 24));
  EXPECT_EQ(PM::STOCK_GLYPH_PIN, info.m_nGlyph);
}

TEST(CaptionButtonTest, XpFamilyPaintsOnlyWhenHotAndUsesTheThinCrossWhenDocked) {
  std::unique_ptr<SysColorPin> pin(PinButtonColours());
  IdColorLook<CExtPaintManagerXP> pm;
  const CRect rcItem(10, 10, 25, 25);  // odd: the glyph square starts at (11,11)
  struct Case {
    const char* name;
    bool bHover, bPushed, bEnabled, bResizable, bActive, bFloating;
    COLORREF clrFill, clrRing, clrGlyph;
    UINT nGlyphDrawn;
  };
  // An idle glyph stands on the band painted before it (here kCaptionBack) and
  // reads on it: its colour, pulled until it does.
  auto onBack = [](COLORREF clr) { return CExtColorContrast::ReadableInk(clr, kCaptionBack); };
  const Case cases[] = {
      {"idle, active bar: light glyph", false, false, true, true, true, false, kCaptionBack,
       kCaptionBack, onBack(IdColor(COLOR_HIGHLIGHTTEXT)), PM::STOCK_GLYPH_CLOSE_THIN},
      {"idle, inactive bar", false, false, true, true, false, false, kCaptionBack, kCaptionBack,
       onBack(IdColor(COLOR_3DDKSHADOW)), PM::STOCK_GLYPH_CLOSE_THIN},
      // A tool bar is never the active bar: its frame's band is the light
      // inactive one.
      {"idle, floating tool bar: dark glyph", false, false, true, false, false, true, kCaptionBack,
       kCaptionBack, onBack(IdColor(COLOR_3DDKSHADOW)), PM::STOCK_GLYPH_CLOSE},
      {"hovered, inactive bar", true, false, true, true, false, false, IdColor(1001),
       IdColor(2004), RGB(0, 0, 0), PM::STOCK_GLYPH_CLOSE_THIN},
      {"pushed, active bar", false, true, true, true, true, true, IdColor(2003), IdColor(2003),
       RGB(0, 0, 0), PM::STOCK_GLYPH_CLOSE},
      {"disabled and hovered: no fill", true, false, false, true, true, false, kCaptionBack,
       kCaptionBack, IdColor(COLOR_BTNSHADOW), PM::STOCK_GLYPH_CLOSE_THIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(40, 40);
    surface.Fill(kCaptionBack);
    SurfaceDC dc(surface);
    NcInfo info = Nc(NULL, rcItem, PM::STOCK_GLYPH_CLOSE, c.bHover, c.bPushed, c.bEnabled,
                     c.bResizable, c.bActive, c.bFloating);
    pm.DrawBarNcButton(dc, info);
    EXPECT_EQ(c.clrFill, surface.Pixel(10, 10));
    EXPECT_EQ(c.clrRing, surface.Pixel(9, 9));
    EXPECT_EQ(c.clrRing, surface.Pixel(25, 25));
    EXPECT_EQ(kCaptionBack, surface.Pixel(26, 26));
    EXPECT_EQ(PM::STOCK_GLYPH_CLOSE, info.m_nGlyph);
    // The glyph, centred in (11,11,25,25), not moved when pushed: its cells
    // are the drawn glyph's.
    const PM::INDEXED_GLYPH& glyph = *PM::g_StockGlyphs[c.nGlyphDrawn];
    for (INT y = 0; y < 9; ++y)
      for (INT x = 0; x < 9; ++x)
        EXPECT_EQ(glyph.GetCell(x, y) != 0, surface.Pixel(13 + x, 13 + y) == c.clrGlyph)
            << x << "," << y;
  }
}

namespace {
class NoOptionsMenuButton : public CExtBarNcAreaButtonMenu {
 public:
  bool QueryOption() const override { return false; }
};
}  // namespace

TEST(CaptionButtonTest, Studio2005KeepsClassicButtonsOnFloatingResizableBars) {
  std::unique_ptr<SysColorPin> pin(PinButtonColours());
  IdColorLook<CExtPaintManagerStudio2005> pm;
  CExtBarNcAreaButton close;
  CExtBarNcAreaButtonMenu options;
  NoOptionsMenuButton dynamicOptions;
  struct Case {
    const char* name;
    CExtBarNcAreaButton* pSource;
    bool bResizable, bFloating, bClassic;
  };
  const Case cases[] = {
      {"floating resizable bar", &close, true, true, true},
      {"docked resizable bar", &close, true, false, false},
      {"floating tool bar", &close, false, true, false},
      {"options menu on a floating resizable bar", &options, true, true, false},
      {"options menu without options", &dynamicOptions, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(40, 40);
    surface.Fill(kCaptionBack);
    SurfaceDC dc(surface);
    NcInfo info = Nc(c.pSource, CRect(10, 10, 24, 24), PM::STOCK_GLYPH_CLOSE, false, false, true,
                     c.bResizable, true, c.bFloating);
    pm.DrawBarNcButton(dc, info);
    // The classic idle button has its raised frame; the XP one has none.
    EXPECT_EQ(c.bClassic, surface.Pixel(c.bFloating ? 9 : 8, c.bFloating ? 9 : 8) == kLight);
  }
}

// Customize marks -----------------------------------------------------------------

TEST(CustomizeMarkTest, DropMarkerBarAndEndPieces) {
  IdColorLook<CExtPaintManagerOffice2003> pm;
  EXPECT_EQ(CSize(6, 6), pm.GetDropMarkerSize());
  const CRect rcItem(10, 10, 30, 20);
  struct Case {
    const char* name;
    bool bBefore, bVertical;
    std::vector<RECT> parts;
  };
  const Case cases[] = {
      // Columns 9 and 10 across the left edge, one pixel beyond the item at
      // each end; a 6-pixel tip row and a 4-pixel row inside it.
      {"before, vertical", true, true, {{9, 9, 11, 21}, {7, 9, 13, 10}, {8, 10, 12, 11},
                                        {7, 20, 13, 21}, {8, 19, 12, 20}}},
      {"after, vertical", false, true, {{29, 9, 31, 21}, {27, 9, 33, 10}, {28, 10, 32, 11},
                                        {27, 20, 33, 21}, {28, 19, 32, 20}}},
      {"before, horizontal", true, false, {{9, 9, 31, 11}, {9, 7, 10, 13}, {10, 8, 11, 12},
                                           {30, 7, 31, 13}, {29, 8, 30, 12}}},
      // Below the item the bar ends a pixel earlier on the right.
      {"after, horizontal", false, false, {{9, 19, 30, 21}, {9, 17, 10, 23}, {10, 18, 11, 22},
                                           {29, 17, 30, 23}, {28, 18, 29, 22}}},
  };
  const COLORREF clr = IdColor(COLOR_BTNTEXT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(40, 30);
    surface.Fill(kCaptionBack);
    SurfaceDC dc(surface);
    pm.DrawDropMarker(dc, rcItem, c.bBefore, c.bVertical);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        bool bInMarker = false;
        for (const RECT& rc : c.parts) bInMarker |= ::PtInRect(&rc, POINT{x, y}) != FALSE;
        EXPECT_EQ(bInMarker, surface.Pixel(x, y) == clr) << x << "," << y;
      }
  }
}

TEST(CustomizeMarkTest, SelectionFrameIsTwoNestedRingsWhenVisible) {
  IdColorLook<CExtPaintManagerXP> pm;
  const COLORREF clr = IdColor(COLOR_BTNTEXT);
  DibSurface surface(40, 30);
  surface.Fill(kCaptionBack);
  SurfaceDC dc(surface);
  pm.DrawCustomizeSelectionFrame(dc, CRect(5, 5, 25, 20));
  EXPECT_EQ(clr, surface.Pixel(5, 5));
  EXPECT_EQ(clr, surface.Pixel(6, 6));
  EXPECT_EQ(clr, surface.Pixel(24, 19));
  EXPECT_EQ(clr, surface.Pixel(23, 18));
  EXPECT_EQ(kCaptionBack, surface.Pixel(7, 7));
  EXPECT_EQ(2 * (20 + 15) - 4 + 2 * (18 + 13) - 4, CountOf(surface, clr));

  // Outside the clipping region nothing is drawn.
  surface.Fill(kCaptionBack);
  CRgn clip;
  clip.CreateRectRgn(30, 0, 40, 30);
  dc.SelectClipRgn(&clip);
  pm.DrawCustomizeSelectionFrame(dc, CRect(5, 5, 25, 20));
  dc.SelectClipRgn(NULL);
  EXPECT_EQ(0, CountOf(surface, clr));
}
