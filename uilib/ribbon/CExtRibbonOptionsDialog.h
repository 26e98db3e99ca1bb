#pragma once
// The ribbon's options dialog: the list of pages at the left, the selected
// page at the right, OK and Cancel. The pages are child dialogs of the
// classes the ribbon bar registers (CExtRibbonPage::RegisterOptionsPages).

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/ribbon/CExtRibbonOptionsTabsWnd.h"

class CExtRibbonBar;
class CExtRibbonOptionsPage;

class CExtRibbonOptionsDialog : public CExtNCW<CExtResizableDialog> {
  DECLARE_DYNCREATE(CExtRibbonOptionsDialog)

 public:
  enum : UINT {
    IDD = IDD_EXT_RIBBON_OPTIONS,
    IDC_PAGE_LIST = IDC_EXT_RIBBON_OPTIONS_PAGE_LIST,
    IDC_EMPTY = IDC_EXT_RIBBON_OPTIONS_EMPTY,
    // The page shown first when no initial page id is given: the quick
    // access toolbar page.
    IDD_DEFAULT_PAGE = 30525,
  };

  CExtRibbonOptionsDialog();
  CExtRibbonOptionsDialog(UINT nIdInitialPage, CExtRibbonBar* pRibbonBar, CWnd* pParentWnd = NULL);
  ~CExtRibbonOptionsDialog() override;

// Attributes
  CString m_strProfileName;   // the command profile of the bar's window
  UINT m_nIdInitialPage;      // the dialog id of the page shown first
  CExtRibbonBar* m_pRibbonBar;  // not owned
  CArray<CRuntimeClass*, CRuntimeClass*> m_arrPageRTCs;
  CExtButton m_btnOK, m_btnCancel;
  CExtLabel m_labelEmpty;
  CExtRibbonOptionsTabsWnd m_wndTabs;

// Overrideables
  // Shows the page and hides every other page of the dialog.
  virtual void ShowPage(CExtRibbonOptionsPage* pPage);

// CDialog overrides
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool StartDialog();
  void SetIconOfAncestor();
  // The pages made from the registered classes, deleted with the dialog.
  CArray<CExtRibbonOptionsPage*, CExtRibbonOptionsPage*> m_arrOwnedPages;
};
