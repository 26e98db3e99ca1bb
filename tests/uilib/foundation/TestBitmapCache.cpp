// CExtBitmapCache: the device bitmap kept for repeated alpha drawing.

#include <gtest/gtest.h>

#include <functional>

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

// Stretched parts and the kept blending context ---------------------------------------

namespace {

// A w x h picture of generated pixels: 32 bits with alpha (premultiplied
// or not), 32 bits without an alpha mask, or 24 bits.
enum class Kind { alpha, opaque32, rgb24 };

void MakeNoise(CExtBitmap& bmp, int w, int h, Kind kind, uint32_t seed) {
  bitmap_test::TestBitmap t;
  ASSERT_TRUE(kind == Kind::rgb24 ? t.Create(w, h, 24) : t.Create32(w, h, kind == Kind::alpha));
  bitmap_test::Random random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t.SetPixelColor(x, y, Quad(random.Byte(), random.Byte(), random.Byte(), random.Byte()));
  ASSERT_TRUE(bmp.AssignFrom(t));
}

// Every raw pixel of two surfaces of one size.
int CountDifferentPixels(const DibSurface& a, const DibSurface& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.RawPixel(x, y) != b.RawPixel(x, y);
  return n;
}

// A w x h picture of generated pixels, with full alpha where the
// predicate says so and generated alpha elsewhere.
void MakeImage(CExtBitmap& bmp, int w, int h, uint32_t seed,
               const std::function<bool(int x, int y)>& isOpaque) {
  bitmap_test::TestBitmap t;
  ASSERT_TRUE(t.Create32(w, h));
  bitmap_test::Random random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t.SetPixelColor(x, y, Quad(random.Byte(), random.Byte(), random.Byte(),
                                 isOpaque(x, y) ? 255 : BYTE(random.Below(255))));
  ASSERT_TRUE(bmp.AssignFrom(t));
}

// Full alpha inside the rectangle, generated alpha outside it.
void MakeOpaqueWithin(CExtBitmap& bmp, int w, int h, RECT rcOpaque, uint32_t seed) {
  MakeImage(bmp, w, h, seed, [rcOpaque](int x, int y) {
    const POINT pt = {x, y};
    return ::PtInRect(&rcOpaque, pt) != FALSE;
  });
}

struct StretchModeOf {
  StretchModeOf(HDC hDC, int mode) : hDC_(hDC), old_(::SetStretchBltMode(hDC, mode)) {}
  ~StretchModeOf() { ::SetStretchBltMode(hDC_, old_); }
  HDC hDC_;
  int old_;
};

}  // namespace

TEST(BitmapCache, StretchedPartsShowTheSamePixelsAsAStretchAndAreBuiltOnce) {
  const struct {
    const char* name;
    Kind kind;
    RECT rcSrc;  // from the top of a 40 x 30 picture
    RECT rcDst;
    int mode;
  } kRows[] = {
      {"centre grown both ways, halftone", Kind::opaque32, {3, 8, 37, 26}, {5, 7, 205, 99}, HALFTONE},
      {"band grown across, halftone", Kind::alpha, {3, 0, 37, 8}, {4, 0, 180, 8}, HALFTONE},
      {"edge grown down, halftone", Kind::opaque32, {0, 8, 3, 26}, {1, 3, 4, 97}, HALFTONE},
      {"shrunk, halftone", Kind::opaque32, {0, 0, 40, 30}, {9, 9, 26, 20}, HALFTONE},
      {"grown, colour on colour", Kind::alpha, {2, 2, 30, 20}, {0, 0, 117, 53}, COLORONCOLOR},
      {"24 bits, halftone", Kind::rgb24, {1, 1, 39, 29}, {3, 2, 150, 77}, HALFTONE},
      {"24 bits, colour on colour", Kind::rgb24, {0, 0, 40, 30}, {0, 0, 61, 95}, COLORONCOLOR},
  };
  for (const auto& row : kRows) {
    CExtBitmap plain;
    CExtBitmapCache cache;
    MakeNoise(plain, 40, 30, row.kind, 7);
    MakeNoise(cache, 40, 30, row.kind, 7);
    DibSurface direct(220, 110), first(220, 110), again(220, 110);
    for (DibSurface* s : {&direct, &first, &again})
      s->Fill(RGB(10, 20, 30));
    int results[3];
    const unsigned nBuiltBefore = CExtBitmapCache::GetStretchedPartsBuilt();
    {
      StretchModeOf mode(direct.dc(), row.mode);
      results[0] = plain.DrawRect(direct.dc(), row.rcDst, row.rcSrc);
    }
    {
      StretchModeOf mode(first.dc(), row.mode);
      results[1] = cache.DrawRect(first.dc(), row.rcDst, row.rcSrc);
    }
    EXPECT_EQ(nBuiltBefore + 1, CExtBitmapCache::GetStretchedPartsBuilt()) << row.name;
    {
      StretchModeOf mode(again.dc(), row.mode);
      results[2] = cache.DrawRect(again.dc(), row.rcDst, row.rcSrc);
    }
    EXPECT_EQ(nBuiltBefore + 1, CExtBitmapCache::GetStretchedPartsBuilt())
        << row.name << ": the second draw at the same size builds nothing";
    EXPECT_EQ(1, cache.GetStretchedPartCount()) << row.name;
    EXPECT_GT(results[0], 0) << row.name;
    EXPECT_EQ(results[0], results[1]) << row.name;
    EXPECT_EQ(results[0], results[2]) << row.name;
    EXPECT_EQ(0, CountDifferentPixels(direct, first)) << row.name;
    EXPECT_EQ(0, CountDifferentPixels(direct, again)) << row.name;
  }
}

TEST(BitmapCache, NinePartsThroughTheCacheEqualThePlainImagesAtEverySize) {
  // A frame-like skin: 3-pixel sides, a 26-pixel caption band, drawn opaque
  // as nine parts with a taller top band, and alpha-drawn as tiled nine
  // parts, at a table of sizes.
  const SIZE kSizes[] = {{60, 50}, {61, 77}, {150, 50}, {233, 119}, {7, 5}};
  for (Kind kind : {Kind::alpha, Kind::opaque32}) {
    CExtBitmap plain;
    CExtBitmapCache cache;
    MakeNoise(plain, 29, 40, kind, 11);
    MakeNoise(cache, 29, 40, kind, 11);
    const RECT rcPadding = {3, 26, 3, 4};
    for (const SIZE& size : kSizes) {
      for (int pass = 0; pass < 2; ++pass) {
        DibSurface direct(240, 130), cached(240, 130);
        direct.Fill(RGB(200, 100, 50));
        cached.Fill(RGB(200, 100, 50));
        const RECT rcDst = {2, 3, 2 + size.cx, 3 + size.cy};
        EXPECT_TRUE(plain.DrawNinePartWhole(direct.dc(), rcDst, rcPadding, 6, 4));
        EXPECT_TRUE(cache.DrawNinePartWhole(cached.dc(), rcDst, rcPadding, 6, 4));
        EXPECT_EQ(0, CountDifferentPixels(direct, cached))
            << "nine parts " << size.cx << "x" << size.cy << " pass " << pass;
        direct.Fill(RGB(200, 100, 50));
        cached.Fill(RGB(200, 100, 50));
        EXPECT_TRUE(plain.AlphaDrawNinePartTiledWhole(direct.dc(), rcDst, rcPadding, 2));
        EXPECT_TRUE(cache.AlphaDrawNinePartTiledWhole(cached.dc(), rcDst, rcPadding, 2));
        EXPECT_EQ(0, CountDifferentPixels(direct, cached))
            << "alpha nine parts " << size.cx << "x" << size.cy << " pass " << pass;
      }
    }
    EXPECT_LE(cache.GetStretchedPartCount(), int(CExtBitmapCache::max_parts_per_image));
  }
}

TEST(BitmapCache, NinePartsAskedForAgainAreDrawnWholeAndShowTheSamePixels) {
  // Group-frame-like skins around an opaque middle: translucent all round
  // the rim, translucent at the corners only (a keyed skin), and opaque
  // throughout. Drawn twice at a size, the second drawing copies the opaque
  // areas of the kept whole and blends the others; every drawing must show
  // what the plain image's pieces show, over a target whose pixels and
  // alpha bytes vary.
  const RECT rcSrc = {0, 0, 21, 18}, rcPadding = {4, 3, 4, 4};
  struct Image {
    const char* name;
    std::function<bool(int, int)> isOpaque;
  };
  const Image kImages[] = {
      {"translucent rim", [](int x, int y) { return x >= 4 && x < 17 && y >= 3 && y < 14; }},
      {"translucent corners",
       [](int x, int y) { return !((x < 2 || x >= 19) && (y < 2 || y >= 16)); }},
      {"opaque", [](int, int) { return true; }},
  };
  struct Case {
    const char* name;
    SIZE size;
    int nMode;
    BYTE nAlpha;
    bool bComposed;
  };
  const Case kCases[] = {
      {"stretched", {97, 61}, 2, 255, true},
      {"stretched at part strength", {45, 88}, 2, 100, true},
      {"tiled both ways", {70, 50}, 5, 255, true},
      {"exactly the padding", {8, 7}, 2, 255, true},
      {"narrower than the padding: pieces overlap", {6, 30}, 2, 255, false},
      {"more pixels than are kept whole", {300, 300}, 2, 255, false},
  };
  for (const Image& image : kImages) {
    CExtBitmap plain;
    CExtBitmapCache cache;
    MakeImage(plain, 21, 18, 9, image.isOpaque);
    MakeImage(cache, 21, 18, 9, image.isOpaque);
    for (const Case& c : kCases) {
      const unsigned nBuilt = CExtBitmapCache::GetComposedPartsBuilt();
      for (int pass = 0; pass < 3; ++pass) {
        DibSurface direct(310, 310), cached(310, 310);
        for (DibSurface* surface : {&direct, &cached})
          for (int i = 0; i < 310 * 310; ++i)
            surface->bits()[i] = uint32_t(i * 2654435761u) | (i % 3 == 0 ? 0xFF000000u : 0u);
        const RECT rcDst = {5, 4, 5 + c.size.cx, 4 + c.size.cy};
        EXPECT_TRUE(plain.AlphaDrawNinePartTiled(direct.dc(), rcDst, rcSrc, rcPadding, c.nMode,
                                                 true, true, c.nAlpha));
        EXPECT_TRUE(cache.AlphaDrawNinePartTiled(cached.dc(), rcDst, rcSrc, rcPadding, c.nMode,
                                                 true, true, c.nAlpha));
        ::GdiFlush();
        EXPECT_EQ(0, CountDifferentPixels(direct, cached))
            << image.name << ", " << c.name << " pass " << pass;
        // The first drawing only notes the size; the second composes it.
        EXPECT_EQ(nBuilt + (c.bComposed && pass > 0 ? 1u : 0u),
                  CExtBitmapCache::GetComposedPartsBuilt())
            << image.name << ", " << c.name << " pass " << pass;
      }
    }
    EXPECT_EQ(4, cache.GetComposedPartCount()) << image.name;
    const size_t nBytes = CExtBitmapCache::GetStretchedPartBytes();
    cache.SetPixelColor(0, 0, Quad(1, 2, 3, 4));
    EXPECT_EQ(0, cache.GetComposedPartCount()) << "a change of the pixels drops them";
    EXPECT_LT(CExtBitmapCache::GetStretchedPartBytes(), nBytes);
  }
}

TEST(BitmapCache, RowsOfOneColourAreStretchedOnceForEveryNarrowerWidth) {
  // A page-background-like skin: opaque, each row of the middle columns one
  // colour of its own, the outer columns generated. Its middle drawn at
  // full strength at the widths of a window dragged wider and narrower must
  // show what the plain image shows, through a clipped target; a width up
  // to one stretched before is copied from that stretch.
  const int w = 14, h = 20;
  auto make = [&](CExtBitmap& bmp) {
    bitmap_test::TestBitmap t;
    ASSERT_TRUE(t.Create32(w, h));
    bitmap_test::Random random(4);
    for (int y = 0; y < h; ++y) {
      const RGBQUAD row = Quad(random.Byte(), random.Byte(), random.Byte(), 255);
      for (int x = 0; x < w; ++x)
        t.SetPixelColor(x, y, x >= 3 && x < 11 ? row : Quad(random.Byte(), random.Byte(),
                                                           random.Byte(), 255));
    }
    ASSERT_TRUE(bmp.AssignFrom(t));
  };
  CExtBitmap plain;
  CExtBitmapCache cache;
  make(plain);
  make(cache);
  struct Step {
    int cx;
    bool bBuilds;
  };
  const Step kDrag[] = {{300, true}, {260, false}, {120, false}, {299, false}, {640, true},
                        {90, false}, {451, false}};
  const RECT kSources[] = {{3, 0, 11, 20}, {4, 5, 10, 17}};
  for (const RECT& rcSrc : kSources) {
    for (int cy : {37, 13}) {
      for (const Step& step : kDrag) {
        const unsigned nBuilt = CExtBitmapCache::GetStretchedPartsBuilt();
        DibSurface direct(700, 50), cached(700, 50);
        for (DibSurface* surface : {&direct, &cached}) {
          for (int i = 0; i < 700 * 50; ++i) surface->bits()[i] = uint32_t(i * 2654435761u);
          ::IntersectClipRect(surface->dc(), 0, 3, 690, 48);
          ::ExcludeClipRect(surface->dc(), 50, 0, 70, 20);
        }
        const int cxSrc = rcSrc.right - rcSrc.left, cySrc = rcSrc.bottom - rcSrc.top;
        EXPECT_EQ(0, plain.AlphaDraw(direct.dc(), 7, 2, step.cx, cy, rcSrc.left, rcSrc.top, cxSrc,
                                     cySrc, 0xFF));
        EXPECT_EQ(0, cache.AlphaDraw(cached.dc(), 7, 2, step.cx, cy, rcSrc.left, rcSrc.top, cxSrc,
                                     cySrc, 0xFF));
        ::GdiFlush();
        EXPECT_EQ(0, CountDifferentPixels(direct, cached)) << step.cx << " x " << cy;
        EXPECT_EQ(nBuilt + (step.bBuilds ? 1u : 0u), CExtBitmapCache::GetStretchedPartsBuilt())
            << step.cx << " x " << cy;
      }
    }
  }
  // Rows that are not one colour are stretched on every draw, as before.
  const unsigned nBuilt = CExtBitmapCache::GetStretchedPartsBuilt();
  DibSurface direct(400, 30), cached(400, 30);
  EXPECT_EQ(0, plain.AlphaDraw(direct.dc(), 0, 0, 333, 25, 1, 0, 12, 20, 0xFF));
  EXPECT_EQ(0, cache.AlphaDraw(cached.dc(), 0, 0, 333, 25, 1, 0, 12, 20, 0xFF));
  ::GdiFlush();
  EXPECT_EQ(0, CountDifferentPixels(direct, cached));
  EXPECT_EQ(nBuilt, CExtBitmapCache::GetStretchedPartsBuilt());
}

TEST(BitmapCache, OpaquePartsDrawnAtFullStrengthShowTheBlendsPixels) {
  // Rows 3 to 16 are opaque, the rest translucent: an alpha draw from the
  // opaque rows at full strength goes to the platform as a copy, and must
  // show what the blend shows, alpha bytes included, in whatever stretch
  // mode the target is (the nine-part painter sets halftone).
  CExtBitmap plain;
  CExtBitmapCache cache;
  MakeOpaqueWithin(plain, 23, 20, {0, 3, 23, 17}, 5);
  MakeOpaqueWithin(cache, 23, 20, {0, 3, 23, 17}, 5);
  struct Case {
    const char* name;
    RECT rcSrc;
    SIZE sizeDst;
    BYTE nAlpha;
  };
  const Case kCases[] = {
      {"opaque 1:1", {0, 3, 23, 17}, {23, 14}, 255},
      {"opaque wider and shorter", {2, 4, 13, 17}, {187, 9}, 255},
      {"opaque narrower and taller", {0, 3, 23, 10}, {5, 61}, 255},
      {"opaque to one pixel", {4, 5, 9, 8}, {1, 1}, 255},
      {"opaque at half strength", {0, 3, 23, 17}, {40, 20}, 128},
      {"translucent rows", {0, 0, 23, 20}, {31, 27}, 255},
  };
  for (const Case& c : kCases) {
    for (int mode : {HALFTONE, COLORONCOLOR}) {
      DibSurface direct(200, 70), cached(200, 70);
      for (DibSurface* surface : {&direct, &cached}) {
        for (int i = 0; i < 200 * 70; ++i) surface->bits()[i] = 0x40000000u | uint32_t(i * 2654435761u >> 8);
        ::SetStretchBltMode(surface->dc(), mode);
      }
      const int w = c.rcSrc.right - c.rcSrc.left, h = c.rcSrc.bottom - c.rcSrc.top;
      EXPECT_EQ(0, plain.AlphaDraw(direct.dc(), 3, 2, c.sizeDst.cx, c.sizeDst.cy, c.rcSrc.left,
                                   c.rcSrc.top, w, h, c.nAlpha));
      EXPECT_EQ(0, cache.AlphaDraw(cached.dc(), 3, 2, c.sizeDst.cx, c.sizeDst.cy, c.rcSrc.left,
                                   c.rcSrc.top, w, h, c.nAlpha));
      ::GdiFlush();
      EXPECT_EQ(0, CountDifferentPixels(direct, cached)) << c.name << " mode " << mode;
      EXPECT_EQ(mode, ::GetStretchBltMode(cached.dc())) << c.name;
    }
  }
}

TEST(BitmapCache, StretchedPartsAreBoundedAndDroppedWithTheImage) {
  const size_t nBytesBefore = CExtBitmapCache::GetStretchedPartBytes();
  {
    CExtBitmapCache cache;
    MakeNoise(cache, 16, 16, Kind::opaque32, 3);
    DibSurface surface(200, 40);
    // More sizes than an image keeps: the oldest make way.
    for (int cx = 20; cx < 20 + 2 * CExtBitmapCache::max_parts_per_image; ++cx)
      ASSERT_GT(cache.DrawAt(surface.dc(), 0, 0, cx, 30), 0);
    EXPECT_EQ(int(CExtBitmapCache::max_parts_per_image), cache.GetStretchedPartCount());
    EXPECT_GT(CExtBitmapCache::GetStretchedPartBytes(), nBytesBefore);

    // A part of more than a quarter of the budget is stretched each time.
    const unsigned nBuilt = CExtBitmapCache::GetStretchedPartsBuilt();
    DibSurface large(3000, 800);
    ASSERT_GT(cache.DrawAt(large.dc(), 0, 0, 3000, 800), 0);
    EXPECT_EQ(nBuilt, CExtBitmapCache::GetStretchedPartsBuilt());

    // A change of the pixels drops them all.
    cache.SetPixelColor(0, 0, Quad(1, 2, 3));
    EXPECT_EQ(0, cache.GetStretchedPartCount());
    EXPECT_EQ(nBytesBefore, CExtBitmapCache::GetStretchedPartBytes());
    ASSERT_GT(cache.DrawAt(surface.dc(), 0, 0, 50, 30), 0);
    EXPECT_EQ(1, cache.GetStretchedPartCount());
  }
  EXPECT_EQ(nBytesBefore, CExtBitmapCache::GetStretchedPartBytes()) << "dropped with the image";
}

TEST(BitmapCache, TargetsTheCopyCannotServeAreStretchedDirectly) {
  CExtBitmapCache cache;
  MakeNoise(cache, 16, 16, Kind::opaque32, 5);
  const unsigned nBuilt = CExtBitmapCache::GetStretchedPartsBuilt();
  struct Target {
    const char* name;
    std::function<void(HDC)> prepare;
  };
  const Target kTargets[] = {
      {"mirrored layout", [](HDC h) { ::SetLayout(h, LAYOUT_RTL); }},
      {"scaled mapping", [](HDC h) {
         ::SetMapMode(h, MM_ANISOTROPIC);
         ::SetWindowExtEx(h, 1, 1, nullptr);
         ::SetViewportExtEx(h, 2, 2, nullptr);
       }},
  };
  for (const Target& target : kTargets) {
    DibSurface direct(120, 80), cached(120, 80);
    CExtBitmap plain;
    MakeNoise(plain, 16, 16, Kind::opaque32, 5);
    target.prepare(direct.dc());
    target.prepare(cached.dc());
    EXPECT_EQ(plain.DrawAt(direct.dc(), 3, 4, 40, 30), cache.DrawAt(cached.dc(), 3, 4, 40, 30))
        << target.name;
    EXPECT_EQ(0, CountDifferentPixels(direct, cached)) << target.name;
  }
  // A raster operation other than a copy, and a 16-bit target.
  {
    DibSurface direct(60, 60), cached(60, 60);
    CExtBitmap plain;
    MakeNoise(plain, 16, 16, Kind::opaque32, 5);
    plain.DrawAt(direct.dc(), 0, 0, 50, 50, SRCINVERT);
    cache.DrawAt(cached.dc(), 0, 0, 50, 50, SRCINVERT);
    EXPECT_EQ(0, CountDifferentPixels(direct, cached)) << "inverting copy";
  }
  {
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), 30, 30, 1, 16, BI_RGB};
    void* pBits = nullptr;
    HBITMAP h16 = ::CreateDIBSection(hMemory, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hMemory, h16);
    EXPECT_GT(cache.DrawAt(hMemory, 0, 0, 25, 25), 0) << "16-bit target";
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(h16);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
  }
  EXPECT_EQ(nBuilt, CExtBitmapCache::GetStretchedPartsBuilt());
  EXPECT_EQ(0, cache.GetStretchedPartCount());
}

TEST(BitmapCache, ClippedStretchShowsTheUnclippedPixelsInsideTheClip) {
  // A repaint of a strip of a stretched skin shows what a whole repaint
  // shows there.
  CExtBitmapCache cache, fresh;
  MakeNoise(cache, 30, 12, Kind::opaque32, 9);
  MakeNoise(fresh, 30, 12, Kind::opaque32, 9);
  DibSurface whole(300, 120), strip(300, 120);
  whole.Fill(RGB(0, 0, 0));
  strip.Fill(RGB(0, 0, 0));
  StretchModeOf wholeMode(whole.dc(), HALFTONE), stripMode(strip.dc(), HALFTONE);
  ASSERT_GT(cache.DrawAt(whole.dc(), 0, 0, 300, 120), 0);
  ::IntersectClipRect(strip.dc(), 0, 40, 300, 70);
  ASSERT_GT(fresh.DrawAt(strip.dc(), 0, 0, 300, 120), 0);
  int nDifferent = 0;
  for (int y = 40; y < 70; ++y)
    for (int x = 0; x < 300; ++x)
      nDifferent += whole.RawPixel(x, y) != strip.RawPixel(x, y);
  EXPECT_EQ(0, nDifferent);
}

TEST(BitmapCache, AlphaDrawingKeepsOneContextForTheDeviceBitmap) {
  ASSERT_NE(nullptr, g_PaintManager.m_pfnAlphaBlend);
  CExtBitmapCache cache;
  MakeNoise(cache, 12, 12, Kind::alpha, 13);
  DibSurface surface(40, 40);
  ASSERT_EQ(0, cache.AlphaDrawAt(surface.dc(), 0, 0, 12, 12));
  const DWORD nObjects = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  for (int n = 0; n < 20; ++n)
    ASSERT_EQ(0, cache.AlphaDrawAt(surface.dc(), n, n, 12 + n, 12));
  if (nObjects != 0) {  // the system reports counts
    EXPECT_EQ(nObjects, ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS));
  }
  // Deleting the image lets its bitmap go although a context held it.
  const HBITMAP hBuilt = cache.GetCachedBitmap();
  ASSERT_NE(nullptr, hBuilt);
  cache.Empty();
  EXPECT_EQ(0, ::GetObjectType(hBuilt)) << "the device bitmap was deleted";
}
