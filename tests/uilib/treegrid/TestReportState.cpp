// The report grid's saved state: round trips with and without styles and
// sort order, contradicting and damaged states, which change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/uilib/grid/GridCellTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/CExtReportGridItem.h"

using grid_test::Bytes;
using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtReportGridColumn Column;

// Four columns in two categories (A, B shown; C, D hidden) over six records.
struct StateReport {
  CExtReportGridWnd grid;
  Column *a, *b, *c, *d;
  StateReport() {
    a = grid.RegisterColumn("A", "One", true, false);
    b = grid.RegisterColumn("B", "One", true, false);
    c = grid.RegisterColumn("C", "Two", false, false);
    d = grid.RegisterColumn("D", "Two", false, false);
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
    items.SetSize(6);
    EXPECT_TRUE(grid.InsertItems(items, false, false));
    const char* values[6][4] = {{"x", "3", "p", "1"}, {"y", "1", "q", "2"}, {"x", "2", "p", "3"},
                                {"y", "5", "q", "4"}, {"x", "4", "r", "5"}, {"z", "6", "r", "6"}};
    Column* cols[4] = {a, b, c, d};
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 4; ++k)
        grid.GetItemCell(cols[k], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(values[r][k]);
  }
  Column* Col(int i) {
    Column* cols[4] = {a, b, c, d};
    return cols[i];
  }
  // Everything a state may change, in a fixed order.
  std::string Dump() {
    std::string s;
    for (Column* p : {a, b, c, d}) {
      INT n0 = 0, n1 = 0, n2 = 0;
      double lf = 0.0;
      p->GetExtent(n0, 0);
      p->GetExtent(n1, -1);
      p->GetExtent(n2, 1);
      p->GetProportionalExtent(lf);
      s += std::string(p->GetColumnName()) + (p->IsActiveFlag() ? "+" : "-") + std::to_string(n0) + "/" +
           std::to_string(n1) + "/" + std::to_string(n2) + "/" + std::to_string(lf) + " s" +
           std::to_string(p->GetStyle() & 0x3333) + (p->IsSortAscending() ? " asc" : " desc") + "; ";
    }
    CExtReportGridDataProvider& dp = *grid.GetReportDataProvider();
    s += "shown:";
    for (INT i = 0; i < dp.GetActiveColumnCount(); ++i) s += " " + std::string(dp.GetActiveColumnCell(i)->GetColumnName());
    CExtReportGridSortOrder& order = grid.GetReportSortOrder();
    s += "; order " + std::to_string(order.GetGroupCount()) + ":";
    for (INT i = 0; i < order.GetCount(); ++i) {
      bool bAscending = true;
      s += " " + std::string(order.GetAt(i, &bAscending)->GetColumnName()) + (bAscending ? "^" : "v");
    }
    s += "; preview " + std::to_string(grid.GetReportStyle() & CExtReportGridWnd::REPORT_STYLE_ITEM_PREVIEW);
    s += "; rows " + std::to_string(grid.GetRowCount());
    return s;
  }
  Bytes Save(bool bStyles, bool bSort) {
    return grid_test::Store([&](CArchive& ar) { EXPECT_TRUE(grid.SerializeReportState(ar, bStyles, bSort)); });
  }
  bool Load(const Bytes& bytes, bool bStyles, bool bSort, bool* pbMismatch = NULL) {
    bool bResult = false;
    try {
      grid_test::Load(bytes, [&](CArchive& ar) { bResult = grid.SerializeReportState(ar, bStyles, bSort, false, pbMismatch); });
    } catch (CException* e) {
      e->Delete();
      ADD_FAILURE() << "an exception came through without bEnableThrowExceptions";
    }
    return bResult;
  }
  // A layout other than the constructor's: D, A shown; widths, alignment,
  // grouped by A, sorted by B descending; previews on.
  void Rearrange() {
    grid.ActivateColumnCell(b, false, -1, false);
    grid.ActivateColumnCell(d, true, 0, false);
    a->SetExtent(140, 0);
    a->SetExtent(30, -1);
    d->SetExtent(70, 0);
    d->SetProportionalExtent(0.25);
    grid.SetColumnCellsHorzAlign(a, 0x2, false);
    grid.SetColumnCellsStyleBits300(d, 0x100, false);
    CExtReportGridSortOrder order;
    order.InsertAt(a, 0, true);
    order.InsertAt(b, 1, false);
    order.SetGroupCount(1);
    EXPECT_TRUE(grid.SetReportSortOrder(order, false, false));
    grid.ModifyReportStyle(CExtReportGridWnd::REPORT_STYLE_ITEM_PREVIEW, 0, false);
  }
};

TEST(ReportState, RoundTripsWithAndWithoutStylesAndSortOrder) {
  struct { bool bStyles, bSort; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& k : cases) {
    StateReport source;
    source.Rearrange();
    const Bytes bytes = source.Save(k.bStyles, k.bSort);
    StateReport target;
    const std::string before = target.Dump();
    ASSERT_TRUE(target.Load(bytes, k.bStyles, k.bSort)) << k.bStyles << k.bSort;
    std::string expected = source.Dump();
    if (!k.bStyles || !k.bSort) {
      // What was not saved stays as the target had it: compare those parts
      // with a target rearranged by hand without them.
      StateReport manual;
      manual.Rearrange();
      if (!k.bStyles) {
        manual.grid.SetColumnCellsHorzAlign(manual.a, 0, false);
        manual.grid.SetColumnCellsStyleBits300(manual.d, 0, false);
      }
      if (!k.bSort) {
        EXPECT_TRUE(manual.grid.SetReportSortOrder(CExtReportGridSortOrder(), false, false));
        // The ascending flags stay as a fresh grid has them.
        StateReport fresh;
        for (int i = 0; i < 4; ++i) manual.Col(i)->SetSortAscending(fresh.Col(i)->IsSortAscending());
      }
      expected = manual.Dump();
    }
    EXPECT_EQ(expected, target.Dump()) << k.bStyles << k.bSort;
    EXPECT_NE(before, target.Dump());
    EXPECT_TRUE(TreeIsConsistent(*target.grid.GetReportDataProvider()));
  }
}

// Regression: the saved header, not the caller's flags, says which fields
// are there; a state without styles or order loads whatever is asked.
TEST(ReportState, TheSavedHeaderDecidesWhatIsRead) {
  for (bool bSavedStyles : {false, true}) {
    for (bool bSavedSort : {false, true}) {
      StateReport source;
      source.Rearrange();
      const Bytes bytes = source.Save(bSavedStyles, bSavedSort);
      for (bool bStyles : {false, true}) {
        for (bool bSort : {false, true}) {
          StateReport target;
          ASSERT_TRUE(target.Load(bytes, bStyles, bSort))
              << bSavedStyles << bSavedSort << " loaded with " << bStyles << bSort;
          INT n = 0;
          target.a->GetExtent(n, 0);
          EXPECT_EQ(140, n);
          EXPECT_EQ(bSavedStyles && bStyles ? 0x2u : 0u, target.a->GetStyle() & 0x3u);
          EXPECT_EQ(bSavedSort && bSort ? 2 : 0, target.grid.GetReportSortOrder().GetCount());
          // B is sorted descending in the saved order; without the order its
          // flag stays as a fresh grid has it.
          StateReport fresh;
          EXPECT_EQ(bSavedSort && bSort ? false : fresh.b->IsSortAscending(), target.b->IsSortAscending())
              << bSavedStyles << bSavedSort << " loaded with " << bStyles << bSort;
          // A is a group column, and group columns are never shown.
          EXPECT_TRUE(target.d->IsActiveFlag() && !target.a->IsActiveFlag() && !target.b->IsActiveFlag());
        }
      }
    }
  }
}

TEST(ReportState, MismatchesChangeNothing) {
  struct { const char* name; bool bSort; } cases[] = {{"no longer groupable", false}, {"unknown sorted column", true}};
  for (const auto& k : cases) {
    StateReport source;
    source.Rearrange();
    Column* pExtra = source.grid.RegisterColumn("E", "Two", true, false);
    CExtReportGridSortOrder order = source.grid.GetReportSortOrder();
    order.InsertAt(pExtra, order.GetCount(), false);
    ASSERT_TRUE(source.grid.SetReportSortOrder(order, false, false));
    const Bytes bytes = source.Save(true, true);
    StateReport target;
    target.b->SetSortAscending(false);
    if (std::string(k.name) == "no longer groupable") {
      target.grid.RegisterColumn("E", "Two", true, false);
      target.a->SetGroupByAllowed(false);
    }
    const std::string before = target.Dump();
    bool bMismatch = false;
    EXPECT_FALSE(target.Load(bytes, true, k.bSort, &bMismatch)) << k.name;
    EXPECT_TRUE(bMismatch) << k.name;
    EXPECT_EQ(before, target.Dump()) << k.name;
    // Thrown when asked to.
    bool bThrown = false;
    try {
      grid_test::Load(bytes, [&](CArchive& ar) { target.grid.SerializeReportState(ar, true, k.bSort, true, NULL); });
    } catch (CArchiveException* e) {
      bThrown = true;
      e->Delete();
    }
    EXPECT_TRUE(bThrown) << k.name;
    EXPECT_EQ(before, target.Dump()) << k.name;
  }
}

TEST(ReportState, UnknownUnsortedColumnsAreIgnoredAndDuplicateSortEntriesTakenOnce) {
  StateReport source;
  source.Rearrange();
  source.grid.RegisterColumn("E", "Two", true, false);
  const Bytes bytes = source.Save(false, true);
  StateReport target;
  ASSERT_TRUE(target.Load(bytes, false, true));
  EXPECT_EQ(nullptr, target.grid.FindColumn("E", "Two"));
  EXPECT_TRUE(target.d->IsActiveFlag() && !target.b->IsActiveFlag());

  // The sort section written by hand: A twice (the second descending), then B.
  const Bytes header = grid_test::Cat({grid_test::Le32(0x1), grid_test::Le32(0), grid_test::Le32(0)});
  auto entry = [](const char* category, const char* name, BYTE asc) {
    return grid_test::Cat({{BYTE(std::strlen(category))}, grid_test::Text(category), {BYTE(std::strlen(name))},
                           grid_test::Text(name), {asc}});
  };
  const Bytes twice = grid_test::Cat({header, grid_test::Le32(3), grid_test::Le32(1), entry("One", "A", 1),
                                      entry("One", "A", 0), entry("One", "B", 0)});
  StateReport dup;
  ASSERT_TRUE(dup.Load(twice, false, true));
  CExtReportGridSortOrder& order = dup.grid.GetReportSortOrder();
  ASSERT_EQ(2, order.GetCount());
  bool bAscending = false;
  EXPECT_EQ(dup.a, order.GetAt(0, &bAscending));
  EXPECT_TRUE(bAscending);
  EXPECT_EQ(dup.b, order.GetAt(1, &bAscending));
  EXPECT_FALSE(bAscending);
  EXPECT_EQ(1, order.GetGroupCount());
  EXPECT_TRUE(dup.a->IsSortAscending());
}

// Every truncation fails and changes nothing; every flipped byte either
// loads or fails with nothing changed.
TEST(ReportState, DamagedStatesChangeNothing) {
  StateReport source;
  source.Rearrange();
  const Bytes bytes = source.Save(true, true);
  StateReport target;
  target.b->SetSortAscending(false);
  const std::string before = target.Dump();
  for (size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_FALSE(target.Load(Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(n)), true, true)) << n;
    ASSERT_EQ(before, target.Dump()) << "cut at " << n;
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (BYTE mask : {BYTE(0x01), BYTE(0x80), BYTE(0xFF)}) {
      Bytes flipped = bytes;
      flipped[i] ^= mask;
      StateReport fresh;
      const std::string freshBefore = fresh.Dump();
      if (!fresh.Load(flipped, true, true)) {
        EXPECT_EQ(freshBefore, fresh.Dump()) << "byte " << i << " ^ " << int(mask);
      }
      EXPECT_TRUE(TreeIsConsistent(*fresh.grid.GetReportDataProvider())) << i;
    }
  }
}

}  // namespace

// The same state saves as the same bytes in every grid, whatever the
// addresses of its columns.
TEST(ReportState, OneStateSavesAsTheSameBytesInEveryGrid) {
  const char* names[][2] = {{"A", "One"}, {"B", "One"}, {"C", "Two"}, {"D", "Two"}, {"E", "Three"}, {"F", "One"}};
  Bytes first;
  for (int nGrid = 0; nGrid < 4; ++nGrid) {
    // Earlier grids and padding between the columns move their addresses.
    std::vector<std::vector<char>> padding;
    CExtReportGridWnd grid;
    for (int i = 0; i < 6; ++i) {
      const int n = nGrid % 2 == 0 ? i : 5 - i;
      padding.emplace_back(size_t(64 * (nGrid + 1) * (i + 1)));
      grid.RegisterColumn(names[n][0], names[n][1], false, false);
    }
    const Bytes bytes = grid_test::Store([&](CArchive& ar) { EXPECT_TRUE(grid.SerializeReportState(ar, true, true)); });
    if (nGrid == 0)
      first = bytes;
    else
      EXPECT_EQ(first, bytes) << "grid " << nGrid;
  }
}
