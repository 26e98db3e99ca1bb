#pragma once
// What the tree and report grid tests share for pictures: a look installed
// for a scope, and a host window brought to the front, painted and taken
// from the screen.

#include <windows.h>

#include <functional>

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/painters/CExtPaintManager.h"

namespace treegrid_tests {

struct LookScope {
  explicit LookScope(const screenshot_looks::Look& look) { g_PaintManager.SelectPainter(look.create()); }
  ~LookScope() { g_PaintManager.SelectPainter(NULL); }
};

// Brings the host to the front, gives the grid the focus, paints the host
// and takes it from the screen. The display may show the last painting a
// little later than it was made: with a condition on the picture, the host
// is taken again until the condition holds (or the wait gives up).
inline void Shoot(CWnd& host, CWnd& grid, testing_support::DibSurface& surface,
                  const std::function<bool(const testing_support::DibSurface&)>& shown = nullptr) {
  testing_support::WaitFor([&] {
    ::SetForegroundWindow(host.GetSafeHwnd());
    return ::GetForegroundWindow() == host.GetSafeHwnd();
  });
  grid.SetFocus();
  testing_support::WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); });
  ::RedrawWindow(host.GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testing_support::CaptureScreen(host.GetSafeHwnd(), surface);
  if (!shown || shown(surface)) return;
  testing_support::WaitFor([&] {
    testing_support::CaptureScreen(host.GetSafeHwnd(), surface);
    return shown(surface);
  });
}

}  // namespace treegrid_tests
