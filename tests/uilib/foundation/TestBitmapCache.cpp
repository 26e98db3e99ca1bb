// CExtBitmapCache: the device bitmap kept for repeated alpha drawing.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "uilib/foundation/CExtBitmapCache.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using bitmap_test::Quad;
using testing_support::DibSurface;

namespace {

void MakeSoft(CExtBitmap& bmp) {
  bitmap_test::TestBitmap t;
  ASSERT_TRUE(t.Create32(4, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      t.SetPixelColor(x, y, Quad(200, BYTE(50 * x), 20, BYTE(60 * x + 20 * y)));
  bmp.AssignFrom(t);
}

TEST(BitmapCache, BuiltOnFirstAlphaDrawDroppedByEveryChange) {
  ASSERT_NE(nullptr, g_PaintManager.m_pfnAlphaBlend);
  CExtBitmapCache cache;
  MakeSoft(cache);
  EXPECT_EQ(nullptr, cache.GetCachedBitmap());
  DibSurface first(4, 3), second(4, 3), plain(4, 3);
  for (DibSurface* s : {&first, &second, &plain})
    s->Fill(RGB(30, 90, 250));
  ASSERT_EQ(0, cache.AlphaDrawAt(first.dc(), 0, 0, 4, 3));
  EXPECT_NE(nullptr, cache.GetCachedBitmap());
  EXPECT_TRUE(cache.IsAlphaPremultiplied());
  const HBITMAP built = cache.GetCachedBitmap();
  ASSERT_EQ(0, cache.AlphaDrawAt(second.dc(), 0, 0, 4, 3));
  EXPECT_EQ(built, cache.GetCachedBitmap()) << "kept between draws";

  // The cached drawing shows the same pixels as the plain image's.
  CExtBitmap reference;
  MakeSoft(reference);
  ASSERT_EQ(0, reference.AlphaDrawAt(plain.dc(), 0, 0, 4, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(plain.Pixel(x, y), second.Pixel(x, y)) << x << "," << y;

  // Every change of the image drops the cache.
  struct Change { const char* name; void (*apply)(CExtBitmapCache&); };
  const Change changes[] = {
      {"pixel write", [](CExtBitmapCache& c) { c.SetPixelColor(0, 0, Quad(1, 2, 3, 4)); }},
      {"scaling", [](CExtBitmapCache& c) { c.Scale(8, 6); }},
      {"colour operation", [](CExtBitmapCache& c) { c.AdjustAlpha(-0.5); }},
      {"assignment", [](CExtBitmapCache& c) { MakeSoft(c); }},
      {"emptying", [](CExtBitmapCache& c) { c.Empty(); }},
  };
  for (const Change& change : changes) {
    MakeSoft(cache);
    ASSERT_TRUE(cache.BuildCachedBitmap()) << change.name;
    change.apply(cache);
    EXPECT_EQ(nullptr, cache.GetCachedBitmap()) << change.name;
  }
  MakeSoft(cache);
  ASSERT_EQ(0, cache.AlphaDrawAt(first.dc(), 0, 0, 4, 3));
  EXPECT_NE(nullptr, cache.GetCachedBitmap()) << "rebuilt on the next draw";
}

TEST(BitmapCache, NoCacheWithoutAlphaOrEntryPoint) {
  CExtBitmapCache opaque;
  bitmap_test::TestBitmap t;
  ASSERT_TRUE(t.Create(2, 2, 24));
  t.SetPixelColor(1, 1, Quad(9, 9, 9));
  opaque.AssignFrom(t);
  DibSurface surface(2, 2);
  surface.Fill(RGB(255, 255, 255));
  ASSERT_EQ(0, opaque.AlphaDrawAt(surface.dc(), 0, 0, 2, 2, 10));
  EXPECT_EQ(nullptr, opaque.GetCachedBitmap());
  EXPECT_EQ(RGB(9, 9, 9), surface.Pixel(1, 1)) << "drawn opaque";

  CExtBitmapCache soft;
  MakeSoft(soft);
  auto saved = g_PaintManager.m_pfnAlphaBlend;
  g_PaintManager.m_pfnAlphaBlend = nullptr;
  DibSurface fallback(4, 3);
  fallback.Fill(RGB(0, 0, 0));
  const int result = soft.AlphaDrawAt(fallback.dc(), 0, 0, 4, 3);
  const bool cached = soft.GetCachedBitmap() != nullptr;
  g_PaintManager.m_pfnAlphaBlend = saved;
  EXPECT_EQ(0, result);
  EXPECT_FALSE(cached);
  RGBQUAD q;
  ASSERT_TRUE(soft.GetPixelColor(3, 2, q));
  EXPECT_NEAR(MulDiv(q.rgbRed, q.rgbReserved, 255), GetRValue(fallback.Pixel(3, 2)), 2)
      << "the library's own blend over black";
}

}  // namespace
