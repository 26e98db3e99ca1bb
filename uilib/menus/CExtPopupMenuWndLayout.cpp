// CExtPopupMenuWnd: the layout. Items are measured with the installed
// painter, the icon column is made equal over the menu, rarely used commands
// and redundant separators are hidden until the menu expands, and the special
// areas (expand row, scroll buttons, tear-off bar, the ribbon application
// menu's bottom buttons) are placed inside the content rectangle. A second
// flow lays items out left to right in wrapped rows.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupOpenTimes.h"
#include "uilib/menus/CExtSoundPlayer.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

// Metrics of the layout, in pixels at 96 dots per inch.
enum {
  kMinContentWidth = 80,
  kMinRowContentWidth = 20,
  kMinRowContentHeight = 10,
  kMinIconColumn = 22,
  kRowItemGap = 2,          // between items of a row
  kRowInplaceGapFirst = 3,  // before an in-place field that starts the menu
  kRowInplaceGap = 6,       // before any other in-place field
  kRowSeparatorExtra = 3,   // added to the painter's separator height
  kRowMargin = 3,
  kWrapItemExtra = 6,  // added to every item width when wrapping
  kWrapMinSum = 149,   // rows at most this wide are not wrapped
  kWrapMinRowWidth = 150,
  kWrapRowPercent = 25,
  kRibbonBandRightInset = 7,
  kRibbonBandInset = 3,
  kRibbonButtonGap = 5,
  kRibbonButtonDefaultWidth = 50,
};

// The top and bottom indents as the layout counts them (-1: 0 and 1).
INT TopIndent(const CExtPopupMenuWnd::MENUITEMDATA& mi) {
  RECT rc;
  mi.GetEffectiveIndents(rc);
  return rc.top;
}

INT BottomIndent(const CExtPopupMenuWnd::MENUITEMDATA& mi) {
  RECT rc;
  mi.GetEffectiveIndents(rc);
  return rc.bottom;
}

}  // namespace

// Off unless the application asks: a profile nobody has used yet counts
// every command as rarely used.
BYTE CExtPopupMenuWnd::g_bHideRarelyUsedItems = 0;
BYTE CExtPopupMenuWnd::g_bHighlightRarelyUsedItems = 0;
BYTE CExtPopupMenuWnd::g_bAnimateMenuExpanding = 0;

// Display flags ------------------------------------------------------------------------

bool CExtPopupMenuWnd::IsItemDisplayed(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsForceDisplayed();
}

void CExtPopupMenuWnd::SetItemDisplayed(INT nIndex, bool bForceDisplayed) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  pItem->SetForceDisplayed(bForceDisplayed);
  RecalcItemsLayout();
}

bool CExtPopupMenuWnd::IsRowLayout() const { return (m_dwTrackFlags & TMF_ROW_LAYOUT) != 0; }

bool CExtPopupMenuWnd::IsRowBreakAfter(INT nIndex) const {
  if (!IsRowLayout()) return false;
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return false;
  const MENUITEMDATA* pNext = ItemOrNull(nIndex + 1);
  return pItem->IsRowEnd() || (pNext != NULL && pNext->IsSeparator());
}

void CExtPopupMenuWnd::SetItemsLeftOffset(INT nWidth) { m_nLeftAreaWidth = nWidth; }

bool CExtPopupMenuWnd::QueryFixedContent(CSize& /*sizeContent*/, HWND& /*hWndContent*/) const {
  return false;
}

bool CExtPopupMenuWnd::GetRibbonAppMenuFixedContent(CSize& sizeContent, HWND& hWndContent) const {
  const CExtPopupMenuWnd* pParent = m_pWndParentMenu;
  if (pParent == NULL || !pParent->IsTopLevel() ||
      (pParent->GetTrackFlags() & TMF_RIBBON_APP_MENU) == 0)
    return false;
  return pParent->QueryFixedContent(sizeContent, hWndContent);
}

// Margins, caption and tear-off bar ----------------------------------------------------

void CExtPopupMenuWnd::GetContentMargins(RECT& rcMargins) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CExtPopupMenuWnd* pThis = const_cast<CExtPopupMenuWnd*>(this);
  pPM->GetMenuBorderMetrics(rcMargins, pThis);
  rcMargins.top += MeasureCaption().cy;
  INT nGripHeight = 0, nGripWidth = 0;
  pPM->GetMenuResizeGripMetrics(nGripHeight, nGripWidth, pThis);
  rcMargins.bottom += nGripHeight;
}

CSize CExtPopupMenuWnd::MeasureCaption() const {
  if (m_sizeCaption.cx > 0 && m_sizeCaption.cy > 0) return m_sizeCaption;
  m_sizeCaption = CSize(0, 0);
  if (m_sCaption.IsEmpty()) return m_sizeCaption;
  HDC hDC = ::GetDC(NULL);
  SIZE sizeText = {0, 0};
  g_PaintManager.GetManager()->MeasureTipText(sizeText, *CDC::FromHandle(hDC), m_sCaption,
                                              const_cast<CExtPopupMenuWnd*>(this));
  ::ReleaseDC(NULL, hDC);
  m_sizeCaption = sizeText;
  return m_sizeCaption;
}

bool CExtPopupMenuWnd::HasTearOffBar() const {
  if ((m_dwTrackFlags & TMF_TEAR_OFF) != 0) return true;
  if (m_pNode == NULL) return false;
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver), m_pNode->GetCmdId(true));
  return pCmdItem != NULL && pCmdItem->GetExtraFlag0x1();
}

INT CExtPopupMenuWnd::GetTearOffBarHeight() const {
  return g_PaintManager.GetManager()->GetDefaultMetric8();
}

// The item area -------------------------------------------------------------------------

void CExtPopupMenuWnd::RecalcItemsLayout() {
  const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_LAYOUT);
  if (IsRowLayout()) {
    RecalcItemsLayoutInRows();
    return;
  }
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const INT nCount = GetItemCount();

  // The icon column is made equal over the menu.
  INT nIconAreaWidth = pPM->ScaleForDpi(kMinIconColumn, 0);
  for (INT i = 0; i < nCount; ++i)
    nIconAreaWidth = std::max(nIconAreaWidth, m_arrItems[i].GetIconAreaWidth());
  const RECT rcEmpty = {0, 0, 0, 0};
  for (INT i = 0; i < nCount; ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    if (!mi.IsCompact() && mi.GetIconAreaWidth() < nIconAreaWidth) {
      if (!mi.IsSeparator()) mi.m_nWidth += nIconAreaWidth - mi.GetIconAreaWidth();
      mi.SetIconAreaWidth(nIconAreaWidth);
    }
    mi.SetCachedRect(rcEmpty, true);
    mi.SetCachedRect(rcEmpty, false);
  }

  m_nPopupFlags &= BYTE(~POPUP_ITEMS_HIDDEN);
  m_sizeContent = CSize(0, 0);
  const bool bShowAll =
      (m_nPopupFlags & POPUP_EXPANDED) != 0 || (m_dwTrackFlags & TMF_SHOW_ALL) != 0;
  const bool bCustomize = IsCustomizeMode();
  bool bAnyDisplayed = false;
  bool bLastDisplayedIsSeparator = false;
  INT nPendingSeparator = -1;
  for (INT i = 0; i < nCount; ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    mi.SetIndex(i);
    CExtPopupMenuWnd* pChild = mi.IsPopup() ? mi.GetSubMenu() : NULL;
    bool bDisplayed = true;
    if (bShowAll) {
      if (pChild != NULL) pChild->RecalcItemsLayout();
    } else if (mi.IsPopup()) {
      if (pChild != NULL) pChild->RecalcItemsLayout();
      const CExtCmdItem* pCmdItem = mi.GetCmdItem();
      if (pCmdItem != NULL)
        bDisplayed = bCustomize || !pCmdItem->IsRarelyUsed();
      else if (!mi.IsUnbound() && pChild != NULL)
        bDisplayed = !pChild->AreAllItemsHidden();
    } else if (!mi.IsSeparator()) {
      const CExtCmdItem* pCmdItem = mi.GetCmdItem();
      if (pCmdItem != NULL && !mi.HasClickCallback()) bDisplayed = !pCmdItem->IsRarelyUsed();
    } else {
      bDisplayed = bAnyDisplayed && !bLastDisplayedIsSeparator;
    }
    mi.SetDisplayed(bDisplayed);
    if (!mi.IsDisplayed()) {
      // Only hidden items the expand row can show count; a redundant
      // separator stays hidden whatever happens.
      if (!mi.IsSeparator()) m_nPopupFlags |= POPUP_ITEMS_HIDDEN;
      continue;
    }
    bAnyDisplayed = true;
    bLastDisplayedIsSeparator = mi.IsSeparator();
    if (!bShowAll) nPendingSeparator = mi.IsSeparator() ? i : -1;
    m_sizeContent.cy += mi.GetMeasuredHeight() + TopIndent(mi) + BottomIndent(mi);
    m_sizeContent.cx = std::max(m_sizeContent.cx, LONG(mi.GetWidthWithIndents()));
  }
  // A separator after the last displayed item is hidden again.
  if (nPendingSeparator >= 0) {
    MENUITEMDATA& mi = m_arrItems[nPendingSeparator];
    if (!mi.IsForceDisplayed()) {
      mi.SetDisplayed(false);
      m_sizeContent.cy -= mi.GetMeasuredHeight() + TopIndent(mi) + BottomIndent(mi);
    }
  }
  // A resizable popup's items follow the window's width.
  if (IsRibbonFileMenuChild() && GetSafeHwnd() != NULL) {
    RECT rcMargins;
    GetContentMargins(rcMargins);
    m_sizeContent.cx = m_rcContent.Width() - rcMargins.left - rcMargins.right;
  }
  m_sizeContent.cx = std::max(m_sizeContent.cx, LONG(kMinContentWidth));
}

void CExtPopupMenuWnd::ExpandHiddenItems() {
  SetHoverItem(-1);
  HideTip(false);
  if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd)) return;
  const CExtPopupMenuWnd* pTop = g_TrackingState.GetTopMenu();
  if ((pTop != NULL && !pTop->IsAnimationFinished()) || !IsAnimationFinished()) return;

  const CSize sizeOld = m_sizeContent;
  m_bShadowKept = m_ShadowLayered.GetSafeHwnd() != NULL;
  // What showed before, for the expand effect's rows.
  m_arrShownBeforeExpand.SetSize(GetItemCount());
  for (INT i = 0; i < GetItemCount(); ++i)
    m_arrShownBeforeExpand[i] = m_arrItems[i].IsDisplayed() ? 1 : 0;
  m_nPopupFlags |= POPUP_EXPANDED;
  RecalcItemsLayout();
  RecalcClientLayout();

  const HWND hWndOwn = m_hWnd;
  if (sizeOld == m_sizeContent) {
    UpdateWindow();
  } else {
    CRect rcOld;
    ::GetWindowRect(hWndOwn, &rcOld);
    ::SetWindowRgn(hWndOwn, NULL, FALSE);
    if (!m_bShadowKept) ShowWindow(SW_HIDE);
    RepaintTopLevelUnder(rcOld);
    FreeGraphicResources();
    m_bAnimationFinished = false;
    CRect rcWnd;
    CalcWindowPlacement(rcWnd);
    // The layered shadow window cannot follow a change of its owner's size:
    // a window that grew gets a new one when the effect ends.
    if (m_bShadowKept && rcWnd != rcOld) {
      m_ShadowLayered.DestroyWindow();
      m_bShadowKept = false;
    }
    ApplyWindowRegion();
    m_bAnimationFinished = true;
    SetSoundEvent(CExtSoundPlayer::SOUND_MENU_EXPAND);
    m_nAnimationType = g_bAnimateMenuExpanding ? ANIMATION_EXPAND : ANIMATION_INSTANT;
    StartAnimation();
    if (m_nAnimationType == ANIMATION_NONE) {
      m_nAnimationType = ANIMATION_INSTANT;
      StartAnimation();
    }
    if (IsScrollMode() || HasTearOffBar()) RecalcClientLayout();
    ::SetWindowPos(hWndOwn, NULL, rcWnd.left, rcWnd.top, rcWnd.Width(), rcWnd.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  if (m_hWndCmdReceiver != NULL && ::IsWindow(m_hWndCmdReceiver))
    ::SendMessage(m_hWndCmdReceiver, g_nMsgNotifyMenuExpanded, 0, reinterpret_cast<LPARAM>(this));
}

void CExtPopupMenuWnd::CollectExpandEffectItems(ExpandEffectItemArray_t& arrItems) {
  arrItems.RemoveAll();
  for (INT i = 0; i < GetItemCount(); ++i) {
    if (!m_arrItems[i].IsDisplayed()) continue;
    EXPAND_EFFECT_ITEM_t item;
    GetItemRect(i, item.m_rcItem);
    if (item.m_rcItem.IsRectEmpty()) continue;
    item.m_bNewlyShown = i < m_arrShownBeforeExpand.GetSize() && m_arrShownBeforeExpand[i] == 0;
    arrItems.Add(item);
  }
}

void CExtPopupMenuWnd::ApplyWindowRegion() {
  if (GetSafeHwnd() == NULL || m_rgnWnd.GetSafeHandle() == NULL) return;
  // The window owns the region it is given: it gets a copy.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgn == NULL) return;
  if (::CombineRgn(hRgn, static_cast<HRGN>(m_rgnWnd.GetSafeHandle()), NULL, RGN_COPY) == ERROR ||
      !::SetWindowRgn(m_hWnd, hRgn, FALSE))
    ::DeleteObject(hRgn);
}

// Special areas ----------------------------------------------------------------------------

CRect& CExtPopupMenuWnd::AreaRect(INT nAreaCode) {
  ASSERT(nAreaCode <= AREA_SCROLL_UP && nAreaCode >= AREA_RIBBON_EXIT);
  return m_arrAreaRects[AREA_SCROLL_UP - nAreaCode];
}

const CRect& CExtPopupMenuWnd::AreaRect(INT nAreaCode) const {
  return const_cast<CExtPopupMenuWnd*>(this)->AreaRect(nAreaCode);
}

INT CExtPopupMenuWnd::QueryRibbonButtonWidth(UINT nButton) {
  RIBBON_FILE_BUTTON_QUERY query(this, nButton, NULL, CRect(0, 0, 0, 0), false, false);
  query.m_nWidth = kRibbonButtonDefaultWidth;
  query.Notify();
  return query.m_nWidth;
}

void CExtPopupMenuWnd::RecalcClientLayout() {
  const CRect& rcC = m_rcContent;
  RECT rcM;
  GetContentMargins(rcM);
  const INT nExpandHeight = g_PaintManager.GetManager()->GetMenuExpandButtonHeight();
  const INT nLeft = m_nLeftAreaWidth;
  const INT nTearOff = HasTearOffBar() ? GetTearOffBarHeight() : 0;

  // Expand row.
  CRect& rcExpand = AreaRect(AREA_EXPAND);
  rcExpand.SetRectEmpty();
  if (HasHiddenItems()) {
    rcExpand.SetRect(rcC.left + rcM.left + nLeft, rcC.bottom - rcM.bottom - nExpandHeight,
                     rcC.right - rcM.right, rcC.bottom - rcM.bottom);
    rcExpand.OffsetRect(0, -1);
  }

  // The bottom buttons of a ribbon application menu.
  CRect& rcOptions = AreaRect(AREA_RIBBON_OPTIONS);
  CRect& rcExit = AreaRect(AREA_RIBBON_EXIT);
  rcOptions.SetRectEmpty();
  rcExit.SetRectEmpty();
  if ((GetTrackFlags() & TMF_RIBBON_APP_MENU) != 0) {
    CRect rcBand(rcC.left, rcC.bottom - rcM.bottom, rcC.right - kRibbonBandRightInset, rcC.bottom);
    rcBand.DeflateRect(0, kRibbonBandInset);
    if ((m_dwTrackFlags & TMF_RIBBON_EXIT_BUTTON) != 0) {
      rcExit = rcBand;
      rcExit.left = rcExit.right - QueryRibbonButtonWidth(TMF_RIBBON_EXIT_BUTTON);
      rcBand.right = rcExit.left - kRibbonButtonGap;
    }
    if ((m_dwTrackFlags & TMF_RIBBON_OPTIONS_BUTTON) != 0) {
      rcOptions = rcBand;
      rcOptions.left = rcOptions.right - QueryRibbonButtonWidth(TMF_RIBBON_OPTIONS_BUTTON);
      rcBand.right = rcOptions.left - kRibbonButtonGap;
    }
  }

  // Scroll buttons.
  CRect& rcUp = AreaRect(AREA_SCROLL_UP);
  CRect& rcDown = AreaRect(AREA_SCROLL_DOWN);
  rcUp.SetRectEmpty();
  rcDown.SetRectEmpty();
  if (IsScrollMode()) {
    rcUp.SetRect(rcC.left + rcM.left + nLeft + 1, rcC.top + rcM.top, rcC.right - rcM.right - 1,
                 rcC.top + rcM.top + nExpandHeight);
    rcUp.OffsetRect(0, 1);
    rcDown.SetRect(rcUp.left, rcC.bottom - rcM.bottom - nExpandHeight, rcUp.right,
                   rcC.bottom - rcM.bottom);
    rcDown.OffsetRect(0, -((HasHiddenItems() ? nExpandHeight : 0) + 1));
    rcUp.OffsetRect(0, nTearOff);
    rcDown.OffsetRect(0, nTearOff);
  }

  // Tear-off bar.
  CRect& rcTearOff = AreaRect(AREA_TEAR_OFF);
  rcTearOff.SetRectEmpty();
  if (nTearOff > 0) {
    rcTearOff.SetRect(rcC.left + rcM.left + nLeft + 1, rcC.top + rcM.top, rcC.right - rcM.right - 1,
                      rcC.top + rcM.top + nTearOff);
    rcTearOff.OffsetRect(0, 1);
  }
}

// Rectangles ---------------------------------------------------------------------------

void CExtPopupMenuWnd::GetItemRect(INT nIndex, RECT& rcItem, bool bIncludeIndents) const {
  ::SetRectEmpty(&rcItem);
  if (IsRowLayout() && nIndex >= 0) {
    GetItemRectInRows(nIndex, rcItem, bIncludeIndents);
    return;
  }
  switch (nIndex) {
    case AREA_RIBBON_OPTIONS:
    case AREA_RIBBON_EXIT: rcItem = AreaRect(nIndex); return;
    case AREA_SCROLL_UP:
    case AREA_SCROLL_DOWN:
      if (IsScrollMode()) rcItem = AreaRect(nIndex);
      return;
    case AREA_EXPAND:
    case AREA_TEAR_OFF:
      if (nIndex == AREA_EXPAND && !HasHiddenItems()) return;
      rcItem = AreaRect(nIndex);
      if (!bIncludeIndents && !::IsRectEmpty(&rcItem)) ::InflateRect(&rcItem, -1, 0);
      return;
    default: break;
  }
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || !pItem->IsDisplayed()) return;
  const RECT& rcCached = pItem->GetCachedRect(bIncludeIndents);
  if (!::IsRectEmpty(&rcCached)) {
    rcItem = rcCached;
    return;
  }
  RECT rcM;
  GetContentMargins(rcM);
  RECT rcIndents;
  pItem->GetEffectiveIndents(rcIndents);
  INT y = rcM.top + m_nScrollPos;
  for (INT i = 0; i < nIndex; ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsDisplayed()) y += mi.GetMeasuredHeight() + TopIndent(mi) + BottomIndent(mi);
  }
  CRect rc;
  rc.left = rcM.left;
  rc.right = pItem->IsCompact() ? pItem->GetWidthWithIndents() : rcM.left + m_sizeContent.cx;
  rc.top = y + 1;
  INT nBottomIndent = rcIndents.bottom;
  if (nIndex == GetItemCount() - 1) --nBottomIndent;
  rc.bottom = rc.top + pItem->GetMeasuredHeight() + rcIndents.top + nBottomIndent;
  if (!bIncludeIndents) {
    rc.left += rcIndents.left;
    rc.right -= rcIndents.right;
    rc.top += rcIndents.top;
    rc.bottom -= nBottomIndent;
  }
  rc.OffsetRect(m_rcContent.left + m_nLeftAreaWidth, m_rcContent.top);
  if (HasTearOffBar()) rc.OffsetRect(0, GetTearOffBarHeight());
  const_cast<MENUITEMDATA*>(pItem)->SetCachedRect(rc, bIncludeIndents);
  rcItem = rc;
}

// The window -----------------------------------------------------------------------------

CSize CExtPopupMenuWnd::CalcWindowSize() const {
  RECT rcM;
  GetContentMargins(rcM);
  const INT nShadow = GetShadowSize();
  const INT nExpandHeight =
      HasHiddenItems() ? g_PaintManager.GetManager()->GetMenuExpandButtonHeight() : 0;
  const INT nItemsHeight = m_sizeContent.cy + nExpandHeight;
  CSize size(rcM.left + rcM.right + nShadow + m_nLeftAreaWidth + m_sizeContent.cx,
             rcM.top + rcM.bottom + nShadow + nItemsHeight);
  const INT nMin = 2 * nShadow + 10;
  size.cx = std::max(size.cx, LONG(nMin));
  size.cy = std::max(size.cy, LONG(nMin));
  size.cy += 1;
  bool bAnyDisplayed = false;
  for (INT i = 0; i < GetItemCount() && !bAnyDisplayed; ++i)
    bAnyDisplayed = m_arrItems[i].IsDisplayed();
  if (!bAnyDisplayed) size.cy += 1;
  CSize sizeFixed(0, 0);
  HWND hWndFixed = NULL;
  if (GetRibbonAppMenuFixedContent(sizeFixed, hWndFixed)) {
    size.cx = std::max(size.cx, LONG(sizeFixed.cx - nShadow));
    size.cy = std::max(size.cy, LONG(sizeFixed.cy - nShadow));
  }
  return size;
}

INT CExtPopupMenuWnd::GetNegativeNonItemHeight() const {
  RECT rcM;
  GetContentMargins(rcM);
  const INT nExpandHeight =
      HasHiddenItems() ? g_PaintManager.GetManager()->GetMenuExpandButtonHeight() : 0;
  const INT nTearOff = HasTearOffBar() ? GetTearOffBarHeight() : 0;
  return -(GetShadowSize() + m_sizeContent.cy + rcM.top + rcM.bottom + nExpandHeight + nTearOff) +
         m_rcContent.Height();
}

// Rows -----------------------------------------------------------------------------------

void CExtPopupMenuWnd::RecalcItemsLayoutInRows() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  m_nPopupFlags &= BYTE(~POPUP_ITEMS_HIDDEN);
  m_sizeContent = CSize(0, 0);
  const RECT rcEmpty = {0, 0, 0, 0};
  const INT nCount = GetItemCount();
  for (INT i = 0; i < nCount; ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    mi.SetCachedRect(rcEmpty, true);
    mi.SetCachedRect(rcEmpty, false);
    mi.SetCompact(true);
    if (mi.GetCmdNode() != NULL) {
      const DWORD dwStyle =
          mi.GetCmdNode()->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_DISPLAY_STYLE_MASK;
      mi.SetIconOnly(dwStyle != 2 && dwStyle != 3);
    } else {
      mi.SetIconOnly(mi.GetText()[0] == '\0');
    }
    mi.SetIndex(i);
    mi.SetDisplayed(true);
    mi.MeasureItem(pPM);
    if (mi.IsPopup() && mi.GetSubMenu() != NULL) mi.GetSubMenu()->RecalcItemsLayout();
  }

  INT x = 0, nRowHeight = 0, nWidest = 0, nTotal = 0;
  for (INT i = 0; i < nCount; ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (!mi.IsDisplayed()) continue;
    nRowHeight = std::max(nRowHeight, mi.GetMeasuredHeight());
    x += mi.GetMeasuredWidth() + kRowItemGap;
    if (mi.IsInplaceEdit()) x += i == 0 ? kRowInplaceGapFirst : kRowInplaceGap;
    nWidest = std::max(nWidest, x);
    if (mi.IsSeparator() || IsRowBreakAfter(i)) {
      nTotal += nRowHeight;
      x = 0;
      nRowHeight = 0;
      if (mi.IsSeparator()) nTotal += pPM->GetSeparatorExtraHeight() + kRowSeparatorExtra;
    }
  }
  RECT rcM;
  GetContentMargins(rcM);
  m_sizeContent.cx =
      std::max(INT(rcM.left + rcM.right + nWidest + kRowMargin), INT(kMinRowContentWidth));
  m_sizeContent.cy = std::max(nRowHeight + nTotal + kRowMargin, INT(kMinRowContentHeight));
}

void CExtPopupMenuWnd::WrapRows(bool bWrap, INT nFirst, INT nLast) {
  const INT nCount = GetItemCount();
  if (!IsRowLayout() || nCount == 0 || nFirst < 0 || nFirst >= nCount) return;
  if (nLast < 0 || nLast >= nCount) nLast = nCount - 1;
  if (nFirst >= nLast) return;
  INT nSum = 0;
  for (INT i = nFirst; i <= nLast; ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    mi.SetRowEnd(false);
    if (bWrap && !mi.IsSeparator()) nSum += mi.GetMeasuredWidth() + kWrapItemExtra;
  }
  if (!bWrap || nSum <= kWrapMinSum) return;
  const INT nTarget = std::max(::MulDiv(nSum, kWrapRowPercent, 100), INT(kWrapMinRowWidth));
  INT nRunning = 0;
  for (INT i = nFirst; i <= nLast; ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsSeparator()) {
      nRunning = 0;
      continue;
    }
    if (nRunning < nTarget) {
      nRunning += mi.GetMeasuredWidth() + kWrapItemExtra;
      continue;
    }
    if (i > nFirst) m_arrItems[i - 1].SetRowEnd(true);
    nRunning = mi.GetMeasuredWidth() + kWrapItemExtra;
  }
}

void CExtPopupMenuWnd::GetItemRectInRows(INT nIndex, RECT& rcItem, bool /*bIncludeIndents*/) const {
  // Rows keep one rectangle for an item, with and without indents.
  ::SetRectEmpty(&rcItem);
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || !pItem->IsDisplayed()) return;
  if (!pItem->IsSeparator()) {
    const RECT& rcCached = pItem->GetCachedRect(true);
    if (!::IsRectEmpty(&rcCached)) {
      rcItem = rcCached;
      return;
    }
  }
  RECT rcM;
  GetContentMargins(rcM);
  const INT nSeparatorHeight =
      g_PaintManager.GetManager()->GetSeparatorExtraHeight() + kRowSeparatorExtra;
  const INT nTearOff = HasTearOffBar() ? GetTearOffBarHeight() : 0;
  const INT xOffset = m_rcContent.left + m_nLeftAreaWidth;

  // Replay the flow of the items before this one.
  INT x = rcM.left + 2, y = rcM.top + m_nScrollPos, nRowHeight = 0, nRowStart = 0;
  for (INT i = 0; i < nIndex; ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (!mi.IsDisplayed()) continue;
    nRowHeight = std::max(nRowHeight, mi.GetMeasuredHeight());
    x += mi.GetMeasuredWidth() + kRowItemGap;
    if (mi.IsInplaceEdit()) x += i == 0 ? kRowInplaceGapFirst : kRowInplaceGap;
    if (mi.IsSeparator() || IsRowBreakAfter(i)) {
      y += nRowHeight;
      if (mi.IsSeparator()) y += nSeparatorHeight;
      x = rcM.left + 2;
      nRowHeight = 0;
      nRowStart = i + 1;
    }
  }

  CRect rc;
  if (pItem->IsSeparator()) {
    rc.SetRect(xOffset + rcM.left + 2, y + 3, m_rcContent.right - rcM.left - 2,
               y + 3 + nSeparatorHeight);
    rc.left += xOffset;
    rc.OffsetRect(0, m_rcContent.top + nTearOff);
    rcItem = rc;
    return;
  }
  // The row's height is taken over all of its items.
  INT nRowEnd = nIndex;
  while (nRowEnd + 1 < GetItemCount() && !IsRowBreakAfter(nRowEnd)) ++nRowEnd;
  nRowHeight = 0;
  for (INT j = nRowStart; j <= nRowEnd; ++j)
    if (m_arrItems[j].IsDisplayed())
      nRowHeight = std::max(nRowHeight, m_arrItems[j].GetMeasuredHeight());
  if (pItem->IsInplaceEdit() && nIndex != 0) x += kRowInplaceGapFirst;
  rc.SetRect(x, y + 2, x + pItem->GetWidthWithIndents(), y + 2 + pItem->GetMeasuredHeight());
  rc.OffsetRect(xOffset,
                m_rcContent.top + nTearOff + (nRowHeight - pItem->GetMeasuredHeight()) / 2);
  MENUITEMDATA* pCached = const_cast<MENUITEMDATA*>(pItem);
  pCached->SetCachedRect(rc, true);
  pCached->SetCachedRect(rc, false);
  rcItem = rc;
}
