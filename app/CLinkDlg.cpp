#include "app/CLinkDlg.h"

#include "app/AppResourceIds.h"
#include "app/CPageTextFit.h"
#include "classlib/CDataExchange.h"

const char* const CLinkDlg::g_pszAnchor =
    "<a href=\"http://www.orvandel.example/\">Orvandel</a>";

CLinkDlg::CLinkDlg(CWnd* pParent) : CExtNCW<CExtResizableDialog>(IDD_LINK_DIALOG, pParent) {}

CLinkDlg::~CLinkDlg() {}

void CLinkDlg::DoDataExchange(CDataExchange* pDX) {
  CExtNCW<CExtResizableDialog>::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_ANCHOR, m_wndAnchor);
  DDX_Control(pDX, IDC_TEXT, m_wndText);
}

BOOL CLinkDlg::OnInitDialog() {
  CExtNCW<CExtResizableDialog>::OnInitDialog();
  SetGripperVisible(false);
  m_wndAnchor.SetWindowText(g_pszAnchor);
  // The template was laid out for other fonts: texts that would be cut grow.
  CPageTextFit::FitPage(this);
  return TRUE;
}
