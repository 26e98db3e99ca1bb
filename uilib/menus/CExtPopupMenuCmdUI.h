#pragma once
// CExtPopupMenuWnd::CExtPopupMenuCmdUI: the update-command-UI record of a
// popup menu's update pass. The class library's routing hands it to the
// receiver's update handlers, whose calls change the current item: its
// enabled, checked and radio bits and its text.
//
// Included at the end of CExtPopupMenuWnd.h; do not include it directly.

#include "classlib/CCmdTarget.h"

class CExtPopupMenuWnd::CExtPopupMenuCmdUI : public CCmdUI {
 public:
  CExtPopupMenuCmdUI(CExtPopupMenuWnd* pPopup, HWND hWndCmdReceiver);

  // Makes the item at the index current and takes its command id; a bound
  // command outside the window-menu range refreshes its accelerator text
  // and mnemonic from its command item and is measured again. Throws the
  // invalid-argument exception for an index outside the items.
  void SetIndex(UINT nIndex);
  MENUITEMDATA* GetItem() const { return m_pItem; }
  CExtPopupMenuWnd* GetPopup() const { return m_pPopup; }
  HWND GetCmdReceiverHWND() const { return m_hWndCmdReceiver; }

// CCmdUI overrides
  // A sub-menu without a command item is left alone; an item that is
  // enabled whatever the handlers say stays enabled.
  void Enable(BOOL bOn = TRUE) override;
  // Neither changes a sub-menu.
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  // NULL is ignored; the item's customize node takes the text as its menu
  // and toolbar text.
  void SetText(LPCSTR lpszText) override;

 private:
  HWND m_hWndCmdReceiver;
  CExtPopupMenuWnd* m_pPopup;
  MENUITEMDATA* m_pItem;
};
