// Drawing CExtBitmap into device contexts, and the regions made from it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using bitmap_test::Quad;
using bitmap_test::TestBitmap;
using testing_support::DibSurface;

namespace {

// A picture whose every pixel has its own colour: red = 17 x + 5, green = 17 y + 5.
void FillCoordinates(CExtBitmap& bmp) {
  const CSize size = bmp.GetSize();
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x)
      bmp.SetPixelColor(x, y, Quad(BYTE(17 * x + 5), BYTE(17 * y + 5), 99));
}

COLORREF Expected(int sx, int sy) { return RGB(17 * sx + 5, 17 * sy + 5, 99); }

// Runs a body with the blending entry point forced absent.
template <class Body>
void WithoutBlendEntryPoint(Body body) {
  auto saved = g_PaintManager.m_pfnAlphaBlend;
  g_PaintManager.m_pfnAlphaBlend = nullptr;
  body();
  g_PaintManager.m_pfnAlphaBlend = saved;
}

TEST(BitmapDraw, SubRectangleIsDrawnUpright) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(6, 5, 24));
  FillCoordinates(bmp);
  DibSurface surface(20, 20);
  surface.Fill(RGB(0, 0, 0));
  ASSERT_NE(-1, bmp.Draw(surface.dc(), 3, 4, 3, 2, 2, 1, 3, 2));
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Expected(2 + i, 1 + j), surface.Pixel(3 + i, 4 + j)) << i << "," << j;
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(6, 4)) << "nothing beyond the destination";
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(3, 6));
  CExtBitmap empty;
  EXPECT_EQ(-1, empty.DrawAt(surface.dc(), 0, 0, 1, 1));
  EXPECT_EQ(-1, bmp.DrawAt(nullptr, 0, 0, 1, 1));
}

TEST(BitmapDraw, NinePartsKeepCornersAndStretchTheRest) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(6, 6, 24));
  FillCoordinates(bmp);
  DibSurface surface(40, 40);
  surface.Fill(RGB(0, 0, 0));
  const RECT dst = {0, 0, 30, 20}, padding = {2, 2, 2, 2};
  ASSERT_TRUE(bmp.DrawNinePartWhole(surface.dc(), dst, padding, 0, 0, true, false));
  // Corners at their own size.
  EXPECT_EQ(Expected(0, 0), surface.Pixel(0, 0));
  EXPECT_EQ(Expected(1, 1), surface.Pixel(1, 1));
  EXPECT_EQ(Expected(5, 0), surface.Pixel(29, 0));
  EXPECT_EQ(Expected(4, 5), surface.Pixel(28, 19));
  EXPECT_EQ(Expected(0, 5), surface.Pixel(0, 19));
  // The left edge is stretched from source rows 2 and 3 over 16 rows.
  EXPECT_EQ(Expected(0, 2), surface.Pixel(0, 2));
  EXPECT_EQ(Expected(0, 3), surface.Pixel(0, 17));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(30, 0));

  // No padding: the centre alone, the whole image stretched.
  surface.Fill(RGB(0, 0, 0));
  const RECT none = {0, 0, 0, 0}, big = {0, 0, 12, 12};
  ASSERT_TRUE(bmp.DrawNinePartWhole(surface.dc(), big, none, 0, 0, true, false));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      ASSERT_EQ(Expected(x / 2, y / 2), surface.Pixel(x, y)) << x << "," << y;

  // A padding larger than the destination: the inverted edges are skipped,
  // the corners still draw.
  surface.Fill(RGB(0, 0, 0));
  const RECT small = {0, 0, 3, 3}, wide = {2, 2, 2, 2};
  ASSERT_TRUE(bmp.DrawNinePartWhole(surface.dc(), small, wide, 0, 0, true, false));
  EXPECT_EQ(Expected(0, 0), surface.Pixel(0, 0));
  EXPECT_EQ(Expected(5, 5), surface.Pixel(2, 2)) << "the bottom-right corner lands last";
}

TEST(BitmapDraw, TiledNinePartsCropTheLastTile) {
  // A 14 x 6 source with 2-pixel corners: the top edge is 10 wide.
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(14, 6, 24));
  FillCoordinates(bmp);
  DibSurface surface(40, 20);
  surface.Fill(RGB(0, 0, 0));
  const RECT dst = {0, 0, 29, 10}, padding = {2, 2, 2, 2};
  ASSERT_TRUE(bmp.DrawNinePartTiledWhole(surface.dc(), dst, padding, 3, true, false));
  // The top edge is 25 wide: tiles at 2, 12 and 22, the last 5 pixels wide
  // from the first 5 source pixels of the edge.
  for (int x = 2; x < 27; ++x)
    EXPECT_EQ(Expected(2 + (x - 2) % 10, 0), surface.Pixel(x, 0)) << x;
  EXPECT_EQ(Expected(12, 0), surface.Pixel(27, 0)) << "top-right corner";

  // Mode 0 draws nothing and succeeds, even for an empty image; other
  // modes of an empty image fail.
  CExtBitmap empty;
  EXPECT_TRUE(empty.DrawNinePartTiledWhole(surface.dc(), dst, padding, 0));
  EXPECT_FALSE(empty.DrawNinePartTiledWhole(surface.dc(), dst, padding, 2));

  // Mode 1: the source unscaled in the middle, cut by the clipping region.
  surface.Fill(RGB(0, 0, 0));
  HRGN clip = ::CreateRectRgn(0, 0, 20, 20);
  ::SelectClipRgn(surface.dc(), clip);
  const RECT centre = {0, 0, 40, 20};
  ASSERT_TRUE(bmp.DrawNinePartTiledWhole(surface.dc(), centre, padding, 1));
  ::SelectClipRgn(surface.dc(), nullptr);
  ::DeleteObject(clip);
  EXPECT_EQ(Expected(0, 0), surface.Pixel(13, 7));
  EXPECT_EQ(Expected(6, 5), surface.Pixel(19, 12));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(20, 12)) << "clipped";
}

// Alpha drawing through the blending entry point and through the library's
// own blend must give the same pixels within rounding.
TEST(BitmapDraw, AlphaDrawWithAndWithoutTheBlendEntryPoint) {
  ASSERT_NE(nullptr, g_PaintManager.m_pfnAlphaBlend) << "the holder binds the entry point here";
  bitmap_test::Random random(5);
  TestBitmap source;
  ASSERT_TRUE(source.Create32(8, 6));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      source.SetPixelColor(x, y, Quad(random.Byte(), random.Byte(), random.Byte(),
                                      BYTE(x == 0 ? 0 : x == 7 ? 255 : random.Byte())));
  for (BYTE constantAlpha : {BYTE(255), BYTE(128)}) {
    DibSurface withEntry(12, 10), withoutEntry(12, 10);
    for (DibSurface* s : {&withEntry, &withoutEntry}) {
      s->Fill(RGB(40, 160, 220));
      ::SetPixel(s->dc(), 3, 3, RGB(255, 255, 255));
    }
    TestBitmap a, b;
    ASSERT_TRUE(a.AssignFrom(source) && b.AssignFrom(source));
    ASSERT_EQ(0, a.AlphaDraw(withEntry.dc(), 2, 2, 8, 6, 0, 0, 8, 6, constantAlpha));
    EXPECT_TRUE(a.IsAlphaPremultiplied()) << "premultiplied in place, once";
    WithoutBlendEntryPoint([&] {
      ASSERT_EQ(0, b.AlphaDraw(withoutEntry.dc(), 2, 2, 8, 6, 0, 0, 8, 6, constantAlpha));
    });
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x) {
        const COLORREF p = withEntry.Pixel(x, y), q = withoutEntry.Pixel(x, y);
        for (int shift : {0, 8, 16})
          ASSERT_NEAR(int((p >> shift) & 0xFF), int((q >> shift) & 0xFF), 2)
              << "alpha " << int(constantAlpha) << " at " << x << "," << y;
      }
    // Fully transparent and fully opaque columns at constant alpha 255.
    if (constantAlpha == 255) {
      EXPECT_EQ(RGB(40, 160, 220), withoutEntry.Pixel(2, 4));
      RGBQUAD q;
      source.GetPixelColor(7, 2, q);
      EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), withoutEntry.Pixel(9, 4));
    }
  }
}

// Source rectangles inside images of growing, shrinking and very large
// sizes, drawn one after another: each must land upright and match the
// library's own blend, whichever way the blend gets its source.
TEST(BitmapDraw, AlphaDrawOfSourceRectanglesInImagesOfAnySize) {
  struct Case {
    int width, height;
    RECT src;
  };
  const Case cases[] = {
      {40, 30, {3, 2, 9, 7}},    // a part of a larger image
      {5, 4, {0, 0, 5, 4}},      // a smaller one after it
      {300, 6, {290, 1, 298, 5}},  // wider than any kept surface
      {16, 16, {8, 8, 16, 16}},  // the lower right quarter
  };
  bitmap_test::Random random(11);
  for (const Case& c : cases) {
    TestBitmap source;
    ASSERT_TRUE(source.Create32(c.width, c.height));
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        source.SetPixelColor(x, y, Quad(random.Byte(), random.Byte(), random.Byte(),
                                        random.Byte()));
    const int w = c.src.right - c.src.left, h = c.src.bottom - c.src.top;
    DibSurface withEntry(w + 4, h + 4), withoutEntry(w + 4, h + 4);
    withEntry.Fill(RGB(200, 30, 90));
    withoutEntry.Fill(RGB(200, 30, 90));
    TestBitmap a, b;
    ASSERT_TRUE(a.AssignFrom(source) && b.AssignFrom(source));
    ASSERT_EQ(0, a.AlphaDraw(withEntry.dc(), 2, 2, w, h, c.src.left, c.src.top, w, h, 255));
    WithoutBlendEntryPoint([&] {
      ASSERT_EQ(0, b.AlphaDraw(withoutEntry.dc(), 2, 2, w, h, c.src.left, c.src.top, w, h, 255));
    });
    for (int y = 0; y < h + 4; ++y)
      for (int x = 0; x < w + 4; ++x) {
        const COLORREF p = withEntry.Pixel(x, y), q = withoutEntry.Pixel(x, y);
        for (int shift : {0, 8, 16})
          ASSERT_NEAR(int((p >> shift) & 0xFF), int((q >> shift) & 0xFF), 2)
              << c.width << "x" << c.height << " at " << x << "," << y;
      }
  }
}

TEST(BitmapDraw, AlphaDrawOfOpaqueImagesCopies) {
  for (bool twentyFour : {true, false}) {
    TestBitmap bmp;
    ASSERT_TRUE(twentyFour ? bmp.Create(3, 3, 24) : bmp.Create32(3, 3, false));
    FillCoordinates(bmp);
    if (!twentyFour) {
      for (int y = 0; y < 3; ++y) bmp.Row(y)[3] = 0;  // alpha bytes without a mask are ignored
    }
    DibSurface surface(5, 5);
    surface.Fill(RGB(1, 2, 3));
    ASSERT_EQ(0, bmp.AlphaDrawAt(surface.dc(), 1, 1, 3, 3, 50));
    EXPECT_EQ(Expected(0, 0), surface.Pixel(1, 1)) << twentyFour;
    EXPECT_EQ(Expected(2, 2), surface.Pixel(3, 3)) << twentyFour;
    EXPECT_FALSE(bmp.IsAlphaPremultiplied());
  }
}

TEST(BitmapRegions, CornerRegionsCutFullyTransparentPixels) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(8, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      bmp.SetPixelColor(x, y, Quad(1, 1, 1, 255));
  const RECT dst = {100, 50, 140, 90}, padding = {3, 3, 3, 3};
  EXPECT_EQ(nullptr, bmp.CreateRegionWhole(dst, padding)) << "no transparent corner pixel";
  // Transparent pixels at the outer corners of two corners, and one inside
  // the centre (outside every corner: it must not be cut).
  bmp.SetPixelColor(0, 0, Quad(1, 1, 1, 0));
  bmp.SetPixelColor(7, 7, Quad(1, 1, 1, 0));
  bmp.SetPixelColor(6, 7, Quad(1, 1, 1, 0));
  bmp.SetPixelColor(4, 4, Quad(1, 1, 1, 0));
  HRGN rgn = bmp.CreateRegionWhole(dst, padding);
  ASSERT_NE(nullptr, rgn);
  EXPECT_FALSE(::PtInRegion(rgn, 100, 50));
  EXPECT_FALSE(::PtInRegion(rgn, 139, 89));
  EXPECT_FALSE(::PtInRegion(rgn, 138, 89));
  EXPECT_TRUE(::PtInRegion(rgn, 101, 50));
  EXPECT_TRUE(::PtInRegion(rgn, 120, 70));
  EXPECT_TRUE(::PtInRegion(rgn, 139, 50));
  RECT box;
  ::GetRgnBox(rgn, &box);
  EXPECT_TRUE(::EqualRect(&box, &dst));
  ::DeleteObject(rgn);
}

TEST(BitmapRegions, ColorKeyRegionCoversExactlyTheOtherPixels) {
  // Wide enough to need more than one batch of rectangles.
  bitmap_test::Random random(11);
  for (int bpp : {24, 32}) {
    TestBitmap bmp;
    ASSERT_TRUE(bpp == 32 ? bmp.Create32(120, 50) : bmp.Create(120, 50, 24));
    std::vector<bool> keyed(120 * 50);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 120; ++x) {
        const bool key = random.Below(2) == 0;
        keyed[size_t(y) * 120 + x] = key;
        bmp.SetPixelColor(x, y, key ? Quad(255, 0, 255) : Quad(255, BYTE(random.Below(255) + 1), 255));
      }
    HRGN rgn = bmp.CreateColorKeyRegion(RGB(255, 0, 255), 0);
    ASSERT_NE(nullptr, rgn) << bpp;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 120; ++x)
        ASSERT_EQ(!keyed[size_t(y) * 120 + x], ::PtInRegion(rgn, x, y) != FALSE)
            << bpp << " at " << x << "," << y;
    ::DeleteObject(rgn);
  }
  // A tolerance widens the key upwards only.
  TestBitmap two;
  ASSERT_TRUE(two.Create32(2, 1));
  two.SetPixelColor(0, 0, Quad(250, 10, 250));
  two.SetPixelColor(1, 0, Quad(240, 0, 240));
  HRGN rgn = two.CreateColorKeyRegion(RGB(245, 0, 245), RGB(10, 10, 10));
  ASSERT_NE(nullptr, rgn);
  EXPECT_FALSE(::PtInRegion(rgn, 0, 0));
  EXPECT_TRUE(::PtInRegion(rgn, 1, 0));
  ::DeleteObject(rgn);
}

}  // namespace
