// CCmdUI: setting the state of a menu item or of a window from an update
// handler.
#include "classlib/CCmdTarget.h"

#include "classlib/CMenu.h"
#include "classlib/CWnd.h"

void CCmdUI::Enable(BOOL bOn) {
  if (m_pMenu != NULL) {
    // Popup items have no command id of their own: address them by position.
    if (m_pSubMenu != NULL)
      return;
    ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex,
                     MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
  } else if (m_pOther != NULL) {
    HWND hWnd = m_pOther->m_hWnd;
    // Focus moves on before its control is disabled, or keyboard input dies.
    if (!bOn && ::GetFocus() == hWnd) {
      HWND hWndParent = ::GetParent(hWnd);
      if (hWndParent != NULL)
        ::SendMessageA(hWndParent, WM_NEXTDLGCTL, 0, FALSE);
    }
    ::EnableWindow(hWnd, bOn);
  }
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
  if (m_pMenu != NULL) {
    if (m_pSubMenu != NULL)
      return;
    ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther != NULL) {
    HWND hWnd = m_pOther->m_hWnd;
    if (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
      ::SendMessageA(hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
  }
}

void CCmdUI::SetRadio(BOOL bOn) {
  if (m_pMenu != NULL) {
    if (m_pSubMenu != NULL)
      return;
    if (bOn)
      ::CheckMenuRadioItem(m_pMenu->m_hMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
    else
      ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
  } else {
    SetCheck(bOn ? 1 : 0);
  }
}

void CCmdUI::SetText(LPCSTR lpszText) {
  if (lpszText == NULL)
    lpszText = "";
  if (m_pMenu != NULL) {
    if (m_pSubMenu != NULL)
      return;
    // Keep the item's id and state; replace its text only.
    MENUITEMINFOA mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<LPSTR>(lpszText);
    ::SetMenuItemInfoA(m_pMenu->m_hMenu, m_nIndex, TRUE, &mii);
  } else if (m_pOther != NULL) {
    char szOld[256];
    ::GetWindowTextA(m_pOther->m_hWnd, szOld, (int)sizeof(szOld));
    if (lstrcmpA(szOld, lpszText) != 0)
      ::SetWindowTextA(m_pOther->m_hWnd, lpszText);
  }
}
