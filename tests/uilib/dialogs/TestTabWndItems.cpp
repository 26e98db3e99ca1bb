// The tab strip's item model: positions, selection and the one active item
// per group.

#include "uilib/dialogs/CExtTabWnd.h"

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
