#pragma once
// Property pages and sheets. A page is a dialog made from a template
// through the page-creation hook; a sheet collects its pages' records into
// one array (BuildPageArray, which a derived sheet may replace) and
// runs modeless (Create) or modal (DoModal, the sheet's own modal loop).
//
// Index: CPropertyPage, CPropertySheet, property-sheet font helper.

#include "classlib/CDialog.h"

#include <vector>

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
// Construction
  CPropertyPage();
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
  explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);
  ~CPropertyPage() override;
  void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
  void Construct(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

// Attributes
  PROPSHEETPAGEA m_psp;  // the page's record, copied into the sheet's array
  CString m_strCaption;
  CString m_strHeaderTitle;
  CString m_strHeaderSubTitle;
  BOOL m_bFirstSetActive;

// Operations
  void CancelToClose();
  void SetModified(BOOL bChanged = TRUE);
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

// Overrideables
  virtual BOOL OnApply();
  virtual void OnReset();
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnQueryCancel();
  virtual LRESULT OnWizardBack();
  virtual LRESULT OnWizardNext();
  virtual BOOL OnWizardFinish();
  // The page's own template preparation before the sheet is made: the
  // template is loaded, set to the property-sheet font when it differs,
  // and put into the record as a template in memory (PSP_DLGINDIRECT).
  virtual void PreProcessPageTemplate(PROPSHEETPAGEA& psp, BOOL bWizard);

// CDialog overrides
  void OnOK() override;
  void OnCancel() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

// Implementation
  void CommonConstruct(LPCSTR lpszTemplateName, UINT nIDCaption);
  CPropertySheet* GetParentSheet();
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
// Construction
  CPropertySheet();
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
  ~CPropertySheet() override;
  void Construct(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
  void Construct(LPCSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

  // Modeless: dwStyle (DWORD)-1 takes the default sheet style.
  virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);

// Attributes
  PROPSHEETHEADERA m_psh;
  CString m_strCaption;
  CWnd* m_pParentWnd;
  BOOL m_bStacked;
  BOOL m_bModeless;
  std::vector<CPropertyPage*> m_pages;

  int GetPageCount() const;
  CPropertyPage* GetPage(int nPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  int GetPageIndex(CPropertyPage* pPage);
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
  CWnd* GetTabControl() const;
  void SetWizardMode();
  void SetWizardButtons(DWORD dwFlags);

// Operations
  virtual INT_PTR DoModal();
  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  void EndDialog(int nEndID);
  BOOL PressButton(int nButton);

// Overrideables
  // Copies every page's record into one array for the sheet header
  // (header titles added), letting each page prepare its template.
  virtual void BuildPageArray();
  virtual BOOL OnInitDialog();

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL ContinueModal() override;

// Implementation
  void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // The page array block of BuildPageArray (freed by the next build).
  BYTE* m_pPageArray;
  DWORD m_dwCreateStyle;
  DWORD m_dwCreateExStyle;

  DECLARE_MESSAGE_MAP()
};

// The font the system's property sheets use (wizard or not): face and
// point size, read once from the common controls' own sheet template.
BOOL AFXAPI AfxGetPropSheetFont(CString& strFace, WORD& wSize, BOOL bWizard);
