#include "uilib/treegrid/CExtTreeGridStorage.h"

#include <cstring>
#include <vector>

bool CExtTreeGridStorage::RearrangeRows(ULONG nFirst, const ULONG* pSource, ULONG nCount) {
  if (nFirst > m_nRowCount || (nCount > 0 && pSource == NULL)) return false;
  const ULONG nNewCount = nFirst + nCount;
  if (nNewCount < nFirst || nNewCount > ((SIZE_T)-1) / sizeof(CExtGridCell*)) return false;
  std::vector<bool> named;
  try {
    named.assign(m_nRowCount - nFirst, false);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (ULONG k = 0; k < nCount; ++k) {
    const ULONG nOld = pSource[k];
    if (nOld == NO_ROW) continue;
    if (nOld < nFirst || nOld >= m_nRowCount || named[nOld - nFirst]) return false;
    named[nOld - nFirst] = true;
  }
  if (m_nColCount == 0) {
    m_nRowCount = nNewCount;
    return true;
  }
  // Every new array first: running out of memory leaves the old ones alone.
  std::vector<CellArray> arrays(m_nColCount, CellArray(NULL));
  if (nNewCount > 0) {
    for (ULONG c = 0; c < m_nColCount; ++c) {
      arrays[c] = (CellArray)m_pMallocArrays->Alloc((SIZE_T)nNewCount * sizeof(CExtGridCell*));
      if (arrays[c] == NULL) {
        for (ULONG b = 0; b < c; ++b) m_pMallocArrays->Free(arrays[b]);
        return false;
      }
    }
  }
  for (ULONG c = 0; c < m_nColCount; ++c) {
    CellArray pOld = m_pColumns[c];
    CellArray pNew = arrays[c];
    if (pOld == NULL) {
      if (pNew != NULL) std::memset(pNew, 0, (SIZE_T)nNewCount * sizeof(CExtGridCell*));
    } else {
      if (nFirst > 0) std::memcpy(pNew, pOld, (SIZE_T)nFirst * sizeof(CExtGridCell*));
      for (ULONG k = 0; k < nCount; ++k) pNew[nFirst + k] = pSource[k] == NO_ROW ? NULL : pOld[pSource[k]];
      for (ULONG j = nFirst; j < m_nRowCount; ++j)
        if (!named[j - nFirst]) ReleaseCell(pOld[j]);
      m_pMallocArrays->Free(pOld);
    }
    m_pColumns[c] = pNew;
  }
  m_nRowCount = nNewCount;
  // The column order keeps row numbers; after a rearrangement they name
  // other rows, so it is dropped (a tree's storage never orders columns).
  m_gdsoColumns.RemoveAll();
  return true;
}
