// The registered messages of popup menus and the senders of their records.

#include "classlib/CFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

// The messages themselves are registered with the subsystem's other objects
// (CExtPopupMenuSubsystem.cpp).

namespace {

bool IsWindowHandle(HWND hWnd) { return hWnd != NULL && ::IsWindow(hWnd); }

// The receiver of a popup's input records: only a popup menu sends, and
// only to a receiver that is a window.
HWND InputReceiverOf(CExtPopupBaseWnd* pPopup) {
  if (pPopup == NULL || !pPopup->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) return NULL;
  const HWND hWnd = static_cast<CExtPopupMenuWnd*>(pPopup)->GetCmdReceiverHWND();
  return IsWindowHandle(hWnd) ? hWnd : NULL;
}

}  // namespace

// CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION -----------------------------------------

bool CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION::Notify(UINT nRegisteredMessage) {
  const HWND hWndReceiver = InputReceiverOf(m_pPopup);
  if (hWndReceiver == NULL) return false;
  m_nFlags &= BYTE(~FLAG_HANDLED);
  ::SendMessageA(hWndReceiver, nRegisteredMessage, reinterpret_cast<WPARAM>(this), 0);
  return (m_nFlags & FLAG_HANDLED) != 0;
}

bool CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION::NotifyKeyboard() {
  return Notify(g_nMsgTranslateKeyboardEvent);
}

bool CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION::NotifyMouseClick() {
  return Notify(g_nMsgTranslateMouseClickEvent);
}

bool CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION::NotifyMouseMove() {
  return Notify(g_nMsgTranslateMouseMoveEvent);
}

bool CExtPopupBaseWnd::WHEEL_EVENT_NOTIFICATION::Notify() {
  const HWND hWndReceiver = InputReceiverOf(m_pPopup);
  if (hWndReceiver == NULL) return false;
  m_nFlags &= BYTE(~FLAG_HANDLED);
  ::SendMessageA(hWndReceiver, g_nMsgTranslateMouseWheelEvent, reinterpret_cast<WPARAM>(this),
                 0);
  return (m_nFlags & FLAG_HANDLED) != 0;
}

// CExtPopupMenuWnd records ----------------------------------------------------------------

void CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION::Notify(HWND hWndReceiver) {
  m_nFlags &= BYTE(~(FLAG_ITEMS_CHANGED | FLAG_CANCEL));
  if (!IsWindowHandle(hWndReceiver)) return;
  const UINT nMessage =
      (m_nFlags & FLAG_ONE_LEVEL) != 0 ? g_nMsgPrepareOneMenuLevel : g_nMsgPrepareMenu;
  ::SendMessageA(hWndReceiver, nMessage, reinterpret_cast<WPARAM>(this),
                 reinterpret_cast<LPARAM>(m_pPopup));
}

bool CExtPopupMenuWnd::ITEM_COVERING_EVENT::Notify() {
  HWND hWndTarget = NULL;
  if (m_pPopup != NULL) {
    if (m_pPopup->IsContextHelpMode() || m_pPopup->IsCustomizeMode()) return false;
    hWndTarget = m_pPopup->GetCmdReceiverHWND();
  } else if (m_pBarButton != NULL) {
    CExtToolControlBar* pBar = m_pBarButton->GetBarOf();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
    // A bar busy resizing a row, moving a splitter or being dragged hears
    // nothing.
    if ((pBar->GetTrackingFlags() & (CExtControlBar::TRACK_ROW_RESIZE | CExtControlBar::TRACK_SPLITTER |
                                     CExtControlBar::TRACK_DRAG)) != 0)
      return false;
    CFrameWnd* pFrame = pBar->GetParentFrame();
    hWndTarget = pFrame != NULL ? pFrame->GetSafeHwnd() : ::GetParent(pBar->GetSafeHwnd());
  }
  if (!IsWindowHandle(hWndTarget)) return false;
  ::SendMessageA(hWndTarget, g_nMsgItemCoveringNotification, reinterpret_cast<WPARAM>(this), 0);
  return true;
}

bool CExtPopupMenuWnd::RIBBON_FILE_BUTTON_INVOCATION::Notify() {
  for (HWND hWnd : {m_hWndCmdReceiver, m_hWndNotify}) {
    if (!IsWindowHandle(hWnd)) continue;
    ::SendMessageA(hWnd, g_nMsgRibbonFileMenuButtonInvocation, reinterpret_cast<WPARAM>(this), 0);
    if ((m_nFlags & FLAG_HANDLED) != 0) return true;
  }
  return false;
}
