#pragma once
// RefuseWindowCreation: makes the creation of the windows a test picks fail
// at one step, for tests of the class library and what is built on it.
//
// Its creation hook is installed before the class library's own, so it
// sees each window after the class library gave it to its object, as any
// hook of the program would: it refuses the window there, or makes the
// window's WM_NCCREATE or WM_CREATE fail. The objects of the refused
// windows are kept (as the addresses of their whole objects) so that a
// test can count how often each was freed (FreeWatch).

#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/FreeWatch.h"

namespace testing_support {

class RefuseWindowCreation {
 public:
  enum Step { kCreationHook, kNcCreate, kCreate };
  // Answers whether the window being made is to fail; pWnd is the object
  // the class library gave it to, or NULL.
  typedef std::function<bool(CWnd* pWnd, const CREATESTRUCTA& cs)> Picker;

  RefuseWindowCreation(Step step, Picker pick) : m_step(step), m_pick(std::move(pick)) {
    s_pThis = this;
    m_hHook = ::SetWindowsHookExA(WH_CBT, &Hook, NULL, ::GetCurrentThreadId());
  }
  ~RefuseWindowCreation() {
    if (m_hHook != NULL) ::UnhookWindowsHookEx(m_hHook);
    s_pThis = NULL;
  }
  RefuseWindowCreation(const RefuseWindowCreation&) = delete;
  RefuseWindowCreation& operator=(const RefuseWindowCreation&) = delete;

  bool IsInstalled() const { return m_hHook != NULL; }
  // The objects of the windows made to fail, in order.
  const std::vector<void*>& Objects() const { return m_objects; }

  static const char* NameOf(Step step) {
    switch (step) {
      case kCreationHook:
        return "a creation hook refuses the window";
      case kNcCreate:
        return "WM_NCCREATE fails";
      case kCreate:
        return "WM_CREATE fails";
    }
    return "?";
  }

 private:
  static constexpr const char* kPropPrevious = "RefuseWindowCreation.previous";

  static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    RefuseWindowCreation* pThis = s_pThis;
    if (nCode != HCBT_CREATEWND || pThis == NULL)
      return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    const CREATESTRUCTA& cs = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pThis->m_pick(pWnd, cs)) return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    pThis->m_objects.push_back(pWnd != NULL ? dynamic_cast<void*>(pWnd) : NULL);
    if (pThis->m_step == kCreationHook) return 1;
    const LONG_PTR pfnPrevious = ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
    ::SetPropA(hWnd, kPropPrevious, reinterpret_cast<HANDLE>(pfnPrevious));
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FailingProc));
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }

  // Fails the one message and passes everything else on.
  static LRESULT CALLBACK FailingProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    const auto pfnPrevious = reinterpret_cast<WNDPROC>(::GetPropA(hWnd, kPropPrevious));
    const Step step = s_pThis != NULL ? s_pThis->m_step : kCreationHook;
    if (nMsg == WM_NCCREATE && step == kNcCreate) return FALSE;
    if (nMsg == WM_CREATE && step == kCreate) return -1;
    if (nMsg == WM_NCDESTROY) {
      ::RemovePropA(hWnd, kPropPrevious);
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnPrevious));
    }
    return ::CallWindowProcA(pfnPrevious, hWnd, nMsg, wParam, lParam);
  }

  static inline RefuseWindowCreation* s_pThis = NULL;
  const Step m_step;
  const Picker m_pick;
  HHOOK m_hHook = NULL;
  std::vector<void*> m_objects;
};

// Runs make with the windows pick chooses failing at each step in turn, and
// expects every object of a failed window freed exactly once by the time
// make has run, nothing freed twice and nothing written after it was freed. make may wait for the failure through the refusal.
inline void ExpectFailedWindowsFreedOnce(const RefuseWindowCreation::Picker& pick,
                                         const std::function<void(const RefuseWindowCreation&)>& make) {
  for (const auto step : {RefuseWindowCreation::kCreationHook, RefuseWindowCreation::kNcCreate,
                          RefuseWindowCreation::kCreate}) {
    SCOPED_TRACE(RefuseWindowCreation::NameOf(step));
    FreeWatch watch;
    ASSERT_TRUE(watch.IsWatching());
    std::vector<void*> objects;
    {
      RefuseWindowCreation refuse(step, pick);
      ASSERT_TRUE(refuse.IsInstalled());
      make(refuse);
      objects = refuse.Objects();
    }
    ASSERT_FALSE(objects.empty()) << "no window that was to fail was made";
    for (const void* pObject : objects) EXPECT_EQ(watch.TimesFreed(pObject), 1);
    EXPECT_EQ(watch.RepeatedFrees(), 0);
    EXPECT_EQ(watch.WrittenAfterFree(), 0);
  }
}

// The same for the windows of objects of class T.
template <class T>
void ExpectFailedWindowsFreedOnce(const std::function<void(const RefuseWindowCreation&)>& make) {
  ExpectFailedWindowsFreedOnce(
      [](CWnd* pWnd, const CREATESTRUCTA&) { return dynamic_cast<T*>(pWnd) != NULL; }, make);
}

}  // namespace testing_support
