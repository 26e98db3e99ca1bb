#include "app/CStartPage.h"

#include "app/AppResourceIds.h"
#include "app/CLinkDlg.h"
#include "classlib/CDataExchange.h"

const char* const CStartPage::g_pszIntroduction =
    "Many people wrote to us about this program, letting us know that the results were "
    "remarkably accurate.\n\n"
    "This color test measures your current psychophysical state, your ability to withstand "
    "stress, to perform, and to communicate. It uncovers the cause of psychological stress, "
    "which can lead to physical symptoms.\n\n"
    "When selecting a color don't imagine that this is the color of a dress, shirt, car or wall "
    "paint - just select the color that makes you feel the best.\n\n"
    "We are working on new features of this program, such as therapeutic recommendations. If you "
    "find this test to be really accurate you can suport us by posting a link to this program "
    "anywhere in the web.";

BEGIN_MESSAGE_MAP(CStartPage, CExtResizableDialog)
  ON_BN_CLICKED(IDC_START_TEST, OnStartTest)
  ON_BN_CLICKED(IDC_LINK, OnBlogLink)
END_MESSAGE_MAP()

CStartPage::CStartPage(CWnd* pParent) : CExtResizableDialog(IDD_START_PAGE, pParent) {
  ::ZeroMemory(&m_lfFont, sizeof(m_lfFont));
}

CStartPage::~CStartPage() {}

void CStartPage::DoDataExchange(CDataExchange* pDX) {
  CExtResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_START_TEST, m_btnStart);
  DDX_Control(pDX, IDC_LINK, m_wndLink);
  DDX_Control(pDX, IDC_TEXT, m_wndIntroduction);
  DDX_Control(pDX, IDC_TITLE, m_wndTitle);
}

BOOL CStartPage::OnInitDialog() {
  CExtResizableDialog::OnInitDialog();
  SetGripperVisible(false);
  // A click on the link comes here as a command instead of opening an address.
  m_wndLink.m_dwLinkOptions |= CExtHyperLinkButton::LINK_OPTION_PUSH_BUTTON;
  HFONT hFont = reinterpret_cast<HFONT>(m_wndLink.SendMessage(WM_GETFONT));
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  if (::GetObjectA(hFont, sizeof(m_lfFont), &m_lfFont) == sizeof(m_lfFont)) {
    m_lfFont.lfUnderline = TRUE;
    if (m_fontLink.CreateFontIndirect(&m_lfFont)) m_wndLink.SetFont(&m_fontLink, TRUE);
    m_lfFont.lfHeight = 18;
    m_lfFont.lfWeight = FW_BOLD;
    if (m_fontTitle.CreateFontIndirect(&m_lfFont)) m_wndTitle.SetFont(&m_fontTitle, TRUE);
  }
  SetDlgItemText(IDC_TEXT, g_pszIntroduction);
  return TRUE;
}

void CStartPage::PostNcDestroy() {
  CExtResizableDialog::PostNcDestroy();
  delete this;
}

void CStartPage::OnStartTest() {
  CWnd* pParent = GetParent();
  if (pParent != NULL) ::SendNotifyMessage(pParent->GetSafeHwnd(), WM_VORLEK_START_TEST, 0, 0);
}

void CStartPage::OnBlogLink() {
  CLinkDlg dlg(NULL);
  dlg.DoModal();
}
