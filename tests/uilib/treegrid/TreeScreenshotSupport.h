#pragma once
// What the tree and report grid tests share for pictures: a look installed
// for a scope, and a host window brought to the front, painted and taken
// from the screen.

#include <windows.h>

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
// and takes it from the screen.
inline void Shoot(CWnd& host, CWnd& grid, testing_support::DibSurface& surface) {
  testing_support::WaitFor([&] {
    ::SetForegroundWindow(host.GetSafeHwnd());
    return ::GetForegroundWindow() == host.GetSafeHwnd();
  });
  grid.SetFocus();
  testing_support::WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); });
  ::RedrawWindow(host.GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testing_support::CaptureScreen(host.GetSafeHwnd(), surface);
}

}  // namespace treegrid_tests
