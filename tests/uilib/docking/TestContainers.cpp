// Container bars and tabbed containers on real windows: docking beside a bar
// and into tabs by program, dissolving, the tab strip's placement, page
// visibility, the keyboard and OLE drags over tabs, the frame's own class
// of tabbed container, and the caption band of a floating container.
#include "uilib/docking/CExtDynControlBar.h"

#include <gtest/gtest.h>

#include "classlib/CDockContext.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynamicControlBar.h"
#include "uilib/docking/CExtDynamicTabbedControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using docking_tests::WindowRect;
using testing_support::WaitFor;

namespace {

int CountContainers() {
  int n = 0;
  for (INT_PTR i = 0; i < CExtControlBar::g_arrAllBars.GetSize(); ++i)
    if (CExtControlBar::g_arrAllBars[i]->IsKindOf(RUNTIME_CLASS(CExtDynControlBar))) ++n;
  return n;
}

// A tabbed container of the frame's own class.
class CMyTabbedBar : public CExtDynTabControlBar {
  DECLARE_DYNCREATE(CMyTabbedBar)
};
IMPLEMENT_DYNCREATE(CMyTabbedBar, CExtDynTabControlBar)

class COwnClassFrame : public CFrameWnd {
 public:
  int m_nQueries = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtControlBar::g_nMsgCreateTabbedBar) {
      ++m_nQueries;
      auto* pQuery = reinterpret_cast<CExtControlBar::CreateTabbedBarQuery_t*>(wParam);
      if (pQuery->m_pFrame == this) pQuery->m_pBar = new CMyTabbedBar;
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_bOldTabsOnTop = CExtControlBar::g_bTabsOnTopDefault;
    m_nOldDelay = CExtControlBar::g_nTabHoverActivateMs;
    MakeFrame(new CFrameWnd);
  }
  void MakeFrame(CFrameWnd* pFrame) {
    m_pFrame = pFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 560)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    CExtControlBar::g_bTabsOnTopDefault = m_bOldTabsOnTop;
    CExtControlBar::g_nTabHoverActivateMs = m_nOldDelay;
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    testing_support::PumpMessages(20);
  }
  // A resizable bar with an edit child docked into ring 1 of a side.
  CExtControlBar* NewBar(UINT nID, UINT nSide, const char* lpszName) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(lpszName, m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    ::CreateWindowExA(0, "EDIT", lpszName, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, pBar->m_hWnd,
                      NULL, NULL, NULL);
    EXPECT_TRUE(pBar->DockIntoFrameSide(nSide, false));
    Settle();
    return pBar;
  }
  void Settle() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  static CExtDynControlBar* ContainerOf(CExtControlBar* pBar) {
    if (pBar->m_pDockBar == NULL) return NULL;
    CWnd* pParent = pBar->m_pDockBar->GetParent();
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynControlBar))
               ? static_cast<CExtDynControlBar*>(pParent)
               : NULL;
  }
  // T on the left (wide), B at the bottom, tabbed together.
  CExtDynTabControlBar* MakeTabbed(CExtControlBar*& T, CExtControlBar*& B) {
    T = NewBar(0x5001, AFX_IDW_DOCKBAR_LEFT, "target");
    B = NewBar(0x5002, AFX_IDW_DOCKBAR_BOTTOM, "second");
    EXPECT_TRUE(T->DockIntoTabbedContainer(B, -1, NULL, true));
    Settle();
    CExtDynTabControlBar* pContainer = T->GetTabbedContainer();
    EXPECT_NE(nullptr, pContainer);
    return pContainer;
  }
  CFrameWnd* m_pFrame = NULL;
  BYTE m_bOldTabsOnTop = 0;
  int m_nOldDelay = 500;
};

}  // namespace

TEST_F(ContainerTest, DockingBesideABarMakesAContainerInItsPlaceSplitByTheSide) {
  const struct {
    const char* name;
    UINT nSide;
    UINT nContainerID;
    bool bBFirst;
    bool bHorzSplit;  // the halves lie side by side
  } kCases[] = {
      {"left", AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_TOP, true, true},
      {"right", AFX_IDW_DOCKBAR_RIGHT, AFX_IDW_DOCKBAR_TOP, false, true},
      {"top", AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT, true, false},
      {"bottom", AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, false, false},
  };
  UINT nID = 0x5100;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CExtControlBar* T = NewBar(nID++, AFX_IDW_DOCKBAR_LEFT, "T");
    CExtControlBar* B = NewBar(nID++, AFX_IDW_DOCKBAR_BOTTOM, "B");
    CDockBar* pOuter = T->m_pDockBar;
    const int nPos = pOuter->FindBar(T);
    const CRect rcT = WindowRect(T);
    ASSERT_TRUE(T->DockBesideBar(B, c.nSide, 50));
    CExtDynControlBar* C = ContainerOf(T);
    ASSERT_NE(nullptr, C);
    EXPECT_EQ(C, ContainerOf(B));
    EXPECT_EQ(c.nContainerID, UINT(C->GetDlgCtrlID()));
    // The container took T's entry in the outer dock bar.
    EXPECT_EQ(C, pOuter->m_arrBars[nPos]);
    EXPECT_EQ(pOuter, C->m_pDockBar);
    // One row: first, second, end.
    CExtDockDynBar* pInner = C->GetInnerDockBar();
    ASSERT_EQ(4, pInner->m_arrBars.GetSize());
    EXPECT_EQ(c.bBFirst ? (void*)B : (void*)T, pInner->m_arrBars[1]);
    EXPECT_EQ(c.bBFirst ? (void*)T : (void*)B, pInner->m_arrBars[2]);
    EXPECT_EQ(nullptr, pInner->m_arrBars[3]);
    // Each takes half of T's former extent on the split axis.
    const int nHalf = c.bHorzSplit ? rcT.Width() / 2 : rcT.Height() / 2;
    const int nB = c.bHorzSplit ? B->m_sizeDockedH.cx : B->m_sizeDockedH.cy;
    const int nT = c.bHorzSplit ? T->m_sizeDockedH.cx : T->m_sizeDockedH.cy;
    EXPECT_NEAR(nHalf, nB, 3);  // the container's border takes a few pixels
    EXPECT_NEAR(nT, nB, 1);
    Settle();
    const CRect rcB2 = WindowRect(B), rcT2 = WindowRect(T);
    if (c.bHorzSplit) {
      EXPECT_EQ(rcB2.top, rcT2.top);
      EXPECT_EQ(c.bBFirst, rcB2.left < rcT2.left);
    } else {
      EXPECT_EQ(rcB2.left, rcT2.left);
      EXPECT_EQ(c.bBFirst, rcB2.top < rcT2.top);
    }
    // Pulling B out again dissolves the container: T stands in its place.
    B->FloatAt(500, 300, CBRS_ALIGN_TOP);
    Settle();
    EXPECT_EQ(nullptr, ContainerOf(T));
    EXPECT_EQ(pOuter, T->m_pDockBar);
    EXPECT_FALSE(::IsWindow(C->GetSafeHwnd()));
    T->DestroyWindow();
    B->DestroyWindow();
    Settle();
  }
}

TEST_F(ContainerTest, DockingBesideAnUndockedTargetFailsWithoutAContainer) {
  CExtControlBar* B = NewBar(0x5201, AFX_IDW_DOCKBAR_LEFT, "B");
  CExtControlBar* T = new CExtControlBar;
  T->m_bAutoDelete = TRUE;
  ASSERT_TRUE(T->Create("T", m_pFrame, 0x5202));
  const int nBefore = CountContainers();
  CDockBar* pOldDock = B->m_pDockBar;
  EXPECT_FALSE(T->DockBesideBar(B, AFX_IDW_DOCKBAR_LEFT, 50));
  EXPECT_EQ(nBefore, CountContainers());
  EXPECT_EQ(pOldDock, B->m_pDockBar);
  EXPECT_GT(pOldDock->FindBar(B), 0);
}

TEST_F(ContainerTest, DockIntoSideOfAFloatingTargetStacksAlongAndSetsAcrossSideBySide) {
  CExtControlBar* T = NewBar(0x5251, AFX_IDW_DOCKBAR_LEFT, "T");
  CExtControlBar* B = NewBar(0x5252, AFX_IDW_DOCKBAR_RIGHT, "B");
  T->FloatAt(300, 200, CBRS_ALIGN_TOP);
  Settle();
  ASSERT_TRUE(T->IsInFloatingFrame());
  // Along, after: B below T.
  ASSERT_TRUE(T->DockIntoSide(B, true, false, NULL, true));
  Settle();
  CExtDynControlBar* C = ContainerOf(T);
  ASSERT_NE(nullptr, C);
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_LEFT), UINT(C->GetDlgCtrlID()));
  EXPECT_LT(WindowRect(T).top, WindowRect(B).top);
  EXPECT_TRUE(C->IsInFloatingFrame());
}

TEST_F(ContainerTest, TabbingMakesATabbedContainerWhoseStripFollowsThePages) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  ASSERT_NE(nullptr, C);
  EXPECT_EQ(C, B->GetTabbedContainer());
  EXPECT_EQ(2, C->GetTabCount());
  EXPECT_EQ(0, C->GetBarTabIndex(T));
  EXPECT_EQ(1, C->GetBarTabIndex(B));
  EXPECT_TRUE(C->QueryGripper());
  EXPECT_FALSE(T->QueryGripper());  // pages show no band of their own
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  // Two shown pages: the strip shows along the bottom.
  ASSERT_TRUE(pStrip->IsWindowVisible());
  CRect rcClient;
  C->GetClientRect(&rcClient);
  C->ClientToScreen(&rcClient);
  EXPECT_EQ(rcClient.bottom, WindowRect(pStrip).bottom);
  EXPECT_LE(WindowRect(T).bottom, WindowRect(pStrip).top);
  // With tabs on top by default it moves to the top.
  CExtControlBar::g_bTabsOnTopDefault = 1;
  C->RepositionChildWindow(-1, -1, true);
  EXPECT_EQ(rcClient.top, WindowRect(pStrip).top);
  EXPECT_GE(WindowRect(B).top, WindowRect(pStrip).bottom);
  CExtControlBar::g_bTabsOnTopDefault = 0;
  C->RepositionChildWindow(-1, -1, true);

  // Hiding the selected page selects the next; one shown page hides the
  // strip and takes the whole area.
  C->SelectPage(T);
  ASSERT_EQ(0, pStrip->GetSelectedIndex());
  m_pFrame->ShowControlBar(T, FALSE, FALSE);
  Settle();
  EXPECT_EQ(1, pStrip->GetSelectedIndex());
  EXPECT_FALSE(pStrip->IsWindowVisible());
  C->GetClientRect(&rcClient);
  C->ClientToScreen(&rcClient);
  EXPECT_EQ(rcClient.Height(), WindowRect(B).Height());
  // Showing it again selects it.
  m_pFrame->ShowControlBar(T, TRUE, FALSE);
  Settle();
  EXPECT_EQ(0, pStrip->GetSelectedIndex());
  EXPECT_TRUE(pStrip->IsWindowVisible());
  // The caption names the selected page.
  EXPECT_EQ(CString("target"), C->GetCaptionText());
  // Floating a page out leaves one: the container dissolves into it.
  const HWND hWndC = C->m_hWnd;
  B->FloatAt(400, 300, CBRS_ALIGN_TOP);
  Settle();
  EXPECT_FALSE(::IsWindow(hWndC));
  EXPECT_EQ(nullptr, T->GetTabbedContainer());
  EXPECT_TRUE(T->IsLeftDocked());
  EXPECT_TRUE(B->IsInFloatingFrame());
}

TEST_F(ContainerTest, ATabbedContainerTabbedIntoAnotherBringsItsPagesAndGoes) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C1 = MakeTabbed(T, B);
  CExtControlBar* X = NewBar(0x5011, AFX_IDW_DOCKBAR_RIGHT, "x");
  CExtControlBar* Y = NewBar(0x5012, AFX_IDW_DOCKBAR_TOP, "y");
  ASSERT_TRUE(X->DockIntoTabbedContainer(Y, -1, NULL, true));
  Settle();
  CExtDynTabControlBar* C2 = X->GetTabbedContainer();
  ASSERT_NE(nullptr, C2);
  const HWND hWndC2 = C2->m_hWnd;
  ASSERT_TRUE(C1->DockIntoTabbedContainer(C2, -1, NULL, true));
  Settle();
  EXPECT_FALSE(::IsWindow(hWndC2));
  EXPECT_EQ(4, C1->GetTabCount());
  EXPECT_EQ(C1, X->GetTabbedContainer());
  EXPECT_EQ(C1, Y->GetTabbedContainer());
  EXPECT_EQ(2, C1->GetBarTabIndex(X));
}

TEST_F(ContainerTest, AContainerInsertedIntoATabbedContainerBecomesPages) {
  CExtControlBar* A = NewBar(0x5021, AFX_IDW_DOCKBAR_LEFT, "a");
  CExtControlBar* B = NewBar(0x5022, AFX_IDW_DOCKBAR_RIGHT, "b");
  CExtControlBar* T = NewBar(0x5023, AFX_IDW_DOCKBAR_BOTTOM, "t");
  ASSERT_TRUE(A->DockBesideBar(B, AFX_IDW_DOCKBAR_RIGHT, 50));
  Settle();
  CExtDynControlBar* pBeside = ContainerOf(A);
  ASSERT_NE(nullptr, pBeside);
  const HWND hWndBeside = pBeside->m_hWnd;
  ASSERT_TRUE(T->DockIntoTabbedContainer(pBeside, -1, NULL, true));
  Settle();
  CExtDynTabControlBar* C = T->GetTabbedContainer();
  ASSERT_NE(nullptr, C);
  EXPECT_EQ(3, C->GetTabCount());
  EXPECT_EQ(C, A->GetTabbedContainer());
  EXPECT_EQ(C, B->GetTabbedContainer());
  // The emptied container dissolved.
  EXPECT_FALSE(::IsWindow(hWndBeside));
}

TEST_F(ContainerTest, AFrameThatAnswersTheQueryGetsItsOwnClassOfTabbedContainer) {
  m_pFrame->DestroyWindow();
  COwnClassFrame* pFrame = new COwnClassFrame;
  MakeFrame(pFrame);
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  ASSERT_NE(nullptr, C);
  EXPECT_EQ(1, pFrame->m_nQueries);
  EXPECT_TRUE(C->IsKindOf(RUNTIME_CLASS(CMyTabbedBar)));
}

TEST_F(ContainerTest, CtrlPageKeysStepThroughShownPagesAndWrap) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  CExtControlBar* X = NewBar(0x5031, AFX_IDW_DOCKBAR_RIGHT, "x");
  ASSERT_TRUE(T->DockIntoTabbedContainer(X, -1, NULL, true));
  Settle();
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  ASSERT_EQ(3, C->GetTabCount());
  C->SelectPage(X);
  ASSERT_EQ(2, pStrip->GetSelectedIndex());
  BYTE keys[256];
  ::GetKeyboardState(keys);
  const BYTE saved[2] = {keys[VK_CONTROL], keys[VK_SHIFT]};
  auto Press = [&](WORD vk, bool bShift) {
    keys[VK_CONTROL] = 0x80;
    keys[VK_SHIFT] = bShift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    MSG msg = {pStrip->m_hWnd, WM_KEYDOWN, vk, 0, 0, {0, 0}};
    const BOOL bEaten = pStrip->PreTranslateMessage(&msg);
    keys[VK_CONTROL] = saved[0];
    keys[VK_SHIFT] = saved[1];
    ::SetKeyboardState(keys);
    return bEaten;
  };
  EXPECT_TRUE(Press(VK_NEXT, false));
  EXPECT_EQ(0, pStrip->GetSelectedIndex()) << "Ctrl+PgDn on the last tab wraps";
  EXPECT_TRUE(Press(VK_PRIOR, false));
  EXPECT_EQ(2, pStrip->GetSelectedIndex()) << "Ctrl+PgUp on the first tab wraps";
  EXPECT_FALSE(Press(VK_NEXT, true));
  EXPECT_EQ(2, pStrip->GetSelectedIndex()) << "Ctrl+Shift+PgDn does nothing";
  // A hidden page is stepped over.
  m_pFrame->ShowControlBar(T, FALSE, FALSE);
  Settle();
  EXPECT_TRUE(Press(VK_NEXT, false));
  EXPECT_EQ(1, pStrip->GetSelectedIndex());
}

TEST_F(ContainerTest, AnOleDragOverATabSelectsItByTheDelayAndIsRefused) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  pStrip->UpdateWindow();
  auto TabCentre = [&](int nIndex) {
    return pStrip->ItemClientRect(pStrip->GetItem(nIndex)).CenterPoint();
  };
  COleDropTarget& target = pStrip->GetDropTarget();
  // A negative delay never selects.
  C->SelectPage(T);
  CExtControlBar::g_nTabHoverActivateMs = -1;
  EXPECT_EQ(DROPEFFECT(DROPEFFECT_NONE), target.OnDragEnter(pStrip, NULL, 0, TabCentre(1)));
  testing_support::PumpMessages(100);
  EXPECT_EQ(0, pStrip->GetSelectedIndex());
  // No delay: at once.
  CExtControlBar::g_nTabHoverActivateMs = 0;
  EXPECT_EQ(DROPEFFECT(DROPEFFECT_NONE), target.OnDragOver(pStrip, NULL, 0, TabCentre(1)));
  EXPECT_EQ(1, pStrip->GetSelectedIndex());
  // The default delay: not at once, then selected while the pointer rests there.
  CExtControlBar::g_nTabHoverActivateMs = 500;
  CPoint ptScreen = TabCentre(0);
  pStrip->ClientToScreen(&ptScreen);
  ::SetCursorPos(ptScreen.x, ptScreen.y);
  const DWORD dwStart = ::GetTickCount();
  EXPECT_EQ(DROPEFFECT(DROPEFFECT_NONE), target.OnDragOver(pStrip, NULL, 0, TabCentre(0)));
  EXPECT_EQ(1, pStrip->GetSelectedIndex());
  EXPECT_TRUE(WaitFor([&] { return pStrip->GetSelectedIndex() == 0; }, 5000));
  EXPECT_GE(::GetTickCount() - dwStart, 400u);
  EXPECT_FALSE(target.OnDrop(pStrip, NULL, DROPEFFECT_COPY, TabCentre(0)));

  // While the frame's customize site drags a command the tabs stay still.
  static const char kProfile[] = "container-ole-drag-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CExtCustomizeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  CExtCustomizeCmdTreeNode node(0x6301, 0x6301);
  CExtControlBar::g_nTabHoverActivateMs = 0;
  site.SetDraggedNode(&node);
  EXPECT_EQ(DROPEFFECT(DROPEFFECT_NONE), target.OnDragOver(pStrip, NULL, 0, TabCentre(1)));
  EXPECT_EQ(0, pStrip->GetSelectedIndex()) << "a dragged command";
  site.SetDraggedNode(NULL);
  target.OnDragOver(pStrip, NULL, 0, TabCentre(1));
  EXPECT_EQ(1, pStrip->GetSelectedIndex()) << "the drag over";
  site.ReleaseCustomization();
}

TEST_F(ContainerTest, ATabbedContainerFloatingAloneShowsNoCaptionBand) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  ASSERT_TRUE(C->QueryGripper());
  C->FloatAt(320, 220, CBRS_ALIGN_TOP);
  Settle();
  ASSERT_TRUE(C->IsInFloatingFrame());
  EXPECT_FALSE(C->QueryGripper());
  // The floating frame's caption names the selected page.
  CExtMiniDockFrameWnd* pMini = static_cast<CExtMiniDockFrameWnd*>(C->GetParentFrame());
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
  EXPECT_EQ(C, pMini->GetHostedBar());
  C->SelectPage(B);
  EXPECT_EQ(CString("second"), pMini->GetHostedBar()->GetCaptionText());
}

TEST_F(ContainerTest, TheStripMenuListsBarsOfTheBarsMenuAndNothingWhileTheLayoutIsLocked) {
  static const char kProfile[] = "containers-strip-menu-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  for (UINT nID : {0x5001u, 0x5002u, 0x5041u}) {
    CExtCmdItem cmd(nID);
    cmd.m_sMenuText = "Page";
    ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  }
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  CExtControlBar* X = NewBar(0x5041, AFX_IDW_DOCKBAR_RIGHT, "x");
  ASSERT_TRUE(T->DockIntoTabbedContainer(X, -1, NULL, true));
  Settle();
  X->ModifyStateFlags(CExtControlBar::STATE_IN_BARS_MENU, 0);  // not in the bars menu
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  CRect rcStrip;
  pStrip->GetWindowRect(&rcStrip);
  const LPARAM lPoint = MAKELPARAM(rcStrip.left + 4, rcStrip.top + 4);

  CExtControlBar::g_bBarsLayoutLocked = 1;
  pStrip->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pStrip->m_hWnd), lPoint);
  CExtControlBar::g_bBarsLayoutLocked = 0;
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "no menu while the layout is locked";

  int nItems = -1;
  testing_support::Script menu({
      [&] {
        pStrip->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pStrip->m_hWnd), lPoint);
        return true;
      },
      [&] { return CExtPopupMenuWnd::IsMenuTracking() && CExtPopupMenuWnd::GetTrackedMenu() != NULL; },
      [&] {
        nItems = CExtPopupMenuWnd::GetTrackedMenu()->GetItemCount();
        CExtPopupMenuWnd::CancelMenuTracking();
        return true;
      },
  });
  ASSERT_TRUE(menu.Pump()) << "step " << menu.StepIndex();
  EXPECT_EQ(2, nItems) << "the two pages listed in the bars menu";
}

TEST_F(ContainerTest, AFloatingContainerTakesItsCaptionFromItsSoleShownBar) {
  CExtControlBar* T = NewBar(0x5051, AFX_IDW_DOCKBAR_LEFT, "target");
  CExtControlBar* B = NewBar(0x5052, AFX_IDW_DOCKBAR_RIGHT, "second");
  ASSERT_TRUE(T->DockBesideBar(B, AFX_IDW_DOCKBAR_TOP, 50));
  Settle();
  CExtDynControlBar* C = ContainerOf(T);
  ASSERT_NE(nullptr, C);
  C->FloatAt(300, 200, CBRS_ALIGN_TOP);
  Settle();
  ASSERT_TRUE(C->IsInFloatingFrame());
  CExtMiniDockFrameWnd* pMini = static_cast<CExtMiniDockFrameWnd*>(C->GetParentFrame());
  ASSERT_EQ(C, pMini->GetHostedBar());
  EXPECT_FALSE(C->QueryGripper()) << "a container draws no band of its own";
  // Both shown: neither is the sole bar; with one hidden the other is.
  EXPECT_FALSE(T->IsSoleBarOfMiniFrame());
  m_pFrame->ShowControlBar(B, FALSE, FALSE);
  Settle();
  EXPECT_TRUE(T->IsSoleBarOfMiniFrame());
  // Disabling the container's window leaves its inner dock bar enabled.
  C->DisableChildWindow();
  EXPECT_TRUE(C->GetInnerDockBar()->IsWindowEnabled());
}

// The sole shown bar of a floating container has its caption buttons in the
// floating frame's caption; its close button hides that bar only.
TEST_F(ContainerTest, AFloatingContainersSoleShownBarHasItsButtonsInTheFrameCaption) {
  CExtControlBar* T = NewBar(0x5061, AFX_IDW_DOCKBAR_LEFT, "target");
  CExtControlBar* B = NewBar(0x5062, AFX_IDW_DOCKBAR_RIGHT, "second");
  ASSERT_TRUE(T->DockBesideBar(B, AFX_IDW_DOCKBAR_TOP, 50));
  Settle();
  CExtDynControlBar* C = ContainerOf(T);
  ASSERT_NE(nullptr, C);
  C->FloatAt(300, 200, CBRS_ALIGN_TOP);
  Settle();
  CExtMiniDockFrameWnd* pMini = static_cast<CExtMiniDockFrameWnd*>(C->GetParentFrame());
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
  EXPECT_EQ(C, pMini->GetCaptionButtonsBar()) << "two shown bars: the container's buttons";
  m_pFrame->ShowControlBar(B, FALSE, FALSE);
  Settle();
  ASSERT_EQ(T, pMini->GetCaptionButtonsBar());

  auto CloseButtonOf = [](CExtControlBar* pBar) -> CExtBarNcAreaButton* {
    for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
      if (pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonClose)))
        return pBar->GetNcButtonAt(i);
    return NULL;
  };
  // Laid out by the frame (at its next hit test or paint).
  pMini->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  CExtBarNcAreaButton* pClose = CloseButtonOf(T);
  ASSERT_NE(nullptr, pClose);
  ASSERT_TRUE(WaitFor([&] { return pClose->IsDisplayed() && !pClose->m_rc.IsRectEmpty(); }));
  for (INT_PTR i = 0; i < C->GetNcButtonCount(); ++i)
    EXPECT_FALSE(C->GetNcButtonAt(i)->IsDisplayed()) << "the container shows none, button " << i;
  const CRect rcCaption = pMini->GetCaptionRect();
  CRect rcBand = rcCaption;
  rcBand.InflateRect(2, 2, 1, 2);
  CRect rcIn;
  rcIn.IntersectRect(&rcBand, &pClose->m_rc);
  EXPECT_EQ(pClose->m_rc, rcIn) << "in the frame's caption band";
  EXPECT_GE(pClose->m_rc.right, rcCaption.right - 4) << "at its far end";
  EXPECT_EQ(pMini, T->GetNcButtonsWnd());

  // Drawn: the glyph has ink; the caption a little before the buttons none.
  const CRect rcMini = WindowRect(pMini);
  testing_support::DibSurface surface(rcMini.Width(), rcMini.Height());
  CRect rcEmpty = pClose->m_rc;
  rcEmpty.OffsetRect(-(3 * pClose->m_rc.Width() + 12), 0);
  auto CountInk = [&](const CRect& rc, COLORREF clr) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (surface.Pixel(x, y) != clr) ++n;
    return n;
  };
  int nCloseInk = 0, nEmptyInk = -1;
  WaitFor([&] {
    pMini->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    testing_support::CaptureScreen(pMini->m_hWnd, surface);
    const COLORREF clrCaption = surface.Pixel(rcEmpty.left, rcEmpty.CenterPoint().y);
    nCloseInk = CountInk(pClose->m_rc, clrCaption);
    nEmptyInk = CountInk(rcEmpty, clrCaption);
    return nCloseInk >= 6;
  });
  surface.SavePng("floating-container-sole-bar.png");
  EXPECT_GE(nCloseInk, 6) << "the close glyph";
  EXPECT_EQ(0, nEmptyInk);

  // A real click on it hides that bar; the container shows the other again
  // when it is shown, alone, with its own buttons.
  CRect rcCloseOnScreen = pClose->m_rc;
  rcCloseOnScreen.OffsetRect(rcMini.TopLeft());
  testing_support::input::MoveTo(rcCloseOnScreen.CenterPoint());
  testing_support::input::Click(rcCloseOnScreen.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return !T->IsWindowVisible(); }));
  EXPECT_FALSE(B->IsWindowVisible());
  m_pFrame->ShowControlBar(B, TRUE, FALSE);
  Settle();
  EXPECT_TRUE(B->IsWindowVisible());
  EXPECT_FALSE(T->IsWindowVisible()) << "only the clicked bar was hidden";
  EXPECT_EQ(pMini, B->GetParentFrame());
  EXPECT_EQ(B, pMini->GetCaptionButtonsBar());
}

TEST_F(ContainerTest, ADoubleClickOnATabFloatsItsPage) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  CExtControlBar* X = NewBar(0x5061, AFX_IDW_DOCKBAR_RIGHT, "x");
  ASSERT_TRUE(T->DockIntoTabbedContainer(X, -1, NULL, true));
  Settle();
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  pStrip->UpdateWindow();
  const CPoint pt = pStrip->ItemClientRect(pStrip->GetItem(C->GetBarTabIndex(B))).CenterPoint();
  pStrip->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  Settle();
  EXPECT_TRUE(B->IsInFloatingFrame());
  EXPECT_EQ(-1, C->GetBarTabIndex(B));
  EXPECT_EQ(2, C->GetTabCount());
  EXPECT_EQ(C, X->GetTabbedContainer());
}

TEST_F(ContainerTest, ADynamicTabbedContainerCarriesTheDynamicButtonsAndTakesOnlyDockedDynamicBars) {
  CExtDynamicTabbedControlBar container;
  container.InitNcButtons();
  ASSERT_EQ(3, container.GetNcButtonCount());
  EXPECT_TRUE(container.GetNcButtonAt(0)->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonClose)));
  EXPECT_TRUE(container.GetNcButtonAt(1)->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonAutoHide)));
  EXPECT_TRUE(container.GetNcButtonAt(2)->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonMenu)));
  container.InitNcButtons();
  EXPECT_EQ(3, container.GetNcButtonCount()) << "buttons are made once";

  CExtControlBar plain;
  EXPECT_TRUE(container.CanDockBeside(&plain));
  EXPECT_TRUE(container.CanTabWith(&plain));
  CExtDynamicControlBar dynamic;
  const struct {
    int nState;
    bool bAccepted;
  } kStates[] = {
      {CExtDynamicControlBar::STATE_FLOATING, false},
      {CExtDynamicControlBar::STATE_DOCKED, true},
      {CExtDynamicControlBar::STATE_DOCUMENT, false},
      {CExtDynamicControlBar::STATE_AUTO_HIDDEN, false},
  };
  for (const auto& row : kStates) {
    dynamic.m_nDynamicState = row.nState;
    EXPECT_EQ(row.bAccepted, container.CanDockBeside(&dynamic)) << row.nState;
    EXPECT_EQ(row.bAccepted, container.CanTabWith(&dynamic)) << row.nState;
  }
}

TEST_F(ContainerTest, ATabbedContainerHidesWithItsLastShownPageAndShowsWithTheNext) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  m_pFrame->ShowControlBar(T, FALSE, FALSE);
  m_pFrame->ShowControlBar(B, FALSE, FALSE);
  Settle();
  EXPECT_FALSE(C->IsWindowVisible()) << "no page shows: neither does the container";
  EXPECT_EQ(C, T->GetTabbedContainer()) << "the pages stay in it";
  m_pFrame->ShowControlBar(B, TRUE, FALSE);
  Settle();
  EXPECT_TRUE(C->IsWindowVisible()) << "a page shown again shows its container";
  EXPECT_TRUE(B->IsWindowVisible());
  EXPECT_EQ(1, C->GetTabStrip()->GetSelectedIndex());
  EXPECT_FALSE(C->GetTabStrip()->IsWindowVisible()) << "one page: no strip";
}

TEST_F(ContainerTest, AShownPageAskedToShowIsSelectedAndItsContainerKeepsTheSizeItShows) {
  CExtControlBar *T = NULL, *B = NULL;
  CExtDynTabControlBar* C = MakeTabbed(T, B);
  ASSERT_NE(nullptr, C);
  C->SelectPage(T);
  Settle();
  ASSERT_EQ(0, C->GetTabStrip()->GetSelectedIndex());
  const CSize sizeShown = WindowRect(C).Size();
  C->m_sizeDockedH = C->m_sizeDockedV = C->m_sizeFloated = CSize(50, 50);
  B->ToggleBarVisibility(false);
  EXPECT_EQ(1, C->GetTabStrip()->GetSelectedIndex()) << "the page asked to show is selected";
  EXPECT_EQ(sizeShown, C->m_sizeDockedH);
  EXPECT_EQ(sizeShown, C->m_sizeDockedV);
  EXPECT_EQ(sizeShown, C->m_sizeFloated);
  ASSERT_NE(nullptr, C->m_pDockContext);
  EXPECT_EQ(sizeShown, C->m_pDockContext->m_sizeFloat);
}
