// Popup menus and tips in the Office 2007 looks. A popup menu takes this look
// only when it is tracked with the expand-effect flag; everything else, and
// every part whose skin is missing, goes to the Office XP body.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

const UINT kThemeNameR1 = 29907;

// The popup menu, when the source is one drawn in the Office 2007 look.
CExtPopupMenuWnd* Office2007Menu(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) return NULL;
  CExtPopupMenuWnd* pMenu = static_cast<CExtPopupMenuWnd*>(pSource);
  return pMenu->IsExpandEffectForced() ? pMenu : NULL;
}

bool IsRibbonAppMenu(const CExtPopupMenuWnd* pMenu) {
  return (pMenu->GetTrackFlags() & CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) != 0;
}


}  // namespace

// Items ---------------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info) {
  if (info.m_rcItem.IsRectEmpty()) return;
  const COLORREF clrCaller = info.m_clrText;
  if (Office2007Menu(info.m_pSource) != NULL && info.m_bEnabled &&
      clrCaller == COLORREF(-1) && m_clrMenuText != COLORREF(-1))
    info.m_clrText = m_clrMenuText;
  CExtPaintManagerXP::DrawMenuItem(dc, info);
  info.m_clrText = clrCaller;
}

void CExtPaintManagerOffice2007_Impl::DrawMenuItemSeparatorSkin(CDC& dc,
                                                                MENU_ITEM_DRAW_INFO& info,
                                                                const RECT& rcIconArea,
                                                                const RECT& /*rcRest*/) {
  if (Office2007Menu(info.m_pSource) == NULL || info.m_bRibbonAppMenu) return;
  const INT x = rcIconArea.right;
  if (m_clrMenuGutterDark != COLORREF(-1))
    FillSolid(dc, CRect(x - 1, rcIconArea.top, x, rcIconArea.bottom), m_clrMenuGutterDark);
  if (m_clrMenuGutterLight != COLORREF(-1))
    FillSolid(dc, CRect(x, rcIconArea.top, x + 1, rcIconArea.bottom), m_clrMenuGutterLight);
}

bool CExtPaintManagerOffice2007_Impl::DrawMenuItemSkinPart(CDC& dc, MENU_ITEM_DRAW_INFO& info,
                                                           const RECT& rc) {
  if (m_bmpMenuItemHighlight.IsEmpty() || Office2007Menu(info.m_pSource) == NULL) return false;
  m_bmpMenuItemHighlight.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc,
                                                     m_rcMenuItemHighlightPadding, 2);
  return true;
}

bool CExtPaintManagerOffice2007_Impl::DrawMenuItemHighlightSkin(CDC& dc,
                                                                MENU_ITEM_DRAW_INFO& info,
                                                                const RECT& rc, bool bLarge) {
  if (m_bmpMenuCheckFrame.IsEmpty() || m_bmpMenuCheckFrameLarge.IsEmpty() ||
      Office2007Menu(info.m_pSource) == NULL)
    return false;
  CExtBitmapCache& bmp = bLarge ? m_bmpMenuCheckFrameLarge : m_bmpMenuCheckFrame;
  const CSize size = bLarge ? m_sizeMenuCheckFrameLarge : m_sizeMenuCheckFrame;
  const INT nFrame = info.m_bEnabled ? 0 : 1;
  const CRect rcSrc(0, nFrame * size.cy, size.cx, (nFrame + 1) * size.cy);
  if (rcSrc.bottom > bmp.GetSize().cy) return false;
  const INT x = rc.left + (rc.right - rc.left - size.cx) / 2;
  const INT y = rc.top + (rc.bottom - rc.top - size.cy) / 2;
  bmp.AlphaDrawRect(dc.GetSafeHdc(), CRect(x, y, x + size.cx, y + size.cy), rcSrc);
  return true;
}

// Borders --------------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::GetMenuBorderMetrics(RECT& rcBorders,
                                                           CObject* pHelperSrc,
                                                           LPARAM lParam) {
  CExtPopupMenuWnd* pMenu = Office2007Menu(pHelperSrc);
  if (pMenu == NULL) {
    CExtPaintManagerXP::GetMenuBorderMetrics(rcBorders, pHelperSrc, lParam);
    return;
  }
  rcBorders = IsRibbonAppMenu(pMenu) ? m_rcRibbonMenuPadding : m_rcMenuBorderMetrics;
}

// The round file button of a ribbon bar paints itself over the top edge of
// its application menu, where the menu's frame reaches under it.
static void DrawFileButtonOverMenu(CExtPaintManager* pPM, CDC& dc, const RECT& rcBorder,
                                   CExtPopupMenuWnd* pMenu) {
  if (!pMenu->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd)) || pMenu->GetSafeHwnd() == NULL)
    return;
  CExtRibbonButtonGallery* pButton = static_cast<CExtRibbonGalleryPopupMenuWnd*>(pMenu)->m_pGalleryButton;
  if (pButton == NULL || !pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonFile))) return;
  CExtToolControlBar* pBar = pButton->GetBarOf();
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonBar)))
    return;
  if (pPM->GetRibbonFileButtonOffset(pBar) == 0) return;
  const CRect rcButton = pButton->CalcPaintRect();
  CRect rcInMenu = rcButton;
  pBar->ClientToScreen(&rcInMenu);
  pMenu->ScreenToClient(&rcInMenu);
  if (rcBorder.top < rcInMenu.top || rcBorder.top > rcInMenu.bottom) return;
  // The button paints at its place in the bar: the origin moves the bar's
  // client coordinates onto the menu's.
  const CSize sizeShift = rcInMenu.TopLeft() - rcButton.TopLeft();
  const CPoint ptOld = dc.OffsetViewportOrg(sizeShift.cx, sizeShift.cy);
  pButton->DrawButtonDefault(dc);
  dc.SetViewportOrg(ptOld);
}

void CExtPaintManagerOffice2007_Impl::DrawMenuBorder(CDC& dc, const RECT& rc,
                                                     CObject* pHelperSrc, LPARAM lParam) {
  if (::IsRectEmpty(&rc)) return;
  CExtPopupMenuWnd* pMenu = Office2007Menu(pHelperSrc);
  const bool bRibbonPopupR1 = IsKindOfClassName(pHelperSrc, "CExtRibbonPopupMenuWnd") &&
                              GetThemeNameStringId() == kThemeNameR1;
  if (pMenu != NULL && IsRibbonAppMenu(pMenu) && !m_bmpRibbonMenuFrame.IsEmpty()) {
    m_bmpRibbonMenuFrame.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc, m_rcRibbonMenuPadding,
                                                     2, true, false);
    DrawFileButtonOverMenu(this, dc, rc, pMenu);
    return;
  }
  if (pMenu == NULL || bRibbonPopupR1 || m_bmpMenuBorderGripper.IsEmpty()) {
    CExtPaintManagerXP::DrawMenuBorder(dc, rc, pHelperSrc, lParam);
    return;
  }
  m_bmpMenuBorderGripper.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc, m_rcMenuBorderPadding,
                                                     2, true, false);
}

// Rounds three corners of the menu's content by clipping; the fourth follows
// only when a shadow runs under it.
void CExtPaintManagerOffice2007_Impl::DrawMenuBorderExtra(CDC& dc, const RECT& /*rc*/,
                                                          CObject* pHelperSrc,
                                                          LPARAM /*lParam*/) {
  CExtPopupMenuWnd* pMenu = Office2007Menu(pHelperSrc);
  if (pMenu == NULL) return;
  if (IsKindOfClassName(pMenu, "CExtRibbonPopupMenuWnd") && GetThemeNameStringId() == kThemeNameR1)
    return;
  CRect rcContent;
  pMenu->GetContentRect(rcContent);
  const INT L = rcContent.left, T = rcContent.top, R = rcContent.right, B = rcContent.bottom;
  HDC hDC = dc.GetSafeHdc();
  ::ExcludeClipRect(hDC, L, T, L + 1, T + 1);
  ::ExcludeClipRect(hDC, L, B - 1, L + 1, B);
  ::ExcludeClipRect(hDC, R - 1, T, R, T + 1);
  // Under a shadow the fourth corner is rounded too, in the shadow's grey.
  if (pMenu->IsSnapshotShadowEnabled() || pMenu->IsLayeredShadowEnabled()) {
    const COLORREF clrCorner = ::GetNearestColor(hDC, RGB(164, 164, 164));
    const POINT kPixels[3] = {{R - 1, B - 1}, {R - 2, B - 1}, {R - 1, B - 2}};
    for (const POINT& pt : kPixels) {
      ::SetPixel(hDC, pt.x, pt.y, clrCorner);
      ::ExcludeClipRect(hDC, pt.x, pt.y, pt.x + 1, pt.y + 1);
    }
  }
}

bool CExtPaintManagerOffice2007_Impl::UsesMenuToButtonJoint(CObject* pHelperSrc) {
  if (pHelperSrc == NULL) return false;
  return pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) ||
         IsKindOfClassName(pHelperSrc, "CExtBarNcAreaButton") ||
         pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton)) ||
         pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)) ||
         pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
}

// Scroll buttons and resize grips --------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawMenuScrollButton(CDC& dc, bool bHover, bool bPushed,
                                                           bool bTopButton,
                                                           const RECT& rcButton,
                                                           CObject* pHelperSrc,
                                                           LPARAM lParam) {
  bool bHighlighted = false;
  if (bHover || bPushed) {
    MENU_ITEM_DRAW_INFO item;
    item.m_pSource = pHelperSrc;
    item.m_lParam = lParam;
    bHighlighted = DrawMenuItemSkinPart(dc, item, rcButton);
  }
  PUSH_BUTTON_DRAW_INFO pbi;
  pbi.Init(pHelperSrc, true, rcButton, bTopButton ? _T("t") : _T("u"), NULL, true, false,
           (bHover || bPushed) && !bHighlighted, false, true, false, false, false, 9,
           (HFONT)m_FontMarlett.GetSafeHandle(), false, 0, true);
  pbi.m_lParam = lParam;
  DrawPushButton(dc, pbi);
}

void CExtPaintManagerOffice2007_Impl::GetMenuResizeGripMetrics(INT& nWidth, INT& nHeight,
                                                               CObject* pPopup,
                                                               LPARAM lParam) {
  if (pPopup == NULL || !pPopup->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) {
    CExtPaintManagerXP::GetMenuResizeGripMetrics(nWidth, nHeight, pPopup, lParam);
    return;
  }
  nWidth = nHeight = 0;
  const DWORD dwFlags = static_cast<CExtPopupMenuWnd*>(pPopup)->GetTrackFlags();
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE) == 0) return;
  auto heightOf = [this](CExtBitmap& bmp) {
    return (bmp.IsEmpty() ? m_bmpSizeGripper : bmp).GetSize().cy;
  };
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY) != 0) {
    nHeight = heightOf(m_bmpMenuResizeGripVert);
    return;
  }
  nHeight = heightOf(m_bmpMenuResizeGripBoth);
  nWidth = (m_bmpMenuResizeGripCorner.IsEmpty() ? m_bmpSizeGripper : m_bmpMenuResizeGripCorner)
               .GetSize()
               .cx;
}

void CExtPaintManagerOffice2007_Impl::DrawMenuResizeGrip(CDC& dc, const RECT& rcGrip,
                                                         CObject* pPopup, LPARAM lParam) {
  if (pPopup == NULL || !pPopup->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd)) ||
      !::RectVisible(dc.GetSafeHdc(), &rcGrip))
    return;
  const DWORD dwFlags = static_cast<CExtPopupMenuWnd*>(pPopup)->GetTrackFlags();
  if ((dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE) == 0) return;
  const bool bVertOnly = (dwFlags & CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY) != 0;
  CExtBitmapCache& bmpBand = bVertOnly ? m_bmpMenuResizeGripVert : m_bmpMenuResizeGripBoth;
  if (bmpBand.IsEmpty()) {
    INT nWidth = 0, nHeight = 0;
    GetMenuResizeGripMetrics(nWidth, nHeight, pPopup, lParam);
    CRect rc(rcGrip);
    rc.left = rc.right - nWidth;
    DrawSizeGripper(dc, rc, pPopup, lParam);
    return;
  }
  const CRect rc(rcGrip);
  bmpBand.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc,
                                      bVertOnly ? m_rcMenuResizeGripMetrics
                                                : m_rcMenuResizeGripPadding,
                                      2);
  CExtBitmapCache& bmpMark = bVertOnly ? m_bmpMenuResizeGripBar : m_bmpMenuResizeGripCorner;
  if (bmpMark.IsEmpty()) return;
  const CSize size = bmpMark.GetSize();
  const CPoint pt = bVertOnly ? CPoint(rc.left + (rc.Width() - size.cx) / 2,
                                       rc.top + (rc.Height() - size.cy) / 2)
                              : CPoint(rc.right - size.cx, rc.bottom - size.cy);
  bmpMark.AlphaDrawAt(dc.GetSafeHdc(), pt.x, pt.y, size.cx, size.cy);
}

// Tips -----------------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawTipText(CDC& dc, const RECT& rcText,
                                                  LPCTSTR lpszText, CObject* pHelperSrc,
                                                  LPARAM lParam) {
  if (::IsRectEmpty(&rcText) || !::RectVisible(dc.GetSafeHdc(), &rcText)) return;
  CRect rcBack(rcText);
  rcBack.InflateRect(2, 2, 2, 0);
  if (!m_bmpTipWindowBackground.IsEmpty())
    m_bmpTipWindowBackground.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rcBack,
                                                         m_rcTipWindowPadding, 2);
  if (lpszText == NULL || *lpszText == 0) return;
  CRect rc(rcText);
  rc.DeflateRect(10, 0);
  UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_END_ELLIPSIS;
  if (pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtPopupBaseWnd)) &&
      static_cast<CExtPopupBaseWnd*>(pHelperSrc)->IsRightToLeft())
    nFormat |= DT_RIGHT;
  HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope font(hDC, QueryObjectFont(pHelperSrc, lParam));
  CExtDcTextColorScope color(hDC, m_clrTipWindowText);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  ::DrawText(hDC, lpszText, -1, &rc, nFormat);
}

// The balloon tip's text colour.
INT CExtPaintManagerOffice2007_Impl::GetTipBalloonMetric(INT /*nMetric*/,
                                                         CObject* /*pHelperSrc*/) {
  return (INT)m_clrTipText;
}

// The balloon tip's background: a gradient inside its inset, then the frame
// skin over the whole rectangle.
bool CExtPaintManagerOffice2007_Impl::DrawFrameSkinPart(CDC& dc, const RECT& rc, INT /*nPart*/,
                                                        CWnd* /*pWnd*/, LPARAM /*lParam*/) {
  if (m_bmpTipBackground.IsEmpty() || ::IsRectEmpty(&rc)) return false;
  CRect rcGradient(rc);
  rcGradient.DeflateRect(m_rcTipGradientInset);
  if (!rcGradient.IsRectEmpty())
    FillGradientRect(dc, rcGradient, m_clrTipGradientBottom, m_clrTipGradientTop, true);
  m_bmpTipBackground.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc, m_rcTipBackgroundPadding,
                                                 2);
  return true;
}

// Cuts the corner pixels of the balloon tip's region. The shadow is not
// part of the region here, so the bottom-right corner is kept.
void CExtPaintManagerOffice2007_Impl::CombineFrameRegion(HRGN hRgn, const RECT& rcWnd,
                                                         bool /*bActive*/, CWnd* /*pWnd*/,
                                                         CObject* /*pHelperSrc*/,
                                                         LPARAM /*lParam*/) {
  if (!m_bTipCornersCut || hRgn == NULL || ::IsRectEmpty(&rcWnd)) return;
  const CRect rc(rcWnd);
  const POINT kCorners[3] = {{rc.left, rc.top}, {rc.right - 1, rc.top}, {rc.left, rc.bottom - 1}};
  for (const POINT& pt : kCorners) {
    HRGN hPixel = ::CreateRectRgn(pt.x, pt.y, pt.x + 1, pt.y + 1);
    ::CombineRgn(hRgn, hRgn, hPixel, RGN_DIFF);
    ::DeleteObject(hPixel);
  }
}
