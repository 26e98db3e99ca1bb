// The Toolbars page of the customize form: the "Show menu:" combo by the
// number of command sets, the buttons the site's options offer, the rows of
// the bars (without "&"), a check that shows a hidden bar and the private
// message that realigns the checks, and a user tool bar created through the
// name dialog (a blank name refused) and deleted again, with real input.

#include <gtest/gtest.h>

#include "tests/classlib/Watchdog.h"
#include "tests/support/RefuseWindowCreation.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"

namespace {

namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;
using customize_fixtures::CenterOf;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::FindThreadDialog;
using customize_fixtures::IsShown;
using customize_fixtures::MessageBoxAnswer;
using Step = customize_fixtures::StepRunner::Step;
using Site = CExtCustomizeSite;

const DWORD kFull = Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE | Site::OPTION_USER_TOOLBARS;

CExtCustomizePageToolbars* ToolbarsPage(const CustomizeWorld& world) {
  return static_cast<CExtCustomizePageToolbars*>(
      world.ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
}

// Runs the step on the Toolbars page once it is shown, then ends the mode.
std::string RunOnPage(CustomizeWorld& world,
                      const std::function<void(CExtCustomizePageToolbars&)>& look) {
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run({{"the page is shown",
              [&] { return IsShown(world.FormHwnd()) && ToolbarsPage(world) != nullptr; },
              [&] {
                look(*ToolbarsPage(world));
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  return stuck;
}

CString RowText(CListBox& list, int nRow) {
  CString str;
  list.GetText(nRow, str);
  return str;
}

}  // namespace

TEST(CustomizePageToolbarsTest, ShowMenuIsOfferedOnlyForTwoOrMoreCommandSets) {
  for (int nSets : {0, 1, 2}) {
    SCOPED_TRACE(nSets);
    CustomizeWorld world(kFull);
    ASSERT_TRUE(world.m_bOk);
    const HMENU hMenu = ::CreateMenu();
    ::AppendMenuA(hMenu, MF_STRING, CustomizeWorld::kA, "&A");
    if (nSets >= 1) {
      ASSERT_TRUE(world.m_pSite->AddCmdSet(hMenu, "Main", true));
    }
    if (nSets >= 2) {
      ASSERT_TRUE(world.m_pSite->AddCmdSet(hMenu, "Viewer", false));
    }
    ::DestroyMenu(hMenu);
    bool bCombo = false, bLabel = false;
    int nEntries = -1, nSel = -2;
    EXPECT_EQ("", RunOnPage(world, [&](CExtCustomizePageToolbars& page) {
                bCombo = IsShown(page.m_wndShowMenu.m_hWnd);
                bLabel = IsShown(::GetDlgItem(page.m_hWnd, 30214));
                nEntries = page.m_wndShowMenu.GetCount();
                nSel = page.m_wndShowMenu.GetCurSel();
              }));
    EXPECT_EQ(nSets >= 2, bCombo);
    EXPECT_EQ(nSets >= 2, bLabel);
    EXPECT_EQ(nSets, nEntries);
    // The forced set of customize mode (the default one) is chosen.
    EXPECT_EQ(nSets > 0 ? 0 : -1, nSel);
  }
}

TEST(CustomizePageToolbarsTest, TheSiteOptionsDecideWhichButtonsAreOffered) {
  struct Case {
    DWORD dwOptions;
    bool bCreate, bRename, bDelete, bReset;
    bool bResetInCreatesPlace;
  };
  const Case cases[] = {
      {kFull, true, true, true, true, false},
      {Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE, false, false, false, true, true},
      {Site::OPTION_TOOLBARS_PAGE, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwOptions);
    CustomizeWorld world(c.dwOptions);
    ASSERT_TRUE(world.m_bOk);
    bool shown[4] = {};
    RECT rcCreate = {}, rcReset = {};
    EXPECT_EQ("", RunOnPage(world, [&](CExtCustomizePageToolbars& page) {
                CWnd* buttons[4] = {&page.m_btnCreate, &page.m_btnRename, &page.m_btnDelete,
                                    &page.m_btnReset};
                for (int i = 0; i < 4; ++i) shown[i] = IsShown(buttons[i]->m_hWnd);
                page.m_btnCreate.GetWindowRect(&rcCreate);
                page.m_btnReset.GetWindowRect(&rcReset);
              }));
    EXPECT_EQ(c.bCreate, shown[0]);
    EXPECT_EQ(c.bRename, shown[1]);
    EXPECT_EQ(c.bDelete, shown[2]);
    EXPECT_EQ(c.bReset, shown[3]);
    EXPECT_EQ(c.bResetInCreatesPlace, ::EqualRect(&rcCreate, &rcReset) != FALSE);
  }
}

TEST(CustomizePageToolbarsTest, ACheckShowsAHiddenBarAndThePrivateMessageRealignsTheChecks) {
  CustomizeWorld world(kFull);
  ASSERT_TRUE(world.m_bOk);
  CExtToolControlBar* pUser = world.m_pSite->CreateUserToolbar("My &Tools");
  ASSERT_NE(nullptr, pUser);
  const UINT nUserID = UINT(pUser->GetDlgCtrlID());
  // Hidden through its command, as the bars menu does.
  world.m_pFrame->SendMessage(WM_COMMAND, nUserID);
  ASSERT_TRUE(testing_support::WaitFor([&] { return !pUser->IsWindowVisible(); }));

  CString strStandard, strUser;
  int nChecksBefore = -1, nCheckAfterClick = -1, nCheckStale = -1, nCheckRealigned = -1;
  bool bShownByClick = false;
  CExtCustomizePageToolbars* pPage = nullptr;
  int nRow = -1;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = ToolbarsPage(world)) != nullptr; },
        [&] {
          CExtCustomizeToolbarsListBox& list = pPage->m_wndList;
          strStandard = RowText(list, list.FindBarRow(world.m_pBar));
          nRow = list.FindBarRow(pUser);
          strUser = RowText(list, nRow);
          nChecksBefore = list.GetCheck(nRow);
          RECT rcItem = {};
          list.GetItemRect(nRow, &rcItem);
          POINT pt = {rcItem.left + 7, (rcItem.top + rcItem.bottom) / 2};
          list.ClientToScreen(&pt);
          raw::Click(pt);
        }},
       {"the bar appears", [&] { return pUser->IsWindowVisible() != FALSE; },
        [&] {
          bShownByClick = true;
          nCheckAfterClick = pPage->m_wndList.GetCheck(nRow);
          // Hidden elsewhere: the check stays until the private message.
          world.m_pFrame->SendMessage(WM_COMMAND, nUserID);
          nCheckStale = pPage->m_wndList.GetCheck(nRow);
          pPage->m_wndList.SendMessage(WM_USER + 100);
          nCheckRealigned = pPage->m_wndList.GetCheck(nRow);
          world.m_pSite->EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_STREQ("Standard", strStandard) << "the command's text without the ampersand";
  EXPECT_STREQ("My Tools", strUser);
  EXPECT_EQ(0, nChecksBefore);
  EXPECT_TRUE(bShownByClick);
  EXPECT_EQ(1, nCheckAfterClick);
  EXPECT_EQ(1, nCheckStale);
  EXPECT_EQ(0, nCheckRealigned);
}

TEST(CustomizePageToolbarsTest, CreateRefusesABlankNameThenMakesTheBarThatDeleteRemovesAgain) {
  CustomizeWorld world(kFull);
  ASSERT_TRUE(world.m_bOk);
  MessageBoxAnswer answer(IDOK);
  CExtCustomizePageToolbars* pPage = nullptr;
  HWND hWndDialog = NULL;
  CString strNewRow;
  bool bRenameEnabled = false, bDeleteEnabled = false, bResetEnabled = true;
  CExtToolControlBar* pCreated = nullptr;
  std::vector<std::string> texts;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the page is shown",
        [&] { return IsShown(world.FormHwnd()) && (pPage = ToolbarsPage(world)) != nullptr; },
        [&] {
          EXPECT_EQ(1, pPage->m_wndList.GetCount());
          raw::Click(CenterOf(pPage->m_btnCreate.m_hWnd));
        }},
       {"the name dialog opens",
        [&] { return (hWndDialog = FindThreadDialog("New Toolbar")) != NULL &&
                     ::GetForegroundWindow() == hWndDialog; },
        [&] {
          raw::Type("   ");
          raw::Tap(VK_RETURN);
        }},
       {"the blank name is refused", [&] { return !MessageBoxAnswer::Texts().empty(); },
        [&] {
          texts = MessageBoxAnswer::Texts();
          EXPECT_TRUE(::IsWindow(hWndDialog)) << "the dialog stays";
          raw::Type("tools");
          raw::Tap(VK_RETURN);
        }},
       {"the bar is made", [&] { return !::IsWindow(hWndDialog) && pPage->m_wndList.GetCount() == 2; },
        [&] {
          const int nSel = pPage->m_wndList.GetCurSel();
          strNewRow = RowText(pPage->m_wndList, nSel);
          bRenameEnabled = pPage->m_btnRename.IsWindowEnabled() != FALSE;
          bDeleteEnabled = pPage->m_btnDelete.IsWindowEnabled() != FALSE;
          bResetEnabled = pPage->m_btnReset.IsWindowEnabled() != FALSE;
          const CArray<CExtToolControlBar*, CExtToolControlBar*>& users = world.m_pSite->GetUserBars();
          pCreated = users.GetSize() == 1 ? users[0] : nullptr;
          MessageBoxAnswer::Answer() = IDYES;
          raw::Click(CenterOf(pPage->m_btnDelete.m_hWnd));
        }},
       {"the bar is deleted", [&] { return pPage->m_wndList.GetCount() == 1; },
        [&] { world.m_pSite->EndCustomize(); }}},
      &stuck);
  EXPECT_EQ("", stuck);
  ASSERT_EQ(2u, MessageBoxAnswer::Texts().size());
  EXPECT_EQ("Toolbar name can not be blank. Type a name.", texts.at(0));
  EXPECT_EQ("Are you sure you want to delete the 'tools' toolbar?", MessageBoxAnswer::Texts()[1]);
  EXPECT_STREQ("tools", strNewRow);
  EXPECT_TRUE(bRenameEnabled);
  EXPECT_TRUE(bDeleteEnabled);
  EXPECT_FALSE(bResetEnabled) << "a user bar is not reset";
  EXPECT_NE(nullptr, pCreated);
  EXPECT_EQ(0, world.m_pSite->GetUserBars().GetSize());
}

// A program that renames a user tool bar while the form shows finds the new
// name in the form's list.
TEST(CustomizePageToolbarsTest, RenamingAUserBarByProgramRefreshesTheList) {
  CustomizeWorld world(kFull);
  ASSERT_TRUE(world.m_bOk);
  CExtToolControlBar* pUser = world.m_pSite->CreateUserToolbar("My &Tools");
  ASSERT_NE(nullptr, pUser);
  CString strBefore, strAfter;
  bool bRenamed = false;
  EXPECT_EQ("", RunOnPage(world, [&](CExtCustomizePageToolbars& page) {
              CExtCustomizeToolbarsListBox& list = page.m_wndList;
              strBefore = RowText(list, list.FindBarRow(pUser));
              bRenamed = world.m_pSite->RenameUserToolbar(pUser, "&Renamed");
              strAfter = RowText(list, list.FindBarRow(pUser));
            }));
  EXPECT_TRUE(bRenamed);
  EXPECT_STREQ("My Tools", strBefore);
  EXPECT_STREQ("Renamed", strAfter);
}

// A user bar whose window could not be made deleted itself: the site
// neither deletes it again nor reads it, answers none and drops its command.
TEST(CustomizePageToolbarsTest, AUserBarThatCouldNotBeMadeIsFreedOnce) {
  CustomizeWorld world(kFull);
  ASSERT_TRUE(world.m_bOk);
  testing_support::ExpectFailedWindowsFreedOnce<CExtToolControlBar>(
      [&](const testing_support::RefuseWindowCreation&) {
        EXPECT_EQ(nullptr, world.m_pSite->CreateUserToolbar("Mine", 0x7F41));
        EXPECT_EQ(nullptr, g_CmdManager->FindCommand(world.m_strProfile.c_str(), 0x7F41));
      });
}
