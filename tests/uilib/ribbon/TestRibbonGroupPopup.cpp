// The collapsed group's popup, opened with real input: a ribbon popup whose
// page holds a copy of the group at its fullest, sized to that row; the
// group draws pressed while it is open, and Escape closes it.

#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <memory>

namespace input = testing_support::input;
using testing_support::WaitFor;

namespace {

// A frame holding a ribbon page with one group: a large gallery command
// and a tool group of three tools.
class RibbonGroupPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "ribbon frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 660, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    // The page sits in a plain window, where the frame's layout leaves its
    // width alone (in the frame it would be as wide as the frame).
    m_host.reset(new CWnd);
    ASSERT_TRUE(m_host->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 580, 300), m_pFrame, 1));
    m_pPage = new CExtRibbonPage;
    m_pPage->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pPage->Create("ribbon page", m_host.get(), 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_pGroupNode = new CExtRibbonNodeGroup(2000, 0, NULL, 0, "Arrange");
    m_root.InsertChild(NULL, m_pGroupNode);
    auto* pTools = new CExtRibbonNodeToolGroup(2010);
    m_pGroupNode->InsertChild(NULL, pTools);
    for (UINT n = 2011; n <= 2013; ++n) pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(n));
    m_pGroupNode->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(2020));
    ASSERT_TRUE(m_pPage->SetButtonsFromNode(&m_root));
    ASSERT_EQ(1, m_pPage->GetGroupButtonCount());
    m_pGroup = m_pPage->GetGroupButtonAt(0);
    ASSERT_EQ(2, m_pGroup->GetChildCount());
    ASSERT_EQ(3, m_pGroup->GetChild(0)->GetChildCount());
    // The page's layout collapses the group: a collapse level of 11 lets it
    // collapse at level 10, and the page is as wide as the one-button form,
    // narrower than the group at its smallest.
    m_pGroupNode->SetLayoutParam(11);
    m_pPage->ComputeVisualLevelRange();
    {
      CClientDC dc(m_pPage);
      m_pPage->ApplyVisualLevel(NULL, m_pPage->GetLowerVisualLevel(), true, false, true);
      const LONG cxSmallest = m_pPage->MeasureGroupRow(dc, 0, 0, false).cx;
      ASSERT_TRUE(m_pGroup->SetRibbonLayoutParam(10));
      const LONG cxCollapsed = m_pPage->MeasureGroupRow(dc, 0, 0, false).cx;
      ASSERT_LT(cxCollapsed, cxSmallest);
      m_pPage->SetWindowPos(NULL, 0, 0, cxCollapsed, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pPage->PlaceButtons();
    ASSERT_TRUE(m_pGroup->IsCollapsed());
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pFrame->m_hWnd);
      return ::GetForegroundWindow() == m_pFrame->m_hWnd && !m_pGroup->CalcPaintRect().IsRectEmpty();
    }));
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  POINT GroupCentre() const {
    CPoint pt = m_pGroup->CalcPaintRect().CenterPoint();
    m_pPage->ClientToScreen(&pt);
    return pt;
  }

  CExtRibbonNode m_root;
  CExtRibbonNodeGroup* m_pGroupNode = NULL;
  CFrameWnd* m_pFrame = NULL;
  std::unique_ptr<CWnd> m_host;
  CExtRibbonPage* m_pPage = NULL;
  CExtRibbonButtonGroup* m_pGroup = NULL;
};

}  // namespace

TEST_F(RibbonGroupPopupTest, AClickOpensACopyOfTheGroupAndEscapeClosesIt) {
  ASSERT_TRUE(m_pGroup->IsCollapsed());
  EXPECT_TRUE(m_pGroup->IsRibbonLeaf());
  EXPECT_FALSE(m_pGroup->IsCheckedOrPressed());
  EXPECT_FALSE(m_pGroup->GetChild(0)->HasVisibleBit()) << "the collapsed group's buttons are hidden";
  input::Click(GroupCentre());
  ASSERT_TRUE(WaitFor([&] {
    CExtRibbonPopupMenuWnd* p = m_pPage->m_pGroupPopup;
    return p != NULL && p->GetSafeHwnd() != NULL && ::IsWindowVisible(p->GetSafeHwnd()) &&
           p->m_page.GetSafeHwnd() != NULL;
  }));
  CExtRibbonPopupMenuWnd* pPopup = m_pPage->m_pGroupPopup;
  // The class the menu painters look for by name.
  EXPECT_TRUE(pPopup->IsKindOf(CRuntimeClass::FromName("CExtRibbonPopupMenuWnd")));
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_TRUE(m_pGroup->IsCheckedOrPressed());
  EXPECT_EQ(m_pPage->FindButtonIndex(m_pGroup), m_pPage->m_nBtnIdxMenuTracking);

  // The popup's page: a popup copy of the opening page with the group
  // expanded and its tools placed.
  CExtRibbonPage& page = pPopup->m_page;
  EXPECT_TRUE(page.IsGroupPopupCopy());
  EXPECT_EQ(m_pPage->GetSafeHwnd(), page.m_hWndOwnerPage);
  EXPECT_EQ(pPopup->GetSafeHwnd(), ::GetParent(page.GetSafeHwnd()));
  ASSERT_EQ(1, page.GetGroupButtonCount());
  CExtRibbonButtonGroup* pCopy = page.GetGroupButtonAt(0);
  EXPECT_NE(m_pGroupNode, pCopy->RibbonNode());
  EXPECT_EQ(m_pGroupNode->GetCmdId(false), pCopy->CommandId(false));
  EXPECT_FALSE(pCopy->IsCollapsed());
  ASSERT_EQ(2, pCopy->GetChildCount());
  CExtBarButton* pTools = pCopy->GetChild(0);
  ASSERT_EQ(3, pTools->GetChildCount());
  // In the classic look the popup drops the caption and its launcher.
  EXPECT_FALSE(pCopy->GetChild(1)->HasVisibleBit());
  EXPECT_TRUE(pCopy->GetCaptionTextRect().IsRectEmpty());
  CRect rcPage;
  page.GetWindowRect(&rcPage);
  CClientDC dc(m_pPage);
  const CSize sizeRow = page.MeasureGroupRow(dc, 0, 0, false);
  const INT nHeight = page.GetPageBodyHeight(NULL) - m_pPage->GetGroupCaptionHeight(m_pGroup);
  EXPECT_EQ(CSize(sizeRow.cx, nHeight), rcPage.Size());
  for (int i = 0; i < 3; ++i) {
    CExtBarButton* pTool = pTools->GetChild(i);
    const CRect rc = pTool->CalcPaintRect();
    EXPECT_FALSE(rc.IsRectEmpty()) << i;
    EXPECT_TRUE(pTool->HasVisibleBit()) << i;
    CPoint pt = rc.CenterPoint();
    page.ClientToScreen(&pt);
    EXPECT_EQ(page.GetSafeHwnd(), ::WindowFromPoint(pt)) << i;
  }

  ASSERT_TRUE(WaitFor([&] {
    const int nSince = int(::GetTickCount()) - CExtPopupMenuWnd::g_nLastKeyClock;
    return pPopup->IsAnimationFinished() && (nSince < 0 || nSince > CExtPopupMenuWnd::g_nKeyRepeatMinTime);
  }));
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && m_pPage->m_pGroupPopup == NULL; }));
  EXPECT_FALSE(m_pGroup->IsCheckedOrPressed());
  EXPECT_EQ(0, m_pGroup->GetGroupState() & CExtRibbonButtonGroup::STATE_POPUP_OPEN);
  EXPECT_GT(0, m_pPage->m_nBtnIdxMenuTracking);

  // An expanded group opens nothing: a wide page keeps it expanded.
  m_pPage->SetWindowPos(NULL, 0, 0, 500, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  m_pPage->PlaceButtons();
  ASSERT_FALSE(m_pGroup->IsCollapsed());
  EXPECT_EQ(UINT(-1), m_pGroup->OpenPopup(m_pGroup->CalcPaintRect().CenterPoint(), false, false));
  EXPECT_EQ(NULL, m_pPage->m_pGroupPopup);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST_F(RibbonGroupPopupTest, OpenedFromTheKeyboardThePopupSelectsItsFirstButton) {
  for (const bool bSelectFirst : {false, true}) {
    SCOPED_TRACE(bSelectFirst ? "from the keyboard" : "by the mouse");
    EXPECT_EQ(UINT(-1), m_pGroup->OpenPopup(m_pGroup->CalcPaintRect().CenterPoint(), bSelectFirst, true));
    ASSERT_TRUE(WaitFor([&] {
      CExtRibbonPopupMenuWnd* p = m_pPage->m_pGroupPopup;
      return p != NULL && p->GetSafeHwnd() != NULL && ::IsWindowVisible(p->GetSafeHwnd());
    }));
    CExtRibbonPage& page = m_pPage->m_pGroupPopup->m_page;
    ASSERT_EQ(1, page.GetGroupButtonCount());
    CExtBarButton* pFirstTool = page.GetGroupButtonAt(0)->GetChild(0)->GetChild(0);
    EXPECT_EQ(bSelectFirst, page.IsMenuTrackPending());
    if (bSelectFirst) {
      EXPECT_EQ(page.FindButtonIndex(pFirstTool), page.GetPendingTrackIndex());
      EXPECT_TRUE(pFirstTool->IsCheckedOrPressed()) << "the selected button shows highlighted";
    }
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([&] { return !CExtPopupMenuWnd::IsMenuTracking() && m_pPage->m_pGroupPopup == NULL; }));
  }
}
