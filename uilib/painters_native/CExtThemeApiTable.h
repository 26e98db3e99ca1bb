#pragma once
// CExtThemeApiTable: the visual-style library ("UxTheme.dll") bound at run
// time, entry point by entry point, with one cached theme handle.
//
// The program must start and paint classically where the library is missing,
// so nothing here links to it: every entry point is looked up by name and is
// null when absent, and every Call* wrapper answers S_FALSE (1) then.
//
// The cache holds one handle, with the class list and window it was opened
// for, so that a painter operation opens a class once per element. An
// operation that needs a second class closes the first: painters open, draw
// and close one class at a time. The one instance lives in the painter holder
// and is used on the user-interface thread only.

#include <windows.h>
#include <uxtheme.h>

// Every entry point of the library, in the order the table holds and looks
// them up: X(name, result type, parameter list).
#define EXT_THEME_API_ENTRY_POINTS(X)                                          \
  X(OpenThemeData, HTHEME, (HWND, LPCWSTR))                                    \
  X(CloseThemeData, HRESULT, (HTHEME))                                         \
  X(DrawThemeBackground, HRESULT,                                              \
    (HTHEME, HDC, int, int, const RECT*, const RECT*))                         \
  X(DrawThemeText, HRESULT,                                                    \
    (HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*))          \
  X(GetThemeBackgroundContentRect, HRESULT,                                    \
    (HTHEME, HDC, int, int, const RECT*, RECT*))                               \
  X(GetThemeBackgroundExtent, HRESULT,                                         \
    (HTHEME, HDC, int, int, const RECT*, RECT*))                               \
  X(GetThemePartSize, HRESULT,                                                 \
    (HTHEME, HDC, int, int, const RECT*, THEMESIZE, SIZE*))                    \
  X(GetThemeTextExtent, HRESULT,                                               \
    (HTHEME, HDC, int, int, LPCWSTR, int, DWORD, const RECT*, RECT*))          \
  X(GetThemeTextMetrics, HRESULT, (HTHEME, HDC, int, int, TEXTMETRICW*))       \
  X(GetThemeBackgroundRegion, HRESULT,                                         \
    (HTHEME, HDC, int, int, const RECT*, HRGN*))                               \
  X(HitTestThemeBackground, HRESULT,                                           \
    (HTHEME, HDC, int, int, DWORD, const RECT*, HRGN, POINT, WORD*))           \
  X(DrawThemeEdge, HRESULT,                                                    \
    (HTHEME, HDC, int, int, const RECT*, UINT, UINT, RECT*))                   \
  X(DrawThemeIcon, HRESULT,                                                    \
    (HTHEME, HDC, int, int, const RECT*, HIMAGELIST, int))                     \
  X(IsThemePartDefined, BOOL, (HTHEME, int, int))                              \
  X(IsThemeBackgroundPartiallyTransparent, BOOL, (HTHEME, int, int))           \
  X(GetThemeColor, HRESULT, (HTHEME, int, int, int, COLORREF*))                \
  X(GetThemeMetric, HRESULT, (HTHEME, HDC, int, int, int, int*))               \
  X(GetThemeString, HRESULT, (HTHEME, int, int, int, LPWSTR, int))             \
  X(GetThemeBool, HRESULT, (HTHEME, int, int, int, BOOL*))                     \
  X(GetThemeInt, HRESULT, (HTHEME, int, int, int, int*))                       \
  X(GetThemeEnumValue, HRESULT, (HTHEME, int, int, int, int*))                 \
  X(GetThemePosition, HRESULT, (HTHEME, int, int, int, POINT*))                \
  X(GetThemeFont, HRESULT, (HTHEME, HDC, int, int, int, LOGFONTW*))            \
  X(GetThemeRect, HRESULT, (HTHEME, int, int, int, RECT*))                     \
  X(GetThemeMargins, HRESULT,                                                  \
    (HTHEME, HDC, int, int, int, RECT*, MARGINS*))                             \
  X(GetThemeIntList, HRESULT, (HTHEME, int, int, int, INTLIST*))               \
  X(GetThemePropertyOrigin, HRESULT,                                           \
    (HTHEME, int, int, int, enum PROPERTYORIGIN*))                             \
  X(SetWindowTheme, HRESULT, (HWND, LPCWSTR, LPCWSTR))                         \
  X(GetThemeFilename, HRESULT, (HTHEME, int, int, int, LPWSTR, int))           \
  X(GetThemeSysColor, COLORREF, (HTHEME, int))                                 \
  X(GetThemeSysColorBrush, HBRUSH, (HTHEME, int))                              \
  X(GetThemeSysBool, BOOL, (HTHEME, int))                                      \
  X(GetThemeSysSize, int, (HTHEME, int))                                       \
  X(GetThemeSysFont, HRESULT, (HTHEME, int, LOGFONTW*))                        \
  X(GetThemeSysString, HRESULT, (HTHEME, int, LPWSTR, int))                    \
  X(GetThemeSysInt, HRESULT, (HTHEME, int, int*))                              \
  X(IsThemeActive, BOOL, ())                                                   \
  X(IsAppThemed, BOOL, ())                                                     \
  X(GetWindowTheme, HTHEME, (HWND))                                            \
  X(EnableThemeDialogTexture, HRESULT, (HWND, DWORD))                          \
  X(IsThemeDialogTextureEnabled, BOOL, (HWND))                                 \
  X(GetThemeAppProperties, DWORD, ())                                          \
  X(SetThemeAppProperties, void, (DWORD))                                      \
  X(GetCurrentThemeName, HRESULT, (LPWSTR, int, LPWSTR, int, LPWSTR, int))     \
  X(GetThemeDocumentationProperty, HRESULT,                                    \
    (LPCWSTR, LPCWSTR, LPWSTR, int))                                           \
  X(DrawThemeParentBackground, HRESULT, (HWND, HDC, const RECT*))              \
  X(EnableTheming, HRESULT, (BOOL))                                            \
  X(DrawThemeBackgroundEx, HRESULT,                                            \
    (HTHEME, HDC, int, int, const RECT*, const DTBGOPTS*))

class CExtThemeApiTable {
 public:
  // Takes the library when it is already mapped into the process, else loads
  // it; binds every entry point and reads the common-controls version.
  CExtThemeApiTable();
  ~CExtThemeApiTable();
  CExtThemeApiTable(const CExtThemeApiTable&) = delete;
  CExtThemeApiTable& operator=(const CExtThemeApiTable&) = delete;

// Attributes
  bool IsLoaded() const { return m_hModule != nullptr; }
  // False when the library or IsAppThemed is missing, or when IsAppThemed
  // raised a structured exception; otherwise its answer.
  bool IsAppThemedSafe() const;
  // Whether themed drawing may be used, checked in this order and stopping
  // at the first failure: the library is loaded; IsThemeActive exists and
  // answers true; GetThemeAppProperties (0 when missing) allows themed
  // controls; when asked to check, the common controls are version 6 or
  // later. IsAppThemed is no part of it.
  bool IsThemingUsable(bool bCheckComCtlVersion = true) const;

// Operations
  // The cached handle when the class list (null or empty: the window's own
  // class name) and the window are the ones it was opened for, compared
  // without regard to case; otherwise the cached handle is closed and the
  // class opened anew. Null when the class cannot be opened. The table owns
  // the handle.
  HTHEME OpenThemeCached(HWND hWnd, LPCWSTR pszClassList);
  // Closes and forgets the cached handle unless bKeep; S_OK (0) when there
  // is none or it is kept, else what CloseThemeData answered.
  HRESULT CloseCurrentTheme(bool bKeep = false);
  // CloseThemeData on any handle, guarded against structured exceptions
  // (S_FALSE then); S_FALSE without a call for a null handle or a missing
  // entry point. The cache is not touched.
  HRESULT CallCloseThemeData(HTHEME hTheme);

  // The wrappers below pass the cached handle and answer S_FALSE when their
  // entry point is missing.
  HRESULT CallDrawThemeBackground(HDC hDC, int nPartId, int nStateId,
                                  const RECT* pRect, const RECT* pClipRect);
  // Copies of the two rectangles are passed, an empty one for a null
  // pointer: a null clip rectangle therefore draws nothing. hWnd is not used;
  // callers pass the window they opened the theme for.
  HRESULT CallDrawThemeBackgroundClipped(HWND hWnd, HDC hDC, int nPartId,
                                         int nStateId, const RECT* pRect,
                                         const RECT* pClipRect);
  // Narrow text in the system code page (null allowed); nCount -1 for a
  // terminated text.
  HRESULT CallDrawThemeText(HDC hDC, int nPartId, int nStateId, LPCSTR pszText,
                            int nCount, DWORD dwTextFlags, DWORD dwTextFlags2,
                            const RECT* pRect);
  HRESULT CallGetThemePartSize(HDC hDC, int nPartId, int nStateId,
                               const RECT* pRect, THEMESIZE eSize, SIZE* pSize);
  HRESULT CallGetThemeColor(int nPartId, int nStateId, int nPropId,
                            COLORREF* pColor);
  HRESULT CallGetThemeMetric(HDC hDC, int nPartId, int nStateId, int nPropId,
                             int* pnValue);

  // Closes the cached handle and frees the library when this table loaded
  // it; every entry point is forgotten. Non-zero when a library was held and,
  // if it was the table's, freed. The table never loads again.
  BOOL Unload();
  // The version a library reports through its DllGetVersion entry point:
  // major in the high word, minor in the low word; 0 when the library or the
  // entry point is missing.
  static DWORD ReadDllVersion(LPCSTR pszLibrary);
  // The version of the common controls in use: the one their library
  // reports, or, when the process's activation context redirects the library
  // to a newer side-by-side assembly than that (a platform whose one library
  // serves both versions reports the older one), the assembly's version.
  static DWORD ReadComCtlVersion();
  // Major and minor version of the side-by-side assembly the process's
  // activation context redirects the library to; 0 when none.
  static DWORD ReadRedirectedAssemblyVersion(LPCWSTR pszLibrary);

// Entry points (null when missing)
#define EXT_THEME_API_DECLARE(name, result, params) \
  typedef result(WINAPI* PFN_##name) params;        \
  PFN_##name m_pfn##name = nullptr;
  EXT_THEME_API_ENTRY_POINTS(EXT_THEME_API_DECLARE)
#undef EXT_THEME_API_DECLARE

// Implementation
  HTHEME m_hThemeCached = nullptr;
  HMODULE m_hModule = nullptr;
  bool m_bFreeModule = false;
  // Version of the common controls: major in the high word, minor in the
  // low word; 0 when unknown.
  DWORD m_dwComCtlVersion = 0;
  // Valid exactly while a handle is cached.
  WCHAR m_wszClassListCached[MAX_PATH] = {};
  HWND m_hWndCached = nullptr;

 private:
  void ForgetCachedTheme();
  void ForgetEntryPoints();
};
