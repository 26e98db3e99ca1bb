#pragma once
// CExtGridInplaceEdit: the in-place text editor of grid cells, a raw "EDIT"
// window subclassed into the themed edit under the editor frame. Made on
// the heap by CExtGridCell::CreateInplaceEditor, it creates its window over
// the cell with the cell's edit text, font, colours and options, and owns
// itself from then on.
//
// Every keystroke, paste, cut, clear and undo is checked: the cell verifies
// the intermediate text and a rejected change puts back the previous text
// and selection. Enter, Esc, Tab (through the focus change), focus loss,
// application deactivation, cancel-mode and an arrow key leaving the cell
// all end the edit through one path, so the cell receives the value exactly
// once (ApplyInplaceText). A final text the cell rejects ends the edit as
// cancelled. With the grid's behaviour bits 0x20 (Left, Right) and 0x40
// (Up, Down) arrow keys end the edit and continue it in the neighbouring
// cell.

#include "uilib/dialogs/CExtEdit.h"
#include "uilib/gridcells/CExtGIE.h"

class CExtGridInplaceEdit : public CExtGIE<CExtEditBase> {
  DECLARE_DYNAMIC(CExtGridInplaceEdit)

 public:
  enum : BYTE { TEXT_CHANGING = 0x01 };

  CExtGridInplaceEdit(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                      const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo = -1,
                      LONG nLastEditedRowNo = -1);
  ~CExtGridInplaceEdit() override;

  // Overrideables
  // Creates, fills and shows the window and takes the focus. On failure the
  // editor deletes itself and the answer is false.
  virtual bool CreateEditorWindow();
  // The cell's verdict on a text (intermediate, or final with bEndEdit).
  virtual bool VerifyText(LPCSTR sTextInitial, LPCSTR sTextPrevious, CString& strTextNew, bool bEndEdit);

  // Operations
  // Verifies the window's text; an accepted one becomes the last valid text.
  bool VerifyCurrentText(bool bEndEdit);
  const CString& GetLastValidText() const { return m_strLastValid; }
  const CString& GetInitialText() const { return m_strInitial; }

  // CExtGIE overrides
  COLORREF GetEditorBackColor() const override;
  bool VerifyCurrentValue(bool bEndEdit) override { return VerifyCurrentText(bEndEdit); }
  // Hands the last valid text to the cell (stored when bSave), then
  // destroys the window if it still exists.
  void EndEdit(bool bSave) override;

 protected:
  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Lets the control process a text-changing message and puts the previous
  // text and selection back when the cell rejects the result.
  LRESULT ProcessTextChange(UINT message, WPARAM wParam, LPARAM lParam);
  // Arrow keys: leave the editor for the neighbouring cell, or move the
  // caret.
  LRESULT ProcessArrowKey(WPARAM wParam, LPARAM lParam);

  BYTE m_nTextFlags;
  CString m_strLastValid;
  CString m_strInitial;
};
