#include "app/CResultsPage.h"

#include "app/AppResourceIds.h"
#include "app/CLinkDlg.h"
#include "classlib/CDataExchange.h"

BEGIN_MESSAGE_MAP(CResultsPage, CExtResizableDialog)
  ON_BN_CLICKED(IDC_BLOG_LINK, OnBlogLink)
END_MESSAGE_MAP()

CResultsPage::CResultsPage(CWnd* pParent) : CExtResizableDialog(IDD_RESULTS_PAGE, pParent) {
  ::ZeroMemory(&m_lfLink, sizeof(m_lfLink));
}

CResultsPage::~CResultsPage() {}

void CResultsPage::DoDataExchange(CDataExchange* pDX) {
  CExtResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BLOG_LINK, m_wndLink);
  DDX_Control(pDX, IDC_TITLE, m_wndNote);
}

BOOL CResultsPage::OnInitDialog() {
  CExtResizableDialog::OnInitDialog();
  SetGripperVisible(false);
  m_wndBrowser.CreateFromControl(this, IDC_BROWSER);
  // A click on the link comes here as a command instead of opening an address.
  m_wndLink.m_dwLinkOptions |= CExtHyperLinkButton::LINK_OPTION_PUSH_BUTTON;
  HFONT hFont = reinterpret_cast<HFONT>(m_wndLink.SendMessage(WM_GETFONT));
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  if (::GetObjectA(hFont, sizeof(m_lfLink), &m_lfLink) == sizeof(m_lfLink)) {
    m_lfLink.lfUnderline = TRUE;
    if (m_fontLink.CreateFontIndirect(&m_lfLink)) m_wndLink.SetFont(&m_fontLink, TRUE);
  }
  if (m_wndBrowser.GetSafeHwnd() != NULL) m_wndBrowser.SetFocus();
  return TRUE;
}

void CResultsPage::ShowHtml(const CString& strHtml) {
  m_wndBrowser.WriteHtml(strHtml);
  if (m_wndBrowser.GetSafeHwnd() != NULL && IsWindowVisible()) m_wndBrowser.SetFocus();
}

void CResultsPage::PostNcDestroy() {
  CExtResizableDialog::PostNcDestroy();
  delete this;
}

void CResultsPage::OnBlogLink() {
  CLinkDlg dlg(NULL);
  dlg.DoModal();
}
