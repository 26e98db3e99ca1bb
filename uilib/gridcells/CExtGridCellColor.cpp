#include "uilib/gridcells/CExtGridCellColor.h"

#include "uilib/dialogs/CExtScrollItemWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/GridCellButtonSteps.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtColorDlg.h"

#include <oleauto.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_SERIAL(CExtGridCellColor, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

const COLORREF CExtGridCellColor::RANDOM_COLOR = COLORREF(-100);
CExtGridCellColor::PFN_RANDOM CExtGridCellColor::g_pfnRandom = &std::rand;

namespace {

using namespace grid_cell_steps;

struct NamedColor {
  const char* m_pszName;
  COLORREF m_clr;
};

// The named colours, then the palette's; the first name of a colour is the
// one shown, the first colour of a name the one read.
const NamedColor g_arrNamed[128] = {
    {"Snow", RGB(0xFF, 0xFA, 0xFA)},
    {"GhostWhite", RGB(0xF8, 0xF8, 0xFF)},
    {"WhiteSmoke", RGB(0xF5, 0xF5, 0xF5)},
    {"Gainsboro", RGB(0xDC, 0xDC, 0xDC)},
    {"FloralWhite", RGB(0xFF, 0xFA, 0xF0)},
    {"OldLace", RGB(0xFD, 0xF5, 0xE6)},
    {"Linen", RGB(0xFA, 0xF0, 0xE6)},
    {"AntiqueWhite", RGB(0xFA, 0xEB, 0xD7)},
    {"PapayaWhip", RGB(0xFF, 0xEF, 0xD5)},
    {"BlanchedAlmond", RGB(0xFF, 0xEB, 0xCD)},
    {"Bisque", RGB(0xFF, 0xFA, 0xF0)},
    {"PeachPuff", RGB(0xFF, 0xDA, 0xB9)},
    {"NavajoWhite", RGB(0xFF, 0xDE, 0xAD)},
    {"Moccasin", RGB(0xFF, 0xE4, 0xB5)},
    {"Cornsilk", RGB(0xFF, 0xF8, 0xDC)},
    {"Ivory", RGB(0xFF, 0xFF, 0xF0)},
    {"LemonChiffon", RGB(0xFF, 0xFA, 0xCD)},
    {"Seashell", RGB(0xFF, 0xF5, 0xEE)},
    {"Honeydew", RGB(0xF0, 0xFF, 0xF0)},
    {"MintCream", RGB(0xF5, 0xFF, 0xFA)},
    {"Azure", RGB(0xF0, 0xFF, 0xFF)},
    {"AliceBlue", RGB(0xF0, 0xF8, 0xFF)},
    {"lavender", RGB(0xE6, 0xE6, 0xFA)},
    {"LavenderBlush", RGB(0xFF, 0xF0, 0xF5)},
    {"MistyRose", RGB(0xFF, 0xE4, 0xE1)},
    {"White", RGB(0xFF, 0xFF, 0xFF)},
    {"Black", RGB(0x00, 0x00, 0x00)},
    {"DarkSlateGray", RGB(0x2F, 0x4F, 0x4F)},
    {"LightSlateGray", RGB(0x77, 0x88, 0x99)},
    {"Grey", RGB(0xBE, 0xBE, 0xBE)},
    {"LightGray", RGB(0xD3, 0xD3, 0xD3)},
    {"MidnightBlue", RGB(0x19, 0x19, 0x70)},
    {"CornflowerBlue", RGB(0x64, 0x95, 0xED)},
    {"DarkSlateBlue", RGB(0x48, 0x3D, 0x8B)},
    {"SlateBlue", RGB(0x6A, 0x5A, 0xCD)},
    {"MediumSlateBlue", RGB(0x7B, 0x68, 0xEE)},
    {"LightSlateBlue", RGB(0x84, 0x70, 0xFF)},
    {"NavyBlue", RGB(0x00, 0x00, 0x80)},
    {"DimGrey", RGB(0x69, 0x69, 0x69)},
    {"SlateGrey", RGB(0x70, 0x80, 0x90)},
    {"MediumBlue", RGB(0x00, 0x00, 0xCD)},
    {"RoyalBlue", RGB(0x41, 0x69, 0xE1)},
    {"Blue", RGB(0x00, 0x00, 0xFF)},
    {"DodgerBlue", RGB(0x1E, 0x90, 0xFF)},
    {"DeepSkyBlue", RGB(0x00, 0xBF, 0xFF)},
    {"SkyBlue", RGB(0x87, 0xCE, 0xEB)},
    {"LightSkyBlue", RGB(0x87, 0xCE, 0xFA)},
    {"SteelBlue", RGB(0x46, 0x82, 0xB4)},
    {"LightSteelBlue", RGB(0xB0, 0xC4, 0xDE)},
    {"LightBlue", RGB(0xAD, 0xD8, 0xE6)},
    {"PowderBlue", RGB(0xB0, 0xE0, 0xE6)},
    {"PaleTurquoise", RGB(0xAF, 0xEE, 0xEE)},
    {"DarkTurquoise", RGB(0x00, 0xCE, 0xD1)},
    {"MediumTurquoise", RGB(0x48, 0xD1, 0xCC)},
    {"Turquoise", RGB(0x40, 0xE0, 0xD0)},
    {"Cyan", RGB(0x00, 0xFF, 0xFF)},
    {"LightCyan", RGB(0xE0, 0xFF, 0xFF)},
    {"CadetBlue", RGB(0x5F, 0x9E, 0xA0)},
    {"MediumAquamarine", RGB(0x66, 0xCD, 0xAA)},
    {"Aquamarine", RGB(0x7F, 0xFF, 0xD4)},
    {"DarkGreen", RGB(0x00, 0x64, 0x00)},
    {"DarkOliveGreen", RGB(0x55, 0x6B, 0x2F)},
    {"DarkSeaGreen", RGB(0x8F, 0xBC, 0x8F)},
    {"SeaGreen", RGB(0x2E, 0x8B, 0x57)},
    {"MediumSeaGreen", RGB(0x3C, 0xB3, 0x71)},
    {"LightSeaGreen", RGB(0x20, 0xB2, 0xAA)},
    {"PaleGreen", RGB(0x98, 0xFB, 0x98)},
    {"SpringGreen", RGB(0x00, 0xFF, 0x7F)},
    {"LawnGreen", RGB(0x7C, 0xFC, 0x00)},
    {"Green", RGB(0x00, 0xFF, 0x00)},
    {"Chartreuse", RGB(0x7F, 0xFF, 0x00)},
    {"MedSpringGreen", RGB(0x00, 0xFA, 0x9A)},
    {"GreenYellow", RGB(0xAD, 0xFF, 0x2F)},
    {"LimeGreen", RGB(0x32, 0xCD, 0x32)},
    {"YellowGreen", RGB(0x9A, 0xCD, 0x32)},
    {"ForestGreen", RGB(0x22, 0x8B, 0x22)},
    {"OliveDrab", RGB(0x6B, 0x8E, 0x23)},
    {"DarkKhaki", RGB(0xBD, 0xB7, 0x6B)},
    {"PaleGoldenrod", RGB(0xEE, 0xE8, 0xAA)},
    {"LtGoldenrodYello", RGB(0xFA, 0xFA, 0xD2)},
    {"LightYellow", RGB(0xFF, 0xFF, 0xE0)},
    {"Yellow", RGB(0xFF, 0xFF, 0x00)},
    {"Gold", RGB(0xFF, 0xD7, 0x00)},
    {"LightGoldenrod", RGB(0xEE, 0xDD, 0x82)},
    {"Goldenrod", RGB(0xDA, 0xA5, 0x20)},
    {"DarkGoldenrod", RGB(0xB8, 0x86, 0x0B)},
    {"RosyBrown", RGB(0xBC, 0x8F, 0x8F)},
    {"IndianRed", RGB(0xCD, 0x5C, 0x5C)},
    {"SaddleBrown", RGB(0x8B, 0x45, 0x13)},
    {"Sienna", RGB(0xA0, 0x52, 0x2D)},
    {"Peru", RGB(0xCD, 0x85, 0x3F)},
    {"Burlywood", RGB(0xDE, 0xB8, 0x87)},
    {"Beige", RGB(0xF5, 0xF5, 0xDC)},
    {"Wheat", RGB(0xF5, 0xDE, 0xB3)},
    {"SandyBrown", RGB(0xF4, 0xA4, 0x60)},
    {"Tan", RGB(0xD2, 0xB4, 0x8C)},
    {"Chocolate", RGB(0xD2, 0x69, 0x1E)},
    {"Firebrick", RGB(0xB2, 0x22, 0x22)},
    {"Brown", RGB(0xA5, 0x2A, 0x2A)},
    {"DarkSalmon", RGB(0xE9, 0x96, 0x7A)},
    {"Salmon", RGB(0xFA, 0x80, 0x72)},
    {"LightSalmon", RGB(0xFF, 0xA0, 0x7A)},
    {"Orange", RGB(0xFF, 0xA5, 0x00)},
    {"DarkOrange", RGB(0xFF, 0x8C, 0x00)},
    {"Coral", RGB(0xFF, 0x7F, 0x50)},
    {"LightCoral", RGB(0xF0, 0x80, 0x80)},
    {"Tomato", RGB(0xFF, 0x63, 0x47)},
    {"OrangeRed", RGB(0xFF, 0x45, 0x00)},
    {"Red", RGB(0xFF, 0x00, 0x00)},
    {"HotPink", RGB(0xFF, 0x69, 0xB4)},
    {"DeepPink", RGB(0xFF, 0x14, 0x93)},
    {"Pink", RGB(0xFF, 0xC0, 0xCB)},
    {"MediumVioletRed", RGB(0xC7, 0x15, 0x85)},
    {"VioletRed", RGB(0xD0, 0x20, 0x90)},
    {"Magenta", RGB(0xFF, 0x00, 0xFF)},
    {"Violet", RGB(0xEE, 0x82, 0xEE)},
    {"Plum", RGB(0xDD, 0xA0, 0xDD)},
    {"LightPink", RGB(0xFF, 0xB6, 0xC1)},
    {"PaleVioletRed", RGB(0xDB, 0x70, 0x93)},
    {"Maroon", RGB(0xB0, 0x30, 0x60)},
    {"Orchid", RGB(0xDA, 0x70, 0xD6)},
    {"MediumOrchid", RGB(0xBA, 0x55, 0xD3)},
    {"DarkOrchid", RGB(0x99, 0x32, 0xCC)},
    {"DarkViolet", RGB(0x94, 0x00, 0xD3)},
    {"BlueViolet", RGB(0x8A, 0x2B, 0xE2)},
    {"Purple", RGB(0xA0, 0x20, 0xF0)},
    {"MediumPurple", RGB(0x93, 0x70, 0xDB)},
    {"Thistle", RGB(0xD8, 0xBF, 0xD8)},
};

const NamedColor g_arrPalette[40] = {
    {"Black", RGB(0x00, 0x00, 0x00)},
    {"Brown", RGB(0xA5, 0x2A, 0x00)},
    {"DarkOliveGreen", RGB(0x00, 0x40, 0x40)},
    {"DarkGreen", RGB(0x00, 0x55, 0x00)},
    {"DarkTeal", RGB(0x00, 0x00, 0x5E)},
    {"DarkBlue", RGB(0x00, 0x00, 0x8B)},
    {"Indigo", RGB(0x4B, 0x00, 0x82)},
    {"DarkGrey", RGB(0x28, 0x28, 0x28)},
    {"DarkRed", RGB(0x8B, 0x00, 0x00)},
    {"Orange", RGB(0xFF, 0x68, 0x20)},
    {"DarkYellow", RGB(0x8B, 0x8B, 0x00)},
    {"Green", RGB(0x00, 0x93, 0x00)},
    {"Teal", RGB(0x38, 0x8E, 0x8E)},
    {"Blue", RGB(0x00, 0x00, 0xFF)},
    {"Blue-Grey", RGB(0x7B, 0x7B, 0xC0)},
    {"Grey-50", RGB(0x66, 0x66, 0x66)},
    {"Red", RGB(0xFF, 0x00, 0x00)},
    {"LightOrange", RGB(0xFF, 0xAD, 0x5B)},
    {"Lime", RGB(0x32, 0xCD, 0x32)},
    {"SeaGreen", RGB(0x3C, 0xB3, 0x71)},
    {"Aqua", RGB(0x7F, 0xFF, 0xD4)},
    {"LightBlue", RGB(0x7D, 0x9E, 0xC0)},
    {"Violet", RGB(0x80, 0x00, 0x80)},
    {"Grey-40", RGB(0x7F, 0x7F, 0x7F)},
    {"Pink", RGB(0xFF, 0xC0, 0xCB)},
    {"Gold", RGB(0xFF, 0xD7, 0x00)},
    {"Yellow", RGB(0xFF, 0xFF, 0x00)},
    {"BrightGreen", RGB(0x00, 0xFF, 0x00)},
    {"Turquoise", RGB(0x40, 0xE0, 0xD0)},
    {"Skyblue", RGB(0xC0, 0xFF, 0xFF)},
    {"Plum", RGB(0x48, 0x00, 0x48)},
    {"LightGrey", RGB(0xC0, 0xC0, 0xC0)},
    {"Rose", RGB(0xFF, 0xE4, 0xE1)},
    {"Tan", RGB(0xD2, 0xB4, 0x8C)},
    {"LightYellow", RGB(0xFF, 0xFF, 0xE0)},
    {"PaleGreen ", RGB(0x98, 0xFB, 0x98)},
    {"PaleTurquoise", RGB(0xAF, 0xEE, 0xEE)},
    {"PaleBlue", RGB(0x68, 0x83, 0x8B)},
    {"Lavender", RGB(0xE6, 0xE6, 0xFA)},
    {"White", RGB(0xFF, 0xFF, 0xFF)},
};

// A number of a colour text: values of 255 and more are 255, smaller ones
// give their low byte (so -1 is 255). Out-of-range texts saturate rather
// than overflow.
BYTE ChannelOf(const CString& strPart) {
  const long n = std::strtol(strPart, NULL, 10);
  if (n >= 255) return 255;
  return BYTE(n & 0xFF);
}

INT ToByte255(double lf) {
  const INT n = INT(lf * 255.0 + 0.5);
  return std::min(n, 255);
}

}  // namespace

// COLOR_DATA --------------------------------------------------------------------------------------

CExtGridCellColor::COLOR_DATA::COLOR_DATA(COLORREF clr, bool bKeepTopByte) : m_nFlags(0) {
  m_arrValue[0] = bKeepTopByte ? BYTE(clr >> 24) : BYTE(0);
  m_arrValue[1] = GetBValue(clr);
  m_arrValue[2] = GetGValue(clr);
  m_arrValue[3] = GetRValue(clr);
  m_mapColorToName.InitHashTable(17);
  const auto enter = [this](const NamedColor& entry) {
    CString strName;
    if (!m_mapColorToName.Lookup(entry.m_clr, strName) || strName.IsEmpty())
      m_mapColorToName.SetAt(entry.m_clr, entry.m_pszName);
    CString strLower(entry.m_pszName);
    strLower.MakeLower();
    COLORREF clrKnown = COLORREF(-1);
    if (!m_mapNameToColor.Lookup(strLower, clrKnown) || clrKnown == COLORREF(-1))
      m_mapNameToColor.SetAt(strLower, entry.m_clr);
  };
  for (const NamedColor& entry : g_arrNamed) enter(entry);
  for (const NamedColor& entry : g_arrPalette) enter(entry);
}

COLORREF CExtGridCellColor::COLOR_DATA::GetValue() const {
  return COLORREF(m_arrValue[0]) << 24 | COLORREF(m_arrValue[1]) << 16 | COLORREF(m_arrValue[2]) << 8 |
         COLORREF(m_arrValue[3]);
}

COLORREF CExtGridCellColor::COLOR_DATA::GetResolved() const {
  const COLORREF clr = GetValue();
  return (m_nFlags & FLAG_SYSTEM_COLOR) != 0 ? ::GetSysColor(int(clr)) : clr;
}

void CExtGridCellColor::COLOR_DATA::SetValue(COLORREF clr) {
  m_arrValue[0] = BYTE(clr >> 24);
  m_arrValue[1] = BYTE(clr >> 16);
  m_arrValue[2] = BYTE(clr >> 8);
  m_arrValue[3] = BYTE(clr);
  m_nFlags &= BYTE(~FLAG_SYSTEM_COLOR);
}

bool CExtGridCellColor::COLOR_DATA::LookupName(COLORREF clr, CString& strName) const {
  return m_mapColorToName.Lookup(clr, strName) && !strName.IsEmpty();
}

bool CExtGridCellColor::COLOR_DATA::LookupColor(LPCSTR sLowerName, COLORREF& clr) const {
  COLORREF clrFound = COLORREF(-1);
  if (!m_mapNameToColor.Lookup(sLowerName, clrFound) || clrFound == COLORREF(-1)) return false;
  clr = clrFound;
  return true;
}

// The cell ----------------------------------------------------------------------------------------

CExtGridCellColor::CExtGridCellColor(CExtGridDataProvider* pDataProvider, COLORREF clr, INT nBoxWidth,
                                     INT nBoxHeight, bool bRandomButton, bool bCustomButton, bool bDefaultButton)
    : CExtGridCellEx(pDataProvider),
      m_data(clr, true),
      m_nButtons(0),
      m_sRandomButtonText("Random Color"),
      m_clrDefault(COLORREF(-1)),
      m_nTextMode(TEXT_NAME),
      m_sizeBox(nBoxWidth, nBoxHeight) {
  if (bRandomButton) m_nButtons |= BUTTON_RANDOM;
  if (bCustomButton) m_nButtons |= BUTTON_CUSTOM;
  if (bDefaultButton) m_nButtons |= BUTTON_DEFAULT;
  // Both share the popup's one button: the default button stays.
  if (bRandomButton && bDefaultButton) m_nButtons &= BYTE(~BUTTON_RANDOM);
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
}

CExtGridCellColor::~CExtGridCellColor() {}

void CExtGridCellColor::SetSysColorIndex(INT nIndex) {
  m_data.SetValue(COLORREF(nIndex));
  m_data.m_nFlags |= COLOR_DATA::FLAG_SYSTEM_COLOR;
}

void CExtGridCellColor::GetListSeparator(CString& strSeparator) const {
  char sz[4] = {0, 0, 0, 0};
  const int n = g_ResourceManager->QueryLocaleInfo(LOCALE_SLIST, sz, 4);
  sz[3] = 0;
  strSeparator = n > 0 ? sz : "";
  if (strSeparator.IsEmpty()) strSeparator = ";";
}

void CExtGridCellColor::FormatColor(CString& strText, COLORREF clr) const {
  strText.Empty();
  CString strSep;
  GetListSeparator(strSep);
  const LPCSTR S = strSep;
  const int R = GetRValue(clr), G = GetGValue(clr), B = GetBValue(clr), A = int((clr >> 24) & 0xFF);
  char sz[160];
  sz[0] = 0;
  CString strName;
  switch (m_nTextMode) {
    case TEXT_NAME:
      if (m_data.LookupName(clr, strName)) {
        strText = strName;
        return;
      }
      [[fallthrough]];  // without a name, the numbers
    case TEXT_RGB:
      std::snprintf(sz, sizeof sz, "%d%s %d%s %d", R, S, G, S, B);
      break;
    case TEXT_HEX:
      std::snprintf(sz, sizeof sz, "%02X%02X%02X", R, G, B);
      break;
    case TEXT_NAME_ALPHA:
      if (m_data.LookupName(clr & 0x00FFFFFF, strName)) {
        std::snprintf(sz, sizeof sz, "%s%s %d", static_cast<LPCSTR>(strName), S, A);
        break;
      }
      // fall through
    case TEXT_RGBA:
      std::snprintf(sz, sizeof sz, "%d%s %d%s %d%s %d", R, S, G, S, B, S, A);
      break;
    case TEXT_HEX_ALPHA:
      std::snprintf(sz, sizeof sz, "%02X%02X%02X%02X", R, G, B, A);
      break;
    case TEXT_HSL: {
      double lfHue = 0.0, lfSaturation = 0.0, lfLightness = 0.0;
      CExtBitmap::RgbToHls(clr & 0x00FFFFFF, &lfHue, &lfSaturation, &lfLightness);
      std::snprintf(sz, sizeof sz, "%d%s %d%s %d", ToByte255(lfHue), S, ToByte255(lfSaturation), S,
                    ToByte255(lfLightness));
      break;
    }
    case TEXT_CMY: {
      const COLORREF clrInv = CExtBitmap::InvertColor(clr & 0x00FFFFFF);
      std::snprintf(sz, sizeof sz, "%d%s %d%s %d", GetRValue(clrInv), S, GetGValue(clrInv), S,
                    GetBValue(clrInv));
      break;
    }
    default:
      break;  // form 0 (and unknown forms) show nothing
  }
  strText = sz;
}

bool CExtGridCellColor::ParseColor(LPCSTR sText, COLORREF& clr) const {
  if (sText == NULL || m_nTextMode <= TEXT_NONE || m_nTextMode > TEXT_CMY) return false;
  CString strText(sText);
  strText.Remove(' ');
  CString strSep;
  GetListSeparator(strSep);
  const INT nSep = strSep.GetLength();
  CString strLower(strText);
  strLower.MakeLower();
  if (m_nTextMode == TEXT_NAME && m_data.LookupColor(strLower, clr)) return true;
  if (m_nTextMode == TEXT_NAME_ALPHA) {
    const int nAt = strLower.Find(strSep);
    const CString strName = nAt >= 0 ? strLower.Left(nAt) : strLower;
    const BYTE nAlpha = nAt >= 0 ? ChannelOf(strLower.Mid(nAt + nSep)) : BYTE(0);
    COLORREF clrNamed = 0;
    if (m_data.LookupColor(strName, clrNamed)) {
      clr = (clrNamed & 0x00FFFFFF) | COLORREF(nAlpha) << 24;
      return true;
    }
  }
  if (m_nTextMode == TEXT_HEX || m_nTextMode == TEXT_HEX_ALPHA) {
    CString strHex(strText);
    strHex.Replace(strSep, "");
    if (strHex.IsEmpty()) return false;
    char* pEnd = NULL;
    const LPCSTR pStart = strHex;
    const unsigned long n = std::strtoul(pStart, &pEnd, 16);
    if (pEnd == pStart || pEnd == NULL || *pEnd != 0) return false;
    const DWORD dw = DWORD(n);
    if (m_nTextMode == TEXT_HEX_ALPHA)
      clr = RGB(BYTE(dw >> 24), BYTE(dw >> 16), BYTE(dw >> 8)) | COLORREF(dw & 0xFF) << 24;
    else
      clr = RGB(BYTE(dw >> 16), BYTE(dw >> 8), BYTE(dw));
    return true;
  }
  // The numbers, cut at the separator.
  if (strText.IsEmpty() || nSep == 0) return false;
  const bool bFour = m_nTextMode == TEXT_RGBA || m_nTextMode == TEXT_NAME_ALPHA;
  CString arrParts[4];
  const int nParts = bFour ? 4 : 3;
  int nFrom = 0;
  for (int i = 0; i < nParts - 1; ++i) {
    const int nAt = strText.Find(strSep, nFrom);
    if (nAt < 0) return false;
    arrParts[i] = strText.Mid(nFrom, nAt - nFrom);
    if (arrParts[i].IsEmpty()) return false;
    nFrom = nAt + nSep;
  }
  arrParts[nParts - 1] = strText.Mid(nFrom);
  BYTE arrValues[4] = {0, 0, 0, 0};
  for (int i = 0; i < nParts; ++i) arrValues[i] = arrParts[i].IsEmpty() ? BYTE(0) : ChannelOf(arrParts[i]);
  switch (m_nTextMode) {
    case TEXT_HSL: {
      const double lfHue = std::min(1.0, (arrValues[0] + 0.5) / 255.0);
      const double lfSaturation = std::min(1.0, (arrValues[1] + 0.5) / 255.0);
      const double lfLightness = std::min(1.0, (arrValues[2] + 0.5) / 255.0);
      clr = CExtBitmap::HlsToRgb(lfHue, lfLightness, lfSaturation) & 0x00FFFFFF;
      return true;
    }
    case TEXT_CMY:
      clr = RGB(255 - arrValues[0], 255 - arrValues[1], 255 - arrValues[2]);
      return true;
    default:
      clr = RGB(arrValues[0], arrValues[1], arrValues[2]);
      if (bFour) clr |= COLORREF(arrValues[3]) << 24;
      return true;
  }
}

void CExtGridCellColor::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  FormatColor(strCopy, m_data.GetResolved());
}

void CExtGridCellColor::SetText(LPCSTR str, bool) {
  COLORREF clr = 0;
  if (ParseColor(str, clr)) m_data.SetValue(clr);
}

HRESULT CExtGridCellColor::ParseText(LPCSTR sText) const {
  COLORREF clr = 0;
  return ParseColor(sText, clr) ? S_OK : E_FAIL;
}

void CExtGridCellColor::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  varCopy.vt = VT_UINT;
  varCopy.uintVal = UINT(m_data.GetResolved());
}

CSize CExtGridCellColor::GetIconSize() {
  return CSize(std::max<LONG>(0, m_sizeBox.cx), std::max<LONG>(0, m_sizeBox.cy));
}

CRect CExtGridCellColor::QueryContentMargins(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                             DWORD) const {
  return CRect(m_sizeBox.cx > 0 ? 3 : 1, 1, 1, 1);
}

bool CExtGridCellColor::PaintIcon(CExtCmdIcon*, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG,
                                  LONG, LONG, LONG, INT, INT, const RECT&, const RECT&, const RECT&, DWORD,
                                  DWORD) const {
  if (::IsRectEmpty(&rcIcon)) return false;
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) {
    dc.FillSolidRect(&rcIcon, const_cast<CExtGridWnd&>(wndGrid).GetItemColor(COLOR_BTNFACE));
    const COLORREF arrColors[2] = {0, RGB(0, 0, 0)};
    g_PaintManager->DrawIndexedGlyphCentered(
        dc, rcIcon, *CExtPaintManager::g_StockGlyphs[CExtPaintManager::STOCK_GLYPH_HELP], arrColors);
  } else {
    dc.FillSolidRect(&rcIcon, m_data.GetResolved() & 0x00FFFFFF);
  }
  dc.Draw3dRect(&rcIcon, RGB(0, 0, 0), RGB(0, 0, 0));
  return true;
}

bool CExtGridCellColor::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                  LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                  INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                  const RECT& rcCell, const RECT& rcInplaceControl) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  if (pMsg != NULL && pMsg->hwnd == hWndInplaceControl && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4) {
    INT nButton = -1;
    if ((GetStyle() & __EGCS_BUTTON_DROPDOWN) != 0 && IsButtonEnabled(1))
      nButton = 1;
    else if ((GetStyle() & __EGCS_BUTTON_ELLIPSIS) != 0 && IsButtonEnabled(0))
      nButton = 0;
    if (nButton >= 0 && PressButtonAfterEdit(*this, hWndInplaceControl, wndGrid, nButton)) return true;
  }
  return CExtGridCellEx::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo,
                                                   nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                                   rcInplaceControl);
}

bool CExtGridCellColor::ChooseInDialog(CExtGridWnd& wndGrid) {
  const COLORREF clrNow = m_data.GetResolved() & 0x00FFFFFF;
  CExtColorDlg dlg(clrNow, clrNow, &wndGrid);
  INT_PTR nResult = IDCANCEL;
  {
    const HINSTANCE hPrevious = AfxGetResourceHandle();
    AfxSetResourceHandle(AfxGetInstanceHandle());
    nResult = dlg.DoModal();
    AfxSetResourceHandle(hPrevious);
  }
  if (nResult != IDOK) return false;
  const BYTE nTop = m_data.m_arrValue[0];
  m_data.SetValue((dlg.m_clrNew & 0x00FFFFFF) | COLORREF(nTop) << 24);
  return true;
}

void CExtGridCellColor::OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra,
                                        const RECT& rcCell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                        LONG nRowNo, INT nColType, INT nRowType) {
  if (nButtonType != 0) {
    CExtGridCellEx::OnButtonPressed(wndGrid, nButtonType, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo,
                                    nColNo, nRowNo, nColType, nRowType);
    return;
  }
  PressDialogEllipsis(
      *this, wndGrid, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
      [&] { return ChooseInDialog(wndGrid); }, nullptr);
}

bool CExtGridCellColor::TrackDropDown(TrackCellStateInfo_t& _tcsi) {
  // The record's flags name the button: other buttons go to the base.
  if (_tcsi.m_dwFlags != 1) return CExtGridCellEx::TrackDropDown(_tcsi);
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  if (hWndGrid == NULL) return false;
  FocusAndSelectOnly(wndGrid, _tcsi.m_nColNo, _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  wndGrid.InvalidateRect(&_tcsi.m_rcCell);
  wndGrid.UpdateWindow();
  CExtPopupColorMenuWnd* pPopup = new CExtPopupColorMenuWnd;
  if (!pPopup->InitTopLevel(hWndGrid)) {
    delete pPopup;
    return true;
  }
  pPopup->m_nButtonFlags &= BYTE(~CExtPopupColorMenuWnd::BUTTON_DEFAULT);
  if ((m_nButtons & BUTTON_DEFAULT) != 0) {
    pPopup->m_nButtonFlags |= CExtPopupColorMenuWnd::BUTTON_DEFAULT;
    pPopup->m_clrDefault = m_clrDefault;
    if (!m_sDefaultButtonText.IsEmpty()) pPopup->m_sDefaultButtonText = m_sDefaultButtonText;
  }
  if ((m_nButtons & BUTTON_RANDOM) != 0) {
    pPopup->m_nButtonFlags |= CExtPopupColorMenuWnd::BUTTON_DEFAULT;
    pPopup->m_clrDefault = RANDOM_COLOR;
    if (!m_sRandomButtonText.IsEmpty()) pPopup->m_sDefaultButtonText = m_sRandomButtonText;
  }
  if ((m_nButtons & BUTTON_CUSTOM) != 0) {
    pPopup->m_nButtonFlags |= CExtPopupColorMenuWnd::BUTTON_CUSTOM;
    if (!m_sCustomButtonText.IsEmpty()) pPopup->m_sCustomButtonText = m_sCustomButtonText;
  } else {
    pPopup->m_nButtonFlags &= BYTE(~CExtPopupColorMenuWnd::BUTTON_CUSTOM);
  }
  pPopup->m_clrInitial = m_data.GetResolved() & 0x00FFFFFF;
  COLORREF clrResult = COLORREF(-1);
  pPopup->m_pClrResult = &clrResult;
  CRect rcCellScreen = _tcsi.m_rcCell;
  wndGrid.ClientToScreen(&rcCellScreen);
  const CPoint ptTrack(rcCellScreen.right + pPopup->GetShadowSize(), rcCellScreen.bottom);
  const CRect rcExclude(ptTrack, ptTrack);
  g_GridCellWithOpenPopup = this;
  if (!pPopup->TrackAtPoint(0x83, ptTrack.x, ptTrack.y, &rcExclude, this, NULL, NULL, true)) {
    if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
    delete pPopup;
    return true;
  }
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  if (g_GridCellWithOpenPopup == NULL) return true;  // the cell went while its popup was open
  if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
  if (clrResult == COLORREF(-1)) return true;
  if (clrResult == CExtPopupColorMenuWnd::RESULT_CUSTOM_COLOR) {
    if (!ChooseInDialog(wndGrid) || !IsGridAlive(wndGrid, hWndGrid)) return true;
  } else if (clrResult == RANDOM_COLOR) {
    const auto channel = [] { return BYTE(32 + (g_pfnRandom != NULL ? g_pfnRandom() : std::rand()) % 212); };
    const BYTE r = channel(), g = channel(), b = channel();
    m_data.SetValue(RGB(r, g, b));
  } else {
    m_data.SetValue((clrResult & 0x00FFFFFF) | COLORREF(m_data.m_arrValue[0]) << 24);
  }
  wndGrid.InvalidateRect(&_tcsi.m_rcCell);
  wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo, _tcsi.m_nRowNo,
                            _tcsi.m_nColType, _tcsi.m_nRowType);
  OnDropDownClosed(_tcsi);
  return true;
}

// Comparison, copies and archives -----------------------------------------------------------------

int CExtGridCellColor::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellColor))) {
    const COLOR_DATA& o = static_cast<const CExtGridCellColor&>(other).m_data;
    for (int i = 0; i < 4; ++i)
      if (m_data.m_arrValue[i] != o.m_arrValue[i]) return m_data.m_arrValue[i] < o.m_arrValue[i] ? -1 : 1;
    if (m_data.m_nFlags != o.m_nFlags) return m_data.m_nFlags < o.m_nFlags ? -1 : 1;
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellColor::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellColor))) {
    const CExtGridCellColor& o = static_cast<const CExtGridCellColor&>(other);
    for (int i = 0; i < 4; ++i) m_data.m_arrValue[i] = o.m_data.m_arrValue[i];
    m_data.m_nFlags = o.m_data.m_nFlags;
    m_sizeBox = o.m_sizeBox;
    m_nButtons = BYTE(o.m_nButtons & (BUTTON_RANDOM | BUTTON_CUSTOM | BUTTON_DEFAULT));
    m_sRandomButtonText = o.m_sRandomButtonText;
    m_sCustomButtonText = o.m_sCustomButtonText;
    m_sDefaultButtonText = o.m_sDefaultButtonText;
    m_clrDefault = o.m_clrDefault;
    m_nTextMode = o.m_nTextMode;
    return;
  }
  // From another type the defaults differ from the constructor's in the
  // text form (1, numbers): kept as stored data and callers expect it.
  m_data.SetValue(0);
  m_data.m_nFlags = 0;
  m_sizeBox = CSize(20, 13);
  m_nButtons = BUTTON_CUSTOM;
  m_sRandomButtonText = "Random Color";
  m_sCustomButtonText.Empty();
  m_sDefaultButtonText.Empty();
  m_clrDefault = COLORREF(-1);
  m_nTextMode = TEXT_RGB;
}

CExtGridCell* CExtGridCellColor::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellColor::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar.Write(m_data.m_arrValue, 4);
    ar << m_data.m_nFlags;
    const LONG arrBox[2] = {m_sizeBox.cx, m_sizeBox.cy};
    ar.Write(arrBox, sizeof arrBox);
    ar << DWORD(m_nButtons & (BUTTON_RANDOM | BUTTON_CUSTOM | BUTTON_DEFAULT));
    ar << m_sRandomButtonText << m_sCustomButtonText << m_sDefaultButtonText;
    ar << DWORD(m_clrDefault) << DWORD(m_nTextMode);
    return;
  }
  // Everything is read before anything changes: a short archive throws and
  // leaves the cell's own data as it was.
  BYTE arrValue[4] = {0, 0, 0, 0};
  BYTE nFlags = 0;
  if (ar.Read(arrValue, 4) != 4) AfxThrowArchiveException(CArchiveException::endOfFile);
  ar >> nFlags;
  LONG arrBox[2] = {0, 0};
  if (ar.Read(arrBox, sizeof arrBox) != sizeof arrBox) AfxThrowArchiveException(CArchiveException::endOfFile);
  DWORD nButtons = 0, nDefault = 0, nMode = 0;
  CString strRandom, strCustom, strDefault;
  ar >> nButtons >> strRandom >> strCustom >> strDefault >> nDefault >> nMode;
  for (int i = 0; i < 4; ++i) m_data.m_arrValue[i] = arrValue[i];
  m_data.m_nFlags = nFlags;
  m_sizeBox = CSize(arrBox[0], arrBox[1]);
  m_nButtons = BYTE(nButtons & (BUTTON_RANDOM | BUTTON_CUSTOM | BUTTON_DEFAULT));
  m_sRandomButtonText = strRandom;
  m_sCustomButtonText = strCustom;
  m_sDefaultButtonText = strDefault;
  m_clrDefault = COLORREF(nDefault);
  m_nTextMode = INT(nMode);
}
