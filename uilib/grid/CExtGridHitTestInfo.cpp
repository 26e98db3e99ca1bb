#include "uilib/grid/CExtGridHitTestInfo.h"

CExtGridHitTestInfo::CExtGridHitTestInfo() : m_rcCell(0, 0, 0, 0) { Empty(); }

CExtGridHitTestInfo::CExtGridHitTestInfo(const POINT& ptClient) : m_rcCell(0, 0, 0, 0) {
  EmptyAtPoint(ptClient.x, ptClient.y);
}

void CExtGridHitTestInfo::Empty() {
  m_ptClient.x = m_ptClient.y = -1;
  m_nRowNo = m_nColNo = m_nVisibleRowNo = m_nVisibleColNo = -1;
  m_dwAreaFlags = 0;
  m_rcInner.SetRectEmpty();
  m_rcPart.SetRectEmpty();
  m_nPartIndex = -1;
}

void CExtGridHitTestInfo::EmptyAtPoint(LONG x, LONG y) {
  Empty();
  m_ptClient.x = x;
  m_ptClient.y = y;
}

void CExtGridHitTestInfo::CopyFrom(const CExtGridHitTestInfo& other) {
  m_ptClient = other.m_ptClient;
  m_nRowNo = other.m_nRowNo;
  m_nColNo = other.m_nColNo;
  m_nVisibleRowNo = other.m_nVisibleRowNo;
  m_nVisibleColNo = other.m_nVisibleColNo;
  m_dwAreaFlags = other.m_dwAreaFlags;
  m_rcInner = other.m_rcInner;
  m_rcCell = other.m_rcCell;
  m_rcPart = other.m_rcPart;
  m_nPartIndex = other.m_nPartIndex;
}

INT CExtGridHitTestInfo::GetColumnType() const {
  if ((m_dwAreaFlags & AREA_LEFT) != 0) return -1;
  if ((m_dwAreaFlags & AREA_RIGHT) != 0) return 1;
  return 0;
}

INT CExtGridHitTestInfo::GetRowType() const {
  if ((m_dwAreaFlags & AREA_TOP) != 0) return -1;
  if ((m_dwAreaFlags & AREA_BOTTOM) != 0) return 1;
  return 0;
}

DWORD CExtGridHitTestInfo::GetAreaFlags(INT nColType, INT nRowType) {
  DWORD dw = 0;
  if (nColType < 0)
    dw |= AREA_OUTER | AREA_LEFT;
  else if (nColType > 0)
    dw |= AREA_OUTER | AREA_RIGHT;
  if (nRowType < 0)
    dw |= AREA_OUTER | AREA_TOP;
  else if (nRowType > 0)
    dw |= AREA_OUTER | AREA_BOTTOM;
  return dw == 0 ? DWORD(AREA_INNER) : dw;
}

bool CExtGridHitTestInfo::IsCorner() const {
  return (m_dwAreaFlags & AREA_ROW_SIDES) != 0 && (m_dwAreaFlags & AREA_COLUMN_SIDES) != 0;
}

bool CExtGridHitTestInfo::IsValidInnerCell() const {
  return (m_dwAreaFlags & AREA_INNER) != 0 && m_nRowNo >= 0 && m_nColNo >= 0;
}

bool CExtGridHitTestInfo::IsValidOuterCell(bool* pbColumnSide) const {
  if ((m_dwAreaFlags & AREA_OUTER) == 0 || IsCorner()) return false;
  const bool bColumnSide = (m_dwAreaFlags & AREA_COLUMN_SIDES) != 0;
  if (bColumnSide) {
    if (m_nRowNo < 0) return false;
  } else {
    if ((m_dwAreaFlags & AREA_ROW_SIDES) == 0 || m_nColNo < 0) return false;
  }
  if (pbColumnSide != NULL) *pbColumnSide = bColumnSide;
  return true;
}

bool CExtGridHitTestInfo::IsEmpty() const {
  return !IsValidInnerCell() && !IsValidOuterCell(NULL);
}

bool CExtGridHitTestInfo::IsRectValid(bool bStrict) const {
  if (bStrict) return m_rcInner.Width() > 0 && m_rcInner.Height() > 0;
  return m_rcInner.Width() >= 0 && m_rcInner.Height() >= 0;
}

bool CExtGridHitTestInfo::CompareRecords(const CExtGridHitTestInfo& a,
                                         const CExtGridHitTestInfo& b, bool bCompareRects,
                                         bool bRequireNonEmpty, bool bCompareDropHalf) {
  if (bCompareRects) {
    if (a.m_rcInner != b.m_rcInner) return false;
    if (bRequireNonEmpty && !a.IsRectValid(true)) return false;
  }
  const DWORD dwA = a.m_dwAreaFlags, dwB = b.m_dwAreaFlags;
  if ((dwA & AREA_INNER) != (dwB & AREA_INNER)) return false;
  if ((dwA & AREA_OUTER) != (dwB & AREA_OUTER)) return false;
  if ((dwA & AREA_INNER) != 0) {
    if ((dwA & AREA_OUTER) != 0 || (dwB & AREA_OUTER) != 0) return false;
    if (a.m_nRowNo != b.m_nRowNo || a.m_nColNo != b.m_nColNo) return false;
  } else if ((dwA & AREA_OUTER) != 0) {
    if ((dwA & AREA_COLUMN_SIDES) != (dwB & AREA_COLUMN_SIDES)) return false;
    if ((dwA & AREA_ROW_SIDES) != (dwB & AREA_ROW_SIDES)) return false;
    if (a.IsCorner()) return false;
    if ((dwA & AREA_COLUMN_SIDES) != 0) {
      if (a.m_nRowNo != b.m_nRowNo) return false;
    } else if (a.m_nColNo != b.m_nColNo) {
      return false;
    }
  }
  if (bCompareDropHalf && (dwA & DROP_AFTER) != (dwB & DROP_AFTER)) return false;
  return true;
}
