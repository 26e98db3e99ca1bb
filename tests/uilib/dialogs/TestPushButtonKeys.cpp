// One key press gives one click: real keys in a real dialog, whose dialog
// manager answers mnemonics with BM_CLICK while the focused button has a
// mnemonic path of its own, and on a plain window without a dialog manager.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "tests/uilib/dialogs/ThemedControlTestIds.h"
#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtResizableDialog.h"

using dialog_tests::CScriptedDialog;
using dialog_tests::WaitFor;
using testing_support::RawKey;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

// A key no control answers; once its release has been pre-translated every
// key sent before it has been handled.
const WORD kSentinelKey = VK_F24;

class CKeyDialog : public CExtResizableDialog {
 public:
  CKeyDialog(UINT nIDTemplate, CWnd* pParent) : CExtResizableDialog(nIDTemplate, pParent) {}
  CExtButton m_alpha, m_beta;
  int m_nAlpha = 0, m_nBeta = 0;
  int m_nSentinels = 0;

  BOOL OnInitDialog() override {
    const BOOL bResult = CExtResizableDialog::OnInitDialog();
    m_alpha.SubclassDlgItem(IDC_TC_BUTTON1, this);
    m_beta.SubclassDlgItem(IDC_TC_BUTTON2, this);
    return bResult;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYUP && pMsg->wParam == kSentinelKey) ++m_nSentinels;
    return CExtResizableDialog::PreTranslateMessage(pMsg);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      if (LOWORD(wParam) == IDC_TC_BUTTON1) ++m_nAlpha;
      if (LOWORD(wParam) == IDC_TC_BUTTON2) ++m_nBeta;
    }
    return CExtResizableDialog::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST(PushButtonKeys, EveryKeyPressInADialogClicksOnce) {
  struct Row {
    const char* name;
    std::vector<WORD> modifiers, keys;  // the keys pressed with the modifiers held
    int nAlpha, nBeta;                  // clicks expected, with "Alpha" focused
  };
  const std::vector<Row> rows = {
      {"the focused button's letter", {}, {'A'}, 1, 0},
      {"another button's letter", {}, {'B'}, 0, 1},
      {"Alt and the focused button's letter", {VK_MENU}, {'A'}, 1, 0},
      {"Alt and another button's letter", {VK_MENU}, {'B'}, 0, 1},
      {"Space", {}, {VK_SPACE}, 1, 0},
      {"Enter", {}, {VK_RETURN}, 1, 0},
      {"the same letter twice", {}, {'A', 'A'}, 2, 0},
  };

  typedef CScriptedDialog<CKeyDialog> Dlg;
  Dlg dlg(IDD_TC_MNEMONIC_BUTTONS);
  std::vector<std::function<void()>> checks;
  dlg.m_steps.push_back(&Dlg::WaitUntilForeground);
  for (const Row& row : rows) {
    dlg.m_steps.push_back([&row](Dlg* pDlg) {
      pDlg->m_nAlpha = pDlg->m_nBeta = 0;
      pDlg->m_nSentinels = 0;
      pDlg->GotoDlgCtrl(&pDlg->m_alpha);
      if (::GetFocus() != pDlg->m_alpha.m_hWnd) return false;
      testing_support::input::QueueChord(row.modifiers, testing_support::input::Keys(row.keys));
      RawKey(kSentinelKey, true);
      RawKey(kSentinelKey, false);
      return true;
    });
    dlg.m_steps.push_back([&row, &checks](Dlg* pDlg) {
      if (pDlg->m_nSentinels == 0) return false;
      const int nAlpha = pDlg->m_nAlpha, nBeta = pDlg->m_nBeta;
      checks.push_back([&row, nAlpha, nBeta] {
        EXPECT_EQ(row.nAlpha, nAlpha) << row.name;
        EXPECT_EQ(row.nBeta, nBeta) << row.name;
      });
      return true;
    });
  }
  dlg.m_steps.push_back([](Dlg* pDlg) {
    pDlg->EndDialog(IDOK);
    return true;
  });
  ASSERT_EQ(IDOK, dlg.DoModal()) << "the script did not finish";
  ASSERT_EQ(rows.size(), checks.size());
  for (const auto& check : checks) check();
}

TEST(PushButtonKeys, AButtonWithoutADialogManagerClicksOnceOnItsLetter) {
  CTestHost host;
  CExtButton button;
  button.SubclassWindow(MakeChild(host, "BUTTON", "&Start", BS_PUSHBUTTON | WS_TABSTOP,
                                  {20, 20, 140, 50}, 300));
  ASSERT_TRUE(host.Activate());
  button.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == button.m_hWnd; }));
  int nSentinels = 0;
  // The thread's pump: pre-translation up to the host, no dialog manager.
  auto pump = [&] {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_KEYUP && msg.wParam == kSentinelKey) ++nSentinels;
      if (CWnd::WalkPreTranslateTree(host.m_hWnd, &msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  };
  for (int nPress = 1; nPress <= 2; ++nPress) {
    RawKey('S', true);
    RawKey('S', false);
    RawKey(kSentinelKey, true);
    RawKey(kSentinelKey, false);
    const DWORD dwStart = ::GetTickCount();
    while (nSentinels < nPress && ::GetTickCount() - dwStart < testing_support::kWaitMs) {
      pump();
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
    }
    ASSERT_EQ(nPress, nSentinels) << "the keys were not handled";
    EXPECT_EQ(nPress, host.CountClicks(300)) << "press " << nPress;
  }
  // A program's BM_CLICK still clicks.
  button.SendMessage(BM_CLICK, 0, 0);
  EXPECT_EQ(3, host.CountClicks(300));
}
