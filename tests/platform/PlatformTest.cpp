// The test platform itself: a real window on the virtual display, pixels read
// back from a DIB, the registry sandbox, real input, and the fonts the
// painters ask for by name.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using namespace testing_support;

namespace {

std::string SelectedFace(const char* requested) {
  LOGFONTA lf = {};
  lf.lfHeight = -13;
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, requested, LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return face;
}

}  // namespace

TEST(Platform, WindowPaintsKnownColourReadBackFromDib) {
  const COLORREF kColour = RGB(12, 200, 99);
  TestWindow window({50, 50, 250, 200}, [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
    if (msg == WM_ERASEBKGND) {
      RECT rc;
      GetClientRect(hwnd, &rc);
      HBRUSH brush = CreateSolidBrush(kColour);
      FillRect(reinterpret_cast<HDC>(wp), &rc, brush);
      DeleteObject(brush);
      *result = 1;
      return true;
    }
    return false;
  });
  ASSERT_NE(window.hwnd(), nullptr);
  window.ShowAndWait();

  DibSurface printed(200, 150);
  RenderWindow(window.hwnd(), printed);
  EXPECT_EQ(printed.Pixel(100, 75), kColour);

  DibSurface screen(200, 150);
  CaptureScreen(window.hwnd(), screen);
  EXPECT_EQ(screen.Pixel(10, 10), kColour);
}

TEST(Platform, ARenderedWindowShowsItsScrollBarsAsTheScreenDoes) {
  TestWindow window({50, 50, 250, 200}, nullptr, WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
  ASSERT_NE(window.hwnd(), nullptr);
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE, 0, 100, 20, 0, 0};
  SetScrollInfo(window.hwnd(), SB_VERT, &si, TRUE);
  SetScrollInfo(window.hwnd(), SB_HORZ, &si, TRUE);
  window.ShowAndWait();
  DibSurface printed(200, 150), screen(200, 150);
  RenderWindow(window.hwnd(), printed);
  CaptureScreen(window.hwnd(), screen);
  const int cxBar = GetSystemMetrics(SM_CXVSCROLL), cyBar = GetSystemMetrics(SM_CYHSCROLL);
  int nBlack = 0, nDifferent = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      if (x < 200 - cxBar && y < 150 - cyBar) continue;  // the strips only
      nBlack += printed.Pixel(x, y) == RGB(0, 0, 0);
      nDifferent += printed.Pixel(x, y) != screen.Pixel(x, y);
    }
  EXPECT_EQ(0, nDifferent) << "the scroll bars as the screen shows them";
  EXPECT_LT(nBlack, 200) << "no black strips";
}

TEST(Platform, RegistrySandboxRoundTripsAndCleansUp) {
  std::string path;
  {
    RegistrySandbox sandbox;
    path = sandbox.path();
    ASSERT_NE(sandbox.key(), nullptr);
    DWORD value = 0x02060000;
    ASSERT_EQ(RegSetValueExA(sandbox.key(), "Number", 0, REG_DWORD,
                             reinterpret_cast<BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    DWORD read = 0, size = sizeof read, type = 0;
    ASSERT_EQ(RegQueryValueExA(sandbox.key(), "Number", nullptr, &type,
                               reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    EXPECT_EQ(read, value);
  }
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
}

TEST(Platform, FontsAskedForByNameAreReallyThere) {
  for (const char* face : {"Marlett", "Tahoma", "MS Sans Serif"})
    EXPECT_EQ(SelectedFace(face), face);
}

TEST(Platform, SendInputReachesTheWindowAsRealInput) {
  int downs = 0;
  POINT at = {};
  TestWindow window({300, 300, 500, 450}, [&](HWND, UINT msg, WPARAM, LPARAM lp, LRESULT*) {
    if (msg == WM_LBUTTONDOWN) {
      ++downs;
      at = {short(LOWORD(lp)), short(HIWORD(lp))};
    }
    return false;
  });
  window.ShowAndWait();
  input::Click({340, 320});
  PumpMessages(10000, [&] { return downs > 0; });
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(at.x, 40);
  EXPECT_EQ(at.y, 20);
}

TEST(Platform, ScreenIsNinetySixDpiAndUsEnglish) {
  HDC dc = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(PRIMARYLANGID(GetUserDefaultLangID()), LANG_ENGLISH);
}
