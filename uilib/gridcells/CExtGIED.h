#pragma once
// CExtGIED<TBase>: what the in-place editors over the library's field
// editors (date-time and duration) share, laid over CExtGIE<field editor>:
// the single end path made virtual (EndEditOnce), the window procedure with
// its end keys and the arrow keys that leave the cell (Left only from the
// first editable field or with none focused, Right likewise from the last),
// the creation steps both editors take, and a plain look inside the cell: no
// spin button, no margins round the field texts nor room between them, and
// the editor's own font.
// The derived editor reads and verifies its value (VerifyCurrentValue),
// hands it over (EndEdit) and fills the window between the creation steps.

#include "uilib/gridcells/CExtGIE.h"

template <class TBase>
class CExtGIED : public TBase {
 public:
  CExtGIED(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
           LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo)
      : TBase(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell,
              rcInplaceControl, nLastEditedColNo, nLastEditedRowNo) {}

  // The single end path: verifies a value to be saved (a rejected one
  // cancels) and ends the edit; nothing when the edit is already ending.
  virtual void EndEditOnce(bool bSave) {
    if (this->IsEnding()) return;
    this->m_nEndingFlags |= TBase::GIE_ENDING;
    const HWND hWnd = this->m_hWnd;
    if (bSave) {
      bSave = VerifyCurrentValue(true);
      if (!::IsWindow(hWnd)) return;
    }
    EndEdit(bSave);
  }
  // Verifies the window's value; an accepted one becomes the last valid.
  virtual bool VerifyCurrentValue(bool bEndEdit) = 0;
  // Hands the last valid value to the cell (stored when bSave), then
  // destroys the window if it still exists.
  virtual void EndEdit(bool bSave) = 0;

  // CExtGIE overrides
  COLORREF GetEditorBackColor() const override { return this->m_clrBackground; }
  // CExtDurationWnd overrides
  bool IsSpinButtonShown() const override { return false; }
  CRect GetTextMargins(const typename TBase::ITEM_INFO*) const override { return CRect(0, 0, 0, 0); }
  void GetFieldSpacing(SIZE& sizeSpacing) const override {
    sizeSpacing.cx = 0;
    sizeSpacing.cy = 0;
  }
  HFONT GetEditorFont() const override {
    if (this->m_fontEditor.GetSafeHandle() != NULL) return static_cast<HFONT>(this->m_fontEditor.GetSafeHandle());
    return TBase::GetEditorFont();
  }

 protected:
  // The creation steps before the editor fills its window: the font, the
  // colours, the window, its font, alignment and read-only state. On
  // failure the editor has deleted itself and the answer is false.
  bool CreateFieldEditorWindow(CExtGridCell::InplaceEditOptions_t& options) {
    CExtGridWnd* pGrid = this->m_pWndGrid;
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || this->m_pCell == NULL || !this->CreateEditorFont()) {
      delete this;
      return false;
    }
    CExtGridCell& cell = *this->m_pCell;
    const UINT nDrawTextFlags =
        cell.QueryDrawTextFlags(this->m_nVisibleColNo, this->m_nVisibleRowNo, this->m_nColNo, this->m_nRowNo,
                                this->m_nColType, this->m_nRowType, this->GetAreaFlags());
    cell.QueryInplaceEditOptions(NULL, *pGrid, this->m_nVisibleColNo, this->m_nVisibleRowNo, this->m_nColNo,
                                 this->m_nRowNo, this->m_nColType, this->m_nRowType, this->m_rcCellExtra,
                                 this->m_rcCell, options);
    COLORREF clrText = cell.GetTextColor(0);
    if (clrText == COLORREF(-1)) clrText = cell.GetTextColor(1);
    if (clrText == COLORREF(-1)) clrText = options.m_clrText;
    COLORREF clrBack = cell.GetBackColor(0);
    if (clrBack == COLORREF(-1)) clrBack = cell.GetBackColor(1);
    if (clrBack == COLORREF(-1)) clrBack = options.m_clrBack;
    if (clrText != COLORREF(-1)) this->SetTextColor(clrText);
    if (clrBack != COLORREF(-1)) this->SetBackgroundColor(clrBack);
    this->m_nFrameFlags |= TBase::GIE_FRAME_CREATING;
    if (!this->Create(pGrid, this->m_rcInplaceControl, 0xFFFF,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP)) {
      if (this->GetSafeHwnd() != NULL) this->DestroyWindow();
      else delete this;
      return false;
    }
    this->SendMessage(WM_SETFONT, WPARAM(this->m_fontEditor.GetSafeHandle()), TRUE);
    if ((nDrawTextFlags & DT_RIGHT) != 0)
      this->SetAlignment(TBase::ALIGN_RIGHT);
    else if ((nDrawTextFlags & DT_CENTER) != 0)
      this->SetAlignment(TBase::ALIGN_CENTER);
    else
      this->SetAlignment(TBase::ALIGN_LEFT);
    this->SetReadOnly((cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0 || options.m_bReadOnly);
    return true;
  }
  // The creation steps after the window is filled: layout, show, focus.
  bool FinishEditorWindow() {
    const HWND hWnd = this->m_hWnd;
    this->Refresh(true, true);
    ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    ::SetFocus(hWnd);
    // Taking the focus may have ended the editor already.
    if (!::IsWindow(hWnd)) return false;
    this->m_nFrameFlags &= BYTE(~TBase::GIE_FRAME_CREATING);
    return true;
  }

  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The cell is asked first, also while the edit ends.
    if (this->m_pCell != NULL && this->m_pWndGrid != NULL) {
      LRESULT lResult = 0;
      if (this->m_pCell->InplaceEditorWindowProc(lResult, message, wParam, lParam, this->m_hWnd, *this->m_pWndGrid,
                                                 this->m_nVisibleColNo, this->m_nVisibleRowNo, this->m_nColNo,
                                                 this->m_nRowNo, this->m_nColType, this->m_nRowType,
                                                 this->m_rcCellExtra, this->m_rcCell, this->m_rcInplaceControl))
        return lResult;
    }
    switch (message) {
      case WM_GETDLGCODE:
        // Arrow keys are not claimed: the dialog manager's moves stay possible.
        return DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
      case WM_KILLFOCUS:
        EndEditOnce(true);
        return 0;
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
        // Not while the window is made (a state change may send cancel-mode).
        if ((this->m_nFrameFlags & TBase::GIE_FRAME_CREATING) != 0) break;
        if ((message == WM_CANCELMODE || wParam == 0) && !this->IsEnding()) {
          this->m_nEndingFlags |= TBase::GIE_ENDING;
          EndEdit(false);
        }
        return 0;
      case WM_KEYDOWN:
        switch (wParam) {
          case VK_TAB:
            this->MoveFocusToNextControl();
            return 0;
          case VK_RETURN:
            EndEditOnce(true);
            return 0;
          case VK_ESCAPE:
            if (!this->IsEnding()) {
              this->m_nEndingFlags |= TBase::GIE_ENDING;
              EndEdit(false);
            }
            return 0;
          case VK_LEFT:
          case VK_UP:
          case VK_RIGHT:
          case VK_DOWN: {
            const typename TBase::ITEM_INFO* pField = this->GetFocusedField();
            if (this->IsArrowKeyLeaving(wParam, pField == NULL || this->IsFirstEditableField(pField),
                                        pField == NULL || this->IsLastEditableField(pField))) {
              CExtGridWnd* pGrid = this->m_pWndGrid;
              const HWND hWndGrid = pGrid->GetSafeHwnd(), hWndEditor = this->m_hWnd;
              EndEditOnce(true);
              return TBase::ContinueEditAfterArrowKey(pGrid, hWndGrid, hWndEditor, wParam, lParam);
            }
            break;
          }
          default:
            break;
        }
        break;
      default:
        break;
    }
    return TBase::WindowProc(message, wParam, lParam);
  }
};
