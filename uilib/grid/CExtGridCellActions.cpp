// What a cell does with its buttons, its check mark, clicks and keys. The
// grid finds the cell and the part under the mouse and runs the loops; the
// cell decides and acts here.

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"

#include <string>

namespace {

typedef CExtGridHitTestInfo HT;

using namespace grid_cell_steps;

}  // namespace

INT CExtGridCell::GetCheck() const {
  const DWORD dwStyle = GetStyle();
  const DWORD dwType = dwStyle & __EGCS_CHECK_MASK;
  if (dwType == 0) return -1;
  if (dwType == __EGCS_CHECK_INDETERMINATE) return 2;
  return (dwStyle & __EGCS_CHECKED) != 0 ? 1 : 0;
}

void CExtGridCell::SetButtonPressed(INT nButtonType, bool bPressed) {
  static const DWORD kPressed[4] = {__EGCS_PRESSED_ELLIPSIS, __EGCS_PRESSED_DROPDOWN, __EGCS_PRESSED_UP,
                                    __EGCS_PRESSED_DOWN};
  if (nButtonType < 0 || nButtonType > 3 || !QueryButtonInfo(nButtonType)) return;
  if (bPressed)
    ModifyStyle(kPressed[nButtonType], 0);
  else
    ModifyStyle(0, kPressed[nButtonType]);
}

bool CExtGridCell::OnButtonRepeat(CExtGridWnd& wndGrid, INT nButtonType, bool bPressedNow, ULONG nStepCount,
                                  const RECT& rcButton, const RECT& rcCellExtra, const RECT& rcCell, LONG nColNo,
                                  LONG nRowNo, INT nColType, INT nRowType) {
  if (wndGrid.OnCellButtonRepeatHook(*this, nButtonType, bPressedNow, nStepCount, rcButton, rcCellExtra, rcCell,
                                     nColNo, nRowNo, nColType, nRowType))
    return true;
  if (!bPressedNow) return false;
  bool bChanged = false;
  if (nButtonType == 2) {
    if (IsButtonEnabled(2) && CanIncrement()) bChanged = Increment();
  } else if (nButtonType == 3) {
    if (IsButtonEnabled(3) && CanDecrement()) bChanged = Decrement();
  }
  if (!bChanged) return false;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  wndGrid.OnCellDataChanged(*this, -1, -1, nColNo, nRowNo, nColType, nRowType);
  if (IsGridAlive(wndGrid, hWndGrid)) wndGrid.InvalidateRect(&rcCellExtra);
  return true;
}

void CExtGridCell::OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                                   const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                   LONG nRowNo, INT nColType, INT nRowType) {
  if (wndGrid.OnCellButtonPressedHook(*this, nButtonType, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo,
                                      nColNo, nRowNo, nColType, nRowType))
    return;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  // Only inner cells: an outer cell has no focus position.
  FocusAndSelectOnly(wndGrid, nColNo, nRowNo, nColType, nRowType);
  bool bChanged = false, bDropped = false;
  switch (nButtonType) {
    case 1: {
      if (hWndGrid != NULL) {
        wndGrid.InvalidateRect(&rcCell);
        wndGrid.UpdateWindow();
      }
      TrackCellStateInfo_t tcsi(*this, wndGrid, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                nColType, nRowType, 0x50200160);
      TrackDropDown(tcsi);
      bDropped = true;
      break;
    }
    case 2:
      if (IsButtonEnabled(2) && CanIncrement()) bChanged = Increment();
      break;
    case 3:
      if (IsButtonEnabled(3) && CanDecrement()) bChanged = Decrement();
      break;
    default:
      break;  // the ellipsis opens what a cell type gives it
  }
  if (bChanged && IsGridAlive(wndGrid, hWndGrid))
    wndGrid.OnCellDataChanged(*this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  if (!IsGridAlive(wndGrid, hWndGrid)) return;
  if (bChanged) wndGrid.InvalidateRect(&rcCellExtra);
  if (bDropped) wndGrid.UpdateWindow();
}

bool CExtGridCell::SetCheck(INT nCheck, CExtGridWnd& wndGrid, LONG nColNo, LONG nRowNo, INT nColType,
                            INT nRowType, const RECT& rcCellExtra, const RECT& rcCell) {
  const DWORD dwStyle = GetStyle();
  const DWORD dwType = dwStyle & __EGCS_CHECK_MASK;
  if (dwType == 0) return false;
  if ((dwStyle & __EGCS_READ_ONLY) != 0 || nCheck < 0 || nCheck > 2) return false;
  if (nCheck == 2 && dwType == __EGCS_RADIO) return false;
  const DWORD dwOwnType = dwType == __EGCS_RADIO ? DWORD(__EGCS_RADIO) : DWORD(__EGCS_CHECK);
  DWORD dwNew = dwStyle;
  switch (nCheck) {
    case 0:
      dwNew = (dwStyle & ~(__EGCS_CHECKED | __EGCS_CHECK_MASK)) | dwOwnType;
      break;
    case 1:
      dwNew = (dwStyle & ~__EGCS_CHECK_MASK) | __EGCS_CHECKED | dwOwnType;
      break;
    default:
      dwNew = dwStyle | __EGCS_CHECK_INDETERMINATE | __EGCS_CHECKED;
      break;
  }
  if (dwNew != dwStyle) {
    ModifyStyle(dwNew, ~dwNew);
    if (wndGrid.GetSafeHwnd() != NULL) wndGrid.InvalidateRect(&rcCellExtra);
  }
  return wndGrid.OnCellCheckChanged(*this, nCheck, nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell);
}

bool CExtGridCell::OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton,
                           UINT nClickCount, UINT nKeyFlags) {
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & __EGCS_READ_ONLY) != 0 || nMouseButton != 1 || (nClickCount != 1 && nClickCount != 2))
    return false;
  const bool bShift = (nKeyFlags & MK_SHIFT) != 0, bCtrl = (nKeyFlags & MK_CONTROL) != 0;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  if (!bShift && !bCtrl) {
    if ((htInfo.m_dwAreaFlags & HT::PART_BUTTON) != 0) {
      const CExtGridHitTestInfo htCopy = htInfo;
      return wndGrid.TrackCellButtonPress(this, htCopy);
    }
    if ((htInfo.m_dwAreaFlags & HT::PART_CHECK) != 0 && (dwStyle & __EGCS_CHECK_MASK) != 0) {
      const HWND hWndGrid = wndGrid.GetSafeHwnd();
      FocusAndSelectOnly(wndGrid, htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType);
      // An indeterminate box counts as checked: a click clears it.
      SetCheck(GetCheck() == 0 ? 1 : 0, wndGrid, htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType,
               htInfo.m_rcCell, htInfo.m_rcInner);
      if (IsGridAlive(wndGrid, hWndGrid))
        wndGrid.OnCellDataChanged(*this, htInfo.m_nVisibleColNo, htInfo.m_nVisibleRowNo, htInfo.m_nColNo,
                                  htInfo.m_nRowNo, nColType, nRowType);
      return true;
    }
  }
  if (bCtrl) return false;
  if ((htInfo.m_dwAreaFlags & HT::AREA_OUTER) == 0 || (htInfo.m_dwAreaFlags & HT::EDGE_MASK) != 0 ||
      !wndGrid.HasDataProvider() || htInfo.IsCorner())
    return false;
  const bool bColumnSide = (htInfo.m_dwAreaFlags & HT::AREA_COLUMN_SIDES) != 0;
  const DWORD dwBehavior = wndGrid.GetBehaviorStyle(), dwBehaviorEx = wndGrid.GetBehaviorStyleEx();
  const bool bCanDrag = (GetStyleEx() & __EGCS_EX_DISABLE_START_DRAG) == 0 &&
                        (dwBehaviorEx & (bColumnSide ? 0x100u : 0x40u)) != 0;
  DWORD dwSortBit = 0;
  if ((htInfo.m_dwAreaFlags & HT::AREA_TOP) != 0)
    dwSortBit = CExtGridWnd::GRID_BSE_SORT_COLUMNS_TOP;
  else if ((htInfo.m_dwAreaFlags & HT::AREA_BOTTOM) != 0)
    dwSortBit = CExtGridWnd::GRID_BSE_SORT_COLUMNS_BOTTOM;
  else if ((htInfo.m_dwAreaFlags & HT::AREA_LEFT) != 0)
    dwSortBit = CExtGridWnd::GRID_BSE_SORT_ROWS_LEFT;
  else if ((htInfo.m_dwAreaFlags & HT::AREA_RIGHT) != 0)
    dwSortBit = CExtGridWnd::GRID_BSE_SORT_ROWS_RIGHT;
  const bool bCanSort = (GetStyleEx() & __EGCS_EX_DISABLE_SORT) == 0 && (dwBehavior & dwSortBit) != 0;
  if (!bCanDrag && !bCanSort) return false;
  // Left and right outer cells sort the columns by their row, top and
  // bottom ones the rows by their column.
  const bool bSortColumns = bColumnSide;
  const bool bMerge =
      bShift && (dwBehavior & (bSortColumns ? CExtGridWnd::GRID_BSE_SORT_MULTI_ROWS
                                            : CExtGridWnd::GRID_BSE_SORT_MULTI_COLUMNS)) != 0;
  CExtGridDataSortOrder gdso;
  if (bCanSort)
    gdso.m_arrItems.Add(
        CExtGridDataSortOrder::ITEM_INFO(bSortColumns ? htInfo.m_nRowNo : htInfo.m_nColNo, true));
  wndGrid.TrackOuterCellPress(this, htInfo, 1, nKeyFlags, bCanDrag, bCanSort ? &gdso : NULL, bMerge, bSortColumns);
  return true;
}

bool CExtGridCell::IsCheckToggleKey(UINT nChar) const {
  const DWORD dwStyle = GetStyle();
  return (dwStyle & __EGCS_CHECK_MASK) != 0 &&
         (nChar == VK_SPACE || (nChar == VK_RETURN && (dwStyle & __EGCS_NO_INPLACE_CONTROL) != 0));
}

bool CExtGridCell::OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT, UINT) {
  const DWORD dwStyle = GetStyle();
  if (!bKeyDownEvent) {
    if (!IsCheckToggleKey(nChar)) return false;
    const CPoint ptFocus = wndGrid.GetFocusedCell();
    CRect rcCellExtra, rcCell;
    LONG nVisibleCol = -1, nVisibleRow = -1;
    wndGrid.CalcCellRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell, &nVisibleCol, &nVisibleRow);
    const HWND hWndGrid = wndGrid.GetSafeHwnd();
    SetCheck(GetCheck() == 0 ? 1 : 0, wndGrid, ptFocus.x, ptFocus.y, 0, 0, rcCellExtra, rcCell);
    if (IsGridAlive(wndGrid, hWndGrid))
      wndGrid.OnCellDataChanged(*this, nVisibleCol, nVisibleRow, ptFocus.x, ptFocus.y, 0, 0);
    return true;
  }
  // A mark's toggle key waits for its key up: an editor started here would take that key up, the mark unchanged.
  if (IsCheckToggleKey(nChar)) return false;
  switch (nChar) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_F1:
    case VK_F2:
    case VK_F3:
    case VK_F5:
    case VK_F6:
    case VK_F7:
    case VK_F8:
    case VK_F9:
    case VK_F10:
    case VK_F11:
    case VK_F12:
      return false;
    case VK_F4: {
      if ((::GetKeyState(VK_SHIFT) & 0x8000) != 0 || (::GetKeyState(VK_CONTROL) & 0x8000) != 0 ||
          (::GetKeyState(VK_MENU) & 0x8000) != 0)
        return false;
      const CPoint ptFocus = wndGrid.GetFocusedCell();
      if (ptFocus.x < 0 || ptFocus.y < 0) return false;
      CRect rcCellExtra, rcCell;
      if (!wndGrid.CalcCellPartRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell)) return false;
      if ((dwStyle & __EGCS_BUTTON_DROPDOWN) != 0) {
        TrackCellStateInfo_t tcsi(*this, wndGrid, rcCellExtra, rcCell, ptFocus.x, ptFocus.y, ptFocus.x, ptFocus.y,
                                  0, 0, 0x50200160);
        TrackDropDown(tcsi);
        return true;
      }
      if ((dwStyle & __EGCS_BUTTON_ELLIPSIS) != 0) {
        OnButtonPressed(wndGrid, 0, rcCellExtra, rcCell, ptFocus.x, ptFocus.y, ptFocus.x, ptFocus.y, 0, 0);
        return true;
      }
      return false;
    }
    default:
      break;
  }
  const DWORD dwBehavior = wndGrid.GetBehaviorStyle();
  if ((dwBehavior & CExtGridWnd::GRID_BSE_EDIT_BY_TYPING) == 0 || (dwBehavior & CExtGridWnd::GRID_BSE_EDIT_INNER) == 0 ||
      (GetStyleEx() & __EGCS_EX_NO_INPLACE_CONTROL_BY_TYPING) != 0)
    return false;
  const CPoint ptFocus = wndGrid.GetFocusedCell();
  if (ptFocus.x < 0 || ptFocus.y < 0) return false;
  // The characters typed so far start the editor's text.
  std::string strTyped;
  MSG msg;
  while (CExtModalLoop::PeekRemove(&msg, NULL, WM_CHAR, WM_CHAR))
    if (msg.wParam != 0) strTyped += char(msg.wParam);
  if (strTyped.empty()) return false;
  wndGrid.EnsureColumnVisible(ptFocus.x, false);
  wndGrid.EnsureRowVisible(ptFocus.y, false);
  CRect rcCellExtra, rcCell;
  LONG nVisibleCol = -1, nVisibleRow = -1;
  if (!wndGrid.CalcCellRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell, &nVisibleCol, &nVisibleRow))
    return false;
  return wndGrid.BeginInplaceEdit(nVisibleCol, nVisibleRow, ptFocus.x, ptFocus.y, 0, 0, rcCellExtra, rcCell,
                                  CRect(0, 0, 0, 0), true, strTyped.c_str());
}

bool CExtGridCell::OnSysKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT, UINT) {
  if (!bKeyDownEvent || (::GetKeyState(VK_MENU) & 0x8000) == 0 || (::GetKeyState(VK_CONTROL) & 0x8000) != 0 ||
      (::GetKeyState(VK_SHIFT) & 0x8000) != 0)
    return false;
  if ((GetStyle() & __EGCS_BUTTON_DROPDOWN) == 0) return false;
  if (nChar == VK_UP) return true;
  if (nChar != VK_DOWN) return false;
  const CPoint ptFocus = wndGrid.GetFocusedCell();
  if (ptFocus.x < 0 || ptFocus.y < 0) return true;
  CRect rcCellExtra, rcCell;
  if (!wndGrid.CalcCellPartRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell)) return true;
  TrackCellStateInfo_t tcsi(*this, wndGrid, rcCellExtra, rcCell, ptFocus.x, ptFocus.y, ptFocus.x, ptFocus.y, 0, 0,
                            0x50200160);
  TrackDropDown(tcsi);
  return true;
}
