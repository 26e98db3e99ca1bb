// The tab strip's item model: positions, selection and the one active item
// per group.

#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

typedef CExtTabWnd::TAB_ITEM_INFO Item;

// The item styles' group and active marks as text, one letter per item:
// upper case starts a group, '*' follows an item active in its group.
std::string Marks(const CExtTabWnd& tabs) {
  std::string s;
  for (INT i = 0; i < tabs.GetItemCount(); ++i) {
    const Item* p = tabs.GetItem(i);
    s += p->IsGroupStart() ? char('A' + i) : char('a' + i);
    if (p->IsInGroupActive()) s += '*';
  }
  return s;
}

}  // namespace

TEST(TabWndItemsTest, InsertionKeepsTheSelectedItemAndLinksNeighbours) {
  CExtTabWnd tabs;
  Item* pB = tabs.InsertItem("b");
  Item* pC = tabs.InsertItem("c", NULL, 0, 7);  // past the end: appended
  EXPECT_EQ(-1, tabs.SelectItem(1));
  Item* pA = tabs.InsertItem("a", NULL, 0, 0);
  EXPECT_EQ(2, tabs.GetSelectedIndex());
  EXPECT_EQ(pC, tabs.GetSelectedItem());
  EXPECT_EQ(pA, pB->GetPrev());
  EXPECT_EQ(pB, pA->GetNext());
  EXPECT_EQ(1, pB->GetIndex());
  EXPECT_EQ(nullptr, tabs.GetItem(3));
  EXPECT_EQ(nullptr, tabs.GetItem(-1));

  tabs.InsertItem("hidden", NULL, CExtTabWnd::ITEM_HIDDEN);
  EXPECT_EQ(3, tabs.GetVisibleItemCount());
  tabs.GetItem(3)->ModifyItemStyle(CExtTabWnd::ITEM_HIDDEN, 0);
  EXPECT_EQ(4, tabs.GetVisibleItemCount());
}

TEST(TabWndItemsTest, SelectionRefusesDisabledItemsAndClearsWithMinusOne) {
  CExtTabWnd tabs;
  tabs.InsertItem("a");
  tabs.InsertItem("b", NULL, CExtTabWnd::ITEM_DISABLED);
  tabs.SelectItem(0);
  EXPECT_EQ(0, tabs.SelectItem(1));
  EXPECT_EQ(0, tabs.GetSelectedIndex());
  EXPECT_TRUE(tabs.GetItem(0)->IsSelected());

  EXPECT_EQ(0, tabs.SelectItem(-1));
  EXPECT_EQ(-1, tabs.GetSelectedIndex());
  EXPECT_FALSE(tabs.GetItem(0)->IsSelected());
}

TEST(TabWndItemsTest, OneItemIsActivePerGroup) {
  CExtTabWnd tabs;
  const DWORD G = CExtTabWnd::ITEM_GROUP_START;
  for (DWORD dwStyle : {G, DWORD(0), DWORD(0), G, DWORD(0)}) tabs.InsertItem("", NULL, dwStyle);
  EXPECT_EQ(&*tabs.GetItem(0), tabs.GetItem(2)->GetFirstInGroup());
  EXPECT_EQ(&*tabs.GetItem(2), tabs.GetItem(0)->GetLastInGroup());
  EXPECT_EQ(&*tabs.GetItem(4), tabs.GetItem(3)->GetLastInGroup());
  EXPECT_EQ(&*tabs.GetItem(3), tabs.GetItem(3)->GetFirstInGroup());

  tabs.SelectItem(2);
  EXPECT_EQ("Abc*De", Marks(tabs)) << "selecting marks the item active";
  tabs.GetItem(0)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
  EXPECT_EQ("A*bcDe", Marks(tabs)) << "the group's other active mark goes";
  tabs.SelectItem(4);
  EXPECT_EQ("A*bcDe*", Marks(tabs)) << "other groups keep theirs";
  tabs.SelectItem(1);
  EXPECT_EQ("Ab*cDe*", Marks(tabs));
}

namespace {

// Records what the strip tells derived classes, and whether the items are
// still there when it tells.
class CRecordingTabWnd : public CExtTabWnd {
 public:
  std::string m_log;
  bool m_bRefuseReorder = false;
  INT m_nRefuseSelect = -2;

  void OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii) override {
    m_log += "ins" + std::to_string(nIndex) + "(" + pTii->GetText() + ") ";
  }
  void OnItemsRemoving(INT nIndex, INT nCount, bool bBefore) override {
    m_log += std::string(bBefore ? "rm<" : "rm>") + std::to_string(nIndex) + "+" +
             std::to_string(nCount) + ":" + std::to_string(GetItemCount()) + " ";
    if (bBefore) {
      for (INT i = nIndex; i < nIndex + nCount; ++i) m_log += GetItem(i)->GetText();
      m_log += " ";
    }
  }
  void OnAllItemsRemoving(bool bBefore) override {
    m_log += std::string(bBefore ? "all<" : "all>") + std::to_string(GetItemCount()) + " ";
  }
  bool CanReorderItem(INT, INT) override { return !m_bRefuseReorder; }
  void OnItemReordered(INT nFrom, INT nTo) override {
    m_log += "moved" + std::to_string(nFrom) + ">" + std::to_string(nTo) + " ";
  }
  bool NotifySelectionChange(INT nOld, INT nNew, bool bQuery) override {
    if (bQuery && nNew == m_nRefuseSelect) return false;
    return CExtTabWnd::NotifySelectionChange(nOld, nNew, bQuery);
  }
};

std::string ItemLetters(const CExtTabWnd& tabs) {
  std::string s;
  for (INT i = 0; i < tabs.GetItemCount(); ++i) s += tabs.GetItem(i)->GetText();
  return s;
}

void FillLetters(CExtTabWnd& tabs, const char* pszTexts) {
  for (const char* p = pszTexts; *p != '\0'; ++p) {
    const char sz[2] = {*p, '\0'};
    tabs.InsertItem(sz, NULL, 0, -1, LPARAM(*p));
  }
}

}  // namespace

TEST(TabWndItemsTest, RemovalClampsShiftsTheSelectionAndRelinks) {
  struct Case {
    const char* name;
    INT nSelect, nIndex, nCount;
    INT nRemoved;
    const char* pszLeft;
    INT nSelectedAfter;
  };
  const Case cases[] = {
      {"the selected item", 2, 2, 1, 1, "abde", -1},
      {"items before the selection", 3, 0, 2, 2, "cde", 1},
      {"items after the selection", 1, 2, 2, 2, "abe", 1},
      {"a count past the end", 0, 3, 100, 2, "abc", 0},
      {"a count of zero", 1, 1, 0, 0, "abcde", 1},
      {"a negative count", 1, 1, -3, -3, "abcde", 1},
      {"at the end", 1, 5, 1, 0, "abcde", 1},
  };
  for (const Case& c : cases) {
    CExtTabWnd tabs;
    FillLetters(tabs, "abcde");
    tabs.SelectItem(c.nSelect);
    EXPECT_EQ(c.nRemoved, tabs.RemoveItems(c.nIndex, c.nCount)) << c.name;
    EXPECT_EQ(c.pszLeft, ItemLetters(tabs)) << c.name;
    EXPECT_EQ(c.nSelectedAfter, tabs.GetSelectedIndex()) << c.name;
    EXPECT_EQ(tabs.GetItemCount(), tabs.GetVisibleItemCount()) << c.name;
    // The neighbours of the gap point at each other.
    for (INT i = 0; i < tabs.GetItemCount(); ++i) {
      EXPECT_EQ(i > 0 ? tabs.GetItem(i - 1) : nullptr, tabs.GetItem(i)->GetPrev()) << c.name;
      EXPECT_EQ(tabs.GetItem(i + 1), tabs.GetItem(i)->GetNext()) << c.name;
    }
  }
}

TEST(TabWndItemsTest, DerivedClassesHearOfChangesWhileTheItemsExist) {
  CRecordingTabWnd tabs;
  FillLetters(tabs, "abcd");
  tabs.RemoveItems(1, 2);
  tabs.RemoveAllItems();
  tabs.RemoveAllItems();  // nothing left: nothing told
  EXPECT_EQ("ins0(a) ins1(b) ins2(c) ins3(d) rm<1+2:4 bc rm>1+2:2 all<2 all>0 ", tabs.m_log);
}

TEST(TabWndItemsTest, VisibleCountFollowsTheHiddenBit) {
  CExtTabWnd tabs;
  FillLetters(tabs, "abc");
  Item* pB = tabs.GetItem(1);
  EXPECT_TRUE(pB->VisibleSet(false));
  EXPECT_EQ(2, tabs.GetVisibleItemCount());
  pB->ModifyItemStyle(0, CExtTabWnd::ITEM_DISABLED | CExtTabWnd::ITEM_HIDDEN);
  EXPECT_EQ(2, tabs.GetVisibleItemCount()) << "a change that keeps the bit";
  EXPECT_FALSE(pB->VisibleSet(true));
  EXPECT_EQ(3, tabs.GetVisibleItemCount());
  tabs.RemoveItems(1, 1);
  EXPECT_EQ(2, tabs.GetVisibleItemCount());
  tabs.InsertItem("h", NULL, CExtTabWnd::ITEM_HIDDEN);
  tabs.RemoveItems(2, 1);
  EXPECT_EQ(2, tabs.GetVisibleItemCount()) << "a hidden item leaves the count alone";
}

TEST(TabWndItemsTest, FindersFilterByVisibilityAndStyle) {
  CExtTabWnd tabs;
  tabs.InsertItem("a", NULL, 0, -1, 7);
  tabs.InsertItem("b", NULL, CExtTabWnd::ITEM_HIDDEN, -1, 7);
  tabs.InsertItem("c", NULL, CExtTabWnd::ITEM_DISABLED, -1, 7);
  tabs.InsertItem("d", NULL, CExtTabWnd::ITEM_HIDDEN | CExtTabWnd::ITEM_DISABLED, -1, 9);
  struct Case {
    bool bFilterA, bFilterB;
    INT nStartAfter;
    INT nExpected;
  };
  const Case cases[] = {
      {true, true, -1, 0},  {false, false, -1, 0}, {true, false, 0, 2},
      {false, true, -1, 1}, {false, true, 1, -1},  {true, true, 2, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.nExpected, tabs.FindItemByLParam(7, c.nStartAfter, c.bFilterA, c.bFilterB))
        << c.bFilterA << c.bFilterB << " after " << c.nStartAfter;
  EXPECT_EQ(3, tabs.FindItemByLParam(9, -1, false, true));
  EXPECT_EQ(-1, tabs.FindItemByLParam(9, -1, true, false));

  EXPECT_EQ(2, tabs.FindItemByStyle(CExtTabWnd::ITEM_DISABLED, CExtTabWnd::ITEM_HIDDEN));
  EXPECT_EQ(0, tabs.FindItemByStyle(0, CExtTabWnd::ITEM_HIDDEN | CExtTabWnd::ITEM_DISABLED));
  EXPECT_EQ(3, tabs.FindItemByStyle(CExtTabWnd::ITEM_DISABLED, 0, 2));
  EXPECT_EQ(-1, tabs.FindItemByStyle(CExtTabWnd::ITEM_SELECTED));
}

TEST(TabWndItemsTest, MovingAnItemKeepsEverythingItHoldsAndSelectsIt) {
  CRecordingTabWnd tabs;
  FillLetters(tabs, "abcd");
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManager.GetManager()));
  Item* pA = tabs.GetItem(0);
  pA->SetTipText("tip of a");
  pA->GetIcon() = icon;
  pA->ModifyItemStyle(0, CExtTabWnd::ITEM_CENTERED_TEXT);
  tabs.SelectItem(3);
  tabs.m_log.clear();

  EXPECT_TRUE(tabs.ReorderItem(0, 2));
  EXPECT_EQ("bcad", ItemLetters(tabs));
  EXPECT_EQ(pA, tabs.GetItem(2)) << "the item itself moved";
  EXPECT_EQ(2, tabs.GetSelectedIndex());
  EXPECT_TRUE(pA->IsSelected());
  EXPECT_FALSE(tabs.GetItem(3)->IsSelected());
  EXPECT_STREQ("tip of a", pA->GetTipText());
  EXPECT_FALSE(pA->GetIcon().IsEmpty());
  EXPECT_NE(0u, pA->GetItemStyle() & CExtTabWnd::ITEM_CENTERED_TEXT);
  EXPECT_EQ(LPARAM('a'), pA->GetLParam());
  EXPECT_EQ(tabs.GetItem(1), pA->GetPrev());
  EXPECT_EQ(tabs.GetItem(3), pA->GetNext());
  EXPECT_EQ(pA, tabs.GetItem(1)->GetNext());
  EXPECT_EQ(pA, tabs.GetItem(3)->GetPrev());
  EXPECT_EQ(nullptr, tabs.GetItem(0)->GetPrev());
  EXPECT_EQ("moved0>2 ", tabs.m_log);

  // A move that cannot be made changes nothing.
  tabs.m_log.clear();
  EXPECT_FALSE(tabs.ReorderItem(1, 1));
  EXPECT_FALSE(tabs.ReorderItem(-1, 1));
  EXPECT_FALSE(tabs.ReorderItem(1, 4));
  tabs.m_bRefuseReorder = true;
  EXPECT_FALSE(tabs.ReorderItem(3, 0));
  EXPECT_EQ("bcad", ItemLetters(tabs));
  EXPECT_EQ("", tabs.m_log);

  // The selection stays on its item when a refused item is moved.
  tabs.m_bRefuseReorder = false;
  tabs.m_nRefuseSelect = 0;
  EXPECT_TRUE(tabs.ReorderItem(3, 0));
  EXPECT_EQ("dbca", ItemLetters(tabs));
  EXPECT_EQ(pA, tabs.GetSelectedItem());
}

TEST(TabWndItemsTest, ARefusedSelectionLeavesEverythingAsItWas) {
  CRecordingTabWnd tabs;
  FillLetters(tabs, "abc");
  tabs.SelectItem(0);
  tabs.m_nRefuseSelect = 2;
  EXPECT_EQ(0, tabs.SelectItem(2));
  EXPECT_EQ(0, tabs.GetSelectedIndex());
  EXPECT_EQ("a*bc", Marks(tabs));
  EXPECT_EQ(0, tabs.SelectItem(1)) << "the previous selection is answered";
  EXPECT_EQ("ab*c", Marks(tabs));
}
