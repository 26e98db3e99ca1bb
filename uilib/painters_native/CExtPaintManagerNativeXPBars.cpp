// CExtPaintManagerNativeXP: the docking and tool-bar world. Window and dock
// backgrounds are the style's "REBAR" band, separators and the chevron are
// "TOOLBAR" parts, floating frames and the close button of bar captions come
// from the "WINDOW" class.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <utility>

using namespace native_detail;

namespace {

// The chevron button is this wide (high on a vertical bar) under a style.
const INT kContentExpandButtonExtent = 15;

// A bar that sits in a live dock bar window, lays itself out by its content
// and does not float: its background is its part of the dock bar's band.
bool IsBandMember(CExtControlBar* pBar) {
  return pBar != NULL && pBar->m_pDockBar != NULL &&
         ::IsWindow(pBar->m_pDockBar->GetSafeHwnd()) && pBar->IsFixedSizeBar() &&
         !pBar->IsInFloatingFrame();
}

// A rectangle in screen coordinates moved into the coordinates of a window:
// its client area, or its whole window with the origin at its top-left
// corner.
CRect ScreenRectIn(CRect rc, HWND hWnd, bool bClientArea) {
  if (bClientArea) {
    ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&rc.left));
    ::ScreenToClient(hWnd, reinterpret_cast<POINT*>(&rc.right));
  } else {
    CRect rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    rc.OffsetRect(-rcWindow.left, -rcWindow.top);
  }
  return rc;
}

// The dock bar's window rectangle in the coordinates of a window.
CRect DockBarRectIn(CExtControlBar* pBar, HWND hWnd, bool bClientArea) {
  CRect rc;
  ::GetWindowRect(pBar->m_pDockBar->GetSafeHwnd(), &rc);
  return ScreenRectIn(rc, hWnd, bClientArea);
}

// Draws the "REBAR" band of the bar's dock bar behind the given window, so
// that neighbouring bars show one continuous band.
void DrawDockBand(CDC& dc, CExtControlBar* pBar, HWND hWnd, bool bClientArea) {
  ThemeScope theme(pBar->GetSafeHwnd(), L"REBAR");
  theme.Draw(dc, 0, 0, DockBarRectIn(pBar, hWnd, bClientArea));
}

}  // namespace

// Backgrounds ---------------------------------------------------------------------------

bool CExtPaintManagerNativeXP::IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam) {
  IsInheritedBackgroundEnabledFor(pWnd, lParam);
  return true;
}

bool CExtPaintManagerNativeXP::DrawWindowBackground(bool bClientArea, CDC& dc,
                                                    CObject* pWnd, LPARAM lParam) {
  if (!IsThemed())
    return CExtPaintManager::DrawWindowBackground(bClientArea, dc, pWnd, lParam);
  if (DrawInheritedBackground(bClientArea, dc, pWnd, lParam)) return true;
  if (!IsWindowBackgroundThemed(pWnd, 0)) return false;
  const HWND hWnd = WindowOf(pWnd);
  if (hWnd == NULL) return false;

  // The background owner: the first ancestor that ends the walk (a window
  // that is no child, a frame, or a tool bar whose band the window shows).
  CWnd* pOwner = NULL;
  bool bToolBarBand = false;
  for (HWND hWalk = hWnd; hWalk != NULL && pOwner == NULL; hWalk = ::GetParent(hWalk)) {
    CWnd* pWalk = CWnd::FromHandle(hWalk);
    if ((::GetWindowLong(hWalk, GWL_STYLE) & WS_CHILD) == 0 || pWalk->IsFrameWnd()) {
      pOwner = pWalk;
      break;
    }
    CExtToolControlBar* pBar = hWalk != hWnd ? NATIVE_DOWNCAST(CExtToolControlBar, pWalk) : NULL;
    if (pBar == NULL) continue;
    const bool bOwnBand = (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_UNDOCKED_GRADIENT) != 0;
    if (pBar->m_pDockSite == NULL) {
      if (bOwnBand) {
        pOwner = pBar;
        bToolBarBand = true;
      }
    } else if (NATIVE_DOWNCAST(CExtPanelControlBar, pBar) != NULL ||
               NATIVE_DOWNCAST(CExtMenuControlBar, pBar) != NULL ||
               (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PARENT_BACKGROUND) != 0) {
      // Bars that show their parent's background are looked through.
    } else if (pBar->m_pDockBar != NULL) {
      pOwner = pBar;
      bToolBarBand = !pBar->IsInFloatingFrame();
    } else if (bOwnBand) {
      pOwner = pBar;
      bToolBarBand = true;
    }
  }
  if (pOwner == NULL) return false;

  // A child of a bar floating in a mini frame continues the bar's rows.
  CExtToolControlBar::ChildBackgroundInfo_t childBackground;
  if (childBackground.Collect(hWnd)) {
    if (bClientArea)
      childBackground.MapToClient();
    else
      childBackground.MapToWindow();
    childBackground.Paint(dc);
    return true;
  }

  CRect rcOwner;
  ::GetClientRect(pOwner->GetSafeHwnd(), &rcOwner);
  ::ClientToScreen(pOwner->GetSafeHwnd(), reinterpret_cast<POINT*>(&rcOwner.left));
  ::ClientToScreen(pOwner->GetSafeHwnd(), reinterpret_cast<POINT*>(&rcOwner.right));
  rcOwner = ScreenRectIn(rcOwner, hWnd, bClientArea);
  if (rcOwner.IsRectEmpty() || !dc.RectVisible(rcOwner)) return true;

  CExtControlBar* pOwnerBar = NATIVE_DOWNCAST(CExtControlBar, pOwner);
  if (bToolBarBand && IsBandMember(pOwnerBar)) {
    DrawDockBand(dc, pOwnerBar, hWnd, bClientArea);
    return true;
  }
  dc.FillSolidRect(rcOwner, ColorByIndex(COLOR_BTNFACE, pWnd, lParam));
  return true;
}

void CExtPaintManagerNativeXP::DrawToolBarBackground(CDC& dc, const RECT& rc,
                                                     CObject* pHelperSrc,
                                                     LPARAM lParam) {
  if (::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawToolBarBackground(dc, rc, pHelperSrc, lParam);
    return;
  }
  CExtToolControlBar* pToolBar = NATIVE_DOWNCAST(CExtToolControlBar, pHelperSrc);
  if (pToolBar != NULL &&
      (pToolBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PARENT_BACKGROUND) != 0 &&
      DrawInheritedBackground(true, dc, pHelperSrc, lParam))
    return;
  CExtControlBar* pBar = NATIVE_DOWNCAST(CExtControlBar, pHelperSrc);
  if (IsBandMember(pBar)) {
    DrawDockBand(dc, pBar, pBar->GetSafeHwnd(), true);
    return;
  }
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
}

void CExtPaintManagerNativeXP::DrawDockBarBackground(CDC& dc, const RECT& rc,
                                                     CObject* pHelperSrc,
                                                     LPARAM lParam) {
  if (::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawDockBarBackground(dc, rc, pHelperSrc, lParam);
    return;
  }
  if (DrawInheritedBackground(true, dc, pHelperSrc, lParam)) return;
  ThemeScope theme(WindowOf(pHelperSrc), L"REBAR");
  theme.Draw(dc, 0, 0, rc);
}

// Separators, grippers, frames -----------------------------------------------------------

void CExtPaintManagerNativeXP::DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                                             bool bNoBackground, CObject* pHelperSrc,
                                             LPARAM lParam) {
  if (!IsThemed()) {
    CExtPaintManager::DrawSeparator(dc, rc, bVerticalLine, bNoBackground, pHelperSrc,
                                    lParam);
    return;
  }
  // A horizontal bar separates its buttons with a vertical line.
  ThemeScope theme(WindowOf(pHelperSrc), L"TOOLBAR");
  theme.Draw(dc, bVerticalLine ? TP_SEPARATOR : TP_SEPARATORVERT, TS_NORMAL, rc);
}

void CExtPaintManagerNativeXP::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  if (!IsThemed()) {
    CExtPaintManager::DrawGripper(dc, info);
    return;
  }
  const CRect rcGripper = info.m_rcGripper;
  if (!info.m_bFloating && !info.m_bCaptionBar) {
    // A docked bar without a caption shows the band's gripper.
    ThemeScope theme(WindowOf(info.m_pSource), L"REBAR");
    const int nPart = info.m_bHorz ? RP_GRIPPER : RP_GRIPPERVERT;
    SIZE sizePart;
    theme.PartSize(dc, nPart, 0, sizePart);
    CRect rc = rcGripper;
    if (info.m_bHorz) {
      rc.left += (rcGripper.Width() - sizePart.cx) / 2;
      rc.right = rc.left + sizePart.cx;
    } else {
      rc.top += (rcGripper.Height() - sizePart.cy) / 2;
      rc.bottom = rc.top + sizePart.cy;
    }
    theme.DrawClipped(dc, nPart, 0, rc, rcGripper);
    return;
  }

  // A caption: floating bars and docked side-bar captions.
  auto color = [&](INT nIndex) { return ColorByIndex(nIndex, info.m_pSource, info.m_lParam); };
  const bool bDockedCaption = !info.m_bFloating;
  if (bDockedCaption && !info.m_bBackgroundPainted) {
    COLORREF clrFrom = color(info.m_bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    if (GetScreenBitsPerPixel() <= 8) {
      dc.FillSolidRect(rcGripper, clrFrom);
    } else {
      COLORREF clrTo = color(info.m_bActive ? COLOR_GRADIENTACTIVECAPTION
                                            : COLOR_GRADIENTINACTIVECAPTION);
      if (info.m_bRtlReading && !info.m_bHorz) std::swap(clrFrom, clrTo);
      FillGradientRect(dc, rcGripper, clrFrom, clrTo, info.m_bHorz, 256);
    }
  }
  const CString sCaption(info.m_pszCaption != NULL ? info.m_pszCaption : "");
  const CRect rcText = info.m_rcText;
  if (sCaption.IsEmpty() || rcText.IsRectEmpty()) return;

  COLORREF clrText = color(info.m_bFloating ? COLOR_HIGHLIGHTTEXT
                           : info.m_bActive ? COLOR_CAPTIONTEXT
                                            : COLOR_INACTIVECAPTIONTEXT);
  // A docked caption's text, lightened or darkened where it would not read on its band's start,
  // where it stands (unreadable pair).
  if (bDockedCaption && !info.m_bBackgroundPainted) {
    clrText = CExtColorContrast::ReadableInk(
        clrText, color(info.m_bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  } else if (info.m_bFloating) {
    // A floating caption's text stands on whatever the frame painted under it (the style's small
    // caption, or nothing but the face): lightened or darkened where it would not read on that
    // (unreadable pair).
    const COLORREF clrUnder = dc.GetPixel(rcText.left, rcText.CenterPoint().y);
    if (clrUnder != CLR_INVALID) clrText = CExtColorContrast::ReadableInk(clrText, clrUnder);
  }
  CExtDcTextColorScope textColorScope(dc, clrText);
  CExtDcBkModeScope bkModeScope(dc, TRANSPARENT);
  // The base gripper's choice: the normal font for a docked caption bar, the
  // heavy one for every other band; turned for the vertical band.
  CFont& font = bDockedCaption && info.m_bCaptionBar
                    ? (info.m_bHorz ? m_FontPlainAltVertX : m_FontPlainAlt)
                    : (info.m_bHorz ? m_FontPlainAltBoldVertX : m_FontPlainAltBold);
  CExtDcSelectScope fontScope(dc, font.GetSafeHandle());
  if (info.m_bHorz) {
    // The text runs upwards along the bar's left edge.
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    const INT h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    CRect rc;
    rc.left = rcText.left + (rcText.Width() - h) / 2 + 1;
    rc.top = rcText.bottom;
    rc.right = rc.left + rcText.Width();
    rc.bottom = rc.top + rcText.Height();
    rc.DeflateRect(2, 2);
    CExtDcClipScope clipScope(dc);
    dc.ExcludeClipRect(rcGripper.left, rcGripper.top, rcGripper.right, rcText.top);
    rc.OffsetRect(-2, -3);
    dc.DrawText(sCaption, rc, DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    return;
  }
  const UINT nAlign = info.m_bRtlReading ? DT_RIGHT : DT_LEFT;
  CExtMiniDockFrameWnd* pMiniFrame = NATIVE_DOWNCAST(CExtMiniDockFrameWnd, info.m_pSource);
  CExtControlBar* pHosted = pMiniFrame != NULL ? pMiniFrame->GetHostedBar() : NULL;
  CRect rc = rcText;
  if (pHosted != NULL && pHosted->IsFixedSizeBar()) {
    // A tool bar's title is cut character by character to the caption.
    CString sFit = sCaption;
    while (!sFit.IsEmpty() && MeasureTextWidth(dc, font, sFit) > rcText.Width())
      sFit.Delete(sFit.GetLength() - 1);
    dc.DrawText(sFit, rc, nAlign | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  } else {
    dc.DrawText(sCaption, rc, nAlign | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}

void CExtPaintManagerNativeXP::DrawControlBarFrame(CDC& dc,
                                                   CONTROL_BAR_FRAME_DRAW_INFO& info) {
  const CRect rcOuter = info.m_rcOuter, rcInner = info.m_rcInner;
  if (rcOuter.IsRectEmpty()) return;
  CExtToolControlBar* pToolBar = NATIVE_DOWNCAST(CExtToolControlBar, info.m_pSource);
  if (pToolBar != NULL && pToolBar->m_pDockBar != NULL &&
      (pToolBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PARENT_BACKGROUND) != 0)
    return;
  if (!IsThemed()) {
    CExtPaintManager::DrawControlBarFrame(dc, info);
    return;
  }
  CExtDcClipScope clipScope(dc);
  dc.ExcludeClipRect(rcInner);
  dc.FillSolidRect(rcOuter, ColorByIndex(COLOR_BTNFACE, info.m_pSource, info.m_lParam));

  CExtControlBar* pBar = NATIVE_DOWNCAST(CExtControlBar, info.m_pSource);
  if (IsBandMember(pBar) && !info.m_bFloatingFrame && !info.m_bResizable) {
    // The band, shifted from the bar's client coordinates to its window's.
    CRect rcBand = DockBarRectIn(pBar, pBar->GetSafeHwnd(), true);
    CRect rcOffsets(0, 0, 0, 0);
    AdjustControlBarClientRect(pBar, rcOffsets);
    rcBand.left += rcOffsets.left;
    rcBand.top += rcOffsets.top;
    rcBand.right -= rcOffsets.right;
    rcBand.bottom -= rcOffsets.bottom;
    ThemeScope theme(pBar->GetSafeHwnd(), L"REBAR");
    theme.Draw(dc, 0, 0, rcBand);
    COLORREF clrEdge = COLORREF(-1);
    if (theme.Color(RP_BAND, 0, TMT_EDGESHADOWCOLOR, clrEdge))
      dc.Draw3dRect(rcOuter,
                    ColorByIndex(COLOR_3DHILIGHT, info.m_pSource, info.m_lParam),
                    clrEdge);
  }
  if (info.m_bFloatingFrame) {
    // A floating bar's frame always shows the active small frame.
    ThemeScope theme(WindowOf(info.m_pSource), L"WINDOW");
    if (theme.IsOpen()) {
      const struct {
        int nPart;
        CRect rc;
      } bands[] = {
          {WP_SMALLFRAMELEFT, CRect(rcOuter.left, rcInner.top, rcInner.left, rcInner.bottom)},
          {WP_SMALLFRAMERIGHT, CRect(rcInner.right, rcInner.top, rcOuter.right, rcInner.bottom)},
          {WP_SMALLCAPTION, CRect(rcOuter.left, rcOuter.top, rcOuter.right, rcInner.top)},
          {WP_SMALLFRAMEBOTTOM, CRect(rcOuter.left, rcInner.bottom, rcOuter.right, rcOuter.bottom)},
      };
      for (const auto& band : bands)
        if (band.rc.Width() > 0 && band.rc.Height() > 0)
          theme.Draw(dc, band.nPart, FS_ACTIVE, band.rc);
      theme.KeepCached();
    }
  }
}

void CExtPaintManagerNativeXP::DrawControlBarBorders(CDC& dc,
                                                     CONTROL_BAR_BORDERS_DRAW_INFO& info) {
  // The style's bars have no borders.
  if (!IsThemed()) CExtPaintManager::DrawControlBarBorders(dc, info);
}

// Caption buttons -------------------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawBarNcButton(dc, info);
    return;
  }
  CRect rc = info.m_rcItem;
  rc.NormalizeRect();
  if (info.m_nGlyph == 1) {
    // The caption's close button is the style's small close button; a
    // caption button is no window.
    ThemeScope theme(NULL, L"WINDOW");
    theme.Draw(dc, WP_SMALLCLOSEBUTTON,
               !info.m_bEnabled ? CBS_DISABLED
               : info.m_bPushed ? CBS_PUSHED
               : info.m_bHover  ? CBS_HOT
                                : CBS_NORMAL,
               rc);
    return;
  }
  const bool bLit = info.m_bHover || info.m_bPushed;
  if (bLit && info.m_bEnabled) {
    ThemeScope theme(NULL, L"TOOLBAR");
    theme.Draw(dc, TP_BUTTON, info.m_bPushed ? TS_PRESSED : TS_HOT, rc);
  }
  if (info.m_bPushed) rc.OffsetRect(1, 1);
  const INDEXED_GLYPH* pGlyph =
      info.m_nGlyph < STOCK_GLYPH_COUNT ? g_StockGlyphs[info.m_nGlyph] : NULL;
  DrawGlyphCentered(*this, dc, rc, pGlyph,
                    ColorByIndex(!info.m_bEnabled ? COLOR_BTNSHADOW
                                 : bLit           ? COLOR_BTNTEXT
                                                  : COLOR_HIGHLIGHTTEXT,
                                 NULL, info.m_lParam));
}

bool CExtPaintManagerNativeXP::CalcBarNcButtonRect(RECT& rcButton, const RECT& rcCaption,
                                                   CExtBarNcAreaButton* /*pNcButton*/,
                                                   const RECT* pRectRef,
                                                   CObject* /*pHelperSrc*/,
                                                   LPARAM /*lParam*/) {
  if (!IsThemed()) return false;
  SIZE size = {0, 0};
  {
    ThemeScope theme(NULL, L"WINDOW");
    HDC hScreen = ::GetWindowDC(NULL);
    if (!theme.PartSize(hScreen, WP_SMALLCLOSEBUTTON, CBS_NORMAL, size)) size.cx = size.cy = 0;
    ::ReleaseDC(NULL, hScreen);
  }
  ::SetRect(&rcButton, rcCaption.right - size.cx, rcCaption.top, rcCaption.right,
            rcCaption.top + size.cy);
  ::OffsetRect(&rcButton, -2, 3);
  // Each further button goes 3 pixels left of the previous one's left edge:
  // measured from its right edge, every button would cover the one before.
  if (pRectRef != NULL)
    ::OffsetRect(&rcButton, pRectRef->left - 3 - rcButton.right, 0);
  return true;
}

// The chevron ------------------------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawContentExpandButton(
    CDC& dc, const RECT& rcButton, bool bBarHorz, bool bNoHiddenButtons, bool bEnabled,
    bool bPushed, bool bHover, CObject* pHelperSrc, LPARAM lParam,
    bool bTransparentBackground) {
  CRect rc = rcButton;
  rc.NormalizeRect();
  if (!dc.RectVisible(rc)) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawContentExpandButton(dc, rcButton, bBarHorz, bNoHiddenButtons,
                                              bEnabled, bPushed, bHover, pHelperSrc,
                                              lParam, bTransparentBackground);
    return;
  }
  CExtBarButton* pTBB = NATIVE_DOWNCAST(CExtBarButton, pHelperSrc);
  {
    ThemeScope theme(pTBB != NULL ? WindowOf(pTBB->OwnerBar()) : NULL, L"TOOLBAR");
    theme.Draw(dc, TP_BUTTON, bHover ? TS_HOT : bPushed ? TS_PRESSED : TS_NORMAL, rc);
  }
  const COLORREF clrGlyph =
      ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pHelperSrc, lParam);
  // The arrow marks the menu; the chevron, the buttons the bar hides.
  const INDEXED_GLYPH* pArrow = &g_GlyphSet[bBarHorz ? GLYPH_DROP_ARROW : GLYPH_DROP_ARROW_LEFT];
  const INDEXED_GLYPH* pChevron = &g_GlyphSet[bBarHorz ? GLYPH_CHEVRON_RIGHT : GLYPH_CHEVRON_DOWN];
  if (pArrow != NULL) {
    if (bBarHorz)
      DrawGlyphAt(*this, dc, rc.left + (rc.Width() - pArrow->m_nWidth) / 2,
                  rc.bottom - 3 - pArrow->m_nHeight, pArrow, clrGlyph);
    else
      DrawGlyphAt(*this, dc, rc.left + 3, rc.top + (rc.Height() - pArrow->m_nHeight) / 2,
                  pArrow, clrGlyph);
  }
  if (pChevron != NULL && !bNoHiddenButtons) {
    if (bBarHorz)
      DrawGlyphAt(*this, dc, rc.left + (rc.Width() - pChevron->m_nWidth) / 2, rc.top + 3,
                  pChevron, clrGlyph);
    else
      DrawGlyphAt(*this, dc, rc.right - 3 - pChevron->m_nWidth,
                  rc.top + (rc.Height() - pChevron->m_nHeight) / 2, pChevron, clrGlyph);
  }
}

bool CExtPaintManagerNativeXP::GetContentExpandButtonSize(SIZE& size,
                                                          CExtBarButton* /*pTBB*/,
                                                          bool bHorz, CDC* /*pDC*/,
                                                          CObject* /*pHelperSrc*/,
                                                          LPARAM /*lParam*/) {
  if (!IsThemed()) return false;
  if (bHorz)
    size.cx = kContentExpandButtonExtent;
  else
    size.cy = kContentExpandButtonExtent;
  return true;
}
