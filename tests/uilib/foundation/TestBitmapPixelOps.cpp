// Pixel access and the colour and whole-image operations of CExtBitmap.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/uilib/foundation/TestBitmapSupport.h"

using bitmap_test::Quad;
using bitmap_test::SameQuad;
using bitmap_test::TestBitmap;

namespace {

// Colour arithmetic

TEST(BitmapColorMath, HlsOfMagentaLetsRedWinTheTie) {
  double h = -1, s = -1, l = -1;
  CExtBitmap::RgbToHls(RGB(255, 0, 255), &h, &s, &l);
  EXPECT_DOUBLE_EQ(5.0 / 6.0, h);
  EXPECT_DOUBLE_EQ(1.0, s);
  EXPECT_DOUBLE_EQ(0.5, l);
}

TEST(BitmapColorMath, HlsToRgbBuildsPrimariesAndGreys) {
  // Fully saturated primaries at lightness 0.5, in both hue scales.
  struct Row { const char* name; double hue; COLORREF color; };
  const Row rows[] = {{"red", 0.0, RGB(255, 0, 0)},
                      {"green", 1.0 / 3.0, RGB(0, 255, 0)},
                      {"blue", 2.0 / 3.0, RGB(0, 0, 255)}};
  for (const Row& row : rows) {
    EXPECT_EQ(row.color, CExtBitmap::HlsToRgb(row.hue, 0.5, 1.0)) << row.name;
    EXPECT_EQ(row.color, CExtBitmap::HlsDegreesToRgb(row.hue * 360.0, 0.5, 1.0)) << row.name;
    double h, s, l;
    CExtBitmap::RgbToHls(row.color, &h, &s, &l);
    EXPECT_DOUBLE_EQ(row.hue, h) << row.name;
  }
  // Saturation 0 is a grey of lightness x 255, truncated.
  EXPECT_EQ(RGB(127, 127, 127), CExtBitmap::HlsToRgb(0.3, 0.5, 0.0));
  EXPECT_EQ(RGB(127, 127, 127), CExtBitmap::HlsDegreesToRgb(100.0, 0.5, 0.0));
}

TEST(BitmapColorMath, MixingAndInversion) {
  const COLORREF a = RGB(200, 100, 0), b = RGB(0, 0, 200);
  // Below 100 the weight is in hundredths, from 100 up in thousandths.
  EXPECT_EQ(RGB((99 * 200 + 50) / 100, (99 * 100 + 50) / 100, (1 * 200 + 50) / 100),
            CExtBitmap::MixColorsPercent(a, b, 99));
  EXPECT_EQ(RGB((100 * 200 + 500) / 1000, (100 * 100 + 500) / 1000, (900 * 200 + 500) / 1000),
            CExtBitmap::MixColorsPercent(a, b, 100));
  EXPECT_EQ(a, CExtBitmap::MixColorsPercent(a, b, 1000));
  EXPECT_EQ(a, CExtBitmap::MixColorsAlpha(a, b, 255));
  EXPECT_EQ(b, CExtBitmap::MixColorsAlpha(a, b, 0));
  EXPECT_EQ(COLORREF(0x00FFFFFF), CExtBitmap::InvertColor(0));
  EXPECT_EQ(RGB(0, 127, 255), CExtBitmap::InvertColor(RGB(255, 128, 0)));
}

TEST(BitmapColorMath, HlsAdjustmentTakesComponentsToTheirEnds) {
  for (COLORREF c : {RGB(255, 0, 0), RGB(12, 200, 99), RGB(255, 255, 255)}) {
    EXPECT_EQ(RGB(0, 0, 0), CExtBitmap::AdjustColorHls(c, 0, -1.0, 0)) << c;
    // Saturation -1 leaves a grey of the colour's own lightness.
    const COLORREF grey = CExtBitmap::AdjustColorHls(c, 0, 0, -1.0);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey)) << c;
    EXPECT_EQ(GetGValue(grey), GetBValue(grey)) << c;
  }
}

// An adjustment with no change is the round trip through hue, lightness and
// saturation, which moves many colours by a step. The expected values were
// worked out apart from the library (tests/uilib/painters/office2003_colours.py).
TEST(BitmapColorMath, AdjustmentWithoutChangeIsTheRoundTrip) {
  const struct {
    COLORREF base, expected;
  } rows[] = {
    {RGB(220, 152, 104), RGB(220, 151, 103)},
    {RGB(104, 152, 220), RGB(103, 151, 220)},
    {RGB(200, 120, 60), RGB(200, 119, 59)},
    {RGB(60, 160, 90), RGB(59, 160, 89)},
    {RGB(1, 2, 3), RGB(1, 1, 3)},
    {RGB(254, 253, 1), RGB(254, 253, 0)},
    {RGB(255, 0, 255), RGB(255, 0, 254)},
    {RGB(128, 128, 120), RGB(128, 128, 120)},
    {RGB(77, 77, 77), RGB(77, 77, 77)},
    {RGB(0, 0, 0), RGB(0, 0, 0)},
    {RGB(255, 255, 255), RGB(255, 255, 255)},
  };
  for (const auto& row : rows)
    EXPECT_EQ(row.expected, CExtBitmap::AdjustColorHls(row.base, 0, 0, 0))
        << GetRValue(row.base) << "," << GetGValue(row.base) << "," << GetBValue(row.base);
}

// Pixel access

TEST(BitmapPixels, ReadsAndWritesFollowTheDepth) {
  TestBitmap four;
  ASSERT_TRUE(four.Create(4, 4, 4));
  RGBQUAD q = Quad(1, 2, 3);
  EXPECT_FALSE(four.GetPixelColor(0, 0, q));
  EXPECT_FALSE(four.SetPixelColor(0, 0, q));

  TestBitmap b565;
  ASSERT_TRUE(b565.Create(2, 2, 16, 0xF800, 0x07E0, 0x001F));
  ASSERT_TRUE(b565.SetPixelColor(1, 0, Quad(255, 255, 255)));
  ASSERT_TRUE(b565.SetPixelColor(1, 0, Quad(255, 255, 255), false, true, false, false));
  ASSERT_TRUE(b565.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(0, 255, 0), q)) << "only green chosen clears red and blue";
  // Rows are stored bottom-up: picture row 0 is the last memory row.
  EXPECT_EQ(0x07E0, b565.Row(0)[2] | (b565.Row(0)[3] << 8));

  TestBitmap b555;
  ASSERT_TRUE(b555.Create(1, 1, 16, 0x7C00, 0x03E0, 0x001F));
  ASSERT_TRUE(b555.SetPixelColor(0, 0, Quad(255, 8, 0)));
  ASSERT_TRUE(b555.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(255, 1 * 255 / 31, 0), q));

  TestBitmap rgb;
  ASSERT_TRUE(rgb.Create(3, 2, 24));
  ASSERT_TRUE(rgb.SetPixelColor(2, 1, Quad(10, 20, 30, 40)));
  ASSERT_TRUE(rgb.GetPixelColor(2, 1, q));
  EXPECT_TRUE(SameQuad(Quad(10, 20, 30, 255), q));
  for (POINT p : {POINT{-1, 0}, POINT{0, -1}, POINT{3, 0}, POINT{0, 2}})
    EXPECT_FALSE(rgb.GetPixelColor(p.x, p.y, q)) << p.x << "," << p.y;
}

TEST(BitmapPixels, PremultipliedImagesReadStraightColours) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(2, 1));
  bmp.SetAlphaPremultiplied(true);
  ASSERT_TRUE(bmp.SetPixelColor(0, 0, Quad(200, 100, 50, 128)));
  BYTE* p = bmp.Row(0);
  EXPECT_EQ(50 * 128 / 255, p[0]);
  EXPECT_EQ(100 * 128 / 255, p[1]);
  EXPECT_EQ(200 * 128 / 255, p[2]);
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
  EXPECT_EQ((200 * 128 / 255) * 255 / 128, q.rgbRed);
  // Alpha 0: the stored bytes come back unchanged.
  p[4] = 7, p[5] = 8, p[6] = 9, p[7] = 0;
  ASSERT_TRUE(bmp.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(9, 8, 7, 0), q));
}

TEST(BitmapPixels, Make32BitsPerPixelExpandsEveryDepth) {
  // 1 bpp: bit 7 - (x mod 8) selects the colour; 4 bpp: high nibble first.
  TestBitmap mono;
  ASSERT_TRUE(mono.Create(9, 1, 1));
  mono.Table()[0] = Quad(0, 0, 0, 0);
  mono.Table()[1] = Quad(255, 255, 255, 0);
  mono.Row(0)[0] = 0x40;  // x = 1
  mono.Row(0)[1] = 0x80;  // x = 8
  ASSERT_TRUE(mono.Make32BitsPerPixel());
  ASSERT_EQ(32, mono.GetBitsPerPixel());
  for (int x = 0; x < 9; ++x) {
    RGBQUAD q;
    ASSERT_TRUE(mono.GetPixelColor(x, 0, q));
    const BYTE v = (x == 1 || x == 8) ? 255 : 0;
    EXPECT_TRUE(SameQuad(Quad(v, v, v, 255), q)) << x;
  }
  TestBitmap nibbles;
  ASSERT_TRUE(nibbles.Create(3, 1, 4));
  nibbles.Table()[1] = Quad(1, 1, 1);
  nibbles.Table()[2] = Quad(2, 2, 2);
  nibbles.Table()[3] = Quad(3, 3, 3);
  nibbles.Row(0)[0] = 0x12;
  nibbles.Row(0)[1] = 0x30;
  ASSERT_TRUE(nibbles.Make32BitsPerPixel());
  for (int x = 0; x < 3; ++x) {
    RGBQUAD q;
    ASSERT_TRUE(nibbles.GetPixelColor(x, 0, q));
    EXPECT_EQ(x + 1, q.rgbRed) << x;
  }
  // A 32-bpp image without alpha mask only gets its mask.
  TestBitmap noAlpha;
  ASSERT_TRUE(noAlpha.Create32(1, 1, false));
  noAlpha.Row(0)[3] = 77;
  ASSERT_TRUE(noAlpha.Make32BitsPerPixel());
  EXPECT_EQ(DWORD(0xFF000000), noAlpha.GetMask(3));
  EXPECT_EQ(77, noAlpha.Row(0)[3]);
  CExtBitmap empty;
  EXPECT_FALSE(empty.Make32BitsPerPixel());
}

TEST(BitmapPixels, CopyAreaFromChecksTheRectangle) {
  TestBitmap source;
  ASSERT_TRUE(source.Create(4, 3, 24));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      source.SetPixelColor(x, y, Quad(BYTE(x * 10), BYTE(y * 10), 5));
  CExtBitmap copy;
  const RECT beyond = {0, 0, 5, 3};
  EXPECT_FALSE(copy.CopyAreaFrom(source, &beyond));
  EXPECT_TRUE(copy.IsEmpty());
  const RECT whole = {0, 0, 4, 3};
  ASSERT_TRUE(copy.CopyAreaFrom(source, &whole));
  EXPECT_EQ(24, copy.GetBitsPerPixel());
  const RECT part = {1, 1, 3, 3};
  ASSERT_TRUE(copy.CopyAreaFrom(source, &part));
  EXPECT_EQ(32, copy.GetBitsPerPixel());
  EXPECT_EQ(CSize(2, 2), copy.GetSize());
  RGBQUAD q;
  ASSERT_TRUE(copy.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(20, 10, 5), q));
}

// Whole-image operations

TEST(BitmapOperations, GrayTintAndColorize) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(2, 1));
  bmp.SetPixelColor(0, 0, Quad(255, 0, 0, 200));
  bmp.SetPixelColor(1, 0, Quad(0, 0, 255, 10));
  bmp.GrayOrTint();
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(51, 51, 51, 200), q)) << "0.2 x 255, alpha kept";

  // A tint keeps the grey's lightness and takes the colour's hue.
  bmp.SetPixelColor(0, 0, Quad(0, 255, 0, 255));
  bmp.GrayOrTint(RGB(255, 0, 0));
  ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
  double h, s, l;
  CExtBitmap::RgbToHls(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), &h, &s, &l);
  EXPECT_NEAR(0.0, h, 1e-9);
  EXPECT_NEAR(127.0 / 255.0, l, 0.01);

  TestBitmap palettized;
  ASSERT_TRUE(palettized.Create(2, 2, 8));
  palettized.Table()[0] = Quad(255, 0, 0);
  palettized.GrayOrTint();
  EXPECT_TRUE(SameQuad(Quad(255, 0, 0), palettized.Table()[0]));

  TestBitmap key;
  ASSERT_TRUE(key.Create(2, 1, 24));
  key.SetPixelColor(0, 0, Quad(255, 0, 255));
  key.SetPixelColor(1, 0, Quad(255, 255, 255));
  ASSERT_TRUE(key.ColorizeExceptKey(RGB(255, 0, 255), RGB(0, 0, 255)));
  ASSERT_TRUE(key.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(255, 0, 255), q)) << "the key is left alone";
}

TEST(BitmapOperations, AlphaChangesScaleOnlyVisiblePixels) {
  struct Row { const char* name; double change; BYTE before, after; };
  const Row rows[] = {{"halve", -0.5, 255, 127},
                      {"quarter", -0.75, 255, 63},
                      {"transparent stays", 0.5, 0, 0},
                      {"towards opaque", 0.5, 100, BYTE((100 / 255.0 + 0.5 * (1 - 100 / 255.0)) * 255)}};
  for (const Row& row : rows) {
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(1, 1));
    bmp.SetPixelColor(0, 0, Quad(9, 9, 9, row.before));
    ASSERT_TRUE(bmp.AdjustAlpha(row.change));
    RGBQUAD q;
    ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
    EXPECT_EQ(row.after, q.rgbReserved) << row.name;
  }
}

TEST(BitmapOperations, ReplaceColorRangeLimitsTheUpperEnds) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(3, 1));
  bmp.SetPixelColor(0, 0, Quad(255, 255, 255));
  bmp.SetPixelColor(1, 0, Quad(254, 255, 255));
  bmp.SetPixelColor(2, 0, Quad(0, 0, 0));
  bmp.ReplaceColorRange(RGB(255, 255, 255), RGB(0x20, 0x20, 0x20), 0);
  RGBQUAD q;
  bmp.GetPixelColor(0, 0, q);
  EXPECT_TRUE(SameQuad(Quad(0, 0, 0, 0), q));
  bmp.GetPixelColor(1, 0, q);
  EXPECT_TRUE(SameQuad(Quad(254, 255, 255), q));
}

TEST(BitmapOperations, SetAlphaInRectByColour) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(3, 2));
  bmp.SetPixelColor(0, 0, Quad(255, 0, 255));
  bmp.SetPixelColor(1, 0, Quad(1, 2, 3));
  bmp.SetPixelColor(2, 0, Quad(4, 5, 6, 9));
  bmp.SetAlphaInRect({0, 0, 3, 1}, 100, RGB(255, 0, 255), RGB(4, 5, 6));
  const BYTE expected[3] = {0, 100, 255};
  for (int x = 0; x < 3; ++x) {
    RGBQUAD q;
    bmp.GetPixelColor(x, 0, q);
    EXPECT_EQ(expected[x], q.rgbReserved) << x;
  }
  RGBQUAD below;
  bmp.GetPixelColor(0, 1, below);
  EXPECT_EQ(0, below.rgbReserved) << "outside the rectangle nothing changes";
}

TEST(BitmapOperations, HlsChangeSkipsTheKeyRange) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(2, 1, 24));
  bmp.SetPixelColor(0, 0, Quad(250, 10, 250));
  bmp.SetPixelColor(1, 0, Quad(100, 150, 200));
  ASSERT_TRUE(bmp.AdjustHls(RGB(240, 0, 240), RGB(15, 15, 15), 0, 1.0, 0));
  RGBQUAD q;
  bmp.GetPixelColor(0, 0, q);
  EXPECT_TRUE(SameQuad(Quad(250, 10, 250), q));
  bmp.GetPixelColor(1, 0, q);
  EXPECT_TRUE(SameQuad(Quad(255, 255, 255), q));
}

TEST(BitmapOperations, CopyRotatedMovesEveryPixel) {
  TestBitmap strip;
  ASSERT_TRUE(strip.Create32(16, 48));  // three 16 x 16 parts stacked
  bitmap_test::Random random(7);
  bitmap_test::FillRandom(strip, random);
  for (int angle : {0, 90, 180, 270, 360}) {
    CExtBitmap rotated;
    ASSERT_TRUE(rotated.CopyRotated(strip, angle, 3, 16, 16, false, true)) << angle;
    ASSERT_EQ(CSize(48, 16), rotated.GetSize()) << angle;
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j) {
          int tx = j, ty = i;
          if (angle == 90) tx = 15 - i, ty = j;
          if (angle == 180) tx = 15 - j, ty = 15 - i;
          if (angle == 270) tx = i, ty = 15 - j;
          RGBQUAD s, t;
          ASSERT_TRUE(strip.GetPixelColor(j, k * 16 + i, s));
          ASSERT_TRUE(rotated.GetPixelColor(k * 16 + tx, ty, t));
          ASSERT_TRUE(SameQuad(s, t)) << angle << " part " << k << " at " << j << "," << i;
        }
  }
  CExtBitmap refused;
  EXPECT_FALSE(refused.CopyRotated(strip, 45, 3, 16, 16, false, true));
  EXPECT_FALSE(refused.CopyRotated(strip, 90, 0, 16, 16, false, true));
}

TEST(BitmapOperations, PremultiplyAndBack) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(1, 1));
  bmp.SetPixelColor(0, 0, Quad(200, 100, 50, 51));
  bmp.PremultiplyAlpha(true);
  EXPECT_FALSE(bmp.IsAlphaPremultiplied()) << "the flag is the caller's";
  EXPECT_EQ(200 * 51 / 255, bmp.Row(0)[2]);
  bmp.PremultiplyAlpha(false);
  EXPECT_EQ(std::min(255, (200 * 51 / 255) * 255 / 51), bmp.Row(0)[2]);
}

}  // namespace
