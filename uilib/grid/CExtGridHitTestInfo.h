#pragma once
// CExtGridHitTestInfo: what lies under a point of a grid window: the area,
// the cell (inner indexes, or for an outer cell its index within its side),
// the edge zones of the cell's inner rectangle the point is near, and the
// part of the cell a cell marks. The grid's one walk fills it; the grid also
// keeps several of them as state (the hovered cell, the tracked cell, ...).
//
// The area and paint flag values are shared by the walk, the cells and the
// painters.

#include "classlib/CRect.h"

class CExtGridHitTestInfo {
 public:
  // Area flags: where a point or a cell lies.
  enum : DWORD {
    AREA_TOP = 0x0001,     // top outer rows
    AREA_BOTTOM = 0x0002,  // bottom outer rows
    AREA_LEFT = 0x0004,    // left outer columns
    AREA_RIGHT = 0x0008,   // right outer columns
    AREA_OUTER = 0x0100,
    AREA_INNER = 0x0200,
    AREA_ROW_SIDES = AREA_TOP | AREA_BOTTOM,
    AREA_COLUMN_SIDES = AREA_LEFT | AREA_RIGHT,
    AREA_MASK = 0x030F,
    // Edge zones of the inner rectangle.
    EDGE_TOP = 0x0010,
    EDGE_BOTTOM = 0x0020,
    EDGE_LEFT = 0x0040,
    EDGE_RIGHT = 0x0080,
    EDGE_MASK = 0x00F0,
    // Cell parts; a cell sets at most one. PART_BUTTON is one of the cell's
    // buttons (m_nPartIndex tells which); PART_TEXT what is left after all
    // other parts.
    PART_CHECK = 0x0400,
    PART_ICON = 0x0800,
    PART_BUTTON = 0x1000,
    PART_TEXT = 0x2000,
    PART_CONTENT = 0x4000,  // the content area left after all other parts
    PART_SORT_ARROW = 0x8000,
    PART_FOCUS_ARROW = 0x10000,
    PART_MASK = 0x1FC00,
    // The point lies in the second half of an outer cell: the lower half
    // of a left or right one, the right half of a top or bottom one.
    DROP_AFTER = 0x20000,
  };
  // Area flags of the outer areas and corners.
  enum : UINT {
    OUTER_NONE = 0,
    OUTER_TOP = 0x101,
    OUTER_BOTTOM = 0x102,
    OUTER_LEFT = 0x104,
    OUTER_TOP_LEFT = 0x105,
    OUTER_BOTTOM_LEFT = 0x106,
    OUTER_RIGHT = 0x108,
    OUTER_TOP_RIGHT = 0x109,
    OUTER_BOTTOM_RIGHT = 0x10A,
  };
  // Paint flags the walk hands to every cell. The three highlight levels
  // are pairs (the column's bit and the row's bit): hover, a selected cell
  // in the series, the focused series. A pressed outer cell's series leaves
  // a gap at the right (column) or the bottom (row) of its fill.
  enum : DWORD {
    BG_HOVER_COLUMN = 0x0001,
    BG_HOVER_ROW = 0x0002,
    BG_SELECTED_IN_COLUMN = 0x0004,
    BG_SELECTED_IN_ROW = 0x0008,
    BG_FOCUS_COLUMN = 0x0010,
    BG_FOCUS_ROW = 0x0020,
    BG_HAS_FOCUS = 0x0040,
    BG_HIGHLIGHT_1 = BG_HOVER_COLUMN | BG_HOVER_ROW,
    BG_HIGHLIGHT_2 = BG_SELECTED_IN_COLUMN | BG_SELECTED_IN_ROW,
    BG_HIGHLIGHT_3 = BG_FOCUS_COLUMN | BG_FOCUS_ROW,
    BG_SELECTED_GAP_RIGHT = 0x0080,
    BG_SELECTED_GAP_BOTTOM = 0x0100,
    BG_PRESSED = BG_SELECTED_GAP_RIGHT | BG_SELECTED_GAP_BOTTOM,
    BG_FRAMED = 0x0200,
  };

  // A record for the point (-1, -1 when none is given), emptied.
  explicit CExtGridHitTestInfo(const POINT& ptClient);
  CExtGridHitTestInfo();
  CExtGridHitTestInfo(const CExtGridHitTestInfo& other) { CopyFrom(other); }
  CExtGridHitTestInfo& operator=(const CExtGridHitTestInfo& other) {
    CopyFrom(other);
    return *this;
  }

// Attributes (twenty 32-bit fields, in this order)
  CPoint m_ptClient;
  LONG m_nRowNo, m_nColNo;
  LONG m_nVisibleRowNo, m_nVisibleColNo;
  DWORD m_dwAreaFlags;
  CRect m_rcInner;  // the cell rectangle less its extra space
  CRect m_rcCell;
  CRect m_rcPart;   // the part whose bit is set
  INT m_nPartIndex;  // 0..3 for PART_BUTTON, else -1

  // -1 for a left (top) outer cell, 1 for a right (bottom) one, else 0.
  INT GetColumnType() const;
  INT GetRowType() const;
  // The area flags of a cell kind; (0, 0) is the inner view.
  static DWORD GetAreaFlags(INT nColType, INT nRowType);

  bool IsCorner() const;
  // False when the record addresses an inner or a (non-corner) outer cell.
  bool IsEmpty() const;
  bool IsValidInnerCell() const;
  // *pbColumnSide (may be null): true for a left or right outer cell.
  bool IsValidOuterCell(bool* pbColumnSide = NULL) const;
  // Strict: the inner rectangle has width and height; else neither is
  // negative.
  bool IsRectValid(bool bStrict) const;

// Operations
  // Point and indexes -1, flags 0, inner and part rectangles emptied, part
  // index -1; the cell rectangle stays.
  void Empty();
  void EmptyAtPoint(LONG x, LONG y);
  void CopyFrom(const CExtGridHitTestInfo& other);
  // Whether two records name the same target: the same inner cell, or the
  // same series of an outer side (whatever outer column or row of that
  // side). Optionally equal inner rectangles (non-empty ones when
  // bRequireNonEmpty) and equal drop halves.
  static bool CompareRecords(const CExtGridHitTestInfo& a, const CExtGridHitTestInfo& b,
                             bool bCompareRects, bool bRequireNonEmpty, bool bCompareDropHalf);
  bool IsEqual(const CExtGridHitTestInfo& other, bool bCompareRects, bool bRequireNonEmpty,
               bool bCompareDropHalf) const {
    return CompareRecords(*this, other, bCompareRects, bRequireNonEmpty, bCompareDropHalf);
  }
};
