// CExtBitmap: resampling kernels and separable scaling.
//
// Scaling is the hot path of skins and icons. Each pass builds its weights
// table once, unpacks every source line once into four double lanes per
// pixel (blue, green, red, alpha, or the fields of a 16-bit pixel), and runs
// a multiply-add loop over whole pixels that the compiler turns into vector
// instructions. Sums are rounded as the scaler always did: add 0.5,
// truncate, limit to the channel's range.

#include "uilib/foundation/CExtBitmap.h"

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

// Four lanes per pixel; GCC lowers the 32-byte vector to two SSE2 halves.
typedef double Lanes __attribute__((vector_size(32)));

// A buffer of lanes, aligned for the vector type.
class LaneBuffer {
 public:
  explicit LaneBuffer(size_t count)
      : raw_(new char[count * sizeof(Lanes) + alignof(Lanes)]) {
    uintptr_t p = reinterpret_cast<uintptr_t>(raw_.get());
    data_ = reinterpret_cast<Lanes*>((p + alignof(Lanes) - 1) & ~uintptr_t(alignof(Lanes) - 1));
  }
  Lanes* data() const { return data_; }

 private:
  std::unique_ptr<char[]> raw_;
  Lanes* data_;
};

// How the pixels of a block become lanes and back.
struct PixelFormat {
  int bpp;
  bool alphaWeighting;  // 32 bpp with an alpha channel, weighted by alpha
  bool b565;
  double max[4];  // the largest value of each lane

  explicit PixelFormat(const BITMAPINFOHEADER* pBIH, bool bAlphaWeighting) {
    const DWORD* m = CExtBitmap::BlockMasks(pBIH);
    bpp = pBIH->biBitCount;
    alphaWeighting = bAlphaWeighting && bpp == 32 && m[3] != 0;
    b565 = m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F;
    if (bpp == 16) {
      max[0] = 31;
      max[1] = b565 ? 63 : 31;
      max[2] = 31;
      max[3] = 0;
    } else {
      max[0] = max[1] = max[2] = max[3] = 255;
      if (bpp == 24)
        max[3] = 0;
    }
  }

  void Unpack(const BYTE* row, int count, Lanes* out) const {
    switch (bpp) {
      case 32:
        if (alphaWeighting) {
          for (int i = 0; i < count; ++i, row += 4) {
            const int a = row[3];
            out[i] = Lanes{double(row[0] * a), double(row[1] * a), double(row[2] * a),
                           double(a)};
          }
        } else {
          for (int i = 0; i < count; ++i, row += 4)
            out[i] = Lanes{double(row[0]), double(row[1]), double(row[2]), double(row[3])};
        }
        break;
      case 24:
        for (int i = 0; i < count; ++i, row += 3)
          out[i] = Lanes{double(row[0]), double(row[1]), double(row[2]), 0.0};
        break;
      default: {  // 16: each colour field filtered on its own
        const int redShift = b565 ? 11 : 10, greenMask = b565 ? 0x3F : 0x1F;
        for (int i = 0; i < count; ++i, row += 2) {
          const unsigned v = row[0] | (unsigned(row[1]) << 8);
          out[i] = Lanes{double(v & 0x1F), double((v >> 5) & greenMask),
                         double((v >> redShift) & 0x1F), 0.0};
        }
        break;
      }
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

  void Pack(const Lanes& acc, BYTE* p) const {
    switch (bpp) {
      case 32:
        if (alphaWeighting) {
          // The colour sums carry the alpha weights; dividing by the summed
          // alpha gives straight colours again.
          const double a = acc[3];
          if (a > 0.0) {
            p[0] = BYTE(Round(acc[0] / a, 255));
            p[1] = BYTE(Round(acc[1] / a, 255));
            p[2] = BYTE(Round(acc[2] / a, 255));
          } else {
            p[0] = p[1] = p[2] = 0;
          }
          p[3] = BYTE(Round(a, 255));
        } else {
          p[0] = BYTE(Round(acc[0], 255));
          p[1] = BYTE(Round(acc[1], 255));
          p[2] = BYTE(Round(acc[2], 255));
          p[3] = BYTE(Round(acc[3], 255));
        }
        break;
      case 24:
        p[0] = BYTE(Round(acc[0], 255));
        p[1] = BYTE(Round(acc[1], 255));
        p[2] = BYTE(Round(acc[2], 255));
        break;
      default: {
        const unsigned b = unsigned(Round(acc[0], max[0])), g = unsigned(Round(acc[1], max[1])),
                       r = unsigned(Round(acc[2], max[2]));
        const unsigned v = b | (g << 5) | (r << (b565 ? 11 : 10));
        p[0] = BYTE(v);
        p[1] = BYTE(v >> 8);
        break;
      }
    }
  }
};

void CopyRows(const BITMAPINFOHEADER* pSource, BITMAPINFOHEADER* pTarget) {
  const size_t stride = std::min(CExtBitmap::BlockStride(pSource), CExtBitmap::BlockStride(pTarget));
  const int rows = std::min(pSource->biHeight, pTarget->biHeight);
  for (int y = 0; y < rows; ++y)
    std::memcpy(CExtBitmap::BlockPixels(pTarget) + CExtBitmap::BlockStride(pTarget) * y,
                CExtBitmap::BlockPixels(pSource) + CExtBitmap::BlockStride(pSource) * y, stride);
}

// Sum of weights times lanes over one window.
inline void Convolve(const double* w, const Lanes* p, int n, Lanes& acc) {
  acc = Lanes{0.0, 0.0, 0.0, 0.0};
  for (int t = 0; t < n; ++t)
    acc += w[t] * p[t];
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
    m_left[size_t(u)] = left;
    m_count[size_t(u)] = right - left + 1;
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
  const int bytesPerPixel = format.bpp / 8;
  const size_t srcStride = BlockStride(pSource), dstStride = BlockStride(pTarget);
  LaneBuffer line{size_t(nSourceWidth)};
  Lanes* lanes = line.data();
  for (int y = 0; y < nHeight; ++y) {
    format.Unpack(BlockPixels(pSource) + srcStride * y, nSourceWidth, lanes);
    BYTE* out = BlockPixels(pTarget) + dstStride * y;
    for (int u = 0; u < nTargetWidth; ++u) {
      Lanes acc;
      Convolve(weights.WeightsOf(u), lanes + weights.m_left[size_t(u)],
               weights.m_count[size_t(u)], acc);
      format.Pack(acc, out + size_t(u) * bytesPerPixel);
    }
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
  const int bytesPerPixel = format.bpp / 8;
  const size_t srcStride = BlockStride(pSource), dstStride = BlockStride(pTarget);
  // Windows move forward monotonically, so a ring of window-size unpacked
  // rows unpacks every source row exactly once.
  const int ring = weights.m_nWindowSize;
  LaneBuffer rows{size_t(ring) * size_t(nWidth)};
  std::vector<int> slotRow(size_t(ring), -1);
  std::vector<const Lanes*> taps(static_cast<size_t>(ring));
  for (int v = 0; v < nTargetHeight; ++v) {
    const int left = weights.m_left[size_t(v)], count = weights.m_count[size_t(v)];
    const double* w = weights.WeightsOf(v);
    for (int t = 0; t < count; ++t) {
      const int row = left + t, slot = row % ring;
      Lanes* lanes = rows.data() + size_t(slot) * nWidth;
      if (slotRow[size_t(slot)] != row) {
        format.Unpack(BlockPixels(pSource) + srcStride * row, nWidth, lanes);
        slotRow[size_t(slot)] = row;
      }
      taps[size_t(t)] = lanes;
    }
    BYTE* out = BlockPixels(pTarget) + dstStride * v;
    for (int x = 0; x < nWidth; ++x) {
      Lanes acc = {0.0, 0.0, 0.0, 0.0};
      for (int t = 0; t < count; ++t)
        acc += w[t] * taps[size_t(t)][x];
      format.Pack(acc, out + size_t(x) * bytesPerPixel);
    }
  }
}

BITMAPINFOHEADER* CExtBitmap::ResampleBlock(const BITMAPINFOHEADER* pSource, int nWidth,
                                            int nHeight, const Filter& filter,
                                            bool bAlphaWeighting) {
  if (!pSource || nWidth <= 0 || nHeight <= 0 || pSource->biBitCount < 16)
    return nullptr;
  const double support = filter.GetSupportWidth();
  if (!(support >= 0.0) || !std::isfinite(support))
    return nullptr;
  const int oldW = pSource->biWidth, oldH = pSource->biHeight;
  const DWORD* m = BlockMasks(pSource);
  auto allocate = [&](int w, int h) {
    return AllocateImageBlock(w, h, pSource->biBitCount, m[0], m[1], m[2], m[3], m[4]);
  };
  BITMAPINFOHEADER* pTarget = allocate(nWidth, nHeight);
  if (!pTarget)
    return nullptr;
  BITMAPINFOHEADER* pMiddle = nullptr;
  try {
    // The pass order keeps the intermediate image the smaller of the two.
    const bool columnsFirst = int64_t(nHeight) * oldW < int64_t(nWidth) * oldH;
    pMiddle = columnsFirst ? allocate(oldW, nHeight) : allocate(nWidth, oldH);
    if (!pMiddle) {
      FreeImageBlock(pTarget);
      return nullptr;
    }
    if (columnsFirst) {
      ResampleVertically(pSource, oldH, pMiddle, nHeight, oldW, filter, bAlphaWeighting);
      ResampleHorizontally(pMiddle, oldW, pTarget, nWidth, nHeight, filter, bAlphaWeighting);
    } else {
      ResampleHorizontally(pSource, oldW, pMiddle, nWidth, oldH, filter, bAlphaWeighting);
      ResampleVertically(pMiddle, oldH, pTarget, nHeight, nWidth, filter, bAlphaWeighting);
    }
  } catch (const std::bad_alloc&) {
    FreeImageBlock(pMiddle);
    FreeImageBlock(pTarget);
    AfxThrowMemoryException();
  } catch (...) {
    FreeImageBlock(pMiddle);
    FreeImageBlock(pTarget);
    throw;
  }
  FreeImageBlock(pMiddle);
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
