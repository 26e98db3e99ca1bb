#pragma once
// CDialog: a dialog box made from a template (resource name or id, or a
// template in memory), modeless (Create, CreateIndirect) or modal (DoModal).
// The modal run is built of steps a derived class can reuse with a
// template found elsewhere: PreModal (owner), CreateDlgIndirect (creation
// through the hook, system font fix-up), RunModalLoop, EndModalLoop,
// PostModal.

#include "classlib/CWnd.h"

#include <functional>

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
// Construction
  CDialog();
  explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  ~CDialog() override;

  // Modeless creation.
  virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                              void* lpDialogInit = NULL);
  virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
  // Prepares a modal run from a template in memory.
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                         void* lpDialogInit = NULL);
  BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

// Attributes
  LPCSTR m_lpszTemplateName;       // resource name or MAKEINTRESOURCE id
  HGLOBAL m_hDialogTemplate;       // template handle for a modal run
  LPCDLGTEMPLATE m_lpDialogTemplate;  // template memory for a modal run
  void* m_lpDialogInit;            // dialog-init data for the template in memory
  CWnd* m_pParentWnd;
  HWND m_hWndTop;                  // top-level window disabled for the run
  UINT m_nIDHelp;

  void MapDialogRect(LPRECT lpRect) const;
  void SetDefID(UINT nID);
  DWORD GetDefID() const;

// Operations
  // Modal run; the result of EndDialog, or -1 when the dialog could not
  // be made.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);

// Overrideables
  // Runs the dialog-init data, then UpdateData(FALSE).
  virtual BOOL OnInitDialog();
  virtual void OnSetFont(CFont* pFont);
  virtual void OnOK();
  virtual void OnCancel();
  virtual void PreInitDialog();

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

// Implementation
  // Creation from a template through the creation hook; hInst NULL takes
  // the resource module. FALSE when no window exists and the run was not
  // ended meanwhile.
  virtual BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                 HINSTANCE hInst);
  // The owner window of a modal run; its enabled state is restored by the
  // caller.
  virtual HWND PreModal();
  virtual void PostModal();
  BOOL PreTranslateInput(LPMSG lpMsg);

  // OLE controls of the template: taken out of a copy of the template
  // before the dialog is made (FALSE: the template does not parse within
  // cbMax bytes), made through the dialog's control container while
  // WM_INITDIALOG is handled, before OnInitDialog.
  struct COleDlgItems;
  COleDlgItems* m_pOleItems;
  UINT m_cbDialogTemplate;  // bound of the template given to CreateDlgIndirect, 0 unknown
  BOOL m_bOleControlsFailed;  // the dialog was ended because a control failed
  BOOL SplitOleItems(LPCDLGTEMPLATE lpTemplate, UINT cbMax, HGLOBAL* phStripped);
  BOOL CreateOleControls();
  void FreeOleItems();

  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};

// The dialog procedure of the layer's dialogs: WM_INITDIALOG calls
// OnInitDialog; everything else goes through the window procedure.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The modal run shared by dialogs, property sheets and the library's
// dialogs, whatever makes their window: disables the owner (unless it is the
// desktop or disabled already), makes the window with fnCreate, runs the
// modal loop unless the window was ended while it was made (MLF_NOIDLEMSG
// for a DS_NOIDLEMSG window), hides the window, enables the owner again and
// gives it the activation back, and destroys the window. Returns the loop's
// result, the modal result of a window ended while it was made, or -1 when
// fnCreate fails; exceptions of the class library thrown meanwhile end the
// run with -1.
INT_PTR AFXAPI AfxRunModalWindow(CWnd* pWnd, HWND hWndOwner, const std::function<BOOL()>& fnCreate);

// The owner a modal window should get for pParent (NULL: the main window):
// the last active popup of its top-level window.
HWND AFXAPI AfxGetSafeOwner(CWnd* pParent, HWND* phTopLevel = NULL);
