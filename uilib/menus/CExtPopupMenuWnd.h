#pragma once
// The library's popup menus:
//   CExtPopupMenuWnd                the popup menu: items built from a menu
//                                   handle or inserted one by one, shown at
//                                   a point and tracked through the thread's
//                                   input hooks while the caller goes on
//   CExtPopupMenuWnd::MENUITEMDATA  one entry of it (a command, a separator,
//                                   a sub-menu or an in-place field;
//                                   CExtPopupMenuWndItem.h)
//   CExtPopupMenuWnd::VisibleItemDefinition_t, ITEM_PAINT_REQUEST,
//   LEFT_AREA_PAINT_REQUEST, BACKGROUND_PAINT_REQUEST
//                                   the records of a paint pass
//   CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY
//                                   the question a ribbon application menu
//                                   asks about its bottom buttons
//   CExtPopupMenuWnd::PREPARE_MENU_NOTIFICATION, ITEM_COVERING_EVENT,
//   RIBBON_FILE_BUTTON_INVOCATION   the records of the menu's other
//                                   notifications (CExtPopupMenuWndNotify.h)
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
// The menu's own work is spread over one source per family: the items
// (CExtPopupMenuWndItem.cpp), building (...Build.cpp), the layout
// (...Layout.cpp), painting (...Paint.cpp), placement (...Placement.cpp),
// tracking (...Tracking.cpp), input (...Navigation.cpp) and the
// notifications (...Notify.cpp).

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
// The selection record of a date field's calendar.
#include "uilib/pickers/CExtDatePickerWnd.h"
// The command drag and drop interfaces a popup answers.
#include "uilib/customize/CExtCustomizeSite.h"

class CExtCustomizeCmdTreeNode;
class CExtCustomizeSite;
class CListBox;

// CExtPopupMenuWnd --------------------------------------------------------------

class CExtPopupMenuWnd : public CExtPopupBaseWnd,
                         public CExtCustomizeSite::ICustomizeDropTarget,
                         public CExtCustomizeSite::ICustomizeDropSource {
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

  // A text without "&" takes its first letter as mnemonic (0 by default).
  static BYTE g_bFirstLetterMnemonic;
  // Icons are measured and drawn at twice their size (0 by default).
  static BYTE g_bUseLargeIcons;
  // Rarely used items are hidden until the menu expands, painted as a band
  // while shown, and the expansion is animated (all 0 by default).
  static BYTE g_bHideRarelyUsedItems;
  static BYTE g_bHighlightRarelyUsedItems;
  static BYTE g_bAnimateMenuExpanding;
  // Popups stay inside the monitor's work area (1) or its whole area (0).
  static BYTE g_bUseMonitorWorkArea;
  // The active document window of a window list is checked (1) or given
  // the radio bullet (0).
  static BYTE g_bCheckActiveMdiChild;
  // Shadows on popups at all (1 by default).
  static BYTE g_bShowMenuShadows;
  // The layered-window entry points, bound at program start; null where the
  // system lacks them (popups then fall back to snapshot shadows).
  static CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes
      g_pfnSetLayeredWindowAttributes;
  static CExtPaintManagerHolder::PFN_UpdateLayeredWindow g_pfnUpdateLayeredWindow;

  // One menu entry (CExtPopupMenuWndItem.h).
  class MENUITEMDATA;

  // Area codes of the parts of a popup that are not items, shared by item
  // rectangles, mouse lookup, painting and keyboard navigation.
  enum : INT {
    AREA_NONE = -1,
    AREA_SCROLL_UP = -2,
    AREA_SCROLL_DOWN = -3,
    AREA_EXPAND = -4,
    AREA_TEAR_OFF = -5,
    AREA_RIBBON_OPTIONS = -6,
    AREA_RIBBON_EXIT = -7,
  };

  // Painting records (CExtPopupMenuWndPaint.cpp); the receiver gets them by
  // pointer during the send and writes only the bits named below.
  //
  // One item that a paint pass draws.
  struct VisibleItemDefinition_t {
    enum : BYTE {
      RARELY_USED = 0x01,
      RARELY_USED_PREV = 0x02,
      RARELY_USED_NEXT = 0x04,
      SEPARATOR = 0x08,
      POPUP = 0x10,
    };
    INT m_nIndex;
    BYTE m_nFlags;
    UINT m_nCmdID;
    CRect m_rcOuter;  // with the item's indents
    CRect m_rcInner;  // without them
    VisibleItemDefinition_t();
  };
  typedef CArray<VisibleItemDefinition_t, const VisibleItemDefinition_t&>
      VisibleItemDefinitionArray_t;

  // Offered for each visible item when the popup was tracked with 0x800 and
  // is not customizing; a non-zero reply means the receiver painted it.
  // LPARAM the record.
  struct ITEM_PAINT_REQUEST {
    enum : BYTE {
      FLAG_OFFERED = 0x01,
      FLAG_SUBMENU = 0x02,
      FLAG_RARELY_USED = 0x04,
      FLAG_PREV_RARELY_USED = 0x08,
      FLAG_NEXT_RARELY_USED = 0x10,
    };

    CDC* m_pDC;
    const RECT* m_pRectItem;       // with the item's indents
    const RECT* m_pRectItemInner;  // without them
    MENUITEMDATA* m_pItem;
    CExtPopupMenuWnd* m_pPopup;
    BYTE m_nFlags;

    ITEM_PAINT_REQUEST(CDC* pDC, const RECT* pRectItem, const RECT* pRectItemInner,
                       MENUITEMDATA* pItem, CExtPopupMenuWnd* pPopup, BYTE nFlags)
        : m_pDC(pDC),
          m_pRectItem(pRectItem),
          m_pRectItemInner(pRectItemInner),
          m_pItem(pItem),
          m_pPopup(pPopup),
          m_nFlags(nFlags) {}
    // Sends the request when it is offered; true when the receiver painted.
    bool Notify();
    // Paints the item with the installed painter.
    void Draw(bool bNoIcon = false, bool bNoText = false, bool bNoCheckMarks = false,
              bool bForceEnabled = false, bool bNeverSelected = false) const;
  };

  // The band of the items' left offset, inside the content margins; the menu
  // paints nothing there itself. LPARAM the record.
  struct LEFT_AREA_PAINT_REQUEST {
    CDC* m_pDC;
    const RECT* m_pRectBand;
    CExtPopupMenuWnd* m_pPopup;

    LEFT_AREA_PAINT_REQUEST(CDC* pDC, const RECT* pRectBand, CExtPopupMenuWnd* pPopup)
        : m_pDC(pDC), m_pRectBand(pRectBand), m_pPopup(pPopup) {}
  };

  // Before the popup paints its background. LPARAM the record.
  struct BACKGROUND_PAINT_REQUEST {
    enum : BYTE {
      FLAG_BACKGROUND_PAINTED = 0x01,  // set by the receiver
      FLAG_BORDER_PAINTED = 0x02,      // set by the receiver
    };

    CDC* m_pDC;
    RECT m_rcClient;
    CExtPopupMenuWnd* m_pPopup;
    BYTE m_nFlags;

    BACKGROUND_PAINT_REQUEST(CDC* pDC, const RECT& rcClient, CExtPopupMenuWnd* pPopup)
        : m_pDC(pDC), m_rcClient(rcClient), m_pPopup(pPopup), m_nFlags(0) {}
    bool IsBackgroundPainted() const { return (m_nFlags & FLAG_BACKGROUND_PAINTED) != 0; }
    bool IsBorderPainted() const { return (m_nFlags & FLAG_BORDER_PAINTED) != 0; }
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
    // Sends the query to the popup's receiver; true when it was answered.
    bool Notify();
  };

  // The records of the menu's other notifications (CExtPopupMenuWndNotify.h).
  struct PREPARE_MENU_NOTIFICATION;
  struct ITEM_COVERING_EVENT;
  struct RIBBON_FILE_BUTTON_INVOCATION;
  // The edit of an in-place item and the request by which the receiver may
  // make it (CExtPopupMenuInplaceEdit.h).
  class CInPlaceEditWnd;
  struct INPLACE_EDIT_REQUEST;
  // The tracker of a tear-off drag (CExtPopupMenuTearOff.h).
  struct TEAROFFNOTIFICATON;

  CExtPopupMenuWnd();
  virtual ~CExtPopupMenuWnd();

// Attributes
  CExtPopupMenuWnd* GetParentPopup() const { return m_pWndParentMenu; }
  bool IsTopLevel() const { return (m_nPopupFlags & POPUP_TOP_LEVEL) != 0; }
  virtual HWND GetCmdReceiverHWND() const { return m_hWndCmdReceiver; }
  // The window that hears the popup's notifications; the items keep the
  // receivers they were built with.
  void SetCmdReceiverHWND(HWND hWnd) { m_hWndCmdReceiver = hWnd; }
  // The highlighted item, -1 for none, or a scroll area code.
  virtual INT GetCurrentItemIndex() const { return m_nCurIndex; }
  // Some items are hidden as rarely used; the expand row shows them.
  bool HasHiddenItems() const { return (m_nPopupFlags & POPUP_ITEMS_HIDDEN) != 0; }
  bool IsExpanded() const { return (m_nPopupFlags & POPUP_EXPANDED) != 0; }
  // The content is taller than the window and scrolls.
  bool IsScrollMode() const { return (m_nPopupFlags & POPUP_SCROLLING) != 0; }
  // The vertical offset of the items in scroll mode, 0 or negative.
  INT GetScrollPos() const { return m_nScrollPos; }
  // The customize node the popup was built from, or null.
  CExtCustomizeCmdTreeNode* GetCmdNode() const { return m_pNode; }
  // Set by openers that build the popup themselves (colour buttons).
  void SetCmdNode(CExtCustomizeCmdTreeNode* pNode) { m_pNode = pNode; }
  // Track flag 0x4000, else the parent popup's answer.
  bool IsCustomizeMode() const override;
  // Track flag 0x2000, else the parent popup's answer.
  bool IsContextHelpMode() const override;
  // The cached site, else the parent popup's.
  virtual CExtCustomizeSite* GetCustomizeSite() const;
  void SetCustomizeSite(CExtCustomizeSite* pSite) { m_pCustomizeSite = pSite; }
  // A top-level popup with track flag 0x200000, or its child.
  virtual bool IsRibbonFileMenu() const;
  // Track flag 0x4000000, or a child of a top-level ribbon application menu.
  virtual bool IsRibbonFileMenuChild() const;
  virtual CString GetCaptionText() const { return m_sCaption; }
  // Null empties the caption.
  virtual void SetCaptionText(LPCTSTR lpszText);
  // The limits of resizing the window by its grip (10 x 10 and 0x7FFF x
  // 0x7FFF at first), and whether a resize drag runs
  // (CExtPopupMenuWndResize.cpp).
  virtual bool IsResizing() const { return m_bResizing; }
  virtual CSize GetResizeMinSize() const { return m_sizeResizeMin; }
  virtual void SetResizeMinSize(const SIZE& size) { m_sizeResizeMin = size; }
  virtual CSize GetResizeMaxSize() const { return m_sizeResizeMax; }
  virtual void SetResizeMaxSize(const SIZE& size) { m_sizeResizeMax = size; }
  // Deletes the object; for owners that must not know its class.
  virtual void DeleteSelf() { delete this; }

// Operations: resizing by the grip (CExtPopupMenuWndResize.cpp)
  // Posted to a resizable popup to start its grip drag; LPARAM holds the
  // cursor's screen position.
  enum : UINT { WM_EXT_START_RESIZING = WM_USER + 98 };
  // The modal resize loop from the start point (screen); with bVertOnly
  // the width stays.
  virtual void TrackResizing(INT x0, INT y0, bool bVertOnly);
  // Called after every size change of the grip drag; nothing here.
  virtual void OnResizedBy(INT dx, INT dy);

// Operations: tearing off (CExtPopupMenuWndTearOff.cpp)
  // Posted to the popup by a press on its tear-off bar: the drag loop runs
  // from the popup's own window procedure, not inside the thread hook that
  // saw the press.
  enum : UINT { WM_EXT_START_TEAR_OFF = WM_USER + 99 };
  // Drags the menu off by its tear-off bar from the cursor position.
  virtual void StartTearOff();
  // A tear-off drag runs (its tracker is TEAROFFNOTIFICATON::g_pCurrent).
  static bool IsTearOffInProgress();
  // Drops the snapshot shadows, lets the owner (the parent popup, or the
  // top-level window) repaint under the popup and shows it again.
  virtual void HideAndRefreshOwner();
  // This popup or one of its open sub-menus overlaps the screen rectangle.
  virtual bool IntersectsRect(const RECT& rcScreen) const;
  // The grip's answer to WM_NCHITTEST for a screen point: HTBOTTOM over
  // the band (vertical only), HTBOTTOMRIGHT over its right end, else
  // HTNOWHERE. The band lies inside the content rectangle (screen) between
  // the left and right borders, nGripHeight high, above the bottom border.
  static LRESULT GripHitTest(const RECT& rcContentScreen, const RECT& rcBorders,
                             INT nGripHeight, INT nGripWidth, bool bVertOnly, POINT ptScreen);
  // The window size a grip drag reaches: the start size grown by the
  // cursor's move (the width kept when bVertOnly), clamped first to the
  // minimum and then to the maximum.
  static CSize CalcResizedSize(const SIZE& sizeStart, const POINT& ptStart, const POINT& ptNow,
                               const SIZE& sizeMin, const SIZE& sizeMax, bool bVertOnly);

// Operations: building (CExtPopupMenuWndBuild.cpp); each filling ends with
// the layout pass
  // Removes the items, then makes the popup top level for the receiver;
  // false for a sub-menu.
  virtual bool InitTopLevel(HWND hWndCmdReceiver);
  // The menu resource in the selected language, built top level.
  virtual bool LoadMenuResource(HWND hWndCmdReceiver, UINT nMenuResourceID,
                                bool bPopupMenu = true, bool bNoRefToCmdMngr = false);
  // The items of pMenu (of its first sub-menu when bPopupMenu), registering
  // the commands in the receiver's profile unless bNoRefToCmdMngr. False for
  // an invalid menu or a failed registration.
  virtual bool BuildFromMenu(HWND hWndCmdReceiver, CMenu* pMenu, bool bPopupMenu = true,
                             bool bTopLevel = true, bool bNoRefToCmdMngr = false);
  // Empties the popup, then (with a menu) fills it from the menu's entries;
  // the recent-file placeholder becomes the application's recent files.
  virtual bool FillFromMenu(CMenu* pMenu, bool bTopLevel = true, bool bNoRefToCmdMngr = false);
  // A command of the receiver's profile (its texts and icon come from the
  // command item), a separator (id 0) or a new empty sub-menu (id -1); a
  // negative position appends. False for an unknown command or a position
  // past the end.
  virtual bool InsertCommand(UINT nCmdID, INT nPos = -1, LPCTSTR lpszText = NULL,
                             const CExtCmdIcon* pIcon = NULL, HWND hWndCmdReceiver = NULL);
  bool InsertCommandWithHIcon(UINT nCmdID, INT nPos, LPCTSTR lpszText, HICON hIcon,
                              HWND hWndCmdReceiver = NULL);
  // An item that keeps its own texts, icon and check kind (1 checked, 2
  // indeterminate, 3 radio), bound to no command.
  virtual bool InsertItemDirect(UINT nCmdID, INT nPos, LPCTSTR lpszText,
                                LPCTSTR lpszAccelText = NULL, const CExtCmdIcon* pIcon = NULL,
                                INT nCheckKind = 0, HWND hWndCmdReceiver = NULL);
  bool InsertItemDirectWithHIcon(UINT nCmdID, INT nPos, LPCTSTR lpszText,
                                 LPCTSTR lpszAccelText, HICON hIcon, INT nCheckKind = 0,
                                 HWND hWndCmdReceiver = NULL);
  // Makes pPopup (no longer top level) the child of a new sub-menu item.
  virtual bool InsertSubMenu(CExtPopupMenuWnd* pPopup, INT nPos, LPCTSTR lpszText,
                             const CExtCmdIcon* pIcon = NULL);
  bool InsertSubMenuWithHIcon(CExtPopupMenuWnd* pPopup, INT nPos, LPCTSTR lpszText,
                              HICON hIcon);
  // Copies the record in at the position (negative: appended); a sub-menu
  // record's child gets this popup as parent.
  virtual void InsertItemData(INT nPos, const MENUITEMDATA& mi);
  // A negative index empties the popup.
  virtual bool RemoveItem(INT nIndex);
  // Removes every separator; returns how many.
  virtual INT RemoveSeparators();
  // The document windows of the MDI frame (of pFrame, else the receiver's),
  // nine at most and then "More Windows".
  virtual bool InsertMdiWindowList(CWnd* pFrame = NULL);
  // A new popup menu handle with the items (sub-menus filled with bDeep);
  // the caller owns it.
  virtual HMENU ExportToMenuHandle(bool bDeep = true) const;
  // Closes the chain of open sub-menus, and with bChildrenOnly false this
  // popup's window too.
  virtual void DestroyPopupChain(bool bChildrenOnly = false);
  // Prepares the animation and forgets the tracking details of the last run.
  virtual void ResetTrackingState();

// Operations: command trees and the update pass (CExtPopupMenuWndCmdTree.cpp,
// CExtPopupMenuWndCmdUI.cpp)
  // The children of the node as items (the node becomes the popup's
  // customize node; a non-NULL receiver replaces the popup's). Containers
  // become sub-menus built the same way; recent-file placeholders become the
  // application's recent files outside customize mode. A NULL node leaves
  // the popup empty. Ends with the layout pass.
  virtual bool BuildFromCmdTree(HWND hWndCmdReceiver, CExtCustomizeCmdTreeNode* pNode,
                                bool bTopLevel = true);
  // Asks the receiver's update handlers for the enable, check, radio and
  // text state of every bound item, sub-menus included; an item without a
  // handler is disabled. Window-menu and window-list commands keep their
  // state. Returns how many items were asked for.
  virtual int UpdateCmdUI();
  // The update-command-UI record of the pass (CExtPopupMenuCmdUI.h).
  class CExtPopupMenuCmdUI;

  // The node kinds whose drop-down popups come with later work: each step
  // fills the item for its node and answers like
  // MENUITEMDATA::UpdateFromCmdTreeNode. Until those popups exist each
  // makes a plain command item of the node.
  virtual bool BuildDateFieldItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                  CExtCustomizeCmdTreeNode* pNode);
  virtual bool BuildComboFieldItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                   CExtCustomizeCmdTreeNode* pNode);
  virtual bool BuildColorItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                              CExtCustomizeCmdTreeNode* pNode);
  virtual bool BuildUndoRedoItem(MENUITEMDATA& mi, HWND hWndCmdReceiver,
                                 CExtCustomizeCmdTreeNode* pNode);

  // The callbacks that items and drop-downs built from command trees get,
  // with the node as cookie. Each asks the customize site of the window
  // named (the edit, the list box) and answers its reply; without a site:
  // accepted, nothing stored, not handled, false.
  static bool FieldValidateCallback(CWnd* pEdit, LPARAM lParamCookie, CString& sTextBefore,
                                    CString& sTextAfter);
  static void FieldCommitCallback(CWnd* pEdit, LPARAM lParamCookie, const CString& sText);
  static bool FieldHookCallback(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam,
                                CWnd* pEdit, LPARAM lParamCookie);
  // The calendar of a date field fills itself, and reports a selection
  // (the record's sender window is the one searched).
  static bool CalendarInitCallback(CExtDatePickerWnd& wndPicker, LPARAM lParamCookie);
  static bool CalendarSelectionCallback(
      const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection, LPARAM lParamCookie);
  static bool ListFillCallback(CListBox& wndListBox, LPARAM lParamCookie);
  // Events 0 selection changed, 1 accepted, 2 cancelled, 3 closed.
  static bool ListEventCallback(CListBox& wndListBox, LPARAM lParamCookie, UINT nEvent);
  // Without a site's own drawing or measuring, rows of a list that keeps
  // strings are drawn and measured with the painter's colours and font.
  static bool ListDrawItemCallback(CListBox& wndListBox, LPARAM lParamCookie,
                                   LPDRAWITEMSTRUCT pDIS);
  static bool ListMeasureItemCallback(CListBox& wndListBox, LPARAM lParamCookie,
                                      LPMEASUREITEMSTRUCT pMIS);

// Operations: layout (CExtPopupMenuWndLayout.cpp)
  virtual bool IsItemDisplayed(INT nIndex) const;
  // The always-displayed bit; runs the layout again.
  virtual void SetItemDisplayed(INT nIndex, bool bForceDisplayed = true);
  // Measures visibility and sums the item area.
  virtual void RecalcItemsLayout();
  virtual void RecalcItemsLayoutInRows();
  // Recomputes the row-end bits of the items nFirst to nLast (-1: the last).
  virtual void WrapRows(bool bWrap = true, INT nFirst = 0, INT nLast = -1);
  virtual bool IsRowBreakAfter(INT nIndex) const;
  // Track flag 0x10000.
  virtual bool IsRowLayout() const;
  // Places the expand row, the scroll buttons, the tear-off bar and the
  // ribbon buttons inside the content rectangle.
  virtual void RecalcClientLayout();
  // The rectangle of an item or area (code) in client coordinates, with or
  // without the item's indents; empty when it is not displayed.
  virtual void GetItemRect(INT nIndex, RECT& rcItem, bool bIncludeIndents = true) const;
  virtual void GetItemRectInRows(INT nIndex, RECT& rcItem, bool bIncludeIndents = true) const;
  // The window size before placement.
  virtual CSize CalcWindowSize() const;
  // The lowest scroll position.
  virtual INT GetNegativeNonItemHeight() const;
  virtual CSize MeasureCaption() const;
  virtual void GetContentMargins(RECT& rcMargins) const;
  // Track flag 0x40000, or the tear-off extra flag of the node's command.
  virtual bool HasTearOffBar() const;
  virtual INT GetTearOffBarHeight() const;
  // A band left of the items that the receiver paints.
  virtual void SetItemsLeftOffset(INT nWidth);
  INT GetItemsLeftOffset() const { return m_nLeftAreaWidth; }
  // No item is displayed and none is a command with a click callback.
  virtual bool AreAllItemsHidden() const;
  // Shows the hidden items and grows the window.
  virtual void ExpandHiddenItems();

// Operations: customizing by drag and drop (CExtPopupMenuWndCustomize.cpp).
// A plain popup shown in customize mode is a drop target of its site while
// its window lives; its items are nodes of its customize node that are
// dragged out, dropped in, widened and changed through the site's context
// menu. Derived popups keep the interfaces' defaults and take no drop; a
// row layout refuses every drop.
  // The effect over the point (client): 0 none, 1 copy (MK_CONTROL), 2
  // move; sets the insertion mark and opens a sub-menu item under it.
  DWORD OnCustomizeDragOver(CExtCustomizeSite::CCmdDragInfo& _dragInfo, CPoint point,
                            DWORD dwKeyState) override;
  void OnCustomizeDragLeave() override;
  // Inserts a deep copy of the dragged node at the insertion mark; a drop
  // of an item on its own place changes nothing.
  bool OnCustomizeDrop(CExtCustomizeSite::CCmdDragInfo& _dragInfo, CPoint point,
                       DWORD dropEffect) override;
  // A drag out of this popup ended: a move or a drop nobody took removes
  // the item (with its group separator); a copy, Esc or an in-place drop
  // keeps it.
  void OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled, bool& bKeepSelection) override;
  // ShowWindow with the command on this popup and the chain of sub-menus
  // open below it, to the first one without a window.
  virtual void ShowChain(int nCmdShow);
  // Brings this popup and the visible sub-menus open below it to the top
  // of the z-order, without activating them.
  virtual void RaiseChain();
  // The button presses of customize mode (client points): the left one
  // widens a highlighted resizable field by its edge or drags the item's
  // node; the right one runs the site's context menu for the node.
  virtual void OnCustomizeLButtonDown(UINT nFlags, CPoint point);
  virtual void OnCustomizeRButtonDown(UINT nFlags, CPoint point);
  // Over a highlighted item whose node is a resizable field (0x4000): -1
  // within the edge band of the item's left edge, 1 of its right edge, else
  // 0. The band is half the painter's drop marker width, at least 2.
  INT HitTestCustomizeFieldEdge(INT nIndex, POINT ptClient) const;
  // The node of the item dragged out of this popup (or briefly of a field
  // just resized), framed when painted; NULL otherwise.
  CExtCustomizeCmdTreeNode* GetCustomizeSelectedNode() const { return m_pNodeCustomizeSelected; }
  // The drag flags below, and the item being dragged out (-1 none).
  enum : BYTE {
    DRAG_KEEP_HIGHLIGHT = 0x01,
    DRAG_ITEM_STAYS = 0x02,
    DRAG_SEEN_AT_HOME = 0x04,
  };
  BYTE GetCustomizeDragFlags() const { return m_nCustomizeDragFlags; }
  INT GetDraggedItemIndex() const { return m_nDraggedItem; }

// Operations: painting (CExtPopupMenuWndPaint.cpp)
  virtual void CollectVisibleItems(CDC* pDC, VisibleItemDefinitionArray_t& arr);
  virtual void CollectVisibleItemsInRows(CDC* pDC, VisibleItemDefinitionArray_t& arr);
  virtual void PaintItems(CDC& dc);
  virtual void PaintItemsInRows(CDC& dc);
  virtual void PaintCaption(CDC& dc, const RECT& rcCaption) const;
  // The customize insertion mark (-1 none); repaints when it changes.
  virtual void SetDropInsertIndex(INT nIndex);
  INT GetDropInsertIndex() const { return m_nDropInsertIndex; }

// Operations: placement (CExtPopupMenuWndPlacement.cpp)
  // Where the window goes on the screen for the track point, the exclude
  // area and the placement code; also sets the content rectangle, the
  // joint with the exclude area and scroll mode.
  virtual CRect CalcWindowPlacement(RECT& rcWindow);

// CExtPopupBaseWnd overrides
  // A popup that fades out starts its fade here; the fade's last step
  // destroys the window.
  virtual BOOL DestroyWindow();
  // Only where the forced expand effect is asked for (0x100000 here or on a
  // parent popup), layered windows exist and no focus change runs.
  virtual bool IsFadeOutEnabled() const;
  virtual bool IsRightToLeft() const;
  virtual bool HasDefaultPaintCallback() const;
  // The forced expand effect replaces the chosen one.
  virtual void AdjustAnimationType();
  // Not with track flag 0x1000 (snapshot) or 0x2000000 (layered).
  virtual bool IsSnapshotShadowEnabled() const;
  virtual bool IsLayeredShadowEnabled() const;
  // Composes the frames of the opening and expanding effects; a menu shown
  // at once paints its content.
  virtual void PaintWithAnimation(CDC& dc);
  // Names the popup the tracking state's animating popup while it animates.
  virtual void StartAnimation();
  // When the opening animation ends: repaints, takes the keyboard focus and
  // shows the layered shadow.
  virtual void FreeAnimationFrames();
  virtual void GetContentRect(RECT& rcContent) const;
  void PaintContent(CDC& dc, bool bUseBuffer) override;
  INT GetJointSide() const override { return m_nJointSide; }
  void CollectExpandEffectItems(ExpandEffectItemArray_t& arrItems) override;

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

  // Track flag 0x100000 on this popup or on a parent popup.
  virtual bool IsExpandEffectForced() const;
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
  HWND GetNotifyMenuClosedHWND() const { return m_hWndNotifyClosed; }
  void SetNotifyMenuClosedHWND(HWND hWnd) { m_hWndNotifyClosed = hWnd; }

  // Keyboard focus: the popup of the tracked chain that the hooks hand the
  // input to. A nested popup (0x80000) is its own focus.
  virtual void MakeKeyboardFocus();
  virtual CExtPopupMenuWnd* GetKeyboardFocus();
  virtual void ReleaseKeyboardFocus();

  // Marks this popup and its open sub-menus as closing.
  virtual void MarkClosingChain();
  bool IsClosing() const { return m_bClosing; }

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
  // An item chosen from an auto-change drop-down gives the drop-down's node
  // its command and texts.
  void TakeChoiceIntoAutoChangeParent(const MENUITEMDATA& mi, HWND hWndReceiver);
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
  // The class library's prompt string of a window-menu command (its first
  // line is also the command's tip); 0 for other commands.
  static UINT SystemCommandPromptId(UINT nCmdID);
  // The item whose sub-menu opens when the open-sub-menu timer (667) fires;
  // -1 stops waiting.
  virtual void SetHoverItem(INT nIndex);
  // Starts scrolling for area -2 or -3; false for anything else.
  virtual bool StartAutoScroll(INT nArea);
  // Hides the own tip; with the flag the animation state starts afresh
  // (the internal instant effect) unless the chain animates.
  virtual void HideTip(bool bRestartAnimationState = false);
  virtual bool IsTipShown() const;
  // The balloon style of item tips: 4 in row layout, else g_nItemTipStyle
  // (0, no item tips).
  virtual INT GetTipStyle() const;
  // Asked before a sub-menu opens.
  virtual bool CanOpenSubMenu() const;
  // The first item marked as the forced default, -1 for none.
  virtual INT FindFirstForcedDefaultItem() const;

  // Hover tips on items (1); the expand row expands after the cursor rested
  // on it (1); auto-scroll accelerates by a percentage of its step once per
  // delay, never beyond the maximum step (1, 500 ms, 50 %, 400 pixels); the
  // tip styles of the tear-off bar, of row layouts and of items (6, 4, 0).
  static BYTE g_bShowMenuScreenTips;
  static BYTE g_bExpandAfterDelay;
  static BYTE g_bAutoScrollAcceleration;
  static INT g_nAutoScrollAccelDelay;
  static INT g_nAutoScrollAccelPercent;
  static INT g_nAutoScrollMaxStep;
  static INT g_nTearOffTipStyle;
  static INT g_nRowLayoutTipStyle;
  static INT g_nItemTipStyle;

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

 protected:
  // Popup flags (m_nPopupFlags).
  enum : BYTE {
    POPUP_TOP_LEVEL = 0x01,
    POPUP_SCROLLING = 0x02,     // the content is taller than the window
    POPUP_ITEMS_HIDDEN = 0x04,  // the expand row is shown
    POPUP_EXPANDED = 0x08,      // every item is shown
    POPUP_FLAGS_RESET = 0x1F,   // what a tracking reset clears
  };

  // The item at the index, or null outside the items.
  MENUITEMDATA* ItemOrNull(INT nIndex);
  const MENUITEMDATA* ItemOrNull(INT nIndex) const;
  // Closes and deletes the child of a sub-menu item at once, without a
  // fade; other items are left alone.
  void DeleteSubMenuOf(MENUITEMDATA& mi);
  // Refreshes the state and texts of the window-menu commands from the
  // receiver's window and its own system menu.
  void RefreshSystemMenuItems();
  // The application's recent files as commands from nPos on; the count
  // inserted in *pnInserted.
  bool InsertRecentFiles(INT nPos, INT* pnInserted);
  // The rectangle of an area (a negative code), empty for others.
  CRect& AreaRect(INT nAreaCode);
  const CRect& AreaRect(INT nAreaCode) const;
  // Sends the ribbon query for one bottom button; its width.
  INT QueryRibbonButtonWidth(UINT nButton);
  void PaintRibbonButtons(CDC& dc);
  void PaintSpecialAreas(CDC& dc);
  // Excludes the bands of the special areas from the DC's clip region.
  void ClipSpecialAreas(CDC& dc, const CRect& rcClient);
  // Inserts the record and lays out the top-level popup of the chain.
  void InsertAndLayOut(INT nPos, const MENUITEMDATA& mi);
  // A popup that holds a content window of a fixed size (the ribbon's
  // gallery popup) answers its size and window; its sub-menus are sized and
  // placed from them when it is a ribbon application menu.
  virtual bool QueryFixedContent(CSize& sizeContent, HWND& hWndContent) const;
  // The fixed content of the top-level ribbon application menu that is
  // this popup's parent; false when there is none.
  bool GetRibbonAppMenuFixedContent(CSize& sizeContent, HWND& hWndContent) const;
  // Gives the window a copy of the popup's region, when it has one.
  void ApplyWindowRegion();
  // Lets the visible top-level window of the receiver repaint the screen
  // rectangle a hidden or moved popup covered.
  void RepaintTopLevelUnder(const RECT& rcScreen) const;
  // Frees the animation frames and the snapshot shadows.
  virtual void FreeGraphicResources();

// Implementation: input (CExtPopupMenuWndNavigation.cpp, ...Input.cpp)
  // Input is eaten untouched while the popup or its chain animates, while a
  // reset runs and while no menu is tracked.
  bool IsInputIgnored() const;
  // The tracking state's animating popup is still animating.
  bool IsChainAnimating() const;
  // Enabled and displayed.
  bool IsItemSelectable(INT nIndex) const;
  void SendItemStatusPrompt(INT nIndex);
  // Sends the item-covering notification and keeps its tips-suppressed bit.
  bool NotifyItemCovering(INT nIndex, INT nState, BYTE nFlags);
  void ResetCachedItemRects();
  // Scrolls a popup in scroll mode so that the item shows whole.
  void ScrollItemIntoView(INT nIndex);
  // The row navigation of icon-only items (-104 forward, -105 back).
  INT NextRowItem(bool bForward, INT nFallback) const;
  void ShowItemTip(INT nIndex);
  // Over the tear-off bar: "Drag to make this menu float" above it in the
  // style, when screen tips are on and this popup takes the input.
  void ShowTearOffTip(INT nStyle);
  // The cursor is over the area (any code): a special area it enters or
  // leaves is repainted.
  void SetHotArea(INT nArea);
  void OnAutoScrollTimer();
  void StopAutoScroll();
  // The popup's own timers; false for other ids.
  bool OnMenuTimer(UINT_PTR nIDEvent);
  // TRUE when the popup set the cursor itself.
  BOOL OnMenuSetCursor();
  // The item's command callback, else the closing mark and ExecuteItem.
  bool RunItem(INT nIndex, bool bMarkClosing);
  // Calls the item's click callback outside context-help mode; false when
  // it has none.
  bool CallClickCallback(INT nIndex);
  // A chosen item: its click callback, running it, or opening its sub-menu.
  void ActOnItem(INT nIndex, bool bMarkClosing);
  bool OnHookKeyRight(HWND hWndOwn);
  bool OnHookKeyLeft(HWND hWndOwn);
  // Highlights the item a navigation code leads to; false when none.
  bool NavigateBy(INT nNavCode);
  // A letter or digit key: highlights, or runs, the item with the mnemonic.
  bool OnHookMnemonic(UINT nVirtualKey, bool bShiftOrCtrl);
  // The left button released over an item.
  bool OnItemReleased(INT nIndex, POINT ptClient);
  // Where an in-place item's edit goes inside the item (client), empty for
  // other items.
  CRect GetInplaceEditRect(INT nIndex) const;
  bool IsInplaceEditVisible(INT nIndex) const;
  // Shows the enabled edit of an in-place item at its place and gives it the
  // focus; false when the item has no edit to show.
  bool FocusInplaceEdit(INT nIndex);
  // The item whose in-place edit is the window, -1 for none.
  INT FindItemByInplaceWnd(HWND hWnd) const;
  // A control of this popup under the point (screen): its item is
  // highlighted, with the sub-menu's first item when bSelectFirst.
  void HighlightItemOfControl(POINT ptScreen, bool bSelectFirst);
  // The point (screen) lies over a child control of this popup (an in-place
  // field) that takes the input itself.
  bool IsOverOwnControl(POINT ptScreen) const;

// Implementation: tracking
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
  void DestroyInplaceEdits();
  // Customize mode (CExtPopupMenuWndCustomize.cpp): only plain popups take
  // part in command drag and drop.
  bool TakesPartInCustomizeDrag() const;
  void RegisterCustomizeDropTarget();
  void UnregisterCustomizeDropTarget();
  // After the items changed: measures again and places the window anew at
  // its new size, shown without activation.
  void ReplaceAfterCustomize();
  // The popup empties and builds again from its customize node.
  void RebuildFromCmdNode();
  // Removes the item (its edit and sub-menu go with it).
  void RemoveItemForCustomize(INT nIndex);
  // The field rectangle (client) a resize of the item tracks.
  CRect CalcCustomizeFieldRect(INT nIndex) const;
  // Makes the edit of every displayed in-place item (CExtPopupMenuInplaceEdit.cpp).
  void CreateInplaceEdits();
 public:
  // An item's edit window went: the item forgets it.
  void ForgetInplaceEdit(const CWnd* pEdit);
 protected:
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
  // Window messages of the menu itself (CExtPopupMenuWndResize.cpp).
  LRESULT OnNcHitTest(POINT ptScreen);
  void OnActivateApp();
  void OnMouseMove(POINT ptClient);
  void OnShowWindow(bool bShow);
  // After a sub-menu closed or a drag ended: the keyboard focus goes to
  // this popup when it lives, else to the deepest live popup of the chain.
  void HandFocusBack();

  enum : BYTE {
    // The window is being replaced by a new track of the same popup: its
    // destruction ends nothing.
    TRACK_FLAG_RECREATING = 0x01,
    // TrackAtPoint is showing the popup: a reset meanwhile does not delete
    // it but leaves it to the caller.
    TRACK_FLAG_IN_TRACK_CALL = 0x02,
  };

  friend class CExtMenuTrackingState;
  BYTE m_nPopupFlags;
  DWORD m_dwTrackFlags;
  HWND m_hWndCmdReceiver;
  CExtPopupMenuWnd* m_pWndParentMenu;
  // The client area the items are laid out in.
  CRect m_rcContent;
  CArray<MENUITEMDATA, const MENUITEMDATA&> m_arrItems;
  // Highlighted item (or scroll area), the item kept by the timers, and the
  // item whose sub-menu opens on a timer.
  INT m_nCurIndex;
  INT m_nTimerItem;
  INT m_nHoverItem;
  INT m_nExpandRowHoverCounter;
  INT m_nScrollPos;
  INT m_nScrollDirection;  // of auto-scrolling: > 0 up, < 0 down
  INT m_nLeftAreaWidth;
  INT m_nDropInsertIndex;
  // Side (1-4) on which the window joins the area it dropped from.
  INT m_nJointSide;
  // Areas -2 to -7 in client coordinates.
  CRect m_arrAreaRects[6];
  CRgn m_rgnWnd;
  CExtCustomizeCmdTreeNode* m_pNode;
  CExtCustomizeCmdTreeNode* m_pNodeCustomizeSelected;
  CExtCustomizeSite* m_pCustomizeSite;
  // Customize drag data: the flags, where the left button went down to
  // start a drag ((0, 0) none), the dragged item, and the site this popup
  // registered its drop target with (NULL when not registered).
  BYTE m_nCustomizeDragFlags = 0;
  CPoint m_ptCustomizePress = CPoint(0, 0);
  INT m_nDraggedItem = -1;
  CExtCustomizeSite* m_pDropTargetSite = NULL;
  CString m_sCaption;
  mutable CSize m_sizeCaption;  // (0, 0) until measured
  bool m_bResizing;
  CSize m_sizeResizeMin;
  CSize m_sizeResizeMax;
  // The layered shadow window survives an expansion.
  bool m_bShadowKept;
  // Per item, whether it showed before the last expansion (the expand
  // effect grows the others).
  CArray<BYTE, BYTE> m_arrShownBeforeExpand;
  HFONT m_hFont;

  // Navigation data.
  INT m_nLastHoveredItem;  // whose tip showed last by hovering, -1 none
  INT m_nHotArea;  // the special area under the cursor, painted hot; -1 none
  INT m_nAutoScrollStep;
  INT m_nAutoScrollAccelCounter;  // milliseconds since the last step increase
  bool m_bExpandTimerRunning;
  bool m_bTipsSuppressed;  // from the last item-covering reply

  // Tracking data.
  HWND m_hWndNotifyClosed;
  CExtPopupMenuTipWnd m_wndTip;
  BYTE m_nTrackFlags2;
  bool m_bClosing;
  bool m_bFadingOut;
  INT m_nFadeOutStep;
  INT m_nFadeOutStepCount;
  INT m_nFadeOutStepTime;
};

#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/menus/CExtPopupMenuCmdUI.h"
#include "uilib/menus/CExtPopupMenuInplaceEdit.h"
#include "uilib/menus/CExtPopupMenuWndNotify.h"
#include "uilib/menus/CExtPopupMenuTearOff.h"
