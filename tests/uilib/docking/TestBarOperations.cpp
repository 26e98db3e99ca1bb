// Operations on docked bars in real frames: a minimized bar expanding when it
// takes the focus, making a bar visible, giving the focus back, keyboard
// pre-translation for hosted windows and collecting a frame's bars.
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::WaitFor;

namespace {

// A frame that may take keys before the bars and veto focus changes.
class CKeyFrame : public CFrameWnd {
 public:
  std::vector<WPARAM> m_keysTaken;
  WPARAM m_vkTaken = 0;
  bool m_bVetoFocus = false;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == m_vkTaken) {
      m_keysTaken.push_back(pMsg->wParam);
      return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtControlBar::g_nMsgQueryFocusChangingEnabled && m_bVetoFocus) {
      reinterpret_cast<CExtControlBar::QueryFocusChangingEnabled_t*>(wParam)->m_bAnswer = false;
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class BarOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CKeyFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 700, 520)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  CExtControlBar* NewBar(UINT nID, UINT nSide) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID));
    m_pFrame->DockControlBar(pBar, CExtDockBar::FindRingDockBar(m_pFrame, 1, nSide, true));
    return pBar;
  }
  // Docks the bar into the row of pLast, right after it.
  void DockBeside(CExtControlBar* pBar, CExtControlBar* pLast) {
    CRect rc;
    pLast->GetWindowRect(&rc);
    rc.OffsetRect(rc.Width() / 2 + 1, 0);
    m_pFrame->DockControlBar(pBar, pLast->m_pDockBar, &rc);
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  CKeyFrame* m_pFrame = NULL;
};

}  // namespace

TEST_F(BarOperationsTest, AMinimizedBarTakingTheFocusTakesTheRowsLength) {
  CExtControlBar* pFirst = NewBar(701, AFX_IDW_DOCKBAR_TOP);
  Layout();
  CExtControlBar* pSecond = new CExtControlBar;
  pSecond->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pSecond->Create("second", m_pFrame, 702));
  DockBeside(pSecond, pFirst);
  Layout();
  CExtControlBar* pThird = new CExtControlBar;
  pThird->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pThird->Create("third", m_pFrame, 703));
  DockBeside(pThird, pSecond);
  Layout();
  CDockBar* pDockBar = pFirst->m_pDockBar;
  ASSERT_EQ(pDockBar->FindBar(pFirst) + 2, pDockBar->FindBar(pThird)) << "one row";

  // The first bar minimized; the others share the row.
  const LONG nTotal = pFirst->m_sizeDockedH.cx + pSecond->m_sizeDockedH.cx + pThird->m_sizeDockedH.cx;
  pSecond->m_sizeDockedH.cx += pFirst->m_sizeDockedH.cx - pFirst->GetMinWidth();
  pFirst->m_sizeDockedH.cx = pFirst->GetMinWidth();
  Layout();
  ASSERT_TRUE(pFirst->IsMinimizedInRow());
  ASSERT_GT(pSecond->m_sizeDockedH.cx, pSecond->GetMinWidth());

  pFirst->SetFocus();
  EXPECT_TRUE(WaitFor([&] { return !pFirst->IsMinimizedInRow(); }));
  EXPECT_EQ(pSecond->GetMinWidth(), pSecond->m_sizeDockedH.cx);
  EXPECT_EQ(pThird->GetMinWidth(), pThird->m_sizeDockedH.cx);
  EXPECT_EQ(nTotal, pFirst->m_sizeDockedH.cx + pSecond->m_sizeDockedH.cx + pThird->m_sizeDockedH.cx)
      << "the row keeps its length";
}

TEST_F(BarOperationsTest, EnsureBarVisibleShowsAHiddenBarThroughItsFrame) {
  CExtControlBar* pBar = NewBar(711, AFX_IDW_DOCKBAR_LEFT);
  Layout();
  EXPECT_TRUE(pBar->EnsureBarVisible()) << "already visible";
  m_pFrame->ShowControlBar(pBar, FALSE, FALSE);
  ASSERT_FALSE(pBar->IsWindowVisible());
  EXPECT_TRUE(pBar->EnsureBarVisible());
  EXPECT_TRUE(pBar->IsWindowVisible());

  // In fixed mode the answer is the window's own visibility.
  testing_support::TestWindow dialog;
  CExtControlBar fixedBar;
  ASSERT_TRUE(fixedBar.Create("fixed", CWnd::FromHandle(dialog.hwnd()), 712,
                              WS_CHILD | CBRS_ALIGN_TOP));
  EXPECT_FALSE(fixedBar.EnsureBarVisible()) << "fixed mode: not shown for the caller";
  fixedBar.ShowWindow(SW_SHOWNA);
  EXPECT_TRUE(fixedBar.EnsureBarVisible());

  // The hosted window follows DisableChildWindow and EnableChildWindow.
  HWND hWndChild = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                     fixedBar.m_hWnd, NULL, NULL, NULL);
  fixedBar.DisableChildWindow();
  EXPECT_FALSE(::IsWindowEnabled(hWndChild));
  fixedBar.EnableChildWindow();
  EXPECT_TRUE(::IsWindowEnabled(hWndChild));
  fixedBar.DestroyWindow();
}

TEST_F(BarOperationsTest, AFloatingBarAskedToShowComesOnTopOfTheFloatingBarOverIt) {
  // Two floating bars at one place, the second on top; the frame keeps the
  // focus, which would otherwise bring the first one's frame up with it.
  CExtControlBar* pUnder = NewBar(721, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pOver = NewBar(722, AFX_IDW_DOCKBAR_LEFT);
  pUnder->FloatAt(200, 200, CBRS_ALIGN_TOP);
  pOver->FloatAt(200, 200, CBRS_ALIGN_TOP);
  Layout();
  const HWND hWndUnder = pUnder->GetParentFrame()->GetSafeHwnd();
  const HWND hWndOver = pOver->GetParentFrame()->GetSafeHwnd();
  ASSERT_TRUE(pUnder->IsInFloatingFrame() && pOver->IsInFloatingFrame() && hWndUnder != hWndOver);
  // Which of the two frames the window system has higher.
  auto Upper = [&] {
    for (HWND h = ::GetWindow(hWndUnder, GW_HWNDFIRST); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
      if (h == hWndUnder || h == hWndOver) return h;
    return HWND(NULL);
  };
  ASSERT_EQ(hWndOver, Upper());
  m_pFrame->m_bVetoFocus = true;
  const HWND hWndFocus = ::GetFocus();
  pUnder->ToggleBarVisibility(false);
  EXPECT_EQ(hWndUnder, Upper()) << "the bar's floating frame comes on top";
  EXPECT_TRUE(pUnder->IsVisible());
  EXPECT_EQ(hWndFocus, ::GetFocus()) << "the frame kept the focus";
}

TEST_F(BarOperationsTest, RestoreFocusBringsTheFocusBackUnlessTheFrameVetoes) {
  CExtControlBar* pBar = NewBar(721, AFX_IDW_DOCKBAR_RIGHT);
  Layout();
  testing_support::TestWindow other;
  other.ShowAndWait();
  ::SetFocus(other.hwnd());
  ASSERT_EQ(other.hwnd(), ::GetFocus());

  m_pFrame->m_bVetoFocus = true;
  pBar->RestoreFocus();
  testing_support::PumpMessages(30);
  EXPECT_EQ(other.hwnd(), ::GetFocus()) << "the frame said no";

  m_pFrame->m_bVetoFocus = false;
  pBar->RestoreFocus();
  EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == m_pFrame->m_hWnd; }));

  // With the focus already in the frame nothing moves.
  HWND hWndEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                    pBar->m_hWnd, NULL, NULL, NULL);
  ::SetFocus(hWndEdit);
  pBar->RestoreFocus();
  EXPECT_EQ(hWndEdit, ::GetFocus());
}

TEST_F(BarOperationsTest, KeysForTheHostedWindowPassTheFramesFirst) {
  CExtControlBar* pBar = NewBar(731, AFX_IDW_DOCKBAR_BOTTOM);
  Layout();
  HWND hWndEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                    pBar->m_hWnd, NULL, NULL, NULL);
  ::SetFocus(hWndEdit);
  m_pFrame->m_vkTaken = VK_F7;
  MSG msg = {hWndEdit, WM_KEYDOWN, VK_F7, 0x00410001, 0, {0, 0}};
  EXPECT_TRUE(pBar->PreTranslateMessage(&msg));
  EXPECT_EQ((std::vector<WPARAM>{VK_F7}), m_pFrame->m_keysTaken) << "the frame took its key";

  // A key the frame leaves is translated and delivered to the hosted window.
  msg = {hWndEdit, WM_KEYDOWN, 'Q', 0x00100001, 0, {0, 0}};
  EXPECT_TRUE(CExtControlBar::PreTranslateChildBars(pBar->m_pDockBar, &msg) ||
              pBar->PreTranslateMessage(&msg));
  char sz[8] = {};
  EXPECT_TRUE(WaitFor([&] {
    ::GetWindowTextA(hWndEdit, sz, sizeof sz);
    return sz[0] != 0;
  }));
  EXPECT_STREQ("q", sz);

  // In context-help mode the bar takes nothing.
  m_pFrame->m_bHelpMode = TRUE;
  msg = {hWndEdit, WM_KEYDOWN, VK_F7, 0x00410001, 0, {0, 0}};
  EXPECT_FALSE(pBar->PreTranslateMessage(&msg));
  m_pFrame->m_bHelpMode = FALSE;
  EXPECT_EQ(1u, m_pFrame->m_keysTaken.size());
}

TEST_F(BarOperationsTest, CollectFrameBarsByFilter) {
  CExtControlBar* pTop = NewBar(741, AFX_IDW_DOCKBAR_TOP);
  CExtControlBar* pLeft = NewBar(742, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pHidden = NewBar(743, AFX_IDW_DOCKBAR_TOP);
  CExtToolControlBar* pTools = new CExtToolControlBar;
  pTools->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pTools->Create("tools", m_pFrame, 744));
  pTools->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pTools, AFX_IDW_DOCKBAR_BOTTOM);
  m_pFrame->ShowControlBar(pHidden, FALSE, FALSE);
  Layout();
  // Bars elsewhere never count: another frame's and one in fixed mode.
  CFrameWnd* pOtherFrame = new CFrameWnd;
  ASSERT_TRUE(pOtherFrame->Create(NULL, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CExtControlBar* pElsewhere = new CExtControlBar;
  pElsewhere->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pElsewhere->Create("elsewhere", pOtherFrame, 745));
  pOtherFrame->DockControlBar(pElsewhere, AFX_IDW_DOCKBAR_TOP);
  testing_support::TestWindow dialog;
  CExtControlBar fixedBar;
  ASSERT_TRUE(fixedBar.Create("fixed", CWnd::FromHandle(dialog.hwnd()), 746,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));

  using V = std::vector<CExtControlBar*>;
  const CPoint ptNone(-1000, -1000);
  CRect rcWnd;
  pTop->GetWindowRect(&rcWnd);
  const CPoint ptCaption = pTop->GetCaptionRect().CenterPoint() + rcWnd.TopLeft();
  CRect rcClient;
  pLeft->GetClientRect(&rcClient);
  pLeft->ClientToScreen(&rcClient);
  const struct {
    const char* name;
    CExtControlBar* pExclude;
    DWORD dwFilter;
    CPoint pt;
    V expected;
  } kRows[] = {
      {"all", NULL, 0xFFF, ptNone, {pTop, pLeft, pHidden, pTools}},
      {"all but one", pTop, 0xFFF, ptNone, {pLeft, pHidden, pTools}},
      {"visible, any kind or side", NULL, 0x5FF, ptNone, {pTop, pLeft, pTools}},
      {"visible, at the top", NULL, 0x507 | 0x008, ptNone, {pTop}},
      {"hidden", NULL, 0x207 | 0x800 | 0x0F8, ptNone, {pHidden}},
      {"fixed-size", NULL, 0x001 | 0x300 | 0xC00 | 0x0F8, ptNone, {pTools}},
      {"resizable, not minimized", NULL, 0x004 | 0x300 | 0xC00 | 0x0F8, ptNone,
       {pTop, pLeft, pHidden}},
      {"no kind", NULL, 0xFF8, ptNone, {}},
      {"no window visibility", NULL, 0x3FF, ptNone, {}},
      {"first at the caption", NULL, 0x5FF | 0x8000 | 0x20000, ptCaption, {pTop}},
      {"client hit code", NULL, 0x5FF | 0x80000000, rcClient.CenterPoint(), {pLeft}},
      {"client hit code off the bars", NULL, 0x5FF | 0x80000000, ptNone, {}},
  };
  for (const auto& row : kRows) {
    CArray<CExtControlBar*, CExtControlBar*> arrBars;
    arrBars.Add(pElsewhere);  // emptied first
    CExtControlBar::CollectFrameBars(row.pExclude, m_pFrame, arrBars, row.dwFilter, row.pt);
    V got(arrBars.GetData(), arrBars.GetData() + arrBars.GetSize());
    EXPECT_EQ(row.expected, got) << row.name;
  }
  CArray<CExtControlBar*, CExtControlBar*> arrSiblings;
  pLeft->CollectSiblingBars(true, arrSiblings, 0x5FF, ptNone);
  EXPECT_EQ((V{pTop, pTools}), V(arrSiblings.GetData(), arrSiblings.GetData() + arrSiblings.GetSize()));
  fixedBar.DestroyWindow();
  pOtherFrame->DestroyWindow();
}

TEST_F(BarOperationsTest, TheCursorOverACaptionFollowsTheBarsKindAndTheLock) {
  CExtToolControlBar* pTools = new CExtToolControlBar;
  pTools->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pTools->Create("tools", m_pFrame, 751));
  pTools->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pTools, CExtDockBar::FindRingDockBar(m_pFrame, 1, AFX_IDW_DOCKBAR_TOP, true));
  CExtControlBar* pPanel = NewBar(752, AFX_IDW_DOCKBAR_LEFT);
  Layout();
  // The centre of a caption, and of the client area, in client coordinates.
  auto clientPoint = [](CExtControlBar* pBar, bool bCaption) {
    CRect rcWnd, rcClient;
    pBar->GetWindowRect(&rcWnd);
    pBar->GetClientRect(&rcClient);
    if (!bCaption) return rcClient.CenterPoint();
    pBar->ClientToScreen(&rcClient);
    const CPoint pt = pBar->GetCaptionRect().CenterPoint();
    return CPoint(pt.x + rcWnd.left - rcClient.left, pt.y + rcWnd.top - rcClient.top);
  };
  ASSERT_FALSE(pTools->GetCaptionRect().IsRectEmpty()) << "the tool bar's gripper";
  ASSERT_FALSE(pPanel->GetCaptionRect().IsRectEmpty());
  const struct {
    const char* name;
    CExtControlBar* pBar;
    bool bCaption, bLocked;
    HCURSOR hExpected;
  } kRows[] = {
      {"tool bar caption", pTools, true, false, CExtControlBar::g_hCursorSizeAll},
      {"tool bar caption, layout locked", pTools, true, true, CExtControlBar::g_hCursorArrow},
      {"resizable bar caption", pPanel, true, false, CExtControlBar::g_hCursorArrow},
  };
  for (const auto& row : kRows) {
    CExtControlBar::g_bBarsLayoutLocked = row.bLocked ? 1 : 0;
    ::SetCursor(NULL);
    row.pBar->UpdateTrackingCursor(clientPoint(row.pBar, row.bCaption));
    EXPECT_EQ(row.hExpected, ::GetCursor()) << row.name;
  }
  CExtControlBar::g_bBarsLayoutLocked = 0;
  // Elsewhere the class cursor.
  ::SetCursor(CExtControlBar::g_hCursorSizeAll);
  pPanel->UpdateTrackingCursor(clientPoint(pPanel, false));
  EXPECT_EQ(reinterpret_cast<HCURSOR>(::GetClassLongPtrA(pPanel->m_hWnd, GCLP_HCURSOR)),
            ::GetCursor());
}
