// Sorting the memory data provider's series at once, where every sort key
// orders strictly (texts, or numbers of one plain type with no value that is
// not a number; ties fall to the addresses of the first key's cells): any
// sort of such keys gives the quicksort's own result.
//
// The sort is made for memory that a machine fills slowly: a fresh page can
// cost more than sorting what it holds. The block the keys were read into
// (one word or record per series) holds all of the sort's own memory, and
// each pass over it or over the store walks in order:
//   1. ordering: a lone integer key packs value, style bits, cell address
//      and series number into its word, and the words are sorted in place
//      by their bits; other keys sort their records by their words, asking
//      the cells only where words tie (where a first key's texts tie and go
//      on, their next parts are read once per run of ties, eight bytes or
//      four characters at a time);
//   2. the block then holds the sorted series numbers, the places they go to
//      (what the event sink is told) and room to gather one array's entries
//      at a time (as 32-bit numbers where only those fit), so that moving the
//      series touches each row once per column, in order.

#include "uilib/grid/CExtGridDataProviderMemory.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridSortTimes.h"
#include "uilib/grid/GridSortKeys.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using namespace grid_sort_keys;

namespace {

// Orders series whose words tie, as CompareSeries would: the texts past
// their words and the style bits of each key, the keys after the recorded
// ones through their cells, then the addresses of the first key's cells.
// Nothing has moved yet, so a record's number is its position.
struct TieBreaker {
  const CExtGridDataProviderMemory* pProvider;
  CExtGridCell** const* ppColumns;
  const SortKeys* pKeys;

  // The recorded parts of key k beyond its word.
  int CompareKeyTies(size_t k, ULONG nSeries1, ULONG nTies1, ULONG nSeries2, ULONG nTies2) const {
    const SortKey& key = pKeys->keys[k];
    const ULONG n1 = nTies1 >> (kTieBitsPerKey * k), n2 = nTies2 >> (kTieBitsPerKey * k);
    int n = 0;
    if (key.bContinues) {
      const bool b1 = (n1 & kContinuesBit) != 0, b2 = (n2 & kContinuesBit) != 0;
      if (b1 != b2) {
        n = b1 ? 1 : -1;
      } else if (b1) {
        LPCSTR pText1 = pKeys->CellAt(ppColumns, k, nSeries1)->GetTextBuffer();
        LPCSTR pText2 = pKeys->CellAt(ppColumns, k, nSeries2)->GetTextBuffer();
        n = key.bCharacters ? CompareWholeTexts(pText1, pText2) : CompareTails(pText1, pText2);
      }
    }
    if (n == 0 && (n1 & kStyleTieBits) != (n2 & kStyleTieBits))
      n = (n1 & kStyleTieBits) < (n2 & kStyleTieBits) ? -1 : 1;
    return key.bAscending ? n : -n;
  }
  // What follows the recorded keys: the other keys, then the addresses.
  int CompareRest(size_t nRecorded, ULONG nSeries1, ULONG nSeries2) const {
    for (size_t k = nRecorded; k < pKeys->keys.size(); ++k) {
      const CExtGridCell* p1 = pKeys->CellAt(ppColumns, k, nSeries1);
      const CExtGridCell* p2 = pKeys->CellAt(ppColumns, k, nSeries2);
      const int n = pKeys->keys[k].bAscending ? pProvider->CompareCells(p1, p2) : pProvider->CompareCells(p2, p1);
      if (n != 0) return n;
    }
    const UINT_PTR n1 = (UINT_PTR)pKeys->CellAt(ppColumns, 0, nSeries1);
    const UINT_PTR n2 = (UINT_PTR)pKeys->CellAt(ppColumns, 0, nSeries2);
    return n1 == n2 ? 0 : n1 < n2 ? -1 : 1;
  }
  template <int K>
  bool Less(const SortRecord<K>& a, const SortRecord<K>& b) const {
    for (int k = 0; k < K; ++k) {
      if (a.arrWords[k] != b.arrWords[k]) return a.arrWords[k] < b.arrWords[k];
      const SortKey& key = pKeys->keys[(size_t)k];
      if (a.nTies != b.nTies || key.bContinues) {
        const int n = CompareKeyTies((size_t)k, a.nSeries, a.nTies, b.nSeries, b.nTies);
        if (n != 0) return n < 0;
      }
    }
    return CompareRest(K, a.nSeries, b.nSeries) < 0;
  }
  // Less, but where the first key's words tie and both texts go on past
  // them the two are left equal, for the next parts of their texts to order
  // (SortTextRuns); a text that ends there is the lesser.
  template <int K>
  bool LessByPart(const SortRecord<K>& a, const SortRecord<K>& b) const {
    if (a.arrWords[0] != b.arrWords[0]) return a.arrWords[0] < b.arrWords[0];
    const bool bA = (a.nTies & kContinuesBit) != 0, bB = (b.nTies & kContinuesBit) != 0;
    if (bA && bB) return false;
    if (bA != bB) return pKeys->keys[0].bAscending ? bB : bA;
    return Less(a, b);
  }
  // Puts part nPart of the first key's text into the record of a text that
  // goes on past its word.
  template <int K>
  void ReadPart(SortRecord<K>& r, int nPart) const {
    bool bContinues = false;
    const ULONGLONG nWord = pKeys->textParts.Word(pKeys->CellAt(ppColumns, 0, r.nSeries)->GetTextBuffer(), nPart,
                                                  bContinues);
    r.arrWords[0] = pKeys->keys[0].bAscending ? nWord : ~nWord;
    r.nTies = (r.nTies & ~kContinuesBit) | (bContinues ? kContinuesBit : 0);
  }
};

// The parts a sort reads of texts that tie: beyond them, texts that tie on
// all are compared whole, each comparison reading both (a bound on the
// depth of SortTextRuns).
const int kTextPartsRead = 8;

// Sorts records whose first key is a text that goes on past its word in
// some: by the words, then each run whose words tie and whose texts go on
// by the next part of their texts, read once per text and not once per
// comparison, and so on.
template <int K>
void SortTextRuns(SortRecord<K>* pRecords, size_t nCount, int nPart, const TieBreaker& ties) {
  if (nPart + 1 == kTextPartsRead) {
    std::sort(pRecords, pRecords + nCount,
              [&ties](const SortRecord<K>& a, const SortRecord<K>& b) { return ties.Less(a, b); });
    return;
  }
  std::sort(pRecords, pRecords + nCount,
            [&ties](const SortRecord<K>& a, const SortRecord<K>& b) { return ties.LessByPart(a, b); });
  for (size_t a = 0; a < nCount;) {
    size_t b = a + 1;
    if ((pRecords[a].nTies & kContinuesBit) != 0) {
      while (b < nCount && pRecords[b].arrWords[0] == pRecords[a].arrWords[0] &&
             (pRecords[b].nTies & kContinuesBit) != 0)
        ++b;
    }
    if (b - a > 1) {
      for (size_t i = a; i < b; ++i) ties.ReadPart(pRecords[i], nPart + 1);
      SortTextRuns(pRecords + a, b - a, nPart + 1, ties);
    }
    a = b;
  }
}

int BitsOf(ULONGLONG n) {
  int nBits = 0;
  for (; n != 0; n >>= 1) ++nBits;
  return nBits;
}

ULONGLONG ShiftLeft(ULONGLONG n, int nBy) { return nBy >= 64 ? 0 : n << nBy; }

// The number of low bits in which a set of addresses all agree with the
// first of them, given the or of each one's difference from it.
int SharedLowBits(UINT_PTR nDiffering) {
  int n = 0;
  while (nDiffering != 0 && ((nDiffering >> n) & 1) == 0) ++n;
  return n;
}

// Sorts words in place by their bits below nShift + nDigitBits (the words
// differ there): each word goes into the bucket of its digit of nDigitBits
// bits from nShift, exchanged along cycles, and each bucket is sorted the
// same way by the next eight bits, until a bucket is small enough for
// exchanges of neighbours. pEnds comes in with the counts of the buckets
// (both arrays hold one entry per bucket), or both are null and the counts
// are made here (eight bits at most).
void SortWordsInPlace(ULONGLONG* pWords, size_t nCount, int nShift, int nDigitBits, size_t* pNext, size_t* pEnds) {
  if (nCount < 32) {
    for (size_t i = 1; i < nCount; ++i) {
      const ULONGLONG w = pWords[i];
      size_t j = i;
      for (; j > 0 && pWords[j - 1] > w; --j) pWords[j] = pWords[j - 1];
      pWords[j] = w;
    }
    return;
  }
  const size_t nDigits = (size_t)1 << nDigitBits, nDigitMask = nDigits - 1;
  size_t arrNext[256], arrEnds[256];
  if (pEnds == NULL) {
    pNext = arrNext;
    pEnds = arrEnds;
    std::fill(pEnds, pEnds + nDigits, 0);
    for (size_t s = 0; s < nCount; ++s) ++pEnds[(size_t)(pWords[s] >> nShift) & nDigitMask];
  }
  size_t nTotal = 0;
  for (size_t d = 0; d < nDigits; ++d) {
    pNext[d] = nTotal;
    nTotal += pEnds[d];
    pEnds[d] = nTotal;
  }
  for (size_t d = 0; d < nDigits; ++d) {
    while (pNext[d] < pEnds[d]) {
      ULONGLONG w = pWords[pNext[d]];
      size_t nTo = (size_t)(w >> nShift) & nDigitMask;
      while (nTo != d) {
        // Each bucket fills in order: its next places are asked for early.
        _mm_prefetch((const char*)&pWords[pNext[nTo] + 8], _MM_HINT_T0);
        std::swap(w, pWords[pNext[nTo]++]);
        nTo = (size_t)(w >> nShift) & nDigitMask;
      }
      pWords[pNext[d]++] = w;
    }
  }
  if (nShift == 0) return;
  const int nNextBits = std::min(8, nShift);
  size_t nStart = 0;
  for (size_t d = 0; d < nDigits; ++d) {
    const size_t nEnd = pEnds[d];
    if (nEnd - nStart > 1) SortWordsInPlace(pWords + nStart, nEnd - nStart, nShift - nNextBits, nNextBits, NULL, NULL);
    nStart = nEnd;
  }
}

// Orders the words of a lone integer key, each read as its value shifted
// over its compared style bits. Each becomes one word: the value's distance
// from the least value (from the greatest, descending), the style bits where
// they differ, the cell's address where all of it fits with the series'
// number, and the number. Where the addresses do not fit, series of equal
// value and style bits are put in their cells' address order afterwards.
// The sorted numbers go to the block's start. -1 when even value, style
// bits and number do not fit in a word, or there is no memory for the
// buckets' counts (nothing changed then); 0 when there is no memory for
// putting equal values in address order (the words are then lost).
template <class AddressOf>
int OrderWords(ULONGLONG* pWords, size_t nSeries, const SortKey& key, LONGLONG nMin, LONGLONG nMax, UINT_PTR nAddrMin,
               UINT_PTR nAddrMax, int nAddrShift, const AddressOf& addressOf) {
  const int nValueBits = BitsOf((ULONGLONG)(nMax - nMin));
  const int nStyleBits = key.bStyled ? 4 : 0;
  const int nIndexBits = BitsOf((ULONGLONG)(nSeries - 1));
  int nAddrBits = BitsOf((ULONGLONG)((nAddrMax - nAddrMin) >> nAddrShift));
  if (nValueBits + nStyleBits + nIndexBits > 64) return -1;
  const bool bAddresses = nValueBits + nStyleBits + nAddrBits + nIndexBits <= 64;
  if (!bAddresses) nAddrBits = 0;
  const int nBits = nValueBits + nStyleBits + nAddrBits + nIndexBits;
  // The first pass sorts by the top eleven bits in use: few enough buckets
  // that each one's next place stays in the nearest caches.
  const int nDigitBits = std::min(11, nBits), nDigitShift = nBits - nDigitBits;
  std::vector<size_t> counts, next;
  try {
    counts.assign((size_t)1 << nDigitBits, 0);
    next.resize(counts.size());
  } catch (const std::bad_alloc&) {
    return -1;
  }
  const bool bAscending = key.bAscending;
  for (size_t s = 0; s < nSeries; ++s) {
    const ULONGLONG w = pWords[s];
    const LONGLONG n = (LONGLONG)w >> 4;
    ULONGLONG nStyle = nStyleBits == 0 ? 0 : (w & kStyleTieBits);
    if (!bAscending && nStyleBits != 0) nStyle = 15 - nStyle;
    const ULONGLONG nValue = bAscending ? (ULONGLONG)(n - nMin) : (ULONGLONG)(nMax - n);
    ULONGLONG nWord = ShiftLeft(nValue, nStyleBits) | nStyle;
    if (bAddresses) nWord = ShiftLeft(nWord, nAddrBits) | (ULONGLONG)((addressOf(s) - nAddrMin) >> nAddrShift);
    nWord = ShiftLeft(nWord, nIndexBits) | s;
    ++counts[(size_t)(nWord >> nDigitShift)];
    pWords[s] = nWord;
  }
  SortWordsInPlace(pWords, nSeries, nDigitShift, nDigitBits, next.data(), counts.data());
  const ULONGLONG nIndexMask = ShiftLeft(1, nIndexBits) - 1;
  if (!bAddresses) {
    std::vector<std::pair<UINT_PTR, ULONG>> equal;
    try {
      for (size_t a = 0; a < nSeries;) {
        const ULONGLONG nHigh = pWords[a] >> nIndexBits;
        size_t b = a + 1;
        while (b < nSeries && (pWords[b] >> nIndexBits) == nHigh) ++b;
        if (b - a > 1) {
          equal.clear();
          for (size_t i = a; i < b; ++i) {
            const ULONG nNo = (ULONG)(pWords[i] & nIndexMask);
            equal.push_back({addressOf(nNo), nNo});
          }
          std::sort(equal.begin(), equal.end());
          for (size_t i = a; i < b; ++i) pWords[i] = ShiftLeft(nHigh, nIndexBits) | equal[i - a].second;
        }
        a = b;
      }
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }
  // In place: each number is written behind the word it comes from, by
  // bytes, as the two overlap.
  for (size_t s = 0; s < nSeries; ++s) {
    const ULONG nNo = (ULONG)(pWords[s] & nIndexMask);
    std::memcpy((char*)pWords + s * sizeof(ULONG), &nNo, sizeof(nNo));
  }
  return 1;
}

// The sorted records' series numbers, to the block's start: in place, each
// number written behind the record it comes from, by bytes, as the two
// overlap.
template <int K>
void NumbersInPlace(const SortRecord<K>* pRecords, size_t nSeries) {
  for (size_t s = 0; s < nSeries; ++s) {
    const ULONG nNo = pRecords[s].nSeries;
    std::memcpy((char*)pRecords + s * sizeof(ULONG), &nNo, sizeof(nNo));
  }
}

// How one array's entries are written as 32-bit numbers while they are
// gathered in sorted order, where the sort's block has room only for those:
// an entry's distance from the lowest one, without the low bits that all
// share; all bits set for a null entry.
struct NarrowEntries {
  UINT_PTR nBase = 0;
  int nShift = 0;
  static const ULONG kNull = 0xFFFFFFFFu;

  template <class T>
  bool Fit(const T* pEntries, size_t nCount) {
    UINT_PTR nMin = 0, nMax = 0, nFirst = 0, nDiffering = 0;
    bool bAny = false;
    for (size_t s = 0; s < nCount; ++s) {
      const UINT_PTR n = (UINT_PTR)pEntries[s];
      if (n == 0) continue;
      if (!bAny) {
        nMin = nMax = nFirst = n;
        bAny = true;
      }
      if (n < nMin) nMin = n;
      if (n > nMax) nMax = n;
      nDiffering |= n ^ nFirst;
    }
    nBase = nMin;
    nShift = SharedLowBits(nDiffering);
    return ((ULONGLONG)(nMax - nMin) >> nShift) < kNull;
  }
  template <class T>
  ULONG Narrow(T p) const {
    return p == NULL ? kNull : (ULONG)(((UINT_PTR)p - nBase) >> nShift);
  }
  template <class T>
  T Widen(ULONG n) const {
    return n == kNull ? NULL : (T)(nBase + ((UINT_PTR)n << nShift));
  }
};

// Puts the entries [nFirst, nFirst + nCount) of an array in sorted order:
// gathered through the sorted numbers into the room, then written back in
// order. Narrow: the room holds 32-bit numbers made by the given code.
template <class T>
void MoveEntries(T* pEntries, size_t nFirst, size_t nCount, const ULONG* pOrder, void* pRoom,
                 const NarrowEntries* pNarrow) {
  T* pSeries = pEntries + nFirst;
  const size_t nAhead = 16;
  if (pNarrow == NULL) {
    T* pGathered = (T*)pRoom;
    for (size_t s = 0; s < nCount; ++s) {
      if (s + nAhead < nCount) _mm_prefetch((const char*)&pSeries[pOrder[s + nAhead]], _MM_HINT_T0);
      pGathered[s] = pSeries[pOrder[s]];
    }
    std::memcpy(pSeries, pGathered, nCount * sizeof(T));
    return;
  }
  ULONG* pGathered = (ULONG*)pRoom;
  for (size_t s = 0; s < nCount; ++s) {
    if (s + nAhead < nCount) _mm_prefetch((const char*)&pSeries[pOrder[s + nAhead]], _MM_HINT_T0);
    pGathered[s] = pNarrow->Narrow(pSeries[pOrder[s]]);
  }
  for (size_t s = 0; s < nCount; ++s) pSeries[s] = pNarrow->template Widen<T>(pGathered[s]);
}

}  // namespace

int CExtGridDataProviderMemory::SortAtOnce(SortKeys& sk, IDataProviderEvents* pSortEventsHandler, LONG& nSwapCounter) {
  const bool bColumns = sk.bColumns;
  const LONG nLow = sk.nLow;
  const size_t nSeries = sk.nSeries;
  // 1. Ordering: afterwards the block starts with the sorted series numbers,
  // followed by the places they go to.
  ULONG* pOrder = (ULONG*)sk.pBlock;
  ULONG* pPlaces = pOrder + nSeries;
  {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_ORDER);
    if (sk.nRecorded == 0) {
      auto addressOf = [&](size_t s) { return (UINT_PTR)sk.CellAt(m_pColumns, 0, s); };
      const int nOrdered = OrderWords(sk.Words(), nSeries, sk.keys[0], sk.nMin, sk.nMax, sk.nAddrMin, sk.nAddrMax,
                                      SharedLowBits(sk.nAddrDiffering), addressOf);
      if (nOrdered <= 0) return nOrdered;
    } else {
      const TieBreaker ties{this, m_pColumns, &sk};
      // Texts that go on past their words are ordered part by part.
      const int nFirstPart = sk.keys[0].eKind == KEY_TEXT && sk.keys[0].bContinues ? 0 : kTextPartsRead - 1;
      if (sk.nRecorded == 1) {
        SortTextRuns(sk.Records<1>(), nSeries, nFirstPart, ties);
        NumbersInPlace(sk.Records<1>(), nSeries);
      } else {
        SortTextRuns(sk.Records<2>(), nSeries, nFirstPart, ties);
        NumbersInPlace(sk.Records<2>(), nSeries);
      }
    }
    bool bIdentity = true;
    for (size_t s = 0; s < nSeries; ++s) {
      pPlaces[pOrder[s]] = (ULONG)s;
      if (pOrder[s] != s) bIdentity = false;
    }
    if (bIdentity) return 1;
  }

  // 2. Room to move in, made before anyone is told of the move so that no
  // failure comes after: rows sorted, every column gets its array (as on a
  // first exchange); the gathered entries go behind the places where the
  // records left room, else over the places (once nobody needs them) as
  // 32-bit numbers, or, where an array's entries do not fit those, into
  // room of their own.
  if (!bColumns) {
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo) {
      if (m_pColumns[nColNo] != NULL) continue;
      m_pColumns[nColNo] = NewCellArray(m_nRowCount);
      if (m_pColumns[nColNo] == NULL) return 0;
    }
  }
  const size_t nArrays = bColumns ? 1 : m_nColCount;
  const bool bWideRoom = sk.nBlockCapacity * sizeof(ULONGLONG) >= nSeries * (2 * sizeof(ULONG) + sizeof(void*));
  void* pRoom = bWideRoom ? (void*)(pPlaces + nSeries) : (void*)pPlaces;
  std::vector<NarrowEntries> narrow;
  std::unique_ptr<void*[]> ownRoom;
  if (!bWideRoom) {
    try {
      narrow.resize(nArrays);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    bool bAllFit = true;
    for (size_t a = 0; a < nArrays && bAllFit; ++a)
      bAllFit = bColumns ? narrow[a].Fit(m_pColumns + nLow, nSeries) : narrow[a].Fit(m_pColumns[a] + nLow, nSeries);
    if (!bAllFit) {
      narrow.clear();
      ownRoom.reset(new (std::nothrow) void*[nSeries]);
      if (ownRoom == nullptr) return 0;
      pRoom = ownRoom.get();
    }
  }

  // 3. Telling the sink, then moving.
  bool bTold = pSortEventsHandler == NULL;
  if (!bTold) {
    CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_TELL);
    bTold = pSortEventsHandler->OnSeriesSorted(bColumns, nLow, (LONG)nSeries, pPlaces);
  }
  CExtGridSortTimes::CPartClock clock(CExtGridSortTimes::PART_MOVE);
  if (!bTold)
    return ExchangeToOrder(bColumns, pSortEventsHandler, nSwapCounter, nLow, pOrder, pPlaces, nSeries) ? 1 : 0;
  // The other axis' order names series by number; it follows them, while
  // the places are still there.
  CExtGridDataSortOrder& other = bColumns ? m_gdsoRows : m_gdsoColumns;
  for (INT_PTR i = 0; i < other.m_arrItems.GetSize(); ++i) {
    LONG& n = other.m_arrItems[i].m_nRowColNo;
    if (n >= nLow && (size_t)(n - nLow) < nSeries) n = nLow + (LONG)pPlaces[(size_t)(n - nLow)];
  }
  if (bColumns) {
    MoveEntries(m_pColumns, (size_t)nLow, nSeries, pOrder, pRoom, narrow.empty() ? NULL : &narrow[0]);
  } else {
    for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo)
      MoveEntries(m_pColumns[nColNo], (size_t)nLow, nSeries, pOrder, pRoom, narrow.empty() ? NULL : &narrow[nColNo]);
  }
  return 1;
}

bool CExtGridDataProviderMemory::ExchangeToOrder(bool bColumns, IDataProviderEvents* pSortEventsHandler,
                                                 LONG& nSwapCounter, LONG nLow, const ULONG* pOrder, ULONG* pPlaces,
                                                 size_t nSeries) {
  // Exchanges reported one by one, at most one per series, rather than the
  // quicksort's several per series: a sorting grid keeps pace with a plain
  // sort. The pairs are found first, so that the cells of later exchanges
  // can be fetched while earlier ones are made.
  std::vector<std::pair<ULONG, ULONG>> exchanges;
  try {
    ULONG* at = pPlaces;  // the series now at each place
    std::vector<ULONG> where(nSeries);
    for (size_t n = 0; n < nSeries; ++n) at[n] = where[n] = (ULONG)n;
    for (size_t n = 0; n < nSeries; ++n) {
      const ULONG nWanted = pOrder[n];
      const ULONG p = where[nWanted];
      if (p == n) continue;
      exchanges.push_back({(ULONG)n, p});
      const ULONG nDisplaced = at[n];
      at[p] = nDisplaced;
      where[nDisplaced] = p;
    }
  } catch (const std::bad_alloc&) {
    return false;  // nothing exchanged yet
  }
  const size_t nAhead = 8;
  for (size_t e = 0; e < exchanges.size(); ++e) {
    if (e + nAhead < exchanges.size()) {
      const ULONG nFar = (ULONG)nLow + exchanges[e + nAhead].second;
      if (bColumns) {
        _mm_prefetch((const char*)&m_pColumns[nFar], _MM_HINT_T0);
      } else {
        for (ULONG nColNo = 0; nColNo < m_nColCount; ++nColNo)
          if (m_pColumns[nColNo] != NULL) _mm_prefetch((const char*)&m_pColumns[nColNo][nFar], _MM_HINT_T0);
      }
    }
    if (!CExtGridDataProviderMemory::SwapSeries(nLow + (LONG)exchanges[e].first, nLow + (LONG)exchanges[e].second,
                                                nSwapCounter, pSortEventsHandler, bColumns))
      return false;
  }
  return true;
}
