// The menu bar: taking the frame's menu, buttons from a menu, the MDI client
// hook and the menus it receives, the deferred work, keyboard selection by
// Alt with real input, and the MDI document and right buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "tests/support/SceneLegibility.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/toolbars/ToolbarsTestSupport.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;
using toolbars_tests::CModeSite;
using toolbars_tests::kKnownUnreadableScenes;
namespace input = testing_support::input;

namespace {

const UINT kIdNew = 0x7301, kIdOpen = 0x7302, kIdAbout = 0x7303;
constexpr const char* kProfile = "menu-bar-test-profile";
const UINT kMenuBarId = 0xE8FF;

// File (New, Open), a separator, "&Window" (About) and a plain command.
HMENU MakeFrameMenu(LPCSTR lpszWindowCaption = "&Window") {
  HMENU hMenu = ::CreateMenu();
  HMENU hFile = ::CreatePopupMenu();
  ::AppendMenuA(hFile, MF_STRING, kIdNew, "&New\tCtrl+N");
  ::AppendMenuA(hFile, MF_STRING, kIdOpen, "&Open");
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  HMENU hWindow = ::CreatePopupMenu();
  ::AppendMenuA(hWindow, MF_STRING, kIdAbout, "&About");
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindow), lpszWindowCaption);
  ::AppendMenuA(hMenu, MF_STRING, kIdAbout, "&Help");
  return hMenu;
}

// File (New, Open) and Edit (About): every top-level item is a menu.
HMENU MakeRingMenu() {
  HMENU hMenu = ::CreateMenu();
  HMENU hFile = ::CreatePopupMenu();
  ::AppendMenuA(hFile, MF_STRING, kIdNew, "&New");
  ::AppendMenuA(hFile, MF_STRING, kIdOpen, "&Open");
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
  HMENU hEdit = ::CreatePopupMenu();
  ::AppendMenuA(hEdit, MF_STRING, kIdAbout, "&About");
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
  return hMenu;
}

// Counts the deferred work the bar does.
class CCountingMenuBar : public CExtMenuControlBar {
 public:
  int m_nRebuilds = 0, m_nRehooks = 0;
  bool RebuildMenuButtons(bool bRecalc) override {
    ++m_nRebuilds;
    return CExtMenuControlBar::RebuildMenuButtons(bRecalc);
  }
  bool RehookActiveMdiChild() override {
    ++m_nRehooks;
    return CExtMenuControlBar::RehookActiveMdiChild();
  }
};

// A frame (plain or MDI) with a profile and, optionally, a native menu.
template <class TFrame>
class MenuBarFrame {
 public:
  explicit MenuBarFrame(HMENU hMenu) {
    m_pFrame = new TFrame;
    EXPECT_TRUE(m_pFrame->Create(NULL, "menu bar frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 560, 400)));
    EXPECT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    EXPECT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    if (hMenu != NULL) ::SetMenu(m_pFrame->m_hWnd, hMenu);
  }
  ~MenuBarFrame() {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    CExtToolControlBar::g_bButtonMenuOpen = 0;
  }
  template <class TBar = CExtMenuControlBar>
  TBar* NewBar(BYTE nOptionsBefore = 0, TBar* pBar = NULL) {
    if (pBar == NULL) pBar = new TBar;
    pBar->m_bAutoDelete = TRUE;
    pBar->m_nMenuBarOptions |= nOptionsBefore;
    EXPECT_TRUE(pBar->Create("menu bar", m_pFrame, kMenuBarId,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
    PumpMessages(30);
    return pBar;
  }
  TFrame* m_pFrame = NULL;
};

CString MenuTextOf(UINT nCmdID) {
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(kProfile, nCmdID);
  return pCmdItem != NULL ? pCmdItem->m_sMenuText : CString("<none>");
}

}  // namespace

// Menus -----------------------------------------------------------------------------

TEST(MenuBar, TakesTheFramesMenuAndShowsOneButtonPerTopLevelItem) {
  const HMENU hMenu = MakeFrameMenu();
  MenuBarFrame<CFrameWnd> frame(hMenu);
  CExtMenuControlBar* pBar = frame.NewBar();
  EXPECT_EQ(nullptr, ::GetMenu(frame.m_pFrame->m_hWnd)) << "no native menu any more";
  EXPECT_EQ(hMenu, pBar->ActiveMenu()->GetSafeHmenu());
  ASSERT_EQ(4, pBar->CountButtons()) << "no chevron by default";
  EXPECT_TRUE(pBar->ButtonAt(1)->IsSeparatorItem());
  EXPECT_EQ(kIdAbout, pBar->ButtonAt(3)->CommandId());
  EXPECT_EQ(::GetSubMenu(hMenu, 0), pBar->ButtonAt(0)->AttachedMenu());
  // Popup buttons get commands of their own with the item's text.
  const UINT nFileID = pBar->ButtonAt(0)->CommandId();
  EXPECT_STREQ("&File", MenuTextOf(nFileID));
  EXPECT_TRUE(g_CmdManager->FindCommand(kProfile, nFileID)->GetStateFlag0x40());
  EXPECT_EQ(CSize(23, 20), pBar->GetDefaultButtonSize());

  // A rebuild replaces those commands instead of piling them up.
  auto popupCommands = [] {
    int nCount = 0;
    for (UINT nID = 0xFFFE; nID >= 0xF000; --nID) {
      const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(kProfile, nID);
      if (pCmdItem != NULL && pCmdItem->GetStateFlag0x40()) ++nCount;
    }
    return nCount;
  };
  EXPECT_EQ(2, popupCommands());
  ASSERT_TRUE(pBar->RebuildMenuButtons(false));
  EXPECT_EQ(4, pBar->CountButtons());
  EXPECT_EQ(2, popupCommands());

  // Right-to-left: the buttons in reverse menu order.
  const int nOldMode = g_ResourceManager->SetRightToLeftMode(1);
  ASSERT_TRUE(pBar->RebuildMenuButtons(false));
  g_ResourceManager->SetRightToLeftMode(nOldMode);
  ASSERT_EQ(4, pBar->CountButtons());
  EXPECT_EQ(kIdAbout, pBar->ButtonAt(0)->CommandId());
  EXPECT_TRUE(pBar->ButtonAt(2)->IsSeparatorItem());
  EXPECT_EQ(::GetSubMenu(hMenu, 0), pBar->ButtonAt(3)->AttachedMenu());
}

TEST(MenuBar, EnablingTheFramesCustomizeSiteRegistersAndRebuildsIt) {
  MenuBarFrame<CFrameWnd> frame(MakeFrameMenu());
  CCountingMenuBar* pBar = frame.NewBar<CCountingMenuBar>();
  const int nBefore = pBar->m_nRebuilds;
  CExtCustomizeSite site;
  ASSERT_TRUE(site.EnableCustomization(frame.m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  EXPECT_TRUE(site.IsBarRegistered(pBar));
  EXPECT_EQ(nBefore + 1, pBar->m_nRebuilds);
  EXPECT_EQ(4, pBar->CountButtons());
}

TEST(MenuBar, AFrameWithoutAMenuGivesNoButtons) {
  MenuBarFrame<CFrameWnd> frame(NULL);
  CExtMenuControlBar* pBar = frame.NewBar();
  EXPECT_EQ(0, pBar->CountButtons());
  EXPECT_EQ(nullptr, pBar->ActiveMenu());
  EXPECT_TRUE(pBar->RebuildMenuButtons(false));
  EXPECT_EQ(0, pBar->CountButtons());
}

namespace {

// Counts the customize-site queries that reach the frame's own procedure.
class CQueryCountFrame : public CFrameWnd {
 public:
  int m_nQueries = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite) ++m_nQueries;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

// Regression: the bar's frame hook asks for the customize site with a query
// sent to the frame, which the hook filtered again, nesting once per level
// for every message the frame got.
TEST(MenuBar, AMessageToTheFrameAsksForTheCustomizeSiteAtMostOnce) {
  MenuBarFrame<CQueryCountFrame> frame(MakeFrameMenu());
  frame.NewBar();
  CQueryCountFrame* pFrame = frame.m_pFrame;
  const struct {
    UINT nMessage;
    const char* name;
  } cases[] = {{WM_NULL, "WM_NULL"},
               {WM_TIMER, "WM_TIMER of another id"},
               {CExtCustomizeSite::g_nMsgQueryCustomizeSite, "the query itself"}};
  for (const auto& c : cases) {
    pFrame->m_nQueries = 0;
    CExtCustomizeSite* pSite = NULL;
    pFrame->SendMessage(c.nMessage, c.nMessage == WM_TIMER ? 0x7E57 : reinterpret_cast<WPARAM>(&pSite), 0);
    EXPECT_GE(1, pFrame->m_nQueries) << c.name;
    if (c.nMessage == CExtCustomizeSite::g_nMsgQueryCustomizeSite) {
      EXPECT_EQ(1, pFrame->m_nQueries) << "the query reaches the frame";
    }
  }
}

TEST(MenuBar, TheWindowListPopupIsFoundByItsCaptionWithoutAmpersandsOrBlanks) {
  MenuBarFrame<CMDIFrameWnd> frame(MakeFrameMenu(" Window "));
  CExtMenuControlBar* pBar = frame.NewBar();
  pBar->SetMdiWindowMenuText(" &Window\t");
  EXPECT_STREQ("Window", pBar->GetMdiWindowMenuText());
  ASSERT_TRUE(pBar->RebuildMenuButtons(false));
  ASSERT_GE(pBar->CountButtons(), 3);
  EXPECT_FALSE(pBar->ButtonAt(0)->IsMdiWindowListAppended());
  EXPECT_TRUE(pBar->ButtonAt(2)->IsMdiWindowListAppended());
}

TEST(MenuBar, DeferredUpdatesCollapseAndARebuildReplacesAQueuedUpdate) {
  MenuBarFrame<CMDIFrameWnd> frame(MakeFrameMenu());
  CCountingMenuBar* pBar = frame.NewBar<CCountingMenuBar>();
  PumpMessages(50);
  pBar->m_nRebuilds = pBar->m_nRehooks = 0;
  pBar->RequestDeferredUpdate();
  pBar->RequestDeferredUpdate();
  EXPECT_EQ(0, pBar->m_nRehooks) << "deferred";
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nRehooks > 0; }));
  PumpMessages(50);
  EXPECT_EQ(1, pBar->m_nRehooks) << "two requests, one update";

  pBar->m_nRebuilds = pBar->m_nRehooks = 0;
  pBar->RequestDeferredUpdate();
  pBar->RequestDeferredRebuild();
  pBar->RequestDeferredRebuild();
  pBar->RequestDeferredUpdate();  // a rebuild is queued: nothing more
  ASSERT_TRUE(WaitFor([&] { return pBar->m_nRebuilds > 0; }));
  PumpMessages(50);
  EXPECT_EQ(1, pBar->m_nRebuilds);
  EXPECT_EQ(1, pBar->m_nRehooks) << "only the rebuild's own rehook";
}

// The MDI client ------------------------------------------------------------------------

TEST(MenuBar, AnMdiClientMadeAfterTheBarIsHookedByTheTimer) {
  MenuBarFrame<CFrameWnd> frame(NULL);
  CExtMenuControlBar* pBar = frame.NewBar(CExtMenuControlBar::OPTION_MDI_MODE);
  EXPECT_TRUE(pBar->IsMdiFrameMode());
  EXPECT_EQ(nullptr, pBar->FindMdiClient());
  CLIENTCREATESTRUCT ccs = {NULL, 0xFF00};
  const HWND hWndClient =
      ::CreateWindowExA(0, "MDICLIENT", NULL, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                        frame.m_pFrame->m_hWnd, NULL, ::GetModuleHandleA(NULL), &ccs);
  ASSERT_NE(nullptr, hWndClient);
  EXPECT_EQ(hWndClient, pBar->FindMdiClient()) << "found by its class name";
  EXPECT_TRUE(WaitFor([&] { return pBar->IsWindowHooked(hWndClient) != FALSE; }));
}

TEST(MenuBar, AMenuSetThroughTheMdiClientStaysItsOwnersAndNeverBecomesNative) {
  MenuBarFrame<CMDIFrameWnd> frame(MakeFrameMenu());
  CExtMenuControlBar* pBar = frame.NewBar();
  const HWND hWndClient = frame.m_pFrame->m_hWndMDIClient;
  ASSERT_TRUE(WaitFor([&] { return pBar->IsWindowHooked(hWndClient) != FALSE; }));
  const HMENU hDocMenu = MakeFrameMenu("&Document");
  EXPECT_EQ(nullptr, reinterpret_cast<HMENU>(::SendMessageA(
                         hWndClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hDocMenu), 0)));
  EXPECT_EQ(nullptr, ::GetMenu(frame.m_pFrame->m_hWnd)) << "no native frame menu";
  ASSERT_TRUE(WaitFor([&] {
    return pBar->CountButtons() > 2 && pBar->ButtonAt(0)->AttachedMenu() == ::GetSubMenu(hDocMenu, 0);
  }));
  // The next menu gives the old handle back to its owner.
  const HMENU hOtherMenu = MakeFrameMenu();
  EXPECT_EQ(hDocMenu, reinterpret_cast<HMENU>(::SendMessageA(
                          hWndClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hOtherMenu), 0)));
  EXPECT_EQ(nullptr, ::GetMenu(frame.m_pFrame->m_hWnd));
  PumpMessages(50);
  ::SendMessageA(hWndClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hDocMenu), 0);
  PumpMessages(50);
  ASSERT_TRUE(pBar->ReloadFrameMenu(0x7FFF) == false) << "a missing resource";
  EXPECT_TRUE(pBar->RebuildMenuButtons(true));
  pBar->DestroyWindow();
  PumpMessages(30);
  // Rebuilds, a failed reload and the bar's end left both menus alive: their
  // owner destroys each once.
  EXPECT_TRUE(::IsMenu(hDocMenu));
  EXPECT_TRUE(::IsMenu(hOtherMenu));
  EXPECT_TRUE(::DestroyMenu(hDocMenu));
  EXPECT_TRUE(::DestroyMenu(hOtherMenu));
}

TEST(MenuBar, AContextMenuOnTheMdiClientShowsTheBarsMenu) {
  MenuBarFrame<CMDIFrameWnd> frame(MakeFrameMenu());
  // The bars menu lists the bars by their commands.
  g_CmdManager->CreateCommand(kProfile, kMenuBarId)->m_sMenuText = "Menu bar";
  CExtMenuControlBar* pBar = frame.NewBar();
  const HWND hWndClient = frame.m_pFrame->m_hWndMDIClient;
  ASSERT_TRUE(WaitFor([&] { return pBar->IsWindowHooked(hWndClient) != FALSE; }));
  ::SendMessageA(hWndClient, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWndClient),
                 MAKELPARAM(200, 200));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  EXPECT_GT(pMenu->GetItemCount(), 0) << "the frame's bars";
  CExtPopupMenuWnd::CancelMenuTracking();
  WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
}

// Keyboard selection ----------------------------------------------------------------------

namespace {

// Keeps the window's own menu mode (an Alt the bar leaves alone, Alt+Space)
// from starting a modal system-menu loop in the test; counts the attempts.
struct CKeyMenuSink : CExtHookSink {
  int m_nKeyMenus = 0;
  bool OnHookedMessage(LRESULT& lResult, HWND, UINT nMessage, WPARAM& wParam, LPARAM&) override {
    if (nMessage != WM_SYSCOMMAND || (wParam & 0xFFF0) != SC_KEYMENU) return false;
    ++m_nKeyMenus;
    lResult = 0;
    return true;
  }
};

struct KeyboardFrame : MenuBarFrame<CFrameWnd> {
  CExtMenuControlBar* pBar;
  CKeyMenuSink keyMenuSink;
  explicit KeyboardFrame(HMENU hMenu = MakeFrameMenu()) : MenuBarFrame<CFrameWnd>(hMenu) {
    pBar = NewBar();
    keyMenuSink.HookWindow(m_pFrame->m_hWnd);
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ::SetFocus(m_pFrame->m_hWnd);
    WaitFor([&] { return ::GetForegroundWindow() == m_pFrame->m_hWnd; });
    CExtMenuControlBar::g_bIgnoreAltUp = false;
  }
  bool Highlighted() const {
    return pBar->IsMenuTrackPending() && pBar->GetPendingTrackIndex() >= 0;
  }
};

// The open menu came from the bar's button, and takes keys now.
bool ButtonMenuOpenAt(CExtMenuControlBar* pBar, int nIndex) {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != NULL && pMenu->IsAnimationFinished() && pBar->m_nBtnIdxMenuTracking == nIndex;
}

// A system menu opened by the bar is open and takes keys.
bool SystemMenuOpen(CExtMenuControlBar* pBar, int nTracked) {
  return (pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU) != 0 &&
         ButtonMenuOpenAt(pBar, nTracked);
}

void CloseMenus() {
  for (int i = 0; i < 4 && CExtPopupMenuWnd::IsMenuTracking(); ++i) {
    input::Tap(VK_ESCAPE);
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }, 1000);
  }
  CExtPopupMenuWnd::CancelMenuTracking();
  CExtToolControlBar::CancelAllButtonTracking();
  PumpMessages(20);
}

}  // namespace

TEST(MenuBarKeys, AltAloneHighlightsTheFirstButtonAndASecondAltRemovesIt) {
  KeyboardFrame f;
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  EXPECT_EQ(0, f.pBar->GetPendingTrackIndex());
  EXPECT_EQ(0, f.pBar->GetHighlightedIndex());
  EXPECT_NE(0u, f.pBar->ButtonAt(0)->StyleBits() & CExtBarButton::STYLE_PRESSED);
  // Right skips the separator; Escape leaves the mode.
  input::Tap(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] { return f.pBar->GetPendingTrackIndex() == 2; }));
  EXPECT_EQ(0u, f.pBar->ButtonAt(0)->StyleBits() & CExtBarButton::STYLE_PRESSED);
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !f.pBar->IsMenuTrackPending(); }));
  EXPECT_EQ(-1, f.pBar->GetPendingTrackIndex());

  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  input::Tap(VK_MENU);
  EXPECT_TRUE(WaitFor([&] { return !f.pBar->IsMenuTrackPending(); }));
  EXPECT_EQ(0u, f.pBar->ButtonAt(0)->StyleBits() & CExtBarButton::STYLE_PRESSED);
}

namespace {

// Counts the key messages that reach the frame's own procedure.
class CKeyCountFrame : public CFrameWnd {
 public:
  int m_nKeys = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) ++m_nKeys;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST(MenuBarKeys, InCustomizeModeTheFramesKeysAreSwallowedWhileNoMenuIsOpen) {
  MenuBarFrame<CKeyCountFrame> frame(MakeFrameMenu());
  CExtMenuControlBar* pBar = frame.NewBar();
  CKeyCountFrame* pFrame = frame.m_pFrame;
  CModeSite site;
  ASSERT_TRUE(site.EnableCustomization(pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  ::SetForegroundWindow(pFrame->m_hWnd);
  ::SetFocus(pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == pFrame->m_hWnd; }));
  CExtMenuControlBar::g_bIgnoreAltUp = false;
  // Outside customize mode a plain key reaches the frame.
  input::Tap('Q');
  ASSERT_TRUE(WaitFor([&] { return pFrame->m_nKeys > 0; }));
  site.SetMode(true);
  pFrame->m_nKeys = 0;
  input::Tap('Q');
  input::Tap(VK_MENU);
  input::Chord({VK_MENU}, 'F');
  PumpMessages(150);
  EXPECT_EQ(0, pFrame->m_nKeys);
  EXPECT_FALSE(pBar->IsMenuTrackPending()) << "Alt highlights nothing";
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "Alt+F opens nothing";
  site.SetMode(false);
  CExtPopupMenuWnd::CancelMenuTracking();
  CExtToolControlBar::CancelAllButtonTracking();
  PumpMessages(20);
}

TEST(MenuBarKeys, ThePointerMovesTheHighlightAndAClickReleaseEndsIt) {
  KeyboardFrame f;
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  ASSERT_EQ(0, f.pBar->GetPendingTrackIndex());
  CRect rcThird = f.pBar->ButtonAt(2)->CalcPaintRect();
  ASSERT_FALSE(rcThird.IsRectEmpty());
  f.pBar->ClientToScreen(&rcThird);
  input::MoveTo(rcThird.CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return f.pBar->GetPendingTrackIndex() == 2; }));
  EXPECT_TRUE(f.pBar->IsMenuTrackPending()) << "still no menu open";
  f.pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  EXPECT_EQ(0u, f.pBar->ButtonAt(2)->StyleBits() & CExtBarButton::STYLE_PRESSED);
}

// The menu followed the pointer to the second button, which therefore kept
// the hover while no "entered" took the capture: after Esc the bar must still
// see the pointer leave.
TEST(MenuBarKeys, AButtonReachedWithItsMenuOpenIsNoLongerHotWhenThePointerLeavesAfterEsc) {
  KeyboardFrame f(MakeRingMenu());
  auto center = [&](int nIndex) {
    CRect rc = f.pBar->ButtonAt(nIndex)->CalcPaintRect();
    f.pBar->ClientToScreen(&rc);
    return rc.CenterPoint();
  };
  input::Click(center(0));
  ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(f.pBar, 0); }));
  input::MoveTo(center(1));
  ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(f.pBar, 1); }));
  input::Tap(VK_ESCAPE);
  ASSERT_TRUE(WaitFor([] {
    return !CExtPopupMenuWnd::IsMenuTracking() && CExtToolControlBar::g_bButtonMenuOpen == 0;
  }));
  PumpMessages(20);
  CRect rcFrame;
  f.m_pFrame->GetWindowRect(&rcFrame);
  input::MoveTo({rcFrame.right + 30, rcFrame.CenterPoint().y});
  EXPECT_TRUE(WaitFor([&] { return f.pBar->m_nBtnIdxHover == -1; })) << "the bar saw it leave";
  EXPECT_FALSE(f.pBar->ButtonAt(1)->IsHotState()) << "drawn cold at the next repaint";
  EXPECT_NE(f.pBar->GetSafeHwnd(), ::GetCapture());
  CloseMenus();
}

TEST(MenuBarKeys, AltWithAKeypadCharacterOrAfterActivationHighlightsNothing) {
  KeyboardFrame f;
  input::Chord({VK_MENU}, input::Keys({VK_NUMPAD6, VK_NUMPAD5}));
  PumpMessages(100);
  EXPECT_FALSE(f.pBar->IsMenuTrackPending()) << "Alt+keypad types a character";

  // Activation while Alt is held (an Alt-click): that Alt's release is
  // ignored, the next one is not. The bar asks the keyboard whether Alt is
  // down as the activation comes.
  ASSERT_TRUE(input::Hold({VK_MENU}));
  f.m_pFrame->SendMessage(WM_ACTIVATE, WA_CLICKACTIVE, 0);
  input::Key(VK_MENU, false);
  PumpMessages(100);
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  input::Tap(VK_MENU);
  EXPECT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  input::Tap(VK_ESCAPE);
}

TEST(MenuBarKeys, InFixedModeAltSpaceOpensNoSystemMenu) {
  testing_support::TestWindow host({80, 80, 480, 300}, nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  CExtMenuControlBar* pBar = new CExtMenuControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("menu bar", CWnd::FromHandle(host.hwnd()), kMenuBarId,
                           WS_CHILD | WS_VISIBLE | CBRS_TOP));
  EXPECT_TRUE(pBar->IsFixedMode());
  EXPECT_EQ(host.hwnd(), pBar->GetHookedWindow());
  CKeyMenuSink keyMenuSink;
  keyMenuSink.HookWindow(host.hwnd());
  CExtMenuControlBar::g_bIgnoreAltUp = false;
  ::SetForegroundWindow(host.hwnd());
  ::SetFocus(host.hwnd());
  ASSERT_TRUE(WaitFor([&] {
    return ::GetForegroundWindow() == host.hwnd() && ::GetFocus() == host.hwnd();
  }));
  // The window's own menu key comes after the keys; under load that takes
  // longer than any fixed pause.
  input::Chord({VK_MENU}, VK_SPACE);
  EXPECT_TRUE(WaitFor([&] { return keyMenuSink.m_nKeyMenus > 0; })) << "left to the window's own menu";
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(0, pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU);
  pBar->DestroyWindow();
}

TEST(MenuBarKeys, AnAccessKeyOfAnotherToolBarOfTheFrameRunsItsCommand) {
  KeyboardFrame f;
  CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, 0x7310);
  ASSERT_NE(nullptr, pCmdItem);
  pCmdItem->m_sToolbarText = "&Zoom";
  pCmdItem->m_sMenuText = "&Zoom";
  CExtToolControlBar* pTools = new CExtToolControlBar;
  pTools->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pTools->Create("tools", f.m_pFrame, 0xE960,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
  const UINT ids[] = {0x7310};
  ASSERT_TRUE(pTools->InitButtonsFromIds(ids, 1));
  pTools->EnableDocking(CBRS_ALIGN_ANY);
  f.m_pFrame->DockControlBar(pTools, AFX_IDW_DOCKBAR_TOP);
  f.m_pFrame->RecalcLayout();
  bool bRan = false;
  struct CatchCommand : CExtHookSink {
    bool* pbRan;
    bool OnHookedMessage(LRESULT& lResult, HWND, UINT nMessage, WPARAM& wParam, LPARAM&) override {
      if (nMessage == WM_COMMAND && LOWORD(wParam) == 0x7310) {
        *pbRan = true;
        lResult = 0;
        return true;
      }
      return false;
    }
  } sink;
  sink.pbRan = &bRan;
  ASSERT_TRUE(sink.HookWindow(f.m_pFrame->m_hWnd, false, true));
  ::SetFocus(f.m_pFrame->m_hWnd);
  // The bar asks the keyboard whether Alt is still down as the command
  // comes, so that Alt's release then highlights nothing.
  input::Chord({VK_MENU}, 'Z', input::Release::kAfterTaken);
  EXPECT_TRUE(WaitFor([&] { return bRan; }));
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  sink.UnhookAllWindows();
}

TEST(MenuBarKeys, AccessKeysAndKeyboardSelectionOpenMenusAtOnceOrRunTheCommand) {
  KeyboardFrame f;
  int nAbouts = 0;
  struct CatchAbout : CExtHookSink {
    int* pnAbouts;
    bool OnHookedMessage(LRESULT& lResult, HWND, UINT nMessage, WPARAM& wParam, LPARAM&) override {
      if (nMessage != WM_COMMAND || LOWORD(wParam) != kIdAbout) return false;
      ++*pnAbouts;
      lResult = 0;
      return true;
    }
  } sink;
  sink.pnAbouts = &nAbouts;
  ASSERT_TRUE(sink.HookWindow(f.m_pFrame->m_hWnd, false, true));

  // Alt+W opens the Window menu at once, as the bar's own access key.
  input::Chord({VK_MENU}, 'W');
  EXPECT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(f.pBar, 2); }));
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  PumpMessages(50);
  EXPECT_TRUE(ButtonMenuOpenAt(f.pBar, 2)) << "the letter's character closes nothing";
  EXPECT_EQ(0, f.keyMenuSink.m_nKeyMenus) << "no menu mode of the window's own";
  CloseMenus();

  // Alt, then Down: the highlighted File button's menu, with no highlight
  // left behind.
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  input::Tap(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(f.pBar, 0); }));
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  EXPECT_EQ(-1, f.pBar->GetPendingTrackIndex());
  CloseMenus();

  // Return on the Help command button clicks it: one command.
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.Highlighted(); }));
  input::Tap(VK_LEFT);
  ASSERT_TRUE(WaitFor([&] { return f.pBar->GetPendingTrackIndex() == 3; }));
  input::Tap(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return nAbouts == 1; }));
  EXPECT_FALSE(f.pBar->IsMenuTrackPending());
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  PumpMessages(50);
  EXPECT_EQ(1, nAbouts);
  sink.UnhookAllWindows();
}

TEST(MenuBarKeys, AltSpaceOpensTheFramesSystemMenuAndItStaysOpen) {
  KeyboardFrame f;
  input::Chord({VK_MENU}, VK_SPACE);
  ASSERT_TRUE(WaitFor([&] { return SystemMenuOpen(f.pBar, -1); }));
  EXPECT_GE(CExtPopupMenuWnd::GetTrackedMenu()->FindItemByCmdID(SC_CLOSE), 0);
  PumpMessages(100);
  EXPECT_TRUE(SystemMenuOpen(f.pBar, -1)) << "the space's character closes nothing";
  EXPECT_EQ(0, f.keyMenuSink.m_nKeyMenus) << "no menu mode of the window's own";
  CloseMenus();
  EXPECT_EQ(0, f.pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU);
}

// A menu-bar menu opened by a click, as a user sees it, in three looks: the
// pressed button stays visible above the menu it drops.
TEST(MenuBarKeys, ScreenshotsOfAnOpenMenuInThreeLooks) {
  KeyboardFrame f;
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"xp", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerXP); }},
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
      {"office2007-obsidian",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    f.m_pFrame->RecalcLayout();
    f.m_pFrame->RedrawWindow(NULL, NULL,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(30);
    CRect rcFile = f.pBar->ButtonAt(0)->CalcPaintRect();
    f.pBar->ClientToScreen(&rcFile);
    input::Click(rcFile.CenterPoint());
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(f.pBar, 0); })) << look.name;
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    pMenu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(50);
    CRect rcFrame, rcMenu;
    f.m_pFrame->GetWindowRect(&rcFrame);
    pMenu->GetWindowRect(&rcMenu);
    EXPECT_GT(rcMenu.bottom, rcFile.bottom + 20) << "the menu drops below its button " << look.name;
    EXPECT_LE(std::abs(rcMenu.left - rcFile.left), 4) << look.name;
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(f.m_pFrame->m_hWnd, surface);
    surface.SavePng(std::string("menubar-open-menu-") + look.name + ".png");
    testing_support::ExpectReadableScene(f.m_pFrame->m_hWnd, std::string("menubar-") + look.name,
                                         kKnownUnreadableScenes);
    // The items no command handler enables are disabled: left out of the check.
    std::vector<RECT> disabled;
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
      const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(i);
      if (mi.IsSeparator() || mi.IsEnabled()) continue;
      RECT rcItem;
      pMenu->GetItemRect(i, rcItem);
      ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcItem), 2);
      disabled.push_back(rcItem);
    }
    EXPECT_FALSE(disabled.empty());
    testing_support::ExpectReadableScene(pMenu->m_hWnd, std::string("open-menu-") + look.name,
                                         kKnownUnreadableScenes, disabled);
    // The menu's first item shows its text: pixels other than the menu's
    // background inside the menu.
    rcMenu.OffsetRect(-rcFrame.left, -rcFrame.top);
    const int yItems = rcFile.bottom - rcFrame.top + 2;
    const COLORREF clrCorner = surface.Pixel(rcMenu.right - 12, yItems + 4);
    int nInk = 0;
    for (int y = yItems; y < yItems + 18; ++y)
      for (int x = rcMenu.left + 30; x < rcMenu.right - 8; ++x)
        if (surface.Pixel(x, y) != clrCorner) ++nInk;
    EXPECT_GT(nInk, 10) << "the first item's text " << look.name;
    // The button painted under the menu shows its caption in a dark ink.
    CRect rcCaption = rcFile;
    rcCaption.DeflateRect(3, 3);
    rcCaption.OffsetRect(-rcFrame.left, -rcFrame.top);
    int nDark = 0;
    for (int y = rcCaption.top; y < rcCaption.bottom; ++y)
      for (int x = rcCaption.left; x < rcCaption.right; ++x) {
        const COLORREF clr = surface.Pixel(x, y);
        if (GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 3 * 100) ++nDark;
      }
    EXPECT_GT(nDark, 5) << "the File caption under the menu " << look.name;
    CloseMenus();
    input::MoveTo({5, 5});
  }
  g_PaintManager.SelectPainter(NULL);
}

// MDI document buttons ----------------------------------------------------------------------

namespace {

struct MdiFrame : MenuBarFrame<CMDIFrameWnd> {
  CExtMenuControlBar* pBar;
  CKeyMenuSink keyMenuSink;
  explicit MdiFrame(HMENU hMenu = MakeFrameMenu(), BYTE nOptionsOff = 0)
      : MenuBarFrame<CMDIFrameWnd>(hMenu) {
    pBar = new CExtMenuControlBar;
    pBar->m_nMenuBarOptions &= BYTE(~nOptionsOff);
    pBar = NewBar(0, pBar);
    WaitFor([&] { return pBar->IsWindowHooked(m_pFrame->m_hWndMDIClient) != FALSE; });
  }
  CMDIChildWnd* NewChild(DWORD dwStyle) {
    CMDIChildWnd* pChild = new CMDIChildWnd;
    EXPECT_TRUE(pChild->Create(NULL, "document", WS_CHILD | WS_VISIBLE | dwStyle,
                               CFrameWnd::rectDefault, m_pFrame));
    // Activated through the client, as a frame switching documents does.
    pChild->MDIActivate();
    WaitFor([&] { return pBar->GetHookedWindow() == pChild->m_hWnd; });
    return pChild;
  }
  // The frame takes the keys, and keeps its own menu mode out of the test.
  void TakeKeyboard() {
    keyMenuSink.HookWindow(m_pFrame->m_hWnd);
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ::SetFocus(m_pFrame->m_hWnd);
    WaitFor([&] { return ::GetForegroundWindow() == m_pFrame->m_hWnd; });
    CExtMenuControlBar::g_bIgnoreAltUp = false;
  }
  CExtBarMdiDocButton* DocButton() const {
    CExtBarButton* pTBB = pBar->ButtonAt(0);
    return pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) &&
                   !pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton))
               ? static_cast<CExtBarMdiDocButton*>(pTBB)
               : NULL;
  }
  CExtBarMdiRightButton* RightButton() const {
    for (int i = 0; i < pBar->CountButtons(); ++i)
      if (pBar->ButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton)))
        return static_cast<CExtBarMdiRightButton*>(pBar->ButtonAt(i));
    return NULL;
  }
};

}  // namespace

TEST(MenuBarMdi, AMaximizedDocumentGetsItsButtonsAndLosesThemWhenRestored) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  ASSERT_EQ(nullptr, f.DocButton());
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL && f.RightButton() != NULL; }));
  EXPECT_EQ(pChild->m_hWnd, f.DocButton()->GetMdiChild());
  EXPECT_EQ(f.RightButton(), f.pBar->ButtonAt(f.pBar->CountButtons() - 1)) << "at the end";
  EXPECT_NE(0u, f.pBar->GetMdiButtonCmdId());
  EXPECT_EQ(0u, f.DocButton()->StyleBits() & CExtBarButton::STYLE_DISABLED);
  f.DocButton()->AssignStyleBits(CExtBarButton::STYLE_DISABLED);
  EXPECT_EQ(0u, f.DocButton()->StyleBits() & CExtBarButton::STYLE_DISABLED) << "never disabled";

  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  const BYTE nFlags = f.pBar->CalcMdiRightButtonsLayout(layout, f.RightButton(), true);
  using L = CExtMenuControlBar::MdiRightButtonsLayout_t;
  EXPECT_EQ(L::VALID | L::CLOSE_ENABLED | L::MAXIMIZE_BOX | L::MINIMIZE_BOX, nFlags);
  EXPECT_FALSE(layout.m_rcMinimize.IsRectEmpty());
  EXPECT_FALSE(layout.m_rcRestore.IsRectEmpty());
  EXPECT_TRUE(layout.m_rcRestoreMaxOnly.IsRectEmpty());
  EXPECT_EQ(2 + 3 * (layout.m_cxButton + 2), layout.m_cxTotal);

  // Restoring through the right button hides both at once, before the
  // rebuild takes them away.
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  CExtBarMdiRightButton* pRight = f.RightButton();
  const CRect rcRestore = [&] {
    CExtMenuControlBar::MdiRightButtonsLayout_t l;
    f.pBar->CalcMdiRightButtonsLayout(l, pRight, true);
    return l.m_rcRestore;
  }();
  ASSERT_FALSE(rcRestore.IsRectEmpty());
  EXPECT_EQ(UINT(SC_RESTORE), pRight->CaptionCommandAt(rcRestore.CenterPoint()));
  CExtBarMdiDocButton* pDoc = f.DocButton();
  pRight->ClickCaptionButton(rcRestore.CenterPoint());
  EXPECT_FALSE(::IsZoomed(pChild->m_hWnd));
  if (f.RightButton() == pRight) {
    EXPECT_FALSE(pRight->HasVisibleBit());
  }
  if (f.DocButton() == pDoc) {
    EXPECT_FALSE(pDoc->HasVisibleBit());
  }
  EXPECT_TRUE(WaitFor([&] { return f.DocButton() == NULL && f.RightButton() == NULL; }));
}

TEST(MenuBarMdi, TheBarsEndTakesItsButtonCommandAndItsHooksAway) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL; }));
  const UINT nCmdID = f.pBar->GetMdiButtonCmdId();
  ASSERT_NE(nullptr, g_CmdManager->FindCommand(kProfile, nCmdID));
  EXPECT_TRUE(f.pBar->IsWindowHooked(pChild->m_hWnd));
  f.pBar->DestroyWindow();  // deletes the bar
  EXPECT_EQ(nullptr, g_CmdManager->FindCommand(kProfile, nCmdID));
  // The frame, its client and the document still work without the hooks.
  pChild->MDIRestore();
  EXPECT_FALSE(::IsZoomed(pChild->m_hWnd));
  f.m_pFrame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
  PumpMessages(30);
  EXPECT_TRUE(::IsWindow(f.m_pFrame->m_hWndMDIClient));
}

TEST(MenuBarMdi, RightToLeftRowsGoToTheRightEndAndTheDocumentButtonStaysLeft) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL && f.RightButton() != NULL; }));
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  const CRect rcDocLtr = f.DocButton()->CalcPaintRect();
  const int nOldMode = g_ResourceManager->SetRightToLeftMode(1);
  ASSERT_TRUE(f.pBar->RebuildMenuButtons(true));
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  ASSERT_TRUE(f.pBar->IsRtlLayout());
  ASSERT_NE(nullptr, f.DocButton());
  ASSERT_NE(nullptr, f.RightButton());
  const CRect rcDoc = f.DocButton()->CalcPaintRect();
  const int nCount = f.pBar->CountButtons();
  const int nRight = f.pBar->FindButtonIndex(f.RightButton());
  const CRect rcRight = f.RightButton()->CalcPaintRect();
  const CRect rcLastMenu = f.pBar->ButtonAt(nRight - 1)->CalcPaintRect();
  const CRect rcFirstMenu = f.pBar->ButtonAt(1)->CalcPaintRect();
  CRect rcClient;
  f.pBar->GetClientRect(&rcClient);
  g_ResourceManager->SetRightToLeftMode(nOldMode);
  f.pBar->RebuildMenuButtons(true);
  EXPECT_EQ(rcDocLtr, rcDoc) << "the document button keeps the left end";
  // The menus end 7 pixels and the right button's width before the client's
  // end, counted from where the row starts.
  EXPECT_EQ(rcClient.Width() - 7 - rcRight.Width(), rcLastMenu.right - rcDoc.left);
  EXPECT_GT(rcFirstMenu.left, rcDoc.right) << "a gap opens after the document button";
  EXPECT_EQ(nCount - 1, nRight);
}

TEST(MenuBarMdi, CaptionButtonsFollowTheDocumentsStylesAndSystemMenu) {
  MdiFrame f;
  // Without a minimize box: one restore (the maximize-only box) and close.
  CMDIChildWnd* pChild =
      f.NewChild(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.RightButton() != NULL && f.DocButton() != NULL; }));
  using L = CExtMenuControlBar::MdiRightButtonsLayout_t;
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  EXPECT_EQ(L::VALID | L::CLOSE_ENABLED | L::MAXIMIZE_BOX,
            f.pBar->CalcMdiRightButtonsLayout(layout, f.RightButton(), true));
  EXPECT_FALSE(layout.m_rcRestoreMaxOnly.IsRectEmpty());
  EXPECT_TRUE(layout.m_rcRestore.IsRectEmpty());
  EXPECT_EQ(UINT(SC_MAXIMIZE), f.RightButton()->CaptionCommandAt(layout.m_rcRestoreMaxOnly.CenterPoint()));
  // A child without an icon of its own or of its class: 19 x 19.
  testing_support::DibSurface surface(10, 10);
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_EQ(CSize(19, 19), f.DocButton()->MeasureButton(dc, CSize(23, 20), true));
  dc.Detach();

  // SC_CLOSE greyed: no close button, and a double click closes nothing.
  ::EnableMenuItem(::GetSystemMenu(pChild->m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_EQ(L::VALID | L::MAXIMIZE_BOX,
            f.pBar->CalcMdiRightButtonsLayout(layout, f.RightButton(), true));
  EXPECT_TRUE(layout.m_rcClose.IsRectEmpty());
  EXPECT_TRUE(f.DocButton()->OnDblClick(CPoint(5, 5)));
  PumpMessages(100);
  EXPECT_TRUE(::IsWindow(pChild->m_hWnd)) << "no close while SC_CLOSE is greyed";
  ::EnableMenuItem(::GetSystemMenu(pChild->m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
  const HWND hWndChild = pChild->m_hWnd;
  f.DocButton()->OnDblClick(CPoint(5, 5));
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hWndChild); }));
}

TEST(MenuBarMdi, RightWalksTheMenusAndTheFramesAndTheDocumentsSystemMenus) {
  MdiFrame f(MakeRingMenu());
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL && f.RightButton() != NULL; }));
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  f.TakeKeyboard();
  // The buttons: the document's, File, Edit and the caption buttons.
  ASSERT_EQ(4, f.pBar->CountButtons());
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return f.pBar->IsMenuTrackPending(); }));
  EXPECT_EQ(0, f.pBar->GetPendingTrackIndex()) << "the document button comes first";
  input::Tap(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return SystemMenuOpen(f.pBar, 0); })) << "the document's system menu";
  EXPECT_GE(CExtPopupMenuWnd::GetTrackedMenu()->FindItemByCmdID(SC_CLOSE), 0);
  const struct {
    int nTracked;
    bool bSystemMenu;
    const char* what;
  } ring[] = {
      {1, false, "File"},
      {2, false, "Edit, the last menu"},
      {-1, true, "the frame's system menu"},
      {0, true, "the document's system menu"},
      {1, false, "File again"},
  };
  for (const auto& step : ring) {
    input::Tap(VK_RIGHT);
    EXPECT_TRUE(WaitFor([&] {
      const bool bSystem =
          (f.pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU) != 0;
      return bSystem == step.bSystemMenu && ButtonMenuOpenAt(f.pBar, step.nTracked);
    })) << step.what;
  }
  CloseMenus();
  EXPECT_EQ(0, f.pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU);
}

TEST(MenuBarMdi, TheDocumentButtonOpensTheSystemMenuAttachedUnlessADoubleClickCloses) {
  for (const bool bDblClkCloses : {false, true}) {
    MdiFrame f(MakeFrameMenu(), bDblClkCloses ? 0 : CExtMenuControlBar::OPTION_DBLCLK_CLOSES_CHILD);
    CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
    pChild->MDIMaximize();
    ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL; }));
    f.m_pFrame->RecalcLayout();
    PumpMessages(30);
    f.TakeKeyboard();
    EXPECT_EQ(bDblClkCloses, (f.DocButton()->m_dwMdiFlags & CExtBarMdiDocButton::FLAG_DBLCLK_CLOSES) != 0);
    CRect rcDoc = f.DocButton()->CalcPaintRect();
    f.pBar->ClientToScreen(&rcDoc);
    input::Click(rcDoc.CenterPoint());
    ASSERT_TRUE(WaitFor([&] { return SystemMenuOpen(f.pBar, 0); })) << bDblClkCloses;
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    EXPECT_GE(pMenu->FindItemByCmdID(SC_CLOSE), 0);
    EXPECT_EQ(!bDblClkCloses,
              (pMenu->GetTrackFlags() & CExtPopupMenuWnd::TMF_COMBINE_BY_PAINTER) != 0)
        << "attached: the menu joins the button it drops from";
    CloseMenus();
    EXPECT_EQ(0, f.pBar->m_nMenuTracking & CExtMenuControlBar::TRACKING_SYSTEM_MENU);
    EXPECT_TRUE(::IsWindow(pChild->m_hWnd));
    input::MoveTo({5, 5});
  }
}

TEST(MenuBarMdi, TheCaptionButtonsTellTheirNamesAndRestoreOnAClick) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.RightButton() != NULL; }));
  f.m_pFrame->RecalcLayout();
  PumpMessages(30);
  CExtBarMdiRightButton* pRight = f.RightButton();
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  ASSERT_NE(0, f.pBar->CalcMdiRightButtonsLayout(layout, pRight, true));
  const struct {
    CRect rc;
    INT_PTR nToolId;
    const char* text;
  } parts[] = {
      {layout.m_rcMinimize, 0xEF02, "Minimize"},
      {layout.m_rcRestore, 0xEF12, "Restore"},
      {layout.m_rcClose, 0xEF06, "Close"},
  };
  for (const auto& part : parts) {
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(part.nToolId, pRight->QueryTip(part.rc.CenterPoint(), &ti)) << part.text;
    EXPECT_EQ(part.rc, CRect(ti.rect)) << part.text;
    EXPECT_EQ(f.pBar->m_hWnd, ti.hwnd);
    ASSERT_NE(LPSTR_TEXTCALLBACK, ti.lpszText);
    EXPECT_STREQ(part.text, ti.lpszText);
    std::free(ti.lpszText);
    EXPECT_EQ(int(part.nToolId), pRight->QueryHelpId(part.rc.CenterPoint())) << part.text;
  }
  const CRect rcButton = pRight->CalcPaintRect();
  EXPECT_EQ(-1, pRight->QueryTip(rcButton.TopLeft(), NULL)) << "between the caption buttons";
  EXPECT_EQ(UINT(-1), pRight->OpenPopup(rcButton.CenterPoint(), false, false));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());

  // A real click on the restore box restores the document.
  CRect rcRestore = layout.m_rcRestore;
  f.pBar->ClientToScreen(&rcRestore);
  input::Click(rcRestore.CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return !::IsZoomed(pChild->m_hWnd); }));
  EXPECT_TRUE(WaitFor([&] { return f.DocButton() == NULL && f.RightButton() == NULL; }));
  input::MoveTo({5, 5});
}

TEST(MenuBarMdi, TheDocumentAndCaptionButtonsPutThemselvesIntoAnOverflowMenu) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL && f.RightButton() != NULL; }));
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(f.m_pFrame->m_hWnd));
  ASSERT_TRUE(f.DocButton()->InsertIntoMenu(pPopup));
  ASSERT_EQ(2, pPopup->GetItemCount());
  EXPECT_STREQ("Active document", pPopup->GetItemText(0));
  CExtPopupMenuWnd* pSub = pPopup->GetItemSubMenu(0);
  ASSERT_NE(nullptr, pSub);
  const INT nClose = pSub->FindItemByCmdID(SC_CLOSE);
  ASSERT_GE(nClose, 0) << "the document's system menu";
  EXPECT_EQ(pChild->m_hWnd, pSub->GetItemAt(nClose).GetCmdReceiver());
  EXPECT_TRUE(pPopup->GetItemAt(1).IsSeparator());

  // A separator is there already: the caption commands follow it.
  ASSERT_TRUE(f.RightButton()->InsertIntoMenu(pPopup));
  const UINT expected[] = {SC_MINIMIZE, SC_RESTORE, SC_MAXIMIZE, SC_CLOSE};
  ASSERT_EQ(2 + 4, pPopup->GetItemCount());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(expected[i], pPopup->GetItemCmdID(2 + i)) << i;
    EXPECT_EQ(pChild->m_hWnd, pPopup->GetItemAt(2 + i).GetCmdReceiver()) << i;
  }
  delete pPopup;

  // Restored: the right button has nothing to show, the document button
  // nothing to find.
  CExtPopupMenuWnd* pEmpty = new CExtPopupMenuWnd;
  ASSERT_TRUE(pEmpty->InitTopLevel(f.m_pFrame->m_hWnd));
  CExtBarMdiDocButton orphan(f.pBar, f.pBar->GetMdiButtonCmdId());
  orphan.SetMdiChild(NULL);
  pChild->DestroyWindow();
  PumpMessages(30);
  EXPECT_FALSE(orphan.InsertIntoMenu(pEmpty));
  EXPECT_EQ(0, pEmpty->GetItemCount());
  delete pEmpty;
}

// An MDI frame with its menu bar and a maximized document, as a user sees it,
// in three looks: the document's icon button leads the bar and its caption
// buttons end it.
TEST(MenuBarMdi, ScreenshotsOfAMaximizedDocumentInThreeLooks) {
  MdiFrame f;
  CMDIChildWnd* pChild = f.NewChild(WS_OVERLAPPEDWINDOW);
  pChild->MDIMaximize();
  ASSERT_TRUE(WaitFor([&] { return f.DocButton() != NULL && f.RightButton() != NULL; }));
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"xp", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerXP); }},
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"office2007-obsidian",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    f.m_pFrame->RecalcLayout();
    f.m_pFrame->RedrawWindow(NULL, NULL,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(50);
    CRect rcFrame;
    f.m_pFrame->GetWindowRect(&rcFrame);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(f.m_pFrame->m_hWnd, surface);
    surface.SavePng(std::string("menubar-mdi-maximized-") + look.name + ".png");
    // The right button sits at the bar's far end and paints its close box.
    CExtMenuControlBar::MdiRightButtonsLayout_t layout;
    ASSERT_NE(0, f.pBar->CalcMdiRightButtonsLayout(layout, f.RightButton(), true));
    CRect rcBar;
    f.pBar->GetClientRect(&rcBar);
    EXPECT_LE(rcBar.right - f.RightButton()->CalcPaintRect().right, 2) << look.name;
    CRect rcClose = layout.m_rcClose;
    f.pBar->ClientToScreen(&rcClose);
    rcClose.OffsetRect(-rcFrame.left, -rcFrame.top);
    CRect rcGap = f.RightButton()->CalcPaintRect();
    rcGap.right = rcGap.left;
    rcGap.left -= 6;
    f.pBar->ClientToScreen(&rcGap);
    rcGap.OffsetRect(-rcFrame.left, -rcFrame.top);
    int nDiffering = 0;
    const COLORREF clrBar = surface.Pixel(rcGap.CenterPoint().x, rcGap.CenterPoint().y);
    for (int y = rcClose.top + 2; y < rcClose.bottom - 2; ++y)
      for (int x = rcClose.left + 2; x < rcClose.right - 2; ++x)
        if (surface.Pixel(x, y) != clrBar) ++nDiffering;
    EXPECT_GT(nDiffering, 4) << "the close glyph shows " << look.name;
  }
  g_PaintManager.SelectPainter(NULL);
}

namespace {

// Eight menus, each with one command.
HMENU MakeWideMenu() {
  HMENU hMenu = ::CreateMenu();
  const char* const names[] = {"&File", "&Edit", "&View", "&Insert",
                               "F&ormat", "&Tools", "&Data", "&Window"};
  for (const char* pszName : names) {
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenuA(hSub, MF_STRING, kIdNew, "&New");
    ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), pszName);
  }
  return hMenu;
}

// The distinct rows the bar's buttons stand in.
int RowsOf(CExtMenuControlBar* pBar) {
  std::vector<LONG> tops;
  for (int i = 0; i < pBar->CountButtons(); ++i) {
    CExtBarButton* pTBB = pBar->ButtonAt(i);
    if (!pTBB->HasVisibleBit() || pTBB == pBar->GetChevronButton()) continue;
    const LONG nTop = pTBB->CalcPaintRect().top;
    if (std::find(tops.begin(), tops.end(), nTop) == tops.end()) tops.push_back(nTop);
  }
  return int(tops.size());
}

}  // namespace

// A menu bar in a frame narrowed until it wraps to two and then four rows:
// a click on a button of a lower row opens its menu, Alt with the letter of a
// button on a lower row opens that one, moving the pointer along the bar takes
// the open menu with it across the rows, and Right and Left walk the menus in
// order over a row's end.
TEST(MenuBarKeys, AWrappedMenuBarOpensItsMenusByClickAltLetterPointerAndArrows) {
  KeyboardFrame f(MakeWideMenu());
  CExtMenuControlBar* pBar = f.pBar;
  ASSERT_EQ(8, pBar->CountButtons() - (pBar->GetChevronButton() != NULL ? 1 : 0));
  auto center = [&](int nIndex) {
    CRect rc = pBar->ButtonAt(nIndex)->CalcPaintRect();
    pBar->ClientToScreen(&rc);
    return rc.CenterPoint();
  };
  CRect rcFrame;
  f.m_pFrame->GetWindowRect(&rcFrame);
  for (const int nRows : {2, 4}) {
    SCOPED_TRACE(nRows);
    for (int cx = rcFrame.Width(); cx > 60 && RowsOf(pBar) < nRows; cx -= 6) {
      f.m_pFrame->SetWindowPos(NULL, 0, 0, cx, rcFrame.Height(), SWP_NOMOVE | SWP_NOZORDER);
      f.m_pFrame->RecalcLayout();
      PumpMessages(5);
    }
    ASSERT_EQ(nRows, RowsOf(pBar)) << "the bar wraps";
    PumpMessages(30);
    for (int i = 0; i < 8; ++i)
      ASSERT_TRUE(pBar->ButtonAt(i)->HasVisibleBit()) << "every menu shows: " << i;
    const int nLast = 7;
    ASSERT_GT(center(nLast).y, center(0).y) << "the last button stands on a lower row";

    // A click on the last button.
    input::Click(center(nLast));
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nLast); })) << "by click";
    // Along the bar to the first button, on the first row.
    input::MoveTo(center(nLast - 1));
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nLast - 1); }));
    input::MoveTo(center(0));
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, 0); })) << "the menu follows the pointer";
    // Right from the first row's last menu goes on to the second row, Left
    // comes back.
    int nRowEnd = 0;
    while (nRowEnd + 1 < 8 && center(nRowEnd + 1).y == center(0).y) ++nRowEnd;
    ASSERT_LT(nRowEnd, nLast);
    input::MoveTo(center(nRowEnd));
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nRowEnd); }));
    input::Tap(VK_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nRowEnd + 1); })) << "Right";
    input::Tap(VK_LEFT);
    ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nRowEnd); })) << "Left";
    CloseMenus();
    input::MoveTo({5, 5});
    ASSERT_TRUE(WaitFor([&] { return pBar->m_nBtnIdxHover == -1; }));

    // Alt+W: the Window menu on the last row.
    input::Chord({VK_MENU}, 'W');
    EXPECT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, nLast); })) << "by Alt+W";
    CloseMenus();
  }
}

namespace {

const UINT kIdTool = 0x7310, kToolBarId = 0xE8FE;

// A frame whose tool bar command is enabled and counted.
class CToolCountFrame : public CFrameWnd {
 public:
  int m_nToolCommands = 0;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nID == kIdTool && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    if (nID == kIdTool && nCode == int(CN_COMMAND) && pExtra == NULL) {
      ++m_nToolCommands;
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
};

}  // namespace

// A request to track a menu bar button (posted, as a program asks it) only
// highlights the button; once every button tracking is cancelled the bar
// keeps no keyboard selection without a highlighted button, and a click on
// a tool bar button runs its command.
TEST(MenuBarKeys, CancellingTheButtonTrackingEndsTheKeyboardSelectionAndAToolBarClickRuns) {
  MenuBarFrame<CToolCountFrame> frame(MakeFrameMenu());
  CExtMenuControlBar* pBar = frame.NewBar();
  CToolCountFrame* pFrame = frame.m_pFrame;
  g_CmdManager->CreateCommand(kProfile, kIdTool)->m_sToolbarText = "Tool";
  CExtToolControlBar* pTools = new CExtToolControlBar;
  pTools->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pTools->Create("tools", pFrame, kToolBarId, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
  const UINT ids[] = {kIdTool};
  ASSERT_TRUE(pTools->InitButtonsFromIds(ids, 1));
  pTools->EnableDocking(CBRS_ALIGN_ANY);
  pFrame->DockControlBar(pTools, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  ::SetForegroundWindow(pFrame->m_hWnd);
  ::SetFocus(pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == pFrame->m_hWnd; }));
  CExtMenuControlBar::g_bIgnoreAltUp = false;
  pBar->PostMessage(CExtToolControlBar::g_nMsgTrackButtonMenu, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return pBar->IsMenuTrackPending() && pBar->GetPendingTrackIndex() == 0; }));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "only highlighted";
  CExtToolControlBar::CancelAllButtonTracking();
  EXPECT_FALSE(pBar->IsMenuTrackPending()) << "no keyboard selection without a button";
  EXPECT_EQ(-1, pBar->GetPendingTrackIndex());
  EXPECT_EQ(0u, pBar->ButtonAt(0)->StyleBits() & CExtBarButton::STYLE_PRESSED);
  CRect rcTool = pTools->ButtonAt(0)->CalcPaintRect();
  pTools->ClientToScreen(&rcTool);
  input::Click(rcTool.CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return pFrame->m_nToolCommands == 1; }));
  CloseMenus();
}

// With a menu bar menu open, a click on a tool bar button outside the menu
// closes the menu: the press reaches the button, its release is eaten and
// the button lets go of the press, so the closing click runs nothing. The
// next click on the button runs its command once.
TEST(MenuBarKeys, AClickOnAToolBarButtonClosesAnOpenMenuAndTheNextClickRuns) {
  MenuBarFrame<CToolCountFrame> frame(MakeFrameMenu());
  CExtMenuControlBar* pBar = frame.NewBar();
  CToolCountFrame* pFrame = frame.m_pFrame;
  g_CmdManager->CreateCommand(kProfile, kIdTool)->m_sToolbarText = "Tool";
  CExtToolControlBar* pTools = new CExtToolControlBar;
  pTools->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pTools->Create("tools", pFrame, kToolBarId,
                             WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_GRIPPER));
  const UINT ids[] = {kIdTool};
  ASSERT_TRUE(pTools->InitButtonsFromIds(ids, 1));
  pTools->EnableDocking(CBRS_ALIGN_ANY);
  // At the bottom, clear of the File menu that drops from the top.
  pFrame->DockControlBar(pTools, AFX_IDW_DOCKBAR_BOTTOM);
  pFrame->RecalcLayout();
  ::SetForegroundWindow(pFrame->m_hWnd);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == pFrame->m_hWnd; }));
  CExtBarButton* pFile = pBar->ButtonAt(0);
  CExtBarButton* pTool = pTools->ButtonAt(0);
  const auto IsPressed = [](const CExtBarButton* pTBB) {
    return (pTBB->StyleBits() & CExtBarButton::STYLE_PRESSED) != 0;
  };
  CRect rcFile = pFile->CalcPaintRect();
  pBar->ClientToScreen(&rcFile);
  input::Click(rcFile.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return ButtonMenuOpenAt(pBar, 0); }));
  const HWND hWndMenu = CExtPopupMenuWnd::GetTrackedMenu()->GetSafeHwnd();
  CRect rcTool = pTool->CalcPaintRect();
  pTools->ClientToScreen(&rcTool);
  const CPoint ptTool = rcTool.CenterPoint();
  CRect rcMenu;
  ::GetWindowRect(hWndMenu, &rcMenu);
  ASSERT_FALSE(rcMenu.PtInRect(ptTool)) << "the tool button lies outside the menu";

  // The closing click.
  input::ButtonDown(ptTool);
  EXPECT_TRUE(WaitFor([] {
    return !CExtPopupMenuWnd::IsMenuTracking() && CExtToolControlBar::g_bButtonMenuOpen == 0;
  })) << "the press closed the menu";
  EXPECT_FALSE(::IsWindow(hWndMenu) && ::IsWindowVisible(hWndMenu)) << "the menu is gone";
  EXPECT_EQ(-1, pBar->m_nBtnIdxMenuTracking);
  EXPECT_FALSE(IsPressed(pFile)) << "File is drawn up again";
  EXPECT_TRUE(IsPressed(pTool)) << "the press reached the tool button";
  input::ButtonUp(ptTool);
  EXPECT_TRUE(WaitFor([&] { return !IsPressed(pTool) && pTools->m_nBtnIdxPressed == -1; }))
      << "the button let go of the press whose release was eaten";
  EXPECT_FALSE(CExtPopupMenuWnd::g_TrackingState.AreHooksInstalled());

  // The next click runs the command, and opens no menu.
  input::Click(ptTool);
  EXPECT_TRUE(WaitFor([&] { return pFrame->m_nToolCommands >= 1; })) << "the next click ran";
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(-1, pBar->m_nBtnIdxMenuTracking);
  EXPECT_FALSE(IsPressed(pFile));
  input::MoveTo({5, 5});
  EXPECT_TRUE(WaitFor([&] { return !pTool->IsHotState() && pTools->m_nBtnIdxHover == -1; }))
      << "the pointer left the button";
  EXPECT_FALSE(IsPressed(pTool));
  EXPECT_EQ(1, pFrame->m_nToolCommands) << "once: the closing click ran nothing";
  CloseMenus();
}
