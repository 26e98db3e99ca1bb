// Tool box records: the relations, rows of icons, the exclusive selection
// and expansion with their notifications, the hot record and removal.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// Records what the records report.
class RecordingBox : public CExtToolBoxWnd {
 public:
  std::vector<std::string> m_events;
  void OnItemSelectionChanged(Item* pOld, Item* pNew) override { Log("sel", pOld, pNew); }
  void OnItemExpandedChanged(Item* pOld, Item* pNew) override { Log("exp", pOld, pNew); }
  void OnItemHoverChanged(Item* pOld, Item* pNew) override { Log("hot", pOld, pNew); }
  void OnItemRemoved(Item* pItem) override { m_events.push_back(std::string("rm ") + pItem->GetText()); }

 private:
  void Log(const char* what, Item* pOld, Item* pNew) {
    m_events.push_back(std::string(what) + " " + (pOld != NULL ? pOld->GetText() : "-") + ">" +
                       (pNew != NULL ? pNew->GetText() : "-"));
  }
};

std::string Join(std::vector<std::string>& events) {
  std::string s;
  for (const auto& e : events) s += (s.empty() ? "" : ", ") + e;
  events.clear();
  return s;
}

const char* Text(Item* pItem) { return pItem != NULL ? pItem->GetText() : "null"; }

}  // namespace

TEST(ToolBoxRecordsTest, RelationsWithAndWithoutVisibleOnly) {
  CExtToolBoxWnd box;
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  Item* pHidden = box.InsertItem(NULL, _T("H"));
  pHidden->ModifyFlags(0, Item::FLAG_VISIBLE);
  const LPCTSTR kTexts[] = {_T("a"), _T("b"), _T("c"), _T("d"), _T("e")};
  Item* arr[5];
  for (INT i = 0; i < 5; ++i) arr[i] = box.InsertItem(pGroup, kTexts[i]);
  arr[0]->ModifyFlags(0, Item::FLAG_VISIBLE);
  arr[4]->ModifyFlags(0, Item::FLAG_VISIBLE);
  // Icons in rows: a b c | d e.
  pGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  arr[2]->ModifyFlags(Item::FLAG_ROW_END, 0);
  Item* pOnlyHidden = box.InsertItem(pHidden, _T("x"));
  pOnlyHidden->ModifyFlags(0, Item::FLAG_VISIBLE);
  const struct {
    Item* pFrom;
    INT nRelation;
    bool bVisibleOnly;
    const char* expected;
  } kCases[] = {
      {arr[2], Item::RELATION_FIRST_SIBLING, false, "a"},
      {arr[2], Item::RELATION_FIRST_SIBLING, true, "b"},
      {arr[2], Item::RELATION_LAST_SIBLING, false, "e"},
      {arr[2], Item::RELATION_LAST_SIBLING, true, "d"},
      {pGroup, Item::RELATION_FIRST_CHILD, false, "a"},
      {pGroup, Item::RELATION_FIRST_CHILD, true, "b"},
      {pGroup, Item::RELATION_LAST_CHILD, true, "d"},
      {pHidden, Item::RELATION_LAST_CHILD, true, "null"},
      // Regression: no visible sibling gives null, never a hidden record.
      {pOnlyHidden, Item::RELATION_FIRST_SIBLING, true, "null"},
      {pOnlyHidden, Item::RELATION_LAST_SIBLING, true, "null"},
      {arr[1], Item::RELATION_ROW_START, false, "a"},
      {arr[1], Item::RELATION_ROW_END, false, "c"},
      {arr[3], Item::RELATION_ROW_START, false, "d"},
      {arr[3], Item::RELATION_ROW_END, false, "e"},
      {pGroup, Item::RELATION_ROW_END, false, "G"},
      {pGroup, Item::RELATION_PARENT, false, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_STREQ(c.expected, Text(c.pFrom->GetRelatedItem(c.nRelation, 0, c.bVisibleOnly)))
        << Text(c.pFrom) << " " << c.nRelation << " " << c.bVisibleOnly;
  }
  EXPECT_EQ(1, arr[2]->GetColumnInRow(true));
  EXPECT_EQ(2, arr[2]->GetColumnInRow(false));
  EXPECT_EQ(0, pGroup->GetColumnInRow(false));
  EXPECT_EQ(3, arr[3]->GetIndexInParent(false));
  EXPECT_EQ(2, arr[3]->GetIndexInParent(true));
  EXPECT_EQ(3, arr[3]->GetSiblingCount(true));
  EXPECT_EQ(2, pGroup->GetSiblingCount(false));
  EXPECT_TRUE(pGroup->IsVisibleInTree());
  EXPECT_FALSE(box.GetRootItem()->IsVisibleInTree());
  EXPECT_FALSE(box.InsertItem(pHidden, _T("y"))->IsVisibleInTree());
  EXPECT_TRUE(arr[1]->IsVisibleInTree());
  // A list group: no rows, no columns.
  pGroup->ModifyFlags(Item::FLAG_LIST_VIEW, 0);
  EXPECT_EQ(0, arr[2]->GetColumnInRow(false));
  EXPECT_EQ(arr[2], arr[2]->GetRelatedItem(Item::RELATION_ROW_START));
}

TEST(ToolBoxRecordsTest, VerticalNeighboursInRowsAndAcrossGroups) {
  CExtToolBoxWnd box;
  Item* pFirst = box.InsertItem(NULL, _T("F"));
  Item* pIcons = box.InsertItem(NULL, _T("G"));
  Item* pLast = box.InsertItem(NULL, _T("L"));
  const LPCTSTR kF[] = {_T("f0"), _T("f1"), _T("f2")};
  for (LPCTSTR p : kF) box.InsertItem(pFirst, p);
  const LPCTSTR kG[] = {_T("a"), _T("b"), _T("c"), _T("d"), _T("e")};
  Item* arr[5];
  for (INT i = 0; i < 5; ++i) arr[i] = box.InsertItem(pIcons, kG[i]);
  const LPCTSTR kL[] = {_T("l0"), _T("l1"), _T("l2")};
  for (LPCTSTR p : kL) box.InsertItem(pLast, p);
  // Icons: a b c | d e; the first group one row of icons, the last a list.
  pIcons->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  pFirst->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  arr[2]->ModifyFlags(Item::FLAG_ROW_END, 0);
  const struct {
    Item* pFrom;
    INT nCount;
    bool bAcross;
    const char* expected;
  } kCases[] = {
      {arr[1], 1, false, "e"},   {arr[2], 1, false, "e"},  // clamped to the row's end
      {arr[4], -1, false, "b"},  {arr[0], -1, false, "a"},  // no row above: itself
      {arr[0], 0, false, "a"},   {arr[3], 1, false, "d"},
      {arr[4], 1, true, "l1"},   {arr[3], 1, true, "l0"},
      {arr[1], -1, true, "f1"},  {arr[2], -1, true, "f2"},
      {pIcons, 1, true, "G"},    // groups are their own neighbours
  };
  for (const auto& c : kCases) {
    const DWORD dwAcross = CExtToolBoxWnd::STYLE_KEYS_ACROSS_GROUPS;
    box.ModifyToolBoxStyle(c.bAcross ? dwAcross : 0, c.bAcross ? 0 : dwAcross);
    EXPECT_STREQ(c.expected,
                 Text(c.pFrom->GetRelatedItem(Item::RELATION_VERTICAL, c.nCount, true)))
        << Text(c.pFrom) << " " << c.nCount << " " << c.bAcross;
  }
  // In a list group one sibling step, the record itself at the ends.
  Item* pL0 = pLast->GetRelatedItem(Item::RELATION_FIRST_CHILD);
  EXPECT_STREQ("l1", Text(pL0->GetRelatedItem(Item::RELATION_VERTICAL, 1, true)));
  EXPECT_STREQ("l0", Text(pL0->GetRelatedItem(Item::RELATION_VERTICAL, -1, true)));
}

TEST(ToolBoxRecordsTest, SelectionAndExpansionStayExclusiveAndAreReported) {
  RecordingBox box;
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  Item* pOther = box.InsertItem(NULL, _T("O"));
  Item* pA = box.InsertItem(pGroup, _T("a"));
  Item* pB = box.InsertItem(pGroup, _T("b"));
  Item* pC = box.InsertItem(pGroup, _T("c"));
  const struct {
    Item* pItem;
    DWORD dwAdd, dwRemove;
    const char* events;
  } kSteps[] = {
      {pA, Item::FLAG_SELECTED, 0, "sel ->a"},
      {pC, Item::FLAG_SELECTED, 0, "sel a>c"},
      {pC, Item::FLAG_SELECTED, 0, ""},  // already selected
      {pB, Item::FLAG_SELECTED, 0, "sel c>b"},
      {pB, 0, Item::FLAG_SELECTED, "sel b>-"},
      {pGroup, Item::FLAG_EXPANDED, 0, "exp ->G"},
      {pOther, Item::FLAG_EXPANDED, 0, "exp G>O"},
      {pOther, 0, Item::FLAG_EXPANDED, "exp O>-"},
      {pA, Item::FLAG_HOT, 0, "hot ->a"},
      {pB, Item::FLAG_HOT, 0, "hot a>b"},
      {pB, Item::FLAG_HOT, 0, ""},
      {pB, 0, Item::FLAG_HOT, ""},  // the hot record goes without a word
  };
  for (const auto& s : kSteps) {
    s.pItem->ModifyFlags(s.dwAdd, s.dwRemove);
    EXPECT_EQ(s.events, Join(box.m_events)) << Text(s.pItem) << " +" << s.dwAdd;
  }
  EXPECT_EQ(0u, pA->GetFlags() & (Item::FLAG_SELECTED | Item::FLAG_HOT));
  EXPECT_EQ(0u, pC->GetFlags() & Item::FLAG_SELECTED);
  EXPECT_EQ(0u, pGroup->GetFlags() & Item::FLAG_EXPANDED);
  EXPECT_EQ(NULL, box.GetHotItem());
  pC->ModifyFlags(Item::FLAG_SELECTED, 0);
  EXPECT_EQ(pC, pGroup->GetSelectedChild());
  pC->ModifyFlags(0, Item::FLAG_VISIBLE);
  EXPECT_EQ(NULL, pGroup->GetSelectedChild());
  // The side of the expanded sibling.
  pOther->ModifyFlags(Item::FLAG_EXPANDED, 0);
  EXPECT_EQ(1, pGroup->GetSideOfExpanded());
  EXPECT_EQ(0, pOther->GetSideOfExpanded());
  pGroup->ModifyFlags(Item::FLAG_EXPANDED, 0);
  EXPECT_EQ(-1, pOther->GetSideOfExpanded());
}

TEST(ToolBoxRecordsTest, RemovingRecordsLeavesNoReferenceBehind) {
  RecordingBox box;
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  Item* pA = box.InsertItem(pGroup, _T("a"));
  Item* pB = box.InsertItem(pGroup, _T("b"));
  box.InsertItem(pGroup, _T("c"));
  Item* pOther = box.InsertItem(NULL, _T("O"));
  box.InsertItem(pOther, _T("o"));
  pA->ModifyFlags(Item::FLAG_HOT, 0);
  box.SetPressedItem(pB);
  box.m_events.clear();
  // The hot record, first in its group.
  box.RemoveItem(pA);
  EXPECT_EQ("rm a", Join(box.m_events));
  EXPECT_EQ(NULL, box.GetHotItem());
  EXPECT_STREQ("b", Text(pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD)));
  EXPECT_EQ(NULL, pB->GetRelatedItem(Item::RELATION_SIBLING, -1));
  // The pressed record.
  box.RemoveItem(pB);
  EXPECT_EQ(NULL, box.GetPressedItem());
  EXPECT_EQ(1, pGroup->GetChildCount());
  box.m_events.clear();
  // A group goes with its items, the items reported first.
  box.RemoveItem(pGroup);
  EXPECT_EQ("rm c, rm G", Join(box.m_events));
  EXPECT_STREQ("O", Text(box.GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD)));
  EXPECT_EQ(NULL, pOther->GetRelatedItem(Item::RELATION_SIBLING, -1));
  box.RemoveItem(box.GetRootItem());  // the root stays
  box.RemoveAllItems();
  EXPECT_EQ("rm o, rm O", Join(box.m_events));
  EXPECT_EQ(0, box.GetRootItem()->GetChildCount());
}
