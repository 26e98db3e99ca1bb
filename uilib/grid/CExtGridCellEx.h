#pragma once
// CExtGridCellEx: the base of most cell types: the base cell with colours
// and font overrides, and a mouse cursor of its own that the grid shows
// while the mouse is over the cell. The cell owns its cursor and destroys it
// when it is replaced or the cell goes; every copy holds its own handle.

#include "uilib/grid/CExtGridCellLayers.h"

class CExtGridCellEx : public CExtGCF<CExtGCC<CExtGridCell>> {
  DECLARE_SERIAL(CExtGridCellEx)

 public:
  explicit CExtGridCellEx(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellEx() override;

  // Attributes
  HCURSOR GetCellCursor() const { return m_hCursor; }

  // Operations
  // Gives the cell a cursor (or none); the cell takes ownership and destroys
  // the one it had.
  void SetCellCursor(HCURSOR hCursor);
  // A new handle holding the same image and hot spot, or null.
  static HCURSOR CopyCursorHandle(HCURSOR hCursor);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool OnSetCursor(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo) override;

 protected:
  HCURSOR m_hCursor;
};
