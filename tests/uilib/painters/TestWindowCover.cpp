// Covers over top-level windows, seen on the screen: a covered window that
// repaints underneath still shows as it was, covers lie among the windows as
// their windows do, and a window shaped by a region shows what lies beneath
// it through its cover until the cover goes, whatever its new shape.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtWindowCover.h"

namespace {

using testing_support::TestWindow;

// A window painted all over in a colour the test changes.
class PlainWindow {
 public:
  PlainWindow(const RECT& rc, COLORREF clr) : m_clr(clr) {
    m_window.reset(new TestWindow(rc, [this](HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT* pResult) {
      if (message == WM_ERASEBKGND) {
        *pResult = 1;
        return true;
      }
      if (message != WM_PAINT) return false;
      PAINTSTRUCT ps;
      const HDC hDC = ::BeginPaint(hWnd, &ps);
      const HBRUSH hBrush = ::CreateSolidBrush(m_clr);
      RECT rcClient;
      ::GetClientRect(hWnd, &rcClient);
      ::FillRect(hDC, &rcClient, hBrush);
      ::DeleteObject(hBrush);
      ::EndPaint(hWnd, &ps);
      *pResult = 0;
      return true;
    }));
    m_window->ShowAndWait();
  }
  HWND hwnd() const { return m_window->hwnd(); }
  // Paints the new colour at once.
  void Repaint(COLORREF clr) {
    m_clr = clr;
    ::RedrawWindow(hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  }

 private:
  COLORREF m_clr;
  std::unique_ptr<TestWindow> m_window;
};

// What the screen shows at the point once this thread's painting has been
// passed on to it.
COLORREF ScreenAt(POINT pt) {
  testing_support::FlushToScreen();
  const HDC hScreen = ::GetDC(NULL);
  const COLORREF clr = ::GetPixel(hScreen, pt.x, pt.y);
  ::ReleaseDC(NULL, hScreen);
  return clr;
}

bool ScreenShows(POINT pt, COLORREF clr) {
  return testing_support::WaitFor([&] { return ScreenAt(pt) == clr; });
}

const COLORREF kRed = RGB(200, 40, 40), kGreen = RGB(40, 160, 60), kBlue = RGB(40, 60, 200),
               kYellow = RGB(220, 200, 40), kGrey = RGB(120, 120, 120);

}  // namespace

TEST(WindowCoverTest, ACoveredWindowShowsAsItWasWhileItRepaintsUnderneath) {
  PlainWindow window({100, 100, 300, 260}, kRed);
  const POINT pt = {200, 180};
  ASSERT_TRUE(ScreenShows(pt, kRed));
  {
    CExtWindowCover cover;
    RECT rc;
    ::GetWindowRect(window.hwnd(), &rc);
    ASSERT_TRUE(cover.Cover(window.hwnd(), rc));
    window.Repaint(kBlue);
    EXPECT_EQ(kRed, ScreenAt(pt));
    EXPECT_EQ(kRed, ScreenAt(pt)) << "on a second look";
  }
  EXPECT_TRUE(ScreenShows(pt, kBlue)) << "the window as it is once the cover went";
}

TEST(WindowCoverTest, CoversLieAmongTheWindowsAsTheirWindowsDo) {
  // The lower window is covered; the upper one lies over part of it.
  PlainWindow lower({100, 100, 300, 260}, kRed);
  PlainWindow upper({220, 180, 420, 340}, kGreen);
  const POINT ptLowerOnly = {150, 130}, ptBoth = {260, 220}, ptUpperOnly = {380, 300};
  ASSERT_TRUE(ScreenShows(ptBoth, kGreen));
  {
    CExtWindowCover cover;
    RECT rc;
    ::GetWindowRect(lower.hwnd(), &rc);
    ASSERT_TRUE(cover.Cover(lower.hwnd(), rc));
    lower.Repaint(kBlue);
    upper.Repaint(kYellow);
    EXPECT_EQ(kRed, ScreenAt(ptLowerOnly));
    EXPECT_EQ(kGreen, ScreenAt(ptBoth)) << "the upper window stays over the lower one's cover";
    EXPECT_EQ(kGreen, ScreenAt(ptUpperOnly));
  }
  EXPECT_TRUE(ScreenShows(ptLowerOnly, kBlue));
  EXPECT_TRUE(ScreenShows(ptBoth, kYellow));
}

TEST(WindowCoverTest, UnderASwitchAShapedWindowShowsWhatLayBeneathItsOldShapeUntilTheSwitchEnds) {
  PlainWindow beneath({80, 80, 360, 320}, kGrey);
  PlainWindow shaped({120, 120, 320, 280}, kRed);
  // A notch in the middle of the window shows the window beneath.
  HRGN hRgn = ::CreateRectRgn(0, 0, 200, 160);
  HRGN hRgnNotch = ::CreateRectRgn(80, 60, 120, 100);
  ::CombineRgn(hRgn, hRgn, hRgnNotch, RGN_DIFF);
  ::DeleteObject(hRgnNotch);
  ASSERT_NE(0, ::SetWindowRgn(shaped.hwnd(), hRgn, TRUE));
  const POINT ptNotch = {220, 200}, ptShaped = {150, 150};
  ASSERT_TRUE(ScreenShows(ptNotch, kGrey));
  ASSERT_TRUE(ScreenShows(ptShaped, kRed));
  {
    CExtWindowCover::CSwitchScope covers;
    ASSERT_TRUE(CExtWindowCover::IsSwitchCovered(shaped.hwnd()));
    // The new shape has no notch.
    ASSERT_NE(0, ::SetWindowRgn(shaped.hwnd(), NULL, TRUE));
    shaped.Repaint(kBlue);
    beneath.Repaint(kYellow);
    EXPECT_EQ(kGrey, ScreenAt(ptNotch)) << "the notch shows the window beneath as it was";
    EXPECT_EQ(kRed, ScreenAt(ptShaped));
  }
  EXPECT_TRUE(ScreenShows(ptNotch, kBlue)) << "the window's new shape once the switch ended";
  EXPECT_TRUE(ScreenShows(ptShaped, kBlue));
}
