// Property pages and sheets over the common controls' property sheet.
#include "classlib/CPropertySheet.h"

#include "classlib/CDialogTemplate.h"
#include "classlib/CException.h"
#include "classlib/CWinApp.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// The sheet being created on this thread: its style goes into the sheet's
// template before the window is made.
thread_local CPropertySheet* t_pSheetInit = NULL;

// Page creation: the next window the sheet creates is the page's dialog.
UINT CALLBACK PropPageCallback(HWND, UINT message, LPPROPSHEETPAGEA ppsp) {
  try {
    switch (message) {
      case PSPCB_CREATE: {
        CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(ppsp->lParam);
        if (pPage != NULL && pPage->m_hWnd == NULL)
          AfxHookWindowCreate(pPage);
        return TRUE;
      }
      case PSPCB_RELEASE:
        AfxUnhookWindowCreate();
        return 0;
      default:
        return 0;
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return FALSE;
}

// The pages' dialog procedure: a page not yet attached by the hook (the
// system made its window without asking) is attached at WM_INITDIALOG.
INT_PTR CALLBACK PropPageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG && CWnd::FromHandlePermanent(hWnd) == NULL) {
    LPPROPSHEETPAGEA ppsp = reinterpret_cast<LPPROPSHEETPAGEA>(lParam);
    CPropertyPage* pPage = ppsp != NULL ? reinterpret_cast<CPropertyPage*>(ppsp->lParam) : NULL;
    if (pPage != NULL && pPage->m_hWnd == NULL) {
      AfxUnhookWindowCreate();
      // Later messages reach the page's window procedure; this one goes
      // to OnInitDialog below.
      pPage->SubclassWindow(hWnd);
    }
  }
  return AfxDlgProc(hWnd, message, wParam, lParam);
}

int CALLBACK PropSheetCallback(HWND, UINT message, LPARAM lParam) {
  if (message == PSCB_PRECREATE && t_pSheetInit != NULL && lParam != 0) {
    // The style sits at offset 12 of an extended template, 0 otherwise.
    BYTE* pTemplate = reinterpret_cast<BYTE*>(lParam);
    BOOL bEx = reinterpret_cast<WORD*>(pTemplate)[1] == 0xFFFF;
    // The font bits stay: they say whether font data follows the title.
    DWORD dwOldStyle;
    std::memcpy(&dwOldStyle, pTemplate + (bEx ? 12 : 0), sizeof(DWORD));
    DWORD dwStyle = (t_pSheetInit->m_dwCreateStyle & ~(DWORD)DS_SHELLFONT) |
                    (dwOldStyle & DS_SHELLFONT);
    std::memcpy(pTemplate + (bEx ? 12 : 0), &dwStyle, sizeof(DWORD));
    DWORD dwExStyle;
    std::memcpy(&dwExStyle, pTemplate + (bEx ? 8 : 4), sizeof(DWORD));
    dwExStyle |= t_pSheetInit->m_dwCreateExStyle;
    std::memcpy(pTemplate + (bEx ? 8 : 4), &dwExStyle, sizeof(DWORD));
  }
  return 0;
}

const DWORD kDefaultSheetStyle = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK |
                                 DS_CONTEXTHELP | WS_VISIBLE;

}  // namespace

// Property-sheet font ---------------------------------------------------------------

BOOL AFXAPI AfxGetPropSheetFont(CString& strFace, WORD& wSize, BOOL bWizard) {
  static thread_local CString s_strFace;
  static thread_local WORD s_wSize = 0;
  if (s_wSize == 0) {
    HINSTANCE hComCtl = ::GetModuleHandleA("COMCTL32.DLL");
    HRSRC hResource = hComCtl != NULL ? ::FindResourceA(hComCtl, MAKEINTRESOURCEA(bWizard ? 1020 : 1006),
                                                        MAKEINTRESOURCEA(5))
                                      : NULL;
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hComCtl, hResource) : NULL;
    const DLGTEMPLATE* pTemplate = hTemplate != NULL ? static_cast<const DLGTEMPLATE*>(::LockResource(hTemplate)) : NULL;
    if (pTemplate == NULL ||
        CDialogTemplate::GetTemplateSize(pTemplate, (UINT)::SizeofResource(hComCtl, hResource)) == 0 ||
        !CDialogTemplate::GetFont(pTemplate, s_strFace, s_wSize))
      s_wSize = 0xFFFF;  // no sheet font: asked once only
  }
  strFace = s_strFace;
  wSize = s_wSize;
  return s_wSize != 0xFFFF;
}

// CPropertyPage -----------------------------------------------------------------

CPropertyPage::CPropertyPage() { CommonConstruct(NULL, 0); }
CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) {
  CommonConstruct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}
CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption) {
  CommonConstruct(lpszTemplateName, nIDCaption);
}
CPropertyPage::~CPropertyPage() {
  if (m_hDialogTemplate != NULL)
    ::GlobalFree(m_hDialogTemplate);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
  CommonConstruct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}
void CPropertyPage::Construct(LPCSTR lpszTemplateName, UINT nIDCaption) {
  CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::CommonConstruct(LPCSTR lpszTemplateName, UINT nIDCaption) {
  std::memset(&m_psp, 0, sizeof(m_psp));
  m_psp.dwSize = sizeof(m_psp);
  m_psp.dwFlags = PSP_USECALLBACK;
  if (lpszTemplateName != NULL)
    m_psp.hInstance = AfxFindResourceHandle(lpszTemplateName, MAKEINTRESOURCEA(5));
  m_psp.pszTemplate = lpszTemplateName;
  m_psp.pfnDlgProc = PropPageDlgProc;
  m_psp.lParam = reinterpret_cast<LPARAM>(this);
  m_psp.pfnCallback = PropPageCallback;
  if (nIDCaption != 0) {
    if (!m_strCaption.LoadString(nIDCaption))
      m_strCaption.Empty();
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
  }
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_pszHelpFilePath != NULL)
    m_psp.dwFlags |= PSP_HASHELP;
  if (lpszTemplateName != NULL && IS_INTRESOURCE(lpszTemplateName))
    m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
  m_lpszTemplateName = m_psp.pszTemplate;
  m_bFirstSetActive = TRUE;
}

void CPropertyPage::PreProcessPageTemplate(PROPSHEETPAGEA& psp, BOOL bWizard) {
  const DLGTEMPLATE* pTemplate = NULL;
  UINT cbMax = 0x10000;
  if (psp.dwFlags & PSP_DLGINDIRECT) {
    pTemplate = psp.pResource;
  } else {
    HINSTANCE hInst = psp.hInstance != NULL ? psp.hInstance : AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceA(hInst, psp.pszTemplate, MAKEINTRESOURCEA(5));
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    pTemplate = hTemplate != NULL ? static_cast<const DLGTEMPLATE*>(::LockResource(hTemplate)) : NULL;
    if (hResource != NULL)
      cbMax = (UINT)::SizeofResource(hInst, hResource);
  }
  if (pTemplate == NULL)
    return;  // the sheet reports the missing page itself
  // The page takes the sheet's font when its own differs.
  HGLOBAL hNewTemplate = NULL;
  CString strSheetFace;
  WORD wSheetSize = 0;
  if (AfxGetPropSheetFont(strSheetFace, wSheetSize, bWizard)) {
    CString strFace;
    WORD wSize = 0;
    if (!CDialogTemplate::GetFont(pTemplate, strFace, wSize) || strFace != strSheetFace ||
        wSize != wSheetSize) {
      CDialogTemplate dlgTemplate;
      UINT cb = CDialogTemplate::GetTemplateSize(pTemplate, cbMax);
      if (cb != 0 && dlgTemplate.SetTemplate(pTemplate, cb) &&
          dlgTemplate.SetFont(strSheetFace, wSheetSize))
        hNewTemplate = dlgTemplate.Detach();
    }
  }
  if (m_hDialogTemplate != NULL) {
    ::GlobalFree(m_hDialogTemplate);
    m_hDialogTemplate = NULL;
  }
  if (hNewTemplate != NULL) {
    pTemplate = static_cast<const DLGTEMPLATE*>(hNewTemplate);
    m_hDialogTemplate = hNewTemplate;
  }
  psp.pResource = pTemplate;
  psp.dwFlags |= PSP_DLGINDIRECT;
}

CPropertySheet* CPropertyPage::GetParentSheet() {
  CWnd* pParent = GetParent();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
    return static_cast<CPropertySheet*>(pParent);
  return NULL;
}

void CPropertyPage::CancelToClose() {
  HWND hWndSheet = ::GetParent(m_hWnd);
  if (hWndSheet != NULL)
    ::SendMessageA(hWndSheet, PSM_CANCELTOCLOSE, 0, 0);
}

void CPropertyPage::SetModified(BOOL bChanged) {
  HWND hWndSheet = ::GetParent(m_hWnd);
  if (hWndSheet != NULL)
    ::SendMessageA(hWndSheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED,
                   reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(::GetParent(m_hWnd), PSM_QUERYSIBLINGS, wParam, lParam);
}

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}
void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnSetActive() {
  // The first activation fills the controls; later ones keep their state.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
  // Notifications of the sheet come from the sheet window.
  if (pNMHDR->hwndFrom != ::GetParent(m_hWnd))
    return CDialog::OnNotify(wParam, lParam, pResult);
  switch (pNMHDR->code) {
    case PSN_SETACTIVE:
      *pResult = OnSetActive() ? 0 : -1;
      break;
    case PSN_KILLACTIVE:
      *pResult = !OnKillActive();
      break;
    case PSN_APPLY: {
      BOOL bApplied = OnApply();
      *pResult = bApplied ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
      // OK (not Apply) closes the sheet: that is its modal result.
      CPropertySheet* pSheet = GetParentSheet();
      if (bApplied && pSheet != NULL && reinterpret_cast<LPPSHNOTIFY>(lParam)->lParam)
        pSheet->m_nModalResult = IDOK;
      break;
    }
    case PSN_RESET:
      OnReset();
      *pResult = 0;
      break;
    case PSN_QUERYCANCEL:
      *pResult = !OnQueryCancel();
      break;
    case PSN_WIZNEXT:
      *pResult = OnWizardNext();
      break;
    case PSN_WIZBACK:
      *pResult = OnWizardBack();
      break;
    case PSN_WIZFINISH:
      *pResult = !OnWizardFinish();
      break;
    default:
      return CDialog::OnNotify(wParam, lParam, pResult);
  }
  // The sheet reads the answer from the page's window.
  ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, (LONG_PTR)*pResult);
  return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg) {
  // Dialog navigation belongs to the sheet (PSM_ISDIALOGMESSAGE).
  return CWnd::PreTranslateMessage(pMsg);
}

// CPropertySheet ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() { CommonConstruct(NULL, 0); }

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet() { delete[] m_pPageArray; }

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage) {
  std::memset(&m_psh, 0, sizeof(m_psh));
  m_psh.dwSize = sizeof(m_psh);
  m_psh.dwFlags = PSH_PROPSHEETPAGE;
  m_psh.nStartPage = iSelectPage;
  m_pParentWnd = pParentWnd;
  m_bStacked = TRUE;
  m_bModeless = FALSE;
  m_pPageArray = NULL;
  m_dwCreateStyle = kDefaultSheetStyle;
  m_dwCreateExStyle = 0;
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_pszHelpFilePath != NULL)
    m_psh.dwFlags |= PSH_HASHELP;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  if (!m_strCaption.LoadString(nIDCaption))
    m_strCaption.Empty();
  m_pParentWnd = pParentWnd;
  m_psh.nStartPage = iSelectPage;
  m_psh.pszCaption = m_strCaption;
}

void CPropertySheet::Construct(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
  m_strCaption = pszCaption;
  m_pParentWnd = pParentWnd;
  m_psh.nStartPage = iSelectPage;
  m_psh.pszCaption = m_strCaption;
}

int CPropertySheet::GetPageCount() const {
  if (m_hWnd == NULL)
    return (int)m_pages.size();
  HWND hWndTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
  return (int)::SendMessageA(hWndTab, TCM_GETITEMCOUNT, 0, 0);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < (int)m_pages.size() ? m_pages[(size_t)nPage] : NULL;
}

int CPropertySheet::GetActiveIndex() const {
  if (m_hWnd == NULL)
    return (int)m_psh.nStartPage;
  HWND hWndTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
  return (int)::SendMessageA(hWndTab, TCM_GETCURSEL, 0, 0);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  if (m_hWnd == NULL)
    return GetPage((int)m_psh.nStartPage);
  HWND hWndPage = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
  CWnd* pWnd = CWnd::FromHandlePermanent(hWndPage);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CPropertyPage))
             ? static_cast<CPropertyPage*>(pWnd)
             : NULL;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) {
  for (size_t i = 0; i < m_pages.size(); i++) {
    if (m_pages[i] == pPage)
      return (int)i;
  }
  return -1;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (m_hWnd == NULL) {
    m_psh.nStartPage = (UINT)nPage;
    return TRUE;
  }
  return (BOOL)::SendMessageA(m_hWnd, PSM_SETCURSEL, (WPARAM)nPage, 0);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
  int nPage = GetPageIndex(pPage);
  return nPage >= 0 && SetActivePage(nPage);
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle) {
  m_strCaption = lpszText;
  m_psh.pszCaption = m_strCaption;
  m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
  if (m_hWnd != NULL)
    ::SendMessageA(m_hWnd, PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
}

CWnd* CPropertySheet::GetTabControl() const {
  return CWnd::FromHandle(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0)));
}

void CPropertySheet::SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
  ::PostMessageA(m_hWnd, PSM_SETWIZBUTTONS, 0, (LPARAM)dwFlags);
}
BOOL CPropertySheet::PressButton(int nButton) {
  return ::PostMessageA(m_hWnd, PSM_PRESSBUTTON, (WPARAM)nButton, 0);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  m_pages.push_back(pPage);
  if (m_hWnd == NULL)
    return;
  // A sheet that exists gets the page at once.
  PROPSHEETPAGEA psp = pPage->m_psp;
  pPage->PreProcessPageTemplate(psp, (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0);
  HPROPSHEETPAGE hPage = ::CreatePropertySheetPageA(&psp);
  if (hPage == NULL) {
    m_pages.pop_back();
    AfxThrowMemoryException();
  }
  if (!::SendMessageA(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage))) {
    ::DestroyPropertySheetPage(hPage);
    m_pages.pop_back();
    AfxThrowMemoryException();
  }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
  int nPage = GetPageIndex(pPage);
  if (nPage >= 0)
    RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= (int)m_pages.size())
    return;
  if (m_hWnd != NULL)
    ::SendMessageA(m_hWnd, PSM_REMOVEPAGE, (WPARAM)nPage, 0);
  m_pages.erase(m_pages.begin() + nPage);
}

void CPropertySheet::BuildPageArray() {
  delete[] m_pPageArray;
  m_pPageArray = NULL;
  // Each record keeps its own size: the array's stride follows dwSize.
  size_t cbTotal = 0;
  for (CPropertyPage* pPage : m_pages) {
    DWORD dwSize = pPage->m_psp.dwSize;
    if (dwSize == 0 || dwSize > sizeof(PROPSHEETPAGEA))
      dwSize = sizeof(PROPSHEETPAGEA);
    cbTotal += dwSize;
  }
  m_pPageArray = new BYTE[cbTotal > 0 ? cbTotal : 1];
  BOOL bWizard = (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0;
  BYTE* p = m_pPageArray;
  for (CPropertyPage* pPage : m_pages) {
    DWORD dwSize = pPage->m_psp.dwSize;
    if (dwSize == 0 || dwSize > sizeof(PROPSHEETPAGEA))
      dwSize = sizeof(PROPSHEETPAGEA);
    PROPSHEETPAGEA psp = pPage->m_psp;
    psp.dwSize = dwSize;
    pPage->PreProcessPageTemplate(psp, bWizard);
    if (dwSize > offsetof(PROPSHEETPAGEA, pszHeaderTitle)) {
      if (!pPage->m_strHeaderTitle.IsEmpty()) {
        psp.pszHeaderTitle = pPage->m_strHeaderTitle;
        psp.dwFlags |= PSP_USEHEADERTITLE;
      }
      if (!pPage->m_strHeaderSubTitle.IsEmpty()) {
        psp.pszHeaderSubTitle = pPage->m_strHeaderSubTitle;
        psp.dwFlags |= PSP_USEHEADERSUBTITLE;
      }
    }
    std::memcpy(p, &psp, dwSize);
    p += dwSize;
  }
  m_psh.ppsp = reinterpret_cast<LPCPROPSHEETPAGEA>(m_pPageArray);
  m_psh.nPages = (UINT)m_pages.size();
  m_psh.dwFlags |= PSH_PROPSHEETPAGE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
  m_dwCreateStyle = dwStyle == (DWORD)-1 ? kDefaultSheetStyle : dwStyle;
  m_dwCreateExStyle = dwExStyle;
  m_bModeless = TRUE;
  BuildPageArray();
  m_psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
  m_psh.pfnCallback = PropSheetCallback;
  m_psh.hwndParent = pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : m_pParentWnd->GetSafeHwnd();

  CPropertySheet* pOldInit = t_pSheetInit;
  t_pSheetInit = this;
  HWND hWnd = NULL;
  try {
    AfxHookWindowCreate(this);
    hWnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
  } catch (CException* e) {
    e->Delete();
    hWnd = NULL;
  }
  t_pSheetInit = pOldInit;
  AfxUnhookWindowCreate();
  if (hWnd == NULL || hWnd == reinterpret_cast<HWND>(-1)) {
    if (m_hWnd != NULL)
      Detach();
    return FALSE;
  }
  return TRUE;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
  // The common controls' own initialisation makes the pages' tabs and the
  // first page.
  BOOL bResult = (BOOL)Default();
  if (!m_bStacked) {
    HWND hWndTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    if (hWndTab != NULL)
      CWnd::ModifyStyle(hWndTab, TCS_MULTILINE, TCS_SINGLELINE, 0);
  }
  return bResult;
}

INT_PTR CPropertySheet::DoModal() {
  // The sheet runs modeless inside this object's own modal loop, so that
  // its messages pass through PreTranslateMessage.
  HWND hWndTop = NULL;
  HWND hWndParent = AfxGetSafeOwner(m_pParentWnd, &hWndTop);
  const BOOL bWasModeless = m_bModeless;
  m_nModalResult = IDCANCEL;
  const INT_PTR nResult = AfxRunModalWindow(this, hWndParent, [&]() {
    if (!Create(CWnd::FromHandle(hWndParent), kDefaultSheetStyle & ~WS_VISIBLE, 0))
      return FALSE;
    m_bModeless = FALSE;
    return TRUE;
  });
  m_bModeless = bWasModeless;
  return nResult;
}

BOOL CPropertySheet::ContinueModal() {
  if (!CWnd::ContinueModal())
    return FALSE;
  // The sheet has no page any more once OK or Cancel closed it.
  if (m_hWnd == NULL || ::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) == 0)
    return FALSE;
  return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  if (nID == IDOK || nID == 0x3025 /* ID_WIZFINISH */)
    m_nModalResult = IDOK;
  else if (nID == IDCANCEL)
    m_nModalResult = IDCANCEL;
  return CWnd::OnCommand(wParam, lParam);
}

void CPropertySheet::EndDialog(int nEndID) {
  EndModalLoop(nEndID);
  if (m_bModeless)
    DestroyWindow();
  else
    ::PostMessageA(m_hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg))
    return TRUE;
  // Keys and clicks within the sheet: the sheet's own dialog navigation.
  if ((pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
      (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)) {
    if (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))
      return (BOOL)::SendMessageA(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
  }
  return FALSE;
}
