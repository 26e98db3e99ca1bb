#pragma once
// The report grid and its columns, as far as the painters know them:
//   CExtReportGridWnd      the report grid window, with the header image all
//                          report grids share
//   CExtReportGridColumn   one report column (a header cell of the grid)
//
// FIXME: only what the painters read stands yet: the shared header image,
// the grid's transient header-painting flags and the column's grid. The
// grid itself (columns, grouping area, sorting, the saved report state)
// comes with the tree and report grid work, and the column will derive from
// the grid's header cell when the grid cells exist.

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"

class CExtReportGridWnd : public CWnd {
  DECLARE_DYNAMIC(CExtReportGridWnd)

 public:
  // Bits of m_nReportFlags set only while the grid paints its headers for a
  // column being dragged.
  enum : BYTE {
    FLAG_PAINTING_DRAGGED_HEADER = 0x01,
    FLAG_PAINTING_DRAG_TARGET = 0x02,
  };

  // Loads the shared header image when it is still empty.
  CExtReportGridWnd();
  ~CExtReportGridWnd() override;

// Attributes
  // The header background every report grid shares: 8 x 22 pixels, 24 bits
  // per pixel, the last 4 rows a bottom edge.
  static CExtBitmap g_bmpHeaderImage;
  BYTE m_nReportFlags;

  bool IsPaintingDraggedHeaders() const {
    return (m_nReportFlags & (FLAG_PAINTING_DRAGGED_HEADER | FLAG_PAINTING_DRAG_TARGET)) != 0;
  }

// Implementation
  // Builds the shared header image; false when it cannot be made.
  static bool LoadHeaderImage();
};

class CExtReportGridColumn : public CObject {
  DECLARE_DYNCREATE(CExtReportGridColumn)

 public:
  explicit CExtReportGridColumn(CExtReportGridWnd* pReportGrid = NULL);
  ~CExtReportGridColumn() override;

// Attributes
  CExtReportGridWnd* GetReportGrid() const { return m_pReportGrid; }

 private:
  CExtReportGridWnd* m_pReportGrid;
};
