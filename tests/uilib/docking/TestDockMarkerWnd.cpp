// Dock markers of a drag: the target the inner set stands over, the drop
// codes the markers name, the preview's place and shape, fading through the
// layered-window entry point, and one drag in marker style with real input
// (saved as drag-markers.png).
#include "uilib/docking/CExtDynDockMarkerWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/RestackSpy.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/docking/JourneyLooks.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynDockHighlightWnd.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using docking_tests::WindowRect;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

std::vector<int> Kinds(const CExtDockMarkerWndArray& arr) {
  std::vector<int> kinds;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) kinds.push_back(arr[i]->m_nMarkerType);
  return kinds;
}

std::vector<int> DropCodes(const CExtDockMarkerWndArray& arr) {
  std::vector<int> codes;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) codes.push_back(arr[i]->GetDropCode());
  return codes;
}

// Sets the installed painter's drag style for one test.
class DragStylePin {
 public:
  explicit DragStylePin(INT nStyle) : m_nOld(g_PaintManagerHolder->m_nDragStyle) {
    g_PaintManagerHolder->m_nDragStyle = nStyle;
  }
  ~DragStylePin() { g_PaintManagerHolder->m_nDragStyle = m_nOld; }

 private:
  INT m_nOld;
};

// A bar that neither docks beside another nor tabs (it drags live while
// outline docking is in use, which rules tabbing out).
class CLoneBar : public CExtControlBar {
 public:
  bool IsLiveDragEnabled() const override { return true; }
  bool CanDockBeside(const CExtControlBar*) const override { return false; }
};

// A frame with a client window, a bar docked left, a lone bar docked right,
// a status bar, and the dragged bar floating beside the frame.
class MarkerFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nOldStyle = CExtControlBar::g_nDockingStyle;
    CExtControlBar::g_nDockingStyle = 1;
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 520)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    m_hWndClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE, 0,
                                     0, 10, 10, m_pFrame->m_hWnd,
                                     reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), NULL, NULL);
    ASSERT_NE(nullptr, m_hWndClient);
    m_pStatus = new CExtStatusControlBar;
    ASSERT_TRUE(m_pStatus->Create(m_pFrame));
    m_pLeft = NewBar(new CExtControlBar, 951, AFX_IDW_DOCKBAR_LEFT);
    m_pLone = NewBar(new CLoneBar, 952, AFX_IDW_DOCKBAR_RIGHT);
    m_pDragged = NewBar(new CExtControlBar, 953, AFX_IDW_DOCKBAR_TOP);
    m_pDragged->FloatAt(720, 120, CBRS_ALIGN_TOP);
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(50);
    ASSERT_TRUE(m_pDragged->IsInFloatingFrame());
  }
  void TearDown() override {
    CExtDynDockMarkerWnd::DestroyAllMarkers();
    // Both states forget their bar and target while the frame still lives,
    // as the end of a real drag does: the next drag's start looks at the
    // target the states held.
    CExtControlBar::g_DragState = CExtControlBar::InternalDraggingState_t(NULL);
    CExtControlBar::g_DragStateCandidate = CExtControlBar::InternalDraggingState_t(NULL);
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    CExtControlBar::g_nDockingStyle = m_nOldStyle;
  }
  CExtControlBar* NewBar(CExtControlBar* pBar, UINT nID, UINT nSide) {
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_TRUE(pBar->DockIntoFrameSide(nSide, false));
    return pBar;
  }
  // Another bar, floating over the frame's left part; NULL when it did not
  // float.
  CExtControlBar* NewFloatingBar(UINT nID) {
    CExtControlBar* pBar = NewBar(new CExtControlBar, nID, AFX_IDW_DOCKBAR_TOP);
    pBar->FloatAt(320, 140, CBRS_ALIGN_TOP);
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(50);
    return pBar->IsInFloatingFrame() ? pBar : NULL;
  }
  // The drag state of a drag of the floating bar, as the engine holds it.
  void PretendDragging() {
    CExtControlBar::g_DragState = CExtControlBar::InternalDraggingState_t(m_pDragged);
    CExtControlBar::g_DragState.SetEmpty(false);
  }
  // And the candidate, for the bar's drag steps (UpdateDrag) to run on.
  void PretendStepping() {
    PretendDragging();
    CExtControlBar::g_DragStateCandidate = CExtControlBar::InternalDraggingState_t(m_pDragged);
    CExtControlBar::g_DragStateCandidate.SetEmpty(false);
  }
  static CPoint Centre(HWND hWnd) { return WindowRect(hWnd).CenterPoint(); }
  // No marker of the set is fading.
  static bool FadesDone(const CExtDockMarkerWndArray& arrSet) {
    for (INT_PTR i = 0; i < arrSet.GetSize(); ++i)
      if ((arrSet[i]->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0) return false;
    return true;
  }

  CFrameWnd* m_pFrame = NULL;
  HWND m_hWndClient = NULL;
  CExtStatusControlBar* m_pStatus = NULL;
  CExtControlBar* m_pLeft = NULL;
  CExtControlBar* m_pLone = NULL;
  CExtControlBar* m_pDragged = NULL;
  int m_nOldStyle = -1;
};

}  // namespace

TEST_F(MarkerFrameTest, TheInnerSetStandsOverTheClientWindowOrABarThatAcceptsTheDraggedBar) {
  DragStylePin style(1);  // markers without fades: old sets go at once
  PretendDragging();
  CExtDockBar* pLeftRing = static_cast<CExtDockBar*>(m_pLeft->m_pDockBar);
  ASSERT_NE(nullptr, pLeftRing);
  ASSERT_GE(pLeftRing->GetRing(), 1);
  struct Row {
    const char* name;
    CPoint pt;
    int nStyle;
    HWND hWndTarget;
    std::vector<int> kinds;
    std::vector<int> codes;
  };
  const Row kRows[] = {
      {"client window: four arrows, no centre", Centre(m_hWndClient), 1, m_hWndClient,
       {4, 0, 1, 2, 3}, {0, 18, 19, 20, 21}},
      {"bar: the centre marker too", Centre(m_pLeft->m_hWnd), 1, m_pLeft->m_hWnd,
       {4, 0, 1, 2, 3, 8}, {0, 22, 23, 24, 25, 26}},
      {"bar that neither tabs nor docks beside", Centre(m_pLone->m_hWnd), 0, NULL, {}, {}},
      {"status bar", Centre(m_pStatus->m_hWnd), 1, NULL, {}, {}},
      {"frame caption", CPoint(Centre(m_hWndClient).x, WindowRect(m_pFrame->m_hWnd).top + 8), 1,
       NULL, {}, {}},
      {"outside the frame", CPoint(WindowRect(m_pFrame->m_hWnd).right + 5, 300), 1, NULL, {}, {}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CExtControlBar::g_nDockingStyle = row.nStyle;
    ASSERT_TRUE(::SetCursorPos(row.pt.x, row.pt.y));
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
    EXPECT_EQ(row.hWndTarget, CExtDynDockMarkerWnd::GetMarkedTarget());
    EXPECT_EQ(row.kinds, Kinds(CExtDynDockMarkerWnd::g_arrBarMarkers));
    EXPECT_EQ(row.codes, DropCodes(CExtDynDockMarkerWnd::g_arrBarMarkers));
    for (INT_PTR i = 0; i < CExtDynDockMarkerWnd::g_arrBarMarkers.GetSize(); ++i)
      EXPECT_EQ(row.hWndTarget, CExtDynDockMarkerWnd::g_arrBarMarkers[i]->m_hWndTarget);
  }
  CExtControlBar::g_nDockingStyle = 1;

  // Moving within the same target keeps the marker windows where they are;
  // onto another target moves them there.
  ASSERT_TRUE(::SetCursorPos(Centre(m_pLeft->m_hWnd).x, Centre(m_pLeft->m_hWnd).y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  ASSERT_EQ(6, CExtDynDockMarkerWnd::g_arrBarMarkers.GetSize());
  const HWND hWndCompass = CExtDynDockMarkerWnd::g_arrBarMarkers[0]->m_hWnd;
  const CRect rcCompassOnBar = WindowRect(hWndCompass);
  const CRect rcLeft = WindowRect(m_pLeft->m_hWnd);
  ASSERT_TRUE(::SetCursorPos(rcLeft.left + 3, rcLeft.bottom - 3));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  EXPECT_EQ(hWndCompass, CExtDynDockMarkerWnd::g_arrBarMarkers[0]->m_hWnd);
  EXPECT_EQ(rcCompassOnBar, WindowRect(hWndCompass));
  ASSERT_TRUE(::SetCursorPos(Centre(m_hWndClient).x, Centre(m_hWndClient).y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  EXPECT_EQ(m_hWndClient, CExtDynDockMarkerWnd::GetMarkedTarget());
  EXPECT_EQ(hWndCompass, CExtDynDockMarkerWnd::g_arrBarMarkers[0]->m_hWnd);
  EXPECT_TRUE(WindowRect(hWndCompass).PtInRect(Centre(m_hWndClient)));

  // A drag step's point decides, wherever the cursor is by then.
  const CPoint ptStep = Centre(m_pLeft->m_hWnd);
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true, NULL, &ptStep);
  EXPECT_EQ(m_pLeft->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
  EXPECT_TRUE(WindowRect(hWndCompass).PtInRect(ptStep));

  // Another floating bar is a target before anything under it.
  CExtControlBar* pOther = NewBar(new CExtControlBar, 954, AFX_IDW_DOCKBAR_BOTTOM);
  pOther->FloatAt(200, 200, CBRS_ALIGN_TOP);
  testing_support::PumpMessages(30);
  ASSERT_TRUE(pOther->IsInFloatingFrame());
  const CPoint ptOther = Centre(pOther->m_hWnd);
  ASSERT_TRUE(::SetCursorPos(ptOther.x, ptOther.y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  EXPECT_EQ(pOther->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
}

// The pointer stays where it is while the layout under it changes: the
// target is whatever lies under the pointer now, not the one found before
// (over a bar, and over the status bar, where none stands).
TEST_F(MarkerFrameTest, AfterALayoutChangeTheTargetUnderAStillPointerIsFoundAgain) {
  DragStylePin style(1);
  PretendDragging();
  // Near a corner of the bar: the set's compass covers its centre.
  const CRect rcLeft = WindowRect(m_pLeft->m_hWnd);
  const CPoint ptBar(rcLeft.left + 3, rcLeft.bottom - 3);
  const CPoint ptStatus(Centre(m_hWndClient).x, Centre(m_pStatus->m_hWnd).y);
  const struct {
    const char* name;
    CPoint pt;
    std::function<void()> change;
    HWND hWndTarget;
  } kRows[] = {
      {"on the bar", ptBar, [] {}, m_pLeft->m_hWnd},
      {"the bar hidden: the client window takes its place", ptBar,
       [&] { m_pFrame->ShowControlBar(m_pLeft, FALSE, FALSE); }, m_hWndClient},
      {"shown again", ptBar, [&] { m_pFrame->ShowControlBar(m_pLeft, TRUE, FALSE); },
       m_pLeft->m_hWnd},
      {"docked at the other side", ptBar,
       [&] { m_pLeft->DockIntoFrameSide(AFX_IDW_DOCKBAR_RIGHT, false); }, m_hWndClient},
      {"on the status bar", ptStatus, [] {}, NULL},
      {"the status bar hidden: the client window takes its place", ptStatus,
       [&] { m_pFrame->ShowControlBar(m_pStatus, FALSE, FALSE); }, m_hWndClient},
      {"the status bar shown again", ptStatus,
       [&] { m_pFrame->ShowControlBar(m_pStatus, TRUE, FALSE); }, NULL},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    row.change();
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    ASSERT_TRUE(::SetCursorPos(row.pt.x, row.pt.y));
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
    EXPECT_EQ(row.hWndTarget, CExtDynDockMarkerWnd::GetMarkedTarget());
  }
}

TEST_F(MarkerFrameTest, InsideContainersTheTabbedContainerOrTheInnermostBarIsTheTarget) {
  DragStylePin style(1);
  PretendDragging();
  // Two bars tabbed together at the bottom.
  CExtControlBar* pPage1 = NewBar(new CExtControlBar, 961, AFX_IDW_DOCKBAR_BOTTOM);
  CExtControlBar* pPage2 = NewBar(new CExtControlBar, 962, AFX_IDW_DOCKBAR_TOP);
  ASSERT_TRUE(pPage1->DockIntoTabbedContainer(pPage2, -1, NULL, true));
  // Beside the bar at the left a container; beside its second bar, across,
  // a nested container.
  CExtControlBar* pOuterA = m_pLeft;
  CExtControlBar* pOuterB = NewBar(new CExtControlBar, 963, AFX_IDW_DOCKBAR_RIGHT);
  CExtControlBar* pNested = NewBar(new CExtControlBar, 964, AFX_IDW_DOCKBAR_RIGHT);
  ASSERT_TRUE(pOuterA->DockBesideBar(pOuterB, AFX_IDW_DOCKBAR_BOTTOM, 50));
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);
  ASSERT_TRUE(pOuterB->DockBesideBar(pNested, AFX_IDW_DOCKBAR_RIGHT, 50));
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);

  CExtDynTabControlBar* pTabbed = pPage1->GetTabbedContainer();
  ASSERT_NE(nullptr, pTabbed);
  CExtControlBar* pShownPage = pPage1->IsWindowVisible() ? pPage1 : pPage2;
  ASSERT_TRUE(pShownPage->IsWindowVisible());
  auto ContainerOf = [](CExtControlBar* pBar) -> CWnd* {
    return pBar->m_pDockBar != NULL ? pBar->m_pDockBar->GetParent() : NULL;
  };
  CWnd* pOuterContainer = ContainerOf(pOuterA);
  CWnd* pInnerContainer = ContainerOf(pNested);
  ASSERT_TRUE(pOuterContainer != NULL && pOuterContainer->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)));
  ASSERT_TRUE(pInnerContainer != NULL && pInnerContainer->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)));
  ASSERT_NE(pOuterContainer, pInnerContainer) << "the second split nests";
  ASSERT_EQ(pInnerContainer, ContainerOf(pOuterB));

  const struct {
    const char* name;
    CPoint pt;
    HWND hWndTarget;
  } kRows[] = {
      {"a tabbed page: its container", Centre(pShownPage->m_hWnd), pTabbed->m_hWnd},
      {"first bar of a container", Centre(pOuterA->m_hWnd), pOuterA->m_hWnd},
      {"innermost bar of nested containers", Centre(pNested->m_hWnd), pNested->m_hWnd},
      {"its neighbour in the nested container", Centre(pOuterB->m_hWnd), pOuterB->m_hWnd},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(::SetCursorPos(row.pt.x, row.pt.y));
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
    EXPECT_EQ(row.hWndTarget, CExtDynDockMarkerWnd::GetMarkedTarget());
    EXPECT_EQ((std::vector<int>{0, 22, 23, 24, 25, 26}),
              DropCodes(CExtDynDockMarkerWnd::g_arrBarMarkers));
  }

  // On a container's border, outside all of its bars, there is no target,
  // and the set over the bar before goes.
  const CRect rcA = WindowRect(pOuterA->m_hWnd);
  const CRect rcBelow = WindowRect(pInnerContainer->m_hWnd);
  const CRect rcC = WindowRect(pOuterContainer->m_hWnd);
  ASSERT_GT(rcC.right, rcA.right) << "the container's splitter at its right";
  const CPoint ptSplitter(rcC.right - 1, rcA.CenterPoint().y);
  ASSERT_FALSE(rcA.PtInRect(ptSplitter) || rcBelow.PtInRect(ptSplitter));
  ASSERT_TRUE(::SetCursorPos(ptSplitter.x, ptSplitter.y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  EXPECT_EQ(nullptr, CExtDynDockMarkerWnd::GetMarkedTarget());
  EXPECT_EQ(0, CExtDynDockMarkerWnd::g_arrBarMarkers.GetSize());

  // The same holds for containers in a floating frame.
  static_cast<CExtControlBar*>(pOuterContainer)->FloatAt(300, 300, CBRS_ALIGN_TOP);
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);
  ASSERT_TRUE(static_cast<CExtControlBar*>(pOuterContainer)->IsInFloatingFrame());
  ASSERT_EQ(pInnerContainer, ContainerOf(pNested));
  ASSERT_TRUE(::SetCursorPos(Centre(pNested->m_hWnd).x, Centre(pNested->m_hWnd).y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  EXPECT_EQ(pNested->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
}

TEST_F(MarkerFrameTest, TheOuterSetSurroundsTheAreaInsideTheOuterDockBarsAndNamesFrameDrops) {
  PretendDragging();
  CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, true);
  const CExtDockMarkerWndArray& arr = CExtDynDockMarkerWnd::g_arrFrameMarkers;
  ASSERT_EQ(4, arr.GetSize());
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Kinds(arr));
  EXPECT_EQ((std::vector<int>{14, 15, 16, 17}), DropCodes(arr));
  for (INT_PTR i = 0; i < 4; ++i) EXPECT_TRUE(arr[i]->IsWindowVisible()) << i;
  // The area inside the outer dock bars: the status bar is outside it, the
  // bars of inner rings inside.
  const CRect rcStatus = WindowRect(m_pStatus->m_hWnd);
  const CRect rcBottom = WindowRect(arr[1]->m_hWnd);
  EXPECT_LE(rcBottom.bottom, rcStatus.top);
  EXPECT_LT(WindowRect(arr[2]->m_hWnd).left, WindowRect(m_pLeft->m_hWnd).right);
}

TEST(DockPreviewGeometry, PreviewRectanglesByMarkerAndTarget) {
  const CRect rcTarget(100, 200, 301, 401);  // odd sizes: halves round down
  const struct {
    const char* name;
    int nKind;
    bool bBar;
    int nDockedH, nDockedW;
    bool bResult;
    CRect rc;
  } kRows[] = {
      {"bar top: upper half", 0, true, 80, 90, true, CRect(100, 200, 301, 300)},
      {"bar bottom: lower half", 1, true, 80, 90, true, CRect(100, 301, 301, 401)},
      {"bar left: left half", 2, true, 80, 90, true, CRect(100, 200, 200, 401)},
      {"bar right: right half", 3, true, 80, 90, true, CRect(201, 200, 301, 401)},
      {"centre: all of it", 8, true, 80, 90, true, rcTarget},
      {"side top: docked height", 0, false, 80, 90, true, CRect(100, 200, 301, 280)},
      {"side top: at least 30", 0, false, 12, 90, true, CRect(100, 200, 301, 230)},
      {"side bottom", 1, false, 40, 90, true, CRect(100, 361, 301, 401)},
      {"side left: docked width", 2, false, 80, 90, true, CRect(100, 200, 190, 401)},
      {"side right: at least 30", 3, false, 80, 0, true, CRect(271, 200, 301, 401)},
      {"compass background: none", 4, true, 80, 90, false, rcTarget},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    RECT rc = rcTarget;
    EXPECT_EQ(row.bResult,
              CExtDynDockHighlightWnd::CalcPreviewRect(row.nKind, row.bBar, row.nDockedH,
                                                       row.nDockedW, rc));
    EXPECT_EQ(row.rc, CRect(rc));
  }
}

TEST(DockPreviewGeometry, TheTabBandOfACentrePreview) {
  const struct {
    const char* name;
    CRect rc;
    bool bTop, bRtl;
    CRect rcBody, rcTab;
  } kRows[] = {
      {"tab at the bottom", CRect(0, 0, 200, 100), false, false, CRect(0, 0, 200, 82),
       CRect(8, 82, 44, 100)},
      {"tabs on top", CRect(0, 0, 200, 100), true, false, CRect(0, 18, 200, 100),
       CRect(8, 0, 44, 18)},
      {"right to left: 8 from the right", CRect(0, 0, 200, 100), false, true,
       CRect(0, 0, 200, 82), CRect(156, 82, 192, 100)},
      {"below 36 high: half the height", CRect(10, 10, 210, 40), false, false,
       CRect(10, 10, 210, 25), CRect(18, 25, 54, 40)},
      {"too narrow for 36: half of what is left", CRect(0, 0, 40, 100), false, false,
       CRect(0, 0, 40, 82), CRect(8, 82, 24, 100)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    RECT rcBody, rcTab;
    CExtDynDockHighlightWnd::CalcTabbedShape(row.rc, row.bTop, row.bRtl, rcBody, rcTab);
    EXPECT_EQ(row.rcBody, CRect(rcBody));
    EXPECT_EQ(row.rcTab, CRect(rcTab));
  }
}

TEST_F(MarkerFrameTest, PreviewsCoverTheFrameSideOrHalfTheTargetBar) {
  PretendDragging();
  m_pDragged->m_sizeDockedH.cy = 12;  // below the least preview height
  m_pDragged->m_sizeDockedV.cx = 77;
  CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, true);
  ASSERT_EQ(4, CExtDynDockMarkerWnd::g_arrFrameMarkers.GetSize());
  // The area the outer set surrounds, as the frame's layout leaves it.
  CRect rcInner(WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT)->m_hWnd).right,
                WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP)->m_hWnd).bottom,
                WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT)->m_hWnd).left,
                WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM)->m_hWnd).top);
  for (int nStyle : {1, 3}) {
    SCOPED_TRACE(nStyle);
    DragStylePin style(nStyle);
    CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, true);
    CExtDynDockMarkerWnd* pTop = CExtDynDockMarkerWnd::FindMarker(NULL, 0, true);
    CExtDynDockMarkerWnd* pRight = CExtDynDockMarkerWnd::FindMarker(NULL, 3, true);
    ASSERT_NE(nullptr, pTop);
    ASSERT_NE(nullptr, pRight);
    ASSERT_TRUE(pTop->SetHighlight(true));
    ASSERT_NE(nullptr, pTop->m_pHighlightWnd);
    EXPECT_EQ(CRect(rcInner.left, rcInner.top, rcInner.right, rcInner.top + 30),
              WindowRect(pTop->m_pHighlightWnd->m_hWnd));
    // One preview at a time.
    const HWND hWndTopPreview = pTop->m_pHighlightWnd->m_hWnd;
    ASSERT_TRUE(pRight->SetHighlight(true));
    EXPECT_EQ(nullptr, pTop->m_pHighlightWnd);
    EXPECT_FALSE(::IsWindow(hWndTopPreview));
    EXPECT_EQ(CRect(rcInner.right - 77, rcInner.top, rcInner.right, rcInner.bottom),
              WindowRect(pRight->m_pHighlightWnd->m_hWnd));
    pRight->SetHighlight(false);
  }

  // A bar target: the upper half; the centre: all of it.
  ASSERT_TRUE(::SetCursorPos(Centre(m_pLeft->m_hWnd).x, Centre(m_pLeft->m_hWnd).y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  const CRect rcBar = WindowRect(m_pLeft->m_hWnd);
  CExtDynDockMarkerWnd* pTop = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 0, false);
  CExtDynDockMarkerWnd* pCentre = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 8, false);
  ASSERT_NE(nullptr, pTop);
  ASSERT_NE(nullptr, pCentre);
  ASSERT_TRUE(pTop->SetHighlight(true));
  EXPECT_EQ(CRect(rcBar.left, rcBar.top, rcBar.right, rcBar.top + rcBar.Height() / 2),
            WindowRect(pTop->m_pHighlightWnd->m_hWnd));
  ASSERT_TRUE(pCentre->SetHighlight(true));
  EXPECT_EQ(rcBar, WindowRect(pCentre->m_pHighlightWnd->m_hWnd));
  // Every marker of both sets stays above the preview (the hovered one must
  // stay in sight).
  for (CExtDockMarkerWndArray* pArr :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers})
    for (INT_PTR i = 0; i < pArr->GetSize(); ++i) {
      bool bAbove = false;
      for (HWND h = ::GetWindow(pCentre->m_pHighlightWnd->m_hWnd, GW_HWNDPREV);
           h != NULL && !bAbove; h = ::GetWindow(h, GW_HWNDPREV))
        bAbove = h == pArr->GetAt(i)->m_hWnd;
      EXPECT_TRUE(bAbove) << "marker of kind " << pArr->GetAt(i)->m_nMarkerType;
    }
  // The preview keeps a tinted copy of what lay under it: its middle is the
  // screen pixel there mixed with the painter's fill.
  pCentre->SetHighlight(false);
  const CPoint ptMid(rcBar.Width() / 2, rcBar.Height() / 3);
  testing_support::DibSurface under(rcBar.Width(), rcBar.Height());
  testing_support::CaptureScreen(m_pLeft->m_hWnd, under);
  DWORD dwExpected = under.RawPixel(ptMid.x, ptMid.y);
  g_PaintManagerHolder->RenderDockPreviewPixels(&dwExpected, 1, 1, false, false, CRect(),
                                                CRect(), COLORREF(-1), COLORREF(-1), 0);
  ASSERT_TRUE(pCentre->SetHighlight(true));
  CExtDynDockHighlightWnd* pPreview = pCentre->m_pHighlightWnd;
  ASSERT_FALSE(pPreview->m_bmpCache.IsEmpty());
  EXPECT_EQ(CSize(rcBar.Width(), rcBar.Height()), pPreview->m_bmpCache.GetSize());
  testing_support::DibSurface picture(rcBar.Width(), rcBar.Height());
  pPreview->m_bmpCache.DrawAt(picture.dc(), 0, 0, rcBar.Width(), rcBar.Height());
  EXPECT_EQ(dwExpected & 0xFFFFFF, picture.RawPixel(ptMid.x, ptMid.y) & 0xFFFFFF);
  EXPECT_NE(under.RawPixel(ptMid.x, ptMid.y) & 0xFFFFFF, dwExpected & 0xFFFFFF) << "tinted";

  // Without a dragged bar there is no preview.
  CExtControlBar::g_DragState.SetEmpty(true);
  EXPECT_FALSE(pTop->SetHighlight(true));
  EXPECT_EQ(nullptr, pTop->m_pHighlightWnd);
}

// Fading -------------------------------------------------------------------------------------

namespace {

std::vector<int> g_alphas;
std::vector<HWND> g_alphaWnds;  // the window of each alpha
BOOL WINAPI RecordAlpha(HWND hWnd, COLORREF, BYTE nAlpha, DWORD dwFlags) {
  if (dwFlags == LWA_ALPHA) {
    g_alphas.push_back(nAlpha);
    g_alphaWnds.push_back(hWnd);
  }
  return TRUE;
}

// Counts the changes of a window's extended style while it lives.
class StyleChanges {
 public:
  explicit StyleChanges(HWND hWnd) : m_hWnd(hWnd) {
    g_nStyleChanges = 0;
    m_pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    g_pfnStyleOld = m_pfnOld;
  }
  ~StyleChanges() {
    if (::IsWindow(m_hWnd))
      ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
  }
  int Count() const { return g_nStyleChanges; }

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_STYLECHANGED && wParam == static_cast<WPARAM>(GWL_EXSTYLE)) ++g_nStyleChanges;
    return ::CallWindowProcA(g_pfnStyleOld, hWnd, nMsg, wParam, lParam);
  }
  static inline int g_nStyleChanges = 0;
  static inline WNDPROC g_pfnStyleOld = NULL;
  HWND m_hWnd;
  WNDPROC m_pfnOld;
};

// The fades' clock of a test: each reading comes the step gap after the
// one before (every step sets its alpha, as on the platform's timers), or
// stands still (the steps of a window system that ticks every millisecond).
LONGLONG g_nFadeNow = 0;
bool g_bFadeClockStill = false;
LONGLONG TestFadeClock() {
  if (!g_bFadeClockStill) g_nFadeNow += CExtDynDockMarkerWnd::kFadeStepGapMs;
  return g_nFadeNow;
}

// Puts the test's fades on that clock, moving, while it lives: the timer's
// real ticks come closer than the gap after one the machine held back, and
// would leave a step's alpha out.
class FadeClockPin {
 public:
  FadeClockPin() : m_pfnOld(CExtDynDockMarkerWnd::g_pfnFadeClock) {
    CExtDynDockMarkerWnd::g_pfnFadeClock = &TestFadeClock;
    g_bFadeClockStill = false;
  }
  ~FadeClockPin() { CExtDynDockMarkerWnd::g_pfnFadeClock = m_pfnOld; }

 private:
  LONGLONG (*m_pfnOld)();
};

class FadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pfnOld = CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes;
    CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes = &RecordAlpha;
    g_alphas.clear();
    ASSERT_TRUE(g_PaintManagerHolder->GetDockMarkerSet(NULL, 5, CRect(100, 100, 500, 500), m_arr));
    ASSERT_EQ(4, m_arr.GetSize());
    ASSERT_TRUE(CExtDynDockMarkerWnd::IsFadingPossible(g_PaintManagerHolder.GetManager()))
        << "layered windows and a deep enough screen";
  }
  void TearDown() override {
    CExtDynDockMarkerWnd::DestroyMarkers(m_arr, false);
    CExtDynDockMarkerWnd::DestroyAllMarkers();
    CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes = m_pfnOld;
  }
  // One tick of the fade timer, sent as the system would.
  static void Tick(CExtDynDockMarkerWnd* pMarker) {
    ::SendMessageA(pMarker->m_hWnd, WM_TIMER, CExtDynDockMarkerWnd::TIMER_FADE, 0);
  }
  static bool IsLayered(CExtDynDockMarkerWnd* pMarker) {
    return (pMarker->GetExStyle() & WS_EX_LAYERED) != 0;
  }
  DragStylePin m_style{3};
  CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes m_pfnOld = NULL;
  FadeClockPin m_clock;
  CExtDockMarkerWndArray m_arr;
};

}  // namespace

// Each fade makes exactly four alpha calls, the first as it starts (before
// the window shows), none with the alpha it starts from.
TEST_F(FadeTest, AFadeInTakesFourStepsAndEndsOnTheFourthTick) {
  CExtDynDockMarkerWnd* pMarker = m_arr[0];
  pMarker->StartFade(true);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  EXPECT_TRUE(IsLayered(pMarker));
  EXPECT_EQ((std::vector<int>{63}), g_alphas);
  for (int i = 0; i < 3; ++i) Tick(pMarker);
  EXPECT_EQ((std::vector<int>{63, 127, 191, 255}), g_alphas);
  EXPECT_NE(0, pMarker->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) << "still fading";
  Tick(pMarker);
  EXPECT_EQ(0, pMarker->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING);
  EXPECT_TRUE(IsLayered(pMarker)) << "left layered at full alpha: no style change, no redraw";
  EXPECT_TRUE(pMarker->IsWindowVisible());
  EXPECT_EQ(4u, g_alphas.size());

  // Fading out ends hidden; the window stays layered for its next fade-in,
  // which makes no style change and again four alpha calls. Neither fade
  // changes the style.
  g_alphas.clear();
  const StyleChanges styleChanges(pMarker->m_hWnd);
  pMarker->StartFade(false);
  EXPECT_EQ((std::vector<int>{191}), g_alphas);
  for (int i = 0; i < 4; ++i) Tick(pMarker);
  EXPECT_EQ((std::vector<int>{191, 127, 63, 0}), g_alphas);
  EXPECT_FALSE(pMarker->IsWindowVisible());
  EXPECT_TRUE(IsLayered(pMarker)) << "hidden at alpha 0";
  g_alphas.clear();
  pMarker->StartFade(true);
  for (int i = 0; i < 4; ++i) Tick(pMarker);
  EXPECT_EQ((std::vector<int>{63, 127, 191, 255}), g_alphas);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  EXPECT_TRUE(IsLayered(pMarker));
  EXPECT_EQ(0, styleChanges.Count());

  // A window a fade hid and that then shows without a fade is not layered
  // (it would show at alpha 0).
  pMarker->StartFade(false);
  for (int i = 0; i < 4; ++i) Tick(pMarker);
  ASSERT_TRUE(IsLayered(pMarker));
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, true, false);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  EXPECT_FALSE(IsLayered(pMarker));
}

// Ticks that come sooner than the step gap after a window's last alpha set
// none until the fade's last step, which always does; a tick that comes
// later sets its step's alpha. A fade-in interrupted by a fade-out leaves
// its alpha to the fade-out.
TEST_F(FadeTest, StepsSoonerThanTheGapSetNoAlphaButTheLastStepDoes) {
  CExtDynDockMarkerWnd* pMarker = m_arr[0];
  g_bFadeClockStill = true;
  pMarker->StartFade(true);
  for (int i = 0; i < 3; ++i) Tick(pMarker);
  EXPECT_EQ((std::vector<int>{63, 255}), g_alphas);
  Tick(pMarker);
  EXPECT_EQ(0, pMarker->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING);
  g_alphas.clear();
  pMarker->StartFade(false);
  for (int i = 0; i < 4; ++i) Tick(pMarker);
  EXPECT_EQ((std::vector<int>{191, 0}), g_alphas);
  EXPECT_FALSE(pMarker->IsWindowVisible());

  g_alphas.clear();
  pMarker->StartFade(true);
  Tick(pMarker);
  g_bFadeClockStill = false;
  Tick(pMarker);
  EXPECT_EQ((std::vector<int>{63, 191}), g_alphas) << "the late tick sets its own";
  g_alphas.clear();
  pMarker->StartFade(false);
  EXPECT_EQ((std::vector<int>{191}), g_alphas) << "no full alpha in between";
}

TEST_F(FadeTest, HidingDuringAFadeInFinishesItFirstAndShowingAFadingMarkerTurnsTheFade) {
  CExtDynDockMarkerWnd* pMarker = m_arr[1];
  pMarker->StartFade(true);
  Tick(pMarker);
  g_alphas.clear();
  // Hiding the set: the fade-in ends shown, then the fade-out starts (the
  // other markers never showed).
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, false, true);
  EXPECT_EQ((std::vector<int>{191}), g_alphas);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  EXPECT_EQ(CExtDynDockMarkerWnd::FADE_RUNNING,
            pMarker->m_nFadeFlags & (CExtDynDockMarkerWnd::FADE_RUNNING |
                                     CExtDynDockMarkerWnd::FADE_IN));
  // Showing the set again while it fades out: its fade turns back from
  // where it is, shown all the while; the three hidden ones fade in.
  g_alphas.clear();
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, true, true);
  EXPECT_EQ((std::vector<int>{63, 255, 63, 63}), g_alphas);
  EXPECT_EQ(100, pMarker->m_nOpacity);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  for (int i = 0; i < 4; ++i) Tick(pMarker);
  EXPECT_TRUE(pMarker->IsWindowVisible());
  // Without fading the markers show and hide at once.
  g_alphas.clear();
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, false, false);
  EXPECT_FALSE(pMarker->IsWindowVisible());
  EXPECT_TRUE(g_alphas.empty());
}

// A marker fading out that shows again turns back from its alpha at every
// step of the fade-out, stays shown throughout and ends at full alpha;
// destroying it with the fade flag and showing it before the fade ends
// never hides it.
TEST_F(FadeTest, AFadeOutTurnsBackFromItsAlphaAtEveryStep) {
  CExtDynDockMarkerWnd* pMarker = m_arr[2];
  for (int nTicks = 0; nTicks <= 3; ++nTicks) {
    SCOPED_TRACE(nTicks);
    CExtDynDockMarkerWnd::ShowMarkers(m_arr, true, false);
    ASSERT_FALSE(IsLayered(pMarker));
    pMarker->StartFade(false);
    for (int i = 0; i < nTicks; ++i) Tick(pMarker);
    const int nOpacity = 75 - 25 * nTicks;
    ASSERT_EQ(nOpacity, pMarker->m_nOpacity);
    g_alphas.clear();
    pMarker->StartFade(true);
    std::vector<int> expected;
    for (int o = nOpacity + 25; o <= 100; o += 25) expected.push_back(o * 255 / 100);
    int nTicksToEnd = 0;
    while ((pMarker->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0 && nTicksToEnd < 8) {
      EXPECT_TRUE(pMarker->IsWindowVisible());
      Tick(pMarker);
      ++nTicksToEnd;
    }
    EXPECT_EQ(expected, g_alphas);
    EXPECT_EQ(static_cast<int>(expected.size()), nTicksToEnd) << "the tick after the last step ends it";
    EXPECT_TRUE(pMarker->IsWindowVisible());
    EXPECT_TRUE(IsLayered(pMarker)) << "at full alpha";
    CExtDynDockMarkerWnd::ShowMarkers(m_arr, false, false);
  }
}

// The markers hold no timers of their own: one tick of the shared owner's
// fade timer steps every fading marker, one tick of its hover timer polls
// every shown marker, and the fade timer stops with the last fade.
TEST_F(FadeTest, TheOwnersTimersStepEveryFadingMarkerAndPollEveryShownOne) {
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrFrameMarkers;
  ASSERT_TRUE(g_PaintManagerHolder->GetDockMarkerSet(NULL, 5, CRect(100, 100, 500, 500), arrSet));
  ASSERT_EQ(4, arrSet.GetSize());
  const HWND hWndOwner = CExtDynDockMarkerWnd::GetSharedOwner(false);
  ASSERT_NE(nullptr, hWndOwner);
  CExtDynDockMarkerWnd::ShowMarkers(arrSet, true, true);
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) {
    EXPECT_FALSE(::KillTimer(arrSet[i]->m_hWnd, CExtDynDockMarkerWnd::TIMER_FADE));
    EXPECT_FALSE(::KillTimer(arrSet[i]->m_hWnd, CExtDynDockMarkerWnd::TIMER_HOVER));
  }
  for (int nOpacity : {50, 75, 100}) {
    SCOPED_TRACE(nOpacity);
    g_alphas.clear();
    ::SendMessageA(hWndOwner, WM_TIMER, CExtDynDockMarkerWnd::TIMER_FADE, 0);
    EXPECT_EQ(std::vector<int>(4, nOpacity * 255 / 100), g_alphas);
    for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) EXPECT_EQ(nOpacity, arrSet[i]->m_nOpacity);
  }
  ::SendMessageA(hWndOwner, WM_TIMER, CExtDynDockMarkerWnd::TIMER_FADE, 0);
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) {
    EXPECT_EQ(0, arrSet[i]->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING);
    EXPECT_TRUE(arrSet[i]->IsWindowVisible());
    EXPECT_TRUE(IsLayered(arrSet[i]));
  }
  EXPECT_FALSE(::KillTimer(hWndOwner, CExtDynDockMarkerWnd::TIMER_FADE)) << "stopped";

  // The pointer on each marker in turn, then on none.
  for (INT_PTR k = 0; k <= arrSet.GetSize(); ++k) {
    SCOPED_TRACE(k);
    const CPoint pt = k < arrSet.GetSize() ? WindowRect(arrSet[k]->m_hWnd).CenterPoint()
                                           : CPoint(60, 60);
    ASSERT_TRUE(::SetCursorPos(pt.x, pt.y));
    ::SendMessageA(hWndOwner, WM_TIMER, CExtDynDockMarkerWnd::TIMER_HOVER, 0);
    for (INT_PTR i = 0; i < arrSet.GetSize(); ++i)
      EXPECT_EQ(i == k ? 1 : 2, arrSet[i]->m_nHoverState) << "marker " << i;
  }
}

TEST_F(FadeTest, DestroyingWithTheFadeFlagLetsFadesFinish) {
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, true, false);
  std::vector<HWND> hWnds;
  for (INT_PTR i = 0; i < m_arr.GetSize(); ++i) hWnds.push_back(m_arr[i]->m_hWnd);
  CExtDockMarkerWndArray arrCopy;
  arrCopy.Copy(m_arr);
  CExtDynDockMarkerWnd::DestroyMarkers(m_arr, true);
  EXPECT_EQ(0, m_arr.GetSize());
  for (HWND hWnd : hWnds) EXPECT_TRUE(::IsWindow(hWnd)) << "still fading out";
  for (int i = 0; i < 4; ++i)
    for (INT_PTR k = 0; k < arrCopy.GetSize(); ++k) Tick(arrCopy[k]);
  for (HWND hWnd : hWnds) EXPECT_FALSE(::IsWindow(hWnd)) << "gone when faded";

  // Hidden markers go at once.
  ASSERT_TRUE(g_PaintManagerHolder->GetDockMarkerSet(NULL, 5, CRect(100, 100, 500, 500), m_arr));
  const HWND hWndHidden = m_arr[0]->m_hWnd;
  CExtDynDockMarkerWnd::DestroyMarkers(m_arr, true);
  EXPECT_FALSE(::IsWindow(hWndHidden));

  // The shared owner goes with the drag's end, and markers still fading
  // with it.
  ASSERT_TRUE(g_PaintManagerHolder->GetDockMarkerSet(NULL, 5, CRect(100, 100, 500, 500), m_arr));
  CExtDynDockMarkerWnd::ShowMarkers(m_arr, true, false);
  const HWND hWndFading = m_arr[0]->m_hWnd;
  CExtDynDockMarkerWnd::DestroyMarkers(m_arr, true);
  ASSERT_TRUE(::IsWindow(hWndFading));
  const HWND hWndOwner = CExtDynDockMarkerWnd::GetSharedOwner(false);
  ASSERT_NE(nullptr, hWndOwner);
  CExtDynDockMarkerWnd::DestroyAllMarkers();
  EXPECT_FALSE(::IsWindow(hWndOwner));
  EXPECT_FALSE(::IsWindow(hWndFading));
}

// During a drag a new inner set takes the windows of the set before: those
// of a kind both sets have move to their new places, shown all the while (no
// fade); a kind the new set lacks fades out and waits, hidden, for a later
// set, which fades it in again. Places, kinds and codes are those of a set
// made of new windows; the drag's end takes every window.
TEST_F(MarkerFrameTest, DuringADragANewInnerSetTakesTheWindowsOfTheSetBefore) {
  DragStylePin style(3);  // markers that fade
  const FadeClockPin clock;
  auto pfnOld = CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes;
  CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes = &RecordAlpha;
  struct RestoreSeam {
    CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes p;
    ~RestoreSeam() { CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes = p; }
  } restore{pfnOld};
  ASSERT_TRUE(CExtDynDockMarkerWnd::IsFadingPossible(g_PaintManagerHolder.GetManager()));
  struct Shot {
    std::vector<HWND> hWnds;
    std::vector<CRect> rects;
    std::vector<int> kinds, codes;
  };
  auto Take = [](const CExtDockMarkerWndArray& arr) {
    Shot shot;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
      shot.hWnds.push_back(arr[i]->m_hWnd);
      shot.rects.push_back(WindowRect(arr[i]->m_hWnd));
    }
    shot.kinds = Kinds(arr);
    shot.codes = DropCodes(arr);
    return shot;
  };
  // The sets the painter makes of new windows, outside a drag.
  auto Fresh = [&](HWND hWndTarget, int nSet) {
    CExtDockMarkerWndArray arr;
    EXPECT_TRUE(g_PaintManagerHolder->GetDockMarkerSet(CWnd::FromHandle(hWndTarget), nSet,
                                                       WindowRect(hWndTarget), arr));
    const Shot shot = Take(arr);
    CExtDynDockMarkerWnd::DestroyMarkers(arr, false);
    return shot;
  };
  const Shot onBar = Fresh(m_pLeft->m_hWnd, 7), onClient = Fresh(m_hWndClient, 6);
  ASSERT_EQ(6u, onBar.hWnds.size());
  ASSERT_EQ(5u, onClient.hWnds.size());

  PretendDragging();
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  auto FadesDone = [](const std::vector<HWND>& hWnds) {
    for (HWND hWnd : hWnds) {
      CExtDynDockMarkerWnd* p =
          static_cast<CExtDynDockMarkerWnd*>(CWnd::FromHandlePermanent(hWnd));
      if (p != NULL && (p->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0) return false;
    }
    return true;
  };
  auto AlphasOf = [](HWND hWnd) {
    std::vector<int> alphas;
    for (size_t i = 0; i < g_alphas.size() && i < g_alphaWnds.size(); ++i)
      if (g_alphaWnds[i] == hWnd) alphas.push_back(g_alphas[i]);
    return alphas;
  };
  auto MoveTo = [&](CPoint pt) {
    g_alphas.clear();
    g_alphaWnds.clear();
    ASSERT_TRUE(::SetCursorPos(pt.x, pt.y));
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  };

  MoveTo(Centre(m_pLeft->m_hWnd));
  const Shot first = Take(arrSet);
  EXPECT_EQ(onBar.rects, first.rects);
  ASSERT_TRUE(WaitFor([&] { return FadesDone(first.hWnds); }));
  for (HWND hWnd : first.hWnds) EXPECT_TRUE(::IsWindowVisible(hWnd));

  // Onto the client window: five windows move and stay shown; the centre
  // marker fades out (its alphas reach the seam) and waits, hidden.
  MoveTo(Centre(m_hWndClient));
  const Shot second = Take(arrSet);
  EXPECT_EQ(onClient.kinds, second.kinds);
  EXPECT_EQ(onClient.codes, second.codes);
  EXPECT_EQ(onClient.rects, second.rects);
  EXPECT_EQ(std::vector<HWND>(first.hWnds.begin(), first.hWnds.begin() + 5), second.hWnds);
  for (HWND hWnd : second.hWnds) {
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    EXPECT_TRUE(AlphasOf(hWnd).empty()) << "moved without a fade";
  }
  const HWND hWndCentre = first.hWnds[5];
  ASSERT_TRUE(WaitFor([&] { return FadesDone({hWndCentre}); }));
  EXPECT_EQ((std::vector<int>{191, 127, 63, 0}), AlphasOf(hWndCentre));
  EXPECT_TRUE(::IsWindow(hWndCentre));
  EXPECT_FALSE(::IsWindowVisible(hWndCentre));
  EXPECT_EQ(1, CExtDynDockMarkerWnd::GetParkedCount());

  // Back onto the bar: the same six windows, as new ones would stand; the
  // centre fades in.
  MoveTo(Centre(m_pLeft->m_hWnd));
  const Shot third = Take(arrSet);
  EXPECT_EQ(first.hWnds, third.hWnds);
  EXPECT_EQ(onBar.kinds, third.kinds);
  EXPECT_EQ(onBar.codes, third.codes);
  EXPECT_EQ(onBar.rects, third.rects);
  EXPECT_EQ(0, CExtDynDockMarkerWnd::GetParkedCount());
  EXPECT_EQ((std::vector<int>{63}), AlphasOf(hWndCentre)) << "fading in";
  ASSERT_TRUE(WaitFor([&] { return FadesDone(third.hWnds); }));
  for (HWND hWnd : third.hWnds) EXPECT_TRUE(::IsWindowVisible(hWnd));

  // Leaving every target fades the whole set out, to wait for the next.
  MoveTo(CPoint(WindowRect(m_pFrame->m_hWnd).right + 40, 300));
  EXPECT_EQ(0, arrSet.GetSize());
  ASSERT_TRUE(WaitFor([&] { return FadesDone(third.hWnds); }));
  EXPECT_EQ(6, CExtDynDockMarkerWnd::GetParkedCount());
  for (HWND hWnd : third.hWnds) EXPECT_FALSE(::IsWindowVisible(hWnd));

  // A later set takes the waiting windows of its own kinds, which have
  // their shapes already.
  MoveTo(Centre(m_hWndClient));
  const Shot fourth = Take(arrSet);
  EXPECT_EQ(std::vector<HWND>(third.hWnds.begin(), third.hWnds.begin() + 5), fourth.hWnds);
  EXPECT_EQ(onClient.rects, fourth.rects);
  EXPECT_EQ(onClient.codes, fourth.codes);
  EXPECT_EQ(1, CExtDynDockMarkerWnd::GetParkedCount());
  ASSERT_TRUE(WaitFor([&] { return FadesDone(fourth.hWnds); }));

  // Leaving every target for a step and coming back before the fade-out
  // ends: the new set takes its windows still fading out, and each turns
  // back from its alpha, shown all the while; nothing waits hidden but the
  // centre from before.
  MoveTo(CPoint(WindowRect(m_pFrame->m_hWnd).right + 40, 300));
  EXPECT_EQ(0, arrSet.GetSize());
  for (HWND hWnd : fourth.hWnds) EXPECT_EQ((std::vector<int>{191}), AlphasOf(hWnd));
  MoveTo(Centre(m_pLeft->m_hWnd));
  const Shot fifth = Take(arrSet);
  EXPECT_EQ(onBar.kinds, fifth.kinds);
  EXPECT_EQ(onBar.codes, fifth.codes);
  EXPECT_EQ(onBar.rects, fifth.rects);
  EXPECT_EQ(third.hWnds, fifth.hWnds);
  EXPECT_EQ(0, CExtDynDockMarkerWnd::GetParkedCount());
  for (HWND hWnd : fourth.hWnds) {
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    EXPECT_EQ((std::vector<int>{255}), AlphasOf(hWnd)) << "turned back, not from nothing";
  }
  EXPECT_EQ((std::vector<int>{63}), AlphasOf(hWndCentre)) << "the centre fades in";
  ASSERT_TRUE(WaitFor([&] { return FadesDone(fifth.hWnds); }));
  for (HWND hWnd : fifth.hWnds) EXPECT_TRUE(::IsWindowVisible(hWnd));

  // The drag's end takes the sets and the waiting windows.
  CExtDynDockMarkerWnd::DestroyAllMarkers();
  for (HWND hWnd : third.hWnds) EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(0, CExtDynDockMarkerWnd::GetParkedCount());
}

namespace {

// WM_PAINT messages each subclassed window received, sent or dispatched.
std::map<HWND, int> g_paints;
std::map<HWND, WNDPROC> g_paintedProcs;
LRESULT CALLBACK CountPaints(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++g_paints[hWnd];
  return ::CallWindowProcA(g_paintedProcs[hWnd], hWnd, message, wParam, lParam);
}

// The window's own pixels inside its shape, read through its DC.
std::vector<uint32_t> ShapePixels(HWND hWnd) {
  const CRect rc = WindowRect(hWnd);
  testing_support::DibSurface own(rc.Width(), rc.Height());
  HDC hDC = ::GetDC(hWnd);
  ::BitBlt(own.dc(), 0, 0, rc.Width(), rc.Height(), hDC, 0, 0, SRCCOPY);
  ::ReleaseDC(hWnd, hDC);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const bool bShaped = ::GetWindowRgn(hWnd, hRgn) != ERROR;
  std::vector<uint32_t> pixels;
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x)
      if (!bShaped || ::PtInRegion(hRgn, x, y)) pixels.push_back(own.RawPixel(x, y) & 0xFFFFFF);
  ::DeleteObject(hRgn);
  return pixels;
}

bool IsMarker(HWND hWnd) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtDynDockMarkerWnd));
}

// Where the screen over the marker's shape differs from what the marker
// drew (only where no other marker lies over it: the compass where no arm
// does, an outer arrow where no compass does), or "" when it does not;
// counts the pixels compared and gives the drawn ones.
std::string ScreenMismatch(CExtDynDockMarkerWnd* pMarker, int& nCompared,
                           std::vector<uint32_t>& drawn) {
  const HWND hWnd = pMarker->m_hWnd;
  const CRect rc = WindowRect(hWnd);
  testing_support::DibSurface screen(rc.Width(), rc.Height());
  testing_support::CaptureScreen(hWnd, screen);
  // The shape's pixels on the screen, in the order ShapePixels reads them.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const bool bShaped = ::GetWindowRgn(hWnd, hRgn) != ERROR;
  std::vector<uint32_t> seen;
  std::vector<CPoint> points;
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x)
      if (!bShaped || ::PtInRegion(hRgn, x, y)) {
        seen.push_back(screen.RawPixel(x, y) & 0xFFFFFF);
        points.emplace_back(rc.left + x, rc.top + y);
      }
  ::DeleteObject(hRgn);
  drawn = ShapePixels(hWnd);
  nCompared = 0;
  if (drawn.size() != seen.size()) return "a shape read twice differs";
  for (size_t k = 0; k < points.size(); ++k) {
    const HWND hWndAt = ::WindowFromPoint(points[k]);
    if (hWndAt != hWnd && (pMarker->m_nMarkerType == 4 || IsMarker(hWndAt))) continue;
    ++nCompared;
    if (drawn[k] != seen[k])
      return "at " + std::to_string(points[k].x) + "," + std::to_string(points[k].y) +
             ": drawn " + std::to_string(drawn[k]) + ", seen " + std::to_string(seen[k]);
  }
  return "";
}

// The screen shows what every marker of the set drew.
bool ScreenShowsPictures(const CExtDockMarkerWndArray& arrSet) {
  testing_support::FlushToScreen();
  int nCompared = 0;
  std::vector<uint32_t> drawn;
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i)
    if (!ScreenMismatch(arrSet[i], nCompared, drawn).empty()) return false;
  return true;
}

// Each marker of the set shows at full alpha, and the screen over its shape
// shows what it drew (the compass where no arm lies over it): a picture,
// not a plain fill.
void ExpectScreenShowsPictures(const CExtDockMarkerWndArray& arrSet) {
  testing_support::FlushToScreen();
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) {
    SCOPED_TRACE(arrSet[i]->m_nMarkerType);
    const HWND hWnd = arrSet[i]->m_hWnd;
    ASSERT_TRUE(::IsWindowVisible(hWnd));
    BYTE nAlpha = 0;
    DWORD dwFlags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(hWnd, NULL, &nAlpha, &dwFlags));
    EXPECT_EQ(255, nAlpha);
    EXPECT_EQ(DWORD(LWA_ALPHA), dwFlags & LWA_ALPHA);
    int nCompared = 0;
    std::vector<uint32_t> drawn;
    const std::string strMismatch = ScreenMismatch(arrSet[i], nCompared, drawn);
    EXPECT_EQ("", strMismatch);
    EXPECT_GT(nCompared, 0);
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), std::ptrdiff_t(drawn.size()))
        << "a picture, not a plain fill";
  }
}

}  // namespace

// Drag steps that come back to back, with no look at the queue between
// them (a hand that never pauses), run the timers that are due: the inner
// set's fade goes on and ends, shown at full alpha.
TEST_F(MarkerFrameTest, BackToBackDragStepsRunTheFadesToTheirEnd) {
  DragStylePin style(3);  // markers that fade
  const FadeClockPin clock;
  ASSERT_TRUE(CExtDynDockMarkerWnd::IsFadingPossible(g_PaintManagerHolder.GetManager()));
  PretendStepping();
  // Two points near a corner of the client window, away from its compass.
  const CRect rcClient = WindowRect(m_hWndClient);
  const CPoint pts[2] = {CPoint(rcClient.left + 12, rcClient.bottom - 12),
                         CPoint(rcClient.left + 20, rcClient.bottom - 12)};
  const CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  auto Fading = [&] {
    for (INT_PTR i = 0; i < arrSet.GetSize(); ++i)
      if ((arrSet[i]->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0) return true;
    return false;
  };
  m_pDragged->UpdateDrag(pts[0], false);
  ASSERT_EQ(m_hWndClient, CExtDynDockMarkerWnd::GetMarkedTarget());
  ASSERT_EQ(5, arrSet.GetSize());
  ASSERT_TRUE(Fading()) << "the set fades in";
  const DWORD dwStart = ::GetTickCount();
  int nSteps = 1;
  while (Fading() && ::GetTickCount() - dwStart < testing_support::kWaitMs)
    m_pDragged->UpdateDrag(pts[nSteps++ % 2], false);
  EXPECT_FALSE(Fading()) << "after " << nSteps << " steps";
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) {
    EXPECT_TRUE(arrSet[i]->IsWindowVisible()) << "marker " << i;
    EXPECT_EQ(100, arrSet[i]->m_nOpacity) << "marker " << i;
  }
}

// Back-to-back drag steps with the pointer held on an arm of the compass,
// after the set has faded in: the hover poll still runs between them, and
// the screen shows the arm hovered.
TEST_F(MarkerFrameTest, BackToBackDragStepsOnAnArmShowItHovered) {
  DragStylePin style(3);  // markers that fade
  const FadeClockPin clock;
  PretendStepping();
  const CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  const CPoint ptBar = Centre(m_pLeft->m_hWnd);
  m_pDragged->UpdateDrag(ptBar, false);
  ASSERT_EQ(m_pLeft->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
  ASSERT_TRUE(WaitFor([&] {
    for (INT_PTR i = 0; i < arrSet.GetSize(); ++i)
      if ((arrSet[i]->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0) return false;
    return arrSet.GetSize() == 6;
  }));
  CExtDynDockMarkerWnd* pArm = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 0, false);
  CExtDynDockMarkerWnd* pCompass = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 4, false);
  ASSERT_NE(nullptr, pArm);
  ASSERT_NE(nullptr, pCompass);
  const CPoint ptArm = Centre(pArm->m_hWnd);
  const CPoint pts[2] = {ptArm, CPoint(ptArm.x + 1, ptArm.y)};
  ASSERT_TRUE(::SetCursorPos(ptArm.x, ptArm.y));
  const DWORD dwStart = ::GetTickCount();
  int nSteps = 0;
  while (pArm->m_nHoverState != 1 && ::GetTickCount() - dwStart < testing_support::kWaitMs)
    m_pDragged->UpdateDrag(pts[nSteps++ % 2], false);
  ASSERT_EQ(1, pArm->m_nHoverState) << "after " << nSteps << " steps";
  EXPECT_EQ(pArm->m_hWnd, pCompass->m_hWndHotChild);
  // Repainted in its hovered look at once, not left for a later pump.
  EXPECT_FALSE(::GetUpdateRect(pArm->m_hWnd, NULL, FALSE));
  EXPECT_FALSE(::GetUpdateRect(pCompass->m_hWnd, NULL, FALSE));
}

// A bar that another window took the mouse from during its drag takes it
// back at its next step, as it is told of the loss.
TEST_F(MarkerFrameTest, ADragStepTakesBackTheMouseTheBarLost) {
  class CDraggingBar : public CExtControlBar {
   public:
    void MarkDragging(bool bOn) {
      m_nTrackingFlags = static_cast<BYTE>(bOn ? (m_nTrackingFlags | TRACK_DRAG)
                                               : (m_nTrackingFlags & ~TRACK_DRAG));
    }
  };
  CDraggingBar* pBar = static_cast<CDraggingBar*>(NewBar(new CDraggingBar, 955, AFX_IDW_DOCKBAR_TOP));
  pBar->FloatAt(720, 300, CBRS_ALIGN_TOP);
  testing_support::PumpMessages(50);
  ASSERT_TRUE(pBar->IsInFloatingFrame());
  CExtControlBar::g_DragState = CExtControlBar::InternalDraggingState_t(pBar);
  CExtControlBar::g_DragState.SetEmpty(false);
  CExtControlBar::g_DragStateCandidate = CExtControlBar::InternalDraggingState_t(pBar);
  CExtControlBar::g_DragStateCandidate.SetEmpty(false);
  struct EndDrag {
    CDraggingBar* pBar;
    ~EndDrag() { pBar->MarkDragging(false); }
  } endDrag{pBar};
  pBar->MarkDragging(true);
  ::SetCapture(pBar->m_hWnd);
  const CPoint ptAway(WindowRect(m_pFrame->m_hWnd).right + 80, 200);
  pBar->UpdateDrag(ptAway, true);
  ASSERT_EQ(pBar->m_hWnd, ::GetCapture());
  ::SetCapture(m_pFrame->m_hWnd);
  ASSERT_EQ(m_pFrame->m_hWnd, ::GetCapture());
  pBar->UpdateDrag(CPoint(ptAway.x + 8, ptAway.y), true);
  EXPECT_EQ(pBar->m_hWnd, ::GetCapture()) << "the bar holds the mouse again";
}

// A hover poll repaints a marker only when its hovered look comes or goes
// (and the compass for its hot arm). Arms a new inner set takes in their
// own look are not painted again: the move carries their picture along, and
// the arms stay within reach of the pointer.
TEST_F(MarkerFrameTest, WindowsThatKeepTheirLookMoveWithTheirPicture) {
  DragStylePin style(3);  // markers that fade
  PretendDragging();
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  const CRect rcBar = WindowRect(m_pLeft->m_hWnd);
  ASSERT_TRUE(::SetCursorPos(rcBar.CenterPoint().x, rcBar.CenterPoint().y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  ASSERT_EQ(6, arrSet.GetSize());
  // Hover polls come only from this test.
  const HWND hWndOwner = CExtDynDockMarkerWnd::GetSharedOwner(false);
  ASSERT_TRUE(::KillTimer(hWndOwner, CExtDynDockMarkerWnd::TIMER_HOVER));
  std::vector<HWND> hWnds;
  for (INT_PTR i = 0; i < arrSet.GetSize(); ++i) hWnds.push_back(arrSet[i]->m_hWnd);
  auto FadesDone = [&] {
    for (HWND hWnd : hWnds) {
      auto* p = static_cast<CExtDynDockMarkerWnd*>(CWnd::FromHandlePermanent(hWnd));
      if (p != NULL && (p->m_nFadeFlags & CExtDynDockMarkerWnd::FADE_RUNNING) != 0) return false;
    }
    return true;
  };
  ASSERT_TRUE(WaitFor(FadesDone));
  testing_support::PumpMessages(50);
  for (HWND hWnd : hWnds)
    g_paintedProcs[hWnd] = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountPaints)));
  struct Unsubclass {
    ~Unsubclass() {
      for (const auto& it : g_paintedProcs)
        if (::IsWindow(it.first))
          ::SetWindowLongPtrA(it.first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it.second));
      g_paintedProcs.clear();
    }
  } unsubclass;
  CExtDynDockMarkerWnd* pArrow = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 0, false);
  CExtDynDockMarkerWnd* pCompass = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 4, false);
  ASSERT_NE(nullptr, pArrow);
  ASSERT_NE(nullptr, pCompass);
  const HWND hWndArrow = pArrow->m_hWnd, hWndCompass = pCompass->m_hWnd;
  const CPoint ptOff(rcBar.left + 4, rcBar.bottom - 4), ptArrow = Centre(hWndArrow);
  const struct {
    const char* name;
    CPoint pt;
    int nArrowState;
    bool bArrowAndCompassPainted;
  } kPolls[] = {
      {"first poll, on no marker: drawn as before", ptOff, 2, false},
      {"onto an arm", ptArrow, 1, true},
      {"off it", ptOff, 2, true},
  };
  for (const auto& poll : kPolls) {
    SCOPED_TRACE(poll.name);
    g_paints.clear();
    ASSERT_TRUE(::SetCursorPos(poll.pt.x, poll.pt.y));
    ::SendMessageA(hWndOwner, WM_TIMER, CExtDynDockMarkerWnd::TIMER_HOVER, 0);
    EXPECT_EQ(poll.nArrowState, pArrow->m_nHoverState);
    for (size_t i = 0; i < hWnds.size(); ++i) {
      const bool bPainted =
          poll.bArrowAndCompassPainted && (hWnds[i] == hWndArrow || hWnds[i] == hWndCompass);
      EXPECT_EQ(bPainted, g_paints[hWnds[i]] > 0) << "window " << i;
    }
  }

  // Onto the client window: the compass and the four arms move, keep their
  // look and get no paint; the centre fades out.
  std::vector<std::vector<uint32_t>> before;
  std::vector<CRect> rcBefore;
  for (HWND hWnd : hWnds) {
    before.push_back(ShapePixels(hWnd));
    rcBefore.push_back(WindowRect(hWnd));
  }
  g_paints.clear();
  ASSERT_TRUE(::SetCursorPos(Centre(m_hWndClient).x, Centre(m_hWndClient).y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  ASSERT_EQ(5, arrSet.GetSize());
  ASSERT_TRUE(WaitFor(FadesDone));
  testing_support::PumpMessages(50);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(hWnds[i], arrSet[i]->m_hWnd);
    EXPECT_NE(rcBefore[i], WindowRect(hWnds[i])) << "moved";
    // The compass takes back the place the centre left, and paints it.
    EXPECT_EQ(i == 0, g_paints[hWnds[i]] > 0);
    if (i > 0) {
      EXPECT_EQ(before[i], ShapePixels(hWnds[i])) << "the picture came along";
    }
    // The pointer on an arm finds the arm, over the compass or under it.
    if (i > 0) {
      EXPECT_EQ(hWnds[i], ::WindowFromPoint(Centre(hWnds[i])));
    }
  }
}

// A marker set that faded in stays layered at full alpha, and the screen
// over each marker's shape shows what the marker drew (the compass where no
// arm lies over it).
TEST_F(MarkerFrameTest, AFadedInSetShowsItsPicturesAtFullAlpha) {
  DragStylePin style(3);  // markers that fade
  PretendDragging();
  const CRect rcBar = WindowRect(m_pLeft->m_hWnd);
  ASSERT_TRUE(::SetCursorPos(rcBar.CenterPoint().x, rcBar.CenterPoint().y));
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true);
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  ASSERT_EQ(6, arrSet.GetSize());
  ASSERT_TRUE(WaitFor([&] { return FadesDone(arrSet); }));
  ExpectScreenShowsPictures(arrSet);
}

// A set that faded out over a window that offers no target (the status bar)
// leaves its windows hidden for the drag's next set; that set, over another
// floating bar, shows every marker's picture at full alpha.
TEST_F(MarkerFrameTest, ASetAfterOneThatFadedOutShowsItsPictures) {
  DragStylePin style(3);  // markers that fade
  CExtControlBar* pFloating = NewFloatingBar(954);
  ASSERT_NE(nullptr, pFloating);
  PretendDragging();
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  const CPoint ptStatus(WindowRect(m_hWndClient).left + 10, Centre(m_pStatus->m_hWnd).y);
  const struct {
    const char* name;
    CPoint pt;
    HWND hWndTarget;
  } kSteps[] = {
      {"over the docked bar", Centre(m_pLeft->m_hWnd), m_pLeft->m_hWnd},
      {"over the status bar", ptStatus, NULL},
      {"over the floating bar", Centre(pFloating->m_hWnd), pFloating->m_hWnd},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true, NULL, &step.pt);
    ASSERT_EQ(step.hWndTarget, CExtDynDockMarkerWnd::GetMarkedTarget());
    // Shown at full alpha, or (over the status bar) faded out and parked.
    ASSERT_TRUE(WaitFor([&] {
      return FadesDone(arrSet) && CExtDynDockMarkerWnd::GetParkedCount() + arrSet.GetSize() >= 6;
    }));
  }
  ASSERT_EQ(6, arrSet.GetSize());
  ExpectScreenShowsPictures(arrSet);
}

// A window raised while the set is parked (as the drag raises the frame it
// moves while no marker shows) stays under the windows made over for the
// next set over that window: the screen shows every marker's picture, also
// after the centre's preview came and went.
TEST_F(MarkerFrameTest, AParkedSetShowsOverAWindowRaisedWhileItWasParked) {
  DragStylePin style(3);  // markers that fade
  CExtControlBar* pFloating = NewFloatingBar(955);
  ASSERT_NE(nullptr, pFloating);
  CFrameWnd* pFloatFrame = pFloating->GetParentFrame();
  ASSERT_NE(nullptr, pFloatFrame);
  PretendDragging();
  CExtDockMarkerWndArray& arrSet = CExtDynDockMarkerWnd::g_arrBarMarkers;
  auto SetShownOrParked = [&] {
    return FadesDone(arrSet) && CExtDynDockMarkerWnd::GetParkedCount() + arrSet.GetSize() >= 6;
  };
  const CPoint ptStatus(WindowRect(m_hWndClient).left + 10, Centre(m_pStatus->m_hWnd).y);
  for (const CPoint& pt : {Centre(m_pLeft->m_hWnd), ptStatus}) {
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true, NULL, &pt);
    ASSERT_TRUE(WaitFor(SetShownOrParked));
  }
  ASSERT_EQ(0, arrSet.GetSize());
  ASSERT_EQ(6, CExtDynDockMarkerWnd::GetParkedCount());
  // No marker shows while the frame goes to the top; the frame's set shows
  // again after it.
  CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, false);
  pFloatFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, true);
  testing_support::PumpMessages(20);
  const CPoint ptFloating = Centre(pFloating->m_hWnd);
  CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true, NULL, &ptFloating);
  ASSERT_EQ(pFloating->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
  ASSERT_TRUE(WaitFor(SetShownOrParked));
  ASSERT_EQ(6, arrSet.GetSize());
  {
    SCOPED_TRACE("made over from the park");
    EXPECT_TRUE(WaitFor([&] { return ScreenShowsPictures(arrSet); }));
    ExpectScreenShowsPictures(arrSet);
  }
  CExtDynDockMarkerWnd* pCentre = CExtDynDockMarkerWnd::FindMarker(pFloating->m_hWnd, 8, false);
  ASSERT_NE(nullptr, pCentre);
  ASSERT_TRUE(pCentre->SetHighlight(true));
  testing_support::PumpMessages(20);
  ASSERT_TRUE(pCentre->SetHighlight(false));
  {
    SCOPED_TRACE("the centre's preview shown and gone");
    // The display repaints what the preview uncovers when it gets to it.
    EXPECT_TRUE(WaitFor([&] { return ScreenShowsPictures(arrSet); }));
    ExpectScreenShowsPictures(arrSet);
  }
}

namespace {

// The first marker of either set whose picture the screen does not show
// ("" when the screen shows them all), with the place it differs.
std::string MarkerScreenMismatch() {
  testing_support::FlushToScreen();
  for (const CExtDockMarkerWndArray* pSet :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers})
    for (INT_PTR i = 0; i < pSet->GetSize(); ++i) {
      int nCompared = 0;
      std::vector<uint32_t> drawn;
      const std::string strMismatch = ScreenMismatch(pSet->GetAt(i), nCompared, drawn);
      if (!strMismatch.empty() || nCompared == 0)
        return "marker of kind " + std::to_string(pSet->GetAt(i)->m_nMarkerType) +
               (strMismatch.empty() ? ": nothing compared" : " " + strMismatch);
    }
  return "";
}

// Where no marker lies, the screen over the preview shows what the preview
// drew; "" when it does, else the place it differs.
std::string PreviewScreenMismatch(HWND hWndPreview) {
  testing_support::FlushToScreen();
  const CRect rc = WindowRect(hWndPreview);
  testing_support::DibSurface screen(rc.Width(), rc.Height());
  testing_support::CaptureScreen(hWndPreview, screen);
  const std::vector<uint32_t> drawn = ShapePixels(hWndPreview);
  if (drawn.size() != size_t(rc.Width()) * rc.Height()) return "the preview is shaped";
  std::vector<CRect> rcMarkers;
  for (const CExtDockMarkerWndArray* pSet :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers})
    for (INT_PTR i = 0; i < pSet->GetSize(); ++i) rcMarkers.push_back(WindowRect(pSet->GetAt(i)->m_hWnd));
  int nCompared = 0;
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x) {
      const CPoint pt(rc.left + x, rc.top + y);
      if (std::any_of(rcMarkers.begin(), rcMarkers.end(),
                      [&](const CRect& r) { return r.PtInRect(pt) != FALSE; }))
        continue;
      ++nCompared;
      const uint32_t nSeen = screen.RawPixel(x, y) & 0xFFFFFF;
      if (drawn[size_t(y) * rc.Width() + x] != nSeen)
        return "at " + std::to_string(pt.x) + "," + std::to_string(pt.y) + ": drawn " +
               std::to_string(drawn[size_t(y) * rc.Width() + x]) + ", seen " +
               std::to_string(nSeen);
    }
  return nCompared > 0 ? "" : "no pixel of the preview lies beside the markers";
}

class MarkerPreviewTest : public journey_looks::InLook<MarkerFrameTest> {
 protected:
  // Both sets shown during a pretended drag, the inner one over the left
  // bar, their fades done.
  void ShowBothSets() {
    PretendDragging();
    CExtDynDockMarkerWnd::ShowFrameMarkers(m_pFrame, true);
    ASSERT_EQ(4, CExtDynDockMarkerWnd::g_arrFrameMarkers.GetSize());
    const CPoint ptLeft = Centre(m_pLeft->m_hWnd);
    CExtDynDockMarkerWnd::UpdateBarMarkers(m_pFrame, true, NULL, &ptLeft);
    ASSERT_EQ(m_pLeft->m_hWnd, CExtDynDockMarkerWnd::GetMarkedTarget());
    ASSERT_TRUE(WaitFor([&] {
      return FadesDone(CExtDynDockMarkerWnd::g_arrFrameMarkers) &&
             FadesDone(CExtDynDockMarkerWnd::g_arrBarMarkers);
    }));
  }
};

}  // namespace

// A marker hovered and previewed, as the drag does when the drop state names
// it: the screen shows the hovered marker's hover picture and every other
// marker's picture over the preview, and the preview beside them. The
// frame's arrows that no preview here reaches keep their place.
TEST_P(MarkerPreviewTest, TheMarkersShowOverThePreviewOfTheHoveredOne) {
  DragStylePin style(3);  // markers that fade
  ASSERT_NO_FATAL_FAILURE(ShowBothSets());
  const struct {
    const char* name;
    HWND hWndTarget;
    int nKind;
    bool bOuter;
  } kHovers[] = {
      {"the centre over the docked bar", m_pLeft->m_hWnd, 8, false},
      {"the left arm over it", m_pLeft->m_hWnd, 2, false},
      {"the frame's left arrow", NULL, 2, true},
  };
  for (const auto& hover : kHovers) {
    SCOPED_TRACE(hover.name);
    CExtDynDockMarkerWnd* pMarker =
        CExtDynDockMarkerWnd::FindMarker(hover.hWndTarget, hover.nKind, hover.bOuter);
    ASSERT_NE(nullptr, pMarker);
    const HWND hWndMarker = pMarker->m_hWnd;
    // Over a target the compass outlines the hovered arm or centre too.
    CExtDynDockMarkerWnd* pCompass =
        hover.bOuter ? NULL : CExtDynDockMarkerWnd::FindMarker(hover.hWndTarget, 4, false);
    auto HoverLook = [&] {
      std::vector<uint32_t> pixels = ShapePixels(hWndMarker);
      if (pCompass != NULL) {
        const std::vector<uint32_t> compass = ShapePixels(pCompass->m_hWnd);
        pixels.insert(pixels.end(), compass.begin(), compass.end());
      }
      return pixels;
    };
    const std::vector<uint32_t> normal = HoverLook();
    ASSERT_TRUE(::SetCursorPos(Centre(hWndMarker).x, Centre(hWndMarker).y));
    ASSERT_TRUE(WaitFor([&] { return pMarker->m_nHoverState == 1; }));
    EXPECT_NE(normal, HoverLook()) << "drawn hovered";
    {
      const testing_support::RestackSpy restacks;
      ASSERT_TRUE(restacks.Hooked());
      ASSERT_TRUE(pMarker->SetHighlight(true));
      for (int nKind : {0, 1, 3})
        EXPECT_FALSE(restacks.Restacked(CExtDynDockMarkerWnd::FindMarker(NULL, nKind, true)->m_hWnd))
            << "the frame's arrow of kind " << nKind;
    }
    ASSERT_NE(nullptr, pMarker->m_pHighlightWnd);
    const HWND hWndPreview = pMarker->m_pHighlightWnd->m_hWnd;
    CRect rcCommon;
    ASSERT_TRUE(rcCommon.IntersectRect(WindowRect(hWndPreview), WindowRect(hWndMarker)))
        << "the preview lies under the marker";
    // The display shows the preview and what it uncovers when it gets to it.
    EXPECT_TRUE(WaitFor([&] {
      return MarkerScreenMismatch().empty() && PreviewScreenMismatch(hWndPreview).empty();
    }));
    EXPECT_EQ(1, pMarker->m_nHoverState);
    EXPECT_EQ("", MarkerScreenMismatch());
    EXPECT_EQ("", PreviewScreenMismatch(hWndPreview));
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeLooks, MarkerPreviewTest, ::testing::ValuesIn(journey_looks::kLooks),
                         journey_looks::LookName);

// The pixels of the key colour the marker images are drawn on, seen on the
// screen inside the marker's shape: none where the look's pictures come
// through whole (an arrow on its plate keeps its corners out of sight too).
namespace {
int KeyPixelsOnScreen(HWND hWnd) {
  const CRect rc = WindowRect(hWnd);
  testing_support::DibSurface screen(rc.Width(), rc.Height());
  testing_support::CaptureScreen(hWnd, screen);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const bool bShaped = ::GetWindowRgn(hWnd, hRgn) != ERROR;
  int nKey = 0;
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x)
      if ((!bShaped || ::PtInRegion(hRgn, x, y)) && (screen.RawPixel(x, y) & 0xFFFFFF) == 0x00FF00)
        ++nKey;
  ::DeleteObject(hRgn);
  return nKey;
}
}  // namespace

TEST_P(MarkerPreviewTest, NoMarkerShowsTheKeyColourOfItsImages) {
  DragStylePin style(3);  // markers that fade
  ASSERT_NO_FATAL_FAILURE(ShowBothSets());
  ASSERT_TRUE(WaitFor([&] {
    return ScreenShowsPictures(CExtDynDockMarkerWnd::g_arrFrameMarkers) &&
           ScreenShowsPictures(CExtDynDockMarkerWnd::g_arrBarMarkers);
  }));
  for (const CExtDockMarkerWndArray* pSet :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers})
    for (INT_PTR i = 0; i < pSet->GetSize(); ++i)
      EXPECT_EQ(0, KeyPixelsOnScreen(pSet->GetAt(i)->m_hWnd))
          << (pSet == &CExtDynDockMarkerWnd::g_arrFrameMarkers ? "frame" : "inner") << " marker of kind "
          << pSet->GetAt(i)->m_nMarkerType;
  // And hovered: the hover image is the one drawn then.
  CExtDynDockMarkerWnd* pArrow = CExtDynDockMarkerWnd::FindMarker(NULL, 2, true);
  ASSERT_NE(nullptr, pArrow);
  ASSERT_TRUE(::SetCursorPos(Centre(pArrow->m_hWnd).x, Centre(pArrow->m_hWnd).y));
  ASSERT_TRUE(WaitFor([&] {
    return pArrow->m_nHoverState == 1 && ScreenShowsPictures(CExtDynDockMarkerWnd::g_arrFrameMarkers);
  }));
  EXPECT_EQ(0, KeyPixelsOnScreen(pArrow->m_hWnd)) << "the frame's left arrow hovered";
}

// The paint pumps of the drag and of the markers paint what waits (an
// update region, a posted non-client paint), also when the queue was looked
// at since it came, and leave other posted messages alone.
TEST_F(MarkerFrameTest, ThePaintPumpsPaintWhatWaitsAndOnlyThat) {
  const HWND hWnd = m_pLeft->m_hWnd;
  const CExtControlBar::InternalDraggingState_t noDrop(m_pDragged);
  ASSERT_TRUE(noDrop.IsEmpty());
  const struct {
    const char* name;
    std::function<void()> pump;
  } kPumps[] = {
      {"markers", [] { CExtDynDockMarkerWnd::UnhoverAllMarkers(NULL, true); }},
      {"drag", [&] { EXPECT_FALSE(m_pDragged->ApplyDragState(noDrop, false)); }},
  };
  const UINT kOther = WM_APP + 40;
  for (const auto& pump : kPumps) {
    for (bool bSeen : {false, true}) {
      for (bool bPosted : {false, true}) {
        SCOPED_TRACE(std::string(pump.name) + (bSeen ? ", seen" : "") +
                     (bPosted ? ", posted non-client paint" : ", update region"));
        testing_support::PumpMessages(20);
        MSG msg;
        ASSERT_FALSE(::GetUpdateRect(hWnd, NULL, FALSE));
        if (bPosted) {
          ASSERT_TRUE(::PostMessageA(hWnd, WM_NCPAINT, 1, 0));
        } else {
          ::InvalidateRect(hWnd, NULL, FALSE);
        }
        ASSERT_TRUE(::PostMessageA(hWnd, kOther, 0, 0));
        if (bSeen) ::GetQueueStatus(QS_ALLINPUT);
        pump.pump();
        EXPECT_FALSE(::GetUpdateRect(hWnd, NULL, FALSE)) << "painted";
        EXPECT_FALSE(::PeekMessageA(&msg, hWnd, WM_NCPAINT, WM_NCPAINT, PM_NOREMOVE));
        EXPECT_TRUE(::PeekMessageA(&msg, hWnd, kOther, kOther, PM_REMOVE)) << "left alone";
      }
    }
  }
}

// A drag with real input ------------------------------------------------------------------

namespace {

class MarkerDragTest : public MarkerFrameTest {
 protected:
  void SetUp() override {
    MarkerFrameTest::SetUp();
    // The dragged bar starts docked at the left, under the other bar.
    ASSERT_TRUE(m_pDragged->DockIntoFrameSide(AFX_IDW_DOCKBAR_BOTTOM, false));
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(50);
    ASSERT_FALSE(m_pDragged->IsInFloatingFrame());
    const CRect rcCaption = m_pDragged->GetCaptionRect();
    ASSERT_FALSE(rcCaption.IsRectEmpty());
    const CRect rcWnd = WindowRect(m_pDragged->m_hWnd);
    m_ptCaption = CPoint(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
  }
  CPoint m_ptCaption;
};

}  // namespace

TEST_F(MarkerDragTest, MarkersAppearTheDropOnOneDocksAndTheOwnerGoesAfterTheDrag) {
  CExtDynDockMarkerWnd* pTop = NULL;
  CRect rcPreview(0, 0, 0, 0);
  int nSeenCode = -1, nSeenHover = -1;
  bool bSeenPreview = false;
  char szSeenClass[64] = "";
  const CPoint ptClient = Centre(m_hWndClient);
  Script drag({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(m_ptCaption.x + 40, m_ptCaption.y - 60), 0); return true; },
      [&] { return m_pDragged->IsDragging() && m_pDragged->IsInFloatingFrame(); },
      [&] { RawMouse(CPoint(ptClient.x + 60, ptClient.y + 50), 0); return true; },
      [&] {
        // Both sets show: the arrows round the frame and the compass over
        // the client window.
        pTop = CExtDynDockMarkerWnd::FindMarker(NULL, 0, true);
        return pTop != NULL && pTop->IsWindowVisible() &&
               CExtDynDockMarkerWnd::GetMarkedTarget() == m_hWndClient &&
               CExtDynDockMarkerWnd::g_arrBarMarkers.GetSize() == 5;
      },
      [&] { RawMouse(Centre(pTop->m_hWnd), 0); return true; },
      [&] {
        nSeenCode = CExtControlBar::g_DragState.m_nCode;
        nSeenHover = pTop->m_nHoverState;
        bSeenPreview = pTop->m_pHighlightWnd != NULL;
        ::GetClassNameA(::WindowFromPoint(Centre(pTop->m_hWnd)), szSeenClass, 64);
        return nSeenCode == 14 && bSeenPreview && nSeenHover == 1;
      },
      [&] {
        rcPreview = WindowRect(pTop->m_pHighlightWnd->m_hWnd);
        return !pTop->m_pHighlightWnd->m_bmpCache.IsEmpty();  // painted
      },
      [&] {
        CRect rcShot = WindowRect(m_pFrame->m_hWnd);
        testing_support::DibSurface surface(rcShot.Width(), rcShot.Height());
        testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
        surface.SavePng("drag-markers.png");
        RawMouse(Centre(pTop->m_hWnd), MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return !m_pDragged->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex() << ": code " << nSeenCode << ", hover "
                           << nSeenHover << ", preview " << bSeenPreview << ", under "
                           << szSeenClass;
  testing_support::PumpMessages(50);
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_TOP), m_pDragged->GetDockSideId()) << "the top frame marker docks at the top";
  EXPECT_EQ(nullptr, CExtDynDockMarkerWnd::GetSharedOwner(false)) << "the owner went";
  EXPECT_EQ(0, CExtDynDockMarkerWnd::g_arrFrameMarkers.GetSize());
  EXPECT_EQ(0, CExtDynDockMarkerWnd::g_arrBarMarkers.GetSize());
  EXPECT_EQ(nullptr, CExtDynDockMarkerWnd::GetMarkedTarget());
  EXPECT_EQ(nullptr, ::GetCapture());
  EXPECT_GE(rcPreview.Height(), 30);
}

TEST_F(MarkerDragTest, EscDropsTheBarWhereItIs) {
  const CPoint ptAway(WindowRect(m_pFrame->m_hWnd).right + 120, 300);
  HWND hWndOwner = NULL;
  Script drag({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] {
        hWndOwner = CExtDynDockMarkerWnd::GetSharedOwner(false);
        return m_pDragged->IsDragging() && m_pDragged->IsInFloatingFrame() &&
               WindowRect(m_pDragged->GetParentFrame()->m_hWnd).PtInRect(ptAway) &&
               hWndOwner != NULL;
      },
      [&] {
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
      [&] { return !m_pDragged->IsDragging(); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  testing_support::PumpMessages(50);
  ASSERT_TRUE(m_pDragged->IsInFloatingFrame()) << "dropped where it was: floating";
  EXPECT_TRUE(WindowRect(m_pDragged->GetParentFrame()->m_hWnd).PtInRect(ptAway));
  EXPECT_FALSE(::IsWindow(hWndOwner));
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
}

// The journey in marker style by the pointer only: the floating bar is
// dragged by its frame's caption onto the top arrow of the frame set and docks
// there; dragged by its own caption onto the centre (tab) marker over the left
// bar, the two become tabs of one container; its tab dragged out of the
// strip and dropped away from the frame, it floats alone again.
namespace {
class MarkerJourneyTest : public journey_looks::InLook<MarkerFrameTest> {};
}  // namespace

TEST_P(MarkerJourneyTest, AFloatingBarDocksOnAnEdgeMarkerAndTabsOnTheCentreMarker) {
  CExtMiniDockFrameWnd* pMini = static_cast<CExtMiniDockFrameWnd*>(m_pDragged->GetParentFrame());
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
  ASSERT_TRUE(WaitFor([&] { return !pMini->GetCaptionRect().IsRectEmpty(); }));
  const CRect rcMini = WindowRect(pMini->m_hWnd);
  const CRect rcMiniCaption = pMini->GetCaptionRect();
  const CPoint ptFrameCaption(rcMini.left + rcMiniCaption.left + 10,
                              rcMini.top + rcMiniCaption.CenterPoint().y);
  ASSERT_EQ(HTCAPTION,
            pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptFrameCaption.x, ptFrameCaption.y)));
  const CPoint ptClient = Centre(m_hWndClient);
  CExtDynDockMarkerWnd* pTop = NULL;
  Script toEdge({
      [&] { RawMouse(ptFrameCaption, 0); return true; },
      [&] { RawMouse(ptFrameCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptFrameCaption.x - 20, ptFrameCaption.y + 10), 0); return true; },
      [&] { return m_pDragged->IsDragging(); },
      [&] { RawMouse(CPoint(ptClient.x + 60, ptClient.y + 50), 0); return true; },
      [&] {
        pTop = CExtDynDockMarkerWnd::FindMarker(NULL, 0, true);
        return pTop != NULL && pTop->IsWindowVisible();
      },
      [&] { RawMouse(Centre(pTop->m_hWnd), 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 14; },
      [&] { RawMouse(Centre(pTop->m_hWnd), MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pDragged->IsDragging(); },
  });
  ASSERT_TRUE(toEdge.Pump()) << "step " << toEdge.StepIndex();
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(50);
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_TOP), m_pDragged->GetDockSideId()) << "the top arrow docks on top";
  EXPECT_FALSE(m_pDragged->IsInFloatingFrame());

  // By its own caption onto the centre marker over the left bar.
  const CRect rcCaption = m_pDragged->GetCaptionRect();
  ASSERT_FALSE(rcCaption.IsRectEmpty());
  const CRect rcWnd = WindowRect(m_pDragged->m_hWnd);
  const CPoint ptCaption(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
  const CPoint ptLeft = Centre(m_pLeft->m_hWnd);
  CExtDynDockMarkerWnd* pCentre = NULL;
  Script toCentre({
      [&] { RawMouse(ptCaption, 0); return true; },
      [&] { RawMouse(ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptCaption.x + 40, ptCaption.y + 60), 0); return true; },
      [&] { return m_pDragged->IsDragging(); },
      [&] { RawMouse(CPoint(ptLeft.x, ptLeft.y + 40), 0); return true; },
      [&] {
        pCentre = CExtDynDockMarkerWnd::FindMarker(m_pLeft->m_hWnd, 8, false);
        return pCentre != NULL && pCentre->IsWindowVisible() &&
               CExtDynDockMarkerWnd::GetMarkedTarget() == m_pLeft->m_hWnd;
      },
      [&] { RawMouse(Centre(pCentre->m_hWnd), 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 26; },
      [&] { RawMouse(Centre(pCentre->m_hWnd), MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pDragged->IsDragging(); },
  });
  ASSERT_TRUE(toCentre.Pump()) << "step " << toCentre.StepIndex() << ", code "
                               << CExtControlBar::g_DragState.m_nCode;
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(50);
  CExtDynTabControlBar* pContainer = m_pLeft->GetTabbedContainer();
  ASSERT_NE(nullptr, pContainer) << "the left bar became a page";
  EXPECT_EQ(pContainer, m_pDragged->GetTabbedContainer()) << "of the same container";
  EXPECT_TRUE(pContainer->IsLeftDocked()) << "where the left bar stood";
  CExtDynTabWnd* pStrip = pContainer->GetTabStrip();
  ASSERT_TRUE(WaitFor([&] { return pStrip->IsWindowVisible() && pStrip->GetItemCount() == 2; }));

  // Its tab dragged out of the strip and dropped away from the frame, the
  // bar floats alone; the container, left with one page, goes while the
  // strip's own mouse handling runs, and nothing of it may be touched then.
  const int nTab = pStrip->GetBarTabIndex(m_pDragged);
  ASSERT_GE(nTab, 0);
  const CPoint ptTab = tab_tests::ScreenOf(
      pStrip->m_hWnd, pStrip->ItemClientRect(pStrip->GetItem(nTab)).CenterPoint());
  const CRect rcFrame = WindowRect(m_pFrame->m_hWnd);
  const CPoint ptAway(rcFrame.right + 200, rcFrame.top + 150);
  const HWND hWndContainer = pContainer->m_hWnd;
  Script outOfStrip({
      [&] { RawMouse(ptTab, 0); return true; },
      [&] { RawMouse(ptTab, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptTab.x + 30, ptTab.y + 40), 0); return true; },
      [&] {  // the page's own drag loop starts on the next move
        RawMouse(CPoint(ptTab.x + 40, ptTab.y + 60), 0);
        return m_pDragged->IsDragging();
      },
      [&] { RawMouse(CPoint(ptAway.x - 40, ptAway.y), 0); return true; },
      [&] { RawMouse(ptAway, 0); return true; },
      [&] { return tab_tests::CursorAt(ptAway); },
      [&] { RawMouse(ptAway, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pDragged->IsDragging(); },
  });
  ASSERT_TRUE(outOfStrip.Pump()) << "step " << outOfStrip.StepIndex();
  ASSERT_TRUE(WaitFor([&] { return m_pDragged->IsInFloatingFrame(); })) << "the bar floats";
  testing_support::PumpMessages(50);
  EXPECT_EQ(nullptr, m_pDragged->GetTabbedContainer()) << "on its own";
  EXPECT_TRUE(WindowRect(m_pDragged->GetParentFrame()->m_hWnd).PtInRect(ptAway))
      << "where it was dropped";
  EXPECT_FALSE(::IsWindow(hWndContainer)) << "the container of one page went";
  EXPECT_EQ(nullptr, m_pLeft->GetTabbedContainer());
  EXPECT_FALSE(m_pLeft->IsInFloatingFrame()) << "the other bar stays docked";
  EXPECT_TRUE(m_pLeft->IsWindowVisible());
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_LEFT), m_pLeft->GetDockSideId()) << "where it stood";
  EXPECT_TRUE(::IsWindow(m_pFrame->m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(ThreeLooks, MarkerJourneyTest, ::testing::ValuesIn(journey_looks::kLooks),
                         journey_looks::LookName);
