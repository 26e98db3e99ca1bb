// CDialog: creation from templates, the modal run and dialog navigation.
#include "classlib/CDialog.h"

#include <new>

#include "classlib/CDialogTemplate.h"
#include "classlib/CException.h"
#include "classlib/CGdiObject.h"
#include "classlib/CWinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_MESSAGE(WM_SETFONT, HandleSetFont)
  ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

// Dialog procedure ------------------------------------------------------------------

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG)
    return 0;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
    return 1;
  // Called by the system's dialog procedure: nothing may unwind through it.
  try {
    return static_cast<CDialog*>(pWnd)->OnInitDialog();
  } catch (CException* e) {
    AfxProcessWndProcException(e, NULL);
    e->Delete();
  } catch (...) {
    AfxCoreMessageBox("An unexpected error occurred while the dialog was opened.",
                      MB_OK | MB_ICONEXCLAMATION);
  }
  return FALSE;
}

HWND AFXAPI AfxGetSafeOwner(CWnd* pParent, HWND* phTopLevel) {
  HWND hWnd = pParent->GetSafeHwnd();
  if (hWnd == NULL) {
    CWnd* pMainWnd = AfxGetMainWnd();
    hWnd = pMainWnd->GetSafeHwnd();
  }
  // A popup's owner is a top-level window.
  while (hWnd != NULL && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD))
    hWnd = ::GetParent(hWnd);
  if (phTopLevel != NULL)
    *phTopLevel = NULL;
  if (hWnd != NULL && ::IsWindow(hWnd))
    hWnd = ::GetLastActivePopup(hWnd);
  else
    hWnd = NULL;
  return hWnd;
}

// Construction -------------------------------------------------------------------

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_hDialogTemplate(NULL), m_lpDialogTemplate(NULL),
      m_lpDialogInit(NULL), m_pParentWnd(NULL), m_hWndTop(NULL), m_nIDHelp(0),
      m_pOleItems(NULL), m_cbDialogTemplate(0), m_bOleControlsFailed(FALSE) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
  m_pParentWnd = pParentWnd;
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName))
    m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
  m_pParentWnd = pParentWnd;
  m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
  m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog() {
  if (m_hWnd != NULL) {
    TRACE("dialog object destroyed with its window still alive\n");
    DestroyWindow();
  }
  FreeOleItems();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
    m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
  HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  if (hInst == NULL)
    return FALSE;
  HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, MAKEINTRESOURCEA(5));
  HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
  LPCDLGTEMPLATE lpTemplate = hTemplate != NULL ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : NULL;
  if (lpTemplate == NULL)
    return FALSE;
  if (pParentWnd == NULL)
    pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = NULL;
  m_cbDialogTemplate = (UINT)::SizeofResource(hInst, hResource);
  return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
  if (lpTemplate == NULL)
    return FALSE;
  if (pParentWnd == NULL)
    pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = NULL;
  m_cbDialogTemplate = (UINT)::GlobalSize(hDialogTemplate);
  BOOL bResult = CreateDlgIndirect(lpTemplate, pParentWnd, NULL);
  ::GlobalUnlock(hDialogTemplate);
  return bResult;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                             void* lpDialogInit) {
  if (pParentWnd == NULL)
    pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = lpDialogInit;
  return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                void* lpDialogInit) {
  m_lpDialogTemplate = lpDialogTemplate;
  m_pParentWnd = pParentWnd;
  m_lpDialogInit = lpDialogInit;
  return lpDialogTemplate != NULL;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  m_hDialogTemplate = hDialogTemplate;
  m_pParentWnd = pParentWnd;
  return hDialogTemplate != NULL;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                HINSTANCE hInst) {
  const UINT cbTemplate = m_cbDialogTemplate != 0 ? m_cbDialogTemplate : 0x10000;
  m_cbDialogTemplate = 0;
  if (lpDialogTemplate == NULL)
    return FALSE;
  if (hInst == NULL)
    hInst = AfxGetInstanceHandle();

  // OLE controls are made by the dialog itself, from a copy of the template
  // without them; a template that does not parse is refused here.
  m_nModalResult = -1;
  HGLOBAL hStripped = NULL;
  BOOL bSplit = FALSE;
  try {
    bSplit = SplitOleItems(lpDialogTemplate, cbTemplate, &hStripped);
  } catch (const std::bad_alloc&) {
  }
  if (!bSplit)
    return FALSE;
  if (hStripped != NULL)
    lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hStripped));

  // Without a font, or with one of the old system faces on a double-byte
  // system, the dialog gets the system's dialog font (8 points there taken
  // as the font's own size).
  HGLOBAL hTemplate = NULL;
  CString strFace;
  WORD wSize = 0;
  BOOL bSetSysFont = !CDialogTemplate::GetFont(lpDialogTemplate, strFace, wSize);
  if (!bSetSysFont && ::GetSystemMetrics(SM_DBCSENABLED)) {
    bSetSysFont = strFace == "MS Shell Dlg" || strFace == "MS Sans Serif" || strFace == "Helv";
    if (bSetSysFont && wSize == 8)
      wSize = 0;
  }
  if (bSetSysFont) {
    CDialogTemplate dlgTemp(lpDialogTemplate);
    if (dlgTemp.m_hTemplate != NULL && dlgTemp.SetSystemFont(wSize))
      hTemplate = dlgTemp.Detach();
  }
  if (hTemplate != NULL)
    lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hTemplate));

  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;
  // A dialog that deletes itself in PostNcDestroy is gone when its window
  // failed or went again here, and is touched no more.
  const AFX_DELETION_WATCH watch(this);
  HWND hWnd = NULL;
  try {
    hWnd = AfxCreateWindowThroughHook(this, [&] {
      return ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                                          AfxDlgProc, 0);
    });
  } catch (CException* e) {
    e->Delete();
    if (!watch.IsDeleted())
      m_nModalResult = -1;
  }
  // Ended (EndDialog) while it was being made: it goes again.
  if (hWnd != NULL && !watch.IsDeleted() && !(m_nFlags & WF_CONTINUEMODAL)) {
    ::DestroyWindow(hWnd);
    hWnd = NULL;
  }
  if (hTemplate != NULL) {
    ::GlobalUnlock(hTemplate);
    ::GlobalFree(hTemplate);
  }
  if (hStripped != NULL) {
    ::GlobalUnlock(hStripped);
    ::GlobalFree(hStripped);
  }
  if (watch.IsDeleted())
    return FALSE;
  FreeOleItems();  // unused when the dialog was never initialised
  if (m_bOleControlsFailed) {
    m_bOleControlsFailed = FALSE;
    return FALSE;
  }
  if (hWnd == NULL && (m_nFlags & WF_CONTINUEMODAL))
    return FALSE;
  return TRUE;
}

// Modal run ----------------------------------------------------------------------

HWND CDialog::PreModal() {
  AfxUnhookWindowCreate();
  return AfxGetSafeOwner(m_pParentWnd, &m_hWndTop);
}

void CDialog::PostModal() {
  AfxUnhookWindowCreate();
  Detach();  // the window is gone; forget its handle
  if (m_hWndTop != NULL && ::IsWindow(m_hWndTop))
    ::EnableWindow(m_hWndTop, TRUE);
  m_hWndTop = NULL;
}

INT_PTR CDialog::DoModal() {
  LPCDLGTEMPLATE lpDialogTemplate = m_lpDialogTemplate;
  HGLOBAL hDialogTemplate = m_hDialogTemplate;
  HINSTANCE hInst = AfxGetResourceHandle();
  HRSRC hResource = NULL;
  if (m_lpszTemplateName != NULL) {
    hInst = AfxFindResourceHandle(m_lpszTemplateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    hResource = hInst != NULL ? ::FindResourceA(hInst, m_lpszTemplateName, MAKEINTRESOURCEA(5)) : NULL;
    hDialogTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
  }
  BOOL bGlobalLock = FALSE;
  UINT cbTemplate = 0;
  if (hDialogTemplate != NULL) {
    if (m_lpszTemplateName != NULL) {
      lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hDialogTemplate));
      cbTemplate = (UINT)::SizeofResource(hInst, hResource);
    } else {
      lpDialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
      cbTemplate = (UINT)::GlobalSize(hDialogTemplate);
      bGlobalLock = TRUE;
    }
  }
  if (lpDialogTemplate == NULL)
    return -1;

  HWND hWndParent = PreModal();
  const INT_PTR nResult = AfxRunModalWindow(this, hWndParent, [&]() {
    m_cbDialogTemplate = cbTemplate;
    AfxHookWindowCreate(this);
    return CreateDlgIndirect(lpDialogTemplate, CWnd::FromHandle(hWndParent), hInst);
  });
  PostModal();
  if (bGlobalLock)
    ::GlobalUnlock(hDialogTemplate);
  return nResult;
}

INT_PTR AFXAPI AfxRunModalWindow(CWnd* pWnd, HWND hWndOwner, const std::function<BOOL()>& fnCreate) {
  AfxUnhookWindowCreate();
  BOOL bEnableOwner = FALSE;
  if (hWndOwner != NULL && hWndOwner != ::GetDesktopWindow() && ::IsWindowEnabled(hWndOwner)) {
    ::EnableWindow(hWndOwner, FALSE);
    bEnableOwner = TRUE;
  }
  INT_PTR nResult = -1;
  try {
    // Cleared by EndModalLoop when the window is ended while it is made.
    pWnd->m_nFlags |= WF_CONTINUEMODAL;
    if (fnCreate()) {
      nResult = pWnd->m_nModalResult;
      if (pWnd->m_nFlags & WF_CONTINUEMODAL) {
        DWORD dwFlags = MLF_SHOWONIDLE;
        if (pWnd->GetStyle() & DS_NOIDLEMSG)
          dwFlags |= MLF_NOIDLEMSG;
        nResult = pWnd->RunModalLoop(dwFlags);
      }
      if (pWnd->m_hWnd != NULL)
        pWnd->SetWindowPos(NULL, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
  } catch (CException* e) {
    e->Delete();
    pWnd->m_nModalResult = -1;
    nResult = -1;
  }
  pWnd->m_nFlags &= ~WF_CONTINUEMODAL;
  if (bEnableOwner)
    ::EnableWindow(hWndOwner, TRUE);
  if (hWndOwner != NULL && ::GetActiveWindow() == pWnd->m_hWnd)
    ::SetActiveWindow(hWndOwner);
  if (pWnd->m_hWnd != NULL)
    pWnd->DestroyWindow();
  return nResult;
}

void CDialog::EndDialog(int nResult) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
    EndModalLoop(nResult);
  ::EndDialog(m_hWnd, nResult);
}

// Initialisation -------------------------------------------------------------------

void CDialog::PreInitDialog() {}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  PreInitDialog();
  // The template's OLE controls exist before OnInitDialog sees the dialog.
  // A dialog without them is not made at all (modal or not).
  BOOL bControls = FALSE;
  try {
    bControls = CreateOleControls();
  } catch (CException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  if (!bControls) {
    TRACE("a control of the dialog template could not be made\n");
    m_bOleControlsFailed = TRUE;
    EndDialog(-1);
    return FALSE;
  }
  // The system's dialog procedure calls AfxDlgProc, hence OnInitDialog.
  return Default();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM) {
  OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
  return Default();
}

void CDialog::OnSetFont(CFont*) {}

BOOL CDialog::OnInitDialog() {
  BOOL bDlgInit = m_lpDialogInit != NULL ? ExecuteDlgInit(m_lpDialogInit)
                                         : ExecuteDlgInit(m_lpszTemplateName);
  if (!bDlgInit) {
    TRACE("dialog-init data failed\n");
    EndDialog(-1);
    return FALSE;
  }
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  // Without help, a help button has nothing to do.
  HWND hWndHelp = ::GetDlgItem(m_hWnd, ID_HELP);
  if (hWndHelp != NULL) {
    CWinApp* pApp = AfxGetApp();
    BOOL bHelp = pApp != NULL && pApp->m_pszHelpFilePath != NULL;
    ::ShowWindow(hWndHelp, bHelp ? SW_SHOW : SW_HIDE);
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE))
    return;  // the user was told; the dialog stays
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
  if (lParam == 0 && m_nIDHelp != 0)
    lParam = 0x20000 + m_nIDHelp;  // dialog help ids
  if (lParam != 0) {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
      pApp->WinHelp((DWORD_PTR)lParam);
    return TRUE;
  }
  return FALSE;
}

// Navigation -------------------------------------------------------------------

void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
void CDialog::SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return (DWORD)::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0); }
void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1L);
}

BOOL CDialog::PreTranslateInput(LPMSG lpMsg) {
  if ((lpMsg->message < WM_KEYFIRST || lpMsg->message > WM_KEYLAST) &&
      (lpMsg->message < WM_MOUSEFIRST || lpMsg->message > WM_MOUSELAST))
    return FALSE;
  return ::IsDialogMessageA(m_hWnd, lpMsg);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg))
    return TRUE;
  // Tab, arrows, Enter and Escape move within the dialog (modal or not).
  return PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  // Commands the dialog does not handle get a last chance at the thread
  // (ID_HELP reaches the application that way).
  if ((nCode != CN_COMMAND && nCode != (int)CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
    return FALSE;
  CWinThread* pThread = AfxGetThread();
  return pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
