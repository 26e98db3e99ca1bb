#pragma once
// CExtMiniDockFrameWnd: the floating frame of an undocked bar. System changes
// in it are relayed by its parent frame's relaying window.
//
// FIXME: only the run-time class and the hosted-bar query stand yet; the
// floating frame comes with the docking work, which also moves its base to
// the class library's mini frame.

#include "classlib/CWnd.h"

class CExtControlBar;

class CExtMiniDockFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CExtMiniDockFrameWnd)

 public:
  CExtMiniDockFrameWnd();
  virtual ~CExtMiniDockFrameWnd();

// Attributes
  virtual BOOL IsFrameWnd() const;
  // The first control bar among the frame's descendants, or null.
  CExtControlBar* GetHostedBar();
};
