#include "uilib/toolbars/CExtBarSliderButton.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CExtBarSliderButton, CExtBarButton)

namespace {

// The left button alone is down and no popup menu is tracked: the drag
// goes on.
bool IsLeftButtonDragging() {
  const bool bLeft = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
  const bool bOthers = (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0 ||
                       (::GetAsyncKeyState(VK_MBUTTON) & 0x8000) != 0;
  return bLeft && !bOthers && !CExtPopupMenuWnd::IsMenuTracking();
}

}  // namespace

CExtBarSliderButton::CExtBarSliderButton()
    : CExtBarSliderButton(NULL, 0, 0, 0, 0, 0, 0, 0, 50, 50) {}

CExtBarSliderButton::CExtBarSliderButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle,
                                         UINT nScrollTotal, UINT nScrollPos,
                                         UINT nScrollPageSize, int nArrowExtentH,
                                         int nArrowExtentV, int nSliderExtentH,
                                         int nSliderExtentV)
    : CExtBarButton(pBar, nCmdID, nStyle),
      m_nScrollTotal(nScrollTotal),
      m_nScrollPos(nScrollPos),
      m_nScrollPageSize(nScrollPageSize),
      m_nArrowExtentH(nArrowExtentH),
      m_nArrowExtentV(nArrowExtentV),
      m_nSliderExtentH(nSliderExtentH),
      m_nSliderExtentV(nSliderExtentV),
      m_nTrackedPart(-1),
      m_nPressedPart(-1) {
  for (CRect& rc : m_arrPartRects) rc.SetRectEmpty();
}

bool CExtBarSliderButton::IsSliderHorizontal() const {
  if (KeepsHorizontalLayout() || m_pBar == NULL) return true;
  return (m_pBar->m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) == 0 ||
         (m_pBar->m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

UINT CExtBarSliderButton::GetScrollLimit() const {
  if (m_nScrollPageSize >= m_nScrollTotal) return 0;
  const int nArrow = IsSliderHorizontal() ? m_nArrowExtentH : m_nArrowExtentV;
  return nArrow < 1 ? m_nScrollTotal : m_nScrollTotal - m_nScrollPageSize;
}

CRect CExtBarSliderButton::GetPartRect(int nPart) const {
  if (nPart < 0 || nPart >= PART_COUNT) return CRect(0, 0, 0, 0);
  return m_arrPartRects[nPart];
}

UINT CExtBarSliderButton::SetScrollTotal(UINT nScrollTotal) {
  if (m_nScrollPos > nScrollTotal) SetScrollPos(nScrollTotal);
  return ExchangeAndRelayout(m_nScrollTotal, nScrollTotal);
}

UINT CExtBarSliderButton::SetScrollPos(UINT nScrollPos) {
  return ExchangeAndRelayout(m_nScrollPos, nScrollPos);
}

UINT CExtBarSliderButton::SetScrollPageSize(UINT nScrollPageSize) {
  return ExchangeAndRelayout(m_nScrollPageSize, nScrollPageSize);
}

int CExtBarSliderButton::SetArrowExtentH(int nExtent) {
  return ExchangeAndRelayout(m_nArrowExtentH, nExtent);
}

int CExtBarSliderButton::SetArrowExtentV(int nExtent) {
  return ExchangeAndRelayout(m_nArrowExtentV, nExtent);
}

int CExtBarSliderButton::SetSliderExtentH(int nExtent) {
  return ExchangeAndRelayout(m_nSliderExtentH, nExtent);
}

int CExtBarSliderButton::SetSliderExtentV(int nExtent) {
  return ExchangeAndRelayout(m_nSliderExtentV, nExtent);
}

void CExtBarSliderButton::RecalcSliderLayout() {
  if (CExtAnimationSite* pSite = GetSite()) pSite->StopClientAnimation(this);
  ClearSnapshots();
  const bool bHorizontal = IsSliderHorizontal();
  const int L = std::max(0, bHorizontal ? m_nSliderExtentH : m_nSliderExtentV);
  const int A = std::max(0, bHorizontal ? m_nArrowExtentH : m_nArrowExtentV);
  const CRect& rcButton = m_rcButton;
  CRect* r = m_arrPartRects;
  r[PART_BUTTON] = r[PART_STRIP] = rcButton;
  if (bHorizontal) {
    r[PART_BUTTON].right -= L;
    r[PART_STRIP].left = r[PART_STRIP].right - L;
  } else {
    r[PART_BUTTON].bottom -= L;
    r[PART_STRIP].top = r[PART_STRIP].bottom - L;
  }
  r[PART_TRACK] = r[PART_ARROW_BACK] = r[PART_ARROW_FORWARD] = r[PART_STRIP];
  r[PART_PAGE_BACK].SetRectEmpty();
  r[PART_PAGE_FORWARD].SetRectEmpty();
  r[PART_THUMB].SetRectEmpty();
  if (bHorizontal) {
    r[PART_TRACK].DeflateRect(A, 0);
    r[PART_ARROW_BACK].right = r[PART_ARROW_BACK].left + A;
    r[PART_ARROW_FORWARD].left = r[PART_ARROW_FORWARD].right - A;
  } else {
    r[PART_TRACK].DeflateRect(0, A);
    r[PART_ARROW_BACK].bottom = r[PART_ARROW_BACK].top + A;
    r[PART_ARROW_FORWARD].top = r[PART_ARROW_FORWARD].bottom - A;
  }
  const UINT nLimit = GetScrollLimit();
  const CRect rcTrack = r[PART_TRACK];
  const int nTrack = bHorizontal ? rcTrack.Width() : rcTrack.Height();
  if (nLimit == 0 || nTrack < 6) return;
  int T = 0;
  if (m_nScrollPageSize != 0) {
    T = ::MulDiv(nTrack, int(m_nScrollPageSize), int(m_nScrollTotal));
    if (T == 0) return;
  } else {
    T = A != 0 ? A : 6;
  }
  T = std::max(T, 4);
  T = std::min(T, nTrack);
  // A stored position may lie above the limit (it is kept as given): the
  // thumb stays inside the track all the same.
  const UINT nPos = std::min(m_nScrollPos, nLimit);
  const int nOffset = ::MulDiv(nTrack - T, int(nPos), int(nLimit));
  CRect rcThumb(rcTrack);
  if (bHorizontal) {
    rcThumb.left += nOffset;
    rcThumb.right = rcThumb.left + T;
  } else {
    rcThumb.top += nOffset;
    rcThumb.bottom = rcThumb.top + T;
  }
  r[PART_THUMB] = rcThumb;
  if (nPos != 0) {
    r[PART_PAGE_BACK] = rcTrack;
    (bHorizontal ? r[PART_PAGE_BACK].right : r[PART_PAGE_BACK].bottom) =
        bHorizontal ? rcThumb.left : rcThumb.top;
  }
  if (nPos < nLimit) {
    r[PART_PAGE_FORWARD] = rcTrack;
    (bHorizontal ? r[PART_PAGE_FORWARD].left : r[PART_PAGE_FORWARD].top) =
        bHorizontal ? rcThumb.right : rcThumb.bottom;
  }
}

void CExtBarSliderButton::PlaceAt(const RECT& rc) {
  CExtBarButton::PlaceAt(rc);
  RecalcSliderLayout();
}

CSize CExtBarSliderButton::MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) {
  if (KeepsHorizontalLayout()) bHorizontal = true;
  CSize size(sizeDefault);
  if (m_pNodeActive == NULL && FindCmdItem() == NULL) {
    m_size = size;
    return m_size;
  }
  CSize sizeIcon(0, 0);
  const CExtCmdIcon* pIcon = FindIcon();
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty();
  if (bIcon) {
    sizeIcon = pIcon->GetSize();
    if (UsesLargeIcon()) sizeIcon = CSize(sizeIcon.cx * 2, sizeIcon.cy * 2);
  }
  const CString strText = StripMnemonics(CaptionText());
  const bool bText = !strText.IsEmpty();
  CSize sizeText(0, 0);
  if (bText) {
    CRect rcText(0, 0, 0, 0);
    dc.DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
    sizeText = rcText.Size();
  }
  const CSize sizeButton =
      m_pBar != NULL ? m_pBar->GetDefaultButtonSize() : CExtToolControlBar::g_sizeDefaultButton;
  if (bHorizontal) {
    size.cx = sizeIcon.cx + (bText ? sizeText.cx + 6 : 0) + m_nSliderExtentH;
    size.cy = bText ? std::max<int>(sizeIcon.cy, sizeText.cy)
                    : std::max<int>(sizeIcon.cy, sizeButton.cy - 7);
    if (!bText && !bIcon) {
      size.cy += 4;
    } else {
      size.cx += 6;
      size.cy += 6;
    }
  } else {
    size.cy = sizeIcon.cy + (bText ? sizeText.cx + 3 : 0) + m_nSliderExtentV;
    size.cx = bText ? std::max<int>(sizeIcon.cx, sizeText.cy)
                    : std::max<int>(sizeIcon.cx, sizeButton.cx - 7);
    if (!bText && !bIcon) {
      size.cx += 4;
    } else {
      size.cx += 6;
      size.cy += 6;
    }
  }
  m_size = size;
  return m_size;
}

void CExtBarSliderButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                       bool bChildrenFlag) {
  if (!IsPaintNeeded(dc)) return;
  if (PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (m_rcButton.IsRectEmpty() || !HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0 ||
      !dc.RectVisible(&m_rcButton))
    return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bHorizontal = IsSliderHorizontal();
  const CRect rcContent = m_arrPartRects[PART_BUTTON];
  if (!rcContent.IsRectEmpty() && dc.RectVisible(&rcContent)) {
    std::unique_ptr<CExtCmdIcon> pLarge;
    CExtCmdIcon* pIcon = FindPaintIcon(pLarge);
    CFont* pFont = m_pBar != NULL ? m_pBar->GetBarFont(!bHorizontal, true) : NULL;
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(this, bHorizontal, rcContent, CaptionText(), pIcon, true, false, false, false,
              !IsDisabledItem() || bCustomizing, true, false, false, 9,
              pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL, false, 0, true);
    info.m_bChecked = (m_nStyle & STYLE_CHECKED) != 0;
    pPM->DrawPushButton(dc, info);
  }
  const CRect& rcStrip = m_arrPartRects[PART_STRIP];
  if (!rcStrip.IsRectEmpty() && dc.RectVisible(&rcStrip)) {
    for (int nPart = PART_TRACK; nPart < PART_COUNT; ++nPart) {
      const CRect& rcPart = m_arrPartRects[nPart];
      if (!rcPart.IsRectEmpty() && dc.RectVisible(&rcPart)) DrawSliderPart(&dc, nPart, bHorizontal);
    }
  }
  DrawCustomizeSelection(dc, pPM);
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

void CExtBarSliderButton::DrawSliderPart(CDC* pDC, int nPart, bool bHorizontal) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pDC == NULL || pPM == NULL || nPart <= PART_STRIP || nPart >= PART_COUNT) return;
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bActive = (!IsDisabledItem() || bCustomizing) && m_nScrollPageSize < m_nScrollTotal &&
                       m_nScrollTotal != 0;
  bool bHot = IsHotState() && bActive && !bCustomizing;
  if (!bCustomizing) {
    if (CExtToolControlBar::g_bButtonMenuOpen || CExtPopupMenuWnd::IsMenuTracking())
      bHot = false;
    else if (HasTrackingMark())
      bHot = true;
  }
  const bool bPressed = nPart == m_nPressedPart && bActive && !bCustomizing;
  const int A = bHorizontal ? m_nArrowExtentH : m_nArrowExtentV;
  CRect rc = m_arrPartRects[nPart];
  // The painter's brushes: hot, normal, pressed and light.
  CBrush& brHot = pPM->m_brushLight60Default;
  CBrush& brNormal = pPM->m_brushLight80Default;
  CBrush& brPressed = pPM->m_brushDark20Default;
  CBrush& brLight = pPM->m_brushLight50Default;
  switch (nPart) {
    case PART_TRACK:
      if (A > 0) {
        pDC->FillRect(&rc, (bHot && bActive) ? &brHot : &brNormal);
      } else {
        // A groove along the centre line, 1 pixel to either side.
        if (bHorizontal) {
          const int y = rc.CenterPoint().y;
          rc.top = y - 1;
          rc.bottom = y + 2;
        } else {
          const int x = rc.CenterPoint().x;
          rc.left = x - 1;
          rc.right = x + 2;
        }
        CRect rcInner(rc);
        rcInner.DeflateRect(1, 1);
        if (bHot && bActive) {
          pDC->FillSolidRect(&rc, pPM->ColorByIndex(21, this));
          if (!rcInner.IsRectEmpty()) pDC->FillRect(&rcInner, &brHot);
        } else {
          pDC->FillRect(&rc, &brPressed);
          if (!rcInner.IsRectEmpty()) pDC->FillRect(&rcInner, &brLight);
        }
      }
      return;
    case PART_PAGE_BACK:
    case PART_PAGE_FORWARD:
      if (A <= 0) return;
      if (bPressed)
        pDC->FillRect(&rc, &brPressed);
      else if (bHot)
        pDC->FillRect(&rc, &brHot);
      return;
    default:
      break;
  }
  // Arrow buttons and the thumb: push buttons without text or icon.
  const bool bArrow = nPart == PART_ARROW_BACK || nPart == PART_ARROW_FORWARD;
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  // The thumb is a raised button: a flat one shows nothing until hovered, and
  // the slider would not show its position in the flat looks.
  const bool bFlat = bArrow;
  info.Init(this, bHorizontal, rc, NULL, NULL, bFlat, bHot, bArrow && bPressed, false, bActive,
            true, false, false, 9, NULL, false, 0, bFlat && !(bHot || bPressed));
  info.m_lParam = nPart;
  pPM->DrawPushButton(*pDC, info);
  if (!bArrow) return;
  const bool bBack = nPart == PART_ARROW_BACK;
  const UINT nGlyph = bHorizontal ? (bBack ? CExtPaintManager::STOCK_GLYPH_ARROW_LEFT
                                           : CExtPaintManager::STOCK_GLYPH_ARROW_RIGHT)
                                  : (bBack ? CExtPaintManager::STOCK_GLYPH_ARROW_UP
                                           : CExtPaintManager::STOCK_GLYPH_ARROW_DOWN);
  if (bPressed) {
    CSize sizeOffset(0, 0);
    pPM->GetPressedContentOffset(sizeOffset);
    rc.OffsetRect(sizeOffset);
  }
  const INT nColor = !bActive ? 2010 : (bHot || bPressed) ? 1011 : 1010;
  const COLORREF colors[2] = {0, pPM->ColorByIndex(nColor, this)};
  pPM->DrawIndexedGlyphCentered(*pDC, rc, *CExtPaintManager::g_StockGlyphs[nGlyph], colors);
}

void CExtBarSliderButton::HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) {
  bSuppressTips = 0;
  if (m_pBar != NULL && m_pBar->IsCustomizeModeActive()) return;
  CExtBarButton::HandleHover(point, bEnter, bSuppressTips);
}

void CExtBarSliderButton::ExecuteCommand() {
  if (m_pBar != NULL && m_pBar->GetSafeHwnd() != NULL) m_pBar->OnButtonCommand(this);
}

void CExtBarSliderButton::HandleClick(CPoint point, bool bDown) {
  CExtToolControlBar* pBar = m_pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || pBar->IsCustomizeModeActive()) return;
  const HWND hWndBar = pBar->GetSafeHwnd();
  CExtBarButton::HandleClick(point, bDown);
  if (!::IsWindow(hWndBar) || CExtControlBar::IsInContextHelpMode(hWndBar)) return;
  m_nTrackedPart = m_nPressedPart = -1;
  if (!bDown || GetScrollLimit() == 0) {
    RepaintButton(true);
    return;
  }
  int nPart = -1;
  for (int i = PART_PAGE_BACK; i <= PART_THUMB && nPart < 0; ++i)
    if (m_arrPartRects[i].PtInRect(point)) nPart = i;
  RepaintButton(true);
  if (nPart < 0) return;
  TrackPart(nPart, point);
}

void CExtBarSliderButton::TrackPart(int nPart, CPoint ptPress) {
  CExtToolControlBar* pBar = m_pBar;
  const HWND hWndBar = pBar->GetSafeHwnd();
  const bool bHorizontal = IsSliderHorizontal();
  const UINT nLimit = GetScrollLimit();
  // Signed: a step back below 0 must not wrap.
  long long nStep = 0;
  bool bBackwards = false;
  switch (nPart) {
    case PART_PAGE_BACK: nStep = m_nScrollPageSize != 0 ? m_nScrollPageSize : 1; bBackwards = true; break;
    case PART_PAGE_FORWARD: nStep = m_nScrollPageSize != 0 ? m_nScrollPageSize : 1; break;
    case PART_ARROW_BACK: nStep = 1; bBackwards = true; break;
    case PART_ARROW_FORWARD: nStep = 1; break;
    default: break;
  }
  nStep = std::min<long long>(nStep, nLimit);
  m_nTrackedPart = nPart;
  if (nPart == PART_THUMB) {
    m_nPressedPart = PART_THUMB;
    RepaintButton(true);
  }
  const UINT nPosAtPress = std::min(m_nScrollPos, nLimit);
  CRect rcPart = m_arrPartRects[nPart];
  const bool bStepping = nPart != PART_THUMB;
  if (bStepping) ::SetTimer(hWndBar, g_nTimerStep, g_nStepPeriod, NULL);

  // One step at the cursor: outside the part the press mark goes and the
  // repeat pauses.
  auto stepAtCursor = [&]() {
    CPoint pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(hWndBar, &pt);
    if (!rcPart.PtInRect(pt)) {
      if (m_nPressedPart != -1) {
        m_nPressedPart = -1;
        RepaintButton(true);
      }
      return;
    }
    const long long nPos = m_nScrollPos;
    const long long nNew =
        bBackwards ? std::max<long long>(0, nPos - nStep) : std::min<long long>(nLimit, nPos + nStep);
    if (nNew != nPos) SetScrollPos(UINT(nNew));
    rcPart = m_arrPartRects[nPart];
    m_nPressedPart = nPart;
    RepaintButton(true);
  };
  // The thumb follows the cursor along the free track length.
  auto dragAtCursor = [&]() -> bool {
    const CRect rcTrack = m_arrPartRects[PART_TRACK];
    const CRect rcThumb = m_arrPartRects[PART_THUMB];
    const int nFree = bHorizontal ? rcTrack.Width() - rcThumb.Width()
                                  : rcTrack.Height() - rcThumb.Height();
    if (nFree <= 0) return false;
    CPoint pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(hWndBar, &pt);
    int nOffset = bHorizontal ? pt.x - ptPress.x : pt.y - ptPress.y;
    if (nPosAtPress == nLimit && nOffset >= 0) return false;
    nOffset = std::max(-nFree, std::min(nFree, nOffset));
    const long long nChange = ::MulDiv(int(nLimit), std::abs(nOffset), nFree);
    long long nNew = nOffset < 0 ? (long long)nPosAtPress - nChange : (long long)nPosAtPress + nChange;
    nNew = std::max<long long>(0, std::min<long long>(nLimit, nNew));
    if (UINT(nNew) != m_nScrollPos) SetScrollPos(UINT(nNew));
    m_nPressedPart = PART_THUMB;
    RepaintButton(true);
    return true;
  };

  static const CExtModalLoop::CANCEL_RULE kRules[] = {
      {WM_CANCELMODE, WM_CANCELMODE, false},
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
      {WM_KEYDOWN, WM_KEYUP, false},
      {WM_LBUTTONUP, WM_MBUTTONDBLCLK, false},
  };
  CExtModalLoop loop;
  loop.m_hWndCapture = hWndBar;
  loop.m_pCancelRules = kRules;
  loop.m_nCancelRules = sizeof(kRules) / sizeof(kRules[0]);
  loop.m_fnFilter = [&](const MSG& msg) {
    if (msg.message == WM_CAPTURECHANGED && msg.hwnd == hWndBar && HWND(msg.lParam) != hWndBar)
      return CExtModalLoop::VERDICT_END_KEEP;
    const bool bOurTimer =
        msg.message == WM_TIMER && msg.hwnd == hWndBar && msg.wParam == g_nTimerStep;
    if ((bOurTimer || msg.message == WM_MOUSEMOVE) && bStepping) {
      if (!IsLeftButtonDragging()) return CExtModalLoop::VERDICT_END_KEEP;
      MSG msgTaken;
      CExtModalLoop::PeekRemove(&msgTaken, NULL, msg.message, msg.message);
      stepAtCursor();
      return CExtModalLoop::VERDICT_TAKEN;
    }
    if (msg.message == WM_MOUSEMOVE && !bStepping) {
      if (!IsLeftButtonDragging()) return CExtModalLoop::VERDICT_END_KEEP;
      MSG msgTaken;
      CExtModalLoop::PeekRemove(&msgTaken, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE);
      return dragAtCursor() ? CExtModalLoop::VERDICT_TAKEN : CExtModalLoop::VERDICT_END_KEEP;
    }
    if (msg.message == WM_TIMER) return CExtModalLoop::VERDICT_PUMP;
    return IsLeftButtonDragging() ? CExtModalLoop::VERDICT_PUMP : CExtModalLoop::VERDICT_END_KEEP;
  };
  loop.Run();
  if (!::IsWindow(hWndBar)) return;
  if (bStepping) ::KillTimer(hWndBar, g_nTimerStep);
  m_nTrackedPart = m_nPressedPart = -1;
  RepaintButton(true);
}
