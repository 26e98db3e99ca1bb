// Indexed glyphs: the glyph set and its turned copies, the record's copy,
// turn and region, drawing cell by cell and centred, the expand-button
// images and the symbol-font arrows.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace painter_pixels;
typedef CExtPaintManager PM;
typedef CExtPaintManager::INDEXED_GLYPH Glyph;

namespace {

// The cells as rows of characters, as the glyphs are written in the source:
// '.' index 0, '#' 1, 'o' 2, '+' 3.
std::vector<std::string> Picture(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (INT y = 0; y < glyph.m_nHeight; ++y) {
    std::string row;
    for (INT x = 0; x < glyph.m_nWidth; ++x) row += ".#o+"[glyph.GetCell(x, y) & 3];
    rows.push_back(row);
  }
  return rows;
}

const Glyph& Stock(UINT nId) { return *PM::g_StockGlyphs[nId]; }

}  // namespace

// The glyph set ------------------------------------------------------------------

TEST(GlyphSetTest, EveryStockGlyphHasItsSizeAndColourCount) {
  struct Row {
    UINT nId;
    INT w, h, nColors;
  };
  const Row rows[] = {
      {0, 9, 9, 2},   {1, 9, 9, 2},   {2, 9, 9, 2},   {3, 9, 9, 2},   {4, 9, 9, 2},
      {5, 9, 9, 2},   {6, 9, 9, 2},   {7, 9, 9, 2},   {8, 9, 9, 2},   {9, 9, 9, 2},
      {10, 9, 9, 2},  {11, 9, 9, 2},  {12, 9, 9, 2},  {13, 9, 9, 2},  {14, 9, 9, 2},
      {15, 9, 9, 2},  {16, 9, 9, 2},  {17, 9, 9, 2},  {18, 9, 9, 2},  {19, 9, 9, 2},
      {20, 9, 9, 2},  {21, 9, 9, 2},  {22, 9, 9, 2},  {23, 9, 9, 2},  {24, 9, 9, 2},
      {25, 9, 9, 2},  {26, 9, 9, 2},  {27, 9, 9, 2},  {28, 11, 11, 2}, {29, 11, 11, 2},
      {30, 11, 11, 2}, {31, 11, 11, 2}, {32, 11, 11, 2}, {33, 11, 11, 2}, {34, 11, 11, 2},
      {35, 11, 11, 2}, {36, 5, 3, 2},  {37, 5, 3, 2},  {38, 3, 5, 2},  {39, 3, 5, 2},
      {40, 9, 3, 2},  {41, 10, 10, 4}, {42, 10, 10, 4}, {43, 10, 10, 4}, {44, 10, 10, 4},
      {45, 7, 7, 2},  {46, 7, 12, 2}, {47, 5, 3, 2},  {48, 7, 8, 2},  {49, 7, 8, 2},
      {50, 9, 9, 3},  {51, 9, 9, 3},  {52, 7, 7, 2},  {53, 7, 7, 2},  {54, 7, 7, 2},
      {55, 7, 7, 2},  {56, 9, 5, 2},  {57, 9, 5, 2},  {58, 5, 9, 2},  {59, 5, 9, 2},
  };
  ASSERT_EQ(size_t(PM::STOCK_GLYPH_COUNT), sizeof(rows) / sizeof(rows[0]));
  std::set<const Glyph*> distinct;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nId);
    const Glyph* pGlyph = PM::g_StockGlyphs[row.nId];
    ASSERT_NE(nullptr, pGlyph);
    EXPECT_GE(pGlyph, &PM::g_GlyphSet[0]);
    EXPECT_LT(pGlyph, &PM::g_GlyphSet[PM::GLYPH_SET_COUNT]);
    EXPECT_EQ(row.w, pGlyph->m_nWidth);
    EXPECT_EQ(row.h, pGlyph->m_nHeight);
    EXPECT_EQ(row.nColors, pGlyph->m_nColors);
    EXPECT_NE(nullptr, pGlyph->m_pCells);
    distinct.insert(pGlyph);
  }
  EXPECT_EQ(size_t(PM::STOCK_GLYPH_COUNT), distinct.size());
  // The glyphs without a stock id lead the set.
  EXPECT_EQ(0, distinct.count(&PM::g_GlyphSet[PM::GLYPH_DOUBLE_CHEVRON_DOWN]));
}

TEST(GlyphSetTest, TurnedGlyphsPointTheWayTheirNamesSay) {
  struct Row {
    const char* name;
    const Glyph& glyph;
    std::vector<std::string> picture;
  };
  const Row rows[] = {
      {"drop arrow", PM::g_GlyphSet[PM::GLYPH_DROP_ARROW], {"#####", ".###.", "..#.."}},
      {"drop arrow left", PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_LEFT],
       {"..#", ".##", "###", ".##", "..#"}},
      {"drop arrow right", PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_RIGHT],
       {"#..", "##.", "###", "##.", "#.."}},
      {"drop arrow under bar, right", PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_UNDER_BAR_RIGHT],
       {"#..#..", "#..##.", "#..###", "#..##.", "#..#.."}},
      {"small chevron down", PM::g_GlyphSet[PM::GLYPH_SMALL_CHEVRON_DOWN],
       {".###.", "..#..", ".....", ".....", ".###.", "..#.."}},
      {"arrow left", Stock(PM::STOCK_GLYPH_ARROW_LEFT),
       {".........", ".....#...", "....##...", "...###...", "..####...", "...###...",
        "....##...", ".....#...", "........."}},
      {"arrow down", Stock(PM::STOCK_GLYPH_ARROW_DOWN),
       {".........", ".........", ".........", ".#######.", "..#####..", "...###...",
        "....#....", ".........", "........."}},
      {"pin sideways", Stock(PM::STOCK_GLYPH_PIN_SIDEWAYS),
       {".........", "...#.....", "...######", "...#....#", ".###....#", "...######",
        "...######", "...#.....", "........."}},
      {"corner arrow top-right", Stock(PM::STOCK_GLYPH_CORNER_ARROW_TOP_RIGHT),
       {"...########", "....#######", ".....######", ".....######", "....#######",
        "...########", "..#####..##", "...###....#", "....#......", "...........",
        "..........."}},
      {"sort arrow left", Stock(PM::STOCK_GLYPH_SORT_ARROW_LEFT),
       {"........#+", "......#+#+", "....#+#..+", "..#+#....+", "##+......+",
        "ooo......+", "..ooo....+", "....ooo..+", "......ooo+", "........oo"}},
      {"wide arrow up", Stock(PM::STOCK_GLYPH_WIDE_ARROW_UP),
       {"....#....", "...###...", "..#####..", ".#######.", "#########"}},
      {"tall arrow left", Stock(PM::STOCK_GLYPH_TALL_ARROW_LEFT),
       {"....#", "...##", "..###", ".####", "#####", ".####", "..###", "...##", "....#"}},
      {"small arrow right", Stock(PM::STOCK_GLYPH_SMALL_ARROW_RIGHT),
       {"#..", "##.", "###", "##.", "#.."}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.picture, Picture(row.glyph)) << row.name;

  // Rotations that close a cycle give their source back.
  EXPECT_EQ(Picture(Stock(PM::STOCK_GLYPH_ARROW_UP)),
            Picture(Glyph(Stock(PM::STOCK_GLYPH_ARROW_RIGHT), 270)));
  EXPECT_EQ(Picture(Stock(PM::STOCK_GLYPH_CORNER_ARROW_TOP_LEFT)),
            Picture(Glyph(Stock(PM::STOCK_GLYPH_CORNER_ARROW_BOTTOM_LEFT), 90)));
  EXPECT_EQ(Picture(PM::g_GlyphSet[PM::GLYPH_CHEVRON_RIGHT]),
            Picture(Glyph(PM::g_GlyphSet[PM::GLYPH_CHEVRON_DOWN], 270)));
  // The filled boxes are the boxes with colour 2 inside.
  std::vector<std::string> filled = Picture(Stock(PM::STOCK_GLYPH_BOXED_PLUS));
  for (size_t y = 1; y + 1 < filled.size(); ++y)
    for (size_t x = 1; x + 1 < filled[y].size(); ++x)
      if (filled[y][x] == '.') filled[y][x] = 'o';
  EXPECT_EQ(filled, Picture(Stock(PM::STOCK_GLYPH_FILLED_BOXED_PLUS)));
}

TEST(GlyphSetTest, MenuArrowsAndSecondCopies) {
  const Glyph& arrow = PM::g_GlyphSet[PM::GLYPH_MENU_ARROW];
  const Glyph& split = PM::g_GlyphSet[PM::GLYPH_MENU_SPLIT_ARROW];
  ASSERT_EQ(12, arrow.m_nWidth);
  ASSERT_EQ(16, arrow.m_nHeight);
  const INT widths[16] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 0};
  for (INT y = 0; y < 16; ++y) {
    SCOPED_TRACE(y);
    INT nWidth = 0;
    for (INT x = 0; x < 12; ++x) {
      nWidth += arrow.GetCell(x, y) != 0;
      EXPECT_EQ(x == 0 ? 1u : arrow.GetCell(x, y), split.GetCell(x, y)) << x;
    }
    EXPECT_EQ(widths[y], nWidth);
    if (widths[y] > 0) {
      EXPECT_EQ(1u, arrow.GetCell(6, y));
    }
  }
  EXPECT_EQ(Picture(PM::g_GlyphSet[PM::GLYPH_DROP_ARROW]),
            Picture(Stock(PM::STOCK_GLYPH_DROP_ARROW)));
  EXPECT_EQ(Picture(PM::g_GlyphSet[PM::GLYPH_DOUBLE_CHEVRON_UP]),
            Picture(Stock(PM::STOCK_GLYPH_DOUBLE_CHEVRON_UP)));
  std::vector<std::string> reversed = Picture(PM::g_GlyphSet[PM::GLYPH_DOUBLE_CHEVRON_UP]);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, Picture(Stock(PM::STOCK_GLYPH_DOUBLE_CHEVRON_DOWN)));
}

TEST(GlyphSetTest, LooksPickTheirChevronGlyphs) {
  CExtPaintManagerXP xp;
  const Glyph* xpGlyphs[4] = {&PM::g_GlyphSet[PM::GLYPH_DROP_ARROW],
                              &PM::g_GlyphSet[PM::GLYPH_CHEVRON_RIGHT],
                              &PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_LEFT],
                              &PM::g_GlyphSet[PM::GLYPH_CHEVRON_DOWN]};
  CExtPaintManagerStudio2005 studio;
  const Glyph* officeGlyphs[4] = {&PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_UNDER_BAR],
                                  &PM::g_GlyphSet[PM::GLYPH_SMALL_CHEVRON_RIGHT],
                                  &PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_UNDER_BAR_RIGHT],
                                  &PM::g_GlyphSet[PM::GLYPH_SMALL_CHEVRON_DOWN]};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xpGlyphs[i], xp.m_arrGlyphs[i]) << i;
    EXPECT_EQ(officeGlyphs[i], studio.m_arrGlyphs[i]) << i;
  }
}

// The glyph record ---------------------------------------------------------------

TEST(IndexedGlyphTest, CopiesOwnTheirCellsAndTurnWithoutTouchingTheSource) {
  const Glyph& drop = PM::g_GlyphSet[PM::GLYPH_DROP_ARROW];
  Glyph copy;
  ASSERT_TRUE(copy.Assign(drop));
  EXPECT_TRUE(copy.m_bOwnsCells);
  EXPECT_NE(drop.m_pCells, copy.m_pCells);
  EXPECT_EQ(Picture(drop), Picture(copy));

  copy.Rotate(90);
  EXPECT_EQ(3, copy.m_nWidth);
  EXPECT_EQ(5, copy.m_nHeight);
  EXPECT_EQ(std::vector<std::string>({"#####", ".###.", "..#.."}), Picture(drop));
  copy.Rotate(270);
  EXPECT_EQ(Picture(drop), Picture(copy));
  copy.Rotate(180);
  copy.Rotate(180);
  EXPECT_EQ(Picture(drop), Picture(copy));
  copy.Rotate(0);
  EXPECT_EQ(Picture(drop), Picture(copy));

  // Assigning an empty glyph empties; the size of a glyph without cells is
  // still copied.
  Glyph sizeOnly(4, 2, 3, nullptr);
  ASSERT_TRUE(copy.Assign(sizeOnly));
  EXPECT_EQ(nullptr, copy.m_pCells);
  EXPECT_FALSE(copy.m_bOwnsCells);
  EXPECT_EQ(4, copy.m_nWidth);
  EXPECT_EQ(3, copy.m_nColors);
  copy.Empty();
  EXPECT_EQ(0, copy.m_nWidth);
  EXPECT_EQ(1, copy.m_nColors);
}

namespace {
bool KeepOnlyColour(const Glyph&, INT, INT, UINT nColorIndex, LPVOID pCookie) {
  return nColorIndex != *static_cast<UINT*>(pCookie);
}
}  // namespace

TEST(IndexedGlyphTest, RegionHoldsExactlyTheCellsTheFilterKeeps) {
  const Glyph& boxed = Stock(PM::STOCK_GLYPH_BOXED_PLUS);
  CRgn rgn;
  INT bounds[8];
  for (INT& v : bounds) v = -7;
  boxed.BuildRegionFromCells(rgn, &PM::IsGlyphCellTransparent, NULL, &bounds[0],
                             &bounds[1], &bounds[2], &bounds[3], &bounds[4], &bounds[5],
                             &bounds[6], &bounds[7]);
  ASSERT_NE(nullptr, rgn.GetSafeHandle());
  for (INT y = -1; y <= 9; ++y)
    for (INT x = -1; x <= 9; ++x) {
      const bool bInk = x >= 0 && y >= 0 && x < 9 && y < 9 && boxed.GetCell(x, y) == 1;
      EXPECT_EQ(bInk, rgn.PtInRegion(x, y) != FALSE) << x << "," << y;
    }
  const INT expected[8] = {0, 0, 8, 8, 1, 1, 7, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], bounds[i]) << i;

  // A filter with a cookie: only the filled inside of the filled box.
  UINT nKeep = 2;
  INT left = -1, top = -1, right = -1, bottom = -1;
  Stock(PM::STOCK_GLYPH_FILLED_BOXED_MINUS)
      .BuildRegionFromCells(rgn, &KeepOnlyColour, &nKeep, &left, &top, &right, &bottom);
  CRect rcBox;
  rgn.GetRgnBox(&rcBox);
  EXPECT_EQ(CRect(1, 1, 8, 8), rcBox);
  EXPECT_FALSE(rgn.PtInRegion(4, 4));  // the minus stroke
  EXPECT_EQ(1, left);
  EXPECT_EQ(1, top);
  EXPECT_EQ(7, right);
  EXPECT_EQ(7, bottom);

  // An empty glyph gives a region without a handle, and no kept cells.
  Glyph empty;
  empty.BuildRegionFromCells(rgn, NULL, NULL, &left);
  EXPECT_EQ(nullptr, rgn.GetSafeHandle());
  EXPECT_EQ(0, left);
}

// Drawing ------------------------------------------------------------------------

TEST(IndexedGlyphDrawTest, CellsTakeTheirColoursAndIndexZeroStaysUntouched) {
  DibSurface surface(24, 24);
  const COLORREF kBack = RGB(1, 2, 3);
  surface.Fill(kBack);
  SurfaceDC dc(surface);
  CExtPaintManager pm;
  const COLORREF colors[4] = {RGB(9, 9, 9), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  const Glyph& sort = Stock(PM::STOCK_GLYPH_SORT_ARROW_UP);
  pm.DrawIndexedGlyph(dc, 5, 7, sort, colors);
  for (INT y = 0; y < 24; ++y)
    for (INT x = 0; x < 24; ++x) {
      const bool bInside = x >= 5 && y >= 7 && x < 15 && y < 17;
      const UINT nCell = bInside ? sort.GetCell(x - 5, y - 7) : 0;
      EXPECT_EQ(nCell == 0 ? kBack : colors[nCell], surface.Pixel(x, y)) << x << "," << y;
    }

  // The empty glyph changes no pixel; nor does a glyph outside the clip.
  surface.Fill(kBack);
  pm.DrawIndexedGlyph(dc, 0, 0, Stock(PM::STOCK_GLYPH_EMPTY), colors);
  CRgn clip;
  clip.CreateRectRgn(20, 20, 24, 24);
  dc.SelectClipRgn(&clip);
  pm.DrawIndexedGlyph(dc, 2, 2, Stock(PM::STOCK_GLYPH_MAXIMIZE), colors);
  dc.SelectClipRgn(NULL);
  for (INT y = 0; y < 24; ++y)
    for (INT x = 0; x < 24; ++x) ASSERT_EQ(kBack, surface.Pixel(x, y)) << x << "," << y;
}

TEST(IndexedGlyphDrawTest, CentredOnlyWhereTheGlyphFits) {
  CExtPaintManager pm;
  const COLORREF colors[2] = {0, RGB(255, 0, 0)};
  const Glyph& arrow = PM::g_GlyphSet[PM::GLYPH_MENU_ARROW];
  struct Case {
    const char* name;
    RECT rc;
    bool bDrawn;
    POINT ptTip;  // the arrow's rightmost cell (column 11, row 8)
  };
  const Case cases[] = {
      {"a lane 16 wide and 14 high is too low", {4, 3, 20, 17}, false, {0, 0}},
      {"a lane 16 x 16", {4, 3, 20, 19}, true, {4 + 2 + 11, 3 + 8}},
      {"odd extra space rounds toward the top-left", {4, 3, 21, 20}, true, {4 + 2 + 11, 3 + 8}},
      {"a reversed rectangle is normalised", {20, 19, 4, 3}, true, {4 + 2 + 11, 3 + 8}},
      {"an empty rectangle", {4, 3, 4, 19}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(32, 32);
    surface.Fill(RGB(255, 255, 255));
    SurfaceDC dc(surface);
    pm.DrawIndexedGlyphCentered(dc, c.rc, arrow, colors);
    INT nInk = 0;
    for (INT y = 0; y < 32; ++y)
      for (INT x = 0; x < 32; ++x) nInk += surface.Pixel(x, y) == RGB(255, 0, 0);
    EXPECT_EQ(c.bDrawn ? 36 : 0, nInk);
    if (c.bDrawn) {
      EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(c.ptTip.x, c.ptTip.y));
      EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(c.ptTip.x + 1, c.ptTip.y));
    }
  }
}

// Expand-button images ---------------------------------------------------------------

TEST(ExpandButtonGlyphTest, SmallAndLargeBoxesWithPlusOrMinus) {
  CExtPaintManager pm;
  CExtCmdIcon icon;
  RGBQUAD q;
  auto colour = [&](INT x, INT y) {
    EXPECT_TRUE(icon.m_imageNormal.GetPixelColor(x, y, q));
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  };
  for (bool bExpanded : {false, true}) {
    SCOPED_TRACE(bExpanded ? "minus" : "plus");
    pm.LoadExpandButtonGlyph(icon, bExpanded, false);
    ASSERT_EQ(CSize(9, 9), icon.GetSize());
    EXPECT_EQ(RGB(0x78, 0x98, 0xB5), colour(4, 0));
    EXPECT_EQ(RGB(0x78, 0x98, 0xB5), colour(0, 4));
    EXPECT_EQ(RGB(0xB0, 0xC2, 0xD3), colour(0, 0));
    EXPECT_EQ(RGB(0xB0, 0xC2, 0xD3), colour(8, 8));
    EXPECT_EQ(RGB(255, 255, 255), colour(1, 1));       // shading starts white
    EXPECT_EQ(RGB(0xC0, 0xB7, 0xA6), colour(1, 7));    // and ends warm grey
    EXPECT_EQ(RGB(0, 0, 0), colour(2, 4));
    EXPECT_EQ(RGB(0, 0, 0), colour(6, 4));
    EXPECT_NE(RGB(0, 0, 0), colour(1, 4));
    EXPECT_EQ(!bExpanded, colour(4, 2) == RGB(0, 0, 0));

    pm.LoadExpandButtonGlyph(icon, bExpanded, true);
    ASSERT_EQ(CSize(11, 11), icon.GetSize());
    const COLORREF kDark = RGB(0x30, 0x48, 0x60);
    EXPECT_EQ(kDark, colour(10, 5));
    EXPECT_EQ(kDark, colour(5, 10));
    EXPECT_EQ(kDark, colour(3, 5));
    EXPECT_EQ(kDark, colour(7, 5));
    EXPECT_EQ(!bExpanded, colour(5, 3) == kDark);
    EXPECT_EQ(RGB(0xA0, 0xB0, 0xC0), colour(1, 0));
    EXPECT_EQ(RGB(0x90, 0xA0, 0xC0), colour(0, 9));
    for (POINT pt : {POINT{0, 0}, POINT{10, 0}, POINT{0, 10}, POINT{10, 10}}) {
      ASSERT_TRUE(icon.m_imageNormal.GetPixelColor(pt.x, pt.y, q));
      EXPECT_EQ(0x20, q.rgbReserved) << pt.x << "," << pt.y;
    }
    ASSERT_TRUE(icon.m_imageNormal.GetPixelColor(5, 5, q));
    EXPECT_EQ(0xFF, q.rgbReserved);
  }
}

// Symbol-font arrows -------------------------------------------------------------------

TEST(MarlettGlyphTest, ColoursByStateInsideTheRectangleAndStateRestored) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  CExtPaintManager pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  const COLORREF kBack = RGB(0, 128, 0);
  struct Case {
    const char* name;
    bool bEnabled, bHover, bHotTrack;
    std::vector<COLORREF> inks;
  };
  const Case cases[] = {
      {"enabled", true, false, false, {colours_test::kT}},
      {"hovered without hot tracking", true, true, false, {colours_test::kT}},
      {"hovered with hot tracking", true, true, true, {RGB(0, 0, 128)}},
      {"disabled, embossed", false, false, false, {colours_test::kW, colours_test::kS}},
  };
  const CRect rcGlyph(10, 10, 26, 26);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(40, 40);
    surface.Fill(kBack);
    SurfaceDC dc(surface);
    const HGDIOBJ hFont = ::GetCurrentObject(dc, OBJ_FONT);
    dc.SetTextColor(RGB(1, 1, 1));
    dc.SetBkMode(OPAQUE);
    pm.DrawMarlettGlyph(dc, rcGlyph, false, true, c.bEnabled, false, c.bHover, c.bHotTrack,
                        NULL);
    EXPECT_EQ(hFont, ::GetCurrentObject(dc, OBJ_FONT));
    EXPECT_EQ(RGB(1, 1, 1), dc.GetTextColor());
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    std::set<COLORREF> seen;
    for (INT y = 0; y < 40; ++y)
      for (INT x = 0; x < 40; ++x) {
        const COLORREF clr = surface.Pixel(x, y);
        if (clr == kBack) continue;
        seen.insert(clr);
        // The light copy of a disabled glyph lies one pixel down-right.
        EXPECT_TRUE(rcGlyph.PtInRect(CPoint(x, y)) ||
                    (!c.bEnabled && rcGlyph.PtInRect(CPoint(x - 1, y - 1))))
            << x << "," << y;
      }
    for (COLORREF clr : c.inks) EXPECT_EQ(1u, seen.count(clr)) << std::hex << clr;
  }
}

TEST(MarlettGlyphTest, EmptyRectangleDrawsNothing) {
  CExtPaintManager pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  DibSurface surface(20, 20);
  surface.Fill(RGB(0, 128, 0));
  SurfaceDC dc(surface);
  pm.DrawMarlettGlyph(dc, CRect(5, 5, 5, 15), true, false, true, true, false, false, NULL);
  pm.DrawMarlettGlyph(dc, CRect(15, 15, 5, 5), true, false, true, true, false, false, NULL);
  for (INT y = 0; y < 20; ++y)
    for (INT x = 0; x < 20; ++x) ASSERT_EQ(RGB(0, 128, 0), surface.Pixel(x, y));
}
