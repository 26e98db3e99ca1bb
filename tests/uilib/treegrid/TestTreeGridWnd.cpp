// The tree grid window: keys, clicks and painting with real input.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"

using testing_support::WaitFor;
using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtTreeGridCellNode Node;
typedef CExtTreeGridDataProvider TreeDP;
typedef CExtGridHitTestInfo HT;

// root: a(a0(a00), a1), b, c(c0); a expanded; two columns.
struct TreeFixture {
  std::unique_ptr<grid_tests::CGridHost> host;
  CExtTreeGridWnd grid;
  Node *a, *a0, *a00, *a1, *b, *c, *c0;
  TreeFixture() {
    host.reset(new grid_tests::CGridHost(true, {60, 60, 460, 360}));
    grid.SetDefaultColumnWidth(120, false);
    // No editing by clicks or keys: these tests look at the outline only.
    grid.ModifyBehaviorStyle(0, 0x081E0000, false);
    grid_tests::MakeGrid(grid, *host, 400, 300, CExtGridBaseWnd::GRID_FOCUS_CELLS);
    grid.InsertColumns(0, 2, false);
    a = grid.InsertNodes(NULL, -1, 3, false);
    b = a->GetNextSibling();
    c = b->GetNextSibling();
    a0 = grid.InsertNodes(a, -1, 2, false);
    a1 = a0->GetNextSibling();
    a00 = grid.InsertNodes(a0, -1, 1, false);
    c0 = grid.InsertNodes(c, -1, 1, false);
    grid.ExpandNode(a, TreeDP::EXPAND_EXPAND, false);
    const char* names[] = {"a", "a0", "a00", "a1", "b", "c", "c0"};
    Node* nodes[] = {a, a0, a00, a1, b, c, c0};
    for (int i = 0; i < 7; ++i) {
      for (LONG col = 0; col < 2; ++col) {
        CExtGridCell* pCell = grid.GetNodeCell(nodes[i], col, 0, RUNTIME_CLASS(CExtGridCellString));
        if (pCell != NULL) pCell->SetText(names[i]);
      }
    }
    grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
    WaitFor([&] {
      ::SetForegroundWindow(host->GetSafeHwnd());
      return ::GetForegroundWindow() == host->GetSafeHwnd();
    });
    grid.SetFocus();
    WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); });
  }
  ~TreeFixture() {
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  CRect Inner(Node* p) {
    CRect rcCell, rcInner;
    grid.CalcCellRects(0, grid.GetNodeShownRow(p), 0, 0, &rcCell, &rcInner, NULL, NULL);
    return rcInner;
  }
  CRect Cell(Node* p, LONG col = 0) {
    CRect rcCell, rcInner;
    grid.CalcCellRects(col, grid.GetNodeShownRow(p), 0, 0, &rcCell, &rcInner, NULL, NULL);
    return rcCell;
  }
  POINT Screen(CPoint pt) { return grid_tests::ScreenPt(grid, pt.x, pt.y); }
  // The middle of the node's expand button.
  CPoint ButtonPoint(Node* p) {
    const CRect rc = Inner(p);
    return CPoint(rc.left - 10, (rc.top + rc.bottom) / 2);
  }
  bool Focus(Node* p, LONG col) {
    grid.FocusNode(p, col, true);
    return grid.GetFocusedNode() == p && grid.GetFocusedCell().x == col;
  }
};

TEST(TreeGridWnd, LeftOnCollapsedTopLevelNodeMovesLikeTheGrid) {
  TreeFixture fx;
  ASSERT_TRUE(fx.Focus(fx.c, 1));
  testing_support::input::Tap(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return fx.grid.GetFocusedCell().x == 0; }));
  EXPECT_EQ(fx.c, fx.grid.GetFocusedNode());
  EXPECT_FALSE(fx.c->IsExpanded());
  // On an expanded node Left collapses; on a collapsed child it goes to the
  // parent.
  ASSERT_TRUE(fx.Focus(fx.a1, 0));
  testing_support::input::Tap(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return fx.grid.GetFocusedNode() == fx.a; }));
  testing_support::input::Tap(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return !fx.a->IsExpanded(); }));
  testing_support::input::Tap(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] { return fx.a->IsExpanded(); }));
  EXPECT_TRUE(TreeIsConsistent(*fx.grid.GetTreeDataProvider()));
}

TEST(TreeGridWnd, KeypadPlusAndMinus) {
  TreeFixture fx;
  struct {
    Node* TreeFixture::*node;
    WORD vk;
    bool bExpandedAfter;
    LONG nRowsAfter;
  } cases[] = {
      {&TreeFixture::b, VK_ADD, false, 5},       // a leaf: handled, nothing changes
      {&TreeFixture::c, VK_ADD, true, 6},        {&TreeFixture::c, VK_ADD, true, 6},
      {&TreeFixture::c, VK_SUBTRACT, false, 5},  {&TreeFixture::c, VK_SUBTRACT, false, 5},
  };
  for (const auto& k : cases) {
    Node* p = fx.*k.node;
    ASSERT_TRUE(fx.Focus(p, 1) || fx.grid.GetFocusedNode() == p);
    testing_support::input::Tap(k.vk);
    EXPECT_TRUE(WaitFor([&] { return fx.grid.GetRowCount() == k.nRowsAfter && p->IsExpanded() == k.bExpandedAfter; }))
        << k.vk;
    EXPECT_EQ(p, fx.grid.GetFocusedNode());
    EXPECT_EQ(1, fx.grid.GetFocusedCell().x);
    ASSERT_TRUE(TreeIsConsistent(*fx.grid.GetTreeDataProvider()));
  }
}

TEST(TreeGridWnd, PressOnButtonTogglesBesideItSelects) {
  TreeFixture fx;
  // a0 sits at level 2: its outline area holds a's slot, then its button.
  const CRect rcCell = fx.Cell(fx.a0), rcInner = fx.Inner(fx.a0);
  ASSERT_EQ(rcCell.left + 38, rcInner.left);
  CExtGridHitTestInfo ht(CPoint(rcCell.left + 5, rcCell.CenterPoint().y));
  fx.grid.HitTest(ht, false, false);
  EXPECT_TRUE((ht.m_dwAreaFlags & CExtTreeGridWnd::HT_OUTLINE) != 0);
  EXPECT_FALSE((ht.m_dwAreaFlags & CExtTreeGridWnd::HT_EXPAND_BUTTON) != 0);
  CExtGridHitTestInfo htButton(fx.ButtonPoint(fx.a0));
  fx.grid.HitTest(htButton, false, false);
  EXPECT_EQ(DWORD(CExtTreeGridWnd::HT_OUTLINE | CExtTreeGridWnd::HT_EXPAND_BUTTON | CExtTreeGridWnd::HT_BUTTON_COLLAPSED),
            htButton.m_dwAreaFlags & 0x1C0000);
  testing_support::input::Click(fx.Screen(CPoint(rcCell.left + 5, rcCell.CenterPoint().y)));
  EXPECT_TRUE(WaitFor([&] { return fx.grid.GetFocusedNode() == fx.a0; }));
  EXPECT_FALSE(fx.a0->IsExpanded());
  EXPECT_TRUE(fx.grid.IsCellSelected(0, fx.grid.GetNodeShownRow(fx.a0)));
  testing_support::input::Click(fx.Screen(fx.ButtonPoint(fx.a0)));
  EXPECT_TRUE(WaitFor([&] { return fx.a0->IsExpanded(); }));
  EXPECT_TRUE(TreeIsConsistent(*fx.grid.GetTreeDataProvider()));
}

TEST(TreeGridWnd, DoubleClickOnTextTogglesButNotOnTheCheckMark) {
  TreeFixture fx;
  const CRect rcText = fx.Cell(fx.a, 1);
  testing_support::input::DoubleClick(fx.Screen(rcText.CenterPoint()));
  EXPECT_TRUE(WaitFor([&] { return !fx.a->IsExpanded(); }));
  // A leaf does not toggle.
  testing_support::input::DoubleClick(fx.Screen(fx.Cell(fx.b, 1).CenterPoint()));
  EXPECT_TRUE(WaitFor([&] { return fx.grid.GetFocusedNode() == fx.b; }));
  // The check mark of a node with children keeps it as it is.
  CExtGridCell* pCell = fx.grid.GetNodeCell(fx.c, 1);
  ASSERT_NE(nullptr, pCell);
  pCell->ModifyStyle(CExtGridCell::__EGCS_CHECK);
  fx.grid.RedrawAfterLayout();
  CRect rcCheck;
  ASSERT_TRUE(fx.grid.CalcCellPartRects(1, fx.grid.GetNodeShownRow(fx.c), 0, 0, NULL, NULL, NULL, NULL, NULL, NULL,
                                        &rcCheck));
  ASSERT_FALSE(rcCheck.IsRectEmpty());
  testing_support::input::DoubleClick(fx.Screen(rcCheck.CenterPoint()));
  testing_support::PumpMessages(200);
  EXPECT_FALSE(fx.c->IsExpanded());
  testing_support::input::DoubleClick(fx.Screen(fx.Cell(fx.c, 0).CenterPoint() + CPoint(20, 0)));
  EXPECT_TRUE(WaitFor([&] { return fx.c->IsExpanded(); }));
}

TEST(TreeGridWnd, ExpandingMovesTheFocusToTheNode) {
  TreeFixture fx;
  ASSERT_TRUE(fx.Focus(fx.b, 1));
  testing_support::input::Click(fx.Screen(fx.ButtonPoint(fx.c)));
  EXPECT_TRUE(WaitFor([&] { return fx.c->IsExpanded(); }));
  EXPECT_EQ(fx.c, fx.grid.GetFocusedNode());
  EXPECT_EQ(1, fx.grid.GetFocusedCell().x);
}

// The 13 x 13 square around a point.
CRect Around(CPoint pt) { return CRect(pt.x - 6, pt.y - 6, pt.x + 7, pt.y + 7); }

// Counts the pixels of a colour inside a rectangle of the rendered grid.
int CountIn(const testing_support::DibSurface& s, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (x >= 0 && y >= 0 && x < s.width() && y < s.height() && s.Pixel(x, y) == clr) ++n;
  return n;
}

TEST(TreeGridWnd, ButtonsAreBoxesUnlessBothIconsAreSet) {
  TreeFixture fx;
  const COLORREF clrIcon = RGB(250, 10, 10);
  const COLORREF clrBox = g_PaintManager->ColorByIndex(1010);
  const CRect rcExpanded = Around(fx.ButtonPoint(fx.a));
  const CRect rcCollapsed = Around(fx.ButtonPoint(fx.c));
  auto render = [&](testing_support::DibSurface& s) {
    fx.grid.Invalidate();
    fx.grid.UpdateWindow();
    testing_support::RenderWindow(fx.grid.GetSafeHwnd(), s);
  };
  HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(clrIcon);
  ASSERT_NE(HICON(NULL), hIcon);
  struct { bool bExpandedIcon, bCollapsedIcon, bIcons; } cases[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& k : cases) {
    fx.grid.m_iconExpanded.Empty();
    fx.grid.m_iconCollapsed.Empty();
    if (k.bExpandedIcon) fx.grid.m_iconExpanded.AssignFromIconHandle(hIcon, true);
    if (k.bCollapsedIcon) fx.grid.m_iconCollapsed.AssignFromIconHandle(hIcon, true);
    testing_support::DibSurface s(400, 300);
    render(s);
    for (const CRect& rc : {rcExpanded, rcCollapsed}) {
      EXPECT_EQ(k.bIcons, CountIn(s, rc, clrIcon) > 10) << k.bExpandedIcon << k.bCollapsedIcon;
      EXPECT_EQ(!k.bIcons, CountIn(s, rc, clrBox) >= 32) << k.bExpandedIcon << k.bCollapsedIcon;
    }
  }
  ::DestroyIcon(hIcon);
}

TEST(TreeGridWnd, NoButtonAtIndentZeroWithoutTheOption) {
  TreeFixture fx;
  fx.a0->SetIndent(0);
  fx.grid.RedrawAfterLayout();
  const CRect rcCell = fx.Cell(fx.a0), rcInner = fx.Inner(fx.a0);
  ASSERT_EQ(rcCell.left + 19, rcInner.left);
  const CPoint pt(rcInner.left - 9, rcCell.CenterPoint().y);
  const COLORREF clrBox = g_PaintManager->ColorByIndex(1010);
  for (bool bOption : {false, true}) {
    fx.grid.m_nTreeOptions = BYTE(CExtTreeGridWnd::TREE_OPT_FILLED_BOXES |
                                  (bOption ? CExtTreeGridWnd::TREE_OPT_BUTTON_AT_ZERO_INDENT : 0));
    CExtGridHitTestInfo ht(pt);
    fx.grid.HitTest(ht, false, false);
    EXPECT_EQ(bOption, (ht.m_dwAreaFlags & CExtTreeGridWnd::HT_EXPAND_BUTTON) != 0);
    testing_support::DibSurface s(400, 300);
    fx.grid.Invalidate();
    fx.grid.UpdateWindow();
    testing_support::RenderWindow(fx.grid.GetSafeHwnd(), s);
    EXPECT_EQ(bOption, CountIn(s, Around(pt), clrBox) >= 32) << bOption;
  }
}

TEST(TreeGridWnd, NodeNavigationAnswersNullAtTheEnds) {
  CExtTreeGridWnd grid;
  Node* a = grid.InsertNodes(NULL, -1, 2, false);
  Node* a0 = grid.InsertNodes(a, -1, 2, false);
  Node* pRoot = grid.GetRootNode();
  struct { const char* name; Node* got; Node* expected; } cases[] = {
      {"first child of a leaf", grid.GetFirstChild(a0), NULL},
      {"last child of a leaf", grid.GetLastChild(a0), NULL},
      {"first child of null", grid.GetFirstChild(NULL), NULL},
      {"first child of the root", grid.GetFirstChild(pRoot), NULL},
      {"first child", grid.GetFirstChild(a), a0},
      {"last child", grid.GetLastChild(a), a0->GetNextSibling()},
      {"first sibling of a top-level node", grid.GetFirstSibling(a), NULL},
      {"last sibling", grid.GetLastSibling(a0), a0->GetNextSibling()},
      {"parent of a top-level node", grid.GetParentNode(a), pRoot},
  };
  for (const auto& k : cases) EXPECT_EQ(k.expected, k.got) << k.name;
  EXPECT_THROW(grid.GetChildAt(a0, 0), CInvalidArgException*);
  EXPECT_EQ(-1, grid.GetNodeShownRow(a0));
  EXPECT_TRUE(grid.EnsureNodeVisible(a0, false));
  EXPECT_EQ(1, grid.GetNodeShownRow(a0));
  EXPECT_EQ(0, grid.GetNodeExpandState(NULL));
  EXPECT_TRUE(TreeIsConsistent(*grid.GetTreeDataProvider()));
}

}  // namespace
