// Auto-hidden bars in a real frame: strips, the slider shown by hovering a
// tab and closed by leaving it, the focus, the keyboard switch, the edge
// drag, the pin, the frame's layout, the hooks and the slide loop; a
// slid-out bar per look saved beside the test (autohide-slider-<look>.png).
#include "uilib/docking/CExtDynAutoHideSlider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "tests/support/TestScript.h"
#include "tests/uilib/docking/DockingTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "tests/support/TestSupport.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using docking_tests::WindowRect;
using testing_support::PumpMessages;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// Pumps as the application's message loop does (each message is offered to
// the windows' pre-translation first) until the condition holds or the
// deadline passes.
bool PumpLikeTheAppUntil(const std::function<bool()>& until) {
  const DWORD dwStart = ::GetTickCount();
  do {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
    }
    if (until()) return true;
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
  } while (::GetTickCount() - dwStart < testing_support::kWaitMs);
  return until();
}

// A slider that records the widths it takes while shown and the keys that
// reach it from other windows.
class CRecordingSlider : public CExtDynAutoHideSlider {
 public:
  std::vector<int> m_widths;
  std::vector<WPARAM> m_keysFromOthers;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGED && IsShown()) {
      const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if ((pPos->flags & SWP_NOSIZE) == 0) m_widths.push_back(pPos->cx);
    }
    return CExtDynAutoHideSlider::WindowProc(message, wParam, lParam);
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd != m_hWnd) m_keysFromOthers.push_back(pMsg->wParam);
    return CExtDynAutoHideSlider::PreTranslateMessage(pMsg);
  }
};

// A bar that notes whether the slider still showed when its auto-hide switched.
class CPinBar : public CExtControlBar {
 public:
  CExtDynAutoHideSlider* m_pSlider = NULL;
  std::vector<bool> m_sliderShownAtSwitch;
  bool SetAutoHide(bool bOn, int nValue, bool bRecalc, bool bKeepHidden) override {
    if (m_pSlider != NULL)
      m_sliderShownAtSwitch.push_back(m_pSlider->IsShown() && m_pSlider->IsWindowVisible());
    return CExtControlBar::SetAutoHide(bOn, nValue, bRecalc, bKeepHidden);
  }
};

// A child dialog template with one edit, built in memory.
std::vector<WORD> PageTemplate() {
  std::vector<WORD> t;
  auto dword = [&t](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  dword(WS_CHILD | WS_VISIBLE | DS_CONTROL);  // style
  dword(0);                                   // extended style
  t.push_back(1);                             // items
  t.insert(t.end(), {0, 0, 150, 60});         // x, y, cx, cy
  t.insert(t.end(), {0, 0, 0});               // menu, class, title
  if (t.size() % 2 != 0) t.push_back(0);      // item on a DWORD boundary
  dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL);
  dword(WS_EX_CLIENTEDGE);
  t.insert(t.end(), {4, 4, 100, 14, 1001});  // x, y, cx, cy, id
  t.insert(t.end(), {0xFFFF, 0x0081, 0, 0});  // EDIT class, no title, no data
  return t;
}

class AutoHideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nSavedSteps = CExtControlBar::g_nAutoHideSlideSteps;
    m_nSavedStepTime = CExtControlBar::g_nAutoHideSlideStepTime;
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 560)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    m_pSlider.reset(new CRecordingSlider);
    ASSERT_TRUE(m_pSlider->Create(m_pFrame));
    const UINT ids[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                         AFX_IDW_DOCKBAR_RIGHT};
    for (int i = 0; i < 4; ++i) {
      m_areas[i].reset(new CExtDynAutoHideArea);
      ASSERT_TRUE(m_areas[i]->Create(m_pFrame, m_pSlider.get(), ids[i]));
    }
  }
  void TearDown() override {
    input::MoveTo({5, 5});
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    CExtControlBar::g_nAutoHideSlideSteps = m_nSavedSteps;
    CExtControlBar::g_nAutoHideSlideStepTime = m_nSavedStepTime;
  }
  CExtDynAutoHideArea* Area(UINT nSide) {
    switch (nSide) {
      case AFX_IDW_DOCKBAR_TOP: return m_areas[0].get();
      case AFX_IDW_DOCKBAR_BOTTOM: return m_areas[1].get();
      case AFX_IDW_DOCKBAR_LEFT: return m_areas[2].get();
      default: return m_areas[3].get();
    }
  }
  // A bar docked on the side, hosting an edit; auto-hidden (kept hidden)
  // unless told otherwise.
  template <class TBar = CExtControlBar>
  TBar* NewBar(UINT nID, UINT nSide, bool bAutoHide = true) {
    TBar* pBar = new TBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID));
    ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 60, 20,
                      pBar->m_hWnd, NULL, NULL, NULL);
    m_pFrame->DockControlBar(pBar, CExtDockBar::FindRingDockBar(m_pFrame, 1, nSide, true));
    Layout();
    if (bAutoHide) {
      EXPECT_TRUE(pBar->SetAutoHide(true, 0, true, true));
      Layout();
    }
    return pBar;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    PumpMessages(30);
  }
  POINT TabCenter(CExtDynAutoHideArea* pArea, INT nIndex) {
    pArea->UpdateLayout();
    CRect rc = pArea->ItemClientRect(pArea->GetItem(nIndex));
    pArea->ClientToScreen(&rc);
    return rc.CenterPoint();
  }
  // A point over the frame's client area, away from the left strip's slider.
  POINT FarPoint() {
    CRect rc;
    m_pFrame->GetClientRect(&rc);
    m_pFrame->ClientToScreen(&rc);
    return {rc.right - 30, rc.bottom - 60};
  }
  bool Shown() { return m_pSlider->IsShown() && m_pSlider->IsWindowVisible(); }
  CRect SliderInFrame() {
    CRect rc;
    m_pSlider->GetWindowRect(&rc);
    m_pFrame->ScreenToClient(&rc);
    return rc;
  }
  bool HooksInstalled() {
    return CExtDynAutoHideSlider::g_pCurrent == m_pSlider.get() &&
           CExtDynAutoHideSlider::g_hHookMouse != NULL &&
           CExtDynAutoHideSlider::g_hHookKeyboard != NULL;
  }
  bool HooksGone() {
    return CExtDynAutoHideSlider::g_pCurrent == NULL &&
           CExtDynAutoHideSlider::g_hHookMouse == NULL &&
           CExtDynAutoHideSlider::g_hHookKeyboard == NULL;
  }
  void HoverOpen(UINT nSide, INT nIndex, CExtControlBar* pBar) {
    m_pFrame->SetFocus();
    input::MoveTo(TabCenter(Area(nSide), nIndex));
    ASSERT_TRUE(WaitFor([&] { return Shown() && m_pSlider->GetBar() == pBar; }));
  }

  CFrameWnd* m_pFrame = NULL;
  std::unique_ptr<CRecordingSlider> m_pSlider;
  std::unique_ptr<CExtDynAutoHideArea> m_areas[4];
  int m_nSavedSteps = 0, m_nSavedStepTime = 0;
};

}  // namespace

TEST_F(AutoHideTest, AutoHidingABarMovesItIntoItsSidesStripAndBack) {
  CExtControlBar* pBar = NewBar(801, AFX_IDW_DOCKBAR_LEFT);
  CExtDynAutoHideArea* pLeft = Area(AFX_IDW_DOCKBAR_LEFT);
  EXPECT_TRUE(pBar->IsAutoHidden());
  EXPECT_FALSE(pBar->IsWindowVisible());
  ASSERT_EQ(1, pLeft->GetItemCount());
  EXPECT_EQ(pBar, pLeft->GetBarAt(0));
  EXPECT_STREQ("bar", pLeft->GetItem(0)->GetText());
  EXPECT_TRUE(pLeft->IsWindowVisible());
  EXPECT_FALSE(Area(AFX_IDW_DOCKBAR_TOP)->IsWindowVisible()) << "a strip without tabs hides";
  EXPECT_FALSE(Shown()) << "kept hidden";
  INT nIndex = -1;
  EXPECT_EQ(pLeft, CExtDynAutoHideArea::FindBarTab(pBar, &nIndex));
  EXPECT_EQ(0, nIndex);
  EXPECT_TRUE(pBar->SetAutoHide(true)) << "already auto-hidden";

  // The strip lies inside the outer dock bar, along the frame's left edge.
  CRect rcStrip, rcClient;
  pLeft->GetWindowRect(&rcStrip);
  m_pFrame->ScreenToClient(&rcStrip);
  m_pFrame->GetClientRect(&rcClient);
  EXPECT_EQ(rcClient.left, rcStrip.left);
  EXPECT_GT(rcStrip.Width(), 0);

  // A new caption reaches the tab.
  pBar->SetWindowText("renamed");
  EXPECT_STREQ("renamed", pLeft->GetItem(0)->GetText());

  EXPECT_TRUE(pBar->SetAutoHide(false));
  EXPECT_FALSE(pBar->IsAutoHidden());
  EXPECT_TRUE(pBar->IsWindowVisible()) << "docked again";
  EXPECT_EQ(0, pLeft->GetItemCount());
  EXPECT_FALSE(pLeft->IsWindowVisible());
  EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, pBar->GetDockSideId());
}

// However the rings change, the strips take their room right after the outer
// dock bars: a pane docked in an inner ring never reaches over a strip.
TEST_F(AutoHideTest, TheStripsStayBetweenTheOuterDockBarsAndEveryInnerRing) {
  NewBar(811, AFX_IDW_DOCKBAR_RIGHT);
  CExtDynAutoHideArea* pRight = Area(AFX_IDW_DOCKBAR_RIGHT);
  ASSERT_TRUE(pRight->IsWindowVisible());
  CExtControlBar* pTop = NewBar(812, AFX_IDW_DOCKBAR_TOP, false);
  CExtControlBar* pOther = NewBar(813, AFX_IDW_DOCKBAR_LEFT, false);
  struct Change {
    const char* pszName;
    std::function<void()> apply;
  };
  const Change kChanges[] = {
      {"a ring made inside the others", [&] { CExtDockBar::CreateNextRing(m_pFrame); }},
      {"a ring inserted outside the others",
       [&] { pTop->DockIntoFrameSide(AFX_IDW_DOCKBAR_TOP, false, m_pFrame, true); }},
      {"a bar floated and its ring compacted", [&] { pOther->FloatAt(500, 300, CBRS_ALIGN_TOP); }},
      {"the floated bar docked outside the others",
       [&] { pOther->DockIntoFrameSide(AFX_IDW_DOCKBAR_BOTTOM, false, m_pFrame, true); }},
  };
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.pszName);
    change.apply();
    Layout();
    // In the frame's z-order, which its layout follows, every strip comes
    // before every dock bar of ring 1 or deeper.
    int nIndex = 0, nLastStrip = -1, nFirstInner = INT_MAX;
    for (HWND hWnd = ::GetWindow(m_pFrame->m_hWnd, GW_CHILD); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT), ++nIndex) {
      CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
      if (pWnd == NULL) continue;
      if (pWnd->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideArea))) nLastStrip = nIndex;
      if (pWnd->IsKindOf(RUNTIME_CLASS(CExtDockBar)) && !pWnd->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)) &&
          static_cast<CExtDockBar*>(pWnd)->GetRing() >= 1)
        nFirstInner = std::min(nFirstInner, nIndex);
    }
    EXPECT_GE(nLastStrip, 0);
    EXPECT_LT(nLastStrip, nFirstInner);
    // What shows: the top bar ends where the right strip begins.
    EXPECT_EQ(WindowRect(pRight->m_hWnd).left, WindowRect(pTop->m_hWnd).right);
  }
}

TEST_F(AutoHideTest, RefusedWhereThereIsNoStripOrTheBarFloats) {
  // A frame without strips.
  CFrameWnd* pOther = new CFrameWnd;
  ASSERT_TRUE(pOther->Create(NULL, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(100, 100, 500, 400)));
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pOther));
  CExtControlBar* pBar = new CExtControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", pOther, 811));
  pOther->DockControlBar(pBar, CExtDockBar::FindRingDockBar(pOther, 1, AFX_IDW_DOCKBAR_LEFT, true));
  pOther->RecalcLayout();
  EXPECT_FALSE(pBar->SetAutoHide(true));
  EXPECT_FALSE(pBar->IsAutoHidden());
  pOther->DestroyWindow();

  CExtControlBar* pFloating = NewBar(812, AFX_IDW_DOCKBAR_LEFT, false);
  pFloating->FloatAt(300, 300, CBRS_ALIGN_TOP);
  Layout();
  ASSERT_TRUE(pFloating->IsInFloatingFrame());
  EXPECT_FALSE(pFloating->SetAutoHide(true));
  EXPECT_FALSE(pFloating->IsAutoHidden());
}

TEST_F(AutoHideTest, HoverOpensLeavingClosesHalfASecondLaterAndTheHooksGo) {
  CExtControlBar* pBar = NewBar(821, AFX_IDW_DOCKBAR_LEFT);
  const HWND hWndContent = ::GetWindow(pBar->m_hWnd, GW_CHILD);
  ASSERT_NE(HWND(NULL), hWndContent);
  EXPECT_TRUE(HooksGone());
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);

  // The slider grows from the strip's inner edge and hosts the content.
  CRect rcStrip;
  Area(AFX_IDW_DOCKBAR_LEFT)->GetWindowRect(&rcStrip);
  m_pFrame->ScreenToClient(&rcStrip);
  const CRect rcSlider = SliderInFrame();
  EXPECT_EQ(rcStrip.right, rcSlider.left);
  EXPECT_EQ(m_pSlider->GetAvailableRect().Height(), rcSlider.Height());
  EXPECT_EQ(m_pSlider->m_hWnd, ::GetParent(hWndContent));
  EXPECT_TRUE(HooksInstalled());
  pBar->DisableChildWindow();
  EXPECT_FALSE(::IsWindowEnabled(hWndContent)) << "reached in the slider";
  pBar->EnableChildWindow();
  EXPECT_TRUE(::IsWindowEnabled(hWndContent));
  EXPECT_EQ(0, Area(AFX_IDW_DOCKBAR_LEFT)->GetSelectedIndex());

  input::MoveTo(FarPoint());
  const DWORD dwLeft = ::GetTickCount();
  ASSERT_TRUE(WaitFor([&] { return !m_pSlider->IsShown(); }));
  EXPECT_GE(::GetTickCount() - dwLeft, 400u) << "closes after half a second, not at once";
  EXPECT_FALSE(m_pSlider->IsWindowVisible());
  EXPECT_EQ(pBar->m_hWnd, ::GetParent(hWndContent)) << "the content goes back";
  EXPECT_TRUE(HooksGone());
  EXPECT_EQ(-1, Area(AFX_IDW_DOCKBAR_LEFT)->GetSelectedIndex());
}

// Without the shared tip balloon, a caption button of the slider shows its
// tip in the slider's own tip control (the application's loop relays).
TEST_F(AutoHideTest, ASliderCaptionButtonShowsItsTipInTheSlidersTipControl) {
  CExtControlBar* pBar = NewBar(826, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar::g_bShowBarTooltips = 0;
  struct RestoreBarTips {
    ~RestoreBarTips() { CExtControlBar::g_bShowBarTooltips = 1; }
  } restore;
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
  CExtBarNcAreaButton* pClose = NULL;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    if (pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonClose)))
      pClose = pBar->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pClose);
  ASSERT_TRUE(WaitFor([&] { return !pClose->m_rc.IsRectEmpty(); }));
  CRect rcClose = pClose->m_rc;
  rcClose.OffsetRect(WindowRect(m_pSlider->m_hWnd).TopLeft());
  CToolTipCtrl& tips = m_pSlider->GetToolTipCtrl();
  ASSERT_NE(nullptr, tips.GetSafeHwnd());
  const CPoint ptClose = rcClose.CenterPoint();
  testing_support::Script script({
      [&] { testing_support::RawMouse(CPoint(ptClose.x, ptClose.y - 1), 0); return true; },
      [&] { testing_support::RawMouse(ptClose, 0); return true; },
      [&] { return tips.GetToolCount() == 1; },
      [&] { testing_support::RawMouse(CPoint(ptClose.x + 1, ptClose.y), 0); return true; },
  });
  ASSERT_TRUE(PumpLikeTheAppUntil([&] { return script.Done() && tips.IsWindowVisible(); }))
      << "step " << script.StepIndex() << ", tools " << tips.GetToolCount();
  EXPECT_TRUE(Shown()) << "the slider stays open under its tip";
  TOOLINFO ti = {};
  ti.cbSize = sizeof ti;
  char szText[80] = "";
  ti.lpszText = szText;
  ASSERT_TRUE(tips.SendMessage(TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_STREQ("Hide", szText);
  EXPECT_EQ(m_pSlider->m_hWnd, ti.hwnd);
  // The tool covers the button, in the slider's client coordinates.
  CRect rcTool(ti.rect);
  m_pSlider->ClientToScreen(&rcTool);
  EXPECT_EQ(rcClose, rcTool);
}

TEST_F(AutoHideTest, TheFocusInsideKeepsTheSliderOpen) {
  CExtControlBar* pBar = NewBar(831, AFX_IDW_DOCKBAR_RIGHT);
  HoverOpen(AFX_IDW_DOCKBAR_RIGHT, 0, pBar);
  const HWND hWndContent = ::GetWindow(m_pSlider->m_hWnd, GW_CHILD);
  CRect rc;
  ::GetWindowRect(hWndContent, &rc);
  input::Click(rc.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == hWndContent && m_pSlider->IsFocusInside(); }));
  input::MoveTo({10, 10});
  // Closing takes half a second after the watch sees the cursor gone: two
  // seconds without it shows the focus holds it.
  PumpMessages(2000, [&] { return !m_pSlider->IsShown(); });
  EXPECT_TRUE(Shown());

  m_pFrame->SetFocus();
  EXPECT_TRUE(WaitFor([&] { return !m_pSlider->IsShown(); }));
}

TEST_F(AutoHideTest, CtrlPageDownSwitchesToTheNextBarWithoutSliding) {
  CExtControlBar* pFirst = NewBar(841, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pSecond = NewBar(842, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_EQ(2, Area(AFX_IDW_DOCKBAR_LEFT)->GetItemCount());
  CExtControlBar::g_nAutoHideSlideSteps = 5;
  CExtControlBar::g_nAutoHideSlideStepTime = 20;
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pFirst);
  EXPECT_GT(m_pSlider->m_widths.size(), 1u) << "hovering slides";

  m_pSlider->m_widths.clear();
  input::Chord({VK_CONTROL}, VK_NEXT);
  ASSERT_TRUE(WaitFor([&] { return Shown() && m_pSlider->GetBar() == pSecond; }));
  const int nFull = SliderInFrame().Width();
  for (int cx : m_pSlider->m_widths) EXPECT_EQ(nFull, cx) << "no partial width: no slide";
  EXPECT_EQ(::GetWindow(m_pSlider->m_hWnd, GW_CHILD), ::GetFocus()) << "the focus follows";
  EXPECT_EQ(1, Area(AFX_IDW_DOCKBAR_LEFT)->GetSelectedIndex());

  // Cyclic: the next one is the first again.
  input::Chord({VK_CONTROL}, VK_NEXT);
  EXPECT_TRUE(WaitFor([&] { return Shown() && m_pSlider->GetBar() == pFirst; }));
}

TEST_F(AutoHideTest, TheEdgeDragStopsTwentyPixelsFromTheBordersAndIsRemembered) {
  CExtControlBar* pBar = NewBar(851, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar::g_nAutoHideSlideSteps = 0;
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
  const CRect rcAvail = m_pSlider->GetAvailableRect();
  // The focus inside keeps the slider open while the pointer is away.
  const HWND hWndContent = ::GetWindow(m_pSlider->m_hWnd, GW_CHILD);
  CRect rcContent;
  ::GetWindowRect(hWndContent, &rcContent);
  input::Click(rcContent.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return m_pSlider->IsFocusInside(); }));

  struct Case {
    int nTargetX;  // frame client coordinates, far past a border
    int nExpectedRight;
  } cases[] = {{rcAvail.right + 200, rcAvail.right - 20}, {rcAvail.left - 200, rcAvail.left + 20},
               {rcAvail.left + 150, rcAvail.left + 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nTargetX);
    CRect rcSlider;
    m_pSlider->GetWindowRect(&rcSlider);
    input::ButtonDown({rcSlider.right - 2, rcSlider.CenterPoint().y});
    EXPECT_TRUE(WaitFor([&] { return m_pSlider->GetTrackState() == UINT(HTRIGHT); }));
    CPoint ptTarget(c.nTargetX, rcAvail.CenterPoint().y);
    m_pFrame->ClientToScreen(&ptTarget);
    input::MoveTo({ptTarget.x, ptTarget.y});
    EXPECT_TRUE(WaitFor([&] { return SliderInFrame().right == c.nExpectedRight; }));
    input::ButtonUp(ptTarget);
    EXPECT_TRUE(WaitFor([&] { return m_pSlider->GetTrackState() == 1u; }));
    EXPECT_EQ(c.nExpectedRight - rcAvail.left, pBar->GetUserValue1());
  }

  // The next show uses the dragged width.
  m_pSlider->SendMessage(WM_CANCELMODE);
  ASSERT_FALSE(m_pSlider->IsShown());
  ASSERT_TRUE(m_pSlider->Activate(pBar, true, false, false));
  EXPECT_EQ(150, SliderInFrame().Width());
}

TEST_F(AutoHideTest, AnInactiveFrameRefusesToOpenABar) {
  CExtControlBar* pBar = NewBar(861, AFX_IDW_DOCKBAR_BOTTOM);
  testing_support::TestWindow other({500, 500, 700, 650});
  other.ShowAndWait();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == other.hwnd(); }));
  CExtDynAutoHideArea* pBottom = Area(AFX_IDW_DOCKBAR_BOTTOM);
  EXPECT_FALSE(pBottom->IsFrameActive());
  pBottom->SelectItem(0, false, true);
  EXPECT_EQ(-1, pBottom->GetSelectedIndex());
  input::MoveTo(TabCenter(pBottom, 0));
  // The hover selection fires within a fifth of a second; a second shows nothing came.
  PumpMessages(1000, [&] { return m_pSlider->IsShown(); });
  EXPECT_FALSE(m_pSlider->IsShown());
  (void)pBar;
}

TEST_F(AutoHideTest, ThePinClosesTheSliderBeforeTheBarLeavesAutoHide) {
  CPinBar* pBar = NewBar<CPinBar>(871, AFX_IDW_DOCKBAR_LEFT);
  pBar->m_pSlider = m_pSlider.get();
  pBar->m_sliderShownAtSwitch.clear();
  CExtControlBar::g_nAutoHideSlideSteps = 0;
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
  CExtBarNcAreaButton* pPin = NULL;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    if (pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide)))
      pPin = pBar->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pPin);
  ASSERT_TRUE(pPin->IsDisplayed()) << "the pin stands in the slider's caption";
  const CRect rcCaption = m_pSlider->GetCaptionRect();
  ASSERT_FALSE(rcCaption.IsRectEmpty());
  EXPECT_TRUE(rcCaption.PtInRect(pPin->m_rc.CenterPoint()) != FALSE);
  CRect rcSlider;
  m_pSlider->GetWindowRect(&rcSlider);
  CPoint pt = pPin->m_rc.CenterPoint();
  pt.Offset(rcSlider.TopLeft());
  input::Click(pt);
  ASSERT_TRUE(WaitFor([&] { return !pBar->IsAutoHidden(); }));
  ASSERT_EQ(1u, pBar->m_sliderShownAtSwitch.size());
  EXPECT_FALSE(pBar->m_sliderShownAtSwitch[0]) << "the slider closed first";
  EXPECT_FALSE(m_pSlider->IsWindowVisible());
  EXPECT_TRUE(pBar->IsWindowVisible());
  EXPECT_EQ(pBar->m_hWnd, ::GetParent(::GetWindow(pBar->m_hWnd, GW_CHILD)));
  EXPECT_EQ(0, Area(AFX_IDW_DOCKBAR_LEFT)->GetItemCount());
}

TEST_F(AutoHideTest, ResizingTheFrameClosesTheSlider) {
  CExtControlBar* pBar = NewBar(881, AFX_IDW_DOCKBAR_TOP);
  HoverOpen(AFX_IDW_DOCKBAR_TOP, 0, pBar);
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  m_pFrame->SetWindowPos(NULL, 0, 0, rcFrame.Width() - 80, rcFrame.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitFor([&] { return !m_pSlider->IsShown(); }));
  EXPECT_TRUE(HooksGone());
}

TEST_F(AutoHideTest, ASmallerFrameKeepsTheRememberedSliderInside) {
  CExtControlBar* pBar = NewBar(891, AFX_IDW_DOCKBAR_RIGHT);
  CExtControlBar::g_nAutoHideSlideSteps = 0;
  m_pFrame->SetFocus();
  struct Case {
    int nRemembered;
    int nFrameWidth;
  } cases[] = {{600, 720}, {600, 300}, {5, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nRemembered);
    SCOPED_TRACE(c.nFrameWidth);
    m_pFrame->SetWindowPos(NULL, 0, 0, c.nFrameWidth, 520,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
    pBar->SetUserValue1(c.nRemembered);
    ASSERT_TRUE(m_pSlider->Activate(pBar, true, false, false));
    const CRect rcAvail = m_pSlider->GetAvailableRect();
    const CRect rcSlider = SliderInFrame();
    EXPECT_EQ(rcAvail.right, rcSlider.right) << "grows from the right strip";
    EXPECT_GE(rcSlider.left, rcAvail.left) << "never past the client area";
    EXPECT_EQ(std::max(20, std::min<int>(c.nRemembered, rcAvail.Width())), rcSlider.Width());
    m_pSlider->Activate(pBar, false, false, false);
  }
}

TEST_F(AutoHideTest, APostedQuitEndsTheSlideAndIsPostedAgainOnce) {
  CExtControlBar* pBar = NewBar(901, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar::g_nAutoHideSlideSteps = 5;
  CExtControlBar::g_nAutoHideSlideStepTime = 40;
  const HWND hWndContent = ::GetWindow(pBar->m_hWnd, GW_CHILD);
  ::PostQuitMessage(7);
  EXPECT_FALSE(m_pSlider->Activate(pBar, true, true, false));
  EXPECT_FALSE(m_pSlider->IsShown());
  EXPECT_FALSE(m_pSlider->IsWindowVisible());
  EXPECT_FALSE(m_pSlider->IsSliding());
  EXPECT_TRUE(HooksGone());
  EXPECT_EQ(pBar->m_hWnd, ::GetParent(hWndContent));
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
}

TEST_F(AutoHideTest, KeysOfADialogPageInTheSliderReachTheSliderFirst) {
  CExtControlBar* pBar = NewBar(911, AFX_IDW_DOCKBAR_LEFT, false);
  // The bar's content: a page in place of the edit.
  ::DestroyWindow(::GetWindow(pBar->m_hWnd, GW_CHILD));
  CExtResizableDialog* pPage = new CExtResizableDialog;
  const std::vector<WORD> tmpl = PageTemplate();
  ASSERT_TRUE(pPage->CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), pBar));
  ASSERT_TRUE(pBar->SetAutoHide(true, 0, true, true));
  Layout();
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
  ASSERT_EQ(m_pSlider->m_hWnd, ::GetParent(pPage->m_hWnd));
  const HWND hWndEdit = ::GetDlgItem(pPage->m_hWnd, 1001);
  ::SetFocus(hWndEdit);
  m_pSlider->m_keysFromOthers.clear();
  // Esc is the page's own dialog key; the slider sees it before the page does.
  // Sent without pumping: the loop below pre-translates as the class
  // library's pump does.
  testing_support::RawKey(VK_ESCAPE, true);
  testing_support::RawKey(VK_ESCAPE, false);
  bool bSeen = false;
  const DWORD dwStart = ::GetTickCount();
  while (!bSeen && ::GetTickCount() - dwStart < testing_support::kWaitMs) {
    bool bTaken = false;
    CExtModalLoop::PumpOne(NULL, &bTaken);
    for (WPARAM vk : m_pSlider->m_keysFromOthers) bSeen = bSeen || vk == VK_ESCAPE;
    if (!bTaken) ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
  }
  EXPECT_TRUE(bSeen);
  m_pSlider->SendMessage(WM_CANCELMODE);
  pPage->DestroyWindow();
  delete pPage;
}

TEST_F(AutoHideTest, ASlidOutBarPerLook) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    CExtControlBar::g_nAutoHideSlideSteps = 0;
    std::vector<CExtControlBar*> bars;
    const UINT sides[] = {AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_TOP,
                          AFX_IDW_DOCKBAR_RIGHT, AFX_IDW_DOCKBAR_BOTTOM};
    const char* names[] = {"Files", "Classes", "Output", "Properties", "Find"};
    for (int i = 0; i < 5; ++i) {
      bars.push_back(NewBar(UINT(921 + i), sides[i]));
      bars.back()->SetWindowText(names[i]);
    }
    for (CExtDynAutoHideArea* pArea : {Area(AFX_IDW_DOCKBAR_TOP), Area(AFX_IDW_DOCKBAR_BOTTOM),
                                       Area(AFX_IDW_DOCKBAR_LEFT), Area(AFX_IDW_DOCKBAR_RIGHT)})
      EXPECT_TRUE(pArea->IsWindowVisible());
    HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, bars[0]);
    const HWND hWndContent = ::GetWindow(m_pSlider->m_hWnd, GW_CHILD);
    ::SetFocus(hWndContent);
    ASSERT_TRUE(WaitFor([&] { return m_pSlider->IsFocusInside(); }));
    ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(50);

    CRect rcFrame, rcSlider, rcContent;
    m_pFrame->GetWindowRect(&rcFrame);
    m_pSlider->GetWindowRect(&rcSlider);
    ::GetWindowRect(hWndContent, &rcContent);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    rcSlider.OffsetRect(-rcFrame.TopLeft());
    rcContent.OffsetRect(-rcFrame.TopLeft());
    CRect rcCaption = m_pSlider->GetCaptionRect();
    rcCaption.OffsetRect(rcSlider.TopLeft());
    ASSERT_FALSE(rcCaption.IsRectEmpty());
    // The outer frame line in the painter's face colour, then the caption
    // band above the content.
    EXPECT_EQ(g_PaintManager->ColorByIndex(COLOR_3DFACE, m_pSlider.get()),
              surface.Pixel(rcSlider.left, rcSlider.CenterPoint().y));
    EXPECT_NE(surface.Pixel(rcCaption.CenterPoint().x, rcCaption.CenterPoint().y),
              surface.Pixel(rcContent.CenterPoint().x, rcContent.CenterPoint().y));
    EXPECT_LE(rcCaption.bottom, rcContent.top);
    // The caption buttons take the look of the active caption the slider
    // shows: in the XP family, light glyphs and none of the inactive dark.
    if (std::string(look.name) != "office2007-luna-blue") {
      const COLORREF clrActive = g_PaintManager->ColorByIndex(COLOR_HIGHLIGHTTEXT, bars[0]);
      const COLORREF clrInactive = g_PaintManager->ColorByIndex(COLOR_3DDKSHADOW, bars[0]);
      int nDisplayed = 0;
      for (INT_PTR i = 0; i < bars[0]->GetNcButtonCount(); ++i) {
        CExtBarNcAreaButton* pButton = bars[0]->GetNcButtonAt(i);
        if (!pButton->IsDisplayed() || pButton->m_rc.IsRectEmpty()) continue;
        ++nDisplayed;
        CRect rcButton = pButton->m_rc;
        rcButton.OffsetRect(rcSlider.TopLeft());
        int nActive = 0, nInactive = 0;
        for (int y = rcButton.top; y < rcButton.bottom; ++y)
          for (int x = rcButton.left; x < rcButton.right; ++x) {
            nActive += surface.Pixel(x, y) == clrActive;
            nInactive += surface.Pixel(x, y) == clrInactive;
          }
        EXPECT_GE(nActive, 4) << "button " << i;
        EXPECT_EQ(0, nInactive) << "button " << i;
      }
      EXPECT_GE(nDisplayed, 1);
    }
    surface.SavePng(std::string("autohide-slider-") + look.name + ".png");
    m_pSlider->SendMessage(WM_CANCELMODE);
    for (CExtControlBar* pBar : bars) pBar->DestroyWindow();
  }
  g_PaintManager.SelectPainter(NULL);
}

TEST_F(AutoHideTest, ATabbedGroupAutoHidesAndComesBackAsAWhole) {
  CExtControlBar* pFirst = NewBar(931, AFX_IDW_DOCKBAR_LEFT, false);
  CExtControlBar* pSecond = NewBar(932, AFX_IDW_DOCKBAR_LEFT, false);
  pFirst->SetWindowText("first");
  pSecond->SetWindowText("second");
  ASSERT_TRUE(pFirst->DockIntoTabbedContainer(pSecond, -1, NULL, true));
  Layout();
  CExtDynTabControlBar* pContainer = pFirst->GetTabbedContainer();
  ASSERT_NE(nullptr, pContainer);
  CExtControlBar::g_nAutoHideSlideSteps = 0;

  // A page's switch takes the whole group.
  ASSERT_TRUE(pSecond->SetAutoHide(true, 0, true, true));
  Layout();
  EXPECT_TRUE(pContainer->IsAutoHidden());
  EXPECT_TRUE(pFirst->IsAutoHidden());
  EXPECT_TRUE(pSecond->IsAutoHidden());
  EXPECT_FALSE(pContainer->IsWindowVisible());
  CExtDynAutoHideArea* pLeft = Area(AFX_IDW_DOCKBAR_LEFT);
  ASSERT_EQ(2, pLeft->GetItemCount());
  EXPECT_TRUE(pLeft->GetItem(0)->IsGroupStart());
  EXPECT_FALSE(pLeft->GetItem(1)->IsGroupStart()) << "one group";
  INT nIndex = -1;
  EXPECT_EQ(pLeft, CExtDynAutoHideArea::FindBarTab(pSecond, &nIndex));
  EXPECT_EQ(1, nIndex);

  // The group's current tab (the one showing its text) slides its page out.
  const INT nCurrent = pLeft->GetItem(0)->IsInGroupActive() ? 0 : 1;
  ASSERT_TRUE(pLeft->GetItem(nCurrent)->IsInGroupActive());
  CExtControlBar* pPage = pLeft->GetBarAt(nCurrent);
  HoverOpen(AFX_IDW_DOCKBAR_LEFT, nCurrent, pPage);
  const HWND hWndContent = ::GetWindow(m_pSlider->m_hWnd, GW_CHILD);
  EXPECT_EQ(m_pSlider->m_hWnd, ::GetParent(hWndContent));

  // The pin in the slider brings the group back docked.
  CExtBarNcAreaButton* pPin = NULL;
  for (INT_PTR i = 0; i < pPage->GetNcButtonCount(); ++i)
    if (pPage->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide)))
      pPin = pPage->GetNcButtonAt(i);
  ASSERT_NE(nullptr, pPin);
  ASSERT_TRUE(pPin->IsDisplayed());
  CRect rcSlider;
  m_pSlider->GetWindowRect(&rcSlider);
  CPoint pt = pPin->m_rc.CenterPoint();
  pt.Offset(rcSlider.TopLeft());
  input::Click(pt);
  ASSERT_TRUE(WaitFor([&] { return !pContainer->IsAutoHidden(); }));
  EXPECT_FALSE(pFirst->IsAutoHidden());
  EXPECT_FALSE(pSecond->IsAutoHidden());
  EXPECT_TRUE(pContainer->IsWindowVisible());
  EXPECT_EQ(0, pLeft->GetItemCount());
  EXPECT_EQ(pPage->m_hWnd, ::GetParent(hWndContent));
  EXPECT_EQ(pContainer, pFirst->GetTabbedContainer()) << "still one group";
}

TEST_F(AutoHideTest, AStripsRightClickTellsTheFrameBeforeAndAfterAndListsItsBars) {
  CExtControlBar* pBar = NewBar(941, AFX_IDW_DOCKBAR_TOP);
  pBar->SetWindowText("Output");
  // The frame hears of the menu through the registered message.
  std::vector<std::pair<SHORT, bool>> events;
  int nItemsAfter = -1;
  CExtDynAutoHideArea* pTop = Area(AFX_IDW_DOCKBAR_TOP);
  WNDPROC pfnOld = NULL;
  struct Ctx {
    std::vector<std::pair<SHORT, bool>>* pEvents;
    int* pnItems;
    WNDPROC pfnOld;
  };
  static Ctx* s_pCtx = NULL;
  Ctx ctx = {&events, &nItemsAfter, NULL};
  s_pCtx = &ctx;
  pfnOld = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
      m_pFrame->m_hWnd, GWLP_WNDPROC,
      reinterpret_cast<LONG_PTR>(+[](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == CExtControlBar::g_nMsgConstructPopupMenu) {
          auto* pData = reinterpret_cast<CExtControlBar::POPUP_MENU_EVENT_DATA*>(wParam);
          s_pCtx->pEvents->push_back({pData->m_nHelperNotificationType, pData->IsAfter()});
          if (pData->IsAfter()) *s_pCtx->pnItems = pData->m_pPopupMenuWnd->GetItemCount();
          return 0;
        }
        return ::CallWindowProcA(s_pCtx->pfnOld, hWnd, message, wParam, lParam);
      })));
  ctx.pfnOld = pfnOld;
  input::Click(TabCenter(pTop, 0), true);
  EXPECT_TRUE(WaitFor([&] { return events.size() >= 2; }));
  ::SetWindowLongPtrA(m_pFrame->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
  ASSERT_EQ(2u, events.size());
  EXPECT_EQ(CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_AUTOHIDE_AREA_CTX, events[0].first);
  EXPECT_FALSE(events[0].second);
  EXPECT_TRUE(events[1].second);
  EXPECT_EQ(1, nItemsAfter) << "one item for the captioned bar";
  CExtPopupMenuWnd::CancelMenuTracking();
  WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
}

// In a right-to-left frame every strip stands on its side as the frame shows
// it, and the slider comes out of its strip towards the frame's inside.
TEST(AutoHideRightToLeft, TheSliderComesOutOfItsStripInAMirroredFrame) {
  for (UINT nSide : {UINT(AFX_IDW_DOCKBAR_LEFT), UINT(AFX_IDW_DOCKBAR_RIGHT)}) {
    SCOPED_TRACE(nSide == AFX_IDW_DOCKBAR_LEFT ? "left" : "right");
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(40, 40, 760, 560), NULL, NULL, WS_EX_LAYOUTRTL));
    ::SetForegroundWindow(pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
    CExtDynAutoHideSlider slider;
    ASSERT_TRUE(slider.Create(pFrame));
    CExtDynAutoHideArea area;
    ASSERT_TRUE(area.Create(pFrame, &slider, nSide));
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pBar->Create("bar", pFrame, 971));
    pFrame->DockControlBar(pBar, CExtDockBar::FindRingDockBar(pFrame, 1, nSide, true));
    pFrame->RecalcLayout();
    PumpMessages(30);
    const CRect rcDocked = WindowRect(pBar->m_hWnd);
    ASSERT_TRUE(pBar->SetAutoHide(true, 0, true, true));
    pFrame->RecalcLayout();
    PumpMessages(30);
    const CRect rcFrame = WindowRect(pFrame->m_hWnd);
    const CRect rcStrip = WindowRect(area.m_hWnd);
    ASSERT_FALSE(rcStrip.IsRectEmpty());
    // The strip stands where the docked bar stood: on the same half.
    EXPECT_EQ(rcDocked.CenterPoint().x < rcFrame.CenterPoint().x,
              rcStrip.CenterPoint().x < rcFrame.CenterPoint().x)
        << "strip " << rcStrip.left << ".." << rcStrip.right << ", bar was " << rcDocked.left
        << ".." << rcDocked.right;
    const int nOldSteps = CExtControlBar::g_nAutoHideSlideSteps;
    CExtControlBar::g_nAutoHideSlideSteps = 0;
    const bool bShown = slider.Activate(pBar, true, false, false);
    CExtControlBar::g_nAutoHideSlideSteps = nOldSteps;
    ASSERT_TRUE(bShown);
    const CRect rcSlider = WindowRect(slider.m_hWnd);
    EXPECT_TRUE(rcSlider.left == rcStrip.right || rcSlider.right == rcStrip.left)
        << "slider " << rcSlider.left << ".." << rcSlider.right << ", strip " << rcStrip.left
        << ".." << rcStrip.right;
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    ::MapWindowPoints(pFrame->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcClient), 2);
    rcClient.NormalizeRect();
    CRect rcIn;
    rcIn.IntersectRect(&rcClient, &rcSlider);
    EXPECT_EQ(rcSlider, rcIn) << "inside the frame's client area";
    EXPECT_GT(rcSlider.Width(), 20);

    // The edge towards the frame's inside follows the pointer.
    const bool bGrowsRight = rcSlider.left == rcStrip.right;
    const CPoint ptEdge(bGrowsRight ? rcSlider.right - 2 : rcSlider.left + 1,
                        rcSlider.CenterPoint().y);
    ASSERT_EQ(bGrowsRight ? HTRIGHT : HTLEFT,
              slider.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptEdge.x, ptEdge.y)));
    input::MoveTo(ptEdge);
    input::ButtonDown(ptEdge);
    ASSERT_TRUE(WaitFor([&] { return slider.GetTrackState() == UINT(bGrowsRight ? HTRIGHT : HTLEFT); }));
    const CPoint ptTo(ptEdge.x + (bGrowsRight ? 40 : -40), ptEdge.y);
    input::MoveTo(ptTo);
    EXPECT_TRUE(WaitFor([&] {
      const CRect rc = WindowRect(slider.m_hWnd);
      return std::abs((bGrowsRight ? rc.right : rc.left) - ptTo.x) <= 1;
    })) << "slider " << WindowRect(slider.m_hWnd).left << ".." << WindowRect(slider.m_hWnd).right
        << ", pointer " << ptTo.x;
    input::ButtonUp(ptTo);
    EXPECT_EQ(bGrowsRight ? rcStrip.right : rcStrip.left,
              bGrowsRight ? WindowRect(slider.m_hWnd).left : WindowRect(slider.m_hWnd).right)
        << "the strip's edge stays";
    slider.Activate(pBar, false, false, false);
    pFrame->DestroyWindow();
  }
}

// The whole journey by the pointer, in a classic, an Office 2003 and an
// Office 2007 look: the pin on a docked bar's caption hides the bar into its
// strip, hovering the tab slides it out, leaving closes it, and the pin in
// the slider's caption docks it again where it was.
TEST_F(AutoHideTest, ThePinHidesTheBarHoverOpensItAndThePinDocksItAgainInThreeLooks) {
  const struct {
    const char* name;
    CExtPaintManager* (*create)();
  } looks[] = {
      {"classic", [] { return new CExtPaintManager; }},
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"office2007", [] {
         return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue);
       }},
  };
  auto pinOf = [](CExtControlBar* pBar) -> CExtBarNcAreaButton* {
    for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
      if (pBar->GetNcButtonAt(i)->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonAutoHide)))
        return pBar->GetNcButtonAt(i);
    return NULL;
  };
  CExtControlBar::g_nAutoHideSlideSteps = 0;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    CExtControlBar* pBar = NewBar(941, AFX_IDW_DOCKBAR_LEFT, false);
    ASSERT_TRUE(pBar->IsLeftDocked());
    const CRect rcDocked = WindowRect(pBar->m_hWnd);
    ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CExtBarNcAreaButton* pPin = pinOf(pBar);
    ASSERT_NE(nullptr, pPin);
    ASSERT_TRUE(pPin->IsDisplayed()) << "the docked caption shows the pin";
    CPoint pt = pPin->m_rc.CenterPoint();
    pt.Offset(rcDocked.TopLeft());
    ASSERT_EQ(pBar->m_hWnd, ::WindowFromPoint(pt));
    input::Click(pt);
    ASSERT_TRUE(WaitFor([&] { return pBar->IsAutoHidden(); })) << "the pin hid the bar";
    Layout();
    EXPECT_FALSE(pBar->IsWindowVisible());
    EXPECT_EQ(1, Area(AFX_IDW_DOCKBAR_LEFT)->GetItemCount()) << "a tab in the left strip";
    EXPECT_TRUE(Area(AFX_IDW_DOCKBAR_LEFT)->IsWindowVisible());
    // The pin keeps the bar in view: the strip shows it in the slider at
    // once, which closes when the pointer has gone.
    EXPECT_TRUE(m_pSlider->IsShown()) << "the pinned bar stays in view in the slider";
    EXPECT_EQ(pBar, m_pSlider->GetBar());
    input::MoveTo(FarPoint());
    ASSERT_TRUE(WaitFor([&] { return !m_pSlider->IsShown(); })) << "and goes once the pointer left";

    HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
    input::MoveTo(FarPoint());
    ASSERT_TRUE(WaitFor([&] { return !m_pSlider->IsShown(); })) << "leaving closes it";
    EXPECT_FALSE(m_pSlider->IsWindowVisible());

    HoverOpen(AFX_IDW_DOCKBAR_LEFT, 0, pBar);
    pPin = pinOf(pBar);
    ASSERT_NE(nullptr, pPin);
    ASSERT_TRUE(pPin->IsDisplayed()) << "the slider's caption shows the pin";
    pt = pPin->m_rc.CenterPoint();
    pt.Offset(WindowRect(m_pSlider->m_hWnd).TopLeft());
    input::Click(pt);
    ASSERT_TRUE(WaitFor([&] { return !pBar->IsAutoHidden(); })) << "the pin docked it again";
    Layout();
    EXPECT_TRUE(pBar->IsLeftDocked());
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_FALSE(m_pSlider->IsWindowVisible());
    EXPECT_EQ(0, Area(AFX_IDW_DOCKBAR_LEFT)->GetItemCount());
    EXPECT_EQ(rcDocked.Width(), WindowRect(pBar->m_hWnd).Width()) << "with the width it had";
    input::MoveTo({5, 5});
    pBar->DestroyWindow();
    Layout();
  }
  g_PaintManager.SelectPainter(NULL);
}
