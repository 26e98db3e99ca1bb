#pragma once
// CExtGridInplaceSlider: the in-place editor of slider cells, the themed
// track bar under the editor frame. It opens with the cell's line size,
// page size, range and position (0 when the cell's value is no 32-bit
// integer), moves its thumb by keys and mouse and hands the position to the
// cell once, when the edit ends: Enter, Tab, focus loss and an arrow key
// leaving the cell save it; Esc, cancel-mode and application deactivation
// drop it. There is no check while the thumb moves.

#include "uilib/dialogs/CExtSliderWnd.h"
#include "uilib/gridcells/CExtGIE.h"

class CExtGridInplaceSlider : public CExtGIE<CExtSliderWnd> {
  DECLARE_DYNAMIC(CExtGridInplaceSlider)

 public:
  CExtGridInplaceSlider(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                        LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                        const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo = -1,
                        LONG nLastEditedRowNo = -1);
  ~CExtGridInplaceSlider() override;

  // Overrideables
  // Creates, fills and shows the window and takes the focus. On failure the
  // editor deletes itself and the answer is false.
  virtual bool CreateEditorWindow();
  // The cell's verdict on a position.
  virtual bool VerifyPos(INT nPosInitial, INT nPosPrevious, INT& nPosNew, bool bEndEdit);

  // Operations
  // Verifies the window's position; an accepted one becomes the last valid.
  bool VerifyCurrentPos(bool bEndEdit);
  INT GetLastValidPos() const { return m_nPosLastValid; }
  INT GetInitialPos() const { return m_nPosInitial; }

  // CExtGIE overrides
  COLORREF GetEditorBackColor() const override;
  bool VerifyCurrentValue(bool bEndEdit) override { return VerifyCurrentPos(bEndEdit); }
  // Hands the last valid position to the cell (stored when bSave), then
  // destroys the window if it still exists.
  void EndEdit(bool bSave) override;

 protected:
  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  INT m_nPosLastValid;
  INT m_nPosInitial;
};
