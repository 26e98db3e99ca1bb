#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/TreeGridCast.h"

#include "uilib/treegrid/CExtReportGridColumn.h"

#include <algorithm>
#include <vector>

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
  pRoot->InvalidateChildSums();
  CExtTreeGridCellNode* pPrev = NULL;
  for (ULONG j = r; j < nRows; ++j) {
    CExtTreeGridCellNode* pNode = static_cast<CExtTreeGridCellNode*>(storage.GetCell(0, j));
    const INT nIndex = INT(j - r);
    pNode->m_arrChildren.RemoveAll();
    pNode->InvalidateChildSums();
    pNode->m_nDescendants = pNode->m_nShownDescendants = 0;
    pNode->m_pParent = pRoot;
    pNode->m_nSiblingIndex = nIndex;
    pNode->m_pPrev = pPrev;
    pNode->m_pNext = NULL;
    if (pPrev != NULL) pPrev->m_pNext = pNode;
    pRoot->m_arrChildren[nIndex] = pNode;
    pPrev = pNode;
  }
  pRoot->m_nDescendants = pRoot->m_nShownDescendants = nRows - r;
}

bool CExtReportGridDataProvider::RegroupAndSort(CExtReportGridWnd* pGrid) {
  GetStorageProvider();
  if (m_pRoot == NULL) return false;
  // 1. Sort marks on every header; the applied order's columns take their
  // directions here, not when an order merely lists them.
  const bool bHasEntries = !m_order.IsEmpty();
  auto mark = [&](CExtReportGridColumn* pColumn) {
    if (pColumn == NULL) return;
    bool bAscending = true;
    const INT nPos = bHasEntries ? m_order.Find(pColumn) : -1;
    if (nPos >= 0) {
      m_order.GetAt(nPos, &bAscending);
      pColumn->SetSortAscending(bAscending);
      const DWORD dwDescending = CExtGridCell::__EGCS_SORT_DESCENDING;
      pColumn->ModifyStyle(CExtGridCell::__EGCS_SORT_ARROW | (bAscending ? DWORD(0) : dwDescending),
                           bAscending ? dwDescending : DWORD(0));
    } else {
      pColumn->ModifyStyle(0, CExtGridCell::__EGCS_SORT_ARROW);
    }
  };
  for (INT i = 0; i < GetActiveColumnCount(); ++i) mark(GetActiveColumnCell(i));
  for (INT i = 0; i < GetInactiveColumnCount(); ++i) mark(GetInactiveColumnCell(i));
  // 2. Flatten: the group rows go with their cells, every record row moves
  // once. The records still name the group rows as parents; they are
  // relinked before anything reads the links.
  CExtTreeGridStorage& storage = m_storage;
  const ULONG r = StorageReservedRows();
  {
    std::vector<ULONG> arrRecords;
    arrRecords.reserve(storage.GetRowCount() - r);
    for (ULONG j = r; j < storage.GetRowCount(); ++j) {
      const CExtTreeGridCellNode* pNode = static_cast<const CExtTreeGridCellNode*>(storage.GetCell(0, j));
      if (pNode == NULL || pNode->GetChildCount() == 0) arrRecords.push_back(j);
    }
    if (arrRecords.size() != storage.GetRowCount() - r &&
        !storage.RearrangeRows(r, arrRecords.data(), ULONG(arrRecords.size())))
      return false;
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
  // 7. A group row above each run of equal group values: first the new
  // row sequence with the level of each row (records at level nGroups),
  // then one rearrangement of the storage, then the links.
  const ULONG nRecords = storage.GetRowCount() - r;
  std::vector<ULONG> arrSource;
  std::vector<unsigned char> arrLevel;
  arrSource.reserve(nRecords + nRecords / 4);
  arrLevel.reserve(nRecords + nRecords / 4);
  std::vector<CExtGridCell*> arrKeys(size_t(nGroups), NULL);
  for (ULONG j = r; j < storage.GetRowCount(); ++j) {
    INT k = nGroups;
    for (INT l = 0; l < nGroups; ++l) {
      CExtGridCell* pCell = storage.GetCell(arrGroupColumns[l], j, RUNTIME_CLASS(CExtGridCell));
      if (k == nGroups) {
        const CExtGridCell* pKey = arrKeys[size_t(l)];
        const int nCmp = j == r ? 1
                         : (pKey == NULL || pCell == NULL)
                             ? (pKey == pCell ? 0 : 1)
                             : pKey->Compare(*pCell, CExtGridCell::__EGCS_COMPARE_MASK);
        if (nCmp != 0) k = l;
      }
      if (k != nGroups) arrKeys[size_t(l)] = pCell;
    }
    for (INT l = k; l < nGroups; ++l) {
      arrSource.push_back(CExtTreeGridStorage::NO_ROW);
      arrLevel.push_back((unsigned char)l);
    }
    arrSource.push_back(j);
    arrLevel.push_back((unsigned char)nGroups);
  }
  // The records are linked flat under the root: a refusal leaves a
  // consistent flat tree.
  if (!storage.RearrangeRows(r, arrSource.data(), ULONG(arrSource.size()))) return false;
  const size_t nRows = arrSource.size();
  std::vector<CExtTreeGridCellNode*> arrNodes(nRows, NULL);
  std::vector<INT> arrParent(nRows, -1), arrChildCount(nRows, 0);
  std::vector<INT> arrOpen(size_t(nGroups) + 1, -1);
  INT nRootChildren = 0;
  for (size_t k = 0; k < nRows; ++k) {
    const INT nLevel = arrLevel[k];
    const INT nParent = arrOpen[size_t(nLevel)];
    arrParent[k] = nParent;
    ++(nParent < 0 ? nRootChildren : arrChildCount[size_t(nParent)]);
    if (nLevel < nGroups) {
      arrOpen[size_t(nLevel) + 1] = INT(k);
      CExtReportGridItem* pGroup = TREEGRID_DOWNCAST(
          CExtReportGridItem, storage.GetCell(0, r + ULONG(k), RUNTIME_CLASS(CExtReportGridItem)));
      if (pGroup == NULL) AfxThrowMemoryException();
      pGroup->SetReportGrid(pGrid);
      OnNodeCreated(pGroup);
      pGroup->SetExpanded(true);
      arrNodes[k] = pGroup;
    } else {
      arrNodes[k] = static_cast<CExtTreeGridCellNode*>(storage.GetCell(0, r + ULONG(k)));
    }
  }
  CExtTreeGridCellNode* pRoot = m_pRoot;
  pRoot->m_arrChildren.SetSize(nRootChildren);
  pRoot->InvalidateChildSums();
  pRoot->m_nDescendants = pRoot->m_nShownDescendants = 0;
  for (size_t k = 0; k < nRows; ++k) {
    CExtTreeGridCellNode* pNode = arrNodes[k];
    pNode->m_arrChildren.SetSize(arrChildCount[k]);
    pNode->InvalidateChildSums();
    pNode->m_nDescendants = pNode->m_nShownDescendants = 0;
  }
  // The child counts start again at zero and count each parent's children
  // as they are linked: the index of the next child.
  std::fill(arrChildCount.begin(), arrChildCount.end(), 0);
  INT nRootFilled = 0;
  for (size_t k = 0; k < nRows; ++k) {
    CExtTreeGridCellNode* pNode = arrNodes[k];
    const INT nParent = arrParent[k];
    CExtTreeGridCellNode* pParent = nParent < 0 ? pRoot : arrNodes[size_t(nParent)];
    const INT nIndex = nParent < 0 ? nRootFilled++ : arrChildCount[size_t(nParent)]++;
    CExtTreeGridCellNode* pLast = nIndex > 0 ? pParent->m_arrChildren[nIndex - 1] : NULL;
    pNode->m_pParent = pParent;
    pNode->m_nSiblingIndex = nIndex;
    pNode->m_pPrev = pLast;
    pNode->m_pNext = NULL;
    if (pLast != NULL) pLast->m_pNext = pNode;
    pParent->m_arrChildren[nIndex] = pNode;
    for (CExtTreeGridCellNode* p = pParent; p != NULL; p = p->m_pParent) {
      ++p->m_nDescendants;
      ++p->m_nShownDescendants;
    }
  }
  return true;
}
