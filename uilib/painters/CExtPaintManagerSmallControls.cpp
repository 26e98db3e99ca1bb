// The small controls: the halves of a spin button and its non-client
// margins, the channel and thumb of a slider, the field of a text or combo
// tool-bar button and the information line of an undo/redo list.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <algorithm>
#include <string.h>

namespace {

// Spin margins, in pixels.
const LONG kSpinMarginAcross = 3;   // top and bottom
const LONG kSpinMarginOuter = 3;    // the side away from the buddy
const LONG kSpinMarginScroll = 2;   // toward a buddy that has scroll bars

// Text fields: the text starts this far inside the field.
const LONG kTextFieldTextLeft = 5;
const LONG kTextFieldTextTop = 2;

// Tab expansion is wanted only for a tab after the first character.
UINT TabFlag(LPCTSTR lpszText) {
  return lpszText != NULL && lpszText[0] != '\0' && strchr(lpszText + 1, '\t') != NULL
             ? DT_EXPANDTABS
             : 0;
}

// Whether a spin half gets its frame: a pressed half unless it is flat
// without border, an idle one unless it is flat and not hovered with a
// border.
bool SpinHasBorder(bool bFlat, bool bDrawBorder, bool bPushed, bool bHover) {
  if (bPushed) return !bFlat || bDrawBorder;
  return !bFlat || (bHover && bDrawBorder);
}

}  // namespace

// Spin buttons ----------------------------------------------------------------------

void CExtPaintManager::CalcSpinNcMargins(RECT* pMargins, bool bAlignRight,
                                         bool bAlignLeft,
                                         bool bBuddyScrollBars) {
  if (pMargins == NULL) return;
  const LONG nTowardBuddy = bBuddyScrollBars ? kSpinMarginScroll : 0;
  pMargins->top = pMargins->bottom = kSpinMarginAcross;
  pMargins->left = pMargins->right = 0;
  if (bAlignRight) {
    pMargins->left = nTowardBuddy;
    pMargins->right = kSpinMarginOuter;
  } else if (bAlignLeft) {
    pMargins->left = kSpinMarginOuter;
    pMargins->right = nTowardBuddy;
  }
}

void CExtPaintManager::DrawSpinButton(CDC& dc, const RECT& rc, bool bUp,
                                      bool bHorz, bool bEnabled, bool bFlat,
                                      bool bDrawBorder, bool bPushed,
                                      bool bHover, bool bHotTrack,
                                      CObject* pHelperSrc, LPARAM lParam) {
  if (!bEnabled) bPushed = bHover = false;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
  if (bPushed) {
    if (!bFlat || bDrawBorder)
      dc.Draw3dRect(&rc, ColorByIndex(1007, pHelperSrc, lParam),
                    ColorByIndex(1005, pHelperSrc, lParam));
  } else {
    if (SpinHasBorder(bFlat, bDrawBorder, false, bHover))
      dc.Draw3dRect(&rc, ColorByIndex(1004, pHelperSrc, lParam),
                    ColorByIndex(1006, pHelperSrc, lParam));
    if (!bFlat && bHover) {
      // A hovered half stands out with a second raised ring.
      CRect rcInner = rc;
      dc.Draw3dRect(&rcInner, ColorByIndex(1006, pHelperSrc, lParam),
                    ColorByIndex(1008, pHelperSrc, lParam));
      rcInner.DeflateRect(1, 1);
      dc.Draw3dRect(&rcInner, ColorByIndex(1004, pHelperSrc, lParam),
                    ColorByIndex(1006, pHelperSrc, lParam));
    }
  }
  DrawMarlettGlyph(dc, rc, bUp, bHorz, bEnabled, bPushed, bHover, bHotTrack,
                   pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawSpinButton(CDC& dc, const RECT& rc, bool bUp,
                                        bool bHorz, bool bEnabled, bool bFlat,
                                        bool bDrawBorder, bool bPushed,
                                        bool bHover, bool bHotTrack,
                                        CObject* pHelperSrc, LPARAM lParam) {
  if (!bEnabled) bPushed = bHover = false;
  INT nFace = bFlat ? 1000 : COLOR_BTNFACE;
  if (bHover)
    nFace = bPushed ? 2003 : 1001;
  else if (bPushed)
    nFace = 2003;
  dc.FillSolidRect(&rc, ColorByIndex(nFace, pHelperSrc, lParam));
  if (SpinHasBorder(bFlat, bDrawBorder, bPushed, bHover)) {
    const INT nBorder = (bHover || bPushed || bFlat) ? 2004 : COLOR_BTNSHADOW;
    const COLORREF clrBorder = ColorByIndex(nBorder, pHelperSrc, lParam);
    dc.Draw3dRect(&rc, clrBorder, clrBorder);
  }
  DrawMarlettGlyph(dc, rc, bUp, bHorz, bEnabled, bPushed, bHover, bHotTrack,
                   pHelperSrc, lParam);
}

void CExtPaintManagerOffice2003::DrawSpinButton(
    CDC& dc, const RECT& rc, bool bUp, bool bHorz, bool bEnabled, bool bFlat,
    bool bDrawBorder, bool bPushed, bool bHover, bool bHotTrack,
    CObject* pHelperSrc, LPARAM lParam) {
  if (!bEnabled) bPushed = bHover = false;
  // The gradient pairs of m_arrHotColorIds: hovered, pushed, both.
  INT nPair = -1;
  if (bHover)
    nPair = bPushed ? 4 : 0;
  else if (bPushed)
    nPair = 2;
  const INT nFirstId = nPair >= 0 ? m_arrHotColorIds[nPair] : -1;
  const INT nSecondId = nPair >= 0 ? m_arrHotColorIds[nPair + 1] : -1;
  if (nFirstId != -1 && nSecondId != -1) {
    const COLORREF clrFirst = ColorByIndex(nFirstId, pHelperSrc, lParam);
    const COLORREF clrSecond = ColorByIndex(nSecondId, pHelperSrc, lParam);
    // The first colour at the left, or at the top.
    if (bHorz)
      FillGradientRect(dc, rc, clrFirst, clrSecond, false);
    else
      FillGradientRect(dc, rc, clrSecond, clrFirst, true);
  } else {
    dc.FillSolidRect(&rc, ColorByIndex(bFlat ? 1000 : COLOR_BTNFACE, pHelperSrc, lParam));
  }
  if (SpinHasBorder(bFlat, bDrawBorder, bPushed, bHover)) {
    const COLORREF clrBorder =
        ColorByIndex((bHover || bPushed) ? 2004 : COLOR_BTNSHADOW, pHelperSrc, lParam);
    dc.Draw3dRect(&rc, clrBorder, clrBorder);
  }
  DrawMarlettGlyph(dc, rc, bUp, bHorz, bEnabled, bPushed, bHover, bHotTrack,
                   pHelperSrc, lParam);
}

// Sliders ---------------------------------------------------------------------------

bool CExtPaintManager::DrawSliderChannel(CDC& dc, const RECT& rcChannel,
                                         bool /*bHorz*/, bool /*bEnabled*/,
                                         CObject* pHelperSrc, LPARAM lParam) {
  if (!dc.RectVisible(&rcChannel)) return false;
  dc.FillSolidRect(&rcChannel, ColorByIndex(1000, pHelperSrc, lParam));
  const COLORREF clrFrame = ColorByIndex(1006, pHelperSrc, lParam);
  dc.Draw3dRect(&rcChannel, clrFrame, clrFrame);
  return true;
}

bool CExtPaintManager::DrawSliderThumb(CDC& dc, const RECT& rcThumb, bool bHorz,
                                       bool /*bLeftTop*/, bool /*bRightBottom*/,
                                       bool bEnabled, bool bPushed,
                                       bool /*bFocus*/, bool bHover,
                                       CObject* pHelperSrc, LPARAM lParam) {
  if (!dc.RectVisible(&rcThumb)) return false;
  PUSH_BUTTON_DRAW_INFO info;
  info.Init(pHelperSrc, bHorz, rcThumb, _T(""), NULL, false, bHover, bPushed,
            false, bEnabled, false, false, false, 0, NULL, false, 0, false);
  info.m_lParam = lParam;
  DrawPushButton(dc, info);
  return true;
}

bool CExtPaintManager::DrawSliderTick(CDC& /*dc*/, const RECT& /*rcTick*/,
                                      bool /*bHorz*/, bool /*bEnabled*/,
                                      CObject* /*pHelperSrc*/,
                                      LPARAM /*lParam*/) {
  return false;
}

// Tool-bar text fields ---------------------------------------------------------------

namespace {

// The field's text, shared by every look.
void DrawTextFieldText(CExtPaintManager& pm, CDC& dc,
                       const CExtPaintManager::TEXT_FIELD_DRAW_INFO& info) {
  if (info.m_sText.IsEmpty()) return;
  CObject* pSource = info.m_pSource;
  const COLORREF clrText = pm.ColorByIndex(
      info.m_bEnabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW, pSource, info.m_lParam);
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), pm.m_FontNormal.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), clrText);
  CRect rcText = info.m_rcTextField;
  rcText.left += kTextFieldTextLeft;
  rcText.top += kTextFieldTextTop;
  UINT nFlags = info.m_nDrawTextFlags;
  if (g_ResourceManager->IsRightToLeft()) nFlags |= DT_RTLREADING | DT_RIGHT;
  dc.DrawText(info.m_sText, &rcText, nFlags);
}

}  // namespace

void CExtPaintManager::DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  const bool bEnabled = info.m_bEnabled;
  const COLORREF clrBackground =
      ColorByIndex(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE, pSource, info.m_lParam);
  const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW, pSource, info.m_lParam);
  CRect rc = info.m_rcButton;
  if (!bEnabled) rc.DeflateRect(1, 1);

  if (info.m_bComboField) {
    if (bEnabled) {
      dc.FillSolidRect(&rc, clrBackground);
      COMBO_FRAME_DRAW_INFO frame;
      frame.Init(pSource, rc, info.m_bHighlighted, info.m_bPushed, true);
      frame.m_lParam = info.m_lParam;
      frame.m_bNoOuterBorder = true;
      // Whatever clipping the frame leaves goes; the caller's stays.
      const int nSaved = dc.SaveDC();
      DrawComboFrame(dc, frame);
      dc.RestoreDC(nSaved);
    } else {
      dc.Draw3dRect(&rc, clrWindow, clrWindow);
      CRect rcDropDown = rc;
      rcDropDown.left = rc.right - GetTextFieldDropButtonWidth(pSource, info.m_lParam);
      const COLORREF arrColors[2] = {0, ColorByIndex(COLOR_WINDOWTEXT, pSource, info.m_lParam)};
      DrawIndexedGlyphCentered(dc, rcDropDown, *g_StockGlyphs[STOCK_GLYPH_SMALL_ARROW_DOWN],
                               arrColors);
    }
  } else if (bEnabled) {
    if (info.m_bHighlighted || info.m_bPushed)
      dc.Draw3dRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pSource, info.m_lParam),
                    ColorByIndex(COLOR_BTNHIGHLIGHT, pSource, info.m_lParam));
  } else {
    dc.Draw3dRect(&rc, clrWindow, clrWindow);
  }

  CRect rcField = info.m_rcTextField;
  if (!bEnabled) rcField.DeflateRect(0, 1);
  dc.FillSolidRect(&rcField, clrBackground);
  DrawTextFieldText(*this, dc, info);
}

void CExtPaintManagerXP::DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  const bool bEnabled = info.m_bEnabled;
  const bool bActive = info.m_bHighlighted || info.m_bPushed;
  const COLORREF clrFill = ColorByIndex(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE, pSource, lParam);
  CRect rc = info.m_rcTextField;
  rc.bottom += 1;
  if (bActive || !bEnabled) rc.InflateRect(1, 1);

  if (!info.m_bComboField) {
    dc.FillSolidRect(&rc, clrFill);
    if (!bEnabled) {
      const COLORREF clr = ColorByIndex(2011, pSource, lParam);
      dc.Draw3dRect(&rc, clr, clr);
    } else if (bActive) {
      const COLORREF clr = ColorByIndex(2004, pSource, lParam);
      dc.Draw3dRect(&rc, clr, clr);
    }
    DrawTextFieldText(*this, dc, info);
    return;
  }

  const INT nDropWidth = GetTextFieldDropButtonWidth(pSource, lParam);
  CRect rcDropDown(rc.right, rc.top, rc.right + nDropWidth, rc.bottom);
  CRect rcFrame = rc;
  rcFrame.right += nDropWidth;
  const int nSaved = dc.SaveDC();
  if (bEnabled && !bActive) {
    // An idle combo shows its arrow on the bar's own background.
    rcDropDown.DeflateRect(3, 1, 1, 1);
    dc.ExcludeClipRect(&rcDropDown);
  }
  dc.FillSolidRect(&rcFrame, clrFill);
  dc.RestoreDC(nSaved);
  if (info.m_bHighlighted || !bEnabled) {
    if (bEnabled) {
      PUSH_BUTTON_DRAW_INFO button;
      button.Init(this, true, rcDropDown, _T(""), NULL, true, info.m_bHighlighted,
                  info.m_bPushed, false, true, true, false, false, 0, NULL, false, 0, false);
      button.m_lParam = lParam;
      DrawPushButton(dc, button);
    }
    const COLORREF clrFrame = ColorByIndex(bEnabled ? 2004 : 2011, pSource, lParam);
    dc.Draw3dRect(&rcFrame, clrFrame, clrFrame);
  }
  rcDropDown.top += 1;
  if (!bEnabled) rcDropDown.left += 1;
  INT nGlyphColor = COLOR_WINDOWTEXT;
  if (!bEnabled)
    nGlyphColor = COLOR_BTNSHADOW;
  else if (info.m_bPushed)
    nGlyphColor = COLOR_3DDKSHADOW;
  const COLORREF arrColors[2] = {0, ColorByIndex(nGlyphColor, pSource, lParam)};
  DrawIndexedGlyphCentered(dc, rcDropDown, *g_StockGlyphs[STOCK_GLYPH_SMALL_ARROW_DOWN],
                           arrColors);
  DrawTextFieldText(*this, dc, info);
}

// Undo/redo information line --------------------------------------------------------

namespace {

// The system icon-title font at normal weight; the caller deletes it.
HFONT CreateIconTitleFont(LONG nWeight) {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  if (!::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0))
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  lf.lfWeight = nWeight;
  return ::CreateFontIndirectA(&lf);
}

// Measures the text and draws it with its top-left corner moved in by half
// the free space of the rectangle (none when the text is wider).
void DrawCentredInfoText(CExtPaintManager& pm, CDC& dc, const CRect& rcArea,
                         LPCTSTR lpszText, CObject* pHelperSrc, LPARAM lParam) {
  CFont font;  // deselected by the scopes below before it is deleted
  font.Attach(CreateIconTitleFont(FW_NORMAL));
  {
    CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
    CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope colorScope(dc.GetSafeHdc(), pm.ColorByIndex(COLOR_WINDOWTEXT, pHelperSrc, lParam));
    const UINT nFlags = DT_SINGLELINE | DT_NOPREFIX | TabFlag(lpszText);
    CRect rcMeasure(0, 0, 0, 0);
    dc.DrawText(lpszText, -1, &rcMeasure, nFlags | DT_CALCRECT);
    CRect rcText = rcArea;
    // A text wider than the line starts at its left edge, ending in the
    // ellipsis: centred, it would lose its start as well as its end.
    rcText.left += std::max<int>(0, (rcArea.Width() - rcMeasure.Width()) / 2);
    rcText.top += (rcArea.Height() - rcMeasure.Height()) / 2;
    dc.DrawText(lpszText, -1, &rcText, nFlags | DT_END_ELLIPSIS);
  }
}

}  // namespace

void CExtPaintManager::DrawUndoRedoListInfo(CDC& dc, const RECT& rc,
                                            LPCTSTR lpszText,
                                            CObject* pHelperSrc,
                                            LPARAM lParam) {
  dc.FillSolidRect(&rc, GetMenuBackgroundColor(pHelperSrc, lParam));
  CRect rcFrame = rc;
  rcFrame.DeflateRect(3, 3);
  rcFrame.OffsetRect(0, 1);
  dc.Draw3dRect(&rcFrame, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam),
                ColorByIndex(COLOR_WINDOW, pHelperSrc, lParam));
  if (lpszText == NULL) return;
  DrawCentredInfoText(*this, dc, rcFrame, lpszText, pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawUndoRedoListInfo(CDC& dc, const RECT& rc,
                                              LPCTSTR lpszText,
                                              CObject* pHelperSrc,
                                              LPARAM lParam) {
  dc.FillSolidRect(&rc, GetMenuBackgroundColor(pHelperSrc, lParam));
  if (lpszText == NULL) return;
  DrawCentredInfoText(*this, dc, CRect(rc), lpszText, pHelperSrc, lParam);
}
