#pragma once
// CExtGridInplaceEdit: the default in-place text editor of grid cells. Made
// on the heap over a cell of a grid, it creates its edit window as a child
// of the grid and from then on owns itself: Enter verifies the text with
// the cell and applies it, Esc applies nothing, losing the focus applies
// an acceptable text; either way the window goes and deletes its object.
//
// FIXME: the least editor: the grid's editing loop, margins, fonts and the
// editor values come with in-place editing of the cell types.

#include "classlib/CStdControls.h"
#include "uilib/grid/CExtGridCell.h"

class CExtGridInplaceEdit : public CEdit {
 public:
  CExtGridInplaceEdit(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                      const RECT& rcCell, const RECT& rcInplaceControl, LPARAM lParamEditorValue1 = 0,
                      LPARAM lParamEditorValue2 = 0);
  ~CExtGridInplaceEdit() override;

  // Creates the window over the editor rectangle with the cell's edit text;
  // false on failure (the object is then still the caller's).
  virtual bool Create();

 protected:
  // CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  // Verifies and applies (bSave) or drops the text, then ends the editor.
  void EndEdit(bool bSave);

  CExtGridWnd& m_wndGrid;
  CExtGridCell& m_cell;
  LONG m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo;
  INT m_nColType, m_nRowType;
  CRect m_rcCellExtra, m_rcCell, m_rcInplaceControl;
  LPARAM m_lParamEditorValue1, m_lParamEditorValue2;
  bool m_bEnding;
};
