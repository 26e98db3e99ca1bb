#include "uilib/customize/CustomizeQuestions.h"

#include <algorithm>

#include "classlib/AfxCore.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

// While a box is asked: the window it is asked over, and the hook that sees
// the box set itself up.
HWND g_hWndQuestionOwner = NULL;
HHOOK g_hQuestionHook = NULL;

// Centres the box on the window it is asked over, within the work area of
// that window's monitor. The box is moved once it has laid itself out and
// before it shows.
LRESULT CALLBACK CentreQuestionHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (nCode == HC_ACTION && pMsg != NULL && pMsg->message == WM_INITDIALOG && g_hWndQuestionOwner != NULL &&
      ::GetWindow(pMsg->hwnd, GW_OWNER) == g_hWndQuestionOwner) {
    RECT rcBox = {}, rcOwner = {};
    ::GetWindowRect(pMsg->hwnd, &rcBox);
    ::GetWindowRect(g_hWndQuestionOwner, &rcOwner);
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    ::GetMonitorInfoA(::MonitorFromWindow(g_hWndQuestionOwner, MONITOR_DEFAULTTONEAREST), &mi);
    const int cx = rcBox.right - rcBox.left, cy = rcBox.bottom - rcBox.top;
    const int x = std::max<int>(mi.rcWork.left,
                                std::min<int>((rcOwner.left + rcOwner.right) / 2 - cx / 2, mi.rcWork.right - cx));
    const int y = std::max<int>(mi.rcWork.top,
                                std::min<int>((rcOwner.top + rcOwner.bottom) / 2 - cy / 2, mi.rcWork.bottom - cy));
    ::SetWindowPos(pMsg->hwnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // One box, one placement.
    g_hWndQuestionOwner = NULL;
  }
  return ::CallNextHookEx(g_hQuestionHook, nCode, wParam, lParam);
}

}  // namespace

namespace customize_questions {

int MessageBoxCentred(LPCSTR lpszText, UINT nType) {
  if (g_ResourceManager->IsRightToLeft()) nType |= MB_RTLREADING;
  // A box asked while another is up (from a message the first one pumps)
  // is placed on its own; the first one's hook and window come back after.
  const HWND hWndOldOwner = g_hWndQuestionOwner;
  const HHOOK hOldHook = g_hQuestionHook;
  g_hWndQuestionOwner = ::GetActiveWindow();
  g_hQuestionHook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, CentreQuestionHookProc, NULL, ::GetCurrentThreadId());
  const int nAnswer = AfxCoreMessageBox(lpszText, nType);
  if (g_hQuestionHook != NULL) ::UnhookWindowsHookEx(g_hQuestionHook);
  g_hQuestionHook = hOldHook;
  g_hWndQuestionOwner = hWndOldOwner;
  return nAnswer;
}

}  // namespace customize_questions
