#pragma once
// CExtPopupMenuTipWnd: the library's tip balloon. A small topmost popup
// that shows a text, optionally with an icon, either as a speech balloon
// whose tail points at a spot near the target's top-left corner (styles 1
// and 2) or as a rectangle below the cursor or the target (3 and 4) or
// above the target (5 and 6). Style 0 only hides.
//
// The owner sets style, text and icon and calls Show with the screen
// rectangle of the thing the tip is about; the tip places itself, shows
// after a delay (timer 669: 500 ms from hidden, 20 ms when it moves from
// one target to another), hides when the cursor leaves the target (timer
// 671) or a mouse button or Alt goes down (timer 673), and can be hidden
// at any time. It never takes the activation. One shared instance belongs
// to the menu tracking state (CExtMenuTrackingState::GetSharedTip).
//
// Placement is a pure function (CalcLayout) of the target, the monitor, the
// text size and the cursor, tested without a window.

#include "classlib/CString.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtDropShadowPainter.h"
#include "uilib/menus/CExtPopupBaseWnd.h"

class CExtPopupMenuTipWnd : public CExtPopupBaseWnd {
  DECLARE_DYNCREATE(CExtPopupMenuTipWnd)

 public:
  enum : UINT {
    ID_TIMER_LEAVE_CHECK = 671,
    ID_TIMER_AUTO_HIDE = 673,
  };
  enum : UINT {
    DELAY_FROM_HIDDEN = 500,   // first show
    DELAY_RETARGETED = 20,     // moved from one target to another
    PERIOD_CHECKS = 200,       // leave check and auto-hide
  };
  enum : BYTE {
    EXCLUDE_FLIP_HORZ = 0x01,  // bits of the base's exclude bits
    EXCLUDE_FLIP_VERT = 0x02,
  };

  // What placement needs to know; the sizes in pixels.
  struct LAYOUT_INPUT {
    INT m_nStyle;
    RECT m_rcTarget;        // screen; normalised by the caller
    RECT m_rcMonitor;       // the work area or whole monitor of the target
    SIZE m_sizeText;        // DrawText's DT_CALCRECT answer
    bool m_bIcon;           // the icon shows (styles 1, 3, 5 with an icon)
    SIZE m_sizeIcon;        // 16 x 16 at first
    POINT m_ptCursor;       // screen
    bool m_bCursorInTarget;
    SIZE m_sizeCursor;      // the arrow cursor's image; (0, 0) unknown
    INT m_nShadowDepth;     // of a rectangular tip, 0 with a layered shadow
  };
  // Where the tip goes and what shape it takes.
  struct LAYOUT {
    CRect m_rcWindow;       // screen
    CPoint m_ptAnchor;      // the point the tail touches, or the stored position
    bool m_bFlipHorz;
    bool m_bFlipVert;
    bool m_bBalloon;
    // Balloons: the body and the tail in window coordinates.
    CRect m_rcBody;
    POINT m_arrTail[3];
  };

  CExtPopupMenuTipWnd();
  ~CExtPopupMenuTipWnd() override;

// Attributes
  INT GetStyle() const { return m_nStyle; }
  void SetStyle(INT nStyle) { m_nStyle = nStyle; }
  INT GetShadowSize() const { return m_nShadowSize; }
  // A new size resets the tip's snapshot shadow.
  void SetShadowSize(INT nShadowSize);
  const CString& GetText() const { return m_strText; }
  // NULL empties; leading and trailing white space is dropped.
  void SetText(LPCTSTR lpszText);
  bool IsShown() const;
  // The target of the last Show (empty after Hide).
  const CRect& GetTarget() const { return m_rcExcludeArea; }
  const LAYOUT& GetLayout() const { return m_layout; }
  // The delay the last Show armed timer 669 with; 0 when it armed none.
  UINT GetLastShowDelay() const { return m_nLastShowDelay; }

// Operations
  // Shows the tip for the target (screen coordinates) with pWndParent as
  // its owner. True when the tip is shown or hidden as asked; false when its
  // window could not be made.
  bool Show(CWnd* pWndParent, const RECT& rcTarget);
  void Hide();

  // Placement (see the class comment).
  static void CalcLayout(const LAYOUT_INPUT& input, const CExtPopupMenuTipWnd& metrics,
                         LAYOUT& layout);
  // The window region of a layout (window coordinates); the caller owns it.
  static HRGN CreateLayoutRegion(const LAYOUT& layout, const CExtPopupMenuTipWnd& metrics);

  // The icon shown left of the text in styles 1, 3 and 5 (when not empty);
  // a built-in "i" balloon at first. Owners may load their own or empty it.
  CExtCmdIcon m_icon;
  INT m_nIconWidth, m_nIconHeight;
  INT m_nTextMarginX, m_nTextMarginY;
  INT m_nBalloonMarginX, m_nBalloonMarginY;
  INT m_nTailWidth, m_nTailHeight;
  INT m_nIconGap;
  INT m_nAnchorInset;
  INT m_nTargetDistance;

 protected:
// Overrideables
  // Arms a window timer; tests replace it to run the tip on their clock.
  virtual void ArmTimer(UINT nId, UINT nElapse);
  virtual void DisarmTimer(UINT nId);
  // The tip's font: the painter's, or its default font.
  virtual HFONT GetTipFont();
  // Cursor, buttons and Alt, for the timers; tests replace them.
  virtual bool QueryCursorPos(POINT& pt) const;
  virtual bool IsAutoHideKeyDown() const;

// CExtPopupBaseWnd overrides
  void PaintContent(CDC& dc, bool bUseBuffer) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 public:
  // The timers' work (the window procedure calls it); public for tests.
  void OnTipTimer(UINT nId);

 protected:
  bool IsBalloonStyle() const { return m_nStyle == 1 || m_nStyle == 2; }
  bool ShowsIcon() const {
    return (m_nStyle == 1 || m_nStyle == 3 || m_nStyle == 5) && !m_icon.IsEmpty();
  }
  // Paints the tip of the current layout into a client rectangle of its
  // size (the window's, or a sheet's cell).
  void PaintTip(CDC& dc, const CRect& rcClient);
  INT GetShadowDepth() const;
  INT GetEffectiveShadowSize() const;
  void LoadBuiltInIcon();

  CString m_strText;
  INT m_nStyle;
  INT m_nShadowSize;
  CExtDropShadowPainter m_shadow;
  LAYOUT m_layout;
  UINT m_nLastShowDelay;
};
