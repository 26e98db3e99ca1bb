// The harness's own baseline: copying and filling a 32-bpp 1000 x 1000 image.
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/support/Bench.h"

namespace {
std::vector<uint32_t> source(1000 * 1000, 0x80FF8040u), target(1000 * 1000);
}

BENCHMARK_CASE("memory/copy 4 MB") {
  std::memcpy(target.data(), source.data(), source.size() * 4);
  bench::DoNotOptimize(target.data());
}

BENCHMARK_CASE("memory/fill 4 MB") {
  std::fill(target.begin(), target.end(), 0xFF000000u);
  bench::DoNotOptimize(target.data());
}
