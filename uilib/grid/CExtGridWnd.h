#pragma once
// CExtGridWnd: the grid window that shows cells. It adds to the grid base
// window a data provider holding one cell per addressable position, and
// answers every painting, measuring and hit-testing question of the base by
// asking the cell there. Nearly every cell step is first offered to one of
// the grid's hooks (On...Hook), so a behaviour can be changed by deriving
// either the cell or the grid.
//
// Storage: the provider's columns are the left outer columns, then the right
// outer columns, then the inner columns (rows likewise: top, bottom, inner).
// As the provider's sort event sink the window keeps the focus and the
// selection on the data that sorting or moving shifts.
//
// Files: CExtGridWnd.cpp (provider, cells, structure, painting, hit test,
// virtual axes), CExtGridWndExtents.cpp (extents, best fit, stretch),
// CExtGridWndSort.cpp (sort orders, arrows, the event interface),
// CExtGridWndEditing.cpp (editing in place, clicks, keys, cell buttons),
// CExtGridWndOuterDrag.cpp (outer cell press, drag and drop).
//
// The grid's modal loops (editing, cell button, outer press, outer drag)
// each have one process-wide guard: a second loop of a kind is refused
// while one runs. Each ends on WM_QUIT: its operation is cancelled, the
// capture released and WM_QUIT posted again once.

#include "uilib/grid/CExtGridBaseWnd.h"
#include "uilib/grid/CExtGridDataProvider.h"
#include "uilib/grid/CExtGridDataSortOrder.h"

#include <vector>

class CExtGridCell;
class COleDateTime;

class CExtGridWnd : public CExtGridBaseWnd, public CExtGridDataProvider::IDataProviderEvents {
  DECLARE_DYNCREATE(CExtGridWnd)

 public:
  // Behaviour style bits (GetBehaviorStyle).
  enum : DWORD {
    GRID_BSE_EDIT_OUTER_TOP = 0x00000001,
    GRID_BSE_EDIT_OUTER_BOTTOM = 0x00000002,
    GRID_BSE_EDIT_OUTER_LEFT = 0x00000004,
    GRID_BSE_EDIT_OUTER_RIGHT = 0x00000008,
    GRID_BSE_EDIT_INNER = 0x00000010,
    GRID_BSE_BUTTONS_PERSISTENT = 0x00000080,
    GRID_BSE_BUTTONS_FOCUSED_CELL = 0x00000100,
    GRID_BSE_BUTTONS_FOCUSED_ROW = 0x00000200,
    GRID_BSE_BUTTONS_FOCUSED_COLUMN = 0x00000400,
    GRID_BSE_BUTTONS_HOVERED_CELL = 0x00000800,
    GRID_BSE_BUTTONS_HOVER_ROW = 0x00001000,
    GRID_BSE_BUTTONS_HOVER_COLUMN = 0x00002000,
    GRID_BSE_BUTTONS_SELECTED = 0x00004000,
    GRID_BSE_BUTTONS_SEL_ROW = 0x00008000,
    GRID_BSE_BUTTONS_SEL_COLUMN = 0x00010000,
    GRID_BSE_BUTTONS_MASK = 0x0001FF80,
    GRID_BSE_EDIT_CELL_CLICK = 0x00020000,
    GRID_BSE_EDIT_FOCUSED_ONLY = 0x00040000,
    GRID_BSE_EDIT_DOUBLE_CLICK = 0x00080000,
    GRID_BSE_EDIT_F2_ENTER = 0x00100000,
    GRID_BSE_SORT_MULTI_COLUMNS = 0x00200000,
    GRID_BSE_SORT_MULTI_ROWS = 0x00400000,
    GRID_BSE_SORT_COLUMNS_TOP = 0x00800000,
    GRID_BSE_SORT_COLUMNS_BOTTOM = 0x01000000,
    GRID_BSE_SORT_ROWS_LEFT = 0x02000000,
    GRID_BSE_SORT_ROWS_RIGHT = 0x04000000,
    GRID_BSE_EDIT_BY_TYPING = 0x08000000,
    GRID_BSE_DEFAULT = 0x081E0090,
  };
  // Extended behaviour style bits (GetBehaviorStyleEx).
  enum : DWORD {
    GRID_BSE_EX_STRETCH_COLUMNS = 0x00001000,
    GRID_BSE_EX_STRETCH_ROWS = 0x00002000,
    GRID_BSE_EX_BEST_FIT_MASK = 0x00FFC000,
  };

  CExtGridWnd();
  ~CExtGridWnd() override;

  // The cell an in-place editor is open on (the editing loop runs while it
  // is set), the cell whose button, whose outer press and whose outer drag
  // is being tracked; null when none.
  static CExtGridCell* g_pCellInplaceEdit;
  static CExtGridCell* g_pCellButtonTracking;
  static CExtGridCell* g_pCellOuterPressTracking;
  static CExtGridCell* g_pCellOuterDragTracking;
  // Library option: the grid's loops run the thread's idle processing
  // before they wait for a message.
  static bool g_GridModalLoopIdle;
  // The cursor over a place where a dragged outer cell is removed.
  enum : UINT { IDC_GRID_OUTER_REMOVE = 30290 };

// Overrideables, in slot order
  virtual DWORD GetBehaviorStyle() const;
  // style = add OR (style AND NOT remove); answers the old style.
  virtual DWORD ModifyBehaviorStyle(DWORD dwAdd, DWORD dwRemove = 0, bool bUpdate = true);
  virtual DWORD GetBehaviorStyleEx() const;
  virtual DWORD ModifyBehaviorStyleEx(DWORD dwAdd, DWORD dwRemove = 0, bool bUpdate = true);
  // A memory provider is made on first use.
  virtual CExtGridDataProvider* GetDataProvider();
  // 6. Column and row count within their areas; types -1 left/top outer,
  // 1 right/bottom outer, 0 inner. Null outside the counts and for corners.
  virtual CExtGridCell* GetCell(LONG nColNo, LONG nRowNo, INT nColType = 0, INT nRowType = 0,
                                CRuntimeClass* pInitRTC = NULL, bool bAutoFindValue = false,
                                bool bUseColumnDefaultValue = true);
  // A null source clears the cells.
  virtual bool SetCellRange(LONG nColNo, LONG nRowNo, const CExtGridCell* pCellNewValue, LONG nColCount = 1,
                            LONG nRowCount = 1, INT nColType = 0, INT nRowType = 0, bool bRedraw = true);
  // False when the cell is not in view. The part rectangles come in the
  // order the layout makes them.
  virtual bool CalcCellPartRects(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, RECT* prcCellExtra = NULL,
                                 RECT* prcCell = NULL, RECT* prcCellRest = NULL, RECT* prcCellText = NULL,
                                 RECT* prcFocusArrow = NULL, RECT* prcIcon = NULL, RECT* prcCheck = NULL,
                                 RECT* prcSortArrow = NULL, RECT* prcUpdownButtonTop = NULL,
                                 RECT* prcUpdownButtonBottom = NULL, RECT* prcDropdownButton = NULL,
                                 RECT* prcEllipsisButton = NULL);
  // 9. Sort arrows of the outer cells of an order's items (inner indexes).
  virtual void MarkSortArrows(bool bColumns, const CExtGridDataSortOrder& gdso, bool bSet);
  virtual bool GetSortOrder(bool bColumns, CExtGridDataSortOrder& gdso);
  virtual bool ApplySortOrder(bool bColumns, const CExtGridDataSortOrder& gdso, bool bMerge = false,
                              bool bToggle = false, bool bRedraw = true);
  // 12. Called before (bPostPaint false) and after the cell paints its
  // text; true before: the hook painted the text.
  virtual bool OnPaintCellTextHook(bool bPostPaint, const CExtGridCell& cell, const RECT& rcCellText, CDC& dc,
                                   LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                   INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                   const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  // 13. The press of the cell button under the hit (its part index).
  virtual bool TrackCellButtonPress(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo);
  virtual void QueryOuterDragThreshold(CSize& sizeThreshold, const CExtGridHitTestInfo& htInfo);
  // 15. The pressed or dragged outer cell's record (empty when none).
  virtual const CExtGridHitTestInfo& GetPressedOuterHit() const;
  // A press on an outer cell until release (sorts by gdso when released
  // inside) or until it becomes a drag. False when another press runs.
  virtual bool TrackOuterCellPress(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                   UINT nMouseEventFlags, bool bCanDrag, const CExtGridDataSortOrder* pGDSO,
                                   bool bMerge, bool bColumns);
  // Where a dragged outer cell over no drop target would go (-1 nowhere);
  // bPerform: drop it there.
  virtual LONG OnOuterCellDropAt(bool bPerform, LONG nPrevPos, CPoint ptClient, CExtGridCell* pCell,
                                 const CExtGridHitTestInfo& htInfo, CExtContentExpandWnd& wndDropMarker,
                                 CExtContentExpandWnd& wndDragImage);
  virtual void DoOuterCellDrag(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                               UINT nMouseEventFlags);
  virtual bool DropOuterCellOnCell(const CExtGridHitTestInfo& htInfoDragged, const CExtGridHitTestInfo& htInfoTarget);
  virtual bool RemoveSeriesDraggedOut(const CExtGridHitTestInfo& htInfoDragged);
  // 21. The drop target at (x, y) for the dragged outer cell, or empty.
  virtual void HitTestOuterDropTarget(const CExtGridHitTestInfo& htInfoDragged, CExtGridHitTestInfo& htInfoTarget,
                                      INT x, INT y);
  // 22. One cell's background with the default font selected.
  virtual void PaintCellBackground(CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                   const RECT& rcCell, DWORD dwAreaFlags);
  virtual bool CanDropOnGroupArea();
  // 24. After a cell's value changed: re-sorts and keeps the cell in view.
  virtual void OnCellDataChanged(CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                 LONG nRowNo, INT nColType, INT nRowType);
  // 25. After an in-place text edit ended; bSaved: the value was stored.
  virtual bool OnInplaceTextApplied(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                    LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                    const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bSaved);
  virtual bool OnInplaceDateTimeApplied(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                        LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                        const RECT& rcCellExtra, const RECT& rcCell, const COleDateTime& dtValue,
                                        bool bSaved);
  virtual bool OnInplaceDurationApplied(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                        LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                        const RECT& rcCellExtra, const RECT& rcCell, double lfDuration,
                                        bool bSaved);
  virtual bool OnInplaceSliderApplied(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                      LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                      const RECT& rcCellExtra, const RECT& rcCell, INT nPos, bool bSaved);
  virtual bool OnInplaceIPAddressApplied(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, DWORD dwIPAddress,
                                         bool bSaved);
  // 30. An editor window of the application's, or null.
  virtual HWND OnCreateInplaceEditorHook(CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                         LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                         const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                         LONG nLastEditedRowNo);
  virtual bool OnInplacePreTranslateHook(MSG* pMsg, CExtGridCell& cell, HWND hWndInplaceControl,
                                         LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                         INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                         const RECT& rcInplaceControl);
  // 32. True: the hook decided; its verdict is in bValid.
  virtual bool OnVerifyInplaceTextHook(bool& bValid, const CExtGridCell& cell, HWND hWndInplaceControl,
                                       LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                       INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                       LPCSTR sTextNew, bool bEndEdit) const;
  virtual bool OnVerifyInplaceDateTimeHook(bool& bValid, const CExtGridCell& cell, HWND hWndInplaceControl,
                                           LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                           const COleDateTime& dtValue, bool bEndEdit) const;
  virtual bool OnVerifyInplaceDurationHook(bool& bValid, const CExtGridCell& cell, HWND hWndInplaceControl,
                                           LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                           double lfDuration, bool bEndEdit) const;
  virtual bool OnVerifyInplaceSliderHook(bool& bValid, const CExtGridCell& cell, HWND hWndInplaceControl,
                                         LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                         INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                         INT nPos, bool bEndEdit) const;
  virtual bool OnVerifyInplaceIPAddressHook(bool& bValid, const CExtGridCell& cell, HWND hWndInplaceControl,
                                            LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                            INT nColType, INT nRowType, const RECT& rcCellExtra,
                                            const RECT& rcCell, DWORD dwIPAddress, bool bEndEdit) const;
  // 37. True: the message is handled and lResult holds its answer.
  virtual bool OnInplaceWindowProcHook(LRESULT& lResult, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                       CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                       LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                       const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl);
  // 38. The text colour from the text colour hook, read-only from the cell.
  virtual void OnQueryInplaceEditOptions(CExtGridCell& cell, HWND hWndInplaceControl, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, bool& bReadOnly,
                                         COLORREF& clrText);
  // 39. After SetCheck; its answer is SetCheck's.
  virtual bool OnCellCheckChanged(CExtGridCell& cell, INT nCheck, LONG nColNo, LONG nRowNo, INT nColType,
                                  INT nRowType, const RECT& rcCellExtra, const RECT& rcCell);
  // 40. The font of a cell without a provider font, or null.
  virtual HFONT OnQueryCellFontHook(const CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                    LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                    bool& bFontMustBeDestroyed, DWORD dwHelperPaintFlags) const;
  // 41, 42. A cell's text and background colours, or -1.
  virtual COLORREF OnQueryCellTextColorHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo,
                                            LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                            INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual COLORREF OnQueryCellBackColorHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo,
                                            LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                            INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  // 43. True: the hook took the repeat step.
  virtual bool OnCellButtonRepeatHook(CExtGridCell& cell, INT nButtonType, bool bPressedNow, ULONG nStepCount,
                                      const RECT& rcButton, const RECT& rcCellExtra, const RECT& rcCell,
                                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType);
  // 44. True: the hook took the button's action.
  virtual bool OnCellButtonPressedHook(CExtGridCell& cell, INT nButtonType, const RECT& rcCellExtra,
                                       const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                       LONG nRowNo, INT nColType, INT nRowType);
  // 45. True: the hook gave the tip text.
  virtual bool OnQueryCellTooltipHook(const CExtGridCell& cell, const CExtGridHitTestInfo& htInfo,
                                      CString& strToolTipText);
  // 46. Fits the inner series to nAvailableExtent by their weights; series
  // up to nFixedIndex keep their extents.
  virtual void StretchSeriesToFit(INT nAvailableExtent, bool bColumns, LONG nFixedIndex = -1);
  virtual bool CanBestFitFromHit(bool bColumns, const CExtGridHitTestInfo& htInfo);
  virtual bool BestFitColumn(LONG nColNo, INT nColType = 0, bool bOuterCells = true, bool bInnerCells = true,
                             bool bVisibleOnly = false, bool bRedraw = true);
  virtual bool BestFitRow(LONG nRowNo, INT nRowType = 0, bool bOuterCells = true, bool bInnerCells = true,
                          bool bVisibleOnly = false, bool bRedraw = true);
  // 50, 51. True: the hook painted the cell's background, content.
  virtual bool OnPaintCellBackgroundHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo,
                                         LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                         const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                                         DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;
  virtual bool OnPaintCellContentHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                      LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                      const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange,
                                      DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const;

// Operations
  // A cell of a top outer row above an inner column.
  CExtGridCell* GetColumnHeaderCell(LONG nColNo, LONG nRowNo = 0, CRuntimeClass* pInitRTC = NULL,
                                    bool bAutoFindValue = false, bool bUseColumnDefaultValue = true) {
    return GetCell(nColNo, nRowNo, 0, -1, pInitRTC, bAutoFindValue, bUseColumnDefaultValue);
  }
  // A cell of a left outer column beside an inner row.
  CExtGridCell* GetRowHeaderCell(LONG nColNo, LONG nRowNo, CRuntimeClass* pInitRTC = NULL,
                                 bool bAutoFindValue = false, bool bUseColumnDefaultValue = true) {
    return GetCell(nColNo, nRowNo, -1, 0, pInitRTC, bAutoFindValue, bUseColumnDefaultValue);
  }
  CExtGridCell* GetCellFromHit(const CExtGridHitTestInfo& htInfo, CRuntimeClass* pInitRTC = NULL,
                               bool bAutoFindValue = false, bool bUseColumnDefaultValue = true);
  // The cell that holds the extents of an inner column (row), or null.
  CExtGridCell* GetSeriesHeaderCell(bool bColumns, LONG nIndex);
  // Installs a provider (owned); the old one is deleted.
  void SetDataProvider(CExtGridDataProvider* pDataProvider);
  bool HasDataProvider() const { return m_pDataProvider != NULL; }

// CExtGridBaseWnd overrides
  CExtGridHitTestInfo& HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges, bool bDropLeadingEdges,
                               bool bComputeDropHalf = false) override;
  LONG SetOuterColumnCountLeft(LONG nCount, bool bRedraw = true) override;
  LONG SetOuterColumnCountRight(LONG nCount, bool bRedraw = true) override;
  LONG SetOuterRowCountTop(LONG nCount, bool bRedraw = true) override;
  LONG SetOuterRowCountBottom(LONG nCount, bool bRedraw = true) override;
  LONG GetColumnCount() const override;
  LONG SetColumnCount(LONG nCount, bool bRedraw = true) override;
  bool InsertColumns(LONG nPos, LONG nCount, bool bRedraw = true) override;
  LONG RemoveColumns(LONG nFirst, LONG nCount, bool bRedraw = true) override;
  LONG GetRowCount() const override;
  LONG SetRowCount(LONG nCount, bool bRedraw = true) override;
  bool InsertRows(LONG nPos, LONG nCount, bool bRedraw = true) override;
  LONG RemoveRows(LONG nFirst, LONG nCount, bool bRedraw = true) override;
  void PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow, const RECT& rcCell,
                 const RECT& rcInner, const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwPaintFlags) override;
  COLORREF QueryCellBackColor(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                              INT nColType, INT nRowType, DWORD dwAreaFlags, DWORD dwPaintFlags) override;
  bool SelectCursor(const CExtGridHitTestInfo& htInfo) override;
  void OnHoverChanged(const CExtGridHitTestInfo& htOld, const CExtGridHitTestInfo& htNew, LPARAM lReserved,
                      bool bHideTips) override;
  // The hovered cell's tip (tip window or tooltip control), its expanded
  // content, and the painting of the popups: the dragged outer cell into the
  // drag image, else the expanded cell (CExtGridWndTips.cpp).
  bool ShowCellTooltip(const CExtGridHitTestInfo& htInfo) override;
  bool ShowCellContentExpand(const CExtGridHitTestInfo& htInfo, INT nDelayMs) override;
  bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) override;
  // Best fit by double click on a separator, the cell's own click, then
  // editing by click.
  bool OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) override;
  bool OnGridSysKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) override;
  bool OnGridKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // Opens an editor over the cell and, unless it replaced an open one,
  // runs the editing loop until it closes.
  bool BeginInplaceEdit(LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                        INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl,
                        bool bContinueMsgLoop = true, LPCSTR strStartEditText = NULL) override;
  // F2, and Enter with the editing style, edit the focused cell.
  bool HandleEditStartKey(UINT nChar) override;
  bool QueryColumnExtentRange(LONG nColumn, INT* pnMin, INT* pnMax) override;
  bool QueryRowExtentRange(LONG nRow, INT* pnMin, INT* pnMax) override;
  void ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent) override;
  int GetColumnExtent(int nColumn, int* pExtraBefore, int* pExtraAfter) override;
  int GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter) override;
  CRect CalcViewRect(bool bRepositionBars, const RECT* prcClient) override;
  bool IsBeginOfDataReached(bool bHorz) override;
  bool IsEndOfDataReached(bool bHorz) override;
  bool PrepareVirtualRange(const VIRTUAL_RANGE& next, const VIRTUAL_RANGE& prev) override;
  bool OnPreWalkColumn(int nColumn, DWORD dwFlags) override;
  bool OnPreWalkRow(int nRow, DWORD dwFlags) override;

// IDataProviderEvents
  void OnSortEnter(bool bColumns) override;
  void OnSortLeave(bool bColumns) override;
  void OnSwapSeries(bool bColumns, LONG nRowColNo1, LONG nRowColNo2, LONG nSwapCounter) override;
  void OnMoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo) override;
  // Follows the focus, the followed cell and the selection through the
  // whole sort at once; true.
  bool OnSeriesSorted(bool bColumns, LONG nFirst, LONG nCount, const ULONG* pnSortedTo) override;

// CExtPmBridge overrides
  // The provider's icons drop their generated state images first.
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
// Implementation
  CExtGridDataProvider* m_pDataProvider;
  DWORD m_dwBehaviorStyle, m_dwBehaviorStyleEx;
  LONG m_nLastEditedColNo, m_nLastEditedRowNo;
  // While a changed cell re-sorts: where its data is, moved with it by the
  // swap and move notifications (-1: not followed).
  CPoint m_ptTrackedData;
  // While a sort runs with a selection of many areas: the inner index each
  // place held before the sort (empty when not followed this way), so that
  // the areas are moved once, at the end, rather than at every exchange.
  std::vector<LONG> m_arrSortedFrom;
  // The axis of the sort under way: 0 none, 1 rows, 2 columns.
  INT m_nSortAxis;
  // The pressed or dragged outer cell.
  CExtGridHitTestInfo m_htPressedOuter;
  HCURSOR m_hCursorOuterDrag, m_hCursorOuterRemove;

  // The loop of an open editor; ends when it closes.
  void RunInplaceEditLoop(HWND hWndEditor);
  // The cell's own click, then editing by click (after the best fit).
  bool OnCellClickAndEdit(INT nButton, INT nEvent, UINT nFlags, CPoint point, const CExtGridHitTestInfo& htFirst);
  // The hit addresses a cell and has an inner rectangle with area.
  static bool IsHitOnCell(const CExtGridHitTestInfo& htInfo);

  // Storage index of an area index; -1 when it is outside the area.
  bool MapToStorage(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, ULONG& nStorageCol,
                    ULONG& nStorageRow, bool bForCellRange, LONG nColCount = 1, LONG nRowCount = 1);
  LONG SetOuterCount(bool bColumns, bool bFirstSide, LONG nCount, bool bRedraw);
  bool InsertInner(bool bColumns, LONG nPos, LONG nCount, bool bRedraw);
  LONG RemoveInner(bool bColumns, LONG nFirst, LONG nCount, bool bRedraw);
  LONG ReservedCount(bool bColumns) const;
  // Follows one moved index through a swap (a, b) or a move (from, to).
  static LONG IndexAfterSwap(LONG n, LONG a, LONG b);
  static LONG IndexAfterMove(LONG n, LONG nFrom, LONG nTo);
  // Moves the single-series areas of the sorted axis to where the sort put
  // their series, and forgets the places.
  void MoveAreasToSortedPlaces(bool bColumns);
  // Extents: the minimum/maximum the header cell gives, else the defaults.
  void ReadSeriesRange(CExtGridCell* pCell, INT& nMin, INT& nMax, bool& bMinGiven, bool& bMaxGiven);
  // The cell holds an extent of its own (a header cell that can be resized).
  static bool CarriesExtent(CExtGridCell* pCell);
  INT MeasureSeriesCells(bool bColumns, LONG nIndex, INT nType, bool bOuter, bool bInner, bool bVisibleOnly,
                         CDC& dc, bool& bOk);
  bool IsAxisVirtual(bool bHorz) const;
};
