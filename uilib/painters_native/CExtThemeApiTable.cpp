#include "uilib/painters_native/CExtThemeApiTable.h"

#include "uilib/painters_native/CExtExceptionGuard.h"

#include <shlwapi.h>
#include <string.h>
#include <wchar.h>

#include <vector>

namespace {

template <typename T>
void Bind(HMODULE hModule, T& pfn, const char* pszName) {
  pfn = reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
}

}  // namespace

// Construction -------------------------------------------------------------------

CExtThemeApiTable::CExtThemeApiTable() {
  m_hModule = ::GetModuleHandleA("UxTheme.dll");
  if (m_hModule == nullptr) {
    m_hModule = ::LoadLibraryA("UxTheme.dll");
    m_bFreeModule = m_hModule != nullptr;
  }
  if (m_hModule != nullptr) {
#define EXT_THEME_API_BIND(name, result, params) Bind(m_hModule, m_pfn##name, #name);
    EXT_THEME_API_ENTRY_POINTS(EXT_THEME_API_BIND)
#undef EXT_THEME_API_BIND
  }
  ForgetCachedTheme();
  m_dwComCtlVersion = ReadComCtlVersion();
}

CExtThemeApiTable::~CExtThemeApiTable() { Unload(); }

DWORD CExtThemeApiTable::ReadComCtlVersion() {
  const DWORD dwReported = ReadDllVersion("COMCTL32.DLL");
  const DWORD dwAssembly = ReadRedirectedAssemblyVersion(L"comctl32.dll");
  return dwAssembly > dwReported ? dwAssembly : dwReported;
}

DWORD CExtThemeApiTable::ReadRedirectedAssemblyVersion(LPCWSTR pszLibrary) {
  ACTCTX_SECTION_KEYED_DATA data = {};
  data.cbSize = sizeof(data);
  if (!::FindActCtxSectionStringW(FIND_ACTCTX_SECTION_KEY_RETURN_HACTCTX, NULL,
                                  ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, pszLibrary,
                                  &data))
    return 0;
  DWORD dwVersion = 0;
  SIZE_T nSize = 0;
  ULONG nIndex = data.ulAssemblyRosterIndex;
  ::QueryActCtxW(0, data.hActCtx, &nIndex, AssemblyDetailedInformationInActivationContext,
                 NULL, 0, &nSize);
  std::vector<BYTE> buffer(nSize);
  if (nSize >= sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION) &&
      ::QueryActCtxW(0, data.hActCtx, &nIndex, AssemblyDetailedInformationInActivationContext,
                     buffer.data(), nSize, &nSize)) {
    // The identity reads name,attribute="value",...; the version is
    // major.minor.build.revision.
    const auto* pInfo =
        reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
    LPCWSTR pszIdentity = pInfo->lpAssemblyEncodedAssemblyIdentity;
    LPCWSTR pszVersion = pszIdentity != NULL ? wcsstr(pszIdentity, L"version=\"") : NULL;
    unsigned nMajor = 0, nMinor = 0;
    if (pszVersion != NULL && swscanf(pszVersion + 9, L"%u.%u", &nMajor, &nMinor) == 2 &&
        nMajor <= 0xFFFF && nMinor <= 0xFFFF)
      dwVersion = MAKELONG(nMinor, nMajor);
  }
  if (data.hActCtx != NULL) ::ReleaseActCtx(data.hActCtx);
  return dwVersion;
}

DWORD CExtThemeApiTable::ReadDllVersion(LPCSTR pszLibrary) {
  HMODULE hModule = ::LoadLibraryA(pszLibrary);
  if (hModule == nullptr) return 0;
  DWORD dwVersion = 0;
  DLLGETVERSIONPROC pfn = nullptr;
  Bind(hModule, pfn, "DllGetVersion");
  if (pfn != nullptr) {
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof(info);
    if (SUCCEEDED(pfn(&info)))
      dwVersion = MAKELONG(info.dwMinorVersion, info.dwMajorVersion);
  }
  ::FreeLibrary(hModule);
  return dwVersion;
}

BOOL CExtThemeApiTable::Unload() {
  CloseCurrentTheme(false);
  BOOL bResult = m_hModule != nullptr;
  if (m_hModule != nullptr && m_bFreeModule) {
    bResult = ::FreeLibrary(m_hModule);
    m_bFreeModule = false;
  }
  m_hModule = nullptr;
  // Entry points of a freed library must never be called again.
  ForgetEntryPoints();
  return bResult;
}

void CExtThemeApiTable::ForgetEntryPoints() {
#define EXT_THEME_API_CLEAR(name, result, params) m_pfn##name = nullptr;
  EXT_THEME_API_ENTRY_POINTS(EXT_THEME_API_CLEAR)
#undef EXT_THEME_API_CLEAR
}

// Attributes -----------------------------------------------------------------------

bool CExtThemeApiTable::IsAppThemedSafe() const {
  if (m_hModule == nullptr || m_pfnIsAppThemed == nullptr) return false;
  struct Call {
    PFN_IsAppThemed pfn;
    BOOL bResult;
    static void Run(void* pCookie) {
      Call* pCall = static_cast<Call*>(pCookie);
      pCall->bResult = pCall->pfn();
    }
  } call = {m_pfnIsAppThemed, FALSE};
  if (!ExtExceptionGuard::Run(&Call::Run, &call)) return false;
  return call.bResult != FALSE;
}

bool CExtThemeApiTable::IsThemingUsable(bool bCheckComCtlVersion) const {
  if (m_hModule == nullptr) return false;
  if (m_pfnIsThemeActive == nullptr || !m_pfnIsThemeActive()) return false;
  const DWORD dwProps =
      m_pfnGetThemeAppProperties != nullptr ? m_pfnGetThemeAppProperties() : 0;
  if ((dwProps & STAP_ALLOW_CONTROLS) == 0) return false;
  if (bCheckComCtlVersion && HIWORD(m_dwComCtlVersion) <= 5) return false;
  return true;
}

// The cached handle ----------------------------------------------------------------

void CExtThemeApiTable::ForgetCachedTheme() {
  m_hThemeCached = nullptr;
  m_wszClassListCached[0] = L'\0';
  m_hWndCached = nullptr;
}

HTHEME CExtThemeApiTable::OpenThemeCached(HWND hWnd, LPCWSTR pszClassList) {
  if (m_pfnOpenThemeData == nullptr) return nullptr;
  WCHAR wszClassList[MAX_PATH] = {};
  if (pszClassList != nullptr) wcsncpy(wszClassList, pszClassList, MAX_PATH - 1);
  if (wszClassList[0] == L'\0' && hWnd != nullptr) {
    char szClassName[MAX_PATH] = {};
    ::GetClassNameA(hWnd, szClassName, MAX_PATH);
    ::MultiByteToWideChar(CP_ACP, 0, szClassName, -1, wszClassList, MAX_PATH);
    wszClassList[MAX_PATH - 1] = L'\0';
  }
  // The whole class list must match: "TAB" is another class than "TABLE".
  // A handle opened for no window stays usable; one opened for a window
  // only while that window lives.
  if (m_hThemeCached != nullptr && hWnd == m_hWndCached &&
      (hWnd == nullptr || ::IsWindow(hWnd)) &&
      _wcsicmp(wszClassList, m_wszClassListCached) == 0)
    return m_hThemeCached;
  CloseCurrentTheme(false);
  HTHEME hTheme = m_pfnOpenThemeData(hWnd, wszClassList);
  if (hTheme != nullptr) {
    wcscpy(m_wszClassListCached, wszClassList);
    m_hWndCached = hWnd;
  }
  m_hThemeCached = hTheme;
  return hTheme;
}

HRESULT CExtThemeApiTable::CloseCurrentTheme(bool bKeep) {
  if (m_hThemeCached == nullptr || bKeep) return S_OK;
  const HRESULT hr = CallCloseThemeData(m_hThemeCached);
  ForgetCachedTheme();
  return hr;
}

// A handle is closed whatever became of the window it was opened for: the
// handle is the table's, not the window's, and would leak otherwise.
HRESULT CExtThemeApiTable::CallCloseThemeData(HTHEME hTheme) {
  if (hTheme == nullptr || m_pfnCloseThemeData == nullptr) return S_FALSE;
  struct Call {
    PFN_CloseThemeData pfn;
    HTHEME hTheme;
    HRESULT hr;
    static void Run(void* pCookie) {
      Call* pCall = static_cast<Call*>(pCookie);
      pCall->hr = pCall->pfn(pCall->hTheme);
    }
  } call = {m_pfnCloseThemeData, hTheme, S_FALSE};
  if (!ExtExceptionGuard::Run(&Call::Run, &call)) return S_FALSE;
  return call.hr;
}

// Wrappers ---------------------------------------------------------------------------

HRESULT CExtThemeApiTable::CallDrawThemeBackground(HDC hDC, int nPartId,
                                                   int nStateId,
                                                   const RECT* pRect,
                                                   const RECT* pClipRect) {
  if (m_pfnDrawThemeBackground == nullptr) return S_FALSE;
  return m_pfnDrawThemeBackground(m_hThemeCached, hDC, nPartId, nStateId, pRect,
                                  pClipRect);
}

HRESULT CExtThemeApiTable::CallDrawThemeBackgroundClipped(
    HWND /*hWnd*/, HDC hDC, int nPartId, int nStateId, const RECT* pRect,
    const RECT* pClipRect) {
  if (m_pfnDrawThemeBackground == nullptr) return S_FALSE;
  RECT rc = {0, 0, 0, 0}, rcClip = {0, 0, 0, 0};
  if (pRect != nullptr) rc = *pRect;
  if (pClipRect != nullptr) rcClip = *pClipRect;
  return m_pfnDrawThemeBackground(m_hThemeCached, hDC, nPartId, nStateId, &rc,
                                  &rcClip);
}

HRESULT CExtThemeApiTable::CallDrawThemeText(HDC hDC, int nPartId, int nStateId,
                                             LPCSTR pszText, int nCount,
                                             DWORD dwTextFlags,
                                             DWORD dwTextFlags2,
                                             const RECT* pRect) {
  if (m_pfnDrawThemeText == nullptr) return S_FALSE;
  std::vector<WCHAR> wide;
  LPCWSTR pwszText = nullptr;
  if (pszText != nullptr) {
    const int nLength = nCount < 0 ? (int)strlen(pszText) : nCount;
    wide.assign(size_t(nLength) + 1, L'\0');
    const int nConverted = nLength == 0 ? 0
        : ::MultiByteToWideChar(CP_ACP, 0, pszText, nLength, wide.data(), nLength);
    if (nConverted > 0) pwszText = wide.data();
  }
  return m_pfnDrawThemeText(m_hThemeCached, hDC, nPartId, nStateId, pwszText,
                            nCount, dwTextFlags, dwTextFlags2, pRect);
}

HRESULT CExtThemeApiTable::CallGetThemePartSize(HDC hDC, int nPartId,
                                                int nStateId, const RECT* pRect,
                                                THEMESIZE eSize, SIZE* pSize) {
  if (m_pfnGetThemePartSize == nullptr) return S_FALSE;
  return m_pfnGetThemePartSize(m_hThemeCached, hDC, nPartId, nStateId, pRect,
                               eSize, pSize);
}

HRESULT CExtThemeApiTable::CallGetThemeColor(int nPartId, int nStateId,
                                             int nPropId, COLORREF* pColor) {
  if (m_pfnGetThemeColor == nullptr) return S_FALSE;
  return m_pfnGetThemeColor(m_hThemeCached, nPartId, nStateId, nPropId, pColor);
}

HRESULT CExtThemeApiTable::CallGetThemeMetric(HDC hDC, int nPartId, int nStateId,
                                              int nPropId, int* pnValue) {
  if (m_pfnGetThemeMetric == nullptr) return S_FALSE;
  return m_pfnGetThemeMetric(m_hThemeCached, hDC, nPartId, nStateId, nPropId,
                             pnValue);
}
