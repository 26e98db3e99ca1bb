#pragma once
// What several ribbon tests share: a skinned frame, a window's client
// rectangle, a one-colour icon and real wheel input.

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

}  // namespace ribbon_tests
