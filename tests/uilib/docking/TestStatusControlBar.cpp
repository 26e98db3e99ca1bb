// The status bar: panes laid out from indicators by the native control and
// updated by the frame's idle pass, the panes painted through the painter in
// three looks (saved as status-bar-<look>.png for people to look at), the
// size grip's hits and its drag, tips over panes, embedded controls, and
// command status texts in pane 0.
#include "uilib/docking/CExtStatusControlBar.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "classlib/CFrameWnd.h"
#include "tests/support/SceneLegibility.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

// Unreadable pairs of this program's scenes still to mend.
const std::vector<std::string> kKnownUnreadableScenes = {
#include "SceneLegibilityKnown.inc"
};

const UINT kIdCaps = 0x7101, kIdIcon = 0x7102, kIdOff = 0x7103, kIdEdit = 0x7104;
const UINT kIdOpen = 0x7201;  // a command with a status text
const COLORREF kBack = RGB(1, 2, 3);

// A frame whose update handler sets the first indicator's text and state.
class CStatusFrame : public CFrameWnd {
 public:
  bool m_bCapsEnabled = true;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nID == kIdCaps && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
      pCmdUI->SetText("CAPS");
      pCmdUI->Enable(m_bCapsEnabled);
      return TRUE;
    }
    if (nID == kIdOpen && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != NULL) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    if (nID == kIdOpen && nCode == int(CN_COMMAND)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
};

const auto& kLooks = screenshot_looks::kThreeLooks;

HICON SolidIcon(COLORREF clr) {
  HDC hDC = ::GetDC(NULL);
  HBITMAP hColor = ::CreateCompatibleBitmap(hDC, 16, 16);
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, NULL);
  HDC hMem = ::CreateCompatibleDC(hDC);
  HGDIOBJ hOld = ::SelectObject(hMem, hColor);
  RECT rc = {0, 0, 16, 16};
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hMem, &rc, hBrush);
  ::SelectObject(hMem, hMask);
  ::PatBlt(hMem, 0, 0, 16, 16, BLACKNESS);  // opaque everywhere
  ::SelectObject(hMem, hOld);
  ::DeleteObject(hBrush);
  ::DeleteDC(hMem);
  ::ReleaseDC(NULL, hDC);
  ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  return hIcon;
}

// A child that paints itself green: an embedded control easy to find.
HWND CreateGreenChild(HWND hWndParent) {
  static const char* const kClass = "VantrexTestGreenChild";
  WNDCLASSA wc = {};
  if (!::GetClassInfoA(::GetModuleHandleA(NULL), kClass, &wc)) {
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hbrBackground = ::CreateSolidBrush(RGB(0, 200, 0));
    wc.lpszClassName = kClass;
    ::RegisterClassA(&wc);
  }
  return ::CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hWndParent, NULL,
                           ::GetModuleHandleA(NULL), NULL);
}

int CountPixels(const DibSurface& surface, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

int CountDifferences(const DibSurface& a, const DibSurface& b, const CRect& rc) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = new CStatusFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "Status", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 520, 360)));
    m_pBar = new CExtStatusControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create(m_pFrame));
    const UINT arrIds[] = {0, kIdCaps, kIdIcon, kIdOff, kIdEdit};
    ASSERT_TRUE(m_pBar->SetIndicators(arrIds, 5));
    const int arrWidths[] = {0, 40, 40, 40, 60};
    for (int i = 1; i < 5; ++i) m_pBar->SetPaneInfo(i, arrIds[i], 0, arrWidths[i]);
    m_pFrame->RecalcLayout();
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_PaintManager.SelectPainter(NULL);
  }
  CRect PaneRect(int nIndex) const {
    CRect rc;
    m_pBar->GetItemRect(nIndex, &rc);
    return rc;
  }
  // The bar's client area and children as it paints them.
  void Print(DibSurface& surface) {
    surface.Fill(kBack);
    m_pBar->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()),
                        PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
  }
  CStatusFrame* m_pFrame = NULL;
  CExtStatusControlBar* m_pBar = NULL;
};

}  // namespace

TEST_F(StatusBarTest, IndicatorsLayOutThePanesAndTheIdleUpdateSetsThem) {
  EXPECT_EQ(AFX_IDW_STATUS_BAR, ::GetDlgCtrlID(m_pBar->m_hWnd));
  EXPECT_EQ(m_pBar, m_pFrame->GetMessageBar());
  char szClass[64] = "";
  ::GetClassNameA(m_pBar->m_hWnd, szClass, sizeof(szClass));
  EXPECT_STRCASEEQ(STATUSCLASSNAMEA, szClass);
  EXPECT_EQ(2, m_pBar->CommandToIndex(kIdIcon));
  EXPECT_EQ(-1, m_pBar->CommandToIndex(0x7999));
  UINT nID = 0, nStyle = 0;
  int cx = 0;
  m_pBar->GetPaneInfo(4, nID, nStyle, cx);
  EXPECT_EQ(kIdEdit, nID);
  EXPECT_EQ(60, cx);

  // The frame's layout puts the bar along its bottom, the panes in order
  // across it, the separator pane taking what the indicators leave.
  CRect rcFrameClient, rcBar;
  m_pFrame->GetClientRect(&rcFrameClient);
  m_pFrame->ClientToScreen(&rcFrameClient);
  m_pBar->GetWindowRect(&rcBar);
  EXPECT_EQ(rcFrameClient.bottom, rcBar.bottom);
  EXPECT_EQ(rcFrameClient.Width(), rcBar.Width());
  for (int i = 1; i < 5; ++i) EXPECT_LE(PaneRect(i - 1).right, PaneRect(i).left) << i;
  EXPECT_GE(PaneRect(4).Width(), 60);
  EXPECT_LT(PaneRect(4).Width(), 90);
  const CRect rcFirst = PaneRect(0), rcCaps = PaneRect(1);
  // The size grip keeps its column: the panes share what is left of it.
  EXPECT_GT(rcFirst.Width(), (rcBar.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / 2);
  m_pFrame->SetWindowPos(NULL, 0, 0, 580, 320, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(rcFirst.Width() + 100, PaneRect(0).Width()) << "only the separator pane stretches";
  EXPECT_EQ(rcCaps.Width(), PaneRect(1).Width());

  // The idle update: a handler's text and state; a pane without a handler
  // keeps its own.
  m_pFrame->m_bCapsEnabled = false;
  m_pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  EXPECT_STREQ("CAPS", m_pBar->GetPaneText(1));
  EXPECT_NE(0u, m_pBar->GetPaneStyle(1) & SBPS_DISABLED);
  EXPECT_EQ(0, LOWORD(m_pBar->SendMessage(SB_GETTEXTLENGTHA, 1))) << "disabled: no native text";
  EXPECT_EQ(0u, m_pBar->GetPaneStyle(2) & SBPS_DISABLED);
  m_pFrame->m_bCapsEnabled = true;
  m_pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  EXPECT_EQ(0u, m_pBar->GetPaneStyle(1) & SBPS_DISABLED);
  EXPECT_EQ(4, LOWORD(m_pBar->SendMessage(SB_GETTEXTLENGTHA, 1)));

  // The frame's prompts land in pane 0.
  m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Hello"));
  EXPECT_STREQ("Hello", m_pBar->GetPaneText(0));
}

TEST_F(StatusBarTest, PanesPaintTextIconDisabledTextAndControlsInEachLook) {
  HICON hIcon = SolidIcon(RGB(220, 0, 0));
  m_pBar->SendMessage(SB_SETICON, 2, reinterpret_cast<LPARAM>(hIcon));
  m_pBar->SetPaneStyle(3, SBPS_DISABLED);
  HWND hGreen = CreateGreenChild(m_pBar->m_hWnd);
  ASSERT_TRUE(m_pBar->AddPaneControl(hGreen, kIdEdit, true));
  CRect rcClient;
  m_pBar->GetClientRect(&rcClient);
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    const BYTE nHide = CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT;
    m_pBar->m_nStatusBarOptions |= nHide;
    m_pBar->SetPaneText(0, "");
    m_pBar->SetPaneText(3, "");
    DibSurface empty(rcClient.Width(), rcClient.Height());
    Print(empty);
    m_pBar->SetPaneText(0, "Ready");
    m_pBar->SetPaneText(3, "Off");
    DibSurface shown(rcClient.Width(), rcClient.Height());
    Print(shown);
    shown.SavePng(std::string("status-bar-") + look.name + ".png");
    testing_support::ExpectReadableScene(m_pBar->m_hWnd, std::string("status-bar-") + look.name,
                                         kKnownUnreadableScenes);
    // A pane without extra data: one line, left-aligned; its format moves it.
    CRect rcLeft = PaneRect(0), rcRight = PaneRect(0);
    rcLeft.right = rcRight.left = rcLeft.CenterPoint().x;
    EXPECT_GT(CountDifferences(empty, shown, rcLeft), 20) << "the text of pane 0";
    EXPECT_EQ(0, CountDifferences(empty, shown, rcRight)) << "left-aligned";
    ASSERT_TRUE(m_pBar->SetPaneTextFormat(0, DT_SINGLELINE | DT_VCENTER | DT_RIGHT));
    DibSurface right(rcClient.Width(), rcClient.Height());
    Print(right);
    ASSERT_TRUE(m_pBar->SetPaneTextFormat(0, DT_SINGLELINE | DT_VCENTER));
    EXPECT_EQ(0, CountDifferences(empty, right, rcLeft)) << "right-aligned";
    EXPECT_GT(CountDifferences(empty, right, rcRight), 20) << "right-aligned";
    EXPECT_EQ(0, CountDifferences(empty, shown, PaneRect(3))) << "disabled text hidden";
    EXPECT_GT(CountPixels(shown, PaneRect(2), RGB(220, 0, 0)), 150) << "the pane's icon";
    // Between two plain panes: a separator where the look draws them, else
    // each pane's border, found on the rectangles the bar laid out.
    const CRect rcBefore = PaneRect(0), rcCaps = PaneRect(1);
    const int yMid = rcCaps.CenterPoint().y;
    const COLORREF clrInside = shown.Pixel(rcCaps.CenterPoint().x, yMid);
    if (m_pBar->UsesPaneSeparators()) {
      int nLine = 0;
      for (int x = rcBefore.right - 1; x <= rcCaps.left; ++x) nLine += shown.Pixel(x, yMid) != clrInside;
      EXPECT_GT(nLine, 0) << "a separator in the gap";
    } else {
      EXPECT_NE(clrInside, shown.Pixel(rcCaps.left, yMid)) << "the pane's left border";
      EXPECT_NE(clrInside, shown.Pixel(rcCaps.CenterPoint().x, rcCaps.top)) << "its top border";
    }
    CRect rcControl = PaneRect(4);
    rcControl.DeflateRect(4, 3);
    EXPECT_EQ(rcControl.Width() * rcControl.Height(),
              CountPixels(shown, rcControl, RGB(0, 200, 0))) << "the embedded control";
    // The grip's column stays clear: the last pane and its control end
    // before it, and the pane's right border is drawn (not hidden under the
    // grip).
    const int xGrip = rcClient.right - ::GetSystemMetrics(SM_CXVSCROLL);
    CRect rcLastControl;
    ::GetWindowRect(hGreen, &rcLastControl);
    m_pBar->ScreenToClient(&rcLastControl);
    EXPECT_LE(rcLastControl.right, xGrip) << "the embedded control keeps off the grip";
    EXPECT_LE(PaneRect(4).right, xGrip) << "the last pane keeps off the grip";
    EXPECT_EQ(0, CountPixels(shown, CRect(xGrip, 0, rcClient.right, rcClient.bottom),
                             RGB(0, 200, 0)))
        << "no control over the grip";
    if (!m_pBar->UsesPaneSeparators()) {
      const int yMid = PaneRect(4).CenterPoint().y;
      const COLORREF clrBar = shown.Pixel(xGrip + 1, 1);
      int nBorder = 0;
      for (int x = rcLastControl.right; x < xGrip; ++x) nBorder += shown.Pixel(x, yMid) != clrBar;
      EXPECT_GT(nBorder, 0) << "the last pane's right border, between its control and the grip";
    }
    m_pBar->m_nStatusBarOptions &= BYTE(~nHide);
    DibSurface disabled(rcClient.Width(), rcClient.Height());
    Print(disabled);
    EXPECT_GT(CountDifferences(empty, disabled, PaneRect(3)), 10) << "disabled text shown";
    // The grip column at the right: drawn while the frame can be sized.
    const CRect rcGrip(rcClient.right - ::GetSystemMetrics(SM_CXVSCROLL), 0, rcClient.right,
                       rcClient.bottom);
    m_pFrame->ModifyStyle(WS_THICKFRAME | WS_MAXIMIZEBOX, 0);
    DibSurface noGrip(rcClient.Width(), rcClient.Height());
    Print(noGrip);
    m_pFrame->ModifyStyle(0, WS_THICKFRAME | WS_MAXIMIZEBOX);
    EXPECT_GT(CountDifferences(disabled, noGrip, rcGrip), 4) << "the size grip";
  }
  ::DestroyIcon(hIcon);
}

TEST_F(StatusBarTest, EmbeddedControlsAreDestroyedOrOnlyHidden) {
  HWND hOwned = CreateGreenChild(m_pBar->m_hWnd);
  HWND hKept = CreateGreenChild(m_pBar->m_hWnd);
  EXPECT_FALSE(m_pBar->AddPaneControl(hKept, 0x7999, false)) << "no such pane";
  ASSERT_TRUE(m_pBar->AddPaneControl(hOwned, kIdEdit, true));
  ASSERT_TRUE(m_pBar->AddPaneControl(hKept, kIdOff, false));
  // Each sits inside its pane.
  CRect rcOwned;
  ::GetWindowRect(hOwned, &rcOwned);
  m_pBar->ScreenToClient(&rcOwned);
  CRect rcPane = PaneRect(4);
  EXPECT_TRUE(rcPane.PtInRect(rcOwned.TopLeft()) && rcPane.PtInRect(rcOwned.BottomRight() - CSize(1, 1)));
  EXPECT_TRUE(m_pBar->RemovePaneControl(kIdEdit));
  EXPECT_FALSE(::IsWindow(hOwned));
  EXPECT_TRUE(m_pBar->RemovePaneControl(kIdOff));
  ASSERT_TRUE(::IsWindow(hKept));
  EXPECT_FALSE(::IsWindowVisible(hKept));
  EXPECT_FALSE(m_pBar->RemovePaneControl(kIdOff));
}

TEST_F(StatusBarTest, TheGripAnswersOnlyWhereTheParentCanBeSized) {
  // The client corner (mirrored on the screen for a right-to-left bar).
  auto cornerHit = [&] {
    CRect rc;
    m_pBar->GetClientRect(&rc);
    CPoint pt(rc.right - 2, rc.bottom - 2);
    m_pBar->ClientToScreen(&pt);
    return m_pBar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  EXPECT_EQ(HTBOTTOMRIGHT, cornerHit());
  // Away from the corner the native control answers.
  CRect rc;
  m_pBar->GetClientRect(&rc);
  m_pBar->ClientToScreen(&rc);
  EXPECT_EQ(HTCLIENT, m_pBar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.left + 5, rc.bottom - 2)));
  m_pBar->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  EXPECT_EQ(HTBOTTOMLEFT, cornerHit());
  m_pBar->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
  // Maximised, the native control's own answer (it has no grip of its own).
  m_pFrame->ShowWindow(SW_MAXIMIZE);
  ASSERT_TRUE(m_pFrame->IsZoomed());
  EXPECT_EQ(HTCLIENT, cornerHit());
  m_pFrame->ShowWindow(SW_RESTORE);
  // In a window without a sizing frame: no grip, and the corner is client.
  m_pFrame->ModifyStyle(WS_THICKFRAME | WS_MAXIMIZEBOX, 0);
  EXPECT_FALSE(m_pBar->IsSizeGripVisible());
  EXPECT_EQ(HTCLIENT, cornerHit());
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheFrame) {
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == m_pFrame->m_hWnd; }));
  CRect rcFrame, rcBar;
  m_pFrame->GetWindowRect(&rcFrame);
  m_pBar->GetClientRect(&rcBar);
  m_pBar->ClientToScreen(&rcBar);
  const POINT from = {rcBar.right - 3, rcBar.bottom - 3};
  // With live sizing every step shows in the frame's size, so the drag can
  // wait for its end point to arrive; an outline drag shows nothing to wait on.
  BOOL bWasFullDrag = FALSE;
  ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bWasFullDrag, 0);
  ::SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, TRUE, NULL, 0);
  const CSize sizeWanted(rcFrame.Width() + 40, rcFrame.Height() + 30);
  HWND hFrame = m_pFrame->m_hWnd;
  auto frameSize = [hFrame] {
    RECT rc;
    ::GetWindowRect(hFrame, &rc);
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
  };
  std::thread drag = dialog_tests::DragRawAsync(
      from, CPoint(from.x + 40, from.y + 30), ::GetCurrentThreadId(),
      [=] { return frameSize() == sizeWanted; });
  EXPECT_TRUE(WaitFor([&] { return frameSize() == sizeWanted; }));
  drag.join();
  ::SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, bWasFullDrag, NULL, 0);
  EXPECT_EQ(sizeWanted, frameSize());
}

TEST_F(StatusBarTest, PaneTipsShowInTheSharedBalloonOrThroughToolTips) {
  ASSERT_TRUE(m_pBar->SetPaneTipText(1, "Caps Lock"));
  EXPECT_STREQ("Caps Lock", m_pBar->GetPaneTipText(1));
  EXPECT_STREQ("", m_pBar->GetPaneTipText(2));
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == m_pFrame->m_hWnd; }));
  const CRect rcPane = PaneRect(1);
  CPoint pt = rcPane.CenterPoint();
  // The balloon: the shared tip window shows the pane's tip over the pane.
  EXPECT_EQ(-1, m_pBar->OnToolHitTest(pt, NULL));
  CPoint ptScreen = pt;
  m_pBar->ClientToScreen(&ptScreen);
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (ptScreen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (ptScreen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof(in));
  CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
  ASSERT_NE(nullptr, pTip);
  EXPECT_TRUE(WaitFor([&] {
    return pTip->IsShown() && pTip->GetText() == "Caps Lock";
  }));
  CRect rcScreenPane = rcPane;
  m_pBar->ClientToScreen(&rcScreenPane);
  EXPECT_EQ(rcScreenPane, pTip->GetTarget());
  EXPECT_EQ(4, pTip->GetStyle());
  pTip->Hide();
  // Style 0: the class library's tool tips get the pane's id, rectangle and
  // a copy of its tip text.
  m_pBar->m_nTipStyle = 0;
  TOOLINFOA ti = {};
  ti.cbSize = sizeof(ti);
  EXPECT_EQ(INT_PTR(kIdCaps), m_pBar->OnToolHitTest(pt, &ti));
  EXPECT_EQ(m_pBar->m_hWnd, ti.hwnd);
  EXPECT_EQ(rcPane, CRect(ti.rect));
  ASSERT_NE(LPSTR_TEXTCALLBACKA, ti.lpszText);
  EXPECT_STREQ("Caps Lock", ti.lpszText);
  std::free(ti.lpszText);
  ti = {};
  ti.cbSize = sizeof(ti);
  EXPECT_EQ(INT_PTR(kIdIcon), m_pBar->OnToolHitTest(PaneRect(2).CenterPoint(), &ti));
  EXPECT_EQ(LPSTR_TEXTCALLBACKA, ti.lpszText);
}

TEST_F(StatusBarTest, ACommandsStatusTextLandsInPane0) {
  const char kProfile[] = "StatusBarTest";
  const UINT kCmdOpen = kIdOpen;
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, kCmdOpen);
  ASSERT_NE(nullptr, pCmdItem);
  pCmdItem->m_sTipStatus = "Opens a document";
  m_pBar->SetPaneText(0, "Ready");
  // From the frame, and from a child window of it.
  EXPECT_TRUE(CExtControlBar::SendStatusMessage(m_pFrame->m_hWnd, kCmdOpen));
  EXPECT_STREQ("Opens a document", m_pBar->GetPaneText(0));
  m_pBar->SetPaneText(0, "Ready");
  EXPECT_TRUE(CExtControlBar::SendStatusMessage(m_pBar->m_hWnd, kCmdOpen));
  EXPECT_STREQ("Opens a document", m_pBar->GetPaneText(0));
  // A bar without a pane of id 0 answers -1 and keeps its texts.
  const UINT arrIds[] = {kIdCaps, kIdIcon};
  ASSERT_TRUE(m_pBar->SetIndicators(arrIds, 2));
  m_pBar->SetPaneText(0, "Caps");
  EXPECT_EQ(-1, CExtControlBar::SendStatusMessage(m_pFrame->m_hWnd, kCmdOpen));
  EXPECT_STREQ("Caps", m_pBar->GetPaneText(0));
  g_CmdManager->DeleteProfile(kProfile);
}

// End to end: the pointer on a menu item puts its command's status text into
// pane 0; the menu closing gives the pane the idle text back.
TEST_F(StatusBarTest, AMenuItemUnderThePointerPutsItsStatusTextIntoPane0) {
  const char kProfile[] = "StatusBarMenuTest";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, kIdOpen);
  ASSERT_NE(nullptr, pCmdItem);
  pCmdItem->m_sTipStatus = "Opens a document";
  pCmdItem->m_sMenuText = "&Open";
  struct DropProfile {
    const char* p;
    ~DropProfile() { g_CmdManager->DeleteProfile(p); }
  } drop{kProfile};
  m_pBar->SetPaneText(0, "Ready");
  ::SetForegroundWindow(m_pFrame->m_hWnd);
  testing_support::input::MoveTo({5, 5});  // away from where the menu opens
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  ASSERT_TRUE(pPopup->InitTopLevel(m_pFrame->m_hWnd));
  ASSERT_TRUE(pPopup->InsertCommand(kIdOpen, -1, "Open"));
  CRect rcClient;
  m_pFrame->GetClientRect(&rcClient);
  m_pFrame->ClientToScreen(&rcClient);
  ASSERT_TRUE(pPopup->TrackAtPoint(0, rcClient.left + 40, rcClient.top + 20));
  ASSERT_TRUE(WaitFor([&] {
    return CExtPopupMenuWnd::GetTrackedMenu() == pPopup && pPopup->IsAnimationFinished();
  }));
  EXPECT_STREQ("Ready", m_pBar->GetPaneText(0)) << "nothing highlighted yet";
  RECT rcItem;
  pPopup->GetItemRect(0, rcItem);
  ::MapWindowPoints(pPopup->m_hWnd, NULL, reinterpret_cast<POINT*>(&rcItem), 2);
  testing_support::input::MoveTo(CRect(rcItem).CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return CString(m_pBar->GetPaneText(0)) == "Opens a document"; }))
      << "pane 0: " << static_cast<LPCSTR>(m_pBar->GetPaneText(0)) << ", item "
      << pPopup->GetCurrentItemIndex();
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(WaitFor([&] { return CString(m_pBar->GetPaneText(0)) != "Opens a document"; }))
      << "the idle text comes back";
}

// WM_PRINT with the non-client flag draws the bar's borders around the
// client area and leaves the client area to the client flag.
TEST_F(StatusBarTest, PrintingTheNonClientAreaDrawsTheBordersAroundTheClientOnly) {
  CRect rcWindow, rcClient;
  m_pBar->GetWindowRect(&rcWindow);
  m_pBar->GetClientRect(&rcClient);
  m_pBar->ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWindow.TopLeft());
  rcWindow.OffsetRect(-rcWindow.TopLeft());
  // A one-pixel frame of the window gives the bar a non-client area.
  m_pBar->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
  m_pBar->GetWindowRect(&rcWindow);
  m_pBar->GetClientRect(&rcClient);
  m_pBar->ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWindow.TopLeft());
  rcWindow.OffsetRect(-rcWindow.TopLeft());
  ASSERT_NE(rcWindow, rcClient) << "the bar has a non-client area";
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    DibSurface nc(rcWindow.Width(), rcWindow.Height());
    nc.Fill(kBack);
    EXPECT_EQ(1, m_pBar->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(nc.dc()), PRF_NONCLIENT));
    int nBorderInk = 0;
    for (int y = 0; y < rcWindow.Height(); ++y)
      for (int x = 0; x < rcWindow.Width(); ++x)
        if (!rcClient.PtInRect(CPoint(x, y))) nBorderInk += nc.Pixel(x, y) != kBack;
    EXPECT_GT(nBorderInk, 0) << "borders drawn";
    EXPECT_EQ(rcClient.Width() * rcClient.Height(), CountPixels(nc, rcClient, kBack))
        << "the client area is left alone";
    // With the client flag too, the client area is painted at its offset:
    // the pane rectangles the bar laid out, moved by the border.
    DibSurface both(rcWindow.Width(), rcWindow.Height());
    both.Fill(kBack);
    m_pBar->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(both.dc()),
                        PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(0, CountPixels(both, rcClient, kBack)) << "client painted in place";
  }
}

TEST_F(StatusBarTest, ARightClickOpensTheFramesBarsMenu) {
  // The bars menu lists the panel through its command.
  static const char kProfile[] = "status-bar-bars-menu";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
  CExtCmdItem cmd(0x7301);
  cmd.m_sMenuText = "&Panel";
  ASSERT_TRUE(g_CmdManager->RegisterCommand(kProfile, &cmd));
  struct ProfileGuard {
    ~ProfileGuard() { g_CmdManager->DeleteProfile(kProfile); }
  } guard;
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  CExtControlBar* pPanel = new CExtControlBar;
  pPanel->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pPanel->Create("Panel", m_pFrame, 0x7301));
  m_pFrame->DockControlBar(pPanel, AFX_IDW_DOCKBAR_LEFT);
  m_pFrame->RecalcLayout();
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == m_pFrame->m_hWnd; }));
  CPoint pt = PaneRect(0).CenterPoint();
  m_pBar->ClientToScreen(&pt);
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3] = {};
  const DWORD flags[3] = {0, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
  for (int i = 0; i < 3; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dx = (pt.x * 65535 + cx / 2) / (cx - 1);
    in[i].mi.dy = (pt.y * 65535 + cy / 2) / (cy - 1);
    in[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  ::SendInput(3, in, sizeof(INPUT));
  EXPECT_TRUE(WaitFor([] { return CExtPopupMenuWnd::IsMenuTracking(); }));
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}
