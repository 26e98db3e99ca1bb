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
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

namespace input = testing_support::input;
using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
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

POINT ButtonCenter(CExtToolControlBar* pBar, UINT nCmdID) {
  for (int i = 0; i < pBar->CountButtons(); ++i)
    if (pBar->ButtonAt(i)->CommandId() == nCmdID) {
      CRect rc = pBar->ButtonAt(i)->CalcPaintRect();
      pBar->ClientToScreen(&rc);
      return rc.CenterPoint();
    }
  return POINT{-1, -1};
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
  const POINT ptB = ButtonCenter(pBar, CustomizeWorld::kB);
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
      s_ptPress = ButtonCenter(s_pWorld->m_pBar, CustomizeWorld::kB);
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

const UINT kA = 0x6C01, kB = 0x6C02, kC = 0x6C03, kD = 0x6C04;
const UINT kBarID = 0xE940, kUserBarID = 0x7F41;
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
    for (UINT nID : {kA, kB, kC, kD})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kStateProfile, nID))
        pCmd->m_sMenuText.Format("Command %X", nID & 0xF);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    const UINT ids[] = {kA, 0, kB, kC};
    m_bOk = m_bOk && m_pBar->Create("Standard", m_pFrame, kBarID) &&
            m_pBar->InitButtonsFromIds(ids, 4);
    if (!m_bOk) return;
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    const HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu();
    for (UINT nID : {kA, kB, kC, kD}) ::AppendMenuA(hFile, MF_STRING, nID, "Command");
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
    CExtCustomizeCmdTreeNode movedC(kC, kC);
    Site::CCmdDragInfo moveInfo(NULL, &movedC);
    ASSERT_TRUE(site.InsertNodeIntoBar(moveInfo, program.m_pBar, 0, false));
    RemoveButton(program.m_pBar, 4);
    RemoveButton(program.m_pBar, 3);
    program.m_pBar->DeleteButtonAt(2, true);
    // The user's own bar with D.
    CExtToolControlBar* pUser = site.CreateUserToolbar("Mine", kUserBarID);
    ASSERT_NE(nullptr, pUser);
    CExtCustomizeCmdTreeNode dropped(kD, kD);
    Site::CCmdDragInfo info(NULL, &dropped);
    ASSERT_TRUE(site.InsertNodeIntoBar(info, pUser, 0, false));
    // Ctrl+Q for A.
    site.GetDefaultCmdSet()->AssignKeyChord(kA, Key(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'Q'));
    site.InstallAccelerators(false);
    standardBefore = ButtonIds(program.m_pBar);
    userBefore = program.UserBarIds();
    ASSERT_EQ((std::vector<UINT>{kC, kA}), standardBefore);
    ASSERT_EQ((std::vector<UINT>{kD}), userBefore);
    ASSERT_EQ(kA, program.CtrlQCommand());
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
  EXPECT_EQ((std::vector<UINT>{kA, 0, kB, kC}), ButtonIds(fresh.m_pBar)) << "as built";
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
  EXPECT_EQ(kA, fresh.CtrlQCommand()) << "the new shortcut";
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
