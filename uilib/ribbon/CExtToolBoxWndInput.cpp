// The tool box's interaction: messages, mouse, wheel, keys, selection and
// activation with the accordion slide, the scroll buttons and their timer,
// tips and the content-expand popup, and renaming in place.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// Each accordion frame lasts at least this long.
const DWORD kSlideFrameMs = 10;
// Progress steps of the slide: small ones first.
const INT kSlideSlowStep = 4, kSlideFastStep = 8, kSlideSlowUntil = 32, kSlideEnd = 100;
// A pointer that moved farther than this from the press starts a drag.
const INT kDragDistance = 9;
// A rename editor needs more than this in both directions.
const INT kEditorMinExtent = 9;

Item* FirstVisibleChild(Item* pParent) {
  return pParent != NULL ? pParent->GetRelatedItem(Item::RELATION_FIRST_CHILD, 0, true) : NULL;
}

Item* LastVisibleChild(Item* pParent) {
  return pParent != NULL ? pParent->GetRelatedItem(Item::RELATION_LAST_CHILD, 0, true) : NULL;
}

bool KeyHeld(int nVirtualKey) { return ::GetKeyState(nVirtualKey) < 0; }

CPoint CursorInClient(HWND hWnd) {
  CPoint pt(0, 0);
  ::GetCursorPos(&pt);
  ::ScreenToClient(hWnd, &pt);
  return pt;
}

}  // namespace

// Messages -------------------------------------------------------------------------------

BOOL CExtToolBoxWnd::PreTranslateMessage(MSG* pMsg) {
  if (HasTipStyle() && m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.RelayEvent(pMsg);
  return CExtScrollWnd::PreTranslateMessage(pMsg);
}

bool CExtToolBoxWnd::HasTipStyle() const {
  return (GetToolBoxStyle() & (STYLE_TIP_CAPTION | STYLE_TIP_ICON_ITEM | STYLE_TIP_LIST_ITEM)) != 0;
}

LRESULT CExtToolBoxWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtContentExpandWnd::g_nMsgPaintItemContent) {
    auto* pData = reinterpret_cast<CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA*>(wParam);
    if (m_pItemHot == NULL || pData == NULL || pData->m_pDC == NULL) return 0;
    m_pItemHot->Paint(*pData->m_pDC, pData->m_rcItem);
    return 1;
  }
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtToolBoxWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
  switch (message) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW: {
      // While the window is being made the scroll window would lay out,
      // place and invalidate for nothing: the layout runs once it is made
      // (InitAfterCreate).
      if ((m_nStateBits & STATE_MADE) == 0) {
        m_nStateBits |= STATE_LAYOUT_NEEDED;
        return CWnd::WindowProc(message, wParam, lParam);
      }
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      if (IsWindowVisible()) {
        SendMessage(WM_CANCELMODE);
        UpdateToolBox(true, message != WM_SHOWWINDOW);
      } else {
        m_nStateBits |= STATE_LAYOUT_NEEDED;
      }
      return lResult;
    }
    case WM_LBUTTONDOWN:
      HandleLButtonDown(point);
      return 0;
    case WM_LBUTTONUP:
      HandleLButtonUp(point);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (TOOLBOX_ITEM_DATA* pItem = HitTest(point.x, point.y)) {
        SendMessage(WM_CANCELMODE);
        StartItemRename(pItem);
      }
      return 0;
    case WM_MOUSEMOVE:
      HandleMouseMove(point, UINT(wParam));
      return 0;
    case WM_CANCELMODE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      HandleCancelMode();
      return lResult;
    }
    case WM_CAPTURECHANGED:
      if (m_pItemPressed != NULL || m_pItemHot != NULL ||
          (m_nStateBits & STATES_SCROLL_BUTTONS) != 0)
        SendMessage(WM_CANCELMODE);
      break;
    case WM_KILLFOCUS: {
      const HWND hWndNew = reinterpret_cast<HWND>(wParam);
      const bool bOwn = hWndNew != NULL && (::IsChild(m_hWnd, hWndNew) ||
                                            (m_hWndEditor != NULL && ::IsChild(m_hWndEditor, hWndNew)));
      if (!bOwn && (m_pItemPressed != NULL || m_pItemHot != NULL ||
                    (m_nStateBits & STATES_SCROLL_BUTTONS) != 0))
        SendMessage(WM_CANCELMODE);
      break;
    }
    case WM_ACTIVATEAPP:
      if (wParam == 0) SendMessage(WM_CANCELMODE);
      break;
    case WM_TIMER:
      if (wParam == TIMER_HOVER || wParam == TIMER_SCROLL || wParam == TIMER_FRAME) {
        HandleTimer(wParam);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      HandleKeyDown(UINT(wParam));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      DestroyItemEditor(m_hWndEditor);
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      UpdateToolBox(false, false);
      Invalidate(FALSE);
      return lResult;
    }
    case WM_NOTIFY: {
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr != NULL && pHdr->code == TTN_SHOW && m_wndToolTip.GetSafeHwnd() != NULL &&
          pHdr->hwndFrom == m_wndToolTip.GetSafeHwnd()) {
        ::SetWindowPos(pHdr->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return 0;
      }
      break;
    }
    case WM_DESTROY:
      // The window's timers go with it: killing them here was a round trip
      // to the window system each, mostly for timers never started.
      DestroyItemEditor(m_hWndEditor);
      m_wndContentExpand.Dismiss();
      break;
    default:
      break;
  }
  return CExtScrollWnd::WindowProc(message, wParam, lParam);
}

void CExtToolBoxWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  // The snapshots show the old look: the next change starts afresh.
  for (INT_PTR i = 0; i < m_arrClients.GetSize(); ++i) {
    StopClientAnimation(m_arrClients[i]);
    m_arrClients[i]->ClearSnapshots();
  }
  m_pRoot->RefreshIcons();
  m_iconExpanded.Empty();
  m_iconCollapsed.Empty();
  UpdateToolBox(false, false);
  CExtScrollWnd::RefreshForPaintManager(pPM);
}

// Mouse ------------------------------------------------------------------------------------

void CExtToolBoxWnd::HandleLButtonDown(CPoint point) {
  SetFocusSafe();
  DestroyItemEditor(m_hWndEditor);
  m_ptDragStart.SetPoint(-1, -1);
  if (TOOLBOX_ITEM_DATA* pItem = HitTest(point.x, point.y)) {
    if (m_pItemPressed != NULL) {
      m_pItemPressed->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_PRESSED);
    } else if ((pItem->m_dwFlags &
                (TOOLBOX_ITEM_DATA::FLAG_SELECTED | TOOLBOX_ITEM_DATA::FLAG_EXPANDED)) != 0) {
      SendMessage(WM_CANCELMODE);
      // Renaming started: the click ends here, so that the release does not
      // activate the record again and take the editor down with it.
      if (StartItemRename(pItem) != NULL) return;
    }
    m_ptDragStart = point;
    m_pItemPressed = pItem;
    pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_PRESSED, 0);
    CWnd::SetCapture();
    UpdateToolBox(true, false);
    return;
  }
  const bool bDown = !m_rcButtonDown.IsRectEmpty() && m_rcButtonDown.PtInRect(point) &&
                     CanScroll(false);
  const bool bUp = !bDown && !m_rcButtonUp.IsRectEmpty() && m_rcButtonUp.PtInRect(point) &&
                   CanScroll(true);
  if (!bDown && !bUp) return;
  m_nStateBits |= bDown ? (STATE_DOWN_HELD | STATE_DOWN_PRESSED) : (STATE_UP_HELD | STATE_UP_PRESSED);
  m_nScrollRepeatCount = 0;
  UpdateToolBox(true, false);
  CWnd::SetCapture();
  SetTimer(TIMER_SCROLL, GetScrollTimerElapse(bUp), NULL);
}

void CExtToolBoxWnd::HandleMouseMove(CPoint point, UINT nKeyFlags) {
  if (m_nSlideProgress >= 0) return;
  if (m_pItemPressed == NULL) {
    if ((m_nStateBits & (STATE_UP_HELD | STATE_DOWN_HELD)) != 0 || !CanShowTips()) return;
    TOOLBOX_ITEM_DATA* pItem = HitTest(point.x, point.y);
    if (pItem == NULL) {
      SendMessage(WM_CANCELMODE);
      return;
    }
    TOOLBOX_ITEM_DATA* pOldHot = m_pItemHot;
    if (pOldHot == pItem) return;
    pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_HOT, 0);
    UpdateToolBox(true, false);
    if (pOldHot == NULL) SetTimer(TIMER_HOVER, TIMER_HOVER_PERIOD, NULL);
    return;
  }
  if (m_ptDragStart.x < 0 ||
      !IsDragStartDistance(m_pItemPressed, m_ptDragStart.x, m_ptDragStart.y, point.x, point.y,
                           nKeyFlags))
    return;
  TOOLBOX_ITEM_DATA* pItem = m_pItemPressed;
  const CPoint ptStart = m_ptDragStart;
  m_ptDragStart.SetPoint(-1, -1);
  SendMessage(WM_CANCELMODE);
  OnItemDragStart(pItem, ptStart.x, ptStart.y, point.x, point.y, nKeyFlags);
}

void CExtToolBoxWnd::HandleLButtonUp(CPoint point) {
  if (TOOLBOX_ITEM_DATA* pPressed = m_pItemPressed) {
    pPressed->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_PRESSED);
    m_pItemPressed = NULL;
    m_ptDragStart.SetPoint(-1, -1);
    if (GetCapture() == this) ReleaseCapture();
    if (HitTest(point.x, point.y) == pPressed) {
      if (IsTreeMode() && IsCaption(pPressed)) {
        SetGroupExpanded(pPressed, EXPAND_TOGGLE, true, !IsScrollEnabled(false));
      } else {
        ActivateItem(pPressed, true, true);
        OnItemInvoked(pPressed);
      }
    } else {
      UpdateToolBox(true, false);
    }
    return;
  }
  if ((m_nStateBits & (STATE_UP_HELD | STATE_DOWN_HELD)) != 0) {
    ReleaseScrollButton();
    UpdateToolBox(true, false);
    if (GetCapture() == this) ReleaseCapture();
    return;
  }
  if (m_nSlideProgress >= 0 || m_hWndEditor != NULL) return;
  TOOLBOX_ITEM_DATA* pItem = HitTest(point.x, point.y);
  if (pItem != NULL && (pItem->m_dwFlags & (TOOLBOX_ITEM_DATA::FLAG_SELECTED |
                                            TOOLBOX_ITEM_DATA::FLAG_EXPANDED)) != 0) {
    SendMessage(WM_CANCELMODE);
    StartItemRename(pItem);
  }
}

void CExtToolBoxWnd::ReleaseScrollButton() {
  m_nStateBits &= ~STATES_SCROLL_BUTTONS;
  m_nScrollRepeatCount = 0;
  KillTimer(TIMER_SCROLL);
}

void CExtToolBoxWnd::HandleCancelMode() {
  DestroyItemEditor(m_hWndEditor);
  bool bChanged = false, bCaptured = false;
  if (TOOLBOX_ITEM_DATA* pHot = m_pItemHot) {
    pHot->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_HOT);
    m_pItemHot = NULL;
    bChanged = true;
  }
  if (TOOLBOX_ITEM_DATA* pPressed = m_pItemPressed) {
    m_pItemPressed = NULL;
    pPressed->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_PRESSED);
    bChanged = bCaptured = true;
  }
  if ((m_nStateBits & STATES_SCROLL_BUTTONS) != 0) {
    ReleaseScrollButton();
    bChanged = bCaptured = true;
  }
  if (HasTipStyle() && m_wndToolTip.GetSafeHwnd() != NULL) {
    m_wndToolTip.DelTool(this, 1);
    m_wndToolTip.Pop();
  }
  m_wndContentExpand.Dismiss();
  m_ptDragStart.SetPoint(-1, -1);
  if (!bChanged) return;
  if (bCaptured && GetCapture() == this) ReleaseCapture();
  m_nStateBits |= STATE_LAYOUT_NEEDED;
  SetTimer(TIMER_FRAME, 1, NULL);
}

void CExtToolBoxWnd::HandleTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_HOVER: {
      if (m_pItemHot == NULL) {
        KillTimer(TIMER_HOVER);
        return;
      }
      if (m_pItemPressed != NULL || (m_nStateBits & (STATE_UP_HELD | STATE_DOWN_HELD)) != 0)
        return;
      const CPoint pt = CursorInClient(m_hWnd);
      if (GetViewRect().PtInRect(pt) && HitTest(pt.x, pt.y) == m_pItemHot) return;
      KillTimer(TIMER_HOVER);
      SendMessage(WM_CANCELMODE);
      return;
    }
    case TIMER_SCROLL: {
      const bool bUp = (m_nStateBits & STATE_UP_HELD) != 0;
      if (!bUp && (m_nStateBits & STATE_DOWN_HELD) == 0) {
        KillTimer(TIMER_SCROLL);
        return;
      }
      const CRect rcButton = bUp ? m_rcButtonUp : m_rcButtonDown;
      if (rcButton.IsRectEmpty()) {
        KillTimer(TIMER_SCROLL);
        SendMessage(WM_CANCELMODE);
        return;
      }
      const BYTE nLook = bUp ? STATE_UP_PRESSED : STATE_DOWN_PRESSED;
      if (!rcButton.PtInRect(CursorInClient(m_hWnd))) {
        // Off the button: the scrolling pauses.
        if ((m_nStateBits & nLook) != 0) {
          m_nStateBits &= ~nLook;
          m_nScrollRepeatCount = 0;
          UpdateToolBox(true, false);
        }
        return;
      }
      if ((m_nStateBits & nLook) == 0) {
        m_nStateBits |= nLook;
        UpdateToolBox(true, false);
        return;
      }
      const INT nStep = GetScrollStep(bUp, m_nScrollRepeatCount++);
      const INT nOffset = std::max(0, std::min(m_nScrollOffset + nStep, m_nScrollLimit));
      if (nOffset == m_nScrollOffset) return;
      m_nScrollOffset = nOffset;
      UpdateToolBox(true, false);
      return;
    }
    case TIMER_FRAME:
      KillTimer(TIMER_FRAME);
      RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
      return;
    default:
      return;
  }
}

bool CExtToolBoxWnd::IsDragStartDistance(TOOLBOX_ITEM_DATA* pItem, INT nStartX, INT nStartY,
                                         INT x, INT y, UINT) {
  if (pItem == NULL) return false;
  const DWORD dwNeeded = IsCaption(pItem) ? STYLE_DRAG_CAPTIONS : STYLE_DRAG_ITEMS;
  if ((GetToolBoxStyle() & dwNeeded) == 0) return false;
  return std::abs(x - nStartX) > kDragDistance || std::abs(y - nStartY) > kDragDistance;
}

void CExtToolBoxWnd::SetFocusSafe() {
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) SetFocus();
}

// Wheel -----------------------------------------------------------------------------------

bool CExtToolBoxWnd::HandleMouseWheel(UINT nKeyFlags, short nDelta, bool bForce) {
  if (GetSafeHwnd() == NULL || !IsWindowVisible() || !IsWindowEnabled()) return false;
  const bool bTree = IsTreeMode();
  if (bTree && IsScrollEnabled(false)) m_nStateBits |= STATE_LAYOUT_NEEDED;
  if (!bForce) {
    CPoint pt(0, 0);
    ::GetCursorPos(&pt);
    const HWND hWndOver = ::WindowFromPoint(pt);
    if (hWndOver != m_hWnd && (hWndOver == NULL || hWndOver != m_wndContentExpand.GetSafeHwnd()))
      return false;
  }
  if ((nKeyFlags & MK_CONTROL) != 0) {
    SelectNextGroup(nDelta > 0);
    return true;
  }
  if (bTree) return false;
  const bool bUp = nDelta > 0;
  if (!CanScroll(bUp)) return false;
  const INT nStep = GetScrollStep(bUp, 10);
  if (nStep == 0) return true;
  SendMessage(WM_CANCELMODE);
  const INT nOffset = std::max(0, std::min(m_nScrollOffset + nStep, m_nScrollLimit));
  if (nOffset != m_nScrollOffset) {
    m_nScrollOffset = nOffset;
    UpdateToolBox(true, false);
  }
  return true;
}

bool CExtToolBoxWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  if (HandleMouseWheel(nFlags, zDelta, true)) return true;
  return CExtScrollWnd::HandleMouseWheel(nFlags, zDelta, point);
}

INT CExtToolBoxWnd::GetScrollStep(bool bTowardsStart, INT) {
  TOOLBOX_ITEM_DATA* pFirst = FirstVisibleChild(m_pItemExpanded);
  INT nStep = 5;
  if (pFirst != NULL) {
    const INT nHeight = pFirst->GetMeasuredSize().cy;
    nStep = (nHeight < 1 ? 16 : nHeight) + 1;
  }
  return bTowardsStart ? -nStep : nStep;
}

UINT CExtToolBoxWnd::GetScrollTimerElapse(bool) {
  return FirstVisibleChild(m_pItemExpanded) != NULL ? 50 : 20;
}

// Keys -------------------------------------------------------------------------------------

bool CExtToolBoxWnd::HandleKeyDown(UINT nVirtualKey) {
  const bool bCtrl = KeyHeld(VK_CONTROL);
  if ((GetToolBoxStyle() & STYLE_KEYS_ACROSS_GROUPS) != 0 && nVirtualKey == VK_TAB)
    nVirtualKey = bCtrl ? VK_UP : VK_DOWN;
  RecalcLayout(false, 0);
  TOOLBOX_ITEM_DATA* pGroupBefore = m_pItemExpanded;
  TOOLBOX_ITEM_DATA* pItemBefore = pGroupBefore != NULL ? pGroupBefore->GetSelectedChild() : NULL;
  switch (nVirtualKey) {
    case VK_TAB:
      if ((GetStyle() & WS_POPUP) != 0 || GetParent() == NULL) return false;
      SendMessage(WM_CANCELMODE);
      GetParent()->SendMessage(WM_NEXTDLGCTL, KeyHeld(VK_SHIFT) ? 1 : 0, 0);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      SelectItemByPage(nVirtualKey == VK_PRIOR);
      break;
    case VK_HOME:
    case VK_END:
      if (bCtrl)
        SelectEdgeGroup(nVirtualKey == VK_HOME);
      else
        SelectEdgeItem(nVirtualKey == VK_HOME);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      SelectNextItem(nVirtualKey == VK_LEFT, false, false, true);
      break;
    case VK_UP:
    case VK_DOWN:
      if (bCtrl)
        SelectNextGroup(nVirtualKey == VK_UP);
      else
        SelectNextItem(nVirtualKey == VK_UP, true, false, false);
      break;
    default:
      return false;
  }
  TOOLBOX_ITEM_DATA* pItemAfter = m_pItemExpanded != NULL ? m_pItemExpanded->GetSelectedChild() : NULL;
  return m_pItemExpanded != pGroupBefore || pItemAfter != pItemBefore;
}

// Selection and activation -------------------------------------------------------------------

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::SelectNextGroup(bool bPrevious) {
  RecalcLayout(false, 0);
  TOOLBOX_ITEM_DATA* pTarget =
      m_pItemExpanded != NULL
          ? m_pItemExpanded->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING,
                                            bPrevious ? -1 : 1, true)
          : FirstVisibleChild(m_pRoot);
  if (pTarget == NULL) return NULL;
  SendMessage(WM_CANCELMODE);
  if (IsTreeMode()) {
    SetAllGroupsExpanded(EXPAND_COLLAPSE, false, false);
    SetGroupExpanded(pTarget, EXPAND_EXPAND, false, false);
  }
  ActivateItem(pTarget, true, true);
  OnItemSelectionChanged(NULL, pTarget);
  return m_pItemExpanded;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::SelectEdgeGroup(bool bFirst) {
  RecalcLayout(false, 0);
  TOOLBOX_ITEM_DATA* pGroup = bFirst ? FirstVisibleChild(m_pRoot) : LastVisibleChild(m_pRoot);
  if (pGroup != NULL && pGroup != m_pItemExpanded) {
    SendMessage(WM_CANCELMODE);
    ActivateItem(pGroup, true, true);
    OnItemSelectionChanged(NULL, pGroup);
  }
  return m_pItemExpanded;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::SelectNextItem(bool bBackward, bool bVertical,
                                                                  bool bSkipInIconGroups,
                                                                  bool bSkipInListGroups) {
  if (bSkipInIconGroups && bSkipInListGroups) return NULL;
  RecalcLayout(false, 0);
  if (m_pItemExpanded == NULL) SelectNextGroup(false);
  if (m_pItemExpanded == NULL) return NULL;
  TOOLBOX_ITEM_DATA* pCurrent = m_pItemExpanded->GetSelectedChild();
  if (pCurrent == NULL) pCurrent = FirstVisibleChild(m_pItemExpanded);
  if (pCurrent == NULL) return NULL;
  const bool bList = (m_pItemExpanded->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_LIST_VIEW) != 0;
  TOOLBOX_ITEM_DATA* pNext = NULL;
  if (!bList) {
    if (bSkipInIconGroups) return NULL;
    if (!bVertical) {
      pNext = pCurrent->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING, bBackward ? -1 : 1,
                                       true);
      if (pNext == NULL) return pCurrent;
    }
  } else if (bSkipInListGroups) {
    return NULL;
  }
  if (pNext == NULL) {
    pNext = pCurrent->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_VERTICAL, bBackward ? -1 : 1,
                                     true);
    if (pNext == NULL || pNext == pCurrent) return pCurrent;
    if (pNext->m_pParent != m_pItemExpanded) {
      ActivateItem(pNext->m_pParent, false, false);
      if ((GetToolBoxStyle() & STYLE_KEYS_ACROSS_GROUPS) != 0)
        pCurrent->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_SELECTED);
    }
  }
  pNext->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
  UpdateToolBox(true, true);
  OnItemSelectionChanged(NULL, pNext);
  return pNext;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::SelectEdgeItem(bool bFirst) {
  RecalcLayout(false, 0);
  if (m_pItemExpanded == NULL) SelectNextGroup(false);
  if (m_pItemExpanded == NULL) return NULL;
  TOOLBOX_ITEM_DATA* pItem =
      bFirst ? FirstVisibleChild(m_pItemExpanded) : LastVisibleChild(m_pItemExpanded);
  if (pItem == NULL) return NULL;
  if ((pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_SELECTED) == 0) {
    ActivateItem(pItem, true, true);
    OnItemSelectionChanged(NULL, pItem);
  }
  return pItem;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::SelectItemByPage(bool bUp) {
  RecalcLayout(false, 0);
  if (m_pItemExpanded == NULL) SelectNextGroup(false);
  if (m_pItemExpanded == NULL) return NULL;
  RecalcLayout(false, 0);
  TOOLBOX_ITEM_DATA* pFrom = m_pItemExpanded->GetSelectedChild();
  if (pFrom == NULL) pFrom = FirstVisibleChild(m_pItemExpanded);
  if (pFrom == NULL) return NULL;
  TOOLBOX_ITEM_DATA* pItem = pFrom->GetRelatedItem(
      bUp ? TOOLBOX_ITEM_DATA::RELATION_PAGE_UP : TOOLBOX_ITEM_DATA::RELATION_PAGE_DOWN, 0, true);
  if (pItem == NULL) return NULL;
  pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
  UpdateToolBox(true, true);
  OnItemSelectionChanged(NULL, pItem);
  return pItem;
}

bool CExtToolBoxWnd::ActivateItem(TOOLBOX_ITEM_DATA* pItem, bool bAnimate, bool bRevealSelection) {
  DestroyItemEditor(m_hWndEditor);
  if (pItem == NULL || pItem == m_pRoot || pItem->m_pWnd != this) return false;
  if (!IsCaption(pItem)) {
    TOOLBOX_ITEM_DATA* pGroup = pItem->m_pParent;
    if (IsTreeMode()) SetGroupExpanded(pGroup, EXPAND_EXPAND, false, false);
    if (!ActivateItem(pGroup, false, false)) return false;
    pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
    UpdateToolBox(bAnimate, bRevealSelection);
    return true;
  }
  TOOLBOX_ITEM_DATA* pPrevious = m_pItemExpanded;
  if (pPrevious == NULL) {
    // Not laid out yet: the group the flags name.
    for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->m_pFirstChild; pGroup != NULL && pPrevious == NULL;
         pGroup = pGroup->m_pNext)
      if ((pGroup->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_EXPANDED) != 0) pPrevious = pGroup;
  }
  if (pItem != pPrevious) {
    m_pItemExpanded = NULL;
    pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_EXPANDED, 0);
    m_pItemExpanded = pItem;
    if ((GetToolBoxStyle() & STYLE_KEYS_ACROSS_GROUPS) != 0) {
      for (TOOLBOX_ITEM_DATA* pGroup = m_pRoot->m_pFirstChild; pGroup != NULL;
           pGroup = pGroup->m_pNext) {
        if (pGroup == pItem) continue;
        for (TOOLBOX_ITEM_DATA* pChild = pGroup->m_pFirstChild; pChild != NULL;
             pChild = pChild->m_pNext)
          if ((pChild->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_SELECTED) != 0)
            pChild->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_SELECTED);
      }
    }
    // The slide, only where it shows: an accordion on screen.
    if (bAnimate && pPrevious != NULL && !IsTreeMode() && GetSafeHwnd() != NULL &&
        IsWindowVisible()) {
      pPrevious->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_COLLAPSING, 0);
      m_nCollapsingOffset = m_nScrollOffset;
      m_nCollapsingLimit = m_nScrollLimit;
      // The group coming in starts at its top: the offset was the outgoing group's, and kept it would open
      // the new one scrolled by a distance that means nothing for it.
      m_nScrollOffset = 0;
      for (m_nSlideProgress = 0; m_nSlideProgress < kSlideEnd;
           m_nSlideProgress += m_nSlideProgress < kSlideSlowUntil ? kSlideSlowStep : kSlideFastStep) {
        const DWORD dwFrameStart = ::GetTickCount();
        UpdateToolBox(true, bRevealSelection);
        UpdateWindow();
        WaitSlideFrame(dwFrameStart);
      }
      m_nSlideProgress = -1;
      pPrevious->ModifyFlags(0, TOOLBOX_ITEM_DATA::FLAG_COLLAPSING);
    }
  }
  UpdateToolBox(bAnimate, bRevealSelection);
  return true;
}

void CExtToolBoxWnd::WaitSlideFrame(DWORD dwFrameStart) {
  while (::GetTickCount() - dwFrameStart < kSlideFrameMs) ::Sleep(1);
}

bool CExtToolBoxWnd::IsGroupExpanded(TOOLBOX_ITEM_DATA* pItem) {
  return IsTreeMode() && IsCaption(pItem) &&
         (pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED) != 0;
}

bool CExtToolBoxWnd::SetGroupExpanded(TOOLBOX_ITEM_DATA* pItem, INT nAction, bool bUpdate,
                                      bool bRevealSelection) {
  DestroyItemEditor(m_hWndEditor);
  if (!IsTreeMode() || !IsCaption(pItem)) return false;
  const bool bExpanded = (pItem->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED) != 0;
  const bool bWanted = nAction == EXPAND_COLLAPSE ? false
                       : nAction == EXPAND_EXPAND ? true
                                                  : !bExpanded;
  const DWORD dwFlag = TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED;
  if (bWanted != bExpanded) pItem->ModifyFlags(bWanted ? dwFlag : 0, bWanted ? 0 : dwFlag);
  UpdateToolBox(bUpdate, bRevealSelection);
  return true;
}

bool CExtToolBoxWnd::SetAllGroupsExpanded(INT nAction, bool bUpdate, bool bRevealSelection) {
  if (!IsTreeMode()) return false;
  bool bAll = true;
  for (TOOLBOX_ITEM_DATA* pGroup = FirstVisibleChild(m_pRoot); pGroup != NULL;
       pGroup = pGroup->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING, 1, true))
    bAll = SetGroupExpanded(pGroup, nAction, false, false) && bAll;
  UpdateToolBox(bUpdate, bRevealSelection);
  return bAll;
}

// Tips and the content-expand popup ----------------------------------------------------------

bool CExtToolBoxWnd::CanShowTips() {
  if (m_hWndEditor != NULL || GetSafeHwnd() == NULL) return false;
  return CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, true);
}

void CExtToolBoxWnd::OnItemHoverChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) {
  if (GetSafeHwnd() == NULL) return;
  bool bTips = HasTipStyle() && m_wndToolTip.GetSafeHwnd() != NULL;
  bool bHandled = false;
  if (pNew != NULL && CanShowTips()) {
    if (HasTipStyle()) bTips = EnsureToolTip();
    RecalcLayout(false, 0);
    const CRect rcItem = GetItemRect(pNew);
    CRect rcClip = rcItem;
    const CRect rcBounds = IsTreeMode() ? GetViewRect() : m_rcItems;
    if (!IsCaption(pNew)) rcClip.IntersectRect(&rcClip, &rcBounds);
    if (!rcClip.IsRectEmpty()) {
      bHandled = true;
      bool bExpandShown = false;
      if (pNew->NeedsContentExpand()) {
        CRect rcWide = rcItem;
        rcWide.right = std::max(rcWide.right, rcWide.left + pNew->GetMeasuredSize().cx);
        bExpandShown = m_wndContentExpand.ShowOverItem(rcWide, this,
                                                       CExtContentExpandWnd::kFlagsToolBoxItem,
                                                       NULL, NULL);
      }
      if (bTips) {
        if (bExpandShown || !pNew->NeedsToolTip()) {
          m_wndToolTip.DelTool(this, 1);
          m_wndToolTip.Pop();
        } else {
          m_wndToolTip.DelTool(this, 1);
          m_wndToolTip.AddTool(this, pNew->GetText(), &rcClip, 1);
        }
      }
      if (!bExpandShown) m_wndContentExpand.Dismiss();
    }
  }
  if (!bHandled) {
    if (bTips && pOld != NULL) {
      m_wndToolTip.DelTool(this, 1);
      m_wndToolTip.Pop();
    }
    m_wndContentExpand.Dismiss();
  }
  if (CFrameWnd* pFrame = GetParentFrame())
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) SetTimer(TIMER_FRAME, 1, NULL);
}

// Renaming ----------------------------------------------------------------------------------

bool CExtToolBoxWnd::EditItemText(TOOLBOX_ITEM_DATA* pItem) {
  if (pItem == NULL || pItem == m_pRoot || GetSafeHwnd() == NULL || !IsWindowVisible())
    return false;
  SendMessage(WM_CANCELMODE);
  SetFocusSafe();
  if (!IsCaption(pItem)) {
    pItem->ModifyFlags(TOOLBOX_ITEM_DATA::FLAG_SELECTED, 0);
    UpdateToolBox(true, true);
  } else {
    RecalcLayout(false, 0);
  }
  return StartItemRename(pItem) != NULL;
}

HWND CExtToolBoxWnd::StartItemRename(TOOLBOX_ITEM_DATA* pItem) {
  if (pItem == NULL || GetSafeHwnd() == NULL) return NULL;
  const DWORD dwFlags = pItem->m_dwFlags;
  if ((dwFlags & TOOLBOX_ITEM_DATA::FLAG_VISIBLE) == 0 ||
      (dwFlags & TOOLBOX_ITEM_DATA::FLAG_EDITABLE) == 0)
    return NULL;
  if (!IsCaption(pItem) &&
      (pItem->m_pParent != m_pItemExpanded ||
       (m_pItemExpanded->m_dwFlags & TOOLBOX_ITEM_DATA::FLAG_LIST_VIEW) == 0))
    return NULL;
  RecalcLayout(false, 0);
  CRect rc = GetItemRect(pItem);
  rc.DeflateRect(3, 2);
  CExtCmdIcon* pIcon = pItem->GetIcon();
  if (pIcon != NULL && !pIcon->IsEmpty())
    rc.left += g_PaintManagerHolder.GetManager()->ScaleForDpi(pIcon->GetSize().cx, 0) + 3;
  const CRect rcView = GetViewRect();
  if (rc.top < rcView.top)
    rc.OffsetRect(0, rcView.top - rc.top);
  else if (rc.bottom > rcView.bottom)
    rc.OffsetRect(0, rcView.bottom - rc.bottom);
  rc.IntersectRect(&rc, &rcView);
  if (rc.Width() <= kEditorMinExtent || rc.Height() <= kEditorMinExtent) return NULL;
  CItemTextEditWnd* pEditor = new CItemTextEditWnd(pItem);
  if (!AfxCreateOrDelete(pEditor, [&] {
        return pEditor->Create(WS_CHILD | ES_AUTOHSCROLL, rc, this, UINT(-1));
      }))
    return NULL;
  HFONT hFont = pItem->GetFont();
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  pEditor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), 0);
  pEditor->SetWindowText(pItem->GetText());
  m_hWndEditor = pEditor->GetSafeHwnd();
  pEditor->ShowWindow(SW_SHOW);
  pEditor->SetFocus();
  return m_hWndEditor;
}

void CExtToolBoxWnd::DestroyItemEditor(HWND hWndEditor) {
  if (hWndEditor == NULL) return;
  if (hWndEditor == m_hWndEditor) m_hWndEditor = NULL;
  if (!::IsWindow(hWndEditor)) return;
  // Taken down from outside: the text is not applied.
  if (auto* pEditor = dynamic_cast<CItemTextEditWnd*>(CWnd::FromHandlePermanent(hWndEditor)))
    pEditor->m_nEditFlags |= 0x1;
  ::DestroyWindow(hWndEditor);
}

bool CExtToolBoxWnd::CloseItemEditor(TOOLBOX_ITEM_DATA*, bool) {
  if (m_hWndEditor != NULL && ::IsWindow(m_hWndEditor)) ::PostMessage(m_hWndEditor, WM_CLOSE, 0, 0);
  m_hWndEditor = NULL;
  return true;
}

// CItemTextEditWnd ----------------------------------------------------------------------------

CExtToolBoxWnd::CItemTextEditWnd::CItemTextEditWnd(TOOLBOX_ITEM_DATA* pItem)
    : m_pItem(pItem), m_nEditFlags(0) {}

CExtToolBoxWnd::CItemTextEditWnd::~CItemTextEditWnd() {}

CExtToolBoxWnd* CExtToolBoxWnd::CItemTextEditWnd::ToolBox() const {
  return m_pItem != NULL ? m_pItem->GetToolBoxWnd() : NULL;
}

void CExtToolBoxWnd::CItemTextEditWnd::EndEdit(bool bApply) {
  if ((m_nEditFlags & 0x1) != 0) return;
  m_nEditFlags |= 0x1;
  CExtToolBoxWnd* pBox = ToolBox();
  if (bApply && pBox != NULL && pBox->CloseItemEditor(m_pItem, true)) {
    CString sText;
    GetWindowText(sText);
    m_pItem->SetText(sText);
    pBox->UpdateToolBox(true, false);
    pBox->SetFocusSafe();
  } else if (pBox != NULL && pBox->m_hWndEditor == m_hWnd) {
    pBox->m_hWndEditor = NULL;
  }
  // Destroyed once the current message is done with it.
  if (GetSafeHwnd() != NULL) PostMessage(WM_CLOSE);
}

LRESULT CExtToolBoxWnd::CItemTextEditWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KILLFOCUS: {
      CExtToolBoxWnd* pBox = ToolBox();
      const HWND hWndNew = reinterpret_cast<HWND>(wParam);
      EndEdit(pBox != NULL && hWndNew != NULL && hWndNew == pBox->GetSafeHwnd());
      break;
    }
    case WM_ACTIVATEAPP:
      if (wParam == 0) EndEdit(false);
      break;
    case WM_NCDESTROY:
      if (CExtToolBoxWnd* pBox = ToolBox())
        if (pBox->m_hWndEditor == m_hWnd) pBox->m_hWndEditor = NULL;
      break;
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_CHAR:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB) return 0;
      break;
    case WM_KEYDOWN: {
      CExtToolBoxWnd* pBox = ToolBox();
      const bool bCtrl = KeyHeld(VK_CONTROL);
      switch (wParam) {
        case VK_RETURN:
          EndEdit(true);
          return 0;
        case VK_ESCAPE:
          // Escape ends the edit without applying the typed text.
          EndEdit(false);
          if (pBox != NULL) pBox->SetFocusSafe();
          return 0;
        case VK_TAB:
          if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_NEXTDLGCTL, KeyHeld(VK_SHIFT) ? 1 : 0, 0);
          return 0;
        case VK_HOME:
        case VK_END:
          if (!bCtrl) break;
          [[fallthrough]];
        case VK_PRIOR:
        case VK_NEXT:
        case VK_UP:
        case VK_DOWN:
          EndEdit(true);
          if (pBox != NULL) pBox->SendMessage(WM_KEYDOWN, wParam, lParam);
          return 0;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}

void CExtToolBoxWnd::CItemTextEditWnd::PostNcDestroy() { delete this; }
