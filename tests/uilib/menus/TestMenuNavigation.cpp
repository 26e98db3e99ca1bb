// Keyboard and mouse navigation in a tracked menu with real input:
// highlight moves, wrapping, mnemonics, sub-menus opening and closing,
// right-to-left arrows, the menu-bar hand-over, hidden items and the expand
// row, auto-scrolling, and the receiver taking input over.

#include <gtest/gtest.h>

#include "tests/uilib/menus/MenuFixtures.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace menu_test;
namespace input = testing_support::input;

namespace {

const UINT kExportPdf = 5201, kExportHtml = 5202, kEdit = 5203, kEmpty = 5204;

// Items: 0 "&Open", 1 "&Save" (disabled), 2 separator, 3 "E&xport" with
// "&PDF" and "&HTML", 4 "&Edit", 5 "&Empty", 6 "&Quit".
HMENU MakeNavigationMenu() {
  HMENU hExport = ::CreatePopupMenu();
  ::AppendMenuA(hExport, MF_STRING, kExportPdf, "&PDF");
  ::AppendMenuA(hExport, MF_STRING, kExportHtml, "&HTML");
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_STRING, kOpen, "&Open");
  ::AppendMenuA(hMenu, MF_STRING | MF_GRAYED, kSave, "&Save");
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hExport), "E&xport");
  ::AppendMenuA(hMenu, MF_STRING, kEdit, "&Edit");
  ::AppendMenuA(hMenu, MF_STRING, kEmpty, "&Empty");
  ::AppendMenuA(hMenu, MF_STRING, kQuit, "&Quit");
  return hMenu;
}
enum { kItemOpen = 0, kItemSave = 1, kItemExport = 3, kItemEdit = 4, kItemEmpty = 5, kItemQuit = 6 };

// The protected parts the tests drive without waiting for timers.
class ScrollingPopup : public CExtPopupMenuWnd {
 public:
  using CExtPopupMenuWnd::m_nScrollPos;
  using CExtPopupMenuWnd::OnAutoScrollTimer;
};

// A popup whose expand timer the test watches.
class ExpandingPopup : public CExtPopupMenuWnd {
 public:
  using CExtPopupMenuWnd::m_bExpandTimerRunning;
};

// A popup the test says is being resized.
class ResizingPopup : public CExtPopupMenuWnd {
 public:
  void SetResizing(bool bResizing) { m_bResizing = bResizing; }
};

// A window object over a control the test makes; the control goes with it.
class AttachedWnd : public CWnd {
 public:
  ~AttachedWnd() override {
    const HWND hWnd = Detach();
    if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
  }
};

// The cursor the window sets for itself where the cursor is now.
HCURSOR CursorSetBy(HWND hWnd) {
  ::SetCursor(NULL);
  ::SendMessageA(hWnd, WM_SETCURSOR, WPARAM(hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return ::GetCursor();
}

// An area of the popup (a negative code) on the screen.
RECT ScreenAreaRect(CExtPopupMenuWnd* pPopup, INT nArea) {
  RECT rc;
  pPopup->GetItemRect(nArea, rc);
  ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

POINT CenterOf(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

// Command handlers of the navigation menu but for "&Save": the update pass
// leaves the handled commands enabled and disables "&Save".
class NavigationHandlers : public CWnd {
 public:
  void OnHandled() {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NavigationHandlers, CWnd)
  ON_COMMAND(kOpen, OnHandled)
  ON_COMMAND(kEdit, OnHandled)
  ON_COMMAND(kEmpty, OnHandled)
  ON_COMMAND(kQuit, OnHandled)
END_MESSAGE_MAP()

class MenuNavigationTest : public testing::Test {
 protected:
  void TearDown() override {
    if (m_handlers.m_hWnd != NULL) m_handlers.Detach();
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    g_CmdManager->DeleteProfile(kHidingProfile);
  }

  // Tracks the navigation menu at the receiver's top-left corner and waits
  // until it takes input.
  CExtPopupMenuWnd* Open(DWORD dwFlags = 0, CExtPopupMenuWnd* pPopup = NULL,
                         HWND hWndReceiver = NULL, bool bRegisterCommands = false,
                         const RECT* prcExclude = NULL) {
    ParkCursor();
    if (pPopup == NULL) pPopup = new CExtPopupMenuWnd;
    if (hWndReceiver == NULL) hWndReceiver = m_receiver.hwnd();
    CMenu menu;
    menu.Attach(MakeNavigationMenu());
    const POINT pt = m_receiver.Inside(10, 10);
    const bool bShown = pPopup->InitTopLevel(hWndReceiver) &&
                        pPopup->BuildFromMenu(hWndReceiver, &menu, false, true, !bRegisterCommands) &&
                        pPopup->TrackAtPoint(dwFlags, pt.x, pt.y, prcExclude);
    menu.DestroyMenu();
    if (!bShown) {
      delete pPopup;
      return NULL;
    }
    return WaitOpened() ? pPopup : NULL;
  }
  // The navigation menu with its commands in a profile nobody has used
  // yet, so that every command counts as rarely used and hides; only the
  // given item is kept in view.
  CExtPopupMenuWnd* OpenHiding(DWORD dwFlags, INT nShownItem = kItemOpen,
                               CExtPopupMenuWnd* pPopup = NULL) {
    if (!g_CmdManager->EnsureProfile(kHidingProfile, m_receiver.hwnd())) return NULL;
    if (m_handlers.m_hWnd == NULL) m_handlers.Attach(m_receiver.hwnd());
    ParkCursor();
    if (pPopup == NULL) pPopup = new CExtPopupMenuWnd;
    CMenu menu;
    menu.Attach(MakeNavigationMenu());
    const bool bBuilt = pPopup->InitTopLevel(m_receiver.hwnd()) &&
                        pPopup->BuildFromMenu(m_receiver.hwnd(), &menu, false, true, false);
    menu.DestroyMenu();
    if (bBuilt) pPopup->SetItemDisplayed(nShownItem, true);
    const POINT pt = m_receiver.Inside(10, 10);
    if (!bBuilt || !pPopup->TrackAtPoint(dwFlags, pt.x, pt.y)) {
      delete pPopup;
      return NULL;
    }
    return WaitOpened() ? pPopup : NULL;
  }
  static constexpr const char* kHidingProfile = "MenuNavigationProfile";

  // Keeps the cursor off the menu about to open, so that hovering does not
  // move the highlight the keys move.
  void ParkCursor() { input::MoveTo(m_receiver.Inside(310, 230)); }

  static CExtPopupMenuWnd* OpenSubMenu(CExtPopupMenuWnd* pMenu) {
    CExtPopupMenuWnd* pSub = pMenu->GetItemSubMenu(kItemExport);
    if (!WaitFor([&] {
          return pSub->GetSafeHwnd() != NULL && pSub->IsAnimationFinished() &&
                 CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() == pSub;
        }))
      return NULL;
    return pSub;
  }

  // Binds the item to the text as an in-place field whose edit is a hidden
  // edit control of the popup.
  void MakeField(CExtPopupMenuWnd* pMenu, INT nIndex, CString* pText) {
    CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(nIndex);
    mi.SetInplaceEdit(pText, NULL, NULL, NULL, 0, 60);
    m_wndField.Attach(::CreateWindowExA(0, "Edit", *pText, WS_CHILD | ES_AUTOHSCROLL, 0, 0, 10,
                                        10, pMenu->m_hWnd, NULL, NULL, NULL));
    mi.GetInplaceEditWndRef() = &m_wndField;
  }

  Receiver m_receiver;
  // Attached to the receiver by OpenHiding.
  NavigationHandlers m_handlers;
  // Outlives the menus of the test.
  AttachedWnd m_wndField;
};

}  // namespace

TEST_F(MenuNavigationTest, ArrowsSkipWhatCannotBeChosenAndWrapAround) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  EXPECT_EQ(kItemOpen, pMenu->GetCurrentItemIndex());
  const struct {
    WORD vk;
    INT nExpected;
  } kSteps[] = {
      {VK_DOWN, kItemExport},  // past the disabled item and the separator
      {VK_DOWN, kItemEdit},  {VK_DOWN, kItemEmpty}, {VK_DOWN, kItemQuit},
      {VK_DOWN, kItemOpen},  // wraps to the top
      {VK_UP, kItemQuit},    // and back to the bottom
      {VK_TAB, kItemOpen},   // Tab moves like Down
  };
  for (const auto& step : kSteps) {
    TapMenuKey(step.vk);
    EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == step.nExpected; }))
        << "key " << step.vk << " left the highlight on " << pMenu->GetCurrentItemIndex();
    EXPECT_TRUE(pMenu->GetItemAt(step.nExpected).IsSelected());
  }
}

TEST_F(MenuNavigationTest, KeysWaitUntilTheOpeningEffectHasEnded) {
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(BuildMenu(pPopup, m_receiver.hwnd()));
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_SELECT_ANY, m_receiver.Inside(10, 10).x,
                                   m_receiver.Inside(10, 10).y));
  ASSERT_FALSE(pPopup->IsAnimationFinished());
  CExtPopupMenuWnd::g_nLastKeyClock -= 1000;
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, 1));
  EXPECT_EQ(0, pPopup->GetCurrentItemIndex()) << "eaten, not acted on";
}

TEST_F(MenuNavigationTest, WhileTheMenuIsResizedKeysAndTheWheelAreEatenAndMovesPassOn) {
  ResizingPopup* pPopup = new ResizingPopup;
  ASSERT_EQ(pPopup, Open(CExtPopupMenuWnd::TMF_SELECT_ANY, pPopup));
  pPopup->SetResizing(true);
  MOUSEHOOKSTRUCT mhs = {};
  mhs.pt = ItemCenter(pPopup, kItemQuit);
  CExtPopupMenuWnd::g_nLastKeyClock -= 1000;
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, 1));
  EXPECT_EQ(0, CExtPopupMenuWnd::MouseHookProc(HC_ACTION, WM_MOUSEMOVE, LPARAM(&mhs)))
      << "the sizing loop gets the move";
  EXPECT_EQ(1, CExtPopupMenuWnd::MouseHookProc(HC_ACTION, WM_MOUSEWHEEL, LPARAM(&mhs)));
  EXPECT_EQ(kItemOpen, pPopup->GetCurrentItemIndex()) << "nothing moved the highlight";
  pPopup->SetResizing(false);
  CExtPopupMenuWnd::g_nLastKeyClock -= 1000;
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_DOWN, 1));
  EXPECT_EQ(kItemExport, pPopup->GetCurrentItemIndex());
}

TEST_F(MenuNavigationTest, AUniqueMnemonicRunsItsItemAndASharedOneOnlyMoves) {
  CExtPopupMenuWnd* pMenu = Open();
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey('E');
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEdit; }));
  TapMenuKey('E');
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEmpty; }));
  TapMenuKey('E');
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEdit; }));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  // A sub-menu's mnemonic opens it on its first item.
  TapMenuKey('X');
  CExtPopupMenuWnd* pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub);
  EXPECT_EQ(0, pSub->GetCurrentItemIndex());
  TapMenuKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return pSub->GetSafeHwnd() == NULL; })) << "Esc in a sub-menu goes back";
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  TapMenuKey('0');
  TapMenuKey('Q');
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kQuit}, m_receiver.m_commands);
}

TEST_F(MenuNavigationTest, RightOpensASubMenuOnItsFirstItemAndLeftClosesIt) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  TapMenuKey(VK_RIGHT);
  CExtPopupMenuWnd* pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub);
  EXPECT_EQ(0, pSub->GetCurrentItemIndex());
  RECT rcMenu, rcSub;
  ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
  ::GetWindowRect(pSub->m_hWnd, &rcSub);
  EXPECT_GE(rcSub.left, rcMenu.right - 8) << "the sub-menu opens to the right";
  TapMenuKey(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return pSub->GetSafeHwnd() == NULL; }));
  EXPECT_EQ(pMenu, CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup());
  EXPECT_EQ(kItemExport, pMenu->GetCurrentItemIndex());

  // Enter on a sub-menu item opens it too; its command is the one chosen.
  TapMenuKey(VK_RETURN);
  pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub);
  TapMenuKey(VK_DOWN);
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kExportHtml}, m_receiver.m_commands);
}

TEST_F(MenuNavigationTest, RightToLeftTheLeftArrowOpensAndTheRightArrowCloses) {
  RtlModePin rtl(1);
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  TapMenuKey(VK_RIGHT);
  testing_support::PumpMessages(60);
  EXPECT_EQ(nullptr, pMenu->GetItemSubMenu(kItemExport)->GetSafeHwnd());
  TapMenuKey(VK_LEFT);
  CExtPopupMenuWnd* pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub);
  TapMenuKey(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] { return pSub->GetSafeHwnd() == NULL; }));
}

TEST_F(MenuNavigationTest, RightToLeftTheSubMenusOfAMenuBelowAButtonOpenOnTheLeft) {
  RtlModePin rtl(1);
  const POINT pt = m_receiver.Inside(150, 30);
  const RECT rcButton = {pt.x, pt.y - 20, pt.x + 60, pt.y};
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY | 4, NULL, NULL, false, &rcButton);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  TapMenuKey(VK_LEFT);
  CExtPopupMenuWnd* pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub);
  RECT rcMenu, rcSub;
  ::GetWindowRect(pMenu->m_hWnd, &rcMenu);
  ::GetWindowRect(pSub->m_hWnd, &rcSub);
  EXPECT_LE(rcSub.right, rcMenu.left + 8) << "the sub-menu opens to the left";
}

TEST_F(MenuNavigationTest, RightOnACommandHandsOverToTheNextMenuBarMenuOnly) {
  std::vector<UINT> handOvers;
  m_receiver.m_handler = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
    if (message == CExtPopupMenuWnd::g_nMsgPopupNext ||
        message == CExtPopupMenuWnd::g_nMsgPopupPrev)
      handOvers.push_back(message);
    return false;
  };
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_RIGHT);
  testing_support::PumpMessages(60);
  EXPECT_TRUE(handOvers.empty()) << "a context menu keeps the key";
  CExtToolControlBar::g_bButtonMenuOpen = true;
  TapMenuKey(VK_RIGHT);
  TapMenuKey(VK_LEFT);
  EXPECT_TRUE(WaitFor([&] { return handOvers.size() == 2; }));
  CExtToolControlBar::g_bButtonMenuOpen = false;
  EXPECT_EQ(std::vector<UINT>({CExtPopupMenuWnd::g_nMsgPopupNext,
                               CExtPopupMenuWnd::g_nMsgPopupPrev}),
            handOvers);
}

TEST_F(MenuNavigationTest, HoveringASubMenuItemOpensItAndAReleaseInsideRunsTheCommand) {
  CExtPopupMenuWnd* pMenu = Open();
  ASSERT_NE(nullptr, pMenu);
  input::MoveTo(ItemCenter(pMenu, kItemExport));
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  CExtPopupMenuWnd* pSub = OpenSubMenu(pMenu);
  ASSERT_NE(nullptr, pSub) << "the open-sub-menu timer opened it";
  // A right-button release on an item does nothing; the left one runs it.
  const POINT ptPdf = ItemCenter(pSub, 0);
  input::MoveTo(ptPdf);
  EXPECT_TRUE(WaitFor([&] { return pSub->GetCurrentItemIndex() == 0; }));
  input::Click(ptPdf, true);
  testing_support::PumpMessages(60);
  EXPECT_TRUE(m_receiver.m_commands.empty());
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  input::Click(ptPdf);
  EXPECT_TRUE(WaitFor([&] { return !m_receiver.m_commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kExportPdf}, m_receiver.m_commands);
}

TEST_F(MenuNavigationTest, APrepareCancelledForASubMenuKeepsOnlyThatSubMenuClosed) {
  m_receiver.m_handler = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT*) {
    if (message != CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel) return false;
    auto* pPopup = reinterpret_cast<CExtPopupMenuWnd*>(lParam);
    if (!pPopup->IsTopLevel())
      reinterpret_cast<CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION*>(wParam)->m_nFlags |=
          CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::FLAG_CANCEL;
    return false;
  };
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  TapMenuKey(VK_RIGHT);
  testing_support::PumpMessages(100);
  EXPECT_EQ(nullptr, pMenu->GetItemSubMenu(kItemExport)->GetSafeHwnd());
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(pMenu, CExtPopupMenuWnd::GetTrackedMenu());
}

TEST_F(MenuNavigationTest, TheReceiverCanTakeKeysOverAndHearsWhichItemIsCovered) {
  std::vector<std::pair<INT, INT>> coverings;  // item, state
  bool bTakeKeys = true;
  m_receiver.m_handler = [&](UINT message, WPARAM wParam, LPARAM, LRESULT*) {
    if (message == CExtPopupMenuWnd::g_nMsgItemCoveringNotification) {
      auto* pEvent = reinterpret_cast<CExtPopupMenuWnd::ITEM_COVERING_EVENT*>(wParam);
      coverings.push_back({pEvent->m_nItemIndex, pEvent->m_nState});
    }
    if (message == CExtPopupBaseWnd::g_nMsgTranslateKeyboardEvent && bTakeKeys) {
      auto* pEvent = reinterpret_cast<CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION*>(wParam);
      pEvent->m_nFlags |= CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION::FLAG_HANDLED;
    }
    return false;
  };
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  testing_support::PumpMessages(60);
  EXPECT_EQ(kItemOpen, pMenu->GetCurrentItemIndex()) << "the receiver took the key";
  bTakeKeys = false;
  coverings.clear();
  TapMenuKey(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  typedef std::vector<std::pair<INT, INT>> Coverings;
  EXPECT_EQ(Coverings({{kItemOpen, 0}, {kItemExport, 1}}), coverings);
}

TEST_F(MenuNavigationTest, DownPastTheLastShownItemExpandsAHidingMenu) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  CExtPopupMenuWnd* pPopup = OpenHiding(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pPopup);
  ASSERT_TRUE(pPopup->HasHiddenItems());
  EXPECT_EQ(kItemOpen, pPopup->GetCurrentItemIndex());
  TapMenuKey(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return pPopup->IsExpanded(); }));
  // The receiver has no handler for "&Save": the update pass disabled it, and
  // the highlight skips it for the next enabled item.
  EXPECT_FALSE(pPopup->IsItemEnabled(kItemSave));
  EXPECT_TRUE(WaitFor([&] { return pPopup->GetCurrentItemIndex() == kItemExport; }))
      << pPopup->GetCurrentItemIndex();
}

TEST_F(MenuNavigationTest, TheFirstHighlightGoesToTheFirstShownItem) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  CExtPopupMenuWnd* pPopup = OpenHiding(CExtPopupMenuWnd::TMF_SELECT_ANY, kItemEdit);
  ASSERT_NE(nullptr, pPopup);
  ASSERT_FALSE(pPopup->IsItemDisplayed(kItemOpen));
  EXPECT_EQ(kItemEdit, pPopup->GetCurrentItemIndex());
  EXPECT_TRUE(pPopup->GetItemAt(kItemEdit).IsSelected());
}

TEST_F(MenuNavigationTest, RestingOnTheExpandRowExpandsTheMenu) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  CExtPopupMenuWnd* pPopup = OpenHiding(0);
  ASSERT_NE(nullptr, pPopup);
  const RECT rcExpand = ScreenAreaRect(pPopup, CExtPopupMenuWnd::AREA_EXPAND);
  ASSERT_FALSE(::IsRectEmpty(&rcExpand));
  input::MoveTo(CenterOf(rcExpand));
  EXPECT_TRUE(WaitFor([&] { return pPopup->IsExpanded(); }));
}

TEST_F(MenuNavigationTest, AMenuShownAgainWhileItsExpandTimerRanStillExpandsOnHover) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  ExpandingPopup* pPopup = new ExpandingPopup;
  ASSERT_EQ(pPopup, OpenHiding(0, kItemOpen, pPopup));
  const POINT ptExpand = CenterOf(ScreenAreaRect(pPopup, CExtPopupMenuWnd::AREA_EXPAND));
  input::MoveTo(ptExpand);
  ASSERT_TRUE(WaitFor([&] { return pPopup->m_bExpandTimerRunning; }));
  // Shown again (as a sub-menu is each time it opens) before the timer ran
  // out: the old window took the timer with it.
  ParkCursor();
  const POINT pt = m_receiver.Inside(10, 10);
  ASSERT_TRUE(pPopup->TrackAtPoint(0, pt.x, pt.y));
  ASSERT_TRUE(WaitOpened());
  ASSERT_TRUE(pPopup->HasHiddenItems());
  input::MoveTo(ptExpand);
  EXPECT_TRUE(WaitFor([&] { return pPopup->IsExpanded(); }));
}

TEST_F(MenuNavigationTest, TheExpandRowPaintsHotOnlyWhileTheCursorIsOverIt) {
  OptionPin hide(CExtPopupMenuWnd::g_bHideRarelyUsedItems, 1);
  OptionPin noDelay(CExtPopupMenuWnd::g_bExpandAfterDelay, 0);
  CExtPopupMenuWnd* pPopup = OpenHiding(0);
  ASSERT_NE(nullptr, pPopup);
  const RECT rcExpand = ScreenAreaRect(pPopup, CExtPopupMenuWnd::AREA_EXPAND);
  ASSERT_FALSE(::IsRectEmpty(&rcExpand));
  // What the screen shows of the row.
  testing_support::DibSurface surface(rcExpand.right - rcExpand.left,
                                      rcExpand.bottom - rcExpand.top);
  auto Shot = [&] {
    testing_support::FlushToScreen();
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rcExpand.left,
             rcExpand.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    ::GdiFlush();
    return std::vector<uint32_t>(surface.bits(), surface.bits() + surface.width() * surface.height());
  };
  const std::vector<uint32_t> cold = Shot();
  input::MoveTo(CenterOf(rcExpand));
  ASSERT_TRUE(WaitFor([&] { return Shot() != cold; })) << "hovering paints the row hot";
  ParkCursor();
  EXPECT_TRUE(WaitFor([&] { return Shot() == cold; })) << "leaving paints it as before";
}

TEST_F(MenuNavigationTest, AutoScrollingStepsFivePixelsThenAcceleratesByHalf) {
  // A menu taller than the work area scrolls.
  ScrollingPopup* pPopup = new ScrollingPopup;
  ASSERT_TRUE(pPopup->InitTopLevel(m_receiver.hwnd()));
  for (UINT i = 0; i < 120; ++i)
    pPopup->InsertItemDirect(6000 + i, -1, ("Item " + std::to_string(i)).c_str());
  ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_NO_ANIMATION, m_receiver.Inside(10, 10).x,
                                   m_receiver.Inside(10, 10).y));
  ASSERT_TRUE(WaitOpened());
  ASSERT_TRUE(pPopup->IsScrollMode());
  const RECT rcDown = ScreenAreaRect(pPopup, CExtPopupMenuWnd::AREA_SCROLL_DOWN);
  ASSERT_FALSE(::IsRectEmpty(&rcDown));
  ASSERT_TRUE(pPopup->StartAutoScroll(CExtPopupMenuWnd::AREA_SCROLL_DOWN));
  pPopup->KillTimer(CExtPopupMenuWnd::ID_TIMER_AUTO_SCROLL);  // the test ticks
  ::SetCursorPos(CenterOf(rcDown).x, CenterOf(rcDown).y);
  ASSERT_TRUE(WaitFor([&] {
    POINT pt;
    return ::GetCursorPos(&pt) && ::PtInRect(&rcDown, pt);
  }));
  std::vector<INT> positions;
  for (int i = 0; i < 12; ++i) {
    pPopup->OnAutoScrollTimer();
    positions.push_back(pPopup->m_nScrollPos);
  }
  // Ten ticks of 50 ms reach the half-second delay; the eleventh still
  // moves by 5 and grows the step to 7.5, rounded to 8.
  EXPECT_EQ(std::vector<INT>({-5, -10, -15, -20, -25, -30, -35, -40, -45, -50, -55, -63}), positions);
  // At the end it stops there.
  for (int i = 0; i < 200 && pPopup->m_nScrollPos > pPopup->GetNegativeNonItemHeight(); ++i)
    pPopup->OnAutoScrollTimer();
  EXPECT_EQ(pPopup->GetNegativeNonItemHeight(), pPopup->m_nScrollPos);
  EXPECT_EQ(-1, pPopup->GetCurrentItemIndex()) << "scrolling stopped";
}

TEST_F(MenuNavigationTest, HoveringAnItemShowsItsTipUnlessTheReceiverSuppressesTips) {
  OptionPin tips(CExtPopupMenuWnd::g_bShowMenuScreenTips, 1);
  const INT nOldStyle = CExtPopupMenuWnd::g_nItemTipStyle;
  CExtPopupMenuWnd::g_nItemTipStyle = 4;
  bool bSuppress = false;
  m_receiver.m_handler = [&](UINT message, WPARAM wParam, LPARAM, LRESULT*) {
    if (message == CExtPopupMenuWnd::g_nMsgItemCoveringNotification && bSuppress)
      reinterpret_cast<CExtPopupMenuWnd::ITEM_COVERING_EVENT*>(wParam)->m_nFlags |=
          CExtPopupMenuWnd::ITEM_COVERING_EVENT::FLAG_SUPPRESS_TIPS;
    return false;
  };
  CExtPopupMenuWnd* pMenu = Open();
  ASSERT_NE(nullptr, pMenu);
  pMenu->GetItemAt(kItemEdit).SetTipText("Edits the document");
  pMenu->GetItemAt(kItemQuit).SetTipText("Ends the program");
  input::MoveTo(ItemCenter(pMenu, kItemEdit));
  EXPECT_TRUE(WaitFor([&] { return pMenu->IsTipShown(); }));
  bSuppress = true;
  input::MoveTo(ItemCenter(pMenu, kItemQuit));
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemQuit; }));
  EXPECT_FALSE(pMenu->IsTipShown());
  CExtPopupMenuWnd::g_nItemTipStyle = nOldStyle;
}

TEST_F(MenuNavigationTest, AControlOfTheMenuWithTheFocusTakesTheKeysUnthrottled) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  // A field inside the menu, as an in-place edit would be.
  const HWND hWndEdit = ::CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 4, 4, 80, 18,
                                          pMenu->m_hWnd, NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWndEdit);
  ::SetFocus(hWndEdit);
  ASSERT_EQ(hWndEdit, ::GetFocus());
  // Two keys at once both get through: typing is never throttled.
  for (WORD vk : {WORD('A'), WORD('B')}) {
    CExtPopupMenuWnd::g_nLastKeyClock = int(::GetTickCount());
    EXPECT_EQ(0, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, vk, 1)) << "passed on";
  }
  EXPECT_EQ(kItemOpen, pMenu->GetCurrentItemIndex()) << "the highlight stays";
  // Esc gives the focus back to the menu, which stays open.
  CExtPopupMenuWnd::g_nLastKeyClock -= 1000;
  EXPECT_EQ(1, CExtPopupMenuWnd::KeyboardHookProc(HC_ACTION, VK_ESCAPE, 1));
  EXPECT_EQ(pMenu->m_hWnd, ::GetFocus());
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST_F(MenuNavigationTest, AFieldShowsItsEditOnEnterOrAClickAndHidesItWhenTheHighlightMovesOn) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  CString sText = "draft";
  MakeField(pMenu, kItemEdit, &sText);
  const HWND hWndEdit = m_wndField.GetSafeHwnd();
  ASSERT_NE(nullptr, hWndEdit);
  CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(kItemEdit);
  RECT rcItem;
  pMenu->GetItemRect(kItemEdit, rcItem, false);
  const CRect rcEdit = mi.CalcInplaceEditRect(rcItem, false);

  TapMenuKey(VK_DOWN);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEdit; }));
  EXPECT_FALSE(::IsWindowVisible(hWndEdit)) << "highlighting does not show the edit";

  // Enter shows it in the item and gives it the focus.
  TapMenuKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == hWndEdit; }));
  EXPECT_TRUE(::IsWindowVisible(hWndEdit));
  RECT rcShown;
  ::GetWindowRect(hWndEdit, &rcShown);
  ::MapWindowPoints(NULL, pMenu->m_hWnd, reinterpret_cast<POINT*>(&rcShown), 2);
  EXPECT_EQ(rcEdit, CRect(rcShown));
  // Moving the mouse while typing leaves the highlight alone.
  input::MoveTo(ItemCenter(pMenu, kItemQuit));
  testing_support::PumpMessages(60);
  EXPECT_EQ(kItemEdit, pMenu->GetCurrentItemIndex());
  ParkCursor();

  // Esc goes back to the menu; moving on hides the edit and drops what was
  // not committed.
  TapMenuKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == pMenu->m_hWnd; }));
  mi.SetInplaceEditText("typed");
  TapMenuKey(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEmpty; }));
  EXPECT_FALSE(::IsWindowVisible(hWndEdit));
  EXPECT_EQ(CString("draft"), mi.GetInplaceText());

  // Over the edit part the text cursor shows.
  POINT ptEdit = rcEdit.CenterPoint();
  ::ClientToScreen(pMenu->m_hWnd, &ptEdit);
  input::MoveTo(ptEdit);
  EXPECT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemEdit; }));
  EXPECT_EQ(::LoadCursor(NULL, IDC_IBEAM), CursorSetBy(pMenu->m_hWnd));

  // A click on the field edits it; the menu stays open.
  input::Click(ItemCenter(pMenu, kItemEdit));
  EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == hWndEdit; }));
  ASSERT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(kItemEdit, pMenu->GetCurrentItemIndex());
  EXPECT_TRUE(m_receiver.m_commands.empty());
}

TEST_F(MenuNavigationTest, F4OpensTheListOfAComboFieldOnly) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_SELECT_ANY);
  ASSERT_NE(nullptr, pMenu);
  TapMenuKey(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return pMenu->GetCurrentItemIndex() == kItemExport; }));
  CExtPopupMenuWnd* pSub = pMenu->GetItemSubMenu(kItemExport);
  TapMenuKey(VK_F4);
  testing_support::PumpMessages(60);
  EXPECT_EQ(nullptr, pSub->GetSafeHwnd()) << "a plain sub-menu item";
  CString sText = "PDF";
  MakeField(pMenu, kItemExport, &sText);
  TapMenuKey(VK_F4);
  ASSERT_NE(nullptr, OpenSubMenu(pMenu));
  EXPECT_EQ(0, pSub->GetCurrentItemIndex());
}

TEST_F(MenuNavigationTest, InContextHelpModeTheMenuShowsTheHelpCursor) {
  CExtPopupMenuWnd* pMenu = Open(CExtPopupMenuWnd::TMF_CONTEXT_HELP);
  ASSERT_NE(nullptr, pMenu);
  EXPECT_EQ(::LoadCursor(NULL, IDC_HELP), CursorSetBy(pMenu->m_hWnd));
}
