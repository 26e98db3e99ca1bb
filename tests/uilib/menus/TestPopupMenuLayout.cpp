// Popup menu layout: item measures, hidden separators and rarely used items,
// the window's minimum size, item rectangles, and rows.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tests/uilib/menus/MenuFixtures.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using menu_test::OptionPin;
using menu_test::SolidIcon;

namespace {

typedef CExtPopupMenuWnd::MENUITEMDATA Item;

// A command that nobody has used: rarely used in a profile without usage.
const UINT kRareCmd = 0xE7A0;

CExtCmdItem* RareCommand() {
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, kRareCmd);
  if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, kRareCmd);
  pCmdItem->m_sMenuText = "Rare";
  return pCmdItem;
}

// Which items the layout displays, as a string of 0 and 1.
std::string Displayed(const CExtPopupMenuWnd& popup) {
  std::string s;
  for (INT i = 0; i < popup.GetItemCount(); ++i) s += popup.GetItemAt(i).IsDisplayed() ? '1' : '0';
  return s;
}

}  // namespace

TEST(PopupMenuLayout, ItemMeasuresFollowTheIcon) {
  struct Row {
    const char* name;
    int cxIcon, cyIcon;  // 0: no icon
    BYTE bLargeIcons;
    INT nHeight, nIconColumn;
  } rows[] = {
      {"16 x 16 icon", 16, 16, 0, 22, 24},
      {"large icons", 16, 16, 1, 36, 38},
      {"16 x 12 counts as square", 16, 12, 0, 22, 24},
      {"24 x 16 keeps its height", 24, 16, 0, 22, 26},
      {"no icon", 0, 0, 0, 22, 24},
  };
  for (const Row& row : rows) {
    OptionPin large(CExtPopupMenuWnd::g_bUseLargeIcons, row.bLargeIcons);
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(NULL));
    CExtCmdIcon icon;
    if (row.cxIcon > 0) icon = SolidIcon(row.cxIcon, row.cyIcon);
    ASSERT_TRUE(popup.InsertItemDirect(100, -1, "Open", NULL, &icon));
    const Item& mi = popup.GetItemAt(0);
    EXPECT_EQ(row.nHeight, mi.GetMeasuredHeight()) << row.name;
    EXPECT_EQ(row.nIconColumn, mi.GetIconAreaWidth()) << row.name;
  }
}

TEST(PopupMenuLayout, IconColumnIsEqualOverTheMenu) {
  OptionPin large(CExtPopupMenuWnd::g_bUseLargeIcons, 0);
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  const CExtCmdIcon icon = SolidIcon(32, 32);
  ASSERT_TRUE(popup.InsertItemDirect(100, -1, "Plain"));
  const INT nPlainWidth = popup.GetItemAt(0).GetMeasuredWidth();
  ASSERT_TRUE(popup.InsertItemDirect(101, -1, "Big", NULL, &icon));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  const INT nColumn = popup.GetItemAt(1).GetIconAreaWidth();
  EXPECT_EQ(38, nColumn);
  for (INT i = 0; i < popup.GetItemCount(); ++i)
    EXPECT_EQ(nColumn, popup.GetItemAt(i).GetIconAreaWidth()) << i;
  EXPECT_EQ(nPlainWidth + nColumn - 24, popup.GetItemAt(0).GetMeasuredWidth())
      << "a narrower item grows by the difference";
}

TEST(PopupMenuLayout, RedundantSeparatorsAreHiddenUntilEverythingShows) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  // sep, A, sep, sep, B, sep
  const UINT kIds[] = {0, 101, 0, 0, 102, 0};
  for (UINT nCmdID : kIds)
    ASSERT_TRUE(nCmdID == 0 ? popup.InsertCommand(0, -1)
                            : popup.InsertItemDirect(nCmdID, -1, "Item"));
  EXPECT_EQ("011010", Displayed(popup));

  popup.SetTrackFlags(CExtPopupMenuWnd::TMF_SHOW_ALL);
  popup.RecalcItemsLayout();
  EXPECT_EQ("111111", Displayed(popup));

  // A forced display survives the separator rules.
  popup.SetTrackFlags(0);
  popup.SetItemDisplayed(0, true);
  EXPECT_EQ("111010", Displayed(popup));
  EXPECT_TRUE(popup.IsItemDisplayed(0));
}

TEST(PopupMenuLayout, MenuOfSeparatorsOnlyHasTheMinimumWindow) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(popup.InsertCommand(0, -1));
  EXPECT_EQ("000", Displayed(popup));
  EXPECT_TRUE(popup.AreAllItemsHidden());
  RECT rcM;
  popup.GetContentMargins(rcM);
  const INT nShadow = popup.GetShadowSize();
  const CSize size = popup.CalcWindowSize();
  EXPECT_EQ(std::max(LONG(rcM.left + rcM.right + nShadow + 80), LONG(2 * nShadow + 10)), size.cx)
      << "content width at least 80";
  EXPECT_EQ(std::max(LONG(rcM.top + rcM.bottom + nShadow), LONG(2 * nShadow + 10)) + 2, size.cy)
      << "one pixel more, and one more when nothing shows";
}

TEST(PopupMenuLayout, RarelyUsedItemsHideUnlessProtected) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  ASSERT_NE(nullptr, RareCommand());
  menu_test::PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(101, -1, "Unbound"));
  ASSERT_TRUE(popup.InsertCommand(kRareCmd, -1));
  ASSERT_TRUE(popup.InsertCommand(kRareCmd, -1));
  popup.GetItemAt(2).SetClickCallback([](CExtPopupMenuWnd*, Item*) { return true; });
  // A sub-menu driven by the rare command through its customize node.
  CExtCustomizeCmdTreeNode node(kRareCmd, kRareCmd, NULL, CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN);
  ASSERT_TRUE(popup.InsertCommand(Item::ID_SUBMENU, -1, "Sub"));
  popup.GetItemAt(3).SetCmdNode(&node);
  popup.GetItemSubMenu(3)->InsertItemDirect(102, -1, "Child");
  popup.RecalcItemsLayout();
  EXPECT_EQ("1010", Displayed(popup)) << "the rare command and the rare sub-menu hide";
  EXPECT_TRUE(popup.HasHiddenItems());
  RECT rcExpand;
  popup.PlaceAt(CPoint(100, 100), 0);
  CRect rcWnd;
  popup.CalcWindowPlacement(rcWnd);
  popup.RecalcClientLayout();
  popup.GetItemRect(CExtPopupMenuWnd::AREA_EXPAND, rcExpand);
  EXPECT_FALSE(::IsRectEmpty(&rcExpand)) << "the expand row shows";

  // Customize mode shows the sub-menu but not the command.
  popup.SetTrackFlags(CExtPopupMenuWnd::TMF_CUSTOMIZE);
  popup.RecalcItemsLayout();
  EXPECT_EQ("1011", Displayed(popup));

  popup.SetTrackFlags(CExtPopupMenuWnd::TMF_SHOW_ALL);
  popup.RecalcItemsLayout();
  EXPECT_EQ("1111", Displayed(popup));
  EXPECT_FALSE(popup.HasHiddenItems());
  popup.RecalcClientLayout();
  popup.GetItemRect(CExtPopupMenuWnd::AREA_EXPAND, rcExpand);
  EXPECT_TRUE(::IsRectEmpty(&rcExpand));
  popup.SetTrackFlags(0);
  popup.ExpandHiddenItems();
  EXPECT_FALSE(popup.IsExpanded()) << "a popup without a window does not expand";
}

TEST(PopupMenuLayout, ExpandingAShownMenuGrowsItsWindowAndTellsTheReceiver) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  ASSERT_NE(nullptr, RareCommand());
  int nExpanded = 0;
  testing_support::TestWindow receiver(
      {100, 100, 400, 300}, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded) ++nExpanded;
        return false;
      });
  receiver.ShowAndWait();
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(receiver.hwnd()));
  ASSERT_TRUE(pPopup->InsertItemDirect(101, -1, "Shown"));
  ASSERT_TRUE(pPopup->InsertCommand(kRareCmd, -1));
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 150, 150));
  ASSERT_TRUE(pPopup->HasHiddenItems());
  CRect rcBefore;
  ::GetWindowRect(pPopup->m_hWnd, &rcBefore);
  testing_support::PumpMessages(2000, [&] { return pPopup->IsAnimationFinished(); });
  pPopup->ExpandHiddenItems();
  EXPECT_EQ(1, nExpanded);
  EXPECT_EQ("11", Displayed(*pPopup));
  CRect rcAfter;
  ::GetWindowRect(pPopup->m_hWnd, &rcAfter);
  EXPECT_EQ(rcBefore.TopLeft(), rcAfter.TopLeft());
  EXPECT_GT(rcAfter.Height(), rcBefore.Height());
  // A layered shadow window lies along the grown window, not the old one.
  if (pPopup->IsLayeredShadowEnabled()) {
    const INT n = g_PaintManager->GetMenuShadowSize();
    const CRect rcShadowWanted(rcAfter.left, rcAfter.top, rcAfter.right + n, rcAfter.bottom + n);
    auto ShadowRect = [pPopup] {
      CRect rc(0, 0, 0, 0);
      for (HWND hWnd = ::FindWindowExA(NULL, NULL, "Vantrex Shadow", NULL); hWnd != NULL;
           hWnd = ::FindWindowExA(NULL, hWnd, "Vantrex Shadow", NULL))
        if (::GetWindow(hWnd, GW_OWNER) == pPopup->m_hWnd && ::IsWindowVisible(hWnd))
          ::GetWindowRect(hWnd, &rc);
      return rc;
    };
    testing_support::PumpMessages(2000, [&] { return ShadowRect() == rcShadowWanted; });
    EXPECT_EQ(rcShadowWanted, ShadowRect());
  }
  CExtPopupMenuWnd::CancelMenuTracking();
}

TEST(PopupMenuLayout, ItemRectanglesStackInsideTheMargins) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(101, -1, "First"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(102, -1, "Last"));
  RECT rcM;
  popup.GetContentMargins(rcM);
  CRect rcOuter[3], rcInner[3];
  for (INT i = 0; i < 3; ++i) {
    popup.GetItemRect(i, rcOuter[i], true);
    popup.GetItemRect(i, rcInner[i], false);
  }
  // Default indents: left 1, top 0, right 1, bottom 1 (the last item one
  // less).
  EXPECT_EQ(rcM.top + 1, rcOuter[0].top);
  EXPECT_EQ(rcM.left, rcOuter[0].left);
  EXPECT_EQ(rcOuter[0].bottom, rcOuter[1].top) << "items follow each other";
  EXPECT_EQ(CRect(rcOuter[0].left + 1, rcOuter[0].top, rcOuter[0].right - 1, rcOuter[0].bottom - 1),
            rcInner[0]);
  EXPECT_EQ(popup.GetItemAt(2).GetMeasuredHeight(), rcOuter[2].Height())
      << "the last item's bottom indent counts one less";
  for (INT i = 0; i < 3; ++i) EXPECT_EQ(rcOuter[0].Width(), rcOuter[i].Width());
  // A hidden item has no rectangle.
  popup.GetItemAt(1).SetDisplayed(false);
  RECT rc;
  popup.GetItemRect(1, rc);
  EXPECT_TRUE(::IsRectEmpty(&rc));
}

TEST(PopupMenuLayout, RowsWrapAtAQuarterOfTheWidth) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  popup.SetTrackFlags(CExtPopupMenuWnd::TMF_ROW_LAYOUT);
  const CExtCmdIcon icon = SolidIcon(16, 16);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(popup.InsertItemDirect(200 + i, -1, "", NULL, &icon));
  for (INT i = 0; i < 12; ++i) {
    EXPECT_TRUE(popup.IsItemCompact(i));
    EXPECT_TRUE(popup.GetItemAt(i).IsIconOnly()) << "no text: icon only";
  }
  // Each item is 16 + 4 + 2 = 22 wide: the sum of 12 x 28 aims at rows of
  // 150 pixels, six items each.
  ASSERT_EQ(22, popup.GetItemAt(0).GetMeasuredWidth());
  popup.WrapRows(true, 0, -1);
  for (INT i = 0; i < 12; ++i) EXPECT_EQ(i == 5, popup.IsItemRowEnd(i)) << i;
  EXPECT_TRUE(popup.IsRowBreakAfter(5));
  popup.RecalcItemsLayout();
  CRect rc0, rc5, rc6;
  popup.GetItemRect(0, rc0);
  popup.GetItemRect(5, rc5);
  popup.GetItemRect(6, rc6);
  EXPECT_EQ(rc0.top, rc5.top);
  EXPECT_EQ(rc0.left, rc6.left) << "the seventh item starts the second row";
  EXPECT_EQ(rc0.bottom, rc6.top);

  // Without wrapping the bits are cleared; narrow rows never wrap.
  popup.WrapRows(false);
  for (INT i = 0; i < 12; ++i) EXPECT_FALSE(popup.IsItemRowEnd(i));
  while (popup.GetItemCount() > 5) popup.RemoveItem(popup.GetItemCount() - 1);
  popup.WrapRows(true);
  for (INT i = 0; i < 5; ++i) EXPECT_FALSE(popup.IsItemRowEnd(i)) << "5 x 28 is below 150";
}
