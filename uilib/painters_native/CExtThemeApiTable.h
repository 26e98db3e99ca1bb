#pragma once
// CExtThemeApiTable: the visual-style library ("UxTheme.dll") bound at run
// time, entry point by entry point, with one cached theme handle.
//
// The program must start and paint classically where the library is missing,
// so nothing here links to it: every entry point is looked up by name and is
// null when absent, and every Call* wrapper answers S_FALSE (1) then.

#include <windows.h>
#include <uxtheme.h>

class CExtThemeApiTable {
 public:
  CExtThemeApiTable();
  ~CExtThemeApiTable();
  CExtThemeApiTable(const CExtThemeApiTable&) = delete;
  CExtThemeApiTable& operator=(const CExtThemeApiTable&) = delete;

// Attributes
  bool IsLoaded() const { return m_hModule != nullptr; }
  // False when the library or IsAppThemed is missing; otherwise its answer.
  bool IsAppThemedSafe() const;
  // True when visual styles are active, allowed for controls and, when asked
  // to check, the common controls are version 6 or later.
  bool IsThemingUsable(bool bCheckComCtlVersion = true) const;

// Operations
  // Returns the cached handle when the class list (an empty list means the
  // window's own class name) and the window are those it was opened for;
  // otherwise closes it and opens a new one. Null when the theme is missing.
  HTHEME OpenThemeCached(HWND hWnd, LPCWSTR pszClassList);
  HRESULT CloseCurrentTheme(bool bKeep = false);
  HRESULT CallCloseThemeData(HTHEME hTheme);
  HRESULT CallDrawThemeBackground(HDC hDC, int nPartId, int nStateId,
                                  const RECT* pRect, const RECT* pClipRect);
  HRESULT CallDrawThemeBackgroundClipped(HWND hWnd, HDC hDC, int nPartId,
                                         int nStateId, const RECT* pRect,
                                         const RECT* pClipRect);
  HRESULT CallGetThemePartSize(HDC hDC, int nPartId, int nStateId,
                               const RECT* pRect, THEMESIZE eSize, SIZE* pSize);
  HRESULT CallGetThemeColor(int nPartId, int nStateId, int nPropId,
                            COLORREF* pColor);
  HRESULT CallGetThemeMetric(HDC hDC, int nPartId, int nStateId, int nPropId,
                             int* pnValue);
  // Closes and forgets the cached handle and frees the library when this
  // table loaded it.
  BOOL Unload();
  // The version a library reports through its DllGetVersion entry point:
  // major in the high word, minor in the low word; 0 when the library or the
  // entry point is missing.
  static DWORD ReadDllVersion(LPCSTR pszLibrary);

// Entry points (null when missing)
  typedef HTHEME (WINAPI* PFN_OpenThemeData)(HWND, LPCWSTR);
  typedef HRESULT (WINAPI* PFN_CloseThemeData)(HTHEME);
  typedef HRESULT (WINAPI* PFN_DrawThemeBackground)(HTHEME, HDC, int, int,
                                                    const RECT*, const RECT*);
  typedef HRESULT (WINAPI* PFN_DrawThemeText)(HTHEME, HDC, int, int, LPCWSTR,
                                              int, DWORD, DWORD, const RECT*);
  typedef HRESULT (WINAPI* PFN_GetThemePartSize)(HTHEME, HDC, int, int,
                                                 const RECT*, THEMESIZE, SIZE*);
  typedef HRESULT (WINAPI* PFN_GetThemeColor)(HTHEME, int, int, int, COLORREF*);
  typedef HRESULT (WINAPI* PFN_GetThemeMetric)(HTHEME, HDC, int, int, int, int*);
  typedef BOOL (WINAPI* PFN_IsThemeActive)();
  typedef BOOL (WINAPI* PFN_IsAppThemed)();
  typedef DWORD (WINAPI* PFN_GetThemeAppProperties)();
  typedef HRESULT (WINAPI* PFN_GetCurrentThemeName)(LPWSTR, int, LPWSTR, int,
                                                    LPWSTR, int);

  PFN_OpenThemeData m_pfnOpenThemeData = nullptr;
  PFN_CloseThemeData m_pfnCloseThemeData = nullptr;
  PFN_DrawThemeBackground m_pfnDrawThemeBackground = nullptr;
  PFN_DrawThemeText m_pfnDrawThemeText = nullptr;
  PFN_GetThemePartSize m_pfnGetThemePartSize = nullptr;
  PFN_GetThemeColor m_pfnGetThemeColor = nullptr;
  PFN_GetThemeMetric m_pfnGetThemeMetric = nullptr;
  PFN_IsThemeActive m_pfnIsThemeActive = nullptr;
  PFN_IsAppThemed m_pfnIsAppThemed = nullptr;
  PFN_GetThemeAppProperties m_pfnGetThemeAppProperties = nullptr;
  PFN_GetCurrentThemeName m_pfnGetCurrentThemeName = nullptr;

// Implementation
  HTHEME m_hThemeCached = nullptr;
  HMODULE m_hModule = nullptr;
  bool m_bFreeModule = false;
  // Major version in the high word, minor in the low word; 0 when unknown.
  DWORD m_dwComCtlVersion = 0;
  WCHAR m_wszClassListCached[MAX_PATH] = {};
  HWND m_hWndCached = nullptr;

 private:
  void ForgetCachedTheme();
};
