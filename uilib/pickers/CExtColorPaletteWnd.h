#pragma once
// CExtColorPaletteWnd: a scrolling child window that shows an array of
// colours as a grid of small square cells, reflowed into as many columns as
// the view holds. A left click on a cell makes its colour the selected
// colour, a right click the highlighted one; both may show in a swatch area
// that takes the grid's top-left 2 x 2 cells. Tool tips give a colour in
// hexadecimal with its position. It scrolls vertically with its own bar
// control (id 1).
//
// The palette style (the STYLE_ bits) comes from the low word of the window
// style when the window is made or subclassed. A class that must react to
// the user's choice overrides RepaintCellChange.

#include "classlib/CArray.h"
#include "classlib/CCommonControls.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollWnd.h"

class CExtColorPaletteWnd : public CExtScrollWnd {
  DECLARE_DYNCREATE(CExtColorPaletteWnd)

 public:
  // Palette style bits.
  enum : DWORD {
    STYLE_SWATCH_AREA = 0x01,     // the top-left 2 x 2 cells show the swatches
    STYLE_HIGHLIGHT_SWATCH = 0x02,  // the highlighted swatch shows (and is hit)
    STYLE_NO_DUPLICATES = 0x04,   // duplicates go whenever colours are set
    STYLE_NO_VSCROLL = 0x08,      // the content reports no height
    STYLE_TOOLTIPS = 0x10,
    STYLE_FOCUS_ON_CLICK = 0x20,  // set by WS_TABSTOP
    STYLE_CENTERED = 0x40,        // the grid is centred in a wider view
    STYLE_DEFAULT = 0x57,
  };
  // Cell codes beside the colour indexes.
  enum : INT { CELL_NONE = -1, CELL_SELECTED = -2, CELL_HIGHLIGHTED = -3 };
  // Press flags beside MK_SHIFT and MK_CONTROL.
  enum : INT { PRESS_LEFT = 0x01, PRESS_RIGHT = 0x02, PRESS_MIDDLE = 0x10 };
  // The window class, registered once on first use.
  static const char* const g_lpszClassName;
  // The scroll bar control's id.
  enum : UINT { ID_SCROLL_BAR = 1, ID_TIP_TOOL = 1 };

  CExtColorPaletteWnd();
  ~CExtColorPaletteWnd() override;

  static bool RegisterColorPaletteWndClass();

// Attributes
  DWORD GetPaletteStyle() const { return m_dwPaletteStyle; }
  COLORREF GetSelectedColor() const { return m_clrSelected; }
  COLORREF GetHighlightedColor() const { return m_clrHighlighted; }
  INT GetColorCount() const { return INT(m_arrColors.GetSize()); }
  COLORREF GetColorAt(INT nIndex) const { return m_arrColors[nIndex]; }
  INT GetPressedCell() const { return m_nPressedCell; }
  // Fewest and most columns (each raised to 2 with the swatch area).
  INT m_nMinColumns;
  INT m_nMaxColumns;
  // Set before the window is made: no scroll bar control.
  bool m_bNoScrollBar;
  // The tip control (created on the first mouse move with tips on).
  CToolTipCtrl& GetToolTip() { return m_wndToolTip; }

// Operations
  // Appends the colours (after emptying with bReplace); duplicates go with
  // STYLE_NO_DUPLICATES; bRecalc lays the view out again.
  void SetColors(const CArray<COLORREF, COLORREF>& arrColors, bool bReplace = true,
                 bool bRecalc = true);
  // Keeps the first of equal colours; true when something went.
  bool RemoveDuplicateColors(bool bRecalc = true);
  // The first cell of the colour; else CELL_SELECTED or CELL_HIGHLIGHTED
  // when a shown swatch holds it; else -1.
  INT FindColor(COLORREF clr) const;
  // Both return the previous colour.
  COLORREF SetSelectedColor(COLORREF clr, bool bRepaint = true);
  COLORREF SetHighlightedColor(COLORREF clr, bool bRepaint = true);
  // Returns the previous style.
  DWORD ModifyStyleBits(DWORD dwRemove, DWORD dwAdd, bool bRecalc = true);
  // The cell (or swatch code) under a client point; its client rectangle
  // and colour when asked for.
  INT LocateCell(INT x, INT y, RECT* pRectCell = NULL, COLORREF* pClr = NULL) const;
  // The columns the view holds now.
  INT GetColumnCount() const;

// Overrideables
  virtual void GetCellMetrics(CSize& sizeCell, CSize& sizeGap, CSize& sizeMargin) const;
  // Content coordinates (not scrolled).
  virtual void CalcCellRect(INT nIndex, RECT& rcCell, INT nColumns, const CSize& sizeCell,
                            const CSize& sizeGap, const CSize& sizeMargin) const;
  virtual void CalcExtraCellRects(RECT& rcArea, RECT& rcSelected, RECT& rcHighlighted) const;
  virtual INT CalcColumnCount(INT nMinColumns, INT nMaxColumns) const;
  virtual INT CalcContentHeight() const;
  virtual bool GetVisibleRowRange(INT& nFirstRow, INT& nLastRow, bool& bSwatchArea) const;
  virtual bool GetRowCellRange(INT nRow, INT& nFirst, INT& nLast) const;
  virtual CString GetCellTipText(INT nIndex, CPoint pt, const RECT& rcCell, COLORREF clr) const;
  virtual bool OnCellClick(INT nIndex, INT nPressFlags, bool bPressed, CPoint pt,
                           const RECT& rcCell, COLORREF clr);
  virtual bool RepaintCellChange(bool bSelected, COLORREF clrOld, COLORREF clrNew, bool bRepaint);
  virtual void PaintCellSwatch(CDC* pDC, INT nIndex, const RECT& rcCell, COLORREF clrFill,
                               COLORREF clrFrame);
  virtual INT GetTipMaxWidth() const;
  virtual bool CreateScrollBarCtrl();
  virtual void FocusOnClick();
  virtual void RefreshScrollLayout();
  virtual void CancelHover();

// CExtScrollWnd overrides
  CSize GetScrollTotalSize() override;
  CSize GetScrollPageSize(int nDirection) override;
  CSize GetScrollLineSize(int nDirection) override;
  void OnPaintScrollContent(CDC& dc) override;
  bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  // The members raised to 2 with the swatch area.
  INT EffectiveMinColumns() const;
  INT EffectiveMaxColumns() const;
  // Colours plus the four reserved cells of the swatch area.
  INT CountWithReserved() const;
  INT GetRowCount() const;
  // The view rectangle; empty without a window.
  CRect ViewRect() const;
  // The client rectangle of a content rectangle.
  CRect ToClient(const RECT& rcContent) const;
  // The horizontal shift that centres the grid (STYLE_CENTERED).
  INT CenteringShift() const;
  void OnButtonDown(INT nButtonBit, WPARAM wParam, LPARAM lParam);
  void OnButtonUp(INT nButtonBit, LPARAM lParam);
  void UpdateTip(WPARAM wParam, LPARAM lParam);
  // Removes the tip's tool and hides the tip.
  void RemoveTipTool();

  DWORD m_dwPaletteStyle;
  INT m_nPressedCell;
  INT m_nPressFlags;
  COLORREF m_clrSelected;
  COLORREF m_clrHighlighted;
  CArray<COLORREF, COLORREF> m_arrColors;
  CToolTipCtrl m_wndToolTip;
  bool m_bStyleFromWindow;
  CExtScrollBar m_wndScrollBar;
  // Between PreCreateWindow and WM_CREATE of a window this class makes.
  bool m_bCreating;
};
