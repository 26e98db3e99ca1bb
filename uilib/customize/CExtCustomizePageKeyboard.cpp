#include "uilib/customize/CExtCustomizePageKeyboard.h"

#include "classlib/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CustomizeQuestions.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"

IMPLEMENT_DYNCREATE(CExtCustomizePageKeyboard, CExtResPP)

using Key = CExtCustomizeSite::CCmdKeyInfo;

void CExtCustomizePageKeyboard::CInternalHotKeyWnd::OnChordChanged() {
  CWnd* pParent = GetParent();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtCustomizePageKeyboard)))
    static_cast<CExtCustomizePageKeyboard*>(pParent)->UpdateControls();
}

CExtCustomizePageKeyboard::CExtCustomizePageKeyboard()
    : CExtResPP(IDD_EXT_CUSTOMIZE_PAGE_KEYBOARD, IDS_EXT_CUSTOMIZE_PAGE_KEYBOARD),
      m_pShownRoot(NULL),
      m_pCmdSet(NULL),
      m_nCmdID(0) {
  // Commands are chosen here, not dragged.
  m_wndCommands.m_nListOptions &= BYTE(~CExtCustomizeCommandListBox::OPTION_DRAG_COMMANDS);
}

CExtCustomizeSite* CExtCustomizePageKeyboard::GetSite() const {
  return CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
}

void CExtCustomizePageKeyboard::DoDataExchange(CDataExchange* pDX) {
  CExtResPP::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXT_KEY_USED_BY, m_wndUsedBy);
  DDX_Control(pDX, IDC_EXT_COMMAND_DESCRIPTION, m_wndDescription);
  DDX_Control(pDX, IDC_EXT_CMD_SET_LABEL, m_wndCmdSetLabel);
  DDX_Control(pDX, IDC_EXT_COMMANDS_LIST, m_wndCommands);
  DDX_Control(pDX, IDC_EXT_CURRENT_KEYS_LIST, m_wndCurrentKeys);
  DDX_Control(pDX, IDC_EXT_HOTKEY_FIELD, m_wndHotKey);
  DDX_Control(pDX, IDC_EXT_CMD_SET_COMBO, m_wndCmdSets);
  DDX_Control(pDX, IDC_EXT_CATEGORY_COMBO, m_wndCategories);
  DDX_Control(pDX, IDC_EXT_KEY_RESET_ALL, m_btnResetAll);
  DDX_Control(pDX, IDC_EXT_KEY_REMOVE, m_btnRemove);
  DDX_Control(pDX, IDC_EXT_KEY_ASSIGN, m_btnAssign);
}

BOOL CExtCustomizePageKeyboard::OnInitDialog() {
  CExtResPP::OnInitDialog();
  SendMessage(CExtCustomizeSite::g_nMsgSyncContent);
  return TRUE;
}

LRESULT CExtCustomizePageKeyboard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtCustomizeSite::g_nMsgSyncContent) return OnSyncContent(wParam, lParam);
  if (message == WM_COMMAND && m_hWnd != NULL) {
    const UINT nID = LOWORD(wParam), nCode = HIWORD(wParam);
    if (nID == IDC_EXT_CATEGORY_COMBO && nCode == CBN_SELENDOK) {
      OnCategorySelEndOk();
      return 0;
    }
    if (nID == IDC_EXT_CMD_SET_COMBO && nCode == CBN_SELENDOK) {
      OnCmdSetSelEndOk();
      return 0;
    }
    if (nID == IDC_EXT_COMMANDS_LIST && nCode == LBN_SELCHANGE) {
      OnCommandSelChange();
      return 0;
    }
    if (nID == IDC_EXT_CURRENT_KEYS_LIST && nCode == LBN_SELCHANGE) {
      UpdateControls();
      return 0;
    }
    if (nCode == BN_CLICKED) {
      switch (nID) {
        case IDC_EXT_KEY_ASSIGN: OnAssign(); return 0;
        case IDC_EXT_KEY_REMOVE: OnRemove(); return 0;
        case IDC_EXT_KEY_RESET_ALL: OnResetAll(); return 0;
        default: break;
      }
    }
  }
  return CExtResPP::WindowProc(message, wParam, lParam);
}

bool CExtCustomizePageKeyboard::OnEnumCategory(int, CExtCustomizeCmdTreeNode* pRoot, bool) {
  if (pRoot == NULL) return true;
  // The combo sorts its entries.
  const int nRow = m_wndCategories.AddString(pRoot->GetNameText());
  if (nRow >= 0) m_wndCategories.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pRoot));
  return true;
}

Key CExtCustomizePageKeyboard::FieldChord() const {
  const ACCEL& accel = m_wndHotKey.GetChord();
  if (accel.key == 0) return Key();
  BYTE nFlags = 0;
  if ((accel.fVirt & FVIRTKEY) != 0) nFlags |= Key::KEY_VIRTUAL;
  if ((accel.fVirt & FCONTROL) != 0) nFlags |= Key::KEY_CTRL;
  if ((accel.fVirt & FALT) != 0) nFlags |= Key::KEY_ALT;
  if ((accel.fVirt & FSHIFT) != 0) nFlags |= Key::KEY_SHIFT;
  return Key(nFlags, accel.key);
}

LRESULT CExtCustomizePageKeyboard::OnSyncContent(WPARAM wParam, LPARAM lParam) {
  CExtCustomizeSite* pSite = GetSite();
  m_wndCategories.ResetContent();
  m_wndCmdSets.ResetContent();
  m_wndCommands.RemoveAllNodes();
  m_wndCurrentKeys.ResetContent();
  m_wndHotKey.EmptyChord();
  m_btnAssign.EnableWindow(FALSE);
  m_pShownRoot = NULL;
  if (m_strProfileName.IsEmpty()) {
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd);
    if (strProfile != NULL) m_strProfileName = strProfile;
  }
  if (pSite != NULL) pSite->EnumCategories(this);
  if (m_wndCategories.GetCount() > 0) {
    m_wndCategories.SetCurSel(0);
    OnCategorySelEndOk();
  }
  const int nSets = pSite != NULL ? pSite->GetCmdSetCount() : 0;
  if (nSets == 0) {
    m_wndCmdSetLabel.ShowWindow(SW_HIDE);
    m_wndCmdSets.ShowWindow(SW_HIDE);
  } else {
    int nSel = -1;
    CExtCustomizeSite::CCmdSet* pForced = pSite->GetForcedCmdSet();
    for (int i = 0; i < nSets; ++i) {
      m_wndCmdSets.AddString(pSite->GetCmdSetAt(i)->m_strName);
      if (pForced != NULL && pSite->GetCmdSetAt(i) == pForced) nSel = i;
    }
    m_wndCmdSets.SetCurSel(nSel);
    OnCmdSetSelEndOk();
    if (nSets == 1) {
      m_wndCmdSetLabel.ShowWindow(SW_HIDE);
      m_wndCmdSets.ShowWindow(SW_HIDE);
    }
  }
  // Without the site's own key option an accepted key alone means Ctrl + key.
  if (pSite != NULL && (pSite->GetCustomizeOptions() & CExtCustomizeSite::OPTION_HOTKEY_FIELD) == 0)
    m_wndHotKey.m_nDefaultModifiers = FCONTROL;
  for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    ::SendMessageA(hWnd, CExtCustomizeSite::g_nMsgSyncContent, wParam, lParam);
  return 1;
}

void CExtCustomizePageKeyboard::OnCmdSetSelEndOk() {
  CExtCustomizeSite* pSite = GetSite();
  if (pSite != NULL) pSite->SetCustomizePopupsState(-2);
  m_pCmdSet = NULL;
  m_nCmdID = 0;
  m_keysOfCmd.RemoveAll();
  const int nSel = m_wndCmdSets.GetCurSel();
  if (pSite != NULL && m_wndCmdSets.GetCount() > 0 && nSel >= 0) {
    CString strName;
    m_wndCmdSets.GetLBText(nSel, strName);
    if (!strName.IsEmpty()) m_pCmdSet = pSite->FindCmdSetByName(strName);
  }
  OnCategorySelEndOk();
}

void CExtCustomizePageKeyboard::OnCategorySelEndOk() {
  if (CExtCustomizeSite* pSite = GetSite()) pSite->SetCustomizePopupsState(-2);
  m_wndDescription.SetWindowText("");
  const int nSel = m_wndCategories.GetCurSel();
  m_pShownRoot = nSel >= 0 ? reinterpret_cast<CExtCustomizeCmdTreeNode*>(m_wndCategories.GetItemData(nSel))
                           : NULL;
  m_wndCommands.SetRedraw(FALSE);
  m_wndCommands.RemoveAllNodes();
  if (m_pShownRoot != NULL)
    for (int i = 0; i < m_pShownRoot->GetChildCount(); ++i)
      m_wndCommands.AddNode(m_pShownRoot->GetChildAt(i), -1);
  m_wndCommands.SetRedraw(TRUE);
  m_wndCommands.Invalidate();
  m_wndCommands.UpdateWindow();
  OnCommandSelChange();
}

void CExtCustomizePageKeyboard::OnCommandSelChange() {
  m_wndCurrentKeys.ResetContent();
  m_nCmdID = 0;
  m_keysOfCmd.RemoveAll();
  CString strDescription;
  CExtCustomizeCmdTreeNode* pNode = m_wndCommands.GetRowNode(m_wndCommands.GetCurSel());
  const CExtCmdItem* pCmdItem =
      pNode != NULL ? g_CmdManager->FindCommand(m_strProfileName, pNode->GetCmdId(false)) : NULL;
  if (pCmdItem != NULL) {
    strDescription = pCmdItem->GetStatusText();
    if (m_pCmdSet != NULL) {
      m_nCmdID = pNode->GetCmdId(false);
      if (m_pCmdSet->GetCmdKeySet(m_nCmdID, m_keysOfCmd)) {
        CExtCustomizeSite* pSite = GetSite();
        m_wndCurrentKeys.SetRedraw(FALSE);
        for (INT_PTR i = 0; i < m_keysOfCmd.GetSize(); ++i) {
          CString strKey;
          if (pSite != NULL)
            pSite->FormatKeyChord(strKey, m_keysOfCmd[i]);
          else
            CExtCustomizeSite::FormatKeyChordText(strKey, m_keysOfCmd[i]);
          const int nRow = m_wndCurrentKeys.AddString(strKey);
          if (nRow >= 0) m_wndCurrentKeys.SetItemData(nRow, m_keysOfCmd[i].GetPacked());
        }
        m_wndCurrentKeys.SetRedraw(TRUE);
        m_wndCurrentKeys.Invalidate();
        m_wndHotKey.EmptyChord();
      }
    }
  }
  m_wndDescription.SetWindowText(strDescription);
  UpdateControls();
}

void CExtCustomizePageKeyboard::UpdateControls() {
  const Key key = FieldChord();
  if (key != m_keyLastShown) {
    m_keyLastShown = key;
    CString strUsedBy;
    UINT nUser = 0;
    if (key.m_nKey != 0 && m_pCmdSet != NULL &&
        m_pCmdSet->GetKeyMap().Lookup(key.GetPacked(), nUser)) {
      const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(m_strProfileName, nUser);
      if (pCmdItem != NULL) {
        strUsedBy = pCmdItem->GetDisplayText();
        const CString strStatus = pCmdItem->GetStatusText();
        if (!strStatus.IsEmpty()) strUsedBy += "\r\n(" + strStatus + ")";
      }
    }
    m_wndUsedBy.SetWindowText(strUsedBy);
  }
  m_btnAssign.EnableWindow(m_keyLastShown.m_nKey != 0 && m_nCmdID != 0);
  m_btnRemove.EnableWindow(m_wndCurrentKeys.GetCount() > 0 && m_wndCurrentKeys.GetCurSel() >= 0);
  m_btnResetAll.EnableWindow(m_pCmdSet != NULL);
}

void CExtCustomizePageKeyboard::OnAssign() {
  if (m_pCmdSet == NULL || m_nCmdID == 0) return;
  if (CExtCustomizeSite* pSite = GetSite()) pSite->SetCustomizePopupsState(-2);
  const Key key = FieldChord();
  if (key.m_nKey == 0 || m_keysOfCmd.FindKey(key) >= 0) return;
  m_keysOfCmd.AddKey(key);
  m_pCmdSet->AssignKeyChord(m_nCmdID, key);
  CString strKey;
  if (CExtCustomizeSite* pSite = GetSite())
    pSite->FormatKeyChord(strKey, key);
  else
    CExtCustomizeSite::FormatKeyChordText(strKey, key);
  const int nRow = m_wndCurrentKeys.AddString(strKey);
  if (nRow >= 0) {
    m_wndCurrentKeys.SetItemData(nRow, key.GetPacked());
    m_wndCurrentKeys.SetCurSel(nRow);
  }
  m_keyLastShown = Key();
  m_wndUsedBy.SetWindowText("");
  m_wndHotKey.EmptyChord();
  UpdateControls();
}

void CExtCustomizePageKeyboard::OnRemove() {
  if (m_pCmdSet == NULL || m_nCmdID == 0 || m_wndCurrentKeys.GetCount() == 0) return;
  if (CExtCustomizeSite* pSite = GetSite()) pSite->SetCustomizePopupsState(-2);
  const int nSel = m_wndCurrentKeys.GetCurSel();
  if (nSel < 0) return;
  const Key key(DWORD(m_wndCurrentKeys.GetItemData(nSel)));
  m_pCmdSet->RemoveKeyChord(key);
  m_keyLastShown = Key();
  m_wndUsedBy.SetWindowText("");
  m_keysOfCmd.RemoveKey(key);
  m_wndCurrentKeys.DeleteString(UINT(nSel));
  UpdateControls();
}

void CExtCustomizePageKeyboard::OnResetAll() {
  if (m_pCmdSet == NULL) return;
  if (CExtCustomizeSite* pSite = GetSite()) pSite->SetCustomizePopupsState(-2);
  CString strText;
  CExtScopedResourceHandle scope;
  if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_RESET_KEYS_ASK))
    strText = "Are you sure you want to reset the key assignments?";
  if (customize_questions::MessageBoxCentred(strText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  scope.Restore();
  m_pCmdSet->ResetKeys();
  OnCommandSelChange();
}
