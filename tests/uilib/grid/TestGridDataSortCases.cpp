// Sorting a few thousand rows of a memory provider, for a table of key
// columns and orders, against std::stable_sort of the same rows by the same
// keys: the values as the cells compare them, then the compared style bits,
// then the addresses of the first key's cells. The other columns' cells,
// missing ones included, go with their rows and the outer row stays; a sink
// that takes the whole move is told where each row went, one that does not
// is told exchanges that replay to the same order. Columns sort the same
// way. Through a grid, the focus and the selection stay on their data.

#include "GridCellTestSupport.h"

#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>
#include <mbstring.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

typedef CExtGridDataSortOrder::ITEM_INFO SortItem;

// One key cell: an integer (VT_I4), an unsigned (VT_UI4), a boolean, a real
// (VT_R8) or a text; styled cells carry a style bit the comparison looks at.
struct SortCaseKey {
  char kind;  // 'i', 'u', 'b', 'r', 't'
  LONGLONG n;
  double d;
  std::string text;
  bool styled;
};

// The order of two keys as the cells compare them: the value, then the
// style bit.
int CompareSortCaseKeys(const SortCaseKey& a, const SortCaseKey& b) {
  int n = 0;
  if (a.kind == 't') {
    n = _mbscmp((const unsigned char*)a.text.c_str(), (const unsigned char*)b.text.c_str());
  } else if (a.kind == 'r') {
    n = a.d == b.d ? 0 : a.d > b.d ? 1 : -1;
  } else {
    n = a.n == b.n ? 0 : a.n < b.n ? -1 : 1;
  }
  if (n == 0 && a.styled != b.styled) n = a.styled ? 1 : -1;
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}

void PutSortCaseKey(CExtGridCell* pCell, const SortCaseKey& key) {
  if (key.kind == 't') {
    pCell->SetText(key.text.c_str());
  } else {
    VARIANT& v = static_cast<CGridTestValueCell*>(pCell)->m_var;
    switch (key.kind) {
      case 'i': v.vt = VT_I4; v.lVal = (LONG)key.n; break;
      case 'u': v.vt = VT_UI4; v.ulVal = (ULONG)key.n; break;
      case 'b': v.vt = VT_BOOL; v.boolVal = key.n != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
      default: v.vt = VT_R8; v.dblVal = key.d; break;
    }
  }
  if (key.styled) pCell->ModifyStyle(0x00010000);
}

CRuntimeClass* SortCaseCellClass(const SortCaseKey& key) {
  return key.kind == 't' ? RUNTIME_CLASS(CExtGridCellStringDM) : RUNTIME_CLASS(CGridTestValueCell);
}

typedef std::function<SortCaseKey(std::mt19937&, size_t)> SortCaseKeyMaker;

SortCaseKeyMaker Integers(LONG nFrom, LONG nTo, int nStyledEvery = 0) {
  return [=](std::mt19937& random, size_t r) {
    const LONGLONG n = nFrom + (LONGLONG)(random() % (ULONGLONG)((LONGLONG)nTo - nFrom + 1));
    return SortCaseKey{'i', n, 0, "", nStyledEvery != 0 && r % (size_t)nStyledEvery == 0};
  };
}

SortCaseKeyMaker Picked(char kind, std::vector<LONGLONG> values, int nStyledEvery = 0) {
  return [=](std::mt19937& random, size_t r) {
    const bool bStyled = nStyledEvery != 0 && r % (size_t)nStyledEvery == 0;
    return SortCaseKey{kind, values[random() % values.size()], 0, "", bStyled};
  };
}

SortCaseKeyMaker Reals(std::vector<double> values) {
  return [=](std::mt19937& random, size_t) { return SortCaseKey{'r', 0, values[random() % values.size()], "", false}; };
}

SortCaseKeyMaker Texts(std::vector<std::string> texts, int nStyledEvery = 0) {
  return [=](std::mt19937& random, size_t r) {
    return SortCaseKey{'t', 0, 0, texts[random() % texts.size()], nStyledEvery != 0 && r % (size_t)nStyledEvery == 0};
  };
}

// A table of texts: shared long prefixes (some over several parts of eight
// bytes, some over more than the sort reads part by part), bytes above 127,
// empty texts, and texts of exactly eight bytes next to longer ones.
std::vector<std::string> SortCaseTexts() {
  const std::string x64(64, 'x');
  std::vector<std::string> texts = {"", "a", "B", "abcdefgh", "abcdefgh1", "abcdefgh0", "abcdefgg~", "\xE9t\xE9",
                                    "\xE9t\xE9s", "zz\xFF", "zz\x7F", "abcdefgh\xE9", "abcdefgh\x7F",
                                    "Customer accounts", "Customer accounts/", "Customer accounts/North/17",
                                    "Customer accounts/North/171", "Customer accounts/North/2", "Customer addresses/",
                                    x64, x64 + "a", x64 + "b", x64 + "\xE9", x64 + "xa", x64.substr(1) + "y"};
  for (int i = 0; i < 40; ++i) texts.push_back("category-" + std::to_string(1000 + (i * 37) % 50));
  return texts;
}

struct SortCase {
  const char* name;
  std::vector<SortCaseKeyMaker> keys;  // one per key column
  std::vector<SortItem> order;         // items name the key columns 0..
};

const ULONG kSortCaseRows = 3000;

// A provider of one top outer row and kSortCaseRows inner rows: the key
// columns, then an identity column (each cell's lParam numbers its row) and
// a sparse column (a cell on every third row, its lParam the row's number).
class CSortCaseProvider {
 public:
  CSortCaseProvider(const SortCase& c, IMalloc* pCells) : m_dp(NULL, pCells), m_nKeys((ULONG)c.keys.size()) {
    std::mt19937 random(1234);
    m_dp.InsertColumns(0, m_nKeys + 2);
    m_dp.InsertRows(0, kSortCaseRows + 1);
    m_dp.SetReservedCounts(0, 1);
    for (ULONG k = 0; k < m_nKeys; ++k)
      m_dp.GetCell(k, 0, RUNTIME_CLASS(CExtGridCellStringDM))->SetText("\xFF outer");
    m_keys.resize(kSortCaseRows);
    m_addresses.resize(kSortCaseRows);
    for (ULONG r = 0; r < kSortCaseRows; ++r)
      for (ULONG k = 0; k < m_nKeys; ++k) m_keys[r].push_back(c.keys[k](random, r));
    // The cells are made in a scrambled order of rows, so that equal keys'
    // addresses do not follow their rows.
    std::vector<ULONG> made(kSortCaseRows);
    for (ULONG r = 0; r < kSortCaseRows; ++r) made[r] = r;
    std::shuffle(made.begin(), made.end(), random);
    for (ULONG r : made) {
      for (ULONG k = 0; k < m_nKeys; ++k) {
        CExtGridCell* pCell = m_dp.GetCell(k, r + 1, SortCaseCellClass(m_keys[r][k]));
        PutSortCaseKey(pCell, m_keys[r][k]);
        m_addresses[r].push_back((UINT_PTR)pCell);
      }
      m_dp.GetCell(m_nKeys, r + 1, RUNTIME_CLASS(CGridTestValueCell))->SetLParam((LPARAM)r);
      if (r % 3 == 0) m_dp.GetCell(m_nKeys + 1, r + 1, RUNTIME_CLASS(CGridTestValueCell))->SetLParam((LPARAM)r);
    }
  }
  // The rows by the keys, as stable_sort puts them, then by the addresses
  // of the first key's cells (which sorting does not move).
  std::vector<LONG> Expected(const std::vector<SortItem>& order) {
    std::vector<UINT_PTR> addresses(kSortCaseRows);
    for (ULONG r = 0; r < kSortCaseRows; ++r) addresses[r] = m_addresses[r][(size_t)order[0].m_nRowColNo];
    std::vector<LONG> rows(kSortCaseRows);
    for (ULONG r = 0; r < kSortCaseRows; ++r) rows[r] = (LONG)r;
    std::stable_sort(rows.begin(), rows.end(), [&](LONG a, LONG b) {
      for (const SortItem& item : order) {
        const SortCaseKey& ka = m_keys[(size_t)a][(size_t)item.m_nRowColNo];
        const SortCaseKey& kb = m_keys[(size_t)b][(size_t)item.m_nRowColNo];
        const int n = item.m_bAscending ? CompareSortCaseKeys(ka, kb) : CompareSortCaseKeys(kb, ka);
        if (n != 0) return n < 0;
      }
      return addresses[(size_t)a] < addresses[(size_t)b];
    });
    return rows;
  }
  std::vector<LONG> Rows() {
    std::vector<LONG> rows;
    for (ULONG r = 1; r <= kSortCaseRows; ++r) rows.push_back((LONG)m_dp.GetCell(m_nKeys, r)->GetLParam());
    return rows;
  }
  // Whether every sparse cell stayed with its row and the outer row stayed.
  bool RowsKeptTheirCells() {
    for (ULONG k = 0; k < m_nKeys; ++k) {
      CString s;
      m_dp.GetCell(k, 0)->GetText(s);
      if (s != "\xFF outer") return false;
    }
    for (ULONG r = 1; r <= kSortCaseRows; ++r) {
      const LONG nRow = (LONG)m_dp.GetCell(m_nKeys, r)->GetLParam();
      CExtGridCell* pSparse = m_dp.GetCell(m_nKeys + 1, r);
      if ((nRow % 3 == 0) != (pSparse != NULL)) return false;
      if (pSparse != NULL && pSparse->GetLParam() != (LPARAM)nRow) return false;
    }
    return true;
  }
  CExtGridDataProviderMemory m_dp;

 private:
  ULONG m_nKeys;
  std::vector<std::vector<SortCaseKey>> m_keys;
  std::vector<std::vector<UINT_PTR>> m_addresses;
};

// A sink that takes the whole move or asks for exchanges.
struct SortCaseSink : CExtGridDataProvider::IDataProviderEvents {
  explicit SortCaseSink(bool bWhole) : m_bWhole(bWhole) {}
  void OnSortEnter(bool) override {}
  void OnSortLeave(bool) override {}
  void OnSwapSeries(bool, LONG a, LONG b, LONG) override { m_exchanges.push_back({a, b}); }
  void OnMoveSeries(bool, LONG, LONG) override {}
  bool OnSeriesSorted(bool, LONG nFirst, LONG nCount, const ULONG* pnSortedTo) override {
    m_nFirst = nFirst;
    m_places.assign(pnSortedTo, pnSortedTo + nCount);
    return m_bWhole;
  }
  bool m_bWhole;
  LONG m_nFirst = -1;
  std::vector<ULONG> m_places;
  std::vector<std::pair<LONG, LONG>> m_exchanges;
};

// Sorts the case's rows with no sink, with a sink told the whole move and
// with one told exchanges, each against stable_sort of the same keys.
void ExpectSortedAsStableSort(const SortCase& c) {
  SCOPED_TRACE(c.name);
  CExtGridDataSortOrder order;
  for (const SortItem& item : c.order) order.m_arrItems.Add(item);
  for (int nSink = 0; nSink < 3; ++nSink) {
    SCOPED_TRACE(nSink == 0 ? "no sink" : nSink == 1 ? "the whole move told" : "exchanges told");
    IMalloc* pCells = CExtAlloc::Create(256, false, NULL, true);
    ASSERT_NE(nullptr, pCells);
    {
      CSortCaseProvider provider(c, pCells);
      const std::vector<LONG> expected = provider.Expected(c.order);
      SortCaseSink sink(nSink == 1);
      ASSERT_TRUE(provider.m_dp.SetSortOrder(order, false, nSink == 0 ? NULL : &sink));
      EXPECT_EQ(expected, provider.Rows());
      EXPECT_TRUE(provider.RowsKeptTheirCells());
      if (nSink == 1) {
        // Row r + 1 went to the place the sink was told.
        ASSERT_EQ((size_t)kSortCaseRows, sink.m_places.size());
        EXPECT_EQ(1, sink.m_nFirst);
        std::vector<LONG> told(kSortCaseRows);
        for (ULONG r = 0; r < kSortCaseRows; ++r) told[sink.m_places[r]] = (LONG)r;
        EXPECT_EQ(expected, told);
        EXPECT_TRUE(sink.m_exchanges.empty());
      } else if (nSink == 2) {
        std::vector<LONG> replayed(kSortCaseRows + 1);
        for (ULONG r = 0; r <= kSortCaseRows; ++r) replayed[r] = (LONG)r - 1;
        for (const auto& e : sink.m_exchanges) std::swap(replayed[(size_t)e.first], replayed[(size_t)e.second]);
        replayed.erase(replayed.begin());
        EXPECT_EQ(expected, replayed);
        EXPECT_LE(sink.m_exchanges.size(), (size_t)kSortCaseRows);
      }
    }
    EXPECT_EQ(0u, pCells->Release());
  }
}

}  // namespace

TEST(GridDataSortCases, RowsSortAsStableSortOfTheirKeys) {
  const std::vector<std::string> texts = SortCaseTexts();
  const SortCase cases[] = {
      {"integers with repeats", {Integers(0, 499)}, {SortItem(0, true)}},
      {"integers with repeats, descending", {Integers(-250, 249, 5)}, {SortItem(0, false)}},
      {"integers over the whole range",
       {Picked('i', {LONG_MIN, LONG_MIN + 1, -7, 0, 1, 65536, LONG_MAX - 1, LONG_MAX}, 4)}, {SortItem(0, true)}},
      {"unsigned values up to the top, styled",
       {Picked('u', {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF}, 3)},
       {SortItem(0, false)}},
      {"booleans", {Picked('b', {0, 1})}, {SortItem(0, true)}},
      {"reals with signed zeros and infinities",
       {Reals({-HUGE_VAL, -1e300, -1.5, -0.0, 0.0, 1e-300, 2.25, 1e300, HUGE_VAL})}, {SortItem(0, true)}},
      {"reals, descending", {Reals({-3.5, -0.0, 0.0, 0.5, 7.0})}, {SortItem(0, false)}},
      {"texts", {Texts(texts, 7)}, {SortItem(0, true)}},
      {"texts, descending", {Texts(texts)}, {SortItem(0, false)}},
      {"an integer, then a text descending",
       {Integers(0, 30), Texts(texts, 11)},
       {SortItem(0, true), SortItem(1, false)}},
      {"a text descending, then a real", {Texts(texts), Reals({-1.0, 0.0, 0.5, 1e9})},
       {SortItem(0, false), SortItem(1, true)}},
      {"three keys", {Integers(0, 3), Texts({"x", "y", "abcdefghij", "abcdefghik"}), Integers(-2, 2, 2)},
       {SortItem(0, true), SortItem(1, false), SortItem(2, true)}},
      {"the second key first", {Integers(0, 5), Picked('u', {3, 1, 2})}, {SortItem(1, true), SortItem(0, false)}},
  };
  for (const SortCase& c : cases) ExpectSortedAsStableSort(c);
}

// Under a code page with lead bytes (932 here) texts compare by characters,
// and a double-byte character comes after every single byte though its lead
// byte may be the lower: half-width katakana (single bytes 0xA1-0xDF) next to
// double-byte characters, the two kinds on either side of the eighth byte,
// long shared prefixes, plain texts and texts of exactly eight bytes.
TEST(GridDataSortCases, TextsSortByCharactersUnderADoubleByteCodePage) {
  const grid_test::CMultibyteCodePageScope codePage(932);
  ASSERT_TRUE(codePage.IsSet());
  ASSERT_TRUE(_ismbblead(0x82) && !_ismbblead(0xB1));
  std::vector<std::string> texts = {"",
                                    "a",
                                    "\xB1",
                                    "\xB1\xB2",
                                    "\x82\xA0",
                                    "\x82\xA0\xB1",
                                    "\x82\xA1",
                                    "\x81\x40",
                                    "\xE0\x40",
                                    "a\x82\xA0",
                                    "a\xDF",
                                    "abcdefg\x82\xA0",
                                    "abcdefg\x82\xA0x",
                                    "abcdefg\xB1\xB2",
                                    "abcdefg\xB1",
                                    "abcdefgh",
                                    "abcdefgh\xB1",
                                    "abcdefgh\x82\xA0",
                                    "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67",
                                    "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\xB1",
                                    "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C"};
  // Shared prefixes of more characters than the sort reads part by part.
  std::string kanji;
  for (int i = 0; i < 33; ++i) kanji += "\x93\xFA";
  for (const char* tail : {"", "\xB1", "\x82\xA0", "a", "\x93\xFA"}) texts.push_back(kanji + tail);
  for (int i = 0; i < 20; ++i) texts.push_back("category-" + std::to_string(1000 + (i * 37) % 30));
  const SortCase cases[] = {
      {"texts", {Texts(texts, 7)}, {SortItem(0, true)}},
      {"texts, descending", {Texts(texts)}, {SortItem(0, false)}},
      {"an integer, then a text descending",
       {Integers(0, 9), Texts(texts, 11)},
       {SortItem(0, true), SortItem(1, false)}},
  };
  for (const SortCase& c : cases) ExpectSortedAsStableSort(c);
}

// A text cell that counts the reads of its text.
class CSortCountingTextCell : public CExtGridCellStringDM {
  DECLARE_SERIAL(CSortCountingTextCell)
 public:
  explicit CSortCountingTextCell(CExtGridDataProvider* pDataProvider = NULL) : CExtGridCellStringDM(pDataProvider) {}
  LPCSTR GetTextBuffer() const override {
    ++g_nReads;
    return CExtGridCellStringDM::GetTextBuffer();
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  static LONG g_nReads;
};

LONG CSortCountingTextCell::g_nReads = 0;

IMPLEMENT_SERIAL(CSortCountingTextCell, CExtGridCellStringDM, VERSIONABLE_SCHEMA | 1)

// Texts that tie over long prefixes are read once per part that their ties
// reach (eight bytes, or four characters under a code page with lead
// bytes), not once per comparison: rows that share a prefix of three parts,
// a number of up to four digits after it, read each text at most four
// times, and end in order.
TEST(GridDataSortCases, TextsThatTieOverLongPrefixesAreReadOncePerPart) {
  struct Row {
    const char* name;
    int nCodePage;        // 0: the one the test started with
    const char* pPrefix;  // three parts long
  };
  const Row rows[] = {{"bytes", 0, "Customer accounts/North/"},
                      {"double-byte characters", 932, "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\xB1/abcd"}};
  const ULONG kRows = 4000;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const grid_test::CMultibyteCodePageScope codePage(row.nCodePage);
    ASSERT_TRUE(codePage.IsSet());
    CExtGridDataProviderMemory dp;
    dp.InsertColumns(0, 1);
    dp.InsertRows(0, kRows);
    std::mt19937 random(5);
    for (ULONG r = 0; r < kRows; ++r)
      dp.GetCell(0, r, RUNTIME_CLASS(CSortCountingTextCell))
          ->SetText((row.pPrefix + std::to_string(random() % 10000)).c_str());
    CExtGridDataSortOrder order;
    order.m_arrItems.Add(SortItem(0, true));
    CSortCountingTextCell::g_nReads = 0;
    ASSERT_TRUE(dp.SetSortOrder(order, false));
    EXPECT_LE(CSortCountingTextCell::g_nReads, (LONG)(4 * kRows));
    for (ULONG r = 1; r < kRows; ++r) {
      const LPCSTR p1 = dp.GetCell(0, r - 1)->GetTextBuffer(), p2 = dp.GetCell(0, r)->GetTextBuffer();
      if (_mbscmp((const unsigned char*)p1, (const unsigned char*)p2) > 0) {
        ADD_FAILURE() << "row " << r - 1 << " \"" << p1 << "\" before \"" << p2 << "\"";
        break;
      }
    }
  }
}

// One store sorted again and again by other keys: each sort starts from the
// order the last one left and may reuse the memory the last one kept, larger
// or smaller than it needs, or, after MinimizeMemory, none.
TEST(GridDataSortCases, AStoreSortsAgainByOtherKeys) {
  const SortCase c = {
      "three kinds", {Integers(0, 99, 9), Texts(SortCaseTexts(), 5), Reals({-2.0, -0.0, 0.0, 0.5})}, {}};
  const std::vector<std::vector<SortItem>> orders = {
      {SortItem(1, true)},                     // records of one key
      {SortItem(0, true)},                     // one word a series, in larger kept memory
      {SortItem(2, false), SortItem(0, true)},  // records of two keys
      {SortItem(0, false)},                    // words again
      {},                                      // MinimizeMemory, then
      {SortItem(0, true)},                     // words in fresh memory
      {SortItem(1, false), SortItem(2, true)},
  };
  CSortCaseProvider provider(c, NULL);
  for (size_t o = 0; o < orders.size(); ++o) {
    SCOPED_TRACE("order " + std::to_string(o));
    if (orders[o].empty()) {
      provider.m_dp.MinimizeMemory();
      continue;
    }
    CExtGridDataSortOrder order;
    for (const SortItem& item : orders[o]) order.m_arrItems.Add(item);
    SortCaseSink sink(true);
    ASSERT_TRUE(provider.m_dp.SetSortOrder(order, false, &sink));
    EXPECT_EQ(provider.Expected(orders[o]), provider.Rows());
    EXPECT_TRUE(provider.RowsKeptTheirCells());
  }
}

namespace {

// A provider whose row order (items name columns) can be set without
// sorting the rows.
class CSortCaseRowOrderProvider : public CExtGridDataProviderMemory {
 public:
  using CExtGridDataProviderMemory::m_gdsoRows;
};

}  // namespace

// Columns sorted by one row: the column table's entries move, the left outer
// column stays, and the row order's items follow their columns.
TEST(GridDataSortCases, ColumnsSortAsStableSortOfTheirKeys) {
  const ULONG kColumns = 1500;
  for (bool bAscending : {true, false}) {
    SCOPED_TRACE(bAscending ? "ascending" : "descending");
    CSortCaseRowOrderProvider dp;
    dp.InsertColumns(0, kColumns + 1);
    dp.InsertRows(0, 2);
    dp.SetReservedCounts(1, 0);
    std::mt19937 random(99);
    std::vector<LONG> values(kColumns);
    for (ULONG c = 0; c < kColumns; ++c) values[c] = (LONG)(random() % 200) - 100;
    // Made in a scrambled order, so that equal keys' addresses do not follow
    // their columns.
    std::vector<ULONG> made(kColumns);
    for (ULONG c = 0; c < kColumns; ++c) made[c] = c;
    std::shuffle(made.begin(), made.end(), random);
    for (ULONG c : made) {
      CGridTestValueCell* pKey =
          static_cast<CGridTestValueCell*>(dp.GetCell(c + 1, 0, RUNTIME_CLASS(CGridTestValueCell)));
      pKey->m_var.vt = VT_I4;
      pKey->m_var.lVal = values[c];
      dp.GetCell(c + 1, 1, RUNTIME_CLASS(CGridTestValueCell))->SetLParam((LPARAM)c);
    }
    dp.GetCell(0, 0, RUNTIME_CLASS(CGridTestValueCell))->SetLParam(-1);
    std::vector<UINT_PTR> addresses(kColumns);
    for (ULONG c = 0; c < kColumns; ++c) addresses[c] = (UINT_PTR)dp.GetCell(c + 1, 0);
    std::vector<LONG> expected(kColumns);
    for (ULONG c = 0; c < kColumns; ++c) expected[c] = (LONG)c;
    std::stable_sort(expected.begin(), expected.end(), [&](LONG a, LONG b) {
      const LONG va = values[(size_t)a], vb = values[(size_t)b];
      if (va != vb) return bAscending ? va < vb : va > vb;
      return addresses[(size_t)a] < addresses[(size_t)b];
    });
    // The rows are ordered by the column of identity 7; the item follows it.
    dp.m_gdsoRows.m_arrItems.Add(SortItem(8, true));
    CExtGridDataSortOrder order;
    order.m_arrItems.Add(SortItem(0, bAscending));
    ASSERT_TRUE(dp.SetSortOrder(order, true));
    std::vector<LONG> actual;
    for (ULONG c = 1; c <= kColumns; ++c) actual.push_back((LONG)dp.GetCell(c, 1)->GetLParam());
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(-1, dp.GetCell(0, 0)->GetLParam());
    CExtGridDataSortOrder rowOrderAfter;
    dp.GetSortOrder(rowOrderAfter, false);
    ASSERT_EQ(1, rowOrderAfter.GetCount());
    EXPECT_EQ((LONG)dp.GetCell(rowOrderAfter.m_arrItems[0].m_nRowColNo, 1)->GetLParam(), 7);
  }
}

// Through a grid: the focus and each selected area stay on the rows that
// hold their data, the areas in the order the rows had before the sort.
TEST(GridDataSortCases, TheFocusAndTheSelectionStayOnTheirRows) {
  const LONG kRows = 4000;
  for (bool bWholeColumn : {false, true}) {
    SCOPED_TRACE(bWholeColumn ? "the whole column selected" : "scattered rows selected");
    CExtGridWnd grid;
    grid.ModifyScrollItemWndStyle(CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_MULTI_AREA, 0, false);
    grid.SetColumnCount(2, false);
    grid.SetRowCount(kRows, false);
    grid.SetOuterRowCountTop(1, false);
    std::mt19937 random(7);
    for (LONG r = 0; r < kRows; ++r) {
      CGridTestValueCell* pKey =
          static_cast<CGridTestValueCell*>(grid.GetCell(0, r, 0, 0, RUNTIME_CLASS(CGridTestValueCell)));
      pKey->m_var.vt = VT_I4;
      pKey->m_var.lVal = (LONG)(random() % 100);
      grid.GetCell(1, r, 0, 0, RUNTIME_CLASS(CGridTestValueCell))->SetLParam(r);
    }
    const LONG nFocusRow = 1234;
    grid.SetFocusedCell(CPoint(1, nFocusRow), false, false, false, false);
    std::vector<LONG> selectedRows;
    if (bWholeColumn) {
      grid.SelectRange(CRect(0, 0, 0, kRows - 1), true, false, false);
      for (LONG r = 0; r < kRows; ++r) selectedRows.push_back(r);
    } else {
      grid.SelectRange(CRect(1, 17, 1, 17), true, false, false);
      selectedRows.push_back(17);
      for (LONG r = 100; r < kRows; r += 97) {
        grid.m_arrSelAreas.Add(CRect(1, r, 1, r));
        selectedRows.push_back(r);
      }
    }
    CExtGridDataSortOrder order;
    order.m_arrItems.Add(SortItem(0, true));
    ASSERT_TRUE(grid.ApplySortOrder(false, order, false, false, false));
    // Where each row's data went.
    std::vector<LONG> rowOf(kRows, -1);
    for (LONG r = 0; r < kRows; ++r) rowOf[(size_t)grid.GetCell(1, r)->GetLParam()] = r;
    EXPECT_EQ(CPoint(1, rowOf[nFocusRow]), grid.GetFocusedCell());
    ASSERT_EQ((LONG)selectedRows.size(), grid.GetSelectionAreaCount());
    const LONG nColumn = bWholeColumn ? 0 : 1;
    for (size_t i = 0; i < selectedRows.size(); ++i) {
      const LONG nRow = rowOf[(size_t)selectedRows[i]];
      const CRect rc = grid.GetSelectionArea(false, (LONG)i);
      if (rc != CRect(nColumn, nRow, nColumn, nRow)) {
        ADD_FAILURE() << "area " << i << " is (" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom
                      << "), its row went to " << nRow;
        break;
      }
    }
  }
}
