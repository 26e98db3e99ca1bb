// CExtPaintManagerNativeXP: tab strips. The style draws only tabs that open
// downwards from the top; bottom, left and right tabs are drawn into a turned
// copy of what lies under them and turned back.
//
// A strip in group mode keeps the base look: the queries, margins and sizes
// below answer for it as without visual styles.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <algorithm>

using namespace native_detail;

namespace {

// Item height when the style cannot tell the tab's size.
const INT kDefaultTabItemHeight = 18;

bool IsGrouped(const CExtTabWnd* pTabWnd) {
  return pTabWnd != NULL && (pTabWnd->GetStripStyle() & CExtTabWnd::STYLE_GROUPED) != 0;
}

// Draws a part of the open class into the rectangle turned by an angle (0,
// 90, 180 or 270 degrees): the device context's contents under the
// rectangle are turned, the part is drawn upright over them, and the result
// is turned back, so that what shows around the part's rounded corners is
// preserved.
void DrawTurned(CDC& dc, const ThemeScope& theme, int nPart, int nState,
                const CRect& rc, int nAngle) {
  if (nAngle == 0) {
    theme.Draw(dc, nPart, nState, rc);
    return;
  }
  CExtBitmap under, turned;
  if (!under.CaptureFromDc(dc, rc) ||
      !turned.CopyRotated(under, nAngle, 1, rc.Width(), rc.Height(), false, false))
    return;
  const CSize sizeTurned = turned.GetSize();
  HDC hMemory = ::CreateCompatibleDC(dc);
  HBITMAP hTurned = turned.CreateBitmapForDc(hMemory);
  if (hMemory == NULL || hTurned == NULL) {
    if (hTurned != NULL) ::DeleteObject(hTurned);
    if (hMemory != NULL) ::DeleteDC(hMemory);
    return;
  }
  {
    const HGDIOBJ hOld = ::SelectObject(hMemory, hTurned);
    theme.Draw(hMemory, nPart, nState, CRect(0, 0, sizeTurned.cx, sizeTurned.cy));
    ::SelectObject(hMemory, hOld);
  }
  ::DeleteDC(hMemory);
  CExtBitmap drawn, back;
  const bool bOk = drawn.AssignFromBitmapHandleWhole(hTurned) &&
                   back.CopyRotated(drawn, 360 - nAngle, 1, sizeTurned.cx, sizeTurned.cy,
                                    false, false);
  ::DeleteObject(hTurned);
  if (bOk) back.DrawWhole(dc, rc, SRCCOPY);
}

}  // namespace

// Strip queries ---------------------------------------------------------------------------

bool CExtPaintManagerNativeXP::IsTabStripNativeThemed(CExtTabWnd* pTabWnd,
                                                      LPARAM /*lParam*/) {
  return !IsGrouped(pTabWnd) && IsThemed();
}

void CExtPaintManagerNativeXP::GetTabStripMargins(CExtTabWnd* pTabWnd, INT& nMarginBefore,
                                                  INT& nMarginAfter, INT& nMarginAcross) {
  if (IsGrouped(pTabWnd) || !IsThemed()) {
    CExtPaintManager::GetTabStripMargins(pTabWnd, nMarginBefore, nMarginAfter,
                                         nMarginAcross);
    return;
  }
  nMarginBefore = nMarginAfter = nMarginAcross = 0;
}

bool CExtPaintManagerNativeXP::GetTabStripOuterGap(INT& nGap, DWORD dwOrientation,
                                                   CExtTabWnd* pTabWnd) {
  if (!IsThemed() || (pTabWnd != NULL && pTabWnd->IsOneNoteTabStrip()))
    return CExtPaintManager::GetTabStripOuterGap(nGap, dwOrientation, pTabWnd);
  nGap = 1;
  return true;
}

void CExtPaintManagerNativeXP::AdjustTabItemSize(CExtTabWnd* pTabWnd, CObject* pTabItem,
                                                 CDC& dc, SIZE& sizeItem) {
  if (IsGrouped(pTabWnd) || !IsThemed()) {
    CExtPaintManager::AdjustTabItemSize(pTabWnd, pTabItem, dc, sizeItem);
    return;
  }
  SIZE sizePart = {0, 0};
  {
    ThemeScope theme(NULL, L"TAB");
    if (!theme.PartSize(dc, TABP_TABITEM, TIS_NORMAL, sizePart))
      sizePart.cy = kDefaultTabItemHeight;
  }
  const bool bHorizontal = pTabWnd == NULL || pTabWnd->IsHorizontal();
  if (bHorizontal) {
    sizeItem.cy = sizePart.cy;
    sizeItem.cx += 4;
  } else {
    sizeItem.cx = sizePart.cy;
    sizeItem.cy += 4;
  }
}

// Strip background and frame ---------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawTabClientFrame(CDC& dc, const RECT& rc,
                                                  CObject* pHelperSrc, LPARAM lParam) {
  CExtTabWnd* pTabWnd = NATIVE_DOWNCAST(CExtTabWnd, pHelperSrc);
  if (!(IsThemed() && pTabWnd != NULL && !pTabWnd->IsOneNoteTabStrip())) {
    dc.Draw3dRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam),
                  ColorByIndex(COLOR_BTNHIGHLIGHT, pHelperSrc, lParam));
  }
  DrawWindowBackground(false, dc, pHelperSrc, lParam);
}

void CExtPaintManagerNativeXP::DrawTabStripBackground(
    CDC& dc, const RECT& rcClient, const RECT& rcTabItemsArea,
    const RECT& rcTabNearBorderArea, DWORD dwOrientation, bool bGroupedMode,
    CObject* pHelperSrc, LPARAM lParam) {
  CExtTabWnd* pTabWnd = NATIVE_DOWNCAST(CExtTabWnd, pHelperSrc);
  if (bGroupedMode || pHelperSrc == NULL || !IsThemed()) {
    CExtPaintManager::DrawTabStripBackground(dc, rcClient, rcTabItemsArea,
                                             rcTabNearBorderArea, dwOrientation,
                                             bGroupedMode, pHelperSrc, lParam);
    return;
  }
  DrawWindowBackground(true, dc, pTabWnd, 0);

  // One line along the tab side of the pane, in the edit border's colour.
  CRect rcLine = rcTabNearBorderArea;
  switch (dwOrientation) {
    case CExtTabWnd::ORIENT_TOP:
      rcLine.bottom = rcLine.top + 1;
      break;
    case CExtTabWnd::ORIENT_BOTTOM:
      rcLine.top = rcLine.bottom - 1;
      break;
    case CExtTabWnd::ORIENT_LEFT:
      rcLine.right = rcLine.left + 1;
      break;
    case CExtTabWnd::ORIENT_RIGHT:
      rcLine.left = rcLine.right - 1;
      break;
    default:
      return;
  }
  COLORREF clrLine = COLORREF(-1);
  {
    ThemeScope theme(WindowOf(pTabWnd), L"EDIT");
    theme.Color(EP_EDITTEXT, 0, TMT_BORDERCOLOR, clrLine);
  }
  // A style without the colour gets the shadow line of the classic pane.
  if (clrLine == COLORREF(-1)) clrLine = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  dc.FillSolidRect(rcLine, clrLine);
}

// Tab item -----------------------------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawTabItem(
    CDC& dc, const RECT& rcTabItemsArea, bool bTopLeft, bool bHorizontal, bool bSelected,
    bool bCenteredText, bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
    const RECT& rcItem, INT nTextWidth, INT nTextHeight, HFONT hFont, LPCTSTR lpszText,
    CExtCmdIcon* pIcon, CObject* pHelperSrc, LPARAM lParam, COLORREF clrText,
    COLORREF clrFill, COLORREF clrLight, COLORREF clrDark, COLORREF clrSeparator) {
  if (bGroupedMode || !IsThemed()) {
    CExtPaintManager::DrawTabItem(dc, rcTabItemsArea, bTopLeft, bHorizontal, bSelected,
                                  bCenteredText, bGroupedMode, bInGroupActive,
                                  bInvertedVerticalText, rcItem, nTextWidth, nTextHeight,
                                  hFont, lpszText, pIcon, pHelperSrc, lParam, clrText,
                                  clrFill, clrLight, clrDark, clrSeparator);
    return;
  }
  // The item's state, from the strip (lParam: the item index) or from the
  // bar button drawn as a tab.
  CExtTabWnd* pTabWnd = NATIVE_DOWNCAST(CExtTabWnd, pHelperSrc);
  CExtBarButton* pTBB = NATIVE_DOWNCAST(CExtBarButton, pHelperSrc);
  bool bEnabled = true, bHover = false, bPressed = false, bFirst = false;
  if (pTabWnd != NULL) {
    const INT nIndex = INT(lParam);
    const CExtTabWnd::TAB_ITEM_INFO* pTii = pTabWnd->GetItem(nIndex);
    bEnabled = pTii == NULL || pTii->IsEnabled();
    bHover = pTabWnd->GetHoverHit() == nIndex;
    bPressed = pTabWnd->GetPushedHit() == nIndex;
    bFirst = nIndex == 0;
  } else if (pTBB != NULL) {
    bEnabled = pTBB->IsEnabledItem();
    bHover = pTBB->IsHotState();
    bPressed = pTBB->IsCheckedOrPressed();
  }
  const int nState = !bEnabled ? TIS_DISABLED
                     : bSelected ? TIS_SELECTED
                     : bPressed  ? TIS_FOCUSED
                     : bHover    ? TIS_HOT
                                 : TIS_NORMAL;

  // The selected item stands out by 2 pixels, except towards the strip's
  // start for the first item.
  CRect r = rcItem;
  int nAngle = 0;
  const INT nLead = bFirst ? 0 : 2;
  if (bHorizontal && bTopLeft) {
    r.OffsetRect(0, 2);
    if (bSelected) r.InflateRect(nLead, 2, 1, 2);
  } else if (bHorizontal) {
    if (bSelected) r.InflateRect(nLead, 2, 2, 2);
    nAngle = 180;
  } else {
    if (bTopLeft) r.OffsetRect(2, 0);
    if (bSelected) r.InflateRect(2, nLead, 2, 1);
    nAngle = bTopLeft ? 90 : 270;
  }
  {
    ThemeScope theme(pTabWnd != NULL ? WindowOf(pTabWnd) : ::GetDesktopWindow(), L"TAB");
    if (theme.IsOpen()) DrawTurned(dc, theme, TABP_TABITEM, nState, r, nAngle);
  }

  CRect rcContent = r;
  rcContent.DeflateRect(2, 2);
  if (clrText == COLORREF(-1))
    clrText = ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pHelperSrc, lParam);

  // The icon sits at the start of the content, centred across the strip.
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty() &&
                     !(pTabWnd != NULL &&
                       (pTabWnd->GetStripStyle() & CExtTabWnd::STYLE_HIDE_ICONS) != 0);
  const CSize sizeIcon = bIcon ? pIcon->GetSize() : CSize(0, 0);
  CRect rcIcon(rcContent.TopLeft(), sizeIcon);
  CRect rcText = rcContent;
  if (bIcon) {
    if (bHorizontal) {
      rcIcon.OffsetRect(0, std::max<LONG>(1, (rcContent.Height() - sizeIcon.cy) / 2));
      rcIcon.OffsetRect(std::max<LONG>(0, 1 - (rcIcon.left - rcContent.left)), 0);
      rcText.left = rcIcon.right + 3;
    } else {
      rcIcon.OffsetRect(std::max<LONG>(1, (rcContent.Width() - sizeIcon.cx) / 2), 0);
      rcIcon.OffsetRect(0, std::max<LONG>(0, 1 - (rcIcon.top - rcContent.top)));
      rcText.top = rcIcon.bottom + 3;
    }
    if (rcText.IsRectEmpty()) {
      // No room for text: the icon is centred along the strip too.
      if (bHorizontal)
        rcIcon.OffsetRect(rcContent.left + (rcContent.Width() - sizeIcon.cx) / 2 - rcIcon.left, 0);
      else
        rcIcon.OffsetRect(0, rcContent.top + (rcContent.Height() - sizeIcon.cy) / 2 - rcIcon.top);
    }
    // Painted only where the content leaves room for all of it along the
    // strip.
    CRect rcRoom;
    rcRoom.IntersectRect(rcIcon, rcContent);
    const bool bFits = bHorizontal ? rcRoom.Width() >= sizeIcon.cx
                                   : rcRoom.Height() >= sizeIcon.cy;
    if (bFits) {
      CRect rcPaint = rcIcon;
      rcPaint.OffsetRect(-4, -1);
      RECT rcUnused = rcPaint;
      DrawItemIconAndText(dc, bHorizontal, CString(), pIcon, rcPaint, rcUnused, false,
                          bEnabled, false, 0, false, COLORREF(-1));
    }
  }
  const CString sText(lpszText != NULL ? lpszText : "");
  if (rcText.IsRectEmpty() || sText.IsEmpty()) return;

  CExtDcBkModeScope bkModeScope(dc, TRANSPARENT);
  CExtDcTextColorScope textColorScope(dc, clrText);
  CExtDcSelectScope fontScope(dc, hFont);
  if (bHorizontal) {
    dc.DrawText(sText, rcText,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS |
                    (bCenteredText ? DT_CENTER : DT_LEFT));
    return;
  }
  // Turned text, half its height from the centre line: running down from the
  // top, or up from the bottom when inverted.
  const INT nCentre = rcText.left + rcText.Width() / 2;
  const INT x = bInvertedVerticalText ? nCentre - nTextHeight / 2 : nCentre + nTextHeight / 2;
  const INT y = bInvertedVerticalText ? rcText.bottom : rcText.top;
  const UINT nOldAlign = dc.SetTextAlign(TA_TOP | TA_LEFT | TA_NOUPDATECP);
  dc.ExtTextOut(x, y, ETO_CLIPPED, rcText, sText, NULL);
  dc.SetTextAlign(nOldAlign);
}
