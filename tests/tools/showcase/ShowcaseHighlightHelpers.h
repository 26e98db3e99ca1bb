#pragma once
// What the showcase's highlight tests read of a bar: what keeps its buttons
// lit, and what the screen shows of a button, so that a journey can end by
// comparing both with the button's look before it.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace showcase_fixtures {

// What keeps a button of the bar lit: its hover flag, a press or the mark
// of a click in progress, and the bar's own hover and press indexes. Empty
// when nothing does.
inline std::string LitState(CExtToolControlBar& bar) {
  std::string strLit;
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pTBB = bar.GetButton(i);
    if (pTBB == NULL || !pTBB->HasVisibleBit()) continue;
    if (pTBB->IsHotState()) strLit += " hot#" + std::to_string(i);
    if ((pTBB->StyleBits() & CExtBarButton::STYLE_PRESSED) != 0) strLit += " pressed#" + std::to_string(i);
    if (pTBB->HasTrackingMark()) strLit += " marked#" + std::to_string(i);
  }
  if (bar.m_nBtnIdxHover >= 0) strLit += " hover-index " + std::to_string(bar.m_nBtnIdxHover);
  if (bar.m_nBtnIdxPressed >= 0) strLit += " pressed-index " + std::to_string(bar.m_nBtnIdxPressed);
  return strLit;
}

// No button of the bar is fading: a fade's end looks at the pointer again,
// and a look taken during one is not the button's last.
inline bool FadesOver(CExtToolControlBar& bar) {
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pTBB = bar.GetButton(i);
    if (pTBB != NULL && pTBB->IsAnimating(pTBB->GetAnimationKind())) return false;
  }
  return true;
}

inline CRect ScreenRectOf(CExtToolControlBar& bar, int nIndex) {
  CRect rc = bar.GetButton(nIndex)->CalcPaintRect();
  bar.ClientToScreen(&rc);
  return rc;
}

// What the screen shows of the button once its bar has painted what it
// owes.
inline std::vector<COLORREF> DrawnLook(CExtToolControlBar& bar, int nIndex) {
  bar.UpdateWindow();
  CRect rcWindow;
  bar.GetWindowRect(&rcWindow);
  testing_support::DibSurface surface(rcWindow.Width(), rcWindow.Height());
  testing_support::CaptureScreen(bar.GetSafeHwnd(), surface);
  CRect rc = ScreenRectOf(bar, nIndex);
  rc.OffsetRect(-rcWindow.TopLeft());
  std::vector<COLORREF> pixels;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) pixels.push_back(surface.Pixel(x, y));
  return pixels;
}

inline size_t CountDiffering(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  if (a.size() != b.size()) return a.size() + b.size();
  size_t nCount = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) ++nCount;
  return nCount;
}

// A point of the screen where no window lies: the bare desktop.
inline bool FindBareDesktop(CPoint& pt) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  for (int y = cy - 4; y > cy / 2; y -= 16)
    for (int x = cx - 4; x > cx / 2; x -= 16)
      if (::WindowFromPoint(CPoint(x, y)) == ::GetDesktopWindow()) {
        pt = CPoint(x, y);
        return true;
      }
  return false;
}

// Moves the display's pointer as a person's mouse moves it: through the X
// server (its test extension, driven by xdotool), not through the window
// system's input queue, which hands every move to the window holding the
// capture. Wine hears of such a move only over its own windows, as it does
// of a person's. False when the mover cannot be started or the pointer does
// not arrive.
inline bool MoveDisplayPointer(const CPoint& pt) {
  char szCommand[96];
  std::snprintf(szCommand, sizeof szCommand, "Z:\\usr\\bin\\xdotool mousemove %ld %ld", long(pt.x), long(pt.y));
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessA(NULL, szCommand, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) return false;
  if (pi.hThread != NULL) ::CloseHandle(pi.hThread);
  if (pi.hProcess != NULL) ::CloseHandle(pi.hProcess);
  return WaitFor([&] {
    POINT ptNow;
    return ::GetCursorPos(&ptNow) && ptNow.x == pt.x && ptNow.y == pt.y;
  });
}

// Waits until the bar keeps nothing lit and the button draws as it did;
// the message names what is still lit or how many pixels differ.
inline ::testing::AssertionResult LooksIdle(CExtToolControlBar& bar, int nIndex,
                                     const std::vector<COLORREF>& normal) {
  std::string strLit;
  size_t nDiffering = 0;
  const bool bIdle = WaitFor([&] {
    strLit = LitState(bar);
    nDiffering = CountDiffering(DrawnLook(bar, nIndex), normal);
    return strLit.empty() && nDiffering == 0;
  });
  if (bIdle) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "lit:" << strLit << "; " << nDiffering << " of "
                                       << normal.size() << " pixels differ from the normal look";
}

}  // namespace showcase_fixtures
