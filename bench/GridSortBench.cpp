// Sorting 1,000,000 rows of the memory data provider by one integer column,
// by one text column (under the process's multibyte code page, and under
// code page 932, where texts compare by characters) and by both, and through
// a grid window (ApplySortOrder, with the focus and a selection of eleven
// rows, or the whole key column, following the rows), each timed in turns
// with std::sort over (key, row) pairs with the same comparisons (the text
// collation the cells use). The texts are of mixed lengths: short words,
// codes of eight to fifteen bytes, long texts that share prefixes longer
// than eight bytes, and texts of double-byte characters.
// Before every call, outside its time, the rows are put back in one fixed
// disorder: the provider's rows are shuffled by one permutation, and the
// pairs are gathered through the same permutation inside their call (their
// reading of the keys). How long putting the rows back takes is printed on
// its own, and every call prints where its time went: the provider's parts,
// the pairs' gathering and sorting.
// Both sides meet the same memory: the provider keeps its sort block between
// calls and the pairs keep theirs; every case runs once more (<case>-fresh)
// with both given back before each call, outside its time, as a first sort
// meets them. Run bench/grid_sort.sh for the ratios.

#include "bench/support/Bench.h"
#include "uilib/grid/CExtAlloc.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/grid/CExtGridSortTimes.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <mbctype.h>
#include <mbstring.h>
#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// An integer value cell, as the number cell types give their values.
class CGridSortBenchIntCell : public CExtGridCell {
  DECLARE_SERIAL(CGridSortBenchIntCell)
 public:
  explicit CGridSortBenchIntCell(CExtGridDataProvider* pDataProvider = NULL) : CExtGridCell(pDataProvider) {}
  void GetVariant(VARIANT& var) const override {
    ::VariantClear(&var);
    var.vt = VT_I4;
    var.lVal = m_nValue;
  }
  void Assign(const CExtGridCell& other) override {
    CExtGridCell::Assign(other);
    if (other.IsKindOf(RUNTIME_CLASS(CGridSortBenchIntCell))) m_nValue = static_cast<const CGridSortBenchIntCell&>(other).m_nValue;
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  LONG m_nValue = 0;
};

namespace {

const ULONG kRows = 1000000;

double Seconds() {
  LARGE_INTEGER f, t;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

// A provider whose rows the benchmark can shuffle in place.
class CBenchProvider : public CExtGridDataProviderMemory {
 public:
  void Shuffle(const std::vector<ULONG>& permutation) {
    std::vector<CExtGridCell*> scratch(m_nRowCount);
    for (ULONG c = 0; c < m_nColCount; ++c) {
      CExtGridCell** pArray = m_pColumns[c];
      for (ULONG r = 0; r < m_nRowCount; ++r) scratch[r] = pArray[permutation[r]];
      std::copy(scratch.begin(), scratch.end(), pArray);
    }
  }
};

struct Data {
  std::vector<LONG> numbers;
  std::vector<std::string> texts;
  std::vector<ULONG> permutation;
  std::unique_ptr<CBenchProvider> provider;
  int nCodePage = 0;  // the process's multibyte code page at the start
};

// One text of mixed length, valid in code page 932 as in single-byte ones:
// a short word, a code of eight to fifteen bytes, a long text sharing one of
// a few prefixes longer than eight bytes, or a text of double-byte characters
// (kanji and hiragana, whose lead bytes order otherwise than the characters)
// and half-width katakana, at times behind a shared prefix of its own.
std::string MixedText(std::mt19937& random) {
  static const char* const prefixes[] = {"Customer accounts/", "Customer accounts/North/", "Customer addresses/",
                                         "Invoices 2026/December/"};
  std::string text;
  switch (random() % 4) {
    case 0:
      for (unsigned n = 1 + random() % 7; n > 0; --n) text += (char)('a' + random() % 26);
      break;
    case 1:
      text = "k";
      for (unsigned n = 7 + random() % 8; n > 0; --n) text += (char)('0' + random() % 10);
      break;
    case 2:
      text = prefixes[random() % 4] + std::to_string(random() % 10000000);
      break;
    default:
      if (random() % 2 == 0) text = "\x93\xFA\x96\x7B\x8C\xEA/";  // three kanji and a slash
      for (unsigned n = 1 + random() % 6; n > 0; --n) {
        switch (random() % 3) {
          case 0:  // a kanji: lead 0x88-0x9F, trail 0x40-0x7E or 0x80-0xFC
            text += (char)(0x88 + random() % 24);
            text += (char)(random() % 2 == 0 ? 0x40 + random() % 63 : 0x80 + random() % 125);
            break;
          case 1:  // a hiragana
            text += (char)0x82;
            text += (char)(0x9F + random() % 83);
            break;
          default:  // a half-width katakana: one byte
            text += (char)(0xA1 + random() % 63);
        }
      }
  }
  return text;
}

Data& TheData() {
  static Data* pData = NULL;
  if (pData != NULL) return *pData;
  pData = new Data;
  pData->nCodePage = _getmbcp();
  std::mt19937 random(43);
  pData->numbers.resize(kRows);
  pData->texts.resize(kRows);
  pData->permutation.resize(kRows);
  for (ULONG r = 0; r < kRows; ++r) {
    pData->numbers[r] = (LONG)(random() % 100000);
    pData->texts[r] = MixedText(random);
    pData->permutation[r] = r;
  }
  std::shuffle(pData->permutation.begin(), pData->permutation.end(), random);
  pData->provider.reset(new CBenchProvider);
  CBenchProvider& dp = *pData->provider;
  dp.InsertColumns(0, 2);
  dp.InsertRows(0, kRows);
  for (ULONG r = 0; r < kRows; ++r) {
    static_cast<CGridSortBenchIntCell*>(dp.GetCell(0, r, RUNTIME_CLASS(CGridSortBenchIntCell)))->m_nValue = pData->numbers[r];
    dp.GetCell(1, r, RUNTIME_CLASS(CExtGridCellStringDM))->SetText(pData->texts[r].c_str());
  }
  CExtAlloc* pCells = static_cast<CExtAlloc*>(dp.GetCellAllocator());
  std::printf("cell object: %u bytes; allocator: %.1f bytes per cell (%lu per block); string cell %u bytes\n",
              (unsigned)sizeof(CGridSortBenchIntCell),
              (double)pCells->CalcBlockSize(sizeof(CGridSortBenchIntCell)) / pCells->GetItemsPerBlock(),
              (unsigned long)pCells->GetItemsPerBlock(), (unsigned)sizeof(CExtGridCellStringDM));
  std::fflush(stdout);
  return *pData;
}

// Sets the process's multibyte code page (0: the one it started with), which
// both sides' text comparisons follow; the run fails when it cannot be set.
void UseCodePage(int nCodePage) {
  const int n = nCodePage != 0 ? nCodePage : TheData().nCodePage;
  if (_getmbcp() != n && _setmbcp(n) != 0) {
    std::fprintf(stderr, "grid sort bench: code page %d cannot be set\n", n);
    std::exit(1);
  }
}

// Puts the provider's rows back in the fixed disorder and prints how long
// that took: grid_sort/<case>/disorder <time> us.
void RestoreDisorder(const char* kase) {
  Data& data = TheData();
  const double t0 = Seconds();
  data.provider->Shuffle(data.permutation);
  std::printf("grid_sort/%s/disorder %.1f us\n", kase, (Seconds() - t0) * 1e6);
}

// Runs one sort of the provider and prints the parts of its time:
// grid_sort/<case>/parts <whole> <keys> <order> <move> <tell> us, where the
// whole is this call's own and the parts are the provider's.
void TimeParts(const char* kase, const std::function<void()>& sort) {
  CExtGridSortTimes& times = CExtGridSortTimes::Last();
  times.Reset();
  const double t0 = Seconds();
  sort();
  const double fWhole = Seconds() - t0;
  std::printf("grid_sort/%s/parts %.1f %.1f %.1f %.1f %.1f us\n", kase, fWhole * 1e6,
              times.m_arrSeconds[CExtGridSortTimes::PART_KEYS] * 1e6,
              times.m_arrSeconds[CExtGridSortTimes::PART_ORDER] * 1e6,
              times.m_arrSeconds[CExtGridSortTimes::PART_MOVE] * 1e6,
              times.m_arrSeconds[CExtGridSortTimes::PART_TELL] * 1e6);
}

void SortProvider(const char* kase, std::initializer_list<CExtGridDataSortOrder::ITEM_INFO> items) {
  Data& data = TheData();
  CExtGridDataSortOrder order;
  for (const auto& item : items) order.m_arrItems.Add(item);
  TimeParts(kase, [&] {
    CExtGridDataSortOrder stored;
    data.provider->GetSortOrder(stored, false);
    if (stored == order) {
      data.provider->SortSeries(false, NULL);
    } else {
      data.provider->SetSortOrder(order, false, NULL);
    }
  });
  bench::DoNotOptimize(data.provider.get());
}

// The pairs of each kind of key, kept between calls as the provider keeps
// its sort block.
template <class Key>
std::vector<std::pair<Key, ULONG>>& KeptPairs() {
  static std::vector<std::pair<Key, ULONG>> pairs;
  return pairs;
}

template <class Key>
void GiveBackPairs() {
  std::vector<std::pair<Key, ULONG>>().swap(KeptPairs<Key>());
}

// The pairs gathered through the disorder into their kept memory and
// sorted; prints the two parts: grid_sort/<case>/std-parts <gather> <sort> us.
template <class Key, class Less>
void SortPairs(const char* kase, const std::vector<Key>& keys, Less less) {
  Data& data = TheData();
  std::vector<std::pair<Key, ULONG>>& pairs = KeptPairs<Key>();
  const double t0 = Seconds();
  pairs.clear();
  pairs.reserve(kRows);
  for (ULONG r = 0; r < kRows; ++r) pairs.emplace_back(keys[data.permutation[r]], r);
  const double t1 = Seconds();
  std::sort(pairs.begin(), pairs.end(), [&](const std::pair<Key, ULONG>& a, const std::pair<Key, ULONG>& b) {
    return less(a.first, b.first);
  });
  const double t2 = Seconds();
  bench::DoNotOptimize(pairs.data());
  std::printf("grid_sort/%s/std-parts %.1f %.1f us\n", kase, (t1 - t0) * 1e6, (t2 - t1) * 1e6);
}

int Collate(const char* a, const char* b) { return _mbscmp((const unsigned char*)a, (const unsigned char*)b); }

std::vector<const char*> TextKeys() {
  std::vector<const char*> keys(kRows);
  for (ULONG r = 0; r < kRows; ++r) keys[r] = TheData().texts[r].c_str();
  return keys;
}

typedef std::pair<LONG, const char*> TwoKeys;

void SortIntPairs(const char* kase) {
  SortPairs(kase, TheData().numbers, [](LONG a, LONG b) { return a < b; });
}

void SortTextPairs(const char* kase) {
  static std::vector<const char*> keys = TextKeys();
  SortPairs(kase, keys, [](const char* a, const char* b) { return Collate(a, b) < 0; });
}

void SortTwoKeyPairs(const char* kase) {
  static std::vector<TwoKeys> keys;
  if (keys.empty()) {
    std::vector<const char*> texts = TextKeys();
    for (ULONG r = 0; r < kRows; ++r) keys.push_back({TheData().numbers[r], texts[r]});
  }
  SortPairs(kase, keys, [](const TwoKeys& a, const TwoKeys& b) {
    if (a.first != b.first) return a.first < b.first;
    return Collate(b.second, a.second) < 0;
  });
}

// A grid window over the benchmark's provider; it never goes: it does not
// own what it is lent.
CExtGridWnd& TheGrid() {
  static CExtGridWnd* pGrid = [] {
    CExtGridWnd* p = new CExtGridWnd;
    p->ModifyScrollItemWndStyle(CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_MULTI_AREA, 0, false);
    p->ModifyScrollItemWndStyleEx(CExtGridBaseWnd::GRID_EX_DATA_PROVIDER_COUNTS, 0, false);
    p->SetDataProvider(TheData().provider.get());
    return p;
  }();
  return *pGrid;
}

// The rows in disorder, no stored order, the focus on the middle row and
// the given cells selected.
void PrepareGrid(const char* kase, const CRect& rcSelected) {
  Data& data = TheData();
  CExtGridWnd& grid = TheGrid();
  data.provider->SetSortOrder(CExtGridDataSortOrder(), false, NULL);
  RestoreDisorder(kase);
  grid.SetFocusedCell(CPoint(0, LONG(kRows / 2)), false, false, false, false);
  grid.SelectRange(rcSelected, true, false, false);
}

// Sorts the rows through the grid window; fails the run when the grid did
// not sort or lost selected rows.
void SortGrid(const char* kase, LONG nAreasAfter) {
  CExtGridWnd& grid = TheGrid();
  CExtGridDataSortOrder order;
  order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, true));
  bool bSorted = false;
  TimeParts(kase, [&] { bSorted = grid.ApplySortOrder(false, order, false, false, false); });
  if (!bSorted || grid.GetSelectionAreaCount() != nAreasAfter) {
    std::fprintf(stderr, "grid sort bench: the grid did not sort (%s)\n", kase);
    std::exit(1);
  }
  bench::DoNotOptimize(&grid);
}

// Each provider case with its reference, timed in turns: once with both
// keeping their memory between calls, once (<case>-fresh) with the
// provider's memory and the pairs' given back before each call. Each side
// sets its case's code page before each call.
typedef std::function<void(const char*)> CaseStep;

void AddSortCase(const char* kase, int nCodePage, CaseStep setup, CaseStep body, CaseStep reference,
                 void (*giveBackPairs)()) {
  for (bool bFresh : {false, true}) {
    // The name lives as long as the registry: the steps print it.
    const char* pName = (new std::string(std::string(kase) + (bFresh ? "-fresh" : "")))->c_str();
    const std::string name = std::string("grid_sort/") + pName;
    auto providerSetup = [=] {
      UseCodePage(nCodePage);
      setup(pName);
      if (bFresh) TheData().provider->MinimizeMemory();
    };
    auto referenceSetup = [=] {
      UseCodePage(nCodePage);
      if (bFresh) giveBackPairs();
    };
    bench::Registry().push_back({name + "/provider", [=] { body(pName); }, name + "/std", nullptr, providerSetup});
    bench::Registry().push_back({name + "/std", [=] { reference(pName); }, "", nullptr, referenceSetup});
  }
}

const bool sortCasesRegistered = [] {
  typedef CExtGridDataSortOrder::ITEM_INFO Item;
  AddSortCase("int", 0, RestoreDisorder, [](const char* kase) { SortProvider(kase, {Item(0, true)}); },
              SortIntPairs, GiveBackPairs<LONG>);
  AddSortCase("text", 0, RestoreDisorder, [](const char* kase) { SortProvider(kase, {Item(1, true)}); },
              SortTextPairs, GiveBackPairs<const char*>);
  // The same texts where lead bytes make them compare by characters.
  AddSortCase("text-932", 932, RestoreDisorder, [](const char* kase) { SortProvider(kase, {Item(1, true)}); },
              SortTextPairs, GiveBackPairs<const char*>);
  AddSortCase("two-keys", 0, RestoreDisorder,
              [](const char* kase) { SortProvider(kase, {Item(0, true), Item(1, false)}); }, SortTwoKeyPairs,
              GiveBackPairs<TwoKeys>);
  // The integer sort through a grid window: the focus and a selection of
  // eleven rows (two columns wide) follow their data.
  AddSortCase("grid", 0, [](const char* kase) { PrepareGrid(kase, CRect(0, 10, 1, 20)); },
              [](const char* kase) { SortGrid(kase, 11); }, SortIntPairs, GiveBackPairs<LONG>);
  // The same with the whole key column selected: one area per row follows
  // its data.
  AddSortCase("column", 0, [](const char* kase) { PrepareGrid(kase, CRect(0, 0, 0, LONG(kRows) - 1)); },
              [](const char* kase) { SortGrid(kase, LONG(kRows)); }, SortIntPairs, GiveBackPairs<LONG>);
  return true;
}();

}  // namespace

IMPLEMENT_SERIAL(CGridSortBenchIntCell, CExtGridCell, VERSIONABLE_SCHEMA | 1)

// Building and destroying a memory provider of five text columns: 2,000,
// 20,000, 200,000 and 1,000,000 rows (10,000 to 5,000,000 cells). Each call
// prints how long building and destroying took; destroying should cost no
// more than building at every size.
namespace {

void BuildAndDestroy(ULONG nRows) {
  const ULONG kColumns = 5;
  const double t0 = Seconds();
  std::unique_ptr<CExtGridDataProviderMemory> provider(new CExtGridDataProviderMemory);
  if (!provider->InsertColumns(0, kColumns) || !provider->InsertRows(0, nRows)) {
    std::fprintf(stderr, "grid free bench: no room for the rows\n");
    std::exit(1);
  }
  for (ULONG c = 0; c < kColumns; ++c) {
    for (ULONG r = 0; r < nRows; ++r) {
      CExtGridCell* pCell = provider->GetCell(c, r, RUNTIME_CLASS(CExtGridCellStringDM));
      if (pCell == NULL) {
        std::fprintf(stderr, "grid free bench: a cell was not made\n");
        std::exit(1);
      }
      static_cast<CExtGridCellStringDM*>(pCell)->SetText(c == kColumns - 1 ? "12345" : "Some text of a cell");
    }
  }
  const double t1 = Seconds();
  provider.reset();
  const double t2 = Seconds();
  std::printf("grid_free/%lu/build %.1f us\ngrid_free/%lu/destroy %.1f us\n", (unsigned long)nRows, (t1 - t0) * 1e6,
              (unsigned long)nRows, (t2 - t1) * 1e6);
  std::fflush(stdout);
}

const bool freeCasesRegistered = [] {
  for (ULONG nRows : {2000UL, 20000UL, 200000UL, 1000000UL})
    bench::Registry().push_back(
        {"grid_free/" + std::to_string(nRows) + " rows", [nRows] { BuildAndDestroy(nRows); }});
  return true;
}();

}  // namespace
