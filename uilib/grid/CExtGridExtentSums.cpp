#include "uilib/grid/CExtGridExtentSums.h"

#include <new>

ULONGLONG CExtGridExtentSums::g_nStamp = 1;

CExtGridExtentSums::CExtGridExtentSums()
    : m_nCount(0), m_nNegative(0), m_nTopStep(0), m_bBuilt(false), m_nStamp(0) {}

bool CExtGridExtentSums::IsCurrent(LONG nCount) const {
  return m_bBuilt && m_nCount == nCount && m_nStamp == g_nStamp;
}

void CExtGridExtentSums::Invalidate() { m_bBuilt = false; }

bool CExtGridExtentSums::Allocate(LONG nCount) {
  m_bBuilt = false;
  m_nCount = 0;
  m_nNegative = 0;
  m_nTopStep = 0;
  if (nCount < 0) return false;
  try {
    m_arrExtents.assign(size_t(nCount), 0);
    m_arrTree.assign(size_t(nCount) + 1, 0);
  } catch (const std::bad_alloc&) {
    std::vector<LONG>().swap(m_arrExtents);
    std::vector<LONGLONG>().swap(m_arrTree);
    return false;
  }
  m_nCount = nCount;
  m_nTopStep = 1;
  while (m_nTopStep <= nCount / 2) m_nTopStep *= 2;
  if (nCount == 0) m_nTopStep = 0;
  return true;
}

void CExtGridExtentSums::Link() {
  // Each node passes its sum to the node that covers it, in one pass.
  const size_t n = size_t(m_nCount);
  for (size_t i = 1; i <= n; ++i) {
    const size_t nParent = i + (i & (0 - i));
    if (nParent <= n) m_arrTree[nParent] += m_arrTree[i];
  }
}

LONGLONG CExtGridExtentSums::Sum(LONG nCount) const {
  LONGLONG n = 0;
  for (size_t i = size_t(nCount); i > 0; i -= i & (0 - i)) n += m_arrTree[i];
  return n;
}

LONG CExtGridExtentSums::CountBelow(LONGLONG nOffset, bool bOrEqual) const {
  size_t nPos = 0;
  LONGLONG nLeft = nOffset;
  for (size_t nStep = size_t(m_nTopStep); nStep > 0; nStep /= 2) {
    const size_t nNext = nPos + nStep;
    if (nNext > size_t(m_nCount)) continue;
    const LONGLONG nPart = m_arrTree[nNext];
    if (bOrEqual ? nPart <= nLeft : nPart < nLeft) {
      nPos = nNext;
      nLeft -= nPart;
    }
  }
  return LONG(nPos);
}

void CExtGridExtentSums::Update(LONG nIndex, LONG nExtent, bool bWasCurrent) {
  if (!m_bBuilt || nIndex < 0 || nIndex >= m_nCount) return;
  LONG& nOld = m_arrExtents[size_t(nIndex)];
  const LONGLONG nDelta = LONGLONG(nExtent) - nOld;
  m_nNegative += (nExtent < 0 ? 1 : 0) - (nOld < 0 ? 1 : 0);
  nOld = nExtent;
  for (size_t i = size_t(nIndex) + 1; i <= size_t(m_nCount); i += i & (0 - i)) m_arrTree[i] += nDelta;
  if (bWasCurrent) m_nStamp = g_nStamp;
}
