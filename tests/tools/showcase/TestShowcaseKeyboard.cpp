// The showcase keeps its keyboard wherever the focus is: from the frame, from
// the panes' windows docked, tabbed, floating and auto-hidden (edits and
// grids), from the view grid after its cell editor closed and from the
// window a tool bar's field or the customize form left the focus with, Alt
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
#include "tests/tools/showcase/ShowcaseKeyboardHelpers.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using customize_fixtures::StepRunner;
using Step = customize_fixtures::StepRunner::Step;
using showcase_fixtures::SettleKeyboard;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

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

}  // namespace

class ShowcaseKeyboardTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartShown());
    for (HWND hWnd : {m_hWndMain, m_hWndRibbon}) m_guards.emplace_back(new CNativeMenuGuard)->HookWindow(hWnd);
    // A person at the keyboard leaves the pointer where it was; an earlier
    // test may have left it where a menu opens, which would then highlight
    // the item under it. It rests in the screen's far corner instead.
    input::MoveTo(POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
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
      {"Alt+F", [] { input::Chord({VK_MENU}, 'F'); },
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
  // The window is what a click at its middle reaches.
  static bool ShowsAtItsPoint(HWND hWnd) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    const HWND hWndUnder = ::WindowFromPoint(rc.CenterPoint());
    return hWndUnder == hWnd || ::IsChild(hWnd, hWndUnder);
  }
  HWND FocusByClick(HWND hWnd) { return hWnd != NULL && ClickInto(hWnd) ? ::GetFocus() : HWND(NULL); }
  HWND FocusFrame() {
    ::SetFocus(m_hWndMain);
    return ::GetFocus() == m_hWndMain ? m_hWndMain : HWND(NULL);
  }
  // Runs the steps from a timer, so that they go on inside the modal loop
  // one of them opens (a cell editor, a tool bar's field, customize mode)
  // and the test never waits inside such a loop; answers the focus after
  // the last step, NULL when a step did not come. A stopped run ends the
  // loops it may have left running.
  HWND FocusBySteps(std::vector<Step> steps) {
    const DWORD dwLimit = testing_support::kWaitMs * DWORD(steps.size() + 1);
    StepRunner runner(std::move(steps), [&] {
      CExtPopupMenuWnd::CancelMenuTracking();
      if (Main().IsCustomizeMode()) Main().EndCustomize();
      // Ends the editing loops of a grid's cell and of a tool bar's field.
      ::PostMessage(NULL, WM_CANCELMODE, 0, 0);
    });
    WaitFor([&] { return runner.Done() || runner.Stopped(); }, dwLimit);
    if (!runner.Done()) {
      ADD_FAILURE() << "stuck at: " << runner.Stuck();
      return NULL;
    }
    return ::GetFocus();
  }
  // The auto-hidden pane's tab clicked: its pane slides out; then a click
  // into the pane's window.
  HWND FocusAutoHidden(CExtControlBar& pane) {
    INT nTab = -1;
    CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(&pane, &nTab);
    CExtDynAutoHideSlider* pSlider = pArea != NULL ? pArea->GetSlider() : NULL;
    if (pSlider == NULL || nTab < 0) {
      ADD_FAILURE() << "the pane has no auto-hide tab";
      return NULL;
    }
    // The pane's window moves into the slider while the slider shows it.
    const auto content = [&] {
      const HWND hWndInPane = ::GetWindow(pane.GetSafeHwnd(), GW_CHILD);
      if (hWndInPane != NULL) return hWndInPane;
      return pSlider->IsShown() && pSlider->GetBar() == &pane ? ::GetWindow(pSlider->GetSafeHwnd(), GW_CHILD)
                                                              : HWND(NULL);
    };
    const auto slidOut = [&] {
      return pSlider->IsShown() && !pSlider->IsSliding() && pSlider->GetBar() == &pane &&
             ::IsWindowVisible(content()) && ::GetParent(content()) == pSlider->GetSafeHwnd();
    };
    // The pane may still show from the row before.
    if (!slidOut()) {
      CRect rcTab = pArea->ItemClientRect(pArea->GetItem(nTab));
      pArea->ClientToScreen(&rcTab);
      input::Click(rcTab.CenterPoint());
    }
    if (!WaitFor(slidOut)) {
      ADD_FAILURE() << "the pane did not slide out";
      return NULL;
    }
    return FocusByClick(content());
  }
  // The screen centre of the view grid's first text cell.
  POINT GridTextCell() {
    CCellKindsGrid& grid = Main().Grid();
    CRect rcClient;
    grid.GetClientRect(&rcClient);
    for (int y = rcClient.top + 1; y < rcClient.bottom; y += 3) {
      CExtGridHitTestInfo ht(CPoint(30, y));
      grid.HitTest(ht, false, true);
      if (ht.IsValidInnerCell() && ht.m_nColNo == 0 && ht.m_nRowNo == 1) {
        POINT pt = ht.m_rcCell.CenterPoint();
        grid.ClientToScreen(&pt);
        return pt;
      }
    }
    return POINT{-1, -1};
  }
  // A click on the grid's text cell, F2 opens the cell's editor, Esc closes
  // it and gives the focus back to the grid.
  HWND FocusGridAfterEditor() {
    const HWND hWndGrid = Main().Grid().GetSafeHwnd();
    const POINT pt = GridTextCell();
    if (pt.x < 0) {
      ADD_FAILURE() << "the grid shows no text cell";
      return NULL;
    }
    // A click on the cell the grid has the focus at already opens the
    // cell's editor at once; F2 opens it otherwise.
    const HWND hWndFocus = FocusBySteps({
        {"the text cell clicked", nullptr, [=] { raw::Click(pt); }},
        {"the grid or the cell's editor has the focus",
         [=] {
           return (::GetFocus() == hWndGrid || ::IsChild(hWndGrid, ::GetFocus())) && !raw::IsDown(VK_LBUTTON);
         },
         [=] {
           if (::GetFocus() == hWndGrid) raw::Tap(VK_F2);
         }},
        {"the cell's editor has the focus", [=] { return ::IsChild(hWndGrid, ::GetFocus()) != FALSE; },
         [] { raw::Tap(VK_ESCAPE); }},
        {"the grid has the focus back", [=] { return ::GetFocus() == hWndGrid; }, nullptr},
    });
    return hWndFocus == hWndGrid ? hWndFocus : HWND(NULL);
  }
  // A click into the Standard bar's Find field edits it; Esc ends the
  // editing and the field gives the focus away.
  HWND FocusAfterFindField() {
    CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(Main().GetControlBar(ID_SC_BAR_STANDARD));
    const int nField = pBar != NULL ? pBar->FindButtonByCommand(ID_SC_FIND_TEXT) : -1;
    if (nField < 0) {
      ADD_FAILURE() << "the Standard bar has no Find field";
      return NULL;
    }
    CRect rc = pBar->GetButton(nField)->CalcPaintRect();
    pBar->ClientToScreen(&rc);
    const POINT pt = rc.CenterPoint();
    const HWND hWndBar = pBar->GetSafeHwnd();
    return FocusBySteps({
        {"the Find field clicked", nullptr, [=] { raw::Click(pt); }},
        {"the Find field edits", [=] { return ::IsChild(hWndBar, ::GetFocus()) != FALSE; },
         [] { raw::Tap(VK_ESCAPE); }},
        {"the Find field gave the focus away",
         [=] { return ::GetFocus() != NULL && !::IsChild(hWndBar, ::GetFocus()); }, nullptr},
    });
  }
  // Tools > Customize, as the menu sends it, and the form's Close button
  // clicked.
  HWND FocusAfterCustomizeForm() {
    Main().PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
    return FocusBySteps({
        {"the customize form shows",
         [&] {
           const HWND hWndForm = Main().GetCustomizeFormHwnd();
           return ::IsWindowVisible(hWndForm) && ::IsWindowVisible(::GetDlgItem(hWndForm, IDCANCEL));
         },
         [&] {
           CRect rc;
           ::GetWindowRect(::GetDlgItem(Main().GetCustomizeFormHwnd(), IDCANCEL), &rc);
           raw::Click(rc.CenterPoint());
         }},
        {"customize mode ended", [&] { return !Main().IsCustomizeMode() && ::GetFocus() != NULL; }, nullptr},
    });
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
      {"the floating Notes edit", [&] { return FocusByClick(PaneContent(ID_SC_PANE_NOTES)); }},
      {"the auto-hidden Toolbox edit", [&] { return FocusAutoHidden(main.ToolboxPane()); }},
      {"the view grid after its cell editor closed", [&] { return FocusGridAfterEditor(); }},
      {"the window the Find field gave the focus to", [&] { return FocusAfterFindField(); }},
      {"the window the customize form left the focus with", [&] { return FocusAfterCustomizeForm(); }},
  };
  const HWND hWndNotes = PaneContent(ID_SC_PANE_NOTES);
  ASSERT_TRUE(main.NotesPane().IsInFloatingFrame());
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
      // The floating pane the frame owns still shows above it, whatever
      // the frame's windows were given.
      EXPECT_TRUE(WaitFor([&] { return ShowsAtItsPoint(hWndNotes); })) << "Notes is covered";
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
    input::Chord({VK_MENU}, 'V');
    Seen seen;
    ASSERT_TRUE(WaitFor([&] { return (seen = SeenOn(bar)).nMenuOf == ButtonOf(bar, 'V'); })) << seen;
    CExtPopupMenuWnd* pView = ShownMenu();
    ASSERT_NE(nullptr, pView);
    // The first item is highlighted once the opening menu has settled,
    // which under load can come after the menu window shows.
    INT nLook = -1;
    ASSERT_TRUE(WaitFor([&] { return (nLook = pView->GetCurrentItemIndex()) >= 0; }));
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
