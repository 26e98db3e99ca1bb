// Registering the library's window classes on first use.

#include <gtest/gtest.h>

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtWndClass.h"

TEST(WndClass, RegistersOnceWithTheGivenStyleAndKeepsTheFirstRegistration) {
  const char* const kName = "Vantrex-TestWndClass";
  const HINSTANCE hInst = AfxGetInstanceHandle();
  ASSERT_TRUE(ExtRegisterWndClass(kName, CS_DBLCLKS | CS_GLOBALCLASS));
  WNDCLASSA wc = {};
  ASSERT_TRUE(::GetClassInfoA(hInst, kName, &wc));
  EXPECT_EQ(UINT(CS_DBLCLKS | CS_GLOBALCLASS), wc.style);
  EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), wc.hCursor);
  EXPECT_EQ(nullptr, wc.hbrBackground);
  HWND hWnd = ::CreateWindowA(kName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, hInst, NULL);
  ASSERT_NE(nullptr, hWnd) << "the class makes windows";
  ::DestroyWindow(hWnd);

  // A second caller with other attributes finds the class and leaves it alone.
  EXPECT_TRUE(ExtRegisterWndClass(kName, CS_HREDRAW));
  ASSERT_TRUE(::GetClassInfoA(hInst, kName, &wc));
  EXPECT_EQ(UINT(CS_DBLCLKS | CS_GLOBALCLASS), wc.style);
  ::UnregisterClassA(kName, hInst);
}
