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
// restacks a window only when a move puts it first in the platform's order
// of shown windows, so the owned windows go on top again after such a
// change, each with a real move. Activating the owner may also put it over
// them in the platform's order, and change their order among themselves;
// raising the owner again only lifts the owned windows that are still
// above it; and such a system may restack the owner once more while it
// handles its own follow-up of an activation or of a mouse press.
//
// The frame therefore watches its owned windows itself, on every window
// system: at once when its activation or stacking changes or a press
// reaches it, and from a short watch of a bounded number of looks until
// the order has held. Where the platform keeps its rule (the system's own
// window manager), the watch finds nothing below the frame, and its lift,
// which runs only for the frame that is the active window of the
// foreground, moves the owned windows to where they already are: on top of
// the windows that are not topmost, the last active one uppermost. It is
// the X11 driver without a window manager that the lift is for.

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
// The owned windows a frame remembers by their activation.
constexpr size_t kLastActiveKept = 16;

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

bool IsTopmost(HWND hWnd) { return (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The shown topmost windows of this program (its menus and tips, with their
// shadows), from the top down. Other programs' topmost windows (a task bar)
// are not counted: the lift never moves them.
std::vector<HWND> ShownTopmostWindows() {
  std::vector<HWND> windows;
  const DWORD dwProcessId = ::GetCurrentProcessId();
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && IsTopmost(hWnd); hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwOwnerProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwOwnerProcessId);
    if (dwOwnerProcessId == dwProcessId && ::IsWindowVisible(hWnd)) windows.push_back(hWnd);
  }
  return windows;
}

bool IsOwnedBy(HWND hWnd, HWND hWndOwner) {
  for (int nDepth = 0; hWnd != NULL && nDepth < kMaxOwnerDepth; ++nDepth) {
    hWnd = ::GetWindow(hWnd, GW_OWNER);
    if (hWnd == hWndOwner) return true;
  }
  return false;
}

// The owned windows (top-down) in the order they are to have: the last
// active first, the others after them in the order they had, and each
// directly or indirectly owned window above the window that owns it, as
// the platform's rule has it.
std::vector<HWND> OrderedByActivation(const std::vector<HWND>& owned, const std::vector<HWND>& lastActive) {
  std::vector<HWND> ranked(owned);
  const auto rank = [&](HWND hWnd) {
    return size_t(std::find(lastActive.begin(), lastActive.end(), hWnd) - lastActive.begin());
  };
  std::stable_sort(ranked.begin(), ranked.end(), [&](HWND a, HWND b) { return rank(a) < rank(b); });
  std::vector<HWND> ordered;
  // A window goes in after the windows it owns, which go in their own
  // ranked order.
  const auto place = [&](HWND hWnd, const auto& self, int nDepth) -> void {
    if (nDepth > kMaxOwnerDepth || std::find(ordered.begin(), ordered.end(), hWnd) != ordered.end()) return;
    for (HWND hWndOwned : ranked)
      if (::GetWindow(hWndOwned, GW_OWNER) == hWnd) self(hWndOwned, self, nDepth + 1);
    ordered.push_back(hWnd);
  };
  for (HWND hWnd : ranked) place(hWnd, place, 0);
  return ordered;
}

// Windows let go of their owners for a few moves and given back to them.
// The platform moves the shown windows that a window owns along with it,
// above it, so that a move of it to the top never puts it first, and the
// driver does not restack it; and it keeps an owned window topmost for good
// once it was.
class OwnersLetGo {
 public:
  OwnersLetGo() = default;
  ~OwnersLetGo() {
    for (auto it = m_owners.rbegin(); it != m_owners.rend(); ++it)
      if (::IsWindow(it->first)) ::SetWindowLongPtr(it->first, GWLP_HWNDPARENT, it->second);
  }
  OwnersLetGo(const OwnersLetGo&) = delete;
  OwnersLetGo& operator=(const OwnersLetGo&) = delete;
  void LetGo(HWND hWnd) {
    for (const auto& entry : m_owners)
      if (entry.first == hWnd) return;
    m_owners.emplace_back(hWnd, ::GetWindowLongPtr(hWnd, GWLP_HWNDPARENT));
    ::SetWindowLongPtr(hWnd, GWLP_HWNDPARENT, 0);
  }
  // The shown windows the window owns.
  void LetGoOwnedBy(HWND hWndOwner) {
    std::vector<HWND> owned;
    for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
      if (::GetWindow(hWnd, GW_OWNER) == hWndOwner && ::IsWindowVisible(hWnd)) owned.push_back(hWnd);
    for (HWND hWnd : owned) LetGo(hWnd);
  }

 private:
  std::vector<std::pair<HWND, LONG_PTR>> m_owners;
};

}  // namespace

bool CExtNcFrameImpl::RaiseOwnedWindows(HWND hWndOwner) {
  if (hWndOwner == NULL || !::IsWindow(hWndOwner) || !::IsWindowVisible(hWndOwner)) return false;
  // The shown windows it owns that lie below it, from the top down. Topmost
  // windows are above it anyway.
  std::vector<HWND> below;
  for (HWND hWnd = ::GetWindow(hWndOwner, GW_HWNDNEXT); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWnd) || IsTopmost(hWnd)) continue;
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

bool CExtNcFrameImpl::LiftOwnedWindowsToTop(HWND hWndOwner, const std::vector<HWND>& lastActive) {
  if (hWndOwner == NULL || !::IsWindow(hWndOwner) || !::IsWindowVisible(hWndOwner)) return false;
  RaiseOwnedWindows(hWndOwner);
  // Now all of them lie above the owner: from the top down.
  std::vector<HWND> owned;
  for (HWND hWnd = ::GetWindow(hWndOwner, GW_HWNDFIRST); hWnd != NULL && hWnd != hWndOwner;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    if (::IsWindowVisible(hWnd) && !IsTopmost(hWnd) && IsOwnedBy(hWnd, hWndOwner)) owned.push_back(hWnd);
  if (owned.empty()) return false;
  owned = OrderedByActivation(owned, lastActive);
  const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  const std::vector<HWND> topmost = ShownTopmostWindows();
  if (topmost.empty()) {
    // A window that is first already would not be moved at all: it goes
    // under the owner for a moment, which the screen never shows.
    const HWND hWndLowest = owned.back();
    if (::GetWindow(hWndLowest, GW_HWNDFIRST) == hWndLowest)
      ::SetWindowPos(hWndLowest, hWndOwner, 0, 0, 0, 0, nFlags | SWP_NOREDRAW);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      OwnersLetGo letGo;
      letGo.LetGoOwnedBy(*it);
      ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, nFlags);
    }
    return true;
  }
  // Beside a shown menu or tip of this program each goes first to the top
  // of the topmost band, which the driver restacks; then this program's
  // topmost windows go over them again, the lowest first, so that they keep
  // their order on the screen too; then each goes back to the top of the
  // windows that are not topmost, where the platform's order has it and the
  // driver leaves it.
  OwnersLetGo letGo;
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    letGo.LetGo(*it);
    letGo.LetGoOwnedBy(*it);
    ::SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, nFlags);
  }
  for (auto it = topmost.rbegin(); it != topmost.rend(); ++it)
    if (::IsWindow(*it)) ::SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, nFlags);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) ::SetWindowPos(*it, HWND_NOTOPMOST, 0, 0, 0, 0, nFlags);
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

void CExtNcFrameImpl::LiftOwnedWindowsAfterFocus() {
  const HWND hWnd = GetHostHwnd();
  if (hWnd == NULL || m_bRaisingOwned || (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0 ||
      ::GetForegroundWindow() != hWnd)
    return;
  m_bRaisingOwned = true;
  LiftOwnedWindowsToTop(hWnd, m_lastActiveOwned);
  m_bRaisingOwned = false;
}

void CExtNcFrameImpl::NoteOwnedWindowActivated(HWND hWndOwned) {
  m_lastActiveOwned.erase(std::remove_if(m_lastActiveOwned.begin(), m_lastActiveOwned.end(),
                                         [&](HWND hWnd) { return hWnd == hWndOwned || !::IsWindow(hWnd); }),
                          m_lastActiveOwned.end());
  m_lastActiveOwned.insert(m_lastActiveOwned.begin(), hWndOwned);
  if (m_lastActiveOwned.size() > kLastActiveKept) m_lastActiveOwned.resize(kLastActiveKept);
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
    const HWND hWndTarget = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_SETFOCUS && hWndTarget != NULL) {
      // The focus is about to move into the window: its frame's watch looks
      // once the change is over, after the window system's restack.
      const HWND hWndRoot = ::GetAncestor(hWndTarget, GA_ROOT);
      for (CExtNcFrameImpl* pFrame : watch.frames)
        if (hWndRoot != NULL && pFrame->GetHostHwnd() == hWndRoot) pFrame->WatchOwnedOrder(true);
    } else if (nCode == HCBT_ACTIVATE && hWndTarget != NULL) {
      // The owned window a person turns to goes uppermost at the next lift.
      for (CExtNcFrameImpl* pFrame : watch.frames)
        if (IsOwnedBy(hWndTarget, pFrame->GetHostHwnd())) pFrame->NoteOwnedWindowActivated(hWndTarget);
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
    m_nOwnedOrderLooks = 0;
    LeaveFocusWatch();
    return false;
  }
  if (!m_bFocusWatched && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) == 0) EnterFocusWatch();
  if (message == WM_TIMER && wParam == OWNED_ORDER_TIMER_ID) {
    // Only the frame a person works in goes on top with its windows: a
    // frame in the background never lifts them over another program's.
    bool bMoved = false;
    if (m_bLiftOwnedToTop && ::GetForegroundWindow() == hWnd)
      bMoved = LiftOwnedWindowsToTop(hWnd, m_lastActiveOwned);
    else
      bMoved = RaiseOwnedWindows(hWnd);
    m_bLiftOwnedToTop = false;
    ::SetTimer(hWnd, OWNED_ORDER_TIMER_ID, kWatchElapse, NULL);
    if (bMoved)
      m_nOwnedOrderTicks = kQuietTicks;
    else if (m_nOwnedOrderTicks > 0)
      --m_nOwnedOrderTicks;
    if (m_nOwnedOrderLooks > 0) --m_nOwnedOrderLooks;
    if (m_nOwnedOrderTicks == 0 || m_nOwnedOrderLooks == 0) {
      ::KillTimer(hWnd, OWNED_ORDER_TIMER_ID);
      m_nOwnedOrderLooks = 0;
    }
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
