#pragma once
// CExtStatusControlBar: the library's status bar. In a frame that has one it
// is the one window that relays system colour, setting, display and theme
// changes to the paint-manager holder.
//
// FIXME: only the run-time class stands yet; the bar comes with the
// control-bar work.

#include "classlib/CWnd.h"

class CExtStatusControlBar : public CWnd {
  DECLARE_DYNAMIC(CExtStatusControlBar)

 public:
  CExtStatusControlBar();
  virtual ~CExtStatusControlBar();
};
