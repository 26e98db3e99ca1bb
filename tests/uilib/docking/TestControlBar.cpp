// The library's bar in real windows: frame docking set-up, the list of all
// bars, closing, the caption from the command, fixed mode in a dialog, the
// caption band's place, the layout lock, the rings of dock bars, painting
// and relaying system changes, and the profile lookup from a docked bar.
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// A frame made for one test and destroyed (deleting itself) at its end.
class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(50, 50, 650, 450)));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  CExtControlBar* NewBar(UINT nID, LPCSTR lpszName = "bar") {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(lpszName, m_pFrame, nID));
    return pBar;
  }
  CExtDockBar* Ring(int nRing, UINT nSide, bool bCreate = false) {
    return CExtDockBar::FindRingDockBar(m_pFrame, nRing, nSide, bCreate);
  }
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

TEST(ControlBarFrameDocking, EnablingStopsAtTheFirstSideNotAskedFor) {
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  EXPECT_FALSE(CExtControlBar::FrameEnableDocking(pFrame, CBRS_ALIGN_LEFT));
  for (UINT nID : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT}) {
    CControlBar* pBar = pFrame->GetControlBar(nID);
    EXPECT_TRUE(pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)))
        << "no outer dock bar, even at the side asked for";
  }
  EXPECT_TRUE(CExtControlBar::FrameEnableDocking(pFrame, CBRS_ALIGN_ANY));
  CControlBar* arrOuter[4];
  int i = 0;
  for (UINT nID : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                   AFX_IDW_DOCKBAR_RIGHT}) {
    arrOuter[i] = pFrame->GetControlBar(nID);
    ASSERT_NE(nullptr, arrOuter[i]);
    EXPECT_TRUE(arrOuter[i]->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)));
    EXPECT_EQ(0, static_cast<CExtDockBar*>(arrOuter[i])->GetRing());
    ++i;
  }
  EXPECT_TRUE(CExtControlBar::FrameEnableDocking(pFrame, CBRS_ALIGN_ANY)) << "found in place";
  EXPECT_EQ(arrOuter[0], pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
  EXPECT_EQ(4, pFrame->m_listControlBars.GetCount()) << "the class library's dock bars went";
  pFrame->DestroyWindow();
}

TEST_F(FrameFixture, AResizableBarMakesItsFramesDockingTheLibrarys) {
  CExtControlBar* pBar = NewBar(0xE900 - 10);
  CControlBar* pTop = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
  ASSERT_NE(nullptr, pTop);
  EXPECT_TRUE(pTop->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)));
  char szClass[64] = {};
  ::GetClassNameA(pBar->m_hWnd, szClass, sizeof(szClass));
  EXPECT_STREQ("Vantrex-ControlBar", szClass);
  ::GetClassNameA(pTop->m_hWnd, szClass, sizeof(szClass));
  EXPECT_STREQ("Vantrex-DockBar", szClass);
  EXPECT_EQ(0, pBar->GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
  EXPECT_EQ(DWORD(0), pBar->GetStyle() & CBRS_GRIPPER) << "the gripper bit is no window style";
  EXPECT_NE(DWORD(0), pBar->m_dwStyle & CBRS_GRIPPER);
}

TEST_F(FrameFixture, TheListOfAllBarsFollowsTheLiveBarsAndCloseLeavesThemOpen) {
  const INT_PTR nBefore = CExtControlBar::g_arrAllBars.GetSize();
  CExtControlBar* arrBars[3] = {NewBar(301), NewBar(302), NewBar(303)};
  EXPECT_EQ(nBefore + 3, CExtControlBar::g_arrAllBars.GetSize());
  arrBars[1]->SendMessage(WM_CLOSE);
  EXPECT_TRUE(::IsWindow(arrBars[1]->m_hWnd)) << "a bar never closes itself";
  for (int nGone : {1, 0, 2}) {
    arrBars[nGone]->DestroyWindow();  // deletes the auto-delete object
    arrBars[nGone] = NULL;
    std::set<CExtControlBar*> live, listed;
    for (CExtControlBar* p : arrBars)
      if (p != NULL) live.insert(p);
    for (INT_PTR i = nBefore; i < CExtControlBar::g_arrAllBars.GetSize(); ++i)
      listed.insert(CExtControlBar::g_arrAllBars[i]);
    EXPECT_EQ(live, listed);
  }
}

TEST_F(FrameFixture, ABarWithoutANameTakesItsCommandsMenuText) {
  static const char kProfile[] = "docking-caption-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, 0x7001);
  ASSERT_NE(nullptr, pCmd);
  pCmd->m_sMenuText = "&Output window\nshows the output";
  CExtControlBar* pBar = NewBar(0x7001, NULL);
  CString strText;
  pBar->GetWindowText(strText);
  EXPECT_STREQ("Output window", strText);
  pBar->DestroyWindow();
  g_CmdManager->DeleteProfile(kProfile);
}

TEST_F(FrameFixture, AControlInADockedBarFindsItsFramesProfile) {
  static const char kProfile[] = "docking-lookup-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtControlBar* pBar = NewBar(0x7002);
  CExtDockBar* pRing1 = Ring(1, AFX_IDW_DOCKBAR_LEFT, true);
  ASSERT_NE(nullptr, pRing1);
  m_pFrame->DockControlBar(pBar, pRing1);
  ASSERT_EQ(pRing1->m_hWnd, ::GetParent(pBar->m_hWnd));
  HWND hWndControl = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                       pBar->m_hWnd, NULL, NULL, NULL);
  ::SetParent(pRing1->m_hWnd, NULL);  // the chain of parents no longer leads to the frame
  ::SetWindowLongA(pRing1->m_hWnd, GWL_STYLE,
                   (::GetWindowLongA(pRing1->m_hWnd, GWL_STYLE) & ~WS_CHILD) | WS_POPUP);
  LPCTSTR lpszFound = g_CmdManager->FindProfileNameOfWindow(hWndControl);
  ASSERT_NE(nullptr, lpszFound);
  EXPECT_STREQ(kProfile, lpszFound);
  ::SetWindowLongA(pRing1->m_hWnd, GWL_STYLE,
                   (::GetWindowLongA(pRing1->m_hWnd, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
  ::SetParent(pRing1->m_hWnd, m_pFrame->m_hWnd);
  g_CmdManager->DeleteProfile(kProfile);
}

TEST(ControlBarFixedMode, ABarInADialogAnswersFromItsStyle) {
  testing_support::TestWindow dialog;  // a plain window: neither frame nor bar
  CExtControlBar bar;
  ASSERT_TRUE(bar.Create("in a dialog", CWnd::FromHandle(dialog.hwnd()), 200,
                         WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT));
  EXPECT_TRUE(bar.IsFixedMode());
  EXPECT_EQ(nullptr, bar.m_pDockSite);
  EXPECT_TRUE(bar.IsLeftDocked());
  EXPECT_TRUE(bar.IsVertDocked());
  EXPECT_FALSE(bar.IsHorzDocked());
  EXPECT_EQ(nullptr, ::GetDlgItem(dialog.hwnd(), AFX_IDW_DOCKBAR_TOP))
      << "no frame docking was made";
  // The dialog's own layout pass places the bar at its side.
  AFX_SIZEPARENTPARAMS layout = {};
  layout.rect = CRect(0, 0, 300, 200);
  bar.SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  EXPECT_EQ(bar.CalcSizeForMode(false).cx, layout.rect.left) << "the bar took the left strip";
  bar.DestroyWindow();
}

TEST_F(FrameFixture, TheCaptionBandStandsOnTopUnlessTheStateSaysOtherwise) {
  CExtControlBar* pBar = NewBar(401);
  CExtDockBar* pTop = Ring(1, AFX_IDW_DOCKBAR_TOP, true);
  ASSERT_NE(nullptr, pTop);
  m_pFrame->DockControlBar(pBar, pTop);
  bool bOnTop = false;
  EXPECT_TRUE(pBar->QueryGripper(&bOnTop));
  EXPECT_TRUE(bOnTop) << "the default state has the caption on top";
  pBar->ModifyStateFlags(CExtControlBar::STATE_CAPTION_ON_TOP, 0);
  EXPECT_TRUE(pBar->QueryGripper(&bOnTop));
  EXPECT_FALSE(bOnTop) << "docked at the top, the caption then runs along the side";
  m_pFrame->DockControlBar(pBar, Ring(1, AFX_IDW_DOCKBAR_LEFT));
  EXPECT_TRUE(pBar->QueryGripper(&bOnTop));
  EXPECT_TRUE(bOnTop) << "a bar docked at a side keeps it on top";
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_LEFT), pBar->GetDockSideId());
}

TEST(ControlBarLayoutLock, ALockedLayoutAllowsNothing) {
  CExtControlBar bar;
  EXPECT_TRUE(bar.IsRowResizeAllowed() && bar.IsCloseAllowed());
  CExtControlBar::g_bBarsLayoutLocked = 1;
  EXPECT_FALSE(bar.IsRowResizeAllowed());
  EXPECT_FALSE(bar.IsSplitterMoveAllowed());
  EXPECT_FALSE(bar.IsDragAllowed());
  EXPECT_FALSE(bar.CanToggleDocking());
  EXPECT_FALSE(bar.IsNcMenuButtonAllowed());
  EXPECT_FALSE(bar.IsCloseAllowed());
  EXPECT_FALSE(bar.IsAutoHideAllowed());
  EXPECT_FALSE(bar.InsertIntoBarsMenu(NULL));
  CExtControlBar::g_bBarsLayoutLocked = 0;
}

TEST_F(FrameFixture, EmptiedRingsGoAndTheInnerOnesMoveOut) {
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  ASSERT_NE(nullptr, Ring(0, AFX_IDW_DOCKBAR_TOP)->GetRingDockBar(3));
  CExtDockBar* pRing2Left = Ring(2, AFX_IDW_DOCKBAR_LEFT);
  CExtDockBar* pRing3Left = Ring(3, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_NE(nullptr, pRing2Left);
  ASSERT_NE(nullptr, pRing3Left);
  EXPECT_EQ(pRing3Left, pRing2Left->GetInnerNeighbour());
  CExtControlBar* pBar = NewBar(501);
  m_pFrame->DockControlBar(pBar, pRing3Left);
  CExtControlBar* pPlaced = NewBar(502);
  m_pFrame->DockControlBar(pPlaced, Ring(1, AFX_IDW_DOCKBAR_TOP));
  // Ring 1 keeps only a placeholder: it stays.
  Ring(1, AFX_IDW_DOCKBAR_TOP)->RemoveControlBar(pPlaced, -1, 1);
  CExtDockBar::CompactRings(m_pFrame);
  EXPECT_NE(nullptr, Ring(1, AFX_IDW_DOCKBAR_TOP)) << "a ring of placeholders stays";
  EXPECT_EQ(pRing3Left, Ring(2, AFX_IDW_DOCKBAR_LEFT)) << "ring 3 is ring 2 now";
  EXPECT_EQ(2, pRing3Left->GetRing());
  EXPECT_EQ(nullptr, Ring(3, AFX_IDW_DOCKBAR_LEFT));
  EXPECT_EQ(pRing3Left, Ring(1, AFX_IDW_DOCKBAR_LEFT)->GetInnerNeighbour());
}

TEST(ControlBarDockBars, ARightToLeftFrameSwapsItsLeftAndRightDockBars) {
  for (bool bRtl : {false, true}) {
    SCOPED_TRACE(bRtl ? "right to left" : "left to right");
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), NULL,
                               NULL, bRtl ? WS_EX_LAYOUTRTL : 0));
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
    CExtDockBar* pLeft = CExtDockBar::FindRingDockBar(pFrame, 0, AFX_IDW_DOCKBAR_LEFT, false);
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create("bar", pFrame, 601));
    pFrame->DockControlBar(pBar, pLeft);
    pFrame->RecalcLayout();
    CRect rcClient, rcLeft;
    pFrame->GetClientRect(&rcClient);
    pLeft->GetWindowRect(&rcLeft);
    ::MapWindowPoints(NULL, pFrame->m_hWnd, reinterpret_cast<LPPOINT>(&rcLeft), 2);
    rcLeft.NormalizeRect();
    EXPECT_GT(rcLeft.Width(), 0);
    // In client coordinates of a mirrored frame, the right edge is x 0.
    const bool bAtLowX = rcLeft.left == 0;
    EXPECT_EQ(!bRtl, bAtLowX) << rcLeft.left << ".." << rcLeft.right;
    pFrame->DestroyWindow();
  }
}

TEST_F(FrameFixture, PrintingADockBarPaintsItsBackground) {
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  CExtDockBar* pTop = Ring(0, AFX_IDW_DOCKBAR_TOP);
  pTop->SetWindowPos(NULL, 0, 0, 100, 20, SWP_NOZORDER | SWP_NOACTIVATE);
  testing_support::DibSurface surface(100, 20);
  surface.Fill(RGB(255, 0, 255));
  EXPECT_EQ(1, pTop->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()), PRF_CLIENT));
  testing_support::DibSurface expected(100, 20);
  expected.Fill(RGB(255, 0, 255));
  {
    CDC* pDC = CDC::FromHandle(expected.dc());
    g_PaintManager->DrawDockBarBackground(*pDC, CRect(0, 0, 100, 20), pTop);
  }
  EXPECT_NE(RGB(255, 0, 255), surface.Pixel(50, 10));
  EXPECT_EQ(expected.Pixel(50, 10), surface.Pixel(50, 10));
}

TEST(ControlBarRelay, OneWindowPerFrameRelaysSystemChanges) {
  struct Counter : CExtPmBridge {
    int nRelays = 0;
    void RegisterBridge() override { g_PaintManager.AddBridge(this); }
    void UnregisterBridge() override { g_PaintManager.RemoveBridge(this); }
    HWND GetBridgeHwnd() override { return NULL; }
    CExtPaintManager* GetBridgePaintManager() override { return g_PaintManager.GetManager(); }
    void HandleSysColorChange(CExtPaintManager*, CWnd*) override { ++nRelays; }
  } counter;
  counter.RegisterBridge();
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  CExtControlBar* pBar = new CExtControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", pFrame, 701));
  // Every window of the frame hears the change; one speaks.
  pFrame->SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
  EXPECT_EQ(1, counter.nRelays);
  pFrame->DestroyWindow();
  counter.UnregisterBridge();
}

// With a status bar the status bar speaks for the frame, and the dock bars
// that spoke before stay silent: still one relay of each kind of change.
TEST(ControlBarRelay, AFrameWithAStatusBarRelaysOnceThroughIt) {
  struct Counter : CExtPmBridge {
    int nColours = 0, nSettings = 0;
    std::set<HWND> sources;
    void RegisterBridge() override { g_PaintManager.AddBridge(this); }
    void UnregisterBridge() override { g_PaintManager.RemoveBridge(this); }
    HWND GetBridgeHwnd() override { return NULL; }
    CExtPaintManager* GetBridgePaintManager() override { return g_PaintManager.GetManager(); }
    void HandleSysColorChange(CExtPaintManager*, CWnd* pSrc) override {
      ++nColours;
      sources.insert(pSrc->GetSafeHwnd());
    }
    void HandleSettingChange(CExtPaintManager*, CWnd* pSrc, UINT, LPCTSTR) override {
      ++nSettings;
      sources.insert(pSrc->GetSafeHwnd());
    }
  } counter;
  counter.RegisterBridge();
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  CExtControlBar* pBar = new CExtControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", pFrame, 701));
  CExtStatusControlBar* pStatus = new CExtStatusControlBar;
  pStatus->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pStatus->Create(pFrame));
  const UINT arrIds[] = {0};  // one separator pane
  ASSERT_TRUE(pStatus->SetIndicators(arrIds, 1));
  pFrame->SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
  pFrame->SendMessageToDescendants(WM_SETTINGCHANGE, 0, 0, TRUE, TRUE);
  EXPECT_EQ(1, counter.nColours);
  EXPECT_EQ(1, counter.nSettings);
  EXPECT_EQ(std::set<HWND>{pStatus->GetSafeHwnd()}, counter.sources);
  pFrame->DestroyWindow();
  counter.UnregisterBridge();
}
