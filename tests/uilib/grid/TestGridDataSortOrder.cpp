// Sort orders: archive bytes, damaged archives, merging and index updates;
// provider sorting by one and two keys, in both directions and axes, with
// the outer series left in place and every exchange reported.

#include "GridCellTestSupport.h"

#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace grid_test;

namespace {

typedef CExtGridDataSortOrder::ITEM_INFO Item;

CExtGridDataSortOrder Order(std::initializer_list<Item> items) {
  CExtGridDataSortOrder order;
  for (const Item& item : items) order.m_arrItems.Add(item);
  return order;
}

std::vector<LONG> Indexes(const CExtGridDataSortOrder& order) {
  std::vector<LONG> v;
  for (INT_PTR i = 0; i < order.GetCount(); ++i) v.push_back(order.m_arrItems[i].m_nRowColNo);
  return v;
}

struct SwapCounter : CExtGridDataProvider::IDataProviderEvents {
  void OnSortEnter(bool) override { ++enters; }
  void OnSortLeave(bool) override { ++leaves; }
  void OnSwapSeries(bool, LONG a, LONG b, LONG) override {
    ++swaps;
    EXPECT_NE(a, b);
  }
  void OnMoveSeries(bool, LONG, LONG) override {}
  int enters = 0, leaves = 0, swaps = 0;
};

// A provider of one top outer row and n inner rows with a number column
// (lParam also numbers the row's identity) and a text column.
void FillProvider(CExtGridDataProviderMemory& dp, const std::vector<int>& numbers,
                  const std::vector<const char*>& texts) {
  dp.InsertColumns(0, 2);
  dp.InsertRows(0, (ULONG)numbers.size() + 1);
  dp.SetReservedCounts(0, 1);
  CExtGridCell* pOuter = dp.GetCell(0, 0, RUNTIME_CLASS(CGridTestValueCell));
  pOuter->SetLParam(-1);
  static_cast<CGridTestValueCell*>(pOuter)->m_var.vt = VT_I4;
  static_cast<CGridTestValueCell*>(pOuter)->m_var.lVal = 1000;  // would sort last
  for (size_t i = 0; i < numbers.size(); ++i) {
    CGridTestValueCell* pNumber =
        static_cast<CGridTestValueCell*>(dp.GetCell(0, (ULONG)i + 1, RUNTIME_CLASS(CGridTestValueCell)));
    pNumber->m_var.vt = VT_I4;
    pNumber->m_var.lVal = numbers[i];
    pNumber->SetLParam((LPARAM)i);
    dp.GetCell(1, (ULONG)i + 1, RUNTIME_CLASS(CExtGridCellStringDM))->SetText(texts[i]);
  }
}

std::vector<LONG> RowIds(CExtGridDataProviderMemory& dp) {
  std::vector<LONG> ids;
  for (ULONG r = 0; r < dp.GetRowCount(); ++r) ids.push_back((LONG)dp.GetCell(0, r)->GetLParam());
  return ids;
}

}  // namespace

TEST(CExtGridDataSortOrder, ArchiveBytesAndDamage) {
  EXPECT_EQ(Le32(0), Store([](CArchive& ar) { CExtGridDataSortOrder().Serialize(ar); }));
  CExtGridDataSortOrder order = Order({Item(2, true), Item(0, false)});
  Bytes bytes = Store([&](CArchive& ar) { order.Serialize(ar); });
  EXPECT_EQ(Cat({Le32(2), Le32(2), {1}, Le32(0), {0}}), bytes);
  CExtGridDataSortOrder loaded = Order({Item(9, true)});
  Bytes flagBits = bytes;
  flagBits[8] = 0xFF;  // only bit 0 counts
  Load(flagBits, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == order);

  // A huge count ends at the end of the archive, leaving the order empty.
  for (DWORD nCount : {3u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    Bytes huge = bytes;
    std::memcpy(huge.data(), &nCount, 4);
    int cause = -1;
    Load(huge, [&](CArchive& ar) {
      try {
        loaded.Serialize(ar);
      } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
      }
    });
    EXPECT_EQ(CArchiveException::endOfFile, cause);
    EXPECT_TRUE(loaded.IsEmpty());
  }
}

TEST(CExtGridDataSortOrder, UniquenessMergingAndIndexUpdates) {
  EXPECT_FALSE(Order({Item(3, true), Item(3, true)}).ItemsAreUnique());
  EXPECT_TRUE(Order({Item(3, true), Item(3, false)}).ItemsAreUnique());

  CExtGridDataSortOrder order = Order({Item(1, true), Item(4, false)});
  CExtGridDataSortOrder toggled = order;
  toggled.MergeItems(Order({Item(1, true)}), true);
  EXPECT_TRUE(toggled == Order({Item(1, false), Item(4, false)}));
  CExtGridDataSortOrder same = order;
  same.MergeItems(Order({Item(1, true)}), false);
  EXPECT_TRUE(same == order);
  same.MergeItems(Order({Item(4, true), Item(7, false)}), false);
  EXPECT_TRUE(same == Order({Item(1, true), Item(4, true), Item(7, false)}));
  CExtGridDataSortOrder empty;
  empty.MergeItems(order, true);
  EXPECT_TRUE(empty == order);

  struct Row {
    const char* name;
    LONG pos, count;
    bool insert;
    std::vector<LONG> before, after;
  } rows[] = {
      {"removal drops and shifts", 2, 2, false, {1, 2, 5}, {1, 3}},
      {"insertion shifts", 2, 3, true, {1, 2, 5}, {1, 5, 8}},
      {"count 0 changes nothing", 0, 0, false, {1, 2}, {1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CExtGridDataSortOrder o;
    for (LONG n : row.before) o.m_arrItems.Add(Item(n, true));
    o.UpdateIndexes(row.pos, row.count, row.insert);
    EXPECT_EQ(row.after, Indexes(o));
  }
  CExtGridDataSortOrder moved = Order({Item(0, true), Item(1, true), Item(2, true), Item(3, true)});
  moved.UpdateIndexesOnMove(0, 3);
  EXPECT_EQ((std::vector<LONG>{2, 0, 1, 3}), Indexes(moved));
  moved.UpdateIndexesOnMove(3, 1);
  EXPECT_EQ((std::vector<LONG>{3, 0, 2, 1}), Indexes(moved));
  moved.UpdateIndexesOnMove(1, 2);
  EXPECT_EQ((std::vector<LONG>{3, 0, 2, 1}), Indexes(moved));
}

TEST(CExtGridDataSortOrder, ProviderSortsRowsAndLeavesOuterRowsAlone) {
  CExtGridDataProviderMemory dp;
  FillProvider(dp, {5, 3, 9, 3, 1}, {"e", "b", "a", "c", "d"});
  SwapCounter events;
  // By the number column ascending.
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(0, true)}), false, &events));
  std::vector<LONG> ids = RowIds(dp);
  EXPECT_EQ(-1, ids[0]);
  EXPECT_EQ(4, ids[1]);
  EXPECT_EQ((std::vector<LONG>{1, 3}), (std::vector<LONG>{std::min(ids[2], ids[3]), std::max(ids[2], ids[3])}));
  EXPECT_EQ(0, ids[4]);
  EXPECT_EQ(2, ids[5]);
  EXPECT_EQ(1, events.enters);
  EXPECT_EQ(1, events.leaves);
  EXPECT_GT(events.swaps, 0);
  // The same order again does not sort.
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(0, true)}), false, &events));
  EXPECT_EQ(1, events.enters);
  // Two keys: the number descending, then the text ascending.
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(0, false), Item(1, true)}), false, &events));
  EXPECT_EQ((std::vector<LONG>{-1, 2, 0, 1, 3, 4}), RowIds(dp));
  // By the text column.
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(1, true)}), false, &events));
  EXPECT_EQ((std::vector<LONG>{-1, 2, 1, 3, 4, 0}), RowIds(dp));
  // Refused orders change nothing.
  EXPECT_FALSE(dp.SetSortOrder(Order({Item(2, true)}), false, &events));
  EXPECT_FALSE(dp.SetSortOrder(Order({Item(0, true), Item(0, true)}), false, &events));
  CExtGridDataSortOrder kept;
  dp.GetSortOrder(kept, false);
  EXPECT_TRUE(kept == Order({Item(1, true)}));
}

TEST(CExtGridDataSortOrder, ProviderSortsColumnsAndSwapsFollowTheOtherOrder) {
  CExtGridDataProviderMemory dp;
  dp.InsertColumns(0, 4);
  dp.InsertRows(0, 1);
  const int values[] = {30, 10, 40, 20};
  for (ULONG c = 0; c < 4; ++c) {
    CGridTestValueCell* pCell = static_cast<CGridTestValueCell*>(dp.GetCell(c, 0, RUNTIME_CLASS(CGridTestValueCell)));
    pCell->m_var.vt = VT_I4;
    pCell->m_var.lVal = values[c];
    pCell->SetLParam(values[c]);
  }
  // The row order names column 2; it follows column 2 wherever it goes.
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(2, true)}), false));
  ASSERT_TRUE(dp.SetSortOrder(Order({Item(0, true)}), true));
  for (ULONG c = 0; c < 4; ++c) EXPECT_EQ((LONG)(10 * (c + 1)), dp.GetCell(c, 0)->GetLParam());
  CExtGridDataSortOrder rowOrder;
  dp.GetSortOrder(rowOrder, false);
  EXPECT_EQ(3, rowOrder.m_arrItems[0].m_nRowColNo);
  // Rows equal in every key, and rows without cells, stay comparable.
  EXPECT_EQ(0, dp.CompareSeries(0, 0, false, Order({Item(0, true)})));
  EXPECT_EQ(0, dp.CompareCells(NULL, NULL));
  EXPECT_EQ(-1, dp.CompareCells(NULL, dp.GetCell(0, 0)));
  EXPECT_EQ(1, dp.CompareCells(dp.GetCell(0, 0), NULL));
}

namespace {

// A provider whose cell comparison is overridden (here only passed on), which
// keeps the sort on the comparison of every pair through the cells.
class CPairwiseSortProvider : public CExtGridDataProviderMemory {
 public:
  explicit CPairwiseSortProvider(IMalloc* pCells) : CExtGridDataProviderMemory(NULL, pCells) {}
  int CompareCells(const CExtGridCell* pCell1, const CExtGridCell* pCell2) const override {
    return CExtGridDataProviderMemory::CompareCells(pCell1, pCell2);
  }
  using CExtGridDataProviderMemory::m_gdsoColumns;
};

// A provider like the plain one whose column order (items name rows) can be
// set without sorting the columns.
class CColumnOrderProvider : public CExtGridDataProviderMemory {
 public:
  explicit CColumnOrderProvider(IMalloc* pCells) : CExtGridDataProviderMemory(NULL, pCells) {}
  using CExtGridDataProviderMemory::m_gdsoColumns;
};

struct SwapRecorder : CExtGridDataProvider::IDataProviderEvents {
  void OnSortEnter(bool) override {}
  void OnSortLeave(bool) override {}
  void OnSwapSeries(bool bColumns, LONG a, LONG b, LONG n) override {
    swaps.push_back({bColumns ? 1 : 0, a, b, n});
  }
  void OnMoveSeries(bool, LONG, LONG) override {}
  std::vector<std::vector<LONG>> swaps;
};

// A key cell: 'i' VT_I4, 'u' VT_UI1, 'r' VT_R8, 'b' VT_BOOL, 's' a VT_BSTR value, 'e' a value cell
// without a value, 't' a text cell, 'n' no cell; a style bit the comparison looks at on request.
struct KeySpec {
  char kind;
  double value;
  const char* text;
  bool styled;
};

void PutKey(CExtGridDataProviderMemory& dp, ULONG nColNo, ULONG nRowNo, const KeySpec& key) {
  if (key.kind == 'n') return;
  CExtGridCell* pCell = dp.GetCell(nColNo, nRowNo,
                                   key.kind == 't' ? RUNTIME_CLASS(CExtGridCellStringDM) : RUNTIME_CLASS(CGridTestValueCell));
  ASSERT_NE(nullptr, pCell);
  if (key.kind == 't') {
    pCell->SetText(key.text);
  } else {
    VARIANT& v = static_cast<CGridTestValueCell*>(pCell)->m_var;
    std::wstring wide = key.text != NULL ? std::wstring(key.text, key.text + std::strlen(key.text)) : std::wstring();
    switch (key.kind) {
      case 'i': v.vt = VT_I4; v.lVal = (LONG)key.value; break;
      case 'u': v.vt = VT_UI1; v.bVal = (BYTE)key.value; break;
      case 'r': v.vt = VT_R8; v.dblVal = key.value; break;
      case 'b': v.vt = VT_BOOL; v.boolVal = key.value != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
      case 's': v.vt = VT_BSTR; v.bstrVal = ::SysAllocString(wide.c_str()); break;
      default: break;
    }
  }
  if (key.styled) pCell->ModifyStyle(0x00010000);
}

// Rows of two key columns and an identity column (its cell's lParam).
void FillKeys(CExtGridDataProviderMemory& dp, const std::vector<std::pair<KeySpec, KeySpec>>& rows) {
  dp.InsertColumns(0, 3);
  dp.InsertRows(0, (ULONG)rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    PutKey(dp, 0, (ULONG)r, rows[r].first);
    PutKey(dp, 1, (ULONG)r, rows[r].second);
    dp.GetCell(2, (ULONG)r, RUNTIME_CLASS(CGridTestValueCell))->SetLParam((LPARAM)r);
  }
}

std::vector<LONG> Identities(CExtGridDataProviderMemory& dp) {
  std::vector<LONG> ids;
  for (ULONG r = 0; r < dp.GetRowCount(); ++r) ids.push_back((LONG)dp.GetCell(2, r)->GetLParam());
  return ids;
}

}  // namespace

// Sorting over keys read once gives the final order that comparing every pair
// through the cells gives, and exchanges a sink can follow (the quicksort's own
// where keys do not order strictly), for uniform, mixed, equal, styled,
// descending, double and missing keys, texts longer than their words and
// texts of double-byte characters;
// a sort nobody watches ends in the same order, and the column order's rows
// follow them.
TEST(CExtGridDataSortOrder, KeyedSortMatchesPairwiseSort) {
  auto I = [](double v, bool styled = false) { return KeySpec{'i', v, NULL, styled}; };
  auto T = [](const char* s, bool styled = false) { return KeySpec{'t', 0, s, styled}; };
  auto K = [](char kind, double v = 0, const char* s = NULL) { return KeySpec{kind, v, s, false}; };
  // A larger table with many equal keys, made from a fixed sequence.
  std::vector<std::pair<KeySpec, KeySpec>> many;
  static const char* const kWords[] = {"pear", "apple", "", "fig", "apple"};
  for (int r = 0; r < 120; ++r) many.push_back({I((r * 37) % 11, r % 7 == 0), T(kWords[(r * 13) % 5], r % 3 == 0)});
  std::vector<std::pair<KeySpec, KeySpec>> descending;
  for (int r = 0; r < 40; ++r) descending.push_back({K('r', 40.5 - r), I(r % 4)});
  const double nan = std::nan("");
  struct Case {
    const char* name;
    std::vector<std::pair<KeySpec, KeySpec>> rows;
    bool keyed;  // every key column is of one plain type: each value is read once
    int nCodePage = 0;  // the multibyte code page it sorts under (0: the one the test started with)
  } cases[] = {
      {"integers with equal keys and styles",
       {{I(5), T("e")}, {I(3, true), T("b")}, {I(9), T("a")}, {I(3), T("c")}, {I(1), T("d")}, {I(3), T("c")}},
       true},
      {"descending reals", descending, true},
      {"reals with values that are not numbers",
       {{K('r', 2.0), I(1)}, {K('r', std::nan("")), I(2)}, {K('r', 1.0), I(3)}, {K('r', -3.0), I(1)},
        {K('r', std::nan("")), I(2)}, {K('r', 0.5), I(3)}, {K('r', 2.0), I(0)}},
       true},
      {"bytes and booleans", {{K('u', 200), K('b', 1)}, {K('u', 7), K('b', 0)}, {K('u', 7), K('b', 1)}, {K('u', 0), K('b', 0)}}, true},
      {"texts with empty and equal ones",
       {{T(""), T("x")}, {T("b"), T("")}, {T("a"), T("x")}, {T("b", true), T("y")}, {T(""), T("")}, {T("B"), T("x")}},
       true},
      {"mixed types in one column",
       {{I(2), T("a")}, {K('r', 2.0), T("b")}, {K('s', 0, "10"), T("c")}, {K('e'), T("d")}, {T("2"), T("e")}, {I(-1), T("f")}},
       false},
      {"empty values and missing cells",
       {{K('e'), K('n')}, {I(4), T("q")}, {K('n'), T("p")}, {K('e'), K('n')}, {I(1), K('e')}},
       false},
      {"many equal pairs", many, true},
      {"texts past their words beside values that are not numbers",
       {{T("Customer accounts/North/17"), K('r', 1.0)}, {T("Customer accounts/North/2"), K('r', nan)},
        {T("Customer accounts/"), K('r', 2.0)}, {T("Customer accounts"), K('r', nan)},
        {T("Customer addresses/1"), K('r', 1.0)}, {T("Customer accounts/North/17", true), K('r', 0.5)},
        {T("Customer accounts/North/17"), K('r', nan)}},
       true},
      {"double-byte characters beside values that are not numbers",
       {{T("\x82\xA0\xB1"), K('r', 1.0)}, {T("\xB1"), K('r', nan)}, {T("\x82\xA0"), K('r', 2.0)},
        {T("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65"), K('r', nan)},
        {T("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\xB1"), K('r', 1.0)},
        {T("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC"), K('r', 0.5)},
        {T("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65"), K('r', 0.5)}},
       true, 932},
  };
  const std::vector<CExtGridDataSortOrder> orders = {
      Order({Item(0, true)}), Order({Item(0, false)}), Order({Item(1, true)}),
      Order({Item(0, true), Item(1, false)}), Order({Item(1, false), Item(0, true)})};
  for (const Case& c : cases) {
    const grid_test::CMultibyteCodePageScope codePage(c.nCodePage);
    ASSERT_TRUE(codePage.IsSet());
    for (size_t o = 0; o < orders.size(); ++o) {
      SCOPED_TRACE(std::string(c.name) + ", order " + std::to_string(o));
      // One big block each, so that cells lie in both providers in the same
      // address order (equal rows fall back to it).
      IMalloc* pCellsKeyed = CExtAlloc::Create(4096, false, NULL, true);
      IMalloc* pCellsPairwise = CExtAlloc::Create(4096, false, NULL, true);
      IMalloc* pCellsQuiet = CExtAlloc::Create(4096, false, NULL, true);
      ASSERT_NE(nullptr, pCellsKeyed);
      ASSERT_NE(nullptr, pCellsPairwise);
      ASSERT_NE(nullptr, pCellsQuiet);
      {
        CExtGridDataProviderMemory keyed(NULL, pCellsKeyed);
        CPairwiseSortProvider pairwise(pCellsPairwise);
        CColumnOrderProvider quiet(pCellsQuiet);
        FillKeys(keyed, c.rows);
        FillKeys(pairwise, c.rows);
        FillKeys(quiet, c.rows);
        const LONG nLast = (LONG)c.rows.size() - 1;
        pairwise.m_gdsoColumns = quiet.m_gdsoColumns = Order({Item(nLast, true), Item(0, false), Item(nLast / 2, true)});
        SwapRecorder keyedSwaps, pairwiseSwaps;
        int nBefore = CGridTestValueCell::g_nVariantRequests;
        ASSERT_TRUE(keyed.SetSortOrder(orders[o], false, &keyedSwaps));
        int nKeyedRequests = CGridTestValueCell::g_nVariantRequests - nBefore;
        ASSERT_TRUE(pairwise.SetSortOrder(orders[o], false, &pairwiseSwaps));
        EXPECT_EQ(Identities(pairwise), Identities(keyed));
        // The sink can follow every series: the reported exchanges, replayed
        // on the starting rows, give the final order, counted from 0. A
        // strict order takes at most one exchange per row; any other
        // reports the quicksort's own exchanges.
        std::vector<LONG> replayed(c.rows.size());
        for (size_t r = 0; r < replayed.size(); ++r) replayed[r] = (LONG)r;
        for (size_t k = 0; k < keyedSwaps.swaps.size(); ++k) {
          const std::vector<LONG>& swap = keyedSwaps.swaps[k];
          EXPECT_EQ((LONG)k, swap[3]);
          std::swap(replayed[(size_t)swap[1]], replayed[(size_t)swap[2]]);
        }
        EXPECT_EQ(Identities(keyed), replayed);
        // Strict: every key column of one plain type and no key that is not a number.
        bool bStrict = c.keyed;
        for (INT_PTR i = 0; i < orders[o].m_arrItems.GetSize(); ++i)
          for (const auto& row : c.rows) {
            const KeySpec& key = orders[o].m_arrItems[i].m_nRowColNo == 0 ? row.first : row.second;
            if (key.kind == 'r' && std::isnan(key.value)) bStrict = false;
          }
        if (bStrict)
          EXPECT_LT(keyedSwaps.swaps.size(), c.rows.size());
        else
          EXPECT_EQ(pairwiseSwaps.swaps, keyedSwaps.swaps);
        ASSERT_TRUE(quiet.SetSortOrder(orders[o], false, NULL));
        EXPECT_EQ(Identities(pairwise), Identities(quiet));
        EXPECT_TRUE(pairwise.m_gdsoColumns == quiet.m_gdsoColumns);
        // The result is in order by the pairwise comparison.
        for (ULONG r = 1; r < keyed.GetRowCount(); ++r) EXPECT_LE(keyed.CompareSeries(r - 1, r, false, orders[o]), 0);
        if (c.keyed) {
          // At most one value request per key cell.
          EXPECT_LE(nKeyedRequests, (int)(c.rows.size() * orders[o].GetCount()));
        }
      }
      EXPECT_EQ(0u, pCellsKeyed->Release());
      EXPECT_EQ(0u, pCellsPairwise->Release());
      EXPECT_EQ(0u, pCellsQuiet->Release());
    }
  }
}
