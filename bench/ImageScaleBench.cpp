// Scaling a 2000 x 1500 32-bpp image with alpha down to 640 x 480 and up to
// 4000 x 3000 with the kernels the reference resizers also have. Run
// bench/image_scale.sh to compare with them on this machine.
#include <algorithm>
#include <cstdint>

#include "bench/support/Bench.h"
#include "uilib/foundation/CExtBitmap.h"

namespace {

// A picture with gradients, hard edges and soft alpha, the same every run.
const BITMAPINFOHEADER* Source() {
  static BITMAPINFOHEADER* pBIH = [] {
    BITMAPINFOHEADER* p = CExtBitmap::AllocateImageBlock(2000, 1500, 32, 0xFF0000, 0x00FF00,
                                                         0x0000FF, 0xFF000000, 0);
    BYTE* pixels = CExtBitmap::BlockPixels(p);
    uint32_t seed = 1;
    for (int y = 0; y < 1500; ++y)
      for (int x = 0; x < 2000; ++x) {
        BYTE* q = pixels + (size_t(y) * 2000 + x) * 4;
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

void Scale(int kind, int width, int height) {
  BITMAPINFOHEADER* p =
      CExtBitmap::ResampleBlock(Source(), width, height, CExtBitmap::Filter(kind), true);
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
