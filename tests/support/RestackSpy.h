#pragma once
// RestackSpy: the windows of the test's thread that were told of a move in
// the stacking (a position change without SWP_NOZORDER) while the spy was
// there, for tests of what a window operation restacks and what it leaves.

#include <windows.h>

#include <set>

namespace testing_support {

class RestackSpy {
 public:
  RestackSpy() {
    s_pSpy = this;
    m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &Proc, NULL, ::GetCurrentThreadId());
  }
  ~RestackSpy() {
    if (m_hHook != NULL) ::UnhookWindowsHookEx(m_hHook);
    s_pSpy = nullptr;
  }
  RestackSpy(const RestackSpy&) = delete;
  RestackSpy& operator=(const RestackSpy&) = delete;
  bool Hooked() const { return m_hHook != NULL; }
  bool Restacked(HWND hWnd) const { return m_restacked.count(hWnd) != 0; }

 private:
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && s_pSpy != nullptr && pMsg->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(pMsg->lParam)->flags & SWP_NOZORDER) == 0)
      s_pSpy->m_restacked.insert(pMsg->hwnd);
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }
  static inline RestackSpy* s_pSpy = nullptr;
  HHOOK m_hHook = NULL;
  std::set<HWND> m_restacked;
};

}  // namespace testing_support
