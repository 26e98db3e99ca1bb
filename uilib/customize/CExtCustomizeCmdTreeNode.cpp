#include "uilib/customize/CExtCustomizeCmdTreeNode.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"

IMPLEMENT_DYNCREATE(CExtCustomizeCmdTreeNode, CObject)

CExtCustomizeCmdTreeNode::CExtCustomizeCmdTreeNode(UINT nCmdIdBasic, UINT nCmdIdEffective,
                                                   DWORD dwFlags)
    : m_nCmdIdBasic(nCmdIdBasic),
      m_nCmdIdEffective(nCmdIdEffective),
      m_dwFlags(dwFlags),
      m_pParentNode(NULL),
      m_dwUserData(0),
      m_nFieldWidth(100),
      m_nDropDownWidth(-2),
      m_nDropDownHeight(250) {}

CExtCustomizeCmdTreeNode::~CExtCustomizeCmdTreeNode() { RemoveChildren(); }

UINT CExtCustomizeCmdTreeNode::SetCmdId(UINT nCmdId, bool bEffectiveOnly) {
  const UINT nOld = m_nCmdIdEffective;
  m_nCmdIdEffective = nCmdId;
  if (!bEffectiveOnly) m_nCmdIdBasic = nCmdId;
  return nOld;
}

DWORD CExtCustomizeCmdTreeNode::ModifyFlags(DWORD dwAdd, DWORD dwRemove) {
  const DWORD dwOld = m_dwFlags;
  m_dwFlags = (m_dwFlags | dwAdd) & ~dwRemove;
  return dwOld;
}

// Texts

CString CExtCustomizeCmdTreeNode::GetMenuText(const CExtCmdItem* pCmdItem) const {
  if (!m_sTextMenu.IsEmpty()) return m_sTextMenu;
  if (!m_sTextToolbar.IsEmpty()) return m_sTextToolbar;
  if (pCmdItem != NULL) {
    if (!pCmdItem->m_sMenuText.IsEmpty()) return pCmdItem->m_sMenuText;
    if (!pCmdItem->m_sToolbarText.IsEmpty()) return pCmdItem->m_sToolbarText;
  }
  return CString();
}

CString CExtCustomizeCmdTreeNode::GetToolbarText(const CExtCmdItem* pCmdItem) const {
  if (!m_sTextToolbar.IsEmpty()) return m_sTextToolbar;
  if (!m_sTextMenu.IsEmpty()) return m_sTextMenu;
  if (pCmdItem != NULL) {
    if (!pCmdItem->m_sToolbarText.IsEmpty()) return pCmdItem->m_sToolbarText;
    if (!pCmdItem->m_sMenuText.IsEmpty()) return pCmdItem->m_sMenuText;
  }
  return CString();
}

void CExtCustomizeCmdTreeNode::SetMenuText(LPCTSTR lpszText) {
  m_sTextMenu = lpszText != NULL ? lpszText : "";
}

void CExtCustomizeCmdTreeNode::SetToolbarText(LPCTSTR lpszText) {
  m_sTextToolbar = lpszText != NULL ? lpszText : "";
}

DWORD CExtCustomizeCmdTreeNode::SetUserData(DWORD dwUserData) {
  const DWORD dwOld = m_dwUserData;
  m_dwUserData = dwUserData;
  return dwOld;
}

// The tree

CExtCustomizeCmdTreeNode* CExtCustomizeCmdTreeNode::SetParentNode(
    CExtCustomizeCmdTreeNode* pParentNode) {
  CExtCustomizeCmdTreeNode* pOld = m_pParentNode;
  m_pParentNode = pParentNode;
  return pOld;
}

CExtCustomizeCmdTreeNode* CExtCustomizeCmdTreeNode::GetChildAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetChildCount()) AfxThrowInvalidArgException();
  return m_arrChildren[nIndex];
}

int CExtCustomizeCmdTreeNode::GetChildIndex(const CExtCustomizeCmdTreeNode* pNode) const {
  if (pNode == NULL || pNode->m_pParentNode != this) return -1;
  for (int i = 0; i < GetChildCount(); ++i)
    if (m_arrChildren[i] == pNode) return i;
  return -1;
}

void CExtCustomizeCmdTreeNode::InsertChildAt(CExtCustomizeSite* pSite,
                                             CExtCustomizeCmdTreeNode* pNode, int nIndex) {
  if (pNode == NULL) return;
  if (nIndex < 0 || nIndex > GetChildCount()) nIndex = GetChildCount();
  m_arrChildren.InsertAt(nIndex, pNode);
  pNode->m_pParentNode = this;
  m_dwFlags |= FLAG_CONTAINER;
  if (pSite != NULL) pSite->OnNodeInserted(this);
}

int CExtCustomizeCmdTreeNode::RemoveChildren(int nStart, int nCount) {
  const int nChildren = GetChildCount();
  if (nCount == 0 || nChildren == 0 || nStart < 0 || nStart >= nChildren) return 0;
  if (nCount < 0 || nStart + nCount > nChildren) nCount = nChildren - nStart;
  for (int i = nStart; i < nStart + nCount; ++i) delete m_arrChildren[i];
  m_arrChildren.RemoveAt(nStart, nCount);
  return nCount;
}

// Hooks

bool CExtCustomizeCmdTreeNode::OnQueryNodeOption(CExtPopupMenuWnd::MENUITEMDATA*, HWND, int,
                                                 CExtPopupMenuWnd*) {
  return false;
}

void CExtCustomizeCmdTreeNode::OnPrepareItemPopup(CExtPopupMenuWnd::MENUITEMDATA*, HWND, int,
                                                  CExtPopupMenuWnd*) {}
