#pragma once
// Steps the grid and its cells share when a cell acts on its grid:
//   IsGridAlive         whether a grid survived what a cell just ran
//   FocusAndSelectOnly  the cell focused and the only selection

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridWnd.h"

namespace grid_cell_steps {

// Whether the grid that had hWndGrid still has it: a hook, dialog or popup
// may have destroyed the grid meanwhile.
inline bool IsGridAlive(const CExtGridWnd& wndGrid, HWND hWndGrid) {
  return hWndGrid != NULL && ::IsWindow(hWndGrid) && CWnd::FromHandlePermanent(hWndGrid) == &wndGrid;
}

// Makes an inner cell the focused one and the only selection when it is not
// yet, and redraws the grid when that changed anything; outer cells change
// nothing. Nothing more once moving the focus destroyed the grid.
inline void FocusAndSelectOnly(CExtGridWnd& wndGrid, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType) {
  if (nColType != 0 || nRowType != 0) return;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  bool bChanged = false;
  const CPoint ptCell(nColNo, nRowNo);
  if (wndGrid.GetFocusedCell() != ptCell) {
    wndGrid.SetFocusedCell(ptCell, true, true, true, false);
    if (hWndGrid != NULL && !IsGridAlive(wndGrid, hWndGrid)) return;
    bChanged = true;
  }
  const CRect rcOnly(nColNo, nRowNo, nColNo, nRowNo);
  if (wndGrid.GetSelectionAreaCount() != 1 || wndGrid.GetSelectionArea(true, 0) != rcOnly) {
    wndGrid.SelectRange(rcOnly, true, false, false);
    bChanged = true;
  }
  if (bChanged && IsGridAlive(wndGrid, hWndGrid)) wndGrid.RedrawAfterLayout();
}

}  // namespace grid_cell_steps
