#pragma once
// CDockContext: what a dockable bar remembers of where it was docked and
// floated, so it can be put back there. Made by CControlBar::EnableDocking
// and owned by the bar.

#include "classlib/CRect.h"

class CControlBar;
class CFrameWnd;

class CDockContext {
 public:
  explicit CDockContext(CControlBar* pBar);
  virtual ~CDockContext();

// Attributes
  CControlBar* m_pBar;
  CFrameWnd* m_pDockSite;  // the bar's frame when the context was made
  // Most recently used places: the dock bar's id and the bar's rectangle in
  // it, and the floating frame's style and position.
  UINT m_uMRUDockID;
  CRect m_rectMRUDockPos;
  DWORD m_dwMRUFloatStyle;
  CPoint m_ptMRUFloatPos;
  // The last rectangle the bar had while docked, and its size.
  CRect m_rectLast;
  CSize m_sizeLast;
  // Floating size of a bar that floats at its own size.
  CSize m_sizeFloat;
  DWORD m_dwDockStyle;  // the bar's dock style when the context was made

// Operations
  // Drags the bar with the mouse from ptScreen until the left button is
  // released: a floating bar's frame follows the pointer; a docked bar
  // floats where the button is released once the pointer has left its dock
  // bar. Esc or another button puts everything back. Returns when done.
  virtual void StartDrag(CPoint ptScreen);
  // Resizes a floating bar from a press on its floating frame's border (a
  // hit code HTLEFT .. HTBOTTOMRIGHT) until the left button is released: the
  // bar is offered the length the pointer gives (the width for the left and
  // right borders, the height for the others) and the frame fits round the
  // size it takes, its opposite border kept in place. Esc or another button
  // puts the first size back. Returns when done.
  virtual void StartResize(int nHitTest, CPoint ptScreen);
  // Docks a floating bar where it was last docked (else at the first side
  // its dock style allows); floats a docked bar where it last floated.
  virtual void ToggleDocking();
};
