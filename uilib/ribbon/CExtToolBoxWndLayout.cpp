// The tool box's layout: measuring records, placing groups and items in the
// accordion and the tree mode, the items area with its scroll buttons, item
// rectangles and hit testing.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"

#include <algorithm>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// The smallest measured height of a caption and of an item.
const INT kCaptionMinHeight = 15, kItemMinHeight = 16;
// A caption's glyph square is at least this wide.
const INT kGlyphMinWidth = 16;
// An items area lower or narrower than this shows nothing.
const INT kMinAreaExtent = 4;
const DWORD kNarrowStyles = CExtToolBoxWnd::STYLE_FLAT_CAPTIONS | CExtToolBoxWnd::STYLE_BUTTON_ITEMS;

Item* NextVisible(Item* pItem) { return pItem->GetRelatedItem(Item::RELATION_SIBLING, 1, true); }

Item* FirstVisibleChild(Item* pParent) {
  return pParent->GetRelatedItem(Item::RELATION_FIRST_CHILD, 0, true);
}

// The tallest visible item of the row holding pItem (the item itself in a
// list group).
INT RowHeight(Item* pItem) {
  Item* pStart = pItem->GetRelatedItem(Item::RELATION_ROW_START);
  Item* pEnd = pItem->GetRelatedItem(Item::RELATION_ROW_END);
  INT nHeight = 0;
  for (Item* p = pStart; p != NULL; p = p->GetRelatedItem(Item::RELATION_SIBLING, 1)) {
    if ((p->GetFlags() & Item::FLAG_VISIBLE) != 0)
      nHeight = std::max(nHeight, INT(p->GetMeasuredSize().cy));
    if (p == pEnd) break;
  }
  return nHeight;
}

CRect TrimmedArea(INT nLeft, INT nTop, INT nRight, INT nBottom) {
  CRect rc(nLeft, nTop, nRight, nBottom - 2);
  if (rc.Height() < kMinAreaExtent || rc.Width() < kMinAreaExtent) rc.SetRectEmpty();
  return rc;
}

}  // namespace

// Measuring ---------------------------------------------------------------------------

CSize CExtToolBoxWnd::MeasureItem(TOOLBOX_ITEM_DATA* pItem, CDC& dc) {
  if (pItem == NULL) return CSize(0, 0);
  const DWORD dwStyle = GetToolBoxStyle();
  const bool bCaption = IsCaption(pItem);
  if (bCaption && (dwStyle & STYLE_HIDDEN_CAPTIONS) != 0) return CSize(0, 0);
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  CExtCmdIcon* pIcon = pItem->GetIcon();
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty();
  CSize sizeIcon = bIcon ? pIcon->GetSize() : CSize(16, 16);
  sizeIcon.cx = pPM->ScaleForDpi(sizeIcon.cx, 0);
  sizeIcon.cy = pPM->ScaleForDpi(sizeIcon.cy, 1);
  const INT nMinHeight = std::max(INT(sizeIcon.cy), bCaption ? kCaptionMinHeight : kItemMinHeight);
  CSize size(0, 0);
  if (bCaption || !pItem->InIconGroup()) {
    size.cx = bIcon ? sizeIcon.cx + 6 : 6;
    const LPCTSTR lpszText = pItem->GetText();
    const bool bText = lpszText != NULL && lpszText[0] != _T('\0');
    CRect rcText(0, 0, 0, 0);
    if (bText) {
      HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), pItem->GetFont());
      ::DrawText(dc.GetSafeHdc(), lpszText, -1, &rcText, DT_CALCRECT | DT_SINGLELINE);
      ::SelectObject(dc.GetSafeHdc(), hOldFont);
    }
    size.cx += rcText.Width() + 2;
    if (bIcon && bText) size.cx += 3;
    size.cy = std::max(nMinHeight, INT(rcText.Height()));
    if (bCaption && (dwStyle & STYLE_CAPTION_GLYPH) != 0) {
      size.cy = std::max(INT(size.cy), kGlyphMinWidth);
      size.cx += size.cy;
    }
    if ((dwStyle & kNarrowStyles) != 0) size.cx += 4;
  } else {
    const CSize sizeMargins = GetIconItemMargins(pItem);
    size.cx = (bIcon ? sizeIcon.cx : 0) + 6 + 2 * sizeMargins.cx;
    size.cy = nMinHeight + 2 * sizeMargins.cy;
  }
  size.cy += 2;
  return size;
}

// Item rectangles --------------------------------------------------------------------

CRect CExtToolBoxWnd::GetItemRect(TOOLBOX_ITEM_DATA* pItem) {
  CRect rc(0, 0, 0, 0);
  if (pItem == NULL || pItem == m_pRoot || GetSafeHwnd() == NULL) return rc;
  const CRect rcView = GetViewRect();
  const CSize size = pItem->GetMeasuredSize();
  const bool bTree = IsTreeMode();
  if (IsCaption(pItem)) {
    rc.SetRect(rcView.left, pItem->m_nPosY, rcView.right, pItem->m_nPosY + size.cy);
  } else {
    TOOLBOX_ITEM_DATA* pGroup = pItem->m_pParent;
    const DWORD dwShown =
        bTree ? TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED
              : TOOLBOX_ITEM_DATA::FLAG_EXPANDED | TOOLBOX_ITEM_DATA::FLAG_COLLAPSING;
    if ((pGroup->m_dwFlags & dwShown) == 0) return rc;
    if (pItem->InIconGroup())
      rc.SetRect(pItem->m_nPosX, pItem->m_nPosY, pItem->m_nPosX + size.cx,
                 pItem->m_nPosY + size.cy);
    else
      rc.SetRect(rcView.left, pItem->m_nPosY, rcView.right, pItem->m_nPosY + size.cy);
  }
  if (bTree || rc.IsRectEmpty()) return rc;
  if (!IsCaption(pItem)) {
    if (pItem->m_pParent == m_pItemExpanded)
      rc.OffsetRect(0, -m_nScrollOffset);
    else if (pItem->m_pParent == m_pItemCollapsing)
      rc.OffsetRect(0, -m_nCollapsingOffset);
  } else if ((pItem->m_dwFlags & (TOOLBOX_ITEM_DATA::FLAG_MARK_EXPANDED |
                                  TOOLBOX_ITEM_DATA::FLAG_MARK_AFTER_EXPANDED)) != 0) {
    // Room for the scroll buttons at the right end of the caption row.
    rc.right -= m_rcButtonUp.Width() + 2;
  }
  return rc;
}

// Layout ------------------------------------------------------------------------------

INT CExtToolBoxWnd::LayoutGroupItems(TOOLBOX_ITEM_DATA* pGroup, CDC& dc, INT nWidth,
                                     INT nOriginY, bool bMeasure) {
  INT nTotal = 0;
  const bool bList = (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_LIST_VIEW) != 0;
  INT x = 0, nRowHeight = 0;
  TOOLBOX_ITEM_DATA* pPrevInRow = NULL;
  for (TOOLBOX_ITEM_DATA* pItem = pGroup->m_pFirstChild; pItem != NULL; pItem = pItem->m_pNext) {
    pItem->m_dwFlags &= ~TOOLBOX_ITEM_DATA::FLAG_ROW_END;
    if ((pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0) continue;
    const CSize size = bMeasure ? pItem->Measure(dc) : pItem->GetMeasuredSize();
    if (bList) {
      pItem->m_nPosX = 0;
      pItem->m_nPosY = nOriginY + nTotal;
      nTotal += size.cy + 1;
      continue;
    }
    // A new row when the item would pass the width; a row never starts
    // empty.
    if (pPrevInRow != NULL && x + size.cx > nWidth) {
      pPrevInRow->m_dwFlags |= TOOLBOX_ITEM_DATA::FLAG_ROW_END;
      nTotal += nRowHeight + 1;
      x = 0;
      nRowHeight = 0;
      pPrevInRow = NULL;
    }
    pItem->m_nPosX = x;
    pItem->m_nPosY = nOriginY + nTotal;
    x += size.cx;
    nRowHeight = std::max(nRowHeight, INT(size.cy));
    pPrevInRow = pItem;
  }
  if (pPrevInRow != NULL) nTotal += nRowHeight + 1;
  return nTotal;
}

void CExtToolBoxWnd::RecalcLayout(bool bRevealSelection, INT nPass) {
  if (GetSafeHwnd() == NULL || (m_nStateBits & STATE_LAYOUT_NEEDED) == 0) return;
  m_nStateBits &= ~STATE_LAYOUT_NEEDED;
  if (nPass == 0) {
    m_nUpperCaptionsHeight = m_nLowerCaptionsHeight = m_nTreeContentHeight = 0;
    m_nItemsHeight = m_nCollapsingItemsHeight = 0;
    m_nLowerCaptionsTop = 0;
    m_pItemExpanded = m_pItemCollapsing = NULL;
    m_rcItems.SetRectEmpty();
    m_rcCollapsingItems.SetRectEmpty();
    m_rcButtonUp.SetRectEmpty();
    m_rcButtonDown.SetRectEmpty();
    m_rcCollapsingButtonUp.SetRectEmpty();
    m_rcCollapsingButtonDown.SetRectEmpty();
    m_rgnItems.DeleteObject();
    m_rgnCollapsingItems.DeleteObject();
  }
  // Deviation: records are measured in a memory DC compatible with the screen, which measures text as a screen DC does without the screen DC's round trip to the window system; a tree pass that keeps the last measures measures nothing.
  const bool bTreeKept = IsTreeMode() && m_bMeasuresKept;
  CDC dc;
  if (!bTreeKept) dc.CreateCompatibleDC(NULL);
  if (IsTreeMode()) {
    RecalcTreeLayout(bRevealSelection, nPass, dc, GetViewRect());
    return;
  }
  if (IsScrollEnabled(false)) {
    // The accordion scrolls its items itself: the bar goes.
    m_nTreeContentHeight = 0;
    EnableScrollBars(SB_VERT, false);
    CalcViewRect(true, NULL);
  }
  RecalcAccordionLayout(bRevealSelection, dc, GetViewRect());
}

void CExtToolBoxWnd::RelayoutWithMeasures(bool bRevealSelection, INT nPass) {
  struct Keep {
    bool& bFlag;
    const bool bOld;
    ~Keep() { bFlag = bOld; }
  } keep{m_bMeasuresKept, m_bMeasuresKept};
  m_bMeasuresKept = true;
  m_nStateBits |= STATE_LAYOUT_NEEDED;
  RecalcLayout(bRevealSelection, nPass);
}

void CExtToolBoxWnd::RecalcTreeLayout(bool bRevealSelection, INT nPass, CDC& dc,
                                      const CRect& rcView) {
  // Deviation: nested passes reuse this layout's measures (sizes never depend on the width).
  const bool bMeasure = !m_bMeasuresKept;
  const bool bBarStyle = (GetToolBoxStyle() & STYLE_TREE_SCROLL_BAR) != 0;
  const INT nOrigin =
      rcView.top - (bBarStyle && IsScrollEnabled(false) ? GetScrollPosEx(SB_VERT, false) : 0);
  INT nTotal = 0;
  TOOLBOX_ITEM_DATA* pReveal = NULL;
  for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->m_pFirstChild; pGroup != NULL;
       pGroup = pGroup->m_pNext) {
    if ((pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0) continue;
    pGroup->m_nPosX = pGroup->m_nPosY = 0;
    pGroup->m_dwFlags &= ~(TOOLBOX_ITEM_DATA::FLAG_MARK_EXPANDED |
                           TOOLBOX_ITEM_DATA::FLAG_MARK_AFTER_EXPANDED);
    if (m_pItemExpanded == NULL && (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_EXPANDED) != 0)
      m_pItemExpanded = pGroup;
    if (!pGroup->IsVisibleInTree()) continue;
    const CSize size = bMeasure ? pGroup->Measure(dc) : pGroup->GetMeasuredSize();
    pGroup->m_nPosY = nOrigin + nTotal;
    nTotal += size.cy + 1;
    if ((pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED) == 0) continue;
    nTotal += LayoutGroupItems(pGroup, dc, rcView.Width(), nOrigin + nTotal, bMeasure);
    nTotal += 1;
    if (bRevealSelection && pGroup == m_pItemExpanded) pReveal = pGroup->GetSelectedChild();
  }
  m_nTreeContentHeight = bBarStyle ? nTotal : 0;
  const bool bNeedBar = bBarStyle && nTotal > rcView.Height();
  if (nPass == 0 && bNeedBar != IsScrollEnabled(false)) {
    // Showing or hiding the bar changes the view: once more over the new one.
    if (!bNeedBar) {
      m_nTreeContentHeight = 0;
      EnableScrollBars(SB_VERT, false);
    }
    UpdateScrollBars();
    RelayoutWithMeasures(bRevealSelection, bNeedBar ? 1 : -1);
    return;
  }
  if (pReveal == NULL || !IsScrollEnabled(false)) return;
  const CRect rcItem = GetItemRect(pReveal);
  INT nPos = GetScrollPosEx(SB_VERT, false);
  const INT nOld = nPos;
  // An item taller than the view that overlaps both edges stays.
  if (rcItem.bottom > rcView.bottom && rcItem.top >= rcView.top)
    nPos += rcItem.bottom - rcView.bottom;
  else if (rcItem.top < rcView.top && rcItem.bottom <= rcView.bottom)
    nPos -= rcView.top - rcItem.top;
  nPos = std::max(0, std::min(nPos, GetScrollLimitEx(SB_VERT)));
  if (nPos == nOld) return;
  SetScrollPosEx(SB_VERT, nPos, true);
  RelayoutWithMeasures(false, 0);
}

void CExtToolBoxWnd::RecalcAccordionLayout(bool bRevealSelection, CDC& dc,
                                           const CRect& rcView) {
  const INT nWidth = rcView.Width(), nHeight = rcView.Height();
  bool bCollapsingAbove = false;
  for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->m_pFirstChild; pGroup != NULL;
       pGroup = pGroup->m_pNext) {
    if ((pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0) continue;
    pGroup->m_nPosX = pGroup->m_nPosY = 0;
    pGroup->m_dwFlags &= ~(TOOLBOX_ITEM_DATA::FLAG_SELECTED |
                           TOOLBOX_ITEM_DATA::FLAG_MARK_EXPANDED |
                           TOOLBOX_ITEM_DATA::FLAG_MARK_AFTER_EXPANDED);
    const CSize size = pGroup->Measure(dc);
    const bool bUpper = m_pItemExpanded == NULL;
    if (m_pItemExpanded == NULL && (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_EXPANDED) != 0)
      m_pItemExpanded = pGroup;
    if (m_pItemCollapsing == NULL &&
        (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_COLLAPSING) != 0) {
      m_pItemCollapsing = pGroup;
      bCollapsingAbove = m_pItemExpanded == NULL;
    }
    (bUpper ? m_nUpperCaptionsHeight : m_nLowerCaptionsHeight) += size.cy + 1;
  }
  auto markGroup = [](TOOLBOX_ITEM_DATA* pGroup) {
    pGroup->m_dwFlags |= TOOLBOX_ITEM_DATA::FLAG_MARK_EXPANDED;
    if (TOOLBOX_ITEM_DATA* pNext = NextVisible(pGroup))
      pNext->m_dwFlags |= TOOLBOX_ITEM_DATA::FLAG_MARK_AFTER_EXPANDED;
  };
  if (m_pItemExpanded != NULL) {
    m_nItemsHeight = LayoutGroupItems(m_pItemExpanded, dc, nWidth, 0, true);
    markGroup(m_pItemExpanded);
  }
  if (m_pItemCollapsing != NULL) {
    m_nCollapsingItemsHeight = LayoutGroupItems(m_pItemCollapsing, dc, nWidth, 0, true);
    markGroup(m_pItemCollapsing);
  }
  TOOLBOX_ITEM_DATA* pSelected =
      m_pItemExpanded != NULL ? m_pItemExpanded->GetSelectedChild() : NULL;
  const INT nMinArea = pSelected != NULL ? RowHeight(pSelected) + 2 : 0;
  const INT nUpper = m_nUpperCaptionsHeight, nLower = m_nLowerCaptionsHeight;
  m_nLowerCaptionsTop = std::max(nHeight - nLower, nUpper + nMinArea);
  const INT nArea = std::max(nHeight - nLower - nUpper, nMinArea);

  // Groups that slide with the animation, and by how much.
  TOOLBOX_ITEM_DATA* pShiftFrom = NULL;
  TOOLBOX_ITEM_DATA* pShiftTo = NULL;
  INT nShift = 0;
  if (m_pItemCollapsing == NULL) {
    m_nScrollLimit = std::max(0, m_nItemsHeight - nArea + 2);
    // No expanded group, no items area (nor scroll buttons).
    if (nArea >= 1 && m_pItemExpanded != NULL)
      m_rcItems = TrimmedArea(0, nUpper, nWidth, nUpper + nArea);
  } else {
    const INT nSlide = ::MulDiv(nArea, std::max(0, m_nSlideProgress), 100);
    const INT nRest = nArea - nSlide;
    if (bCollapsingAbove) {
      pShiftFrom = NextVisible(m_pItemCollapsing);
      pShiftTo = m_pItemExpanded;
      nShift = nRest;
      m_nScrollLimit = std::max(0, m_nItemsHeight - nRest + 2);
      if (nRest > 0) m_rcItems = TrimmedArea(0, nUpper + nRest, nWidth, nUpper + nRest + nSlide);
    } else {
      pShiftFrom = m_pItemExpanded != NULL ? NextVisible(m_pItemExpanded) : NULL;
      pShiftTo = m_pItemCollapsing;
      nShift = -nRest;
      m_nScrollLimit = std::max(0, m_nItemsHeight - nSlide + 2);
      if (nSlide > 0) m_rcItems = TrimmedArea(0, nUpper, nWidth, nUpper + nSlide);
    }
    m_nCollapsingLimit = std::max(0, m_nCollapsingItemsHeight - nRest + 2);
    m_rcCollapsingItems.SetRect(0, 0, nWidth, nRest);
    if (m_rcCollapsingItems.Height() < kMinAreaExtent || nWidth < kMinAreaExtent)
      m_rcCollapsingItems.SetRectEmpty();
  }
  m_nScrollOffset = std::max(0, std::min(m_nScrollOffset, m_nScrollLimit));
  m_nCollapsingOffset = std::max(0, std::min(m_nCollapsingOffset, m_nCollapsingLimit));

  // Group rows from the top; after the expanded group the lower captions.
  INT nRunning = 0;
  bool bShifting = false;
  for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->m_pFirstChild; pGroup != NULL;
       pGroup = pGroup->m_pNext) {
    if ((pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0) continue;
    if (pGroup == pShiftFrom) bShifting = true;
    pGroup->m_nPosY = rcView.top + nRunning + (bShifting ? nShift : 0);
    if (pGroup == pShiftTo) bShifting = false;
    if (pGroup == m_pItemExpanded)
      nRunning = m_nLowerCaptionsTop;
    else
      nRunning += pGroup->m_sizeMeasured.cy + 1;
  }
  auto itemsTop = [](TOOLBOX_ITEM_DATA* pGroup) {
    return pGroup->m_nPosY + INT(pGroup->m_sizeMeasured.cy) + 1;
  };
  if (m_pItemExpanded != NULL)
    LayoutGroupItems(m_pItemExpanded, dc, nWidth, itemsTop(m_pItemExpanded), false);
  if (m_pItemCollapsing != NULL) {
    const INT nTop = itemsTop(m_pItemCollapsing);
    LayoutGroupItems(m_pItemCollapsing, dc, nWidth, nTop, false);
    if (!m_rcCollapsingItems.IsRectEmpty()) m_rcCollapsingItems.OffsetRect(0, nTop);
  }

  // Scroll buttons at the right end of the caption rows.
  auto placeButtons = [&rcView](TOOLBOX_ITEM_DATA* pGroup, CRect& rcUp, CRect& rcDown) {
    const INT nCaption = pGroup->m_sizeMeasured.cy;
    rcUp.SetRect(rcView.right - nCaption - 1, pGroup->m_nPosY, rcView.right,
                 pGroup->m_nPosY + nCaption);
    if (TOOLBOX_ITEM_DATA* pNext = NextVisible(pGroup)) {
      rcDown.SetRect(rcUp.left, pNext->m_nPosY, rcUp.right,
                     pNext->m_nPosY + pNext->m_sizeMeasured.cy);
    } else {
      rcDown = rcUp;
      rcDown.OffsetRect(0, rcView.bottom - 1 - rcUp.bottom);
    }
  };
  if (m_pItemExpanded != NULL) placeButtons(m_pItemExpanded, m_rcButtonUp, m_rcButtonDown);
  if (m_pItemCollapsing != NULL)
    placeButtons(m_pItemCollapsing, m_rcCollapsingButtonUp, m_rcCollapsingButtonDown);

  // Bring the selected item into the area.
  if (bRevealSelection && m_pItemCollapsing == NULL && m_nScrollLimit > 0 && pSelected != NULL &&
      !m_rcItems.IsRectEmpty()) {
    const CRect rcItem = GetItemRect(pSelected);
    const INT nRowBottom = rcItem.top + (nMinArea > 0 ? nMinArea - 2 : rcItem.Height());
    m_nScrollOffset += std::max(0, nRowBottom - INT(m_rcItems.bottom)) -
                       std::max(0, INT(m_rcItems.top) - INT(rcItem.top));
    if (rcItem.Height() + 2 >= m_rcItems.Height())
      m_nScrollOffset = pSelected->m_nPosY - itemsTop(m_pItemExpanded);
    m_nScrollOffset = std::max(0, std::min(m_nScrollOffset, m_nScrollLimit));
  }
  if (!m_rcItems.IsRectEmpty()) m_rgnItems.CreateRectRgnIndirect(&m_rcItems);
  if (!m_rcCollapsingItems.IsRectEmpty())
    m_rgnCollapsingItems.CreateRectRgnIndirect(&m_rcCollapsingItems);
}

// Hit testing ---------------------------------------------------------------------------

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::HitTest(INT x, INT y) {
  if (GetSafeHwnd() == NULL) return NULL;
  RecalcLayout(false, 0);
  const CPoint pt(x, y);
  if ((!m_rcButtonUp.IsRectEmpty() && m_rcButtonUp.PtInRect(pt)) ||
      (!m_rcButtonDown.IsRectEmpty() && m_rcButtonDown.PtInRect(pt)))
    return NULL;
  auto hitItems = [this, &pt](TOOLBOX_ITEM_DATA* pGroup) -> TOOLBOX_ITEM_DATA* {
    for (TOOLBOX_ITEM_DATA* pItem = FirstVisibleChild(pGroup); pItem != NULL;
         pItem = NextVisible(pItem))
      if (GetItemRect(pItem).PtInRect(pt)) return pItem;
    return NULL;
  };
  const bool bTree = IsTreeMode();
  for (TOOLBOX_ITEM_DATA* pGroup = FirstVisibleChild(m_pRoot); pGroup != NULL;
       pGroup = NextVisible(pGroup)) {
    if (GetItemRect(pGroup).PtInRect(pt)) return pGroup;
    if (bTree && (pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED) != 0)
      if (TOOLBOX_ITEM_DATA* pItem = hitItems(pGroup)) return pItem;
  }
  if (!bTree && m_pItemExpanded != NULL && m_rcItems.PtInRect(pt)) return hitItems(m_pItemExpanded);
  return NULL;
}

// Scroll window sizes ----------------------------------------------------------------

CSize CExtToolBoxWnd::GetScrollTotalSize() { return CSize(0, m_nTreeContentHeight); }

CSize CExtToolBoxWnd::GetScrollPageSize(int) {
  return CSize(0, GetSafeHwnd() != NULL ? GetViewRect().Height() : 0);
}

CSize CExtToolBoxWnd::GetScrollLineSize(int) { return CSize(0, 16); }

CPoint CExtToolBoxWnd::GetPaintOffset() { return CPoint(0, 0); }
