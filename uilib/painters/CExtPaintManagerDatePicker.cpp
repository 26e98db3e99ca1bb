// The month calendar's background, border, month headers, separators and
// footer buttons. The days, week numbers, captions and arrows are drawn by
// the calendar window itself.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Footer buttons centre their caption both ways.
const UINT kFooterButtonAlign = 9;

}  // namespace

bool CExtPaintManager::DrawDatePickerButton(CDC& dc, const RECT& rcButton,
                                            INT /*nButtonType*/,
                                            LPCTSTR lpszText, bool bFlat,
                                            bool bDrawBorder, bool bPushed,
                                            bool bHover, CObject* pHelperSrc,
                                            LPARAM lParam) {
  if (!dc.RectVisible(&rcButton)) return false;
  PUSH_BUTTON_DRAW_INFO info;
  info.Init(pHelperSrc, true, rcButton, lpszText, NULL, bFlat, bHover, bPushed,
            false, true, bDrawBorder, false, false, kFooterButtonAlign, NULL,
            false, 0, false);
  info.m_lParam = lParam;
  DrawPushButton(dc, info);
  return true;
}

bool CExtPaintManager::DrawDatePickerSeparator(CDC& dc, const RECT& rc,
                                               CObject* pHelperSrc,
                                               LPARAM lParam) {
  if (!dc.RectVisible(&rc)) return false;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
  return true;
}

bool CExtPaintManager::DrawDatePickerBackground(CDC& dc, const RECT& rcClient,
                                                const RECT& rcMonthArea,
                                                CObject* pHelperSrc,
                                                LPARAM lParam) {
  if (!dc.RectVisible(&rcClient)) return false;
  bool bPainted = false;
  CWnd* pWnd = pHelperSrc != NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CWnd))
                   ? static_cast<CWnd*>(pHelperSrc)
                   : NULL;
  if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL &&
      IsWindowBackgroundThemed(pWnd, lParam)) {
    // The themed background must not paint over the calendar's children.
    const int nSaved = dc.SaveDC();
    ExcludeChildrenFromClip(dc.GetSafeHdc(), pWnd->GetSafeHwnd(),
                            IsTransparentChildWindowCallback);
    bPainted = DrawWindowBackground(true, dc, pWnd, lParam);
    dc.RestoreDC(nSaved);
  }
  if (!bPainted) dc.FillSolidRect(&rcClient, ColorByIndex(1000, pHelperSrc, lParam));
  dc.FillSolidRect(&rcMonthArea, ColorByIndex(COLOR_WINDOW, pHelperSrc, lParam));
  return true;
}

bool CExtPaintManager::DrawDatePickerBorder(CDC& dc, const RECT& rc,
                                            CObject* pHelperSrc,
                                            LPARAM lParam) {
  if (!dc.RectVisible(&rc)) return false;
  const COLORREF clrFace = ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam);
  const COLORREF clrShadow = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  const COLORREF clrDark = ColorByIndex(COLOR_3DDKSHADOW, pHelperSrc, lParam);
  // Outside in: a raised outer edge, a raised inner edge, a face-coloured
  // ring and a sunken ring around the months.
  const struct {
    COLORREF clrTopLeft, clrBottomRight;
  } kRings[] = {{clrFace, clrDark}, {kWhite, clrShadow}, {clrFace, clrFace},
                {clrShadow, kWhite}};
  CRect rcRing = rc;
  for (const auto& ring : kRings) {
    dc.Draw3dRect(&rcRing, ring.clrTopLeft, ring.clrBottomRight);
    rcRing.DeflateRect(1, 1);
  }
  return true;
}

bool CExtPaintManagerOffice2003::DrawDatePickerBorder(CDC& dc, const RECT& rc,
                                                      CObject* pHelperSrc,
                                                      LPARAM lParam) {
  if (!dc.RectVisible(&rc)) return false;
  const COLORREF clrShadow = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  dc.Draw3dRect(&rc, clrShadow, clrShadow);
  return true;
}

bool CExtPaintManager::DrawDatePickerHeaderBackground(
    INT /*nRow*/, INT /*nColumn*/, CDC& dc, INT /*nYear*/, INT /*nMonth*/,
    const RECT& rcHeader, const RECT& rcHeaderInner, const RECT& /*rcCaption*/,
    const RECT& /*rcPrevArrow*/, const RECT& /*rcNextArrow*/,
    CObject* pHelperSrc, LPARAM lParam) {
  if (!dc.RectVisible(&rcHeader)) return false;
  dc.Draw3dRect(&rcHeader, kWhite, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
  dc.FillSolidRect(&rcHeaderInner, ColorByIndex(1000, pHelperSrc, lParam));
  return true;
}

bool CExtPaintManagerOffice2003::DrawDatePickerHeaderBackground(
    INT /*nRow*/, INT /*nColumn*/, CDC& dc, INT /*nYear*/, INT /*nMonth*/,
    const RECT& /*rcHeader*/, const RECT& rcHeaderInner,
    const RECT& /*rcCaption*/, const RECT& /*rcPrevArrow*/,
    const RECT& /*rcNextArrow*/, CObject* pHelperSrc, LPARAM lParam) {
  if (!dc.RectVisible(&rcHeaderInner)) return false;
  dc.FillSolidRect(&rcHeaderInner, ColorByIndex(1000, pHelperSrc, lParam));
  return true;
}
