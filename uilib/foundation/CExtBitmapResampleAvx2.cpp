// The AVX2 set of the scaling loops: sums in single precision, eight lanes
// (two pixels) to a register, with fused multiply-adds, rounded straight
// from the registers the sums run in, and the plain set's pixels to the
// bit. Each window comes with a bound on how far its single-precision sums
// may stray from the plain double ones (Windows, Column): every sum is
// rounded twice, lifted and lowered by its bound, and a pixel whose two
// roundings differ anywhere is summed again as the plain set does
// (ExactPixelAlong, ExactPixelDown). So are the pixels of irregular
// windows (see Windows) and, with alpha weighting, pixels whose summed
// alpha is 1 or less, where dividing the colours back would magnify the
// error. Windows whose weights make every sum of whole numbers exact in
// both precisions have a bound of 0 for such sums, so that their halves
// round up as the plain set rounds them.
//
// Opaque windows: the plain set keeps the colours of a window whose summed
// transparency is 0 as they are. A single-precision sum of transparencies
// (each 0 or more) is 0 exactly when the window holds no transparent
// pixel, unless weights of both signs cancel; where they cancel, the plain
// sum is within the bound of 0 and, the window's weights adding up to 1
// (regular windows), the plain quotient within twice the bound of the
// colours kept here, which is the bound their rounding is given.
//
// 16-bit pixels are left to the SSE4.1 set.

#include "uilib/foundation/CExtBitmapResampleKernels.h"

#if defined(__i386__) || defined(__x86_64__)

#if !defined(__AVX2__) || !defined(__FMA__)
#error "this file is built with -mavx2 -mfma"
#endif

#include <immintrin.h>

#include <cstring>

namespace {

using resample_kernels::BytesPerPixel;
using resample_kernels::Column;
using resample_kernels::Layout;
using resample_kernels::Windows;

const resample_kernels::Kernels& Fields() { return resample_kernels::kSse41Kernels; }

bool IsFields(Layout layout) {
  return layout == Layout::fields565 || layout == Layout::fields555;
}

// An unpacked row: four floats per pixel, and room for the loads of the
// last pixels' registers to run past the end.
size_t RowBytes(Layout layout, int width) {
  if (IsFields(layout))
    return Fields().rowBytes(layout, width);
  return size_t(width) * 16 + 64;
}

// For every alpha the factors (f, f, f, -1), f = alpha / 255 rounded to
// single precision (exactly 1 for an opaque pixel).
const float* AlphaFactors() {
  static const struct Table {
    alignas(16) float v[256 * 4];
    Table() {
      for (int a = 0; a < 256; ++a) {
        v[a * 4] = v[a * 4 + 1] = v[a * 4 + 2] = float(a / 255.0);
        v[a * 4 + 3] = -1.0f;
      }
    }
  } table;
  return table.v;
}

// Unpacks `count` pixels, pixel i to out + i * step floats.
template <Layout L>
void UnpackRow(const BYTE* row, int count, float* out, int step) {
  const int bytes = BytesPerPixel(L);
  const float* factors = AlphaFactors();
  const __m128 opaque = _mm_setr_ps(0.0f, 0.0f, 0.0f, 255.0f);
  int i = 0;
  if (L != Layout::bytes24) {
    // Two pixels per load.
    for (; i + 2 <= count; i += 2, row += 8) {
      const __m256 lanes = _mm256_cvtepi32_ps(
          _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row))));
      __m256 weighted = lanes;
      if (L == Layout::alpha_weighted)
        weighted = _mm256_fmadd_ps(lanes,
                                   _mm256_set_m128(_mm_load_ps(factors + row[7] * 4),
                                                   _mm_load_ps(factors + row[3] * 4)),
                                   _mm256_set_m128(opaque, opaque));
      _mm_storeu_ps(out + size_t(i) * step, _mm256_castps256_ps128(weighted));
      _mm_storeu_ps(out + size_t(i + 1) * step, _mm256_extractf128_ps(weighted, 1));
    }
  }
  for (; i < count; ++i, row += bytes) {
    // Three bytes only for 24 bits: the last pixel may end the block.
    int v = 0;
    std::memcpy(&v, row, bytes == 4 ? 4 : 3);
    __m128 x = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    if (L == Layout::alpha_weighted)
      x = _mm_fmadd_ps(x, _mm_load_ps(factors + row[3] * 4), opaque);
    _mm_storeu_ps(out + size_t(i) * step, x);
  }
}

void Unpack(Layout layout, const BYTE* row, int count, void* lanes) {
  float* out = static_cast<float*>(lanes);
  switch (layout) {
    case Layout::alpha_weighted:
      return UnpackRow<Layout::alpha_weighted>(row, count, out, 4);
    case Layout::bytes32:
      return UnpackRow<Layout::bytes32>(row, count, out, 4);
    case Layout::bytes24:
      return UnpackRow<Layout::bytes24>(row, count, out, 4);
    case Layout::fields565:
    case Layout::fields555:
      return Fields().unpack(layout, row, count, lanes);
  }
}

// (No vector constants at namespace scope: their initialisers would run
// at start-up on any processor.)
inline __m256 Half() { return _mm256_set1_ps(0.5f); }

// What rounding needs to know of the windows of the pixels of four
// registers of sums: 255 x the sum of their weights, and how far sums of
// any lanes and of lanes that are whole numbers may stray.
struct Bounds {
  __m256 scaled[4], bound[4], whole[4];
};

// Four registers of alpha-weighted sums, two pixels each, to straight
// channel values, with the bounds of their rounding. An opaque window (no
// transparency summed) keeps its colours and gets the alpha 255 x the sum
// of its weights; any other has the alpha A = 255 x total - summed
// transparency, and its colours are divided back by A / 255 through a
// reciprocal. Pixels whose A is 1 or less are to be summed again: the low
// pixel of register k sets bit k of the result, the high one bit k + 4.
inline int Unweight(__m256 (&s)[4], const Bounds& w, __m256 (&b)[4]) {
  const __m256 zero = _mm256_setzero_ps();
  __m256 transparency[4], opaque[4];
  for (int k = 0; k < 4; ++k) {
    transparency[k] = _mm256_permute_ps(s[k], 0xFF);
    opaque[k] = _mm256_cmp_ps(transparency[k], zero, _CMP_EQ_OQ);
    b[k] = _mm256_add_ps(w.whole[k], w.whole[k]);
  }
  const __m256 all = _mm256_and_ps(_mm256_and_ps(opaque[0], opaque[1]),
                                   _mm256_and_ps(opaque[2], opaque[3]));
  if (_mm256_movemask_ps(all) == 0xFF) {
    for (int k = 0; k < 4; ++k)
      s[k] = _mm256_blend_ps(s[k], w.scaled[k], 0x88);
    return 0;
  }
  int open = 0;
  for (int k = 0; k < 4; ++k) {
    const __m256 alpha = _mm256_sub_ps(w.scaled[k], transparency[k]);
    // 1 / A from the estimate and one step of Newton's, to 2^-21 or so.
    __m256 r = _mm256_rcp_ps(alpha);
    r = _mm256_mul_ps(r, _mm256_fnmadd_ps(alpha, r, _mm256_set1_ps(2.0f)));
    const __m256 divided = _mm256_mul_ps(s[k], _mm256_mul_ps(r, _mm256_set1_ps(255.0f)));
    // Quotients above 256 round to 255 either way.
    const __m256 colours =
        _mm256_blendv_ps(_mm256_min_ps(divided, _mm256_set1_ps(256.0f)), s[k], opaque[k]);
    s[k] = _mm256_blend_ps(colours, alpha, 0x88);
    // A quotient strays by 255 x the sum's bound plus up to 256 x A's
    // (twice the bound) over A, and the reciprocal's 2^-21 of up to 256.
    const __m256 quotientBound = _mm256_fmadd_ps(_mm256_mul_ps(w.bound[k], _mm256_set1_ps(800.0f)),
                                                 r, _mm256_set1_ps(1.25e-4f));
    b[k] = _mm256_blendv_ps(_mm256_blend_ps(quotientBound, b[k], 0x88), b[k], opaque[k]);
    const int lanes = _mm256_movemask_ps(
        _mm256_andnot_ps(opaque[k], _mm256_cmp_ps(alpha, _mm256_set1_ps(1.0f), _CMP_NGT_UQ)));
    open |= ((lanes & 1) | (lanes >> 4 & 1) << 4) << k;
  }
  return open;
}

// One pixel summed as the plain set sums it (the same products and sums in
// the same order, in doubles), four lanes to a register: source pixel t at
// pixel(t), weighted by weight(t).
template <Layout L, class Pixel, class Weight>
void ExactPixel(Pixel pixel, Weight weight, int count, double total, BYTE* out) {
  const double* factors = resample_kernels::AlphaFactors();
  const __m256d opaque = _mm256_setr_pd(0.0, 0.0, 0.0, 255.0);
  __m256d sum = _mm256_setzero_pd();
  for (int t = 0; t < count; ++t) {
    const BYTE* p = pixel(t);
    int v = 0;
    std::memcpy(&v, p, BytesPerPixel(L));
    __m256d lanes = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    if (L == Layout::alpha_weighted)
      lanes = _mm256_add_pd(_mm256_mul_pd(lanes, _mm256_load_pd(factors + p[3] * 4)), opaque);
    sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(weight(t)), lanes));
  }
  // Rounded as PackPixel rounds, with the same operations four lanes at a
  // time: an alpha-weighted window that is not opaque has its colours
  // multiplied by 255 and divided by its summed alpha (black for none).
  __m256d lanes = sum;
  if (L == Layout::alpha_weighted) {
    const double full = 255.0 * total;
    alignas(32) double sums[4];
    _mm256_store_pd(sums, sum);
    if (sums[3] == 0.0) {
      lanes = _mm256_blend_pd(sum, _mm256_set1_pd(full), 0x8);
    } else {
      const double alpha = full - sums[3];
      const __m256d colours =
          alpha > 0.0 ? _mm256_div_pd(_mm256_mul_pd(sum, _mm256_set1_pd(255.0)),
                                      _mm256_set1_pd(alpha))
                      : _mm256_setzero_pd();
      lanes = _mm256_blend_pd(colours, _mm256_set1_pd(alpha), 0x8);
    }
  }
  // Add 0.5, limit to 0..255, truncate.
  const __m256d limited = _mm256_min_pd(
      _mm256_max_pd(_mm256_add_pd(lanes, _mm256_set1_pd(0.5)), _mm256_setzero_pd()),
      _mm256_set1_pd(255.0));
  const __m128i ints = _mm256_cvttpd_epi32(limited);
  const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(ints, ints), ints));
  std::memcpy(out, &bytes, size_t(BytesPerPixel(L)));
}

template <Layout L>
void ExactPixelAlong(const BYTE* first, const double* weights, int weightStep, int count,
                     double total, BYTE* out) {
  ExactPixel<L>([&](int t) { return first + t * BytesPerPixel(L); },
                [&](int t) { return weights[t * weightStep]; }, count, total, out);
}

template <Layout L>
void ExactPixelDown(const BYTE* const* rows, size_t offset, const double* weights, int count,
                    double total, BYTE* out) {
  ExactPixel<L>([&](int t) { return rows[t] + offset; }, [&](int t) { return weights[t]; }, count,
                total, out);
}

// Whole channel values of four registers, (p | q) each, to bytes: in the
// low half the four p pixels, in the high half the four q pixels, each of
// four bytes in register order.
inline __m256i PackPairs(const __m256i (&k)[4]) {
  return _mm256_packus_epi16(_mm256_packs_epi32(k[0], k[1]), _mm256_packs_epi32(k[2], k[3]));
}

// Rounds four registers of sums, two pixels each, to bytes (as PackPairs
// packs them): add 0.5 and truncate, which packing with saturation then
// limits to 0..255 as the plain set does (values from -1 to -0.5 truncate
// to 0 rather than to -1: both pack to 0; regular windows keep their sums
// far inside the 32-bit integers). Returns the pixels to be summed again,
// pixel g of the packing (register g % 4, half g / 4) at bit g: those
// whose channels round differently lifted and lowered by their bounds.
template <Layout L>
__attribute__((always_inline)) inline int RoundPack(__m256 (&s)[4], const Bounds& w,
                                                    __m256i& pixels) {
  __m256 b[4];
  int open = 0;
  if (L == Layout::alpha_weighted)
    open = Unweight(s, w, b);
  else
    for (int k = 0; k < 4; ++k)
      b[k] = w.whole[k];
  __m256i high[4], low[4];
  for (int k = 0; k < 4; ++k) {
    high[k] = _mm256_cvttps_epi32(_mm256_add_ps(s[k], _mm256_add_ps(_mm256_set1_ps(0.5f), b[k])));
    low[k] = _mm256_cvttps_epi32(_mm256_add_ps(s[k], _mm256_sub_ps(_mm256_set1_ps(0.5f), b[k])));
  }
  pixels = PackPairs(high);
  const __m256i same = _mm256_cmpeq_epi32(pixels, PackPairs(low));
  return open | (~_mm256_movemask_ps(_mm256_castsi256_ps(same)) & 0xFF);
}

// Stores n (up to 4) pixels of four bytes; for 24 bits their first three.
template <Layout L>
inline void StoreFour(__m128i pixels, int n, BYTE* out) {
  if (L == Layout::bytes24) {
    pixels = _mm_shuffle_epi8(pixels,
                              _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
  } else if (n == 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
    return;
  }
  alignas(16) BYTE buffer[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(buffer), pixels);
  std::memcpy(out, buffer, size_t(n) * BytesPerPixel(L));
}

// Four lines along themselves, as two pairs of interleaved lines (each
// pixel of one line beside the same pixel of the other): one load brings a
// pixel of both lines, one broadcast a weight for four sums. Four target
// positions at a time.
template <Layout L>
void ConvolveFourLines(const Windows& windows, const BYTE* const* rows, int width,
                       BYTE* const* out, const float* pairs) {
  const int size = BytesPerPixel(L), taps = windows.taps, group = resample_kernels::kWindowGroup;
  const float* pair01 = pairs;
  const float* pair23 = pairs + size_t(width) * 8;
  for (int u = 0; u < windows.extent; u += 4) {
    const float* w = windows.singleWeights + size_t(u / group) * taps * group + u % group;
    const int* first = windows.first + u;
    const size_t p0 = size_t(first[0]) * 8, p1 = size_t(first[1]) * 8;
    const size_t p2 = size_t(first[2]) * 8, p3 = size_t(first[3]) * 8;
    __m256 a[4], b[4];  // lines 0 and 1, lines 2 and 3
    for (int v = 0; v < 4; ++v)
      a[v] = b[v] = _mm256_setzero_ps();
    for (int t = 0; t < taps; ++t, w += group) {
      const size_t at = size_t(t) * 8;
      const __m256 w0 = _mm256_broadcast_ss(w), w1 = _mm256_broadcast_ss(w + 1);
      const __m256 w2 = _mm256_broadcast_ss(w + 2), w3 = _mm256_broadcast_ss(w + 3);
      a[0] = _mm256_fmadd_ps(w0, _mm256_loadu_ps(pair01 + p0 + at), a[0]);
      b[0] = _mm256_fmadd_ps(w0, _mm256_loadu_ps(pair23 + p0 + at), b[0]);
      a[1] = _mm256_fmadd_ps(w1, _mm256_loadu_ps(pair01 + p1 + at), a[1]);
      b[1] = _mm256_fmadd_ps(w1, _mm256_loadu_ps(pair23 + p1 + at), b[1]);
      a[2] = _mm256_fmadd_ps(w2, _mm256_loadu_ps(pair01 + p2 + at), a[2]);
      b[2] = _mm256_fmadd_ps(w2, _mm256_loadu_ps(pair23 + p2 + at), b[2]);
      a[3] = _mm256_fmadd_ps(w3, _mm256_loadu_ps(pair01 + p3 + at), a[3]);
      b[3] = _mm256_fmadd_ps(w3, _mm256_loadu_ps(pair23 + p3 + at), b[3]);
    }
    const int n = windows.extent - u >= 4 ? 4 : windows.extent - u;
    Bounds bounds;
    for (int v = 0; v < 4; ++v) {
      bounds.scaled[v] = _mm256_broadcast_ss(windows.scaledTotals + u + v);
      bounds.bound[v] = _mm256_broadcast_ss(windows.bounds + u + v);
      bounds.whole[v] = _mm256_broadcast_ss(windows.wholeBounds + u + v);
    }
    unsigned irregular;
    std::memcpy(&irregular, windows.irregular + u, 4);
    for (int pair = 0; pair < 2; ++pair) {
      __m256i pixels;
      const int open = RoundPack<L>(pair == 0 ? a : b, bounds, pixels);
      BYTE* lineLow = out[2 * pair] + size_t(u) * size;
      BYTE* lineHigh = out[2 * pair + 1] + size_t(u) * size;
      StoreFour<L>(_mm256_castsi256_si128(pixels), n, lineLow);
      StoreFour<L>(_mm256_extracti128_si256(pixels, 1), n, lineHigh);
      if (!open && !irregular)
        continue;
      for (int v = 0; v < n; ++v)
        for (int half = 0; half < 2; ++half) {
          if (!(windows.irregular[u + v] || (open >> (v + 4 * half) & 1)))
            continue;
          const int line = 2 * pair + half;
          ExactPixelAlong<L>(
              rows[line] + size_t(first[v]) * size,
              windows.weights + size_t(u / group) * taps * group + (u + v) % group, group, taps,
              windows.totals[u + v], out[line] + size_t(u + v) * size);
        }
    }
  }
}

template <Layout L>
void ConvolveLinesOf(const Windows& windows, const BYTE* const* rows, int lines, int width,
                     BYTE* const* out, void* scratch) {
  // Fewer than four lines repeat the last; it is written twice, alike.
  const BYTE* four[4];
  BYTE* fourOut[4];
  for (int k = 0; k < 4; ++k) {
    four[k] = rows[k < lines ? k : lines - 1];
    fourOut[k] = out[k < lines ? k : lines - 1];
  }
  float* pairs = static_cast<float*>(scratch);
  for (int k = 0; k < 4; ++k)
    UnpackRow<L>(four[k], width, pairs + size_t(k / 2) * width * 8 + (k % 2) * 4, 8);
  ConvolveFourLines<L>(windows, four, width, fourOut, pairs);
}

void ConvolveLines(const Windows& windows, const BYTE* const* rows, int lines, int width,
                   Layout layout, BYTE* const* out, void* scratch) {
  switch (layout) {
    case Layout::alpha_weighted:
      return ConvolveLinesOf<Layout::alpha_weighted>(windows, rows, lines, width, out, scratch);
    case Layout::bytes32:
      return ConvolveLinesOf<Layout::bytes32>(windows, rows, lines, width, out, scratch);
    case Layout::bytes24:
      return ConvolveLinesOf<Layout::bytes24>(windows, rows, lines, width, out, scratch);
    case Layout::fields565:
    case Layout::fields555:
      return Fields().convolveLines(windows, rows, lines, width, layout, out, scratch);
  }
}

// Rounds and stores eight pixels of a row from their sums, s[k] holding
// pixels 2k and 2k + 1; open ones are summed again.
template <Layout L>
__attribute__((always_inline)) inline void StoreEight(__m256 (&s)[4], const Column& column,
                                                      const BYTE* const* rows, int x, int n,
                                                      BYTE* out) {
  const int size = BytesPerPixel(L);
  Bounds bounds;
  for (int k = 0; k < 4; ++k) {
    bounds.scaled[k] = _mm256_set1_ps(column.scaledTotal);
    bounds.bound[k] = _mm256_set1_ps(column.bound);
    bounds.whole[k] = _mm256_set1_ps(column.wholeBound);
  }
  __m256i packed;
  const int open = RoundPack<L>(s, bounds, packed);
  // The halves hold pixels 0, 2, 4, 6 and 1, 3, 5, 7: back in order.
  const __m256i pixels =
      _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
  BYTE* at = out + size_t(x) * size;
  if (L != Layout::bytes24 && n == 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
  } else {
    StoreFour<L>(_mm256_castsi256_si128(pixels), n < 4 ? n : 4, at);
    if (n > 4)
      StoreFour<L>(_mm256_extracti128_si256(pixels, 1), n - 4, at + 4 * size);
  }
  if (!open && !column.irregular)
    return;
  for (int pixel = 0; pixel < n; ++pixel)
    if (column.irregular || (open >> (pixel / 2 + pixel % 2 * 4) & 1))
      ExactPixelDown<L>(rows, size_t(x + pixel) * size, column.weights, column.count, column.total,
                        out + size_t(x + pixel) * size);
}

// One row from the window's unpacked rows: sixteen pixels at a time (eight
// registers of two), then eight, the last ones repeating the last pixel.
template <Layout L>
void ConvolveRowsOf(const Column& column, const void* const* lanes, const BYTE* const* rows,
                    int from, int to, BYTE* out) {
  const int count = column.count;
  auto row = [&](int t) { return static_cast<const float*>(lanes[t]); };
  int x = from;
  for (; x + 16 <= to; x += 16) {
    const size_t at = size_t(x) * 4;
    __m256 s[4], q[4];
    for (int k = 0; k < 4; ++k)
      s[k] = q[k] = _mm256_setzero_ps();
    for (int t = 0; t < count; ++t) {
      const __m256 wt = _mm256_broadcast_ss(column.singleWeights + t);
      const float* p = row(t) + at;
      for (int k = 0; k < 4; ++k) {
        s[k] = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 8 * k), s[k]);
        q[k] = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 32 + 8 * k), q[k]);
      }
    }
    StoreEight<L>(s, column, rows, x, 8, out);
    StoreEight<L>(q, column, rows, x + 8, 8, out);
  }
  for (; x < to; x += 8) {
    // Registers of pixel pairs past the end repeat the first pair, unused;
    // a pair's second pixel past the end reads the memory after the lanes.
    const int n = to - x >= 8 ? 8 : to - x;
    size_t at[4];
    for (int k = 0; k < 4; ++k)
      at[k] = size_t(x) * 4 + (n > 2 * k ? 8 * k : 0);
    __m256 s[4];
    for (int k = 0; k < 4; ++k)
      s[k] = _mm256_setzero_ps();
    for (int t = 0; t < count; ++t) {
      const __m256 wt = _mm256_broadcast_ss(column.singleWeights + t);
      for (int k = 0; k < 4; ++k)
        s[k] = _mm256_fmadd_ps(wt, _mm256_loadu_ps(row(t) + at[k]), s[k]);
    }
    StoreEight<L>(s, column, rows, x, n, out);
  }
}

void ConvolveRows(const Column& column, const void* const* lanes, const BYTE* const* rows,
                  int width, int from, int to, Layout layout, BYTE* out) {
  switch (layout) {
    case Layout::alpha_weighted:
      return ConvolveRowsOf<Layout::alpha_weighted>(column, lanes, rows, from, to, out);
    case Layout::bytes32:
      return ConvolveRowsOf<Layout::bytes32>(column, lanes, rows, from, to, out);
    case Layout::bytes24:
      return ConvolveRowsOf<Layout::bytes24>(column, lanes, rows, from, to, out);
    case Layout::fields565:
    case Layout::fields555:
      return Fields().convolveRows(column, lanes, rows, width, from, to, layout, out);
  }
}

}  // namespace

const resample_kernels::Kernels resample_kernels::kAvx2Kernels = {RowBytes, Unpack, ConvolveLines,
                                                                  ConvolveRows};

#endif
