#pragma once
// A frame that counts the close requests it gets and stays: what the File
// menu's Exit asks of the frame, without losing the frame.

#include "classlib/CFrameWnd.h"

class CloseCountingFrame : public CFrameWnd {
 public:
  int m_nCloseRequests = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
      ++m_nCloseRequests;
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};
