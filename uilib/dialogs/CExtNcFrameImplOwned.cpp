// CExtNcFrameImpl: the windows a frame owns stay above it.
//
// The platform's rule is that an owned window is always above its owner.
// Some window systems do not keep it. Without a window manager, the X11
// driver raises a top-level window over every other one each time the
// keyboard focus moves into it or into one of its child windows, and the
// platform's own stacking order does not change: the floating panes and the
// customize form the frame owns are still above it there, but the screen
// shows the frame over them and a click at their place reaches the frame.
// Nothing tells the frame; the focus change is the only sign. That driver
// restacks a window only when a move puts it on top of the platform's
// order, so the owned windows go on top again after such a focus change,
// each with a real move. Showing or activating the owner may also put it
// over them in the platform's order, and raising the owner again only
// lifts the owned windows that are still above it; such a system may also
// restack the owner once more while it handles its own follow-up of an
// activation or of a mouse press. The frame therefore lifts the windows it
// owns itself: at once when its activation or stacking changes or a press
// reaches it, and from a short watch until the order has held.

#include <algorithm>
#include <vector>

#include "classlib/CException.h"

#include "uilib/dialogs/CExtNcFrameImpl.h"

namespace {

// Ownership chains are short; the bound guards against a cycle.
constexpr int kMaxOwnerDepth = 32;
// The watch looks every kWatchElapse milliseconds and ends after
// kQuietTicks looks in a row found nothing to lift, or after kWatchLooks
// looks in all, so that a window system that keeps restacking cannot keep
// it running; the next activation, press or focus change starts it again.
constexpr UINT kWatchElapse = 40;
constexpr BYTE kQuietTicks = 6;
constexpr BYTE kWatchLooks = 50;
// The first look after a focus change comes as soon as the change is over.
constexpr UINT kFocusLookElapse = USER_TIMER_MINIMUM;

// The frames of this thread whose owned windows a focus change lifts, and
// the hook that sees the changes while there is one.
struct ThreadFocusWatch {
  HHOOK hHook = NULL;
  std::vector<CExtNcFrameImpl*> frames;
};

ThreadFocusWatch& FocusWatchOfThread() {
  static thread_local ThreadFocusWatch watch;
  return watch;
}

// The places of the shown topmost windows of this program (its menus and
// tips, with their shadows). The platform keeps every window that is not
// topmost below them, and that driver restacks only a window that a move
// puts first in the platform's order, so a lift goes through the topmost
// band while one shows. Other programs' topmost windows (a task bar) are
// not counted.
std::vector<RECT> ShownTopmostRects() {
  std::vector<RECT> rects;
  const DWORD dwProcessId = ::GetCurrentProcessId();
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwOwnerProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwOwnerProcessId);
    RECT rc = {};
    if (dwOwnerProcessId == dwProcessId && ::IsWindowVisible(hWnd) && ::GetWindowRect(hWnd, &rc)) rects.push_back(rc);
  }
  return rects;
}

bool OverlapsAny(HWND hWnd, const std::vector<RECT>& rects) {
  RECT rcWnd = {}, rcCommon = {};
  if (!::GetWindowRect(hWnd, &rcWnd)) return false;
  for (const RECT& rc : rects)
    if (::IntersectRect(&rcCommon, &rcWnd, &rc)) return true;
  return false;
}

bool IsOwnedBy(HWND hWnd, HWND hWndOwner) {
  for (int nDepth = 0; hWnd != NULL && nDepth < kMaxOwnerDepth; ++nDepth) {
    hWnd = ::GetWindow(hWnd, GW_OWNER);
    if (hWnd == hWndOwner) return true;
  }
  return false;
}

}  // namespace

bool CExtNcFrameImpl::RaiseOwnedWindows(HWND hWndOwner) {
  if (hWndOwner == NULL || !::IsWindow(hWndOwner) || !::IsWindowVisible(hWndOwner)) return false;
  // The shown windows it owns that lie below it, from the top down. Topmost
  // windows are above it anyway.
  std::vector<HWND> below;
  for (HWND hWnd = ::GetWindow(hWndOwner, GW_HWNDNEXT); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWnd) || (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) continue;
    if (IsOwnedBy(hWnd, hWndOwner)) below.push_back(hWnd);
  }
  // Each goes directly above the owner, the uppermost first, so that they
  // keep their order among themselves.
  for (HWND hWnd : below) {
    const HWND hWndAbove = ::GetWindow(hWndOwner, GW_HWNDPREV);
    ::SetWindowPos(hWnd, hWndAbove != NULL ? hWndAbove : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  return !below.empty();
}

bool CExtNcFrameImpl::LiftOwnedWindowsToTop(HWND hWndOwner, bool* pbWaiting) {
  if (pbWaiting != NULL) *pbWaiting = false;
  if (hWndOwner == NULL || !::IsWindow(hWndOwner) || !::IsWindowVisible(hWndOwner)) return false;
  RaiseOwnedWindows(hWndOwner);
  // Now all of them lie above the owner: from the top down. Lifted over a
  // menu or tip of this program, one would hide it: that one waits.
  const std::vector<RECT> topmost = ShownTopmostRects();
  std::vector<HWND> owned;
  for (HWND hWnd = ::GetWindow(hWndOwner, GW_HWNDFIRST); hWnd != NULL && hWnd != hWndOwner;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWnd) || (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) continue;
    if (!IsOwnedBy(hWnd, hWndOwner)) continue;
    if (OverlapsAny(hWnd, topmost)) {
      if (pbWaiting != NULL) *pbWaiting = true;
    } else {
      owned.push_back(hWnd);
    }
  }
  if (owned.empty()) return false;
  const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (!topmost.empty()) {
    // Each goes first through the top of the topmost band, which the
    // driver restacks, and back to the top of the others, where the
    // platform's order has it and the driver leaves it. The platform keeps
    // an owned window topmost for good once it was, so each is let go of
    // its owner for the two moves and given back to it.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      const LONG_PTR nOwner = ::GetWindowLongPtr(*it, GWLP_HWNDPARENT);
      ::SetWindowLongPtr(*it, GWLP_HWNDPARENT, 0);
      ::SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, nFlags);
      ::SetWindowPos(*it, HWND_NOTOPMOST, 0, 0, 0, 0, nFlags);
      ::SetWindowLongPtr(*it, GWLP_HWNDPARENT, nOwner);
    }
    return true;
  }
  // A window that is first already would not be moved at all: it goes
  // under the owner for a moment, which the screen never shows.
  const HWND hWndLowest = owned.back();
  if (::GetWindow(hWndLowest, GW_HWNDFIRST) == hWndLowest)
    ::SetWindowPos(hWndLowest, hWndOwner, 0, 0, 0, 0, nFlags | SWP_NOREDRAW);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, nFlags);
  return true;
}

void CExtNcFrameImpl::WatchOwnedOrder(bool bLiftToTop) {
  const HWND hWnd = GetHostHwnd();
  if (hWnd == NULL || (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0) return;
  if (bLiftToTop) m_bLiftOwnedToTop = true;
  m_nOwnedOrderTicks = kQuietTicks;
  m_nOwnedOrderLooks = kWatchLooks;
  ::SetTimer(hWnd, OWNED_ORDER_TIMER_ID, m_bLiftOwnedToTop ? kFocusLookElapse : kWatchElapse, NULL);
}

void CExtNcFrameImpl::EnterFocusWatch() {
  if (m_bFocusWatched) return;
  ThreadFocusWatch& watch = FocusWatchOfThread();
  if (watch.hHook == NULL)
    watch.hHook = ::SetWindowsHookEx(WH_CBT, &CExtNcFrameImpl::FocusWatchProc, NULL, ::GetCurrentThreadId());
  // Without the hook the other watches still lift what lies below.
  if (watch.hHook == NULL) return;
  watch.frames.push_back(this);
  m_bFocusWatched = true;
}

void CExtNcFrameImpl::LeaveFocusWatch() {
  if (!m_bFocusWatched) return;
  m_bFocusWatched = false;
  ThreadFocusWatch& watch = FocusWatchOfThread();
  watch.frames.erase(std::remove(watch.frames.begin(), watch.frames.end(), this), watch.frames.end());
  if (watch.frames.empty() && watch.hHook != NULL) {
    ::UnhookWindowsHookEx(watch.hHook);
    watch.hHook = NULL;
  }
}

LRESULT CALLBACK CExtNcFrameImpl::FocusWatchProc(int nCode, WPARAM wParam, LPARAM lParam) {
  ThreadFocusWatch& watch = FocusWatchOfThread();
  try {
    if (nCode == HCBT_SETFOCUS && wParam != 0) {
      // The focus is about to move into wParam: its frame's watch looks
      // once the change is over, after the window system's restack.
      const HWND hWndRoot = ::GetAncestor(reinterpret_cast<HWND>(wParam), GA_ROOT);
      for (CExtNcFrameImpl* pFrame : watch.frames)
        if (hWndRoot != NULL && pFrame->GetHostHwnd() == hWndRoot) pFrame->WatchOwnedOrder(true);
    } else if (nCode == HCBT_DESTROYWND &&
               (::GetWindowLongPtr(reinterpret_cast<HWND>(wParam), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) {
      // A menu or tip goes: a lift it held back may come now.
      for (CExtNcFrameImpl* pFrame : watch.frames)
        if (pFrame->m_bLiftOwnedToTop) pFrame->WatchOwnedOrder(true);
    }
  } catch (CException* pException) {
    pException->Delete();
  } catch (...) {
  }
  return ::CallNextHookEx(watch.hHook, nCode, wParam, lParam);
}

bool CExtNcFrameImpl::KeepOwnedWindowsAbove(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return false;
  if (message == WM_NCDESTROY) {
    LeaveFocusWatch();
    return false;
  }
  if (!m_bFocusWatched && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) == 0) EnterFocusWatch();
  if (message == WM_TIMER && wParam == OWNED_ORDER_TIMER_ID) {
    bool bMoved = false, bWaiting = false;
    if (m_bLiftOwnedToTop) {
      // A window that a menu or tip of this program overlaps is lifted at
      // a later look, once that has gone.
      bMoved = LiftOwnedWindowsToTop(hWnd, &bWaiting);
      m_bLiftOwnedToTop = bWaiting;
    } else {
      bMoved = RaiseOwnedWindows(hWnd);
    }
    ::SetTimer(hWnd, OWNED_ORDER_TIMER_ID, kWatchElapse, NULL);
    if (bMoved || bWaiting)
      m_nOwnedOrderTicks = kQuietTicks;
    else if (m_nOwnedOrderTicks > 0)
      --m_nOwnedOrderTicks;
    // Waiting for this program's own menu or tip is not the window system
    // restacking: it uses up no look, or a tip shown for a while would leave
    // the window under the frame once it went.
    if (!bWaiting && m_nOwnedOrderLooks > 0) --m_nOwnedOrderLooks;
    if (m_nOwnedOrderTicks == 0 || m_nOwnedOrderLooks == 0) ::KillTimer(hWnd, OWNED_ORDER_TIMER_ID);
    return true;
  }
  bool bRestacked = false;
  if (message == WM_ACTIVATE) {
    bRestacked = LOWORD(wParam) != WA_INACTIVE;
  } else if (message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN) {
    // A press on the frame, or (below) in one of its windows, while it is
    // active already: the window system may restack the frame a little
    // later without a message to it.
    bRestacked = true;
  } else if (message == WM_PARENTNOTIFY) {
    const UINT nEvent = LOWORD(wParam);
    bRestacked = nEvent == WM_LBUTTONDOWN || nEvent == WM_RBUTTONDOWN || nEvent == WM_MBUTTONDOWN ||
                 nEvent == WM_XBUTTONDOWN;
  } else if (message == WM_WINDOWPOSCHANGED && lParam != 0) {
    const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
    bRestacked = (pPos->flags & SWP_NOZORDER) == 0 || (pPos->flags & SWP_SHOWWINDOW) != 0;
  }
  if (!bRestacked || m_bRaisingOwned || (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0) return false;
  // Lifting the owned windows never moves the owner, but a window system
  // may answer with more messages to it; they lift nothing more.
  m_bRaisingOwned = true;
  RaiseOwnedWindows(hWnd);
  m_bRaisingOwned = false;
  WatchOwnedOrder(false);
  return false;
}
