// Sorting of the memory data provider over keys read once per series. Each
// sorted series' key cells are read into contiguous arrays before the sort;
// where a key column holds only texts or only numbers of one plain type, its
// keys compare natively, with the outcomes the cells' own comparison gives;
// any other key column compares its cells as before. The quicksort, its
// comparisons and its exchanges (with their notifications) are those of
// QuickSortSeries, so the result and the reported swaps are identical.

#include "uilib/grid/CExtGridDataProviderMemory.h"

#include "uilib/grid/CExtGridCell.h"

#include <mbstring.h>
#include <oleauto.h>

#include <new>
#include <vector>

namespace {

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual call on the object would reach, and the function a
// member names, so that overridden comparisons keep the general path.
#define SORT_BOUND(p, pmf) ((void*)((p)->*(pmf)))
#define SORT_MEMBER(pmf) ((void*)(pmf))
#define SORT_CAN_CHECK_OVERRIDES 1
#else
#define SORT_CAN_CHECK_OVERRIDES 0
#endif

enum KeyKind { KEY_TEXT, KEY_INTEGER, KEY_REAL, KEY_CELL };

struct SortKey {
  CExtGridCell* pCell;
  union {
    LONGLONG n;
    double d;
    LPCSTR s;
  };
  DWORD dwStyle;  // the style bits the comparison looks at
};

bool CellComparesPlainly(const CExtGridCell* pCell) {
#if SORT_CAN_CHECK_OVERRIDES
  return SORT_BOUND(pCell, &CExtGridCell::Compare) == SORT_MEMBER(&CExtGridCell::Compare) &&
         SORT_BOUND(pCell, &CExtGridCell::CompareStyles) == SORT_MEMBER(&CExtGridCell::CompareStyles);
#else
  (void)pCell;
  return false;
#endif
}

// A value with no resources whose comparison with a value of the same type
// is an integer order; VT_EMPTY and VT_NULL are always equal.
bool IntegerValue(const VARIANT& v, LONGLONG& n) {
  switch (v.vt) {
    case VT_EMPTY: case VT_NULL: n = 0; return true;
    case VT_I1: n = v.cVal; return true;
    case VT_I2: n = v.iVal; return true;
    case VT_I4: n = v.lVal; return true;
    case VT_INT: n = v.intVal; return true;
    case VT_ERROR: n = (LONG)v.scode; return true;
    case VT_UI1: n = v.bVal; return true;
    case VT_UI2: n = v.uiVal; return true;
    case VT_UI4: n = v.ulVal; return true;
    case VT_UINT: n = v.uintVal; return true;
    case VT_BOOL: n = v.boolVal != 0 ? 1 : 0; return true;
    default: return false;
  }
}

// The comparison of two keys of a column of one kind (not KEY_CELL): the
// value first, then the style bits, as cells compare.
template <KeyKind kind>
inline int CompareKeysAs(const SortKey& a, const SortKey& b) {
  if (kind == KEY_TEXT) {
    int n = _mbscmp((const unsigned char*)a.s, (const unsigned char*)b.s);
    if (n != 0) return n < 0 ? -1 : 1;
  } else if (kind == KEY_INTEGER) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
  } else if (a.d != b.d) {
    return a.d > b.d ? 1 : -1;
  }
  if (a.dwStyle != b.dwStyle) return a.dwStyle < b.dwStyle ? -1 : 1;
  return 0;
}

// The quicksort of QuickSortSeries, step for step, over any comparison and
// exchange of series numbers.
template <class Compare, class Swap>
bool QuickSortKeyed(Compare& compare, Swap& swap, LONG nFrom, LONG nTo) {
  if (nFrom > nTo) return true;
  LONG i = nFrom, j = nTo, nPivot = (nFrom + nTo) / 2;
  do {
    while (i < nTo && compare(i, nPivot) < 0) ++i;
    while (j > nFrom && compare(j, nPivot) > 0) --j;
    if (i > j) break;
    if (i != j && compare(i, j) != 0) {
      if (nPivot == i) {
        nPivot = j;
      } else if (nPivot == j) {
        nPivot = i;
      }
      if (!swap(i, j)) return false;
    }
    ++i;
    --j;
  } while (i <= j);
  if (nFrom < j && !QuickSortKeyed(compare, swap, nFrom, j)) return false;
  if (i < nTo && !QuickSortKeyed(compare, swap, i, nTo)) return false;
  return true;
}

// One key of one kind: the series' order, with the address order of their
// cells for equal keys, as CompareSeries gives it.
template <KeyKind kind>
struct SingleKeyCompare {
  const SortKey* pKeys;
  LONG nLow;
  bool bAscending;
  int operator()(LONG n1, LONG n2) const {
    if (n1 == n2) return 0;
    const SortKey& a = pKeys[n1 - nLow];
    const SortKey& b = pKeys[n2 - nLow];
    int n = bAscending ? CompareKeysAs<kind>(a, b) : CompareKeysAs<kind>(b, a);
    if (n != 0) return n;
    if (a.pCell != b.pCell) return (UINT_PTR)a.pCell < (UINT_PTR)b.pCell ? -1 : 1;
    return 0;
  }
};

}  // namespace

int CExtGridDataProviderMemory::QuickSortByKeys(bool bColumns, IDataProviderEvents* pSortEventsHandler,
                                                const CExtGridDataSortOrder& _gdso, LONG& nSwapCounter, LONG nLow,
                                                LONG nHigh) {
#if SORT_CAN_CHECK_OVERRIDES
  if (SORT_BOUND(this, &CExtGridDataProviderMemory::CompareSeries) !=
          SORT_MEMBER(&CExtGridDataProviderMemory::CompareSeries) ||
      SORT_BOUND(this, &CExtGridDataProviderMemory::CompareCells) !=
          SORT_MEMBER(&CExtGridDataProviderMemory::CompareCells) ||
      SORT_BOUND(this, &CExtGridDataProviderMemory::QuickSortSeries) !=
          SORT_MEMBER(&CExtGridDataProviderMemory::QuickSortSeries))
    return -1;
#else
  return -1;
#endif
  if (nLow > nHigh || m_pColumns == NULL || _gdso.IsEmpty()) return -1;
  const size_t nSeries = (size_t)(nHigh - nLow + 1);
  const size_t nKeyCount = (size_t)_gdso.m_arrItems.GetSize();
  std::vector<SortKey> keys;
  std::vector<KeyKind> kinds;
  std::vector<char> ascending;
  try {
    keys.resize(nSeries * nKeyCount);
    kinds.resize(nKeyCount);
    ascending.resize(nKeyCount);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  for (size_t k = 0; k < nKeyCount; ++k) {
    const CExtGridDataSortOrder::ITEM_INFO& item = _gdso.m_arrItems[(INT_PTR)k];
    ascending[k] = item.m_bAscending;
    SortKey* pKeys = &keys[k * nSeries];
    // A missing cell is made by GetCell during the comparison that meets it;
    // only the general path keeps that order of creation.
    bool bAllText = true, bAllPlain = true;
    VARTYPE vtCommon = VT_ILLEGAL;
    for (size_t s = 0; s < nSeries; ++s) {
      ULONG nSeriesNo = (ULONG)(nLow + (LONG)s);
      ULONG nColNo = bColumns ? nSeriesNo : (ULONG)item.m_nRowColNo;
      ULONG nRowNo = bColumns ? (ULONG)item.m_nRowColNo : nSeriesNo;
      CellArray pArray = m_pColumns[nColNo];
      CExtGridCell* pCell = pArray != NULL ? pArray[nRowNo] : NULL;
      if (pCell == NULL || !CellComparesPlainly(pCell)) return -1;
      SortKey& key = pKeys[s];
      key.pCell = pCell;
      key.dwStyle = pCell->GetStyle() & CExtGridCell::__EGCS_COMPARE_MASK;
      key.n = 0;
      LPCSTR pText = pCell->GetTextBuffer();
      if (pText != NULL) {
        key.s = pText;
        bAllPlain = false;
        continue;
      }
      bAllText = false;
      if (!bAllPlain) continue;
      VARIANT v;
      ::VariantInit(&v);
      pCell->GetVariant(v);
      LONGLONG n = 0;
      if (s == 0) vtCommon = v.vt;
      if (v.vt != vtCommon) {
        bAllPlain = false;
      } else if (IntegerValue(v, n)) {
        key.n = n;
      } else if (v.vt == VT_R4) {
        key.d = (double)v.fltVal;
      } else if (v.vt == VT_R8) {
        key.d = v.dblVal;
      } else {
        bAllPlain = false;
      }
      if (!IntegerValue(v, n) && v.vt != VT_R4 && v.vt != VT_R8) ::VariantClear(&v);
    }
    LONGLONG nUnused = 0;
    VARIANT vProbe;
    ::VariantInit(&vProbe);
    vProbe.vt = vtCommon;
    kinds[k] = bAllText ? KEY_TEXT
               : !bAllPlain ? KEY_CELL
               : IntegerValue(vProbe, nUnused) ? KEY_INTEGER
                                               : KEY_REAL;
  }

  auto compareKey = [this](KeyKind kind, const SortKey& a, const SortKey& b) {
    switch (kind) {
      case KEY_TEXT: return CompareKeysAs<KEY_TEXT>(a, b);
      case KEY_INTEGER: return CompareKeysAs<KEY_INTEGER>(a, b);
      case KEY_REAL: return CompareKeysAs<KEY_REAL>(a, b);
      default: return CompareCells(a.pCell, b.pCell);
    }
  };
  auto compareSeries = [&](LONG n1, LONG n2) {
    if (n1 == n2) return 0;
    size_t s1 = (size_t)(n1 - nLow), s2 = (size_t)(n2 - nLow);
    int nProvisional = 0;
    for (size_t k = 0; k < nKeyCount; ++k) {
      const SortKey& a = keys[k * nSeries + s1];
      const SortKey& b = keys[k * nSeries + s2];
      int n = ascending[k] ? compareKey(kinds[k], a, b) : compareKey(kinds[k], b, a);
      if (n != 0) return n;
      if (k == 0 && a.pCell != b.pCell) nProvisional = (UINT_PTR)a.pCell < (UINT_PTR)b.pCell ? -1 : 1;
    }
    return nProvisional;
  };
  auto swapSeries = [&](LONG n1, LONG n2) {
    if (!SwapSeries(n1, n2, nSwapCounter, pSortEventsHandler, bColumns)) return false;
    size_t s1 = (size_t)(n1 - nLow), s2 = (size_t)(n2 - nLow);
    for (size_t k = 0; k < nKeyCount; ++k) std::swap(keys[k * nSeries + s1], keys[k * nSeries + s2]);
    return true;
  };
  if (nKeyCount == 1) {
    switch (kinds[0]) {
      case KEY_TEXT: {
        SingleKeyCompare<KEY_TEXT> compare{keys.data(), nLow, ascending[0] != 0};
        return QuickSortKeyed(compare, swapSeries, nLow, nHigh) ? 1 : 0;
      }
      case KEY_INTEGER: {
        SingleKeyCompare<KEY_INTEGER> compare{keys.data(), nLow, ascending[0] != 0};
        return QuickSortKeyed(compare, swapSeries, nLow, nHigh) ? 1 : 0;
      }
      case KEY_REAL: {
        SingleKeyCompare<KEY_REAL> compare{keys.data(), nLow, ascending[0] != 0};
        return QuickSortKeyed(compare, swapSeries, nLow, nHigh) ? 1 : 0;
      }
      default: break;
    }
  }
  return QuickSortKeyed(compareSeries, swapSeries, nLow, nHigh) ? 1 : 0;
}
