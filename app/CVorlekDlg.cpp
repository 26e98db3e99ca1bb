#include "app/CVorlekDlg.h"

#include "app/AppResourceIds.h"
#include "app/CColorPage.h"
#include "app/CPageTextFit.h"
#include "app/CResultsPage.h"
#include "app/CStartPage.h"
#include "classlib/CDC.h"
#include "classlib/CDataExchange.h"
#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtCmdManager.h"

namespace {

// Where the support forum link leads.
const char kForumUrl[] = "http://www.orvandel.example/forum/";

}  // namespace

const char* const CVorlekDlg::g_pszProfileName = "CVorlekApp-command-manager-profile";

BEGIN_MESSAGE_MAP(CVorlekDlg, CExtNCW<CExtResizableDialog>)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_VORLEK_STEP_DONE, OnStepDone)
  ON_MESSAGE(WM_VORLEK_START_TEST, OnStartTest)
  ON_BN_CLICKED(IDC_NEW_TEST, OnNewTest)
END_MESSAGE_MAP()

CVorlekDlg::CVorlekDlg(CWnd* pParent)
    : CExtNCW<CExtResizableDialog>(IDD_VORLEK_DIALOG, pParent), m_nCurrentStep(-1),
      m_pGreyPage(NULL), m_pColourPage1(NULL), m_pColourPage2(NULL), m_pResultsPage(NULL),
      m_pStartPage(NULL), m_strPage(g_pszFirstHead) {
  m_hIcon = static_cast<HICON>(::LoadImageA(AfxGetInstanceHandle(),
                                            MAKEINTRESOURCE(IDR_MAINFRAME), IMAGE_ICON, 0, 0,
                                            LR_DEFAULTSIZE | LR_SHARED));
  for (int& nPick : m_nGreyPicks) nPick = 0;
  for (int& nPick : m_nColourPicks) nPick = 0;
  for (CWnd*& pPage : m_pStepPages) pPage = NULL;
  ResetSteps();
}

CVorlekDlg::~CVorlekDlg() {}

void CVorlekDlg::DoDataExchange(CDataExchange* pDX) {
  CExtNCW<CExtResizableDialog>::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEW_TEST, m_btnNewTest);
  DDX_Control(pDX, IDC_LINK, m_wndForumLink);
  DDX_Control(pDX, IDC_PAGE_FRAME, m_wndPageFrame);
}

BOOL CVorlekDlg::OnInitDialog() {
  CExtNCW<CExtResizableDialog>::OnInitDialog();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  EnablePlacementPersistence("CVorlekApp-resizable-dialog-positions", "CVorlekDlg-Saved-Position",
                             false);
  SetGripperVisible(false);
  g_CmdManager->BindWindowToProfile(g_pszProfileName, m_hWnd);
  // The profile is loaded, never saved.
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_pszRegistryKey != NULL && pApp->m_pszProfileName != NULL)
    g_CmdManager->PersistProfileInRegistry(g_pszProfileName, pApp->m_pszRegistryKey,
                                           pApp->m_pszProfileName, false, HKEY_CURRENT_USER,
                                           false);
  CreateStartPage();
  m_wndForumLink.m_strURL = kForumUrl;
  ComputeDataPaths();
  return TRUE;
}

// The flow -----------------------------------------------------------------------

void CVorlekDlg::ResetSteps() {
  for (bool& bEnabled : m_bStepEnabled) bEnabled = false;
  m_bStepEnabled[0] = m_bStepEnabled[1] = m_bStepEnabled[2] = true;
  m_nCurrentStep = -1;
  for (int i = 0; i < kStepSlots; ++i) {
    if (m_bStepEnabled[i]) {
      m_nCurrentStep = i;
      break;
    }
  }
}

CRect CVorlekDlg::PageRect() const {
  CRect rc(0, 0, 0, 0);
  if (m_wndPageFrame.GetSafeHwnd() == NULL) return rc;
  m_wndPageFrame.GetWindowRect(&rc);
  ScreenToClient(&rc);
  return CRect(rc.left + 1, rc.top + 7, rc.left + 1 + rc.Width() - 2, rc.top + 7 + rc.Height() - 8);
}

void CVorlekDlg::CreateStartPage() {
  // A page that fails to come up has deleted itself or never had a window.
  CStartPage* pPage = new CStartPage(this);
  if (!pPage->Create(IDD_START_PAGE, this)) return;
  m_pStartPage = pPage;
  const CRect rc = PageRect();
  ::SetWindowPos(pPage->m_hWnd, HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_SHOWWINDOW);
  // The template was laid out for other fonts: texts that would be cut grow.
  CPageTextFit::FitPage(pPage);
}

void CVorlekDlg::CreatePages() {
  CFivePage* pGrey = new CFivePage(NULL);
  m_pGreyPage = pGrey->Create(IDD_COLOR_PAGE, this) ? pGrey : NULL;
  for (CWnd*& pPage : m_pStepPages) pPage = m_pGreyPage;
  CEightPage* pColour1 = new CEightPage(1, NULL);
  m_pColourPage1 = pColour1->Create(IDD_COLOR_PAGE, this) ? pColour1 : NULL;
  m_pStepPages[1] = m_pColourPage1;
  CEightPage* pColour2 = new CEightPage(2, NULL);
  m_pColourPage2 = pColour2->Create(IDD_COLOR_PAGE, this) ? pColour2 : NULL;
  m_pStepPages[2] = m_pColourPage2;
  CResultsPage* pResults = new CResultsPage(NULL);
  m_pResultsPage = pResults->Create(IDD_RESULTS_PAGE, this) ? pResults : NULL;
}

void CVorlekDlg::PlacePages() {
  const CRect rc = PageRect();
  auto place = [&rc](CWnd* pPage) {
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return;
    ::SetWindowPos(pPage->m_hWnd, HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(), 0);
    CPageTextFit::FitPage(pPage);
    pPage->ShowWindow(SW_HIDE);
  };
  for (CWnd* pPage : m_pStepPages) place(pPage);
  place(m_pResultsPage);
}

void CVorlekDlg::ShowStepPage(int nSlot, bool bShow) {
  if (nSlot < 0 || nSlot >= kStepSlots) return;
  CWnd* pPage = m_pStepPages[nSlot];
  if (pPage != NULL && pPage->GetSafeHwnd() != NULL) pPage->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CVorlekDlg::NextStep() {
  ++m_nCurrentStep;
  for (int i = m_nCurrentStep < 0 ? 0 : m_nCurrentStep; i < kStepSlots; ++i) {
    if (!m_bStepEnabled[i]) continue;
    m_nCurrentStep = i;
    ShowStepPage(i, true);
    return;
  }
  ShowResults();
}

LRESULT CVorlekDlg::OnStartTest(WPARAM, LPARAM) {
  // A test already running is not started twice.
  if (m_pGreyPage != NULL || m_pColourPage1 != NULL || m_pColourPage2 != NULL ||
      m_pResultsPage != NULL)
    return 0;
  CreatePages();
  PlacePages();
  m_btnNewTest.ShowWindow(SW_SHOW);
  m_btnNewTest.EnableWindow(TRUE);
  if (m_pStartPage != NULL) m_pStartPage->ShowWindow(SW_HIDE);
  ShowStepPage(m_nCurrentStep, true);
  return 0;
}

LRESULT CVorlekDlg::OnStepDone(WPARAM, LPARAM) {
  ShowStepPage(m_nCurrentStep, false);
  NextStep();
  return 0;
}

void CVorlekDlg::ForgetTestPages() {
  for (CWnd*& pPage : m_pStepPages) pPage = NULL;
  m_pGreyPage = NULL;
  m_pColourPage1 = NULL;
  m_pColourPage2 = NULL;
  m_pResultsPage = NULL;
}

void CVorlekDlg::OnNewTest() {
  m_strPage = g_pszLaterHead;
  // Each page deletes its own object with its window.
  CWnd* const pPages[] = {m_pGreyPage, m_pColourPage1, m_pColourPage2, m_pResultsPage};
  ForgetTestPages();
  for (CWnd* pPage : pPages)
    if (pPage != NULL && pPage->GetSafeHwnd() != NULL) pPage->DestroyWindow();
  m_btnNewTest.ShowWindow(SW_HIDE);
  m_btnNewTest.EnableWindow(FALSE);
  ResetSteps();
  if (m_pStartPage != NULL) m_pStartPage->ShowWindow(SW_SHOW);
}

void CVorlekDlg::OnDestroy() {
  // The pages go with the dialog's window right after this.
  ForgetTestPages();
  m_pStartPage = NULL;
  CExtNCW<CExtResizableDialog>::OnDestroy();
}

void CVorlekDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  // The themed background has validated the update region already.
  CClientDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int cxIcon = ::GetSystemMetrics(SM_CXICON), cyIcon = ::GetSystemMetrics(SM_CYICON);
  CRect rc;
  GetClientRect(&rc);
  ::DrawIcon(dc.GetSafeHdc(), (rc.Width() - cxIcon + 1) / 2, (rc.Height() - cyIcon + 1) / 2,
             m_hIcon);
}

HCURSOR CVorlekDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }
