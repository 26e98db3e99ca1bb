// CExtPaintManagerNativeXP: the run-time class, the colour table, the
// overrides that only answer a value, and the shared themed-drawing frame.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"

IMPLEMENT_SERIAL(CExtPaintManagerNativeXP, CExtPaintManager,
                 VERSIONABLE_SCHEMA | 1)

namespace {

// Display-name string id of the look.
const UINT kThemeNameNativeXP = 29906;

// The group-caption and panel colours 1014 to 1023 of the three Windows XP
// colour schemes.
struct SchemeColors {
  COLORREF blue, olive, silver;
};
const SchemeColors kSchemeColors[] = {
    {RGB(123, 162, 231), RGB(204, 217, 173), RGB(196, 200, 212)},  // 1014
    {RGB(99, 117, 214), RGB(165, 189, 132), RGB(177, 179, 200)},    // 1015
    {RGB(33, 93, 198), RGB(86, 102, 45), RGB(63, 61, 61)},          // 1016
    {RGB(66, 142, 255), RGB(114, 146, 29), RGB(126, 124, 124)},     // 1017
    {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},   // 1018
    {RGB(66, 142, 255), RGB(224, 231, 184), RGB(230, 230, 230)},    // 1019
    {RGB(255, 255, 255), RGB(255, 252, 236), RGB(255, 255, 255)},   // 1020
    {RGB(0, 73, 181), RGB(119, 140, 64), RGB(119, 119, 146)},       // 1021
    {RGB(198, 211, 247), RGB(224, 231, 184), RGB(214, 215, 224)},   // 1022
    {RGB(41, 93, 206), RGB(150, 168, 103), RGB(180, 182, 199)},     // 1023
};
const INT kFirstSchemeColorId = 1014;

}  // namespace

// The shared frame ---------------------------------------------------------------

namespace native_detail {

CExtThemeApiTable& Themes() { return g_PaintManagerHolder.m_UxTheme; }

HWND WindowOf(const CObject* pObject) {
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) return NULL;
  return static_cast<const CWnd*>(pObject)->GetSafeHwnd();
}

ThemeScope::ThemeScope(HWND hWnd, LPCWSTR pszClassList)
    : m_hWnd(hWnd),
      m_hTheme(Themes().OpenThemeCached(hWnd, pszClassList)),
      m_bKeep(false) {}

ThemeScope::~ThemeScope() {
  if (m_hTheme != NULL && !m_bKeep) Themes().CloseCurrentTheme(false);
}

HRESULT ThemeScope::Draw(HDC hDC, int nPartId, int nStateId,
                         const RECT& rc) const {
  return DrawClipped(hDC, nPartId, nStateId, rc, rc);
}

HRESULT ThemeScope::DrawClipped(HDC hDC, int nPartId, int nStateId,
                                const RECT& rc, const RECT& rcClip) const {
  if (m_hTheme == NULL) return S_FALSE;
  return Themes().CallDrawThemeBackgroundClipped(m_hWnd, hDC, nPartId,
                                                 nStateId, &rc, &rcClip);
}

bool ThemeScope::PartSize(HDC hDC, int nPartId, int nStateId,
                          SIZE& size) const {
  size.cx = size.cy = 0;
  return m_hTheme != NULL &&
         Themes().CallGetThemePartSize(hDC, nPartId, nStateId, NULL, TS_TRUE,
                                       &size) == S_OK;
}

bool ThemeScope::Color(int nPartId, int nStateId, int nPropId,
                       COLORREF& clr) const {
  return m_hTheme != NULL &&
         Themes().CallGetThemeColor(nPartId, nStateId, nPropId, &clr) == S_OK;
}

}  // namespace native_detail

// Construction -------------------------------------------------------------------

CExtPaintManagerNativeXP::CExtPaintManagerNativeXP() {}

CExtPaintManagerNativeXP::~CExtPaintManagerNativeXP() {}

bool CExtPaintManagerNativeXP::IsThemed() {
  return native_detail::Themes().IsThemingUsable(true);
}

// Values -----------------------------------------------------------------------------

UINT CExtPaintManagerNativeXP::GetThemeNameStringId() {
  return kThemeNameNativeXP;
}

bool CExtPaintManagerNativeXP::UsesVisualStyleColors() {
  return native_detail::Themes().IsAppThemedSafe() &&
         GetVisualStyleColorScheme() != 0;
}

void CExtPaintManagerNativeXP::GetGroupItemMargins(RECT& rcMargins) {
  ::SetRect(&rcMargins, 13, 0, 2, 0);
}

// The colour table -----------------------------------------------------------------

void CExtPaintManagerNativeXP::BuildColorTable() {
  CExtPaintManager::BuildColorTable();
  if (GetScreenBitsPerPixel() <= 8 || !UsesVisualStyleColors()) return;

  COLORREF arrColors[10];
  const INT nScheme = GetVisualStyleColorScheme();
  switch (nScheme) {
    case 1:
    case 2:
    case 3:
      for (INT i = 0; i < 10; ++i) {
        const SchemeColors& c = kSchemeColors[i];
        arrColors[i] = nScheme == 1 ? c.blue : nScheme == 2 ? c.olive : c.silver;
      }
      break;
    default: {
      // A scheme the painter does not know (a subclass answering its own):
      // the colours follow the system colours.
      auto mix = [](COLORREF a, COLORREF b, int nAlpha) {
        return CExtBitmap::MixColorsAlpha(a, b, nAlpha);
      };
      const COLORREF c2 = ColorByIndex(COLOR_ACTIVECAPTION);
      const COLORREF c3 = ColorByIndex(COLOR_INACTIVECAPTION);
      const COLORREF c5 = ColorByIndex(COLOR_WINDOW);
      const COLORREF c8 = ColorByIndex(COLOR_WINDOWTEXT);
      const COLORREF c13 = ColorByIndex(COLOR_HIGHLIGHT);
      const COLORREF c14 = ColorByIndex(COLOR_HIGHLIGHTTEXT);
      const COLORREF arrMixed[10] = {
          mix(c3, c5, 128),   mix(c2, c5, 192),  mix(c13, c8, 192),
          mix(c13, c8, 240),  c14,               mix(c14, c13, 128),
          c5,                 c2,                mix(c3, c5, 92),
          mix(c2, c5, 92)};
      for (INT i = 0; i < 10; ++i) arrColors[i] = arrMixed[i];
      break;
    }
  }
  for (INT i = 0; i < 10; ++i)
    m_mapColorTranslate.SetAt(kFirstSchemeColorId + i, InstallColor(arrColors[i]));
}

// Glyphs -------------------------------------------------------------------------------

namespace native_detail {

void DrawGlyphCentered(CExtPaintManager& pm, CDC& dc, const RECT& rc,
                       const CExtPaintManager::INDEXED_GLYPH* pGlyph,
                       COLORREF clrInk) {
  if (pGlyph == NULL) return;
  const COLORREF arrColors[2] = {0, clrInk};
  pm.DrawIndexedGlyphCentered(dc, rc, *pGlyph, arrColors);
}

void DrawGlyphAt(CExtPaintManager& pm, CDC& dc, INT x, INT y,
                 const CExtPaintManager::INDEXED_GLYPH* pGlyph,
                 COLORREF clrInk) {
  if (pGlyph == NULL) return;
  const COLORREF arrColors[2] = {0, clrInk};
  pm.DrawIndexedGlyph(dc, x, y, *pGlyph, arrColors);
}

}  // namespace native_detail
