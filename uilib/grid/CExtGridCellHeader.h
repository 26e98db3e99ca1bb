#pragma once
// CExtGridCellHeader: the cell of a grid's outer (header) rows and columns.
// The painters recognise header cells by this class to choose their text
// colour.
//
// FIXME: only the run-time class stands yet; the cell comes with the grid
// work, which also gives it its cell base class.

#include "classlib/CObject.h"

class CExtGridCellHeader : public CObject {
  DECLARE_DYNCREATE(CExtGridCellHeader)

 public:
  // Cell flag the painters read: the header of a selected column or row.
  enum : DWORD { FLAG_HIGHLIGHTED = 0x80 };

  CExtGridCellHeader();
  virtual ~CExtGridCellHeader();
};
