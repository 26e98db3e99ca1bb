// The ribbon bar's tab pages, built from a node tree as an application
// builds it: selecting pages, collapsing and expanding through the tabs
// (real input), the page popup of a collapsed ribbon, the wheel over the
// tabs, the keyboard across File button and tabs, and the tabs' fades.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace input = testing_support::input;
using testing_support::WaitFor;

namespace {

const char* const kPageNames[] = {"Home", "Insert", "View"};
const int kPageCount = 3;

// A frame with a ribbon bar built from a tree: a File node, and a tab page
// collection of three pages, each with one group of two buttons. The first
// page is selected.
class RibbonTabFrame {
 public:
  // pBar: the bar to build (a new CExtRibbonBar when null).
  explicit RibbonTabFrame(CExtRibbonBar* pBar = NULL) {
    m_pFrame = new CFrameWnd;
    m_pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 700, 460));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    m_pBar = pBar != NULL ? pBar : new CExtRibbonBar;
    m_pBar->m_bAutoDelete = TRUE;
    m_pBar->Create("ribbon", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP);
    m_pRoot = new CExtRibbonNode;
    m_pRoot->InsertChild(NULL, new CExtRibbonNodeFile(0));
    m_pCollection = new CExtRibbonNodeTabPageCollection;
    m_pRoot->InsertChild(NULL, m_pCollection);
    for (int i = 0; i < kPageCount; ++i) {
      auto* pPage = new CExtRibbonNodeTabPage(0, 0, NULL, 0, kPageNames[i]);
      auto* pGroup = new CExtRibbonNodeGroup(3000 + 10 * i, 0, NULL, 0, kPageNames[i]);
      pGroup->InsertChild(NULL, new CExtRibbonNode(3001 + 10 * i, 0, NULL, 0, "One"));
      pGroup->InsertChild(NULL, new CExtRibbonNode(3002 + 10 * i, 0, NULL, 0, "Two"));
      pPage->InsertChild(NULL, pGroup);
      m_pCollection->InsertChild(NULL, pPage);
    }
    m_pCollection->SetSelectedPageIndex(0);
    m_pBar->SetButtonsFromNode(m_pRoot);
    m_pFrame->RecalcLayout();
    m_pBar->PlaceButtons();
    m_pBar->UpdateWindow();
  }
  ~RibbonTabFrame() {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    delete m_pRoot;
  }
  bool Activate() const {
    return WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd;
    });
  }
  CExtRibbonButtonTabPage* Tab(int i) const { return m_pBar->GetTabPageButtonAt(i); }
  POINT ScreenCentre(CExtBarButton* pTBB, int dx = 0) const {
    CPoint pt = pTBB->CalcPaintRect().CenterPoint();
    pt.x += dx;
    m_pBar->ClientToScreen(&pt);
    return pt;
  }
  // The group the bar shows and the page its node belongs to; -1 without.
  int ShownGroupPage() const {
    if (m_pBar->GetGroupButtonCount() != 1) return -1;
    const CExtCustomizeCmdTreeNode* pGroupNode = m_pBar->GetGroupButtonAt(0)->CommandNode(true);
    const CExtCustomizeCmdTreeNode* pPageNode = pGroupNode != NULL ? pGroupNode->GetParentNode() : NULL;
    return pPageNode != NULL ? m_pCollection->GetChildIndex(pPageNode) : -1;
  }
  // The page popup while its window exists, else null.
  CExtRibbonPopupMenuWnd* PagePopup() const {
    CExtRibbonPopupMenuWnd* pPopup = m_pBar->m_pPagePopup;
    return pPopup != NULL && pPopup->GetSafeHwnd() != NULL ? pPopup : NULL;
  }

  CFrameWnd* m_pFrame = NULL;
  CExtRibbonBar* m_pBar = NULL;
  CExtRibbonNode* m_pRoot = NULL;
  CExtRibbonNodeTabPageCollection* m_pCollection = NULL;
};

// A bar whose page-change hook may turn the fade off.
class FadeHookBar : public CExtRibbonBar {
 public:
  bool m_bAllowFade = true;
  bool OnTabPageSelecting(INT nOld, INT nNew, bool* pbAnimate) override {
    if (!m_bAllowFade) *pbAnimate = false;
    return CExtRibbonBar::OnTabPageSelecting(nOld, nNew, pbAnimate);
  }
};

// Pixels that differ between the two snapshots of a button (its look
// before and after a change); -1 when either is missing or they differ in size.
int DifferingSnapshotPixels(CExtBarButton* pTBB) {
  CExtBitmap& start = pTBB->GetSnapshot(false);
  CExtBitmap& end = pTBB->GetSnapshot(true);
  if (start.IsEmpty() || end.IsEmpty() || start.GetSize() != end.GetSize()) return -1;
  int nDiffering = 0;
  for (int y = 0; y < start.GetSize().cy; ++y)
    for (int x = 0; x < start.GetSize().cx; ++x) {
      RGBQUAD a = {}, b = {};
      if (!start.GetPixelColor(x, y, a) || !end.GetPixelColor(x, y, b)) return -1;
      if (a.rgbRed != b.rgbRed || a.rgbGreen != b.rgbGreen || a.rgbBlue != b.rgbBlue) ++nDiffering;
    }
  return nDiffering;
}

void SelectClassicLook() {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}

}  // namespace

TEST(RibbonTabPages, SelectingAPageShowsOnlyItsGroupsUnderTheTabsTheBarHas) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  ASSERT_EQ(kPageCount, bar.GetTabPageButtonCount());
  ASSERT_NE(nullptr, bar.GetFileButton());
  ASSERT_EQ(0, f.ShownGroupPage());
  // File button, three tabs, a group and its two buttons.
  const int nButtons = bar.CountButtons();
  ASSERT_EQ(1 + kPageCount + 3, nButtons);
  struct Row {
    const char* name;
    INT nIndex;
    bool bResult;
    int nShownAfter;
    bool bSameGroup;
  };
  const Row kRows[] = {
      {"the selected page again", 0, true, 0, true},
      {"the last page", 2, true, 2, false},
      {"index 5 of 3", 5, false, 2, true},
      {"the middle page", 1, true, 1, false},
      {"the middle page again", 1, true, 1, true},
      {"the first page", 0, true, 0, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // A mark on the shown group tells it from a rebuilt one.
    bar.GetGroupButtonAt(0)->ChangeStyleBits(CExtBarButton::STYLE_INDETERMINATE, 0);
    EXPECT_EQ(row.bResult, bar.SelectTabPage(row.nIndex, true));
    EXPECT_EQ(row.nShownAfter, f.m_pCollection->GetSelectedPageIndex());
    EXPECT_EQ(row.nShownAfter, f.ShownGroupPage());
    // The tabs stay as they were, none added; nothing of the old page stays.
    EXPECT_EQ(kPageCount, bar.GetTabPageButtonCount());
    EXPECT_EQ(nButtons, bar.CountButtons());
    for (int i = 0; i < kPageCount; ++i) EXPECT_EQ(i == row.nShownAfter, f.Tab(i)->IsSelectedTab()) << i;
    // Nothing done: the very group button remains.
    ASSERT_EQ(1, bar.GetGroupButtonCount());
    EXPECT_EQ(row.bSameGroup, (bar.GetGroupButtonAt(0)->StyleBits() & CExtBarButton::STYLE_INDETERMINATE) != 0);
  }
  // Every button the bar lists lies on the bar (no deleted group children).
  for (int i = 0; i < bar.CountButtons(); ++i) EXPECT_EQ(&bar, bar.ButtonAt(i)->OwnerBar()) << i;
}

TEST(RibbonTabPages, SelectingWhileCollapsedExpandsOnlyOutsideTabPopupMode) {
  SelectClassicLook();
  for (const bool bTabPopupMode : {false, true}) {
    SCOPED_TRACE(bTabPopupMode ? "tab popup mode" : "no tab popup mode");
    RibbonTabFrame f;
    CExtRibbonBar& bar = *f.m_pBar;
    bar.SetTabPopupMode(bTabPopupMode);
    bar.SetRibbonExpandedRecalc(false);
    ASSERT_FALSE(bar.IsRibbonExpanded());
    ASSERT_TRUE(bar.SelectTabPage(1, false));
    EXPECT_EQ(1, f.ShownGroupPage());
    EXPECT_EQ(!bTabPopupMode, bar.IsRibbonExpanded());
    // The new page's groups follow the collapsed state.
    EXPECT_EQ(!bTabPopupMode, bar.GetGroupButtonAt(0)->HasVisibleBit());
  }
}

TEST(RibbonTabPages, TabsCollapseAndExpandTheRibbonOnRealClicks) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  bar.SetTabPopupMode(false);
  ASSERT_TRUE(f.Activate());
  ASSERT_TRUE(bar.IsRibbonExpanded());
  const CRect rcBarBefore = [&] {
    CRect rc;
    bar.GetWindowRect(&rc);
    return rc;
  }();
  struct Step {
    const char* name;
    int nTab;
    bool bDouble;
    bool bExpandedAfter;
    int nSelectedAfter;
  };
  const Step kSteps[] = {
      {"double click on the selected tab", 0, true, false, 0},
      {"click on another tab of the collapsed ribbon", 1, false, true, 1},
      {"click on an expanded ribbon's tab", 2, false, true, 2},
      {"double click again", 2, true, false, 2},
      {"click on the selected tab", 2, false, true, 2},
  };
  int nStep = 0;
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.name);
    // Steps land apart by more than the double-click distance, so that one
    // step's press never pairs with the last one's.
    const POINT pt = f.ScreenCentre(f.Tab(s.nTab), (nStep++ % 2 == 0) ? -8 : 8);
    if (s.bDouble)
      input::DoubleClick(pt);
    else
      input::Click(pt);
    EXPECT_TRUE(WaitFor([&] { return bar.IsRibbonExpanded() == s.bExpandedAfter; }));
    EXPECT_EQ(s.nSelectedAfter, f.m_pCollection->GetSelectedPageIndex());
    ASSERT_EQ(1, bar.GetGroupButtonCount());
    EXPECT_EQ(s.bExpandedAfter, bar.GetGroupButtonAt(0)->HasVisibleBit());
    // The frame gives a collapsed bar only its tab row.
    CRect rcBar;
    bar.GetWindowRect(&rcBar);
    if (s.bExpandedAfter)
      EXPECT_EQ(rcBarBefore.Height(), rcBar.Height());
    else
      EXPECT_EQ(bar.GetTabRowHeight(), rcBar.Height());
  }
}

TEST(RibbonTabPages, InTabPopupModeATabOfACollapsedRibbonShowsItsPageInOnePopupUnderTheTabRow) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  ASSERT_TRUE(bar.IsTabPopupMode());
  ASSERT_TRUE(f.Activate());
  bar.SetRibbonExpandedRecalc(false);
  ASSERT_FALSE(bar.IsRibbonExpanded());
  bar.UpdateWindow();

  input::Click(f.ScreenCentre(f.Tab(1)));
  // Shown and its opening effect over, so the later click on the tab is not
  // eaten by the menu's mouse hook while the effect runs.
  ASSERT_TRUE(WaitFor([&] {
    return f.PagePopup() != NULL && f.PagePopup()->IsWindowVisible() && f.PagePopup()->IsAnimationFinished();
  }));
  EXPECT_FALSE(bar.IsRibbonExpanded());
  EXPECT_EQ(1, f.m_pCollection->GetSelectedPageIndex());
  CExtRibbonPopupMenuWnd* pPopup = f.PagePopup();
  EXPECT_TRUE(pPopup->IsWholePagePopup());
  EXPECT_EQ(f.Tab(1), pPopup->m_pTabButton);
  // The popup shows the selected page's group, under the tab row and as
  // high as a page body.
  ASSERT_EQ(1, pPopup->m_page.GetGroupButtonCount());
  const CExtCustomizeCmdTreeNode* pShown = pPopup->m_page.GetGroupButtonAt(0)->CommandNode(true);
  ASSERT_NE(nullptr, pShown);
  EXPECT_EQ(3010u, pShown->GetCmdId(false));
  CRect rcBar, rcPopup, rcPage;
  bar.GetWindowRect(&rcBar);
  pPopup->GetWindowRect(&rcPopup);
  pPopup->m_page.GetWindowRect(&rcPage);
  EXPECT_EQ(rcBar.top + bar.GetTabRowHeight(), rcPopup.top);
  EXPECT_EQ(g_PaintManagerHolder.GetManager()->GetRibbonPageBodyHeight(NULL), rcPage.Height());
  // The selected tab shows selected while its page pops up; opened by the
  // mouse, no button of the popup is selected.
  EXPECT_TRUE(f.Tab(1)->IsSelectedTab());
  EXPECT_FALSE(pPopup->m_page.IsMenuTrackPending());
  {
    CRect rcShot;
    f.m_pFrame->GetWindowRect(&rcShot);
    testing_support::DibSurface shot(rcShot.Width(), rcShot.Height());
    testing_support::CaptureScreen(f.m_pFrame->m_hWnd, shot);
    shot.SavePng("ribbon-collapsed-page-popup.png");
  }

  // The same tab again closes the popup and opens no second one.
  input::Click(f.ScreenCentre(f.Tab(1), 6));
  EXPECT_TRUE(WaitFor([&] { return f.PagePopup() == NULL && !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_FALSE(bar.IsRibbonExpanded());

  // A double click on a tab in tab popup mode expands the ribbon, the
  // popup going with it.
  input::DoubleClick(f.ScreenCentre(f.Tab(2), -6));
  EXPECT_TRUE(WaitFor([&] { return bar.IsRibbonExpanded() && f.PagePopup() == NULL; }));
  EXPECT_EQ(2, f.ShownGroupPage());
}

TEST(RibbonTabPages, TheWheelMovesAcrossTabsWithoutWrappingAndNeverWhileCollapsed) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  struct Row {
    const char* name;
    int nFrom;
    short nDelta;
    bool bCollapsed;
    bool bResult;
    int nSelectedAfter;
  };
  const Row kRows[] = {
      {"down from the first", 0, -120, false, true, 1},
      {"down from the middle", 1, -120, false, true, 2},
      {"down from the last", 2, -120, false, false, 2},
      {"up from the last", 2, 120, false, true, 1},
      {"up from the first", 0, 120, false, false, 0},
      {"no delta", 1, 0, false, false, 1},
      {"down while collapsed", 0, -120, true, false, 0},
      {"up while collapsed", 2, 120, true, false, 2},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    bar.SetRibbonExpandedRecalc(true);
    ASSERT_TRUE(bar.SelectTabPage(row.nFrom, false));
    bar.SetRibbonExpandedRecalc(!row.bCollapsed);
    const POINT pt = f.ScreenCentre(f.Tab(row.nFrom));
    EXPECT_EQ(row.bResult, bar.HandleTabMouseWheel(0, row.nDelta, pt.x, pt.y));
    EXPECT_EQ(row.nSelectedAfter, f.m_pCollection->GetSelectedPageIndex());
    EXPECT_EQ(row.nSelectedAfter, f.ShownGroupPage());
  }
}

TEST(RibbonTabPages, KeyboardEntersAtTheSelectedTabOrTheFileButtonAndArrowsSelectTabs) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  const int nFile = bar.FindButtonIndex(bar.GetFileButton());
  ASSERT_GE(nFile, 0);
  auto TabIndex = [&](int i) { return bar.FindButtonIndex(f.Tab(i)); };
  // Without the navigation option bits the bar navigates nothing.
  bar.m_nToolBarFlags &= BYTE(~(CExtToolControlBar::FLAG_KEY_NAV_HORZ | CExtToolControlBar::FLAG_KEY_NAV_VERT));
  EXPECT_EQ(-1, bar.OnKeyNavigate(VK_MENU, -1));
  bar.m_nToolBarFlags |= CExtToolControlBar::FLAG_KEY_NAV_HORZ | CExtToolControlBar::FLAG_KEY_NAV_VERT;
  ASSERT_TRUE(bar.SelectTabPage(1, false));

  struct Row {
    const char* name;
    bool bExpanded;
    UINT nKey;
    int nFrom;  // a tab index, -2 the File button, -1 none
    int nTo;    // likewise
    int nSelectedAfter;
  };
  const Row kRows[] = {
      {"Alt on an expanded ribbon", true, VK_MENU, -1, 1, 1},
      {"Alt on a collapsed ribbon", false, VK_MENU, -1, -2, 1},
      {"Right from a tab", true, VK_RIGHT, 1, 2, 2},
      {"Right from the last tab", true, VK_RIGHT, 2, -2, 2},
      {"Left from the File button", true, VK_LEFT, -2, 2, 2},
      {"Left from a tab", true, VK_LEFT, 2, 1, 1},
      {"Left from the first tab", true, VK_LEFT, 0, -2, 0},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    bar.SetRibbonExpandedRecalc(row.bExpanded);
    if (row.nFrom >= 0) {
      ASSERT_TRUE(bar.SelectTabPage(row.nFrom, false));
    }
    const int nFrom = row.nFrom == -2 ? nFile : row.nFrom >= 0 ? TabIndex(row.nFrom) : -1;
    const int nExpected = row.nTo == -2 ? nFile : TabIndex(row.nTo);
    EXPECT_EQ(nExpected, bar.OnKeyNavigate(row.nKey, nFrom));
    EXPECT_EQ(row.nSelectedAfter, f.m_pCollection->GetSelectedPageIndex());
  }

  // The leaves in navigation order: File button, selected tab, then the
  // page's buttons; arrows inside a group never reach the tab row.
  bar.SetRibbonExpandedRecalc(true);
  CPtrArray arr;
  ASSERT_TRUE(bar.CollectLeafButtons(arr));
  ASSERT_EQ(4, arr.GetSize());
  EXPECT_EQ(bar.GetFileButton(), arr[0]);
  EXPECT_EQ(f.Tab(0), arr[1]);
  CExtBarButton* pInGroup = static_cast<CExtBarButton*>(arr[2]);
  EXPECT_EQ(bar.GetGroupButtonAt(0), pInGroup->GetParentButton());
  EXPECT_FALSE(bar.QueryKeyNavOptionA(VK_LEFT, 0, pInGroup, f.Tab(0)));
  EXPECT_TRUE(bar.QueryKeyNavOptionA(VK_DOWN, 0, pInGroup, f.Tab(0)));
  EXPECT_TRUE(bar.QueryKeyNavOptionA(VK_LEFT, 0, f.Tab(0), pInGroup));
}

TEST(RibbonTabPages, AKeyboardActivatedTabOfACollapsedRibbonSelectsThePopupsFirstButton) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  ASSERT_TRUE(f.Activate());
  // Expanded, or outside tab popup mode, a keyboard activation shows nothing.
  f.Tab(2)->HandleClick(CPoint(0, 0), false);
  EXPECT_EQ(nullptr, f.PagePopup());
  bar.SetRibbonExpandedRecalc(false);
  bar.SetTabPopupMode(false);
  f.Tab(2)->HandleClick(CPoint(0, 0), false);
  EXPECT_EQ(nullptr, f.PagePopup());
  bar.SetTabPopupMode(true);

  ASSERT_TRUE(bar.SelectTabPage(2, false));
  f.Tab(2)->HandleClick(CPoint(0, 0), false);
  ASSERT_TRUE(WaitFor([&] { return f.PagePopup() != NULL && f.PagePopup()->IsWindowVisible(); }));
  CExtRibbonPage& page = f.PagePopup()->m_page;
  ASSERT_EQ(1, page.GetGroupButtonCount());
  CExtBarButton* pFirst = page.GetGroupButtonAt(0)->GetChild(0);
  ASSERT_NE(nullptr, pFirst);
  EXPECT_TRUE(page.IsMenuTrackPending());
  EXPECT_EQ(page.FindButtonIndex(pFirst), page.GetPendingTrackIndex());
  EXPECT_FALSE(bar.IsRibbonExpanded());
}

TEST(RibbonTabPages, AnAnimatedSelectionFadesTheOldTabOutAndTheNewTabIn) {
  SelectClassicLook();
  auto* pBar = new FadeHookBar;
  RibbonTabFrame f(pBar);
  ASSERT_TRUE(f.Activate());
  // The tabs' fade kinds: the old tab leaves its selected look, the new one
  // takes it.
  const int kOldTabFade = 5, kNewTabFade = 4;
  struct Row {
    const char* name;
    int nTo;
    bool bAnimate;
    bool bHookAllows;
    bool bFades;
  };
  const Row kRows[] = {
      {"animated", 1, true, true, true},
      {"not animated", 2, false, true, false},
      {"animated again", 0, true, true, true},
      {"the hook turns the fade off", 2, true, false, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    pBar->m_bAllowFade = row.bHookAllows;
    const int nFrom = f.m_pCollection->GetSelectedPageIndex();
    CExtRibbonButtonTabPage* pOld = f.Tab(nFrom);
    CExtRibbonButtonTabPage* pNew = f.Tab(row.nTo);
    ASSERT_TRUE(pBar->SelectTabPage(row.nTo, row.bAnimate));
    EXPECT_EQ(row.bFades, pNew->IsAnimating(kNewTabFade));
    EXPECT_EQ(row.bFades, pOld->IsAnimating(kOldTabFade));
    for (int i = 0; i < kPageCount; ++i) EXPECT_FALSE(f.Tab(i)->IsSnapshotLocked()) << i;
    if (row.bFades) {
      EXPECT_EQ(kNewTabFade, pNew->GetAnimationKind());
      EXPECT_EQ(kOldTabFade, pOld->GetAnimationKind());
      // Each fade runs between two different looks of its tab.
      EXPECT_GT(DifferingSnapshotPixels(pNew), 0);
      EXPECT_GT(DifferingSnapshotPixels(pOld), 0);
      // The third tab keeps still.
      CExtRibbonButtonTabPage* pThird = f.Tab(3 - nFrom - row.nTo);
      EXPECT_FALSE(pThird->IsAnimating(pThird->GetAnimationKind()));
    }
    // Every fade ends, with the selection shown.
    EXPECT_TRUE(WaitFor([&] {
      return !pNew->IsAnimating(pNew->GetAnimationKind()) && !pOld->IsAnimating(pOld->GetAnimationKind());
    }));
    EXPECT_TRUE(pNew->IsSelectedTab());
    EXPECT_FALSE(pOld->IsSelectedTab());
  }
}

TEST(RibbonTabPages, ATabFadesOutOfItsHoverButNotIntoIt) {
  // A look whose tabs show their hover.
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)));
  RibbonTabFrame f;
  ASSERT_TRUE(f.Activate());
  CExtRibbonButtonTabPage* pTab = f.Tab(1);
  const int kHoverOn = CExtBarButton::ANIMATION_HOVER_ON, kHoverOff = CExtBarButton::ANIMATION_HOVER_OFF;
  input::MoveTo(f.ScreenCentre(pTab));
  ASSERT_TRUE(WaitFor([&] { return pTab->IsHotState(); }));
  EXPECT_FALSE(pTab->IsAnimating(kHoverOn));
  EXPECT_FALSE(pTab->IsAnimating(pTab->GetAnimationKind()));
  EXPECT_NE(kHoverOff, pTab->GetAnimationKind());
  // Away over the page's group: the tab fades back to its plain look. A
  // loaded machine may run the whole fade before the test looks, so the
  // fade is known by the kind and the two looks it leaves behind.
  input::MoveTo(f.ScreenCentre(f.m_pBar->GetGroupButtonAt(0)));
  ASSERT_TRUE(WaitFor([&] { return !pTab->IsHotState(); }));
  EXPECT_EQ(kHoverOff, pTab->GetAnimationKind());
  EXPECT_TRUE(WaitFor([&] { return !pTab->IsAnimating(kHoverOff); }));
  EXPECT_GT(DifferingSnapshotPixels(pTab), 0);
  SelectClassicLook();
}

TEST(RibbonTabPages, ThePagePopupClosedFromOutsideLeavesNoTabHovered) {
  SelectClassicLook();
  RibbonTabFrame f;
  CExtRibbonBar& bar = *f.m_pBar;
  testing_support::TestWindow other(RECT{720, 100, 900, 300});
  other.ShowAndWait();
  ASSERT_TRUE(f.Activate());
  bar.SetRibbonExpandedRecalc(false);
  bar.UpdateWindow();
  input::Click(f.ScreenCentre(f.Tab(1)));
  ASSERT_TRUE(WaitFor([&] { return f.PagePopup() != NULL && f.PagePopup()->IsAnimationFinished(); }));
  input::Click(POINT{800, 200});
  ASSERT_TRUE(WaitFor([&] { return f.PagePopup() == NULL && !CExtPopupMenuWnd::IsMenuTracking(); }));
  // The bar heard the popup close: the tab it was opened from shows no hover.
  for (int i = 0; i < kPageCount; ++i) EXPECT_FALSE(f.Tab(i)->IsHotState()) << i;
  EXPECT_FALSE(bar.IsRibbonExpanded());
}

// A frame too narrow for its tabs' texts, in the classic looks that draw the
// tabs as tab items: a narrowed tab ends its text with an ellipsis (dots on
// the baseline), never with a letter cut through ("Hor" for "Home").
TEST(RibbonTabPages, NarrowedTabsEndTheirTextsWithAnEllipsis) {
  const struct {
    const char* name;
    CRuntimeClass* pClass;
  } kLooks[] = {{"classic", RUNTIME_CLASS(CExtPaintManager)},
                {"office2003", RUNTIME_CLASS(CExtPaintManagerOffice2003)}};
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pClass));
    RibbonTabFrame f;
    f.m_pFrame->SetWindowPos(NULL, 0, 0, 125, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    f.m_pFrame->RecalcLayout();
    f.m_pBar->PlaceButtons();
    f.m_pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rcBar;
    f.m_pBar->GetWindowRect(&rcBar);
    testing_support::DibSurface surface(rcBar.Width(), rcBar.Height());
    testing_support::RenderWindow(f.m_pBar->m_hWnd, surface);
    surface.SavePng(std::string("ribbon-narrowed-tabs-") + look.name + ".png");
    CClientDC dc(f.m_pBar);
    CExtDcSelectScope font(dc.GetSafeHdc(), f.m_pBar->GetBarFont(false, false)->GetSafeHandle());
    int nNarrowed = 0;
    for (int i = 0; i < kPageCount; ++i) {
      SCOPED_TRACE(kPageNames[i]);
      CRect rcTab = f.Tab(i)->CalcPaintRect();
      f.m_pBar->ClientToScreen(&rcTab);
      rcTab.OffsetRect(-rcBar.left, -rcBar.top);
      CSize sizeText;
      ::GetTextExtentPoint32A(dc.GetSafeHdc(), kPageNames[i], int(strlen(kPageNames[i])), &sizeText);
      if (rcTab.Width() >= sizeText.cx + 8) continue;
      ++nNarrowed;
      // The text's ink: dark pixels inside the tab's edges.
      rcTab.DeflateRect(3, 3);
      auto isInk = [&](int x, int y) {
        const COLORREF clr = surface.Pixel(x, y);
        return GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 3 * 100;
      };
      int xLast = -1;
      for (int x = rcTab.left; x < rcTab.right; ++x)
        for (int y = rcTab.top; y < rcTab.bottom; ++y)
          if (isInk(x, y)) xLast = x;
      ASSERT_GE(xLast, 0) << "no text in the tab";
      // The text's last seven columns hold the dots: ink on two rows at most.
      int yTop = INT_MAX, yBottom = -1, nBefore = 0;
      for (int x = rcTab.left; x <= xLast; ++x)
        for (int y = rcTab.top; y < rcTab.bottom; ++y) {
          if (!isInk(x, y)) continue;
          if (x < xLast - 6) {
            ++nBefore;
          } else {
            yTop = std::min(yTop, y);
            yBottom = std::max(yBottom, y);
          }
        }
      EXPECT_LE(yBottom - yTop + 1, 2) << "the text ends in a cut letter, not an ellipsis";
      EXPECT_GT(nBefore, 6) << "a letter before the ellipsis";
    }
    EXPECT_GT(nNarrowed, 0) << "the frame narrows a tab below its text";
  }
  g_PaintManagerHolder.SelectPainter(NULL);
}
