#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/menus/CExtPopupOpenTimes.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtPopupControlMenuWnd, CExtPopupMenuWnd)

const UINT CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate =
    ::RegisterWindowMessageA("CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate");
bool CExtPopupControlMenuWnd::g_bControlMenuWithShadows = true;

namespace {

bool IsKeyDown(int nVirtualKey) { return (::GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }

}  // namespace

INT CalcAutoScrollPeriod(INT nDistance) {
  switch (nDistance / 10) {
    case 0:
      return 500;
    case 1:
      return 300;
    case 2:
      return 200;
    case 3:
      return 100;
    default:
      return 50;
  }
}

CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::CONTROLINPUTRETRANSLATEINFO(
    CExtPopupControlMenuWnd* pPopup, UINT nChar, UINT nRepCnt, UINT nFlags, bool& bNoEat)
    : m_nKind(KIND_KEYBOARD),
      m_nFlagsOrMessage(nFlags),
      m_x(0),
      m_y(0),
      m_pbNoEat(&bNoEat),
      m_nChar(nChar),
      m_nRepCnt(nRepCnt),
      m_wParamHook(0),
      m_lParamHook(0),
      m_pPopup(pPopup) {}

CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::CONTROLINPUTRETRANSLATEINFO(
    CExtPopupControlMenuWnd* pPopup, INT nKind, UINT nMessage, INT x, INT y, bool& bNoEat)
    : m_nKind(nKind),
      m_nFlagsOrMessage(nMessage),
      m_x(x),
      m_y(y),
      m_pbNoEat(&bNoEat),
      m_nChar(0),
      m_nRepCnt(0),
      m_wParamHook(0),
      m_lParamHook(0),
      m_pPopup(pPopup) {}

CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::CONTROLINPUTRETRANSLATEINFO(
    CExtPopupControlMenuWnd* pPopup, WPARAM wParamHook, LPARAM lParamHook, bool& bNoEat)
    : m_nKind(KIND_WHEEL),
      m_nFlagsOrMessage(0),
      m_x(0),
      m_y(0),
      m_pbNoEat(&bNoEat),
      m_nChar(0),
      m_nRepCnt(0),
      m_wParamHook(wParamHook),
      m_lParamHook(lParamHook),
      m_pPopup(pPopup) {}

CExtPopupControlMenuWnd::CExtPopupControlMenuWnd()
    : m_sizeControl(150, 100),
      m_sizeControlMin(-1, -1),
      m_sizeControlMax(-1, -1),
      m_dwControlFlags(1),
      m_rcControl(0, 0, 0, 0),
      m_hWndInnerCtrl(NULL) {}

CExtPopupControlMenuWnd::~CExtPopupControlMenuWnd() {}

CRect CExtPopupControlMenuWnd::GetControlRect() const {
  CRect rcContent;
  GetContentRect(rcContent);
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  CRect rc(rcContent.TopLeft(), m_sizeControl);
  rc.OffsetRect(GetItemsLeftOffset() + rcMargins.left, rcMargins.top);
  if (HasTearOffBar()) rc.OffsetRect(0, GetTearOffBarHeight());
  return rc;
}

HWND CExtPopupControlMenuWnd::GetInnerControl() const {
  return m_hWndInnerCtrl != NULL && ::IsWindow(m_hWndInnerCtrl) ? m_hWndInnerCtrl : NULL;
}

bool CExtPopupControlMenuWnd::IsControlOrDescendant(HWND hWnd) const {
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL || hWnd == NULL) return false;
  for (HWND h = hWnd; h != NULL && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD) != 0;
       h = ::GetParent(h))
    if (h == hWndCtrl) return true;
  return hWnd == hWndCtrl;
}

bool CExtPopupControlMenuWnd::CreatePopupWindow() {
  if (!CExtPopupMenuWnd::CreatePopupWindow()) return false;
  m_rcControl = GetControlRect();
  const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_CREATE);
  m_hWndInnerCtrl = CreateInnerControl(&m_rcControl);
  return true;
}

void CExtPopupControlMenuWnd::RecalcClientLayout() {
  CExtPopupMenuWnd::RecalcClientLayout();
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL) return;
  const CRect rc = GetControlRect();
  if (rc == m_rcControl) return;
  m_rcControl = rc;
  ::SetWindowPos(hWndCtrl, NULL, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  if (IsWindowVisible()) Invalidate(FALSE);
}

CSize CExtPopupControlMenuWnd::CalcWindowSize() const {
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  const INT nShadow = GetShadowSize();
  return CSize(m_sizeControl.cx + rcMargins.left + rcMargins.right + nShadow + GetItemsLeftOffset(),
               m_sizeControl.cy + rcMargins.top + rcMargins.bottom + nShadow);
}

bool CExtPopupControlMenuWnd::AreAllItemsHidden() const { return false; }

void CExtPopupControlMenuWnd::AdjustAnimationType() { SetAnimationType(ANIMATION_INSTANT); }

bool CExtPopupControlMenuWnd::IsSnapshotShadowEnabled() const {
  return g_bControlMenuWithShadows && CExtPopupMenuWnd::IsSnapshotShadowEnabled();
}

bool CExtPopupControlMenuWnd::IsLayeredShadowEnabled() const {
  return g_bControlMenuWithShadows && CExtPopupMenuWnd::IsLayeredShadowEnabled();
}

LRESULT CExtPopupControlMenuWnd::SendToControl(CONTROLINPUTRETRANSLATEINFO& info) const {
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL) return 0;
  return ::SendMessageA(hWndCtrl, g_nMsgControlInputRetranslate, WPARAM(&info), 0);
}

bool CExtPopupControlMenuWnd::IsInputForControl(INT x, INT y) const {
  POINT pt = {x, y};
  ::ClientToScreen(m_hWnd, &pt);
  return IsControlOrDescendant(::WindowFromPoint(pt)) || IsControlOrDescendant(::GetFocus()) ||
         IsControlOrDescendant(::GetCapture());
}

INT CExtPopupControlMenuWnd::ApplyControlSizeLimits() {
  CRect rcM(0, 0, 0, 0);
  GetContentMargins(rcM);
  const INT nShadow = GetShadowSize();
  const CSize sizeWnd = CalcWindowSize();
  const INT L = sizeWnd.cx - m_sizeControl.cx - rcM.right - rcM.left - nShadow;
  const INT T = sizeWnd.cy - m_sizeControl.cy - rcM.bottom - rcM.top - nShadow;
  if (m_sizeControlMin.cx >= 0 && m_sizeControlMin.cy >= 0) {
    const CSize sizeOld = GetResizeMinSize();
    const CSize sizeNew(std::max<INT>(sizeOld.cx, L + m_sizeControlMin.cx) - rcM.right - rcM.left - nShadow,
                        std::max<INT>(sizeOld.cy, T + m_sizeControlMin.cy) - rcM.bottom - rcM.top - nShadow);
    if (sizeNew != sizeOld) SetResizeMinSize(sizeNew);
  }
  if (m_sizeControlMax.cx < 0 || m_sizeControlMax.cy < 0)
    return m_sizeControlMax.cx < 0 ? m_sizeControlMax.cx : m_sizeControlMax.cy;
  const CSize sizeOld = GetResizeMaxSize();
  const CSize sizeNew(std::min<INT>(sizeOld.cx, L + m_sizeControlMax.cx) - rcM.right - rcM.left - nShadow,
                      std::min<INT>(sizeOld.cy, T + m_sizeControlMax.cy) - rcM.bottom - rcM.top - nShadow);
  if (sizeNew == sizeOld) return sizeOld.cx;
  SetResizeMaxSize(sizeNew);
  return sizeNew.cx;
}

void CExtPopupControlMenuWnd::OnResizedBy(INT dx, INT dy) {
  m_sizeControl.cx += dx;
  m_sizeControl.cy += dy;
}

bool CExtPopupControlMenuWnd::CanOpenSubMenu() const { return !IsContextHelpMode() && !IsCustomizeMode(); }

bool CExtPopupControlMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount,
                                             UINT nKeyFlags, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return true;
  if (IsChainAnimating()) return true;
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  INPUT_EVENT_NOTIFICATION notification(this, nVirtualKey, INT(nRepeatCount), INT(nKeyFlags), bNoEat);
  if (notification.NotifyKeyboard()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (GetSafeHwnd() == NULL) return true;
  if (nVirtualKey == VK_ESCAPE && (m_dwControlFlags & 1) != 0) {
    bNoEat = false;
    CExtPopupMenuWnd* pParent = GetParentPopup();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) {
      EndTracking(0);
      return true;
    }
    // Back to the parent menu, its item highlighted but not opened.
    const INT nItem = pParent->GetCurrentItemIndex();
    pParent->MakeKeyboardFocus();
    pParent->ClearCurrentItem(true, true);
    pParent->SetCurrentItem(nItem, false, true);
    return true;
  }
  if (GetInnerControl() == NULL) return false;
  CONTROLINPUTRETRANSLATEINFO info(this, nVirtualKey, nRepeatCount, nKeyFlags, bNoEat);
  return SendToControl(info) != 0;
}

bool CExtPopupControlMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return true;
  if (IsChainAnimating()) return true;
  if (IsResizing()) {
    bNoEat = false;
    return true;
  }
  if (!IsMenuTracking() || g_TrackingState.IsResetting()) return true;
  WHEEL_EVENT_NOTIFICATION notification(this, nMessage, pMHS, bNoEat);
  if (notification.Notify()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (GetInnerControl() == NULL) return true;
  CONTROLINPUTRETRANSLATEINFO info(this, WPARAM(nMessage), LPARAM(pMHS), bNoEat);
  return SendToControl(info) != 0;
}

bool CExtPopupControlMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return false;
  // Input over the control is its own before any menu check, so that a
  // control popup opened from a field keeps its clicks.
  if (IsInputForControl(x, y)) {
    bNoEat = true;
    return false;
  }
  if (IsChainAnimating()) return true;
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (!IsMenuTracking() || g_TrackingState.IsResetting()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseMove()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (GetSafeHwnd() == NULL) return true;
  LRESULT lReply = 0;
  if (GetInnerControl() != NULL) {
    CONTROLINPUTRETRANSLATEINFO info(this, CONTROLINPUTRETRANSLATEINFO::KIND_MOUSE_MOVE, nMessage, x, y, bNoEat);
    lReply = SendToControl(info);
  }
  if (IsInputForControl(x, y)) {
    bNoEat = true;
    return false;
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  if (lReply != 0 || rcClient.PtInRect(CPoint(x, y))) {
    // The menu's own handling covers the tear-off caption, the tip and the
    // cursor over the popup.
    if (HasTearOffBar()) return CExtPopupMenuWnd::OnHookMouseMove(nMessage, x, y, bNoEat);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return lReply != 0;
  }
  CExtPopupMenuWnd* pParent = GetParentPopup();
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ClientToScreen(&pt);
  pParent->ScreenToClient(&pt);
  bool bParentNoEat = false;
  if (pParent->OnHookMouseMove(nMessage, pt.x, pt.y, bParentNoEat) && !bParentNoEat) {
    if (GetSafeHwnd() != NULL) DestroyPopupChain();
    return true;
  }
  return false;
}

bool CExtPopupControlMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return false;
  // Input over the control is its own before any menu check, so that a
  // control popup opened from a field keeps its clicks.
  if (IsInputForControl(x, y)) {
    bNoEat = true;
    return false;
  }
  if (IsChainAnimating()) return true;
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (!IsMenuTracking() || g_TrackingState.IsResetting()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseClick()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (GetSafeHwnd() == NULL) return true;
  if (IsInputForControl(x, y)) {
    bNoEat = true;
    return false;
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  POINT ptScreen = {x, y};
  ClientToScreen(&ptScreen);
  // The button this popup dropped from, when the popup is drawn joined to
  // it: the popup's window covers it, but it is not the control's.
  const bool bInExcludeArea = IsExcludeAreaJoined() && GetExcludeArea().PtInRect(ptScreen);
  if (rcClient.PtInRect(CPoint(x, y)) && !bInExcludeArea) {
    // The tear-off caption and the sizing border are the menu's.
    if (HasTearOffBar() || (GetTrackFlags() & 0x4000000) != 0)
      return CExtPopupMenuWnd::OnHookMouseClick(nMessage, x, y, bNoEat);
    if (GetInnerControl() == NULL) return false;
    CONTROLINPUTRETRANSLATEINFO info(this, CONTROLINPUTRETRANSLATEINFO::KIND_MOUSE_CLICK, nMessage, x, y, bNoEat);
    return SendToControl(info) != 0;
  }
  if (bInExcludeArea && (nMessage == WM_LBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN)) {
    DestroyPopupChain();
    return false;
  }
  CExtPopupMenuWnd* pParent = GetParentPopup();
  if (pParent != NULL && pParent->GetSafeHwnd() != NULL) {
    POINT pt = ptScreen;
    pParent->ScreenToClient(&pt);
    const HWND hWndOwn = m_hWnd;
    if (OnClickOnParentsEditPart(pParent, pt)) return true;
    // This popup may be gone now: nothing of it is used below.
    bool bParentNoEat = false;
    if (pParent->OnHookMouseClick(nMessage, pt.x, pt.y, bParentNoEat) && !bParentNoEat) {
      if (::IsWindow(hWndOwn)) CancelMenuTracking();
      return true;
    }
    return false;
  }
  if (nMessage == WM_LBUTTONUP || nMessage == WM_RBUTTONUP) return true;
  DestroyPopupChain();
  return false;
}

bool CExtPopupControlMenuWnd::OnClickOnParentsEditPart(CExtPopupMenuWnd* pParent, POINT ptParent) {
  const INT nItem = pParent->ItemFromPoint(ptParent);
  if (nItem < 0 || nItem >= pParent->GetItemCount()) return false;
  const MENUITEMDATA& mi = pParent->GetItemAt(nItem);
  if (!mi.IsPopup() || mi.GetSubMenu() != this || !mi.IsInplaceEdit()) return false;
  RECT rcItem = {0, 0, 0, 0};
  pParent->GetItemRect(nItem, rcItem, false);
  if (::IsRectEmpty(&rcItem)) return false;
  const CRect rcEdit = mi.CalcInplaceEditRect(rcItem, pParent->IsRightToLeft());
  if (!rcEdit.PtInRect(ptParent)) return false;
  // The field is edited in its menu: the parent takes the keyboard, its item
  // is selected again without opening (which closes this popup).
  const HWND hWndParent = pParent->GetSafeHwnd();
  pParent->MakeKeyboardFocus();
  pParent->ClearCurrentItem(true, true);
  if (!::IsWindow(hWndParent)) return true;
  pParent->SetCurrentItem(nItem, false, true);
  if (!::IsWindow(hWndParent)) return true;
  const MENUITEMDATA& miNow = pParent->GetItemAt(nItem);
  const HWND hWndEdit = miNow.GetInplaceEditWnd() != NULL ? miNow.GetInplaceEditWnd()->GetSafeHwnd() : NULL;
  if (miNow.IsInplaceEditEnabled() && hWndEdit != NULL && ::IsWindow(hWndEdit)) {
    if (!::IsWindowVisible(hWndEdit))
      ::SetWindowPos(hWndEdit, NULL, rcEdit.left, rcEdit.top, rcEdit.Width(), rcEdit.Height(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    ::SetFocus(hWndEdit);
  }
  const CExtCmdItem* pCmdItem = miNow.GetCmdItem();
  return pCmdItem == NULL || pCmdItem->GetStateFlag0x40();
}

void CExtPopupControlMenuWnd::FreeAnimationFrames() {
  CExtPopupMenuWnd::FreeAnimationFrames();
  if (GetSafeHwnd() == NULL || !IsMenuTracking() || g_TrackingState.GetKeyboardFocusPopup() != this)
    return;
  // Not while a button is held: a press outside would be taken for a drag
  // into the control.
  if (IsKeyDown(VK_LBUTTON) || IsKeyDown(VK_RBUTTON) || IsKeyDown(VK_MBUTTON)) return;
  POINT pt = {0, 0};
  if (!::GetCursorPos(&pt)) return;
  const HWND hWndUnder = ::WindowFromPoint(pt);
  if (!IsControlOrDescendant(hWndUnder) || ::GetCapture() != NULL) return;
  ::ScreenToClient(hWndUnder, &pt);
  ::SendMessageA(hWndUnder, WM_MOUSEMOVE, 0, MAKELPARAM(short(pt.x), short(pt.y)));
}

HWND CExtPopupControlMenuWnd::CreateInnerControl(const RECT* /*prcControl*/) { return NULL; }

LRESULT CExtPopupControlMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY || message == WM_CLOSE) m_hWndInnerCtrl = NULL;
  // An owner-drawn control measures its items while it is being made, before
  // its handle is known here: the child is found by its id, which may be -1.
  if (message == WM_MEASUREITEM && lParam != 0 &&
      reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->CtlType != ODT_MENU) {
    const int nId = int(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->CtlID);
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
      LRESULT lResult = TRUE;
      if (::GetDlgCtrlID(h) == nId && ReflectLastMsg(h, &lResult)) return TRUE;
    }
  }
  return CExtPopupMenuWnd::WindowProc(message, wParam, lParam);
}
