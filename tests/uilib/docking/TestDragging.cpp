// Dragging bars with real input in outline style: a click focuses, a
// one-pixel move starts the drag, Esc and a posted quit cancel it, Ctrl
// keeps the bar from docking, and a drop floats the bar or docks it on the
// frame's outer edge. One drag is saved as a screenshot (drag-outline.png).
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/docking/JourneyLooks.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using docking_tests::WindowRect;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nOldStyle = CExtControlBar::g_nDockingStyle;
    CExtControlBar::g_nDockingStyle = 0;  // outline docking
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 520)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    m_pBar = new CExtControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("bar", m_pFrame, 951));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_hWndEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                   m_pBar->m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(nullptr, m_hWndEdit);
    ASSERT_TRUE(m_pBar->DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, false));
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(50);
    ASSERT_TRUE(m_pBar->IsLeftDocked());
    const CRect rcCaption = m_pBar->GetCaptionRect();
    ASSERT_FALSE(rcCaption.IsRectEmpty());
    const CRect rcWnd = WindowRect(m_pBar);
    m_ptCaption = CPoint(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
  }
  void TearDown() override {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    CExtControlBar::g_nDockingStyle = m_nOldStyle;
  }
  // The point 6 pixels inside the frame's top outer edge, mid-width.
  CPoint TopEdgePoint() const {
    CControlBar* pTop = m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP);
    const CRect rcTop = WindowRect(pTop);
    const CRect rcLeft = WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    const CRect rcRight = WindowRect(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT));
    return CPoint((rcLeft.right + rcRight.left) / 2, rcTop.bottom - 6);
  }
  CFrameWnd* m_pFrame = NULL;
  CExtControlBar* m_pBar = NULL;
  HWND m_hWndEdit = NULL;
  CPoint m_ptCaption;
  int m_nOldStyle = -1;
};

}  // namespace

TEST_F(DragTest, AClickFocusesTheHostedWindowAndAOnePixelMoveStartsTheDragThatEscCancels) {
  ::SetFocus(m_pFrame->m_hWnd);
  const CRect rcBefore = WindowRect(m_pBar);
  Script click({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(WaitFor([&] { return click.Done() && ::GetFocus() == m_hWndEdit; }))
      << "a click without a move focuses the bar's child";
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
  EXPECT_FALSE(m_pBar->IsDragging());

  bool bDraggedSeen = false;
  // Away from the click, so that the press is no double click.
  const CPoint ptPress(m_ptCaption.x + 3 * ::GetSystemMetrics(SM_CXDOUBLECLK), m_ptCaption.y);
  const CPoint ptOnePixel(ptPress.x + 1, ptPress.y);
  Script drag({
      [&] { RawMouse(ptPress, 0); return true; },
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(ptOnePixel, 0); return true; },
      [&] { return CExtControlBar::GetDraggedBar() == m_pBar; },
      [&] {
        bDraggedSeen = true;
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
      [&] { return !m_pBar->IsDragging(); },
      [&] { RawMouse(ptOnePixel, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  testing_support::PumpMessages(50);
  EXPECT_TRUE(bDraggedSeen) << "one pixel started the drag";
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar()) << "no bar after the drag";
  EXPECT_TRUE(m_pBar->IsLeftDocked()) << "Esc left the bar where it was";
  EXPECT_EQ(rcBefore, WindowRect(m_pBar));
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(DragTest, CtrlKeepsTheBarFromDockingAndADropOnTheOuterEdgeDocksItThere) {
  const CPoint ptEdge = TopEdgePoint();
  int nCodeAtEdge = -1, nCodeWithCtrl = -1, nCodeAfterCtrl = -1;
  Script drag({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(m_ptCaption.x + 5, m_ptCaption.y + 5), 0); return true; },
      [&] { return m_pBar->IsDragging(); },
      [&] { RawMouse(ptEdge, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 9; },
      [&] {
        nCodeAtEdge = CExtControlBar::g_DragState.m_nCode;
        CRect rcFrame = WindowRect(m_pFrame);
        testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
        testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
        surface.SavePng("drag-outline.png");
        RawKey(VK_CONTROL, true);
        return true;
      },
      // The drag reads Ctrl from its key messages: Ctrl is pressed again
      // should the display take it back before the drag has seen it, and
      // the code is read while Ctrl is seen down.
      [&] {
        if (!testing_support::input::KeepDown(VK_CONTROL) || CExtControlBar::g_DragState.m_nCode != 0)
          return false;
        nCodeWithCtrl = CExtControlBar::g_DragState.m_nCode;
        RawKey(VK_CONTROL, false);
        return true;
      },
      [&] { return CExtControlBar::g_DragState.m_nCode == 9; },
      [&] {
        nCodeAfterCtrl = CExtControlBar::g_DragState.m_nCode;
        RawMouse(ptEdge, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return !m_pBar->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  testing_support::PumpMessages(50);
  EXPECT_EQ(9, nCodeAtEdge) << "the outer top edge";
  EXPECT_EQ(0, nCodeWithCtrl) << "Ctrl at once: only floating";
  EXPECT_EQ(9, nCodeAfterCtrl) << "and back when it is released";
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_TOP), m_pBar->GetDockSideId()) << "docked at the top";
  ASSERT_TRUE(m_pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)));
  EXPECT_EQ(1, static_cast<CExtDockBar*>(m_pBar->m_pDockBar)->GetRing()) << "the outer ring";
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
}

TEST_F(DragTest, ADropAwayFromEveryEdgeFloatsTheBarUnderThePointer) {
  CRect rcClient;
  m_pFrame->GetClientRect(&rcClient);
  m_pFrame->ClientToScreen(&rcClient);
  const CPoint ptDrop(rcClient.CenterPoint().x + 40, rcClient.CenterPoint().y);
  Script drag({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(m_ptCaption.x + 5, m_ptCaption.y), 0); return true; },
      [&] { return m_pBar->IsDragging(); },
      [&] { RawMouse(ptDrop, 0); return true; },
      [&] {
        return CExtControlBar::g_DragState.m_nCode == 0 &&
               CExtControlBar::g_DragState.m_rcArea.PtInRect(ptDrop);
      },
      [&] { RawMouse(ptDrop, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pBar->IsDragging(); },
  });
  ASSERT_TRUE(drag.Pump()) << "step " << drag.StepIndex();
  testing_support::PumpMessages(50);
  ASSERT_TRUE(m_pBar->IsInFloatingFrame());
  CFrameWnd* pMini = m_pBar->GetParentFrame();
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
  const CPoint ptOffset = m_pBar->GetDragOffset(0);
  EXPECT_EQ(CPoint(ptDrop.x - ptOffset.x, ptDrop.y - ptOffset.y), WindowRect(pMini).TopLeft())
      << "the floating frame stands where the outline was";
}

TEST_F(DragTest, APostedQuitEndsTheDragAndIsPassedOn) {
  const CRect rcBefore = WindowRect(m_pBar);
  // The drag coalesces the mouse moves it sees with a removing peek, which
  // the system answers with a pending quit too: the second row has the
  // quit wait right behind a move.
  for (const bool bBehindAMove : {false, true}) {
    SCOPED_TRACE(bBehindAMove ? "quit behind a move" : "quit alone");
    // Each row presses elsewhere on the caption: two presses on one spot
    // would be a double click, which docks or floats the bar.
    const CPoint ptPress(m_ptCaption.x + (bBehindAMove ? 3 * ::GetSystemMetrics(SM_CXDOUBLECLK) : 0),
                         m_ptCaption.y);
    Script drag({
        [&] { RawMouse(ptPress, 0); return true; },
        [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
        [&] { RawMouse(CPoint(ptPress.x + 30, ptPress.y + 30), 0); return true; },
        [&] { return m_pBar->IsDragging(); },
        [&] {
          if (bBehindAMove) m_pBar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 10));
          ::PostQuitMessage(5);
          return true;
        },
        [&] { return !m_pBar->IsDragging(); },
    });
    const bool bPumped = drag.Pump();
    RawMouse(CPoint(ptPress.x + 30, ptPress.y + 30), MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(bPumped) << "step " << drag.StepIndex();
    EXPECT_EQ(1, drag.QuitsSeen()) << "the quit reaches the loop outside, once";
    EXPECT_EQ(5u, drag.QuitCode());
    EXPECT_FALSE(m_pBar->IsDragging());
    EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
    EXPECT_TRUE(m_pBar->IsLeftDocked());
    EXPECT_EQ(rcBefore, WindowRect(m_pBar));
    EXPECT_EQ(nullptr, ::GetCapture());
    testing_support::PumpMessages(50);
  }
}

// Outline style, by the pointer only: the bar's caption dragged off floats
// it, and its floating frame dragged by its own caption onto the frame's top
// outer edge docks it there.
namespace {
class DragJourneyTest : public journey_looks::InLook<DragTest> {};
}  // namespace

TEST_P(DragJourneyTest, ABarFloatedByItsCaptionDocksAgainByItsFramesCaption) {
  CRect rcClient;
  m_pFrame->GetClientRect(&rcClient);
  m_pFrame->ClientToScreen(&rcClient);
  const CPoint ptDrop(rcClient.CenterPoint().x + 40, rcClient.CenterPoint().y);
  Script off({
      [&] { RawMouse(m_ptCaption, 0); return true; },
      [&] { RawMouse(m_ptCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(m_ptCaption.x + 5, m_ptCaption.y), 0); return true; },
      [&] { return m_pBar->IsDragging(); },
      [&] { RawMouse(ptDrop, 0); return true; },
      [&] {
        return CExtControlBar::g_DragState.m_nCode == 0 &&
               CExtControlBar::g_DragState.m_rcArea.PtInRect(ptDrop);
      },
      [&] { RawMouse(ptDrop, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pBar->IsDragging(); },
  });
  ASSERT_TRUE(off.Pump()) << "step " << off.StepIndex();
  testing_support::PumpMessages(50);
  ASSERT_TRUE(m_pBar->IsInFloatingFrame()) << "dragged off, it floats";
  CFrameWnd* pMini = m_pBar->GetParentFrame();
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)));
  ASSERT_TRUE(WaitFor([&] {
    return !static_cast<CExtMiniDockFrameWnd*>(pMini)->GetCaptionRect().IsRectEmpty();
  }));
  const CRect rcMini = WindowRect(pMini);
  const CRect rcMiniCaption = static_cast<CExtMiniDockFrameWnd*>(pMini)->GetCaptionRect();
  const CPoint ptFrameCaption(rcMini.left + rcMiniCaption.left + 10,
                              rcMini.top + rcMiniCaption.CenterPoint().y);
  ASSERT_EQ(HTCAPTION,
            pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptFrameCaption.x, ptFrameCaption.y)));
  const CPoint ptEdge = TopEdgePoint();
  Script back({
      [&] { RawMouse(ptFrameCaption, 0); return true; },
      [&] { RawMouse(ptFrameCaption, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(CPoint(ptFrameCaption.x + 5, ptFrameCaption.y + 5), 0); return true; },
      [&] { return m_pBar->IsDragging(); },
      [&] { RawMouse(ptEdge, 0); return true; },
      [&] { return CExtControlBar::g_DragState.m_nCode == 9; },
      [&] { RawMouse(ptEdge, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !m_pBar->IsDragging(); },
  });
  ASSERT_TRUE(back.Pump()) << "step " << back.StepIndex() << ", code "
                           << CExtControlBar::g_DragState.m_nCode;
  testing_support::PumpMessages(50);
  EXPECT_FALSE(m_pBar->IsInFloatingFrame());
  EXPECT_EQ(UINT(AFX_IDW_DOCKBAR_TOP), m_pBar->GetDockSideId()) << "docked on the top edge";
  EXPECT_TRUE(::IsWindowVisible(m_pBar->m_hWnd));
  EXPECT_EQ(nullptr, CExtControlBar::GetDraggedBar());
}

INSTANTIATE_TEST_SUITE_P(ThreeLooks, DragJourneyTest, ::testing::ValuesIn(journey_looks::kLooks),
                         journey_looks::LookName);
