#pragma once
// CExtGridExtentSums: running totals of the extents of one axis of a grid (a
// binary indexed tree over the series' extents), so that the offset of a
// series, the total and the series at an offset cost O(log n) instead of a
// walk from the first series.
//
// The extents themselves stay where the grid keeps them (the header cells);
// these totals are a copy that is right only while nothing has changed. Every
// change that may alter an extent (a cell's extent layer, a provider's
// insert, remove, move, exchange or new cell, a grid's count, default extent,
// style or provider) advances one process-wide stamp with Touch; totals built
// at another stamp are stale and are rebuilt when next asked. A change of one
// series' extent that the grid makes itself is put in place with Update.

#include <windows.h>

#include <vector>

class CExtGridExtentSums {
 public:
  CExtGridExtentSums();

// Attributes
  // Whether the totals were built over nCount series and nothing has been
  // touched since.
  bool IsCurrent(LONG nCount) const;
  LONG GetCount() const { return m_nCount; }
  // Whether some extent is negative: the offsets then do not grow along the
  // axis and the searches below do not apply.
  bool HasNegative() const { return m_nNegative > 0; }
  // The sum of the first nCount extents (0 <= nCount <= GetCount()).
  LONGLONG Sum(LONG nCount) const;
  LONGLONG Total() const { return Sum(m_nCount); }
  LONG Extent(LONG nIndex) const { return m_arrExtents[size_t(nIndex)]; }
  // The largest k (0 <= k <= GetCount()) with Sum(k) < nOffset, or with
  // Sum(k) <= nOffset when bOrEqual; 0 when there is none. Extents must not
  // be negative.
  LONG CountBelow(LONGLONG nOffset, bool bOrEqual) const;

// Operations
  // Reads nCount extents through extentOf(i) and stamps the totals with the
  // stamp after the reads (reading may make cells). False without memory:
  // the totals are then empty and the caller sums as before.
  template <class ExtentOf>
  bool Build(LONG nCount, ExtentOf extentOf);
  // Puts a new extent of one series in place. Totals that were current
  // before the change (bWasCurrent) are current again afterwards.
  void Update(LONG nIndex, LONG nExtent, bool bWasCurrent);
  void Invalidate();

  // Marks every kept total stale.
  static void Touch() { ++g_nStamp; }
  static ULONGLONG GetStamp() { return g_nStamp; }

 private:
  bool Allocate(LONG nCount);
  void Link();

  static ULONGLONG g_nStamp;
  std::vector<LONGLONG> m_arrTree;  // 1-based: m_arrTree[i] sums extents (i - lowbit(i), i]
  std::vector<LONG> m_arrExtents;
  LONG m_nCount;
  LONG m_nNegative;
  LONG m_nTopStep;  // the highest power of two not above m_nCount
  bool m_bBuilt;
  ULONGLONG m_nStamp;
};

template <class ExtentOf>
bool CExtGridExtentSums::Build(LONG nCount, ExtentOf extentOf) {
  if (!Allocate(nCount)) return false;
  for (LONG i = 0; i < nCount; ++i) {
    const LONG n = LONG(extentOf(i));
    m_arrExtents[size_t(i)] = n;
    m_arrTree[size_t(i) + 1] = n;
    if (n < 0) ++m_nNegative;
  }
  Link();
  m_nStamp = g_nStamp;
  m_bBuilt = true;
  return true;
}
