// Building popup menus: from a menu resource with the recent files, from
// menu handles, command by command, with the windows of an MDI frame, and
// back to a menu handle.

#include <gtest/gtest.h>

#include <string>

#include "classlib/CMDIFrameWnd.h"
#include "classlib/CMenu.h"
#include "classlib/CWinApp.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/menus/MenuTestIds.h"
#include "tests/uilib/menus/MenuFixtures.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

typedef CExtPopupMenuWnd::MENUITEMDATA Item;

std::string Text(const CExtPopupMenuWnd& popup, INT nIndex) {
  return std::string(popup.GetItemText(nIndex));
}

// The items as "text" or "-" for separators, one per element.
std::vector<std::string> Texts(const CExtPopupMenuWnd& popup) {
  std::vector<std::string> texts;
  for (INT i = 0; i < popup.GetItemCount(); ++i)
    texts.push_back(popup.GetItemAt(i).IsSeparator() ? "-" : Text(popup, i));
  return texts;
}

// An application object with the recent files given.
class RecentFilesApp {
 public:
  explicit RecentFilesApp(std::initializer_list<const char*> files) : m_app("MenuTests") {
    m_app.m_nMaxMRU = 16;
    for (const char* lpszFile : files) m_app.m_strRecentFiles[m_app.m_nRecentFiles++] = lpszFile;
  }

 private:
  CWinApp m_app;
};

}  // namespace

TEST(PopupMenuBuild, MenuResourceGetsTheRecentFilesAndOneSeparatorPerRun) {
  RecentFilesApp app({"C:\\docs\\one.txt", "C:\\docs\\two.txt", "C:\\docs\\three.txt"});
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.LoadMenuResource(NULL, IDR_MENUT_FILE));
  const std::vector<std::string> expected = {"-",
                                             "&New",
                                             "-",
                                             "&1 C:\\docs\\one.txt",
                                             "&2 C:\\docs\\two.txt",
                                             "&3 C:\\docs\\three.txt",
                                             "-",
                                             "&Export",
                                             "E&xit"};
  EXPECT_EQ(expected, Texts(popup));
  EXPECT_EQ("Ctrl+N", std::string(popup.GetItemAccelText(1)));
  EXPECT_EQ(0xE110u, popup.GetItemCmdID(3));
  EXPECT_EQ(0xE112u, popup.GetItemCmdID(5));
  EXPECT_FALSE(popup.GetItemAt(0).IsDisplayed()) << "the leading separator is an item, hidden";
  const CExtCmdItem* pRecent = g_CmdManager->FindCommand(NULL, 0xE111);
  ASSERT_NE(nullptr, pRecent);
  EXPECT_EQ("Recent file 2", std::string(pRecent->m_sToolbarText));
  EXPECT_EQ("Recent file 2 (\"C:\\docs\\two.txt\")", std::string(pRecent->m_sTipTool));

  // The sub-menu is filled and belongs to the popup.
  CExtPopupMenuWnd* pExport = popup.GetItemSubMenu(7);
  ASSERT_NE(nullptr, pExport);
  EXPECT_EQ(&popup, pExport->GetParentPopup());
  EXPECT_FALSE(pExport->IsTopLevel());
  EXPECT_EQ((std::vector<std::string>{"&Text", "&Image"}), Texts(*pExport));
}

TEST(PopupMenuBuild, RecentFilesAreNumberedPastNineAndVanishWhenNone) {
  {
    RecentFilesApp app({"C:\\1", "C:\\2", "C:\\3", "C:\\4", "C:\\5", "C:\\6", "C:\\7", "C:\\8",
                        "C:\\9", "C:\\10"});
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(NULL));
    ASSERT_TRUE(popup.LoadMenuResource(NULL, IDR_MENUT_FILE));
    EXPECT_EQ("1&0 C:\\10", Text(popup, 12));
    EXPECT_TRUE(popup.GetItemAt(13).IsSeparator());
  }
  RecentFilesApp none({});
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.LoadMenuResource(NULL, IDR_MENUT_FILE));
  EXPECT_EQ((std::vector<std::string>{"-", "&New", "-", "&Export", "E&xit"}), Texts(popup));
  // Without registering commands the placeholder is dropped all the same.
  ASSERT_TRUE(popup.LoadMenuResource(NULL, IDR_MENUT_FILE, true, true));
  EXPECT_EQ(5, popup.GetItemCount());
  EXPECT_FALSE(popup.LoadMenuResource(NULL, 7999)) << "no such menu";
}

TEST(PopupMenuBuild, UnboundItemsTakeTheMenuHandlesState) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_MENUT_FILE));
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.BuildFromMenu(NULL, &menu, true, true, true));
  CExtPopupMenuWnd* pExport = popup.GetItemSubMenu(popup.FindItemByText("&Export"));
  ASSERT_NE(nullptr, pExport);
  EXPECT_TRUE(pExport->GetItemAt(0).IsUnbound());
  EXPECT_TRUE(pExport->GetItemAt(0).IsChecked());
  EXPECT_TRUE(pExport->IsItemEnabled(0));
  EXPECT_FALSE(pExport->IsItemEnabled(1)) << "grayed";
  EXPECT_FALSE(popup.BuildFromMenu(NULL, NULL)) << "no menu";
  menu.DestroyMenu();

  // A sub-menu cannot be made top level; its items are removed all the same.
  ASSERT_GT(pExport->GetItemCount(), 0);
  EXPECT_FALSE(pExport->InitTopLevel(NULL));
  EXPECT_EQ(0, pExport->GetItemCount());
}

TEST(PopupMenuBuild, InsertsCheckTheirPositionAndCommand) {
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, 7201);
  if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, 7201);
  ASSERT_NE(nullptr, pCmdItem);
  pCmdItem->m_sMenuText = "&Print";
  pCmdItem->m_sAccelText = "Ctrl+P";

  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  EXPECT_FALSE(popup.InsertCommand(7299, -1)) << "not in the profile";
  EXPECT_FALSE(popup.InsertItemDirect(7202, 1, "past the end"));
  EXPECT_EQ(0, popup.GetItemCount());
  ASSERT_TRUE(popup.InsertCommand(7201, -1, "ignored"));
  EXPECT_EQ("&Print", Text(popup, 0)) << "texts come from the command";
  EXPECT_EQ("Ctrl+P", std::string(popup.GetItemAccelText(0)));
  EXPECT_EQ(pCmdItem, popup.GetItemAt(0).GetCmdItem());

  const struct {
    INT nKind;
    bool bChecked, bIndeterminate, bRadio;
  } kinds[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
  for (const auto& kind : kinds) {
    ASSERT_TRUE(popup.InsertItemDirect(7210 + kind.nKind, 0, "Direct\tF2", NULL, NULL, kind.nKind));
    const Item& mi = popup.GetItemAt(0);
    EXPECT_TRUE(mi.IsUnbound());
    EXPECT_EQ("Direct\tF2", std::string(mi.GetText())) << "direct texts are kept as given";
    EXPECT_EQ(kind.bChecked, mi.IsChecked());
    EXPECT_EQ(kind.bIndeterminate, mi.IsIndeterminate());
    EXPECT_EQ(kind.bRadio, mi.IsRadio());
  }
  ASSERT_TRUE(popup.InsertCommand(0, 1));
  ASSERT_TRUE(popup.InsertCommand(0, 1));
  EXPECT_EQ(6, popup.GetItemCount());
  EXPECT_EQ(2, popup.RemoveSeparators());
  EXPECT_EQ(4, popup.GetItemCount());
  EXPECT_TRUE(popup.RemoveItem(0));
  EXPECT_FALSE(popup.RemoveItem(3));
  EXPECT_TRUE(popup.RemoveItem(-1));
  EXPECT_EQ(0, popup.GetItemCount());
}

TEST(PopupMenuBuild, ExportGivesAMenuHandleWithTheSubMenus) {
  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7301, -1, "&Open", "Ctrl+O"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(Item::ID_SUBMENU, -1, "&More"));
  ASSERT_TRUE(popup.GetItemSubMenu(2)->InsertItemDirect(7302, -1, "Inner"));
  for (bool bDeep : {false, true}) {
    CMenu menu;
    ASSERT_TRUE(menu.Attach(popup.ExportToMenuHandle(bDeep)));
    ASSERT_EQ(3, menu.GetMenuItemCount());
    CString sText;
    menu.GetMenuString(0, sText, MF_BYPOSITION);
    EXPECT_EQ("&Open\tCtrl+O", std::string(sText));
    EXPECT_EQ(7301u, menu.GetMenuItemID(0));
    EXPECT_EQ(0u, menu.GetMenuItemID(1));
    menu.GetMenuString(2, sText, MF_BYPOSITION);
    EXPECT_EQ("&More", std::string(sText));
    CMenu* pSub = menu.GetSubMenu(2);
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(bDeep ? 1 : 0, pSub->GetMenuItemCount());
    menu.DestroyMenu();
  }
}

TEST(PopupMenuBuild, WindowListOfAnMdiFrame) {
  menu_test::OptionPin check(CExtPopupMenuWnd::g_bCheckActiveMdiChild, 0);
  CMDIFrameWnd* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400)));
  CMDIChildWnd* pChildren[12];
  for (int i = 0; i < 12; ++i) {
    pChildren[i] = new CMDIChildWnd;
    CString sTitle;
    sTitle.Format("Doc%d", i + 1);
    ASSERT_TRUE(pChildren[i]->Create(NULL, sTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CFrameWnd::rectDefault, pFrame));
  }
  pFrame->MDIActivate(pChildren[1]);

  CExtPopupMenuWnd popup;
  ASSERT_TRUE(popup.InitTopLevel(pFrame->m_hWnd));
  ASSERT_TRUE(popup.InsertItemDirect(7401, -1, "&Cascade"));
  ASSERT_TRUE(popup.InsertMdiWindowList());
  ASSERT_EQ(13, popup.GetItemCount()) << "one item, a separator, nine windows, a separator, more";
  EXPECT_TRUE(popup.GetItemAt(1).IsSeparator());
  EXPECT_EQ("&1 Doc1", Text(popup, 2));
  EXPECT_EQ("&9 Doc9", Text(popup, 10));
  EXPECT_EQ(0xFF00u, popup.GetItemCmdID(2));
  for (INT i = 2; i <= 10; ++i) EXPECT_EQ(i == 3, popup.GetItemAt(i).IsRadio()) << i;
  EXPECT_TRUE(popup.GetItemAt(11).IsSeparator());
  EXPECT_EQ(0xFF09u, popup.GetItemCmdID(12));
  EXPECT_EQ("More Windows", Text(popup, 12));

  // Hidden windows are not listed; with the option the active one is checked.
  menu_test::OptionPin checkOn(CExtPopupMenuWnd::g_bCheckActiveMdiChild, 1);
  for (int i = 4; i < 12; ++i) pChildren[i]->ShowWindow(SW_HIDE);
  CExtPopupMenuWnd few;
  ASSERT_TRUE(few.InitTopLevel(pFrame->m_hWnd));
  ASSERT_TRUE(few.InsertMdiWindowList(pFrame));
  EXPECT_EQ((std::vector<std::string>{"&1 Doc1", "&2 Doc2", "&3 Doc3", "&4 Doc4"}), Texts(few));
  EXPECT_TRUE(few.GetItemAt(1).IsChecked());

  CExtPopupMenuWnd noFrame;
  ASSERT_TRUE(noFrame.InitTopLevel(NULL));
  EXPECT_FALSE(noFrame.InsertMdiWindowList());
  pFrame->DestroyWindow();
}

// An open sub-menu that goes with its item, or with all items, closes at
// once, also in a menu that fades out when it closes: the menu stays open,
// neither fading nor tracked any less.
TEST(PopupMenuBuild, AnOpenSubMenuThatIsRemovedClosesAtOnceAndTheMenuStays) {
  if (CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes == NULL) GTEST_SKIP();
  menu_test::Receiver receiver;
  testing_support::input::MoveTo(receiver.Inside(310, 230));
  const struct {
    const char* name;
    bool (*remove)(CExtPopupMenuWnd& popup);
  } kRemovals[] = {
      {"the item", [](CExtPopupMenuWnd& popup) { return popup.RemoveItem(1); }},
      {"every item", [](CExtPopupMenuWnd& popup) { return popup.FillFromMenu(NULL); }},
  };
  for (const auto& removal : kRemovals) {
    SCOPED_TRACE(removal.name);
    bool bDeleted = false;
    menu_test::CountedPopup* pPopup = new menu_test::CountedPopup(&bDeleted);
    ASSERT_TRUE(pPopup->InitTopLevel(receiver.hwnd()));
    ASSERT_TRUE(pPopup->InsertItemDirect(7501, -1, "&Open"));
    ASSERT_TRUE(pPopup->InsertItemDirect(Item::ID_SUBMENU, -1, "&More"));
    ASSERT_TRUE(pPopup->GetItemSubMenu(1)->InsertItemDirect(7502, -1, "&Inner"));
    const POINT pt = receiver.Inside(10, 10);
    ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT, pt.x, pt.y));
    ASSERT_TRUE(menu_test::WaitOpened());
    pPopup->SetCurrentItem(1, true);
    const HWND hWndSub = pPopup->GetItemSubMenu(1)->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hWndSub));
    ASSERT_TRUE(pPopup->GetItemSubMenu(1)->IsFadeOutEnabled());

    ASSERT_TRUE(removal.remove(*pPopup));
    ASSERT_FALSE(bDeleted);
    EXPECT_FALSE(::IsWindow(hWndSub));
    EXPECT_FALSE(pPopup->IsFadingOut());
    EXPECT_EQ(pPopup, CExtPopupMenuWnd::GetTrackedMenu());
    EXPECT_TRUE(::IsWindowVisible(pPopup->GetSafeHwnd()));

    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(menu_test::WaitFor([&] { return bDeleted; }));
  }
}
