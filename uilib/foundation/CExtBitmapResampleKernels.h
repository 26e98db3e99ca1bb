#pragma once
// The inner loops of scaling, one set per instruction set, chosen at run
// time by what the processor offers (CExtBitmapResample*.cpp). The plain set
// sums weight x value over each window in window order, in doubles,
// multiplying and adding apart, and rounds each sum (add 0.5, truncate,
// limit). The SSE sets do the same arithmetic two lanes at a time. The AVX2
// set sums in single precision with a bound on how far its sums may stray
// from the plain ones, and sums again as the plain set does the rare pixel
// whose rounding the bound leaves open (a sum within it of a rounding
// step), or whose error could reach further (a tiny summed alpha, a window
// of unusual weights). Every set thus gives the pixels of the plain one to
// the bit.
//
// Lanes: a pixel of a line being resampled is held as four numbers, blue,
// green, red and alpha (for 16-bit pixels the three colour fields and 0),
// doubles or floats as the set works. With alpha weighting the colours are
// weighted by alpha / 255 and the fourth lane holds the transparency,
// 255 - alpha.
//
// The vector sets are compiled with their own instruction-set flags, so
// this header holds no inline function with external linkage: the linker
// could pick its vector-compiled copy for code that runs on any processor.

#include <windows.h>

namespace resample_kernels {

// How the pixels of a block become lanes and back.
enum class Layout : int {
  alpha_weighted,  // 32 bpp with an alpha channel, weighted by alpha
  bytes32,         // 32 bpp, four plain channels
  bytes24,
  fields565,       // 16 bpp, 5-6-5 colour fields
  fields555,       // 16 bpp, 5-5-5 colour fields
};

// Bytes of one pixel in a layout (internal linkage: see above).
static constexpr int BytesPerPixel(Layout layout) {
  return layout == Layout::bytes24                                        ? 3
         : (layout == Layout::fields565 || layout == Layout::fields555) ? 2
                                                                          : 4;
}

// The windows of a row pass, all `taps` weights long: target position u
// sums the weight of its tap t x the lanes of source pixel first[u] + t,
// for t from 0 to taps - 1, and totals[u] is the sum of its weights.
// Windows are padded with weights of 0 to one length, so that every window
// runs the same loop; that changes no sum, as adding 0 x value leaves a
// sum as it is, and a sum that starts with zeros starts at its first real
// term. The weights come in groups of kWindowGroup positions, the group's
// weights of one tap side by side: weights[(u / kWindowGroup * taps + t) *
// kWindowGroup + u % kWindowGroup]. The arrays run on to the end of the
// last group, repeating the last position.
const int kWindowGroup = 8;

struct Windows {
  int extent;  // target positions
  int taps;
  const int* first;
  const double* weights;
  const double* totals;
  // For sums in single precision: the weights so rounded (grouped alike),
  // 255 x each total so rounded, how far a sum of the window's lanes may
  // stray from the plain one: any lanes (bounds), and lanes that are whole
  // numbers (wholeBounds; 0 where such sums are exact), and whether a
  // window is irregular: its weights do not add up to 1 or weigh more than
  // 4 in all, so that its single-precision sums could stray further.
  const float* singleWeights;
  const float* scaledTotals;
  const float* bounds;
  const float* wholeBounds;
  const BYTE* irregular;
};

// One target row of a column pass: it sums `count` rows, row t weighted by
// weights[t]; the other fields as in Windows.
struct Column {
  int count;
  const double* weights;
  double total;
  const float* singleWeights;
  float scaledTotal;
  float bound;
  float wholeBound;
  bool irregular;
};

// Lines resampled along themselves in one call, at most: the sets that can
// share the loads of weights between lines do.
const int kLineBatch = 4;

struct Kernels {
  // Bytes of one unpacked row of `width` pixels: its lanes and whatever
  // the set keeps beside them.
  size_t (*rowBytes)(Layout layout, int width);
  // Unpacks a row of `width` pixels into lanes (64-byte aligned).
  void (*unpack)(Layout layout, const BYTE* row, int width, void* lanes);
  // Resamples `lines` (1 to kLineBatch) rows of `width` pixels along
  // themselves into windows.extent pixels each, row k into out[k]. scratch
  // (64-byte aligned) holds kLineBatch unpacked rows of `width` pixels.
  void (*convolveLines)(const Windows& windows, const BYTE* const* rows, int lines, int width,
                        Layout layout, BYTE* const* out, void* scratch);
  // Sums pixels `from` (a multiple of 16) to `to` - 1 of column.count
  // unpacked rows of `width` pixels, lanes[t] the lanes and rows[t] the
  // pixels of row t, into the row out.
  void (*convolveRows)(const Column& column, const void* const* lanes, const BYTE* const* rows,
                       int width, int from, int to, Layout layout, BYTE* out);
};

// The instruction sets, from the plainest.
enum class Path : int { plain, sse2, sse41, avx2 };
const int kPathCount = 4;

const char* PathName(Path path);
// Built into this program and offered by this processor.
bool PathSupported(Path path);
// Whether a set gives the plain set's pixels to the bit (all do; a set
// that may not would say so here, and the tests hold it to within one).
bool PathIsExact(Path path);
// The set scaling uses: the widest supported one unless UsePath chose.
Path ActivePath();
// Makes scaling use a supported set (for tests and measurements); false,
// with nothing changed, for one this processor lacks.
bool UsePath(Path path);
const Kernels& ActiveKernels();

// The sets themselves; the vector ones exist in x86 builds only.
extern const Kernels kPlainKernels;
extern const Kernels kSse2Kernels;
extern const Kernels kSse41Kernels;
extern const Kernels kAvx2Kernels;

// Shared by the sets (CExtBitmapResamplePlain.cpp):
// alpha / 255 for every alpha, exactly 1 for an opaque pixel.
const double* AlphaFractions();
// For every alpha the factors (f, f, f, -1), f = alpha / 255, 32-byte
// aligned: a pixel's lanes (b, g, r, alpha) times these, plus 255 in the
// fourth lane, are its alpha-weighted lanes.
const double* AlphaFactors();
// Rounds one pixel's lane sums as the plain set does, dividing the colours
// of an alpha-weighted pixel by its summed alpha; `total` is the sum of the
// window's weights.
void PackPixel(Layout layout, const double* sums, double total, BYTE* out);
// Unpacks pixels of the 16-bit layouts.
void UnpackFields(Layout layout, const BYTE* row, int count, double* lanes);

}  // namespace resample_kernels
