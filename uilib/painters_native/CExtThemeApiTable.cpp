#include "uilib/painters_native/CExtThemeApiTable.h"

#include <shlwapi.h>
#include <string.h>

namespace {

template <typename T>
void Bind(HMODULE hModule, T& pfn, const char* pszName) {
  pfn = reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
}

}  // namespace

CExtThemeApiTable::CExtThemeApiTable() {
  m_hModule = ::GetModuleHandleA("UxTheme.dll");
  if (m_hModule == nullptr) {
    m_hModule = ::LoadLibraryA("UxTheme.dll");
    m_bFreeModule = m_hModule != nullptr;
  }
  if (m_hModule != nullptr) {
    Bind(m_hModule, m_pfnOpenThemeData, "OpenThemeData");
    Bind(m_hModule, m_pfnCloseThemeData, "CloseThemeData");
    Bind(m_hModule, m_pfnDrawThemeBackground, "DrawThemeBackground");
    Bind(m_hModule, m_pfnDrawThemeText, "DrawThemeText");
    Bind(m_hModule, m_pfnGetThemePartSize, "GetThemePartSize");
    Bind(m_hModule, m_pfnGetThemeColor, "GetThemeColor");
    Bind(m_hModule, m_pfnGetThemeMetric, "GetThemeMetric");
    Bind(m_hModule, m_pfnIsThemeActive, "IsThemeActive");
    Bind(m_hModule, m_pfnIsAppThemed, "IsAppThemed");
    Bind(m_hModule, m_pfnGetThemeAppProperties, "GetThemeAppProperties");
    Bind(m_hModule, m_pfnGetCurrentThemeName, "GetCurrentThemeName");
  }
  m_dwComCtlVersion = ReadDllVersion("COMCTL32.DLL");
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

CExtThemeApiTable::~CExtThemeApiTable() { Unload(); }

bool CExtThemeApiTable::IsAppThemedSafe() const {
  if (m_hModule == nullptr || m_pfnIsAppThemed == nullptr) return false;
  return m_pfnIsAppThemed() != FALSE;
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

void CExtThemeApiTable::ForgetCachedTheme() {
  m_hThemeCached = nullptr;
  m_wszClassListCached[0] = L'\0';
  m_hWndCached = nullptr;
}

HTHEME CExtThemeApiTable::OpenThemeCached(HWND hWnd, LPCWSTR pszClassList) {
  if (m_pfnOpenThemeData == nullptr) return nullptr;
  WCHAR wszClassList[MAX_PATH] = {};
  if (pszClassList != nullptr) {
    wcsncpy(wszClassList, pszClassList, MAX_PATH - 1);
  }
  if (wszClassList[0] == L'\0' && hWnd != nullptr) {
    char szClassName[MAX_PATH] = {};
    ::GetClassNameA(hWnd, szClassName, MAX_PATH);
    ::MultiByteToWideChar(CP_ACP, 0, szClassName, -1, wszClassList, MAX_PATH);
    wszClassList[MAX_PATH - 1] = L'\0';
  }
  if (m_hThemeCached != nullptr && hWnd == m_hWndCached &&
      (hWnd == nullptr || ::IsWindow(hWnd)) &&
      _wcsicmp(wszClassList, m_wszClassListCached) == 0)
    return m_hThemeCached;
  if (m_hThemeCached != nullptr) {
    CallCloseThemeData(m_hThemeCached);
    ForgetCachedTheme();
  }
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

HRESULT CExtThemeApiTable::CallCloseThemeData(HTHEME hTheme) {
  // A theme opened for a window that is gone is no longer the table's to
  // close; the system released it with the window.
  if (hTheme == nullptr || m_pfnCloseThemeData == nullptr) return S_FALSE;
  if (m_hWndCached != nullptr && !::IsWindow(m_hWndCached)) return S_FALSE;
  return m_pfnCloseThemeData(hTheme);
}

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

BOOL CExtThemeApiTable::Unload() {
  if (m_hThemeCached != nullptr) {
    CallCloseThemeData(m_hThemeCached);
    ForgetCachedTheme();
  }
  BOOL bResult = m_hModule != nullptr;
  if (m_hModule != nullptr && m_bFreeModule) {
    bResult = ::FreeLibrary(m_hModule);
    m_bFreeModule = false;
  }
  m_hModule = nullptr;
  // Entry points of a freed library must never be called again.
  m_pfnOpenThemeData = nullptr;
  m_pfnCloseThemeData = nullptr;
  m_pfnDrawThemeBackground = nullptr;
  m_pfnDrawThemeText = nullptr;
  m_pfnGetThemePartSize = nullptr;
  m_pfnGetThemeColor = nullptr;
  m_pfnGetThemeMetric = nullptr;
  m_pfnIsThemeActive = nullptr;
  m_pfnIsAppThemed = nullptr;
  m_pfnGetThemeAppProperties = nullptr;
  m_pfnGetCurrentThemeName = nullptr;
  return bResult;
}
