// The tool box's painting: background, records (fill, glyph, icon, text,
// frame) and the scroll buttons of the accordion's items area. Colour
// numbers are the painter's colour indexes.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

#include <algorithm>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

const INT kColorFace = COLOR_3DFACE;             // 15
const INT kColorShadow = COLOR_3DSHADOW;         // 16
const INT kColorText = COLOR_BTNTEXT;            // 18
const INT kColorHighlight = COLOR_3DHIGHLIGHT;   // 20
const INT kColorDarkShadow = COLOR_3DDKSHADOW;   // 21
const INT kColorWindow = COLOR_WINDOW;           // 5
const INT kColorBackground = 1000;               // the window background
const INT kColorGlyphInk = 1010;                 // glyph boxes and arrows
const INT kGlyphMinWidth = 16;
const DWORD kNarrowStyles = CExtToolBoxWnd::STYLE_FLAT_CAPTIONS | CExtToolBoxWnd::STYLE_BUTTON_ITEMS;

CExtPaintManager* PM() { return g_PaintManagerHolder.GetManager(); }

void DrawGlyph(CDC& dc, const RECT& rc, UINT nGlyph, const COLORREF* pColors) {
  PM()->DrawIndexedGlyphCentered(dc, rc, *CExtPaintManager::g_StockGlyphs[nGlyph], pColors);
}

}  // namespace

CExtToolBoxWnd::ViewPin::ViewPin(CExtToolBoxWnd* pWnd)
    : m_pWnd(pWnd), m_bOuter(!pWnd->m_bViewRectPinned) {
  if (!m_bOuter) return;
  m_pWnd->m_rcViewPinned = m_pWnd->QueryViewRect();
  m_pWnd->m_bViewRectPinned = true;
}

CExtToolBoxWnd::ViewPin::~ViewPin() {
  if (m_bOuter) m_pWnd->m_bViewRectPinned = false;
}

void CExtToolBoxWnd::OnPaintScrollContent(CDC& dc) {
  RecalcLayout(false, 0);
  // One view for the whole paint: the layout above has placed the bar.
  const ViewPin pin(this);
  const CRect rcView = GetViewRect();
  PaintItems(dc, rcView, m_rcItems, m_rgnItems, m_rcCollapsingItems, m_rgnCollapsingItems);
}

CRect CExtToolBoxWnd::GetViewRect() { return m_bViewRectPinned ? m_rcViewPinned : QueryViewRect(); }

CRect CExtToolBoxWnd::QueryViewRect() {
  CRect rc(0, 0, 0, 0);
  if (GetSafeHwnd() == NULL) return rc;
  GetClientRect(&rc);
  CScrollBar* pBar = GetScrollBarCtrl(SB_VERT);
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return rc;
  // The query of the frame layout (no window moves), as the scroll window
  // sends it to each child.
  AFX_SIZEPARENTPARAMS layout = {};
  layout.rect = rc;
  layout.bStretch = TRUE;
  pBar->SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  return CRect(layout.rect);
}

CRect CExtToolBoxWnd::CalcViewRect(bool bRepositionBars, const RECT* prcClient) {
  // The bar is the only child that takes room: with none shown, or the one
  // shown already in its place, the frame layout over every child (a
  // deferred move begun and ended, the children walked) would move nothing.
  if (bRepositionBars && prcClient == NULL && GetSafeHwnd() != NULL && IsBarInPlace())
    return QueryViewRect();
  return CExtScrollWnd::CalcViewRect(bRepositionBars, prcClient);
}

bool CExtToolBoxWnd::IsBarInPlace() {
  CScrollBar* pBar = GetScrollBarCtrl(SB_VERT);
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || (pBar->GetStyle() & WS_VISIBLE) == 0)
    return true;
  if (!pBar->IsKindOf(RUNTIME_CLASS(CExtScrollBar))) return false;
  const CExtScrollBar* pExtBar = static_cast<CExtScrollBar*>(pBar);
  if (pExtBar->GetLayoutSide() != 3 || pExtBar->m_hWndStart != NULL || pExtBar->m_hWndEnd != NULL)
    return false;
  // A bar at the right takes the view's height from the view's right edge
  // to the client's (CExtScrollBar::HandleSizeParent).
  CRect rcClient;
  GetClientRect(&rcClient);
  const CRect rcView = QueryViewRect();
  CRect rcBar;
  pBar->GetWindowRect(&rcBar);
  ScreenToClient(&rcBar);
  return rcBar == CRect(rcView.right, rcView.top, rcClient.right, rcView.bottom);
}

void CExtToolBoxWnd::PaintBackground(CDC& dc, const RECT& rc) {
  if (m_clrBkgnd1 != COLORREF(-1) && m_clrBkgnd2 != COLORREF(-1)) {
    if (GetSafeHwnd() != NULL) CExtPaintManager::ExcludeChildrenFromClip(dc.GetSafeHdc(), m_hWnd);
    if (m_clrBkgnd1 == m_clrBkgnd2)
      dc.FillSolidRect(&rc, m_clrBkgnd1);
    else
      CExtPaintManager::FillGradientRect(dc, rc, m_clrBkgnd1, m_clrBkgnd2,
                                         m_nGradientDirection == 0);
    return;
  }
  if (GetSafeHwnd() != NULL && PM()->IsWindowBackgroundThemed(this, 0)) {
    CExtPaintManager::ExcludeChildrenFromClip(dc.GetSafeHdc(), m_hWnd);
    if (PM()->DrawWindowBackground(true, dc, this, 0)) return;
  }
  dc.FillSolidRect(&rc, PM()->ColorByIndex(kColorBackground, this));
}

// PaintItem leaves the record unfilled, and PaintBackground takes the
// look's window background.
bool CExtToolBoxWnd::IsOnWindowBackground(const TOOLBOX_ITEM_DATA* pItem) {
  if (m_clrBkgnd1 != COLORREF(-1) && m_clrBkgnd2 != COLORREF(-1)) return false;
  if (GetSafeHwnd() == NULL || !PM()->IsWindowBackgroundThemed(this, 0)) return false;
  const DWORD dwFlags = pItem->m_dwFlags;
  const DWORD dwFaced = TOOLBOX_ITEM_DATA::FLAG_HOT | TOOLBOX_ITEM_DATA::FLAG_PRESSED |
                        TOOLBOX_ITEM_DATA::FLAG_SELECTED;
  if ((GetToolBoxStyle() & STYLE_BUTTON_ITEMS) != 0 && (dwFlags & dwFaced) != 0) return false;
  if (IsCaption(pItem) || pItem == m_pItemHot ||
      (dwFlags & (TOOLBOX_ITEM_DATA::FLAG_DARK_SHADOW | TOOLBOX_ITEM_DATA::FLAG_SHADOW)) != 0)
    return false;
  const bool bActive = !IsTreeMode() || pItem->m_pParent == m_pItemExpanded;
  const bool bSelectedFill = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_SELECTED) != 0 &&
                             (dwFlags & (TOOLBOX_ITEM_DATA::FLAG_HOT |
                                         TOOLBOX_ITEM_DATA::FLAG_PRESSED)) == 0 &&
                             bActive;
  return !bSelectedFill;
}

void CExtToolBoxWnd::FillBackground(CDC& dc, const RECT& rc) {
  dc.FillSolidRect(&rc, PM()->ColorByIndex(kColorFace, this));
}

void CExtToolBoxWnd::PaintItems(CDC& dc, const RECT& rcView, const RECT& rcItems, CRgn& rgnItems,
                                const RECT& rcCollapsing, CRgn& rgnCollapsing) {
  // Painting moves no scroll bar: the view stays as it is until the end.
  const ViewPin pin(this);
  PaintBackground(dc, rcView);
  auto paintRecord = [this, &dc](TOOLBOX_ITEM_DATA* pItem) {
    const CRect rc = GetItemRect(pItem);
    if (!rc.IsRectEmpty() && !pItem->PaintAnimationFrame(dc, rc)) pItem->Paint(dc, rc);
  };
  auto paintItemsOf = [&](TOOLBOX_ITEM_DATA* pGroup) {
    for (TOOLBOX_ITEM_DATA* pItem = pGroup->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_FIRST_CHILD,
                                                           0, true);
         pItem != NULL; pItem = pItem->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING, 1, true))
      paintRecord(pItem);
  };
  // The items of an area, clipped to it.
  auto paintArea = [&](TOOLBOX_ITEM_DATA* pGroup, const RECT& rcArea, CRgn& rgn) {
    if (pGroup == NULL || ::IsRectEmpty(&rcArea)) return;
    const int nSaved = ::SaveDC(dc.GetSafeHdc());
    if (rgn.GetSafeHandle() != NULL)
      ::ExtSelectClipRgn(dc.GetSafeHdc(), static_cast<HRGN>(rgn.GetSafeHandle()), RGN_AND);
    else
      dc.IntersectClipRect(&rcArea);
    paintItemsOf(pGroup);
    ::RestoreDC(dc.GetSafeHdc(), nSaved);
  };
  const bool bTree = IsTreeMode();
  if (!bTree) {
    paintArea(m_pItemExpanded, rcItems, rgnItems);
    paintArea(m_pItemCollapsing, rcCollapsing, rgnCollapsing);
  }
  for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_FIRST_CHILD,
                                                           0, true);
       pGroup != NULL; pGroup = pGroup->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING, 1, true)) {
    paintRecord(pGroup);
    if (bTree && (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED) != 0)
      paintItemsOf(pGroup);
  }
  if (bTree) return;
  const bool bSliding = m_nSlideProgress >= 0;
  if (!m_rcButtonUp.IsRectEmpty())
    PaintScrollButton(dc, m_rcButtonUp, true, CanScroll(true),
                      (m_nStateBits & STATE_UP_PRESSED) != 0 && !bSliding);
  if (!m_rcButtonDown.IsRectEmpty())
    PaintScrollButton(dc, m_rcButtonDown, false, CanScroll(false),
                      (m_nStateBits & STATE_DOWN_PRESSED) != 0 && !bSliding);
  if (!m_rcCollapsingButtonUp.IsRectEmpty())
    PaintScrollButton(dc, m_rcCollapsingButtonUp, true, CanScrollSecondary(true), false);
  if (!m_rcCollapsingButtonDown.IsRectEmpty())
    PaintScrollButton(dc, m_rcCollapsingButtonDown, false, CanScrollSecondary(false), false);
}

void CExtToolBoxWnd::PaintItem(TOOLBOX_ITEM_DATA* pItem, const RECT& rcItem, CDC& dc) {
  if (pItem == NULL || (pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0 ||
      ::IsRectEmpty(&rcItem) || !dc.RectVisible(&rcItem))
    return;
  CExtPaintManager* pPM = PM();
  const DWORD dwStyle = GetToolBoxStyle(), dwFlags = pItem->m_dwFlags;
  const bool bCaption = IsCaption(pItem);
  const bool bIconItem = !bCaption && pItem->InIconGroup();
  const bool bHot = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_HOT) != 0;
  const bool bPressed = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_PRESSED) != 0;
  const bool bSelected = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_SELECTED) != 0;
  CRect rc = rcItem;
  CRect rcLine(0, 0, 0, 0);
  if ((dwStyle & kNarrowStyles) != 0 && !bIconItem) {
    rc.DeflateRect(2, 0);
    if (bCaption && (dwStyle & STYLE_FLAT_CAPTIONS) != 0) {
      rcLine.SetRect(rc.left, rc.bottom - 1, rc.right, rc.bottom);
      rc.bottom -= 2;
    }
  }
  if ((dwStyle & STYLE_BUTTON_ITEMS) != 0 && !bCaption) {
    const bool bSelectedShown = bSelected && pItem->m_pParent == m_pItemExpanded;
    if (bHot || bPressed || bSelectedShown) {
      CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
      info.Init(this, true, rc, _T(""), NULL, true, bHot || bSelected, bPressed, false,
                (dwFlags & TOOLBOX_ITEM_DATA::FLAG_ENABLED) != 0, true, false, false, 0, NULL,
                false, 0, false);
      pPM->DrawPushButton(dc, info);
    }
    return;
  }
  const bool bActive = !IsTreeMode() || bCaption || pItem->m_pParent == m_pItemExpanded;
  if ((dwFlags & TOOLBOX_ITEM_DATA::FLAG_DARK_SHADOW) != 0) {
    dc.FillSolidRect(&rc, pPM->ColorByIndex(kColorDarkShadow, this));
  } else if ((dwFlags & TOOLBOX_ITEM_DATA::FLAG_SHADOW) != 0) {
    dc.FillSolidRect(&rc, pPM->ColorByIndex(kColorShadow, this));
  } else if (bSelected && !bHot && !bPressed && bActive && !bCaption) {
    ::FillRect(dc.GetSafeHdc(), &rc,
               static_cast<HBRUSH>(pPM->m_brushLight50Default.GetSafeHandle()));
  } else if (pItem == m_pItemHot || bCaption) {
    const COLORREF clr = pPM->ColorByIndex(kColorBackground, this);
    dc.FillSolidRect(&rc, clr);
    if (!rcLine.IsRectEmpty()) dc.FillSolidRect(&rcLine, clr);
  }
}

void CExtToolBoxWnd::PaintItemContent(TOOLBOX_ITEM_DATA* pItem, const RECT& rcItem, CDC& dc) {
  if (pItem == NULL || (pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0 ||
      ::IsRectEmpty(&rcItem) || !dc.RectVisible(&rcItem))
    return;
  PaintItem(pItem, rcItem, dc);
  CExtPaintManager* pPM = PM();
  const DWORD dwStyle = GetToolBoxStyle(), dwFlags = pItem->m_dwFlags;
  const bool bCaption = IsCaption(pItem);
  const bool bIconItem = !bCaption && pItem->InIconGroup();
  const bool bEnabled = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_ENABLED) != 0;
  const bool bNarrow = (dwStyle & kNarrowStyles) != 0 && !bIconItem;
  CExtCmdIcon* pIcon = pItem->GetIcon();
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty();
  const CSize sizeIcon = bIcon ? CSize(pPM->ScaleForDpi(pIcon->GetSize().cx, 0),
                                       pPM->ScaleForDpi(pIcon->GetSize().cy, 1))
                               : CSize(0, 0);
  const int nIconState = bEnabled ? CExtCmdIcon::__PAINT_NORMAL : CExtCmdIcon::__PAINT_DISABLED;
  CRect rc = rcItem;
  if (bNarrow) rc.DeflateRect(2, 0);
  if (!bIconItem) {
    CRect rcContent = rc;
    if (bCaption && (dwStyle & STYLE_CAPTION_GLYPH) != 0) {
      const INT nGlyph = std::max(INT(rc.Height()), kGlyphMinWidth);
      const DWORD dwExpanded = IsTreeMode() ? TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED
                                            : TOOLBOX_ITEM_DATA::FLAG_EXPANDED;
      PaintExpandGlyph(pItem, CRect(rc.left, rc.top, rc.left + nGlyph, rc.bottom),
                       (dwFlags & dwExpanded) != 0, dc);
      rcContent.left += nGlyph;
    }
    rcContent.DeflateRect(3, 1);
    if (bIcon) {
      pIcon->PaintState(pPM, dc.GetSafeHdc(), rcContent.left,
                        rcContent.top + (rcContent.Height() - sizeIcon.cy) / 2, sizeIcon.cx,
                        sizeIcon.cy, nIconState);
      rcContent.left += sizeIcon.cx + 3;
    }
    const LPCTSTR lpszText = pItem->GetText();
    if (rcContent.Width() > 6 && rcContent.Height() > 6 && lpszText != NULL &&
        lpszText[0] != _T('\0')) {
      const HDC hDC = dc.GetSafeHdc();
      const HGDIOBJ hOldFont = ::SelectObject(hDC, pItem->GetFont());
      const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
      const COLORREF clrOld = ::GetTextColor(hDC);
      const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
      INT nColor = kColorText;
      COLORREF clrText = COLORREF(-1);
      if ((dwFlags & TOOLBOX_ITEM_DATA::FLAG_DARK_SHADOW) != 0)
        nColor = kColorFace;
      else if ((dwFlags & TOOLBOX_ITEM_DATA::FLAG_SHADOW) != 0)
        nColor = kColorHighlight;
      else if (bEnabled && IsOnWindowBackground(pItem))
        // The look's label colour on its window background: the button text,
        // black, on a dark one did not read (unreadable pair).
        clrText = pPM->QueryStaticTextColor(dc, true, false, false, false, this);
      else if (!bEnabled) {
        // Embossed: a light copy one pixel down and right, then the shadow.
        CRect rcLight = rcContent;
        rcLight.OffsetRect(1, 1);
        ::SetTextColor(hDC, pPM->ColorByIndex(kColorHighlight, this));
        ::DrawText(hDC, lpszText, -1, &rcLight, nFormat);
        nColor = kColorShadow;
      }
      ::SetTextColor(hDC, clrText != COLORREF(-1) ? clrText : pPM->ColorByIndex(nColor, this));
      ::DrawText(hDC, lpszText, -1, &rcContent, nFormat);
      ::SetTextColor(hDC, clrOld);
      ::SetBkMode(hDC, nOldMode);
      ::SelectObject(hDC, hOldFont);
    }
  } else if (bIcon) {
    pIcon->PaintState(pPM, dc.GetSafeHdc(), rc.left + (rc.Width() - sizeIcon.cx) / 2,
                      rc.top + (rc.Height() - sizeIcon.cy) / 2, sizeIcon.cx, sizeIcon.cy,
                      nIconState);
  }

  // The frame.
  const bool bHot = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_HOT) != 0;
  const bool bPressed = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_PRESSED) != 0;
  const bool bSelected = (dwFlags & TOOLBOX_ITEM_DATA::FLAG_SELECTED) != 0;
  const COLORREF clrLight = pPM->ColorByIndex(kColorHighlight, this);
  const COLORREF clrShadow = pPM->ColorByIndex(kColorShadow, this);
  if (bCaption) {
    if ((dwStyle & STYLE_FLAT_CAPTIONS) != 0) return;
    if (!bPressed) {
      dc.Draw3dRect(&rc, clrLight, clrShadow);
      return;
    }
    CRect rcOuter = rc;
    rcOuter.InflateRect(0, 1);
    dc.Draw3dRect(&rcOuter, clrShadow, clrLight);
    rcOuter.DeflateRect(1, 1);
    dc.Draw3dRect(&rcOuter, pPM->ColorByIndex(kColorDarkShadow, this),
                  pPM->ColorByIndex(kColorFace, this));
    return;
  }
  if ((dwStyle & STYLE_BUTTON_ITEMS) != 0) return;
  const bool bActive = !IsTreeMode() || pItem->m_pParent == m_pItemExpanded;
  bool bSunken = false, bRaised = false;
  if (bSelected && !bActive)
    bRaised = bHot || bPressed;  // a selection outside the active group
  else if (bSelected || bPressed)
    bSunken = true;
  else
    bRaised = bHot;
  if (bSunken)
    dc.Draw3dRect(&rc, clrShadow, clrLight);
  else if (bRaised)
    dc.Draw3dRect(&rc, clrLight, clrShadow);
}

void CExtToolBoxWnd::PaintExpandGlyph(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, bool bExpanded,
                                      CDC& dc) {
  if (pItem == NULL || ::IsRectEmpty(&rc)) return;
  CExtPaintManager* pPM = PM();
  if ((GetToolBoxStyle() & STYLE_GLYPH_BITMAPS) != 0) {
    CExtCmdIcon& icon = bExpanded ? m_iconExpanded : m_iconCollapsed;
    if (icon.IsEmpty()) pPM->LoadExpandButtonGlyph(icon, bExpanded, false);
    if (!icon.IsEmpty()) {
      const CSize size = icon.GetSize();
      icon.PaintState(pPM, dc.GetSafeHdc(), rc.left + (rc.right - rc.left - size.cx) / 2,
                      rc.top + (rc.bottom - rc.top - size.cy) / 2, size.cx, size.cy);
      return;
    }
  }
  const CExtPaintManager::INDEXED_GLYPH& glyph =
      *CExtPaintManager::g_StockGlyphs[bExpanded ? CExtPaintManager::STOCK_GLYPH_BOXED_MINUS
                                                 : CExtPaintManager::STOCK_GLYPH_BOXED_PLUS];
  const CSize sizeGlyph(glyph.m_nWidth, glyph.m_nHeight);
  const CRect rcArea = rc;
  const CRect rcGlyph(CPoint(rcArea.left + (rcArea.Width() - sizeGlyph.cx) / 2,
                             rcArea.top + (rcArea.Height() - sizeGlyph.cy) / 2),
                      sizeGlyph);
  // The box's inside in the window colour, then its border and sign.
  CRect rcInside = rcGlyph;
  rcInside.DeflateRect(1, 1);
  dc.FillSolidRect(&rcInside, pPM->ColorByIndex(kColorWindow, this));
  const COLORREF arrColors[2] = {0, pPM->ColorByIndex(kColorGlyphInk, this)};
  pPM->DrawIndexedGlyph(dc, rcGlyph.left, rcGlyph.top, glyph, arrColors);
}

void CExtToolBoxWnd::PaintScrollButton(CDC& dc, const RECT& rcButton, bool bUp, bool bEnabled,
                                       bool bPressed) {
  if (::IsRectEmpty(&rcButton)) return;
  CExtPaintManager* pPM = PM();
  FillBackground(dc, rcButton);
  const COLORREF clrLight = pPM->ColorByIndex(kColorHighlight, this);
  const COLORREF clrShadow = pPM->ColorByIndex(kColorShadow, this);
  if (bPressed)
    dc.Draw3dRect(&rcButton, clrShadow, clrLight);
  else
    dc.Draw3dRect(&rcButton, clrLight, clrShadow);
  CRect rcGlyph = rcButton;
  if (bPressed) rcGlyph.OffsetRect(1, 1);
  const UINT nGlyph =
      bUp ? CExtPaintManager::STOCK_GLYPH_ARROW_UP : CExtPaintManager::STOCK_GLYPH_ARROW_DOWN;
  if (bEnabled) {
    const COLORREF arrColors[2] = {0, pPM->ColorByIndex(kColorGlyphInk, this)};
    DrawGlyph(dc, rcGlyph, nGlyph, arrColors);
    return;
  }
  CRect rcLight = rcGlyph;
  rcLight.OffsetRect(1, 1);
  const COLORREF arrLight[2] = {0, clrLight};
  DrawGlyph(dc, rcLight, nGlyph, arrLight);
  const COLORREF arrShadow[2] = {0, clrShadow};
  DrawGlyph(dc, rcGlyph, nGlyph, arrShadow);
}
