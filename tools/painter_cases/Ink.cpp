// Leaving a painting's texts or glyphs out: the program's import table entries
// of the text and pixel calls are pointed at stand-ins that either pass the
// call on or, while the ink is left out, paint nothing (a text's opaque
// background still paints, and a measuring call still measures).

#include "tools/painter_cases/Ink.h"

#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windows.h>

#include <cstring>

namespace painter_cases {

namespace {

int g_nLeftOut = 0;

bool TextsOut() { return (g_nLeftOut & kInkTexts) != 0; }
bool GlyphsOut() { return (g_nLeftOut & kInkGlyphs) != 0; }

typedef int(WINAPI* PfnDrawTextA)(HDC, LPCSTR, int, LPRECT, UINT);
typedef int(WINAPI* PfnDrawTextW)(HDC, LPCWSTR, int, LPRECT, UINT);
typedef int(WINAPI* PfnDrawTextExA)(HDC, LPSTR, int, LPRECT, UINT, LPDRAWTEXTPARAMS);
typedef int(WINAPI* PfnDrawTextExW)(HDC, LPWSTR, int, LPRECT, UINT, LPDRAWTEXTPARAMS);
typedef BOOL(WINAPI* PfnTextOutA)(HDC, int, int, LPCSTR, int);
typedef BOOL(WINAPI* PfnTextOutW)(HDC, int, int, LPCWSTR, int);
typedef BOOL(WINAPI* PfnExtTextOutA)(HDC, int, int, UINT, const RECT*, LPCSTR, UINT, const INT*);
typedef BOOL(WINAPI* PfnExtTextOutW)(HDC, int, int, UINT, const RECT*, LPCWSTR, UINT,
                                     const INT*);
typedef LONG(WINAPI* PfnTabbedTextOutA)(HDC, int, int, LPCSTR, int, int, const INT*, int);
typedef LONG(WINAPI* PfnTabbedTextOutW)(HDC, int, int, LPCWSTR, int, int, const INT*, int);
typedef BOOL(WINAPI* PfnDrawState)(HDC, HBRUSH, DRAWSTATEPROC, LPARAM, WPARAM, int, int, int,
                                   int, UINT);
typedef COLORREF(WINAPI* PfnSetPixel)(HDC, int, int, COLORREF);
typedef BOOL(WINAPI* PfnSetPixelV)(HDC, int, int, COLORREF);

PfnDrawTextA g_pfnDrawTextA;
PfnDrawTextW g_pfnDrawTextW;
PfnDrawTextExA g_pfnDrawTextExA;
PfnDrawTextExW g_pfnDrawTextExW;
PfnTextOutA g_pfnTextOutA;
PfnTextOutW g_pfnTextOutW;
PfnExtTextOutA g_pfnExtTextOutA;
PfnExtTextOutW g_pfnExtTextOutW;
PfnTabbedTextOutA g_pfnTabbedTextOutA;
PfnTabbedTextOutW g_pfnTabbedTextOutW;
PfnDrawState g_pfnDrawStateA;
PfnDrawState g_pfnDrawStateW;
PfnSetPixel g_pfnSetPixel;
PfnSetPixelV g_pfnSetPixelV;
CExtThemeApiTable::PFN_DrawThemeText g_pfnDrawThemeText;

int WINAPI DrawTextAStandIn(HDC hDC, LPCSTR psz, int n, LPRECT pRect, UINT nFormat) {
  if (!TextsOut() || (nFormat & DT_CALCRECT) != 0 || pRect == NULL)
    return g_pfnDrawTextA(hDC, psz, n, pRect, nFormat);
  RECT rc = *pRect;
  return g_pfnDrawTextA(hDC, psz, n, &rc, nFormat | DT_CALCRECT);
}

int WINAPI DrawTextWStandIn(HDC hDC, LPCWSTR psz, int n, LPRECT pRect, UINT nFormat) {
  if (!TextsOut() || (nFormat & DT_CALCRECT) != 0 || pRect == NULL)
    return g_pfnDrawTextW(hDC, psz, n, pRect, nFormat);
  RECT rc = *pRect;
  return g_pfnDrawTextW(hDC, psz, n, &rc, nFormat | DT_CALCRECT);
}

int WINAPI DrawTextExAStandIn(HDC hDC, LPSTR psz, int n, LPRECT pRect, UINT nFormat,
                              LPDRAWTEXTPARAMS pParams) {
  if (!TextsOut() || (nFormat & DT_CALCRECT) != 0 || pRect == NULL)
    return g_pfnDrawTextExA(hDC, psz, n, pRect, nFormat, pParams);
  RECT rc = *pRect;
  return g_pfnDrawTextExA(hDC, psz, n, &rc, (nFormat | DT_CALCRECT) & ~DT_MODIFYSTRING,
                          pParams);
}

int WINAPI DrawTextExWStandIn(HDC hDC, LPWSTR psz, int n, LPRECT pRect, UINT nFormat,
                              LPDRAWTEXTPARAMS pParams) {
  if (!TextsOut() || (nFormat & DT_CALCRECT) != 0 || pRect == NULL)
    return g_pfnDrawTextExW(hDC, psz, n, pRect, nFormat, pParams);
  RECT rc = *pRect;
  return g_pfnDrawTextExW(hDC, psz, n, &rc, (nFormat | DT_CALCRECT) & ~DT_MODIFYSTRING,
                          pParams);
}

BOOL WINAPI TextOutAStandIn(HDC hDC, int x, int y, LPCSTR psz, int n) {
  return TextsOut() ? TRUE : g_pfnTextOutA(hDC, x, y, psz, n);
}

BOOL WINAPI TextOutWStandIn(HDC hDC, int x, int y, LPCWSTR psz, int n) {
  return TextsOut() ? TRUE : g_pfnTextOutW(hDC, x, y, psz, n);
}

// Without a text the call fills its rectangle (the painters' solid fills), and
// that stays.
BOOL WINAPI ExtTextOutAStandIn(HDC hDC, int x, int y, UINT nOptions, const RECT* pRect,
                               LPCSTR psz, UINT n, const INT* pDx) {
  if (!TextsOut() || psz == NULL || n == 0)
    return g_pfnExtTextOutA(hDC, x, y, nOptions, pRect, psz, n, pDx);
  if ((nOptions & ETO_OPAQUE) != 0 && pRect != NULL)
    return g_pfnExtTextOutA(hDC, x, y, nOptions, pRect, NULL, 0, NULL);
  return TRUE;
}

BOOL WINAPI ExtTextOutWStandIn(HDC hDC, int x, int y, UINT nOptions, const RECT* pRect,
                               LPCWSTR psz, UINT n, const INT* pDx) {
  if (!TextsOut() || psz == NULL || n == 0)
    return g_pfnExtTextOutW(hDC, x, y, nOptions, pRect, psz, n, pDx);
  if ((nOptions & ETO_OPAQUE) != 0 && pRect != NULL)
    return g_pfnExtTextOutW(hDC, x, y, nOptions, pRect, NULL, 0, NULL);
  return TRUE;
}

LONG WINAPI TabbedTextOutAStandIn(HDC hDC, int x, int y, LPCSTR psz, int n, int nTabs,
                                  const INT* pTabs, int nOrigin) {
  if (!TextsOut()) return g_pfnTabbedTextOutA(hDC, x, y, psz, n, nTabs, pTabs, nOrigin);
  return static_cast<LONG>(::GetTabbedTextExtentA(hDC, psz, n, nTabs, pTabs));
}

LONG WINAPI TabbedTextOutWStandIn(HDC hDC, int x, int y, LPCWSTR psz, int n, int nTabs,
                                  const INT* pTabs, int nOrigin) {
  if (!TextsOut()) return g_pfnTabbedTextOutW(hDC, x, y, psz, n, nTabs, pTabs, nOrigin);
  return static_cast<LONG>(::GetTabbedTextExtentW(hDC, psz, n, nTabs, pTabs));
}

bool IsTextState(UINT nFlags) {
  const UINT nType = nFlags & 0x000F;
  return nType == DST_TEXT || nType == DST_PREFIXTEXT;
}

BOOL WINAPI DrawStateAStandIn(HDC hDC, HBRUSH hBrush, DRAWSTATEPROC pfn, LPARAM lData,
                              WPARAM wData, int x, int y, int cx, int cy, UINT nFlags) {
  if (TextsOut() && IsTextState(nFlags)) return TRUE;
  return g_pfnDrawStateA(hDC, hBrush, pfn, lData, wData, x, y, cx, cy, nFlags);
}

BOOL WINAPI DrawStateWStandIn(HDC hDC, HBRUSH hBrush, DRAWSTATEPROC pfn, LPARAM lData,
                              WPARAM wData, int x, int y, int cx, int cy, UINT nFlags) {
  if (TextsOut() && IsTextState(nFlags)) return TRUE;
  return g_pfnDrawStateW(hDC, hBrush, pfn, lData, wData, x, y, cx, cy, nFlags);
}

COLORREF WINAPI SetPixelStandIn(HDC hDC, int x, int y, COLORREF clr) {
  return GlyphsOut() ? clr : g_pfnSetPixel(hDC, x, y, clr);
}

BOOL WINAPI SetPixelVStandIn(HDC hDC, int x, int y, COLORREF clr) {
  return GlyphsOut() ? TRUE : g_pfnSetPixelV(hDC, x, y, clr);
}

HRESULT WINAPI DrawThemeTextStandIn(HTHEME hTheme, HDC hDC, int nPart, int nState,
                                    LPCWSTR psz, int n, DWORD dwFlags, DWORD dwFlags2,
                                    const RECT* pRect) {
  if (TextsOut()) return S_OK;
  return g_pfnDrawThemeText(hTheme, hDC, nPart, nState, psz, n, dwFlags, dwFlags2, pRect);
}

// Points the import of pszName from pszModule at pfnStandIn and keeps the
// address it held in *ppfnOriginal; false when the program does not import
// it by name.
template <class Pfn>
bool Redirect(const char* pszModule, const char* pszName, Pfn pfnStandIn, Pfn* ppfnOriginal) {
  BYTE* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleA(NULL));
  const IMAGE_DOS_HEADER* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
  const IMAGE_NT_HEADERS* pNt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir =
      pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return false;
  for (const IMAGE_IMPORT_DESCRIPTOR* pImport =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dir.VirtualAddress);
       pImport->Name != 0; ++pImport) {
    if (::lstrcmpiA(reinterpret_cast<const char*>(pBase + pImport->Name), pszModule) != 0)
      continue;
    if (pImport->OriginalFirstThunk == 0) continue;
    const IMAGE_THUNK_DATA* pNames =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pImport->OriginalFirstThunk);
    IMAGE_THUNK_DATA* pAddresses = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk);
    for (; pNames->u1.AddressOfData != 0; ++pNames, ++pAddresses) {
      if (IMAGE_SNAP_BY_ORDINAL(pNames->u1.Ordinal)) continue;
      const IMAGE_IMPORT_BY_NAME* pByName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pNames->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(pByName->Name), pszName) != 0) continue;
      DWORD dwOld = 0;
      if (!::VirtualProtect(&pAddresses->u1.Function, sizeof(pAddresses->u1.Function),
                            PAGE_READWRITE, &dwOld))
        return false;
      *ppfnOriginal = reinterpret_cast<Pfn>(pAddresses->u1.Function);
      pAddresses->u1.Function = reinterpret_cast<ULONG_PTR>(pfnStandIn);
      ::VirtualProtect(&pAddresses->u1.Function, sizeof(pAddresses->u1.Function), dwOld, &dwOld);
      return true;
    }
  }
  return false;
}

bool RedirectAll() {
  // A program imports only the calls it uses; it must use some DrawText and
  // some ExtTextOut (the painters' solid fills go through it).
  const bool bDrawText =
      Redirect("user32.dll", "DrawTextA", &DrawTextAStandIn, &g_pfnDrawTextA) |
      Redirect("user32.dll", "DrawTextW", &DrawTextWStandIn, &g_pfnDrawTextW);
  const bool bExtTextOut =
      Redirect("gdi32.dll", "ExtTextOutA", &ExtTextOutAStandIn, &g_pfnExtTextOutA) |
      Redirect("gdi32.dll", "ExtTextOutW", &ExtTextOutWStandIn, &g_pfnExtTextOutW);
  Redirect("user32.dll", "DrawTextExA", &DrawTextExAStandIn, &g_pfnDrawTextExA);
  Redirect("user32.dll", "DrawTextExW", &DrawTextExWStandIn, &g_pfnDrawTextExW);
  Redirect("user32.dll", "TabbedTextOutA", &TabbedTextOutAStandIn, &g_pfnTabbedTextOutA);
  Redirect("user32.dll", "TabbedTextOutW", &TabbedTextOutWStandIn, &g_pfnTabbedTextOutW);
  Redirect("user32.dll", "DrawStateA", &DrawStateAStandIn, &g_pfnDrawStateA);
  Redirect("user32.dll", "DrawStateW", &DrawStateWStandIn, &g_pfnDrawStateW);
  Redirect("gdi32.dll", "TextOutA", &TextOutAStandIn, &g_pfnTextOutA);
  Redirect("gdi32.dll", "TextOutW", &TextOutWStandIn, &g_pfnTextOutW);
  Redirect("gdi32.dll", "SetPixel", &SetPixelStandIn, &g_pfnSetPixel);
  Redirect("gdi32.dll", "SetPixelV", &SetPixelVStandIn, &g_pfnSetPixelV);
  return bDrawText && bExtTextOut;
}

}  // namespace

bool InkHooksReady() {
  static const bool s_bReady = RedirectAll();
  return s_bReady;
}

InkLeftOut::InkLeftOut(int nKinds) : m_nPrevious(g_nLeftOut) {
  InkHooksReady();
  g_nLeftOut = nKinds;
  // The visual style's entry points are looked up at run time, so its text
  // call is swapped in the painters' table.
  CExtThemeApiTable& themes = g_PaintManagerHolder.m_UxTheme;
  if ((nKinds & kInkTexts) != 0 && themes.m_pfnDrawThemeText != NULL &&
      themes.m_pfnDrawThemeText != &DrawThemeTextStandIn) {
    g_pfnDrawThemeText = themes.m_pfnDrawThemeText;
    themes.m_pfnDrawThemeText = &DrawThemeTextStandIn;
  }
}

InkLeftOut::~InkLeftOut() {
  g_nLeftOut = m_nPrevious;
  CExtThemeApiTable& themes = g_PaintManagerHolder.m_UxTheme;
  if ((g_nLeftOut & kInkTexts) == 0 && themes.m_pfnDrawThemeText == &DrawThemeTextStandIn)
    themes.m_pfnDrawThemeText = g_pfnDrawThemeText;
}

}  // namespace painter_cases
