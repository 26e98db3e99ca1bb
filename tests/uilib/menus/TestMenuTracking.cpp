// The tracking state and its thread hooks, and the life of a tracked menu:
// showing it, ending it with a command, the modal loop, closing from
// outside, fading out, the prepare notifications and the interface sounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "classlib/CMDIFrameWnd.h"

#include "tests/uilib/menus/MenuTestSupport.h"
#include "tests/uilib/menus/PopupTestSupport.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace menu_test;
namespace input = testing_support::input;

namespace {

CExtMenuTrackingState& State() { return CExtPopupMenuWnd::g_TrackingState; }

// Key flags of a hooked key message: the repeat count 1, and the release
// bits for a key-up.
LPARAM KeyFlags(bool bUp) { return bUp ? LPARAM(0xC0000001) : LPARAM(1); }

// Lets the key throttle pass the next key press handed to the hook.
void ForgetLastKey() {
  CExtPopupMenuWnd::g_nLastKeyClock =
      int(::GetTickCount()) - 10 * CExtPopupMenuWnd::g_nKeyRepeatMinTime;
}

// Sets an option for one test.
template <class T>
class OptionPin {
 public:
  OptionPin(T& option, T value) : m_option(option), m_old(option) { m_option = value; }
  ~OptionPin() { m_option = m_old; }

 private:
  T& m_option;
  T m_old;
};

class MenuTrackingTest : public testing::Test {
 protected:
  // The cursor stays off the menus the tests open: a window appearing under
  // it would get a mouse move that moves the highlight.
  void SetUp() override { input::MoveTo(m_receiver.Inside(310, 230)); }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_FALSE(State().AreHooksInstalled());
  }
  Receiver m_receiver;
};

}  // namespace

// The state ------------------------------------------------------------------------------

TEST_F(MenuTrackingTest, TheStateOwnsTheTrackedMenuAndKeepsItWhenTrackedAgain) {
  bool bDeleted = false, bOtherDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
  State().SetTrackedMenu(pPopup);
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(State().AreHooksInstalled());
  EXPECT_EQ(nullptr, CExtPopupMenuWnd::GetTrackedMenu()) << "tracked, but it has no window";

  State().SetTrackedMenu(pPopup);
  EXPECT_FALSE(bDeleted);
  EXPECT_EQ(pPopup, State().GetTopMenu());

  // Another menu takes its place: the first is deleted.
  CountedPopup* pOther = new CountedPopup(&bOtherDeleted);
  ASSERT_TRUE(BuildMenu(pOther, m_receiver.hwnd()));
  State().SetTrackedMenu(pOther);
  EXPECT_TRUE(bDeleted);
  EXPECT_EQ(pOther, State().GetTopMenu());
  State().Reset();
  EXPECT_TRUE(bOtherDeleted);
  EXPECT_TRUE(State().IsVacant());
  EXPECT_FALSE(State().AreHooksInstalled());
}

TEST_F(MenuTrackingTest, TrackingTheTrackedMenuAgainKeepsItAndItsHooks) {
  bool bDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10), NULL, pPopup));
  const HWND hWndFirst = pPopup->GetSafeHwnd();
  ASSERT_TRUE(pPopup->TrackAtPoint(0, m_receiver.Inside(40, 40).x, m_receiver.Inside(40, 40).y));
  EXPECT_FALSE(bDeleted);
  EXPECT_EQ(pPopup, CExtPopupMenuWnd::GetTrackedMenu());
  EXPECT_FALSE(::IsWindow(hWndFirst)) << "the old window made way for the new one";
  EXPECT_TRUE(State().AreHooksInstalled());
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(bDeleted);
}

TEST_F(MenuTrackingTest, ANestedPopupIsItsOwnKeyboardFocusAndLeavesTheStateAlone) {
  CountedPopup nested(NULL);
  ASSERT_TRUE(BuildMenu(&nested, m_receiver.hwnd()));
  nested.m_dwTrackFlags = CExtPopupMenuWnd::TMF_NESTED;
  EXPECT_EQ(&nested, nested.GetKeyboardFocus());
  nested.MakeKeyboardFocus();
  EXPECT_EQ(nullptr, State().GetKeyboardFocusPopup());
  ASSERT_TRUE(nested.TrackAtPoint(CExtPopupMenuWnd::TMF_NESTED, m_receiver.Inside(10, 10).x,
                                  m_receiver.Inside(10, 10).y));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  nested.DestroyWindow();
}

// The hooks ---------------------------------------------------------------------------------

TEST_F(MenuTrackingTest, APressOutsideClosesTheMenuAndReachesTheWindowUnderIt) {
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
  ASSERT_TRUE(WaitOpened());
  m_receiver.m_input.clear();
  input::ButtonDown(m_receiver.Inside(300, 200));
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_input.empty(); }));
  EXPECT_EQ(std::vector<UINT>{WM_LBUTTONDOWN}, m_receiver.m_input);
  input::ButtonUp(m_receiver.Inside(300, 200));
}

// The release of a press that closed the menu comes after tracking ended:
// it is eaten all the same (the window under the press is told to cancel
// the press instead), unless closing messages are not swallowed.
TEST_F(MenuTrackingTest, TheReleaseOfAPressThatClosedTheMenuIsEatenAndThePressCancelled) {
  const struct {
    const char* name;
    BYTE bSwallow;
    std::vector<UINT> input;
    int nCancelModes;
  } kRows[] = {
      {"swallowed", 1, {WM_LBUTTONDOWN}, 1},
      {"not swallowed", 0, {WM_LBUTTONDOWN, WM_LBUTTONUP}, 0},
  };
  for (const auto& row : kRows) {
    OptionPin<BYTE> swallow(CExtPopupMenuWnd::g_bSwallowClosingMouseMessage, row.bSwallow);
    ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
    ASSERT_TRUE(WaitOpened());
    m_receiver.m_input.clear();
    m_receiver.m_nCancelModes = 0;
    input::ButtonDown(m_receiver.Inside(300, 200));
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); })) << row.name;
    input::ButtonUp(m_receiver.Inside(300, 200));
    EXPECT_TRUE(WaitFor([&] {
      return m_receiver.m_input == row.input && m_receiver.m_nCancelModes == row.nCancelModes;
    })) << row.name;
    EXPECT_FALSE(State().AreHooksInstalled()) << row.name;
    // A later click (away from the first, so that it is no double click)
    // is the window's own.
    m_receiver.m_input.clear();
    input::Click(m_receiver.Inside(250, 150));
    EXPECT_TRUE(WaitFor([&] {
      return m_receiver.m_input == std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP};
    })) << row.name;
    EXPECT_EQ(row.nCancelModes, m_receiver.m_nCancelModes) << row.name;
  }
}

TEST_F(MenuTrackingTest, ButtonMessagesOutsideTheMenu) {
  struct Row {
    const char* name;
    UINT nMessage;
    BYTE bSwallow;
    LRESULT nExpected;  // 1 eaten, 0 passed on
    bool bStaysOpen;
  };
  const Row kRows[] = {
      {"a client press closes it and goes on", WM_LBUTTONDOWN, 1, 0, false},
      {"a right press too", WM_RBUTTONDOWN, 1, 0, false},
      {"a release after a drag from elsewhere is eaten", WM_LBUTTONUP, 1, 1, true},
      {"a right double click is eaten", WM_RBUTTONDBLCLK, 1, 1, true},
      {"a non-client press closes it and is eaten", WM_NCLBUTTONDOWN, 1, 1, false},
      {"without swallowing it goes on", WM_NCLBUTTONDOWN, 0, 0, false},
      {"a non-client release closes it", WM_NCLBUTTONUP, 1, 1, false},
  };
  for (const Row& row : kRows) {
    OptionPin<BYTE> swallow(CExtPopupMenuWnd::g_bSwallowClosingMouseMessage, row.bSwallow);
    ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
    ASSERT_TRUE(WaitOpened());
    MOUSEHOOKSTRUCT mhs = {};
    mhs.pt = m_receiver.Inside(300, 200);
    mhs.hwnd = m_receiver.hwnd();
    EXPECT_EQ(row.nExpected,
              CExtPopupMenuWnd::MouseHookProc(HC_ACTION, row.nMessage, LPARAM(&mhs)))
        << row.name;
    EXPECT_EQ(row.bStaysOpen, CExtPopupMenuWnd::IsMenuTracking()) << row.name;
    CExtPopupMenuWnd::CancelMenuTracking();
  }
}

TEST_F(MenuTrackingTest, ABarButtonsMenuStaysOpenWhenReleasedOverItsButtonOnly) {
  // A menu bar whose second button's menu is open (pressed there, dragged
  // away and released).
  Receiver barWindow({560, 150, 760, 180});
  CExtMenuControlBar bar;
  bar.Attach(barWindow.hwnd());
  for (UINT nCmdID : {6001u, 6002u}) {
    CExtBarButton* pTBB = new CExtBarButton(&bar, nCmdID);
    const LONG x = 10 + 50 * LONG(bar.CountButtons());
    pTBB->PlaceAt({x, 5, x + 40, 25});
    bar.InsertButtonObject(-1, pTBB, false);
  }
  const POINT ptTracked = barWindow.Inside(80, 15), ptOther = barWindow.Inside(30, 15);
  const struct {
    const char* name;
    POINT pt;
    bool bStaysOpen;
  } kRows[] = {
      {"over the button the menu dropped from", ptTracked, true},
      {"over another button", ptOther, false},
      {"over empty space", m_receiver.Inside(300, 200), false},
  };
  for (const auto& row : kRows) {
    bar.SetTrackedButton(1);
    bar.SetPendingTrackIndex(1);
    CExtToolControlBar::g_bButtonMenuOpen = true;
    ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
    ASSERT_TRUE(WaitOpened());
    MOUSEHOOKSTRUCT mhs = {};
    mhs.pt = row.pt;
    EXPECT_EQ(1, CExtPopupMenuWnd::MouseHookProc(HC_ACTION, WM_LBUTTONUP, LPARAM(&mhs)))
        << row.name;
    EXPECT_EQ(row.bStaysOpen, CExtPopupMenuWnd::IsMenuTracking()) << row.name;
    if (!row.bStaysOpen) {
      // Closing the menu lets the bars' buttons go.
      EXPECT_FALSE(CExtToolControlBar::g_bButtonMenuOpen) << row.name;
      EXPECT_EQ(-1, bar.m_nBtnIdxMenuTracking) << row.name;
      EXPECT_EQ(-1, bar.GetPendingTrackIndex()) << row.name;
    }
    CExtToolControlBar::g_bButtonMenuOpen = false;
    CExtPopupMenuWnd::CancelMenuTracking();
  }
  bar.Detach();
}

TEST_F(MenuTrackingTest, APressOnACaptionClosesTheMenuAndStillReachesTheFrame) {
  Receiver framed({560, 150, 800, 300}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
  ASSERT_TRUE(WaitOpened());
  RECT rc;
  ::GetWindowRect(framed.hwnd(), &rc);
  const POINT ptCaption = {(rc.left + rc.right) / 2, rc.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
  ASSERT_EQ(HTCAPTION, ::SendMessageA(framed.hwnd(), WM_NCHITTEST, 0,
                                      MAKELPARAM(ptCaption.x, ptCaption.y)));
  input::ButtonDown(ptCaption);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([&] { return !framed.m_input.empty(); }));
  EXPECT_EQ(std::vector<UINT>{WM_NCLBUTTONDOWN}, framed.m_input);
  input::ButtonUp(ptCaption);
}

TEST_F(MenuTrackingTest, KeysGoToTheMenuAndTheirReleasesReachNoWindow) {
  ::SetForegroundWindow(m_receiver.hwnd());
  ::SetFocus(m_receiver.hwnd());
  CExtPopupMenuWnd* pMenu =
      TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_SELECT_ANY, m_receiver.Inside(10, 10));
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitOpened());
  m_receiver.m_input.clear();
  TapMenuKey(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == 3; }))
      << "down skips the disabled item and the separator";
  testing_support::PumpMessages(30);
  EXPECT_TRUE(m_receiver.m_input.empty());
}

TEST_F(MenuTrackingTest, TheKeyboardHookThrottlesKeysAndEatsReleases) {
  CExtPopupMenuWnd* pMenu =
      TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_SELECT_ANY, m_receiver.Inside(10, 10));
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitOpened());
  // The repeat window is widened for the two presses that must fall in it:
  // a loaded machine may hold the test longer than the usual 20 ms between
  // them.
  const INT nRepeatMinTime = CExtPopupMenuWnd::g_nKeyRepeatMinTime;
  CExtPopupMenuWnd::g_nKeyRepeatMinTime = 60000;
  ForgetLastKey();
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, KeyFlags(false)));
  EXPECT_EQ(3, pMenu->GetCurrentItemIndex());
  // A second press at once is dropped; releases are always eaten.
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, KeyFlags(false)));
  EXPECT_EQ(3, pMenu->GetCurrentItemIndex());
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, KeyFlags(true)));
  CExtPopupMenuWnd::g_nKeyRepeatMinTime = nRepeatMinTime;
  ForgetLastKey();
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, KeyFlags(false)));
  EXPECT_EQ(0, pMenu->GetCurrentItemIndex()) << "down on the last item wraps";
}

TEST_F(MenuTrackingTest, WithoutALiveFocusPopupTheHooksEatInputAndAModifierReleaseCancels) {
  bool bDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
  State().SetTrackedMenu(pPopup);
  MOUSEHOOKSTRUCT mhs = {};
  mhs.pt = m_receiver.Inside(50, 50);
  mhs.hwnd = m_receiver.hwnd();
  EXPECT_EQ(1, CExtPopupMenuWnd::MouseHookProc(HC_ACTION, WM_MOUSEMOVE, LPARAM(&mhs)));
  EXPECT_EQ(1, CExtPopupMenuWnd::MouseHookProc(HC_ACTION, WM_LBUTTONDOWN, LPARAM(&mhs)));
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, 'A', KeyFlags(false)));
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, 'A', KeyFlags(true)))
      << "a release without a modifier";
  EXPECT_FALSE(bDeleted);
  // Alt held (bit 29) on a release ends tracking and lets the release go.
  EXPECT_EQ(0, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_MENU,
                                                  KeyFlags(true) | (LPARAM(1) << 29)));
  EXPECT_TRUE(bDeleted);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

// Ending -------------------------------------------------------------------------------------

TEST_F(MenuTrackingTest, AChosenCommandIsWrittenForTheCallerAndPosted) {
  UINT nResult = 0;
  CExtPopupMenuWnd* pMenu = TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_SELECT_ANY,
                                      m_receiver.Inside(10, 10), &nResult);
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitOpened());
  TapMenuKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kOpen}, m_receiver.m_commands);
  EXPECT_EQ(kOpen, nResult);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());

  // A click on an item chooses it on the release; id 0 ends with nothing.
  m_receiver.m_commands.clear();
  pMenu = TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10), &nResult);
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitOpened());
  input::Click(ItemCenter(pMenu, 3));
  ASSERT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kQuit}, m_receiver.m_commands);
  pMenu = TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10), &nResult);
  ASSERT_NE(nullptr, pMenu);
  pMenu->EndTracking(0);
  EXPECT_EQ(0u, nResult);
  testing_support::PumpMessages(30);
  EXPECT_EQ(std::vector<UINT>{kQuit}, m_receiver.m_commands);
}

TEST_F(MenuTrackingTest, AMenuWithoutAReceiverWindowStillTakesKeysAndWritesItsChoice) {
  UINT nResult = 0;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(BuildMenu(pPopup, NULL));
  const POINT pt = m_receiver.Inside(10, 10);
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_SELECT_ANY, pt.x, pt.y, NULL, NULL, NULL,
                                   &nResult));
  ASSERT_TRUE(WaitOpened());
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pPopup->GetCurrentItemIndex() == 3; }));
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(kQuit, nResult);
}

TEST_F(MenuTrackingTest, AKnownCommandCountsAUseAndWindowMenuIdsArriveAsSystemCommands) {
  const char* kProfile = "MenuTrackingProfile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_receiver.hwnd()));
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(m_receiver.hwnd()));
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_STRING, kOpen, "&Open");
  ::AppendMenuA(hMenu, MF_STRING, SC_CLOSE, "&Close");
  CMenu menu;
  menu.Attach(hMenu);
  ASSERT_TRUE(pPopup->BuildFromMenu(m_receiver.hwnd(), &menu, false, true, false));
  menu.DestroyMenu();
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(kProfile, kOpen);
  ASSERT_NE(nullptr, pCmdItem);
  const UINT nUsesBefore = pCmdItem->GetUsageCount();
  ASSERT_TRUE(pPopup->TrackAtPoint(0, m_receiver.Inside(10, 10).x, m_receiver.Inside(10, 10).y));
  pPopup->EndTracking(kOpen);
  EXPECT_EQ(nUsesBefore + 1, pCmdItem->GetUsageCount());
  EXPECT_TRUE(WaitFor([&] { return m_receiver.m_commands.size() == 1; }));
  ASSERT_EQ(1u, m_receiver.m_deliveries.size());
  EXPECT_EQ(UINT(WM_COMMAND), m_receiver.m_deliveries[0].message);
  EXPECT_EQ(kOpen, m_receiver.m_deliveries[0].nId);
  EXPECT_EQ(0, m_receiver.m_deliveries[0].lParam) << "a menu's command names no control";

  // Without a profile a window-menu id is still a system command, with the
  // cursor position as a window menu's command has it.
  g_CmdManager->DeleteProfile(kProfile);
  m_receiver.m_commands.clear();
  m_receiver.m_deliveries.clear();
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10)));
  POINT ptCursor = {0, 0};
  ::GetCursorPos(&ptCursor);
  CExtPopupMenuWnd::GetTrackedMenu()->EndTracking(SC_CLOSE);
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{SC_CLOSE}, m_receiver.m_commands);
  ASSERT_EQ(1u, m_receiver.m_deliveries.size());
  EXPECT_EQ(UINT(WM_SYSCOMMAND), m_receiver.m_deliveries[0].message);
  EXPECT_EQ(MAKELPARAM(ptCursor.x, ptCursor.y), m_receiver.m_deliveries[0].lParam);
}

TEST_F(MenuTrackingTest, TheModalLoopRunsTheThreadsTimersAndReturnsAfterTheCommandWasPosted) {
  static int s_nTicks;
  s_nTicks = 0;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 15, [](HWND, UINT, UINT_PTR, DWORD) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    if (pMenu != NULL && ++s_nTicks == 3) pMenu->EndTracking(kQuit);
  });
  UINT nResult = 0;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
  EXPECT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_DO_MODAL, m_receiver.Inside(10, 10).x,
                                   m_receiver.Inside(10, 10).y, NULL, NULL, NULL, &nResult));
  ::KillTimer(NULL, nTimer);
  EXPECT_EQ(3, s_nTicks);
  EXPECT_EQ(kQuit, nResult);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(m_receiver.m_commands.empty()) << "posted, not yet dispatched";
  EXPECT_TRUE(WaitFor([&] { return m_receiver.m_commands == std::vector<UINT>{kQuit}; }));
}

TEST_F(MenuTrackingTest, QuittingEndsTheModalLoopAndWmQuitIsPostedOnceMore) {
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 15, [](HWND, UINT, UINT_PTR nId, DWORD) {
    if (CExtPopupMenuWnd::GetTrackedMenu() == NULL) return;
    ::KillTimer(NULL, nId);
    ::PostQuitMessage(7);
  });
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
  EXPECT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_DO_MODAL, m_receiver.Inside(10, 10).x,
                                   m_receiver.Inside(10, 10).y));
  ::KillTimer(NULL, nTimer);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  MSG msg;
  int nQuits = 0;
  WPARAM nCode = 0;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    if (msg.message != WM_QUIT) continue;
    ++nQuits;
    nCode = msg.wParam;
  }
  EXPECT_EQ(1, nQuits);
  EXPECT_EQ(7u, nCode);
}

TEST_F(MenuTrackingTest, AReceiverThatCancelsThePrepareKeepsTheMenuClosedAndHandsItBack) {
  std::vector<std::pair<UINT, BYTE>> prepares;
  BYTE nCancelOn = CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_ONE_LEVEL;
  m_receiver.m_handler = [&](UINT message, WPARAM wParam, LPARAM, LRESULT* pResult) {
    if (message != CExtPopupMenuWnd::g_nMsgPrepareMenu &&
        message != CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel)
      return false;
    auto* pRecord = reinterpret_cast<CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION*>(wParam);
    prepares.push_back({message, pRecord->m_nFlags});
    if ((pRecord->m_nFlags & CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_ONE_LEVEL) ==
        nCancelOn)
      pRecord->m_nFlags |= CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_CANCEL;
    *pResult = 0;
    return true;
  };
  for (BYTE nCancel : {BYTE(0), BYTE(CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_ONE_LEVEL)}) {
    nCancelOn = nCancel;
    prepares.clear();
    bool bDeleted = false;
    CountedPopup* pPopup = new CountedPopup(&bDeleted);
    ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
    EXPECT_FALSE(pPopup->TrackAtPoint(0, m_receiver.Inside(10, 10).x, m_receiver.Inside(10, 10).y));
    EXPECT_FALSE(bDeleted) << "the caller deletes a menu that did not show";
    EXPECT_EQ(nullptr, pPopup->GetSafeHwnd());
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
    EXPECT_FALSE(State().AreHooksInstalled());
    delete pPopup;
    ASSERT_FALSE(prepares.empty());
    EXPECT_EQ(CExtPopupMenuWnd::g_nMsgPrepareMenu, prepares[0].first);
    EXPECT_EQ(0, prepares[0].second);
    EXPECT_EQ(nCancel == 0 ? 1u : 2u, prepares.size());
  }
}

TEST_F(MenuTrackingTest, ItemsTheReceiverChangesAsTheMenuPreparesAreLaidOutAgain) {
  const char* kLongText = "&Open the document that was used last, in a new window";
  m_receiver.m_handler = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel) return false;
    CExtPopupMenuWnd::MENUITEMDATA& mi = reinterpret_cast<CExtPopupMenuWnd*>(lParam)->GetItemAt(0);
    mi.SetTextOnly(kLongText);
    mi.MeasureItem();
    reinterpret_cast<CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION*>(wParam)->m_nFlags |=
        CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_ITEMS_CHANGED;
    *pResult = 0;
    return true;
  };
  CExtPopupMenuWnd* pMenu = TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10));
  ASSERT_NE(nullptr, pMenu);
  RECT rcItem;
  pMenu->GetItemRect(0, rcItem, false);
  EXPECT_GE(rcItem.right - rcItem.left, pMenu->GetItemAt(0).GetMeasuredWidth())
      << "the menu grew to hold the longer text";
}

TEST_F(MenuTrackingTest, TheClosedNoticeGoesToTheReceiverAndTheSecondWindow) {
  Receiver second({560, 150, 700, 250});
  CExtPopupMenuWnd* pMenu = TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10));
  ASSERT_NE(nullptr, pMenu);
  pMenu->SetNotifyMenuClosedHWND(second.hwnd());
  pMenu->EndTracking(kOpen);
  EXPECT_EQ(std::vector<UINT>({kOpen, 0}), second.m_closedNotices)
      << "the command when it ends, 0 when its window goes";
  EXPECT_EQ(std::vector<UINT>{0}, m_receiver.m_closedNotices);
}

TEST_F(MenuTrackingTest, WithoutAPointTheMenuOpensAtTheCursorUnlessNegativePointsAreAsked) {
  POINT ptCursor;
  ASSERT_TRUE(::GetCursorPos(&ptCursor));
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  const POINT ptNegative = {-1, -1};
  ASSERT_TRUE(::GetMonitorInfoA(::MonitorFromPoint(ptNegative, MONITOR_DEFAULTTONEAREST), &mi));
  const struct {
    const char* name;
    DWORD dwFlags;
    POINT expected;  // the window's top-left corner
  } kRows[] = {
      {"(-1, -1) is the cursor", 0, ptCursor},
      {"with 0x100000 it is (-1, -1), kept in the work area",
       CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT,
       {std::max(-1L, mi.rcWork.left), std::max(-1L, mi.rcWork.top)}},
  };
  for (const auto& row : kRows) {
    CExtPopupMenuWnd* pMenu = TrackMenu(m_receiver.hwnd(), row.dwFlags, ptNegative);
    ASSERT_NE(nullptr, pMenu) << row.name;
    RECT rc;
    ::GetWindowRect(pMenu->m_hWnd, &rc);
    EXPECT_EQ(row.expected.x, rc.left) << row.name;
    EXPECT_EQ(row.expected.y, rc.top) << row.name;
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}

// Fading out ---------------------------------------------------------------------------------

TEST_F(MenuTrackingTest, AFadingMenuDeliversItsCommandFadesAndDeletesItself) {
  if (CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes == NULL) GTEST_SKIP();
  bool bDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT,
                               m_receiver.Inside(10, 10), NULL, pPopup));
  ASSERT_TRUE(pPopup->IsFadeOutEnabled());
  const HWND hWnd = pPopup->GetSafeHwnd();
  pPopup->EndTracking(kOpen);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "the state lets go at once";
  EXPECT_TRUE(pPopup->IsFadingOut());
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  EXPECT_NE(0, ::GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(WaitFor([&] { return bDeleted; }));
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(std::vector<UINT>{kOpen}, m_receiver.m_commands);
  EXPECT_EQ(std::vector<UINT>{0}, m_receiver.m_closedNotices);

  // Closed from outside before it faded: the fade starts rather than
  // leaving the menu on the screen.
  pPopup = new CountedPopup(&bDeleted);
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT,
                               m_receiver.Inside(10, 10), NULL, pPopup));
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_FALSE(bDeleted);
  EXPECT_TRUE(pPopup->IsFadingOut());
  EXPECT_TRUE(WaitFor([&] { return bDeleted; }));
}

// A fading menu is made layered as its fade starts, not when it opens:
// through the fade the screen keeps showing the menu as it was drawn (this
// display shows a layered window's alpha as opaque), never a blank window.
TEST_F(MenuTrackingTest, AFadingMenuShowsItsPictureThroughTheFade) {
  if (CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes == NULL) GTEST_SKIP();
  bool bDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  ASSERT_NE(nullptr, TrackMenu(m_receiver.hwnd(), CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT,
                               m_receiver.Inside(10, 10), NULL, pPopup));
  ASSERT_TRUE(WaitOpened());
  const HWND hWnd = pPopup->GetSafeHwnd();
  ASSERT_TRUE(WaitFor([&] { return !::GetUpdateRect(hWnd, NULL, FALSE); }));
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  testing_support::DibSurface shown(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::CaptureScreen(hWnd, shown);

  TapMenuKey(VK_ESCAPE);
  // The first steps have run: the window is layered and less than opaque.
  ASSERT_TRUE(WaitFor([&] {
    BYTE nAlpha = 255;
    DWORD dwFlags = 0;
    return ::IsWindowVisible(hWnd) && (::GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 &&
           ::GetLayeredWindowAttributes(hWnd, NULL, &nAlpha, &dwFlags) && nAlpha < 200;
  })) << "the fade shows its steps";
  testing_support::DibSurface fading(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::CaptureScreen(hWnd, fading);
  INT nDiffer = 0;
  POINT ptFirst = {-1, -1};
  for (INT y = 0; y < shown.height(); ++y)
    for (INT x = 0; x < shown.width(); ++x)
      if (shown.Pixel(x, y) != fading.Pixel(x, y) && nDiffer++ == 0) ptFirst = {x, y};
  EXPECT_EQ(0, nDiffer) << "first at " << ptFirst.x << ", " << ptFirst.y;
  EXPECT_TRUE(WaitFor([&] { return bDeleted; }));
}

TEST_F(MenuTrackingTest, AFadingMenuHandsACommandToItsOpenSubMenuAndFadesAsAWhole) {
  if (CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes == NULL) GTEST_SKIP();
  const UINT kPrint = 5104;
  bool bDeleted = false;
  CountedPopup* pPopup = new CountedPopup(&bDeleted);
  HMENU hSub = ::CreatePopupMenu();
  ::AppendMenuA(hSub, MF_STRING, kPrint, "&Print");
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&File");
  ::AppendMenuA(hMenu, MF_STRING, kQuit, "&Quit");
  CMenu menu;
  menu.Attach(hMenu);
  ASSERT_TRUE(pPopup->InitTopLevel(m_receiver.hwnd()) &&
              pPopup->BuildFromMenu(m_receiver.hwnd(), &menu, false, true, true));
  menu.DestroyMenu();
  const POINT pt = m_receiver.Inside(10, 10);
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT, pt.x, pt.y));
  ASSERT_TRUE(WaitOpened());
  pPopup->SetCurrentItem(0, true, true, true);
  CExtPopupMenuWnd* pSub = pPopup->GetItemSubMenu(0);
  ASSERT_TRUE(WaitFor([&] { return pSub->GetSafeHwnd() != NULL && pSub->IsAnimationFinished(); }));
  const HWND hWndTop = pPopup->m_hWnd, hWndSub = pSub->m_hWnd;

  pPopup->EndTracking(kPrint);
  EXPECT_TRUE(pSub->IsFadingOut());
  EXPECT_TRUE(pPopup->IsFadingOut());
  EXPECT_TRUE(::IsWindowVisible(hWndTop) && ::IsWindowVisible(hWndSub)) << "both fade";
  EXPECT_TRUE(WaitFor([&] { return bDeleted; }));
  EXPECT_FALSE(::IsWindow(hWndTop));
  EXPECT_FALSE(::IsWindow(hWndSub));
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kPrint}, m_receiver.m_commands);
}

// Sounds -----------------------------------------------------------------------------------------

TEST_F(MenuTrackingTest, OpeningPlaysMenuPopupAfterTheEffectAndAChoicePlaysMenuCommand) {
  popup_test::PlaybackDouble playback;
  CExtPopupMenuWnd* pMenu = TrackMenu(m_receiver.hwnd(), 0, m_receiver.Inside(10, 10));
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitOpened());
  ASSERT_TRUE(playback.WaitForPlayed(1));
  EXPECT_EQ("MenuPopup", playback.Calls().back().sound);
  // The next request waits until the first sound has been played.
  playback.ReleaseHeldSound();
  ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(g_SoundPlayerIdleEvent, 10000));
  g_SoundPlayerIdleEvent.SetEvent();  // the wait took the idle state
  pMenu->EndTracking(kOpen);
  ASSERT_TRUE(playback.WaitForPlayed(2));
  EXPECT_EQ("MenuCommand", playback.Calls().back().sound);
}

// The window menu --------------------------------------------------------------------------------

TEST(MenuTrackingGeometry, AlignmentsPlaceTheTrackPointAgainstTheExcludeRectangle) {
  const RECT rcExclude = {100, 200, 140, 220};
  const SIZE sizeWnd = {51, 31};
  const CPoint pt(120, 210);
  struct Row {
    const char* name;
    DWORD dwAlign;
    CPoint expected;
  };
  const Row kRows[] = {
      {"none keeps the point", 0, pt},
      {"right of the rectangle", 1, CPoint(140, 200)},
      {"centred on the point, halves towards zero", 2, CPoint(95, 210)},
      {"left of the rectangle", 3, CPoint(49, 200)},
      {"below", 4, CPoint(100, 220)},
      {"centred vertically", 5, CPoint(120, 195)},
      {"above", 6, CPoint(100, 169)},
      {"codes past 6 keep the point", 9, pt},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(row.expected, CExtPopupMenuWnd::AlignTrackPoint(row.dwAlign, pt, rcExclude, sizeWnd))
        << row.name;
}

TEST(MenuTrackingSystemMenu, CloseKeepsTheWindowsTextsAndIsCtrlF4InADocumentWindow) {
  const struct {
    const char* name;
    bool bMdiChild;
    const char* pszAccel;
  } kRows[] = {
      {"a top-level window", false, "Alt+F4"},
      {"a document window", true, "Ctrl+F4"},
  };
  for (const auto& row : kRows) {
    HWND hWnd = ::CreateWindowExA(0, "Static", "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                  100, 100, 300, 200, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hWnd);
    CMDIChildWnd child;
    if (row.bMdiChild) child.Attach(hWnd);
    const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
    ::ModifyMenuA(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, " &Close\r\tAlt+F4 ");
    ::SetMenuDefaultItem(hSysMenu, SC_CLOSE, FALSE);
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    ASSERT_TRUE(pPopup->InitTopLevel(hWnd) &&
                pPopup->BuildFromMenu(hWnd, CMenu::FromHandle(hSysMenu), false, true, true));
    ASSERT_TRUE(pPopup->TrackAtPoint(4, 50, 50));
    const INT nClose = pPopup->FindItemByCmdID(SC_CLOSE);
    ASSERT_GE(nClose, 0) << row.name;
    EXPECT_STREQ("&Close", pPopup->GetItemText(nClose)) << row.name;
    EXPECT_STREQ(row.pszAccel, pPopup->GetItemAccelText(nClose)) << row.name;
    EXPECT_TRUE(pPopup->IsItemForcedDefault(nClose)) << row.name;
    CExtPopupMenuWnd::CancelMenuTracking();
    if (row.bMdiChild) child.Detach();
    ::DestroyWindow(hWnd);
  }
}

TEST(MenuTrackingSystemMenu, ItemStatesFollowTheWindow) {
  HWND hWnd = ::CreateWindowExA(0, "Static", "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE,
                                100, 100, 300, 200, NULL, NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWnd);
  auto states = [hWnd]() {
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    pPopup->InitTopLevel(hWnd);
    pPopup->BuildFromMenu(hWnd, CMenu::FromHandle(::GetSystemMenu(hWnd, FALSE)), false, true, true);
    std::vector<std::pair<UINT, bool>> result;
    if (!pPopup->TrackAtPoint(4, 50, 50)) {
      delete pPopup;
      return result;
    }
    for (int i = 0; i < pPopup->GetItemCount(); ++i)
      if (pPopup->GetItemCmdID(i) != 0)
        result.push_back({pPopup->GetItemCmdID(i) & 0xFFF0, pPopup->IsItemEnabled(i)});
    CExtPopupMenuWnd::CancelMenuTracking();
    return result;
  };
  auto enabled = [](const std::vector<std::pair<UINT, bool>>& items, UINT nSC) {
    for (const auto& item : items)
      if (item.first == nSC) return item.second;
    ADD_FAILURE() << "no item " << nSC;
    return false;
  };
  std::vector<std::pair<UINT, bool>> items = states();
  EXPECT_FALSE(enabled(items, SC_RESTORE));
  EXPECT_TRUE(enabled(items, SC_MOVE));
  EXPECT_TRUE(enabled(items, SC_MAXIMIZE));
  ::ShowWindow(hWnd, SW_MINIMIZE);
  items = states();
  EXPECT_TRUE(enabled(items, SC_RESTORE));
  EXPECT_FALSE(enabled(items, SC_MOVE));
  EXPECT_FALSE(enabled(items, SC_SIZE));
  EXPECT_FALSE(enabled(items, SC_MINIMIZE));
  EXPECT_TRUE(enabled(items, SC_MAXIMIZE));
  EXPECT_TRUE(enabled(items, SC_CLOSE));
  ::DestroyWindow(hWnd);
}
