// The borders of text-entry controls: edit frames and combo-box frames with
// their drop-down button. 3D rings in the base look, flat one-colour rings
// in the XP family, and in the Office 2003 family flat rings with the
// parent's themed background round the control.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CStdControls.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtBarButton.h"

using painter_detail::kNoColor;

namespace {

typedef CExtPaintManager PM;

// Logical colours of the frames.
enum : INT {
  kColorFace = 1000,
  kColorLight = 1004,
  kColorFaceHot = 1001,
  kColorLightHot = 1005,
  kColorShadowHot = 1007,
  kColorXpInner = 2001,
  kColorXpPushedHot = 2003,
  kColorXpFrame = 2004,
  kColorXpArrowPushed = 2006,
  kColorMenuButton = 2010,
};

// At 96 dots per inch.
const INT kDropButtonWidth = 15;

void Ring(CDC& dc, const RECT& rc, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  dc.Draw3dRect(&rc, clrTopLeft, clrBottomRight);
}
void Ring(CDC& dc, const RECT& rc, COLORREF clr) { dc.Draw3dRect(&rc, clr, clr); }

// The two colours of an edit frame's second and third rings.
struct EditRings {
  COLORREF clrSecondTL, clrSecondBR, clrThirdTL, clrThirdBR;
};

// The window-coloured ring two pixels out, then the look's rings at three
// and four pixels, or at two and three while hovered or focused.
void DrawEditRings(PM& pm, CDC& dc, const PM::EDIT_FRAME_DRAW_INFO& info,
                   const EditRings& rings) {
  CRect rc(info.m_rcItem);
  rc.InflateRect(2, 2);
  Ring(dc, rc, pm.ColorByIndex(COLOR_WINDOW, info.m_pSource, info.m_lParam));
  if (!info.m_bHover && !info.m_bFocus) rc.InflateRect(1, 1);
  Ring(dc, rc, rings.clrSecondTL, rings.clrSecondBR);
  rc.InflateRect(1, 1);
  Ring(dc, rc, rings.clrThirdTL, rings.clrThirdBR);
}

// A record for the flat push button that forms a combo box's drop-down
// button; the painter itself is its source.
PM::PUSH_BUTTON_DRAW_INFO ComboButtonInfo(PM& pm, const RECT& rcButton, bool bHover,
                                          bool bPushed, bool bEnabled,
                                          bool bTransparentBackground) {
  PM::PUSH_BUTTON_DRAW_INFO info;
  info.Init(&pm, true, rcButton, NULL, NULL, true, bHover, bPushed, false, bEnabled, true, false,
            false, 0, NULL, false, 0, bTransparentBackground);
  return info;
}

void DrawComboArrow(PM& pm, CDC& dc, const RECT& rcButton, COLORREF clr) {
  const COLORREF colors[2] = {0, clr};
  pm.DrawIndexedGlyphCentered(dc, rcButton, *PM::g_StockGlyphs[PM::STOCK_GLYPH_SMALL_ARROW_DOWN],
                              colors);
}

bool IsInPopupMenu(CObject* pSource) {
  return pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
}

// The device's colour depth, or the one pinned for tests.
INT BitsPerPixelOf(CDC& dc) {
  if (PM::g_nBitsPerPixelOverride > 0) return PM::g_nBitsPerPixelOverride;
  return dc.GetDeviceCaps(BITSPIXEL);
}

// Paints the parent's themed background over the window of the source,
// except inside rcKeep.
void RepaintBackgroundAround(PM& pm, CDC& dc, CObject* pSource, LPARAM lParam,
                             const RECT& rcKeep) {
  CExtDcClipScope clip(dc.GetSafeHdc());
  dc.ExcludeClipRect(&rcKeep);
  pm.DrawWindowBackground(false, dc, pSource, lParam);
}

}  // namespace

// Edit frames ------------------------------------------------------------------------

void CExtPaintManager::DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) {
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  EditRings rings;
  rings.clrSecondTL = rings.clrSecondBR = rings.clrThirdTL = rings.clrThirdBR = color(kColorFace);
  if (info.m_bEnabled && info.m_bHover && info.m_bFocus) {
    // The classic sunken border.
    rings = {color(COLOR_3DDKSHADOW), color(COLOR_BTNFACE), color(COLOR_BTNSHADOW),
             color(COLOR_BTNHIGHLIGHT)};
  } else if (info.m_bEnabled && (info.m_bHover || info.m_bFocus)) {
    rings.clrSecondTL = color(COLOR_BTNSHADOW);
    rings.clrSecondBR = color(COLOR_BTNHIGHLIGHT);
  }
  DrawEditRings(*this, dc, info, rings);
}

void CExtPaintManagerXP::DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) {
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  const COLORREF clrFace = color(kColorFace);
  COLORREF clrSecond = clrFace, clrThird = clrFace;
  if (info.m_bEnabled && (info.m_bHover || info.m_bFocus)) {
    clrSecond = color(kColorXpFrame);
    if (info.m_bHover && info.m_bFocus) clrThird = clrSecond;
  }
  DrawEditRings(*this, dc, info, {clrSecond, clrSecond, clrThird, clrThird});
}

void CExtPaintManagerOffice2003::DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) {
  CExtPaintManagerXP::DrawEditFrame(dc, info);
  if (info.m_pSource == NULL || !info.m_pSource->IsKindOf(RUNTIME_CLASS(CEdit))) return;
  // The rings outside the ones the state shows take the parent's background.
  const bool bHot = info.m_bHover || info.m_bFocus;
  CRect rcKeep(info.m_rcItem);
  rcKeep.InflateRect(bHot ? 1 : 2, bHot ? 1 : 2);
  if (info.m_bEnabled) {
    if (info.m_bHover) rcKeep.InflateRect(1, 1);
    if (info.m_bHover && info.m_bFocus) rcKeep.InflateRect(1, 1);
    if (info.m_bFocus && !info.m_bHover) rcKeep.InflateRect(1, 1);
  }
  RepaintBackgroundAround(*this, dc, info.m_pSource, info.m_lParam, rcKeep);
}

// Combo frames ------------------------------------------------------------------------

INT CExtPaintManager::GetTextFieldDropButtonWidth(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return ScaleForDpi(kDropButtonWidth, 0);
}

void CExtPaintManager::DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) {
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  const bool bHot = info.m_bHover || info.m_bPushed;
  COLORREF clrOuterTL = info.m_clrBorder != kNoColor ? info.m_clrBorder : color(kColorFace);
  COLORREF clrOuterBR = clrOuterTL;
  if (bHot) {
    clrOuterTL = color(kColorShadowHot);
    clrOuterBR = color(kColorLightHot);
  }
  COLORREF clrLight = color(kColorLight), clrFace = color(kColorFace);
  COLORREF clrEdit = color(info.m_bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  if (!bHot && info.m_clrInner != kNoColor) clrLight = clrFace = clrEdit = info.m_clrInner;

  CRect rc(info.m_rcItem);
  Ring(dc, rc, clrOuterTL, clrOuterBR);
  rc.DeflateRect(1, 1);
  Ring(dc, rc, info.m_bEnabled ? clrFace : clrLight);

  CRect rcButton(rc);
  rcButton.left = rcButton.right - GetTextFieldDropButtonWidth(info.m_pSource, info.m_lParam);
  if (bHot) Ring(dc, rcButton, clrFace);
  rcButton.DeflateRect(1, 1);
  PUSH_BUTTON_DRAW_INFO button = ComboButtonInfo(
      *this, rcButton, info.m_bHover && !info.m_bPushed, info.m_bPushed, info.m_bEnabled, false);
  DrawPushButton(dc, button);
  if (!bHot) Ring(dc, rcButton, clrEdit);  // the idle button lies flat

  CRect rcArrow(rcButton);
  if (info.m_bPushed) rcArrow.OffsetRect(1, 1);
  DrawComboArrow(*this, dc, rcArrow, ::GetSysColor(COLOR_BTNTEXT));
}

void CExtPaintManagerXP::DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) {
  auto color = [&](INT nId) { return ColorByIndex(nId, info.m_pSource, info.m_lParam); };
  const bool bHot = info.m_bHover || info.m_bPushed;
  const bool bInMenu = IsInPopupMenu(info.m_pSource);
  const bool bInner = !bHot && info.m_clrInner != kNoColor;
  const COLORREF clrOutline =
      bInner ? info.m_clrInner : color(info.m_bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  const COLORREF clrInner = bInner ? info.m_clrInner : color(kColorXpInner);
  COLORREF clrOuter = info.m_clrBorder != kNoColor ? info.m_clrBorder : color(kColorFace);
  if (bHot) clrOuter = info.m_clrBorderHot != kNoColor ? info.m_clrBorderHot : color(kColorFace);

  CRect rc(info.m_rcItem);
  if (!bInMenu) {
    if (!info.m_bNoOuterBorder) Ring(dc, rc, clrOuter);
    rc.DeflateRect(1, 1);
  }
  Ring(dc, rc, clrInner);
  if (bHot) Ring(dc, rc, color(kColorXpFrame));

  CRect rcButton(rc);
  rcButton.left = rcButton.right - GetTextFieldDropButtonWidth(info.m_pSource, info.m_lParam);
  if (!info.m_bEnabled) rcButton.DeflateRect(1, 1);
  CRect rcPushButton(rcButton);
  if (bInMenu && !bHot) rcPushButton.DeflateRect(0, 1, 1, 1);
  PUSH_BUTTON_DRAW_INFO button = ComboButtonInfo(*this, rcPushButton, info.m_bHover,
                                                 info.m_bPushed, info.m_bEnabled,
                                                 !info.m_bEnabled);
  DrawPushButton(dc, button);
  if (!bHot) Ring(dc, rcPushButton, clrOutline);

  COLORREF clrArrow = !info.m_bEnabled ? ::GetSysColor(COLOR_BTNSHADOW)
                      : info.m_bPushed ? ::GetSysColor(COLOR_3DDKSHADOW)
                                       : ::GetSysColor(COLOR_BTNTEXT);
  if (info.m_bEnabled && info.m_bPushed) {
    // The pressed face as the push button fills it: its look's gradient, or
    // one colour.
    const INT* pGradient = &m_arrHotColorIds[info.m_bHover ? 4 : 2];
    const bool bGradient = pGradient[0] != -1 && pGradient[1] != -1;
    const COLORREF clrFaceA =
        bGradient ? color(pGradient[0]) : color(info.m_bHover ? kColorXpPushedHot : kColorFaceHot);
    const COLORREF clrFaceB = bGradient ? color(pGradient[1]) : clrFaceA;
    // The pressed arrow, darkened where it would not read on that face (unreadable pair).
    clrArrow = CExtColorContrast::ReadableInk(clrArrow, clrFaceA, clrFaceB);
  }
  DrawComboArrow(*this, dc, rcButton, clrArrow);
}

void CExtPaintManagerOffice2003::DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  const bool bComboBox = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CComboBox));
  const bool bInMenu = IsInPopupMenu(pSource);
  const bool bOwnStyle =
      pSource != NULL && info.m_bEnabled && info.m_clrInner == kNoColor &&
      info.m_clrBorder == kNoColor && info.m_clrBorderHot == kNoColor &&
      (bComboBox || bInMenu || pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) &&
      IsWindowBackgroundThemed(pSource, info.m_lParam) && BitsPerPixelOf(dc) > 8;
  if (!bOwnStyle) {
    CExtPaintManagerXP::DrawComboFrame(dc, info);
    if (!info.m_bEnabled && bComboBox) {
      CRect rcKeep(info.m_rcItem);
      rcKeep.DeflateRect(1, 1);
      RepaintBackgroundAround(*this, dc, pSource, info.m_lParam, rcKeep);
    }
    return;
  }

  auto color = [&](INT nId) { return ColorByIndex(nId, pSource, info.m_lParam); };
  const bool bHot = info.m_bHover || info.m_bPushed;
  const INT nDropWidth = GetTextFieldDropButtonWidth(pSource, info.m_lParam);
  CRect rcControl(info.m_rcItem);
  if (!bInMenu) rcControl.DeflateRect(1, 1);
  CRect rcButton(rcControl);
  rcButton.left = rcButton.right - nDropWidth;
  CRect rcEdit(rcControl);
  rcEdit.DeflateRect(1, 1, nDropWidth + 2, 1);
  if (bInMenu) rcEdit.InflateRect(1, 1);

  // Nothing below paints over the edit's interior. A combo box whose
  // parent's background cannot be painted gets the XP frame instead.
  bool bPainted = false;
  {
    CExtDcClipScope clip(dc.GetSafeHdc());
    if (!bInMenu) {
      CRgn rgnClip, rgnEdit;
      if (rgnClip.CreateRectRgnIndirect(&info.m_rcItem) &&
          rgnEdit.CreateRectRgnIndirect(&rcEdit) &&
          rgnClip.CombineRgn(&rgnClip, &rgnEdit, RGN_DIFF) != ERROR)
        painter_detail::IntersectClipRgnLogical(dc.GetSafeHdc(),
                                                static_cast<HRGN>(rgnClip.GetSafeHandle()));
    }
    if (!bComboBox || DrawWindowBackground(false, dc, pSource, info.m_lParam)) {
      bPainted = true;
      if (!bInMenu) {
        // A band in the window colour between the edit and the button.
        const COLORREF clrWindow = color(COLOR_WINDOW);
        Ring(dc, rcControl, clrWindow);
        CRect rcBand(rcControl);
        rcBand.DeflateRect(0, 1, nDropWidth - 1, 1);
        for (int i = 0; i < 4; ++i, rcBand.right -= 1) Ring(dc, rcBand, clrWindow);
      }
      if (bHot) {
        Ring(dc, rcControl, color(kColorXpFrame));
      } else if (bInMenu) {
        CRect rcFill(rcButton);
        rcFill.DeflateRect(1, 2, 2, 2);
        dc.FillSolidRect(&rcFill, color(kColorMenuButton));
      }
      PUSH_BUTTON_DRAW_INFO button =
          ComboButtonInfo(*this, rcButton, bHot, info.m_bPushed, info.m_bEnabled, !bHot);
      DrawPushButton(dc, button);
      DrawComboArrow(*this, dc, rcButton,
                     info.m_bPushed ? color(kColorXpArrowPushed) : color(COLOR_BTNTEXT));
    }
  }
  if (!bPainted) CExtPaintManagerXP::DrawComboFrame(dc, info);
}
