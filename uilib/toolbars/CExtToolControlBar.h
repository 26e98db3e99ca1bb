#pragma once
// The tool bar and the bars built on it that other parts of the library
// recognise by run-time class.
//
//   CExtToolControlBar    the tool bar: an ordered array of button objects
//                         laid out by docking mode, wrapped, with the
//                         overflow behind a chevron
//
// The menu bar, a tool bar too, is in CExtMenuControlBar.h; the panel bar,
// which hosts one child window, in CExtPanelControlBar.h.
//
// Sources: CExtToolControlBar.cpp (object, button array, process-wide
// options), CExtToolControlBarLayout.cpp (sizing, wrapping, placement),
// CExtToolControlBarPaint.cpp (painting, the background of hosted
// controls), CExtToolControlBarInput.cpp (hit testing, hover, mouse and
// keyboard tracking, tips, context help, button menus, command-UI updates),
// CExtToolControlBarCustomize.cpp (customize mode: buttons from command
// nodes, the bar as drop target and drop source of dragged commands, the
// button context menu).

#include "classlib/CArray.h"
#include "classlib/CCmdTarget.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/docking/CExtControlBar.h"
// The item record of the callbacks of the add-or-remove-buttons menu.
#include "uilib/menus/CExtPopupMenuWnd.h"

class CDC;
class CExtBarButton;
class CExtBarContentExpandButton;
class CExtCustomizeCmdTreeNode;
class CExtCustomizeSite;
class CExtMiniDockFrameWnd;
class CExtPopupBaseWnd;

// Process-wide switches of every tool bar (0 or 1), kept by the
// customization state and its options page: large icons, screen tips, and
// shortcut keys in the tips.
extern BYTE g_bLargeToolbarIcons;
extern BYTE g_bToolbarTips;
extern BYTE g_bTipsWithShortcuts;

class CExtToolControlBar : public CExtControlBar {
  DECLARE_DYNCREATE(CExtToolControlBar)

 public:
  // Bar flags (m_nToolBarFlags).
  enum : BYTE {
    // The chevron's menu offers the bar-management entries.
    FLAG_BAR_MENU = 0x01,
    // Fixed content: no chevron, no wrapping, always horizontal buttons.
    FLAG_PANEL_LAYOUT = 0x02,
    // Read by the painters: an undocked gradient and the parent's
    // background (the ribbon page sets them).
    FLAG_UNDOCKED_GRADIENT = 0x04,
    FLAG_PARENT_BACKGROUND = 0x08,
    FLAG_KEY_NAV_HORZ = 0x10,
    FLAG_KEY_NAV_VERT = 0x20,
  };
  // Layout state bits.
  enum : BYTE {
    LAYOUT_FILLS_ROW = 0x01,
    LAYOUT_NESTED_PASS = 0x02,
  };
  // Customize flags.
  enum : BYTE {
    CUSTOMIZE_DROPPED_INTO_SELF = 0x01,
    CUSTOMIZE_ALLOWED = 0x02,
    // Shown when customize mode begins; hidden again when it ends.
    CUSTOMIZE_SHOW_WHILE_CUSTOMIZING = 0x04,
    CUSTOMIZE_HIDE_AFTER_CUSTOMIZING = 0x08,
  };

  // The tool-bar background behind one child window hosted on a bar that
  // floats in a mini frame: one part per button row, so that a painter can
  // continue the row background of the bar behind the child.
  struct ChildBackgroundInfo_t {
    // Row rectangles, in the bar's client coordinates until mapped.
    CArray<CRect, CRect> m_arrRects;
    // Per row: the index of the button that ends it (the button count for
    // the last row).
    CArray<INT, INT> m_arrCodes;
    CExtToolControlBar* m_pBar;  // not owned
    CExtMiniDockFrameWnd* m_pFrame;  // not owned
    HWND m_hWndTarget;

    ChildBackgroundInfo_t();
    ~ChildBackgroundInfo_t();
    // True when a tool bar floating in a mini frame hosts the window and
    // paints row backgrounds; false for a window that is gone.
    bool Collect(HWND hWnd);
    // Part rectangles into the target's client coordinates, or relative to
    // its window rectangle.
    void MapToClient();
    void MapToWindow();
    // Paints the parts visible in the device context.
    void Paint(CDC& dc);

   private:
    ChildBackgroundInfo_t(const ChildBackgroundInfo_t&) = delete;
    ChildBackgroundInfo_t& operator=(const ChildBackgroundInfo_t&) = delete;
    void Empty();
    void MapThroughScreen(bool bClient);
  };

  // The record BarDisplayName fills.
  struct BarNameRecord_t {
    CString m_strName;
    CExtCustomizeCmdTreeNode* m_pNode;
    BarNameRecord_t() : m_pNode(NULL) {}
  };

  // The command-UI object of a button: m_nID the button's effective id,
  // m_nIndex its index, m_nIndexMax the button count, m_pOther the bar.
  class CExtToolControlBarCmdUI : public CCmdUI {
   public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCSTR lpszText) override;

   private:
    // The bar's button at m_nIndex; NULL for the chevron or a bad index.
    CExtBarButton* Button() const;
    // Assigns the check style; true when it changed.
    void ApplyCheckStyle(CExtBarButton* pTBB, int nCheck);
  };

  // Window timers: one relays the frame once no menu is open any more; the
  // other looks for the pointer once a menu that closed over a hovered
  // button has gone.
  enum : UINT { TIMER_DELAYED_RELAYOUT = 1092, TIMER_HOVER_AFTER_MENU = 1093 };

  CExtToolControlBar();
  ~CExtToolControlBar() override;

// Process-wide data
  static CSize g_sizeDefaultButton;
  // True while the menu of one of the bars' buttons is open.
  static BYTE g_bButtonMenuOpen;
  // The next button menu opens in keyboard mode.
  static BYTE g_bMenuTrackByKeyboard;
  // Posted to a bar to open a button's menu: WPARAM the index, LPARAM
  // non-zero from the keyboard.
  static const UINT g_nMsgTrackButtonMenu;
  // Sent to a control hosted on a bar to open its drop-down menu while the
  // bar moves from one open menu to the next; LPARAM non-zero when the
  // keyboard moved. Registered once under its class-qualified name.
  static const UINT g_nMsgContinueTrackMenu;

  // A popup menu has closed: every tool bar of the thread hears it
  // (OnTrackingMenuClosed). A call made while one runs does nothing.
  static void BroadcastMenuClosed();
  // Clears g_bButtonMenuOpen, takes every tool bar of the thread out of its
  // menu tracking, asks the tracked popup menu to close (WM_CANCELMODE) and
  // cancels the tool tips. hWndPressedBar: the bar a button was pressed
  // on; a tracked menu that holds that bar (a ribbon popup's page) stays.
  static void CancelAllButtonTracking(HWND hWndPressedBar = NULL);
  // The point (screen) lies over the button whose menu a tool bar of the
  // thread tracks: a menu released there stays open.
  static bool IsPointOverTrackedButton(POINT ptScreen);
  // The callback a button's popup menu paints the tracked button of the bar
  // (the cookie) onto its own surface with.
  static void PaintTrackedButtonCallback(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                         const RECT& rcExcludeArea, INT nJointSide);
  // The modal loop of context-help mode over the bar's frame: the help id
  // of what the user clicked, -3 when help mode ended otherwise (or the
  // bar's frame is not in help mode, or the loop already runs).
  static int TrackHelpModeLoop(CExtToolControlBar* pBar);
  // The click callback of an "Add or Remove Buttons" item (the button is the
  // item's value): toggles the check mark and shows or hides the button at
  // once; the frame lays out again once the menus are closed.
  static bool OnVisibilityItemClick(CExtPopupMenuWnd* pPopup,
                                    CExtPopupMenuWnd::MENUITEMDATA* pItem);
  // The command callback of a "Reset Toolbar" item (the bar is the item's
  // value): the bar becomes its site's active bar and the command goes on to
  // the frame, where the site resets the active bar. Always false.
  static bool OnResetToolbarItemClick(CExtPopupMenuWnd* pPopup,
                                      CExtPopupMenuWnd::MENUITEMDATA* pItem);

// Attributes
  BYTE m_nToolBarFlags;
  BYTE m_nLayoutState;
  BYTE m_nCustomizeFlags;
  // The button whose menu is open, or negative.
  INT m_nBtnIdxMenuTracking;
  INT m_nBtnIdxPressed;
  INT m_nBtnIdxHover;
  OuterDockPlacement_t m_OuterDockPlacement;

  // The command profile of the bar's window. Inside a layout or paint pass
  // (ProfileScope) it is looked up once: the look-up walks the window's
  // parents, and every button asks for it several times a pass.
  LPCTSTR GetCmdProfileName() const;
  class ProfileScope {
   public:
    explicit ProfileScope(const CExtToolControlBar* pBar);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

   private:
    const CExtToolControlBar* m_pBar;
  };
  mutable int m_nProfileScopes = 0;
  mutable bool m_bProfileCached = false;
  mutable LPCTSTR m_strProfileCached = NULL;

  // 0 docked top or bottom, 1 docked left or right, 2 floating, in fixed
  // mode or without a window.
  int GetWrapMode() const;
  bool IsHorizontalStyle() const { return (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }
  bool IsPanelLayout() const { return (m_nToolBarFlags & FLAG_PANEL_LAYOUT) != 0; }
  CExtBarContentExpandButton* GetChevronButton() const { return m_pChevron; }
  CExtBarButton* GetButton(int nIndex) const { return ButtonAt(nIndex); }
  int FindButtonIndex(const CExtBarButton* pTBB) const;
  int FindButtonByCommand(UINT nCmdID) const;
  // The index of the first button whose mnemonic is the (upper-case)
  // character; -1 when none.
  int FindButtonByMnemonic(TCHAR chUpper) const;
  int GetNextButtonIndex(int nIndex, bool bForward, bool bSkipDisabled) const;
  UINT GetButtonStyleAt(int nIndex) const;
  void SetButtonStyleAt(int nIndex, UINT nStyle);
  bool SetButtonMenuAt(int nIndex, HMENU hMenu, bool bOwned = true, bool bFromFirstSubMenu = false,
                       bool bRecalc = true);
  bool SetButtonAppendMdiWindowListAt(int nIndex, bool bAppend);
  bool EnsureChevronButton();
  void SetTrackedButton(INT nIndex);
  // The button at a client point whose style has every required and no
  // excluded bit; with bNearest, the nearest such button when none contains
  // the point. -1 when none.
  int FindButtonAtPoint(int x, int y, UINT nRequiredStyle, UINT nExcludedStyle,
                        bool bNearest) const;
  // A point with a negative coordinate becomes the cursor position (client;
  // (0x7FFF, 0x7FFF) when it cannot be read).
  void NormalizeHitPoint(CPoint& point) const;
  // Moves the hover state to the button under the point; true when a
  // button's hover flag changed.
  bool UpdateHoverAt(CPoint point, bool bUpdateNow);
  // Drops every button's hover, then gives it to the button under the
  // pointer when the pointer is over the bar itself: for a hover the bar
  // could not follow (customize mode took the pointer from it).
  void ResetHover();
  // Runs the command-UI update of one button against the bar's owner.
  void UpdateButtonCmdUI(int nIndex);

// Overrideables (in slot order)
  virtual bool QueryGripperMetrics();
  virtual void ClearButtons();
  virtual int CountButtons() const { return int(m_buttons.GetSize()); }
  virtual void RedrawBar();
  virtual bool LoadButtonsFromResource(UINT nResourceID, bool bReplace = false);
  virtual bool AddButtonAt(int nIndex = -1, UINT nCmdID = 0, bool bRecalc = true);
  // The bar owns the button from now on (on success).
  virtual bool InsertButtonObject(int nIndex, CExtBarButton* pTBB, bool bRecalc = true);
  virtual bool DeleteButtonAt(int nIndex, bool bRecalc = true);
  virtual bool SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode);
  virtual bool InitButtonsFromIds(const UINT* pIDs, int nCount);
  virtual void GetButtonBounds(int nIndex, RECT& rc) const;
  virtual bool AreIconsLarge() const;
  virtual bool AreScreenTipsShown() const;
  virtual bool AreTipShortcutsShown() const;
  virtual CExtBarButton* CreateBarButton(UINT nCmdID, UINT nStyle);
  virtual CExtBarContentExpandButton* CreateChevronButton();
  virtual int QueryButtonPaintValue(CDC* pDC, CExtBarButton* pTBB);
  // Opens the button's menu now, or posts g_nMsgTrackButtonMenu with bPost.
  // The menu bar always posts.
  virtual bool OpenButtonMenu(int nIndex, bool bSelectFirst, bool bPost, bool bKeyboard);
  // The button the key moves to from the current one (ribbon-style bars
  // with FLAG_KEY_NAV_HORZ or FLAG_KEY_NAV_VERT); -1 for none.
  virtual int OnKeyNavigate(UINT nKey, int nCurrent);
  virtual bool QueryKeyNavOptionA(UINT, int, CExtBarButton*, CExtBarButton*) { return true; }
  virtual bool CollectLeafButtons(CPtrArray& arr);
  virtual bool QueryKeyNavOptionB(CExtBarButton*, UINT) { return false; }
  virtual CExtBarButton* ButtonAt(int nIndex) const;
  virtual void InvalidateButtonArea(int nIndex);
  virtual bool IsRtlLayout() const { return false; }
  virtual bool IsRtlButtonOrder() const { return false; }
  virtual void PlaceButtons();
  virtual void AdjustInsideRect(CRect& rc, bool bHorz);
  virtual CSize CalcLayoutByMode(DWORD dwMode, int nLength);
  virtual CSize CalcButtonsSize(bool bVertical);
  virtual void FitToLength(int nLength, bool bVertical);
  virtual int WrapToHeight(int nHeight);
  virtual int WrapToWidth(int nWidth, int nHeight);
  virtual CSize GetDefaultButtonSize() const { return g_sizeDefaultButton; }
  virtual bool UsesChevronAlignFlag() const { return true; }
  virtual void OnTrackingMenuClosed();
  virtual int LockButtonCtrls() { return ++m_nCtrlLockCount; }
  virtual int UnlockButtonCtrls() { return --m_nCtrlLockCount; }
  virtual bool AreButtonCtrlsLocked() const { return m_nCtrlLockCount != 0; }
  virtual bool AreButtonCtrlsShown(CExtBarButton* /*pTBB*/) const { return !AreButtonCtrlsLocked(); }
  virtual void SyncButtonCtrls();
  virtual bool IsDockedWrapAllowed() const;
  virtual bool HidesDropDownArrows() const { return false; }
  virtual bool KeepsHoverWhileMenuOpen() const { return false; }
  // Menus that name the bar as their second notification window close at
  // once instead of fading out (a ribbon page shown in a popup answers so).
  virtual bool ClosesMenusWithoutFading() const { return false; }
  // The font the bar's buttons are measured and drawn with: null when not
  // asked to create one; else the painter's tool-bar font when it gives
  // one, else its vertical or normal font. The painter owns the font.
  virtual CFont* GetBarFont(bool bVert = false, bool bCreate = true);
  virtual int ButtonIndexAt(int x, int y) const;
  virtual bool AcceptsButton(CExtBarButton* /*pTBB*/) const { return true; }
  virtual CExtCustomizeSite* GetOwnerCustomizeSite() const { return m_pCustomizeSite; }
  virtual bool SetOwnerCustomizeSite(CExtCustomizeSite* pSite);
  virtual int BarDisplayName(BarNameRecord_t& record);
  // Whether the bar lists buttons in an "Add or Remove Buttons" menu: not
  // for fixed content, panel bars, menu bars or hidden bars; else when a
  // button other than a separator, the chevron or an MDI button has a basic
  // node that does not mirror a command state (node flag 0x200).
  virtual bool HasAddRemoveButtonsMenu() const;
  // One check item per such button, in bar order, that shows or hides it;
  // returns how many buttons were listed.
  virtual int FillButtonsVisibilityMenu(CExtPopupMenuWnd* pPopup);
  // Every button with a node is made again by the site for that node, which
  // becomes its basic node, with the node's next child as its active node.
  virtual void ResetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode, bool bRecalc);
  // The buttons with a basic node before the index (after it in
  // right-to-left order); bSeparatorNext tells whether the neighbour in
  // that direction is a separator.
  virtual int CountNodeButtonsBefore(int nIndex, bool& bSeparatorNext) const;

// Customize mode (the customize site's drop target and drop source)
  DWORD OnCustomizeDragOver(CExtCustomizeSite::CCmdDragInfo& _dragInfo, CPoint point,
                            DWORD dwKeyState) override;
  void OnCustomizeDragLeave() override;
  bool OnCustomizeDrop(CExtCustomizeSite::CCmdDragInfo& _dragInfo, CPoint point,
                       DWORD dropEffect) override;
  void OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled, bool& bKeepSelection) override;
  void DisableChildWindow() override;
  void EnableChildWindow() override;
  // A press on the button at the index in customize mode (or with Alt):
  // selects it and drags its command. True when handled.
  virtual bool OnCustomizeLButtonDown(int nIndex, CPoint point);
  // The button context menu in customize mode; true when handled.
  virtual bool OnCustomizeRButtonUp(CPoint point);
  CExtBarButton* GetDraggedButton() const { return m_pDraggedButton; }
  CExtBarButton* GetDropTargetButton() const { return m_pDropTargetButton; }
  int GetDropPosition() const { return m_nDropPosition; }
  virtual bool OnButtonCommand(CExtBarButton* /*pTBB*/) { return false; }

// Painting and hosted-control backgrounds
  // The row end areas the installed painter gives the bar
  // (CExtPaintManager::HasToolBarRightEdge): appended to the record, or
  // painted into the device context; false when the painter wants none.
  bool CollectRowBackgrounds(ChildBackgroundInfo_t* pInfo, CDC* pDC);
  // The button is hidden, or a separator just before a hidden button.
  bool IsButtonSkipped(int nIndex) const;

// CExtControlBar overrides
  void UpdateTrackingCursor(CPoint ptClient) override;
  bool DispatchMouseMove(UINT nFlags, CPoint point) override;
  int QueryHelpHit(int x, int y) const override;
  bool IsCustomizeModeActive() const override;
  bool IsFixedSizeBar() const override;
  bool FillsWholeRow() const override { return (m_nLayoutState & LAYOUT_FILLS_ROW) != 0; }
  bool IsRowAdjustable() const override { return !IsPanelLayout(); }
  CSize GetMinSize() const override;
  OuterDockPlacement_t* GetOuterDockPlacement() override { return &m_OuterDockPlacement; }
  void SetOuterDockPlacement(const OuterDockPlacement_t& record) override {
    m_OuterDockPlacement.Assign(record);
  }
  void RequestFrameRecalc() override;

// CControlBar overrides
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) override;
  void DoPaint(CDC* pDC) override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

// CExtAnimationSite overrides
  void OnClientTimerReleased(UINT nTimerId) override;

 protected:
  // Selects the measuring font into a DC of the bar and measures each
  // button with it.
  class MeasureScope;
  CSize MeasureAt(CDC& dc, int nIndex, bool bHorizontal);
  int GapSize();
  // The dock bar's layout rectangle, else the parent's client rectangle.
  CRect AvailableRect() const;
  // The mouse, menu and timer messages of the bar's own tracking; true
  // when handled, with the result.
  bool HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  void OnInputLButtonDown(UINT nFlags, CPoint point);
  void OnInputLButtonUp(UINT nFlags, CPoint point);
  bool OnInputLButtonDblClk(UINT nFlags, CPoint point);
  void OnInputCancelMode();
  // A popup menu closed: the hover goes to the button under the pointer,
  // and a hover the menu's closing gave is watched for the pointer's leave.
  void OnInputMenuClosed();
  // The pointer left the bar while a button kept the hover a menu gave it.
  void OnInputPointerLeft();
  // Asks the window system to post WM_MOUSELEAVE once the pointer leaves
  // the bar's window: a hovered button goes unlit then (OnInputPointerLeft).
  void WatchPointerLeave();
  // TIMER_HOVER_AFTER_MENU: waits until no menu is open, then checks the
  // hover a menu's closing gave against the pointer.
  void OnInputHoverAfterMenu();
  LRESULT OnTrackButtonMenu(WPARAM wParam, LPARAM lParam);
  // OnKeyNavigate's step among the given leaf buttons (in the order
  // CollectLeafButtons gives them).
  int NavigateAmongLeafs(const CPtrArray& arrLeafs, UINT nKey, int nCurrent);
  // The control bar is resizing a row, moving a splitter or dragging.
  bool IsBarTracking() const;
  // Customize mode: the drag of the button's command; the repaint and
  // layout after a change; the dragged button leaving the bar.
  void StartCommandDrag(int nIndex);
  void AfterCustomizeChange();
  void RemoveDraggedButton(int nIndex);

  CExtBarContentExpandButton* m_pChevron;
  CArray<CExtBarButton*, CExtBarButton*> m_buttons;
  int m_nCtrlLockCount;
  CExtCustomizeSite* m_pCustomizeSite;
  CExtBarButton* m_pDraggedButton;
  CExtBarButton* m_pDropTargetButton;
  int m_nDropPosition;
  // The entries of the dock bar's list next to which customize mode put a
  // row break, so that the bar gets a row of its own while customizing
  // (NULL where it put none); compared, never used as bars.
  const void* m_pCustomizeRowBefore;
  const void* m_pCustomizeRowAfter;
};
