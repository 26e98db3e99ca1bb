// The colour model: lookups by colour id and the colour table of each
// classic look.
//
// Ids 0-49 are system colour indexes into m_arrColors. Logical ids (1000 and
// above) go through m_mapColorTranslate: an id mapped to a system index
// follows the system colour as RefreshSystemResources re-reads it; every other
// id points at a colour the build appended behind the 50 system entries.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const INT kSysColorCount = 50;
// The holder's option bit telling that the task-band colours were read.
const BYTE kOptionTaskBandColors = 0x08;

COLORREF Mix(COLORREF a, COLORREF b, int k) {
  return CExtBitmap::MixColorsPercent(a, b, k);
}

COLORREF Hls(COLORREF c, double dh, double dl, double ds) {
  return CExtBitmap::AdjustColorHls(c, dh, dl, ds);
}

// Each channel multiplied by nPerMille / 1000, truncated.
COLORREF Scale(COLORREF c, int nPerMille) {
  return RGB(GetRValue(c) * nPerMille / 1000, GetGValue(c) * nPerMille / 1000,
             GetBValue(c) * nPerMille / 1000);
}

// Whether text of one colour can be read on another: a contrast ratio of at
// least 3 : 1 between their relative luminances (linear sRGB).
bool ReadsOn(COLORREF clrInk, COLORREF clrFace) {
  auto luminance = [](COLORREF c) {
    auto linear = [](BYTE v) {
      const double d = v / 255.0;
      return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) +
           0.0722 * linear(GetBValue(c));
  };
  const double a = luminance(clrInk), b = luminance(clrFace);
  return (std::max(a, b) + 0.05) >= 3.0 * (std::min(a, b) + 0.05);
}

// A colour per visual-style scheme: blue, olive, silver.
struct SchemeColor {
  COLORREF blue, olive, silver;
  COLORREF For(INT nScheme) const {
    return nScheme == 2 ? olive : nScheme == 3 ? silver : blue;
  }
};

// Writes the entries of one colour-table build.
class TableWriter {
 public:
  explicit TableWriter(CExtPaintManager& pm) : m_pm(pm) {}

  // The painter's own copy of a system colour (possibly replaced by a
  // visual-style build).
  COLORREF Sys(INT nIndex) const { return m_pm.ColorByIndex(nIndex); }
  COLORREF F() const { return Sys(COLOR_BTNFACE); }
  COLORREF W() const { return Sys(COLOR_WINDOW); }
  COLORREF S() const { return Sys(COLOR_BTNSHADOW); }
  COLORREF D() const { return Sys(COLOR_3DDKSHADOW); }
  COLORREF H() const { return Sys(COLOR_BTNHIGHLIGHT); }
  COLORREF L() const { return Sys(COLOR_3DLIGHT); }
  COLORREF T() const { return Sys(COLOR_BTNTEXT); }
  COLORREF WT() const { return Sys(COLOR_WINDOWTEXT); }
  COLORREF HL() const { return Sys(COLOR_HIGHLIGHT); }
  COLORREF HT() const { return Sys(COLOR_HIGHLIGHTTEXT); }
  // The XP look's 3D edge: three parts shadow, one part dark shadow.
  COLORREF Q() const {
    COLORREF s = S(), d = D();
    return RGB((3 * GetRValue(s) + GetRValue(d)) / 4,
               (3 * GetGValue(s) + GetGValue(d)) / 4,
               (3 * GetBValue(s) + GetBValue(d)) / 4);
  }

  // Maps ids to a system index: they follow later system colour changes.
  void MapSys(std::initializer_list<INT> ids, INT nSysIndex) {
    for (INT nId : ids) m_pm.m_mapColorTranslate.SetAt(nId, nSysIndex);
  }
  // Appends one entry and maps all ids to it.
  void MapNew(std::initializer_list<INT> ids, COLORREF clr) {
    INT nIndex = m_pm.InstallColor(clr);
    for (INT nId : ids) m_pm.m_mapColorTranslate.SetAt(nId, nIndex);
  }

 private:
  CExtPaintManager& m_pm;
};

}  // namespace

// Lookups -------------------------------------------------------------------------

COLORREF CExtPaintManager::ColorByIndex(INT nColorIndex,
                                        CObject* /*pHelperSrc*/,
                                        LPARAM /*lParam*/) {
  INT nIndex = nColorIndex;
  if (nIndex >= 1000 && !m_mapColorTranslate.Lookup(nIndex, nIndex))
    nIndex = COLOR_BTNFACE;
  if (nIndex < 0 || nIndex >= m_arrColors.GetSize()) nIndex = COLOR_BTNFACE;
  // Before the first refresh the array is still empty.
  if (nIndex >= m_arrColors.GetSize()) return ::GetSysColor(nIndex);
  return m_arrColors[nIndex];
}

HBRUSH CExtPaintManager::BrushByIndex(INT nSysColorIndex) {
  INT nIndex = nSysColorIndex;
  if (nIndex < 0 || nIndex >= m_arrBrushes.GetSize()) nIndex = COLOR_BTNFACE;
  if (nIndex >= m_arrBrushes.GetSize()) return ::GetSysColorBrush(nIndex);
  return m_arrBrushes[nIndex];
}

INT CExtPaintManager::InstallColor(COLORREF clr, INT nIndex) {
  if (nIndex >= 0 && nIndex < m_arrColors.GetSize()) {
    m_arrColors[nIndex] = clr;
    return nIndex;
  }
  return (INT)m_arrColors.Add(clr);
}

// Whether the look takes its colours from the visual style -----------------------

bool CExtPaintManager::UsesVisualStyleColors() { return false; }

bool CExtPaintManagerXP::UsesVisualStyleColors() {
  return g_PaintManagerHolder.m_UxTheme.IsAppThemedSafe() &&
         GetVisualStyleColorScheme() != 0;
}

bool CExtPaintManagerOffice2003::UsesVisualStyleColors() {
  if (!g_PaintManagerHolder.m_UxTheme.IsAppThemedSafe() ||
      (g_PaintManagerHolder.m_nOptions & kOptionTaskBandColors) == 0)
    return false;
  INT nScheme = GetVisualStyleColorScheme();
  return nScheme >= 1 && nScheme <= 3;
}

// The olive scheme keeps the classic colours in this look.
bool CExtPaintManagerStudio2005::UsesVisualStyleColors() {
  if (!g_PaintManagerHolder.m_UxTheme.IsAppThemedSafe() ||
      (g_PaintManagerHolder.m_nOptions & kOptionTaskBandColors) == 0)
    return false;
  INT nScheme = GetVisualStyleColorScheme();
  return nScheme == 1 || nScheme == 3;
}

bool CExtPaintManagerOffice2003::GetVisualStyleBaseColors(
    COLORREF* pclrFillBase, COLORREF* pclrAccent) {
  if (!UsesVisualStyleColors()) return false;
  const COLORREF* pTaskBand = g_PaintManagerHolder.m_clrTaskBand;
  if (pclrFillBase != NULL) {
    // Hue and saturation of the fill hint, lightness halfway between the
    // edge-light and edge-shadow colours.
    double h = 0, s = 0, l = 0, hLight = 0, sLight = 0, lLight = 0,
           hShadow = 0, sShadow = 0, lShadow = 0;
    CExtBitmap::RgbToHls(pTaskBand[5], &h, &s, &l);
    CExtBitmap::RgbToHls(pTaskBand[0], &hLight, &sLight, &lLight);
    CExtBitmap::RgbToHls(pTaskBand[2], &hShadow, &sShadow, &lShadow);
    *pclrFillBase = CExtBitmap::HlsToRgb(h, (lLight + lShadow) / 2, s);
  }
  if (pclrAccent != NULL) *pclrAccent = Hls(pTaskBand[6], 0.01, 0, 0);
  return true;
}

// Office 2000 -------------------------------------------------------------------

void CExtPaintManager::BuildColorTable() {
  m_mapColorTranslate.RemoveAll();
  // Entries of an earlier build are referenced no more: drop them, so that
  // the array does not grow with every system change.
  if (m_arrColors.GetSize() > kSysColorCount) m_arrColors.SetSize(kSysColorCount);
  while (m_arrColors.GetSize() < kSysColorCount)
    m_arrColors.Add(::GetSysColor((INT)m_arrColors.GetSize()));

  TableWriter t(*this);
  t.MapSys({1000, 1001, 1020, 1022, 2000}, COLOR_BTNFACE);
  t.MapSys({1002, 1003, 2002}, COLOR_3DLIGHT);
  t.MapSys({1004, 1005, 2004}, COLOR_BTNHIGHLIGHT);
  t.MapSys({1006, 1007, 2006, 2010, 2012}, COLOR_BTNSHADOW);
  t.MapSys({1008, 1009, 2008}, COLOR_3DDKSHADOW);
  t.MapSys({1010, 1011, 1016, 1017}, COLOR_WINDOWTEXT);
  t.MapNew({1012}, RGB(0, 0, 0));
  t.MapSys({1013, 1018, 1019}, COLOR_HIGHLIGHTTEXT);
  t.MapSys({1014, 1015, 1024}, COLOR_WINDOW);
  t.MapSys({1021, 1023}, COLOR_HIGHLIGHT);
}

// Office XP ---------------------------------------------------------------------

void CExtPaintManagerXP::BuildColorTable() {
  m_nDisabledTextState = DSS_MONO;
  CExtPaintManager::BuildColorTable();
  TableWriter t(*this);

  if (GetScreenBitsPerPixel() > 8) {
    t.MapNew({1000}, Mix(t.W(), t.F(), 165));
    t.MapNew({1001}, Mix(t.HL(), t.W(), 30));
    t.MapNew({1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, t.Q());
    t.MapNew({1011, 1013}, RGB(0, 0, 0));
    t.MapNew({1014}, Mix(t.F(), t.W(), 143));
    t.MapNew({1015}, Mix(t.F(), t.W(), 143));
    t.MapNew({2000}, Mix(t.W(), t.F(), 165));
    t.MapNew({2001}, Mix(t.F(), t.W(), 143));
    t.MapNew({2002}, Mix(t.S(), t.W(), 70));
    t.MapNew({2003}, Mix(t.HL(), t.W(), 50));
    t.MapSys({2004}, COLOR_HIGHLIGHT);
    t.MapNew({2005}, Mix(t.F(), t.S(), 90));
    t.MapNew({2008}, Mix(t.F(), t.W(), 143));
    t.MapNew({2011}, Mix(t.S(), t.W(), 70));
  } else {
    t.MapSys({1000, 2000}, COLOR_BTNFACE);
    t.MapSys({1001}, COLOR_BTNFACE);
    t.MapSys({1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, COLOR_BTNSHADOW);
    t.MapSys({1011, 1013}, COLOR_BTNHIGHLIGHT);
    t.MapSys({1014, 1015, 2001, 2008}, COLOR_WINDOW);
    t.MapSys({2002, 2003, 2005, 2011}, COLOR_BTNSHADOW);
    t.MapSys({2004}, COLOR_BTNTEXT);
  }
  t.MapSys({1010, 1012, 1016, 1017, 1018, 1019}, COLOR_WINDOWTEXT);
  t.MapSys({1020, 1022, 2010}, COLOR_BTNFACE);
  t.MapSys({1021, 1023}, COLOR_HIGHLIGHT);
  t.MapSys({1024}, COLOR_WINDOW);
  t.MapSys({2006}, COLOR_HIGHLIGHTTEXT);
  // The highlight text on the pushed hot face (half highlight, half window) is
  // white on light blue with most schemes, an unreadable pair: the button text.
  if (!ReadsOn(t.HT(), ColorByIndex(2003))) t.MapSys({2006}, COLOR_BTNTEXT);
  t.MapSys({2012}, COLOR_BTNSHADOW);
  t.MapNew({2007}, Mix(t.T(), t.S(), 20));
  t.MapNew({2009}, ColorByIndex(1000));
}

// Office 2003 ---------------------------------------------------------------------

namespace {

// The classic column: the system colours blended, without a visual style.
void MapOffice2003Classic(TableWriter& t) {
  const COLORREF clrFace = Mix(t.W(), t.F(), 165);
  const COLORREF clrHover = Mix(t.HL(), t.W(), 30);
  const COLORREF clrHoverFrame = Mix(t.HL(), t.W(), 50);
  const COLORREF clrMenu = Mix(t.F(), t.W(), 143);
  const COLORREF clrFaceDarker = Hls(clrFace, 0, -0.04, 0);

  t.MapNew({1000, 2000}, clrFace);
  t.MapNew({1001}, clrHover);
  t.MapNew({1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, t.Q());
  t.MapSys({1010, 1012, 1016, 1017, 1018, 1019}, COLOR_WINDOWTEXT);
  t.MapNew({1011, 1013}, RGB(0, 0, 0));
  t.MapNew({1014}, Mix(t.F(), t.W(), 50));
  t.MapSys({1015, 2010, 3001}, COLOR_BTNFACE);
  t.MapNew({1020, 1023}, Mix(t.F(), t.W(), 39));
  t.MapNew({1021, 1022}, Mix(t.F(), t.W(), 70));
  t.MapSys({1024, 3002, 3012}, COLOR_WINDOW);
  t.MapNew({2001, 2008, 3015, 3037}, clrMenu);
  t.MapNew({2002, 2011}, Mix(t.S(), t.W(), 70));
  t.MapNew({2003}, clrHoverFrame);
  t.MapSys({2004}, COLOR_HIGHLIGHT);
  t.MapNew({2005}, Mix(t.F(), t.S(), 90));
  // The highlight text where it reads on the pushed hot face, else the button
  // text: white on the light blue face is an unreadable pair.
  t.MapSys({2006}, ReadsOn(t.HT(), clrHoverFrame) ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  t.MapNew({2007}, Mix(t.T(), t.S(), 20));
  t.MapNew({2009}, clrFace);
  t.MapSys({2012, 3014, 3027, 3029, 3034}, COLOR_BTNSHADOW);
  t.MapNew({3000}, Mix(t.F(), t.W(), 222));
  t.MapNew({3003}, Hls(t.S(), 0, 0.2, 0));
  t.MapNew({3004}, Hls(t.S(), 0, 0.7, 0.1));
  t.MapNew({3005}, Hls(t.S(), 0, -0.05, 0));
  t.MapNew({3006, 3007}, Hls(clrHoverFrame, 0, 0.3, 0));
  t.MapNew({3008, 3009}, Hls(clrHoverFrame, 0, 0.6, 0));
  t.MapNew({3010}, RGB(255, 255, 255));
  t.MapNew({3011}, Hls(t.W(), 0, -0.36, -0.8));
  t.MapSys({3013}, COLOR_BTNTEXT);
  t.MapNew({3016}, Hls(clrFace, 0, 0.4, 0));
  t.MapNew({3017}, clrFaceDarker);
  t.MapNew({3018}, Mix(t.W(), clrFace, 500));
  t.MapNew({3019}, Hls(clrFaceDarker, 0, 0.3, 0));
  t.MapNew({3020}, Hls(clrFaceDarker, 0, -0.04, 0));
  t.MapNew({3021, 3022, 3023, 3024}, clrHover);
  t.MapNew({3025, 3026}, clrHoverFrame);
  t.MapSys({3028, 3031, 3033, 3036}, COLOR_3DLIGHT);
  t.MapSys({3030, 3032, 3035}, COLOR_BTNHIGHLIGHT);
  t.MapNew({3038}, Mix(t.W(), t.F(), 550));
}

// The fixed colours of the three visual-style schemes.
const SchemeColor kPanelStart = {RGB(221, 236, 254), RGB(243, 242, 231), RGB(238, 238, 244)};
const SchemeColor kPanelEnd = {RGB(74, 122, 201), RGB(190, 198, 152), RGB(177, 176, 195)};
const SchemeColor kGroupText = {RGB(0, 45, 134), RGB(90, 107, 70), RGB(92, 91, 121)};
const SchemeColor kGroupLight = {RGB(196, 219, 249), RGB(210, 223, 174), RGB(207, 207, 222)};
const SchemeColor kGroupDark = {RGB(101, 143, 224), RGB(161, 176, 128), RGB(169, 168, 191)};
const SchemeColor kMenuBorder = {RGB(0, 45, 150), RGB(117, 141, 94), RGB(124, 124, 148)};
const SchemeColor kIconColumn1 = {RGB(227, 239, 255), RGB(255, 255, 237), RGB(249, 249, 255)};
const SchemeColor kIconColumn2 = {RGB(202, 225, 252), RGB(206, 219, 167), RGB(225, 226, 236)};
const SchemeColor kIconColumn3 = {RGB(135, 173, 228), RGB(184, 199, 146), RGB(159, 157, 185)};
const SchemeColor kRareColumn1 = {RGB(203, 221, 246), RGB(230, 230, 209), RGB(215, 215, 226)};
const SchemeColor kRareColumn2 = {RGB(161, 196, 248), RGB(186, 200, 143), RGB(184, 185, 202)};
const SchemeColor kRareColumn3 = {RGB(121, 161, 220), RGB(164, 180, 120), RGB(128, 126, 158)};

// The fill base lightened and warmed: the Office 2003 menu tint.
COLORREF MenuTint(COLORREF clrB1) {
  COLORREF x = Hls(clrB1, 0, 0.95, -0.05);
  int r = GetRValue(x), g = GetGValue(x), b = GetBValue(x);
  r += ::MulDiv(255 - r, 40, 100);
  g += ::MulDiv(255 - g, 20, 100);
  return RGB(r, g, b);
}

// The visual-style column except the panel and group colours 1014-1023.
void MapOffice2003Themed(TableWriter& t, INT nScheme, COLORREF b1, COLORREF b2) {
  const COLORREF clrFace = Hls(b1, 0, 0.2, 0);
  const COLORREF clrEdge = Hls(b1, 0, -0.25, 0);
  const bool bSilver = nScheme == 3;

  t.MapNew({1000, 2000}, clrFace);
  t.MapNew({1001}, Hls(b2, 0.02, 0.6, 0.45));
  t.MapNew({1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 2008}, clrEdge);
  t.MapSys({1010, 1011}, COLOR_WINDOWTEXT);
  t.MapNew({1012, 1013}, RGB(0, 0, 0));
  t.MapSys({1024}, COLOR_WINDOW);
  t.MapNew({2001}, Hls(MenuTint(b1), 0, 0.06, 0.05));
  t.MapNew({2002, 2011}, Scale(b1, 857));
  t.MapNew({2003}, Hls(b2, 0, -0.3, 0.45));
  t.MapNew({2004}, Hls(Hls(clrFace, 0, -0.25, 0.1), 0, -0.5, 0));
  t.MapNew({2005}, Scale(b1, 995));
  t.MapSys({2006}, COLOR_BTNTEXT);
  t.MapNew({2007}, kMenuBorder.For(nScheme));
  t.MapNew({2009}, Hls(b1, 0, 0.5, 0));
  t.MapSys({2010}, COLOR_BTNFACE);
  t.MapSys({2012, 3014}, COLOR_BTNSHADOW);
  t.MapNew({3000}, bSilver ? Hls(b1, 0, 0.845, 0.1) : Hls(b1, 0, 0.43, 0));
  t.MapNew({3001}, bSilver ? Hls(b1, 0, 0.45, 0.1) : Hls(b1, 0.02, 0.07, 0));
  t.MapNew({3002}, Hls(b1, 0, 0.95, 0));
  t.MapNew({3003, 3005}, Hls(b1, 0, -0.6, 0));
  t.MapNew({3004}, Hls(b1, 0, -0.1, 0));
  t.MapNew({3006}, Hls(b2, 0, 0.85, 0));
  t.MapNew({3007}, Hls(b2, 0, -0.05, 0));
  t.MapNew({3008}, Hls(b2, 0, 0.3, 0));
  t.MapNew({3009}, Hls(b2, 0, -0.3, 0));
  t.MapNew({3010}, Hls(b1, 0, 0.98, 0));
  t.MapNew({3011}, Hls(b1, 0, -0.45, 0));
  t.MapNew({3012}, Hls(b1, 0, 0.97, 0));
  t.MapNew({3013}, Hls(b1, 0, -0.97, 0));
  t.MapNew({3015, 3037}, kIconColumn1.For(nScheme));
  t.MapNew({3016}, kIconColumn2.For(nScheme));
  t.MapNew({3017, 3038}, kIconColumn3.For(nScheme));
  t.MapNew({3018}, kRareColumn1.For(nScheme));
  t.MapNew({3019}, kRareColumn2.For(nScheme));
  t.MapNew({3020}, kRareColumn3.For(nScheme));
  t.MapNew({3021}, Hls(b2, 0.05, 0.75, 0));
  t.MapNew({3022}, Hls(b2, -0.05, -0.02, 0));
  t.MapNew({3023, 3026}, Hls(b2, 0.02, 0.4, 0));
  t.MapNew({3024, 3025}, Hls(b2, -0.07, -0.31, 0));
  t.MapNew({3027, 3034}, Hls(b1, 0.1, -0.55, 0));
  t.MapNew({3028}, Hls(b1, 0.02, -0.23, -0.25));
  t.MapNew({3029}, Hls(b1, 0.05, -0.6, 0));
  t.MapNew({3030, 3032}, Hls(b1, 0, 0.45, 0));
  // The base through the colour model and back: not always the base itself.
  t.MapNew({3031, 3033}, Hls(b1, 0, 0, 0));
  t.MapNew({3035}, Hls(b1, 0, 0.55, 0.2));
  t.MapNew({3036}, Hls(b1, 0, -0.13, -0.15));
}

void MapOffice2003ThemedPanels(TableWriter& t, INT nScheme) {
  t.MapNew({1014}, kPanelStart.For(nScheme));
  t.MapNew({1015}, kPanelEnd.For(nScheme));
  t.MapNew({1016, 1017, 1018, 1019}, kGroupText.For(nScheme));
  t.MapNew({1020, 1023}, kGroupLight.For(nScheme));
  t.MapNew({1021, 1022}, kGroupDark.For(nScheme));
}

}  // namespace

// Points the gradient button faces and the tool-bar separator at the
// visual-style colours.
void CExtPaintManagerOffice2003::UseVisualStyleHotColors() {
  for (INT i = 0; i < 6; ++i) m_arrHotColorIds[i] = 3021 + i;
  m_nChevronColorId = 3005;
}

// Replaces the painter's own copies of the five 3D colours; the platform's
// values come back with the next RefreshSystemResources.
void CExtPaintManagerOffice2003::ReplaceSystemEdgeColors(COLORREF clrFace,
                                                          COLORREF clrLight,
                                                          COLORREF clrHighlight,
                                                          COLORREF clrShadow,
                                                          COLORREF clrDkShadow) {
  InstallColor(clrFace, COLOR_BTNFACE);
  InstallColor(clrLight, COLOR_3DLIGHT);
  InstallColor(clrHighlight, COLOR_BTNHIGHLIGHT);
  InstallColor(clrShadow, COLOR_BTNSHADOW);
  InstallColor(clrDkShadow, COLOR_3DDKSHADOW);
}

void CExtPaintManagerOffice2003::BuildColorTable() {
  for (INT i = 0; i < 6; ++i) m_arrHotColorIds[i] = -1;
  m_nChevronColorId = -1;
  g_PaintManagerHolder.m_nOptions &= ~kOptionTaskBandColors;
  g_PaintManagerHolder.DetectVisualStyle();

  CExtPaintManagerXP::BuildColorTable();
  TableWriter t(*this);

  if (GetScreenBitsPerPixel() <= 8) {
    t.MapNew({3014}, t.S());
    return;
  }

  COLORREF b1 = 0, b2 = 0;
  if (UsesVisualStyleColors() && GetVisualStyleBaseColors(&b1, &b2)) {
    INT nScheme = GetVisualStyleColorScheme();
    MapOffice2003Themed(t, nScheme, b1, b2);
    UseVisualStyleHotColors();
    ReplaceSystemEdgeColors(b1, Hls(b1, 0, 0.45, 0.1), Hls(b1, 0, 0.75, 0),
                            Hls(b1, 0, -0.45, 0.1), Hls(b1, 0, -0.75, 0));
    MapOffice2003ThemedPanels(t, nScheme);
  } else {
    MapOffice2003Classic(t);
  }
}

// Visual Studio 2005 ----------------------------------------------------------------

namespace {

const SchemeColor kCaptionInactive = {RGB(204, 199, 186), RGB(204, 199, 186), RGB(240, 240, 245)};
const SchemeColor kCaptionActiveStart = {RGB(59, 128, 237), RGB(182, 195, 146), RGB(211, 212, 221)};
const SchemeColor kCaptionActiveEnd = {RGB(49, 106, 197), RGB(145, 160, 117), RGB(166, 165, 191)};

void MapStudio2005Blue(TableWriter& t, COLORREF b1, COLORREF b2) {
  const COLORREF y = MenuTint(b1);
  t.MapNew({1000, 2000, 2009}, b1);
  t.MapNew({1001, 3006, 3007, 3021, 3022}, Hls(b2, 0, 0.7, 0));
  t.MapNew({1002, 1003, 1004, 1005, 1008, 1009, 2001, 2008}, y);
  t.MapNew({2003, 3008, 3009, 3023, 3024, 3025, 3026}, Hls(b2, 0, 0.5, 0));
  t.MapNew({2004}, b2);
  t.MapNew({2007}, RGB(138, 134, 122));
  t.MapNew({3000}, Hls(b1, 0, 0.8, 0));
  t.MapNew({3001}, Hls(b1, 0, 0.15, 0));
  t.MapNew({3003}, Hls(b1, 0, -0.2, 0));
  t.MapNew({3004}, Hls(b1, 0, 0.6, 0));
  t.MapNew({3005}, Hls(b1, 0, -0.4, -0.4));
  t.MapNew({3011}, Hls(b1, 0, -0.4, 0));
  t.MapNew({3015, 3037}, RGB(252, 252, 249));
  t.MapNew({3016}, RGB(246, 244, 236));
  t.MapNew({3017, 3038}, RGB(186, 186, 160));
  t.MapNew({3018}, RGB(245, 245, 241));
  t.MapNew({3019}, RGB(222, 222, 209));
  t.MapNew({3020}, RGB(165, 165, 127));
}

}  // namespace

void CExtPaintManagerStudio2005::BuildColorTable() {
  CExtPaintManagerOffice2003::BuildColorTable();
  if (GetScreenBitsPerPixel() <= 8) return;
  TableWriter t(*this);

  INT nScheme = GetVisualStyleColorScheme();
  if (!UsesVisualStyleColors() && nScheme != 2) {
    t.MapSys({4000}, COLOR_INACTIVECAPTION);
    t.MapSys({4001, 4002}, COLOR_ACTIVECAPTION);
  } else {
    if (nScheme != 2 && nScheme != 3) {
      COLORREF b1 = 0, b2 = 0;
      GetVisualStyleBaseColors(&b1, &b2);
      MapStudio2005Blue(t, b1, b2);
      UseVisualStyleHotColors();
      ReplaceSystemEdgeColors(b1, Hls(b1, 0, 0.1, 0), Hls(b1, 0, 0.95, 0),
                              Hls(b1, 0, -0.3, -0.5), Hls(b1, 0, -0.7, -0.5));
    }
    t.MapNew({4000}, kCaptionInactive.For(nScheme));
    t.MapNew({4001}, kCaptionActiveStart.For(nScheme));
    t.MapNew({4002}, kCaptionActiveEnd.For(nScheme));
  }

  // Panels and group captions from the (possibly replaced) face and shadow.
  t.MapNew({1014}, Mix(t.F(), t.W(), 50));
  t.MapNew({1015, 1021, 1022}, Mix(t.S(), t.W(), 60));
  t.MapSys({1016, 1017, 1018, 1019}, COLOR_WINDOWTEXT);
  t.MapNew({1020, 1023}, Mix(t.F(), t.W(), 39));
}
