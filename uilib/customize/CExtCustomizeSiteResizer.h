#pragma once
// CExtCustomizeSite::CResizerWnd: the frame-shaped top-most window that the
// customize site shows over a field while one of its edges follows the
// mouse (CExtCustomizeSite::TrackFieldResize). Only the hollow frame of the
// tracked rectangle is visible, in the system's button text colour.

#include "classlib/CWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"

class CExtCustomizeSite::CResizerWnd : public CWnd {
 public:
  // bHorz: the width changes (the start edge is the left one); else the
  // height.
  CResizerWnd(CExtCustomizeSite* pSite, bool bHorz);
  ~CResizerWnd() override;
  CResizerWnd(const CResizerWnd&) = delete;
  CResizerWnd& operator=(const CResizerWnd&) = delete;

  // The modal drag: rcTrack (hWndBar's client coordinates) is framed, and
  // its start edge (nEdge 0 or less) or end edge follows the mouse, its
  // extent kept in [nMin, nMax]. A left button release ends with true and
  // the new rectangle in rcTrack; Esc, another button, a lost capture or the
  // application quitting cancel (false, rcTrack untouched). Refused while
  // the window exists, for a dead bar window and without a cursor position.
  bool Track(HWND hWndBar, RECT& rcTrack, INT nEdge, INT nMin, INT nMax);
  // The tracked rectangle, screen coordinates.
  const CRect& GetTrackRect() const { return m_rcTrack; }
  // The frame's thickness: half the painter's dragging-frame margins less 1,
  // at least 2 pixels each way.
  static CSize CalcFrameThickness();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Keeps the extent between the limits by moving the moving edge.
  void Clamp();
  // Reshapes, moves and shows the window over the tracked rectangle.
  void Rebuild();
  void RepaintBar();
  // The client area in the frame colour; the window's shape leaves the
  // frame of it. Also answers WM_PRINTCLIENT.
  void PaintFrame(HDC hDC) const;

  CExtCustomizeSite* m_pSite;
  HWND m_hWndBar;
  bool m_bHorz;
  HCURSOR m_hCursor;
  COLORREF m_clrFrame;
  CSize m_sizeFrame;
  CRect m_rcTrack;
  bool m_bMoveEnd;
  INT m_nMin;
  INT m_nMax;
};
