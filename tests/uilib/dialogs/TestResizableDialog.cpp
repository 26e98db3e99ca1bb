// The resizable dialog: pages that ignore Enter and Esc, the themed
// background under the class's own paint handler, the control colours and
// their shared brush, printing, the redraw after a resize, and the idle
// update of child control bars.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/docking/CExtControlBar.h"

using dialog_tests::CScriptedDialog;
using dialog_tests::CTestDialogPainter;
using dialog_tests::ScopedPainter;
using dialog_tests::TapKeyRaw;
using dialog_tests::WaitFor;

namespace {

// A page that counts the Enter and Esc commands it receives.
class CountingPage : public CExtResizableDialog {
 public:
  CountingPage() : CExtResizableDialog(IDD_DT_PAGE) {}
  int m_nOk = 0, m_nCancel = 0;
  void OnOK() override {
    ++m_nOk;
    CExtResizableDialog::OnOK();
  }
  void OnCancel() override {
    ++m_nCancel;
    CExtResizableDialog::OnCancel();
  }
};

// A dialog with a paint handler of its own, which records when it runs.
class PaintingDialog : public CExtResizableDialog {
 public:
  explicit PaintingDialog(std::vector<std::string>* pLog)
      : CExtResizableDialog(IDD_DT_RESIZABLE), m_pLog(pLog) {}
  bool m_bUpdateRegionEmpty = false;

 protected:
  void OnPaint() {
    m_bUpdateRegionEmpty = !::GetUpdateRect(m_hWnd, NULL, FALSE);
    m_pLog->push_back("OnPaint");
    CPaintDC dc(this);
  }
  std::vector<std::string>* m_pLog;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingDialog, CExtResizableDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

// A control bar child that counts its command-UI updates.
class CountingBar : public CExtControlBar {
 public:
  int m_nUpdates = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_IDLEUPDATECMDUI) ++m_nUpdates;
    return CExtControlBar::WindowProc(message, wParam, lParam);
  }
};

COLORREF SolidBrushColor(HBRUSH hBrush) {
  LOGBRUSH lb = {};
  ::GetObject(hBrush, sizeof(lb), &lb);
  return lb.lbColor;
}

}  // namespace

// Enter and Esc --------------------------------------------------------------------

TEST(ResizableDialogKeys, PagesIgnoreEnterAndEscTopLevelDialogsCloseOnThem) {
  // A page inside a top-level dialog: the keys reach the page's dialog
  // navigation, which sends the page IDOK and IDCANCEL; the page stays.
  CountingPage page;
  CScriptedDialog<CExtResizableDialog> host(IDD_DT_HOST);
  host.m_steps = {
      &CScriptedDialog<CExtResizableDialog>::WaitUntilForeground,
      [&](CScriptedDialog<CExtResizableDialog>* pHost) {
        if (!page.Create(IDD_DT_PAGE, pHost)) {
          pHost->EndDialog(-3);
          return false;
        }
        ::SetFocus(::GetDlgItem(page.m_hWnd, IDC_DT_PAGE_EDIT));
        TapKeyRaw(VK_RETURN);
        TapKeyRaw(VK_ESCAPE);
        return true;
      },
      [&](CScriptedDialog<CExtResizableDialog>* pHost) {
        if (page.m_nOk == 0 || page.m_nCancel == 0) return false;
        pHost->EndDialog(page.IsWindowVisible() ? IDRETRY : IDABORT);
        return true;
      },
  };
  EXPECT_EQ(IDRETRY, host.DoModal());
  EXPECT_EQ(1, page.m_nOk);
  EXPECT_EQ(1, page.m_nCancel);

  for (WORD vk : {WORD(VK_RETURN), WORD(VK_ESCAPE)}) {
    SCOPED_TRACE(vk);
    CScriptedDialog<CExtResizableDialog> dlg(IDD_DT_RESIZABLE);
    dlg.m_steps = {&CScriptedDialog<CExtResizableDialog>::WaitUntilForeground,
                   [vk](CScriptedDialog<CExtResizableDialog>* pDlg) {
      ::SetFocus(::GetDlgItem(pDlg->m_hWnd, IDC_DT_EDIT));
      TapKeyRaw(vk);
      return true;
    }};
    EXPECT_EQ(vk == VK_RETURN ? IDOK : IDCANCEL, dlg.DoModal());
  }
}

// Themed background ------------------------------------------------------------

TEST(ResizableDialogPaint, ThemedBackgroundComesBeforeTheClassPaintHandler) {
  CTestDialogPainter* pPainter = new CTestDialogPainter;
  pPainter->m_bSkinFrames = false;
  ScopedPainter scoped(pPainter);
  for (bool bThemed : {true, false}) {
    SCOPED_TRACE(bThemed);
    pPainter->m_bThemedBackground = bThemed;
    PaintingDialog dlg(&pPainter->m_calls);
    ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    testing_support::PumpMessages(50);
    pPainter->m_calls.clear();
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    const std::vector<std::string> expected =
        bThemed ? std::vector<std::string>{"DrawWindowBackground", "OnPaint"}
                : std::vector<std::string>{"OnPaint"};
    EXPECT_EQ(expected, pPainter->m_calls);
    // The background was validated before the handler ran.
    EXPECT_TRUE(dlg.m_bUpdateRegionEmpty);
    dlg.DestroyWindow();
  }
}

TEST(ResizableDialogPaint, ResizingAThemedDialogRepaintsAtOnce) {
  CTestDialogPainter* pPainter = new CTestDialogPainter;
  pPainter->m_bSkinFrames = false;
  pPainter->m_bThemedBackground = true;
  ScopedPainter scoped(pPainter);
  CExtResizableDialog dlg(IDD_DT_RESIZABLE);
  ASSERT_TRUE(dlg.Create(IDD_DT_RESIZABLE));
  dlg.ShowWindow(SW_SHOWNOACTIVATE);
  testing_support::PumpMessages(50);
  RECT rc;
  dlg.GetWindowRect(&rc);
  pPainter->m_backgrounds.clear();
  ::SetWindowPos(dlg.m_hWnd, NULL, rc.left + 10, rc.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(0, pPainter->CountBackgrounds(dlg.m_hWnd));
  ::SetWindowPos(dlg.m_hWnd, NULL, 0, 0, rc.right - rc.left + 30, rc.bottom - rc.top + 20,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // No message pumped: the dialog painted inside the size change, and its
  // gripper, which shows the themed background too.
  EXPECT_GE(pPainter->CountBackgrounds(dlg.m_hWnd), 1);
  EXPECT_GE(pPainter->CountBackgrounds(dlg.m_wndGripper.m_hWnd), 1);
  dlg.DestroyWindow();
}

TEST(ResizableDialogPaint, PrintingPaintsTheBackgroundOnlyForTheClientArea) {
  CTestDialogPainter* pPainter = new CTestDialogPainter;
  pPainter->m_bSkinFrames = false;
  pPainter->m_bThemedBackground = true;
  ScopedPainter scoped(pPainter);
  // Only an edit: themed buttons would ask for their parent's background.
  CExtResizableDialog dlg(IDD_DT_PRINT);
  ASSERT_TRUE(dlg.Create(IDD_DT_PRINT));
  RECT rcClient;
  dlg.GetClientRect(&rcClient);
  HWND hEdit = ::GetDlgItem(dlg.m_hWnd, IDC_DT_EDIT);
  const RECT rcEdit = CExtWABase::ChildRectInClient(dlg.m_hWnd, hEdit);
  const POINT ptInEdit = {rcEdit.left + 3, rcEdit.top + 3};
  const POINT ptFree = {3, rcClient.bottom - 3};
  struct Row {
    LPARAM flags;
    int backgrounds;
    bool children;
  } rows[] = {{PRF_CHILDREN, 0, true}, {PRF_CLIENT, 1, false}, {PRF_CLIENT | PRF_CHILDREN, 1, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flags);
    testing_support::DibSurface surface(rcClient.right, rcClient.bottom);
    surface.Fill(RGB(1, 2, 3));
    pPainter->m_backgrounds.clear();
    EXPECT_EQ(1, ::SendMessage(dlg.m_hWnd, WM_PRINTCLIENT,
                               reinterpret_cast<WPARAM>(surface.dc()), r.flags));
    EXPECT_EQ(r.backgrounds, pPainter->CountBackgrounds(dlg.m_hWnd));
    EXPECT_EQ(r.backgrounds > 0, surface.Pixel(ptFree.x, ptFree.y) == pPainter->m_clrBackground);
    // The edit's own white face shows where it sits.
    EXPECT_EQ(r.children, surface.Pixel(ptInEdit.x, ptInEdit.y) == ::GetSysColor(COLOR_WINDOW));
  }
  dlg.DestroyWindow();
}

// Control colours ----------------------------------------------------------------

TEST(ResizableDialogColors, StaticsGetTheThemedBrushOthersTheClassLibrarys) {
  CTestDialogPainter* pPainter = new CTestDialogPainter;
  pPainter->m_bSkinFrames = false;
  pPainter->m_clrDialog = RGB(10, 20, 30);
  ScopedPainter scoped(pPainter);
  // The class library's own answers, for comparison.
  CDialog plain(IDD_DT_RESIZABLE);
  ASSERT_TRUE(plain.Create(IDD_DT_RESIZABLE));
  CExtResizableDialog topLevel(IDD_DT_RESIZABLE);
  ASSERT_TRUE(topLevel.Create(IDD_DT_RESIZABLE));
  CExtResizableDialog host(IDD_DT_HOST);
  ASSERT_TRUE(host.Create(IDD_DT_HOST));
  CExtResizableDialog page(IDD_DT_PAGE);
  ASSERT_TRUE(page.Create(IDD_DT_PAGE, &host));
  testing_support::DibSurface surface(4, 4);
  HDC hDC = surface.dc();
  auto send = [hDC](HWND hDlg, UINT message, HWND hCtrl) {
    ::SetBkMode(hDC, OPAQUE);
    return reinterpret_cast<HBRUSH>(
        ::SendMessage(hDlg, message, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hCtrl)));
  };
  const HBRUSH hNull = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));

  for (bool bThemed : {false, true}) {
    SCOPED_TRACE(bThemed);
    pPainter->m_bThemedBackground = bThemed;
    // A static control on a top-level dialog: transparent text on the
    // shared dialog brush.
    const HBRUSH hShared = send(topLevel.m_hWnd, WM_CTLCOLORSTATIC,
                                ::GetDlgItem(topLevel.m_hWnd, IDC_DT_TEXT));
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(hDC));
    EXPECT_EQ(RGB(10, 20, 30), SolidBrushColor(hShared));
    EXPECT_NE(hNull, hShared);
    // The same brush serves every dialog, message boxes and the dialog face.
    EXPECT_EQ(hShared, send(topLevel.m_hWnd, WM_CTLCOLORDLG, topLevel.m_hWnd));
    EXPECT_EQ(hShared, send(host.m_hWnd, WM_CTLCOLORMSGBOX, NULL));
    EXPECT_EQ(hShared, send(topLevel.m_hWnd, WM_CTLCOLORSTATIC, NULL));
    // On a page the static shows the themed background under it.
    EXPECT_EQ(bThemed ? hNull : hShared,
              send(page.m_hWnd, WM_CTLCOLORSTATIC, ::GetDlgItem(page.m_hWnd, IDC_DT_TEXT)));
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(hDC));
    // Check boxes, group boxes and edits keep the class library's answer.
    for (int nID : {IDC_DT_CHECK, IDC_DT_GROUP}) {
      EXPECT_EQ(send(plain.m_hWnd, WM_CTLCOLORSTATIC, ::GetDlgItem(plain.m_hWnd, nID)),
                send(topLevel.m_hWnd, WM_CTLCOLORSTATIC, ::GetDlgItem(topLevel.m_hWnd, nID)));
      EXPECT_EQ(OPAQUE, ::GetBkMode(hDC));
    }
    EXPECT_EQ(send(plain.m_hWnd, WM_CTLCOLOREDIT, ::GetDlgItem(plain.m_hWnd, IDC_DT_EDIT)),
              send(topLevel.m_hWnd, WM_CTLCOLOREDIT, ::GetDlgItem(topLevel.m_hWnd, IDC_DT_EDIT)));
  }

  // A new dialog colour makes a new brush of that colour.
  pPainter->m_clrDialog = RGB(200, 100, 50);
  const HBRUSH hNew = send(topLevel.m_hWnd, WM_CTLCOLORDLG, topLevel.m_hWnd);
  EXPECT_EQ(RGB(200, 100, 50), SolidBrushColor(hNew));
  EXPECT_EQ(hNew, send(host.m_hWnd, WM_CTLCOLORDLG, host.m_hWnd));
  page.DestroyWindow();
  host.DestroyWindow();
  topLevel.DestroyWindow();
  plain.DestroyWindow();
}

// Idle update of child control bars ------------------------------------------------

TEST(ResizableDialogIdle, ChildControlBarsGetTheirUpdateAfterInput) {
  CountingBar bar;
  CScriptedDialog<CExtResizableDialog> dlg(IDD_DT_RESIZABLE);
  int nBefore = -1;
  dlg.m_steps = {
      [&](CScriptedDialog<CExtResizableDialog>* pDlg) {
        const RECT rc = {2, 2, 40, 20};
        if (!bar.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, rc, pDlg, 4000)) {
          pDlg->EndDialog(-3);
          return false;
        }
        return true;
      },
      [&](CScriptedDialog<CExtResizableDialog>* pDlg) {
        nBefore = bar.m_nUpdates;
        // A key press is an idle-triggering message.
        pDlg->PostMessage(WM_KEYDOWN, VK_SHIFT, 0);
        return true;
      },
      [&](CScriptedDialog<CExtResizableDialog>* pDlg) {
        if (bar.m_nUpdates == nBefore) return false;
        pDlg->EndDialog(IDOK);
        return true;
      },
  };
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_GT(bar.m_nUpdates, nBefore);
}
