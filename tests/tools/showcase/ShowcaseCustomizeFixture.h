#pragma once
// The fixture of the journeys through the showcase's tool bars: the docking
// frame shown in front, steps run from a timer (so they go on inside the
// customize loop, a dialog or a menu a click opens) with a deadline each,
// and a teardown that closes whatever a stopped journey left open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace showcase_customize {

using customize_fixtures::StepRunner;
using Step = StepRunner::Step;
namespace raw = customize_fixtures::raw;

inline CExtToolControlBar& BarOf(CMainFrame& main, UINT nID) {
  return *static_cast<CExtToolControlBar*>(main.GetControlBar(nID));
}

inline int IndexOf(CExtToolControlBar& bar, UINT nCmdID) { return bar.FindButtonByCommand(nCmdID); }

// The button's rectangle on the screen.
inline CRect ButtonRectOf(CExtToolControlBar& bar, int nIndex) {
  return customize_fixtures::ButtonScreenRect(bar, nIndex);
}

inline POINT CenterOf(CExtToolControlBar& bar, UINT nCmdID) {
  return customize_fixtures::ButtonScreenCenter(bar, nCmdID);
}

// A pressed button is seen by the window once no button message waits.
inline bool PressSeen() { return raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; }
inline bool ReleaseSeen() { return !raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; }

// Opens a colour button's palette by a click on its arrow, as a person does,
// and gives the palette, its cell of clr and that cell's screen centre.
inline ::testing::AssertionResult OpenPaletteAtColor(CExtToolControlBar& bar, CExtBarColorButton* pButton,
                                                      COLORREF clr, CExtPopupColorMenuWnd*& pPalette,
                                                      int& nCell, CPoint& ptCell) {
  CPoint ptArrow = pButton->DropDownArea().CenterPoint();
  bar.ClientToScreen(&ptArrow);
  testing_support::input::Click(ptArrow);
  if (!testing_support::WaitFor(
          [] { return dynamic_cast<CExtPopupColorMenuWnd*>(showcase_fixtures::ShownMenu()) != nullptr; }))
    return ::testing::AssertionFailure() << "the arrow opened no palette";
  pPalette = static_cast<CExtPopupColorMenuWnd*>(showcase_fixtures::ShownMenu());
  for (int i = 0; i < pPalette->GetColorCount(); ++i)
    if (pPalette->GetColorAt(i) == clr) {
      nCell = i;
      ptCell = pPalette->GetCellRect(i).CenterPoint();
      pPalette->ClientToScreen(&ptCell);
      return ::testing::AssertionSuccess();
    }
  return ::testing::AssertionFailure() << "the palette has no cell of the colour";
}

// Where this thread's message box first showed: the place a person sees it
// appear, before any later move. The hook is set by the journey that asks.
inline CRect g_rcQuestionFirstShown;
inline HHOOK g_hQuestionShowHook = NULL;

inline LRESULT CALLBACK QuestionShowHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (nCode == HC_ACTION && pMsg->message == WM_WINDOWPOSCHANGED && g_rcQuestionFirstShown.IsRectEmpty() &&
      (reinterpret_cast<const WINDOWPOS*>(pMsg->lParam)->flags & SWP_SHOWWINDOW) != 0) {
    char szClass[16] = {};
    ::GetClassNameA(pMsg->hwnd, szClass, sizeof szClass);
    if (std::string(szClass) == "#32770" && ::GetDlgItem(pMsg->hwnd, 0xFFFF) != NULL)
      ::GetWindowRect(pMsg->hwnd, &g_rcQuestionFirstShown);
  }
  return ::CallNextHookEx(g_hQuestionShowHook, nCode, wParam, lParam);
}

class ShowcaseCustomizeTest : public showcase_fixtures::ShowcaseTest {
 protected:
  void TearDown() override {
    // A journey stopped half-way leaves neither a menu nor customize mode.
    CExtPopupMenuWnd::CancelMenuTracking();
    if (m_frames.pMain != nullptr && ::IsWindow(m_hWndMain) && Main().IsCustomizeMode()) Main().EndCustomize();
    ShowcaseTest::TearDown();
  }
  // The docking frame shown in front, the ribbon frame out of the way.
  bool StartInFront() {
    if (!showcase::InstallLook(showcase::kStartLook) || !Start()) return false;
    ::ShowWindow(m_hWndRibbon, SW_HIDE);
    return testing_support::WaitFor([&] {
      ::SetForegroundWindow(m_hWndMain);
      return ::GetForegroundWindow() == m_hWndMain && !::IsWindowVisible(m_hWndRibbon);
    });
  }
  CMainFrame& Main() { return *m_frames.pMain; }
  HWND FormHwnd() { return Main().GetCustomizeFormHwnd(); }
  CPropertyPage* ShowPage(CRuntimeClass* pClass) {
    return customize_fixtures::ShowFormPage(
        static_cast<CExtCustomizeForm*>(CWnd::FromHandlePermanent(FormHwnd())), pClass);
  }
  // The first step: the form shows, in front, and is moved to the screen's
  // bottom right corner, out of the way of the tool bars.
  Step FormShownStep() {
    return {"the customize form shows",
            [&] { return ::IsWindowVisible(FormHwnd()) && ::GetForegroundWindow() == FormHwnd(); },
            [&] {
              RECT rc = {};
              ::GetWindowRect(FormHwnd(), &rc);
              const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
              ::SetWindowPos(FormHwnd(), NULL, cxScreen - (rc.right - rc.left), cyScreen - (rc.bottom - rc.top), 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }};
  }
  // Runs customize mode, opened as Tools > Customize opens it, with the
  // steps; false when a step did not come or the mode did not end.
  bool RunCustomize(std::vector<Step> steps, std::string* pStuck) {
    StepRunner runner(std::move(steps), [&] {
      CExtPopupMenuWnd::CancelMenuTracking();
      // A dialog a step opened over the form is cancelled too: its modal
      // loop would hold the run inside it.
      if (const HWND hWndDialog = showcase_fixtures::FindOtherDialog(FormHwnd()))
        ::PostMessage(hWndDialog, WM_COMMAND, IDCANCEL, 0);
      Main().EndCustomize();
    });
    Main().PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
    const bool bEnded = testing_support::WaitFor([&] { return runner.Done() && !Main().IsCustomizeMode(); });
    *pStuck = runner.Stuck();
    return bEnded && pStuck->empty();
  }
  // Runs the steps outside customize mode; false when a step did not come
  // in time. A stopped run closes the menus it opened.
  bool RunSteps(std::vector<Step> steps, std::string* pStuck) {
    const DWORD dwLimit = testing_support::kWaitMs * DWORD(steps.size() + 1);
    StepRunner runner(std::move(steps), [] { CExtPopupMenuWnd::CancelMenuTracking(); });
    testing_support::WaitFor([&] { return runner.Done() || runner.Stopped(); }, dwLimit);
    *pStuck = runner.Done() ? std::string() : runner.Stuck() + (runner.Stopped() ? "" : " (no end)");
    return pStuck->empty();
  }
  // The steps of a command dragged from the Commands page (category, the
  // command's row) and dropped onto the button of the bar at the point the
  // function gives; the drag is the press and two moves.
  void AddDragFromCommandsPage(std::vector<Step>& steps, const char* pszCategory, UINT nCmdID,
                               CExtToolControlBar& bar, std::function<POINT()> dropPoint) {
    auto* pState = new DragState;  // freed by the last step
    steps.push_back({"the Commands page shows",
                     [=] {
                       pState->pPage = static_cast<CExtCustomizePageCommands*>(
                           ShowPage(RUNTIME_CLASS(CExtCustomizePageCommands)));
                       return pState->pPage != nullptr && pState->pPage->m_wndCategories.GetCount() > 0;
                     },
                     [=] {
                       CListBox& categories = pState->pPage->m_wndCategories;
                       const int nRow = customize_fixtures::FindRow(categories, pszCategory);
                       if (nRow >= 0) raw::Click(customize_fixtures::RowPoint(categories, nRow, 30));
                     }});
    steps.push_back({"the category's commands show",
                     [=] {
                       CExtCustomizeCommandListBox& list = pState->pPage->m_wndCommands;
                       pState->nRow = -1;
                       for (int i = 0; i < list.GetCount(); ++i)
                         if (list.GetRowNode(i) != NULL && list.GetRowNode(i)->GetCmdId(false) == nCmdID)
                           pState->nRow = i;
                       return ReleaseSeen() && pState->nRow >= 0;
                     },
                     [=] {
                       CExtCustomizeCommandListBox& list = pState->pPage->m_wndCommands;
                       list.SetTopIndex(pState->nRow);
                       pState->ptPress = customize_fixtures::RowPoint(list, pState->nRow, 30);
                       raw::MoveTo(pState->ptPress);
                       raw::Down(pState->ptPress);
                     }});
    steps.push_back({"the command's row is pressed", [] { return PressSeen(); },
                     [=] {
                       // Straight to the drop point: the first move leaves the
                       // list at once, the second one is over the bar.
                       pState->ptDrop = dropPoint();
                       raw::MoveTo(POINT{pState->ptDrop.x, pState->ptDrop.y + 1});
                       raw::MoveTo(pState->ptDrop);
                     }});
    steps.push_back({"the bar marks where the command goes",
                     [=, &bar] { return bar.GetDropTargetButton() != NULL; },
                     [=] { raw::Up(pState->ptDrop); }});
    steps.push_back({"dropped",
                     [=] { return Main().GetDraggedNode() == nullptr && ReleaseSeen(); },
                     [=] { delete pState; }});
  }

  struct DragState {
    CExtCustomizePageCommands* pPage = nullptr;
    int nRow = -1;
    POINT ptPress = {}, ptDrop = {};
  };
};

}  // namespace showcase_customize
