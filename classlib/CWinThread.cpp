// CWinThread: the message loop with idle processing, and the thread-level
// message helpers the modal loops share.
#include "classlib/CWinApp.h"

#include "classlib/CHandleMap.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(FALSE), m_hThread(NULL),
      m_nThreadID(::GetCurrentThreadId()) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == NULL)
    pState->m_pCurrentWinThread = this;
}

CWinThread::~CWinThread() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == this)
    pState->m_pCurrentWinThread = NULL;
}

MSG& CWinThread::GetCurrentMessageRef() { return AfxGetThreadState()->m_msgCur; }

CWnd* CWinThread::GetMainWnd() {
  if (m_pActiveWnd != NULL)
    return m_pActiveWnd;
  return m_pMainWnd;
}

BOOL CWinThread::InitInstance() { return FALSE; }
int CWinThread::ExitInstance() { return (int)GetCurrentMessageRef().wParam; }
BOOL CWinThread::ProcessMessageFilter(int, LPMSG) { return FALSE; }

int CWinThread::Run() {
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  MSG& msgCur = GetCurrentMessageRef();
  for (;;) {
    while (bIdle && !::PeekMessageA(&msgCur, NULL, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(lIdleCount++))
        bIdle = FALSE;
    }
    do {
      if (!PumpMessage())
        return ExitInstance();
      if (IsIdleMessage(&msgCur)) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessageA(&msgCur, NULL, 0, 0, PM_NOREMOVE));
  }
}

namespace {

// Translation of one message: the windows from the target up to the main
// window, then the main window for messages of other top-level windows
// (modeless dialogs get the main window's accelerators).
BOOL InternalPreTranslateMessage(CWinThread* pThread, MSG* pMsg) {
  CWnd* pMainWnd = pThread != NULL ? pThread->GetMainWnd() : AfxGetMainWnd();
  if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
    return TRUE;
  if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMsg->hwnd != NULL) {
    HWND hWndTop = pMsg->hwnd;
    while ((::GetWindowLongPtrA(hWndTop, GWL_STYLE) & WS_CHILD) && ::GetParent(hWndTop) != NULL)
      hWndTop = ::GetParent(hWndTop);
    if (hWndTop != pMainWnd->m_hWnd && ::IsWindow(pMainWnd->m_hWnd))
      return pMainWnd->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

BOOL InternalPumpMessage() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  MSG& msg = pState->m_msgCur;
  if (pState->m_bMsgCurTaken) {
    // Cleared before the dispatch, so that a loop nested in it takes its own.
    pState->m_bMsgCurTaken = false;
    if (msg.message == WM_QUIT)
      return FALSE;
  } else if (!::GetMessageA(&msg, NULL, 0, 0)) {
    return FALSE;
  }
  if (msg.message != WM_KICKIDLE && !AfxPreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

}  // namespace

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) { return InternalPreTranslateMessage(this, pMsg); }

BOOL CWinThread::PumpMessage() { return InternalPumpMessage(); }

BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    // Command UI of the main window and its descendants.
    CWnd* pMainWnd = m_pMainWnd;
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && ::IsWindowVisible(pMainWnd->m_hWnd)) {
      AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
      pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
    }
  } else {
    AfxDeleteTempMaps();
  }
  return lCount < 1;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // A mouse move to where the mouse already was starts no new idle period.
  if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
    if (pState->m_nMsgLast == pMsg->message && pState->m_ptCursorLast.x == pMsg->pt.x &&
        pState->m_ptCursorLast.y == pMsg->pt.y)
      return FALSE;
    pState->m_ptCursorLast = pMsg->pt;
    pState->m_nMsgLast = pMsg->message;
    return TRUE;
  }
  // Paint and the caret blink's system timer neither.
  return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

// Thread-level helpers -----------------------------------------------------------

CWinThread* AFXAPI AfxGetThread() { return AfxGetThreadState()->m_pCurrentWinThread; }

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL)
    return pThread->PreTranslateMessage(pMsg);
  return InternalPreTranslateMessage(NULL, pMsg);
}

BOOL AFXAPI AfxPumpMessage() {
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL)
    return pThread->PumpMessage();
  return InternalPumpMessage();
}

BOOL AFXAPI AfxPumpTakenMessage(const MSG& msgTaken) {
  // A copy: the caller may hand in the current message itself.
  const MSG msg = msgTaken;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  pState->m_msgCur = msg;
  pState->m_bMsgCurTaken = true;
  const BOOL bGoOn = AfxPumpMessage();
  if (!pState->m_bMsgCurTaken) return bGoOn;
  // An override that took a message of its own, not through the base: the
  // one handed in is pumped all the same, never lost. A quit request the
  // override met stays the current message, for its code.
  const MSG msgOwn = pState->m_msgCur;
  pState->m_msgCur = msg;
  const BOOL bTakenGoesOn = InternalPumpMessage();
  if (!bGoOn) pState->m_msgCur = msgOwn;
  return bGoOn && bTakenGoesOn;
}

BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg) {
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL)
    return pThread->IsIdleMessage(pMsg);
  return pMsg->message != WM_PAINT && pMsg->message != 0x0118 &&
         pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_NCMOUSEMOVE;
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }
