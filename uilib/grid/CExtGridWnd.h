#pragma once
// CExtGridWnd: the grid window, as far as the painters read it while they
// fill a cell's background: the cell's own colour hook, the grid's colours
// and highlight brushes, and its column and row counts.
//
// FIXME: only what the painters read stands yet; cells, layout, scrolling
// and input come with the grid work.

#include "classlib/CWnd.h"

class CExtGridWnd : public CWnd {
  DECLARE_DYNAMIC(CExtGridWnd)

 public:
  // Where an outer (header) cell sits: 0x100 marks the outer area, then
  // 0x01 top, 0x02 bottom, 0x04 left, 0x08 right; the corners combine two.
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
  // Cell background flags: three highlight levels (each a pair, for the
  // column and for the row), a selection that leaves a gap at its right or
  // bottom edge, and a framed cell.
  enum : DWORD {
    BG_HIGHLIGHT_1 = 0x0001 | 0x0002,
    BG_HIGHLIGHT_2 = 0x0004 | 0x0008,
    BG_HIGHLIGHT_3 = 0x0010 | 0x0020,
    BG_SELECTED_GAP_RIGHT = 0x0080,
    BG_SELECTED_GAP_BOTTOM = 0x0100,
    BG_FRAMED = 0x0200,
  };
  // The cell a background is asked for; the grid passes its address as the
  // lParam of CExtPaintManager::DrawGridBackground. Negative numbers are
  // outer areas without a cell of their own.
  struct CELL_BACKGROUND_INFO {
    LONG m_nColNo;
    LONG m_nRowNo;
    UINT m_nOuterType;  // OUTER_*
    DWORD m_dwFlags;    // BG_*
  };
  // Colour index of the selection fill in OnSiwGetSysColor.
  enum : INT { COLOR_SELECTION = COLOR_3DDKSHADOW };

  CExtGridWnd();
  ~CExtGridWnd() override;

// Attributes
  LONG m_nColumnCount, m_nRowCount;
  // Answered by OnGridQueryHighlightBrush, highest level first; null: none.
  HBRUSH m_arrHighlightBrushes[3];

// Overrideables
  virtual LONG ColumnCountGet() const;
  virtual LONG RowCountGet() const;
  // A data cell's own background colour, or -1 for the look's.
  virtual COLORREF OnGridQueryBackgroundColor(LONG nColNo, LONG nRowNo, DWORD dwFlags);
  // The grid's colour of a system colour index.
  virtual COLORREF OnSiwGetSysColor(INT nIndex) const;
  // The brush of highlight level -1, -2 or -3 (highest first); null for
  // another level.
  virtual HBRUSH OnGridQueryHighlightBrush(INT nLevel) const;
};
