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
//   CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION and the other records of
//                                   the menu's notifications
//                                   (CExtPopupMenuWndNotify.h)
//
// A caller allocates the popup, names its command receiver (InitTopLevel),
// fills it (BuildFromMenu, InsertItemData) and tracks it (TrackAtPoint). Once
// tracking has started the tracking state owns the popup: it deletes it when
// the menu closes. When TrackAtPoint fails the popup stays the caller's to
// delete.
//
// A chosen command reaches the receiver posted: WM_SYSCOMMAND with the cursor
// position for the window-menu commands (0xF000-0xF1EF), WM_COMMAND for the
// others. While a menu is shown the tracking state (CExtMenuTrackingState.h)
// holds thread hooks that hand the thread's input to the menu.
//
// FIXME: this is the first, plain popup menu: one level of text items drawn in
// the system's menu colours, keyboard navigation (arrows, Home, End, Enter,
// Esc, mnemonics) and mouse selection, placement inside the monitor's work
// area. Opening sub-menus, icons, the painter's menu drawing, animation,
// shadows, interface sounds, tear-off and the menu notifications come with
// the popup-menu work.

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CMenu.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

class CExtCustomizeSite;

// CExtPopupMenuWnd --------------------------------------------------------------

class CExtPopupMenuWnd : public CExtPopupBaseWnd {
  DECLARE_DYNCREATE(CExtPopupMenuWnd)

 public:
  // Track flags. The low nibble places the menu against the exclude
  // rectangle: 1 to the right, 2 centred horizontally on the point, 3 to the
  // left, 4 below, 5 centred vertically on the point, 6 above.
  enum : DWORD {
    TMF_ALIGN_MASK = 0x0000000F,
    TMF_COMBINE = 0x00000010,             // joined to the exclude area
    TMF_COMBINE_BY_PAINTER = 0x00000020,  // joined when the painter says so
    TMF_SELECT_ANY = 0x00000040,  // highlight the first selectable item
    TMF_DO_MODAL = 0x00000080,    // return only when the menu has closed
    TMF_SHOW_ALL = 0x00000100,    // rarely used items are not hidden
    TMF_NO_CMD_UI = 0x00000200,   // only write the chosen id, deliver nothing
    TMF_NO_UPDATE_CMD_UI = 0x00000400,
    TMF_OWNER_DRAW_ITEMS = 0x00000800,  // items are offered to the receiver
    TMF_NO_SNAPSHOT_SHADOW = 0x00001000,
    TMF_CONTEXT_HELP = 0x00002000,
    TMF_CUSTOMIZE = 0x00004000,
    TMF_NO_ANIMATION = 0x00008000,
    TMF_ROW_LAYOUT = 0x00010000,
    TMF_ROW_LAYOUT_THEMED = 0x00020000,
    TMF_TEAR_OFF = 0x00040000,
    // Nested: the tracking state is left alone and the popup is its own
    // keyboard focus.
    TMF_NESTED = 0x00080000,
    TMF_FORCE_EXPAND_EFFECT = 0x00100000,
    // A ribbon application menu; only a top-level popup reports it.
    TMF_RIBBON_APP_MENU = 0x00200000,
    TMF_RIBBON_OPTIONS_BUTTON = 0x00400000,
    TMF_RIBBON_EXIT_BUTTON = 0x00800000,
    TMF_NO_FADE_OUT = 0x01000000,
    TMF_NO_LAYERED_SHADOW = 0x02000000,
    TMF_RESIZABLE = 0x04000000,
    TMF_RESIZABLE_VERT_ONLY = 0x08000000,
  };

  // The popup's own timers (the base's are in CExtPopupBaseWnd).
  enum : UINT_PTR {
    ID_TIMER_OPEN_SUBMENU = 667,
    ID_TIMER_AUTO_SCROLL = 668,
    ID_TIMER_EXPAND_HOVER = 670,
    ID_TIMER_FADE_OUT = 674,
  };

  // Shadows on popups at all (1 by default).
  static BYTE g_bShowMenuShadows;
  // The layered-window entry points, bound at program start; null where the
  // system lacks them (popups then fall back to snapshot shadows).
  static CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes
      g_pfnSetLayeredWindowAttributes;
  static CExtPaintManagerHolder::PFN_UpdateLayeredWindow g_pfnUpdateLayeredWindow;

  // One menu entry; the popup keeps its items by value, in display order.
  class MENUITEMDATA {
   public:
    // Command id of a sub-menu item; 0 is a separator.
    enum : UINT { ID_SUBMENU = 0xFFFFFFFF };

    explicit MENUITEMDATA(CExtPopupMenuWnd* pOwner = NULL);
    MENUITEMDATA(const MENUITEMDATA& other);
    MENUITEMDATA& operator=(const MENUITEMDATA& other);
    ~MENUITEMDATA();

  // Attributes
    UINT GetCmdID() const { return m_nCmdID; }
    void SetCmdID(UINT nCmdID) { m_nCmdID = nCmdID; }
    bool IsSeparator() const { return m_nCmdID == 0; }
    bool IsPopup() const { return m_nCmdID == ID_SUBMENU; }
    LPCTSTR GetText() const { return m_sText; }
    void SetText(LPCTSTR lpszText) { m_sText = lpszText != NULL ? lpszText : ""; }
    // The shortcut text shown right-aligned.
    LPCTSTR GetAccelText() const { return m_sAccelText; }
    void SetAccelText(LPCTSTR lpszText) { m_sAccelText = lpszText != NULL ? lpszText : ""; }
    // Separators are never enabled.
    bool IsEnabled() const { return !IsSeparator() && (m_nFlags2 & FLAG2_ENABLED) != 0; }
    void Enable(bool bEnable);
    // The child popup of a sub-menu item; the item's popup owns it.
    CExtPopupMenuWnd* GetSubMenu() const { return m_pSubMenu; }
    void SetSubMenu(CExtPopupMenuWnd* pSubMenu);
    // Width of the icon and check column; the layout makes it equal over the
    // menu.
    INT GetIconAreaWidth() const { return m_nIconAreaWidth; }
    void SetIconAreaWidth(INT nWidth) { m_nIconAreaWidth = nWidth; }
    // A compact item is drawn as a tool-bar-like button without the icon
    // column (row layout).
    bool IsCompact() const { return (m_nFlags1 & FLAG1_COMPACT) != 0; }
    void SetCompact(bool bCompact);
    // The item's rectangle in the popup's client area from the last layout;
    // empty before.
    const RECT& GetOuterRect() const { return m_rcOuter; }
    CExtPopupMenuWnd* GetOwner() const { return m_pOwner; }

   private:
    enum : BYTE { FLAG1_COMPACT = 0x10 };
    enum : BYTE { FLAG2_ENABLED = 0x40 };
    friend class CExtPopupMenuWnd;

    CExtPopupMenuWnd* m_pSubMenu;
    UINT m_nCmdID;
    CString m_sText;
    CString m_sAccelText;
    RECT m_rcOuter;
    INT m_nIconAreaWidth;
    BYTE m_nFlags1;
    BYTE m_nFlags2;
    CExtPopupMenuWnd* m_pOwner;
  };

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

  // The records of the menu's notifications (CExtPopupMenuWndNotify.h).
  struct PREPARE_MENU_NOTIFICATION;
  struct ITEM_PAINT_REQUEST;
  struct LEFT_AREA_PAINT_REQUEST;
  struct BACKGROUND_PAINT_REQUEST;
  struct ITEM_COVERING_EVENT;
  struct RIBBON_FILE_BUTTON_INVOCATION;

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
  // A popup that fades out starts its fade here; the fade's last step
  // destroys the window.
  virtual BOOL DestroyWindow();
  // Only where the forced expand effect is asked for (0x100000 here or on a
  // parent popup), layered windows exist and no focus change runs.
  virtual bool IsFadeOutEnabled() const;
  // Track flags 0x4000 and 0x2000, else the parent popup's answer.
  virtual bool IsCustomizeMode() const;
  virtual bool IsContextHelpMode() const;
  virtual bool IsRightToLeft() const;
  virtual bool HasDefaultPaintCallback() const;
  // The forced expand effect replaces the chosen one.
  virtual void AdjustAnimationType();
  // Not with track flag 0x1000 (snapshot) or 0x2000000 (layered).
  virtual bool IsSnapshotShadowEnabled() const;
  virtual bool IsLayeredShadowEnabled() const;
  // Composes the frames of the opening and expanding effects.
  virtual void PaintWithAnimation(CDC& dc);
  // Names the popup the tracking state's animating popup while it animates.
  virtual void StartAnimation();
  // When the opening animation ends: repaints, takes the keyboard focus and
  // shows the layered shadow.
  virtual void FreeAnimationFrames();
  virtual void GetContentRect(RECT& rcContent) const;

// Overrideables
  virtual DWORD GetTrackFlags() const;
  virtual void SetTrackFlags(DWORD dwTrackFlags);
  virtual INT GetItemCount() const;
  // Throws the invalid-argument exception for an index out of range.
  virtual MENUITEMDATA& GetItemAt(INT nIndex);
  // 0 for an index out of range.
  virtual UINT GetItemCmdID(INT nIndex) const;
  virtual CString GetItemText(INT nIndex) const;
  virtual bool IsItemEnabled(INT nIndex) const;
  virtual void EnableItem(INT nIndex, bool bEnable = true);
  // Track flag 0x100000 on this popup or on a parent popup.
  virtual bool IsExpandEffectForced() const;
  // The window size before placement, and the window rectangle (screen)
  // that the placement gives for the track point and exclude rectangle.
  virtual CSize CalcWindowSize();
  virtual CRect CalcWindowPlacement();
  // Whether the two windows belong to one window tree (the same root
  // window); optionally both enabled, both visible, and no menu tracked.
  static bool AreWindowsRelated(HWND hWnd1, HWND hWnd2, bool bEnabled = false,
                                bool bVisible = false, bool bNoMenu = false);

// Tracking (CExtPopupMenuWndTracking.cpp)
  // The one tracking state of the process.
  static CExtMenuTrackingState g_TrackingState;
  // A button message that closes the menu because it lies outside every
  // popup is eaten, except client-area button presses (1).
  static BYTE g_bSwallowClosingMouseMessage;
  // The pumps of a reset and of the modal loop run idle processing too (0).
  static BYTE g_bRunIdleAfterPump;
  // Milliseconds that must pass between two key presses the menu takes (20),
  // and the tick count of the last one taken.
  static INT g_nKeyRepeatMinTime;
  static INT g_nLastKeyClock;
  // The fade-out of a closing menu: steps and milliseconds per step (8, 20),
  // copied by each popup when it is constructed.
  static INT g_nFadeOutStepCount;
  static INT g_nFadeOutStepTime;

  // True while a top menu is set, also while it is being reset.
  static bool IsMenuTracking();
  // The top menu while its window is alive, else NULL.
  static CExtPopupMenuWnd* GetTrackedMenu();
  // Closes the tracked menu, unless a reset runs.
  static void CancelMenuTracking();
  // Dispatches every message waiting in the thread's queue (without ever
  // waiting for one), then, with bRunIdle, the thread's idle processing.
  // False when the application quits: WM_QUIT was taken and posted again.
  static bool PumpPendingMessages(bool bRunIdle = false);
  // The same, stopping as soon as the watched window (unless NULL) is gone.
  static bool PumpPendingMessagesWhile(bool bRunIdle, HWND hWndWatched);
  // Alt is held for the key message (bit 29 of its flags), or any Alt, Ctrl
  // or Shift key is down.
  static bool IsKeyModifierActive(LPARAM lKeyFlags);
  static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);

  virtual CExtMenuTrackingState* GetTrackingState() const;
  // Shows the menu at the point (screen; x and y of -1 take the cursor
  // position unless 0x100000 is given) or beside the exclude rectangle, and
  // returns at once, unless TMF_DO_MODAL is given. The tracking state owns
  // the popup from now on; false when it could not be shown, or a reset was
  // running: the popup then stays the caller's to delete.
  virtual bool TrackAtPoint(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude = NULL,
                            LPVOID pCbPaintCombinedCookie = NULL,
                            PFN_PAINT_COMBINED pCbPaintCombinedContent = NULL,
                            UINT* pResultCmdID = NULL, bool bCookieIsObject = false);
  // Prepares the items, places and creates the window and starts the
  // opening animation; sub-menus are opened with it directly.
  virtual bool TrackInternal(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude,
                             LPVOID pCbPaintCombinedCookie,
                             PFN_PAINT_COMBINED pCbPaintCombinedContent, bool bCookieIsObject);
  virtual bool CreatePopupWindow();
  // The track point of an alignment (the low nibble of the track flags)
  // against the exclude rectangle, for a window of the size; alignments 0
  // and 7 to 15 keep the point. Halves round towards zero.
  static CPoint AlignTrackPoint(DWORD dwAlign, CPoint pt, const RECT& rcExclude,
                                const SIZE& sizeWnd);
  // Ends the menu with a command (0: none): writes it for the caller and
  // delivers it to hWndDeliver (NULL: the command receiver).
  virtual void EndTracking(UINT nCmdID, HWND hWndDeliver = NULL);
  // Called with the window of the toolbar or ribbon that opened the menu:
  // it hears g_nMsgNotifyMenuClosed too.
  HWND GetNotifyMenuClosedHWND() const { return m_hWndNotifyMenuClosed; }
  void SetNotifyMenuClosedHWND(HWND hWnd) { m_hWndNotifyMenuClosed = hWnd; }
  // The customize site of the receiver, looked up when tracking starts;
  // a sub-menu asks its parent.
  virtual CExtCustomizeSite* GetCustomizeSite() const;

  // Keyboard focus: the popup of the tracked chain that the hooks hand the
  // input to. A nested popup (0x80000) is its own focus.
  virtual void MakeKeyboardFocus();
  virtual CExtPopupMenuWnd* GetKeyboardFocus();
  virtual void ReleaseKeyboardFocus();

  // Closing the chain: the closing mark, and destroying the windows of the
  // sub-menus (bChildrenOnly) or of this popup with them.
  virtual void MarkClosingChain();
  bool IsClosing() const { return m_bClosing; }
  virtual void DestroyPopupChain(bool bChildrenOnly = false);

  // Fading out on close.
  bool IsFadingOut() const { return m_bFadingOut; }
  INT GetFadeOutStepCount() const { return m_nFadeOutStepCount; }
  void SetFadeOutStepCount(INT nCount) { m_nFadeOutStepCount = nCount; }
  INT GetFadeOutStepTime() const { return m_nFadeOutStepTime; }

// Input from the hooks (CExtPopupMenuWndNavigation.cpp); x and y are client
// coordinates; each answers true to eat the message and may set bNoEat to
// let a message it does not eat through.
  virtual bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat);
  virtual bool OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat);
  virtual bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat);
  virtual bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat);
  // The point (client) lies over this popup's own window, not over one of
  // its children or an overlapping window.
  virtual bool IsPointInWindow(INT x, INT y) const;
  // The own tip balloon's window, NULL when it has none.
  HWND GetOwnTipHwnd() const;
  // A highlight change of a popup in progress: entering counts the popup in
  // g_FocusChangeMap, leaving uncounts it. A popup destroyed inside one does
  // not fade out.
  class ItemFocusTracker_t {
   public:
    explicit ItemFocusTracker_t(CExtPopupMenuWnd* pPopup);
    virtual ~ItemFocusTracker_t();
    ItemFocusTracker_t(const ItemFocusTracker_t&) = delete;
    ItemFocusTracker_t& operator=(const ItemFocusTracker_t&) = delete;
    virtual void Enter();
    virtual void Leave();
    virtual bool IsActive() const { return m_bActive; }

   private:
    CExtPopupMenuWnd* m_pPopup;
    bool m_bActive;
  };
  typedef CMap<CExtPopupMenuWnd*, CExtPopupMenuWnd*, INT, INT> FocusChangeMap_t;
  static FocusChangeMap_t g_FocusChangeMap;
  // Not closing, and a focus change of it is in progress.
  virtual bool IsFocusChangeInProgress() const;
  // Highlights the item (index -1: none), optionally opening its sub-menu.
  virtual void SetCurrentItem(INT nIndex, bool bEnableOpen = false, bool bRepaint = true,
                              bool bSelectFirst = false);
  virtual void ClearCurrentItem(bool bRepaint = true, bool bHideTip = true);
  // Runs a chosen item.
  virtual void ExecuteItem(INT nIndex);
  // Navigation codes of GetNextNavigableItem; its results are an item
  // index, -1 for none or -4 for the expand button.
  enum : INT {
    NAV_NONE = -100,
    NAV_FIRST = -101,
    NAV_NEXT = -102,
    NAV_PREV = -103,
    NAV_NEXT_ROW = -104,
    NAV_PREV_ROW = -105,
    NAV_PAGE_UP = -106,
    NAV_PAGE_DOWN = -107,
  };
  virtual INT GetNextNavigableItem(INT nCode) const;
  // The status prompt of a command: its own id, the class library's prompt
  // strings for the window-menu commands, else the idle prompt.
  static UINT PromptOfCommand(UINT nCmdID);

// Notifications (CExtPopupMenuWndNotify.cpp): registered once under their
// class-qualified names; controls that open menus pass them on to their
// parents.
  static const UINT g_nMsgPrepareMenu;
  static const UINT g_nMsgPrepareOneMenuLevel;
  static const UINT g_nMsgPrepareDesktopBk;
  static const UINT g_nMsgPopupNext;
  static const UINT g_nMsgPopupPrev;
  static const UINT g_nMsgNotifyMenuExpanded;
  static const UINT g_nMsgNotifyMenuClosed;
  static const UINT g_nMsgPopupDrawItem;
  static const UINT g_nMsgPopupDrawLeftArea;
  static const UINT g_nMsgPopupDrawBackground;
  static const UINT g_nMsgCreateInplaceEdit;
  static const UINT g_nMsgTearOff;
  static const UINT g_nMsgCustomFloatPos;
  static const UINT g_nMsgItemCoveringNotification;
  static const UINT g_nMsgRibbonFileMenuButtonQuery;
  static const UINT g_nMsgRibbonFileMenuButtonInvocation;

  // The library's own paint callback for a popup joined to an item of its
  // parent popup.
  static void PaintCombinedItem(LPVOID pCookie, CDC& dc,
                                CExtPopupBaseWnd& popup,
                                const RECT& rcExcludeArea, INT nJointSide);

// Implementation
  // The item under a point of the client area, -1 for none.
  INT ItemFromPoint(POINT ptClient) const;
  RECT GetItemRect(INT nIndex) const;

 protected:
  enum : BYTE { POPUP_TOP_LEVEL = 0x01 };

  // Deletes the sub-menus and the records.
  void RemoveAllItems();
  // Refreshes the state and texts of the window-menu commands from the
  // receiver's window and its own system menu.
  void RefreshSystemMenuItems();
  // Measures the items and sets their rectangles; the client size.
  CSize LayoutItems(HFONT hFont);
  INT NextSelectableItem(INT nFrom, INT nStep) const;
  void PaintMenu(CDC& dc);

// Implementation: input
  // Input is eaten untouched while the popup or its chain animates, while a
  // reset runs and while no menu is tracked.
  bool IsInputIgnored() const;
  // A letter or digit key: highlights, or runs, the item with the mnemonic.
  bool OnHookMnemonic(UINT nVirtualKey, bool bShiftOrCtrl);

// Implementation: tracking
  friend class CExtMenuTrackingState;
  // For the tracking state's reset: empties the popup, closes its window
  // and deletes the object.
  void DestroyAndDelete();
  // Starts the fade-out of the chain from its deepest open popup; false when
  // there is no visible window to fade.
  bool StartFadeOutChain();
  // One step of timer 674.
  void OnFadeOutTimer();
  // The fading path of DestroyWindow ends here: marks this popup and its
  // parents as fading and starts timer 674.
  void BeginFadeOut();
  // Destroys the window (and the shadow window) without fading.
  void DestroyWindowNow();
  // The sub-menu of the current item while its window lives, else NULL.
  CExtPopupMenuWnd* GetCurrentOpenSubMenu() const;
  // The top-level popup of this one's chain is the tracked menu.
  bool IsInTrackedChain() const;
  // While TrackAtPoint runs: the tracking state still holds this popup.
  bool IsStillTracked() const;
  // Sends g_nMsgPrepareMenu or g_nMsgPrepareOneMenuLevel; false when the
  // receiver cancelled or tracking ended meanwhile.
  bool NotifyPrepare(bool bOneLevel);
  // Sends g_nMsgNotifyMenuClosed to the receiver and the second
  // notification window.
  void NotifyMenuClosed(UINT nCmdID, bool bReceiverToo);
  // Tells the tool bars that the menu closed and cancels their button
  // tracking when a button menu is open.
  static void NotifyToolBarsMenuClosed();

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  void OnCancelMode();

  enum : BYTE {
    // The window is being replaced by a new track of the same popup: its
    // destruction ends nothing.
    TRACK_FLAG_RECREATING = 0x01,
    // TrackAtPoint is showing the popup: a reset meanwhile does not delete
    // it but leaves it to the caller.
    TRACK_FLAG_IN_TRACK_CALL = 0x02,
  };

  BYTE m_nPopupFlags;
  DWORD m_dwTrackFlags;
  HWND m_hWndCmdReceiver;
  CExtPopupMenuWnd* m_pWndParentMenu;
  // The client area the items are laid out in.
  CRect m_rcContent;
  CArray<MENUITEMDATA, const MENUITEMDATA&> m_arrItems;
  INT m_nCurIndex;
  HFONT m_hFont;

  // Tracking data.
  HWND m_hWndNotifyMenuClosed;
  CExtCustomizeSite* m_pCustomizeSite;
  CExtPopupMenuTipWnd m_wndTip;
  BYTE m_nTrackFlags2;
  bool m_bClosing;
  bool m_bFadingOut;
  INT m_nFadeOutStep;
  INT m_nFadeOutStepCount;
  INT m_nFadeOutStepTime;
};

#include "uilib/menus/CExtPopupMenuWndNotify.h"
