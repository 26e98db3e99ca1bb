#pragma once
// Fixtures of the tab strip tests:
//   ClassicLook     the base look installed for one test (margins 4, 2, 2)
//   Host            a visible top-level window the strips live in
//   ScreenOf        a client point of a window on the screen
// Steps run inside the nested loops of the code under test (menus, item
// dragging) with tests/support/TestScript.h.

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "classlib/CWnd.h"
#include "tests/support/TestScript.h"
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

inline bool CursorAt(POINT screen) {
  POINT pt;
  return ::GetCursorPos(&pt) && std::abs(pt.x - screen.x) <= 1 && std::abs(pt.y - screen.y) <= 1;
}

}  // namespace tab_tests
