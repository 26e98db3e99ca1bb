// The floating Notes pane stays where a person sees and reaches it, above
// its docking frame on the screen, after the journeys that move the
// keyboard focus into the frame: View > Folders chosen by clicks and by its
// keys, and in customize mode a bar's Reset answered Yes in its question
// and right clicks on bar buttons. What the screen shows at the pane's
// caption is compared with the pane's own picture of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/docking/CExtControlBar.h"

using showcase_customize::BarOf;
using showcase_customize::CenterOf;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
using Step = customize_fixtures::StepRunner::Step;
namespace input = testing_support::input;
namespace raw = customize_fixtures::raw;

namespace {

class ShowcaseFloatingPaneShownTest : public ShowcaseCustomizeTest {
 protected:
  HWND NotesFrame() { return Main().NotesPane().GetParentFrame()->GetSafeHwnd(); }
  // The screen shows the floating pane's caption, nothing over it.
  double NotesCaptionShare() {
    return showcase_fixtures::ShareOnScreen(NotesFrame(), showcase_fixtures::FloatingCaptionRows());
  }
  bool NotesOnScreen() { return NotesCaptionShare() > 0.9; }
  std::function<bool()> NotesHeldOnScreen() { return showcase_fixtures::Held([this] { return NotesOnScreen(); }); }
  bool NotesStaysOnScreen() { return WaitFor(NotesHeldOnScreen()); }
  std::string NotesSeen() {
    return "the screen shows " + std::to_string(int(NotesCaptionShare() * 100)) +
           "% of the Notes caption";
  }
  // The View menu's button on the menu bar: the fourth top-level menu.
  POINT ViewMenuPoint() { return customize_fixtures::ButtonScreenRect(Main().MenuBar(), 3).CenterPoint(); }
  CExtControlBar& Folders() { return *static_cast<CExtControlBar*>(Main().GetControlBar(ID_SC_PANE_FOLDERS)); }
  // The customize form at the screen's bottom left, away from the tool bars
  // and from the floating pane.
  Step FormAtBottomLeftStep() {
    return {"the customize form shows",
            [&] { return ::IsWindowVisible(FormHwnd()) && ::GetForegroundWindow() == FormHwnd(); },
            [&] {
              RECT rc = {};
              ::GetWindowRect(FormHwnd(), &rc);
              ::SetWindowPos(FormHwnd(), NULL, 0, ::GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top), 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }};
  }
};

}  // namespace

TEST_F(ShowcaseFloatingPaneShownTest, ViewFoldersByClicksAndByKeysLeavesTheFloatingPaneOnScreen) {
  ASSERT_TRUE(StartInFront());
  ASSERT_TRUE(Main().NotesPane().IsInFloatingFrame());
  ASSERT_TRUE(NotesStaysOnScreen()) << "as the frame starts, " << NotesSeen();
  ASSERT_TRUE(Folders().IsVisible());

  // View > Folders by two clicks hides the Folders page.
  input::Click(ViewMenuPoint());
  CExtPopupMenuWnd* pMenu = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    pMenu = ShownMenu();
    return pMenu != nullptr && pMenu->FindItemByCmdID(ID_SC_PANE_FOLDERS) >= 0;
  })) << "the View menu does not show";
  input::Click(ItemCenter(pMenu, pMenu->FindItemByCmdID(ID_SC_PANE_FOLDERS)));
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && !Folders().IsVisible(); }));
  EXPECT_TRUE(NotesStaysOnScreen()) << "after View > Folders clicked, " << NotesSeen();

  // Alt+V, O shows it again.
  input::Chord({VK_MENU}, 'V');
  ASSERT_TRUE(WaitFor([&] { return ShownMenu() != nullptr; })) << "Alt+V opens no menu";
  input::Tap('O');
  ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && Folders().IsVisible(); }));
  EXPECT_TRUE(NotesStaysOnScreen()) << "after Alt+V, O, " << NotesSeen();
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseFloatingPaneShownTest, ResetAnsweredYesAndRightClicksInCustomizeModeLeaveTheFloatingPaneOnScreen) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& format = BarOf(main, ID_SC_BAR_FORMAT);
  ASSERT_TRUE(NotesStaysOnScreen()) << "as the frame starts, " << NotesSeen();
  CExtCustomizePageToolbars* pToolbars = nullptr;
  HWND hWndQuestion = NULL;
  std::vector<Step> steps = {FormAtBottomLeftStep()};
  steps.push_back({"the Notes pane shows over the frame", [&] { return NotesOnScreen(); }, [&] {
                     pToolbars = static_cast<CExtCustomizePageToolbars*>(
                         ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
                     if (pToolbars == nullptr) return;
                     raw::Click(customize_fixtures::RowPoint(pToolbars->m_wndList,
                                                             pToolbars->m_wndList.FindBarRow(&format)));
                   }});
  steps.push_back({"the Formatting row is chosen",
                   [&] { return pToolbars != nullptr && pToolbars->m_btnReset.IsWindowEnabled() && ReleaseSeen(); },
                   [&] { raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd)); }});
  steps.push_back({"Reset asks its question",
                   [&] {
                     hWndQuestion = showcase_fixtures::FindOtherDialog(FormHwnd());
                     return hWndQuestion != NULL && ::GetDlgItem(hWndQuestion, IDYES) != NULL && ReleaseSeen();
                   },
                   [&] { raw::Click(customize_fixtures::CenterOf(::GetDlgItem(hWndQuestion, IDYES))); }});
  steps.push_back({"Yes is answered: the Notes pane shows over the frame",
                   [&, held = NotesHeldOnScreen()]() mutable {
                     return !::IsWindow(hWndQuestion) && ReleaseSeen() && held();
                   },
                   [&] { raw::Click(CenterOf(format, ID_SC_BOLD), true); }});
  // Right clicks on two buttons, each menu closed by Esc.
  for (UINT nCmdID : {ID_SC_ITALIC, ID_SC_UNDERLINE}) {
    steps.push_back({"a button's menu shows", [] { return ShownMenu() != nullptr; },
                     [] { raw::Tap(VK_ESCAPE); }});
    steps.push_back({"the menu is gone: the Notes pane shows over the frame",
                     [&, held = NotesHeldOnScreen()]() mutable {
                       return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen() && held();
                     },
                     [&, nCmdID] { raw::Click(CenterOf(format, nCmdID), true); }});
  }
  steps.push_back({"the last button's menu shows", [] { return ShownMenu() != nullptr; },
                   [] { raw::Tap(VK_ESCAPE); }});
  steps.push_back({"the last menu is gone: the Notes pane shows over the frame",
                   [&, held = NotesHeldOnScreen()]() mutable {
                     return !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen() && held();
                   },
                   [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck << "; " << NotesSeen();
  EXPECT_TRUE(NotesStaysOnScreen()) << "after customize mode, " << NotesSeen();
  EXPECT_TRUE(Close());
}
