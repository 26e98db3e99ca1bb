#include "uilib/customize/CExtCustomizeDlgToolbarName.h"

#include "resources/ResourceIds.h"
#include "uilib/customize/CustomizeQuestions.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"

CExtCustomizeDlgToolbarName::CExtCustomizeDlgToolbarName(UINT nIDTemplate, CWnd* pParentWnd)
    : CExtResDlg(nIDTemplate, pParentWnd) {}

bool CExtCustomizeDlgToolbarName::QueryDialogOption() const { return true; }

BOOL CExtCustomizeDlgToolbarName::OnInitDialog() {
  const BOOL bResult = CExtResDlg::OnInitDialog();
  ::SetDlgItemTextA(m_hWnd, IDC_EXT_TOOLBAR_NAME, m_strToolbarName);
  return bResult;
}

void CExtCustomizeDlgToolbarName::OnOK() {
  CString strName;
  if (CWnd* pEdit = GetDlgItem(IDC_EXT_TOOLBAR_NAME)) pEdit->GetWindowText(strName);
  strName.Trim(' ');
  if (!strName.IsEmpty()) {
    m_strToolbarName = strName;
    EndDialog(IDOK);
    return;
  }
  CExtScopedResourceHandle scope;
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_TOOLBAR_NAME_BLANK))
    strText = "Toolbar name can not be blank. Type a name.";
  customize_questions::MessageBoxCentred(strText, MB_OK | MB_ICONEXCLAMATION);
  if (CWnd* pEdit = GetDlgItem(IDC_EXT_TOOLBAR_NAME)) pEdit->SetFocus();
}
