#pragma once
// The library's popup menus:
//   CExtPopupMenuWnd                the popup menu: items built from a menu
//                                   handle or inserted one by one, shown at
//                                   a point and tracked through the thread's
//                                   input hooks while the caller goes on
//   CExtPopupMenuWnd::MENUITEMDATA  one entry of it (a command, a separator
//                                   or a sub-menu)
//   CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY
//                                   the question a ribbon application menu
//                                   asks about its bottom buttons
//   CExtMenuTrackingState           the one record of the menu being tracked
//
// A caller allocates the popup, names its command receiver (InitTopLevel),
// fills it (BuildFromMenu, InsertItemData) and tracks it (TrackAtPoint). Once
// tracking has started the tracking state owns the popup: it deletes it when
// the menu closes. When TrackAtPoint fails the popup stays the caller's to
// delete.
//
// A chosen command reaches the receiver posted: WM_SYSCOMMAND with the cursor
// position for the window-menu commands (0xF000-0xF1EF), WM_COMMAND for the
// others.
//
// FIXME: this is the first, plain popup menu: one level of text items drawn in
// the system's menu colours, keyboard navigation (arrows, Home, End, Enter,
// Esc, mnemonics) and mouse selection, placement inside the monitor's work
// area. Opening sub-menus, icons, the painter's menu drawing, animation,
// shadows, interface sounds, tear-off and the menu notifications come with
// the popup-menu work.

#include "classlib/CArray.h"
#include "classlib/CMenu.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

class CExtPopupMenuTipWnd;
class CExtPopupMenuWnd;

// CExtMenuTrackingState ---------------------------------------------------------

class CExtMenuTrackingState {
 public:
  CExtMenuTrackingState();
  ~CExtMenuTrackingState();
  CExtMenuTrackingState(const CExtMenuTrackingState&) = delete;
  CExtMenuTrackingState& operator=(const CExtMenuTrackingState&) = delete;

// Attributes
  bool IsVacant() const { return m_pTopMenu == NULL; }
  bool IsResetting() const { return m_bResetting; }
  CExtPopupMenuWnd* GetTopMenu() const { return m_pTopMenu; }

// Operations
  // Makes pMenu the tracked menu (the state owns it from now on); the
  // previous one is reset first.
  void SetTopMenu(CExtPopupMenuWnd* pMenu, UINT* pResultCmdID);
  // Closes and deletes the tracked menu, if any.
  void Reset();
  // Writes the command that ended the menu for the caller who asked.
  void SetResult(UINT nCmdID);
  // Stops tracking pMenu without closing it (its window is going).
  void Forget(CExtPopupMenuWnd* pMenu);
  // The one balloon tip that controls share, made on first use; owned here.
  CExtPopupMenuTipWnd* GetSharedTip();

 private:
  CExtPopupMenuTipWnd* m_pSharedTip;
  CExtPopupMenuWnd* m_pTopMenu;
  UINT* m_pResultCmdID;
  bool m_bResetting;
};

// CExtPopupMenuWnd --------------------------------------------------------------

class CExtPopupMenuWnd : public CExtPopupBaseWnd {
  DECLARE_DYNCREATE(CExtPopupMenuWnd)

 public:
  // Track flags. The low nibble places the menu against the point: 1 to the
  // right, 3 to the left, 4 below, 6 above.
  enum : DWORD {
    TMF_ALIGN_MASK = 0x0000000F,
    TMF_SELECT_ANY = 0x00000040,  // highlight the first selectable item
    TMF_DO_MODAL = 0x00000080,    // return only when the menu has closed
    TMF_NO_CMD_UI = 0x00000200,   // only write the chosen id, deliver nothing
    TMF_NO_SNAPSHOT_SHADOW = 0x00001000,
    TMF_FORCE_EXPAND_EFFECT = 0x00100000,
    // A ribbon application menu; only a top-level popup reports it.
    TMF_RIBBON_APP_MENU = 0x00200000,
    TMF_NO_LAYERED_SHADOW = 0x02000000,
    TMF_RESIZABLE = 0x04000000,
    TMF_RESIZABLE_VERT_ONLY = 0x08000000,
  };

  // A text without "&" takes its first letter as mnemonic (0 by default).
  static BYTE g_bFirstLetterMnemonic;
  // Icons are measured and drawn at twice their size (0 by default).
  static BYTE g_bUseLargeIcons;
  // Shadows on popups at all (1 by default).
  static BYTE g_bShowMenuShadows;
  // The layered-window entry points, bound at program start; null where the
  // system lacks them (popups then fall back to snapshot shadows).
  static CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes
      g_pfnSetLayeredWindowAttributes;
  static CExtPaintManagerHolder::PFN_UpdateLayeredWindow g_pfnUpdateLayeredWindow;

  // One menu entry (CExtPopupMenuWndItem.h).
  class MENUITEMDATA;

  // Sent to the owner of a ribbon application menu for each of its two
  // bottom buttons, to measure it (no device context) or to paint it.
  struct RIBBON_FILE_BUTTON_QUERY {
    enum : UINT { BUTTON_OPTIONS = 0x400000, BUTTON_EXIT = 0x800000 };
    enum : BYTE { FLAG_HOVER = 0x01, FLAG_PRESSED = 0x02, FLAG_ANSWERED = 0x04 };

    CExtPopupMenuWnd* m_pPopup;
    UINT m_nButton;
    CDC* m_pDC;  // null when only measuring
    INT m_nWidth;  // out when measuring: the width the receiver wants
    CRect m_rcButton;  // where the button is painted
    BYTE m_nFlags;  // the receiver sets FLAG_ANSWERED
    CExtCmdIcon m_icon;  // the receiver may fill both
    CString m_sText;

    RIBBON_FILE_BUTTON_QUERY(CExtPopupMenuWnd* pPopup, UINT nButton, CDC* pDC,
                             const RECT& rcButton, bool bHover, bool bPressed);
  };

  CExtPopupMenuWnd();
  virtual ~CExtPopupMenuWnd();

// Attributes
  CExtPopupMenuWnd* GetParentPopup() const { return m_pWndParentMenu; }
  bool IsTopLevel() const { return (m_nPopupFlags & POPUP_TOP_LEVEL) != 0; }
  HWND GetCmdReceiverHWND() const { return m_hWndCmdReceiver; }
  // The highlighted item, -1 for none.
  INT GetCurrentItemIndex() const { return m_nCurIndex; }

// Operations: building
  // Makes an empty top-level popup for the receiver; false when it is a
  // sub-menu or already shown.
  bool InitTopLevel(HWND hWndCmdReceiver);
  // Copies the record in at the position (negative: appended); a sub-menu
  // record's child gets this popup as parent.
  void InsertItemData(INT nPos, const MENUITEMDATA& mi);
  // Appends the items of pMenu (of its first sub-menu when bPopupMenu),
  // registering their commands in the command profile bound to the receiver
  // unless bNoRefToCmdMngr. False for a missing menu.
  virtual bool BuildFromMenu(HWND hWndCmdRecv, CMenu* pMenu, bool bPopupMenu = true,
                             bool bTopLevel = true, bool bNoRefToCmdMngr = false);

// CExtPopupBaseWnd overrides
  virtual bool IsRightToLeft() const;
  virtual bool HasDefaultPaintCallback() const;
  // The forced expand effect replaces the chosen one.
  virtual void AdjustAnimationType();
  // Not with track flag 0x1000 (snapshot) or 0x2000000 (layered).
  virtual bool IsSnapshotShadowEnabled() const;
  virtual bool IsLayeredShadowEnabled() const;
  // Composes the frames of the opening and expanding effects.
  virtual void PaintWithAnimation(CDC& dc);
  virtual void GetContentRect(RECT& rcContent) const;

// Overrideables
  virtual DWORD GetTrackFlags() const;
  virtual void SetTrackFlags(DWORD dwTrackFlags);

// Overrideables: items (an index out of range is ignored; getters then
// answer false, 0, null, an empty text or the shared empty icon)
  virtual INT GetItemCount() const;
  // Throws the invalid-argument exception for an index out of range.
  virtual MENUITEMDATA& GetItemAt(INT nIndex);
  const MENUITEMDATA& GetItemAt(INT nIndex) const;
  virtual UINT GetItemCmdID(INT nIndex) const;
  virtual CExtCmdIcon& GetItemIcon(INT nIndex);
  virtual CString GetItemText(INT nIndex) const;
  virtual CString GetItemAccelText(INT nIndex) const;
  // Splits the text at a TAB and measures the item again.
  virtual bool SetItemText(INT nIndex, LPCTSTR lpszText);
  virtual bool SetItemAccelText(INT nIndex, LPCTSTR lpszText);
  virtual bool SetItemIcon(INT nIndex, const CExtCmdIcon& icon);
  // The child of a sub-menu item, else null.
  virtual CExtPopupMenuWnd* GetItemSubMenu(INT nIndex);
  virtual const CExtPopupMenuWnd* GetItemSubMenuConst(INT nIndex) const;
  virtual bool IsItemRowEnd(INT nIndex) const;
  virtual void SetItemRowEnd(INT nIndex, bool bOn = true);
  virtual bool IsItemCompact(INT nIndex) const;
  virtual void SetItemCompact(INT nIndex, bool bOn = true);
  virtual bool IsItemEnabled(INT nIndex) const;
  virtual void EnableItem(INT nIndex, bool bEnable = true);
  virtual bool IsItemDefault(INT nIndex) const;
  virtual void SetItemDefault(INT nIndex, bool bOn = true);
  // The forced default marker sets the default bit with it.
  virtual bool IsItemForcedDefault(INT nIndex) const;
  virtual void SetItemForcedDefault(INT nIndex, bool bOn = true);
  virtual bool IsItemForceEnabled(INT nIndex) const;
  virtual void SetItemForceEnabled(INT nIndex, bool bOn = true);
  // Gives every command item the receiver; sub-menus pass it on to their
  // children (one level only with bNoRecursion).
  virtual void SetItemsCmdReceiver(HWND hWndCmdReceiver, bool bNoRecursion = false);
  // The first index after nStartIndex (from 0 when negative) with the id;
  // -1 when none.
  virtual INT FindItemByCmdID(UINT nCmdID, INT nStartIndex = -1) const;
  // Exact, case-sensitive text (mnemonic marker included) after nAfter,
  // wrapping round only for a positive nAfter; -1 when none.
  virtual INT FindItemByText(LPCTSTR lpszText, INT nAfter = -1) const;
  // A displayed, enabled item with the mnemonic after nAfter, wrapping
  // round; "0" never matches; -1 when none.
  virtual INT FindItemByMnemonic(TCHAR chrMnemonic, INT nAfter = -1) const;
  // No item is displayed and none is a command with a click callback.
  virtual bool AreAllItemsHidden() const;

  // Track flag 0x100000 on this popup or on a parent popup.
  virtual bool IsExpandEffectForced() const;
  // Shows the menu at the point (screen) and returns at once, unless
  // TMF_DO_MODAL is given; false when it could not be shown (the caller then
  // deletes the popup).
  virtual bool TrackAtPoint(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude = NULL,
                            LPVOID pCbPaintCombinedCookie = NULL,
                            PFN_PAINT_COMBINED pCbPaintCombinedContent = NULL,
                            UINT* pResultCmdID = NULL, bool bCookieIsObject = false);
  // Ends the menu with a command (0: none) and closes it.
  virtual void EndTracking(UINT nCmdID);

  static bool IsMenuTracking();
  static void CancelMenuTracking();
  // Whether the two windows belong to one window tree (the same root
  // window); optionally both enabled, both visible, and no menu tracked.
  static bool AreWindowsRelated(HWND hWnd1, HWND hWnd2, bool bEnabled = false,
                                bool bVisible = false, bool bNoMenu = false);

  // Notifications a popup sends its command receiver, registered once under
  // their class-qualified names. Controls that open menus pass them on to
  // their parents.
  static const UINT g_nMsgPrepareMenu;
  static const UINT g_nMsgPopupNext;
  static const UINT g_nMsgPopupPrev;
  static const UINT g_nMsgNotifyMenuExpanded;
  static const UINT g_nMsgNotifyMenuClosed;
  static const UINT g_nMsgPopupDrawItem;
  static const UINT g_nMsgPopupDrawLeftArea;

  static CExtMenuTrackingState g_TrackingState;

  // The library's own paint callback for a popup joined to an item of its
  // parent popup.
  static void PaintCombinedItem(LPVOID pCookie, CDC& dc,
                                CExtPopupBaseWnd& popup,
                                const RECT& rcExcludeArea, INT nJointSide);

// Implementation
  // Input routed from the thread hooks while this menu is tracked; true eats.
  bool OnHookKey(UINT nVirtualKey, bool bKeyUp);
  bool OnHookMouseClick(UINT nMessage, POINT ptScreen);
  bool OnHookMouseMove(POINT ptScreen);
  // The item under a point of the client area, -1 for none.
  INT ItemFromPoint(POINT ptClient) const;
  RECT GetItemRect(INT nIndex) const;

 protected:
  enum : BYTE { POPUP_TOP_LEVEL = 0x01 };

  // The item at the index, or null outside the items.
  MENUITEMDATA* ItemOrNull(INT nIndex);
  const MENUITEMDATA* ItemOrNull(INT nIndex) const;
  // Deletes the sub-menus and the records.
  void RemoveAllItems();
  void RefreshSystemCommandStates();
  // Measures the items and sets their rectangles; the client size.
  CSize LayoutItems(HFONT hFont);
  void SetCurrentItem(INT nIndex);
  INT NextSelectableItem(INT nFrom, INT nStep) const;
  void PaintMenu(CDC& dc);

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  friend class CExtMenuTrackingState;
  BYTE m_nPopupFlags;
  DWORD m_dwTrackFlags;
  HWND m_hWndCmdReceiver;
  CExtPopupMenuWnd* m_pWndParentMenu;
  // The client area the items are laid out in.
  CRect m_rcContent;
  CArray<MENUITEMDATA, const MENUITEMDATA&> m_arrItems;
  INT m_nCurIndex;
  bool m_bEnded;
  bool m_bTracked;  // the tracking state owns this object
  HFONT m_hFont;
};

#include "uilib/menus/CExtPopupMenuWndItem.h"
