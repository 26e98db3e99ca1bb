// Task-panel style windows: the panel with its caption, headers, bold
// items, dotted grippers and gradient panes, and collapsible groups with
// their caption bands and expand buttons. Metrics come first, then the
// backgrounds, borders, captions, items and texts.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"

#include <string.h>

namespace {

// Panel and group metrics.
enum : INT {
  kPanelItemSpacing = 6,
  kPanelCaptionHeight = 24,
  kPanelItemHeight = 19,
  kGroupSpacing = 15,
  kGroupCaptionHeight = 25,
  kGroupCaptionHeightXP = 18,
};
const RECT kGroupCaptionMargins = {12, 9, 12, 12};
const RECT kGroupCaptionMargins2003 = {5, 9, 0, 7};
const RECT kGroupItemMargins = {13, 0, 2, 0};
const RECT kGroupItemMarginsXP = {0, 0, 2, 0};
const RECT kGroupItemMargins2003 = {10, 0, 2, 0};

// Texts and glyph boxes.
const LONG kCaptionTextLeft = 4;
const LONG kItemTextLeftAlt = 7;
const LONG kHeaderGlyphRightGap = 6;
const LONG kHeaderGlyphBoxExtra = 8;
const INT kDefaultGripperDots = 9;
const LONG kGroupButtonWidth = 17;
const LONG kGroupButtonHeight = 16;
const LONG kGroupButtonRightOffset = 23;

bool IsPaletteDevice(CDC& dc) { return painter_detail::DeviceBitsPerPixel(dc.GetSafeHdc()) <= 8; }

// A vertical gradient from the first colour at the top to the second at
// the bottom, one colour when both are the same.
void FillTopToBottom(CDC& dc, const RECT& rc, COLORREF clrTop, COLORREF clrBottom) {
  if (clrTop == clrBottom)
    dc.FillSolidRect(&rc, clrTop);
  else
    CExtPaintManager::FillGradientRect(dc, rc, clrBottom, clrTop, true);
}

void DrawFrame(CDC& dc, const RECT& rc, COLORREF clr) { dc.Draw3dRect(&rc, clr, clr); }

// The system icon-title font, changed as asked; the caller deletes it. Null
// when it cannot be made.
HFONT CreateIconTitleFontEx(LONG nWeight, LPCSTR lpszFace, LONG nHeight) {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  if (!::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0))
    return NULL;
  if (nWeight > 0) lf.lfWeight = nWeight;
  if (lpszFace != NULL) {
    strncpy(lf.lfFaceName, lpszFace, LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  }
  if (nHeight != 0) lf.lfHeight = nHeight;
  return ::CreateFontIndirectA(&lf);
}

// A copy of the font, with another weight unless it is 0; the caller
// deletes it. Null when the font has no handle.
HFONT CopyOfFont(const CFont& font, LONG nWeight) {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  if (font.GetSafeHandle() == NULL || ::GetObjectA(font.GetSafeHandle(), sizeof(lf), &lf) == 0)
    return NULL;
  if (nWeight != 0) lf.lfWeight = nWeight;
  return ::CreateFontIndirectA(&lf);
}

UINT TabFlag(LPCTSTR lpszText) {
  return lpszText != NULL && lpszText[0] != '\0' && strchr(lpszText + 1, '\t') != NULL
             ? DT_EXPANDTABS
             : 0;
}

// Measures the text in the current font and draws it vertically centred on
// its measured height, clipped to the rectangle.
void DrawVCentredText(CDC& dc, const RECT& rc, LPCTSTR lpszText, UINT nFlags) {
  nFlags |= TabFlag(lpszText);
  CRect rcMeasure(0, 0, rc.right - rc.left, 0);
  dc.DrawText(lpszText, -1, &rcMeasure, nFlags | DT_CALCRECT);
  CRect rcText = rc;
  rcText.top += ((rc.bottom - rc.top) - rcMeasure.Height()) / 2;
  dc.DrawText(lpszText, -1, &rcText, nFlags);
}

// A colour id plus 1 with flag A and plus 2 with flag C.
INT GroupTextColorId(UINT nFlagsA, UINT nFlagsC) {
  return 1016 + (nFlagsA != 0 ? 1 : 0) + (nFlagsC != 0 ? 2 : 0);
}

}  // namespace

// Metrics ----------------------------------------------------------------------------

INT CExtPaintManager::GetPanelItemSpacing() { return kPanelItemSpacing; }
INT CExtPaintManager::GetPanelCaptionHeight() { return kPanelCaptionHeight; }
INT CExtPaintManager::GetPanelItemHeight() { return kPanelItemHeight; }
INT CExtPaintManager::GetGroupSpacing() { return kGroupSpacing; }
INT CExtPaintManager::GetGroupCaptionHeight() { return kGroupCaptionHeight; }
INT CExtPaintManagerXP::GetGroupCaptionHeight() { return kGroupCaptionHeightXP; }

void CExtPaintManager::GetGroupCaptionMargins(RECT& rcMargins) {
  rcMargins = kGroupCaptionMargins;
}
void CExtPaintManagerOffice2003::GetGroupCaptionMargins(RECT& rcMargins) {
  rcMargins = kGroupCaptionMargins2003;
}

void CExtPaintManager::GetGroupItemMargins(RECT& rcMargins) { rcMargins = kGroupItemMargins; }
void CExtPaintManagerXP::GetGroupItemMargins(RECT& rcMargins) {
  rcMargins = kGroupItemMarginsXP;
}
void CExtPaintManagerOffice2003::GetGroupItemMargins(RECT& rcMargins) {
  rcMargins = kGroupItemMargins2003;
}

HFONT CExtPaintManager::CreateTipFont() {
  HFONT hFont = CreateIconTitleFontEx(FW_BOLD, NULL, 0);
  return hFont != NULL ? hFont : CopyOfFont(m_FontNormal, FW_BOLD);
}

HFONT CExtPaintManagerOffice2003::CreateTipFont() {
  HFONT hFont = CreateIconTitleFontEx(FW_BOLD, "Tahoma", 18);
  return hFont != NULL ? hFont : CopyOfFont(m_FontNormal, 0);
}

// Backgrounds and borders ------------------------------------------------------------

void CExtPaintManager::DrawPanelBackground(CDC& dc, const RECT& rc, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_WINDOW, pObject, 0));
}

void CExtPaintManager::DrawPanelBorder(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  dc.Draw3dRect(&rc, ColorByIndex(COLOR_BTNSHADOW, this, 0), ColorByIndex(COLOR_WINDOW, this, 0));
}

void CExtPaintManagerXP::DrawPanelBorder(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  DrawFrame(dc, rc, ColorByIndex(COLOR_BTNSHADOW, this, 0));
}

void CExtPaintManagerOffice2003::DrawPanelBorder(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  DrawFrame(dc, rc, ColorByIndex(3027, this, 0));
}

void CExtPaintManager::DrawPaneBorder(CDC& dc, const RECT& rc, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  dc.Draw3dRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pObject, 0),
                ColorByIndex(COLOR_WINDOW, pObject, 0));
}

void CExtPaintManagerXP::DrawPaneBorder(CDC& dc, const RECT& rc, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  DrawFrame(dc, rc, ColorByIndex(COLOR_BTNSHADOW, pObject, 0));
}

void CExtPaintManager::DrawPaneFill(CDC& dc, const RECT& rc, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, ColorByIndex(1014, pObject, 0));
}

void CExtPaintManager::DrawGradientPane(CDC& dc, const RECT& rc, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  FillTopToBottom(dc, rc, ColorByIndex(1014, pObject, 0), ColorByIndex(1015, pObject, 0));
}

// Dotted grippers ------------------------------------------------------------------

void CExtPaintManager::DrawDotsGripper(CDC& dc, const RECT& rc, COLORREF clrDot,
                                       COLORREF clrShadow, INT nOffsetY,
                                       INT nDotCount) {
  if (!dc.RectVisible(&rc)) return;
  CRect rcDots = rc;
  const LONG nInsetX = (rcDots.Width() - nDotCount * 4) / 2;
  const LONG nInsetY = (rcDots.Height() - 3) / 2 + 1;
  rcDots.DeflateRect(nInsetX, nInsetY);
  rcDots.OffsetRect(0, nOffsetY);
  for (INT i = 0; i < nDotCount; ++i) {
    const LONG x = rcDots.left + 4 * i;
    dc.FillSolidRect(x + 1, rcDots.top + 1, 2, 2, clrShadow);
    dc.FillSolidRect(x, rcDots.top, 2, 2, clrDot);
  }
}

void CExtPaintManager::DrawDotsGripperDefault(CDC& dc, const RECT& rc, INT nOffsetY) {
  DrawDotsGripper(dc, rc, ColorByIndex(COLOR_3DDKSHADOW, this, 0),
                  ColorByIndex(COLOR_WINDOW, this, 0), nOffsetY, kDefaultGripperDots);
}

// Panel captions and headers ---------------------------------------------------------

void CExtPaintManager::DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                                  bool bDrawGripper) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcBand = rc;
  const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW, this, 0);
  dc.FillSolidRect(&rcBand, ColorByIndex(1000, this, 0));
  dc.FillSolidRect(rcBand.left, rcBand.top, rcBand.Width(), 1,
                   ColorByIndex(COLOR_BTNSHADOW, this, 0));
  dc.FillSolidRect(rcBand.left, rcBand.top + 1, rcBand.Width(), 1, clrWindow);
  dc.FillSolidRect(rcBand.left, rcBand.top + 1, 1, rcBand.Height() - 1, clrWindow);
  if (bDrawGripper) DrawDotsGripperDefault(dc, rc, 0);
}

void CExtPaintManagerOffice2003::DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                                            bool bDrawGripper) {
  if (!dc.RectVisible(&rc)) return;
  if (IsPaletteDevice(dc)) {
    // Few colours: the classic band, always with its gripper.
    CExtPaintManagerXP::DrawPanelCaptionBackground(dc, rc, true);
    return;
  }
  FillTopToBottom(dc, rc, ColorByIndex(3028, this, 0), ColorByIndex(3029, this, 0));
  if (bDrawGripper) DrawDotsGripperDefault(dc, rc, -1);
}

namespace {

// The shadow band under a caption's light text, darkened where the text would not read on it
// (unreadable pair).
COLORREF CaptionBand(CExtPaintManager& pm) {
  return CExtColorContrast::ReadableInk(pm.ColorByIndex(COLOR_BTNSHADOW, &pm, 0),
                                        pm.ColorByIndex(1024, &pm, 0));
}

}  // namespace

void CExtPaintManager::DrawPanelCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText) {
  if (!dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, CaptionBand(*this));
  DrawPanelCaptionText(dc, rc, lpszText);
}

void CExtPaintManagerOffice2003::DrawPanelCaption(CDC& dc, const RECT& rc,
                                                  LPCTSTR lpszText) {
  if (!dc.RectVisible(&rc)) return;
  if (IsPaletteDevice(dc) || GetVisualStyleColorScheme() == 0)
    dc.FillSolidRect(&rc, CaptionBand(*this));
  else
    FillTopToBottom(dc, rc, ColorByIndex(3028, this, 0), ColorByIndex(3029, this, 0));
  DrawPanelCaptionText(dc, rc, lpszText);
}

void CExtPaintManager::DrawPanelCaptionText(CDC& dc, const RECT& rc, LPCTSTR lpszText) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  CFont font;  // deselected by the scopes below before it is deleted
  font.Attach(CreateIconTitleFontEx(FW_BOLD, "Arial", 20));
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(1024, this, 0));
  CRect rcText = rc;
  rcText.left += kCaptionTextLeft;
  DrawVCentredText(dc, rcText, lpszText, DT_SINGLELINE | DT_NOPREFIX);
}

namespace {

// The expand glyph box at the right end of a header; returns where the
// header's text ends.
LONG DrawHeaderGlyph(CExtPaintManager& pm, CDC& dc, const RECT& rc, bool bExpanded) {
  const CExtPaintManager::INDEXED_GLYPH& glyph =
      *CExtPaintManager::g_StockGlyphs[bExpanded ? CExtPaintManager::STOCK_GLYPH_DOUBLE_CHEVRON_UP
                                                 : CExtPaintManager::STOCK_GLYPH_DOUBLE_CHEVRON_DOWN];
  const CRect rcBox(rc.right - (glyph.m_nWidth + kHeaderGlyphBoxExtra), rc.top,
                    rc.right - kHeaderGlyphRightGap, rc.bottom);
  const COLORREF arrColors[2] = {0, pm.ColorByIndex(COLOR_3DDKSHADOW, &pm, 0)};
  pm.DrawIndexedGlyphCentered(dc, rcBox, glyph, arrColors);
  return rcBox.left;
}

}  // namespace

void CExtPaintManager::DrawPanelHeader(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                       INT /*nValue1*/, INT /*nValue2*/,
                                       bool bShowGlyph, bool bExpanded,
                                       LPARAM /*lParam*/) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcHeader = rc;
  dc.FillSolidRect(&rcHeader, ColorByIndex(COLOR_BTNFACE, this, 0));
  dc.FillSolidRect(rcHeader.left, rcHeader.bottom - 1, rcHeader.Width(), 1,
                   ColorByIndex(COLOR_BTNSHADOW, this, 0));
  CRect rcText = rcHeader;
  if (bShowGlyph) rcText.right = DrawHeaderGlyph(*this, dc, rcHeader, bExpanded);
  DrawPanelItemText(dc, rcText, lpszText);
}

void CExtPaintManagerOffice2003::DrawPanelHeader(CDC& dc, const RECT& rc,
                                                 LPCTSTR lpszText, INT nValue1,
                                                 INT /*nValue2*/, bool bShowGlyph,
                                                 bool bExpanded, LPARAM /*lParam*/) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcHeader = rc;
  if (IsPaletteDevice(dc))
    dc.FillSolidRect(&rcHeader, ColorByIndex(COLOR_BTNSHADOW, this, 0));
  else if (nValue1 != 0)
    FillTopToBottom(dc, rcHeader, ColorByIndex(3032, this, 0), ColorByIndex(3033, this, 0));
  else
    FillTopToBottom(dc, rcHeader, ColorByIndex(3030, this, 0), ColorByIndex(3031, this, 0));
  dc.FillSolidRect(rcHeader.left, rcHeader.bottom - 1, rcHeader.Width(), 1,
                   ColorByIndex(3034, this, 0));
  dc.FillSolidRect(rcHeader.left, rcHeader.top, rcHeader.Width(), 1,
                   ColorByIndex(3031, this, 0));
  CRect rcText = rcHeader;
  if (bShowGlyph) rcText.right = DrawHeaderGlyph(*this, dc, rcHeader, bExpanded);
  DrawPanelItemText(dc, rcText, lpszText);
}

void CExtPaintManager::DrawPanelGlyph(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  const COLORREF arrColors[2] = {0, ColorByIndex(COLOR_BTNTEXT, this, 0)};
  DrawIndexedGlyphCentered(dc, rc, *g_StockGlyphs[STOCK_GLYPH_CHEVRON_OPTIONS], arrColors);
}

// Items --------------------------------------------------------------------------------

void CExtPaintManager::DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                     CExtCmdIcon* pIcon, bool bFramed,
                                     bool bPressed, bool bHover) {
  if (!dc.RectVisible(&rc)) return;
  CRect rcItem = rc;
  if (bFramed) rcItem.DeflateRect(1, 0, 1, 1);
  const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW, this, 0);
  const COLORREF clrDark = ColorByIndex(COLOR_3DDKSHADOW, this, 0);
  const COLORREF clrShadow = ColorByIndex(COLOR_BTNSHADOW, this, 0);
  // Pressed under the pointer the item's text is light: the shadow darkened where it would not
  // read on it (unreadable pair).
  dc.FillSolidRect(&rcItem, bPressed && bHover
                                ? CExtColorContrast::ReadableInk(clrShadow, clrWindow)
                                : clrShadow);
  if (bFramed) dc.FillSolidRect(rcItem.left, rcItem.top, rcItem.Width(), 1, clrDark);
  if (bPressed)
    dc.Draw3dRect(&rcItem, clrDark, clrWindow);
  else if (bHover)
    dc.Draw3dRect(&rcItem, clrWindow, clrDark);
  DrawPanelIconItem(dc, rcItem, lpszText, pIcon, bFramed, bPressed, bHover, true);
}

namespace {

// The XP family's item: a frame when framed, a flat button while hovered or
// pressed, else the idle fill the caller paints.
template <typename FillIdle>
CRect DrawFlatPanelItem(CExtPaintManager& pm, CDC& dc, const RECT& rc, bool bFramed,
                        bool bPressed, bool bHover, COLORREF clrFrame, FillIdle fillIdle) {
  CRect rcItem = rc;
  if (bFramed) {
    DrawFrame(dc, rcItem, clrFrame);
    rcItem.DeflateRect(1, 1);
  }
  if (bHover || bPressed) {
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(&pm, true, rcItem, _T(""), NULL, true, bHover, bPressed, false, true, true,
              false, false, 0, NULL, false, 0, false);
    pm.DrawPushButton(dc, info);
  } else {
    fillIdle(rcItem);
  }
  return rcItem;
}

}  // namespace

void CExtPaintManagerXP::DrawPanelItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                       CExtCmdIcon* pIcon, bool bFramed,
                                       bool bPressed, bool bHover) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcItem = DrawFlatPanelItem(
      *this, dc, rc, bFramed, bPressed, bHover, ColorByIndex(COLOR_BTNSHADOW, this, 0),
      [&](const CRect& rcIdle) {
        dc.FillSolidRect(&rcIdle, ColorByIndex(IsPaletteDevice(dc) ? 2001 : 1000, this, 0));
      });
  // Light text on the pressed hot face only where the table's text for that
  // face is light: white on the light blue face was an unreadable pair.
  const bool bLightText = ColorByIndex(2006, this, 0) != ColorByIndex(COLOR_BTNTEXT, this, 0);
  DrawPanelIconItem(dc, rcItem, lpszText, pIcon, bFramed, bPressed, bHover, bLightText);
}

void CExtPaintManagerOffice2003::DrawPanelItem(CDC& dc, const RECT& rc,
                                               LPCTSTR lpszText, CExtCmdIcon* pIcon,
                                               bool bFramed, bool bPressed,
                                               bool bHover) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcItem = DrawFlatPanelItem(
      *this, dc, rc, bFramed, bPressed, bHover, ColorByIndex(3027, this, 0),
      [&](const CRect& rcIdle) {
        if (IsPaletteDevice(dc))
          dc.FillSolidRect(&rcIdle, ColorByIndex(2001, this, 0));
        else
          FillTopToBottom(dc, rcIdle, ColorByIndex(3035, this, 0), ColorByIndex(3036, this, 0));
      });
  DrawPanelIconItem(dc, rcItem, lpszText, pIcon, bFramed, bPressed, bHover, false);
}

void CExtPaintManager::DrawPanelIconItem(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                         CExtCmdIcon* pIcon, bool bFramed,
                                         bool bPressed, bool bHover, bool bLightText) {
  if (!dc.RectVisible(&rc)) return;
  const bool bHasIcon = pIcon != NULL && !pIcon->IsEmpty();
  const LONG nIconWidth = bHasIcon ? pIcon->GetSize().cx : 0;
  CRect rcColumn = rc;
  rcColumn.right = rc.left + nIconWidth + nIconWidth / 2;
  if (bFramed && lpszText != NULL && lpszText[0] != '\0') {
    CRect rcText = rc;
    rcText.left = rcColumn.right;
    DrawBoldItemText(dc, rcText, lpszText, bPressed, bHover, bLightText);
  }
  if (!bHasIcon) return;
  CRect rcUnused(0, 0, 0, 0);
  DrawItemIconAndText(dc, true, CString(), pIcon, bFramed ? rcColumn : CRect(rc), rcUnused,
                      bPressed, true, bHover, 9, false, COLORREF(-1));
}

// Item texts ----------------------------------------------------------------------------

void CExtPaintManager::DrawBoldItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                        bool bPressed, bool bHover, bool bLightText) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  const INT nColor = bPressed && bHover && bLightText ? COLOR_WINDOW : COLOR_BTNTEXT;
  CFont font;  // deselected by the scopes below before it is deleted
  font.Attach(CreateIconTitleFontEx(FW_BOLD, "Arial", 0));
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(nColor, this, 0));
  DrawCenteredClippedText(dc, rc, lpszText);
}

void CExtPaintManager::DrawPanelItemText(CDC& dc, const RECT& rc, LPCTSTR lpszText) {
  if (lpszText == NULL || lpszText[0] == '\0' || !dc.RectVisible(&rc)) return;
  CFont font;  // deselected by the scopes below before it is deleted
  font.Attach(CreateIconTitleFontEx(0, NULL, 0));
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(COLOR_WINDOWTEXT, this, 0));
  DrawClippedTextAlt(dc, rc, lpszText);
}

void CExtPaintManager::DrawCenteredClippedText(CDC& dc, const RECT& rc, LPCTSTR lpszText) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  DrawVCentredText(dc, rc, lpszText, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SetBkMode(nOldMode);
}

void CExtPaintManager::DrawClippedTextAlt(CDC& dc, const RECT& rc, LPCTSTR lpszText) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  CRect rcText = rc;
  rcText.left += kItemTextLeftAlt;
  DrawVCentredText(dc, rcText, lpszText, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SetBkMode(nOldMode);
}

// Group captions -------------------------------------------------------------------------

void CExtPaintManager::DrawGroupCaptionBackground(
    CDC& dc, const RECT& rc, INT /*nUnused1*/, INT /*nUnused2*/, bool bHighlighted,
    bool bRoundLeftCorner, bool bRoundRightCorner, bool bThreeColorStyle,
    CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  CObject* pSource = pObject != NULL ? pObject : this;
  const COLORREF clrFirst = ColorByIndex(bHighlighted ? 1021 : 1020, pSource, 0);
  const COLORREF clrSecond = ColorByIndex(bHighlighted ? 1023 : 1022, pSource, 0);
  const int nSaved = dc.SaveDC();
  // A rounded corner leaves three pixels out: two along the top, one below.
  if (bRoundLeftCorner) {
    dc.ExcludeClipRect(rc.left, rc.top, rc.left + 2, rc.top + 1);
    dc.ExcludeClipRect(rc.left, rc.top + 1, rc.left + 1, rc.top + 2);
  }
  if (bRoundRightCorner) {
    dc.ExcludeClipRect(rc.right - 2, rc.top, rc.right, rc.top + 1);
    dc.ExcludeClipRect(rc.right - 1, rc.top + 1, rc.right, rc.top + 2);
  }
  if (clrFirst == clrSecond)
    dc.FillSolidRect(&rc, clrFirst);
  else if (!bThreeColorStyle || bHighlighted)
    FillGradientRect(dc, rc, clrFirst, clrSecond, false);
  else
    FillGradientRectEx(dc, rc, clrFirst, clrFirst, clrSecond, false, 7, 15);
  dc.RestoreDC(nSaved);
}

void CExtPaintManager::DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                        UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                        bool bShowButton, bool bExpanded,
                                        CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  CObject* pSource = pObject != NULL ? pObject : this;
  DrawGroupCaptionBackground(dc, rc, 0, 0, nFlagsC != 0, false, false, false, pObject);
  CRect rcText = rc;
  if (bShowButton) {
    const CRect rcCaption = rc;
    CRect rcButton(0, 0, kGroupButtonWidth, kGroupButtonHeight);
    rcButton.OffsetRect(rcCaption.right - kGroupButtonRightOffset,
                        rcCaption.top + (rcCaption.Height() - kGroupButtonHeight) / 2);
    CRect rcInside;
    if (rcInside.IntersectRect(&rcButton, &rcCaption) && rcInside == rcButton) {
      rcText.right -= kGroupButtonWidth;
      if (nFlagsA != 0)
        dc.Draw3dRect(&rcButton, ColorByIndex(COLOR_BTNHIGHLIGHT, pSource, 0),
                      ColorByIndex(COLOR_BTNSHADOW, pSource, 0));
      const COLORREF arrColors[2] = {0, ColorByIndex(GroupTextColorId(nFlagsA, nFlagsC), pSource, 0)};
      DrawIndexedGlyphCentered(
          dc, rcButton,
          *g_StockGlyphs[bExpanded ? STOCK_GLYPH_DOUBLE_CHEVRON_UP : STOCK_GLYPH_DOUBLE_CHEVRON_DOWN],
          arrColors);
    }
  }
  DrawGroupCaptionText(dc, rcText, lpszText, nFlagsA, nFlagsB, nFlagsC, pObject);
}

void CExtPaintManagerXP::DrawGroupCaption(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                          UINT nFlagsA, UINT nFlagsB, UINT nFlagsC,
                                          bool /*bShowButton*/, bool /*bExpanded*/,
                                          CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  CObject* pSource = pObject != NULL ? pObject : this;
  dc.FillSolidRect(rc.left, rc.bottom - 1, rc.right - rc.left, 1,
                   ColorByIndex(COLOR_BTNSHADOW, pSource, 0));
  DrawGroupCaptionText(dc, rc, lpszText, nFlagsA, nFlagsB, nFlagsC, pObject);
}

void CExtPaintManagerOffice2003::DrawGroupCaption(CDC& dc, const RECT& rc,
                                                  LPCTSTR lpszText, UINT nFlagsA,
                                                  UINT nFlagsB, UINT nFlagsC,
                                                  bool /*bShowButton*/,
                                                  bool /*bExpanded*/, CObject* pObject) {
  if (!dc.RectVisible(&rc)) return;
  DrawGroupCaptionBackground(dc, rc, 0, 0, nFlagsC != 0, true, false, false, pObject);
  DrawGroupCaptionText(dc, rc, lpszText, nFlagsA, nFlagsB, nFlagsC, pObject);
}

void CExtPaintManager::DrawGroupCaptionText(CDC& dc, const RECT& rc, LPCTSTR lpszText,
                                            UINT nFlagsA, UINT /*nFlagsB*/,
                                            UINT nFlagsC, CObject* pObject) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  CObject* pSource = pObject != NULL ? pObject : this;
  CRect rcMargins(0, 0, 0, 0);
  GetGroupItemMargins(rcMargins);
  CRect rcText = rc;
  rcText.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  CFont font;  // deselected by the scopes below before it is deleted
  font.Attach(CreateTipFont());
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(GroupTextColorId(nFlagsA, nFlagsC), pSource, 0));
  DrawVCentredText(dc, rcText, lpszText, DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
}
