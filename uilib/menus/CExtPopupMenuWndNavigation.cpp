// CExtPopupMenuWnd: the highlight and what follows from it. Which item is
// current, when its sub-menu opens and closes, which item the keys move to,
// the hover and auto-scroll timers, item tips and running a chosen item.
// The hooked input handlers that drive these are in
// CExtPopupMenuWndInput.cpp.

#include <algorithm>

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "resources/ResourceIds.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

BYTE CExtPopupMenuWnd::g_bShowMenuScreenTips = 1;
BYTE CExtPopupMenuWnd::g_bExpandAfterDelay = 1;
BYTE CExtPopupMenuWnd::g_bAutoScrollAcceleration = 1;
INT CExtPopupMenuWnd::g_nAutoScrollAccelDelay = 500;
INT CExtPopupMenuWnd::g_nAutoScrollAccelPercent = 50;
INT CExtPopupMenuWnd::g_nAutoScrollMaxStep = 400;
INT CExtPopupMenuWnd::g_nTearOffTipStyle = 6;
INT CExtPopupMenuWnd::g_nRowLayoutTipStyle = 4;
INT CExtPopupMenuWnd::g_nItemTipStyle = 0;

namespace {

// Timer periods and the auto-scroll's first step.
enum : UINT {
  kOpenSubMenuDelay = 500,
  kAutoScrollPeriod = 50,
  kExpandHoverPeriod = 30,
};
enum : INT {
  kAutoScrollFirstStep = 5,
  kExpandHoverStep = 50,
  kExpandHoverLimit = 1499,
};

}  // namespace

// The focus-change guard -----------------------------------------------------------------

CExtPopupMenuWnd::ItemFocusTracker_t::ItemFocusTracker_t(CExtPopupMenuWnd* pPopup)
    : m_pPopup(pPopup), m_bActive(false) {
  Enter();
}

CExtPopupMenuWnd::ItemFocusTracker_t::~ItemFocusTracker_t() { Leave(); }

void CExtPopupMenuWnd::ItemFocusTracker_t::Enter() {
  if (m_bActive || m_pPopup == NULL) return;
  m_bActive = true;
  if (g_FocusChangeMap.GetCount() == 0) g_FocusChangeMap.InitHashTable(10);
  INT nCount = 0;
  g_FocusChangeMap.Lookup(m_pPopup, nCount);
  g_FocusChangeMap.SetAt(m_pPopup, nCount + 1);
}

void CExtPopupMenuWnd::ItemFocusTracker_t::Leave() {
  if (!m_bActive) return;
  m_bActive = false;
  INT nCount = 0;
  if (!g_FocusChangeMap.Lookup(m_pPopup, nCount)) return;
  if (nCount <= 1)
    g_FocusChangeMap.RemoveKey(m_pPopup);
  else
    g_FocusChangeMap.SetAt(m_pPopup, nCount - 1);
}

bool CExtPopupMenuWnd::IsFocusChangeInProgress() const {
  if (m_bClosing) return false;
  INT nCount = 0;
  return g_FocusChangeMap.Lookup(const_cast<CExtPopupMenuWnd*>(this), nCount) != FALSE;
}

// Questions the input handlers ask --------------------------------------------------------

bool CExtPopupMenuWnd::IsInputIgnored() const {
  if (!IsAnimationFinished() || IsChainAnimating()) return true;
  return g_TrackingState.IsResetting() || !IsMenuTracking();
}

bool CExtPopupMenuWnd::IsChainAnimating() const {
  const CExtPopupMenuWnd* pAnimating = g_TrackingState.GetAnimatingPopup();
  return pAnimating != NULL && !pAnimating->IsAnimationFinished();
}

bool CExtPopupMenuWnd::IsPointInWindow(INT x, INT y) const {
  if (GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ::ClientToScreen(m_hWnd, &pt);
  return ::WindowFromPoint(pt) == m_hWnd;
}

HWND CExtPopupMenuWnd::GetOwnTipHwnd() const {
  const HWND hWnd = m_wndTip.GetSafeHwnd();
  return ::IsWindow(hWnd) ? hWnd : NULL;
}

bool CExtPopupMenuWnd::CanOpenSubMenu() const { return true; }

bool CExtPopupMenuWnd::IsItemSelectable(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsEnabled() && pItem->IsDisplayed();
}

INT CExtPopupMenuWnd::FindFirstForcedDefaultItem() const {
  for (INT i = 0; i < GetItemCount(); ++i) {
    if (m_arrItems[i].IsForcedDefault()) return i;
  }
  return -1;
}

CExtPopupMenuWnd* CExtPopupMenuWnd::GetCurrentOpenSubMenu() const {
  const MENUITEMDATA* pItem = ItemOrNull(m_nCurIndex);
  if (pItem == NULL || !pItem->IsPopup()) return NULL;
  CExtPopupMenuWnd* pSubMenu = pItem->GetSubMenu();
  return pSubMenu != NULL && ::IsWindow(pSubMenu->GetSafeHwnd()) ? pSubMenu : NULL;
}

// The highlight ------------------------------------------------------------------------------

void CExtPopupMenuWnd::SendItemStatusPrompt(INT nIndex) {
  UINT nPrompt = AFX_IDS_IDLEMESSAGE;
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem != NULL && pItem->IsSelected() && !pItem->IsPopup() && !pItem->IsSeparator())
    nPrompt = PromptOfCommand(pItem->GetCmdID());
  const HWND hWndOwn = GetSafeHwnd();
  HWND hWndStatus = ::IsWindow(hWndOwn) ? ::GetWindow(hWndOwn, GW_OWNER) : NULL;
  if (hWndStatus == NULL && ::IsWindow(hWndOwn)) hWndStatus = ::GetParent(hWndOwn);
  CExtControlBar::SendStatusMessage(hWndStatus, nPrompt);
}

UINT CExtPopupMenuWnd::PromptOfCommand(UINT nCmdID) {
  if (nCmdID < 0xF000) return nCmdID;
  const UINT nPromptId = SystemCommandPromptId(nCmdID);
  return nPromptId != 0 ? nPromptId : UINT(AFX_IDS_IDLEMESSAGE);
}

UINT CExtPopupMenuWnd::SystemCommandPromptId(UINT nCmdID) {
  switch (nCmdID) {
    case SC_SIZE: return 0xEF00;
    case SC_MOVE: return 0xEF01;
    case SC_MINIMIZE: return 0xEF02;
    case SC_MAXIMIZE: return 0xEF03;
    case SC_NEXTWINDOW: return 0xEF04;
    case SC_PREVWINDOW: return 0xEF05;
    case SC_CLOSE: return 0xEF06;
    case SC_RESTORE: return 0xEF12;
    case SC_TASKLIST: return 0xEF13;
    default: return 0;
  }
}

bool CExtPopupMenuWnd::NotifyItemCovering(INT nIndex, INT nState, BYTE nFlags) {
  ITEM_COVERING_EVENT event(this, nIndex, nState, nFlags);
  event.Notify();
  m_bTipsSuppressed = event.IsTipsSuppressed();
  return true;
}

void CExtPopupMenuWnd::ResetCachedItemRects() {
  const RECT rcEmpty = {0, 0, 0, 0};
  for (INT i = 0; i < GetItemCount(); ++i) {
    m_arrItems[i].SetCachedRect(rcEmpty, true);
    m_arrItems[i].SetCachedRect(rcEmpty, false);
  }
}

void CExtPopupMenuWnd::ScrollItemIntoView(INT nIndex) {
  if (!IsScrollMode()) return;
  RECT rcItem;
  GetItemRect(nIndex, rcItem);
  if (::IsRectEmpty(&rcItem)) return;
  // The items show between the scroll buttons, above the expand row.
  INT nTop = m_rcContent.top, nBottom = m_rcContent.bottom;
  const CRect& rcUp = AreaRect(AREA_SCROLL_UP);
  const CRect& rcDown = AreaRect(AREA_SCROLL_DOWN);
  const CRect& rcExpand = AreaRect(AREA_EXPAND);
  if (!rcUp.IsRectEmpty()) nTop = std::max(nTop, INT(rcUp.bottom));
  if (!rcDown.IsRectEmpty()) nBottom = std::min(nBottom, INT(rcDown.top));
  if (HasHiddenItems() && !rcExpand.IsRectEmpty()) nBottom = std::min(nBottom, INT(rcExpand.top));
  INT nPos = m_nScrollPos;
  if (rcItem.top < nTop)
    nPos += nTop - rcItem.top;
  else if (rcItem.bottom > nBottom)
    nPos -= rcItem.bottom - nBottom;
  nPos = std::max(GetNegativeNonItemHeight(), std::min(0, nPos));
  if (nPos == m_nScrollPos) return;
  m_nScrollPos = nPos;
  ResetCachedItemRects();
}

void CExtPopupMenuWnd::SetCurrentItem(INT nIndex, bool bEnableOpen, bool bRepaint,
                                      bool bSelectFirst) {
  ItemFocusTracker_t guard(this);
  const HWND hWndOwn = GetSafeHwnd();
  if (nIndex != m_nCurIndex) {
    ClearCurrentItem(false, true);
    if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return;
    m_nCurIndex = nIndex;
    if (nIndex < 0) return;
    BYTE nFlags = 0;
    if (bEnableOpen) nFlags |= ITEM_COVERING_EVENT::FLAG_OPEN_SUBMENU;
    if (bSelectFirst) nFlags |= ITEM_COVERING_EVENT::FLAG_SELECT_FIRST;
    NotifyItemCovering(nIndex, ITEM_COVERING_EVENT::STATE_HIGHLIGHTED, nFlags);
    if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return;
  }
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  const bool bHighlightable =
      pItem->IsPopup() ? !pItem->IsPopupDisabled() : (!pItem->IsSeparator() && pItem->IsEnabled());
  if (bHighlightable && pItem->IsDisplayed()) {
    pItem->SetSelected(true);
    ScrollItemIntoView(nIndex);
  }
  SendItemStatusPrompt(nIndex);
  if (bRepaint && ::IsWindow(hWndOwn) && ::IsWindowVisible(hWndOwn)) {
    Invalidate(FALSE);
    UpdateWindow();
  } else if (pItem->IsInplaceEdit() && ::IsWindow(hWndOwn)) {
    // A field shows its highlight even when the rest is not repainted.
    RECT rcItem;
    GetItemRect(nIndex, rcItem);
    ::InvalidateRect(hWndOwn, &rcItem, FALSE);
  }

  // The sub-menu opens beside its item, unless the item's field is being
  // edited.
  if (!pItem->IsPopup() || !pItem->IsSelected() || !bEnableOpen || IsInplaceEditVisible(nIndex))
    return;
  CExtPopupMenuWnd* pSubMenu = pItem->GetSubMenu();
  if (pSubMenu == NULL || !pSubMenu->CanOpenSubMenu()) return;
  if (!IsCustomizeMode()) ReleaseKeyboardFocus();
  CRect rcItem;
  GetItemRect(nIndex, rcItem);
  rcItem.left += m_nLeftAreaWidth;
  if (::IsWindow(hWndOwn)) ClientToScreen(&rcItem);
  const HWND hWndSub = pSubMenu->GetSafeHwnd();
  if (::IsWindow(hWndSub) && !::IsWindowVisible(hWndSub)) {
    ::SetWindowPos(hWndSub, NULL, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    ::UpdateWindow(hWndSub);
  } else {
    const DWORD dwSubFlags =
        (pItem->IsChildCombine() ? DWORD(TMF_COMBINE_BY_PAINTER) : 0) |
        (m_dwTrackFlags & (TMF_NO_LAYERED_SHADOW | TMF_FORCE_EXPAND_EFFECT |
                           TMF_NO_SNAPSHOT_SHADOW | TMF_NO_UPDATE_CMD_UI | TMF_NO_CMD_UI));
    if (!pSubMenu->TrackInternal(dwSubFlags, rcItem.right, rcItem.top, &rcItem,
                                 reinterpret_cast<LPVOID>(INT_PTR(nIndex)),
                                 &CExtPopupMenuWnd::PaintCombinedItem, false))
      return;
  }
  if (bSelectFirst && pSubMenu->GetItemCount() > 0 && ::IsWindow(pSubMenu->GetSafeHwnd())) {
    const INT nFirst = pSubMenu->GetNextNavigableItem(NAV_FIRST);
    if (nFirst >= 0) pSubMenu->SetCurrentItem(nFirst, false, !IsChainAnimating(), true);
  }
}

void CExtPopupMenuWnd::ClearCurrentItem(bool bRepaint, bool bHideTip) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!IsCustomizeMode() && bHideTip) {
    HideTip(false);
    if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return;
  }
  RECT rcItem;
  GetItemRect(m_nCurIndex, rcItem);
  if (::IsWindow(hWndOwn) && !::IsRectEmpty(&rcItem)) ::InvalidateRect(hWndOwn, &rcItem, FALSE);
  {
    ItemFocusTracker_t guard(this);
    MENUITEMDATA* pItem = ItemOrNull(m_nCurIndex);
    if (pItem != NULL) {
      // A field drops what was typed and not committed.
      pItem->SetInplaceEditText(NULL);
      const HWND hWndEdit =
          pItem->GetInplaceEditWnd() != NULL ? pItem->GetInplaceEditWnd()->GetSafeHwnd() : NULL;
      if (::IsWindow(hWndEdit) && ::IsWindowVisible(hWndEdit)) ::ShowWindow(hWndEdit, SW_HIDE);
      pItem->SetSelected(false);
      NotifyItemCovering(m_nCurIndex, ITEM_COVERING_EVENT::STATE_REMOVED, 0);
    }
    m_nCurIndex = -1;
    // Closing a sub-menu never fades it.
    CExtPopupMenuWnd* pSubMenu = pItem != NULL && pItem->IsPopup() ? pItem->GetSubMenu() : NULL;
    if (pSubMenu != NULL && pSubMenu->GetSafeHwnd() != NULL) {
      const INT nStepCount = pSubMenu->m_nFadeOutStepCount;
      pSubMenu->m_nFadeOutStepCount = -1;
      pSubMenu->DestroyPopupChain(false);
      pSubMenu->m_nFadeOutStepCount = nStepCount;
    }
  }
  SendItemStatusPrompt(-1);
  if (bRepaint && ::IsWindow(hWndOwn) && ::IsWindowVisible(hWndOwn)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void CExtPopupMenuWnd::SetHoverItem(INT nIndex) {
  ItemFocusTracker_t guard(this);
  const HWND hWndOwn = GetSafeHwnd();
  if (m_nHoverItem != nIndex && m_nHoverItem >= 0 && ::IsWindow(hWndOwn))
    KillTimer(ID_TIMER_OPEN_SUBMENU);
  if (nIndex < 0) {
    m_nHoverItem = -1;
    return;
  }
  m_nHoverItem = nIndex;
  NotifyItemCovering(nIndex, ITEM_COVERING_EVENT::STATE_HOVERED, 0);
  if (::IsWindow(hWndOwn)) SetTimer(ID_TIMER_OPEN_SUBMENU, kOpenSubMenuDelay, NULL);
}

// In-place fields ------------------------------------------------------------------------------

CRect CExtPopupMenuWnd::GetInplaceEditRect(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  RECT rcItem = {0, 0, 0, 0};
  if (pItem != NULL && pItem->IsInplaceEdit()) GetItemRect(nIndex, rcItem, false);
  if (::IsRectEmpty(&rcItem)) return CRect(0, 0, 0, 0);
  return pItem->CalcInplaceEditRect(rcItem, IsRightToLeft());
}

bool CExtPopupMenuWnd::IsInplaceEditVisible(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  const CWnd* pEdit = pItem != NULL ? pItem->GetInplaceEditWnd() : NULL;
  const HWND hWndEdit = pEdit != NULL ? pEdit->GetSafeHwnd() : NULL;
  return ::IsWindow(hWndEdit) && ::IsWindowVisible(hWndEdit);
}

bool CExtPopupMenuWnd::FocusInplaceEdit(INT nIndex) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || !pItem->IsInplaceEdit() || !pItem->IsInplaceEditEnabled()) return false;
  const CWnd* pEdit = pItem->GetInplaceEditWnd();
  const HWND hWndEdit = pEdit != NULL ? pEdit->GetSafeHwnd() : NULL;
  if (!::IsWindow(hWndEdit)) return false;
  const CRect rcEdit = GetInplaceEditRect(nIndex);
  ::SetWindowPos(hWndEdit, NULL, rcEdit.left, rcEdit.top, rcEdit.Width(), rcEdit.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
  ::SetFocus(hWndEdit);
  return true;
}

INT CExtPopupMenuWnd::FindItemByInplaceWnd(HWND hWnd) const {
  if (hWnd == NULL) return -1;
  for (INT i = 0; i < GetItemCount(); ++i) {
    const CWnd* pEdit = m_arrItems[i].GetInplaceEditWnd();
    if (pEdit != NULL && pEdit->GetSafeHwnd() == hWnd) return i;
  }
  return -1;
}

void CExtPopupMenuWnd::HighlightItemOfControl(POINT ptScreen, bool bSelectFirst) {
  const HWND hWndUnder = ::WindowFromPoint(ptScreen);
  if (CWnd::FromHandlePermanent(hWndUnder) == NULL) return;
  const INT nIndex = FindItemByInplaceWnd(hWndUnder);
  if (nIndex >= 0 && nIndex != m_nCurIndex) SetCurrentItem(nIndex, false, true, bSelectFirst);
}

// Navigation codes -----------------------------------------------------------------------------

INT CExtPopupMenuWnd::GetNextNavigableItem(INT nCode) const {
  const INT nCount = GetItemCount();
  const bool bCanExpand = HasHiddenItems() && !IsExpanded();
  if (bCanExpand && AreAllItemsHidden()) return AREA_EXPAND;
  const INT nFallback = bCanExpand ? INT(AREA_EXPAND) : -1;
  if (nCode == NAV_NONE || nCount == 0) return nFallback;
  const bool bHasCurrent = m_nCurIndex >= 0 && m_nCurIndex < nCount;
  if (nCode == NAV_FIRST && bHasCurrent) return m_nCurIndex;
  if (!bHasCurrent) {
    for (INT i = 0; i < nCount; ++i) {
      if (IsItemSelectable(i)) return i;
    }
    return nFallback;
  }
  const MENUITEMDATA& cur = m_arrItems[m_nCurIndex];
  switch (nCode) {
    case NAV_NEXT_ROW:
      if (nCount < 2) return nFallback;
      if (cur.IsIconOnly()) return NextRowItem(true, nFallback);
      // A row item with text moves like the next item.
      [[fallthrough]];
    case NAV_NEXT: {
      if (nCount < 2) return nFallback;
      for (INT i = m_nCurIndex + 1; i < nCount; ++i) {
        if (IsItemSelectable(i)) return i;
      }
      if (nFallback == AREA_EXPAND) return nFallback;
      for (INT i = 0; i < m_nCurIndex; ++i) {
        if (IsItemSelectable(i)) return i;
      }
      return -1;
    }
    case NAV_PREV_ROW:
      if (nCount < 2) return -1;
      if (cur.IsIconOnly()) return NextRowItem(false, -1);
      [[fallthrough]];
    case NAV_PREV: {
      if (nCount < 2) return -1;
      for (INT i = m_nCurIndex - 1; i >= 0; --i) {
        if (IsItemSelectable(i)) return i;
      }
      for (INT i = nCount - 1; i > m_nCurIndex; --i) {
        if (IsItemSelectable(i)) return i;
      }
      return -1;
    }
    case NAV_PAGE_UP:
    case NAV_PAGE_DOWN:
      // The base popup has no paging.
      return -1;
    default:
      return nFallback;
  }
}

// The item of the next (or previous) row that stands at or beyond the
// current item's left (right) edge.
INT CExtPopupMenuWnd::NextRowItem(bool bForward, INT nFallback) const {
  const INT nCount = GetItemCount();
  RECT rcCur;
  GetItemRect(m_nCurIndex, rcCur);
  const INT nStep = bForward ? 1 : -1;
  // The start of the next row: past the item that ends the current row (or
  // the one before the current row's start going back).
  INT i = m_nCurIndex;
  if (bForward) {
    while (i < nCount && !(m_arrItems[i].IsDisplayed() && IsItemRowEnd(i))) ++i;
    ++i;
  } else {
    --i;
    while (i >= 0 && !(m_arrItems[i].IsDisplayed() && IsItemRowEnd(i))) --i;
  }
  INT nSeen = -1;
  for (; i >= 0 && i < nCount; i += nStep) {
    if (!IsItemSelectable(i)) continue;
    RECT rc;
    GetItemRect(i, rc);
    if (bForward ? rc.left >= rcCur.left : rc.right <= rcCur.right) return i;
    const bool bEndsRow = bForward ? IsItemRowEnd(i) : (i > 0 && IsItemRowEnd(i - 1));
    if (bEndsRow && nSeen >= 0) return nSeen;
    nSeen = i;
  }
  return nSeen >= 0 ? nSeen : nFallback;
}

// Tips -------------------------------------------------------------------------------------------

INT CExtPopupMenuWnd::GetTipStyle() const {
  return IsRowLayout() ? g_nRowLayoutTipStyle : g_nItemTipStyle;
}

bool CExtPopupMenuWnd::IsTipShown() const {
  if (IsCustomizeMode() || GetSafeHwnd() == NULL) return false;
  return g_TrackingState.GetKeyboardFocusPopup() == this && m_wndTip.IsShown();
}

void CExtPopupMenuWnd::HideTip(bool bRestartAnimationState) {
  if (m_wndTip.IsShown()) m_wndTip.Hide();
  if (bRestartAnimationState && !IsChainAnimating()) {
    SetAnimationType(ANIMATION_INSTANT);
    PrepareAnimation();
  }
}

void CExtPopupMenuWnd::ShowItemTip(INT nIndex) {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || g_bShowMenuScreenTips == 0 || m_bTipsSuppressed ||
      g_TrackingState.GetKeyboardFocusPopup() != this)
    return;
  // Style 0 shows no item tips.
  const INT nStyle = GetTipStyle();
  if (nStyle == 0) return;
  CString sTip;
  pItem->GetTipText(sTip);
  if (sTip.IsEmpty()) return;
  CRect rcItem;
  GetItemRect(nIndex, rcItem);
  ClientToScreen(&rcItem);
  m_wndTip.SetStyle(nStyle);
  m_wndTip.SetText(sTip);
  m_wndTip.Show(this, rcItem);
}

// The expand row, the tear-off bar and the scroll buttons are painted hot
// from where the cursor is when they paint, so they are repainted when it
// comes and goes.
void CExtPopupMenuWnd::SetHotArea(INT nArea) {
  if (nArea > AREA_SCROLL_UP || nArea < AREA_TEAR_OFF) nArea = AREA_NONE;
  if (nArea == m_nHotArea) return;
  const HWND hWndOwn = GetSafeHwnd();
  for (INT nRepainted : {m_nHotArea, nArea}) {
    if (nRepainted == AREA_NONE || !::IsWindow(hWndOwn)) continue;
    CRect rcArea;
    GetItemRect(nRepainted, rcArea);
    CRect rcClient;
    ::GetClientRect(hWndOwn, &rcClient);
    rcArea.left = rcClient.left;
    rcArea.right = rcClient.right;
    ::InvalidateRect(hWndOwn, &rcArea, FALSE);
  }
  m_nHotArea = nArea;
}

// Running an item ------------------------------------------------------------------------------

void CExtPopupMenuWnd::ExecuteItem(INT nIndex) {
  typedef CExtCustomizeCmdTreeNode Node;
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  if (!IsFadeOutEnabled() && m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
  const HWND hWndReceiver =
      pItem->GetCmdReceiver() != NULL ? pItem->GetCmdReceiver() : m_hWndCmdReceiver;
  TakeChoiceIntoAutoChangeParent(*pItem, hWndReceiver);
  // A colour item run as a command (its split part) reports the item's
  // colour to the site instead of a command.
  Node* pNode = pItem->GetCmdNode();
  CExtCustomizeSite* pSite =
      pNode != NULL ? CExtCustomizeSite::LookupSiteForWindow(hWndReceiver) : NULL;
  if (pSite != NULL && !pItem->IsExecutable() &&
      (pNode->GetFlags() & (Node::FLAG_COLOR | Node::FLAG_DROP_DOWN)) ==
          (Node::FLAG_COLOR | Node::FLAG_DROP_DOWN)) {
    // Ending the menu may delete this popup; only the node and site are used.
    EndTracking(0, hWndReceiver);
    COLORREF clr = 0;
    if (pSite->GetColorItemColor(NULL, pNode, clr, 0)) pSite->OnColorItemChanged(pNode, clr);
    return;
  }
  EndTracking(pItem->GetCmdID(), hWndReceiver);
}

// A command chosen from an auto-change drop-down of a customizable frame
// becomes the drop-down's command: its node takes the id and the command's
// texts, so that the button shows the last choice.
void CExtPopupMenuWnd::TakeChoiceIntoAutoChangeParent(const MENUITEMDATA& mi,
                                                      HWND hWndReceiver) {
  typedef CExtCustomizeCmdTreeNode Node;
  Node* pNode = mi.GetCmdNode();
  if (pNode == NULL || !mi.IsExecutable()) return;
  if ((pNode->GetFlags() & (Node::FLAG_COLOR | Node::FLAG_DROP_DOWN)) != 0) return;
  if (CExtCustomizeSite::LookupSiteForWindow(hWndReceiver) == NULL) return;
  Node* pParent = pNode->GetParentNode();
  const DWORD dwMask = Node::FLAG_COLOR | Node::FLAG_AUTO_CHANGE | Node::FLAG_DROP_DOWN;
  if (pParent == NULL ||
      (pParent->GetFlags() & dwMask) != (Node::FLAG_AUTO_CHANGE | Node::FLAG_DROP_DOWN))
    return;
  const UINT nCmdID = mi.GetCmdID();
  pParent->SetCmdId(nCmdID);
  const CExtCmdItem* pCmdItem =
      g_CmdManager->FindCommand(g_CmdManager->FindProfileNameOfWindow(hWndReceiver), nCmdID);
  if (pCmdItem == NULL) return;
  pParent->SetMenuText(pCmdItem->m_sMenuText);
  pParent->SetToolbarText(pCmdItem->m_sToolbarText);
}

// Auto-scroll -----------------------------------------------------------------------------------

bool CExtPopupMenuWnd::StartAutoScroll(INT nArea) {
  if (nArea != AREA_SCROLL_UP && nArea != AREA_SCROLL_DOWN) return false;
  SetHoverItem(-1);
  ClearCurrentItem(false, true);
  m_nCurIndex = nArea;
  m_nScrollDirection = nArea == AREA_SCROLL_UP ? 1 : -1;
  if (GetSafeHwnd() != NULL) Invalidate(FALSE);
  m_nAutoScrollStep = kAutoScrollFirstStep;
  m_nAutoScrollAccelCounter = 0;
  if (GetSafeHwnd() != NULL) SetTimer(ID_TIMER_AUTO_SCROLL, kAutoScrollPeriod, NULL);
  if (!IsCustomizeMode()) MakeKeyboardFocus();
  return true;
}

void CExtPopupMenuWnd::OnAutoScrollTimer() {
  SetHoverItem(-1);
  if (m_nCurIndex >= 0) ClearCurrentItem(true, true);
  POINT ptCursor = {0, 0};
  ::GetCursorPos(&ptCursor);
  ScreenToClient(&ptCursor);
  m_nAutoScrollStep = std::min(m_nAutoScrollStep, g_nAutoScrollMaxStep);
  INT nDelta = 0;
  if (AreaRect(AREA_SCROLL_UP).PtInRect(ptCursor))
    nDelta = m_nAutoScrollStep;
  else if (AreaRect(AREA_SCROLL_DOWN).PtInRect(ptCursor))
    nDelta = -m_nAutoScrollStep;
  m_nScrollPos += nDelta;
  const INT nLowest = GetNegativeNonItemHeight();
  if (nDelta != 0 && m_nScrollPos <= 0 && m_nScrollPos >= nLowest) {
    if (g_bAutoScrollAcceleration != 0 && g_nAutoScrollAccelDelay >= 0 &&
        g_nAutoScrollAccelPercent > 0) {
      if (m_nAutoScrollAccelCounter < g_nAutoScrollAccelDelay) {
        m_nAutoScrollAccelCounter += INT(kAutoScrollPeriod);
      } else {
        m_nAutoScrollAccelCounter = 0;
        const INT nScaled = ::MulDiv(m_nAutoScrollStep, 100, kAutoScrollFirstStep);
        m_nAutoScrollStep = ::MulDiv(
            nScaled + ::MulDiv(nScaled, g_nAutoScrollAccelPercent, 100), kAutoScrollFirstStep, 100);
      }
    }
    ResetCachedItemRects();
    Invalidate(FALSE);
    return;
  }
  m_nScrollPos = std::max(nLowest, std::min(0, m_nScrollPos));
  StopAutoScroll();
}

void CExtPopupMenuWnd::StopAutoScroll() {
  if (GetSafeHwnd() != NULL) KillTimer(ID_TIMER_AUTO_SCROLL);
  m_nAutoScrollStep = kAutoScrollFirstStep;
  m_nAutoScrollAccelCounter = 0;
  m_nScrollDirection = 0;
  if (m_nCurIndex == AREA_SCROLL_UP || m_nCurIndex == AREA_SCROLL_DOWN) m_nCurIndex = -1;
  ResetCachedItemRects();
  if (GetSafeHwnd() != NULL) Invalidate(FALSE);
}

// Timers -------------------------------------------------------------------------------------------

bool CExtPopupMenuWnd::OnMenuTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case ID_TIMER_OPEN_SUBMENU: {
      if (IsChainAnimating()) return true;  // wait for the next tick
      KillTimer(ID_TIMER_OPEN_SUBMENU);
      if (g_TrackingState.IsResetting()) return true;
      const INT nHover = m_nHoverItem;
      if (nHover >= 0) {
        POINT ptCursor = {0, 0};
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        RECT rcItem;
        GetItemRect(nHover, rcItem);
        const HWND hWndOwn = m_hWnd;
        if (::PtInRect(&rcItem, ptCursor)) SetCurrentItem(nHover, true, true, false);
        if (!::IsWindow(hWndOwn)) return true;
      }
      m_nHoverItem = -1;
      return true;
    }
    case ID_TIMER_AUTO_SCROLL:
      OnAutoScrollTimer();
      return true;
    case ID_TIMER_EXPAND_HOVER:
      if (m_nExpandRowHoverCounter <= kExpandHoverLimit) {
        if (m_nExpandRowHoverCounter < 2) m_nExpandRowHoverCounter = 0;
        m_nExpandRowHoverCounter += kExpandHoverStep;
        return true;
      }
      KillTimer(ID_TIMER_EXPAND_HOVER);
      m_bExpandTimerRunning = false;
      m_nExpandRowHoverCounter = 0;
      if (HasHiddenItems() && !IsExpanded() && !IsChainAnimating()) {
        POINT ptCursor = {0, 0};
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        if (ItemFromPoint(ptCursor) == AREA_EXPAND) ExpandHiddenItems();
      }
      return true;
    case ID_TIMER_FADE_OUT:
      OnFadeOutTimer();
      return true;
    default:
      return false;
  }
}

BOOL CExtPopupMenuWnd::OnMenuSetCursor() {
  // The class library has no help cursor of its own: the system's stands
  // in for it.
  if (IsContextHelpMode()) {
    ::SetCursor(::LoadCursor(NULL, IDC_HELP));
    return TRUE;
  }
  POINT ptCursor = {0, 0};
  if (!::GetCursorPos(&ptCursor)) return FALSE;
  ScreenToClient(&ptCursor);
  const INT nArea = ItemFromPoint(ptCursor);
  LPCTSTR lpszCursor = NULL;
  if (nArea >= 0 && IsCustomizeMode() && HitTestCustomizeFieldEdge(nArea, ptCursor) != 0) {
    static HCURSOR s_hCursor = NULL;
    if (s_hCursor == NULL) {
      LPCSTR lpszName = MAKEINTRESOURCEA(IDC_EXT_GRID_RESIZE_COLUMN);
      HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
          reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
      s_hCursor = ::LoadCursorA(hInst != NULL ? hInst : AfxGetResourceHandle(), lpszName);
      if (s_hCursor == NULL) s_hCursor = ::LoadCursor(NULL, IDC_SIZEWE);
    }
    ::SetCursor(s_hCursor);
    return TRUE;
  }
  if (nArea == AREA_TEAR_OFF && HasTearOffBar()) {
    lpszCursor = IDC_SIZEALL;
  } else if (nArea >= 0 && !IsCustomizeMode()) {
    const MENUITEMDATA& mi = m_arrItems[nArea];
    if (mi.IsInplaceEdit() && mi.IsInplaceEditEnabled() && !mi.HasClickCallback() &&
        GetInplaceEditRect(nArea).PtInRect(ptCursor))
      lpszCursor = IDC_IBEAM;
  }
  if (lpszCursor == NULL) return FALSE;
  ::SetCursor(::LoadCursor(NULL, lpszCursor));
  return TRUE;
}
