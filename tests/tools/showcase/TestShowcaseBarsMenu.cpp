// An auto-hidden pane chosen in the bars menu slides out of its strip: the
// menu opened by a right click on a tool bar and its item clicked, both by
// real input, for the Toolbox (auto-hidden from the start) and for Mail
// Report (auto-hidden first). The screen then shows the pane's content in
// the slider beside the strip, the pane stays auto-hidden, and the tool
// bar's button the menu was opened over is unlit. A hidden floating pane
// chosen there shows on top of the floating pane that lies over its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"

using showcase_fixtures::CountDiffering;
using showcase_fixtures::DrawnLook;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::LooksIdle;
using showcase_fixtures::Raise;
using showcase_fixtures::ScreenRectOf;
using showcase_fixtures::ShowcaseDockingFrameTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// The item of the command in the shown menu; -1 when there is none.
INT FindItem(CExtPopupMenuWnd* pMenu, UINT nCmdID) {
  for (INT i = 0; i < pMenu->GetItemCount(); ++i)
    if (pMenu->GetItemAt(i).GetCmdID() == nCmdID) return i;
  return -1;
}

}  // namespace

class ShowcaseBarsMenuTest : public ShowcaseDockingFrameTest {
 protected:
  CExtToolControlBar& Standard() {
    return *static_cast<CExtToolControlBar*>(m_frames.pMain->GetControlBar(ID_SC_BAR_STANDARD));
  }
  // Opens the bars menu by a right click on Save and clicks the item of
  // the pane, which is not shown and so shows unchecked.
  void ChooseInBarsMenu(CExtControlBar& pane) {
    const int nSave = Standard().FindButtonByCommand(ID_SC_SAVE);
    ASSERT_GE(nSave, 0);
    input::Click(ScreenRectOf(Standard(), nSave).CenterPoint(), true);
    ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "the bars menu opens";
    CExtPopupMenuWnd* pMenu = ShownMenu();
    const INT nItem = FindItem(pMenu, UINT(pane.GetDlgCtrlID()));
    ASSERT_GE(nItem, 0) << "the bars menu lists the pane";
    EXPECT_FALSE(pMenu->GetItemAt(nItem).IsChecked()) << "a pane not shown shows unchecked";
    input::Click(ItemCenter(pMenu, nItem));
  }
};

TEST_F(ShowcaseBarsMenuTest, AnAutoHiddenPaneChosenInTheBarsMenuSlidesOut) {
  CMainFrame& main = *m_frames.pMain;
  CExtToolControlBar& standard = Standard();
  const struct {
    const char* pszName;
    CExtControlBar* pPane;
  } kPanes[] = {{"Toolbox", &main.ToolboxPane()}, {"Mail Report", &main.ReportPane()}};
  for (const auto& pane : kPanes) {
    SCOPED_TRACE(pane.pszName);
    CExtControlBar& bar = *pane.pPane;
    if (!bar.IsAutoHidden()) {
      ASSERT_TRUE(bar.SetAutoHide(true, 0, true, true));
    }
    ASSERT_TRUE(Raise(m_hWndMain));
    CExtDynAutoHideArea* pStrip = CExtDynAutoHideArea::FindBarTab(&bar);
    ASSERT_NE(nullptr, pStrip) << "the pane's tab is in a strip";
    ASSERT_TRUE(WaitFor([&] { return CExtDynAutoHideSlider::FindShowingSlider(&bar) == nullptr; }));
    // Where the slider will lie: beside the right strip, over the panes.
    CRect rcStrip;
    pStrip->GetWindowRect(&rcStrip);
    const int yMiddle = rcStrip.CenterPoint().y;
    const CRect rcProbe(rcStrip.left - 60, yMiddle - 20, rcStrip.left - 20, yMiddle + 20);
    const std::vector<COLORREF> before = customize_fixtures::ScreenPixels(rcProbe);

    const int nSave = standard.FindButtonByCommand(ID_SC_SAVE);
    ASSERT_GE(nSave, 0);
    const std::vector<COLORREF> saveNormal = DrawnLook(standard, nSave);
    ChooseInBarsMenu(bar);
    if (HasFatalFailure()) return;

    CExtDynAutoHideSlider* pSlider = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      pSlider = CExtDynAutoHideSlider::FindShowingSlider(&bar);
      return pSlider != nullptr && !pSlider->IsSliding();
    })) << "the pane slides out";
    if (pSlider == nullptr) continue;
    // What the person sees: the pane's content where the view was.
    CRect rcSlider;
    pSlider->GetWindowRect(&rcSlider);
    CRect rcCommon;
    ASSERT_TRUE(rcCommon.IntersectRect(&rcSlider, &rcProbe) && rcCommon == rcProbe)
        << "the slider lies beside its strip";
    const HWND hWndContent = ::GetWindow(pSlider->GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(HWND(NULL), hWndContent);
    const HWND hWndSeen = ::WindowFromPoint(rcProbe.CenterPoint());
    EXPECT_TRUE(hWndSeen == hWndContent || ::IsChild(hWndContent, hWndSeen)) << "the content is on top";
    EXPECT_TRUE(WaitFor([&] { return CountDiffering(customize_fixtures::ScreenPixels(rcProbe), before) > 0; }))
        << "the screen shows the slider over what lay there";
    EXPECT_EQ(nullptr, CExtPopupMenuWnd::GetTrackedMenu()) << "the menu closed";
    EXPECT_TRUE(LooksIdle(standard, nSave, saveNormal)) << "Save, the menu was opened over, is unlit";
    EXPECT_TRUE(bar.IsAutoHidden() && !bar.IsWindowVisible()) << "the pane stays auto-hidden, not docked";
    const HWND hWndFocus = ::GetFocus();
    EXPECT_TRUE(hWndFocus == hWndContent || ::IsChild(hWndContent, hWndFocus)) << "the keys go to the pane";
    // Closed again before the next pane: the slider hides without sliding.
    pSlider->SendMessage(WM_CANCELMODE);
    ASSERT_TRUE(WaitFor([&] { return CExtDynAutoHideSlider::FindShowingSlider(&bar) == nullptr; }));
  }
}

TEST_F(ShowcaseBarsMenuTest, AHiddenFloatingPaneChosenInTheBarsMenuShowsOnTopOfAPaneOverItsPlace) {
  CMainFrame& main = *m_frames.pMain;
  CExtControlBar& notes = main.NotesPane();
  CExtControlBar& report = main.ReportPane();
  ASSERT_TRUE(notes.IsInFloatingFrame());
  CFrameWnd* pNotesFrame = notes.GetParentFrame();
  CRect rcNotes;
  pNotesFrame->GetWindowRect(&rcNotes);
  // Notes hidden, then Mail Report floated where it lay.
  main.ShowControlBar(&notes, FALSE, FALSE);
  ASSERT_TRUE(WaitFor([&] { return !pNotesFrame->IsWindowVisible(); }));
  report.FloatAt(rcNotes.left, rcNotes.top, CBRS_ALIGN_TOP);
  ASSERT_TRUE(report.IsInFloatingFrame());
  const HWND hWndReportFrame = report.GetParentFrame()->GetSafeHwnd();
  const CPoint ptMiddle = rcNotes.CenterPoint();
  ASSERT_TRUE(WaitFor([&] { return ::GetAncestor(::WindowFromPoint(ptMiddle), GA_ROOT) == hWndReportFrame; }))
      << "Mail Report lies over Notes' place";
  ASSERT_TRUE(Raise(m_hWndMain));
  const std::vector<COLORREF> covered = customize_fixtures::ScreenPixels(rcNotes);

  ChooseInBarsMenu(notes);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WaitFor([&] { return notes.IsVisible() && pNotesFrame->IsWindowVisible(); })) << "Notes shows";
  EXPECT_TRUE(WaitFor([&] {
    return ::GetAncestor(::WindowFromPoint(ptMiddle), GA_ROOT) == pNotesFrame->GetSafeHwnd();
  })) << "Notes' floating frame is on top of Mail Report's";
  EXPECT_TRUE(WaitFor([&] { return CountDiffering(customize_fixtures::ScreenPixels(rcNotes), covered) > 0; }))
      << "the screen shows Notes where Mail Report showed";
  const HWND hWndFocus = ::GetFocus();
  EXPECT_TRUE(hWndFocus == notes.GetSafeHwnd() || ::IsChild(notes.GetSafeHwnd(), hWndFocus))
      << "the keys go to the pane";
}
