// Every text and glyph of the showcase's real windows reads, in every look:
// the docking frame active and inactive with its tabbed, floating and
// auto-hidden panes, its File menu open, the customize form, and the ribbon
// frame active and inactive at full width and partly collapsed. Each window
// is measured through the program's own text and glyph calls
// (tests/support/SceneLegibility.h); the items the program disables are
// meant to recede and are left out. A pair that becomes unreadable fails,
// and so does a listed pair once it is mended (ShowcaseLegibilityKnown.inc).
// Tab labels, read to choose a pane, must reach a label's stricter ratio;
// the ribbon's dialog launchers, pictures rather than text or glyph calls,
// are measured from their pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/SceneLegibility.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tools/showcase/ShowcaseScreenshots.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/toolbars/CExtBarButton.h"

using customize_fixtures::StepRunner;
using showcase_fixtures::SetWidth;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

// Unreadable pairs of the showcase's windows still to mend.
const std::vector<std::string> kKnownUnreadable = {
#include "tests/tools/showcase/ShowcaseLegibilityKnown.inc"
};

// The places on the screen of the disabled buttons of every bar inside the
// window, the window included, and of an in-place gallery's disabled scroll
// buttons (up while the gallery shows its first row).
std::vector<RECT> DisabledButtons(HWND hWnd) {
  std::vector<RECT> places;
  auto addBar = [&places](HWND hWndBar) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndBar);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryInplaceScrollBar))) {
      auto* pScroll = static_cast<CExtRibbonGalleryInplaceScrollBar*>(pWnd);
      for (INT i = 0; i < CExtRibbonGalleryInplaceScrollBar::BUTTON_COUNT; ++i) {
        if (pScroll->m_arrButtonStates[i] != CExtRibbonGalleryInplaceScrollBar::STATE_DISABLED) continue;
        CRect rc = pScroll->GetButtonRect(i);
        pScroll->ClientToScreen(&rc);
        places.push_back(rc);
      }
      return;
    }
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) return;
    CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(pWnd);
    for (int i = 0; i < pBar->CountButtons(); ++i) {
      CExtBarButton* pButton = pBar->GetButton(i);
      if (pButton == NULL || !pButton->IsShownItem() || !pButton->IsDisabledItem()) continue;
      CRect rc = pButton->CalcPaintRect();
      pBar->ClientToScreen(&rc);
      places.push_back(rc);
    }
  };
  addBar(hWnd);
  ::EnumChildWindows(
      hWnd,
      [](HWND hWndChild, LPARAM lParam) -> BOOL {
        (*reinterpret_cast<decltype(addBar)*>(lParam))(hWndChild);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&addBar));
  return places;
}

// The places on the screen of the menu's disabled items.
std::vector<RECT> DisabledItems(CExtPopupMenuWnd* pMenu) {
  std::vector<RECT> places;
  for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(i);
    if (mi.IsSeparator() || mi.IsEnabled()) continue;
    RECT rc;
    pMenu->GetItemRect(i, rc);
    ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
    places.push_back(rc);
  }
  return places;
}

// The places on the screen of the items of every tab strip inside the
// window: their labels are read to choose a pane.
std::vector<RECT> TabItems(HWND hWnd) {
  std::vector<RECT> places;
  ::EnumChildWindows(
      hWnd,
      [](HWND hWndChild, LPARAM lParam) -> BOOL {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
        if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtTabWnd)) || !pWnd->IsWindowVisible()) return TRUE;
        CExtTabWnd* pTabs = static_cast<CExtTabWnd*>(pWnd);
        for (INT i = 0; i < pTabs->GetItemCount(); ++i) {
          const CExtTabWnd::TAB_ITEM_INFO* pItem = pTabs->GetItem(i);
          if (pItem == NULL || !pItem->IsVisible()) continue;
          CRect rc = pItem->GetItemRect();
          pTabs->ClientToScreen(&rc);
          reinterpret_cast<std::vector<RECT>*>(lParam)->push_back(rc);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&places));
  return places;
}

// The contrast of every shown dialog launcher of the bar: its arrow, the
// pixel that stands out most, against its ground, the colour most of its
// pixels have. The launcher is a picture, not a text or glyph call, so the
// scene check does not see it. One line per launcher.
std::vector<std::string> FaintLaunchers(CExtRibbonBar& bar, const std::string& strScene) {
  std::vector<std::string> problems;
  CWnd* pFrame = bar.GetParentFrame();
  if (pFrame == NULL) return {strScene + ": no frame"};
  pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  CRect rcBar;
  bar.GetWindowRect(&rcBar);
  testing_support::DibSurface surface(rcBar.Width(), rcBar.Height());
  const HDC hdcBar = ::GetDCEx(bar.m_hWnd, NULL, DCX_WINDOW | DCX_CACHE);
  ::BitBlt(surface.dc(), 0, 0, rcBar.Width(), rcBar.Height(), hdcBar, 0, 0, SRCCOPY);
  ::ReleaseDC(bar.m_hWnd, hdcBar);
  ::GdiFlush();
  int nLaunchers = 0;
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pButton = bar.GetButton(i);
    if (pButton == NULL || !pButton->IsShownItem() || !pButton->IsEnabledItem() ||
        !pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonDialogLauncher)))
      continue;
    CRect rc = pButton->CalcPaintRect();
    bar.ClientToScreen(&rc);
    rc.OffsetRect(-rcBar.left, -rcBar.top);
    rc.IntersectRect(&rc, CRect(0, 0, rcBar.Width(), rcBar.Height()));
    if (rc.IsRectEmpty()) continue;
    ++nLaunchers;
    std::map<COLORREF, int> counts;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) ++counts[surface.Pixel(x, y)];
    COLORREF clrGround = 0;
    int nMost = 0;
    for (const auto& count : counts)
      if (count.second > nMost) clrGround = count.first, nMost = count.second;
    double dBest = 1.0;
    COLORREF clrArrow = clrGround;
    for (const auto& count : counts) {
      const double dRatio = CExtColorContrast::Ratio(count.first, clrGround);
      if (dRatio > dBest) dBest = dRatio, clrArrow = count.first;
    }
    if (dBest >= CExtColorContrast::kMinReadable) continue;
    char szLine[160];
    std::snprintf(szLine, sizeof(szLine), ": launcher #%02X%02X%02X on #%02X%02X%02X, %.2f : 1 at (%ld,%ld)",
                  GetRValue(clrArrow), GetGValue(clrArrow), GetBValue(clrArrow), GetRValue(clrGround),
                  GetGValue(clrGround), GetBValue(clrGround), dBest, long(rc.left), long(rc.top));
    problems.push_back(strScene + szLine);
  }
  if (nLaunchers == 0) problems.push_back(strScene + ": no dialog launcher shown");
  return problems;
}

int CollapsedGroups(CExtRibbonBar& bar) {
  int nCollapsed = 0;
  for (int i = 0; i < bar.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = bar.GetGroupButtonAt(i);
    if (pGroup != NULL && pGroup->IsShownItem() && pGroup->IsCollapsed()) ++nCollapsed;
  }
  return nCollapsed;
}

}  // namespace

// One test per look, so that the looks run side by side when the program
// runs in shards.
class ShowcaseLegibilityTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {
 protected:
  // The frame to the front and active (or, with bActive false, on top but
  // inactive: the other frame holds the activation below it), its owned
  // windows above it.
  bool Present(CFrameWnd* pFrame, CFrameWnd* pOther, bool bActive) {
    CFrameWnd* pActive = bActive ? pFrame : pOther;
    if (!WaitFor([&] {
          ::SetForegroundWindow(pActive->m_hWnd);
          return ::GetForegroundWindow() == pActive->m_hWnd;
        }))
      return false;
    if (!bActive)
      ::SetWindowPos(pOther->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
      if (::GetWindow(hWnd, GW_OWNER) == pFrame->m_hWnd && ::IsWindowVisible(hWnd))
        ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    testing_support::PumpMessages(30);
    return ::GetForegroundWindow() == pActive->m_hWnd;
  }
  void Expect(HWND hWnd, const std::string& strScene, const std::vector<RECT>& disabled) {
    m_nFound += testing_support::ExpectReadableScene(hWnd, m_strLook + " " + strScene, kKnownUnreadable, disabled);
  }

  // The tab labels of the window reach the ratio of a label a user reads to
  // choose a pane, beyond what a text needs to be seen.
  void ExpectLabelsRead(HWND hWnd, const std::string& strScene) {
    int nMarks = 0;
    for (const std::string& problem : testing_support::FaintLabelsInScene(
             hWnd, m_strLook + " " + strScene, TabItems(hWnd), CExtColorContrast::kMinLabel, &nMarks))
      ADD_FAILURE() << "faint: " << problem;
    EXPECT_GT(nMarks, 0) << m_strLook << " " << strScene << ": no tab label seen";
  }

  std::string m_strLook;
  size_t m_nFound = 0;
};

TEST_P(ShowcaseLegibilityTest, EveryTextAndGlyphOfBothFramesReads) {
  const showcase::Look& look = showcase::Looks()[GetParam()];
  m_strLook = look.pszFileName;
  ASSERT_TRUE(showcase::InstallLook(GetParam()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndMain) && ::IsWindowVisible(m_hWndRibbon); }));
  CMainFrame& main = *m_frames.pMain;
  CRibbonFrame& ribbon = *m_frames.pRibbon;

  // The docking frame, active and inactive, with its floating pane.
  ASSERT_TRUE(Present(&main, &ribbon, true));
  Expect(m_hWndMain, "docking frame, active", DisabledButtons(m_hWndMain));
  ExpectLabelsRead(m_hWndMain, "docking frame, active");
  CWnd* pFloating = main.NotesPane().GetParentFrame();
  ASSERT_TRUE(pFloating != NULL && pFloating != &main && pFloating->IsWindowVisible());
  Expect(pFloating->m_hWnd, "floating pane", DisabledButtons(pFloating->m_hWnd));
  ASSERT_TRUE(Present(&main, &ribbon, false));
  Expect(m_hWndMain, "docking frame, inactive", DisabledButtons(m_hWndMain));
  ExpectLabelsRead(m_hWndMain, "docking frame, inactive");

  // The auto-hidden pane, shown by a click on its tab.
  ASSERT_TRUE(Present(&main, &ribbon, true));
  INT nTab = -1;
  CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(&main.ToolboxPane(), &nTab);
  ASSERT_NE(nullptr, pArea);
  pArea->UpdateLayout();
  CRect rcTab = pArea->ItemClientRect(pArea->GetItem(nTab));
  pArea->ClientToScreen(&rcTab);
  raw::Click(rcTab.CenterPoint());
  CExtDynAutoHideSlider* pSlider = NULL;
  ASSERT_TRUE(WaitFor([&] {
    pSlider = CExtDynAutoHideSlider::FindShowingSlider(&main.ToolboxPane());
    return pSlider != NULL && pSlider->IsWindowVisible() && !pSlider->IsSliding();
  }));
  Expect(pSlider->m_hWnd, "auto-hidden pane shown", DisabledButtons(pSlider->m_hWnd));
  // The pointer leaves the tab before the pane hides: resting there, it
  // would show the pane again.
  CRect rcFile = main.MenuBar().ButtonAt(0)->CalcPaintRect();
  main.MenuBar().ClientToScreen(&rcFile);
  raw::MoveTo(rcFile.CenterPoint());
  ASSERT_TRUE(WaitFor([&] {
    POINT pt;
    return ::GetCursorPos(&pt) && ::PtInRect(&rcFile, pt);
  }));
  pSlider->Activate(&main.ToolboxPane(), false, false, false);
  ASSERT_TRUE(WaitFor([&] { return CExtDynAutoHideSlider::FindShowingSlider(&main.ToolboxPane()) == NULL; }));

  // The File menu, opened by a click on the menu bar.
  ASSERT_TRUE(Present(&main, &ribbon, true));
  raw::Click(rcFile.CenterPoint());
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; }));
  Expect(ShownMenu()->m_hWnd, "open menu", DisabledItems(ShownMenu()));
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));

  // Tools > Customize, as the menu sends it. The customize form runs a loop
  // of its own: the form is measured and closed from within that loop.
  StepRunner runner({{"the customize form opens",
                      [&] { return ::IsWindowVisible(main.GetCustomizeFormHwnd()) != FALSE; },
                      [&] {
                        const HWND hWndForm = main.GetCustomizeFormHwnd();
                        ::SetWindowPos(hWndForm, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                        testing_support::PumpMessages(10);
                        Expect(hWndForm, "customize form", DisabledButtons(hWndForm));
                        main.EndCustomize();
                      }}},
                    [&] { main.EndCustomize(); });
  main.PostMessage(WM_COMMAND, ID_SC_CUSTOMIZE);
  EXPECT_TRUE(WaitFor([&] { return runner.Done() && !main.IsCustomizeMode(); }));
  EXPECT_EQ("", runner.Stuck());

  // The ribbon frame, active and inactive at full width, and partly
  // collapsed.
  ASSERT_TRUE(Present(&ribbon, &main, true));
  Expect(m_hWndRibbon, "ribbon frame, active", DisabledButtons(m_hWndRibbon));
  for (const std::string& problem : FaintLaunchers(ribbon.RibbonBar(), m_strLook + " ribbon frame, active"))
    ADD_FAILURE() << "unreadable: " << problem;
  ASSERT_TRUE(Present(&ribbon, &main, false));
  Expect(m_hWndRibbon, "ribbon frame, inactive", DisabledButtons(m_hWndRibbon));
  for (const std::string& problem : FaintLaunchers(ribbon.RibbonBar(), m_strLook + " ribbon frame, inactive"))
    ADD_FAILURE() << "unreadable: " << problem;
  ASSERT_TRUE(Present(&ribbon, &main, true));
  SetWidth(&ribbon, showcase::kRibbonPartlyCollapsedWidth);
  ASSERT_TRUE(WaitFor([&] { return CollapsedGroups(ribbon.RibbonBar()) > 0; }));
  Expect(m_hWndRibbon, "ribbon frame, partly collapsed", DisabledButtons(m_hWndRibbon));
  std::printf("%s: %u unreadable pairs\n", look.pszName, unsigned(m_nFound));
  EXPECT_TRUE(Close());
}

INSTANTIATE_TEST_SUITE_P(Look, ShowcaseLegibilityTest, ::testing::Range(0, int(showcase::kLookCount)));
