// Popup-menu rows in the classic looks: the command and sub-menu row
// (DrawMenuItem), the separator row, the check mark and radio bullet cells
// and the icon-and-caption cell. The popup lays its rows out itself and asks
// the painter for every pixel inside a row.
//
// A row is mirrored when its source is a popup menu that lays out right to
// left: the icon column and every leading measure move to the right edge,
// the sub-menu arrow and the accelerator gap to the left, and texts are
// right aligned and read right to left.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtMenuGlyphs.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

#include <algorithm>

namespace {

using painter_detail::DeviceBitsPerPixel;
using painter_detail::Draw3dRectIfAny;
using painter_detail::FillSolidIfAny;
using painter_detail::kNoColor;

// Menu-row metrics shared by the looks.
enum {
  kTextInset = 3,         // the text area inside the row
  kAccelGap = 16,         // after the accelerator text, at the trailing edge
  kArrowLane = 16,        // the sub-menu arrow's lane at the trailing edge
  kArrowInset = 2,        // the Marlett arrow's inset inside its lane
  kDefaultIconSize = 16,  // the icon cell of a row without icon
  kSquareIconLimit = 18,  // icons up to this width are at least square
  kIconFrameMargin = 2,   // the frame around the icon cell
  kGlyphHalf = 3,         // half the check mark and bullet cell
  kXpTextLead = 5,        // the XP family's text starts further in
  kEditTextLeft = 5,      // in-place edit text inside its field
};

// Colour ids of the menu rows; each look maps them in its colour table.
enum : INT {
  kClrFace = 1000,
  kClrXpHighlight = 1001,
  kClrLight = 1004,
  kClrShadow = 1006,
  kClrText = 1012,
  kClrTextSelected = 1013,
  kClrXpRest = 2001,
  kClrXpLine = 2002,
  kClrXpPushed = 2003,
  kClrXpFrame = 2004,
  kClrXpRarelyUsedColumn = 2005,
  kClrXpEditBorder = 2010,
  kClrXpEditBorderDisabled = 2011,
  kClrTextDisabled = 2012,
  kClrCheckTop = 3023,
  kClrCheckBottom = 3024,
  kClrCheckTopSelected = 3025,
  kClrCheckBottomSelected = 3026,
};

const TCHAR kMarlettArrowRight[] = _T("4");
const TCHAR kMarlettArrowLeft[] = _T("3");

bool IsMirroredMenuSource(CObject* pSource) {
  return pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd)) &&
         static_cast<CExtPopupMenuWnd*>(pSource)->IsRightToLeft();
}

bool HasIcon(const CExtCmdIcon* pIcon) { return pIcon != NULL && !pIcon->IsEmpty(); }

void FillWithBrush(CDC& dc, const CRect& rc, CBrush& brush) {
  if (!rc.IsRectEmpty()) dc.FillRect(&rc, &brush);
}

UINT TextAlignFlags(bool bMirrored) {
  return bMirrored ? (DT_RIGHT | DT_RTLREADING) : DT_LEFT;
}

CSize MeasureSingleLine(CDC& dc, LPCTSTR lpszText) {
  CRect rc(0, 0, 0, 0);
  dc.DrawText(lpszText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
  return rc.Size();
}

bool HasText(LPCTSTR lpszText) { return lpszText != NULL && lpszText[0] != _T('\0'); }

// Where a row's text line and its description go inside the text area, in
// the font selected for the text: with a description the line takes its own
// height at the top and the description the rest; without one the line is
// centred vertically. A mirrored line ends at the area's right edge.
struct RowTextLayout {
  CRect rcLine;
  CRect rcDescription;

  RowTextLayout(CDC& dc, const CRect& rcArea, LPCTSTR lpszText,
                LPCTSTR lpszDescription, bool bMirrored)
      : rcLine(rcArea), rcDescription(0, 0, 0, 0) {
    const CSize size = MeasureSingleLine(dc, lpszText);
    if (HasText(lpszDescription)) {
      rcLine.bottom = rcLine.top + size.cy;
      rcDescription = rcArea;
      rcDescription.top = rcLine.bottom;
    } else {
      rcLine.OffsetRect(0, (rcArea.Height() - size.cy) / 2);
    }
    if (bMirrored) rcLine.left = rcLine.right - size.cx;
  }
};

// The accelerator's place: the text area centred on the accelerator's height,
// the text kAccelGap short of the trailing edge (mirrored: kAccelGap in from
// the left edge).
CRect AccelRect(CDC& dc, const CRect& rcArea, LPCTSTR lpszAccel, bool bMirrored) {
  const CSize size = MeasureSingleLine(dc, lpszAccel);
  CRect rc = rcArea;
  rc.OffsetRect(0, (rcArea.Height() - size.cy) / 2);
  if (bMirrored) {
    rc.right = rc.left + size.cx + kAccelGap;
    rc.left = rc.right - size.cx;
  } else {
    rc.left = rc.right - size.cx - kAccelGap;
  }
  return rc;
}

// The sub-menu arrow's lane at the trailing edge of the row.
CRect ArrowLane(const CRect& rcItem, bool bMirrored) {
  CRect rc = rcItem;
  rc.DeflateRect(kTextInset, kTextInset);
  if (bMirrored)
    rc.right = rc.left + kArrowLane;
  else
    rc.left = rc.right - kArrowLane;
  return rc;
}


typedef CExtPaintManager::MENU_ITEM_DRAW_INFO MenuItemInfo;

// Moves the leading edge of a row's rectangle past the icon column.
void SkipIconColumn(CRect& rc, INT nIconAreaWidth, bool bMirrored) {
  if (bMirrored)
    rc.right -= nIconAreaWidth;
  else
    rc.left += nIconAreaWidth;
}

// The icon column at the leading edge of a row, and the rest of the row.
void SplitIconColumn(const CRect& rcRow, INT nIconAreaWidth, bool bMirrored,
                     CRect& rcColumn, CRect& rcRest) {
  rcColumn = rcRest = rcRow;
  if (bMirrored) {
    rcColumn.left = rcColumn.right - nIconAreaWidth;
    rcRest.right = rcColumn.left;
  } else {
    rcColumn.right = rcColumn.left + nIconAreaWidth;
    rcRest.left = rcColumn.right;
  }
}

// The icon cell of a row: the icon's size (16 x 16 without one; icons up to
// 18 wide at least square) centred in the icon column, or in its second half
// when a check box takes the first half. nShiftX adjusts the centring.
CRect IconCell(const MenuItemInfo& info, bool bMirrored, INT nShiftX) {
  CSize size(kDefaultIconSize, kDefaultIconSize);
  if (HasIcon(info.m_pIcon)) {
    size = info.m_pIcon->GetSize();
    if (size.cx <= kSquareIconLimit && size.cy < size.cx) size.cy = size.cx;
  }
  const CRect& rcItem = info.m_rcItem;
  CRect rc(rcItem.left, rcItem.top, rcItem.left + size.cx, rcItem.top + size.cy);
  if (bMirrored) rc.OffsetRect(rcItem.Width() - size.cx, 0);
  const INT nWidth = info.m_nIconAreaWidth;
  const INT dx = info.m_bIconAreaCheckBox
                     ? (nWidth / 2 - size.cx) / 2 + nWidth / 2 - 2
                     : (nWidth - size.cx) / 2 + nShiftX;
  rc.OffsetRect(bMirrored ? -dx : dx, (rcItem.Height() - size.cy) / 2);
  return rc;
}

// The check box in the first half of the icon column.
CRect IconColumnCheckBox(const CRect& rcItem, bool bMirrored) {
  const INT h = rcItem.Height();
  if (bMirrored)
    return CRect(rcItem.right - h - 1, rcItem.top + 1, rcItem.right - 1, rcItem.bottom - 1);
  return CRect(rcItem.left + 1, rcItem.top + 1, rcItem.left + h - 1, rcItem.bottom - 1);
}

// Where a check mark or bullet goes to sit centred in the rectangle.
CPoint GlyphCellOrigin(const CRect& rc) {
  return CPoint(rc.left + rc.Width() / 2 - kGlyphHalf, rc.top + rc.Height() / 2 - kGlyphHalf);
}

// The check mark of a checked row, else the bullet of a radio row, in the
// middle of the icon cell of a row without icon.
void DrawRowCheckGlyph(CDC& dc, const MenuItemInfo& info, const CRect& rcIcon, COLORREF clr) {
  const CPoint pt = GlyphCellOrigin(rcIcon);
  if (info.m_bChecked)
    CExtPaintManager::DrawMenuCheckMark(dc, pt.x, pt.y, clr);
  else
    CExtPaintManager::DrawMenuRadioBullet(dc, pt.x, pt.y, clr);
}

// Text drawn twice for a disabled look: a highlight copy one pixel down and
// right, then the text itself.
void DrawEmbossedText(CDC& dc, LPCTSTR lpszText, const CRect& rc, UINT nFormat,
                      COLORREF clrHighlight, COLORREF clrText) {
  CRect rcShifted = rc;
  rcShifted.OffsetRect(1, 1);
  dc.SetTextColor(clrHighlight);
  dc.DrawText(lpszText, -1, &rcShifted, nFormat);
  dc.SetTextColor(clrText);
  CRect rcText = rc;
  dc.DrawText(lpszText, -1, &rcText, nFormat);
}

void DrawStateText(CDC& dc, LPCTSTR lpszText, const CRect& rc, UINT nState) {
  dc.DrawState(rc.TopLeft(), rc.Size(), lpszText, nState, TRUE, 0, (HBRUSH)NULL);
}

// The separator line at the leading edge of a split sub-menu item's arrow
// lane; the row's own background stays.
void DrawArrowLaneSeparator(CExtPaintManager& pm, CDC& dc, const MenuItemInfo& info,
                            const CRect& rcArrow, bool bMirrored) {
  const INT x = bMirrored ? rcArrow.right : rcArrow.left;
  pm.DrawSeparator(dc, CRect(x - 1, info.m_rcItem.top, x + 1, info.m_rcItem.bottom),
                   true, true, info.m_pSource, info.m_lParam);
}

void DrawMarlettArrow(CExtPaintManager& pm, CDC& dc, CRect rcArrow, bool bMirrored,
                      COLORREF clrArrow) {
  CExtDcSelectScope font(dc.GetSafeHdc(), pm.m_FontMarlett.GetSafeHandle());
  CExtDcTextColorScope color(dc.GetSafeHdc(), clrArrow);
  // Drawn opaque, the glyph's box would stand out in the back colour (white
  // on the pushed arrow part of a split row).
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(bMirrored ? kMarlettArrowLeft : kMarlettArrowRight, -1, &rcArrow,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(nOldMode);
}

// The separator of a ribbon gallery popup spans its content: true with the
// content rectangle for a gallery popup that is no ribbon application menu
// and has items.
bool GetGalleryContentRect(CObject* pSource, CRect& rcContent) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd)))
    return false;
  CExtPopupMenuWnd* pPopup = static_cast<CExtPopupMenuWnd*>(pSource);
  if ((pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) != 0 ||
      pPopup->GetItemCount() == 0)
    return false;
  pPopup->GetContentRect(rcContent);
  return true;
}

void DrawInPlaceEditText(CDC& dc, const MenuItemInfo& info, CRect rcText,
                         HFONT hFont, UINT nAlign, COLORREF clrText) {
  if (info.m_sInPlaceEditText.IsEmpty()) return;
  HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope font(hDC, hFont);
  CExtDcTextColorScope color(hDC, clrText);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  dc.DrawText(info.m_sInPlaceEditText, &rcText, nAlign | DT_SINGLELINE | DT_NOPREFIX);
}

HFONT RowFont(CExtPaintManager& pm, const MenuItemInfo& info) {
  return info.m_hFont != NULL ? info.m_hFont : (HFONT)pm.m_FontNormal.GetSafeHandle();
}

}  // namespace

// Check mark and bullet cells -----------------------------------------------------

void CExtPaintManager::DrawMenuCheckMark(CDC& dc, INT x, INT y, COLORREF clr) {
  // The foundation's glyph, which command icons draw too.
  ExtDrawMenuCheckMarkGlyph(dc.GetSafeHdc(), x, y, clr);
}

void CExtPaintManager::DrawMenuRadioBullet(CDC& dc, INT x, INT y, COLORREF clr) {
  const COLORREF clrInverse = dc.GetNearestColor(
      RGB(255 - GetRValue(clr), 255 - GetGValue(clr), 255 - GetBValue(clr)));
  HDC hDC = dc.GetSafeHdc();
  const COLORREF colors[2] = {clrInverse, clr};
  for (INT i = 0; i < 2; ++i) {
    const INT nShift = i == 0 ? 1 : 0;
    CBrush brush;
    CPen pen;
    if (!brush.CreateSolidBrush(colors[i]) || !pen.CreatePen(PS_SOLID, 0, colors[i])) return;
    CExtDcSelectScope selBrush(hDC, brush.GetSafeHandle());
    CExtDcSelectScope selPen(hDC, pen.GetSafeHandle());
    dc.Ellipse(x + nShift, y + nShift, x + nShift + 6, y + nShift + 6);
  }
}

// DrawMenuItem, Office 2000 look ------------------------------------------------

void CExtPaintManager::DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  CObject* pSrc = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  const bool bMirrored = IsMirroredMenuSource(pSrc);
  const bool bEnabled = info.m_bEnabled;
  const bool bSelected = info.m_bSelected;
  const bool bRarelyUsed = info.m_bRarelyUsed;
  const bool bHasIcon = HasIcon(info.m_pIcon);
  const bool bCheckedOrRadio = info.m_bChecked || info.m_bRadio;
  const bool bOverride = info.m_clrText != kNoColor;
  const UINT nAlign = TextAlignFlags(bMirrored);
  HDC hDC = dc.GetSafeHdc();

  const COLORREF clrBack = ColorByIndex(bSelected ? COLOR_HIGHLIGHT : kClrFace, pSrc, lParam);
  const COLORREF clrText = ColorByIndex(
      bSelected ? kClrTextSelected : bEnabled ? kClrText : kClrTextDisabled, pSrc, lParam);

  // Background; a block of rarely used rows looks sunken as a whole.
  const CRect& rcBack = info.m_rcBackground;
  FillSolidIfAny(dc, rcBack, ColorByIndex(kClrFace, pSrc, lParam));
  if (bRarelyUsed) {
    FillWithBrush(dc, rcBack, m_brushLight50Default);
    if (!info.m_bRarelyUsedPrev)
      FillSolidIfAny(dc, CRect(rcBack.left, rcBack.top, rcBack.right, rcBack.top + 1),
                     ColorByIndex(COLOR_BTNSHADOW, pSrc, lParam));
    if (!info.m_bRarelyUsedNext)
      FillSolidIfAny(dc, CRect(rcBack.left, rcBack.bottom - 1, rcBack.right, rcBack.bottom),
                     ColorByIndex(COLOR_BTNHIGHLIGHT, pSrc, lParam));
  }

  // Highlight: over the icon column only for a row without icon or check.
  const bool bIconOrCheck = bHasIcon || bCheckedOrRadio;
  CRect rcText = info.m_rcItem;
  if (bIconOrCheck) SkipIconColumn(rcText, info.m_nIconAreaWidth, bMirrored);
  rcText.left += 1;
  if (bSelected || !bRarelyUsed) FillSolidIfAny(dc, rcText, clrBack);
  if (!bIconOrCheck) SkipIconColumn(rcText, info.m_nIconAreaWidth, bMirrored);
  rcText.DeflateRect(kTextInset, kTextInset);
  rcText.DeflateRect(kTextInset, 0);

  {
    CExtDcSelectScope font(hDC, RowFont(*this, info));
    CExtDcTextColorScope color(hDC, bOverride ? info.m_clrText : clrText);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    const COLORREF clrEmbossLight = ColorByIndex(COLOR_BTNHIGHLIGHT, pSrc, lParam);
    const COLORREF clrEmbossText = ColorByIndex(kClrTextDisabled, pSrc, lParam);
    const UINT nDisabledState = bEnabled ? 0 : (UINT)m_nDisabledTextState;
    // Left to right without an override, the system draws the disabled look;
    // mirrored rows emboss their disabled text themselves.
    const bool bDrawState = !bMirrored && !bOverride;
    const bool bEmboss = bMirrored && !bEnabled && !bOverride;

    // Text and description
    RowTextLayout layout(dc, rcText, info.m_pszText, info.m_pszDescription, bMirrored);
    if (bDrawState)
      DrawStateText(dc, info.m_pszText, layout.rcLine, nDisabledState);
    else if (bEmboss)
      DrawEmbossedText(dc, info.m_pszText, layout.rcLine, DT_SINGLELINE | nAlign,
                       clrEmbossLight, clrEmbossText);
    else
      dc.DrawText(info.m_pszText, -1, &layout.rcLine, DT_SINGLELINE | nAlign);
    if (HasText(info.m_pszDescription)) {
      CExtDcSelectScope baseFont(hDC, m_FontNormal.GetSafeHandle());
      if (bDrawState && !bEnabled) dc.SetTextColor(ColorByIndex(COLOR_BTNSHADOW, pSrc, lParam));
      dc.DrawText(info.m_pszDescription, -1, &layout.rcDescription, nAlign);
    }

    // Accelerator
    if (HasText(info.m_pszAccelText)) {
      dc.SetTextColor(bOverride ? info.m_clrText : clrText);
      CRect rcAccel = AccelRect(dc, rcText, info.m_pszAccelText, bMirrored);
      if (bDrawState)
        DrawStateText(dc, info.m_pszAccelText, rcAccel, nDisabledState);
      else if (bEmboss)
        DrawEmbossedText(dc, info.m_pszAccelText, rcAccel, DT_SINGLELINE | nAlign,
                         clrEmbossLight, clrEmbossText);
      else
        dc.DrawText(info.m_pszAccelText, -1, &rcAccel, DT_SINGLELINE | nAlign);
    }
  }

  // Sub-menu arrow
  if (info.m_bPopup) {
    CRect rcArrow = ArrowLane(info.m_rcItem, bMirrored);
    if (info.m_bPopupArrowAsGlyph) {
      const COLORREF colors[2] = {
          0, ColorByIndex(bSelected ? kClrTextSelected : kClrText, pSrc, lParam)};
      DrawIndexedGlyphCentered(
          dc, rcArrow, g_GlyphSet[info.m_bSplitPopup ? GLYPH_MENU_SPLIT_ARROW : GLYPH_MENU_ARROW],
          colors);
    } else {
      COLORREF clrArrow = clrText;
      if (info.m_bSplitPopup && bSelected) {
        // The arrow part keeps the menu background beside the highlight.
        CRect rcPart = info.m_rcItem;
        if (bMirrored)
          rcPart.right = rcArrow.right;
        else
          rcPart.left = rcArrow.left;
        if (bRarelyUsed)
          FillWithBrush(dc, rcPart, m_brushLight50Default);
        else
          FillSolidIfAny(dc, rcPart, ColorByIndex(kClrFace, pSrc, lParam));
        clrArrow = ColorByIndex(kClrText, pSrc, lParam);
      } else if (info.m_bSplitPopup) {
        DrawArrowLaneSeparator(*this, dc, info, rcArrow, bMirrored);
      }
      if (bMirrored)
        rcArrow.right -= kArrowInset;
      else
        rcArrow.left += kArrowInset;
      DrawMarlettArrow(*this, dc, rcArrow, bMirrored, clrArrow);
    }
  }

  // Icon column
  const COLORREF clrLight = ColorByIndex(kClrLight, pSrc, lParam);
  const COLORREF clrShadow = ColorByIndex(kClrShadow, pSrc, lParam);
  const COLORREF clrMark = ColorByIndex(kClrText, pSrc, lParam);
  const CRect rcIcon = IconCell(info, bMirrored, 0);
  if (info.m_bIconAreaCheckBox && info.m_bIconAreaCheckBoxChecked) {
    const CRect rcBox = IconColumnCheckBox(info.m_rcItem, bMirrored);
    FillWithBrush(dc, rcBox, m_brushLight50Default);
    const CPoint pt = GlyphCellOrigin(rcBox);
    DrawMenuCheckMark(dc, pt.x, pt.y, clrMark);
    Draw3dRectIfAny(dc, rcBox, clrShadow, clrLight);
  }
  CRect rcIconFrame = rcIcon;
  rcIconFrame.InflateRect(kIconFrameMargin, kIconFrameMargin);
  if (bCheckedOrRadio) FillWithBrush(dc, rcIconFrame, m_brushLight50Default);
  if (bHasIcon) {
    info.m_pIcon->PaintState(
        this, hDC, rcIcon.left, rcIcon.top, -1, -1,
        bEnabled ? CExtCmdIcon::__PAINT_NORMAL : CExtCmdIcon::__PAINT_DISABLED);
    if (bSelected && bEnabled && !bCheckedOrRadio)
      Draw3dRectIfAny(dc, rcIconFrame, clrLight, clrShadow);
  } else {
    DrawSysCommandGlyph(dc, info.m_nCmdID, rcIcon, bSelected, false, bEnabled);
  }
  if (bCheckedOrRadio) {
    if (!bHasIcon) DrawRowCheckGlyph(dc, info, rcIcon, clrMark);
    Draw3dRectIfAny(dc, rcIconFrame, clrShadow, clrLight);
  }

  // In-place edit field
  if (info.m_rcInPlaceEdit.IsRectEmpty()) return;
  CRect rcField = info.m_rcInPlaceEdit;
  rcField.InflateRect(2, 2, 2, 3);
  const INT nDropWidth = GetTextFieldDropButtonWidth(pSrc, lParam);
  const COLORREF clrField = ColorByIndex(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE, pSrc, lParam);
  const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW, pSrc, lParam);
  const COLORREF clrFace = ColorByIndex(COLOR_BTNFACE, pSrc, lParam);
  CRect rcInner = rcField;
  rcInner.DeflateRect(2, 2);
  if (info.m_bPopup) {
    rcField.right += nDropWidth;
    rcInner.right += nDropWidth;
    FillSolidIfAny(dc, rcField, clrField);
    if (bEnabled) {
      COMBO_FRAME_DRAW_INFO cfi;
      cfi.Init(pSrc, rcField, bSelected, bSelected && info.m_bPopupOpen, true);
      cfi.m_lParam = lParam;
      cfi.m_bNoOuterBorder = true;
      DrawComboFrame(dc, cfi);
    } else {
      Draw3dRectIfAny(dc, rcInner, clrWindow, clrWindow);
      const COLORREF colors[2] = {0, clrMark};
      DrawIndexedGlyphCentered(
          dc, CRect(rcField.right - nDropWidth, rcField.top, rcField.right, rcField.bottom),
          *g_StockGlyphs[STOCK_GLYPH_SMALL_ARROW_DOWN], colors);
    }
    rcField.DeflateRect(1, 1);
    rcField.right -= nDropWidth;
  } else {
    FillSolidIfAny(dc, rcField, clrField);
    if (bEnabled) {
      Draw3dRectIfAny(dc, rcField, clrFace, clrFace);
      rcField.DeflateRect(1, 1);
      if (bSelected)
        Draw3dRectIfAny(dc, rcField, ColorByIndex(COLOR_BTNSHADOW, pSrc, lParam),
                        ColorByIndex(COLOR_BTNHIGHLIGHT, pSrc, lParam));
      else
        Draw3dRectIfAny(dc, rcField, clrFace, clrFace);
    } else {
      Draw3dRectIfAny(dc, rcInner, clrWindow, clrWindow);
    }
  }
  rcField.DeflateRect(kEditTextLeft, 2, 2, 2);
  DrawInPlaceEditText(dc, info, rcField, RowFont(*this, info), nAlign,
                      ColorByIndex(bEnabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW, pSrc, lParam));
}

// DrawMenuItem, XP family -----------------------------------------------------------

namespace {

// The XP family's icon column: the look's three-colour gradient for normal or
// rarely used rows when it has one and the device shows it, else a flat fill.
void FillXpIconColumn(CExtPaintManagerXP& pm, CDC& dc, const CRect& rc, bool bRarelyUsed,
                      CObject* pSrc, LPARAM lParam) {
  if (rc.IsRectEmpty()) return;
  const INT* pIds = pm.m_arrGradientColorIds + (bRarelyUsed ? 3 : 0);
  if (DeviceBitsPerPixel(dc) > 8 && pIds[0] != -1 && pIds[1] != -1 && pIds[2] != -1) {
    CExtPaintManager::FillGradientRectEx(dc, rc, pm.ColorByIndex(pIds[0], pSrc, lParam),
                                         pm.ColorByIndex(pIds[1], pSrc, lParam),
                                         pm.ColorByIndex(pIds[2], pSrc, lParam), false, 1, 2);
    return;
  }
  FillSolidIfAny(dc, rc,
                 pm.ColorByIndex(bRarelyUsed ? kClrXpRarelyUsedColumn : kClrFace, pSrc, lParam));
}

bool HasColorId(CExtPaintManager& pm, INT nColorId) {
  INT nIndex = 0;
  return pm.m_mapColorTranslate.Lookup(nColorId, nIndex) != FALSE;
}

// A check box or the frame of a checked icon: the look's vertical check
// gradient where it has one, else the row's highlight fill.
void FillXpCheckArea(CExtPaintManagerXP& pm, CDC& dc, const CRect& rc, bool bSelected,
                     COLORREF clrFlat, CObject* pSrc, LPARAM lParam) {
  const INT nTop = bSelected ? kClrCheckTopSelected : kClrCheckTop;
  const INT nBottom = bSelected ? kClrCheckBottomSelected : kClrCheckBottom;
  if (DeviceBitsPerPixel(dc) > 8 && HasColorId(pm, nTop) && HasColorId(pm, nBottom)) {
    if (!rc.IsRectEmpty())
      CExtPaintManager::FillGradientRect(dc, rc, pm.ColorByIndex(nBottom, pSrc, lParam),
                                         pm.ColorByIndex(nTop, pSrc, lParam), true);
    return;
  }
  FillSolidIfAny(dc, rc, clrFlat);
}

}  // namespace

void CExtPaintManagerXP::DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  CObject* pSrc = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  const bool bMirrored = IsMirroredMenuSource(pSrc);
  const bool bEnabled = info.m_bEnabled;
  const bool bSelected = info.m_bSelected;
  const bool bHasIcon = HasIcon(info.m_pIcon);
  const bool bCheckedOrRadio = info.m_bChecked || info.m_bRadio;
  const UINT nAlign = TextAlignFlags(bMirrored);
  HDC hDC = dc.GetSafeHdc();

  const COLORREF clrFrame = ColorByIndex(kClrXpFrame, pSrc, lParam);
  const COLORREF clrMark = ColorByIndex(kClrText, pSrc, lParam);
  const COLORREF clrCheckFill =
      ColorByIndex(bSelected ? kClrXpPushed : kClrXpHighlight, pSrc, lParam);
  const COLORREF clrText = info.m_clrText != kNoColor
                               ? info.m_clrText
                               : ColorByIndex(bEnabled ? kClrText : kClrTextDisabled, pSrc, lParam);

  // Icon column and the rest of the row
  CRect rcColumn, rcRest;
  SplitIconColumn(info.m_rcBackground, info.m_nIconAreaWidth, bMirrored, rcColumn, rcRest);
  if (!info.m_bRibbonAppMenu) {
    FillXpIconColumn(*this, dc, rcColumn, info.m_bRarelyUsed, pSrc, lParam);
    FillSolidIfAny(dc, rcRest, ColorByIndex(kClrXpRest, pSrc, lParam));
  }
  DrawMenuItemSeparatorSkin(dc, info, rcColumn, rcRest);

  // Highlight
  bool bSkinnedHighlight = false;
  if (bSelected) {
    bSkinnedHighlight = DrawMenuItemSkinPart(dc, info, info.m_rcItem);
    if (!bSkinnedHighlight) {
      FillSolidIfAny(dc, info.m_rcItem, ColorByIndex(kClrXpHighlight, pSrc, lParam));
      Draw3dRectIfAny(dc, info.m_rcItem, clrFrame, clrFrame);
    }
  }

  // Text, description and accelerator
  CRect rcText = rcRest;
  rcText.DeflateRect(kTextInset, 1);
  if (bMirrored)
    rcText.right -= kXpTextLead;
  else
    rcText.left += kXpTextLead;
  {
    CExtDcSelectScope font(hDC, RowFont(*this, info));
    CExtDcTextColorScope color(hDC, clrText);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    RowTextLayout layout(dc, rcText, info.m_pszText, info.m_pszDescription, bMirrored);
    dc.DrawText(info.m_pszText, -1, &layout.rcLine, DT_SINGLELINE | nAlign);
    if (HasText(info.m_pszDescription)) {
      CExtDcSelectScope baseFont(hDC, m_FontNormal.GetSafeHandle());
      dc.DrawText(info.m_pszDescription, -1, &layout.rcDescription, nAlign);
    }
    if (HasText(info.m_pszAccelText)) {
      CRect rcAccelArea = rcText;
      rcAccelArea.OffsetRect(bMirrored ? -kXpTextLead : kXpTextLead, 0);
      CRect rcAccel = AccelRect(dc, rcAccelArea, info.m_pszAccelText, bMirrored);
      dc.DrawText(info.m_pszAccelText, -1, &rcAccel, DT_SINGLELINE | nAlign);
    }
  }

  // Sub-menu arrow
  if (info.m_bPopup) {
    CRect rcArrow = ArrowLane(info.m_rcItem, bMirrored);
    if (info.m_bPopupArrowAsGlyph) {
      const COLORREF colors[2] = {0, clrMark};
      DrawIndexedGlyphCentered(
          dc, rcArrow, g_GlyphSet[info.m_bSplitPopup ? GLYPH_MENU_SPLIT_ARROW : GLYPH_MENU_ARROW],
          colors);
    } else {
      COLORREF clrArrow = clrText;
      if (info.m_bSplitPopup && bSelected) {
        // The arrow part is pushed, apart from the command part by a line.
        const CRect& rcItem = info.m_rcItem;
        CRect rcPart =
            bMirrored
                ? CRect(rcItem.left + 1, rcItem.top + 1, rcArrow.right + 1, rcItem.bottom - 1)
                : CRect(rcArrow.left - 1, rcItem.top + 1, rcItem.right - 1, rcItem.bottom - 1);
        if (!bSkinnedHighlight)
          FillSolidIfAny(dc, rcPart, ColorByIndex(kClrXpPushed, pSrc, lParam));
        const INT x = bMirrored ? rcPart.right - 1 : rcPart.left;
        FillSolidIfAny(dc, CRect(x, rcPart.top, x + 1, rcPart.bottom), clrFrame);
        clrArrow = ColorByIndex(kClrTextSelected, pSrc, lParam);
      } else if (info.m_bSplitPopup) {
        DrawArrowLaneSeparator(*this, dc, info, rcArrow, bMirrored);
      }
      rcArrow.left += kArrowInset;
      DrawMarlettArrow(*this, dc, rcArrow, bMirrored, clrArrow);
    }
  }

  // Icon column content
  const CRect rcIcon = IconCell(info, bMirrored, -1);
  if (info.m_bIconAreaCheckBox && info.m_bIconAreaCheckBoxChecked) {
    const CRect rcBox = IconColumnCheckBox(info.m_rcItem, bMirrored);
    if (!DrawMenuItemHighlightSkin(dc, info, rcBox, false))
      FillXpCheckArea(*this, dc, rcBox, bSelected, clrCheckFill, pSrc, lParam);
    const CPoint pt = GlyphCellOrigin(rcBox);
    DrawMenuCheckMark(dc, pt.x, pt.y, clrMark);
    Draw3dRectIfAny(dc, rcBox, clrFrame, clrFrame);
  }
  CRect rcIconFrame = rcIcon;
  rcIconFrame.InflateRect(kIconFrameMargin, kIconFrameMargin);
  if (bCheckedOrRadio && !DrawMenuItemHighlightSkin(dc, info, rcIconFrame, true))
    FillXpCheckArea(*this, dc, rcIconFrame, bSelected, clrCheckFill, pSrc, lParam);
  if (bHasIcon) {
    CRect rcScratch(0, 0, 0, 0);
    DrawItemIconAndText(dc, true, CString(), info.m_pIcon, rcIcon, rcScratch, bCheckedOrRadio,
                        bEnabled, bSelected, 0, false, info.m_clrIconEffect);
  } else {
    DrawSysCommandGlyph(dc, info.m_nCmdID, rcIcon, bSelected, false, bEnabled);
  }
  if (bCheckedOrRadio) {
    if (!bHasIcon) DrawRowCheckGlyph(dc, info, rcIcon, clrMark);
    Draw3dRectIfAny(dc, rcIconFrame, clrFrame, clrFrame);
  }

  // In-place edit field
  if (info.m_rcInPlaceEdit.IsRectEmpty()) return;
  CRect rcField = info.m_rcInPlaceEdit;
  rcField.InflateRect(1, 2);
  const COLORREF clrField = ::GetSysColor(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  const COLORREF clrBorder =
      ColorByIndex(bEnabled ? kClrXpEditBorder : kClrXpEditBorderDisabled, pSrc, lParam);
  if (info.m_bPopup) {
    const INT nDropWidth = GetTextFieldDropButtonWidth(pSrc, lParam);
    rcField.right += nDropWidth;
    FillSolidIfAny(dc, rcField, clrField);
    COMBO_FRAME_DRAW_INFO cfi;
    cfi.Init(pSrc, rcField, bSelected, info.m_bPopupOpen, bEnabled);
    cfi.m_lParam = lParam;
    DrawComboFrame(dc, cfi);
    if (!bSelected) Draw3dRectIfAny(dc, rcField, clrBorder, clrBorder);
    rcField.right -= nDropWidth;
  } else {
    FillSolidIfAny(dc, rcField, clrField);
    const COLORREF clr = bSelected ? clrFrame : clrBorder;
    Draw3dRectIfAny(dc, rcField, clr, clr);
  }
  rcField.DeflateRect(kEditTextLeft, 3, 2, 2);
  DrawInPlaceEditText(dc, info, rcField, RowFont(*this, info), nAlign,
                      ColorByIndex(bEnabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW, pSrc, lParam));
}

// Separator rows ------------------------------------------------------------------

void CExtPaintManager::DrawMenuSeparator(CDC& dc, const RECT& rcItem, INT /*nIconAreaWidth*/,
                                         bool bRarelyUsed, bool /*bIsRibbonAppMenu*/,
                                         CObject* pHelperSrc, LPARAM lParam) {
  CRect rc(rcItem);
  if (rc.IsRectEmpty()) return;
  CRect rcContent;
  if (GetGalleryContentRect(pHelperSrc, rcContent)) {
    Draw3dRectIfAny(dc, CRect(rcContent.left + 3, rc.top, rcContent.right - 3, rc.top + 2),
                    ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam),
                    ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam));
    return;
  }
  if (bRarelyUsed)
    FillWithBrush(dc, rc, m_brushLight50Default);
  else
    FillSolidIfAny(dc, rc, ColorByIndex(kClrFace, pHelperSrc, lParam));
  rc.DeflateRect(::GetSystemMetrics(SM_CXSMICON) / 2, 0);
  const INT nTop = rc.top + (rc.Height() - 2) / 2;
  Draw3dRectIfAny(dc, CRect(rc.left, nTop, rc.right, nTop + 2),
                  ColorByIndex(bRarelyUsed ? kClrFace : kClrShadow, pHelperSrc, lParam),
                  ColorByIndex(kClrLight, pHelperSrc, lParam));
}

void CExtPaintManagerXP::DrawMenuSeparator(CDC& dc, const RECT& rcItem, INT nIconAreaWidth,
                                           bool bRarelyUsed, bool bIsRibbonAppMenu,
                                           CObject* pHelperSrc, LPARAM lParam) {
  const CRect rc(rcItem);
  if (rc.IsRectEmpty()) return;
  const bool bMirrored = IsMirroredMenuSource(pHelperSrc);
  CRect rcColumn, rcRest;
  SplitIconColumn(rc, nIconAreaWidth, bMirrored, rcColumn, rcRest);
  if (!bIsRibbonAppMenu) FillXpIconColumn(*this, dc, rcColumn, bRarelyUsed, pHelperSrc, lParam);
  FillSolidIfAny(dc, rcRest, ColorByIndex(kClrXpRest, pHelperSrc, lParam));
  MENU_ITEM_DRAW_INFO info;
  info.m_bRibbonAppMenu = bIsRibbonAppMenu;
  DrawMenuItemSeparatorSkin(dc, info, rcColumn, rcRest);

  CRect rcLine = rcRest;
  if (bMirrored)
    rcLine.right -= 3;
  else
    rcLine.left += 3;
  CRect rcContent;
  if (GetGalleryContentRect(pHelperSrc, rcContent)) {
    rcLine.left = rcContent.left + 1;
    rcLine.right = rcContent.right - 1;
  }
  rcLine.top += rc.Height() / 2 - 1;
  rcLine.bottom = rcLine.top + 1;
  FillSolidIfAny(dc, rcLine, ColorByIndex(kClrXpLine, pHelperSrc, lParam));
}

// Icon-and-caption cells ---------------------------------------------------------

namespace {

// What the XP family paints differently in an icon-and-caption cell.
struct IconAreaStyle {
  bool bFlatFrame;  // one-colour frames and flat hot fills instead of 3D ones
  INT nCaptionColor;  // without the tip style
};

void PaintMenuItemIconArea(CExtPaintManager& pm, CDC& dc,
                           CExtPaintManager::MENU_ICON_AREA_DRAW_INFO& info,
                           const IconAreaStyle& style) {
  CObject* pSrc = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  HDC hDC = dc.GetSafeHdc();
  auto Color = [&](INT nId) { return pm.ColorByIndex(nId, pSrc, lParam); };
  auto IsShown = [&](const CRect& rc) { return !rc.IsRectEmpty() && dc.RectVisible(&rc); };

  if (info.m_bTipFrameOnly) {
    if (info.m_bTipStyle && IsShown(info.m_rcCaption)) {
      CRect rc = info.m_rcCaption;
      rc.InflateRect(2, 2);
      FillSolidIfAny(dc, rc, Color(COLOR_INFOBK));
      Draw3dRectIfAny(dc, rc, Color(COLOR_3DDKSHADOW), Color(COLOR_3DDKSHADOW));
    }
    return;
  }
  if (!IsShown(info.m_rcCell)) return;

  // Icon
  if (IsShown(info.m_rcIcon)) {
    CExtCmdIcon* pFirst = HasIcon(info.m_pIcon1) ? info.m_pIcon1 : NULL;
    CExtCmdIcon* pSecond = HasIcon(info.m_pIcon2) ? info.m_pIcon2 : NULL;
    CExtCmdIcon* pIcon = info.m_bPreferFirstIcon ? (pFirst != NULL ? pFirst : pSecond)
                                                 : (pSecond != NULL ? pSecond : pFirst);
    CRect rcFrame = info.m_rcIcon;
    rcFrame.InflateRect(kIconFrameMargin, kIconFrameMargin);
    const bool bHot = info.m_bHot || info.m_bPushed;
    if (bHot) {
      const INT nFill = !style.bFlatFrame ? COLOR_BTNSHADOW
                                          : info.m_bPushed ? kClrXpPushed : kClrXpHighlight;
      FillSolidIfAny(dc, rcFrame, Color(nFill));
    }
    if (pIcon != NULL)
      pIcon->PaintState(&pm, hDC, info.m_rcIcon.left, info.m_rcIcon.top, info.m_rcIcon.Width(),
                        info.m_rcIcon.Height(), CExtCmdIcon::__PAINT_NORMAL);
    if (style.bFlatFrame) {
      if (bHot) Draw3dRectIfAny(dc, rcFrame, Color(kClrXpFrame), Color(kClrXpFrame));
    } else if (info.m_bPushed) {
      Draw3dRectIfAny(dc, rcFrame, Color(COLOR_3DDKSHADOW), Color(COLOR_BTNFACE));
    } else if (info.m_bHot) {
      Draw3dRectIfAny(dc, rcFrame, Color(COLOR_BTNFACE), Color(COLOR_3DDKSHADOW));
    }
  }

  // Caption
  if (!IsShown(info.m_rcCaption) || info.m_sCaption.IsEmpty()) return;
  CExtDcSelectScope font(hDC, info.m_hCaptionFont);
  CExtDcTextColorScope color(hDC, Color(info.m_bTipStyle ? COLOR_INFOTEXT : style.nCaptionColor));
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CRect rc = info.m_rcCaption;
  if (info.m_bVerticalCaption) {
    rc.InflateRect(3, 0);
    const UINT nOldAlign = dc.SetTextAlign(TA_BASELINE);
    const INT nHalf = rc.Width() / 2;
    rc.OffsetRect(info.m_bCaptionBottomToTop ? 2 - nHalf : nHalf, 0);
    const INT y = info.m_bCaptionBottomToTop ? rc.top + 4 : rc.bottom - 4;
    dc.ExtTextOut(rc.CenterPoint().x, y, ETO_CLIPPED, &rc, info.m_sCaption, NULL);
    dc.SetTextAlign(nOldAlign);
    return;
  }
  rc.left = std::max(rc.left, info.m_rcCaptionClip.left);
  rc.right = std::min(rc.right, info.m_rcCaptionClip.right);
  if (!rc.IsRectEmpty())
    dc.DrawText(info.m_sCaption, &rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace

void CExtPaintManager::DrawMenuItemIconArea(CDC& dc, MENU_ICON_AREA_DRAW_INFO& info) {
  // The caption in the button text as in the XP family: the highlight (white)
  // on the face the cell leaves unfilled was an unreadable pair (1.1 : 1).
  PaintMenuItemIconArea(*this, dc, info, IconAreaStyle{false, COLOR_BTNTEXT});
}

void CExtPaintManagerXP::DrawMenuItemIconArea(CDC& dc, MENU_ICON_AREA_DRAW_INFO& info) {
  PaintMenuItemIconArea(*this, dc, info, IconAreaStyle{true, COLOR_BTNTEXT});
}
