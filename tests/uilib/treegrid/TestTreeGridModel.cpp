// Tree nodes and the tree data provider, headless. Every test checks the
// tree's invariants after each operation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "tests/uilib/treegrid/TreeTestSupport.h"
#include "uilib/treegrid/TreeGridCast.h"

using treegrid_tests::TreeIsConsistent;

namespace {

typedef CExtTreeGridCellNode Node;

// root: a(a0, a1(a10), a2), b, c(c0); everything expanded but c.
struct SmallTree {
  CExtTreeGridDataProvider dp;
  Node *a, *a0, *a1, *a10, *a2, *b, *c, *c0;
  SmallTree() {
    a = dp.InsertNodes(NULL, -1, 3);
    b = a->GetNextSibling();
    c = b->GetNextSibling();
    a0 = dp.InsertNodes(a, -1, 3);
    a1 = a0->GetNextSibling();
    a2 = a1->GetNextSibling();
    a10 = dp.InsertNodes(a1, 0, 1);
    c0 = dp.InsertNodes(c, 0, 1);
    dp.ExpandNode(a, CExtTreeGridDataProvider::EXPAND_EXPAND);
    dp.ExpandNode(a1, CExtTreeGridDataProvider::EXPAND_EXPAND);
  }
};

TEST(TreeGridNode, FlatIndexesOfRootAndFirstNode) {
  SmallTree t;
  ASSERT_TRUE(TreeIsConsistent(t.dp));
  Node* pRoot = t.dp.GetRootNode();
  for (bool bShown : {false, true}) {
    EXPECT_EQ(0, pRoot->CalcFlatIndex(bShown));
    EXPECT_EQ(0, t.a->CalcFlatIndex(bShown));
  }
  // a a0 a1 a10 a2 b c (c0 hidden): shown positions and storage positions.
  struct { Node* p; INT nAll; INT nShown; } cases[] = {
      {t.a0, 1, 1}, {t.a10, 3, 3}, {t.a2, 4, 4}, {t.b, 5, 5}, {t.c, 6, 6}, {t.c0, 7, 7}};
  for (const auto& k : cases) {
    EXPECT_EQ(k.nAll, k.p->CalcFlatIndex(false));
    EXPECT_EQ(k.nShown, k.p->CalcFlatIndex(true));
  }
  EXPECT_EQ(1, t.a->GetLevel());
  EXPECT_EQ(3, t.a10->GetLevel());
  EXPECT_EQ(0, pRoot->GetLevel());
}

TEST(TreeGridNode, ExpandStateAndShownInTree) {
  SmallTree t;
  // A childless node keeps its flag but answers no expand state.
  t.b->SetExpanded(true);
  EXPECT_TRUE(t.b->IsExpanded());
  EXPECT_EQ(0, t.b->GetExpandState());
  EXPECT_EQ(1, t.a->GetExpandState());
  EXPECT_EQ(2, t.c->GetExpandState());
  EXPECT_TRUE(t.dp.GetRootNode()->IsShownInTree());
  for (Node* p : {t.a, t.b, t.c, t.a10}) EXPECT_TRUE(p->IsShownInTree());
  EXPECT_FALSE(t.c0->IsShownInTree());
}

TEST(TreeGridNode, FindNextAndPrevAtTheEnds) {
  SmallTree t;
  struct {
    const char* name;
    Node* from;
    bool bSiblingsOnly, bWalkUp, bDescend;
    Node* expected;
  } next[] = {
      {"last top-level, walk-up", t.c, false, true, false, NULL},
      {"expanded with children, descend+walk-up", t.a, false, true, true, t.a0},
      {"collapsed with children, descend+walk-up", t.c, false, true, true, NULL},
      {"collapsed, descend without walk-up", t.c, false, false, true, t.c0},
      {"last child climbs", t.a10, false, true, false, t.a2},
      {"last child, siblings only", t.a2, true, true, true, NULL},
      {"last child, no walk-up", t.a2, false, false, false, NULL},
      {"last child of last top-level", t.c0, false, true, true, NULL},
  };
  for (const auto& k : next)
    EXPECT_EQ(k.expected, k.from->FindNextNode(k.bSiblingsOnly, k.bWalkUp, k.bDescend)) << k.name;
  t.b->SetExpanded(false);
  struct {
    const char* name;
    Node* from;
    bool bSiblingsOnly, bExpandedOnly;
    Node* expected;
  } prev[] = {
      {"first top-level", t.a, false, false, NULL},
      {"first top-level, siblings only", t.a, true, false, NULL},
      {"first child goes to parent", t.a0, false, false, t.a},
      {"first child, siblings only", t.a0, true, false, NULL},
      {"deepest last descendant", t.b, false, false, t.a2},
      {"descends to a10", t.a2, false, false, t.a10},
      {"stops at collapsed", t.a2, false, true, t.a10},
      {"siblings only", t.c, true, false, t.b},
  };
  for (const auto& k : prev) EXPECT_EQ(k.expected, k.from->FindPrevNode(k.bSiblingsOnly, k.bExpandedOnly)) << k.name;
  // The collapsed node stops an expanded-only descent at itself.
  t.dp.ExpandNode(t.a1, CExtTreeGridDataProvider::EXPAND_COLLAPSE);
  EXPECT_EQ(t.a1, t.a2->FindPrevNode(false, true));
  EXPECT_EQ(t.a10, t.a2->FindPrevNode(false, false));
  EXPECT_TRUE(TreeIsConsistent(t.dp));
}

TEST(TreeGridNode, CloneIsUnlinkedAndCollapsed) {
  SmallTree t;
  t.a->SetIndent(7);
  t.a->ModifyStyle(0x30);
  t.a->SetLParam(42);
  t.a->SetExtent(33, 0);
  t.a->SetExtent(5, -1);
  t.a->SetExtraSpace(4, true);
  IMalloc* pMalloc = t.dp.GetStorageProvider().GetCellAllocator();
  for (IMalloc* pTarget : {pMalloc, (IMalloc*)NULL}) {
    CExtGridCell* pCell = t.a->Clone(pTarget);
    ASSERT_NE(nullptr, pCell);
    Node* pClone = TREEGRID_DOWNCAST(CExtTreeGridCellNode, pCell);
    ASSERT_NE(nullptr, pClone);
    EXPECT_EQ(NULL, pClone->GetParent());
    EXPECT_EQ(0, pClone->GetChildCount());
    EXPECT_EQ(NULL, pClone->GetNextSibling());
    EXPECT_FALSE(pClone->IsExpanded());
    EXPECT_EQ(-1, pClone->GetIndent());
    EXPECT_EQ(0u, pClone->GetDescendantCount());
    EXPECT_EQ(t.a->GetStyle(), pClone->GetStyle());
    EXPECT_EQ(42, pClone->GetLParam());
    INT n = 0;
    EXPECT_TRUE(pClone->GetExtent(n, 0));
    EXPECT_EQ(33, n);
    EXPECT_TRUE(pClone->GetExtent(n, -1));
    EXPECT_EQ(5, n);
    EXPECT_TRUE(pClone->GetExtraSpace(n, true));
    EXPECT_EQ(4, n);
    if (pTarget != NULL) {
      CExtGridCell::DestroyInAllocator(pClone, pTarget);
    } else {
      delete pClone;
    }
  }
  EXPECT_TRUE(TreeIsConsistent(t.dp));
}

TEST(TreeGridProvider, FirstUseMakesReservedColumnRowAndRoot) {
  CExtTreeGridDataProvider dp;
  EXPECT_EQ(0u, dp.GetRowCount());
  EXPECT_EQ(0u, dp.GetVisibleNodeCount());
  Node* pRoot = dp.GetRootNode();
  ASSERT_NE(nullptr, pRoot);
  EXPECT_TRUE(pRoot->IsExpanded());
  EXPECT_EQ(1u, dp.GetReservedColumnCount());
  EXPECT_EQ(1u, dp.GetReservedRowCount());
  CExtGridDataProviderMemory& storage = dp.GetStorageProvider();
  EXPECT_EQ(1u, storage.GetColumnCount());
  EXPECT_EQ(1u, storage.GetRowCount());
  ULONG nCols = 9, nRows = 9;
  storage.GetReservedCounts(&nCols, &nRows);
  EXPECT_EQ(1u, nCols);
  EXPECT_EQ(1u, nRows);
  EXPECT_EQ(0u, dp.GetRowCount());
  EXPECT_EQ(0u, dp.GetColumnCount());
  EXPECT_TRUE(TreeIsConsistent(dp));
}

TEST(TreeGridProvider, OutOfRangePositionsAppend) {
  for (INT nPos : {-1, 3, 99}) {
    CExtTreeGridDataProvider dp;
    Node* pFirst = dp.InsertNodes(NULL, -1, 3);
    ASSERT_TRUE(TreeIsConsistent(dp));
    Node* pNew = dp.InsertNodes(NULL, nPos, 2);
    ASSERT_TRUE(TreeIsConsistent(dp)) << nPos;
    EXPECT_EQ(3, pNew->GetSiblingIndex()) << nPos;
    EXPECT_EQ(pFirst, dp.GetRootNode()->GetChildAt(0));
    EXPECT_EQ(5u, dp.GetVisibleNodeCount());
  }
  // Inside the children it inserts there.
  CExtTreeGridDataProvider dp;
  Node* pFirst = dp.InsertNodes(NULL, -1, 3);
  Node* pMid = dp.InsertNodes(NULL, 1, 2);
  EXPECT_TRUE(TreeIsConsistent(dp));
  EXPECT_EQ(1, pMid->GetSiblingIndex());
  EXPECT_EQ(pFirst->GetNextSibling(), pMid);
  EXPECT_EQ(nullptr, dp.InsertNodes(NULL, 0, 0));
}

TEST(TreeGridProvider, InsertUnderCollapsedAddsNoRowsUntilExpanded) {
  CExtTreeGridDataProvider dp;
  Node* pTop = dp.InsertNodes(NULL, -1, 2);
  Node* pMid = dp.InsertNodes(pTop, -1, 1);
  // An expanded node below a collapsed ancestor keeps its shown count.
  dp.ExpandNode(pMid, CExtTreeGridDataProvider::EXPAND_EXPAND);
  ASSERT_TRUE(TreeIsConsistent(dp));
  const ULONG nRows = dp.GetRowCount();
  Node* pLeaves = dp.InsertNodes(pMid, -1, 3);
  ASSERT_TRUE(TreeIsConsistent(dp));
  EXPECT_EQ(nRows, dp.GetRowCount());
  EXPECT_EQ(3u, pMid->GetShownDescendantCount());
  EXPECT_EQ(0u, pTop->GetShownDescendantCount());
  EXPECT_TRUE(dp.ExpandNode(pTop, CExtTreeGridDataProvider::EXPAND_EXPAND));
  ASSERT_TRUE(TreeIsConsistent(dp));
  EXPECT_EQ(nRows + 4, dp.GetRowCount());
  // Rows: top, mid, three leaves in order, second top.
  EXPECT_EQ(pMid, dp.GetShownNodes()[1]);
  EXPECT_EQ(pLeaves, dp.GetShownNodes()[2]);
  EXPECT_EQ(pLeaves->GetNextSibling(), dp.GetShownNodes()[3]);
}

TEST(TreeGridProvider, RemoveRootEmptiesTreeAndLeafCountsNothing) {
  SmallTree t;
  EXPECT_EQ(0u, t.dp.RemoveNode(t.b, false));
  ASSERT_TRUE(TreeIsConsistent(t.dp));
  EXPECT_EQ(1u, t.dp.RemoveNode(t.c, false));  // c0 below the collapsed c
  ASSERT_TRUE(TreeIsConsistent(t.dp));
  Node* pRoot = t.dp.GetRootNode();
  EXPECT_EQ(5u, t.dp.RemoveNode(pRoot, false));
  ASSERT_TRUE(TreeIsConsistent(t.dp));
  EXPECT_EQ(pRoot, t.dp.GetRootNode());
  EXPECT_EQ(0, pRoot->GetChildCount());
  EXPECT_EQ(0u, t.dp.GetRowCount());
  EXPECT_EQ(1u, t.dp.GetStorageProvider().GetRowCount());
}

TEST(TreeGridProvider, ExpandActions) {
  SmallTree t;
  typedef CExtTreeGridDataProvider P;
  struct {
    Node* SmallTree::*node;
    INT nAction;
    bool bResult;
    bool bExpandedAfter;
  } cases[] = {
      {&SmallTree::a, P::EXPAND_EXPAND, false, true},   {&SmallTree::a, P::EXPAND_COLLAPSE, true, false},
      {&SmallTree::a, 0, false, false},                 {&SmallTree::a, P::EXPAND_TOGGLE, true, true},
      {&SmallTree::c, P::EXPAND_TOGGLE, true, true},    {&SmallTree::c, 7, true, false},
      {&SmallTree::a1, P::EXPAND_COLLAPSE, true, false}, {&SmallTree::a1, P::EXPAND_EXPAND, true, true},
  };
  for (const auto& k : cases) {
    Node* p = t.*k.node;
    EXPECT_EQ(k.bResult, t.dp.ExpandNode(p, k.nAction)) << k.nAction;
    EXPECT_EQ(k.bExpandedAfter, p->IsExpanded());
    ASSERT_TRUE(TreeIsConsistent(t.dp));
  }
}

TEST(TreeGridProvider, OuterRowComesFirstAndMapsToItsStorageRow) {
  CExtTreeGridDataProvider dp;
  // What the grid does when it gets one top outer row.
  EXPECT_FALSE(dp.SetReservedCounts(0, 1));
  ASSERT_TRUE(dp.InsertRows(0, 1));
  EXPECT_FALSE(dp.InsertRows(5, 1));  // node rows are not the grid's to insert
  EXPECT_FALSE(dp.RemoveRows(0, 1));
  ASSERT_TRUE(dp.InsertColumns(0, 2));
  Node* pFirst = dp.InsertNodes(NULL, -1, 3);
  ASSERT_TRUE(TreeIsConsistent(dp));
  EXPECT_EQ(4u, dp.GetRowCount());
  EXPECT_EQ(2u, dp.GetColumnCount());
  EXPECT_EQ(1u, dp.MapRowToStorageRow(0));
  EXPECT_EQ(2u, dp.MapRowToStorageRow(1));
  EXPECT_EQ(pFirst, dp.GetNodeAtRow(1));
  ULONG nCols = 9, nRows = 9;
  dp.GetReservedCounts(&nCols, &nRows);
  EXPECT_EQ(0u, nCols);
  EXPECT_EQ(1u, nRows);
  // A header cell and a node's cell stay apart and move with their rows.
  CExtGridCell* pHeader = dp.GetCell(1, 0, RUNTIME_CLASS(CExtGridCell));
  CExtGridCell* pCell = dp.GetNodeCell(pFirst->GetNextSibling(), 1, RUNTIME_CLASS(CExtGridCell));
  ASSERT_NE(nullptr, pHeader);
  ASSERT_NE(nullptr, pCell);
  EXPECT_EQ(pCell, dp.GetCell(1, 2));
  dp.InsertNodes(NULL, 0, 1);
  ASSERT_TRUE(TreeIsConsistent(dp));
  EXPECT_EQ(pHeader, dp.GetCell(1, 0));
  EXPECT_EQ(pCell, dp.GetCell(1, 3));
  EXPECT_EQ(nullptr, dp.GetNodeCell(dp.GetRootNode(), 1));
  EXPECT_THROW(dp.MapRowToStorageRow(99), CInvalidArgException*);
}

TEST(TreeGridProvider, RowIndentSumsLevels) {
  SmallTree t;
  t.a1->SetIndent(5);
  t.a10->SetIndent(0);
  struct { INT nRow; INT nIndent; } cases[] = {{0, 19}, {1, 38}, {2, 24}, {3, 24}, {5, 19}};
  for (const auto& k : cases) EXPECT_EQ(k.nIndent, t.dp.CalcRowIndent(ULONG(k.nRow))) << k.nRow;
}

TEST(TreeGridProvider, ReservedColumnsMoveGridColumns) {
  CExtTreeGridDataProvider dp;
  ASSERT_TRUE(dp.InsertColumns(0, 3));
  Node* p = dp.InsertNodes(NULL, -1, 1);
  CExtGridCell* cells[3];
  for (ULONG i = 0; i < 3; ++i) {
    cells[i] = dp.GetNodeCell(p, i, RUNTIME_CLASS(CExtGridCell));
    cells[i]->SetLParam(LPARAM(i));
  }
  EXPECT_FALSE(dp.ReserveColumns(3, 1, 1));
  EXPECT_FALSE(dp.ReserveColumns(0, 1, 2));
  ASSERT_TRUE(dp.ReserveColumns(1, 1, 1));
  EXPECT_EQ(2u, dp.GetReservedColumnCount());
  EXPECT_EQ(2u, dp.GetColumnCount());
  EXPECT_EQ(cells[0], dp.GetNodeCell(p, 0));
  EXPECT_EQ(cells[2], dp.GetNodeCell(p, 1));
  EXPECT_EQ(cells[1], dp.GetStorageProvider().GetCell(1, 1));
  EXPECT_FALSE(dp.UnreserveColumns(0, 1, 0));
  EXPECT_FALSE(dp.UnreserveColumns(2, 1, 0));
  ASSERT_TRUE(dp.UnreserveColumns(1, 1, 2));
  EXPECT_EQ(1u, dp.GetReservedColumnCount());
  for (ULONG i = 0; i < 2; ++i) EXPECT_EQ(cells[i == 0 ? 0 : 2], dp.GetNodeCell(p, i));
  EXPECT_EQ(cells[1], dp.GetNodeCell(p, 2));
  ASSERT_TRUE(dp.SetReservedColumnCount(3));
  EXPECT_EQ(3u, dp.GetColumnCount());
  EXPECT_EQ(cells[0], dp.GetNodeCell(p, 0));
  ASSERT_TRUE(dp.SetReservedColumnCount(1));
  EXPECT_EQ(cells[1], dp.GetNodeCell(p, 2));
  EXPECT_FALSE(dp.SetReservedColumnCount(0));
  EXPECT_TRUE(TreeIsConsistent(dp));
}

// Seeded random operations: every step keeps the invariants.
TEST(TreeGridProvider, RandomSequencesKeepInvariants) {
  for (unsigned nSeed : {1u, 7u, 2026u, 424242u}) {
    std::mt19937 rng(nSeed);
    CExtTreeGridDataProvider dp;
    std::vector<Node*> nodes;
    auto collect = [&]() {
      nodes.clear();
      std::vector<Node*> stack{dp.GetRootNode()};
      while (!stack.empty()) {
        Node* p = stack.back();
        stack.pop_back();
        nodes.push_back(p);
        for (INT i = 0; i < p->GetChildCount(); ++i) stack.push_back(p->GetChildAt(i));
      }
    };
    for (int nStep = 0; nStep < 400; ++nStep) {
      collect();
      Node* p = nodes[rng() % nodes.size()];
      const unsigned nOp = rng() % 10;
      if (nOp < 4) {
        dp.InsertNodes(p, INT(rng() % 5) - 1, 1 + rng() % 3);
      } else if (nOp < 6) {
        if (p != dp.GetRootNode()) {
          dp.RemoveNode(p, rng() % 4 == 0);
        }
      } else if (nOp < 9) {
        if (p != dp.GetRootNode()) dp.ExpandNode(p, INT(1 + rng() % 3));
      } else if (rng() % 8 == 0) {
        dp.RemoveNode(dp.GetRootNode(), true);
      }
      ASSERT_TRUE(TreeIsConsistent(dp)) << "seed " << nSeed << " step " << nStep << " op " << nOp;
    }
  }
}

}  // namespace

// Allocation of the children's running sums fails while this is set: the
// nodes walk their children instead.
namespace {
bool g_bFailNothrowNew = false;
int g_nRefusedNew = 0;
}  // namespace

void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept {
  if (g_bFailNothrowNew) {
    ++g_nRefusedNew;
    return nullptr;
  }
  return std::malloc(nSize != 0 ? nSize : 1);
}

void* operator new[](std::size_t nSize, const std::nothrow_t&) noexcept {
  if (g_bFailNothrowNew) {
    ++g_nRefusedNew;
    return nullptr;
  }
  return std::malloc(nSize != 0 ? nSize : 1);
}

namespace {

// Every answer of the sums over a node's children: the rows before each
// child (all and shown) and the child holding each shown row.
std::vector<ULONG> AnswersOf(const Node* pNode) {
  std::vector<ULONG> v;
  const INT nCount = pNode->GetChildCount();
  for (INT i = 0; i <= nCount; ++i) {
    v.push_back(pNode->SumOfChildrenBefore(i, false));
    v.push_back(pNode->SumOfChildrenBefore(i, true));
  }
  for (ULONG nRow = 0; nRow <= pNode->GetShownDescendantCount(); ++nRow) {
    ULONG nOffset = nRow, nAllBefore = 0;
    const INT nChild = pNode->FindChildOfShownRow(nOffset, nAllBefore);
    v.push_back(ULONG(nChild));
    v.push_back(nChild >= 0 ? nOffset : 0);
    v.push_back(nChild >= 0 ? nAllBefore : 0);
  }
  return v;
}

}  // namespace

TEST(TreeGridNode, WithoutMemoryForTheSumsTheWalkGivesTheSameRows) {
  // Children with subtrees of different sizes, some collapsed.
  CExtTreeGridDataProvider dp;
  Node* pFirst = dp.InsertNodes(NULL, -1, 7);
  std::vector<Node*> nodes;
  for (Node* p = pFirst; p != NULL; p = p->GetNextSibling()) nodes.push_back(p);
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i % 3 == 1) continue;  // a leaf
    Node* pChild = dp.InsertNodes(nodes[i], -1, ULONG(i + 1));
    if (i == 2) dp.InsertNodes(pChild, -1, 5);
    if (i % 2 == 0) dp.ExpandNode(nodes[i], CExtTreeGridDataProvider::EXPAND_EXPAND);
    if (i == 2) dp.ExpandNode(pChild, CExtTreeGridDataProvider::EXPAND_EXPAND);
  }
  ASSERT_TRUE(TreeIsConsistent(dp));
  Node* pRoot = dp.GetRootNode();
  std::vector<const Node*> parents = {pRoot, nodes[0], nodes[2], nodes[2]->GetChildAt(0), nodes[5]};
  std::vector<std::vector<ULONG>> withSums;
  for (const Node* p : parents) withSums.push_back(AnswersOf(p));

  for (const Node* p : parents) p->InvalidateChildSums();
  g_nRefusedNew = 0;
  g_bFailNothrowNew = true;
  std::vector<std::vector<ULONG>> walked;
  for (const Node* p : parents) walked.push_back(AnswersOf(p));
  g_bFailNothrowNew = false;
  EXPECT_GT(g_nRefusedNew, 0) << "the sums were asked for and refused";
  for (size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(withSums[i], walked[i]) << "parent " << i;
  // Both agree with the rows the structure itself counts.
  EXPECT_EQ(pRoot->CountShownDescendants(), pRoot->GetShownDescendantCount());
  EXPECT_TRUE(TreeIsConsistent(dp));
}
