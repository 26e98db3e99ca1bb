#include "uilib/treegrid/CExtTreeGridDataProvider.h"
#include "uilib/treegrid/TreeGridCast.h"

IMPLEMENT_DYNCREATE(CExtTreeGridDataProvider, CExtGridDataProvider)

CExtTreeGridDataProvider::CExtTreeGridDataProvider()
    : m_pRoot(NULL),
      m_nReservedColumns(1),
      m_nReservedRows(1),
      m_pNodeClass(RUNTIME_CLASS(CExtTreeGridCellNode)),
      m_nDefaultIndent(DEFAULT_INDENT) {}

CExtTreeGridDataProvider::~CExtTreeGridDataProvider() {
  // The storage frees every cell, the nodes included; their children
  // arrays go with their destructors.
  m_pRoot = NULL;
}

// Storage ----------------------------------------------------------------------------------------

CExtGridDataProviderMemory& CExtTreeGridDataProvider::GetStorageProvider() {
  if (m_pRoot != NULL) return m_storage;
  if (m_storage.GetColumnCount() < m_nReservedColumns &&
      !m_storage.InsertColumns(0, m_nReservedColumns - m_storage.GetColumnCount()))
    return m_storage;
  if (m_storage.GetRowCount() < m_nReservedRows &&
      !m_storage.InsertRows(0, m_nReservedRows - m_storage.GetRowCount()))
    return m_storage;
  m_storage.SetReservedCounts(m_nReservedColumns, m_nReservedRows);
  CExtGridCell* pCell = m_storage.GetCell(0, 0, m_pNodeClass);
  CExtTreeGridCellNode* pRoot = TREEGRID_DOWNCAST(CExtTreeGridCellNode, pCell);
  if (pRoot == NULL) return m_storage;
  m_pRoot = pRoot;
  m_pRoot->SetExpanded(true);
  OnNodeCreated(m_pRoot);
  return m_storage;
}

ULONG CExtTreeGridDataProvider::StorageReservedRows() const {
  if (m_pRoot == NULL) return m_nReservedRows;
  ULONG nRows = 0;
  m_storage.GetReservedCounts(NULL, &nRows);
  return nRows;
}

ULONG CExtTreeGridDataProvider::StorageReservedColumns() const {
  if (m_pRoot == NULL) return m_nReservedColumns;
  ULONG nColumns = 0;
  m_storage.GetReservedCounts(&nColumns, NULL);
  return nColumns;
}

ULONG CExtTreeGridDataProvider::CalcStorageRow(const CExtTreeGridCellNode* pNode) {
  GetStorageProvider();
  return StorageReservedRows() + ULONG(pNode->CalcFlatIndex(false));
}

void* CExtTreeGridDataProvider::AllocateMemory(DWORD nSize) { return GetStorageProvider().AllocateMemory(nSize); }
void CExtTreeGridDataProvider::FreeMemory(void* pMemory) { GetStorageProvider().FreeMemory(pMemory); }
void CExtTreeGridDataProvider::MinimizeMemory() { GetStorageProvider().MinimizeMemory(); }

bool CExtTreeGridDataProvider::InsertColumns(ULONG nColNo, ULONG nInsertCount) {
  return GetStorageProvider().InsertColumns(nColNo + m_nReservedColumns, nInsertCount);
}

bool CExtTreeGridDataProvider::RemoveColumns(ULONG nColNo, ULONG nRemoveCount) {
  return GetStorageProvider().RemoveColumns(nColNo + m_nReservedColumns, nRemoveCount);
}

bool CExtTreeGridDataProvider::InsertRows(ULONG nRowNo, ULONG nInsertCount) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  const ULONG nOuter = StorageReservedRows() - m_nReservedRows;
  // Outer rows follow the reserved rows, each in a storage row of its own.
  if (nRowNo > nOuter) return false;
  return storage.InsertRows(m_nReservedRows + nRowNo, nInsertCount);
}

bool CExtTreeGridDataProvider::RemoveRows(ULONG, ULONG) { return false; }

ULONG CExtTreeGridDataProvider::GetColumnCount() const {
  if (m_pRoot == NULL) return 0;
  return m_storage.GetColumnCount() - m_nReservedColumns;
}

ULONG CExtTreeGridDataProvider::GetRowCount() const {
  return StorageReservedRows() - m_nReservedRows + GetVisibleNodeCount();
}

CExtGridCell* CExtTreeGridDataProvider::GetCell(ULONG nColNo, ULONG nRowNo, CRuntimeClass* pInitRTC,
                                                bool bAutoFindValue, bool bUseColumnDefaultValue) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.GetCell(MapColumnToStorageColumn(nColNo), MapRowToStorageRow(nRowNo), pInitRTC, bAutoFindValue,
                         bUseColumnDefaultValue);
}

bool CExtTreeGridDataProvider::SetCellRange(ULONG nColNo, ULONG nRowNo, ULONG nColCount, ULONG nRowCount,
                                            const CExtGridCell* pCellNewValue, bool bReplace,
                                            CRuntimeClass* pInitRTC, bool bAutoFindValue,
                                            bool bUseColumnDefaultValue, ULONG* p_nUpdatedCellsCount) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.SetCellRange(MapColumnToStorageColumn(nColNo), MapRowToStorageRow(nRowNo), nColCount, nRowCount,
                              pCellNewValue, bReplace, pInitRTC, bAutoFindValue, bUseColumnDefaultValue,
                              p_nUpdatedCellsCount);
}

bool CExtTreeGridDataProvider::SetRowDefaultCell(ULONG nRowNo, CExtGridCell* pCell) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.SetRowDefaultCell(nRowNo == ULONG(-1) ? nRowNo : MapRowToStorageRow(nRowNo), pCell);
}

bool CExtTreeGridDataProvider::SetColumnDefaultCell(ULONG nColNo, CExtGridCell* pCell) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.SetColumnDefaultCell(nColNo == ULONG(-1) ? nColNo : MapColumnToStorageColumn(nColNo), pCell);
}

void CExtTreeGridDataProvider::RemoveAllRowDefaultCells() { GetStorageProvider().RemoveAllRowDefaultCells(); }
void CExtTreeGridDataProvider::RemoveAllColumnDefaultCells() { GetStorageProvider().RemoveAllColumnDefaultCells(); }

CExtGridCell* CExtTreeGridDataProvider::GetRowDefaultCell(ULONG nRowNo) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.GetRowDefaultCell(MapRowToStorageRow(nRowNo));
}

CExtGridCell* CExtTreeGridDataProvider::GetColumnDefaultCell(ULONG nColNo) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.GetColumnDefaultCell(MapColumnToStorageColumn(nColNo));
}

bool CExtTreeGridDataProvider::SetReservedCounts(ULONG nReservedColumnCount, ULONG nReservedRowCount) {
  return GetStorageProvider().SetReservedCounts(nReservedColumnCount + m_nReservedColumns,
                                                nReservedRowCount + m_nReservedRows);
}

void CExtTreeGridDataProvider::GetReservedCounts(ULONG* p_nReservedColumnCount, ULONG* p_nReservedRowCount) const {
  if (p_nReservedColumnCount != NULL) *p_nReservedColumnCount = StorageReservedColumns() - m_nReservedColumns;
  if (p_nReservedRowCount != NULL) *p_nReservedRowCount = StorageReservedRows() - m_nReservedRows;
}

bool CExtTreeGridDataProvider::PrepareVirtualRange(const CExtScrollItemWnd::VIRTUAL_RANGE&,
                                                   const CExtScrollItemWnd::VIRTUAL_RANGE&) {
  return true;
}
bool CExtTreeGridDataProvider::IsBeginOfDataReachedDefault(bool) const { return true; }
bool CExtTreeGridDataProvider::IsEndOfDataReachedDefault(bool) const { return true; }
ULONG CExtTreeGridDataProvider::GetVirtualColumnCount() const { return GetColumnCount(); }
ULONG CExtTreeGridDataProvider::GetVirtualRowCount() const { return GetRowCount(); }

LONG CExtTreeGridDataProvider::GetIconCount() const { return m_storage.GetIconCount(); }
CExtCmdIcon* CExtTreeGridDataProvider::GetIcon(LONG nIdx) { return GetStorageProvider().GetIcon(nIdx); }
LONG CExtTreeGridDataProvider::InsertIcon(const CExtCmdIcon* pIcon, LONG nIdx, bool bCopyIcon) {
  return GetStorageProvider().InsertIcon(pIcon, nIdx, bCopyIcon);
}
LONG CExtTreeGridDataProvider::RemoveIcons(LONG nIdx, LONG nCountToRemove) {
  return GetStorageProvider().RemoveIcons(nIdx, nCountToRemove);
}
LONG CExtTreeGridDataProvider::GetFontCount() const { return m_storage.GetFontCount(); }
HFONT CExtTreeGridDataProvider::GetFont(LONG nIdx) { return GetStorageProvider().GetFont(nIdx); }
LONG CExtTreeGridDataProvider::InsertFont(HFONT hFont, LONG nIdx, bool bCopyFont) {
  return GetStorageProvider().InsertFont(hFont, nIdx, bCopyFont);
}
LONG CExtTreeGridDataProvider::RemoveFonts(LONG nIdx, LONG nCountToRemove) {
  return GetStorageProvider().RemoveFonts(nIdx, nCountToRemove);
}

bool CExtTreeGridDataProvider::SortSeries(bool, IDataProviderEvents*) { return true; }
bool CExtTreeGridDataProvider::SetSortOrder(const CExtGridDataSortOrder&, bool, IDataProviderEvents*) {
  return true;
}
bool CExtTreeGridDataProvider::GetSortOrder(CExtGridDataSortOrder&, bool) const { return true; }
bool CExtTreeGridDataProvider::MoveSeries(bool, LONG, LONG, IDataProviderEvents*) { return true; }

// Tree -------------------------------------------------------------------------------------------

CExtTreeGridCellNode* CExtTreeGridDataProvider::GetRootNode() {
  GetStorageProvider();
  return m_pRoot;
}

CExtTreeGridCellNode* CExtTreeGridDataProvider::GetNodeAtRow(ULONG nRowNo) {
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return TREEGRID_DOWNCAST(CExtTreeGridCellNode, storage.GetCell(0, MapRowToStorageRow(nRowNo), NULL, false, false));
}

INT CExtTreeGridDataProvider::CalcRowIndent(ULONG nInnerRowNo) {
  const CExtTreeGridCellNode* pNode = FindShownNode(nInnerRowNo);
  if (pNode == NULL) AfxThrowInvalidArgException();
  INT nIndent = 0;
  for (; pNode != NULL && pNode->GetParent() != NULL; pNode = pNode->GetParent()) {
    const INT n = pNode->GetIndent();
    nIndent += n == CExtTreeGridCellNode::INDENT_DEFAULT ? m_nDefaultIndent : n;
  }
  return nIndent;
}

ULONG CExtTreeGridDataProvider::GetVisibleNodeCount() const {
  // The root is always expanded: its shown descendants are the shown rows.
  return m_pRoot != NULL ? m_pRoot->GetShownDescendantCount() : 0;
}

CExtTreeGridCellNode* CExtTreeGridDataProvider::FindShownNode(ULONG nRow, ULONG* pFlatIndex) const {
  const CExtTreeGridCellNode* pNode = m_pRoot;
  if (pNode == NULL || nRow >= pNode->GetShownDescendantCount()) return NULL;
  ULONG nFlat = 0;  // the flat index of pNode's first child
  for (;;) {
    ULONG nAllBefore = 0;
    const INT i = pNode->FindChildOfShownRow(nRow, nAllBefore);
    if (i < 0) return NULL;
    CExtTreeGridCellNode* pChild = pNode->GetChildAt(i);
    nFlat += nAllBefore;
    if (nRow == 0) {
      if (pFlatIndex != NULL) *pFlatIndex = nFlat;
      return pChild;
    }
    if (!pChild->IsExpanded()) return NULL;
    nRow -= 1;
    nFlat += 1;
    pNode = pChild;
  }
}

INT_PTR CExtTreeGridShownRows::GetSize() const { return INT_PTR(m_dp.GetVisibleNodeCount()); }

CExtTreeGridCellNode* CExtTreeGridShownRows::GetAt(INT_PTR nIndex) const {
  CExtTreeGridCellNode* pNode = nIndex >= 0 ? m_dp.FindShownNode(ULONG(nIndex)) : NULL;
  if (pNode == NULL) AfxThrowInvalidArgException();
  return pNode;
}

ULONG CExtTreeGridDataProvider::MapColumnToStorageColumn(ULONG nColNo) const { return nColNo + m_nReservedColumns; }

ULONG CExtTreeGridDataProvider::MapRowToStorageRow(ULONG nRowNo) const {
  const ULONG nOuter = StorageReservedRows() - m_nReservedRows;
  // Outer rows keep one storage row each right after the reserved rows.
  if (nRowNo < nOuter) return m_nReservedRows + nRowNo;
  ULONG nFlat = 0;
  if (FindShownNode(nRowNo - nOuter, &nFlat) == NULL) AfxThrowInvalidArgException();
  return m_nReservedRows + nOuter + nFlat;
}

void CExtTreeGridDataProvider::LinkNewChild(CExtTreeGridCellNode* pParent, CExtTreeGridCellNode* pNode, INT nIndex) {
  pNode->m_pParent = pParent;
  pParent->m_arrChildren.InsertAt(nIndex, pNode);
  pParent->InvalidateChildSums();
  pNode->m_nSiblingIndex = nIndex;
  CExtTreeGridCellNode* pPrev = nIndex > 0 ? pParent->m_arrChildren[nIndex - 1] : NULL;
  CExtTreeGridCellNode* pNext =
      nIndex + 1 < pParent->m_arrChildren.GetSize() ? pParent->m_arrChildren[nIndex + 1] : NULL;
  pNode->m_pPrev = pPrev;
  pNode->m_pNext = pNext;
  if (pPrev != NULL) pPrev->m_pNext = pNode;
  if (pNext != NULL) pNext->m_pPrev = pNode;
}

CExtTreeGridCellNode* CExtTreeGridDataProvider::InsertNodes(CExtTreeGridCellNode* pParent, INT nPos, ULONG nCount) {
  if (nCount == 0) return NULL;
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  if (m_pRoot == NULL) return NULL;
  if (pParent == NULL) pParent = m_pRoot;
  const INT nChildren = pParent->GetChildCount();
  if (nPos < 0 || nPos > nChildren) nPos = nChildren;
  const bool bParentIsRoot = pParent->GetParent() == NULL;
  const ULONG r = StorageReservedRows();
  const CExtTreeGridCellNode* pAnchor = pParent;
  ULONG nAllOffset = 0;
  if (nPos == 0) {
    nAllOffset = bParentIsRoot ? 0 : 1;
  } else if (nPos == nChildren) {
    nAllOffset = pParent->m_nDescendants + (bParentIsRoot ? 0 : 1);
  } else {
    pAnchor = pParent->m_arrChildren[nPos];
  }
  const ULONG nFirstRow = r + ULONG(pAnchor->CalcFlatIndex(false)) + nAllOffset;
  const bool bShown = pParent->IsShownInTree() && pParent->IsExpanded();
  if (!storage.InsertRows(nFirstRow, nCount)) return NULL;
  CExtTreeGridCellNode* pFirst = NULL;
  for (ULONG j = 0; j < nCount; ++j) {
    CExtTreeGridCellNode* pNode =
        TREEGRID_DOWNCAST(CExtTreeGridCellNode, storage.GetCell(0, nFirstRow + j, m_pNodeClass));
    if (pNode == NULL) AfxThrowMemoryException();
    if (j == 0) pFirst = pNode;
    OnNodeCreated(pNode);
    LinkNewChild(pParent, pNode, nPos + INT(j));
  }
  for (INT i = nPos; i < pParent->GetChildCount(); ++i) pParent->m_arrChildren[i]->m_nSiblingIndex = i;
  CExtTreeGridCellNode* pGrand = pParent->m_pParent;
  if (bShown) {
    pParent->AdjustCounts(LONG(nCount), LONG(nCount));
    if (pGrand != NULL && pGrand->IsExpanded()) pGrand->IncrementCountsUpward(nCount, false);
  } else {
    pParent->AdjustCounts(LONG(nCount), 0);
    if (pGrand != NULL) pGrand->IncrementDescendantCountUpward(nCount);
    if (pParent->IsExpanded()) pParent->IncrementCountsUpward(nCount, true);
  }
  return pFirst;
}

ULONG CExtTreeGridDataProvider::RemoveNode(CExtTreeGridCellNode* pNode, bool bChildrenOnly) {
  if (pNode == NULL) return 0;
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  const ULONG r = StorageReservedRows();
  ULONG nRowOffset = 1;
  if (pNode->GetParent() == NULL) {
    bChildrenOnly = true;
    nRowOffset = 0;
  }
  ULONG nRemoved = 0;
  const INT nChildren = pNode->GetChildCount();
  for (INT i = 0; i < nChildren; ++i) nRemoved += RemoveNode(pNode->m_arrChildren[i], true);
  const ULONG d = pNode->m_nDescendants;
  const ULONG f = ULONG(pNode->CalcFlatIndex(false));
  const bool bShown = pNode->IsShownInTree();
  const bool bExpanded = pNode->IsExpanded();
  if (d > 0) {
    if (bShown && bExpanded) {
      const ULONG k = pNode->CountShownDescendants();
      pNode->DecrementCountsUpward(k, false);
      pNode->m_arrChildren.RemoveAll();
      pNode->InvalidateChildSums();
    } else {
      pNode->m_arrChildren.RemoveAll();
      pNode->InvalidateChildSums();
      pNode->AdjustCounts(-LONG(d), 0);
      if (pNode->m_pParent != NULL) pNode->m_pParent->DecrementDescendantCountUpward(d);
      pNode->RecalcShownCountsUpward();
    }
    nRemoved += d;
    storage.RemoveRows(r + f + nRowOffset, d);
  }
  if (bChildrenOnly) return nRemoved;
  CExtTreeGridCellNode* pParent = pNode->m_pParent;
  if (pNode->m_pPrev != NULL) pNode->m_pPrev->m_pNext = pNode->m_pNext;
  if (pNode->m_pNext != NULL) pNode->m_pNext->m_pPrev = pNode->m_pPrev;
  const INT nIndex = pNode->m_nSiblingIndex;
  pParent->m_arrChildren.RemoveAt(nIndex);
  pParent->InvalidateChildSums();
  for (INT i = nIndex; i < pParent->GetChildCount(); ++i) pParent->m_arrChildren[i]->m_nSiblingIndex = i;
  pNode->m_pParent = pNode->m_pPrev = pNode->m_pNext = NULL;
  CExtTreeGridCellNode* pGrand = pParent->m_pParent;
  if (bShown) {
    pParent->AdjustCounts(-1, -1);
    if (pGrand != NULL && pGrand->IsExpanded()) pGrand->DecrementCountsUpward(1, false);
  } else {
    pParent->AdjustCounts(-1, 0);
    if (pGrand != NULL) pGrand->DecrementDescendantCountUpward(1);
    pParent->RecalcShownCountsUpward();
  }
  storage.RemoveRows(r + f, 1);
  return nRemoved;
}

bool CExtTreeGridDataProvider::ExpandNode(CExtTreeGridCellNode* pNode, INT nAction) {
  if (pNode == NULL) return false;
  const bool bExpanded = pNode->IsExpanded();
  bool bExpand;
  if (nAction == EXPAND_EXPAND) {
    if (bExpanded) return false;
    bExpand = true;
  } else if (nAction == EXPAND_TOGGLE) {
    bExpand = !bExpanded;
  } else {
    if (!bExpanded) return false;
    bExpand = false;
  }
  pNode->SetExpanded(bExpand);
  const ULONG c = pNode->CountShownDescendants();
  CExtTreeGridCellNode* pParent = pNode->m_pParent;
  if (bExpand) {
    pNode->AdjustCounts(0, LONG(c));
    if (pParent != NULL && pParent->IsExpanded()) pParent->IncrementCountsUpward(c, true);
  } else {
    pNode->AdjustCounts(0, -LONG(c));
    if (pParent != NULL && pParent->IsExpanded()) pParent->DecrementCountsUpward(c, true);
  }
  return true;
}

ULONG CExtTreeGridDataProvider::GetReservedColumnCount() const { return m_nReservedColumns; }

bool CExtTreeGridDataProvider::SetReservedColumnCount(ULONG nCount) {
  if (nCount == 0 || m_pRoot == NULL) return false;
  if (nCount == m_nReservedColumns) return true;
  ULONG nStorageColumns = 0, nStorageRows = 0;
  m_storage.GetReservedCounts(&nStorageColumns, &nStorageRows);
  if (nCount < m_nReservedColumns) {
    if (!m_storage.RemoveColumns(nCount, m_nReservedColumns - nCount)) return false;
    nStorageColumns -= m_nReservedColumns - nCount;
  } else {
    if (!m_storage.InsertColumns(m_nReservedColumns, nCount - m_nReservedColumns)) return false;
    nStorageColumns += nCount - m_nReservedColumns;
  }
  m_storage.SetReservedCounts(nStorageColumns, nStorageRows);
  m_nReservedColumns = nCount;
  return true;
}

bool CExtTreeGridDataProvider::ReserveColumns(ULONG nColNo, ULONG nCount, ULONG nReservedPos) {
  const ULONG nColumns = GetColumnCount();
  if (nReservedPos < 1 || nReservedPos > m_nReservedColumns || nColNo >= nColumns ||
      ULONGLONG(nColNo) + nCount > nColumns)
    return false;
  if (nCount == 0) return true;
  for (ULONG k = 0; k < nCount; ++k) {
    if (!m_storage.MoveSeries(true, LONG(m_nReservedColumns + nColNo + k), LONG(nReservedPos + k), NULL))
      return false;
  }
  ULONG nStorageColumns = 0, nStorageRows = 0;
  m_storage.GetReservedCounts(&nStorageColumns, &nStorageRows);
  m_storage.SetReservedCounts(nStorageColumns + nCount, nStorageRows);
  m_nReservedColumns += nCount;
  return true;
}

bool CExtTreeGridDataProvider::UnreserveColumns(ULONG nReservedPos, ULONG nCount, ULONG nColNo) {
  if (nReservedPos == 0 || nReservedPos >= m_nReservedColumns ||
      ULONGLONG(nReservedPos) + nCount > m_nReservedColumns)
    return false;
  if (nCount == 0) return true;
  if (nColNo > GetColumnCount()) return false;
  const LONG nTarget = LONG(m_nReservedColumns + nColNo);
  for (ULONG k = 0; k < nCount; ++k) {
    if (!m_storage.MoveSeries(true, LONG(nReservedPos), nTarget, NULL)) return false;
  }
  ULONG nStorageColumns = 0, nStorageRows = 0;
  m_storage.GetReservedCounts(&nStorageColumns, &nStorageRows);
  m_storage.SetReservedCounts(nStorageColumns - nCount, nStorageRows);
  m_nReservedColumns -= nCount;
  return true;
}

ULONG CExtTreeGridDataProvider::GetReservedRowCount() const { return m_nReservedRows; }

bool CExtTreeGridDataProvider::SetReservedRowCount(ULONG nCount) {
  if (nCount == 0 || m_pRoot == NULL) return false;
  if (nCount == m_nReservedRows) return true;
  ULONG nStorageColumns = 0, nStorageRows = 0;
  m_storage.GetReservedCounts(&nStorageColumns, &nStorageRows);
  if (nCount < m_nReservedRows) {
    if (!m_storage.RemoveRows(nCount, m_nReservedRows - nCount)) return false;
    nStorageRows -= m_nReservedRows - nCount;
  } else {
    if (!m_storage.InsertRows(m_nReservedRows, nCount - m_nReservedRows)) return false;
    nStorageRows += nCount - m_nReservedRows;
  }
  // The storage's own count follows, as it does for columns.
  m_storage.SetReservedCounts(nStorageColumns, nStorageRows);
  m_nReservedRows = nCount;
  return true;
}

CRuntimeClass* CExtTreeGridDataProvider::GetNodeRuntimeClass() { return m_pNodeClass; }

void CExtTreeGridDataProvider::OnNodeCreated(CExtTreeGridCellNode*) {}

CExtGridCell* CExtTreeGridDataProvider::GetNodeCell(CExtTreeGridCellNode* pNode, ULONG nColNo,
                                                    CRuntimeClass* pInitRTC, bool bAutoFindValue,
                                                    bool bUseColumnDefaultValue) {
  if (pNode == NULL || pNode->GetParent() == NULL) return NULL;
  CExtGridDataProviderMemory& storage = GetStorageProvider();
  return storage.GetCell(nColNo + StorageReservedColumns(), CalcStorageRow(pNode), pInitRTC, bAutoFindValue,
                         bUseColumnDefaultValue);
}
