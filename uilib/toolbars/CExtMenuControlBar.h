#pragma once
// CExtMenuControlBar: the menu bar. Created in a frame it takes the frame's
// native menu away and shows one button per top-level item; in an MDI frame
// it follows the menu the MDI client receives for the active document and,
// while a document is maximized, shows its icon button and caption buttons.
// It hooks the frame, the MDI client and the active document window to see
// their messages, and opens the frame's and the document's system menus as
// library popup menus.
//
// Sources: CExtMenuControlBar.cpp (object, menus, MDI client and document
// windows, deferred work, system menus, placement), CExtMenuControlBarHook.cpp
// (the hook of the frame, the document and the MDI client, the keyboard).
// The MDI document and right buttons are in CExtBarMdiButtons.h.

#include "classlib/CMenu.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/toolbars/CExtToolControlBar.h"

class CExtBarButton;
class CExtPopupMenuWnd;

class CExtMenuControlBar : public CExtToolControlBar, public CExtHookSink {
  DECLARE_DYNCREATE(CExtMenuControlBar)

 public:
  // Bits of the tracking byte (m_nMenuTracking). A ribbon, whose pages are
  // menu bars, reads either bit with the hot index as "the page or popup of
  // that button is the selected one".
  enum : BYTE {
    // A top-level button is highlighted by the keyboard, no menu open.
    TRACKING_KEYBOARD_SELECTION = 0x01,
    // A system menu opened by the bar is showing.
    TRACKING_SYSTEM_MENU = 0x02,
  };
  // Bits of the option byte (m_nMenuBarOptions).
  enum : BYTE {
    OPTION_MDI_MODE = 0x01,
    // No chevron; the bar may wrap into rows while docked.
    OPTION_NO_CHEVRON = 0x02,
    OPTION_UPDATE_POSTED = 0x04,
    OPTION_REBUILD_POSTED = 0x08,
    // Button menus open at the button, from the keys without animation.
    OPTION_OPEN_AT_BUTTON = 0x10,
    OPTION_FRAME_SYSTEM_MENU = 0x20,
    OPTION_CHILD_SYSTEM_MENU = 0x40,
    // A double click on the document button closes the document.
    OPTION_DBLCLK_CLOSES_CHILD = 0x80,
  };
  // Bits of the second option byte.
  enum : BYTE { OPTION2_RIBBON_MODE = 0x01 };
  // Window timers of the deferred work.
  enum : UINT {
    TIMER_DEFERRED_UPDATE = 13,
    TIMER_DEFERRED_REBUILD = 14,
    TIMER_FIND_MDI_CLIENT = 15,
    TIMER_REMOVE_NATIVE_MENU = 16,
  };

  // What the right button of a maximized document shows (its window's caption
  // buttons), filled by CalcMdiRightButtonsLayout.
  struct MdiRightButtonsLayout_t {
    enum : BYTE {
      VALID = 0x01,
      CLOSE_ENABLED = 0x02,
      MAXIMIZE_BOX = 0x04,
      MINIMIZE_BOX = 0x08,
      HELP = 0x10,
    };
    CWnd* m_pWnd;
    CExtMenuControlBar* m_pBar;
    int m_cxButton, m_cyButton;
    int m_cxTotal, m_cyTotal;
    BYTE m_nFlags;
    CRect m_rcClose, m_rcRestoreMaxOnly, m_rcRestore, m_rcMinimize, m_rcHelp;
    MdiRightButtonsLayout_t();
  };

  CExtMenuControlBar();
  ~CExtMenuControlBar() override;

// Process-wide data
  // Sent to the frame before a system menu is tracked: WPARAM the filled
  // CExtPopupMenuWnd, LPARAM the CWnd whose system menu it is.
  static const UINT g_nMsgPrepareSystemMenu;
  static CSize g_sizeDefaultMenuButton;
  // Placement hides a chevron that holds no buttons.
  static bool g_bHideEmptyChevron;
  // The next release of Alt alone starts no keyboard selection.
  static bool g_bIgnoreAltUp;
  // A character is typed as Alt and keypad digits.
  static bool g_bAltNumpadSequence;

// Attributes
  BYTE m_nMenuTracking;
  BYTE m_nMenuBarOptions;
  BYTE m_nMenuBarOptions2;

  UINT GetMdiButtonCmdId() const { return m_nMdiButtonCmdId; }
  HWND GetHookedWindow() const { return m_hWndHooked; }
  const CString& GetMdiWindowMenuText() const { return m_sMdiWindowMenuText; }
  INT GetHighlightedIndex() const { return m_nHighlightedIndex; }
  // The MDI client of the dock site frame; NULL in fixed mode.
  HWND FindMdiClient() const;
  bool RebuildNow(bool bRecalc) { return RebuildMenuButtons(bRecalc); }

// Overrideables (in slot order)
  virtual BYTE CalcMdiRightButtonsLayout(MdiRightButtonsLayout_t& layout, CExtBarButton* pTBB,
                                         bool bHorizontal);
  virtual bool IsMenuTrackPending() const {
    return (m_nMenuTracking & TRACKING_KEYBOARD_SELECTION) != 0;
  }
  virtual void SetMenuTrackPending(bool bPending);
  // The hot index: the button selected in keyboard selection mode.
  virtual INT GetPendingTrackIndex() const { return m_nHotIndex; }
  virtual void SetPendingTrackIndex(INT nIndex) { m_nHotIndex = nIndex; }
  virtual void UpdateKeyboardHighlight(bool bInvalidate);
  virtual void FlushPendingMenuTrack(bool bInvalidate);
  virtual bool IsMdiFrameMode() const { return (m_nMenuBarOptions & OPTION_MDI_MODE) != 0; }
  virtual bool RebuildMenuButtons(bool bRecalc = true);
  // The MDI document's menu when one is held, else the frame menu, else
  // NULL.
  virtual CMenu* ActiveMenu();
  virtual HWND ActiveMdiChild(bool& bMaximized) const;
  virtual bool SyncMdiChildButtons(bool bRecalc);
  virtual bool RehookActiveMdiChild();
  virtual bool OpenSystemMenu(CWnd* pWnd, const POINT* pPoint, bool bByKeyboard,
                              const RECT* prcExclude, DWORD dwTrackFlags, bool bAttached);
  virtual bool HookMdiClient(HWND hWndMdiClient);
  virtual void RequestDeferredUpdate();
  virtual void RequestDeferredRebuild();
  virtual void SetMdiWindowMenuText(LPCTSTR lpszText);
  virtual bool ReloadFrameMenu(UINT nMenuResourceID);
  virtual bool FilterFrameKeyboard(MSG* pMsg);
  virtual bool OpenFrameSystemMenu(const POINT* pPoint, bool bByKeyboard);
  virtual bool OpenMdiChildSystemMenu(const POINT* pPoint, bool bByKeyboard);
  virtual CExtCustomizeSite::CCmdSet* GetCustomizeMenuInfo() const { return m_pCustomizeCmdSet; }
  virtual CExtCustomizeSite::CCmdSet* DetachCustomizeMenuInfo();
  virtual CExtCustomizeSite::CCmdSet* SetCustomizeMenuInfo(CExtCustomizeSite::CCmdSet* pCmdSet);
  virtual void SyncCustomizeMenuInfo();
  virtual void RemoveNativeFrameMenu();
  virtual bool IsRibbonMode() const { return (m_nMenuBarOptions2 & OPTION2_RIBBON_MODE) != 0; }
  virtual bool ShowsMdiButtons() const { return true; }

// CExtToolControlBar overrides
  CExtBarContentExpandButton* CreateChevronButton() override;
  bool IsDockedWrapAllowed() const override;
  bool HidesDropDownArrows() const override { return true; }
  bool IsRtlLayout() const override;
  bool IsRtlButtonOrder() const override;
  CSize GetDefaultButtonSize() const override { return g_sizeDefaultMenuButton; }
  // The menu bar opens a button's menu after the current message: it always
  // posts g_nMsgTrackButtonMenu (LPARAM bNoAnimation). True at once for the
  // button whose menu is open.
  bool OpenButtonMenu(int nIndex, bool bSelectFirst, bool bPost, bool bNoAnimation) override;
  void PlaceButtons() override;
  void RequestFrameRecalc() override;

// CExtControlBar overrides
  // In keyboard selection mode the button under the pointer becomes the
  // open menu.
  bool DispatchMouseMove(UINT nFlags, CPoint point) override;
  void OnDragStarted() override;
  bool FillsWholeRow() const override { return true; }
  void OnDragFinished(const InternalDraggingState_t& stateApplied,
                      const InternalDraggingState_t& stateCandidate, bool bCancelled) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PreSubclassWindow() override;
  // In fixed mode the keyboard filter sees the messages first.
  BOOL PreTranslateMessage(MSG* pMsg) override;

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

 protected:
  // The frame (the dock site, or the hooked parent in fixed mode).
  HWND FrameHwnd() const;
  bool HookFrameWindows();
  int OnCreateBar(LPCREATESTRUCT lpCreateStruct);
  void OnDestroyBar();
  // True when the timer was one of the bar's own.
  bool OnMenuBarTimer(UINT_PTR nIDEvent);
  // The MDI client's messages; true when consumed.
  bool OnMdiClientMessage(LRESULT& lResult, HWND hWndClient, UINT nMessage, WPARAM wParam,
                          LPARAM lParam);
  // Swaps the MDI document's menu for a new one and gives back the old
  // handle, which stays its owner's.
  HMENU ExchangeMdiChildMenu(HMENU hMenuNew);
  LRESULT OnTrackButtonMenu(WPARAM wParam, LPARAM lParam);
  // Ends a capture of the bar (or of another bar) and keyboard selection
  // mode, and any open button menu.
  void ReleaseAndFlush(bool bChildCase);
  // The site of the bar or its frame is in customize mode.
  bool IsCustomizing() const;
  bool OnFrameMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                      LPARAM& lParam);
  bool OnMdiChildMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                         LPARAM& lParam);
  // Left or Right at the edge of an open menu: the next menu of the ring of
  // top-level menus and system menus; false leaves the key to the menu.
  bool OnMenuRing(bool bNext);
  bool OpenRingIndex(int nIndex, bool bPreview);
  // The context menu and mouse-button part of the keyboard filter.
  bool FilterOtherMessage(const MSG* pMsg, bool bCustomize);
  // The button of this bar or another tool bar of the frame with the access
  // key opens its menu or runs its command; false when none has it.
  bool OnAccessKey(TCHAR chUpper);

  // Deviation: keys go to the window with the focus, and the frame hook
  // sees only those of the hooked windows; so that Alt, F10 and the access
  // keys work from a pane's edit, a grid or a floating pane as they do from
  // the frame, a thread message hook hands the key messages of the frame's
  // other windows to the keyboard filter as a message loop takes them (after
  // a tracked popup menu's key hook, which has the keys while it tracks).
  // The bar is on the list while it has a window in a frame (not in fixed
  // mode, where the bar's own pre-translation sees the keys).
  void ListForFocusKeys(bool bList);
  static LRESULT CALLBACK FocusKeyHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  // A key message of a window inside the frame that the frame hook never
  // sees (a pane's edit, the view, a floating pane's window), before it is
  // translated and dispatched; true eats it.
  bool FilterFocusKey(const MSG& msg);
  // The window belongs to the frame: one of its descendants, or inside a
  // floating frame of its bars.
  bool IsInsideFrame(HWND hWnd) const;

  UINT m_nMdiButtonCmdId;
  HWND m_hWndHooked;
  CString m_sMdiWindowMenuText;
  INT m_nHotIndex;
  INT m_nHighlightedIndex;
  CMenu m_menuFrame;
  CMenu m_menuMdiChild;
  CExtCustomizeSite::CCmdSet* m_pCustomizeCmdSet;
  // The frame menu was loaded by the bar (ReloadFrameMenu) or taken from
  // the frame: the bar destroys it. The MDI document's menu is never the
  // bar's.
  bool m_bOwnsFrameMenu;
};
