// The AVX2 set of the scaling loops: sums in single precision, eight lanes
// (two pixels) to a register, with fused multiply-adds, and the plain
// set's pixels to the bit. Each window comes with a bound on how far its
// single-precision sums may stray from the plain double ones (Windows,
// Column); a sum whose rounding the bound decides is rounded here, and a
// pixel with any sum that it leaves open is summed again as the plain set
// does (ExactPixelAlong, ExactPixelDown). Windows whose weights make every
// sum of whole numbers exact in both precisions have a bound of 0 for such
// sums, so that their halves round up as the plain set rounds them.
//
// Opaque pixels: the plain set takes a window as opaque when its summed
// transparency is exactly 0. A single-precision sum of 0 settles that only
// when no pixel of the window is transparent at all, so beside the lanes of
// a row each block of eight pixels has a byte telling whether any of them
// is transparent.
//
// 16-bit pixels are left to the SSE4.1 set.

#include "uilib/foundation/CExtBitmapResampleKernels.h"

#if defined(__i386__) || defined(__x86_64__)

#if !defined(__AVX2__) || !defined(__FMA__)
#error "this file is built with -mavx2 -mfma"
#endif

#include <immintrin.h>

#include <cstdint>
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

// An unpacked row: four floats per pixel, then a byte per block of eight
// pixels, nonzero when any of them is transparent.
const int kBlock = 8;

size_t FlagsOffset(int width) { return size_t(width) * 16; }

size_t RowBytes(Layout layout, int width) {
  if (IsFields(layout))
    return Fields().rowBytes(layout, width);
  return FlagsOffset(width) + size_t(width + kBlock - 1) / kBlock + 64;
}

// For every alpha the factors (f, f, f, -1), f = alpha / 255 rounded to
// single precision.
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

// Unpacks `count` pixels, pixel i to out + i * step floats, and with
// alpha weighting a transparency byte per block of eight into flags.
template <Layout L>
void UnpackRow(const BYTE* row, int count, float* out, int step, BYTE* flags) {
  const int bytes = BytesPerPixel(L);
  const float* factors = AlphaFactors();
  const __m128 opaque = _mm_setr_ps(0.0f, 0.0f, 0.0f, 255.0f);
  auto one = [&](const BYTE* p, float* lanes) {
    int v = 0;
    std::memcpy(&v, p, bytes == 4 ? 4 : 3);
    __m128 x = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    if (L == Layout::alpha_weighted)
      x = _mm_fmadd_ps(x, _mm_load_ps(factors + p[3] * 4), opaque);
    _mm_storeu_ps(lanes, x);
  };
  int i = 0;
  if (L == Layout::alpha_weighted) {
    // Eight pixels at a time: their alphas give the block's byte.
    for (; i + kBlock <= count; i += kBlock, row += 4 * kBlock) {
      const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
      const __m256i alphas = _mm256_srli_epi32(pixels, 24);
      flags[i / kBlock] = BYTE(
          _mm256_movemask_ps(_mm256_castsi256_ps(
              _mm256_cmpgt_epi32(_mm256_set1_epi32(255), alphas))) != 0);
      for (int k = 0; k < kBlock; k += 2) {
        const __m256i ints = _mm256_cvtepu8_epi32(_mm_loadl_epi64(
            reinterpret_cast<const __m128i*>(row + 4 * k)));
        const __m256 lanes = _mm256_cvtepi32_ps(ints);
        const __m256 f = _mm256_set_m128(_mm_load_ps(factors + row[4 * k + 7] * 4),
                                         _mm_load_ps(factors + row[4 * k + 3] * 4));
        const __m256 weighted = _mm256_fmadd_ps(lanes, f, _mm256_set_m128(opaque, opaque));
        _mm_storeu_ps(out + size_t(i + k) * step, _mm256_castps256_ps128(weighted));
        _mm_storeu_ps(out + size_t(i + k + 1) * step, _mm256_extractf128_ps(weighted, 1));
      }
    }
    if (i < count) {
      bool transparent = false;
      for (int k = i; k < count; ++k)
        transparent |= row[(k - i) * 4 + 3] != 255;
      flags[i / kBlock] = BYTE(transparent);
    }
  }
  for (; i < count; ++i, row += bytes)
    one(row, out + size_t(i) * step);
}

void Unpack(Layout layout, const BYTE* row, int count, void* lanes) {
  float* out = static_cast<float*>(lanes);
  BYTE* flags = static_cast<BYTE*>(lanes) + FlagsOffset(count);
  switch (layout) {
    case Layout::alpha_weighted:
      return UnpackRow<Layout::alpha_weighted>(row, count, out, 4, flags);
    case Layout::bytes32:
      return UnpackRow<Layout::bytes32>(row, count, out, 4, flags);
    case Layout::bytes24:
      return UnpackRow<Layout::bytes24>(row, count, out, 4, flags);
    case Layout::fields565:
    case Layout::fields555:
      return Fields().unpack(layout, row, count, lanes);
  }
}

// One channel of eight pixels per register.
struct Channels {
  __m256 b, g, r, a;
};

// Four registers of two pixels each, (p | q), to channels: lane k of the
// low half from the low pixel of register k, of the high half from its
// high pixel.
inline Channels Transpose(__m256 x0, __m256 x1, __m256 x2, __m256 x3) {
  const __m256 t0 = _mm256_unpacklo_ps(x0, x1), t1 = _mm256_unpacklo_ps(x2, x3);
  const __m256 t2 = _mm256_unpackhi_ps(x0, x1), t3 = _mm256_unpackhi_ps(x2, x3);
  return Channels{_mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(t0), _mm256_castps_pd(t1))),
                  _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(t0), _mm256_castps_pd(t1))),
                  _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(t2), _mm256_castps_pd(t3))),
                  _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(t2), _mm256_castps_pd(t3)))};
}

// What a pack needs to know of the windows of its eight pixels.
struct Bounds {
  __m256 bound;       // of sums of any lanes
  __m256 whole;       // of sums of lanes that are whole numbers (0: exact)
  __m256 scaled;      // 255 x the sum of the weights
  __m256 transparent; // all ones where the window may hold a transparent pixel
};

// (No vector constants at namespace scope: their initialisers would run
// at start-up on any processor.)
inline __m256 Half() { return _mm256_set1_ps(0.5f); }

inline __m256 Magnitude(__m256 v) {
  return _mm256_and_ps(v, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
}

// How close to a whole number a value with bound b must be for its
// rounding (add 0.5, truncate) to be decided: 0.5 - b, and more than 0.5
// for an exact value, whose halves round up.
inline __m256 Margin(__m256 b) {
  return _mm256_blendv_ps(_mm256_sub_ps(Half(), b), _mm256_set1_ps(1.0f),
                          _mm256_cmp_ps(b, _mm256_setzero_ps(), _CMP_EQ_OQ));
}

// floor(v + 0.5); lanes whose distance from it is not within the margin
// join `open`. v - k is exact, k being within 0.5 of v.
inline __m256i Round(__m256 v, __m256 margin, __m256& open) {
  const __m256 k = _mm256_floor_ps(_mm256_add_ps(v, Half()));
  open = _mm256_or_ps(open, _mm256_cmp_ps(Magnitude(_mm256_sub_ps(v, k)), margin, _CMP_NLT_UQ));
  return _mm256_cvttps_epi32(k);
}

// Rounds eight pixels' channel sums to whole channel values (packing with
// saturation limits them to 0..255 as the plain set does); lanes whose
// pixel must be summed again as the plain set does join `open`.
template <Layout L>
__attribute__((always_inline)) inline void Decide(const Channels& c, const Bounds& w, __m256i (&k)[4], __m256& open) {
  const __m256 wholeMargin = Margin(w.whole);
  if (L != Layout::alpha_weighted) {
    k[0] = Round(c.b, wholeMargin, open);
    k[1] = Round(c.g, wholeMargin, open);
    k[2] = Round(c.r, wholeMargin, open);
    k[3] = L == Layout::bytes32 ? Round(c.a, wholeMargin, open) : _mm256_setzero_si256();
    return;
  }
  const __m256 zero = _mm256_setzero_ps();
  // Opaque: no transparency summed and none in the window; a sum of 0
  // with transparent pixels about, or a sum too small to tell from 0,
  // leaves it open.
  const __m256 none = _mm256_cmp_ps(c.a, zero, _CMP_EQ_OQ);
  const __m256 opaque = _mm256_andnot_ps(w.transparent, none);
  open = _mm256_or_ps(open, _mm256_and_ps(none, w.transparent));
  open = _mm256_or_ps(open,
                      _mm256_andnot_ps(none, _mm256_cmp_ps(Magnitude(c.a), w.whole, _CMP_LE_OQ)));
  // The opaque alpha is 255 x the sum of the weights, rounded to single
  // precision in `scaled`: exact with the sums, else within 2^-22 of it.
  const __m256 scaledMargin = Margin(_mm256_and_ps(
      _mm256_mul_ps(Magnitude(w.scaled), _mm256_set1_ps(0x1p-22f)),
      _mm256_cmp_ps(w.whole, zero, _CMP_GT_OQ)));
  if (_mm256_movemask_ps(opaque) == 0xFF) {
    k[0] = Round(c.b, wholeMargin, open);
    k[1] = Round(c.g, wholeMargin, open);
    k[2] = Round(c.r, wholeMargin, open);
    k[3] = Round(w.scaled, scaledMargin, open);
    return;
  }
  // The others: alpha A = 255 x total - transparency, colours divided back
  // by A / 255 where it is surely above 0, black where it is surely not.
  const __m256 alpha = _mm256_sub_ps(w.scaled, c.a);
  const __m256 alphaBound = _mm256_add_ps(
      w.whole, _mm256_and_ps(_mm256_cmp_ps(w.whole, zero, _CMP_GT_OQ),
                             _mm256_mul_ps(_mm256_set1_ps(0x1p-23f),
                                           _mm256_add_ps(Magnitude(w.scaled), Magnitude(alpha)))));
  const __m256 visible = _mm256_cmp_ps(alpha, _mm256_mul_ps(_mm256_set1_ps(3.0f), alphaBound),
                                       _CMP_GT_OQ);
  const __m256 invisible = _mm256_cmp_ps(_mm256_add_ps(alpha, alphaBound), zero, _CMP_LE_OQ);
  open = _mm256_or_ps(open, _mm256_andnot_ps(_mm256_or_ps(_mm256_or_ps(visible, invisible), opaque),
                                             _mm256_castsi256_ps(_mm256_set1_epi32(-1))));
  // 1 / A from the estimate and one step of Newton's, to 2^-21 or so.
  __m256 r = _mm256_rcp_ps(alpha);
  r = _mm256_mul_ps(r, _mm256_fnmadd_ps(alpha, r, _mm256_set1_ps(2.0f)));
  const __m256 m = _mm256_mul_ps(_mm256_set1_ps(255.0f), r);
  // How far a quotient may stray: the sum's bound and A's, scaled by 1 / A
  // (at most 1.5 r as A > 3 x its bound), and the reciprocal's own error.
  // Quotients are limited to -1..256, which round as the plain set limits.
  const __m256 spread = _mm256_mul_ps(_mm256_set1_ps(1.5f), r);
  const __m256 sumBound = _mm256_mul_ps(_mm256_set1_ps(255.0f), w.bound);
  auto divided = [&](__m256 sum) {
    const __m256 q = _mm256_mul_ps(sum, m), size = Magnitude(q);
    const __m256 qBound = _mm256_fmadd_ps(spread, _mm256_fmadd_ps(size, alphaBound, sumBound),
                                          _mm256_mul_ps(size, _mm256_set1_ps(0x1p-20f)));
    const __m256 limited = _mm256_min_ps(_mm256_max_ps(q, _mm256_set1_ps(-1.0f)),
                                         _mm256_set1_ps(256.0f));
    const __m256 v = _mm256_blendv_ps(_mm256_and_ps(limited, visible), sum, opaque);
    const __m256 margin = _mm256_blendv_ps(_mm256_sub_ps(Half(), _mm256_and_ps(qBound, visible)),
                                           wholeMargin, opaque);
    return Round(v, margin, open);
  };
  k[0] = divided(c.b);
  k[1] = divided(c.g);
  k[2] = divided(c.r);
  const __m256 alphaValue = _mm256_blendv_ps(_mm256_and_ps(alpha, visible), w.scaled, opaque);
  const __m256 alphaMargin =
      _mm256_blendv_ps(Margin(_mm256_and_ps(alphaBound, visible)), scaledMargin, opaque);
  k[3] = Round(alphaValue, alphaMargin, open);
}

// Whole channel values of eight pixels to their bytes: in each half, four
// pixels of four bytes (three for 24 bits, then four bytes of 0), pixel by
// pixel.
template <Layout L>
inline __m256i PackBytes(const __m256i (&k)[4]) {
  const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(k[0], k[1]),
                                            _mm256_packs_epi32(k[2], k[3]));
  if (L == Layout::bytes24)
    return _mm256_shuffle_epi8(
        bytes, _mm256_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1, 0, 4, 8, 1,
                                5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1));
  return _mm256_shuffle_epi8(
      bytes, _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12,
                              1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
}

// Stores n (up to 4) pixels of a half.
template <Layout L>
inline void StoreHalf(__m128i pixels, int n, BYTE* out) {
  const int size = BytesPerPixel(L);
  if (n == 4 && size == 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
    return;
  }
  alignas(16) BYTE buffer[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(buffer), pixels);
  std::memcpy(out, buffer, size_t(n) * size);
}

// Whether any pixel from `from` to `to` - 1 of a row is transparent, by
// its blocks' bytes.
inline bool AnyTransparent(const BYTE* flags, int from, int to) {
  for (int block = from / kBlock; block * kBlock < to; ++block)
    if (flags[block])
      return true;
  return false;
}

// Four lines along themselves, as two pairs of interleaved lines (each
// pixel of one line beside the same pixel of the other): one load brings a
// pixel of both lines, one broadcast a weight for four sums. Four target
// positions at a time.
template <Layout L>
void ConvolveFourLines(const Windows& windows, const BYTE* const* rows, int width,
                       BYTE* const* out, const float* pairs, const BYTE* const* flags) {
  const int size = BytesPerPixel(L), taps = windows.taps, group = resample_kernels::kWindowGroup;
  const float* pair01 = pairs;
  const float* pair23 = pairs + size_t(width) * 8;
  for (int u = 0; u < windows.extent; u += 4) {
    const float* w = windows.singleWeights + size_t(u / group) * taps * group + u % group;
    const int* first = windows.first + u;
    const size_t p0 = size_t(first[0]) * 8, p1 = size_t(first[1]) * 8;
    const size_t p2 = size_t(first[2]) * 8, p3 = size_t(first[3]) * 8;
    __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;  // lines 0 and 1
    __m256 b0 = a0, b1 = a0, b2 = a0, b3 = a0;                   // lines 2 and 3
    for (int t = 0; t < taps; ++t, w += group) {
      const size_t at = size_t(t) * 8;
      const __m256 w0 = _mm256_broadcast_ss(w), w1 = _mm256_broadcast_ss(w + 1);
      const __m256 w2 = _mm256_broadcast_ss(w + 2), w3 = _mm256_broadcast_ss(w + 3);
      a0 = _mm256_fmadd_ps(w0, _mm256_loadu_ps(pair01 + p0 + at), a0);
      b0 = _mm256_fmadd_ps(w0, _mm256_loadu_ps(pair23 + p0 + at), b0);
      a1 = _mm256_fmadd_ps(w1, _mm256_loadu_ps(pair01 + p1 + at), a1);
      b1 = _mm256_fmadd_ps(w1, _mm256_loadu_ps(pair23 + p1 + at), b1);
      a2 = _mm256_fmadd_ps(w2, _mm256_loadu_ps(pair01 + p2 + at), a2);
      b2 = _mm256_fmadd_ps(w2, _mm256_loadu_ps(pair23 + p2 + at), b2);
      a3 = _mm256_fmadd_ps(w3, _mm256_loadu_ps(pair01 + p3 + at), a3);
      b3 = _mm256_fmadd_ps(w3, _mm256_loadu_ps(pair23 + p3 + at), b3);
    }
    const int n = windows.extent - u >= 4 ? 4 : windows.extent - u;
    Bounds bounds;
    bounds.bound = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(windows.bounds + u));
    bounds.whole = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(windows.wholeBounds + u));
    bounds.scaled = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(windows.scaledTotals + u));
    int from = first[0], to = first[0];
    for (int v = 1; v < 4; ++v)
      from = first[v] < from ? first[v] : from, to = first[v] > to ? first[v] : to;
    to += taps;
    for (int pair = 0; pair < 2; ++pair) {
      const Channels c = pair == 0 ? Transpose(a0, a1, a2, a3) : Transpose(b0, b1, b2, b3);
      if (L == Layout::alpha_weighted) {
        const bool low = AnyTransparent(flags[2 * pair], from, to);
        const bool high = AnyTransparent(flags[2 * pair + 1], from, to);
        bounds.transparent = _mm256_castsi256_ps(
            _mm256_setr_epi32(-low, -low, -low, -low, -high, -high, -high, -high));
      }
      __m256i k[4];
      __m256 open = _mm256_setzero_ps();
      Decide<L>(c, bounds, k, open);
      const __m256i pixels = PackBytes<L>(k);
      BYTE* lineLow = out[2 * pair] + size_t(u) * size;
      BYTE* lineHigh = out[2 * pair + 1] + size_t(u) * size;
      StoreHalf<L>(_mm256_castsi256_si128(pixels), n, lineLow);
      StoreHalf<L>(_mm256_extracti128_si256(pixels, 1), n, lineHigh);
      for (int lanes = _mm256_movemask_ps(open); lanes; lanes &= lanes - 1) {
        const int lane = __builtin_ctz(unsigned(lanes)), v = lane & 3;
        if (v >= n)
          continue;
        const int line = 2 * pair + (lane >> 2);
        resample_kernels::ExactPixelAlong(
            L, rows[line] + size_t(first[v]) * size,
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
  BYTE* flags = reinterpret_cast<BYTE*>(pairs + size_t(width) * 16);
  const size_t blocks = size_t(width + kBlock - 1) / kBlock;
  const BYTE* lineFlags[4];
  for (int k = 0; k < 4; ++k) {
    UnpackRow<L>(four[k], width, pairs + size_t(k / 2) * width * 8 + (k % 2) * 4, 8,
                 flags + k * blocks);
    lineFlags[k] = flags + k * blocks;
  }
  ConvolveFourLines<L>(windows, four, width, fourOut, pairs, lineFlags);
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

// One row from the window's unpacked rows: sixteen pixels at a time (eight
// registers of two), then eight, the last ones repeating the last pixel.
template <Layout L>
void ConvolveRowsOf(const Column& column, const void* const* lanes, const BYTE* const* rows,
                    int width, int from, int to, BYTE* out) {
  const int size = BytesPerPixel(L), count = column.count;
  const size_t flagsAt = FlagsOffset(width);
  Bounds bounds;
  bounds.bound = _mm256_set1_ps(column.bound);
  bounds.whole = _mm256_set1_ps(column.wholeBound);
  bounds.scaled = _mm256_set1_ps(column.scaledTotal);
  // Eight pixels: their sums in four registers, packed and stored, the
  // open ones summed again.
  auto pack = [&](__m256 s0, __m256 s1, __m256 s2, __m256 s3, bool transparent, int x, int n) {
    bounds.transparent = _mm256_castsi256_ps(_mm256_set1_epi32(-int(transparent)));
    __m256i k[4];
    __m256 open = _mm256_setzero_ps();
    Decide<L>(Transpose(s0, s1, s2, s3), bounds, k, open);
    // The halves hold pixels 0, 2, 4, 6 and 1, 3, 5, 7.
    const __m256i pixels = PackBytes<L>(k);
    const __m128i even = _mm256_castsi256_si128(pixels), odd = _mm256_extracti128_si256(pixels, 1);
    __m128i first, second;
    if (L == Layout::bytes24) {
      // Three bytes each: to four-byte pixels first.
      const __m128i widen = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
      const __m128i e = _mm_shuffle_epi8(even, widen), o = _mm_shuffle_epi8(odd, widen);
      const __m128i narrow = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
      first = _mm_shuffle_epi8(_mm_unpacklo_epi32(e, o), narrow);
      second = _mm_shuffle_epi8(_mm_unpackhi_epi32(e, o), narrow);
    } else {
      first = _mm_unpacklo_epi32(even, odd);
      second = _mm_unpackhi_epi32(even, odd);
    }
    BYTE* at = out + size_t(x) * size;
    StoreHalf<L>(first, n < 4 ? n : 4, at);
    if (n > 4)
      StoreHalf<L>(second, n - 4, at + 4 * size);
    for (int lanes = _mm256_movemask_ps(open); lanes; lanes &= lanes - 1) {
      const int lane = __builtin_ctz(unsigned(lanes));
      const int pixel = (lane & 3) * 2 + (lane >> 2);
      if (pixel >= n)
        continue;
      resample_kernels::ExactPixelDown(L, rows, size_t(x + pixel) * size, column.weights, count,
                                       column.total, out + size_t(x + pixel) * size);
    }
  };
  auto row = [&](int t) { return static_cast<const float*>(lanes[t]); };
  auto flags = [&](int t) { return static_cast<const BYTE*>(lanes[t]) + flagsAt; };
  int x = from;
  for (; x + 16 <= to; x += 16) {
    const size_t at = size_t(x) * 4;
    __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
           s7 = s0;
    unsigned transparent = 0;
    for (int t = 0; t < count; ++t) {
      const __m256 wt = _mm256_broadcast_ss(column.singleWeights + t);
      const float* p = row(t) + at;
      s0 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p), s0);
      s1 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 8), s1);
      s2 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 16), s2);
      s3 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 24), s3);
      s4 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 32), s4);
      s5 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 40), s5);
      s6 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 48), s6);
      s7 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + 56), s7);
      if (L == Layout::alpha_weighted) {
        uint16_t blocks;
        std::memcpy(&blocks, flags(t) + x / kBlock, 2);
        transparent |= blocks;
      }
    }
    pack(s0, s1, s2, s3, (transparent & 0xFF) != 0, x, 8);
    pack(s4, s5, s6, s7, (transparent & 0xFF00) != 0, x + 8, 8);
  }
  for (; x < to; x += 8) {
    // Registers of pixel pairs past the end repeat the first pair, unused;
    // a pair's second pixel past the end reads the memory after the lanes.
    const int n = to - x >= 8 ? 8 : to - x;
    const size_t at0 = size_t(x) * 4;
    const size_t at1 = n > 2 ? at0 + 8 : at0, at2 = n > 4 ? at0 + 16 : at0;
    const size_t at3 = n > 6 ? at0 + 24 : at0;
    __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
    bool transparent = false;
    for (int t = 0; t < count; ++t) {
      const __m256 wt = _mm256_broadcast_ss(column.singleWeights + t);
      const float* p = row(t);
      s0 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + at0), s0);
      s1 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + at1), s1);
      s2 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + at2), s2);
      s3 = _mm256_fmadd_ps(wt, _mm256_loadu_ps(p + at3), s3);
      if (L == Layout::alpha_weighted)
        transparent |= AnyTransparent(flags(t), x, x + n);
    }
    pack(s0, s1, s2, s3, transparent, x, n);
  }
}

void ConvolveRows(const Column& column, const void* const* lanes, const BYTE* const* rows,
                  int width, int from, int to, Layout layout, BYTE* out) {
  switch (layout) {
    case Layout::alpha_weighted:
      return ConvolveRowsOf<Layout::alpha_weighted>(column, lanes, rows, width, from, to, out);
    case Layout::bytes32:
      return ConvolveRowsOf<Layout::bytes32>(column, lanes, rows, width, from, to, out);
    case Layout::bytes24:
      return ConvolveRowsOf<Layout::bytes24>(column, lanes, rows, width, from, to, out);
    case Layout::fields565:
    case Layout::fields555:
      return Fields().convolveRows(column, lanes, rows, width, from, to, layout, out);
  }
}

}  // namespace

const resample_kernels::Kernels resample_kernels::kAvx2Kernels = {RowBytes, Unpack, ConvolveLines,
                                                                  ConvolveRows};

#endif
