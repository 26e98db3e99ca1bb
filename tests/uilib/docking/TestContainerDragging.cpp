// Dragging onto other bars with real input in outline style: the caption band
// tabs, the half below it docks beside; moving over a tabbed container's tabs
// moves one preview tab; a cancelled page drag puts the page's tab back. A
// frame with a two-bar container and a tabbed container is saved per look
// (containers-<look>.png).
#include "uilib/docking/CExtDynControlBar.h"

#include <gtest/gtest.h>

#include <string>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using docking_tests::WindowRect;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

int TemporaryTabs(CExtDynTabWnd* pStrip, int* pnIndex = NULL) {
  int n = 0;
  for (int i = 0; i < pStrip->GetItemCount(); ++i) {
    if (pStrip->IsTemporaryTab(i)) {
      ++n;
      if (pnIndex != NULL) *pnIndex = i;
    }
  }
  return n;
}

class ContainerDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nOldStyle = CExtControlBar::g_nDockingStyle;
    CExtControlBar::g_nDockingStyle = 0;  // outline docking
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Containers", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 800, 600)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    CExtControlBar::g_nDockingStyle = m_nOldStyle;
    g_PaintManager.SelectPainter(NULL);
  }
  CExtControlBar* NewBar(UINT nID, UINT nSide, const char* lpszName) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(lpszName, m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", lpszName, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                      pBar->m_hWnd, NULL, NULL, NULL);
    EXPECT_TRUE(pBar->DockIntoFrameSide(nSide, false));
    Settle();
    return pBar;
  }
  void Settle() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(40);
  }
  CPoint CaptionPoint(CExtControlBar* pBar) const {
    const CRect rcCaption = pBar->GetCaptionRect();
    const CRect rcWnd = WindowRect(pBar);
    return CPoint(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
  }
  CPoint TabPoint(CExtDynTabWnd* pStrip, int nIndex) const {
    CPoint pt = pStrip->ItemClientRect(pStrip->GetItem(nIndex)).CenterPoint();
    pStrip->ClientToScreen(&pt);
    return pt;
  }
  CFrameWnd* m_pFrame = NULL;
  int m_nOldStyle = -1;
};

}  // namespace

TEST_F(ContainerDragTest, TheCaptionBandTabsAndTheHalfBelowItDocksBeside) {
  CExtControlBar* A = NewBar(0x5301, AFX_IDW_DOCKBAR_LEFT, "dragged");
  CExtControlBar* T = NewBar(0x5302, AFX_IDW_DOCKBAR_RIGHT, "target");
  T->m_sizeDockedV.cx = 220;
  Settle();
  const CRect rcT = WindowRect(T);
  const CPoint ptCaption = CaptionPoint(A);
  const CPoint ptTabBand(rcT.CenterPoint().x, rcT.top + 10);
  const CPoint ptUpper(rcT.CenterPoint().x, rcT.top + 32 + 12);
  int nAtBand = -1, nAtUpper = -1;
  CWnd* pTargetAtBand = NULL;
  Script drag({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 5, ptCaption.y + 5), 0); return true; },
      [&] { return A->IsDragging(); },
      [&] { RawMouse(ptTabBand, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 27; },
      [&] {
        nAtBand = CExtControlBar::g_DragState.m_nCode;
        pTargetAtBand = CExtControlBar::g_DragState.m_pTarget;
        RawMouse(ptUpper, 0);
        return true;
      },
      [&] { return CExtControlBar::g_DragState.m_nCode == 1; },
      [&] {
        nAtUpper = CExtControlBar::g_DragState.m_nCode;
        RawMouse(ptUpper, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return !A->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  Settle();
  EXPECT_EQ(27, nAtBand) << "the caption band tabs";
  EXPECT_EQ(T, pTargetAtBand);
  EXPECT_EQ(1, nAtUpper) << "the band below it is the upper half";
  // Dropped on the upper half: stacked above T in a new container.
  ASSERT_NE(nullptr, A->m_pDockBar);
  CWnd* pContainer = A->m_pDockBar->GetParent();
  ASSERT_TRUE(pContainer->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)));
  EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, pContainer->GetDlgCtrlID());
  EXPECT_EQ(T->m_pDockBar, A->m_pDockBar);
  EXPECT_LT(WindowRect(A).top, WindowRect(T).top);
  EXPECT_TRUE(static_cast<CExtControlBar*>(pContainer)->IsRightDocked());
}

TEST_F(ContainerDragTest, ADropOnTheCaptionBandTabsAndAClickOnTheContainerFocusesThePage) {
  CExtControlBar* A = NewBar(0x5331, AFX_IDW_DOCKBAR_LEFT, "dragged");
  CExtControlBar* T = NewBar(0x5332, AFX_IDW_DOCKBAR_RIGHT, "target");
  const CRect rcT = WindowRect(T);
  const CPoint ptCaption = CaptionPoint(A);
  const CPoint ptTabBand(rcT.CenterPoint().x, rcT.top + 10);
  Script drag({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 5, ptCaption.y + 5), 0); return true; },
      [&] { return A->IsDragging(); },
      [&] { RawMouse(ptTabBand, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 27; },
      [&] { RawMouse(ptTabBand, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !A->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  Settle();
  CExtDynTabControlBar* C = T->GetTabbedContainer();
  ASSERT_NE(nullptr, C);
  EXPECT_EQ(C, A->GetTabbedContainer());
  EXPECT_EQ(0, C->GetBarTabIndex(T));
  EXPECT_EQ(1, C->GetBarTabIndex(A));
  EXPECT_TRUE(C->IsRightDocked());
  EXPECT_TRUE(A->IsDragAllowed());

  // A click on the container's caption without a move focuses the page.
  C->SelectPage(A);
  ::SetFocus(m_pFrame->m_hWnd);
  Settle();
  const CPoint ptClick = CaptionPoint(C);
  const HWND hWndPageChild = ::GetWindow(A->m_hWnd, GW_CHILD);
  Script click({
      [&] { RawMouse(ptClick, 0); return true; },
      [&] { RawMouse(ptClick, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(ptClick, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(WaitFor([&] { return click.Done() && ::GetFocus() == hWndPageChild; }))
      << "the selected page's window has the focus";
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
}

TEST_F(ContainerDragTest, ADropOnAFloatingBarsUpperHalfStacksBothInItsFrame) {
  CExtControlBar* A = NewBar(0x5341, AFX_IDW_DOCKBAR_LEFT, "dragged");
  CExtControlBar* T = NewBar(0x5342, AFX_IDW_DOCKBAR_RIGHT, "floating");
  T->m_sizeFloated = CSize(260, 240);
  T->FloatAt(420, 220, CBRS_ALIGN_TOP);
  Settle();
  ASSERT_TRUE(T->IsInFloatingFrame());
  CFrameWnd* pMini = T->GetParentFrame();
  const CRect rcMini = WindowRect(pMini);
  const CPoint ptCaption = CaptionPoint(A);
  const CPoint ptUpper(rcMini.CenterPoint().x, rcMini.top + 32 + 10);
  int nCode = -1;
  Script drag({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 5, ptCaption.y + 5), 0); return true; },
      [&] { return A->IsDragging(); },
      [&] { RawMouse(ptUpper, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 1; },
      [&] {
        nCode = CExtControlBar::g_DragState.m_nCode;
        RawMouse(ptUpper, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return !A->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  Settle();
  EXPECT_EQ(1, nCode);
  ASSERT_NE(nullptr, A->m_pDockBar);
  EXPECT_EQ(T->m_pDockBar, A->m_pDockBar);
  EXPECT_TRUE(A->m_pDockBar->GetParent()->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)));
  EXPECT_EQ(pMini, A->GetParentFrame()) << "both in the floating frame";
  EXPECT_LT(WindowRect(A).top, WindowRect(T).top);
}

TEST_F(ContainerDragTest, OneMovingPreviewTabOverTheTabsAndACancelledPageDragPutsItsTabBack) {
  CExtControlBar* A = NewBar(0x5311, AFX_IDW_DOCKBAR_LEFT, "dragged");
  CExtControlBar* T = NewBar(0x5312, AFX_IDW_DOCKBAR_RIGHT, "one");
  CExtControlBar* X = NewBar(0x5313, AFX_IDW_DOCKBAR_BOTTOM, "two");
  CExtControlBar* Y = NewBar(0x5314, AFX_IDW_DOCKBAR_BOTTOM, "three");
  T->m_sizeDockedV.cx = 300;
  ASSERT_TRUE(T->DockIntoTabbedContainer(X, -1, NULL, true));
  ASSERT_TRUE(T->DockIntoTabbedContainer(Y, -1, NULL, true));
  Settle();
  CExtDynTabControlBar* C = T->GetTabbedContainer();
  ASSERT_NE(nullptr, C);
  CExtDynTabWnd* pStrip = C->GetTabStrip();
  ASSERT_TRUE(pStrip->IsWindowVisible());
  ASSERT_EQ(3, pStrip->GetItemCount());
  pStrip->UpdateWindow();

  // A over the first tab, then over the last one: one preview tab moves.
  const CPoint ptCaption = CaptionPoint(A);
  const CPoint ptFirst = TabPoint(pStrip, 0);
  CPoint ptLast;
  int nPreviewsFirst = 0, nPreviewsLast = 0, nPreviewIndexFirst = -1, nPreviewIndexLast = -1;
  Script over({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 5, ptCaption.y + 5), 0); return true; },
      [&] { return A->IsDragging(); },
      [&] { RawMouse(ptFirst, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 29 && TemporaryTabs(pStrip) == 1; },
      [&] {
        nPreviewsFirst = TemporaryTabs(pStrip, &nPreviewIndexFirst);
        pStrip->UpdateWindow();
        ptLast = TabPoint(pStrip, pStrip->GetItemCount() - 1);
        RawMouse(ptLast, 0);
        return true;
      },
      [&] {
        int n = -1;
        return CExtControlBar::g_DragState.m_nCode == 29 && TemporaryTabs(pStrip, &n) == 1 &&
               n != nPreviewIndexFirst;
      },
      [&] {
        nPreviewsLast = TemporaryTabs(pStrip, &nPreviewIndexLast);
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
      [&] { return !A->IsDragging(); },
      [&] { RawMouse(ptLast, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(over.Pump()) << "step " << over.StepIndex();
  Settle();
  EXPECT_EQ(1, nPreviewsFirst);
  EXPECT_EQ(0, nPreviewIndexFirst) << "the preview stands at the tab under the pointer";
  EXPECT_EQ(1, nPreviewsLast) << "moved, not added";
  EXPECT_GT(nPreviewIndexLast, nPreviewIndexFirst);
  EXPECT_EQ(0, TemporaryTabs(pStrip)) << "Esc took the preview away";
  EXPECT_EQ(3, pStrip->GetItemCount());
  EXPECT_TRUE(A->IsLeftDocked());

  // X's tab dragged out of the strip, then Esc: the tab is back at index 1.
  ASSERT_EQ(1, C->GetBarTabIndex(X));
  C->SelectPage(T);
  pStrip->UpdateWindow();
  const CPoint ptTab = TabPoint(pStrip, 1);
  const CPoint ptAway(ptTab.x, ptTab.y - 80);
  bool bDragged = false;
  Script page({
      [&] { RawMouse(ptTab, 0); return true; },
      [&] { RawMouse(ptTab, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptTab.x, ptTab.y - 20), 0); return true; },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] { return CExtControlBar::GetDraggedBar() == X; },
      [&] {
        bDragged = true;
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
      [&] { return !X->IsDragging(); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(page.Pump()) << "step " << page.StepIndex();
  Settle();
  EXPECT_TRUE(bDragged);
  EXPECT_EQ(C, X->GetTabbedContainer());
  EXPECT_EQ(1, C->GetBarTabIndex(X)) << "back at its index";
  EXPECT_EQ(1, pStrip->GetSelectedIndex()) << "and selected";
  EXPECT_EQ(0, TemporaryTabs(pStrip));
}

TEST_F(ContainerDragTest, ContainersInThreeLooks) {
  CExtControlBar* A = NewBar(0x5321, AFX_IDW_DOCKBAR_LEFT, "Solution");
  CExtControlBar* B = NewBar(0x5322, AFX_IDW_DOCKBAR_RIGHT, "Classes");
  CExtControlBar* T = NewBar(0x5323, AFX_IDW_DOCKBAR_BOTTOM, "Output");
  CExtControlBar* X = NewBar(0x5324, AFX_IDW_DOCKBAR_RIGHT, "Errors");
  CExtControlBar* Y = NewBar(0x5325, AFX_IDW_DOCKBAR_RIGHT, "Find");
  ASSERT_TRUE(A->DockBesideBar(B, AFX_IDW_DOCKBAR_BOTTOM, 50));
  ASSERT_TRUE(T->DockIntoTabbedContainer(X, -1, NULL, true));
  ASSERT_TRUE(T->DockIntoTabbedContainer(Y, -1, NULL, true));
  Settle();
  CExtDynTabControlBar* C = T->GetTabbedContainer();
  ASSERT_NE(nullptr, C);
  C->SelectPage(X);
  const HWND hWndInner = C->GetInnerDockBar()->m_hWnd;
  EXPECT_EQ(X->m_hWnd, ::GetWindow(hWndInner, GW_CHILD)) << "the selected page is on top";
  Settle();
  EXPECT_EQ(X->m_hWnd, ::GetWindow(hWndInner, GW_CHILD)) << "and stays there";
  EXPECT_TRUE(X->IsWindowVisible());
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    Settle();
    ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testing_support::PumpMessages(60);
    EXPECT_TRUE(C->GetTabStrip()->IsWindowVisible());
    EXPECT_EQ(3, C->GetTabStrip()->GetItemCount());
    const CRect rcFrame = WindowRect(m_pFrame);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    surface.SavePng(std::string("containers-") + look.name + ".png");
  }
}
