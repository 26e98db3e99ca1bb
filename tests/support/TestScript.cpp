#include "tests/support/TestScript.h"

#include <gtest/gtest.h>

namespace testing_support {

void RawMouse(POINT screen, DWORD dwFlags) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

void RawKey(WORD vk, bool bDown) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &in, sizeof in);
}

Script* Script::s_pCurrent = nullptr;

Script::Script(std::vector<Step> steps) : m_steps(std::move(steps)) {
  s_pCurrent = this;
  m_dwStart = ::GetTickCount();
  m_nTimer = ::SetTimer(NULL, 0, 15, &Script::Tick);
}

Script::~Script() { Stop(); }

bool Script::Pump(const std::function<bool()>& until, DWORD ms) {
  const DWORD dwStart = ::GetTickCount();
  while (::GetTickCount() - dwStart < ms) {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ++m_nQuits;
        m_nQuitCode = msg.wParam;
        continue;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (m_bGaveUp) return false;
    if (Succeeded() && (!until || until())) return true;
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
  }
  return false;
}

void CALLBACK Script::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (s_pCurrent != nullptr) s_pCurrent->Next();
}

void Script::Next() {
  if (m_bInStep) return;
  if (Done()) {
    Stop();
    return;
  }
  m_bInStep = true;
  bool bDone = false;
  // The timer is an entry from the system: nothing may leave it by throwing.
  try {
    bDone = m_steps[m_nStep]();
  } catch (...) {
    ADD_FAILURE() << "step " << m_nStep << " threw";
    GiveUp();
  }
  if (bDone)
    ++m_nStep;
  else if (!m_bGaveUp && ::GetTickCount() - m_dwStart > kWaitMs)
    GiveUp();
  m_bInStep = false;
}

void Script::GiveUp() {
  m_bGaveUp = true;
  POINT pt;
  ::GetCursorPos(&pt);
  RawMouse(pt, MOUSEEVENTF_LEFTUP);
  RawKey(VK_ESCAPE, true);
  RawKey(VK_ESCAPE, false);
}

void Script::Stop() {
  if (m_nTimer != 0) ::KillTimer(NULL, m_nTimer);
  m_nTimer = 0;
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

}  // namespace testing_support
