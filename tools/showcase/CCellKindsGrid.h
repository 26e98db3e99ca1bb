#pragma once
// CCellKindsGrid: the docking frame's view, a grid with a header row and one
// column per kind of cell the library offers, each row a different value.
// A cell's kind is its class: the grid makes a cell of the class asked for
// the first time a position is reached through GetCell, and the cell paints,
// edits and compares itself.

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/grid/CExtGridWnd.h"

class CCellKindsGrid : public CExtGridWnd {
 public:
  CCellKindsGrid() = default;

  // Creates the grid as the frame's view (the pane id the frame's layout
  // gives the space the bars leave) and fills it.
  bool CreateAsView(CWnd* pFrame, UINT nID);

 protected:
// CExtGridWnd overrides
  // Radio cells of one column are one choice: checking one clears the others.
  bool OnCellCheckChanged(CExtGridCell& cell, INT nCheck, LONG nColNo, LONG nRowNo, INT nColType,
                          INT nRowType, const RECT& rcCellExtra, const RECT& rcCell) override;

 private:
  void CreateColumns();
  void FillRows();

  // The picture the picture column refers to; the cells only point at it.
  CExtBitmap m_bmpPicture;
};
