// CExtBitmap: resampling kernels and separable scaling.
//
// Scaling is the hot path of skins and icons. Each pass builds its weights
// table once; every source line is unpacked once into four lanes per pixel
// and resampled by the inner loops of the widest instruction set the
// processor offers (CExtBitmapResampleKernels.h), which all give the
// pixels of the plain loops to the bit. The two passes are
// fused line by line: each line of the first pass is rounded to pixels
// exactly as the intermediate image would hold it, and fed to the second
// pass through a ring of lines, so no intermediate image is allocated. Sums
// are rounded as the scaler always did: add 0.5, truncate, limit to the
// channel's range.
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

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

#include "classlib/CException.h"
#include "uilib/foundation/CExtBitmapResampleKernels.h"

namespace resample_kernels {

namespace {

#if defined(__i386__) || defined(__x86_64__)
bool ProcessorHas(Path path) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d))
    return false;
  const bool sse2 = (d & bit_SSE2) != 0, sse41 = sse2 && (c & bit_SSE4_1) != 0;
  switch (path) {
    case Path::plain:
      return true;
    case Path::sse2:
      return sse2;
    case Path::sse41:
      return sse41;
    case Path::avx2: {
      // With fused multiply-add, and the system must save the 256-bit
      // registers on a switch.
      if (!sse41 || !(c & bit_OSXSAVE) || !(c & bit_AVX) || !(c & bit_FMA))
        return false;
      unsigned xcr0 = 0, xcr0High = 0;
      __asm__ volatile("xgetbv" : "=a"(xcr0), "=d"(xcr0High) : "c"(0));
      if ((xcr0 & 6) != 6 || __get_cpuid_max(0, nullptr) < 7)
        return false;
      __cpuid_count(7, 0, a, b, c, d);
      return (b & bit_AVX2) != 0;
    }
  }
  return false;
}
#else
bool ProcessorHas(Path path) { return path == Path::plain; }
#endif

const Kernels* KernelsOf(Path path) {
  switch (path) {
    case Path::plain:
      return &kPlainKernels;
#if defined(__i386__) || defined(__x86_64__)
    case Path::sse2:
      return &kSse2Kernels;
    case Path::sse41:
      return &kSse41Kernels;
    case Path::avx2:
      return &kAvx2Kernels;
#else
    case Path::sse2:
    case Path::sse41:
    case Path::avx2:
      return nullptr;
#endif
  }
  return nullptr;
}

std::atomic<int>& ChosenPath() {
  static std::atomic<int> chosen{[] {
    int widest = int(Path::plain);
    for (int p = 0; p < kPathCount; ++p)
      if (PathSupported(Path(p)))
        widest = p;
    return widest;
  }()};
  return chosen;
}

}  // namespace

const char* PathName(Path path) {
  switch (path) {
    case Path::plain: return "plain";
    case Path::sse2: return "SSE2";
    case Path::sse41: return "SSE4.1";
    case Path::avx2: return "AVX2";
  }
  return "";
}

bool PathSupported(Path path) { return KernelsOf(path) && ProcessorHas(path); }

bool PathIsExact(Path) { return true; }

Path ActivePath() { return Path(ChosenPath().load(std::memory_order_relaxed)); }

bool UsePath(Path path) {
  if (!PathSupported(path))
    return false;
  ChosenPath().store(int(path), std::memory_order_relaxed);
  return true;
}

const Kernels& ActiveKernels() { return *KernelsOf(ActivePath()); }

}  // namespace resample_kernels

namespace {

using resample_kernels::Layout;

const double kPi = 3.14159265358979323846;

inline double Sinc(double t) {
  if (t == 0.0)
    return 1.0;
  const double a = kPi * t;
  return std::sin(a) / a;
}

// How far a single-precision sum over a window of weights w[0..count-1]
// (every step-th) of lanes within -255..255 may stray from the plain double
// sum: weights and lanes rounded to single precision (a relative 2^-24 each,
// twice for a lane weighted by alpha), a rounding per fused multiply-add,
// and the double sum's own rounding. For lanes that are whole numbers the
// sums are exact in both precisions, and wholeBound 0, when every weight
// is a multiple of 2^-12 and their magnitudes add up to less than 8: every
// product and partial sum is then a multiple of 2^-12 below 2^11.
void SingleBounds(const double* w, int step, int count, float& bound, float& wholeBound) {
  double magnitude = 0.0;
  bool exact = true;
  for (int t = 0; t < count; ++t) {
    const double v = w[size_t(t) * step];
    magnitude += std::fabs(v);
    exact = exact && std::floor(v * 4096.0) == v * 4096.0;
  }
  bound = float((count + 5) * 0x1p-24 * 255.0 * magnitude * (1.0 + 0x1p-10) + 0x1p-40);
  wholeBound = exact && magnitude < 8.0 ? 0.0f : bound;
}

// Whether single-precision sums over a window of weights w[0..count-1]
// (every step-th) adding up to `total` may stray from the plain double sums
// by more than a rounding step, or take a window for opaque that the plain
// sums do not: weights that do not add up to 1 (nor normalise to it), or
// that weigh more than 4 in all.
bool IrregularWindow(const double* w, int step, int count, double total) {
  double magnitude = 0.0;
  for (int t = 0; t < count; ++t)
    magnitude += std::fabs(w[size_t(t) * step]);
  return !(magnitude <= 4.0) || !(std::fabs(total - 1.0) <= 1e-12);
}

// The windows of a row pass as the kernels take them: every window padded
// with weights of 0 to the longest one's length and kept inside the source,
// the weights grouped (see resample_kernels::Windows).
class RowWindows {
 public:
  resample_kernels::Windows Build(const CExtBitmap::ResamplingWeights& w, int nSourceExtent) {
    const int group = resample_kernels::kWindowGroup, extent = w.m_nTargetExtent;
    const int padded = (extent + group - 1) / group * group;
    int taps = 1;
    for (int u = 0; u < extent; ++u)
      taps = std::max(taps, w.m_count[size_t(u)] - w.m_skip[size_t(u)]);
    taps = std::min(taps, nSourceExtent);
    first_.resize(size_t(padded));
    totals_.resize(size_t(padded));
    scaledTotals_.resize(size_t(padded));
    bounds_.resize(size_t(padded));
    wholeBounds_.resize(size_t(padded));
    irregular_.resize(size_t(padded));
    weights_.assign(size_t(padded) * taps, 0.0);
    singleWeights_.resize(size_t(padded) * taps);
    for (int v = 0; v < padded; ++v) {
      const int u = std::min(v, extent - 1);
      const int skip = w.m_skip[size_t(u)], from = w.m_left[size_t(u)] + skip;
      const int first = std::min(from, nSourceExtent - taps);
      first_[size_t(v)] = first;
      totals_[size_t(v)] = w.m_total[size_t(u)];
      scaledTotals_[size_t(v)] = float(255.0 * w.m_total[size_t(u)]);
      const size_t column = size_t(v / group) * taps * group + size_t(v % group);
      for (int i = skip; i < w.m_count[size_t(u)]; ++i)
        weights_[column + size_t(from - first + i - skip) * group] = w.WeightsOf(u)[i];
      SingleBounds(&weights_[column], group, taps, bounds_[size_t(v)], wholeBounds_[size_t(v)]);
      irregular_[size_t(v)] =
          BYTE(IrregularWindow(&weights_[column], group, taps, w.m_total[size_t(u)]));
    }
    for (size_t i = 0; i < weights_.size(); ++i)
      singleWeights_[i] = float(weights_[i]);
    return {extent,          taps,
            first_.data(),   weights_.data(),
            totals_.data(),  singleWeights_.data(),
            scaledTotals_.data(), bounds_.data(),
            wholeBounds_.data(), irregular_.data()};
  }

 private:
  std::vector<int> first_;
  std::vector<double> totals_, weights_;
  std::vector<float> scaledTotals_, bounds_, wholeBounds_, singleWeights_;
  std::vector<BYTE> irregular_;
};

// The target rows of a column pass are summed a group at a time, and a
// strip of columns at a time for the whole group, so that the strips of
// the rows their windows share stay in the first-level cache from one
// target row to the next.
const int kRowGroup = 4;
const int kStrip = 256;  // pixels, a multiple of 16

class RowGroups {
 public:
  explicit RowGroups(const CExtBitmap::ResamplingWeights& down) : down_(down) {}

  int First(int v) const { return down_.m_left[size_t(v)] + down_.m_skip[size_t(v)]; }
  int End(int v) const { return down_.m_left[size_t(v)] + down_.m_count[size_t(v)]; }

  // The source rows the group of target rows from v sums: [first, end).
  void Span(int v, int& first, int& end) const {
    first = First(v), end = End(v);
    for (int k = v + 1; k < std::min(v + kRowGroup, down_.m_nTargetExtent); ++k)
      first = std::min(first, First(k)), end = std::max(end, End(k));
  }

  int LargestSpan() const {
    int largest = 1;
    for (int v = 0; v < down_.m_nTargetExtent; v += kRowGroup) {
      int first, end;
      Span(v, first, end);
      largest = std::max(largest, end - first);
    }
    return largest;
  }

  // Target row v as the kernels take it; its single-precision weights go
  // to `single`.
  resample_kernels::Column ColumnOf(int v, std::vector<float>& single) const {
    resample_kernels::Column column;
    column.count = End(v) - First(v);
    column.weights = down_.WeightsOf(v) + down_.m_skip[size_t(v)];
    column.total = down_.m_total[size_t(v)];
    single.assign(column.weights, column.weights + column.count);
    column.singleWeights = single.data();
    column.scaledTotal = float(255.0 * column.total);
    SingleBounds(column.weights, 1, column.count, column.bound, column.wholeBound);
    column.irregular = IrregularWindow(column.weights, 1, column.count, column.total);
    return column;
  }

 private:
  const CExtBitmap::ResamplingWeights& down_;
};

// The scratch memory of a scaling: both weights tables, the unpacked lines
// and the ring of rows. It is kept per thread between calls, so that a
// scaling allocates nothing but its result once the first has run; fresh
// memory also costs a page fault per page on first touch.
struct Scratch {
  CExtBitmap::ResamplingWeights across, down;
  RowWindows rowWindows;
  std::vector<float> columnWeights[kRowGroup];
  std::vector<BYTE> lanes;
  std::vector<BYTE> bytes;
  std::vector<int> ringRows;
  std::vector<const void*> taps;
  std::vector<const BYTE*> tapRows;
  bool busy = false;

  // Bytes from one unpacked row to the next: rows start on 64-byte
  // boundaries, one cache line further on than they need, so that the same
  // pixel of neighbouring rows falls in different sets of the cache (at the
  // 4 KB multiples many widths give, the rows a column pass sums would all
  // compete for one set).
  static size_t RowStride(Layout layout, int width) {
    const size_t bytes = resample_kernels::ActiveKernels().rowBytes(layout, width);
    return ((bytes + 63) & ~size_t(63)) + 64;
  }

  // Room for `count` bytes of lanes, 64-byte aligned.
  BYTE* Lanes(size_t count) {
    lanes.resize(count + 64);
    const uintptr_t p = reinterpret_cast<uintptr_t>(lanes.data());
    return reinterpret_cast<BYTE*>((p + 63) & ~uintptr_t(63));
  }

  BYTE* Bytes(size_t count) {
    bytes.resize(count);
    return bytes.data();
  }

  // Lets go of blocks too large to keep between calls.
  void Trim() {
    const size_t kKeptBytes = size_t(32) << 20;
    if (lanes.capacity() > kKeptBytes)
      std::vector<BYTE>().swap(lanes);
    if (bytes.capacity() > kKeptBytes)
      std::vector<BYTE>().swap(bytes);
  }
};

// The thread's scratch, or a fresh one should a scaling ever start inside
// another on the same thread.
class ScratchLease {
 public:
  ScratchLease() : own_(Shared().busy ? new Scratch : nullptr) { scratch().busy = true; }
  ~ScratchLease() {
    if (own_) {
      delete own_;
      return;
    }
    Shared().busy = false;
    Shared().Trim();
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  Scratch& scratch() { return own_ ? *own_ : Shared(); }

 private:
  static Scratch& Shared() {
    static thread_local Scratch scratch;
    return scratch;
  }
  Scratch* own_;
};

bool LayoutOf(const BITMAPINFOHEADER* pBIH, bool bAlphaWeighting, Layout& layout) {
  const DWORD* m = CExtBitmap::BlockMasks(pBIH);
  switch (pBIH->biBitCount) {
    case 32:
      layout = (bAlphaWeighting && m[3] != 0) ? Layout::alpha_weighted : Layout::bytes32;
      return true;
    case 24:
      layout = Layout::bytes24;
      return true;
    case 16:
      layout = (m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F) ? Layout::fields565
                                                                    : Layout::fields555;
      return true;
    default:
      return false;
  }
}

// Whether a pass of the given extents stays inside both blocks, of one
// depth: the passes trust their callers' extents no further.
bool PassFits(const BITMAPINFOHEADER* pSource, int nSourceWidth, int nSourceHeight,
              const BITMAPINFOHEADER* pTarget, int nTargetWidth, int nTargetHeight) {
  return pSource && pTarget && pSource->biBitCount == pTarget->biBitCount &&
         nSourceWidth > 0 && nSourceHeight > 0 && nTargetWidth > 0 && nTargetHeight > 0 &&
         nSourceWidth <= pSource->biWidth && nSourceHeight <= pSource->biHeight &&
         nTargetWidth <= pTarget->biWidth && nTargetHeight <= pTarget->biHeight;
}

inline BYTE* RowOf(const BITMAPINFOHEADER* pBIH, int y) {
  return CExtBitmap::BlockPixels(pBIH) + CExtBitmap::BlockStride(pBIH) * size_t(y);
}

// The unpacked rows of a column pass, with the pixel rows they come from.
// Windows move forward monotonically, so a ring of rows produces every
// source row once: MakeRows(row, n, lanes, pixels) fills the lanes of n
// slots, and the pixels of those rows where the ring keeps them, from
// source row `row` on, up to `batch` rows at a time. The pixel rows of the
// slots are the ring's own when it keeps pixels, the source's otherwise.
class RowRing {
 public:
  static int SizeFor(int largestSpan, int batch) { return largestSpan + batch - 1; }

  RowRing(Scratch& scratch, BYTE* lanes, size_t stride, int size, int batch,
          const BITMAPINFOHEADER* pSource, BYTE* pixels = nullptr, size_t pixelStride = 0)
      : size_(size), batch_(batch), stride_(stride), lanes_(lanes), pSource_(pSource),
        pixels_(pixels), pixelStride_(pixelStride), index_(scratch.ringRows),
        taps_(scratch.taps), tapRows_(scratch.tapRows) {
    index_.assign(size_t(size), -1);
    taps_.resize(size_t(size));
    tapRows_.resize(size_t(size));
  }

  template <class MakeRows>
  void Window(int first, int count, MakeRows makeRows) {
    for (int t = 0; t < count; ++t) {
      const int row = first + t;
      if (index_[size_t(row % size_)] != row) {
        const int n = std::max(1, std::min(batch_, int(pSource_->biHeight) - row));
        void* slots[resample_kernels::kLineBatch] = {};
        BYTE* pixels[resample_kernels::kLineBatch] = {};
        for (int k = 0; k < n; ++k) {
          slots[k] = Slot(row + k);
          pixels[k] = pixels_ ? pixels_ + size_t((row + k) % size_) * pixelStride_ : nullptr;
          index_[size_t((row + k) % size_)] = row + k;
        }
        makeRows(row, n, slots, pixels);
      }
      taps_[size_t(t)] = Slot(row);
      tapRows_[size_t(t)] =
          pixels_ ? pixels_ + size_t(row % size_) * pixelStride_ : RowOf(pSource_, row);
    }
  }
  const void* const* lanes() const { return taps_.data(); }
  const BYTE* const* pixels() const { return tapRows_.data(); }

 private:
  BYTE* Slot(int row) const { return lanes_ + size_t(row % size_) * stride_; }

  int size_, batch_;
  size_t stride_;
  BYTE* lanes_;
  const BITMAPINFOHEADER* pSource_;
  BYTE* pixels_;
  size_t pixelStride_;
  std::vector<int>& index_;
  std::vector<const void*>& taps_;
  std::vector<const BYTE*>& tapRows_;
};

void CopyRows(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget) {
  const size_t stride = std::min(CExtBitmap::BlockStride(pSource), CExtBitmap::BlockStride(pTarget));
  const int rows = std::min(pSource->biHeight, pTarget->biHeight);
  for (int y = 0; y < rows; ++y)
    std::memcpy(CExtBitmap::BlockPixels(pTarget) + CExtBitmap::BlockStride(pTarget) * y,
                CExtBitmap::BlockPixels(pSource) + CExtBitmap::BlockStride(pSource) * y, stride);
}

// Whether every window of a pass is a single weight of 1, so that the pass
// copies pixels: such a window gives its source pixel exactly in the
// layouts whose lanes pack back to the same bytes. Plain channels sum to
// themselves; an alpha-weighted pixel gets its own alpha, and its colours
// weighted by it and divided back come within 10^-15 of themselves, but
// for a transparent pixel, which turns black. (The 16-bit layouts drop the
// bits outside their fields, so they are summed.)
bool CopiesPixels(const CExtBitmap::ResamplingWeights& w, Layout layout) {
  if (layout == Layout::fields565 || layout == Layout::fields555)
    return false;
  for (int u = 0; u < w.m_nTargetExtent; ++u) {
    const int skip = w.m_skip[size_t(u)];
    if (w.m_count[size_t(u)] - skip != 1 || w.WeightsOf(u)[skip] != 1.0)
      return false;
  }
  return true;
}

// The pixels a pass that copies gives: pixel first[u] of a row (pixel u
// where first is null) to pixel u of another, for `count` pixels.
void CopyPixels(Layout layout, const BYTE* from, const int* first, int count, BYTE* to) {
  const int bytes = resample_kernels::BytesPerPixel(layout);
  if (!first)
    std::memcpy(to, from, size_t(count) * bytes);
  else
    for (int u = 0; u < count; ++u)
      std::memcpy(to + size_t(u) * bytes, from + size_t(first[u]) * bytes, size_t(bytes));
  if (layout == Layout::alpha_weighted)
    for (int u = 0; u < count; ++u)
      if (to[size_t(u) * 4 + 3] == 0)
        std::memset(to + size_t(u) * 4, 0, 4);
}

// The target rows of a column pass, a group at a time from the ring: row v
// goes to out(v), and done(v, n) follows each group of n rows from v. When
// the pass copies pixels, the ring's lanes are not read.
template <class MakeRows, class TargetRow, class GroupDone>
void SumWindows(const CExtBitmap::ResamplingWeights& down, bool copies, RowRing& ring, int width,
                Layout layout, MakeRows makeRows, TargetRow out, GroupDone done,
                Scratch& scratch) {
  const resample_kernels::Kernels& kernels = resample_kernels::ActiveKernels();
  const RowGroups groups(down);
  resample_kernels::Column columns[kRowGroup];
  for (int v = 0; v < down.m_nTargetExtent; v += kRowGroup) {
    const int n = std::min(kRowGroup, down.m_nTargetExtent - v);
    int first, end;
    groups.Span(v, first, end);
    ring.Window(first, end - first, makeRows);
    if (copies) {
      for (int k = 0; k < n; ++k)
        CopyPixels(layout, ring.pixels()[groups.First(v + k) - first], nullptr, width, out(v + k));
      done(v, n);
      continue;
    }
    for (int k = 0; k < n; ++k)
      columns[k] = groups.ColumnOf(v + k, scratch.columnWeights[k]);
    for (int from = 0; from < width; from += kStrip)
      for (int k = 0; k < n; ++k) {
        const int offset = groups.First(v + k) - first;
        kernels.convolveRows(columns[k], ring.lanes() + offset, ring.pixels() + offset, width,
                             from, std::min(width, from + kStrip), layout, out(v + k));
      }
    done(v, n);
  }
}

// Resamples lines along themselves, or copies their pixels (see
// Kernels::convolveLines).
void ConvolveLines(const resample_kernels::Kernels& kernels,
                   const resample_kernels::Windows& windows, bool copies,
                   const BYTE* const* rows, int lines, int width, Layout layout, BYTE* const* out,
                   void* scratch) {
  if (!copies)
    return kernels.convolveLines(windows, rows, lines, width, layout, out, scratch);
  for (int k = 0; k < lines; ++k)
    CopyPixels(layout, rows[k], windows.first, windows.extent, out[k]);
}

// Along the rows only: each target row from its own source row, a batch
// of lines at a time.
void ResampleRows(const BITMAPINFOHEADER* pSource, int width, BITMAPINFOHEADER* pTarget,
                  int nHeight, const CExtBitmap::ResamplingWeights& across, Layout layout,
                  Scratch& scratch) {
  const resample_kernels::Kernels& kernels = resample_kernels::ActiveKernels();
  const int batch = resample_kernels::kLineBatch;
  BYTE* lines = scratch.Lanes(batch * Scratch::RowStride(layout, width));
  const resample_kernels::Windows windows = scratch.rowWindows.Build(across, width);
  const bool copies = CopiesPixels(across, layout);
  const BYTE* rows[resample_kernels::kLineBatch];
  BYTE* out[resample_kernels::kLineBatch];
  for (int y = 0; y < nHeight; y += batch) {
    const int n = std::min(batch, nHeight - y);
    for (int k = 0; k < n; ++k) {
      rows[k] = RowOf(pSource, y + k);
      out[k] = RowOf(pTarget, y + k);
    }
    ConvolveLines(kernels, windows, copies, rows, n, width, layout, out, lines);
  }
}

// Down the columns only.
void ResampleColumns(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget, int nWidth,
                     const CExtBitmap::ResamplingWeights& down, Layout layout, Scratch& scratch) {
  const resample_kernels::Kernels& kernels = resample_kernels::ActiveKernels();
  const int size = RowRing::SizeFor(RowGroups(down).LargestSpan(), 1);
  const size_t stride = Scratch::RowStride(layout, nWidth);
  RowRing ring(scratch, scratch.Lanes(size * stride), stride, size, 1, pSource);
  const bool copies = CopiesPixels(down, layout);
  auto makeRows = [&](int row, int, void* const* slots, BYTE* const*) {
    if (!copies)
      kernels.unpack(layout, RowOf(pSource, row), nWidth, slots[0]);
  };
  SumWindows(down, copies, ring, nWidth, layout, makeRows,
             [&](int v) { return RowOf(pTarget, v); }, [](int, int) {}, scratch);
}

// Rows first, then columns, without the intermediate image: source rows
// are resampled along the row a batch at a time, rounded to pixels kept in
// the ring, and unpacked into it for the column pass.
void ResampleRowsThenColumns(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget,
                             const CExtBitmap::ResamplingWeights& across,
                             const CExtBitmap::ResamplingWeights& down, Layout layout,
                             Scratch& scratch) {
  const resample_kernels::Kernels& kernels = resample_kernels::ActiveKernels();
  const int oldW = pSource->biWidth, newW = pTarget->biWidth;
  const int batch = resample_kernels::kLineBatch;
  const int size = RowRing::SizeFor(RowGroups(down).LargestSpan(), batch);
  // The lines of a batch, then the ring.
  const size_t sourceStride = Scratch::RowStride(layout, oldW);
  const size_t stride = Scratch::RowStride(layout, newW);
  BYTE* lines = scratch.Lanes(batch * sourceStride + size * stride);
  const size_t pixelStride = CExtBitmap::BlockStride(pTarget);
  RowRing ring(scratch, lines + batch * sourceStride, stride, size, batch, pSource,
               scratch.Bytes(size * pixelStride), pixelStride);
  const resample_kernels::Windows windows = scratch.rowWindows.Build(across, oldW);
  const bool copiesAcross = CopiesPixels(across, layout), copiesDown = CopiesPixels(down, layout);
  auto makeRows = [&](int row, int n, void* const* slots, BYTE* const* pixels) {
    const BYTE* rows[resample_kernels::kLineBatch];
    for (int k = 0; k < n; ++k)
      rows[k] = RowOf(pSource, row + k);
    ConvolveLines(kernels, windows, copiesAcross, rows, n, oldW, layout, pixels, lines);
    for (int k = 0; k < n && !copiesDown; ++k)
      kernels.unpack(layout, pixels[k], newW, slots[k]);
  };
  SumWindows(down, copiesDown, ring, newW, layout, makeRows,
             [&](int v) { return RowOf(pTarget, v); }, [](int, int) {}, scratch);
}

// Columns first, then rows: target rows are resampled down the columns
// from the ring of source rows a group at a time, rounded to pixels, then
// along the row as a batch.
void ResampleColumnsThenRows(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget,
                             const CExtBitmap::ResamplingWeights& across,
                             const CExtBitmap::ResamplingWeights& down, Layout layout,
                             Scratch& scratch) {
  const resample_kernels::Kernels& kernels = resample_kernels::ActiveKernels();
  const int oldW = pSource->biWidth;
  static_assert(kRowGroup == resample_kernels::kLineBatch, "a group of rows is a batch of lines");
  const int size = RowRing::SizeFor(RowGroups(down).LargestSpan(), 1);
  // The lines of a batch, then the ring.
  const size_t stride = Scratch::RowStride(layout, oldW);
  BYTE* lines = scratch.Lanes((kRowGroup + size) * stride);
  RowRing ring(scratch, lines + kRowGroup * stride, stride, size, 1, pSource);
  const size_t pixelStride = CExtBitmap::BlockStride(pSource);
  BYTE* middleRows = scratch.Bytes(size_t(kRowGroup) * pixelStride);
  const resample_kernels::Windows windows = scratch.rowWindows.Build(across, oldW);
  const bool copiesAcross = CopiesPixels(across, layout), copiesDown = CopiesPixels(down, layout);
  auto makeRows = [&](int row, int, void* const* slots, BYTE* const*) {
    if (!copiesDown)
      kernels.unpack(layout, RowOf(pSource, row), oldW, slots[0]);
  };
  // Each group of target rows is summed down into the middle rows, then
  // resampled along.
  auto middleRow = [&](int v) { return middleRows + size_t(v % kRowGroup) * pixelStride; };
  SumWindows(down, copiesDown, ring, oldW, layout, makeRows, middleRow, [&](int v, int n) {
    const BYTE* rows[kRowGroup];
    BYTE* out[kRowGroup];
    for (int k = 0; k < n; ++k) {
      rows[k] = middleRow(v + k);
      out[k] = RowOf(pTarget, v + k);
    }
    ConvolveLines(kernels, windows, copiesAcross, rows, n, oldW, layout, out, lines);
  }, scratch);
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
  Layout layout;
  if (!PassFits(pSource, nSourceWidth, nHeight, pTarget, nTargetWidth, nHeight) ||
      !LayoutOf(pSource, bAlphaWeighting, layout))
    return;
  if (nSourceWidth == nTargetWidth) {
    CopyRows(pSource, pTarget);
    return;
  }
  ScratchLease lease;
  Scratch& scratch = lease.scratch();
  if (scratch.across.Build(filter, nTargetWidth, nSourceWidth))
    ResampleRows(pSource, nSourceWidth, pTarget, nHeight, scratch.across, layout, scratch);
}

void CExtBitmap::ResampleVertically(const BITMAPINFOHEADER* pSource, int nSourceHeight,
                                    BITMAPINFOHEADER* pTarget, int nTargetHeight, int nWidth,
                                    const Filter& filter, bool bAlphaWeighting) {
  Layout layout;
  if (!PassFits(pSource, nWidth, nSourceHeight, pTarget, nWidth, nTargetHeight) ||
      !LayoutOf(pSource, bAlphaWeighting, layout))
    return;
  if (nSourceHeight == nTargetHeight) {
    CopyRows(pSource, pTarget);
    return;
  }
  ScratchLease lease;
  Scratch& scratch = lease.scratch();
  if (scratch.down.Build(filter, nTargetHeight, nSourceHeight))
    ResampleColumns(pSource, pTarget, nWidth, scratch.down, layout, scratch);
}

BITMAPINFOHEADER* CExtBitmap::ResampleBlock(const BITMAPINFOHEADER* pSource, int nWidth,
                                            int nHeight, const Filter& filter,
                                            bool bAlphaWeighting) {
  Layout layout;
  if (!pSource || nWidth <= 0 || nHeight <= 0 || !LayoutOf(pSource, bAlphaWeighting, layout))
    return nullptr;
  const int oldW = pSource->biWidth, oldH = pSource->biHeight;
  BITMAPINFOHEADER* pTarget = nullptr;
  try {
    ScratchLease lease;
    Scratch& scratch = lease.scratch();
    // Each axis's weights are built once, before anything is allocated.
    if (!scratch.across.Build(filter, nWidth, oldW) || !scratch.down.Build(filter, nHeight, oldH))
      return nullptr;
    const DWORD* m = BlockMasks(pSource);
    pTarget = AllocateImageBlock(nWidth, nHeight, pSource->biBitCount, m[0], m[1], m[2], m[3],
                                 m[4]);
    if (!pTarget)
      return nullptr;
    if (nWidth == oldW && nHeight == oldH)
      CopyRows(pSource, pTarget);
    else if (nHeight == oldH)  // the column pass would copy
      ResampleRows(pSource, oldW, pTarget, oldH, scratch.across, layout, scratch);
    else if (nWidth == oldW)  // the row pass would copy
      ResampleColumns(pSource, pTarget, oldW, scratch.down, layout, scratch);
    else if (int64_t(nHeight) * oldW < int64_t(nWidth) * oldH)
      // The pass order keeps the intermediate image the smaller of the two.
      ResampleColumnsThenRows(pSource, pTarget, scratch.across, scratch.down, layout, scratch);
    else
      ResampleRowsThenColumns(pSource, pTarget, scratch.across, scratch.down, layout, scratch);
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
