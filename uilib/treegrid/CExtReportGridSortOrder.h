#pragma once
// CExtReportGridSortOrder: the order a report grid shows its items in: a
// list of report columns, each with a direction, whose leading entries are
// the group-by columns (outermost group first) and whose other entries are
// the sort columns. The columns are not owned, and their own direction
// flags change only when a grid applies the order. It writes nothing of its
// own to archives: the report grid's state archive stores orders.

#include "classlib/CArray.h"
#include "classlib/CObject.h"

class CExtReportGridColumn;
class CExtReportGridWnd;

class CExtReportGridSortOrder : public CObject {
  DECLARE_DYNCREATE(CExtReportGridSortOrder)

 public:
  CExtReportGridSortOrder();
  CExtReportGridSortOrder(const CExtReportGridSortOrder& other);
  CExtReportGridSortOrder& operator=(const CExtReportGridSortOrder& other);
  ~CExtReportGridSortOrder() override;

  // Overrideables, in slot order
  virtual void Assign(const CExtReportGridSortOrder& other);
  // Two empty orders are equal whatever their group counts.
  virtual bool IsEqual(const CExtReportGridSortOrder& other) const;
  virtual void RemoveAll();
  virtual bool IsEmpty() const;
  virtual INT GetCount() const;
  virtual INT GetGroupCount() const;
  virtual bool SetGroupCount(INT nCount);
  virtual CExtReportGridColumn* GetAt(INT nPos, bool* pbAscending = NULL) const;
  virtual bool SetAt(CExtReportGridColumn* pColumn, INT nPos, bool bAscending);
  // Positions outside 0..count append; a column already present is refused.
  virtual bool InsertAt(CExtReportGridColumn* pColumn, INT nPos, bool bAscending);
  // Entries removed from the group part lower the group count with them.
  virtual bool RemoveAt(INT nPos, INT nCount = 1);
  virtual INT Find(const CExtReportGridColumn* pColumn) const;
  virtual bool IsValid(const CExtReportGridWnd* pGrid, bool bCheckDuplicates, bool bReserved) const;

  // Operations
  bool RemoveColumnEntries(const CExtReportGridColumn* pColumn, INT nCount = 1);

 protected:
  CArray<CExtReportGridColumn*, CExtReportGridColumn*> m_arrColumns;
  CArray<bool, bool> m_arrAscending;
  INT m_nGroupCount;
};
