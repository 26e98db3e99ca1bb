#pragma once
// CExtPanelControlBar: a bar that hosts one child window (a dialog, a form
// or any control) in place of buttons. It docks and floats like a tool bar
// and shows its gripper, but takes its size from the child's window size
// plus the child margins, keeps the child at the top-left corner of the
// margin rectangle, hands its focus on to the child and paints the look's
// window background around it. It is never customizable, never wraps and
// never shows a chevron (bar flag FLAG_PANEL_LAYOUT).
//
// The child is whatever window is the bar's first child (GW_CHILD); the bar
// keeps no pointer to it. The owner creates the bar, then the child with the
// bar as its parent.

#include "classlib/CRect.h"
#include "uilib/toolbars/CExtToolControlBar.h"

class CExtPanelControlBar : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtPanelControlBar)

 public:
  // Content size queries by docking mode.
  enum ContentMode : int {
    CONTENT_FLOATING = 0,
    CONTENT_DOCKED_HORZ = 1,
    CONTENT_DOCKED_VERT = 2,
  };

  CExtPanelControlBar();
  ~CExtPanelControlBar() override;

// Attributes
  // Space between the bar's client edges and the child; 5 on each side.
  CRect m_rcChildMargins;

  // The child window, or NULL.
  HWND GetChildHwnd() const;

// Overrideables (in slot order)
  // The child's size plus the margins; the mode is not used.
  virtual CSize CalcChildAreaSize(int nMode);
  virtual CRect GetChildMargins() const { return m_rcChildMargins; }
  virtual CSize QueryContentSize(int nMode);
  // Moves the child to the top-left corner of the margin rectangle, keeping
  // its size; nothing when it is there already.
  virtual void RepositionChild(bool bRedraw);
  // The child's window size; (0, 0) without a live child.
  virtual CSize GetChildSize() const;

// CExtToolControlBar overrides
  CSize CalcLayoutByMode(DWORD dwMode, int nLength) override;

// CExtControlBar overrides
  int GetMinWidth() const override;
  int GetMinHeight() const override;
  CSize GetFloatingMinSize() const override;
  CSize GetMinSize() const override;
  int QueryHelpHit(int x, int y) const override;

// CControlBar overrides
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  // The look's window background, or its colour 1000, around the child;
  // also what WM_PRINT shows of the client area.
  void DoPaint(CDC* pDC) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
