#pragma once
// CExtScrollBar: the themed scroll bar. The painter's scroll-bar record lays
// the bar out from its layout side, its client rectangle, its scroll
// information and the arrow and thumb metrics kept here.
//
// FIXME: only what the painter's scroll-bar record reads stands yet (the
// layout side, the six metrics and the skin-set flag); painting, hit
// testing, mouse tracking, animation and the frame layout come with the
// themed-controls work.

#include "classlib/CStdControls.h"

class CExtScrollBar : public CScrollBar {
  DECLARE_DYNCREATE(CExtScrollBar)

 public:
  CExtScrollBar();
  ~CExtScrollBar() override;

// Attributes
  // Layout side: 0 top, 1 bottom, 2 left, 3 right, 4 automatic (from the
  // window's scroll-bar alignment styles).
  INT m_nSide;
  // Passed to the painter when it selects one of its two scroll-bar skins.
  bool m_bPrimarySkin : 1;
  // Painting and metrics come from the painter.
  bool m_bSkinned : 1;
  // Thickness of each orientation, length of its arrow buttons and the
  // shortest thumb, in pixels; filled by UpdateMetrics.
  INT m_nHorzBarHeight;
  INT m_nVertBarWidth;
  INT m_nHorzButtonWidth;
  INT m_nVertButtonHeight;
  INT m_nHorzThumbMin;
  INT m_nVertThumbMin;

// Overrideables
  // m_nSide, or for 4 the side the window style gives (a horizontal bar
  // defaults to the bottom, a vertical one to the right).
  virtual INT GetLayoutSide() const;
  // The painter's metrics for a skinned bar when it gives them, else the
  // system's with a shortest thumb of 9.
  virtual void UpdateMetrics();

// CWnd overrides
  void PreSubclassWindow() override;
};
