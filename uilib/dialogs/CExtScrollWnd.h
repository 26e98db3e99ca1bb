#pragma once
// CExtScrollWnd: the base of every scrolling window of the library. It keeps
// one scroll position per axis in that axis's bar (the window's own
// WS_HSCROLL/WS_VSCROLL bar, or a bar control that GetScrollBarCtrl returns,
// normally a CExtScrollBar), decides from the content size a derived class
// reports which bars are needed, turns scroll codes and wheel turns into
// position changes, lays bar controls out in its client area and paints the
// content through a memory surface, shifted by the scroll position.
//
// Derived classes give the content size, line and page sizes and paint the
// content; every step is an overrideable, so that a derived window can
// change the units (CExtScrollItemWnd scrolls by items). Positions run from
// 0 to the scroll limit of their axis; sizes are cx horizontal, cy vertical.
//
// Scrolling by default (m_nScrollOptions 0x1A) does not move pixels: it
// invalidates the view without the bar controls, and the next WM_PAINT
// repaints the view through one memory surface.

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/foundation/CExtPmBridge.h"

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif

class CDC;
class CExtScrollBar;

class CExtScrollWnd : public CWnd, public CExtMouseCaptureSink, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtScrollWnd)

 public:
  // m_nScrollOptions
  enum : BYTE {
    SCROLL_OPT_SCROLL_WINDOW = 0x01,  // ScrollWindow the content
    SCROLL_OPT_NO_ERASE = 0x02,  // WM_ERASEBKGND erases nothing
    SCROLL_OPT_BUFFER_CLIENT = 0x04,  // the surface covers the client area, not the clip box
    SCROLL_OPT_BUFFERED = 0x08,  // paint through a memory surface
    SCROLL_OPT_INVALIDATE = 0x10,  // invalidate the view after scrolling
    SCROLL_OPT_INVALIDATE_ERASE = 0x20,
    SCROLL_OPT_UPDATE_AFTER_SCROLL = 0x40,
    SCROLL_OPT_UPDATE_AFTER_LAYOUT = 0x80,
    SCROLL_OPT_DEFAULT = 0x1A,
  };
  // m_nRefreshOptions
  enum : BYTE {
    REFRESH_OPT_INVALIDATE = 0x01,  // invalidate the view after a layout
    REFRESH_OPT_ERASE = 0x02,
    // Read and write positions through SCROLLINFO (32-bit positions)
    // instead of the 16-bit position calls.
    REFRESH_OPT_32BIT = 0x04,
    REFRESH_OPT_DEFAULT = 0x05,
  };

  CExtScrollWnd();
  ~CExtScrollWnd() override;

// Attributes
  BYTE m_nScrollOptions;
  BYTE m_nRefreshOptions;
  // Nesting depth of UpdateScrollBars; a call at depth 2 returns at once.
  INT m_nUpdateScrollBarsDepth;

  bool Uses32BitPositions() const { return (m_nRefreshOptions & REFRESH_OPT_32BIT) != 0; }

// Overrideables (nBar: SB_HORZ 0, SB_VERT 1)
  // The content extent; (0, 0) here.
  virtual CSize GetScrollTotalSize();
  // One page and one line; nDirection -1 backwards, +1 forwards, 0 either.
  virtual CSize GetScrollPageSize(int nDirection);
  virtual CSize GetScrollLineSize(int nDirection);
  // Links the bar controls and runs the frame layout over prcClient or the
  // client area: with bRepositionBars the bars are moved and the result is
  // the rectangle given; without, nothing moves and the result is what the
  // bars leave, the view rectangle.
  virtual CRect CalcViewRect(bool bRepositionBars, const RECT* prcClient);
  virtual CRect GetViewRect();
  // An unneeded bar is hidden (true) or only disabled.
  virtual bool AutoHidesScrollBars(bool bHorz);
  virtual bool IsScrollEnabled(bool bHorz);
  // nBar 0, 1, or 3 for both.
  virtual void EnableScrollBars(int nBar, bool bEnable);
  virtual bool SetScrollInfoEx(int nBar, SCROLLINFO* pInfo, bool bRedraw);
  virtual void SetScrollRangeEx(int nBar, int nMin, int nMax, bool bRedraw);
  // SB_THUMBTRACK scrolls live (true here).
  virtual bool TracksThumbPosition(bool bHorz);
  // The largest position of the axis.
  virtual int GetScrollLimitEx(int nBar);
  // Any pointer may be NULL; every target is zeroed first.
  virtual void GetScrollValues(int nBar, int* pMin, int* pMax, int* pPage, int* pPos,
                               int* pTrackPos);
  virtual int GetScrollPosEx(int nBar, bool bTrackPos);
  virtual void SetScrollPosEx(int nBar, int nPos, bool bRedraw);
  virtual CPoint GetScrollPosition();
  // The logical origin of the content painting; the scroll position here.
  virtual CPoint GetPaintOffset();
  virtual void ScrollToPosition(int x, int y);
  // Which bars the content needs in sizeClient, how far each axis can
  // scroll and where the position must move to stay in range.
  virtual void GetScrollBarState(CSize sizeClient, CSize& needBars, CSize& range, CPoint& move,
                                 bool bInsideClient);
  // The room the window's own bars take (0 for an axis with a bar control).
  virtual void GetScrollBarSizes(CSize& sizeBars);
  // The view size with the room of the enabled own bars added back; false
  // when the window is too small for bars.
  virtual bool GetTrueClientSize(CSize& sizeClient, CSize& sizeBars);
  // The holder's wheel setting: lines per notch, -1 for one page.
  virtual int GetWheelScrollLines(UINT nFlags, short zDelta, CPoint point);
  // True when the wheel moved the content.
  virtual bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point);
  // Low byte the horizontal SB_ code, high byte the vertical one (0xFF: none).
  virtual bool OnScrollCode(UINT nScrollCode, int nPos, bool bDoScroll);
  virtual bool ScrollByOffset(int dx, int dy, bool bDoScroll);
  virtual void UpdateScrollBars();
  virtual void ScrollContent(int dx, int dy, const RECT* prcScroll, const RECT* prcClip);
  // Auto-scroll while dragging: moves towards a point outside the client area.
  virtual void ScrollTowardsPoint(CPoint point);
  // Invalidates the client area without the visible bar controls.
  virtual void InvalidateView(bool bErase);
  virtual void UpdateView();
  virtual void RedrawAfterLayout();
  // Paints the content, origin at the paint offset; nothing here.
  virtual void OnPaintScrollContent(CDC& dc);
  // The window background (or the painter's colour 1000) into rc.
  virtual void PaintBackground(CDC& dc, const RECT& rc);

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  // NULL: the default refresh re-frames nothing; the window lays its bars
  // out again in RefreshForPaintManager instead.
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
// Implementation
  // The bar control of the axis when it is a CExtScrollBar, else NULL.
  CExtScrollBar* ExtBarControl(int nBar) const;
  // Links two CExtScrollBar controls both ways, horizontal first.
  void LinkBarControls();
  // The start of UpdateScrollBars: the size to lay the bars out in and the
  // room of the window's own bars, from the parent's layout when the parent
  // answers WM_RECALCPARENT (the bars then lie outside the client area).
  // False when a non-empty view has no room for bars: they are disabled and
  // laid out, and the update ends.
  bool MeasureForScrollBars(CSize& sizeClient, CSize& sizeBars, bool& bInsideClient);
  void HandlePaint();
  void HandleScrollMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam);
};
