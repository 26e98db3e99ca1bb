#pragma once
// The ribbon gallery window and the three-button scroller of an in-place
// gallery:
//   CExtRibbonGalleryWnd                a tool box in tree mode whose groups
//                                       are the gallery's categories and whose
//                                       items are its choices; in place inside
//                                       a ribbon button or in a popup
//   CExtRibbonGalleryInplaceScrollBar   up, down and menu buttons of an
//                                       in-place gallery, with their states
//
// The painter restyles the items through its gallery operations: item
// font (GetGalleryItemStyle), size (GetGalleryItemSpacing), item and
// background drawing, the view rectangle and the three scroll buttons.

#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

class CExtRibbonButtonGallery;
class CExtRibbonGalleryPopupMenuWnd;
class CExtRibbonGalleryWnd;

class CExtRibbonGalleryInplaceScrollBar : public CExtScrollBar {
  DECLARE_DYNAMIC(CExtRibbonGalleryInplaceScrollBar)

 public:
  enum : INT { BUTTON_UP = 0, BUTTON_DOWN = 1, BUTTON_MENU = 2, BUTTON_COUNT = 3, BUTTON_NONE = 3 };
  enum : INT { STATE_DISABLED = 0, STATE_NORMAL = 1, STATE_HOVER = 2, STATE_PRESSED = 3 };
  // The refresh message the bar and its gallery post to the bar: the
  // button states follow the position. A value of the library's private
  // range that nothing else uses (the idle-update message would come on
  // every idle pass).
  static const UINT g_nMsgRefresh;

  CExtRibbonGalleryInplaceScrollBar();
  ~CExtRibbonGalleryInplaceScrollBar() override;

// Attributes
  // The timer of button i is m_nTimerIdBase + i.
  UINT m_nTimerIdBase;     // 432
  UINT m_nTimerPeriod;     // 10 ms
  INT m_nStepsPerTick;     // 5 pixels
  BYTE m_nTrackingFlags;   // 0x1: a button is held
  // The held button, else the one under the mouse; BUTTON_NONE for none.
  INT m_nCurrentButton;
  INT m_arrButtonStates[BUTTON_COUNT];
  BYTE m_nStartFlags;      // 0x1: the press began with the view aligned

  // The gallery the bar scrolls (its parent window), or null.
  CExtRibbonGalleryWnd* GetGallery() const;

// Overrideables
  // Every state becomes normal, except a hover kept when !bResetHover and
  // a press kept when !bResetPressed; then up is disabled for a disabled
  // bar or at the minimum, down for a disabled bar or at the end.
  virtual void UpdateButtonStates(bool bResetHover, bool bResetPressed);
  // The button under a client point (a negative coordinate: the cursor);
  // BUTTON_NONE outside the client area or over no button.
  virtual INT HitTestButton(CPoint point) const;
  // The client area in three equal bands from the top (the last one
  // reaching the bottom); empty for any other index.
  virtual CRect GetButtonRect(INT nButton) const;
  // Whether the gallery's view, moved by dy, starts at the top of a group
  // caption or of an item of an expanded group.
  virtual bool IsAlignedAfter(INT dy);

// CExtScrollBar overrides
  // The painter's three gallery scroll buttons.
  void PaintScrollBar(CDC& dc) override;
  // The base metrics with a thickness of 15 scaled.
  void UpdateMetrics() override;
  // Then posts the refresh message to itself.
  void SetScrollPosAndNotify(INT nPos, bool bTrackPos, bool bRedraw) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMoveOverButtons();
  void OnButtonDown();
  void OnButtonUp(CPoint point);
  void OnCancelModeButtons();
  void OnButtonTimer(INT nButton);
  // Runs one step of the animation site around a state change.
  template <typename F> void Animated(int eKind, F fnChange);
  bool m_bInCancelMode;
};

class CExtRibbonGalleryWnd : public CExtToolBoxWnd {
  DECLARE_DYNAMIC(CExtRibbonGalleryWnd)

 public:
  enum : DWORD {
    // The gallery sits inside a ribbon button (else it fills a popup).
    FLAG_INPLACE = 0x00000001,
    // The gallery leaves the mouse wheel alone.
    FLAG_NO_WHEEL = 0x00000002,
  };
  // The tool box style of every gallery: one selection across groups,
  // button-look items, the tree with its automatic bar, tips on list
  // items, icon items and clipped captions.
  enum : DWORD { STYLE_GALLERY = 0xC287 };

  CExtRibbonGalleryWnd();
  ~CExtRibbonGalleryWnd() override;

// Attributes
  // The in-place gallery's button; null in a popup.
  CExtRibbonButtonGallery* m_pGalleryButton;
  DWORD m_dwGalleryFlags;
  CExtRibbonGalleryInplaceScrollBar m_wndInplaceScrollBar;

  // The popup that hosts this gallery (its parent window), or null.
  CExtRibbonGalleryPopupMenuWnd* GetHostPopup() const;

// Overrideables
  // An in-place gallery whose button's popup is open: its page's pending
  // track button is the gallery button.
  virtual bool IsPopupOpenFromRibbon() const;
  virtual bool IsInplaceGallery() const;
  // The release of the menu button opens the gallery button's popup over
  // the gallery; true when the call was used.
  virtual bool OnScrollButtonClick(INT nButton, bool bPressed);

// CExtToolBoxWnd overrides
  // The painter's gallery item font when it gives one, else the tool box's.
  HFONT GetItemFont(TOOLBOX_ITEM_DATA* pItem) override;
  // The painter's size; a negative one is the tool box's measure; a
  // non-empty size is at least 22 tall.
  CSize MeasureItem(TOOLBOX_ITEM_DATA* pItem, CDC& dc) override;
  // An in-place gallery leaves out a record its strip cuts (see IsCutInPlace).
  void PaintItemContent(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, CDC& dc) override;
  void PaintBackground(CDC& dc, const RECT& rc) override;
  // A record an in-place gallery leaves out is not there for the mouse.
  TOOLBOX_ITEM_DATA* HitTest(INT x, INT y) override;
  // Groups of a gallery never collapse: every action expands.
  bool SetGroupExpanded(TOOLBOX_ITEM_DATA* pItem, INT nAction, bool bUpdate = true,
                        bool bRevealSelection = true) override;
  bool SetAllGroupsExpanded(INT nAction, bool bUpdate = true,
                            bool bRevealSelection = true) override;
  // Only an in-place gallery takes the focus.
  void SetFocusSafe() override;
  // A gallery inside the tracked menu (a gallery popup, the File menu's
  // panel, a gallery on a ribbon popup's page) hovers while that menu is
  // tracked: the menu is its own.
  bool CanShowTips() override;
  bool InitAfterCreate() override;
  // An in-place gallery: the three-button bar at the right.
  bool CreateScrollBarCtrl() override;
  void OnItemInvoked(TOOLBOX_ITEM_DATA* pItem) override;
  void OnItemInserted(TOOLBOX_ITEM_DATA* pItem) override;
  void OnItemRemoved(TOOLBOX_ITEM_DATA* pItem) override;
  void OnItemExpandedChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) override;
  void OnItemSelectionChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) override;
  void OnItemHoverChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) override;

// CExtScrollWnd overrides
  // The painter's adjustment of the view rectangle.
  CRect GetViewRect() override;
  // Not while FLAG_NO_WHEEL is set.
  bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
  using CExtToolBoxWnd::HandleMouseWheel;
  // Then an in-place gallery posts its bar the refresh message.
  void UpdateScrollBars() override;
  bool ScrollByOffset(int dx, int dy, bool bDoScroll) override;
  // The in-place bar stays an enabled, shown window (its menu button works
  // without a range); nothing to scroll is an empty range.
  bool IsScrollEnabled(bool bHorz) override;
  void EnableScrollBars(int nBar, bool bEnable) override;

// CWnd overrides
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PostRefreshToBar();
  // The record's rectangle reaches past the top or bottom of an in-place
  // gallery's view.
  bool IsCutInPlace(const RECT& rcItem);
  bool m_bInplaceScrollEnabled;
};
