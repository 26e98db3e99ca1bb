#pragma once
// Steps of a test that run inside the loops of the code under test:
//   RawMouse, RawKey  real input that is queued, not pumped
//   Script            steps run one after the other from a thread timer

#include <windows.h>

#include <functional>
#include <vector>

#include "tests/support/TestSupport.h"

namespace testing_support {

// Real input at a screen point (or of a key) that is only queued: for steps
// that run inside a modal loop, which pumps by itself.
void RawMouse(POINT screen, DWORD dwFlags);
void RawKey(WORD vk, bool bDown);

// Runs its steps in order from a thread timer that starts with the script,
// one step a tick: a step answers true when it is done and the next may
// start, false to be asked again on the next tick (a wait for a condition).
// The timer fires in any loop that dispatches messages, so the steps go on
// while the code under test runs a loop of its own; steps must not pump
// messages themselves. Past the deadline the script gives up, lets go of the
// mouse button and presses Escape, so that a loop it is stuck in ends. One
// script runs at a time.
class Script {
 public:
  typedef std::function<bool()> Step;

  explicit Script(std::vector<Step> steps);
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // Every step ran, or the script gave up.
  bool Done() const { return Succeeded() || m_bGaveUp; }
  bool Succeeded() const { return m_nStep >= m_steps.size(); }
  // The steps that ran: where the script stopped when it gave up.
  size_t StepIndex() const { return m_nStep; }
  // WM_QUIT messages that reached Pump's loop, and the last one's code.
  int QuitsSeen() const { return m_nQuits; }
  WPARAM QuitCode() const { return m_nQuitCode; }

  // Pumps until the script is done and `until` (when given)
  // holds, or the deadline passes; answers whether every step ran and
  // `until` holds. WM_QUIT messages are counted, not acted on.
  bool Pump(const std::function<bool()>& until = nullptr, DWORD ms = kWaitMs);

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Next();
  void GiveUp();
  void Stop();

  static Script* s_pCurrent;
  std::vector<Step> m_steps;
  size_t m_nStep = 0;
  bool m_bGaveUp = false;
  bool m_bInStep = false;
  DWORD m_dwStart = 0;
  UINT_PTR m_nTimer = 0;
  int m_nQuits = 0;
  WPARAM m_nQuitCode = 0;
};

}  // namespace testing_support
