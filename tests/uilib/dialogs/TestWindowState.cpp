// The window-state layer: the saved placement in the application profile,
// the size gripper, and the themed system menu.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using dialog_tests::CScriptedDialog;
using dialog_tests::ScopedApp;
using dialog_tests::TapKeyRaw;
using dialog_tests::WaitFor;
using dialog_tests::WindowRect;

namespace {

const char kSection[] = "Positions";
const char kEntry[] = "Dialog";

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
      // Reversed and empty rectangles are refused.
      {"740,80,100,560,1,0", false, {}, 0},
      {"100,560,740,80,1,0", false, {}, 0},
      {"100,80,100,560,1,0", false, {}, 0},
      {"4,0,1,0,1,3", false, {}, 0},
      {"4,3,2,6,3,0", false, {}, 0},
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

TEST(PlacementText, OnlyTheStoredFlagsAreTaken) {
  const struct {
    const char* text;
    UINT flags;
  } rows[] = {{"100,80,740,560,1,0", 0},
              {"100,80,740,560,1,3", WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED},
              {"100,80,740,560,1,4", 0},
              {"100,80,740,560,1,-1", WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED}};
  for (const auto& r : rows) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    ASSERT_TRUE(CExtWSBase::ParsePlacement(r.text, wp)) << r.text;
    EXPECT_EQ(r.flags, wp.flags) << r.text;
  }
}

// Fitting a stored rectangle onto the work areas ---------------------------------

namespace {

// Two monitors side by side, the right one shorter.
const RECT kWorkAreas[2] = {{0, 0, 1024, 738}, {1024, 0, 2048, 600}};
const SIZE kMinSize = {112, 27};
const int kPlacementCaption = 26;

// Whether every pixel of the rectangle lies on one of the work areas.
bool OnWorkAreas(const RECT& rc, const RECT* pAreas, int nAreas) {
  HRGN hRest = ::CreateRectRgnIndirect(&rc);
  for (int i = 0; i < nAreas; ++i) {
    HRGN hArea = ::CreateRectRgnIndirect(&pAreas[i]);
    ::CombineRgn(hRest, hRest, hArea, RGN_DIFF);
    ::DeleteObject(hArea);
  }
  RECT rcBox;
  const bool bEmpty = ::GetRgnBox(hRest, &rcBox) == NULLREGION;
  ::DeleteObject(hRest);
  return bEmpty;
}

}  // namespace

TEST(PlacementFit, RectanglesAreKeptReachable) {
  const struct {
    const char* name;
    RECT in, out;
  } rows[] = {
      {"inside", {100, 80, 740, 560}, {100, 80, 740, 560}},
      {"caption above the screen", {0, -470, 640, 10}, {0, 0, 640, 480}},
      {"partly off to the left", {-100, 100, 540, 580}, {0, 100, 640, 580}},
      {"partly below, caption on screen", {100, 600, 740, 1080}, {100, 600, 740, 1080}},
      {"caption across both monitors", {900, 100, 1300, 400}, {900, 100, 1300, 400}},
      {"caption over the gap beside the shorter monitor", {900, 650, 1300, 800},
       {624, 588, 1024, 738}},
      {"off every monitor", {3000, 3000, 3640, 3480}, {1408, 120, 2048, 600}},
      {"zero height", {5, 4, 24, 4}, {5, 4, 117, 31}},
      {"smaller than the minimum", {5, 4, 24, 7}, {5, 4, 117, 31}},
      {"wider than the work area", {-5000, 0, 1, 28}, {0, 0, 1024, 28}},
      // Nearest to the right monitor, whose width it takes; its caption
      // lies across both.
      {"wider than its work area", {4, 1, 5000, 50}, {4, 1, 1028, 50}},
      {"taller than the work area, caption on it", {10, 10, 300, 5000}, {10, 10, 300, 748}},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(CRect(r.out),
              CExtWSBase::FitPlacementRect(r.in, kMinSize, kPlacementCaption, kWorkAreas, 2))
        << r.name;
  }
}

TEST(PlacementFit, NoRectangleEndsUnreachable) {
  // Many rectangles of every size and place, from a fixed seed.
  unsigned int nSeed = 12345;
  auto next = [&nSeed](int nRange) {
    nSeed = nSeed * 1103515245u + 12345u;
    return int((nSeed >> 8) % unsigned(nRange));
  };
  const int kEdges[] = {INT_MIN, -100000, -5000, -1, 0, 1, 600, 738, 1024, 2048, 5000, INT_MAX};
  for (int i = 0; i < 20000; ++i) {
    RECT rc;
    if (i % 4 == 0) {
      rc.left = kEdges[next(12)];
      rc.top = kEdges[next(12)];
    } else {
      rc.left = next(8000) - 4000;
      rc.top = next(6000) - 3000;
    }
    const long long cx = i % 3 == 0 ? next(40) : next(6000);
    const long long cy = i % 5 == 0 ? next(40) : next(4000);
    rc.right = int(std::min<long long>(INT_MAX, rc.left + cx));
    rc.bottom = int(std::min<long long>(INT_MAX, rc.top + cy));
    const CRect out = CExtWSBase::FitPlacementRect(rc, kMinSize, kPlacementCaption, kWorkAreas, 2);
    SCOPED_TRACE(testing::Message() << rc.left << "," << rc.top << "," << rc.right << ","
                                    << rc.bottom);
    ASSERT_GE(out.Width(), kMinSize.cx);
    ASSERT_GE(out.Height(), kMinSize.cy);
    ASSERT_LE(out.Width(), 1024);
    ASSERT_LE(out.Height(), 738);
    const RECT rcBand = {out.left, out.top, out.right, out.top + kPlacementCaption};
    ASSERT_TRUE(CRect(0, 0, 2048, 738).PtInRect(CPoint(rcBand.left, rcBand.top)));
    ASSERT_TRUE(OnWorkAreas(rcBand, kWorkAreas, 2));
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

namespace {

// A dialog that counts the frame repaints it is sent.
class CCountingDialog : public CExtResizableDialog {
 public:
  CCountingDialog() : CExtResizableDialog(IDD_DT_RESIZABLE) {}
  int m_nNcPaints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCPAINT) ++m_nNcPaints;
    return CExtResizableDialog::WindowProc(message, wParam, lParam);
  }
};

// The primary monitor's work area in workspace coordinates.
CRect PrimaryWorkspace() {
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  ::GetMonitorInfoA(::MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &mi);
  CRect rc(mi.rcWork);
  rc.OffsetRect(mi.rcMonitor.left - mi.rcWork.left, mi.rcMonitor.top - mi.rcWork.top);
  return rc;
}

// Whether the window's caption band lies on the work area of a monitor.
bool CaptionOnWorkArea(HWND hWnd) {
  const CRect rc = WindowRect(hWnd);
  POINT ptClient = {0, 0};
  ::ClientToScreen(hWnd, &ptClient);
  const RECT rcBand = {rc.left, rc.top, rc.right, ptClient.y};
  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  HMONITOR hMonitor = ::MonitorFromRect(&rcBand, MONITOR_DEFAULTTONULL);
  if (hMonitor == NULL || !::GetMonitorInfoA(hMonitor, &mi)) return false;
  RECT rcBoth;
  return ::IntersectRect(&rcBoth, &rcBand, &mi.rcWork) && ::EqualRect(&rcBoth, &rcBand);
}

}  // namespace

TEST_F(PlacementTest, StoredPlacementsAreFittedOrRefusedAndRedrawnByTheRules) {
  const CRect rcWork = PrimaryWorkspace();
  ASSERT_GE(rcWork.Width(), 800);
  ASSERT_GE(rcWork.Height(), 600);
  const struct {
    const char* name;
    const char* stored;
    bool applied;
    RECT normal;  // in workspace coordinates, when applied
    bool redrawn;
  } rows[] = {
      {"caption above the screen", "0,-470,640,10,1,0", true, {0, 0, 640, 480}, true},
      {"partly off to the left", "-100,100,540,580,1,0", true, {0, 100, 640, 580}, true},
      // Grown to the dialog's minimum where it was stored (an empty
      // expectation: checked against the minimum).
      {"smaller than the minimum", "5,4,24,7,1,4", true, {}, true},
      {"reversed", "740,80,100,560,1,0", false, {}, true},
      {"zero height", "4,0,1,0,1,3", false, {}, true},
      {"malformed", "100,80,x,560,1,0", false, {}, true},
      {"empty", "", false, {}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    m_app.app().WriteProfileString(kSection, kEntry, r.stored);
    CCountingDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
    dlg.SetWindowPos(NULL, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    dlg.UpdateWindow();
    const CRect rcBefore = WindowRect(dlg.m_hWnd);
    dlg.m_nNcPaints = 0;
    dlg.EnablePlacementPersistence(kSection, kEntry, false);
    EXPECT_EQ(r.redrawn, dlg.m_nNcPaints > 0);
    const CRect rcNormal(Placement(dlg.m_hWnd).rcNormalPosition);
    if (!r.applied) {
      EXPECT_EQ(rcBefore, WindowRect(dlg.m_hWnd));
    } else if (::IsRectEmpty(&r.normal)) {
      MINMAXINFO mmi = {};
      dlg.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
      EXPECT_EQ(CPoint(5, 4), rcNormal.TopLeft());
      EXPECT_GE(rcNormal.Width(), std::max<LONG>(mmi.ptMinTrackSize.x, ::GetSystemMetrics(SM_CXMINTRACK)));
      EXPECT_GE(rcNormal.Height(), std::max<LONG>(mmi.ptMinTrackSize.y, ::GetSystemMetrics(SM_CYMINTRACK)));
    } else {
      EXPECT_EQ(CRect(r.normal), rcNormal);
    }
    EXPECT_TRUE(CaptionOnWorkArea(dlg.m_hWnd));
    dlg.DisablePlacementPersistence();
    dlg.DestroyWindow();
  }
}

TEST_F(PlacementTest, MutatedStoredValuesNeverGiveAnUnreachableWindow) {
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ShowWindow(SW_SHOWNOACTIVATE);
  dlg.EnablePlacementPersistence(kSection, kEntry, false);
  dlg.DisablePlacementPersistence();
  const CRect rcWork = PrimaryWorkspace();
  const int nMinCx = ::GetSystemMetrics(SM_CXMINTRACK), nMinCy = ::GetSystemMetrics(SM_CYMINTRACK);
  const char* kSeeds[] = {"0,-470,640,10,1,0", "4,0,1,0,1,3",   "4,3,2,6,3,0",
                          "5,4,24,7,1,4",      "-5000,0,1,28,1,0", "4,1,5000,50,1,0",
                          "1388,8,8,1,0,5",    "100,80,740,560,3,2"};
  const int kValues[] = {INT_MIN, -100000, -5000, -470, -1, 0, 1, 2, 3, 5, 6, 8, 28, 600,
                         1024,    5000,    100000, INT_MAX};
  unsigned int nSeed = 97;
  auto next = [&nSeed](int nRange) {
    nSeed = nSeed * 1103515245u + 12345u;
    return int((nSeed >> 8) % unsigned(nRange));
  };
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    if (i % 2 == 0) {
      // Six numbers, each an edge value or a small one.
      for (int f = 0; f < 6; ++f) {
        const int n = next(3) == 0 ? next(2000) - 500 : kValues[next(18)];
        text += (f > 0 ? "," : "") + std::to_string(f < 4 ? n : n % 12);
      }
    } else {
      // A stored value with characters changed, dropped or doubled.
      text = kSeeds[next(8)];
      for (int m = next(3) + 1; m > 0 && !text.empty(); --m) {
        const size_t at = size_t(next(int(text.size())));
        switch (next(3)) {
          case 0: text[at] = "0123456789-,"[next(12)]; break;
          case 1: text.erase(at, 1); break;
          default: text.insert(at, 1, text[at]); break;
        }
      }
    }
    SCOPED_TRACE(text);
    m_app.app().WriteProfileString(kSection, kEntry, text.c_str());
    dlg.ShowWindow(SW_SHOWNORMAL);
    dlg.LoadPlacementFromProfile(false);
    ASSERT_TRUE(::IsWindow(dlg.m_hWnd));
    const WINDOWPLACEMENT wp = Placement(dlg.m_hWnd);
    const CRect rcNormal(wp.rcNormalPosition);
    ASSERT_GE(rcNormal.Width(), nMinCx);
    ASSERT_GE(rcNormal.Height(), nMinCy);
    ASSERT_LE(rcNormal.Width(), rcWork.Width());
    ASSERT_LE(rcNormal.Height(), rcWork.Height());
    ASSERT_FALSE(WindowRect(dlg.m_hWnd).IsRectEmpty());
    ASSERT_FALSE(::IsIconic(dlg.m_hWnd));
    // Restored from maximised, the normal rectangle is what comes back.
    if (::IsZoomed(dlg.m_hWnd)) dlg.ShowWindow(SW_RESTORE);
    ASSERT_GE(WindowRect(dlg.m_hWnd).Height(), nMinCy);
    ASSERT_TRUE(CaptionOnWorkArea(dlg.m_hWnd));
  }
  dlg.DestroyWindow();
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
  // The platform sizes the window while the pointer moves only with full
  // window dragging; otherwise the size comes with the release, from the
  // last move the loop saw, and nothing shows whether the end point came.
  BOOL bWasFullDrag = FALSE;
  ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bWasFullDrag, 0);
  ::SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, TRUE, NULL, 0);
  const CSize sizeWanted(rcBefore.Width() + 40, rcBefore.Height() + 30);
  HWND hDlg = dlg.m_hWnd;
  std::thread drag = dialog_tests::DragRawAsync(
      from, CPoint(from.x + 40, from.y + 30), ::GetCurrentThreadId(),
      [=] { return WindowRect(hDlg).Size() == sizeWanted; });
  auto loopEnded = [&] {
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof(gti);
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &gti) && (gti.flags & GUI_INMOVESIZE) == 0;
  };
  EXPECT_TRUE(WaitFor([&] { return WindowRect(hDlg).Size() == sizeWanted && loopEnded(); }));
  drag.join();
  ::SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, bWasFullDrag, NULL, 0);
  EXPECT_EQ(sizeWanted, WindowRect(hDlg).Size());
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
        testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_SPACE}));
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
        testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_SPACE}));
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

TEST(SystemMenu, AnApplicationSwitchClosesItAndRemovesTheHooks) {
  CScriptedDialog<CExtResizableDialog> dlg(IDD_DT_RESIZABLE);
  typedef CScriptedDialog<CExtResizableDialog> Dlg;
  bool bOpened = false, bHooksGone = false;
  dlg.m_steps = {
      &Dlg::WaitUntilForeground,
      [](Dlg*) {
        testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_SPACE}));
        return true;
      },
      [&](Dlg*) {
        CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
        if (pMenu == NULL || !pMenu->IsAnimationFinished()) return false;
        bOpened = CExtPopupMenuWnd::g_TrackingState.AreHooksInstalled();
        // What the system sends when the user switches to another program.
        ::SendMessageA(pMenu->m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
        return true;
      },
      [&](Dlg* pDlg) {
        if (CExtPopupMenuWnd::IsMenuTracking()) return false;
        bHooksGone = !CExtPopupMenuWnd::g_TrackingState.AreHooksInstalled();
        pDlg->EndDialog(IDOK);
        return true;
      },
  };
  EXPECT_EQ(IDOK, dlg.DoModal()) << "stopped at step " << dlg.m_nStep;
  EXPECT_TRUE(bOpened);
  EXPECT_TRUE(bHooksGone);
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
      {"at a given point, its face ending there", &ptCursor,
       ptCursor.x + probe.GetShadowSize()},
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
