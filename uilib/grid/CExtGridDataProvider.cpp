#include "uilib/grid/CExtGridDataProvider.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CExtGridDataProvider, CObject)
IMPLEMENT_DYNAMIC(CExtGridDataProviderBL, CExtGridDataProvider)

// CExtGridDataProvider -------------------------------------------------------

CExtGridDataProvider::CExtGridDataProvider() {}

CExtGridDataProvider::~CExtGridDataProvider() {}

LPSTR CExtGridDataProvider::AllocString(LPCSTR lpszText) {
  if (lpszText == NULL) return NULL;
  size_t nLength = std::strlen(lpszText);
  if (nLength >= 0x7FFFFFFF) return NULL;
  LPSTR p = (LPSTR)AllocateMemory((DWORD)(nLength + 1));
  if (p != NULL) std::memcpy(p, lpszText, nLength + 1);
  return p;
}

// CExtGridDataProviderBL -----------------------------------------------------

CExtGridDataProviderBL::CExtGridDataProviderBL()
    : m_nReservedColumnCount(0), m_nReservedRowCount(0), m_mapDVX(10), m_mapDVY(10) {
  m_mapDVX.InitHashTable(17);
  m_mapDVY.InitHashTable(17);
}

CExtGridDataProviderBL::~CExtGridDataProviderBL() {
  // Default cells were released by the storage layer; what is left of the
  // maps only names them.
  m_mapDVX.RemoveAll();
  m_mapDVY.RemoveAll();
}

void CExtGridDataProviderBL::ReleaseCell(CExtGridCell* pCell) {
  if (pCell == NULL) return;
  pCell->~CExtGridCell();
  IMalloc* pMalloc = GetCellAllocator();
  if (pMalloc != NULL && pMalloc->DidAlloc(pCell) != 0) pMalloc->Free(pCell);
}

bool CExtGridDataProviderBL::SetDefaultCell(DefaultCellMap& map, ULONG nIndex, CExtGridCell* pCell) {
  CExtGridExtentSums::Touch();  // a missing cell may answer through its default
  CExtGridCell* pStored = NULL;
  bool bStored = map.Lookup(nIndex, pStored) != FALSE;
  if (pCell == NULL) {
    if (!bStored) return false;
    map.RemoveKey(nIndex);
    ReleaseCell(pStored);
    return true;
  }
  if (bStored && pStored == pCell) return true;
  if (bStored) {
    map.RemoveKey(nIndex);
    ReleaseCell(pStored);
  }
  CExtGridCell* pClone = pCell->Clone(GetCellAllocator());
  if (pClone == NULL) return false;
  pClone->SetDataProvider(this);
  try {
    map.SetAt(nIndex, pClone);
  } catch (CException* e) {
    e->Delete();
    ReleaseCell(pClone);
    return false;
  }
  return true;
}

void CExtGridDataProviderBL::RemoveAllDefaultCells(DefaultCellMap& map) {
  POSITION pos = map.GetStartPosition();
  while (pos != NULL) {
    ULONG nIndex;
    CExtGridCell* pCell;
    map.GetNextAssoc(pos, nIndex, pCell);
    ReleaseCell(pCell);
  }
  map.RemoveAll();
}

bool CExtGridDataProviderBL::SetRowDefaultCell(ULONG nRowNo, CExtGridCell* pCell) {
  return SetDefaultCell(m_mapDVY, nRowNo, pCell);
}

bool CExtGridDataProviderBL::SetColumnDefaultCell(ULONG nColNo, CExtGridCell* pCell) {
  return SetDefaultCell(m_mapDVX, nColNo, pCell);
}

void CExtGridDataProviderBL::RemoveAllRowDefaultCells() { RemoveAllDefaultCells(m_mapDVY); }

void CExtGridDataProviderBL::RemoveAllColumnDefaultCells() { RemoveAllDefaultCells(m_mapDVX); }

CExtGridCell* CExtGridDataProviderBL::GetRowDefaultCell(ULONG nRowNo) {
  CExtGridCell* pCell = NULL;
  return m_mapDVY.Lookup(nRowNo, pCell) ? pCell : NULL;
}

CExtGridCell* CExtGridDataProviderBL::GetColumnDefaultCell(ULONG nColNo) {
  CExtGridCell* pCell = NULL;
  return m_mapDVX.Lookup(nColNo, pCell) ? pCell : NULL;
}

bool CExtGridDataProviderBL::SetReservedCounts(ULONG nReservedColumnCount, ULONG nReservedRowCount) {
  m_nReservedColumnCount = (LONG)nReservedColumnCount;
  m_nReservedRowCount = (LONG)nReservedRowCount;
  return false;
}

void CExtGridDataProviderBL::GetReservedCounts(ULONG* p_nReservedColumnCount, ULONG* p_nReservedRowCount) const {
  if (p_nReservedColumnCount != NULL) *p_nReservedColumnCount = (ULONG)m_nReservedColumnCount;
  if (p_nReservedRowCount != NULL) *p_nReservedRowCount = (ULONG)m_nReservedRowCount;
}

bool CExtGridDataProviderBL::PrepareVirtualRange(const CExtScrollItemWnd::VIRTUAL_RANGE&,
                                                 const CExtScrollItemWnd::VIRTUAL_RANGE&) {
  return true;
}

bool CExtGridDataProviderBL::IsBeginOfDataReachedDefault(bool) const { return true; }

bool CExtGridDataProviderBL::IsEndOfDataReachedDefault(bool) const { return true; }

ULONG CExtGridDataProviderBL::GetVirtualColumnCount() const { return GetColumnCount(); }

ULONG CExtGridDataProviderBL::GetVirtualRowCount() const { return GetRowCount(); }
