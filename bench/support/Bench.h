#pragma once
// A small benchmark harness: cases register themselves with BENCHMARK_CASE,
// run for a fixed time budget after a warm-up, and report the median time of
// one iteration, with --faults also the page faults one iteration took on
// average (first touches of fresh memory often weigh more than the work),
// and with --work the operations a case counts per call (CountWork) and
// per cycle of the processor's clock.
// Comparisons against reference programs are made by the benchmark drivers
// in the same run and printed as ratios.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Case {
  std::string name;
  std::function<void()> body;
  // A case this one is compared with: when both run, they are measured in
  // turns, so that the machine's speed, which drifts over seconds, is the
  // same on both sides of the comparison.
  std::string partner;
  // What a person has before the first call (a window made and shown),
  // run untimed before the first call that --first times; may be empty.
  std::function<void()> prepare;
  // The state each call starts from (rows put back in disorder before a
  // sort), made again untimed before every call; may be empty.
  std::function<void()> setup;
};

std::vector<Case>& Registry();

struct Registrar {
  Registrar(const char* name, std::function<void()> body) {
    Registry().push_back({name, std::move(body)});
  }
};

// Median seconds per call of `body` over several timed batches; the page
// faults per timed call go to *pFaultsPerCall when it is given (negative
// when the process's count cannot be read). `setup`, when given, runs
// before every call, outside the time and the faults.
double Measure(const std::function<void()>& body, double budgetSeconds = 0.5,
               double* pFaultsPerCall = nullptr, const std::function<void()>& setup = nullptr);

// The median seconds per call of two bodies timed in turns, one call of each
// after the other, for at least the budget and five calls each; each body's
// setup, when given, runs untimed before each of its calls.
void MeasureInTurns(const std::function<void()>& bodyA, const std::function<void()>& bodyB,
                    double budgetSeconds, double& secondsA, double& secondsB,
                    const std::function<void()>& setupA = nullptr,
                    const std::function<void()>& setupB = nullptr);

// The page faults of this process so far, or -1 when they cannot be read.
// Wine keeps no count of its own: there the benchmark drivers pass the Unix
// process id in VANTREX_UNIX_PID and the kernel's count is read instead.
int64_t PageFaults();

// Declares the useful operations (multiply-adds, say) one call of the
// running case performs; the last count of a case is the one reported.
void CountWork(double operations);

// The processor's clock in cycles per second, measured on a chain of
// dependent register additions (one cycle each on every x86 core), the best of
// several short runs.
double ClockRate();

// Keeps a value alive so the optimiser cannot drop the work that made it.
void DoNotOptimize(const void* p);

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
#define BENCHMARK_CASE(name)                                             \
  static void BENCH_CONCAT(BenchBody_, __LINE__)();                      \
  static ::bench::Registrar BENCH_CONCAT(benchRegistrar_, __LINE__)(     \
      name, &BENCH_CONCAT(BenchBody_, __LINE__));                        \
  static void BENCH_CONCAT(BenchBody_, __LINE__)()
