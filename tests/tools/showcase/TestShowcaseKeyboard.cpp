// The showcase keeps its keyboard wherever the focus is: from the frame and
// from the panes' windows docked, tabbed and floating (edits and grids) Alt
// highlights the menu bar's first button, F10 does the same, Alt and a
// letter open that menu, arrows and Enter move and open, and an access key
// typed in an open menu opens the item it names; Esc closes what opened and
// leaves the focus where it was. In the ribbon frame Alt and F10 show the
// ribbon's keyboard mode. All of it with real keys on the frames where the
// showcase puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// Counts the platform's own menu mode a key would start in a window (its
// system menu, since the frames have no native menu) and keeps it from
// running, so that a key the menu bar missed shows as a count instead of a
// modal loop.
struct CNativeMenuGuard : CExtHookSink {
  int m_nKeyMenus = 0;
  bool OnHookedMessage(LRESULT& lResult, HWND, UINT nMessage, WPARAM& wParam, LPARAM&) override {
    if (nMessage != WM_SYSCOMMAND || (wParam & 0xFFF0) != SC_KEYMENU) return false;
    ++m_nKeyMenus;
    lResult = 0;
    return true;
  }
};

std::string TextOf(HWND hWnd) {
  char szText[512] = {};
  ::GetWindowTextA(hWnd, szText, sizeof szText);
  return szText;
}

// What the person sees of the menu bar after the keys.
struct Seen {
  int nMenuOf = -1;        // the button whose menu shows
  int nHighlighted = -1;   // that menu's highlighted item
  int nSubMenuOf = -1;     // the item whose sub-menu shows (and has the keys)
  int nSubHighlighted = -1;
  int nKeyboardHot = -1;   // the button highlighted without a menu
  bool operator==(const Seen& other) const {
    return nMenuOf == other.nMenuOf && nHighlighted == other.nHighlighted &&
           nSubMenuOf == other.nSubMenuOf && nSubHighlighted == other.nSubHighlighted &&
           nKeyboardHot == other.nKeyboardHot;
  }
};

std::ostream& operator<<(std::ostream& os, const Seen& seen) {
  return os << "{menu of " << seen.nMenuOf << ", item " << seen.nHighlighted << ", sub-menu of "
            << seen.nSubMenuOf << ", item " << seen.nSubHighlighted << ", hot button "
            << seen.nKeyboardHot << "}";
}

Seen SeenOn(CExtMenuControlBar& bar) {
  Seen seen;
  if (bar.IsMenuTrackPending()) {
    seen.nKeyboardHot = bar.GetPendingTrackIndex();
    // The highlighted button is the one drawn pressed.
    CExtBarButton* pButton = bar.GetButton(seen.nKeyboardHot);
    if (pButton == NULL || (pButton->StyleBits() & CExtBarButton::STYLE_PRESSED) == 0)
      seen.nKeyboardHot = -2;
  }
  CExtPopupMenuWnd* pMenu = ShownMenu();
  if (pMenu == NULL || !CExtToolControlBar::g_bButtonMenuOpen) return seen;
  seen.nMenuOf = bar.m_nBtnIdxMenuTracking;
  seen.nHighlighted = pMenu->GetCurrentItemIndex();
  CExtPopupMenuWnd* pFocus = pMenu->GetKeyboardFocus();
  if (pFocus != NULL && pFocus != pMenu && pFocus->GetParentPopup() == pMenu &&
      ::IsWindowVisible(pFocus->GetSafeHwnd()) && pFocus->IsAnimationFinished()) {
    seen.nSubMenuOf = pMenu->GetCurrentItemIndex();
    seen.nSubHighlighted = pFocus->GetCurrentItemIndex();
  }
  return seen;
}

// A key held with another, as a person types Alt+F.
void Chord(WORD vkHeld, WORD vk) {
  input::Key(vkHeld, true);
  input::Tap(vk);
  input::Key(vkHeld, false);
}

// Set by the key hook when a Shift press arrives with Alt held.
bool g_bShiftWithAlt = false;
HHOOK g_hShiftHook = NULL;

LRESULT CALLBACK ShiftHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && wParam == VK_SHIFT && (lParam & 0x80000000) == 0 && (lParam & (1 << 29)) != 0)
    g_bShiftWithAlt = true;
  return ::CallNextHookEx(g_hShiftHook, nCode, wParam, lParam);
}

// Wine takes the keyboard's state from the display when a window of the
// program gets the display's focus, which a moment after an activation or a
// click into another frame releases the Alt that real input holds: Alt and
// Shift are typed until the Shift arrives with Alt held, so that the keys
// after it reach the windows as a person types them. Alt and Shift
// together type nothing and leave no menu open.
bool SettleKeyboard() {
  g_bShiftWithAlt = false;
  g_hShiftHook = ::SetWindowsHookExA(WH_KEYBOARD, ShiftHookProc, NULL, ::GetCurrentThreadId());
  const bool bSettled = WaitFor([] {
    if (g_bShiftWithAlt) return true;
    input::Key(VK_MENU, true);
    input::Tap(VK_SHIFT);
    input::Key(VK_MENU, false);
    return g_bShiftWithAlt;
  });
  ::UnhookWindowsHookEx(g_hShiftHook);
  g_hShiftHook = NULL;
  return bSettled;
}

}  // namespace

class ShowcaseKeyboardTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartShown());
    for (HWND hWnd : {m_hWndMain, m_hWndRibbon}) m_guards.emplace_back(new CNativeMenuGuard)->HookWindow(hWnd);
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    CExtToolControlBar::CancelAllButtonTracking();
    PumpMessages(20);
    ShowcaseTest::TearDown();
    for (auto* pGuard : m_guards) delete pGuard;
    m_guards.clear();
  }
  int NativeMenus() const {
    int n = 0;
    for (auto* pGuard : m_guards) n += pGuard->m_nKeyMenus;
    return n;
  }
  // Brings the frame to the front and makes it the active window, unless
  // it or a floating frame it owns is active already.
  bool Activate(HWND hWndFrame) {
    const HWND hWndForeground = ::GetForegroundWindow();
    if (hWndForeground == hWndFrame || ::GetWindow(hWndForeground, GW_OWNER) == hWndFrame) return true;
    return WaitFor([&] {
      ::SetForegroundWindow(hWndFrame);
      return ::GetForegroundWindow() == hWndFrame && ::GetActiveWindow() == hWndFrame;
    });
  }
  // A real click into the window, where it shows; true once it has the
  // focus (or one of its children has it).
  bool ClickInto(HWND hWnd) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    const POINT pt = {rc.left + rc.Width() / 2, rc.top + rc.Height() / 2};
    const HWND hWndUnder = ::WindowFromPoint(pt);
    if (hWndUnder != hWnd && !::IsChild(hWnd, hWndUnder)) {
      char szClass[64] = {}, szRootClass[64] = {};
      ::GetClassNameA(hWndUnder, szClass, sizeof szClass);
      ::GetClassNameA(::GetAncestor(hWndUnder, GA_ROOT), szRootClass, sizeof szRootClass);
      ADD_FAILURE() << "another window covers the one to click: " << hWndUnder << " " << szClass << " in "
                    << szRootClass;
      return false;
    }
    input::Click(pt);
    return WaitFor([&] { return ::GetFocus() == hWnd || ::IsChild(hWnd, ::GetFocus()); });
  }
  // Esc until nothing shows.
  void EscapeAll(CExtMenuControlBar& bar) {
    for (int i = 0; i < 3 && (CExtPopupMenuWnd::IsMenuTracking() || bar.IsMenuTrackPending()); ++i) {
      input::Tap(VK_ESCAPE);
      WaitFor([&] { return ShownMenu() == nullptr && !CExtPopupMenuWnd::IsMenuTracking(); }, 2000);
    }
  }

  std::vector<CNativeMenuGuard*> m_guards;
};

namespace {

struct KeyRow {
  const char* pszName;
  std::function<void()> type;
  // The menu-bar buttons by access key: the expected sight.
  std::function<Seen(CExtMenuControlBar&)> expected;
};

int ButtonOf(CExtMenuControlBar& bar, char ch) { return bar.FindButtonByMnemonic(TCHAR(ch)); }

const std::vector<KeyRow>& KeyRows() {
  static const std::vector<KeyRow> rows = {
      {"Alt", [] { input::Tap(VK_MENU); },
       [](CExtMenuControlBar& bar) {
         Seen s;
         s.nKeyboardHot = ButtonOf(bar, 'F');
         return s;
       }},
      {"F10", [] { input::Tap(VK_F10); },
       [](CExtMenuControlBar& bar) {
         Seen s;
         s.nKeyboardHot = ButtonOf(bar, 'F');
         return s;
       }},
      {"Alt+F", [] { Chord(VK_MENU, 'F'); },
       [](CExtMenuControlBar& bar) {
         Seen s;
         s.nMenuOf = ButtonOf(bar, 'F');
         s.nHighlighted = 0;
         return s;
       }},
      {"Alt, Right, Enter",
       [] {
         input::Tap(VK_MENU);
         input::Tap(VK_RIGHT);
         input::Tap(VK_RETURN);
       },
       [](CExtMenuControlBar& bar) {
         Seen s;
         s.nMenuOf = ButtonOf(bar, 'E');
         s.nHighlighted = 0;
         return s;
       }},
  };
  return rows;
}

}  // namespace

class ShowcaseKeyboardOwnersTest : public ShowcaseKeyboardTest {
 protected:
  CMainFrame& Main() { return *m_frames.pMain; }
  // The window a pane shows: its first child.
  HWND PaneContent(UINT nPaneID) {
    CControlBar* pPane = Main().GetControlBar(nPaneID);
    return pPane != NULL ? ::GetWindow(pPane->GetSafeHwnd(), GW_CHILD) : HWND(NULL);
  }
  HWND FocusByClick(HWND hWnd) { return hWnd != NULL && ClickInto(hWnd) ? ::GetFocus() : HWND(NULL); }
  // The floating frame is raised over the frame before the click: activating
  // the frame can leave the frame it owns under it.
  HWND FocusFloating(HWND hWnd) {
    if (hWnd == NULL) return NULL;
    ::SetWindowPos(::GetAncestor(hWnd, GA_ROOT), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return FocusByClick(hWnd);
  }
  HWND FocusFrame() {
    ::SetFocus(m_hWndMain);
    return ::GetFocus() == m_hWndMain ? m_hWndMain : HWND(NULL);
  }
};

TEST_F(ShowcaseKeyboardOwnersTest, MenuBarKeysWorkFromEveryWindowThatHoldsTheFocus) {
  CMainFrame& main = Main();
  CExtMenuControlBar& bar = main.MenuBar();
  struct Owner {
    const char* pszName;
    // Gives the window the focus as a person does; answers it.
    std::function<HWND()> focus;
  };
  const std::vector<Owner> owners = {
      {"the frame", [&] { return FocusFrame(); }},
      {"the docked Search Results edit", [&] { return FocusByClick(PaneContent(ID_SC_PANE_SEARCH)); }},
      {"the tabbed Output edit", [&] { return FocusByClick(PaneContent(ID_SC_PANE_OUTPUT)); }},
      {"the tabbed Folders tree grid", [&] { return FocusByClick(PaneContent(ID_SC_PANE_FOLDERS)); }},
      {"the docked Mail Report grid", [&] { return FocusByClick(PaneContent(ID_SC_PANE_REPORT)); }},
      {"the floating Notes edit", [&] { return FocusFloating(PaneContent(ID_SC_PANE_NOTES)); }},
  };
  // Each owner on its own: one that fails leaves the others to run.
  const auto runOwner = [&](const Owner& owner) {
    for (const KeyRow& row : KeyRows()) {
      SCOPED_TRACE(row.pszName);
      ASSERT_TRUE(Activate(m_hWndMain));
      const HWND hWndOwner = owner.focus();
      ASSERT_NE(HWND(NULL), hWndOwner);
      ASSERT_TRUE(SettleKeyboard());
      const std::string strText = TextOf(hWndOwner);
      row.type();
      const Seen expected = row.expected(bar);
      Seen seen;
      EXPECT_TRUE(WaitFor([&] { return (seen = SeenOn(bar)) == expected; })) << seen << " instead of " << expected;
      EscapeAll(bar);
      EXPECT_TRUE(WaitFor([&] { return SeenOn(bar) == Seen(); })) << SeenOn(bar);
      EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == hWndOwner; })) << ::GetFocus() << " instead of " << hWndOwner;
      EXPECT_EQ(strText, TextOf(hWndOwner)) << "no key typed into the window";
      EXPECT_EQ(0, NativeMenus());
    }
  };
  for (const Owner& owner : owners) {
    SCOPED_TRACE(owner.pszName);
    runOwner(owner);
    // What a failed row left open goes before the next owner.
    EscapeAll(bar);
  }
}

// View > Look is the View menu's first item, highlighted when the menu
// opens: its access key opens its sub-menu, from the frame and from a
// pane's edit.
TEST_F(ShowcaseKeyboardOwnersTest, AnAccessKeyTypedInAnOpenMenuOpensTheItemItNames) {
  CExtMenuControlBar& bar = Main().MenuBar();
  const struct {
    const char* pszName;
    std::function<HWND()> focus;
  } kOwners[] = {
      {"the frame", [&] { return FocusFrame(); }},
      {"the tabbed Output edit", [&] { return FocusByClick(PaneContent(ID_SC_PANE_OUTPUT)); }},
  };
  for (const auto& owner : kOwners) {
    SCOPED_TRACE(owner.pszName);
    ASSERT_TRUE(Activate(m_hWndMain));
    const HWND hWndOwner = owner.focus();
    ASSERT_NE(HWND(NULL), hWndOwner);
    ASSERT_TRUE(SettleKeyboard());
    Chord(VK_MENU, 'V');
    Seen seen;
    ASSERT_TRUE(WaitFor([&] { return (seen = SeenOn(bar)).nMenuOf == ButtonOf(bar, 'V'); })) << seen;
    CExtPopupMenuWnd* pView = ShownMenu();
    ASSERT_NE(nullptr, pView);
    const INT nLook = pView->GetCurrentItemIndex();
    ASSERT_GE(nLook, 0);
    ASSERT_EQ(INT('L'), pView->GetItemAt(nLook).GetMnemonic()) << "Look is highlighted first";
    input::Tap('L');
    Seen expected;
    expected.nMenuOf = ButtonOf(bar, 'V');
    expected.nHighlighted = nLook;
    expected.nSubMenuOf = nLook;
    expected.nSubHighlighted = 0;
    EXPECT_TRUE(WaitFor([&] { return (seen = SeenOn(bar)) == expected; })) << seen << " instead of " << expected;
    EscapeAll(bar);
    EXPECT_TRUE(WaitFor([&] { return SeenOn(bar) == Seen(); })) << SeenOn(bar);
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == hWndOwner; }));
    EXPECT_EQ(0, NativeMenus());
  }
}

TEST_F(ShowcaseKeyboardTest, AltAndF10ShowTheRibbonsKeyboardModeFromTheRibbonFrameAndItsDocument) {
  CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
  // The keyboard enters the ribbon at its selected tab.
  const auto selectedTab = [&] {
    for (int i = 0; i < bar.GetTabPageButtonCount(); ++i)
      if (bar.GetTabPageButtonAt(i)->IsSelectedTab()) return bar.FindButtonIndex(bar.GetTabPageButtonAt(i));
    return -1;
  };
  const auto hotButton = [&] { return bar.IsMenuTrackPending() ? bar.GetPendingTrackIndex() : -1; };
  const HWND hWndDocument = ::GetDlgItem(m_hWndRibbon, AFX_IDW_PANE_FIRST);
  ASSERT_NE(HWND(NULL), hWndDocument);
  const struct {
    const char* pszName;
    std::function<void()> type;
  } kKeys[] = {{"Alt", [] { input::Tap(VK_MENU); }}, {"F10", [] { input::Tap(VK_F10); }}};
  const struct {
    const char* pszName;
    std::function<HWND()> focus;
  } kOwners[] = {
      {"the ribbon frame",
       [&] {
         ::SetFocus(m_hWndRibbon);
         return ::GetFocus() == m_hWndRibbon ? m_hWndRibbon : HWND(NULL);
       }},
      {"the ribbon frame's document", [&] { return ClickInto(hWndDocument) ? ::GetFocus() : HWND(NULL); }},
  };
  for (const auto& owner : kOwners) {
    SCOPED_TRACE(owner.pszName);
    for (const auto& key : kKeys) {
      SCOPED_TRACE(key.pszName);
      ASSERT_TRUE(Activate(m_hWndRibbon));
      const HWND hWndOwner = owner.focus();
      ASSERT_NE(HWND(NULL), hWndOwner);
      ASSERT_TRUE(SettleKeyboard());
      const std::string strText = TextOf(hWndOwner);
      key.type();
      EXPECT_TRUE(WaitFor([&] { return hotButton() >= 0 && hotButton() == selectedTab(); }))
          << hotButton() << " instead of the selected tab " << selectedTab();
      EXPECT_EQ(nullptr, ShownMenu());
      input::Tap(VK_ESCAPE);
      EXPECT_TRUE(WaitFor([&] { return hotButton() < 0 && ShownMenu() == nullptr; })) << hotButton();
      EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == hWndOwner; }));
      EXPECT_EQ(strText, TextOf(hWndOwner));
      EXPECT_EQ(0, NativeMenus());
    }
  }
}

