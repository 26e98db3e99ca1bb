#include "uilib/gridcells/CExtGridCellFontFaceName.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellFontFaceName, CExtGridCellComboBox, VERSIONABLE_SCHEMA | 1)

namespace {

// The two 11 x 11 font technology glyphs: K black, G grey, W white, R red,
// anything else transparent.
const char* const kOutlineGlyph[11] = {
    "GGGGGGG....", "GGGGGGG....", "..GGG......", "..GGKKKKKKK", "..GGKKKKKKK", "..GGG.KKK..",
    "..GGG.KKK..", "..GGG.KKK..", "......KKK..", "......KKK..", "......KKK..",
};
const char* const kPrinterGlyph[11] = {
    "...KKKKK...", "...KWWWK...", "...KWWWK...", ".KKKKKKKKK.", "KGGGGGGGGGK", "KGGGGGGRRGK",
    "KGGGGGGGGGK", "KKKKKKKKKKK", ".KWWWWWWWK.", ".KWWWWWWWK.", ".KKKKKKKKK.",
};

void MakeGlyph(CExtCmdIcon& icon, const char* const (&rows)[11]) {
  if (!icon.IsEmpty()) return;
  const COLORREF kTransparent = RGB(255, 0, 255);
  const HDC hScreen = ::GetDC(NULL);
  const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 11, 11);
  const HDC hDC = ::CreateCompatibleDC(hScreen);
  const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      COLORREF clr = kTransparent;
      switch (rows[y][x]) {
        case 'K': clr = RGB(0, 0, 0); break;
        case 'G': clr = RGB(128, 128, 128); break;
        case 'W': clr = RGB(255, 255, 255); break;
        case 'R': clr = RGB(255, 0, 0); break;
        default: break;
      }
      ::SetPixelV(hDC, x, y, clr);
    }
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(NULL, hScreen);
  if (hBitmap != NULL) {
    icon.AssignFromBitmapHandle(hBitmap, kTransparent);
    ::DeleteObject(hBitmap);
  }
}

int CALLBACK EnumFace(const LOGFONTA* pLF, const TEXTMETRICA* pTM, DWORD dwFontType, LPARAM lParam) {
  if (pLF == NULL || lParam == 0) return 1;
  return reinterpret_cast<CExtGridCellFontFaceName*>(lParam)->OnEnumFontFace(*pLF, pTM, dwFontType);
}

// The painter's normal font, else the system's GUI font.
bool NormalLogFont(LOGFONTA& lf) {
  HGDIOBJ hFont = g_PaintManager->m_FontNormal.GetSafeHandle();
  if (hFont == NULL) hFont = ::GetStockObject(DEFAULT_GUI_FONT);
  if (hFont == NULL) hFont = ::GetStockObject(SYSTEM_FONT);
  return hFont != NULL && ::GetObjectA(hFont, sizeof lf, &lf) == sizeof lf;
}

// A face name into the font's field: at most 31 bytes and the terminator.
void SetFaceName(LOGFONTA& lf, LPCSTR sFace) {
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  size_t n = 0;
  while (sFace != NULL && n < sizeof lf.lfFaceName - 1 && sFace[n] != '\0') ++n;
  if (n > 0) std::memcpy(lf.lfFaceName, sFace, n);
}

}  // namespace

CExtGridCellFontFaceName::CExtGridCellFontFaceName(CExtGridDataProvider* pDataProvider)
    : CExtGridCellComboBox(pDataProvider) {
  if (CExtCmdIcon* pIcon = CExtGridCellCatalogue::GetFontTypeIcon(0)) MakeGlyph(*pIcon, kOutlineGlyph);
  if (CExtCmdIcon* pIcon = CExtGridCellCatalogue::GetFontTypeIcon(1)) MakeGlyph(*pIcon, kPrinterGlyph);
  EnumerateFontFaces(DEFAULT_CHARSET);
}

CExtGridCellFontFaceName::~CExtGridCellFontFaceName() {}

DWORD CExtGridCellFontFaceName::PackFontInfo(const LOGFONTA& lf) {
  return DWORD(lf.lfCharSet) << 17 | DWORD(lf.lfOutPrecision) << 9 | DWORD(lf.lfPitchAndFamily) << 1;
}

void CExtGridCellFontFaceName::EnumerateFontFaces(BYTE nCharSet) {
  ResetContent();
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  lf.lfCharSet = nCharSet;
  const HDC hDC = ::GetDC(NULL);
  if (hDC == NULL) return;
  ::EnumFontFamiliesExA(hDC, &lf, &EnumFace, reinterpret_cast<LPARAM>(this), 0);
  ::ReleaseDC(NULL, hDC);
}

int CExtGridCellFontFaceName::OnEnumFontFace(const LOGFONTA& lf, const TEXTMETRICA*, DWORD) {
  char szFace[LF_FACESIZE] = {0};
  std::memcpy(szFace, lf.lfFaceName, LF_FACESIZE - 1);
  if (szFace[0] == '@' || FindStringExact(szFace) >= 0) return 1;
  InsertString(szFace, PackFontInfo(lf));
  return 1;
}

CExtCmdIcon* CExtGridCellFontFaceName::GetFontTypeGlyph(INT nIndex) {
  const DWORD dwInfo = GetItemLParam(nIndex);
  CExtCmdIcon* pIcon = CExtGridCellCatalogue::GetFontTypeIcon(((dwInfo >> 9) & 0xFF) == 1 ? 1 : 0);
  return pIcon != NULL && !pIcon->IsEmpty() ? pIcon : NULL;
}

HFONT CExtGridCellFontFaceName::GetItemFont(INT nIndex) {
  LOGFONTA lf;
  if (nIndex < 0 || nIndex >= GetCount() || !NormalLogFont(lf)) return NULL;
  SetFaceName(lf, GetItemString(nIndex));
  lf.lfHeight = ::MulDiv(lf.lfHeight, 13, 8);
  const DWORD dwInfo = GetItemLParam(nIndex);
  lf.lfOutPrecision = BYTE((dwInfo >> 9) & 0xFF);
  lf.lfCharSet = BYTE((dwInfo >> 17) & 0xFF);
  lf.lfQuality = PROOF_QUALITY;
  return ::CreateFontIndirectA(&lf);
}

CSize CExtGridCellFontFaceName::GetIconSize() { return CSize(24, 15); }

CSize CExtGridCellFontFaceName::QueryListItemMargins(TrackCellStateInfo_t&, INT) { return CSize(6, 3); }

bool CExtGridCellFontFaceName::PaintIcon(CExtCmdIcon*, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG,
                                         LONG, LONG, LONG, INT, INT, const RECT&, const RECT&, const RECT&, DWORD,
                                         DWORD) const {
  if (::IsRectEmpty(&rcIcon)) return false;
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  const CRect rc(rcIcon);
  dc.FillSolidRect(&rc, grid.GetItemColor(COLOR_BTNFACE));
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) {
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(rc.left, rc.top);
    dc.LineTo(rc.right - 1, rc.bottom - 1);
    dc.MoveTo(rc.left, rc.bottom - 1);
    dc.LineTo(rc.right - 1, rc.top);
    dc.SelectObject(pOld);
  } else {
    const INT nCurrent = GetCurSel();
    CString strText;
    GetText(strText);
    strText.Trim(" \r\n\t");
    LOGFONTA lf;
    if (nCurrent >= 0 && !strText.IsEmpty() && NormalLogFont(lf)) {
      CRect rcSample(rc);
      rcSample.DeflateRect(1, 1);
      SetFaceName(lf, strText);
      const DWORD dwInfo = GetItemLParam(nCurrent);
      lf.lfOutPrecision = BYTE((dwInfo >> 9) & 0xFF);
      lf.lfCharSet = BYTE((dwInfo >> 17) & 0xFF);
      lf.lfQuality = PROOF_QUALITY;
      HFONT hFont = ::CreateFontIndirectA(&lf);
      const int nSaved = dc.SaveDC();
      dc.IntersectClipRect(&rcSample);
      dc.FillSolidRect(&rcSample, grid.GetItemColor(COLOR_BTNFACE));
      ::SelectObject(dc.GetSafeHdc(), hFont != NULL ? HGDIOBJ(hFont) : ::GetStockObject(SYSTEM_FONT));
      dc.SetBkMode(TRANSPARENT);
      dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
      dc.DrawText("abcdefgh", 8, &rcSample, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_VCENTER);
      dc.RestoreDC(nSaved);
      if (hFont != NULL) ::DeleteObject(hFont);
    }
  }
  dc.Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
  return true;
}

bool CExtGridCellFontFaceName::DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                                LPDRAWITEMSTRUCT pDIS) {
  if (pDIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  const INT nIndex = INT(pDIS->itemID);
  if (nIndex < 0 || nIndex >= wndListBox.GetCount()) return true;
  CDC dc;
  dc.Attach(pDIS->hDC);
  const int nSaved = dc.SaveDC();
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  CRect rcItem(pDIS->rcItem);
  if ((pDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcFill(rcItem);
    if (nIndex == wndListBox.GetCount() - 1) {
      CRect rcClient;
      wndListBox.GetClientRect(&rcClient);
      rcFill.bottom = std::max(rcFill.bottom, rcClient.bottom);
    }
    dc.FillSolidRect(&rcFill, wndGrid.GetItemColor(COLOR_WINDOW));
  }
  const CRect rcWhole(rcItem);
  rcItem.left += GetItemIndent(nIndex);
  if (bSelected) dc.FillSolidRect(&rcItem, wndGrid.GetItemColor(COLOR_HIGHLIGHT));
  CExtCmdIcon iconList, iconSelected, iconCell;
  if (GetItemInfo(nIndex) != NULL) GetItemIcons(nIndex, iconList, iconSelected, iconCell);
  CExtCmdIcon& icon = bSelected ? iconSelected : iconList;
  if (!icon.IsEmpty()) {
    const CSize sizeIcon = icon.GetSize();
    icon.PaintState(g_PaintManager.GetManager(), dc.GetSafeHdc(), rcItem.left + 1,
                    rcItem.top + (rcItem.Height() - sizeIcon.cy) / 2);
    rcItem.left += sizeIcon.cx + 3;
  }
  if (CExtCmdIcon* pGlyph = GetFontTypeGlyph(nIndex)) {
    const CSize sizeGlyph = pGlyph->GetSize();
    pGlyph->PaintState(g_PaintManager.GetManager(), dc.GetSafeHdc(), rcItem.left + 2,
                       rcItem.top + (rcItem.Height() - sizeGlyph.cy) / 2);
    rcItem.left += sizeGlyph.cx + 3;
  }
  CString strText;
  wndListBox.GetText(nIndex, strText);
  const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
  CRect rcText(rcItem);
  rcText.DeflateRect(sizeMargins.cx, sizeMargins.cy);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
  // A symbol font cannot show its own name: the name goes first in the
  // normal font, the text in the symbol font after it.
  if (((GetItemLParam(nIndex) >> 17) & 0xFF) == SYMBOL_CHARSET) {
    ::SelectObject(dc.GetSafeHdc(), g_PaintManager->m_FontNormal.GetSafeHandle());
    CRect rcName(rcText);
    dc.DrawText(strText, &rcName, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_CALCRECT);
    rcName.top = rcText.top;
    rcName.bottom = rcText.bottom;
    dc.DrawText(strText, &rcName, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    rcText.left = rcName.right + 4;
  }
  HFONT hFont = GetItemFont(nIndex);
  ::SelectObject(dc.GetSafeHdc(), hFont != NULL ? HGDIOBJ(hFont) : g_PaintManager->m_FontNormal.GetSafeHandle());
  dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
  if (bSelected) {
    dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.SetBkColor(RGB(0, 0, 0));
    dc.DrawFocusRect(&rcWhole);
  }
  dc.RestoreDC(nSaved);
  dc.Detach();
  if (hFont != NULL) ::DeleteObject(hFont);
  return true;
}

CExtGridCell* CExtGridCellFontFaceName::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
