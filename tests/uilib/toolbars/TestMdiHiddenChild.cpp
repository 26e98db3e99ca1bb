// A hidden MDI child the client still reports as active: the menu bar, the
// document button and the dynamic bar site take it only while it is not
// pseudo-inactive.
#include <gtest/gtest.h>

#include "classlib/CMDIFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynamicBarSite.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;

TEST(MdiHiddenChild, APseudoInactiveChildIsNoActiveDocumentForTheBarsAndTheSite) {
  static constexpr const char* kProfile = "mdi-hidden-child-profile";
  CMDIFrameWnd* pFrame = new CMDIFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "mdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 400)));
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, pFrame->m_hWnd));
  HMENU hMenu = ::CreateMenu();
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&File");
  ::SetMenu(pFrame->m_hWnd, hMenu);
  CExtMenuControlBar* pBar = new CExtMenuControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("menu bar", pFrame, 0xE960,
                           WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  ASSERT_TRUE(WaitFor([&] { return pBar->IsWindowHooked(pFrame->m_hWndMDIClient) != FALSE; }));
  CExtDynamicBarSite site;
  ASSERT_TRUE(site.Install(pFrame));

  CMDIChildWnd* pChild = new CMDIChildWnd;
  ASSERT_TRUE(pChild->Create(NULL, "document", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                             CFrameWnd::rectDefault, pFrame));
  pChild->MDIMaximize();
  PumpMessages(30);
  // A document button that keeps no window of its own asks the client.
  CExtBarMdiDocButton button(pBar, pBar->GetMdiButtonCmdId());
  button.SetMdiChild(NULL);

  const struct {
    const char* name;
    bool bShown;
    bool bMarked;  // pseudo-inactive after showing or hiding
    bool bClear;   // the mark taken off by hand
    bool bTaken;
  } cases[] = {
      {"shown", true, false, false, true},
      {"hidden, no other child to take over", false, true, false, false},
      // A hidden child of an MDI frame that is not marked counts as active.
      {"hidden, not marked", false, true, true, true},
      {"shown again", true, false, false, true},
  };
  for (const auto& c : cases) {
    pChild->ShowWindow(c.bShown ? SW_SHOW : SW_HIDE);
    PumpMessages(20);
    EXPECT_EQ(c.bMarked, pChild->m_bPseudoInactive != FALSE) << c.name;
    if (c.bClear) pChild->m_bPseudoInactive = FALSE;
    const HWND hWndTaken = c.bTaken ? pChild->m_hWnd : NULL;
    bool bMaximized = !c.bTaken;
    EXPECT_EQ(hWndTaken, pBar->ActiveMdiChild(bMaximized)) << c.name;
    EXPECT_EQ(c.bTaken, bMaximized) << c.name;
    EXPECT_EQ(hWndTaken, button.GetMdiChild()) << c.name;
    CWnd* pActiveFrame = NULL;
    bMaximized = !c.bTaken;
    EXPECT_EQ(pChild->m_hWnd, site.GetActiveMdiChild(&bMaximized, &pActiveFrame))
        << c.name << ": the client's answer";
    EXPECT_EQ(c.bTaken ? pChild : NULL, pActiveFrame) << c.name;
    EXPECT_EQ(c.bTaken, bMaximized) << c.name;
  }
  pFrame->DestroyWindow();
  g_CmdManager->DeleteProfile(kProfile);
}
