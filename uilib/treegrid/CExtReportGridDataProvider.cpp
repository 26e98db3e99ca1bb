#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/TreeGridCast.h"

#include "uilib/treegrid/CExtReportGridColumn.h"

IMPLEMENT_DYNCREATE(CExtReportGridDataProvider, CExtTreeGridDataProvider)

CExtReportGridDataProvider::CExtReportGridDataProvider() : m_nBaseReservedColumns(m_nReservedColumns) {
  m_pNodeClass = RUNTIME_CLASS(CExtReportGridItem);
}

CExtReportGridDataProvider::~CExtReportGridDataProvider() {}

bool CExtReportGridDataProvider::GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const {
  if (!bColumns) return false;
  _gdso.RemoveAll();
  return true;
}

bool CExtReportGridDataProvider::MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                                            IDataProviderEvents* pEventsHandler) {
  if (!bColumns) return false;
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.MoveSeries(true, LONG(MapColumnToStorageColumn(ULONG(nRowColNoFrom))),
                            LONG(MapColumnToStorageColumn(ULONG(nRowColNoTo))), pEventsHandler);
}

CExtReportGridSortOrder& CExtReportGridDataProvider::GetReportSortOrder() { return m_order; }

// Columns ----------------------------------------------------------------------------------------

ULONG CExtReportGridDataProvider::HeaderStorageRow() {
  GetStorageProvider();
  return m_nReservedRows;
}

CExtReportGridColumn* CExtReportGridDataProvider::HeaderCellAt(ULONG nStorageColumn) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  const ULONG nRow = HeaderStorageRow();
  if (nRow >= storage.GetRowCount()) return NULL;
  return TREEGRID_DOWNCAST(CExtReportGridColumn, storage.GetCell(nStorageColumn, nRow, NULL, true, true));
}

INT CExtReportGridDataProvider::GetInactiveColumnCount() const {
  return INT(m_nReservedColumns - m_nBaseReservedColumns);
}

INT CExtReportGridDataProvider::GetActiveColumnCount() const { return INT(GetColumnCount()); }

bool CExtReportGridDataProvider::ActivateColumnAt(INT nInactiveIndex, INT nActivePos) {
  if (nActivePos < 0) nActivePos = GetActiveColumnCount();
  if (nActivePos > GetActiveColumnCount() || nInactiveIndex < 0 || nInactiveIndex >= GetInactiveColumnCount())
    return false;
  return UnreserveColumns(m_nBaseReservedColumns + ULONG(nInactiveIndex), 1, ULONG(nActivePos));
}

bool CExtReportGridDataProvider::DeactivateColumnAt(INT nActiveIndex, INT nInactivePos) {
  if (nInactivePos < 0) nInactivePos = GetInactiveColumnCount();
  if (nActiveIndex < 0 || nActiveIndex >= GetActiveColumnCount() || nInactivePos > GetInactiveColumnCount())
    return false;
  return ReserveColumns(ULONG(nActiveIndex), 1, m_nBaseReservedColumns + ULONG(nInactivePos));
}

INT CExtReportGridDataProvider::FindActiveColumn(const CExtReportGridColumn* pColumn) {
  if (pColumn == NULL) return -1;
  const ULONG nFirst = m_nBaseReservedColumns + ULONG(GetInactiveColumnCount());
  for (INT i = 0; i < GetActiveColumnCount(); ++i)
    if (HeaderCellAt(nFirst + ULONG(i)) == pColumn) return i;
  return -1;
}

INT CExtReportGridDataProvider::FindInactiveColumn(const CExtReportGridColumn* pColumn) {
  if (pColumn == NULL) return -1;
  for (INT i = 0; i < GetInactiveColumnCount(); ++i)
    if (HeaderCellAt(m_nBaseReservedColumns + ULONG(i)) == pColumn) return i;
  return -1;
}

CExtReportGridColumn* CExtReportGridDataProvider::GetActiveColumnCell(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetActiveColumnCount()) return NULL;
  return HeaderCellAt(m_nBaseReservedColumns + ULONG(GetInactiveColumnCount()) + ULONG(nIndex));
}

CExtReportGridColumn* CExtReportGridDataProvider::GetInactiveColumnCell(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetInactiveColumnCount()) return NULL;
  return HeaderCellAt(m_nBaseReservedColumns + ULONG(nIndex));
}

LONG CExtReportGridDataProvider::FindStorageColumn(const CExtReportGridColumn* pColumn) {
  if (pColumn == NULL) return -1;
  if (pColumn->IsActiveFlag()) {
    const INT n = FindActiveColumn(pColumn);
    return n < 0 ? -1 : LONG(m_nBaseReservedColumns + ULONG(GetInactiveColumnCount()) + ULONG(n));
  }
  const INT n = FindInactiveColumn(pColumn);
  return n < 0 ? -1 : LONG(m_nBaseReservedColumns + ULONG(n));
}

CExtGridCell* CExtReportGridDataProvider::GetItemCell(const CExtReportGridColumn* pColumn, CExtReportGridItem* pItem,
                                                      CRuntimeClass* pInitRTC) {
  if (pColumn == NULL || pItem == NULL || pItem->GetParent() == NULL) return NULL;
  const LONG nCol = FindStorageColumn(pColumn);
  if (nCol < 0) return NULL;
  return GetStorageProvider().GetCell(ULONG(nCol), CalcStorageRow(pItem), pInitRTC, false, false);
}

bool CExtReportGridDataProvider::RemoveColumn(CExtReportGridColumn* pColumn) {
  // Removing the entry lowers the group count with it when it was a group
  // column.
  m_order.RemoveColumnEntries(pColumn, 1);
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  if (!pColumn->IsActiveFlag()) {
    const INT nInactive = FindInactiveColumn(pColumn);
    if (nInactive < 0 || !ActivateColumnAt(nInactive, 0)) return false;
    return storage.RemoveColumns(m_nBaseReservedColumns + ULONG(GetInactiveColumnCount()), 1);
  }
  const INT nActive = FindActiveColumn(pColumn);
  if (nActive < 0) return false;
  return storage.RemoveColumns(m_nBaseReservedColumns + ULONG(GetInactiveColumnCount()) + ULONG(nActive), 1);
}

// Sort order -------------------------------------------------------------------------------------

bool CExtReportGridDataProvider::IsReportSortOrderValid(const CExtReportGridSortOrder& order,
                                                        CExtReportGridWnd* pGrid) {
  for (INT i = 0; i < order.GetCount(); ++i) {
    CExtReportGridColumn* pColumn = order.GetAt(i);
    if (pColumn == NULL) return false;
    if (i < order.GetGroupCount() && !pColumn->CanGroupBy()) {
      if (pGrid != NULL) pGrid->ShowCannotGroupMessage(order, i, true);
      return false;
    }
    if (!pColumn->CanSortBy()) {
      if (pGrid != NULL) pGrid->ShowCannotGroupMessage(order, i, false);
      return false;
    }
    if (FindStorageColumn(pColumn) < 0) return false;
  }
  return true;
}

bool CExtReportGridDataProvider::SetReportSortOrder(const CExtReportGridSortOrder& order, bool bRegroup,
                                                    CExtReportGridWnd* pGrid) {
  if (&order == &m_order) return true;
  if (!IsReportSortOrderValid(order, pGrid)) return false;
  if (order.IsEqual(m_order)) return true;
  m_order.Assign(order);
  return bRegroup ? RegroupAndSort(NULL) : true;
}

void CExtReportGridDataProvider::RelinkRecordsFlat() {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  const ULONG r = StorageReservedRows();
  const ULONG nRows = storage.GetRowCount();
  CExtTreeGridCellNode* pRoot = m_pRoot;
  pRoot->m_arrChildren.RemoveAll();
  pRoot->m_arrChildren.SetSize(INT_PTR(nRows - r));
  m_arrShown.SetSize(INT_PTR(nRows - r));
  CExtTreeGridCellNode* pPrev = NULL;
  for (ULONG j = r; j < nRows; ++j) {
    CExtTreeGridCellNode* pNode = static_cast<CExtTreeGridCellNode*>(storage.GetCell(0, j));
    const INT nIndex = INT(j - r);
    pNode->m_arrChildren.RemoveAll();
    pNode->m_nDescendants = pNode->m_nShownDescendants = 0;
    pNode->m_pParent = pRoot;
    pNode->m_nSiblingIndex = nIndex;
    pNode->m_pPrev = pPrev;
    pNode->m_pNext = NULL;
    if (pPrev != NULL) pPrev->m_pNext = pNode;
    pRoot->m_arrChildren[nIndex] = pNode;
    m_arrShown[nIndex] = pNode;
    pPrev = pNode;
  }
  pRoot->m_nDescendants = pRoot->m_nShownDescendants = nRows - r;
}

bool CExtReportGridDataProvider::RegroupAndSort(CExtReportGridWnd* pGrid) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  if (m_pRoot == NULL) return false;
  // 1. Sort marks on every header.
  const bool bHasEntries = !m_order.IsEmpty();
  auto mark = [&](CExtReportGridColumn* pColumn) {
    if (pColumn == NULL) return;
    bool bAscending = true;
    const INT nPos = bHasEntries ? m_order.Find(pColumn) : -1;
    if (nPos >= 0) {
      m_order.GetAt(nPos, &bAscending);
      const DWORD dwDescending = CExtGridCell::__EGCS_SORT_DESCENDING;
      pColumn->ModifyStyle(CExtGridCell::__EGCS_SORT_ARROW | (bAscending ? DWORD(0) : dwDescending),
                           bAscending ? dwDescending : DWORD(0));
    } else {
      pColumn->ModifyStyle(0, CExtGridCell::__EGCS_SORT_ARROW);
    }
  };
  for (INT i = 0; i < GetActiveColumnCount(); ++i) mark(GetActiveColumnCell(i));
  for (INT i = 0; i < GetInactiveColumnCount(); ++i) mark(GetInactiveColumnCell(i));
  // 2. Flatten: group rows go with their cells, runs at a time.
  const ULONG r = StorageReservedRows();
  for (ULONG j = r; j < storage.GetRowCount();) {
    const CExtTreeGridCellNode* pNode = static_cast<const CExtTreeGridCellNode*>(storage.GetCell(0, j));
    if (pNode == NULL || pNode->GetChildCount() == 0) {
      ++j;
      continue;
    }
    ULONG nRun = 1;
    while (j + nRun < storage.GetRowCount()) {
      const CExtTreeGridCellNode* pNext = static_cast<const CExtTreeGridCellNode*>(storage.GetCell(0, j + nRun));
      if (pNext == NULL || pNext->GetChildCount() == 0) break;
      ++nRun;
    }
    // The records still name these group rows as parents; they are
    // relinked before anything reads the links.
    storage.RemoveRows(j, nRun);
  }
  RelinkRecordsFlat();
  // 3. No entries: flat and in the current order.
  if (!bHasEntries) return true;
  // 4. The storage columns of the entries.
  CExtGridDataSortOrder gdso;
  CArray<ULONG, ULONG> arrGroupColumns;
  for (INT i = 0; i < m_order.GetCount(); ++i) {
    bool bAscending = true;
    const LONG nCol = FindStorageColumn(m_order.GetAt(i, &bAscending));
    if (nCol < 0) return false;
    gdso.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(nCol, bAscending));
    if (i < m_order.GetGroupCount()) arrGroupColumns.Add(ULONG(nCol));
  }
  // 5. One sort of the record rows; nothing re-sorts later.
  ULONG nStorageCols = 0, nStorageRows = 0;
  storage.GetReservedCounts(&nStorageCols, &nStorageRows);
  storage.SetReservedCounts(0, nStorageRows);
  storage.SetSortOrder(gdso, false, NULL);
  storage.SetSortOrder(CExtGridDataSortOrder(), false, NULL);
  storage.SetReservedCounts(nStorageCols, nStorageRows);
  // 6. The records under the root in their new order.
  RelinkRecordsFlat();
  const INT nGroups = INT(arrGroupColumns.GetSize());
  if (nGroups == 0) return true;
  // 7. One pass: a group row above each run of equal group values.
  CExtTreeGridCellNode* pRoot = m_pRoot;
  pRoot->m_arrChildren.RemoveAll();
  pRoot->m_nDescendants = pRoot->m_nShownDescendants = 0;
  CArray<CExtGridCell*, CExtGridCell*> arrKeys;
  arrKeys.SetSize(nGroups);
  CExtTreeGridCellNode* pParent = pRoot;
  CExtTreeGridCellNode* pPrevRecord = NULL;
  auto growUpward = [](CExtTreeGridCellNode* p) {
    for (; p != NULL; p = p->m_pParent) {
      ++p->m_nDescendants;
      ++p->m_nShownDescendants;
    }
  };
  auto appendChild = [](CExtTreeGridCellNode* pParentNode, CExtTreeGridCellNode* pNode) {
    const INT nIndex = pParentNode->GetChildCount();
    CExtTreeGridCellNode* pLast = nIndex > 0 ? pParentNode->m_arrChildren[nIndex - 1] : NULL;
    pNode->m_pParent = pParentNode;
    pNode->m_nSiblingIndex = nIndex;
    pNode->m_pPrev = pLast;
    pNode->m_pNext = NULL;
    if (pLast != NULL) pLast->m_pNext = pNode;
    pParentNode->m_arrChildren.Add(pNode);
  };
  for (ULONG j = r; j < storage.GetRowCount(); ++j) {
    CExtTreeGridCellNode* pRec = static_cast<CExtTreeGridCellNode*>(storage.GetCell(0, j));
    pRec->m_nDescendants = pRec->m_nShownDescendants = 0;
    pRec->m_arrChildren.RemoveAll();
    INT k = nGroups;
    if (pPrevRecord == NULL) {
      k = 0;
    } else {
      for (INT l = 0; l < nGroups; ++l) {
        CExtGridCell* pCell = storage.GetCell(arrGroupColumns[l], j, RUNTIME_CLASS(CExtGridCell));
        const CExtGridCell* pKey = arrKeys[l];
        const int nCmp = (pKey == NULL || pCell == NULL) ? (pKey == pCell ? 0 : 1)
                                                         : pKey->Compare(*pCell, CExtGridCell::__EGCS_COMPARE_MASK);
        if (nCmp != 0) {
          k = l;
          break;
        }
      }
      for (INT l = k; l < nGroups; ++l) pParent = pParent->m_pParent;
    }
    for (INT l = k; l < nGroups; ++l) {
      arrKeys[l] = storage.GetCell(arrGroupColumns[l], j, RUNTIME_CLASS(CExtGridCell));
      if (!storage.InsertRows(j, 1)) AfxThrowMemoryException();
      CExtReportGridItem* pGroup =
          TREEGRID_DOWNCAST(CExtReportGridItem, storage.GetCell(0, j, RUNTIME_CLASS(CExtReportGridItem)));
      if (pGroup == NULL) AfxThrowMemoryException();
      pGroup->SetReportGrid(pGrid);
      OnNodeCreated(pGroup);
      m_arrShown.InsertAt(INT_PTR(j - r), pGroup);
      pGroup->SetExpanded(true);
      appendChild(pParent, pGroup);
      growUpward(pParent);
      ++j;
      pParent = pGroup;
    }
    appendChild(pParent, pRec);
    growUpward(pParent);
    pPrevRecord = pRec;
  }
  return true;
}
