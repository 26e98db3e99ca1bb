// Sorting of the memory data provider over keys read once per series. Each
// sorted series' key cells are read into contiguous arrays before the sort;
// where a key column holds only texts or only numbers of one plain type, its
// keys compare natively, with the outcomes the cells' own comparison gives;
// any other key column compares its cells as before. When the keys order
// strictly (cell addresses break ties), the series are sorted at once (one
// integer key by a radix sort): the quicksort's result. Nobody watching, or
// a sink that takes the whole move at once (OnSeriesSorted), they are then
// moved to their places; with another sink, they are exchanged pair by pair,
// each exchange reported before it is made and putting one series at its
// final place. Otherwise the quicksort runs as QuickSortSeries
// does, with the same comparisons, exchanges and notifications.

#include "uilib/grid/CExtGridDataProviderMemory.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"
#include "uilib/grid/CExtGridSortTimes.h"

#include <mbstring.h>
#include <oleauto.h>

#include <xmmintrin.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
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

enum KeyKind { KEY_TEXT, KEY_INTEGER, KEY_REAL, KEY_CELL, KEY_NONE };

union KeyValue {
  LONGLONG n;
  double d;
  LPCSTR s;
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

// The values of two keys of a column of one plain kind, as cells compare them.
template <KeyKind kind>
inline int CompareValues(const KeyValue& a, const KeyValue& b) {
  if (kind == KEY_TEXT) {
    int n = _mbscmp((const unsigned char*)a.s, (const unsigned char*)b.s);
    return n == 0 ? 0 : n < 0 ? -1 : 1;
  } else if (kind == KEY_INTEGER) {
    return a.n == b.n ? 0 : a.n < b.n ? -1 : 1;
  } else {
    return a.d == b.d ? 0 : a.d > b.d ? 1 : -1;
  }
}

// One sort key over the sorted series, indexed by series - nLow: the values,
// the style bits the comparison looks at (none kept when all are equal), and
// the cells (kept for the first key, whose cell addresses break ties, and for
// keys compared through their cells). Exchanged in step with the series.
struct KeyColumn {
  KeyKind kind = KEY_CELL;
  bool bAscending = true;
  std::vector<KeyValue> values;
  std::vector<DWORD> styles;
  std::vector<CExtGridCell*> cells;
  const CExtGridDataProviderMemory* pProvider = NULL;

  template <KeyKind k>
  int CompareAs(size_t s1, size_t s2) const {
    if (k == KEY_CELL) {
      return bAscending ? pProvider->CompareCells(cells[s1], cells[s2]) : pProvider->CompareCells(cells[s2], cells[s1]);
    }
    // Descending compares the other way round (not the negated outcome: a
    // value that is not a number is less than any in both directions).
    const size_t a = bAscending ? s1 : s2, b = bAscending ? s2 : s1;
    int n = CompareValues<k>(values[a], values[b]);
    if (n == 0 && !styles.empty() && styles[a] != styles[b]) n = styles[a] < styles[b] ? -1 : 1;
    return n;
  }
  int Compare(size_t s1, size_t s2) const {
    switch (kind) {
      case KEY_TEXT: return CompareAs<KEY_TEXT>(s1, s2);
      case KEY_INTEGER: return CompareAs<KEY_INTEGER>(s1, s2);
      case KEY_REAL: return CompareAs<KEY_REAL>(s1, s2);
      default: return CompareAs<KEY_CELL>(s1, s2);
    }
  }
  void Swap(size_t s1, size_t s2) {
    if (!values.empty()) std::swap(values[s1], values[s2]);
    if (!styles.empty()) std::swap(styles[s1], styles[s2]);
    if (!cells.empty()) std::swap(cells[s1], cells[s2]);
  }
};

// The order of two series as CompareSeries gives it: key by key, and for
// series equal in every key the address order of their first key's cells.
// Kind0/Kind1 name the kinds of the first two keys when the comparison is
// made for them (KEY_NONE: one key only); KEY_CELL there means any kinds.
template <KeyKind kind0, KeyKind kind1>
struct SeriesCompare {
  const KeyColumn* pKeys;
  size_t nKeyCount;
  LONG nLow;
  int operator()(LONG n1, LONG n2) const {
    if (n1 == n2) return 0;
    size_t s1 = (size_t)(n1 - nLow), s2 = (size_t)(n2 - nLow);
    int n = kind0 == KEY_CELL ? pKeys[0].Compare(s1, s2) : pKeys[0].template CompareAs<kind0>(s1, s2);
    if (n != 0) return n;
    CExtGridCell* pCell1 = pKeys[0].cells[s1];
    CExtGridCell* pCell2 = pKeys[0].cells[s2];
    if (kind1 != KEY_NONE) {
      if (kind0 == KEY_CELL) {
        for (size_t k = 1; k < nKeyCount; ++k) {
          n = pKeys[k].Compare(s1, s2);
          if (n != 0) return n;
        }
      } else {
        n = pKeys[1].template CompareAs<kind1>(s1, s2);
        if (n != 0) return n;
      }
    }
    if (pCell1 != pCell2) return (UINT_PTR)pCell1 < (UINT_PTR)pCell2 ? -1 : 1;
    return 0;
  }
};

// The quicksort of QuickSortSeries, step for step, over any comparison and
// exchange of series numbers.
template <class Compare, class Swap>
bool QuickSortKeyed(const Compare& compare, Swap& swap, LONG nFrom, LONG nTo) {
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

template <KeyKind kind0, KeyKind kind1, class Swap>
bool SortWith(const std::vector<KeyColumn>& keys, Swap& swap, LONG nLow, LONG nHigh) {
  SeriesCompare<kind0, kind1> compare{keys.data(), keys.size(), nLow};
  return QuickSortKeyed(compare, swap, nLow, nHigh);
}

// A comparison made for the kinds of one or two keys of plain kinds, else
// the one that asks each key's kind.
template <KeyKind kind0, class Swap>
bool SortWithSecond(const std::vector<KeyColumn>& keys, Swap& swap, LONG nLow, LONG nHigh) {
  if (keys.size() == 1) return SortWith<kind0, KEY_NONE>(keys, swap, nLow, nHigh);
  switch (keys[1].kind) {
    case KEY_TEXT: return SortWith<kind0, KEY_TEXT>(keys, swap, nLow, nHigh);
    case KEY_INTEGER: return SortWith<kind0, KEY_INTEGER>(keys, swap, nLow, nHigh);
    case KEY_REAL: return SortWith<kind0, KEY_REAL>(keys, swap, nLow, nHigh);
    default: return SortWith<KEY_CELL, KEY_CELL>(keys, swap, nLow, nHigh);
  }
}

template <class Swap>
bool SortKeyed(const std::vector<KeyColumn>& keys, Swap& swap, LONG nLow, LONG nHigh) {
  if (keys.size() <= 2) {
    switch (keys[0].kind) {
      case KEY_TEXT: return SortWithSecond<KEY_TEXT>(keys, swap, nLow, nHigh);
      case KEY_INTEGER: return SortWithSecond<KEY_INTEGER>(keys, swap, nLow, nHigh);
      case KEY_REAL: return SortWithSecond<KEY_REAL>(keys, swap, nLow, nHigh);
      default: break;
    }
  }
  return SortWith<KEY_CELL, KEY_CELL>(keys, swap, nLow, nHigh);
}

// The series offsets of one integer key in the order its comparison gives:
// the value, then the style bits, then the cell's address. Those three and
// the series offset make one word per series that a radix sort orders;
// false when they need more than 64 bits.
bool RadixOrder(const KeyColumn& key, std::vector<ULONG>& order) {
  const size_t nSeries = key.values.size();
  LONGLONG nMin = key.values[0].n, nMax = nMin;
  UINT_PTR nAddrMin = (UINT_PTR)key.cells[0], nAddrMax = nAddrMin;
  for (size_t s = 1; s < nSeries; ++s) {
    LONGLONG n = key.values[s].n;
    if (n < nMin) nMin = n;
    if (n > nMax) nMax = n;
    UINT_PTR nAddr = (UINT_PTR)key.cells[s];
    if (nAddr < nAddrMin) nAddrMin = nAddr;
    if (nAddr > nAddrMax) nAddrMax = nAddr;
  }
  UINT_PTR nAddrBitsUsed = 0;
  for (size_t s = 0; s < nSeries; ++s) nAddrBitsUsed |= (UINT_PTR)key.cells[s] - nAddrMin;
  int nAddrShift = 0;
  while (nAddrBitsUsed != 0 && ((nAddrBitsUsed >> nAddrShift) & 1) == 0) ++nAddrShift;
  auto bitsOf = [](ULONGLONG n) {
    int nBits = 0;
    for (; n != 0; n >>= 1) ++nBits;
    return nBits;
  };
  // Integer keys come from types of at most 32 bits, so the span fits.
  const int nValueBits = bitsOf((ULONGLONG)(nMax - nMin));
  const int nStyleBits = key.styles.empty() ? 0 : 4;  // __EGCS_COMPARE_MASK >> 16
  const int nAddrBits = bitsOf((ULONGLONG)((nAddrMax - nAddrMin) >> nAddrShift));
  const int nBits = nValueBits + nStyleBits + nAddrBits;
  const int nIndexBits = bitsOf((ULONGLONG)(nSeries - 1));
  if (nBits + nIndexBits > 64) return false;
  auto shiftLeft = [](ULONGLONG n, int nBy) { return nBy >= 64 ? 0 : n << nBy; };
  // Least significant digit first, in as few passes of at most 14 bits as
  // the word's sorted bits need; every pass's counts are made while the
  // words are.
  const int nPasses = (nBits + 13) / 14;
  const int nDigitBits = nPasses == 0 ? 0 : (nBits + nPasses - 1) / nPasses;
  const size_t nDigits = (size_t)1 << nDigitBits, nDigitMask = nDigits - 1;
  std::vector<size_t> counts(nDigits * (size_t)nPasses);
  std::unique_ptr<ULONGLONG[]> words(new ULONGLONG[nSeries]), wordsNext(new ULONGLONG[nSeries]);
  for (size_t s = 0; s < nSeries; ++s) {
    // Descending reverses value and style; ties stay in address order.
    ULONGLONG nValue = key.bAscending ? (ULONGLONG)(key.values[s].n - nMin) : (ULONGLONG)(nMax - key.values[s].n);
    ULONGLONG nStyle = key.styles.empty() ? 0 : (key.styles[s] >> 16) & 0xF;
    if (!key.bAscending && nStyleBits != 0) nStyle = 15 - nStyle;
    ULONGLONG nWord = shiftLeft(shiftLeft(nValue, nStyleBits) | nStyle, nAddrBits) |
                      (ULONGLONG)(((UINT_PTR)key.cells[s] - nAddrMin) >> nAddrShift);
    for (int nPass = 0; nPass < nPasses; ++nPass)
      ++counts[(size_t)nPass * nDigits + ((size_t)(nWord >> (nPass * nDigitBits)) & nDigitMask)];
    words[s] = shiftLeft(nWord, nIndexBits) | s;
  }
  for (int nPass = 0; nPass < nPasses; ++nPass) {
    const int nShift = nIndexBits + nPass * nDigitBits;
    size_t* pCounts = &counts[(size_t)nPass * nDigits];
    size_t nTotal = 0;
    for (size_t d = 0; d < nDigits; ++d) {
      size_t nThis = pCounts[d];
      pCounts[d] = nTotal;
      nTotal += nThis;
    }
    for (size_t s = 0; s < nSeries; ++s) wordsNext[pCounts[(size_t)(words[s] >> nShift) & nDigitMask]++] = words[s];
    words.swap(wordsNext);
  }
  order.resize(nSeries);
  const ULONGLONG nIndexMask = shiftLeft(1, nIndexBits) - 1;
  for (size_t s = 0; s < nSeries; ++s) order[s] = (ULONG)(words[s] & nIndexMask);
  return true;
}

// The series offsets in the order of the comparison, by a sort over records
// of each series' values of the first key and, when that key's style bits
// are all equal, of the second (kind1: KEY_NONE when the record holds one);
// the whole comparison decides for records with equal values.
template <KeyKind kind0, KeyKind kind1>
void ComparisonOrder(const std::vector<KeyColumn>& keys, std::vector<ULONG>& order) {
  const size_t nValues = kind1 == KEY_NONE ? 1 : 2;
  struct Record {
    KeyValue values[kind1 == KEY_NONE ? 1 : 2];
    ULONG nOffset;
  };
  const size_t nSeries = keys[0].values.size();
  std::vector<Record> records(nSeries);
  for (size_t s = 0; s < nSeries; ++s) {
    for (size_t k = 0; k < nValues; ++k) records[s].values[k] = keys[k].values[s];
    records[s].nOffset = (ULONG)s;
  }
  const bool bAscending0 = keys[0].bAscending;
  const bool bAscending1 = nValues > 1 && keys[1].bAscending;
  const SeriesCompare<KEY_CELL, KEY_CELL> compareAll{keys.data(), keys.size(), 0};
  std::sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
    int n = bAscending0 ? CompareValues<kind0>(a.values[0], b.values[0])
                        : CompareValues<kind0>(b.values[0], a.values[0]);
    if (n != 0) return n < 0;
    if (kind1 != KEY_NONE) {
      const KeyValue& a1 = a.values[nValues - 1];
      const KeyValue& b1 = b.values[nValues - 1];
      n = bAscending1 ? CompareValues<kind1>(a1, b1) : CompareValues<kind1>(b1, a1);
      if (n != 0) return n < 0;
    }
    return compareAll((LONG)a.nOffset, (LONG)b.nOffset) < 0;
  });
  order.resize(nSeries);
  for (size_t s = 0; s < nSeries; ++s) order[s] = records[s].nOffset;
}

template <KeyKind kind0>
void ComparisonOrderWithSecond(const std::vector<KeyColumn>& keys, std::vector<ULONG>& order) {
  // The first key's style bits come before the second key.
  if (keys.size() < 2 || !keys[0].styles.empty()) return ComparisonOrder<kind0, KEY_NONE>(keys, order);
  switch (keys[1].kind) {
    case KEY_TEXT: return ComparisonOrder<kind0, KEY_TEXT>(keys, order);
    case KEY_INTEGER: return ComparisonOrder<kind0, KEY_INTEGER>(keys, order);
    default: return ComparisonOrder<kind0, KEY_REAL>(keys, order);
  }
}

// Whether every key compares natively into a strict order (no real key
// holds a value that is not a number, which compares unequal to all).
bool OrdersStrictly(const std::vector<KeyColumn>& keys) {
  for (const KeyColumn& key : keys) {
    if (key.kind == KEY_CELL) return false;
    if (key.kind != KEY_REAL) continue;
    for (const KeyValue& value : key.values)
      if (value.d != value.d) return false;
  }
  return true;
}

}  // namespace

bool CExtGridDataProviderMemory::SwapSeries(LONG nRowColNo1, LONG nRowColNo2, LONG& nSwapCounter,
                                            IDataProviderEvents* pSortEventsHandler, bool bColumns) {
  if (m_pColumns == NULL) {
    ++nSwapCounter;
    return true;
  }
  if (pSortEventsHandler != NULL) pSortEventsHandler->OnSwapSeries(bColumns, nRowColNo1, nRowColNo2, nSwapCounter);
  CExtGridExtentSums::Touch();  // the series take their extents along
  auto swapIndexes = [nRowColNo1, nRowColNo2](CExtGridDataSortOrder& order) {
    for (INT_PTR i = 0; i < order.m_arrItems.GetSize(); ++i) {
      LONG& n = order.m_arrItems[i].m_nRowColNo;
      if (n == nRowColNo1) {
        n = nRowColNo2;
      } else if (n == nRowColNo2) {
        n = nRowColNo1;
      }
    }
  };
  if (bColumns) {
    CellArray p = m_pColumns[nRowColNo1];
    m_pColumns[nRowColNo1] = m_pColumns[nRowColNo2];
    m_pColumns[nRowColNo2] = p;
    swapIndexes(m_gdsoRows);
  } else {
    if (nSwapCounter == 0) {
      for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
        if (m_pColumns[nColNo] != NULL) continue;
        m_pColumns[nColNo] = NewCellArray(m_nRowCount);
        if (m_pColumns[nColNo] == NULL) return false;
      }
    }
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
      CellArray pArray = m_pColumns[nColNo];
      CExtGridCell* p = pArray[nRowColNo1];
      pArray[nRowColNo1] = pArray[nRowColNo2];
      pArray[nRowColNo2] = p;
    }
    swapIndexes(m_gdsoColumns);
  }
  ++nSwapCounter;
  return true;
}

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
  std::vector<KeyColumn> keys;
  try {
    keys.resize(nKeyCount);
    for (size_t k = 0; k < nKeyCount; ++k) {
      keys[k].values.resize(nSeries);
      keys[k].cells.resize(nSeries);
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  // Each key's cells read into its arrays; false where the general path
  // decides.
  auto readKeys = [&]() -> bool {
    for (size_t k = 0; k < nKeyCount; ++k) {
      const CExtGridDataSortOrder::ITEM_INFO& item = _gdso.m_arrItems[(INT_PTR)k];
      KeyColumn& key = keys[k];
      key.bAscending = item.m_bAscending;
      key.pProvider = this;
      // The key cells in series order: one column's array, or one row of every
      // column's array.
      auto cellAt = [&](size_t s) -> CExtGridCell* {
        ULONG nSeriesNo = (ULONG)(nLow + (LONG)s);
        CellArray pArray = bColumns ? m_pColumns[nSeriesNo] : m_pColumns[item.m_nRowColNo];
        return pArray != NULL ? pArray[bColumns ? (ULONG)item.m_nRowColNo : nSeriesNo] : NULL;
      };
      const size_t nAhead = 8;
      for (size_t s = 0; s < nSeries && s < nAhead; ++s) {
        key.cells[s] = cellAt(s);
        // A missing cell is made by GetCell during the comparison that meets
        // it; only the general path keeps that order of creation.
        if (key.cells[s] == NULL) return false;
      }
      bool bAllText = true, bAllPlain = true;
      DWORD dwFirstStyle = 0;
      VARTYPE vtCommon = VT_ILLEGAL;
      for (size_t s = 0; s < nSeries; ++s) {
        // The cells lie scattered through the allocator's blocks: ask for the
        // one read a few series later while this one is read.
        if (s + nAhead < nSeries) {
          CExtGridCell* pAhead = cellAt(s + nAhead);
          if (pAhead == NULL) return false;
          key.cells[s + nAhead] = pAhead;
          // A cell may reach into the next cache line.
          _mm_prefetch((const char*)pAhead, _MM_HINT_T0);
          _mm_prefetch((const char*)pAhead + sizeof(CExtGridCell) - 1, _MM_HINT_T0);
        }
        CExtGridCell* pCell = key.cells[s];
        if (!CellComparesPlainly(pCell)) return false;
        DWORD dwStyle = pCell->GetStyle() & CExtGridCell::__EGCS_COMPARE_MASK;
        if (s == 0) dwFirstStyle = dwStyle;
        if (dwStyle != dwFirstStyle && key.styles.empty()) {
          try {
            key.styles.assign(nSeries, dwFirstStyle);
          } catch (const std::bad_alloc&) {
            return false;
          }
        }
        if (!key.styles.empty()) key.styles[s] = dwStyle;
        KeyValue& value = key.values[s];
        value.n = 0;
        LPCSTR pText = pCell->GetTextBuffer();
        if (pText != NULL) {
          value.s = pText;
          bAllPlain = false;
          continue;
        }
        bAllText = false;
        if (!bAllPlain) continue;
        VARIANT v;
        v.vt = VT_EMPTY;  // what VariantInit does, without a call into the library per cell
        pCell->GetVariant(v);
        LONGLONG n = 0;
        if (s == 0) vtCommon = v.vt;
        if (v.vt != vtCommon) {
          bAllPlain = false;
        } else if (IntegerValue(v, n)) {
          value.n = n;
        } else if (v.vt == VT_R4) {
          value.d = (double)v.fltVal;
        } else if (v.vt == VT_R8) {
          value.d = v.dblVal;
        } else {
          bAllPlain = false;
        }
        if (!IntegerValue(v, n) && v.vt != VT_R4 && v.vt != VT_R8) ::VariantClear(&v);
      }
      LONGLONG nUnused = 0;
      VARIANT vProbe;
      ::VariantInit(&vProbe);
      vProbe.vt = vtCommon;
      key.kind = bAllText ? KEY_TEXT
                 : !bAllPlain ? KEY_CELL
                 : IntegerValue(vProbe, nUnused) ? KEY_INTEGER
                                                 : KEY_REAL;
      // Only the first key's cells break ties; other keys' cells are asked
      // only when they compare through their cells.
      if (k != 0 && key.kind != KEY_CELL) std::vector<CExtGridCell*>().swap(key.cells);
      if (key.kind == KEY_CELL) std::vector<KeyValue>().swap(key.values);
    }
    return true;
  };
  {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_KEYS);
    if (!readKeys()) return -1;
  }

  // The exchange is made here directly unless a subclass makes its own.
#if SORT_CAN_CHECK_OVERRIDES
  const bool bOwnSwap = SORT_BOUND(this, &CExtGridDataProviderMemory::SwapSeries) ==
                        SORT_MEMBER(&CExtGridDataProviderMemory::SwapSeries);
#else
  const bool bOwnSwap = false;
#endif
  if (bOwnSwap && OrdersStrictly(keys)) {
    // The comparison is a strict order (cell addresses break ties), so
    // sorting at once gives the quicksort's result.
    std::vector<ULONG> order, position;
    std::vector<CExtGridCell*> movedCells;
    std::vector<CellArray> movedArrays;
    try {
      CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_ORDER);
      if (nKeyCount != 1 || keys[0].kind != KEY_INTEGER || !RadixOrder(keys[0], order)) {
        switch (keys[0].kind) {
          case KEY_TEXT: ComparisonOrderWithSecond<KEY_TEXT>(keys, order); break;
          case KEY_INTEGER: ComparisonOrderWithSecond<KEY_INTEGER>(keys, order); break;
          default: ComparisonOrderWithSecond<KEY_REAL>(keys, order); break;
        }
      }
      position.resize(nSeries);
      if (bColumns) {
        movedArrays.resize(nSeries);
      } else {
        movedCells.resize(nSeries);
      }
    } catch (const std::bad_alloc&) {
      order.clear();
    }
    if (!order.empty()) {
      bool bIdentity = true;
      for (size_t n = 0; n < nSeries; ++n) {
        position[order[n]] = (ULONG)n;
        if (order[n] != n) bIdentity = false;
      }
      if (bIdentity) return 1;
      bool bTold = false;
      if (pSortEventsHandler != NULL) {
        CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_TELL);
        bTold = pSortEventsHandler->OnSeriesSorted(bColumns, nLow, (LONG)nSeries, position.data());
      }
      // Exchanges one by one count as moving, with what the sink does for
      // each.
      CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_MOVE);
      if (pSortEventsHandler != NULL && !bTold) {
        // Exchanges reported one by one, at most one per series, rather than
        // the quicksort's several per series: a sorting grid keeps pace with
        // a plain sort. The pairs are found first, so that the cells of later
        // exchanges can be fetched while earlier ones are made.
        std::vector<std::pair<ULONG, ULONG>> exchanges;
        try {
          std::vector<ULONG>& at = position;
          std::vector<ULONG> where(nSeries);
          for (size_t n = 0; n < nSeries; ++n) at[n] = where[n] = (ULONG)n;
          for (size_t n = 0; n < nSeries; ++n) {
            const ULONG nWanted = order[n];
            const ULONG p = where[nWanted];
            if (p == n) continue;
            exchanges.push_back({(ULONG)n, p});
            const ULONG nDisplaced = at[n];
            at[p] = nDisplaced;
            where[nDisplaced] = p;
          }
        } catch (const std::bad_alloc&) {
          return -1;  // nothing exchanged yet: the quicksort can still run
        }
        const size_t nAhead = 8;
        for (size_t e = 0; e < exchanges.size(); ++e) {
          if (e + nAhead < exchanges.size()) {
            const ULONG nFar = nLow + exchanges[e + nAhead].second;
            if (bColumns) {
              _mm_prefetch((const char*)&m_pColumns[nFar], _MM_HINT_T0);
            } else {
              for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo)
                if (m_pColumns[nColNo] != NULL) _mm_prefetch((const char*)&m_pColumns[nColNo][nFar], _MM_HINT_T0);
            }
          }
          if (!CExtGridDataProviderMemory::SwapSeries(nLow + (LONG)exchanges[e].first,
                                                      nLow + (LONG)exchanges[e].second, nSwapCounter,
                                                      pSortEventsHandler, bColumns))
            return 0;
        }
        return 1;
      }
      // Moves the entries [nLow, nHigh] of one array to their sorted places.
      auto moveAll = [&](auto* pEntries, auto& moved) {
        for (size_t n = 0; n < nSeries; ++n) moved[n] = pEntries[nLow + (LONG)order[n]];
        std::copy(moved.begin(), moved.end(), pEntries + nLow);
      };
      // The other axis' order names series by number; it follows them.
      auto followIndexes = [&](CExtGridDataSortOrder& other) {
        for (INT_PTR i = 0; i < other.m_arrItems.GetSize(); ++i) {
          LONG& n = other.m_arrItems[i].m_nRowColNo;
          if (n >= nLow && n <= nHigh) n = nLow + (LONG)position[(size_t)(n - nLow)];
        }
      };
      if (bColumns) {
        moveAll(m_pColumns, movedArrays);
        followIndexes(m_gdsoRows);
      } else {
        // Every column gets its array, as on the first exchange.
        for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
          if (m_pColumns[nColNo] != NULL) continue;
          m_pColumns[nColNo] = NewCellArray(m_nRowCount);
          if (m_pColumns[nColNo] == NULL) return 0;
        }
        for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) moveAll(m_pColumns[nColNo], movedCells);
        followIndexes(m_gdsoColumns);
      }
      return 1;
    }
  }
  // The quicksort's exchanges, and what the sink does for each, count as
  // ordering.
  CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_ORDER);
  auto swapSeries = [&](LONG n1, LONG n2) {
    if (!(bOwnSwap ? CExtGridDataProviderMemory::SwapSeries(n1, n2, nSwapCounter, pSortEventsHandler, bColumns)
                   : SwapSeries(n1, n2, nSwapCounter, pSortEventsHandler, bColumns)))
      return false;
    size_t s1 = (size_t)(n1 - nLow), s2 = (size_t)(n2 - nLow);
    for (KeyColumn& key : keys) key.Swap(s1, s2);
    return true;
  };
  return SortKeyed(keys, swapSeries, nLow, nHigh) ? 1 : 0;
}
