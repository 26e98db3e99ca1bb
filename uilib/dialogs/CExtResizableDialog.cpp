#include "uilib/dialogs/CExtResizableDialog.h"

#include "classlib/CWinApp.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"

namespace {

typedef CExtWA<CExtWS<CExtADLG<CExtResDlg>, 301>> CExtResizableDialogBase;

// The control bars among the window's children.
template <typename F>
bool ForEachChildBar(CWnd* pWnd, F fn) {
  HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL) return false;
  for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    CWnd* pChild = CWnd::FromHandlePermanent(hChild);
    if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
        fn(static_cast<CExtControlBar*>(pChild)))
      return true;
  }
  return false;
}

}  // namespace

IMPLEMENT_DYNCREATE(CExtResizableDialog, CExtResDlg)

BEGIN_MESSAGE_MAP(CExtResizableDialog, CExtResDlg)
END_MESSAGE_MAP()

CExtResizableDialog::CExtResizableDialog() : m_nDlgFlags(0) {
  m_nWsFlags |= __EWSF_GRIPPER_VISIBLE;
}

CExtResizableDialog::CExtResizableDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CExtResizableDialogBase(nIDTemplate, pParentWnd), m_nDlgFlags(0) {
  m_nWsFlags |= __EWSF_GRIPPER_VISIBLE;
}

CExtResizableDialog::~CExtResizableDialog() {}

LPCTSTR CExtResizableDialog::GetTypeLabel() const { return "Dialog"; }

void CExtResizableDialog::OnOK() {
  if ((GetStyle() & WS_CHILD) != 0) return;
  CExtResizableDialogBase::OnOK();
}

void CExtResizableDialog::OnCancel() {
  if ((GetStyle() & WS_CHILD) != 0) return;
  CExtResizableDialogBase::OnCancel();
}

void CExtResizableDialog::PreSubclassWindow() {
  CExtResizableDialogBase::PreSubclassWindow();
  m_nDlgFlags |= __ERDF_IDLE_UPDATE;
  EnableToolTips(TRUE);
}

bool CExtResizableDialog::PreTranslateChildBars(CWnd* pWnd, MSG* pMsg) {
  return ForEachChildBar(pWnd, [pMsg](CExtControlBar* pBar) {
    return pBar->PreTranslateMessage(pMsg) != FALSE;
  });
}

void CExtResizableDialog::UpdateChildBarsCmdUI(CWnd* pWnd, bool bDisableIfNoHandler) {
  ForEachChildBar(pWnd, [bDisableIfNoHandler](CExtControlBar* pBar) {
    pBar->SendMessage(WM_IDLEUPDATECMDUI, bDisableIfNoHandler ? TRUE : FALSE, 0);
    return false;
  });
}

BOOL CExtResizableDialog::PreTranslateMessage(MSG* pMsg) {
  // A page inside a control bar or an auto-hide slider offers keys to it
  // first; Tab stays with the page's own dialog navigation.
  if (pMsg->message >= WM_KEYDOWN && pMsg->message <= 0x108 && pMsg->wParam != VK_TAB &&
      (GetStyle() & (WS_CHILD | WS_VISIBLE)) == (WS_CHILD | WS_VISIBLE)) {
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (pParent != NULL &&
        (pParent->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ||
         pParent->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideSlider))) &&
        pParent->PreTranslateMessage(pMsg))
      return TRUE;
  }
  if (PreTranslateChildBars(this, pMsg)) return TRUE;
  return CExtResizableDialogBase::PreTranslateMessage(pMsg);
}

LRESULT CExtResizableDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) m_nDlgFlags &= BYTE(~__ERDF_IDLE_UPDATE);
  bool bIdleMessage = false;
  if ((m_nDlgFlags & __ERDF_IDLE_UPDATE) != 0) {
    MSG& msgCur = AfxGetThreadState()->m_msgCur;
    CWinThread* pThread = AfxGetThread();
    bIdleMessage = (pThread != NULL ? pThread->IsIdleMessage(&msgCur) : AfxIsIdleMessage(&msgCur)) !=
                   FALSE;
  }
  const HWND hWnd = m_hWnd;
  const LRESULT lResult = CExtResizableDialogBase::WindowProc(message, wParam, lParam);
  // The object is gone with its window when the window was destroyed.
  if (!bIdleMessage || hWnd == NULL || !::IsWindow(hWnd) ||
      CWnd::FromHandlePermanent(hWnd) != this)
    return lResult;
  if ((m_nDlgFlags & __ERDF_IDLE_UPDATING) == 0) {
    m_nDlgFlags |= __ERDF_IDLE_UPDATING;
    UpdateChildBarsCmdUI(this, true);
    m_nDlgFlags &= BYTE(~__ERDF_IDLE_UPDATING);
  }
  return lResult;
}
