#pragma once
// What the showcase's keyboard tests need before their keys: a keyboard the
// window system has settled after an activation.

#include <windows.h>

#include "tests/support/TestSupport.h"

namespace showcase_fixtures {

namespace keyboard_detail {
// Set by the key hook when a Shift press arrives with Alt held.
inline bool g_bShiftWithAlt = false;
inline HHOOK g_hShiftHook = NULL;

inline LRESULT CALLBACK ShiftHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && wParam == VK_SHIFT && (lParam & 0x80000000) == 0 && (lParam & (1 << 29)) != 0)
    g_bShiftWithAlt = true;
  return ::CallNextHookEx(g_hShiftHook, nCode, wParam, lParam);
}
}  // namespace keyboard_detail

// Wine takes the keyboard's state from the display when a window of the
// program gets the display's focus, which a moment after an activation or a
// click into another frame releases the Alt that real input holds: Alt and
// Shift are typed until the Shift arrives with Alt held, so that the keys
// after it reach the windows as a person types them. Alt and Shift
// together type nothing and leave no menu open.
inline bool SettleKeyboard() {
  namespace detail = keyboard_detail;
  namespace input = testing_support::input;
  detail::g_bShiftWithAlt = false;
  detail::g_hShiftHook = ::SetWindowsHookExA(WH_KEYBOARD, detail::ShiftHookProc, NULL, ::GetCurrentThreadId());
  const bool bSettled = testing_support::WaitFor([] {
    if (detail::g_bShiftWithAlt) return true;
    input::Key(VK_MENU, true);
    input::Tap(VK_SHIFT);
    input::Key(VK_MENU, false);
    return detail::g_bShiftWithAlt;
  });
  ::UnhookWindowsHookEx(detail::g_hShiftHook);
  detail::g_hShiftHook = NULL;
  return bSettled;
}

}  // namespace showcase_fixtures
