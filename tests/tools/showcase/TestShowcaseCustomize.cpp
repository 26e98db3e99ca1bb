// Customizing the showcase's tool bars as a person does it, with real input
// on the shown docking frame: a bar moved, trimmed, added to and with a
// widened field comes back from Reset exactly as the program built it, a
// second Reset changes nothing and every button still answers; a command
// dragged out of the Commands page is the one pressed however fast the
// pointer leaves; one selection frame follows the clicked button; and the
// colour button's menu colours the button and tells the frame.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"

using customize_fixtures::MessageBoxAnswer;
using customize_fixtures::StepRunner;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;
using Step = StepRunner::Step;

namespace {

CExtToolControlBar& BarOf(CMainFrame& main, UINT nID) {
  return *static_cast<CExtToolControlBar*>(main.GetControlBar(nID));
}

// What a person can tell of a bar's buttons and what customizing relies
// on, one line per button (the chevron left out).
std::vector<std::string> Describe(CExtToolControlBar& bar) {
  std::vector<std::string> lines;
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pTBB = bar.GetButton(i);
    if (pTBB == bar.GetChevronButton()) continue;
    std::ostringstream os;
    if (pTBB->IsSeparatorItem()) {
      lines.push_back("separator");
      continue;
    }
    os << pTBB->GetRuntimeClass()->m_lpszClassName << " " << pTBB->CommandId();
    if (pTBB->IsKindOf(RUNTIME_CLASS(CExtBarTextFieldButton))) {
      auto* pField = static_cast<CExtBarTextFieldButton*>(pTBB);
      os << " text '" << pField->GetFieldText() << "' width " << pField->GetFieldWidth();
    }
    if (pTBB->IsKindOf(RUNTIME_CLASS(CExtBarColorButton)))
      os << " colour " << std::hex << static_cast<CExtBarColorButton*>(pTBB)->GetColor() << std::dec;
    if (pTBB->IsSplitDropDown()) os << " split";
    if ((pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0) os << " hidden";
    os << (pTBB->CommandNode(true) != NULL ? " basic node" : " NO basic node");
    os << (pTBB->CommandNode(false) != NULL ? " active node" : " NO active node");
    lines.push_back(os.str());
  }
  return lines;
}

int IndexOf(CExtToolControlBar& bar, UINT nCmdID) { return bar.FindButtonByCommand(nCmdID); }

CRect ScreenRectOf(CExtToolControlBar& bar, int nIndex) {
  CRect rc = bar.GetButton(nIndex)->CalcPaintRect();
  bar.ClientToScreen(&rc);
  return rc;
}

POINT CenterOf(CExtToolControlBar& bar, UINT nCmdID) {
  return ScreenRectOf(bar, IndexOf(bar, nCmdID)).CenterPoint();
}

// A pressed button is seen by the window once no button message waits.
bool PressSeen() { return raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; }
bool ReleaseSeen() { return !raw::IsDown(VK_LBUTTON) && HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0; }

// The row of the list whose text, without "&", is the text; -1 when none.
int FindRow(CListBox& list, const char* pszText) {
  for (int i = 0; i < list.GetCount(); ++i) {
    CString str;
    list.GetText(i, str);
    str.Remove('&');
    if (str == pszText) return i;
  }
  return -1;
}

POINT RowPoint(CListBox& list, int nRow) {
  RECT rc = {};
  list.GetItemRect(nRow, &rc);
  POINT pt = {rc.left + 30, (rc.top + rc.bottom) / 2};
  list.ClientToScreen(&pt);
  return pt;
}

class ShowcaseCustomizeTest : public ShowcaseTest {
 protected:
  // The docking frame shown in front, the ribbon frame out of the way.
  bool StartInFront() {
    if (!showcase::InstallLook(showcase::kStartLook) || !Start()) return false;
    ::ShowWindow(m_hWndRibbon, SW_HIDE);
    return WaitFor([&] {
      ::SetForegroundWindow(m_hWndMain);
      return ::GetForegroundWindow() == m_hWndMain && !::IsWindowVisible(m_hWndRibbon);
    });
  }
  CMainFrame& Main() { return *m_frames.pMain; }
  HWND FormHwnd() { return Main().GetCustomizeFormHwnd(); }
  CPropertyPage* ShowPage(CRuntimeClass* pClass) {
    auto* pForm = static_cast<CExtCustomizeForm*>(CWnd::FromHandlePermanent(FormHwnd()));
    if (pForm == nullptr) return nullptr;
    const CArray<CPropertyPage*, CPropertyPage*>& pages = pForm->GetFormPages();
    for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
      if (!pages[i]->IsKindOf(pClass)) continue;
      pForm->SetActivePage(int(i));
      return ::IsWindow(pages[i]->GetSafeHwnd()) ? pages[i] : nullptr;
    }
    return nullptr;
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
      Main().EndCustomize();
    });
    Main().PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
    const bool bEnded = WaitFor([&] { return runner.Done() && !Main().IsCustomizeMode(); });
    *pStuck = runner.Stuck();
    return bEnded && pStuck->empty();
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
                       const int nRow = FindRow(pState->pPage->m_wndCategories, pszCategory);
                       if (nRow >= 0) raw::Click(RowPoint(pState->pPage->m_wndCategories, nRow));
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
                       pState->ptPress = RowPoint(list, pState->nRow);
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

}  // namespace

TEST_F(ShowcaseCustomizeTest, ACommandDraggedOutOfTheCommandsPageInTwoMovesIsTheOnePressed) {
  ASSERT_TRUE(StartInFront());
  CExtToolControlBar& standard = BarOf(Main(), ID_SC_BAR_STANDARD);
  const int nExitBefore = IndexOf(standard, ID_SC_EXIT);
  ASSERT_LT(nExitBefore, 0) << "Exit is not on the Standard bar yet";
  const int nButtonsBefore = standard.CountButtons();
  std::vector<Step> steps = {FormShownStep()};
  // Dropped onto the left part of Cut: before it.
  AddDragFromCommandsPage(steps, "File", ID_SC_EXIT, standard, [&] {
    const CRect rc = ScreenRectOf(standard, IndexOf(standard, ID_SC_CUT));
    return POINT{rc.left + 2, rc.CenterPoint().y};
  });
  steps.push_back({"done", nullptr, [&] { Main().EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck;
  EXPECT_EQ(nButtonsBefore + 1, standard.CountButtons()) << "one command was added";
  const int nExit = IndexOf(standard, ID_SC_EXIT);
  EXPECT_GE(nExit, 0) << "the command pressed, Exit, is on the bar";
  EXPECT_EQ(nExit + 1, IndexOf(standard, ID_SC_CUT)) << "before Cut, where it was dropped";
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseCustomizeTest, ResetBringsBackTheCustomizedBarAsBuiltAndEveryButtonStillAnswers) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& format = BarOf(main, ID_SC_BAR_FORMAT);
  const std::vector<std::string> fresh = Describe(format);
  ASSERT_GE(fresh.size(), 10u);
  std::vector<std::string> customized, afterReset, afterSecondReset;
  MessageBoxAnswer answer(IDYES);
  POINT pt = {};
  int nFieldWidthBefore = 0;
  CExtCustomizePageToolbars* pToolbars = nullptr;
  std::vector<Step> steps = {FormShownStep()};
  // Moved: Bold goes after Underline.
  steps.push_back({"Bold is pressed", [] { return ReleaseSeen(); }, [&] {
                     pt = CenterOf(format, ID_SC_BOLD);
                     raw::MoveTo(pt);
                     raw::Down(pt);
                   }});
  steps.push_back({"Bold is dragged", [&] { return main.GetDraggedNode() != nullptr; }, [&] {
                     const CRect rc = ScreenRectOf(format, IndexOf(format, ID_SC_UNDERLINE));
                     pt = POINT{rc.right - 2, rc.CenterPoint().y};
                     raw::MoveTo(POINT{pt.x - 1, pt.y});
                     raw::MoveTo(pt);
                   }});
  steps.push_back({"the mark stands after Underline",
                   [&] {
                     return format.GetDropTargetButton() == format.GetButton(IndexOf(format, ID_SC_UNDERLINE)) &&
                            format.GetDropPosition() > 0;
                   },
                   [&] { raw::Up(pt); }});
  // Deleted: Italic is dragged off onto the grid.
  steps.push_back({"Bold is dropped", [&] { return main.GetDraggedNode() == nullptr && ReleaseSeen(); }, [&] {
                     pt = CenterOf(format, ID_SC_ITALIC);
                     raw::MoveTo(pt);
                     raw::Down(pt);
                   }});
  steps.push_back({"Italic is dragged", [&] { return main.GetDraggedNode() != nullptr; }, [&] {
                     CRect rc;
                     main.Grid().GetWindowRect(&rc);
                     pt = POINT{rc.left + 40, rc.top + 40};
                     raw::MoveTo(POINT{pt.x + 1, pt.y});
                     raw::MoveTo(pt);
                   }});
  steps.push_back({"no button is marked", [&] { return format.GetDropTargetButton() == NULL; },
                   [&] { raw::Up(pt); }});
  // Added: Exit from the Commands page, before Align Left.
  steps.push_back({"Italic is gone", [&] { return main.GetDraggedNode() == nullptr && ReleaseSeen(); }, nullptr});
  AddDragFromCommandsPage(steps, "File", ID_SC_EXIT, format, [&] {
    const CRect rc = ScreenRectOf(format, IndexOf(format, ID_SC_ALIGN_LEFT));
    return POINT{rc.left + 2, rc.CenterPoint().y};
  });
  // Resized: the font name field is selected and its right edge dragged.
  steps.push_back({"Exit is added", [&] { return IndexOf(format, ID_SC_EXIT) >= 0; },
                   [&] { raw::Click(CenterOf(format, ID_SC_FONT_NAME)); }});
  steps.push_back({"the font name field is selected",
                   [&] {
                     return main.GetSelectedButton() == format.GetButton(IndexOf(format, ID_SC_FONT_NAME)) &&
                            main.GetDraggedNode() == nullptr && ReleaseSeen();
                   },
                   [&] {
                     const CRect rc = ScreenRectOf(format, IndexOf(format, ID_SC_FONT_NAME));
                     nFieldWidthBefore = static_cast<CExtBarTextFieldButton*>(
                                             format.GetButton(IndexOf(format, ID_SC_FONT_NAME)))->GetFieldWidth();
                     pt = POINT{rc.right - 1, rc.CenterPoint().y};
                     raw::MoveTo(pt);
                     raw::Down(pt);
                   }});
  steps.push_back({"its edge is dragged", [&] { return main.GetResizingButton() != nullptr; }, [&] {
                     pt.x += 40;
                     raw::MoveTo(pt);
                     raw::Up(pt);
                   }});
  steps.push_back({"the field is wider",
                   [&] { return main.GetResizingButton() == nullptr && ReleaseSeen(); },
                   [&] {
                     customized = Describe(format);
                     pToolbars = static_cast<CExtCustomizePageToolbars*>(ShowPage(RUNTIME_CLASS(CExtCustomizePageToolbars)));
                     if (pToolbars == nullptr) return;
                     CExtCustomizeToolbarsListBox& list = pToolbars->m_wndList;
                     RECT rc = {};
                     list.GetItemRect(list.FindBarRow(&format), &rc);
                     POINT ptRow = {rc.right - 10, (rc.top + rc.bottom) / 2};
                     list.ClientToScreen(&ptRow);
                     raw::Click(ptRow);
                   }});
  steps.push_back({"the Formatting row is chosen",
                   [&] { return pToolbars != nullptr && pToolbars->m_btnReset.IsWindowEnabled() && ReleaseSeen(); },
                   [&] { raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd)); }});
  steps.push_back({"the bar is reset", [&] { return MessageBoxAnswer::Texts().size() == 1 && ReleaseSeen(); },
                   [&] {
                     afterReset = Describe(format);
                     raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd));
                   }});
  steps.push_back({"the bar is reset again", [&] { return MessageBoxAnswer::Texts().size() == 2 && ReleaseSeen(); },
                   [&] { afterSecondReset = Describe(format); }});
  // Every button shown on the bar is selected by a click and opens its
  // menu on a right click.
  const int nButtons = format.CountButtons();
  std::vector<std::string> answered, silent;
  for (int i = 0; i < nButtons; ++i) {
    auto shown = [&format, i] {
      CExtBarButton* pTBB = format.GetButton(i);
      return pTBB != NULL && pTBB != format.GetChevronButton() && !pTBB->IsSeparatorItem() &&
             pTBB->HasVisibleBit() && !pTBB->CalcPaintRect().IsRectEmpty();
    };
    steps.push_back({"button " + std::to_string(i) + " is clicked",
                     [] { return ReleaseSeen() && !CExtPopupMenuWnd::IsMenuTracking(); },
                     [&, i, shown] {
                       if (shown()) raw::Click(ScreenRectOf(format, i).CenterPoint());
                     }});
    steps.push_back({"button " + std::to_string(i) + " is selected",
                     [&, i, shown] {
                       return !shown() ||
                              (main.GetSelectedButton() == format.GetButton(i) && main.GetDraggedNode() == nullptr &&
                               ReleaseSeen());
                     },
                     [&, i, shown] {
                       if (shown()) raw::Click(ScreenRectOf(format, i).CenterPoint(), true);
                     }});
    steps.push_back({"button " + std::to_string(i) + " opens its menu",
                     [&, i, shown] { return !shown() || ShownMenu() != nullptr; },
                     [&, i, shown] {
                       if (shown()) answered.push_back(Describe(format)[size_t(i)]);
                       CExtPopupMenuWnd::CancelMenuTracking();
                     }});
  }
  steps.push_back({"done", [] { return !CExtPopupMenuWnd::IsMenuTracking(); }, [&] { main.EndCustomize(); }});
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck;
  EXPECT_NE(fresh, customized) << "the bar was customized";
  EXPECT_EQ(fresh, afterReset) << "Reset brings the bar back as the program built it";
  EXPECT_EQ(fresh, afterSecondReset) << "a second Reset changes nothing";
  EXPECT_GT(nFieldWidthBefore, 0);
  EXPECT_GE(answered.size(), 8u) << "the shown buttons answered clicks and right clicks";

  // Outside customize mode a click on each plain command button runs its
  // command, which the frame shows in the status bar.
  int nRun = 0;
  for (int i = 0; i < format.CountButtons(); ++i) {
    CExtBarButton* pTBB = format.GetButton(i);
    if (pTBB->GetRuntimeClass() != RUNTIME_CLASS(CExtBarButton) || !pTBB->HasVisibleBit() ||
        pTBB->IsSeparatorItem() || pTBB->CalcPaintRect().IsRectEmpty() || pTBB->CommandId() == ID_SC_EXIT)
      continue;
    const CExtCmdItem* pCmd = g_CmdManager->FindCommand(CMainFrame::kProfile, pTBB->CommandId());
    ASSERT_NE(nullptr, pCmd);
    const CString strExpected = pCmd->m_sTipStatus.IsEmpty() ? CString("Ready") : pCmd->m_sTipStatus;
    main.StatusBar().SetPaneText(0, "-");
    testing_support::input::Click(ScreenRectOf(format, i).CenterPoint());
    EXPECT_TRUE(WaitFor([&] { return main.StatusBar().GetPaneText(0) == strExpected; }))
        << Describe(format)[size_t(i)];
    ++nRun;
  }
  EXPECT_GE(nRun, 3);
  EXPECT_TRUE(Close());
}
