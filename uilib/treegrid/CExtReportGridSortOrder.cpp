#include "uilib/treegrid/CExtReportGridSortOrder.h"

#include "uilib/treegrid/CExtReportGridColumn.h"

IMPLEMENT_DYNCREATE(CExtReportGridSortOrder, CObject)

CExtReportGridSortOrder::CExtReportGridSortOrder() : m_nGroupCount(0) {}

CExtReportGridSortOrder::CExtReportGridSortOrder(const CExtReportGridSortOrder& other) : CObject(), m_nGroupCount(0) {
  Assign(other);
}

CExtReportGridSortOrder& CExtReportGridSortOrder::operator=(const CExtReportGridSortOrder& other) {
  Assign(other);
  return *this;
}

CExtReportGridSortOrder::~CExtReportGridSortOrder() {}

void CExtReportGridSortOrder::Assign(const CExtReportGridSortOrder& other) {
  if (&other == this) return;
  m_arrColumns.Copy(other.m_arrColumns);
  m_arrAscending.Copy(other.m_arrAscending);
  m_nGroupCount = other.m_nGroupCount;
}

bool CExtReportGridSortOrder::IsEqual(const CExtReportGridSortOrder& other) const {
  if (m_arrColumns.GetSize() != other.m_arrColumns.GetSize()) return false;
  if (m_arrColumns.GetSize() == 0) return true;
  if (m_nGroupCount != other.m_nGroupCount) return false;
  for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i) {
    if (m_arrColumns[i] != other.m_arrColumns[i] || m_arrAscending[i] != other.m_arrAscending[i]) return false;
  }
  return true;
}

void CExtReportGridSortOrder::RemoveAll() {
  m_arrColumns.RemoveAll();
  m_arrAscending.RemoveAll();
  m_nGroupCount = 0;
}

bool CExtReportGridSortOrder::IsEmpty() const { return m_arrColumns.GetSize() == 0; }

INT CExtReportGridSortOrder::GetCount() const { return INT(m_arrColumns.GetSize()); }

INT CExtReportGridSortOrder::GetGroupCount() const { return m_nGroupCount; }

bool CExtReportGridSortOrder::SetGroupCount(INT nCount) {
  if (nCount < 0 || nCount > GetCount()) return false;
  m_nGroupCount = nCount;
  return true;
}

CExtReportGridColumn* CExtReportGridSortOrder::GetAt(INT nPos, bool* pbAscending) const {
  if (nPos < 0 || nPos >= GetCount()) return NULL;
  if (pbAscending != NULL) *pbAscending = m_arrAscending[nPos];
  return m_arrColumns[nPos];
}

bool CExtReportGridSortOrder::SetAt(CExtReportGridColumn* pColumn, INT nPos, bool bAscending) {
  if (pColumn == NULL || nPos < 0 || nPos >= GetCount()) return false;
  const INT nFound = Find(pColumn);
  if (nFound >= 0 && nFound != nPos) return false;
  m_arrColumns[nPos] = pColumn;
  // The column's flag is not set here: a copy never applied must not change it (the grid sets it on applying).
  m_arrAscending[nPos] = bAscending;
  return true;
}

bool CExtReportGridSortOrder::InsertAt(CExtReportGridColumn* pColumn, INT nPos, bool bAscending) {
  if (pColumn == NULL || Find(pColumn) >= 0) return false;
  if (nPos < 0 || nPos > GetCount()) nPos = GetCount();
  m_arrColumns.InsertAt(nPos, pColumn);
  // The column's flag is not set here: a copy never applied must not change it (the grid sets it on applying).
  m_arrAscending.InsertAt(nPos, bAscending);
  return true;
}

bool CExtReportGridSortOrder::RemoveAt(INT nPos, INT nCount) {
  if (nCount == 0) return true;
  if (nPos < 0 || nCount < 0 || nPos >= GetCount() || nCount > GetCount() - nPos) return false;
  m_arrColumns.RemoveAt(nPos, nCount);
  m_arrAscending.RemoveAt(nPos, nCount);
  // Removed group entries take their share of the group count with them,
  // so the count never runs past the entries.
  if (nPos < m_nGroupCount) m_nGroupCount -= (nPos + nCount <= m_nGroupCount ? nCount : m_nGroupCount - nPos);
  if (m_nGroupCount > GetCount()) m_nGroupCount = GetCount();
  return true;
}

INT CExtReportGridSortOrder::Find(const CExtReportGridColumn* pColumn) const {
  if (pColumn == NULL) return -1;
  for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i)
    if (m_arrColumns[i] == pColumn) return INT(i);
  return -1;
}

bool CExtReportGridSortOrder::IsValid(const CExtReportGridWnd* pGrid, bool bCheckDuplicates, bool) const {
  for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i) {
    const CExtReportGridColumn* pColumn = m_arrColumns[i];
    if (pColumn == NULL) return false;
    if (pGrid != NULL && pColumn->GetReportGrid() != pGrid) return false;
    if (bCheckDuplicates) {
      for (INT_PTR j = i + 1; j < m_arrColumns.GetSize(); ++j)
        if (m_arrColumns[j] == pColumn) return false;
    }
  }
  return true;
}

bool CExtReportGridSortOrder::RemoveColumnEntries(const CExtReportGridColumn* pColumn, INT nCount) {
  const INT nPos = Find(pColumn);
  if (nPos < 0) return false;
  return RemoveAt(nPos, nCount);
}
