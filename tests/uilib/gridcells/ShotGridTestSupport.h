#pragma once
// What the screenshot tests of this folder share:
//   Column      a column's header and how the cell of a row is made
//   Texts<T>    a column of T cells with two texts (row 3 stays empty)
//   CShotGrid   a shown, focused grid with a header row and four rows of
//               each column's cells (row 2 read-only), saved as a PNG
//   StartShot   runs a shot once from a thread timer, which the loop of an
//               open editor or popup dispatches, when a condition holds

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "uilib/gridcells/CExtGridCellHeader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridcells_tests {

using grid_loop_tests::HasPainted;
using grid_loop_tests::ShowsInk;

struct Column {
  const char* header;
  std::function<std::unique_ptr<CExtGridCell>(int nRow)> make;
};

template <class T>
std::function<std::unique_ptr<CExtGridCell>(int)> Texts(const char* a, const char* b) {
  return [=](int nRow) {
    std::unique_ptr<CExtGridCell> p(new T);
    if (nRow < 3) p->SetText(nRow == 1 ? b : a);
    return p;
  };
}

namespace shot_detail {

inline std::function<bool()>& Ready() {
  static std::function<bool()> fn;
  return fn;
}
inline std::function<void()>& Shot() {
  static std::function<void()> fn;
  return fn;
}
inline UINT_PTR& Timer() {
  static UINT_PTR nTimer = 0;
  return nTimer;
}

inline void CALLBACK ShotTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!Shot() || !Ready() || !Ready()()) return;
  ::KillTimer(NULL, Timer());
  Timer() = 0;
  auto fn = std::move(Shot());
  Shot() = nullptr;
  fn();
}

}  // namespace shot_detail

// Stops the shot timer and forgets the shot.
inline void StopShot() {
  if (shot_detail::Timer() != 0) ::KillTimer(NULL, shot_detail::Timer());
  shot_detail::Timer() = 0;
  shot_detail::Ready() = nullptr;
  shot_detail::Shot() = nullptr;
}

// fnShot runs once, from the timer, when fnReady holds.
inline void StartShot(std::function<bool()> fnReady, std::function<void()> fnShot) {
  StopShot();
  shot_detail::Ready() = std::move(fnReady);
  shot_detail::Shot() = std::move(fnShot);
  shot_detail::Timer() = ::SetTimer(NULL, 0, 30, &shot_detail::ShotTimer);
}

// Whether the shot has run.
inline bool IsShotTaken() { return !shot_detail::Shot(); }

// A shown grid with a header row and four rows of each column's cells (row 2
// read-only), focused, in a host of its size. Going, it stops the shot.
struct CShotGrid {
  grid_tests::CGridHost host;
  grid_loop_tests::CLoopGrid grid;
  bool bShown = false;
  CShotGrid(const std::vector<Column>& columns, int cxColumn, int cy, int cyRow = 22)
      : host(true, {20, 60, 20 + cxColumn * int(columns.size()), 60 + cy}) {
    const LONG nCols = LONG(columns.size());
    grid.SetDefaultColumnWidth(cxColumn, false);
    grid.SetDefaultRowHeight(cyRow, false);
    if (!grid_tests::MakeGrid(grid, host, cxColumn * nCols, cy,
                              CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_HORZ_LINES |
                                  CExtGridBaseWnd::GRID_VERT_LINES))
      return;
    grid.SetColumnCount(nCols, false);
    grid.SetRowCount(4, false);
    grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < nCols; ++c) {
      CExtGridCellHeader header;
      header.SetText(columns[size_t(c)].header);
      header.SetExtent(cxColumn);
      grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
      for (LONG r = 0; r < 4; ++r) {
        std::unique_ptr<CExtGridCell> p = columns[size_t(c)].make(int(r));
        if (r == 2) p->ModifyStyle(CExtGridCell::__EGCS_READ_ONLY);
        grid.SetCellRange(c, r, p.get(), 1, 1, 0, 0, false);
      }
    }
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
    testing_support::WaitFor([&] {
      ::SetForegroundWindow(host.GetSafeHwnd());
      return ::GetForegroundWindow() == host.GetSafeHwnd();
    });
    grid.SetFocus();
    bShown = testing_support::WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); });
  }
  ~CShotGrid() { StopShot(); }
  // Saves the host's screen area, cyBelow pixels more at the bottom, as
  // NAME.png; true when the picture shows more than one colour.
  // With hWndInked (an open editor, which the caller waited to see on the
  // screen, see ShowsInk): the screen is taken as it is, not repainted
  // first, and *pnInked gets the editor's inked pixels in the picture.
  bool Save(const std::string& strName, int cyBelow = 0, HWND hWndInked = NULL,
            int* pnInked = NULL) {
    if (hWndInked == NULL)
      host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rc;
    host.GetWindowRect(&rc);
    rc.bottom += cyBelow;
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    testing_support::CaptureScreen(host.GetSafeHwnd(), surface);
    surface.SavePng(strName + ".png");
    if (hWndInked != NULL && pnInked != NULL) {
      CRect rcInside;
      ::GetWindowRect(hWndInked, &rcInside);
      rcInside.OffsetRect(-rc.left, -rc.top);
      rcInside.DeflateRect(2, 2);
      rcInside.IntersectRect(&rcInside, CRect(0, 0, surface.width(), surface.height()));
      *pnInked = 0;
      if (!rcInside.IsRectEmpty()) {
        const COLORREF clrBack = surface.Pixel(rcInside.left, rcInside.top);
        for (int y = rcInside.top; y < rcInside.bottom; ++y)
          for (int x = rcInside.left; x < rcInside.right; ++x)
            *pnInked += surface.Pixel(x, y) != clrBack;
      }
    }
    const COLORREF clr = surface.Pixel(0, 0);
    for (int y = 0; y < surface.height(); y += 3)
      for (int x = 0; x < surface.width(); x += 3)
        if (surface.Pixel(x, y) != clr) return true;
    return false;
  }
};

}  // namespace gridcells_tests
