#pragma once
// TimedStep: one step of a painter case that shows windows of the library,
// run from a thread timer so that it also runs inside a loop of the library
// (a popup's, a drag's): once `ready` holds, `act` runs and the timer ends.
// After `nMaxTicks` ticks of 30 ms (thirty seconds unless a step asks for
// other: a loaded machine may take that long to show a popup) the step
// gives up: the picture being made then lacks what the case shows, so the
// case fails with the step's name (PictureFailed), and `giveUp` runs.
//
// Use:
//   TimedStep step;
//   step.pszWhat = "the drop-down list";
//   step.ready = [&] { return ...; };
//   step.act = [&] { ...copy the screen...; close the popup; };
//   step.giveUp = [&] { close the popup; };
//   step.Start();
//   ...open the popup, or step.PumpWhile(...) until it acted or gave up...
//
// PumpUntil waits the same way for a state that needs no action of its own
// (a menu gone after it was closed).

#include <windows.h>

#include <functional>

namespace painter_cases {

struct TimedStep {
  std::function<bool()> ready;
  std::function<void()> act, giveUp;
  const char* pszWhat = "a step";
  int nTicks = 0, nMaxTicks = 1000;
  UINT_PTR nTimer = 0;  // 0 once the step acted or gave up

  TimedStep() = default;
  TimedStep(const TimedStep&) = delete;
  TimedStep& operator=(const TimedStep&) = delete;
  ~TimedStep() { Stop(); }

  void Start();
  void Stop();
  // Ends the step unready: the picture being made fails ("gave up waiting
  // for " pszWhat, and pszWhy when given), and `giveUp` runs.
  void GiveUp(const char* pszWhy);
  // Lets the thread's messages run while the step waits and `going` holds;
  // a window that keeps posting to itself, whose flood the step's ticks
  // would never get through, makes it give up at once.
  void PumpWhile(const std::function<bool()>& going);

 private:
  static TimedStep*& Current();
  static void TickStep();
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
};

// Lets the thread's messages run until `done` holds, within a step's
// deadline; past it the picture being made fails as a step that gives up
// ("gave up waiting for " pszWhat). Answers whether `done` came. Not for
// use while another step runs: one step ticks at a time.
bool PumpUntil(const char* pszWhat, const std::function<bool()>& done);

}  // namespace painter_cases
