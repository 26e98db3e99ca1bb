// Sorting of the memory data provider over keys read once per series: every
// key cell is read once, in series order, into one block (a word or a record
// per series) that holds each key's value as a word that orders as the
// cells do. Where every key compares natively (texts, or numbers of one
// plain type, no value that is not a number), the keys order strictly and
// SortAtOnce sorts them at once. Otherwise the quicksort runs as
// QuickSortSeries does, over the block, with the same comparisons, exchanges
// and notifications.

#include "uilib/grid/CExtGridDataProviderMemory.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"
#include "uilib/grid/CExtGridSortTimes.h"
#include "uilib/grid/GridSortKeys.h"

#include <oleauto.h>

#include <xmmintrin.h>

#include <algorithm>
#include <new>
#include <utility>

using namespace grid_sort_keys;

namespace {

// The style bits a cell comparison looks at, as a 4-bit number.
const int kStyleShift = 16;
static_assert((CExtGridCell::__EGCS_COMPARE_MASK >> kStyleShift) <= kStyleTieBits,
              "the compared style bits fit in four bits");

// Words that order as the values do, as unsigned numbers.
ULONGLONG IntegerWord(LONGLONG n) { return (ULONGLONG)n ^ kSignBit; }

ULONGLONG RealWord(double d) {
  if (d == 0) d = 0;  // -0 equals 0
  ULONGLONG n;
  std::memcpy(&n, &d, sizeof(n));
  return (n & kSignBit) != 0 ? ~n : n | kSignBit;
}

// Reads the cells of one key, in series order, and hands on each one's word
// (0 where the key compares through its cells), compared style bits and
// whether its text goes on past its word; put answers false to stop. False
// when a cell is missing or compares through code of its own.
template <class CellAt, class Put>
bool ReadKey(const CellAt& cellAt, size_t nSeries, const TextParts& textParts, SortKey& key, const Put& put) {
  // The cells lie scattered through the allocator's blocks: the one read a
  // few series later is asked for while this one is read.
  const size_t nAhead = 16;
  for (size_t s = 0; s < nSeries && s < nAhead; ++s) {
    const CExtGridCell* pCell = cellAt(s);
    if (pCell == NULL) return false;
    _mm_prefetch((const char*)pCell, _MM_HINT_T0);
  }
  DWORD dwFirstStyle = 0;
  for (size_t s = 0; s < nSeries; ++s) {
    if (s + nAhead < nSeries) {
      const CExtGridCell* pAhead = cellAt(s + nAhead);
      if (pAhead == NULL) return false;
      // A cell may reach into the next cache line.
      _mm_prefetch((const char*)pAhead, _MM_HINT_T0);
      _mm_prefetch((const char*)pAhead + sizeof(CExtGridCell) - 1, _MM_HINT_T0);
    }
    const CExtGridCell* pCell = cellAt(s);
    if (!CellComparesPlainly(pCell)) return false;
    const DWORD dwStyle = (pCell->GetStyle() & CExtGridCell::__EGCS_COMPARE_MASK) >> kStyleShift;
    if (s == 0) dwFirstStyle = dwStyle;
    if (dwStyle != dwFirstStyle) key.bStyled = true;
    LPCSTR pText = pCell->GetTextBuffer();
    if (s == 0) {
      key.eKind = pText != NULL ? KEY_TEXT : KEY_INTEGER;
      key.bCharacters = pText != NULL && textParts.bCharacters;
    }
    ULONGLONG nWord = 0;
    bool bContinues = false;
    if (key.eKind == KEY_TEXT) {
      if (pText == NULL) {
        key.eKind = KEY_CELL;
      } else {
        nWord = textParts.Word(pText, 0, bContinues);
        if (bContinues) key.bContinues = true;
      }
    } else if (key.eKind != KEY_CELL) {
      VARIANT v;
      v.vt = VT_EMPTY;  // what VariantInit does, without a call into the library per cell
      if (pText == NULL) pCell->GetVariant(v);
      LONGLONG n = 0;
      const bool bInteger = IntegerValue(v, n);
      if (s == 0) {
        key.vt = v.vt;
        key.eKind = bInteger ? KEY_INTEGER : KEY_REAL;
      }
      if (pText != NULL || v.vt != key.vt || (!bInteger && v.vt != VT_R4 && v.vt != VT_R8)) {
        key.eKind = KEY_CELL;
      } else if (bInteger) {
        nWord = IntegerWord(n);
      } else {
        const double d = v.vt == VT_R4 ? (double)v.fltVal : v.dblVal;
        if (d != d) key.bNotNumbers = true;  // unequal to every value: no strict order
        nWord = RealWord(d);
      }
      if (!bInteger && v.vt != VT_R4 && v.vt != VT_R8) ::VariantClear(&v);
    }
    if (key.eKind == KEY_CELL) nWord = 0;
    if (!put(s, nWord, dwStyle, bContinues, pCell)) return false;
  }
  return true;
}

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
  // The exchange is made here directly unless a subclass makes its own; the
  // sort at once moves the series without exchanges.
  const bool bOwnSwap =
      SORT_BOUND(this, &CExtGridDataProviderMemory::SwapSeries) == SORT_MEMBER(&CExtGridDataProviderMemory::SwapSeries);
#else
  return -1;
  const bool bOwnSwap = false;
#endif
  if (nLow >= nHigh || m_pColumns == NULL || _gdso.IsEmpty() || (ULONGLONG)(nHigh - nLow) >= 0xFFFFFFFFu) return -1;
  SortKeys sk;
  sk.bColumns = bColumns;
  sk.nLow = nLow;
  sk.nSeries = (size_t)(nHigh - nLow) + 1;
  // The block goes back to the provider for the next sort, however this one
  // ends.
  struct BlockKeeper {
    CExtGridDataProviderMemory* pProvider;
    SortKeys& sk;
    ~BlockKeeper() { pProvider->KeepSortBlock(sk.pBlock, sk.nBlockCapacity); }
  } keeper{this, sk};
  {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_KEYS);
    if (!ReadSortKeys(sk, _gdso)) return -1;
  }
  if (bOwnSwap && sk.IsStrict()) {
    const int nAtOnce = SortAtOnce(sk, pSortEventsHandler, nSwapCounter);
    if (nAtOnce >= 0) return nAtOnce;
  }
  CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_ORDER);
  return QuickSortRecords(sk, pSortEventsHandler, nSwapCounter, bOwnSwap) ? 1 : 0;
}

bool CExtGridDataProviderMemory::ReadSortKeys(SortKeys& sk, const CExtGridDataSortOrder& _gdso) {
  const size_t nKeyCount = (size_t)_gdso.m_arrItems.GetSize();
  const size_t nSeries = sk.nSeries;
  try {
    sk.keys.resize(nKeyCount);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (size_t k = 0; k < nKeyCount; ++k) {
    sk.keys[k].nItem = _gdso.m_arrItems[(INT_PTR)k].m_nRowColNo;
    sk.keys[k].bAscending = _gdso.m_arrItems[(INT_PTR)k].m_bAscending;
  }
  sk.textParts.Init();
  UINT_PTR nAddrFirst = 0;
  for (size_t k = 0; k < nKeyCount; ++k) {
    SortKey& key = sk.keys[k];
    CellArray pKeyArray = sk.bColumns ? NULL : m_pColumns[key.nItem];
    if (!sk.bColumns && pKeyArray == NULL) return false;
    auto cellAt = [&](size_t s) -> const CExtGridCell* {
      if (pKeyArray != NULL) return pKeyArray[(size_t)sk.nLow + s];
      CellArray pArray = m_pColumns[(size_t)sk.nLow + s];
      return pArray != NULL ? pArray[key.nItem] : NULL;
    };
    const bool bInvert = !key.bAscending;
    const int nTieShift = kTieBitsPerKey * (int)k;
    auto put = [&](size_t s, ULONGLONG nWord, DWORD dwStyle, bool bContinues, const CExtGridCell* pCell) -> bool {
      if (k == 0 && s == 0) {
        // The block is made once the first cell told the first key's kind:
        // a lone integer key needs one word a series, records two or three.
        sk.nRecorded = nKeyCount == 1 && key.eKind == KEY_INTEGER ? 0 : nKeyCount == 1 ? 1 : 2;
        const size_t nWordsPerSeries = sk.nRecorded == 0   ? 1
                                       : sk.nRecorded == 1 ? sizeof(SortRecord<1>) / sizeof(ULONGLONG)
                                                           : sizeof(SortRecord<2>) / sizeof(ULONGLONG);
        sk.nBlockWords = nSeries * nWordsPerSeries;
        sk.pBlock = TakeSortBlock(sk.nBlockWords, sk.nBlockCapacity);
        if (sk.pBlock == NULL) return false;
      }
      if (sk.nRecorded == 0) {
        // The value shifted over the style bits, packed once its range is
        // known; the range and the addresses for the packing.
        const LONGLONG n = (LONGLONG)(nWord ^ kSignBit);
        sk.Words()[s] = ((ULONGLONG)n << 4) | dwStyle;
        const UINT_PTR nAddr = (UINT_PTR)pCell;
        if (s == 0) {
          sk.nMin = sk.nMax = n;
          sk.nAddrMin = sk.nAddrMax = nAddrFirst = nAddr;
        }
        if (n < sk.nMin) sk.nMin = n;
        if (n > sk.nMax) sk.nMax = n;
        if (nAddr < sk.nAddrMin) sk.nAddrMin = nAddr;
        if (nAddr > sk.nAddrMax) sk.nAddrMax = nAddr;
        sk.nAddrDiffering |= nAddr ^ nAddrFirst;  // the low bits all addresses share stay clear
        return true;
      }
      if ((int)k >= sk.nRecorded) return true;  // only checked
      const ULONG nTies = (dwStyle | (bContinues ? kContinuesBit : 0)) << nTieShift;
      if (sk.nRecorded == 1) {
        SortRecord<1>& r = sk.Records<1>()[s];
        r.arrWords[0] = bInvert ? ~nWord : nWord;
        r.nSeries = (ULONG)s;
        r.nTies = nTies;
      } else {
        SortRecord<2>& r = sk.Records<2>()[s];
        r.arrWords[k] = bInvert ? ~nWord : nWord;
        if (k == 0) {
          r.nSeries = (ULONG)s;
          r.nTies = nTies;
        } else {
          r.nTies |= nTies;
        }
      }
      return true;
    };
    if (!ReadKey(cellAt, nSeries, sk.textParts, key, put)) return false;
  }
  return true;
}

namespace {

// The order of two series as CompareSeries gives it, over the read keys at
// the two positions of the store as it is now (the quicksort exchanges
// records in step with the series): key by key, then the addresses of the
// first key's cells.
struct RecordsCompare {
  const CExtGridDataProviderMemory* pProvider;
  CExtGridCell** const* ppColumns;
  const SortKeys* pKeys;

  int CompareKey(size_t k, size_t s1, size_t s2) const {
    const SortKey& key = pKeys->keys[k];
    const CExtGridCell* pCell1 = pKeys->CellAt(ppColumns, k, s1);
    const CExtGridCell* pCell2 = pKeys->CellAt(ppColumns, k, s2);
    if (key.eKind == KEY_CELL || (int)k >= pKeys->nRecorded)
      return key.bAscending ? pProvider->CompareCells(pCell1, pCell2) : pProvider->CompareCells(pCell2, pCell1);
    // Descending compares the other way round (not the negated outcome: a
    // value that is not a number is less than any in both directions).
    const size_t a = key.bAscending ? s1 : s2, b = key.bAscending ? s2 : s1;
    const CExtGridCell* pA = key.bAscending ? pCell1 : pCell2;
    const CExtGridCell* pB = key.bAscending ? pCell2 : pCell1;
    ULONGLONG nWordA, nWordB;
    ULONG nTiesA, nTiesB;
    if (pKeys->nRecorded == 1) {
      nWordA = pKeys->Records<1>()[a].arrWords[k], nTiesA = pKeys->Records<1>()[a].nTies;
      nWordB = pKeys->Records<1>()[b].arrWords[k], nTiesB = pKeys->Records<1>()[b].nTies;
    } else {
      nWordA = pKeys->Records<2>()[a].arrWords[k], nTiesA = pKeys->Records<2>()[a].nTies;
      nWordB = pKeys->Records<2>()[b].arrWords[k], nTiesB = pKeys->Records<2>()[b].nTies;
    }
    if (!key.bAscending) nWordA = ~nWordA, nWordB = ~nWordB;
    nTiesA >>= kTieBitsPerKey * k;
    nTiesB >>= kTieBitsPerKey * k;
    int n;
    if (key.eKind == KEY_REAL) {
      const double dA = RealOfWord(nWordA), dB = RealOfWord(nWordB);
      n = dA == dB ? 0 : dA > dB ? 1 : -1;
    } else {
      n = nWordA == nWordB ? 0 : nWordA < nWordB ? -1 : 1;
      if (n == 0 && key.eKind == KEY_TEXT) {
        const bool bA = (nTiesA & kContinuesBit) != 0, bB = (nTiesB & kContinuesBit) != 0;
        if (bA != bB) {
          n = bA ? 1 : -1;
        } else if (bA) {
          n = key.bCharacters ? CompareWholeTexts(pA->GetTextBuffer(), pB->GetTextBuffer())
                              : CompareTails(pA->GetTextBuffer(), pB->GetTextBuffer());
        }
      }
    }
    if (n == 0 && (nTiesA & kStyleTieBits) != (nTiesB & kStyleTieBits))
      n = (nTiesA & kStyleTieBits) < (nTiesB & kStyleTieBits) ? -1 : 1;
    return n;
  }
  int operator()(size_t s1, size_t s2) const {
    if (s1 == s2) return 0;
    for (size_t k = 0; k < pKeys->keys.size(); ++k) {
      const int n = CompareKey(k, s1, s2);
      if (n != 0) return n;
    }
    const UINT_PTR n1 = (UINT_PTR)pKeys->CellAt(ppColumns, 0, s1), n2 = (UINT_PTR)pKeys->CellAt(ppColumns, 0, s2);
    return n1 == n2 ? 0 : n1 < n2 ? -1 : 1;
  }
};

}  // namespace

bool CExtGridDataProviderMemory::QuickSortRecords(SortKeys& sk, IDataProviderEvents* pSortEventsHandler,
                                                  LONG& nSwapCounter, bool bOwnSwap) {
  const RecordsCompare compareAt{this, m_pColumns, &sk};
  const LONG nLow = sk.nLow;
  auto compare = [&](LONG n1, LONG n2) { return compareAt((size_t)(n1 - nLow), (size_t)(n2 - nLow)); };
  auto swap = [&](LONG n1, LONG n2) {
    if (!(bOwnSwap ? CExtGridDataProviderMemory::SwapSeries(n1, n2, nSwapCounter, pSortEventsHandler, sk.bColumns)
                   : SwapSeries(n1, n2, nSwapCounter, pSortEventsHandler, sk.bColumns)))
      return false;
    const size_t s1 = (size_t)(n1 - nLow), s2 = (size_t)(n2 - nLow);
    if (sk.nRecorded == 1) std::swap(sk.Records<1>()[s1], sk.Records<1>()[s2]);
    if (sk.nRecorded == 2) std::swap(sk.Records<2>()[s1], sk.Records<2>()[s2]);
    return true;
  };
  return QuickSortKeyed(compare, swap, nLow, nLow + (LONG)sk.nSeries - 1);
}
