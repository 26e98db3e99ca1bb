// The command sets of a customize site: their menu trees and key maps, the
// accelerator table built from the keys, and choosing the set for the
// active view.
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"

#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

bool MatchesAny(const CObject* pObject, const CArray<CRuntimeClass*, CRuntimeClass*>& arrClasses) {
  if (pObject == NULL) return false;
  for (INT_PTR i = 0; i < arrClasses.GetSize(); ++i)
    if (arrClasses[i] != NULL && pObject->IsKindOf(arrClasses[i])) return true;
  return false;
}

}  // namespace

// CCmdSet ------------------------------------------------------------------------------------

CExtCustomizeSite::CCmdSet::CCmdSet(CExtCustomizeSite* pSite, LPCTSTR lpszName, Node* pNodeInitial,
                                    Node* pNodeCurrent)
    : m_pSite(pSite),
      m_strName(lpszName),
      m_nFlags(0),
      m_pNodeInitial(pNodeInitial),
      m_pNodeCurrent(pNodeCurrent),
      m_hAccel(NULL),
      m_bAccelBuilt(false) {}

CExtCustomizeSite::CCmdSet::~CCmdSet() {
  DropAccelTable();
  delete m_pNodeInitial;
  delete m_pNodeCurrent;
}

void CExtCustomizeSite::CCmdSet::DropAccelTable() {
  if (m_hAccel != NULL) ::DestroyAcceleratorTable(m_hAccel);
  m_hAccel = NULL;
  m_bAccelBuilt = false;
}

void CExtCustomizeSite::CCmdSet::RebuildCmdKeyMap() {
  m_mapCmd2KeySet.RemoveAll();
  for (POSITION pos = m_mapKey2Cmd.GetStartPosition(); pos != NULL;) {
    DWORD dwKey = 0;
    UINT nCmdID = 0;
    m_mapKey2Cmd.GetNextAssoc(pos, dwKey, nCmdID);
    m_mapCmd2KeySet.AddKey(nCmdID, CCmdKeyInfo(dwKey));
  }
}

bool CExtCustomizeSite::CCmdSet::GetCmdKeySet(UINT nCmdID, CCmdKeySet& set) const {
  set.RemoveAll();
  const CCmdKeySet* pSet = m_mapCmd2KeySet.Lookup(nCmdID);
  if (pSet == NULL || pSet->GetSize() == 0) return false;
  set.CopyFrom(*pSet);
  return true;
}

void CExtCustomizeSite::CCmdSet::AssignKeyChord(UINT nCmdID, const CCmdKeyInfo& key, int nIndex) {
  const DWORD dwKey = key.GetPacked();
  UINT nHolder = 0;
  if (m_mapKey2Cmd.Lookup(dwKey, nHolder)) {
    if (nHolder == nCmdID) return;
    m_mapCmd2KeySet.RemoveKey(nHolder, key);
  }
  m_mapCmd2KeySet.AddKey(nCmdID, key, nIndex);
  m_mapKey2Cmd.SetAt(dwKey, nCmdID);
  DropAccelTable();
}

UINT CExtCustomizeSite::CCmdSet::RemoveKeyChord(const CCmdKeyInfo& key) {
  const DWORD dwKey = key.GetPacked();
  UINT nHolder = 0;
  if (!m_mapKey2Cmd.Lookup(dwKey, nHolder)) return 0;
  m_mapKey2Cmd.RemoveKey(dwKey);
  m_mapCmd2KeySet.RemoveKey(nHolder, key);
  DropAccelTable();
  return nHolder;
}

void CExtCustomizeSite::CCmdSet::ResetKeys() {
  DropAccelTable();
  m_mapKey2Cmd.CopyFrom(m_mapKey2CmdInitial);
  RebuildCmdKeyMap();
}

void CExtCustomizeSite::CCmdSet::SerializeKeys(CArchive& ar) {
  m_mapKey2Cmd.SerializeKeys(ar);
  if (ar.IsLoading()) {
    DropAccelTable();
    RebuildCmdKeyMap();
  }
}

void CExtCustomizeSite::CCmdSet::AssignKeys(const CMapKey2Cmd& map) {
  DropAccelTable();
  m_mapKey2Cmd.CopyFrom(map);
  RebuildCmdKeyMap();
}

void CExtCustomizeSite::CCmdSet::LoadKeysFromAccelTable(HACCEL hAccel) {
  DropAccelTable();
  m_mapKey2CmdInitial.RemoveAll();
  const int nCount = hAccel != NULL ? ::CopyAcceleratorTableA(hAccel, NULL, 0) : 0;
  if (nCount > 0) {
    std::vector<ACCEL> entries(static_cast<size_t>(nCount));
    const int nCopied = ::CopyAcceleratorTableA(hAccel, entries.data(), nCount);
    for (int i = 0; i < nCopied; ++i)
      m_mapKey2CmdInitial.SetAt(CCmdKeyInfo(entries[size_t(i)]).GetPacked(), entries[size_t(i)].cmd);
  }
  ResetKeys();
}

HACCEL CExtCustomizeSite::CCmdSet::GetAccelTable(bool bCopy) {
  if (!m_bAccelBuilt) {
    std::vector<ACCEL> entries;
    entries.reserve(size_t(m_mapKey2Cmd.GetCount()));
    for (POSITION pos = m_mapKey2Cmd.GetStartPosition(); pos != NULL;) {
      DWORD dwKey = 0;
      UINT nCmdID = 0;
      m_mapKey2Cmd.GetNextAssoc(pos, dwKey, nCmdID);
      entries.push_back(CCmdKeyInfo(dwKey).GetAccel(WORD(nCmdID)));
    }
    m_hAccel = entries.empty() ? NULL : ::CreateAcceleratorTableA(entries.data(), int(entries.size()));
    m_bAccelBuilt = true;
  }
  if (!bCopy || m_hAccel == NULL) return bCopy ? NULL : m_hAccel;
  const int nCount = ::CopyAcceleratorTableA(m_hAccel, NULL, 0);
  if (nCount <= 0) return NULL;
  std::vector<ACCEL> entries(static_cast<size_t>(nCount));
  if (::CopyAcceleratorTableA(m_hAccel, entries.data(), nCount) != nCount) return NULL;
  return ::CreateAcceleratorTableA(entries.data(), nCount);
}

// The site's sets ----------------------------------------------------------------------------

bool CExtCustomizeSite::AddCmdSet(HMENU hMenu, LPCTSTR lpszName, bool bDefault,
                                  CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass,
                                  CRuntimeClass* pDocClass) {
  if (lpszName == NULL || *lpszName == '\0') return false;
  if (bDefault && GetDefaultCmdSet() != NULL) return false;
  Node* pInitial = CreateCmdTreeNode(0, 0, NULL, 0, NULL, NULL, NULL, 0, NULL, 100, -2, 250);
  if (pInitial == NULL) return false;
  // The menu becomes the initial tree here, while the set is made: the
  // menu bar then finds its tree ready in the set.
  if (hMenu != NULL && !pInitial->BuildFromMenu(GetCustomizedWnd(), this, hMenu, false)) {
    delete pInitial;
    return false;
  }
  Node* pCurrent = Node::CloneBySerialization(pInitial);
  if (pCurrent == NULL) {
    delete pInitial;
    return false;
  }
  CCmdSet* pSet = new CCmdSet(this, lpszName, pInitial, pCurrent);
  if (bDefault) pSet->m_nFlags |= CCmdSet::FLAG_DEFAULT;
  if (pFrameClass != NULL) pSet->m_arrFrameClasses.Add(pFrameClass);
  if (pViewClass != NULL) pSet->m_arrViewClasses.Add(pViewClass);
  if (pDocClass != NULL) pSet->m_arrDocClasses.Add(pDocClass);
  if (bDefault)
    m_arrCmdSets.InsertAt(0, pSet);
  else
    m_arrCmdSets.Add(pSet);
  return true;
}

int CExtCustomizeSite::RemoveCmdSets(int nFirst, int nCount) {
  const int nSize = int(m_arrCmdSets.GetSize());
  if (nFirst < 0 || nFirst >= nSize) return 0;
  if (nCount < 0 || nCount > nSize - nFirst) nCount = nSize - nFirst;
  for (int i = nFirst; i < nFirst + nCount; ++i) {
    CCmdSet* pSet = m_arrCmdSets[i];
    if (pSet == m_pCmdSetForced) m_pCmdSetForced = NULL;
    // The menu bar never keeps a set that is gone.
    if (m_pMenuBar != NULL && m_pMenuBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
      CExtMenuControlBar* pMenuBar = static_cast<CExtMenuControlBar*>(m_pMenuBar);
      if (pMenuBar->GetCustomizeMenuInfo() == pSet) pMenuBar->SetCustomizeMenuInfo(NULL);
    }
    delete pSet;
  }
  m_arrCmdSets.RemoveAt(nFirst, nCount);
  return nCount;
}

CExtCustomizeSite::CCmdSet* CExtCustomizeSite::GetCmdSetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < m_arrCmdSets.GetSize() ? m_arrCmdSets[nIndex] : NULL;
}

CExtCustomizeSite::CCmdSet* CExtCustomizeSite::GetDefaultCmdSet() const {
  CCmdSet* pSet = GetCmdSetAt(0);
  return pSet != NULL && pSet->IsDefault() ? pSet : NULL;
}

CExtCustomizeSite::CCmdSet* CExtCustomizeSite::FindCmdSetByName(LPCTSTR lpszName) const {
  if (lpszName == NULL || *lpszName == '\0') return NULL;
  for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
    if (strcmp(m_arrCmdSets[i]->m_strName, lpszName) == 0) return m_arrCmdSets[i];
  return NULL;
}

CExtCustomizeSite::CCmdSet* CExtCustomizeSite::FindCmdSetForActiveView() {
  if (m_pCmdSetForced != NULL) return m_pCmdSetForced;
  if (m_arrCmdSets.GetSize() == 0) return NULL;
  CWnd* pFrame = GetCustomizedWnd();
  if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd()) &&
      pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    CMDIChildWnd* pChild = static_cast<CMDIFrameWnd*>(pFrame)->MDIGetActive();
    if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd())) {
      CDocument* pDoc = pChild->GetActiveDocument();
      CWnd* pView = pChild->GetActiveView();
      // A document window that is no registered view is its child's first window.
      CWnd* pFirstChild = CWnd::FromHandlePermanent(::GetWindow(pChild->m_hWnd, GW_CHILD));
      for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
        if (MatchesAny(pDoc, m_arrCmdSets[i]->m_arrDocClasses)) return m_arrCmdSets[i];
      for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
        if (MatchesAny(pView, m_arrCmdSets[i]->m_arrViewClasses) ||
            MatchesAny(pFirstChild, m_arrCmdSets[i]->m_arrViewClasses))
          return m_arrCmdSets[i];
      for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
        if (MatchesAny(pChild, m_arrCmdSets[i]->m_arrFrameClasses)) return m_arrCmdSets[i];
      for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
        if (MatchesAny(pFrame, m_arrCmdSets[i]->m_arrFrameClasses)) return m_arrCmdSets[i];
    }
  }
  return GetDefaultCmdSet();
}

CExtCustomizeSite::CCmdSet* CExtCustomizeSite::SetForcedCmdSet(CCmdSet* pCmdSet) {
  CCmdSet* pOld = m_pCmdSetForced;
  m_pCmdSetForced = pCmdSet;
  if (m_pMenuBar != NULL && m_pMenuBar->GetSafeHwnd() != NULL &&
      m_pMenuBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
    CExtMenuControlBar* pMenuBar = static_cast<CExtMenuControlBar*>(m_pMenuBar);
    pMenuBar->RebuildNow(false);
    CFrameWnd* pParentFrame = pMenuBar->GetParentFrame();
    if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) {
      pParentFrame->RecalcLayout();
      pMenuBar->PlaceButtons();
      pMenuBar->RedrawWindow(NULL, NULL,
                             RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                 RDW_UPDATENOW);
    } else {
      pMenuBar->PlaceButtons();
      if (pParentFrame != NULL) pParentFrame->DelayRecalcLayout();
    }
  }
  SetCustomizePopupsState(-2);
  InstallAccelerators(false);
  return pOld;
}

Node* CExtCustomizeSite::FindPopupNodeByCmdId(UINT nCmdID) {
  auto Search = [nCmdID](Node* pRoot) -> Node* {
    if (pRoot == NULL) return NULL;
    Node* pNode = pRoot->SearchNodeByCmdId(nCmdID, -1, false, true);
    return pNode != NULL && (pNode->GetFlags() & Node::FLAG_POPUP) != 0 ? pNode : NULL;
  };
  for (INT_PTR i = 0; i < m_arrCmdSets.GetSize(); ++i)
    if (Node* pNode = Search(m_arrCmdSets[i]->GetMenuTree(true))) return pNode;
  return Search(m_pNodeToolbarsInitial);
}
