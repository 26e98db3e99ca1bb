#include "bench/support/Bench.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

int64_t PageFaults() {
  if (const char* pid = std::getenv("VANTREX_UNIX_PID")) {
    // /proc/<pid>/stat: pid, (command), state, then numbered fields; minor
    // faults are field 10 and major faults field 12. The file is opened by
    // the wineserver, so /proc/self would name the server, not us.
    char path[64];
    std::snprintf(path, sizeof(path), "Z:\\proc\\%.16s\\stat", pid);
    HANDLE hFile = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
      return -1;
    char text[1024] = {};
    DWORD got = 0;
    const BOOL read = ::ReadFile(hFile, text, sizeof(text) - 1, &got, nullptr);
    ::CloseHandle(hFile);
    char* p = read ? std::strrchr(text, ')') : nullptr;
    if (!p)
      return -1;
    // Fields after the command, from the state (field 3) on.
    int64_t minor = -1, major = -1;
    char* end = p + 1;
    for (int field = 3; field <= 12; ++field) {
      while (*end == ' ')
        ++end;
      if (field == 3) {  // one letter
        ++end;
        continue;
      }
      const int64_t value = std::strtoll(end, &end, 10);
      if (field == 10)
        minor = value;
      if (field == 12)
        major = value;
    }
    return (minor < 0 || major < 0) ? -1 : minor + major;
  }
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)) ||
      counters.PageFaultCount == 0)
    return -1;
  return counters.PageFaultCount;
}

namespace {
double Median(std::vector<double>& samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}
}  // namespace

double Measure(const std::function<void()>& body, double budget, double* pFaultsPerCall,
               const std::function<void()>& setup) {
  if (setup) setup();
  body();  // warm-up
  std::vector<double> samples;
  // Without a setup the faults are counted over the whole loop; with one,
  // around each call, so that the setup's own are left out.
  int64_t faults = 0;
  bool faultsKnown = true;
  auto countFaults = [&](int64_t before, int64_t after) {
    if (before < 0 || after < 0)
      faultsKnown = false;
    else
      faults += after - before;
  };
  const int64_t faultsBefore = pFaultsPerCall && !setup ? PageFaults() : 0;
  double start = Now();
  do {
    int64_t callFaultsBefore = 0;
    if (setup) {
      setup();
      if (pFaultsPerCall) callFaultsBefore = PageFaults();
    }
    double t0 = Now();
    body();
    samples.push_back(Now() - t0);
    if (setup && pFaultsPerCall) countFaults(callFaultsBefore, PageFaults());
  } while (Now() - start < budget || samples.size() < 3);
  if (pFaultsPerCall && !setup) countFaults(faultsBefore, PageFaults());
  if (pFaultsPerCall)
    *pFaultsPerCall = faultsKnown ? double(faults) / double(samples.size()) : -1.0;
  return Median(samples);
}

void MeasureInTurns(const std::function<void()>& bodyA, const std::function<void()>& bodyB,
                    double budget, double& secondsA, double& secondsB,
                    const std::function<void()>& setupA, const std::function<void()>& setupB) {
  if (setupA) setupA();
  bodyA();  // warm-up
  if (setupB) setupB();
  bodyB();
  std::vector<double> samplesA, samplesB;
  const double start = Now();
  do {
    if (setupA) setupA();
    double t0 = Now();
    bodyA();
    samplesA.push_back(Now() - t0);
    if (setupB) setupB();
    t0 = Now();
    bodyB();
    samplesB.push_back(Now() - t0);
  } while (Now() - start < budget || samplesA.size() < 5);
  secondsA = Median(samplesA);
  secondsB = Median(samplesB);
}

namespace {
double g_work = -1.0;
}  // namespace

void CountWork(double operations) { g_work = operations; }

double ClockRate() {
  // Register to register: newer cores fold chains of additions of an
  // immediate in their renamer, several to a cycle.
  double best = 0.0;
  for (int run = 0; run < 50; ++run) {
    const uint64_t loops = 250000;
    uintptr_t chain = 0, step = 1;
    asm volatile("" : "+r"(step));
    const double t0 = Now();
    for (uint64_t i = 0; i < loops; ++i)
      asm volatile(
          "add %1, %0\n\tadd %1, %0\n\tadd %1, %0\n\tadd %1, %0\n\t"
          "add %1, %0\n\tadd %1, %0\n\tadd %1, %0\n\tadd %1, %0"
          : "+r"(chain)
          : "r"(step));
    const double seconds = Now() - t0;
    if (seconds > 0)
      best = std::max(best, double(loops) * 8 / seconds);
  }
  return best;
}

void DoNotOptimize(const void* p) {
  asm volatile("" : : "g"(p) : "memory");
}

}  // namespace bench

// Runs every case whose name contains the filter argument (all without
// one): one line per case with the median time; with --first only the
// first call of each case, after its preparation, as "<name> first <time>
// us" (the cost a fresh process meets: run one case per process for it); a case whose partner runs
// too is timed in turns with it, without page faults and operations, and
// the partner's line follows the case's. With
// --faults the page faults of one call follow the time ("-" when the count
// cannot be read); with --work a first line gives the clock, and the
// operations of one call and their rate per cycle follow ("-" for a case
// that counts none).
int main(int argc, char** argv) {
  const char* filter = "";
  bool faults = false, work = false, first = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--faults") == 0)
      faults = true;
    else if (std::strcmp(argv[i], "--first") == 0)
      first = true;
    else if (std::strcmp(argv[i], "--work") == 0)
      work = true;
    else
      filter = argv[i];
  }
  const double clock = work ? bench::ClockRate() : 0.0;
  if (work)
    std::printf("clock %.3f GHz\n", clock / 1e9);
  const auto& cases = bench::Registry();
  auto runs = [&](const std::string& name) { return std::strstr(name.c_str(), filter) != nullptr; };
  // A case some running case names as its partner is timed in turns with
  // each such case (several may share it), never alone.
  auto isRunningPartner = [&](const std::string& name) {
    return std::any_of(cases.begin(), cases.end(), [&](const bench::Case& other) {
      return other.partner == name && runs(other.name);
    });
  };
  if (first) {
    for (const auto& c : cases) {
      if (!runs(c.name)) continue;
      if (c.prepare) c.prepare();
      if (c.setup) c.setup();
      const double t0 = bench::Now();
      c.body();
      std::printf("%-48s first %12.3f us\n", c.name.c_str(), (bench::Now() - t0) * 1e6);
      std::fflush(stdout);
    }
    return 0;
  }
  for (const auto& c : cases) {
    if (!runs(c.name) || isRunningPartner(c.name)) continue;
    // A case and its partner: timed in turns, without the page faults and
    // the operations (a partner's calls would mix into either count).
    const auto partner = std::find_if(cases.begin(), cases.end(), [&](const bench::Case& other) {
      return !c.partner.empty() && other.name == c.partner && runs(other.name);
    });
    if (partner != cases.end()) {
      double seconds = 0.0, secondsPartner = 0.0;
      bench::MeasureInTurns(c.body, partner->body, 1.0, seconds, secondsPartner, c.setup, partner->setup);
      std::printf("%-48s %12.3f us\n%-48s %12.3f us\n", c.name.c_str(), seconds * 1e6,
                  partner->name.c_str(), secondsPartner * 1e6);
      std::fflush(stdout);
      continue;
    }
    double perCall = -1.0;
    bench::g_work = -1.0;
    const double seconds = bench::Measure(c.body, 0.5, faults ? &perCall : nullptr, c.setup);
    std::printf("%-48s %12.3f us", c.name.c_str(), seconds * 1e6);
    if (faults && perCall < 0)
      std::printf(" %10s faults", "-");
    else if (faults)
      std::printf(" %10.0f faults", perCall);
    if (work && bench::g_work < 0)
      std::printf(" %12s ops %6s ops/cycle", "-", "-");
    else if (work)
      std::printf(" %12.0f ops %6.2f ops/cycle", bench::g_work,
                  bench::g_work / (seconds * clock));
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
