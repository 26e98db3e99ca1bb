#pragma once
// CExtReportGridWnd: a tree grid whose rows are report items grouped under
// group rows and whose columns are report columns registered by name and
// category. Shown columns are the provider's active columns; hidden ones
// stay in its reserved columns, so their cells survive.
//
// Registry: m_mapCategories maps a category name to its columns in
// registration order (a category exists while its list is not empty);
// m_setColumns holds every registered column. Names and categories compare
// exactly; two columns of one name in one category are allowed, and lookups
// by name find the first. A registered column's active flag always equals
// its place among the provider's active columns.
//
// Companions (the group area, the field chooser list and its category
// combo box) are child windows made on first use through the Create...
// operations; they take their place through WM_SIZEPARENT when the grid
// lays itself out.
//
// Header-painting state the painters read: m_nHeaderState (HEADER_STATE_*)
// is set only while the grid paints the header of a column being dragged;
// m_dwHeaderStyle (HEADER_STYLE_*) frames every column header.

#include "classlib/CMap.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"

class CExtReportGridColumn;
class CExtReportGridItem;

class CExtReportGridWnd : public CExtTreeGridWnd {
  DECLARE_DYNCREATE(CExtReportGridWnd)

 public:
  // Report style bits (GetReportStyle, ModifyReportStyle).
  enum : DWORD {
    REPORT_STYLE_ITEM_PREVIEW = 0x01,
    REPORT_STYLE_THEMED_GROUPS = 0x02,
    REPORT_STYLE_AUTO_EXPAND = 0x04,
    REPORT_STYLE_HEADER_MENU = 0x08,
    REPORT_STYLE_COLUMNS_SUBMENU = 0x10,
    REPORT_STYLE_BOLD_GROUPS = 0x20,
    REPORT_STYLE_DEFAULT = 0x1E,
  };
  // m_nReportGridFlags
  enum : BYTE {
    REPORT_FLAG_PAINTING_GROUP_AREA = 0x01,
    REPORT_FLAG_PAINTING_COLUMN_HEADER = 0x02,
  };
  // m_nReportState
  enum : BYTE {
    REPORT_STATE_SCROLLING_READY = 0x01,
    REPORT_STATE_LAYOUT_ON_MENU_CLOSE = 0x02,
  };
  // Header state bits the painters read.
  enum : BYTE {
    HEADER_STATE_DRAG = 0x01,
    // The native look shows the header row hot then.
    HEADER_STATE_HOT = 0x02,
  };
  // Header style bits: either one frames every column header.
  enum : DWORD {
    HEADER_STYLE_FRAMED = 0x01,
    HEADER_STYLE_FRAMED_FLAT = 0x02,
  };
  // Child window ids of the companions.
  enum : UINT { IDC_COLUMN_CHOOSER = 7000, IDC_GROUP_AREA = 7001 };

  typedef CTypedPtrArray<CPtrArray, CExtReportGridColumn*> ColumnArray;

  // Where a report column dragged from outside the header (a group-by box
  // item, a field of the chooser) goes when it is dropped at a point of
  // the screen (HitTestColumnDrop, DropColumn).
  struct COLUMN_DROP {
    enum Kind : INT {
      DROP_NOWHERE,     // nothing under the point takes the column
      DROP_IN_PLACE,    // a group column over its own place in the box: nothing moves
      DROP_HEADER,      // shown in the header at m_nIndex (a shown-column index)
      DROP_GROUP_AREA,  // grouped at m_nIndex of the group columns
      DROP_UNGROUP,     // set by a caller, never hit: a group column stops grouping and stays hidden
    };
    Kind m_nKind;
    INT m_nIndex;
    // The drop marker, a vertical line of no width in screen coordinates;
    // empty when the drop shows none.
    CRect m_rcMarker;
    COLUMN_DROP() : m_nKind(DROP_NOWHERE), m_nIndex(-1), m_rcMarker(0, 0, 0, 0) {}
    bool IsSameTarget(const COLUMN_DROP& other) const { return m_nKind == other.m_nKind && m_nIndex == other.m_nIndex; }
    bool HasMarker() const { return m_nKind == DROP_HEADER || m_nKind == DROP_GROUP_AREA; }
  };

  CExtReportGridWnd();
  ~CExtReportGridWnd() override;

  // Attributes
  DWORD m_dwReportGridStyle;
  DWORD m_dwReportGridStyleEx;
  BYTE m_nReportGridFlags;
  INT m_nColumnsMenuFirstId;
  INT m_nCellPaintDepth;
  INT m_nRebuildDepth;
  INT m_nGroupRowPaintDepth;
  INT m_nLockEnsureColumnVisible;
  INT m_nLockEnsureRowVisible;
  INT m_nMaxGroupColumns;
  CMapStringToPtr m_mapCategories;
  CMapPtrToPtr m_setColumns;
  BYTE m_nReportState;
  CWnd* m_pCategoryComboBox;
  CWnd* m_pColumnChooser;
  CWnd* m_pGroupArea;
  CExtScrollBar m_wndScrollBarH, m_wndScrollBarV;
  CString m_strCommandProfileName;
  CExtReportGridColumn* m_pContextMenuColumn;
  BYTE m_nHeaderState;
  DWORD m_dwHeaderStyle;

  bool IsHeaderFramed() const {
    return (m_dwHeaderStyle & (HEADER_STYLE_FRAMED | HEADER_STYLE_FRAMED_FLAT)) != 0;
  }
  bool IsHeaderHot() const { return (m_nHeaderState & HEADER_STATE_HOT) != 0; }
  bool IsPaintingDraggedHeaders() const {
    return (m_nHeaderState & (HEADER_STATE_DRAG | HEADER_STATE_HOT)) != 0;
  }
  // The header background of themed group rows every report grid shares:
  // 8 x 22 pixels, 24 bits per pixel.
  static CExtBitmap g_bmpHeaderImage;
  // Loads the shared header image; false when it cannot be made.
  static bool LoadHeaderImage();

  // Overrideables: styles
  virtual DWORD GetReportStyle() const;
  virtual DWORD ModifyReportStyle(DWORD dwAdd, DWORD dwRemove = 0, bool bRedraw = true);
  virtual DWORD GetReportStyleEx() const;
  virtual DWORD ModifyReportStyleEx(DWORD dwAdd, DWORD dwRemove = 0, bool bRedraw = true);
  // Grouping and sorting
  virtual INT GetMaxGroupColumns() const;
  virtual void SetMaxGroupColumns(INT nCount, bool bRedraw = true);
  virtual void ShowGroupLimitMessage();
  virtual CExtReportGridSortOrder& GetReportSortOrder();
  virtual bool SetReportSortOrder(const CExtReportGridSortOrder& order, bool bInteractive, bool bRedraw = true);
  virtual bool RebuildGroups(bool bRedraw = true);
  virtual bool ApplyReportSortOrder(const CExtReportGridSortOrder& order, bool bInteractive);
  // Companions
  virtual CWnd* GetCategoryComboBox();
  virtual bool IsCategoryComboBoxVisible();
  virtual void ShowCategoryComboBox(bool bShow);
  virtual CWnd* GetColumnChooser();
  virtual bool IsColumnChooserVisible();
  virtual void ShowColumnChooser(bool bShow);
  virtual CWnd* GetGroupArea();
  virtual bool IsGroupAreaVisible();
  virtual void ShowGroupArea(bool bShow);
  // Registry
  virtual CExtReportGridColumn* RegisterColumn(LPCSTR sName, LPCSTR sCategory, bool bActive = true,
                                               bool bRedraw = true, CRuntimeClass* pClass = NULL);
  // Called by a registered column before its name or category changes; the
  // column is named by its pointer.
  virtual bool ReregisterColumn(CExtReportGridColumn* pColumn, LPCSTR sOldName, LPCSTR sOldCategory,
                                LPCSTR sNewName, LPCSTR sNewCategory, bool bRedraw = true);
  virtual bool ActivateColumn(LPCSTR sName, LPCSTR sCategory, bool bActivate = true, INT nPos = -1,
                              bool bRedraw = true);
  virtual bool IsColumnActive(LPCSTR sName, LPCSTR sCategory);
  virtual CExtReportGridColumn* FindColumn(LPCSTR sName, LPCSTR sCategory);
  virtual INT GetColumnCount(bool bActive, bool bInactive);
  virtual POSITION FindFirstColumnPos(LPCSTR sCategory, bool bActive = true, bool bInactive = true);
  virtual CExtReportGridColumn* FindNextColumn(POSITION& pos, LPCSTR sCategory, bool bActive = true,
                                               bool bInactive = true);
  virtual bool UnregisterColumn(CExtReportGridColumn* pColumn, bool bRedraw = true);
  virtual bool IsOwnColumn(const CExtReportGridColumn* pColumn) const;
  virtual INT ModifyColumnCellsStyle(CExtReportGridColumn* pColumn, CExtTreeGridCellNode* pNode, DWORD dwValue,
                                     DWORD dwMask, bool bEx);
  virtual void ModifyColumnCellsStyleAll(CExtReportGridColumn* pColumn, DWORD dwValue, DWORD dwMask, bool bEx,
                                         bool bRedraw = true);
  virtual void SetColumnCellsStyleBits300(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw = true);
  virtual void SetColumnCellsStyleBits3000(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw = true);
  virtual void SetColumnCellsHorzAlign(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw = true);
  virtual void SetColumnCellsVertAlign(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw = true);
  // Items
  virtual bool InsertItems(CTypedPtrArray<CPtrArray, CExtReportGridItem*>& arrItems, bool bRebuild = true,
                           bool bRedraw = true);
  virtual bool RemoveItem(CExtReportGridItem* pItem, bool bMoveFocus = true, bool bRedraw = true);
  virtual LONG SelectItem(CExtTreeGridCellNode* pNode);
  virtual void RemoveItemAndRedraw(CExtReportGridItem* pItem, bool bRedraw = true);
  virtual bool FindRowBesideSelection(bool bRedraw, CExtTreeGridCellNode** ppNode);
  virtual bool RemoveSelectedItems(bool bRedraw = true);
  virtual bool IsTopLevelItem(CExtTreeGridCellNode* pNode);
  virtual CExtGridCell* GetItemCell(const CExtReportGridColumn* pColumn, CExtReportGridItem* pItem,
                                    CRuntimeClass* pInitRTC = NULL);
  virtual CExtReportGridItem* GetFocusedItem();
  virtual CExtReportGridItem* ItemFromNode(CExtTreeGridCellNode* pNode);
  // Companion creation points and category notifications
  virtual CWnd* CreateColumnChooserFrame();
  virtual CWnd* CreateColumnChooserList();
  virtual CWnd* CreateCategoryComboBox();
  virtual CWnd* CreateGroupArea();
  virtual void OnCategoryAdded(LPCSTR sCategory);
  virtual void OnCategoryRemoved(LPCSTR sCategory);
  // Texts
  virtual void GetNoFieldsText(CString& strText);
  virtual void GetFieldChooserCaption(CString& strText);
  virtual void GetGroupAreaEmptyText(CString& strText);
  virtual void GetNoItemsText(CString& strText);
  virtual void ShowCannotGroupMessage(const CExtReportGridSortOrder& order, INT nIndex, bool bGroup);
  // "Sort by: <name>" for the column ("" for none).
  virtual void FormatSortByText(CString& strText, const CExtReportGridColumn* pColumn);
  virtual void AutoExpandGroups();
  // Painting (CExtReportGridWndPaint.cpp)
  // A group row's caption across the row: rcCell is the whole row part of
  // the cell (extra space included), rcContent the indented content whose
  // left edge the expand button stands before.
  virtual void PaintGroupRow(CDC& dc, CExtReportGridItem* pItem, LONG nVisibleColumn, LONG nVisibleRow,
                             LONG nColumn, LONG nRow, const RECT& rcCell, const RECT& rcContent,
                             const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwPaintFlags);
  // "<column name> : <text of the group's first record>" for the group
  // column at nLevel of the sort order; empty when the record has no cell.
  virtual void FormatGroupRowText(CExtReportGridItem* pItem, CString& strText, INT nLevel);
  virtual INT QueryItemExtraSpace(CExtReportGridItem* pItem, bool bBefore);
  // The background of a column header (pObject a column) or of the whole
  // header strip (pObject the grid). True: painted, nothing more to do.
  virtual bool PaintHeaderBackground(CDC& dc, const RECT& rcCell, CObject* pObject, DWORD dwHelperPaintFlags);
  // An item's preview line: its extra cell painted in rcPreview.
  virtual void PaintItemPreview(CDC& dc, const RECT& rcPreview, CExtReportGridItem* pItem, CExtGridCell* pCell);
  virtual COLORREF QueryItemPreviewTextColor(CExtReportGridItem* pItem, CExtGridCell* pCell);
  // Header menu
  virtual const CString& GetCommandProfileName() const;
  // The grid's own command profile (bound to its window) with the header
  // menu's commands, their images, all of them always visible.
  virtual bool RegisterMenuCommands();
  virtual void UnregisterMenuCommands();
  virtual CExtReportGridColumn* GetContextMenuColumn();
  virtual bool ShowHeaderContextMenu(CWnd* pWndSource, CExtReportGridColumn* pColumn, const POINT& ptScreen,
                                     const RECT* prcContent, const RECT* prcCell, DWORD dwTrackFlags);
  // Fills the header menu for the column; false leaves it unshown.
  virtual bool OnPrepareHeaderMenu(CExtPopupMenuWnd* pPopup, CWnd* pWndSource, CExtReportGridColumn* pColumn,
                                   DWORD* pdwTrackFlags);
  // Every refusal and limit message of the grid goes through here (the
  // default shows a message box); answers the box's result.
  virtual int OnReportMessageBox(LPCSTR sText, UINT nType);
  // State
  // Writes or reads the column layout, widths, alignments (bSerializeStyles),
  // the sort order (bSerializeSortOrder), the preview style and the group
  // area's visibility. A load reads everything before it changes anything:
  // a damaged state or one whose columns contradict the registered ones
  // changes nothing. Failures throw the archive exception with
  // bEnableThrowExceptions, else answer false; *pbMismatch tells a
  // contradiction from damage.
  virtual bool SerializeReportState(CArchive& ar, bool bSerializeStyles = true, bool bSerializeSortOrder = true,
                                    bool bEnableThrowExceptions = false, bool* pbMismatch = NULL);

  // Operations
  // Dropping columns dragged from outside the header (CExtReportGridWndDrag.cpp).
  // Which target the screen point names for the column: a header position
  // (the header's drop target), else an insertion index of the shown
  // group-by box; false for DROP_NOWHERE.
  bool HitTestColumnDrop(const CExtReportGridColumn* pColumn, const POINT& ptScreen, COLUMN_DROP& drop);
  // Applies a drop: shows the column at a header position (a group column
  // stops grouping), groups it at an index (a column already in the order
  // leaves its place first), or ungroups it. Refusals are reported through
  // the grid's messages; false when nothing changed.
  bool DropColumn(CExtReportGridColumn* pColumn, const COLUMN_DROP& drop);
  // Shows the drop's marker line over pWndOwner's client area, above the
  // drag image hWndImage when given; hides it for a drop without marker.
  bool ShowColumnDropMarker(CExtContentExpandWnd& wndMarker, CWnd* pWndOwner, const COLUMN_DROP& drop,
                            HWND hWndImage);
  // The cursors of a column drag: the arrow, or the removal cursor over a
  // place where the dragged column is taken away.
  HCURSOR GetColumnDragCursor(bool bRemove);
  CExtReportGridDataProvider* GetReportDataProvider();
  void GetColumns(LPCSTR sCategory, ColumnArray& arrColumns, bool bActive = true, bool bInactive = true);
  bool ActivateColumnCell(CExtReportGridColumn* pColumn, bool bActivate = true, INT nPos = -1, bool bRedraw = true);
  bool IsColumnCellActive(CExtReportGridColumn* pColumn);
  INT UnregisterColumnsByName(LPCSTR sName, LPCSTR sCategory, bool bRedraw = true);

  // Grid overrides
  CExtGridDataProvider* GetDataProvider() override;
  LONG GetColumnCount() const override;
  LONG GetRowCount() const override;
  INT GetOuterColumnWidth(bool bLeft, LONG nIndex, bool bZeroWithoutRows = false) const override;
  INT GetOuterRowHeight(bool bTop, LONG nIndex, bool bZeroWithoutColumns = true) const override;
  bool EnsureColumnVisible(LONG nColumn, bool bRedraw = true) override;
  bool EnsureRowVisible(LONG nRow, bool bRedraw = true) override;
  void UpdateScrollBars() override;
  bool ApplySortOrder(bool bColumns, const CExtGridDataSortOrder& gdso, bool bMerge = false, bool bToggle = false,
                      bool bRedraw = true) override;
  bool RefreshScrolling() override;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) override;
  // A column dragged out of the header is hidden, never removed.
  bool RemoveSeriesDraggedOut(const CExtGridHitTestInfo& htInfoDragged) override;
  // Header drags (CExtReportGridWndDrag.cpp): a column that does not use
  // the grid's drag stays put; a header column dropped on the group-by box
  // groups by it; with no column shown the empty header strip is a target.
  void DoOuterCellDrag(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                       UINT nMouseEventFlags) override;
  bool CanDropOnGroupArea() override;
  void HitTestOuterDropTarget(const CExtGridHitTestInfo& htInfoDragged, CExtGridHitTestInfo& htInfoTarget, INT x,
                              INT y) override;
  LONG OnOuterCellDropAt(bool bPerform, LONG nPrevPos, CPoint ptClient, CExtGridCell* pCell,
                         const CExtGridHitTestInfo& htInfo, CExtContentExpandWnd& wndDropMarker,
                         CExtContentExpandWnd& wndDragImage) override;
  // Over the header of a column that may sort: its "Sort by" text.
  bool OnQueryCellTooltipHook(const CExtGridCell& cell, const CExtGridHitTestInfo& htInfo,
                              CString& strToolTipText) override;
  // Painting and row selection (CExtReportGridWndPaint.cpp)
  bool PaintNodeOutline(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                        const RECT& rcCell, const RECT& rcInner, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                        DWORD dwPaintFlags) override;
  void PaintExpandButton(CDC& dc, CExtTreeGridCellNode* pNode, bool bExpanded, const RECT& rcButton) override;
  // The first column shows the outline only while there are group columns.
  bool IsOutlineColumn(LONG nColNo) override;
  bool CanCollapseNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo) override;
  bool CanFocusParentNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo) override;
  void AdjustCellContentRect(LONG nColumn, LONG nRow, INT nColType, INT nRowType, RECT& rcCell,
                             RECT& rcInner) override;
  void PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow, const RECT& rcCell,
                 const RECT& rcInner, const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwPaintFlags) override;
  bool AreGridLinesVisible(bool bHorz, CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                           INT nColType, INT nRowType, DWORD dwAreaFlags, DWORD dwPaintFlags) override;
  void PaintFocusRect(CDC& dc, const RECT& rc, LPARAM lParam1 = 0, LPARAM lParam2 = 0) override;
  bool OnPaintCellBackgroundHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                 LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                 DWORD dwHelperPaintFlags) const override;
  COLORREF OnQueryCellTextColorHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                                    LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                    DWORD dwHelperPaintFlags) const override;
  void PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags) override;
  bool PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow, const RECT& rcItemArea, int nRowOrdinal,
                          int nRow, const RECT& rcVisibleRange, bool& bStop, DWORD dwFlags, bool bFocus) override;
  void PaintVisibleItems(CDC& dc, bool bFocus) override;
  // A selection always spans every column: rows are selected whole.
  void AdjustSelectionRect(RECT& rc) const override;
  bool IsCellSelected(LONG nColumn, LONG nRow) const override;
  bool IsCellSelectedForPaint(LONG nColumn, LONG nRow) const override;
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  bool RedrawIfAsked(bool bRedraw);
  // After a companion window was shown, hidden or made: the view rectangle,
  // the scroll bars and the picture.
  void RelayoutAndRedraw();
  bool ActivateOne(CExtReportGridColumn* pColumn, bool bActivate, INT nPos);
  void RunCategorySelectionHandler();
  // Removes one column from its category's list; an emptied category goes.
  void RemoveFromCategory(CExtReportGridColumn* pColumn, const CString& strCategory);
  void AddToCategory(CExtReportGridColumn* pColumn, const CString& strCategory);
  // The column is in the category's list.
  bool IsInCategory(const CExtReportGridColumn* pColumn, const CString& strCategory) const;
  void RaiseRebuildCounters();
  void LowerRebuildCounters();
  void SaveReportState(CArchive& ar, bool bSerializeStyles, bool bSerializeSortOrder);
  bool LoadReportState(CArchive& ar, bool bSerializeStyles, bool bSerializeSortOrder, bool* pbMismatch);
  // The header menu's commands and their update handlers.
  void OnHeaderMenuCommand(UINT nID);
  void OnUpdateHeaderMenuCommand(CCmdUI* pCmdUI, UINT nID);
  // The Columns sub-menu's click callback.
  static bool ColumnsMenuItemClicked(CExtPopupMenuWnd* pPopup, CExtPopupMenuWnd::MENUITEMDATA* pItem);
  // Painting helpers (CExtReportGridWndPaint.cpp).
  // A node's indent as report painting uses it: the provider's default for
  // an indent below 1.
  INT ReportIndent(const CExtTreeGridCellNode* pNode) const;
  // The x of the first column's left edge, scrolling included.
  LONG ColumnsOriginX();
  // The first column with width that reaches into the view; -1: none.
  LONG FirstShownColumn();
  bool IsFocusSelectionMode() const;
  // The group-by box's part of HitTestColumnDrop.
  bool HitTestGroupAreaDrop(const CExtReportGridColumn* pColumn, const POINT& ptScreen, COLUMN_DROP& drop);
  // The extra cell whose preview is being painted, and its text colour.
  const CExtGridCell* m_pPreviewCell;
  COLORREF m_clrPreviewText;

  DECLARE_MESSAGE_MAP()

};
