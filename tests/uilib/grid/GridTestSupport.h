#pragma once
// Fixtures of the grid base window tests:
//   CGridHost   a top-level window to hold a grid (shown or hidden)
//   MakeGrid    creates a grid child with a fixed client size
//   ScreenPt    a grid point in screen coordinates, for real input
//   SortOrder   a sort order of (column or row, ascending) items

#include <windows.h>

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/grid/CExtGridBaseWnd.h"
#include "uilib/grid/CExtGridDataSortOrder.h"

#include <utility>
#include <vector>

namespace grid_tests {

class CGridHost : public CWnd {
 public:
  explicit CGridHost(bool bVisible, RECT rc = {60, 60, 560, 460}) {
    CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "",
             WS_POPUP | WS_CLIPCHILDREN | (bVisible ? WS_VISIBLE : 0), rc.left, rc.top,
             rc.right - rc.left, rc.bottom - rc.top, NULL, NULL);
  }
  ~CGridHost() override {
    if (m_hWnd != NULL) DestroyWindow();
  }
};

// A grid of cx x cy client pixels (no border) at (0, 0) of the host.
inline bool MakeGrid(CExtGridBaseWnd& grid, CWnd& host, int cx, int cy, DWORD dwStyle,
                     DWORD dwStyleEx = 0) {
  grid.ModifyScrollItemWndStyleEx(dwStyleEx, 0, false);
  return grid.Create(&host, CRect(0, 0, cx, cy), 100, dwStyle,
                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
}

inline CExtGridDataSortOrder SortOrder(std::vector<std::pair<LONG, bool>> items) {
  CExtGridDataSortOrder gdso;
  for (const auto& item : items) gdso.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(item.first, item.second));
  return gdso;
}

inline POINT ScreenPt(CWnd& wnd, LONG x, LONG y) {
  POINT pt = {x, y};
  ::ClientToScreen(wnd.GetSafeHwnd(), &pt);
  return pt;
}

}  // namespace grid_tests
