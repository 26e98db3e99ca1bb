#include "tools/painter_cases/TimedStep.h"

#include "tools/painter_cases/PainterCases.h"

#include <string>

namespace painter_cases {

TimedStep*& TimedStep::Current() {
  static TimedStep* s_pCurrent = NULL;
  return s_pCurrent;
}

void TimedStep::TickStep() {
  TimedStep* pStep = Current();
  if (pStep == NULL) return;
  const bool bReady = pStep->ready();
  if (!bReady && ++pStep->nTicks < pStep->nMaxTicks) return;
  if (bReady) {
    pStep->Stop();
    pStep->act();
    return;
  }
  pStep->GiveUp(NULL);
}

void TimedStep::GiveUp(const char* pszWhy) {
  Stop();
  std::string strReason = std::string("gave up waiting for ") + pszWhat;
  if (pszWhy != NULL) strReason += std::string(": ") + pszWhy;
  PictureFailed(strReason);
  if (giveUp) giveUp();
}

void TimedStep::PumpWhile(const std::function<bool()>& going) {
  while (nTimer != 0 && going()) {
    // Its ticks come only to an empty queue: a window that keeps posting to
    // itself would hold the step for ever.
    if (!PumpRounds(1) && nTimer != 0) GiveUp("a window kept posting to itself");
  }
}

void CALLBACK TimedStep::Tick(HWND, UINT, UINT_PTR, DWORD) {
  // No exception may unwind through the window system's timer call: a step
  // that throws ends, and its picture fails.
  try {
    TickStep();
  } catch (...) {
    if (TimedStep* pStep = Current()) pStep->Stop();
    try {
      PictureFailed("a step of the case threw an exception");
    } catch (...) {
    }
  }
}

void TimedStep::Start() {
  Current() = this;
  nTicks = 0;
  nTimer = ::SetTimer(NULL, 0, 30, &TimedStep::Tick);
}

void TimedStep::Stop() {
  if (nTimer != 0) ::KillTimer(NULL, nTimer);
  nTimer = 0;
  if (Current() == this) Current() = NULL;
}

bool PumpUntil(const char* pszWhat, const std::function<bool()>& done) {
  if (done()) return true;
  bool bDone = false;
  TimedStep step;
  step.pszWhat = pszWhat;
  step.ready = done;
  step.act = [&bDone] { bDone = true; };
  step.Start();
  step.PumpWhile([] { return true; });
  return bDone;
}

}  // namespace painter_cases
