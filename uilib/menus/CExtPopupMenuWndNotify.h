#pragma once
// The records a popup menu sends its command receiver with the registered
// messages of CExtPopupMenuWnd (each message's number is in the static
// member of the same name, registered once under its class-qualified name):
//   PREPARE_MENU_NOTIFICATION      g_nMsgPrepareMenu, g_nMsgPrepareOneMenuLevel
//   ITEM_COVERING_EVENT            g_nMsgItemCoveringNotification
//   RIBBON_FILE_BUTTON_INVOCATION  g_nMsgRibbonFileMenuButtonInvocation
// The records of a paint pass are in CExtPopupMenuWnd.h, the input records
// (CExtPopupBaseWnd::INPUT_EVENT_NOTIFICATION and WHEEL_EVENT_NOTIFICATION)
// in CExtPopupBaseWnd.h.
//
// Every record is built on the sender's stack and lives only during the
// send; the receiver answers by setting the reply bits named in each record.
// A receiver that is not a window is skipped: the record keeps its entry
// values.
//
// Included at the end of CExtPopupMenuWnd.h; do not include it directly.

class CExtBarButton;

// Sent before a popup is shown: once with g_nMsgPrepareMenu for a top-level
// popup, then with g_nMsgPrepareOneMenuLevel for it and for every sub-menu
// as it opens. WPARAM the record, LPARAM the popup.
struct CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION {
  enum : BYTE {
    // Set by the receiver after editing the items: they are measured again
    // and the update pass runs.
    FLAG_ITEMS_CHANGED = 0x01,
    // Set by the receiver: the popup is not shown.
    FLAG_CANCEL = 0x02,
    // Set by the sender for g_nMsgPrepareOneMenuLevel.
    FLAG_ONE_LEVEL = 0x04,
  };

  BYTE m_nFlags;
  CExtPopupMenuWnd* m_pPopup;

  PREPARE_MENU_NOTIFICATION(CExtPopupMenuWnd* pPopup, bool bOneLevel)
      : m_nFlags(bOneLevel ? BYTE(FLAG_ONE_LEVEL) : BYTE(0)), m_pPopup(pPopup) {}
  bool IsItemsChanged() const { return (m_nFlags & FLAG_ITEMS_CHANGED) != 0; }
  bool IsCancelled() const { return (m_nFlags & FLAG_CANCEL) != 0; }
  // Sends the record with the message that fits it to the receiver; the
  // answer is in the bits.
  void Notify(HWND hWndReceiver);
};

// An item was highlighted (state 1), hovered before its sub-menu opens
// (state 2) or lost its highlight (state 0); or, sent by a tool-bar button,
// the button is about to be covered by its menu (state non-zero). WPARAM
// the record.
struct CExtPopupMenuWnd::ITEM_COVERING_EVENT {
  enum : INT { STATE_REMOVED = 0, STATE_HIGHLIGHTED = 1, STATE_HOVERED = 2 };
  enum : BYTE {
    // Given by the sender of a highlight: its sub-menu opens, with the
    // sub-menu's first item highlighted.
    FLAG_OPEN_SUBMENU = 0x01,
    FLAG_SELECT_FIRST = 0x02,
    // Set by the receiver: the popup shows no hover tips.
    FLAG_SUPPRESS_TIPS = 0x04,
  };

  CExtPopupMenuWnd* m_pPopup;   // NULL when a tool-bar button sends it
  CExtBarButton* m_pBarButton;  // NULL when a popup sends it
  INT m_nItemIndex;             // -1 for a tool-bar button
  INT m_nState;
  BYTE m_nFlags;

  ITEM_COVERING_EVENT(CExtPopupMenuWnd* pPopup, INT nItemIndex, INT nState, BYTE nFlags = 0)
      : m_pPopup(pPopup),
        m_pBarButton(NULL),
        m_nItemIndex(nItemIndex),
        m_nState(nState),
        m_nFlags(nFlags) {}
  ITEM_COVERING_EVENT(CExtBarButton* pBarButton, bool bCovered)
      : m_pPopup(NULL),
        m_pBarButton(pBarButton),
        m_nItemIndex(-1),
        m_nState(bCovered ? 1 : 0),
        m_nFlags(0) {}
  bool IsTipsSuppressed() const { return (m_nFlags & FLAG_SUPPRESS_TIPS) != 0; }
  // A popup sends to its receiver, except in context-help and customize
  // mode; a tool-bar button to its bar's frame (or the bar's parent). True
  // when it was sent.
  bool Notify();
};

// A bottom button of a ribbon application menu was clicked (the menu is
// already closed). Sent to the receiver, then, when that one did not
// handle it, to the second notification window. WPARAM the record.
struct CExtPopupMenuWnd::RIBBON_FILE_BUTTON_INVOCATION {
  enum : BYTE { FLAG_HANDLED = 0x01 };

  UINT m_nButton;  // RIBBON_FILE_BUTTON_QUERY::BUTTON_OPTIONS or BUTTON_EXIT
  HWND m_hWndCmdReceiver;
  HWND m_hWndNotify;
  BYTE m_nFlags;

  RIBBON_FILE_BUTTON_INVOCATION(UINT nButton, HWND hWndCmdReceiver, HWND hWndNotify)
      : m_nButton(nButton),
        m_hWndCmdReceiver(hWndCmdReceiver),
        m_hWndNotify(hWndNotify),
        m_nFlags(0) {}
  // True when one of the two handled it.
  bool Notify();
};
