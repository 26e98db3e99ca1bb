#include "uilib/grid/CExtGridDataSortOrder.h"

IMPLEMENT_SERIAL(CExtGridDataSortOrder, CObject, VERSIONABLE_SCHEMA | 1)

void CExtGridDataSortOrder::ITEM_INFO::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nRowColNo << (BYTE)(m_bAscending ? 1 : 0);
  } else {
    BYTE flags = 0;
    ar >> m_nRowColNo >> flags;
    m_bAscending = (flags & 1) != 0;
  }
}

CExtGridDataSortOrder::CExtGridDataSortOrder() {}

CExtGridDataSortOrder::CExtGridDataSortOrder(const CExtGridDataSortOrder& other) : CObject() { *this = other; }

CExtGridDataSortOrder::~CExtGridDataSortOrder() {}

CExtGridDataSortOrder& CExtGridDataSortOrder::operator=(const CExtGridDataSortOrder& other) {
  if (this == &other) return *this;
  m_arrItems.RemoveAll();
  for (INT_PTR i = 0; i < other.m_arrItems.GetSize(); ++i) m_arrItems.Add(other.m_arrItems[i]);
  return *this;
}

bool CExtGridDataSortOrder::operator==(const CExtGridDataSortOrder& other) const {
  if (m_arrItems.GetSize() != other.m_arrItems.GetSize()) return false;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i] != other.m_arrItems[i]) return false;
  }
  return true;
}

INT_PTR CExtGridDataSortOrder::FindItem(LONG nRowColNo) const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (m_arrItems[i].m_nRowColNo == nRowColNo) return i;
  }
  return -1;
}

bool CExtGridDataSortOrder::ItemsAreUnique() const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    for (INT_PTR j = i + 1; j < m_arrItems.GetSize(); ++j) {
      if (m_arrItems[i] == m_arrItems[j]) return false;
    }
  }
  return true;
}

void CExtGridDataSortOrder::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << (DWORD)m_arrItems.GetSize();
    for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i].Serialize(ar);
    return;
  }
  m_arrItems.RemoveAll();
  DWORD nCount = 0;
  ar >> nCount;
  // Items are read one at a time into a scratch order, so a damaged count
  // ends at the end of the archive (not in one huge allocation) and leaves
  // this order empty rather than half loaded.
  CExtGridDataSortOrder loaded;
  for (DWORD i = 0; i < nCount; ++i) {
    ITEM_INFO item;
    item.Serialize(ar);
    loaded.m_arrItems.Add(item);
  }
  *this = loaded;
}

void CExtGridDataSortOrder::MergeItems(const CExtGridDataSortOrder& other, bool bToggle) {
  if (IsEmpty()) {
    *this = other;
    return;
  }
  for (INT_PTR i = 0; i < other.m_arrItems.GetSize(); ++i) {
    const ITEM_INFO& theirs = other.m_arrItems[i];
    INT_PTR nPos = FindItem(theirs.m_nRowColNo);
    if (nPos < 0) {
      m_arrItems.Add(theirs);
    } else if (bToggle) {
      m_arrItems[nPos].m_bAscending = !m_arrItems[nPos].m_bAscending;
    } else {
      m_arrItems[nPos].m_bAscending = theirs.m_bAscending;
    }
  }
}

void CExtGridDataSortOrder::UpdateIndexes(LONG nPos, LONG nCount, bool bInsert) {
  if (nCount == 0) return;
  for (INT_PTR i = 0; i < m_arrItems.GetSize();) {
    LONG& nIndex = m_arrItems[i].m_nRowColNo;
    if (nIndex < nPos) {
      ++i;
    } else if (bInsert) {
      nIndex += nCount;
      ++i;
    } else if (nIndex < nPos + nCount) {
      m_arrItems.RemoveAt(i);
    } else {
      nIndex -= nCount;
      ++i;
    }
  }
}

void CExtGridDataSortOrder::UpdateIndexesOnMove(LONG nFrom, LONG nTo) {
  if (nTo == nFrom || nTo == nFrom + 1) return;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    LONG& nIndex = m_arrItems[i].m_nRowColNo;
    if (nFrom < nTo) {
      if (nIndex == nFrom) {
        nIndex = nTo - 1;
      } else if (nIndex > nFrom && nIndex < nTo) {
        --nIndex;
      }
    } else {
      if (nIndex == nFrom) {
        nIndex = nTo;
      } else if (nIndex >= nTo && nIndex < nFrom) {
        ++nIndex;
      }
    }
  }
}
