// What a person does to customize a frame: the form is opened from the bars
// menu of a tool bar and a button dragged off its bar onto empty space goes
// from the bar and from the site's tree, by real input; a customized frame
// saved through the application's profile comes back in a fresh frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/CWinApp.h"
#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "tests/uilib/customize/CustomizeTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

namespace {

namespace input = testing_support::input;
using customize_fixtures::ButtonScreenCenter;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using customize_tests::ChildIds;
using testing_support::WaitFor;
using Site = CExtCustomizeSite;

std::vector<UINT> ButtonIds(CExtToolControlBar* pBar) {
  std::vector<UINT> ids;
  for (int i = 0; i < pBar->CountButtons(); ++i) {
    CExtBarButton* pTBB = pBar->ButtonAt(i);
    if (pTBB != pBar->GetChevronButton()) ids.push_back(pTBB->CommandId());
  }
  return ids;
}

// Removes the button and its node, in the order the button menu's Delete
// does.
void RemoveButton(CExtToolControlBar* pBar, int nIndex) {
  CExtBarButton* pTBB = pBar->ButtonAt(nIndex);
  if (pTBB == NULL) return;
  if (CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false)) pNode->RemoveFromParent();
  pBar->DeleteButtonAt(nIndex, true);
}

}  // namespace

TEST(CustomizeJourney, TheBarsMenuOpensTheFormAndAButtonDraggedOntoEmptySpaceIsRemoved) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CFrameWnd* pFrame = world.m_pFrame;
  CExtToolControlBar* pBar = world.m_pBar;
  ::SetForegroundWindow(pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == pFrame->m_hWnd; }));
  ASSERT_EQ((std::vector<UINT>{CustomizeWorld::kA, 0, CustomizeWorld::kB}), ButtonIds(pBar));
  const POINT ptB = ButtonScreenCenter(*pBar, CustomizeWorld::kB);
  CRect rcClient;
  pFrame->GetClientRect(&rcClient);
  pFrame->ClientToScreen(&rcClient);
  const POINT ptEmpty = {rcClient.CenterPoint().x, rcClient.bottom - 40};
  ASSERT_EQ(pFrame->m_hWnd, ::WindowFromPoint(ptEmpty)) << "empty space of the frame";

  // The form opens inside the bars menu's command: the rest runs from a
  // helper thread while the customize loop runs on this one, which reads
  // the bar for it from a timer.
  static std::atomic<POINT> s_ptPress;
  static CustomizeWorld* s_pWorld;
  s_ptPress = POINT{-1, -1};
  s_pWorld = &world;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    if (s_ptPress.load().x < 0 && IsShown(s_pWorld->FormHwnd()))
      s_ptPress = ButtonScreenCenter(*s_pWorld->m_pBar, CustomizeWorld::kB);
  });
  std::atomic<bool> bStop{false}, bFormSeen{false}, bDragSeen{false};
  std::vector<UINT> idsWhileCustomizing;
  std::thread helper([&] {
    if (!WaitFor([&] { return IsShown(world.FormHwnd()) || bStop; }, 30000) || bStop) return;
    bFormSeen = true;
    // Out of the way of the bar and the drop point.
    ::SetWindowPos(world.FormHwnd(), NULL, 700, 60, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where B stands in customize mode, as the bar's own thread reads it.
    WaitFor([&] { return s_ptPress.load().x >= 0 || bStop; }, 20000);
    const POINT ptPress = s_ptPress.load();
    input::MoveTo(ptPress);
    input::ButtonDown(ptPress);
    WaitFor([&] { return world.m_pSite->GetDraggedNode() != NULL || bStop; }, 20000);
    bDragSeen = world.m_pSite->GetDraggedNode() != NULL;
    input::MoveTo({ptEmpty.x, ptEmpty.y - 8});
    input::MoveTo(ptEmpty);
    input::ButtonUp(ptEmpty);
    WaitFor([&] { return world.m_pSite->GetDraggedNode() == NULL || bStop; }, 20000);
    // The user closes the form.
    ::PostMessageA(world.FormHwnd(), WM_CLOSE, 0, 0);
  });
  {
    const Watchdog watchdog("the customize journey does not end", 90);
    input::Click(ptB, true);
    const bool bMenu = WaitFor([] {
      CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
      return pMenu != NULL && pMenu->IsAnimationFinished() && pMenu->GetKeyboardFocus() == pMenu;
    });
    EXPECT_TRUE(bMenu) << "the bars menu opens on a right click";
    if (bMenu) input::Tap('C');  // "&Customize ..."
    WaitFor([&] { return bFormSeen && !world.m_pSite->IsCustomizeMode(); }, 60000);
  }
  bStop = true;
  helper.join();
  ::KillTimer(NULL, nTimer);
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(bFormSeen) << "the form came from the bars menu";
  EXPECT_TRUE(bDragSeen) << "the press on the button dragged it";
  EXPECT_FALSE(world.m_pSite->IsCustomizeMode()) << "closing the form ended customize mode";
  EXPECT_EQ((std::vector<UINT>{CustomizeWorld::kA}), ButtonIds(pBar))
      << "the button (and the separator before it) left the bar";
  CExtCustomizeCmdTreeNode* pCurrent = NULL;
  ASSERT_TRUE(world.m_pSite->GetBarInfo(pBar, &pCurrent, NULL));
  ASSERT_NE(nullptr, pCurrent);
  ASSERT_EQ(1, pCurrent->GetChildCount());
  EXPECT_EQ(CustomizeWorld::kA, pCurrent->GetChildAt(0)->GetCmdId(false)) << "and the site's tree";
}

namespace {

const UINT kProgramA = 0x6C01, kProgramB = 0x6C02, kProgramC = 0x6C03, kProgramD = 0x6C04;
const UINT kProgramBarID = 0xE940, kUserBarID = 0x7F41;
constexpr const char* kStateProfile = "customize-journey-profile";
using Key = Site::CCmdKeyInfo;

// The program's frame: a tool bar "Standard" (A, a group of B, C), a menu of
// the commands as the one command set, and an enabled site. Built the same
// way each time, as a program starts.
class ProgramFrame {
 public:
  ProgramFrame() {
    m_pFrame = new CFrameWnd;
    m_bOk = m_pFrame->Create(NULL, "program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(40, 40, 600, 400)) &&
            CExtControlBar::FrameEnableDocking(m_pFrame) &&
            g_CmdManager->EnsureProfile(kStateProfile, m_pFrame->m_hWnd);
    for (UINT nID : {kProgramA, kProgramB, kProgramC, kProgramD})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kStateProfile, nID))
        pCmd->m_sMenuText.Format("Command %X", nID & 0xF);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    const UINT ids[] = {kProgramA, 0, kProgramB, kProgramC};
    m_bOk = m_bOk && m_pBar->Create("Standard", m_pFrame, kProgramBarID) &&
            m_pBar->InitButtonsFromIds(ids, 4);
    if (!m_bOk) return;
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    const HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu();
    for (UINT nID : {kProgramA, kProgramB, kProgramC, kProgramD})
      ::AppendMenuA(hFile, MF_STRING, nID, "Command");
    ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
    m_bOk = m_site.EnableCustomization(m_pFrame, Site::OPTION_TOOLBARS_PAGE |
                                                     Site::OPTION_COMMANDS_PAGE |
                                                     Site::OPTION_KEYBOARD_PAGE |
                                                     Site::OPTION_USER_TOOLBARS) &&
            m_site.AddCmdSet(hMenu, "Main", true);
    ::DestroyMenu(hMenu);
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  ~ProgramFrame() { Destroy(); }
  void Destroy() {
    if (m_pFrame == nullptr) return;
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
    g_CmdManager->DeleteProfile(kStateProfile);
  }
  ProgramFrame(const ProgramFrame&) = delete;
  ProgramFrame& operator=(const ProgramFrame&) = delete;

  // What the user sees of the customization: the buttons of the bars by
  // command and the frame's key for Ctrl+Q.
  std::vector<UINT> UserBarIds() {
    const CArray<CExtToolControlBar*, CExtToolControlBar*>& bars = m_site.GetUserBars();
    return bars.GetSize() == 1 ? ButtonIds(bars[0]) : std::vector<UINT>{};
  }
  UINT CtrlQCommand() {
    const HACCEL hAccel = m_pFrame->m_hAccelTable;
    const int nCount = hAccel != NULL ? ::CopyAcceleratorTableA(hAccel, NULL, 0) : 0;
    std::vector<ACCEL> entries(size_t(std::max(nCount, 0)));
    if (nCount > 0) ::CopyAcceleratorTableA(hAccel, entries.data(), nCount);
    for (const ACCEL& accel : entries)
      if (accel.key == 'Q' && (accel.fVirt & (FCONTROL | FVIRTKEY)) == (FCONTROL | FVIRTKEY))
        return accel.cmd;
    return 0;
  }

  CFrameWnd* m_pFrame = nullptr;
  CExtToolControlBar* m_pBar = nullptr;
  Site m_site;
  bool m_bOk = false;
};

}  // namespace

// The program saves the user's customization through the application's
// profile when its frame goes, and a frame built afresh the next time loads
// it: the moved and removed buttons, the user's tool bar and the new shortcut
// are back.
TEST(CustomizeJourney, ACustomizedFrameSavedThroughTheProfileComesBackInAFreshFrame) {
  testing_support::RegistrySandbox sandbox;
  CWinApp app("CustomizeJourneyApp");
  app.SetRegistryKey(sandbox.softwareRelativePath().c_str());
  std::vector<UINT> standardBefore, userBefore;
  {
    ProgramFrame program;
    ASSERT_TRUE(program.m_bOk);
    Site& site = program.m_site;
    CExtCustomizeCmdTreeNode* pCurrent = NULL;
    ASSERT_TRUE(site.GetBarInfo(program.m_pBar, &pCurrent, NULL));
    ASSERT_EQ(3, pCurrent->GetChildCount());
    // C moved to the front (a copy dropped there, the old one removed), B
    // removed with its separator, as the button menu's Delete does.
    CExtCustomizeCmdTreeNode movedC(kProgramC, kProgramC);
    Site::CCmdDragInfo moveInfo(NULL, &movedC);
    ASSERT_TRUE(site.InsertNodeIntoBar(moveInfo, program.m_pBar, 0, false));
    RemoveButton(program.m_pBar, 4);
    RemoveButton(program.m_pBar, 3);
    program.m_pBar->DeleteButtonAt(2, true);
    // The user's own bar with D.
    CExtToolControlBar* pUser = site.CreateUserToolbar("Mine", kUserBarID);
    ASSERT_NE(nullptr, pUser);
    CExtCustomizeCmdTreeNode dropped(kProgramD, kProgramD);
    Site::CCmdDragInfo info(NULL, &dropped);
    ASSERT_TRUE(site.InsertNodeIntoBar(info, pUser, 0, false));
    // Ctrl+Q for A.
    site.GetDefaultCmdSet()->AssignKeyChord(kProgramA, Key(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'Q'));
    site.InstallAccelerators(false);
    standardBefore = ButtonIds(program.m_pBar);
    userBefore = program.UserBarIds();
    ASSERT_EQ((std::vector<UINT>{kProgramC, kProgramA}), standardBefore);
    ASSERT_EQ((std::vector<UINT>{kProgramD}), userBefore);
    ASSERT_EQ(kProgramA, program.CtrlQCommand());
    // As a program saves it when its frame closes.
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ASSERT_TRUE(site.ArchiveCustomizationState(ar));
      ar.Close();
    }
    const UINT nBytes = UINT(file.GetLength());
    BYTE* pBytes = file.Detach();
    ASSERT_TRUE(app.WriteProfileBinary("Customization", "State", pBytes, nBytes));
    std::free(pBytes);
  }
  ProgramFrame fresh;
  ASSERT_TRUE(fresh.m_bOk);
  EXPECT_EQ((std::vector<UINT>{kProgramA, 0, kProgramB, kProgramC}), ButtonIds(fresh.m_pBar))
      << "as built";
  EXPECT_TRUE(fresh.UserBarIds().empty());
  EXPECT_EQ(0u, fresh.CtrlQCommand());
  LPBYTE pRead = NULL;
  UINT nRead = 0;
  ASSERT_TRUE(app.GetProfileBinary("Customization", "State", &pRead, &nRead));
  bool bLoaded = false;
  {
    CMemFile file(pRead, nRead);
    CArchive ar(&file, CArchive::load);
    bLoaded = fresh.m_site.ArchiveCustomizationState(ar);
  }
  delete[] pRead;
  ASSERT_TRUE(bLoaded);
  fresh.m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);
  EXPECT_EQ(standardBefore, ButtonIds(fresh.m_pBar)) << "moved and removed buttons";
  EXPECT_EQ(userBefore, fresh.UserBarIds()) << "the user's tool bar";
  ASSERT_EQ(1, fresh.m_site.GetUserBars().GetSize());
  CString strName;
  fresh.m_site.GetUserBars()[0]->GetWindowText(strName);
  EXPECT_STREQ("Mine", strName);
  EXPECT_EQ(kProgramA, fresh.CtrlQCommand()) << "the new shortcut";
}

// The form's Reset buttons pressed by the pointer: "Reset ..." on the
// Toolbars page asks and brings back the selected bar's first buttons, and
// "Reset All" on the Keyboard page asks and brings back the set's first keys.
TEST(CustomizeJourney, TheResetButtonsOfTheToolbarsAndKeyboardPagesAskAndResetByClicks) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE |
                       Site::OPTION_KEYBOARD_PAGE);
  ASSERT_TRUE(world.m_bOk);
  Site& site = *world.m_pSite;
  const HMENU hMenu = ::CreateMenu();
  ::AppendMenuA(hMenu, MF_STRING, CustomizeWorld::kA, "&A");
  ASSERT_TRUE(site.AddCmdSet(hMenu, "Main", true));
  ::DestroyMenu(hMenu);
  // The user changed both: B left the bar, Ctrl+Q went to A.
  CExtCustomizeCmdTreeNode* pCurrent = NULL;
  ASSERT_TRUE(site.GetBarInfo(world.m_pBar, &pCurrent, NULL));
  ASSERT_EQ(2, pCurrent->GetChildCount());
  RemoveButton(world.m_pBar, 2);
  world.m_pBar->DeleteButtonAt(1, true);
  ASSERT_EQ((std::vector<UINT>{CustomizeWorld::kA}), ButtonIds(world.m_pBar));
  Site::CCmdSet* pSet = site.GetDefaultCmdSet();
  const Key ctrlQ(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'Q');
  pSet->AssignKeyChord(CustomizeWorld::kA, ctrlQ);
  auto keysOfA = [&] {
    Site::CCmdKeySet keys;
    pSet->GetCmdKeySet(CustomizeWorld::kA, keys);
    return int(keys.GetSize());
  };
  ASSERT_EQ(1, keysOfA());

  customize_fixtures::MessageBoxAnswer answer(IDYES);
  CExtCustomizePageToolbars* pToolbars = nullptr;
  CExtCustomizePageKeyboard* pKeyboard = nullptr;
  std::vector<UINT> idsAfterReset;
  int nKeysAfterReset = -1;
  size_t nAsked = 0;
  std::string stuck;
  const Watchdog watchdog("customize mode does not end");
  world.Run(
      {{"the Toolbars page shows",
        [&] {
          if (!IsShown(world.FormHwnd())) return false;
          pToolbars = static_cast<CExtCustomizePageToolbars*>(
              world.ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
          return pToolbars != nullptr && ::GetForegroundWindow() == world.FormHwnd();
        },
        [&] {
          CExtCustomizeToolbarsListBox& list = pToolbars->m_wndList;
          RECT rc = {};
          list.GetItemRect(list.FindBarRow(world.m_pBar), &rc);
          POINT pt = {rc.right - 10, (rc.top + rc.bottom) / 2};
          list.ClientToScreen(&pt);
          customize_fixtures::raw::Click(pt);
        }},
       {"the bar's row is chosen",
        [&] { return pToolbars->m_btnReset.IsWindowEnabled() != FALSE; },
        [&] { customize_fixtures::raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd)); }},
       {"the bar is reset", [&] { return ButtonIds(world.m_pBar).size() == 3; },
        [&] {
          idsAfterReset = ButtonIds(world.m_pBar);
          nAsked = customize_fixtures::MessageBoxAnswer::Texts().size();
          pKeyboard = static_cast<CExtCustomizePageKeyboard*>(
              world.ShowPage(RUNTIME_CLASS(CExtCustomizePageKeyboard)));
        }},
       {"the Keyboard page shows",
        [&] { return pKeyboard != nullptr && pKeyboard->m_btnResetAll.IsWindowEnabled() != FALSE; },
        [&] { customize_fixtures::raw::Click(customize_fixtures::CenterOf(pKeyboard->m_btnResetAll.m_hWnd)); }},
       {"the keys are reset", [&] { return keysOfA() == 0; },
        [&] {
          nKeysAfterReset = keysOfA();
          site.EndCustomize();
        }}},
      &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ((std::vector<UINT>{CustomizeWorld::kA, 0, CustomizeWorld::kB}), idsAfterReset)
      << "the bar's first buttons";
  EXPECT_EQ(1u, nAsked) << "after a question";
  EXPECT_EQ(0, nKeysAfterReset) << "the set's first keys: none for A";
  ASSERT_EQ(2u, customize_fixtures::MessageBoxAnswer::Texts().size());
  EXPECT_EQ("Reset changes made to 'Standard' toolbar?",
            customize_fixtures::MessageBoxAnswer::Texts()[0]);
}

namespace {

const UINT kMenuA = 0x6D01, kMenuB = 0x6D02, kMenuC = 0x6D03, kMenuD = 0x6D04;

// A program's frame with a menu bar (File: A, B) and a tool bar (C, D) under
// an enabled site; it keeps the commands it is told of.
class CMenuProgramFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  // A handler for each command: their menu items are enabled.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if ((nID & 0xFF00) == 0x6D00 && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && (LOWORD(wParam) & 0xFF00) == 0x6D00) {
      commands.push_back(LOWORD(wParam));
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

// A command dragged by the pointer from a tool bar onto the menu bar's File
// button in customize mode: the menu opens under the drag, the drop inside
// it puts the command into the menu (and takes it off the bar), and after
// customizing the File menu runs it when the user picks it there.
TEST(CustomizeJourney, AToolBarButtonDraggedIntoTheFileMenuIsAMenuCommandAfterwards) {
  constexpr const char* kProfile = "customize-menu-journey";
  CMenuProgramFrame* pFrame = new CMenuProgramFrame;
  ASSERT_TRUE(pFrame->Create(NULL, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 420)));
  pFrame->m_bAutoMenuEnable = FALSE;
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, pFrame->m_hWnd));
  for (UINT nID : {kMenuA, kMenuB, kMenuC, kMenuD}) {
    CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
    ASSERT_NE(nullptr, pCmd);
    pCmd->m_sMenuText.Format("Command &%c", 'A' + (nID & 0xF) - 1);
    pCmd->m_sToolbarText.Format("Cmd %c", 'A' + (nID & 0xF) - 1);
  }
  const auto makeMenu = [] {
    const HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu();
    ::AppendMenuA(hFile, MF_STRING, kMenuA, "Command &A");
    ::AppendMenuA(hFile, MF_STRING, kMenuB, "Command &B");
    ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
    return hMenu;
  };
  // Runs after the site (declared below) has let go of the frame.
  struct Cleanup {
    CFrameWnd* pFrame;
    ~Cleanup() {
      if (::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
      g_CmdManager->DeleteProfile("customize-menu-journey");
    }
  } cleanup{pFrame};
  pFrame->m_hMenuDefault = makeMenu();
  ::SetMenu(pFrame->m_hWnd, pFrame->m_hMenuDefault);
  CExtMenuControlBar* pMenuBar = new CExtMenuControlBar;
  pMenuBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pMenuBar->Create("menu bar", pFrame, 0xE8FE,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  pMenuBar->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pMenuBar, AFX_IDW_DOCKBAR_TOP);
  CExtToolControlBar* pBar = new CExtToolControlBar;
  pBar->m_bAutoDelete = TRUE;
  const UINT ids[] = {kMenuC, kMenuD};
  ASSERT_TRUE(pBar->Create("Standard", pFrame, 0xE941) && pBar->InitButtonsFromIds(ids, 2));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  Site site;
  ASSERT_TRUE(site.EnableCustomization(pFrame, Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE));
  struct MenusClosed {
    ~MenusClosed() {
      if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
      testing_support::PumpMessages(20);
    }
  } menusClosed;
  {
    const HMENU hMenu = makeMenu();
    ASSERT_TRUE(site.AddCmdSet(hMenu, "Main", true));
    ::DestroyMenu(hMenu);
  }
  ASSERT_TRUE(site.RegisterBar(pMenuBar));
  ASSERT_TRUE(pMenuBar->RebuildMenuButtons(true));
  pFrame->RecalcLayout();
  ::SetForegroundWindow(pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == pFrame->m_hWnd; }));
  CExtCustomizeCmdTreeNode* pMenuTree = NULL;
  ASSERT_TRUE(site.GetBarInfo(pMenuBar, &pMenuTree, NULL));
  ASSERT_NE(nullptr, pMenuTree);
  ASSERT_EQ(1, pMenuTree->GetChildCount());
  CExtCustomizeCmdTreeNode* pFileNode = pMenuTree->GetChildAt(0);
  ASSERT_EQ((std::vector<UINT>{kMenuA, kMenuB}), ChildIds(pFileNode));

  // Where things are, read on this thread for the helper that moves the
  // pointer while the customize loop and the drag loop run here.
  static std::atomic<POINT> s_ptD, s_ptFile, s_ptLastItem;
  // Where the open menu would put a drop now, and its item count.
  static std::atomic<int> s_nDropAt, s_nItems;
  static Site* s_pSite;
  static CExtToolControlBar *s_pBar, *s_pMenuBar;
  s_ptD = s_ptFile = s_ptLastItem = POINT{-1, -1};
  s_nDropAt = s_nItems = -1;
  s_pSite = &site;
  s_pBar = pBar;
  s_pMenuBar = pMenuBar;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, [](HWND, UINT, UINT_PTR, DWORD) {
    auto centerOf = [](CExtToolControlBar* p, int nIndex) {
      CRect rc = p->ButtonAt(nIndex)->CalcPaintRect();
      p->ClientToScreen(&rc);
      return rc.CenterPoint();
    };
    const int nD = s_pBar->FindButtonByCommand(kMenuD);
    if (nD >= 0) s_ptD = POINT(centerOf(s_pBar, nD));
    for (int i = 0; i < s_pMenuBar->CountButtons(); ++i)
      if (s_pMenuBar->ButtonAt(i)->IsShownItem() && !s_pMenuBar->ButtonAt(i)->IsSeparatorItem() &&
          s_pMenuBar->ButtonAt(i) != s_pMenuBar->GetChevronButton()) {
        s_ptFile = POINT(centerOf(s_pMenuBar, i));
        break;
      }
    CExtPopupMenuWnd* pPopup = s_pSite->GetCustomizePopupMenu(true);
    if (pPopup != NULL && IsShown(pPopup->GetSafeHwnd()) && pPopup->IsAnimationFinished() &&
        pPopup->GetItemCount() > 0) {
      RECT rc = {};
      pPopup->GetItemRect(pPopup->GetItemCount() - 1, rc);
      POINT pt = {(rc.left + rc.right) / 2, rc.top + (rc.bottom - rc.top) * 3 / 4};
      ::ClientToScreen(pPopup->GetSafeHwnd(), &pt);
      s_ptLastItem = pt;
      s_nDropAt = pPopup->GetDropInsertIndex();
      s_nItems = pPopup->GetItemCount();
    } else {
      s_ptLastItem = POINT{-1, -1};
      s_nDropAt = s_nItems = -1;
    }
  });
  std::atomic<bool> bStop{false}, bFormSeen{false}, bDragSeen{false}, bMenuSeen{false};
  std::thread helper([&] {
    if (!WaitFor([&] { return IsShown(site.GetCustomizeFormHwnd()) || bStop; }, 30000) || bStop) return;
    bFormSeen = true;
    ::SetWindowPos(site.GetCustomizeFormHwnd(), NULL, 700, 60, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitFor([&] { return (s_ptD.load().x >= 0 && s_ptFile.load().x >= 0) || bStop; }, 20000);
    const POINT ptD = s_ptD.load(), ptFile = s_ptFile.load();
    input::MoveTo(ptD);
    input::ButtonDown(ptD);
    WaitFor([&] { return site.GetDraggedNode() != NULL || bStop; }, 20000);
    bDragSeen = site.GetDraggedNode() != NULL;
    // Along the bars to the File button: its menu opens under the drag.
    for (int i = 1; i <= 6; ++i)
      input::MoveTo({ptD.x + (ptFile.x - ptD.x) * i / 6, ptD.y + (ptFile.y - ptD.y) * i / 6});
    WaitFor([&] { return s_ptLastItem.load().x >= 0 || bStop; }, 20000);
    bMenuSeen = s_ptLastItem.load().x >= 0;
    const POINT ptItem = s_ptLastItem.load();
    // Down into the menu, then onto the lower half of its last item.
    input::MoveTo({ptFile.x, ptFile.y + (ptItem.y - ptFile.y) / 2});
    input::MoveTo({ptItem.x, ptItem.y - 2});
    input::MoveTo(ptItem);
    // Released once the drag has taken the pointer there, as a person
    // releases once the menu marks the place: the drag drops where it saw
    // the pointer last, and a loaded machine shows it later.
    WaitFor([&] { return (s_nItems.load() > 0 && s_nDropAt.load() == s_nItems.load()) || bStop; }, 20000);
    input::ButtonUp(ptItem);
    WaitFor([&] { return site.GetDraggedNode() == NULL || bStop; }, 20000);
    ::PostMessageA(site.GetCustomizeFormHwnd(), WM_CLOSE, 0, 0);
  });
  {
    const Watchdog watchdog("the menu customize journey does not end", 90);
    site.DoCustomize(false);
  }
  bStop = true;
  helper.join();
  ::KillTimer(NULL, nTimer);
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(bFormSeen);
  EXPECT_TRUE(bDragSeen) << "the press on D dragged it";
  EXPECT_TRUE(bMenuSeen) << "the File menu opened under the drag";
  EXPECT_FALSE(site.IsCustomizeMode());
  ASSERT_TRUE(site.GetBarInfo(pMenuBar, &pMenuTree, NULL));
  pFileNode = pMenuTree->GetChildAt(0);
  EXPECT_EQ((std::vector<UINT>{kMenuA, kMenuB, kMenuD}), ChildIds(pFileNode)) << "D is in the menu";
  EXPECT_EQ((std::vector<UINT>{kMenuC}), ButtonIds(pBar)) << "and off the bar: it moved";

  // Out of customize mode the File menu shows D, and picking it runs D.
  const Watchdog watchdog("the File menu does not close", 60);
  input::Click(s_ptFile.load());
  ASSERT_TRUE(WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && IsShown(pMenu->GetSafeHwnd()) && pMenu->IsAnimationFinished();
  })) << "the File menu opens";
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  const INT nD = pMenu->FindItemByCmdID(kMenuD);
  ASSERT_GE(nD, 0) << "the menu lists D";
  EXPECT_EQ(pMenu->GetItemCount() - 1, nD) << "last, where it was dropped";
  RECT rcD = {};
  pMenu->GetItemRect(nD, rcD);
  POINT ptD = {(rcD.left + rcD.right) / 2, (rcD.top + rcD.bottom) / 2};
  ::ClientToScreen(pMenu->GetSafeHwnd(), &ptD);
  input::MoveTo(ptD);
  input::Click(ptD);
  ASSERT_TRUE(WaitFor([&] { return !pFrame->commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kMenuD}, pFrame->commands);
}

// A program that takes a command's node out of a bar's tree before it
// deletes the button: the button lets go of the node and paints from the
// command again (it painted from the freed node before).
TEST(CustomizeJourney, ANodeRemovedBeforeItsButtonLeavesTheButtonWorking) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CExtToolControlBar* pBar = world.m_pBar;
  const int nB = pBar->FindButtonByCommand(CustomizeWorld::kB);
  ASSERT_GE(nB, 0);
  CExtBarButton* pB = pBar->ButtonAt(nB);
  CExtCustomizeCmdTreeNode* pNode = pB->CommandNode(false);
  ASSERT_NE(nullptr, pNode);
  pNode->RemoveFromParent();  // deletes the node
  EXPECT_EQ(nullptr, pB->CommandNode(false));
  ::RedrawWindow(pBar->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_EQ(g_CmdManager->FindCommandIcon(world.m_strProfile.c_str(), CustomizeWorld::kB),
            pB->FindIcon());
  EXPECT_EQ(CustomizeWorld::kB, pB->CommandId());
}
