// The window-state layer: the saved placement in the application profile,
// the size gripper, and the themed system menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using dialog_tests::CScriptedDialog;
using dialog_tests::ScopedApp;
using dialog_tests::SendKeyRaw;
using dialog_tests::TapKeyRaw;
using dialog_tests::WaitFor;

namespace {

const char kSection[] = "Positions";
const char kEntry[] = "Dialog";

CRect WindowRect(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return CRect(rc);
}

WINDOWPLACEMENT Placement(HWND hWnd) {
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof(wp);
  ::GetWindowPlacement(hWnd, &wp);
  return wp;
}

}  // namespace

// Placement text ------------------------------------------------------------------

TEST(PlacementText, UntrustedTextIsReadWithRangeChecks) {
  struct Row {
    const char* text;
    bool ok;
    RECT rc;
    UINT showCmd;
  } rows[] = {
      {"100,80,740,560,1,0", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"100,80,740,560,3,2", true, {100, 80, 740, 560}, SW_SHOWMAXIMIZED},
      {" 100, 80,740,560,1,0", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"100,80,740,560,1,0,99", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"-30,-20,610,460,1,0", true, {-30, -20, 610, 460}, SW_SHOWNORMAL},
      // A minimised or hidden dialog reopens normal, or maximised when it
      // was to be restored maximised.
      {"100,80,740,560,2,0", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"100,80,740,560,6,2", true, {100, 80, 740, 560}, SW_SHOWMAXIMIZED},
      {"100,80,740,560,0,0", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"100,80,740,560,99,0", true, {100, 80, 740, 560}, SW_SHOWNORMAL},
      {"100,80,740,", false, {}, 0},
      {"abc,def", false, {}, 0},
      {"", false, {}, 0},
      {"100 80 740 560 1 0", false, {}, 0},
      {"100,80,740,560,1", false, {}, 0},
      {"99999999999,80,740,560,1,0", false, {}, 0},
      {"100,80,740,560,1,-2147483649", false, {}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    wp.ptMaxPosition.x = 7;
    ASSERT_EQ(r.ok, CExtWSBase::ParsePlacement(r.text, wp));
    if (!r.ok) continue;
    EXPECT_EQ(CRect(r.rc), CRect(wp.rcNormalPosition));
    EXPECT_EQ(r.showCmd, wp.showCmd);
    EXPECT_EQ(7, wp.ptMaxPosition.x);  // the other fields stay
    WINDOWPLACEMENT again = {};
    ASSERT_TRUE(CExtWSBase::ParsePlacement(CExtWSBase::FormatPlacement(wp), again));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(again.rcNormalPosition));
  }
}

// Placement in the profile --------------------------------------------------------

class PlacementTest : public ::testing::Test {
 protected:
  // A dialog whose placement is enabled after a stored value was written.
  std::unique_ptr<CExtResizableDialog> OpenWithStored(const char* pszStored, bool bHide = false) {
    if (pszStored != NULL) m_app.app().WriteProfileString(kSection, kEntry, pszStored);
    std::unique_ptr<CExtResizableDialog> pDlg(new CExtResizableDialog(IDD_DT_RESIZABLE));
    if (!pDlg->Create(IDD_DT_RESIZABLE)) return nullptr;
    pDlg->SetWindowPos(NULL, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pDlg->ShowWindow(SW_SHOWNOACTIVATE);
    m_rcBefore = WindowRect(pDlg->m_hWnd);
    pDlg->EnablePlacementPersistence(kSection, kEntry, bHide);
    return pDlg;
  }
  ScopedApp m_app;
  CRect m_rcBefore;
};

TEST_F(PlacementTest, StoredPlacementsAreAppliedWhenTheyAreSound) {
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  ::GetMonitorInfoA(::MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &mi);
  struct Row {
    const char* name;
    const char* stored;
    bool applied;
    bool maximized;
    RECT normal;
  } rows[] = {
      {"valid", "100,80,740,560,1,0", true, false, {100, 80, 740, 560}},
      {"maximised", "100,80,740,560,3,2", true, true, {100, 80, 740, 560}},
      {"minimised", "100,80,740,560,2,0", true, false, {100, 80, 740, 560}},
      {"seven fields", "100,80,740,560,1,0,99", true, false, {100, 80, 740, 560}},
      {"short", "100,80,740,", false, false, {}},
      {"letters", "placement", false, false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<CExtResizableDialog> pDlg = OpenWithStored(r.stored);
    ASSERT_NE(nullptr, pDlg);
    HWND hDlg = pDlg->m_hWnd;
    EXPECT_EQ(r.maximized, ::IsZoomed(hDlg) != FALSE);
    EXPECT_FALSE(::IsIconic(hDlg));
    EXPECT_TRUE(::IsWindowVisible(hDlg));
    if (r.applied)
      EXPECT_EQ(CRect(r.normal), CRect(Placement(hDlg).rcNormalPosition));
    else
      EXPECT_EQ(m_rcBefore, WindowRect(hDlg));
    pDlg->DestroyWindow();
  }
}

TEST_F(PlacementTest, OffScreenPlacementsComeBackOntoAMonitor) {
  std::unique_ptr<CExtResizableDialog> pDlg = OpenWithStored("-9000,-7000,-8360,-6520,1,0");
  ASSERT_NE(nullptr, pDlg);
  const CRect rc = WindowRect(pDlg->m_hWnd);
  EXPECT_EQ(CSize(640, 480), rc.Size());
  EXPECT_NE(nullptr, ::MonitorFromRect(&rc, MONITOR_DEFAULTTONULL));
  pDlg->DestroyWindow();
}

TEST_F(PlacementTest, HiddenRestoreAppliesTheRectangleButHides) {
  std::unique_ptr<CExtResizableDialog> pDlg = OpenWithStored("100,80,740,560,1,0", true);
  ASSERT_NE(nullptr, pDlg);
  EXPECT_FALSE(pDlg->IsWindowVisible());
  EXPECT_EQ(CRect(100, 80, 740, 560), CRect(Placement(pDlg->m_hWnd).rcNormalPosition));
  pDlg->DestroyWindow();
}

TEST_F(PlacementTest, DestroyingTheDialogSavesItsPlacement) {
  std::unique_ptr<CExtResizableDialog> pDlg = OpenWithStored(NULL);
  ASSERT_NE(nullptr, pDlg);
  pDlg->MoveWindow(120, 90, 500, 400);
  const WINDOWPLACEMENT wp = Placement(pDlg->m_hWnd);
  pDlg->DestroyWindow();
  EXPECT_EQ(std::string(CExtWSBase::FormatPlacement(wp)),
            std::string(m_app.app().GetProfileString(kSection, kEntry)));
  // A disabled persistence saves nothing.
  m_app.app().WriteProfileString(kSection, kEntry, "unchanged");
  pDlg = OpenWithStored(NULL);
  pDlg->DisablePlacementPersistence();
  pDlg->DestroyWindow();
  EXPECT_EQ(std::string("unchanged"), std::string(m_app.app().GetProfileString(kSection, kEntry)));
}

// Size gripper --------------------------------------------------------------------

TEST(SizeGripper, SitsInTheCornerAndAnswersTheSizingHit) {
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ShowWindow(SW_SHOWNOACTIVATE);
  HWND hGripper = dlg.m_wndGripper.GetSafeHwnd();
  ASSERT_NE(nullptr, hGripper);
  char szClass[64] = "";
  ::GetClassNameA(hGripper, szClass, sizeof(szClass));
  EXPECT_STREQ("Vantrex-SizeGripper", szClass);
  EXPECT_EQ(-1, ::GetDlgCtrlID(hGripper));
  EXPECT_TRUE(::IsWindowVisible(hGripper));
  // Only the lower-right triangle of the square belongs to it.
  const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(hGripper, hRgn));
  EXPECT_TRUE(::PtInRegion(hRgn, cx - 2, cy - 2));
  EXPECT_FALSE(::PtInRegion(hRgn, 1, 1));
  ::DeleteObject(hRgn);

  auto expectInCorner = [&] {
    RECT rcClient;
    dlg.GetClientRect(&rcClient);
    EXPECT_EQ(CRect(rcClient.right - cx, rcClient.bottom - cy, rcClient.right, rcClient.bottom),
              CRect(CExtWABase::ChildRectInClient(dlg.m_hWnd, hGripper)));
  };
  expectInCorner();
  const CRect rc = WindowRect(dlg.m_hWnd);
  dlg.SetWindowPos(NULL, 0, 0, rc.Width() + 37, rc.Height() + 23,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  expectInCorner();
  EXPECT_EQ(HTBOTTOMRIGHT, ::SendMessage(hGripper, WM_NCHITTEST, 0, 0));
  dlg.ShowWindow(SW_MAXIMIZE);
  EXPECT_EQ(HTNOWHERE, ::SendMessage(hGripper, WM_NCHITTEST, 0, 0));
  dlg.DestroyWindow();
}

// Dragging the gripper sizes the dialog, not the gripper.
TEST(SizeGripper, DraggingItSizesTheDialog) {
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ShowWindow(SW_SHOW);
  dlg.SetForegroundWindow();
  ASSERT_TRUE(WaitFor([&] { return ::GetActiveWindow() == dlg.m_hWnd; }));
  const CRect rcBefore = WindowRect(dlg.m_hWnd);
  const CRect rcGripper = WindowRect(dlg.m_wndGripper.m_hWnd);
  const POINT from = {rcGripper.right - 3, rcGripper.bottom - 3};
  std::thread drag =
      dialog_tests::DragRawAsync(from, CPoint(from.x + 40, from.y + 30), ::GetCurrentThreadId());
  EXPECT_TRUE(WaitFor([&] { return WindowRect(dlg.m_hWnd).Width() == rcBefore.Width() + 40; }));
  drag.join();
  EXPECT_EQ(rcBefore.Height() + 30, WindowRect(dlg.m_hWnd).Height());
  EXPECT_EQ(rcGripper.Size(), WindowRect(dlg.m_wndGripper.m_hWnd).Size());
  dlg.DestroyWindow();
}

TEST(SizeGripper, HiddenBeforeCreationIsMadeHiddenAndShownLater) {
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  dlg.SetGripperVisible(false);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  HWND hGripper = dlg.m_wndGripper.GetSafeHwnd();
  ASSERT_NE(nullptr, hGripper);
  EXPECT_FALSE(::IsWindowVisible(hGripper));
  dlg.ShowWindow(SW_SHOWNOACTIVATE);
  dlg.SetGripperVisible(true);
  EXPECT_EQ(hGripper, dlg.m_wndGripper.GetSafeHwnd());
  EXPECT_TRUE(::IsWindowVisible(hGripper));
  dlg.DestroyWindow();
}

// Themed system menu ---------------------------------------------------------------

TEST(SystemMenu, AltSpaceOpensItAndItsCommandsReachTheDialog) {
  CScriptedDialog<CExtResizableDialog> dlg(IDD_DT_RESIZABLE);
  typedef CScriptedDialog<CExtResizableDialog> Dlg;
  bool bOpened = false, bClosedByEsc = false;
  dlg.m_steps = {
      &Dlg::WaitUntilForeground,
      [](Dlg*) {
        SendKeyRaw(VK_MENU, true);
        TapKeyRaw(VK_SPACE);
        SendKeyRaw(VK_MENU, false);
        return true;
      },
      [&](Dlg* pDlg) {
        // Keys wait until the menu has opened.
        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
        if (pMenu == NULL || !pMenu->IsAnimationFinished()) return false;
        bOpened = pMenu->GetCmdReceiverHWND() == pDlg->m_hWnd &&
                  (pDlg->m_nWsFlags & CExtWSBase::__EWSF_SYSMENU_TRACKING) != 0 &&
                  pMenu->GetCurrentItemIndex() >= 0;
        TapKeyRaw(VK_ESCAPE);
        return true;
      },
      [&](Dlg* pDlg) {
        // The poll timer notices the menu has gone.
        if ((pDlg->m_nWsFlags & CExtWSBase::__EWSF_SYSMENU_TRACKING) != 0) return false;
        bClosedByEsc = !CExtPopupMenuWnd::IsMenuTracking() && pDlg->IsWindowVisible();
        SendKeyRaw(VK_MENU, true);
        TapKeyRaw(VK_SPACE);
        SendKeyRaw(VK_MENU, false);
        return true;
      },
      [](Dlg*) {
        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
        if (pMenu == NULL || !pMenu->IsAnimationFinished()) return false;
        // Close by its mnemonic.
        TapKeyRaw('C');
        return true;
      },
  };
  EXPECT_EQ(IDCANCEL, dlg.DoModal()) << "stopped at step " << dlg.m_nStep;
  EXPECT_TRUE(bOpened);
  EXPECT_TRUE(bClosedByEsc);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST(SystemMenu, AltSpaceInAPageGoesOn) {
  CExtResizableDialog host(IDD_DT_HOST);
  ASSERT_TRUE(host.Create(IDD_DT_HOST));
  CExtResizableDialog page(IDD_DT_PAGE);
  ASSERT_TRUE(page.Create(IDD_DT_PAGE, &host));
  host.ShowWindow(SW_SHOW);
  MSG msg = {};
  msg.hwnd = ::GetDlgItem(page.m_hWnd, IDC_DT_PAGE_EDIT);
  msg.message = WM_SYSKEYDOWN;
  msg.wParam = VK_SPACE;
  msg.lParam = LPARAM(1) << 29;
  EXPECT_EQ(CExtWSBase::__ESMK_PASS, CExtWSBase::ClassifySystemMenuKey(&page, &msg));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  page.DestroyWindow();
  host.DestroyWindow();
}

TEST(SystemMenu, RightToLeftItOpensLeftOfItsPoint) {
  // Without layered windows a menu draws its shadow inside its own window.
  struct NoLayeredWindows {
    CExtPaintManagerHolder::PFN_UpdateLayeredWindow m_pfnOld =
        CExtPopupMenuWnd::g_pfnUpdateLayeredWindow;
    NoLayeredWindows() { CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = NULL; }
    ~NoLayeredWindows() { CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = m_pfnOld; }
  } noLayered;
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  dlg.ShowWindow(SW_SHOW);
  const CRect rcWnd = WindowRect(dlg.m_hWnd);
  POINT ptClient = {0, 0};
  dlg.ClientToScreen(&ptClient);
  const POINT ptCursor = {rcWnd.left + rcWnd.Width() / 2, rcWnd.top + 10};
  struct Row {
    const char* name;
    const POINT* pPoint;
    LONG nRight;  // of the menu's window
  };
  CExtPopupMenuWnd probe;
  ASSERT_GT(probe.GetShadowSize(), 0);
  const Row kRows[] = {
      {"at a given point", &ptCursor, ptCursor.x},
      {"below the caption, its face ending at the frame", NULL,
       rcWnd.right - ::GetSystemMetrics(SM_CXFRAME) + probe.GetShadowSize()},
  };
  for (const Row& row : kRows) {
    ASSERT_TRUE(dlg.TrackSystemMenu(row.pPoint, false)) << row.name;
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    ASSERT_NE(nullptr, pMenu);
    const CRect rcMenu = WindowRect(pMenu->m_hWnd);
    EXPECT_EQ(row.nRight, rcMenu.right) << row.name;
    EXPECT_EQ(row.pPoint != NULL ? ptCursor.y : ptClient.y, rcMenu.top) << row.name;
    CExtPopupMenuWnd::CancelMenuTracking();
  }
  dlg.DestroyWindow();
}

TEST(SystemMenu, RightClickOnTheCaptionOpensItAtTheCursor) {
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ShowWindow(SW_SHOW);
  dlg.SetForegroundWindow();
  testing_support::PumpMessages(50);
  const CRect rcWnd = WindowRect(dlg.m_hWnd);
  POINT ptClient = {0, 0};
  dlg.ClientToScreen(&ptClient);
  const POINT ptCaption = {rcWnd.left + rcWnd.Width() / 2, (rcWnd.top + ptClient.y) / 2};
  ASSERT_EQ(HTCAPTION, ::SendMessage(dlg.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
  testing_support::input::Click(ptCaption, true);
  ASSERT_TRUE(WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && pMenu->IsAnimationFinished();
  }));
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
  const CRect rcMenu = WindowRect(pMenu->m_hWnd);
  EXPECT_EQ(ptCaption.x, rcMenu.left);
  EXPECT_EQ(ptCaption.y, rcMenu.top);
  // A click elsewhere closes it, and the poll timer notices.
  testing_support::input::Click(CPoint(ptClient.x + 5, ptClient.y + 5));
  EXPECT_TRUE(WaitFor([&] {
    return !CExtPopupMenuWnd::IsMenuTracking() &&
           (dlg.m_nWsFlags & CExtWSBase::__EWSF_SYSMENU_TRACKING) == 0;
  }));
  dlg.DestroyWindow();
}
