#pragma once
// CLinkDlg: the small modal dialog with the HTML anchor of the program's web
// page in an edit box, for the user to copy. Nothing is stored.

#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"

class CLinkDlg : public CExtNCW<CExtResizableDialog> {
 public:
  static const char* const g_pszAnchor;

  explicit CLinkDlg(CWnd* pParent = NULL);
  ~CLinkDlg() override;

// Attributes
  CExtButton m_btnOK;
  CExtButton m_btnCancel;
  CExtEdit m_wndAnchor;
  CExtLabel m_wndText;

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;
};
