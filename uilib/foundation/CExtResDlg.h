#pragma once
// The library's bases for dialogs, property pages and property sheets:
//   CExtResDlg   a dialog whose template and dialog-init data come through
//                the resource manager (so in the selected language)
//   CExtResPP    a property page that does the same for its page template
//   CExtResPS    a property sheet of such pages
//   free helpers for dialog-init data and the template font fix-ups
//
// Every template passes an adjustment chain before the window is made: the
// resource manager's hook, then the painter's, then the font fix-up. Each
// object carries a paint-manager bridge entered in the holder's map for its
// lifetime; the bridge answers no window, so subclasses that want the
// default refresh answer their own.

#include "classlib/CDialog.h"
#include "classlib/CPropertySheet.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtPmBridge.h"

// Dialog-init data -------------------------------------------------------------

// Resource type of dialog-init data.
#define RT_EXT_DLGINIT MAKEINTRESOURCE(240)

// Runs the dialog-init data found through the resource manager under the
// template name when the marker is set; otherwise runs none (and still sends
// WM_INITIALUPDATE). False when found data cannot be loaded or fails.
bool RunDialogInitResource(HWND hWndDlg, LPCTSTR lpszResourceTemplateMarker,
                           LPCTSTR lpszTemplateName);

// Walks the records {control id, message, data length, data} up to a control
// id of 0, sending list and combo box additions to the dialog's controls;
// WM_INITIALUPDATE goes to every descendant when all of them succeeded. The
// data is untrusted: a record that runs past nSize, or data without the stop
// marker, fails without reading outside it.
bool ExecuteDialogInitData(HWND hWndDlg, const void* pData, size_t nSize);

// Template fonts ------------------------------------------------------------------

// The property-sheet font the common controls use (face and point size);
// false while it cannot be found.
bool GetPropertySheetFont(CString& strFaceName, WORD& nPointSize, bool bWizard);

// A new copy of the template in which the classic dialog faces at the sheet
// font's size are replaced by the sheet font's face. The caller frees it
// (GlobalFree). Null for a template that cannot be read.
LPDLGTEMPLATE FixDialogTemplateFont(LPCDLGTEMPLATE lpDialogTemplate);

// A copy set to the property-sheet font when the template's font differs from
// it, else null. The caller frees a copy (GlobalFree).
LPDLGTEMPLATE FixPropertyPageTemplateFont(LPCDLGTEMPLATE lpDialogTemplate, bool bWizard);

// Dialog templates from resources are untrusted: this loads one, checks that
// it is well formed within its resource size, and gives it or null.
LPCDLGTEMPLATE LoadCheckedDialogTemplate(HINSTANCE hModule, HRSRC hResource);

// CExtResDlg ---------------------------------------------------------------------

class CExtResDlg : public CDialog, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtResDlg)

 public:
// Construction
  CExtResDlg();
  explicit CExtResDlg(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  ~CExtResDlg() override;

// CDialog overrides
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL) override;
  BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL) override;
  BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                      void* lpDialogInit = NULL) override;
  BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL) override;
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Overrideables
  virtual LPCTSTR GetTypeLabel() const;
  // The template to create from: the resource manager's hook, else the
  // painter's, else the font fix-up's copy.
  virtual LPCDLGTEMPLATE AdjustTemplateBeforeCreate(LPCDLGTEMPLATE lpDialogTemplate);
  // The modal run with the template found through the resource manager; -1
  // when there is no template.
  virtual INT_PTR RunModalFromResource();
  // Whether the dialog takes the right-to-left layout when the resource
  // manager says right-to-left.
  virtual bool QueryDialogOption() const;

// Attributes
  LPCTSTR GetResourceTemplateMarker() const { return m_lpszResourceTemplateName; }
  // Template copies the dialog layer holds right now (a font fix-up's copy
  // while its window is made, a page's prepared template): the layer's own
  // leak count.
  static LONG GetHeldTemplateCopyCount();

 protected:
// Implementation
  BOOL CreateFromTemplate(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hModule);

  // The template name or id of a dialog made from a resource template.
  LPCTSTR m_lpszResourceTemplateName;

 private:
  // The font fix-up's copy of the template being created, freed once the
  // window exists; copies from the adjustment hooks belong to the hooks.
  LPDLGTEMPLATE m_pFontFixCopy;
};

// CExtResPP ----------------------------------------------------------------------

class CExtResPP : public CPropertyPage, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtResPP)

 public:
  // The property-sheet font of the process: face and point size, 0 while
  // not yet known. Read once, kept to program exit.
  struct FAKE_PROPPAGEFONTINFO {
    wchar_t m_szFaceName[LF_FACESIZE];
    WORD m_nPointSize;
  };
  static FAKE_PROPPAGEFONTINFO& GetPropPageFontInfo();

// Construction
  CExtResPP();
  // The template and the caption are found through the resource manager.
  explicit CExtResPP(UINT nIDTemplate, UINT nIDCaption = 0);
  ~CExtResPP() override;

// CPropertyPage overrides
  // Pages of any sheet prepare their template through the resource manager.
  void PreProcessPageTemplate(PROPSHEETPAGEA& psp, BOOL bWizard) override;
  BOOL OnInitDialog() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Overrideables
  virtual LPCTSTR GetTypeLabel() const;
  // The resource manager's hook, else the painter's, else the page font
  // fix-up (null: the template is used as it is).
  virtual LPCDLGTEMPLATE AdjustTemplateBeforeCreate(LPCDLGTEMPLATE lpDialogTemplate, bool bWizard);

// Operations
  // Loads the record's template through the resource manager, adjusts it and
  // puts it into the record as a template in memory.
  void PreparePageTemplate(PROPSHEETPAGEA& psp, bool bWizard);
  static UINT CALLBACK PageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGEA ppsp);

// Attributes
  LPCTSTR GetResourceTemplateMarker() const { return m_lpszResourceTemplateName; }

 protected:
  // Set to the template id by the resource constructor, so the page's
  // dialog-init data is found under its template name; 0 otherwise.
  LPCTSTR m_lpszResourceTemplateName;

 private:
  // Whether m_hDialogTemplate holds the page's own font fix-up copy.
  bool m_bOwnTemplateCopy;
  LPDLGTEMPLATE m_pFontFixCopy;
};

// CExtResPS ----------------------------------------------------------------------

class CExtResPS : public CPropertySheet, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtResPS)

 public:
// Construction
  CExtResPS();
  // The caption is found through the resource manager; when it is missing
  // the class library's caption stays.
  explicit CExtResPS(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
  ~CExtResPS() override;

// CPropertySheet overrides
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Overrideables
  virtual LPCTSTR GetTypeLabel() const;
  // Called when the sheet window exists (after WM_CREATE and again after
  // the sheet's initialisation); empty here.
  virtual void OnSheetCreated();
};
