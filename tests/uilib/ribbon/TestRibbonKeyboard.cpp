// The ribbon bar's keyboard with real keys: Alt enters at the selected tab,
// the arrows run across the tabs, the right-end buttons, the File button
// and the quick access buttons, in a plain frame and with the quick access
// toolbar drawn in a skinned frame's caption; keys leaving a group come back
// to the selected tab; Escape closes a group popup and the page popup it
// was opened from.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace input = testing_support::input;
using ribbon_tests::SkinnedFrame;
using testing_support::WaitFor;

namespace {

// A button of the bar named by its list and place: 'F' the File button,
// 'Q' a quick access button (index -1: the expand button), 'T' a tab, 'R' a
// right-end button, 'G' a button in the shown page's group.
struct Place {
  char cList;
  int nIndex;
};

std::string NameOf(const Place& place) { return std::string(1, place.cList) + std::to_string(place.nIndex); }

// A frame (plain or skinned) with a ribbon bar built from a tree: a File
// node, two quick access commands, three tab pages of groups and two
// right-end buttons. The first page is selected.
class RibbonKeyboardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    CExtToolControlBar::CancelAllButtonTracking();
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }

  // Each page holds nGroups groups of nButtons buttons; the frame is nWidth wide.
  void Open(CRuntimeClass* pLook, bool bSkinned, bool bQatbAbove, int nGroups = 1, int nButtons = 2,
            int nWidth = 700) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(pLook));
    m_pFrame = bSkinned ? new SkinnedFrame : new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Ribbon keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                 CRect(60, 60, 60 + nWidth, 460)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    m_pBar = new CExtRibbonBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("ribbon", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_root.reset(new CExtRibbonNode);
    m_root->InsertChild(NULL, new CExtRibbonNodeFile(0));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    m_root->InsertChild(NULL, pQatb);
    for (UINT n = 3101; n <= 3102; ++n) pQatb->InsertChild(NULL, new CExtRibbonNode(n, 0, NULL, 0, "Quick"));
    m_pCollection = new CExtRibbonNodeTabPageCollection;
    m_root->InsertChild(NULL, m_pCollection);
    const char* const kPages[] = {"Home", "Insert", "View"};
    for (int i = 0; i < 3; ++i) {
      auto* pPage = new CExtRibbonNodeTabPage(0, 0, NULL, 0, kPages[i]);
      for (int g = 0; g < nGroups; ++g) {
        const UINT nGroupId = 3300 + 100 * i + 10 * g;
        auto* pGroup = new CExtRibbonNodeGroup(nGroupId, 0, NULL, 0, kPages[i]);
        // The group may collapse once its buttons are at their smallest.
        pGroup->SetLayoutParam(10);
        for (int b = 0; b < nButtons; ++b)
          pGroup->InsertChild(NULL, new CExtRibbonNode(nGroupId + 1 + b, 0, NULL, 0, "Command"));
        pPage->InsertChild(NULL, pGroup);
      }
      m_pCollection->InsertChild(NULL, pPage);
    }
    m_pCollection->SetSelectedPageIndex(0);
    auto* pRight = new CExtRibbonNodeRightButtonsCollection;
    m_root->InsertChild(NULL, pRight);
    for (UINT n = 3201; n <= 3202; ++n) pRight->InsertChild(NULL, new CExtRibbonNode(n, 0, NULL, 0, "Right"));
    ASSERT_TRUE(m_pBar->SetButtonsFromNode(m_root.get()));
    m_pBar->SetQatbAboveRibbon(bQatbAbove, false);
    m_pFrame->RecalcLayout();
    m_pBar->PlaceButtons();
    m_pBar->UpdateWindow();
    ASSERT_EQ(3, m_pBar->GetTabPageButtonCount());
    ASSERT_EQ(2, m_pBar->GetRightButtonCount());
    ASSERT_EQ(3, m_pBar->GetQatbButtonCount()) << "two commands and the expand button";
    ASSERT_NE(nullptr, m_pBar->GetFileButton());
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      ::SetFocus(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd && ::GetFocus() == m_pFrame->m_hWnd;
    }));
    CExtMenuControlBar::g_bIgnoreAltUp = false;
  }

  CExtBarButton* ButtonOf(const Place& place) const {
    switch (place.cList) {
      case 'F': return m_pBar->GetFileButton();
      case 'Q':
        return place.nIndex < 0 ? m_pBar->GetQatbExpandButton() : m_pBar->GetQatbButtonAt(place.nIndex);
      case 'T': return m_pBar->GetTabPageButtonAt(place.nIndex);
      case 'R': return m_pBar->GetRightButtonAt(place.nIndex);
      case 'G':
        return m_pBar->GetGroupButtonCount() > 0 ? m_pBar->GetGroupButtonAt(0)->GetChild(place.nIndex) : NULL;
    }
    return NULL;
  }
  // The highlighted button, by its place; "none" when none is.
  std::string Highlighted() const {
    if (!m_pBar->IsMenuTrackPending()) return "none";
    CExtBarButton* pTBB = m_pBar->ButtonAt(m_pBar->GetPendingTrackIndex());
    if (pTBB == NULL) return "no button";
    if (pTBB == m_pBar->GetFileButton()) return "F0";
    for (char cList : {'Q', 'T', 'R', 'G'})
      for (int i = -1; i < 3; ++i)
        if (ButtonOf({cList, i}) == pTBB) return NameOf({cList, i});
    return "another button";
  }

  // Each step taps a key and names where the highlight goes and which page
  // is selected then.
  struct Step {
    WORD nKey;
    Place to;
    int nSelectedAfter;
  };
  template <size_t N>
  void Walk(const Step (&steps)[N]) {
    int nStep = 0;
    for (const Step& step : steps) {
      SCOPED_TRACE("step " + std::to_string(nStep++) + " to " + NameOf(step.to));
      ASSERT_NE(nullptr, ButtonOf(step.to));
      input::Tap(step.nKey);
      EXPECT_TRUE(WaitFor([&] { return Highlighted() == NameOf(step.to); })) << Highlighted();
      EXPECT_EQ(step.nSelectedAfter, m_pCollection->GetSelectedPageIndex());
      // The page shown is the selected one.
      ASSERT_LT(0, m_pBar->GetGroupButtonCount());
      EXPECT_EQ(m_pCollection->GetChildAt(step.nSelectedAfter),
                m_pBar->GetGroupButtonAt(0)->CommandNode(true)->GetParentNode());
    }
  }

  std::unique_ptr<CExtRibbonNode> m_root;
  CExtRibbonNodeTabPageCollection* m_pCollection = NULL;
  CFrameWnd* m_pFrame = NULL;
  CExtRibbonBar* m_pBar = NULL;
};

}  // namespace

TEST_F(RibbonKeyboardTest, ArrowsRunAcrossTabsRightButtonsFileButtonAndQuickAccessButtonsAboveTheRibbon) {
  Open(RUNTIME_CLASS(CExtPaintManager), false, true);
  const Step kSteps[] = {
      {VK_MENU, {'T', 0}, 0},
      {VK_RIGHT, {'T', 1}, 1},
      {VK_RIGHT, {'T', 2}, 2},
      // Past the last tab, the right-end buttons, then the File button.
      {VK_RIGHT, {'R', 0}, 2},
      {VK_RIGHT, {'R', 1}, 2},
      {VK_RIGHT, {'F', 0}, 2},
      // And back: the last right-end button, then the last tab.
      {VK_LEFT, {'R', 1}, 2},
      {VK_LEFT, {'R', 0}, 2},
      {VK_LEFT, {'T', 2}, 2},
      {VK_LEFT, {'T', 1}, 1},
      {VK_LEFT, {'T', 0}, 0},
      // Left of the first tab, the quick access toolbar in the tab row.
      {VK_LEFT, {'Q', -1}, 0},
  };
  Walk(kSteps);
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !m_pBar->IsMenuTrackPending(); }));
}

TEST_F(RibbonKeyboardTest, WithTheQuickAccessToolbarInTheCaptionTheFileButtonLeadsIntoIt) {
  Open(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, true);
  ASSERT_TRUE(m_pBar->IsInFrameCaption());
  ASSERT_GT(m_pBar->GetCaptionHeight(), 0);
  ASSERT_FALSE(m_pBar->m_rcQatb.IsRectEmpty()) << "the quick access buttons lie in the caption";
  const Step kSteps[] = {
      {VK_MENU, {'T', 0}, 0},
      // Left of the first tab, the File button, then the end of the quick
      // access toolbar in the caption; from its expand button Right goes back.
      {VK_LEFT, {'F', 0}, 0},
      {VK_LEFT, {'Q', -1}, 0},
      {VK_RIGHT, {'F', 0}, 0},
      // Right of the File button, the quick access buttons in their order,
      // and from their end back to the File button: a ring in the caption.
      {VK_RIGHT, {'Q', 0}, 0},
      {VK_RIGHT, {'Q', 1}, 0},
      {VK_RIGHT, {'Q', -1}, 0},
      {VK_RIGHT, {'F', 0}, 0},
  };
  Walk(kSteps);
}

TEST_F(RibbonKeyboardTest, WithTheQuickAccessToolbarBelowTheFileButtonLeadsToTheRightButtons) {
  Open(RUNTIME_CLASS(CExtPaintManager), false, false);
  const Step kSteps[] = {
      {VK_MENU, {'T', 0}, 0},
      {VK_LEFT, {'F', 0}, 0},
      {VK_LEFT, {'R', 1}, 0},
      {VK_RIGHT, {'F', 0}, 0},
      {VK_RIGHT, {'T', 0}, 0},
  };
  Walk(kSteps);
}

TEST_F(RibbonKeyboardTest, OnACollapsedRibbonAltGoesToTheFileButtonAndEnterOnATabShowsItsPage) {
  Open(RUNTIME_CLASS(CExtPaintManager), false, true);
  ASSERT_TRUE(m_pBar->IsTabPopupMode());
  m_pBar->SetRibbonExpandedRecalc(false);
  ASSERT_FALSE(m_pBar->IsRibbonExpanded());
  const Step kSteps[] = {
      {VK_MENU, {'F', 0}, 0},
      {VK_LEFT, {'R', 1}, 0},
      {VK_LEFT, {'R', 0}, 0},
      {VK_LEFT, {'T', 2}, 2},
  };
  Walk(kSteps);
  EXPECT_FALSE(m_pBar->IsRibbonExpanded());
  // Enter on the tab shows its page in a popup, with the page's first
  // button highlighted for the keys that follow.
  input::Tap(VK_RETURN);
  auto PagePopup = [&]() -> CExtRibbonPopupMenuWnd* {
    CExtRibbonPopupMenuWnd* p = m_pBar->m_pPagePopup;
    return p != NULL && ::IsWindow(p->GetSafeHwnd()) && ::IsWindowVisible(p->GetSafeHwnd()) ? p : NULL;
  };
  ASSERT_TRUE(WaitFor([&] { return PagePopup() != NULL; }));
  CExtRibbonPage& page = PagePopup()->m_page;
  ASSERT_LT(0, page.GetGroupButtonCount());
  EXPECT_EQ(m_pCollection->GetChildAt(2)->GetChildAt(0)->GetCmdId(false),
            page.GetGroupButtonAt(0)->CommandNode(true)->GetCmdId(false));
  EXPECT_TRUE(page.IsMenuTrackPending());
  EXPECT_EQ(page.FindButtonIndex(page.GetGroupButtonAt(0)->GetChild(0)), page.GetPendingTrackIndex());
  EXPECT_FALSE(m_pBar->IsRibbonExpanded());
}

TEST_F(RibbonKeyboardTest, KeysLeavingAGroupComeBackToTheSelectedTab) {
  Open(RUNTIME_CLASS(CExtPaintManager), false, true);
  const Step kSteps[] = {
      {VK_MENU, {'T', 0}, 0},
      {VK_RIGHT, {'T', 1}, 1},
      {VK_DOWN, {'G', 1}, 1},
      // At either end of the page's buttons Left and Right stay.
      {VK_RIGHT, {'G', 1}, 1},
      {VK_LEFT, {'G', 0}, 1},
      {VK_LEFT, {'G', 0}, 1},
      // Up into the tab row lands on the selected tab, whichever tab lies above.
      {VK_UP, {'T', 1}, 1},
      {VK_DOWN, {'G', 1}, 1},
      // Tab past the page's last button would wrap to the File button: it
      // goes to the selected tab instead, and on through the right buttons.
      {VK_TAB, {'T', 1}, 1},
      {VK_TAB, {'R', 0}, 1},
      {VK_TAB, {'R', 1}, 1},
      {VK_TAB, {'G', 0}, 1},
      {VK_TAB, {'G', 1}, 1},
  };
  Walk(kSteps);
}

TEST_F(RibbonKeyboardTest, EscapeInAGroupPopupOpenedFromThePagePopupClosesBoth) {
  // Eight groups of five buttons in a narrow frame: the page collapses its
  // last groups, in the bar and in the page popup of the collapsed ribbon.
  Open(RUNTIME_CLASS(CExtPaintManager), false, true, 8, 5, 420);
  ASSERT_TRUE(m_pBar->IsTabPopupMode());
  m_pBar->SetRibbonExpandedRecalc(false);
  ASSERT_FALSE(m_pBar->IsRibbonExpanded());
  m_pBar->UpdateWindow();
  auto ScreenCentre = [](CWnd* pWnd, CExtBarButton* pTBB) {
    CPoint pt = pTBB->CalcPaintRect().CenterPoint();
    pWnd->ClientToScreen(&pt);
    return POINT(pt);
  };
  auto PagePopup = [&]() -> CExtRibbonPopupMenuWnd* {
    CExtRibbonPopupMenuWnd* p = m_pBar->m_pPagePopup;
    return p != NULL && ::IsWindow(p->GetSafeHwnd()) && ::IsWindowVisible(p->GetSafeHwnd()) ? p : NULL;
  };
  input::Click(ScreenCentre(m_pBar, m_pBar->GetTabPageButtonAt(0)));
  ASSERT_TRUE(WaitFor([&] { return PagePopup() != NULL && PagePopup()->IsAnimationFinished(); }));
  CExtRibbonPopupMenuWnd* pPagePopup = PagePopup();
  CExtRibbonPage& page = pPagePopup->m_page;
  CExtRibbonButtonGroup* pCollapsed = NULL;
  for (int i = 0; i < page.GetGroupButtonCount() && pCollapsed == NULL; ++i)
    if (page.GetGroupButtonAt(i)->IsCollapsed()) pCollapsed = page.GetGroupButtonAt(i);
  ASSERT_NE(nullptr, pCollapsed) << "the page popup shows a collapsed group";

  input::Click(ScreenCentre(&page, pCollapsed));
  auto GroupPopup = [&]() -> CExtRibbonPopupMenuWnd* {
    if (PagePopup() == NULL) return NULL;
    CExtRibbonPopupMenuWnd* p = page.m_pGroupPopup;
    return p != NULL && ::IsWindow(p->GetSafeHwnd()) && ::IsWindowVisible(p->GetSafeHwnd()) ? p : NULL;
  };
  ASSERT_TRUE(WaitFor([&] { return GroupPopup() != NULL && GroupPopup()->IsAnimationFinished(); }));
  ASSERT_TRUE(PagePopup() != NULL) << "the page popup stays under its group's popup";

  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return PagePopup() == NULL && !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(nullptr, GroupPopup());
  EXPECT_FALSE(CExtHookSpy::AreSpyHooksInstalled()) << "both spies went with their popups";
  EXPECT_FALSE(m_pBar->IsRibbonExpanded());
}
