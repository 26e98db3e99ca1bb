#include "uilib/foundation/CExtResDlg.h"

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtDialogTemplateLayout.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <cstring>
#include <string>

namespace {

// Dialog-init messages of 16-bit resources and the combo-box-ex insertion.
constexpr WORD kDlgInitLbAddString16 = 0x0401;
constexpr WORD kDlgInitCbAddString16 = 0x0403;
constexpr WORD kDlgInitCbemInsertItem = 0x1234;
constexpr UINT kWmInitialUpdate = 0x0364;

void RegisterCommonControlClasses() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                                               ICC_COOL_CLASSES | ICC_INTERNET_CLASSES};
  ::InitCommonControlsEx(&icc);
}

void SendToDescendants(HWND hWnd, UINT message) {
  for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    ::SendMessage(hChild, message, 0, 0);
    SendToDescendants(hChild, message);
  }
}

std::wstring Widen(LPCTSTR psz) {
  std::wstring out;
  const int n = ::MultiByteToWideChar(CP_ACP, 0, psz, -1, NULL, 0);
  if (n > 1) {
    out.resize(size_t(n));
    ::MultiByteToWideChar(CP_ACP, 0, psz, -1, &out[0], n);
    out.resize(size_t(n) - 1);
  }
  return out;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  const int n = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, NULL, 0, NULL, NULL);
  if (n > 1) {
    out.resize(size_t(n));
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], n, NULL, NULL);
    out.resize(size_t(n) - 1);
  }
  return out;
}

// Template copies held by resource dialogs and pages.
LONG g_nHeldTemplateCopies = 0;

void HoldTemplateCopy(const void* pCopy) {
  if (pCopy != NULL) ++g_nHeldTemplateCopies;
}

void ReleaseTemplateCopy(const void* pCopy) {
  if (pCopy == NULL) return;
  --g_nHeldTemplateCopies;
  ::GlobalFree(const_cast<void*>(pCopy));
}

// Whether a face is one of the classic dialog faces the sheet font replaces.
bool IsClassicDialogFace(const std::wstring& face) {
  return face == L"MS Sans Serif" || face == L"MS Shell Dlg";
}

// The dialog-init step shared by resource dialogs and pages: data found
// through the resource manager when the marker is set, then the class
// library's initialisation without a template name, so that it reads no
// dialog-init data from the resources itself. Data handed to CreateIndirect
// stays for it to run: nothing else would.
BOOL InitDialogFromResources(CDialog* pDlg, LPCTSTR lpszResourceTemplateName) {
  LPCTSTR lpszTemplateName = pDlg->m_lpszTemplateName;
  if (lpszResourceTemplateName != NULL) {
    pDlg->m_lpDialogInit = NULL;
    RunDialogInitResource(pDlg->m_hWnd, lpszResourceTemplateName, lpszTemplateName);
  }
  pDlg->m_lpszTemplateName = NULL;
  const BOOL bResult = pDlg->CDialog::OnInitDialog();
  pDlg->m_lpszTemplateName = lpszTemplateName;
  return bResult;
}

}  // namespace

// Dialog-init data ----------------------------------------------------------------

bool ExecuteDialogInitData(HWND hWndDlg, const void* pData, size_t nSize) {
  bool bSuccess = true;
  if (pData != NULL) {
    const BYTE* p = static_cast<const BYTE*>(pData);
    size_t pos = 0;
    for (;;) {
      WORD nIDC = 0;
      if (nSize - pos < sizeof(WORD)) {
        bSuccess = false;  // no stop marker
        break;
      }
      std::memcpy(&nIDC, p + pos, sizeof(WORD));
      if (nIDC == 0) break;
      WORD nMsg = 0;
      DWORD nLength = 0;
      if (nSize - pos < 8) {
        bSuccess = false;
        break;
      }
      std::memcpy(&nMsg, p + pos + 2, sizeof(WORD));
      std::memcpy(&nLength, p + pos + 4, sizeof(DWORD));
      pos += 8;
      if (nLength > nSize - pos) {
        bSuccess = false;
        break;
      }
      // The text may lack its terminator; it is sent from a terminated copy.
      const std::string text(reinterpret_cast<const char*>(p + pos), nLength);
      pos += nLength;
      LPARAM lParam = reinterpret_cast<LPARAM>(text.c_str());
      UINT nSend = 0;
      COMBOBOXEXITEM item = {};
      switch (nMsg) {
        case kDlgInitLbAddString16:
        case LB_ADDSTRING:
          nSend = LB_ADDSTRING;
          break;
        case kDlgInitCbAddString16:
        case CB_ADDSTRING:
          nSend = CB_ADDSTRING;
          break;
        case kDlgInitCbemInsertItem:
          nSend = CBEM_INSERTITEM;
          item.mask = CBEIF_TEXT;
          item.iItem = -1;
          item.pszText = const_cast<LPTSTR>(text.c_str());
          lParam = reinterpret_cast<LPARAM>(&item);
          break;
        default:
          continue;  // other messages are skipped
      }
      if (::SendDlgItemMessage(hWndDlg, nIDC, nSend, 0, lParam) == -1) {
        bSuccess = false;
        break;
      }
    }
  }
  if (bSuccess) SendToDescendants(hWndDlg, kWmInitialUpdate);
  return bSuccess;
}

bool RunDialogInitResource(HWND hWndDlg, LPCTSTR lpszResourceTemplateMarker,
                           LPCTSTR lpszTemplateName) {
  if (lpszResourceTemplateMarker != NULL && lpszTemplateName != NULL) {
    HRSRC hResource = NULL;
    HINSTANCE hModule = g_ResourceManager->LocateResource(RT_EXT_DLGINIT, lpszTemplateName,
                                                          NULL, &hResource);
    if (hModule != NULL && hResource != NULL) {
      CExtResourceManager::CExtResourceMemoryBuffer buffer;
      if (!buffer.Load(hModule, hResource)) return false;
      return ExecuteDialogInitData(hWndDlg, buffer.GetBuffer(), buffer.GetSize());
    }
  }
  return ExecuteDialogInitData(hWndDlg, NULL, 0);
}

// Template fonts -----------------------------------------------------------------

LPCDLGTEMPLATE LoadCheckedDialogTemplate(HINSTANCE hModule, HRSRC hResource) {
  if (hModule == NULL || hResource == NULL) return NULL;
  const DWORD nSize = ::SizeofResource(hModule, hResource);
  HGLOBAL hGlobal = ::LoadResource(hModule, hResource);
  const void* pTemplate = hGlobal != NULL ? ::LockResource(hGlobal) : NULL;
  CExtDialogTemplateLayout layout;
  if (pTemplate == NULL || !layout.Parse(pTemplate, nSize)) return NULL;
  return static_cast<LPCDLGTEMPLATE>(pTemplate);
}

bool GetPropertySheetFont(CString& strFaceName, WORD& nPointSize, bool bWizard) {
  CExtResPP::FAKE_PROPPAGEFONTINFO& cache = CExtResPP::GetPropPageFontInfo();
  if (cache.m_nPointSize == 0) {
    HMODULE hComCtl = ::GetModuleHandle("COMCTL32.DLL");
    if (hComCtl != NULL) {
      HRSRC hResource = ::FindResourceEx(hComCtl, RT_DIALOG, MAKEINTRESOURCE(bWizard ? 1020 : 1006),
                                         g_ResourceManager->GetFallbackLanguage());
      LPCDLGTEMPLATE pTemplate = LoadCheckedDialogTemplate(hComCtl, hResource);
      CExtDialogTemplateLayout layout;
      if (pTemplate != NULL &&
          layout.Parse(pTemplate, ::SizeofResource(hComCtl, hResource)) && layout.HasFont()) {
        // The face field holds 31 characters and the terminator.
        wcsncpy(cache.m_szFaceName, layout.GetFontFace().c_str(), LF_FACESIZE - 1);
        cache.m_szFaceName[LF_FACESIZE - 1] = L'\0';
        cache.m_nPointSize = layout.GetFontPointSize();
      }
    }
  }
  strFaceName = Narrow(cache.m_szFaceName).c_str();
  nPointSize = cache.m_nPointSize;
  // A font that could not be found is not reported as one.
  return cache.m_nPointSize != 0 && cache.m_nPointSize != 0xFFFF && cache.m_szFaceName[0] != L'\0';
}

LPDLGTEMPLATE FixDialogTemplateFont(LPCDLGTEMPLATE lpDialogTemplate) {
  CExtDialogTemplateLayout layout;
  if (!layout.ParseTrusted(lpDialogTemplate)) return NULL;
  CString strSheetFace;
  WORD nSheetSize = 0;
  if (!GetPropertySheetFont(strSheetFace, nSheetSize, false))
    return static_cast<LPDLGTEMPLATE>(layout.Copy(lpDialogTemplate));
  const std::wstring sheetFace = Widen(strSheetFace);
  if (layout.HasFont() && IsClassicDialogFace(layout.GetFontFace()) &&
      layout.GetFontPointSize() == nSheetSize && layout.GetFontFace() != sheetFace)
    return static_cast<LPDLGTEMPLATE>(
        layout.CopyWithFont(lpDialogTemplate, sheetFace.c_str(), nSheetSize));
  return static_cast<LPDLGTEMPLATE>(layout.Copy(lpDialogTemplate));
}

LPDLGTEMPLATE FixPropertyPageTemplateFont(LPCDLGTEMPLATE lpDialogTemplate, bool bWizard) {
  CString strSheetFace;
  WORD nSheetSize = 0;
  if (!GetPropertySheetFont(strSheetFace, nSheetSize, bWizard)) return NULL;
  CExtDialogTemplateLayout layout;
  if (!layout.ParseTrusted(lpDialogTemplate)) return NULL;
  const std::wstring sheetFace = Widen(strSheetFace);
  if (layout.HasFont() && layout.GetFontFace() == sheetFace &&
      layout.GetFontPointSize() == nSheetSize)
    return NULL;
  return static_cast<LPDLGTEMPLATE>(
      layout.CopyWithFont(lpDialogTemplate, sheetFace.c_str(), nSheetSize));
}

// CExtResDlg ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtResDlg, CDialog)

CExtResDlg::CExtResDlg() : m_lpszResourceTemplateName(NULL), m_pFontFixCopy(NULL) {
  RegisterBridge();
}

CExtResDlg::CExtResDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_lpszResourceTemplateName(NULL), m_pFontFixCopy(NULL) {
  RegisterBridge();
}

CExtResDlg::~CExtResDlg() { UnregisterBridge(); }

void CExtResDlg::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtResDlg::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtResDlg::GetBridgeHwnd() { return NULL; }
CExtPaintManager* CExtResDlg::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

LONG CExtResDlg::GetHeldTemplateCopyCount() { return g_nHeldTemplateCopies; }

LPCTSTR CExtResDlg::GetTypeLabel() const { return NULL; }
bool CExtResDlg::QueryDialogOption() const { return false; }

LPCDLGTEMPLATE CExtResDlg::AdjustTemplateBeforeCreate(LPCDLGTEMPLATE lpDialogTemplate) {
  if (LPCDLGTEMPLATE p = g_ResourceManager->AdjustDialogTemplate(lpDialogTemplate, this, false, 0))
    return p;
  if (CExtPaintManager* pPM = GetBridgePaintManager()) {
    if (LPVOID p = pPM->AdjustDialogTemplate(const_cast<DLGTEMPLATE*>(lpDialogTemplate), this,
                                             false, 0))
      return static_cast<LPCDLGTEMPLATE>(p);
  }
  m_pFontFixCopy = FixDialogTemplateFont(lpDialogTemplate);
  HoldTemplateCopy(m_pFontFixCopy);
  return m_pFontFixCopy;
}

BOOL CExtResDlg::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CExtResDlg::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  m_lpszResourceTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
    m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
  HRSRC hResource = NULL;
  HINSTANCE hModule = g_ResourceManager->LocateResource(RT_DIALOG, lpszTemplateName, NULL,
                                                        &hResource);
  LPCDLGTEMPLATE pTemplate = LoadCheckedDialogTemplate(hModule, hResource);
  if (pTemplate == NULL) return FALSE;
  if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = NULL;
  return CreateFromTemplate(pTemplate, pParentWnd, hModule);
}

BOOL CExtResDlg::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  LPCDLGTEMPLATE pTemplate =
      hDialogTemplate != NULL ? static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate)) : NULL;
  if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = NULL;
  const BOOL bResult = CreateFromTemplate(pTemplate, pParentWnd, NULL);
  if (pTemplate != NULL) ::GlobalUnlock(hDialogTemplate);
  return bResult;
}

BOOL CExtResDlg::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                void* lpDialogInit) {
  if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
  m_lpDialogInit = lpDialogInit;
  return CreateFromTemplate(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CExtResDlg::CreateFromTemplate(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                    HINSTANCE hModule) {
  if (lpDialogTemplate == NULL) return FALSE;
  m_pFontFixCopy = NULL;
  LPCDLGTEMPLATE pTemplate = AdjustTemplateBeforeCreate(lpDialogTemplate);
  RegisterCommonControlClasses();
  if (pTemplate == NULL) return FALSE;

  // The right-to-left layout goes into a copy: a hook's template and a
  // resource are never written to.
  HGLOBAL hRtlCopy = NULL;
  if (QueryDialogOption() && g_ResourceManager->IsRightToLeft()) {
    CExtDialogTemplateLayout layout;
    if (layout.ParseTrusted(pTemplate)) hRtlCopy = layout.Copy(pTemplate);
    if (hRtlCopy != NULL) {
      BYTE* pBytes = static_cast<BYTE*>(hRtlCopy);
      DWORD dwExStyle = 0;
      std::memcpy(&dwExStyle, pBytes + layout.GetExStyleOffset(), sizeof(dwExStyle));
      dwExStyle |= WS_EX_LAYOUTRTL;
      std::memcpy(pBytes + layout.GetExStyleOffset(), &dwExStyle, sizeof(dwExStyle));
      pTemplate = static_cast<LPCDLGTEMPLATE>(hRtlCopy);
    }
  }

  // The class library's creation: the template's OLE controls, the system
  // font where the template needs it, the creation hook, a dialog ended while
  // it was made destroyed again.
  // The library hosts no ActiveX controls: whatever OLE control state a
  // template carries comes the class library's way (dialog-init data given
  // in memory, else the resource under the template name), not through the
  // resource manager in the selected language.
  const BOOL bResult = CDialog::CreateDlgIndirect(pTemplate, pParentWnd, hModule);

  if (hRtlCopy != NULL) ::GlobalFree(hRtlCopy);
  ReleaseTemplateCopy(m_pFontFixCopy);
  m_pFontFixCopy = NULL;
  return bResult;
}

INT_PTR CExtResDlg::DoModal() {
  m_lpszResourceTemplateName = m_lpszTemplateName;
  return RunModalFromResource();
}

INT_PTR CExtResDlg::RunModalFromResource() {
  LPCDLGTEMPLATE pTemplate = m_lpDialogTemplate;
  HINSTANCE hModule = AfxGetResourceHandle();
  if (m_lpszTemplateName != NULL) {
    HRSRC hResource = NULL;
    hModule = g_ResourceManager->LocateResource(RT_DIALOG, m_lpszTemplateName, NULL, &hResource);
    pTemplate = LoadCheckedDialogTemplate(hModule, hResource);
  } else if (m_hDialogTemplate != NULL) {
    pTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
  }
  if (pTemplate == NULL) return -1;

  HWND hWndParent = PreModal();
  const INT_PTR nResult = AfxRunModalWindow(this, hWndParent, [&]() {
    return CreateFromTemplate(pTemplate, CWnd::FromHandle(hWndParent), hModule);
  });
  PostModal();
  if (m_lpszTemplateName == NULL && m_hDialogTemplate != NULL) ::GlobalUnlock(m_hDialogTemplate);
  return nResult;
}

BOOL CExtResDlg::OnInitDialog() {
  return InitDialogFromResources(this, m_lpszResourceTemplateName);
}

// CExtResPP -----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtResPP, CPropertyPage)

CExtResPP::FAKE_PROPPAGEFONTINFO& CExtResPP::GetPropPageFontInfo() {
  static FAKE_PROPPAGEFONTINFO info = {};
  return info;
}

CExtResPP::CExtResPP()
    : m_lpszResourceTemplateName(NULL), m_bOwnTemplateCopy(false), m_pFontFixCopy(NULL) {
  RegisterBridge();
}

CExtResPP::CExtResPP(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption),
      m_lpszResourceTemplateName(NULL),
      m_bOwnTemplateCopy(false),
      m_pFontFixCopy(NULL) {
  // The record is rebuilt in its first, shortest form; the page keeps the
  // class library's page dialog procedure.
  const DLGPROC pfnDlgProc = m_psp.pfnDlgProc;
  std::memset(&m_psp, 0, sizeof(m_psp));
  m_psp.dwSize = offsetof(PROPSHEETPAGEA, pcRefParent) + sizeof(m_psp.pcRefParent);
  m_psp.dwFlags = PSP_USECALLBACK;
  LPCTSTR lpszTemplate = MAKEINTRESOURCE(nIDTemplate);
  if (nIDTemplate != 0) {
    m_psp.hInstance = g_ResourceManager->LocateResource(RT_DIALOG, lpszTemplate);
    m_psp.pszTemplate = lpszTemplate;
    m_lpszResourceTemplateName = lpszTemplate;
  }
  m_psp.pfnDlgProc = pfnDlgProc;
  m_psp.lParam = reinterpret_cast<LPARAM>(this);
  m_psp.pfnCallback = PageCallback;
  if (nIDCaption != 0) {
    if (!g_ResourceManager->LoadStringById(m_strCaption, nIDCaption)) m_strCaption.Empty();
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
  }
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL && pApp->m_pszHelpFilePath != NULL) m_psp.dwFlags |= PSP_HASHELP;
  if (nIDTemplate != 0) m_nIDHelp = nIDTemplate;
  m_lpszTemplateName = m_psp.pszTemplate;
  m_bFirstSetActive = TRUE;
  RegisterBridge();
}

CExtResPP::~CExtResPP() {
  UnregisterBridge();
  if (m_bOwnTemplateCopy) {
    ReleaseTemplateCopy(m_hDialogTemplate);
    m_hDialogTemplate = NULL;
  }
}

void CExtResPP::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtResPP::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtResPP::GetBridgeHwnd() { return NULL; }
CExtPaintManager* CExtResPP::GetBridgePaintManager() { return g_PaintManager.GetManager(); }
LPCTSTR CExtResPP::GetTypeLabel() const { return NULL; }

UINT CALLBACK CExtResPP::PageCallback(HWND, UINT message, LPPROPSHEETPAGEA ppsp) {
  switch (message) {
    case PSPCB_CREATE:
      try {
        CWnd* pPage = ppsp != NULL ? reinterpret_cast<CWnd*>(ppsp->lParam) : NULL;
        if (pPage != NULL && pPage->m_hWnd == NULL) AfxHookWindowCreate(pPage);
        return TRUE;
      } catch (CException* e) {
        e->Delete();
        return FALSE;
      } catch (...) {
        return FALSE;
      }
    case PSPCB_RELEASE:
      AfxUnhookWindowCreate();
      return 0;
    default:
      return 0;
  }
}

LPCDLGTEMPLATE CExtResPP::AdjustTemplateBeforeCreate(LPCDLGTEMPLATE lpDialogTemplate, bool bWizard) {
  m_pFontFixCopy = NULL;
  if (LPCDLGTEMPLATE p = g_ResourceManager->AdjustDialogTemplate(lpDialogTemplate, this, bWizard, 0))
    return p;
  if (CExtPaintManager* pPM = GetBridgePaintManager()) {
    if (LPVOID p = pPM->AdjustDialogTemplate(const_cast<DLGTEMPLATE*>(lpDialogTemplate), this,
                                             bWizard, 0))
      return static_cast<LPCDLGTEMPLATE>(p);
  }
  m_pFontFixCopy = FixPropertyPageTemplateFont(lpDialogTemplate, bWizard);
  return m_pFontFixCopy;
}

void CExtResPP::PreProcessPageTemplate(PROPSHEETPAGEA& psp, BOOL bWizard) {
  PreparePageTemplate(psp, bWizard != FALSE);
}

void CExtResPP::PreparePageTemplate(PROPSHEETPAGEA& psp, bool bWizard) {
  LPCDLGTEMPLATE pTemplate = NULL;
  if (psp.dwFlags & PSP_DLGINDIRECT) {
    pTemplate = psp.pResource;
    m_lpszResourceTemplateName = NULL;
  } else {
    HRSRC hResource = NULL;
    HINSTANCE hModule = g_ResourceManager->LocateResource(RT_DIALOG, psp.pszTemplate, NULL, &hResource);
    pTemplate = LoadCheckedDialogTemplate(hModule, hResource);
  }
  if (pTemplate == NULL) return;  // the sheet reports the missing page itself

  LPCDLGTEMPLATE pAdjusted = AdjustTemplateBeforeCreate(pTemplate, bWizard);
  // The page's previous copy goes; only its own fix-up copies are freed,
  // a hook's template stays the hook's.
  if (m_bOwnTemplateCopy) ReleaseTemplateCopy(m_hDialogTemplate);
  m_hDialogTemplate = NULL;
  m_bOwnTemplateCopy = false;
  if (pAdjusted != NULL) {
    if (pAdjusted == m_pFontFixCopy) {
      HoldTemplateCopy(m_pFontFixCopy);
      m_hDialogTemplate = static_cast<HGLOBAL>(m_pFontFixCopy);
      m_bOwnTemplateCopy = true;
    }
    pTemplate = pAdjusted;
  }
  m_pFontFixCopy = NULL;
  psp.pResource = pTemplate;
  psp.dwFlags |= PSP_DLGINDIRECT;
}

BOOL CExtResPP::OnInitDialog() {
  const BOOL bResult = InitDialogFromResources(this, m_lpszResourceTemplateName);
  g_ResourceManager->ApplyWindowFont(m_hWnd, 0x7FFE, true);
  return bResult;
}

// CExtResPS ------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtResPS, CPropertySheet)

CExtResPS::CExtResPS() { RegisterBridge(); }

CExtResPS::CExtResPS(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
  CString strCaption;
  if (g_ResourceManager->LoadStringById(strCaption, nIDCaption)) {
    m_strCaption = strCaption;
    m_psh.pszCaption = m_strCaption;
  }
  RegisterBridge();
}

CExtResPS::~CExtResPS() { UnregisterBridge(); }

void CExtResPS::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtResPS::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtResPS::GetBridgeHwnd() { return NULL; }
CExtPaintManager* CExtResPS::GetBridgePaintManager() { return g_PaintManager.GetManager(); }
LPCTSTR CExtResPS::GetTypeLabel() const { return NULL; }
void CExtResPS::OnSheetCreated() {}

BOOL CExtResPS::OnInitDialog() {
  const BOOL bResult = CPropertySheet::OnInitDialog();
  OnSheetCreated();
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    g_ResourceManager->ApplyWindowFont(hChild, 0x7FFE, true);
  return bResult;
}

LRESULT CExtResPS::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT lResult = CPropertySheet::WindowProc(message, wParam, lParam);
  if (message == WM_CREATE) OnSheetCreated();
  return lResult;
}
