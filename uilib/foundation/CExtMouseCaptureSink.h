#pragma once
// CExtMouseCaptureSink: the mix-in through which bars, tab strips, grids and
// pickers take the mouse capture, so that a class can route the capture
// elsewhere in one place.

#include <windows.h>

class CExtMouseCaptureSink {
 public:
  CExtMouseCaptureSink() {}
  // Not virtual: the mix-in is never deleted through its own pointer.
  ~CExtMouseCaptureSink() {}

  // Overrideables
  // Captures the mouse for hWnd; the window that had the capture, or null.
  virtual HWND SetCapture(HWND hWnd);

  // Operations
  // Asks the window system to post WM_MOUSELEAVE to hWnd (WM_NCMOUSELEAVE
  // with bNonClient: for its non-client area) once the pointer leaves it:
  // what a hover owner goes unlit by when no move of the pointer reaches the
  // program any more.
  static void WatchPointerLeave(HWND hWnd, bool bNonClient = false);
};
