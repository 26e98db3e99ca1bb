#pragma once
// What several ribbon tests share: a skinned frame, a window's client
// rectangle, a one-colour icon and real wheel input (with Ctrl too).

#include <windows.h>

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"

namespace ribbon_tests {

class SkinnedFrame : public CExtNCW<CFrameWnd> {};

inline CRect ClientRectOf(CWnd* pWnd) {
  CRect rc;
  pWnd->GetClientRect(&rc);
  return rc;
}

inline void MakeIcon(CExtCmdIcon& icon, COLORREF clr) {
  HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(clr);
  ASSERT_NE(nullptr, hIcon);
  icon.AssignFromIconHandle(hIcon, false);
  ::DestroyIcon(hIcon);
}

// The wheel turned by nDelta, as real input.
inline void Wheel(short nDelta) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(nDelta);
  ::SendInput(1, &in, sizeof(in));
}

// The wheel turned by nDelta with Ctrl held, as real input. Ctrl goes down
// and up round the turn in one batch, so that it is never held while this
// thread handles messages: the display knows nothing of a key held through
// the window system, and takes it back when a window of the program gets
// the display's focus, which a busy machine reports late, after an
// activation has long shown.
inline void CtrlWheel(short nDelta) {
  INPUT in[3] = {};
  in[0].type = in[2].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[2].ki.wVk = VK_CONTROL;
  in[0].ki.wScan = in[2].ki.wScan = WORD(::MapVirtualKeyA(VK_CONTROL, MAPVK_VK_TO_VSC));
  in[2].ki.dwFlags = KEYEVENTF_KEYUP;
  in[1].type = INPUT_MOUSE;
  in[1].mi.dwFlags = MOUSEEVENTF_WHEEL;
  in[1].mi.mouseData = DWORD(nDelta);
  ::SendInput(3, in, sizeof(in[0]));
}

}  // namespace ribbon_tests
