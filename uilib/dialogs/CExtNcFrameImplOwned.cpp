// CExtNcFrameImpl: the windows a frame owns stay above it.
//
// The platform's rule is that an owned window is always above its owner.
// Some window systems do not keep it: without a window manager, showing or
// activating the owner can put it over the floating panes, the customize
// form and the other tool windows it owns, and raising the owner again only
// lifts the owned windows that are still above it. Such a system may also
// restack the owner once more while it handles its own follow-up of an
// activation or of a mouse press, after every message the owner is sent
// about it. The frame therefore lifts the windows it owns itself: at once
// when its activation or stacking changes or a press reaches it, and from a
// short watch until the order has held.

#include <vector>

#include "uilib/dialogs/CExtNcFrameImpl.h"

namespace {

// Ownership chains are short; the bound guards against a cycle.
constexpr int kMaxOwnerDepth = 32;
// The watch looks every kWatchElapse milliseconds and ends after
// kQuietTicks looks in a row found nothing to lift.
constexpr UINT kWatchElapse = 40;
constexpr BYTE kQuietTicks = 6;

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

bool CExtNcFrameImpl::KeepOwnedWindowsAbove(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return false;
  if (message == WM_TIMER && wParam == OWNED_ORDER_TIMER_ID) {
    if (RaiseOwnedWindows(hWnd))
      m_nOwnedOrderTicks = kQuietTicks;
    else if (m_nOwnedOrderTicks > 0)
      --m_nOwnedOrderTicks;
    if (m_nOwnedOrderTicks == 0) ::KillTimer(hWnd, OWNED_ORDER_TIMER_ID);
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
  m_nOwnedOrderTicks = kQuietTicks;
  ::SetTimer(hWnd, OWNED_ORDER_TIMER_ID, kWatchElapse, NULL);
  return false;
}
