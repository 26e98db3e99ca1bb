#pragma once
// CExtTreeGridWnd: the grid window whose inner rows are the shown nodes of a
// tree kept by a CExtTreeGridDataProvider. It indents the content of the
// outline column by the node's level, draws dotted outline lines and an
// expand button in front of it, expands and collapses nodes by mouse and
// keyboard, gives each row its node's height, and offers node navigation.
//
// Hit-test flags added to the grid's: HT_OUTLINE the point lies in the
// outline area of an outline-column cell, HT_EXPAND_BUTTON on the node's
// expand button, HT_BUTTON_COLLAPSED that button belongs to a collapsed node.

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/treegrid/CExtTreeGridDataProvider.h"

class CExtTreeGridWnd : public CExtGridWnd {
  DECLARE_DYNCREATE(CExtTreeGridWnd)

 public:
  enum : DWORD {
    HT_EXPAND_BUTTON = 0x40000,
    HT_BUTTON_COLLAPSED = 0x80000,
    HT_OUTLINE = 0x100000,
  };
  enum : BYTE {
    // A node of indent 0 still gets an expand-button area as wide as the
    // default indent, left of its content.
    TREE_OPT_BUTTON_AT_ZERO_INDENT = 0x01,
    // The box glyphs with a window-coloured interior.
    TREE_OPT_FILLED_BOXES = 0x02,
  };

  CExtTreeGridWnd();
  ~CExtTreeGridWnd() override;

  // Attributes
  // While not 0 the outline column's content is not indented and
  // UpdateView does not repaint.
  INT m_nLockCounter;
  BYTE m_nTreeOptions;
  // Drawn for expanded and collapsed nodes when both are set.
  CExtCmdIcon m_iconExpanded, m_iconCollapsed;

  // Overrideables, in slot order
  virtual CExtTreeGridCellNode* GetRootNode();
  virtual CExtTreeGridCellNode* GetNodeAtRow(LONG nRowNo);
  virtual CExtTreeGridCellNode* GetParentNode(CExtTreeGridCellNode* pNode);
  virtual CExtTreeGridCellNode* GetNextNode(CExtTreeGridCellNode* pNode, bool bSiblingsOnly, bool bWalkUp,
                                            bool bDescend);
  virtual CExtTreeGridCellNode* GetPrevNode(CExtTreeGridCellNode* pNode, bool bSiblingsOnly, bool bExpandedOnly);
  virtual INT GetChildCount(CExtTreeGridCellNode* pNode);
  // An index outside the children raises the collection's exception.
  virtual CExtTreeGridCellNode* GetChildAt(CExtTreeGridCellNode* pNode, INT nIndex);
  virtual CExtTreeGridCellNode* GetFirstSibling(CExtTreeGridCellNode* pNode);
  virtual CExtTreeGridCellNode* GetLastSibling(CExtTreeGridCellNode* pNode);
  // Null for null, for the root and for a node without children.
  virtual CExtTreeGridCellNode* GetFirstChild(CExtTreeGridCellNode* pNode);
  virtual CExtTreeGridCellNode* GetLastChild(CExtTreeGridCellNode* pNode);
  virtual CExtTreeGridCellNode* InsertNodes(CExtTreeGridCellNode* pParent, INT nPos, ULONG nCount,
                                            bool bRedraw = true);
  virtual ULONG RemoveNode(CExtTreeGridCellNode* pNode, bool bChildrenOnly = false, bool bRedraw = true);
  // nColType -1 left outer, 1 right outer, 0 inner columns.
  virtual CExtGridCell* GetNodeCell(CExtTreeGridCellNode* pNode, LONG nColNo, INT nColType = 0,
                                    CRuntimeClass* pInitRTC = NULL, bool bAutoFindValue = false,
                                    bool bUseColumnDefaultValue = true);
  virtual INT GetNodeExpandState(CExtTreeGridCellNode* pNode);
  // nAction: 2 expand, 3 toggle, any other collapses.
  virtual void ExpandNode(CExtTreeGridCellNode* pNode, INT nAction, bool bRedraw = true);
  virtual void ExpandNodeRecursive(CExtTreeGridCellNode* pNode, INT nAction, bool bRedraw = true);
  virtual CExtTreeGridCellNode* GetFocusedNode();
  virtual bool FocusNode(CExtTreeGridCellNode* pNode, LONG nColNo, bool bRedraw = true);
  virtual bool EnsureNodeVisible(CExtTreeGridCellNode* pNode, bool bRedraw = true);
  virtual bool HasRootNode();
  virtual CExtTreeGridCellNode* QueryRootNode();
  // Before the outline is drawn; true: the outline lines are drawn.
  virtual bool PaintNodeOutline(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                                const RECT& rcCell, const RECT& rcInner, const RECT& rcVisibleRange,
                                DWORD dwAreaFlags, DWORD dwPaintFlags);
  virtual void PaintExpandButton(CDC& dc, CExtTreeGridCellNode* pNode, bool bExpanded, const RECT& rcButton);
  virtual bool IsOutlineColumn(LONG nColNo);
  virtual void ExpandNodeAtRow(LONG nRowNo, const CExtGridHitTestInfo& htInfo, INT nAction);
  virtual bool CanCollapseNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo);
  virtual bool CanExpandNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo);
  virtual bool CanFocusParentNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo);

  // Operations
  CExtTreeGridDataProvider* GetTreeDataProvider();
  bool FocusNodeInFocusedColumn(CExtTreeGridCellNode* pNode, bool bRedraw = true);
  // The node's shown row, -1 when it is not shown (also for null).
  LONG GetNodeShownRow(CExtTreeGridCellNode* pNode);
  bool IsNodeExpanded(CExtTreeGridCellNode* pNode);
  // The expand button's rectangle left of a content rectangle.
  CRect CalcExpandButtonRect(CExtTreeGridCellNode* pNode, const RECT& rcContent);

  // CExtGridWnd overrides
  CExtGridDataProvider* GetDataProvider() override;
  LONG GetRowCount() const override;
  int GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter) override;
  bool QueryRowExtentRange(LONG nRow, INT* pnMin, INT* pnMax) override;
  void AdjustCellContentRect(LONG nColumn, LONG nRow, INT nColType, INT nRowType, RECT& rcCell,
                             RECT& rcInner) override;
  CExtGridHitTestInfo& HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges, bool bDropLeadingEdges,
                               bool bComputeDropHalf = false) override;
  void PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow, const RECT& rcCell,
                 const RECT& rcInner, const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwPaintFlags) override;
  bool OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) override;
  bool OnGridKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void TrackResizeStep(bool bStart, bool bEnd, const POINT* pPoint) override;
  void ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent) override;
  void UpdateView() override;
  void PreSubclassWindow() override;

 protected:
  // The node of an inner row, or null when the row has none.
  CExtTreeGridCellNode* NodeOfInnerRow(LONG nRowNo) const;
  INT NodeIndent(const CExtTreeGridCellNode* pNode) const;
  bool KeepsFocusRow() const;
};
