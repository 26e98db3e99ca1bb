#pragma once
// What several docking tests ask of a window.

#include "classlib/CWnd.h"

namespace docking_tests {

// The window's rectangle on the screen; empty for a window that is gone.
inline CRect WindowRect(HWND hWnd) {
  CRect rc(0, 0, 0, 0);
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

inline CRect WindowRect(const CWnd* pWnd) { return WindowRect(pWnd->GetSafeHwnd()); }

}  // namespace docking_tests
