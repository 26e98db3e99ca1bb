// Customizing the showcase's tool bars as a person does it, with real input
// on the shown docking frame: a bar moved, trimmed, added to and with a
// widened field comes back from Reset exactly as the program built it, a
// second Reset changes nothing and every button still answers; a command
// dragged out of the Commands page is the one pressed however fast the
// pointer leaves; and one selection frame follows the clicked button, from
// bar to bar.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"

using customize_fixtures::MessageBoxAnswer;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
using showcase_customize::BarOf;
using showcase_customize::ButtonRectOf;
using showcase_customize::CenterOf;
using showcase_customize::IndexOf;
using showcase_customize::ReleaseSeen;
using showcase_customize::ShowcaseCustomizeTest;
using Step = customize_fixtures::StepRunner::Step;
namespace raw = customize_fixtures::raw;

namespace {

// What a person can tell of a bar's buttons and what customizing relies
// on, one line per button (the chevron left out).
std::vector<std::string> DescribeButtons(CExtToolControlBar& bar) {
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
    const CRect rc = ButtonRectOf(standard, IndexOf(standard, ID_SC_CUT));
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
  const std::vector<std::string> fresh = DescribeButtons(format);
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
                     const CRect rc = ButtonRectOf(format, IndexOf(format, ID_SC_UNDERLINE));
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
    const CRect rc = ButtonRectOf(format, IndexOf(format, ID_SC_ALIGN_LEFT));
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
                     const CRect rc = ButtonRectOf(format, IndexOf(format, ID_SC_FONT_NAME));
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
                     customized = DescribeButtons(format);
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
                     afterReset = DescribeButtons(format);
                     raw::Click(customize_fixtures::CenterOf(pToolbars->m_btnReset.m_hWnd));
                   }});
  steps.push_back({"the bar is reset again", [&] { return MessageBoxAnswer::Texts().size() == 2 && ReleaseSeen(); },
                   [&] { afterSecondReset = DescribeButtons(format); }});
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
                       if (shown()) raw::Click(ButtonRectOf(format, i).CenterPoint());
                     }});
    steps.push_back({"button " + std::to_string(i) + " is selected",
                     [&, i, shown] {
                       return !shown() ||
                              (main.GetSelectedButton() == format.GetButton(i) && main.GetDraggedNode() == nullptr &&
                               ReleaseSeen());
                     },
                     [&, i, shown] {
                       if (shown()) raw::Click(ButtonRectOf(format, i).CenterPoint(), true);
                     }});
    steps.push_back({"button " + std::to_string(i) + " opens its menu",
                     [&, i, shown] { return !shown() || ShownMenu() != nullptr; },
                     [&, i, shown] {
                       if (shown()) answered.push_back(DescribeButtons(format)[size_t(i)]);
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
    testing_support::input::Click(ButtonRectOf(format, i).CenterPoint());
    EXPECT_TRUE(WaitFor([&] { return main.StatusBar().GetPaneText(0) == strExpected; }))
        << DescribeButtons(format)[size_t(i)];
    ++nRun;
  }
  EXPECT_GE(nRun, 3);
  EXPECT_TRUE(Close());
}

namespace {

// The buttons of the bars whose whole outer ring the screen shows in the
// colour of the customize selection frame, as "bar: command" lines.
std::vector<std::string> FramedButtons(std::initializer_list<CExtToolControlBar*> bars) {
  const COLORREF clrFrame = g_PaintManager->ColorByIndex(COLOR_BTNTEXT) & 0xFFFFFF;
  std::vector<std::string> framed;
  for (CExtToolControlBar* pBar : bars) {
    pBar->UpdateWindow();
    for (int i = 0; i < pBar->CountButtons(); ++i) {
      CExtBarButton* pTBB = pBar->GetButton(i);
      if (pTBB == pBar->GetChevronButton() || pTBB->IsSeparatorItem() || !pTBB->HasVisibleBit()) continue;
      const CRect rc = ButtonRectOf(*pBar, i);
      if (rc.Width() < 4 || rc.Height() < 4) continue;
      const std::vector<COLORREF> pixels = customize_fixtures::ScreenPixels(rc);
      const int cx = rc.Width(), cy = rc.Height();
      bool bRing = true;
      for (int x = 0; x < cx && bRing; ++x)
        bRing = pixels[size_t(x)] == clrFrame && pixels[size_t((cy - 1) * cx + x)] == clrFrame;
      for (int y = 0; y < cy && bRing; ++y)
        bRing = pixels[size_t(y * cx)] == clrFrame && pixels[size_t(y * cx + cx - 1)] == clrFrame;
      if (!bRing) continue;
      CString strBar;
      pBar->GetWindowText(strBar);
      framed.push_back(std::string(strBar) + ": " + std::to_string(pTBB->CommandId()));
    }
  }
  return framed;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string str;
  for (const std::string& line : lines) str += (str.empty() ? "" : ", ") + line;
  return "[" + str + "]";
}

}  // namespace

TEST_F(ShowcaseCustomizeTest, OneSelectionFrameFollowsTheClickedButtonAcrossBars) {
  ASSERT_TRUE(StartInFront());
  CMainFrame& main = Main();
  CExtToolControlBar& format = BarOf(main, ID_SC_BAR_FORMAT);
  CExtToolControlBar& standard = BarOf(main, ID_SC_BAR_STANDARD);
  auto framed = [&] { return FramedButtons({&standard, &format}); };
  auto expected = [](CExtToolControlBar& bar, UINT nCmdID) {
    CString strBar;
    bar.GetWindowText(strBar);
    return std::vector<std::string>{std::string(strBar) + ": " + std::to_string(nCmdID)};
  };
  std::vector<std::string> seen;
  std::vector<Step> steps = {FormShownStep()};
  steps.push_back({"no button is framed", [&] { return ReleaseSeen() && (seen = framed()).empty(); },
                   [&] { raw::Click(CenterOf(format, ID_SC_BOLD)); }});
  // Bold, then Italic on the same bar, then Cut on the other bar: each
  // click leaves one frame, on the button clicked.
  const struct {
    CExtToolControlBar* pBar;
    UINT nCmdID;
    CExtToolControlBar* pNextBar;
    UINT nNextCmdID;
  } kClicks[] = {{&format, ID_SC_BOLD, &format, ID_SC_ITALIC},
                 {&format, ID_SC_ITALIC, &standard, ID_SC_CUT},
                 {&standard, ID_SC_CUT, nullptr, 0}};
  for (const auto& click : kClicks) {
    steps.push_back({"only " + expected(*click.pBar, click.nCmdID)[0] + " is selected and framed",
                     [&, click] {
                       CExtToolControlBar& bar = *click.pBar;
                       return main.GetSelectedButton() == bar.GetButton(IndexOf(bar, click.nCmdID)) &&
                              main.GetDraggedNode() == nullptr && ReleaseSeen() &&
                              (seen = framed()) == expected(bar, click.nCmdID);
                     },
                     [&, click] {
                       if (click.pNextBar != nullptr)
                         raw::Click(CenterOf(*click.pNextBar, click.nNextCmdID));
                       else
                         main.EndCustomize();
                     }});
  }
  std::string stuck;
  EXPECT_TRUE(RunCustomize(std::move(steps), &stuck)) << stuck << "; framed: " << Join(seen);
  EXPECT_TRUE(Close());
}
