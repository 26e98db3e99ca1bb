#include "uilib/ribbon/CExtRibbonNode.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"

// Registered at start-up in this order (definition order within this file).
IMPLEMENT_SERIAL(CExtRibbonNode, CExtCustomizeCmdTreeNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeGroup, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
// The record names the plain node as base on purpose: see the header.
IMPLEMENT_SERIAL(CExtRibbonNodeToolGroup, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeToolButton, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeFile, CExtRibbonNodeGallery, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeQuickAccessButtonsCollection, CExtRibbonNode,
                 VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeDialogLauncher, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeRightButtonsCollection, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeTabPageCollection, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeTabPage, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtRibbonNodeGallery, CExtRibbonNode, VERSIONABLE_SCHEMA | 1)

namespace {

const DWORD kDefaultRules[] = {73, 40, 7};
const DWORD kSingleSmallRule = 10;  // level 10, size 0

UINT OrOther(UINT nId, UINT nOther) { return nId != 0 ? nId : nOther; }

}  // namespace

// CExtRibbonNode

CExtRibbonNode::CExtRibbonNode(UINT nCmdIdBasic, UINT nCmdIdEffective,
                               CExtRibbonNode* pParentNode, DWORD dwFlags,
                               LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu,
                               LPCTSTR lpszTextName, DWORD dwUserData, const CExtCmdIcon* pIcon,
                               int nFieldWidth, int nDropDownWidth, int nDropDownHeight)
    : CExtCustomizeCmdTreeNode(OrOther(nCmdIdBasic, nCmdIdEffective),
                               OrOther(nCmdIdEffective, nCmdIdBasic), pParentNode, dwFlags,
                               lpszTextToolbar, lpszTextMenu, lpszTextName, dwUserData, pIcon,
                               nFieldWidth, nDropDownWidth, nDropDownHeight),
      m_nLevelValueKept(0),
      m_nLevelValueCurrent(2),
      m_nLevelValueDefault(2),
      m_nVisualLevel(10),
      m_nLayoutParam(10),
      m_dwRibbonStyle(RIBBON_STYLE_DEFAULT) {
  m_iconLarge.Empty();
  m_iconSmall.Empty();
  CExtRibbonNode::ResetLayoutRules();
}

CExtRibbonNode::~CExtRibbonNode() {}

void CExtRibbonNode::ResetLayoutRules() {
  ModifyFlags(FLAG_RIBBON_SPREAD_ITEMS | FLAG_RIBBON_CENTER_IN_ROW);
  m_dwRibbonStyle = RIBBON_STYLE_DEFAULT;
  m_nLevelValueKept = 0;
  m_nLevelValueCurrent = 2;
  m_nLevelValueDefault = 2;
  m_nVisualLevel = 10;
  m_nLayoutParam = 10;
  m_arrLayoutRules.RemoveAll();
  for (DWORD dwRule : kDefaultRules) m_arrLayoutRules.Add(dwRule);
}

INT CExtRibbonNode::GetSizeForLevel(INT nLevel, BYTE* pnFlag) const {
  if (pnFlag != NULL) *pnFlag = 0;
  INT nSize = GetLevelValue(1);
  const CLayoutRules& arrRules = GetLayoutRulesConst();
  for (INT_PTR i = 0; i < arrRules.GetSize(); ++i) {
    const DWORD dwRule = arrRules[i];
    const INT nRuleLevel = RuleLevel(dwRule);
    if (nRuleLevel < nLevel && i > 0) break;
    // The row-break flag is read apart from the size: it lies inside the
    // size field, and a row-break button would otherwise grow by 0x400.
    nSize = RuleSize(dwRule);
    if (pnFlag != NULL) *pnFlag = RuleRowBreak(dwRule) ? 1 : 0;
    if (nRuleLevel == nLevel) break;
  }
  return nSize;
}

INT CExtRibbonNode::GetLevelValue(INT nWhich) const {
  if (nWhich < 0) return m_nLevelValueKept;
  return nWhich == 0 ? m_nLevelValueCurrent : m_nLevelValueDefault;
}

void CExtRibbonNode::SetLevelValue(INT nValue, INT nWhich) {
  if (nWhich < 0)
    m_nLevelValueKept = nValue;
  else if (nWhich == 0)
    m_nLevelValueCurrent = nValue;
  else
    m_nLevelValueDefault = nValue;
}

bool CExtRibbonNode::SetVisualLevel(INT nLevel) {
  if (nLevel == m_nVisualLevel) return false;
  BYTE nOldFlag = 0, nNewFlag = 0;
  const INT nOldSize = GetSizeForLevel(m_nVisualLevel, &nOldFlag);
  const INT nNewSize = GetSizeForLevel(nLevel, &nNewFlag);
  m_nVisualLevel = nLevel;
  const bool bChanged = nOldSize != nNewSize || nOldFlag != nNewFlag;
  if (!bChanged && m_nLevelValueCurrent == nNewSize) return false;
  m_nLevelValueCurrent = nNewSize;
  return true;
}

const CExtRibbonNode::CLayoutRules& CExtRibbonNode::GetLayoutRulesConst() const {
  return const_cast<CExtRibbonNode*>(this)->GetLayoutRules();
}

void CExtRibbonNode::SetLayoutRules(const CLayoutRules& arrRules) {
  if (&arrRules == &m_arrLayoutRules) return;
  m_arrLayoutRules.Copy(arrRules);
}

CRuntimeClass* CExtRibbonNode::GetButtonRuntimeClass() { return NULL; }

CExtBarButton* CExtRibbonNode::CreateButton(CExtRibbonPage* pPage, CExtBarButton* pParentTBB) {
  CExtBarButton* pTBB = NULL;
  try {
    const DWORD dwFlags = GetFlags();
    CRuntimeClass* pClass = GetButtonRuntimeClass();
    const UINT nBasic = GetCmdId(false);
    UINT nEffective = GetCmdId(true);
    if (nBasic != 0 && nEffective == 0) nEffective = nBasic;
    CExtCustomizeSite* pSite = NULL;
    if (pClass == NULL) {
      // The page is its own customize site (a popup copy answers through
      // its main page's).
      if (pPage != NULL) pSite = static_cast<CExtCustomizeSite*>(pPage);
      if (pSite == NULL) pClass = RUNTIME_CLASS(CExtRibbonButton);
    }
    if (pClass != NULL) {
      CObject* pObject = pClass->CreateObject();
      if (pObject == NULL) return NULL;
      if (!pObject->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
        delete pObject;
        return NULL;
      }
      pTBB = static_cast<CExtBarButton*>(pObject);
      pTBB->AssignBar(pPage);
      if (nBasic != 0 || nEffective != 0) {
        pTBB->AssignCommandId(nBasic, false, false);
        pTBB->AssignCommandId(nEffective, true, false);
        pTBB->AssignBasicNode(this);
        pTBB->AssignActiveNode(this);
      }
      if ((dwFlags & FLAG_DROP_DOWN) != 0) pTBB->SetSplitDropDown(true);
    } else {
      pTBB = pSite->CreateButtonForNode(pPage, this, this);
      if (pTBB == NULL) return NULL;
    }
    if (pParentTBB != NULL) pParentTBB->AppendChildButton(pTBB);
    return pTBB;
  } catch (CException* e) {
    e->Delete();
  }
  delete pTBB;
  return NULL;
}

void CExtRibbonNode::DeleteUnfinishedButton(CExtBarButton* pTBB) {
  if (pTBB == NULL) return;
  // The parent would keep a dangling child and the children (already on
  // the page) a dangling parent.
  if (CExtBarButton* pParent = pTBB->GetParentButton()) {
    const int nIndex = pParent->FindChild(pTBB);
    if (nIndex >= 0) pParent->RemoveChildren(nIndex, 1, false);
  }
  for (int i = 0; i < pTBB->GetChildCount(); ++i)
    if (CExtBarButton* pChild = pTBB->GetChild(i)) pChild->SetParentButton(NULL);
  pTBB->RemoveChildren(0, -1, false);
  delete pTBB;
}

bool CExtRibbonNode::CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                                      bool bCreateOwnButton) {
  const CExtCustomizeCmdTreeNode* pParentNode = GetParentNode();
  // The children of a popup node are menu items, not ribbon buttons.
  if (pParentNode != NULL && (pParentNode->GetFlags() & FLAG_POPUP) != 0) return true;
  CExtBarButton* pTBB = bCreateOwnButton ? CreateButton(pPage, pParentTBB) : NULL;
  if (!CreateChildButtonTrees(pPage, pTBB, pParentTBB == NULL)) {
    DeleteUnfinishedButton(pTBB);
    return false;
  }
  if (pTBB == NULL) return true;
  if (pPage == NULL || !pPage->InsertButtonObject(-1, pTBB, false)) {
    DeleteUnfinishedButton(pTBB);
    return false;
  }
  return true;
}

bool CExtRibbonNode::CreateChildButtonTrees(CExtRibbonPage* pPage, CExtBarButton* pTBB,
                                            bool bSkipHidden) {
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtCustomizeCmdTreeNode* pChild = GetChildAt(i);
    if (!pChild->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) continue;
    if (bSkipHidden && (pChild->GetFlags() & FLAG_HIDDEN) != 0) continue;
    if (!static_cast<CExtRibbonNode*>(pChild)->CreateButtonTree(pPage, pTBB, true)) return false;
  }
  return true;
}

void CExtRibbonNode::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CExtCustomizeCmdTreeNode::Serialize(ar);
    SerializeRibbonData(ar);
    return;
  }
  // A node read as another's child is a new one, discarded whole when the
  // load fails: it keeps no copy of its state, and the levels of a deep
  // tree cost no more stack than the command node's (the copy's archive
  // lives in a function of its own).
  if (GetArchiveDepth() > 0)
    LoadNodeAndRibbonData(ar);
  else
    LoadKeepingState(ar);
}

void CExtRibbonNode::LoadKeepingState(CArchive& ar) {
  // The command node's part commits before the ribbon fields are read: a
  // damaged archive would leave a half-loaded node. Its state is kept
  // aside and put back when loading fails.
  CMemFile fileSaved;
  {
    CArchive arSave(&fileSaved, CArchive::store);
    CExtCustomizeCmdTreeNode::Serialize(arSave);
    SerializeRibbonData(arSave);
    arSave.Close();
  }
  CExtCustomizeCmdTreeNode* pParentNode = GetParentNode();
  try {
    LoadNodeAndRibbonData(ar);
  } catch (...) {
    fileSaved.SeekToBegin();
    CArchive arRestore(&fileSaved, CArchive::load);
    CExtCustomizeCmdTreeNode::Serialize(arRestore);
    SerializeRibbonData(arRestore);
    arRestore.Close();
    SetParentNode(pParentNode);
    throw;
  }
}

void CExtRibbonNode::LoadNodeAndRibbonData(CArchive& ar) {
  CExtCustomizeCmdTreeNode* pParentNode = GetParentNode();
  try {
    CExtCustomizeCmdTreeNode::Serialize(ar);
    SerializeRibbonData(ar);
  } catch (CException* e) {
    if (e->IsKindOf(RUNTIME_CLASS(CArchiveException))) throw;
    // A damaged image or size inside the archive is a damaged archive.
    e->Delete();
    AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  }
  SetParentNode(pParentNode);
}

void CExtRibbonNode::SerializeRibbonData(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << LONG(m_nLevelValueKept) << LONG(m_nLevelValueCurrent) << LONG(m_nLevelValueDefault);
    ar << LONG(m_nVisualLevel) << LONG(m_nLayoutParam) << m_dwRibbonStyle;
    const CLayoutRules& arrRules = GetLayoutRulesConst();
    ar << DWORD(arrRules.GetSize());
    for (INT_PTR i = 0; i < arrRules.GetSize(); ++i) ar << arrRules[i];
    m_iconLarge.Serialize(ar);
    m_iconSmall.Serialize(ar);
    return;
  }
  CLayoutRules arrEmpty;
  SetLayoutRules(arrEmpty);
  LONG nKept = 0, nCurrent = 0, nDefault = 0, nVisual = 0, nLayout = 0;
  ar >> nKept >> nCurrent >> nDefault;
  SetLevelValue(nKept, -1);
  SetLevelValue(nCurrent, 0);
  SetLevelValue(nDefault, 1);
  ar >> nVisual;
  // With no rules yet, this may set the current size from the default one.
  SetVisualLevel(nVisual);
  ar >> nLayout;
  SetLayoutParam(nLayout);
  ar >> m_dwRibbonStyle;
  DWORD dwCount = 0;
  ar >> dwCount;
  // A count beyond what the archive holds ends at its end; nothing is
  // reserved for it up front.
  CLayoutRules arrRules;
  for (DWORD i = 0; i < dwCount; ++i) {
    DWORD dwRule = 0;
    ar >> dwRule;
    arrRules.Add(dwRule);
  }
  SetLayoutRules(arrRules);
  CExtCmdIcon iconLarge, iconSmall;
  iconLarge.Serialize(ar);
  iconSmall.Serialize(ar);
  m_iconLarge = iconLarge;
  m_iconSmall = iconSmall;
}

void CExtRibbonNode::AssignFrom(const CExtCustomizeCmdTreeNode* pOther) {
  if (pOther == NULL || pOther == this) return;
  CExtCustomizeCmdTreeNode::AssignFrom(pOther);
  const UINT nBasic = GetCmdId(false), nEffective = GetCmdId(true);
  if (nBasic == 0)
    SetCmdId(nEffective, false);
  else if (nEffective == 0)
    SetCmdId(nBasic, true);
  if (!pOther->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) {
    ResetLayoutRules();
    return;
  }
  const CExtRibbonNode* pNode = static_cast<const CExtRibbonNode*>(pOther);
  SetLevelValue(pNode->GetLevelValue(-1), -1);
  SetLevelValue(pNode->GetLevelValue(0), 0);
  SetLevelValue(pNode->GetLevelValue(1), 1);
  SetVisualLevel(pNode->GetVisualLevel());
  SetLayoutParam(pNode->GetLayoutParam());
  SetLayoutRules(pNode->GetLayoutRulesConst());
  m_iconLarge = pNode->m_iconLarge;
  m_iconSmall = pNode->m_iconSmall;
  m_dwRibbonStyle = pNode->m_dwRibbonStyle;
}

const CExtCmdIcon* CExtRibbonNode::GetMenuIcon(const CExtCmdItem* pCmdItem,
                                               bool bCommandIconFirst) const {
  if (!m_iconLarge.IsEmpty()) return &m_iconLarge;
  if (!m_iconSmall.IsEmpty()) return &m_iconSmall;
  return CExtCustomizeCmdTreeNode::GetMenuIcon(pCmdItem, bCommandIconFirst);
}

bool CExtRibbonNode::GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite,
                                      const CExtCmdItem* pCmdItem, CString* pText,
                                      CExtCmdIcon* pIcon, int cx, int cy) const {
  if (!CExtCustomizeCmdTreeNode::GetScreenTipInfo(pTipOwner, pSite, pCmdItem, pText, pIcon, cx,
                                                  cy))
    return false;
  if (pIcon == NULL) return true;
  if (!m_iconSmall.IsEmpty() || !m_iconLarge.IsEmpty()) {
    pIcon->Empty();
    pIcon->AssignCopyOf(!m_iconSmall.IsEmpty() ? m_iconSmall : m_iconLarge);
  }
  if (!pIcon->IsEmpty() && cx >= 1 && cy >= 1) pIcon->Scale(CSize(cx, cy));
  return true;
}

bool CExtRibbonNode::SyncIconWithProfile(CExtCmdProfile* pProfile, bool bRegister) {
  const UINT nCmdID = OrOther(GetCmdId(true), GetCmdId(false));
  if (nCmdID == 0) return false;
  if (!bRegister || (m_iconSmall.IsEmpty() && m_iconLarge.IsEmpty()))
    return CExtCustomizeCmdTreeNode::SyncIconWithProfile(pProfile, bRegister);
  if (pProfile == NULL) return false;
  return pProfile->AssignCommandIconCopy(nCmdID,
                                         !m_iconSmall.IsEmpty() ? m_iconSmall : m_iconLarge);
}

// CExtRibbonNodeGroup

#define VANTREX_RIBBON_NODE_CTOR(class_name)                                                  \
  class_name::class_name(UINT nCmdIdBasic, UINT nCmdIdEffective, CExtRibbonNode* pParentNode, \
                         DWORD dwFlags, LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu,        \
                         LPCTSTR lpszTextName, DWORD dwUserData)                              \
      : CExtRibbonNode(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags, lpszTextToolbar,   \
                       lpszTextMenu, lpszTextName, dwUserData) {}

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeGroup)

CRuntimeClass* CExtRibbonNodeGroup::GetButtonRuntimeClass() {
  return RUNTIME_CLASS(CExtRibbonButtonGroup);
}

bool CExtRibbonNodeGroup::GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite,
                                           const CExtCmdItem* pCmdItem, CString* pText,
                                           CExtCmdIcon* pIcon, int cx, int cy) const {
  const CExtCustomizeCmdTreeNode* pParentNode = GetParentNode();
  if (pParentNode == NULL || pParentNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGroup)))
    return false;
  return CExtRibbonNode::GetScreenTipInfo(pTipOwner, pSite, pCmdItem, pText, pIcon, cx, cy);
}

// CExtRibbonNodeToolGroup

CExtRibbonNodeToolGroup::CExtRibbonNodeToolGroup(UINT nCmdIdBasic, UINT nCmdIdEffective,
                                                 CExtRibbonNode* pParentNode, DWORD dwFlags,
                                                 LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu,
                                                 LPCTSTR lpszTextName, DWORD dwUserData)
    : CExtRibbonNodeGroup(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags, lpszTextToolbar,
                          lpszTextMenu, lpszTextName, dwUserData) {}

CRuntimeClass* CExtRibbonNodeToolGroup::GetButtonRuntimeClass() {
  return RUNTIME_CLASS(CExtRibbonButtonToolGroup);
}

// CExtRibbonNodeToolButton, CExtRibbonNodeDialogLauncher

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeToolButton)

void CExtRibbonNodeToolButton::ResetLayoutRules() {
  CExtRibbonNode::ResetLayoutRules();
  GetLayoutRules().RemoveAll();
  GetLayoutRules().Add(kSingleSmallRule);
}

INT CExtRibbonNodeToolButton::GetLevelValue(INT) const { return 0; }

CRuntimeClass* CExtRibbonNodeToolButton::GetButtonRuntimeClass() {
  ResetLayoutRules();
  return NULL;
}

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeDialogLauncher)

void CExtRibbonNodeDialogLauncher::ResetLayoutRules() {
  CExtRibbonNode::ResetLayoutRules();
  GetLayoutRules().RemoveAll();
  GetLayoutRules().Add(kSingleSmallRule);
}

INT CExtRibbonNodeDialogLauncher::GetLevelValue(INT) const { return 0; }

CRuntimeClass* CExtRibbonNodeDialogLauncher::GetButtonRuntimeClass() {
  ResetLayoutRules();
  return RUNTIME_CLASS(CExtRibbonButtonDialogLauncher);
}

// CExtRibbonNodeTabPage

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeTabPage)

CRuntimeClass* CExtRibbonNodeTabPage::GetButtonRuntimeClass() {
  GetLayoutRules().RemoveAll();
  return RUNTIME_CLASS(CExtRibbonButtonTabPage);
}

bool CExtRibbonNodeTabPage::IsSelectedPage() const {
  const CExtCustomizeCmdTreeNode* pParentNode = GetParentNode();
  if (pParentNode == NULL || !pParentNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPageCollection)))
    return false;
  const INT nSelected =
      static_cast<const CExtRibbonNodeTabPageCollection*>(pParentNode)->GetSelectedPageIndex();
  return nSelected >= 0 && nSelected < pParentNode->GetChildCount() &&
         pParentNode->GetChildAt(nSelected) == this;
}

bool CExtRibbonNodeTabPage::CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                                             bool bCreateOwnButton) {
  if (GetParentNode() == NULL) return false;
  // A bar that switches pages builds the new page's groups under the tab it
  // already has: a second tab would be made otherwise.
  if (!bCreateOwnButton) return !IsSelectedPage() || CreateChildButtonTrees(pPage, NULL, pParentTBB == NULL);
  CExtBarButton* pTBB = CreateButton(pPage, NULL);
  if (IsSelectedPage() && !CreateChildButtonTrees(pPage, NULL, pParentTBB == NULL)) {
    DeleteUnfinishedButton(pTBB);
    return false;
  }
  if (pTBB == NULL) return false;
  pTBB->AssignBasicNode(this);
  pTBB->AssignActiveNode(this);
  if (pPage == NULL || !pPage->InsertButtonObject(-1, pTBB, false)) {
    DeleteUnfinishedButton(pTBB);
    return false;
  }
  return true;
}

// The collections

CExtRibbonNodeTabPageCollection::CExtRibbonNodeTabPageCollection(
    UINT nCmdIdBasic, UINT nCmdIdEffective, CExtRibbonNode* pParentNode, DWORD dwFlags,
    LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu, LPCTSTR lpszTextName, DWORD dwUserData)
    : CExtRibbonNode(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags, lpszTextToolbar,
                     lpszTextMenu, lpszTextName, dwUserData),
      m_nSelectedPageIndex(-1) {}

void CExtRibbonNodeTabPageCollection::SetSelectedPageIndex(INT nIndex) {
  m_nSelectedPageIndex = nIndex >= 0 && nIndex < GetChildCount() ? nIndex : -1;
}

void CExtRibbonNodeTabPageCollection::AssignFrom(const CExtCustomizeCmdTreeNode* pOther) {
  if (pOther == NULL || pOther == this) return;
  CExtRibbonNode::AssignFrom(pOther);
  m_nSelectedPageIndex =
      pOther->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPageCollection))
          ? static_cast<const CExtRibbonNodeTabPageCollection*>(pOther)->m_nSelectedPageIndex
          : -1;
}

bool CExtRibbonNodeTabPageCollection::CreateButtonTree(CExtRibbonPage* pPage,
                                                       CExtBarButton* pParentTBB, bool) {
  return CreateChildButtonTrees(pPage, NULL, pParentTBB == NULL);
}

void CExtRibbonNodeTabPageCollection::SerializeRibbonData(CArchive& ar) {
  CExtRibbonNode::SerializeRibbonData(ar);
  if (ar.IsStoring()) {
    ar << LONG(m_nSelectedPageIndex);
    return;
  }
  LONG nIndex = -1;
  ar >> nIndex;
  SetSelectedPageIndex(nIndex);
}

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeQuickAccessButtonsCollection)

bool CExtRibbonNodeQuickAccessButtonsCollection::CreateButtonTree(CExtRibbonPage* pPage,
                                                                  CExtBarButton* pParentTBB,
                                                                  bool) {
  return CreateChildButtonTrees(pPage, NULL, pParentTBB == NULL);
}

VANTREX_RIBBON_NODE_CTOR(CExtRibbonNodeRightButtonsCollection)

bool CExtRibbonNodeRightButtonsCollection::CreateButtonTree(CExtRibbonPage* pPage,
                                                            CExtBarButton* pParentTBB, bool) {
  return CreateChildButtonTrees(pPage, NULL, pParentTBB == NULL);
}

// CExtRibbonNodeGallery, CExtRibbonNodeFile

CExtRibbonNodeGallery::CExtRibbonNodeGallery(UINT nCmdIdBasic, UINT nCmdIdEffective,
                                             CExtRibbonNode* pParentNode, DWORD dwFlags,
                                             LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu,
                                             LPCTSTR lpszTextName, DWORD dwUserData)
    : CExtRibbonNode(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags, lpszTextToolbar,
                     lpszTextMenu, lpszTextName, dwUserData) {
  CExtRibbonNodeGallery::ResetLayoutRules();
}

void CExtRibbonNodeGallery::ResetLayoutRules() {
  CExtRibbonNode::ResetLayoutRules();
  m_sizePopupGalleryControl = CSize(382, 315);
  m_sizePopupGalleryControlMin = CSize(40, 60);
  m_sizePopupGalleryControlMax = CSize(-1, -1);
}

void CExtRibbonNodeGallery::AssignFrom(const CExtCustomizeCmdTreeNode* pOther) {
  if (pOther == NULL || pOther == this) return;
  CExtRibbonNode::AssignFrom(pOther);
  if (!pOther->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGallery))) {
    ResetLayoutRules();
    return;
  }
  const CExtRibbonNodeGallery* pNode = static_cast<const CExtRibbonNodeGallery*>(pOther);
  m_sizePopupGalleryControl = pNode->m_sizePopupGalleryControl;
  m_sizePopupGalleryControlMin = pNode->m_sizePopupGalleryControlMin;
  m_sizePopupGalleryControlMax = pNode->m_sizePopupGalleryControlMax;
}

CRuntimeClass* CExtRibbonNodeGallery::GetButtonRuntimeClass() {
  return RUNTIME_CLASS(CExtRibbonButtonGallery);
}

bool CExtRibbonNodeGallery::CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                                             bool /*bCreateOwnButton*/) {
  CExtBarButton* pTBB = CreateButton(pPage, pParentTBB);
  if (pTBB == NULL) return false;
  if (pPage == NULL || !pPage->InsertButtonObject(-1, pTBB, false)) {
    DeleteUnfinishedButton(pTBB);
    return false;
  }
  return true;
}

void CExtRibbonNodeGallery::SerializeRibbonData(CArchive& ar) {
  CExtRibbonNode::SerializeRibbonData(ar);
  if (ar.IsStoring()) {
    ar << m_sizePopupGalleryControl << m_sizePopupGalleryControlMin
       << m_sizePopupGalleryControlMax;
    return;
  }
  CSize sizes[3];
  ar >> sizes[0] >> sizes[1] >> sizes[2];
  m_sizePopupGalleryControl = sizes[0];
  m_sizePopupGalleryControlMin = sizes[1];
  m_sizePopupGalleryControlMax = sizes[2];
}

CExtRibbonNodeFile::CExtRibbonNodeFile(UINT nCmdId) : CExtRibbonNodeGallery(nCmdId, nCmdId) {
  SetRibbonStyle(GetRibbonStyle() + RIBBON_STYLE_FILE);
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const CSize size(pPM != NULL ? pPM->ScaleForDpi(350, 0) : 350,
                   pPM != NULL ? pPM->ScaleForDpi(330, 1) : 330);
  m_sizePopupGalleryControl = m_sizePopupGalleryControlMin = m_sizePopupGalleryControlMax = size;
}
