// Tearing a menu off by its tear-off bar, with real input: the frame's
// customize site names the tool bar whose lookup key is the menu node's
// command, the drag floats that bar under the cursor and brings the menu
// back over the bar, and every way the drag ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace menu_test;
namespace input = testing_support::input;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;

namespace {

typedef CExtCustomizeCmdTreeNode Node;
typedef CExtPopupMenuWnd::TEAROFFNOTIFICATON TearOff;

const UINT kMenu = 6301, kFirst = 6302, kSecond = 6303, kBarless = 6304;
const char* const kProfile = "MenuTearOffProfile";

// Exposes the popup's own tip.
class TipPopup : public CExtPopupMenuWnd {
 public:
  using CExtPopupMenuWnd::m_wndTip;
};

// Keeps the commands of the menu the frame is told of.
class CCommandFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && (LOWORD(wParam) == kFirst || LOWORD(wParam) == kSecond)) {
      commands.push_back(LOWORD(wParam));
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

bool IsVisible(HWND hWnd) { return hWnd != NULL && ::IsWindowVisible(hWnd) != FALSE; }
bool IsButtonDown() { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

class TearOffTest : public testing::Test {
 protected:
  void SetUp() override {
    input::MoveTo({20, 20});
    m_pFrame = new CCommandFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Tear-off", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(100, 80, 700, 520)));
    // The commands have no update handlers: the torn-off bar keeps them enabled.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nCmdID : {kMenu, kFirst, kSecond, kBarless}) {
      CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, nCmdID);
      ASSERT_NE(nullptr, pCmdItem);
      pCmdItem->m_sMenuText.Format("Command %u", nCmdID);
      CExtCmdIcon icon;
      icon.AssignFromIconHandle(
          CExtPaintManager::CreateColorSwatchIcon(nCmdID == kFirst ? RGB(200, 40, 40) : RGB(40, 90, 200)),
          false);
      g_CmdManager->AssignCommandIcon(kProfile, nCmdID, icon);
    }
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    // The bar that stands for the menu is docked but hidden, as such bars are.
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("Torn", m_pFrame, 0xE930,
                               WS_CHILD | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kFirst, kSecond};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 2));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->ShowControlBar(m_pBar, FALSE, FALSE);
    m_pBar->SetLookupKey(int(kMenu));
    m_hWndBar = m_pBar->m_hWnd;
    ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));

    m_root.SetCmdId(kMenu, false);
    m_root.InsertChildAt(NULL, new Node(kFirst, kFirst));
    m_root.InsertChildAt(NULL, new Node(kSecond, kSecond));
  }
  void TearDown() override {
    if (IsButtonDown()) input::ButtonUp({20, 20});
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_FALSE(CExtPopupMenuWnd::IsTearOffInProgress());
    EXPECT_FALSE(CExtPopupMenuWnd::g_TrackingState.AreHooksInstalled());
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }

  // Tracks the menu at (300, 200); NULL when it did not open.
  TipPopup* Track(Node* pNode) {
    TipPopup* pPopup = new TipPopup;
    if (!pPopup->InitTopLevel(m_pFrame->m_hWnd) || !pPopup->BuildFromCmdTree(NULL, pNode) ||
        !pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_TEAR_OFF | CExtPopupMenuWnd::TMF_NO_ANIMATION,
                              300, 200)) {
      delete pPopup;
      return NULL;
    }
    return WaitOpened() ? pPopup : NULL;
  }
  static POINT BarCenter(CExtPopupMenuWnd* pPopup) {
    RECT rc;
    pPopup->GetItemRect(CExtPopupMenuWnd::AREA_TEAR_OFF, rc);
    ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // The bar floats, its frame's corner 30 pixels left of and 10 above the
  // point.
  bool FloatsAt(POINT pt) const {
    if (!::IsWindow(m_hWndBar) || !m_pBar->IsInFloatingFrame() || !IsVisible(m_hWndBar))
      return false;
    RECT rcFrame;
    ::GetWindowRect(m_pBar->GetParentFrame()->m_hWnd, &rcFrame);
    return rcFrame.left == pt.x - 30 && rcFrame.top == pt.y - 10;
  }

  CCommandFrame* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  HWND m_hWndBar = NULL;
  CExtCustomizeSite m_site;
  Node m_root;
};

}  // namespace

TEST_F(TearOffTest, TheBarShowsTheSizingCursorAndTheTipAndAReleaseOnItKeepsTheMenu) {
  TipPopup* pPopup = Track(&m_root);
  ASSERT_NE(nullptr, pPopup);
  ASSERT_TRUE(pPopup->HasTearOffBar());
  const HWND hWndPopup = pPopup->m_hWnd;
  const POINT ptBar = BarCenter(pPopup);
  input::MoveTo(ptBar);
  ASSERT_TRUE(WaitFor([&] { return pPopup->m_wndTip.IsShown(); }));
  EXPECT_EQ("Drag to make this menu float", std::string(pPopup->m_wndTip.GetText()));
  EXPECT_EQ(::LoadCursor(NULL, IDC_SIZEALL), ::GetCursor());

  bool bTracking = false;
  Script script({
      [&] { RawMouse(ptBar, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return bTracking = CExtPopupMenuWnd::IsTearOffInProgress(); },
      [&] { return !pPopup->m_wndTip.IsShown(); },
      // Within the bar stretched 15 pixels down: still over it.
      [&] { RawMouse({ptBar.x + 40, ptBar.y + 12}, 0); return true; },
      [&] { return ::GetCapture() == m_hWndBar; },
      [&] { RawMouse({ptBar.x + 40, ptBar.y + 12}, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(script.Pump([] { return !CExtPopupMenuWnd::IsTearOffInProgress(); }));
  EXPECT_TRUE(bTracking);
  EXPECT_EQ(pPopup, CExtPopupMenuWnd::GetTrackedMenu()) << "the menu stays open";
  EXPECT_TRUE(IsVisible(hWndPopup));
  EXPECT_FALSE(IsVisible(m_hWndBar));
  EXPECT_FALSE(m_pBar->IsInFloatingFrame());
  EXPECT_NE(m_hWndBar, ::GetCapture());
}

TEST_F(TearOffTest, LeavingFloatsTheBarComingBackRestoresTheMenuAndTheEndClosesIt) {
  TipPopup* pPopup = Track(&m_root);
  ASSERT_NE(nullptr, pPopup);
  const HWND hWndPopup = pPopup->m_hWnd;
  const POINT ptBar = BarCenter(pPopup);
  const POINT ptAway = {ptBar.x + 120, ptBar.y + 180};
  const POINT ptFurther = {ptBar.x + 200, ptBar.y + 150};
  input::MoveTo(ptBar);
  Script script({
      [&] { RawMouse(ptBar, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return CExtPopupMenuWnd::IsTearOffInProgress(); },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] { return FloatsAt(ptAway) && !IsVisible(hWndPopup); },
      // Back over the bar: the menu shows again and the bar hides.
      [&] { RawMouse(ptBar, 0); return true; },
      [&] { return IsVisible(hWndPopup) && !IsVisible(m_hWndBar); },
      [&] { RawMouse(ptFurther, 0); return true; },
      [&] { return FloatsAt(ptFurther) && !IsVisible(hWndPopup); },
      [&] {
        // For people to look at: the frame with the menu torn off into its bar.
        ::RedrawWindow(m_pBar->GetParentFrame()->m_hWnd, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        testing_support::DibSurface surface(600, 440);
        testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
        surface.SavePng("menu-torn-off.png");
        return true;
      },
      [&] { RawMouse(ptFurther, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(script.Pump([] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  EXPECT_FALSE(CExtPopupMenuWnd::IsTearOffInProgress());
  EXPECT_TRUE(FloatsAt(ptFurther)) << "the bar stays where the drag left it";
  EXPECT_NE(m_hWndBar, ::GetCapture());
}

TEST_F(TearOffTest, AKeyEndsTheDragWhereItIsAndCancellingMeanwhileChangesNothing) {
  TipPopup* pPopup = Track(&m_root);
  ASSERT_NE(nullptr, pPopup);
  const HWND hWndPopup = pPopup->m_hWnd;
  const POINT ptBar = BarCenter(pPopup);
  const POINT ptAway = {ptBar.x + 150, ptBar.y + 160};
  input::MoveTo(ptBar);
  bool bSurvivedCancels = false;
  Script script({
      [&] { RawMouse(ptBar, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return CExtPopupMenuWnd::IsTearOffInProgress(); },
      [&] {
        CExtPopupMenuWnd::CancelMenuTracking();
        ::SendMessageA(hWndPopup, WM_CANCELMODE, 0, 0);
        bSurvivedCancels = CExtPopupMenuWnd::IsTearOffInProgress() &&
                           CExtPopupMenuWnd::GetTrackedMenu() == pPopup && IsVisible(hWndPopup);
        return true;
      },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] { return FloatsAt(ptAway); },
      [&] { RawKey(VK_SHIFT, true); RawKey(VK_SHIFT, false); return true; },
      [&] { return !CExtPopupMenuWnd::IsTearOffInProgress(); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(script.Pump([] { return !IsButtonDown() && !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  EXPECT_TRUE(bSurvivedCancels);
  EXPECT_TRUE(FloatsAt(ptAway));
}

TEST_F(TearOffTest, AQuitRequestEndsTheWholeDragAndIsSeenOnceOutside) {
  TipPopup* pPopup = Track(&m_root);
  ASSERT_NE(nullptr, pPopup);
  const HWND hWndPopup = pPopup->m_hWnd;
  const POINT ptBar = BarCenter(pPopup);
  input::MoveTo(ptBar);
  Script script({
      [&] { RawMouse(ptBar, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return CExtPopupMenuWnd::IsTearOffInProgress() && ::GetCapture() == m_hWndBar; },
      [&] { ::PostQuitMessage(7); return true; },
  });
  EXPECT_TRUE(script.Pump([&] { return script.QuitsSeen() > 0; }));
  EXPECT_FALSE(CExtPopupMenuWnd::IsTearOffInProgress());
  EXPECT_EQ(1, script.QuitsSeen());
  EXPECT_EQ(WPARAM(7), script.QuitCode());
  MSG msg;
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "only once";
  EXPECT_NE(m_hWndBar, ::GetCapture());
  EXPECT_TRUE(IsVisible(hWndPopup)) << "the menu was still shown: it stays";
  EXPECT_FALSE(IsVisible(m_hWndBar));
  input::ButtonUp(ptBar);
}

TEST_F(TearOffTest, TheSiteNamesTheDockedBarOfTheMenusCommandAndRefusesEveryOtherMenu) {
  Node orphan(kBarless, kBarless);
  orphan.InsertChildAt(NULL, new Node(kFirst, kFirst));
  struct Case {
    const char* name;
    Node* pNode;
    bool bAnsweredBefore;
    HWND hWndExpected;
    bool bCancelled;
  };
  const Case kCases[] = {
      {"the menu's bar", &m_root, false, m_hWndBar, false},
      {"no bar with the key", &orphan, false, NULL, true},
      {"answered before: left alone", &m_root, true, NULL, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CExtPopupMenuWnd popup;
    ASSERT_TRUE(popup.InitTopLevel(m_pFrame->m_hWnd));
    ASSERT_TRUE(popup.BuildFromCmdTree(NULL, c.pNode));
    TearOff record(&popup, {10, 10});
    if (c.bAnsweredBefore) record.Cancel();
    ::SendMessageA(m_pFrame->m_hWnd, CExtPopupMenuWnd::g_nMsgTearOff,
                   reinterpret_cast<WPARAM>(&record), 0);
    EXPECT_EQ(c.hWndExpected, record.m_hWndHelperBar);
    EXPECT_EQ(c.bCancelled, record.IsCancelled());
  }

  // Refused with real input: the press changes nothing.
  TipPopup* pPopup = Track(&orphan);
  ASSERT_NE(nullptr, pPopup);
  const POINT ptBar = BarCenter(pPopup);
  const POINT ptAway = {ptBar.x + 150, ptBar.y + 150};
  input::MoveTo(ptBar);
  input::ButtonDown(ptBar);
  input::MoveTo(ptAway);
  input::ButtonUp(ptAway);
  EXPECT_FALSE(CExtPopupMenuWnd::IsTearOffInProgress());
  EXPECT_EQ(pPopup, CExtPopupMenuWnd::GetTrackedMenu());
  EXPECT_TRUE(IsVisible(pPopup->m_hWnd));
  EXPECT_FALSE(IsVisible(m_hWndBar));
  EXPECT_FALSE(m_pBar->IsInFloatingFrame());
}

// The whole journey: the menu torn off by its bar floats as the tool bar,
// and a click on the bar's second button runs that command of the menu.
TEST_F(TearOffTest, AButtonOfTheTornOffBarRunsTheMenusCommand) {
  TipPopup* pPopup = Track(&m_root);
  ASSERT_NE(nullptr, pPopup);
  const POINT ptBar = BarCenter(pPopup);
  const POINT ptAway = {ptBar.x + 150, ptBar.y + 160};
  input::MoveTo(ptBar);
  Script script({
      [&] { RawMouse(ptBar, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return CExtPopupMenuWnd::IsTearOffInProgress(); },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] { return FloatsAt(ptAway); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(script.Pump([] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  ASSERT_TRUE(FloatsAt(ptAway));
  m_pFrame->RecalcLayout();
  ::UpdateWindow(m_pBar->GetParentFrame()->m_hWnd);
  const int nSecond = m_pBar->FindButtonByCommand(kSecond);
  ASSERT_GE(nSecond, 0);
  CRect rc = m_pBar->ButtonAt(nSecond)->CalcPaintRect();
  m_pBar->ClientToScreen(&rc);
  ASSERT_EQ(m_hWndBar, ::WindowFromPoint(rc.CenterPoint())) << "the button shows on the screen";
  input::MoveTo(rc.CenterPoint());
  input::Click(rc.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); }));
  testing_support::PumpMessages(30);
  EXPECT_EQ(std::vector<UINT>{kSecond}, m_pFrame->commands);
  EXPECT_TRUE(m_pBar->IsInFloatingFrame()) << "the bar stays torn off";
}
