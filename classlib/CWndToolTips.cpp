// CWnd: tool tips of windows that enable them. One tip control per thread
// follows the mouse; the window under it answers OnToolHitTest, and the
// tool text it allocates (malloc) is freed here once the tip has copied it.
#include "classlib/CWnd.h"

#include "classlib/CWinApp.h"

#include <cstdlib>

namespace {

HWND EnsureToolTip(AFX_THREAD_STATE* pState) {
  if (pState->m_hWndToolTip != NULL && ::IsWindow(pState->m_hWndToolTip))
    return pState->m_hWndToolTip;
  pState->m_hWndToolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL,
                                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                                            NULL, NULL, AfxGetInstanceHandle(), NULL);
  pState->m_hWndLastHit = NULL;
  pState->m_nLastHit = -1;
  return pState->m_hWndToolTip;
}

void FreeToolText(TOOLINFO& ti) {
  if (ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACKA)
    std::free(ti.lpszText);
  ti.lpszText = NULL;
}

void RemoveLastTool(AFX_THREAD_STATE* pState) {
  if (pState->m_hWndToolTip != NULL && pState->m_nLastHit != -1) {
    TOOLINFO ti = pState->m_lastInfo;
    ti.cbSize = sizeof(TOOLINFO);
    ::SendMessageA(pState->m_hWndToolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  }
  pState->m_hWndLastHit = NULL;
  pState->m_nLastHit = -1;
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  BOOL bWasEnabled = (m_nFlags & WF_TOOLTIPS) != 0;
  if (bEnable)
    m_nFlags |= WF_TOOLTIPS;
  else
    m_nFlags &= ~WF_TOOLTIPS;
  if (!bEnable && bWasEnabled)
    CancelToolTips();
  return bWasEnabled;
}

BOOL CWnd::EnableTrackingToolTips(BOOL bEnable) {
  BOOL bWasEnabled = (m_nFlags & WF_TRACKINGTOOLTIPS) != 0;
  if (bEnable)
    m_nFlags |= WF_TRACKINGTOOLTIPS;
  else
    m_nFlags &= ~WF_TRACKINGTOOLTIPS;
  return bWasEnabled;
}

void PASCAL CWnd::CancelToolTips(BOOL bKeys) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_hWndToolTip != NULL && ::IsWindow(pState->m_hWndToolTip))
    ::SendMessageA(pState->m_hWndToolTip, TTM_POP, 0, 0);
  (void)bKeys;
  RemoveLastTool(pState);
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  // A visible child control under the point is the tool; its text comes
  // back through TTN_NEEDTEXT.
  HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  if (hWndChild == NULL || hWndChild == m_hWnd)
    return -1;
  int nID = ::GetDlgCtrlID(hWndChild);
  if (nID == 0 || nID == -1)
    return -1;
  if (pTI != NULL) {
    pTI->hwnd = m_hWnd;
    pTI->uId = reinterpret_cast<UINT_PTR>(hWndChild);
    pTI->uFlags |= TTF_IDISHWND;
    pTI->lpszText = LPSTR_TEXTCALLBACKA;
  }
  return nID;
}

void CWnd::FilterToolTipMessage(MSG* pMsg) {
  UINT message = pMsg->message;
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_LBUTTONDOWN ||
      message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_NCLBUTTONDOWN) {
    CancelToolTips(message == WM_KEYDOWN || message == WM_SYSKEYDOWN);
    return;
  }
  if (message != WM_MOUSEMOVE && message != WM_NCMOUSEMOVE && message != WM_LBUTTONUP &&
      message != WM_RBUTTONUP && message != WM_MBUTTONUP)
    return;
  // Only for messages of this window and its children.
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
    return;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  HWND hWndTip = EnsureToolTip(pState);
  if (hWndTip == NULL)
    return;

  CPoint point;
  ::GetCursorPos(&point);
  ::ScreenToClient(m_hWnd, &point);
  TOOLINFO ti = {};
  ti.cbSize = sizeof(TOOLINFO);
  INT_PTR nHit = OnToolHitTest(point, &ti);
  if (nHit != pState->m_nLastHit || m_hWnd != pState->m_hWndLastHit) {
    RemoveLastTool(pState);
    if (nHit != -1) {
      if (ti.hwnd == NULL)
        ti.hwnd = m_hWnd;
      ti.uFlags |= TTF_TRANSPARENT;
      ::SendMessageA(hWndTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
      ::SendMessageA(hWndTip, TTM_ACTIVATE, TRUE, 0);
      pState->m_lastInfo = ti;
      pState->m_lastInfo.lpszText = NULL;
      pState->m_hWndLastHit = m_hWnd;
      pState->m_nLastHit = nHit;
    }
  }
  // The tip copied the text when the tool was added.
  FreeToolText(ti);
  if (pState->m_nLastHit != -1) {
    MSG msg = *pMsg;
    ::SendMessageA(hWndTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  }
}
