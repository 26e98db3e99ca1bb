// The non-client parts of docked bars in real frames: resizer and splitter
// hit codes, the layout lock, caption buttons and their clicks, row resizing
// and splitters driven by real input, and the bars' context menus.
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/docking/JourneyLooks.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// Counts Esc key-downs taken off the queue for a window.
struct EscWatch {
  static inline HWND s_hWnd = NULL;
  static inline int s_nSeen = 0;
  HHOOK m_hHook;
  explicit EscWatch(HWND hWnd) {
    s_hWnd = hWnd;
    s_nSeen = 0;
    m_hHook = ::SetWindowsHookExA(WH_GETMESSAGE, &Proc, NULL, ::GetCurrentThreadId());
  }
  ~EscWatch() { ::UnhookWindowsHookEx(m_hHook); }
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    if (nCode >= 0 && wParam == PM_REMOVE && pMsg->message == WM_KEYDOWN &&
        pMsg->wParam == VK_ESCAPE && pMsg->hwnd == s_hWnd)
      ++s_nSeen;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }
};

// A frame that can answer the library's frame messages.
class CAnsweringFrame : public CFrameWnd {
 public:
  std::function<LRESULT(UINT, WPARAM)> m_fnAnswer;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (m_fnAnswer && (message == CExtControlBar::g_nMsgConstructPopupMenu ||
                       message == CExtControlBar::g_nMsgQueryFocusChangingEnabled))
      return m_fnAnswer(message, wParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class NcAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CAnsweringFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 520)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    CExtControlBar::g_bBarsLayoutLocked = 0;
  }
  CExtControlBar* NewBar(UINT nID, CDockBar* pDockBar, bool bNewRow = true) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID));
    if (bNewRow) {
      m_pFrame->DockControlBar(pBar, pDockBar);
    } else {
      // Into the last row: right after the bar docked before.
      CControlBar* pLast = NULL;
      for (int i = 0; i < pDockBar->m_arrBars.GetSize(); ++i)
        if (pDockBar->GetDockedControlBar(i) != NULL) pLast = pDockBar->GetDockedControlBar(i);
      CRect rc;
      pLast->GetWindowRect(&rc);
      if ((pDockBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0)
        rc.OffsetRect(rc.Width() / 2 + 1, 0);
      else
        rc.OffsetRect(0, rc.Height() / 2 + 1);
      m_pFrame->DockControlBar(pBar, pDockBar, &rc);
    }
    return pBar;
  }
  CExtDockBar* Ring(int nRing, UINT nSide) {
    CExtDockBar* pOuter = CExtDockBar::FindRingDockBar(m_pFrame, 0, nSide, false);
    return pOuter != NULL ? pOuter->GetRingDockBar(nRing) : NULL;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(50);
  }
  // A window-relative rectangle of the bar on the screen.
  static CRect OnScreen(CExtControlBar* pBar, const CRect& rcWindowRelative) {
    CRect rcWnd;
    pBar->GetWindowRect(&rcWnd);
    CRect rc = rcWindowRelative;
    rc.OffsetRect(rcWnd.TopLeft());
    return rc;
  }
  static LRESULT HitAt(CExtControlBar* pBar, CPoint pt) {
    return pBar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  }
  CAnsweringFrame* m_pFrame = NULL;
};

}  // namespace

TEST_F(NcAreaTest, ResizersAndSplittersAnswerTheirHitCodes) {
  CExtDockBar* pTop = Ring(1, AFX_IDW_DOCKBAR_TOP);
  ASSERT_NE(nullptr, pTop);
  CExtControlBar* pAlone = NewBar(801, pTop);
  Layout();
  ASSERT_FALSE(pAlone->GetRowResizerRect().IsRectEmpty()) << "alone: the row resizer at its bottom";
  EXPECT_TRUE(pAlone->GetTrailingSplitterRect().IsRectEmpty()) << "alone: no splitter";
  EXPECT_EQ(HTBOTTOM, HitAt(pAlone, OnScreen(pAlone, pAlone->GetRowResizerRect()).CenterPoint()));

  CExtControlBar* pNeighbour = NewBar(802, pTop, false);
  Layout();
  ASSERT_EQ(pTop->FindBar(pAlone) + 1, pTop->FindBar(pNeighbour)) << "one row";
  const CRect rcSplitter = pAlone->GetTrailingSplitterRect();
  ASSERT_FALSE(rcSplitter.IsRectEmpty()) << "with a neighbour: the trailing splitter";
  EXPECT_EQ(HTRIGHT, HitAt(pAlone, OnScreen(pAlone, rcSplitter).CenterPoint()));
  const CRect rcCaption = pAlone->GetCaptionRect();
  ASSERT_FALSE(rcCaption.IsRectEmpty());
  EXPECT_EQ(HTCLIENT, HitAt(pAlone, OnScreen(pAlone, rcCaption).TopLeft() + CPoint(4, 4)))
      << "the caption is client area for dragging";

  // The outer dock bar keeps all four edges: the last bar of its row has a
  // splitter it may not move.
  CExtControlBar* pOuterBar = NewBar(803, Ring(0, AFX_IDW_DOCKBAR_LEFT));
  Layout();
  ASSERT_FALSE(pOuterBar->GetTrailingSplitterRect().IsRectEmpty());
  EXPECT_EQ(HTNOWHERE, HitAt(pOuterBar, OnScreen(pOuterBar, pOuterBar->GetTrailingSplitterRect()).CenterPoint()));
  EXPECT_EQ(HTRIGHT, HitAt(pOuterBar, OnScreen(pOuterBar, pOuterBar->GetRowResizerRect()).CenterPoint()))
      << "vertically docked: the row resizer sizes across";

  CExtControlBar::g_bBarsLayoutLocked = 1;
  EXPECT_EQ(HTNOWHERE, HitAt(pAlone, OnScreen(pAlone, pAlone->GetRowResizerRect()).CenterPoint()));
  EXPECT_EQ(HTNOWHERE, HitAt(pAlone, OnScreen(pAlone, pAlone->GetTrailingSplitterRect()).CenterPoint()));
  for (INT_PTR i = 0; i < pAlone->GetNcButtonCount(); ++i)
    EXPECT_FALSE(pAlone->GetNcButtonAt(i)->IsDisplayed()) << "locked: no caption buttons";
}

TEST_F(NcAreaTest, SideCaptionButtonsStandThreePixelsApart) {
  CExtControlBar* pBar = NewBar(811, Ring(1, AFX_IDW_DOCKBAR_TOP));
  pBar->ModifyStateFlags(CExtControlBar::STATE_CAPTION_ON_TOP, 0);
  Layout();
  pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  const CRect rcCaption = pBar->GetCaptionRect();
  ASSERT_GT(rcCaption.Height(), rcCaption.Width()) << "a side caption";
  std::vector<CRect> shown;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    if (pBar->GetNcButtonAt(i)->IsDisplayed()) shown.push_back(pBar->GetNcButtonAt(i)->m_rc);
  ASSERT_GE(shown.size(), 2u) << "close and options";
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i - 1].bottom + 3, shown[i].top) << "one below the other, 3 apart";
    EXPECT_EQ(shown[i - 1].left, shown[i].left);
  }
  CRect rcText = rcCaption;
  pBar->ExcludeNcButtonsFromRect(&rcText);
  EXPECT_GT(rcText.top, shown.back().bottom) << "the text starts below the buttons";
}

TEST_F(NcAreaTest, ARightToLeftLanguageMirrorsTheCaptionButtons) {
  CExtControlBar* pBar = NewBar(815, Ring(1, AFX_IDW_DOCKBAR_TOP));
  Layout();
  const CRect rcCaption = pBar->GetCaptionRect();
  ASSERT_GT(rcCaption.Width(), rcCaption.Height()) << "across the top";
  std::vector<CRect> ltr;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    if (pBar->GetNcButtonAt(i)->IsDisplayed()) ltr.push_back(pBar->GetNcButtonAt(i)->m_rc);
  ASSERT_GE(ltr.size(), 2u);
  const int nOldMode = g_ResourceManager->SetRightToLeftMode(1);
  pBar->LayoutNcButtons();
  size_t k = 0;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
    if (!pButton->IsDisplayed()) continue;
    EXPECT_EQ(rcCaption.left + (rcCaption.right - ltr[k].right), pButton->m_rc.left) << i;
    EXPECT_EQ(ltr[k].Width(), pButton->m_rc.Width());
    EXPECT_EQ(ltr[k].top, pButton->m_rc.top);
    ++k;
  }
  CRect rcText = rcCaption;
  pBar->ExcludeNcButtonsFromRect(&rcText);
  EXPECT_GT(rcText.left, pBar->GetNcButtonAt(0)->m_rc.right) << "the text starts right of the buttons";
  EXPECT_EQ(UINT(HTMINBUTTON),
            UINT(HitAt(pBar, OnScreen(pBar, pBar->GetNcButtonAt(0)->m_rc).CenterPoint())));
  g_ResourceManager->SetRightToLeftMode(nOldMode);
  pBar->LayoutNcButtons();
  EXPECT_EQ(ltr[0], pBar->GetNcButtonAt(0)->m_rc) << "back in place";
}

TEST_F(NcAreaTest, TheCloseButtonHidesTheBarOnARealClick) {
  CExtControlBar* pBar = NewBar(821, Ring(1, AFX_IDW_DOCKBAR_LEFT));
  Layout();
  CExtBarNcAreaButton* pClose = pBar->GetNcButtonAt(0);
  ASSERT_TRUE(pClose->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonClose)));
  ASSERT_TRUE(pClose->IsDisplayed());
  input::Click(OnScreen(pBar, pClose->m_rc).CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return !pBar->IsWindowVisible(); }));
  EXPECT_TRUE(::IsWindow(pBar->m_hWnd)) << "hidden, not destroyed";
}

TEST_F(NcAreaTest, CaptionButtonTipsShowInTheSharedBalloon) {
  CExtControlBar* pBar = NewBar(826, Ring(1, AFX_IDW_DOCKBAR_LEFT));
  Layout();
  CExtBarNcAreaButton* pClose = pBar->GetNcButtonAt(0);
  ASSERT_TRUE(pClose->IsDisplayed());
  const CRect rcClose = OnScreen(pBar, pClose->m_rc);
  CExtPopupMenuTipWnd* pTip = pBar->GetBarTipWnd();
  ASSERT_EQ(CExtPopupMenuWnd::g_TrackingState.GetSharedTip(), pTip);
  // The bar shows its tips itself, so the class library's tool tips get none.
  TOOLINFO ti = {};
  CPoint ptClient = rcClose.CenterPoint();
  pBar->ScreenToClient(&ptClient);
  EXPECT_EQ(-1, pBar->OnToolHitTest(ptClient, &ti));

  input::MoveTo(rcClose.TopLeft() + CPoint(-20, 0));
  input::MoveTo(rcClose.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
  EXPECT_EQ(CString("Hide"), pTip->GetText());
  EXPECT_EQ(rcClose, pTip->GetTarget()) << "the tip stands at the button";
  EXPECT_EQ(4, pTip->GetStyle());
  pTip->Hide();

  // Without bar tips the class library's tool tips take the caption buttons.
  CExtControlBar::g_bShowBarTooltips = 0;
  EXPECT_EQ(nullptr, pBar->GetBarTipWnd());
  const INT_PTR nHit = pBar->OnToolHitTest(ptClient, &ti);
  CExtControlBar::g_bShowBarTooltips = 1;
  EXPECT_EQ(826, nHit);
  ASSERT_NE(nullptr, ti.lpszText);
  EXPECT_STREQ("Hide", ti.lpszText);
  ::free(ti.lpszText);
}

TEST_F(NcAreaTest, TheOptionsButtonOpensTheMenuWithTheFrameTakingPart) {
  CExtControlBar* pBar = NewBar(831, Ring(1, AFX_IDW_DOCKBAR_RIGHT));
  Layout();
  std::vector<SHORT> types;
  m_pFrame->m_fnAnswer = [&](UINT message, WPARAM wParam) -> LRESULT {
    if (message != CExtControlBar::g_nMsgConstructPopupMenu) return 1;
    auto* pData = reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam);
    types.push_back(pData->m_nHelperNotificationType);
    return 0;
  };
  CExtBarNcAreaButton* pMenuButton = NULL;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    if (pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonMenu)))
      pMenuButton = pBar->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pMenuButton);
  ASSERT_TRUE(pMenuButton->IsDisplayed()) << "a docked resizable bar shows its options button";
  input::Click(OnScreen(pBar, pMenuButton->m_rc).CenterPoint());
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ((std::vector<SHORT>{10, 11, 11, 10}), types) << "before and after, menu and sub-menu";
  // The menu paints the button into its joint with the caption: the
  // callback draws it where it stands on the screen.
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  ASSERT_NE(nullptr, pMenu);
  EXPECT_EQ(pMenuButton, pMenu->GetPaintCookieObject());
  const CRect rcButton = OnScreen(pBar, pMenuButton->m_rc);
  CPoint ptPopup(0, 0);
  pMenu->ClientToScreen(&ptPopup);
  const CRect rcArea(rcButton.left - 4, rcButton.top - 4, rcButton.right + 4, rcButton.bottom + 4);
  testing_support::DibSurface surface(rcArea.Width(), rcArea.Height());
  CDC* pDC = CDC::FromHandle(surface.dc());
  pDC->FillSolidRect(0, 0, rcArea.Width(), rcArea.Height(), RGB(1, 2, 3));
  pDC->SetViewportOrg(CPoint(ptPopup.x - rcArea.left, ptPopup.y - rcArea.top));
  CExtBarNcAreaButton::PaintForMenuCallback(pMenuButton, *pDC, *pMenu, rcButton, 1);
  pDC->SetViewportOrg(0, 0);
  ::GdiFlush();
  int nInside = 0, nOutside = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      if (surface.Pixel(x, y) == RGB(1, 2, 3)) continue;
      if (rcButton.PtInRect(CPoint(rcArea.left + x, rcArea.top + y)))
        ++nInside;
      else
        ++nOutside;
    }
  EXPECT_GT(nInside, 5) << "the button's glyph is painted";
  EXPECT_EQ(0, nOutside) << "and nothing around it";
  EXPECT_EQ(0, pMenuButton->m_nState & CExtBarNcAreaButton::STATE_IN_MENU);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

TEST_F(NcAreaTest, RowResizeByRealInputMovesTheBoundaryAndEscCancels) {
  CExtDockBar* pTop = Ring(1, AFX_IDW_DOCKBAR_TOP);
  CExtControlBar* pFirst = NewBar(841, pTop);
  CExtControlBar* pSecond = NewBar(842, pTop);
  Layout();
  const LONG nFirst = pFirst->m_sizeDockedH.cy, nSecond = pSecond->m_sizeDockedH.cy;
  const CPoint ptResizer = OnScreen(pFirst, pFirst->GetRowResizerRect()).CenterPoint();
  ASSERT_EQ(HTBOTTOM, HitAt(pFirst, ptResizer));

  // Esc: nothing changes and the key still arrives.
  HWND hWndFocus = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                     pSecond->m_hWnd, NULL, NULL, NULL);
  ::SetFocus(hWndFocus);
  {
    EscWatch watch(hWndFocus);
    Script script({
        [&] { RawMouse(ptResizer, MOUSEEVENTF_LEFTDOWN); return true; },
        [&] { return pFirst->IsRowResizing(); },
        [&] { RawMouse(ptResizer + CPoint(0, 20), 0); return true; },
        [&] { RawKey(VK_ESCAPE, true); RawKey(VK_ESCAPE, false); return true; },
        [&] { return !pFirst->IsRowResizing(); },
        [&] { RawMouse(ptResizer + CPoint(0, 20), MOUSEEVENTF_LEFTUP); return true; },
        [&] { return EscWatch::s_nSeen > 0; },
    });
    EXPECT_TRUE(script.Pump()) << "stopped at step " << script.StepIndex();
    EXPECT_EQ(1, EscWatch::s_nSeen) << "the key is delivered after the loop";
  }
  EXPECT_EQ(nFirst, pFirst->m_sizeDockedH.cy);
  EXPECT_EQ(nSecond, pSecond->m_sizeDockedH.cy);

  // A real drag of 20 pixels, pressed away from the first press so that it
  // is no double click.
  const CPoint ptPress = ptResizer + CPoint(40, 0);
  Script drag({
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pFirst->IsRowResizing(); },
      [&] { RawMouse(ptPress + CPoint(0, 10), 0); return true; },
      [&] { RawMouse(ptPress + CPoint(0, 20), 0); return true; },
      [&] { RawMouse(ptPress + CPoint(0, 20), MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !pFirst->IsRowResizing(); },
  });
  EXPECT_TRUE(drag.Pump()) << "stopped at step " << drag.StepIndex();
  EXPECT_EQ(nFirst + 20, pFirst->m_sizeDockedH.cy);
  EXPECT_EQ(nSecond - 20, pSecond->m_sizeDockedH.cy) << "the next row gives the pixels";
}

TEST_F(NcAreaTest, ASplitterDragEndsOnAPostedQuitWithSizesUnchanged) {
  CExtDockBar* pLeft = Ring(1, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_NE(nullptr, pLeft);
  CExtControlBar* pFirst = NewBar(851, pLeft);
  Layout();
  CExtControlBar* pSecond = NewBar(852, pLeft, false);
  Layout();
  ASSERT_EQ(pLeft->FindBar(pFirst) + 1, pLeft->FindBar(pSecond)) << "one row";
  const CPoint ptSplitter = OnScreen(pFirst, pFirst->GetTrailingSplitterRect()).CenterPoint();
  ASSERT_EQ(HTBOTTOM, HitAt(pFirst, ptSplitter)) << "at the left the splitter lies below";
  const LONG nFirst = pFirst->m_sizeDockedV.cy, nSecond = pSecond->m_sizeDockedV.cy;

  // Moving splits the pixels between the two bars.
  Script drag({
      [&] { RawMouse(ptSplitter, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pFirst->IsSplitterMoving(); },
      [&] { RawMouse(ptSplitter + CPoint(0, 8), 0); return true; },
      [&] { RawMouse(ptSplitter + CPoint(0, 15), 0); return true; },
      [&] { RawMouse(ptSplitter + CPoint(0, 15), MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !pFirst->IsSplitterMoving(); },
  });
  EXPECT_TRUE(drag.Pump()) << "stopped at step " << drag.StepIndex();
  EXPECT_EQ(nFirst + 15, pFirst->m_sizeDockedV.cy);
  EXPECT_EQ(nSecond - 15, pSecond->m_sizeDockedV.cy);
  Layout();

  // A quit posted during the loop cancels it and is posted again once.
  const LONG nFirstNow = pFirst->m_sizeDockedV.cy, nSecondNow = pSecond->m_sizeDockedV.cy;
  const CPoint ptPress = OnScreen(pFirst, pFirst->GetTrailingSplitterRect()).CenterPoint() +
                         CPoint(6, 0);  // away from the first press: no double click
  Script quit({
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pFirst->IsSplitterMoving(); },
      [&] { RawMouse(ptPress + CPoint(0, 12), 0); return true; },
      [&] { ::PostQuitMessage(7); return true; },
  });
  quit.Pump();
  RawMouse(ptPress + CPoint(0, 12), MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(1, quit.QuitsSeen()) << "stopped at step " << quit.StepIndex();
  EXPECT_EQ(7u, quit.QuitCode());
  EXPECT_FALSE(pFirst->IsSplitterMoving());
  EXPECT_NE(pFirst->m_hWnd, ::GetCapture()) << "the capture is released";
  EXPECT_EQ(nFirstNow, pFirst->m_sizeDockedV.cy) << "cancelled: sizes unchanged";
  EXPECT_EQ(nSecondNow, pSecond->m_sizeDockedV.cy);
  testing_support::PumpMessages(30);
  MSG msg;
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
}

TEST_F(NcAreaTest, ShiftF10OpensTheBarsMenuUnlessTheFrameFillsItItself) {
  static const char kProfile[] = "docking-shift-f10-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem cmd(881);
  cmd.m_sMenuText = "&Panel";
  ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CExtControlBar* pBar = NewBar(881, Ring(1, AFX_IDW_DOCKBAR_BOTTOM));
  Layout();

  // A frame that answers the record itself keeps the bars out of the menu.
  bool bFrameFills = true;
  std::vector<SHORT> types;
  m_pFrame->m_fnAnswer = [&](UINT message, WPARAM wParam) -> LRESULT {
    if (message != CExtControlBar::g_nMsgConstructPopupMenu) return 1;
    types.push_back(reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam)
                        ->m_nHelperNotificationType);
    return bFrameFills ? 1 : 0;
  };
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(m_pFrame->m_hWnd));
  EXPECT_TRUE(CExtDockBar::FillBarsPopupMenu(m_pFrame, pPopup, 1, pBar, WM_RBUTTONUP, NULL));
  EXPECT_EQ(0, pPopup->GetItemCount()) << "no bars list";
  bFrameFills = false;
  EXPECT_TRUE(CExtDockBar::FillBarsPopupMenu(m_pFrame, pPopup, 2, pBar, WM_RBUTTONUP, NULL));
  EXPECT_EQ(1, pPopup->GetItemCount());
  delete pPopup;
  EXPECT_EQ((std::vector<SHORT>{1, 1, 2, 2}), types);

  // Shift+F10 in the focused bar: WM_CONTEXTMENU with (-1, -1), the menu at the cursor.
  types.clear();
  pBar->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == pBar->m_hWnd; }));
  input::Chord({VK_SHIFT}, VK_F10);
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ((std::vector<SHORT>{1, 1}), types) << "the bar's own context menu type";
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

TEST(ControlBarRecords, TheMenuEventRecordKeepsItsFieldOrder) {
  using Data = CExtControlBar::POPUP_MENU_EVENT_DATA;
  // The record has a constructor and functions, so its fields' places are
  // read off one record rather than with offsetof.
  const POINT ptRecord = {5, 5};
  const Data record(0, NULL, NULL, &ptRecord, WM_CONTEXTMENU);
  const auto at = [&](const void* pField) {
    return static_cast<const char*>(pField) - reinterpret_cast<const char*>(&record);
  };
  EXPECT_LT(at(&record.m_nHelperNotificationType), at(&record.m_pPopupMenuWnd));
  EXPECT_LT(at(&record.m_pPopupMenuWnd), at(&record.m_pWndEventSrc));
  EXPECT_LT(at(&record.m_pWndEventSrc), at(&record.m_nMsgID));
  EXPECT_LT(at(&record.m_nMsgID), at(&record.m_pObjectSrc));
  EXPECT_LT(at(&record.m_pObjectSrc), at(&record.m_pWndFrame));
  EXPECT_LT(at(&record.m_pWndFrame), at(&record.m_nFlags));
  EXPECT_LT(at(&record.m_nFlags), at(&record.m_ptScreen));
  const struct { SHORT nType; bool bBars; } kTypes[] = {
      {0, true}, {6, true}, {7, false}, {10, false}, {11, true}, {13, false}, {14, true}, {16, false}};
  for (const auto& t : kTypes) {
    const POINT pt = {5, 5};
    Data data(t.nType, NULL, NULL, &pt, WM_CONTEXTMENU);
    EXPECT_EQ(t.bBars, data.IsBarsMenuType()) << t.nType;
    EXPECT_FALSE(data.SendToFrame(false)) << "no source: no frame";
  }
}

TEST(ControlBarLayoutPass, AChildExcludedFromTheQueryGetsNoSizeParent) {
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  struct CStrip : CWnd {
    int nSizeParent = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == CExtControlBar::g_nMsgQueryRepositionCalcEffect) {
        auto* pQuery = reinterpret_cast<CExtControlBar::RepositionQuery_t*>(wParam);
        if (pQuery->IsQueryPass()) pQuery->SetQueryExclusion(true);
        return 0;
      }
      if (message == WM_SIZEPARENT) {
        ++nSizeParent;
        auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        pLayout->rect.top += 30;
        return 0;
      }
      return CWnd::WindowProc(message, wParam, lParam);
    }
  } strip;
  ASSERT_TRUE(strip.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pFrame, 0xE810));
  CRect rcLeft(0, 0, 0, 0);
  CExtControlBar::ArrangeChildBars(pFrame, 0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rcLeft);
  EXPECT_EQ(0, strip.nSizeParent) << "excluded from the query";
  EXPECT_EQ(0, rcLeft.top);
  CExtControlBar::ArrangeChildBars(pFrame, 0, 0xFFFF, AFX_IDW_PANE_FIRST);
  EXPECT_EQ(1, strip.nSizeParent) << "a real pass still lays it out";
  strip.DestroyWindow();
  pFrame->DestroyWindow();
}

TEST_F(NcAreaTest, AFrameThatForbidsFocusKeepsItWhereItIs) {
  CExtControlBar* pBar = NewBar(871, Ring(1, AFX_IDW_DOCKBAR_TOP));
  Layout();
  HWND hWndOutside = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 300, 300, 60, 20,
                                       m_pFrame->m_hWnd, NULL, NULL, NULL);
  ::SetFocus(hWndOutside);
  int nAsked = 0;
  m_pFrame->m_fnAnswer = [&](UINT message, WPARAM wParam) -> LRESULT {
    if (message == CExtControlBar::g_nMsgQueryFocusChangingEnabled) {
      ++nAsked;
      reinterpret_cast<CExtControlBar::QueryFocusChangingEnabled_t*>(wParam)->m_bAnswer = false;
    }
    return 0;
  };
  // A press on the caption of a bar that does not have the focus, then the
  // bar hidden and shown again.
  // The press runs the drag's wait loop, so the release comes from a script.
  const CPoint ptClick = OnScreen(pBar, pBar->GetCaptionRect()).TopLeft() + CPoint(4, 4);
  Script click({
      [&] { RawMouse(ptClick, 0); return true; },
      [&] { RawMouse(ptClick, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { RawMouse(ptClick, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(click.Pump());
  testing_support::PumpMessages(50);
  EXPECT_GT(nAsked, 0) << "the click asked the frame";
  EXPECT_EQ(hWndOutside, ::GetFocus());
  pBar->ToggleBarVisibility(true);
  pBar->ToggleBarVisibility(false);
  testing_support::PumpMessages(50);
  EXPECT_GT(nAsked, 0);
  EXPECT_EQ(hWndOutside, ::GetFocus());
}

TEST_F(NcAreaTest, ARightClickOnTheCaptionOpensTheBarsMenuAndInTheClientAreaNothing) {
  // The bars menu lists the bar through its command, so the frame's profile
  // knows it.
  static const char kProfile[] = "docking-bars-menu-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem cmd(841);
  cmd.m_sMenuText = "&Panel";
  ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CExtControlBar* pBar = NewBar(841, Ring(1, AFX_IDW_DOCKBAR_TOP));
  Layout();
  std::vector<SHORT> types;
  m_pFrame->m_fnAnswer = [&](UINT message, WPARAM wParam) -> LRESULT {
    if (message != CExtControlBar::g_nMsgConstructPopupMenu) return 1;
    types.push_back(reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam)
                        ->m_nHelperNotificationType);
    return 0;
  };
  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  pBar->ClientToScreen(&rcClient);
  ASSERT_FALSE(rcClient.IsRectEmpty());
  input::Click(rcClient.CenterPoint(), true);
  testing_support::PumpMessages(200);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "the hosted window answers in the client";
  EXPECT_TRUE(types.empty());

  // Left of the caption buttons, on the caption band itself.
  CRect rcCaption = pBar->GetCaptionRect();
  pBar->ExcludeNcButtonsFromRect(&rcCaption);
  ASSERT_FALSE(rcCaption.IsRectEmpty());
  const CPoint ptCaption = OnScreen(pBar, rcCaption).CenterPoint();
  ASSERT_FALSE(rcClient.PtInRect(ptCaption));
  input::Click(ptCaption, true);
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && ::IsWindow(pMenu->GetSafeHwnd()) &&
           ::IsWindowVisible(pMenu->GetSafeHwnd());
  })) << "the menu window shows";
  EXPECT_EQ((std::vector<SHORT>{1, 1}), types) << "the frame is told before and after";
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

// A frame with bars on all four sides at once, two of them in one row at the
// bottom and one in a second ring at the left: none overlaps another, and the
// splitter between the two bottom bars, dragged by the pointer, moves pixels
// from one to the other and leaves every other bar where it stood.
namespace {
class NcAreaJourneyTest : public journey_looks::InLook<NcAreaTest> {};
}  // namespace

TEST_P(NcAreaJourneyTest, BarsOnFourSidesWithARowOfTwoAndASecondRingAndASplitterDrag) {
  CExtControlBar* pTop = NewBar(861, Ring(1, AFX_IDW_DOCKBAR_TOP));
  CExtControlBar* pLeft = NewBar(862, Ring(1, AFX_IDW_DOCKBAR_LEFT));
  CExtControlBar* pRight = NewBar(863, Ring(1, AFX_IDW_DOCKBAR_RIGHT));
  CExtDockBar* pBottom = Ring(1, AFX_IDW_DOCKBAR_BOTTOM);
  CExtControlBar* pBottomFirst = NewBar(864, pBottom);
  Layout();
  CExtControlBar* pBottomSecond = NewBar(865, pBottom, false);
  Layout();
  CExtDockBar* pLeftInner = Ring(2, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_NE(nullptr, pLeftInner);
  CExtControlBar* pInner = NewBar(866, pLeftInner);
  Layout();
  ASSERT_EQ(pBottom->FindBar(pBottomFirst) + 1, pBottom->FindBar(pBottomSecond)) << "one row";
  EXPECT_EQ(2, static_cast<CExtDockBar*>(pInner->m_pDockBar)->GetRing()) << "the second ring";
  std::vector<CExtControlBar*> bars = {pTop, pLeft, pRight, pBottomFirst, pBottomSecond, pInner};
  std::vector<CRect> before;
  for (CExtControlBar* pBar : bars) {
    EXPECT_TRUE(pBar->IsWindowVisible());
    CRect rc;
    pBar->GetWindowRect(&rc);
    EXPECT_FALSE(rc.IsRectEmpty());
    before.push_back(rc);
  }
  for (size_t i = 0; i < before.size(); ++i)
    for (size_t j = i + 1; j < before.size(); ++j) {
      CRect rcBoth;
      EXPECT_FALSE(rcBoth.IntersectRect(&before[i], &before[j])) << "bars " << i << " and " << j;
    }
  CRect rcInnerLeft, rcOuterLeft;
  pInner->GetWindowRect(&rcInnerLeft);
  pLeft->GetWindowRect(&rcOuterLeft);
  EXPECT_GE(rcInnerLeft.left, rcOuterLeft.right) << "the second ring stands inside the first";

  const CPoint ptSplitter =
      OnScreen(pBottomFirst, pBottomFirst->GetTrailingSplitterRect()).CenterPoint();
  ASSERT_EQ(pBottomFirst->m_hWnd, ::WindowFromPoint(ptSplitter));
  ASSERT_EQ(HTRIGHT, HitAt(pBottomFirst, ptSplitter)) << "at the bottom the splitter lies right";
  const LONG nFirst = pBottomFirst->m_sizeDockedH.cx, nSecond = pBottomSecond->m_sizeDockedH.cx;
  Script drag({
      [&] { RawMouse(ptSplitter, 0); return true; },
      [&] { RawMouse(ptSplitter, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pBottomFirst->IsSplitterMoving(); },
      [&] { RawMouse(ptSplitter + CPoint(10, 0), 0); return true; },
      [&] { RawMouse(ptSplitter + CPoint(30, 0), 0); return true; },
      [&] { RawMouse(ptSplitter + CPoint(30, 0), MOUSEEVENTF_LEFTUP); return true; },
      [&] { return !pBottomFirst->IsSplitterMoving(); },
  });
  ASSERT_TRUE(drag.Pump()) << "stopped at step " << drag.StepIndex();
  Layout();
  EXPECT_EQ(nFirst + 30, pBottomFirst->m_sizeDockedH.cx);
  EXPECT_EQ(nSecond - 30, pBottomSecond->m_sizeDockedH.cx) << "its neighbour gives the pixels";
  CRect rcFirst, rcSecond;
  pBottomFirst->GetWindowRect(&rcFirst);
  pBottomSecond->GetWindowRect(&rcSecond);
  EXPECT_EQ(before[3].Width() + 30, rcFirst.Width()) << "what the user sees";
  EXPECT_EQ(before[4].Width() - 30, rcSecond.Width());
  EXPECT_EQ(before[4].right, rcSecond.right);
  for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(5)}) {
    CRect rc;
    bars[i]->GetWindowRect(&rc);
    EXPECT_EQ(before[i], rc) << "bar " << i << " stays";
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeLooks, NcAreaJourneyTest, ::testing::ValuesIn(journey_looks::kLooks),
                         journey_looks::LookName);
