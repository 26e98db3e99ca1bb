#pragma once
// Steps the cells that pick their value in a dialog of their own share:
//   PressButtonAfterEdit  a key in the open text editor (F4) saves the edit,
//                         then presses a button
//   PressDialogEllipsis   the ellipsis: the dialog run, a choice stored and
//                         told to the grid

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"

#include <functional>

namespace grid_cell_steps {

// Ends the edit of the text editor hWndInplaceControl with saving, then
// presses the cell's button nButton for the cell the editor names (the
// caller may not know where it is). False when the window is no text
// editor or its edit is ending already.
inline bool PressButtonAfterEdit(CExtGridCell& cell, HWND hWndInplaceControl, CExtGridWnd& wndGrid, INT nButton) {
  CExtGridInplaceEdit* pEdit = dynamic_cast<CExtGridInplaceEdit*>(CWnd::FromHandlePermanent(hWndInplaceControl));
  if (pEdit == NULL || pEdit->IsEnding()) return false;
  const CRect rcExtra = pEdit->GetCellExtraRect(), rcInner = pEdit->GetCellRect();
  const LONG nVc = pEdit->GetVisibleColNo(), nVr = pEdit->GetVisibleRowNo();
  const LONG nC = pEdit->GetColNo(), nR = pEdit->GetRowNo();
  const INT nCt = pEdit->GetColType(), nRt = pEdit->GetRowType();
  pEdit->EndEditOnce(true);
  cell.OnButtonPressed(wndGrid, nButton, rcExtra, rcInner, nVc, nVr, nC, nR, nCt, nRt);
  return true;
}

// The ellipsis of a cell that picks its value in a dialog: the grid's hook
// first (it may take the press); then the cell focused and the only
// selection, the dialog run (fnChoose, true for a choice) and, while the
// grid lives, the choice stored (fnStore, may be empty), the cell redrawn
// and the change told to the grid.
inline void PressDialogEllipsis(CExtGridCell& cell, CExtGridWnd& wndGrid, const RECT& rcCellExtra,
                                const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                LONG nRowNo, INT nColType, INT nRowType, const std::function<bool()>& fnChoose,
                                const std::function<void()>& fnStore) {
  if (wndGrid.OnCellButtonPressedHook(cell, 0, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                      nColType, nRowType))
    return;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  FocusAndSelectOnly(wndGrid, nColNo, nRowNo, nColType, nRowType);
  if (!IsGridAlive(wndGrid, hWndGrid)) return;
  if (!fnChoose() || !IsGridAlive(wndGrid, hWndGrid)) return;
  if (fnStore) fnStore();
  wndGrid.InvalidateRect(&rcCellExtra);
  wndGrid.OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
}

}  // namespace grid_cell_steps
