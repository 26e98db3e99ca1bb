// Group boxes, static text colours, grid buttons, sort arrows, report
// column headers and the disabled-icon constants of the classic looks.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

#include <gtest/gtest.h>

#include <memory>

using namespace colours_test;

namespace {

}  // namespace

// Group boxes ------------------------------------------------------------------------------

TEST(GroupBoxTest, EtchedFrameWithoutVisualStyles) {
  ClassicDrawingPin classic;
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManagerXP> pm;
  pm.Prepare();
  Canvas canvas(50, 30);
  EXPECT_TRUE(pm.DrawGroupBoxFrame(canvas.dc(), CRect(0, 0, 50, 30), nullptr));
  EXPECT_EQ(kS, canvas.Pixel(0, 0));
  EXPECT_EQ(kW, canvas.Pixel(49, 29));
  EXPECT_EQ(kW, canvas.Pixel(1, 1));
  EXPECT_EQ(kS, canvas.Pixel(48, 28));
  EXPECT_EQ(kBackdrop, canvas.Pixel(2, 2));
}

namespace {

// A look whose labels have a text colour of their own.
class StaticColourLook : public PinnedStyleLook<CExtPaintManager> {
 public:
  COLORREF m_clrStatic = COLORREF(-1);
  COLORREF QueryStaticTextColor(CDC&, bool, bool, bool, bool, CObject*, LPARAM) override {
    return m_clrStatic;
  }
};

}  // namespace

TEST(GroupBoxTest, CaptionColourWithoutVisualStyles) {
  ClassicDrawingPin classic;
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  StaticColourLook pm;
  pm.Prepare();
  const RECT rc = {0, 0, 80, 24};
  const UINT nFlags = DT_SINGLELINE | DT_LEFT | DT_VCENTER;
  const COLORREF kOwn = RGB(200, 0, 0), kStatic = RGB(0, 150, 0);
  const struct {
    const char* name;
    COLORREF clrGiven, clrStatic;
    bool bEnabled;
    COLORREF clrExpected;
  } kRows[] = {
      {"enabled", COLORREF(-1), COLORREF(-1), true, kT},
      {"disabled", COLORREF(-1), COLORREF(-1), false, kS},
      {"the caller's colour", kOwn, kStatic, false, kOwn},
      {"the label colour of the look", COLORREF(-1), kStatic, true, kStatic},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    pm.m_clrStatic = row.clrStatic;
    Canvas canvas(80, 24);
    EXPECT_FALSE(pm.DrawGroupBoxCaption(canvas.dc(), "HHHH", row.clrGiven, nullptr, nFlags,
                                        row.bEnabled, rc, nullptr));
    EXPECT_GT(canvas.Count(row.clrExpected), 10);
    EXPECT_EQ(OPAQUE, ::GetBkMode(canvas.dc().GetSafeHdc()));
  }
}

// With visual styles a caller's colour is still plain text in that colour;
// the frame is the style's.
TEST(GroupBoxTest, VisualStylesFrameAndExplicitCaptionColour) {
  if (!ThemingInUse()) GTEST_SKIP() << "no visual styles on this system";
  PinnedStyleLook<CExtPaintManagerXP> pm;
  pm.Prepare();
  Canvas frame(50, 30);
  EXPECT_TRUE(pm.DrawGroupBoxFrame(frame.dc(), CRect(0, 0, 50, 30), nullptr));
  EXPECT_LT(frame.Count(kBackdrop), 50 * 30);
  const COLORREF kOwn = RGB(200, 0, 0);
  Canvas caption(80, 24);
  EXPECT_FALSE(pm.DrawGroupBoxCaption(caption.dc(), "HHHH", kOwn, nullptr,
                                      DT_SINGLELINE | DT_LEFT | DT_VCENTER, true,
                                      CRect(0, 0, 80, 24), nullptr));
  EXPECT_GT(caption.Count(kOwn), 10);
}

// Grid buttons and sort arrows ------------------------------------------------------------------

namespace {

const COLORREF kFace = RGB(200, 200, 200), kLight = RGB(250, 250, 250),
               kShade = RGB(100, 100, 100), kBack = RGB(0, 0, 90), kGlyph = RGB(0, 0, 0);

// What a classic grid button of the kind shows inside its frame.
void ExpectedGridButtonInside(CExtPaintManager& pm, Canvas& canvas, const CRect& rc,
                              UINT nGlyph, bool bPressed, bool bEnabled) {
  canvas.dc().FillSolidRect(&rc, kFace);
  CRect rcInner = rc;
  rcInner.DeflateRect(2, 2);
  if (bPressed) rcInner.OffsetRect(0, 1);
  const CExtPaintManager::INDEXED_GLYPH& glyph = *CExtPaintManager::g_StockGlyphs[nGlyph];
  if (bEnabled) {
    const COLORREF arr[2] = {0, kGlyph};
    pm.DrawIndexedGlyphCentered(canvas.dc(), rcInner, glyph, arr);
  } else {
    const COLORREF arrLight[2] = {0, kLight}, arrShadow[2] = {0, kShade};
    CRect rcLight = rcInner;
    rcLight.OffsetRect(1, 1);
    pm.DrawIndexedGlyphCentered(canvas.dc(), rcLight, glyph, arrLight);
    pm.DrawIndexedGlyphCentered(canvas.dc(), rcInner, glyph, arrShadow);
  }
}

}  // namespace

TEST(GridButtonTest, ClassicButtonsPressedAndDisabled) {
  ClassicDrawingPin classic;
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  SourceObject owner;
  const CRect rc(0, 0, 17, 17);
  const UINT kGlyphs[] = {CExtPaintManager::STOCK_GLYPH_ELLIPSIS,
                          CExtPaintManager::STOCK_GLYPH_ARROW_DOWN,
                          CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_UP,
                          CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_DOWN};
  for (INT nKind = 0; nKind < 4; ++nKind)
    for (bool bPressed : {false, true})
      for (bool bEnabled : {true, false}) {
        SCOPED_TRACE(testing::Message() << "kind " << nKind << " pressed " << bPressed
                                        << " enabled " << bEnabled);
        Canvas canvas(17, 17), expected(17, 17);
        EXPECT_TRUE(pm.DrawGridButton(canvas.dc(), rc, nKind, bPressed, bEnabled, kFace, kLight,
                                      kShade, kBack, kGlyph, &owner));
        ExpectedGridButtonInside(pm, expected, rc, kGlyphs[nKind], bPressed, bEnabled);
        EXPECT_TRUE(canvas.SameIn(expected, CRect(1, 1, 16, 16)));
        // Raised, or sunken when pressed.
        EXPECT_EQ(bPressed ? kShade : kLight, canvas.Pixel(0, 0));
        EXPECT_EQ(bPressed ? kLight : kShade, canvas.Pixel(16, 16));
      }

  // No owner: nothing drawn.
  Canvas canvas(17, 17);
  EXPECT_FALSE(pm.DrawGridButton(canvas.dc(), rc, 0, false, true, kFace, kLight, kShade, kBack,
                                 kGlyph, nullptr));
  EXPECT_EQ(17 * 17, canvas.Count(kBackdrop));
}

// A themed button draws its own arrows; the ellipsis still gets its glyph.
TEST(GridButtonTest, VisualStylesKeepOnlyTheEllipsisGlyph) {
  if (!ThemingInUse()) GTEST_SKIP() << "no visual styles on this system";
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  SourceObject owner;
  const COLORREF kMarker = RGB(255, 0, 255);
  const struct {
    INT nKind;
    int nGlyphPixels;
  } kRows[] = {{0, 3}, {1, 0}, {2, 0}, {3, 0}};
  for (const auto& row : kRows) {
    Canvas canvas(17, 17);
    EXPECT_TRUE(pm.DrawGridButton(canvas.dc(), CRect(0, 0, 17, 17), row.nKind, false, true,
                                  kFace, kLight, kShade, kBack, kMarker, &owner));
    EXPECT_EQ(row.nGlyphPixels, canvas.Count(kMarker)) << row.nKind;
    EXPECT_EQ(0, canvas.Count(kBackdrop)) << row.nKind;
  }
}

// On a mid-grey face that each of the caller's colours reads on, the arrow
// is the stock glyph of its direction in those colours.
TEST(GridButtonTest, SortArrowGlyphByDirection) {
  SysColorPin pin({{COLOR_BTNFACE, kF}});
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  const COLORREF arrColors[4] = {0, RGB(80, 80, 80), RGB(255, 255, 255), RGB(0, 0, 0)};
  const CRect rc(0, 0, 16, 16);
  const struct {
    bool bTurned, bAscending;
    UINT nGlyph;
  } kRows[] = {{false, true, CExtPaintManager::STOCK_GLYPH_SORT_ARROW_UP},
               {false, false, CExtPaintManager::STOCK_GLYPH_SORT_ARROW_DOWN},
               {true, true, CExtPaintManager::STOCK_GLYPH_SORT_ARROW_LEFT},
               {true, false, CExtPaintManager::STOCK_GLYPH_SORT_ARROW_RIGHT}};
  for (const auto& row : kRows) {
    Canvas canvas(16, 16), expected(16, 16);
    EXPECT_TRUE(pm.DrawSortArrow(canvas.dc(), rc, row.bTurned, row.bAscending, arrColors, nullptr));
    pm.DrawIndexedGlyphCentered(expected.dc(), rc, *CExtPaintManager::g_StockGlyphs[row.nGlyph],
                                arrColors);
    EXPECT_TRUE(canvas.SameIn(expected, rc)) << row.bTurned << row.bAscending;
    EXPECT_LT(canvas.Count(kBackdrop), 16 * 16);
  }
  Canvas canvas(16, 16);
  EXPECT_FALSE(pm.DrawSortArrow(canvas.dc(), rc, false, true, nullptr, nullptr));
  EXPECT_EQ(16 * 16, canvas.Count(kBackdrop));
}

// On a face nearly as light as the highlight (grey 243), the arrow's light
// edge would vanish and only its dark half show; every pixel of each arrow
// stands out from the face, whoever draws it.
TEST(GridButtonTest, SortArrowKeepsBothHalvesOnANearlyWhiteFace) {
  const COLORREF clrFace = RGB(243, 243, 243);
  SysColorPin pin({{COLOR_BTNFACE, clrFace}});
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  const COLORREF arrColors[4] = {0, RGB(160, 160, 160), RGB(255, 255, 255), RGB(105, 105, 105)};
  auto lightness = [](COLORREF c) {
    return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
  };
  const CRect rc(0, 0, 16, 16);
  for (int nArrow = 0; nArrow < 4; ++nArrow) {
    Canvas canvas(16, 16);
    canvas.dc().FillSolidRect(&rc, clrFace);
    EXPECT_TRUE(pm.DrawSortArrow(canvas.dc(), rc, nArrow >= 2, nArrow % 2 == 0, arrColors, nullptr));
    int nDrawn = 0, nFaint = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const COLORREF clr = canvas.Pixel(x, y);
        if (clr == clrFace) continue;
        ++nDrawn;
        if (abs(lightness(clr) - lightness(clrFace)) < 24) ++nFaint;
      }
    EXPECT_GT(nDrawn, 10) << "arrow " << nArrow;
    EXPECT_EQ(0, nFaint) << "arrow " << nArrow << ": pixels that vanish into the face";
  }
}

// Report grid -------------------------------------------------------------------------------

TEST(ReportHeaderTest, Office2003DrawsTheSharedImageAndSeparators) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  CExtReportGridWnd grid;  // loads the shared image
  ASSERT_FALSE(CExtReportGridWnd::g_bmpHeaderImage.IsEmpty());
  EXPECT_EQ(CSize(8, 22), CExtReportGridWnd::g_bmpHeaderImage.GetSize());
  CExtReportGridColumn* pColumn = grid.RegisterColumn("Name", NULL, true, false);
  ASSERT_NE(nullptr, pColumn);
  CExtReportGridColumn& column = *pColumn;
  const CRect rc(0, 0, 40, 22);

  PinnedStyleLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  Canvas none(40, 22);
  EXPECT_FALSE(xp.DrawReportColumnHeader(none.dc(), rc, &column));
  EXPECT_EQ(40 * 22, none.Count(kBackdrop));

  PinnedStyleLook<CExtPaintManagerOffice2003> pm;
  pm.Prepare();
  Canvas canvas(40, 22);
  EXPECT_TRUE(pm.DrawReportColumnHeader(canvas.dc(), rc, &column));
  RGBQUAD q = {};
  ASSERT_TRUE(CExtReportGridWnd::g_bmpHeaderImage.GetPixelColor(4, 10, q));
  const COLORREF clrBody = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  EXPECT_EQ(clrBody, canvas.Pixel(20, 10));
  for (int y = 2; y < 18; ++y) {
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(0, y)) << y;
    EXPECT_EQ(RGB(172, 168, 153), canvas.Pixel(39, y)) << y;
  }
  EXPECT_NE(RGB(172, 168, 153), canvas.Pixel(39, 18));

  // While the grid paints headers for a column drag: the image only.
  for (BYTE nState : {CExtReportGridWnd::HEADER_STATE_DRAG, CExtReportGridWnd::HEADER_STATE_HOT}) {
    grid.m_nHeaderState = nState;
    Canvas dragging(40, 22);
    EXPECT_TRUE(pm.DrawReportColumnHeader(dragging.dc(), rc, &column));
    EXPECT_EQ(clrBody, dragging.Pixel(0, 10)) << int(nState);
  }
  grid.m_nHeaderState = 0;

  // Without the shared image the grid paints the header itself.
  CExtBitmap saved(CExtReportGridWnd::g_bmpHeaderImage);
  CExtReportGridWnd::g_bmpHeaderImage.Empty();
  Canvas empty(40, 22);
  EXPECT_FALSE(pm.DrawReportColumnHeader(empty.dc(), rc, &column));
  EXPECT_EQ(40 * 22, empty.Count(kBackdrop));
  CExtReportGridWnd::g_bmpHeaderImage = saved;
}

TEST(ReportHeaderTest, ColumnTextColour) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  CExtReportGridColumn column;
  SourceObject other;
  EXPECT_EQ(kHT, pm.GetReportColumnTextColor(&column, 0x80));
  EXPECT_EQ(kT, pm.GetReportColumnTextColor(&column, 0x7F));
  EXPECT_EQ(COLORREF(-1), pm.GetReportColumnTextColor(&other, 0x80));
  EXPECT_EQ(COLORREF(-1), pm.GetReportColumnTextColor(nullptr, 0));
  EXPECT_EQ(COLORREF(-1), pm.GetGridHeaderTextColor(&column, 0));
  Canvas canvas(4, 4);
  EXPECT_FALSE(pm.DrawGridBackground(canvas.dc(), CRect(0, 0, 4, 4), -1, -1, 0, 0, 0x101, 0,
                                     nullptr));
  EXPECT_FALSE(pm.DrawReportColumnHeaderBackground(canvas.dc(), CRect(0, 0, 4, 4), &column));
  EXPECT_FALSE(pm.DrawReportGroupArea(canvas.dc(), CRect(0, 0, 4, 4), nullptr));
}

// Disabled icons ---------------------------------------------------------------------------

TEST(GridQueryTest, ClassicLooksLeaveLinesAndShadingToTheGrid) {
  CExtPaintManager base;
  CExtPaintManagerXP xp;
  CExtPaintManagerOffice2003 office;
  CExtPaintManagerStudio2005 studio;
  for (CExtPaintManager* pm : {static_cast<CExtPaintManager*>(&base),
                               static_cast<CExtPaintManager*>(&xp),
                               static_cast<CExtPaintManager*>(&office),
                               static_cast<CExtPaintManager*>(&studio)}) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(COLORREF(-1), pm->GetGridLineColor());
    EXPECT_DOUBLE_EQ(0.0, pm->GetShadeFactor());
  }
}

TEST(DisabledIconTest, TintAndAlphaPerLook) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> base;
  PinnedStyleLook<CExtPaintManagerXP> xp;
  PinnedStyleLook<CExtPaintManagerOffice2003> office2003;
  PinnedStyleLook<CExtPaintManagerOffice2003NoThemes> noThemes;
  PinnedStyleLook<CExtPaintManagerStudio2005> studio;
  const struct {
    const char* name;
    CExtPaintManager* pm;
    INT nScheme;
    COLORREF clr;
    double dAlpha;
  } kRows[] = {
      {"Office 2000", &base, 0, COLORREF(-1), 0.0},
      {"Office XP", &xp, 1, COLORREF(-1), 0.0},
      {"Office 2003", &office2003, 1, kF, -0.5},
      {"Office 2003 without theme colours", &noThemes, 2, kF, -0.7},
      {"Studio 2005 without a scheme", &studio, 0, kF, -0.5},
      {"Studio 2005 blue", &studio, 1, RGB(0, 0, 128), -0.7},
      {"Studio 2005 olive", &studio, 2, RGB(164, 164, 144), -0.7},
      {"Studio 2005 silver", &studio, 3, RGB(0, 0, 128), -0.7},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    studio.m_nScheme = row.nScheme;
    row.pm->RefreshSystemResources();
    row.pm->BuildColorTable();
    EXPECT_EQ(row.clr, row.pm->GetDisabledIconColor());
    EXPECT_DOUBLE_EQ(row.dAlpha, row.pm->GetDisabledIconAlphaFactor());
  }
}
