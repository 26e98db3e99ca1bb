// Small parts of bars: the tool-bar chevron, the state frame box, the size
// gripper, the background of a tool-bar button joined to its open menu, and the metrics tool bars, control bars and
// floating frames ask for while they lay themselves out. The classic looks
// answer the skinned-frame operations with empty values.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <tchar.h>

#include <algorithm>

using painter_detail::DeviceBitsPerPixel;
using painter_detail::IntersectClipRgnLogical;

namespace {

// Tool-bar metrics of the classic looks.
enum : INT {
  kToolBarButtonGap = 6,
  kOffice2003ToolBarPadding = 4,
};

// Size-gripper dots of the Office 2003 family.
enum : INT { kSizeGripDot = 2, kSizeGripDotShadowOffset = 1, kSizeGripDotPitch = 4 };

}  // namespace

// Skinned frames: nothing in the classic looks ------------------------------------

void CExtPaintManager::GetNcFrameBorderMetrics(RECT& rcBorders, RECT& rcBordersAndCaption,
                                               CWnd* /*pWnd*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcBorders);
  ::SetRectEmpty(&rcBordersAndCaption);
}

void CExtPaintManager::DrawNcFrame(
    CDC& /*dc*/, CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/,
    const RECT& /*rcFrame*/, const RECT& /*rcClient*/, const RECT& /*rcIcon*/,
    const RECT& /*rcText*/, const RECT& /*rcHelp*/, const RECT& /*rcMinimize*/,
    const RECT& /*rcMaximizeRestore*/, const RECT& /*rcClose*/, bool /*bFrameActive*/,
    bool /*bFrameEnabled*/, bool /*bFrameMaximized*/, INT /*nStateHelp*/,
    INT /*nStateMinimize*/, INT /*nStateMaximizeRestore*/, INT /*nStateClose*/,
    CWnd* /*pWnd*/, LPARAM /*lParam*/) {}

void CExtPaintManager::CalcNcFrameCaptionButtonRect(
    RECT& rcButton, UINT /*nHitTest*/, bool /*bScreen*/, bool /*bSizableHorz*/,
    bool /*bSizableVert*/, CExtCmdIcon* /*pIcon*/, CWnd* /*pWnd*/,
    MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcButton);
}

void CExtPaintManager::CalcNcFrameCaptionLayout(
    CExtCmdIcon* /*pIcon*/, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/, RECT& rcIcon,
    RECT& rcText, RECT& rcHelp, RECT& rcMinimize, RECT& rcMaximizeRestore, RECT& rcClose,
    CWnd* /*pWnd*/, MINMAXINFO* /*pMinMaxInfo*/, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcIcon);
  ::SetRectEmpty(&rcText);
  ::SetRectEmpty(&rcHelp);
  ::SetRectEmpty(&rcMinimize);
  ::SetRectEmpty(&rcMaximizeRestore);
  ::SetRectEmpty(&rcClose);
}

bool CExtPaintManager::CalcMiniFrameCaptionRect(RECT& rcCaption, CWnd* pMiniFrameWnd,
                                                CExtControlBar* /*pHostedBar*/,
                                                LPARAM /*lParam*/) {
  if (pMiniFrameWnd == NULL || !::IsWindow(pMiniFrameWnd->GetSafeHwnd())) return false;
  CRect rc;
  pMiniFrameWnd->GetWindowRect(&rc);
  rc.OffsetRect(-rc.left, -rc.top);
  rc.left += ::GetSystemMetrics(SM_CXFRAME);
  rc.right -= ::GetSystemMetrics(SM_CXFRAME);
  rc.top += ::GetSystemMetrics(SM_CYFRAME);
  rc.bottom = rc.top + ::GetSystemMetrics(SM_CYSMSIZE);
  rcCaption = rc;
  return true;
}

void CExtPaintManager::GetControlBarNcExtraMargins(RECT& rcMargins, CExtControlBar* /*pBar*/,
                                                   LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
}

void CExtPaintManager::GetBarButtonExtraSize(SIZE& sizeExtra, CExtBarButton* /*pTBB*/,
                                             LPARAM /*lParam*/) {
  sizeExtra.cx = sizeExtra.cy = 0;
}

bool CExtPaintManager::DrawStatusBarPaneContent(
    CDC& /*dc*/, const RECT& /*rcPane*/, INT /*nPane*/, LPCTSTR /*lpszText*/,
    CExtCmdIcon* /*pIcon*/, UINT /*nPaneStyle*/, UINT /*nDrawTextFormat*/,
    CExtStatusControlBar* /*pBar*/, LPARAM /*lParam*/) {
  return false;
}

// Bar metrics ---------------------------------------------------------------------

void CExtPaintManager::AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc) {
  if (pBar != NULL && pBar->IsVertDocked())
    ::InflateRect(&rc, -1, -2);
  else
    ::InflateRect(&rc, -2, -1);
}

void CExtPaintManagerXP::AdjustControlBarClientRect(CExtControlBar* /*pBar*/, RECT& rc) {
  ::InflateRect(&rc, -1, -1);
}

void CExtPaintManagerOffice2003::AdjustControlBarClientRect(CExtControlBar* pBar, RECT& rc) {
  if (GetScreenBitsPerPixel() > 8) return;
  CExtPaintManagerXP::AdjustControlBarClientRect(pBar, rc);
}

INT CExtPaintManager::GetToolBarButtonGap(CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) ? 0
                                                                           : kToolBarButtonGap;
}

INT CExtPaintManagerOffice2003::GetToolBarButtonGap(CExtToolControlBar* pBar) {
  // The rows of a floating bar touch: each shows its own rounded band.
  if (pBar != NULL && pBar->IsInFloatingFrame() &&
      (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT) == 0 &&
      GetScreenBitsPerPixel() > 8)
    return 0;
  return CExtPaintManager::GetToolBarButtonGap(pBar);
}

void CExtPaintManager::GetPressedContentOffset(SIZE& sizeOffset) {
  sizeOffset.cx = sizeOffset.cy = 1;
}

void CExtPaintManagerXP::GetPressedContentOffset(SIZE& sizeOffset) {
  sizeOffset.cx = sizeOffset.cy = 0;
}

void CExtPaintManager::GetToolBarButtonShift(SIZE& sizeShift, bool /*bFlag*/) {
  sizeShift.cx = sizeShift.cy = 0;
}

void CExtPaintManagerOffice2003::GetToolBarButtonShift(SIZE& sizeShift, bool bFlag) {
  sizeShift.cx = 0;
  sizeShift.cy = bFlag ? -1 : 0;
}

void CExtPaintManager::GetToolBarPadding(SIZE& sizePadding) {
  sizePadding.cx = sizePadding.cy = 0;
}

void CExtPaintManagerOffice2003::GetToolBarPadding(SIZE& sizePadding) {
  sizePadding.cx = sizePadding.cy = kOffice2003ToolBarPadding;
}

// Chevron -------------------------------------------------------------------------

namespace {

// Where the chevron's two glyphs go inside its rectangle.
struct ChevronGlyphs {
  const CExtPaintManager::INDEXED_GLYPH* pPrimary;
  const CExtPaintManager::INDEXED_GLYPH* pSecondary;  // null: not drawn
  CPoint ptPrimary;
  CPoint ptSecondary;
};

// The Office 2000 and XP placement: the primary glyph (the customize arrow)
// at the far end of the button, the secondary one (the chevron) at its start.
ChevronGlyphs PlaceChevronGlyphs(const CRect& rc, bool bBarHorz,
                                 const CExtPaintManager::INDEXED_GLYPH& primary,
                                 const CExtPaintManager::INDEXED_GLYPH* pSecondary,
                                 const CSize& sizePressedOffset, bool bPushed) {
  ChevronGlyphs glyphs = {&primary, pSecondary, rc.TopLeft(), rc.TopLeft()};
  if (bPushed) {
    glyphs.ptPrimary.Offset(sizePressedOffset.cx, sizePressedOffset.cy);
    glyphs.ptSecondary.Offset(sizePressedOffset.cx, sizePressedOffset.cy);
  }
  const INT nSecondaryWidth = pSecondary != NULL ? pSecondary->m_nWidth : 0;
  const INT nSecondaryHeight = pSecondary != NULL ? pSecondary->m_nHeight : 0;
  if (bBarHorz) {
    const INT m = 3 * std::max<INT>(sizePressedOffset.cy, 1);
    glyphs.ptPrimary.Offset((rc.Width() - primary.m_nWidth) / 2,
                            rc.Height() - m - primary.m_nHeight);
    glyphs.ptSecondary.Offset((rc.Width() - nSecondaryWidth) / 2, m);
  } else {
    const INT m = 3 * std::max<INT>(sizePressedOffset.cx, 1);
    glyphs.ptPrimary.Offset(m, (rc.Height() - primary.m_nHeight) / 2);
    glyphs.ptSecondary.Offset(rc.Width() - m - nSecondaryWidth,
                              (rc.Height() - nSecondaryHeight) / 2);
  }
  return glyphs;
}

}  // namespace

void CExtPaintManager::DrawChevronFace(CDC& dc, const RECT& rc, bool bEnabled, bool bPushed,
                                       bool bHover, CObject* pHelperSrc,
                                       bool bTransparentBackground) {
  PUSH_BUTTON_DRAW_INFO info;
  info.Init(pHelperSrc, true, rc, _T(""), NULL, true, bHover, bPushed, false, bEnabled, true,
            false, false, 9, NULL, false, 0, bTransparentBackground);
  DrawPushButton(dc, info);
}

void CExtPaintManager::DrawContentExpandButton(CDC& dc, const RECT& rcButton, bool bBarHorz,
                                               bool bNoHiddenButtons, bool bEnabled,
                                               bool bPushed, bool bHover, CObject* pHelperSrc,
                                               LPARAM lParam, bool bTransparentBackground) {
  CRect rc(rcButton);
  rc.NormalizeRect();
  if (dc.GetSafeHdc() == NULL || !dc.RectVisible(&rc)) return;
  const INDEXED_GLYPH& primary =
      g_GlyphSet[bBarHorz ? GLYPH_DROP_ARROW : GLYPH_DROP_ARROW_LEFT];
  const INDEXED_GLYPH* pSecondary =
      bNoHiddenButtons ? NULL : &g_GlyphSet[bBarHorz ? GLYPH_CHEVRON_RIGHT : GLYPH_CHEVRON_DOWN];
  DrawChevronFace(dc, rc, bEnabled, bPushed, bHover, pHelperSrc, bTransparentBackground);
  CSize sizeOffset(0, 0);
  GetPressedContentOffset(sizeOffset);
  const ChevronGlyphs glyphs =
      PlaceChevronGlyphs(rc, bBarHorz, primary, pSecondary, sizeOffset, bPushed);
  if (bEnabled) {
    const COLORREF colors[2] = {0, ColorByIndex(1010, pHelperSrc, lParam)};
    DrawIndexedGlyph(dc, glyphs.ptPrimary.x, glyphs.ptPrimary.y, primary, colors);
    if (pSecondary != NULL)
      DrawIndexedGlyph(dc, glyphs.ptSecondary.x, glyphs.ptSecondary.y, *pSecondary, colors);
    return;
  }
  // Disabled: the customize arrow embossed, no chevron.
  const COLORREF colorsLight[2] = {0, ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam)};
  const COLORREF colorsShadow[2] = {0, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam)};
  DrawIndexedGlyph(dc, glyphs.ptPrimary.x + 1, glyphs.ptPrimary.y + 1, primary, colorsLight);
  DrawIndexedGlyph(dc, glyphs.ptPrimary.x, glyphs.ptPrimary.y, primary, colorsShadow);
}

void CExtPaintManagerXP::DrawContentExpandButton(CDC& dc, const RECT& rcButton, bool bBarHorz,
                                                 bool bNoHiddenButtons, bool bEnabled,
                                                 bool bPushed, bool bHover, CObject* pHelperSrc,
                                                 LPARAM lParam, bool bTransparentBackground) {
  CRect rc(rcButton);
  rc.NormalizeRect();
  if (dc.GetSafeHdc() == NULL || !dc.RectVisible(&rc)) return;
  const INDEXED_GLYPH* pPrimary = m_arrGlyphs[bBarHorz ? 0 : 2];
  const INDEXED_GLYPH* pSecondary = bNoHiddenButtons ? NULL : m_arrGlyphs[bBarHorz ? 1 : 3];
  DrawChevronFace(dc, rc, bEnabled, bPushed, bHover, pHelperSrc, bTransparentBackground);
  if (pPrimary == NULL) return;
  CSize sizeOffset(0, 0);
  GetPressedContentOffset(sizeOffset);
  ChevronGlyphs glyphs = PlaceChevronGlyphs(rc, bBarHorz, *pPrimary, pSecondary, sizeOffset, bPushed);
  glyphs.ptSecondary.Offset(bBarHorz ? 1 : 0, bBarHorz ? 0 : 1);
  if (!bBarHorz && (m_nXpLookFlags & 0x04) != 0) {
    // The glyphs change slots, each placed by its own size: placed by the
    // other's, the arrow would be set by a missing chevron's zero width when
    // nothing is hidden and stand outside the button.
    const ChevronGlyphs swapped = PlaceChevronGlyphs(
        rc, bBarHorz, pSecondary != NULL ? *pSecondary : *pPrimary, pPrimary, sizeOffset, bPushed);
    glyphs.ptPrimary = swapped.ptSecondary + CSize(0, 1);
    glyphs.ptSecondary = swapped.ptPrimary;
  }
  const COLORREF colors[2] = {
      0, ColorByIndex(bEnabled ? 1010 : COLOR_BTNSHADOW, pHelperSrc, lParam)};
  DrawIndexedGlyph(dc, glyphs.ptPrimary.x, glyphs.ptPrimary.y, *pPrimary, colors);
  if (bEnabled && pSecondary != NULL)
    DrawIndexedGlyph(dc, glyphs.ptSecondary.x, glyphs.ptSecondary.y, *pSecondary, colors);
}

void CExtPaintManagerOffice2003::DrawContentExpandButton(
    CDC& dc, const RECT& rcButton, bool bBarHorz, bool bNoHiddenButtons, bool bEnabled,
    bool bPushed, bool bHover, CObject* pHelperSrc, LPARAM lParam,
    bool bTransparentBackground) {
  HDC hDC = dc.GetSafeHdc();
  CRect rc(rcButton);
  rc.NormalizeRect();
  if (hDC == NULL || !dc.RectVisible(&rc)) return;

  // The rounded-end look belongs to an enabled chevron on a docked bar with
  // the gradient band.
  CExtToolControlBar* pBar = NULL;
  if (pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)))
    pBar = static_cast<CExtBarButton*>(pHelperSrc)->OwnerBar();
  const bool bRoundedEnd =
      pBar != NULL && bEnabled && IsWindowBackgroundThemed(pHelperSrc, 0) &&
      DeviceBitsPerPixel(hDC) > 8 && ::IsWindow(pBar->GetSafeHwnd()) &&
      (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT) == 0 &&
      !pBar->IsInFloatingFrame() && !pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) &&
      !pBar->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar)) &&
      ((pBar->m_pDockSite != NULL && !pBar->IsFixedMode()) ||
       (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_UNDOCKED_GRADIENT) != 0);
  if (!bRoundedEnd) {
    CExtPaintManagerXP::DrawContentExpandButton(dc, rcButton, bBarHorz, bNoHiddenButtons,
                                                bEnabled, bPushed, bHover, pHelperSrc, lParam,
                                                bTransparentBackground);
    return;
  }

  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  CSize sizePadding(0, 0);
  GetToolBarPadding(sizePadding);
  CSize sizeShift(0, 0);
  if (g_PaintManagerHolder.m_bIsWin9x) {
    if (sizePadding.cx >= 1 && sizePadding.cx <= 5) {
      sizePadding.cx += 3;
      if (bBarHorz) sizeShift.cx = 2;
    }
    if (sizePadding.cy >= 1 && sizePadding.cy <= 5) {
      sizePadding.cy += 3;
      if (!bBarHorz) sizeShift.cy = 2;
    }
  }

  // The chevron area reaches to the bar's rounded end.
  CRect rcArea, rcRest;
  if (bBarHorz) {
    rc.OffsetRect(rcClient.right - rc.right, 0);
    rcArea.SetRect(rc.left - 1 - sizePadding.cx, rcClient.top, rcClient.right,
                   rcClient.bottom - 1);
    rcRest.SetRect(rcClient.left, rcClient.top, rc.left, rcClient.bottom);
  } else {
    rc.OffsetRect(0, rcClient.bottom - rc.bottom);
    rcArea.SetRect(rcClient.left, rc.top - 1 - sizePadding.cy, rcClient.right - 1,
                   rcClient.bottom);
    rcRest.SetRect(rcClient.left, rcClient.top, rcClient.right, rc.top);
  }
  CRgn rgnBar, rgnRest;  // before the clip scope: deleted after it is undone
  if (!rgnBar.CreateRoundRectRgn(rcClient.left, rcClient.top, rcClient.right, rcClient.bottom,
                                 sizePadding.cx, sizePadding.cy) ||
      !rgnRest.CreateRoundRectRgn(rcRest.left, rcRest.top, rcRest.right, rcRest.bottom,
                                  sizePadding.cx, sizePadding.cy) ||
      rgnBar.CombineRgn(&rgnBar, &rgnRest, RGN_DIFF) == ERROR) {
    CExtPaintManagerXP::DrawContentExpandButton(dc, rcButton, bBarHorz, bNoHiddenButtons,
                                                bEnabled, bPushed, bHover, pHelperSrc, lParam,
                                                bTransparentBackground);
    return;
  }
  CExtDcClipScope clip(hDC);
  IntersectClipRgnLogical(hDC, (HRGN)rgnBar.GetSafeHandle());

  // Fill
  auto gradient = [&](const CRect& rcFill, INT nFirstHorz, INT nSecondHorz) {
    const COLORREF clrA = ColorByIndex(bBarHorz ? nFirstHorz : nSecondHorz, pHelperSrc, lParam);
    const COLORREF clrB = ColorByIndex(bBarHorz ? nSecondHorz : nFirstHorz, pHelperSrc, lParam);
    FillGradientRect(dc, rcFill, clrA, clrB, bBarHorz, 256);
  };
  CRect rcInflated = rcArea;
  rcInflated.InflateRect(1, 1);
  if (bPushed) {
    gradient(rcInflated, 3008, 3009);
  } else if (bHover) {
    gradient(rcInflated, 3007, 3006);
  } else if (UsesVisualStyleColors()) {
    gradient(rcArea, 3005, 3004);
  } else {
    CRect rcBefore = rcArea, rcAfter = rcArea;
    if (bBarHorz)
      rcBefore.bottom = rcAfter.top = rcArea.top + ::MulDiv(rcArea.Height(), 3, 5);
    else
      rcBefore.right = rcAfter.left = rcArea.left + ::MulDiv(rcArea.Width(), 3, 5);
    gradient(rcBefore, 3005, 3004);
    dc.FillSolidRect(&rcAfter, ColorByIndex(3005, pHelperSrc, lParam));
  }

  // Glyphs, with a light shadow under each
  const INDEXED_GLYPH* pPrimary = m_arrGlyphs[bBarHorz ? 0 : 2];
  const INDEXED_GLYPH* pSecondary = bNoHiddenButtons ? NULL : m_arrGlyphs[bBarHorz ? 1 : 3];
  if (pPrimary == NULL) return;
  CSize sizeOffset(0, 0);
  GetPressedContentOffset(sizeOffset);
  const INT wA = rcArea.Width(), hA = rcArea.Height();
  CPoint ptPrimary(0, 0), ptSecondary(0, 0);
  if (bBarHorz) {
    const INT m = 3 * std::max<INT>(sizeOffset.cy, 1);
    ptPrimary.SetPoint((wA - pPrimary->m_nWidth) / 2 + 1, hA - pPrimary->m_nHeight - m - 1);
    if (pSecondary != NULL) ptSecondary.SetPoint((wA - pSecondary->m_nWidth) / 2 + 1, m + 1);
  } else {
    // The arrow takes the far slot and the chevron the near one, each placed
    // by its own size: with nothing hidden there is no chevron whose
    // position the arrow could take, and it would land at the area's corner.
    const INT m = 3 * std::max<INT>(sizeOffset.cx, 1);
    ptPrimary.SetPoint(wA - pPrimary->m_nWidth - m - 1, (hA - pPrimary->m_nHeight) / 2 + 1);
    if (pSecondary != NULL) ptSecondary.SetPoint(m + 1, (hA - pSecondary->m_nHeight) / 2 + 1);
  }
  const CPoint ptOrigin = rcArea.TopLeft() + sizeShift;
  const COLORREF colorsShadow[2] = {0, ColorByIndex(3012, pHelperSrc, lParam)};
  const COLORREF colorsGlyph[2] = {0, ColorByIndex(3013, pHelperSrc, lParam)};
  struct {
    const INDEXED_GLYPH* pGlyph;
    CPoint pt;
  } draws[2] = {{pPrimary, ptOrigin + ptPrimary}, {pSecondary, ptOrigin + ptSecondary}};
  for (const auto& draw : draws) {
    if (draw.pGlyph == NULL) continue;
    DrawIndexedGlyph(dc, draw.pt.x + 1, draw.pt.y + 1, *draw.pGlyph, colorsShadow);
    DrawIndexedGlyph(dc, draw.pt.x, draw.pt.y, *draw.pGlyph, colorsGlyph);
  }
}

// State frame box ---------------------------------------------------------------------

void CExtPaintManager::DrawStateFrameBox(CDC& dc, bool bHorz, const RECT& rc,
                                         bool bFirstDirection, bool bHover, bool bPushed,
                                         CObject* pHelperSrc, LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || ::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
  // Frames by state: outer and inner, top-left and bottom-right colours.
  INT nOuterTopLeft = COLOR_BTNHIGHLIGHT, nOuterBottomRight = COLOR_BTNSHADOW;
  INT nInnerTopLeft = COLOR_BTNFACE, nInnerBottomRight = COLOR_BTNFACE;
  CRect rcGlyph(rc);
  if (bPushed) {
    nOuterTopLeft = COLOR_3DDKSHADOW;
    nOuterBottomRight = COLOR_BTNHIGHLIGHT;
    nInnerTopLeft = COLOR_BTNSHADOW;
    nInnerBottomRight = COLOR_BTNFACE;
    rcGlyph.OffsetRect(1, 1);
  } else if (bHover) {
    nOuterTopLeft = COLOR_BTNFACE;
    nOuterBottomRight = COLOR_3DDKSHADOW;
    nInnerTopLeft = COLOR_BTNHIGHLIGHT;
    nInnerBottomRight = COLOR_BTNSHADOW;
  }
  const UINT nGlyph = bHorz ? (bFirstDirection ? STOCK_GLYPH_ARROW_LEFT : STOCK_GLYPH_ARROW_RIGHT)
                            : (bFirstDirection ? STOCK_GLYPH_ARROW_UP : STOCK_GLYPH_ARROW_DOWN);
  const COLORREF colors[2] = {0, ColorByIndex(COLOR_BTNTEXT, pHelperSrc, lParam)};
  DrawIndexedGlyphCentered(dc, rcGlyph, *g_StockGlyphs[nGlyph], colors);
  CRect rcFrame(rc);
  dc.Draw3dRect(&rcFrame, ColorByIndex(nOuterTopLeft, pHelperSrc, lParam),
                ColorByIndex(nOuterBottomRight, pHelperSrc, lParam));
  rcFrame.DeflateRect(1, 1);
  dc.Draw3dRect(&rcFrame, ColorByIndex(nInnerTopLeft, pHelperSrc, lParam),
                ColorByIndex(nInnerBottomRight, pHelperSrc, lParam));
}

// Size gripper ----------------------------------------------------------------------

void CExtPaintManager::DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                       LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || rc.right < rc.left || rc.bottom < rc.top || !dc.RectVisible(&rc)) return;
  const INT r = rc.right, b = rc.bottom;
  // Three groups of diagonal lines from the bottom edge to the right edge:
  // two shadow lines and a light one each.
  struct Line {
    INT nStart, nEnd;  // from (r - nStart, b - 1) to (r, b - nEnd)
  };
  const Line kShadowLines[] = {{2, 3}, {3, 4}, {6, 7}, {7, 8}, {10, 11}, {11, 12}};
  const Line kLightLines[] = {{4, 5}, {8, 9}, {12, 13}};
  const struct {
    INT nColor;
    const Line* pLines;
    size_t nLines;
  } kPasses[] = {{COLOR_BTNSHADOW, kShadowLines, 6}, {COLOR_WINDOW, kLightLines, 3}};
  for (const auto& pass : kPasses) {
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, ColorByIndex(pass.nColor, pHelperSrc, lParam))) continue;
    CExtDcSelectScope selectPen(hDC, pen.GetSafeHandle());  // after the pen
    for (size_t i = 0; i < pass.nLines; ++i) {
      ::MoveToEx(hDC, r - pass.pLines[i].nStart, b - 1, NULL);
      ::LineTo(hDC, r, b - pass.pLines[i].nEnd);
    }
  }
}

void CExtPaintManagerOffice2003::DrawSizeGripper(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                                 LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  if (DeviceBitsPerPixel(hDC) <= 8) {
    CExtPaintManager::DrawSizeGripper(dc, rc, pHelperSrc, lParam);
    return;
  }
  const COLORREF clrShadow = ColorByIndex(3002, pHelperSrc, lParam);
  const COLORREF clrDark = ColorByIndex(3003, pHelperSrc, lParam);
  // A triangle of six dots: 3, 2 and 1 dots in columns from the right.
  for (INT nColumn = 0; nColumn < 3; ++nColumn) {
    for (INT nRow = 0; nRow < 3 - nColumn; ++nRow) {
      const INT r = rc.right - kSizeGripDotPitch * nColumn;
      const INT b = rc.bottom - kSizeGripDotPitch * nRow;
      dc.FillSolidRect(r - kSizeGripDot, b - kSizeGripDot, kSizeGripDot, kSizeGripDot, clrShadow);
      dc.FillSolidRect(r - kSizeGripDot - kSizeGripDotShadowOffset, b - kSizeGripDot - kSizeGripDotShadowOffset, kSizeGripDot, kSizeGripDot, clrDark);
    }
  }
}

// Joined button -----------------------------------------------------------------------

void CExtPaintManager::DrawJoinedButtonBackground(CDC& /*dc*/, CExtBarButton* /*pTBB*/,
                                                  LPARAM /*lParam*/) {}

void CExtPaintManagerOffice2003::DrawJoinedButtonBackground(CDC& dc, CExtBarButton* pTBB,
                                                            LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || pTBB == NULL || DeviceBitsPerPixel(hDC) <= 8) return;
  const CRect rcPaint = pTBB->CalcPaintRect();
  CRect rcFill = rcPaint;
  rcFill.DeflateRect(1, 1);
  FillGradientRect(dc, rcFill, ColorByIndex(3017, pTBB, lParam), ColorByIndex(3015, pTBB, lParam),
                   true, 256);
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar != NULL && pBar->IsVertDocked() &&
      !pTBB->IsKindOf(RUNTIME_CLASS(CExtBarColorButton)) && !pTBB->IsSplitDropDown()) {
    const COLORREF clrFrame = ColorByIndex(2007, pTBB, lParam);
    dc.Draw3dRect(&rcPaint, clrFrame, clrFrame);
  }
}
