#pragma once
// CExtGridCellHeader: the cell of a grid's outer (header) rows and columns:
// a text cell kept in its provider's memory with extents, a proportional
// extent, colours and font overrides, made with the end-ellipsis style. Its
// text colour is the installed painter's header colour when the painter
// gives one (the highlighted one for the header of a selected or hovered
// series); the painters recognise header cells by this class. The report
// grid's column derives from it.

#include "uilib/grid/CExtGridCellLayers.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

class CExtGridCellHeader
    : public CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>> {
  DECLARE_SERIAL(CExtGridCellHeader)

 public:
  // Flag of the painter's header colour query: the header of a highlighted
  // column or row.
  enum : DWORD { FLAG_HIGHLIGHTED = 0x80 };

  explicit CExtGridCellHeader(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellHeader() override;

  // CExtGridCell overrides
  COLORREF QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                          DWORD dwHelperPaintFlags) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
