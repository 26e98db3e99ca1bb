// Control bars, tab strips and the status bar in the Office 2007 looks: the
// tool-bar edge, separators, bar caption buttons, skinned tab items with
// their strip band and separators, the tab client frame and container
// border, and the skinned status bar. Sources the looks do not know, and
// displays of 256 colours or fewer, get the Office 2003, Office XP or base
// bodies.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerTabsDetail.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

namespace {

enum : UINT { kThemeR1 = 29907, kThemeR2Obsidian = 29909, kThemeR3Obsidian = 29912 };

const INT kTabContentInset = 3;
// The status-bar pane style of a disabled pane.
const UINT kPaneDisabled = 0x04000000;
const INT kTabItemGrowth = 6;

// Source rectangle of frame k of a strip of frames of the given size.
CRect FrameRect(const CSize& sizeFrame, INT nFrame) {
  return CRect(0, nFrame * sizeFrame.cy, sizeFrame.cx, (nFrame + 1) * sizeFrame.cy);
}

}  // namespace

// Tool bars, separators, gradients -------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawToolBarRightEdge(CDC& dc, CExtToolControlBar* /*pBar*/,
                                                           INT /*nRowIndex*/,
                                                           const RECT& rcEdge) {
  if (::IsRectEmpty(&rcEdge)) return;
  FillGradientRect(dc, rcEdge, m_clrToolBarGradientDark, m_clrToolBarGradientLight, true);
}

void CExtPaintManagerOffice2007_Impl::DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine,
                                                    bool bNoBackground, CObject* pHelperSrc,
                                                    LPARAM lParam) {
  const bool bStatusBar =
      pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtStatusControlBar));
  const bool bKnown = bStatusBar || (pHelperSrc != NULL &&
                                     (pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) ||
                                      pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton))));
  if (!bKnown || !IsHighColor()) {
    CExtPaintManagerXP::DrawSeparator(dc, rc, bVerticalLine, bNoBackground, pHelperSrc, lParam);
    return;
  }
  const CRect rcAll = rc;
  if (!bNoBackground) FillSolid(dc, rcAll, ColorByIndex(1000, pHelperSrc, lParam));
  CRect rcLine = rcAll;
  if (bVerticalLine) {
    const LONG x = (rcAll.left + rcAll.right) / 2 - 1;
    rcLine.SetRect(x, rcAll.top, x + 2, rcAll.bottom);
    if (!bStatusBar) rcLine.DeflateRect(0, 1);
  } else {
    const LONG y = (rcAll.top + rcAll.bottom) / 2 - 1;
    rcLine.SetRect(rcAll.left, y, rcAll.right, y + 2);
    if (!bStatusBar) rcLine.DeflateRect(2, 0);
  }
  if (rcLine.IsRectEmpty()) return;
  // An etched line: dark on the top and left, light on the bottom and right.
  dc.Draw3dRect(&rcLine, ColorByIndex(3011, pHelperSrc, lParam),
                ColorByIndex(3010, pHelperSrc, lParam));
}

bool CExtPaintManagerOffice2007_Impl::GetVisualStyleBaseColors(COLORREF* pclrFillBase,
                                                               COLORREF* pclrAccent) {
  if (pclrFillBase != NULL) *pclrFillBase = m_clrStyleBase1;
  if (pclrAccent != NULL) *pclrAccent = m_clrStyleBase2;
  return true;
}

void CExtPaintManagerOffice2007_Impl::DrawGradientBar(CDC& dc, CRect rcBar, bool bHorzBar,
                                                      CObject* /*pHelperSrc*/, LPARAM /*lParam*/,
                                                      COLORREF clrFirst, COLORREF clrSecond) {
  if (rcBar.IsRectEmpty()) return;
  if (clrFirst == COLORREF(-1) || clrSecond == COLORREF(-1)) {
    clrFirst = m_clrToolBarGradientLight;
    clrSecond = m_clrToolBarGradientDark;
  }
  // The first colour at the top of a horizontal bar, at the left of a
  // vertical one.
  if (bHorzBar)
    FillGradientRect(dc, rcBar, clrSecond, clrFirst, true);
  else
    FillGradientRect(dc, rcBar, clrFirst, clrSecond, false);
}

// Grippers and bar frames -----------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawGripper(CDC& dc, GRIPPER_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  const bool bMiniFrame =
      pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd));
  const bool bKnown =
      pSource != NULL && (pSource->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ||
                          pSource->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideSlider)) ||
                          (bMiniFrame &&
                           static_cast<CExtMiniDockFrameWnd*>(pSource)->GetHostedBar() != NULL));
  if (!bKnown || !(info.m_bFloating || info.m_bCaptionBar || bMiniFrame) || !IsHighColor()) {
    CExtPaintManagerOffice2003::DrawGripper(dc, info);
    return;
  }
  // A mini frame's caption is floating, inactive and not a side bar.
  const bool bFloating = info.m_bFloating || bMiniFrame;
  const bool bActive = info.m_bActive && !bMiniFrame;
  const bool bSideBar = info.m_bCaptionBar && !bMiniFrame;
  const bool bVertical = info.m_bHorz;  // the band runs along the bar's left end
  const bool bFloatingFill = bFloating && !bSideBar && m_clrFloatingCaptionFill != COLORREF(-1);
  if (!info.m_bBackgroundPainted) {
    if (bFloatingFill) {
      FillSolid(dc, info.m_rcGripper, m_clrFloatingCaptionFill);
    } else {
      const COLORREF clrLight =
          bActive ? ColorByIndex(3026, pSource, info.m_lParam) : m_clrToolBarGradientLight;
      const COLORREF clrDark =
          bActive ? ColorByIndex(3025, pSource, info.m_lParam) : m_clrToolBarGradientDark;
      if (bVertical)
        FillGradientRect(dc, info.m_rcGripper, clrDark, clrLight, false);
      else
        FillGradientRect(dc, info.m_rcGripper, clrDark, clrLight, true);
    }
  }
  // The floating text colour belongs to the floating fill: on the light
  // gradient of a side bar that floats it would not be read.
  const COLORREF clrText = bFloatingFill ? m_clrCaptionTextFloatingBar
                           : bActive     ? m_clrCaptionTextActiveBar
                                         : m_clrCaptionTextInactiveBar;
  CFont& font = bSideBar ? (bVertical ? m_FontPlainAltVertX : m_FontPlainAlt)
                         : (bVertical ? m_FontPlainAltBoldVertX : m_FontPlainAltBold);
  DrawGripperText(dc, info, clrText, (HFONT)font.GetSafeHandle());
}

void CExtPaintManagerOffice2007_Impl::DrawControlBarFrame(CDC& dc,
                                                          CONTROL_BAR_FRAME_DRAW_INFO& info) {
  CObject* pSource = info.m_pSource;
  // A docked tool bar that shows its parent's background has no frame in
  // any look; it is checked before the look is chosen, since a tool bar is
  // a fixed-size bar and would otherwise get the Office 2003 frame.
  if (pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) {
    const CExtToolControlBar* pToolBar = static_cast<const CExtToolControlBar*>(pSource);
    if (pToolBar->m_pDockBar != NULL &&
        (pToolBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PARENT_BACKGROUND) != 0)
      return;
  }
  const bool bBar = pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
                    !static_cast<CExtControlBar*>(pSource)->IsFixedSizeBar();
  const bool bMiniFrame =
      pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd));
  if ((!bBar && !bMiniFrame) || !IsHighColor() || info.m_rcOuter.IsRectEmpty()) {
    CExtPaintManagerOffice2003::DrawControlBarFrame(dc, info);
    return;
  }
  HDC hDC = dc.GetSafeHdc();
  CExtDcClipScope clip(hDC);
  ::ExcludeClipRect(hDC, info.m_rcInner.left, info.m_rcInner.top, info.m_rcInner.right,
                    info.m_rcInner.bottom);
  CRect rc = info.m_rcOuter;
  if (info.m_bFloatingFrame) {
    FillSolid(dc, rc, ColorByIndex(info.m_bResizable ? 2008 : 2009, pSource, info.m_lParam));
    FrameSolid(dc, rc, m_clrControlBarBorder);
    rc.DeflateRect(1, 1);
    FrameSolid(dc, rc, m_clrControlBarBorder);
    // The inner frame's corners are rounded off in the border colour.
    const CRect rcCorners(rc.left + 1, rc.top + 1, rc.right - 2, rc.bottom - 2);
    const POINT arrCorners[4] = {{rcCorners.left, rcCorners.top},
                                 {rcCorners.left, rcCorners.bottom},
                                 {rcCorners.right, rcCorners.top},
                                 {rcCorners.right, rcCorners.bottom}};
    for (const POINT& pt : arrCorners)
      FillSolid(dc, CRect(pt.x, pt.y, pt.x + 1, pt.y + 1), m_clrControlBarBorder);
    return;
  }
  FillSolid(dc, rc, ColorByIndex(1000, pSource, info.m_lParam));
  if (!info.m_bResizable) FrameSolid(dc, rc, ColorByIndex(COLOR_BTNFACE, pSource, info.m_lParam));
}

// Bar caption buttons --------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawBarNcButton(CDC& dc, BAR_NC_BUTTON_DRAW_INFO& info) {
  if (info.m_pSource == NULL || !IsHighColor()) {
    CExtPaintManagerXP::DrawBarNcButton(dc, info);
    return;
  }
  // Entries: disabled, pushed, hot, normal; each a pair for a fixed-size
  // bar and a resizable one.
  const INT nState = !info.m_bEnabled ? 0 : info.m_bPushed ? 1 : info.m_bHover ? 2 : 3;
  COLORREF clrGlyph = m_clrBarNcButton[2 * nState + (info.m_bResizableBar ? 1 : 0)];
  CRect rc = info.m_rcItem;
  rc.NormalizeRect();
  if (info.m_bEnabled && !info.m_bHover && !info.m_bPushed && info.m_bFloating) {
    // The table picks a resizable bar's glyph for a docked caption; floating,
    // it stands on the floating caption's fill, where Obsidian's black was
    // lost (unreadable pair): there it takes the floating caption's text.
    const COLORREF clrBand = dc.GetPixel(rc.left, rc.top);
    if (clrBand != CLR_INVALID && CExtColorContrast::Ratio(clrGlyph, clrBand) < CExtColorContrast::kMinReadable)
      clrGlyph = CExtColorContrast::ReadableInk(m_clrCaptionTextFloatingBar, clrBand);
  }
  if (info.m_bEnabled && (info.m_bHover || info.m_bPushed)) {
    FillSolid(dc, rc, ColorByIndex(info.m_bPushed ? 2003 : 1001, info.m_pSource, info.m_lParam));
    CRect rcFrame = rc;
    rcFrame.InflateRect(1, 1);
    // The frame follows the bar's active flag (the record's fifth flag); the
    // floating flag only picks the close glyph below.
    FrameSolid(dc, rcFrame,
               ColorByIndex(info.m_bBarActive ? 2003 : 2004, info.m_pSource, info.m_lParam));
  }
  if ((rc.Width() % 2) == 0) ++rc.left;
  if ((rc.Height() % 2) == 0) ++rc.top;
  UINT nGlyph = info.m_nGlyph;
  // The active bar's close glyph is the thin one unless it floats.
  if (nGlyph == STOCK_GLYPH_CLOSE && info.m_bBarActive && !info.m_bFloating)
    nGlyph = STOCK_GLYPH_CLOSE_THIN;
  if (nGlyph >= STOCK_GLYPH_COUNT) return;
  const COLORREF arrColors[2] = {0, clrGlyph};
  DrawIndexedGlyphCentered(dc, rc, *g_StockGlyphs[nGlyph], arrColors);
}

// Tab strips -----------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::IsTabStripNativeThemed(CExtTabWnd* /*pTabWnd*/,
                                                             LPARAM /*lParam*/) {
  return true;
}

void CExtPaintManagerOffice2007_Impl::AdjustTabItemSize(CExtTabWnd* /*pTabWnd*/,
                                                        CObject* /*pTabItem*/, CDC& /*dc*/,
                                                        SIZE& sizeItem) {
  sizeItem.cx += kTabItemGrowth;
  sizeItem.cy += kTabItemGrowth;
}

void CExtPaintManagerOffice2007_Impl::GetTabStripColors(COLORREF* pclrText,
                                                        COLORREF* pclrBackground,
                                                        COLORREF* pclrLight, COLORREF* pclrDark,
                                                        CObject* pHelperSrc, LPARAM lParam) {
  CExtPaintManager::GetTabStripColors(pclrText, pclrBackground, pclrLight, pclrDark, pHelperSrc,
                                      lParam);
}

// lParam: for a strip, the item's index.
void CExtPaintManagerOffice2007_Impl::DrawTabItem(
    CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft, bool bHorizontal, bool bSelected,
    bool bCenteredText, bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
    const RECT& rcItem, INT nTextWidth, INT nTextHeight, HFONT hFont, LPCTSTR lpszText,
    CExtCmdIcon* pIcon, CObject* pHelperSrc, LPARAM lParam, COLORREF clrText, COLORREF clrFill,
    COLORREF clrLight, COLORREF clrDark, COLORREF clrSeparator) {
  CExtTabWnd* pTabWnd = tabs_detail::AsTabWnd(pHelperSrc);
  CExtBarButton* pTBB = pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton))
                            ? static_cast<CExtBarButton*>(pHelperSrc)
                            : NULL;
  if (pTabWnd == NULL && pTBB == NULL) {
    CExtPaintManager::DrawTabItem(dc, rcTabItemsArea, bTopLeft, bHorizontal, bSelected,
                                  bCenteredText, bGroupedMode, bInGroupActive,
                                  bInvertedVerticalText, rcItem, nTextWidth, nTextHeight, hFont,
                                  lpszText, pIcon, pHelperSrc, lParam, clrText, clrFill,
                                  clrLight, clrDark, clrSeparator);
    return;
  }
  bool bEnabled = true, bHover = false, bPressed = false;
  if (pTabWnd != NULL) {
    const INT nIndex = INT(lParam);
    const CExtTabWnd::TAB_ITEM_INFO* pTii = pTabWnd->GetItem(nIndex);
    bEnabled = pTii == NULL || pTii->IsEnabled();
    bHover = pTabWnd->GetHoverHit() == nIndex;
    bPressed = pTabWnd->GetPushedHit() == nIndex;
  } else {
    bEnabled = pTBB->IsEnabledItem();
    bHover = pTBB->IsHotState();
    bPressed = pTBB->IsCheckedOrPressed();
  }

  // Text colour and frame.
  COLORREF clrItemText = QueryStaticTextColor(dc, bEnabled, bHover, bPressed, false, pHelperSrc,
                                              lParam);
  if (clrItemText == COLORREF(-1))
    clrItemText = bEnabled ? m_clrTabText : ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  INT nFrame;
  if (bSelected && !bGroupedMode) {
    if (bEnabled) clrItemText = m_clrTabTextGroup;
    nFrame = bHover && !bPressed ? m_nTabFrameGroupHover : m_nTabFrameGroup;
  } else {
    nFrame = bPressed ? m_nTabFrameSelected : bHover ? m_nTabFrameHover : m_nTabFrameNormal;
  }
  if (bEnabled && nFrame < 0 && pTBB != NULL) {
    // A tab without a frame has only the ground painted before it under its
    // text: a ribbon's tab row, or the face where no bar paints one, on which
    // Obsidian's white did not read (unreadable pair).
    const CRect rcGround(rcItem);
    const COLORREF clrGround = dc.GetPixel(rcGround.CenterPoint());
    if (clrGround != CLR_INVALID) clrItemText = CExtColorContrast::ReadableInk(clrItemText, clrGround);
  }
  // A caller's own colour wins.
  if (clrText != COLORREF(-1) && pTBB != NULL) clrItemText = clrText;

  // Orientation: 0 top, 1 bottom, 2 left, 3 right; grouped strips swap the
  // sides.
  INT nOrient = bHorizontal ? (bTopLeft ? 0 : 1) : (bTopLeft ? 2 : 3);
  if (bGroupedMode) nOrient ^= 1;

  const CRect rcTab = rcItem;
  if (nFrame >= 0) {
    CExtBitmap* pSkin = &m_arrBmpTabItem[nOrient];
    if (pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)) &&
        static_cast<CExtRibbonButtonTabPage*>(pTBB)->IsSelectedTab() && IsSelectedTabPage(pTBB)) {
      if (!m_arrBmpTabItemRibbonSelected[nOrient].IsEmpty())
        pSkin = &m_arrBmpTabItemRibbonSelected[nOrient];
      else
        nFrame = m_nTabFrameHover;
    }
    CRect rcDst = rcTab;
    if (nOrient <= 1)
      --rcDst.right;
    else
      --rcDst.bottom;
    const CSize sizeFrame = m_arrSizeTabItem[nOrient];
    if (nFrame >= 0 && sizeFrame.cx > 0 && sizeFrame.cy > 0)
      DrawSkinPart(dc, *pSkin, FrameRect(sizeFrame, nFrame), rcDst,
                   m_arrRcTabItemPadding[nOrient]);
  }

  CRect rcContent = rcTab;
  rcContent.DeflateRect(kTabContentInset, kTabContentInset);
  tabs_detail::TabItemContent item(bHorizontal, bEnabled, bCenteredText, bGroupedMode,
                                   bInGroupActive, bInvertedVerticalText, nTextWidth, nTextHeight,
                                   hFont, lpszText, pIcon, clrItemText);
  item.bIconUsable = tabs_detail::IsTabIconUsable(pIcon, pHelperSrc);
  tabs_detail::DrawTabItemContent(*this, dc, rcContent, item);

  // The separator at the item's far end.
  CExtBitmap& bmpSep = m_arrBmpTabSeparator[nOrient];
  if (bmpSep.IsEmpty()) return;
  const CSize sizeSep = m_arrSizeTabSeparator[nOrient];
  CRect rcSep;
  switch (nOrient) {
    case 0: {
      const INT nBottomGap = GetThemeNameStringId() == kThemeR2Obsidian ? 3 : 1;
      rcSep.SetRect(rcTab.right - sizeSep.cx, rcTab.top, rcTab.right, rcTab.bottom - nBottomGap);
      break;
    }
    case 1: rcSep.SetRect(rcTab.right - sizeSep.cx, rcTab.top + 1, rcTab.right, rcTab.bottom); break;
    case 2: rcSep.SetRect(rcTab.left, rcTab.bottom - sizeSep.cy, rcTab.right - 1, rcTab.bottom); break;
    default: rcSep.SetRect(rcTab.left, rcTab.bottom - sizeSep.cy + 1, rcTab.right,
                           rcTab.bottom + 1); break;
  }
  BYTE nAlpha = 0xFF;
  if (pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)))
    nAlpha = static_cast<CExtRibbonButtonTabPage*>(pTBB)->IsTabRowOverflowed();
  const CSize sizeSepSkin = bmpSep.GetSize();
  DrawSkinPart(dc, bmpSep, CRect(0, 0, sizeSepSkin.cx, sizeSepSkin.cy), rcSep,
               m_arrRcTabSeparatorPadding[nOrient], nAlpha);
}

void CExtPaintManagerOffice2007_Impl::DrawTabStripBackground(
    CDC& dc, const RECT& rcClient, const RECT& rcTabItemsArea, const RECT& rcTabNearBorderArea,
    DWORD dwOrientation, bool bGroupedMode, CObject* pHelperSrc, LPARAM lParam) {
  CExtTabWnd* pTabWnd = tabs_detail::AsTabWnd(pHelperSrc);
  if (pTabWnd == NULL)
    CExtPaintManager::DrawTabStripBorder(dc, rcClient, rcTabItemsArea, rcTabNearBorderArea,
                                         dwOrientation, bGroupedMode, pHelperSrc, lParam);
  const bool bGround = pHelperSrc != NULL && DrawWindowBackground(true, dc, pHelperSrc, lParam);
  // A strip whose ground no window paints gets the dock area's, which the
  // look's tab text colours are made for (Obsidian's white was unreadable on
  // the face a strip outside a dock bar is left with).
  if (!bGround && pTabWnd != NULL) FillSolid(dc, rcClient, m_clrDockAreaBackground);
  if (bGroupedMode || dwOrientation > 3) return;
  const INT nOrient = INT(dwOrientation);
  CExtBitmap& bmp = m_arrBmpTabStripBackground[nOrient];
  if (bmp.IsEmpty()) return;
  const CRect rcStrip = rcClient, rcItems = rcTabItemsArea;
  const CSize sizeSkin = bmp.GetSize();
  CRect rcBand = rcStrip;
  switch (nOrient) {
    case 0:
      rcBand.top = rcItems.bottom - m_rcTabStripOutset.left;
      rcBand.bottom = std::min(rcBand.bottom, rcBand.top + sizeSkin.cy);
      break;
    case 1:
      rcBand.bottom = rcItems.top + m_rcTabStripOutset.top;
      rcBand.top = std::max(rcBand.top, rcBand.bottom - sizeSkin.cy);
      break;
    case 2:
      rcBand.left = rcItems.right - m_rcTabStripOutset.right;
      rcBand.right = std::min(rcBand.right, rcBand.left + sizeSkin.cx);
      break;
    default:
      rcBand.right = rcItems.left + m_rcTabStripOutset.bottom;
      rcBand.left = std::max(rcBand.left, rcBand.right - sizeSkin.cx);
      break;
  }
  DrawSkinPart(dc, bmp, CRect(0, 0, sizeSkin.cx, sizeSkin.cy), rcBand,
               m_arrRcTabStripPadding[nOrient]);
}

void CExtPaintManagerOffice2007_Impl::DrawTabStripBorder(CDC& dc, const RECT& rcArea,
                                                         const RECT& rcReference,
                                                         const RECT& rcUnused,
                                                         DWORD dwOrientation, bool bUnused,
                                                         CObject* pHelperSrc, LPARAM lParam) {
  if (tabs_detail::AsTabWnd(pHelperSrc) == NULL)
    CExtPaintManager::DrawTabStripBorder(dc, rcArea, rcReference, rcUnused, dwOrientation,
                                         bUnused, pHelperSrc, lParam);
  if (pHelperSrc != NULL) DrawWindowBackground(true, dc, pHelperSrc, lParam);
}

void CExtPaintManagerOffice2007_Impl::DrawTabClientFrame(CDC& dc, const RECT& rc,
                                                         CObject* pHelperSrc, LPARAM lParam) {
  CExtTabWnd* pTabWnd = tabs_detail::AsTabWnd(pHelperSrc);
  if (pTabWnd != NULL && !pTabWnd->IsOneNoteTabStrip()) {
    DrawWindowBackground(false, dc, pHelperSrc, lParam);
    return;
  }
  dc.Draw3dRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam),
                ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam));
}

void CExtPaintManagerOffice2007_Impl::DrawContainerBorder(CDC& dc, const RECT& rc,
                                                          CObject* /*pHelperSrc*/,
                                                          LPARAM /*lParam*/) {
  FrameSolid(dc, rc, m_clrContainerBorder);
}

bool CExtPaintManagerOffice2007_R1::GetTabStripOuterGap(INT& nGap, DWORD /*dwOrientation*/,
                                                        CExtTabWnd* pTabWnd) {
  if (pTabWnd != NULL && pTabWnd->IsOneNoteTabStrip()) return false;
  nGap = 0;
  return true;
}

// The Obsidian strip buttons: white glyphs on the dark strip.
void CExtPaintManagerOffice2007_R2_Obsidian::DrawTabStripButton(
    CDC& dc, const RECT& rcButton, LONG nHitCode, bool bTopLeft, bool bHorizontal, bool bEnabled,
    bool bHover, bool bPushed, bool bGroupedMode, CObject* pHelperSrc, LPARAM lParam,
    bool bNoFrame) {
  // A notebook strip paints its own light background: white glyphs would
  // vanish on it, so it keeps the base colours.
  CExtTabWnd* pTabWnd = tabs_detail::AsTabWnd(pHelperSrc);
  // Nor has a button drawn without its strip a dark ground under it.
  if (pTabWnd == NULL || pTabWnd->IsOneNoteTabStrip()) {
    CExtPaintManager::DrawTabStripButton(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled,
                                         bHover, bPushed, bGroupedMode, pHelperSrc, lParam,
                                         bNoFrame);
    return;
  }
  // A lighter disabled grey than the other looks': (140, 142, 140) on the dark
  // strip was an unreadable pair (2.4 : 1).
  const COLORREF clrGlyph = bEnabled ? RGB(255, 255, 255) : RGB(172, 174, 172);
  const COLORREF clrLight = ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam);
  const COLORREF clrDark = ColorByIndex(COLOR_3DDKSHADOW, pHelperSrc, lParam);
  DrawTabButtonFrame(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled, bHover, bPushed,
                     bGroupedMode, clrGlyph, bPushed ? clrDark : clrLight,
                     bPushed ? clrLight : clrDark, bNoFrame);
}

// Status bar ------------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::StatusBarUsesPaneSeparators(CExtStatusControlBar* /*pBar*/,
                                                                  LPARAM /*lParam*/) {
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawStatusBarBackground(CDC& dc, const RECT& rcClient,
                                                              CExtStatusControlBar* pBar,
                                                              LPARAM /*lParam*/) {
  if (m_bmpStatusBarBackground.IsEmpty() || m_bmpStatusBarBackgroundRight.IsEmpty()) return false;
  // The whole bar takes the background of the part its last pane belongs to;
  // the panes of the other part then get theirs.
  const INT nCount = pBar != NULL ? pBar->GetPaneCount() : 0;
  const bool bLastMain =
      nCount == 0 || pBar->GetPaneKind(nCount - 1) == CExtStatusControlBar::PANE_KIND_MAIN;
  CExtBitmap& bmpWhole = bLastMain ? m_bmpStatusBarBackground : m_bmpStatusBarBackgroundRight;
  CExtBitmap& bmpPanes = bLastMain ? m_bmpStatusBarBackgroundRight : m_bmpStatusBarBackground;
  const INT nPaneKind =
      bLastMain ? CExtStatusControlBar::PANE_KIND_RIGHT : CExtStatusControlBar::PANE_KIND_MAIN;
  HDC hDC = dc.GetSafeHdc();
  const CSize sizeWhole = bmpWhole.GetSize(), sizePanes = bmpPanes.GetSize();
  bmpWhole.DrawNinePartTiled(hDC, rcClient, CRect(0, 0, sizeWhole.cx, sizeWhole.cy),
                             m_rcStatusBarPadding, 2);
  for (INT i = 0; i < nCount; ++i) {
    if (pBar->GetPaneKind(i) != nPaneKind) continue;
    CRect rcPane;
    pBar->GetItemRect(i, &rcPane);
    rcPane.top = rcClient.top;
    rcPane.bottom = rcClient.bottom;
    if (rcPane.IsRectEmpty() || !dc.RectVisible(&rcPane)) continue;
    bmpPanes.DrawNinePartTiled(hDC, rcPane, CRect(0, 0, sizePanes.cx, sizePanes.cy),
                               m_rcStatusBarPadding, 2);
  }
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawStatusBarPaneSeparator(CDC& dc, const RECT& rcSeparator,
                                                                 INT /*nPaneBefore*/,
                                                                 INT /*nPaneAfter*/,
                                                                 CExtStatusControlBar* pBar,
                                                                 LPARAM /*lParam*/) {
  if (m_bmpStatusBarSeparator.IsEmpty()) return false;
  CRect rc = rcSeparator;
  if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
    CRect rcBar;
    pBar->GetClientRect(&rcBar);
    rc.top = rcBar.top;
    rc.bottom = rcBar.bottom;
  }
  const CSize size = m_bmpStatusBarSeparator.GetSize();
  if (rc.Width() != size.cx) {
    rc.left += (rc.Width() - size.cx) / 2;
    rc.right = rc.left + size.cx;
  }
  DrawSkinPart(dc, m_bmpStatusBarSeparator, CRect(0, 0, size.cx, size.cy), rc,
               m_rcStatusBarPadding);
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawStatusBarPaneContent(
    CDC& dc, const RECT& rcPane, INT /*nPane*/, LPCTSTR lpszText, CExtCmdIcon* pIcon,
    UINT nPaneStyle, UINT nDrawTextFormat, CExtStatusControlBar* pBar, LPARAM /*lParam*/) {
  CRect rc = rcPane;
  rc.DeflateRect(1, 1);
  if (pIcon != NULL && !pIcon->IsEmpty()) {
    const CSize size = pIcon->GetSize();
    pIcon->PaintState(this, dc.GetSafeHdc(), rc.left, rc.top + (rc.Height() - size.cy) / 2,
                      size.cx, size.cy, 0);
    rc.left += size.cx + 1;
  }
  if (lpszText == NULL || lpszText[0] == '\0') return true;
  const bool bDisabled = (nPaneStyle & kPaneDisabled) != 0;
  if (bDisabled && pBar != NULL &&
      (pBar->m_nStatusBarOptions & CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT) != 0)
    return true;
  const COLORREF clrText = bDisabled ? m_clrStatusBarTextDisabled : m_clrStatusBarText;
  if (clrText == COLORREF(-1)) return true;
  CExtDcBkModeScope mode(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope color(dc.GetSafeHdc(), clrText);
  dc.DrawText(lpszText, -1, &rc, nDrawTextFormat);
  return true;
}
