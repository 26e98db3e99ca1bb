#pragma once
// CExtTabWnd: the library's self-drawn tab strip.
//
// A child window with a row of tab items (text, icon, tip), one of them
// selected, that scrolls its items when they do not fit and offers up to
// seven small buttons (Previous, Next, Home, End, Help, Close and the tab
// list). The strip sends its parent no notifications: derived classes hear
// of changes through the virtual operations (NotifySelectionChange before
// and after every selection change, OnItemInserted, OnItemsRemoving,
// OnAllItemsRemoving, OnItemReordered, BeforeItemStyleChange) and supply
// per-item data through AdjustEffectiveItemStyle, GetItemText,
// GetItemTipText and GetItemIcon.
//
// The implementation is spread over three files:
//   CExtTabWnd.cpp        items, styles, selection, creation
//   CExtTabWndLayout.cpp  measuring, layout, scrolling, frame layout, painting
//   CExtTabWndInput.cpp   hit testing, mouse, tips, the tab-list menu,
//                         dragging items
//
// Coordinates. Along the strip's axis (x for top and bottom strips, y for
// left and right ones) an item's rectangle is relative to the start of the
// items area and unscrolled; across the axis it is in client coordinates.
// ItemClientRect gives the client rectangle.
//
// The layout is lazy: every change marks it dirty, and UpdateLayout (from
// painting, sizing or RefreshStrip) recomputes it once.

#include "classlib/CArray.h"
#include "classlib/CCommonControls.h"
#include "classlib/CException.h"
#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/foundation/CExtPmBridge.h"

class CFont;
class CExtPaintManager;
class CExtPopupMenuTipWnd;

class CExtTabWnd : public CWnd, public CExtMouseCaptureSink, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtTabWnd)

 public:
  // Strip style (TAB_WND_STYLE). Bits marked computed are set by the layout.
  enum : DWORD {
    STYLE_ORIENT_MASK = 0x00000003,   // ORIENT_*
    // No scroll, Home or End buttons; items that do not fit (or every item
    // with STYLE_FULL_WIDTH) share the length equally.
    STYLE_EQUAL_LENGTHS = 0x00000004,
    STYLE_SHOW_HELP = 0x00000008,
    STYLE_SHOW_CLOSE = 0x00000010,
    STYLE_INVERT_VERT_FONT = 0x00000020,  // vertical strips: the alternate font
    STYLE_BOLD_SELECTION = 0x00000040,    // not in group mode
    STYLE_GROUPED = 0x00000080,
    STYLE_ENABLED_HELP = 0x00000100,
    STYLE_ENABLED_CLOSE = 0x00000200,
    STYLE_ENABLED_PREV = 0x00000400,  // computed
    STYLE_ENABLED_NEXT = 0x00000800,  // computed
    STYLE_CENTERED_TEXT = 0x00001000,
    STYLE_FULL_WIDTH = 0x00002000,        // with STYLE_EQUAL_LENGTHS
    STYLE_AUTOHIDE_SCROLL = 0x00004000,   // scroll buttons only when needed
    STYLE_HOVER_SELECT = 0x00008000,      // resting on an item selects it
    STYLE_SCROLL_BY_PAGE = 0x00010000,    // and the scroll runs on after release
    STYLE_SHOW_HOME = 0x00080000,
    STYLE_SHOW_END = 0x00100000,
    STYLE_SHOW_TAB_LIST = 0x00200000,
    STYLE_ENABLED_TAB_LIST = 0x00400000,
    STYLE_GROUPED_EXPAND_ITEMS = 0x00800000,  // every grouped item full length
    STYLE_ITEM_DRAGGING = 0x01000000,         // not in group mode
    STYLE_HIDE_ICONS = 0x02000000,
    STYLE_ENABLED_HOME = 0x04000000,  // computed
    STYLE_ENABLED_END = 0x08000000,   // computed
    STYLE_MULTI_ROW = 0x10000000,
    STYLE_MEASURE_BOTH_FONTS = 0x20000000,
  };
  enum : DWORD {
    ORIENT_TOP = 0,
    ORIENT_BOTTOM = 1,
    ORIENT_LEFT = 2,
    ORIENT_RIGHT = 3,
  };
  // Item style.
  enum : DWORD {
    ITEM_HIDDEN = 0x01,
    ITEM_GROUP_START = 0x02,
    ITEM_SELECTED = 0x04,         // implies ITEM_IN_GROUP_ACTIVE
    ITEM_IN_GROUP_ACTIVE = 0x08,  // at most one item per group
    ITEM_DISABLED = 0x20,
    ITEM_CENTERED_TEXT = 0x40,
  };
  // Hit codes (TAB_HIT): an item index, or one of these.
  enum : INT {
    HIT_NOWHERE = -1,     // outside the client area or the items area
    HIT_RESERVED = -2,    // the reserved rectangle
    HIT_ITEMS_AREA = -3,  // the items area, on no item
    HIT_PREV = -4,
    HIT_NEXT = -5,
    HIT_HELP = -6,
    HIT_CLOSE = -7,
    HIT_TAB_LIST = -8,
    HIT_HOME = -9,
    HIT_END = -10,
  };
  // Mouse buttons of the handlers.
  enum : UINT { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 16 };
  // State flags.
  enum : BYTE {
    STATE_FRAME_LAYOUT = 0x01,    // answers the frame's layout message
    STATE_CREATED = 0x02,         // made by Create, not subclassed
    STATE_LAYOUT_DIRTY = 0x04,
    STATE_PUSH_TRACKING = 0x08,
    STATE_HOVER_TRACKING = 0x10,
    STATE_SOME_SHORTENED = 0x20,  // the last layout shortened an item
    STATE_PREV_PUSHED = 0x40,
    STATE_NEXT_PUSHED = 0x80,
  };
  // Pushed buttons besides Previous and Next.
  enum : BYTE {
    PUSHED_HOME = 0x01,
    PUSHED_END = 0x02,
    PUSHED_HELP = 0x04,
    PUSHED_CLOSE = 0x08,
    PUSHED_TAB_LIST = 0x10,
  };
  // Frame flags: an MDI strip is left out of the frame's layout query.
  enum : BYTE { FRAME_SKIP_LAYOUT_QUERY = 0x01 };
  // Window timers.
  enum : UINT { TIMER_SMOOTH_SCROLL = 1, TIMER_DELAYED_SELECT = 2 };
  // Layout numbers.
  enum : INT {
    kMinItemLength = 24,       // an item is never shorter
    kMinItemThickness = 20,    // nor thinner
    kGroupGap = 20,            // before every group but the first
    kSmoothScrollStep = 10,    // pixels per smooth-scroll tick
    kSmoothScrollElapse = 20,  // milliseconds per tick
    kDelayedSelectElapse = 200,
    kDragThreshold = 5,        // pixels the pointer moves before a drag
    kEnsureVisibleGap = 6,
    kDefaultOuterGap = 6,
    kButtonGap = 2,
  };

  // One tab item, owned by its strip.
  class TAB_ITEM_INFO : public CObject {
   public:
    enum : BYTE {
      LAYOUT_SHORTENED = 0x01,  // the last layout made the item shorter
      LAYOUT_ROW_END = 0x02,    // a row of the multi-row layout ends here
    };

    TAB_ITEM_INFO(CExtTabWnd* pWndTab, TAB_ITEM_INFO* pPrev, TAB_ITEM_INFO* pNext,
                  LPCTSTR lpszText, const CExtCmdIcon* pIcon, DWORD dwStyle, LPARAM lParam);
    virtual ~TAB_ITEM_INFO();

  // Attributes
    CExtTabWnd* GetTabWnd() const { return m_pWndTab; }
    // The effective style: the stored one after the strip's hook.
    DWORD GetItemStyle() const;
    // Works on the stored style; returns the previous stored style.
    DWORD ModifyItemStyle(DWORD dwRemove, DWORD dwAdd);
    bool IsVisible() const { return (GetItemStyle() & ITEM_HIDDEN) == 0; }
    // Shows or hides the item; returns whether it was visible.
    bool VisibleSet(bool bShow);
    bool IsEnabled() const { return (GetItemStyle() & ITEM_DISABLED) == 0; }
    bool IsSelected() const { return (GetItemStyle() & ITEM_SELECTED) != 0; }
    bool IsGroupStart() const { return (GetItemStyle() & ITEM_GROUP_START) != 0; }
    bool IsInGroupActive() const { return (GetItemStyle() & ITEM_IN_GROUP_ACTIVE) != 0; }
    TAB_ITEM_INFO* GetPrev() const { return m_pPrev; }
    TAB_ITEM_INFO* GetNext() const { return m_pNext; }
    const TAB_ITEM_INFO* GetFirstInGroup() const;
    const TAB_ITEM_INFO* GetLastInGroup() const;
    INT GetIndex() const;
    // The strip's text for the item, else the item's own.
    LPCTSTR GetText() const;
    void SetText(LPCTSTR lpszText);
    // The strip's tip when it is not empty, else the item's own.
    LPCTSTR GetTipText() const;
    void SetTipText(LPCTSTR lpszTip);
    // The item's own icon.
    CExtCmdIcon& GetIcon() { return m_icon; }
    // The size of the icon shown: the strip's when not empty, else the own.
    CSize GetIconSize() const;
    LPARAM GetLParam() const { return m_lParam; }
    void SetLParam(LPARAM lParam) { m_lParam = lParam; }
    // From the last measuring and layout.
    const CSize& GetMeasuredSize() const { return m_sizeMeasured; }
    const CSize& GetTextSize() const { return m_sizeText; }
    const CSize& GetIconMeasuredSize() const { return m_sizeIcon; }
    const CRect& GetItemRect() const { return m_rcItem; }
    BYTE GetLayoutFlags() const { return m_nLayoutFlags; }

  // Operations
    // Measures and stores the size; a NULL DC measures on the screen.
    CSize Measure(CDC* pDC = NULL);

   private:
    friend class CExtTabWnd;
    CExtTabWnd* m_pWndTab;
    DWORD m_dwItemStyle;
    CString m_sText;
    CString m_sTip;
    CExtCmdIcon m_icon;
    CSize m_sizeMeasured;
    CSize m_sizeText;
    CSize m_sizeIcon;
    CRect m_rcItem;
    LPARAM m_lParam;
    BYTE m_nLayoutFlags;
    TAB_ITEM_INFO* m_pPrev;
    TAB_ITEM_INFO* m_pNext;
  };

  CExtTabWnd();
  virtual ~CExtTabWnd();

  // The item-drag loop runs the thread's idle processing while it waits.
  static BYTE g_bIdleDuringTracking;
  // Registers "Vantrex-TabWindow" once; false when that fails.
  static bool RegisterTabWndClass();

// Attributes
  DWORD GetStripStyle() const { return m_dwTabWndStyle; }
  DWORD GetOrientation() const { return m_dwTabWndStyle & STYLE_ORIENT_MASK; }
  bool IsHorizontal() const { return GetOrientation() <= ORIENT_BOTTOM; }
  bool IsVertical() const { return !IsHorizontal(); }
  bool IsGroupedMode() const { return (m_dwTabWndStyle & STYLE_GROUPED) != 0; }
  // True while the strip takes part in its parent frame's layout.
  bool IsFrameLayoutMember() const { return (m_nStateFlags & STATE_FRAME_LAYOUT) != 0; }
  BYTE GetStateFlags() const { return m_nStateFlags; }
  BYTE GetFrameFlags() const { return m_nFrameFlags; }
  INT GetItemCount() const { return static_cast<INT>(m_arrItems.GetSize()); }
  // Null for an index out of range.
  TAB_ITEM_INFO* GetItem(INT nIndex) const;
  INT GetSelectedIndex() const { return m_nSelIndex; }
  TAB_ITEM_INFO* GetSelectedItem() const { return GetItem(m_nSelIndex); }
  // For an index inside the items only.
  LPARAM GetItemLParam(INT nIndex) const;
  INT FindItemIndex(const TAB_ITEM_INFO* pTii) const;
  // The first index after nStartAfter (from 0 when negative) whose user data
  // is lParam. bFilterA alone: visible items only; bFilterB alone: hidden
  // items only; both or neither: any item. -1 when none.
  INT FindItemByLParam(LPARAM lParam, INT nStartAfter = -1, bool bFilterA = true,
                       bool bFilterB = true) const;
  // The first index after nStartAfter whose effective style has a bit of
  // dwAnyOf (0: no condition) and none of dwNoneOf (0: no condition).
  INT FindItemByStyle(DWORD dwAnyOf, DWORD dwNoneOf = 0, INT nStartAfter = -1) const;
  INT GetVisibleItemCount() const { return m_nVisibleItemCount; }
  INT GetFirstVisibleIndex() const { return m_nIndexVisFirst; }
  INT GetLastVisibleIndex() const { return m_nIndexVisLast; }
  INT GetPendingHoverSelect() const { return m_nDelayedSelIndex; }
  // Layout results.
  const CRect& GetItemsRect() const { return m_rcTabItemsArea; }
  const CRect& GetReservedRect() const { return m_rcTabNearBorderArea; }
  // The rectangle of a button by hit code (-4 to -10); empty otherwise.
  CRect GetButtonRect(INT nHitCode) const;
  INT GetContentExtent() const { return m_nItemsExtent; }
  INT GetScrollPos() const { return m_nScrollPos; }
  INT GetScrollMax() const { return m_nScrollMaxPos; }
  // The strip can scroll back (its position is above 0), or on (an extent
  // remains beyond the position).
  bool CanScrollBackward() const { return m_nScrollPos > 0; }
  bool CanScrollForward() const { return m_nScrollPos < m_nScrollMaxPos; }
  INT GetSmoothScrollDistance() const { return m_nSmoothScrollDistance; }
  // An item's rectangle in client coordinates, from the last layout.
  CRect ItemClientRect(const TAB_ITEM_INFO* pTii) const;

// Operations: items and styles
  // Returns the previous style; the scroll position resets with
  // STYLE_EQUAL_LENGTHS.
  DWORD ModifyStripStyle(DWORD dwRemove, DWORD dwAdd, bool bUpdate = false);
  // Returns the previous orientation.
  DWORD SetOrientation(DWORD dwOrientation, bool bUpdate = false);
  // An index below 0 or above the count appends. The update flag lays out
  // and repaints a visible strip at once.
  TAB_ITEM_INFO* InsertItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon = NULL,
                            DWORD dwItemStyle = 0, INT nIndex = -1, LPARAM lParam = 0,
                            bool bUpdate = false);
  // Takes the icon's image; without bCopyIcon the handle is destroyed after.
  TAB_ITEM_INFO* InsertItemWithIconHandle(LPCTSTR lpszText, HICON hIcon, bool bCopyIcon,
                                          DWORD dwItemStyle = 0, INT nIndex = -1,
                                          LPARAM lParam = 0, bool bUpdate = false);
  // Removes up to nCount items from nIndex (within 0..count); the number
  // removed, or nCount itself when it is not positive.
  INT RemoveItems(INT nIndex, INT nCount = 1, bool bUpdate = false);
  // -1 clears the selection. Returns the previous selection, or the
  // unchanged one when the change is refused.
  INT SelectItem(INT nIndex, bool bEnsureVisible = false, bool bUpdate = false);
  // Selects the item after the elapse unless cancelled (a negative index
  // cancels); false for a hidden or missing item.
  bool StartDelayedSelect(INT nIndex, UINT nElapse = kDelayedSelectElapse);
  bool ReorderItem(INT nFrom, INT nTo, bool bUpdate = false);
  // Marks the layout dirty; bImmediate lays out and repaints a visible strip.
  void RefreshStrip(bool bImmediate = false);
  bool EnsureVisible(INT nIndex, bool bUpdate = false);

// Operations: hit testing
  INT HitTest(CPoint ptClient) const;

// Overrideables
  virtual bool IsMdiTabStrip() const;
  // True for a strip drawn in the notebook style.
  virtual bool IsOneNoteTabStrip() const;
  // Turns an item's stored style into its effective style; no change here.
  virtual void AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii, DWORD& dwStyle) const;
  virtual void BeforeItemStyleChange(TAB_ITEM_INFO* pTii, DWORD dwOldStyle, DWORD& dwRemove,
                                     DWORD& dwAdd);
  virtual void RemoveAllItems();
  virtual bool HasScrollRange() const;
  virtual bool IsSmoothScrolling() const;
  // One of the painter's six tab fonts; nOrientation -1 is the strip's.
  virtual CFont* GetTabFont(bool bSelected, INT nOrientation = -1);
  virtual BOOL Create(CWnd* pParentWnd, const RECT& rcWnd = CRect(0, 0, 0, 0),
                      UINT nDlgCtrlID = UINT(-1),
                      DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                      DWORD dwTabStyle = ORIENT_TOP, CCreateContext* pContext = NULL);
  virtual void PaintBuffered(CDC& dc, const CRect& rcClient);
  // Moves the item itself, with everything it holds, and selects it.
  virtual bool MoveItem(INT nFrom, INT nTo);
  virtual bool InitAfterCreate();
  virtual void UpdateLayout();
  // The forced layout rectangle when set, else the client rectangle.
  virtual void GetStripRect(RECT* pRect);
  virtual bool HandleMouseButton(CPoint point, bool bPressed, UINT nMouseButton,
                                 UINT nKeyFlags);
  virtual void HandleMouseMove(UINT nKeyFlags, CPoint point);
  // Space between the rows of the multi-row layout.
  virtual INT QueryExtraLayoutSpace();
  virtual bool MeasuresBothFonts() const;
  virtual bool IsMultiRowLayout() const;
  // Shows or hides the window by its content; the base leaves it.
  virtual void ShowOrHideStrip();
  virtual bool StartPushTracking(UINT nMouseButton, INT nHit);
  virtual void StopPushTracking(bool bReleaseCapture);
  virtual bool UpdateHoverHit(INT nHit);
  virtual void StopHoverTracking(bool bReleaseCapture);
  virtual bool RepaintsOnItemHover();
  virtual bool CanDragItem(INT nIndex) const;
  // The item-drag loop; always true.
  virtual bool TrackMouse(INT nIndex);
  virtual bool HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton, UINT nKeyFlags);
  virtual bool HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton, UINT nKeyFlags);
  // Asked before (bQuery) and told after a selection change; refusing the
  // query keeps the old selection. Disabled items are refused here.
  virtual bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery);
  // The icon shown for the item; the base answers the item's own.
  virtual CExtCmdIcon* GetItemIcon(const TAB_ITEM_INFO* pTii);
  // Text replacing the item's own, or NULL; the base answers the own.
  virtual LPCTSTR GetItemText(const TAB_ITEM_INFO* pTii);
  virtual LPCTSTR GetItemTipText(const TAB_ITEM_INFO* pTii);
  virtual void OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii);
  virtual void OnItemsRemoving(INT nIndex, INT nCount, bool bBefore);
  virtual void OnAllItemsRemoving(bool bBefore);
  // Before the items, after the buttons, and across the axis.
  virtual void GetStripMargins(INT& nMarginBefore, INT& nMarginAfter, INT& nMarginAcross);
  virtual void DrawStrip(CDC& dc, const CRect& rcClient);
  virtual void PaintStripBackground(CDC& dc, const CRect& rcClient,
                                    const CRect& rcTabItemsArea,
                                    const CRect& rcTabNearBorderArea, DWORD dwOrientation,
                                    bool bGroupedMode);
  virtual void AdjustItemSize(TAB_ITEM_INFO* pTii, CDC* pDC, CSize& size);
  virtual void PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex, TAB_ITEM_INFO* pTii,
                         bool bTopLeft, bool bHorizontal, bool bSelected, bool bCenteredText,
                         bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
                         const CRect& rcItem, const CSize& sizeText, CFont* pFont,
                         LPCTSTR lpszText, CExtCmdIcon* pIcon);
  virtual void PaintStripButton(CDC& dc, const CRect& rcButton, INT nHitCode, bool bTopLeft,
                                bool bHorizontal, bool bEnabled, bool bHover, bool bPushed,
                                bool bGroupedMode);
  virtual void GetButtonSize(CSize& size, CDC& dc, INT nLargestCrossExtent);
  virtual void ScrollItems(INT nStep, bool bSmooth);
  virtual bool AreToolTipsEnabled() const;
  virtual bool CanReorderItem(INT nFrom, INT nTo);
  virtual void OnItemReordered(INT nFrom, INT nTo);
  virtual INT GetOuterGap(DWORD dwOrientation);
  virtual INT CalcButtonsExtent(INT nButtonExtent, INT nGap);
  virtual void LayoutButtons(CRect& rcFirst, INT nButtonExtent, INT nGap);
  // The shared tip balloon, or NULL when bar tips are off.
  virtual CExtPopupMenuTipWnd* GetTipWnd();
  virtual void ShowTip(CExtPopupMenuTipWnd* pTipWnd, const CRect& rcScreen, LPCTSTR lpszText);
  virtual INT GetHoverHit() const;
  virtual INT GetPushedHit() const;
  // Lays the strip out in rc and answers its items rectangle in client
  // coordinates; empty when no item is visible.
  virtual void MeasureForRect(RECT* pRectOut, const RECT& rc);

// CExtPmBridge overrides
  virtual void RegisterBridge();
  virtual void UnregisterBridge();
  virtual HWND GetBridgeHwnd();
  virtual CExtPaintManager* GetBridgePaintManager();
  virtual void RefreshForPaintManager(CExtPaintManager* pPM);

// CWnd overrides
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

// Implementation
 protected:
  // One message of the strip's procedure; false passes it on.
  // Makes the object of a new item; derived strips make their own kind.
  virtual TAB_ITEM_INFO* NewItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon, DWORD dwItemStyle,
                                 LPARAM lParam);
  // Selects the item under the point and lets the frame fill a context
  // menu for the strip (nMenuType is the event's type); the menu is shown
  // when the frame put something into it.
  void TrackFrameContextMenu(HWND hWndFrame, CPoint ptScreen, SHORT nMenuType);
  // Links a new item in at nIndex (an index out of range appends) and
  // takes it over.
  TAB_ITEM_INFO* AddItem(TAB_ITEM_INFO* pTii, INT nIndex, bool bUpdate);
  bool HandleLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  bool HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  // The window system's report that the pointer left the strip
  // (WM_MOUSELEAVE): a hovered item or button goes unlit.
  void OnPointerLeft();
  // The pieces of UpdateLayout.
  void MeasureItems(CDC& dc, INT& nLargestCross);
  void LayoutMultiRow(CDC& dc, const CRect& rcClient);
  void PlaceItems();
  LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  void OnSmoothScrollTimer();
  void OnDelayedSelectTimer();
  void StopSmoothScroll();
  void HideTips();
  void ShowButtonOrItemTip(const CRect& rcClient, LPCTSTR lpszText);
  void TrackTabListMenu();
  // A button's enabled and pushed states as painted and tracked.
  bool IsButtonEnabled(INT nHitCode) const;
  bool IsButtonPushed(INT nHitCode) const;
  void SetButtonPushed(INT nHitCode, bool bPushed);
  void ClearPushedButtons();
  // Customize mode of the window's customize site, and context-help mode:
  // strips then leave the cursor, clicks and context menus alone.
  static bool IsInCustomizeMode(HWND hWnd);
  static bool IsInContextHelpMode(HWND hWnd);
  // Runs fn, ending it quietly when the installed look throws: a look's
  // failure leaves the strip undrawn rather than reaching a window procedure.
  template <typename F>
  bool GuardLook(F fn);

  const CRuntimeClass* m_pPaintManagerClass;
  CToolTipCtrl m_wndToolTip;
  BYTE m_nFrameFlags;
  DWORD m_dwTabWndStyle;
  INT m_nSelIndex;
  INT m_nIndexVisFirst, m_nIndexVisLast;
  INT m_nDelayedSelIndex;
  INT m_nLastHoverHit;  // last given to UpdateHoverHit
  INT m_nVisibleItemCount;
  INT m_nItemsExtent;
  INT m_nScrollPos;
  INT m_nScrollMaxPos;
  INT m_nSmoothScrollDistance;
  CRect m_rcTabItemsArea;
  CRect m_rcTabNearBorderArea;
  CRect m_rcBtnPrev, m_rcBtnNext, m_rcBtnHome, m_rcBtnEnd, m_rcBtnHelp, m_rcBtnClose,
      m_rcBtnTabList;
  CArray<TAB_ITEM_INFO*, TAB_ITEM_INFO*> m_arrItems;
  BYTE m_nStateFlags;
  BYTE m_nPushedButtons;
  INT m_nPushedHit;
  INT m_nPushedMouseButton;
  INT m_nHoverHit;  // shown as hovered
  CRect m_rcForcedLayout;
  CPoint m_ptPressed;
  CRect m_rcLastSwap;
  BYTE m_nTrackingFlags;  // bit 0: the item-drag loop runs
};

template <typename F>
bool CExtTabWnd::GuardLook(F fn) {
  try {
    fn();
    return true;
  } catch (CException* pException) {
    TRACE("tab strip: the installed look failed; the strip stays undrawn\n");
    pException->Delete();
    return false;
  }
}
