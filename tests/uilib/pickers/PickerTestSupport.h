#pragma once
// Fixtures of the picker tests: a resource manager whose locale answers the
// test sets, and small date helpers.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classlib/COleDateTime.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace picker_test {

// Answers the locale queries it holds an answer for; an entry holding
// nullptr answers nothing (0), as a locale that fails. Others go to the
// system.
class FakeLocaleManager : public CExtResourceManager {
 public:
  std::map<LCTYPE, const char*> m_mapAnswers;

  int QueryLocaleInfo(LCTYPE LCType, LPTSTR lpLCData, int cchData) const override {
    auto it = m_mapAnswers.find(LCType);
    if (it == m_mapAnswers.end())
      return CExtResourceManager::QueryLocaleInfo(LCType, lpLCData, cchData);
    if (it->second == nullptr || cchData <= 0) return 0;
    const int nLength = int(std::strlen(it->second));
    if (nLength + 1 > cchData) return 0;
    std::memcpy(lpLCData, it->second, size_t(nLength) + 1);
    return nLength + 1;
  }
};

// Installs a fake locale for the scope; the default manager comes back after.
class ScopedLocale {
 public:
  ScopedLocale() : m_pManager(new FakeLocaleManager) {
    CExtResourceManagerHolder::Install(m_pManager);
  }
  ~ScopedLocale() { CExtResourceManagerHolder::Install(nullptr); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  void Set(LCTYPE type, const char* answer) { m_pManager->m_mapAnswers[type] = answer; }

 private:
  FakeLocaleManager* m_pManager;  // owned by the holder
};

inline COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

inline std::string DateText(const COleDateTime& dt) {
  if (dt.GetStatus() == COleDateTime::null) return "null";
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char sz[32];
  wsprintfA(sz, "%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  return sz;
}

// Real mouse input that is only queued, not pumped: for steps that run
// inside a modal loop, which pumps by itself.
inline void RawMouse(POINT screen, DWORD dwFlags) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

inline void RawKey(WORD vk, bool bDown) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &in, sizeof in);
}

// Test steps run one after the other from a thread timer, so that they also
// run inside a modal loop that a step started. A step returns false to be
// asked again on the next tick (a wait for a condition). Past the deadline
// the script gives up, lets go of the mouse button and presses Escape, so
// that a loop it is stuck in ends.
class Script {
 public:
  typedef std::function<bool()> Step;

  explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) {}
  ~Script() { Stop(); }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  void Start() {
    Current() = this;
    m_dwStart = ::GetTickCount();
    m_nTimer = ::SetTimer(NULL, 0, 15, &Script::Tick);
  }
  bool Done() const { return m_nIndex >= m_steps.size() || m_bTimedOut; }
  bool Succeeded() const { return m_nIndex >= m_steps.size(); }
  size_t StepsRun() const { return m_nIndex; }

 private:
  static Script*& Current() {
    static Script* s_pCurrent = nullptr;
    return s_pCurrent;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (Current() != nullptr) Current()->Next();
  }
  void Next() {
    if (m_bBusy) return;
    if (Done()) {
      Stop();
      return;
    }
    m_bBusy = true;
    if (m_steps[m_nIndex]()) {
      ++m_nIndex;
    } else if (::GetTickCount() - m_dwStart > 15000) {
      m_bTimedOut = true;
      POINT pt;
      ::GetCursorPos(&pt);
      RawMouse(pt, MOUSEEVENTF_LEFTUP);
      RawKey(VK_ESCAPE, true);
      RawKey(VK_ESCAPE, false);
    }
    m_bBusy = false;
  }
  void Stop() {
    if (m_nTimer != 0) ::KillTimer(NULL, m_nTimer);
    m_nTimer = 0;
    if (Current() == this) Current() = nullptr;
  }

  std::vector<Step> m_steps;
  size_t m_nIndex = 0;
  bool m_bTimedOut = false;
  bool m_bBusy = false;
  DWORD m_dwStart = 0;
  UINT_PTR m_nTimer = 0;
};

}  // namespace picker_test
