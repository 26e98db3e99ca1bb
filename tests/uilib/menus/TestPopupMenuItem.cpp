// Popup menu items: mnemonics, texts, copying, command binding and tips, and
// the popup's by-index lookups.

#include <gtest/gtest.h>

#include <string>

#include "classlib/CException.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using testing_support::TestWindow;

namespace {

typedef CExtPopupMenuWnd::MENUITEMDATA Item;

Item Command(UINT nCmdID, LPCTSTR lpszText) {
  Item mi;
  mi.SetCmdID(nCmdID);
  mi.SetText(lpszText);
  mi.SetUnbound(true);
  return mi;
}

// Sets the first-letter option for one test.
class FirstLetterPin {
 public:
  explicit FirstLetterPin(BYTE bOn) : m_bOld(CExtPopupMenuWnd::g_bFirstLetterMnemonic) {
    CExtPopupMenuWnd::g_bFirstLetterMnemonic = bOn;
  }
  ~FirstLetterPin() { CExtPopupMenuWnd::g_bFirstLetterMnemonic = m_bOld; }

 private:
  BYTE m_bOld;
};

// A window bound to a command profile of its own, removed afterwards.
struct ProfiledWindow {
  TestWindow window;
  const char* kProfile = "popup-menu-item-tests";
  ProfiledWindow() {
    EXPECT_TRUE(g_CmdManager->EnsureProfile(kProfile, window.hwnd()));
    g_CmdManager->BindWindowToProfile(kProfile, window.hwnd());
  }
  ~ProfiledWindow() { g_CmdManager->DeleteProfile(kProfile); }
  CExtCmdItem* Command(UINT nCmdID) { return g_CmdManager->CreateCommand(kProfile, nCmdID); }
};

}  // namespace

TEST(PopupMenuItem, MnemonicIsTheCharacterAfterTheMarker) {
  struct Row {
    const char* name;
    const char* text;
    BYTE bFirstLetter;
    INT nMnemonic;
  } rows[] = {
      {"marked letter", "E&xit", 0, 'X'},
      {"lower case is raised", "e&xit", 0, 'X'},
      {"marker at the end", "Exit&", 0, 0},
      {"no marker", "Exit", 0, 0},
      {"no marker, first letter", "exit", 1, 'E'},
      {"marked digit", "&1 File", 0, '1'},
      {"empty", "", 1, 0},
  };
  for (const Row& row : rows) {
    FirstLetterPin pin(row.bFirstLetter);
    Item mi = Command(100, row.text);
    mi.UpdateMnemonic();
    EXPECT_EQ(row.nMnemonic, mi.GetMnemonic()) << row.name;
  }
  Item separator;
  separator.UpdateMnemonic();
  EXPECT_EQ(0, separator.GetMnemonic());
}

TEST(PopupMenuItem, TextIsSplitAtTheFirstTab) {
  Item mi = Command(100, "Open\tCtrl+O");
  EXPECT_STREQ("Open", mi.GetText());
  EXPECT_STREQ("Ctrl+O", mi.GetAccelText());
  mi.SetText("A\tB\tC");
  EXPECT_STREQ("A", mi.GetText());
  EXPECT_STREQ("B\tC", mi.GetAccelText());
  // A separator keeps no text; only the unconditional setter gives it an
  // accelerator text.
  Item separator;
  separator.SetText("x\ty");
  separator.SetAccelText("z");
  EXPECT_STREQ("", separator.GetText());
  EXPECT_STREQ("", separator.GetAccelText());
  separator.SetAccelTextAlways("z");
  EXPECT_STREQ("z", separator.GetAccelText());
}

TEST(PopupMenuItem, AssignmentKeepsTheTargetsTipAndIndents) {
  Item source = Command(100, "Copy");
  source.SetTipText("tip");
  source.SetIndents(3, 4, 5, 6);
  source.Check(true);
  source.SetCheckBoxChecked(true);

  Item target;
  target = source;
  CString sTip;
  target.GetTipText(sTip);
  EXPECT_STREQ("", sTip);
  RECT rc;
  target.GetIndents(rc);
  EXPECT_EQ(CRect(-1, -1, -1, -1), CRect(rc));
  EXPECT_STREQ("Copy", target.GetText());
  EXPECT_TRUE(target.IsChecked());
  EXPECT_TRUE(target.IsCheckBoxChecked());

  source = source;
  source.GetTipText(sTip);
  EXPECT_STREQ("tip", sTip);

  // Records moved inside a popup keep their tips and indents.
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  popup.InsertItemData(-1, Command(101, "Second"));
  popup.GetItemAt(0).SetTipText("second tip");
  popup.GetItemAt(0).SetIndents(2, 2, 2, 2);
  popup.InsertItemData(0, source);
  popup.GetItemAt(0).GetTipText(sTip);
  EXPECT_STREQ("", sTip) << "an inserted record starts without a tip";
  popup.GetItemAt(1).GetTipText(sTip);
  EXPECT_STREQ("second tip", sTip);
  popup.GetItemAt(1).GetIndents(rc);
  EXPECT_EQ(CRect(2, 2, 2, 2), CRect(rc));
}

TEST(PopupMenuItem, CommandItemsGiveTipsAndBinding) {
  ProfiledWindow receiver;
  CExtCmdItem* pClose = receiver.Command(SC_CLOSE);
  CExtCmdItem* pOpen = receiver.Command(5001);
  ASSERT_NE(nullptr, pClose);
  ASSERT_NE(nullptr, pOpen);
  pOpen->m_sTipStatus = "Opens a document";
  pOpen->m_sMenuText = "&Open";
  pOpen->m_sAccelText = "Ctrl+O";

  Item close;
  close.SetCmdReceiver(receiver.window.hwnd());
  close.SetCmdID(SC_CLOSE);
  EXPECT_EQ(pClose, close.GetCmdItem());
  CString sTip;
  close.GetTipText(sTip);
  EXPECT_STREQ("Closes the window", sTip) << "the library string before its last line feed";

  Item open;
  open.SetCmdReceiver(receiver.window.hwnd());
  EXPECT_TRUE(open.UpdateFromCmdItem(pOpen, 3));
  EXPECT_EQ(3, open.GetIndex());
  EXPECT_STREQ("&Open", open.GetText());
  EXPECT_STREQ("Ctrl+O", open.GetAccelText());
  EXPECT_EQ('O', open.GetMnemonic());
  open.GetTipText(sTip);
  EXPECT_STREQ("Opens a document", sTip);
  open.SetUnbound(true);
  EXPECT_EQ(nullptr, open.GetCmdItem()) << "unbound items have no command item";

  // Ids that cannot be commands make an unplaced separator.
  CExtCmdItem bad(0x80000001);
  EXPECT_FALSE(open.UpdateFromCmdItem(&bad, 2));
  EXPECT_TRUE(open.IsSeparator());
  EXPECT_EQ(int(Item::INDEX_NOT_PLACED), open.GetIndex());
  open.GetTipText(sTip);
  EXPECT_STREQ("", sTip);
}

TEST(PopupMenuItem, SubMenuOfHiddenItemsCountsAsHidden) {
  CExtPopupMenuWnd top;
  ASSERT_TRUE(top.InitTopLevel(NULL));
  Item sub;
  sub.SetPopup(0, "&More", CExtCmdIcon());
  CExtPopupMenuWnd* pChild = sub.GetSubMenu();
  ASSERT_NE(nullptr, pChild);
  top.InsertItemData(-1, sub);
  Item& inserted = top.GetItemAt(0);
  EXPECT_TRUE(inserted.IsPopup());
  EXPECT_EQ(0u, inserted.GetCmdID()) << "a sub-menu without a customize node has no command";
  EXPECT_EQ(pChild, top.GetItemSubMenu(0));
  EXPECT_EQ(&top, pChild->GetParentPopup());

  pChild->InsertItemData(-1, Command(7, "hidden"));
  EXPECT_TRUE(inserted.AreAllSubItemsHidden());
  pChild->GetItemAt(0).SetForceDisplayed(true);
  EXPECT_FALSE(inserted.AreAllSubItemsHidden());
  pChild->GetItemAt(0).SetForceDisplayed(false);
  pChild->GetItemAt(0).SetClickCallback([](CExtPopupMenuWnd*, Item*) { return true; });
  EXPECT_FALSE(inserted.AreAllSubItemsHidden()) << "a click-callback item counts as shown";
  inserted.SetUnbound(true);
  pChild->GetItemAt(0).SetClickCallback(NULL);
  EXPECT_FALSE(inserted.AreAllSubItemsHidden()) << "unbound sub-menus never hide";
}

TEST(PopupMenuItem, LookupsByTextAndMnemonic) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  const char* kTexts[] = {"&Alpha", "&Beta", "", "&apple", "Item &0", "&Beta"};
  for (const char* lpszText : kTexts) {
    Item mi = lpszText[0] != '\0' ? Command(10, lpszText) : Item();
    mi.SetDisplayed(true);
    mi.UpdateMnemonic();
    popup.InsertItemData(-1, mi);
  }
  EXPECT_EQ(1, popup.FindItemByText("&Beta"));
  EXPECT_EQ(5, popup.FindItemByText("&Beta", 1));
  EXPECT_EQ(1, popup.FindItemByText("&Beta", 5)) << "wraps round after a positive index";
  EXPECT_EQ(-1, popup.FindItemByText("&beta")) << "case-sensitive";
  EXPECT_EQ(-1, popup.FindItemByText("Beta")) << "the marker is part of the text";
  EXPECT_EQ(-1, popup.FindItemByText(""));
  EXPECT_EQ(-1, popup.FindItemByText(NULL));

  EXPECT_EQ(0, popup.FindItemByMnemonic('a'));
  EXPECT_EQ(3, popup.FindItemByMnemonic('A', 0));
  EXPECT_EQ(0, popup.FindItemByMnemonic('A', 3)) << "wraps round";
  EXPECT_EQ(-1, popup.FindItemByMnemonic('0')) << "0 never chooses an item";
  popup.EnableItem(3, false);
  EXPECT_EQ(-1, popup.FindItemByMnemonic('A', 0)) << "disabled items are skipped";
  EXPECT_EQ(0, popup.FindItemByMnemonic('A', 1));
  popup.GetItemAt(0).SetDisplayed(false);
  EXPECT_EQ(-1, popup.FindItemByMnemonic('A')) << "hidden items are skipped";
}

TEST(PopupMenuItem, PopupAccessorsIgnoreIndexesOutOfRange) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  popup.InsertItemData(-1, Command(42, "&Go\tF5"));
  popup.InsertItemData(-1, Item());
  EXPECT_EQ(42u, popup.GetItemCmdID(0));
  EXPECT_EQ("F5", std::string(popup.GetItemAccelText(0)));
  EXPECT_EQ(0, popup.FindItemByCmdID(42));
  EXPECT_EQ(-1, popup.FindItemByCmdID(42, 0));
  EXPECT_TRUE(popup.SetItemText(0, "&Run\tCtrl+R"));
  EXPECT_EQ("&Run", std::string(popup.GetItemText(0)));
  EXPECT_EQ("Ctrl+R", std::string(popup.GetItemAccelText(0)));
  popup.SetItemForcedDefault(0, true);
  EXPECT_TRUE(popup.IsItemForcedDefault(0));
  EXPECT_TRUE(popup.IsItemDefault(0)) << "the forced default sets the default bit too";

  for (INT nBad : {-1, 2, 100}) {
    EXPECT_EQ(0u, popup.GetItemCmdID(nBad));
    EXPECT_TRUE(popup.GetItemIcon(nBad).IsEmpty());
    EXPECT_EQ("", std::string(popup.GetItemText(nBad)));
    EXPECT_FALSE(popup.IsItemEnabled(nBad));
    EXPECT_FALSE(popup.IsItemCompact(nBad));
    EXPECT_EQ(nullptr, popup.GetItemSubMenu(nBad));
    EXPECT_FALSE(popup.SetItemText(nBad, "x"));
    popup.SetItemDefault(nBad, true);
    popup.EnableItem(nBad, false);
  }
  EXPECT_EQ("", std::string(popup.GetItemAccelText(1))) << "separators have none";
  EXPECT_FALSE(popup.IsItemEnabled(1));
  popup.EnableItem(1, true);
  EXPECT_FALSE(popup.IsItemEnabled(1)) << "separators are never enabled";
}
