#pragma once
// Fixtures of the tab strip tests:
//   ClassicLook     the base look installed for one test (margins 4, 2, 2)
//   Host            a visible top-level window the strips live in
//   ScreenOf        a client point of a window on the screen
//   RawMouse        real mouse input without pumping (for nested loops)
//   Script          steps run from a thread timer, also inside the nested
//                   loops of the code under test (menus, item dragging)

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/painters/CExtPaintManager.h"

namespace tab_tests {

class ClassicLook : public dialog_tests::ScopedPainter {
 public:
  ClassicLook() : dialog_tests::ScopedPainter(new CExtPaintManager) {}
};

class Host {
 public:
  explicit Host(RECT rcScreen = {60, 60, 560, 420}) : m_window(rcScreen) {
    m_window.ShowAndWait();
  }
  HWND hwnd() const { return m_window.hwnd(); }
  CWnd* wnd() const { return CWnd::FromHandle(m_window.hwnd()); }

 private:
  testing_support::TestWindow m_window;
};

inline POINT ScreenOf(HWND hWnd, POINT ptClient) {
  ::ClientToScreen(hWnd, &ptClient);
  return ptClient;
}

inline void RawMouse(POINT screen, DWORD dwFlags) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

inline bool CursorAt(POINT screen) {
  POINT pt;
  return ::GetCursorPos(&pt) && std::abs(pt.x - screen.x) <= 1 && std::abs(pt.y - screen.y) <= 1;
}

// Runs its steps in order from a thread timer: a step answers true when it
// is done and the next may start. The timer fires in any loop that
// dispatches messages, so steps go on while the code under test runs a
// loop of its own. Steps must not pump messages themselves.
class Script {
 public:
  typedef std::function<bool()> Step;

  explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) {
    s_pCurrent = this;
    m_nTimer = ::SetTimer(NULL, 0, 15, &Script::TimerProc);
  }
  ~Script() {
    ::KillTimer(NULL, m_nTimer);
    s_pCurrent = NULL;
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  bool Done() const { return m_nStep >= m_steps.size(); }
  size_t StepIndex() const { return m_nStep; }
  bool QuitSeen() const { return m_bQuitSeen; }
  WPARAM QuitCode() const { return m_nQuitCode; }

  // Pumps until the script is done (and the queue is quiet) or the
  // deadline passes; a WM_QUIT ends the pumping and is recorded.
  bool Pump(DWORD ms = 15000) {
    const DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < ms) {
      MSG msg;
      while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          m_bQuitSeen = true;
          m_nQuitCode = msg.wParam;
          return Done();
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      if (Done()) return true;
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
    }
    return Done();
  }

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD) {
    Script* pScript = s_pCurrent;
    if (pScript == NULL || pScript->m_bInStep) return;
    pScript->m_bInStep = true;
    while (!pScript->Done() && pScript->m_steps[pScript->m_nStep]()) ++pScript->m_nStep;
    pScript->m_bInStep = false;
  }

  static inline Script* s_pCurrent = NULL;
  std::vector<Step> m_steps;
  size_t m_nStep = 0;
  UINT_PTR m_nTimer = 0;
  bool m_bInStep = false;
  bool m_bQuitSeen = false;
  WPARAM m_nQuitCode = 0;
};

}  // namespace tab_tests
