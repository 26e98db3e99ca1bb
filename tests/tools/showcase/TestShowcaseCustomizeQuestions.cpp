// The customize form's other questions show centred on the window they are
// asked over, as Reset's does (its journey is TestShowcaseCustomizeForm's):
// a blank name in the New tool bar dialog, Delete of the user tool bar then
// made, Reset All on the Keyboard page and the reset of the usage data on
// the Options page. Each is asked by a real click and answered No (or OK)
// by a real click; where the box first showed is where it stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"

using showcase_customize::g_hQuestionShowHook;
using showcase_customize::g_rcQuestionFirstShown;
using showcase_customize::QuestionShowHookProc;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using showcase_fixtures::FindOtherDialog;
using showcase_fixtures::FindShownThreadWindow;
using showcase_fixtures::IsDialogWindow;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

namespace {

// The shown message box of this thread that the window owns; NULL when none.
HWND MessageBoxOwnedBy(HWND hWndOwner) {
  return FindShownThreadWindow([=](HWND hWnd) {
    return IsDialogWindow(hWnd) && ::GetDlgItem(hWnd, 0xFFFF) != NULL && ::GetWindow(hWnd, GW_OWNER) == hWndOwner;
  });
}

CRect ScreenRectOf(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// One box as it was asked: the window it was asked over and where both lay.
struct Asked {
  std::string name;
  CRect rcOver, rcBox, rcFirstShown;
};

}  // namespace

TEST_F(ShowcaseCustomizeTest, TheFormsOtherQuestionsShowCentredOnTheWindowTheyAreAskedOver) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  // The program's application object: the framework's message boxes go
  // through it.
  CWinApp app("ShowcaseCustomizeQuestionsTests");
  app.m_pMainWnd = &main;
  CExtCustomizePageToolbars* pToolbars = nullptr;
  HWND hWndNameDialog = NULL;
  std::vector<Asked> asked;
  std::vector<Step> steps = {FormShownStep()};

  // A box asked by a click on the button the function gives, once ready
  // holds, over the window the other function gives; answered by a click on
  // No, or OK when it has only that.
  auto Ask = [&](const std::string& name, std::function<bool()> ready, std::function<HWND()> button,
                 std::function<HWND()> over) {
    steps.push_back({name + ": ready", [=] { return ready() && ReleaseSeen(); },
                     [=] {
                       g_rcQuestionFirstShown.SetRectEmpty();
                       raw::Click(customize_fixtures::CenterOf(button()));
                     }});
    steps.push_back({name + ": the box shows", [=] { return MessageBoxOwnedBy(over()) != NULL && ReleaseSeen(); },
                     [=, &asked] {
                       const HWND hWndBox = MessageBoxOwnedBy(over());
                       asked.push_back({name, ScreenRectOf(over()), ScreenRectOf(hWndBox), g_rcQuestionFirstShown});
                       HWND hWndAnswer = ::GetDlgItem(hWndBox, IDNO);
                       if (hWndAnswer == NULL) hWndAnswer = ::GetDlgItem(hWndBox, IDOK);
                       raw::Click(customize_fixtures::CenterOf(hWndAnswer));
                     }});
    steps.push_back({name + ": answered", [=] { return MessageBoxOwnedBy(over()) == NULL && ReleaseSeen(); },
                     nullptr});
  };
  auto Form = [this] { return FormHwnd(); };

  // New opens the name dialog; OK on its empty name warns over it.
  steps.push_back({"the Toolbars page shows",
                   [&] {
                     pToolbars = static_cast<CExtCustomizePageToolbars*>(ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
                     return pToolbars != nullptr && ReleaseSeen();
                   },
                   [&] { raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnCreate.m_hWnd)); }});
  Ask(
      "a blank tool bar name",
      [&] { return (hWndNameDialog = FindOtherDialog(FormHwnd())) != NULL; },
      [&] { return ::GetDlgItem(hWndNameDialog, IDOK); }, [&] { return hWndNameDialog; });
  // A name typed and Enter: the user tool bar is made and selected.
  steps.push_back({"the name dialog takes a name", [&] { return ::GetFocus() == ::GetDlgItem(hWndNameDialog, IDC_EXT_TOOLBAR_NAME); },
                   [&] {
                     raw::Type("Mine");
                     raw::Tap(VK_RETURN);
                   }});
  Ask(
      "Delete", [&] { return main.GetUserBars().GetSize() == 1 && pToolbars->m_btnDelete.IsWindowEnabled(); },
      [&] { return pToolbars->m_btnDelete.m_hWnd; }, Form);
  Ask(
      "Reset All",
      [&] {
        auto* pKeyboard = static_cast<CExtCustomizePageKeyboard*>(ShowPage(RUNTIME_CLASS(CExtCustomizePageKeyboard)));
        return pKeyboard != nullptr && pKeyboard->m_btnResetAll.IsWindowEnabled();
      },
      [&] {
        return static_cast<CExtCustomizePageKeyboard*>(ShowPage(RUNTIME_CLASS(CExtCustomizePageKeyboard)))
            ->m_btnResetAll.m_hWnd;
      },
      Form);
  Ask(
      "Reset the usage data",
      [&] {
        CPropertyPage* pParms = ShowPage(RUNTIME_CLASS(CExtCustomizePageParms));
        return pParms != nullptr && ::IsWindowEnabled(::GetDlgItem(pParms->m_hWnd, IDC_EXT_OPT_RESET_USAGE));
      },
      [&] { return ::GetDlgItem(ShowPage(RUNTIME_CLASS(CExtCustomizePageParms))->m_hWnd, IDC_EXT_OPT_RESET_USAGE); },
      Form);
  steps.push_back({"every box is answered", [&] { return ReleaseSeen(); },
                   [&] { raw::Click(customize_fixtures::CenterOf(::GetDlgItem(FormHwnd(), IDCANCEL))); }});

  g_hQuestionShowHook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, QuestionShowHookProc, NULL, ::GetCurrentThreadId());
  std::string stuck;
  const bool bRan = RunCustomize(std::move(steps), &stuck);
  app.m_pMainWnd = NULL;
  if (g_hQuestionShowHook != NULL) ::UnhookWindowsHookEx(g_hQuestionShowHook);
  g_hQuestionShowHook = NULL;
  EXPECT_TRUE(bRan) << stuck;
  ASSERT_EQ(4u, asked.size());
  for (const Asked& box : asked) {
    SCOPED_TRACE(box.name);
    EXPECT_LE(std::abs(box.rcBox.CenterPoint().x - box.rcOver.CenterPoint().x), 1);
    EXPECT_LE(std::abs(box.rcBox.CenterPoint().y - box.rcOver.CenterPoint().y), 1);
    EXPECT_EQ(box.rcBox, box.rcFirstShown) << "the box showed first where it stays";
  }
  EXPECT_EQ(1, main.GetUserBars().GetSize()) << "No kept the user tool bar";
  EXPECT_TRUE(Close());
}
