#include "uilib/gridcells/CExtGridInplaceEdit.h"

#include "classlib/CWinApp.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"

// The run-time class names the frame's control class as its base.
IMPLEMENT_DYNAMIC(CExtGridInplaceEdit, CExtEditBase)

CExtGridInplaceEdit::CExtGridInplaceEdit(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl,
                                         LONG nLastEditedColNo, LONG nLastEditedRowNo)
    : CExtGIE<CExtEditBase>(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                            rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo),
      m_nTextFlags(0) {
  // Wherever cells are edited the cell catalogue is linked in, so archives
  // find every cell class by name.
  CExtGridCellCatalogue::EnsureLinked();
}

CExtGridInplaceEdit::~CExtGridInplaceEdit() {}

COLORREF CExtGridInplaceEdit::GetEditorBackColor() const { return m_clrBack; }

bool CExtGridInplaceEdit::CreateEditorWindow() {
  CExtGridCell::InplaceEditOptions_t options;
  if (!BeginEditorWindow(options)) return false;
  CExtGridWnd* pGrid = m_pWndGrid;
  CExtGridCell& cell = *m_pCell;
  const UINT nDrawTextFlags =
      cell.QueryDrawTextFlags(m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo, m_nColType, m_nRowType,
                              GetAreaFlags());
  COLORREF clrText = COLORREF(-1), clrBack = COLORREF(-1);
  QueryEditorColors(options, clrText, clrBack);
  if (clrBack == COLORREF(-1) && options.m_bReadOnly) clrBack = pGrid->GetItemColor(COLOR_WINDOW);
  if (clrText != COLORREF(-1)) m_clrText = clrText;
  if (clrBack != COLORREF(-1)) m_clrBack = clrBack;

  DWORD dwStyle = WS_CHILD;
  if ((nDrawTextFlags & DT_WORDBREAK) != 0)
    dwStyle |= ES_MULTILINE | ES_AUTOVSCROLL;
  else
    dwStyle |= ES_AUTOHSCROLL;
  if ((nDrawTextFlags & DT_RIGHT) != 0) dwStyle |= ES_RIGHT;
  if ((nDrawTextFlags & DT_CENTER) != 0) dwStyle |= ES_CENTER;
  if ((cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0 || options.m_bReadOnly) dwStyle |= ES_READONLY;
  if (options.m_bPassword) dwStyle |= ES_PASSWORD;

  m_nFrameFlags |= GIE_FRAME_CREATING;
  const CRect& rc = m_rcInplaceControl;
  HWND hWnd = ::CreateWindowExA(0, "EDIT", "", dwStyle, rc.left, rc.top, rc.Width(), rc.Height(),
                                pGrid->GetSafeHwnd(), NULL, AfxGetInstanceHandle(), NULL);
  if (hWnd == NULL || !SubclassWindow(hWnd)) {
    if (hWnd != NULL) ::DestroyWindow(hWnd);
    delete this;
    return false;
  }
  if (options.m_bPassword) SendMessage(EM_SETPASSWORDCHAR, WPARAM(BYTE(cell.GetPasswordChar())), 0);
  cell.GetEditText(m_strLastValid);
  m_strInitial = m_strLastValid;
  if (!m_strLastValid.IsEmpty()) SetWindowText(m_strLastValid);
  SendMessage(WM_SETFONT, WPARAM(m_fontEditor.GetSafeHandle()), TRUE);
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  if (m_nLastEditedRowNo == m_nRowNo && m_nColNo == m_nLastEditedColNo + 1)
    SendMessage(EM_SETSEL, 0, 0);
  else if (m_nLastEditedRowNo == m_nRowNo && m_nColNo == m_nLastEditedColNo - 1)
    SendMessage(EM_SETSEL, WPARAM(-1), LPARAM(-1));
  else
    SendMessage(EM_SETSEL, 0, LPARAM(-1));
  SendMessage(EM_SCROLLCARET, 0, 0);
  return ShowEditorWindow();
}

bool CExtGridInplaceEdit::VerifyText(LPCSTR, LPCSTR, CString& strTextNew, bool bEndEdit) {
  // The cell's verify takes the new text only; it cannot rewrite it.
  return m_pCell->VerifyInplaceText(m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                    m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, strTextNew, bEndEdit);
}

bool CExtGridInplaceEdit::VerifyCurrentText(bool bEndEdit) {
  const HWND hWnd = m_hWnd;
  if (hWnd == NULL) return false;
  CString strText;
  GetWindowText(strText);
  const bool bAccepted = VerifyText(m_strInitial, m_strLastValid, strText, bEndEdit);
  // A hook that destroyed the window took the object with it.
  if (!::IsWindow(hWnd)) return false;
  if (bAccepted) m_strLastValid = strText;
  return bAccepted;
}

void CExtGridInplaceEdit::EndEdit(bool bSave) {
  const HWND hWnd = m_hWnd;
  const CString strText = m_strLastValid;
  m_pCell->ApplyInplaceText(hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo, m_nColType,
                            m_nRowType, m_rcCellExtra, m_rcCell, strText, bSave);
  // From here on the object may be gone with its window.
  if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

LRESULT CExtGridInplaceEdit::ProcessTextChange(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = m_hWnd;
  m_nTextFlags |= TEXT_CHANGING;
  CString strBefore;
  GetWindowText(strBefore);
  DWORD dwStart = 0, dwEnd = 0;
  ::SendMessageA(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  const LRESULT lResult = CExtGIE<CExtEditBase>::WindowProc(message, wParam, lParam);
  if (!::IsWindow(hWnd)) return lResult;
  if (!IsEnding() && !VerifyCurrentText(false)) {
    if (!::IsWindow(hWnd)) return lResult;
    ::SendMessageA(hWnd, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(hWnd, EM_SETSEL, 0, -1);
    ::SendMessageA(hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strBefore)));
    ::SendMessageA(hWnd, EM_SETSEL, WPARAM(dwStart), LPARAM(dwEnd));
    ::SendMessageA(hWnd, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hWnd, NULL, TRUE);
    ::UpdateWindow(hWnd);
  }
  m_nTextFlags &= BYTE(~TEXT_CHANGING);
  return lResult;
}

LRESULT CExtGridInplaceEdit::ProcessArrowKey(WPARAM wParam, LPARAM lParam) {
  if (m_nColType != 0 || m_nRowType != 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0)
    return ProcessTextChange(WM_KEYDOWN, wParam, lParam);
  // Left and Right leave only from a caret (no selection) at the text's ends.
  int nStart = 0, nEnd = 0;
  GetSelection(nStart, nEnd);
  const bool bCaret = nStart == nEnd;
  if (!IsArrowKeyLeaving(wParam, bCaret && nStart == 0, bCaret && nStart >= GetWindowTextLength()))
    return CExtGIE<CExtEditBase>::WindowProc(WM_KEYDOWN, wParam, lParam);
  CExtGridWnd* pGrid = m_pWndGrid;
  const HWND hWndGrid = pGrid->GetSafeHwnd(), hWndEditor = m_hWnd;
  EndEditOnce(true);
  // The object is gone now; only the saved handles and the grid remain.
  return ContinueEditAfterArrowKey(pGrid, hWndGrid, hWndEditor, wParam, lParam);
}

LRESULT CExtGridInplaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!IsEnding() && CellWindowProc(lResult, message, wParam, lParam)) return lResult;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_KILLFOCUS:
      EndEditOnce(true);
      return 0;
    case WM_ACTIVATEAPP:
    case WM_CANCELMODE:
      if (message == WM_CANCELMODE || wParam == 0) CancelEdit();
      return 0;
    case WM_CHAR:
      return ProcessTextChange(message, wParam, lParam);
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    // The edit menu's Undo sends this one; a cell may veto it as any undo.
    case EM_UNDO:
    case WM_SETTEXT:
    case EM_REPLACESEL:
      if ((m_nFrameFlags & GIE_FRAME_CREATING) == 0 && (m_nTextFlags & TEXT_CHANGING) == 0)
        return ProcessTextChange(message, wParam, lParam);
      break;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_TAB:
          MoveFocusToNextControl();
          return 0;
        case VK_RETURN:
          // Ctrl counts in the thread's key state too: that is the state the
          // key was typed with, also when keys were typed ahead.
          if ((m_pCell->GetStyleEx() & CExtGridCell::__EGCS_EX_WRAP_TEXT) != 0 &&
              (::GetAsyncKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_CONTROL) < 0))
            return ProcessTextChange(message, wParam, lParam);
          EndEditOnce(true);
          return 0;
        case VK_ESCAPE:
          CancelEdit();
          return 0;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
          return ProcessArrowKey(wParam, lParam);
        default:
          return ProcessTextChange(message, wParam, lParam);
      }
    default:
      break;
  }
  return CExtGIE<CExtEditBase>::WindowProc(message, wParam, lParam);
}
