// CExtRibbonPage scrolling: a row of groups that is still too wide once
// every group that can collapse has collapsed scrolls between two buttons
// at the ends of the group area, so that every group stays in reach.

#include "uilib/ribbon/CExtRibbonPage.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"

void CExtRibbonPage::ScrollGroupRow(CDC& dc, INT nRange) {
  m_nGroupScrollRange = std::max(nRange, 0);
  m_nGroupScrollPos = std::min(std::max(m_nGroupScrollPos, 0), m_nGroupScrollRange);
  if (m_nGroupScrollPos > 0) MeasureGroupRow(dc, -m_nGroupScrollPos, 0, true);
}

void CExtRibbonPage::PlaceGroupScrollButtons(const RECT& rcGroupArea) {
  m_rcGroupScrollLeft.SetRectEmpty();
  m_rcGroupScrollRight.SetRectEmpty();
  if (m_nGroupScrollRange <= 0 || !IsRibbonExpanded()) {
    m_nGroupScrollHot = 0;
    return;
  }
  // As high as the groups.
  const CRect rcMargins = GetPageContentMargins();
  CRect rc(rcGroupArea);
  rc.top += rcMargins.top;
  rc.bottom -= rcMargins.bottom;
  if (m_nGroupScrollPos > 0)
    m_rcGroupScrollLeft.SetRect(rc.left, rc.top, rc.left + GROUP_SCROLL_BUTTON_WIDTH, rc.bottom);
  if (m_nGroupScrollPos < m_nGroupScrollRange)
    m_rcGroupScrollRight.SetRect(rc.right - GROUP_SCROLL_BUTTON_WIDTH, rc.top, rc.right, rc.bottom);
}

bool CExtRibbonPage::ScrollGroups(bool bRight) {
  if (GetSafeHwnd() == NULL || m_nGroupScrollRange <= 0) return false;
  if (bRight ? m_nGroupScrollPos >= m_nGroupScrollRange : m_nGroupScrollPos <= 0) return false;
  CRect rcClient;
  GetClientRect(&rcClient);
  // The first group, from that end inwards, that the button cuts or that
  // lies beyond it moves to the button's inner edge; without one the row
  // goes to its end.
  INT nStep = bRight ? m_nGroupScrollRange - m_nGroupScrollPos : m_nGroupScrollPos;
  const INT xEdge =
      bRight ? rcClient.right - GROUP_SCROLL_BUTTON_WIDTH : rcClient.left + GROUP_SCROLL_BUTTON_WIDTH;
  const int nCount = GetGroupButtonCount();
  for (int n = 0; n < nCount; ++n) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(bRight ? n : nCount - 1 - n);
    if (pGroup == NULL || !pGroup->IsShownItem()) continue;
    const CRect rc = pGroup->CalcPaintRect();
    if (bRight ? rc.right > xEdge : rc.left < xEdge) {
      nStep = bRight ? rc.right - xEdge : xEdge - rc.left;
      break;
    }
  }
  m_nGroupScrollPos += bRight ? nStep : -nStep;
  PlaceButtons();
  Invalidate(TRUE);
  return true;
}

INT CExtRibbonPage::CalcGroupReachWidth() {
  CDC dc;
  if (GetSafeHwnd() == NULL || !dc.CreateCompatibleDC(NULL)) return 0;
  ProfileScope profileScope(this);
  INT nWidest = 0;
  for (int i = 0; i < GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
    if (pGroup != NULL && (pGroup->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0)
      nWidest = std::max<INT>(nWidest, pGroup->MeasureCollapsedButton(dc).cx);
  }
  return nWidest > 0 ? nWidest + 2 * GROUP_SCROLL_BUTTON_WIDTH : 0;
}

void CExtRibbonPage::RaiseFrameMinTrackWidth(HWND hWndFrame, MINMAXINFO& mmi) {
  if (GetSafeHwnd() == NULL || (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0 || !IsRibbonExpanded() ||
      ::GetAncestor(m_hWnd, GA_ROOT) != hWndFrame)
    return;
  const INT nReach = CalcGroupReachWidth();
  if (nReach <= 0) return;
  // The frame around the page: its borders and whatever else lies beside
  // the page keep their widths as the frame narrows.
  RECT rcFrame;
  ::GetWindowRect(hWndFrame, &rcFrame);
  CRect rcClient;
  GetClientRect(&rcClient);
  const LONG nAround = (rcFrame.right - rcFrame.left) - rcClient.Width();
  // Deviation: the frame keeps the widest collapsed group between the two scroll buttons, which a narrower frame would leave out of reach.
  mmi.ptMinTrackSize.x = std::max<LONG>(mmi.ptMinTrackSize.x, nAround + nReach);
}

INT CExtRibbonPage::GroupScrollButtonAt(CPoint point) const {
  if (m_rcGroupScrollRight.PtInRect(point)) return 1;
  if (m_rcGroupScrollLeft.PtInRect(point)) return -1;
  return 0;
}

bool CExtRibbonPage::HandleGroupScrollMouse(UINT message, CPoint point) {
  const INT nAt = GroupScrollButtonAt(point);
  if (message == WM_MOUSELEAVE || message == WM_MOUSEMOVE) {
    const INT nHot = message == WM_MOUSEMOVE ? nAt : 0;
    if (nHot != m_nGroupScrollHot) {
      m_nGroupScrollHot = nHot;
      InvalidateRect(&m_rcGroupScrollLeft, FALSE);
      InvalidateRect(&m_rcGroupScrollRight, FALSE);
      // The hot look goes when the mouse leaves the page from the button.
      if (nHot != 0) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
      }
    }
    if (nAt == 0 || message == WM_MOUSELEAVE) return false;
    // The button lies over the groups: none of them is hot under it.
    UpdateHoverAt(CPoint(0x7FFF, 0x7FFF), false);
    return true;
  }
  if (nAt == 0) return false;
  ScrollGroups(nAt > 0);
  return true;
}

void CExtRibbonPage::PaintGroupScrollButtons(CDC& dc) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL) return;
  for (const INT nSide : {-1, 1}) {
    const CRect& rc = nSide > 0 ? m_rcGroupScrollRight : m_rcGroupScrollLeft;
    if (rc.IsRectEmpty() || !dc.RectVisible(&rc)) continue;
    // The button lies over the page's own background: a look that fills a
    // window's background behind a push button would paint the page's whole
    // background over the groups and the caption drawn before it.
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(this, true, rc, _T(""), NULL, false, m_nGroupScrollHot == nSide, false, false, true, true,
              false, false, 1 | 8, NULL, false, 0, true);
    pPM->DrawPushButton(dc, info);
    const COLORREF arrColors[2] = {0, pPM->ColorByIndex(COLOR_BTNTEXT, this)};
    pPM->DrawIndexedGlyphCentered(
        dc, rc,
        *CExtPaintManager::g_StockGlyphs[nSide > 0 ? CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_RIGHT
                                                   : CExtPaintManager::STOCK_GLYPH_SMALL_ARROW_LEFT],
        arrColors);
  }
}
