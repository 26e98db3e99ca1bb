#pragma once
// What the memory data provider's sorts share (CExtGridDataProviderMemorySort
// and CExtGridDataProviderMemorySortAtOnce):
//   SORT_CAN_CHECK_OVERRIDES, SORT_BOUND, SORT_MEMBER
//                        whether a virtual call reaches a given member
//   CellComparesPlainly  whether a cell compares as the library's cells do
//   IntegerValue         a value whose comparison is an integer order
//   KeyKind, SortKey     how the cells of one sort key compare
//   SortRecord           one series' recorded keys
//   RealOfWord           a real key's value back from its word
//   TextParts            a text's words, part by part, as the code page
//                        orders it
//   CompareWholeTexts, CompareTails
//                        two texts whole, or past their first eight bytes
//   SortKeys
//                        the keys of one sort, read once into one block

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"

#include <mbctype.h>
#include <mbstring.h>
#include <oleauto.h>

#include <cstring>
#include <vector>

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

namespace grid_sort_keys {

inline bool CellComparesPlainly(const CExtGridCell* pCell) {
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
inline bool IntegerValue(const VARIANT& v, LONGLONG& n) {
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: n = 0; return true;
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

// Texts (as the cells' code page orders them), numbers of one plain type
// that order as integers or as reals, or anything else: compared through
// the cells.
enum KeyKind { KEY_TEXT, KEY_INTEGER, KEY_REAL, KEY_CELL };

// How the cells of one sort key compare, learnt while they are read.
struct SortKey {
  LONG nItem = 0;  // the storage column (rows sorted) or row (columns sorted)
  bool bAscending = true;
  KeyKind eKind = KEY_CELL;
  VARTYPE vt = VT_EMPTY;     // numbers: the one type every cell gives
  bool bStyled = false;      // the compared style bits differ between cells
  bool bContinues = false;   // texts: some text is longer than its word
  bool bCharacters = false;  // texts: words of characters, tails compared whole
  bool bNotNumbers = false;  // reals: some value is not a number
};

// One series: the words of its first K keys (each ordering as the key's
// values do, inverted for a descending key), its number, and per key the
// compared style bits and whether the text goes on past its word.
template <int K>
struct SortRecord {
  ULONGLONG arrWords[K];
  ULONG nSeries;
  ULONG nTies;
};

const int kTieBitsPerKey = 5;
const ULONG kStyleTieBits = 0xF;
const ULONG kContinuesBit = 0x10;
const ULONGLONG kSignBit = 1ULL << 63;

// A real key's value back from its (ascending) word.
inline double RealOfWord(ULONGLONG nWord) {
  const ULONGLONG n = (nWord & kSignBit) != 0 ? nWord & ~kSignBit : ~nWord;
  double d;
  std::memcpy(&d, &n, sizeof(d));
  return d;
}

// A text's words, part by part, each ordering as the cells compare texts:
// the cells compare characters of the multibyte code page, which is the
// byte order unless the code page has lead bytes. A part is then eight
// bytes; with lead bytes it is four characters of sixteen bits, a single
// byte as its value and a double-byte character as its lead byte times 256
// plus its trail byte (above every single byte, as _mbscmp orders them).
// The first byte or character is in the highest bits, zeros after the end.
struct TextParts {
  bool bCharacters = false;
  bool arrLead[256] = {};

  // Reads the code page's lead bytes.
  void Init() {
    bCharacters = false;
    for (int c = 0; c < 256; ++c) {
      arrLead[c] = c >= 0x80 && _ismbblead(c) != 0;
      if (arrLead[c]) bCharacters = true;
    }
  }
  // The word of part nPart of a text that reaches it; bContinues tells
  // whether the text goes on past the part.
  ULONGLONG Word(LPCSTR pText, int nPart, bool& bContinues) const {
    const unsigned char* p = (const unsigned char*)pText;
    ULONGLONG n = 0;
    if (!bCharacters) {
      p += 8 * nPart;
      int i = 0;
      for (; i < 8 && p[i] != 0; ++i) n |= (ULONGLONG)p[i] << (56 - 8 * i);
      bContinues = i == 8 && p[8] != 0;
      return n;
    }
    // A lead byte at a text's end is no character: the word ends before it
    // and the text counts as going on, so that ties go to the whole
    // comparison.
    auto next = [this](const unsigned char*& q) -> ULONGLONG {
      if (*q == 0 || (arrLead[*q] && q[1] == 0)) return 0;
      const ULONGLONG c = arrLead[*q] ? (ULONGLONG)q[0] << 8 | q[1] : q[0];
      q += c > 0xFF ? 2 : 1;
      return c;
    };
    for (int i = 0; i < 4 * nPart; ++i) next(p);
    for (int i = 0; i < 4; ++i) n |= next(p) << (48 - 16 * i);
    bContinues = *p != 0;
    return n;
  }
};

// Two texts as the cells compare them, whole.
inline int CompareWholeTexts(LPCSTR pText1, LPCSTR pText2) {
  const int n = _mbscmp((const unsigned char*)pText1, (const unsigned char*)pText2);
  return n == 0 ? 0 : n < 0 ? -1 : 1;
}

// The byte order of the parts of two texts past their first eight bytes.
inline int CompareTails(LPCSTR pText1, LPCSTR pText2) {
  const unsigned char* p1 = (const unsigned char*)pText1 + 8;
  const unsigned char* p2 = (const unsigned char*)pText2 + 8;
  for (; *p1 != 0 && *p1 == *p2; ++p1, ++p2) {
  }
  return *p1 == *p2 ? 0 : *p1 < *p2 ? -1 : 1;
}

// The keys of one sort, each cell read once: a lone integer key as one word
// per series (its value shifted over its compared style bits), other keys
// as records of the first two keys; one block holds either.
struct SortKeys {
  bool bColumns = false;
  LONG nLow = 0;
  size_t nSeries = 0;
  std::vector<SortKey> keys;
  TextParts textParts;
  int nRecorded = 0;         // 0: words; 1 or 2: records of that many keys
  ULONGLONG* pBlock = NULL;  // the provider's, taken for the sort
  size_t nBlockWords = 0;    // what the sort uses
  size_t nBlockCapacity = 0;
  // The lone integer key's value range, its cells' address range, and the
  // bits in which some address differs from the first.
  LONGLONG nMin = 0, nMax = 0;
  UINT_PTR nAddrMin = 0, nAddrMax = 0, nAddrDiffering = 0;

  ULONGLONG* Words() const { return pBlock; }
  template <int K>
  SortRecord<K>* Records() const {
    return reinterpret_cast<SortRecord<K>*>(pBlock);
  }
  // Whether the keys order strictly: every one compares natively (cell
  // addresses then break all ties).
  bool IsStrict() const {
    for (const SortKey& key : keys)
      if (key.eKind == KEY_CELL || key.bNotNumbers) return false;
    return true;
  }
  // The cell of key k at series position s as the store holds it now.
  CExtGridCell* CellAt(CExtGridCell** const* ppColumns, size_t k, size_t s) const {
    const size_t nSeriesNo = (size_t)nLow + s;
    return bColumns ? ppColumns[nSeriesNo][keys[k].nItem] : ppColumns[keys[k].nItem][nSeriesNo];
  }
};

}  // namespace grid_sort_keys
