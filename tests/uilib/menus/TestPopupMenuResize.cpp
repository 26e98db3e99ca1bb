// Resizing a popup by its grip, the menu window's own messages (activation
// by the mouse, an application switch) and how each ends the menu.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/TestScript.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

using namespace menu_test;
namespace input = testing_support::input;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;

namespace {

CExtMenuTrackingState& State() { return CExtPopupMenuWnd::g_TrackingState; }

// Exposes the window procedure's mouse activation and the content rectangle.
class ProbePopup : public CExtPopupMenuWnd {
 public:
  using CExtPopupMenuWnd::m_rcContent;
  INT m_nResizedX = 0, m_nResizedY = 0;
  void OnResizedBy(INT dx, INT dy) override {
    m_nResizedX += dx;
    m_nResizedY += dy;
  }
};

class PopupResizeTest : public testing::Test {
 protected:
  void SetUp() override { input::MoveTo(m_receiver.Inside(310, 230)); }
  void TearDown() override {
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) input::ButtonUp(m_receiver.Inside(310, 230));
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_FALSE(State().AreHooksInstalled());
  }
  ProbePopup* Track(DWORD dwFlags) {
    ProbePopup* pPopup = new ProbePopup;
    if (TrackMenu(m_receiver.hwnd(), dwFlags | CExtPopupMenuWnd::TMF_NO_ANIMATION,
                  m_receiver.Inside(10, 10), NULL, pPopup) == NULL ||
        !WaitOpened())
      return NULL;
    return pPopup;
  }
  // A screen point inside the grip's right end.
  static POINT GripPoint(ProbePopup* pPopup) {
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    RECT rcBorders;
    pPM->GetMenuBorderMetrics(rcBorders, pPopup);
    CRect rc = pPopup->m_rcContent;
    pPopup->ClientToScreen(&rc);
    return {rc.right - rcBorders.right - 3, rc.bottom - rcBorders.bottom - 3};
  }
  static CSize WindowSize(CExtPopupMenuWnd* pPopup) {
    CRect rc;
    ::GetWindowRect(pPopup->m_hWnd, &rc);
    return rc.Size();
  }
  Receiver m_receiver;
};

}  // namespace

// Geometry -----------------------------------------------------------------------------------

TEST(PopupResizeGeometry, TheGripAnswersOverItsBandOrItsRightEnd) {
  const RECT rcContent = {100, 100, 300, 400};
  const RECT rcBorders = {2, 2, 2, 2};  // band: x 102..298, y 388..398
  struct Case {
    const char* name;
    POINT pt;
    bool bVertOnly;
    LRESULT nHit;
  };
  const Case kCases[] = {
      {"vertical only, band's left end", {103, 390}, true, HTBOTTOM},
      {"vertical only, band's right end", {297, 397}, true, HTBOTTOM},
      {"vertical only, above the band", {200, 387}, true, HTNOWHERE},
      {"vertical only, in the bottom border", {200, 398}, true, HTNOWHERE},
      {"both, right end", {290, 390}, false, HTBOTTOMRIGHT},
      {"both, left of the right end", {287, 390}, false, HTNOWHERE},
      {"both, right border", {298, 390}, false, HTNOWHERE},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.nHit, CExtPopupMenuWnd::GripHitTest(rcContent, rcBorders, 10, 10, c.bVertOnly, c.pt));
  }
}

TEST(PopupResizeGeometry, TheSizeFollowsTheCursorWithinTheLimits) {
  const SIZE sizeStart = {200, 300};
  const POINT ptStart = {500, 500};
  const SIZE sizeMin = {10, 10}, sizeMax = {0x7FFF, 0x7FFF};
  struct Case {
    const char* name;
    POINT ptNow;
    SIZE sizeMax;
    bool bVertOnly;
    SIZE sizeExpected;
  };
  const Case kCases[] = {
      {"grows", {540, 530}, sizeMax, false, {240, 330}},
      {"shrinks to the minimum", {100, 0}, sizeMax, false, {10, 10}},
      {"stops at a maximum", {900, 900}, {250, 320}, false, {250, 320}},
      {"vertical only keeps the width", {700, 450}, sizeMax, true, {200, 250}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CSize(c.sizeExpected), CExtPopupMenuWnd::CalcResizedSize(sizeStart, ptStart, c.ptNow,
                                                                       sizeMin, c.sizeMax,
                                                                       c.bVertOnly));
  }
}

// The grip drag --------------------------------------------------------------------------------

// The drag runs a loop of its own, so the test's steps run inside it.

TEST_F(PopupResizeTest, DraggingTheGripResizesTheMenuAndTheFocusComesBack) {
  ProbePopup* pPopup = Track(CExtPopupMenuWnd::TMF_RESIZABLE);
  ASSERT_NE(nullptr, pPopup);
  const CSize sizeStart = WindowSize(pPopup);
  const POINT ptGrip = GripPoint(pPopup);
  const POINT ptEnd = {ptGrip.x + 40, ptGrip.y + 30};
  EXPECT_EQ(HTBOTTOMRIGHT, ::SendMessageA(pPopup->m_hWnd, WM_NCHITTEST, 0,
                                          MAKELPARAM(ptGrip.x, ptGrip.y)));
  input::MoveTo(ptGrip);
  Script script({
      [&] { RawMouse(ptGrip, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pPopup->IsResizing(); },
      [&] { RawMouse(ptEnd, 0); return true; },
      [&] { return WindowSize(pPopup) == sizeStart + CSize(40, 30); },
      [&] { RawMouse(ptEnd, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(script.Pump([&] { return !pPopup->IsResizing(); }));
  EXPECT_EQ(40, pPopup->m_nResizedX);
  EXPECT_EQ(30, pPopup->m_nResizedY);
  EXPECT_EQ(pPopup, CExtPopupMenuWnd::GetTrackedMenu()) << "the menu stays open";
  EXPECT_EQ(pPopup, State().GetKeyboardFocusPopup()) << "its keys and clicks come back";
  EXPECT_NE(pPopup->m_hWnd, ::GetCapture());
  EXPECT_EQ(sizeStart + CSize(40, 30), WindowSize(pPopup));
}

TEST_F(PopupResizeTest, AHeightOnlyMenuAnswersOverTheWholeBandAndAKeyEndsItAtTheMinimum) {
  ProbePopup* pPopup =
      Track(CExtPopupMenuWnd::TMF_RESIZABLE | CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY);
  ASSERT_NE(nullptr, pPopup);
  pPopup->SetResizeMinSize(CSize(10, 40));
  const CSize sizeStart = WindowSize(pPopup);
  POINT ptGrip = GripPoint(pPopup);
  ptGrip.x -= sizeStart.cx / 2;  // the band's middle
  const POINT ptEnd = {ptGrip.x + 50, ptGrip.y - 500};
  EXPECT_EQ(HTBOTTOM,
            ::SendMessageA(pPopup->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptGrip.x, ptGrip.y)));
  input::MoveTo(ptGrip);
  Script script({
      [&] { RawMouse(ptGrip, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pPopup->IsResizing(); },
      [&] { RawMouse(ptEnd, 0); return true; },
      [&] { return WindowSize(pPopup) == CSize(sizeStart.cx, 40); },
      // A key ends the drag with the size reached.
      [&] { RawKey(VK_SHIFT, true); RawKey(VK_SHIFT, false); return true; },
      [&] { return !pPopup->IsResizing(); },
      [&] { RawMouse(ptEnd, MOUSEEVENTF_LEFTUP); return true; },
  });
  EXPECT_TRUE(script.Pump([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
  EXPECT_EQ(CSize(sizeStart.cx, 40), WindowSize(pPopup));
  EXPECT_EQ(pPopup, State().GetKeyboardFocusPopup());
}

TEST_F(PopupResizeTest, AQuitRequestEndsTheDragAndIsSeenOnceOutside) {
  ProbePopup* pPopup = Track(CExtPopupMenuWnd::TMF_RESIZABLE);
  ASSERT_NE(nullptr, pPopup);
  const POINT ptGrip = GripPoint(pPopup);
  input::MoveTo(ptGrip);
  Script script({
      [&] { RawMouse(ptGrip, MOUSEEVENTF_LEFTDOWN); return true; },
      [&] { return pPopup->IsResizing(); },
      [&] { ::PostQuitMessage(6); return true; },
  });
  EXPECT_TRUE(script.Pump([&] { return script.QuitsSeen() > 0; }));
  EXPECT_FALSE(pPopup->IsResizing());
  EXPECT_EQ(1, script.QuitsSeen());
  EXPECT_EQ(WPARAM(6), script.QuitCode());
  EXPECT_NE(pPopup->m_hWnd, ::GetCapture());
  MSG msg;
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "only once";
  input::ButtonUp(ptGrip);
}

// The menu window's own messages -----------------------------------------------------------------

TEST_F(PopupResizeTest, AnApplicationSwitchEitherWayClosesTheMenuAndRemovesTheHooks) {
  for (WPARAM bActive : {WPARAM(FALSE), WPARAM(TRUE)}) {
    SCOPED_TRACE(bActive ? "activated" : "deactivated");
    ProbePopup* pPopup = Track(0);
    ASSERT_NE(nullptr, pPopup);
    ::SendMessageA(pPopup->m_hWnd, WM_ACTIVATEAPP, bActive, 0);
    EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    EXPECT_FALSE(State().AreHooksInstalled());
  }
}

TEST_F(PopupResizeTest, ActivatingAWindowOfAnotherThreadClosesTheMenu) {
  ProbePopup* pPopup = Track(0);
  ASSERT_NE(nullptr, pPopup);
  HWND hWndOther = NULL;
  HANDLE hReady = ::CreateEventA(NULL, TRUE, FALSE, NULL);
  HANDLE hDone = ::CreateEventA(NULL, TRUE, FALSE, NULL);
  struct Args {
    HWND* phWnd;
    HANDLE hReady, hDone;
  } args = {&hWndOther, hReady, hDone};
  HANDLE hThread = ::CreateThread(
      NULL, 0,
      [](LPVOID pv) -> DWORD {
        Args* p = static_cast<Args*>(pv);
        *p->phWnd = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 600, 500, 100,
                                      60, NULL, NULL, NULL, NULL);
        ::SetEvent(p->hReady);
        while (::MsgWaitForMultipleObjects(1, &p->hDone, FALSE, INFINITE, QS_ALLINPUT) !=
               WAIT_OBJECT_0) {
          MSG msg;
          while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
        }
        ::DestroyWindow(*p->phWnd);
        return 0;
      },
      &args, 0, NULL);
  ASSERT_NE(nullptr, hThread);
  ::WaitForSingleObject(hReady, 10000);
  ASSERT_NE(nullptr, hWndOther);
  // A click on it activates it, as a user switching with the mouse does.
  RECT rcOther;
  ::GetWindowRect(hWndOther, &rcOther);
  input::Click({rcOther.left + 20, rcOther.top + 20});
  ::SetForegroundWindow(hWndOther);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_FALSE(State().AreHooksInstalled());
  ::SetEvent(hDone);
  ::WaitForSingleObject(hThread, 10000);
  ::CloseHandle(hThread);
  ::CloseHandle(hReady);
  ::CloseHandle(hDone);
}

TEST_F(PopupResizeTest, AMouseActivationEatsOverItemsActivatesOverAChildAndRaisesInCustomizeMode) {
  ProbePopup* pPopup = Track(0);
  ASSERT_NE(nullptr, pPopup);
  const POINT ptItem = ItemCenter(pPopup, 0);
  input::MoveTo(ptItem);
  EXPECT_EQ(MA_NOACTIVATEANDEAT,
            ::SendMessageA(pPopup->m_hWnd, WM_MOUSEACTIVATE,
                           reinterpret_cast<WPARAM>(m_receiver.hwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));

  // An in-place control of the popup takes the activation.
  CRect rcItem;
  pPopup->GetItemRect(0, rcItem);
  HWND hWndChild = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, rcItem.left,
                                     rcItem.top, rcItem.Width(), rcItem.Height(), pPopup->m_hWnd,
                                     NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWndChild);
  EXPECT_EQ(MA_ACTIVATE, ::SendMessageA(pPopup->m_hWnd, WM_MOUSEACTIVATE,
                                        reinterpret_cast<WPARAM>(m_receiver.hwnd()),
                                        MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
  ::DestroyWindow(hWndChild);
  CExtPopupMenuWnd::CancelMenuTracking();

  // Customize mode raises the chain to the top without activating it.
  ProbePopup* pCustomize = new ProbePopup;
  ASSERT_TRUE(BuildMenu(pCustomize, m_receiver.hwnd()));
  ASSERT_TRUE(pCustomize->TrackAtPoint(CExtPopupMenuWnd::TMF_CUSTOMIZE, m_receiver.Inside(10, 10).x,
                                       m_receiver.Inside(10, 10).y));
  ::SetWindowPos(pCustomize->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(MA_NOACTIVATE, ::SendMessageA(pCustomize->m_hWnd, WM_MOUSEACTIVATE,
                                          reinterpret_cast<WPARAM>(m_receiver.hwnd()),
                                          MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
  EXPECT_NE(0, ::GetWindowLongA(pCustomize->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  pCustomize->DestroyWindow();
  delete pCustomize;
}
