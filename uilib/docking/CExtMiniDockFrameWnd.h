#pragma once
// CExtMiniDockFrameWnd: the floating frame of the library. A bar that floats
// lives in one of these; the frame draws its whole non-client area through
// the installed painter (border, caption with the bar's text, the bar's
// caption buttons), answers its own hit codes, runs its own resize loop,
// starts the drag-and-dock loop from its caption, opens the bars menu on a
// caption right click and keeps itself on its monitor.
//
// The hosted bar is the first child of the frame's first child (its dock
// bar) when that is a library bar; with one, the frame takes its caption
// text, caption buttons, minimum sizes and active state from it.

#include "classlib/CCommonControls.h"
#include "classlib/CDockBar.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtControlBar;

class CExtMiniDockFrameWnd : public CMiniDockFrameWnd,
                             public CExtMouseCaptureSink,
                             public CExtPmBridge {
  DECLARE_DYNCREATE(CExtMiniDockFrameWnd)

 public:
  CExtMiniDockFrameWnd();
  ~CExtMiniDockFrameWnd() override;

  // Window timers of the frame.
  enum : UINT {
    TIMER_LAYOUT_BUTTONS = 1,   // 1 ms, until a hosted bar is found
    TIMER_CLOSE_HOVER = 2,      // 20 ms, while the close area is hot
    TIMER_BUTTON_HOVER = 4,     // 20 ms, hover end of caption buttons
    TIMER_FIT_MONITOR = 5,      // 1 ms, once
  };

  // When set, mouse movement over a floating frame brings it to the top
  // (not while a popup menu is tracked or a bar is dragged).
  static BYTE g_bAutoBringToTop;

// Attributes
  CExtControlBar* GetHostedBar() const;
  // The bar whose caption buttons the frame's caption shows: the sole
  // visible resizable bar of a hosted beside-container, else the hosted bar.
  CExtControlBar* GetCaptionButtonsBar() const;
  // The frame whose caption shows the buttons of a bar, or NULL.
  static CExtMiniDockFrameWnd* FindFrameShowingButtonsOf(const CExtControlBar* pBar);
  // Window coordinates.
  CRect GetCaptionRect() const { return m_rcFrameCaption; }
  CRect GetCloseAreaRect() const { return m_rcCloseArea; }
  // The caption's text: the hosted bar's (a container's sole visible bar's),
  // else the frame's window text.
  CString CalcCaptionText() const;
  // Window coordinates: the caption less its buttons (or the close area)
  // and 2 pixels at either end, where the caption's text is drawn.
  CRect CalcCaptionTextRect();
  // How many pixels the caption's text rectangle lacks for the whole text
  // (negative: to spare); false while the caption is not laid out or has
  // no text. A bar that floats here grows by that much to show its title.
  bool CalcCaptionTextShortfall(int& nShortfall);
  // Non-zero (HTLEFT .. HTBOTTOMRIGHT) while the frame's own resize runs.
  UINT GetResizingHitCode() const { return m_nResizingHT; }
  // The tips of the caption buttons (created with the window).
  CToolTipCtrl& GetToolTipCtrl() { return m_wndToolTip; }

  // The hit code of a screen point for a window rectangle W with the frame
  // thicknesses fx, fy and the caption height c: the border bands, then the
  // caption band, then HTCLIENT; corners refined within the band matched.
  // HTNOWHERE outside W.
  static UINT CalcFrameHitCode(const CRect& rcWnd, CPoint pt, int fx, int fy, int c);

// Overrideables
  virtual void PaintNcArea(CDC& dc);

// CMiniDockFrameWnd overrides
  BOOL Create(CWnd* pParent, DWORD dwBarStyle) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// Implementation
  // The frame's own resize loop from a press on a border (hit code).
  void TrackResize(UINT nHitTest);
  // One step of it at a screen point.
  void ResizeStep(CPoint ptScreen);
  void StopResize();

 protected:
  UINT OnNcHitTest(CPoint ptScreen);
  void OnNcPaintImpl();
  void OnPaintImpl();
  void OnSizeImpl();
  void OnWindowPosChangedImpl(const WINDOWPOS* pWP);
  void OnTimerImpl(UINT_PTR nIDEvent);
  bool OnNcLButtonDownImpl(UINT nHitTest, CPoint ptScreen);
  bool OnNcLButtonUpImpl(CPoint ptScreen);
  bool OnNcRButtonDownImpl(UINT nHitTest);
  void OnNcMouseMoveImpl(UINT nHitTest, CPoint ptScreen);
  void UpdateCloseAreaHover(CPoint ptScreen);
  void FitIntoWorkArea();
  void RemoveStandardFrameStyles();
  void RaiseWithoutActivation();
  // The caption-buttons bar, its buttons made and laid out when it changed
  // since the last time (a bar of a container hidden or shown).
  CExtControlBar* PrepareCaptionButtonsBar();
  // The work area of the monitor nearest the frame.
  CRect GetWorkArea() const;

  BYTE m_nMovingFlags;  // bit 0: moving or sizing itself to fit the monitor
  mutable CToolTipCtrl m_wndToolTip;
  CRect m_rcCloseArea;
  BYTE m_bCloseAreaHot;
  CRect m_rcFrameCaption;
  CPoint m_ptLastResize;
  UINT m_nResizingHT;
  CRect m_rcResizeStart;
  HWND m_hWndButtonsBar;  // the caption-buttons bar laid out last

  static BYTE g_bInFitMove;     // the frame moves itself back onto the monitor
  static BYTE g_bInResizeStep;  // a resize step runs
};
