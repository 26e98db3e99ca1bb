// Tab strips in the classic looks: the strip's colours, margins and item
// sizes, its background and border, its buttons, the frames around tabbed
// client areas, and the rectangular tab items (DrawTabItem and the shape
// they share, DrawTabItemShape). The Studio 2005 polygon tabs are in
// CExtPaintManagerTabsStudio2005.cpp.
//
// A tab window paints its background, then every visible item with its own
// clip region selected again after each item, then its buttons.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CException.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDynTabWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerTabsDetail.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

using painter_detail::DeviceBitsPerPixel;
using painter_detail::FillSolidIfAny;
using painter_detail::kNoColor;

// Tab-strip metrics of the base look.
enum {
  kMarginBefore = 4,
  kMarginAfter = 2,
  kMarginAcross = 2,
  kItemInset = 2,      // item content inside the item rectangle
  kIconTextGap = 3,
  kVertTextGrowth = 6, // vertical text lanes grow across the strip
  kVertTextInset = 4,  // from the start of vertical text to its baseline
};

// Orientation codes of the strip (the side of the window it sits on).
enum : DWORD { kOrientTop = 0, kOrientBottom = 1, kOrientLeft = 2, kOrientRight = 3 };

// Hit codes of the strip's buttons.
enum : LONG {
  kHitPrevious = -4,
  kHitNext = -5,
  kHitHelp = -6,
  kHitClose = -7,
  kHitTabList = -8,
  kHitHome = -9,
  kHitEnd = -10,
};

// The near-white the Studio 2005 strip shows behind a selected item.
const COLORREF kStudioSelectedBand = RGB(252, 252, 254);

// The one-pixel line of an edge rectangle on a side: 0 top row, 1 bottom
// row, 2 left column, 3 right column.
CRect EdgeLine(const CRect& rc, DWORD dwSide) {
  CRect rcLine = rc;
  switch (dwSide) {
    case kOrientTop: rcLine.bottom = rcLine.top + 1; break;
    case kOrientBottom: rcLine.top = rcLine.bottom - 1; break;
    case kOrientLeft: rcLine.right = rcLine.left + 1; break;
    case kOrientRight: rcLine.left = rcLine.right - 1; break;
    default: rcLine.SetRectEmpty(); break;  // no such side: no line
  }
  return rcLine;
}

}  // namespace

// Shared with the Studio 2005 tab items --------------------------------------------

CExtTabWnd* tabs_detail::AsTabWnd(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CExtTabWnd))) return NULL;
  return static_cast<CExtTabWnd*>(pSource);
}

bool tabs_detail::IsBarButton(CObject* pSource) {
  return pSource != NULL && pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton));
}

bool tabs_detail::IsTabItemEnabled(CObject* pSource, LPARAM lParam) {
  if (CExtTabWnd* pTabs = AsTabWnd(pSource)) {
    const CExtTabWnd::TAB_ITEM_INFO* pTii = pTabs->GetItem((INT)lParam);
    return pTii == NULL || pTii->IsEnabled();
  }
  if (IsBarButton(pSource)) return static_cast<CExtBarButton*>(pSource)->IsEnabledItem();
  return true;
}

bool tabs_detail::IsTabIconUsable(CExtCmdIcon* pIcon, CObject* pSource) {
  if (pIcon == NULL || pIcon->IsEmpty()) return false;
  CExtTabWnd* pTabs = AsTabWnd(pSource);
  return pTabs == NULL || (pTabs->GetStripStyle() & CExtTabWnd::STYLE_HIDE_ICONS) == 0;
}

void tabs_detail::DrawTabItemContent(CExtPaintManager& pmIcons, CDC& dc, const CRect& rcContent,
                                     const TabItemContent& item) {
  const bool bHorizontal = item.bHorizontal;
  const CRect& IR = rcContent;
  const CSize sizeIcon = item.bIconUsable ? item.pIcon->GetSize() : CSize(0, 0);
  const bool bIconSized = item.bIconUsable && sizeIcon.cx > 0 && sizeIcon.cy > 0;

  // Icon cell, centred across the strip and kept inside the content.
  CRect RI = IR;
  if (bIconSized) {
    RI.SetRect(IR.left, IR.top, IR.left + sizeIcon.cx, IR.top + sizeIcon.cy);
    if (bHorizontal)
      RI.OffsetRect(0, (IR.Height() - sizeIcon.cy) / 2);
    else
      RI.OffsetRect((IR.Width() - sizeIcon.cx) / 2, 0);
    if (RI.left < IR.left + 1) RI.left = IR.left + 1;
    if (RI.top < IR.top + 1) RI.top = IR.top + 1;
    if (RI.right < IR.right - 1) RI.right = IR.right - 1;
    if (RI.bottom < IR.bottom - 1) RI.bottom = IR.bottom - 1;
  }

  // Text lane after the icon
  CRect RT = IR;
  if (bIconSized) {
    if (bHorizontal)
      RT.left += sizeIcon.cx + kIconTextGap;
    else
      RT.top += sizeIcon.cy + kIconTextGap;
  }
  if (!bHorizontal) {
    if (item.bInvertedVerticalText)
      RT.left -= kVertTextGrowth;
    else
      RT.right += kVertTextGrowth;
  }
  const bool bTextRoom = RT.Width() > 0 && RT.Height() > 0;
  if (!bTextRoom && (!item.bGroupedMode || item.bInGroupActive)) {
    if (bHorizontal)
      RI.OffsetRect((IR.Width() - sizeIcon.cx) / 2, 0);
    else
      RI.OffsetRect(0, (IR.Height() - sizeIcon.cy) / 2);
  }

  // Icon
  if (item.bIconUsable &&
      (bHorizontal ? RI.Width() >= sizeIcon.cx : RI.Height() >= sizeIcon.cy)) {
    RI.OffsetRect(-4, -1);
    CRect rcScratch(0, 0, 0, 0);
    pmIcons.DrawItemIconAndText(dc, true, CString(item.lpszText), item.pIcon, RI, rcScratch,
                                false, item.bEnabled, false, 0, false, kNoColor);
  }

  // Text
  if (!bTextRoom) return;
  HDC hDC = dc.GetSafeHdc();
  CExtDcTextColorScope color(hDC, item.clrText);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CExtDcSelectScope font(hDC, item.hFont);
  if (!bHorizontal) {
    const INT nShift = item.nTextHeight / 2;
    RT.OffsetRect(item.bInvertedVerticalText ? nShift : -nShift, 0);
    const UINT nOldAlign = dc.SetTextAlign(item.bCenteredText ? (TA_CENTER | TA_BASELINE)
                                                              : TA_BASELINE);
    const CPoint ptCentre = RT.CenterPoint();
    const INT y = item.bCenteredText ? ptCentre.y
                  : item.bInvertedVerticalText ? RT.top + item.nTextWidth - kVertTextInset
                                               : RT.top + kVertTextInset;
    dc.ExtTextOut(ptCentre.x, y, ETO_CLIPPED, &RT, item.lpszText, lstrlen(item.lpszText), NULL);
    dc.SetTextAlign(nOldAlign);
    return;
  }
  UINT nFormat = DT_SINGLELINE | DT_VCENTER;
  if (item.bEndEllipsis) nFormat |= DT_END_ELLIPSIS;
  if (item.bCenteredText) {
    if (item.bMeasureCentredText) {
      CRect rcMeasure(0, 0, 0, 0);
      dc.DrawText(item.lpszText, -1, &rcMeasure, DT_CALCRECT | DT_SINGLELINE);
      if (rcMeasure.Width() <= RT.Width()) nFormat |= DT_CENTER;
    } else {
      nFormat |= DT_CENTER;
    }
  }
  dc.DrawText(item.lpszText, -1, &RT, nFormat);
}

// Colours, margins and item sizes ---------------------------------------------------

void CExtPaintManager::GetTabStripColors(COLORREF* pclrText, COLORREF* pclrBackground,
                                         COLORREF* pclrLight, COLORREF* pclrDark,
                                         CObject* pHelperSrc, LPARAM lParam) {
  if (pclrText != NULL) *pclrText = ColorByIndex(COLOR_BTNTEXT, pHelperSrc, lParam);
  if (pclrBackground != NULL) *pclrBackground = ColorByIndex(1000, pHelperSrc, lParam);
  if (pclrLight != NULL) *pclrLight = ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam);
  if (pclrDark != NULL) *pclrDark = ColorByIndex(COLOR_3DDKSHADOW, pHelperSrc, lParam);
}

void CExtPaintManagerStudio2005::GetTabStripColors(COLORREF* pclrText,
                                                   COLORREF* pclrBackground,
                                                   COLORREF* pclrLight, COLORREF* pclrDark,
                                                   CObject* pHelperSrc, LPARAM lParam) {
  if (pclrText != NULL) *pclrText = ColorByIndex(COLOR_BTNTEXT, pHelperSrc, lParam);
  if (pclrBackground != NULL)
    *pclrBackground = ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam);
  if (pclrLight != NULL) *pclrLight = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  if (pclrDark != NULL) *pclrDark = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
}

namespace {

DWORD StripStyle(CExtTabWnd* pTabWnd) { return pTabWnd != NULL ? pTabWnd->GetStripStyle() : 0; }

}  // namespace

void CExtPaintManager::GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                          INT& nMarginAfter, INT& nMarginAcross) {
  nMarginBefore = kMarginBefore;
  nMarginAfter = kMarginAfter;
  // Groups keep the strip's own margin across.
  if ((StripStyle(pTabWnd) & CExtTabWnd::STYLE_GROUPED) == 0) nMarginAcross = kMarginAcross;
}

void CExtPaintManagerStudio2005::GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                                    INT& nMarginAfter, INT& nMarginAcross) {
  nMarginBefore = (StripStyle(pTabWnd) & CExtTabWnd::STYLE_GROUPED) != 0 ? 3 : 0;
  nMarginAfter = kMarginAfter;
  nMarginAcross = kMarginAcross;
}

void CExtPaintManager::AdjustTabItemSize(CExtTabWnd* /*pTabWnd*/, CObject* /*pTabItem*/,
                                         CDC& /*dc*/, SIZE& /*sizeItem*/) {}

void CExtPaintManagerStudio2005::AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                                   CDC& /*dc*/, SIZE& sizeItem) {
  switch (m_nDragStyle) {
    case 1:
    case 3:
      return;
    case 2:
      break;
    default:
      AfxThrowNotSupportedException();
  }
  // Sloped tabs: the ends of the strip take the overhang of their slopes.
  enum { kSlopeOverhang = 12, kSlopedThickness = 19 };
  const bool bHorizontal = pTabWnd == NULL || pTabWnd->IsHorizontal();
  // The item's place in its strip; an item the strip does not hold is no end.
  INT nIndex = -1;
  const INT nCount = pTabWnd != NULL ? pTabWnd->GetItemCount() : 0;
  for (INT i = 0; i < nCount && nIndex < 0; ++i)
    if (static_cast<CObject*>(pTabWnd->GetItem(i)) == pTabItem) nIndex = i;
  const bool bEnd = nIndex >= 0 && (nIndex == 0 || nIndex == nCount - 1);
  if (bHorizontal) {
    if (bEnd) sizeItem.cx += kSlopeOverhang;
    sizeItem.cy = kSlopedThickness;
  } else {
    if (bEnd) sizeItem.cy += kSlopeOverhang;
    sizeItem.cx = kSlopedThickness;
  }
}

void CExtPaintManager::GetOneNoteTabItemColors(bool bSelected, bool bHover, bool bEnabled,
                                               COLORREF& clrBorderLight,
                                               COLORREF& clrBorderDark,
                                               COLORREF& clrBkgndLight,
                                               COLORREF& clrBkgndDark, COLORREF& clrText) {
  if (bHover && bEnabled) {
    clrBorderLight = clrBorderDark = clrText = RGB(0, 0, 128);
    clrBkgndLight = RGB(233, 233, 244);
    clrBkgndDark = RGB(179, 179, 217);
    return;
  }
  clrText = ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, this, 0);
  clrBorderLight = ColorByIndex(bSelected ? COLOR_WINDOW : COLOR_BTNFACE, this, 0);
  clrBorderDark = ColorByIndex(COLOR_BTNSHADOW, this, 0);
  clrBkgndLight = clrBkgndDark = ColorByIndex(COLOR_BTNFACE, this, 0);
}

void CExtPaintManagerOffice2003::GetOneNoteTabItemColors(bool bSelected, bool bHover,
                                                         bool bEnabled,
                                                         COLORREF& clrBorderLight,
                                                         COLORREF& clrBorderDark,
                                                         COLORREF& clrBkgndLight,
                                                         COLORREF& clrBkgndDark,
                                                         COLORREF& clrText) {
  const INT nScheme = GetVisualStyleColorScheme();
  const bool bScheme = nScheme >= 1 && nScheme <= 3;
  if (bHover && bEnabled && !bScheme) {
    CExtPaintManager::GetOneNoteTabItemColors(bSelected, bHover, bEnabled, clrBorderLight,
                                              clrBorderDark, clrBkgndLight, clrBkgndDark,
                                              clrText);
    return;
  }
  // Blue, olive and silver schemes.
  static const COLORREF kHoverBorder[3] = {RGB(0, 0, 128), RGB(63, 93, 56), RGB(75, 75, 111)};
  static const COLORREF kBorder[3] = {RGB(0, 53, 154), RGB(96, 119, 107), RGB(118, 116, 146)};
  if (bHover && bEnabled) {
    clrBorderLight = clrBorderDark = kHoverBorder[nScheme - 1];
    clrText = RGB(0, 0, 0);
    clrBkgndLight = RGB(255, 249, 237);
    clrBkgndDark = RGB(255, 238, 194);
    return;
  }
  clrText = ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, this, 0);
  clrBorderLight = ColorByIndex(bSelected || nScheme != 0 ? COLOR_WINDOW : COLOR_BTNFACE, this, 0);
  clrBkgndLight = clrBkgndDark = ColorByIndex(COLOR_BTNFACE, this, 0);
  clrBorderDark = bScheme ? kBorder[nScheme - 1] : ColorByIndex(COLOR_BTNSHADOW, this, 0);
}

void CExtPaintManagerStudio2005::GetOneNoteTabItemColors(bool bSelected, bool bHover,
                                                         bool bEnabled,
                                                         COLORREF& clrBorderLight,
                                                         COLORREF& clrBorderDark,
                                                         COLORREF& clrBkgndLight,
                                                         COLORREF& clrBkgndDark,
                                                         COLORREF& clrText) {
  CExtPaintManager::GetOneNoteTabItemColors(bSelected, bHover, bEnabled, clrBorderLight,
                                            clrBorderDark, clrBkgndLight, clrBkgndDark, clrText);
}

void CExtPaintManager::GetFlatTabItemColors(bool bSelected, bool /*bHover*/, bool bEnabled,
                                            COLORREF& clrBorder, COLORREF& clrBkgndLight,
                                            COLORREF& clrBkgndDark, COLORREF& clrText) {
  clrText = ColorByIndex(!bEnabled ? COLOR_BTNSHADOW : bSelected ? COLOR_WINDOWTEXT : COLOR_BTNTEXT,
                         this, 0);
  clrBorder = ColorByIndex(COLOR_BTNSHADOW, this, 0);
  clrBkgndDark = ColorByIndex(bSelected ? COLOR_WINDOW : COLOR_3DLIGHT, this, 0);
  clrBkgndLight = clrBkgndDark;
}

void CExtPaintManagerOffice2003::GetFlatTabItemColors(bool bSelected, bool bHover,
                                                      bool bEnabled, COLORREF& clrBorder,
                                                      COLORREF& clrBkgndLight,
                                                      COLORREF& clrBkgndDark, COLORREF& clrText) {
  CExtPaintManager::GetFlatTabItemColors(bSelected, bHover, bEnabled, clrBorder, clrBkgndLight,
                                         clrBkgndDark, clrText);
  if (!bSelected && GetVisualStyleColorScheme() != 0)
    clrBkgndLight = ColorByIndex(COLOR_BTNHIGHLIGHT, this, 0);
}

// Strip background and border -------------------------------------------------------

namespace {

// The strip's client area, and outside group mode the band next to the
// items with its one-pixel edge: light toward the top or left, dark else.
void DrawPlainStripBackground(CExtPaintManager& pm, CDC& dc, const RECT& rcClient,
                              const RECT& rcTabNearBorderArea, DWORD dwOrientation,
                              bool bGroupedMode, COLORREF clrFill, INT nEdgeArea, INT nEdgeDark,
                              CObject* pHelperSrc, LPARAM lParam) {
  const bool bLightEdge = dwOrientation == kOrientTop || dwOrientation == kOrientLeft;
  CExtPaintManager::FillRectWithEdge(
      dc, rcClient, NULL, rcTabNearBorderArea, (INT)dwOrientation, bGroupedMode, clrFill,
      pm.ColorByIndex(nEdgeArea, pHelperSrc, lParam),
      pm.ColorByIndex(bLightEdge ? COLOR_BTNHIGHLIGHT : nEdgeDark, pHelperSrc, lParam));
}

}  // namespace

void CExtPaintManager::DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                              const RECT& /*rcTabItemsArea*/,
                                              const RECT& rcTabNearBorderArea,
                                              DWORD dwOrientation, bool bGroupedMode,
                                              CObject* pHelperSrc, LPARAM lParam) {
  // Outside group mode the tabs' highlight texts stand on the strip: the shadow, darkened where
  // they would not read on it as labels (unreadable pair).
  const COLORREF clrFill =
      bGroupedMode ? ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam)
                   : CExtColorContrast::ReadableInk(
                         ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam),
                         ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam), CExtColorContrast::kMinLabel);
  DrawPlainStripBackground(*this, dc, rcClient, rcTabNearBorderArea, dwOrientation, bGroupedMode,
                           clrFill, COLOR_BTNFACE, COLOR_3DDKSHADOW, pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawTabStripBackground(CDC& dc, const RECT& rcClient,
                                                const RECT& /*rcTabItemsArea*/,
                                                const RECT& rcTabNearBorderArea,
                                                DWORD dwOrientation, bool bGroupedMode,
                                                CObject* pHelperSrc, LPARAM lParam) {
  DrawPlainStripBackground(*this, dc, rcClient, rcTabNearBorderArea, dwOrientation, bGroupedMode,
                           ColorByIndex(DeviceBitsPerPixel(dc) > 8 ? 2001 : 2000, pHelperSrc, lParam),
                           2000, COLOR_BTNSHADOW, pHelperSrc, lParam);
}

// The Office 2003 family's strip shows its part of the frame's docking-area
// gradient when it belongs to the frame's layout (an MDI strip, a docking
// container, an auto-hide area); false for every other strip.
bool tabs_detail::DrawOffice2003StripBackground(CExtPaintManager& pm, CDC& dc,
                                                const RECT& rcClient,
                                                const RECT& rcTabNearBorderArea,
                                                DWORD dwOrientation, bool bGroupedMode,
                                                CObject* pHelperSrc, COLORREF clrBand) {
  CExtTabWnd* pTabs = AsTabWnd(pHelperSrc);
  if (pTabs == NULL || DeviceBitsPerPixel(dc) <= 8) return false;
  if (!pTabs->IsFrameLayoutMember() && !pTabs->IsMdiTabStrip() &&
      !pTabs->IsKindOf(RUNTIME_CLASS(CExtDynTabWnd)) &&
      !pTabs->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideArea)))
    return false;

  if (!pm.DrawWindowBackground(true, dc, pTabs, 0)) {
    CRect rcDockArea(0, 0, 0, 0);
    if (pTabs->GetSafeHwnd() != NULL) {
      CWnd* pFrame = (CWnd*)pTabs->GetParentFrame();
      if (pFrame == NULL) pFrame = pTabs->GetParent();
      if (pFrame != NULL) {
        pFrame->GetClientRect(&rcDockArea);
        pFrame->MapWindowPoints(pTabs, &rcDockArea);
      }
    }
    pm.DrawDockAreaBackground(true, dc, rcDockArea, rcClient, 0);
  }
  if (bGroupedMode) return true;
  const CRect rcBand(rcTabNearBorderArea);
  FillSolidIfAny(dc, rcBand, clrBand);
  FillSolidIfAny(dc, EdgeLine(rcBand, dwOrientation),
                 pm.ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, 0));
  return true;
}

void CExtPaintManagerOffice2003::DrawTabStripBackground(
    CDC& dc, const RECT& rcClient, const RECT& rcTabItemsArea, const RECT& rcTabNearBorderArea,
    DWORD dwOrientation, bool bGroupedMode, CObject* pHelperSrc, LPARAM lParam) {
  if (tabs_detail::DrawOffice2003StripBackground(*this, dc, rcClient, rcTabNearBorderArea,
                                                 dwOrientation, bGroupedMode, pHelperSrc,
                                                 ColorByIndex(1000, pHelperSrc, lParam)))
    return;
  CExtPaintManagerXP::DrawTabStripBackground(dc, rcClient, rcTabItemsArea, rcTabNearBorderArea,
                                             dwOrientation, bGroupedMode, pHelperSrc, lParam);
}

void CExtPaintManagerStudio2005::DrawTabStripBackground(
    CDC& dc, const RECT& rcClient, const RECT& rcTabItemsArea, const RECT& rcTabNearBorderArea,
    DWORD dwOrientation, bool bGroupedMode, CObject* pHelperSrc, LPARAM lParam) {
  CExtTabWnd* pTabs = tabs_detail::AsTabWnd(pHelperSrc);
  const COLORREF clrBand = pTabs != NULL && pTabs->GetSelectedIndex() >= 0
                               ? kStudioSelectedBand
                               : ColorByIndex(1000, pHelperSrc, lParam);
  if (tabs_detail::DrawOffice2003StripBackground(*this, dc, rcClient, rcTabNearBorderArea,
                                                 dwOrientation, bGroupedMode, pHelperSrc,
                                                 clrBand))
    return;
  CExtPaintManagerXP::DrawTabStripBackground(dc, rcClient, rcTabItemsArea, rcTabNearBorderArea,
                                             dwOrientation, bGroupedMode, pHelperSrc, lParam);
}

namespace {

// The strip border's line beside the reference rectangle, across the area.
void DrawStripBorderLine(CExtPaintManager& pm, CDC& dc, const CRect& rcArea,
                         const CRect& rcReference, DWORD dwOrientation, bool bStudio) {
  CRect rcLine;
  INT nColor = COLOR_BTNSHADOW;
  switch (dwOrientation) {
    case kOrientTop:
      rcLine.SetRect(rcArea.left, rcReference.bottom, rcArea.right, rcReference.bottom + 1);
      nColor = bStudio ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
      break;
    case kOrientBottom:
      rcLine.SetRect(rcArea.left, rcReference.top - 1, rcArea.right, rcReference.top);
      break;
    case kOrientLeft:
      rcLine.SetRect(rcReference.right, rcArea.top, rcReference.right + 1, rcArea.bottom);
      nColor = bStudio ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
      break;
    case kOrientRight:
      rcLine.SetRect(rcReference.left - 1, rcArea.top, rcReference.left, rcArea.bottom);
      break;
    default:
      return;  // no such side: no line
  }
  FillSolidIfAny(dc, rcLine, pm.ColorByIndex(nColor, NULL, 0));
}

void DrawStripBorder(CExtPaintManager& pm, CDC& dc, const RECT& rcArea, const RECT& rcReference,
                     DWORD dwOrientation, CObject* pHelperSrc, LPARAM lParam, bool bStudio) {
  if (tabs_detail::AsTabWnd(pHelperSrc) == NULL) return;
  if (!pm.DrawWindowBackground(true, dc, pHelperSrc, lParam))
    FillSolidIfAny(dc, CRect(rcArea), pm.ColorByIndex(1000, NULL, 0));
  DrawStripBorderLine(pm, dc, CRect(rcArea), CRect(rcReference), dwOrientation, bStudio);
}

}  // namespace

void CExtPaintManager::DrawTabStripBorder(CDC& dc, const RECT& rcArea, const RECT& rcReference,
                                          const RECT& /*rcUnused*/, DWORD dwOrientation,
                                          bool /*bUnused*/, CObject* pHelperSrc,
                                          LPARAM lParam) {
  DrawStripBorder(*this, dc, rcArea, rcReference, dwOrientation, pHelperSrc, lParam, false);
}

void CExtPaintManagerStudio2005::DrawTabStripBorder(CDC& dc, const RECT& rcArea,
                                                    const RECT& rcReference,
                                                    const RECT& /*rcUnused*/,
                                                    DWORD dwOrientation, bool /*bUnused*/,
                                                    CObject* pHelperSrc, LPARAM lParam) {
  DrawStripBorder(*this, dc, rcArea, rcReference, dwOrientation, pHelperSrc, lParam, true);
}

namespace {

// The frame round a tabbed client area or a tab page container: sunken in
// the Office 2000 look, one shadow line in the XP family.
void DrawTabbedAreaFrame(CExtPaintManager& pm, CDC& dc, const RECT& rc, bool bFlat,
                         CObject* pHelperSrc, LPARAM lParam) {
  const COLORREF clrShadow = pm.ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  dc.Draw3dRect(&rc, clrShadow,
                bFlat ? clrShadow : pm.ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam));
}

}  // namespace

void CExtPaintManager::DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                          LPARAM lParam) {
  DrawTabbedAreaFrame(*this, dc, rc, false, pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawTabClientFrame(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                            LPARAM lParam) {
  DrawTabbedAreaFrame(*this, dc, rc, true, pHelperSrc, lParam);
}

// The tab page container frames its pages like a tabbed client area.
void CExtPaintManager::DrawContainerBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                           LPARAM lParam) {
  DrawTabbedAreaFrame(*this, dc, rc, false, pHelperSrc, lParam);
}

void CExtPaintManagerXP::DrawContainerBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                             LPARAM lParam) {
  DrawTabbedAreaFrame(*this, dc, rc, true, pHelperSrc, lParam);
}

// Strip buttons ---------------------------------------------------------------------

void CExtPaintManager::DrawTabButtonFrame(CDC& dc, const RECT& rcButton, LONG nHitCode,
                                          bool /*bTopLeft*/, bool bHorizontal, bool bEnabled,
                                          bool bHover, bool bPushed, bool /*bGroupedMode*/,
                                          COLORREF clrGlyph, COLORREF clrTopLeft,
                                          COLORREF clrBottomRight, bool bNoFrame) {
  INT nGlyph = -1;
  switch (nHitCode) {
    // Scroll buttons show hollow arrows while they cannot scroll.
    case kHitPrevious:
      nGlyph = bHorizontal ? (bEnabled ? STOCK_GLYPH_ARROW_LEFT : STOCK_GLYPH_HOLLOW_ARROW_LEFT)
                           : (bEnabled ? STOCK_GLYPH_ARROW_UP : STOCK_GLYPH_HOLLOW_ARROW_UP);
      break;
    case kHitNext:
      nGlyph = bHorizontal ? (bEnabled ? STOCK_GLYPH_ARROW_RIGHT : STOCK_GLYPH_HOLLOW_ARROW_RIGHT)
                           : (bEnabled ? STOCK_GLYPH_ARROW_DOWN : STOCK_GLYPH_HOLLOW_ARROW_DOWN);
      break;
    case kHitHelp: nGlyph = STOCK_GLYPH_HELP; break;
    case kHitClose: nGlyph = STOCK_GLYPH_CLOSE; break;
    case kHitTabList: nGlyph = STOCK_GLYPH_OPTIONS_ARROW; break;
    case kHitHome: nGlyph = bHorizontal ? STOCK_GLYPH_SCROLL_FIRST : STOCK_GLYPH_SCROLL_TOP; break;
    case kHitEnd: nGlyph = bHorizontal ? STOCK_GLYPH_SCROLL_LAST : STOCK_GLYPH_SCROLL_BOTTOM; break;
    default: break;  // no glyph
  }
  if (nGlyph >= 0) {
    const COLORREF colors[2] = {0, clrGlyph};
    g_PaintManagerHolder.GetManager()->DrawIndexedGlyphCentered(dc, rcButton,
                                                                *g_StockGlyphs[nGlyph], colors);
  }
  if (!bNoFrame && (bHover || bPushed)) dc.Draw3dRect(&rcButton, clrTopLeft, clrBottomRight);
}

void CExtPaintManager::DrawTabStripButton(CDC& dc, const RECT& rcButton, LONG nHitCode,
                                          bool bTopLeft, bool bHorizontal, bool bEnabled,
                                          bool bHover, bool bPushed, bool bGroupedMode,
                                          CObject* pHelperSrc, LPARAM lParam, bool bNoFrame) {
  const COLORREF clrLight = ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam);
  const COLORREF clrDark = ColorByIndex(COLOR_3DDKSHADOW, pHelperSrc, lParam);
  DrawTabButtonFrame(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled, bHover, bPushed,
                     bGroupedMode,
                     ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pHelperSrc, lParam),
                     bPushed ? clrDark : clrLight, bPushed ? clrLight : clrDark, bNoFrame);
}

void CExtPaintManagerStudio2005::DrawTabStripButton(CDC& dc, const RECT& rcButton,
                                                    LONG nHitCode, bool bTopLeft,
                                                    bool bHorizontal, bool bEnabled, bool bHover,
                                                    bool bPushed, bool bGroupedMode,
                                                    CObject* pHelperSrc, LPARAM lParam,
                                                    bool /*bNoFrame*/) {
  // A face instead of the 3D frame, and only while the button can act.
  if (bEnabled && (bHover || bPushed)) {
    PUSH_BUTTON_DRAW_INFO pbi;
    pbi.Init(pHelperSrc, bHorizontal, rcButton, _T(""), NULL, false, bHover, bPushed, false, true,
             false, false, false, 0, NULL, false, 0, false);
    DrawPushButton(dc, pbi);
  }
  CExtPaintManager::DrawTabStripButton(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled,
                                       bHover, bPushed, bGroupedMode, pHelperSrc, lParam, true);
}

// Tab items, Office 2000 and XP looks -------------------------------------------------

namespace {

// The default colours of a rectangular tab item, by look and mode.
struct TabItemColors {
  INT nTextSelected, nTextNormal, nTextDisabledSelected, nTextDisabled;
  INT nFill, nLight, nDark, nSeparator;
};

const TabItemColors kBaseColors = {COLOR_BTNTEXT,   COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,
                                   COLOR_BTNFACE,   COLOR_BTNFACE,      COLOR_BTNHIGHLIGHT,
                                   COLOR_3DDKSHADOW, COLOR_3DLIGHT};
const TabItemColors kBaseGroupColors = {COLOR_BTNTEXT,   COLOR_BTNTEXT,   COLOR_BTNSHADOW,
                                        COLOR_BTNSHADOW, COLOR_BTNFACE,   COLOR_BTNSHADOW,
                                        COLOR_BTNSHADOW, COLOR_BTNSHADOW};
const TabItemColors kXpColors = {COLOR_BTNTEXT,    COLOR_BTNSHADOW,    COLOR_BTNSHADOW,
                                 COLOR_BTNSHADOW,  2000,               COLOR_BTNHIGHLIGHT,
                                 COLOR_3DDKSHADOW, COLOR_BTNSHADOW};
const TabItemColors& kXpGroupColors = kBaseGroupColors;

void DrawRectangularTabItem(CExtPaintManager& pm, const TabItemColors& colors, CDC& dc,
                            const RECT& rcTabItemsArea, bool bTopLeft, bool bHorizontal,
                            bool bSelected, bool bCenteredText, bool bGroupedMode,
                            bool bInGroupActive, bool bInvertedVerticalText, const RECT& rcItem,
                            INT nTextWidth, INT nTextHeight, HFONT hFont, LPCTSTR lpszText,
                            CExtCmdIcon* pIcon, CObject* pHelperSrc, LPARAM lParam,
                            COLORREF clrText, COLORREF clrFill, COLORREF clrLight,
                            COLORREF clrDark, COLORREF clrSeparator) {
  const bool bEnabled = tabs_detail::IsTabItemEnabled(pHelperSrc, lParam);
  auto Default = [&](COLORREF clr, INT nId) {
    return clr != kNoColor ? clr : pm.ColorByIndex(nId, pHelperSrc, lParam);
  };
  const INT nText = bEnabled ? (bSelected ? colors.nTextSelected : colors.nTextNormal)
                             : (bSelected ? colors.nTextDisabledSelected : colors.nTextDisabled);
  if (clrText == kNoColor && bEnabled && !bSelected && !bGroupedMode && &colors == &kXpColors) {
    // The shadow text of an idle tab, darkened where it would not read on the strip (unreadable
    // pair); a label's ratio, as just 3 : 1 left the idle tabs faint beside the selected one.
    clrText = CExtColorContrast::ReadableInk(
        pm.ColorByIndex(nText, pHelperSrc, lParam),
        pm.ColorByIndex(DeviceBitsPerPixel(dc) > 8 ? 2001 : 2000, pHelperSrc, lParam),
        pm.ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam), CExtColorContrast::kMinLabel);
  }
  CExtPaintManager::DrawTabItemShape(
      dc, rcTabItemsArea, bTopLeft, bHorizontal, bSelected, bEnabled, bCenteredText,
      bGroupedMode, bInGroupActive, bInvertedVerticalText,
      tabs_detail::IsTabIconUsable(pIcon, pHelperSrc), rcItem, nTextWidth, nTextHeight, hFont,
      lpszText, pIcon, Default(clrText, nText), Default(clrFill, colors.nFill),
      Default(clrLight, colors.nLight), Default(clrDark, colors.nDark),
      Default(clrSeparator, colors.nSeparator), !tabs_detail::IsBarButton(pHelperSrc));
}

}  // namespace

void CExtPaintManager::DrawTabItem(CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft,
                                   bool bHorizontal, bool bSelected, bool bCenteredText,
                                   bool bGroupedMode, bool bInGroupActive,
                                   bool bInvertedVerticalText, const RECT& rcItem,
                                   INT nTextWidth, INT nTextHeight, HFONT hFont,
                                   LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* pHelperSrc,
                                   LPARAM lParam, COLORREF clrText, COLORREF clrFill,
                                   COLORREF clrLight, COLORREF clrDark,
                                   COLORREF clrSeparator) {
  DrawRectangularTabItem(*this, bGroupedMode ? kBaseGroupColors : kBaseColors, dc,
                         rcTabItemsArea, bTopLeft, bHorizontal, bSelected, bCenteredText,
                         bGroupedMode, bInGroupActive, bInvertedVerticalText, rcItem, nTextWidth,
                         nTextHeight, hFont, lpszText, pIcon, pHelperSrc, lParam, clrText,
                         clrFill, clrLight, clrDark, clrSeparator);
}

void CExtPaintManagerXP::DrawTabItem(CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft,
                                     bool bHorizontal, bool bSelected, bool bCenteredText,
                                     bool bGroupedMode, bool bInGroupActive,
                                     bool bInvertedVerticalText, const RECT& rcItem,
                                     INT nTextWidth, INT nTextHeight, HFONT hFont,
                                     LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* pHelperSrc,
                                     LPARAM lParam, COLORREF clrText, COLORREF clrFill,
                                     COLORREF clrLight, COLORREF clrDark,
                                     COLORREF clrSeparator) {
  DrawRectangularTabItem(*this, bGroupedMode ? kXpGroupColors : kXpColors, dc, rcTabItemsArea,
                         bTopLeft, bHorizontal, bSelected, bCenteredText, bGroupedMode,
                         bInGroupActive, bInvertedVerticalText, rcItem, nTextWidth, nTextHeight,
                         hFont, lpszText, pIcon, pHelperSrc, lParam, clrText, clrFill, clrLight,
                         clrDark, clrSeparator);
}

void CExtPaintManager::DrawTabItemShape(
    CDC& dc, const RECT& /*rcTabItemsArea*/, bool bTopLeft, bool bHorizontal, bool bSelected,
    bool bEnabled, bool bCenteredText, bool bGroupedMode, bool bInGroupActive,
    bool bInvertedVerticalText, bool bIconUsable, const RECT& rcItem, INT nTextWidth,
    INT nTextHeight, HFONT hFont, LPCTSTR lpszText, CExtCmdIcon* pIcon, COLORREF clrText,
    COLORREF clrFill, COLORREF clrLight, COLORREF clrDark, COLORREF clrSeparator,
    bool /*bNotBarButton*/) {
  const CRect rcTab(rcItem);
  const DWORD dwOrientation = bHorizontal ? (bTopLeft ? kOrientTop : kOrientBottom)
                                          : (bTopLeft ? kOrientLeft : kOrientRight);
  HDC hDC = dc.GetSafeHdc();

  // Body
  if (bGroupedMode) {
    // A framed button.
    CRect R = rcTab;
    if (bHorizontal) {
      R.right += 1;
      R.InflateRect(0, 2);
    } else {
      R.bottom += 1;
      R.InflateRect(2, 0);
    }
    if (clrFill != kNoColor) FillSolidIfAny(dc, R, clrFill);
    if (clrLight != kNoColor && clrDark != kNoColor && !R.IsRectEmpty())
      dc.Draw3dRect(&R, clrLight, clrDark);
  } else if (bSelected) {
    // Open toward the strip's body, one pixel over the leading neighbour.
    CRect R = rcTab;
    switch (dwOrientation) {
      case kOrientTop: R.InflateRect(1, 0, 0, 1); break;
      case kOrientBottom: R.InflateRect(1, 1, 0, 0); break;
      case kOrientLeft: R.InflateRect(0, 1, 1, 0); break;
      case kOrientRight: R.InflateRect(1, 1, 0, 0); break;
      default: break;
    }
    if (clrLight != kNoColor && clrDark != kNoColor) {
      const INT L = R.left, T = R.top, Rt = R.right, B = R.bottom;
      CPen penLight, penDark;
      if (penLight.CreatePen(PS_SOLID, 1, clrLight) && penDark.CreatePen(PS_SOLID, 1, clrDark)) {
        CExtDcSelectScope pen(hDC, penLight.GetSafeHandle());
        switch (dwOrientation) {
          case kOrientTop:
            dc.MoveTo(L, B); dc.LineTo(L, T); dc.LineTo(Rt, T);
            ::SelectObject(hDC, penDark.GetSafeHandle());
            dc.MoveTo(Rt - 1, T); dc.LineTo(Rt - 1, B - 1);
            break;
          case kOrientBottom:
            dc.MoveTo(L, T - 1); dc.LineTo(L, B);
            ::SelectObject(hDC, penDark.GetSafeHandle());
            dc.MoveTo(L, B - 1); dc.LineTo(Rt - 1, B - 1); dc.LineTo(Rt - 1, T - 1);
            break;
          case kOrientLeft:
            dc.MoveTo(Rt - 1, T); dc.LineTo(L, T); dc.LineTo(L, B);
            ::SelectObject(hDC, penDark.GetSafeHandle());
            dc.MoveTo(L, B - 1); dc.LineTo(Rt - 1, B - 1);
            break;
          case kOrientRight:
            dc.MoveTo(L, T); dc.LineTo(Rt, T);
            ::SelectObject(hDC, penDark.GetSafeHandle());
            dc.MoveTo(Rt - 1, T); dc.LineTo(Rt - 1, B - 1); dc.LineTo(L, B - 1);
            break;
          default:
            break;
        }
      }
    }
    switch (dwOrientation) {
      case kOrientTop: R.DeflateRect(1, 1, 1, 0); break;
      case kOrientBottom: R.DeflateRect(1, 0, 1, 1); break;
      case kOrientLeft: R.DeflateRect(1, 1, 0, 1); break;
      case kOrientRight: R.DeflateRect(0, 1, 1, 1); break;
      default: break;
    }
    if (clrFill != kNoColor) FillSolidIfAny(dc, R, clrFill);
  } else if (clrSeparator != kNoColor) {
    if (bHorizontal)
      FillSolidIfAny(dc, CRect(rcTab.right - 1, rcTab.top + 2, rcTab.right, rcTab.bottom - 2),
                     clrSeparator);
    else
      FillSolidIfAny(dc, CRect(rcTab.left + 2, rcTab.bottom - 1, rcTab.right - 2, rcTab.bottom),
                     clrSeparator);
  }

  // Content
  CRect rcContent = rcTab;
  rcContent.DeflateRect(kItemInset, kItemInset);
  tabs_detail::TabItemContent item(bHorizontal, bEnabled, bCenteredText, bGroupedMode,
                                   bInGroupActive, bInvertedVerticalText, nTextWidth, nTextHeight,
                                   hFont, lpszText, pIcon, clrText);
  item.bIconUsable = bIconUsable && pIcon != NULL;
  // A ribbon tab narrowed below its text ends it with an ellipsis too: cut
  // without one, "Home" read as "Hor".
  item.bEndEllipsis = true;
  tabs_detail::DrawTabItemContent(*g_PaintManagerHolder.GetManager(), dc, rcContent, item);
}
