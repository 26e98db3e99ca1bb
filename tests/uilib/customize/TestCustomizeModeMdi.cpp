// Customize mode in an MDI frame with a menu bar, a document tab strip and a
// status bar, through the real customize loop and real input: the tab strip
// takes no clicks and offers no menu, the status bar keeps the idle prompt,
// and the menu bar swallows the frame's keys while no menu is open.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "classlib/CDocument.h"
#include "classlib/CMDIFrameWnd.h"
#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/dialogs/CExtTabMdiWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

namespace {

namespace raw = customize_fixtures::raw;
using customize_fixtures::CenterOf;
using customize_fixtures::IsShown;
using customize_fixtures::StepRunner;
using Step = customize_fixtures::StepRunner::Step;
using Site = CExtCustomizeSite;

const UINT kCmd = 0x6B01, kCmdInMenu = 0x6B02, kMenuBarId = 0xE8FF;

// Keys that reached a window of the frame, documents included.
int g_nKeysReached = 0;

class CKeysChild : public CMDIChildWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) ++g_nKeysReached;
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

// Counts the keys it gets and the document tab strip's menu requests.
class CMdiFrame : public CMDIFrameWnd {
 public:
  int m_nTabMenuRequests = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) ++g_nKeysReached;
    if (message == CExtControlBar::g_nMsgConstructPopupMenu) {
      const auto* pData = reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam);
      if (pData != NULL &&
          pData->m_nHelperNotificationType == CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_MDI_TABS &&
          !pData->IsAfter())
        ++m_nTabMenuRequests;
      return 0;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// The frame with two documents and an enabled site.
class MdiCustomizeWorld {
 public:
  MdiCustomizeWorld() {
    static int s_nWorld = 0;
    m_strProfile = "customize-mdi-profile-" + std::to_string(++s_nWorld);
    g_nKeysReached = 0;
    m_pFrame = new CMdiFrame;
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuA(hFile, MF_STRING, kCmdInMenu, "&Open");
    ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    m_bOk = m_pFrame->Create(NULL, "customize mdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(20, 20, 620, 460)) &&
            CExtControlBar::FrameEnableDocking(m_pFrame) &&
            g_CmdManager->EnsureProfile(m_strProfile.c_str(), m_pFrame->m_hWnd);
    if (!m_bOk) {
      ::DestroyMenu(hMenu);
      return;
    }
    ::SetMenu(m_pFrame->m_hWnd, hMenu);
    for (UINT nID : {kCmd, kCmdInMenu})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(m_strProfile.c_str(), nID)) {
        pCmd->m_sMenuText = "Command";
        pCmd->m_sTipStatus.Format("Runs command %X", nID & 0xFF);
      }
    m_pMenuBar = new CExtMenuControlBar;
    m_pMenuBar->m_bAutoDelete = TRUE;
    m_pStatus = new CExtStatusControlBar;
    m_pStatus->m_bAutoDelete = TRUE;
    const UINT indicators[] = {0};
    m_bOk = m_pMenuBar->Create("menu bar", m_pFrame, kMenuBarId,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC) &&
            m_pStatus->Create(m_pFrame) && m_pStatus->SetIndicators(indicators, 1) &&
            m_tabs.Create(m_pFrame, CRect(0, 0, 0, 0), 0xE810, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                          CExtTabWnd::ORIENT_TOP);
    if (!m_bOk) return;
    m_pMenuBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pMenuBar, AFX_IDW_DOCKBAR_TOP);
    const char* const kTitles[2] = {"one", "two"};
    for (int i = 0; i < 2 && m_bOk; ++i) {
      m_docs[i].SetTitle(kTitles[i]);
      CCreateContext context;
      context.m_pCurrentDoc = &m_docs[i];
      m_pChildren[i] = new CKeysChild;
      m_bOk = m_pChildren[i]->Create(NULL, kTitles[i], WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CFrameWnd::rectDefault, m_pFrame, &context) != FALSE;
    }
    m_pFrame->RecalcLayout();
    m_bOk = m_bOk && testing_support::WaitFor([&] { return m_tabs.GetItemCount() == 2; }) &&
            m_site.EnableCustomization(m_pFrame, Site::OPTION_TOOLBARS_PAGE);
    ::UpdateWindow(m_pFrame->m_hWnd);
  }
  ~MdiCustomizeWorld() {
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(m_strProfile.c_str());
    CExtToolControlBar::g_bButtonMenuOpen = 0;
  }
  MdiCustomizeWorld(const MdiCustomizeWorld&) = delete;
  MdiCustomizeWorld& operator=(const MdiCustomizeWorld&) = delete;

  // Runs customize mode with the steps; a step that does not come ends it.
  std::string Run(std::vector<Step> steps) {
    // The form goes below the frame's bars and tabs, out of their way.
    steps.insert(steps.begin(),
                 Step{"the form is shown", [&] { return IsShown(m_site.GetCustomizeFormHwnd()); },
                      [&] {
                        RECT rcTabs = {};
                        m_tabs.GetWindowRect(&rcTabs);
                        ::SetWindowPos(m_site.GetCustomizeFormHwnd(), NULL, 40, rcTabs.bottom + 120, 0,
                                       0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                      }});
    StepRunner runner(std::move(steps), [this] { m_site.EndCustomize(); });
    const Watchdog watchdog("customize mode does not end");
    m_site.DoCustomize(false);
    return runner.Stuck();
  }
  POINT TabPoint(int nIndex) {
    POINT pt = m_tabs.ItemClientRect(m_tabs.GetItem(nIndex)).CenterPoint();
    m_tabs.ClientToScreen(&pt);
    return pt;
  }
  std::string StatusText() {
    CString str;
    m_pStatus->GetPaneText(0, str);
    return static_cast<const char*>(str);
  }

  std::string m_strProfile;
  CMdiFrame* m_pFrame = nullptr;
  CExtMenuControlBar* m_pMenuBar = nullptr;
  CExtStatusControlBar* m_pStatus = nullptr;
  CExtTabMdiWnd m_tabs;
  CDocument m_docs[2];
  CMDIChildWnd* m_pChildren[2] = {};
  Site m_site;
  bool m_bOk = false;
};

bool MouseDone() {
  return !raw::IsDown(VK_LBUTTON) && !raw::IsDown(VK_RBUTTON) &&
         HIWORD(::GetQueueStatus(QS_MOUSEBUTTON | QS_MOUSEMOVE)) == 0;
}

bool KeysDone() {
  return !raw::IsDown(VK_MENU) && !raw::IsDown('Q') && !raw::IsDown('F') &&
         HIWORD(::GetQueueStatus(QS_KEY)) == 0;
}

}  // namespace

TEST(CustomizeModeMdiTest, TheDocumentTabsRefuseClicksAndMenusAndTheStatusBarKeepsTheIdlePrompt) {
  MdiCustomizeWorld world;
  ASSERT_TRUE(world.m_bOk);
  CMdiFrame* pFrame = world.m_pFrame;
  const HWND hWndBar = world.m_pMenuBar->m_hWnd;
  // What a button's hover shows outside customize mode: the command's
  // prompt, and the idle prompt when the pointer leaves.
  CExtControlBar::SendStatusMessage(hWndBar, AFX_IDS_IDLEMESSAGE);
  const std::string idle = world.StatusText();
  CExtControlBar::SendStatusMessage(hWndBar, kCmd);
  ASSERT_EQ("Runs command 1", world.StatusText());
  ASSERT_NE(idle, world.StatusText());

  struct Seen {
    CMDIChildWnd* pActive = nullptr;
    int nSelected = -1, nMenuRequests = -1;
    std::string status;
  };
  // The same clicks and prompt inside and outside customize mode.
  const auto clickSecondTab = [&](std::vector<Step>& steps, Seen& seen, int nTab) {
    steps.push_back({"the first document is active",
                     [&] { return pFrame->MDIGetActive() == world.m_pChildren[0] && MouseDone(); },
                     [&, nTab] { raw::Click(world.TabPoint(nTab)); }});
    steps.push_back({"a click on the other tab", MouseDone, [&, nTab] {
                       raw::Click(world.TabPoint(nTab), true);
                     }});
    steps.push_back({"a right click on it", MouseDone, [&] {
                       seen.pActive = pFrame->MDIGetActive();
                       seen.nSelected = world.m_tabs.GetSelectedIndex();
                       seen.nMenuRequests = pFrame->m_nTabMenuRequests;
                       CExtPopupMenuWnd::CancelMenuTracking();
                       CExtControlBar::SendStatusMessage(hWndBar, kCmd);
                       seen.status = world.StatusText();
                     }});
  };

  Seen inside;
  world.m_pFrame->MDIActivate(world.m_pChildren[0]);
  const int nSecondTab = world.m_tabs.FindItemForChild(world.m_pChildren[1]->m_hWnd);
  ASSERT_GE(nSecondTab, 0);
  std::vector<Step> steps;
  clickSecondTab(steps, inside, nSecondTab);
  steps.push_back({"end", nullptr, [&] { world.m_site.EndCustomize(); }});
  EXPECT_EQ("", world.Run(std::move(steps)));
  EXPECT_EQ(world.m_pChildren[0], inside.pActive) << "the click activated nothing";
  EXPECT_NE(nSecondTab, inside.nSelected);
  EXPECT_EQ(0, inside.nMenuRequests) << "no menu was built";
  EXPECT_EQ(idle, inside.status) << "the command's prompt is not shown";

  // Outside customize mode the same input works, so the test can see it.
  Seen outside;
  std::vector<Step> outsideSteps;
  clickSecondTab(outsideSteps, outside, nSecondTab);
  StepRunner runner(std::move(outsideSteps), nullptr);
  EXPECT_TRUE(testing_support::WaitFor([&] { return runner.Done(); }));
  EXPECT_EQ(world.m_pChildren[1], outside.pActive);
  EXPECT_EQ(nSecondTab, outside.nSelected);
  EXPECT_EQ(1, outside.nMenuRequests);
  EXPECT_EQ("Runs command 1", outside.status);
}

TEST(CustomizeModeMdiTest, TheMenuBarSwallowsTheFramesKeysWhileNoMenuIsOpen) {
  MdiCustomizeWorld world;
  ASSERT_TRUE(world.m_bOk);
  CExtMenuControlBar* pBar = world.m_pMenuBar;
  // The focus on a window that counts the keys it gets.
  const auto frameHasFocus = [&] {
    const HWND hWndFocus = ::GetFocus();
    return ::GetForegroundWindow() == world.m_pFrame->m_hWnd && hWndFocus != NULL &&
           (hWndFocus == world.m_pFrame->m_hWnd || hWndFocus == world.m_pChildren[0]->m_hWnd ||
            hWndFocus == world.m_pChildren[1]->m_hWnd);
  };
  // Outside customize mode a plain key reaches the frame's windows.
  world.m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(testing_support::WaitFor(frameHasFocus)) << "the frame takes the keys";
  testing_support::input::Tap('Q');
  ASSERT_TRUE(testing_support::WaitFor([] { return g_nKeysReached > 0; }));

  struct Press {
    const char* name;
    void (*press)();
  };
  const Press presses[] = {
      {"a letter", [] { raw::Tap('Q'); }},
      {"Alt alone", [] { raw::Tap(VK_MENU); }},
      {"Alt and the menu's access key",
       [] { testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({'F'})); }},
  };
  std::vector<int> reached;
  std::vector<bool> tracking, pending;
  std::vector<Step> steps;
  steps.push_back({"the frame is in front", nullptr, [&] { world.m_pFrame->SetForegroundWindow(); }});
  for (const Press& press : presses) {
    steps.push_back({std::string(press.name) + ": ready", [&] { return frameHasFocus() && KeysDone(); },
                     [&] {
                       g_nKeysReached = 0;
                       press.press();
                     }});
    steps.push_back({std::string(press.name) + ": pressed", KeysDone, [&] {
                       reached.push_back(g_nKeysReached);
                       tracking.push_back(CExtPopupMenuWnd::IsMenuTracking());
                       pending.push_back(pBar->IsMenuTrackPending());
                       CExtPopupMenuWnd::CancelMenuTracking();
                     }});
  }
  steps.push_back({"end", nullptr, [&] { world.m_site.EndCustomize(); }});
  EXPECT_EQ("", world.Run(std::move(steps)));
  ASSERT_EQ(std::size(presses), reached.size());
  for (size_t i = 0; i < std::size(presses); ++i) {
    SCOPED_TRACE(presses[i].name);
    EXPECT_EQ(0, reached[i]) << "the key was swallowed";
    EXPECT_FALSE(tracking[i]) << "no menu opened";
    EXPECT_FALSE(pending[i]) << "no button highlighted";
  }
}

namespace {

// A document's window that is no view of the document.
class CPictureWnd : public CWnd {
  DECLARE_DYNAMIC(CPictureWnd)
};
IMPLEMENT_DYNAMIC(CPictureWnd, CWnd)

}  // namespace

TEST(CustomizeModeMdiTest, AViewClassSetMatchesTheFirstWindowOfADocumentWithoutAView) {
  MdiCustomizeWorld world;
  ASSERT_TRUE(world.m_bOk);
  Site& site = world.m_site;
  ASSERT_TRUE(site.AddCmdSet(NULL, "Main", true));
  ASSERT_TRUE(site.AddCmdSet(NULL, "Pictures", false, NULL, RUNTIME_CLASS(CPictureWnd)));
  CMDIChildWnd* pActive = world.m_pFrame->MDIGetActive();
  ASSERT_NE(nullptr, pActive);
  ASSERT_EQ(nullptr, pActive->GetActiveView());
  EXPECT_EQ(site.GetDefaultCmdSet(), site.FindCmdSetForActiveView()) << "no picture yet";
  CPictureWnd* pPicture = new CPictureWnd;
  ASSERT_TRUE(pPicture->CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50),
                                 pActive, 0xE900));
  ASSERT_EQ(pPicture->m_hWnd, ::GetWindow(pActive->m_hWnd, GW_CHILD));
  EXPECT_EQ(site.FindCmdSetByName("Pictures"), site.FindCmdSetForActiveView());
  pPicture->DestroyWindow();
  delete pPicture;
}
