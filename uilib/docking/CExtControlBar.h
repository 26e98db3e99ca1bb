#pragma once
// CExtControlBar: the base of every dockable bar.
//
// FIXME: only the run-time class stands yet, for the type tests of the
// painters and the paint-manager holder; the bar itself (docking, layout,
// caption buttons) comes with the control-bar work, which also moves its
// base to the class library's control bar.

#include "classlib/CWnd.h"

class CExtControlBar : public CWnd {
  DECLARE_DYNAMIC(CExtControlBar)

 public:
  CExtControlBar();
  virtual ~CExtControlBar();
};
