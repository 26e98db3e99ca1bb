// The ribbon bar in a shown frame that is narrowed step by step and widened
// again: the groups lose size and then collapse one by one from the right,
// come back in the reverse order, and a collapsed group of a partly
// collapsed ribbon opens its popup by a real click and by the keys.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace input = testing_support::input;
using testing_support::WaitFor;

namespace {

const char* const kGroups[] = {"Clipboard", "Font", "Paragraph", "Styles"};
const int kGroupCount = 4;
const int kWideFrame = 1100;
const int kButtons = 4;

// A frame with a ribbon bar whose Home page holds four groups of four
// commands each, large down to level 9 and then medium with their text: two
// columns, wider than the group's collapsed button (a group narrower than
// that would widen the row when it collapses, as the layout collapses in
// order without looking).
class RibbonBarNarrowingTest : public ::testing::TestWithParam<CRuntimeClass*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(GetParam()));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Ribbon narrowed", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                 CRect(20, 40, 20 + kWideFrame, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    m_pBar = new CExtRibbonBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("ribbon", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_root.reset(new CExtRibbonNode);
    auto* pCollection = new CExtRibbonNodeTabPageCollection;
    m_root->InsertChild(NULL, pCollection);
    for (const char* pszTab : {"Home", "Insert"}) {
      auto* pTab = new CExtRibbonNodeTabPage(0, 0, NULL, 0, pszTab);
      pCollection->InsertChild(NULL, pTab);
    }
    UINT nId = 4000;
    for (const char* pszGroup : kGroups) {
      auto* pGroup = new CExtRibbonNodeGroup(nId, 0, NULL, 0, pszGroup);
      pGroup->SetLayoutParam(10);
      for (int b = 0; b < kButtons; ++b) {
        auto* pCommand = new CExtRibbonNode(++nId, 0, NULL, 0, "Command");
        CExtRibbonNode::CLayoutRules arrRules;
        arrRules.Add(DWORD(9) | (DWORD(2) << 5));
        arrRules.Add(DWORD(8) | (DWORD(1) << 5));
        pCommand->SetLayoutRules(arrRules);
        pGroup->InsertChild(NULL, pCommand);
      }
      ++nId;
      pCollection->GetChildAt(0)->InsertChild(NULL, pGroup);
    }
    pCollection->SetSelectedPageIndex(0);
    ASSERT_TRUE(m_pBar->SetButtonsFromNode(m_root.get()));
    ASSERT_EQ(kGroupCount, m_pBar->GetGroupButtonCount());
    m_pFrame->RecalcLayout();
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd;
    }));
    CExtMenuControlBar::g_bIgnoreAltUp = false;
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    CExtToolControlBar::CancelAllButtonTracking();
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }

  // Sizes the frame (the bar follows through the frame's own layout) and
  // waits until the bar is as wide as the frame's client area.
  void SizeFrame(int nWidth) {
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    m_pFrame->SetWindowPos(NULL, 0, 0, nWidth, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitFor([&] {
      CRect rcFrame, rcBar;
      m_pFrame->GetClientRect(&rcFrame);
      m_pBar->GetClientRect(&rcBar);
      return rcBar.Width() == rcFrame.Width() && !::GetUpdateRect(m_pBar->m_hWnd, NULL, FALSE);
    }));
  }
  CExtRibbonButtonGroup* Group(int i) const { return m_pBar->GetGroupButtonAt(i); }
  int CollapsedCount() const {
    int n = 0;
    for (int i = 0; i < kGroupCount; ++i) n += Group(i)->IsCollapsed() ? 1 : 0;
    return n;
  }
  // Per group: "c" collapsed, else the size code of its first button.
  std::string State() const {
    std::string s;
    for (int i = 0; i < kGroupCount; ++i) {
      if (!s.empty()) s += ' ';
      s += Group(i)->IsCollapsed() ? std::string("c")
                                   : std::to_string(Group(i)->GetChild(0)->GetRibbonLevelValue(0));
    }
    return s;
  }
  // The collapsed groups are the last ones, and every group lies inside the
  // bar's width, apart from its neighbours.
  void ExpectCollapsedFromTheRightAndInside(int nWidth) {
    const int nCollapsed = CollapsedCount();
    for (int i = 0; i < kGroupCount; ++i)
      EXPECT_EQ(i >= kGroupCount - nCollapsed, Group(i)->IsCollapsed()) << State() << " at " << nWidth;
    CRect rcBar;
    m_pBar->GetClientRect(&rcBar);
    if (nCollapsed == kGroupCount && Group(kGroupCount - 1)->CalcPaintRect().right > rcBar.right) return;
    for (int i = 0; i < kGroupCount; ++i) {
      const CRect rc = Group(i)->CalcPaintRect();
      EXPECT_LE(rc.right, rcBar.right) << i << " at " << nWidth;
      if (i > 0) {
        EXPECT_LE(Group(i - 1)->CalcPaintRect().right, rc.left) << i << " at " << nWidth;
      }
    }
  }
  // A frame width at which the last two groups are collapsed and the first
  // two are not, found by narrowing.
  int PartlyCollapsedWidth() {
    for (int w = kWideFrame; w > 200; w -= 8) {
      SizeFrame(w);
      if (CollapsedCount() == 2) return w;
    }
    return 0;
  }
  POINT ScreenCentre(CWnd* pWnd, CExtBarButton* pTBB) const {
    CPoint pt = pTBB->CalcPaintRect().CenterPoint();
    pWnd->ClientToScreen(&pt);
    return pt;
  }
  CExtRibbonPopupMenuWnd* GroupPopup() const {
    CExtRibbonPopupMenuWnd* p = m_pBar->m_pGroupPopup;
    return p != NULL && ::IsWindow(p->GetSafeHwnd()) && ::IsWindowVisible(p->GetSafeHwnd()) ? p : NULL;
  }
  // The open popup shows the group expanded, named as the collapsed one.
  void ExpectPopupHoldsGroup(CExtRibbonButtonGroup* pCollapsed) {
    CExtRibbonPage& page = GroupPopup()->m_page;
    ASSERT_EQ(1, page.GetGroupButtonCount());
    CExtRibbonButtonGroup* pCopy = page.GetGroupButtonAt(0);
    EXPECT_EQ(pCollapsed->CommandId(false), pCopy->CommandId(false));
    EXPECT_FALSE(pCopy->IsCollapsed());
    ASSERT_EQ(kButtons, pCopy->GetChildCount());
    for (int i = 0; i < kButtons; ++i) {
      EXPECT_TRUE(pCopy->GetChild(i)->HasVisibleBit()) << i;
      EXPECT_EQ(page.GetSafeHwnd(), ::WindowFromPoint(ScreenCentre(&page, pCopy->GetChild(i)))) << i;
    }
    EXPECT_TRUE(pCollapsed->IsCheckedOrPressed()) << "the collapsed group draws pressed while open";
  }
  void CloseByEscape() {
    ASSERT_TRUE(WaitFor([&] { return GroupPopup() != NULL && GroupPopup()->IsAnimationFinished(); }));
    input::Tap(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return GroupPopup() == NULL && !CExtPopupMenuWnd::IsMenuTracking(); }));
  }

  std::unique_ptr<CExtRibbonNode> m_root;
  CFrameWnd* m_pFrame = NULL;
  CExtRibbonBar* m_pBar = NULL;
};

}  // namespace

TEST_P(RibbonBarNarrowingTest, NarrowedTheGroupsShrinkThenCollapseOneByOneFromTheRightAndWidenedTheyComeBack) {
  SizeFrame(kWideFrame);
  const std::string strFull = State();
  EXPECT_EQ("2 2 2 2", strFull) << "wide, every group at its fullest";
  // Narrowing: the state steps only ever towards smaller, collapsed groups
  // on the right, and every number of collapsed groups shows on the way.
  std::vector<std::string> states = {strFull};
  std::vector<int> counts = {0};
  for (int w = kWideFrame; w >= 160; w -= 8) {
    SizeFrame(w);
    ExpectCollapsedFromTheRightAndInside(w);
    if (State() != states.back()) states.push_back(State());
    if (CollapsedCount() != counts.back()) {
      EXPECT_EQ(counts.back() + 1, CollapsedCount()) << "one group at a time, at " << w << ": " << State();
      counts.push_back(CollapsedCount());
    }
  }
  EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 4}), counts);
  ASSERT_LT(3u, states.size());
  // Before the first collapse the groups went small, the rightmost first.
  EXPECT_EQ("2 2 2 1", states[1]);
  EXPECT_EQ("c c c c", states.back());

  // Widening walks the same states back.
  std::vector<std::string> back = {states.back()};
  for (int w = 160; w <= kWideFrame; w += 8) {
    SizeFrame(w);
    ExpectCollapsedFromTheRightAndInside(w);
    if (State() != back.back()) back.push_back(State());
  }
  EXPECT_EQ(std::vector<std::string>(states.rbegin(), states.rend()), back);
  EXPECT_EQ(strFull, State());
}

TEST_P(RibbonBarNarrowingTest, APartlyCollapsedRibbonOpensACollapsedGroupByAClickAndByTheKeys) {
  const int nWidth = PartlyCollapsedWidth();
  ASSERT_LT(0, nWidth) << "no width leaves two groups collapsed";
  CExtRibbonButtonGroup* pCollapsed = Group(2);
  ASSERT_TRUE(pCollapsed->IsCollapsed());
  ASSERT_FALSE(Group(1)->IsCollapsed());

  // By a click.
  input::Click(ScreenCentre(m_pBar, pCollapsed));
  ASSERT_TRUE(WaitFor([&] { return GroupPopup() != NULL; }));
  ExpectPopupHoldsGroup(pCollapsed);
  CloseByEscape();
  EXPECT_FALSE(pCollapsed->IsCheckedOrPressed());

  // By the keys: Alt enters at the tab, Down goes into the page, Right runs
  // over the buttons of the expanded groups to the collapsed group, and
  // Enter opens it with its first button selected.
  input::Tap(VK_MENU);
  ASSERT_TRUE(WaitFor([&] { return m_pBar->IsMenuTrackPending(); }));
  input::Tap(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] {
    CExtBarButton* p = m_pBar->ButtonAt(m_pBar->GetPendingTrackIndex());
    return p != NULL && p->GetParentButton() != NULL;
  }));
  for (int i = 0; i < 4 * kButtons && m_pBar->ButtonAt(m_pBar->GetPendingTrackIndex()) != pCollapsed; ++i) {
    const int nBefore = m_pBar->GetPendingTrackIndex();
    input::Tap(VK_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return m_pBar->GetPendingTrackIndex() != nBefore; })) << i;
  }
  ASSERT_EQ(pCollapsed, m_pBar->ButtonAt(m_pBar->GetPendingTrackIndex()));
  input::Tap(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return GroupPopup() != NULL; }));
  ExpectPopupHoldsGroup(pCollapsed);
  CExtRibbonPage& page = GroupPopup()->m_page;
  EXPECT_TRUE(page.IsMenuTrackPending());
  EXPECT_EQ(page.FindButtonIndex(page.GetGroupButtonAt(0)->GetChild(0)), page.GetPendingTrackIndex());
  CloseByEscape();
}

INSTANTIATE_TEST_SUITE_P(Looks, RibbonBarNarrowingTest,
                         ::testing::Values(RUNTIME_CLASS(CExtPaintManager),
                                           RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)),
                         [](const ::testing::TestParamInfo<CRuntimeClass*>& info) {
                           return std::string(info.param->m_lpszClassName);
                         });
