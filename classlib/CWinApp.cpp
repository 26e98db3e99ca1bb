// CWinApp: the application object, its settings in the registry or an INI
// file, message boxes and the global accessors.
#include "classlib/CWinApp.h"

#include "classlib/CDialog.h"
#include "classlib/CDocTemplate.h"
#include "classlib/CException.h"
#include "classlib/CHandleMap.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = NULL;

LPSTR DupString(LPCSTR psz) { return psz != NULL ? _strdup(psz) : NULL; }

void FreeString(LPCSTR& psz) {
  std::free(const_cast<LPSTR>(psz));
  psz = NULL;
}

// Message boxes raised below the window layer get the application's title.
int AppMessageBoxProc(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL)
    return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBoxA(::GetActiveWindow(), lpszText, NULL, nType);
}

}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(DupString(lpszAppName)), m_pszRegistryKey(NULL), m_pszProfileName(NULL),
      m_pszExeName(NULL), m_pszHelpFilePath(NULL), m_hInstance(::GetModuleHandleA(NULL)),
      m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_bHelpMode(FALSE), m_dwPromptContext(0),
      m_nMaxMRU(0), m_nRecentFiles(0) {
  ASSERT(g_pApp == NULL);  // one application at a time
  g_pApp = this;
  m_pOldMessageBoxProc = AfxSetMessageBoxProc(&AppMessageBoxProc);
  // Names from the executable until the program gives others.
  char szPath[MAX_PATH] = "";
  DWORD nLen = ::GetModuleFileNameA(m_hInstance, szPath, MAX_PATH);
  if (nLen > 0 && nLen < MAX_PATH) {
    LPSTR pszName = std::strrchr(szPath, '\\');
    pszName = pszName != NULL ? pszName + 1 : szPath;
    LPSTR pszExt = std::strrchr(pszName, '.');
    if (pszExt != NULL)
      *pszExt = '\0';
    m_pszExeName = DupString(pszName);
  } else {
    m_pszExeName = DupString("app");
  }
  if (m_pszAppName == NULL)
    m_pszAppName = DupString(m_pszExeName);
  m_pszProfileName = static_cast<LPSTR>(std::malloc(std::strlen(m_pszExeName) + 5));
  std::strcpy(const_cast<LPSTR>(m_pszProfileName), m_pszExeName);
  std::strcat(const_cast<LPSTR>(m_pszProfileName), ".INI");
}

CWinApp::~CWinApp() {
  while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
  if (g_pApp == this) {
    g_pApp = NULL;
    AfxSetMessageBoxProc(m_pOldMessageBoxProc);
  }
  FreeString(m_pszAppName);
  FreeString(m_pszRegistryKey);
  FreeString(m_pszProfileName);
  FreeString(m_pszExeName);
  FreeString(m_pszHelpFilePath);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate == NULL || m_templateList.Find(pTemplate) != NULL) return;
  pTemplate->LoadTemplate();
  m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPos) const {
  return static_cast<CDocTemplate*>(m_templateList.GetNext(rPos));
}

BOOL CWinApp::AfxWinInit(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow) {
  m_hInstance = hInstance;
  m_lpCmdLine = lpCmdLine;
  m_nCmdShow = nCmdShow;
  return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  // Without a main window nothing would ever end the loop.
  if (m_pMainWnd == NULL)
    AfxPostQuitMessage(0);
  return CWinThread::Run();
}

int CWinApp::ExitInstance() {
  if (m_nMaxMRU != 0)
    SaveStdProfileSettings();
  return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) { return CWinThread::OnIdle(lCount); }

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
  // The box is owned as a modal dialog is: by the window of the main
  // window that was active last (a modeless form open beside it, say),
  // which the box disables; the main window, when it is another one, is
  // disabled with it. Without an enabled owner, by the active window.
  HWND hWndOwner = AfxGetSafeOwner(NULL, NULL), hWndAlsoDisabled = NULL;
  CWnd* pMainWnd = AfxGetMainWnd();
  const HWND hWndMain = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
  if (hWndOwner == NULL || !::IsWindowVisible(hWndOwner) || !::IsWindowEnabled(hWndOwner))
    hWndOwner = ::GetActiveWindow();
  else if (hWndOwner != hWndMain && hWndMain != NULL && ::IsWindowEnabled(hWndMain))
    hWndAlsoDisabled = hWndMain;
  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
        nType |= MB_ICONEXCLAMATION;
        break;
      case MB_YESNO:
      case MB_YESNOCANCEL:
        nType |= MB_ICONQUESTION;
        break;
      default:
        break;
    }
  }
  if (hWndAlsoDisabled != NULL) ::EnableWindow(hWndAlsoDisabled, FALSE);
  const int nResult = ::MessageBoxA(hWndOwner, lpszPrompt, m_pszAppName, nType);
  if (hWndAlsoDisabled != NULL && ::IsWindow(hWndAlsoDisabled)) ::EnableWindow(hWndAlsoDisabled, TRUE);
  return nResult;
}

void CWinApp::WinHelp(DWORD_PTR, UINT) {
  // No help viewer exists for this program's help files.
  TRACE("help requested, no help file\n");
}

void CWinApp::OnHelp() {
  if (m_bHelpMode)
    return;
  // The window with the focus (or the main window) may answer with its own
  // help id; otherwise the application's help contents.
  CWnd* pWnd = AfxGetMainWnd();
  HWND hWndFocus = ::GetFocus();
  for (HWND hWnd = hWndFocus; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    if (::SendMessageA(hWnd, WM_COMMANDHELP, 0, 0))
      return;
  }
  if (pWnd != NULL && pWnd->m_hWnd != NULL && pWnd->SendMessage(WM_COMMANDHELP, 0, 0))
    return;
  WinHelp(0, HELP_FINDER);
}

// Settings ------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
  FreeString(m_pszRegistryKey);
  m_pszRegistryKey = DupString(lpszRegistryKey);
  FreeString(m_pszProfileName);
  m_pszProfileName = DupString(m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  char szKey[256] = "";
  if (::LoadStringA(AfxGetResourceHandle(), nIDRegistryKey, szKey, (int)sizeof(szKey)) > 0)
    SetRegistryKey(szKey);
}

HKEY CWinApp::GetAppRegistryKey() {
  if (m_pszRegistryKey == NULL || m_pszProfileName == NULL)
    return NULL;
  HKEY hSoftKey = NULL;
  HKEY hCompanyKey = NULL;
  HKEY hAppKey = NULL;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_WRITE | KEY_READ, &hSoftKey) ==
      ERROR_SUCCESS) {
    DWORD dw;
    if (::RegCreateKeyExA(hSoftKey, m_pszRegistryKey, 0, NULL, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE | KEY_READ, NULL, &hCompanyKey, &dw) == ERROR_SUCCESS) {
      ::RegCreateKeyExA(hCompanyKey, m_pszProfileName, 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE | KEY_READ, NULL, &hAppKey, &dw);
    }
  }
  if (hSoftKey != NULL)
    ::RegCloseKey(hSoftKey);
  if (hCompanyKey != NULL)
    ::RegCloseKey(hCompanyKey);
  return hAppKey;
}

HKEY CWinApp::GetSectionKey(LPCSTR lpszSection) {
  HKEY hAppKey = GetAppRegistryKey();
  if (hAppKey == NULL)
    return NULL;
  HKEY hSectionKey = NULL;
  DWORD dw;
  ::RegCreateKeyExA(hAppKey, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                    NULL, &hSectionKey, &dw);
  ::RegCloseKey(hAppKey);
  return hSectionKey;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
  if (m_pszRegistryKey == NULL)
    return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == NULL)
    return (UINT)nDefault;
  DWORD dwValue = 0;
  DWORD dwType = 0;
  DWORD dwCount = sizeof(DWORD);
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, NULL, &dwType,
                                    reinterpret_cast<LPBYTE>(&dwValue), &dwCount);
  ::RegCloseKey(hSecKey);
  // A value of another type or size is not this setting.
  if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && dwCount == sizeof(DWORD))
    return (UINT)dwValue;
  return (UINT)nDefault;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
  if (m_pszRegistryKey == NULL) {
    char szT[16];
    wsprintfA(szT, "%d", nValue);
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, szT, m_pszProfileName);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == NULL)
    return FALSE;
  DWORD dwValue = (DWORD)nValue;
  LONG lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
  ::RegCloseKey(hSecKey);
  return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
  if (lpszDefault == NULL)
    lpszDefault = "";
  if (m_pszRegistryKey == NULL) {
    char szT[4096];
    ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault, szT, (DWORD)sizeof(szT),
                               m_pszProfileName);
    return CString(szT);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == NULL)
    return CString(lpszDefault);
  CString strValue;
  DWORD dwType = 0;
  DWORD dwCount = 0;
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
  if (lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ)) {
    // The stored size may lack the terminator: read into one byte more.
    LPSTR pBuf = strValue.GetBufferSetLength((int)dwCount);
    DWORD dwRead = dwCount;
    lResult = ::RegQueryValueExA(hSecKey, lpszEntry, NULL, &dwType,
                                 reinterpret_cast<LPBYTE>(pBuf), &dwRead);
    pBuf[dwRead < dwCount ? dwRead : dwCount] = '\0';
    strValue.ReleaseBuffer();
  } else {
    lResult = ERROR_INVALID_DATA;
  }
  ::RegCloseKey(hSecKey);
  if (lResult == ERROR_SUCCESS)
    return strValue;
  return CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
  if (m_pszRegistryKey == NULL)
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
  LONG lResult;
  if (lpszEntry == NULL) {
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == NULL)
      return FALSE;
    lResult = ::RegDeleteKeyA(hAppKey, lpszSection);
    ::RegCloseKey(hAppKey);
  } else if (lpszValue == NULL) {
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL)
      return FALSE;
    lResult = ::RegDeleteValueA(hSecKey, lpszEntry);
    ::RegCloseKey(hSecKey);
  } else {
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL)
      return FALSE;
    lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(lpszValue),
                               (DWORD)(std::strlen(lpszValue) + 1));
    ::RegCloseKey(hSecKey);
  }
  return lResult == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData,
                               UINT* pBytes) {
  *ppData = NULL;
  *pBytes = 0;
  if (m_pszRegistryKey == NULL) {
    // INI files hold binary data as two letters per byte ('A' + nibble).
    CString str = GetProfileString(lpszSection, lpszEntry, NULL);
    int nLen = str.GetLength();
    if (nLen == 0 || (nLen & 1) != 0)
      return FALSE;
    UINT nBytes = (UINT)nLen / 2;
    LPBYTE pData = new BYTE[nBytes];
    for (UINT i = 0; i < nBytes; i++) {
      char hi = str[(int)(2 * i)];
      char lo = str[(int)(2 * i + 1)];
      if (hi < 'A' || hi > 'P' || lo < 'A' || lo > 'P') {
        delete[] pData;
        return FALSE;
      }
      pData[i] = (BYTE)(((hi - 'A') << 4) | (lo - 'A'));
    }
    *ppData = pData;
    *pBytes = nBytes;
    return TRUE;
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == NULL)
    return FALSE;
  DWORD dwType = 0;
  DWORD dwCount = 0;
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
  if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
    LPBYTE pData = new BYTE[dwCount > 0 ? dwCount : 1];
    DWORD dwRead = dwCount;
    lResult = ::RegQueryValueExA(hSecKey, lpszEntry, NULL, &dwType, pData, &dwRead);
    if (lResult == ERROR_SUCCESS && dwRead == dwCount) {
      *ppData = pData;
      *pBytes = dwCount;
    } else {
      delete[] pData;
      lResult = ERROR_INVALID_DATA;
    }
  } else {
    lResult = ERROR_INVALID_DATA;
  }
  ::RegCloseKey(hSecKey);
  return lResult == ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData,
                                 UINT nBytes) {
  if (m_pszRegistryKey == NULL) {
    CString str;
    LPSTR p = str.GetBufferSetLength((int)(nBytes * 2));
    for (UINT i = 0; i < nBytes; i++) {
      p[2 * i] = (char)('A' + (pData[i] >> 4));
      p[2 * i + 1] = (char)('A' + (pData[i] & 0x0F));
    }
    str.ReleaseBuffer((int)(nBytes * 2));
    return WriteProfileString(lpszSection, lpszEntry, str);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == NULL)
    return FALSE;
  LONG lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
  ::RegCloseKey(hSecKey);
  return lResult == ERROR_SUCCESS;
}

// Recent files ----------------------------------------------------------------------

namespace {
const char kRecentSection[] = "Recent File List";
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_nMaxMRU = nMaxMRU > 16 ? 16 : nMaxMRU;
  m_nRecentFiles = 0;
  for (UINT i = 0; i < m_nMaxMRU; i++) {
    char szEntry[16];
    wsprintfA(szEntry, "File%u", i + 1);
    CString strFile = GetProfileString(kRecentSection, szEntry, NULL);
    if (strFile.IsEmpty())
      break;
    m_strRecentFiles[m_nRecentFiles++] = strFile;
  }
}

void CWinApp::SaveStdProfileSettings() {
  for (UINT i = 0; i < m_nMaxMRU; i++) {
    char szEntry[16];
    wsprintfA(szEntry, "File%u", i + 1);
    if (i < m_nRecentFiles)
      WriteProfileString(kRecentSection, szEntry, m_strRecentFiles[i]);
    else
      WriteProfileString(kRecentSection, szEntry, NULL);
  }
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
  if (m_nMaxMRU == 0 || lpszPathName == NULL || *lpszPathName == '\0')
    return;
  // Most recent first; an entry already in the list moves to the front.
  UINT nFound = m_nRecentFiles;
  for (UINT i = 0; i < m_nRecentFiles; i++) {
    if (m_strRecentFiles[i].CompareNoCase(lpszPathName) == 0) {
      nFound = i;
      break;
    }
  }
  if (nFound == m_nRecentFiles && m_nRecentFiles < m_nMaxMRU)
    m_nRecentFiles++;
  if (nFound >= m_nRecentFiles)
    nFound = m_nRecentFiles - 1;
  for (UINT i = nFound; i > 0; i--)
    m_strRecentFiles[i] = m_strRecentFiles[i - 1];
  m_strRecentFiles[0] = lpszPathName;
}

// Global accessors ---------------------------------------------------------------

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL)
    return pThread->GetMainWnd();
  return g_pApp != NULL ? g_pApp->GetMainWnd() : NULL;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
  return g_pApp != NULL ? g_pApp->m_hInstance : ::GetModuleHandleA(NULL);
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
  HINSTANCE hInst = AfxGetResourceHandle();
  if (::FindResourceA(hInst, lpszName, lpszType) != NULL)
    return hInst;
  hInst = AfxGetInstanceHandle();
  if (::FindResourceA(hInst, lpszName, lpszType) != NULL)
    return hInst;
  return NULL;
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID) {
  // Strings live in blocks of 16, resource id nID / 16 + 1.
  LPCSTR lpszBlock = MAKEINTRESOURCEA((nID >> 4) + 1);
  HINSTANCE hInst = AfxFindResourceHandle(lpszBlock, MAKEINTRESOURCEA(6) /* RT_STRING */);
  return hInst != NULL ? hInst : AfxGetResourceHandle();
}

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL)
    return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBoxA(::GetActiveWindow(), lpszText, NULL, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString strPrompt;
  if (!strPrompt.LoadString(nIDPrompt))
    strPrompt.Format("Message %u", nIDPrompt);
  if (nIDHelp == (UINT)-1)
    nIDHelp = nIDPrompt;
  return AfxMessageBox(strPrompt, nType, nIDHelp);
}

// Program entry work --------------------------------------------------------------

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
  int nReturnCode = -1;
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL)
    return nReturnCode;
  try {
    if (!pApp->AfxWinInit(hInstance, lpCmdLine, nCmdShow) || !pApp->InitApplication()) {
      AfxWinTerm();
      return nReturnCode;
    }
    if (!pApp->InitInstance()) {
      // Start-up declined: no message loop, straight to the exit processing.
      if (pApp->m_pMainWnd != NULL && pApp->m_pMainWnd->m_hWnd != NULL)
        pApp->m_pMainWnd->DestroyWindow();
      nReturnCode = pApp->ExitInstance();
    } else {
      nReturnCode = pApp->Run();
    }
  } catch (CException* e) {
    e->ReportError(MB_ICONSTOP, AFX_IDP_INTERNAL_FAILURE);
    e->Delete();
  } catch (...) {
    AfxCoreMessageBox("An unexpected error stopped the program.", MB_OK | MB_ICONSTOP);
  }
  AfxWinTerm();
  return nReturnCode;
}

void AFXAPI AfxWinTerm() {
  AfxUnhookWindowCreate();
  AfxDeleteTempMaps();
}
