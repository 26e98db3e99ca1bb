// The framework's message box is owned as a modal dialog is: a question
// asked while a modeless window of the main window is the one in use (a
// form open beside it) is modal to that window and to the main window, and
// both take input again once it is answered.
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"

namespace {

// The shown message box of this thread, NULL when none shows.
HWND ShownQuestion() {
  HWND hWndFound = NULL;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        char szClass[16] = {};
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        if (!::IsWindowVisible(hWnd) || std::string(szClass) != "#32770" || ::GetDlgItem(hWnd, 0xFFFF) == NULL)
          return TRUE;
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&hWndFound));
  return hWndFound;
}

POINT CentreOfChild(HWND hWnd, int nID) {
  RECT rc = {};
  ::GetWindowRect(::GetDlgItem(hWnd, nID), &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

TEST(FrameworkMessageBox, AQuestionFromAFormBesideTheMainWindowIsModalToBothUntilAnswered) {
  testing_support::TestWindow main(RECT{60, 60, 700, 560});
  main.ShowAndWait();
  CWnd wndMain;
  ASSERT_TRUE(wndMain.Attach(main.hwnd()));
  CWinApp app("MessageBoxOwnerApp");
  app.m_pMainWnd = &wndMain;
  // The form: a window of its own that the main window owns, in use.
  const HWND hWndForm = ::CreateWindowExA(0, "STATIC", "Form", WS_POPUP | WS_CAPTION | WS_VISIBLE, 160, 160,
                                          300, 200, main.hwnd(), NULL, ::GetModuleHandleA(NULL), NULL);
  ASSERT_NE(HWND(NULL), hWndForm);
  EXPECT_TRUE(testing_support::WaitFor([&] {
    ::SetForegroundWindow(hWndForm);
    return ::GetForegroundWindow() == hWndForm;
  }));
  HWND hWndBox = NULL, hWndBoxOwner = NULL;
  bool bFormEnabled = true, bMainEnabled = true;
  testing_support::Script script({
      [&] {
        hWndBox = ShownQuestion();
        if (hWndBox == NULL) return false;
        hWndBoxOwner = ::GetWindow(hWndBox, GW_OWNER);
        bFormEnabled = ::IsWindowEnabled(hWndForm) != FALSE;
        bMainEnabled = ::IsWindowEnabled(main.hwnd()) != FALSE;
        const POINT pt = CentreOfChild(hWndBox, IDNO);
        testing_support::RawMouse(pt, 0);
        testing_support::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        testing_support::RawMouse(pt, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  const int nAnswer = AfxMessageBox("Reset the form?", MB_YESNO);
  EXPECT_TRUE(script.Succeeded());
  EXPECT_EQ(IDNO, nAnswer);
  EXPECT_EQ(hWndForm, hWndBoxOwner) << "the box belongs to the form in use";
  EXPECT_FALSE(bFormEnabled) << "the form takes no input while the box shows";
  EXPECT_FALSE(bMainEnabled) << "nor does the main window";
  EXPECT_TRUE(::IsWindowEnabled(hWndForm));
  EXPECT_TRUE(::IsWindowEnabled(main.hwnd()));
  app.m_pMainWnd = NULL;
  wndMain.Detach();
  ::DestroyWindow(hWndForm);
}
