// CExtBitmap: resampling kernels and separable scaling.
//
// Scaling is the hot path of skins and icons. Each pass builds its weights
// table once and unpacks every source line once into four double lanes per
// pixel (blue, green, red, alpha, or the fields of a 16-bit pixel); the
// multiply-add loops and the 32-bpp unpacking and rounding run on SSE2
// registers, two lanes at a time. The two passes are fused line by line:
// each line of the first pass is rounded to pixels exactly as the
// intermediate image would hold it, and fed to the second pass through a
// ring of lines, so no intermediate image is allocated. Sums are rounded as
// the scaler always did: add 0.5, truncate, limit to the channel's range.
//
// Alpha weighting (32 bpp with alpha): the colour lanes hold colour x alpha
// / 255 and the fourth lane the transparency, 255 - alpha. An opaque pixel
// thus brings its colour unchanged and a transparency of exactly 0, so a
// window of opaque pixels sums to exactly what plain filtering gives, and
// its result is taken as it is: opaque images scale exactly as 24-bit ones.
// Any other window has its alpha sum A = 255 x (sum of weights) - summed
// transparency, and its colours are divided back by A / 255 (straight
// colours); no alpha at all gives black.

#include "uilib/foundation/CExtBitmap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "classlib/CException.h"

namespace {

const double kPi = 3.14159265358979323846;

inline double Sinc(double t) {
  if (t == 0.0)
    return 1.0;
  const double a = kPi * t;
  return std::sin(a) / a;
}

// Scratch memory of the passes, kept per thread between calls: fresh
// memory costs a page fault per page on first touch, which for the small
// line buffers of a scaling costs more than the arithmetic.
class ScratchPool {
 public:
  ~ScratchPool() {
    for (const Block& b : free_)
      delete[] b.data;
  }
  double* Acquire(size_t count, size_t& capacity) {
    size_t best = free_.size();
    for (size_t i = 0; i < free_.size(); ++i)
      if (free_[i].capacity >= count && (best == free_.size() || free_[i].capacity < free_[best].capacity))
        best = i;
    if (best == free_.size()) {
      capacity = count;
      return new double[count];
    }
    double* p = free_[best].data;
    capacity = free_[best].capacity;
    pooled_ -= capacity;
    free_.erase(free_.begin() + std::ptrdiff_t(best));
    return p;
  }
  void Release(double* p, size_t capacity) {
    free_.push_back({p, capacity});
    pooled_ += capacity;
    // Keep a few megabytes at most; the largest blocks go first.
    while (pooled_ > kMaxPooled && !free_.empty()) {
      auto largest = std::max_element(free_.begin(), free_.end(), [](const Block& a, const Block& b) {
        return a.capacity < b.capacity;
      });
      pooled_ -= largest->capacity;
      delete[] largest->data;
      free_.erase(largest);
    }
  }

 private:
  struct Block {
    double* data;
    size_t capacity;
  };
  static const size_t kMaxPooled = size_t(4) << 20;  // doubles: 32 MB
  std::vector<Block> free_;
  size_t pooled_ = 0;
};

ScratchPool& Pool() {
  static thread_local ScratchPool pool;
  return pool;
}

// A buffer of lanes (four doubles per pixel), 16-byte aligned.
class LaneBuffer {
 public:
  explicit LaneBuffer(size_t pixels) : raw_(Pool().Acquire(pixels * 4 + 2, capacity_)) {
    const uintptr_t p = reinterpret_cast<uintptr_t>(raw_);
    data_ = reinterpret_cast<double*>((p + 15) & ~uintptr_t(15));
  }
  ~LaneBuffer() { Pool().Release(raw_, capacity_); }
  LaneBuffer(const LaneBuffer&) = delete;
  LaneBuffer& operator=(const LaneBuffer&) = delete;
  double* data() const { return data_; }
  double* pixel(size_t i) const { return data_ + i * 4; }

 private:
  size_t capacity_ = 0;
  double* raw_;
  double* data_;
};

// Two lanes at a time: SSE2 registers where the target has them (every
// 64-bit build), plain doubles elsewhere, with the same arithmetic.
#if defined(__SSE2__)
typedef __m128d Pair;
inline Pair PairZero() { return _mm_setzero_pd(); }
inline Pair PairSet1(double v) { return _mm_set1_pd(v); }
inline Pair PairLoad(const double* p) { return _mm_load_pd(p); }
inline void PairStore(double* p, Pair v) { _mm_storeu_pd(p, v); }
inline Pair PairMulAdd(Pair acc, Pair w, Pair v) { return _mm_add_pd(acc, _mm_mul_pd(w, v)); }
#else
struct Pair {
  double a, b;
};
inline Pair PairZero() { return Pair{0.0, 0.0}; }
inline Pair PairSet1(double v) { return Pair{v, v}; }
inline Pair PairLoad(const double* p) { return Pair{p[0], p[1]}; }
inline void PairStore(double* p, Pair v) { p[0] = v.a, p[1] = v.b; }
inline Pair PairMulAdd(Pair acc, Pair w, Pair v) { return Pair{acc.a + w.a * v.a, acc.b + w.b * v.b}; }
#endif

// alpha / 255 for every alpha: exactly 1 for an opaque pixel.
const double* AlphaFractions() {
  static const struct Table {
    double v[256];
    Table() {
      for (int a = 0; a < 256; ++a)
        v[a] = a / 255.0;
    }
  } table;
  return table.v;
}

// How the pixels of a block become lanes and back.
struct PixelFormat {
  int bpp;
  int bytesPerPixel;
  bool alphaWeighting;  // 32 bpp with an alpha channel, weighted by alpha
  bool b565;
  double max[4];  // the largest value of each lane

  PixelFormat(const BITMAPINFOHEADER* pBIH, bool bAlphaWeighting) {
    const DWORD* m = CExtBitmap::BlockMasks(pBIH);
    bpp = pBIH->biBitCount;
    bytesPerPixel = bpp / 8;
    alphaWeighting = bAlphaWeighting && bpp == 32 && m[3] != 0;
    b565 = m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F;
    if (bpp == 16) {
      max[0] = 31;
      max[1] = b565 ? 63 : 31;
      max[2] = 31;
      max[3] = 0;
    } else {
      max[0] = max[1] = max[2] = 255;
      max[3] = bpp == 24 ? 0 : 255;
    }
  }

  void Unpack(const BYTE* row, int count, double* out) const {
    if (bpp == 32 && alphaWeighting) {
      const double* fraction = AlphaFractions();
      for (int i = 0; i < count; ++i, row += 4, out += 4) {
        const double a = fraction[row[3]];
        out[0] = double(row[0]) * a, out[1] = double(row[1]) * a, out[2] = double(row[2]) * a;
        out[3] = double(255 - row[3]);
      }
      return;
    }
#if defined(__SSE2__)
    if (bpp == 32) {
      // Four bytes widen to 32 bits and on to doubles.
      const __m128i zero = _mm_setzero_si128();
      for (int i = 0; i < count; ++i, row += 4, out += 4) {
        int bytes;
        std::memcpy(&bytes, row, 4);
        const __m128i v32 =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
        _mm_store_pd(out, _mm_cvtepi32_pd(v32));
        _mm_store_pd(out + 2, _mm_cvtepi32_pd(_mm_srli_si128(v32, 8)));
      }
      return;
    }
#else
    if (bpp == 32) {
      for (int i = 0; i < count; ++i, row += 4, out += 4)
        out[0] = row[0], out[1] = row[1], out[2] = row[2], out[3] = row[3];
      return;
    }
#endif
    if (bpp == 24) {
      for (int i = 0; i < count; ++i, row += 3, out += 4) {
        out[0] = row[0], out[1] = row[1], out[2] = row[2], out[3] = 0.0;
      }
      return;
    }
    // 16 bpp: each colour field filtered on its own.
    const int redShift = b565 ? 11 : 10, greenMask = b565 ? 0x3F : 0x1F;
    for (int i = 0; i < count; ++i, row += 2, out += 4) {
      const unsigned v = row[0] | (unsigned(row[1]) << 8);
      out[0] = v & 0x1F;
      out[1] = (v >> 5) & greenMask;
      out[2] = (v >> redShift) & 0x1F;
      out[3] = 0.0;
    }
  }

  static int Round(double v, double max) {
    const double t = v + 0.5;
    if (t <= 0.0)
      return 0;
    if (t >= max)
      return int(max);
    return int(t);
  }

  // Rounds a pixel's two lane pairs (blue, green | red, alpha) into p;
  // weightSum is the sum of the window's weights.
  void Pack(Pair lo, Pair hi, BYTE* p, double weightSum) const {
#if defined(__SSE2__)
    if (bpp == 32) {
      const __m128d half = _mm_set1_pd(0.5), zero = _mm_setzero_pd(), top = _mm_set1_pd(255.0);
      if (alphaWeighting) {
        const double transparency = _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi));
        if (transparency == 0.0) {
          hi = _mm_unpacklo_pd(hi, _mm_set_sd(255.0 * weightSum));  // opaque: as it is
        } else {
          const double a = 255.0 * weightSum - transparency;
          const __m128d alpha = _mm_set1_pd(a), full = _mm_set1_pd(255.0);
          const __m128d visible = _mm_cmpgt_pd(alpha, zero);
          lo = _mm_and_pd(_mm_div_pd(_mm_mul_pd(lo, full), alpha), visible);
          const __m128d red = _mm_and_pd(_mm_div_pd(_mm_mul_pd(hi, full), alpha), visible);
          hi = _mm_unpacklo_pd(red, alpha);
        }
      }
      lo = _mm_min_pd(_mm_max_pd(_mm_add_pd(lo, half), zero), top);
      hi = _mm_min_pd(_mm_max_pd(_mm_add_pd(hi, half), zero), top);
      const __m128i ints =
          _mm_unpacklo_epi64(_mm_cvttpd_epi32(lo), _mm_cvttpd_epi32(hi));
      const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(ints, ints), _mm_setzero_si128());
      const int packed = _mm_cvtsi128_si32(bytes);
      std::memcpy(p, &packed, 4);
      return;
    }
#endif
    double lanes[4];
    PairStore(lanes, lo);
    PairStore(lanes + 2, hi);
    if (bpp == 32) {
      if (alphaWeighting && lanes[3] == 0.0) {
        lanes[3] = 255.0 * weightSum;  // opaque: as it is
      } else if (alphaWeighting) {
        const double a = 255.0 * weightSum - lanes[3];
        for (int c = 0; c < 3; ++c)
          lanes[c] = a > 0.0 ? lanes[c] * 255.0 / a : 0.0;
        lanes[3] = a;
      }
      for (int c = 0; c < 4; ++c)
        p[c] = BYTE(Round(lanes[c], 255));
      return;
    }
    if (bpp == 24) {
      p[0] = BYTE(Round(lanes[0], 255));
      p[1] = BYTE(Round(lanes[1], 255));
      p[2] = BYTE(Round(lanes[2], 255));
      return;
    }
    const unsigned b = unsigned(Round(lanes[0], max[0])), g = unsigned(Round(lanes[1], max[1])),
                   r = unsigned(Round(lanes[2], max[2]));
    const unsigned v = b | (g << 5) | (r << (b565 ? 11 : 10));
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
  }
};

// One line of a pass: every target position is the weighted sum of its
// window in the unpacked source line. Neighbouring positions are summed side
// by side, so that the additions of the two independent sums overlap; each
// sum keeps its own order.
void ConvolveLine(const CExtBitmap::ResamplingWeights& weights, const double* lanes,
                  const PixelFormat& format, BYTE* out) {
  const int n = weights.m_nTargetExtent;
  auto window = [&](int u, const double*& w, const double*& p, int& count) {
    const int skip = weights.m_skip[size_t(u)];
    w = weights.WeightsOf(u) + skip;
    p = lanes + size_t(weights.m_left[size_t(u)] + skip) * 4;
    count = weights.m_count[size_t(u)] - skip;
  };
  int u = 0;
  for (; u + 1 < n; u += 2) {
    const double *w0, *w1, *p0, *p1;
    int c0, c1;
    window(u, w0, p0, c0);
    window(u + 1, w1, p1, c1);
    const int common = std::min(c0, c1);
    Pair lo0 = PairZero(), hi0 = PairZero();
    Pair lo1 = PairZero(), hi1 = PairZero();
    int t = 0;
    for (; t < common; ++t) {
      const Pair a = PairSet1(w0[t]), b = PairSet1(w1[t]);
      lo0 = PairMulAdd(lo0, a, PairLoad(p0 + 4 * t));
      hi0 = PairMulAdd(hi0, a, PairLoad(p0 + 4 * t + 2));
      lo1 = PairMulAdd(lo1, b, PairLoad(p1 + 4 * t));
      hi1 = PairMulAdd(hi1, b, PairLoad(p1 + 4 * t + 2));
    }
    for (int k = t; k < c0; ++k) {
      const Pair a = PairSet1(w0[k]);
      lo0 = PairMulAdd(lo0, a, PairLoad(p0 + 4 * k));
      hi0 = PairMulAdd(hi0, a, PairLoad(p0 + 4 * k + 2));
    }
    for (int k = t; k < c1; ++k) {
      const Pair b = PairSet1(w1[k]);
      lo1 = PairMulAdd(lo1, b, PairLoad(p1 + 4 * k));
      hi1 = PairMulAdd(hi1, b, PairLoad(p1 + 4 * k + 2));
    }
    format.Pack(lo0, hi0, out + size_t(u) * format.bytesPerPixel, weights.m_total[size_t(u)]);
    format.Pack(lo1, hi1, out + size_t(u + 1) * format.bytesPerPixel,
                weights.m_total[size_t(u + 1)]);
  }
  for (; u < n; ++u) {
    const double *w, *p;
    int count;
    window(u, w, p, count);
    Pair lo = PairZero(), hi = PairZero();
    for (int t = 0; t < count; ++t, p += 4) {
      const Pair wt = PairSet1(w[t]);
      lo = PairMulAdd(lo, wt, PairLoad(p));
      hi = PairMulAdd(hi, wt, PairLoad(p + 2));
    }
    format.Pack(lo, hi, out + size_t(u) * format.bytesPerPixel, weights.m_total[size_t(u)]);
  }
}

// One row of the column pass: every pixel of the row is the weighted sum of
// the same pixel in the window's unpacked rows; two pixels at a time.
void ConvolveRows(const double* w, const double* const* taps, int count, int width,
                  const PixelFormat& format, BYTE* out) {
  double total = 0.0;
  for (int t = 0; t < count; ++t)
    total += w[t];
  int x = 0;
  for (; x + 1 < width; x += 2) {
    Pair lo0 = PairZero(), hi0 = PairZero();
    Pair lo1 = PairZero(), hi1 = PairZero();
    const size_t at = size_t(x) * 4;
    for (int t = 0; t < count; ++t) {
      const Pair wt = PairSet1(w[t]);
      const double* p = taps[t] + at;
      lo0 = PairMulAdd(lo0, wt, PairLoad(p));
      hi0 = PairMulAdd(hi0, wt, PairLoad(p + 2));
      lo1 = PairMulAdd(lo1, wt, PairLoad(p + 4));
      hi1 = PairMulAdd(hi1, wt, PairLoad(p + 6));
    }
    format.Pack(lo0, hi0, out + size_t(x) * format.bytesPerPixel, total);
    format.Pack(lo1, hi1, out + size_t(x + 1) * format.bytesPerPixel, total);
  }
  for (; x < width; ++x) {
    Pair lo = PairZero(), hi = PairZero();
    const size_t at = size_t(x) * 4;
    for (int t = 0; t < count; ++t) {
      const Pair wt = PairSet1(w[t]);
      lo = PairMulAdd(lo, wt, PairLoad(taps[t] + at));
      hi = PairMulAdd(hi, wt, PairLoad(taps[t] + at + 2));
    }
    format.Pack(lo, hi, out + size_t(x) * format.bytesPerPixel, total);
  }
}

// The unpacked rows of a column pass. Windows move forward monotonically,
// so a ring of window-size rows produces every source row exactly once;
// MakeRow fills a slot with the unpacked row of a source index.
class RowRing {
 public:
  RowRing(int size, int width) : size_(size), width_(width), rows_(size_t(size) * width),
                                 index_(size_t(size), -1), taps_(size_t(size)) {}

  template <class MakeRow>
  const double* const* Window(int left, int count, MakeRow makeRow) {
    for (int t = 0; t < count; ++t) {
      const int row = left + t, slot = row % size_;
      double* lanes = rows_.pixel(size_t(slot) * width_);
      if (index_[size_t(slot)] != row) {
        makeRow(row, lanes);
        index_[size_t(slot)] = row;
      }
      taps_[size_t(t)] = lanes;
    }
    return taps_.data();
  }

 private:
  int size_, width_;
  LaneBuffer rows_;
  std::vector<int> index_;
  std::vector<const double*> taps_;
};

void CopyRows(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget) {
  const size_t stride = std::min(CExtBitmap::BlockStride(pSource), CExtBitmap::BlockStride(pTarget));
  const int rows = std::min(pSource->biHeight, pTarget->biHeight);
  for (int y = 0; y < rows; ++y)
    std::memcpy(CExtBitmap::BlockPixels(pTarget) + CExtBitmap::BlockStride(pTarget) * y,
                CExtBitmap::BlockPixels(pSource) + CExtBitmap::BlockStride(pSource) * y, stride);
}

inline BYTE* RowOf(const BITMAPINFOHEADER* pBIH, int y) {
  return CExtBitmap::BlockPixels(pBIH) + CExtBitmap::BlockStride(pBIH) * size_t(y);
}

// Rows first, then columns, without the intermediate image: each source
// row is resampled along the row, rounded to pixels, and unpacked into the
// ring of the column pass.
void ResampleRowsThenColumns(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget,
                             const CExtBitmap::ResamplingWeights& across,
                             const CExtBitmap::ResamplingWeights& down,
                             const PixelFormat& format) {
  const int oldW = pSource->biWidth, newW = pTarget->biWidth, newH = pTarget->biHeight;
  LaneBuffer sourceLine{size_t(oldW)};
  std::vector<BYTE> middleRow(size_t(newW) * format.bytesPerPixel + 4);
  RowRing ring(down.m_nWindowSize, newW);
  auto makeRow = [&](int row, double* lanes) {
    format.Unpack(RowOf(pSource, row), oldW, sourceLine.data());
    ConvolveLine(across, sourceLine.data(), format, middleRow.data());
    format.Unpack(middleRow.data(), newW, lanes);
  };
  for (int v = 0; v < newH; ++v) {
    const int skip = down.m_skip[size_t(v)];
    const int left = down.m_left[size_t(v)] + skip, count = down.m_count[size_t(v)] - skip;
    ConvolveRows(down.WeightsOf(v) + skip, ring.Window(left, count, makeRow), count, newW,
                 format, RowOf(pTarget, v));
  }
}

// Columns first, then rows: each target row is resampled down the columns
// from the ring of source rows, rounded to pixels, then along the row.
void ResampleColumnsThenRows(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget,
                             const CExtBitmap::ResamplingWeights& across,
                             const CExtBitmap::ResamplingWeights& down,
                             const PixelFormat& format) {
  const int oldW = pSource->biWidth, newH = pTarget->biHeight;
  std::vector<BYTE> middleRow(size_t(oldW) * format.bytesPerPixel + 4);
  LaneBuffer middleLine{size_t(oldW)};
  RowRing ring(down.m_nWindowSize, oldW);
  auto makeRow = [&](int row, double* lanes) { format.Unpack(RowOf(pSource, row), oldW, lanes); };
  for (int v = 0; v < newH; ++v) {
    const int skip = down.m_skip[size_t(v)];
    const int left = down.m_left[size_t(v)] + skip, count = down.m_count[size_t(v)] - skip;
    ConvolveRows(down.WeightsOf(v) + skip, ring.Window(left, count, makeRow), count, oldW,
                 format, middleRow.data());
    format.Unpack(middleRow.data(), oldW, middleLine.data());
    ConvolveLine(across, middleLine.data(), format, RowOf(pTarget, v));
  }
}

}  // namespace

// Filter

double CExtBitmap::Filter::GetDefaultSupportWidth(int nKind) {
  switch (nKind) {
    case box: return 0.5;
    case linear: return 1.0;
    case bilinear: return 1.0;
    case hermite: return 1.0;
    case sinc: return 1.0;
    case catmull_rom: return 2.0;
    case b_spline: return 2.0;
    case blackman: return 0.5;
    case lanczos: return 3.0;
    case quadratic: return 1.0;
    case gaussian: return 3.0;
    case hamming: return 0.5;
    case bicubic: return 2.0;
    default: return 1.0;
  }
}

const char* CExtBitmap::Filter::GetKindNameOf(int nKind) {
  static const char* const names[kind_count] = {
      "Box",      "Linear",   "Bilinear",  "Hermite",  "Sinc",     "Catmull-Rom", "B-Spline",
      "Blackman", "Lanczos",  "Quadratic", "Gaussian", "Hamming",  "Bicubic"};
  return (nKind >= 0 && nKind < kind_count) ? names[nKind] : "";
}

CExtBitmap::Filter::Filter(int nKind, const double* pParameters, int nParameterCount)
    : m_nKind(nKind), m_lfSupportWidth(GetDefaultSupportWidth(nKind)) {
  std::fill(m_arrParameters, m_arrParameters + parameter_count, 0.0);
  const int given = (pParameters && nParameterCount > 0)
                        ? std::min(nParameterCount, int(parameter_count))
                        : 0;
  std::copy(pParameters, pParameters + given, m_arrParameters);
  if (nKind == bicubic) {
    if (given < 2)
      m_arrParameters[0] = m_arrParameters[1] = 1.0 / 3.0;
    const double B = m_arrParameters[0], C = m_arrParameters[1];
    m_arrParameters[2] = (6.0 - 2.0 * B) / 6.0;                // P0
    m_arrParameters[3] = (-18.0 + 12.0 * B + 6.0 * C) / 6.0;   // P2
    m_arrParameters[4] = (12.0 - 9.0 * B - 6.0 * C) / 6.0;     // P3
    m_arrParameters[5] = (8.0 * B + 24.0 * C) / 6.0;           // Q0
    m_arrParameters[6] = (-12.0 * B - 48.0 * C) / 6.0;         // Q1
    m_arrParameters[7] = (6.0 * B + 30.0 * C) / 6.0;           // Q2
    m_arrParameters[8] = (-B - 6.0 * C) / 6.0;                 // Q3
  }
}

double CExtBitmap::Filter::Evaluate(double x) const {
  const double w = m_lfSupportWidth, ax = std::fabs(x), x2 = x * x;
  switch (m_nKind) {
    case box:
      return ax <= w ? 1.0 : 0.0;
    case linear:
      if (x >= -1.0 && x < 0.0) return x + 1.0;
      if (x >= 0.0 && x < 1.0) return 1.0 - x;
      return 0.0;
    case bilinear:
      return ax < w ? w - ax : 0.0;
    case hermite:
      return ax < 1.0 ? (2.0 * ax - 3.0) * x2 + 1.0 : 0.0;
    case sinc:
      return Sinc(x);
    case catmull_rom:
      if (ax < 1.0) return (3.0 * ax * x2 - 5.0 * x2 + 2.0) / 2.0;
      if (ax < 2.0) return (-ax * x2 + 5.0 * x2 - 8.0 * ax + 4.0) / 2.0;
      return 0.0;
    case b_spline:
      if (ax < 1.0) return (3.0 * ax * x2 - 6.0 * x2 + 4.0) / 6.0;
      if (ax < 2.0) { const double t = 2.0 - ax; return t * t * t / 6.0; }
      return 0.0;
    case blackman:
      if (ax > w) return 0.0;
      return 0.42 + 0.5 * std::cos(2.0 * kPi * x / (2.0 * w)) +
             0.08 * std::cos(4.0 * kPi * x / (2.0 * w));
    case lanczos:
      return ax < w ? Sinc(ax) * Sinc(ax / w) : 0.0;
    case quadratic:
      if (x >= -0.5 && x < 0.5) return 0.75 - x2;
      if (ax >= 0.5 && ax < 1.5) { const double t = ax - 1.5; return 0.5 * t * t; }
      return 0.0;
    case gaussian:
      return ax <= w ? std::exp(-x2 / 2.0) / std::sqrt(2.0 * kPi) : 0.0;
    case hamming:
      return ax <= w ? (0.54 + 0.46 * std::cos(2.0 * kPi * x)) * Sinc(x) : 0.0;
    case bicubic: {
      const double* p = m_arrParameters;
      if (ax < 1.0) return p[4] * ax * x2 + p[3] * x2 + p[2];
      if (ax < 2.0) return p[8] * ax * x2 + p[7] * x2 + p[6] * ax + p[5];
      return 0.0;
    }
    default:
      return 0.0;
  }
}

int CExtBitmap::Filter::GetKind() const { return m_nKind; }
void CExtBitmap::Filter::SetKind(int nKind) { m_nKind = nKind; }
double CExtBitmap::Filter::GetSupportWidth() const { return m_lfSupportWidth; }
void CExtBitmap::Filter::SetSupportWidth(double w) { m_lfSupportWidth = w; }
void CExtBitmap::Filter::ResetSupportWidth() { SetSupportWidth(GetDefaultSupportWidth(m_nKind)); }

bool CExtBitmap::Filter::HasKindTrait() const {
  switch (m_nKind) {
    case box: case bilinear: case blackman: case lanczos: case gaussian: case hamming:
      return true;
    default:
      return false;
  }
}

int CExtBitmap::Filter::GetParameterCount() const { return parameter_count; }

double CExtBitmap::Filter::GetParameter(int nIndex) const {
  return (nIndex >= 0 && nIndex < parameter_count) ? m_arrParameters[nIndex] : 0.0;
}

void CExtBitmap::Filter::SetParameter(int nIndex, double value) {
  if (nIndex >= 0 && nIndex < parameter_count)
    m_arrParameters[nIndex] = value;
}

const char* CExtBitmap::Filter::GetKindName() const { return GetKindNameOf(m_nKind); }

// Weights table

bool CExtBitmap::ResamplingWeights::Build(const Filter& filter, int nTargetExtent,
                                          int nSourceExtent) {
  if (nTargetExtent <= 0 || nSourceExtent <= 0)
    return false;
  const double scale = double(nTargetExtent) / double(nSourceExtent);
  const double width = filter.GetSupportWidth();
  if (!(width >= 0.0) || !std::isfinite(width))
    return false;
  double radius = width, kernelScale = 1.0;
  if (scale < 1.0) {
    radius = width / scale;
    kernelScale = scale;
  }
  // A window never holds more than the whole source line.
  const double window = 2.0 * std::ceil(radius) + 1.0;
  const int windowSize = window > double(nSourceExtent) ? nSourceExtent : int(window);
  const double offset = 0.5 / scale - 0.5;

  m_nTargetExtent = nTargetExtent;
  m_nWindowSize = windowSize;
  m_left.assign(size_t(nTargetExtent), 0);
  m_count.assign(size_t(nTargetExtent), 0);
  m_skip.assign(size_t(nTargetExtent), 0);
  m_total.assign(size_t(nTargetExtent), 0.0);
  m_weights.assign(size_t(nTargetExtent) * size_t(windowSize), 0.0);
  for (int u = 0; u < nTargetExtent; ++u) {
    const double centre = u / scale + offset;
    int left = int(std::max(0.0, std::floor(centre - radius)));
    int right = int(std::min(double(nSourceExtent - 1), std::ceil(centre + radius)));
    left = std::min(left, nSourceExtent - 1);
    right = std::max(right, 0);
    if (right - left + 1 > windowSize) {
      if (left < nSourceExtent - 1)
        ++left;
      else
        --right;
    }
    // Rounding of the window ends may still leave it one too wide.
    while (right - left + 1 > windowSize)
      --right;
    double* w = &m_weights[size_t(u) * windowSize];
    double sum = 0.0;
    for (int i = left; i <= right; ++i) {
      const double v = filter.Evaluate(kernelScale * (centre - i)) * kernelScale;
      w[i - left] = v;
      sum += v;
    }
    if (sum > 0.0 && sum != 1.0)
      for (int i = 0; i <= right - left; ++i)
        w[i] /= sum;
    while (right > left && w[right - left] == 0.0)
      --right;
    int skip = 0;
    while (left + skip < right && w[skip] == 0.0)
      ++skip;
    double total = 0.0;
    for (int i = skip; i <= right - left; ++i)
      total += w[i];
    m_left[size_t(u)] = left;
    m_count[size_t(u)] = right - left + 1;
    m_skip[size_t(u)] = skip;
    m_total[size_t(u)] = total;
  }
  return true;
}

// Passes

void CExtBitmap::ResampleHorizontally(const BITMAPINFOHEADER* pSource, int nSourceWidth,
                                      BITMAPINFOHEADER* pTarget, int nTargetWidth, int nHeight,
                                      const Filter& filter, bool bAlphaWeighting) {
  if (nSourceWidth == nTargetWidth) {
    CopyRows(pSource, pTarget);
    return;
  }
  ResamplingWeights weights;
  if (!weights.Build(filter, nTargetWidth, nSourceWidth))
    return;
  const PixelFormat format(pSource, bAlphaWeighting);
  LaneBuffer line{size_t(nSourceWidth)};
  for (int y = 0; y < nHeight; ++y) {
    format.Unpack(RowOf(pSource, y), nSourceWidth, line.data());
    ConvolveLine(weights, line.data(), format, RowOf(pTarget, y));
  }
}

void CExtBitmap::ResampleVertically(const BITMAPINFOHEADER* pSource, int nSourceHeight,
                                    BITMAPINFOHEADER* pTarget, int nTargetHeight, int nWidth,
                                    const Filter& filter, bool bAlphaWeighting) {
  if (nSourceHeight == nTargetHeight) {
    CopyRows(pSource, pTarget);
    return;
  }
  ResamplingWeights weights;
  if (!weights.Build(filter, nTargetHeight, nSourceHeight))
    return;
  const PixelFormat format(pSource, bAlphaWeighting);
  RowRing ring(weights.m_nWindowSize, nWidth);
  auto makeRow = [&](int row, double* lanes) { format.Unpack(RowOf(pSource, row), nWidth, lanes); };
  for (int v = 0; v < nTargetHeight; ++v) {
    const int skip = weights.m_skip[size_t(v)];
    const int left = weights.m_left[size_t(v)] + skip, count = weights.m_count[size_t(v)] - skip;
    ConvolveRows(weights.WeightsOf(v) + skip, ring.Window(left, count, makeRow), count, nWidth,
                 format, RowOf(pTarget, v));
  }
}

BITMAPINFOHEADER* CExtBitmap::ResampleBlock(const BITMAPINFOHEADER* pSource, int nWidth,
                                            int nHeight, const Filter& filter,
                                            bool bAlphaWeighting) {
  if (!pSource || nWidth <= 0 || nHeight <= 0 || pSource->biBitCount < 16)
    return nullptr;
  const int oldW = pSource->biWidth, oldH = pSource->biHeight;
  ResamplingWeights across, down;
  if (!across.Build(filter, nWidth, oldW) || !down.Build(filter, nHeight, oldH))
    return nullptr;
  const DWORD* m = BlockMasks(pSource);
  BITMAPINFOHEADER* pTarget =
      AllocateImageBlock(nWidth, nHeight, pSource->biBitCount, m[0], m[1], m[2], m[3], m[4]);
  if (!pTarget)
    return nullptr;
  try {
    const PixelFormat format(pSource, bAlphaWeighting);
    if (nWidth == oldW && nHeight == oldH)
      CopyRows(pSource, pTarget);
    else if (nHeight == oldH)  // the column pass would copy
      ResampleHorizontally(pSource, oldW, pTarget, nWidth, oldH, filter, bAlphaWeighting);
    else if (nWidth == oldW)  // the row pass would copy
      ResampleVertically(pSource, oldH, pTarget, nHeight, oldW, filter, bAlphaWeighting);
    else if (int64_t(nHeight) * oldW < int64_t(nWidth) * oldH)
      // The pass order keeps the intermediate image the smaller of the two.
      ResampleColumnsThenRows(pSource, pTarget, across, down, format);
    else
      ResampleRowsThenColumns(pSource, pTarget, across, down, format);
  } catch (const std::bad_alloc&) {
    FreeImageBlock(pTarget);
    AfxThrowMemoryException();
  } catch (...) {
    FreeImageBlock(pTarget);
    throw;
  }
  return pTarget;
}

// Scaling

bool CExtBitmap::Scale(int nWidth, int nHeight, const Filter& filter) {
  if (!m_pBIH || nWidth <= 0 || nHeight <= 0 || m_pBIH->biBitCount < 16)
    return false;
  if (nWidth == m_pBIH->biWidth && nHeight == m_pBIH->biHeight)
    return true;
  if (IsAlphaPremultiplied()) {
    PremultiplyAlpha(false);
    SetAlphaPremultiplied(false);
  }
  BITMAPINFOHEADER* pNew = ResampleBlock(m_pBIH, nWidth, nHeight, filter, true);
  if (!pNew)
    return false;
  AttachBlock(pNew);
  return true;
}

bool CExtBitmap::Scale(int nWidth, int nHeight) {
  return Scale(nWidth, nHeight, Filter(Filter::box));
}
