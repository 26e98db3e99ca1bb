// Report columns, items, the report sort order and regrouping, headless.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/uilib/grid/GridCellTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"

using grid_test::Bytes;
using treegrid_tests::TreeIsConsistent;

namespace {

typedef CTypedPtrArray<CPtrArray, CExtReportGridItem*> ItemArray;
typedef CExtReportGridColumn Column;

// A report grid without a window, with a way to fill items.
struct Report {
  CExtReportGridWnd grid;
  CExtReportGridDataProvider& dp() { return *grid.GetReportDataProvider(); }
  Column* Add(const char* name, const char* category = "") {
    Column* p = grid.RegisterColumn(name, category, true, false);
    EXPECT_NE(nullptr, p) << name;
    return p;
  }
  // One record per row of texts, a text per column in order.
  std::vector<CExtReportGridItem*> Items(const std::vector<Column*>& columns,
                                         const std::vector<std::vector<const char*>>& rows) {
    ItemArray arr;
    arr.SetSize(INT_PTR(rows.size()));
    EXPECT_TRUE(grid.InsertItems(arr, false, false));
    std::vector<CExtReportGridItem*> items;
    for (size_t i = 0; i < rows.size(); ++i) {
      CExtReportGridItem* pItem = arr[INT_PTR(i)];
      items.push_back(pItem);
      for (size_t c = 0; c < columns.size(); ++c) {
        CExtGridCell* pCell = grid.GetItemCell(columns[c], pItem, RUNTIME_CLASS(CExtGridCellString));
        EXPECT_NE(nullptr, pCell);
        if (pCell != NULL) pCell->SetText(rows[i][c]);
      }
    }
    return items;
  }
  CString Text(Column* pColumn, CExtTreeGridCellNode* pNode) {
    CString s;
    CExtGridCell* pCell = grid.GetItemCell(pColumn, grid.ItemFromNode(pNode));
    if (pCell != NULL) pCell->GetText(s);
    return s;
  }
  // The shown rows: "G" for a group row (with its level), else the record's
  // text in the column.
  std::string Rows(Column* pColumn) {
    std::string s;
    const auto& shown = dp().GetShownNodes();
    for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
      CExtTreeGridCellNode* p = shown[i];
      if (!s.empty()) s += ' ';
      if (p->GetChildCount() > 0) {
        s += "G" + std::to_string(p->GetLevel());
      } else {
        s += (LPCSTR)Text(pColumn, p);
      }
    }
    return s;
  }
};

TEST(ReportColumn, NewColumnFlagsAndPermissions) {
  Column column;
  EXPECT_EQ(0x1F, column.GetColumnFlags());
  EXPECT_TRUE(column.IsActiveFlag());
  EXPECT_TRUE(column.CanGroupBy());
  EXPECT_TRUE(column.IsSortAscending());
  EXPECT_TRUE(column.IsListedInColumnsMenu());
  EXPECT_TRUE(column.IsAlignmentChangeable());
  EXPECT_TRUE(column.CanSortBy());
  EXPECT_TRUE(column.UsesGridDrag());
  INT n = 0;
  EXPECT_TRUE(column.GetExtent(n, 0));
  EXPECT_EQ(10, n);
  EXPECT_TRUE(column.GetExtent(n, -1));
  EXPECT_EQ(10, n);
  // Forbidding sorting forbids grouping whatever the grouping flag says.
  column.SetSortByAllowed(false);
  EXPECT_FALSE(column.CanSortBy());
  EXPECT_FALSE(column.CanGroupBy());
  EXPECT_TRUE((column.GetColumnFlags() & Column::FLAG_GROUPING_ALLOWED) != 0);
  column.SetSortByAllowed(true);
  EXPECT_TRUE(column.SetGroupByAllowed(false));
  EXPECT_FALSE(column.CanGroupBy());
  EXPECT_TRUE(column.CanSortBy());
  EXPECT_EQ(0u, column.SetUsesGridDrag(false) & 0x2);
  EXPECT_FALSE(column.UsesGridDrag());
  // Without a grid: the current extent raised to the content, 23 high.
  EXPECT_EQ(23, column.CalcHeaderWidth().cy);
  EXPECT_GE(column.CalcHeaderWidth().cx, 10);
}

TEST(ReportColumn, ArchiveRoundTripAndDamagedArchives) {
  Report r;
  Column* pSource = r.Add("Subject", "Mail");
  pSource->SetSortAscending(false);
  pSource->SetListedInColumnsMenu(false);
  pSource->SetMenuCommandId(15003);
  const Bytes bytes = grid_test::Store([&](CArchive& ar) { pSource->Serialize(ar); });
  Column loaded;
  grid_test::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(CString("Subject"), loaded.GetColumnName());
  EXPECT_EQ(CString("Mail"), loaded.GetCategoryName());
  EXPECT_EQ(pSource->GetColumnFlags(), loaded.GetColumnFlags());
  EXPECT_EQ(0u, loaded.GetMenuCommandId());
  // Loaded into a column registered with another grid: the grid finds it
  // by the loaded name and category, and no longer by the old ones.
  Report other;
  Column* pRegistered = other.Add("Other", "Misc");
  grid_test::Load(bytes, [&](CArchive& ar) { pRegistered->Serialize(ar); });
  EXPECT_EQ(pRegistered, other.grid.FindColumn("Subject", "Mail"));
  EXPECT_EQ(nullptr, other.grid.FindColumn("Other", "Misc"));
  EXPECT_TRUE(pRegistered->IsActiveFlag());
  // Every truncation and every flipped byte: either the archive exception
  // and the column as it was, or a complete load.
  Column target;
  target.SetNameAndCategory("Kept", "Cat");
  target.SetSortAscending(false);
  auto check = [&](const Bytes& damaged, bool bMustFail, const std::string& what) {
    bool bThrown = false;
    try {
      grid_test::Load(damaged, [&](CArchive& ar) { target.Serialize(ar); });
    } catch (CArchiveException* e) {
      bThrown = true;
      e->Delete();
    } catch (CException* e) {
      e->Delete();
      ADD_FAILURE() << what << ": not an archive exception";
      bThrown = true;
    }
    if (bMustFail) {
      EXPECT_TRUE(bThrown) << what;
    }
    if (bThrown) {
      EXPECT_EQ(CString("Kept"), target.GetColumnName()) << what;
      EXPECT_EQ(CString("Cat"), target.GetCategoryName()) << what;
      EXPECT_FALSE(target.IsSortAscending()) << what;
    } else {
      target.SetNameAndCategory("Kept", "Cat");
      target.SetSortAscending(false);
    }
  };
  for (size_t n = 0; n < bytes.size(); ++n) check(Bytes(bytes.begin(), bytes.begin() + n), true, "cut " + std::to_string(n));
  for (size_t n = 0; n < bytes.size(); ++n) {
    Bytes flipped = bytes;
    flipped[n] ^= 0xFF;
    check(flipped, false, "flip " + std::to_string(n));
  }
}

TEST(ReportItem, ArchiveWithAndWithoutExtraCell) {
  Report r;
  Column* pColumn = r.Add("A");
  auto items = r.Items({pColumn}, {{"x"}, {"y"}});
  CExtReportGridItem* pWith = items[0];
  CExtReportGridItem* pWithout = items[1];
  CExtGridCell* pExtra = pWith->GetItemCellEx(RUNTIME_CLASS(CExtGridCellString));
  ASSERT_NE(nullptr, pExtra);
  pExtra->SetText("preview");
  pWith->SetExtent(31, 0);
  const Bytes withBytes = grid_test::Store([&](CArchive& ar) { pWith->Serialize(ar); });
  const Bytes withoutBytes = grid_test::Store([&](CArchive& ar) { pWithout->Serialize(ar); });
  // The marker is the last four bytes of an item without an extra cell.
  ASSERT_GE(withoutBytes.size(), 4u);
  EXPECT_EQ(Bytes(4, 0), Bytes(withoutBytes.end() - 4, withoutBytes.end()));
  // Round trip into the other item, then back without: the extra cell goes.
  grid_test::Load(withBytes, [&](CArchive& ar) { pWithout->Serialize(ar); });
  ASSERT_NE(nullptr, pWithout->GetExtraCell());
  CString s;
  pWithout->GetExtraCell()->GetText(s);
  EXPECT_EQ(CString("preview"), s);
  INT n = 0;
  EXPECT_TRUE(pWithout->GetExtent(n, 0));
  EXPECT_EQ(31, n);
  EXPECT_TRUE(TreeIsConsistent(r.dp()));
  grid_test::Load(withoutBytes, [&](CArchive& ar) { pWith->Serialize(ar); });
  EXPECT_EQ(nullptr, pWith->GetExtraCell());
  // Damaged archives leave the item as it was.
  const Bytes base(withoutBytes.begin(), withoutBytes.end() - 4);
  auto classRef = [](const char* name) {
    return grid_test::Cat({grid_test::Le16(0xFFFF), grid_test::Le16(1), grid_test::Le16(WORD(strlen(name))),
                           grid_test::Text(name)});
  };
  // A class that is no cell, an unknown class, a window class.
  const Bytes cases[] = {
      grid_test::Cat({base, grid_test::Le32(1), classRef("CObject")}),
      grid_test::Cat({base, grid_test::Le32(1), classRef("NoSuchOne")}),
      grid_test::Cat({base, grid_test::Le32(1), classRef("CExtReportGridWnd")}),
  };
  for (size_t n2 = 0; n2 < withBytes.size(); ++n2) {
    bool bThrown = false;
    try {
      grid_test::Load(Bytes(withBytes.begin(), withBytes.begin() + n2), [&](CArchive& ar) { pWithout->Serialize(ar); });
    } catch (CArchiveException* e) {
      bThrown = true;
      e->Delete();
    }
    EXPECT_TRUE(bThrown) << "cut " << n2;
    ASSERT_NE(nullptr, pWithout->GetExtraCell()) << "cut " << n2;
  }
  for (const Bytes& damaged : cases) {
    bool bThrown = false;
    try {
      grid_test::Load(damaged, [&](CArchive& ar) { pWithout->Serialize(ar); });
    } catch (CArchiveException* e) {
      bThrown = true;
      e->Delete();
    }
    EXPECT_TRUE(bThrown);
    ASSERT_NE(nullptr, pWithout->GetExtraCell());
  }
  for (size_t n2 = 0; n2 < withBytes.size(); ++n2) {
    Bytes flipped = withBytes;
    flipped[n2] ^= 0xFF;
    try {
      grid_test::Load(flipped, [&](CArchive& ar) { pWith->Serialize(ar); });
    } catch (CArchiveException* e) {
      e->Delete();
      EXPECT_EQ(nullptr, pWith->GetExtraCell()) << "flip " << n2;
    } catch (CException* e) {
      e->Delete();
      ADD_FAILURE() << "flip " << n2 << ": not an archive exception";
    }
    grid_test::Load(withoutBytes, [&](CArchive& ar) { pWith->Serialize(ar); });
  }
  EXPECT_TRUE(TreeIsConsistent(r.dp()));
}

// Header clicks through the column's press end, as the grid calls it.
TEST(ReportColumn, HeaderClicksReplaceToggleAndShiftAdd) {
  Report r;
  Column* a = r.Add("A");
  Column* b = r.Add("B");
  Column* g = r.Add("G");
  r.Items({a, b, g}, {{"1", "z", "k"}, {"2", "y", "k"}});
  CExtReportGridSortOrder grouped;
  grouped.InsertAt(g, 0, true);
  grouped.SetGroupCount(1);
  ASSERT_TRUE(r.grid.SetReportSortOrder(grouped, false, false));
  CExtGridHitTestInfo ht;
  ht.m_dwAreaFlags = CExtGridHitTestInfo::OUTER_TOP;
  ht.m_nColNo = 0;
  auto click = [&](Column* p, UINT nKeys) { return p->OnOuterPressEnd(r.grid, ht, 1, nKeys, true, false); };
  auto describe = [&]() {
    std::string s;
    CExtReportGridSortOrder& o = r.grid.GetReportSortOrder();
    for (INT i = 0; i < o.GetCount(); ++i) {
      bool bAsc = true;
      Column* p = o.GetAt(i, &bAsc);
      s += std::string(p->GetColumnName()) + (bAsc ? "+" : "-") + (i < o.GetGroupCount() ? "g " : " ");
    }
    return s;
  };
  struct { Column* p; UINT nKeys; const char* expected; } steps[] = {
      {a, 0, "G+g A+ "},
      {a, 0, "G+g A- "},
      {b, MK_SHIFT, "G+g A- B+ "},
      {b, MK_SHIFT, "G+g A- B- "},
      {b, 0, "G+g B+ "},
      {a, MK_CONTROL, "G+g B+ "},
      {g, 0, "G+g "},
  };
  for (const auto& k : steps) {
    EXPECT_TRUE(click(k.p, k.nKeys));
    EXPECT_EQ(k.expected, describe()) << k.p->GetColumnName() << " keys " << k.nKeys;
    EXPECT_TRUE(TreeIsConsistent(r.dp()));
  }
  // A drag has done its work: not handled.
  EXPECT_FALSE(a->OnOuterPressEnd(r.grid, ht, 1, 0, true, true));
}

struct MenuCountingGrid : CExtReportGridWnd {
  int nMenus = 0;
  bool ShowHeaderContextMenu(CWnd*, CExtReportGridColumn*, const POINT&, const RECT*, const RECT*, DWORD) override {
    ++nMenus;
    return true;
  }
};

TEST(ReportColumn, RightClickMenuNotWithShiftOrCtrl) {
  MenuCountingGrid grid;
  Column* p = grid.RegisterColumn("A", NULL, true, false);
  ASSERT_NE(nullptr, p);
  CExtGridHitTestInfo ht;
  ht.m_dwAreaFlags = CExtGridHitTestInfo::OUTER_TOP;
  ht.m_nColNo = 0;
  struct { UINT nButton, nEvent, nKeys; int nMenus; } cases[] = {
      {2, 1, 0, 1}, {2, 2, 0, 1}, {2, 0, 0, 0}, {2, 1, MK_SHIFT, 0}, {2, 1, MK_CONTROL, 0}, {1, 1, 0, 0},
  };
  for (const auto& k : cases) {
    grid.nMenus = 0;
    p->OnClick(grid, ht, k.nButton, k.nEvent, k.nKeys);
    EXPECT_EQ(k.nMenus, grid.nMenus) << k.nButton << "/" << k.nEvent << "/" << k.nKeys;
  }
}

TEST(ReportItem, FlatIndexIsPositionWithoutGroups) {
  Report r;
  Column* a = r.Add("A");
  auto items = r.Items({a}, {{"1"}, {"2"}, {"3"}, {"4"}});
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(INT(i), items[i]->CalcFlatIndex(false));
    EXPECT_EQ(INT(i), items[i]->CalcFlatIndex(true));
  }
  EXPECT_TRUE(TreeIsConsistent(r.dp()));
}

TEST(ReportSortOrder, EqualityInsertAndRemove) {
  Column a, b, c;
  CExtReportGridSortOrder x, y;
  EXPECT_TRUE(x.IsEqual(y));
  // Empty orders with different group counts are equal.
  y.InsertAt(&a, 0, true);
  y.SetGroupCount(1);
  y.RemoveAt(0, 1);
  EXPECT_TRUE(x.IsEqual(y));
  EXPECT_TRUE(x.InsertAt(&a, -1, true));
  EXPECT_FALSE(x.InsertAt(&a, 0, false));
  EXPECT_EQ(1, x.GetCount());
  EXPECT_TRUE(x.InsertAt(&b, 99, false));
  bool bAscending = true;
  EXPECT_EQ(&b, x.GetAt(1, &bAscending));
  EXPECT_FALSE(bAscending);
  // A bare order keeps the direction; the column's own flag is left alone.
  EXPECT_TRUE(b.IsSortAscending());
  EXPECT_TRUE(x.InsertAt(&c, 0, true));
  EXPECT_EQ(&c, x.GetAt(0));
  EXPECT_FALSE(x.SetAt(&a, 0, true));  // a stands elsewhere
  EXPECT_FALSE(x.SetGroupCount(4));
  ASSERT_TRUE(x.SetGroupCount(2));
  // Removing inside the group part lowers the group count with it; the
  // count never runs past the entries.
  struct { INT nPos, nCount; bool bOk; INT nEntries, nGroups; } cases[] = {
      {0, 0, true, 3, 2}, {3, 1, false, 3, 2}, {1, 3, false, 3, 2}, {-1, 1, false, 3, 2}, {1, 1, true, 2, 1},
      {0, 2, true, 0, 0},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(k.bOk, x.RemoveAt(k.nPos, k.nCount)) << k.nPos << "," << k.nCount;
    EXPECT_EQ(k.nEntries, x.GetCount());
    EXPECT_EQ(k.nGroups, x.GetGroupCount());
  }
  EXPECT_EQ(-1, x.Find(NULL));
}

// The columns' direction flags follow the order a grid applies, never a
// copy that is edited and then dropped or refused.
TEST(ReportSortOrder, OnlyAnAppliedOrderSetsItsColumnsDirections) {
  Report r;
  Column* a = r.Add("A");
  Column* b = r.Add("B");
  Column* c = r.Add("C");
  r.Items({a, b, c}, {{"1", "x", "p"}, {"2", "y", "q"}});
  r.grid.SetMaxGroupColumns(1, false);
  CExtReportGridSortOrder first;
  first.InsertAt(a, -1, true);
  ASSERT_TRUE(r.grid.SetReportSortOrder(first, false, false));
  auto flags = [&]() {
    std::string s;
    for (Column* p : {a, b, c}) s += std::string(p->GetColumnName()) + (p->IsSortAscending() ? "+ " : "- ");
    return s;
  };
  CExtReportGridSortOrder& live = r.grid.GetReportSortOrder();
  const struct {
    const char* name;
    std::function<bool()> act;  // whether the grid took an order
    bool bTaken;
    const char* expected;
  } kSteps[] = {
      {"a copy's SetAt, never applied",
       [&] {
         CExtReportGridSortOrder copy(live);
         return !copy.SetAt(a, 0, false);
       },
       false, "A+ B+ C+ "},
      {"a copy's InsertAt, never applied",
       [&] {
         CExtReportGridSortOrder copy(live);
         return !copy.InsertAt(b, -1, false);
       },
       false, "A+ B+ C+ "},
      {"an order over the group limit, refused",
       [&] {
         CExtReportGridSortOrder copy(live);
         copy.SetAt(a, 0, false);
         copy.InsertAt(b, -1, false);
         copy.SetGroupCount(2);
         return r.grid.SetReportSortOrder(copy, false, false);
       },
       false, "A+ B+ C+ "},
      {"an applied order",
       [&] {
         CExtReportGridSortOrder copy(live);
         copy.SetAt(a, 0, false);
         copy.InsertAt(b, -1, false);
         return r.grid.SetReportSortOrder(copy, false, false);
       },
       true, "A- B- C+ "},
      {"the grid's own order edited and rebuilt",
       [&] { return live.SetAt(b, 1, true) && r.grid.RebuildGroups(false); }, true, "A- B+ C+ "},
      {"columns that leave the order keep their last direction",
       [&] {
         CExtReportGridSortOrder other;
         other.InsertAt(c, -1, false);
         return r.grid.SetReportSortOrder(other, false, false);
       },
       true, "A- B+ C- "},
  };
  for (const auto& k : kSteps) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.bTaken, k.act());
    EXPECT_EQ(k.expected, flags());
    if (k.bTaken) continue;
    // The grid's order is the first one still.
    bool bAscending = false;
    ASSERT_EQ(1, live.GetCount());
    EXPECT_EQ(a, live.GetAt(0, &bAscending));
    EXPECT_TRUE(bAscending);
  }
}

TEST(ReportRegroup, TwoGroupColumnsGiveTheirRowSequence) {
  Report r;
  Column* g1 = r.Add("G1");
  Column* g2 = r.Add("G2");
  Column* name = r.Add("Name");
  r.Items({g1, g2, name}, {{"B", "x", "r3"}, {"A", "y", "r2"}, {"A", "x", "r1"}});
  CExtReportGridSortOrder order;
  order.InsertAt(g1, -1, true);
  order.InsertAt(g2, -1, true);
  order.SetGroupCount(2);
  ASSERT_TRUE(r.grid.SetReportSortOrder(order, false, false));
  ASSERT_TRUE(TreeIsConsistent(r.dp()));
  EXPECT_EQ("G1 G2 r1 G2 r2 G1 G2 r3", r.Rows(name));
  // Group columns leave the header.
  EXPECT_FALSE(g1->IsActiveFlag());
  EXPECT_FALSE(g2->IsActiveFlag());
  EXPECT_EQ(1, r.dp().GetActiveColumnCount());
  EXPECT_TRUE((g1->GetStyle() & CExtGridCell::__EGCS_SORT_ARROW) != 0);
  EXPECT_TRUE((name->GetStyle() & CExtGridCell::__EGCS_SORT_ARROW) == 0);
}

TEST(ReportRegroup, EqualGroupValuesShareOneGroupRowInSortOrder) {
  Report r;
  Column* g = r.Add("G");
  Column* name = r.Add("Name");
  r.Items({g, name}, {{"k", "c"}, {"k", "a"}, {"j", "z"}, {"k", "b"}});
  CExtReportGridSortOrder order;
  order.InsertAt(g, -1, true);
  order.InsertAt(name, -1, false);
  order.SetGroupCount(1);
  ASSERT_TRUE(r.grid.SetReportSortOrder(order, false, false));
  ASSERT_TRUE(TreeIsConsistent(r.dp()));
  EXPECT_EQ("G1 z G1 c b a", r.Rows(name));
  EXPECT_TRUE((name->GetStyle() & CExtGridCell::__EGCS_SORT_DESCENDING) != 0);
  // An empty order flattens, keeps the current order and clears the arrows.
  ASSERT_TRUE(r.grid.SetReportSortOrder(CExtReportGridSortOrder(), false, false));
  ASSERT_TRUE(TreeIsConsistent(r.dp()));
  EXPECT_EQ("z c b a", r.Rows(name));
  EXPECT_EQ(0, r.dp().GetRootNode()->GetChildAt(0)->GetChildCount());
  EXPECT_TRUE((name->GetStyle() & CExtGridCell::__EGCS_SORT_ARROW) == 0);
  EXPECT_TRUE((g->GetStyle() & CExtGridCell::__EGCS_SORT_ARROW) == 0);
}

TEST(ReportRegroup, RemovingAGroupColumnShrinksTheGroupCount) {
  Report r;
  Column* g1 = r.Add("G1");
  Column* g2 = r.Add("G2");
  Column* name = r.Add("Name");
  r.Items({g1, g2, name}, {{"A", "x", "r1"}, {"B", "y", "r2"}});
  CExtReportGridSortOrder order;
  order.InsertAt(g1, -1, true);
  order.InsertAt(g2, -1, true);
  order.InsertAt(name, -1, true);
  order.SetGroupCount(2);
  ASSERT_TRUE(r.grid.SetReportSortOrder(order, false, false));
  ASSERT_TRUE(r.grid.UnregisterColumn(g1, false));
  EXPECT_EQ(1, r.grid.GetReportSortOrder().GetGroupCount());
  EXPECT_EQ(2, r.grid.GetReportSortOrder().GetCount());
  ASSERT_TRUE(r.grid.RebuildGroups(false));
  ASSERT_TRUE(TreeIsConsistent(r.dp()));
  EXPECT_EQ("G1 r1 G1 r2", r.Rows(name));
  // Inside the group part of a bare order too.
  CExtReportGridSortOrder bare;
  bare.InsertAt(g2, -1, true);
  bare.InsertAt(name, -1, true);
  bare.SetGroupCount(2);
  ASSERT_TRUE(bare.RemoveAt(0, 1));
  EXPECT_EQ(1, bare.GetGroupCount());
}

}  // namespace
