#include "uilib/dialogs/CExtComboEditCtrlHook.h"

#include "uilib/dialogs/CExtComboBox.h"

IMPLEMENT_DYNCREATE(CExtComboEditCtrlHook, CExtEditBase)

CExtComboEditCtrlHook::CExtComboEditCtrlHook() {}

CExtComboEditCtrlHook::~CExtComboEditCtrlHook() {}

CExtComboBoxBase* CExtComboEditCtrlHook::GetOwnerComboBox() {
  if (m_hWnd == NULL) return NULL;
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtComboBoxBase))) return NULL;
  return static_cast<CExtComboBoxBase*>(pParent);
}

void CExtComboEditCtrlHook::ClearAutoCompletePending() {
  CExtComboBoxBase* pCombo = GetOwnerComboBox();
  if (pCombo != NULL) pCombo->m_bAutoCompletePending = false;
}

LRESULT CExtComboEditCtrlHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtComboEditCtrlHook::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
      // A change that was not typed is not completed.
      ClearAutoCompletePending();
      break;
    case WM_COMMAND:
      if (lParam == 0 && LOWORD(wParam) >= ID_EDIT_CLEAR && LOWORD(wParam) <= ID_EDIT_REDO)
        ClearAutoCompletePending();
      break;
    case WM_CONTEXTMENU: {
      if ((m_dwEditOptions & EDIT_OPTION_COMMANDS) == 0) break;
      CExtComboBoxBase* pCombo = GetOwnerComboBox();
      if (pCombo != NULL && !pCombo->m_bEditContextMenu)
        m_dwEditOptions &= BYTE(~EDIT_OPTION_COMMANDS);
      const HWND hWndCombo = pCombo != NULL ? pCombo->GetSafeHwnd() : NULL;
      SetFocus();
      const LRESULT lResult = CExtEditBase::WindowProc(message, wParam, lParam);
      if (hWndCombo != NULL && ::IsWindow(hWndCombo))
        ::RedrawWindow(hWndCombo, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                           RDW_ERASENOW | RDW_FRAME);
      return lResult;
    }
    case WM_DESTROY: {
      CExtComboBoxBase* pCombo = GetOwnerComboBox();
      if (pCombo != NULL) pCombo->DestroyFilterPopup();
      break;
    }
    default:
      break;
  }
  return CExtEditBase::WindowProc(message, wParam, lParam);
}
