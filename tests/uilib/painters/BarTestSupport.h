#pragma once
// Shared by the tests of bar painting, backgrounds and dock markers: looks
// made ready at a pinned colour depth, windows with their own message
// handler attached to library objects, and a frame class.

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

namespace bars_test {

using colours_test::DepthPin;
using colours_test::PinnedStyleLook;
using colours_test::BuildPinnedLook;
using testing_support::DibSurface;

// Installs a look in the holder for one test; the default look comes back
// afterwards.
class InstalledLook {
 public:
  explicit InstalledLook(CExtPaintManager* pPM) { g_PaintManagerHolder.SelectPainter(pPM); }
  ~InstalledLook() { g_PaintManagerHolder.SelectPainter(nullptr); }
  InstalledLook(const InstalledLook&) = delete;
  InstalledLook& operator=(const InstalledLook&) = delete;
};

// Tests that paint with the pinned classic system colours.
class ClassicColoursTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pin.reset(colours_test::NewClassicPin()); }
  std::unique_ptr<colours_test::SysColorPin> m_pin;
};

inline std::string Str(const RECT& rc) {
  char sz[64];
  snprintf(sz, sizeof(sz), "(%ld,%ld)-(%ld,%ld)", rc.left, rc.top, rc.right, rc.bottom);
  return sz;
}

inline std::string Hex(COLORREF c) {
  char sz[32];
  snprintf(sz, sizeof(sz), "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
  return sz;
}

// A device-context object over a surface's memory DC.
class SurfaceDc : public CDC {
 public:
  explicit SurfaceDc(const DibSurface& surface) { Attach(surface.dc()); }
  ~SurfaceDc() override { Detach(); }
};

// Gradient ends are compared with some slack: the last band may not reach
// the end colour exactly.
inline bool Near(COLORREF a, COLORREF b, int nSlack = 12) {
  return abs(GetRValue(a) - GetRValue(b)) <= nSlack && abs(GetGValue(a) - GetGValue(b)) <= nSlack &&
         abs(GetBValue(a) - GetBValue(b)) <= nSlack;
}

// A window class whose procedure asks the window's handler first.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;

inline LRESULT CALLBACK HandlerWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_NCCREATE) {
    auto* pcs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pcs->lpCreateParams));
  }
  auto* pHandler = reinterpret_cast<Handler*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  LRESULT lResult = 0;
  if (pHandler != nullptr && *pHandler && (*pHandler)(hWnd, nMsg, wParam, lParam, &lResult))
    return lResult;
  return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// A window (top-level popup without a parent, else a child) attached to an
// object of T, so that the library finds the object from the handle.
template <class T = CWnd>
class HostWindow {
 public:
  HostWindow(HWND hWndParent, const RECT& rc, UINT nID = 0, Handler handler = nullptr,
             DWORD dwStyle = 0)
      : m_handler(std::move(handler)) {
    static const char kClass[] = "VantrexBarTestWindow";
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = &HandlerWindowProc;
      wc.hInstance = ::GetModuleHandleA(nullptr);
      wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
      wc.lpszClassName = kClass;
      s_bRegistered = ::RegisterClassA(&wc) != 0;
    }
    if (dwStyle == 0) dwStyle = hWndParent != NULL ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    HWND hWnd = ::CreateWindowExA(0, kClass, "", dwStyle, rc.left, rc.top, rc.right - rc.left,
                                  rc.bottom - rc.top, hWndParent,
                                  (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL,
                                  ::GetModuleHandleA(nullptr), &m_handler);
    wnd.Attach(hWnd);
  }
  ~HostWindow() {
    HWND hWnd = wnd.Detach();
    if (hWnd != NULL) ::DestroyWindow(hWnd);
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND hwnd() const { return wnd.GetSafeHwnd(); }

  T wnd;

 private:
  Handler m_handler;
};

// A window the library takes for a frame. Its window is destroyed detached
// (HostWindow), so the frame's self-deletion never runs.
class FrameWnd : public CFrameWnd {};

}  // namespace bars_test
