// CExtMenuTrackingState, and the two thread hooks through which the tracked
// menu sees the thread's input (CExtPopupMenuWnd::MouseHookProc and
// CExtPopupMenuWnd::KeyboardHookProc).

#include "uilib/menus/CExtMenuTrackingState.h"

#include <cstdlib>

#include "classlib/AfxCore.h"
#include "classlib/CException.h"
#include "classlib/CWinApp.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// No exception may unwind through the system's hook frames.
void ReportHookException(CException* pException) {
  AfxProcessWndProcException(pException, NULL);
  pException->Delete();
}

void ReportUnknownHookException() {
  AfxCoreMessageBox("An unexpected error occurred; the operation was not completed.",
                    MB_OK | MB_ICONEXCLAMATION);
}

bool IsButtonMessage(UINT nMessage) {
  return (nMessage >= WM_LBUTTONDOWN && nMessage <= WM_MBUTTONDBLCLK) ||
         (nMessage >= WM_NCLBUTTONDOWN && nMessage <= WM_NCMBUTTONDBLCLK);
}

bool IsLive(const CWnd* pWnd) {
  return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && ::IsWindow(pWnd->GetSafeHwnd());
}

// The window with the keyboard focus is an in-place control inside a menu.
bool IsFocusInsideMenu() {
  HWND hWndFocus = ::GetFocus();
  if (hWndFocus == NULL || (::GetWindowLongPtrA(hWndFocus, GWL_STYLE) & WS_CHILD) == 0)
    return false;
  CWnd* pWndParent = CWnd::FromHandlePermanent(::GetParent(hWndFocus));
  return pWndParent != NULL && pWndParent->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
}

}  // namespace

// CExtMenuTrackingState ------------------------------------------------------------

CExtMenuTrackingState::CExtMenuTrackingState()
    : m_nFlags(0),
      m_pSharedTip(NULL),
      m_pTopMenu(NULL),
      m_pKeyboardFocusPopup(NULL),
      m_pAnimatingPopup(NULL),
      m_hHookMouse(NULL),
      m_hHookKeyboard(NULL),
      m_pResultCmdID(NULL),
      m_nHookDepth(0),
      m_nClosingRelease(0),
      m_hWndClosingPress(NULL) {}

CExtMenuTrackingState::~CExtMenuTrackingState() {
  // At program exit the windows are normally gone already; a popup or a tip
  // whose handle is stale only has its object left to delete.
  CExtPopupMenuWnd* pTop = m_pTopMenu;
  if (pTop != NULL && !::IsWindow(pTop->GetSafeHwnd())) pTop->m_hWnd = NULL;
  m_nClosingRelease = 0;
  Reset();
  if (m_pSharedTip != NULL) {
    if (::IsWindow(m_pSharedTip->GetSafeHwnd()))
      m_pSharedTip->DestroyWindow();
    else
      m_pSharedTip->m_hWnd = NULL;
    delete m_pSharedTip;
    m_pSharedTip = NULL;
  }
}

CExtPopupMenuWnd* CExtMenuTrackingState::GetKeyboardFocusPopup() const {
  return IsVacant() ? NULL : m_pKeyboardFocusPopup;
}

CExtPopupMenuWnd* CExtMenuTrackingState::GetAnimatingPopup() const {
  return IsVacant() ? NULL : m_pAnimatingPopup;
}

CExtPopupMenuTipWnd* CExtMenuTrackingState::GetSharedTip() {
  if (m_pSharedTip == NULL) m_pSharedTip = new CExtPopupMenuTipWnd;
  return m_pSharedTip;
}

void CExtMenuTrackingState::SetTrackedMenu(CExtPopupMenuWnd* pPopup) {
  if (m_pTopMenu != NULL) {
    if (m_pTopMenu == pPopup) return;
    Reset();
  }
  if (pPopup == NULL) return;
  // A menu opened by the press that closed the last one decides about that
  // press's release by its own rules.
  m_nClosingRelease = 0;
  m_hWndClosingPress = NULL;
  m_pTopMenu = pPopup;
  InstallHooks();
}

void CExtMenuTrackingState::InstallHooks() {
  // A hook that cannot be installed stays NULL; the next tracked menu tries
  // again.
  const DWORD dwThreadId = ::GetCurrentThreadId();
  if (m_hHookMouse == NULL)
    m_hHookMouse =
        ::SetWindowsHookExA(WH_MOUSE, &CExtPopupMenuWnd::MouseHookProc, NULL, dwThreadId);
  if (m_hHookKeyboard == NULL)
    m_hHookKeyboard =
        ::SetWindowsHookExA(WH_KEYBOARD, &CExtPopupMenuWnd::KeyboardHookProc, NULL, dwThreadId);
}

void CExtMenuTrackingState::RemoveHooks() {
  // The mouse hook waits for the release of the press that closed the menu.
  if (m_hHookMouse != NULL && m_nClosingRelease == 0) {
    ::UnhookWindowsHookEx(m_hHookMouse);
    m_hHookMouse = NULL;
  }
  if (m_hHookKeyboard != NULL) ::UnhookWindowsHookEx(m_hHookKeyboard);
  m_hHookKeyboard = NULL;
}

void CExtMenuTrackingState::ExpectClosingRelease(UINT nReleaseMessage, HWND hWndPressed) {
  m_nClosingRelease = nReleaseMessage;
  m_hWndClosingPress = hWndPressed;
}

void CExtMenuTrackingState::ForgetClosingRelease() {
  m_nClosingRelease = 0;
  m_hWndClosingPress = NULL;
  if (IsVacant() && !IsResetting()) RemoveHooks();
}

void CExtMenuTrackingState::Reset() {
  if (IsResetting()) return;
  if (m_pSharedTip != NULL) m_pSharedTip->Hide();
  m_nFlags |= FLAG_RESETTING;
  m_pKeyboardFocusPopup = NULL;
  m_pAnimatingPopup = NULL;
  m_pResultCmdID = NULL;
  CExtPopupMenuWnd* pTop = m_pTopMenu;
  if (pTop != NULL) {
    if (pTop->IsFadeOutEnabled()) {
      // Its fade timer destroys and deletes it. A menu closed from outside
      // (a click elsewhere, a cancel) has not started fading yet: it starts
      // now, or, when it has no visible window to fade, goes at once.
      if (!pTop->IsFadingOut() && !pTop->StartFadeOutChain()) {
        pTop->DestroyAndDelete();
      }
    } else {
      pTop->DestroyAndDelete();
    }
    m_pTopMenu = NULL;
  }
  RemoveHooks();
  m_nFlags &= BYTE(~FLAG_RESETTING);
}

void CExtMenuTrackingState::ForgetPopup(const CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return;
  if (m_pKeyboardFocusPopup == pPopup) m_pKeyboardFocusPopup = NULL;
  if (m_pAnimatingPopup == pPopup) m_pAnimatingPopup = NULL;
  if (m_pTopMenu == pPopup) {
    m_pTopMenu = NULL;
    m_pResultCmdID = NULL;
    if (!IsResetting()) RemoveHooks();
  }
}

// The thread hooks ----------------------------------------------------------------

namespace {

// What a hook decided about one message.
enum HookVerdict { HOOK_PASS_ON, HOOK_EAT };

// Counts the hook calls in progress.
class HookDepthScope {
 public:
  explicit HookDepthScope(INT& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
  ~HookDepthScope() { --m_nDepth; }
  HookDepthScope(const HookDepthScope&) = delete;
  HookDepthScope& operator=(const HookDepthScope&) = delete;

 private:
  INT& m_nDepth;
};

// A tear-off drag sees moves, presses and releases (not double-clicks) and
// the wheel before the menu does.
bool OfferToTearOff(UINT nMessage, MOUSEHOOKSTRUCT* pMHS) {
  CExtPopupMenuWnd::TEAROFFNOTIFICATON* pTearOff = CExtPopupMenuWnd::TEAROFFNOTIFICATON::g_pCurrent;
  if (pTearOff == NULL) return false;
  switch (nMessage) {
    case WM_MOUSEMOVE:
      return pTearOff->OnHookMouseMove(nMessage, pMHS->pt);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      return pTearOff->OnHookMouseClick(nMessage, pMHS->pt);
    case WM_MOUSEWHEEL:
      return pTearOff->OnHookMouseWheel(nMessage, pMHS);
    default:
      return false;
  }
}

// A press (client or non-client, double clicks too) of the button whose
// client release is nRelease.
bool IsPressOf(UINT nMessage, UINT nRelease) {
  switch (nRelease) {
    case WM_LBUTTONUP:
      return nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONDBLCLK ||
             nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCLBUTTONDBLCLK;
    case WM_RBUTTONUP:
      return nMessage == WM_RBUTTONDOWN || nMessage == WM_RBUTTONDBLCLK ||
             nMessage == WM_NCRBUTTONDOWN || nMessage == WM_NCRBUTTONDBLCLK;
    default:
      return nMessage == WM_MBUTTONDOWN || nMessage == WM_MBUTTONDBLCLK ||
             nMessage == WM_NCMBUTTONDOWN || nMessage == WM_NCMBUTTONDBLCLK;
  }
}

// That button's release, client or non-client.
bool IsReleaseOf(UINT nMessage, UINT nRelease) {
  return nMessage == nRelease || nMessage == nRelease - WM_LBUTTONUP + WM_NCLBUTTONUP;
}

UINT ReleaseOfPress(UINT nPress) {
  switch (nPress) {
    case WM_LBUTTONDOWN: return WM_LBUTTONUP;
    case WM_RBUTTONDOWN: return WM_RBUTTONUP;
    case WM_MBUTTONDOWN: return WM_MBUTTONUP;
    default: return 0;
  }
}

// The release of a press that closed the menu from outside. True: eaten.
// Posted, the cancel comes after the press even when the release was taken
// from the queue before the press had been handled.
bool TakeClosingRelease(CExtMenuTrackingState& state, UINT nMessage) {
  const UINT nRelease = state.GetClosingRelease();
  if (nRelease == 0) return false;
  if (IsPressOf(nMessage, nRelease)) {
    // A new press of that button: its release was lost (it went to another
    // program's window).
    state.ForgetClosingRelease();
    return false;
  }
  if (!IsReleaseOf(nMessage, nRelease)) return false;
  const HWND hWndPressed = state.GetClosingPressWindow();
  state.ForgetClosingRelease();
  // Deviation: the window that took the press gets no release, so it cancels the press instead.
  if (hWndPressed != NULL && ::IsWindow(hWndPressed))
    ::PostMessageA(hWndPressed, WM_CANCELMODE, 0, 0);
  return true;
}

HookVerdict OnMouseHook(UINT nMessage, MOUSEHOOKSTRUCT* pMHS) {
  if (OfferToTearOff(nMessage, pMHS)) return HOOK_EAT;
  CExtMenuTrackingState& state = CExtPopupMenuWnd::g_TrackingState;
  if (IsButtonMessage(nMessage) && TakeClosingRelease(state, nMessage)) return HOOK_EAT;
  if (state.IsVacant() || state.IsResetting()) return HOOK_PASS_ON;
  CExtPopupMenuWnd* pFocus = state.GetKeyboardFocusPopup();
  // Every mouse message is eaten while a tracked menu has no live popup to
  // take it.
  if (!IsLive(pFocus)) return HOOK_EAT;
  const HWND hWndFocus = pFocus->GetSafeHwnd();
  POINT ptClient = pMHS->pt;
  ::ScreenToClient(hWndFocus, &ptClient);
  bool bNoEat = false;

  if (nMessage == WM_MOUSEMOVE)
    return pFocus->OnHookMouseMove(nMessage, ptClient.x, ptClient.y, bNoEat) ? HOOK_EAT
                                                                           : HOOK_PASS_ON;
  if (nMessage == WM_MOUSEWHEEL) {
    if (pFocus->OnHookMouseWheel(nMessage, pMHS, bNoEat)) return HOOK_EAT;
    return bNoEat ? HOOK_PASS_ON : HOOK_EAT;
  }
  if (!IsButtonMessage(nMessage)) return HOOK_PASS_ON;

  // A click on a caption or a system-menu box closes the menu and still
  // reaches the frame.
  const HWND hWndUnder = ::WindowFromPoint(pMHS->pt);
  if (hWndUnder != NULL) {
    const LRESULT nHit =
        ::SendMessageA(hWndUnder, WM_NCHITTEST, 0, MAKELPARAM(pMHS->pt.x, pMHS->pt.y));
    if (nHit == HTCAPTION || nHit == HTSYSMENU) {
      CExtToolControlBar::CancelAllButtonTracking();
      CExtPopupMenuWnd::CancelMenuTracking();
      return HOOK_PASS_ON;
    }
  }
  if (pFocus->OnHookMouseClick(nMessage, ptClient.x, ptClient.y, bNoEat)) return HOOK_EAT;
  if (!::IsWindow(hWndFocus)) return HOOK_EAT;
  if (bNoEat) return HOOK_PASS_ON;

  // Over any popup of the chain, or over one's own tip: the click is the
  // chain's.
  for (CExtPopupMenuWnd* pPopup = pFocus; pPopup != NULL; pPopup = pPopup->GetParentPopup()) {
    if (pPopup->GetSafeHwnd() == NULL) continue;
    POINT pt = pMHS->pt;
    ::ScreenToClient(pPopup->GetSafeHwnd(), &pt);
    if (pPopup->IsPointInWindow(pt.x, pt.y)) return HOOK_EAT;
    const HWND hWndTip = pPopup->GetOwnTipHwnd();
    if (hWndTip != NULL && hWndUnder != NULL &&
        (hWndUnder == hWndTip || ::IsChild(hWndTip, hWndUnder)))
      return HOOK_EAT;
  }

  // Outside the whole chain: the menu closes.
  CExtPopupMenuWnd* pTop = state.GetTopMenu();
  if (pTop == NULL) {
    state.Reset();
    return HOOK_PASS_ON;
  }
  // Its release, which comes after tracking has ended, is eaten too; the
  // wait is set first so that the reset keeps the mouse hook for it.
  if (CExtPopupMenuWnd::g_bSwallowClosingMouseMessage != 0 && ReleaseOfPress(nMessage) != 0)
    state.ExpectClosingRelease(ReleaseOfPress(nMessage), pMHS->hwnd);
  pTop->MarkClosingChain();
  pTop->DestroyPopupChain(false);
  switch (nMessage) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      return HOOK_PASS_ON;
    default:
      return CExtPopupMenuWnd::g_bSwallowClosingMouseMessage != 0 ? HOOK_EAT : HOOK_PASS_ON;
  }
}

HookVerdict OnKeyboardHook(UINT nVirtualKey, LPARAM lParam) {
  if (CExtPopupMenuWnd::TEAROFFNOTIFICATON* pTearOff =
          CExtPopupMenuWnd::TEAROFFNOTIFICATON::g_pCurrent) {
    if (pTearOff->OnHookKeyboard(nVirtualKey, UINT(LOWORD(lParam)), UINT(HIWORD(lParam))))
      return HOOK_EAT;
  }
  CExtMenuTrackingState& state = CExtPopupMenuWnd::g_TrackingState;
  const bool bKeyUp = (lParam & 0x80000000) != 0;
  CExtPopupMenuWnd* pFocus = state.GetKeyboardFocusPopup();
  if (!state.IsVacant() && !state.IsResetting() && IsLive(pFocus)) {
    // Key releases never reach a window while a menu is tracked.
    if (bKeyUp) return HOOK_EAT;
    const int nNow = int(::GetTickCount());
    if (std::abs(nNow - CExtPopupMenuWnd::g_nLastKeyClock) <
            CExtPopupMenuWnd::g_nKeyRepeatMinTime &&
        !IsFocusInsideMenu())
      return HOOK_EAT;
    CExtPopupMenuWnd::g_nLastKeyClock = nNow;
    bool bNoEat = false;
    if (pFocus->OnHookKeyboard(nVirtualKey, UINT(LOWORD(lParam)), UINT(HIWORD(lParam)), bNoEat))
      return HOOK_EAT;
    return bNoEat ? HOOK_PASS_ON : HOOK_EAT;
  }
  if (CExtToolControlBar::g_bButtonMenuOpen) return HOOK_EAT;
  if (!CExtPopupMenuWnd::IsKeyModifierActive(lParam)) return HOOK_EAT;
  if (!bKeyUp) return HOOK_EAT;
  CExtPopupMenuWnd::CancelMenuTracking();
  return HOOK_PASS_ON;
}

}  // namespace

LRESULT CALLBACK CExtPopupMenuWnd::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    HookDepthScope depth(g_TrackingState.m_nHookDepth);
    try {
      if (OnMouseHook(UINT(wParam), reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam)) == HOOK_EAT)
        return 1;
    } catch (CException* pException) {
      ReportHookException(pException);
    } catch (...) {
      ReportUnknownHookException();
    }
  }
  return ::CallNextHookEx(g_TrackingState.m_hHookMouse, nCode, wParam, lParam);
}

// Only a message that is being removed from the queue is acted on: a peek
// that leaves it there sees it again when it is taken.
LRESULT CALLBACK CExtPopupMenuWnd::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    HookDepthScope depth(g_TrackingState.m_nHookDepth);
    try {
      if (OnKeyboardHook(UINT(wParam), lParam) == HOOK_EAT) return 1;
    } catch (CException* pException) {
      ReportHookException(pException);
    } catch (...) {
      ReportUnknownHookException();
    }
  }
  return ::CallNextHookEx(g_TrackingState.m_hHookKeyboard, nCode, wParam, lParam);
}
