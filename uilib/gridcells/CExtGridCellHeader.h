#pragma once
// CExtGridCellHeader: the cell of a grid's outer (header) rows and columns:
// a text cell with extents, a proportional extent, colours and font
// overrides. The painters recognise header cells by this class to choose
// their text colour; the report grid's column derives from it.
//
// FIXME: the header cell's own painting, sorting clicks and drag behaviour
// come with the cell types; what stands is its data and archive form.

#include "uilib/grid/CExtGridCellLayers.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

class CExtGridCellHeader
    : public CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>> {
  DECLARE_SERIAL(CExtGridCellHeader)

 public:
  // Cell flag the painters read: the header of a selected column or row.
  enum : DWORD { FLAG_HIGHLIGHTED = 0x80 };

  explicit CExtGridCellHeader(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellHeader() override;

  // CExtGridCell overrides
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
