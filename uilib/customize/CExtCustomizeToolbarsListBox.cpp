#include "uilib/customize/CExtCustomizeToolbarsListBox.h"

#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

IMPLEMENT_DYNCREATE(CExtCustomizeToolbarsListBox, CExtCheckListWnd)

CExtCustomizeToolbarsListBox::CExtCustomizeToolbarsListBox() {}

CExtControlBar* CExtCustomizeToolbarsListBox::GetRowBar(int nRow) {
  if (m_hWnd == NULL || nRow < 0 || nRow >= GetCount()) return NULL;
  return reinterpret_cast<CExtControlBar*>(GetItemDataPtr(nRow));
}

int CExtCustomizeToolbarsListBox::FindBarRow(const CExtControlBar* pBar) {
  if (m_hWnd == NULL || pBar == NULL) return -1;
  const int nCount = GetCount();
  for (int i = 0; i < nCount; ++i)
    if (GetRowBar(i) == pBar) return i;
  return -1;
}

int CExtCustomizeToolbarsListBox::AddBarRow(CExtControlBar* pBar, LPCTSTR lpszName) {
  if (m_hWnd == NULL || pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) return -1;
  int nRow = FindBarRow(pBar);
  if (nRow >= 0) {
    RefreshRow(nRow);
    return nRow;
  }
  CString strText = lpszName != NULL ? lpszName : "";
  if (strText.IsEmpty()) {
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
        g_CmdManager->FindProfileNameOfWindow(pBar->GetSafeHwnd()), UINT(pBar->GetDlgCtrlID()));
    if (pCmdItem != NULL) strText = pCmdItem->GetDisplayText();
    if (strText.IsEmpty()) pBar->GetWindowText(strText);
  }
  strText.Remove('&');
  nRow = AddString(strText);
  if (nRow < 0) return -1;
  SetItemDataPtr(nRow, pBar);
  RefreshRow(nRow);
  return nRow;
}

void CExtCustomizeToolbarsListBox::RefreshRow(int nRow) {
  CExtControlBar* pBar = GetRowBar(nRow);
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) return;
  const bool bVisible = pBar->IsVisible() != FALSE;
  if (bVisible != (GetCheck(nRow) != 0)) SetCheck(nRow, bVisible ? 1 : 0);
}

void CExtCustomizeToolbarsListBox::OnRowCheckToggled(int nRow) {
  CExtControlBar* pBar = GetRowBar(nRow);
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) return;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  CWnd* pFrame = pSite != NULL ? pSite->GetCustomizedWnd() : NULL;
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return;
  const UINT nID = UINT(pBar->GetDlgCtrlID());
  bool bShown = false;
  CExtCmdItem* pCmdItem =
      g_CmdManager->FindCommand(g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()), nID);
  if (pCmdItem != NULL) {
    pCmdItem->UpdateFromHandlers(pFrame);
    bShown = pCmdItem->IsEnabled() && (pCmdItem->IsChecked() || pCmdItem->IsRadioChecked());
  } else {
    bShown = pBar->IsVisible() != FALSE;
  }
  if (bShown == (GetCheck(nRow) != 0)) return;
  pFrame->SendMessage(WM_COMMAND, nID, 0);
  if (!::IsWindow(pBar->GetSafeHwnd())) return;
  pBar->SendMessage(WM_CANCELMODE);
  if (pBar->IsVisible() && pBar->IsInFloatingFrame()) {
    pBar->FindNcButtonAt(0, 0, NULL);
    if (CWnd* pMiniFrame = pBar->GetParentFrame()) pMiniFrame->SendMessage(WM_NCPAINT);
  }
}

void CExtCustomizeToolbarsListBox::GetCheckMargins(RECT* pMargins, int nIndex) {
  if (pMargins == NULL) return;
  const bool bValid = m_hWnd != NULL && nIndex >= 0 && nIndex < GetCount();
  ::SetRect(pMargins, 0, 0, bValid ? 2 : 0, 0);
}

LRESULT CExtCustomizeToolbarsListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == MSG_REFRESH_ROWS) {
    for (int i = 0, n = GetCount(); i < n; ++i) RefreshRow(i);
    return 0;
  }
  const LRESULT lResult = CExtCheckListWnd::WindowProc(message, wParam, lParam);
  if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_KEYDOWN) &&
      m_hWnd != NULL && ::IsWindow(m_hWnd)) {
    for (int i = 0, n = GetCount(); i < n; ++i) OnRowCheckToggled(i);
  }
  return lResult;
}
