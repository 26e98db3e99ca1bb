// The customize form in the showcase's docking frame, used by real mouse
// input: Tools > Customize opens it centred on the frame, clear of the bars
// commands are dropped on, and Close leaves every bar and pane where it was;
// a command dropped from the Commands page, and a title of the menu bar,
// are selected by a click and offer their menus while customizing; Reset's
// question shows centred on the form and is modal to it, and the frame
// takes commands once the form is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/toolbars/CExtBarContentExpandButton.h"

using showcase_customize::BarOf;
using showcase_customize::CenterOf;
using showcase_customize::g_hQuestionShowHook;
using showcase_customize::g_rcQuestionFirstShown;
using showcase_customize::IndexOf;
using showcase_customize::QuestionShowHookProc;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

namespace {

// Where the frame's bars, panes and view are on the screen, one line each:
// what a person sees move.
std::string FrameLayoutOf(CMainFrame& main) {
  std::ostringstream os;
  auto line = [&os](const char* pszWhat, HWND hWnd) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    os << pszWhat << " " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << "\n";
  };
  for (POSITION pos = main.m_listControlBars.GetHeadPosition(); pos != NULL;) {
    auto* pBar = static_cast<CControlBar*>(main.m_listControlBars.GetNext(pos));
    if (pBar == NULL || !::IsWindowVisible(pBar->GetSafeHwnd())) continue;
    CString strName;
    pBar->GetWindowText(strName);
    line(strName.IsEmpty() ? pBar->GetRuntimeClass()->m_lpszClassName : static_cast<const char*>(strName),
         pBar->GetSafeHwnd());
  }
  line("view", main.Grid().GetSafeHwnd());
  return os.str();
}

// The menu bar's button with the caption (without "&"), -1 when none.
int MenuBarButtonOf(CExtMenuControlBar& bar, const char* pszCaption) {
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CString strText = bar.GetButton(i)->CaptionText();
    strText.Remove('&');
    if (strText == pszCaption) return i;
  }
  return -1;
}

CRect CustomizeFormScreenRect(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// The message boxes this thread shows.
std::vector<HWND> CustomizeQuestionsShown() {
  std::vector<HWND> boxes;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        char szClass[16] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        if (::IsWindowVisible(hWnd) && std::string(szClass) == "#32770" && ::GetDlgItem(hWnd, 0xFFFF) != NULL)
          reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

// A point of the button that the box does not cover: where a person can
// click the button while the box shows. (-1, -1) when the box covers it.
POINT CustomizeButtonPointBeside(HWND hWndButton, HWND hWndBox) {
  const CRect rcButton = CustomizeFormScreenRect(hWndButton), rcBox = CustomizeFormScreenRect(hWndBox);
  const CPoint c = rcButton.CenterPoint();
  for (const POINT pt : {POINT{c.x, c.y}, POINT{rcButton.right - 4, c.y}, POINT{rcButton.left + 4, c.y},
                         POINT{c.x, rcButton.top + 3}, POINT{c.x, rcButton.bottom - 4}})
    if (!rcBox.PtInRect(pt)) return pt;
  return POINT{-1, -1};
}

}  // namespace

TEST_F(ShowcaseCustomizeTest, ToolsCustomizeOpensTheFormCentredOnTheFrameAndCloseLeavesEveryBarWhereItWas) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtMenuControlBar& menuBar = main.MenuBar();
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  CExtToolControlBar& format = BarOf(main, ID_SC_BAR_FORMAT);
  const int nTools = MenuBarButtonOf(menuBar, "Tools");
  ASSERT_GE(nTools, 0);
  ASSERT_NE(nullptr, format.GetChevronButton());
  ASSERT_GT(format.GetChevronButton()->HiddenButtons().GetSize(), 0)
      << "the Formatting bar shares its row and hides its last buttons";
  const std::string before = FrameLayoutOf(main);
  CRect rcForm, rcFrame, rcMenuBar, rcStandard, rcStandardMeanwhile, rcFormatMeanwhile;
  INT_PTR nHiddenMeanwhile = -1;
  std::vector<Step> steps = {
      {"Tools is clicked", [] { return ReleaseSeen(); },
       [&] { raw::Click(customize_fixtures::ButtonScreenRect(menuBar, nTools).CenterPoint()); }},
      {"the Tools menu shows",
       [] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_SC_CUSTOMIZE) >= 0; },
       [] { raw::Click(ItemCenter(ShownMenu(), ShownMenu()->FindItemByCmdID(ID_SC_CUSTOMIZE))); }},
      {"the customize form shows",
       [&] { return ::IsWindowVisible(FormHwnd()) && !CExtPopupMenuWnd::IsMenuTracking() && ReleaseSeen(); },
       [&] {
         rcForm = CustomizeFormScreenRect(FormHwnd());
         rcFrame = CustomizeFormScreenRect(main.GetSafeHwnd());
         rcMenuBar = CustomizeFormScreenRect(menuBar.GetSafeHwnd());
         rcStandardMeanwhile = CustomizeFormScreenRect(standard.GetSafeHwnd());
         rcFormatMeanwhile = CustomizeFormScreenRect(format.GetSafeHwnd());
         nHiddenMeanwhile = format.GetChevronButton()->HiddenButtons().GetSize();
         raw::Click(customize_fixtures::CenterOf(::GetDlgItem(FormHwnd(), IDCANCEL)));
       }},
      {"Close ended customizing", [&] { return !main.IsCustomizeMode() && FormHwnd() == NULL; }, nullptr},
  };
  customize_fixtures::StepRunner runner(std::move(steps), [&] {
    CExtPopupMenuWnd::CancelMenuTracking();
    if (main.IsCustomizeMode()) main.EndCustomize();
  });
  ASSERT_TRUE(WaitFor([&] { return runner.Done() || runner.Stopped(); },
                      testing_support::kWaitMs * 5))
      << runner.Stuck();
  ASSERT_TRUE(runner.Done()) << runner.Stuck();

  // Where the form opened.
  const CPoint ptForm = rcForm.CenterPoint(), ptFrame = rcFrame.CenterPoint();
  EXPECT_LE(std::abs(ptForm.x - ptFrame.x), 1) << "centred on the frame: " << rcForm.left << "," << rcForm.top;
  EXPECT_LE(std::abs(ptForm.y - ptFrame.y), 1) << "centred on the frame: " << rcForm.left << "," << rcForm.top;
  CRect rcOverlap;
  EXPECT_FALSE(rcOverlap.IntersectRect(&rcForm, &rcMenuBar)) << "clear of the menu bar";
  EXPECT_FALSE(rcOverlap.IntersectRect(&rcForm, &rcStandardMeanwhile)) << "clear of the Standard bar";
  // While customizing the Formatting bar had a row of its own, where every
  // button showed; afterwards every bar, pane and the view are back.
  EXPECT_GE(rcFormatMeanwhile.top, rcStandardMeanwhile.bottom);
  EXPECT_EQ(0, nHiddenMeanwhile);
  std::string after;
  EXPECT_TRUE(WaitFor([&] { return (after = FrameLayoutOf(main)) == before; }))
      << "before:\n" << before << "after:\n" << after;
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseCustomizeTest, ACommandDroppedFromTheCommandsPageIsSelectedByAClickAndOffersItsMenu) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  ASSERT_LT(IndexOf(standard, ID_SC_ALIGN_LEFT), 0) << "Align Left is not on the Standard bar yet";
  bool bMenuOffered = false;
  std::vector<Step> steps = {FormShownStep()};
  AddDragFromCommandsPage(steps, "Format", ID_SC_ALIGN_LEFT, standard, [&] {
    const CRect rc = customize_fixtures::ButtonScreenRect(standard, IndexOf(standard, ID_SC_CUT));
    return POINT{rc.left + 2, rc.CenterPoint().y};
  });
  steps.push_back({"Align Left is on the bar, nothing selected",
                   [&] { return IndexOf(standard, ID_SC_ALIGN_LEFT) >= 0 && main.GetSelectedButton() == NULL; },
                   [&] { raw::Click(CenterOf(standard, ID_SC_ALIGN_LEFT)); }});
  steps.push_back({"the click selects Align Left",
                   [&] {
                     return main.GetSelectedButton() == standard.GetButton(IndexOf(standard, ID_SC_ALIGN_LEFT)) &&
                            main.GetDraggedNode() == nullptr && ReleaseSeen();
                   },
                   [&] { raw::Click(CenterOf(standard, ID_SC_ALIGN_LEFT), true); }});
  steps.push_back({"the right click opens its menu",
                   [] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_EXT_BTN_EDIT_IMAGE) >= 0; },
                   [&] {
                     bMenuOffered = true;
                     CExtPopupMenuWnd::CancelMenuTracking();
                   }});
  steps.push_back({"done", [] { return !CExtPopupMenuWnd::IsMenuTracking(); }, [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck;
  EXPECT_TRUE(bMenuOffered);
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseCustomizeTest, ResetsQuestionShowsCentredOnTheFormIsModalToItAndTheFrameTakesCommandsAfterClose) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  // The program's application object, whose main window is the docking
  // frame: the framework's message boxes go through it.
  CWinApp app("ShowcaseCustomizeFormTests");
  app.m_pMainWnd = &main;
  CExtCustomizePageToolbars* pToolbars = nullptr;
  std::vector<HWND> questions, questionsAfterClick;
  bool bFormOpenAfterClick = false;
  CRect rcForm, rcQuestion;
  HWND hWndSeen = NULL;
  std::vector<Step> steps = {FormShownStep()};
  steps.push_back({"the Toolbars page shows",
                   [&] {
                     pToolbars = static_cast<CExtCustomizePageToolbars*>(ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
                     return pToolbars != nullptr && pToolbars->m_wndList.GetCount() > 0 && ReleaseSeen();
                   },
                   [&] {
                     const int nRow = pToolbars->m_wndList.FindBarRow(&BarOf(main, ID_SC_BAR_STANDARD));
                     if (nRow >= 0) raw::Click(customize_fixtures::RowPoint(pToolbars->m_wndList, nRow, 60));
                   }});
  steps.push_back({"Standard is chosen", [&] { return pToolbars->m_btnReset.IsWindowEnabled() && ReleaseSeen(); },
                   [&] {
                     g_rcQuestionFirstShown.SetRectEmpty();
                     g_hQuestionShowHook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, QuestionShowHookProc, NULL,
                                                               ::GetCurrentThreadId());
                     raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd));
                   }});
  steps.push_back({"the question shows",
                   [&] { return (questions = CustomizeQuestionsShown()).size() == 1 && ReleaseSeen(); },
                   [&] {
                     rcForm = CustomizeFormScreenRect(FormHwnd());
                     rcQuestion = CustomizeFormScreenRect(questions[0]);
                     // What the screen shows in the middle of the form: the question.
                     hWndSeen = ::GetAncestor(::WindowFromPoint(rcForm.CenterPoint()), GA_ROOT);
                     // Reset... once more, where the question leaves it in view.
                     const POINT pt = CustomizeButtonPointBeside(pToolbars->m_btnReset.m_hWnd, questions[0]);
                     if (pt.x >= 0) raw::Click(pt);
                   }});
  steps.push_back({"the second click is taken",
                   [&] { return ReleaseSeen() && !CExtPopupMenuWnd::IsMenuTracking(); },
                   [&] {
                     questionsAfterClick = CustomizeQuestionsShown();
                     bFormOpenAfterClick = ::IsWindowVisible(FormHwnd()) && main.IsCustomizeMode();
                     for (HWND hWndBox : questionsAfterClick)
                       if (hWndBox != questions[0]) ::PostMessageA(hWndBox, WM_COMMAND, IDNO, 0);
                     raw::Click(customize_fixtures::CenterOf(::GetDlgItem(questions[0], IDYES)));
                   }});
  steps.push_back({"the question is answered",
                   [&] { return CustomizeQuestionsShown().empty() && ReleaseSeen(); },
                   [&] { raw::Click(customize_fixtures::CenterOf(::GetDlgItem(FormHwnd(), IDCANCEL))); }});
  std::string stuck;
  const bool bRan = RunCustomize(std::move(steps), &stuck);
  app.m_pMainWnd = NULL;
  if (g_hQuestionShowHook != NULL) ::UnhookWindowsHookEx(g_hQuestionShowHook);
  g_hQuestionShowHook = NULL;
  EXPECT_TRUE(bRan) << stuck;
  ASSERT_EQ(1u, questions.size());
  // The question on the form, in its middle, where it first showed.
  CRect rcCommon;
  EXPECT_TRUE(rcCommon.IntersectRect(&rcForm, &rcQuestion) && rcCommon == rcQuestion) << "the question lies on the form";
  EXPECT_LE(std::abs(rcQuestion.CenterPoint().x - rcForm.CenterPoint().x), 1);
  EXPECT_LE(std::abs(rcQuestion.CenterPoint().y - rcForm.CenterPoint().y), 1);
  EXPECT_EQ(questions[0], hWndSeen) << "the question shows over the form's middle";
  EXPECT_EQ(rcQuestion, g_rcQuestionFirstShown) << "the question showed first where it stays";
  EXPECT_EQ(questions, questionsAfterClick) << "a click on the form while the question shows asks nothing more";
  EXPECT_TRUE(bFormOpenAfterClick);

  // The frame takes commands: View opens its menu, and the panes' content
  // is enabled again.
  EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(main.GetSafeHwnd()) && ::IsWindowEnabled(main.Grid().GetSafeHwnd()); }));
  const int nView = MenuBarButtonOf(main.MenuBar(), "View");
  ASSERT_GE(nView, 0);
  testing_support::input::Click(customize_fixtures::ButtonScreenRect(main.MenuBar(), nView).CenterPoint());
  EXPECT_TRUE(WaitFor([] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_SC_BAR_STANDARD) >= 0; }))
      << "the View menu opens";
  CExtPopupMenuWnd::CancelMenuTracking();
  for (UINT nPane : {ID_SC_PANE_OUTPUT, ID_SC_PANE_SEARCH}) {
    CControlBar* pPane = main.GetControlBar(nPane);
    ASSERT_NE(nullptr, pPane);
    const HWND hWndContent = ::GetWindow(pPane->GetSafeHwnd(), GW_CHILD);
    EXPECT_TRUE(::IsWindowEnabled(hWndContent)) << "the pane's text is not grey";
  }
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseCustomizeTest, AMenuBarTitleClickedWhileCustomizingIsSelectedAndOpensItsMenuForCustomizing) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtMenuControlBar& menuBar = main.MenuBar();
  const int nFile = MenuBarButtonOf(menuBar, "File");
  ASSERT_GE(nFile, 0);
  const POINT ptFile = customize_fixtures::ButtonScreenRect(menuBar, nFile).CenterPoint();
  bool bItemsShown = false, bMenuOffered = false;
  std::vector<Step> steps = {FormShownStep()};
  steps.push_back({"File is clicked", [] { return ReleaseSeen(); }, [&] { raw::Click(ptFile); }});
  steps.push_back({"File is selected and its menu opens for customizing",
                   [&] {
                     CExtPopupMenuWnd* pPopup = main.GetCustomizePopupMenu(true);
                     return main.GetSelectedButton() == menuBar.GetButton(nFile) && main.GetDraggedNode() == nullptr &&
                            ReleaseSeen() && pPopup != NULL && ::IsWindowVisible(pPopup->GetSafeHwnd()) &&
                            pPopup->IsAnimationFinished();
                   },
                   [&] {
                     bItemsShown = main.GetCustomizePopupMenu(true)->FindItemByCmdID(ID_SC_EXIT) >= 0;
                     raw::Click(ptFile, true);
                   }});
  steps.push_back({"the right click offers File's button menu",
                   [] { return ShownMenu() != nullptr && ShownMenu()->FindItemByCmdID(ID_EXT_BTN_DELETE) >= 0; },
                   [&] {
                     bMenuOffered = true;
                     CExtPopupMenuWnd::CancelMenuTracking();
                   }});
  steps.push_back({"done", [] { return !CExtPopupMenuWnd::IsMenuTracking(); }, [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck;
  EXPECT_TRUE(bItemsShown) << "the File menu's commands, to drag and drop";
  EXPECT_TRUE(bMenuOffered);
  EXPECT_TRUE(Close());
}
