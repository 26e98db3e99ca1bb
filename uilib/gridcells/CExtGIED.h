#pragma once
// CExtGIED<TBase>: what the in-place editors over the library's field
// editors (date-time and duration) share, laid over CExtGIE<field editor>:
// the window procedure with the frame's end steps, the arrow keys that
// leave the cell (Left only from the first editable field or with none
// focused, Right likewise from the last), the creation steps both editors
// take, and a plain look inside the cell: no spin button, no margins round
// the field texts nor room between them, and the editor's own font.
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

  // CExtGIE overrides
  COLORREF GetEditorBackColor() const override { return this->m_clrBackground; }
  bool MayArrowKeyLeave(bool bRight) const override {
    const typename TBase::ITEM_INFO* pField = this->GetFocusedField();
    return pField == NULL || (bRight ? this->IsLastEditableField(pField) : this->IsFirstEditableField(pField));
  }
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
    if (!this->BeginEditorWindow(options)) return false;
    CExtGridWnd* pGrid = this->m_pWndGrid;
    CExtGridCell& cell = *this->m_pCell;
    const UINT nDrawTextFlags =
        cell.QueryDrawTextFlags(this->m_nVisibleColNo, this->m_nVisibleRowNo, this->m_nColNo, this->m_nRowNo,
                                this->m_nColType, this->m_nRowType, this->GetAreaFlags());
    COLORREF clrText = COLORREF(-1), clrBack = COLORREF(-1);
    this->QueryEditorColors(options, clrText, clrBack);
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
  // The creation steps after the window is filled: layout, the first field
  // focused, show, focus.
  bool FinishEditorWindow() {
    this->Refresh(true, true);
    // Opened with no field focused, the editor showed no selection and took
    // typing nowhere: the first field shows where typing goes.
    if (this->GetFocusedField() == NULL) this->FocusFirstField();
    return this->ShowEditorWindow();
  }

  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The cell is asked first, also while the edit ends.
    LRESULT lResult = 0;
    if (this->CellWindowProc(lResult, message, wParam, lParam) ||
        this->HandleEndMessage(lResult, message, wParam, lParam))
      return lResult;
    return TBase::WindowProc(message, wParam, lParam);
  }
};
