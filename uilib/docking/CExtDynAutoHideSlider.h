#pragma once
// CExtDynAutoHideSlider: the window that slides an auto-hidden bar out of a
// frame edge. One per frame, shared by the frame's four auto-hide strips
// (CExtDynAutoHideArea). While it shows a bar it hosts the bar's content
// window, draws the bar's caption with its caption buttons, lets its inner
// edge be dragged, and holds a thread mouse and keyboard hook of its own,
// through which it sees every click and key of the thread. It slides back
// when the cursor and the focus have left it for half a second (timers 1
// and 2), on WM_CANCELMODE, or when another tab is chosen.

#include "classlib/CCommonControls.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtControlBar;
class CExtBarNcAreaButton;
class CExtDynAutoHideArea;
class CExtPopupMenuTipWnd;
class CFrameWnd;

class CExtDynAutoHideSlider : public CWnd, public CExtPmBridge {
  DECLARE_DYNAMIC(CExtDynAutoHideSlider)

 public:
  CExtDynAutoHideSlider();
  ~CExtDynAutoHideSlider() override;

  // Flags (m_nSliderFlags).
  enum : BYTE {
    FLAG_SHOWN = 0x01,
    FLAG_FOCUS_INSIDE = 0x02,   // the caption is drawn active
    FLAG_CLOSE_PENDING = 0x04,  // timer 2 runs
    FLAG_SLIDING = 0x08,
  };
  // Timers.
  enum : UINT {
    TIMER_WATCH = 1,  // every 100 ms while a bar shows
    TIMER_CLOSE = 2,  // once, 500 ms after the cursor and the focus left
  };
  enum : int {
    kWatchElapse = 100,
    kCloseElapse = 500,
    kMinExtent = 20,  // nothing smaller is shown, and edges stay this far from the borders
  };
  static const char* const kClassName;

  // The slider whose hooks are installed, and the hooks.
  static CExtDynAutoHideSlider* g_pCurrent;
  static HHOOK g_hHookMouse;
  static HHOOK g_hHookKeyboard;
  static bool RegisterSliderClass();
  // The slider showing the auto-hidden bar right now (visible), or NULL.
  static CExtDynAutoHideSlider* FindShowingSlider(const CExtControlBar* pBar);

// Attributes
  bool IsShown() const { return (m_nSliderFlags & FLAG_SHOWN) != 0; }
  bool IsSliding() const { return (m_nSliderFlags & FLAG_SLIDING) != 0; }
  bool IsClosePending() const { return (m_nSliderFlags & FLAG_CLOSE_PENDING) != 0; }
  bool IsFocusInside() const { return (m_nSliderFlags & FLAG_FOCUS_INSIDE) != 0; }
  // 1 idle, else the hit code of the edge being dragged.
  UINT GetTrackState() const { return m_nState; }
  bool IsResizing() const { return m_nState != 1; }
  CExtDynAutoHideArea* GetArea() const;
  CExtControlBar* GetBar() const;
  // The part of the frame's client area inside the strips, frame client
  // coordinates, as of the last show.
  CRect GetAvailableRect() const { return m_rcAvailable; }
  CSize GetContentSize() const { return CSize(m_nContentWidth, m_nContentHeight); }
  // The caption band in window coordinates; empty when the bar has none.
  CRect GetCaptionRect() const;
  CExtBarNcAreaButton* GetPressedButton() const { return m_pBtnPressed; }

// Overrideables (slot order)
  virtual bool Create(CFrameWnd* pFrame);
  virtual CExtPopupMenuTipWnd* GetBarTipWnd();
  // The two reserved operations the strips forward to; they do nothing.
  virtual void OnAreaForwardA(CExtDynAutoHideArea* pArea);
  virtual void OnAreaForwardB(CExtDynAutoHideArea* pArea);

// Operations
  // Shows the bar (hiding another shown one first) or hides the shown one.
  // bFocus on hiding: the focus goes back to the frame when it was inside.
  // False when nothing was shown for lack of room.
  bool Activate(CExtControlBar* pBar, bool bShow, bool bSlide, bool bFocus);
  // The frame sizes around the content: left, top, right, bottom (caption included).
  CRect GetBorderSizes() const;
  // Paints the frame and the caption (window coordinates) into the DC.
  void PaintNcArea(CDC& dc);
  // Client and caption rectangles of a window rectangle (window coordinates).
  void GetNcRects(const CRect& rcWindow, CRect& rcClient, CRect& rcCaption) const;

  // Hook handlers; true eats the message.
  bool OnHookMouseMove(bool bNonClient, int x, int y);
  bool OnHookMouseClick(UINT nButton, bool bDown, bool bNonClient, int x, int y);
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeat, UINT nFlags);

// CExtPmBridge
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL DestroyWindow() override;
  // Caption-button tips go to the slider's own tip control (when the bar has
  // tool tips and no shared tip window); the answer is always -1.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  CToolTipCtrl& GetToolTipCtrl() { return m_wndToolTip; }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Hook procedures
  static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);

 protected:
  void InstallHooks();
  void RemoveHooks();
  // The strip's side (0 top, 1 bottom, 2 left, 3 right) with right to left
  // left alone: the slider grows from its strip's edge.
  int GetSide() const;
  // The side in the frame's client coordinates: in a right-to-left frame
  // (mirrored client coordinates) left and right are exchanged.
  int GetLayoutSide() const;
  // The slider and content rectangles for a fraction of the full depth.
  void PlaceForFraction(int nNumerator, int nDenominator, bool bFirstShow);
  // One slide step: paints, pumps paint messages and sleeps the rest of
  // the step time; false when WM_QUIT arrived (handled already).
  bool RunSlideStep(DWORD dwStepStart);
  // A posted WM_QUIT met by the slide loop: the slider closes, and the
  // quit request goes back to the loop outside.
  void HandleQuitDuringSlide();
  void HideImpl(bool bSlide, bool bFocus);
  void ClearButtonsHover();
  void RepaintFrame();
  bool IsCursorInsideOrOverStrip() const;
  bool IsFocusInSlider() const;
  void OnWatchTimer();
  void OnCloseTimer();
  void OnCancelMode();
  void OnNcPaint();
  void OnPaint();
  void OnContextMenu(CPoint ptScreen);
  UINT HitTestNc(CPoint ptScreen) const;
  // The displayed caption button of the bar at a slider window point.
  CExtBarNcAreaButton* ButtonAt(int x, int y) const;

  BYTE m_nSliderFlags;
  UINT m_nState;
  HWND m_hWndArea;
  HWND m_hWndBar;
  int m_nContentWidth, m_nContentHeight;
  int m_nResizeStart, m_nResizeCurrent;
  CExtBarNcAreaButton* m_pBtnPressed;
  CExtBarNcAreaButton* m_pBtnTip;
  CRect m_rcAvailable;
  CRect m_rcFull;  // the slider's full rectangle, frame client coordinates
  CToolTipCtrl m_wndToolTip;
};
