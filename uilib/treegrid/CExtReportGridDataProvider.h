#pragma once
// CExtReportGridDataProvider: the report grid's provider. A tree provider
// that keeps the report columns in two ranges of its storage, the active
// (shown) ones among the grid's columns and the inactive (hidden) ones in
// its reserved columns, owns the report sort order and rebuilds the tree
// from it: records sorted by all entries of the order, a group row above
// each run of records that share the values of the group columns.
//
// Storage columns: [node column][inactive columns][the grid's columns]. The
// header cell of every report column lies in the header row (the first
// outer row); a record's cells lie in its own storage row.

#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtReportGridSortOrder.h"
#include "uilib/treegrid/CExtTreeGridDataProvider.h"

class CExtReportGridColumn;
class CExtReportGridWnd;

class CExtReportGridDataProvider : public CExtTreeGridDataProvider {
  DECLARE_DYNCREATE(CExtReportGridDataProvider)

 public:
  CExtReportGridDataProvider();
  ~CExtReportGridDataProvider() override;

  // CExtGridDataProvider overrides
  bool GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const override;
  bool MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                  IDataProviderEvents* pEventsHandler = NULL) override;

  // Overrideables, in slot order
  virtual CExtReportGridSortOrder& GetReportSortOrder();
  // pGrid shows the refusals; null shows nothing.
  virtual bool SetReportSortOrder(const CExtReportGridSortOrder& order, bool bRegroup, CExtReportGridWnd* pGrid);
  // Group rows made here get pGrid. False only when a column of the order
  // is not one of this provider's; the records then stay flat.
  virtual bool RegroupAndSort(CExtReportGridWnd* pGrid);
  virtual bool IsReportSortOrderValid(const CExtReportGridSortOrder& order, CExtReportGridWnd* pGrid);
  // Drops the column: it leaves the sort order and its storage column goes.
  virtual bool RemoveColumn(CExtReportGridColumn* pColumn);
  virtual INT GetInactiveColumnCount() const;
  virtual INT GetActiveColumnCount() const;
  virtual bool ActivateColumnAt(INT nInactiveIndex, INT nActivePos = -1);
  virtual bool DeactivateColumnAt(INT nActiveIndex, INT nInactivePos = -1);
  virtual INT FindActiveColumn(const CExtReportGridColumn* pColumn);
  virtual INT FindInactiveColumn(const CExtReportGridColumn* pColumn);
  virtual CExtReportGridColumn* GetActiveColumnCell(INT nIndex);
  virtual CExtReportGridColumn* GetInactiveColumnCell(INT nIndex);
  virtual CExtGridCell* GetItemCell(const CExtReportGridColumn* pColumn, CExtReportGridItem* pItem,
                                    CRuntimeClass* pInitRTC = NULL);

  // Operations
  ULONG GetBaseReservedColumnCount() const { return m_nBaseReservedColumns; }
  // The storage column of a report column; -1 when it is in neither range.
  LONG FindStorageColumn(const CExtReportGridColumn* pColumn);

 protected:
  ULONG HeaderStorageRow();
  CExtReportGridColumn* HeaderCellAt(ULONG nStorageColumn);
  // Hangs the records of storage rows r.. under the root, in storage order.
  void RelinkRecordsFlat();

  ULONG m_nBaseReservedColumns;
  CExtReportGridSortOrder m_order;
};
