#pragma once
// CExtTreeGridCellNode: one node of a tree grid's outline. The node is the
// cell in the reserved node column of its row; it carries the links of the
// tree (children, parent, siblings), two descendant counters, its indent and
// its expanded state. The tree data provider does every insertion, removal,
// expansion and collapse and keeps the counters true; the tree window only
// reads nodes.
//
// Counters: the descendant count is the number of nodes below this one; the
// shown-descendant count is the number of rows the subtree occupies below the
// node's row while the node is expanded (0 while it is collapsed), kept also
// for expanded nodes under a collapsed ancestor.
//
// Positions: a node with children keeps, once asked, running sums over its
// children of the rows each occupies (1 + its counter, among all nodes and
// among shown rows), updated in place when a child's counters change and
// dropped when the children change. A flat index or the node of a shown row
// then costs a few steps per level, whatever the number of siblings.

#include "classlib/CArray.h"
#include "uilib/grid/CExtGridCellLayers.h"

class CExtTreeGridCellNode : public CExtGCE<CExtGridCell> {
  DECLARE_DYNCREATE(CExtTreeGridCellNode)

 public:
  // Indent value that stands for the provider's default indent.
  enum : INT { INDENT_DEFAULT = -1 };
  enum : BYTE { FLAG_EXPANDED = 0x01 };

  explicit CExtTreeGridCellNode(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtTreeGridCellNode() override;

  // Overrideables, in slot order
  // Number of ancestors: 0 for the root, 1 for a top-level node.
  virtual INT GetLevel() const;
  virtual INT GetIndent() const;
  virtual void SetIndent(INT nIndent);
  // 0 without children, else 1 expanded, 2 collapsed.
  virtual INT GetExpandState() const;
  // Every ancestor, the root included, is expanded.
  virtual bool IsShownInTree() const;
  // Only the flag: counts and rows are the provider's business.
  virtual void SetExpanded(bool bExpanded);
  virtual bool IsExpanded() const;
  // Depth-first pre-order position without the root, among the shown rows
  // (bShownOnly) or among all nodes.
  virtual INT CalcFlatIndex(bool bShownOnly) const;

  // CExtGridCell overrides
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

  // Links and counters
  CExtTreeGridCellNode* GetParent() const { return m_pParent; }
  CExtTreeGridCellNode* GetNextSibling() const { return m_pNext; }
  CExtTreeGridCellNode* GetPrevSibling() const { return m_pPrev; }
  INT GetChildCount() const { return (INT)m_arrChildren.GetSize(); }
  // An index outside the children raises the collection's exception.
  CExtTreeGridCellNode* GetChildAt(INT nIndex) const { return m_arrChildren.GetAt(nIndex); }
  ULONG GetDescendantCount() const { return m_nDescendants; }
  ULONG GetShownDescendantCount() const { return m_nShownDescendants; }
  // The sibling index when the node has a parent, else 0.
  INT GetSiblingIndex() const { return m_pParent != NULL ? m_nSiblingIndex : 0; }

  // Operations the provider keeps the tree with
  // Adds to this node's counters and to its parent's running sums.
  void AdjustCounts(LONG nAll, LONG nShown);
  // The children changed: the running sums are rebuilt when next asked.
  void InvalidateChildSums() const;
  // Rows of the children before child nIndex: all nodes or shown rows.
  ULONG SumOfChildrenBefore(INT nIndex, bool bShownOnly) const;
  // The child whose shown rows hold nShownRow, counted from this node's
  // first child; nShownRow becomes the offset inside the child's rows (0 for
  // its own row) and nAllBefore the rows of all nodes of the children before
  // it. Answers -1 past the children's rows.
  INT FindChildOfShownRow(ULONG& nShownRow, ULONG& nAllBefore) const;
  void IncrementCountsUpward(ULONG n, bool bShownOnly);
  void DecrementCountsUpward(ULONG n, bool bShownOnly);
  void IncrementDescendantCountUpward(ULONG n);
  void DecrementDescendantCountUpward(ULONG n);
  CExtTreeGridCellNode* GetTopNode();
  // Rows of the expanded subtree, counted from the structure.
  ULONG CountShownDescendants() const;
  void RecalcShownCountsUpward();
  CExtTreeGridCellNode* FindNextNode(bool bSiblingsOnly, bool bWalkUp, bool bDescend) const;
  CExtTreeGridCellNode* FindPrevNode(bool bSiblingsOnly, bool bExpandedOnly) const;

 protected:
  friend class CExtTreeGridDataProvider;
  friend class CExtReportGridDataProvider;
  struct ChildSums;
  // The running sums over the children, or null.
  const ChildSums* EnsureChildSums() const;

  ULONG m_nDescendants;
  ULONG m_nShownDescendants;
  CArray<CExtTreeGridCellNode*, CExtTreeGridCellNode*> m_arrChildren;
  CExtTreeGridCellNode* m_pParent;
  CExtTreeGridCellNode* m_pNext;
  CExtTreeGridCellNode* m_pPrev;
  INT m_nIndent;
  INT m_nSiblingIndex;
  BYTE m_nFlags;
  // Null until asked; not copied by clones.
  mutable ChildSums* m_pChildSums;
};
