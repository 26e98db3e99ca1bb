#pragma once
// CExtCustomizeDlgToolbarName: the small modal dialog that asks for the name
// of a new or renamed user tool bar (the library's "New Toolbar" and
// "Rename Toolbar" templates). A name of spaces only is refused with a
// message; the name comes back without leading and trailing spaces.

#include "classlib/CString.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtCustomizeDlgToolbarName : public CExtResDlg {
 public:
  CExtCustomizeDlgToolbarName(UINT nIDTemplate, CWnd* pParentWnd);

// Attributes
  CString m_strToolbarName;

// CExtResDlg overrides
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Mirrored in a right-to-left language.
  bool QueryDialogOption() const override;
};
