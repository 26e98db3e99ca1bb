#include "bench/support/Bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {

std::vector<Case>& Registry() {
  static std::vector<Case> cases;
  return cases;
}

namespace {
double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}
}  // namespace

double Measure(const std::function<void()>& body, double budget) {
  body();  // warm-up
  std::vector<double> samples;
  double start = Now();
  do {
    double t0 = Now();
    body();
    samples.push_back(Now() - t0);
  } while (Now() - start < budget || samples.size() < 3);
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

void DoNotOptimize(const void* p) {
  asm volatile("" : : "g"(p) : "memory");
}

}  // namespace bench

// Runs every case whose name contains the first argument (all without one).
int main(int argc, char** argv) {
  const char* filter = argc > 1 ? argv[1] : "";
  for (const auto& c : bench::Registry()) {
    if (!std::strstr(c.name.c_str(), filter))
      continue;
    double seconds = bench::Measure(c.body);
    std::printf("%-48s %12.3f us\n", c.name.c_str(), seconds * 1e6);
  }
  return 0;
}
