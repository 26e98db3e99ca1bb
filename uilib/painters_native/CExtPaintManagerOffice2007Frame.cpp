// The painter's side of the skinned non-client frame: metrics, the window
// region, the caption layout, hit areas and the painting of border, caption,
// icon, text and caption buttons. Every Office 2007 look shares this code;
// the looks differ only in their skins and numbers.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Caption button states as the frame passes them.
enum : INT { kStateDisabled = 0, kStateNormal = 1, kStateHot = 2, kStatePressed = 3 };

// Restores a device context's stretch mode when it goes.
class StretchModeGuard {
 public:
  StretchModeGuard(CDC& dc, INT nMode)
      : m_hDC(dc.GetSafeHdc()), m_nOld(::SetStretchBltMode(m_hDC, nMode)) {}
  ~StretchModeGuard() {
    if (m_nOld != 0) ::SetStretchBltMode(m_hDC, m_nOld);
  }

 private:
  HDC m_hDC;
  INT m_nOld;
};

bool IsVisibleIn(CDC& dc, const RECT& rc) {
  return !::IsRectEmpty(&rc) && ::RectVisible(dc.GetSafeHdc(), &rc);
}

}  // namespace

bool CExtPaintManagerOffice2007_Impl::IsNcFrameSkinned(CWnd* pWnd, LPARAM /*lParam*/) {
  return pWnd != NULL && pWnd->GetSafeHwnd() != NULL;
}

INT CExtPaintManagerOffice2007_Impl::GetNcFrameCaptionHeight(bool bActive, CWnd* /*pWnd*/,
                                                            LPARAM /*lParam*/) {
  return ScaleForDpi(bActive ? m_nCaptionHeightActive : m_nCaptionHeightInactive, 1);
}

// Both rectangles come from the active members: the frame keeps its size
// when the window is deactivated.
void CExtPaintManagerOffice2007_Impl::GetNcFrameBorderMetrics(RECT& rcBorders,
                                                             RECT& rcBordersAndCaption,
                                                             CWnd* /*pWnd*/,
                                                             LPARAM /*lParam*/) {
  rcBorders = m_rcFramePaddingActive;
  rcBordersAndCaption = m_rcFramePaddingActive;
  rcBordersAndCaption.top += ScaleForDpi(m_nCaptionHeightActive, 1);
}

// The window rectangle less the fully transparent pixels of the active
// skin's corners; the top corners reach down through the caption.
HRGN CExtPaintManagerOffice2007_Impl::CreateNcFrameRegion(const RECT& rcWnd, CWnd* /*pWnd*/,
                                                          LPARAM /*lParam*/) {
  if (m_bmpFrameActive.IsEmpty() || ::IsRectEmpty(&rcWnd)) return NULL;
  CRect rcPadding = m_rcFramePaddingActive;
  rcPadding.top += m_nCaptionHeightActive;
  return m_bmpFrameActive.CreateRegionWhole(rcWnd, rcPadding, 0, 0);
}

void CExtPaintManagerOffice2007_Impl::CalcNcFrameCaptionButtonRect(
    RECT& rcButton, UINT nHitTest, bool bScreen, bool bSizableHorz, bool bSizableVert,
    CExtCmdIcon* pIcon, CWnd* pWnd, MINMAXINFO* pMinMaxInfo, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcButton);
  HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
  if (hWnd == NULL) return;
  CRect rcWnd;
  ::GetWindowRect(hWnd, &rcWnd);
  if (!bScreen) rcWnd.OffsetRect(-rcWnd.left, -rcWnd.top);
  CRect rcB, rcBC;
  GetNcFrameBorderMetrics(rcB, rcBC, pWnd);
  const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
  const bool bZoomed = ::IsZoomed(hWnd) != FALSE;

  bool H = bSizableHorz, V = bSizableVert;
  if ((dwStyle & WS_THICKFRAME) != 0 && !(H && V)) {
    MINMAXINFO mmi;
    bool bDecide = true;
    if (pMinMaxInfo != NULL) {
      mmi = *pMinMaxInfo;
    } else {
      memset(&mmi, 0, sizeof(mmi));
      CExtPaintManager::MONITOR_AREAS_t areas;
      CExtPaintManager::GetMonitorInfoForWindow(areas, pWnd);
      mmi.ptMaxTrackSize.x = areas.m_rcWorkArea.Width();
      mmi.ptMaxTrackSize.y = areas.m_rcWorkArea.Height();
      mmi.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
      mmi.ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
      bDecide = ::SendMessage(hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&mmi) == 0;
    }
    if (bDecide) {
      H = mmi.ptMinTrackSize.x < mmi.ptMaxTrackSize.x;
      V = mmi.ptMinTrackSize.y < mmi.ptMaxTrackSize.y;
    }
  }
  const bool bResize = !bZoomed;
  const INT l = rcB.left, t = rcB.top, r = rcB.right, b = rcB.bottom, T = rcBC.top;
  const INT L = rcWnd.left, Tp = rcWnd.top, R = rcWnd.right, B = rcWnd.bottom;
  CRect rc(0, 0, 0, 0);
  switch (nHitTest) {
    case HTCAPTION:
      if ((dwStyle & WS_CAPTION) == 0) return;
      rc.SetRect(L + (H && !bZoomed ? l : 0), Tp + (V && !bZoomed ? t : 0),
                 R - (H && !bZoomed ? r : 0), Tp + T);
      break;
    case HTSYSMENU: {
      if ((dwStyle & WS_SYSMENU) == 0) return;
      INT w = 0;
      if (pIcon != NULL && !pIcon->IsEmpty()) w = ScaleForDpi(pIcon->GetSize().cx + 2, 1);
      rc.SetRect(L + (H ? l : 0), Tp + (V ? t : 0), L + w + (H ? l : 0), Tp + T);
      break;
    }
    case HTLEFT:
      if (!bResize || !H) return;
      rc.SetRect(L, Tp + (V ? t : 0), L + l, B - (V ? b : 0));
      break;
    case HTRIGHT:
      if (!bResize || !H) return;
      rc.SetRect(R - r, Tp + (V ? t : 0), R, B - (V ? b : 0));
      break;
    case HTTOP:
      if (!bResize || !V) return;
      rc.SetRect(L + (H ? l : 0), Tp, R - (H ? r : 0), Tp + t);
      break;
    case HTTOPLEFT:
      if (!bResize || !H || !V) return;
      rc.SetRect(L, Tp, L + l, Tp + t);
      break;
    case HTTOPRIGHT:
      if (!bResize || !H || !V) return;
      rc.SetRect(R - r, Tp, R, Tp + t);
      break;
    case HTBOTTOM:
      if (!bResize || !V) return;
      rc.SetRect(L + (H ? l : 0), B - b, R - (H ? r : 0), B);
      break;
    case HTBOTTOMLEFT:
      if (!bResize || !H || !V) return;
      rc.SetRect(L, B - b, L + l, B);
      break;
    case HTBOTTOMRIGHT:
      if (!bResize || !H || !V) return;
      rc.SetRect(R - r, B - b, R, B);
      break;
    default:
      return;
  }
  rcButton = rc;
}

void CExtPaintManagerOffice2007_Impl::CalcNcFrameCaptionLayout(
    CExtCmdIcon* pIcon, LPCTSTR /*lpszCaption*/, UINT /*nDrawTextFormat*/, RECT& rcIcon,
    RECT& rcText, RECT& rcHelp, RECT& rcMinimize, RECT& rcMaximizeRestore, RECT& rcClose,
    CWnd* pWnd, MINMAXINFO* pMinMaxInfo, LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcIcon);
  ::SetRectEmpty(&rcText);
  ::SetRectEmpty(&rcHelp);
  ::SetRectEmpty(&rcMinimize);
  ::SetRectEmpty(&rcMaximizeRestore);
  ::SetRectEmpty(&rcClose);
  HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
  if (hWnd == NULL) return;
  const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
  if ((dwStyle & WS_CAPTION) == 0) return;

  CRect rcB, rcBC, rcCaption;
  GetNcFrameBorderMetrics(rcB, rcBC, pWnd);
  CalcNcFrameCaptionButtonRect(rcCaption, HTCAPTION, false, true, true, pIcon, pWnd,
                               pMinMaxInfo);
  CRect rcTextOut = rcCaption;
  const bool bZoomed = ::IsZoomed(hWnd) != FALSE;
  bool bTextOffsetDone = false;

  if ((dwStyle & WS_SYSMENU) == 0) {
    rcTextOut.left += bZoomed ? rcB.left + 4 : 4;
    rcTextOut.right -= 4;
  } else {
    // Buttons, from the right edge leftwards.
    const CSize sizeButton(ScaleForDpi(m_nCaptionHeightActive - 2, 1),
                           ScaleForDpi(m_nCaptionHeightActive - 3, 1));
    INT nRight = rcCaption.right - (bZoomed ? rcBC.right : 1);
    auto place = [&](RECT& rc) {
      CRect rcPlaced(nRight - sizeButton.cx, rcCaption.top, nRight,
                     rcCaption.top + sizeButton.cy);
      nRight = rcPlaced.left;
      if (bZoomed) rcPlaced.OffsetRect(-2, 4);
      rc = rcPlaced;
      rcTextOut.right = rcPlaced.left - 4;
    };
    place(rcClose);
    if ((dwStyle & WS_MAXIMIZEBOX) != 0) place(rcMaximizeRestore);
    if ((dwStyle & WS_MINIMIZEBOX) != 0) place(rcMinimize);

    // Icon.
    const CSize sizeIcon = (pIcon != NULL && !pIcon->IsEmpty()) ? pIcon->GetSize() : CSize(0, 0);
    if (sizeIcon.cx > 0 && sizeIcon.cy > 0) {
      const INT w = ScaleForDpi(sizeIcon.cx, 1), h = ScaleForDpi(sizeIcon.cy, 1);
      const INT x = rcCaption.left + (bZoomed ? rcB.left : 0);
      const INT y = rcCaption.top + (rcCaption.Height() - h) / 2;
      CRect rcPlaced(x, y, x + w, y + h);
      if (bZoomed) rcPlaced.OffsetRect(4, 2);
      rcIcon = rcPlaced;
      rcTextOut.left = rcPlaced.right + 4;
      bTextOffsetDone = true;
    } else if (pIcon != NULL && !pIcon->IsEmpty()) {
      rcTextOut.left += 4;
    } else {
      rcTextOut.left += bZoomed ? rcB.left + 4 : 4;
    }
  }
  if (bZoomed && !bTextOffsetDone) {
    rcTextOut.left += 4;
    rcTextOut.top += 2;
  }
  rcText = rcTextOut;
}

void CExtPaintManagerOffice2007_Impl::DrawNcFrame(
    CDC& dc, CExtCmdIcon* pIcon, LPCTSTR lpszCaption, UINT nDrawTextFormat,
    const RECT& rcFrame, const RECT& /*rcClient*/, const RECT& rcIcon, const RECT& rcText,
    const RECT& /*rcHelp*/, const RECT& rcMinimize, const RECT& rcMaximizeRestore,
    const RECT& rcClose, bool bFrameActive, bool /*bFrameEnabled*/, bool bFrameMaximized,
    INT /*nStateHelp*/, INT nStateMinimize, INT nStateMaximizeRestore, INT nStateClose,
    CWnd* /*pWnd*/, LPARAM /*lParam*/) {
  if (dc.GetSafeHdc() == NULL) return;
  StretchModeGuard stretch(dc, g_PaintManagerHolder.m_bIsWinNT ? HALFTONE : COLORONCOLOR);

  // Border and caption band.
  CExtBitmapCache& bmpFrame = bFrameActive ? m_bmpFrameActive : m_bmpFrameInactive;
  const CRect& rcPadding = bFrameActive ? m_rcFramePaddingActive : m_rcFramePaddingInactive;
  const INT nCaption = bFrameActive ? m_nCaptionHeightActive : m_nCaptionHeightInactive;
  const COLORREF clrText = bFrameActive ? m_clrCaptionTextActive : m_clrCaptionTextInactive;
  if (!bmpFrame.IsEmpty())
    bmpFrame.DrawNinePartWhole(dc.GetSafeHdc(), rcFrame, rcPadding, ScaleForDpi(nCaption, 1),
                               nCaption, true, g_PaintManagerHolder.m_bIsWinNT, SRCCOPY);

  // Icon, scaled to its rectangle when the sizes differ.
  if (pIcon != NULL && !pIcon->IsEmpty() && IsVisibleIn(dc, rcIcon)) {
    const CRect rc(rcIcon);
    const CSize sizeIcon = pIcon->GetSize();
    if (sizeIcon == rc.Size()) {
      pIcon->PaintState(this, dc.GetSafeHdc(), rc.left, rc.top, -1, -1, 0);
    } else {
      CExtCmdIcon copy(*pIcon);
      if (!copy.IsEmpty() && copy.Scale(rc.Size()) && !copy.IsEmpty())
        copy.PaintState(this, dc.GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), 0);
      else
        pIcon->PaintState(this, dc.GetSafeHdc(), rc.left, rc.top, -1, -1, 0);
    }
  }

  // Caption text.
  if (clrText != COLORREF(-1) && lpszCaption != NULL && *lpszCaption != 0 &&
      IsVisibleIn(dc, rcText)) {
    HDC hDC = dc.GetSafeHdc();
    CFont font;  // deleted after the scope below deselects it
    font.Attach(CreateNormalWeightFont());
    CExtDcTextColorScope color(hDC, clrText);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcSelectScope fontScope(hDC, font.GetSafeHandle());
    CRect rc(rcText);
    ::DrawText(hDC, lpszCaption, -1, &rc,
               nDrawTextFormat | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }

  // Caption buttons.
  struct {
    const RECT* prc;
    INT nState;
    CExtBitmapCache* pGlyph;
  } buttons[] = {
      {&rcMinimize, nStateMinimize, &m_bmpGlyphMinimize},
      {&rcMaximizeRestore, nStateMaximizeRestore,
       bFrameMaximized ? &m_bmpGlyphRestore : &m_bmpGlyphMaximize},
      {&rcClose, nStateClose, &m_bmpGlyphClose},
  };
  const bool bNaturalSize = g_PaintManagerHolder.m_nDpiAvg == 96;
  for (const auto& button : buttons) {
    if (!IsVisibleIn(dc, *button.prc)) continue;
    const CRect rc(*button.prc);
    INT nFrame = -1;
    switch (button.nState) {
      case kStateHot:
        if (!m_bmpCaptionButtonHover.IsEmpty())
          m_bmpCaptionButtonHover.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc,
                                                              m_rcCaptionButtonPadding, 2);
        nFrame = m_nGlyphFrameHover;
        break;
      case kStatePressed:
        if (!m_bmpCaptionButtonPressed.IsEmpty())
          m_bmpCaptionButtonPressed.AlphaDrawNinePartTiledWhole(dc.GetSafeHdc(), rc,
                                                                m_rcCaptionButtonPadding, 2);
        nFrame = m_nGlyphFramePressed;
        break;
      case kStateDisabled:
        nFrame = m_nGlyphFrameDisabled;
        break;
      case kStateNormal:
      default:
        nFrame = bFrameActive ? m_nGlyphFrameNormalActive : m_nGlyphFrameNormalInactive;
        break;
    }
    CExtBitmapCache& bmpGlyph = *button.pGlyph;
    if (nFrame < 0 || bmpGlyph.IsEmpty()) continue;
    const CSize g = m_sizeCaptionGlyph;
    const CRect rcSrc(0, nFrame * g.cy, g.cx, (nFrame + 1) * g.cy);
    if (rcSrc.bottom > bmpGlyph.GetSize().cy) continue;
    if (bNaturalSize) {
      const INT x = rc.left + (rc.Width() - g.cx) / 2;
      const INT y = rc.top + (rc.Height() - g.cy) / 2;
      bmpGlyph.AlphaDrawRect(dc.GetSafeHdc(), CRect(x, y, x + g.cx, y + g.cy), rcSrc);
    } else {
      bmpGlyph.AlphaDrawNinePartTiled(dc.GetSafeHdc(), rc, rcSrc, CRect(0, 0, 0, 0), 2);
    }
  }
}
