#pragma once
// CExtToolBoxWnd: a scrolling palette of tools in groups, and the base of the
// ribbon gallery window. Its groups and their items are records of one
// class, TOOLBOX_ITEM_DATA, under an invisible root record the window owns:
// the root's children are the groups, theirs the items.
//
// The records keep their links, flags (with the exclusive selection and
// expansion and the window's hot record), relations, measured size, layout
// position and removal. The window lays them out in one of two modes: the
// accordion (one expanded group whose items scroll between the captions
// above and below it, with two scroll buttons on the caption rows) or the
// tree (every group expands on its own; the whole window scrolls). Every
// metric, font and drawing step is an overrideable of the window, so a
// subclass restyles the items without touching the records.
// The window is the animation site of its records: a record's hot,
// selected and pressed changes cross-fade from a snapshot of the window
// before the change to one after it, with the steps the painter answers for
// the window (none in the classic looks, so those repaint at once).
// The window's sources: CExtToolBoxWnd.cpp (records, items), ...Layout.cpp,
// ...Paint.cpp, ...Input.cpp (mouse, keys, timers, tips, renaming).

#include "classlib/CCommonControls.h"
#include "classlib/CGdiObject.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollWnd.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CDC;

class CExtToolBoxWnd : public CExtScrollWnd, public CExtAnimationSite {
  DECLARE_DYNCREATE(CExtToolBoxWnd)

 public:
  // Tool box style bits (GetToolBoxStyle).
  enum : DWORD {
    STYLE_TIP_CAPTION = 0x00000001,         // tip on a clipped group caption
    STYLE_TIP_ICON_ITEM = 0x00000002,       // tip on every icon item
    STYLE_TIP_LIST_ITEM = 0x00000004,       // tip on a clipped list item
    STYLE_EXPAND_LIST_ITEM = 0x00000008,    // content-expand popup, list item
    STYLE_EXPAND_CAPTION = 0x00000010,      // content-expand popup, caption
    STYLE_DRAG_CAPTIONS = 0x00000020,       // captions report a drag start
    STYLE_DRAG_ITEMS = 0x00000040,          // items report a drag start
    STYLE_TREE_MODE = 0x00000080,           // else the accordion
    STYLE_CAPTION_GLYPH = 0x00000100,       // plus/minus glyph left on captions
    STYLE_TREE_SCROLL_BAR = 0x00000200,     // tree: bar when the content is taller
    STYLE_BOLD_CAPTIONS = 0x00000400,
    STYLE_BOLD_ITEMS = 0x00000800,
    STYLE_FLAT_CAPTIONS = 0x00001000,       // captions without a frame
    STYLE_GLYPH_BITMAPS = 0x00002000,       // the painter's expand bitmaps as glyphs
    STYLE_BUTTON_ITEMS = 0x00004000,        // items drawn as push buttons
    STYLE_KEYS_ACROSS_GROUPS = 0x00008000,  // one selection; keys cross groups
    STYLE_HIDDEN_CAPTIONS = 0x00010000,     // captions measured as 0 x 0
    STYLE_DEFAULT = 0x0000001F,
  };
  // Window timers.
  enum : UINT {
    TIMER_HOVER = 101,        // ends the hover when the cursor leaves
    TIMER_SCROLL = 102,       // repeats while a scroll button is held
    TIMER_FRAME = 103,        // one deferred redraw of the frame
    TIMER_HOVER_PERIOD = 50,
  };
  // m_nStateBits.
  enum : BYTE {
    STATE_STYLE_GIVEN = 0x01,      // Create took the tool box style
    STATE_LAYOUT_NEEDED = 0x02,
    STATE_UP_PRESSED = 0x04,       // drawn pressed
    STATE_DOWN_PRESSED = 0x08,
    STATE_UP_HELD = 0x10,          // scrolling with the button held
    STATE_DOWN_HELD = 0x20,
    STATES_SCROLL_BUTTONS = 0x3C,
    STATE_MADE = 0x40,             // InitAfterCreate ran
  };
  // SetGroupExpanded actions.
  enum : INT { EXPAND_COLLAPSE = 1, EXPAND_EXPAND = 2, EXPAND_TOGGLE = 3 };

  // One group or item. Records are made by the window (InsertItem) and own
  // their children. Each is an animation client of its window (10 steps of
  // 20 ms unless the painter answers otherwise).
  class TOOLBOX_ITEM_DATA : public CExtAnimationClient {
   public:
    // Flag bits (GetFlags).
    enum : DWORD {
      FLAG_VISIBLE = 0x0001,
      FLAG_ENABLED = 0x0002,
      FLAG_HOT = 0x0004,             // under the mouse; one per window
      FLAG_SELECTED = 0x0008,        // one among siblings
      FLAG_EXPANDED = 0x0010,        // the expanded group in the accordion,
                                     // the active one in the tree; one
                                     // among siblings
      FLAG_COLLAPSING = 0x0020,      // while the accordion slides
      FLAG_PRESSED = 0x0040,
      FLAG_MARK_EXPANDED = 0x0080,   // layout: the expanded group
      FLAG_MARK_AFTER_EXPANDED = 0x0100,  // layout: the group after it
      FLAG_LIST_VIEW = 0x0200,       // a group showing its items as a list
      FLAG_ROW_END = 0x0400,         // layout: the item ends a row of icons
      FLAG_DARK_SHADOW = 0x0800,
      FLAG_SHADOW = 0x1000,
      FLAG_EDITABLE = 0x2000,        // the text can be edited in place
      FLAG_TREE_EXPANDED = 0x4000,   // a group expanded in the tree mode
      FLAGS_DEFAULT = FLAG_VISIBLE | FLAG_ENABLED | FLAG_LIST_VIEW,
    };
    // Relation codes of GetRelatedItem.
    enum : INT {
      RELATION_SIBLING = 1,       // the count-th sibling (back when negative)
      RELATION_CHILD = 2,         // the same from the first child
      RELATION_PARENT = 3,
      RELATION_FIRST_SIBLING = 4,
      RELATION_LAST_SIBLING = 5,
      RELATION_FIRST_CHILD = 6,
      RELATION_LAST_CHILD = 7,
      RELATION_VERTICAL = 8,      // the item above (count < 0) or below
      RELATION_ROW_START = 9,
      RELATION_ROW_END = 10,
      RELATION_PAGE_UP = 11,
      RELATION_PAGE_DOWN = 12,
    };

    TOOLBOX_ITEM_DATA(CExtToolBoxWnd* pWnd, TOOLBOX_ITEM_DATA* pParent);
    virtual ~TOOLBOX_ITEM_DATA();

    virtual CExtCmdIcon* GetIcon();
    virtual void SetIcon(const CExtCmdIcon& icon);
    virtual LPCTSTR GetText() const;
    virtual void SetText(LPCTSTR lpszText);
    // Drops the generated state images of the icon, here and in every
    // visible child.
    virtual void RefreshIcons();
    // A record related to this one by a relation code; null when there is
    // none (see the codes). With bVisibleOnly only visible records count.
    virtual TOOLBOX_ITEM_DATA* GetRelatedItem(INT nRelation, INT nCount = 0,
                                              bool bVisibleOnly = false);
    // Siblings before this record in its row of icons; 0 for groups and in
    // list groups.
    virtual INT GetColumnInRow(bool bVisibleOnly = false);
    virtual INT GetIndexInParent(bool bVisibleOnly = false) const;
    virtual DWORD GetFlags() const;
    // The flags become (old & ~dwRemove) | dwAdd; returns the old flags.
    // The selection (0x8) and the expansion (0x10) stay exclusive among
    // siblings and are reported to the window; the window's hot record is
    // the one record with 0x4.
    virtual DWORD ModifyFlags(DWORD dwAdd, DWORD dwRemove);
    virtual INT GetChildCount(bool bVisibleOnly = false) const;
    virtual INT GetSiblingCount(bool bVisibleOnly = false) const;
    // Deletes the children, each reported to the window.
    virtual void RemoveAllChildren();
    // Deletes the record and its children: the window forgets it (hot,
    // pressed, expanded, collapsing) and hears of it; with bUnlink its
    // neighbours are linked to each other.
    virtual void Remove(bool bUnlink = true);
    virtual CExtToolBoxWnd* GetToolBoxWnd() const;
    // 0 with flag 0x10, -1 when an earlier sibling has it, else 1.
    virtual INT GetSideOfExpanded() const;
    // The first visible child with flag 0x8.
    virtual TOOLBOX_ITEM_DATA* GetSelectedChild();
    // Has a parent and flag 0x1, and the parent is the root or visible.
    virtual bool IsVisibleInTree() const;
    // The window's font for the record (CExtToolBoxWnd::GetItemFont).
    virtual HFONT GetFont();
    virtual LPARAM GetUserData() const;
    virtual void SetUserData(LPARAM lParam);
    // The size the last Measure gave; (0, 0) before.
    virtual CSize GetMeasuredSize() const;
    // The window's MeasureItem, stored.
    virtual CSize Measure(CDC& dc);
    // The window's PaintItemContent.
    virtual void Paint(CDC& dc, const RECT& rc);
    // Layout position, relative values the window's layout sets; the
    // setters return the old value.
    virtual INT SetPosY(INT nPosY);
    virtual INT GetPosY() const;
    virtual INT SetPosX(INT nPosX);
    virtual INT GetPosX() const;
    // A clipped caption (style 0x10) or list item (style 0x8) shown whole
    // in the content-expand popup.
    virtual bool NeedsContentExpand();
    // A tip: a clipped caption (0x1), a clipped list item (0x4), any icon
    // item (0x2); never without text.
    virtual bool NeedsToolTip();
    // The window's rectangle of the record is narrower than its measure.
    virtual bool IsTextClipped();

// CExtAnimationClient overrides
    // The window's rectangle of the record.
    RECT GetTargetRect() const override;
    // Paints the whole window content into pDC first, then captures.
    bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                int eAnimationKind) override;
    // The painter's answer for the window and this record; the record's own
    // steps without a window.
    const CExtAnimationParameters* QueryAnimationParameters(int eAnimationKind) const override;

   private:
    friend class CExtToolBoxWnd;
    bool IsGroup() const { return m_pParent != NULL && m_pParent->m_pParent == NULL; }
    bool IsVisible(bool bVisibleOnly) const {
      return !bVisibleOnly || (m_dwFlags & FLAG_VISIBLE) != 0;
    }
    // An item of a group that shows its items as rows of icons.
    bool InIconGroup() const {
      return m_pParent != NULL && !IsGroup() && (m_pParent->m_dwFlags & FLAG_LIST_VIEW) == 0;
    }
    TOOLBOX_ITEM_DATA* RowStart();
    TOOLBOX_ITEM_DATA* RowEnd();
    // The item nColumn (visible) steps into the row starting at pStart,
    // clamped to the row's end.
    static TOOLBOX_ITEM_DATA* StepInRow(TOOLBOX_ITEM_DATA* pStart, INT nColumn,
                                        bool bVisibleOnly);
    TOOLBOX_ITEM_DATA* VerticalNeighbour(bool bDown, bool bVisibleOnly);
    // Relations 11 and 12 over the height of the window's items area.
    TOOLBOX_ITEM_DATA* PageNeighbour(bool bDown, bool bVisibleOnly);
    // Clears the flag directly on the first other sibling that has it
    // (earlier siblings first, nearest first); that sibling or null.
    TOOLBOX_ITEM_DATA* ClearOnSiblings(DWORD dwFlag);
    // A running cross-fade painted at rc; false (and the fade stopped) when
    // the record has moved since its snapshots were taken, or none runs.
    bool PaintAnimationFrame(CDC& dc, const RECT& rc);

    TOOLBOX_ITEM_DATA(const TOOLBOX_ITEM_DATA&) = delete;
    TOOLBOX_ITEM_DATA& operator=(const TOOLBOX_ITEM_DATA&) = delete;

    CExtToolBoxWnd* m_pWnd;  // not owned
    TOOLBOX_ITEM_DATA* m_pParent;
    TOOLBOX_ITEM_DATA* m_pFirstChild;
    TOOLBOX_ITEM_DATA* m_pNext;
    TOOLBOX_ITEM_DATA* m_pPrev;
    CExtCmdIcon m_icon;
    CString m_sText;
    LPARAM m_lParam;
    DWORD m_dwFlags;
    CSize m_sizeMeasured;
    INT m_nPosX, m_nPosY;
  };

  // The rename editor of a caption or a list item: a child edit over the
  // record that ends on Enter, on losing the focus, or on keys that move the
  // selection, and deletes itself after its window is gone.
  class CItemTextEditWnd : public CEdit {
   public:
    explicit CItemTextEditWnd(TOOLBOX_ITEM_DATA* pItem);
    ~CItemTextEditWnd() override;
    // Runs once: with bApply the tool box's CloseItemEditor decides whether
    // the text becomes the record's; the window is destroyed in every case.
    virtual void EndEdit(bool bApply);
    TOOLBOX_ITEM_DATA* GetItem() const { return m_pItem; }

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

   private:
    friend class CExtToolBoxWnd;
    CExtToolBoxWnd* ToolBox() const;
    TOOLBOX_ITEM_DATA* m_pItem;
    BYTE m_nEditFlags;  // 0x1: the edit has ended
  };

  CExtToolBoxWnd();
  ~CExtToolBoxWnd() override;

  static const char* const g_szClassName;  // "Vantrex-ToolBoxWnd"
  static bool RegisterToolBoxWndClass();

// Attributes
  // Background: a gradient between two colours (-1: none), vertical when
  // m_nGradientDirection is 0, else horizontal.
  COLORREF m_clrBkgnd1, m_clrBkgnd2;
  BYTE m_nGradientDirection;

// Overrideables
  // Marks the layout needed; with bUpdateNow on a visible window lays it out
  // and invalidates the client area.
  virtual void UpdateToolBox(bool bUpdateNow = true, bool bRevealSelection = false);
  // Throws the memory exception when the window exists but its tip control
  // or bar cannot be made.
  virtual BOOL Create(CWnd* pParentWnd, const RECT& rc, UINT nID, DWORD dwWindowStyle,
                      DWORD dwToolBoxStyle = STYLE_DEFAULT);
  using CExtScrollWnd::Create;
  virtual DWORD GetToolBoxStyle() const;
  // The style becomes (old | dwAdd) & ~dwRemove; returns the old style.
  virtual DWORD ModifyToolBoxStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate = false);
  virtual CToolTipCtrl& GetToolTipCtrl();
  virtual CExtContentExpandWnd& GetContentExpandWnd();
  // Keyboard selection; each answers the expanded group or the item it
  // selected (null when there is none).
  virtual TOOLBOX_ITEM_DATA* SelectNextGroup(bool bPrevious);
  virtual TOOLBOX_ITEM_DATA* SelectEdgeGroup(bool bFirst);
  virtual TOOLBOX_ITEM_DATA* SelectNextItem(bool bBackward, bool bVertical,
                                            bool bSkipInIconGroups, bool bSkipInListGroups);
  virtual TOOLBOX_ITEM_DATA* SelectEdgeItem(bool bFirst);
  virtual TOOLBOX_ITEM_DATA* SelectItemByPage(bool bUp);
  virtual HWND GetItemEditorHwnd() const;
  // The area the expanded group's items show in (accordion).
  virtual CRect GetItemsRect() const;
  virtual void SetScrollOffset(INT nOffset, bool bUpdate = true);
  virtual INT GetScrollOffset() const;
  virtual INT GetScrollLimit() const;
  // Selects the record, lays out and opens its rename editor.
  virtual bool EditItemText(TOOLBOX_ITEM_DATA* pItem);
  virtual bool InitAfterCreate();
  // The vertical bar, made shown and enabled at its place; the tool box
  // makes it when its content first needs it (EnableScrollBars).
  virtual bool CreateScrollBarCtrl();
  // nPass: 0 a fresh layout, 1 with the tree's bar shown, -1 with it hidden.
  virtual void RecalcLayout(bool bRevealSelection, INT nPass);
  virtual bool CanScroll(bool bTowardsStart) const;
  virtual bool CanScrollSecondary(bool bTowardsStart) const;
  virtual bool HandleMouseWheel(UINT nKeyFlags, short nDelta, bool bForce);
  virtual bool HandleKeyDown(UINT nVirtualKey);
  virtual void PaintBackground(CDC& dc, const RECT& rc) override;
  virtual void PaintItems(CDC& dc, const RECT& rcView, const RECT& rcItems, CRgn& rgnItems,
                          const RECT& rcCollapsing, CRgn& rgnCollapsing);
  virtual CExtCmdIcon* GetItemIcon(TOOLBOX_ITEM_DATA* pItem);
  virtual LPCTSTR GetItemText(TOOLBOX_ITEM_DATA* pItem);
  // The painter's bold font for a group caption with STYLE_BOLD_CAPTIONS or
  // an item with STYLE_BOLD_ITEMS, else its base font. The painter owns it.
  virtual HFONT GetItemFont(TOOLBOX_ITEM_DATA* pItem);
  virtual CSize MeasureItem(TOOLBOX_ITEM_DATA* pItem, CDC& dc);
  // Background and highlight of a record.
  virtual void PaintItem(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, CDC& dc);
  // The whole record: background, glyph, icon, text, frame.
  virtual void PaintItemContent(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, CDC& dc);
  // The plus box of a collapsed group or the minus box of an expanded one,
  // 9 x 9, centred in rc (the painter's bitmaps with STYLE_GLYPH_BITMAPS).
  virtual void PaintExpandGlyph(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, bool bExpanded,
                                CDC& dc);
  virtual void FillBackground(CDC& dc, const RECT& rc);
  virtual void PaintScrollButton(CDC& dc, const RECT& rc, bool bUp, bool bEnabled,
                                 bool bPressed);
  virtual INT GetScrollStep(bool bTowardsStart, INT nRepeatCount);
  virtual UINT GetScrollTimerElapse(bool bTowardsStart);
  virtual bool CanShowTips();
  // Posts WM_CLOSE to the running editor and accepts the text.
  virtual bool CloseItemEditor(TOOLBOX_ITEM_DATA* pItem, bool bApply);
  virtual HWND StartItemRename(TOOLBOX_ITEM_DATA* pItem);
  virtual void DestroyItemEditor(HWND hWndEditor);
  virtual void SetItemText(TOOLBOX_ITEM_DATA* pItem, CString& sTextMember, LPCTSTR lpszText);
  virtual bool IsDragStartDistance(TOOLBOX_ITEM_DATA* pItem, INT nStartX, INT nStartY, INT x,
                                   INT y, UINT nKeyFlags);
  virtual void SetFocusSafe();
  virtual TOOLBOX_ITEM_DATA* GetRootItem();
  // A new record under pParent (null: a group under the root), inserted
  // before the nPos-th child, or appended for a negative or too large nPos.
  virtual TOOLBOX_ITEM_DATA* InsertItem(TOOLBOX_ITEM_DATA* pParent, LPCTSTR lpszText,
                                        const CExtCmdIcon* pIcon = NULL, INT nPos = -1,
                                        bool bUpdate = false);
  // The same from an icon handle (kept as it is with bKeepHandle).
  TOOLBOX_ITEM_DATA* InsertItem(TOOLBOX_ITEM_DATA* pParent, LPCTSTR lpszText, HICON hIcon,
                                bool bKeepHandle, INT nPos = -1, bool bUpdate = false);
  virtual void RemoveAllItems(bool bUpdate = false);
  // Removes a record (not the root) with its children, or its children only.
  virtual void RemoveItem(TOOLBOX_ITEM_DATA* pItem, bool bChildrenOnly = false,
                          bool bUpdate = false);
  virtual TOOLBOX_ITEM_DATA* GetExpandedGroup();
  // The record under a client point; null over the scroll buttons.
  virtual TOOLBOX_ITEM_DATA* HitTest(INT x, INT y);
  virtual bool ActivateItem(TOOLBOX_ITEM_DATA* pItem, bool bAnimate = true,
                            bool bRevealSelection = true);
  virtual bool IsGroupExpanded(TOOLBOX_ITEM_DATA* pItem);
  virtual bool SetGroupExpanded(TOOLBOX_ITEM_DATA* pItem, INT nAction, bool bUpdate = true,
                                bool bRevealSelection = true);
  virtual bool SetAllGroupsExpanded(INT nAction, bool bUpdate = true,
                                    bool bRevealSelection = true);
  // Client coordinates; empty for records of a group that is not shown.
  virtual CRect GetItemRect(TOOLBOX_ITEM_DATA* pItem);
  virtual CSize GetIconItemMargins(TOOLBOX_ITEM_DATA* pItem);
  // Waits out the rest of one accordion frame that started at dwFrameStart
  // (at least 10 ms a frame); tests replace it.
  virtual void WaitSlideFrame(DWORD dwFrameStart);

  // The record with flag 0x4, the one the mouse button is held on, the
  // expanded and the collapsing group; null when none.
  TOOLBOX_ITEM_DATA* GetHotItem() const { return m_pItemHot; }
  TOOLBOX_ITEM_DATA* GetPressedItem() const { return m_pItemPressed; }
  void SetPressedItem(TOOLBOX_ITEM_DATA* pItem) { m_pItemPressed = pItem; }
  TOOLBOX_ITEM_DATA* GetExpandedItem() const { return m_pItemExpanded; }
  TOOLBOX_ITEM_DATA* GetCollapsingItem() const { return m_pItemCollapsing; }
  // The accordion slide's progress, -1 when none runs.
  INT GetSlideProgress() const { return m_nSlideProgress; }
  // The up and down scroll buttons of the items area (accordion).
  CRect GetScrollButtonRect(bool bUp) const { return bUp ? m_rcButtonUp : m_rcButtonDown; }
  BYTE GetStateBits() const { return m_nStateBits; }

// Notifications (nothing here; for subclasses)
  virtual void OnItemInvoked(TOOLBOX_ITEM_DATA* /*pItem*/) {}
  virtual void OnItemInserted(TOOLBOX_ITEM_DATA* /*pItem*/) {}
  virtual void OnItemSelectionChanged(TOOLBOX_ITEM_DATA* /*pOld*/, TOOLBOX_ITEM_DATA* /*pNew*/) {}
  virtual void OnItemExpandedChanged(TOOLBOX_ITEM_DATA* /*pOld*/, TOOLBOX_ITEM_DATA* /*pNew*/) {}
  virtual void OnItemRemoved(TOOLBOX_ITEM_DATA* /*pItem*/) {}
  virtual void OnItemDragStart(TOOLBOX_ITEM_DATA* /*pItem*/, INT /*nStartX*/, INT /*nStartY*/,
                               INT /*x*/, INT /*y*/, UINT /*nKeyFlags*/) {}
  // Tips and the content-expand popup of the new hot record.
  virtual void OnItemHoverChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew);

// CExtAnimationSite overrides
  HWND GetSiteWindow() const override;

// CExtScrollWnd overrides
  CSize GetScrollTotalSize() override;
  CSize GetScrollPageSize(int nDirection) override;
  CSize GetScrollLineSize(int nDirection) override;
  // The layout places records in client coordinates already.
  CPoint GetPaintOffset() override;
  bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
  void OnPaintScrollContent(CDC& dc) override;
  // Moves the bar only when it is not in its place.
  CRect CalcViewRect(bool bRepositionBars, const RECT* prcClient) override;
  // Makes the bar the first time it is enabled.
  void EnableScrollBars(int nBar, bool bEnable) override;
  // Redraws the bar only while the tool box is on the screen.
  bool SetScrollInfoEx(int nBar, SCROLLINFO* pInfo, bool bRedraw) override;
  // Tells the position to the tool box's bar window alone.
  void SetScrollPosEx(int nBar, int nPos, bool bRedraw) override;
  void RefreshForPaintManager(CExtPaintManager* pPM) override;
  // While a paint runs, the view rectangle it began with: every item's
  // rectangle asks for it. Otherwise the client area less the room the bar
  // takes, asked of the bar alone: the scroll window's answer asks every
  // child window, a round trip to the window system per child, and the bar
  // is the only child that takes room.
  CRect GetViewRect() override;

// CWnd overrides
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  bool IsTreeMode() const { return (GetToolBoxStyle() & STYLE_TREE_MODE) != 0; }
  bool IsCaption(const TOOLBOX_ITEM_DATA* pItem) const {
    return pItem != NULL && pItem->m_pParent == m_pRoot;
  }
  // Whether the record's text lies on the look's window background: no fill
  // or button face of its own under it.
  bool IsOnWindowBackground(const TOOLBOX_ITEM_DATA* pItem);
  // Lays the visible items of a group out from y 0 over nWidth: list
  // items one a row, icons flowing in rows (0x400 ends a row); the height.
  INT LayoutGroupItems(TOOLBOX_ITEM_DATA* pGroup, CDC& dc, INT nWidth, INT nOriginY,
                       bool bMeasure);
  void RecalcTreeLayout(bool bRevealSelection, INT nPass, CDC& dc, const CRect& rcView);
  // The tree layout's nested pass: RecalcLayout with the sizes the running
  // layout measured.
  void RelayoutWithMeasures(bool bRevealSelection, INT nPass);
  void RecalcAccordionLayout(bool bRevealSelection, CDC& dc, const CRect& rcView);
  // The message handlers (CExtToolBoxWndInput.cpp).
  void HandleLButtonDown(CPoint point);
  void HandleLButtonUp(CPoint point);
  void HandleMouseMove(CPoint point, UINT nKeyFlags);
  void HandleCancelMode();
  void HandleTimer(UINT_PTR nIDEvent);
  void ReleaseScrollButton();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool HasTipStyle() const;
  // Makes the tip window unless it is there; false when it cannot be made.
  bool EnsureToolTip();

  CExtCmdIcon m_iconExpanded, m_iconCollapsed;
  CExtScrollBar m_wndScrollBar;
  CToolTipCtrl m_wndToolTip;
  CExtContentExpandWnd m_wndContentExpand;
  BYTE m_nStateBits;
  DWORD m_dwToolBoxStyle;
  TOOLBOX_ITEM_DATA* m_pRoot;
  TOOLBOX_ITEM_DATA* m_pItemExpanded;
  TOOLBOX_ITEM_DATA* m_pItemCollapsing;
  TOOLBOX_ITEM_DATA* m_pItemPressed;
  TOOLBOX_ITEM_DATA* m_pItemHot;
  // Layout results.
  INT m_nUpperCaptionsHeight, m_nLowerCaptionsHeight, m_nTreeContentHeight;
  INT m_nItemsHeight, m_nCollapsingItemsHeight, m_nScrollRepeatCount;
  INT m_nScrollOffset, m_nScrollLimit, m_nCollapsingOffset, m_nCollapsingLimit;
  INT m_nLowerCaptionsTop;
  CRect m_rcItems, m_rcCollapsingItems;
  CRgn m_rgnItems, m_rgnCollapsingItems;
  CRect m_rcButtonUp, m_rcButtonDown, m_rcCollapsingButtonUp, m_rcCollapsingButtonDown;
  INT m_nSlideProgress;
  HWND m_hWndEditor;
  CPoint m_ptDragStart;
  CSize m_sizeIconMargins;

 private:
  // Set while a paint runs (GetViewRect).
  bool m_bViewRectPinned = false;
  CRect m_rcViewPinned;
  // The view rectangle asked of the bar (GetViewRect).
  CRect QueryViewRect();
  // No bar is shown, or the shown one lies where the frame layout puts it.
  bool IsBarInPlace();
  // Pins the view rectangle for its lifetime; an inner pin leaves the outer
  // one's in place.
  struct ViewPin {
    explicit ViewPin(CExtToolBoxWnd* pWnd);
    ~ViewPin();
    CExtToolBoxWnd* m_pWnd;
    bool m_bOuter;
  };
  // Set while the tree layout runs its nested pass (RelayoutWithMeasures).
  bool m_bMeasuresKept = false;
};
