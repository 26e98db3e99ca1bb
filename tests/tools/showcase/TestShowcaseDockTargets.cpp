// The docking frame's panes as a person moves them with the pointer: a pane
// dragged over another docked pane gets that pane's compass with its centre
// marker, and a drop there makes the two tabs of one container; a pane
// floated by a double click on its caption goes back where it was, at its
// size, by a double click on its floating frame's caption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/TestScript.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/docking/CExtDynTabWnd.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

CRect WindowRect(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

CPoint Centre(HWND hWnd) { return WindowRect(hWnd).CenterPoint(); }

// A point on the pane's caption, where a person takes it.
CPoint CaptionGrabPoint(const CExtControlBar& pane) {
  const CRect rcCaption = pane.GetCaptionRect();
  const CRect rcWnd = WindowRect(pane.m_hWnd);
  return CPoint(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
}

// How many of the marker's pixels inside its shape the screen shows as the
// marker draws them, out of how many there are.
struct PixelMatch {
  int nSame = 0;
  int nAll = 0;
};

PixelMatch MatchMarkerOnScreen(HWND hWndMarker) {
  const CRect rc = WindowRect(hWndMarker);
  testing_support::DibSurface own(rc.Width(), rc.Height());
  testing_support::DibSurface screen(rc.Width(), rc.Height());
  testing_support::RenderWindow(hWndMarker, own);
  testing_support::CaptureScreen(hWndMarker, screen);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const bool bShaped = ::GetWindowRgn(hWndMarker, hRgn) != ERROR;
  PixelMatch match;
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x) {
      if (bShaped && !::PtInRegion(hRgn, x, y)) continue;
      ++match.nAll;
      if ((own.RawPixel(x, y) & 0xFFFFFF) == (screen.RawPixel(x, y) & 0xFFFFFF)) ++match.nSame;
    }
  ::DeleteObject(hRgn);
  return match;
}

class ShowcaseDockTargetsTest : public ShowcaseDockingFrameTest {
 protected:
  CExtControlBar& Pane(UINT nID) {
    CControlBar* pBar = m_frames.pMain->GetControlBar(nID);
    EXPECT_NE(nullptr, pBar);
    return *static_cast<CExtControlBar*>(pBar);
  }
};

}  // namespace

TEST_F(ShowcaseDockTargetsTest, APaneDroppedOnAnotherPanesCentreMarkerBecomesATabBesideIt) {
  CExtControlBar& search = Pane(ID_SC_PANE_SEARCH);
  CExtControlBar& report = m_frames.pMain->ReportPane();
  ASSERT_TRUE(WaitFor([&] { return !search.GetCaptionRect().IsRectEmpty(); }));
  ASSERT_FALSE(search.IsInFloatingFrame());
  ASSERT_EQ(nullptr, report.GetTabbedContainer());
  const CPoint ptCaption = CaptionGrabPoint(search);
  const CRect rcReportBefore = WindowRect(report.m_hWnd);

  // The pointer goes over the Mail Report pane in steps, from its top
  // towards the middle of its upper half, as a hand would; the compass
  // appears once the pointer is over the pane.
  const int kSteps = 8;
  int nStep = 0;
  auto towardsReport = [&](int n) {
    const CRect rc = WindowRect(report.m_hWnd);
    const CPoint ptFrom(rc.CenterPoint().x, rc.top + 4);
    const CPoint ptTo(rc.CenterPoint().x, rc.top + rc.Height() / 4);
    return CPoint(ptFrom.x + (ptTo.x - ptFrom.x) * n / kSteps,
                  ptFrom.y + (ptTo.y - ptFrom.y) * n / kSteps);
  };
  PixelMatch seen;
  HWND hWndCentre = NULL, hWndUnderCentre = NULL, hWndMarkedTarget = NULL;
  CPoint ptCentre;
  int nDropCode = -1;
  bool bPreview = false;
  Script drag({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 30, ptCaption.y + 40), 0); return true; },
      [&] { return search.IsDragging() && search.IsInFloatingFrame(); },
      [&] {
        RawMouse(towardsReport(nStep), 0);
        return ++nStep > kSteps;
      },
      [&] {
        // The compass over the pane, its centre marker shown and faded in.
        hWndMarkedTarget = CExtDynDockMarkerWnd::GetMarkedTarget();
        CExtDynDockMarkerWnd* pCentre = CExtDynDockMarkerWnd::FindMarker(report.m_hWnd, 8, false);
        return pCentre != NULL && pCentre->IsWindowVisible() &&
               (pCentre->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) == 0;
      },
      [&] {
        // What the person sees there: the centre marker, over everything.
        hWndCentre = CExtDynDockMarkerWnd::FindMarker(report.m_hWnd, 8, false)->m_hWnd;
        ptCentre = Centre(hWndCentre);
        hWndUnderCentre = ::WindowFromPoint(ptCentre);
        seen = MatchMarkerOnScreen(hWndCentre);
        RawMouse(ptCentre, 0);
        return true;
      },
      [&] {
        CExtDynDockMarkerWnd* pCentre = CExtDynDockMarkerWnd::FindMarker(report.m_hWnd, 8, false);
        nDropCode = CExtControlBar::g_DragState.m_nCode;
        bPreview = pCentre != NULL && pCentre->m_pHighlightWnd != NULL;
        return nDropCode == 26 && bPreview;
      },
      [&] { RawMouse(ptCentre, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !search.IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex() << ", marked target " << hWndMarkedTarget
                           << " (the report pane is " << report.m_hWnd << "), drop code "
                           << nDropCode << ", preview " << bPreview;
  EXPECT_EQ(hWndCentre, hWndUnderCentre) << "the centre marker lies over the pane";
  EXPECT_GT(seen.nAll, 0);
  EXPECT_GE(seen.nSame * 10, seen.nAll * 9)
      << "the screen shows the marker's picture: " << seen.nSame << " of " << seen.nAll;

  // Both panes are tabs of one container, which stands where the report
  // stood, at the frame's right.
  ASSERT_TRUE(WaitFor([&] { return report.GetTabbedContainer() != NULL; }))
      << "the report pane became a page";
  CExtDynTabControlBar* pContainer = report.GetTabbedContainer();
  EXPECT_EQ(pContainer, search.GetTabbedContainer()) << "of the same container";
  EXPECT_FALSE(search.IsInFloatingFrame());
  EXPECT_TRUE(pContainer->IsRightDocked());
  CExtDynTabWnd* pStrip = pContainer->GetTabStrip();
  ASSERT_TRUE(WaitFor([&] {
    return pStrip->IsWindowVisible() && pStrip->GetItemCount() == 2 &&
           pContainer->IsWindowVisible();
  })) << "the frame shows the container with a tab for each pane";
  EXPECT_GE(pStrip->GetBarTabIndex(&report), 0);
  EXPECT_GE(pStrip->GetBarTabIndex(&search), 0);
  const CRect rcContainer = WindowRect(pContainer->m_hWnd);
  EXPECT_NEAR(rcReportBefore.left, rcContainer.left, 4);
  EXPECT_NEAR(rcReportBefore.right, rcContainer.right, 4);
  // The selected tab's page shows in the container, over the other page.
  CExtControlBar* pShown = pContainer->GetPageBar(pStrip->GetSelectedIndex(), true);
  ASSERT_TRUE(pShown == &report || pShown == &search);
  const CPoint ptPage = WindowRect(pShown->m_hWnd).CenterPoint();
  EXPECT_TRUE(rcContainer.PtInRect(ptPage));
  const HWND hWndSeen = ::WindowFromPoint(ptPage);
  EXPECT_TRUE(hWndSeen == pShown->m_hWnd || ::IsChild(pShown->m_hWnd, hWndSeen))
      << "the selected page is what the container shows";
  EXPECT_EQ(nullptr, CExtDynDockMarkerWnd::GetSharedOwner(false)) << "the markers went";
  EXPECT_EQ(nullptr, ::GetCapture());
}

// Each docked place of the frame, floated and docked back by double clicks:
// the strip across the top, a column at the side and a tabbed group at the
// bottom (which floats and comes back as a whole). Each comes back where it
// was, at its size, and every other pane with it.
TEST_F(ShowcaseDockTargetsTest, ADoubleClickFloatsAPaneAndOneOnItsFloatingCaptionDocksItBackAtItsSize) {
  struct Place {
    const char* pszName;
    UINT nPaneID;
    UINT nSideID;
  };
  const Place kPlaces[] = {
      {"the strip across the top", ID_SC_PANE_SEARCH, AFX_IDW_DOCKBAR_TOP},
      {"the column at the right", ID_SC_PANE_REPORT, AFX_IDW_DOCKBAR_RIGHT},
      {"the tabbed group at the bottom", ID_SC_PANE_OUTPUT, AFX_IDW_DOCKBAR_BOTTOM},
  };
  // What a person takes by its caption: the pane, or its tabbed group.
  auto placed = [&](UINT nPaneID) -> CExtControlBar& {
    CExtControlBar& pane = Pane(nPaneID);
    CExtDynTabControlBar* pGroup = pane.GetTabbedContainer();
    return pGroup != NULL ? *pGroup : pane;
  };
  const UINT kAllPanes[] = {ID_SC_PANE_SEARCH, ID_SC_PANE_FOLDERS, ID_SC_PANE_REPORT,
                            ID_SC_PANE_OUTPUT};
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.pszName);
    CExtControlBar& bar = placed(place.nPaneID);
    ASSERT_TRUE(WaitFor([&] { return !bar.GetCaptionRect().IsRectEmpty(); }));
    ASSERT_FALSE(bar.IsInFloatingFrame());
    ASSERT_EQ(place.nSideID, bar.GetDockSideId());
    std::vector<CRect> rcsBefore;
    for (UINT nID : kAllPanes) rcsBefore.push_back(WindowRect(placed(nID).m_hWnd));
    const CRect rcBefore = WindowRect(bar.m_hWnd);

    testing_support::input::DoubleClick(CaptionGrabPoint(bar));
    ASSERT_TRUE(WaitFor([&] {
      return bar.IsInFloatingFrame() && bar.GetParentFrame()->IsWindowVisible();
    })) << "a double click on its caption floats it";

    auto* pMini = static_cast<CExtMiniDockFrameWnd*>(bar.GetParentFrame());
    ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
    ASSERT_TRUE(WaitFor([&] { return !pMini->GetCaptionRect().IsRectEmpty(); }));
    const CRect rcMini = WindowRect(pMini->m_hWnd);
    const CRect rcMiniCaption = pMini->GetCaptionRect();
    const CPoint ptFrameCaption(rcMini.left + rcMiniCaption.left + 10,
                                rcMini.top + rcMiniCaption.CenterPoint().y);
    ASSERT_EQ(HTCAPTION,
              pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptFrameCaption.x, ptFrameCaption.y)));
    const HWND hWndMini = pMini->m_hWnd;
    testing_support::input::DoubleClick(ptFrameCaption);
    ASSERT_TRUE(WaitFor([&] { return !bar.IsInFloatingFrame() && bar.IsWindowVisible(); }))
        << "a double click on the floating frame's caption docks it";

    // Back on its side, where it was and at its size, with every other
    // pane where it was too.
    EXPECT_EQ(place.nSideID, bar.GetDockSideId());
    auto closeTo = [](const CRect& a, const CRect& b) {
      return std::abs(a.left - b.left) <= 3 && std::abs(a.top - b.top) <= 3 &&
             std::abs(a.right - b.right) <= 3 && std::abs(a.bottom - b.bottom) <= 3;
    };
    ASSERT_TRUE(WaitFor([&] { return closeTo(rcBefore, WindowRect(bar.m_hWnd)); }))
        << "where it was: " << rcBefore.left << "," << rcBefore.top << "," << rcBefore.right << ","
        << rcBefore.bottom << "; now " << WindowRect(bar.m_hWnd).left << ","
        << WindowRect(bar.m_hWnd).top << "," << WindowRect(bar.m_hWnd).right << ","
        << WindowRect(bar.m_hWnd).bottom;
    for (size_t i = 0; i < rcsBefore.size(); ++i)
      EXPECT_TRUE(closeTo(rcsBefore[i], WindowRect(placed(kAllPanes[i]).m_hWnd))) << "pane " << i;
    EXPECT_FALSE(::IsWindow(hWndMini) && ::IsWindowVisible(hWndMini)) << "no floating frame shows";
  }
}
