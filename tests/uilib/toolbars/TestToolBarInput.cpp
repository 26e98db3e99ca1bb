// Tool-bar input with real mouse input: hit testing, press and release,
// double clicks, button menus and their painting, hover while other menus
// are open, tips, the relayout timer and context-help mode; the buttons'
// commands, split buttons, auto-change drop-downs and command-UI updates.
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CMenu.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/toolbars/ToolbarsTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"

using testing_support::PumpMessages;
using testing_support::RawMouse;
using testing_support::WaitFor;
using toolbars_tests::Center;
namespace input = testing_support::input;

namespace {

const UINT kIdInputA = 0x6201, kIdInputB = 0x6202, kIdInputC = 0x6203, kIdInputItem1 = 0x6211, kIdInputItem2 = 0x6212;

// Counts the commands, status prompts and layouts of the frame.
class CInputFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  std::vector<UINT> prompts;
  int nLayouts = 0;
  // The covering events of bar buttons: (button, state); tips are
  // suppressed while bSuppressTips is set.
  std::vector<std::pair<CExtBarButton*, INT>> coverings;
  bool bSuppressTips = false;
  // The drop-down items get an update handler that enables them.
  bool bItemsHandled = false;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (bItemsHandled && (nID == kIdInputItem1 || nID == kIdInputItem2) &&
        nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && (LOWORD(wParam) & 0xFF00) == 0x6200) {
      commands.push_back(LOWORD(wParam));
      return 0;
    }
    if (message == WM_SETMESSAGESTRING) prompts.push_back(UINT(wParam));
    if (message == CExtPopupMenuWnd::g_nMsgItemCoveringNotification) {
      auto* pEvent = reinterpret_cast<CExtPopupMenuWnd::ITEM_COVERING_EVENT*>(wParam);
      if (pEvent->m_pBarButton != NULL) {
        coverings.push_back({pEvent->m_pBarButton, pEvent->m_nState});
        if (bSuppressTips)
          pEvent->m_nFlags |= CExtPopupMenuWnd::ITEM_COVERING_EVENT::FLAG_SUPPRESS_TIPS;
      }
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  void RecalcLayout(BOOL bNotify = TRUE) override {
    ++nLayouts;
    CFrameWnd::RecalcLayout(bNotify);
  }
};

// Counts the relayout timer's ticks.
class CTimerBar : public CExtToolControlBar {
 public:
  int nTicks = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == TIMER_DELAYED_RELAYOUT) ++nTicks;
    return CExtToolControlBar::WindowProc(message, wParam, lParam);
  }
};

class CNoTipsBar : public CExtToolControlBar {
 public:
  bool AreScreenTipsShown() const override { return false; }
};

// Records what a tracked button's menu paints of it.
class CIndicatorPainter : public CExtPaintManagerXP {
 public:
  std::vector<CObject*> indicatorCalls;  // the painted-under-menu object at each call
  std::vector<CObject*> pushesUnderMenu;
  void DrawColorButtonIndicator(CDC& dc, CObject* pHelperSrc, LPARAM lParam) override {
    indicatorCalls.push_back(CExtPaintManager::g_pObjectPaintedUnderMenu);
    EXPECT_EQ(CExtPaintManager::g_pObjectPaintedUnderMenu, pHelperSrc);
    CExtPaintManagerXP::DrawColorButtonIndicator(dc, pHelperSrc, lParam);
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    if (CExtPaintManager::g_pObjectPaintedUnderMenu != NULL)
      pushesUnderMenu.push_back(CExtPaintManager::g_pObjectPaintedUnderMenu);
    CExtPaintManagerXP::DrawPushButton(dc, info);
  }
};

// Types keys into a modal menu that has not opened yet: a thread timer sends
// them one per tick once the menu shows and has finished fading in. After a
// deadline the timer closes the menu, so the test can never stay in the
// menu's loop.
class ModalMenuKeys {
 public:
  explicit ModalMenuKeys(std::vector<WORD> keys) {
    s_keys = std::move(keys);
    s_nTyped = 0;
    s_bTimedOut = false;
    s_dwStart = ::GetTickCount();
    m_nTimer = ::SetTimer(NULL, 0, 60, &ModalMenuKeys::OnTimer);
  }
  ~ModalMenuKeys() { ::KillTimer(NULL, m_nTimer); }
  bool AllTyped() const { return s_nTyped == s_keys.size(); }
  bool TimedOut() const { return s_bTimedOut; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    // Keys go to the popup that holds the menu's keyboard, which it takes
    // only after its opening effect: typed earlier they would be lost.
    // The menu eats a key that comes too soon after the one before: the next
    // key waits until the menu took the last one and the pause is over.
    const int nSince = int(::GetTickCount()) - CExtPopupMenuWnd::g_nLastKeyClock;
    const bool bKeyTaken = s_nTyped == 0 || CExtPopupMenuWnd::g_nLastKeyClock != s_nClockAtSend;
    if (s_nTyped < s_keys.size() && pMenu != NULL && pMenu->GetSafeHwnd() != NULL &&
        pMenu->IsAnimationFinished() && pMenu->GetKeyboardFocus() == pMenu && bKeyTaken &&
        (nSince < 0 || nSince > CExtPopupMenuWnd::g_nKeyRepeatMinTime)) {
      s_nClockAtSend = CExtPopupMenuWnd::g_nLastKeyClock;
      const WORD vk = s_keys[s_nTyped++];
      INPUT in[2] = {};
      for (int i = 0; i < 2; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = vk;
        in[i].ki.wScan = WORD(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
      }
      in[1].ki.dwFlags = KEYEVENTF_KEYUP;
      ::SendInput(2, in, sizeof(INPUT));
      return;
    }
    if (CExtPopupMenuWnd::IsMenuTracking() && ::GetTickCount() - s_dwStart > 10000) {
      s_bTimedOut = true;
      CExtPopupMenuWnd::CancelMenuTracking();
    }
  }
  static std::vector<WORD> s_keys;
  static size_t s_nTyped;
  static bool s_bTimedOut;
  static DWORD s_dwStart;
  static int s_nClockAtSend;
  UINT_PTR m_nTimer;
};
std::vector<WORD> ModalMenuKeys::s_keys;
size_t ModalMenuKeys::s_nTyped = 0;
bool ModalMenuKeys::s_bTimedOut = false;
DWORD ModalMenuKeys::s_dwStart = 0;
int ModalMenuKeys::s_nClockAtSend = 0;

class ToolBarInputTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "toolbar-input-profile";
  void SetUp() override {
    m_pFrame = new CInputFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    // Commands arrive in the window procedure, not through update handlers.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    const UINT ids[] = {kIdInputA, kIdInputB, kIdInputC, kIdInputItem1, kIdInputItem2};
    for (UINT nID : ids) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Command %04X", nID);
      pCmd->m_sToolbarText.Format("T%04X", nID);
    }
    input::MoveTo({5, 5});
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    PumpMessages(20);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    g_PaintManager.SelectPainter(NULL);
    CExtToolControlBar::g_bButtonMenuOpen = 0;
    input::MoveTo({5, 5});
  }
  CExtToolControlBar* NewBar(const std::vector<UINT>& ids, CExtToolControlBar* pBar = NULL) {
    if (pBar == NULL) pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("tool bar", m_pFrame, 0xE907,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    EXPECT_TRUE(pBar->InitButtonsFromIds(ids.data(), int(ids.size())));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    return pBar;
  }
  // A drop-down menu of two commands on the button.
  static void AttachMenu(CExtToolControlBar* pBar, int nIndex) {
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, kIdInputItem1, "Item &1");
    ::AppendMenuA(hMenu, MF_STRING, kIdInputItem2, "Item &2");
    ASSERT_TRUE(pBar->SetButtonMenuAt(nIndex, hMenu, true, false, false));
  }
  // As the user closes them: the bars hear of it.
  void CloseButtonMenus() {
    for (int i = 0; i < 3 && CExtPopupMenuWnd::IsMenuTracking(); ++i) {
      input::Tap(VK_ESCAPE);
      WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }, 2000);
    }
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    PumpMessages(20);
  }
  CInputFrame* m_pFrame = NULL;
};

}  // namespace

// Hit testing --------------------------------------------------------------------------

TEST_F(ToolBarInputTest, HitTestingFindsContainingThenNearestButtons) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, 0, kIdInputB});
  const CRect rcA = pBar->ButtonAt(0)->CalcPaintRect();
  const CRect rcB = pBar->ButtonAt(2)->CalcPaintRect();
  EXPECT_EQ(0, pBar->ButtonIndexAt(rcA.left + 1, rcA.top + 1));
  EXPECT_EQ(1, pBar->ButtonIndexAt(pBar->ButtonAt(1)->CalcPaintRect().CenterPoint().x,
                                   rcA.CenterPoint().y))
      << "a separator is a button of the bar";
  EXPECT_EQ(-1, pBar->ButtonIndexAt(rcB.right + 40, rcB.top + 1)) << "without nearest";
  // Left of the row the first button is nearest; points below the row find
  // the nearest one too; a style filter leaves out the rest.
  EXPECT_EQ(0, pBar->FindButtonAtPoint(rcA.left - 60, rcA.CenterPoint().y, 0, 0, true));
  EXPECT_EQ(2, pBar->FindButtonAtPoint(rcB.CenterPoint().x, rcB.bottom + 30, 0, 0, true));
  EXPECT_EQ(0, pBar->FindButtonAtPoint(rcA.left - 3, rcA.bottom + 30, 0, 0, true));
  EXPECT_EQ(-1, pBar->FindButtonAtPoint(rcA.left - 60, rcA.CenterPoint().y, TBBS_CHECKED, 0, true));
  pBar->ButtonAt(0)->ChangeStyleBits(TBBS_CHECKED, 0);
  EXPECT_EQ(-1, pBar->FindButtonAtPoint(rcA.CenterPoint().x, rcA.CenterPoint().y, 0,
                                        TBBS_CHECKED, false));
  EXPECT_EQ(0, pBar->FindButtonAtPoint(rcA.CenterPoint().x, rcA.CenterPoint().y, TBBS_CHECKED,
                                       0, false));
  // A hidden button is never found.
  pBar->ButtonAt(2)->ChangeStyleBits(TBBS_HIDDEN, 0);
  EXPECT_EQ(-1, pBar->FindButtonAtPoint(rcB.CenterPoint().x, rcB.CenterPoint().y, 0, 0, false));
}

// Press and release ----------------------------------------------------------------------

TEST_F(ToolBarInputTest, PressSendsThePromptAndReleaseRunsOneCommand) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  const POINT ptB = Center(pBar, 1);
  input::MoveTo(ptB);
  input::ButtonDown(ptB);
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->prompts.empty() && m_pFrame->prompts.back() == kIdInputB; }));
  EXPECT_TRUE(m_pFrame->commands.empty()) << "nothing runs on the press";
  EXPECT_TRUE((pBar->ButtonAt(1)->StyleBits() & TBBS_PRESSED) != 0);
  input::ButtonUp(ptB);
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); }));
  PumpMessages(50);
  EXPECT_EQ(std::vector<UINT>{kIdInputB}, m_pFrame->commands);
  EXPECT_EQ(0u, pBar->ButtonAt(1)->StyleBits() & TBBS_PRESSED);
}

TEST_F(ToolBarInputTest, ReleasingOutsideRunsNothingAndKeepsTheOtherStyleBits) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  pBar->ButtonAt(0)->AssignStyleBits(TBBS_CHECKBOX | TBBS_CHECKED);
  const UINT nBefore = pBar->ButtonAt(0)->StyleBits();
  const POINT ptA = Center(pBar, 0);
  input::MoveTo(ptA);
  input::ButtonDown(ptA);
  ASSERT_TRUE(WaitFor([&] { return (pBar->ButtonAt(0)->StyleBits() & TBBS_PRESSED) != 0; }));
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  const POINT ptOutside = {rcFrame.CenterPoint().x, rcFrame.bottom - 40};
  input::MoveTo(ptOutside);
  ASSERT_TRUE(WaitFor([&] { return (pBar->ButtonAt(0)->StyleBits() & TBBS_PRESSED) == 0; }))
      << "the pressed look follows the mouse";
  input::ButtonUp(ptOutside);
  PumpMessages(100);
  EXPECT_TRUE(m_pFrame->commands.empty());
  EXPECT_EQ(nBefore, pBar->ButtonAt(0)->StyleBits());
  EXPECT_FALSE(pBar->ButtonAt(0)->HasTrackingMark());
  EXPECT_EQ(-1, pBar->m_nBtnIdxPressed);
}

TEST_F(ToolBarInputTest, ACheckBoxButtonTogglesOnRelease) {
  CExtToolControlBar* pBar = NewBar({kIdInputA});
  pBar->ButtonAt(0)->AssignStyleBits(TBBS_CHECKBOX | TBBS_INDETERMINATE);
  input::Click(Center(pBar, 0));
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); }));
  EXPECT_EQ(UINT(TBBS_CHECKBOX | TBBS_CHECKED), pBar->ButtonAt(0)->StyleBits())
      << "indeterminate is cleared first, then the check toggles";
}

TEST_F(ToolBarInputTest, ADoubleClickIsASecondClickAndFloatsTheBarOnASeparator) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, 0, kIdInputB});
  input::DoubleClick(Center(pBar, 2));
  ASSERT_TRUE(WaitFor([&] { return m_pFrame->commands.size() >= 2; }));
  PumpMessages(50);
  EXPECT_EQ((std::vector<UINT>{kIdInputB, kIdInputB}), m_pFrame->commands);
  ASSERT_FALSE(pBar->IsInFloatingFrame());
  input::DoubleClick(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([&] { return pBar->IsInFloatingFrame(); }));
  EXPECT_EQ(2u, m_pFrame->commands.size());
}

// Button menus ----------------------------------------------------------------------------

TEST_F(ToolBarInputTest, OpenButtonMenuRefusesAndPostsAsAsked) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB, kIdInputC});
  AttachMenu(pBar, 0);
  AttachMenu(pBar, 1);
  EXPECT_FALSE(pBar->OpenButtonMenu(2, false, false, false)) << "no menu";
  EXPECT_FALSE(pBar->OpenButtonMenu(7, false, false, false)) << "bad index";
  pBar->ButtonAt(1)->ChangeStyleBits(TBBS_DISABLED, 0);
  EXPECT_FALSE(pBar->OpenButtonMenu(1, false, false, false)) << "disabled";
  pBar->ButtonAt(1)->AssignStyleBits(TBBS_HIDDEN);
  EXPECT_FALSE(pBar->OpenButtonMenu(1, false, false, false)) << "hidden";
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());

  input::MoveTo(Center(pBar, 0));
  ASSERT_TRUE(pBar->OpenButtonMenu(0, true, true, false));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "posted: nothing opened yet";
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(0, pBar->m_nBtnIdxMenuTracking);
  EXPECT_TRUE(CExtToolControlBar::g_bButtonMenuOpen != 0);
  EXPECT_TRUE(pBar->OpenButtonMenu(0, true, false, false)) << "already open";
  CloseButtonMenus();
  EXPECT_EQ(-1, pBar->m_nBtnIdxMenuTracking);
  EXPECT_EQ(0u, pBar->ButtonAt(0)->StyleBits() & (TBBS_PRESSED | TBBS_CHECKED));
}

TEST_F(ToolBarInputTest, ATrackedButtonIsPaintedIntoItsMenuWithThePointerSet) {
  CIndicatorPainter* pPainter = new CIndicatorPainter;
  g_PaintManager.SelectPainter(pPainter);
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  AttachMenu(pBar, 1);
  input::Click(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_TRUE(WaitFor([&] { return !pPainter->indicatorCalls.empty(); }));
  EXPECT_EQ(pBar->ButtonAt(1), pPainter->indicatorCalls.front());
  ASSERT_FALSE(pPainter->pushesUnderMenu.empty());
  EXPECT_EQ(pBar->ButtonAt(1), pPainter->pushesUnderMenu.front());
  EXPECT_EQ(nullptr, CExtPaintManager::g_pObjectPaintedUnderMenu);
  EXPECT_TRUE((pBar->ButtonAt(1)->StyleBits() & TBBS_PRESSED) != 0) << "restored after painting";
  EXPECT_TRUE(m_pFrame->commands.empty()) << "a menu button runs nothing on its press";
  CloseButtonMenus();
  EXPECT_EQ(nullptr, CExtPaintManager::g_pObjectPaintedUnderMenu);
}

TEST_F(ToolBarInputTest, MovingToAnotherButtonWhileAMenuIsOpenSwitchesMenus) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB, kIdInputC});
  AttachMenu(pBar, 0);
  AttachMenu(pBar, 2);
  input::Click(Center(pBar, 0));
  ASSERT_TRUE(WaitFor([&] { return CExtPopupMenuWnd::IsMenuTracking() && pBar->m_nBtnIdxMenuTracking == 0; }));
  // Moves while the menu still fades in are the menu's.
  ASSERT_TRUE(WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && pMenu->IsAnimationFinished();
  }));
  input::MoveTo(Center(pBar, 1));
  input::MoveTo(Center(pBar, 2));
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxMenuTracking == 2; }));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(0u, pBar->ButtonAt(0)->StyleBits() & TBBS_PRESSED);
  EXPECT_TRUE(m_pFrame->commands.empty());
  CloseButtonMenus();
}

// The menu followed the pointer to the second button, so that button had the
// hover all along and no "entered" took the capture: the bar must still see
// the pointer leave once Esc closed the menu.
TEST_F(ToolBarInputTest, AButtonReachedWithItsMenuOpenIsNoLongerHotWhenThePointerLeavesAfterEsc) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB, kIdInputC});
  AttachMenu(pBar, 0);
  AttachMenu(pBar, 1);
  auto menuOpenAt = [&](int nIndex) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && pMenu->IsAnimationFinished() && pBar->m_nBtnIdxMenuTracking == nIndex;
  };
  input::Click(Center(pBar, 0));
  ASSERT_TRUE(WaitFor([&] { return menuOpenAt(0); }));
  input::MoveTo(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([&] { return menuOpenAt(1); }));
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([] {
    return !CExtPopupMenuWnd::IsMenuTracking() && CExtToolControlBar::g_bButtonMenuOpen == 0;
  }));
  PumpMessages(20);
  EXPECT_EQ(1, pBar->m_nBtnIdxHover) << "the pointer is still on it";
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  input::MoveTo({rcFrame.right + 30, rcFrame.CenterPoint().y});
  EXPECT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == -1; })) << "the bar saw it leave";
  EXPECT_FALSE(pBar->ButtonAt(1)->IsHotState()) << "drawn cold at the next repaint";
  EXPECT_NE(pBar->GetSafeHwnd(), ::GetCapture());
  EXPECT_TRUE(m_pFrame->commands.empty());
}

TEST_F(ToolBarInputTest, SplitButtonsOpenOnTheArrowAndRunOnTheMainPart) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  AttachMenu(pBar, 0);
  pBar->ButtonAt(0)->SetSplitDropDown(true);
  m_pFrame->RecalcLayout();
  PumpMessages(30);
  CRect rcArrow = pBar->ButtonAt(0)->DropDownArea();
  pBar->ClientToScreen(&rcArrow);
  CRect rcButton = pBar->ButtonAt(0)->CalcPaintRect();
  pBar->ClientToScreen(&rcButton);
  const POINT ptArrow = rcArrow.CenterPoint();
  const POINT ptMain = {rcButton.left + 3, rcButton.CenterPoint().y};
  ASSERT_LT(ptMain.x, rcArrow.left);

  input::MoveTo(ptArrow);
  input::ButtonDown(ptArrow);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); })) << "opens on the press";
  input::ButtonUp(ptArrow);
  PumpMessages(100);
  EXPECT_TRUE(m_pFrame->commands.empty());
  CloseButtonMenus();

  input::MoveTo(ptMain);
  input::ButtonDown(ptMain);
  PumpMessages(50);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  input::MoveTo(ptArrow);
  input::ButtonUp(ptArrow);
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); }))
      << "a press on the main part runs the command, released on the arrow too";
  EXPECT_EQ(std::vector<UINT>{kIdInputA}, m_pFrame->commands);
}

// Hover ----------------------------------------------------------------------------------

TEST_F(ToolBarInputTest, AnAutoChangeDropDownTakesTheCommandOnlyWhenOneIsChosen) {
  m_pFrame->bItemsHandled = true;
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  AttachMenu(pBar, 0);
  pBar->ButtonAt(0)->SetAutoChangeCommand(true);
  m_pFrame->RecalcLayout();
  PumpMessages(30);
  const POINT pt = Center(pBar, 0);
  input::MoveTo(pt);
  const struct {
    std::vector<WORD> keys;
    UINT nEffective;
    std::vector<UINT> commands;
    const char* what;
  } cases[] = {
      {{VK_ESCAPE}, kIdInputA, {}, "dismissed"},
      {{VK_DOWN, VK_DOWN, VK_RETURN}, kIdInputItem2, {kIdInputItem2}, "the second item chosen"},
      {{VK_DOWN, VK_ESCAPE}, kIdInputItem2, {}, "dismissed again: the choice stays"},
  };
  for (const auto& c : cases) {
    m_pFrame->commands.clear();
    const int nLayoutsBefore = m_pFrame->nLayouts;
    {
      ModalMenuKeys keys(c.keys);
      input::ButtonDown(pt);  // the modal menu runs in here
      EXPECT_TRUE(keys.AllTyped()) << c.what;
      EXPECT_FALSE(keys.TimedOut()) << c.what;
    }
    input::ButtonUp(pt);
    PumpMessages(30);
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << c.what;
    CExtBarButton* pTBB = pBar->ButtonAt(0);
    EXPECT_EQ(c.nEffective, pTBB->CommandId(true)) << c.what;
    EXPECT_EQ(kIdInputA, pTBB->CommandId(false)) << "the basic id stays: " << c.what;
    EXPECT_EQ(c.commands, m_pFrame->commands) << c.what;
    EXPECT_EQ(0u, pTBB->StyleBits() & TBBS_PRESSED) << c.what;
    if (!c.commands.empty()) {
      EXPECT_GT(m_pFrame->nLayouts, nLayoutsBefore) << c.what;
    }
  }
}

TEST_F(ToolBarInputTest, ButtonsPutThemselvesIntoOverflowMenus) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, 0, kIdInputB, kIdInputC});
  AttachMenu(pBar, 0);
  pBar->ButtonAt(3)->ChangeStyleBits(TBBS_DISABLED, 0);
  pBar->ButtonAt(2)->ChangeStyleBits(TBBS_CHECKED, 0);
  g_CmdManager->FindCommand(kProfile, kIdInputB)->m_sTipTool = "Tip of B";
  // A plain menu: the menu button as a sub-menu, the others as commands.
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(m_pFrame->m_hWnd));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(pBar->ButtonAt(i)->InsertIntoMenu(pPopup)) << i;
  ASSERT_NE(nullptr, pBar->GetChevronButton());
  EXPECT_FALSE(pBar->GetChevronButton()->InsertIntoMenu(pPopup)) << "never the chevron";
  ASSERT_EQ(4, pPopup->GetItemCount());
  EXPECT_STREQ("Command 6201", pPopup->GetItemText(0)) << "the menu text of the command";
  CExtPopupMenuWnd* pSub = pPopup->GetItemSubMenu(0);
  ASSERT_NE(nullptr, pSub);
  ASSERT_EQ(2, pSub->GetItemCount());
  EXPECT_EQ(kIdInputItem1, pSub->GetItemCmdID(0));
  EXPECT_TRUE(pPopup->GetItemAt(1).IsSeparator());
  EXPECT_EQ(kIdInputB, pPopup->GetItemCmdID(2));
  EXPECT_STREQ("Command 6202", pPopup->GetItemText(2)) << "texts from the command manager";
  EXPECT_FALSE(pPopup->GetItemAt(2).IsUnbound());
  EXPECT_EQ(kIdInputC, pPopup->GetItemCmdID(3));
  delete pPopup;

  // A row-layout menu: direct items with the button's check, state and tip
  // (the chevron takes the separators out of such a menu afterwards).
  CExtPopupMenuWnd* pRows = new CExtPopupMenuWnd;
  ASSERT_TRUE(pRows->InitTopLevel(m_pFrame->m_hWnd));
  pRows->SetTrackFlags(CExtPopupMenuWnd::TMF_ROW_LAYOUT);
  for (int i = 0; i < 4; ++i) pBar->ButtonAt(i)->InsertIntoMenu(pRows);
  ASSERT_EQ(4, pRows->GetItemCount());
  EXPECT_TRUE(pRows->GetItemAt(0).IsPopup());
  EXPECT_TRUE(pRows->GetItemAt(0).IsChildCombine());
  EXPECT_TRUE(pRows->GetItemAt(1).IsSeparator());
  const CExtPopupMenuWnd::MENUITEMDATA& miB = pRows->GetItemAt(2);
  EXPECT_EQ(kIdInputB, miB.GetCmdID());
  EXPECT_TRUE(miB.IsUnbound());
  EXPECT_TRUE(miB.IsChecked());
  EXPECT_TRUE(miB.IsEnabled());
  CString strTip;
  miB.GetTipText(strTip);
  EXPECT_STREQ("Tip of B", strTip);
  EXPECT_FALSE(pRows->GetItemAt(3).IsEnabled()) << "a disabled button";
  delete pRows;
}

TEST_F(ToolBarInputTest, HoverFollowsTheMouseButNotWhileAnotherMenuIsTracked) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  input::MoveTo(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == 1; }));
  EXPECT_TRUE(pBar->ButtonAt(1)->IsHotState());
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  input::MoveTo({rcFrame.CenterPoint().x, rcFrame.bottom - 30});
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == -1; }));
  EXPECT_FALSE(pBar->ButtonAt(1)->IsHotState());
  EXPECT_NE(pBar->GetSafeHwnd(), ::GetCapture());

  // A context menu of the frame, well away from the bar.
  CExtPopupMenuWnd* pMenu = new CExtPopupMenuWnd;
  ASSERT_TRUE(pMenu->InitTopLevel(m_pFrame->GetSafeHwnd()));
  ASSERT_TRUE(pMenu->InsertCommand(kIdInputItem1));
  ASSERT_TRUE(pMenu->TrackAtPoint(0, rcFrame.CenterPoint().x, rcFrame.bottom - 60));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  input::MoveTo(Center(pBar, 0));
  PumpMessages(100);
  EXPECT_EQ(-1, pBar->m_nBtnIdxHover);
  EXPECT_FALSE(pBar->ButtonAt(0)->IsHotState());
  CloseButtonMenus();
}

TEST_F(ToolBarInputTest, HoverTellsTheFrameOfTheCoveredButtonUnlessTheBarIsBusy) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  CExtBarButton* pB = pBar->ButtonAt(1);
  typedef std::vector<std::pair<CExtBarButton*, INT>> Events;
  m_pFrame->coverings.clear();
  input::MoveTo(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == 1; }));
  EXPECT_EQ((Events{{pB, 1}}), m_pFrame->coverings);
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  input::MoveTo({rcFrame.CenterPoint().x, rcFrame.bottom - 30});
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == -1; }));
  EXPECT_EQ((Events{{pB, 1}, {pB, 0}}), m_pFrame->coverings);

  // The receiver's answer reaches the caller; a bar resizing a row, moving
  // a splitter or being dragged sends nothing.
  const CPoint pt = pB->CalcPaintRect().CenterPoint();
  const struct {
    BYTE tracking;
    bool suppress;
    size_t events;
    BYTE suppressed;
  } rows[] = {
      {0, true, 1, 1},
      {0, false, 1, 0},
      {CExtControlBar::TRACK_ROW_RESIZE, true, 0, 0},
      {CExtControlBar::TRACK_SPLITTER, true, 0, 0},
      {CExtControlBar::TRACK_DRAG, true, 0, 0},
  };
  for (const auto& row : rows) {
    m_pFrame->coverings.clear();
    m_pFrame->bSuppressTips = row.suppress;
    pBar->ModifyTrackingFlags(0xFF, row.tracking);
    BYTE nSuppressed = 0xFF;
    pB->HandleHover(pt, true, nSuppressed);
    pBar->ModifyTrackingFlags(0xFF, 0);
    EXPECT_EQ(row.events, m_pFrame->coverings.size()) << int(row.tracking);
    EXPECT_EQ(row.suppressed, nSuppressed) << int(row.tracking);
    ::ReleaseCapture();
  }
  m_pFrame->bSuppressTips = false;
}

TEST_F(ToolBarInputTest, HoverEntersNoButtonWhileTheSiteDragsACommand) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  CExtCustomizeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  m_pFrame->RecalcLayout();
  PumpMessages(30);
  ASSERT_EQ(&site, pBar->GetOwnerCustomizeSite());
  ASSERT_FALSE(site.IsCustomizeMode());
  CExtCustomizeCmdTreeNode node(kIdInputC, kIdInputC);
  site.SetDraggedNode(&node);
  m_pFrame->coverings.clear();
  input::MoveTo(Center(pBar, 1));
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == 1; }));
  EXPECT_TRUE(m_pFrame->coverings.empty()) << "no entered while a command is dragged";
  site.SetDraggedNode(NULL);
  input::MoveTo(Center(pBar, 0));
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == 0; }));
  ASSERT_FALSE(m_pFrame->coverings.empty());
  EXPECT_EQ(pBar->ButtonAt(0), m_pFrame->coverings.back().first);
  EXPECT_EQ(1, m_pFrame->coverings.back().second) << "entered once the drag is over";
  input::MoveTo({5, 5});
  WaitFor([&] { return pBar->m_nBtnIdxHover == -1; });
  site.ReleaseCustomization();
}

// Tips -----------------------------------------------------------------------------------

TEST_F(ToolBarInputTest, ToolHitTestAnswersTheCommandWithAnAllocatedTextUnlessTipsAreOff) {
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, kIdInputA);
  pCmd->m_sTipTool = "Tip A";
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  CNoTipsBar* pQuiet = static_cast<CNoTipsBar*>(NewBar({kIdInputA}, new CNoTipsBar));
  const BYTE bOldBarTips = CExtControlBar::g_bShowBarTooltips;
  CExtControlBar::g_bShowBarTooltips = 0;  // the class library's tips, not the bar's balloon
  const CPoint ptA = pBar->ButtonAt(0)->CalcPaintRect().CenterPoint();
  TOOLINFO ti = {};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  EXPECT_EQ(INT_PTR(kIdInputA), pBar->OnToolHitTest(ptA, &ti));
  ASSERT_TRUE(ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACK);
  EXPECT_STREQ("Tip A", ti.lpszText);
  EXPECT_EQ(pBar->GetSafeHwnd(), ti.hwnd);
  std::free(ti.lpszText);  // as the framework frees it
  const CPoint ptB = pBar->ButtonAt(1)->CalcPaintRect().CenterPoint();
  EXPECT_EQ(-1, pBar->OnToolHitTest(ptB, NULL)) << "no tip text";
  const CPoint ptQuiet = pQuiet->ButtonAt(0)->CalcPaintRect().CenterPoint();
  EXPECT_EQ(-1, pQuiet->OnToolHitTest(ptQuiet, NULL)) << "tips off";
  CExtControlBar::g_bShowBarTooltips = bOldBarTips;
  EXPECT_EQ(-1, pBar->OnToolHitTest(ptA, NULL)) << "the bar shows its tips itself";
}

TEST_F(ToolBarInputTest, TipTextsCarryTheShortcutWhenAsked) {
  struct Row {
    const char* name;
    const char* tip;
    const char* accel;
    bool shortcuts;
    INT_PTR result;
    const char* text;
  };
  const Row rows[] = {
      {"tip and shortcut", "Open", "Ctrl+O", true, INT_PTR(kIdInputA), "Open (Ctrl+O)"},
      {"shortcuts off", "Open", "Ctrl+O", false, INT_PTR(kIdInputA), "Open"},
      {"no accelerator", "Open", "", true, INT_PTR(kIdInputA), "Open"},
      {"no tip", "", "Ctrl+O", true, -1, NULL},
  };
  class CShortcutBar : public CExtToolControlBar {
   public:
    bool bShortcuts = false;
    bool AreTipShortcutsShown() const override { return bShortcuts; }
  };
  CShortcutBar* pBar = static_cast<CShortcutBar*>(NewBar({kIdInputA}, new CShortcutBar));
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, kIdInputA);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pCmd->m_sTipTool = row.tip;
    pCmd->m_sAccelText = row.accel;
    pBar->bShortcuts = row.shortcuts;
    TOOLINFO ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    EXPECT_EQ(row.result, pBar->ButtonAt(0)->QueryTip(CPoint(0, 0), &ti));
    if (row.text == NULL) {
      EXPECT_EQ(nullptr, ti.lpszText);
      continue;
    }
    ASSERT_NE(nullptr, ti.lpszText);
    EXPECT_STREQ(row.text, ti.lpszText);
    EXPECT_EQ(CRect(pBar->ButtonAt(0)->CalcPaintRect()), CRect(ti.rect));
    std::free(ti.lpszText);
  }
}

// Command UI -----------------------------------------------------------------------------

TEST_F(ToolBarInputTest, CommandUiStatesChangeTheButtonAndItsCommand) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, kIdInputA);
  CExtToolControlBar::CExtToolControlBarCmdUI state;
  state.m_nID = kIdInputA;
  state.m_nIndex = 0;
  state.m_nIndexMax = UINT(pBar->CountButtons());
  state.m_pOther = pBar;
  state.SetCheck(2);
  EXPECT_EQ(UINT(TBBS_INDETERMINATE | TBBS_CHECKBOX), pBar->ButtonAt(0)->StyleBits());
  EXPECT_TRUE(pCmd->IsChecked());
  state.SetCheck(1);
  EXPECT_EQ(UINT(TBBS_CHECKED | TBBS_CHECKBOX), pBar->ButtonAt(0)->StyleBits());
  state.SetCheck(0);
  EXPECT_EQ(UINT(TBBS_CHECKBOX), pBar->ButtonAt(0)->StyleBits());
  EXPECT_FALSE(pCmd->IsChecked());
  state.Enable(FALSE);
  EXPECT_TRUE(pBar->ButtonAt(0)->IsDisabledItem());
  EXPECT_FALSE(pCmd->IsEnabled());
  EXPECT_TRUE(state.m_bEnableChanged);
  state.Enable(TRUE);
  EXPECT_FALSE(pBar->ButtonAt(0)->IsDisabledItem());
  // The chevron is left alone.
  state.m_nIndex = UINT(pBar->FindButtonIndex(pBar->GetChevronButton()));
  const UINT nChevronStyle = pBar->GetChevronButton()->StyleBits();
  state.Enable(FALSE);
  state.SetCheck(1);
  EXPECT_EQ(nChevronStyle, pBar->GetChevronButton()->StyleBits());
}

TEST_F(ToolBarInputTest, TheIdleUpdateDisablesCommandsWithoutHandlers) {
  CExtToolControlBar* pBar = NewBar({kIdInputA, kIdInputB});
  m_pFrame->m_bAutoMenuEnable = TRUE;
  pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_TRUE(pBar->ButtonAt(0)->IsDisabledItem());
  EXPECT_TRUE(pBar->ButtonAt(1)->IsDisabledItem());
  m_pFrame->m_bAutoMenuEnable = FALSE;
  input::Click(Center(pBar, 1));
  PumpMessages(100);
  EXPECT_TRUE(m_pFrame->commands.empty()) << "a disabled button is refused";
}

// The relayout timer -----------------------------------------------------------------------

TEST_F(ToolBarInputTest, TheRelayoutTimerWaitsForTheMenuToClose) {
  CTimerBar* pBar = static_cast<CTimerBar*>(NewBar({kIdInputA, kIdInputB}, new CTimerBar));
  AttachMenu(pBar, 0);
  input::Click(Center(pBar, 0));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  const int nLayoutsBefore = m_pFrame->nLayouts;
  pBar->SetTimer(CExtToolControlBar::TIMER_DELAYED_RELAYOUT, 1, NULL);
  ASSERT_TRUE(WaitFor([&] { return pBar->nTicks >= 3; })) << "still running while the menu is open";
  EXPECT_EQ(nLayoutsBefore, m_pFrame->nLayouts);
  CloseButtonMenus();
  ASSERT_TRUE(WaitFor([&] { return m_pFrame->nLayouts > nLayoutsBefore; }));
  const int nTicks = pBar->nTicks;
  PumpMessages(100);
  EXPECT_EQ(nTicks, pBar->nTicks) << "killed once the frame was laid out";
}

// Context help -----------------------------------------------------------------------------

TEST_F(ToolBarInputTest, TheHelpLoopAnswersTheFramesCloseBoxAndEndsOnQuit) {
  CExtToolControlBar* pBar = NewBar({kIdInputA});
  EXPECT_EQ(-3, CExtToolControlBar::TrackHelpModeLoop(pBar)) << "not in help mode";
  // The close box, found by hit testing along the caption.
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  POINT ptClose = {-1, -1};
  for (int x = rcFrame.right - 2; x > rcFrame.CenterPoint().x && ptClose.x < 0; --x) {
    for (int y = rcFrame.top + 2; y < rcFrame.top + 40 && ptClose.x < 0; ++y) {
      if (m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
        ptClose = {x - 3, y + 3};
    }
  }
  ASSERT_GE(ptClose.x, 0);
  ASSERT_EQ(HTCLOSE, m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptClose.x, ptClose.y)));
  m_pFrame->SetHelpMode(TRUE);
  EXPECT_TRUE(CExtControlBar::IsInContextHelpMode(pBar->GetSafeHwnd()));
  RawMouse(ptClose, 0);
  RawMouse(ptClose, MOUSEEVENTF_LEFTDOWN);
  RawMouse(ptClose, MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(0x1EF06, CExtToolControlBar::TrackHelpModeLoop(pBar));
  ASSERT_TRUE(::IsWindow(m_pFrame->GetSafeHwnd())) << "the close box asked for help only";
  EXPECT_TRUE(m_pFrame->m_bHelpMode);

  // WM_QUIT: help mode ends, the quit is posted again for the loop outside.
  ::PostQuitMessage(7);
  EXPECT_EQ(-3, CExtToolControlBar::TrackHelpModeLoop(pBar));
  EXPECT_FALSE(m_pFrame->m_bHelpMode);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
}

TEST_F(ToolBarInputTest, HelpModeBelongsToItsFrameOnly) {
  CExtToolControlBar* pBar = NewBar({kIdInputA});
  CFrameWnd* pOther = new CFrameWnd;
  ASSERT_TRUE(pOther->Create(NULL, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(700, 40, 900, 200)));
  m_pFrame->SetHelpMode(TRUE);
  EXPECT_TRUE(CExtControlBar::IsInContextHelpMode(pBar->GetSafeHwnd()));
  EXPECT_TRUE(CExtControlBar::IsInContextHelpMode(m_pFrame->GetSafeHwnd()));
  EXPECT_FALSE(CExtControlBar::IsInContextHelpMode(pOther->GetSafeHwnd()));
  m_pFrame->SetHelpMode(FALSE);
  EXPECT_FALSE(CExtControlBar::IsInContextHelpMode(pBar->GetSafeHwnd()));
  pOther->DestroyWindow();
}
