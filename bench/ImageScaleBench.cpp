// Scaling a 2000 x 1500 32-bpp image with alpha down to 640 x 480 and up to
// 4000 x 3000 with the kernels the reference resizers also have. Each case
// counts its multiply-adds; the touch/ cases time the first touches of a
// fresh block of the result's size alone, which every scaling pays for its
// result. Run bench/image_scale.sh to compare with the references on this
// machine.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "bench/support/Bench.h"
#include "uilib/foundation/CExtBitmap.h"

namespace {

const int kWidth = 2000, kHeight = 1500;

BITMAPINFOHEADER* NewBlock(int width, int height) {
  return CExtBitmap::AllocateImageBlock(width, height, 32, 0xFF0000, 0x00FF00, 0x0000FF,
                                        0xFF000000, 0);
}

// A picture with gradients, hard edges and soft alpha, the same every run.
const BITMAPINFOHEADER* Source() {
  static BITMAPINFOHEADER* pBIH = [] {
    BITMAPINFOHEADER* p = NewBlock(kWidth, kHeight);
    BYTE* pixels = CExtBitmap::BlockPixels(p);
    uint32_t seed = 1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        BYTE* q = pixels + (size_t(y) * kWidth + x) * 4;
        seed = seed * 1664525u + 1013904223u;
        q[0] = BYTE(x / 8);
        q[1] = BYTE(y / 6);
        q[2] = ((x / 40 + y / 40) % 2) ? 220 : BYTE(seed >> 24);
        q[3] = BYTE(std::min(255, (x + y) / 4));
      }
    return p;
  }();
  return pBIH;
}

// The multiply-adds of a scaling: four channels times the weights of every
// window (its zero weights at either end left out), over every line of each
// pass, in the scaler's order of the passes.
double MultiplyAdds(const CExtBitmap::Filter& filter, int width, int height) {
  CExtBitmap::ResamplingWeights across, down;
  across.Build(filter, width, kWidth);
  down.Build(filter, height, kHeight);
  auto taps = [](const CExtBitmap::ResamplingWeights& w) {
    double sum = 0;
    for (int u = 0; u < w.m_nTargetExtent; ++u)
      sum += w.m_count[size_t(u)] - w.m_skip[size_t(u)];
    return sum;
  };
  const bool columnsFirst = int64_t(height) * kWidth < int64_t(width) * kHeight;
  const double rowLines = columnsFirst ? height : kHeight;
  const double columnLines = columnsFirst ? kWidth : width;
  return 4.0 * (rowLines * taps(across) + columnLines * taps(down));
}

void Scale(int kind, int width, int height) {
  const CExtBitmap::Filter filter(kind);
  static double work[CExtBitmap::Filter::kind_count][2] = {};
  double& count = work[kind][width > kWidth];
  if (count == 0)
    count = MultiplyAdds(filter, width, height);
  bench::CountWork(count);
  BITMAPINFOHEADER* p = CExtBitmap::ResampleBlock(Source(), width, height, filter, true);
  bench::DoNotOptimize(p);
  CExtBitmap::FreeImageBlock(p);
}

// A fresh block of the result's size, written once per page and freed.
void Touch(int width, int height) {
  SYSTEM_INFO info;
  ::GetSystemInfo(&info);
  BITMAPINFOHEADER* p = NewBlock(width, height);
  BYTE* pixels = CExtBitmap::BlockPixels(p);
  const size_t bytes = CExtBitmap::BlockStride(p) * size_t(height);
  for (size_t i = 0; i < bytes; i += info.dwPageSize)
    pixels[i] = 1;
  bench::DoNotOptimize(p);
  CExtBitmap::FreeImageBlock(p);
}

}  // namespace

BENCHMARK_CASE("scale/Box/down 640x480") { Scale(CExtBitmap::Filter::box, 640, 480); }
BENCHMARK_CASE("scale/Box/up 4000x3000") { Scale(CExtBitmap::Filter::box, 4000, 3000); }
BENCHMARK_CASE("scale/Bilinear/down 640x480") { Scale(CExtBitmap::Filter::bilinear, 640, 480); }
BENCHMARK_CASE("scale/Bilinear/up 4000x3000") { Scale(CExtBitmap::Filter::bilinear, 4000, 3000); }
BENCHMARK_CASE("scale/Catmull-Rom/down 640x480") { Scale(CExtBitmap::Filter::catmull_rom, 640, 480); }
BENCHMARK_CASE("scale/Catmull-Rom/up 4000x3000") { Scale(CExtBitmap::Filter::catmull_rom, 4000, 3000); }
BENCHMARK_CASE("scale/Bicubic/down 640x480") { Scale(CExtBitmap::Filter::bicubic, 640, 480); }
BENCHMARK_CASE("scale/Bicubic/up 4000x3000") { Scale(CExtBitmap::Filter::bicubic, 4000, 3000); }
BENCHMARK_CASE("scale/Lanczos/down 640x480") { Scale(CExtBitmap::Filter::lanczos, 640, 480); }
BENCHMARK_CASE("scale/Lanczos/up 4000x3000") { Scale(CExtBitmap::Filter::lanczos, 4000, 3000); }
BENCHMARK_CASE("touch/down 640x480") { Touch(640, 480); }
BENCHMARK_CASE("touch/up 4000x3000") { Touch(4000, 3000); }
