#pragma once
// CExtSpinWnd: the library's up-down (spin) control. The system control
// keeps the value work (positions, auto-repeat, the buddy and the
// notifications); this class tracks which of the two arrow parts is hovered
// or pressed and paints the control through the painter's spin-button
// operation, double-buffered and animated like the push button. As the
// auto-buddy of an edit it keeps non-client margins and lets the edit paint
// one frame round both.

#include "classlib/CCommonControls.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"

class CExtSpinWnd : public CSpinButtonCtrl,
                    public CExtMouseCaptureSink,
                    public CExtAnimationSingleton {
  DECLARE_DYNCREATE(CExtSpinWnd)

 public:
  // Kinds of state changes for the animation (as the push button's).
  enum e_AnimationKind : int {
    ANIM_HOVER_BEGIN = 0,
    ANIM_HOVER_END = 1,
    ANIM_PRESSED = 2,
    ANIM_RELEASED = 3,
  };
  // The flags a frame recalculation is forced with.
  static const UINT kFrameChangeFlags =
      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER;

  CExtSpinWnd();
  ~CExtSpinWnd() override;

// Attributes
  bool m_bCancelling;     // cancel mode is running
  bool m_bHoverFirst;     // the mouse is over the first part (up, or left)
  bool m_bHoverSecond;    // ... over the second part (down, or right)
  bool m_bPressedFirst;
  bool m_bPressedSecond;
  COLORREF m_clrBackground;  // -1: the theme's
  bool m_bNcCalculated;      // the non-client size was computed since the last reset

// Overrideables
  virtual bool PaintSpin(CDC& dc, const RECT& rc);
  virtual bool PaintBackground(CDC& dc, const RECT& rc);
  virtual COLORREF GetBackgroundColor();
  virtual bool HandleMouseMove(CPoint pt);
  // Only the left button (1) is handled; false for the others.
  virtual bool HandleMouseButton(CPoint pt, bool bDown, int nButton);

// Operations
  // Auto-buddy aligned to an edit that precedes it in z-order.
  bool IsAttachedToEdit() const;
  bool IsBuddyEnabled() const;
  bool IsBuddyReadOnly() const;
  // The two parts of pRect (the client rectangle when null): the left and
  // right halves with UDS_HORZ, else the top and bottom halves.
  void GetPartRects(RECT* pFirst, RECT* pSecond, const RECT* pRect = NULL) const;

// CExtAnimationClient overrides
  bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                              int eAnimationKind) override;
  const CExtAnimationParameters* QueryAnimationParameters(int eAnimationKind) const override;

// CExtAnimationSite overrides
  void RefreshForPaintManager(CExtPaintManager* pPM) override;
  HWND GetSiteWindow() const override;

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void ForceFrameRecalc();
  HWND PreviousSibling() const;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnCancelMode();
};
