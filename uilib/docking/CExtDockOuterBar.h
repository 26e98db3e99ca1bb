#pragma once
// CExtDockOuterBar: the frame's outer dock bar, ring 0 of a side, carrying
// the side's dock-bar control id. Installed by
// CExtControlBar::FrameEnableDocking. Without a status bar, the first present
// of the top, bottom, left and right ones relays system changes for its
// frame to the painter and command-manager holders.
//
// FIXME: its rows of tool bars (wrapping, pushing and sliding bars along a
// row) come with the tool-bar work; until then its rows are the dock bar's.

#include "uilib/docking/CExtDockBar.h"

class CExtDockOuterBar : public CExtDockBar {
  DECLARE_DYNCREATE(CExtDockOuterBar)

 public:
  CExtDockOuterBar();
  ~CExtDockOuterBar() override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
