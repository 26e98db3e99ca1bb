#pragma once
// Answers every message box this thread shows with OK (the tests run
// unattended) and records how many there were and the last text.

#include <windows.h>

#include <string>
#include <vector>

class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    State() = {};
    m_hHook = ::SetWindowsHookExA(WH_CBT, &Hook, NULL, ::GetCurrentThreadId());
  }
  ~MessageBoxCloser() { ::UnhookWindowsHookEx(m_hHook); }
  MessageBoxCloser(const MessageBoxCloser&) = delete;
  MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

  static int Count() { return (int)State().boxes.size(); }
  static const std::string& LastText() { return State().lastText; }

 private:
  struct Seen {
    std::vector<HWND> boxes;
    std::string lastText;
  };
  static Seen& State() {
    static Seen s;
    return s;
  }
  // A message box is a "#32770" window with its text in control 0xFFFF; it
  // is activated again when focus comes back to it, so each counts once.
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      HWND hWnd = reinterpret_cast<HWND>(wParam);
      char szClass[16] = "";
      ::GetClassNameA(hWnd, szClass, sizeof(szClass));
      bool bSeen = false;
      for (HWND h : State().boxes)
        bSeen = bSeen || h == hWnd;
      if (!bSeen && lstrcmpA(szClass, "#32770") == 0 && ::GetDlgItem(hWnd, 0xFFFF) != NULL) {
        State().boxes.push_back(hWnd);
        char szText[512] = "";
        ::GetDlgItemTextA(hWnd, 0xFFFF, szText, sizeof(szText));
        State().lastText = szText;
        ::PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
      }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
  }
  HHOOK m_hHook;
};
