// The ribbon bar in the Office 2007 looks: its layout numbers, the bar and
// page backgrounds, page separators, the page tabs, the quick access parts
// drawn into the frame caption with their regions, and the caption text.
// Release 1 is told apart by its theme name id and answers a few metrics of
// its own.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRibbonDetail.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

using ribbon_detail::IsPopupCopy;
using ribbon_detail::RibbonPageOf;

namespace {

enum : UINT {
  kThemeR1 = 29907,
  kThemeR2LunaBlue = 29908,
  kThemeR2Obsidian = 29909,
  kThemeR3LunaBlue = 29911,
  kThemeR3Obsidian = 29912,
  kThemeR3Silver = 29913,
};

enum : INT {
  kPageBodyHeight = 92,
  kPageBodyHeightR1 = 93,
  kTabHeightLunaBlue = 26,
  kCaptionMinWidth = 100,
  kCaptionExtraWidth = 15,
  kQatbLeftHighDpi = 10,
};
const RECT kPopupMargins = {-1, 0, -1, -2};
const COLORREF kFrameRegionKey1 = RGB(255, 0, 255);
const COLORREF kFrameRegionKey2 = RGB(0, 255, 0);
const COLORREF kContextTabsLine = RGB(216, 214, 214);

bool IsRelease3(UINT nThemeId) { return nThemeId >= kThemeR3LunaBlue && nThemeId <= kThemeR3Silver; }

// The region of the image's pixels of the key colour, at (0, 0).
HRGN RegionOfKeyColor(CExtBitmap& bmp, COLORREF clrKey) {
  if (bmp.IsEmpty()) return NULL;
  const CSize size = bmp.GetSize();
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgn == NULL) return NULL;
  for (LONG y = 0; y < size.cy; ++y) {
    LONG x = 0;
    while (x < size.cx) {
      RGBQUAD q;
      bmp.GetPixelColor(x, y, q);
      if (RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) != clrKey) {
        ++x;
        continue;
      }
      const LONG xStart = x;
      for (++x; x < size.cx; ++x) {
        bmp.GetPixelColor(x, y, q);
        if (RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) != clrKey) break;
      }
      HRGN hRun = ::CreateRectRgn(xStart, y, x, y + 1);
      if (hRun != NULL) {
        ::CombineRgn(hRgn, hRgn, hRun, RGN_OR);
        ::DeleteObject(hRun);
      }
    }
  }
  return hRgn;
}

bool IsMaximized(CObject* pObject) {
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) return false;
  const HWND hWnd = static_cast<CWnd*>(pObject)->GetSafeHwnd();
  return hWnd != NULL && ::IsZoomed(hWnd);
}

}  // namespace

// Shared helpers ----------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::DrawSkinPart(CDC& dc, CExtBitmap& bmp, const RECT& rcSrc,
                                                   const RECT& rcDst, const RECT& rcPadding,
                                                   BYTE nAlpha) {
  if (bmp.IsEmpty() || ::IsRectEmpty(&rcSrc) || ::IsRectEmpty(&rcDst) || !dc.RectVisible(&rcDst))
    return false;
  return bmp.AlphaDrawNinePartTiled(dc.GetSafeHdc(), rcDst, rcSrc, rcPadding, 2, true, true,
                                    nAlpha);
}

bool CExtPaintManagerOffice2007_Impl::IsSelectedTabPage(const CExtBarButton* pTBB) {
  if (pTBB == NULL) return false;
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) return false;
  const CExtMenuControlBar* pMenuBar = static_cast<const CExtMenuControlBar*>(pBar);
  const BYTE nTracking =
      CExtMenuControlBar::TRACKING_KEYBOARD_SELECTION | CExtMenuControlBar::TRACKING_SYSTEM_MENU;
  if ((pMenuBar->m_nMenuTracking & nTracking) == 0) return false;
  const INT nIndex = pMenuBar->GetPendingTrackIndex();
  return nIndex >= 0 && nIndex == pMenuBar->FindButtonIndex(pTBB);
}

// Metrics and flags -------------------------------------------------------------------

HBRUSH CExtPaintManagerOffice2007_Impl::GetRibbonPageFillBrush(CExtRibbonPage* /*pPage*/) {
  // A class-brush style value: a system colour index plus one.
  return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(m_nRibbonPageFillBrush));
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonToolGroupTopOffset(
    CExtRibbonButtonToolGroup* /*pGroup*/, LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonPageBodyHeight(CObject* pHelperSrc) {
  INT nHeight =
      ScaleForDpi(GetThemeNameStringId() == kThemeR1 ? kPageBodyHeightR1 : kPageBodyHeight, 1);
  CExtRibbonPage* pPage = RibbonPageOf(pHelperSrc);
  if (IsPopupCopy(pPage) && !IsRibbonGroupCollapsed(pPage))
    nHeight -= GetRibbonButtonTextHeight(
        pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton))
            ? static_cast<CExtBarButton*>(pHelperSrc)
            : NULL);
  return nHeight;
}

bool CExtPaintManagerOffice2007_Impl::IsRibbonQuickAccessBelow(CObject* /*pHelperSrc*/,
                                                               LPARAM /*lParam*/) {
  return (m_bRibbonQuickAccessBelow & 0x01) != 0;
}

bool CExtPaintManagerOffice2007_Impl::IsRibbonGroupCaptionAtTop(CExtBarButton* pGroup,
                                                                LPARAM lParam) {
  return IsRibbonQuickAccessBelow(pGroup, lParam);
}

void CExtPaintManagerOffice2007_Impl::GetRibbonPageMargins(RECT& rcMargins,
                                                           CObject* /*pHelperSrc*/,
                                                           LPARAM /*lParam*/) {
  rcMargins = m_rcRibbonPageMargins;
}

void CExtPaintManagerOffice2007_Impl::GetRibbonPopupMargins(RECT& rcMargins,
                                                            CObject* /*pHelperSrc*/,
                                                            LPARAM /*lParam*/) {
  rcMargins = kPopupMargins;
}

bool CExtPaintManagerOffice2007_Impl::IsRibbonGroupCollapsed(CExtRibbonPage* /*pPage*/,
                                                             LPARAM /*lParam*/) {
  return GetThemeNameStringId() != kThemeR1;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonTabHeight(CObject* pHelperSrc, LPARAM lParam) {
  const UINT nTheme = GetThemeNameStringId();
  if (nTheme == kThemeR2LunaBlue || nTheme == kThemeR3LunaBlue)
    return ScaleForDpi(kTabHeightLunaBlue, 1);
  return CExtPaintManagerOffice2003::GetRibbonTabHeight(pHelperSrc, lParam);
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonQuickAccessAlignment(CExtRibbonPage* /*pPage*/,
                                                                   LPARAM /*lParam*/) {
  return m_nRibbonQuickAccessAlignment;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonCollapsedPageHeight(CExtRibbonPage* /*pPage*/,
                                                                  LPARAM /*lParam*/) {
  return ScaleForDpi(m_nRibbonCollapsedPageHeight, 1);
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonTabMetric(CObject* /*pHelperSrc*/,
                                                        LPARAM /*lParam*/) {
  return m_nRibbonTabMetric;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonFileButtonMetric(CObject* /*pHelperSrc*/,
                                                               LPARAM /*lParam*/) {
  return m_nRibbonFileButtonMetric;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonCaptionMetric(CObject* /*pHelperSrc*/,
                                                            LPARAM /*lParam*/) {
  return m_nRibbonCaptionMetric;
}

// Widens the caption's room: rcCaption's width grows by 15, to at least 100.
void CExtPaintManagerOffice2007_Impl::AdjustRibbonCaptionRect(RECT& rcCaption,
                                                              CObject* /*pHelperSrc*/,
                                                              LPARAM /*lParam*/) {
  if (GetThemeNameStringId() == kThemeR1) return;
  const LONG nWidth = std::max<LONG>(rcCaption.right - rcCaption.left + kCaptionExtraWidth,
                                     kCaptionMinWidth);
  rcCaption.right = rcCaption.left + nWidth;
}

bool CExtPaintManagerOffice2007_Impl::IsRibbonIntegratedInFrame(CObject* /*pHelperSrc*/,
                                                                LPARAM /*lParam*/) {
  return m_bRibbonIntegratedInFrame;
}

INT CExtPaintManagerOffice2007_Impl::GetRibbonFileButtonOffset(CObject* /*pHelperSrc*/,
                                                               LPARAM /*lParam*/) {
  return m_bRibbonIntegratedInFrame ? ScaleForDpi(m_nRibbonFileButtonOffset, 1) : 0;
}

bool CExtPaintManagerOffice2007_Impl::IsDialogLauncherVisible(CExtBarButton* pTBB,
                                                              LPARAM /*lParam*/) {
  if (GetThemeNameStringId() != kThemeR1) return true;
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pTBB);
  return pPage != NULL && ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) == 0 ||
                           (pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) != 0);
}

HRGN CExtPaintManagerOffice2007_Impl::GetRibbonFrameRegionMetric(CObject* pHelperSrc,
                                                                 LPARAM /*lParam*/) {
  if (IsMaximized(pHelperSrc)) return NULL;
  if (m_rgnRibbonFrame1.GetSafeHandle() == NULL) {
    HRGN hRgn = RegionOfKeyColor(m_bmpRibbonFrameQatbMiddle, kFrameRegionKey1);
    if (hRgn == NULL) return NULL;
    m_rgnRibbonFrame1.Attach(hRgn);
  }
  return static_cast<HRGN>(m_rgnRibbonFrame1.GetSafeHandle());
}

HRGN CExtPaintManagerOffice2007_Impl::GetRibbonFrameBitmap(CObject* /*pHelperSrc*/,
                                                           LPARAM /*lParam*/) {
  if (m_rgnRibbonFrame2.GetSafeHandle() == NULL) {
    HRGN hRgn = RegionOfKeyColor(m_bmpRibbonFrameQatbMiddle, kFrameRegionKey2);
    if (hRgn == NULL) return NULL;
    m_rgnRibbonFrame2.Attach(hRgn);
  }
  return static_cast<HRGN>(m_rgnRibbonFrame2.GetSafeHandle());
}

// Bar, pages and separators ----------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawRibbonBarBackground(CDC& dc, const RECT& rc,
                                                              CObject* /*pHelperSrc*/,
                                                              LPARAM /*lParam*/) {
  if (m_clrRibbonBarBackgroundTop == COLORREF(-1)) return;
  const CRect rcRow(rc.left, rc.bottom - 1, rc.right, rc.bottom);
  if (dc.RectVisible(&rcRow)) FillSolid(dc, rcRow, m_clrRibbonBarBackgroundTop);
  if (m_clrRibbonBarBackgroundBottom == COLORREF(-1)) return;
  const CRect rcAbove(rc.left, rc.bottom - 2, rc.right, rc.bottom - 1);
  if (dc.RectVisible(&rcAbove)) FillSolid(dc, rcAbove, m_clrRibbonBarBackgroundBottom);
}

void CExtPaintManagerOffice2007_Impl::DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                                               CObject* pPageWnd,
                                                               LPARAM /*lParam*/) {
  if (m_bmpRibbonPageBackground.IsEmpty() || ::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  const CSize sizePage = m_bmpRibbonPageBackground.GetSize();
  DrawSkinPart(dc, m_bmpRibbonPageBackground, CRect(0, 0, sizePage.cx, sizePage.cy), rc,
               m_rcRibbonPagePadding);
  if (GetThemeNameStringId() != kThemeR1) return;

  // Release 1 continues the group look right of the page's last button.
  const INT nTextHeight = GetRibbonButtonTextHeight(NULL);
  CExtBitmap& bmpGroup = m_arrBmpRibbonGroup[0];
  if (nTextHeight == 0 || bmpGroup.IsEmpty() || pPageWnd == NULL ||
      !pPageWnd->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return;
  CExtToolControlBar* pPage = static_cast<CExtToolControlBar*>(pPageWnd);
  CRect rcRest = rc;
  for (INT i = pPage->CountButtons() - 1; i >= 0; --i) {
    CExtBarButton* pTBB = pPage->ButtonAt(i);
    if (pTBB == NULL || pTBB->GetParentButton() != NULL) continue;
    rcRest.left = std::max(rcRest.left, pTBB->CalcPaintRect().right);
    break;
  }
  const CSize sizeGroup = bmpGroup.GetSize();
  const INT nSplit = std::min<INT>(m_arrRibbonGroupMetrics[1], sizeGroup.cy);
  const bool bBelow = IsRibbonQuickAccessBelow(pPageWnd);
  // The band of height T takes the source's caption rows (F at the bottom,
  // or at the top when the quick access toolbar is below).
  CRect rcSrcBand(0, sizeGroup.cy - nSplit, sizeGroup.cx, sizeGroup.cy);
  CRect rcSrcBody(0, 0, sizeGroup.cx, sizeGroup.cy - nSplit);
  CRect rcBand(rcRest.left, rcRest.bottom - nTextHeight, rcRest.right, rcRest.bottom);
  CRect rcBody(rcRest.left, rcRest.top, rcRest.right, rcRest.bottom - nTextHeight);
  if (bBelow) {
    rcSrcBand.SetRect(0, 0, sizeGroup.cx, nSplit);
    rcSrcBody.SetRect(0, nSplit, sizeGroup.cx, sizeGroup.cy);
    rcBand.SetRect(rcRest.left, rcRest.top, rcRest.right, rcRest.top + nTextHeight);
    rcBody.SetRect(rcRest.left, rcRest.top + nTextHeight, rcRest.right, rcRest.bottom);
  }
  DrawSkinPart(dc, bmpGroup, rcSrcBody, rcBody, m_rcRibbonGroupPadding);
  DrawSkinPart(dc, bmpGroup, rcSrcBand, rcBand, m_rcRibbonGroupPadding);
}

void CExtPaintManagerOffice2007_Impl::DrawRibbonPageSeparator(CDC& dc, const RECT& rc,
                                                              CObject* /*pHelperSrc*/,
                                                              LPARAM /*lParam*/) {
  const CSize size = m_bmpRibbonPageSeparator.GetSize();
  DrawSkinPart(dc, m_bmpRibbonPageSeparator, CRect(0, 0, size.cx, size.cy), rc,
               m_rcRibbonPageSeparatorPadding);
}

// The group's caption band: a horizontal band at the skin's own height across a
// group wider than tall, else a vertical one at the skin's own width.
void CExtPaintManagerOffice2007_Impl::DrawRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                                             LPARAM /*lParam*/) {
  if (pGroup == NULL) return;
  const CRect rc = pGroup->CalcPaintRect();
  if (rc.IsRectEmpty() || !dc.RectVisible(&rc)) return;
  const bool bHorz = rc.Width() > rc.Height();
  CExtBitmap& bmp = bHorz ? m_bmpRibbonGroupCaption : m_bmpRibbonGroupCaptionVert;
  if (bmp.IsEmpty()) return;
  const CSize size = bmp.GetSize();
  CRect rcBand = rc;
  if (bHorz) {
    rcBand.top = rc.top + (rc.Height() - size.cy) / 2;
    rcBand.bottom = rcBand.top + size.cy;
  } else {
    rcBand.left = rc.left + (rc.Width() - size.cx) / 2;
    rcBand.right = rcBand.left + size.cx;
  }
  bmp.AlphaDrawNinePartTiled(
      dc.GetSafeHdc(), rcBand, CRect(0, 0, size.cx, size.cy),
      bHorz ? m_rcRibbonGroupCaptionPadding : m_rcRibbonGroupCaptionVertPadding,
      bHorz ? m_sizeRibbonGroupCaptionOffset.cx : m_sizeRibbonGroupCaptionOffset.cy);
}

// Tabs -------------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawRibbonTabButton(
    CDC& dc, CObject* pTabSource, bool bSelected, const RECT& rcTab, HFONT hFont,
    LPCTSTR lpszText, CExtCmdIcon* pIcon, CObject* /*pOwner*/, bool bHover, bool /*bPushed*/,
    bool /*bEnabled*/, COLORREF clrText, COLORREF clrTextHover, LPARAM lParam) {
  CRect rcItem = rcTab;
  if (GetThemeNameStringId() == kThemeR1) ++rcItem.top;
  if (!dc.RectVisible(&rcItem)) return;
  const CRect rcText = MeasureTextRect(dc, hFont, lpszText != NULL ? lpszText : _T(""),
                                       DT_SINGLELINE);
  DrawTabItem(dc, rcItem, true, true, bSelected, true, false, false, false, rcItem,
              rcText.Width(), rcText.Height(), hFont, lpszText, pIcon, pTabSource, lParam,
              bHover ? clrTextHover : clrText, COLORREF(-1), COLORREF(-1), COLORREF(-1),
              COLORREF(-1));
}

// Release 1 only. lParam: the caption rectangle (const RECT*).
void CExtPaintManagerOffice2007_R1::DrawRibbonContextTabs(CDC& dc, const RECT& rc,
                                                          CObject* pHelperSrc, LPARAM lParam) {
  if (pHelperSrc == NULL || !pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtRibbonBar)) || lParam == 0)
    return;
  const RECT& rcCaption = *reinterpret_cast<const RECT*>(lParam);
  FillSolid(dc, CRect(rc.left, rcCaption.top, rc.right, rcCaption.top + 1), kContextTabsLine);
  CExtRibbonButtonFile* pFile = static_cast<CExtRibbonBar*>(pHelperSrc)->GetFileButton();
  if (m_bmpRibbonFileButtonFrameR1.IsEmpty() || pFile == NULL) return;
  const CSize size = m_bmpRibbonFileButtonFrameR1.GetSize();
  const CRect rcDst(rc.left, rcCaption.top, pFile->CalcPaintRect().right + 6, rcCaption.bottom);
  DrawSkinPart(dc, m_bmpRibbonFileButtonFrameR1, CRect(0, 0, size.cx, size.cy), rcDst,
               CRect(0, 0, 10, 0));
}

// Caption ------------------------------------------------------------------------------

// rc: the caption band, whose right edge is where the quick access toolbar
// ends; lParam: the frame is active.
void CExtPaintManagerOffice2007_Impl::DrawRibbonFrameIntegration(CDC& dc, const RECT& rc,
                                                                 CObject* pHelperSrc,
                                                                 LPARAM lParam) {
  const bool bActive = lParam != 0;
  CExtBitmap& bmpLeft = bActive ? m_bmpRibbonFrameQatbLeftActive : m_bmpRibbonFrameQatbLeftInactive;
  CExtBitmap& bmpRight =
      bActive ? m_bmpRibbonFrameQatbRightActive : m_bmpRibbonFrameQatbRightInactive;
  if (bmpLeft.IsEmpty() || bmpRight.IsEmpty()) return;
  const bool bRelease3 = IsRelease3(GetThemeNameStringId());
  CSize sizeLeft = bmpLeft.GetSize(), sizeRight = bmpRight.GetSize();
  INT nLeftHeight = sizeLeft.cy, nRightHeight = sizeRight.cy;
  LONG xLeft = 0;
  if (bRelease3) {
    if (pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtRibbonBar)) &&
        !static_cast<CExtRibbonBar*>(pHelperSrc)->IsQatbBelowRibbon())
      return;
    nLeftHeight = ScaleForDpi(nLeftHeight, 1);
    nRightHeight = ScaleForDpi(nRightHeight, 1);
    if (g_PaintManagerHolder.m_nDpiY > 96) xLeft = kQatbLeftHighDpi;
  }
  // Deviation: without a quick access area in the caption (right end 0: the toolbar lies below the ribbon, or the frame is too narrow for any of its buttons) neither part of the band is drawn; drawn at its least width it showed the outline of a toolbar that is not there (release 3, which draws the band only while the toolbar is below, showed its left part beside the File button).
  if (rc.right <= 0) return;
  const CRect rcLeft(xLeft, 0, xLeft + sizeLeft.cx, nLeftHeight);
  DrawSkinPart(dc, bmpLeft, CRect(0, 0, sizeLeft.cx, sizeLeft.cy), rcLeft,
               m_rcRibbonFrameQatbLeftPadding);
  const LONG xRight =
      std::max<LONG>(rc.right + ribbon_detail::kQatbBandTail, sizeLeft.cx + sizeRight.cx);
  const CRect rcRight(sizeLeft.cx, 0, xRight, nRightHeight);
  DrawSkinPart(dc, bmpRight, CRect(0, 0, sizeRight.cx, sizeRight.cy), rcRight,
               m_rcRibbonFrameQatbRightPadding);
}

// lParam: the title separator (LPCTSTR); the caption is split at its first
// occurrence and the part after it drawn in the title colour.
void CExtPaintManagerOffice2007_Impl::DrawRibbonCaptionText(CDC& dc, LPCTSTR lpszText,
                                                            const RECT& rc, CObject* pHelperSrc,
                                                            LPARAM lParam) {
  if (lpszText == NULL || lpszText[0] == '\0' || !dc.RectVisible(&rc)) return;
  const CString sText(lpszText);
  const CString sSeparator(lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : _T(""));
  CString sBefore = sText, sAfter;
  CString sSep;
  const INT nAt = sSeparator.IsEmpty() ? -1 : sText.Find(sSeparator);
  if (nAt >= 0 && nAt + sSeparator.GetLength() < sText.GetLength()) {
    sBefore = sText.Left(nAt);
    sSep = sSeparator;
    sAfter = sText.Mid(nAt + sSeparator.GetLength());
  }
  // The normal-weight caption font is kept with the other fonts (and made
  // again when the system's metrics change): a paint does not make its own.
  HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope fontScope(hDC, m_FontPlain.GetSafeHandle() != NULL ? m_FontPlain.GetSafeHandle()
                                                                       : m_FontNormal.GetSafeHandle());
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  COLORREF clrText = m_clrRibbonCaptionText, clrTitle = m_clrRibbonCaptionTextTitle;
  // The caption's colours are made for the frame's caption band; a caller
  // that paints another ground under the text, the face for one, left
  // Obsidian's light text unreadable (unreadable pair): they follow the
  // ground the text stands on.
  const COLORREF clrGround = dc.GetPixel(CRect(rc).CenterPoint());
  if (clrGround != CLR_INVALID) {
    clrText = CExtColorContrast::ReadableInk(clrText, clrGround);
    clrTitle = CExtColorContrast::ReadableInk(clrTitle, clrGround);
  }
  CExtDcTextColorScope color(hDC, clrText);
  const UINT nMetric = UINT(GetRibbonCaptionMetric(pHelperSrc));
  const UINT nFormat = nMetric & ~UINT(DT_CENTER | DT_RIGHT | DT_CALCRECT | DT_END_ELLIPSIS);
  const LONG cxBefore = sBefore.IsEmpty() ? 0 : dc.GetTextExtent(sBefore, sBefore.GetLength()).cx;
  const LONG cxSep = sSep.IsEmpty() ? 0 : dc.GetTextExtent(sSep, sSep.GetLength()).cx;
  const LONG cxAfter = sAfter.IsEmpty() ? 0 : dc.GetTextExtent(sAfter, sAfter.GetLength()).cx;
  const CRect rcAll = rc;
  CRect rcPart = rcAll;
  if (cxBefore + cxSep + cxAfter <= rcAll.Width()) {
    const LONG nFree = rcAll.Width() - (cxBefore + cxSep + cxAfter);
    if ((nMetric & DT_RIGHT) != 0)
      rcPart.left += nFree;
    else if ((nMetric & DT_CENTER) != 0)
      rcPart.left += nFree / 2;
    dc.DrawText(sBefore + sSep, -1, &rcPart, nFormat);
    rcPart.left += cxBefore + cxSep;
    ::SetTextColor(hDC, clrTitle);
    if (!sAfter.IsEmpty()) dc.DrawText(sAfter, -1, &rcPart, nFormat | DT_END_ELLIPSIS);
    return;
  }
  dc.DrawText(sBefore, -1, &rcPart, nFormat | DT_END_ELLIPSIS);
  rcPart.left += cxBefore;
  if (sSep.IsEmpty() || rcPart.left >= rcAll.right) return;
  dc.DrawText(sSep, -1, &rcPart, nFormat | DT_END_ELLIPSIS);
  rcPart.left += cxSep;
  if (rcPart.left >= rcAll.right) return;
  ::SetTextColor(hDC, clrTitle);
  dc.DrawText(sAfter, -1, &rcPart, nFormat | DT_END_ELLIPSIS);
}

// Release 1 ----------------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_R1::IsRibbonGroupCaptionAtTop(CExtBarButton* /*pGroup*/,
                                                              LPARAM /*lParam*/) {
  // The quick access row's place does not move the skin's band.
  return false;
}

void CExtPaintManagerOffice2007_R1::CalcRibbonGroupMargins(RECT& rcMargins, CExtBarButton* pTBB,
                                                           LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
  if (pTBB == NULL) return;
  if (pTBB->IsSeparatorItem()) {
    ::SetRect(&rcMargins, 1, 1, 1, 1);
    return;
  }
  CExtBarButton* pParent = pTBB->GetParentButton();
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    if (pParent == NULL)
      ::SetRect(&rcMargins, 4, 2, 4, 2);
    else if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup)))
      ::SetRect(&rcMargins, 1, 0, 1, 0);
    return;
  }
  if (!pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton)) ||
      (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup))))
    return;
  ::SetRect(&rcMargins, 3, 0, 3, 0);
}
