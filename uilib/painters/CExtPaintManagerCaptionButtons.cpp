// Glyph buttons and customize marks: the caption buttons of control bars
// (base look, XP family, and the Studio 2005 choice between them), the
// glyphs of system commands, the drop marker that shows where a dragged
// command lands and the frame round the item selected in customize mode.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/painters/CExtColorContrast.h"

namespace {

typedef CExtPaintManager PM;

// Logical colours of the glyph painters.
enum : INT {
  kColorLight = 1004,
  kColorShadow = 1006,
  kColorGlyph = 1012,
  kColorXpFaceHot = 1001,
  kColorXpPushed = 2003,
  kColorXpFrame = 2004,
  kColorXpGlyphDisabled = 2012,
};

const PM::INDEXED_GLYPH* StockGlyph(UINT nId) {
  return nId < PM::STOCK_GLYPH_COUNT ? PM::g_StockGlyphs[nId] : NULL;
}

// The glyph of a system command, or null for a command without one.
const PM::INDEXED_GLYPH* SysCommandGlyph(UINT nSysCommand) {
  switch (nSysCommand) {
    case SC_CLOSE: return StockGlyph(PM::STOCK_GLYPH_CLOSE);
    case SC_MINIMIZE: return StockGlyph(PM::STOCK_GLYPH_MINIMIZE);
    case SC_MAXIMIZE: return StockGlyph(PM::STOCK_GLYPH_MAXIMIZE);
    case SC_RESTORE: return StockGlyph(PM::STOCK_GLYPH_RESTORE);
    case SC_CONTEXTHELP: return StockGlyph(PM::STOCK_GLYPH_HELP);
    default: return NULL;
  }
}

void DrawGlyphIn(PM& pm, CDC& dc, const RECT& rc, const PM::INDEXED_GLYPH& glyph,
                 COLORREF clr) {
  const COLORREF colors[2] = {0, clr};
  pm.DrawIndexedGlyphCentered(dc, rc, glyph, colors);
}

// Where a system-command glyph goes: the rectangle, moved like pressed
// content.
CRect SysCommandRect(PM& pm, const RECT& rc, bool bPushed) {
  CRect rcGlyph(rc);
  if (bPushed) {
    SIZE offset = {0, 0};
    pm.GetPressedContentOffset(offset);
    rcGlyph.OffsetRect(offset.cx, offset.cy);
  }
  return rcGlyph;
}

}  // namespace

// Caption buttons ---------------------------------------------------------------------

void CExtPaintManager::DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  // The classic caption button takes the system's colours as they are.
  const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF clrDarkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
  const COLORREF clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);

  CRect rc(info.m_rcItem);
  rc.NormalizeRect();
  if ((rc.Width() & 1) != 0) rc.left += 1;
  if ((rc.Height() & 1) != 0) rc.top += 1;
  if (info.m_nGlyph == STOCK_GLYPH_CLOSE) info.m_nGlyph = STOCK_GLYPH_CLOSE_MEDIUM;
  if (!info.m_bFloating) rc.InflateRect(1, 1);
  rc.left -= 1;
  rc.top -= 1;
  dc.FillSolidRect(&rc, clrFace);

  if (const INDEXED_GLYPH* pGlyph = StockGlyph(info.m_nGlyph)) {
    CRect rcGlyph(rc);
    if (info.m_bPushed) rcGlyph.OffsetRect(1, 1);
    DrawGlyphIn(*this, dc, rcGlyph, *pGlyph, info.m_bEnabled ? RGB(0, 0, 0) : clrShadow);
  }

  if (info.m_bEnabled && info.m_bPushed) {
    dc.Draw3dRect(&rc, clrShadow, clrHighlight);
    return;
  }
  if (info.m_bEnabled && info.m_bHover) {
    dc.Draw3dRect(&rc, clrFace, clrDarkShadow);
    rc.DeflateRect(1, 1);
  }
  dc.Draw3dRect(&rc, clrHighlight, clrShadow);
}

void CExtPaintManagerXP::DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  CObject* pSource = info.m_pSource;
  auto color = [&](INT nId) { return ColorByIndex(nId, pSource, info.m_lParam); };

  COLORREF clrGlyph;
  if (!info.m_bEnabled) clrGlyph = color(COLOR_BTNSHADOW);
  else if (info.m_bHover || info.m_bPushed) clrGlyph = RGB(0, 0, 0);
  // A floating tool bar is never the active bar, and its frame's caption is
  // the light inactive band: white glyphs on it could not be seen.
  else if (!info.m_bBarActive) clrGlyph = color(COLOR_3DDKSHADOW);
  else clrGlyph = color(COLOR_HIGHLIGHTTEXT);

  CRect rc(info.m_rcItem);
  rc.NormalizeRect();
  if (info.m_bEnabled && !info.m_bHover && !info.m_bPushed) {
    // An idle glyph stands on the caption band painted before it, whose colour the look and the
    // caption's kind decide (a floating frame's band is darker than a docked bar's): the glyph,
    // darkened or lightened where it would not read on it (unreadable pair).
    const COLORREF clrBand = dc.GetPixel(rc.left, rc.top);
    if (clrBand != CLR_INVALID) clrGlyph = CExtColorContrast::ReadableInk(clrGlyph, clrBand);
  }
  if ((info.m_bHover && info.m_bEnabled) || info.m_bPushed) {
    dc.FillSolidRect(&rc, color(info.m_bPushed ? kColorXpPushed : kColorXpFaceHot));
    CRect rcRing(rc);
    rcRing.InflateRect(1, 1);
    const COLORREF clrRing = color(info.m_bBarActive ? kColorXpPushed : kColorXpFrame);
    dc.Draw3dRect(&rcRing, clrRing, clrRing);
  }
  if ((rc.Width() & 1) != 0) rc.left += 1;
  if ((rc.Height() & 1) != 0) rc.top += 1;

  // Docked resizable bars close with the thin cross; the record keeps its id.
  UINT nGlyph = info.m_nGlyph;
  if (nGlyph == STOCK_GLYPH_CLOSE && info.m_bResizableBar && !info.m_bFloating)
    nGlyph = STOCK_GLYPH_CLOSE_THIN;
  if (const INDEXED_GLYPH* pGlyph = StockGlyph(nGlyph))
    DrawGlyphIn(*this, dc, rc, *pGlyph, clrGlyph);
}

// Floating resizable bars keep the classic buttons, but for an options menu
// that offers its options.
void CExtPaintManagerStudio2005::DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info) {
  const bool bOptionsMenu =
      info.m_pSource != NULL &&
      info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarNcAreaButtonMenu)) &&
      info.m_pSource->QueryOption();
  if (info.m_bFloating && info.m_bResizableBar && !bOptionsMenu)
    CExtPaintManager::DrawBarNcButton(dc, info);
  else
    CExtPaintManagerXP::DrawBarNcButton(dc, info);
}

// System-command glyphs ---------------------------------------------------------------

void CExtPaintManager::DrawSysCommandGlyph(CDC& dc, UINT nSysCommand, const RECT& rc,
                                           bool bHighlighted, bool bPushed, bool bEnabled) {
  const INDEXED_GLYPH* pGlyph = SysCommandGlyph(nSysCommand);
  if (pGlyph == NULL) return;
  CRect rcGlyph = SysCommandRect(*this, rc, bPushed);
  if (bEnabled) {
    DrawGlyphIn(*this, dc, rcGlyph, *pGlyph,
                bHighlighted ? ColorByIndex(COLOR_HIGHLIGHTTEXT, this)
                             : ColorByIndex(kColorGlyph, this));
    return;
  }
  // Embossed: the light copy a pixel down and right of the shadow.
  CRect rcLight(rcGlyph);
  rcLight.OffsetRect(1, 1);
  DrawGlyphIn(*this, dc, rcLight, *pGlyph, ColorByIndex(kColorLight, this));
  DrawGlyphIn(*this, dc, rcGlyph, *pGlyph, ColorByIndex(kColorShadow, this));
}

void CExtPaintManagerXP::DrawSysCommandGlyph(CDC& dc, UINT nSysCommand, const RECT& rc,
                                             bool bHighlighted, bool bPushed, bool bEnabled) {
  const INDEXED_GLYPH* pGlyph = SysCommandGlyph(nSysCommand);
  if (pGlyph == NULL) return;
  CRect rcGlyph = SysCommandRect(*this, rc, bPushed);
  if (!bEnabled) {
    DrawGlyphIn(*this, dc, rcGlyph, *pGlyph, ColorByIndex(kColorXpGlyphDisabled, this));
    return;
  }
  if ((m_nXpLookFlags & 0x01) != 0 && bHighlighted && !bPushed) {
    // A hovered glyph rises off its shadow.
    DrawGlyphIn(*this, dc, rcGlyph, *pGlyph, ColorByIndex(COLOR_BTNSHADOW, this));
    rcGlyph.OffsetRect(-2, -2);
  }
  DrawGlyphIn(*this, dc, rcGlyph, *pGlyph, ColorByIndex(kColorGlyph, this));
}

// Customize marks ------------------------------------------------------------------

CSize CExtPaintManager::GetDropMarkerSize() { return CSize(6, 6); }

void CExtPaintManager::DrawDropMarker(CDC& dc, const RECT& rcItem, bool bBefore,
                                      bool bVerticalMarker) {
  const COLORREF clr = ColorByIndex(COLOR_BTNTEXT);
  CRect rc(rcItem);
  if (bVerticalMarker) {
    // Two pixel columns across the item's left or right edge, with a tip
    // row 6 wide and a row 4 wide inside it at each end.
    rc.InflateRect(0, 1);
    const INT x = (bBefore ? rc.left : rc.right) - 1;
    dc.FillSolidRect(x, rc.top, 2, rc.Height(), clr);
    dc.FillSolidRect(x - 2, rc.top, 6, 1, clr);
    dc.FillSolidRect(x - 1, rc.top + 1, 4, 1, clr);
    dc.FillSolidRect(x - 2, rc.bottom - 1, 6, 1, clr);
    dc.FillSolidRect(x - 1, rc.bottom - 2, 4, 1, clr);
    return;
  }
  // Two pixel rows across the top or bottom edge; below the item the bar
  // ends a pixel earlier on the right.
  rc.InflateRect(1, 0);
  const INT y = (bBefore ? rc.top : rc.bottom) - 1;
  if (!bBefore) rc.right -= 1;
  dc.FillSolidRect(rc.left, y, rc.Width(), 2, clr);
  dc.FillSolidRect(rc.left, y - 2, 1, 6, clr);
  dc.FillSolidRect(rc.left + 1, y - 1, 1, 4, clr);
  dc.FillSolidRect(rc.right - 1, y - 2, 1, 6, clr);
  dc.FillSolidRect(rc.right - 2, y - 1, 1, 4, clr);
}

void CExtPaintManager::DrawCustomizeSelectionFrame(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  const COLORREF clr = ColorByIndex(COLOR_BTNTEXT);
  CRect rcFrame(rc);
  dc.Draw3dRect(&rcFrame, clr, clr);
  rcFrame.DeflateRect(1, 1);
  dc.Draw3dRect(&rcFrame, clr, clr);
}

void CExtPaintManager::DrawColorButtonIndicator(CDC& /*dc*/, CObject* /*pHelperSrc*/,
                                                LPARAM /*lParam*/) {}
