#pragma once
// CExtReportGridItem: a record or a group row of a report grid: a tree node
// with an optional extra cell (kept in the cell allocator of the storage the
// item lives in) and a pointer to its report grid. A group row is an item
// that has children.
//
// Archive, after the node's extents archive: a 32-bit marker (0 no extra
// cell, 1 an extra cell follows), then the extra cell as a class reference
// and its own archive. The tree links are not archived.

#include "uilib/treegrid/CExtTreeGridCellNode.h"

class CExtReportGridWnd;

class CExtReportGridItem : public CExtTreeGridCellNode {
  DECLARE_SERIAL(CExtReportGridItem)

 public:
  explicit CExtReportGridItem(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtReportGridItem() override;

  // Overrideables, in slot order
  virtual void ReleaseItemCell();
  // The extra cell; made from the class when missing and a class is given.
  virtual CExtGridCell* GetItemCellEx(CRuntimeClass* pInitRTC = NULL);

  // CExtTreeGridCellNode overrides
  INT CalcFlatIndex(bool bShownOnly) const override;
  // CExtGridCell overrides
  bool AccessExtraSpace(INT* pValue, bool bGet, bool bBefore) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  // Loading is all or nothing: an archive exception leaves the item as it
  // was.
  void Serialize(CArchive& ar) override;

  // Attributes
  CExtReportGridWnd* GetReportGrid() const { return m_pReportGrid; }
  void SetReportGrid(CExtReportGridWnd* pGrid) { m_pReportGrid = pGrid; }
  CExtGridCell* GetExtraCell() const { return m_pExtraCell; }

 protected:
  // The allocator extra cells live in: the one of the storage the item is
  // a cell of; null when the item has no such storage.
  IMalloc* ExtraCellAllocator() const;

  CExtGridCell* m_pExtraCell;
  CExtReportGridWnd* m_pReportGrid;
};
