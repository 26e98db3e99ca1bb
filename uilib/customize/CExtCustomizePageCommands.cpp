#include "uilib/customize/CExtCustomizePageCommands.h"

#include "classlib/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

IMPLEMENT_DYNCREATE(CExtCustomizePageCommands, CExtResPP)

CExtCustomizePageCommands::CExtCustomizePageCommands()
    : CExtResPP(IDD_EXT_CUSTOMIZE_PAGE_COMMANDS, IDS_EXT_CUSTOMIZE_PAGE_COMMANDS),
      m_pShownRoot(NULL) {}

void CExtCustomizePageCommands::DoDataExchange(CDataExchange* pDX) {
  CExtResPP::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXT_CATEGORIES_LIST, m_wndCategories);
  DDX_Control(pDX, IDC_EXT_COMMANDS_LIST, m_wndCommands);
  DDX_Control(pDX, IDC_EXT_COMMAND_DESCRIPTION, m_wndDescription);
}

BOOL CExtCustomizePageCommands::OnInitDialog() {
  CExtResPP::OnInitDialog();
  SendMessage(CExtCustomizeSite::g_nMsgSyncContent);
  return TRUE;
}

LRESULT CExtCustomizePageCommands::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtCustomizeSite::g_nMsgSyncContent) return OnSyncContent(wParam, lParam);
  if (message == WM_COMMAND && m_hWnd != NULL && HIWORD(wParam) == LBN_SELCHANGE) {
    if (LOWORD(wParam) == IDC_EXT_CATEGORIES_LIST) {
      OnCategorySelChange();
      return 0;
    }
    if (LOWORD(wParam) == IDC_EXT_COMMANDS_LIST) {
      OnCommandSelChange();
      return 0;
    }
  }
  return CExtResPP::WindowProc(message, wParam, lParam);
}

bool CExtCustomizePageCommands::OnEnumCategory(int nIndex, CExtCustomizeCmdTreeNode* pRoot, bool) {
  if (pRoot == NULL) return true;
  const int nRow = m_wndCategories.InsertString(nIndex, pRoot->GetNameText());
  if (nRow >= 0) m_wndCategories.SetItemDataPtr(nRow, pRoot);
  return true;
}

LRESULT CExtCustomizePageCommands::OnSyncContent(WPARAM wParam, LPARAM lParam) {
  m_wndCategories.ResetContent();
  m_wndCommands.RemoveAllNodes();
  m_pShownRoot = NULL;
  m_wndDescription.SetWindowText("");
  if (m_strProfileName.IsEmpty()) {
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd);
    if (strProfile != NULL) m_strProfileName = strProfile;
  }
  if (CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd))
    pSite->EnumCategories(this);
  if (m_wndCategories.GetCount() > 0) {
    m_wndCategories.SetCurSel(0);
    OnCategorySelChange();
  }
  for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    ::SendMessageA(hWnd, CExtCustomizeSite::g_nMsgSyncContent, wParam, lParam);
  return 1;
}

void CExtCustomizePageCommands::OnCategorySelChange() {
  m_wndDescription.SetWindowText("");
  const int nSel = m_wndCategories.GetCurSel();
  m_pShownRoot = nSel >= 0 ? static_cast<CExtCustomizeCmdTreeNode*>(m_wndCategories.GetItemDataPtr(nSel))
                           : NULL;
  m_wndCommands.SetRedraw(FALSE);
  m_wndCommands.RemoveAllNodes();
  if (m_pShownRoot != NULL)
    for (int i = 0; i < m_pShownRoot->GetChildCount(); ++i)
      m_wndCommands.AddNode(m_pShownRoot->GetChildAt(i), -1);
  m_wndCommands.SetRedraw(TRUE);
  m_wndCommands.Invalidate();
  m_wndCommands.UpdateWindow();
}

void CExtCustomizePageCommands::OnCommandSelChange() {
  CString strDescription;
  CExtCustomizeCmdTreeNode* pNode = m_wndCommands.GetRowNode(m_wndCommands.GetCurSel());
  if (pNode != NULL) {
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(m_strProfileName, pNode->GetCmdId(false));
    if (pCmdItem != NULL) strDescription = pCmdItem->GetStatusText();
  }
  m_wndDescription.SetWindowText(strDescription);
}
