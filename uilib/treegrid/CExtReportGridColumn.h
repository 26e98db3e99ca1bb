#pragma once
// The report grid and its column header cell, as far as the painters read
// them.
//
//   CExtReportGridWnd      the report grid window and its header state
//   CExtReportGridColumn   a column of a report grid: a header cell that
//                          knows its grid
//
// FIXME: only what the painters read stands yet; the report grid comes with
// the tree and report grid work.

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCellHeader.h"

class CExtReportGridWnd : public CWnd {
  DECLARE_DYNAMIC(CExtReportGridWnd)

 public:
  // Header state bits the painters read.
  enum : BYTE {
    // The header row shows its hot look (the pointer is over it).
    HEADER_STATE_HOT = 0x02,
  };

  CExtReportGridWnd();
  virtual ~CExtReportGridWnd();

// Attributes
  BYTE m_nHeaderState;
  bool IsHeaderHot() const { return (m_nHeaderState & HEADER_STATE_HOT) != 0; }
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
