// Standard controls in the Office 2007 looks: push buttons (dialog buttons,
// spin halves, slider thumbs), check and radio glyphs, edit, combo and text
// fields, group boxes, the size gripper, window and dock-area backgrounds,
// the Obsidian label colours, animation timing and the scroll-bar skins.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "classlib/CStdControls.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <string.h>

#include <algorithm>

namespace {

// Push-button skin frames.
enum : INT {
  kPushNormal = 0,
  kPushHot = 1,
  kPushPressed = 2,
  kPushDefault = 3,
  kPushDisabled = 4,
  kPushCompanion = 5,
};
// Drop-down button frames.
enum : INT { kDropNormal = 0, kDropHot = 1, kDropPressed = 2, kDropDisabled = 3, kDropIdle = 4 };

// Widths of the drop-down arrow area of push buttons.
const INT kArrowAreaCompact = 9;
const INT kArrowAreaNormal = 11;
const COLORREF kDisabledText = RGB(140, 142, 140);
// Obsidian's disabled labels on its dark ground: the grey above was an
// unreadable pair there (2.4 : 1 on 82, 81, 82).
const COLORREF kDisabledTextOnDark = RGB(172, 174, 172);

CExtAnimationParameters g_AnimationButtons(12, 20);
CExtAnimationParameters g_AnimationGallery(10, 20);


// The 5 x 3 drop-down triangle, pointing down or (turned) right.
void DrawDropArrow(CDC& dc, const RECT& rcArea, bool bDown, COLORREF clr) {
  const CRect rc(rcArea);
  const INT cx = bDown ? 5 : 3, cy = bDown ? 3 : 5;
  const INT x = rc.left + (rc.Width() - cx) / 2, y = rc.top + (rc.Height() - cy) / 2;
  for (INT i = 0; i < 3; ++i)
    CExtPaintManagerOffice2007_Impl::FillSolid(dc, bDown ? CRect(x + i, y + i, x + 5 - i, y + i + 1)
                            : CRect(x + i, y + i, x + i + 1, y + 5 - i),
                  clr);
}

}  // namespace

// Push buttons ------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (info.m_clrTextDisabled == COLORREF(-1)) info.m_clrTextDisabled = kDisabledText;
  DrawPushButtonSkinned(dc, info);
}

void CExtPaintManagerOffice2007_R2_Obsidian::DrawPushButton(CDC& dc,
                                                            PUSH_BUTTON_DRAW_INFO& info) {
  // Dialog buttons keep the system's text colours.
  if (IsKindOfClassName(info.m_pSource, "CButton")) {
    DrawPushButtonSkinned(dc, info);
    return;
  }
  if (!info.m_bHover && !info.m_bPushed && !info.m_bDropDownPushed &&
      info.m_clrTextNormal == COLORREF(-1)) {
    bool bWhite = true;
    // A bar button painted under its open menu sits on the menu's light
    // background, not on the dark bar.
    if (info.m_pSource != NULL && info.m_pSource == g_pObjectPaintedUnderMenu) {
      bWhite = false;
    } else if (info.m_pSource == NULL || IsKindOfClassName(info.m_pSource, "CExtDatePickerWnd")) {
      // A calendar's footer button and a button without a window are drawn on
      // the light push-button face, where white text could not be read.
      bWhite = false;
    } else if (info.m_pSource != NULL &&
               (info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtPopupBaseWnd)) ||
                info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))) {
      bWhite = false;
    } else if (info.m_pSource != NULL &&
               info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
      CExtToolControlBar* pBar = static_cast<CExtBarButton*>(info.m_pSource)->OwnerBar();
      if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage)))
        bWhite = false;
      else if (pBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
        // A docked tool bar paints its own light band, in the frame's layout
        // too, where white text could not be read; an undocked one that
        // draws its own band keeps the dark text as well.
        const BYTE nState = pBar->GetStateFlags();
        const bool bDocked = pBar->m_pDockBar != NULL;
        bWhite = !bDocked && (nState & CExtControlBar::STATE_FIXED_MODE) == 0;
      }
    }
    if (bWhite) info.m_clrTextNormal = RGB(255, 255, 255);
  }
  CExtPaintManagerOffice2007_Impl::DrawPushButton(dc, info);
}

void CExtPaintManagerOffice2007_Impl::DrawPushButtonSkinned(CDC& dc,
                                                            PUSH_BUTTON_DRAW_INFO& info) {
  if (info.m_rcButton.IsRectEmpty()) return;
  CObject* pSource = info.m_pSource;
  if (!IsHighColor() || pSource == NULL || m_bmpPushButton.IsEmpty()) {
    CExtPaintManagerXP::DrawPushButton(dc, info);
    return;
  }
  if (pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
    CExtBarButton* pTBB = static_cast<CExtBarButton*>(pSource);
    CExtToolControlBar* pBar = pTBB->OwnerBar();
    if (pTBB->IsOnRibbon() || (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage)) &&
                               !pTBB->IsCheckStyleButton()))
      DrawRibbonButton(dc, info);
    else
      CExtPaintManagerXP::DrawPushButton(dc, info);
    return;
  }
  if (pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) {
    CExtPaintManagerXP::DrawPushButton(dc, info);
    return;
  }
  const bool bCompact =
      IsKindOfClassName(pSource, "CExtDatePickerWnd") || IsKindOfClassName(pSource, "CExtToolBoxWnd");
  // A window rendering its background into this child has painted it.
  if (!bCompact && !info.m_bTransparentBackground && pSource->IsKindOf(RUNTIME_CLASS(CWnd)) &&
      g_pRenderingParentBackground == NULL)
    DrawWindowBackground(true, dc, pSource);

  if (!info.m_bEnabled) {
    info.m_bFocus = false;
    info.m_bHover = false;
    info.m_bDropDownPushed = false;
  }
  const INT nState = !info.m_bEnabled ? kPushDisabled
                     : info.m_bPushed ? kPushPressed
                     : info.m_bHover  ? kPushHot
                     : info.m_bDefault ? kPushDefault
                                       : kPushNormal;
  const bool bSplit = info.m_bDropDown && info.m_bSeparatedDropDown;
  const bool bActive = info.m_bHover || info.m_bPushed;
  INT nMainFrame = nState, nArrowFrame = nState;
  if (bSplit && bActive) {
    if (info.m_bDropDownPushed)
      nMainFrame = kPushCompanion;
    else
      nArrowFrame = kPushCompanion;
  }

  // Skins.
  CRect rcMain = info.m_rcButton, rcArrow(0, 0, 0, 0);
  if (info.m_bDropDown) {
    const INT nArrowWidth = bCompact ? kArrowAreaCompact : kArrowAreaNormal;
    rcArrow = rcMain;
    rcArrow.left = rcArrow.right - nArrowWidth;
  }
  const PUSH_BUTTON_METRICS& m = m_arrPushButtonMetrics;
  if (bSplit) {
    CRect rcMainPart = rcMain;
    rcMainPart.right = rcArrow.left;
    DrawSkinFrame(dc, m_bmpPushButtonSplitMain, nMainFrame, m.m_arrFrameHeight[2], rcMainPart,
                  m.m_arrPadding[2]);
    DrawSkinFrame(dc, m_bmpPushButtonSplitArrow, nArrowFrame, m.m_arrFrameHeight[4], rcArrow,
                  m.m_arrPadding[4]);
  } else {
    DrawSkinFrame(dc, m_bmpPushButton, nMainFrame, m.m_arrFrameHeight[0], rcMain,
                  m.m_arrPadding[0]);
  }

  // Drop-down arrow.
  if (info.m_bDropDown) {
    CRect rcGlyph = rcArrow;
    if (info.m_bDropDownPushed) {
      CSize sizeOffset(0, 0);
      GetPressedContentOffset(sizeOffset);
      rcGlyph.OffsetRect(sizeOffset);
    }
    if (info.IsRightToLeft() && (rcGlyph.Width() % 2) == 0) rcGlyph.right += 1;
    COLORREF clrArrow = info.m_bEnabled ? COLORREF(m_arrHotColorIds[6])
                                        : COLORREF(m_arrHotColorIds[7]);
    if (clrArrow == COLORREF(-1)) clrArrow = ColorByIndex(info.m_bEnabled ? 18 : 16);
    DrawDropArrow(dc, rcGlyph, info.m_bHorizontal, clrArrow);
  }

  CRect rcContent = info.m_rcButton;
  if (info.m_bDropDown) rcContent.right = rcArrow.left;
  CExtDcBkModeScope mode(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope textColor(dc.GetSafeHdc(), dc.GetTextColor());
  CExtDcBkColorScope backColor(dc.GetSafeHdc(), dc.GetBkColor());

  // Icon or system-command glyph; the text's room.
  const bool bPushedLook = info.m_bPushed || info.m_bDropDownPushed;
  CRect rcText = rcContent;
  if (info.m_pIcon == NULL || info.m_pIcon->IsEmpty()) {
    if (!pSource->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) {
      if (info.m_bHorizontal)
        rcText.DeflateRect(3, 0);
      else
        rcText.DeflateRect(0, 3);
    }
    if (info.m_nSysCommand != 0)
      DrawSysCommandGlyph(dc, info.m_nSysCommand, rcContent, info.m_bHover, bPushedLook,
                          info.m_bEnabled);
  } else {
    RECT rcTextOut = rcText;
    DrawItemIconAndText(dc, info.m_bHorizontal, CString(info.m_pszText), info.m_pIcon,
                        rcContent, rcTextOut, bPushedLook, info.m_bEnabled, info.m_bHover,
                        info.m_nContentAlign, info.IsRightToLeft(), info.m_clrIconEffect);
    rcText = rcTextOut;
  }

  // Text.
  if (info.m_pszText != NULL && *info.m_pszText != 0 && !rcContent.IsRectEmpty()) {
    if (bPushedLook) {
      CSize sizeOffset(0, 0);
      GetPressedContentOffset(sizeOffset);
      rcText.OffsetRect(sizeOffset);
    }
    COLORREF clrText;
    if (info.m_bEnabled && info.m_bHover && info.m_bPushed)
      clrText = info.m_clrTextPushed != COLORREF(-1)   ? info.m_clrTextPushed
                : info.m_clrTextNormal != COLORREF(-1) ? info.m_clrTextNormal
                                                       : ColorByIndex(2006);
    else if (info.m_bEnabled)
      clrText = info.m_clrTextNormal != COLORREF(-1) ? info.m_clrTextNormal : ColorByIndex(18);
    else
      clrText = info.m_clrTextDisabled != COLORREF(-1) ? info.m_clrTextDisabled
                                                       : ColorByIndex(16);
    dc.SetTextColor(clrText);
    DrawPushButtonText(dc, info, rcText);
  }

  if (info.m_bFocus) {
    CRect rcFocus = rcContent;
    rcFocus.DeflateRect(3, 3);
    if (!rcFocus.IsRectEmpty()) {
      dc.SetTextColor(RGB(0, 0, 0));
      dc.SetBkColor(RGB(255, 255, 255));
      ::DrawFocusRect(dc.GetSafeHdc(), &rcFocus);
    }
  }
}

void CExtPaintManagerOffice2007_Impl::DrawPushButtonText(CDC& dc,
                                                         const PUSH_BUTTON_DRAW_INFO& info,
                                                         const RECT& rcText) {
  const bool bRtl = info.IsRightToLeft() || info.m_bRtlReading;
  HFONT hFont = info.m_hFont;
  HFONT hTurned = NULL;
  if (!info.m_bHorizontal) {
    LOGFONT lf;
    if (hFont != NULL && ::GetObject(hFont, sizeof(lf), &lf) == sizeof(lf) &&
        lf.lfEscapement == 0) {
      lf.lfEscapement = lf.lfOrientation = 2700;
      hTurned = ::CreateFontIndirect(&lf);
      hFont = hTurned;
    } else if (hFont == NULL) {
      hFont = (HFONT)(info.m_bDefault ? m_FontBoldVert : m_FontNormalVert).GetSafeHandle();
    }
  } else if (hFont == NULL) {
    hFont = (HFONT)(info.m_bDefault ? m_FontBold : m_FontNormal).GetSafeHandle();
  }
  const HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(dc.GetSafeHdc(), hFont) : NULL;
  const CRect rcArea(rcText);
  UINT nFormat = info.m_bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
  if (bRtl) nFormat |= DT_RTLREADING;
  if (info.m_bHorizontal) {
    // Measure, then place by the alignment bits.
    CRect rcMeasure(0, 0, rcArea.Width(), 0);
    ::DrawText(dc.GetSafeHdc(), info.m_pszText, -1, &rcMeasure, nFormat | DT_CALCRECT);
    CRect rcDraw = rcArea;
    const UINT nAlign = info.m_nContentAlign;
    if ((nAlign & 0x01) != 0)
      rcDraw.left += (rcArea.Width() - rcMeasure.Width()) / 2;
    else if ((nAlign & 0x02) != 0)
      rcDraw.left = rcArea.right - rcMeasure.Width();
    if ((nAlign & 0x04) != 0) rcDraw.top += (rcArea.Height() - rcMeasure.Height()) / 2;
    rcDraw.right = rcDraw.left + rcMeasure.Width();
    rcDraw.bottom = rcDraw.top + rcMeasure.Height();
    ::DrawText(dc.GetSafeHdc(), info.m_pszText, -1, &rcDraw, nFormat);
  } else {
    // Turned text goes without the prefix; the mnemonic is underlined by hand.
    CString sText(info.m_pszText);
    INT nMnemonic = -1;
    for (INT i = 0; i < sText.GetLength(); ++i)
      if (sText[i] == '&') {
        sText.Delete(i);
        if (nMnemonic < 0 && i < sText.GetLength() && sText[i] != '&') nMnemonic = i;
      }
    CRect rcMeasure(0, 0, 0, 0);
    ::DrawText(dc.GetSafeHdc(), sText, -1, &rcMeasure, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    const INT x = rcArea.left + (rcArea.Width() + rcMeasure.Height()) / 2;
    const INT y = rcArea.top + (rcArea.Height() - rcMeasure.Width()) / 2;
    CRect rcDraw(x, y, x + rcMeasure.Height(), y + rcMeasure.Width());
    ::ExtTextOut(dc.GetSafeHdc(), x, y, 0, NULL, sText, sText.GetLength(), NULL);
    if (nMnemonic >= 0) {
      SIZE sizeBefore = {0, 0}, sizeChar = {0, 0};
      ::GetTextExtentPoint32(dc.GetSafeHdc(), sText, nMnemonic, &sizeBefore);
      ::GetTextExtentPoint32(dc.GetSafeHdc(), (LPCTSTR)sText + nMnemonic, 1, &sizeChar);
      const INT xLine = x - rcMeasure.Height();
      CExtPaintManagerOffice2007_Impl::FillSolid(dc, CRect(xLine, y + sizeBefore.cx, xLine + 1, y + sizeBefore.cx + sizeChar.cx),
                    dc.GetTextColor());
    }
  }
  if (hOldFont != NULL) ::SelectObject(dc.GetSafeHdc(), hOldFont);
  if (hTurned != NULL) ::DeleteObject(hTurned);
}

// Spins and slider thumbs are push buttons.
void CExtPaintManagerOffice2007_Impl::DrawSpinButton(CDC& dc, const RECT& rc, bool bUp,
                                                     bool bHorz, bool bEnabled, bool bFlat,
                                                     bool bDrawBorder, bool bPushed,
                                                     bool bHover, bool bHotTrack,
                                                     CObject* pHelperSrc, LPARAM lParam) {
  PUSH_BUTTON_DRAW_INFO info;
  InitPartButton(info, pHelperSrc, lParam, rc, true, bEnabled, bPushed, bHover);
  info.m_bFlat = bFlat;
  info.m_bDrawBorder = bDrawBorder;
  DrawPushButton(dc, info);
  DrawMarlettGlyph(dc, rc, bUp, bHorz, bEnabled, bPushed, bHover, bHotTrack, pHelperSrc,
                   lParam);
}

bool CExtPaintManagerOffice2007_Impl::DrawSliderThumb(CDC& dc, const RECT& rcThumb,
                                                      bool bHorz, bool /*bLeftTop*/,
                                                      bool /*bRightBottom*/, bool bEnabled,
                                                      bool bPushed, bool /*bFocus*/,
                                                      bool bHover, CObject* pHelperSrc,
                                                      LPARAM lParam) {
  if (::IsRectEmpty(&rcThumb) || !::RectVisible(dc.GetSafeHdc(), &rcThumb)) return false;
  PUSH_BUTTON_DRAW_INFO info;
  InitPartButton(info, pHelperSrc, lParam, rcThumb, bHorz, bEnabled, bPushed, bHover);
  DrawPushButton(dc, info);
  return true;
}

void CExtPaintManagerOffice2007_Impl::InitPartButton(PUSH_BUTTON_DRAW_INFO& info,
                                                     CObject* pHelperSrc, LPARAM lParam,
                                                     const RECT& rc, bool bHorz, bool bEnabled,
                                                     bool bPushed, bool bHover) {
  info.m_pSource = pHelperSrc;
  info.m_lParam = lParam;
  info.m_rcButton = rc;
  info.m_bHorizontal = bHorz;
  info.m_bEnabled = bEnabled;
  info.m_bPushed = bPushed;
  info.m_bHover = bHover;
  info.m_bTransparentBackground = true;
}

// Check and radio glyphs -----------------------------------------------------------

CSize CExtPaintManagerOffice2007_Impl::CalcCheckBoxGlyphSize(
    CDC& /*dc*/, const CHECK_RADIO_DRAW_INFO& /*info*/) {
  return CSize(ScaleForDpi(13, 0), ScaleForDpi(13, 1));
}

CSize CExtPaintManagerOffice2007_Impl::CalcRadioBoxGlyphSize(
    CDC& /*dc*/, const CHECK_RADIO_DRAW_INFO& /*info*/) {
  return CSize(ScaleForDpi(13, 0), ScaleForDpi(13, 1));
}

namespace {

// The glyph frame of a box state code (check state + 3 x visual state with
// visual states 0 normal, 1 pressed, 2 hot, 3 disabled): frames run normal,
// hot, pressed, disabled for unchecked, checked and indeterminate.
INT GlyphFrameOf(INT nState, bool bRadio) {
  const INT nCheck = nState % 3, nVisual = (nState / 3) % 4;
  static const INT kVisualColumn[4] = {0, 2, 1, 3};
  if (bRadio && nCheck == 2) return 0;
  return nCheck * 4 + kVisualColumn[nVisual];
}

}  // namespace

void CExtPaintManagerOffice2007_Impl::DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawBoxGlyph(dc, info, false);
}

void CExtPaintManagerOffice2007_Impl::DrawRadioBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawBoxGlyph(dc, info, true);
}

void CExtPaintManagerOffice2007_Impl::DrawBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info,
                                                   bool bRadio) {
  if (info.m_pSource == NULL) return;
  CExtBitmapCache& bmp = bRadio ? m_bmpRadioBox : m_bmpCheckBox;
  if (bmp.IsEmpty()) {
    if (bRadio)
      CExtPaintManager::DrawRadioBoxGlyph(dc, info);
    else
      CExtPaintManager::DrawCheckBoxGlyph(dc, info);
    return;
  }
  const INT nFrame = GlyphFrameOf(info.m_nGlyphState, bRadio);
  const CRect rcSrc(0, nFrame * 13, 13, nFrame * 13 + 13);
  if (rcSrc.bottom > bmp.GetSize().cy) return;
  const INT nMode = g_PaintManagerHolder.m_bIsWinNT ? HALFTONE : COLORONCOLOR;
  const INT nOld = ::SetStretchBltMode(dc.GetSafeHdc(), nMode);
  bmp.AlphaDrawRect(dc.GetSafeHdc(), info.m_rcGlyph, rcSrc);
  if (nOld != 0) ::SetStretchBltMode(dc.GetSafeHdc(), nOld);
}

// Edit, combo and text fields ----------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) {
  const bool bActive = info.m_bHover || info.m_bFocus;
  const INT nState = (info.m_bEnabled && !info.m_bReadOnly)
                         ? (info.m_bFocus ? 2 : info.m_bHover ? 1 : 0)
                         : 3;
  CRect rc = info.m_rcItem;
  rc.InflateRect(2, 2);
  CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rc, ColorByIndex(COLOR_WINDOW));
  rc = info.m_rcItem;
  const INT nBorder = bActive ? 2 : 3;
  rc.InflateRect(nBorder, nBorder);
  CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rc, m_clrEditBorder[nState]);
  rc.InflateRect(1, 1);
  CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rc, ColorByIndex(1000));
  if (info.m_pSource != NULL && info.m_pSource->IsKindOf(RUNTIME_CLASS(CEdit))) {
    CRect rcInner = info.m_rcItem;
    INT nGrow = bActive ? 1 : 2;
    if (info.m_bEnabled && info.m_bHover) ++nGrow;
    if (info.m_bEnabled && info.m_bFocus) ++nGrow;
    rcInner.InflateRect(nGrow, nGrow);
    CExtDcClipScope clip(dc.GetSafeHdc());
    ::ExcludeClipRect(dc.GetSafeHdc(), rcInner.left, rcInner.top, rcInner.right,
                      rcInner.bottom);
    DrawWindowBackground(true, dc, info.m_pSource);
  }
}

INT CExtPaintManagerOffice2007_Impl::GetTextFieldDropButtonWidth(CObject* pHelperSrc,
                                                                LPARAM /*lParam*/) {
  if (pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
    CExtBarButton* pTBB = static_cast<CExtBarButton*>(pHelperSrc);
    if (pTBB->IsOnRibbon()) {
      if (pTBB->IsKindOf(RUNTIME_CLASS(CExtBarTextFieldButton))) return 17;
      CExtBarButton* pParent = pTBB->GetParentButton();
      if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup)))
        return ScaleForDpi(10, 0);
      return ScaleForDpi(13, 0);
    }
  }
  return ScaleForDpi(16, 0);
}

void CExtPaintManagerOffice2007_Impl::DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  const bool bPopup = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
  const bool bCombo = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CComboBox));
  const bool bKnownSource =
      bCombo || bPopup || (pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton)));
  const bool bSkinned = !m_bmpComboDropButton.IsEmpty() && info.m_bEnabled &&
                        info.m_clrInner == COLORREF(-1) && info.m_clrBorder == COLORREF(-1) &&
                        info.m_clrBorderHot == COLORREF(-1) && bKnownSource &&
                        IsWindowBackgroundThemed(pSource) && IsHighColor();
  if (!bSkinned) {
    CExtPaintManagerOffice2003::DrawComboFrame(dc, info);
    if (bCombo && !info.m_bEnabled) {
      // Only the one-pixel border ring keeps the classic look.
      CExtDcClipScope clip(dc.GetSafeHdc());
      CRect rcInner = info.m_rcItem;
      rcInner.DeflateRect(1, 1);
      ::ExcludeClipRect(dc.GetSafeHdc(), rcInner.left, rcInner.top, rcInner.right,
                        rcInner.bottom);
      DrawWindowBackground(true, dc, pSource);
    }
    return;
  }
  const INT W = GetTextFieldDropButtonWidth(pSource);
  CRect rcWork = info.m_rcItem;
  if (!bPopup) rcWork.DeflateRect(1, 1);
  CRect rcButton = rcWork;
  rcButton.left = rcButton.right - W;
  if (bPopup) {
    rcButton.left += 2;
    rcButton.DeflateRect(1, 1);
  }
  CExtDcClipScope clip(dc.GetSafeHdc());
  if (!bPopup) {
    // The edit part is the control's own; the region is in logical
    // coordinates and narrows whatever clipping the caller set.
    CRect rcEdit = info.m_rcItem;
    rcEdit.DeflateRect(1, 1);
    rcEdit.right = info.m_rcItem.right - (W + 2);
    CRgn rgnClip;
    CRgn rgnEdit;
    if (rgnClip.CreateRectRgnIndirect(&info.m_rcItem) &&
        rgnEdit.CreateRectRgnIndirect(&rcEdit) &&
        rgnClip.CombineRgn(&rgnClip, &rgnEdit, RGN_DIFF) != ERROR)
      painter_detail::IntersectClipRgnLogical(dc.GetSafeHdc(),
                                              static_cast<HRGN>(rgnClip.GetSafeHandle()));
  }
  if (bCombo && !DrawWindowBackground(true, dc, pSource)) {
    clip.Restore();
    CExtPaintManagerXP::DrawComboFrame(dc, info);
    return;
  }
  if (!bPopup) {
    // Window-coloured rings fill the gap beside the button.
    const COLORREF clrWindow = ColorByIndex(COLOR_WINDOW);
    CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcWork, clrWindow);
    CRect rcGap = rcWork;
    rcGap.DeflateRect(0, 1);
    rcGap.right -= W - 1;
    for (INT i = 0; i < 4; ++i) {
      CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcGap, clrWindow);
      rcGap.right -= 1;
    }
  }
  const INT nState = info.m_bEnabled ? (info.m_bPushed ? kDropPressed
                                        : info.m_bHover ? kDropHot
                                                        : kDropNormal)
                                     : kDropDisabled;
  DrawSkinFrame(dc, m_bmpComboDropButton, nState, m_sizeComboDropButton.cy, rcButton,
                m_rcComboDropButtonPadding);
  CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcWork, m_clrEditBorder[nState]);
}

void CExtPaintManagerOffice2007_Impl::DrawTextField(CDC& dc, TEXT_FIELD_DRAW_INFO& info) {
  const INT nState = info.m_bEnabled ? (info.m_bPushed ? kDropPressed
                                        : info.m_bHighlighted ? kDropHot
                                                              : kDropNormal)
                                     : kDropDisabled;
  INT nButtonFrame = nState;
  CRect rcField = info.m_rcTextField;
  rcField.InflateRect(1, 1, 1, 2);
  COLORREF clrFill = COLORREF(-1);
  CExtBarButton* pTBB = info.m_pSource;
  if (pTBB != NULL && pTBB->OwnerBar() != NULL &&
      pTBB->OwnerBar()->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) {
    rcField.OffsetRect(0, -1);
    rcField.left -= 2;
    rcField.right += 1;
    // A field being edited is pushed, so it keeps the normal fill.
    if (info.m_bEnabled && !info.m_bHighlighted && !info.m_bPushed) {
      clrFill = m_clrComboDropFill;
      nButtonFrame = kDropIdle;
    }
  }
  if (clrFill == COLORREF(-1))
    clrFill = ColorByIndex(info.m_bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  if (info.m_bComboField) {
    const INT W = GetTextFieldDropButtonWidth(pTBB);
    const INT nOldRight = rcField.right;
    rcField.right += W;
    const CRect rcButton(nOldRight + 3, rcField.top + 1, nOldRight + W - 1, rcField.bottom - 1);
    {
      CExtDcClipScope clip(dc.GetSafeHdc());
      ::ExcludeClipRect(dc.GetSafeHdc(), rcButton.left, rcButton.top, rcButton.right,
                        rcButton.bottom);
      CExtPaintManagerOffice2007_Impl::FillSolid(dc, rcField, clrFill);
    }
    CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcField, m_clrEditBorder[nState]);
    DrawSkinFrame(dc, m_bmpComboDropButton, nButtonFrame, m_sizeComboDropButton.cy, rcButton,
                  m_rcComboDropButtonPadding);
  } else {
    CExtPaintManagerOffice2007_Impl::FillSolid(dc, rcField, clrFill);
    if (info.m_bEnabled && (info.m_bHighlighted || info.m_bPushed))
      CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcField, ColorByIndex(2004));
    else if (!info.m_bEnabled)
      CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcField, ColorByIndex(2011));
  }
  if (!info.m_sText.IsEmpty()) {
    CRect rcText = info.m_rcTextField;
    rcText.OffsetRect(5, 2);
    UINT nFormat = info.m_nDrawTextFlags;
    if (g_ResourceManager->IsRightToLeft()) nFormat |= DT_RIGHT | DT_RTLREADING;
    HDC hDC = dc.GetSafeHdc();
    CExtDcTextColorScope color(hDC, info.m_bEnabled ? ColorByIndex(COLOR_WINDOWTEXT)
                                                    : ColorByIndex(COLOR_BTNSHADOW));
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcSelectScope font(hDC, m_FontNormal.GetSafeHandle());
    ::DrawText(hDC, info.m_sText, -1, &rcText, nFormat);
  }
}

// Group box and size gripper ----------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::DrawGroupBoxFrame(CDC& dc, const RECT& rcFrame,
                                                        CObject* /*pHelperSrc*/,
                                                        LPARAM /*lParam*/) {
  CExtPaintManagerOffice2007_Impl::FrameSolid(dc, rcFrame, ColorByIndex(COLOR_BTNSHADOW));
  return true;
}

void CExtPaintManagerOffice2007_Impl::DrawSizeGripper(CDC& dc, const RECT& rc,
                                                      CObject* pHelperSrc, LPARAM lParam) {
  if (!IsHighColor() || m_bmpSizeGripper.IsEmpty()) {
    CExtPaintManagerOffice2003::DrawSizeGripper(dc, rc, pHelperSrc, lParam);
    return;
  }
  const CSize size = m_bmpSizeGripper.GetSize();
  m_bmpSizeGripper.AlphaDrawAt(dc.GetSafeHdc(), rc.right - size.cx, rc.bottom - size.cy,
                               size.cx, size.cy);
}

// Backgrounds ------------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::DrawDockAreaBackground(bool /*bClientArea*/, CDC& dc,
                                                             const RECT& rcDockArea,
                                                             const RECT& /*rcSecond*/,
                                                             LPARAM /*lParam*/) {
  if (m_bDockAreaFrameSkin && !m_bmpFrameActive.IsEmpty()) {
    // The centre of the active frame skin, inside its padding and caption.
    const CSize size = m_bmpFrameActive.GetSize();
    const CRect rcSrc(m_rcFramePaddingActive.left,
                      m_rcFramePaddingActive.top + m_nCaptionHeightActive,
                      size.cx - m_rcFramePaddingActive.right,
                      size.cy - m_rcFramePaddingActive.bottom);
    if (!rcSrc.IsRectEmpty() &&
        m_bmpFrameActive.DrawRect(dc.GetSafeHdc(), rcDockArea, rcSrc) >= 0)
      return true;
  }
  CExtPaintManagerOffice2007_Impl::FillSolid(dc, rcDockArea, m_clrDockAreaBackground);
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawWindowBackground(bool bClientArea, CDC& dc,
                                                           CObject* pObject, LPARAM lParam) {
  if (DrawInheritedBackground(bClientArea, dc, pObject, lParam)) return true;
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd)) ||
      !IsWindowBackgroundThemed(pObject, lParam))
    return false;
  CWnd* pWnd = static_cast<CWnd*>(pObject);
  HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL) return false;

  // Walk up the child chain to the window whose client area is the reference;
  // a tool bar on the way may give the controls it hosts its band.
  HWND hWndStop = hWnd;
  bool bBand = false, bBandHorz = true;
  for (HWND h = hWnd; h != NULL;) {
    hWndStop = h;
    CWnd* pAncestor = CWnd::FromHandlePermanent(h);
    if (h != hWnd && pAncestor != NULL) {
      if (IsKindOfClassName(pAncestor, "CFrameWnd")) break;
      if (pAncestor->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
          !pAncestor->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar)) &&
          !pAncestor->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
        CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(pAncestor);
        const BYTE nState = pBar->GetStateFlags();
        if (pBar->m_pDockBar != NULL) {
          if ((nState & CExtControlBar::STATE_FRAME_LAYOUT) == 0 && pBar->m_pDockContext != NULL) {
            bBand = !pBar->IsInFloatingFrame();
            bBandHorz = pBar->IsHorzDocked();
            break;
          }
        } else if ((nState & CExtControlBar::STATE_FIXED_MODE) != 0) {
          bBand = true;
          bBandHorz = (pBar->m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) == 0;
          break;
        }
      }
    }
    if ((::GetWindowLong(h, GWL_STYLE) & WS_CHILD) == 0) break;
    h = ::GetParent(h);
  }

  // A tool bar floating in a mini frame gives its hosted windows the
  // background of their rows.
  {
    CExtToolControlBar::ChildBackgroundInfo_t info;
    if (info.Collect(hWnd)) {
      if (bClientArea)
        info.MapToClient();
      else
        info.MapToWindow();
      info.Paint(dc);
      return true;
    }
  }

  CRect rcRef;
  ::GetClientRect(hWndStop, &rcRef);
  ::MapWindowPoints(hWndStop, hWnd, (LPPOINT)&rcRef, 2);
  if (!bClientArea) {
    CRect rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    POINT pt = {0, 0};
    ::ClientToScreen(hWnd, &pt);
    rcRef.OffsetRect(pt.x - rcWindow.left, pt.y - rcWindow.top);
  }
  if (!::RectVisible(dc.GetSafeHdc(), &rcRef)) return true;
  if (bBand)
    FillGradientRect(dc, rcRef, bBandHorz ? m_clrToolBarGradientDark : m_clrToolBarGradientLight,
                     bBandHorz ? m_clrToolBarGradientLight : m_clrToolBarGradientDark, bBandHorz);
  else
    DrawDockAreaBackground(bClientArea, dc, rcRef, rcRef, lParam);
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawWindowBackgroundAt(CDC& dc, CObject* pObject,
                                                             LPARAM lParam) {
  const bool bSkinned = !m_bmpWindowBackground.IsEmpty() &&
                        m_clrWindowBackgroundTop != COLORREF(-1) &&
                        m_clrWindowBackgroundMiddle != COLORREF(-1) &&
                        m_clrWindowBackgroundBottom != COLORREF(-1);
  CWnd* pWnd = (pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CWnd)))
                   ? static_cast<CWnd*>(pObject)
                   : NULL;
  if (!bSkinned || pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
    return DrawWindowBackground(true, dc, pObject, lParam);
  CRect rcClient;
  pWnd->GetClientRect(&rcClient);
  if (!::RectVisible(dc.GetSafeHdc(), &rcClient)) return true;
  const CSize sizePicture = m_bmpWindowBackground.GetSize();
  CRect rcGradient = rcClient;
  if (m_bWindowBackgroundBitmap) rcGradient.top = std::min(rcClient.bottom,
                                                           rcClient.top + sizePicture.cy);
  // Top colour at the top, middle at two thirds, bottom at the bottom.
  if (!rcGradient.IsRectEmpty())
    FillGradientRectEx(dc, rcGradient, m_clrWindowBackgroundTop, m_clrWindowBackgroundMiddle,
                       m_clrWindowBackgroundBottom, true, 2, 3);
  if (m_bWindowBackgroundBitmap) {
    // The picture is a band of its own height whose left part keeps its size.
    const CRect rcBand(rcClient.left, rcClient.top, rcClient.right,
                       rcClient.top + sizePicture.cy);
    const CRect rcPadding(std::max(0L, sizePicture.cx - 8L), 0, 0, 0);
    // The picture is translucent: it lies on the gradient's top colour.
    FillSolid(dc, rcBand, m_clrWindowBackgroundTop);
    m_bmpWindowBackground.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rcBand, rcPadding, 2);
  } else {
    m_bmpWindowBackground.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rcClient,
                                                      CRect(0, 0, 0, 0), 5);
  }
  return true;
}

// Link colours -------------------------------------------------------------------------

// A link has no face: its text lies on the dock-area ground the look paints
// under dialog controls, which is not white in these looks. bState1..3: the
// link's focus, hover and pressed state.
COLORREF CExtPaintManagerOffice2007_Impl::QueryStaticTextColor(
    CDC& dc, bool bEnabled, bool bState1, bool bState2, bool bState3, CObject* pHelperSrc,
    LPARAM lParam) {
  if (!bEnabled || pHelperSrc == NULL ||
      !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtHyperLinkButton)))
    return CExtPaintManagerOffice2003::QueryStaticTextColor(dc, bEnabled, bState1, bState2,
                                                            bState3, pHelperSrc, lParam);
  const CExtHyperLinkButton* pLink = static_cast<const CExtHyperLinkButton*>(pHelperSrc);
  const BYTE nVisited = CExtHyperLinkButton::LINK_OPTION_VISITED |
                        CExtHyperLinkButton::LINK_OPTION_SHOW_VISITED;
  const COLORREF clrOwn = (bState1 || bState2 || bState3) ? pLink->m_clrTextHover
                          : (pLink->m_dwLinkOptions & nVisited) == nVisited
                              ? pLink->m_clrTextVisited
                              : pLink->m_clrTextNormal;
  if (clrOwn == COLORREF(-1)) return COLORREF(-1);
  // The link's own colour, which the looks left to it, pulled where it would not
  // read on the ground: its red under the mouse did not (unreadable pair).
  return CExtColorContrast::ReadableInk(clrOwn, m_clrDockAreaBackground);
}

// Obsidian label colours -------------------------------------------------------------

COLORREF CExtPaintManagerOffice2007_R2_Obsidian::QueryStaticTextColor(
    CDC& /*dc*/, bool bEnabled, bool bHover, bool bPushed, bool /*bState3*/,
    CObject* pHelperSrc, LPARAM /*lParam*/) {
  if (pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtButton))) {
    const CExtButton* pButton = static_cast<const CExtButton*>(pHelperSrc);
    if (!bEnabled)
      return pButton->m_clrTextDisabled != COLORREF(-1) ? pButton->m_clrTextDisabled
                                                         : kDisabledText;
    const bool bLink = pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtHyperLinkButton));
    for (COLORREF clr : {bPushed ? pButton->m_clrTextPressed : COLORREF(-1),
                         bHover ? pButton->m_clrTextHover : COLORREF(-1),
                         pButton->m_clrTextNormal}) {
      if (clr == COLORREF(-1)) continue;
      // A link's own colour lies on the dark ground; its blue did not read there (unreadable pair).
      return bLink ? CExtColorContrast::ReadableInk(clr, m_clrDockAreaBackground) : clr;
    }
    return RGB(255, 255, 255);
  }
  if (pHelperSrc == NULL || pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtTabWnd)))
    return (bEnabled || pHelperSrc == NULL) ? COLORREF(-1) : kDisabledTextOnDark;
  // A control without a window has no dark ground under its text: white on
  // the light face it is drawn on was an unreadable pair.
  if (pHelperSrc->IsKindOf(RUNTIME_CLASS(CWnd)) &&
      static_cast<CWnd*>(pHelperSrc)->GetSafeHwnd() == NULL)
    return bEnabled ? COLORREF(-1) : kDisabledText;
  return bEnabled ? RGB(255, 255, 255) : kDisabledTextOnDark;
}

// A group box caption takes the label colour of the dark ground too: the
// theme's black caption on it was an unreadable pair (2.7 : 1).
bool CExtPaintManagerOffice2007_R2_Obsidian::DrawGroupBoxCaption(
    CDC& dc, LPCTSTR lpszText, COLORREF clrText, HFONT hFont, UINT nDrawTextFlags, bool bEnabled,
    const RECT& rcText, CObject* pHelperSrc, LPARAM lParam) {
  if (clrText == COLORREF(-1))
    clrText = QueryStaticTextColor(dc, bEnabled, false, false, false, pHelperSrc, lParam);
  return CExtPaintManagerOffice2007_Impl::DrawGroupBoxCaption(
      dc, lpszText, clrText, hFont, nDrawTextFlags, bEnabled, rcText, pHelperSrc, lParam);
}

// Animation and scroll bars ------------------------------------------------------------

const CExtAnimationParameters* CExtPaintManagerOffice2007_Impl::GetAnimationParameters(
    INT nAnimationKind, CObject* pAnimated, const void* pReserved, LPARAM lParam) {
  if (IsKindOfClassName(pAnimated, "CExtButton") || IsKindOfClassName(pAnimated, "CExtScrollBar") ||
      IsKindOfClassName(pAnimated, "CExtSpinWnd"))
    return &g_AnimationButtons;
  if (IsKindOfClassName(pAnimated, "CExtRibbonGalleryWnd")) return &g_AnimationGallery;
  return CExtPaintManager::GetAnimationParameters(nAnimationKind, pAnimated, pReserved, lParam);
}

namespace {

bool IsChildBarButton(CObject* pAnimated) {
  return pAnimated != NULL && pAnimated->IsKindOf(RUNTIME_CLASS(CExtBarButton)) &&
         static_cast<CExtBarButton*>(pAnimated)->GetParentButton() != NULL;
}

}  // namespace

// Release 3 does not animate buttons inside button groups.
const CExtAnimationParameters* CExtPaintManagerOffice2007_R3_LunaBlue::GetAnimationParameters(
    INT nAnimationKind, CObject* pAnimated, const void* pReserved, LPARAM lParam) {
  if (IsChildBarButton(pAnimated)) return &g_AnimationParamsNone;
  return CExtPaintManagerOffice2007_R2_LunaBlue::GetAnimationParameters(
      nAnimationKind, pAnimated, pReserved, lParam);
}
const CExtAnimationParameters* CExtPaintManagerOffice2007_R3_Silver::GetAnimationParameters(
    INT nAnimationKind, CObject* pAnimated, const void* pReserved, LPARAM lParam) {
  if (IsChildBarButton(pAnimated)) return &g_AnimationParamsNone;
  return CExtPaintManagerOffice2007_R2_Silver::GetAnimationParameters(
      nAnimationKind, pAnimated, pReserved, lParam);
}
const CExtAnimationParameters* CExtPaintManagerOffice2007_R3_Obsidian::GetAnimationParameters(
    INT nAnimationKind, CObject* pAnimated, const void* pReserved, LPARAM lParam) {
  if (IsChildBarButton(pAnimated)) return &g_AnimationParamsNone;
  return CExtPaintManagerOffice2007_R2_Obsidian::GetAnimationParameters(
      nAnimationKind, pAnimated, pReserved, lParam);
}

CExtPaintManager::SCROLLBARSKINDATA* CExtPaintManagerOffice2007_Impl::GetScrollBarSkinData(
    bool bHorz, CObject* /*pScrollBar*/, LPARAM /*lParam*/, bool bSkinVariant) {
  SCROLLBARSKINDATA& skin = m_arrScrollBarSkin[(bSkinVariant ? 0 : 2) + (bHorz ? 0 : 1)];
  // A skin without a thumb was not loaded: the bar keeps its classic look
  // rather than drawing nothing.
  if (skin.m_arrPartBmp[SCROLLBARSKINDATA::EntryIndex(1, 3)].IsEmpty()) return NULL;
  return &skin;
}
