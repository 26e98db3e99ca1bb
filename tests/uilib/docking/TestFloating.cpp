// Floating bars: the library's floating frame (hit codes, identity, its own
// resize loop, keeping its caption on the work area) and the operations that
// float a bar and dock it again, by program and by double click. One
// floating bar is saved as a screenshot (floating-bar.png).
#include "uilib/docking/CExtMiniDockFrameWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/TabTestSupport.h"
#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

// A floating frame that counts the float-position notices and the caption
// right clicks it receives.
class CCountingMiniFrame : public CExtMiniDockFrameWnd {
  DECLARE_DYNCREATE(CCountingMiniFrame)

 public:
  static inline int s_nFloatPosNotices = 0;
  static inline CRect s_rcNotified;
  static inline int s_nNcRButtonDowns = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtPopupMenuWnd::g_nMsgCustomFloatPos) {
      ++s_nFloatPosNotices;
      s_rcNotified = *reinterpret_cast<const RECT*>(lParam);
    }
    if (message == WM_NCRBUTTONDOWN) ++s_nNcRButtonDowns;
    return CExtMiniDockFrameWnd::WindowProc(message, wParam, lParam);
  }
};
IMPLEMENT_DYNCREATE(CCountingMiniFrame, CExtMiniDockFrameWnd)

// A customize site whose customize mode the test switches.
class CModeSite : public CExtCustomizeSite {
 public:
  bool m_bMode = false;
  int m_nPopupDrops = 0;
  bool IsCustomizeMode() const override { return m_bMode; }
  void DropCustomizePopup() override {
    ++m_nPopupDrops;
    CExtCustomizeSite::DropCustomizePopup();
  }
};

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

// Pixels of a rectangle of a surface that differ from a colour.
int CountOtherPixels(const testing_support::DibSurface& surface, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (surface.Pixel(x, y) != clr) ++n;
  return n;
}

class FloatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 700, 520)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  // A resizable bar with an edit child, docked into ring 1 of a side.
  CExtControlBar* NewBar(UINT nID, UINT nSide, DWORD dwExtraStyle = 0) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("bar", m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                 dwExtraStyle));
    HWND hWndEdit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                      pBar->m_hWnd, NULL, NULL, NULL);
    EXPECT_NE(nullptr, hWndEdit);
    EXPECT_TRUE(pBar->DockIntoFrameSide(nSide, false));
    testing_support::PumpMessages(30);
    return pBar;
  }
  static CExtMiniDockFrameWnd* FloatingFrameOf(CExtControlBar* pBar) {
    CFrameWnd* pFrame = pBar->GetParentFrame();
    return pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))
               ? static_cast<CExtMiniDockFrameWnd*>(pFrame)
               : NULL;
  }
  static CRect WindowRect(CWnd* pWnd) {
    CRect rc;
    pWnd->GetWindowRect(&rc);
    return rc;
  }
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

TEST(MiniFrameHitCodes, BandsThenCaptionThenCornersWithinTheBand) {
  const CRect W(100, 100, 300, 250);
  const int fx = 4, fy = 4, c = 16;
  const struct {
    const char* name;
    CPoint pt;
    UINT nHit;
  } kRows[] = {
      {"outside", CPoint(99, 150), HTNOWHERE},
      {"top band", CPoint(200, 101), HTTOP},
      {"top band, left c pixels", CPoint(110, 101), HTTOPLEFT},
      {"top band, right fy pixels (not c)", CPoint(297, 101), HTTOPRIGHT},
      {"top band, right of fy", CPoint(290, 101), HTTOP},
      {"bottom band", CPoint(200, 248), HTBOTTOM},
      {"bottom band, left c pixels", CPoint(115, 248), HTBOTTOMLEFT},
      {"bottom band, right fy pixels", CPoint(296, 248), HTBOTTOMRIGHT},
      {"left band", CPoint(101, 180), HTLEFT},
      {"left band, top c pixels", CPoint(101, 114), HTTOPLEFT},
      {"left band, bottom c pixels", CPoint(101, 240), HTBOTTOMLEFT},
      {"right band", CPoint(298, 180), HTRIGHT},
      {"right band, top c pixels", CPoint(298, 110), HTTOPRIGHT},
      {"caption band", CPoint(200, 110), HTCAPTION},
      {"below the caption", CPoint(200, 121), HTCLIENT},
  };
  for (const auto& row : kRows) {
    EXPECT_EQ(row.nHit, CExtMiniDockFrameWnd::CalcFrameHitCode(W, row.pt, fx, fy, c)) << row.name;
  }
}

TEST_F(FloatingTest, FloatingAndDockingAgainKeepsTheSizesAndTheFrameIsARealMiniFrame) {
  CExtControlBar* pBar = NewBar(901, AFX_IDW_DOCKBAR_LEFT);
  ASSERT_TRUE(pBar->IsLeftDocked());
  pBar->m_sizeFloated = CSize(220, 140);
  const CSize sizeDockedV = pBar->m_sizeDockedV;
  CExtDockBar* pRing1 = CExtDockBar::FindRingDockBar(m_pFrame, 1, AFX_IDW_DOCKBAR_LEFT, false);
  ASSERT_NE(nullptr, pRing1);
  ASSERT_GT(pRing1->FindBar(pBar), 0);

  pBar->FloatAt(150, 170, CBRS_ALIGN_TOP);
  testing_support::PumpMessages(30);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini) << "floats in the library's frame";
  EXPECT_TRUE(pBar->IsInFloatingFrame());
  EXPECT_EQ(m_pFrame->m_hWnd, ::GetWindow(pMini->m_hWnd, GW_OWNER)) << "owned by the dock site";
  EXPECT_EQ(CPoint(150, 170), WindowRect(pMini).TopLeft());
  EXPECT_EQ(pBar, pMini->GetHostedBar());
  EXPECT_EQ(CSize(220, 140), WindowRect(pBar).Size()) << "the bar shows its floating size";
  EXPECT_TRUE(::IsWindowVisible(pMini->m_hWnd));
  EXPECT_EQ(0, pMini->GetStyle() & (WS_CAPTION | WS_THICKFRAME)) << "no standard frame";
  EXPECT_EQ(-1, pRing1->FindBar(pBar)) << "no placeholder left behind";
  {
    // For people to look at: the floating frame with its caption and buttons.
    testing_support::PumpMessages(50);
    const CRect rcMini = WindowRect(pMini);
    testing_support::DibSurface surface(rcMini.Width(), rcMini.Height());
    testing_support::CaptureScreen(pMini->m_hWnd, surface);
    surface.SavePng("floating-bar.png");
  }

  // A child of the floating bar finds the floating frame as a real frame,
  // and a context-menu record from it goes to the frame above.
  CWnd* pChild = CWnd::FromHandle(::GetWindow(pBar->m_hWnd, GW_CHILD));
  CFrameWnd* pParentFrame = pChild->GetParentFrame();
  ASSERT_EQ(static_cast<CFrameWnd*>(pMini), pParentFrame);
  EXPECT_TRUE(pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)));
  CExtControlBar::POPUP_MENU_EVENT_DATA data(
      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_BAR_CTX, NULL, pChild, NULL,
      WM_NCRBUTTONDOWN);
  EXPECT_EQ(static_cast<CWnd*>(m_pFrame), data.FindTarget());

  // Back to where it was docked, with the sizes it had.
  const HWND hWndMini = pMini->m_hWnd;
  pBar->SwitchDockedFloating();
  testing_support::PumpMessages(30);
  EXPECT_TRUE(pBar->IsLeftDocked());
  EXPECT_FALSE(::IsWindow(hWndMini)) << "the emptied floating frame goes";
  EXPECT_EQ(sizeDockedV, pBar->m_sizeDockedV);
  EXPECT_EQ(CSize(220, 140), pBar->m_sizeFloated);

  // And floating again comes back at the place it floated last.
  pBar->SwitchDockedFloating();
  testing_support::PumpMessages(30);
  ASSERT_NE(nullptr, FloatingFrameOf(pBar));
  EXPECT_EQ(CPoint(150, 170), WindowRect(FloatingFrameOf(pBar)).TopLeft());
}

// The hosted bar's close and options buttons stand at the far end of the
// floating caption and are drawn there; they show their tips in the bar's
// tip balloon or, with bar tips off, in the frame's own tool tips.
TEST_F(FloatingTest, TheCaptionShowsTheBarsButtonsAndTheirTips) {
  CExtControlBar* pBar = NewBar(907, AFX_IDW_DOCKBAR_TOP);
  pBar->m_sizeFloated = CSize(220, 140);
  pBar->FloatAt(180, 160, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  CExtBarNcAreaButton* pClose = NULL;
  CExtBarNcAreaButton* pMenu = NULL;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
    if (pButton->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonClose))) pClose = pButton;
    if (pButton->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonMenu))) pMenu = pButton;
  }
  ASSERT_NE(nullptr, pClose);
  ASSERT_NE(nullptr, pMenu);
  ASSERT_TRUE(WaitFor([&] {
    return pClose->IsDisplayed() && pMenu->IsDisplayed() && !pClose->m_rc.IsRectEmpty();
  }));
  const CRect rcCaption = pMini->GetCaptionRect();
  CRect rcBand = rcCaption;
  rcBand.InflateRect(2, 2, 1, 2);
  for (CExtBarNcAreaButton* pButton : {pClose, pMenu}) {
    CRect rcIn;
    rcIn.IntersectRect(&rcBand, &pButton->m_rc);
    EXPECT_EQ(pButton->m_rc, rcIn) << "in the caption band";
  }
  EXPECT_GE(pClose->m_rc.right, rcCaption.right - 4) << "the close button takes the far end";
  EXPECT_LT(pMenu->m_rc.right, pClose->m_rc.left) << "the options button stands before it";

  // Drawn: each button holds ink of another colour than the empty caption
  // between the text and the buttons, which holds none.
  const CRect rcMini = WindowRect(pMini);
  testing_support::DibSurface surface(rcMini.Width(), rcMini.Height());
  CRect rcEmpty = pMenu->m_rc;
  rcEmpty.OffsetRect(-(pMenu->m_rc.Width() + 20), 0);
  int nCloseInk = 0, nMenuInk = 0, nEmptyInk = 0;
  WaitFor([&] {
    pMini->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    testing_support::CaptureScreen(pMini->m_hWnd, surface);
    const COLORREF clrCaption = surface.Pixel(rcEmpty.left, rcEmpty.CenterPoint().y);
    nCloseInk = CountOtherPixels(surface, pClose->m_rc, clrCaption);
    nMenuInk = CountOtherPixels(surface, pMenu->m_rc, clrCaption);
    nEmptyInk = CountOtherPixels(surface, rcEmpty, clrCaption);
    return nCloseInk >= 6 && nMenuInk >= 6;
  });
  surface.SavePng("floating-caption-buttons.png");
  EXPECT_GE(nCloseInk, 6) << "the close glyph";
  EXPECT_GE(nMenuInk, 6) << "the options glyph";
  EXPECT_EQ(0, nEmptyInk);

  // The bar's tip balloon, at the button.
  CExtPopupMenuTipWnd* pTip = pBar->GetBarTipWnd();
  ASSERT_NE(nullptr, pTip);
  CRect rcCloseOnScreen = pClose->m_rc;
  rcCloseOnScreen.OffsetRect(rcMini.TopLeft());
  RawMouse(CPoint(rcMini.left + rcCaption.left + 40, rcCloseOnScreen.CenterPoint().y), 0);
  RawMouse(rcCloseOnScreen.CenterPoint(), 0);
  ASSERT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
  EXPECT_EQ(CString("Hide"), pTip->GetText());
  EXPECT_EQ(rcCloseOnScreen, pTip->GetTarget());
  pTip->Hide();

  // Without bar tips: the frame's tool tips take the options button.
  CExtControlBar::g_bShowBarTooltips = 0;
  struct RestoreBarTips {
    ~RestoreBarTips() { CExtControlBar::g_bShowBarTooltips = 1; }
  } restore;
  CToolTipCtrl& tips = pMini->GetToolTipCtrl();
  ASSERT_NE(nullptr, tips.GetSafeHwnd());
  CRect rcMenuOnScreen = pMenu->m_rc;
  rcMenuOnScreen.OffsetRect(rcMini.TopLeft());
  const CPoint ptMenu = rcMenuOnScreen.CenterPoint();
  Script script({
      [&] { RawMouse(CPoint(rcMini.left + rcCaption.left + 40, ptMenu.y), 0); return true; },
      [&] { RawMouse(ptMenu, 0); return true; },
      [&] { return tips.GetToolCount() == 1; },
      [&] { RawMouse(ptMenu + CPoint(1, 0), 0); return true; },
  });
  ASSERT_TRUE(PumpLikeTheAppUntil([&] { return script.Done() && tips.IsWindowVisible(); }))
      << "step " << script.StepIndex() << ", tools " << tips.GetToolCount();
  CString strTip;
  tips.GetText(strTip, pMini, 907);
  EXPECT_EQ(CString("Options"), strTip);
}

// A right click on the caption opens the bars menu, and nothing while the
// frame's customize site is in customize mode.
TEST_F(FloatingTest, ARightClickOnTheCaptionOpensTheBarsMenuButNotInCustomizeMode) {
  static const char kProfile[] = "floating-caption-menu-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem cmd(908);
  cmd.m_sMenuText = "&Panel";
  ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CExtControlBar* pBar = NewBar(908, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(CCountingMiniFrame);
  pBar->FloatAt(180, 160, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CCountingMiniFrame)));
  ASSERT_TRUE(WaitFor([&] { return !pMini->GetCaptionRect().IsRectEmpty(); }));
  const CRect rcMini = WindowRect(pMini);
  const CPoint pt(rcMini.left + pMini->GetCaptionRect().left + 30,
                  rcMini.top + pMini->GetCaptionRect().CenterPoint().y);
  ASSERT_EQ(HTCAPTION, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));

  CModeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  site.m_bMode = true;
  ASSERT_TRUE(pBar->IsCustomizeModeActive());
  CCountingMiniFrame::s_nNcRButtonDowns = 0;
  RawMouse(pt, 0);
  RawMouse(pt, MOUSEEVENTF_RIGHTDOWN);
  RawMouse(pt, MOUSEEVENTF_RIGHTUP);
  ASSERT_TRUE(WaitFor([] { return CCountingMiniFrame::s_nNcRButtonDowns == 1; }));
  testing_support::PumpMessages(100);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << "nothing in customize mode";

  // Away from the first click, so that it is no double click.
  site.m_bMode = false;
  const CPoint pt2(pt.x + 20, pt.y);
  RawMouse(pt2, 0);
  RawMouse(pt2, MOUSEEVENTF_RIGHTDOWN);
  RawMouse(pt2, MOUSEEVENTF_RIGHTUP);
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); })) << "the bars menu";
  EXPECT_EQ(2, CCountingMiniFrame::s_nNcRButtonDowns);
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

// A press on the non-client area of a docked bar or a floating frame closes
// the customize popup first, in customize mode only.
TEST_F(FloatingTest, ANonClientPressInCustomizeModeDropsTheCustomizePopup) {
  CExtControlBar* pDocked = NewBar(911, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pFloated = NewBar(912, AFX_IDW_DOCKBAR_TOP);
  pFloated->FloatAt(300, 240, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pFloated);
  ASSERT_NE(nullptr, pMini);
  static const char kProfile[] = "floating-customize-press-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  CModeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  const struct {
    const char* name;
    CWnd* pWnd;
    bool bMode;
    int nDrops;
  } kCases[] = {
      {"docked bar, customize mode", pDocked, true, 1},
      {"docked bar, normal mode", pDocked, false, 0},
      {"floating frame, customize mode", pMini, true, 1},
      {"floating frame, normal mode", pMini, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    site.m_bMode = c.bMode;
    site.m_nPopupDrops = 0;
    ASSERT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(c.pWnd->m_hWnd));
    const CRect rc = WindowRect(c.pWnd);
    c.pWnd->SendMessage(WM_NCLBUTTONDOWN, HTNOWHERE, MAKELPARAM(rc.left + 2, rc.top + 2));
    EXPECT_EQ(c.nDrops, site.m_nPopupDrops);
  }
  EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

// Floating the only bar of an outer ring leaves no empty ring: the inner
// ring moves out in its place.
TEST_F(FloatingTest, FloatingTheOnlyBarOfARingCompactsTheRings) {
  CExtControlBar* pOuter = NewBar(913, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pInner = NewBar(914, AFX_IDW_DOCKBAR_TOP);
  ASSERT_TRUE(pInner->DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, true));
  testing_support::PumpMessages(30);
  CExtDockBar* pInnerDockBar = static_cast<CExtDockBar*>(pInner->m_pDockBar);
  ASSERT_EQ(CExtDockBar::FindRingDockBar(m_pFrame, 1, AFX_IDW_DOCKBAR_LEFT, false),
            pOuter->m_pDockBar);
  ASSERT_EQ(2, pInnerDockBar->GetRing());

  pOuter->FloatAt(320, 260, CBRS_ALIGN_TOP);
  testing_support::PumpMessages(30);
  EXPECT_NE(nullptr, FloatingFrameOf(pOuter));
  EXPECT_EQ(pInnerDockBar, pInner->m_pDockBar);
  EXPECT_EQ(1, pInnerDockBar->GetRing()) << "the inner ring moved out";
  EXPECT_EQ(pInnerDockBar, CExtDockBar::FindRingDockBar(m_pFrame, 1, AFX_IDW_DOCKBAR_LEFT, false));
  EXPECT_EQ(nullptr, CExtDockBar::FindRingDockBar(m_pFrame, 2, AFX_IDW_DOCKBAR_LEFT, false));
}

TEST_F(FloatingTest, ABarAloneInItsFrameOnlyMovesTheFrameAndTellsIt) {
  CExtControlBar* pBar = NewBar(902, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(CCountingMiniFrame);
  pBar->FloatAt(120, 130, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  ASSERT_TRUE(pMini->IsKindOf(RUNTIME_CLASS(CCountingMiniFrame)));
  CCountingMiniFrame::s_nFloatPosNotices = 0;
  const CRect rcBar = WindowRect(pBar);
  pBar->FloatAt(200, 210, CBRS_ALIGN_TOP);
  EXPECT_EQ(pMini, FloatingFrameOf(pBar)) << "the same frame";
  EXPECT_EQ(CPoint(200, 210), WindowRect(pMini).TopLeft());
  EXPECT_EQ(1, CCountingMiniFrame::s_nFloatPosNotices);
  EXPECT_EQ(CRect(200, 210, 200 + rcBar.Width(), 210 + rcBar.Height()),
            CCountingMiniFrame::s_rcNotified);
}

TEST_F(FloatingTest, ABarFloatedWhileItsFrameIsHiddenShowsWithTheFrameAndAHiddenBarStaysHidden) {
  // A program floats its panes while it builds its frame, before showing it.
  m_pFrame->ShowWindow(SW_HIDE);
  CExtControlBar* pShown = NewBar(904, AFX_IDW_DOCKBAR_LEFT);
  CExtControlBar* pHidden = NewBar(905, AFX_IDW_DOCKBAR_RIGHT);
  m_pFrame->ShowControlBar(pHidden, FALSE, FALSE);
  pShown->FloatAt(140, 140, CBRS_ALIGN_TOP);
  pHidden->FloatAt(340, 140, CBRS_ALIGN_TOP);
  m_pFrame->ShowWindow(SW_SHOW);
  CExtMiniDockFrameWnd* pShownFrame = FloatingFrameOf(pShown);
  CExtMiniDockFrameWnd* pHiddenFrame = FloatingFrameOf(pHidden);
  ASSERT_NE(nullptr, pShownFrame);
  ASSERT_NE(nullptr, pHiddenFrame);
  EXPECT_TRUE(WaitFor([&] { return pShownFrame->IsWindowVisible() && pShown->IsWindowVisible(); }));
  EXPECT_FALSE(pHiddenFrame->IsWindowVisible());
}

TEST_F(FloatingTest, ADynamicBarFloatedWithALeftAlignmentFloatsAlignedToTheTop) {
  CExtControlBar* pBar = NewBar(903, AFX_IDW_DOCKBAR_RIGHT, CBRS_SIZE_DYNAMIC);
  pBar->FloatAt(140, 140, CBRS_ALIGN_LEFT);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  const DWORD dwDockStyle = pMini->m_wndDockBar.m_dwStyle;
  EXPECT_NE(0u, dwDockStyle & CBRS_ALIGN_TOP);
  EXPECT_EQ(0u, dwDockStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM));
  EXPECT_NE(0u, dwDockStyle & CBRS_SIZE_DYNAMIC);
}

TEST_F(FloatingTest, DoubleClicksOnTheCaptionsFloatAndDockTheBar) {
  CExtControlBar* pBar = NewBar(904, AFX_IDW_DOCKBAR_LEFT);
  m_pFrame->RecalcLayout();
  testing_support::PumpMessages(30);
  const CRect rcCaption = pBar->GetCaptionRect();
  ASSERT_FALSE(rcCaption.IsRectEmpty());
  CRect rcWnd = WindowRect(pBar);
  CPoint pt(rcWnd.left + rcCaption.left + 6, rcWnd.top + rcCaption.CenterPoint().y);
  Script script({
      [&] { RawMouse(pt, 0); return true; },
      [&] { RawMouse(pt, MOUSEEVENTF_LEFTDOWN); RawMouse(pt, MOUSEEVENTF_LEFTUP); return true; },
      [&] { RawMouse(pt, MOUSEEVENTF_LEFTDOWN); RawMouse(pt, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(WaitFor([&] { return FloatingFrameOf(pBar) != NULL; })) << "floats";
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_TRUE(WaitFor([&] { return script.Done() && !pMini->GetCaptionRect().IsRectEmpty(); }));
  const CRect rcMini = WindowRect(pMini);
  const CRect rcFrameCaption = pMini->GetCaptionRect();
  pt = CPoint(rcMini.left + rcFrameCaption.left + 8, rcMini.top + rcFrameCaption.CenterPoint().y);
  ASSERT_EQ(HTCAPTION, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
  Script script2({
      [&] { RawMouse(pt, 0); return true; },
      [&] { RawMouse(pt, MOUSEEVENTF_LEFTDOWN); RawMouse(pt, MOUSEEVENTF_LEFTUP); return true; },
      [&] { RawMouse(pt, MOUSEEVENTF_LEFTDOWN); RawMouse(pt, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(WaitFor([&] { return pBar->IsLeftDocked(); })) << "docked again";
}

// A bar floated from any ring docks back into that ring, at the place and
// size it had, however the rings were renumbered while it floated.
TEST_F(FloatingTest, DockingBackPutsTheBarIntoTheRingItFloatedFrom) {
  for (bool bFloatInner : {true, false}) {
    SCOPED_TRACE(bFloatInner ? "the inner ring's bar" : "the outer ring's bar");
    if (!bFloatInner) {  // a frame of its own for each case
      m_pFrame->DestroyWindow();
      SetUp();
    }
    CExtControlBar* pLeft = NewBar(921, AFX_IDW_DOCKBAR_LEFT);
    CExtControlBar* pTop = NewBar(922, AFX_IDW_DOCKBAR_TOP);  // a new ring 1, outside the left bar's
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    ASSERT_EQ(2, static_cast<CExtDockBar*>(pLeft->m_pDockBar)->GetRing());
    ASSERT_EQ(1, static_cast<CExtDockBar*>(pTop->m_pDockBar)->GetRing());
    CExtControlBar* pBar = bFloatInner ? pLeft : pTop;
    const UINT nSide = pBar->GetDockSideId();
    const int nRing = static_cast<CExtDockBar*>(pBar->m_pDockBar)->GetRing();
    const CRect rcLeft = WindowRect(pLeft), rcTop = WindowRect(pTop);

    pBar->SwitchDockedFloating();
    testing_support::PumpMessages(30);
    ASSERT_NE(nullptr, FloatingFrameOf(pBar));
    pBar->SwitchDockedFloating();
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    ASSERT_FALSE(pBar->IsInFloatingFrame());
    EXPECT_EQ(nSide, pBar->GetDockSideId());
    EXPECT_EQ(nRing, static_cast<CExtDockBar*>(pBar->m_pDockBar)->GetRing());
    EXPECT_EQ(2, static_cast<CExtDockBar*>(pLeft->m_pDockBar)->GetRing());
    EXPECT_EQ(1, static_cast<CExtDockBar*>(pTop->m_pDockBar)->GetRing());
    EXPECT_EQ(rcLeft, WindowRect(pLeft));
    EXPECT_EQ(rcTop, WindowRect(pTop));
  }
}

TEST_F(FloatingTest, ALeftBorderDragKeepsTheRightBorderAndAKeyEndsTheResize) {
  CExtControlBar* pBar = NewBar(905, AFX_IDW_DOCKBAR_TOP);
  pBar->m_sizeFloated = CSize(200, 150);
  pBar->FloatAt(200, 150, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  testing_support::PumpMessages(30);
  const CRect rcStart = WindowRect(pMini);
  const CPoint ptPress(rcStart.left + 1, rcStart.CenterPoint().y);
  ASSERT_EQ(HTLEFT, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptPress.x, ptPress.y)));
  const CPoint ptTo(ptPress.x - 40, ptPress.y);
  const CPoint ptFurther(ptPress.x - 60, ptPress.y);
  bool bKeySent = false;
  Script script({
      [&] { RawMouse(ptPress, 0); return true; },
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pMini->GetResizingHitCode() == HTLEFT; },
      [&] { RawMouse(ptTo, 0); return true; },
      [&] { return WindowRect(pMini).left == ptTo.x; },
      [&] { RawKey(VK_SHIFT, true); RawKey(VK_SHIFT, false); bKeySent = true; return true; },
      [&] { return pMini->GetResizingHitCode() == 0; },
      [&] { RawMouse(ptFurther, 0); RawMouse(ptFurther, MOUSEEVENTF_LEFTUP); return true; },
  });
  ASSERT_TRUE(script.Pump()) << "step " << script.StepIndex();
  testing_support::PumpMessages(50);
  const CRect rcEnd = WindowRect(pMini);
  EXPECT_EQ(rcStart.right, rcEnd.right) << "the right border stays";
  EXPECT_EQ(ptTo.x, rcEnd.left) << "the key ended the resize where it was";
  EXPECT_TRUE(bKeySent);
  EXPECT_EQ(::GetCapture(), (HWND)NULL);
  CRect rcClient;
  pMini->GetClientRect(&rcClient);
  EXPECT_EQ(rcClient.Size(), pBar->m_sizeFloated) << "the bar keeps the new size";
}

TEST_F(FloatingTest, APostedQuitEndsTheFramesResizeAndIsPassedOnOnce) {
  CExtControlBar* pBar = NewBar(915, AFX_IDW_DOCKBAR_TOP);
  pBar->m_sizeFloated = CSize(200, 150);
  pBar->FloatAt(200, 150, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  testing_support::PumpMessages(30);
  const CRect rcStart = WindowRect(pMini);
  const CPoint ptPress(rcStart.left + 1, rcStart.CenterPoint().y);
  ASSERT_EQ(HTLEFT, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptPress.x, ptPress.y)));
  const CPoint ptTo(ptPress.x - 30, ptPress.y);
  Script script({
      [&] { RawMouse(ptPress, 0); return true; },
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pMini->GetResizingHitCode() == HTLEFT; },
      [&] { RawMouse(ptTo, 0); return true; },
      [&] { return WindowRect(pMini).left == ptTo.x; },
      [&] { ::PostQuitMessage(9); return true; },
      [&] { return pMini->GetResizingHitCode() == 0; },
  });
  ASSERT_TRUE(script.Pump()) << "step " << script.StepIndex();
  RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
  testing_support::PumpMessages(30);
  EXPECT_EQ(1, script.QuitsSeen()) << "the quit reaches the loop outside, once";
  EXPECT_EQ(9u, script.QuitCode());
  EXPECT_EQ(::GetCapture(), (HWND)NULL);
  EXPECT_EQ(rcStart.right, WindowRect(pMini).right);
}

TEST_F(FloatingTest, TheFrameStaysReachableOnTheWorkArea) {
  CExtControlBar* pBar = NewBar(906, AFX_IDW_DOCKBAR_TOP);
  pBar->m_sizeFloated = CSize(200, 120);
  pBar->FloatAt(200, 200, CBRS_ALIGN_TOP);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  RECT rcWorkRaw = {};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWorkRaw, 0);
  const CRect rcWork(rcWorkRaw);
  const int c = ::GetSystemMetrics(SM_CYSMCAPTION);

  // Moved wholly above the work area: the top comes back to its top.
  pMini->SetWindowPos(NULL, 300, rcWork.top - 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(rcWork.top, WindowRect(pMini).top);
  // Moved below it: a caption's height stays visible.
  pMini->SetWindowPos(NULL, 300, rcWork.bottom + 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(rcWork.bottom - c, WindowRect(pMini).top);

  // Larger than the work area: it shrinks and moves inside.
  pMini->SetWindowPos(NULL, rcWork.left + 50, rcWork.top + 10, rcWork.Width() + 100,
                      rcWork.Height() + 80, SWP_NOZORDER);
  ASSERT_TRUE(WaitFor([&] {
    CRect rc = WindowRect(pMini);
    return rc.Width() <= rcWork.Width() && rc.Height() <= rcWork.Height() &&
           rcWork.PtInRect(rc.TopLeft()) && rc.right <= rcWork.right && rc.bottom <= rcWork.bottom;
  })) << "fitted: " << WindowRect(pMini).Width() << "x" << WindowRect(pMini).Height();

  // The work area changes while the frame floats on it (a task bar grows):
  // the next move fits the frame to the work area the system now reports
  // for its monitor, not to one it knew before.
  struct RestoreWorkArea {
    RECT rc;
    ~RestoreWorkArea() { ::SystemParametersInfoA(SPI_SETWORKAREA, 0, &rc, 0); }
  } restoreWork{rcWorkRaw};
  for (int nShrink : {0, 200, 120}) {
    SCOPED_TRACE(nShrink);
    pMini->SetWindowPos(NULL, rcWork.left + 40, rcWork.top + 40, 200, 160, SWP_NOZORDER);
    RECT rcNew = rcWork;
    rcNew.bottom -= nShrink;
    ASSERT_TRUE(::SystemParametersInfoA(SPI_SETWORKAREA, 0, &rcNew, 0));
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    ASSERT_TRUE(::GetMonitorInfoA(::MonitorFromWindow(pMini->m_hWnd, MONITOR_DEFAULTTONEAREST), &mi));
    const CRect rcNow(mi.rcWork);
    pMini->SetWindowPos(NULL, rcNow.left + 40, rcNow.bottom - c / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(rcNow.bottom - c, WindowRect(pMini).top);
  }

  // The tracking size never exceeds the work area.
  MINMAXINFO info = {};
  info.ptMaxTrackSize.x = info.ptMaxTrackSize.y = 30000;
  pMini->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_LE(info.ptMaxTrackSize.x, rcWork.Width());
  EXPECT_LE(info.ptMaxTrackSize.y, rcWork.Height());
}

// A floating tool bar (fixed size, dragged in outline) resizes from its
// frame's border through its dock context: no own resize loop runs, the bar
// wraps to the narrower length and the frame fits round it.
TEST_F(FloatingTest, ABorderDragOnAFloatingToolBarWrapsItThroughItsDockContext) {
  static const char kProfile[] = "floating-toolbar-resize-profile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  struct ProfileGuard {
    int nStyle = CExtControlBar::g_nDockingStyle;
    ~ProfileGuard() {
      g_CmdManager->DeleteProfile(kProfile);
      CExtControlBar::g_nDockingStyle = nStyle;
    }
  } guard;
  CExtControlBar::g_nDockingStyle = 0;
  std::vector<UINT> ids;
  for (UINT i = 0; i < 8; ++i) {
    CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, 0x7201 + i);
    ASSERT_NE(nullptr, pCmd);
    pCmd->m_sMenuText.Format("Command &%u", i);
    pCmd->m_sToolbarText.Format("Cmd%u", i);
    ids.push_back(0x7201 + i);
  }
  CExtToolControlBar* pBar = new CExtToolControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("tools", m_pFrame, 0x7200,
                           WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  ASSERT_TRUE(pBar->InitButtonsFromIds(ids.data(), int(ids.size())));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  m_pFrame->RecalcLayout();
  m_pFrame->FloatControlBar(pBar, CPoint(150, 200));
  testing_support::PumpMessages(30);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  ASSERT_TRUE(pBar->IsFixedSizeBar());
  ASSERT_FALSE(pBar->IsLiveDragEnabled());
  const CRect rcStart = WindowRect(pMini);
  const CPoint ptPress(rcStart.right - 1, rcStart.bottom - rcStart.Height() / 3);
  ASSERT_EQ(HTRIGHT, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptPress.x, ptPress.y)));
  const CPoint ptTo(rcStart.left + rcStart.Width() / 2, ptPress.y);
  bool bOwnLoopSeen = false;
  Script script({
      [&] { RawMouse(ptPress, 0); return true; },
      [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return ::GetCapture() == pMini->m_hWnd; },
      [&] { RawMouse(ptTo, 0); return true; },
      [&] {
        bOwnLoopSeen = bOwnLoopSeen || pMini->GetResizingHitCode() != 0;
        return WindowRect(pMini).Width() < rcStart.Width();
      },
      [&] { RawMouse(ptTo, MOUSEEVENTF_LEFTUP); return true; },
      [&] { return ::GetCapture() == NULL; },
  });
  ASSERT_TRUE(script.Pump()) << "step " << script.StepIndex();
  const CRect rcEnd = WindowRect(pMini);
  EXPECT_FALSE(bOwnLoopSeen) << "the dock context resized, not the frame's own loop";
  EXPECT_EQ(rcStart.left, rcEnd.left) << "the left border stays";
  EXPECT_LT(rcEnd.Width(), rcStart.Width());
  EXPECT_GT(rcEnd.Height(), rcStart.Height()) << "the buttons wrapped into more rows";
}

// A press on the bar itself inside its floating frame moves the frame exactly
// as a press on the frame's caption does: after a drag by either, the frame
// has moved as far from where the pointer holds it.
TEST_F(FloatingTest, APressOnTheBarInItsFloatingFrameDragsTheFrameAsItsCaptionDoes) {
  struct StyleKeeper {
    int nOld = CExtControlBar::g_nDockingStyle;
    ~StyleKeeper() { CExtControlBar::g_nDockingStyle = nOld; }
  } keeper;
  CExtControlBar::g_nDockingStyle = 0;  // outline docking
  // No child, so that the press lands on the bar's own client area.
  CExtControlBar* pBar = new CExtControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("bar", m_pFrame, 906, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
  pBar->EnableDocking(CBRS_ALIGN_ANY);
  ASSERT_TRUE(pBar->DockIntoFrameSide(AFX_IDW_DOCKBAR_TOP, false));
  pBar->m_sizeFloated = CSize(200, 150);
  // Float it below the dock site, so that every drop lands away from its edges.
  const CRect rcSite = WindowRect(m_pFrame);
  pBar->FloatAt(rcSite.left + 40, rcSite.bottom + 20, CBRS_ALIGN_TOP);
  ASSERT_NE(nullptr, FloatingFrameOf(pBar));
  ASSERT_TRUE(WaitFor([&] { return !FloatingFrameOf(pBar)->GetCaptionRect().IsRectEmpty(); }));

  // Drags the frame by 60, 10 from the press point; answers how far the frame
  // moved beyond the pointer's travel.
  auto drag = [&](CPoint ptPress) -> CPoint {
    const CRect rcBefore = WindowRect(FloatingFrameOf(pBar));
    const CPoint ptDrop(ptPress.x + 60, ptPress.y + 10);
    Script script({
        [&] { RawMouse(ptPress, 0); return true; },
        [&] { RawMouse(ptPress, MOUSEEVENTF_LEFTDOWN); return true; },
        [&] { RawMouse(CPoint(ptPress.x + 5, ptPress.y + 5), 0); return true; },
        [&] { return CExtControlBar::GetDraggedBar() == pBar; },
        [&] { RawMouse(ptDrop, 0); return true; },
        [&] { return CExtControlBar::g_DragState.m_rcArea.PtInRect(ptDrop) != FALSE; },
        [&] { RawMouse(ptDrop, MOUSEEVENTF_LEFTUP); return true; },
        [&] { return CExtControlBar::GetDraggedBar() == NULL; },
    });
    EXPECT_TRUE(script.Pump()) << "step " << script.StepIndex();
    testing_support::PumpMessages(30);
    CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
    if (pMini == NULL) return CPoint(-9999, -9999);
    const CRect rcAfter = WindowRect(pMini);
    return CPoint(rcAfter.left - rcBefore.left - 60, rcAfter.top - rcBefore.top - 10);
  };
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  const CRect rcMini = WindowRect(pMini);
  const CRect rcCaption = pMini->GetCaptionRect();
  const CPoint ptCaption(rcMini.left + rcCaption.left + 30, rcMini.top + rcCaption.CenterPoint().y);
  ASSERT_EQ(HTCAPTION, pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
  const CPoint jumpByCaption = drag(ptCaption);
  ASSERT_NE(nullptr, FloatingFrameOf(pBar)) << "still floating";

  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  pBar->ClientToScreen(&rcClient);
  const CPoint ptInside(rcClient.left + 30, rcClient.top + 30);
  ASSERT_EQ(pBar->m_hWnd, ::WindowFromPoint(ptInside)) << "the press lands on the bar";
  const CPoint jumpByBar = drag(ptInside);
  ASSERT_NE(nullptr, FloatingFrameOf(pBar)) << "still floating";
  EXPECT_EQ(jumpByCaption, jumpByBar) << "the bar's press holds the frame as its caption does";
}

// A page taken out of a tabbed container goes back among its pages, at the
// tab it had, also when the container went with the page's leaving (two
// pages); a bar that floated beyond the screen's edge floats again whole on
// the work area.
TEST_F(FloatingTest, APageFloatedOutOfItsContainerDocksBackAsATabAndFloatsAgainWhole) {
  for (int nPages : {3, 2}) {
    SCOPED_TRACE(nPages == 3 ? "the container stays" : "the container went");
    if (nPages == 2) {  // a frame of its own for each case
      m_pFrame->DestroyWindow();
      SetUp();
    }
    CExtControlBar* pFirst = NewBar(931, AFX_IDW_DOCKBAR_RIGHT);
    CExtControlBar* pPage = NewBar(932, AFX_IDW_DOCKBAR_LEFT);
    ASSERT_TRUE(pFirst->DockIntoTabbedContainer(pPage, -1, m_pFrame, true));
    if (nPages == 3) {
      CExtControlBar* pLast = NewBar(933, AFX_IDW_DOCKBAR_LEFT);
      ASSERT_TRUE(pFirst->DockIntoTabbedContainer(pLast, -1, m_pFrame, true));
    }
    testing_support::PumpMessages(30);
    ASSERT_NE(nullptr, pPage->GetTabbedContainer());
    ASSERT_EQ(1, pPage->GetTabbedContainer()->GetBarTabIndex(pPage));

    // Floated as a drag out of the strip floats it, then docked back.
    pPage->FloatAt(200, 150, CBRS_ALIGN_TOP);
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    ASSERT_NE(nullptr, FloatingFrameOf(pPage));
    ASSERT_EQ(nPages == 2, pFirst->GetTabbedContainer() == nullptr) << "a container of one page goes";
    pPage->SwitchDockedFloating();
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    ASSERT_FALSE(pPage->IsInFloatingFrame());
    ASSERT_NE(nullptr, pPage->GetTabbedContainer()) << "a tab again";
    EXPECT_EQ(pFirst->GetTabbedContainer(), pPage->GetTabbedContainer()) << "beside the page it left";
    EXPECT_EQ(1, pPage->GetTabbedContainer()->GetBarTabIndex(pPage)) << "at its tab";
    EXPECT_TRUE(pPage->GetTabbedContainer()->IsRightDocked()) << "where the container was";
  }

  // Beyond the screen's left edge, floated again by the double click's
  // switch: back whole on the work area.
  CExtControlBar* pBar = NewBar(934, AFX_IDW_DOCKBAR_TOP);
  pBar->FloatAt(-60, 120, CBRS_ALIGN_TOP);
  testing_support::PumpMessages(30);
  ASSERT_NE(nullptr, FloatingFrameOf(pBar));
  pBar->SwitchDockedFloating();
  testing_support::PumpMessages(30);
  ASSERT_FALSE(pBar->IsInFloatingFrame());
  pBar->SwitchDockedFloating();
  testing_support::PumpMessages(30);
  CExtMiniDockFrameWnd* pMini = FloatingFrameOf(pBar);
  ASSERT_NE(nullptr, pMini);
  RECT rcWork = {};
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
  const CRect rcMini = WindowRect(pMini);
  EXPECT_GE(rcMini.left, rcWork.left) << "its caption is whole";
  EXPECT_GE(rcMini.top, rcWork.top);
  EXPECT_LE(rcMini.right, rcWork.right);
  EXPECT_EQ(120, rcMini.top) << "only as far as it takes";
}
