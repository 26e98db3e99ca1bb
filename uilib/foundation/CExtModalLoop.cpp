#include "uilib/foundation/CExtModalLoop.h"

#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

CExtModalLoop::CExtModalLoop()
    : m_hWndCapture(NULL),
      m_hWndWatched(NULL),
      m_pCancelRules(NULL),
      m_nCancelRules(0),
      m_bRunIdle(false),
      m_dwWaitTimeout(INFINITE),
      m_bCaptured(false),
      m_nQuitCode(0) {}

bool CExtModalLoop::Pump(const MSG& msg, int* pnQuitCode) {
  // The thread's pump gets the message taken here, so that an
  // application's PumpMessage override still runs round every message the
  // loops dispatch; its own pump would take the first message by then, and
  // could block where one of the menu's hooks eats it.
  if (msg.message != WM_QUIT && AfxPumpTakenMessage(msg)) return true;
  const MSG& msgQuit = msg.message == WM_QUIT ? msg : AfxGetThreadState()->m_msgCur;
  if (pnQuitCode != NULL) *pnQuitCode = int(msgQuit.wParam);
  return false;
}

bool CExtModalLoop::PumpOne(int* pnQuitCode, bool* pbTaken) {
  if (pbTaken != NULL) *pbTaken = true;
  MSG msg;
  if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    if (pbTaken != NULL) *pbTaken = false;
    return true;
  }
  return Pump(msg, pnQuitCode);
}

bool CExtModalLoop::PeekRemove(MSG* pMsg, HWND hWnd, UINT nFirst, UINT nLast) {
  if (!::PeekMessageA(pMsg, hWnd, nFirst, nLast, PM_REMOVE)) return false;
  const bool bAll = nFirst == 0 && nLast == 0;
  if (pMsg->message != WM_QUIT || bAll || (nFirst <= WM_QUIT && WM_QUIT <= nLast)) return true;
  ::PostQuitMessage(int(pMsg->wParam));
  return false;
}

bool CExtModalLoop::RemoveLookedAt(const MSG& msgLookedAt, MSG* pMsg) {
  // A message without a window (a thread timer) is taken by its kind alone:
  // the window system finds no thread timer for the marker that asks for
  // windowless messages only. So is one whose window went meanwhile (an
  // editor closed by the filter's handling of its Enter key): the key is
  // the focus window's now.
  const HWND hWnd = msgLookedAt.hwnd != NULL && ::IsWindow(msgLookedAt.hwnd) ? msgLookedAt.hwnd : NULL;
  // The empty range of WM_NULL would stand for every message.
  if (msgLookedAt.message != WM_NULL && PeekRemove(pMsg, hWnd, msgLookedAt.message, msgLookedAt.message))
    return true;
  // Not reached by its window and kind (WM_NULL, or a message that a hook of
  // the thread rewrites as it is peeked): it is taken as the first message
  // while the first is still the one looked at, and is gone otherwise.
  MSG msgFirst;
  if (!::PeekMessageA(&msgFirst, NULL, 0, 0, PM_NOREMOVE) || msgFirst.hwnd != msgLookedAt.hwnd ||
      msgFirst.message != msgLookedAt.message || msgFirst.wParam != msgLookedAt.wParam ||
      msgFirst.lParam != msgLookedAt.lParam || msgFirst.time != msgLookedAt.time)
    return false;
  return PeekRemove(pMsg, NULL, 0, 0);
}

bool CExtModalLoop::PumpLookedAt(const MSG& msgLookedAt, int* pnQuitCode) {
  MSG msg;
  // Gone meanwhile (a paint validated by a sent message, a timer killed, a
  // message pumped by a loop nested in the filter) or the quit request
  // (posted again by PeekRemove): nothing is pumped then, and the loop looks
  // again, for the first message now is one the filter has not seen.
  if (!RemoveLookedAt(msgLookedAt, &msg)) return true;
  return Pump(msg, pnQuitCode);
}

void CExtModalLoop::RunIdle(bool bStopOnMessage) {
  CWinThread* pThread = AfxGetThread();
  if (pThread == NULL) return;
  MSG msg;
  for (LONG nCount = 0; pThread->OnIdle(nCount); ++nCount) {
    if (bStopOnMessage && ::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) break;
  }
}

CExtModalLoop::Result CExtModalLoop::End(Result nResult) {
  if (nResult == RESULT_QUIT && m_fnCancel) m_fnCancel();
  if (m_bCaptured && m_hWndCapture != NULL && ::GetCapture() == m_hWndCapture)
    ::ReleaseCapture();
  m_bCaptured = false;
  // The quit request belongs to the loop outside: it goes back once.
  if (nResult == RESULT_QUIT) ::PostQuitMessage(m_nQuitCode);
  return nResult;
}

CExtModalLoop::Result CExtModalLoop::Run() {
  m_nQuitCode = 0;
  m_bCaptured = false;
  const HWND hWndWatched = m_hWndWatched != NULL ? m_hWndWatched : m_hWndCapture;
  if (m_hWndCapture != NULL) {
    if (!::IsWindow(m_hWndCapture)) return RESULT_WINDOW_GONE;
    if (::GetCapture() != m_hWndCapture) ::SetCapture(m_hWndCapture);
    m_bCaptured = true;
  }
  // The idle handler runs once each time the queue runs empty.
  const bool bAnyIdle = m_bRunIdle || bool(m_fnIdle);
  bool bIdleDue = bAnyIdle;
  for (;;) {
    if (hWndWatched != NULL && !::IsWindow(hWndWatched)) return End(RESULT_WINDOW_GONE);
    if (m_fnTracking && !m_fnTracking()) return End(RESULT_ENDED);
    if (m_hWndCapture != NULL && ::GetCapture() != m_hWndCapture)
      return End(RESULT_CAPTURE_LOST);

    // Wait
    MSG msg;
    if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
      if (bIdleDue) {
        bIdleDue = false;
        if (m_fnIdle) m_fnIdle();
        if (m_bRunIdle) RunIdle(true);
        continue;
      }
      if (m_dwWaitTimeout == INFINITE)
        ::WaitMessage();
      else
        ::MsgWaitForMultipleObjectsEx(0, NULL, m_dwWaitTimeout, QS_ALLINPUT,
                                      MWMO_INPUTAVAILABLE);
      continue;
    }
    if (msg.message == WM_QUIT) {
      ::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE);
      m_nQuitCode = int(msg.wParam);
      return End(RESULT_QUIT);
    }

    // Cancel list
    bool bCancelled = false;
    for (size_t i = 0; i < m_nCancelRules && !bCancelled; ++i) {
      const CANCEL_RULE& rule = m_pCancelRules[i];
      if (msg.message < rule.m_nFirst || msg.message > rule.m_nLast) continue;
      if (rule.m_bRemove) {
        MSG msgDropped;
        RemoveLookedAt(msg, &msgDropped);
      }
      bCancelled = true;
    }
    if (bCancelled) return End(RESULT_CANCELLED);

    // The caller's own messages
    bIdleDue = bAnyIdle;
    const Verdict nVerdict = m_fnFilter ? m_fnFilter(msg) : VERDICT_PUMP;
    switch (nVerdict) {
      case VERDICT_TAKEN:
        continue;
      case VERDICT_REMOVE:
      case VERDICT_END: {
        MSG msgDropped;
        RemoveLookedAt(msg, &msgDropped);
        if (nVerdict == VERDICT_END) return End(RESULT_ENDED);
        continue;
      }
      case VERDICT_END_KEEP:
        return End(RESULT_ENDED);
      case VERDICT_PUMP:
      case VERDICT_END_PUMP:
        if (!PumpLookedAt(msg, &m_nQuitCode)) return End(RESULT_QUIT);
        if (nVerdict == VERDICT_END_PUMP) return End(RESULT_ENDED);
        continue;
    }
  }
}
