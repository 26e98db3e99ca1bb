#pragma once
// CExtScrollBar: the themed scroll bar. A window of the platform's scroll bar
// class whose painting, hit testing and mouse tracking this class takes over
// while it is skinned: the installed painter draws it from the painter's
// scroll-bar record (CExtPaintManager::PAINTSCROLLBARDATA), hover and press
// changes fade when the painter animates scroll bars, and a press runs a
// nested tracking loop that notifies the parent with WM_HSCROLL/WM_VSCROLL
// in the platform's form (SB_LINE*, SB_PAGE*, SB_THUMBTRACK while a position
// is tracked, SB_THUMBPOSITION at the end; never SB_ENDSCROLL). Unskinned,
// it is the platform's bar, optionally painted through a memory surface.
//
// The platform control keeps the range, page and position. While a press
// is tracked the bar keeps its own tracked position, which
// SBM_GETSCROLLINFO reports as nTrackPos, so the thumb and the parent see
// it as the platform's own tracking would show it.
//
// As a child of a window laid out by the frame layout protocol
// (RepositionBars, WM_SIZEPARENT) the bar takes a strip of its parent's
// client area at its layout side, optionally with a start and an end window
// beside it and a free corner square next to a perpendicular sibling bar.

#include "classlib/CStdControls.h"
#include "uilib/foundation/CExtAnimation.h"

class CExtScrollBar : public CScrollBar, public CExtAnimationSingleton {
  DECLARE_DYNCREATE(CExtScrollBar)

 public:
  CExtScrollBar();
  ~CExtScrollBar() override;

  // Parts, as the painter's scroll-bar record numbers them.
  enum : INT {
    PART_NONE = -1,
    PART_BUTTON_FIRST = 1,  // up or left arrow
    PART_BUTTON_SECOND = 2,  // down or right arrow
    PART_THUMB = 3,
    PART_PAGE_BEFORE = 4,  // track between the first arrow and the thumb
    PART_PAGE_AFTER = 5,  // track between the thumb and the second arrow
  };
  // m_nStateFlags. A reset clears the low five bits and keeps the upper
  // three for derived classes.
  enum : BYTE {
    STATE_PRESSED = 0x01,  // a press tracking loop runs
    STATE_OFF_PART = 0x02,  // the pointer left the pressed part
    STATE_HOVER = 0x04,  // the bar holds the mouse capture for hover
    STATE_CANCELLING = 0x08,
    STATE_TRACK_POS = 0x10,  // m_nTrackPos is valid
    STATE_RESET_MASK = 0x1F,
  };
  // The repeat timer of an arrow or page press and its period.
  enum : UINT { TIMER_ID_PRESS_REPEAT = 401, TIMER_PERIOD_PRESS_REPEAT = 100 };

// Attributes
  // Layout side: 0 top, 1 bottom, 2 left, 3 right, 4 automatic (from the
  // window's scroll-bar alignment styles).
  INT m_nSide;
  // Delete the object after its window is destroyed.
  bool m_bAutoDelete : 1;
  // Take a strip of the parent's client area on WM_SIZEPARENT.
  bool m_bSizeParentLayout : 1;
  // Never leave the corner square free for a perpendicular sibling bar.
  bool m_bNoCornerLink : 1;
  // Passed to the painter when it selects one of its two scroll-bar skins.
  bool m_bPrimarySkin : 1;
  // Leave a square of the other orientation's thickness free at the start
  // or the end of the bar (set by LinkWithSiblingBar).
  bool m_bCornerGapStart : 1;
  bool m_bCornerGapEnd : 1;
  // Painting, hit testing and tracking are done here through the painter.
  bool m_bSkinned : 1;
  // Unskinned, the platform paints into a memory surface.
  bool m_bDoubleBuffered : 1;
  // Keep the start or end window hidden.
  bool m_bHideStartWnd : 1;
  bool m_bHideEndWnd : 1;
  // Optional windows the layout places at the start (left or top) and at
  // the end (right or bottom) of the bar; the owner creates and owns them.
  HWND m_hWndStart;
  HWND m_hWndEnd;
  // Thickness of each orientation, length of its arrow buttons and the
  // shortest thumb, in pixels; filled by UpdateMetrics.
  INT m_nHorzBarHeight;
  INT m_nVertBarWidth;
  INT m_nHorzButtonWidth;
  INT m_nVertButtonHeight;
  INT m_nHorzThumbMin;
  INT m_nVertThumbMin;
  BYTE m_nStateFlags;  // STATE_*
  // The part under the pointer, or the pressed part while a press is
  // tracked; PART_NONE for none.
  INT m_nHotPart;
  // The position shown and reported while a press is tracked; -1 otherwise.
  INT m_nTrackPos;

  // A horizontal bar: layout side 0 or 1.
  bool IsHorzBar() const;

// Overrideables
  // When pOther is the next sibling window of this bar, clears the corner
  // gaps of both and, unless this bar has m_bNoCornerLink or either bar is
  // hidden, gives this bar the gap at the end where pOther lies. Linking
  // both ways thus leaves the corner free only in the earlier bar.
  virtual void LinkWithSiblingBar(CExtScrollBar* pOther);
  // m_nSide, or for 4 the side the window style gives (a horizontal bar
  // defaults to the bottom, a vertical one to the right).
  virtual INT GetLayoutSide() const;
  // Paints the bar through the painter in its current state.
  virtual void PaintScrollBar(CDC& dc);
  // Messages after which the platform would repaint a skinned bar itself.
  virtual bool IsRepaintingMessage(UINT nMsg) const;
  // The control's tracked position or position.
  virtual INT GetScrollPosEx(bool bTrackPos);
  // Sets the tracked position (bTrackPos) or the position, then tells the
  // parent with SB_THUMBTRACK or SB_THUMBPOSITION.
  virtual void SetScrollPosAndNotify(INT nPos, bool bTrackPos, bool bRedraw);
  // The painter's metrics for a skinned bar when it gives them, else the
  // system's with a shortest thumb of 9.
  virtual void UpdateMetrics();

// CExtAnimationSite overrides
  bool IsSiteAnimationEnabled() const override;
  HWND GetSiteWindow() const override;
  // Stops the fades, then metrics and frame follow the new painter.
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// CExtAnimationClient overrides
  bool IsAnimationEnabled() const override;
  // Paints the bar into the snapshot surface first.
  bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                              int eAnimationKind) override;
  // The painter's answer for this bar.
  const CExtAnimationParameters* QueryAnimationParameters(
      int eAnimationKind) const override;

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 protected:
// Implementation
  // Brackets a state change with the before and after snapshots of an
  // animation of the kind, then repaints.
  template <class TChange>
  void RecordAnimatedChange(int eAnimationKind, TChange change);
  void ResetHoverState();
  // Invalidates with erasing when visible; updates at once while the bar
  // holds the capture.
  void InvalidateVisible();
  void HandlePaint();
  void HandleMouseMove(CPoint point);
  void HandleCancelMode();
  // The nested loop of a press on a part.
  void TrackPress(CPoint point);
  void HandleSizeParent(AFX_SIZEPARENTPARAMS* pLayout);
};
