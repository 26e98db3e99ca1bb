#include "uilib/foundation/CExtHookSpy.h"

#include "uilib/painters/CExtPaintManagerHolder.h"

// ---------------------------------------------------------------------------
// Spy state
// ---------------------------------------------------------------------------

namespace {

typedef CTypedPtrList<CPtrList, CExtHookSpy*> SpyList_t;

struct CSpyState {
  CSpyState()
      : m_list(10),
        m_bListChanged(false),
        m_hHookMouse(NULL),
        m_hHookKeyboard(NULL) {}
  ~CSpyState() { RemoveHooks(); }
  void RemoveHooks() {
    if (m_hHookMouse != NULL) ::UnhookWindowsHookEx(m_hHookMouse);
    if (m_hHookKeyboard != NULL) ::UnhookWindowsHookEx(m_hHookKeyboard);
    m_hHookMouse = NULL;
    m_hHookKeyboard = NULL;
  }
  SpyList_t m_list;
  // Set by every change of the list; a walk restarts at the head when a
  // spy changed the list, so that it never follows a stale position.
  bool m_bListChanged;
  HHOOK m_hHookMouse;
  HHOOK m_hHookKeyboard;
};

// Built when the program starts and destroyed at exit.
CSpyState g_spyState;

LRESULT CALLBACK HookSpyMouseProc(int nCode, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HookSpyKeyboardProc(int nCode, WPARAM wParam, LPARAM lParam);

void InstallSpyHooks(bool bInstall) {
  if (!bInstall) {
    g_spyState.RemoveHooks();
    return;
  }
  const DWORD nThreadId = ::GetCurrentThreadId();
  if (g_spyState.m_hHookMouse == NULL)
    g_spyState.m_hHookMouse =
        ::SetWindowsHookExA(WH_MOUSE, HookSpyMouseProc, NULL, nThreadId);
  if (g_spyState.m_hHookKeyboard == NULL)
    g_spyState.m_hHookKeyboard =
        ::SetWindowsHookExA(WH_KEYBOARD, HookSpyKeyboardProc, NULL, nThreadId);
}

// No exception may unwind through the system's hook frames.
void ReportSpyException(CException* pException) {
  AfxProcessWndProcException(pException, NULL);
  pException->Delete();
}

void ReportUnknownSpyException() {
  AfxCoreMessageBox(
      "An unexpected error occurred; the operation was not completed.",
      MB_OK | MB_ICONEXCLAMATION);
}

// Offers one hooked message to the spies, newest first. When a spy changes
// the list, the walk starts again at the head (so a spy may be offered the
// same message twice). True: a spy ate the message.
template <class OfferFn>
bool WalkSpies(OfferFn fnOffer) {
  g_spyState.m_bListChanged = false;
  POSITION pos = g_spyState.m_list.GetHeadPosition();
  while (pos != NULL) {
    CExtHookSpy* pSpy = g_spyState.m_list.GetNext(pos);
    if (fnOffer(pSpy)) return true;
    if (g_spyState.m_bListChanged) {
      g_spyState.m_bListChanged = false;
      pos = g_spyState.m_list.GetHeadPosition();
    }
  }
  g_spyState.m_bListChanged = false;
  return false;
}

LRESULT CALLBACK HookSpyMouseProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      const MOUSEHOOKSTRUCTEX* pMHS = (const MOUSEHOOKSTRUCTEX*)lParam;
      const UINT nMessage = UINT(wParam);
      bool bEaten = false;
      switch (nMessage) {
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP:
        case WM_NCMBUTTONDOWN:
        case WM_NCMBUTTONUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
          bEaten = WalkSpies([&](CExtHookSpy* pSpy) {
            return pSpy->OnSpyMouseClick(pMHS->hwnd, nMessage, 0, pMHS->pt.x,
                                         pMHS->pt.y);
          });
          break;
        case WM_MOUSEMOVE:
          bEaten = WalkSpies([&](CExtHookSpy* pSpy) {
            return pSpy->OnSpyMouseMove(pMHS->hwnd, 0, pMHS->pt.x, pMHS->pt.y);
          });
          break;
        case WM_MOUSEWHEEL:
          bEaten = WalkSpies([&](CExtHookSpy* pSpy) {
            return pSpy->OnSpyMouseWheel(wParam, pMHS);
          });
          break;
        default:
          // Double clicks and the other mouse messages are not offered.
          break;
      }
      if (bEaten) return 1;
    } catch (CException* pException) {
      ReportSpyException(pException);
    } catch (...) {
      ReportUnknownSpyException();
    }
  }
  return ::CallNextHookEx(g_spyState.m_hHookMouse, nCode, wParam, lParam);
}

LRESULT CALLBACK HookSpyKeyboardProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      const bool bEaten = WalkSpies([&](CExtHookSpy* pSpy) {
        return pSpy->OnSpyKey(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
      });
      if (bEaten) return 1;
    } catch (CException* pException) {
      ReportSpyException(pException);
    } catch (...) {
      ReportUnknownSpyException();
    }
  }
  return ::CallNextHookEx(g_spyState.m_hHookKeyboard, nCode, wParam, lParam);
}

}  // namespace

// ---------------------------------------------------------------------------
// CExtHookSpy
// ---------------------------------------------------------------------------

CExtHookSpy::CExtHookSpy(bool bRegisterNow) {
  if (bRegisterNow) RegisterSpy();
}

CExtHookSpy::~CExtHookSpy() { UnregisterSpy(); }

void CExtHookSpy::RegisterSpy() {
  if (IsSpyRegistered()) return;
  if (g_spyState.m_list.IsEmpty()) InstallSpyHooks(true);
  g_spyState.m_list.AddHead(this);
  g_spyState.m_bListChanged = true;
}

void CExtHookSpy::UnregisterSpy() {
  POSITION pos = g_spyState.m_list.Find(this);
  if (pos == NULL) return;
  g_spyState.m_list.RemoveAt(pos);
  g_spyState.m_bListChanged = true;
  if (g_spyState.m_list.IsEmpty()) InstallSpyHooks(false);
}

bool CExtHookSpy::IsSpyRegistered() const {
  return g_spyState.m_list.Find(const_cast<CExtHookSpy*>(this)) != NULL;
}

bool CExtHookSpy::IsSpyRegistered(const CExtHookSpy* pSpy) {
  return pSpy != NULL && pSpy->IsSpyRegistered();
}

bool CExtHookSpy::AreSpyHooksInstalled() {
  return g_spyState.m_hHookMouse != NULL && g_spyState.m_hHookKeyboard != NULL;
}

bool CExtHookSpy::RunFilters(MSG& msg, e_FilterKind_t eKind) {
  // The wheel run goes on whatever the filters do to the registration.
  const bool bStopWhenUnregistered = (eKind != __FILTER_WHEEL);
  if (FilterAnyMessageFirst(msg)) return true;
  if (bStopWhenUnregistered && !IsSpyRegistered()) return false;
  if (FilterAnyMessageSecond(msg)) return true;
  if (bStopWhenUnregistered && !IsSpyRegistered()) return false;
  bool bEaten = false;
  switch (eKind) {
    case __FILTER_WHEEL:
      bEaten = FilterWheelMessage(msg);
      break;
    case __FILTER_MOVE:
      bEaten = FilterMoveMessage(msg);
      break;
    case __FILTER_CLICK:
      bEaten = FilterClickMessage(msg);
      break;
    case __FILTER_KEY:
      bEaten = FilterKeyMessage(msg);
      break;
  }
  if (bEaten) return true;
  if (bStopWhenUnregistered && !IsSpyRegistered()) return false;
  return FilterAnyMessageLast(msg);
}

bool CExtHookSpy::OnSpyMouseWheel(WPARAM wParam,
                                  const MOUSEHOOKSTRUCTEX* pMHS) {
  (void)wParam;
  if (pMHS == NULL || !g_PaintManager.m_bIsWin2000orLater) return false;
  MSG msg;
  ::memset(&msg, 0, sizeof(msg));
  msg.hwnd = pMHS->hwnd;
  msg.message = WM_MOUSEWHEEL;
  msg.wParam = MAKEWPARAM(0, HIWORD(pMHS->mouseData));
  msg.lParam = MAKELPARAM(pMHS->pt.x, pMHS->pt.y);
  return RunFilters(msg, __FILTER_WHEEL);
}

bool CExtHookSpy::OnSpyMouseMove(HWND hWnd, WPARAM wParam, int x, int y) {
  (void)x;
  (void)y;
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  POINT ptCursor;
  if (!::GetCursorPos(&ptCursor)) return false;
  ::ScreenToClient(hWnd, &ptCursor);
  MSG msg;
  ::memset(&msg, 0, sizeof(msg));
  msg.hwnd = hWnd;
  msg.message = WM_MOUSEMOVE;
  msg.wParam = wParam;
  msg.lParam = MAKELPARAM(ptCursor.x, ptCursor.y);
  msg.pt = ptCursor;
  return RunFilters(msg, __FILTER_MOVE);
}

bool CExtHookSpy::OnSpyMouseClick(HWND hWnd, UINT nMessage, WPARAM wParam,
                                  int x, int y) {
  MSG msg;
  ::memset(&msg, 0, sizeof(msg));
  msg.hwnd = hWnd;
  msg.message = nMessage;
  msg.wParam = wParam;
  msg.lParam = MAKELPARAM(x, y);
  msg.pt.x = x;
  msg.pt.y = y;
  if (hWnd != NULL) ::ScreenToClient(hWnd, &msg.pt);
  return RunFilters(msg, __FILTER_CLICK);
}

bool CExtHookSpy::OnSpyKey(UINT nVirtualKey, UINT nRepeatCount,
                           UINT nKeyFlags) {
  MSG msg;
  ::memset(&msg, 0, sizeof(msg));
  msg.hwnd = ::GetFocus();
  msg.message = (nKeyFlags & 0x8000) != 0 ? WM_KEYUP : WM_KEYDOWN;
  msg.wParam = nVirtualKey;
  msg.lParam = MAKELPARAM(nRepeatCount, nKeyFlags);
  return RunFilters(msg, __FILTER_KEY);
}

bool CExtHookSpy::FilterAnyMessageFirst(MSG&) { return false; }

bool CExtHookSpy::FilterAnyMessageSecond(MSG&) { return false; }

bool CExtHookSpy::FilterAnyMessageLast(MSG&) { return false; }

bool CExtHookSpy::FilterWheelMessage(MSG&) { return false; }

bool CExtHookSpy::FilterMoveMessage(MSG&) { return false; }

bool CExtHookSpy::FilterClickMessage(MSG&) { return false; }

bool CExtHookSpy::FilterKeyMessage(MSG&) { return false; }
