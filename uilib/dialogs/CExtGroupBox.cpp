#include "uilib/dialogs/CExtGroupBox.h"

#include <string.h>

#include "uilib/dialogs/CExtWS.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtGroupBox, CButton)

BEGIN_MESSAGE_MAP(CExtGroupBox, CButton)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CExtGroupBox::CExtGroupBox()
    : m_eCaptionAlign(CAPTION_ALIGN_FROM_STYLE),
      m_eFrameStyle(FRAME_STYLE_THEMED),
      m_nHeaderHeight(18),
      m_clrBackground(COLORREF(-1)),
      m_clrTextEnabled(COLORREF(-1)),
      m_clrTextDisabled(COLORREF(-1)) {}

CExtGroupBox::~CExtGroupBox() {}

void CExtGroupBox::Repaint() {
  if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CExtGroupBox::SetCaptionAlignment(int eCaptionAlign) {
  m_eCaptionAlign = eCaptionAlign;
  Repaint();
}

void CExtGroupBox::SetFrameStyle(int eFrameStyle) {
  m_eFrameStyle = eFrameStyle;
  Repaint();
}

void CExtGroupBox::SetHeaderHeight(int nHeaderHeight) {
  m_nHeaderHeight = nHeaderHeight;
  Repaint();
}

void CExtGroupBox::SetBkColor(COLORREF clr) {
  m_clrBackground = clr;
  Repaint();
}

void CExtGroupBox::SetTextColor(bool bEnabledState, COLORREF clr) {
  (bEnabledState ? m_clrTextEnabled : m_clrTextDisabled) = clr;
  Repaint();
}

int CExtGroupBox::GetEffectiveCaptionAlign() const {
  if (m_eCaptionAlign != CAPTION_ALIGN_FROM_STYLE) return m_eCaptionAlign;
  // BS_CENTER is both alignment bits; BS_RIGHT alone is right alignment.
  const DWORD dwAlign = GetStyle() & BS_CENTER;
  if (dwAlign == BS_CENTER) return CAPTION_ALIGN_CENTER;
  if (dwAlign == BS_RIGHT) return CAPTION_ALIGN_RIGHT;
  return CAPTION_ALIGN_LEFT;
}

HFONT CExtGroupBox::GetCaptionFont() { return CExtControlPaint::GetWindowFont(m_hWnd); }

COLORREF CExtGroupBox::GetTextColor(bool bEnabled) {
  return bEnabled ? m_clrTextEnabled : m_clrTextDisabled;
}

void CExtGroupBox::ExcludeSiblingsAbove(CDC& dc, const RECT& rc) {
  HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL) return;
  for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd != NULL && hWnd != m_hWnd;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWnd)) continue;
    char szClass[64] = "";
    ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
    if (strcmp(szClass, CExtWSGripper::g_szClassName) == 0) continue;
    RECT rcSibling;
    ::GetWindowRect(hWnd, &rcSibling);
    ScreenToClient(&rcSibling);
    RECT rcCovered;
    if (::IntersectRect(&rcCovered, &rcSibling, &rc)) dc.ExcludeClipRect(&rcCovered);
  }
}

void CExtGroupBox::PaintGroupBox(CDC& dc, const RECT& rc) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  // The siblings are cut out of the caller's context only while the box is
  // copied into it; a parent printed with its children into one context
  // needs those areas afterwards.
  CExtDcClipScope callerClip(dc.GetSafeHdc());
  ExcludeSiblingsAbove(dc, rc);
  CExtMemoryDC surface(&dc, &rc,
                       CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
  const HDC hDC = surface.GetSafeHdc();
  const bool bEnabled = IsWindowEnabled() != FALSE;

  CExtControlPaint::PaintBackground(pPM, surface, this, rc, m_clrBackground);

  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CString strText;
  GetWindowText(strText);
  CRect rcFrame(rc);
  UINT nFormat = DT_END_ELLIPSIS | DT_VCENTER;
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  const bool bCaption = !strText.IsEmpty() && m_eFrameStyle != FRAME_STYLE_HEADER_BAND;
  if (!bCaption) {
    rcFrame.top += NO_CAPTION_FRAME_TOP;
    PaintFrame(surface, rcFrame, bEnabled);
  } else {
    CRect rcText(rc.left + CAPTION_MARGIN, rc.top, rc.right - CAPTION_MARGIN, rc.bottom);
    const CRect rcMeasured = CExtPaintManager::MeasureTextRect(
        surface, GetCaptionFont(), strText, DT_CALCRECT | DT_SINGLELINE);
    const int w = rcMeasured.Width(), h = rcMeasured.Height();
    switch (GetEffectiveCaptionAlign()) {
      case CAPTION_ALIGN_LEFT:
        rcText.right = rcText.left + w;
        break;
      case CAPTION_ALIGN_RIGHT:
        rcText.left = rcText.right - w;
        break;
      case CAPTION_ALIGN_CENTER:
        rcText.left += (rcText.Width() - w) / 2;
        rcText.right = rcText.left + w;
        break;
      default:
        // An unknown alignment keeps the whole width.
        break;
    }
    rcText.bottom = rcText.top + h;
    rcFrame.top += h / 2;
    {
      // The gap in the frame line under the caption.
      CExtDcClipScope gap(hDC);
      surface.ExcludeClipRect(rcText.left - CAPTION_GAP, rcText.top, rcText.right + CAPTION_GAP,
                              rcText.top + h);
      PaintFrame(surface, rcFrame, bEnabled);
    }
    PaintCaption(surface, rcText, strText, nFormat, bEnabled);
  }
  if (pPM != NULL) pPM->OnPaintSessionComplete(this);
}

void CExtGroupBox::PaintCaption(CDC& dc, const RECT& rcText, LPCTSTR lpszText, UINT nDtFlags,
                                bool bEnabled) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clrText = GetTextColor(bEnabled);
  HFONT hFont = GetCaptionFont();
  // The looks always draw the caption (as theme text, or plainly in a
  // colour) and answer false: a second, plain caption over a theme text of
  // another colour would show.
  if (pPM != NULL) {
    pPM->DrawGroupBoxCaption(dc, lpszText, clrText, hFont, nDtFlags, bEnabled, rcText, this);
    return;
  }
  // No look installed: the classic caption.
  const HDC hDC = dc.GetSafeHdc();
  const COLORREF clr =
      clrText != COLORREF(-1) ? clrText : ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
  CExtDcSelectScope font(hDC, hFont);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CExtDcTextColorScope color(hDC, clr);
  RECT rcDraw = rcText;
  ::DrawText(hDC, lpszText, -1, &rcDraw, nDtFlags | DT_SINGLELINE);
}

void CExtGroupBox::PaintFrame(CDC& dc, const RECT& rcFrame, bool bEnabled) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  auto color = [&](INT nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, this) : ::GetSysColor(nIndex);
  };
  const COLORREF clrShadow = color(COLOR_BTNSHADOW), clrWindow = color(COLOR_WINDOW);
  int eStyle = m_eFrameStyle;
  // A look that draws no themed frame gets the etched one.
  if (eStyle == FRAME_STYLE_THEMED && pPM != NULL && pPM->DrawGroupBoxFrame(dc, rcFrame, this))
    return;
  if (eStyle == FRAME_STYLE_THEMED) eStyle = FRAME_STYLE_ETCHED;
  switch (eStyle) {
    case FRAME_STYLE_ETCHED: {
      CRect rcInner(rcFrame);
      dc.Draw3dRect(&rcFrame, clrShadow, clrWindow);
      rcInner.DeflateRect(1, 1);
      dc.Draw3dRect(&rcInner, clrWindow, clrShadow);
      break;
    }
    case FRAME_STYLE_ROUNDED: {
      CPen pen;
      if (!pen.CreatePen(PS_SOLID, 1, clrShadow)) break;
      CExtDcSelectScope selectPen(dc.GetSafeHdc(), pen.GetSafeHandle());
      CExtDcSelectScope selectBrush(dc.GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
      dc.RoundRect(rcFrame.left, rcFrame.top, rcFrame.right, rcFrame.bottom, 10, 10);
      break;
    }
    case FRAME_STYLE_FLAT:
      dc.Draw3dRect(&rcFrame, clrShadow, clrShadow);
      break;
    case FRAME_STYLE_HEADER_BAND:
      PaintHeaderBand(dc, rcFrame, bEnabled);
      break;
    default:
      // Any other style draws no frame.
      break;
  }
}

void CExtGroupBox::PaintHeaderBand(CDC& dc, const RECT& rcFrame, bool bEnabled) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  auto color = [&](INT nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, this) : ::GetSysColor(nIndex);
  };
  const COLORREF clrStored = GetTextColor(bEnabled);
  const COLORREF clrText = clrStored != COLORREF(-1) ? clrStored : color(COLOR_WINDOW);
  // The band: the shadow, darkened where the caption would not read on it (unreadable pair).
  const COLORREF clrShadow = bEnabled
                                 ? CExtColorContrast::ReadableInk(color(COLOR_BTNSHADOW), clrText)
                                 : color(COLOR_BTNSHADOW);
  // The band and its frame take the whole client area.
  CRect rcClient;
  GetClientRect(&rcClient);
  dc.Draw3dRect(&rcClient, clrShadow, clrShadow);
  dc.FillSolidRect(rcClient.left, rcClient.top, rcClient.Width(), m_nHeaderHeight, clrShadow);
  CString strText;
  GetWindowText(strText);
  if (strText.IsEmpty()) return;

  UINT nFormat;
  switch (GetEffectiveCaptionAlign()) {
    case CAPTION_ALIGN_RIGHT:
      nFormat = DT_RIGHT;
      break;
    case CAPTION_ALIGN_CENTER:
      nFormat = DT_CENTER;
      break;
    default:
      nFormat = DT_LEFT;
      break;
  }
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  nFormat |= DT_END_ELLIPSIS | DT_VCENTER;

  HFONT hFont = GetCaptionFont();
  HFONT hBold = NULL;
  LOGFONT lf;
  if (::GetObject(hFont, sizeof(lf), &lf) == int(sizeof(lf))) {
    lf.lfWeight = FW_BOLD;
    hBold = ::CreateFontIndirect(&lf);
  }
  HFONT hTextFont = hBold != NULL ? hBold : hFont;
  {
    const HDC hDC = dc.GetSafeHdc();
    CExtDcSelectScope font(hDC, hTextFont);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcTextColorScope textColor(hDC, clrText);
    const int h = CExtPaintManager::MeasureTextRect(dc, hTextFont, strText,
                                                    DT_CALCRECT | DT_SINGLELINE)
                      .Height();
    RECT rcText = {rcClient.left + 5, rcClient.top + (m_nHeaderHeight - h) / 2,
                   rcFrame.right - 4, rcFrame.bottom};
    ::DrawText(hDC, strText, -1, &rcText, nFormat);
  }
  if (hBold != NULL) ::DeleteObject(hBold);
}

void CExtGroupBox::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

LRESULT CExtGroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENABLE:
    case WM_SETTEXT: {
      const LRESULT lResult = CButton::WindowProc(message, wParam, lParam);
      Invalidate(TRUE);
      UpdateWindow();
      return lResult;
    }
    case WM_UPDATEUISTATE:
      return 0;
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC == NULL) return 1;
      RECT rc;
      GetClientRect(&rc);
      PaintGroupBox(*pDC, rc);
      return 1;
    }
    default:
      break;
  }
  return CButton::WindowProc(message, wParam, lParam);
}

BOOL CExtGroupBox::OnEraseBkgnd(CDC*) { return FALSE; }

void CExtGroupBox::OnPaint() {
  CPaintDC dc(this);
  RECT rc;
  GetClientRect(&rc);
  if (!::IsRectEmpty(&rc)) PaintGroupBox(dc, rc);
}
