#pragma once
// CExtGIE<T>: the frame every in-place editor of a grid cell shares, laid
// over a control class T. It keeps the cell's address in its grid, the
// editor rectangle (one pixel larger than the grid asked for on each side),
// margins round the client area, the editor's own font and two small flag
// bytes:
//   ending flags  bit 0 set once the editor starts to end; from then on no
//                 further end request, verification or cell hook runs
//   frame flags   bit 0 draws the dark one-pixel frame (cells whose
//                 extended style has 0x4 go without), bit 1 is set while
//                 the window is being made and filled
// The non-client area is the margins, painted in the editor's background
// colour. The cell sees every pre-translated message first. Editors live
// on the heap and own themselves once their window exists: PostNcDestroy
// deletes the object.
//
// Arrow keys may carry an edit to the neighbouring cell: with the grid's
// behaviour bits 0x20 (Left, Right) and 0x40 (Up, Down), in an inner cell,
// without Ctrl or Shift, on an axis that does not scroll virtually, and not
// out of the first or last column. Each editor adds its own condition for
// Left and Right (a text editor's caret at the text's start or end, a field
// editor's first or last field) and uses IsArrowKeyLeaving and then
// ContinueEditAfterArrowKey once its edit has ended.
//
// A derived editor reads and verifies its value (VerifyCurrentValue) and
// hands it to the cell (EndEdit); EndEditOnce and CancelEdit are the end
// paths over them. Editors that hand their value over once, when the edit
// ends, take their end keys and messages through HandleEndMessage.

#include "classlib/CGdiObject.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"

#include <algorithm>

template <class T>
class CExtGIE : public T {
 public:
  enum : BYTE { GIE_ENDING = 0x01 };
  enum : BYTE { GIE_FRAME_DARK = 0x01, GIE_FRAME_CREATING = 0x02 };
  // The cell's extended style bit that takes the dark frame away.
  enum : DWORD { GIE_CELL_NO_DARK_FRAME = 0x00000004 };
  // Grid behaviour bits that let arrow keys leave the editor.
  enum : DWORD { GRID_BSE_LEAVE_LEFT_RIGHT = 0x00000020, GRID_BSE_LEAVE_UP_DOWN = 0x00000040 };

  CExtGIE(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
          LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
          const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo)
      : m_pWndGrid(&wndGrid),
        m_pCell(&cell),
        m_nVisibleColNo(nVisibleColNo),
        m_nVisibleRowNo(nVisibleRowNo),
        m_nColNo(nColNo),
        m_nRowNo(nRowNo),
        m_nColType(nColType),
        m_nRowType(nRowType),
        m_nEndingFlags(0),
        m_nLastEditedColNo(nLastEditedColNo),
        m_nLastEditedRowNo(nLastEditedRowNo),
        m_rcCellExtra(rcCellExtra),
        m_rcCell(rcCell),
        m_rcInplaceControl(rcInplaceControl),
        m_rcMargins(3, 2, 2, 2),
        m_nFrameFlags(0) {
    m_rcInplaceControl.InflateRect(1, 1);
    if ((cell.GetStyleEx() & GIE_CELL_NO_DARK_FRAME) == 0) m_nFrameFlags |= GIE_FRAME_DARK;
  }
  ~CExtGIE() override {
    if (m_fontEditor.GetSafeHandle() != NULL) m_fontEditor.DeleteObject();
  }

  // The background of the frame area, or -1 for the grid's window colour.
  virtual COLORREF GetEditorBackColor() const = 0;

  bool IsEnding() const { return (m_nEndingFlags & GIE_ENDING) != 0; }
  bool HasDarkFrame() const { return (m_nFrameFlags & GIE_FRAME_DARK) != 0; }
  CExtGridWnd* GetGrid() const { return m_pWndGrid; }
  CExtGridCell* GetCell() const { return m_pCell; }
  // The cell's address and rectangles as the grid gave them.
  LONG GetVisibleColNo() const { return m_nVisibleColNo; }
  LONG GetVisibleRowNo() const { return m_nVisibleRowNo; }
  LONG GetColNo() const { return m_nColNo; }
  LONG GetRowNo() const { return m_nRowNo; }
  INT GetColType() const { return m_nColType; }
  INT GetRowType() const { return m_nRowType; }
  const CRect& GetCellExtraRect() const { return m_rcCellExtra; }
  const CRect& GetCellRect() const { return m_rcCell; }
  // The area flags the cell hooks get: 0x104 left, 0x108 right outer, with
  // 0x101 or 0x102 for top or bottom outer; 0x200 inner.
  DWORD GetAreaFlags() const { return CExtGridHitTestInfo::GetAreaFlags(m_nColType, m_nRowType); }

  // Whether the arrow key nVirtKey leaves the editor for the neighbouring
  // cell; bMayLeaveLeft and bMayLeaveRight are the editor's own conditions.
  bool IsArrowKeyLeaving(WPARAM nVirtKey, bool bMayLeaveLeft, bool bMayLeaveRight) const {
    CExtGridWnd* pGrid = m_pWndGrid;
    if (pGrid == NULL || m_nColType != 0 || m_nRowType != 0) return false;
    if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0) return false;
    const DWORD dwBehavior = pGrid->GetBehaviorStyle();
    if (nVirtKey == VK_UP || nVirtKey == VK_DOWN)
      return (dwBehavior & GRID_BSE_LEAVE_UP_DOWN) != 0 &&
             pGrid->GetVertScrollType() != CExtScrollItemWnd::SCROLL_TYPE_VIRTUAL;
    if (nVirtKey != VK_LEFT && nVirtKey != VK_RIGHT) return false;
    if ((dwBehavior & GRID_BSE_LEAVE_LEFT_RIGHT) == 0 ||
        pGrid->GetHorzScrollType() == CExtScrollItemWnd::SCROLL_TYPE_VIRTUAL)
      return false;
    if (nVirtKey == VK_LEFT) return bMayLeaveLeft && m_nColNo != 0;
    return bMayLeaveRight && m_nColNo != pGrid->GetColumnCount() - 1;
  }
  // After an arrow key ended the edit of hWndEditor: hands the key to the
  // grid and continues editing in the cell the grid focuses then. Static:
  // the editor object is gone with its window by now.
  static LRESULT ContinueEditAfterArrowKey(CExtGridWnd* pGrid, HWND hWndGrid, HWND hWndEditor, WPARAM wParam,
                                           LPARAM lParam) {
    if (hWndGrid == NULL || !::IsWindow(hWndGrid)) return 0;
    const LRESULT lResult = ::SendMessageA(hWndGrid, WM_KEYDOWN, wParam, lParam);
    if (!::IsWindow(hWndGrid) || ::IsWindow(hWndEditor) || CWnd::FromHandlePermanent(hWndGrid) != pGrid)
      return lResult;
    const CPoint ptFocus = pGrid->GetFocusedCell();
    if (ptFocus.x < 0 || ptFocus.y < 0) return lResult;
    if (!pGrid->EnsureColumnVisible(ptFocus.x) || !pGrid->EnsureRowVisible(ptFocus.y)) return lResult;
    CRect rcCellExtra, rcCell;
    LONG nVisibleColNo = -1, nVisibleRowNo = -1;
    if (pGrid->CalcCellRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell, &nVisibleColNo, &nVisibleRowNo))
      pGrid->BeginInplaceEdit(nVisibleColNo, nVisibleRowNo, ptFocus.x, ptFocus.y, 0, 0, rcCellExtra, rcCell,
                              CRect(0, 0, 0, 0), true, NULL);
    return lResult;
  }
  // The editor's font, made from the cell's font, else the grid's default
  // font, else a stock one. False when none can be made.
  bool CreateEditorFont() {
    CExtGridWnd* pGrid = m_pWndGrid;
    if (pGrid == NULL || m_pCell == NULL) return false;
    bool bDestroyFont = false;
    HFONT hFont = m_pCell->QueryCellFont(*pGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                         m_nColType, m_nRowType, GetAreaFlags(), bDestroyFont);
    if (hFont == NULL) {
      bDestroyFont = false;
      CFont* pFont = pGrid->GetDefaultFont();
      if (pFont != NULL) hFont = static_cast<HFONT>(pFont->GetSafeHandle());
    }
    if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    if (hFont == NULL) return false;
    LOGFONT lf;
    const int nGot = ::GetObjectA(hFont, sizeof(lf), &lf);
    if (bDestroyFont) ::DeleteObject(hFont);
    return nGot != 0 && m_fontEditor.CreateFontIndirect(&lf);
  }
  // Tab: the focus goes to the next (Shift: previous) control of the dialog
  // that holds the grid, which ends the edit through the focus loss.
  void MoveFocusToNextControl() const {
    const HWND hWndParent = ::GetParent(this->m_hWnd);
    if (hWndParent == NULL || (::GetWindowLongA(hWndParent, GWL_STYLE) & WS_POPUP) != 0) return;
    const HWND hWndOwner = ::GetParent(hWndParent);
    if (hWndOwner != NULL) ::SendMessageA(hWndOwner, WM_NEXTDLGCTL, ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
  }

  // Overrideables
  // Verifies the window's value; an accepted one becomes the last valid.
  virtual bool VerifyCurrentValue(bool bEndEdit) = 0;
  // Hands the last valid value to the cell (stored when bSave), then
  // destroys the window if it still exists.
  virtual void EndEdit(bool bSave) = 0;
  // The editor's own condition for Left (bRight false) or Right to leave
  // the cell, on top of IsArrowKeyLeaving's; HandleEndMessage asks it.
  virtual bool MayArrowKeyLeave(bool /*bRight*/) const { return true; }

  // Operations
  // The single end path: verifies a value to be saved (a rejected one
  // cancels) and ends the edit; nothing when the edit is already ending.
  void EndEditOnce(bool bSave) {
    if (IsEnding()) return;
    m_nEndingFlags |= GIE_ENDING;
    const HWND hWnd = this->m_hWnd;
    if (bSave) {
      bSave = VerifyCurrentValue(true);
      if (!::IsWindow(hWnd)) return;
    }
    EndEdit(bSave);
  }
  // Ends the edit without saving; nothing when it is already ending.
  void CancelEdit() {
    if (IsEnding()) return;
    m_nEndingFlags |= GIE_ENDING;
    EndEdit(false);
  }

  // CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (IsEnding()) return FALSE;
    if (m_pCell != NULL && m_pWndGrid != NULL &&
        m_pCell->InplaceEditorPreTranslate(pMsg, this->m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo,
                                           m_nColNo, m_nRowNo, m_nColType, m_nRowType, m_rcCellExtra, m_rcCell,
                                           m_rcInplaceControl))
      return TRUE;
    return T::PreTranslateMessage(pMsg);
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_NCCALCSIZE: {
        RECT* pRect = reinterpret_cast<RECT*>(lParam);
        if (pRect != NULL) {
          pRect->left += std::max<LONG>(m_rcMargins.left, 0);
          pRect->top += std::max<LONG>(m_rcMargins.top, 0);
          pRect->right -= std::max<LONG>(m_rcMargins.right, 0);
          pRect->bottom -= std::max<LONG>(m_rcMargins.bottom, 0);
          if (pRect->right < pRect->left) pRect->right = pRect->left;
          if (pRect->bottom < pRect->top) pRect->bottom = pRect->top;
        }
        return 0;
      }
      case WM_NCPAINT:
        PaintFrameArea();
        return 0;
      case WM_CONTEXTMENU: {
        const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        this->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), pt);
        return 0;
      }
      default:
        return T::WindowProc(message, wParam, lParam);
    }
  }
  void PostNcDestroy() override { delete this; }

  // The cell's hook on the editor's messages: true when the cell took
  // message, lResult is its answer then.
  bool CellWindowProc(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam) {
    return m_pCell != NULL && m_pWndGrid != NULL &&
           m_pCell->InplaceEditorWindowProc(lResult, message, wParam, lParam, this->m_hWnd, *m_pWndGrid,
                                            m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo, m_nColType,
                                            m_nRowType, m_rcCellExtra, m_rcCell, m_rcInplaceControl);
  }
  // The end keys and messages of an editor that hands its value over once,
  // when the edit ends: Enter, Tab (through the focus change), focus loss
  // and an arrow key leaving the cell save it; Esc, cancel-mode and
  // application deactivation drop it. True when message was taken, lResult
  // is its answer then.
  bool HandleEndMessage(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam) {
    lResult = 0;
    switch (message) {
      case WM_GETDLGCODE:
        // Arrow keys are not claimed: the dialog manager's moves stay possible.
        lResult = DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
        return true;
      case WM_KILLFOCUS:
        EndEditOnce(true);
        return true;
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
        // Not while the window is made: disabling a read-only editor or
        // another state change then may send cancel-mode.
        if ((m_nFrameFlags & GIE_FRAME_CREATING) != 0) return false;
        if (message == WM_CANCELMODE || wParam == 0) CancelEdit();
        return true;
      case WM_KEYDOWN:
        switch (wParam) {
          case VK_TAB:
            MoveFocusToNextControl();
            return true;
          case VK_RETURN:
            EndEditOnce(true);
            return true;
          case VK_ESCAPE:
            CancelEdit();
            return true;
          case VK_LEFT:
          case VK_UP:
          case VK_RIGHT:
          case VK_DOWN: {
            // IsArrowKeyLeaving reads the Left condition for Left only and
            // the Right one for Right only.
            const bool bSideways = wParam == VK_LEFT || wParam == VK_RIGHT;
            const bool bMayLeave = !bSideways || MayArrowKeyLeave(wParam == VK_RIGHT);
            if (!IsArrowKeyLeaving(wParam, bMayLeave, bMayLeave)) return false;
            CExtGridWnd* pGrid = m_pWndGrid;
            const HWND hWndGrid = pGrid->GetSafeHwnd(), hWndEditor = this->m_hWnd;
            EndEditOnce(true);
            lResult = ContinueEditAfterArrowKey(pGrid, hWndGrid, hWndEditor, wParam, lParam);
            return true;
          }
          default:
            return false;
        }
      default:
        return false;
    }
  }
  // The first creation steps: a grid with a window, a cell, the editor's
  // font and the cell's edit options. On failure the editor has deleted
  // itself and the answer is false.
  bool BeginEditorWindow(CExtGridCell::InplaceEditOptions_t& options) {
    CExtGridWnd* pGrid = m_pWndGrid;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || m_pCell == NULL || !CreateEditorFont()) {
      delete this;
      return false;
    }
    m_pCell->QueryInplaceEditOptions(NULL, *pGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                     m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, options);
    return true;
  }
  // The cell's own text and background colours (normal, then the second
  // set), else the edit options'; -1 where none is given.
  void QueryEditorColors(const CExtGridCell::InplaceEditOptions_t& options, COLORREF& clrText,
                         COLORREF& clrBack) const {
    clrText = m_pCell->GetTextColor(0);
    if (clrText == COLORREF(-1)) clrText = m_pCell->GetTextColor(1);
    if (clrText == COLORREF(-1)) clrText = options.m_clrText;
    clrBack = m_pCell->GetBackColor(0);
    if (clrBack == COLORREF(-1)) clrBack = m_pCell->GetBackColor(1);
    if (clrBack == COLORREF(-1)) clrBack = options.m_clrBack;
  }
  // The last creation steps: the window on top with its frame, shown, and
  // the focus taken. False when taking the focus ended the editor.
  bool ShowEditorWindow() {
    const HWND hWnd = this->m_hWnd;
    ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    ::SetFocus(hWnd);
    if (!::IsWindow(hWnd)) return false;
    m_nFrameFlags &= BYTE(~GIE_FRAME_CREATING);
    return true;
  }

  void PaintFrameArea() {
    const HWND hWnd = this->m_hWnd;
    CRect rcWindow, rcClient;
    ::GetWindowRect(hWnd, &rcWindow);
    ::GetClientRect(hWnd, &rcClient);
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcClient.left));
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcClient.right));
    if (rcWindow == rcClient) return;
    HDC hDC = ::GetWindowDC(hWnd);
    if (hDC == NULL) return;
    rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
    ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    COLORREF clrBack = GetEditorBackColor();
    if (clrBack == COLORREF(-1) && m_pWndGrid != NULL) clrBack = m_pWndGrid->GetItemColor(COLOR_WINDOW);
    const COLORREF clrOld = ::SetBkColor(hDC, clrBack);
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcWindow, NULL, 0, NULL);
    if (HasDarkFrame() && m_pWndGrid != NULL) {
      HBRUSH hBrush = ::CreateSolidBrush(m_pWndGrid->GetItemColor(COLOR_3DDKSHADOW));
      if (hBrush != NULL) {
        ::FrameRect(hDC, &rcWindow, hBrush);
        ::DeleteObject(hBrush);
      }
    }
    ::SetBkColor(hDC, clrOld);
    ::ReleaseDC(hWnd, hDC);
  }

  CExtGridWnd* m_pWndGrid;
  CExtGridCell* m_pCell;
  LONG m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo;
  INT m_nColType, m_nRowType;
  BYTE m_nEndingFlags;
  LONG m_nLastEditedColNo, m_nLastEditedRowNo;
  CRect m_rcCellExtra, m_rcCell, m_rcInplaceControl;
  CRect m_rcMargins;
  CFont m_fontEditor;
  BYTE m_nFrameFlags;
};

// What CExtGridCell::CreateInplaceEditor does with an editor class of its
// own: no editor for a cell without one (style 0x80000000), the grid's hook
// first, then a new editor of class TEditor and its window (null when the
// window could not be made; the editor has deleted itself then).
template <class TEditor>
HWND CreateGridCellEditor(CExtGridCell& cell, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                          const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo,
                          LONG nLastEditedRowNo) {
  if ((cell.GetStyle() & CExtGridCell::__EGCS_NO_INPLACE_CONTROL) != 0) return NULL;
  const HWND hWndHooked =
      wndGrid.OnCreateInplaceEditorHook(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                        rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
  if (hWndHooked != NULL) return hWndHooked;
  try {
    TEditor* pEditor = new TEditor(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                   rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
    if (!pEditor->CreateEditorWindow()) return NULL;
    return pEditor->GetSafeHwnd();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return NULL;
}
