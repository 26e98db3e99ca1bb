#include "uilib/grid/CExtGridDataProviderMemory.h"

#include "uilib/grid/CExtAlloc.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"
#include "uilib/grid/CExtGridSortTimes.h"

#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CExtGridDataProviderMemory, CExtGridDataProviderBL)

// Construction ---------------------------------------------------------------

CExtGridDataProviderMemory::CExtGridDataProviderMemory(IMalloc* pMallocGeneral, IMalloc* pMallocCells,
                                                       IMalloc* pMallocArrays, DWORD nGranularity)
    : m_pMallocGeneral(pMallocGeneral),
      m_pMallocCells(pMallocCells),
      m_pMallocArrays(pMallocArrays),
      m_nGranularity(nGranularity > 1 ? nGranularity : 1),
      m_nColCount(0),
      m_nRowCount(0),
      m_pColumns(NULL),
      m_pSortBlock(NULL),
      m_nSortBlockWords(0) {
  if (m_pMallocGeneral != NULL) m_pMallocGeneral->AddRef();
  if (m_pMallocCells != NULL) m_pMallocCells->AddRef();
  if (m_pMallocArrays != NULL) m_pMallocArrays->AddRef();
  bool bGeneralCreated = false;
  if (m_pMallocCells == NULL) m_pMallocCells = CExtAlloc::Create(256, false, NULL, true);
  if (m_pMallocCells != NULL && m_pMallocGeneral == NULL) {
    if (m_nGranularity > 1) {
      m_pMallocGeneral = m_pMallocCells;
      m_pMallocGeneral->AddRef();
    } else {
      m_pMallocGeneral = CExtAlloc::Create(1, false, NULL, true);
      bGeneralCreated = true;
    }
  }
  if (m_pMallocGeneral != NULL && m_pMallocArrays == NULL) {
    if (bGeneralCreated) {
      m_pMallocArrays = m_pMallocGeneral;
      m_pMallocArrays->AddRef();
    } else {
      m_pMallocArrays = CExtAlloc::Create(1, false, NULL, true);
    }
  }
  if (m_pMallocGeneral == NULL || m_pMallocCells == NULL || m_pMallocArrays == NULL) {
    if (m_pMallocGeneral != NULL) m_pMallocGeneral->Release();
    if (m_pMallocCells != NULL) m_pMallocCells->Release();
    if (m_pMallocArrays != NULL) m_pMallocArrays->Release();
    m_pMallocGeneral = m_pMallocCells = m_pMallocArrays = NULL;
    AfxThrowMemoryException();
  }
}

CExtGridDataProviderMemory::~CExtGridDataProviderMemory() {
  if (m_pColumns != NULL) {
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) ReleaseColumn(nColNo);
    m_pMallocArrays->Free(m_pColumns);
    m_pColumns = NULL;
  }
  RemoveAllColumnDefaultCells();
  RemoveAllRowDefaultCells();
  delete[] m_pSortBlock;
  m_pMallocGeneral->Release();
  m_pMallocCells->Release();
  m_pMallocArrays->Release();
}

// Memory ---------------------------------------------------------------------

IMalloc* CExtGridDataProviderMemory::GetCellAllocator() { return m_pMallocCells; }

void* CExtGridDataProviderMemory::AllocateMemory(DWORD nSize) {
  if ((LONG)nSize <= 0) return NULL;
  DWORD nRounded = ((nSize + m_nGranularity - 1) / m_nGranularity) * m_nGranularity;
  if (nRounded < nSize) return NULL;
  return m_pMallocGeneral->Alloc(nRounded);
}

void CExtGridDataProviderMemory::FreeMemory(void* pMemory) {
  if (pMemory != NULL) m_pMallocGeneral->Free(pMemory);
}

void CExtGridDataProviderMemory::MinimizeMemory() {
  m_pMallocGeneral->HeapMinimize();
  m_pMallocCells->HeapMinimize();
  m_pMallocArrays->HeapMinimize();
  // The block kept for the next sort goes too: a caller that minimizes
  // wants all of the provider's spare memory back.
  delete[] m_pSortBlock;
  m_pSortBlock = NULL;
  m_nSortBlockWords = 0;
}

ULONGLONG* CExtGridDataProviderMemory::TakeSortBlock(size_t nWords, size_t& nCapacity) {
  if (m_pSortBlock != NULL && m_nSortBlockWords >= nWords) {
    ULONGLONG* p = m_pSortBlock;
    nCapacity = m_nSortBlockWords;
    m_pSortBlock = NULL;
    m_nSortBlockWords = 0;
    return p;
  }
  nCapacity = nWords;
  return new (std::nothrow) ULONGLONG[nWords];
}

void CExtGridDataProviderMemory::KeepSortBlock(ULONGLONG* pBlock, size_t nCapacity) {
  if (pBlock == NULL) return;
  if (nCapacity < m_nSortBlockWords) {
    delete[] pBlock;
    return;
  }
  delete[] m_pSortBlock;
  m_pSortBlock = pBlock;
  m_nSortBlockWords = nCapacity;
}

CExtGridDataProviderMemory::CellArray CExtGridDataProviderMemory::NewCellArray(ULONG nRowCount) {
  if (nRowCount == 0 || nRowCount > ((SIZE_T)-1) / sizeof(CExtGridCell*)) return NULL;
  CellArray p = (CellArray)m_pMallocArrays->Alloc((SIZE_T)nRowCount * sizeof(CExtGridCell*));
  if (p != NULL) std::memset(p, 0, (SIZE_T)nRowCount * sizeof(CExtGridCell*));
  return p;
}

// Every cell of the column and its array.
void CExtGridDataProviderMemory::ReleaseColumn(ULONG nColNo) {
  CellArray pArray = m_pColumns[nColNo];
  if (pArray == NULL) return;
  for (ULONG nRowNo = 0; nRowNo < m_nRowCount; ++nRowNo) ReleaseCell(pArray[nRowNo]);
  m_pMallocArrays->Free(pArray);
  m_pColumns[nColNo] = NULL;
}

// Counts and structure -------------------------------------------------------

ULONG CExtGridDataProviderMemory::GetColumnCount() const { return m_nColCount; }

ULONG CExtGridDataProviderMemory::GetRowCount() const { return m_nRowCount; }

bool CExtGridDataProviderMemory::InsertColumns(ULONG nColNo, ULONG nInsertCount) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  if (nInsertCount == 0) return true;
  if (nColNo > m_nColCount) return false;
  ULONG nNewCount = m_nColCount + nInsertCount;
  if (nNewCount < m_nColCount || nNewCount > ((SIZE_T)-1) / sizeof(CellArray)) return false;
  SIZE_T nBytes = (SIZE_T)nNewCount * sizeof(CellArray);
  CellArray* pTable = m_pColumns == NULL ? (CellArray*)m_pMallocArrays->Alloc(nBytes)
                                         : (CellArray*)m_pMallocArrays->Realloc(m_pColumns, nBytes);
  if (pTable == NULL) return false;
  m_pColumns = pTable;
  std::memmove(&m_pColumns[nColNo + nInsertCount], &m_pColumns[nColNo],
               (SIZE_T)(m_nColCount - nColNo) * sizeof(CellArray));
  for (ULONG i = 0; i < nInsertCount; ++i) m_pColumns[nColNo + i] = NULL;
  m_nColCount = nNewCount;
  if (m_nRowCount != 0) {
    // A column whose array is missing gets one when a cell is stored in it.
    for (ULONG i = 0; i < nInsertCount; ++i) {
      m_pColumns[nColNo + i] = NewCellArray(m_nRowCount);
      if (m_pColumns[nColNo + i] == NULL) break;
    }
  }
  m_gdsoRows.UpdateIndexes((LONG)nColNo, (LONG)nInsertCount, true);
  return true;
}

bool CExtGridDataProviderMemory::InsertRows(ULONG nRowNo, ULONG nInsertCount) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  if (nInsertCount == 0) return true;
  if (m_nColCount == 0) {
    m_nRowCount += nInsertCount;
    return true;
  }
  if (nRowNo > m_nRowCount) return false;
  ULONG nOldCount = m_nRowCount;
  ULONG nNewCount = m_nRowCount + nInsertCount;
  if (nNewCount < m_nRowCount || nNewCount > ((SIZE_T)-1) / sizeof(CExtGridCell*)) return false;
  SIZE_T nBytes = (SIZE_T)nNewCount * sizeof(CExtGridCell*);
  for (ULONG n = m_nColCount; n > 0; --n) {
    ULONG nColNo = n - 1;
    CellArray pArray = m_pColumns[nColNo] == NULL ? NewCellArray(nNewCount)
                                                  : (CellArray)m_pMallocArrays->Realloc(m_pColumns[nColNo], nBytes);
    if (pArray == NULL) {
      // Back to the old row count in the columns already done.
      for (ULONG nBack = nColNo + 1; nBack < m_nColCount; ++nBack) {
        if (nOldCount == 0) {
          m_pMallocArrays->Free(m_pColumns[nBack]);
          m_pColumns[nBack] = NULL;
          continue;
        }
        CellArray pShrunk = (CellArray)m_pMallocArrays->Realloc(m_pColumns[nBack], nOldCount * sizeof(CExtGridCell*));
        if (pShrunk != NULL) m_pColumns[nBack] = pShrunk;
      }
      return false;
    }
    m_pColumns[nColNo] = pArray;
  }
  m_nRowCount = nNewCount;
  for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
    CellArray pArray = m_pColumns[nColNo];
    if (nOldCount != 0) {
      std::memmove(&pArray[nRowNo + nInsertCount], &pArray[nRowNo],
                   (SIZE_T)(nOldCount - nRowNo) * sizeof(CExtGridCell*));
    }
    for (ULONG i = 0; i < nInsertCount; ++i) pArray[nRowNo + i] = NULL;
  }
  m_gdsoColumns.UpdateIndexes((LONG)nRowNo, (LONG)nInsertCount, true);
  return true;
}

bool CExtGridDataProviderMemory::RemoveColumns(ULONG nColNo, ULONG nRemoveCount) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  if (nColNo >= m_nColCount) return false;
  if (nRemoveCount == 0) return true;
  if (nRemoveCount > m_nColCount - nColNo) return false;
  for (ULONG i = 0; i < nRemoveCount; ++i) ReleaseColumn(nColNo + i);
  if (nRemoveCount == m_nColCount) {
    m_pMallocArrays->Free(m_pColumns);
    m_pColumns = NULL;
    m_nColCount = 0;
    m_gdsoRows.RemoveAll();
    return true;
  }
  std::memmove(&m_pColumns[nColNo], &m_pColumns[nColNo + nRemoveCount],
               (SIZE_T)(m_nColCount - nColNo - nRemoveCount) * sizeof(CellArray));
  m_nColCount -= nRemoveCount;
  // The columns are gone already: when the table cannot shrink it stays
  // larger, rather than the store reporting a failure it cannot undo.
  CellArray* pTable = (CellArray*)m_pMallocArrays->Realloc(m_pColumns, (SIZE_T)m_nColCount * sizeof(CellArray));
  if (pTable != NULL) m_pColumns = pTable;
  m_gdsoRows.UpdateIndexes((LONG)nColNo, (LONG)nRemoveCount, false);
  return true;
}

bool CExtGridDataProviderMemory::RemoveRows(ULONG nRowNo, ULONG nRemoveCount) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  if (nRowNo >= m_nRowCount) return false;
  if (nRemoveCount == 0) return true;
  if (nRemoveCount > m_nRowCount - nRowNo) return false;
  if (nRemoveCount == m_nRowCount) {
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) ReleaseColumn(nColNo);
    m_nRowCount = 0;
    m_gdsoColumns.RemoveAll();
    return true;
  }
  if (m_nColCount == 0) {
    m_nRowCount -= nRemoveCount;
    m_gdsoColumns.RemoveAll();
    return true;
  }
  ULONG nNewCount = m_nRowCount - nRemoveCount;
  for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
    CellArray pArray = m_pColumns[nColNo];
    if (pArray == NULL) continue;
    for (ULONG i = 0; i < nRemoveCount; ++i) {
      ReleaseCell(pArray[nRowNo + i]);
      pArray[nRowNo + i] = NULL;
    }
    std::memmove(&pArray[nRowNo], &pArray[nRowNo + nRemoveCount],
                 (SIZE_T)(m_nRowCount - nRowNo - nRemoveCount) * sizeof(CExtGridCell*));
    // A shrink that fails keeps the larger array (its tail is unused).
    CellArray pShrunk = (CellArray)m_pMallocArrays->Realloc(pArray, (SIZE_T)nNewCount * sizeof(CExtGridCell*));
    if (pShrunk != NULL) m_pColumns[nColNo] = pShrunk;
  }
  m_nRowCount = nNewCount;
  m_gdsoColumns.UpdateIndexes((LONG)nRowNo, (LONG)nRemoveCount, false);
  return true;
}

bool CExtGridDataProviderMemory::MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                                            IDataProviderEvents* pEventsHandler) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  ULONG nCount = bColumns ? m_nColCount : m_nRowCount;
  if (nRowColNoFrom < 0 || nRowColNoTo < 0 || (ULONG)nRowColNoFrom >= nCount || (ULONG)nRowColNoTo > nCount)
    return false;
  if (m_pColumns == NULL || nRowColNoFrom == nRowColNoTo || nRowColNoTo == nRowColNoFrom + 1) return true;
  auto move = [nRowColNoFrom, nRowColNoTo](auto* pEntries) {
    auto entry = pEntries[nRowColNoFrom];
    if (nRowColNoFrom < nRowColNoTo) {
      std::memmove(&pEntries[nRowColNoFrom], &pEntries[nRowColNoFrom + 1],
                   (SIZE_T)(nRowColNoTo - 1 - nRowColNoFrom) * sizeof(entry));
      pEntries[nRowColNoTo - 1] = entry;
    } else {
      std::memmove(&pEntries[nRowColNoTo + 1], &pEntries[nRowColNoTo],
                   (SIZE_T)(nRowColNoFrom - nRowColNoTo) * sizeof(entry));
      pEntries[nRowColNoTo] = entry;
    }
  };
  if (bColumns) {
    move(m_pColumns);
    if (!m_gdsoRows.IsEmpty()) m_gdsoRows.UpdateIndexesOnMove(nRowColNoFrom, nRowColNoTo);
  } else {
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
      if (m_pColumns[nColNo] != NULL) move(m_pColumns[nColNo]);
    }
    if (!m_gdsoColumns.IsEmpty()) m_gdsoColumns.UpdateIndexesOnMove(nRowColNoFrom, nRowColNoTo);
  }
  if (pEventsHandler != NULL) pEventsHandler->OnMoveSeries(bColumns, nRowColNoFrom, nRowColNoTo);
  return true;
}

// Cells ----------------------------------------------------------------------

CExtGridCell* CExtGridDataProviderMemory::GetCell(ULONG nColNo, ULONG nRowNo, CRuntimeClass* pInitRTC,
                                                  bool bAutoFindValue, bool bUseColumnDefaultValue) {
  if (nColNo >= m_nColCount || nRowNo >= m_nRowCount) return NULL;
  CellArray pArray = m_pColumns[nColNo];
  if (pArray == NULL) {
    if (pInitRTC == NULL && !bAutoFindValue) return NULL;
    pArray = NewCellArray(m_nRowCount);
    if (pArray == NULL) return NULL;
    m_pColumns[nColNo] = pArray;
  }
  CExtGridCell* pCell = pArray[nRowNo];
  if (pCell != NULL) return pCell;
  if (pInitRTC != NULL) {
    pCell = CExtGridCell::CreateInAllocator(pInitRTC, m_pMallocCells, false);
    if (pCell == NULL) return NULL;
    pCell->SetDataProvider(this);
    pArray[nRowNo] = pCell;
    CExtGridExtentSums::Touch();  // a new cell answers its series' extent
    return pCell;
  }
  if (bAutoFindValue) {
    CExtGridCell* pDefault = bUseColumnDefaultValue ? GetColumnDefaultCell(nColNo) : GetRowDefaultCell(nRowNo);
    if (pDefault == NULL) return NULL;
    pCell = pDefault->Clone(m_pMallocCells);
    if (pCell == NULL) return NULL;
    pArray[nRowNo] = pCell;
    CExtGridExtentSums::Touch();  // a new cell answers its series' extent
    return pCell;
  }
  return NULL;
}

bool CExtGridDataProviderMemory::SetCellRange(ULONG nColNo, ULONG nRowNo, ULONG nColCount, ULONG nRowCount,
                                              const CExtGridCell* pCellNewValue, bool bReplace,
                                              CRuntimeClass* pInitRTC, bool bAutoFindValue,
                                              bool bUseColumnDefaultValue, ULONG* p_nUpdatedCellsCount) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  if (p_nUpdatedCellsCount != NULL) *p_nUpdatedCellsCount = 0;
  if (nColCount == 0 || nRowCount == 0) return false;
  if (nColNo >= m_nColCount || nColCount > m_nColCount - nColNo) return false;
  if (nRowNo >= m_nRowCount || nRowCount > m_nRowCount - nRowNo) return false;
  ULONG nChanged = 0;
  auto count = [&]() {
    ++nChanged;
    if (p_nUpdatedCellsCount != NULL) *p_nUpdatedCellsCount = nChanged;
  };
  try {
    for (ULONG nCol = nColNo; nCol < nColNo + nColCount; ++nCol) {
      CellArray pArray = m_pColumns[nCol];
      if (pArray == NULL) {
        if (pCellNewValue == NULL) continue;
        pArray = NewCellArray(m_nRowCount);
        if (pArray == NULL) return false;
        m_pColumns[nCol] = pArray;
      }
      for (ULONG nRow = nRowNo; nRow < nRowNo + nRowCount; ++nRow) {
        CExtGridCell* pCell = pArray[nRow];
        if (pCell != NULL) {
          if (pCellNewValue == NULL) {
            pArray[nRow] = NULL;
            ReleaseCell(pCell);
            count();
            continue;
          }
          if (!bReplace) {
            pCell->Assign(*pCellNewValue);
            count();
            continue;
          }
          pArray[nRow] = NULL;
          ReleaseCell(pCell);
        } else if (pCellNewValue == NULL) {
          continue;
        }
        CExtGridCell* pNew = NULL;
        if (!bReplace && pInitRTC != NULL) {
          pNew = CExtGridCell::CreateInAllocator(pInitRTC, m_pMallocCells, false);
          if (pNew != NULL) {
            pNew->SetDataProvider(this);
            pNew->Assign(*pCellNewValue);
          }
        } else {
          CExtGridCell* pDefault = NULL;
          if (!bReplace && bAutoFindValue)
            pDefault = bUseColumnDefaultValue ? GetColumnDefaultCell(nCol) : GetRowDefaultCell(nRow);
          if (pDefault != NULL) {
            pNew = pDefault->Clone(m_pMallocCells);
            if (pNew != NULL) {
              pNew->Assign(*pCellNewValue);
              pNew->SetDataProvider(this);
            }
          } else {
            pNew = pCellNewValue->Clone(m_pMallocCells);
            if (pNew != NULL) pNew->SetDataProvider(this);
          }
        }
        if (pNew == NULL) return false;
        pArray[nRow] = pNew;
        count();
      }
    }
  } catch (CException* e) {
    e->Delete();
    return false;
  } catch (...) {
    return false;
  }
  return true;
}

// Sorting --------------------------------------------------------------------

bool CExtGridDataProviderMemory::GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const {
  _gdso = bColumns ? m_gdsoColumns : m_gdsoRows;
  return true;
}

bool CExtGridDataProviderMemory::IsSortOrderValid(const CExtGridDataSortOrder& _gdso, bool bColumns) const {
  ULONG nLimit = bColumns ? m_nRowCount : m_nColCount;
  for (INT_PTR i = 0; i < _gdso.m_arrItems.GetSize(); ++i) {
    LONG nIndex = _gdso.m_arrItems[i].m_nRowColNo;
    if (nIndex < 0 || (ULONG)nIndex >= nLimit) return false;
  }
  return true;
}

bool CExtGridDataProviderMemory::SetSortOrder(const CExtGridDataSortOrder& _gdso, bool bColumns,
                                              IDataProviderEvents* pSortEventsHandler) {
  if (!_gdso.ItemsAreUnique() || !IsSortOrderValid(_gdso, bColumns)) return false;
  CExtGridDataSortOrder& stored = bColumns ? m_gdsoColumns : m_gdsoRows;
  if (stored != _gdso) {
    stored = _gdso;
    SortSeries(bColumns, pSortEventsHandler);
  }
  return true;
}

bool CExtGridDataProviderMemory::SortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler) {
  CExtGridExtentSums::Touch();  // cells, and so series extents, may move, come or go
  const CExtGridDataSortOrder& stored = bColumns ? m_gdsoColumns : m_gdsoRows;
  if (stored.IsEmpty()) return true;
  if (!IsSortOrderValid(stored, bColumns)) return false;
  ULONG nReservedCols = 0, nReservedRows = 0;
  GetReservedCounts(&nReservedCols, &nReservedRows);
  ULONG nCount = bColumns ? m_nColCount : m_nRowCount;
  ULONG nFirst = bColumns ? nReservedCols : nReservedRows;
  if (nCount <= 1 || nFirst >= nCount) return true;
  CExtGridSortTimes::Last().Reset();
  if (pSortEventsHandler != NULL) {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_TELL);
    pSortEventsHandler->OnSortEnter(bColumns);
  }
  LONG nSwapCounter = 0;
  // Keys are read once per series for speed; QuickSortSeries runs when comparisons are overridden or cells missing.
  int nByKeys = QuickSortByKeys(bColumns, pSortEventsHandler, stored, nSwapCounter, (LONG)nFirst, (LONG)nCount - 1);
  bool bResult = nByKeys != 0;
  if (nByKeys < 0) {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_ORDER);
    bResult = QuickSortSeries(bColumns, pSortEventsHandler, stored, nSwapCounter, (LONG)nFirst, (LONG)nCount - 1);
  }
  if (pSortEventsHandler != NULL) {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_TELL);
    pSortEventsHandler->OnSortLeave(bColumns);
  }
  return bResult;
}

int CExtGridDataProviderMemory::CompareCells(const CExtGridCell* pCell1, const CExtGridCell* pCell2) const {
  if (pCell1 == NULL) return pCell2 == NULL ? 0 : -1;
  if (pCell2 == NULL) return 1;
  return pCell1->Compare(*pCell2, CExtGridCell::__EGCS_COMPARE_MASK, 0);
}

int CExtGridDataProviderMemory::CompareSeries(LONG nRowColNo1, LONG nRowColNo2, bool bColumns,
                                              const CExtGridDataSortOrder& _gdso) {
  if (nRowColNo1 == nRowColNo2 || _gdso.IsEmpty()) return 0;
  // A stored cell is read from its array; only a missing one goes through
  // GetCell, which may make it from a default cell.
  auto cellAt = [this](ULONG nColNo, ULONG nRowNo) {
    CellArray pArray = (nColNo < m_nColCount && nRowNo < m_nRowCount) ? m_pColumns[nColNo] : NULL;
    CExtGridCell* pCell = pArray != NULL ? pArray[nRowNo] : NULL;
    return pCell != NULL ? pCell : GetCell(nColNo, nRowNo, NULL, true, true);
  };
  int nProvisional = 0;
  for (INT_PTR i = 0; i < _gdso.m_arrItems.GetSize(); ++i) {
    const CExtGridDataSortOrder::ITEM_INFO& item = _gdso.m_arrItems[i];
    CExtGridCell* pCell1 = bColumns ? cellAt((ULONG)nRowColNo1, (ULONG)item.m_nRowColNo)
                                    : cellAt((ULONG)item.m_nRowColNo, (ULONG)nRowColNo1);
    CExtGridCell* pCell2 = bColumns ? cellAt((ULONG)nRowColNo2, (ULONG)item.m_nRowColNo)
                                    : cellAt((ULONG)item.m_nRowColNo, (ULONG)nRowColNo2);
    int n = item.m_bAscending ? CompareCells(pCell1, pCell2) : CompareCells(pCell2, pCell1);
    if (n != 0) return n;
    if (i == 0 && pCell1 != pCell2) nProvisional = (UINT_PTR)pCell1 < (UINT_PTR)pCell2 ? -1 : 1;
  }
  return nProvisional;
}

bool CExtGridDataProviderMemory::QuickSortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler,
                                                 const CExtGridDataSortOrder& _gdso, LONG& nSwapCounter, LONG nLow,
                                                 LONG nHigh) {
  if (nLow > nHigh) return true;
  LONG i = nLow, j = nHigh, nPivot = (nLow + nHigh) / 2;
  do {
    while (i < nHigh && CompareSeries(i, nPivot, bColumns, _gdso) < 0) ++i;
    while (j > nLow && CompareSeries(j, nPivot, bColumns, _gdso) > 0) --j;
    if (i > j) break;
    if (i != j && CompareSeries(i, j, bColumns, _gdso) != 0) {
      if (nPivot == i) {
        nPivot = j;
      } else if (nPivot == j) {
        nPivot = i;
      }
      if (!SwapSeries(i, j, nSwapCounter, pSortEventsHandler, bColumns)) return false;
    }
    ++i;
    --j;
  } while (i <= j);
  if (nLow < j && !QuickSortSeries(bColumns, pSortEventsHandler, _gdso, nSwapCounter, nLow, j)) return false;
  if (i < nHigh && !QuickSortSeries(bColumns, pSortEventsHandler, _gdso, nSwapCounter, i, nHigh)) return false;
  return true;
}
