#include "uilib/gridcells/CExtGridInplaceEdit.h"

#include "uilib/grid/CExtGridWnd.h"

CExtGridInplaceEdit::CExtGridInplaceEdit(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl,
                                         LPARAM lParamEditorValue1, LPARAM lParamEditorValue2)
    : m_wndGrid(wndGrid),
      m_cell(cell),
      m_nVisibleColNo(nVisibleColNo),
      m_nVisibleRowNo(nVisibleRowNo),
      m_nColNo(nColNo),
      m_nRowNo(nRowNo),
      m_nColType(nColType),
      m_nRowType(nRowType),
      m_rcCellExtra(rcCellExtra),
      m_rcCell(rcCell),
      m_rcInplaceControl(rcInplaceControl),
      m_lParamEditorValue1(lParamEditorValue1),
      m_lParamEditorValue2(lParamEditorValue2),
      m_bEnding(false) {}

CExtGridInplaceEdit::~CExtGridInplaceEdit() {}

bool CExtGridInplaceEdit::Create() {
  if (m_wndGrid.GetSafeHwnd() == NULL) return false;
  DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_LEFT;
  if ((m_cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0) dwStyle |= ES_READONLY;
  if (!CEdit::Create(dwStyle, m_rcInplaceControl, &m_wndGrid, 0)) return false;
  CString strText;
  m_cell.GetEditText(strText);
  SetWindowText(strText);
  SetSel(0, -1);
  SetFocus();
  return true;
}

void CExtGridInplaceEdit::EndEdit(bool bSave) {
  if (m_bEnding || GetSafeHwnd() == NULL) return;
  m_bEnding = true;
  CString strText;
  GetWindowText(strText);
  if (bSave &&
      !m_cell.VerifyInplaceText(m_hWnd, m_wndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo, m_nColType,
                                m_nRowType, m_rcCellExtra, m_rcCell, strText, true)) {
    // An unacceptable text keeps the editor open while it has the focus.
    if (::GetFocus() == m_hWnd) {
      m_bEnding = false;
      ::MessageBeep(MB_OK);
      return;
    }
    bSave = false;
  }
  m_cell.ApplyInplaceText(m_hWnd, m_wndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo, m_nColType,
                          m_nRowType, m_rcCellExtra, m_rcCell, strText, bSave);
  DestroyWindow();
}

LRESULT CExtGridInplaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | CEdit::WindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        EndEdit(true);
        return 0;
      }
      if (wParam == VK_ESCAPE) {
        EndEdit(false);
        return 0;
      }
      break;
    case WM_CHAR:
      // Enter and Esc end the edit on key down; their characters only beep.
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
      break;
    case WM_KILLFOCUS: {
      LRESULT lResult = CEdit::WindowProc(message, wParam, lParam);
      EndEdit(true);
      return lResult;
    }
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}

void CExtGridInplaceEdit::PostNcDestroy() { delete this; }
