// CWnd: dispatch through the message maps, commands and notifications,
// reflection to child controls, pre-translation and the modal loop.
#include "classlib/CWnd.h"

#include "classlib/CDC.h"
#include "classlib/CHandleMap.h"
#include "classlib/CMenu.h"
#include "classlib/CWinApp.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_NCDESTROY()
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_COMPAREITEM()
  ON_WM_DELETEITEM()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_PARENTNOTIFY()
END_MESSAGE_MAP()

namespace {

// Scroll bar controls are windows of the class library's CScrollBar, which
// adds no data to CWnd; the object of the control's handle stands for it.
CScrollBar* ScrollBarFromHandle(HWND hWnd) {
  return reinterpret_cast<CScrollBar*>(CWnd::FromHandle(hWnd));
}

// Records whether a command's update handler left it enabled.
class CTestCmdUI : public CCmdUI {
 public:
  BOOL m_bEnabled = TRUE;
  void Enable(BOOL bOn) override {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int) override {}
  void SetRadio(BOOL) override {}
  void SetText(LPCSTR) override {}
};

}  // namespace

// Dispatch ------------------------------------------------------------------------

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam))
      return FALSE;
    if (pResult != NULL)
      *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult))
      return FALSE;
    if (pResult != NULL)
      *pResult = lResult;
    return TRUE;
  }

  // All control colour messages share one entry.
  UINT nEntryMsg = message;
  UINT nCtlType = 0;
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    nEntryMsg = WM_CTLCOLOR;
    nCtlType = message - WM_CTLCOLORMSGBOX;
  }
  const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntryInMaps(GetMessageMap(), nEntryMsg, 0, 0);
  if (lpEntry == NULL)
    return FALSE;

  // The handler's member type, recovered from the signature.
  AFX_PMSG pfn = lpEntry->pfn;
#define AFX_CALL(type, ...) (this->*reinterpret_cast<AfxMemberOf<type>>(pfn))(__VA_ARGS__)
  UINT_PTR nSig = lpEntry->nSig;
  if (lpEntry->nMessage == 0xC000 && nSig > 0xFFFF)
    nSig = AfxSig_l_w_l;  // a registered message
  switch (nSig) {
    case AfxSig_l_w_l:
      lResult = AFX_CALL(LRESULT(WPARAM, LPARAM), wParam, lParam);
      break;
    case AfxSig_v_v:
      AFX_CALL(void());
      break;
    case AfxSig_b_v:
      lResult = AFX_CALL(BOOL());
      break;
    case AfxSig_u_v:
      lResult = AFX_CALL(UINT());
      break;
    case AfxSig_l_v:
      lResult = AFX_CALL(LRESULT());
      break;
    case AfxSig_h_v:
      lResult = reinterpret_cast<LRESULT>(AFX_CALL(HCURSOR()));
      break;
    case AfxSig_i_CS:
      lResult = AFX_CALL(int(LPCREATESTRUCT), reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_b_CS:
      lResult = AFX_CALL(BOOL(LPCREATESTRUCT), reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_b_D:
      lResult = AFX_CALL(BOOL(CDC*), CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      break;
    case AfxSig_v_D:
      AFX_CALL(void(CDC*), CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      break;
    case AfxSig_v_u_ii:
      AFX_CALL(void(UINT, int, int), (UINT)wParam, (int)(short)LOWORD(lParam),
               (int)(short)HIWORD(lParam));
      break;
    case AfxSig_v_ii:
      AFX_CALL(void(int, int), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
      break;
    case AfxSig_v_up:
      AFX_CALL(void(UINT_PTR), (UINT_PTR)wParam);
      break;
    case AfxSig_v_u_pt:
      AFX_CALL(void(UINT, CPoint), (UINT)wParam,
               CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)));
      break;
    case AfxSig_b_u_s_pt:
      lResult = AFX_CALL(BOOL(UINT, short, CPoint), (UINT)LOWORD(wParam), (short)HIWORD(wParam),
                         CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)));
      break;
    case AfxSig_b_W_u_u:
      lResult = AFX_CALL(BOOL(CWnd*, UINT, UINT), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),
                         (UINT)LOWORD(lParam), (UINT)HIWORD(lParam));
      break;
    case AfxSig_i_W_u_u:
      lResult = AFX_CALL(int(CWnd*, UINT, UINT), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),
                         (UINT)LOWORD(lParam), (UINT)HIWORD(lParam));
      break;
    case AfxSig_l_pt:
      lResult = AFX_CALL(LRESULT(CPoint),
                         CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)));
      break;
    case AfxSig_v_b_NCCALC:
      AFX_CALL(void(BOOL, NCCALCSIZE_PARAMS*), (BOOL)wParam,
               reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
      break;
    case AfxSig_b_b:
      lResult = AFX_CALL(BOOL(BOOL), (BOOL)wParam);
      break;
    case AfxSig_v_b:
      AFX_CALL(void(BOOL), (BOOL)wParam);
      break;
    case AfxSig_v_u_W_b:
      AFX_CALL(void(UINT, CWnd*, BOOL), (UINT)LOWORD(wParam),
               CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), (BOOL)HIWORD(wParam));
      break;
    case AfxSig_v_b_h:
      AFX_CALL(void(BOOL, DWORD), (BOOL)wParam, (DWORD)lParam);
      break;
    case AfxSig_v_W:
      AFX_CALL(void(CWnd*), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    case AfxSig_v_Wl:
      AFX_CALL(void(CWnd*), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_v_u_Wl:
      AFX_CALL(void(UINT, CWnd*), (UINT)wParam, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_l_u_u_M:
      lResult = AFX_CALL(LRESULT(UINT, UINT, CMenu*), (UINT)LOWORD(wParam), (UINT)HIWORD(wParam),
                         CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
      break;
    case AfxSig_v_u_u_u:
      AFX_CALL(void(UINT, UINT, UINT), (UINT)wParam, (UINT)LOWORD(lParam), (UINT)HIWORD(lParam));
      break;
    case AfxSig_v_MMI:
      AFX_CALL(void(MINMAXINFO*), reinterpret_cast<MINMAXINFO*>(lParam));
      break;
    case AfxSig_v_POS:
      AFX_CALL(void(WINDOWPOS*), reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case AfxSig_v_b_u:
      AFX_CALL(void(BOOL, UINT), (BOOL)wParam, (UINT)lParam);
      break;
    case AfxSig_hbr_D_W_u:
      lResult = reinterpret_cast<LRESULT>(AFX_CALL(
          HBRUSH(CDC*, CWnd*, UINT), CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
          CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), nCtlType));
      break;
    case AfxSig_hbr_D_u: {
      // Reflected: lParam is the AFX_CTLCOLOR record.
      AFX_CTLCOLOR* pCtl = reinterpret_cast<AFX_CTLCOLOR*>(lParam);
      lResult = reinterpret_cast<LRESULT>(
          AFX_CALL(HBRUSH(CDC*, UINT), CDC::FromHandle(pCtl->hDC), pCtl->nCtlType));
      break;
    }
    case AfxSig_v_i_DRAW:
      AFX_CALL(void(int, LPDRAWITEMSTRUCT), (int)wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_DRAW:
      AFX_CALL(void(LPDRAWITEMSTRUCT), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_i_MEASURE:
      AFX_CALL(void(int, LPMEASUREITEMSTRUCT), (int)wParam,
               reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_MEASURE:
      AFX_CALL(void(LPMEASUREITEMSTRUCT), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_i_i_COMPARE:
      lResult = AFX_CALL(int(int, LPCOMPAREITEMSTRUCT), (int)wParam,
                         reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_i_COMPARE:
      lResult = AFX_CALL(int(LPCOMPAREITEMSTRUCT), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_v_i_DELETE:
      AFX_CALL(void(int, LPDELETEITEMSTRUCT), (int)wParam,
               reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_DELETE:
      AFX_CALL(void(LPDELETEITEMSTRUCT), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_W_pt:
      AFX_CALL(void(CWnd*, CPoint), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),
               CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)));
      break;
    case AfxSig_v_u_l:
    case AfxSig_v_u_l_PARENT:
      AFX_CALL(void(UINT, LPARAM), (UINT)wParam, lParam);
      break;
    case AfxSig_v_M:
      AFX_CALL(void(CMenu*), CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
      break;
    case AfxSig_v_M_u_b:
      AFX_CALL(void(CMenu*, UINT, BOOL), CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)),
               (UINT)LOWORD(lParam), (BOOL)HIWORD(lParam));
      break;
    case AfxSig_v_u_u_hm:
      AFX_CALL(void(UINT, UINT, HMENU), (UINT)LOWORD(wParam), (UINT)HIWORD(wParam),
               reinterpret_cast<HMENU>(lParam));
      break;
    case AfxSig_v_u_u_SB:
      AFX_CALL(void(UINT, UINT, CScrollBar*), (UINT)LOWORD(wParam), (UINT)(short)HIWORD(wParam),
               ScrollBarFromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_v_u_u:
      AFX_CALL(void(UINT, UINT), (UINT)LOWORD(wParam), (UINT)(short)HIWORD(wParam));
      break;
    case AfxSig_v_u_sz:
      AFX_CALL(void(UINT, LPCSTR), (UINT)wParam, reinterpret_cast<LPCSTR>(lParam));
      break;
    case AfxSig_v_i_STYLE:
      AFX_CALL(void(int, LPSTYLESTRUCT), (int)wParam, reinterpret_cast<LPSTYLESTRUCT>(lParam));
      break;
    case AfxSig_v_u_pr:
      AFX_CALL(void(UINT, LPRECT), (UINT)wParam, reinterpret_cast<LPRECT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_b_HELPINFO:
      lResult = AFX_CALL(BOOL(HELPINFO*), reinterpret_cast<HELPINFO*>(lParam));
      break;
    case AfxSig_v_hd:
      AFX_CALL(void(HDROP), reinterpret_cast<HDROP>(wParam));
      break;
    default:
      ASSERT(!"window-message entry with a command signature");
      return FALSE;
  }
#undef AFX_CALL
  if (pResult != NULL)
    *pResult = lResult;
  return TRUE;
}

// Commands and notifications --------------------------------------------------

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
  int nCode = HIWORD(wParam);
  if (hWndCtrl == NULL) {
    // A menu or accelerator command: not when its update handler disabled it.
    if (nID == 0)
      return FALSE;
    CTestCmdUI state;
    state.m_nID = nID;
    OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, NULL);
    if (!state.m_bEnabled)
      return TRUE;  // eaten: the command is disabled
    nCode = CN_COMMAND;
  } else {
    // A control notification goes to the control's own object first.
    if (ReflectLastMsg(hWndCtrl))
      return TRUE;
    if (nID == 0)
      return FALSE;
  }
  return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
  HWND hWndCtrl = pNMHDR->hwndFrom;
  UINT nID = (UINT)pNMHDR->idFrom;
  int nCode = (int)pNMHDR->code;
  if (ReflectLastMsg(hWndCtrl, pResult))
    return TRUE;
  AFX_NOTIFY notify;
  notify.pResult = pResult;
  notify.pNMHDR = pNMHDR;
  return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, NULL);
}

// Reflection --------------------------------------------------------------------

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  CWnd* pWnd = FromHandlePermanent(hWndChild);
  if (pWnd == NULL)
    return FALSE;
  return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
      int nCode = HIWORD(wParam);
      if (CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
        if (pResult != NULL)
          *pResult = 1;
        return TRUE;
      }
      return FALSE;
    }
    case WM_NOTIFY: {
      NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
      int nCode = (int)pNMHDR->code;
      AFX_NOTIFY notify;
      LRESULT lDummy = 0;
      notify.pResult = pResult != NULL ? pResult : &lDummy;
      notify.pNMHDR = pNMHDR;
      return CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
      break;
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    AFX_CTLCOLOR ctl;
    ctl.hWnd = m_hWnd;
    ctl.hDC = reinterpret_cast<HDC>(wParam);
    ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
    LRESULT lResult = 0;
    BOOL bResult = OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl),
                            &lResult);
    // A NULL brush means the control leaves the colours to its parent.
    if (lResult == 0)
      return FALSE;
    if (pResult != NULL)
      *pResult = lResult;
    return bResult;
  }
  return FALSE;
}

// The parent's handlers of the messages its children cause: the child's
// object sees them first, the default procedure gets what it leaves.

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  LRESULT lResult;
  if (pWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult))
    return reinterpret_cast<HBRUSH>(lResult);
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->CtlType != ODT_MENU && ReflectLastMsg(lpDrawItemStruct->hwndItem))
    return;
  Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  if (lpMeasureItemStruct->CtlType != ODT_MENU) {
    HWND hWndChild = ::GetDlgItem(m_hWnd, (int)lpMeasureItemStruct->CtlID);
    if (hWndChild != NULL && ReflectLastMsg(hWndChild))
      return;
  }
  Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
  LRESULT lResult;
  if (ReflectLastMsg(lpCompareItemStruct->hwndItem, &lResult))
    return (int)lResult;
  return (int)Default();
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct) {
  if (ReflectLastMsg(lpDeleteItemStruct->hwndItem))
    return;
  Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
  CWnd* pBar = reinterpret_cast<CWnd*>(pScrollBar);
  if (pBar != NULL && ReflectLastMsg(pBar->m_hWnd))
    return;
  Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar) {
  CWnd* pBar = reinterpret_cast<CWnd*>(pScrollBar);
  if (pBar != NULL && ReflectLastMsg(pBar->m_hWnd))
    return;
  Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam) {
  UINT nEvent = LOWORD(message);
  if ((nEvent == WM_CREATE || nEvent == WM_DESTROY) &&
      ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
    return;
  Default();
}

// Pre-translation ---------------------------------------------------------------

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
  if (m_nFlags & WF_TOOLTIPS)
    FilterToolTipMessage(pMsg);
  return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
      return TRUE;
    if (hWnd == hWndStop)
      break;
  }
  return FALSE;
}

// Messages to descendants -------------------------------------------------------

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) {
  SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void PASCAL CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                           BOOL bDeep, BOOL bOnlyPerm) {
  for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL;
       hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    if (bOnlyPerm) {
      CWnd* pWnd = FromHandlePermanent(hWndChild);
      if (pWnd != NULL)
        AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
    } else {
      ::SendMessageA(hWndChild, message, wParam, lParam);
    }
    if (bDeep && ::GetTopWindow(hWndChild) != NULL)
      SendMessageToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
  }
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  // No menu: the update handlers act on the control itself.
  CCmdUI state;
  CWnd wndTemp;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL;
       hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    state.m_nID = (UINT)::GetDlgCtrlID(hWndChild);
    wndTemp.m_hWnd = hWndChild;
    state.m_pOther = &wndTemp;
    // Buttons only: other controls have no command to update.
    if (!(::SendMessageA(hWndChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
      continue;
    if (!state.DoUpdate(pTarget, FALSE) && bDisableIfNoHndler) {
      // Dialog buttons without handler stay as they are unless asked.
      AFX_CMDHANDLERINFO info = {NULL, NULL};
      if (!pTarget->OnCmdMsg(state.m_nID, CN_COMMAND, NULL, &info) && state.m_nID < 0xF000 &&
          state.m_nID != IDOK && state.m_nID != IDCANCEL)
        state.Enable(FALSE);
    }
  }
  wndTemp.m_hWnd = NULL;
}

// Modal loop ----------------------------------------------------------------------

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    PostMessage(WM_NULL);  // wake the loop up
  }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  HWND hWndParent = ::GetParent(m_hWnd);
  m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
  MSG* pMsg = &AfxGetThreadState()->m_msgCur;
  HWND hWnd = m_hWnd;

  for (;;) {
    // Idle processing while the queue is empty.
    while (bIdle && !::PeekMessageA(pMsg, NULL, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = FALSE;
      }
      if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
        ::SendMessageA(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(hWnd));
      // A program that lives in a modal dialog never reaches the thread's
      // idle time: release temporary objects here, unless a window
      // procedure further up may still hold some (a run from a handler).
      if (lIdleCount == 0 && AfxGetThreadState()->m_lastSentMsg.hwnd == NULL)
        AfxDeleteTempMaps();
      if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
        bIdle = FALSE;
    }
    // Messages while there are some.
    do {
      if (!AfxPumpMessage()) {
        // WM_QUIT: leave the loop and pass the quit on to the outer one.
        AfxPostQuitMessage((int)pMsg->wParam);
        m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        return -1;
      }
      if (bShowIdle && (pMsg->message == 0x118 || pMsg->message == WM_SYSKEYDOWN)) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = FALSE;
      }
      if (!ContinueModal())
        goto ExitModal;
      if (AfxIsIdleMessage(pMsg)) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessageA(pMsg, NULL, 0, 0, PM_NOREMOVE));
  }
ExitModal:
  m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
  return m_nModalResult;
}
