// The AVX2 set of the scaling loops: a pixel's four lanes fill one 256-bit
// register while sums run, four pixels side by side; for rounding, four
// pixels are turned into one register per channel. Built with AVX2 but
// without fused multiply-add, whose single rounding would change sums.

#include "uilib/foundation/CExtBitmapResampleKernels.h"

#if defined(__i386__) || defined(__x86_64__)

#if !defined(__AVX2__) || defined(__FMA__)
#error "this file is built with -mavx2 and without -mfma"
#endif

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

using resample_kernels::Layout;
using resample_kernels::Windows;

inline int Load32(const BYTE* p) {
  int v;
  std::memcpy(&v, p, 4);
  return v;
}

inline __m256d Widen(int bytes) {
  return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(bytes)));
}

void Unpack(Layout layout, const BYTE* row, int count, double* out) {
  switch (layout) {
    case Layout::alpha_weighted: {
      // Two pixels from one load: their bytes widen together, and their
      // alphas index the factors.
      const double* factors = resample_kernels::AlphaFactors();
      const __m256d opaque = _mm256_setr_pd(0.0, 0.0, 0.0, 255.0);
      int i = 0;
      for (; i + 2 <= count; i += 2, row += 8, out += 8) {
        uint64_t pair;
        std::memcpy(&pair, row, 8);
        const __m256i ints = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(pair)));
        const __m256d first = _mm256_cvtepi32_pd(_mm256_castsi256_si128(ints));
        const __m256d second = _mm256_cvtepi32_pd(_mm256_extracti128_si256(ints, 1));
        const double* f0 = factors + ((pair >> 24) & 0xFF) * 4;
        const double* f1 = factors + (pair >> 56) * 4;
        _mm256_store_pd(out, _mm256_add_pd(_mm256_mul_pd(first, _mm256_load_pd(f0)), opaque));
        _mm256_store_pd(out + 4, _mm256_add_pd(_mm256_mul_pd(second, _mm256_load_pd(f1)), opaque));
      }
      if (i < count)
        _mm256_store_pd(out, _mm256_add_pd(_mm256_mul_pd(Widen(Load32(row)),
                                                         _mm256_load_pd(factors + row[3] * 4)),
                                           opaque));
      return;
    }
    case Layout::bytes32:
      for (int i = 0; i < count; ++i, row += 4, out += 4)
        _mm256_store_pd(out, Widen(Load32(row)));
      return;
    case Layout::bytes24:
      for (int i = 0; i < count; ++i, row += 3, out += 4)  // the last pixel may end the block
        _mm256_store_pd(out, Widen(row[0] | (row[1] << 8) | (row[2] << 16)));
      return;
    case Layout::fields565:
    case Layout::fields555:
      resample_kernels::UnpackFields(layout, row, count, out);
      return;
  }
}

inline __m256d MulAdd(__m256d sum, __m256d w, const double* p) {
  return _mm256_add_pd(sum, _mm256_mul_pd(w, _mm256_load_pd(p)));
}

// One channel of four pixels per register.
struct Channels {
  __m256d b, g, r, a;
};

inline Channels Transpose(__m256d s0, __m256d s1, __m256d s2, __m256d s3) {
  const __m256d br01 = _mm256_unpacklo_pd(s0, s1), ga01 = _mm256_unpackhi_pd(s0, s1);
  const __m256d br23 = _mm256_unpacklo_pd(s2, s3), ga23 = _mm256_unpackhi_pd(s2, s3);
  return Channels{_mm256_permute2f128_pd(br01, br23, 0x20), _mm256_permute2f128_pd(ga01, ga23, 0x20),
                  _mm256_permute2f128_pd(br01, br23, 0x31), _mm256_permute2f128_pd(ga01, ga23, 0x31)};
}

// 1 / a without a division: the processor's estimate, refined twice by
// Newton's step to about 45 bits.
inline __m256d Reciprocal(__m256d a) {
  const __m256d one = _mm256_set1_pd(1.0);
  __m256d r = _mm256_cvtps_pd(_mm_rcp_ps(_mm256_cvtpd_ps(a)));
  for (int step = 0; step < 2; ++step)
    r = _mm256_add_pd(r, _mm256_mul_pd(r, _mm256_sub_pd(one, _mm256_mul_pd(a, r))));
  return r;
}

// The lanes of quotients whose rounding (add 0.5, truncate) the reciprocal
// cannot decide: closer to a rounding step than its error, or not numbers.
inline __m256d Undecided(__m256d q) {
  const __m256d t = _mm256_add_pd(q, _mm256_set1_pd(0.5));
  const __m256d step = _mm256_round_pd(t, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m256d distance = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm256_sub_pd(t, step));
  return _mm256_cmp_pd(distance, _mm256_set1_pd(1e-9), _CMP_NGT_UQ);
}

// Summed alphas below this are divided exactly: their reciprocal may not
// fit the estimate's single precision.
const double kSmallestAlpha = 1e-30;

// Alpha-weighted sums back to straight pixels: the alpha lanes become the
// summed alphas, 255 x total - summed transparency; opaque pixels (no
// transparency summed) keep their colours, the colours of the others are
// divided back by their alpha, and no alpha at all gives black. The rare
// quotient whose rounding the reciprocal cannot decide is divided as the
// plain set does.
inline void Unweight(Channels& c, __m256d totals) {
  const __m256d full = _mm256_set1_pd(255.0), zero = _mm256_setzero_pd();
  const __m256d alpha = _mm256_sub_pd(_mm256_mul_pd(full, totals), c.a);
  const __m256d opaque = _mm256_cmp_pd(c.a, zero, _CMP_EQ_OQ);
  c.a = alpha;
  if (_mm256_movemask_pd(opaque) == 15)
    return;
  const __m256d visible = _mm256_cmp_pd(alpha, zero, _CMP_GT_OQ);
  const __m256d m = _mm256_mul_pd(full, Reciprocal(alpha));
  __m256d b = _mm256_and_pd(_mm256_mul_pd(c.b, m), visible);
  __m256d g = _mm256_and_pd(_mm256_mul_pd(c.g, m), visible);
  __m256d r = _mm256_and_pd(_mm256_mul_pd(c.r, m), visible);
  const __m256d unreliable = _mm256_cmp_pd(alpha, _mm256_set1_pd(kSmallestAlpha), _CMP_NGE_UQ);
  const __m256d undecided = _mm256_andnot_pd(
      opaque, _mm256_and_pd(visible, _mm256_or_pd(_mm256_or_pd(unreliable, Undecided(b)),
                                                  _mm256_or_pd(Undecided(g), Undecided(r)))));
  if (_mm256_movemask_pd(undecided)) {
    b = _mm256_blendv_pd(b, _mm256_div_pd(_mm256_mul_pd(c.b, full), alpha), undecided);
    g = _mm256_blendv_pd(g, _mm256_div_pd(_mm256_mul_pd(c.g, full), alpha), undecided);
    r = _mm256_blendv_pd(r, _mm256_div_pd(_mm256_mul_pd(c.r, full), alpha), undecided);
  }
  c.b = _mm256_blendv_pd(b, c.b, opaque);
  c.g = _mm256_blendv_pd(g, c.g, opaque);
  c.r = _mm256_blendv_pd(r, c.r, opaque);
}

// x + 0.5 truncated, for packing with saturation to 0..255: the limit
// above keeps quotients beyond the 32-bit integers at 255, and anything
// below 0 (or not a number, which truncates to the least integer) packs to
// 0, as the plain rounding gives.
inline __m128i Round(__m256d x) {
  const __m256d t = _mm256_add_pd(x, _mm256_set1_pd(0.5));
  return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_set1_pd(255.0), t));
}

// Rounds four summed pixels of a layout (totals: the sums of their
// windows' weights) to their bytes, pixel k at k x its size.
template <Layout L>
__attribute__((always_inline)) inline __m128i Round4(__m256d s0, __m256d s1, __m256d s2,
                                                     __m256d s3, __m256d totals) {
  if (L == Layout::fields565 || L == Layout::fields555) {
    alignas(16) double lanes[16];
    alignas(16) double total[4];
    alignas(16) BYTE pixels[16];
    _mm256_store_pd(lanes, s0), _mm256_store_pd(lanes + 4, s1);
    _mm256_store_pd(lanes + 8, s2), _mm256_store_pd(lanes + 12, s3);
    _mm256_store_pd(total, totals);
    for (int k = 0; k < 4; ++k)
      resample_kernels::PackPixel(L, lanes + 4 * k, total[k], pixels + 2 * k);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pixels));
  }
  Channels c = Transpose(s0, s1, s2, s3);
  if (L == Layout::alpha_weighted)
    Unweight(c, totals);
  // Channel-major bytes b0 b1 b2 b3 g0 ... a3, then pixel by pixel.
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(Round(c.b), Round(c.g)),
                                         _mm_packs_epi32(Round(c.r), Round(c.a)));
  if (L == Layout::bytes24)
    return _mm_shuffle_epi8(bytes,
                            _mm_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1));
  return _mm_shuffle_epi8(bytes,
                          _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
}

// Stores n of the four rounded pixels, from pixel `from` on.
template <Layout L>
__attribute__((always_inline)) inline void Store(__m128i pixels, int from, int n, BYTE* out) {
  const int size = resample_kernels::BytesPerPixel(L);
  if (size == 4 && n == 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
  } else if (size == 4 && n == 2) {
    const __m128d halves = _mm_castsi128_pd(pixels);
    if (from == 0)
      _mm_storel_pd(reinterpret_cast<double*>(out), halves);
    else
      _mm_storeh_pd(reinterpret_cast<double*>(out), halves);
  } else {
    alignas(16) BYTE buffer[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(buffer), pixels);
    std::memcpy(out, buffer + from * size, size_t(n) * size);
  }
}

// One line along itself: a group of eight target positions side by side,
// so that the additions of their independent sums overlap; each sum keeps
// its order.
template <Layout L>
void ConvolveLineOf(const Windows& windows, const double* lanes, BYTE* out) {
  const int bytes = resample_kernels::BytesPerPixel(L), taps = windows.taps;
  static_assert(resample_kernels::kWindowGroup == 8, "a group is eight positions");
  for (int u = 0; u < windows.extent; u += 8, out += 8 * bytes) {
    const double* w = windows.weights + size_t(u) * taps;
    const int* first = windows.first + u;
    const double *p0 = lanes + size_t(first[0]) * 4, *p1 = lanes + size_t(first[1]) * 4;
    const double *p2 = lanes + size_t(first[2]) * 4, *p3 = lanes + size_t(first[3]) * 4;
    const double *p4 = lanes + size_t(first[4]) * 4, *p5 = lanes + size_t(first[5]) * 4;
    const double *p6 = lanes + size_t(first[6]) * 4, *p7 = lanes + size_t(first[7]) * 4;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
            s7 = s0;
    for (int t = 0; t < taps; ++t, w += 8) {
      const size_t at = size_t(t) * 4;
      s0 = MulAdd(s0, _mm256_broadcast_sd(w), p0 + at);
      s1 = MulAdd(s1, _mm256_broadcast_sd(w + 1), p1 + at);
      s2 = MulAdd(s2, _mm256_broadcast_sd(w + 2), p2 + at);
      s3 = MulAdd(s3, _mm256_broadcast_sd(w + 3), p3 + at);
      s4 = MulAdd(s4, _mm256_broadcast_sd(w + 4), p4 + at);
      s5 = MulAdd(s5, _mm256_broadcast_sd(w + 5), p5 + at);
      s6 = MulAdd(s6, _mm256_broadcast_sd(w + 6), p6 + at);
      s7 = MulAdd(s7, _mm256_broadcast_sd(w + 7), p7 + at);
    }
    const int n = windows.extent - u;
    Store<L>(Round4<L>(s0, s1, s2, s3, _mm256_loadu_pd(windows.totals + u)), 0, n < 4 ? n : 4,
             out);
    if (n > 4)
      Store<L>(Round4<L>(s4, s5, s6, s7, _mm256_loadu_pd(windows.totals + u + 4)), 0,
               n < 8 ? n - 4 : 4, out + 4 * bytes);
  }
}

// Four lines along themselves, two target positions at a time: the lines
// share each weight, loaded once for the four sums it enters.
template <Layout L>
void ConvolveFourLines(const Windows& windows, const double* const* lanes, BYTE* const* out) {
  const int bytes = resample_kernels::BytesPerPixel(L), taps = windows.taps;
  const double *l0 = lanes[0], *l1 = lanes[1], *l2 = lanes[2], *l3 = lanes[3];
  for (int u = 0; u < windows.extent; u += 2) {
    const double* w = windows.weights + size_t(u / 8) * taps * 8 + u % 8;
    const size_t a = size_t(windows.first[u]) * 4, b = size_t(windows.first[u + 1]) * 4;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
            s7 = s0;
    for (int t = 0; t < taps; ++t, w += 8) {
      const size_t at = size_t(t) * 4;
      const __m256d wa = _mm256_broadcast_sd(w), wb = _mm256_broadcast_sd(w + 1);
      s0 = MulAdd(s0, wa, l0 + a + at);
      s1 = MulAdd(s1, wb, l0 + b + at);
      s2 = MulAdd(s2, wa, l1 + a + at);
      s3 = MulAdd(s3, wb, l1 + b + at);
      s4 = MulAdd(s4, wa, l2 + a + at);
      s5 = MulAdd(s5, wb, l2 + b + at);
      s6 = MulAdd(s6, wa, l3 + a + at);
      s7 = MulAdd(s7, wb, l3 + b + at);
    }
    const int n = windows.extent - u >= 2 ? 2 : 1;
    const __m128d pair = _mm_loadu_pd(windows.totals + u);
    const __m256d totals = _mm256_set_m128d(pair, pair);
    const size_t at = size_t(u) * bytes;
    const __m128i first = Round4<L>(s0, s1, s2, s3, totals);
    Store<L>(first, 0, n, out[0] + at);
    Store<L>(first, 2, n, out[1] + at);
    const __m128i second = Round4<L>(s4, s5, s6, s7, totals);
    Store<L>(second, 0, n, out[2] + at);
    Store<L>(second, 2, n, out[3] + at);
  }
}

template <Layout L>
void ConvolveLinesOf(const Windows& windows, const double* const* lanes, int lines,
                     BYTE* const* out) {
  if (lines == 1) {
    ConvolveLineOf<L>(windows, lanes[0], out[0]);
    return;
  }
  // Fewer than four lines repeat the last; it is written twice, alike.
  const double* fourLanes[4];
  BYTE* fourOut[4];
  for (int k = 0; k < 4; ++k) {
    fourLanes[k] = lanes[k < lines ? k : lines - 1];
    fourOut[k] = out[k < lines ? k : lines - 1];
  }
  ConvolveFourLines<L>(windows, fourLanes, fourOut);
}

// One row from the window's unpacked rows: eight pixels at a time, then
// four, the last ones repeating the last pixel.
template <Layout L>
void ConvolveRowsOf(const double* w, double total, const double* const* rows, int count,
                    int from, int to, BYTE* out) {
  const int bytes = resample_kernels::BytesPerPixel(L);
  const __m256d totals = _mm256_set1_pd(total);
  int x = from;
  for (; x + 8 <= to; x += 8) {
    const size_t at = size_t(x) * 4;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0,
            s7 = s0;
    for (int t = 0; t < count; ++t) {
      const __m256d wt = _mm256_broadcast_sd(w + t);
      const double* p = rows[t] + at;
      s0 = MulAdd(s0, wt, p);
      s1 = MulAdd(s1, wt, p + 4);
      s2 = MulAdd(s2, wt, p + 8);
      s3 = MulAdd(s3, wt, p + 12);
      s4 = MulAdd(s4, wt, p + 16);
      s5 = MulAdd(s5, wt, p + 20);
      s6 = MulAdd(s6, wt, p + 24);
      s7 = MulAdd(s7, wt, p + 28);
    }
    Store<L>(Round4<L>(s0, s1, s2, s3, totals), 0, 4, out + size_t(x) * bytes);
    Store<L>(Round4<L>(s4, s5, s6, s7, totals), 0, 4, out + size_t(x + 4) * bytes);
  }
  for (; x < to; x += 4) {
    const int n = to - x >= 4 ? 4 : to - x;
    const size_t at = size_t(x) * 4;
    const size_t at1 = n > 1 ? at + 4 : at, at2 = n > 2 ? at + 8 : at, at3 = n > 3 ? at + 12 : at;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0, s2 = s0, s3 = s0;
    for (int t = 0; t < count; ++t) {
      const __m256d wt = _mm256_broadcast_sd(w + t);
      const double* p = rows[t];
      s0 = MulAdd(s0, wt, p + at);
      s1 = MulAdd(s1, wt, p + at1);
      s2 = MulAdd(s2, wt, p + at2);
      s3 = MulAdd(s3, wt, p + at3);
    }
    Store<L>(Round4<L>(s0, s1, s2, s3, totals), 0, n, out + size_t(x) * bytes);
  }
}

void ConvolveLines(const Windows& windows, const double* const* lanes, int lines, Layout layout,
                   BYTE* const* out) {
  switch (layout) {
    case Layout::alpha_weighted:
      return ConvolveLinesOf<Layout::alpha_weighted>(windows, lanes, lines, out);
    case Layout::bytes32:
      return ConvolveLinesOf<Layout::bytes32>(windows, lanes, lines, out);
    case Layout::bytes24:
      return ConvolveLinesOf<Layout::bytes24>(windows, lanes, lines, out);
    case Layout::fields565:
      return ConvolveLinesOf<Layout::fields565>(windows, lanes, lines, out);
    case Layout::fields555:
      return ConvolveLinesOf<Layout::fields555>(windows, lanes, lines, out);
  }
}

void ConvolveRows(const double* w, double total, const double* const* rows, int count, int from,
                  int to, Layout layout, BYTE* out) {
  switch (layout) {
    case Layout::alpha_weighted:
      return ConvolveRowsOf<Layout::alpha_weighted>(w, total, rows, count, from, to, out);
    case Layout::bytes32:
      return ConvolveRowsOf<Layout::bytes32>(w, total, rows, count, from, to, out);
    case Layout::bytes24:
      return ConvolveRowsOf<Layout::bytes24>(w, total, rows, count, from, to, out);
    case Layout::fields565:
      return ConvolveRowsOf<Layout::fields565>(w, total, rows, count, from, to, out);
    case Layout::fields555:
      return ConvolveRowsOf<Layout::fields555>(w, total, rows, count, from, to, out);
  }
}

}  // namespace

const resample_kernels::Kernels resample_kernels::kAvx2Kernels = {Unpack, ConvolveLines,
                                                                  ConvolveRows};

#endif
