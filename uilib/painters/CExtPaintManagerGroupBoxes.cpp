// Group boxes, the text colour of labels and hyperlinks, the small parts
// grids ask for (cell buttons, sort arrows, report column headers) and the
// tint of generated disabled icons.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Visual-style parts and states of the platform's button, combo box and
// spin classes.
const int kThemeGroupBox = 4;
const int kThemeGroupBoxNormal = 1, kThemeGroupBoxDisabled = 2;

bool IsThemingUsable() {
  return g_PaintManagerHolder.m_UxTheme.IsThemingUsable(true);
}

// The window of an object that is one, else null.
HWND WindowOf(CObject* pObject) {
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) return NULL;
  return static_cast<CWnd*>(pObject)->GetSafeHwnd();
}

bool IsWindowEnabledOf(CObject* pObject) {
  HWND hWnd = WindowOf(pObject);
  return hWnd == NULL || ::IsWindowEnabled(hWnd);
}

// The grid button kinds, their visual-style classes and parts.
struct GridButtonKind {
  LPCWSTR pszThemeClass;
  int nThemePart;
  UINT nGlyph;
};
const GridButtonKind kGridButtonKinds[] = {
    {L"BUTTON", 1, CExtPaintManager::STOCK_GLYPH_ELLIPSIS},
    {L"COMBOBOX", 1, CExtPaintManager::STOCK_GLYPH_ARROW_DOWN},
    {L"SPIN", 1, CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_UP},
    {L"SPIN", 2, CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_DOWN},
};
const INT kGridButtonKindCount = INT(sizeof(kGridButtonKinds) / sizeof(kGridButtonKinds[0]));
const int kThemeButtonNormal = 1, kThemeButtonPressed = 3, kThemeButtonDisabled = 4;

// The report column header separators.
const COLORREF kHeaderSeparatorLight = RGB(255, 255, 255);
const COLORREF kHeaderSeparatorDark = RGB(172, 168, 153);

}  // namespace

// Static texts and group boxes ------------------------------------------------------

COLORREF CExtPaintManager::QueryStaticTextColor(
    CDC& /*dc*/, bool /*bEnabled*/, bool /*bState1*/, bool /*bState2*/,
    bool /*bState3*/, CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return COLORREF(-1);
}

bool CExtPaintManager::DrawGroupBoxFrame(CDC& dc, const RECT& rcFrame,
                                         CObject* pHelperSrc, LPARAM lParam) {
  if (IsThemingUsable()) {
    CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
    HWND hWnd = WindowOf(pHelperSrc);
    if (theme.OpenThemeCached(hWnd, L"BUTTON") != NULL) {
      theme.CallDrawThemeBackground(
          dc.GetSafeHdc(), kThemeGroupBox,
          IsWindowEnabledOf(pHelperSrc) ? kThemeGroupBoxNormal : kThemeGroupBoxDisabled,
          &rcFrame, NULL);
      theme.CloseCurrentTheme();
    }
    return true;
  }
  // Etched: a sunken ring, then a raised one inside it.
  const COLORREF clrShadow = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW, pHelperSrc, lParam);
  CRect rc = rcFrame;
  dc.Draw3dRect(&rc, clrShadow, clrWindow);
  rc.DeflateRect(1, 1);
  dc.Draw3dRect(&rc, clrWindow, clrShadow);
  return true;
}

bool CExtPaintManager::DrawGroupBoxCaption(CDC& dc, LPCTSTR lpszText,
                                           COLORREF clrText, HFONT hFont,
                                           UINT nDrawTextFlags, bool bEnabled,
                                           const RECT& rcText,
                                           CObject* pHelperSrc, LPARAM lParam) {
  if (lpszText == NULL) lpszText = "";
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), hFont);
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);

  if (IsThemingUsable() && clrText == COLORREF(-1)) {
    CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
    if (theme.OpenThemeCached(WindowOf(pHelperSrc), L"BUTTON") != NULL &&
        theme.m_pfnDrawThemeText != NULL) {
      const int nWide = ::MultiByteToWideChar(CP_ACP, 0, lpszText, -1, NULL, 0);
      if (nWide > 0) {
        WCHAR* pszWide = new WCHAR[nWide];
        ::MultiByteToWideChar(CP_ACP, 0, lpszText, -1, pszWide, nWide);
        theme.m_pfnDrawThemeText(theme.m_hThemeCached, dc.GetSafeHdc(), kThemeGroupBox,
                                 bEnabled ? kThemeGroupBoxNormal : kThemeGroupBoxDisabled,
                                 pszWide, -1, nDrawTextFlags, 0, &rcText);
        delete[] pszWide;
      }
      theme.CloseCurrentTheme();
    }
    return false;
  }

  COLORREF clr = clrText;
  if (clr == COLORREF(-1))
    clr = QueryStaticTextColor(dc, bEnabled, false, false, false, pHelperSrc, 0);
  if (clr == COLORREF(-1))
    clr = ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pHelperSrc, lParam);
  const COLORREF clrOld = dc.SetTextColor(clr);
  CRect rc = rcText;
  dc.DrawText(lpszText, -1, &rc, nDrawTextFlags);
  dc.SetTextColor(clrOld);
  return false;
}

// Grid parts ----------------------------------------------------------------------

bool CExtPaintManager::DrawGridButton(CDC& dc, const RECT& rcButton,
                                      INT nButtonType, bool bPressed,
                                      bool bEnabled, COLORREF clrFace,
                                      COLORREF clrLight, COLORREF clrShadow,
                                      COLORREF clrBackground,
                                      COLORREF clrGlyph, CObject* pOwner,
                                      LPARAM /*lParam*/) {
  if (pOwner == NULL) return false;
  if (nButtonType < 0 || nButtonType >= kGridButtonKindCount) {
    ASSERT(FALSE);  // an unknown button kind
    return false;
  }
  const GridButtonKind& kind = kGridButtonKinds[nButtonType];
  dc.FillSolidRect(&rcButton, clrBackground);

  CRect rcInner = rcButton;
  bool bThemed = false;
  if (IsThemingUsable()) {
    CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
    if (theme.OpenThemeCached(WindowOf(pOwner), kind.pszThemeClass) != NULL) {
      const int nState = !bEnabled ? kThemeButtonDisabled
                                   : (bPressed ? kThemeButtonPressed : kThemeButtonNormal);
      bThemed = theme.CallDrawThemeBackground(dc.GetSafeHdc(), kind.nThemePart, nState,
                                              &rcButton, &rcButton) == S_OK;
      theme.CloseCurrentTheme();
    }
    // Only the ellipsis has a glyph of its own over the themed button.
    if (bThemed && nButtonType != 0) return true;
  }
  if (!bThemed) {
    dc.FillSolidRect(&rcButton, clrFace);
    rcInner.DeflateRect(2, 2);
    dc.Draw3dRect(&rcButton, bPressed ? clrShadow : clrLight,
                  bPressed ? clrLight : clrShadow);
    if (bPressed) rcInner.OffsetRect(0, 1);
  }

  const INDEXED_GLYPH& glyph = *g_StockGlyphs[kind.nGlyph];
  if (bEnabled) {
    const COLORREF arrColors[2] = {0, clrGlyph};
    DrawIndexedGlyphCentered(dc, rcInner, glyph, arrColors);
  } else {
    // Embossed: a light copy one pixel lower right under a shadow copy.
    const COLORREF arrLight[2] = {0, clrLight};
    const COLORREF arrShadow[2] = {0, clrShadow};
    CRect rcEmboss = rcInner;
    rcEmboss.OffsetRect(1, 1);
    DrawIndexedGlyphCentered(dc, rcEmboss, glyph, arrLight);
    DrawIndexedGlyphCentered(dc, rcInner, glyph, arrShadow);
  }
  return true;
}

bool CExtPaintManager::DrawSortArrow(CDC& dc, const RECT& rc, bool bTurned,
                                     bool bAscending, const COLORREF* pColors,
                                     CObject* /*pOwner*/, LPARAM /*lParam*/) {
  if (pColors == NULL) return false;
  UINT nGlyph;
  if (!bTurned)
    nGlyph = bAscending ? STOCK_GLYPH_SORT_ARROW_UP : STOCK_GLYPH_SORT_ARROW_DOWN;
  else
    nGlyph = bAscending ? STOCK_GLYPH_SORT_ARROW_LEFT : STOCK_GLYPH_SORT_ARROW_RIGHT;
  COLORREF arrColors[4];
  ReadableSortArrowColors(pColors, ColorByIndex(COLOR_BTNFACE), arrColors);
  DrawIndexedGlyphCentered(dc, rc, *g_StockGlyphs[nGlyph], arrColors);
  return true;
}

void CExtPaintManager::ReadableSortArrowColors(const COLORREF* pColors, COLORREF clrFace,
                                               COLORREF* pReadable) {
  // 0 to 255, weighted as the eye weighs the channels; a person tells two
  // colours apart at a glance when they differ by 24 or more.
  auto lightness = [](COLORREF clr) {
    return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
  };
  // The shadow edge, darkened where it would not read on the face (unreadable pair).
  const COLORREF clrShadow = CExtColorContrast::ReadableInk(pColors[1], clrFace);
  // The light edge in that shadow where the face is nearly as light: on a face near white only
  // the dark half of the arrow showed (unreadable pair).
  const bool bLightVanishes = abs(lightness(clrFace) - lightness(pColors[2])) < 24;
  pReadable[0] = pColors[0];
  pReadable[1] = clrShadow;
  pReadable[2] = bLightVanishes ? clrShadow : pColors[2];
  pReadable[3] = pColors[3];
}

bool CExtPaintManager::DrawGridBackground(CDC& /*dc*/, const RECT& /*rc*/,
                                          LONG /*nColNo*/, LONG /*nRowNo*/,
                                          INT /*nColType*/, INT /*nRowType*/,
                                          DWORD /*dwAreaFlags*/,
                                          DWORD /*dwPaintFlags*/,
                                          CObject* /*pGrid*/,
                                          LPARAM /*lParam*/) {
  return false;
}

COLORREF CExtPaintManager::GetGridHeaderTextColor(CObject* /*pHelperSrc*/,
                                                  DWORD /*dwFlags*/) {
  return COLORREF(-1);
}

// Report grid ------------------------------------------------------------------------

bool CExtPaintManager::DrawReportColumnHeader(CDC& /*dc*/, const RECT& /*rc*/,
                                              CObject* /*pColumn*/,
                                              LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManagerOffice2003::DrawReportColumnHeader(CDC& dc, const RECT& rc,
                                                        CObject* pColumn,
                                                        LPARAM /*lParam*/) {
  CExtBitmap& bmpHeader = CExtReportGridWnd::g_bmpHeaderImage;
  if (bmpHeader.IsEmpty()) return false;
  const CRect rcPadding(0, 0, 0, 4);
  bmpHeader.DrawNinePartTiledWhole(dc.GetSafeHdc(), rc, rcPadding, 2);

  if (pColumn != NULL && pColumn->IsKindOf(RUNTIME_CLASS(CExtReportGridColumn))) {
    const CExtReportGridWnd* pGrid = static_cast<CExtReportGridColumn*>(pColumn)->GetReportGrid();
    if (pGrid != NULL && !pGrid->IsPaintingDraggedHeaders()) {
      const CRect rcLine(rc);
      dc.FillSolidRect(rcLine.left, rcLine.top + 2, 1, rcLine.Height() - 6,
                       dc.GetNearestColor(kHeaderSeparatorLight));
      dc.FillSolidRect(rcLine.right - 1, rcLine.top + 2, 1, rcLine.Height() - 6,
                       dc.GetNearestColor(kHeaderSeparatorDark));
    }
  }
  return true;
}

bool CExtPaintManager::DrawReportSortArrow(CDC&, const RECT&, bool, CExtReportGridColumn*, LPARAM) {
  return false;
}

bool CExtPaintManager::DrawReportColumnHeaderBackground(CDC& /*dc*/,
                                                        const RECT& /*rc*/,
                                                        CObject* /*pColumn*/,
                                                        LPARAM /*lParam*/) {
  return false;
}

bool CExtPaintManager::DrawReportGroupArea(CDC& /*dc*/, const RECT& /*rc*/,
                                           CObject* /*pReport*/,
                                           LPARAM /*lParam*/) {
  return false;
}

COLORREF CExtPaintManager::GetReportColumnTextColor(CObject* pHelperSrc,
                                                    DWORD dwFlags) {
  if (pHelperSrc == NULL || !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtReportGridColumn)))
    return COLORREF(-1);
  // The flag marks a column header drawn selected.
  const DWORD kSelectedHeader = 0x80;
  return ColorByIndex((dwFlags & kSelectedHeader) != 0 ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT,
                      pHelperSrc, LPARAM(dwFlags));
}

COLORREF CExtPaintManager::GetGridLineColor(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return COLORREF(-1);
}

double CExtPaintManager::GetShadeFactor(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return 0.0;
}

// Disabled icons ------------------------------------------------------------------------

COLORREF CExtPaintManager::GetDisabledIconColor() { return COLORREF(-1); }

double CExtPaintManager::GetDisabledIconAlphaFactor() { return 0.0; }

COLORREF CExtPaintManagerOffice2003::GetDisabledIconColor() {
  return ColorByIndex(COLOR_BTNFACE);
}

double CExtPaintManagerOffice2003::GetDisabledIconAlphaFactor() { return -0.5; }

double CExtPaintManagerOffice2003NoThemes::GetDisabledIconAlphaFactor() {
  return -0.7;
}

COLORREF CExtPaintManagerStudio2005::GetDisabledIconColor() {
  switch (GetVisualStyleColorScheme()) {
    case 2:  // olive
      return RGB(164, 164, 144);
    case 1:  // blue
    case 3:  // silver
      return RGB(0, 0, 128);
    default:
      return ColorByIndex(COLOR_BTNFACE);
  }
}

double CExtPaintManagerStudio2005::GetDisabledIconAlphaFactor() {
  return GetVisualStyleColorScheme() != 0 ? -0.7 : -0.5;
}
