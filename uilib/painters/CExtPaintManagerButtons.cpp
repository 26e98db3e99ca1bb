// Push buttons: the face, frame, drop-down part and arrow, icon or
// system-command glyph, caption and focus rectangle of every push-button-like
// element, in the base look (raised and sunken 3D frames) and in the XP
// family (flat one-colour frames, hot and gradient faces); and the placing
// of an icon beside a text that push buttons, menu rows and tab items share.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using painter_detail::kNoColor;

namespace {

typedef CExtPaintManager::PUSH_BUTTON_DRAW_INFO ButtonInfo;

// Logical colours of push buttons.
enum : INT {
  kColorFace = 1000,
  kColorFaceHot = 1001,
  kColorLight = 1004,
  kColorLightHot = 1005,
  kColorShadow = 1006,
  kColorShadowHot = 1007,
  kColorDarkShadow = 1008,
  kColorArrow = 1010,
  kColorXpPushedHot = 2003,
  kColorXpFrame = 2004,
  kColorXpTextPushedHot = 2006,
};

// Space the drop-down part adds round its arrow glyph, and the insets of the
// content.
enum : INT {
  kDropDownGlyphMargin = 6,
  kNoIconInsetBase = 2,
  kNoIconInsetXp = 3,
  kIconTextGap = 3,
  kPopupTextShift = 3,
  kFocusInset = 3,
};

// Buttons on a ribbon page are the ribbon painter's.
bool IsRibbonButton(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) return false;
  CExtBarButton* pTBB = static_cast<CExtBarButton*>(pSource);
  if (pTBB->IsOnRibbon()) return true;
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage)) &&
         !pTBB->IsCheckStyleButton();
}

// A button's parts and its flags decoded once: the face (framed and
// filled), the content (icon and caption) and the drop-down part with its
// arrow glyph.
struct ButtonParts {
  CRect rcFace, rcContent, rcDrop;
  const CExtPaintManager::INDEXED_GLYPH* pArrow = NULL;
  bool bOwnBackground;  // m_clrBackground is set
  bool bPressedLook;    // the face or the part shows pushed content
  bool bFill;           // the face is filled (not transparent)
  bool bFlatHidden;     // flat without border: never framed
  bool bFlatIdle;       // flat and not (hovered with border): framed only when pushed
};

// nOverlap: how far the drop-down part reaches into the content.
ButtonParts DecodeButton(const ButtonInfo& info, bool bRTL, INT nOverlap) {
  ButtonParts r;
  r.bOwnBackground = info.m_clrBackground != COLORREF(-1);
  r.bPressedLook = (info.m_bPushed && !info.m_bSeparatedDropDown) || info.m_bDropDownPushed;
  r.bFill = !(info.m_bTransparentBackground && !r.bOwnBackground);
  r.bFlatHidden = info.m_bFlat && !info.m_bDrawBorder;
  r.bFlatIdle = info.m_bFlat && !(info.m_bHover && info.m_bDrawBorder);
  r.rcFace = r.rcContent = info.m_rcButton;
  r.rcDrop.SetRectEmpty();
  if (!info.m_bDropDown) return r;
  r.pArrow = &CExtPaintManager::g_GlyphSet[info.m_bHorizontal
                                                ? CExtPaintManager::GLYPH_DROP_ARROW
                                                : CExtPaintManager::GLYPH_DROP_ARROW_RIGHT];
  r.rcDrop = info.m_rcButton;
  if (info.m_bHorizontal) {
    const INT nWidth = r.pArrow->m_nWidth + kDropDownGlyphMargin;
    if (bRTL) {
      r.rcContent.left += nWidth;
      r.rcDrop.right = r.rcContent.left + nOverlap;
    } else {
      r.rcContent.right -= nWidth;
      r.rcDrop.left = r.rcContent.right - nOverlap;
    }
  } else {
    r.rcContent.bottom -= r.pArrow->m_nHeight + kDropDownGlyphMargin;
    r.rcDrop.top = r.rcContent.bottom - nOverlap;
  }
  if (info.m_bSeparatedDropDown) r.rcFace = r.rcContent;
  return r;
}

// The device-context state a push button changes: text and background
// colours, and a transparent background mode.
struct ButtonDcScope {
  explicit ButtonDcScope(HDC hDC)
      : text(hDC, ::GetTextColor(hDC)), back(hDC, ::GetBkColor(hDC)), mode(hDC, TRANSPARENT) {}
  CExtDcTextColorScope text;
  CExtDcBkColorScope back;
  CExtDcBkModeScope mode;
};

bool HasIcon(const ButtonInfo& info) {
  return info.m_pIcon != NULL && !info.m_pIcon->IsEmpty();
}

SIZE PressedOffset(CExtPaintManager& pm) {
  SIZE size = {0, 0};
  pm.GetPressedContentOffset(size);
  return size;
}

void DrawFrame(CDC& dc, const RECT& rc, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  dc.Draw3dRect(&rc, clrTopLeft, clrBottomRight);
}

// The drop-down arrow in its part, moved like pressed content; right to left
// widens a part of the given parity so the arrow keeps its side.
void DrawDropArrow(CExtPaintManager& pm, CDC& dc, const ButtonInfo& info, const ButtonParts& r,
                   bool bRTL, INT nWidenParity, COLORREF clrArrow) {
  if (!info.m_bDropDown || info.m_bNoDropDownArrow || r.pArrow == NULL) return;
  CRect rcArrow(r.rcDrop);
  if (r.bPressedLook) {
    const SIZE offset = PressedOffset(pm);
    rcArrow.OffsetRect(offset.cx, offset.cy);
  }
  if (bRTL && (rcArrow.Width() & 1) == nWidenParity) rcArrow.right += 1;
  const COLORREF colors[2] = {0, clrArrow};
  pm.DrawIndexedGlyphCentered(dc, rcArrow, *r.pArrow, colors);
}

// Large ribbon buttons put the icon above the caption.
bool IsLargeRibbonLayout(CObject* pSource) {
  return pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtRibbonButton)) &&
         static_cast<CExtRibbonButton*>(pSource)->GetRibbonLevelValue(0) == 2;
}

// The icon (or the system-command glyph) of the content; rcContent becomes
// the caption's rectangle.
void DrawButtonContent(CExtPaintManager& pm, CDC& dc, const ButtonInfo& info,
                       CRect& rcContent, bool bRTL, bool bPushedArg, INT nNoIconInset) {
  const CRect rcItem(rcContent);
  if (IsLargeRibbonLayout(info.m_pSource)) {
    CExtBarButton* pTBB = static_cast<CExtBarButton*>(info.m_pSource);
    const INT nGap = pm.GetRibbonButtonGap(dc, 2, pTBB, info.m_lParam);
    SIZE sizeIcon = {0, 0};
    pm.GetRibbonIconSize(sizeIcon, pTBB, 2, info.m_lParam);
    CRect rcMargins(0, 0, 0, 0);
    pTBB->CalcRibbonContentRect(rcMargins);
    CRect rcIconArea(rcContent);
    rcIconArea.bottom = rcIconArea.top + rcMargins.bottom + sizeIcon.cy + nGap;
    rcIconArea.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, 0);
    rcContent.top += rcMargins.top + sizeIcon.cy + rcMargins.bottom + nGap;
    rcContent.DeflateRect(rcMargins.left, 0, rcMargins.right, rcMargins.bottom);
    if (HasIcon(info)) {
      CRect rcUnused;
      pm.DrawItemIconAndText(dc, info.m_bHorizontal, CString(), info.m_pIcon, rcIconArea,
                             rcUnused, bPushedArg, info.m_bEnabled, info.m_bHover,
                             info.m_nAlignFlags, info.m_bForceRightToLeft && info.m_bHorizontal,
                             info.m_clrIconEffect);
    }
    return;
  }
  if (rcContent.IsRectEmpty()) return;
  if (HasIcon(info)) {
    RECT rcText = rcContent;
    pm.DrawItemIconAndText(dc, info.m_bHorizontal, CString(info.m_pszText), info.m_pIcon,
                           rcItem, rcText, bPushedArg, info.m_bEnabled, info.m_bHover,
                           info.m_nAlignFlags, info.m_bForceRightToLeft && info.m_bHorizontal,
                           info.m_clrIconEffect);
    rcContent = rcText;
    if (info.m_bHorizontal && info.m_pSource != NULL &&
        info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) {
      if (bRTL) rcContent.right -= kPopupTextShift;
      else rcContent.left += kPopupTextShift;
    }
    return;
  }
  const bool bRibbonSource =
      info.m_pSource != NULL && info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtRibbonButton));
  if (!bRibbonSource) {
    if (info.m_bHorizontal) rcContent.DeflateRect(nNoIconInset, 0);
    else rcContent.DeflateRect(0, nNoIconInset);
  }
  pm.DrawSysCommandGlyph(dc, info.m_nSysCommand, rcItem, false, bPushedArg, info.m_bEnabled);
}

// A temporary copy of a caller's font turned for vertical text; deletes it.
class VerticalFontCopy {
 public:
  explicit VerticalFontCopy(HFONT hFont) {
    LOGFONT lf;
    if (::GetObject(hFont, sizeof(lf), &lf) == sizeof(lf) && lf.lfEscapement == 0) {
      lf.lfEscapement = lf.lfOrientation = 2700;
      m_font.CreateFontIndirect(&lf);
    }
  }
  // The copy, or the caller's font when it was turned already.
  HFONT Choose(HFONT hFont) const {
    return m_font.GetSafeHandle() != NULL ? (HFONT)m_font.GetSafeHandle() : hFont;
  }

 private:
  CFont m_font;
};

enum class CaptionStyle { kBase, kXp };

COLORREF CaptionTextColor(CExtPaintManager& pm, const ButtonInfo& info, CaptionStyle style) {
  auto sys = [&](INT nIndex) { return pm.ColorByIndex(nIndex, info.m_pSource, info.m_lParam); };
  if (!info.m_bEnabled) {
    if (info.m_clrTextDisabled != kNoColor) return info.m_clrTextDisabled;
    // The shadow colour in every look: face-coloured text on the face is invisible.
    return sys(COLOR_BTNSHADOW);
  }
  switch (style) {
    case CaptionStyle::kBase:
      if (!info.m_bHover && !info.m_bPushed)
        return info.m_clrTextNormal != kNoColor ? info.m_clrTextNormal : sys(COLOR_BTNTEXT);
      if (info.m_bPushed && info.m_clrTextPushed != kNoColor) return info.m_clrTextPushed;
      if (info.m_bHover && info.m_clrTextHover != kNoColor) return info.m_clrTextHover;
      return info.m_clrTextNormal != kNoColor ? info.m_clrTextNormal : sys(COLOR_BTNTEXT);
    case CaptionStyle::kXp:
      if (info.m_bHover && info.m_bPushed) {
        if (info.m_clrTextPushed != kNoColor) return info.m_clrTextPushed;
        if (info.m_clrTextNormal != kNoColor) return info.m_clrTextNormal;
        return sys(kColorXpTextPushedHot);
      }
      return info.m_clrTextNormal != kNoColor ? info.m_clrTextNormal : sys(COLOR_BTNTEXT);
  }
  ASSERT(!"unknown caption style");
  return sys(COLOR_BTNTEXT);
}

// The caption in rcContent, which moves like pressed content; the base look
// embosses a disabled caption that has no colour of its own.
void DrawButtonCaption(CExtPaintManager& pm, CDC& dc, const ButtonInfo& info, CRect& rcContent,
                       COLORREF clrFace, bool bRTL, CaptionStyle style) {
  const HDC hDC = dc.GetSafeHdc();
  const bool bShift = info.m_bPushed || (style == CaptionStyle::kXp && info.m_bDropDownPushed);
  if (bShift) {
    const SIZE offset = PressedOffset(pm);
    rcContent.OffsetRect(offset.cx, offset.cy);
  }
  ::SetBkColor(hDC, clrFace);  // the caller's scope restores it
  const COLORREF clrText = CaptionTextColor(pm, info, style);
  const bool bEmboss = style == CaptionStyle::kBase && !info.m_bEnabled &&
                       info.m_clrTextDisabled == kNoColor;

  // Font: the caller's, turned for vertical text, or the painter's own.
  HFONT hPainterFont = info.m_bDefault
                           ? (HFONT)(info.m_bHorizontal ? pm.m_FontBold : pm.m_FontBoldVert)
                                 .GetSafeHandle()
                           : (HFONT)(info.m_bHorizontal ? pm.m_FontNormal : pm.m_FontNormalVert)
                                 .GetSafeHandle();
  VerticalFontCopy turned(info.m_hFont != NULL && !info.m_bHorizontal ? info.m_hFont : NULL);
  HFONT hFont = info.m_hFont == NULL ? hPainterFont
                : info.m_bHorizontal ? info.m_hFont
                                     : turned.Choose(info.m_hFont);
  CExtDcSelectScope selectFont(hDC, hFont);

  // The first ampersand marks the mnemonic; the display text goes without it.
  CString sCaption(info.m_pszText), sDisplay(info.m_pszText);
  const int nMnemonic = sCaption.Find('&');
  if (nMnemonic >= 0) sDisplay.Delete(nMnemonic);

  UINT nFlags = (bRTL || info.m_bRtlReading) ? DT_RTLREADING : 0;
  CRect rcMeasured(0, 0, 0, 0);
  if (info.m_bMultiLine) {
    nFlags |= DT_WORDBREAK;
    rcMeasured.right = rcContent.Width();
  } else {
    nFlags |= DT_SINGLELINE;
  }
  dc.DrawText(sDisplay, &rcMeasured, nFlags | DT_CALCRECT);

  CRect rcText(rcContent);
  if (rcMeasured.Width() < rcContent.Width() && (info.m_nContentAlign & 1) != 0)
    rcText.OffsetRect((rcContent.Width() - rcMeasured.Width()) / 2, 0);
  if (rcMeasured.Height() < rcContent.Height() && (info.m_nContentAlign & 4) != 0)
    rcText.OffsetRect(0, (rcContent.Height() - rcMeasured.Height()) / 2);

  if (info.m_bHorizontal) {
    if (bEmboss && !info.m_bPlainDisabledText) {
      CRect rcLight(rcText);
      rcLight.OffsetRect(1, 1);
      {
        CExtDcTextColorScope light(hDC, pm.ColorByIndex(COLOR_BTNHIGHLIGHT, info.m_pSource,
                                                        info.m_lParam));
        dc.DrawText(sCaption, &rcLight, nFlags);
      }
      CExtDcTextColorScope shadow(hDC, pm.ColorByIndex(COLOR_BTNSHADOW, info.m_pSource,
                                                       info.m_lParam));
      dc.DrawText(sCaption, &rcText, nFlags);
    } else {
      CExtDcTextColorScope color(hDC, clrText);
      dc.DrawText(sCaption, &rcText, nFlags);
    }
    return;
  }

  // Vertical: the turned text runs down from its start point; a mnemonic is
  // marked by a line beside its letter, measured in the painter's font.
  LOGFONT lf;
  const INT h = ::GetObject(hFont, sizeof(lf), &lf) == sizeof(lf) ? abs(lf.lfHeight) : 0;
  const INT W = rcContent.Width(), H = rcContent.Height();
  (void)H;
  const CPoint ptStart(rcContent.right - (W - h) / 2 + 1, rcContent.top + 2);
  HFONT hMeasureFont =
      (HFONT)(info.m_bDefault ? pm.m_FontBold : pm.m_FontNormal).GetSafeHandle();
  CRect rcLine(0, 0, 0, 0);
  if (nMnemonic >= 0) {
    const INT T = CExtPaintManager::MeasureTextRect(dc, hMeasureFont, sDisplay,
                                                    DT_SINGLELINE).Height();
    const INT nBefore =
        CExtPaintManager::MeasureTextWidth(dc, hMeasureFont, sDisplay.Left(nMnemonic));
    const INT nThrough =
        CExtPaintManager::MeasureTextWidth(dc, hMeasureFont, sDisplay.Left(nMnemonic + 1));
    const INT x = rcContent.left + (W - T) / 2 - 1;
    rcLine.SetRect(x, rcContent.top + 2 + nBefore, x + 1, rcContent.top + 2 + nThrough);
  }
  auto drawVertical = [&](const CPoint& pt, COLORREF clr) {
    CExtDcTextColorScope color(hDC, clr);
    CRect rcAt(pt, pt);
    dc.DrawText(sDisplay, &rcAt, DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    if (!rcLine.IsRectEmpty()) {
      CRect rc(rcLine);
      rc.OffsetRect(pt - ptStart);
      dc.FillSolidRect(&rc, clr);
    }
  };
  if (bEmboss) {
    drawVertical(ptStart + CPoint(1, 1),
                 pm.ColorByIndex(COLOR_BTNHIGHLIGHT, info.m_pSource, info.m_lParam));
    drawVertical(ptStart, pm.ColorByIndex(COLOR_BTNSHADOW, info.m_pSource, info.m_lParam));
  } else {
    drawVertical(ptStart, clrText);
  }
}

void DrawFocus(CDC& dc, const CRect& rcContent) {
  CRect rcFocus(rcContent);
  rcFocus.DeflateRect(kFocusInset, kFocusInset);
  // The dotted frame inverts the face; pin the pattern's two colours.
  CExtDcTextColorScope text(dc.GetSafeHdc(), RGB(0, 0, 0));
  CExtDcBkColorScope back(dc.GetSafeHdc(), RGB(255, 255, 255));
  dc.DrawFocusRect(&rcFocus);
}

// What both looks do first: nothing for an empty button, ribbon buttons to
// the ribbon painter, disabled buttons lose focus, hover and indeterminate.
bool PrepareButton(CExtPaintManager& pm, CDC& dc, ButtonInfo& info) {
  if (info.m_rcButton.IsRectEmpty()) return false;
  if (IsRibbonButton(info.m_pSource)) {
    pm.DrawRibbonButton(dc, info);
    return false;
  }
  if (!info.m_bEnabled) {
    info.m_bFocus = false;
    info.m_bHover = false;
    info.m_bIndeterminate = false;
  }
  return true;
}

}  // namespace

// The layout direction of a button --------------------------------------------------

bool CExtPaintManager::PUSH_BUTTON_DRAW_INFO::IsRightToLeft() const {
  if (m_bForceRightToLeft) return true;
  if (m_pSource == NULL) return false;
  if (m_pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd)))
    return static_cast<CExtPopupMenuWnd*>(m_pSource)->IsRightToLeft();
  if (!m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) return false;
  CExtToolControlBar* pBar = static_cast<CExtBarButton*>(m_pSource)->OwnerBar();
  if (pBar == NULL) return false;
  if (g_ResourceManager->IsRightToLeft()) return true;
  auto isLayoutRtl = [](HWND hWnd) {
    return hWnd != NULL && (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  };
  if (pBar->m_pDockSite != NULL && isLayoutRtl(pBar->m_pDockSite->GetSafeHwnd())) return true;
  return pBar->GetSafeHwnd() != NULL && isLayoutRtl(::GetParent(pBar->GetSafeHwnd()));
}

// Base look ------------------------------------------------------------------------

void CExtPaintManager::DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (!PrepareButton(*this, dc, info)) return;
  const bool bRTL = info.IsRightToLeft();
  // A split button whose face or part is down is not hot.
  if (info.m_bSeparatedDropDown && (info.m_bPushed || info.m_bDropDownPushed))
    info.m_bHover = false;

  ButtonDcScope dcScope(dc.GetSafeHdc());
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  const ButtonParts r = DecodeButton(info, bRTL, 0);
  const COLORREF clrFace = r.bOwnBackground ? info.m_clrBackground
                           : (info.m_bHover || info.m_bPushed) ? color(kColorFaceHot)
                                                               : color(kColorFace);

  // Drop-down part
  if (info.m_bDropDown) {
    if (r.bFill) {
      if (info.m_bEnabled && info.m_bHover && r.bPressedLook && !r.bOwnBackground)
        dc.FillRect(&r.rcDrop, &m_brushLight50Default);
      else
        dc.FillSolidRect(&r.rcDrop, clrFace);
    }
    if (info.m_bSeparatedDropDown) {
      if (r.bPressedLook) {
        if (!r.bFlatHidden) DrawFrame(dc, r.rcDrop, color(kColorShadowHot), color(kColorLightHot));
      } else if (!r.bFlatIdle) {
        DrawFrame(dc, r.rcDrop, color(kColorLight), color(kColorShadow));
      }
    }
  }

  // Face
  if (r.bFill) {
    if (info.m_bEnabled && info.m_bPushed && info.m_bHover && !r.bOwnBackground)
      dc.FillRect(&r.rcFace, &m_brushLight50Default);
    else
      dc.FillSolidRect(&r.rcFace, clrFace);
  }
  if (info.m_bPushed) {
    if (!r.bFlatHidden) DrawFrame(dc, r.rcFace, color(kColorShadowHot), color(kColorLightHot));
  } else {
    if (!r.bFlatIdle) DrawFrame(dc, r.rcFace, color(kColorLight), color(kColorShadow));
    if (info.m_bHover && !info.m_bFlat) {
      CRect rcOuter(info.m_rcButton);
      DrawFrame(dc, rcOuter, color(kColorShadow), color(kColorDarkShadow));
      rcOuter.DeflateRect(1, 1);
      DrawFrame(dc, rcOuter, color(kColorLight), color(kColorShadow));
    }
  }

  DrawDropArrow(*this, dc, info, r, bRTL, 1,
                color(info.m_bEnabled ? kColorArrow : kColorShadow));

  CRect rcContent(r.rcContent);
  DrawButtonContent(*this, dc, info, rcContent, bRTL, info.m_bPushed, kNoIconInsetBase);
  if (rcContent.IsRectEmpty()) return;
  if (info.m_pszText[0] != _T('\0'))
    DrawButtonCaption(*this, dc, info, rcContent, clrFace, bRTL, CaptionStyle::kBase);
  if (info.m_bFocus) DrawFocus(dc, rcContent);
}

// XP family ------------------------------------------------------------------------

void CExtPaintManagerXP::DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (!PrepareButton(*this, dc, info)) return;
  const bool bRTL = info.IsRightToLeft();

  ButtonDcScope dcScope(dc.GetSafeHdc());
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  const ButtonParts r = DecodeButton(info, bRTL, 1);
  const bool bAnyPushed = info.m_bPushed || info.m_bDropDownPushed;

  // Face and part colours, and the gradient pair of a hot or pushed face.
  COLORREF clrFace, clrDrop;
  const INT* pGradient = NULL;
  if (r.bOwnBackground) {
    clrFace = clrDrop = info.m_clrBackground;
  } else if (!info.m_bHover && !bAnyPushed) {
    clrFace = clrDrop = color(info.m_bFlat ? kColorFace : COLOR_BTNFACE);
  } else {
    clrFace = clrDrop = color(kColorFaceHot);
    if (bAnyPushed) {
      COLORREF& clrPressed = info.m_bDropDownPushed ? clrDrop : clrFace;
      clrPressed = color(info.m_bHover ? kColorXpPushedHot : kColorFaceHot);
      if (info.m_bPushed && !info.m_bHover && info.m_bSeparatedDropDown &&
          !info.m_bDropDownPushed)
        clrDrop = color(kColorFace);
    }
    if (info.m_bHover && info.m_bPushed) pGradient = &m_arrHotColorIds[4];
    else if (info.m_bHover) pGradient = &m_arrHotColorIds[0];
    else if (info.m_bPushed) pGradient = &m_arrHotColorIds[2];
  }
  if (pGradient != NULL && (pGradient[0] == -1 || pGradient[1] == -1)) pGradient = NULL;

  const COLORREF clrFrame =
      (info.m_bHover || bAnyPushed || info.m_bFlat) ? color(kColorXpFrame)
                                                    : color(COLOR_BTNSHADOW);

  // Drop-down part
  if (info.m_bDropDown) {
    // A look with gradient faces gives a hovered or pressed part the gradient
    // of its own state: a flat hot colour beside a gradient face would show a
    // part of another colour (the pale part beside a warm face).
    const INT* pDropGradient = NULL;
    if (!r.bOwnBackground && r.bFill && (info.m_bHover || info.m_bDropDownPushed)) {
      pDropGradient = info.m_bDropDownPushed
                          ? &m_arrHotColorIds[info.m_bHover ? 4 : 2]
                          : &m_arrHotColorIds[0];
      if (pDropGradient[0] == -1 || pDropGradient[1] == -1) pDropGradient = NULL;
    }
    if (pDropGradient != NULL) {
      const COLORREF clrFirst = color(pDropGradient[0]), clrSecond = color(pDropGradient[1]);
      if (info.m_bHorizontal)
        FillGradientRect(dc, r.rcDrop, clrSecond, clrFirst, true, 256);
      else
        FillGradientRect(dc, r.rcDrop, clrFirst, clrSecond, false, 256);
    } else if (r.bOwnBackground || (r.bFill && (info.m_bHover || info.m_bDropDownPushed))) {
      dc.FillSolidRect(&r.rcDrop, clrDrop);
    }
    if (info.m_bSeparatedDropDown && !(r.bPressedLook ? r.bFlatHidden : r.bFlatIdle))
      DrawFrame(dc, r.rcDrop, clrFrame, clrFrame);
  }

  // Face
  if (r.bFill) {
    if (pGradient != NULL && !r.bOwnBackground) {
      const COLORREF clrFirst = color(pGradient[0]), clrSecond = color(pGradient[1]);
      // First colour at the top of a horizontal button, at the left of a
      // vertical one.
      if (info.m_bHorizontal)
        FillGradientRect(dc, r.rcFace, clrSecond, clrFirst, true, 256);
      else
        FillGradientRect(dc, r.rcFace, clrFirst, clrSecond, false, 256);
    } else {
      dc.FillSolidRect(&r.rcFace, clrFace);
    }
  }
  if (bAnyPushed) {
    if (!r.bFlatHidden) DrawFrame(dc, r.rcFace, clrFrame, clrFrame);
  } else if (info.m_bFlat) {
    if (info.m_bHover && info.m_bDrawBorder) DrawFrame(dc, r.rcFace, clrFrame, clrFrame);
  } else {
    DrawFrame(dc, r.rcFace, clrFrame, clrFrame);
    if (info.m_bHover) DrawFrame(dc, info.m_rcButton, clrFrame, clrFrame);
  }

  const INT nArrowId = info.m_bEnabled ? m_arrHotColorIds[6] : m_arrHotColorIds[7];
  const COLORREF clrArrow = nArrowId != -1 ? COLORREF(nArrowId)
                            : color(info.m_bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
  DrawDropArrow(*this, dc, info, r, bRTL, 0, clrArrow);

  CRect rcContent(r.rcContent);
  DrawButtonContent(*this, dc, info, rcContent, bRTL, r.bPressedLook, kNoIconInsetXp);
  if (rcContent.IsRectEmpty()) return;
  if (info.m_pszText[0] != _T('\0'))
    DrawButtonCaption(*this, dc, info, rcContent, clrFace, bRTL, CaptionStyle::kXp);
  if (info.m_bFocus) DrawFocus(dc, rcContent);
}

// Icon beside text ------------------------------------------------------------------

namespace {

// Where the icon goes inside rcItem and what is left for the text.
CPoint PlaceIcon(const CSize& size, bool bHorizontal, bool bHasText, const CRect& rcItem,
                 RECT& rcText, UINT nAlignFlags, bool bRTL) {
  CPoint pt = rcItem.TopLeft();
  rcText = rcItem;
  const bool bAlong = (nAlignFlags & 1) != 0, bEnd = (nAlignFlags & 2) != 0;
  const INT xCentre = rcItem.left + (rcItem.Width() - size.cx) / 2;
  const INT yCentre = rcItem.top + (rcItem.Height() - size.cy) / 2;
  if (bHorizontal) {
    if (bAlong || !bEnd) {
      if (!bHasText) pt.x = xCentre;
      else if (!bRTL) {
        pt.x = rcItem.left + kIconTextGap;
        rcText.left += size.cx + kIconTextGap;
      } else {
        pt.x = rcItem.right - size.cx - kIconTextGap;
        rcText.right -= size.cx + kIconTextGap;
      }
    } else {
      if (!bHasText) pt.x = xCentre;
      else if (!bRTL) {
        pt.x = rcItem.right - size.cx - kIconTextGap;
        rcText.left += kIconTextGap;
        rcText.right -= size.cx + kIconTextGap;
      } else {
        pt.x = rcItem.left + kIconTextGap;
        rcText.left += size.cx + kIconTextGap;
        rcText.right -= kIconTextGap;
      }
      pt.y = yCentre;
    }
  } else if (bAlong) {
    if (!bHasText) pt.y = yCentre;
    else {
      pt.y = rcItem.top + kIconTextGap;
      rcText.top += size.cy + kIconTextGap;
    }
  } else if (bEnd) {
    if (!bHasText) pt.y = yCentre;
    else {
      pt.y = rcItem.bottom - size.cy - kIconTextGap;
      rcText.bottom -= size.cy + kIconTextGap;
      rcText.top += kIconTextGap;
    }
    pt.x = xCentre;
  }
  if ((nAlignFlags & 8) != 0) {
    if (bHorizontal) pt.y = yCentre;
    else pt.x = xCentre;
  }
  return pt;
}

int IconState(bool bEnabled, bool bPushed, bool bHover) {
  if (!bEnabled) return CExtCmdIcon::__PAINT_DISABLED;
  if (bPushed) return CExtCmdIcon::__PAINT_PRESSED;
  if (bHover) return CExtCmdIcon::__PAINT_HOVER;
  return CExtCmdIcon::__PAINT_NORMAL;
}

}  // namespace

void CExtPaintManager::DrawItemIconAndText(CDC& dc, bool bHorizontal, const CString& sText,
                                           CExtCmdIcon* pIcon, const RECT& rcItem,
                                           RECT& rcText, bool bPushed, bool bEnabled,
                                           bool bHover, UINT nAlignFlags, bool bRightToLeft,
                                           COLORREF clrEffect) {
  rcText = rcItem;
  if (pIcon == NULL || pIcon->IsEmpty()) return;
  CPoint pt = PlaceIcon(pIcon->GetSize(), bHorizontal, !sText.IsEmpty(), CRect(rcItem), rcText,
                        nAlignFlags, bRightToLeft);
  if (bPushed) {
    const SIZE offset = PressedOffset(*this);
    pt.Offset(offset.cx, offset.cy);
  }
  if (!bEnabled && clrEffect != kNoColor)
    pIcon->PaintEmbossed(this, dc.GetSafeHdc(), clrEffect, pt.x, pt.y);
  else
    pIcon->PaintState(this, dc.GetSafeHdc(), pt.x, pt.y, -1, -1,
                      IconState(bEnabled, bPushed, bHover));
}

void CExtPaintManagerXP::DrawItemIconAndText(CDC& dc, bool bHorizontal, const CString& sText,
                                             CExtCmdIcon* pIcon, const RECT& rcItem,
                                             RECT& rcText, bool bPushed, bool bEnabled,
                                             bool bHover, UINT nAlignFlags,
                                             bool bRightToLeft, COLORREF clrEffect) {
  rcText = rcItem;
  if (pIcon == NULL || pIcon->IsEmpty()) return;
  const CPoint ptPlaced = PlaceIcon(pIcon->GetSize(), bHorizontal, !sText.IsEmpty(),
                                    CRect(rcItem), rcText, nAlignFlags, bRightToLeft);
  CPoint pt(ptPlaced);
  if (bPushed) {
    const SIZE offset = PressedOffset(*this);
    pt.Offset(offset.cx, offset.cy);
  }
  const HDC hDC = dc.GetSafeHdc();
  if (!bEnabled) {
    // Disabled icons stay in place, a tinted one a pixel higher.
    if (clrEffect != kNoColor) pIcon->PaintTinted(this, hDC, clrEffect, pt.x, pt.y - 1);
    else pIcon->PaintState(this, hDC, pt.x, pt.y, -1, -1, CExtCmdIcon::__PAINT_DISABLED);
    return;
  }
  const bool bXpIcons = (m_nXpLookFlags & 0x01) != 0;
  if (bXpIcons) pt.Offset(bRightToLeft ? -1 : 1, 1);
  if (bHover && !bPushed && bXpIcons &&
      (pIcon->m_dwFlags & CExtCmdIcon::__ECIF_HOVER) == 0) {
    // The hovered icon rises off its shadow.
    pIcon->PaintDimmedTint(this, hDC, clrEffect, pt.x, pt.y);
    pIcon->PaintState(this, hDC, pt.x - 2, pt.y - 2, -1, -1, CExtCmdIcon::__PAINT_HOVER);
    return;
  }
  pIcon->PaintState(this, hDC, pt.x, pt.y, -1, -1, IconState(true, bPushed, bHover));
}
