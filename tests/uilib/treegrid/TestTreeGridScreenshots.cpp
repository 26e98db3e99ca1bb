// Screenshots for people to look at: a tree grid of three levels (collapsed
// and expanded branches, the focused node) in one look, and a report grid
// grouped by two columns in three looks (tree-grid-<look>.png,
// report-grid-<look>.png beside the test). The assertions check what the pictures must show.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "tests/uilib/treegrid/TreeScreenshotSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"

using testing_support::DibSurface;
using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtTreeGridCellNode Node;
typedef CExtTreeGridDataProvider TreeDP;

using treegrid_tests::LookScope;
using treegrid_tests::Shoot;

// Pixels inside a rectangle of the surface other than a given colour.
int PixelsOtherThan(const DibSurface& surface, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += surface.Pixel(x, y) != clr ? 1 : 0;
  return n;
}

TEST(TreeGridScreenshots, AThreeLevelTree) {
  // name, parent index (-1: top level), expanded
  const struct {
    const char* name;
    int parent;
    bool expanded;
    const char* value;
  } kNodes[] = {
      {"Europe", -1, true, "3"},  {"France", 0, true, "2"},   {"Paris", 1, false, "2.1 M"},
      {"Lyon", 1, false, "0.5 M"}, {"Germany", 0, false, "1"}, {"Berlin", 4, false, "3.6 M"},
      {"Italy", 0, true, "1"},    {"Rome", 6, false, "2.8 M"}, {"Asia", -1, false, "1"},
      {"Japan", 8, false, "1"},   {"Kyoto", 9, false, "1.5 M"},
  };
  const int kCount = int(sizeof(kNodes) / sizeof(kNodes[0]));
  // One look: without painter colours the tree grid draws the same in every look.
  for (const auto& look : {screenshot_looks::kThreeLooks[0]}) {
    SCOPED_TRACE(look.name);
    LookScope scope(look);
    grid_tests::CGridHost host(true, {40, 40, 400, 280});
    CExtTreeGridWnd grid;
    grid.SetDefaultColumnWidth(170, false);
    ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 360, 240,
                                     CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_HORZ_LINES |
                                         CExtGridBaseWnd::GRID_VERT_LINES));
    grid.InsertColumns(0, 2, false);
    Node* nodes[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
      nodes[i] = grid.InsertNodes(kNodes[i].parent < 0 ? NULL : nodes[kNodes[i].parent], -1, 1, false);
      ASSERT_NE(nullptr, nodes[i]);
      grid.GetNodeCell(nodes[i], 0, 0, RUNTIME_CLASS(CExtGridCellString))->SetText(kNodes[i].name);
      grid.GetNodeCell(nodes[i], 1, 0, RUNTIME_CLASS(CExtGridCellString))->SetText(kNodes[i].value);
    }
    for (int i = 0; i < kCount; ++i)
      if (kNodes[i].expanded) grid.ExpandNode(nodes[i], TreeDP::EXPAND_EXPAND, false);
    ASSERT_TRUE(TreeIsConsistent(*grid.GetTreeDataProvider()));
    Node* pFocus = nodes[3];  // Lyon, on the third level
    ASSERT_TRUE(grid.FocusNode(pFocus, 0, false));
    grid.UpdateScrollBars();
    CRect rcHost;
    host.GetWindowRect(&rcHost);
    DibSurface surface(rcHost.Width(), rcHost.Height());
    Shoot(host, grid, surface);
    surface.SavePng(std::string("tree-grid-") + look.name + ".png");

    // Each level's text starts one indent further right; the rows follow
    // the expanded branches only.
    auto inner = [&](Node* p) {
      CRect rcCell, rcInner;
      grid.CalcCellRects(0, grid.GetNodeShownRow(p), 0, 0, &rcCell, &rcInner, NULL, NULL);
      return rcInner;
    };
    const INT nIndent = grid.GetTreeDataProvider()->GetDefaultIndent();
    for (int i = 0; i < kCount; ++i) {
      if (!nodes[i]->IsShownInTree()) continue;
      EXPECT_EQ(inner(nodes[0]).left + nIndent * (nodes[i]->GetLevel() - 1), inner(nodes[i]).left)
          << kNodes[i].name;
    }
    EXPECT_FALSE(nodes[5]->IsShownInTree());
    EXPECT_EQ(grid.GetRowCount(), LONG(grid.GetTreeDataProvider()->GetShownNodes().GetSize()));
    // A branch shows its button left of its text, a framed box, where a
    // leaf has only its dotted outline lines; the focused row is drawn
    // otherwise than a plain one.
    auto buttonBox = [&](Node* p) {
      const CRect rc = inner(p);
      return CRect(rc.left - 14, rc.CenterPoint().y - 5, rc.left - 4, rc.CenterPoint().y + 6);
    };
    const CRect rcLeaf = buttonBox(nodes[2]);
    const COLORREF clrBack = surface.Pixel(rcLeaf.left, rcLeaf.top);
    const int nLeaf = PixelsOtherThan(surface, rcLeaf, clrBack);
    for (int i : {0, 1, 4, 8})
      EXPECT_GT(PixelsOtherThan(surface, buttonBox(nodes[i]), clrBack), 2 * nLeaf) << kNodes[i].name;
    const CRect rcFocus = inner(pFocus), rcPlain = inner(nodes[2]);
    EXPECT_NE(surface.Pixel(rcFocus.right - 3, rcFocus.CenterPoint().y),
              surface.Pixel(rcPlain.right - 3, rcPlain.CenterPoint().y));
    grid.DestroyWindow();
  }
}

TEST(TreeGridScreenshots, AReportGroupedByTwoColumns) {
  const char* kNames[] = {"Region", "Kind", "Subject", "Size"};
  const char* kRows[][4] = {
      {"North", "Invoice", "March figures", "14 KB"}, {"South", "Letter", "Lunch on Friday", "2 KB"},
      {"North", "Letter", "Re: the plan", "6 KB"},    {"North", "Invoice", "April figures", "12 KB"},
      {"South", "Letter", "Pictures", "812 KB"},      {"South", "Invoice", "Tickets", "40 KB"},
  };
  const int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
  std::set<std::string> regions;
  std::set<std::pair<std::string, std::string>> kinds;
  for (const auto& row : kRows) {
    regions.insert(row[0]);
    kinds.insert(std::make_pair(std::string(row[0]), std::string(row[1])));
  }
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    LookScope scope(look);
    grid_tests::CGridHost host(true, {40, 40, 480, 300});
    CExtReportGridWnd grid;
    ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 440, 260, 0));
    CExtReportGridColumn* columns[4] = {};
    for (int c = 0; c < 4; ++c) {
      columns[c] = grid.RegisterColumn(kNames[c], "Mail", true, false);
      ASSERT_NE(nullptr, columns[c]);
      columns[c]->SetExtent(c == 2 ? 150 : 90);
    }
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
    items.SetSize(kRowCount);
    ASSERT_TRUE(grid.InsertItems(items, false, false));
    for (int r = 0; r < kRowCount; ++r)
      for (int c = 0; c < 4; ++c)
        grid.GetItemCell(columns[c], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(kRows[r][c]);
    CExtReportGridSortOrder order;
    ASSERT_TRUE(order.InsertAt(columns[0], 0, true));
    ASSERT_TRUE(order.InsertAt(columns[1], 1, true));
    ASSERT_TRUE(order.InsertAt(columns[2], 2, false));
    ASSERT_TRUE(order.SetGroupCount(2));
    ASSERT_TRUE(grid.SetReportSortOrder(order, false, false));
    ASSERT_TRUE(TreeIsConsistent(*grid.GetReportDataProvider()));
    grid.UpdateScrollBars();
    CRect rcHost;
    host.GetWindowRect(&rcHost);
    DibSurface surface(rcHost.Width(), rcHost.Height());
    Shoot(host, grid, surface);
    surface.SavePng(std::string("report-grid-") + look.name + ".png");

    // A group row per region and per region and kind, above its records.
    EXPECT_EQ(LONG(kRowCount + regions.size() + kinds.size()), grid.GetRowCount());
    CExtTreeGridCellNode* pRoot = grid.GetRootNode();
    ASSERT_EQ(INT(regions.size()), pRoot->GetChildCount());
    for (INT i = 0; i < pRoot->GetChildCount(); ++i) {
      for (INT j = 0; j < pRoot->GetChildAt(i)->GetChildCount(); ++j) {
        const CExtTreeGridCellNode* pKind = pRoot->GetChildAt(i)->GetChildAt(j);
        EXPECT_EQ(2, pKind->GetLevel());
        // Records under a group in the descending order of their subject.
        for (INT k = 1; k < pKind->GetChildCount(); ++k) {
          CExtReportGridItem* pPrev = grid.ItemFromNode(pKind->GetChildAt(k - 1));
          CExtReportGridItem* pNext = grid.ItemFromNode(pKind->GetChildAt(k));
          CString sPrev, sNext;
          grid.GetItemCell(columns[2], pPrev)->GetText(sPrev);
          grid.GetItemCell(columns[2], pNext)->GetText(sNext);
          EXPECT_GT(std::string(sPrev), std::string(sNext));
        }
      }
    }
    // The header row is drawn otherwise than the empty space below the rows.
    const INT nHeader = grid.GetOuterRowHeight(true, 0);
    ASSERT_GT(nHeader, 0);
    EXPECT_NE(surface.Pixel(40, nHeader / 2), surface.Pixel(40, rcHost.Height() - 4));
    grid.DestroyWindow();
  }
}

}  // namespace
