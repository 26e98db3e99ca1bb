#include "uilib/customize/CExtCustomizePageToolbars.h"

#include "classlib/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeDlgToolbarName.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CustomizeQuestions.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtCustomizePageToolbars, CExtResPP)

CExtCustomizePageToolbars::CExtCustomizePageToolbars()
    : CExtResPP(IDD_EXT_CUSTOMIZE_PAGE_TOOLBARS, IDS_EXT_CUSTOMIZE_PAGE_TOOLBARS),
      m_bSelectedUserBar(0),
      m_pSelectedBar(NULL) {}

CExtCustomizeSite* CExtCustomizePageToolbars::GetSite() const {
  return CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
}

void CExtCustomizePageToolbars::DoDataExchange(CDataExchange* pDX) {
  CExtResPP::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXT_TOOLBAR_RESET, m_btnReset);
  DDX_Control(pDX, IDC_EXT_TOOLBAR_RENAME, m_btnRename);
  DDX_Control(pDX, IDC_EXT_TOOLBAR_DELETE, m_btnDelete);
  DDX_Control(pDX, IDC_EXT_TOOLBAR_CREATE, m_btnCreate);
  DDX_Control(pDX, IDC_EXT_SHOW_MENU_COMBO, m_wndShowMenu);
  DDX_Control(pDX, IDC_EXT_TOOLBARS_LIST, m_wndList);
}

BOOL CExtCustomizePageToolbars::OnInitDialog() {
  CExtResPP::OnInitDialog();
  CExtCustomizeSite* pSite = GetSite();
  const DWORD dwOptions = pSite != NULL ? pSite->GetCustomizeOptions() : 0;
  if ((dwOptions & CExtCustomizeSite::OPTION_USER_TOOLBARS) == 0) {
    m_btnRename.ShowWindow(SW_HIDE);
    m_btnDelete.ShowWindow(SW_HIDE);
    m_btnCreate.ShowWindow(SW_HIDE);
    CRect rcCreate;
    m_btnCreate.GetWindowRect(&rcCreate);
    ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&rcCreate), 2);
    m_btnReset.MoveWindow(&rcCreate);
  }
  if ((dwOptions & CExtCustomizeSite::OPTION_COMMANDS_PAGE) == 0) m_btnReset.ShowWindow(SW_HIDE);
  SendMessage(CExtCustomizeSite::g_nMsgSyncContent);
  return TRUE;
}

LRESULT CExtCustomizePageToolbars::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtCustomizeSite::g_nMsgSyncContent) return OnSyncContent(wParam, lParam);
  if (message == WM_COMMAND && m_hWnd != NULL) {
    const UINT nID = LOWORD(wParam), nCode = HIWORD(wParam);
    if (nID == IDC_EXT_TOOLBARS_LIST && nCode == LBN_SELCHANGE) {
      UpdateSelection();
      return 0;
    }
    if (nID == IDC_EXT_SHOW_MENU_COMBO && nCode == CBN_SELENDOK) {
      OnShowMenuSelEndOk();
      return 0;
    }
    if (nCode == BN_CLICKED) {
      switch (nID) {
        case IDC_EXT_TOOLBAR_CREATE: OnCreate(); return 0;
        case IDC_EXT_TOOLBAR_RENAME: OnRename(); return 0;
        case IDC_EXT_TOOLBAR_DELETE: OnDelete(); return 0;
        case IDC_EXT_TOOLBAR_RESET: OnReset(); return 0;
        default: break;
      }
    }
  }
  return CExtResPP::WindowProc(message, wParam, lParam);
}

LRESULT CExtCustomizePageToolbars::OnSyncContent(WPARAM wParam, LPARAM lParam) {
  CExtCustomizeSite* pSite = GetSite();
  CString strRemembered;
  if (m_wndShowMenu.GetCount() > 0) {
    const int nSel = m_wndShowMenu.GetCurSel();
    if (nSel >= 0) m_wndShowMenu.GetLBText(nSel, strRemembered);
  }
  m_wndShowMenu.ResetContent();
  m_wndList.ResetContent();
  m_pSelectedBar = NULL;
  const int nSets = pSite != NULL ? pSite->GetCmdSetCount() : 0;
  for (int i = 0; i < nSets; ++i) m_wndShowMenu.AddString(pSite->GetCmdSetAt(i)->m_strName);
  int nSel = -1;
  if (!strRemembered.IsEmpty())
    nSel = m_wndShowMenu.FindStringExact(-1, strRemembered);
  if (nSel < 0 && pSite != NULL) {
    CExtCustomizeSite::CCmdSet* pForced = pSite->GetForcedCmdSet();
    nSel = pForced == NULL ? 0 : -1;
    for (int i = 0; i < nSets && pForced != NULL; ++i)
      if (pSite->GetCmdSetAt(i) == pForced) nSel = i;
  }
  m_wndShowMenu.SetCurSel(nSel);
  const int nShow = nSets >= 2 ? SW_SHOW : SW_HIDE;
  m_wndShowMenu.ShowWindow(nShow);
  if (HWND hWndLabel = ::GetDlgItem(m_hWnd, IDC_EXT_SHOW_MENU_LABEL))
    ::ShowWindow(hWndLabel, nShow);
  if (pSite != NULL) {
    // Every customizable bar of the site gets its row.
    const CArray<CExtToolControlBar*, CExtToolControlBar*>& arrBars = pSite->GetRegisteredBars();
    for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
      CExtToolControlBar* pBar = arrBars[i];
      if ((pBar->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_ALLOWED) != 0)
        pBar->AttachToCustomizeSite(m_wndList);
    }
  }
  if (m_wndList.GetCount() > 0) m_wndList.SetCurSel(0);
  for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    ::SendMessageA(hWnd, CExtCustomizeSite::g_nMsgSyncContent, wParam, lParam);
  UpdateSelection();
  return 1;
}

void CExtCustomizePageToolbars::UpdateSelection() {
  m_pSelectedBar = NULL;
  m_strSelectedName.Empty();
  m_bSelectedUserBar = 0;
  CExtCustomizeSite* pSite = GetSite();
  const int nSel = m_wndList.GetCurSel();
  CExtControlBar* pBar = m_wndList.GetRowBar(nSel);
  bool bRegistered = false;
  if (pSite != NULL && pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
      pSite->IsBarRegistered(pBar)) {
    bool bUser = false;
    if (pSite->GetBarInfo(static_cast<CExtToolControlBar*>(pBar), NULL, NULL, &m_strSelectedName,
                          &bUser)) {
      m_pSelectedBar = pBar;
      m_bSelectedUserBar = bUser ? 1 : 0;
      bRegistered = true;
    } else {
      m_strSelectedName.Empty();
    }
  }
  m_btnCreate.EnableWindow(TRUE);
  m_btnRename.EnableWindow(m_bSelectedUserBar != 0);
  m_btnDelete.EnableWindow(m_bSelectedUserBar != 0);
  m_btnReset.EnableWindow(bRegistered && m_bSelectedUserBar == 0);
}

void CExtCustomizePageToolbars::OnShowMenuSelEndOk() {
  CExtCustomizeSite* pSite = GetSite();
  if (pSite == NULL || !m_wndShowMenu.IsWindowVisible() || pSite->GetCmdSetCount() == 0) return;
  const int nSel = m_wndShowMenu.GetCurSel();
  if (nSel < 0) return;
  CExtCustomizeSite::CCmdSet* pSet = pSite->GetCmdSetAt(nSel);
  if (pSet != pSite->GetForcedCmdSet()) pSite->SetForcedCmdSet(pSet);
}

void CExtCustomizePageToolbars::OnCreate() {
  CExtCustomizeDlgToolbarName dlg(IDD_EXT_TOOLBAR_NAME_NEW, this);
  if (dlg.DoModal() != IDOK) return;
  CExtCustomizeSite* pSite = GetSite();
  if (pSite == NULL) return;
  CExtToolControlBar* pBar = pSite->CreateUserToolbar(dlg.m_strToolbarName, 0, false, NULL);
  if (pBar == NULL) return;
  m_wndList.AddBarRow(pBar, NULL);
  for (int i = 0, n = m_wndList.GetCount(); i < n; ++i) m_wndList.OnRowCheckToggled(i);
  m_wndList.SetCurSel(m_wndList.GetCount() - 1);
  UpdateSelection();
}

void CExtCustomizePageToolbars::OnRename() {
  CExtCustomizeSite* pSite = GetSite();
  CExtControlBar* pBar = m_pSelectedBar;
  if (pSite == NULL || pBar == NULL || !m_bSelectedUserBar) return;
  CExtCustomizeDlgToolbarName dlg(IDD_EXT_TOOLBAR_NAME_RENAME, this);
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(m_hWnd), UINT(pBar->GetDlgCtrlID()));
  if (pCmdItem != NULL && !pCmdItem->m_sMenuText.IsEmpty())
    dlg.m_strToolbarName = pCmdItem->m_sMenuText;
  else
    pBar->GetWindowText(dlg.m_strToolbarName);
  if (dlg.DoModal() != IDOK) return;
  const int nRow = m_wndList.FindBarRow(pBar);
  if (nRow >= 0) {
    CString strRow = dlg.m_strToolbarName;
    strRow.Remove('&');
    m_wndList.SetRedraw(FALSE);
    m_wndList.DeleteString(nRow);
    m_wndList.InsertString(nRow, strRow);
    m_wndList.SetItemDataPtr(nRow, pBar);
    m_wndList.RefreshRow(nRow);
    m_wndList.SetCurSel(nRow);
    m_wndList.SetRedraw(TRUE);
    m_wndList.Invalidate();
  }
  pSite->RenameUserToolbar(static_cast<CExtToolControlBar*>(pBar), dlg.m_strToolbarName);
  m_wndList.SetCurSel(m_wndList.FindBarRow(pBar));
  UpdateSelection();
  m_wndList.SendMessage(CExtCustomizeToolbarsListBox::MSG_REFRESH_ROWS);
}

void CExtCustomizePageToolbars::OnDelete() {
  CExtCustomizeSite* pSite = GetSite();
  CExtControlBar* pBar = m_pSelectedBar;
  if (pSite == NULL || pBar == NULL || !m_bSelectedUserBar) return;
  CString strName;
  pBar->GetWindowText(strName);
  CString strFormat, strText;
  CExtScopedResourceHandle scope;
  if (!g_ResourceManager->LoadStringById(strFormat, IDS_EXT_DELETE_TOOLBAR_ASK))
    strFormat = "Are you sure you want to delete the '%s' toolbar?";
  strText.Format(strFormat, static_cast<LPCTSTR>(strName));
  if (customize_questions::MessageBoxCentred(strText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  scope.Restore();
  // The row goes before the bar: the list never holds a deleted bar.
  const int nRow = m_wndList.FindBarRow(pBar);
  if (nRow >= 0) m_wndList.DeleteString(nRow);
  // The page asked already: no second question.
  pSite->DeleteUserToolbar(static_cast<CExtToolControlBar*>(pBar), false);
  m_pSelectedBar = NULL;
  if (m_wndList.GetCount() > 0) m_wndList.SetCurSel(0);
  UpdateSelection();
}

void CExtCustomizePageToolbars::OnReset() {
  CExtCustomizeSite* pSite = GetSite();
  if (pSite == NULL || m_pSelectedBar == NULL ||
      !m_pSelectedBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return;
  CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(m_pSelectedBar);
  if (pSite->ResetBarAsk(pBar)) pSite->ResetBar(pBar, true);
}
