// The plain set of the scaling loops: portable C++, the one the 32-bit
// build runs on processors without SSE2, and the measure of the vector sets.

#include "uilib/foundation/CExtBitmapResampleKernels.h"

namespace resample_kernels {

namespace {

int Round(double v, int max) {
  const double t = v + 0.5;
  if (t <= 0.0)
    return 0;
  if (t >= max)
    return max;
  return int(t);
}

// The lanes of one pixel.
void LanesOf(Layout layout, const BYTE* p, double* lanes) {
  switch (layout) {
    case Layout::alpha_weighted: {
      const double a = AlphaFractions()[p[3]];
      lanes[0] = double(p[0]) * a, lanes[1] = double(p[1]) * a, lanes[2] = double(p[2]) * a;
      lanes[3] = double(255 - p[3]);
      return;
    }
    case Layout::bytes32:
      lanes[0] = p[0], lanes[1] = p[1], lanes[2] = p[2], lanes[3] = p[3];
      return;
    case Layout::bytes24:
      lanes[0] = p[0], lanes[1] = p[1], lanes[2] = p[2], lanes[3] = 0.0;
      return;
    case Layout::fields565:
    case Layout::fields555:
      UnpackFields(layout, p, 1, lanes);
      return;
  }
}

size_t RowBytes(Layout, int width) { return size_t(width) * 32; }

void Unpack(Layout layout, const BYTE* row, int count, void* lanes) {
  double* out = static_cast<double*>(lanes);
  const int bytes = BytesPerPixel(layout);
  for (int i = 0; i < count; ++i, row += bytes, out += 4)
    LanesOf(layout, row, out);
}

void ConvolveLines(const Windows& windows, const BYTE* const* rows, int lines, int width,
                   Layout layout, BYTE* const* out, void* scratch) {
  const int bytes = BytesPerPixel(layout), group = kWindowGroup;
  double* lanes = static_cast<double*>(scratch);
  for (int line = 0; line < lines; ++line) {
    Unpack(layout, rows[line], width, lanes);
    for (int u = 0; u < windows.extent; ++u) {
      const double* w = windows.weights + size_t(u / group) * windows.taps * group + u % group;
      const double* p = lanes + size_t(windows.first[u]) * 4;
      double s[4] = {0.0, 0.0, 0.0, 0.0};
      for (int t = 0; t < windows.taps; ++t, p += 4, w += group)
        for (int c = 0; c < 4; ++c)
          s[c] += *w * p[c];
      PackPixel(layout, s, windows.totals[u], out[line] + size_t(u) * bytes);
    }
  }
}

void ConvolveRows(const Column& column, const void* const* lanes, const BYTE* const*, int,
                  int from, int to, Layout layout, BYTE* out) {
  const int bytes = BytesPerPixel(layout);
  for (int x = from; x < to; ++x) {
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    for (int t = 0; t < column.count; ++t) {
      const double* p = static_cast<const double*>(lanes[t]) + size_t(x) * 4;
      for (int c = 0; c < 4; ++c)
        s[c] += column.weights[t] * p[c];
    }
    PackPixel(layout, s, column.total, out + size_t(x) * bytes);
  }
}

}  // namespace

const Kernels kPlainKernels = {RowBytes, Unpack, ConvolveLines, ConvolveRows};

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

const double* AlphaFactors() {
  static const struct Table {
    alignas(32) double v[256 * 4];
    Table() {
      const double* fraction = AlphaFractions();
      for (int a = 0; a < 256; ++a) {
        v[a * 4] = v[a * 4 + 1] = v[a * 4 + 2] = fraction[a];
        v[a * 4 + 3] = -1.0;
      }
    }
  } table;
  return table.v;
}

void PackPixel(Layout layout, const double* sums, double total, BYTE* p) {
  switch (layout) {
    case Layout::alpha_weighted: {
      // An opaque window (no transparency summed) keeps its colours as they
      // are; any other is divided back by its summed alpha, and no alpha at
      // all gives black.
      double lanes[4] = {sums[0], sums[1], sums[2], 255.0 * total};
      if (sums[3] != 0.0) {
        const double a = 255.0 * total - sums[3];
        for (int c = 0; c < 3; ++c)
          lanes[c] = a > 0.0 ? sums[c] * 255.0 / a : 0.0;
        lanes[3] = a;
      }
      for (int c = 0; c < 4; ++c)
        p[c] = BYTE(Round(lanes[c], 255));
      return;
    }
    case Layout::bytes32:
      for (int c = 0; c < 4; ++c)
        p[c] = BYTE(Round(sums[c], 255));
      return;
    case Layout::bytes24:
      for (int c = 0; c < 3; ++c)
        p[c] = BYTE(Round(sums[c], 255));
      return;
    case Layout::fields565:
    case Layout::fields555: {
      const bool b565 = layout == Layout::fields565;
      const unsigned b = unsigned(Round(sums[0], 31)), g = unsigned(Round(sums[1], b565 ? 63 : 31)),
                     r = unsigned(Round(sums[2], 31));
      const unsigned v = b | (g << 5) | (r << (b565 ? 11 : 10));
      p[0] = BYTE(v);
      p[1] = BYTE(v >> 8);
      return;
    }
  }
}

void UnpackFields(Layout layout, const BYTE* row, int count, double* out) {
  // Each colour field is filtered on its own.
  const bool b565 = layout == Layout::fields565;
  const int redShift = b565 ? 11 : 10, greenMask = b565 ? 0x3F : 0x1F;
  for (int i = 0; i < count; ++i, row += 2, out += 4) {
    const unsigned v = row[0] | (unsigned(row[1]) << 8);
    out[0] = v & 0x1F;
    out[1] = (v >> 5) & greenMask;
    out[2] = (v >> redShift) & 0x1F;
    out[3] = 0.0;
  }
}

}  // namespace resample_kernels
