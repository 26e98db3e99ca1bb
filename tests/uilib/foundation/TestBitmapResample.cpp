// Resampling kernels, weights tables and scaling of CExtBitmap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "uilib/foundation/CExtBitmapResampleKernels.h"

using bitmap_test::Quad;
using bitmap_test::SameQuad;
using bitmap_test::TestBitmap;
using Filter = CExtBitmap::Filter;
using resample_kernels::Path;

namespace {

const double kPi = 3.14159265358979323846;

// Makes scaling use one instruction set for the length of a scope.
class PathScope {
 public:
  explicit PathScope(Path path) : previous_(resample_kernels::ActivePath()) {
    used_ = resample_kernels::UsePath(path);
  }
  ~PathScope() { resample_kernels::UsePath(previous_); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;
  bool used() const { return used_; }

 private:
  Path previous_;
  bool used_;
};

// Runs a test body once with every instruction set this processor offers.
template <class Body>
void ForEachPath(Body body) {
  for (int p = 0; p < resample_kernels::kPathCount; ++p) {
    const Path path = Path(p);
    if (!resample_kernels::PathSupported(path))
      continue;
    PathScope scope(path);
    ASSERT_TRUE(scope.used());
    SCOPED_TRACE(resample_kernels::PathName(path));
    body();
  }
}

// How far results stray from the plain ones, channel by channel: the sets
// that sum in single precision may give a channel one above or below, on at
// most one value in a thousand, and never more.
class Deviation {
 public:
  void Add(const std::vector<BYTE>& plain, const std::vector<BYTE>& result) {
    ASSERT_EQ(plain.size(), result.size());
    values_ += plain.size();
    for (size_t i = 0; i < plain.size(); ++i) {
      const int d = std::abs(int(plain[i]) - int(result[i]));
      offByOne_ += d == 1;
      beyond_ += d > 1;
    }
  }
  // Checks the totals so far against the rule of a set (the active one by
  // default); the share of values one off only where enough were seen.
  void Check(const std::string& what, bool share = true,
             Path path = resample_kernels::ActivePath()) const {
    EXPECT_EQ(0u, beyond_) << what << ": channels more than one off";
    if (resample_kernels::PathIsExact(path)) {
      EXPECT_EQ(0u, offByOne_) << what << ": channels one off";
    } else if (share) {
      EXPECT_LE(offByOne_ * 1000, values_)
          << what << ": " << offByOne_ << " of " << values_ << " channels one off";
    }
  }
  size_t offByOne() const { return offByOne_; }
  size_t values() const { return values_; }

 private:
  size_t values_ = 0, offByOne_ = 0, beyond_ = 0;
};

TEST(BitmapFilter, KernelValuesAtKnownPoints) {
  struct Row { int kind; double x, value; };
  const double gaussian0 = 1.0 / std::sqrt(2.0 * kPi);
  const Row rows[] = {
      {Filter::box, 0.0, 1.0},          {Filter::box, 0.5, 1.0},
      {Filter::box, 0.51, 0.0},         {Filter::linear, -0.25, 0.75},
      {Filter::linear, 1.0, 0.0},       {Filter::bilinear, 0.25, 0.75},
      {Filter::hermite, 0.5, 0.5},      {Filter::hermite, 1.0, 0.0},
      {Filter::sinc, 0.0, 1.0},         {Filter::sinc, 0.5, 2.0 / kPi},
      {Filter::catmull_rom, 0.0, 1.0},  {Filter::catmull_rom, 1.0, 0.0},
      {Filter::catmull_rom, 1.5, -0.0625},
      {Filter::b_spline, 0.0, 2.0 / 3.0}, {Filter::b_spline, 1.0, 1.0 / 6.0},
      {Filter::blackman, 0.0, 1.0},     {Filter::blackman, 0.6, 0.0},
      {Filter::lanczos, 0.0, 1.0},      {Filter::lanczos, 3.0, 0.0},
      {Filter::quadratic, 0.0, 0.75},   {Filter::quadratic, -0.5, 0.5},
      {Filter::quadratic, 0.5, 0.5},    {Filter::quadratic, 1.5, 0.0},
      {Filter::gaussian, 0.0, gaussian0}, {Filter::gaussian, 3.01, 0.0},
      {Filter::hamming, 0.0, 1.0},      {Filter::bicubic, 0.0, 16.0 / 18.0},
      {Filter::bicubic, 2.0, 0.0},      {13, 0.0, 0.0},
  };
  for (const Row& row : rows) {
    const Filter f(row.kind);
    EXPECT_NEAR(row.value, f.Evaluate(row.x), 1e-12)
        << Filter::GetKindNameOf(row.kind) << " at " << row.x;
  }
  // The Lanczos kernel crosses zero at every integer inside its width.
  EXPECT_NEAR(0.0, Filter(Filter::lanczos).Evaluate(1.0), 1e-12);
  EXPECT_NEAR(0.0, Filter(Filter::lanczos).Evaluate(2.0), 1e-12);
}

TEST(BitmapFilter, NamesWidthsTraitsAndParameters) {
  struct Row { int kind; const char* name; double width; bool trait; };
  const Row rows[] = {
      {0, "Box", 0.5, true},          {1, "Linear", 1, false},     {2, "Bilinear", 1, true},
      {3, "Hermite", 1, false},       {4, "Sinc", 1, false},       {5, "Catmull-Rom", 2, false},
      {6, "B-Spline", 2, false},      {7, "Blackman", 0.5, true},  {8, "Lanczos", 3, true},
      {9, "Quadratic", 1, false},     {10, "Gaussian", 3, true},   {11, "Hamming", 0.5, true},
      {12, "Bicubic", 2, false},      {13, "", 1, false},          {-1, "", 1, false}};
  for (const Row& row : rows) {
    Filter f(row.kind);
    EXPECT_EQ(std::string(row.name), f.GetKindName()) << row.kind;
    EXPECT_EQ(row.width, f.GetSupportWidth()) << row.kind;
    EXPECT_EQ(row.trait, f.HasKindTrait()) << row.kind;
  }
  Filter bicubic(Filter::bicubic);
  EXPECT_DOUBLE_EQ(1.0 / 3.0, bicubic.GetParameter(0));
  EXPECT_DOUBLE_EQ(1.0 / 3.0, bicubic.GetParameter(1));
  EXPECT_DOUBLE_EQ(16.0 / 18.0, bicubic.GetParameter(2));
  EXPECT_EQ(0.0, bicubic.GetParameter(10));
  EXPECT_EQ(10, bicubic.GetParameterCount());
  // Setting B does not recompute the coefficients; SetKind keeps the width.
  bicubic.SetParameter(0, 1.0);
  EXPECT_DOUBLE_EQ(16.0 / 18.0, bicubic.GetParameter(2));
  bicubic.SetKind(Filter::box);
  EXPECT_EQ(2.0, bicubic.GetSupportWidth());
  bicubic.ResetSupportWidth();
  EXPECT_EQ(0.5, bicubic.GetSupportWidth());
  // Catmull-Rom is the Mitchell-Netravali cubic with B = 0, C = 0.5.
  const double bc[2] = {0.0, 0.5};
  const Filter mn(Filter::bicubic, bc, 2), cr(Filter::catmull_rom);
  for (double x = -2.5; x <= 2.5; x += 0.125)
    EXPECT_NEAR(cr.Evaluate(x), mn.Evaluate(x), 1e-12) << x;
}

TEST(BitmapFilter, BoxHalvingWeighsPairsEqually) {
  // Every target pixel takes half of each of its two source pixels; any
  // third weight of the window is 0.
  CExtBitmap::ResamplingWeights w;
  ASSERT_TRUE(w.Build(Filter(Filter::box), 8, 16));
  for (int u = 0; u < 8; ++u) {
    ASSERT_LE(w.m_count[u], 3) << u;
    for (int i = 0; i < w.m_count[u]; ++i) {
      const int source = w.m_left[u] + i;
      const double expected = (source == 2 * u || source == 2 * u + 1) ? 0.5 : 0.0;
      EXPECT_DOUBLE_EQ(expected, w.WeightsOf(u)[i]) << u << " from " << source;
    }
  }
}

TEST(BitmapFilter, WeightsStayInsideTheSourceAndSumToOne) {
  for (int kind = 0; kind < Filter::kind_count; ++kind)
    for (int target : {1, 3, 7, 40}) {
      CExtBitmap::ResamplingWeights w;
      ASSERT_TRUE(w.Build(Filter(kind), target, 11));
      for (int u = 0; u < target; ++u) {
        ASSERT_GE(w.m_left[u], 0);
        ASSERT_LE(w.m_left[u] + w.m_count[u], 11);
        ASSERT_LE(w.m_count[u], w.m_nWindowSize);
        double sum = 0;
        for (int i = 0; i < w.m_count[u]; ++i)
          sum += w.WeightsOf(u)[i];
        if (sum != 0) {
          EXPECT_NEAR(1.0, sum, 1e-9) << Filter::GetKindNameOf(kind) << " " << target << " " << u;
        }
      }
    }
}

// A plain reference of the two passes, written from the rules of the
// scaler with no attention to speed: weights table, pass order, rounding,
// and alpha weighting: colours weighted by alpha / 255 and divided back by
// the summed alpha, except in windows of opaque pixels (no transparency
// summed), which are filtered plainly.
struct Reference {
  static void Weights(const Filter& f, int target, int source, std::vector<int>& left,
                      std::vector<std::vector<double>>& weights) {
    const double scale = double(target) / source;
    double radius = f.GetSupportWidth(), ks = 1.0;
    if (scale < 1.0) radius /= scale, ks = scale;
    const int window = std::min(source, int(2 * std::ceil(radius) + 1));
    const double offset = 0.5 / scale - 0.5;
    left.assign(target, 0);
    weights.assign(target, {});
    for (int u = 0; u < target; ++u) {
      const double c = u / scale + offset;
      int l = std::max(0, int(std::floor(c - radius)));
      int r = std::min(source - 1, int(std::ceil(c + radius)));
      if (r - l + 1 > window) {
        if (l < source - 1) ++l; else --r;
      }
      while (r - l + 1 > window) --r;
      std::vector<double> w;
      double sum = 0;
      for (int i = l; i <= r; ++i) {
        w.push_back(f.Evaluate(ks * (c - i)) * ks);
        sum += w.back();
      }
      if (sum > 0 && sum != 1)
        for (double& v : w) v /= sum;
      while (w.size() > 1 && w.back() == 0) w.pop_back();
      left[u] = l;
      weights[u] = w;
    }
  }
  static BYTE Round(double v) {
    const double t = v + 0.5;
    return t <= 0 ? 0 : t >= 255 ? 255 : BYTE(int(t));
  }
  // One pass over 32-bpp pixels held as [line][position][channel].
  static std::vector<BYTE> Pass(const std::vector<BYTE>& in, int lines, int source, int target,
                                bool alongRows, int width, const Filter& f, bool alpha) {
    if (source == target) return in;
    std::vector<int> left;
    std::vector<std::vector<double>> weights;
    Weights(f, target, source, left, weights);
    const int outW = alongRows ? target : width, outH = alongRows ? lines : target;
    std::vector<BYTE> out(size_t(outW) * outH * 4);
    auto at = [&](int line, int pos) {
      return alongRows ? &in[(size_t(line) * width + pos) * 4] : &in[(size_t(pos) * width + line) * 4];
    };
    for (int line = 0; line < lines; ++line)
      for (int u = 0; u < target; ++u) {
        double s[4] = {0, 0, 0, 0}, total = 0;
        for (size_t i = 0; i < weights[u].size(); ++i) {
          const BYTE* p = at(line, left[u] + int(i));
          const double w = weights[u][i];
          total += w;
          const double a = alpha ? p[3] / 255.0 : 1.0;
          for (int ch = 0; ch < 3; ++ch) s[ch] += w * (p[ch] * a);
          s[3] += w * (alpha ? 255 - p[3] : p[3]);
        }
        BYTE* o = alongRows ? &out[(size_t(line) * outW + u) * 4] : &out[(size_t(u) * outW + line) * 4];
        if (!alpha || s[3] == 0) {
          for (int ch = 0; ch < 3; ++ch) o[ch] = Round(s[ch]);
          o[3] = Round(alpha ? 255 * total : s[3]);
          continue;
        }
        const double sum = 255 * total - s[3];  // the summed alpha
        for (int ch = 0; ch < 3; ++ch) o[ch] = sum > 0 ? Round(s[ch] * 255 / sum) : 0;
        o[3] = Round(sum);
      }
    return out;
  }
  static std::vector<BYTE> Scale(const std::vector<BYTE>& in, int w, int h, int nw, int nh,
                                 const Filter& f, bool alpha) {
    if (int64_t(nh) * w < int64_t(nw) * h) {
      auto mid = Pass(in, w, h, nh, false, w, f, alpha);
      return Pass(mid, nh, w, nw, true, w, f, alpha);
    }
    auto mid = Pass(in, h, w, nw, true, w, f, alpha);
    return Pass(mid, nw, h, nh, false, nw, f, alpha);
  }
};

std::vector<BYTE> RowsOf(const TestBitmap& bmp) {
  const CSize size = bmp.GetSize();
  std::vector<BYTE> out;
  const BYTE* p = static_cast<const BYTE*>(bmp.GetPixelBits());
  out.assign(p, p + size_t(size.cx) * size.cy * 4);  // 32 bpp rows have no padding
  return out;
}

TEST(BitmapScale, EveryKernelMatchesThePlainReference) {
  ForEachPath([&] {
    bitmap_test::Random random(12345);
    struct Size { int w, h, nw, nh; };
    // The last two have rows wider than the strips the column pass works in.
    const Size sizes[] = {{13, 9, 5, 4},  {7, 5, 19, 12},   {10, 10, 23, 6},
                          {9, 17, 9, 5},  {1, 1, 4, 3},     {70, 9, 45, 13},
                          {80, 30, 75, 7}};
    Deviation deviation;
    for (bool alpha : {false, true})
      for (int kind = 0; kind < Filter::kind_count; ++kind)
        for (const Size& s : sizes) {
          TestBitmap bmp;
          ASSERT_TRUE(bmp.Create32(s.w, s.h, alpha));
          bitmap_test::FillRandom(bmp, random);
          const std::vector<BYTE> expected =
              Reference::Scale(RowsOf(bmp), s.w, s.h, s.nw, s.nh, Filter(kind), alpha);
          ASSERT_TRUE(bmp.Scale(s.nw, s.nh, Filter(kind)));
          ASSERT_EQ(CSize(s.nw, s.nh), bmp.GetSize());
          Deviation one;
          one.Add(expected, RowsOf(bmp));
          one.Check(std::string(Filter::GetKindNameOf(kind)) + " " + std::to_string(s.w) + "x" +
                    std::to_string(s.h) + " -> " + std::to_string(s.nw) + "x" +
                    std::to_string(s.nh) + (alpha ? " with alpha" : ""),
                    false);
          deviation.Add(expected, RowsOf(bmp));
        }
    deviation.Check("all sizes and kernels");
  });
}

// Box up-scaling by whole factors gives every target pixel one source
// pixel with the weight 1, which the passes copy: the copies must be what
// summing gives, transparent pixels black, with alpha weighting or
// without, along one axis or both.
TEST(BitmapScale, SingleWeightWindowsCopyTheSummedPixels) {
  bitmap_test::Random random(4242);
  struct Size { int w, h, nw, nh; };
  const Size sizes[] = {{6, 5, 12, 10}, {7, 4, 21, 4}, {5, 6, 5, 18}, {9, 3, 18, 2}, {4, 9, 2, 27}};
  for (bool alpha : {false, true})
    for (const Size& s : sizes) {
      TestBitmap bmp;
      ASSERT_TRUE(bmp.Create32(s.w, s.h, alpha));
      bitmap_test::FillRandom(bmp, random);
      for (int y = 0; y < s.h; ++y)
        for (int x = y % 3; x < s.w; x += 3)
          bmp.Row(y)[x * 4 + 3] = 0;
      const std::vector<BYTE> expected =
          Reference::Scale(RowsOf(bmp), s.w, s.h, s.nw, s.nh, Filter(Filter::box), alpha);
      ASSERT_TRUE(bmp.Scale(s.nw, s.nh, Filter(Filter::box)));
      EXPECT_EQ(expected, RowsOf(bmp)) << s.w << "x" << s.h << " -> " << s.nw << "x" << s.nh
                                       << (alpha ? " with alpha" : "");
    }
}

// Plain filtering and the alpha-weighted filtering of opaque pixels must
// agree to the last bit, also where a sum ends exactly half-way.
TEST(BitmapScale, OpaqueImagesScaleExactlyAsTwentyFourBitImages) {
  ForEachPath([&] {
    bitmap_test::Random random(777);
    struct Size { int w, h, nw, nh; };
    const Size sizes[] = {{17, 11, 34, 22}, {16, 12, 8, 6}, {21, 9, 13, 29}, {5, 40, 7, 3}};
    for (int kind = 0; kind < Filter::kind_count; ++kind)
      for (const Size& s : sizes) {
        TestBitmap rgba, rgb;
        ASSERT_TRUE(rgba.Create32(s.w, s.h, true));
        ASSERT_TRUE(rgb.Create(s.w, s.h, 24));
        for (int y = 0; y < s.h; ++y)
          for (int x = 0; x < s.w; ++x) {
            // Few distinct values make exact half-way sums common.
            const RGBQUAD q = Quad(BYTE(random.Below(4) * 85), BYTE(random.Below(2) * 255),
                                   random.Byte());
            ASSERT_TRUE(rgba.SetPixelColor(x, y, q));
            ASSERT_TRUE(rgb.SetPixelColor(x, y, q));
          }
        ASSERT_TRUE(rgba.Scale(s.nw, s.nh, Filter(kind)));
        ASSERT_TRUE(rgb.Scale(s.nw, s.nh, Filter(kind)));
        int differences = 0;
        for (int y = 0; y < s.nh; ++y)
          for (int x = 0; x < s.nw; ++x) {
            RGBQUAD a, b;
            ASSERT_TRUE(rgba.GetPixelColor(x, y, a));
            ASSERT_TRUE(rgb.GetPixelColor(x, y, b));
            differences += !SameQuad(a, b);  // alpha 255 on both sides
          }
        EXPECT_EQ(0, differences) << Filter::GetKindNameOf(kind) << " " << s.w << "x" << s.h
                                  << " -> " << s.nw << "x" << s.nh;
      }
  });
}

TEST(BitmapScale, SemiTransparentEdgesKeepTheirColour) {
  ForEachPath([&] {
    // A picture of one colour with a soft edge: scaling down and up again
    // must not darken the colour of the partly transparent pixels.
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(32, 32));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        bmp.SetPixelColor(x, y, Quad(200, 120, 40, BYTE(std::min(255, x * 16))));
    for (int kind : {Filter::box, Filter::bilinear, Filter::b_spline, Filter::gaussian})
      for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bmp.Scale(13, 13, Filter(kind)));
        ASSERT_TRUE(bmp.Scale(32, 32, Filter(kind)));
      }
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        RGBQUAD q;
        ASSERT_TRUE(bmp.GetPixelColor(x, y, q));
        if (q.rgbReserved == 0) continue;
        EXPECT_NEAR(200, q.rgbRed, 1) << x << "," << y << " alpha " << int(q.rgbReserved);
        EXPECT_NEAR(120, q.rgbGreen, 1) << x << "," << y;
        EXPECT_NEAR(40, q.rgbBlue, 1) << x << "," << y;
      }
  });
}

// Every instruction set against the plain one, block for block, in every
// layout, with line lengths that leave each width of vector a remainder.
// The pictures: random bytes; pairs of pixels of one alpha whose colours
// differ by one, so that box halving divides a sum ending half-way back by
// its alpha (the reciprocal of the vector sets cannot decide those); and
// mostly transparent pictures, whose sums of alpha come out tiny or
// negative under the kernels' negative lobes.
TEST(BitmapScale, EveryInstructionSetGivesThePlainPixels) {
  struct Format { const char* name; int bpp; DWORD r, g, b, a; bool alpha; };
  const Format formats[] = {
      {"32 bpp weighted by alpha", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, true},
      {"32 bpp with alpha as a channel", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, false},
      {"32 bpp", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, true},
      {"24 bpp", 24, 0, 0, 0, 0, true},
      {"16 bpp 5-6-5", 16, 0xF800, 0x07E0, 0x001F, 0, true},
      {"16 bpp 5-5-5", 16, 0x7C00, 0x03E0, 0x001F, 0, true},
  };
  enum Picture { random_bytes, half_way_pairs, mostly_transparent };
  struct Size { int w, h, nw, nh; };
  const Size sizes[] = {{38, 21, 19, 11}, {13, 7, 31, 17}, {23, 30, 23, 9}, {17, 12, 5, 12},
                        {9, 40, 27, 6},   {1, 5, 3, 2},    {70, 9, 45, 13}, {20, 10, 40, 20}};
  auto paint = [](TestBitmap& bmp, Picture picture, bitmap_test::Random& random) {
    bitmap_test::FillRandom(bmp, random);
    if (bmp.GetBitsPerPixel() != 32 || picture == random_bytes)
      return;
    const CSize size = bmp.GetSize();
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x + 1 < size.cx; x += 2) {
        BYTE* p = bmp.Row(y) + x * 4;
        if (picture == half_way_pairs) {
          for (int c = 0; c < 3; ++c)
            p[c + 4] = BYTE(p[c] == 255 ? 254 : p[c] + 1);
          p[7] = p[3];
        } else if (random.Below(6) != 0) {
          p[3] = p[7] = 0;
        }
      }
  };
  Deviation deviations[resample_kernels::kPathCount];
  for (const Format& format : formats)
    for (int kind = 0; kind < Filter::kind_count; ++kind)
      for (const Size& s : sizes)
        for (Picture picture : {random_bytes, half_way_pairs, mostly_transparent}) {
          TestBitmap bmp;
          ASSERT_TRUE(bmp.Create(s.w, s.h, format.bpp, format.r, format.g, format.b, format.a));
          bitmap_test::Random random(uint32_t(kind * 131 + s.w * 7 + picture));
          paint(bmp, picture, random);
          std::vector<BYTE> plain;
          ForEachPath([&] {
            BITMAPINFOHEADER* p = CExtBitmap::ResampleBlock(bmp.Header(), s.nw, s.nh,
                                                            Filter(kind), format.alpha);
            ASSERT_NE(nullptr, p);
            const BYTE* pixels = CExtBitmap::BlockPixels(p);
            const std::vector<BYTE> result(pixels, pixels + CExtBitmap::BlockStride(p) * s.nh);
            CExtBitmap::FreeImageBlock(p);
            if (resample_kernels::ActivePath() == Path::plain) {
              plain = result;
              return;
            }
            Deviation one;
            one.Add(plain, result);
            one.Check(std::string(format.name) + ", " + Filter::GetKindNameOf(kind) +
                          ", picture " + std::to_string(picture) + ", " + std::to_string(s.w) +
                          "x" + std::to_string(s.h) + " -> " + std::to_string(s.nw) + "x" +
                          std::to_string(s.nh),
                      false);
            deviations[int(resample_kernels::ActivePath())].Add(plain, result);
          });
        }
  for (int p = 1; p < resample_kernels::kPathCount; ++p)
    if (resample_kernels::PathSupported(Path(p)))
      deviations[p].Check(resample_kernels::PathName(Path(p)), true, Path(p));
}

// The picture of the scaling benchmark, smaller: gradients, hard edges,
// noise and soft alpha, scaled down and up with the kernels photographs are
// scaled with. Here the rule of the single-precision set is measured where
// it matters: one value in a thousand at most may be one off.
TEST(BitmapScale, PhotographsStayWithinOneOfThePlainPixels) {
  const int w = 300, h = 225;
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(w, h, true));
  uint32_t seed = 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      BYTE* q = bmp.Row(y) + x * 4;
      seed = seed * 1664525u + 1013904223u;
      q[0] = BYTE(x * 5 / 4);
      q[1] = BYTE(y * 2 / 3);
      q[2] = ((x / 6 + y / 6) % 2) ? 220 : BYTE(seed >> 24);
      q[3] = BYTE(std::min(255, (x + y) * 2 / 3));
    }
  struct Size { int nw, nh; };
  const Size sizes[] = {{96, 72}, {600, 450}, {211, 301}};
  const int kinds[] = {Filter::box, Filter::bilinear, Filter::catmull_rom, Filter::bicubic,
                       Filter::lanczos, Filter::gaussian};
  std::vector<BYTE> plain[3][6];
  ForEachPath([&] {
    Deviation deviation;
    for (int k = 0; k < 6; ++k)
      for (int i = 0; i < 3; ++i) {
        BITMAPINFOHEADER* p = CExtBitmap::ResampleBlock(bmp.Header(), sizes[i].nw, sizes[i].nh,
                                                        Filter(kinds[k]), true);
        ASSERT_NE(nullptr, p);
        const BYTE* pixels = CExtBitmap::BlockPixels(p);
        std::vector<BYTE> result(pixels, pixels + CExtBitmap::BlockStride(p) * sizes[i].nh);
        CExtBitmap::FreeImageBlock(p);
        if (resample_kernels::ActivePath() == Path::plain) {
          plain[i][k] = std::move(result);
          continue;
        }
        Deviation one;
        one.Add(plain[i][k], result);
        one.Check(std::string(Filter::GetKindNameOf(kinds[k])) + " to " +
                  std::to_string(sizes[i].nw) + "x" + std::to_string(sizes[i].nh));
        deviation.Add(plain[i][k], result);
      }
    if (resample_kernels::ActivePath() != Path::plain)
      std::printf("%s: %zu of %zu channels one off\n",
                  resample_kernels::PathName(resample_kernels::ActivePath()), deviation.offByOne(),
                  deviation.values());
  });
}

// A kernel that weighs a pair of pixels halved into one by 1 and by
// -(1 + 2^-30): equal transparencies cancel exactly in single precision, but
// not in double precision, where the window is not opaque and its summed
// alpha below 0, so that the pixel is transparent black. Along the rows and
// down the columns.
TEST(BitmapScale, TransparenciesThatCancelInSinglePrecisionOnly) {
  class Cancelling : public Filter {
   public:
    Cancelling() : Filter(Filter::box) { SetSupportWidth(1.0); }
    double Evaluate(double x) const override { return x > 0 ? 2.0 : -2.0 - 0x1p-29; }
  };
  const Cancelling filter;
  for (bool alongRows : {true, false}) {
    // The brighter pixel first in memory, weighted by 1: single-precision
    // sums that took the window as opaque would leave colours above 0.
    const int w = alongRows ? 2 : 1, h = alongRows ? 1 : 2;
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(w, h));
    ASSERT_TRUE(bmp.SetPixelColor(0, h - 1, Quad(50, 100, 200, 100)));
    ASSERT_TRUE(bmp.SetPixelColor(w - 1, 0, Quad(30, 20, 10, 100)));
    ForEachPath([&] {
      BITMAPINFOHEADER* p = CExtBitmap::ResampleBlock(bmp.Header(), 1, 1, filter, true);
      ASSERT_NE(nullptr, p);
      DWORD pixel;
      std::memcpy(&pixel, CExtBitmap::BlockPixels(p), 4);
      CExtBitmap::FreeImageBlock(p);
      EXPECT_EQ(0u, pixel) << (alongRows ? "along the rows" : "down the columns");
    });
  }
}

TEST(BitmapScale, TheWidestInstructionSetIsChosenAndAnyOfferedOneCanBeForced) {
  int widest = 0;
  for (int p = 0; p < resample_kernels::kPathCount; ++p)
    if (resample_kernels::PathSupported(Path(p)))
      widest = p;
  EXPECT_TRUE(resample_kernels::PathSupported(Path::plain));
#if defined(__x86_64__)
  EXPECT_TRUE(resample_kernels::PathSupported(Path::sse2));
#endif
  EXPECT_EQ(Path(widest), resample_kernels::ActivePath());
  for (int p = 0; p < resample_kernels::kPathCount; ++p) {
    PathScope scope{Path(p)};
    EXPECT_EQ(resample_kernels::PathSupported(Path(p)), scope.used());
    EXPECT_EQ(scope.used() ? Path(p) : Path(widest), resample_kernels::ActivePath());
  }
  EXPECT_EQ(Path(widest), resample_kernels::ActivePath());
}

TEST(BitmapScale, RefusalsAndTheUnchangedSize) {
  TestBitmap palettized;
  ASSERT_TRUE(palettized.Create(4, 4, 8));
  EXPECT_FALSE(palettized.Scale(8, 8));
  CExtBitmap empty;
  EXPECT_FALSE(empty.Scale(8, 8));
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(4, 4));
  EXPECT_FALSE(bmp.Scale(0, 4));
  EXPECT_FALSE(bmp.Scale(4, -1));
  bmp.SetAlphaPremultiplied(true);
  const void* before = bmp.GetPixelBits();
  EXPECT_TRUE(bmp.Scale(4, 4));
  EXPECT_EQ(before, bmp.GetPixelBits());
  EXPECT_TRUE(bmp.IsAlphaPremultiplied()) << "the same size changes nothing";
  Filter broken(Filter::box);
  broken.SetSupportWidth(std::nan(""));
  EXPECT_FALSE(bmp.Scale(8, 8, broken));
  EXPECT_EQ(CSize(4, 4), bmp.GetSize());
}

TEST(BitmapScale, RowsOnlyWhenTheHeightStays) {
  ForEachPath([&] {
    // Each row of the result depends on its own source row only.
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create(16, 16, 24));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        bmp.SetPixelColor(x, y, Quad(BYTE(y * 16), BYTE(x * 16), BYTE(y == 3 ? 255 : 0)));
    ASSERT_TRUE(bmp.Scale(32, 16, Filter(Filter::lanczos)));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        RGBQUAD q;
        ASSERT_TRUE(bmp.GetPixelColor(x, y, q));
        EXPECT_EQ(y * 16, q.rgbRed) << x << "," << y;
        EXPECT_EQ(y == 3 ? 255 : 0, q.rgbBlue) << x << "," << y;
      }
  });
}

TEST(BitmapScale, SixteenBitFieldsAreFilteredApart) {
  ForEachPath([&] {
    // Red and blue side by side: a numeric mix of the packed values would
    // leak into green; each field on its own keeps green at zero.
    for (DWORD red : {DWORD(0xF800), DWORD(0x7C00)}) {
      const bool b565 = red == 0xF800;
      TestBitmap bmp;
      ASSERT_TRUE(bmp.Create(2, 1, 16, red, b565 ? 0x07E0 : 0x03E0, 0x001F));
      bmp.SetPixelColor(0, 0, Quad(255, 0, 0));
      bmp.SetPixelColor(1, 0, Quad(0, 0, 255));
      ASSERT_TRUE(bmp.Scale(1, 1, Filter(Filter::box)));
      RGBQUAD q;
      ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
      EXPECT_EQ(0, q.rgbGreen) << (b565 ? "5-6-5" : "5-5-5");
      EXPECT_EQ(16 * 255 / 31, q.rgbRed);
      EXPECT_EQ(16 * 255 / 31, q.rgbBlue);
    }
  });
}


// The single passes take extents apart from their blocks: extents inside
// the blocks resample just that part (the rows first in memory, the pixels
// first in each row), as scaling a copy of the part would; extents past
// either block, or blocks of different depths, leave the target untouched.
TEST(BitmapScale, SinglePassesKeepInsideTheirBlocks) {
  auto memoryRow = [](const BITMAPINFOHEADER* p, int m) {
    return CExtBitmap::BlockPixels(p) + CExtBitmap::BlockStride(p) * size_t(m);
  };
  auto fill = [](const BITMAPINFOHEADER* p, BYTE value) {
    const size_t bytes = CExtBitmap::BlockStride(p) * size_t(p->biHeight);
    std::memset(CExtBitmap::BlockPixels(p), value, bytes);
    return bytes;
  };
  bitmap_test::Random random(99);
  TestBitmap source, part, target;
  ASSERT_TRUE(source.Create32(12, 8, true));
  ASSERT_TRUE(part.Create32(7, 5, true));
  bitmap_test::FillRandom(source, random);
  for (int m = 0; m < 5; ++m)
    std::memcpy(memoryRow(part.Header(), m), memoryRow(source.Header(), m), 7 * 4);
  const Filter filter(Filter::catmull_rom);
  struct Case { bool alongRows; int from, to, other; };
  const Case inside[] = {{true, 7, 4, 5}, {true, 7, 11, 5}, {false, 5, 3, 7}, {false, 5, 9, 7}};
  for (const Case& c : inside) {
    ASSERT_TRUE(target.Create32(12, 12, true));
    fill(target.Header(), 0xAB);
    BITMAPINFOHEADER* expected = CExtBitmap::ResampleBlock(
        part.Header(), c.alongRows ? c.to : 7, c.alongRows ? 5 : c.to, filter, true);
    ASSERT_NE(nullptr, expected);
    if (c.alongRows)
      CExtBitmap::ResampleHorizontally(source.Header(), c.from, target.Header(), c.to, c.other,
                                       filter, true);
    else
      CExtBitmap::ResampleVertically(source.Header(), c.from, target.Header(), c.to, c.other,
                                     filter, true);
    const int w = c.alongRows ? c.to : c.other, h = c.alongRows ? c.other : c.to;
    for (int m = 0; m < 12; ++m)
      for (int x = 0; x < 12; ++x) {
        DWORD got, want = 0xABABABABu;
        std::memcpy(&got, memoryRow(target.Header(), m) + x * 4, 4);
        if (x < w && m < h)
          std::memcpy(&want, memoryRow(expected, m) + x * 4, 4);
        ASSERT_EQ(want, got) << (c.alongRows ? "along " : "down ") << c.from << " -> " << c.to
                             << " at " << x << ", memory row " << m;
      }
    CExtBitmap::FreeImageBlock(expected);
  }
  // Past the source, past the target, and a target of another depth.
  TestBitmap narrow, other;
  ASSERT_TRUE(narrow.Create32(4, 4, true));
  ASSERT_TRUE(other.Create(12, 12, 24));
  struct Refusal { TestBitmap* target; int sourceExtent, targetExtent, other; };
  const Refusal refusals[] = {{&narrow, 13, 3, 4}, {&narrow, 8, 5, 4}, {&narrow, 8, 3, 5},
                              {&other, 8, 3, 4},   {&narrow, 0, 3, 4}};
  for (const Refusal& r : refusals)
    for (bool alongRows : {true, false}) {
      const size_t bytes = fill(r.target->Header(), 0x5C);
      if (alongRows)
        CExtBitmap::ResampleHorizontally(source.Header(), r.sourceExtent, r.target->Header(),
                                         r.targetExtent, r.other, filter, true);
      else
        CExtBitmap::ResampleVertically(source.Header(), r.sourceExtent, r.target->Header(),
                                       r.targetExtent, r.other, filter, true);
      const BYTE* p = CExtBitmap::BlockPixels(r.target->Header());
      EXPECT_EQ(bytes, size_t(std::count(p, p + bytes, BYTE(0x5C))))
          << (alongRows ? "along " : "down ") << r.sourceExtent << " -> " << r.targetExtent
          << " over " << r.other;
    }
}

}  // namespace
