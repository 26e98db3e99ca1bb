// The painter's shared graphics resources: system colours and brushes, the
// fonts built from the system settings, the helper brushes that blend the
// face toward the highlight or the shadow, and the reactions to system
// changes that rebuild them all.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <string.h>

namespace {

const INT kSysColorCount = 50;
// The size of the non-client metrics record without the padded border
// width that later systems added.
const UINT kNonClientMetricsSize = 340;
const LONG kWeightHeavy = 900;
const LONG kEscapementDown = 2700;
const LONG kEscapementUp = 900;

struct FontSearch {
  LPCSTR lpszFaceName;
  bool bFound;
};

int CALLBACK OnFontFamily(const LOGFONTA* pLogFont, const TEXTMETRICA*, DWORD,
                          LPARAM lParam) {
  FontSearch* pSearch = reinterpret_cast<FontSearch*>(lParam);
  if (::lstrcmpiA(pLogFont->lfFaceName, pSearch->lpszFaceName) != 0) return 1;
  pSearch->bFound = true;
  return 0;
}

bool IsFontFamilyInstalled(LPCSTR lpszFaceName) {
  if (lpszFaceName == NULL || lpszFaceName[0] == '\0') return false;
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  lf.lfCharSet = DEFAULT_CHARSET;
  ::lstrcpynA(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
  FontSearch search = {lpszFaceName, false};
  HDC hDC = ::GetDC(NULL);
  if (hDC == NULL) return false;
  ::EnumFontFamiliesExA(hDC, &lf, (FONTENUMPROCA)OnFontFamily,
                        reinterpret_cast<LPARAM>(&search), 0);
  ::ReleaseDC(NULL, hDC);
  return search.bFound;
}

// A font from the non-client metrics: the menu font (or the small-caption
// font), with the library's window face or Tahoma when installed. Null when
// the metrics cannot be read.
HFONT CreateFontFromMetrics(bool bWantTahoma, bool bSmallCaption) {
  NONCLIENTMETRICSA ncm;
  memset(&ncm, 0, sizeof(ncm));
  ncm.cbSize = kNonClientMetricsSize;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize,
                               &ncm, 0))
    return NULL;
  BYTE nCharSet = (BYTE)::GetTextCharset(NULL);
  ncm.lfMenuFont.lfCharSet = nCharSet;
  ncm.lfSmCaptionFont.lfCharSet = nCharSet;

  LPCTSTR lpszWindowFace = g_ResourceManager->GetWindowFontFaceName();
  if (lpszWindowFace != NULL && lpszWindowFace[0] != '\0' &&
      IsFontFamilyInstalled(lpszWindowFace)) {
    // At most 31 characters and the terminator: the face field holds 32.
    ::lstrcpynA(ncm.lfMenuFont.lfFaceName, lpszWindowFace, LF_FACESIZE);
  } else if (bWantTahoma && IsFontFamilyInstalled("Tahoma")) {
    ::lstrcpynA(ncm.lfMenuFont.lfFaceName, "Tahoma", LF_FACESIZE);
  }
  return ::CreateFontIndirectA(bSmallCaption ? &ncm.lfSmCaptionFont
                                             : &ncm.lfMenuFont);
}

HFONT StockGuiFont() {
  HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  return hFont != NULL ? hFont : (HFONT)::GetStockObject(SYSTEM_FONT);
}

void ReplaceFont(CFont& font, HFONT hFont) {
  font.DeleteObject();
  if (hFont != NULL) font.Attach(hFont);
}

// How a derived font differs from its source.
struct FontChange {
  LONG nWeight = -1;      // -1: keep
  LONG nEscapement = -1;  // -1: keep; else a vertical font
  LONG nQuality = -1;     // -1: keep
};

// Re-creates the font from the description of its source; without a source
// the font ends without a handle.
void DeriveFont(CFont& font, CFont& source, const FontChange& change) {
  LOGFONTA lf;
  if (source.GetSafeHandle() == NULL ||
      ::GetObjectA(source.GetSafeHandle(), sizeof(lf), &lf) != sizeof(lf)) {
    font.DeleteObject();
    return;
  }
  if (change.nWeight >= 0) lf.lfWeight = change.nWeight;
  if (change.nQuality >= 0) lf.lfQuality = (BYTE)change.nQuality;
  if (change.nEscapement >= 0) {
    lf.lfEscapement = change.nEscapement;
    // Older systems rotate only outline fonts reliably.
    if (g_PaintManagerHolder.m_bIsWin9x || g_PaintManagerHolder.m_bIsWinNT4)
      ::lstrcpynA(lf.lfFaceName, "Arial", LF_FACESIZE);
  }
  ReplaceFont(font, ::CreateFontIndirectA(&lf));
}

void DeriveFont(CFont& font, CFont& source) { DeriveFont(font, source, FontChange()); }

void DeriveVertical(CFont& font, CFont& source, LONG nEscapement) {
  FontChange change;
  change.nEscapement = nEscapement;
  DeriveFont(font, source, change);
}

}  // namespace

// Fonts -------------------------------------------------------------------------

HFONT CExtPaintManager::CreateBaseFont() {
  HFONT hFont = CreateFontFromMetrics(m_bUseTahomaFont, false);
  return hFont != NULL ? hFont : StockGuiFont();
}

HFONT CExtPaintManager::CreateNormalWeightFont() {
  HFONT hSmallCaption = CreateFontFromMetrics(false, true);
  if (hSmallCaption == NULL) return StockGuiFont();
  LOGFONTA lf;
  HFONT hFont = NULL;
  if (::GetObjectA(hSmallCaption, sizeof(lf), &lf) == sizeof(lf)) {
    lf.lfWeight = FW_NORMAL;
    hFont = ::CreateFontIndirectA(&lf);
  }
  ::DeleteObject(hSmallCaption);
  return hFont != NULL ? hFont : StockGuiFont();
}

void CExtPaintManager::RebuildDerivedFonts() {
  FontChange change;
  if (g_PaintManagerHolder.m_bIsWinXPorLater) change.nQuality = CLEARTYPE_QUALITY;
  DeriveFont(m_FontClearType1, m_FontNormal, change);
  DeriveFont(m_FontClearType2, m_FontNormal, change);
  DeriveFont(m_FontClearType3, m_FontNormal, change);
}

void CExtPaintManager::RefreshSystemResources() {
  g_PaintManagerHolder.DetectVisualStyle();
  // Marker images are tinted by the colour scheme and the screen depth.
  if (m_pDockMarkerImageCache != NULL) m_pDockMarkerImageCache->Empty();

  ReplaceFont(m_FontNormal, CreateBaseFont());
  ReplaceFont(m_FontPlain, CreateNormalWeightFont());

  FontChange heavy;
  heavy.nWeight = kWeightHeavy;
  DeriveFont(m_FontBold, m_FontNormal, heavy);
  DeriveFont(m_FontPlainBold, m_FontPlain, heavy);

  LOGFONTA lf;
  if (m_FontNormal.GetSafeHandle() != NULL &&
      ::GetObjectA(m_FontNormal.GetSafeHandle(), sizeof(lf), &lf) == sizeof(lf)) {
    lf.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
    lf.lfWeight = 0;
    lf.lfCharSet = SYMBOL_CHARSET;
    ::lstrcpynA(lf.lfFaceName, "Marlett", LF_FACESIZE);
    ReplaceFont(m_FontMarlett, ::CreateFontIndirectA(&lf));
  } else {
    m_FontMarlett.DeleteObject();
  }

  // Vertical fonts
  DeriveVertical(m_FontNormalVert, m_FontNormal, kEscapementDown);
  DeriveVertical(m_FontNormalVertX, m_FontNormal, kEscapementUp);
  DeriveVertical(m_FontPlainVert, m_FontPlain, kEscapementDown);
  DeriveVertical(m_FontPlainVertX, m_FontPlain, kEscapementUp);
  DeriveVertical(m_FontBoldVert, m_FontBold, kEscapementDown);
  DeriveVertical(m_FontBoldVertX, m_FontBold, kEscapementUp);
  DeriveVertical(m_FontPlainBoldVert, m_FontPlainBold, kEscapementDown);
  DeriveVertical(m_FontPlainBoldVertX, m_FontPlainBold, kEscapementUp);

  // Copies; upward text of the normal font is drawn with the plain face.
  DeriveFont(m_FontPlainAlt, m_FontPlain);
  DeriveFont(m_FontPlainAltVert, m_FontPlainVert);
  DeriveFont(m_FontNormalVertX, m_FontPlainVertX);
  DeriveFont(m_FontPlainAltVertX, m_FontPlainVertX);
  DeriveFont(m_FontPlainAltBold, m_FontPlainBold);
  DeriveFont(m_FontPlainAltBoldVert, m_FontPlainBoldVert);
  DeriveFont(m_FontPlainAltBoldVertX, m_FontPlainBoldVertX);

  // System colours and brushes; the brushes belong to the system.
  while (m_arrColors.GetSize() < kSysColorCount)
    m_arrColors.Add(::GetSysColor(COLOR_BTNFACE));
  while (m_arrBrushes.GetSize() < kSysColorCount)
    m_arrBrushes.Add(::GetSysColorBrush(COLOR_BTNFACE));
  for (INT i = 0; i < kSysColorCount; ++i) {
    m_arrColors[i] = ::GetSysColor(i);
    m_arrBrushes[i] = ::GetSysColorBrush(i);
  }

  RebuildDerivedFonts();
}

// Helper brushes ------------------------------------------------------------------

namespace {

COLORREF BlendHalf(COLORREF from, COLORREF to) {
  // The division truncates toward zero for a negative difference too.
  return RGB(GetRValue(from) + (GetRValue(to) - GetRValue(from)) / 2,
             GetGValue(from) + (GetGValue(to) - GetGValue(from)) / 2,
             GetBValue(from) + (GetBValue(to) - GetBValue(from)) / 2);
}

COLORREF BlendFifths(COLORREF from, COLORREF to, int nFifths) {
  return RGB(GetRValue(from) + ::MulDiv(GetRValue(to) - GetRValue(from), nFifths, 5),
             GetGValue(from) + ::MulDiv(GetGValue(to) - GetGValue(from), nFifths, 5),
             GetBValue(from) + ::MulDiv(GetBValue(to) - GetBValue(from), nFifths, 5));
}

// The four colours a pair of helper brushes is built from.
struct FaceColors {
  COLORREF F, H, S, D;
};

void MakePatternBrush(CBrush& brush, COLORREF clr1, COLORREF clr2, INT a, INT b,
                      INT c, INT d, COLORREF clr3) {
  HBITMAP hBitmap = CExtPaintManager::PatternBitmap16(clr1, clr2, a, b, c, d, clr3);
  if (hBitmap == NULL) return;
  HBRUSH hBrush = ::CreatePatternBrush(hBitmap);
  ::DeleteObject(hBitmap);
  if (hBrush != NULL) brush.Attach(hBrush);
}

void MakeSolidBrush(CBrush& brush, COLORREF clr) { brush.CreateSolidBrush(clr); }

}  // namespace

void CExtPaintManager::CreateHelperBrushes() {
  CBrush* arrBrushes[] = {
      &m_brushLight50Default, &m_brushLight50System, &m_brushLight60Default,
      &m_brushLight60System,  &m_brushLight80Default, &m_brushLight80System,
      &m_brushDark50Default,  &m_brushDark50System,  &m_brushDark40Default,
      &m_brushDark40System,   &m_brushDark20Default, &m_brushDark20System};
  for (CBrush* pBrush : arrBrushes) pBrush->DeleteObject();

  const FaceColors own = {ColorByIndex(COLOR_BTNFACE), ColorByIndex(COLOR_BTNHIGHLIGHT),
                          ColorByIndex(COLOR_BTNSHADOW), ColorByIndex(COLOR_3DDKSHADOW)};
  const FaceColors sys = {::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNHIGHLIGHT),
                          ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DDKSHADOW)};
  const bool bPalette = GetScreenBitsPerPixel() <= 8;
  const COLORREF kNone = COLORREF(-1);

  for (int nPair = 0; nPair < 2; ++nPair) {
    const FaceColors& c = nPair == 0 ? own : sys;
    CBrush& light50 = nPair == 0 ? m_brushLight50Default : m_brushLight50System;
    CBrush& light60 = nPair == 0 ? m_brushLight60Default : m_brushLight60System;
    CBrush& light80 = nPair == 0 ? m_brushLight80Default : m_brushLight80System;
    CBrush& dark50 = nPair == 0 ? m_brushDark50Default : m_brushDark50System;
    CBrush& dark40 = nPair == 0 ? m_brushDark40Default : m_brushDark40System;
    CBrush& dark20 = nPair == 0 ? m_brushDark20Default : m_brushDark20System;
    if (bPalette) {
      MakePatternBrush(light50, c.F, c.H, 1, 1, 0, 0, kNone);
      MakePatternBrush(light60, c.F, c.H, 1, 1, 1, 1, c.H);
      MakePatternBrush(light80, c.F, c.H, 1, 1, 2, 2, c.H);
      MakePatternBrush(dark50, c.S, c.F, 1, 1, 0, 0, kNone);
      MakePatternBrush(dark40, c.S, c.F, 1, 1, 1, 1, kNone);
      MakePatternBrush(dark20, c.D, c.S, 1, 1, 0, 0, kNone);
    } else {
      MakeSolidBrush(light50, BlendHalf(c.F, c.H));
      MakeSolidBrush(light60, BlendFifths(c.F, c.H, 3));
      MakeSolidBrush(light80, BlendFifths(c.F, c.H, 4));
      MakeSolidBrush(dark50, BlendHalf(c.S, c.F));
      MakeSolidBrush(dark40, BlendFifths(c.S, c.F, 2));
      MakeSolidBrush(dark20, BlendFifths(c.S, c.F, 1));
    }
  }
}

HBITMAP CExtPaintManager::PatternBitmap16(COLORREF clr1, COLORREF clr2, INT a,
                                          INT b, INT c, INT d, COLORREF clr3) {
  if (clr3 == COLORREF(-1)) clr3 = clr1;
  if (clr1 == COLORREF(-1)) clr1 = ::GetSysColor(COLOR_BTNFACE);
  if (clr2 == COLORREF(-1)) clr2 = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  if (clr3 == COLORREF(-1)) clr3 = clr1;

  HDC hScreen = ::GetDC(NULL);
  if (hScreen == NULL) return NULL;
  HDC hDC = ::CreateCompatibleDC(hScreen);
  HBITMAP hBitmap = hDC != NULL ? ::CreateCompatibleBitmap(hScreen, 16, 16) : NULL;
  ::ReleaseDC(NULL, hScreen);
  if (hBitmap == NULL) {
    if (hDC != NULL) ::DeleteDC(hDC);
    return NULL;
  }
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  for (INT y = 0; y < 16; ++y)
    for (INT x = 0; x < 16; ++x) {
      COLORREF clr;
      if ((x & c) != 0 || (y & d) != 0)
        clr = clr3;
      else if ((y & b) != 0)
        clr = (x & a) != 0 ? clr1 : clr2;
      else
        clr = (x & a) != 0 ? clr2 : clr1;
      ::SetPixelV(hDC, x, y, clr);
    }
  // Deselect before deleting: the bitmap outlives its device context.
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return hBitmap;
}

// System changes ------------------------------------------------------------------

void CExtPaintManager::RefreshAfterSystemChange() {
  OnPaintSessionComplete(this, 0);
  RefreshSystemResources();
  BuildColorTable();
  CreateHelperBrushes();
}

void CExtPaintManager::HandleSysColorChange() { RefreshAfterSystemChange(); }

void CExtPaintManager::HandleSettingChange(UINT /*uFlags*/,
                                           LPCTSTR /*lpszSection*/) {
  RefreshAfterSystemChange();
}

void CExtPaintManager::HandleDisplayChange(INT /*nDepthBPP*/,
                                           INT /*nResolutionX*/,
                                           INT /*nResolutionY*/) {
  RefreshAfterSystemChange();
}

void CExtPaintManager::HandleThemeChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  RefreshAfterSystemChange();
}
