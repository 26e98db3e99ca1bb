// Check boxes and radio buttons, one implementation for every classic look:
// the glyph through the visual style for buttons when it is usable, else the
// classic frame control; the caption beside it and the focus rectangle.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>

using painter_detail::kNoColor;

namespace {

typedef CExtPaintManager::CHECK_RADIO_DRAW_INFO CheckInfo;

enum class GlyphKind { kCheckBox, kRadio };

// Visual-style parts of the "BUTTON" class.
enum : int { kPartRadio = 2, kPartCheckBox = 3 };

// At 96 dots per inch.
const INT kGlyphSize = 13;
// Between the glyph and the caption's area.
const INT kGapGlyphLeft = 4, kGapGlyphRight = 2;

// A glyph state code is the check state (0 unchecked, 1 checked, 2 mixed)
// plus 3 x the visual state (0 normal, 1 pressed, 2 hot, 3 disabled).
bool IsValidCode(INT nCode) { return nCode >= 0 && nCode <= 11; }

// The theme's state of the part: check boxes number checked and mixed
// states after the four unchecked ones, radio buttons have no mixed state.
int ThemeState(GlyphKind kind, INT nCode) {
  if (!IsValidCode(nCode)) return 0;
  const int nCheck = nCode % 3, nVisual = nCode / 3;
  // Theme states count normal, hot, pressed, disabled.
  static const int kVisualOrder[4] = {1, 3, 2, 4};
  if (kind == GlyphKind::kRadio && nCheck == 2) return 0;
  return nCheck * 4 + kVisualOrder[nVisual];
}

UINT ClassicFlags(GlyphKind kind, INT nCode) {
  if (!IsValidCode(nCode)) return 0;
  const int nCheck = nCode % 3, nVisual = nCode / 3;
  if (kind == GlyphKind::kRadio && nCheck == 2) return 0;
  UINT nFlags = 0;
  if (nCheck != 0) nFlags |= DFCS_CHECKED;
  if (nCheck == 2) nFlags |= DFCS_BUTTON3STATE;
  if (nVisual == 1) nFlags |= DFCS_PUSHED;
  if (nVisual == 3) nFlags |= DFCS_INACTIVE;
  return nFlags;
}

HWND WindowOf(CObject* pSource) {
  if (pSource == NULL || !pSource->IsKindOf(RUNTIME_CLASS(CWnd))) return NULL;
  return static_cast<CWnd*>(pSource)->GetSafeHwnd();
}

CSize GlyphSize(CExtPaintManager& pm, CDC& dc, const CheckInfo& info, GlyphKind kind) {
  SIZE size = {pm.ScaleForDpi(kGlyphSize, 0), pm.ScaleForDpi(kGlyphSize, 1)};
  CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
  if (info.m_pSource == NULL || !theme.IsThemingUsable(true)) return size;
  // The theme table keeps the data open until its next open.
  if (theme.OpenThemeCached(WindowOf(info.m_pSource), L"BUTTON") == NULL) return size;
  SIZE sizeThemed = size;
  const int nPart = kind == GlyphKind::kCheckBox ? kPartCheckBox : kPartRadio;
  if (theme.CallGetThemePartSize(dc.GetSafeHdc(), nPart, ThemeState(kind, info.m_nGlyphState),
                                 NULL, TS_TRUE, &sizeThemed) == S_OK)
    size = sizeThemed;
  return size;
}

void DrawGlyph(CDC& dc, CheckInfo& info, GlyphKind kind) {
  if (info.m_rcItem.IsRectEmpty() || info.m_pSource == NULL) return;
  const HDC hDC = dc.GetSafeHdc();
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  const HWND hWnd = WindowOf(info.m_pSource);

  CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
  if (theme.IsThemingUsable(true) && theme.OpenThemeCached(hWnd, L"BUTTON") != NULL) {
    const int nPart = kind == GlyphKind::kCheckBox ? kPartCheckBox : kPartRadio;
    const HRESULT hr =
        theme.CallDrawThemeBackground(hDC, nPart, ThemeState(kind, info.m_nGlyphState),
                                      &info.m_rcGlyph, &info.m_rcGlyph);
    theme.CloseCurrentTheme(false);
    if (hr == S_OK) return;
  }

  UINT nFlags = ClassicFlags(kind, info.m_nGlyphState);
  if (kind == GlyphKind::kRadio) nFlags |= DFCS_BUTTONRADIO;
  if (hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & BS_FLAT) != 0) nFlags |= DFCS_FLAT;
  CRect rcGlyph(info.m_rcGlyph);
  ::DrawFrameControl(hDC, &rcGlyph, DFC_BUTTON, nFlags);
}

COLORREF CaptionColor(CExtPaintManager& pm, CDC& dc, const CheckInfo& info) {
  const COLORREF clrQueried = pm.QueryStaticTextColor(dc, info.m_bEnabled, info.m_bFocus,
                                                      info.m_bHover, info.m_bPushed,
                                                      info.m_pSource, 0);
  if (clrQueried != kNoColor) return clrQueried;
  auto sys = [&](INT nIndex) { return pm.ColorByIndex(nIndex, info.m_pSource, info.m_lParam); };
  if (!info.m_bEnabled)
    return info.m_clrTextDisabled != kNoColor ? info.m_clrTextDisabled : sys(COLOR_BTNSHADOW);
  if (info.m_bPushed && info.m_clrTextPushed != kNoColor) return info.m_clrTextPushed;
  if (info.m_bHover && info.m_clrTextHover != kNoColor) return info.m_clrTextHover;
  return info.m_clrTextNormal != kNoColor ? info.m_clrTextNormal : sys(COLOR_BTNTEXT);
}

void DrawControl(CExtPaintManager& pm, CDC& dc, CheckInfo& info, GlyphKind kind) {
  if (info.m_rcItem.IsRectEmpty()) return;
  if (!info.m_bEnabled) {
    info.m_bHover = false;
    info.m_bFocus = false;
  }
  const CSize size = kind == GlyphKind::kCheckBox ? pm.CalcCheckBoxGlyphSize(dc, info)
                                                  : pm.CalcRadioBoxGlyphSize(dc, info);
  RECT rcGlyph;
  pm.DrawCheckRadioLayout(dc, info, size.cx, size.cy, rcGlyph);
  info.m_rcGlyph = rcGlyph;
  if (kind == GlyphKind::kCheckBox) pm.DrawCheckBoxGlyph(dc, info);
  else pm.DrawRadioBoxGlyph(dc, info);
}

}  // namespace

CSize CExtPaintManager::CalcCheckBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info) {
  return GlyphSize(*this, dc, info, GlyphKind::kCheckBox);
}

CSize CExtPaintManager::CalcRadioBoxGlyphSize(CDC& dc, const CHECK_RADIO_DRAW_INFO& info) {
  return GlyphSize(*this, dc, info, GlyphKind::kRadio);
}

void CExtPaintManager::DrawCheckRadioLayout(CDC& dc, CHECK_RADIO_DRAW_INFO& info, INT cxGlyph,
                                            INT cyGlyph, RECT& rcGlyph) {
  ::SetRectEmpty(&rcGlyph);
  const CRect rcItem(info.m_rcItem);
  if (rcItem.IsRectEmpty()) return;
  if (!info.m_bEnabled) {
    info.m_bHover = false;
    info.m_bFocus = false;
  }
  CRect rcBox(rcItem.left, rcItem.top, rcItem.left + cxGlyph, rcItem.top + cyGlyph);
  if (info.m_bGlyphOnRight) rcBox.OffsetRect(rcItem.right - rcBox.right, 0);

  CRect rcTextArea(rcItem);
  if (info.m_bGlyphOnRight) {
    rcTextArea.left += 1;
    rcTextArea.right = rcBox.left - kGapGlyphRight;
  } else {
    rcTextArea.left = rcBox.right + kGapGlyphLeft;
  }
  rcTextArea.DeflateRect(1, 1);

  const HDC hDC = dc.GetSafeHdc();
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  if (info.m_pszText[0] != _T('\0') && !rcTextArea.IsRectEmpty()) {
    CExtDcTextColorScope color(hDC, CaptionColor(*this, dc, info));
    CExtDcSelectScope font(hDC, info.m_hFont != NULL ? info.m_hFont
                                                     : (HFONT)m_FontNormal.GetSafeHandle());
    const UINT nLineFlags = info.m_bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
    CRect rcText(0, 0, info.m_bMultiLine ? rcTextArea.Width() : 0, 0);
    dc.DrawText(info.m_pszText, -1, &rcText, DT_CALCRECT | nLineFlags);
    rcText.OffsetRect(rcTextArea.left - rcText.left, rcTextArea.top - rcText.top);

    UINT nAlign = 0;
    switch (info.m_nAlignFlags & 0x03) {
      case 2:
        nAlign |= DT_RIGHT;
        rcText.OffsetRect(rcTextArea.right - rcText.right, 0);
        break;
      case 1:
        nAlign |= DT_CENTER;
        rcText.OffsetRect((rcTextArea.Width() - rcText.Width()) / 2, 0);
        break;
      default:
        break;
    }
    switch (info.m_nAlignFlags & 0x1C) {
      case 16:
        nAlign |= DT_BOTTOM;
        rcText.OffsetRect(0, rcTextArea.bottom - rcText.bottom);
        rcBox.OffsetRect(0, rcItem.Height() - cyGlyph);
        break;
      case 4:
        break;
      default:
        nAlign |= DT_VCENTER;
        rcText.OffsetRect(0, (rcTextArea.Height() - rcText.Height()) / 2);
        rcBox.OffsetRect(0, (rcItem.Height() - cyGlyph) / 2);
        break;
    }
    // A caption too long for its area is cut there rather than painted
    // over the glyph.
    rcText.IntersectRect(&rcText, &rcTextArea);
    dc.DrawText(info.m_pszText, -1, &rcText, nAlign | nLineFlags);

    if (info.m_bFocus) {
      // Round the caption, kept inside the text area but for one pixel
      // towards the glyph.
      CRect rcFocus(rcText);
      rcFocus.InflateRect(2, 2);
      rcFocus.left = std::max(rcFocus.left, rcTextArea.left);
      rcFocus.top = std::max(rcFocus.top, rcTextArea.top);
      rcFocus.right = std::min(rcFocus.right, rcTextArea.right);
      rcFocus.bottom = std::min(rcFocus.bottom, rcTextArea.bottom);
      if (info.m_bGlyphOnRight) rcFocus.right += 1;
      else rcFocus.left -= 1;
      CExtDcTextColorScope text(hDC, RGB(0, 0, 0));
      CExtDcBkColorScope back(hDC, RGB(255, 255, 255));
      dc.DrawFocusRect(&rcFocus);
    }
  }
  rcGlyph = rcBox;
}

void CExtPaintManager::DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawGlyph(dc, info, GlyphKind::kCheckBox);
}

void CExtPaintManager::DrawRadioBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawGlyph(dc, info, GlyphKind::kRadio);
}

void CExtPaintManager::DrawCheckBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawControl(*this, dc, info, GlyphKind::kCheckBox);
}

void CExtPaintManager::DrawRadioBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info) {
  DrawControl(*this, dc, info, GlyphKind::kRadio);
}
