// CExtPopupMenuWnd: what a popup does with the input the hooks give it:
// which item is highlighted, how keys move through the items, what a click
// or a release does. Every event is offered to the command receiver first.
//
// FIXME: this is the navigation of the plain, one-level menu; sub-menus,
// rows, hidden items, scrolling and item tips come with the item model.

#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

CExtPopupMenuWnd::FocusChangeMap_t CExtPopupMenuWnd::g_FocusChangeMap;

namespace {

bool IsLiveWindow(HWND hWnd) { return hWnd != NULL && ::IsWindow(hWnd); }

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

// Highlight --------------------------------------------------------------------------------

void CExtPopupMenuWnd::SetCurrentItem(INT nIndex, bool /*bEnableOpen*/, bool bRepaint,
                                      bool bSelectFirst) {
  ItemFocusTracker_t guard(this);
  const HWND hWndOwn = m_hWnd;
  if (nIndex != m_nCurIndex) {
    ClearCurrentItem(false, true);
    if (hWndOwn != NULL && !IsLiveWindow(hWndOwn)) return;
    m_nCurIndex = nIndex;
    if (nIndex < 0) return;
    if (MENUITEMDATA* pItem = ItemOrNull(nIndex)) pItem->SetSelected(true);
    ITEM_COVERING_EVENT event(this, nIndex, ITEM_COVERING_EVENT::STATE_HIGHLIGHTED,
                              BYTE(bSelectFirst ? ITEM_COVERING_EVENT::FLAG_SELECT_FIRST : 0));
    event.Notify();
    if (hWndOwn != NULL && !IsLiveWindow(hWndOwn)) return;
  }
  if (nIndex < 0 || nIndex >= GetItemCount()) return;
  UINT nPrompt = AFX_IDS_IDLEMESSAGE;
  const UINT nCmdID = m_arrItems[nIndex].GetCmdID();
  if (m_arrItems[nIndex].IsEnabled() && !m_arrItems[nIndex].IsPopup()) nPrompt = PromptOfCommand(nCmdID);
  const HWND hWndStatus =
      IsLiveWindow(hWndOwn) ? ::GetWindow(hWndOwn, GW_OWNER) : m_hWndCmdReceiver;
  CExtControlBar::SendStatusMessage(hWndStatus, nPrompt);
  if (bRepaint && IsLiveWindow(hWndOwn) && ::IsWindowVisible(hWndOwn)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

UINT CExtPopupMenuWnd::PromptOfCommand(UINT nCmdID) {
  if (nCmdID < 0xF000) return nCmdID;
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
    default: return AFX_IDS_IDLEMESSAGE;
  }
}

void CExtPopupMenuWnd::ClearCurrentItem(bool bRepaint, bool bHideTip) {
  const HWND hWndOwn = m_hWnd;
  if (!IsCustomizeMode() && bHideTip && m_wndTip.IsShown()) {
    m_wndTip.Hide();
    if (hWndOwn != NULL && !IsLiveWindow(hWndOwn)) return;
  }
  if (m_nCurIndex < 0) return;
  {
    ItemFocusTracker_t guard(this);
    const INT nOld = m_nCurIndex;
    if (MENUITEMDATA* pItem = ItemOrNull(nOld)) pItem->SetSelected(false);
    ITEM_COVERING_EVENT event(this, nOld, ITEM_COVERING_EVENT::STATE_REMOVED);
    event.Notify();
    m_nCurIndex = -1;
  }
  CExtControlBar::SendStatusMessage(
      IsLiveWindow(hWndOwn) ? ::GetWindow(hWndOwn, GW_OWNER) : m_hWndCmdReceiver,
      AFX_IDS_IDLEMESSAGE);
  if (bRepaint && IsLiveWindow(hWndOwn) && ::IsWindowVisible(hWndOwn)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

INT CExtPopupMenuWnd::GetNextNavigableItem(INT nCode) const {
  const INT nCount = GetItemCount();
  if (nCode == NAV_NONE || nCount == 0) return -1;
  if (nCode == NAV_FIRST && m_nCurIndex >= 0) return m_nCurIndex;
  if (m_nCurIndex < 0 || m_nCurIndex >= nCount) return NextSelectableItem(-1, 1);
  switch (nCode) {
    case NAV_NEXT:
    case NAV_NEXT_ROW:
      return nCount < 2 ? -1 : NextSelectableItem(m_nCurIndex, 1);
    case NAV_PREV:
    case NAV_PREV_ROW:
      return nCount < 2 ? -1 : NextSelectableItem(m_nCurIndex, -1);
    default:
      return -1;
  }
}

void CExtPopupMenuWnd::ExecuteItem(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetItemCount()) return;
  if (!IsFadeOutEnabled() && m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
  EndTracking(m_arrItems[nIndex].GetCmdID(), m_hWndCmdReceiver);
}

// Hooked input ----------------------------------------------------------------------------

bool CExtPopupMenuWnd::IsPointInWindow(INT x, INT y) const {
  if (GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ::ClientToScreen(m_hWnd, &pt);
  return ::WindowFromPoint(pt) == m_hWnd;
}

HWND CExtPopupMenuWnd::GetOwnTipHwnd() const {
  const HWND hWnd = m_wndTip.GetSafeHwnd();
  return IsLiveWindow(hWnd) ? hWnd : NULL;
}

bool CExtPopupMenuWnd::IsInputIgnored() const {
  if (!IsAnimationFinished()) return true;
  if (g_TrackingState.IsResetting() || !IsMenuTracking()) return true;
  CExtPopupMenuWnd* pAnimating = g_TrackingState.GetAnimatingPopup();
  return pAnimating != NULL && !pAnimating->IsAnimationFinished();
}

bool CExtPopupMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags,
                                      bool& bNoEat) {
  const HWND hWndOwn = m_hWnd;
  if (!IsLiveWindow(hWndOwn) || IsInputIgnored()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nVirtualKey, INT(nRepeatCount), INT(nKeyFlags),
                                        bNoEat);
  if (notification.NotifyKeyboard()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!IsLiveWindow(hWndOwn)) return true;
  const bool bShift = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool bAlt = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
  if (nVirtualKey == VK_TAB && !bCtrl && !bAlt) nVirtualKey = bShift ? VK_UP : VK_DOWN;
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
    case VK_ESCAPE:
      if (IsTopLevel()) EndTracking(0);
      return true;
    case VK_RETURN:
      if (m_nCurIndex < 0) return true;
      if (m_arrItems[m_nCurIndex].IsEnabled() && !m_arrItems[m_nCurIndex].IsPopup()) {
        MarkClosingChain();
        ExecuteItem(m_nCurIndex);
      }
      return true;
    case VK_RIGHT:
      if (!IsTopLevel() || !CExtToolControlBar::g_bButtonMenuOpen) return true;
      ::PostMessageA(m_hWndCmdReceiver, IsRightToLeft() ? g_nMsgPopupPrev : g_nMsgPopupNext, 0,
                     reinterpret_cast<LPARAM>(this));
      return true;
    case VK_LEFT:
      if (!IsTopLevel() || !CExtToolControlBar::g_bButtonMenuOpen) return true;
      ::PostMessageA(m_hWndCmdReceiver, IsRightToLeft() ? g_nMsgPopupNext : g_nMsgPopupPrev, 0,
                     reinterpret_cast<LPARAM>(this));
      return true;
    case VK_UP:
      nNavCode = NAV_PREV;
      break;
    case VK_DOWN:
      nNavCode = NAV_NEXT;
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
  const INT nNext = GetNextNavigableItem(nNavCode);
  if (GetItemCount() > 0 && nNext >= 0 && nNext != m_nCurIndex) {
    SetCurrentItem(nNext, false, true, false);
    return true;
  }
  return false;
}

bool CExtPopupMenuWnd::OnHookMnemonic(UINT nVirtualKey, bool bShiftOrCtrl) {
  if (bShiftOrCtrl) return false;
  const TCHAR ch = CharacterOfKey(nVirtualKey);
  if (ch == 0 || ch == '0') return false;
  const INT nFound = FindItemByMnemonic(ch, m_nCurIndex);
  if (nFound < 0) return false;
  const INT nOther = FindItemByMnemonic(ch, nFound);
  if (nOther >= 0 && nOther != nFound) {
    if (nFound == m_nCurIndex) return false;
    SetCurrentItem(nFound, false, true, false);
    return true;
  }
  SetCurrentItem(nFound, false, true, false);
  if (!IsLiveWindow(m_hWnd)) return true;
  ExecuteItem(nFound);
  return true;
}

bool CExtPopupMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = m_hWnd;
  if (!IsLiveWindow(hWndOwn)) return false;
  if (IsInputIgnored()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseMove()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!IsLiveWindow(hWndOwn)) return true;
  const POINT pt = {x, y};
  RECT rcClient;
  ::GetClientRect(hWndOwn, &rcClient);
  if (!::PtInRect(&rcClient, pt) || !IsPointInWindow(x, y)) {
    const bool bAlt = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    if (m_nCurIndex >= 0 && !bAlt && (m_dwTrackFlags & TMF_SELECT_ANY) == 0)
      ClearCurrentItem(true, true);
    return false;
  }
  const INT nIndex = ItemFromPoint(pt);
  if (nIndex < 0) return false;
  if (!m_arrItems[nIndex].IsEnabled()) {
    ClearCurrentItem(true, true);
    return false;
  }
  if (nIndex == m_nCurIndex) return false;
  SetCurrentItem(nIndex, false, true, false);
  return true;
}

bool CExtPopupMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = m_hWnd;
  if (!IsLiveWindow(hWndOwn)) return false;
  if (IsInputIgnored()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseClick()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!IsLiveWindow(hWndOwn)) return true;
  const bool bRelease = IsReleaseMessage(nMessage);
  if (bRelease && !IsPointInWindow(x, y)) {
    POINT ptScreen = {x, y};
    ::ClientToScreen(hWndOwn, &ptScreen);
    const HWND hWndTip = GetOwnTipHwnd();
    if (hWndTip != NULL && ::WindowFromPoint(ptScreen) == hWndTip) return true;
    if (nMessage == WM_NCLBUTTONUP) {
      DestroyPopupChain(false);
      return false;
    }
    // A press on a button, a drag into the menu and a release elsewhere
    // leave the menu open.
    if (CExtToolControlBar::g_bButtonMenuOpen) {
      DestroyPopupChain(false);
      return false;
    }
    return true;
  }
  const POINT pt = {x, y};
  const INT nIndex = ItemFromPoint(pt);
  if (nIndex < 0) {
    if (IsPressMessage(nMessage) || bRelease) return false;
    bNoEat = false;
    return true;
  }
  if (!bRelease) return true;  // items act on the release
  const MENUITEMDATA& mi = m_arrItems[nIndex];
  if (!mi.IsEnabled() || mi.IsSeparator()) {
    ClearCurrentItem(true, true);
    return true;
  }
  MarkClosingChain();
  ExecuteItem(nIndex);
  return true;
}

bool CExtPopupMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS,
                                        bool& bNoEat) {
  WHEEL_EVENT_NOTIFICATION notification(this, nMessage, pMHS, bNoEat);
  if (notification.Notify()) bNoEat = notification.IsPassOn();
  return true;
}
