// The categories of a customize site: named groups of commands that the
// customize form lists for dragging, made from ids, menus, nodes, all the
// frame's commands and the "New Menu" container; and which commands may be
// dragged at all.
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"

#include <algorithm>
#include <vector>

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

CString WithoutAmpersands(LPCTSTR lpszText) {
  CString str = lpszText != NULL ? lpszText : "";
  str.Remove('&');
  return str;
}

// The command ids of the menu and its sub-menus in menu order; separators
// and sub-menu items give none. Menus nested deeper than any real menu are
// not followed (a menu can hold itself).
void CollectMenuCommands(HMENU hMenu, std::vector<UINT>& ids, int nDepth) {
  if (nDepth > 32) return;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
      CollectMenuCommands(hSub, ids, nDepth + 1);
      continue;
    }
    const UINT nID = ::GetMenuItemID(hMenu, i);
    if (nID != 0 && nID != UINT(-1)) ids.push_back(nID);
  }
}

}  // namespace

// CCategory ------------------------------------------------------------------------------

CExtCustomizeSite::CCategory::CCategory(CExtCustomizeSite* pSite, LPCTSTR lpszName, BYTE nKind)
    : m_pSite(pSite), m_nKind(nKind), m_nFlags(FLAG_LISTED), m_pRoot(new Node) {
  m_pRoot->SetNameText(lpszName);
}

CExtCustomizeSite::CCategory::~CCategory() { delete m_pRoot; }

LPCTSTR CExtCustomizeSite::CCategory::GetName() const { return m_pRoot->GetNameText(); }

void CExtCustomizeSite::CCategory::RemoveDuplicates() {
  for (int i = 0; i < m_pRoot->GetChildCount(); ++i) {
    const UINT nCmdID = m_pRoot->GetChildAt(i)->GetCmdId(false);
    for (int j = m_pRoot->GetChildCount() - 1; j > i; --j)
      if (m_pRoot->GetChildAt(j)->GetCmdId(false) == nCmdID) m_pRoot->RemoveChildren(j, 1);
  }
}

// Look-up ------------------------------------------------------------------------------------

CExtCustomizeSite::CCategory* CExtCustomizeSite::FindCategory(LPCTSTR lpszName, bool bCreate,
                                                              BYTE nKind) {
  if (lpszName == NULL) return NULL;
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i)
    if (strcmp(m_arrCategories[i]->GetName(), lpszName) == 0) return m_arrCategories[i];
  if (!bCreate) return NULL;
  CCategory* pCategory = new CCategory(this, lpszName, nKind);
  m_arrCategories.Add(pCategory);
  return pCategory;
}

Node* CExtCustomizeSite::GetCategoryRootByIndex(int nIndex) const {
  return nIndex >= 0 && nIndex < m_arrCategories.GetSize() ? m_arrCategories[nIndex]->m_pRoot
                                                           : NULL;
}

Node* CExtCustomizeSite::GetCategoryRootByName(LPCTSTR lpszName) const {
  CCategory* pCategory = const_cast<CExtCustomizeSite*>(this)->FindCategory(lpszName, false);
  return pCategory != NULL ? pCategory->m_pRoot : NULL;
}

int CExtCustomizeSite::EnumCategories(ICustomizeCategoryEnumSite* pEnumSite) {
  if (pEnumSite == NULL) return 0;
  int nVisited = 0;
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i) {
    CCategory* pCategory = m_arrCategories[i];
    ++nVisited;
    if (!pEnumSite->OnEnumCategory(int(i), pCategory->m_pRoot,
                                   (pCategory->m_nFlags & CCategory::FLAG_LISTED) != 0))
      break;
  }
  return nVisited;
}

int CExtCustomizeSite::GetCategoryCommandCount(LPCTSTR lpszName) {
  CCategory* pCategory = FindCategory(lpszName, false);
  if (pCategory == NULL) return 0;
  pCategory->RemoveDuplicates();
  return pCategory->m_pRoot->GetChildCount();
}

int CExtCustomizeSite::GetAllCategoriesCommandCount() {
  int nCount = 0;
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i) {
    m_arrCategories[i]->RemoveDuplicates();
    nCount += m_arrCategories[i]->m_pRoot->GetChildCount();
  }
  return nCount;
}

bool CExtCustomizeSite::RemoveCategory(LPCTSTR lpszName) {
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i) {
    if (lpszName == NULL || strcmp(m_arrCategories[i]->GetName(), lpszName) != 0) continue;
    delete m_arrCategories[i];
    m_arrCategories.RemoveAt(i);
    return true;
  }
  return false;
}

void CExtCustomizeSite::RemoveAllCategories() {
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i) delete m_arrCategories[i];
  m_arrCategories.RemoveAll();
}

// Filling -----------------------------------------------------------------------------------

bool CExtCustomizeSite::IsCommandDraggable(const CExtCmdItem* pCmdItem) const {
  if (pCmdItem == NULL || !IsCommandCustomizable(pCmdItem)) return false;
  if ((pCmdItem->m_dwStateFlags & (0x40 | 0x80 | 0x100)) != 0) return false;
  const UINT nCmdID = pCmdItem->m_nCmdID;
  if (nCmdID == ID_EXT_CUSTOMIZE || nCmdID == ID_EXT_ADD_REMOVE_BUTTONS ||
      nCmdID == ID_EXT_RESET_TOOLBAR || nCmdID == ID_EXT_NEW_MENU ||
      nCmdID == ID_EXT_BTN_CHANGE_IMAGE ||
      (nCmdID >= ID_EXT_BTN_RESET && nCmdID <= ID_EXT_BTN_BEGIN_GROUP))
    return false;
  return true;
}

int CExtCustomizeSite::CategoryFromNode(Node* pNode, LPCTSTR lpszName) {
  if (pNode == NULL) return 0;
  CCategory* pCategory = FindCategory(lpszName != NULL ? lpszName : pNode->GetNameText(), true);
  pCategory->m_pRoot->RemoveChildren();
  return pCategory->m_pRoot->CopyChildrenFrom(this, pNode);
}

int CExtCustomizeSite::CategoryAppendCommands(LPCTSTR lpszName, const UINT* pIDs, int nCount) {
  if (lpszName == NULL || *lpszName == '\0' || nCount < 0 || (nCount > 0 && pIDs == NULL))
    return -1;
  CWnd* pFrame = GetCustomizedWnd();
  LPCTSTR strProfile =
      pFrame != NULL ? g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()) : NULL;
  if (strProfile == NULL) return -1;
  CCategory* pCategory = FindCategory(lpszName, true);
  for (int i = 0; i < nCount; ++i) {
    const UINT nCmdID = pIDs[i];
    if (INT(nCmdID) <= 0) continue;
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, nCmdID);
    if (pCmdItem == NULL || !IsCommandDraggable(pCmdItem)) continue;
    Node* pNode =
        CreateCmdTreeNode(nCmdID, nCmdID, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250);
    if (pNode == NULL) continue;
    pNode->InitFromCmdItem(pCmdItem);
    pCategory->m_pRoot->InsertChildAt(this, pNode, -1);
  }
  return 0;
}

int CExtCustomizeSite::CategoriesFromMenu(HMENU hMenu, bool bFromFirstSubMenu) {
  if (hMenu == NULL || !::IsMenu(hMenu)) return 0;
  if (bFromFirstSubMenu) {
    hMenu = ::GetSubMenu(hMenu, 0);
    if (hMenu == NULL) return 0;
  }
  int nAdded = 0;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    const HMENU hSub = ::GetSubMenu(hMenu, i);
    if (hSub == NULL) continue;
    char szText[1025] = {};
    ::GetMenuStringA(hMenu, UINT(i), szText, 1024, MF_BYPOSITION);
    const CString strName = WithoutAmpersands(szText);
    if (strName.IsEmpty()) continue;
    // Every command below the item in menu order, its sub-menus flattened.
    std::vector<UINT> ids;
    CollectMenuCommands(hSub, ids, 0);
    CCategory* pCategory = FindCategory(strName, true);
    const int nBefore = pCategory->m_pRoot->GetChildCount();
    CategoryAppendCommands(strName, ids.data(), int(ids.size()));
    nAdded += pCategory->m_pRoot->GetChildCount() - nBefore;
  }
  return nAdded;
}

bool CExtCustomizeSite::BuildAllCommandsCategory() {
  CWnd* pFrame = GetCustomizedWnd();
  LPCTSTR strProfile =
      pFrame != NULL ? g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()) : NULL;
  CExtCmdProfile* pProfile = strProfile != NULL ? g_CmdManager->FindProfile(strProfile) : NULL;
  if (pProfile == NULL) return false;
  CString strName;
  if (!g_ResourceManager->LoadStringById(strName, IDS_EXT_ALL_COMMANDS) || strName.IsEmpty())
    strName = "All commands";
  CCategory* pCategory = FindCategory(strName, true, CCategory::KIND_ALL_COMMANDS);
  pCategory->m_nKind = CCategory::KIND_ALL_COMMANDS;
  pCategory->m_pRoot->RemoveChildren();
  struct Entry {
    const CExtCmdItem* pCmdItem;
    CString strText;
  };
  std::vector<Entry> withText, withoutText;
  for (POSITION pos = pProfile->m_cmds.GetStartPosition(); pos != NULL;) {
    UINT nCmdID = 0;
    CExtCmdItem* pCmdItem = NULL;
    pProfile->m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
    if (pCmdItem == NULL || !IsCommandDraggable(pCmdItem)) continue;
    CString strText = pCmdItem->m_sMenuText;
    if (strText.IsEmpty()) strText = pCmdItem->m_sTipTool;
    if (strText.IsEmpty()) strText = pCmdItem->m_sToolbarText;
    strText.Remove('&');
    Entry entry{pCmdItem, strText};
    if (strText.IsEmpty()) {
      withoutText.push_back(entry);
      continue;
    }
    // Bisection: an equal text goes before the one there.
    auto it = std::lower_bound(withText.begin(), withText.end(), entry,
                               [](const Entry& a, const Entry& b) {
                                 return strcmp(a.strText, b.strText) < 0;
                               });
    withText.insert(it, entry);
  }
  // The profile's own order is a hash order: the commands without a text
  // follow by id, which stays the same from run to run.
  std::sort(withoutText.begin(), withoutText.end(), [](const Entry& a, const Entry& b) {
    return a.pCmdItem->m_nCmdID < b.pCmdItem->m_nCmdID;
  });
  for (const std::vector<Entry>* pEntries : {&withText, &withoutText}) {
    for (const Entry& entry : *pEntries) {
      const UINT nCmdID = entry.pCmdItem->m_nCmdID;
      Node* pNode =
          CreateCmdTreeNode(nCmdID, nCmdID, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250);
      if (pNode == NULL) continue;
      pNode->InitFromCmdItem(entry.pCmdItem);
      pNode->SetToolbarText(entry.strText);
      pNode->SetMenuText(entry.strText);
      pCategory->m_pRoot->InsertChildAt(this, pNode, -1);
    }
  }
  return true;
}

bool CExtCustomizeSite::BuildNewMenuCategory() { return FillNewMenuCategory(NULL); }

bool CExtCustomizeSite::FillNewMenuCategory(CCategory* pCategory) {
  CWnd* pFrame = GetCustomizedWnd();
  LPCTSTR strProfile =
      pFrame != NULL ? g_CmdManager->FindProfileNameOfWindow(pFrame->GetSafeHwnd()) : NULL;
  if (strProfile == NULL ||
      !g_CmdManager->LoadCommandsFromMenuResource(strProfile, IDR_EXT_MENU_CUSTOMIZE_CMDS))
    return false;
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, ID_EXT_NEW_MENU);
  if (pCmdItem == NULL) return false;
  const CString strName = pCmdItem->m_sMenuText.IsEmpty() ? CString("New Menu")
                                                         : pCmdItem->m_sMenuText;
  if (pCategory == NULL) pCategory = FindCategory(strName, true, CCategory::KIND_NEW_MENU);
  pCategory->m_pRoot->SetNameText(strName);
  pCategory->m_nKind = CCategory::KIND_NEW_MENU;
  pCategory->m_nFlags &= BYTE(~CCategory::FLAG_LISTED);
  pCategory->m_pRoot->RemoveChildren();
  Node* pNode = CreateCmdTreeNode(ID_EXT_NEW_MENU, ID_EXT_NEW_MENU, NULL, 0, NULL, NULL, NULL, 0,
                                  NULL, 100, -2, 250);
  if (pNode == NULL) return false;
  pNode->InitFromCmdItem(pCmdItem);
  pNode->ModifyFlags(Node::FLAG_POPUP | Node::FLAG_CONTAINER);
  pCategory->m_pRoot->InsertChildAt(this, pNode, -1);
  return true;
}
