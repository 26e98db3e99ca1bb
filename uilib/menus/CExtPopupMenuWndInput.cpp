// CExtPopupMenuWnd: the input the tracking state's hooks hand the
// keyboard-focus popup (CExtMenuTrackingState.cpp): keys, mouse moves,
// button messages and the wheel. Each event is offered to the command
// receiver first; a receiver that handles it replaces what follows. Every
// step that can destroy windows is followed by a check of the saved window
// handle, and a popup whose window died eats the rest of the event.

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

bool IsKeyDown(int nVirtualKey) { return (::GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }

// The character a key types with the menu active, upper case; 0 for none.
TCHAR CharacterOfKey(UINT nVirtualKey) {
  BYTE arrKeyState[256];
  if (!::GetKeyboardState(arrKeyState)) return 0;
  WORD wChar = 0;
  const UINT nScanCode = ::MapVirtualKeyA(nVirtualKey, 0);
  if (::ToAsciiEx(nVirtualKey, nScanCode, arrKeyState, &wChar, 1,
                  ::GetKeyboardLayout(::GetCurrentThreadId())) != 1)
    return 0;
  const UINT_PTR ch = static_cast<BYTE>(wChar);
  return static_cast<TCHAR>(reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(ch))));
}

bool IsReleaseMessage(UINT nMessage) {
  return nMessage == WM_LBUTTONUP || nMessage == WM_NCLBUTTONUP;
}

bool IsPressMessage(UINT nMessage) {
  switch (nMessage) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

// A sub-menu item that runs as a command: its node is a drop-down command
// (0x40) that is also one of the given kinds.
bool IsRunnableSubMenu(const CExtPopupMenuWnd::MENUITEMDATA& mi, DWORD dwKinds) {
  const CExtCustomizeCmdTreeNode* pNode = mi.GetCmdNode();
  if (!mi.IsPopup() || pNode == NULL) return false;
  const DWORD dwFlags = pNode->GetFlags();
  return (dwFlags & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) != 0 && (dwFlags & dwKinds) != 0;
}

// Deviation: a sub-menu built from a menu has a command of its own (the
// customize site makes one for each), which makes it executable; run by a
// key it would close the menu where the person means to open the sub-menu.
// By key only a sub-menu with a drop-down part runs; any other opens.
bool RunsByKey(const CExtPopupMenuWnd::MENUITEMDATA& mi) {
  if (!mi.IsExecutable()) return false;
  if (!mi.IsPopup()) return true;
  const CExtCustomizeCmdTreeNode* pNode = mi.GetCmdNode();
  return pNode != NULL && (pNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) != 0;
}

}  // namespace

// Acting on an item ---------------------------------------------------------------------------

bool CExtPopupMenuWnd::RunItem(INT nIndex, bool bMarkClosing) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return false;
  MENUITEMDATA::PFN_COMMAND_CALLBACK pfnCommand = pItem->GetCommandCallback();
  if (pfnCommand != NULL && pfnCommand(this, pItem)) return true;
  if (bMarkClosing) MarkClosingChain();
  ExecuteItem(nIndex);
  return true;
}

bool CExtPopupMenuWnd::CallClickCallback(INT nIndex) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || !pItem->HasClickCallback() || IsContextHelpMode()) return false;
  const HWND hWndOwn = m_hWnd;
  pItem->GetClickCallback()(this, pItem);
  if (::IsWindow(hWndOwn)) Invalidate(FALSE);
  return true;
}

// What a unique mnemonic, or Enter, does to an item that is not opened as
// a sub-menu.
void CExtPopupMenuWnd::ActOnItem(INT nIndex, bool bMarkClosing) {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  if (FocusInplaceEdit(nIndex) || CallClickCallback(nIndex)) return;
  if (RunsByKey(*pItem)) {
    RunItem(nIndex, bMarkClosing);
    return;
  }
  if (pItem->IsPopup() && GetCurrentOpenSubMenu() == NULL)
    SetCurrentItem(nIndex, true, true, true);
}

bool CExtPopupMenuWnd::IsOverOwnControl(POINT ptScreen) const {
  const HWND hWndOwn = GetSafeHwnd();
  const HWND hWndUnder = ::WindowFromPoint(ptScreen);
  return hWndUnder != NULL && hWndUnder != hWndOwn && ::GetParent(hWndUnder) == hWndOwn;
}

// Keys -------------------------------------------------------------------------------------------

bool CExtPopupMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags,
                                      bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn) || IsInputIgnored() || IsResizing()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nVirtualKey, INT(nRepeatCount), INT(nKeyFlags),
                                        bNoEat);
  if (notification.NotifyKeyboard()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  const bool bAlt = IsKeyDown(VK_MENU), bCtrl = IsKeyDown(VK_CONTROL);
  const bool bShift = IsKeyDown(VK_SHIFT);
  const MENUITEMDATA* pCurrent = ItemOrNull(m_nCurIndex);

  // A control of the popup (an in-place field) has the focus: the keys are
  // its, but Alt closes the menu and Esc gives the focus back.
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus != NULL && hWndFocus != hWndOwn && ::IsChild(hWndOwn, hWndFocus) &&
      !(nVirtualKey == VK_RETURN && pCurrent != NULL && pCurrent->IsInplaceEdit())) {
    if (bAlt) {
      ::PostMessageA(hWndOwn, WM_CANCELMODE, 0, 0);
      return true;
    }
    if (nVirtualKey == VK_ESCAPE) {
      ::SetFocus(hWndOwn);
      return true;
    }
    UINT nEditMessage = 0;
    if ((bCtrl && (nVirtualKey == VK_INSERT || nVirtualKey == 'C')))
      nEditMessage = WM_COPY;
    else if ((bCtrl && nVirtualKey == 'X') || (bShift && nVirtualKey == VK_DELETE))
      nEditMessage = WM_CUT;
    else if ((bCtrl && nVirtualKey == 'V') || (bShift && nVirtualKey == VK_INSERT))
      nEditMessage = WM_PASTE;
    else if (nVirtualKey == VK_DELETE)
      nEditMessage = CInPlaceEditWnd::g_nMsgDeleteSelection;
    else if (bCtrl && nVirtualKey == 'A')
      nEditMessage = CInPlaceEditWnd::g_nMsgSelectAll;
    if (nEditMessage != 0) {
      ::SendMessageA(hWndFocus, nEditMessage, 0, 0);
      return true;
    }
    bNoEat = true;
    return false;
  }

  // Tab moves like an arrow; right to left swaps the horizontal arrows.
  if (nVirtualKey == VK_TAB && !bCtrl && !bAlt) {
    if (IsRowLayout() && pCurrent != NULL && pCurrent->IsCompact())
      nVirtualKey = bShift ? VK_LEFT : VK_RIGHT;
    else
      nVirtualKey = bShift ? VK_UP : VK_DOWN;
  }
  if (IsRightToLeft()) {
    if (nVirtualKey == VK_LEFT)
      nVirtualKey = VK_RIGHT;
    else if (nVirtualKey == VK_RIGHT)
      nVirtualKey = VK_LEFT;
  }

  INT nNavCode = NAV_NONE;
  switch (nVirtualKey) {
    case VK_MENU:
      EndTracking(0);
      return true;
    case VK_F4:
      // The drop-down list of a combo field opens.
      if (pCurrent != NULL && pCurrent->IsPopup() && pCurrent->IsInplaceEdit() &&
          !pCurrent->HasClickCallback() && GetCurrentOpenSubMenu() == NULL)
        SetCurrentItem(m_nCurIndex, true, true, true);
      return true;
    case VK_RETURN:
      if (m_nCurIndex < 0) {
        const INT nDefault = FindFirstForcedDefaultItem();
        if (nDefault < 0) return true;
        SetCurrentItem(nDefault, false, true, false);
        if (!::IsWindow(hWndOwn)) return true;
        pCurrent = ItemOrNull(m_nCurIndex);
        if (pCurrent == NULL) return true;
      }
      if (pCurrent != NULL) {
        // A field being edited takes the key; one that is not shows its edit.
        if (pCurrent->IsInplaceEdit() && pCurrent->IsInplaceEditEnabled()) {
          if (IsInplaceEditVisible(m_nCurIndex)) {
            bNoEat = true;
            return false;
          }
          if (FocusInplaceEdit(m_nCurIndex)) return true;
        }
        if (CallClickCallback(m_nCurIndex)) return true;
        if (RunsByKey(*pCurrent) ||
            IsRunnableSubMenu(*pCurrent, CExtCustomizeCmdTreeNode::FLAG_COLOR |
                                             CExtCustomizeCmdTreeNode::FLAG_UNDO_REDO)) {
          RunItem(m_nCurIndex, true);
          return true;
        }
      }
      return OnHookKeyRight(hWndOwn);
    case VK_RIGHT:
      return OnHookKeyRight(hWndOwn);
    case VK_ESCAPE:
      if (IsTopLevel() || m_pWndParentMenu == NULL) {
        EndTracking(0);
        return true;
      }
      return OnHookKeyLeft(hWndOwn);
    case VK_LEFT:
      return OnHookKeyLeft(hWndOwn);
    case VK_UP:
      nNavCode = IsRowLayout() && (pCurrent == NULL || pCurrent->IsIconOnly()) ? NAV_PREV_ROW
                                                                               : NAV_PREV;
      break;
    case VK_DOWN:
      if (bCtrl && HasHiddenItems() && !IsExpanded()) {
        ExpandHiddenItems();
        return true;
      }
      nNavCode = IsRowLayout() && (pCurrent == NULL || pCurrent->IsIconOnly()) ? NAV_NEXT_ROW
                                                                               : NAV_NEXT;
      break;
    case VK_PRIOR:
      nNavCode = NAV_PAGE_UP;
      break;
    case VK_NEXT:
      nNavCode = NAV_PAGE_DOWN;
      break;
    case VK_SPACE:
      return true;
    default:
      return OnHookMnemonic(nVirtualKey, bShift || bCtrl);
  }
  return NavigateBy(nNavCode);
}

bool CExtPopupMenuWnd::OnHookKeyRight(HWND hWndOwn) {
  const MENUITEMDATA* pCurrent = ItemOrNull(m_nCurIndex);
  if (IsRowLayout() && pCurrent != NULL && !pCurrent->IsPopup()) return NavigateBy(NAV_NEXT);
  if (pCurrent != NULL && pCurrent->IsPopup()) {
    if (GetCurrentOpenSubMenu() == NULL) {
      SetHoverItem(-1);
      if (::IsWindow(hWndOwn)) SetCurrentItem(m_nCurIndex, true, true, true);
    }
    return true;
  }
  if (pCurrent == NULL && GetItemCount() == 0) return true;
  // Nothing opens here: a menu-bar menu hands over to the next one.
  if (CExtToolControlBar::g_bButtonMenuOpen)
    ::PostMessageA(m_hWndCmdReceiver, IsRightToLeft() ? g_nMsgPopupPrev : g_nMsgPopupNext, 0,
                   reinterpret_cast<LPARAM>(this));
  return true;
}

bool CExtPopupMenuWnd::OnHookKeyLeft(HWND hWndOwn) {
  if (IsRowLayout() && m_nCurIndex >= 0) return NavigateBy(NAV_PREV);
  CExtPopupMenuWnd* pParent = m_pWndParentMenu;
  if (pParent != NULL && !IsTopLevel()) {
    // The parent takes the focus back and highlights the same item again,
    // which closes this sub-menu.
    const INT nParentItem = pParent->GetCurrentItemIndex();
    pParent->MakeKeyboardFocus();
    pParent->ClearCurrentItem(true, false);
    if (nParentItem >= 0) pParent->SetCurrentItem(nParentItem, false, true, true);
    pParent->MakeKeyboardFocus();
    return true;
  }
  (void)hWndOwn;
  if (CExtToolControlBar::g_bButtonMenuOpen)
    ::PostMessageA(m_hWndCmdReceiver, IsRightToLeft() ? g_nMsgPopupNext : g_nMsgPopupPrev, 0,
                   reinterpret_cast<LPARAM>(this));
  return true;
}

bool CExtPopupMenuWnd::NavigateBy(INT nNavCode) {
  const HWND hWndOwn = GetSafeHwnd();
  const INT nNext = GetNextNavigableItem(nNavCode);
  if (GetItemCount() > 0 && nNext >= 0 && nNext != m_nCurIndex) {
    SetCurrentItem(nNext, false, true, true);
    return true;
  }
  if (nNext != AREA_EXPAND) return false;
  // Past the last item of a collapsed menu: the menu expands and the
  // highlight goes on to the item after the old one.
  const INT nOld = m_nCurIndex;
  ExpandHiddenItems();
  if (!::IsWindow(hWndOwn)) return true;
  const bool bRepaint = !IsChainAnimating();
  if (nOld >= 0) {
    SetCurrentItem(nOld, false, bRepaint, true);
    if (!::IsWindow(hWndOwn)) return true;
  }
  INT nAfter = -1;
  for (INT i = nOld + 1; i < GetItemCount() && nAfter < 0; ++i) {
    if (IsItemSelectable(i)) nAfter = i;
  }
  if (nAfter < 0) nAfter = nOld;
  if (nAfter >= 0) SetCurrentItem(nAfter, false, bRepaint, true);
  return true;
}

bool CExtPopupMenuWnd::OnHookMnemonic(UINT nVirtualKey, bool bShiftOrCtrl) {
  if (bShiftOrCtrl) return false;
  const TCHAR ch = CharacterOfKey(nVirtualKey);
  if (ch == 0) return false;
  const HWND hWndOwn = GetSafeHwnd();
  const INT nFound = FindItemByMnemonic(ch, m_nCurIndex);
  if (nFound < 0) {
    // The current item is the only one with the mnemonic.
    const MENUITEMDATA* pCurrent = ItemOrNull(m_nCurIndex);
    if (pCurrent == NULL || pCurrent->GetMnemonic() != INT(BYTE(ch)) || ch == '0') return false;
    ActOnItem(m_nCurIndex, false);
    return true;
  }
  if (nFound == m_nCurIndex) return false;
  SetCurrentItem(nFound, true, true, true);
  if (!::IsWindow(hWndOwn)) return true;
  // Another item with the same mnemonic: the highlight only moves.
  const INT nOther = FindItemByMnemonic(ch, nFound);
  if (nOther >= 0 && nOther != nFound) return true;
  const MENUITEMDATA* pItem = ItemOrNull(nFound);
  if (pItem != NULL && !pItem->IsPopup()) ActOnItem(nFound, false);
  return true;
}

// Mouse moves ---------------------------------------------------------------------------------

bool CExtPopupMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return false;
  if (!IsAnimationFinished()) return true;
  // The sizing loop follows the cursor itself.
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (IsInputIgnored()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseMove()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  POINT ptScreen = {x, y};
  ::ClientToScreen(hWndOwn, &ptScreen);
  // Over a control of the popup (an in-place field): its item is
  // highlighted and the control gets the move.
  if (IsOverOwnControl(ptScreen)) {
    HighlightItemOfControl(ptScreen, true);
    bNoEat = true;
    return false;
  }
  // Typing in a field of this popup: the mouse changes nothing.
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus != NULL && ::IsChild(hWndOwn, hWndFocus)) return true;

  if (!IsPointInWindow(x, y)) {
    SetHotArea(AREA_NONE);
    CExtPopupMenuWnd* pParent = m_pWndParentMenu;
    if (pParent != NULL && ::IsWindow(pParent->GetSafeHwnd())) {
      POINT pt = ptScreen;
      ::ScreenToClient(pParent->GetSafeHwnd(), &pt);
      bool bParentNoEat = false;
      if (pParent->OnHookMouseMove(nMessage, pt.x, pt.y, bParentNoEat)) {
        if (::IsWindow(hWndOwn)) m_nLastHoveredItem = -1;
        bNoEat = bParentNoEat;
        return !bParentNoEat;
      }
      if (!::IsWindow(hWndOwn)) return true;
    }
    if (g_TrackingState.GetKeyboardFocusPopup() == this && m_nCurIndex >= 0) {
      if (m_nLastHoveredItem >= 0) {
        const CExtPopupMenuWnd* pSubMenu = GetCurrentOpenSubMenu();
        if (pSubMenu == NULL || pSubMenu->GetCurrentItemIndex() < 0) ClearCurrentItem(true, true);
      } else if (!IsKeyDown(VK_MENU) && (m_dwTrackFlags & TMF_SELECT_ANY) == 0) {
        ClearCurrentItem(true, true);
      }
    }
    if (::IsWindow(hWndOwn)) m_nLastHoveredItem = -1;
    return false;
  }

  const POINT ptClient = {x, y};
  const INT nArea = ItemFromPoint(ptClient);
  SetHotArea(nArea);
  switch (nArea) {
    case AREA_EXPAND:
      ClearCurrentItem(true, true);
      if (g_bExpandAfterDelay != 0 && ::IsWindow(hWndOwn)) {
        MakeKeyboardFocus();
        if (!m_bExpandTimerRunning) {
          m_bExpandTimerRunning = true;
          SetTimer(ID_TIMER_EXPAND_HOVER, 30, NULL);
        }
      }
      return false;
    case AREA_TEAR_OFF:
      ClearCurrentItem(true, false);
      MakeKeyboardFocus();
      ShowTearOffTip(g_nTearOffTipStyle);
      return false;
    case AREA_SCROLL_UP:
    case AREA_SCROLL_DOWN:
      if (m_nCurIndex != nArea) StartAutoScroll(nArea);
      return false;
    default:
      break;
  }
  if (nArea != m_nCurIndex) {
    RECT rcCurrent;
    GetItemRect(m_nCurIndex, rcCurrent);
    if (!::IsRectEmpty(&rcCurrent)) ::InvalidateRect(hWndOwn, &rcCurrent, FALSE);
  }
  if (nArea == AREA_RIBBON_OPTIONS || nArea == AREA_RIBBON_EXIT) {
    if (GetCurrentOpenSubMenu() == NULL) {
      RECT rcArea;
      GetItemRect(nArea, rcArea);
      ::InvalidateRect(hWndOwn, &rcArea, FALSE);
      ClearCurrentItem(true, true);
      m_nCurIndex = nArea;
    }
    MakeKeyboardFocus();
    return false;
  }
  if (nArea < 0) return false;
  const MENUITEMDATA& mi = m_arrItems[nArea];
  if (mi.IsSeparator() || !mi.IsEnabled()) {
    ClearCurrentItem(true, true);
    MakeKeyboardFocus();
    return false;
  }
  if (nArea == m_nCurIndex) return false;
  SetHoverItem(-1);
  MakeKeyboardFocus();
  SetCurrentItem(nArea, false, true, true);
  if (!::IsWindow(hWndOwn)) return true;
  m_nLastHoveredItem = nArea;
  if (mi.IsPopup()) {
    HideTip(false);
    if (GetCurrentOpenSubMenu() == NULL) SetHoverItem(nArea);
  } else {
    ShowItemTip(nArea);
  }
  return true;
}

// Mouse buttons -------------------------------------------------------------------------------

bool CExtPopupMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return false;
  // The grip drag's loop takes the buttons itself.
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (g_TrackingState.IsResetting() || !IsMenuTracking() || IsChainAnimating()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseClick()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  POINT ptScreen = {x, y};
  ::ClientToScreen(hWndOwn, &ptScreen);
  // A press on the sizing border of a resizable popup starts its grip drag.
  if ((m_dwTrackFlags & TMF_RESIZABLE) != 0) {
    const LRESULT nHit =
        ::SendMessageA(hWndOwn, WM_NCHITTEST, 0, MAKELPARAM(short(ptScreen.x), short(ptScreen.y)));
    if (nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT) {
      if (!IsReleaseMessage(nMessage))
        ::PostMessageA(hWndOwn, WM_EXT_START_RESIZING, 0,
                       MAKELPARAM(short(ptScreen.x), short(ptScreen.y)));
      bNoEat = false;
      return true;
    }
  }
  if (IsOverOwnControl(ptScreen)) {
    HighlightItemOfControl(ptScreen, false);
    bNoEat = true;
    return false;
  }
  const HWND hWndUnder = ::WindowFromPoint(ptScreen);
  const bool bRelease = IsReleaseMessage(nMessage);

  // A release outside: over the tip, handed to the parent, or the end of a
  // drag that started on a button.
  if (bRelease && !IsPointInWindow(x, y)) {
    const HWND hWndTip = GetOwnTipHwnd();
    if (hWndTip != NULL && (hWndUnder == hWndTip || ::IsChild(hWndTip, hWndUnder))) return true;
    CExtPopupMenuWnd* pParent = m_pWndParentMenu;
    if (pParent != NULL && ::IsWindow(pParent->GetSafeHwnd())) {
      POINT pt = ptScreen;
      ::ScreenToClient(pParent->GetSafeHwnd(), &pt);
      bool bParentNoEat = false;
      if (!pParent->OnHookMouseClick(nMessage, pt.x, pt.y, bParentNoEat) || bParentNoEat)
        return false;
      if (::IsWindow(hWndOwn)) {
        const INT nStepCount = m_nFadeOutStepCount;
        m_nFadeOutStepCount = -1;
        DestroyPopupChain(false);
        if (::IsWindow(hWndOwn)) m_nFadeOutStepCount = nStepCount;
      }
      return true;
    }
    if (nMessage == WM_NCLBUTTONUP) {
      DestroyPopupChain(false);
      return false;
    }
    if (CExtToolControlBar::g_bButtonMenuOpen &&
        !CExtToolControlBar::IsPointOverTrackedButton(ptScreen)) {
      DestroyPopupChain(false);
      return false;
    }
    return true;
  }

  const POINT ptClient = {x, y};
  const INT nArea = ItemFromPoint(ptClient);
  if (nArea == AREA_TEAR_OFF) {
    if (nMessage == WM_LBUTTONDOWN) ::PostMessageA(hWndOwn, WM_EXT_START_TEAR_OFF, 0, 0);
    return true;
  }
  if (bRelease && (nArea == AREA_SCROLL_UP || nArea == AREA_SCROLL_DOWN)) {
    StartAutoScroll(nArea);
    return true;
  }
  if (nArea == AREA_RIBBON_OPTIONS || nArea == AREA_RIBBON_EXIT) {
    RECT rcArea;
    GetItemRect(nArea, rcArea);
    if (!bRelease) {
      ::InvalidateRect(hWndOwn, &rcArea, FALSE);
      return true;
    }
    RIBBON_FILE_BUTTON_INVOCATION invocation(
        nArea == AREA_RIBBON_OPTIONS ? UINT(RIBBON_FILE_BUTTON_QUERY::BUTTON_OPTIONS)
                                     : UINT(RIBBON_FILE_BUTTON_QUERY::BUTTON_EXIT),
        m_hWndCmdReceiver, m_hWndNotifyClosed);
    ClearCurrentItem(true, true);
    MakeKeyboardFocus();
    if (nArea == AREA_RIBBON_EXIT) m_dwTrackFlags |= TMF_NO_FADE_OUT;
    // The popup goes first: nothing of it is used afterwards.
    DestroyPopupChain(false);
    invocation.Notify();
    return true;
  }
  if (bRelease && nArea < 0 && nArea != AREA_NONE) {
    if (nArea == AREA_EXPAND) {
      if (HasHiddenItems() && !IsExpanded()) ExpandHiddenItems();
      return true;
    }
    if (nMessage == WM_NCLBUTTONUP) {
      DestroyPopupChain(false);
      return false;
    }
  }
  if (nArea < 0) {
    // A press on the button the menu dropped from closes it.
    if (nMessage == WM_LBUTTONDOWN && IsTopLevel() && IsExcludeAreaJoined() &&
        GetExcludeArea().PtInRect(ptScreen)) {
      DestroyPopupChain(false);
      return false;
    }
    if (IsPressMessage(nMessage) || bRelease) return false;
    bNoEat = false;
    return true;
  }
  if (!bRelease) return true;  // items act on the release
  return OnItemReleased(nArea, ptClient);
}

bool CExtPopupMenuWnd::OnItemReleased(INT nIndex, POINT ptClient) {
  const HWND hWndOwn = GetSafeHwnd();
  const MENUITEMDATA& mi = m_arrItems[nIndex];
  if (mi.IsSeparator() || !mi.IsEnabled()) {
    ClearCurrentItem(true, true);
    MakeKeyboardFocus();
    return true;
  }
  // A text field is edited where it is.
  if (mi.IsInplaceEdit() && !mi.IsPopup() && !IsContextHelpMode()) {
    MakeKeyboardFocus();
    if (nIndex != m_nCurIndex) SetCurrentItem(nIndex, false, true, false);
    if (::IsWindow(hWndOwn)) FocusInplaceEdit(nIndex);
    return true;
  }
  if (mi.IsPopup()) {
    if (mi.IsInplaceEdit() && GetCurrentOpenSubMenu() == NULL) {
      // A combo field: help on it in context-help mode; its drop-down button
      // (the whole item while its edit is disabled) opens the list afresh.
      if (IsContextHelpMode()) {
        EndTracking(mi.GetCmdID());
        return true;
      }
      if (!mi.IsInplaceEditEnabled() || !GetInplaceEditRect(nIndex).PtInRect(ptClient)) {
        ClearCurrentItem(true, true);
        if (!::IsWindow(hWndOwn)) return true;
      }
    }
    const CExtCustomizeCmdTreeNode* pNode = mi.GetCmdNode();
    if (pNode != NULL && (pNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) != 0) {
      // A split item: its arrow part (at its right end, left end right to
      // left) opens the sub-menu on hover, the rest runs its command.
      RECT rcItem;
      GetItemRect(nIndex, rcItem);
      MakeKeyboardFocus();
      const INT nArrow = g_PaintManager->ScaleForDpi(16, 0);
      if (IsRightToLeft() ? ptClient.x < rcItem.left + nArrow : ptClient.x >= rcItem.right - nArrow)
        return true;
      ClearCurrentItem(true, true);
      if (!::IsWindow(hWndOwn)) return true;
      SetCurrentItem(nIndex, false, true, false);
      if (!::IsWindow(hWndOwn)) return true;
      RunItem(nIndex, true);
      return true;
    }
    if (GetCurrentOpenSubMenu() != NULL) return false;
    SetCurrentItem(nIndex, true, true, false);
    if (::IsWindow(hWndOwn)) MakeKeyboardFocus();
    return true;
  }
  if (CallClickCallback(nIndex)) return true;
  if (mi.IsExecutable()) {
    RunItem(nIndex, true);
    return true;
  }
  DestroyPopupChain(false);
  return true;
}

bool CExtPopupMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS,
                                        bool& bNoEat) {
  if (IsResizing()) {
    bNoEat = false;
    return true;
  }
  WHEEL_EVENT_NOTIFICATION notification(this, nMessage, pMHS, bNoEat);
  if (notification.Notify()) bNoEat = notification.IsPassOn();
  return true;
}
