// Bar frames and grippers: the grip or caption band of a control bar, the
// border of a docked bar or a floating frame, and the thin border lines of
// dock bars, status bars and their panes, in every classic look.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <stdlib.h>
#include <tchar.h>

using painter_detail::DeviceBitsPerPixel;
using painter_detail::IntersectClipRgnLogical;

namespace {

// System colour indexes used here by number, as the colour table takes them.
enum : INT {
  kSysActiveCaption = COLOR_ACTIVECAPTION,
  kSysInactiveCaption = COLOR_INACTIVECAPTION,
  kSysWindow = COLOR_WINDOW,
  kSysCaptionText = COLOR_CAPTIONTEXT,
  kSysHighlight = COLOR_HIGHLIGHT,
  kSysHighlightText = COLOR_HIGHLIGHTTEXT,
  kSysFace = COLOR_BTNFACE,
  kSysShadow = COLOR_BTNSHADOW,
  kSysText = COLOR_BTNTEXT,
  kSysInactiveCaptionText = COLOR_INACTIVECAPTIONTEXT,
  kSysHighlight3d = COLOR_BTNHIGHLIGHT,
  kSysDkShadow = COLOR_3DDKSHADOW,
  kSysGradientActive = COLOR_GRADIENTACTIVECAPTION,
  kSysGradientInactive = COLOR_GRADIENTINACTIVECAPTION,
};

// Grip-dot metrics of the Office 2003 gripper.
enum : INT { kGripDot = 2, kGripDotShadowOffset = 1, kGripDotPitch = 4 };

// A docked tool bar that shows its parent's background paints no frame and
// no grip background of its own.
bool IsParentBackgroundToolBar(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return false;
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(pSource);
  return pBar->m_pDockSite != NULL &&
         (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PARENT_BACKGROUND) != 0;
}

CWnd* WindowOf(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CWnd))) return NULL;
  CWnd* pWnd = static_cast<CWnd*>(pSource);
  return ::IsWindow(pWnd->GetSafeHwnd()) ? pWnd : NULL;
}

// The client rectangle of a window in its window coordinates (origin at the
// window's top-left corner).
CRect ClientInWindowCoords(CWnd* pWnd) {
  CRect rcWnd, rcClient;
  pWnd->GetWindowRect(&rcWnd);
  pWnd->GetClientRect(&rcClient);
  pWnd->ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.left, -rcWnd.top);
  return rcClient;
}

// The normal or the heavy caption font; its upward variant for the band at
// the left end of a horizontal bar.
HFONT CaptionFont(CExtPaintManager& pm, bool bNormal, bool bUpwards) {
  CFont& font = bNormal ? (bUpwards ? pm.m_FontPlainAltVertX : pm.m_FontPlainAlt)
                        : (bUpwards ? pm.m_FontPlainAltBoldVertX : pm.m_FontPlainAltBold);
  return (HFONT)font.GetSafeHandle();
}

INT FontHeight(HFONT hFont) {
  LOGFONT lf;
  if (hFont == NULL || ::GetObject(hFont, sizeof(lf), &lf) != sizeof(lf)) return 0;
  return abs(lf.lfHeight);
}

}  // namespace

// Static helpers --------------------------------------------------------------------

void CExtPaintManager::DrawCutCornerFrame(CDC& dc, INT x, INT y, INT cx, INT cy,
                                          COLORREF clrTopLeft,
                                          COLORREF clrBottomRight) {
  if (dc.GetSafeHdc() == NULL || cx < 2 || cy < 2) return;
  dc.FillSolidRect(x + 1, y, cx - 2, 1, clrTopLeft);
  dc.FillSolidRect(x, y + 1, 1, cy - 2, clrTopLeft);
  dc.FillSolidRect(x + cx - 1, y + 1, 1, cy - 2, clrBottomRight);
  dc.FillSolidRect(x + 1, y + cy - 1, cx - 2, 1, clrBottomRight);
}

void CExtPaintManager::DrawCutCornerFrame(CDC& dc, const RECT& rc,
                                          COLORREF clrTopLeft,
                                          COLORREF clrBottomRight) {
  DrawCutCornerFrame(dc, rc.left, rc.top, rc.right - rc.left,
                     rc.bottom - rc.top, clrTopLeft, clrBottomRight);
}

void CExtPaintManager::DrawControlBarBorderLines(
    CDC& dc, const CONTROL_BAR_BORDERS_DRAW_INFO& info, COLORREF clrHighlight,
    COLORREF clrShadow) {
  HDC hDC = dc.GetSafeHdc();
  const DWORD dwStyle = info.m_dwStyle;
  if (hDC == NULL || (dwStyle & CBRS_BORDER_ANY) == 0) return;
  const bool bLeft = (dwStyle & CBRS_BORDER_LEFT) != 0;
  const bool bTop = (dwStyle & CBRS_BORDER_TOP) != 0;
  const bool bRight = (dwStyle & CBRS_BORDER_RIGHT) != 0;
  const bool bBottom = (dwStyle & CBRS_BORDER_BOTTOM) != 0;
  const bool b3d = (dwStyle & CBRS_BORDER_3D) != 0;
  const CRect& rc = info.m_rc;

  // The side lines leave room for the double-width top and bottom borders.
  const INT cyDouble = ::GetSystemMetrics(SM_CYBORDER) * 2;
  const INT y1 = rc.top + (bTop ? cyDouble : 0);
  const INT y2 = rc.bottom - (bBottom ? cyDouble : 0);
  const INT r1 = rc.right - (b3d ? 1 : 0);
  const INT b1 = rc.bottom - (b3d ? 1 : 0);

  // Shadow
  if (bLeft) dc.FillSolidRect(0, y1, 1, y2 - y1, clrShadow);
  if (bTop) dc.FillSolidRect(0, 0, rc.right, 1, clrShadow);
  if (bRight) dc.FillSolidRect(r1 - 1, y1, 1, y2 - y1, clrShadow);
  if (bBottom) dc.FillSolidRect(0, b1 - 1, rc.right, 1, clrShadow);
  if (!b3d) return;

  // Highlight
  if (bLeft) dc.FillSolidRect(1, y1, 1, y2 - y1, clrHighlight);
  if (bTop) dc.FillSolidRect(0, 1, rc.right, 1, clrHighlight);
  if (bRight) dc.FillSolidRect(rc.right - 1, y1, 1, y2 - y1, clrHighlight);
  if (bBottom) dc.FillSolidRect(0, rc.bottom - 1, rc.right, 1, clrHighlight);
}

// Grippers --------------------------------------------------------------------------

void CExtPaintManager::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  const bool bActive = info.m_bActive;
  const bool bFloating = info.m_bFloating;
  const bool bHorz = info.m_bHorz;
  const bool bCaptionBar = info.m_bCaptionBar;
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  CRect rcGrip = info.m_rcGripper;

  // Tool-bar grip: two raised bars.
  if (!bFloating && !bCaptionBar) {
    const COLORREF clrLight = ColorByIndex(1004, pSource, lParam);
    const COLORREF clrDark = ColorByIndex(1006, pSource, lParam);
    CRect rcBar = bHorz ? CRect(rcGrip.left + 4, rcGrip.top + 1, rcGrip.left + 7, rcGrip.bottom)
                        : CRect(rcGrip.left + 1, rcGrip.top + 4, rcGrip.right, rcGrip.top + 7);
    dc.Draw3dRect(&rcBar, clrLight, clrDark);
    rcBar.OffsetRect(bHorz ? 3 : 0, bHorz ? 0 : 3);
    dc.Draw3dRect(&rcBar, clrLight, clrDark);
    return;
  }

  // Band
  if (!bFloating) rcGrip.DeflateRect(1, 1);
  INT nTextColor = kSysHighlightText;
  COLORREF clrText = COLORREF(-1);
  if (rcGrip.IsRectEmpty()) {
    // No room for a band.
  } else if (bCaptionBar) {
    const bool bLit = bActive || bFloating;
    nTextColor = bLit ? kSysCaptionText : kSysInactiveCaptionText;
    COLORREF clrFirst = ColorByIndex(bLit ? kSysActiveCaption : kSysInactiveCaption, pSource, lParam);
    // The caption text, lightened or darkened where it would not read on the band's start, where
    // it stands, also on a band its caller painted in the same caption colour (unreadable pair).
    clrText = CExtColorContrast::ReadableInk(ColorByIndex(nTextColor, pSource, lParam), clrFirst);
    if (!info.m_bBackgroundPainted) {
      COLORREF clrSecond =
          ColorByIndex(bLit ? kSysGradientActive : kSysGradientInactive, pSource, lParam);
      if (GetScreenBitsPerPixel() > 8) {
        if (!bHorz && info.m_bRtlReading) {
          const COLORREF clrSwap = clrFirst;
          clrFirst = clrSecond;
          clrSecond = clrSwap;
        }
        FillGradientRect(dc, rcGrip, clrFirst, clrSecond, bHorz, 256);
      } else {
        dc.FillSolidRect(&rcGrip, clrFirst);
      }
    }
  } else {
    dc.FillSolidRect(&rcGrip, ColorByIndex(kSysHighlight, pSource, lParam));
  }
  if (bCaptionBar && info.m_bBackgroundPainted && !rcGrip.IsRectEmpty()) {
    // A band a derived look painted has colours of its own: the caption text, lightened or
    // darkened where it would not read on the band in the text's middle (unreadable pair).
    const COLORREF clrUnder = dc.GetPixel(info.m_rcText.CenterPoint());
    if (clrUnder != CLR_INVALID)
      clrText = CExtColorContrast::ReadableInk(ColorByIndex(nTextColor, pSource, lParam), clrUnder);
  }

  DrawGripperText(dc, info,
                  clrText != COLORREF(-1) ? clrText : ColorByIndex(nTextColor, pSource, lParam),
                  CaptionFont(*this, bCaptionBar && !bFloating, bHorz));
}

void CExtPaintManager::DrawGripperText(CDC& dc, const GRIPPER_DRAW_INFO& info,
                                       COLORREF clrText, HFONT hFont) {
  HDC hDC = dc.GetSafeHdc();
  const CRect& rcText = info.m_rcText;
  if (hDC == NULL || info.m_pszCaption[0] == _T('\0') || rcText.left >= rcText.right ||
      rcText.top >= rcText.bottom)
    return;
  CExtDcTextColorScope textColor(hDC, clrText);
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  CExtDcSelectScope font(hDC, hFont);

  if (info.m_bHorz) {
    // The text runs upwards from the bottom of the text rectangle, centred
    // across it; nothing above the text rectangle is touched.
    const INT nHeight = FontHeight(hFont);
    const CRect& rcGrip = info.m_rcGripper;
    CExtDcClipScope clip(hDC);
    ::ExcludeClipRect(hDC, rcGrip.left, rcGrip.top, rcGrip.right, rcText.top);
    CExtDcTextAlignScope align(hDC, TA_LEFT | TA_TOP);
    const INT x = rcText.left + 1 + (rcText.Width() - nHeight) / 2;
    const INT y = rcText.bottom - 1;
    ::ExtTextOut(hDC, x, y, 0, NULL, info.m_pszCaption,
                 (UINT)_tcslen(info.m_pszCaption), NULL);
    return;
  }

  UINT nFormat = DT_SINGLELINE | DT_VCENTER | (info.m_bRtlReading ? DT_RIGHT : DT_LEFT);
  CWnd* pWnd = WindowOf(info.m_pSource);
  CExtControlBar* pHostedBar =
      pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))
          ? static_cast<CExtMiniDockFrameWnd*>(pWnd)->GetHostedBar()
          : NULL;
  CRect rcDraw = rcText;
  if (pHostedBar != NULL && pHostedBar->IsFixedSizeBar()) {
    // A floating tool bar's caption loses characters from its end until it
    // fits; it shows no ellipsis.
    CString sText = info.m_pszCaption;
    while (!sText.IsEmpty() && MeasureTextWidth(dc, hFont, sText) > rcText.Width())
      sText = sText.Left(sText.GetLength() - 1);
    if (!sText.IsEmpty())
      ::DrawText(hDC, sText, sText.GetLength(), &rcDraw, nFormat | DT_NOCLIP);
    return;
  }
  ::DrawText(hDC, info.m_pszCaption, -1, &rcDraw, nFormat | DT_END_ELLIPSIS);
}

void CExtPaintManagerXP::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  const bool bActive = info.m_bActive;
  const bool bFloating = info.m_bFloating;
  const bool bHorz = info.m_bHorz;
  const bool bCaptionBar = info.m_bCaptionBar;
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  const CRect& rcGrip = info.m_rcGripper;

  if (bCaptionBar || bFloating) {
    const INT nBand = bCaptionBar ? (bActive ? kSysHighlight : 2000) : kSysShadow;
    INT nTextColor = kSysText;
    if (!bCaptionBar || bActive) {
      const UINT nTheme = GetThemeNameStringId();
      nTextColor = (nTheme == 29903 || nTheme == 29905) && GetVisualStyleColorScheme() == 3
                       ? kSysWindow
                       : kSysHighlightText;
    }
    COLORREF clrBand = ColorByIndex(nBand, pSource, lParam);
    // A floating bar's shadow band, darkened where its light text would not read on it
    // (unreadable pair).
    if (nBand == kSysShadow)
      clrBand = CExtColorContrast::ReadableInk(clrBand, ColorByIndex(nTextColor, pSource, lParam));
    if (!info.m_bBackgroundPainted) {
      dc.FillSolidRect(&rcGrip, clrBand);
      if (bCaptionBar && !bActive && !bFloating) {
        const COLORREF clrFrame = ColorByIndex(kSysShadow, pSource, lParam);
        DrawCutCornerFrame(dc, rcGrip, clrFrame, clrFrame);
      }
    }
    DrawGripperText(dc, info, ColorByIndex(nTextColor, pSource, lParam),
                    CaptionFont(*this, bCaptionBar, bHorz));
    return;
  }

  // Tool-bar grip: a strip of dotted lines over the face.
  if (!IsParentBackgroundToolBar(pSource)) {
    CRect rcFill = rcGrip;
    rcFill.DeflateRect(1, 1);
    dc.FillSolidRect(&rcFill, ColorByIndex(1000, pSource, lParam));
  }
  const COLORREF clrFace = ColorByIndex(1000, pSource, lParam);
  CBitmap bmpPattern;
  if (DeviceBitsPerPixel(hDC) > 8) {
    const COLORREF c15 = ColorByIndex(kSysFace, pSource, lParam);
    const COLORREF c16 = ColorByIndex(kSysShadow, pSource, lParam);
    const COLORREF clrLine = ::GetNearestColor(
        hDC, RGB((2 * GetRValue(c15) + GetRValue(c16)) / 3,
                 (2 * GetGValue(c15) + GetGValue(c16)) / 3,
                 (2 * GetBValue(c15) + GetBValue(c16)) / 3));
    CDC dcMem;
    if (bmpPattern.CreateCompatibleBitmap(&dc, 8, 8) && dcMem.CreateCompatibleDC(&dc)) {
      CBitmap* pOld = dcMem.SelectObject(&bmpPattern);
      dcMem.FillSolidRect(0, 0, 8, 8, clrFace);
      for (INT i = 0; i < 8; i += 2) {
        if (bHorz)
          dcMem.FillSolidRect(0, i, 8, 1, clrLine);
        else
          dcMem.FillSolidRect(i, 0, 1, 8, clrLine);
      }
      dcMem.SelectObject(pOld);
    }
  } else {
    // Word-aligned rows of a monochrome 8 x 8 bitmap; set bits take the
    // background colour.
    WORD rows[8];
    for (INT i = 0; i < 8; ++i) rows[i] = bHorz ? ((i % 2) == 0 ? 0x00FF : 0x0000) : 0x00AA;
    bmpPattern.CreateBitmap(8, 8, 1, 1, rows);
  }
  if (bmpPattern.GetSafeHandle() == NULL) return;

  CBrush brush;
  if (!brush.CreatePatternBrush(&bmpPattern)) return;
  const CRect rcStrip =
      bHorz ? CRect(rcGrip.left + 6, rcGrip.top + 2, rcGrip.left + 9, rcGrip.bottom - 2)
            : CRect(rcGrip.left + 3, rcGrip.top + 6, rcGrip.right - 1, rcGrip.top + 9);
  CExtDcBkColorScope bkColor(hDC, ColorByIndex(2001, pSource, lParam));
  // The unset bits of a monochrome pattern must leave the face as it is.
  CExtDcTextColorScope textColor(hDC, RGB(255, 255, 255));
  CExtDcSelectScope selectBrush(hDC, brush.GetSafeHandle());  // after the brush
  ::PatBlt(hDC, rcStrip.left, rcStrip.top, rcStrip.Width(), rcStrip.Height(), 0x00A000C9);
}

void CExtPaintManagerOffice2003::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  CObject* pSource = info.m_pSource;
  const bool bSlider = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideSlider));
  const bool bBar = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtControlBar));
  CWnd* pWnd = WindowOf(pSource);
  if (info.m_bFloating || (!bSlider && !bBar) || pWnd == NULL || DeviceBitsPerPixel(hDC) <= 8) {
    CExtPaintManagerXP::DrawGripper(dc, info);
    return;
  }

  // Classify
  bool bFlatGrip = false;
  if (bBar) {
    CExtControlBar* pBar = static_cast<CExtControlBar*>(pSource);
    CExtToolControlBar* pToolBar = pSource->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))
                                       ? static_cast<CExtToolControlBar*>(pSource)
                                       : NULL;
    const BYTE nToolBarFlags = pToolBar != NULL ? pToolBar->m_nToolBarFlags : 0;
    if (pSource->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar)) || IsParentBackgroundToolBar(pSource))
      bFlatGrip = true;
    else if (pBar->m_pDockSite == NULL)
      bFlatGrip = (nToolBarFlags & CExtToolControlBar::FLAG_UNDOCKED_GRADIENT) == 0;
    else if (pBar->IsInFloatingFrame()) {
      CExtPaintManagerXP::DrawGripper(dc, info);
      return;
    }
  }

  const bool bHorz = info.m_bHorz;
  const CRect rcK = ClientInWindowCoords(pWnd);
  CRect rcW;
  pWnd->GetWindowRect(&rcW);
  rcW.OffsetRect(-rcW.left, -rcW.top);
  const CRect& rcGrip = info.m_rcGripper;

  // Caption band
  if (info.m_bCaptionBar || bSlider) {
    info.m_bBackgroundPainted = !info.m_bActive;
    if (!info.m_bActive || !info.m_bCaptionBar) {
      COLORREF clrFirst = ColorByIndex(3000, pSource, info.m_lParam);
      COLORREF clrSecond = ColorByIndex(3001, pSource, info.m_lParam);
      if (info.m_bRtlReading) {
        const COLORREF clrSwap = clrFirst;
        clrFirst = clrSecond;
        clrSecond = clrSwap;
      }
      const CRect rcBand(rcGrip.left, rcGrip.top, rcGrip.right, rcK.top + 4);
      FillGradientRect(dc, rcBand, clrFirst, clrSecond, false, 256);
    }
    CExtPaintManagerXP::DrawGripper(dc, info);
    return;
  }

  // Gradient behind the grip, with the bar's rounded end and separator line
  if (!bFlatGrip && !pSource->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
    const CRect rcArea = bHorz ? CRect(rcW.left, rcK.top, rcK.right, rcK.bottom)
                               : CRect(rcK.left, rcW.top, rcK.right, rcK.bottom);
    CSize sizeCorner(0, 0);
    GetToolBarPadding(sizeCorner);
    INT nLineColorId = -1;
    CRgn rgnClip;
    CExtDcClipScope clip(hDC);
    if (sizeCorner.cx > 0 && sizeCorner.cy > 0) {
      nLineColorId = m_nChevronColorId;
      if (rgnClip.CreateRoundRectRgn(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom,
                                     sizeCorner.cx, sizeCorner.cy))
        IntersectClipRgnLogical(hDC, (HRGN)rgnClip.GetSafeHandle());
    }
    DrawGradientBar(dc, rcArea, bHorz, pSource, info.m_lParam, COLORREF(-1), COLORREF(-1));
    if (nLineColorId >= 0) {
      const COLORREF clrLine = ColorByIndex(nLineColorId, pSource, info.m_lParam);
      if (bHorz)
        dc.FillSolidRect(rcArea.left, rcArea.bottom - 2, rcArea.Width(), 1, clrLine);
      else
        dc.FillSolidRect(rcArea.right - 2, rcArea.top, 1, rcArea.Height(), clrLine);
    }
  }

  // Grip dots
  const COLORREF clrDark = ColorByIndex(3003, pSource, info.m_lParam);
  const COLORREF clrShadow = ColorByIndex(3002, pSource, info.m_lParam);
  const INT nStart = bHorz ? rcK.top + 4 : rcK.left + 4;
  const INT nEnd = bHorz ? rcK.bottom - 6 : rcK.right - 6;
  const INT nDots = (nEnd - nStart) / kGripDotPitch;
  // The column (row) of dots is centred in the grip moved by one pixel.
  const INT nAcross = bHorz ? rcGrip.left + 1 + (rcGrip.Width() - kGripDot) / 2
                            : rcGrip.top + 1 + (rcGrip.Height() - kGripDot) / 2;
  for (INT i = 0, nAlong = nEnd - kGripDotPitch * nDots; i < nDots;
       ++i, nAlong += kGripDotPitch) {
    const INT x = bHorz ? nAcross : nAlong;
    const INT y = bHorz ? nAlong : nAcross;
    dc.FillSolidRect(x + kGripDotShadowOffset, y + kGripDotShadowOffset, kGripDot, kGripDot, clrShadow);
    dc.FillSolidRect(x, y, kGripDot, kGripDot, clrDark);
  }
}

void CExtPaintManagerStudio2005::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  switch (m_nDragStyle) {
    case 1:
      if (info.m_bCaptionBar)
        CExtPaintManager::DrawGripper(dc, info);
      else
        CExtPaintManagerOffice2003::DrawGripper(dc, info);
      return;
    case 2:
    case 3:
      break;
    default:
      AfxThrowNotSupportedException();
  }
  if (!info.m_bCaptionBar) {
    CExtPaintManagerOffice2003::DrawGripper(dc, info);
    return;
  }
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  CRect rcBand = info.m_rcGripper;
  // The band reaches 4 pixels into the client area's top. A caption at the
  // side runs beside the client area and keeps its whole length: cut at the
  // client's top it left a patch, and the light glyphs on a pale strip.
  // Never short of the caption itself: a band ending above the caption's
  // text left it on the frame's face, where its caption colour cannot read.
  if (CWnd* pWnd = WindowOf(pSource))
    if (!info.m_bHorz)
      rcBand.bottom = std::max<LONG>(rcBand.bottom, ClientInWindowCoords(pWnd).top + 4);
  if (GetScreenBitsPerPixel() <= 8)
    dc.FillSolidRect(&rcBand, ColorByIndex(info.m_bActive ? kSysActiveCaption : kSysInactiveCaption,
                               pSource, lParam));
  else if (info.m_bActive)
    FillGradientRect(dc, rcBand, ColorByIndex(4002, pSource, lParam),
                     ColorByIndex(4001, pSource, lParam), !info.m_bHorz, 256);
  else
    dc.FillSolidRect(&rcBand, ColorByIndex(4000, pSource, lParam));
  info.m_bBackgroundPainted = true;
  if (UsesVisualStyleColors())
    CExtPaintManagerXP::DrawGripper(dc, info);
  else
    CExtPaintManager::DrawGripper(dc, info);
}

// Frames ----------------------------------------------------------------------------

// Every frame body gives the caller its clip region back, also when it
// stops early for a tool bar on its parent's background: the bar's
// non-client painting excludes its client area from its own DC.
void CExtPaintManager::DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || info.m_rcOuter.IsRectEmpty()) return;
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  CExtDcClipScope clip(hDC);
  ::ExcludeClipRect(hDC, info.m_rcInner.left, info.m_rcInner.top, info.m_rcInner.right,
                    info.m_rcInner.bottom);
  if (IsParentBackgroundToolBar(pSource)) return;
  CRect rc = info.m_rcOuter;
  dc.FillSolidRect(&rc, ColorByIndex(1000, pSource, lParam));
  if (info.m_bFloatingFrame) {
    dc.Draw3dRect(&rc, ColorByIndex(1000, pSource, lParam), ColorByIndex(1008, pSource, lParam));
    rc.DeflateRect(1, 1);
    dc.Draw3dRect(&rc, ColorByIndex(1004, pSource, lParam), ColorByIndex(1006, pSource, lParam));
  } else if (!info.m_bResizable) {
    dc.Draw3dRect(&rc, ColorByIndex(1004, pSource, lParam), ColorByIndex(1006, pSource, lParam));
  }
}

void CExtPaintManagerXP::DrawControlBarFrame(CDC& dc, CONTROL_BAR_FRAME_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || info.m_rcOuter.IsRectEmpty()) return;
  CObject* pSource = info.m_pSource;
  const LPARAM lParam = info.m_lParam;
  const CRect& rc = info.m_rcOuter;
  CPen penOutline;  // before the saver: deselected before it is deleted
  CExtDcClipScope clip(hDC);
  ::ExcludeClipRect(hDC, info.m_rcInner.left, info.m_rcInner.top, info.m_rcInner.right,
                    info.m_rcInner.bottom);

  if (info.m_bFloatingFrame) {
    dc.FillSolidRect(&rc, ColorByIndex(info.m_bResizable ? 2008 : 2009, pSource, lParam));
    const COLORREF clrBorder = ColorByIndex(kSysShadow, pSource, lParam);
    CRect rcInner = rc;
    dc.Draw3dRect(&rcInner, clrBorder, clrBorder);
    rcInner.DeflateRect(1, 1);
    dc.Draw3dRect(&rcInner, clrBorder, clrBorder);
    // Round off the inner corners.
    ::SetPixelV(hDC, rcInner.left + 1, rcInner.top + 1, clrBorder);
    ::SetPixelV(hDC, rcInner.left + 1, rcInner.bottom - 2, clrBorder);
    ::SetPixelV(hDC, rcInner.right - 2, rcInner.top + 1, clrBorder);
    ::SetPixelV(hDC, rcInner.right - 2, rcInner.bottom - 2, clrBorder);
    return;
  }

  if (IsParentBackgroundToolBar(pSource)) return;
  dc.FillSolidRect(&rc, ColorByIndex(1000, pSource, lParam));
  if (!info.m_bResizable) {
    const COLORREF clrFace = ColorByIndex(kSysFace, pSource, lParam);
    dc.Draw3dRect(&rc, clrFace, clrFace);
  }
  if (info.m_bResizableDocked || DeviceBitsPerPixel(hDC) > 8) return;

  // A dotted outline at palette depths.
  static const WORD kHalftone[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  CBitmap bmpHalftone;
  LOGBRUSH lb = {BS_SOLID, 0, 0};
  if (bmpHalftone.CreateBitmap(8, 8, 1, 1, kHalftone)) {
    lb.lbStyle = BS_PATTERN;
    lb.lbHatch = (ULONG_PTR)bmpHalftone.GetSafeHandle();
    penOutline.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &lb, 0, NULL));
  }
  if (penOutline.GetSafeHandle() == NULL)
    penOutline.CreatePen(PS_SOLID, 1, ColorByIndex(kSysShadow, pSource, lParam));
  CExtDcSelectScope selectPen(hDC, penOutline.GetSafeHandle() != NULL
                                         ? penOutline.GetSafeHandle()
                                         : ::GetStockObject(BLACK_PEN));
  if ((m_nXpLookFlags & 0x02) != 0) {
    const POINT pts[5] = {{rc.left, rc.top}, {rc.right - 1, rc.top}, {rc.right - 1, rc.bottom - 1},
                          {rc.left, rc.bottom - 1}, {rc.left, rc.top}};
    ::Polyline(hDC, pts, 5);
  } else {
    const POINT pts[9] = {{rc.left + 2, rc.top},         {rc.right - 3, rc.top},
                          {rc.right - 1, rc.top + 2},    {rc.right - 1, rc.bottom - 3},
                          {rc.right - 3, rc.bottom - 1}, {rc.left + 2, rc.bottom - 1},
                          {rc.left, rc.bottom - 3},      {rc.left, rc.top + 2},
                          {rc.left + 2, rc.top}};
    ::Polyline(hDC, pts, 9);
  }
}

void CExtPaintManagerOffice2003::DrawControlBarFrame(CDC& dc,
                                                     CONTROL_BAR_FRAME_DRAW_INFO& info) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || info.m_rcOuter.IsRectEmpty()) return;
  // Docked bars sit on the docking-area gradient without a frame.
  if (!info.m_bFloatingFrame && info.m_pSource != NULL &&
      info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtControlBar)) && DeviceBitsPerPixel(hDC) > 8)
    return;
  CExtPaintManagerXP::DrawControlBarFrame(dc, info);
}

void CExtPaintManagerStudio2005::DrawControlBarFrame(CDC& dc,
                                                     CONTROL_BAR_FRAME_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  if (!info.m_bFloatingFrame || !info.m_bResizable ||
      (pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))) {
    CExtPaintManagerOffice2003::DrawControlBarFrame(dc, info);
    return;
  }
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || info.m_rcOuter.IsRectEmpty()) return;
  const LPARAM lParam = info.m_lParam;
  CExtDcClipScope clip(hDC);
  ::ExcludeClipRect(hDC, info.m_rcInner.left, info.m_rcInner.top, info.m_rcInner.right,
                    info.m_rcInner.bottom);
  CRect rc = info.m_rcOuter;
  dc.FillSolidRect(&rc, ColorByIndex(1000, pSource, lParam));
  dc.Draw3dRect(&rc, ColorByIndex(1000, pSource, lParam), ColorByIndex(kSysDkShadow, pSource, lParam));
  rc.DeflateRect(1, 1);
  dc.Draw3dRect(&rc, ColorByIndex(kSysWindow, pSource, lParam), ColorByIndex(kSysShadow, pSource, lParam));
}

// Border lines ----------------------------------------------------------------------

void CExtPaintManager::DrawControlBarBorders(CDC& dc, CONTROL_BAR_BORDERS_DRAW_INFO& info) {
  if (info.m_eKind == 2) {
    dc.Draw3dRect(&info.m_rc, ColorByIndex(1006, NULL, info.m_lParam), ColorByIndex(1004, NULL, info.m_lParam));
    return;
  }
  const COLORREF clrFace = ColorByIndex(1000, NULL, info.m_lParam);
  DrawControlBarBorderLines(dc, info, clrFace, clrFace);
}

void CExtPaintManagerXP::DrawControlBarBorders(CDC& dc, CONTROL_BAR_BORDERS_DRAW_INFO& info) {
  if (info.m_eKind != 2) {
    CExtPaintManager::DrawControlBarBorders(dc, info);
    return;
  }
  const COLORREF clrPane = ColorByIndex(kSysShadow, NULL, info.m_lParam);
  dc.Draw3dRect(&info.m_rc, clrPane, clrPane);
}

void CExtPaintManagerOffice2003::DrawControlBarBorders(CDC& dc,
                                                       CONTROL_BAR_BORDERS_DRAW_INFO& info) {
  if (info.m_eKind != 2) {
    CExtPaintManagerXP::DrawControlBarBorders(dc, info);
    return;
  }
  const COLORREF clrPane = ColorByIndex(3014, NULL, info.m_lParam);
  dc.Draw3dRect(&info.m_rc, clrPane, clrPane);
}
