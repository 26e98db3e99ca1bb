// A pane taken out of a tabbed group goes back into it: the floating Notes
// pane dropped on Mail Report's centre marker becomes its tab, its tab
// dragged out floats it, and a double click on its floating caption puts
// it back as a tab beside Mail Report, at the place its tab had.
#include <gtest/gtest.h>

#include "tests/support/TestScript.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/docking/CExtDynTabWnd.h"

using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

CRect TabReturnWindowRect(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// The middle of a floating frame's caption, left of its buttons.
CPoint FloatingCaptionPoint(const CExtControlBar& pane) {
  const CRect rc = TabReturnWindowRect(pane.GetParentFrame()->GetSafeHwnd());
  return CPoint(rc.left + 30, rc.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSMCAPTION) / 2);
}

// The middle of the pane's tab in its container's strip, on the screen, as
// the strip's hit test finds it; (-1, -1) when no point hits it.
CPoint TabPoint(const CExtControlBar& pane) {
  CExtDynTabWnd* pStrip = pane.GetTabbedContainer()->GetTabStrip();
  const int nIndex = pStrip->GetBarTabIndex(const_cast<CExtControlBar*>(&pane));
  CRect rcClient;
  pStrip->GetClientRect(&rcClient);
  int xFirst = -1, xLast = -1;
  for (int x = rcClient.left; x < rcClient.right; ++x) {
    if (pStrip->HitTest(CPoint(x, rcClient.CenterPoint().y)) != nIndex) continue;
    if (xFirst < 0) xFirst = x;
    xLast = x;
  }
  if (xFirst < 0) return CPoint(-1, -1);
  CPoint pt((xFirst + xLast) / 2, rcClient.CenterPoint().y);
  pStrip->ClientToScreen(&pt);
  return pt;
}

}  // namespace

TEST_F(ShowcaseDockingFrameTest, APaneDraggedOutOfItsTabbedGroupGoesBackAsATabOnADoubleClick) {
  CMainFrame& main = *m_frames.pMain;
  CExtControlBar& notes = main.NotesPane();
  CExtControlBar& report = main.ReportPane();
  ASSERT_TRUE(notes.IsInFloatingFrame());
  ASSERT_EQ(nullptr, report.GetTabbedContainer());

  // Notes' caption dragged onto Mail Report's centre marker, in steps.
  const CPoint ptCaption = FloatingCaptionPoint(notes);
  const int kSteps = 8;
  int nStep = 0;
  CPoint ptCentre;
  Script toCentre({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 20, ptCaption.y + 10), 0); return true; },
      [&] { return notes.IsDragging(); },
      [&] {
        const CRect rc = TabReturnWindowRect(report.m_hWnd);
        const CPoint ptTo(rc.CenterPoint().x, rc.top + rc.Height() / 4);
        RawMouse(CPoint(ptCaption.x + (ptTo.x - ptCaption.x) * nStep / kSteps,
                        ptCaption.y + (ptTo.y - ptCaption.y) * nStep / kSteps),
                 0);
        return ++nStep > kSteps;
      },
      [&] {
        CExtDynDockMarkerWnd* pCentre = CExtDynDockMarkerWnd::FindMarker(report.m_hWnd, 8, false);
        if (pCentre == NULL || !pCentre->IsWindowVisible() ||
            (pCentre->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0)
          return false;
        ptCentre = TabReturnWindowRect(pCentre->m_hWnd).CenterPoint();
        RawMouse(ptCentre, 0);
        return true;
      },
      [&] { return CExtControlBar::g_DragState.m_nCode == 26; },
      [&] { RawMouse(ptCentre, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !notes.IsDragging(); },
  });
  ASSERT_TRUE(toCentre.Pump()) << "step " << toCentre.StepIndex();
  ASSERT_TRUE(WaitFor([&] {
    return notes.GetTabbedContainer() != NULL && notes.GetTabbedContainer() == report.GetTabbedContainer() &&
           notes.GetTabbedContainer()->GetTabStrip()->IsWindowVisible();
  })) << "Notes became a tab beside Mail Report";
  const int nNotesTab = notes.GetTabbedContainer()->GetBarTabIndex(&notes);
  ASSERT_EQ(1, nNotesTab) << "Notes' tab follows Mail Report's";

  // Its tab dragged out over the grid's lower left, away from the markers.
  const CPoint ptTab = TabPoint(notes);
  ASSERT_GE(ptTab.x, 0) << "Notes' tab shows in the strip";
  CRect rcGrid = TabReturnWindowRect(main.Grid().m_hWnd);
  const CPoint ptAway(rcGrid.left + 80, rcGrid.bottom - 60);
  nStep = 0;
  Script outOfGroup({
      [&] { RawMouse(ptTab, 0); return true; },
      [&] { RawMouse(ptTab, MOUSEEVENTF_LEFTDOWN); return true; },
      // The strip hands the press to the page's drag once the pointer has
      // left the press's place; the drag starts at the move after.
      [&] {
        RawMouse(CPoint(ptTab.x - 10, ptTab.y - 10 - nStep), 0);
        ++nStep;
        return notes.IsDragging();
      },
      [&] { nStep = 0; return true; },
      [&] {
        RawMouse(CPoint(ptTab.x + (ptAway.x - ptTab.x) * nStep / kSteps,
                        ptTab.y + (ptAway.y - ptTab.y) * nStep / kSteps),
                 0);
        return ++nStep > kSteps;
      },
      [&] { return CExtControlBar::g_DragState.m_nCode == 0 && notes.IsInFloatingFrame(); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !notes.IsDragging(); },
  });
  ASSERT_TRUE(outOfGroup.Pump()) << "step " << outOfGroup.StepIndex() << ", drop code "
                                 << CExtControlBar::g_DragState.m_nCode;
  ASSERT_TRUE(WaitFor([&] { return notes.IsInFloatingFrame() && notes.GetParentFrame()->IsWindowVisible(); }));
  EXPECT_EQ(nullptr, notes.GetTabbedContainer()) << "Notes left the group";

  // A double click on its floating caption: back as a tab, where its tab was.
  input::DoubleClick(FloatingCaptionPoint(notes));
  ASSERT_TRUE(WaitFor([&] {
    return !notes.IsInFloatingFrame() && notes.GetTabbedContainer() != NULL &&
           notes.GetTabbedContainer() == report.GetTabbedContainer();
  })) << "Notes went back " << (notes.IsInFloatingFrame() ? "nowhere" : "to a side of the frame, not into the group");
  CExtDynTabControlBar* pContainer = notes.GetTabbedContainer();
  EXPECT_EQ(nNotesTab, pContainer->GetBarTabIndex(&notes));
  EXPECT_TRUE(pContainer->IsRightDocked()) << "the group stands where Mail Report stood";
  EXPECT_TRUE(WaitFor([&] { return pContainer->GetTabStrip()->IsWindowVisible() && pContainer->IsWindowVisible(); }));
}
