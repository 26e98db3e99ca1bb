#pragma once
// CExtDockOuterBar: the frame's outer dock bar, one per side, carrying the
// side's dock-bar control id. Without a status bar, the first present of the
// top, bottom, left and right ones relays system changes for its frame.
//
// FIXME: only the run-time class stands yet; the dock bar comes with the
// docking work.

#include "classlib/CWnd.h"

class CExtDockOuterBar : public CWnd {
  DECLARE_DYNAMIC(CExtDockOuterBar)

 public:
  CExtDockOuterBar();
  virtual ~CExtDockOuterBar();
};
