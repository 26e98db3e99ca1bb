#pragma once
// The showcase's test fixture: starts both frames as the program does and
// closes them after the test, with the helpers the showcase tests share (the
// shown popup menu, an item's centre on screen, another dialog of the thread,
// what the screen shows of a window, a point of a frame's caption, a check
// held for a while, a frame's width). Real input comes from customize_fixtures::raw (only
// sent, for steps inside the library's loops) and testing_support::input
// (sent and waited for).

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "tools/showcase/CMainFrame.h"
#include "tools/showcase/CRibbonFrame.h"
#include "tools/showcase/ShowcaseIds.h"
#include "tools/showcase/ShowcaseLooks.h"
#include "tools/showcase/ShowcaseStart.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace showcase_fixtures {

using testing_support::WaitFor;

// The tracked popup menu once it shows and its opening effect is over.
inline CExtPopupMenuWnd* ShownMenu() {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != nullptr && ::IsWindowVisible(pMenu->GetSafeHwnd()) && pMenu->IsAnimationFinished()
             ? pMenu
             : nullptr;
}

inline POINT ItemCenter(CExtPopupMenuWnd* pMenu, INT nIndex) {
  RECT rc = {};
  pMenu->GetItemRect(nIndex, rc);
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(pMenu->GetSafeHwnd(), &pt);
  return pt;
}

// The first shown top-level window of this thread that passes the test;
// NULL when none.
inline HWND FindShownThreadWindow(const std::function<bool(HWND)>& test) {
  struct Search {
    const std::function<bool(HWND)>* pTest;
    HWND hWndFound;
  } search = {&test, NULL};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* p = reinterpret_cast<Search*>(lParam);
        if (!::IsWindowVisible(hWnd) || !(*p->pTest)(hWnd)) return TRUE;
        p->hWndFound = hWnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.hWndFound;
}

inline bool IsDialogWindow(HWND hWnd) {
  char szClass[16] = {};
  ::GetClassNameA(hWnd, szClass, sizeof szClass);
  return std::string(szClass) == "#32770";
}

// A shown dialog of this thread other than the given one; NULL when none.
inline HWND FindOtherDialog(HWND hWndExcept) {
  return FindShownThreadWindow([=](HWND hWnd) { return hWnd != hWndExcept && IsDialogWindow(hWnd); });
}

// The share of the window's pixels, in its top cyBand rows (all of them when
// cyBand is 0 or more than it has), that the screen shows as the window
// paints them; a window lying over it leaves few.
inline double ShareOnScreen(HWND hWnd, int cyBand = 0) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  if (!::IsWindowVisible(hWnd) || cx <= 0 || cy <= 0) return 0.0;
  testing_support::DibSurface own(cx, cy), shown(cx, cy);
  testing_support::RenderWindow(hWnd, own);
  testing_support::CaptureScreen(hWnd, shown);
  const int cyRows = cyBand > 0 ? std::min(cy, cyBand) : cy;
  int nSame = 0;
  for (int y = 0; y < cyRows; ++y)
    for (int x = 0; x < cx; ++x) nSame += own.Pixel(x, y) == shown.Pixel(x, y) ? 1 : 0;
  return double(nSame) / double(cx * cyRows);
}

// A point of a frame's own caption, found by asking the frame; false (and a
// point near its top) when it shows none.
inline bool FindCaptionPoint(HWND hWndFrame, POINT* pPoint) {
  RECT rc = {};
  ::GetWindowRect(hWndFrame, &rc);
  const int x = rc.left + (rc.right - rc.left) / 3;
  for (int y = rc.top; y < rc.top + 60; ++y)
    if (::SendMessage(hWndFrame, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCAPTION) {
      *pPoint = {x, y + 3};
      return true;
    }
  *pPoint = {x, rc.top + 8};
  return false;
}

// The rows of a floating pane's caption band.
inline int FloatingCaptionRows() { return ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSMCAPTION); }

// A check that holds once the condition has held at every look for a while:
// the window system restacks on its own connection to the display, after a
// look that came first.
constexpr DWORD kHeldMs = 500;
inline std::function<bool()> Held(std::function<bool()> condition) {
  DWORD dwSince = 0;
  bool bHolding = false;
  return [condition, dwSince, bHolding]() mutable {
    if (!condition()) {
      bHolding = false;
      return false;
    }
    if (!bHolding) dwSince = ::GetTickCount();
    bHolding = true;
    return ::GetTickCount() - dwSince >= kHeldMs;
  };
}

inline void SetWidth(CFrameWnd* pFrame, int cx) {
  CRect rc;
  pFrame->GetWindowRect(&rc);
  pFrame->SetWindowPos(NULL, 0, 0, cx, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame on top of the other and in front, so that the screen shows its
// bars whole.
inline bool Raise(HWND hWnd) {
  return WaitFor([&] {
    ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(hWnd);
    return ::GetForegroundWindow() == hWnd;
  });
}

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override { showcase::ConfigureLibrary(); }
  void TearDown() override {
    if (m_frames.pMain != nullptr && ::IsWindow(m_hWndMain)) m_frames.pMain->DestroyWindow();
    g_PaintManager.SelectPainter(NULL);
  }
  // Starts the showcase as the program does; false when a frame is missing.
  bool Start() {
    m_frames = showcase::CreateFrames();
    m_hWndMain = m_frames.pMain != nullptr ? m_frames.pMain->GetSafeHwnd() : NULL;
    m_hWndRibbon = m_frames.pRibbon != nullptr ? m_frames.pRibbon->GetSafeHwnd() : NULL;
    return m_frames.pMain != nullptr && m_frames.pRibbon != nullptr;
  }
  // Starts the showcase in its start look and waits until both frames show;
  // false when a frame is missing or does not show.
  bool StartShown() {
    return showcase::InstallLook(showcase::kStartLook) && Start() &&
           WaitFor([&] { return ::IsWindowVisible(m_hWndMain) && ::IsWindowVisible(m_hWndRibbon); });
  }
  // Starts the showcase in the look with the ribbon frame shown in front;
  // false when a frame is missing or does not show.
  bool StartRibbonInFront(int nLook) {
    return showcase::InstallLook(nLook) && Start() &&
           WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }) && Raise(m_hWndRibbon);
  }
  // Starts the showcase and leaves the docking frame alone in front: the
  // ribbon frame hidden, the docking frame the foreground window.
  bool StartDockingFrameAlone() {
    if (!StartShown()) return false;
    ::ShowWindow(m_hWndRibbon, SW_HIDE);
    return WaitFor([&] {
      ::SetForegroundWindow(m_hWndMain);
      return ::GetForegroundWindow() == m_hWndMain;
    });
  }
  // Closes the showcase: the docking frame takes the ribbon frame with it.
  bool Close() {
    m_frames.pMain->DestroyWindow();
    return WaitFor([&] { return !::IsWindow(m_hWndMain) && !::IsWindow(m_hWndRibbon); });
  }

  showcase::Frames m_frames;
  HWND m_hWndMain = NULL, m_hWndRibbon = NULL;
};

// Journeys in the docking frame alone: the ribbon frame is out of the way,
// and a journey that ends early leaves no window holding the mouse.
class ShowcaseDockingFrameTest : public ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    ASSERT_TRUE(StartDockingFrameAlone());
  }
  void TearDown() override {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    ShowcaseTest::TearDown();
  }
};

}  // namespace showcase_fixtures
