// Dialogs from templates: the modal run with data exchange and its steps,
// dialog-init data, template fonts, and a modeless property sheet.
#include "classlib/CDataExchange.h"
#include "classlib/CDialog.h"
#include "classlib/CDialogTemplate.h"
#include "classlib/CHandleMap.h"
#include "classlib/CPropertySheet.h"
#include "classlib/CWinApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/classlib/MessageBoxCloser.h"
#include "tests/support/TestSupport.h"

namespace {

using testing_support::PumpMessages;

const UINT IDD_DATA = 3001;
const UINT IDD_PAGE_ONE = 3002;
const UINT IDD_PAGE_TWO = 3003;
const int IDC_NAME = 3101;
const int IDC_COUNT = 3102;
const int IDC_FLAG = 3103;
const int IDC_CHOICE = 3104;
const int IDC_PAGE_EDIT = 3111;
const UINT WM_STEP = WM_APP + 50;



// The dialog drives itself: each step is a posted message handled inside
// its own modal loop.
class CDataDialog : public CDialog {
 public:
  explicit CDataDialog(CWnd* pParent) : CDialog(IDD_DATA, pParent) {}

  CString m_strName = "initial";
  int m_nCount = 5;
  int m_nFlag = 0;
  int m_nChoice = 1;
  CWnd m_wndName;

  std::vector<std::string> m_steps;
  std::vector<std::string> m_comboItems;
  std::string m_strShownName;
  std::string m_strShownCount;
  BOOL m_bParentEnabledDuringRun = TRUE;
  BOOL m_bNameSubclassed = FALSE;
  bool m_bTypeBadNumberFirst = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_NAME, m_wndName);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    DDX_Check(pDX, IDC_FLAG, m_nFlag);
    DDX_CBIndex(pDX, IDC_CHOICE, m_nChoice);
  }
  BOOL OnInitDialog() override {
    m_steps.push_back("OnInitDialog");
    BOOL bResult = CDialog::OnInitDialog();
    PostMessage(WM_STEP, 1);
    return bResult;
  }
  HWND PreModal() override {
    m_steps.push_back("PreModal");
    return CDialog::PreModal();
  }
  BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpTemplate, CWnd* pParent, HINSTANCE hInst) override {
    m_steps.push_back("CreateDlgIndirect");
    return CDialog::CreateDlgIndirect(lpTemplate, pParent, hInst);
  }
  void PostModal() override {
    m_steps.push_back("PostModal");
    CDialog::PostModal();
  }
  LRESULT OnStep(WPARAM wParam, LPARAM) {
    if (wParam == 1) {
      // What the controls show after the exchange into them.
      CString str;
      GetDlgItemText(IDC_NAME, str);
      m_strShownName = (LPCSTR)str;
      GetDlgItemText(IDC_COUNT, str);
      m_strShownCount = (LPCSTR)str;
      int nItems = (int)SendDlgItemMessage(IDC_CHOICE, CB_GETCOUNT);
      for (int i = 0; i < nItems; i++) {
        char szItem[32] = "";
        SendDlgItemMessage(IDC_CHOICE, CB_GETLBTEXT, (WPARAM)i, reinterpret_cast<LPARAM>(szItem));
        m_comboItems.push_back(szItem);
      }
      m_bParentEnabledDuringRun = m_pParentWnd->IsWindowEnabled();
      m_bNameSubclassed = m_wndName.m_hWnd == ::GetDlgItem(m_hWnd, IDC_NAME) &&
                          CWnd::FromHandlePermanent(m_wndName.m_hWnd) == &m_wndName;
      // The user's edits.
      SetDlgItemText(IDC_NAME, "changed");
      SetDlgItemText(IDC_COUNT, m_bTypeBadNumberFirst ? "12x" : "42");
      CheckDlgButton(IDC_FLAG, BST_CHECKED);
      SendDlgItemMessage(IDC_CHOICE, CB_SETCURSEL, 2);
      PostMessage(WM_COMMAND, IDOK);
      if (m_bTypeBadNumberFirst)
        PostMessage(WM_STEP, 2);
    } else if (wParam == 2) {
      // The bad number kept the dialog open; correct it and confirm again.
      m_steps.push_back(m_hWnd != NULL && ContinueModal() ? "still open" : "closed");
      SetDlgItemText(IDC_COUNT, "7");
      PostMessage(WM_COMMAND, IDOK);
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDataDialog, CDialog)
  ON_MESSAGE(WM_STEP, OnStep)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 40, 40, 300, 200,
                                  NULL, NULL));
  }
  void TearDown() override { m_parent.DestroyWindow(); }
  CWnd m_parent;
};

TEST_F(DialogTest, ModalRunExchangesDataAndEndsWithOk) {
  CDataDialog dlg(&m_parent);
  INT_PTR nResult = dlg.DoModal();
  EXPECT_EQ(nResult, IDOK);
  // The steps of the run, in order, reachable by a derived class.
  std::vector<std::string> expected = {"PreModal", "CreateDlgIndirect", "OnInitDialog", "PostModal"};
  EXPECT_EQ(dlg.m_steps, expected);
  // Into the controls: variables and the dialog-init strings.
  EXPECT_EQ(dlg.m_strShownName, "initial");
  EXPECT_EQ(dlg.m_strShownCount, "5");
  std::vector<std::string> items = {"Alpha", "Beta", "Gamma"};
  EXPECT_EQ(dlg.m_comboItems, items);
  EXPECT_TRUE(dlg.m_bNameSubclassed);
  // Out of the controls on OK.
  EXPECT_EQ(std::string((LPCSTR)dlg.m_strName), "changed");
  EXPECT_EQ(dlg.m_nCount, 42);
  EXPECT_EQ(dlg.m_nFlag, 1);
  EXPECT_EQ(dlg.m_nChoice, 2);
  // The parent is disabled for the run only.
  EXPECT_FALSE(dlg.m_bParentEnabledDuringRun);
  EXPECT_TRUE(m_parent.IsWindowEnabled());
  EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
  EXPECT_EQ(dlg.m_wndName.m_hWnd, (HWND)NULL);
}

TEST_F(DialogTest, BadNumberKeepsTheDialogOpenUntilCorrected) {
  CWinApp app("DialogTests");  // message boxes carry the application's title
  MessageBoxCloser closer;
  CDataDialog dlg(&m_parent);
  dlg.m_bTypeBadNumberFirst = true;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxCloser::Count(), 1);
  ASSERT_FALSE(dlg.m_steps.empty());
  EXPECT_NE(std::find(dlg.m_steps.begin(), dlg.m_steps.end(), "still open"), dlg.m_steps.end());
  EXPECT_EQ(dlg.m_nCount, 7);
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  CDialog dlg(2999, &m_parent);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(m_parent.IsWindowEnabled());
}

// A quit message ends the modal run and is passed on to the outer loop.
class CQuitDialog : public CDialog {
 public:
  explicit CQuitDialog(CWnd* pParent) : CDialog(IDD_DATA, pParent) {}
  BOOL OnInitDialog() override {
    ::PostQuitMessage(3);
    return CDialog::OnInitDialog();
  }
};

TEST_F(DialogTest, QuitMessageEndsTheRunAndIsPostedAgain) {
  CQuitDialog dlg(&m_parent);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, (WPARAM)3);
}

// Ends itself from a timer, so that its modal loop goes idle first.
// Ends itself on the modal loop's first idle pass, after the loop's idle
// clean-up has run. (A timer could fire before the loop ever went idle on a
// loaded machine.)
class CIdleEndingDialog : public CDialog {
 public:
  explicit CIdleEndingDialog(CWnd* pParent) : CDialog(IDD_DATA, pParent) {}

 protected:
  LRESULT OnKickIdle(WPARAM, LPARAM) {
    EndDialog(IDOK);
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleEndingDialog, CDialog)
  ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST_F(DialogTest, OutermostModalRunReleasesTemporaryObjectsWhenIdle) {
  testing_support::TestWindow foreign;
  AfxDeleteTempMaps();
  ASSERT_NE(CWnd::FromHandle(foreign.hwnd()), nullptr);
  ASSERT_EQ(AfxGetTempObjectCount(), 1u);
  CIdleEndingDialog dlg(&m_parent);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(AfxGetTempObjectCount(), 0u);
}

// Help: the dialog passes ID_HELP to the application, which asks the
// window with the focus and its parents for their help id.
class CHelpApp : public CWinApp {
 public:
  CHelpApp() : CWinApp("HelpApp") {}
  std::vector<DWORD_PTR> m_requests;
  void WinHelp(DWORD_PTR dwData, UINT) override { m_requests.push_back(dwData); }
};

class CHelpDialog : public CDialog {
 public:
  explicit CHelpDialog(CWnd* pParent) : CDialog(IDD_DATA, pParent) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_NAME)->SetFocus();
    PostMessage(WM_COMMAND, ID_HELP);
    PostMessage(WM_COMMAND, IDCANCEL);
    return FALSE;  // the focus was set here
  }
};

TEST_F(DialogTest, HelpCommandReachesTheApplicationWithTheDialogsHelpId) {
  CHelpApp app;
  CHelpDialog dlg(&m_parent);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(app.m_requests.size(), 1u);
  EXPECT_EQ(app.m_requests[0], (DWORD_PTR)(0x20000 + IDD_DATA));
}

// Ended while it is being made: no modal loop runs and the window goes.
class CEndsAtOnceDialog : public CDialog {
 public:
  explicit CEndsAtOnceDialog(CWnd* pParent) : CDialog(IDD_DATA, pParent) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    EndDialog(IDABORT);
    return TRUE;
  }
};

TEST_F(DialogTest, DialogEndedDuringCreationReturnsAtOnce) {
  CEndsAtOnceDialog dlg(&m_parent);
  EXPECT_EQ(dlg.DoModal(), IDABORT);
  EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
  EXPECT_TRUE(m_parent.IsWindowEnabled());
  // Modeless: Create succeeds, but the window is gone again.
  CEndsAtOnceDialog modeless(&m_parent);
  EXPECT_TRUE(modeless.Create(IDD_DATA, &m_parent));
  EXPECT_EQ(modeless.m_hWnd, (HWND)NULL);
}

// Refuses every window made while it is installed, as a creation hook may.
LRESULT CALLBACK RefuseEveryWindow(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HCBT_CREATEWND) return 1;
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

TEST_F(DialogTest, ModelessDialogWhoseWindowWasRefusedHoldsNoHandleAndIsMadeAgain) {
  CDialog dlg;
  const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &RefuseEveryWindow, NULL, ::GetCurrentThreadId());
  ASSERT_TRUE(hHook != NULL);
  const BOOL bMade = dlg.Create(IDD_DATA, &m_parent);
  ::UnhookWindowsHookEx(hHook);
  EXPECT_FALSE(bMade);
  EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
  ASSERT_TRUE(dlg.Create(IDD_DATA, &m_parent));
  EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
  EXPECT_TRUE(::IsWindow(dlg.GetDlgItem(IDC_NAME)->GetSafeHwnd()));
  dlg.DestroyWindow();
}

// Templates ---------------------------------------------------------------------

TEST(DialogTemplate, FontIsReadAndReplacedWithItemsKept) {
  CDialogTemplate dlgTemplate;
  ASSERT_TRUE(dlgTemplate.Load(MAKEINTRESOURCEA(IDD_DATA)));
  CString strFace;
  WORD wSize = 0;
  ASSERT_TRUE(dlgTemplate.GetFont(strFace, wSize));
  EXPECT_EQ(std::string((LPCSTR)strFace), "MS Shell Dlg");
  EXPECT_EQ(wSize, 8);

  struct Case {
    const char* face;
    WORD size;
  };
  const Case cases[] = {{"Tahoma", 11}, {"A", 9}, {"A much longer face name here", 12}};
  for (const Case& c : cases) {
    ASSERT_TRUE(dlgTemplate.SetFont(c.face, c.size)) << c.face;
    ASSERT_TRUE(dlgTemplate.GetFont(strFace, wSize)) << c.face;
    EXPECT_EQ(std::string((LPCSTR)strFace), c.face);
    EXPECT_EQ(wSize, c.size);
    const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(dlgTemplate.m_hTemplate);
    EXPECT_EQ(CDialogTemplate::GetTemplateSize(pTemplate), dlgTemplate.m_dwTemplateSize) << c.face;
    // The items survive the move: the system builds the dialog with them.
    HWND hWnd = ::CreateDialogIndirectParamA(::GetModuleHandleA(NULL), pTemplate, NULL, NULL, 0);
    ASSERT_NE(hWnd, (HWND)NULL) << c.face;
    EXPECT_NE(::GetDlgItem(hWnd, IDC_CHOICE), (HWND)NULL) << c.face;
    EXPECT_NE(::GetDlgItem(hWnd, IDCANCEL), (HWND)NULL) << c.face;
    ::DestroyWindow(hWnd);
  }
}

TEST(DialogTemplate, TruncatedTemplateIsRefused) {
  CDialogTemplate dlgTemplate;
  ASSERT_TRUE(dlgTemplate.Load(MAKEINTRESOURCEA(IDD_DATA)));
  const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(dlgTemplate.m_hTemplate);
  UINT cb = dlgTemplate.m_dwTemplateSize;
  for (UINT cut : {cb - 1, cb / 2, 30u, 10u})
    EXPECT_EQ(CDialogTemplate::GetTemplateSize(pTemplate, cut), 0u) << cut;
  EXPECT_EQ(CDialogTemplate::GetTemplateSize(pTemplate, cb), cb);
}

// Property sheets -------------------------------------------------------------------

class CProbePage : public CPropertyPage {
 public:
  CProbePage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}
  int m_nInit = 0;
  int m_nSetActive = 0;
  BOOL OnInitDialog() override {
    m_nInit++;
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    m_nSetActive++;
    return CPropertyPage::OnSetActive();
  }
};

class CTextPage : public CProbePage {
 public:
  CTextPage() : CProbePage(IDD_PAGE_ONE, 3201) {}
  CString m_strText = "page text";
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_PAGE_EDIT, m_strText); }
};

TEST_F(DialogTest, ModelessSheetWithTwoPages) {
  CPropertySheet sheet("Pages");
  CTextPage page1;
  CProbePage page2(IDD_PAGE_TWO, 3202);
  sheet.AddPage(&page1);
  sheet.AddPage(&page2);
  ASSERT_TRUE(sheet.Create(&m_parent));
  EXPECT_EQ(CWnd::FromHandlePermanent(sheet.m_hWnd), &sheet);
  EXPECT_EQ(sheet.GetPageCount(), 2);

  // The first page was made through the page hook and initialised with
  // its data.
  ASSERT_NE(page1.m_hWnd, (HWND)NULL);
  EXPECT_EQ(CWnd::FromHandlePermanent(page1.m_hWnd), &page1);
  EXPECT_TRUE(::IsChild(sheet.m_hWnd, page1.m_hWnd));
  EXPECT_EQ(page1.m_nInit, 1);
  EXPECT_EQ(page1.m_nSetActive, 1);
  CString str;
  page1.GetDlgItemText(IDC_PAGE_EDIT, str);
  EXPECT_EQ(std::string((LPCSTR)str), "page text");
  EXPECT_EQ(sheet.GetActivePage(), &page1);

  // Captions from the string table on the tabs.
  CWnd* pTab = sheet.GetTabControl();
  ASSERT_NE(pTab, nullptr);
  const char* captions[] = {"First", "Second"};
  for (int i = 0; i < 2; i++) {
    char szText[32] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = sizeof(szText);
    pTab->SendMessage(TCM_GETITEMA, (WPARAM)i, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(szText, captions[i]);
  }

  // The second page is made when it is first shown.
  EXPECT_EQ(page2.m_hWnd, (HWND)NULL);
  ASSERT_TRUE(sheet.SetActivePage(1));
  PumpMessages(10000, [&] { return page2.m_hWnd != NULL; });
  ASSERT_NE(page2.m_hWnd, (HWND)NULL);
  EXPECT_EQ(page2.m_nInit, 1);
  EXPECT_EQ(sheet.GetActivePage(), &page2);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);

  // Each page was made with the sheet's font: from a copy of its template
  // set to that font, or from its own template when that had it already.
  CString strSheetFace;
  WORD wSheetSize = 0;
  if (AfxGetPropSheetFont(strSheetFace, wSheetSize, FALSE)) {
    for (CPropertyPage* pPage : {static_cast<CPropertyPage*>(&page1), static_cast<CPropertyPage*>(&page2)}) {
      CDialogTemplate original;
      ASSERT_TRUE(original.Load(pPage->m_lpszTemplateName));
      const DLGTEMPLATE* pUsed = pPage->m_hDialogTemplate != NULL
                                     ? static_cast<const DLGTEMPLATE*>(pPage->m_hDialogTemplate)
                                     : static_cast<const DLGTEMPLATE*>(original.m_hTemplate);
      CString strFace;
      WORD wSize = 0;
      ASSERT_TRUE(CDialogTemplate::GetFont(pUsed, strFace, wSize));
      EXPECT_EQ(std::string((LPCSTR)strFace), std::string((LPCSTR)strSheetFace));
      EXPECT_EQ(wSize, wSheetSize);
    }
  }
  sheet.DestroyWindow();
  EXPECT_EQ(sheet.m_hWnd, (HWND)NULL);
  EXPECT_EQ(page1.m_hWnd, (HWND)NULL);
  EXPECT_EQ(page2.m_hWnd, (HWND)NULL);
}

// A page that presses a sheet button once the sheet runs.
class CPressingPage : public CProbePage {
 public:
  CPressingPage(int nButton) : CProbePage(IDD_PAGE_TWO, 3202), m_nButton(nButton) {}
  BOOL m_bOwnerEnabled = TRUE;
  BOOL OnSetActive() override {
    m_bOwnerEnabled = ::IsWindowEnabled(::GetWindow(::GetParent(m_hWnd), GW_OWNER));
    ::PostMessageA(::GetParent(m_hWnd), PSM_PRESSBUTTON, (WPARAM)m_nButton, 0);
    return CProbePage::OnSetActive();
  }

 private:
  int m_nButton;
};

TEST_F(DialogTest, ModalSheetEndsWithTheButtonPressed) {
  struct Case {
    int nButton;
    INT_PTR nResult;
  };
  for (const Case& c : {Case{PSBTN_OK, IDOK}, Case{PSBTN_CANCEL, IDCANCEL}}) {
    CPropertySheet sheet("Modal pages", &m_parent);
    CPressingPage page(c.nButton);
    sheet.AddPage(&page);
    EXPECT_EQ(sheet.DoModal(), c.nResult) << c.nButton;
    EXPECT_EQ(page.m_nInit, 1);
    EXPECT_FALSE(page.m_bOwnerEnabled);  // the owner is disabled for the run
    EXPECT_TRUE(m_parent.IsWindowEnabled());
    EXPECT_EQ(sheet.m_hWnd, (HWND)NULL);
  }
}

}  // namespace
