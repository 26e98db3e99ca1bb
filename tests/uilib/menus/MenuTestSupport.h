#pragma once
// Fixtures of the menu tracking tests:
//   Receiver        a visible window that records the commands, the menu
//                   notifications and the input it is sent
//   CountedPopup    a popup menu that tells the test when it is deleted
//   BuildMenu       fills a popup with "&Open", "&Save" (disabled), a
//                   separator and "&Quit"
//   WaitOpened      waits until the tracked menu's opening effect has ended
//   TapMenuKey      a key press the menu's key throttle lets through
//   TapMenuKeyTaken the same, and waits until the menu has taken it

#include <windows.h>

#include <functional>
#include <vector>

#include "classlib/CMenu.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace menu_test {

const UINT kOpen = 5101, kSave = 5102, kQuit = 5103;

using testing_support::WaitFor;

// A window that records what a menu sends it. The optional handler sees
// every message first and may answer it.
class Receiver {
 public:
  using Handler = std::function<bool(UINT, WPARAM, LPARAM, LRESULT*)>;

  explicit Receiver(RECT rc = {200, 150, 520, 390}, DWORD dwStyle = WS_POPUP | WS_VISIBLE)
      : m_window(rc,
                 [this](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
                   return Record(message, wParam, lParam, pResult);
                 },
                 dwStyle) {
    m_window.ShowAndWait();
  }
  HWND hwnd() const { return m_window.hwnd(); }
  POINT Inside(int x, int y) const {
    RECT rc;
    ::GetWindowRect(hwnd(), &rc);
    return {rc.left + x, rc.top + y};
  }

  Handler m_handler;
  std::vector<UINT> m_commands;       // WM_COMMAND ids and WM_SYSCOMMAND codes
  // The same commands with the message that brought each and its lParam.
  struct Delivery {
    UINT message;
    UINT nId;
    LPARAM lParam;
  };
  std::vector<Delivery> m_deliveries;
  std::vector<UINT> m_input;          // mouse buttons and keys that reached it
  std::vector<UINT> m_closedNotices;  // WPARAMs of g_nMsgNotifyMenuClosed
  int m_nCancelModes = 0;             // WM_CANCELMODE messages

 private:
  bool Record(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (m_handler && m_handler(message, wParam, lParam, pResult)) return true;
    if (message == WM_COMMAND) m_commands.push_back(UINT(LOWORD(wParam)));
    if (message == WM_SYSCOMMAND) m_commands.push_back(UINT(wParam & 0xFFF0));
    if (message == WM_COMMAND || message == WM_SYSCOMMAND)
      m_deliveries.push_back({message, message == WM_COMMAND ? UINT(LOWORD(wParam))
                                                             : UINT(wParam & 0xFFF0),
                              lParam});
    if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) m_closedNotices.push_back(UINT(wParam));
    if (message == WM_CANCELMODE) ++m_nCancelModes;
    if ((message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
        (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK) ||
        (message >= WM_KEYDOWN && message <= WM_SYSKEYUP)) {
      m_input.push_back(message);
      // A press on the caption would start the system's move loop.
      if (message == WM_NCLBUTTONDOWN) {
        *pResult = 0;
        return true;
      }
    }
    return false;
  }
  testing_support::TestWindow m_window;
};

// Tells the test when the object is deleted.
class CountedPopup : public CExtPopupMenuWnd {
 public:
  explicit CountedPopup(bool* pbDeleted) : m_pbDeleted(pbDeleted) {
    if (m_pbDeleted != NULL) *m_pbDeleted = false;
  }
  ~CountedPopup() override {
    if (m_pbDeleted != NULL) *m_pbDeleted = true;
  }
  using CExtPopupMenuWnd::m_dwTrackFlags;

 private:
  bool* m_pbDeleted;
};

// "&Open", "&Save\tCtrl+S" (disabled), a separator, "&Quit".
inline bool BuildMenu(CExtPopupMenuWnd* pPopup, HWND hWndReceiver) {
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuA(hMenu, MF_STRING, kOpen, "&Open");
  ::AppendMenuA(hMenu, MF_STRING | MF_GRAYED, kSave, "&Save\tCtrl+S");
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hMenu, MF_STRING, kQuit, "&Quit");
  CMenu menu;
  menu.Attach(hMenu);
  const bool bBuilt = pPopup->InitTopLevel(hWndReceiver) &&
                      pPopup->BuildFromMenu(hWndReceiver, &menu, false, true, true);
  menu.DestroyMenu();
  return bBuilt;
}

// Builds and tracks the menu; NULL (the popup deleted) when it did not show.
inline CExtPopupMenuWnd* TrackMenu(HWND hWndReceiver, DWORD dwFlags, POINT pt,
                                   UINT* pResult = NULL, CExtPopupMenuWnd* pPopup = NULL) {
  if (pPopup == NULL) pPopup = new CExtPopupMenuWnd;
  if (!BuildMenu(pPopup, hWndReceiver) ||
      !pPopup->TrackAtPoint(dwFlags, pt.x, pt.y, NULL, NULL, NULL, pResult)) {
    delete pPopup;
    return NULL;
  }
  return pPopup;
}

// The tracked menu has opened: its effect has ended and it takes input.
inline bool WaitOpened() {
  return WaitFor([] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && pMenu->IsAnimationFinished() &&
           CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup() != NULL;
  });
}

// Presses a key once the menu's key throttle lets the next one through.
inline void TapMenuKey(WORD vk) {
  WaitFor([] {
    const int nSince = int(::GetTickCount()) - CExtPopupMenuWnd::g_nLastKeyClock;
    return nSince < 0 || nSince > CExtPopupMenuWnd::g_nKeyRepeatMinTime;
  });
  testing_support::input::Tap(vk);
}

// TapMenuKey, then waits until the menu has taken the key: for keys whose
// effect cannot be waited for (a key that changes nothing), so that the
// next key is not eaten as coming too soon.
inline bool TapMenuKeyTaken(WORD vk) {
  const int nClockBefore = CExtPopupMenuWnd::g_nLastKeyClock;
  TapMenuKey(vk);
  return WaitFor([&] { return CExtPopupMenuWnd::g_nLastKeyClock != nClockBefore; });
}

// The client point of an item's centre on the screen.
inline POINT ItemCenter(CExtPopupMenuWnd* pMenu, INT nIndex) {
  RECT rc;
  pMenu->GetItemRect(nIndex, rc);
  ::MapWindowPoints(pMenu->m_hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
  return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace menu_test
