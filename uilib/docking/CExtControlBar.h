#pragma once
// CExtControlBar: the resizable, dockable bar of the library and the base of
// every bar in it.
//
// Index: CExtControlBar with its records RepositionQuery_t,
// QueryFocusChangingEnabled_t, POPUP_MENU_EVENT_DATA, DRAW_TRACKED_AREA_DATA
// and CustomNcAreaQuery_t. The auto-hide slider is CExtDynAutoHideSlider.h.
//
// Sources: CExtControlBar.cpp (construction, window class, window
// procedure), CExtControlBarQueries.cpp (dock-side predicates, visibility,
// focus, status prompts, collecting bars), CExtControlBarRecords.cpp (the
// records, the layout pass of ArrangeChildBars and frame docking set-up),
// CExtControlBarRows.cpp (sizes, rows, row resizing and splitters),
// CExtControlBarNcArea.cpp (caption band, edges, hit codes, painting),
// CExtControlBarMenus.cpp (context menus).
//
// A bar keeps its own size for each placement: docked along a horizontal
// side (length cx, thickness cy), along a vertical side (thickness cx,
// length cy) and floating. The bars of one dock row share their thickness;
// each keeps its length.

#include "classlib/CArray.h"
#include "classlib/CControlBar.h"
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMap.h"
#include "classlib/CRect.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
// The command drag and drop interfaces every bar answers.
#include "uilib/customize/CExtCustomizeSite.h"

class CExtBarNcAreaButton;
class CExtCustomizeToolbarsListBox;
class CExtPopupMenuWnd;
class CExtPopupMenuTipWnd;
class CExtDockBar;
class CExtDynTabControlBar;
class CMiniDockFrameWnd;

class CExtControlBar : public CControlBar,
                       public CExtMouseCaptureSink,
                       public CExtCustomizeSite::ICustomizeDropTarget,
                       public CExtCustomizeSite::ICustomizeDropSource,
                       public CExtAnimationSite {
  DECLARE_DYNCREATE(CExtControlBar)

 public:
  CExtControlBar();
  ~CExtControlBar() override;

  // State flags (m_nStateFlagsEx).
  enum : BYTE {
    STATE_CAPTION_ON_TOP = 0x01,   // caption band across the top on every side
    STATE_ERASE_BKGND = 0x02,      // WM_ERASEBKGND erases (children excluded)
    STATE_FIXED_MODE = 0x04,       // outside any frame docking
    STATE_FRAME_LAYOUT = 0x08,     // answers WM_SIZEPARENT, asks frames to lay out
    STATE_UPDATING_OR_CLOSING = 0x10,
    STATE_NO_REFRESH_ALL = 0x20,   // left out by RefreshAllFrameBars
    STATE_IN_BARS_MENU = 0x40,     // listed in the frame's bars menu
    STATE_NC_BUTTONS_DIRTY = 0x80, // caption buttons laid out at the next WM_NCPAINT
  };
  // Tracking flags (m_nTrackingFlags).
  enum : BYTE {
    TRACK_ROW_RESIZE = 0x01,
    TRACK_SPLITTER = 0x02,
    TRACK_DRAG = 0x04,
    TRACK_DRAG_LOOP = 0x08,
    TRACK_CHILD_FOLLOWS = 0x10,     // the child window follows the client size
    TRACK_UPDATING_LAYOUT = 0x20,   // UpdateDockedLayout is running
  };
  // Non-client state (m_nNcFlags).
  enum : BYTE {
    NC_FOCUSED = 0x01,
    NC_LEADING_SPLITTER = 0x02,
    NC_BUTTON_HOVER = 0x04,
    NC_AUTO_HIDDEN = 0x08,
  };
  // Window timers and posted timer ids of the bar.
  enum : UINT {
    TIMER_DRAG = 4100,        // 50 ms
    TIMER_FULL_REDRAW = 4101, // posted only: asks for a full redraw
    TIMER_TOGGLE_SWALLOW = 4102,
  };

// Records ------------------------------------------------------------------

  // Sent by address with g_nMsgQueryRepositionCalcEffect before a child
  // takes part in a layout pass.
  struct RepositionQuery_t {
    WORD m_nMode;  // low 4 bits: the layout flag (0 default, 1 query, 2 extra); 0x10 exclusion
    CWnd* m_pWndParent;
    UINT m_nIDFirst, m_nIDLast, m_nIDLeftOver;
    RECT* m_pRectParam;
    const RECT* m_pRectClient;
    BYTE m_nFlags;  // bit 0: stretch

    enum : WORD { MODE_FLAG_MASK = 0x0F, MODE_EXCLUDE = 0x10 };
    RepositionQuery_t(UINT nFlag, CWnd* pWndParent, UINT nIDFirst, UINT nIDLast,
                      UINT nIDLeftOver, RECT* pRectParam, const RECT* pRectClient,
                      bool bStretch);
    bool IsQueryPass() const { return (m_nMode & MODE_FLAG_MASK) == 1; }
    bool IsQueryExclusion() const { return (m_nMode & MODE_EXCLUDE) != 0; }
    void SetQueryExclusion(bool bExclude = true) {
      if (bExclude)
        m_nMode |= MODE_EXCLUDE;
      else
        m_nMode &= ~WORD(MODE_EXCLUDE);
    }
    bool IsStretch() const { return (m_nFlags & 0x01) != 0; }
  };

  // Sent with g_nMsgQueryFocusChangingEnabled; the receiver clears m_bAnswer
  // to keep the focus where it is.
  struct QueryFocusChangingEnabled_t {
    bool m_bAnswer;
    CExtControlBar* m_pBar;
    HWND m_hWndNewFocus;
    QueryFocusChangingEnabled_t(CExtControlBar* pBar, HWND hWndNewFocus)
        : m_bAnswer(true), m_pBar(pBar), m_hWndNewFocus(hWndNewFocus) {}
  };

  // Lets the frame give the non-client metrics, or paint the non-client
  // area itself (m_hDC set), through g_nMsgCustomNcAreaQuery.
  struct CustomNcAreaQuery_t {
    BYTE m_nFlags;  // bit 0: the receiver handled it
    HDC m_hDC;
    CExtControlBar* m_pBar;
    CustomNcAreaQuery_t(CExtControlBar* pBar, HDC hDC);
    // Offers the query to the frame when enabled; unless it was handled,
    // stores the painter's metrics in the bar. True when handled.
    bool Notify();
  };

  // A tracker or drag outline, offered to the frame before it is drawn with
  // the halftone brush (g_nMsgDrawTrackedArea).
  struct DRAW_TRACKED_AREA_DATA {
    enum : BYTE { FLAG_ERASE = 0x01, FLAG_DRAWN = 0x02 };
    CExtControlBar* m_pBar;
    CDC* m_pDC;     // of the window the outline is drawn on
    int m_nKind;    // 0, 1 filled rectangle; 2 frame; 3 frame of a tabbed group
    CRect m_rc;     // in that DC's coordinates
    BYTE m_nFlags;
    DRAW_TRACKED_AREA_DATA(CExtControlBar* pBar, CDC* pDC, int nKind, const RECT& rc, bool bErase);
    // True when the frame has drawn it.
    bool NotifyFrame();
    void DrawWithBrush(CBrush* pBrush, DWORD dwRop);
    // The clip region of the kind-3 outline: a frame with a tab.
    bool MakeTabbedOutlineRegion(CRgn& rgn, int cx, int cy);
    void Paint();
  };

  // A context menu on its way to the user; the frame hears of it before
  // the sender fills it and again after.
  struct POPUP_MENU_EVENT_DATA {
    enum : SHORT {
      TYPE_DOCKBAR_CTX = 0,
      TYPE_BAR_CTX = 1,
      TYPE_BAR_NC_CTX = 2,
      TYPE_STATUSBAR_CTX = 3,
      TYPE_AUTOHIDESLIDER_CTX = 4,
      TYPE_MINIFRAME_NC_CTX = 5,
      TYPE_MENUBAR_CTX = 6,
      TYPE_MDI_TABS = 7,
      TYPE_AUTOHIDE_AREA_CTX = 8,
      TYPE_TABBED_CONTAINER_CTX = 9,
      TYPE_NC_OPTIONS_MENU = 10,
      TYPE_NC_OPTIONS_BARS_SUBMENU = 11,
      TYPE_CHEVRON_MENU = 12,
      TYPE_CHEVRON_MENU_BEFORE_BARS = 13,
      TYPE_CHEVRON_BARS_SUBMENU = 14,
      TYPE_DYNAMIC_BAR_MENU = 15,
      TYPE_TAB_PAGE_CONTAINER = 16,
      TYPE_COUNT = 17,
    };
    enum : BYTE { FLAG_AFTER = 0x01 };

    SHORT m_nHelperNotificationType;
    CExtPopupMenuWnd* m_pPopupMenuWnd;
    CWnd* m_pWndEventSrc;
    UINT m_nMsgID;             // the message that asked for the menu
    CObject* m_pObjectSrc;     // the caption or bar button that opened it
    CWnd* m_pWndFrame;         // where SendToFrame sent the record
    BYTE m_nFlags;
    CPoint m_ptScreen;

    // A negative coordinate takes the cursor position ((0, 0) when it
    // cannot be read).
    POPUP_MENU_EVENT_DATA(SHORT nHelperNotificationType, CExtPopupMenuWnd* pPopupMenuWnd,
                          CWnd* pWndEventSrc, const POINT* pPtScreen, UINT nMsgID,
                          CObject* pObjectSrc = NULL);
    virtual ~POPUP_MENU_EVENT_DATA();
    // Menus that list the frame's bars: types 0-6, 11 and 14.
    virtual bool IsBarsMenuType() const;
    // Sends the record to the source's frame (the dock site of a bar; else
    // its parent frame, the one above a floating frame; else its parent);
    // true when the answer was non-zero.
    virtual bool SendToFrame(bool bAfter);
    bool IsAfter() const { return (m_nFlags & FLAG_AFTER) != 0; }
    // The window SendToFrame sends to.
    CWnd* FindTarget() const;
  };

  // The drop state of a drag: where the dragged bar would go for a pointer
  // position (drop codes in CExtDropGeometry.h; 13 no change), and what is
  // outlined for it. An empty state shows nothing and is never applied.
  class InternalDraggingState_t : public CObject {
   public:
    explicit InternalDraggingState_t(CExtControlBar* pBar = NULL);
    InternalDraggingState_t(const InternalDraggingState_t& other);
    InternalDraggingState_t& operator=(const InternalDraggingState_t& other);
    ~InternalDraggingState_t() override;

    bool IsEmpty() const { return (m_nFlags & 0x01) != 0; }
    void SetEmpty(bool bEmpty) {
      m_nFlags = static_cast<BYTE>((m_nFlags & ~0x01) | (bEmpty ? 0x01 : 0));
    }
    // Everything but the cursor hint.
    bool IsEqual(const InternalDraggingState_t& other) const;
    void Assign(const InternalDraggingState_t& other);
    // Stores the target; answers the old one (tab index reset to 0).
    CWnd* SetTarget(CWnd* pWnd, bool bKeepPreview);
    void SetArea(const RECT& rc) { m_rcArea = rc; }
    void SetTabIndexFromPoint(int x, int y);
    // The tab index for codes 29 and 30, else -1.
    int GetTabInsertIndex() const;

    // Fills the state for a screen point (the bar is set).
    void CalcDropTarget(int x, int y, bool bNoDocking);
    void CalcFixedBarDropTarget(int x, int y, bool bNoDocking);
    bool DockFixedBarAt(int x, int y, CDockBar* pDockBar);
    void FloatFixedBarAt(int x, int y);
    void DrawTrackedArea(bool bErase);

    BYTE m_nFlags;        // bit 0: empty
    int m_nCode;          // drop code
    int m_nCursorHint;    // 0; 1 or 2 while a fixed-size bar shifts in a row
    UINT m_nRing;
    CRect m_rcArea;       // screen
    CExtControlBar* m_pBar;
    CWnd* m_pTarget;
    int m_nTabIndex;
  };
  // The place a bar keeps in its row of an outer dock bar (order from 1, 0 =
  // none; rectangle in the dock bar's client coordinates; the lengths it
  // wants along a horizontal and a vertical row; flag bit 0 until the first
  // slide). Bodies in CExtDockOuterBar.cpp.
  struct OuterDockPlacement_t {
    int m_nOrder;
    int m_nLeft, m_nTop, m_nRight, m_nBottom;
    int m_nPreferredWidth;
    int m_nPreferredHeight;
    int m_nFlag;
    OuterDockPlacement_t();
    void Assign(const OuterDockPlacement_t& other);
    void Reset();
    CRect GetRect() const { return CRect(m_nLeft, m_nTop, m_nRight, m_nBottom); }
    void SetRect(const RECT& rc);
  };
  // The applied state (what is shown) and the state for the latest point.
  static InternalDraggingState_t g_DragState;
  static InternalDraggingState_t g_DragStateCandidate;

// Process-wide objects -----------------------------------------------------

  static CArray<CExtControlBar*, CExtControlBar*> g_arrAllBars;
  static BYTE g_bShowBarTooltips;
  static BYTE g_bAutoHideStripDropTarget;
  static BYTE g_bTabStripDropTarget;
  static BYTE g_bTabKeyboardSwitch;
  static BYTE g_bAutoHideKeyboardSwitch;
  static int g_nDockingStyle;
  static int g_nAutoHideTabStyle;
  static int g_nTabHoverActivateMs;
  static int g_nAutoHideSlideSteps;
  static int g_nAutoHideSlideStepTime;
  // Sliding of the auto-hide slider when it hides (in) and shows (out).
  static BYTE g_bAutoHideNoSlideIn;
  static BYTE g_bAutoHideNoSlideOut;
  static int g_bStatusTextFromCommands;
  static BYTE g_bIdleDuringTracking;
  static BYTE g_bCloseActiveTabOnly;
  static BYTE g_bTabsOnTopDefault;
  static BYTE g_bCustomNcAreaQuery;
  static BYTE g_bBarsLayoutLocked;
  static HCURSOR g_hCursorArrow, g_hCursorSizeAll, g_hCursorSizeNS, g_hCursorSizeWE;
  static CMap<CFrameWnd*, CFrameWnd*, WORD, WORD> g_mapDeferredRecalcFrames;
  static CMap<UINT, UINT, DWORD, DWORD> g_mapDockSideStyles;
  // The screen rectangle the cursor is held in while a row is resized.
  static CRect g_rcRowResizeLimit;

  static const UINT g_nMsgQueryFocusChangingEnabled;
  static const UINT g_nMsgQueryRepositionCalcEffect;
  static const UINT g_nMsgQueryIcon;
  static const UINT g_nMsgPutToPopupMenu;
  static const UINT g_nMsgConstructPopupMenu;
  static const UINT g_nMsgCreateTabbedBar;
  static const UINT g_nMsgDrawTrackedArea;
  static const UINT g_nMsgCustomNcAreaQuery;

  // Registers "Vantrex-ControlBar" once per process; false when it cannot
  // (tried again on the next call).
  static bool RegisterBarWndClass();
  // Whether the frame is entered in g_mapDeferredRecalcFrames; bValue tells
  // whether its stored value is non-zero.
  static bool LookupDeferredRecalcFrame(CFrameWnd* pFrame, bool& bValue);

// Attributes ---------------------------------------------------------------

  BYTE GetStateFlags() const { return m_nStateFlagsEx; }
  void ModifyStateFlags(BYTE nRemove, BYTE nAdd) {
    m_nStateFlagsEx = static_cast<BYTE>((m_nStateFlagsEx & ~nRemove) | nAdd);
  }
  // The bar lives outside frame docking (its parent is neither a control
  // bar nor a frame).
  bool IsFixedMode() const { return (m_nStateFlagsEx & STATE_FIXED_MODE) != 0; }
  void SetFixedMode(bool bFixed) {
    ModifyStateFlags(STATE_FIXED_MODE, bFixed ? STATE_FIXED_MODE : 0);
  }
  BYTE GetTrackingFlags() const { return m_nTrackingFlags; }
  void ModifyTrackingFlags(BYTE nRemove, BYTE nAdd) {
    m_nTrackingFlags = static_cast<BYTE>((m_nTrackingFlags & ~nRemove) | nAdd);
  }
  BYTE GetNcFlags() const { return m_nNcFlags; }

  CSize m_sizeDockedH;   // docked at the top or bottom: length cx, thickness cy
  CSize m_sizeDockedV;   // docked at the left or right: thickness cx, length cy
  CSize m_sizeFloated;

  INT_PTR GetNcButtonCount() const { return m_arrNcButtons.GetSize(); }
  CExtBarNcAreaButton* GetNcButtonAt(INT_PTR nIndex) const { return m_arrNcButtons[nIndex]; }

// Operations ---------------------------------------------------------------

  // CControlBar::Create with the library's window class: the caption is
  // the given name, else the command's menu text without "&", else the
  // string resource of the id, cut at its first newline.
  virtual BOOL Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID = AFX_IDW_DOCKBAR_TOP,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER |
                                      CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                                      CBRS_HIDE_INPLACE);

  // Makes frame docking the library's: CFrameWnd::EnableDocking, then the
  // outer dock bars of the sides top, bottom, left, right in this order;
  // the first side not asked for (or not made) ends with false.
  static bool FrameEnableDocking(CFrameWnd* pFrame, DWORD dwDockStyle = CBRS_ALIGN_ANY,
                                 bool bLibraryFloatingFrame = true);
  static bool InstallOuterDockBar(UINT nDockBarID, DWORD dwStyle, CFrameWnd* pFrame);
  // RepositionBars that first offers each child g_nMsgQueryRepositionCalcEffect.
  static void ArrangeChildBars(CWnd* pParent, UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver,
                               UINT nFlag = CWnd::reposDefault, RECT* pRectParam = NULL,
                               const RECT* pRectClient = NULL, bool bStretch = true);

// Overrideables (slot order) -----------------------------------------------

  virtual bool InsertIntoBarsMenu(CExtPopupMenuWnd* pPopup);
  virtual int GetSideCaptionWidth() const { return m_nSideCaptionWidth; }
  virtual void SetSideCaptionWidth(int n) { m_nSideCaptionWidth = n; }
  virtual int GetTopCaptionHeight() const { return m_nTopCaptionHeight; }
  virtual void SetTopCaptionHeight(int n) { m_nTopCaptionHeight = n; }
  virtual int GetResizerWidth() const { return m_nResizerWidth; }
  virtual void SetResizerWidth(int n) { m_nResizerWidth = n; }
  virtual int GetResizerHeight() const { return m_nResizerHeight; }
  virtual void SetResizerHeight(int n) { m_nResizerHeight = n; }
  virtual bool IsCustomNcAreaQueryEnabled() const { return g_bCustomNcAreaQuery != 0; }
  virtual int GetUserValue1() const { return m_nUserValue1; }
  virtual void SetUserValue1(int n) { m_nUserValue1 = n; }
  virtual int GetUserValue2() const { return m_nUserValue2; }
  virtual void SetUserValue2(int n) { m_nUserValue2 = n; }
  virtual CRect GetCaptionRect() const { return m_rcCaption; }
  virtual void SetCaptionRect(const RECT& rc) { m_rcCaption = rc; }
  virtual CRect GetRowResizerRect() const { return m_rcRowResizer; }
  virtual void SetRowResizerRect(const RECT& rc) { m_rcRowResizer = rc; }
  virtual CRect GetTrailingSplitterRect() const { return m_rcTrailingSplitter; }
  virtual void SetTrailingSplitterRect(const RECT& rc) { m_rcTrailingSplitter = rc; }
  virtual CRect GetLeadingSplitterRect() const { return m_rcLeadingSplitter; }
  virtual void SetLeadingSplitterRect(const RECT& rc) { m_rcLeadingSplitter = rc; }
  // Called once the bar's saved state was written (bStoring) or read and
  // put into effect (!bStoring).
  virtual void OnBarStateApplied(bool bStoring) { (void)bStoring; }
  virtual bool IsDockSiteInPrintPreview() const;
  // Shows the bar through its frame when it is hidden; true when it is
  // visible afterwards.
  virtual bool EnsureBarVisible();
  // The hosted (first child) window disabled or enabled.
  virtual void DisableChildWindow();
  virtual void EnableChildWindow();
  virtual bool IsFixedSizeBar() const;
  virtual bool IsFixedSizeLayout() const { return IsFixedSizeBar(); }
  // True when the bar shows a caption band; pbCaptionOnTop tells whether it
  // runs across the top.
  virtual bool QueryGripper(bool* pbCaptionOnTop = NULL, bool* pbSecond = NULL) const;
  virtual void ShowBarViaFrame(bool bShow, bool bDelay, bool bActiveTabOnly);
  virtual bool IsCloseActiveTabOnly() const { return g_bCloseActiveTabOnly != 0; }
  virtual int GetTabActivationDelay() const { return g_nTabHoverActivateMs; }
  virtual void PaintClientBackground(CDC& dc);
  // The shared tip balloon the bar shows its caption-button tips in; NULL
  // when bar tips are off or the bar suppresses tips.
  virtual CExtPopupMenuTipWnd* GetBarTipWnd();
  // Shows the text in the tip for a screen rectangle (style 6 for a
  // fixed-size bar docked at the bottom, else 4).
  virtual void ShowBarTip(CExtPopupMenuTipWnd* pTip, const RECT* pRectScreen, LPCTSTR lpszText);
  virtual bool FillsWholeRow() const { return false; }
  virtual int GetMinWidth() const;
  virtual int GetMinHeight() const;
  virtual CSize GetFloatingMinSize() const { return CSize(80, 60); }
  virtual CSize GetMinSize() const { return CSize(GetMinWidth(), GetMinHeight()); }
  virtual OuterDockPlacement_t* GetOuterDockPlacement() { return NULL; }
  virtual void SetOuterDockPlacement(const OuterDockPlacement_t& /*record*/) {}
  // Makes the bar head its row's order when it keeps a record and sits in
  // an outer dock bar.
  virtual void SaveOuterDockPlacement();
  virtual void ResetOuterDockPlacement();
  virtual bool IsRowAdjustable() const { return false; }
  // The visible bars of this bar's dock row (or of the row after or before
  // it), their bounding window rectangle (screen), this bar's index among
  // them, whether a resizable bar is among them and whether the row is full
  // (a bar fills whole rows, or their lengths reach the dock bar's length
  // less 1). Bodies in CExtControlBarOuterRows.cpp.
  void CollectRowBars(CArray<CControlBar*, CControlBar*>& arrBars, CRect* pRect, int* pnIndex,
                      bool* pbHasResizable, bool* pbRowFull) const;
  void CollectAdjacentRowBars(bool bNext, CArray<CControlBar*, CControlBar*>& arrBars,
                              CRect* pRect, int* pnIndex, bool* pbHasResizable,
                              bool* pbRowFull) const;
  // True when the bar's row holds exactly one visible bar; with the filter,
  // only fixed-size bars (or only resizable ones) are counted.
  bool IsSoleBarInRow(bool bFixedSizeOnly, bool bApplyFilter) const;
  // Puts the bar in a row of its own, its remembered length along the row
  // stretched so that it takes the whole row.
  void TakeWholeRow();
  // Moves the bar's whole row past the other bar's row (after it when the
  // bar's row came first, else before it).
  static void SwapRowWithAdjacent(CControlBar* pBar, CControlBar* pOther);
  virtual void RequestFrameRecalc();
  virtual void RefreshNcFrame();
  virtual bool IsLiveDragEnabled() const;
  virtual bool IsLiveRowResizeEnabled() const;
  virtual bool IsLiveSplitterMoveEnabled() const;
  virtual void RepositionChildWindow(int cx = -1, int cy = -1, bool bRepaint = true);
  virtual bool IsRowResizeAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsSplitterMoveAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsDragAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual void UpdateDockedLayout();
  virtual void RedistributeRowSpace();
  // Gives the focus back to the frame (or the parent in fixed mode) unless
  // it already lies there or with a related active window.
  virtual void RestoreFocus();
  virtual bool IsCustomizeModeActive() const;
  // A bar marked customizable (ownership bit 1: tool bars, not panel bars)
  // registers with the site; true when the site took it.
  virtual bool AttachToCustomizeSite(CExtCustomizeSite* pSite);
  // A bar marked customizable gets its row in the customize form's list of
  // tool bars; true when it got one.
  bool AttachToCustomizeSite(CExtCustomizeToolbarsListBox& wndList);
  virtual bool UsesDockMarkers() const { return true; }
  virtual bool CanDockBeside(const CExtControlBar* /*pOther*/) const { return true; }
  virtual void ToggleBarVisibility(bool bHideIfVisible = true);
  virtual void UpdateBarCmdUI(CCmdUI* pCmdUI, bool bCheckVisibility);
  virtual int GetLookupKey() const { return m_nLookupKey; }
  virtual void SetLookupKey(int nKey) { m_nLookupKey = nKey; }
  virtual bool CanToggleDocking() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsNcMenuButtonAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsCloseAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsAutoHideAllowed() const { return g_bBarsLayoutLocked == 0; }
  virtual bool IsAutoHidden() const { return (m_nNcFlags & NC_AUTO_HIDDEN) != 0; }
  // Moves a docked resizable bar into its side's auto-hide strip (bOn) or
  // back into its dock bar. nValue is passed on to a tabbed container;
  // bKeepHidden: the bar is neither shown in the slider nor docked visibly.
  // False for a fixed-size or floating bar or a side without a strip.
  virtual bool SetAutoHide(bool bOn, int nValue = 0, bool bRecalc = true,
                           bool bKeepHidden = false);
  virtual bool ShowsAutoHideTab() const { return true; }
  virtual bool ShowsContainerTab() const { return true; }
  virtual CString GetCaptionText() const;
  virtual void ExcludeNcButtonsFromRect(RECT* pRect);
  virtual void InitNcButtons();
  virtual void LayoutNcButtons();
  virtual void QueryResizerEdges(bool* pbLeft, bool* pbTop, bool* pbRight, bool* pbBottom);
  virtual void PaintNcArea(CDC& dc);
  virtual bool IsRowResizing() const;
  virtual void TrackRowResize();
  virtual void StopRowResize(bool bCancelled);
  virtual void UpdateRowResize();
  virtual bool IsSplitterMoving() const;
  virtual void TrackSplitter();
  virtual void StopSplitter(bool bCancelled);
  virtual void UpdateSplitter();
  virtual bool IsTrailingSplitterActive() const;
  virtual bool IsLeadingSplitterActive() const;
  virtual void DrawRowResizeTracker(bool bErase);
  virtual void DrawSplitterTracker(bool bErase);
  virtual void UpdateTrackingCursor(CPoint ptClient);
  virtual bool DispatchMouseMove(UINT nFlags, CPoint point);
  virtual int QueryHelpHit(int x, int y) const;
  virtual bool IsLayoutResetPending() const { return (m_nLayoutFlags & 0x01) != 0; }
  virtual void SetLayoutResetPending(bool bPending) {
    m_nLayoutFlags = static_cast<BYTE>((m_nLayoutFlags & ~0x01) | (bPending ? 0x01 : 0));
  }

// Placement queries (CExtControlBarQueries.cpp) ------------------------------

  CFrameWnd* GetDockSiteFrame() const;
  // The control id of the dock bar holding the bar, or AFX_IDW_DOCKBAR_FLOAT.
  UINT GetDockSideId() const;
  bool IsLeftDocked() const;
  bool IsRightDocked() const;
  bool IsBottomDocked() const;
  bool IsHorzDocked() const;
  bool IsVertDocked() const;
  bool IsSideDocked() const;
  bool IsInFloatingFrame() const;
  static bool IsInContextHelpMode(HWND hWnd);
  static bool IsFrameInPrintPreview(CFrameWnd* pFrame);
  static bool HasInPlaceActiveItem(CFrameWnd* pFrame);
  static HWND GetNonChildAncestor(HWND hWnd);
  static CExtControlBar* FindBarByLookupKey(CFrameWnd* pFrame, int nKey);
  // The status prompt of a string (or command) id for the window's frame.
  static LRESULT SendStatusMessage(HWND hWnd, UINT nStringId);
  static bool ToggleFrameBarById(CFrameWnd* pFrame, UINT nID, bool bArgument = true);
  static bool QueryFocusChangingEnabled(CExtControlBar* pBar, HWND hWndNewFocus);
  static bool QueryFocusChangingEnabled(CWnd* pWndReceiver, CExtControlBar* pBar,
                                        HWND hWndNewFocus);
  static void RefreshAllFrameBars(CFrameWnd* pFrame);
  // Filter bits of CollectFrameBars.
  enum : DWORD {
    COLLECT_FIXED_SIZE = 0x001,
    COLLECT_MINIMIZED = 0x002,
    COLLECT_NOT_MINIMIZED = 0x004,
    COLLECT_DOCKED_TOP = 0x008,
    COLLECT_DOCKED_BOTTOM = 0x010,
    COLLECT_DOCKED_LEFT = 0x020,
    COLLECT_DOCKED_RIGHT = 0x040,
    COLLECT_FLOATING = 0x080,
    COLLECT_VISIBLE = 0x100,
    COLLECT_INVISIBLE = 0x200,
    COLLECT_WINDOW_VISIBLE = 0x400,
    COLLECT_WINDOW_INVISIBLE = 0x800,
    COLLECT_ALL = 0xFFF,
    COLLECT_POINT_FIRST = 0x8000,
    COLLECT_POINT_IN_CLIENT = 0x10000,
    COLLECT_POINT_IN_CAPTION = 0x20000,
    COLLECT_HIT_FIRST = 0x40000,  // HTLEFT; the next bits follow the hit codes below
  };
  // The bars of the frame passing the filter (the excluded bar and its
  // descendants, bars in fixed mode and other frames' bars left out); the
  // point (screen) serves the point and hit-code bits.
  static void CollectFrameBars(CExtControlBar* pExcludeBar, CFrameWnd* pFrame,
                               CArray<CExtControlBar*, CExtControlBar*>& arrBars, DWORD dwFilter,
                               CPoint ptScreen);
  void CollectSiblingBars(bool bExcludeSelf, CArray<CExtControlBar*, CExtControlBar*>& arrBars,
                          DWORD dwFilter, CPoint ptScreen);
  static void AddUniqueTopBar(CArray<CExtControlBar*, CExtControlBar*>& arrBars,
                              CExtControlBar* pBar);
  // Offers the message to the CExtControlBar children of the parent.
  static bool PreTranslateChildBars(CWnd* pParent, MSG* pMsg);
  static void UpdateChildBarsCmdUI(CWnd* pParent, bool bDisableIfNoHandler);
  void RunCmdUIUpdate(bool bDisableIfNoHandler);
  // The bar being dragged, null when none.
  static CExtControlBar* GetDraggedBar();
  bool IsSoleBarOfMiniFrame() const;
  bool IsFirstInRow(bool bResizableOnly) const;
  bool IsLastInRow(bool bResizableOnly) const;
  // The hit code of a screen point in the non-client area (WM_NCHITTEST).
  UINT HitTestNc(CPoint ptScreen);
  // Shows the tip of the caption button at a screen point in the bar's tip
  // window (WM_NCMOUSEMOVE).
  void ShowNcButtonTip(CPoint ptScreen);
  // Hides the shared tip balloon when it shows.
  static void HideBarTip();
  // The window whose caption shows the bar's buttons (their rectangles are in
  // its window coordinates): the floating frame of a floating bar, else the
  // bar; NULL for a floating bar outside the library's floating frame.
  CWnd* GetNcButtonsWnd() const;
  // The caption button at a screen point, with its hit code (HTCLIENT: none).
  UINT FindNcButtonAt(int xScreen, int yScreen, CExtBarNcAreaButton** ppButton);
  // The pointer left the non-client area of the floating frame showing the
  // caption buttons (its WM_NCMOUSELEAVE): the buttons follow the pointer's
  // place. A docked bar's buttons do so in the idle update the leave starts.
  void OnNcButtonsPointerLeft();
  // The cursor's screen point where the screen shows the caption buttons'
  // window, else a point far from every button.
  CPoint NcButtonsCursorPoint() const;
  void PaintNcButtons(CDC& dc);
  bool IsMinimizedInRow() const;

// Docking operations (CExtControlBarDocking.cpp) ------------------------------

  // A new floating frame of the dock site (the frame's floating-frame class)
  // with the bar style; throws the resource exception when it cannot be made.
  CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
  // Floats the bar with its floating frame's top-left at (x, y), screen.
  virtual void FloatAt(int x, int y, DWORD dwDockStyle);
  // Floats the bar at its last floating position, moved as little as it
  // takes for the floating frame to lie whole in the work area.
  void FloatAtLastPosition(DWORD dwDockStyle);
  // Notes where the bar is docked now, for SwitchDockedFloating to dock it
  // back there once it floats.
  void RememberFormerDockPlace();
  // Docks the bar as a row of its own into the frame side nDockBarID:
  // into ring 1, or into a new inner ring with bNewRing. NULL frame: the
  // dock site.
  bool DockIntoFrameSide(UINT nDockBarID, bool bNewRing, CFrameWnd* pFrame = NULL,
                         bool bRecalc = true);
  virtual bool DockIntoDockBarById(UINT nDockBarID, UINT nRing, CFrameWnd* pFrame = NULL,
                                   bool bRecalc = true);
  // Docked on a side: floats; floating: docks where it was docked last.
  void SwitchDockedFloating();
  virtual bool CanTabWith(const CExtControlBar* pOther) const;
  // Called on the target: the bar takes nPercent of the target's extent on
  // its side nSideID (top, bottom, left, right dock-bar ids); both go into a
  // new container in the target's place. False when no container could be
  // made (nothing moved then).
  virtual bool DockBesideBar(CExtControlBar* pBar, UINT nSideID, int nPercent);
  // Called on the bar: docks it beside the target (its tabbed container for
  // a page); always true.
  virtual bool DockIntoDropTarget(int nPercent, CExtControlBar* pTarget, UINT nSideID,
                                  bool bRecalc);
  // Called on the target: docks the bar along the target's row or across
  // it, before or after the target.
  virtual bool DockIntoSide(CExtControlBar* pBar, bool bAlong, bool bBefore,
                            CFrameWnd* pFrame = NULL, bool bRecalc = true);
  // Called on the target: the bar (all pages of a tabbed container) becomes
  // a page of the target's tabbed container, made when the target has
  // none; nIndex -1 appends. False when the two cannot tab together.
  virtual bool DockIntoTabbedContainer(CExtControlBar* pBar, int nIndex = -1,
                                       CFrameWnd* pFrame = NULL, bool bRecalc = true);
  // The tabbed container the bar is a page of (the container itself for a
  // tabbed container), else NULL.
  virtual CExtDynTabControlBar* GetTabbedContainer() const;
  // The record of g_nMsgCreateTabbedBar (CExtDynControlBar.h).
  struct CreateTabbedBarQuery_t;
  // Whether the window or a descendant is an OLE control; keeps the class
  // library's container flag of every window on the way (and, for a frame,
  // of its floating frames) in step.
  static bool SyncOleContainerFlags(CWnd* pWnd);
  // Recalculates and redraws every floating frame holding one of the
  // frame's bars.
  static void RecalcFloatingFrames(CFrameWnd* pFrame);
  // The bar FloatAt is floating at the moment, or NULL.
  static CExtControlBar* g_pBarBeingFloated;

// Dragging (CExtControlBarDragging.cpp) ----------------------------------------

  // The modal drag from a press at ptScreen; ptOffset is the pointer's
  // offset inside the bar's outline (zero: the default offsets). The drag
  // starts once the pointer moves by the thresholds; a release before that
  // is a click that focuses the bar's child. Returns when the drag ends.
  virtual void TrackDragLoop(const POINT& ptScreen, const SIZE& sizeOffset, int nThresholdX,
                             int nThresholdY);
  virtual void UpdateDrag(const POINT& ptScreen, bool bNoDocking);
  virtual bool ApplyDragState(const InternalDraggingState_t& state, bool bDrop);
  // Ends the drag; answers the effective cancel flag.
  virtual bool StopDrag(bool bCancel);
  virtual void OnDragStarted();
  virtual void OnDragFinished(const InternalDraggingState_t& stateApplied,
                              const InternalDraggingState_t& stateCandidate, bool bCancelled);
  bool IsDragging() const { return (m_nTrackingFlags & TRACK_DRAG) != 0; }
  // WM_CAPTURECHANGED during a drag: the next step takes the mouse back.
  void NoteDragCaptureChanged(HWND hWndNewCapture);
  // The docking style in use: 1 markers, anything else outline.
  static int ResolveDockingStyle();
  // The pointer's offset inside the bar's outline: floating, docked
  // horizontally, docked vertically.
  CPoint GetDragOffset(int nWhich) const {
    return CPoint(m_nDragData[2 * nWhich], m_nDragData[2 * nWhich + 1]);
  }

// Rows (CExtControlBarRows.cpp) ----------------------------------------------

  // The floating size in a floating frame; else the docked size of the
  // orientation with its thickness raised to the minimum.
  CSize CalcSizeForMode(bool bHorz) const;
  // The neighbour of the bar in its row, NULL at the row's end.
  static CControlBar* FindRowNeighbour(CControlBar* pBar, bool bForward, bool bLibraryOnly,
                                       bool bResizableOnly);
  static CControlBar* FindRowEnd(CControlBar* pBar, bool bLast, bool bLibraryOnly,
                                 bool bResizableOnly);
  // A hidden bar about to come back into its row takes its remembered
  // length from the row's other resizable bars, one pixel each in turn, and
  // their thickness.
  void MakeRoomInRow();
  // A bar minimized in its row takes the length of the row's other
  // resizable bars down to their minimum.
  void ExpandInRow();

// CControlBar overrides --------------------------------------------------------

  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  void DoPaint(CDC* pDC) override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  void DelayShow(BOOL bShow) override;

// CWnd overrides ---------------------------------------------------------------

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  BOOL DestroyWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

// CExtAnimationSite overrides --------------------------------------------------

  HWND GetSiteWindow() const override;
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// Implementation ---------------------------------------------------------------

  LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);

 protected:
  BYTE m_nStateFlagsEx;
  BYTE m_bFixedSizeBar;  // bit 0: laid out by content like a tool bar
  int m_nTopCaptionHeight;
  int m_nSideCaptionWidth;
  int m_nResizerHeight;
  int m_nResizerWidth;
  int m_nNcWidth;
  int m_nNcHeight;
  int m_nTrackerPos;
  int m_nTrackerValue;
  int m_nUserValue1, m_nUserValue2;
  CRect m_rcCaption, m_rcRowResizer, m_rcTrailingSplitter, m_rcLeadingSplitter;
  BYTE m_nTrackingFlags;
  BYTE m_bSuppressTips;
  int m_nRedistributionHint;
  CPoint m_ptFloatPos;
  // Where the bar was docked when it last floated: its side, its ring and
  // whether the ring held nothing else (the ring went when the bar left);
  // for a page of a tabbed container, the container's place, another page
  // of it (its control id) and the bar's tab index. A double click on the
  // floating bar docks it back there.
  struct FormerDockPlace_t {
    UINT nSideID = 0;
    int nRing = 0;
    bool bSoleInRing = false;
    UINT nTabPartnerID = 0;
    int nTabIndex = -1;
  } m_formerDockPlace;
  int m_nDragData[6];
  BYTE m_nNcFlags;
  int m_nDragPos[2];
  BYTE m_nOwnershipFlags;  // bit 0: not deleted after the window; bit 1: customizable
  enum : BYTE { OWNERSHIP_NO_DELETE = 0x01, OWNERSHIP_CUSTOMIZABLE = 0x02 };
  int m_nLookupKey;
  CArray<CExtBarNcAreaButton*, CExtBarNcAreaButton*> m_arrNcButtons;
  BYTE m_nLayoutFlags;

 public:
  // Sets or clears the auto-hidden bit (the strips and SetAutoHide).
  void SetAutoHiddenBit(bool bOn) {
    m_nNcFlags = static_cast<BYTE>((m_nNcFlags & ~NC_AUTO_HIDDEN) | (bOn ? NC_AUTO_HIDDEN : 0));
  }

 protected:
  void RemoveAllNcButtons();
  // A bar shown inside a container that hid with its last shown bar shows
  // the container again (delayed).
  void ShowHiddenContainer();
  // The row layout done by the first visible resizable bar of a row.
  void LayoutRow(bool bHorz);
  // WM_NCCALCSIZE: the caption, resizer and splitter rectangles and the
  // client rectangle (parent coordinates in and out).
  void CalcNcLayout(CRect& rcClient, const CRect& rcWindow);
  void DoNcPaint();
  void OnNcLButtonDown(UINT nHitTest, CPoint ptScreen);
  bool OnNcLButtonUpImpl(CPoint ptScreen);
  bool RunTrackingLoop(bool bSplitter);
  void CancelOtherTracking();
  void DrawTrackerStrip(const CRect& rcScreen, bool bErase);
  void ApplyRowThickness(int nNew, bool bMoveNeighbourRow);
  void ApplySplitter(int v);
  CExtControlBar* SplitterNeighbour() const;
  // The bars menu of a right click (type 1 in the client area, 2 in the
  // non-client area); false when the click is left to default processing.
  bool TrackBarsMenu(SHORT nType, UINT nMsgID, bool bClientExcluded);

  friend class CExtMiniDockFrameWnd;
  DECLARE_MESSAGE_MAP()
};
