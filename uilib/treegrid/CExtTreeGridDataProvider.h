#pragma once
// CExtTreeGridDataProvider: the data provider of a tree grid. To the grid it
// is an ordinary provider whose inner rows are the shown nodes of a tree;
// inside, every cell, the nodes included, lives in an owned in-memory
// storage, and a list maps each shown row to its node.
//
// Storage columns: the reserved columns (column 0 holds the nodes), then the
// grid's outer columns, then its inner columns. Storage rows: the reserved
// rows (row 0 holds the invisible root), then the grid's outer rows, then
// one row per node of the whole tree in depth-first pre-order, collapsed
// subtrees included. Expanding and collapsing change only the counters; no
// cell moves. The shown-row list is read through the counters: the node of a
// shown row and its storage row are found by descending from the root with
// each node's running sums over its children, so neither expanding a large
// branch nor painting a row costs more in a larger tree.

#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/treegrid/CExtTreeGridStorage.h"
#include "uilib/treegrid/CExtTreeGridCellNode.h"

class CExtTreeGridDataProvider;

// The shown rows of a tree provider as a list: entry k is the node of inner
// row k. An index outside the list raises the collection's invalid-argument
// exception.
class CExtTreeGridShownRows {
 public:
  explicit CExtTreeGridShownRows(const CExtTreeGridDataProvider& dp) : m_dp(dp) {}
  INT_PTR GetSize() const;
  CExtTreeGridCellNode* GetAt(INT_PTR nIndex) const;
  CExtTreeGridCellNode* operator[](INT_PTR nIndex) const { return GetAt(nIndex); }

 private:
  const CExtTreeGridDataProvider& m_dp;
};

class CExtTreeGridDataProvider : public CExtGridDataProvider {
  DECLARE_DYNCREATE(CExtTreeGridDataProvider)

 public:
  enum : INT { DEFAULT_INDENT = 19 };
  // ExpandNode actions; any other value collapses.
  enum : INT { EXPAND_COLLAPSE = 1, EXPAND_EXPAND = 2, EXPAND_TOGGLE = 3 };

  CExtTreeGridDataProvider();
  ~CExtTreeGridDataProvider() override;

  // CExtGridDataProvider overrides
  void* AllocateMemory(DWORD nSize) override;
  void FreeMemory(void* pMemory) override;
  bool InsertColumns(ULONG nColNo, ULONG nInsertCount) override;
  // Only outer rows: node rows come and go through InsertNodes and
  // RemoveNode.
  bool InsertRows(ULONG nRowNo, ULONG nInsertCount) override;
  ULONG GetColumnCount() const override;
  ULONG GetRowCount() const override;
  bool RemoveColumns(ULONG nColNo, ULONG nRemoveCount) override;
  bool RemoveRows(ULONG nRowNo, ULONG nRemoveCount) override;
  void MinimizeMemory() override;
  bool SetRowDefaultCell(ULONG nRowNo, CExtGridCell* pCell) override;
  bool SetColumnDefaultCell(ULONG nColNo, CExtGridCell* pCell) override;
  void RemoveAllRowDefaultCells() override;
  void RemoveAllColumnDefaultCells() override;
  CExtGridCell* GetRowDefaultCell(ULONG nRowNo) override;
  CExtGridCell* GetColumnDefaultCell(ULONG nColNo) override;
  CExtGridCell* GetCell(ULONG nColNo, ULONG nRowNo, CRuntimeClass* pInitRTC = NULL, bool bAutoFindValue = false,
                        bool bUseColumnDefaultValue = true) override;
  bool SetCellRange(ULONG nColNo, ULONG nRowNo, ULONG nColCount, ULONG nRowCount,
                    const CExtGridCell* pCellNewValue = NULL, bool bReplace = false, CRuntimeClass* pInitRTC = NULL,
                    bool bAutoFindValue = false, bool bUseColumnDefaultValue = true,
                    ULONG* p_nUpdatedCellsCount = NULL) override;
  bool SetReservedCounts(ULONG nReservedColumnCount, ULONG nReservedRowCount) override;
  void GetReservedCounts(ULONG* p_nReservedColumnCount, ULONG* p_nReservedRowCount) const override;
  bool PrepareVirtualRange(const CExtScrollItemWnd::VIRTUAL_RANGE& rangeNext,
                           const CExtScrollItemWnd::VIRTUAL_RANGE& rangePrev) override;
  bool IsBeginOfDataReachedDefault(bool bHorz) const override;
  bool IsEndOfDataReachedDefault(bool bHorz) const override;
  ULONG GetVirtualColumnCount() const override;
  ULONG GetVirtualRowCount() const override;
  LONG GetIconCount() const override;
  CExtCmdIcon* GetIcon(LONG nIdx) override;
  LONG InsertIcon(const CExtCmdIcon* pIcon, LONG nIdx = -1, bool bCopyIcon = true) override;
  LONG RemoveIcons(LONG nIdx = 0, LONG nCountToRemove = -1) override;
  LONG GetFontCount() const override;
  HFONT GetFont(LONG nIdx) override;
  LONG InsertFont(HFONT hFont, LONG nIdx = -1, bool bCopyFont = true) override;
  LONG RemoveFonts(LONG nIdx = 0, LONG nCountToRemove = -1) override;
  // The tree keeps its own order: sorting and moving do nothing.
  bool SortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler = NULL) override;
  bool SetSortOrder(const CExtGridDataSortOrder& _gdso, bool bColumns,
                    IDataProviderEvents* pSortEventsHandler = NULL) override;
  bool GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const override;
  bool MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                  IDataProviderEvents* pEventsHandler = NULL) override;

  // Overrideables, in slot order
  // The root; sets the storage up first when needed.
  virtual CExtTreeGridCellNode* GetRootNode();
  // The node of a row counting outer rows first.
  virtual CExtTreeGridCellNode* GetNodeAtRow(ULONG nRowNo);
  // Sum of the indents of the row's node and its ancestors below the root.
  virtual INT CalcRowIndent(ULONG nInnerRowNo);
  // Null parent: the root; position -1 or past the end: append. Answers the
  // first new node, null for a count of 0 or a failure.
  virtual CExtTreeGridCellNode* InsertNodes(CExtTreeGridCellNode* pParent, INT nPos, ULONG nCount);
  // Answers the number of nodes removed below the node; the node itself is
  // not counted. The root always keeps itself.
  virtual ULONG RemoveNode(CExtTreeGridCellNode* pNode, bool bChildrenOnly);
  virtual bool ExpandNode(CExtTreeGridCellNode* pNode, INT nAction);
  virtual ULONG GetVisibleNodeCount() const;
  virtual ULONG MapColumnToStorageColumn(ULONG nColNo) const;
  // An inner row outside the shown-row list raises the collection's
  // invalid-argument exception.
  virtual ULONG MapRowToStorageRow(ULONG nRowNo) const;
  virtual ULONG GetReservedColumnCount() const;
  virtual bool SetReservedColumnCount(ULONG nCount);
  // Moves grid columns into the reserved range and back.
  virtual bool ReserveColumns(ULONG nColNo, ULONG nCount, ULONG nReservedPos);
  virtual bool UnreserveColumns(ULONG nReservedPos, ULONG nCount, ULONG nColNo);
  virtual ULONG GetReservedRowCount() const;
  virtual bool SetReservedRowCount(ULONG nCount);
  virtual CExtGridDataProviderMemory& GetStorageProvider();
  virtual CRuntimeClass* GetNodeRuntimeClass();
  virtual void OnNodeCreated(CExtTreeGridCellNode* pNode);
  virtual CExtGridCell* GetNodeCell(CExtTreeGridCellNode* pNode, ULONG nColNo, CRuntimeClass* pInitRTC = NULL,
                                    bool bAutoFindValue = false, bool bUseColumnDefaultValue = true);

  // Operations
  INT GetDefaultIndent() const { return m_nDefaultIndent; }
  // The storage row of a node: the storage's reserved rows plus its
  // position among all nodes.
  ULONG CalcStorageRow(const CExtTreeGridCellNode* pNode);
  // The shown-row list, entry k being the node of inner row k.
  CExtTreeGridShownRows GetShownNodes() const { return CExtTreeGridShownRows(*this); }
  // The node of inner row nRow (outer rows not counted), null past the
  // shown rows; *pFlatIndex gets its position among all nodes.
  CExtTreeGridCellNode* FindShownNode(ULONG nRow, ULONG* pFlatIndex = NULL) const;

 protected:
  ULONG StorageReservedRows() const;
  ULONG StorageReservedColumns() const;
  void LinkNewChild(CExtTreeGridCellNode* pParent, CExtTreeGridCellNode* pNode, INT nIndex);

  // Mutable: the const queries set the storage up on first use too.
  mutable CExtTreeGridStorage m_storage;
  CExtTreeGridCellNode* m_pRoot;
  ULONG m_nReservedColumns;
  ULONG m_nReservedRows;
  CRuntimeClass* m_pNodeClass;
  INT m_nDefaultIndent;
};
