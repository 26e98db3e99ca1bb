#pragma once
// CExtGridBaseWnd: the window base of every grid. It knows how many inner
// columns and rows there are (-1: the axis is virtual, endless), how many
// outer (header and footer) columns and rows frame them on each side and how
// wide and high each is, where the scrolled view lies, which cell has the
// focus, which rectangles are selected, which cell is hovered and what the
// mouse is tracking. It holds no cell data: a derived grid answers the extent
// queries from its cells and paints them.
//
// One walk over the visible areas (WalkVisibleAreas) serves painting and hit
// testing, so what is painted at a pixel is what a click there hits.
//
// Files: CExtGridBaseWnd.cpp (model, extents, view, scrolling, messages),
// CExtGridBaseWndWalk.cpp (walk, hit test, cell painting),
// CExtGridBaseWndSelection.cpp (selection, focus, keys),
// CExtGridBaseWndHover.cpp (hover, cursors, tips, content expand, timers),
// CExtGridBaseWndOuter.cpp (outer areas and corners),
// CExtGridBaseWndMouse.cpp (mouse selection, resizing, item drag).

#include "classlib/CArray.h"
#include "classlib/CCommonControls.h"
#include "classlib/CMap.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"
#include "uilib/grid/CExtGridExtentSums.h"
#include "uilib/grid/CExtGridHitTestInfo.h"

class CExtPopupMenuTipWnd;

class CExtGridBaseWnd : public CExtScrollItemWnd {
  DECLARE_DYNCREATE(CExtGridBaseWnd)

 public:
  // Scroll-item style bits of the grid (bits 0-3 are the scroll types).
  enum : DWORD {
    GRID_WALK_BY_COLUMNS = 0x00000100,
    GRID_UNIFORM_COLUMNS = 0x00000200,
    GRID_UNIFORM_ROWS = 0x00000400,
    GRID_MULTI_ROW = 0x00000800,
    GRID_FOCUS_MASK = 0x00003000,
    GRID_FOCUS_NONE = 0x00000000,
    GRID_FOCUS_CELLS = 0x00001000,
    GRID_FOCUS_ROWS = 0x00002000,
    GRID_FOCUS_COLUMNS = 0x00003000,
    GRID_MULTI_COLUMN = 0x00008000,
    GRID_OUTER_SELECTS_ROW = 0x00010000,
    GRID_OUTER_SELECTS_COLUMN = 0x00020000,
    GRID_RESIZE_COLUMNS_OUTER = 0x00040000,
    GRID_RESIZE_ROWS_OUTER = 0x00100000,
    GRID_RESIZE_COLUMNS_INNER = 0x00200000,
    GRID_RESIZE_ROWS_INNER = 0x00400000,
    GRID_RESIZE_ANY = 0x00740000,
    GRID_FOCUS_TO_RANGE_END = 0x00800000,
    GRID_MULTI_AREA = 0x01000000,
    GRID_SELECTION_WITHOUT_FOCUS = 0x02000000,
    GRID_HORZ_LINES = 0x04000000,
    GRID_VERT_LINES = 0x08000000,
    GRID_DRAG_SELECTS = 0x10000000,
    GRID_XOR_SELECTION = 0x20000000,
    GRID_LIVE_RESIZE_COLUMNS = 0x40000000,
    GRID_LIVE_RESIZE_ROWS = 0x80000000,
  };
  // Extended scroll-item style bits of the grid.
  enum : DWORD {
    GRID_EX_HOVER_INNER = 0x00000001,
    GRID_EX_HOVER_OUTER = 0x00000002,
    GRID_EX_HL_INNER_ROW = 0x00000004,
    GRID_EX_HL_OUTER_ROW = 0x00000008,
    GRID_EX_HL_INNER_COLUMN = 0x00000010,
    GRID_EX_HL_OUTER_COLUMN = 0x00000020,
    GRID_EX_HL_HOVER_INNER = 0x00000040,
    GRID_EX_HL_HOVER_OUTER = 0x00000080,
    GRID_EX_SEL_COLUMN_INNER = 0x00000100,
    GRID_EX_SEL_COLUMN_OUTER = 0x00000200,
    GRID_EX_SEL_ROW_INNER = 0x00000400,
    GRID_EX_SEL_ROW_OUTER = 0x00000800,
    GRID_EX_FOCUS_COLUMN_INNER = 0x00001000,
    GRID_EX_FOCUS_COLUMN_OUTER = 0x00002000,
    GRID_EX_FOCUS_ROW_INNER = 0x00004000,
    GRID_EX_FOCUS_ROW_OUTER = 0x00008000,
    GRID_EX_TIP_TOP = 0x00010000,
    GRID_EX_TIP_BOTTOM = 0x00020000,
    GRID_EX_TIP_LEFT = 0x00040000,
    GRID_EX_TIP_RIGHT = 0x00080000,
    GRID_EX_EXPAND_TOP = 0x00100000,
    GRID_EX_EXPAND_BOTTOM = 0x00200000,
    GRID_EX_EXPAND_LEFT = 0x00400000,
    GRID_EX_EXPAND_RIGHT = 0x00800000,
    GRID_EX_TIP_INNER = 0x01000000,
    GRID_EX_EXPAND_INNER = 0x02000000,
    GRID_EX_TIPS_MASK = 0x03FF0000,
    GRID_EX_CORNERS = 0x04000000,
    GRID_EX_ZIGZAG = 0x08000000,
    GRID_EX_DATA_PROVIDER_COUNTS = 0x10000000,
    GRID_EX_THEMED_HEADERS = 0x20000000,
    GRID_EX_PAINTER_COLORS = 0x80000000,
  };
  // Tracking modes of the mouse.
  enum e_Tracking : INT {
    TRACK_NONE = 0,
    TRACK_OUTER_ROWS = 1,
    TRACK_OUTER_COLUMNS = 2,
    TRACK_ROWS = 3,
    TRACK_COLUMNS = 4,
    TRACK_CELLS_ROWS = 5,
    TRACK_CELLS_COLUMNS = 6,
    TRACK_CELLS = 7,
    TRACK_RESIZE_COLUMN = 8,
    TRACK_RESIZE_ROW = 9,
    TRACK_ITEM_DRAG = 10,
  };
  // Window timers.
  enum : UINT {
    TIMER_HOVER_RETRY = 654,    // 10 ms while a popup menu is tracked
    TIMER_EXPAND_DELAY = 653,   // once, after the content-expand delay
    TIMER_EXPAND_POLL = 652,    // 20 ms while the content-expand window shows
    TIMER_BUTTON_REPEAT = 651,  // the grid window's cell-button repeat
  };
  // Cursor resources of the library.
  enum : UINT {
    IDC_GRID_ROW_RESIZE = 30260,
    IDC_GRID_COLUMN_RESIZE = 30262,
    IDC_GRID_SELECT_FROM_TOP = 30275,
    IDC_GRID_SELECT_FROM_BOTTOM = 30276,
    IDC_GRID_SELECT_FROM_RIGHT = 30277,
    IDC_GRID_SELECT_FROM_LEFT = 30278,
  };

  CExtGridBaseWnd();
  ~CExtGridBaseWnd() override;

// Attributes
  // Answer of WM_MOUSEACTIVATE; 1 or 2 also takes the focus on a left press.
  UINT m_nMouseActivateCode;
  // Scroll types an axis returns to when it leaves virtual mode.
  SCROLL_TYPE m_eRestoreHorzType, m_eRestoreVertType;
  // Edge zones of a cell's inner rectangle: left, top, right, bottom.
  CRect m_rcContentMargins;
  HCURSOR m_hCursorDefault, m_hCursorResizeColumn, m_hCursorResizeRow;
  // Loaded on first use: top, bottom, left, right outer cells.
  HCURSOR m_hCursorOuterSelect[4];
  // Cell parts: inner cell, focus arrow, sort arrow, icon, buttons 0..3, check.
  HCURSOR m_hCursorInner, m_hCursorFocusArrow, m_hCursorSortArrow, m_hCursorIcon,
      m_hCursorButton[4], m_hCursorCheck;
  LONG m_nCountRows, m_nCountColumns;
  LONG m_nCountOuterTop, m_nCountOuterLeft, m_nCountOuterBottom, m_nCountOuterRight;
  LONG m_nDefaultColumnWidth, m_nDefaultRowHeight;
  CRect m_rcOuterTop, m_rcOuterBottom, m_rcOuterLeft, m_rcOuterRight;
  CRect m_rcOuterTopLeft, m_rcOuterTopRight, m_rcOuterBottomLeft, m_rcOuterBottomRight;
  CRect m_rcViewCache;  // empty: not cached
  LONG m_nFocusColumn, m_nFocusRow;
  // From the pointer to the tracked cell's inner right and bottom edge.
  LONG m_nResizeGrabX, m_nResizeGrabY;
  enum : BYTE {
    STATE_IN_CANCEL_MODE = 0x01,
    STATE_VIRTUAL_HORZ_SCROLL = 0x02,
    STATE_VIRTUAL_VERT_SCROLL = 0x04,
  };
  BYTE m_nStateBits;
  // Inclusive indexes (left/right columns, top/bottom rows), not normalised:
  // the first corner is the anchor, the second the moving end.
  CArray<CRect, const CRect&> m_arrSelAreas;
  CExtGridHitTestInfo m_htHover, m_htTracked, m_htContentExpand, m_htSpare, m_htDragStart;
  UINT m_nTimerHoverRetry, m_nTimerExpandDelay, m_nTimerExpandPoll, m_nTimerButtonRepeat;
  CMap<LONG, LONG, LONG, LONG> m_mapOuterWidthLeft, m_mapOuterWidthRight;
  CMap<LONG, LONG, LONG, LONG> m_mapOuterHeightTop, m_mapOuterHeightBottom;
  INT m_eTracking;  // e_Tracking
  LONG m_nTrackMin, m_nTrackMax, m_nTrackExtent;
  HWND m_hWndInplaceEditor;
  CToolTipCtrl m_wndToolTip;
  CExtContentExpandWnd m_wndContentExpand;
  INT m_nContentExpandOption, m_nTipOption;

  DWORD GetFocusMode() const { return GetScrollItemWndStyle() & GRID_FOCUS_MASK; }
  bool IsUniformRowHeight() const { return (GetScrollItemWndStyle() & GRID_UNIFORM_ROWS) != 0; }
  bool IsUniformColumnWidth() const {
    return (GetScrollItemWndStyle() & GRID_UNIFORM_COLUMNS) != 0;
  }
  bool HasStyleBit26() const { return (GetScrollItemWndStyle() & GRID_HORZ_LINES) != 0; }
  bool HasStyleBit27() const { return (GetScrollItemWndStyle() & GRID_VERT_LINES) != 0; }
  bool IsSelectionEmpty() const { return m_arrSelAreas.GetSize() == 0; }
  // The rectangles of the outer areas and corners by their area flags;
  // NULL for other flags.
  const CRect* GetOuterAreaRect(DWORD dwAreaFlags) const;

// Overrideables (in slot order)
  // 1. The record (its point set) filled by the walk.
  virtual CExtGridHitTestInfo& HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges,
                                       bool bDropLeadingEdges, bool bComputeDropHalf = false);
  virtual LONG GetOuterColumnCountLeft() const;
  virtual LONG GetOuterColumnCountRight() const;
  virtual LONG SetOuterColumnCountLeft(LONG nCount, bool bRedraw = true);
  virtual LONG SetOuterColumnCountRight(LONG nCount, bool bRedraw = true);
  virtual LONG GetOuterRowCountTop() const;
  virtual LONG GetOuterRowCountBottom() const;
  virtual LONG SetOuterRowCountTop(LONG nCount, bool bRedraw = true);
  virtual LONG SetOuterRowCountBottom(LONG nCount, bool bRedraw = true);
  // 10. With bZeroWithoutRows (columns) or bZeroWithoutColumns (rows) the
  // extent is 0 while there are no inner rows (columns).
  virtual INT GetOuterColumnWidth(bool bLeft, LONG nIndex, bool bZeroWithoutRows = false) const;
  virtual INT GetOuterRowHeight(bool bTop, LONG nIndex, bool bZeroWithoutColumns = true) const;
  virtual void SetOuterColumnWidth(bool bLeft, LONG nIndex, INT nWidth);
  virtual void SetOuterRowHeight(bool bTop, LONG nIndex, INT nHeight);
  virtual void ResetOuterExtents(bool bLeft, bool bRight, bool bTop, bool bBottom);
  // 15.
  virtual LONG GetColumnCount() const;
  virtual LONG SetColumnCount(LONG nCount, bool bRedraw = true);
  virtual bool InsertColumns(LONG nPos, LONG nCount, bool bRedraw = true);
  virtual LONG RemoveColumns(LONG nFirst, LONG nCount, bool bRedraw = true);
  virtual LONG GetRowCount() const;
  // 20.
  virtual LONG SetRowCount(LONG nCount, bool bRedraw = true);
  virtual bool InsertRows(LONG nPos, LONG nCount, bool bRedraw = true);
  virtual LONG RemoveRows(LONG nFirst, LONG nCount, bool bRedraw = true);
  virtual INT GetDefaultColumnWidth() const;
  virtual INT SetDefaultColumnWidth(INT nWidth, bool bRedraw = true);
  // 25.
  virtual INT GetDefaultRowHeight() const;
  virtual INT SetDefaultRowHeight(INT nHeight, bool bRedraw = true);
  virtual bool EnsureColumnVisible(LONG nColumn, bool bRedraw = true);
  virtual bool EnsureRowVisible(LONG nRow, bool bRedraw = true);
  virtual LONG CountSelectionAreasAt(LONG nColumn, LONG nRow) const;
  // 30.
  virtual bool IsCellSelectedForPaint(LONG nColumn, LONG nRow) const;
  virtual bool IsCellSelected(LONG nColumn, LONG nRow) const;
  virtual LONG GetSelectionAreaCount() const;
  virtual CRect GetSelectionArea(bool bNormalize, LONG nIndex) const;
  virtual bool RemoveSelectionArea(LONG nIndex, bool bRedraw = true);
  // 35.
  virtual bool ReplaceSelectionArea(LONG nIndex, const RECT& rc, bool bRedraw = true);
  virtual bool InsertSelectionArea(LONG nPos, const RECT& rc, bool bRedraw = true);
  virtual bool SelectRange(const RECT& rc, bool bClearFirst, bool bReplaceLast,
                           bool bRedraw = true);
  virtual bool ClearSelection(bool bSelectFocus, bool bRedraw = true);
  virtual LONG FindNextSelectedIndex(bool bAlongRow, bool bForward, LONG nColumn,
                                     LONG nRow) const;
  // 40. (column, row)
  virtual CPoint GetFocusedCell() const;
  virtual CPoint SetFocusedCell(CPoint ptNewFocus, bool bShowColumn = true, bool bShowRow = true,
                                bool bSelect = true, bool bRedraw = true, bool* pbVetoed = NULL);
  virtual void SplitSelectionAreas(bool bByColumns, bool bByRows);
  virtual bool CalcCellRects(LONG nColumn, LONG nRow, INT nColType, INT nRowType, RECT* prcCell,
                             RECT* prcInner, LONG* pnVisibleColumn, LONG* pnVisibleRow);
  // 44. Painting when the context has a handle and no record is given,
  // else hit testing the record's point.
  virtual void WalkVisibleAreas(CDC& dc, bool bFocus, CExtGridHitTestInfo* pHT);
  // 45. One cell; outer indexes plain.
  virtual void PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn,
                         LONG nRow, const RECT& rcCell, const RECT& rcInner,
                         const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwPaintFlags);
  virtual COLORREF QueryCellBackColor(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow,
                                      LONG nColumn, LONG nRow, INT nColType, INT nRowType,
                                      DWORD dwAreaFlags, DWORD dwPaintFlags);
  virtual bool AreGridLinesVisible(bool bHorz, CDC& dc, LONG nVisibleColumn, LONG nVisibleRow,
                                   LONG nColumn, LONG nRow, INT nColType, INT nRowType,
                                   DWORD dwAreaFlags, DWORD dwPaintFlags);
  virtual void AdjustCellContentRect(LONG nColumn, LONG nRow, INT nColType, INT nRowType,
                                     RECT& rcCell, RECT& rcInner);
  // Before and after the cells of a series with extra space, while painting.
  virtual void OnRowWalk(bool bAfter, CDC& dc, const RECT& rcRow, const RECT& rcInnerRow,
                         CExtGridHitTestInfo* pHT, LONG nFirst, const RECT& rcVisibleRange,
                         DWORD dwAreaFlags, bool bFocus);
  // 50.
  virtual void OnColumnWalk(bool bAfter, CDC& dc, const RECT& rcColumn,
                            const RECT& rcInnerColumn, CExtGridHitTestInfo* pHT, LONG nFirst,
                            const RECT& rcVisibleRange, DWORD dwAreaFlags, bool bFocus);
  virtual void CalcVisibleColumnRange(LONG& nFirst, LONG& nLast, LONG& xFirst);
  virtual void CalcVisibleRowRange(LONG& nFirst, LONG& nLast, LONG& yFirst);
  virtual void PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags);
  virtual CRect GetContentMargins() const;
  // 55.
  virtual LONG CalcColumnsExtent(LONG nCount);
  virtual LONG CalcRowsExtent(LONG nCount);
  virtual bool SelectCursor(const CExtGridHitTestInfo& htInfo);
  virtual bool QueryColumnExtentRange(LONG nColumn, INT* pnMin, INT* pnMax);
  virtual bool QueryRowExtentRange(LONG nRow, INT* pnMin, INT* pnMax);
  // 60.
  virtual bool IsHoverSuspended();
  virtual void ResetHover(bool bReleaseCapture = true);
  // The point in client coordinates, or NULL for the cursor position.
  virtual bool UpdateHover(const POINT* pptClient = NULL);
  virtual void OnHoverChanged(const CExtGridHitTestInfo& htOld, const CExtGridHitTestInfo& htNew,
                              LPARAM lReserved, bool bHideTips);
  // nButton 1 left, 2 right, 4 middle; nEvent 0 up, 1 down, 2 double
  // click, 3 a plain press about to change the selection.
  virtual bool OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point);
  // 65.
  virtual bool OnGridSysKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual bool OnGridKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags);
  // Cell address, the cell's extra and inner rectangles, the editor's
  // rectangle (empty: the cell's text part); false here.
  virtual bool BeginInplaceEdit(LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                                INT nColType, INT nRowType, const RECT& rcCellExtra,
                                const RECT& rcCell, const RECT& rcInplaceControl,
                                bool bContinueMsgLoop = true, LPCSTR strStartEditText = NULL);
  virtual bool IsSelectionModifiable();
  virtual void OnSelectionChanged();
  // 70.
  virtual bool OnFocusChanging(CPoint ptOld, CPoint ptNew, bool& bShowColumn, bool& bShowRow,
                               bool& bSelect, bool& bRedraw);
  virtual void OnFocusChanged(CPoint ptOld, CPoint ptNew);
  virtual void ClampExtent(INT* pnExtent, INT nMin, INT nMax, const CExtGridHitTestInfo& htInfo,
                           bool bColumn);
  virtual void TrackResizeStep(bool bStart, bool bEnd, const POINT* pPoint);
  virtual void ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent);
  // 75.
  virtual void AdjustSelectionRect(RECT& rc) const;
  virtual void AddSelectionRect(const RECT& rc);
  virtual void InvalidateHoverHighlight(const CExtGridHitTestInfo& htInfo);
  virtual CExtPopupMenuTipWnd* GetTipWindow();
  virtual void ShowTipText(CExtPopupMenuTipWnd* pTip, LPCTSTR lpszText);
  // 80.
  virtual bool ShowCellTooltip(const CExtGridHitTestInfo& htInfo);
  virtual bool ShowCellContentExpand(const CExtGridHitTestInfo& htInfo, INT nDelayMs);
  virtual bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data);
  virtual bool HandleEditStartKey(UINT nChar);
  virtual bool CanStartItemDrag();
  // 85.
  virtual CSize QueryDragThreshold();
  virtual bool PrepareItemDrag(const CExtGridHitTestInfo& htInfo);
  virtual void DoItemDrag(const CExtGridHitTestInfo& htStart);

// Operations
  CPoint FocusCell(bool bRedraw = true);
  void SelectFocusArea(CPoint ptCell, bool bClearFirst, bool bReplaceLast, bool bRedraw);
  LONG FindNextSelectedRowInColumn(LONG nColumn, LONG nRow) const;
  LONG FindNextSelectedRow(LONG nColumn) const;
  CPoint FitFocusToVirtualView(CPoint ptFocus);
  void RefocusVirtualAxes(bool bRedraw);
  void UpdateCursorAt(CPoint ptClient);
  void UpdateCursor();
  // Hides the shared tip, deactivates the tooltip control, cancels
  // tooltips and dismisses the content-expand window (emptying its record).
  void CloseTipsAndExpand(bool bDismissExpand = true);
  bool IsAnyTipOrExpandStyle() const {
    return (GetScrollItemWndStyleEx() & GRID_EX_TIPS_MASK) != 0;
  }

// CExtScrollItemWnd overrides
  DWORD ModifyScrollItemWndStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate = false) override;
  bool RefreshScrolling() override;
  CSize GetItemExtent() override;
  CSize GetPageSizeInItems(int nDirection) override;
  int GetColumnExtent(int nColumn, int* pExtraBefore, int* pExtraAfter) override;
  int GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter) override;
  bool PaintItemCell(CDC& dc, LPARAM lReserved, int nColumnOrdinal, int nRowOrdinal, int nColumn,
                     int nRow, const RECT& rcCell, const RECT& rcItem,
                     const RECT& rcVisibleRange, bool& bStopFirst, bool& bStopSecond,
                     DWORD dwFlags, bool bFocus) override;
  bool PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow, const RECT& rcItemArea,
                          int nRowOrdinal, int nRow, const RECT& rcVisibleRange, bool& bStop,
                          DWORD dwFlags, bool bFocus) override;
  bool PaintItemsAlongColumn(CDC& dc, LPARAM lReserved, const RECT& rcColumn,
                             const RECT& rcItemArea, int nColumnOrdinal, int nColumn,
                             const RECT& rcVisibleRange, bool& bStop, DWORD dwFlags,
                             bool bFocus) override;
  void PaintVisibleItems(CDC& dc, bool bFocus) override;

// CExtScrollWnd overrides
  CSize GetScrollTotalSize() override;
  CRect CalcViewRect(bool bRepositionBars, const RECT* prcClient) override;
  CRect GetViewRect() override;
  bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
  bool ScrollByOffset(int dx, int dy, bool bDoScroll) override;
  void UpdateScrollBars() override;

// CWnd overrides
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 protected:
// Implementation
  // Where the walk starts along each axis, set by WalkVisibleAreas for the
  // series walks it calls.
  LONG m_nWalkFirstColumn, m_nWalkFirstRow, m_xWalkFirstColumn, m_yWalkFirstRow;
  bool m_bWalkVertFromRange, m_bWalkHorzFromRange;
  // Running totals of the inner extents of a pixel axis without uniform
  // extents. Kept only by grids whose extents come from cells, whose every
  // change advances the totals' stamp; a grid that answers extents from
  // elsewhere (an override of GetColumnExtent or GetRowExtent) leaves its
  // flag false and is summed on every call.
  CExtGridExtentSums m_sumsColumns, m_sumsRows;
  bool m_bSumColumnExtents, m_bSumRowExtents;

  // The axis' running totals, current, or NULL where the axis keeps none
  // (then its extents are summed as they are read).
  const CExtGridExtentSums* QueryExtentSums(bool bColumns);
  bool AreExtentSumsCurrent(bool bColumns) const;
  // Puts the extent of one series, just changed by the grid, in place in
  // totals that were current before the change.
  void PutSeriesExtentInPlace(bool bColumns, LONG nIndex, bool bWasCurrent);

  LRESULT HandleGridMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& bHandled);
  void HandleKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void HandleButton(UINT message, UINT nFlags, CPoint point, bool& bHandled);
  void HandleLButtonDown(UINT nFlags, CPoint point, bool& bHandled);
  void HandleLButtonUp(UINT nFlags, CPoint point, bool& bHandled);
  void HandleMouseMove(UINT nFlags, CPoint point, bool& bHandled);
  void HandleCancelMode();
  void HandleTimer(UINT_PTR nIDEvent, bool& bHandled);
  // One axis of the insert and remove fix-ups.
  bool InsertSeries(bool bColumns, LONG nPos, LONG nCount, bool bRedraw);
  LONG RemoveSeries(bool bColumns, LONG nFirst, LONG nCount, bool bRedraw);
  LONG SetSeriesCount(bool bColumns, LONG nCount, bool bRedraw);
  bool EnsureSeriesVisible(bool bColumns, LONG nIndex, bool bRedraw);
  void CalcVisibleSeriesRange(bool bColumns, LONG& nFirst, LONG& nLast, LONG& nStart);
  // The rows wholly in view (Page Up/Down).
  bool CalcRowsInView(LONG& nFirst, LONG& nLast);
  void SendScrollCode(bool bHorz, UINT nCode);
  bool HoldsCapture() const;
  bool IsRelatedToActiveWindow() const;
  HCURSOR LoadLibraryCursor(UINT nId) const;
  // Whether the axis of the row or column resize is resizable at the index.
  bool IsResizableAt(bool bColumn, LONG nIndex);
  void DrawResizeTracker(LONG nExtent);
  bool WalkOuterArea(CDC& dc, bool bPaint, bool bFocus, CExtGridHitTestInfo* pHT,
                     const CRect& rcArea, DWORD dwAreaFlags, bool bByRows,
                     const CRect& rcRange);
  DWORD CalcPaintFlags(LONG nColumn, LONG nRow, INT nColType, INT nRowType, bool bFocus);
  void PaintCorner3D(CDC& dc, const CRect& rc, DWORD dwAreaFlags);
};
