#pragma once
// The report grid and its column header cell, as far as the painters read
// them.
//
//   CExtReportGridWnd      the report grid window and its header state
//   CExtReportGridColumn   a column of a report grid: a header cell that
//                          knows its grid
//
// FIXME: only what the painters read stands yet (the header state, the
// shared header image, the column's grid); the report grid comes with the
// tree and report grid work.

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/gridcells/CExtGridCellHeader.h"

class CExtReportGridWnd : public CWnd {
  DECLARE_DYNAMIC(CExtReportGridWnd)

 public:
  // Header state bits the painters read. Both are set only while the grid
  // paints its headers for a column being dragged.
  enum : BYTE {
    HEADER_STATE_DRAG = 0x01,
    // The native look shows the header row hot then.
    HEADER_STATE_HOT = 0x02,
  };

  // Loads the shared header image when it is still empty.
  // Header style bits: either one frames every column header.
  enum : DWORD {
    HEADER_STYLE_FRAMED = 0x01,
    HEADER_STYLE_FRAMED_FLAT = 0x02,
  };

  CExtReportGridWnd();
  virtual ~CExtReportGridWnd();

// Attributes
  BYTE m_nHeaderState;
  DWORD m_dwHeaderStyle;
  bool IsHeaderFramed() const {
    return (m_dwHeaderStyle & (HEADER_STYLE_FRAMED | HEADER_STYLE_FRAMED_FLAT)) != 0;
  }
  bool IsHeaderHot() const { return (m_nHeaderState & HEADER_STATE_HOT) != 0; }
  bool IsPaintingDraggedHeaders() const {
    return (m_nHeaderState & (HEADER_STATE_DRAG | HEADER_STATE_HOT)) != 0;
  }
  // The header background every report grid shares: 8 x 22 pixels, 24 bits
  // per pixel, the last 4 rows a bottom edge.
  static CExtBitmap g_bmpHeaderImage;

// Implementation
  // Builds the shared header image; false when it cannot be made.
  static bool LoadHeaderImage();
};

class CExtReportGridColumn : public CExtGridCellHeader {
  DECLARE_DYNCREATE(CExtReportGridColumn)

 public:
  // Paint flags of a column header the painters read: hovered, and the
  // column's menu open; both show the hot header.
  enum : LPARAM { PAINT_HOVER = 0x001, PAINT_MENU_OPEN = 0x200 };

  explicit CExtReportGridColumn(CExtReportGridWnd* pReportGrid = NULL);
  virtual ~CExtReportGridColumn();

// Attributes
  // The grid that owns the column; null for a column of no grid.
  CExtReportGridWnd* GetReportGrid() const { return m_pReportGrid; }

 private:
  CExtReportGridWnd* m_pReportGrid;
};
