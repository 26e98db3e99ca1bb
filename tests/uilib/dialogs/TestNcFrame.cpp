// The skinned non-client frame, against a test painter that skins frames with
// fixed metrics: switching painters on a live dialog, the region and the
// border style, hit areas, caption buttons through real input, double clicks,
// the system-command filter, the frame icon, and screenshots.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using dialog_tests::CTestDialogPainter;
using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using dialog_tests::WindowRect;
namespace input = testing_support::input;

namespace {

typedef CExtNCW<CExtResizableDialog> CSkinnedDialog;
const int kBorder = CTestDialogPainter::kBorder;
const int kCaption = CTestDialogPainter::kCaption;

bool HasRegion(HWND hWnd) {
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const int nType = ::GetWindowRgn(hWnd, hRgn);
  ::DeleteObject(hRgn);
  return nType != ERROR;
}

// A skinned dialog on screen, active, with the test painter installed.
class NcFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pPainter = new CTestDialogPainter;
    m_pScoped.reset(new ScopedPainter(m_pPainter));
  }
  void TearDown() override {
    for (auto& p : m_dialogs)
      if (p->GetSafeHwnd() != NULL) p->DestroyWindow();
    m_dialogs.clear();
    m_pScoped.reset();
  }
  CSkinnedDialog* Open(UINT nIDTemplate = IDD_DT_RESIZABLE) {
    m_dialogs.emplace_back(new CSkinnedDialog(nIDTemplate, NULL));
    CSkinnedDialog* pDlg = m_dialogs.back().get();
    if (!pDlg->Create(nIDTemplate)) return NULL;
    pDlg->SetWindowPos(NULL, 120, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pDlg->ShowWindow(SW_SHOW);
    pDlg->SetForegroundWindow();
    testing_support::PumpMessages(80);
    return pDlg;
  }
  // A point of a caption button in screen coordinates.
  POINT ButtonPoint(CSkinnedDialog* pDlg, UINT nSC) {
    RECT rc;
    pDlg->GetCaptionButtonRect(rc, nSC);
    const CRect rcWnd = WindowRect(pDlg->m_hWnd);
    return CPoint(rcWnd.left + (rc.left + rc.right) / 2, rcWnd.top + (rc.top + rc.bottom) / 2);
  }
  LRESULT HitTestAt(CSkinnedDialog* pDlg, POINT pt) {
    ::SetCursorPos(pt.x, pt.y);
    return ::SendMessage(pDlg->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  }
  CTestDialogPainter* m_pPainter = NULL;
  std::unique_ptr<ScopedPainter> m_pScoped;
  std::vector<std::unique_ptr<CSkinnedDialog>> m_dialogs;
};

}  // namespace

TEST_F(NcFrameTest, TheSkinReplacesThePlatformFrameAndComesBackAfterAnotherLook) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  auto expectSkinned = [&] {
    EXPECT_TRUE(pDlg->IsNcFrameActive());
    EXPECT_EQ(0u, pDlg->GetStyle() & WS_BORDER);
    EXPECT_TRUE(HasRegion(hDlg));
    // The client area is the window less the skin's borders and caption.
    const CRect rcWnd = WindowRect(hDlg);
    RECT rcClient;
    pDlg->GetClientRect(&rcClient);
    EXPECT_EQ(rcWnd.Width() - 2 * kBorder, rcClient.right);
    EXPECT_EQ(rcWnd.Height() - 2 * kBorder - kCaption, rcClient.bottom);
  };
  expectSkinned();
  EXPECT_GT(m_pPainter->CountCalls("DrawNcFrame"), 0);
  EXPECT_EQ(0u, pDlg->m_dwSavedStyle & ~pDlg->GetStyle() & ~DWORD(WS_BORDER));

  // Another look: the platform's caption, no region.
  m_pPainter = NULL;
  g_PaintManager.SelectPainter(new CExtPaintManager);
  EXPECT_FALSE(pDlg->IsNcFrameActive());
  EXPECT_EQ(DWORD(WS_BORDER), pDlg->GetStyle() & WS_BORDER);
  EXPECT_FALSE(HasRegion(hDlg));
  EXPECT_GT(::GetSystemMetrics(SM_CYCAPTION), 0);
  POINT ptClient = {0, 0};
  pDlg->ClientToScreen(&ptClient);
  EXPECT_GE(ptClient.y - WindowRect(hDlg).top, ::GetSystemMetrics(SM_CYCAPTION));
  // No cover window is left behind.
  EXPECT_EQ(nullptr, ::FindWindowExA(NULL, NULL, "Static", ""));

  // And back.
  m_pPainter = new CTestDialogPainter;
  g_PaintManager.SelectPainter(m_pPainter);
  expectSkinned();
}

// While a look switch lays the frame out again, the screen shows the frame
// as it was: the cover over it carries the frame's own picture from the
// moment it shows, never a blank or black window.
namespace {

HWND g_hCoverTestDlg = NULL;
COLORREF g_clrSeenDuringSwitch = CLR_INVALID;
bool g_bCoverShownDuringSwitch = false;

LRESULT CALLBACK SeeScreenDuringSwitch(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode == HC_ACTION && pMsg->hwnd == g_hCoverTestDlg && pMsg->message == WM_STYLECHANGED &&
      g_clrSeenDuringSwitch == CLR_INVALID) {
    // The frame's style goes back to the platform's here, with the cover shown.
    const HWND hWndCover = ::FindWindowExA(NULL, NULL, "Static", "");
    g_bCoverShownDuringSwitch = hWndCover != NULL && ::IsWindowVisible(hWndCover) &&
                                ::GetWindow(hWndCover, GW_OWNER) == g_hCoverTestDlg;
    const CRect rc = WindowRect(g_hCoverTestDlg);
    testing_support::DibSurface shot(1, 1);
    const HDC hScreen = ::GetDC(NULL);
    ::BitBlt(shot.dc(), 0, 0, 1, 1, hScreen, rc.CenterPoint().x, rc.CenterPoint().y, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    g_clrSeenDuringSwitch = shot.Pixel(0, 0);
  }
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

}  // namespace

TEST_F(NcFrameTest, DuringALookSwitchTheScreenShowsTheFrameAsItWas) {
  const COLORREF clrDialog = RGB(10, 140, 60);
  m_pPainter->m_clrDialog = clrDialog;
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  const CPoint ptCenter = WindowRect(pDlg->m_hWnd).CenterPoint();
  auto screenAtCenter = [&] {
    testing_support::DibSurface shot(1, 1);
    testing_support::FlushToScreen();
    const HDC hScreen = ::GetDC(NULL);
    ::BitBlt(shot.dc(), 0, 0, 1, 1, hScreen, ptCenter.x, ptCenter.y, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    return shot.Pixel(0, 0);
  };
  ASSERT_TRUE(WaitFor([&] { return screenAtCenter() == clrDialog; }));

  g_hCoverTestDlg = pDlg->m_hWnd;
  g_clrSeenDuringSwitch = CLR_INVALID;
  g_bCoverShownDuringSwitch = false;
  const HHOOK hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &SeeScreenDuringSwitch, NULL, ::GetCurrentThreadId());
  ASSERT_NE(HHOOK(NULL), hHook);
  m_pPainter = NULL;
  g_PaintManager.SelectPainter(new CExtPaintManager);
  ::UnhookWindowsHookEx(hHook);
  g_hCoverTestDlg = NULL;

  EXPECT_TRUE(g_bCoverShownDuringSwitch);
  EXPECT_EQ(clrDialog, g_clrSeenDuringSwitch) << std::hex << g_clrSeenDuringSwitch;
  EXPECT_EQ(nullptr, ::FindWindowExA(NULL, NULL, "Static", ""));
}

TEST_F(NcFrameTest, HitAreasOfTheFrame) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  const CRect rc = WindowRect(pDlg->m_hWnd);
  struct Row {
    const char* name;
    POINT pt;
    LRESULT ht;
  } rows[] = {
      {"left edge", {rc.left + 1, rc.top + 60}, HTLEFT},
      {"right edge", {rc.right - 2, rc.top + 60}, HTRIGHT},
      {"bottom edge", {rc.left + 60, rc.bottom - 2}, HTBOTTOM},
      {"top-left corner", {rc.left + 1, rc.top + 1}, HTTOPLEFT},
      {"bottom-right corner", {rc.right - 2, rc.bottom - 2}, HTBOTTOMRIGHT},
      {"icon", {rc.left + kBorder + 8, rc.top + kBorder + 12}, HTSYSMENU},
      {"caption", {rc.left + 80, rc.top + kBorder + 10}, HTCAPTION},
      {"close button", ButtonPoint(pDlg, SC_CLOSE), HTCAPTION},
      {"client", {rc.left + 60, rc.top + 80}, HTCLIENT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.ht, HitTestAt(pDlg, r.pt));
  }
  // The part under the cursor was reported for the platform's cursor.
  HitTestAt(pDlg, CPoint(rc.left + 1, rc.top + 60));
  EXPECT_EQ(HTLEFT, pDlg->m_nLastHoverHT);
  // A maximised window has no sizing areas.
  pDlg->ShowWindow(SW_MAXIMIZE);
  const CRect rcMax = WindowRect(pDlg->m_hWnd);
  EXPECT_NE(HTLEFT, HitTestAt(pDlg, CPoint(rcMax.left + 1, rcMax.top + 60)));
}

TEST_F(NcFrameTest, CaptionButtonsTrackTheMouse) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  auto lastFrame = [&] { return m_pPainter->m_ncFrames.back(); };

  // Hover: the button draws hot, the host takes the capture, the tip shows.
  input::MoveTo(ButtonPoint(pDlg, SC_CLOSE));
  ASSERT_TRUE(WaitFor([&] { return pDlg->m_nNcHoverSC == SC_CLOSE; }));
  EXPECT_EQ(2, lastFrame().nStateClose);
  EXPECT_EQ(1, lastFrame().nStateMinimize);
  EXPECT_EQ(hDlg, ::GetCapture());
  EXPECT_TRUE(WaitFor([&] { return pDlg->GetCaptionButtonTip()->IsShown(); }));
  EXPECT_EQ(std::string("Close"), std::string(pDlg->GetCaptionButtonTip()->GetText()));

  // Pressed, moved off and released: nothing happens, the capture goes.
  input::ButtonDown(ButtonPoint(pDlg, SC_CLOSE));
  ASSERT_TRUE(WaitFor([&] { return pDlg->m_nNcPressedSC == SC_CLOSE; }));
  EXPECT_EQ(3, lastFrame().nStateClose);
  const CRect rc = WindowRect(hDlg);
  input::MoveTo(CPoint(rc.left + 60, rc.top + 80));
  EXPECT_EQ(3, lastFrame().nStateClose);  // drawn pressed while held
  input::ButtonUp(CPoint(rc.left + 60, rc.top + 80));
  ASSERT_TRUE(WaitFor([&] { return pDlg->m_nNcPressedSC == 0; }));
  EXPECT_TRUE(::IsWindowVisible(hDlg));
  EXPECT_NE(hDlg, ::GetCapture());
  EXPECT_EQ(1, lastFrame().nStateClose);

  // Maximize, then the same button restores with the tip "Restore".
  input::Click(ButtonPoint(pDlg, SC_MAXIMIZE));
  ASSERT_TRUE(WaitFor([&] { return ::IsZoomed(hDlg) != FALSE; }));
  input::MoveTo(CPoint(ButtonPoint(pDlg, SC_MAXIMIZE).x, ButtonPoint(pDlg, SC_MAXIMIZE).y + 1));
  ASSERT_TRUE(WaitFor([&] { return pDlg->GetCaptionButtonTip()->IsShown(); }));
  EXPECT_EQ(std::string("Restore"), std::string(pDlg->GetCaptionButtonTip()->GetText()));
  EXPECT_TRUE(lastFrame().bZoomed);
  input::Click(ButtonPoint(pDlg, SC_MAXIMIZE));
  ASSERT_TRUE(WaitFor([&] { return !::IsZoomed(hDlg); }));

  // Minimize, then restore from outside.
  input::Click(ButtonPoint(pDlg, SC_MINIMIZE));
  ASSERT_TRUE(WaitFor([&] { return ::IsIconic(hDlg) != FALSE; }));
  pDlg->ShowWindow(SW_RESTORE);
  testing_support::PumpMessages(50);

  // Close: the dialog ends (a modeless dialog hides).
  input::Click(ButtonPoint(pDlg, SC_CLOSE));
  EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(hDlg); }));
}

TEST_F(NcFrameTest, TheIconOpensTheSystemMenuAndTheFrameFollowsActivation) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  EXPECT_TRUE(m_pPainter->m_ncFrames.back().bActive);
  const CRect rc = WindowRect(pDlg->m_hWnd);
  dialog_tests::ClickRaw(CPoint(rc.left + kBorder + 8, rc.top + kBorder + 12));
  ASSERT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  RECT rcMenu;
  ::GetWindowRect(CExtPopupMenuWnd::g_TrackingState.GetTopMenu()->m_hWnd, &rcMenu);
  POINT ptClient = {0, 0};
  pDlg->ClientToScreen(&ptClient);
  EXPECT_EQ(ptClient.y, rcMenu.top);
  CExtPopupMenuWnd::CancelMenuTracking();

  // Another window takes the activation: the frame is drawn inactive.
  testing_support::TestWindow other;
  other.ShowAndWait();
  ASSERT_TRUE(WaitFor([&] { return !m_pPainter->m_ncFrames.back().bActive; }));
  EXPECT_FALSE(pDlg->IsHostActive());
}

// The frame follows its activation in every look, so that a switch back to
// a look that skins it draws the state it has then.
TEST_F(NcFrameTest, AfterALookSwitchTheFrameIsDrawnInTheActivationItHasThen) {
  testing_support::TestWindow other;
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == pDlg->m_hWnd; }));
  EXPECT_TRUE(m_pPainter->m_ncFrames.back().bActive);
  const struct {
    const char* pszName;
    HWND hWndActive;
    bool bActive;
  } kCases[] = {
      {"another window took the activation in the other look", other.hwnd(), false},
      {"the dialog took it back in the other look", pDlg->m_hWnd, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pszName);
    m_pPainter = NULL;
    g_PaintManager.SelectPainter(new CExtPaintManager);
    ASSERT_FALSE(pDlg->IsNcFrameActive());
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(c.hWndActive);
      return ::GetForegroundWindow() == c.hWndActive;
    }));
    m_pPainter = new CTestDialogPainter;
    g_PaintManager.SelectPainter(m_pPainter);
    EXPECT_EQ(c.bActive, pDlg->IsHostActive());
    EXPECT_TRUE(WaitFor([&] {
      return !m_pPainter->m_ncFrames.empty() && m_pPainter->m_ncFrames.back().bActive == c.bActive;
    }));
  }
}

TEST_F(NcFrameTest, WithoutAMaximizeBoxNothingMaximizes) {
  CSkinnedDialog* pDlg = Open(IDD_DT_NO_MAXIMIZE);
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  EXPECT_EQ(0, m_pPainter->m_ncFrames.back().nStateMaxRestore);
  const CRect rc = WindowRect(hDlg);
  // The double click is watched as the thread retrieves it, so that the
  // check below follows its handling rather than a fixed time.
  static int s_nDoubleClicks;
  s_nDoubleClicks = 0;
  HHOOK hHook = ::SetWindowsHookExA(
      WH_GETMESSAGE,
      [](int nCode, WPARAM wParam, LPARAM lParam) -> LRESULT {
        const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg->message == WM_NCLBUTTONDBLCLK)
          ++s_nDoubleClicks;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
      },
      NULL, ::GetCurrentThreadId());
  ASSERT_NE(nullptr, hHook);
  dialog_tests::ClickRaw(CPoint(rc.left + 70, rc.top + kBorder + 10), true);
  const bool bSeen = WaitFor([&] { return s_nDoubleClicks > 0; });
  ::UnhookWindowsHookEx(hHook);
  ASSERT_TRUE(bSeen) << "the double click never arrived";
  EXPECT_FALSE(::IsZoomed(hDlg));
  ::SendMessage(hDlg, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_FALSE(::IsZoomed(hDlg));
  // A caption drag (SC_MOVE with position bits) is another command: allowed.
  EXPECT_TRUE(pDlg->IsSysCommandAvailable(SC_MOVE | HTCAPTION));
  // Minimised through its placement when the frame is told to.
  pDlg->m_nNcFrameState |= CExtNcFrameImpl::__ENCS_MINMAX_BY_PLACEMENT;
  ::SendMessage(hDlg, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(::IsIconic(hDlg));
  ::SendMessage(hDlg, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(::IsIconic(hDlg));
}

TEST_F(NcFrameTest, CaptionDoubleClickMaximizesAndRestores) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  const CRect rc = WindowRect(hDlg);
  dialog_tests::ClickRaw(CPoint(rc.left + 70, rc.top + kBorder + 10), true);
  ASSERT_TRUE(WaitFor([&] { return ::IsZoomed(hDlg) != FALSE; }));
  const CRect rcMax = WindowRect(hDlg);
  dialog_tests::ClickRaw(CPoint(rcMax.left + 70, rcMax.top + kBorder + 10), true);
  ASSERT_TRUE(WaitFor([&] { return !::IsZoomed(hDlg); }));
  // The host's style is as it was around the double clicks.
  EXPECT_EQ(0u, pDlg->GetStyle() & WS_BORDER);
}

TEST_F(NcFrameTest, MaximizedSizeIsLimitedToTheWorkAreaAndTheBorders) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForWindow(areas, pDlg);
  MINMAXINFO mmi = {};
  mmi.ptMaxSize.x = mmi.ptMaxSize.y = 100000;
  mmi.ptMaxPosition.x = mmi.ptMaxPosition.y = -100;
  ::SendMessage(pDlg->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  const bool bNoTaskBar = areas.m_rcWorkArea == areas.m_rcMonitor;
  EXPECT_EQ(areas.m_rcWorkArea.Width() + 2 * kBorder, mmi.ptMaxSize.x);
  EXPECT_EQ(areas.m_rcWorkArea.Height() + 2 * kBorder - (bNoTaskBar ? 1 : 0), mmi.ptMaxSize.y);
  if (bNoTaskBar) {
    EXPECT_GE(mmi.ptMaxPosition.x, areas.m_rcWorkArea.left);
    EXPECT_GE(mmi.ptMaxPosition.y, areas.m_rcWorkArea.top);
  }
}

TEST_F(NcFrameTest, FrameIconStylesAndTheFrameQuery) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  // A 32 x 32 small icon is shown at 16 x 16.
  HICON hIcon = static_cast<HICON>(::LoadImageA(NULL, MAKEINTRESOURCEA(32512), IMAGE_ICON, 32, 32, LR_SHARED));
  ASSERT_NE(nullptr, hIcon);
  pDlg->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
  EXPECT_EQ(CSize(16, 16), pDlg->m_iconFrame.GetSize());
  pDlg->SendMessage(WM_NCPAINT, 0, 0);
  EXPECT_TRUE(m_pPainter->m_ncFrames.back().bIcon);

  // The skinned frame stays left to right.
  pDlg->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  EXPECT_EQ(0u, pDlg->GetExStyle() & WS_EX_LAYOUTRTL);

  // The frame is found from a child control, only while it is active.
  HWND hEdit = ::GetDlgItem(hDlg, IDC_DT_EDIT);
  EXPECT_EQ(static_cast<CExtNcFrameImpl*>(pDlg), CExtNcFrameImpl::FindNcFrameImpl(hEdit));
  m_pPainter->m_bSkinFrames = false;
  EXPECT_EQ(nullptr, CExtNcFrameImpl::FindNcFrameImpl(hEdit));
  m_pPainter->m_bSkinFrames = true;
}

TEST_F(NcFrameTest, AWindowWithoutACaptionGetsNoRegion) {
  CSkinnedDialog* pDlg = Open(IDD_DT_NO_CAPTION);
  ASSERT_NE(nullptr, pDlg);
  EXPECT_EQ(0u, pDlg->m_dwSavedStyle & WS_BORDER);
  EXPECT_FALSE(HasRegion(pDlg->m_hWnd));
  EXPECT_EQ(0, m_pPainter->CountCalls("CreateNcFrameRegion"));
}

namespace {

// A window joining the caption: it takes the caption band, hides the close
// button and cuts a square out of the frame's region.
class TestPartner : public CExtNcFrameImpl::IExtNcFrameImplBridge {
 public:
  HWND m_hWnd = NULL;
  int m_nPaintNcExtra = 0;
  HWND GetBridgeHostHwnd() const override { return m_hWnd; }
  bool IsBridgeEnabled() const override { return true; }
  void PaintNcExtra(CDC&, CRect, CRect) override { ++m_nPaintNcExtra; }
  void PaintCaptionText(CDC&, LPCTSTR, CRect) override {}
  HRGN AdjustWindowRegion() override { return m_hRgn; }
  HRGN GetTopLeftSizingRegion() override { return NULL; }
  bool GetCaptionButtonRect(UINT nSC, RECT* pRect) override {
    if (nSC != SC_CLOSE) return false;
    ::SetRect(pRect, -32761, -32761, -32760, -32760);
    return true;
  }
  bool GetNcPartRect(RECT*, int, bool, bool, bool, MINMAXINFO*) override { return false; }
  bool QueryIconRect(RECT*) override { return true; }
  bool LayoutCaption(RECT*, UINT*) override { return true; }
  HRGN m_hRgn = ::CreateRectRgn(40, 0, 60, 10);
  ~TestPartner() override { ::DeleteObject(m_hRgn); }
};

// A frame whose option keeps the platform's hit test and painting.
class COptionDialog : public CSkinnedDialog {
 public:
  COptionDialog() : CSkinnedDialog(IDD_DT_RESIZABLE, NULL) {}
  bool QueryNcOption() const override { return true; }
};

}  // namespace

TEST_F(NcFrameTest, APartnerJoinsTheCaption) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  TestPartner partner;
  partner.m_hWnd = ::GetDlgItem(hDlg, IDC_DT_EDIT);
  ASSERT_EQ(static_cast<CExtNcFrameImpl*>(pDlg),
            CExtNcFrameImpl::FindNcFrameImpl(partner.m_hWnd, &partner));
  EXPECT_EQ(&partner, pDlg->m_pNcFrameBridge);
  pDlg->RecalcNcFrame();
  pDlg->UpdateWindowRegion(NULL);
  // The client area reaches up into the caption band.
  POINT ptClient = {0, 0};
  pDlg->ClientToScreen(&ptClient);
  EXPECT_EQ(kBorder, ptClient.y - WindowRect(hDlg).top);
  // The close button went off screen, and the partner's square out of the
  // region.
  RECT rcClose;
  pDlg->GetCaptionButtonRect(rcClose, SC_CLOSE);
  EXPECT_EQ(-32761, rcClose.left);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(hDlg, hRgn));
  EXPECT_FALSE(::PtInRegion(hRgn, 50, 5));
  EXPECT_TRUE(::PtInRegion(hRgn, 80, 5));
  ::DeleteObject(hRgn);
  pDlg->SendMessage(WM_NCPAINT, 0, 0);
  EXPECT_GT(partner.m_nPaintNcExtra, 0);
  pDlg->DestroyWindow();
}

TEST_F(NcFrameTest, AnOptionFrameWithoutInsetsLeavesTheWholeWindowToTheClient) {
  COptionDialog dlg;
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  const CRect rcWnd = WindowRect(dlg.m_hWnd);
  RECT rcClient;
  dlg.GetClientRect(&rcClient);
  EXPECT_EQ(rcWnd.Size(), CRect(rcClient).Size());
  const int nBefore = m_pPainter->CountCalls("DrawNcFrame");
  dlg.SendMessage(WM_NCPAINT, 0, 0);
  EXPECT_EQ(nBefore, m_pPainter->CountCalls("DrawNcFrame"));
  dlg.DestroyWindow();
}

TEST_F(NcFrameTest, ScreenshotsAtTwoSizes) {
  CSkinnedDialog* pDlg = Open();
  ASSERT_NE(nullptr, pDlg);
  m_pPainter->m_bThemedBackground = true;
  m_pPainter->m_clrDialog = m_pPainter->m_clrBackground;
  pDlg->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const CRect rc = WindowRect(pDlg->m_hWnd);
  const struct {
    int cx, cy;
    const char* file;
  } shots[] = {{rc.Width(), rc.Height(), "skinned-dialog-small.png"},
               {rc.Width() + 180, rc.Height() + 120, "skinned-dialog-large.png"}};
  for (const auto& shot : shots) {
    pDlg->SetWindowPos(NULL, 0, 0, shot.cx, shot.cy, SWP_NOMOVE | SWP_NOZORDER);
    testing_support::DibSurface surface(shot.cx, shot.cy);
    // The screen is read until the frame's colour shows at its new size.
    WaitFor([&] {
      testing_support::CaptureScreen(pDlg->m_hWnd, surface);
      return surface.Pixel(shot.cx - 2, shot.cy / 2) == RGB(52, 92, 160) &&
             surface.Pixel(shot.cx / 2, shot.cy - 2) == RGB(52, 92, 160);
    });
    // The frame's colour runs along the borders.
    EXPECT_EQ(RGB(52, 92, 160), surface.Pixel(1, shot.cy / 2));
    EXPECT_EQ(RGB(52, 92, 160), surface.Pixel(shot.cx - 2, shot.cy / 2));
    EXPECT_EQ(RGB(52, 92, 160), surface.Pixel(shot.cx / 2, shot.cy - 2));
    surface.SavePng(shot.file);
  }
}

// The Office 2007 look's own frame skin on a live dialog: the frame takes over,
// its buttons work, and screenshots at two sizes show it.
TEST(NcFrameOffice2007, LunaBlueSkinsTheDialog) {
  ScopedPainter scoped(new CExtPaintManagerOffice2007_R2_LunaBlue);
  CSkinnedDialog dlg(IDD_DT_RESIZABLE, NULL);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.SetWindowPos(NULL, 120, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  dlg.ShowWindow(SW_SHOW);
  dlg.SetForegroundWindow();
  testing_support::PumpMessages(100);
  HWND hDlg = dlg.m_hWnd;
  ASSERT_TRUE(dlg.IsNcFrameActive());
  EXPECT_EQ(0u, dlg.GetStyle() & WS_BORDER);
  EXPECT_TRUE(HasRegion(hDlg));
  RECT rcClose;
  dlg.GetCaptionButtonRect(rcClose, SC_CLOSE);
  ASSERT_FALSE(::IsRectEmpty(&rcClose));

  const CRect rc = WindowRect(hDlg);
  const struct {
    int cx, cy;
    const char* file;
  } shots[] = {{rc.Width(), rc.Height(), "luna-blue-dialog-small.png"},
               {rc.Width() + 180, rc.Height() + 120, "luna-blue-dialog-large.png"}};
  for (const auto& shot : shots) {
    dlg.SetWindowPos(NULL, 0, 0, shot.cx, shot.cy, SWP_NOMOVE | SWP_NOZORDER);
    testing_support::DibSurface surface(shot.cx, shot.cy);
    // The caption band is the skin's, not the dialog face: the screen is
    // read until it shows so at the new size (its right end).
    POINT ptClient = {0, 0};
    dlg.ClientToScreen(&ptClient);
    const int yCaption = (ptClient.y - WindowRect(hDlg).top) / 2;
    auto isCaption = [&](COLORREF clr) {
      return clr != ::GetSysColor(COLOR_BTNFACE) && clr != ::GetSysColor(COLOR_ACTIVECAPTION);
    };
    WaitFor([&] {
      testing_support::CaptureScreen(hDlg, surface);
      return isCaption(surface.Pixel(shot.cx / 2, yCaption)) &&
             isCaption(surface.Pixel(shot.cx - 60, yCaption));
    });
    EXPECT_NE(::GetSysColor(COLOR_BTNFACE), surface.Pixel(shot.cx / 2, yCaption));
    EXPECT_NE(::GetSysColor(COLOR_ACTIVECAPTION), surface.Pixel(shot.cx / 2, yCaption));
    surface.SavePng(shot.file);
  }

  // The maximize button works through real input.
  RECT rcMax;
  dlg.GetCaptionButtonRect(rcMax, SC_MAXIMIZE);
  const CRect rcWnd = WindowRect(hDlg);
  input::MoveTo(CPoint(rcWnd.left + (rcMax.left + rcMax.right) / 2, rcWnd.top + (rcMax.top + rcMax.bottom) / 2));
  input::Click(CPoint(rcWnd.left + (rcMax.left + rcMax.right) / 2, rcWnd.top + (rcMax.top + rcMax.bottom) / 2));
  EXPECT_TRUE(WaitFor([&] { return ::IsZoomed(hDlg) != FALSE; }));
  dlg.DestroyWindow();
}
