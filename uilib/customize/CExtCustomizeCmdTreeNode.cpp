#include "uilib/customize/CExtCustomizeCmdTreeNode.h"

#include "uilib/customize/CExtCustomizeCommandListBox.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CustomizeNodeLifetime.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CExtCustomizeCmdTreeNode, CObject, VERSIONABLE_SCHEMA | 1)

CExtCustomizeCmdTreeNode::CExtCustomizeCmdTreeNode(
    UINT nCmdIdBasic, UINT nCmdIdEffective, CExtCustomizeCmdTreeNode* pParentNode, DWORD dwFlags,
    LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu, LPCTSTR lpszTextName, DWORD dwUserData,
    const CExtCmdIcon* pIcon, int nFieldWidth, int nDropDownWidth, int nDropDownHeight)
    : m_nCmdIdBasic(nCmdIdBasic),
      m_nCmdIdEffective(nCmdIdEffective),
      m_dwFlags(dwFlags),
      m_pParentNode(pParentNode),
      m_sTextToolbar(lpszTextToolbar != NULL ? lpszTextToolbar : ""),
      m_sTextMenu(lpszTextMenu != NULL ? lpszTextMenu : ""),
      m_sTextName(lpszTextName != NULL ? lpszTextName : ""),
      m_dwUserData(dwUserData),
      m_nFieldWidth(nFieldWidth),
      m_nDropDownWidth(nDropDownWidth),
      m_nDropDownHeight(nDropDownHeight) {
  if (pIcon != NULL && !pIcon->IsEmpty()) m_icon = *pIcon;
}

CExtCustomizeCmdTreeNode::~CExtCustomizeCmdTreeNode() {
  RemoveChildren();
  // Buttons keep plain pointers to the nodes they show: a node removed before
  // its button must not leave the button painting from freed memory.
  customize_nodes::ForgetNodeInBars(this);
}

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

CString CExtCustomizeCmdTreeNode::GetToolbarText(const CExtCmdItem* pCmdItem,
                                                 bool bSkipIconCheck) const {
  const DWORD dwStyle = m_dwFlags & FLAG_DISPLAY_STYLE_MASK;
  if (!bSkipIconCheck && dwStyle <= 1 && GetToolbarIcon(pCmdItem, false) != NULL) return CString();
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

// Icons

namespace {

const CExtCmdIcon* CommandIcon(const CExtCmdItem* pCmdItem) {
  if (pCmdItem == NULL || pCmdItem->m_pProfile == NULL || pCmdItem->m_nIconIdx < 0) return NULL;
  const CExtCmdIcon* pIcon = pCmdItem->m_pProfile->FindCommandIcon(pCmdItem->m_nCmdID);
  return pIcon != NULL && !pIcon->IsEmpty() ? pIcon : NULL;
}

// The command state bit that makes the command's icon win over the node's.
const DWORD kStateCommandIconWins = 0x200;

}  // namespace

const CExtCmdIcon* CExtCustomizeCmdTreeNode::GetToolbarIcon(const CExtCmdItem* pCmdItem,
                                                            bool bCommandIconFirst) const {
  if (bCommandIconFirst && CommandIcon(pCmdItem) != NULL) return CommandIcon(pCmdItem);
  if ((m_dwFlags & FLAG_DISPLAY_STYLE_MASK) == 2 && !GetToolbarText(pCmdItem, true).IsEmpty())
    return NULL;
  if (pCmdItem != NULL && (pCmdItem->m_dwStateFlags & kStateCommandIconWins) != 0)
    return CommandIcon(pCmdItem);
  if (!m_icon.IsEmpty()) return &m_icon;
  return CommandIcon(pCmdItem);
}

const CExtCmdIcon* CExtCustomizeCmdTreeNode::GetMenuIcon(const CExtCmdItem* pCmdItem,
                                                         bool bCommandIconFirst) const {
  if (bCommandIconFirst && CommandIcon(pCmdItem) != NULL) return CommandIcon(pCmdItem);
  const DWORD dwStyle = m_dwFlags & FLAG_DISPLAY_STYLE_MASK;
  if ((dwStyle == 1 || dwStyle == 2) && !GetMenuText(pCmdItem).IsEmpty()) return NULL;
  if (pCmdItem != NULL && (pCmdItem->m_dwStateFlags & kStateCommandIconWins) != 0)
    return CommandIcon(pCmdItem);
  if (!m_icon.IsEmpty()) return &m_icon;
  return CommandIcon(pCmdItem);
}

const CExtCmdIcon* CExtCustomizeCmdTreeNode::GetToolbarIconForDraw(
    bool bAllowOwnEmpty, const CExtCmdItem* pCmdItem) const {
  const CExtCmdIcon* pFound = GetToolbarIcon(pCmdItem, true);
  if (pFound == NULL) return NULL;
  if (pCmdItem != NULL && (pCmdItem->m_dwStateFlags & kStateCommandIconWins) != 0) return pFound;
  if (!bAllowOwnEmpty && m_icon.IsEmpty()) return NULL;
  return &m_icon;
}

bool CExtCustomizeCmdTreeNode::HasToolbarImage(const CExtCmdItem* pCmdItem) const {
  if ((m_dwFlags & FLAG_ANY_FIELD) != 0) return false;
  return GetToolbarIcon(pCmdItem, false) != NULL;
}

// Queries

bool CExtCustomizeCmdTreeNode::IsContainer() const {
  return (m_dwFlags & FLAG_CONTAINER) != 0 || (m_dwFlags & 0x108000) != 0 ||
         (m_dwFlags & 0x82000) != 0 || GetChildCount() > 0;
}

bool CExtCustomizeCmdTreeNode::IsAncestorOf(const CExtCustomizeCmdTreeNode* pNode) const {
  if (pNode == NULL || pNode == this) return false;
  for (const CExtCustomizeCmdTreeNode* p = pNode->m_pParentNode; p != NULL; p = p->m_pParentNode)
    if (p == this) return true;
  return false;
}

int CExtCustomizeCmdTreeNode::GetOwnIndex() const {
  return m_pParentNode != NULL ? m_pParentNode->GetChildIndex(this) : -1;
}

// Copies

void CExtCustomizeCmdTreeNode::AssignFrom(const CExtCustomizeCmdTreeNode* pOther) {
  if (pOther == NULL || pOther == this) return;
  RemoveChildren();
  m_nCmdIdBasic = pOther->m_nCmdIdBasic;
  m_nCmdIdEffective = pOther->m_nCmdIdEffective;
  m_dwFlags = pOther->m_dwFlags;
  m_sTextToolbar = pOther->m_sTextToolbar;
  m_sTextMenu = pOther->m_sTextMenu;
  m_sTextName = pOther->m_sTextName;
  m_sTextAux = pOther->m_sTextAux;
  m_sTextAux2 = pOther->m_sTextAux2;
  m_dwUserData = pOther->m_dwUserData;
  if (pOther->m_icon.IsEmpty())
    m_icon.Empty();
  else
    m_icon = pOther->m_icon;
  m_nFieldWidth = pOther->m_nFieldWidth;
  m_nDropDownWidth = pOther->m_nDropDownWidth;
  m_nDropDownHeight = pOther->m_nDropDownHeight;
  m_sFieldText = pOther->m_sFieldText;
  // A child whose copy fails is left out; the others still come.
  for (int i = 0; i < pOther->GetChildCount(); ++i)
    InsertChildAt(NULL, CloneBySerialization(pOther->m_arrChildren[i]));
}

void CExtCustomizeCmdTreeNode::InitFromCmdItem(const CExtCmdItem* pCmdItem, const CExtCmdIcon* pIcon) {
  if (pCmdItem == NULL) return;
  m_nCmdIdBasic = m_nCmdIdEffective = pCmdItem->m_nCmdID;
  m_sTextToolbar = pCmdItem->m_sToolbarText;
  m_sTextMenu = pCmdItem->m_sMenuText;
  if (pIcon != NULL && !pIcon->IsEmpty())
    m_icon = *pIcon;
  else
    m_icon.Empty();
  m_dwUserData = DWORD(pCmdItem->m_nUserData);
  m_nFieldWidth = pCmdItem->m_nFieldWidth;
  m_nDropDownWidth = pCmdItem->m_nDropDownWidth;
  m_nDropDownHeight = pCmdItem->m_nDropDownHeight;
  const DWORD s = pCmdItem->m_dwStateFlags;
  DWORD f = m_dwFlags;
  if ((s & 0x100) != 0) f |= FLAG_CONTAINER;
  // Set only: command bits that set node flags.
  const struct { DWORD dwState, dwNode; } kSetOnly[] = {
      {0x20000, 0x40}, {0x40000, 0x80}, {0x80000, 0x100}, {0x100000, 0x200}, {0x200000, 0x40000}};
  for (const auto& m : kSetOnly)
    if ((s & m.dwState) != 0) f |= m.dwNode;
  // Field kinds.
  if (pCmdItem->IsComboFieldKind())
    f = (f | 0x2800) & ~DWORD(0x80000);
  else if (pCmdItem->IsDateFieldKind())
    f = (f | 0x80800) & ~DWORD(0x2000);
  else if (pCmdItem->IsTextFieldKind())
    f = (f | 0x800) & ~DWORD(0x82000);
  else
    f &= ~DWORD(0x86800);
  // Both ways.
  const struct { DWORD dwState, dwNode; } kBothWays[] = {
      {0x800, 0x1000}, {0x4000, 0x8000}, {0x8000, 0x10000}, {0x10000, 0x20000}};
  for (const auto& m : kBothWays)
    f = (s & m.dwState) != 0 ? (f | m.dwNode) : (f & ~m.dwNode);
  if ((s & 0x2000) != 0 && (f & 0x82800) != 0) f |= 0x4000;
  f = pCmdItem->IsUndoRedoKind() ? (f | FLAG_UNDO_REDO) : (f & ~DWORD(FLAG_UNDO_REDO));
  f = pCmdItem->IsCheckBoxKind() ? (f | FLAG_CHECK_BOX) : (f & ~DWORD(FLAG_CHECK_BOX));
  f = pCmdItem->IsRadioBoxKind() ? (f | FLAG_RADIO_BOX) : (f & ~DWORD(FLAG_RADIO_BOX));
  m_dwFlags = f;
}

int CExtCustomizeCmdTreeNode::CopyChildrenFrom(CExtCustomizeSite* pSite,
                                               const CExtCustomizeCmdTreeNode* pOther) {
  RemoveChildren();
  if (pOther == NULL) return 0;
  for (int i = 0; i < pOther->GetChildCount(); ++i)
    InsertChildAt(NULL, pOther->m_arrChildren[i]->CloneNode(pSite, true));
  return pOther->GetChildCount();
}

CExtCustomizeCmdTreeNode* CExtCustomizeCmdTreeNode::CloneNode(CExtCustomizeSite* pSite,
                                                              bool bDeep) const {
  CExtCustomizeCmdTreeNode* pNode =
      pSite != NULL
          ? pSite->CreateCmdTreeNode(m_nCmdIdBasic, m_nCmdIdEffective, NULL, m_dwFlags, m_sTextToolbar,
                                     m_sTextMenu, m_sTextName, m_dwUserData, &m_icon, m_nFieldWidth,
                                     m_nDropDownWidth, m_nDropDownHeight)
          : new CExtCustomizeCmdTreeNode(m_nCmdIdBasic, m_nCmdIdEffective, NULL, m_dwFlags,
                                         m_sTextToolbar, m_sTextMenu, m_sTextName, m_dwUserData,
                                         &m_icon, m_nFieldWidth, m_nDropDownWidth, m_nDropDownHeight);
  if (pNode != NULL && bDeep) pNode->CopyChildrenFrom(pSite, this);
  return pNode;
}

CExtCustomizeCmdTreeNode* CExtCustomizeCmdTreeNode::CloneBySerialization(
    const CExtCustomizeCmdTreeNode* pNode) {
  if (pNode == NULL) return NULL;
  CExtCustomizeCmdTreeNode* pCopy = NULL;
  try {
    CMemFile file(1024);
    {
      CArchive ar(&file, CArchive::store, 4096);
      const_cast<CExtCustomizeCmdTreeNode*>(pNode)->Serialize(ar);
      ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 4096);
    CObject* pObject = pNode->GetRuntimeClass()->CreateObject();
    if (pObject == NULL) return NULL;
    pCopy = static_cast<CExtCustomizeCmdTreeNode*>(pObject);
    pCopy->Serialize(ar);
    ar.Close();
    return pCopy;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  delete pCopy;
  return NULL;
}

// Archive form

namespace {

// The levels of nodes this thread is in the middle of storing or loading.
// Per thread, as each thread has its own stack to protect.
thread_local int g_nArchiveDepth = 0;

// One level of a tree being stored or loaded: a level past the limit is
// refused before its node reads or writes anything.
class CArchiveDepthLevel {
 public:
  explicit CArchiveDepthLevel(CArchive& ar) {
    if (g_nArchiveDepth >= CExtCustomizeCmdTreeNode::ARCHIVE_DEPTH_LIMIT)
      AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    ++g_nArchiveDepth;
  }
  ~CArchiveDepthLevel() { --g_nArchiveDepth; }
  CArchiveDepthLevel(const CArchiveDepthLevel&) = delete;
  CArchiveDepthLevel& operator=(const CArchiveDepthLevel&) = delete;
};

}  // namespace

int CExtCustomizeCmdTreeNode::GetArchiveDepth() { return g_nArchiveDepth; }

void CExtCustomizeCmdTreeNode::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  // A hostile archive may nest nodes as deep as its size allows; each level
  // costs stack, so the depth is bounded (see ARCHIVE_DEPTH_LIMIT).
  CArchiveDepthLevel level(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_nCmdIdBasic) << DWORD(m_nCmdIdEffective) << m_dwFlags;
    ar << m_sTextToolbar << m_sTextMenu << m_sTextName << m_sTextAux << m_sTextAux2;
    ar << m_dwUserData << DWORD(m_nFieldWidth) << DWORD(m_nDropDownWidth) << DWORD(m_nDropDownHeight);
    ar << m_sFieldText;
    ar << DWORD(GetChildCount());
    for (int i = 0; i < GetChildCount(); ++i) {
      ar.WriteClass(m_arrChildren[i]->GetRuntimeClass());
      m_arrChildren[i]->Serialize(ar);
    }
    m_icon.Serialize(ar);
    return;
  }
  // Everything is read into a copy first: a damaged archive raises its
  // exception and leaves the node as it was.
  DWORD dwBasic = 0, dwEffective = 0, dwFlags = 0, dwUserData = 0, dwFieldWidth = 0,
        dwDropDownWidth = 0, dwDropDownHeight = 0, dwCount = 0;
  CString sToolbar, sMenu, sName, sAux, sAux2, sField;
  ar >> dwBasic >> dwEffective >> dwFlags;
  ar >> sToolbar >> sMenu >> sName >> sAux >> sAux2;
  ar >> dwUserData >> dwFieldWidth >> dwDropDownWidth >> dwDropDownHeight;
  ar >> sField;
  ar >> dwCount;
  std::vector<std::unique_ptr<CExtCustomizeCmdTreeNode>> children;
  CExtCmdIcon icon;
  // A count beyond what the archive holds ends at its end; nothing is
  // reserved for it up front.
  for (DWORD i = 0; i < dwCount; ++i) {
    DWORD dwObjectTag = 0;
    CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CExtCustomizeCmdTreeNode), NULL, &dwObjectTag);
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CExtCustomizeCmdTreeNode)))
      AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    CObject* pObject = pClass->CreateObject();
    if (pObject == NULL) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    std::unique_ptr<CExtCustomizeCmdTreeNode> pChild(static_cast<CExtCustomizeCmdTreeNode*>(pObject));
    pChild->Serialize(ar);
    children.push_back(std::move(pChild));
  }
  icon.Serialize(ar);
  // Commit.
  m_pParentNode = NULL;
  RemoveChildren();
  m_nCmdIdBasic = dwBasic;
  m_nCmdIdEffective = dwEffective;
  m_dwFlags = dwFlags;
  m_sTextToolbar = sToolbar;
  m_sTextMenu = sMenu;
  m_sTextName = sName;
  m_sTextAux = sAux;
  m_sTextAux2 = sAux2;
  m_dwUserData = dwUserData;
  m_nFieldWidth = int(dwFieldWidth);
  m_nDropDownWidth = int(dwDropDownWidth);
  m_nDropDownHeight = int(dwDropDownHeight);
  m_sFieldText = sField;
  for (auto& pChild : children) InsertChildAt(NULL, pChild.release());
  if (icon.IsEmpty())
    m_icon.Empty();
  else
    m_icon = icon;
}

// Building from a menu

bool CExtCustomizeCmdTreeNode::BuildFromMenu(CWnd* pFrame, CExtCustomizeSite* pSite, HMENU hMenu,
                                             bool bFromFirstSubMenu) {
  if (hMenu == NULL || !::IsMenu(hMenu)) return false;
  if (bFromFirstSubMenu) {
    hMenu = ::GetSubMenu(hMenu, 0);
    if (hMenu == NULL) return false;
  }
  LPCTSTR strProfile = pFrame != NULL ? g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()) : NULL;
  CExtCmdProfile* pProfile = strProfile != NULL ? g_CmdManager->FindProfile(strProfile) : NULL;
  if (pProfile == NULL) return false;
  RemoveChildren();
  auto MakeNode = [pSite](UINT nID, LPCTSTR lpszText) {
    return pSite != NULL
               ? pSite->CreateCmdTreeNode(nID, nID, NULL, 0, lpszText, lpszText, NULL, 0, NULL, 100, -2, 250)
               : new CExtCustomizeCmdTreeNode(nID, nID, NULL, 0, lpszText, lpszText);
  };
  const int nCount = ::GetMenuItemCount(hMenu);
  if (nCount < 0) return false;
  bool bGroupNext = false;
  for (int i = 0; i < nCount; ++i) {
    char szText[1025] = {};
    MENUITEMINFOA mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    mii.dwTypeData = szText;
    mii.cch = 1024;
    if (!::GetMenuItemInfoA(hMenu, UINT(i), TRUE, &mii)) return false;
    if ((mii.fType & MFT_SEPARATOR) != 0) {
      if (i > 0) bGroupNext = true;
      continue;
    }
    CString strText(szText);
    const int nTab = strText.Find('\t');
    if (nTab >= 0) strText = strText.Left(nTab);
    CExtCustomizeCmdTreeNode* pNode = NULL;
    if (mii.hSubMenu != NULL) {
      CExtCmdItem* pCmdItem = pProfile->CreateCommand(0);
      if (pCmdItem == NULL) return false;
      pCmdItem->m_dwStateFlags |= CExtCmdItem::STATE_ALWAYS_VISIBLE | 0x100;
      pCmdItem->m_sToolbarText = strText;
      pCmdItem->m_sMenuText = strText;
      pNode = MakeNode(pCmdItem->m_nCmdID, strText);
      if (pNode == NULL) return false;
      pNode->ModifyFlags(DWORD(FLAG_POPUP) | (bGroupNext ? DWORD(FLAG_BEGIN_GROUP) : DWORD(0)));
      InsertChildAt(pSite, pNode);
      if (!pNode->BuildFromMenu(pFrame, pSite, mii.hSubMenu, false)) return false;
    } else {
      if (!CExtCmdManager::IsCommandIdValid(mii.wID) || INT(mii.wID) <= 0) return false;
      const CExtCmdItem* pCmdItem = pProfile->FindCommand(mii.wID);
      pNode = MakeNode(mii.wID, strText.IsEmpty() ? NULL : static_cast<LPCTSTR>(strText));
      if (pNode == NULL) return false;
      if (pCmdItem != NULL) pNode->InitFromCmdItem(pCmdItem, NULL);
      if (!strText.IsEmpty()) {
        pNode->SetMenuText(strText);
        pNode->SetToolbarText(strText);
      }
      if (bGroupNext) pNode->ModifyFlags(FLAG_BEGIN_GROUP);
      InsertChildAt(pSite, pNode);
    }
    bGroupNext = false;
  }
  return true;
}

// Tree changes and searches

void CExtCustomizeCmdTreeNode::RemoveFromParent(bool bClearNextGroup) {
  CExtCustomizeCmdTreeNode* pParent = m_pParentNode;
  if (pParent == NULL) return;
  const int nIndex = pParent->GetChildIndex(this);
  if (nIndex < 0) return;
  if (bClearNextGroup && nIndex + 1 < pParent->GetChildCount())
    pParent->m_arrChildren[nIndex + 1]->ModifyFlags(0, FLAG_BEGIN_GROUP);
  pParent->RemoveChildren(nIndex, 1);  // deletes this node
}

void CExtCustomizeCmdTreeNode::SwapChildren(int nIndexA, int nIndexB, DWORD dwPositionMask) {
  if (nIndexA < 0 || nIndexA >= GetChildCount() || nIndexB < 0 || nIndexB >= GetChildCount())
    AfxThrowInvalidArgException();
  if (nIndexA == nIndexB) return;
  CExtCustomizeCmdTreeNode* pA = m_arrChildren[nIndexA];
  CExtCustomizeCmdTreeNode* pB = m_arrChildren[nIndexB];
  const DWORD dwA = pA->m_dwFlags & dwPositionMask, dwB = pB->m_dwFlags & dwPositionMask;
  pA->m_dwFlags = (pA->m_dwFlags & ~dwPositionMask) | dwB;
  pB->m_dwFlags = (pB->m_dwFlags & ~dwPositionMask) | dwA;
  m_arrChildren[nIndexA] = pB;
  m_arrChildren[nIndexB] = pA;
}

int CExtCustomizeCmdTreeNode::RemoveChildrenByCmdRange(UINT nFirst, UINT nLast, bool bEffective,
                                                       bool bRecursive) {
  int nRemoved = 0;
  for (int i = GetChildCount() - 1; i >= 0; --i) {
    const UINT nID = m_arrChildren[i]->GetCmdId(bEffective);
    if (nID >= nFirst && nID <= nLast) nRemoved += RemoveChildren(i, 1);
  }
  if (bRecursive)
    for (int i = 0; i < GetChildCount(); ++i)
      nRemoved += m_arrChildren[i]->RemoveChildrenByCmdRange(nFirst, nLast, bEffective, true);
  return nRemoved;
}

namespace {

CString NodeText(const CExtCustomizeCmdTreeNode* pNode, int nMode) {
  switch (nMode) {
    case 1: return pNode->GetMenuText(NULL);
    case 2: return pNode->GetNameText();
    default: return pNode->GetToolbarText(NULL, true);
  }
}

}  // namespace

int CExtCustomizeCmdTreeNode::FindChildByTextForward(LPCTSTR lpszText, int nMode, int nStart) const {
  const CString strText(lpszText != NULL ? lpszText : "");
  for (int i = std::max(nStart + 1, 0); i < GetChildCount(); ++i)
    if (NodeText(m_arrChildren[i], nMode) == strText) return i;
  return -1;
}

int CExtCustomizeCmdTreeNode::FindChildByTextBackward(LPCTSTR lpszText, int nMode, int nStart) const {
  const CString strText(lpszText != NULL ? lpszText : "");
  if (nStart < 0 || nStart > GetChildCount()) nStart = GetChildCount();
  for (int i = nStart - 1; i >= 0; --i)
    if (NodeText(m_arrChildren[i], nMode) == strText) return i;
  return -1;
}

int CExtCustomizeCmdTreeNode::FindChildByCmdIdForward(UINT nCmdID, int nStart, bool bEffective) const {
  for (int i = std::max(nStart + 1, 0); i < GetChildCount(); ++i)
    if (m_arrChildren[i]->GetCmdId(bEffective) == nCmdID) return i;
  return -1;
}

int CExtCustomizeCmdTreeNode::FindChildByCmdIdBackward(UINT nCmdID, int nStart, bool bEffective) const {
  if (nStart < 0 || nStart > GetChildCount()) nStart = GetChildCount();
  for (int i = nStart - 1; i >= 0; --i)
    if (m_arrChildren[i]->GetCmdId(bEffective) == nCmdID) return i;
  return -1;
}

CExtCustomizeCmdTreeNode* CExtCustomizeCmdTreeNode::SearchNodeByCmdId(UINT nCmdID, int nStart,
                                                                      bool bEffective, bool bRecursive) {
  const int nIndex = FindChildByCmdIdForward(nCmdID, nStart, bEffective);
  if (nIndex >= 0) return m_arrChildren[nIndex];
  if (!bRecursive) return NULL;
  for (int i = 0; i < GetChildCount(); ++i)
    if (CExtCustomizeCmdTreeNode* pFound = m_arrChildren[i]->SearchNodeByCmdId(nCmdID, -1, bEffective, true))
      return pFound;
  return NULL;
}

// Command profiles

bool CExtCustomizeCmdTreeNode::RegisterCommandsInProfile(CExtCmdProfile* pProfile, bool bRegister) {
  if (pProfile == NULL) return false;
  static const CRuntimeClass* s_pTabPage = CRuntimeClass::FromName("CExtRibbonNodeTabPage");
  const bool bSkip = m_nCmdIdBasic == 0 && m_nCmdIdEffective == 0 &&
                     !(s_pTabPage != NULL && IsKindOf(s_pTabPage));
  if (!bSkip) {
    if (bRegister) {
      auto FindOrCreate = [pProfile](UINT nID) {
        CExtCmdItem* pCmdItem = nID != 0 ? pProfile->FindCommand(nID) : NULL;
        return pCmdItem != NULL ? pCmdItem : pProfile->CreateCommand(nID);
      };
      CExtCmdItem* pBasic = FindOrCreate(m_nCmdIdBasic);
      if (pBasic == NULL) return false;
      pBasic->m_dwStateFlags |= CExtCmdItem::STATE_ALWAYS_VISIBLE;
      pBasic->m_sMenuText = GetMenuText(NULL);
      pBasic->m_sToolbarText = GetToolbarText(NULL, true);
      CExtCmdItem* pEffective = pBasic;
      if (m_nCmdIdEffective != m_nCmdIdBasic) {
        const bool bNew = m_nCmdIdEffective == 0;
        pEffective = FindOrCreate(m_nCmdIdEffective);
        if (pEffective == NULL) return false;
        if (bNew) pEffective->m_sMenuText = GetMenuText(NULL);
        pEffective->m_sToolbarText = GetToolbarText(NULL, true);
      }
      m_nCmdIdBasic = pBasic->m_nCmdID;
      m_nCmdIdEffective = pEffective->m_nCmdID;
      const DWORD f = m_dwFlags;
      DWORD& s = pBasic->m_dwStateFlags;
      const struct { DWORD dwNode, dwState; } kEarly[] = {
          {0x8, 0x100}, {0x40, 0x20000}, {0x80, 0x40000}, {0x100, 0x80000}, {0x200, 0x100000}};
      for (const auto& m : kEarly)
        if ((f & m.dwNode) != 0) s |= m.dwState;
      if ((f & FLAG_TEXT_FIELD) != 0) pBasic->SetTextFieldKind(true);
      if ((f & FLAG_COMBO_FIELD) != 0) pBasic->SetComboFieldKind(true);
      if ((f & FLAG_DATE_FIELD) != 0) pBasic->SetDateFieldKind(true);
      const struct { DWORD dwNode, dwState; } kLate[] = {
          {0x1000, 0x800}, {0x4000, 0x2000}, {0x8000, 0x4000}, {0x10000, 0x8000}, {0x20000, 0x10000}};
      for (const auto& m : kLate)
        if ((f & m.dwNode) != 0) s |= m.dwState;
      if ((f & FLAG_UNDO_REDO) != 0) pBasic->SetUndoRedoKind(true);
      if ((f & FLAG_CTRL_WHEN_VERTICAL) != 0) s |= 0x200000;
      if ((f & FLAG_CHECK_BOX) != 0) pBasic->SetCheckBoxKind(true);
      if ((f & FLAG_RADIO_BOX) != 0) pBasic->SetRadioBoxKind(true);
      if (pEffective != pBasic) pEffective->m_dwStateFlags = pBasic->m_dwStateFlags;
    } else {
      pProfile->RemoveCommand(m_nCmdIdBasic);
      if (m_nCmdIdEffective != m_nCmdIdBasic) pProfile->RemoveCommand(m_nCmdIdEffective);
      m_nCmdIdBasic = m_nCmdIdEffective = 0;
    }
  }
  // Unregistering cleared the ids and removed the commands: no icon is left
  // to sync, and that is no failure.
  if (bRegister && !bSkip && !SyncIconWithProfile(pProfile, bRegister)) return false;
  for (int i = 0; i < GetChildCount(); ++i) m_arrChildren[i]->RegisterCommandsInProfile(pProfile, bRegister);
  return true;
}

bool CExtCustomizeCmdTreeNode::SyncIconWithProfile(CExtCmdProfile* pProfile, bool bRegister) {
  if (pProfile == NULL) return false;
  const UINT nCmdID = m_nCmdIdEffective != 0 ? m_nCmdIdEffective : m_nCmdIdBasic;
  if (nCmdID == 0) return false;
  if (bRegister && m_icon.IsEmpty()) return true;
  const bool bAssigned = pProfile->AssignCommandIcon(
      nCmdID, m_icon.IsEmpty() ? NULL : const_cast<CExtCmdIcon*>(&m_icon), false);
  return bAssigned || !bRegister;
}

bool CExtCustomizeCmdTreeNode::RegisterCommandsForWindow(HWND hWnd, bool bRegister) {
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
  return RegisterCommandsInProfile(strProfile != NULL ? g_CmdManager->FindProfile(strProfile) : NULL,
                                   bRegister);
}

bool CExtCustomizeCmdTreeNode::GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite,
                                                const CExtCmdItem* pCmdItem, CString* pText,
                                                CExtCmdIcon* pIcon, int cx, int cy) const {
  if (pSite != NULL && pCmdItem != NULL && !pSite->IsCommandCustomizable(pCmdItem)) return false;
  if (pText != NULL) {
    pText->Empty();
    if (pCmdItem != NULL) pCmdItem->GetDisplayTextCopy(*pText);
    if (pText->IsEmpty()) {
      *pText = GetToolbarText(pCmdItem, true);
      if (pText->IsEmpty()) *pText = GetMenuText(pCmdItem);
      pText->Replace('\r', ' ');
      pText->Replace('\n', ' ');
      pText->Replace('\t', ' ');
    }
    pText->Remove('&');
  }
  if (pIcon != NULL) {
    pIcon->Empty();
    const HWND hWndOwner = pTipOwner != NULL ? pTipOwner->GetSafeHwnd() : NULL;
    LPCTSTR strProfile =
        hWndOwner != NULL ? g_CmdManager->FindProfileNameOfWindow(hWndOwner) : NULL;
    if (strProfile != NULL) {
      const CExtCmdIcon* pCmdIcon = g_CmdManager->FindCommandIcon(strProfile, m_nCmdIdBasic);
      if (pCmdIcon != NULL && !pCmdIcon->IsEmpty()) pIcon->AssignCopyOf(*pCmdIcon);
      if (!pIcon->IsEmpty() && cx > 0 && cy > 0) pIcon->Scale(CSize(cx, cy));
    }
  }
  return true;
}

void CExtCustomizeCmdTreeNode::AddToCommandListBox(CExtCustomizeCommandListBox* pList, int nIndex,
                                                   bool bAddSelf, bool bRecurse) {
  if (pList == NULL) return;
  if (bAddSelf) pList->AddNode(this, nIndex);
  if (!bRecurse) return;
  for (int i = 0; i < GetChildCount(); ++i) GetChildAt(i)->AddToCommandListBox(pList, -1, true, true);
}
