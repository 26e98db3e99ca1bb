// What a popup menu answers about itself before it has a window: the
// answers a sub-menu takes from its parent chain, the track flags it
// reports, its items and its paint cookie.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "classlib/CException.h"
#include "tests/uilib/menus/MenuFixtures.h"
#include "uilib/foundation/CExtResourceManager.h"

#include <gtest/gtest.h>

using menu_test::RtlModePin;

namespace {

// A top-level popup with one sub-menu item; the top-level popup owns the
// sub-menu.
struct MenuChain {
  CExtPopupMenuWnd top;
  CExtPopupMenuWnd* pSub = new CExtPopupMenuWnd;
  MenuChain() {
    EXPECT_TRUE(top.InitTopLevel(NULL));
    CExtPopupMenuWnd::MENUITEMDATA mi;
    mi.SetPopup(0, "Sub", CExtCmdIcon(), pSub);
    top.InsertItemData(-1, mi);
  }
};

}  // namespace

TEST(PopupMenuWndTest, SubMenusAnswerLikeTheirParentChain) {
  MenuChain chain;
  ASSERT_EQ(&chain.top, chain.pSub->GetParentPopup());
  EXPECT_FALSE(chain.pSub->InitTopLevel(NULL)) << "a sub-menu cannot become top level";

  for (int nMode : {0, 1}) {
    RtlModePin rtl(nMode);
    EXPECT_EQ(nMode == 1, chain.top.IsRightToLeft());
    EXPECT_EQ(nMode == 1, chain.pSub->IsRightToLeft());
  }

  EXPECT_FALSE(chain.pSub->IsExpandEffectForced());
  chain.top.SetTrackFlags(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT);
  EXPECT_TRUE(chain.top.IsExpandEffectForced());
  EXPECT_TRUE(chain.pSub->IsExpandEffectForced());

  // Only a top-level popup reports the ribbon application menu flag.
  const DWORD dwFlags = CExtPopupMenuWnd::TMF_RIBBON_APP_MENU | CExtPopupMenuWnd::TMF_RESIZABLE;
  chain.top.SetTrackFlags(dwFlags);
  chain.pSub->SetTrackFlags(dwFlags);
  EXPECT_EQ(dwFlags, chain.top.GetTrackFlags());
  EXPECT_EQ(DWORD(CExtPopupMenuWnd::TMF_RESIZABLE), chain.pSub->GetTrackFlags());
}

TEST(PopupMenuWndTest, ItemsAreCopiedInAtTheirPositionAndCheckedByIndex) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  const char* kTexts[] = {"b", "a", "c"};
  const INT kPositions[] = {0, 0, 5};  // 5 is past the end: appended
  for (int i = 0; i < 3; ++i) {
    CExtPopupMenuWnd::MENUITEMDATA mi;
    mi.SetCmdID(100 + i);
    mi.SetText(kTexts[i]);
    mi.SetIconAreaWidth(20 + i);
    popup.InsertItemData(kPositions[i], mi);
  }
  ASSERT_EQ(3, popup.GetItemCount());
  EXPECT_STREQ("a", popup.GetItemAt(0).GetText());
  EXPECT_STREQ("b", popup.GetItemAt(1).GetText());
  EXPECT_STREQ("c", popup.GetItemAt(2).GetText());
  EXPECT_EQ(&popup, popup.GetItemAt(2).GetOwner());
  EXPECT_EQ(22, popup.GetItemAt(2).GetIconAreaWidth());
  popup.GetItemAt(1).SetCompact(true);
  EXPECT_TRUE(popup.GetItemAt(1).IsCompact());
  EXPECT_FALSE(popup.GetItemAt(0).IsCompact());

  for (INT nBad : {-1, 3}) {
    bool bThrown = false;
    try {
      popup.GetItemAt(nBad);
    } catch (CInvalidArgException* e) {
      e->Delete();
      bThrown = true;
    }
    EXPECT_TRUE(bThrown) << nBad;
  }
}

TEST(PopupMenuWndTest, PaintCookieIsAnObjectOnlyWhenTrackingSaysSo) {
  CExtPopupMenuWnd popup, cookie;
  EXPECT_EQ(nullptr, popup.GetPaintCookieObject());
  EXPECT_FALSE(popup.HasDefaultPaintCallback());

  popup.SetPaintCookie(&cookie, NULL, false);
  EXPECT_EQ(nullptr, popup.GetPaintCookieObject());
  popup.SetPaintCookie(&cookie, &CExtPopupMenuWnd::PaintCombinedItem, true);
  EXPECT_EQ(&cookie, popup.GetPaintCookieObject());
  EXPECT_TRUE(popup.HasDefaultPaintCallback());

  // The base window never has the menu's own callback.
  CExtPopupBaseWnd base;
  base.SetPaintCookie(NULL, &CExtPopupMenuWnd::PaintCombinedItem, false);
  EXPECT_FALSE(base.HasDefaultPaintCallback());
}
