#include "uilib/treegrid/CExtTreeGridCellNode.h"

IMPLEMENT_DYNCREATE(CExtTreeGridCellNode, CExtGridCell)

CExtTreeGridCellNode::CExtTreeGridCellNode(CExtGridDataProvider* pDataProvider)
    : CExtGCE<CExtGridCell>(pDataProvider),
      m_nDescendants(0),
      m_nShownDescendants(0),
      m_pParent(NULL),
      m_pNext(NULL),
      m_pPrev(NULL),
      m_nIndent(INDENT_DEFAULT),
      m_nSiblingIndex(0),
      m_nFlags(0) {}

CExtTreeGridCellNode::~CExtTreeGridCellNode() {}

INT CExtTreeGridCellNode::GetLevel() const {
  INT nLevel = 0;
  for (const CExtTreeGridCellNode* p = m_pParent; p != NULL; p = p->m_pParent) ++nLevel;
  return nLevel;
}

INT CExtTreeGridCellNode::GetIndent() const { return m_nIndent; }

void CExtTreeGridCellNode::SetIndent(INT nIndent) { m_nIndent = nIndent; }

INT CExtTreeGridCellNode::GetExpandState() const {
  if (m_arrChildren.GetSize() == 0) return 0;
  return IsExpanded() ? 1 : 2;
}

bool CExtTreeGridCellNode::IsShownInTree() const {
  for (const CExtTreeGridCellNode* p = m_pParent; p != NULL; p = p->m_pParent)
    if (!p->IsExpanded()) return false;
  return true;
}

void CExtTreeGridCellNode::SetExpanded(bool bExpanded) {
  if (bExpanded) {
    m_nFlags |= FLAG_EXPANDED;
  } else {
    m_nFlags &= (BYTE)~FLAG_EXPANDED;
  }
}

bool CExtTreeGridCellNode::IsExpanded() const { return (m_nFlags & FLAG_EXPANDED) != 0; }

INT CExtTreeGridCellNode::CalcFlatIndex(bool bShownOnly) const {
  if (m_pParent == NULL) return 0;
  INT nIndex = 0;
  const CExtTreeGridCellNode* pCurrent = this;
  for (;;) {
    for (const CExtTreeGridCellNode* p = pCurrent->m_pPrev; p != NULL; p = p->m_pPrev)
      nIndex += 1 + INT(bShownOnly ? p->m_nShownDescendants : p->m_nDescendants);
    const CExtTreeGridCellNode* pParent = pCurrent->m_pParent;
    if (pParent == NULL || pParent->m_pParent == NULL) break;
    nIndex += 1;
    pCurrent = pParent;
  }
  return nIndex;
}

CExtGridCell* CExtTreeGridCellNode::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }

void CExtTreeGridCellNode::IncrementCountsUpward(ULONG n, bool bShownOnly) {
  for (CExtTreeGridCellNode* p = this; p != NULL;) {
    p->m_nShownDescendants += n;
    if (!bShownOnly) p->m_nDescendants += n;
    p = p->m_pParent;
    if (p == NULL || !p->IsExpanded()) break;
  }
}

void CExtTreeGridCellNode::DecrementCountsUpward(ULONG n, bool bShownOnly) {
  for (CExtTreeGridCellNode* p = this; p != NULL;) {
    p->m_nShownDescendants -= n;
    if (!bShownOnly) p->m_nDescendants -= n;
    p = p->m_pParent;
    if (p == NULL || !p->IsExpanded()) break;
  }
}

void CExtTreeGridCellNode::IncrementDescendantCountUpward(ULONG n) {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) p->m_nDescendants += n;
}

void CExtTreeGridCellNode::DecrementDescendantCountUpward(ULONG n) {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) p->m_nDescendants -= n;
}

CExtTreeGridCellNode* CExtTreeGridCellNode::GetTopNode() {
  CExtTreeGridCellNode* p = this;
  while (p->m_pParent != NULL) p = p->m_pParent;
  return p;
}

ULONG CExtTreeGridCellNode::CountShownDescendants() const {
  ULONG n = (ULONG)m_arrChildren.GetSize();
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    const CExtTreeGridCellNode* pChild = m_arrChildren[i];
    if (pChild->IsExpanded()) n += pChild->CountShownDescendants();
  }
  return n;
}

ULONG CExtTreeGridCellNode::CollectShownDescendants(CArray<CExtTreeGridCellNode*, CExtTreeGridCellNode*>& arr,
                                                    INT_PTR& nPos) const {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    CExtTreeGridCellNode* pChild = m_arrChildren[i];
    arr.SetAt(nPos++, pChild);
    if (pChild->IsExpanded()) pChild->CollectShownDescendants(arr, nPos);
  }
  return (ULONG)m_arrChildren.GetSize();
}

void CExtTreeGridCellNode::RecalcShownCountsUpward() {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) {
    if (p->m_arrChildren.GetSize() > 0) {
      p->m_nShownDescendants = p->IsExpanded() ? p->CountShownDescendants() : 0;
    } else {
      p->m_nShownDescendants = 0;
      p->m_nDescendants = 0;
      if (p->m_pParent != NULL) p->SetExpanded(false);
    }
  }
}

CExtTreeGridCellNode* CExtTreeGridCellNode::FindNextNode(bool bSiblingsOnly, bool bWalkUp, bool bDescend) const {
  if (!bSiblingsOnly && bDescend && m_arrChildren.GetSize() > 0 && (!bWalkUp || IsExpanded()))
    return m_arrChildren[0];
  if (m_pNext != NULL) return m_pNext;
  if (bSiblingsOnly || !bWalkUp) return NULL;
  if (m_pParent == NULL || m_pParent->m_pParent == NULL) return NULL;
  for (const CExtTreeGridCellNode* p = m_pParent; p != NULL; p = p->m_pParent)
    if (p->m_pNext != NULL) return p->m_pNext;
  return NULL;
}

CExtTreeGridCellNode* CExtTreeGridCellNode::FindPrevNode(bool bSiblingsOnly, bool bExpandedOnly) const {
  if (m_pPrev == NULL) {
    if (bSiblingsOnly) return NULL;
    if (m_pParent == NULL || m_pParent->m_pParent == NULL) return NULL;
    return m_pParent;
  }
  if (bSiblingsOnly) return m_pPrev;
  CExtTreeGridCellNode* p = m_pPrev;
  while (p->m_arrChildren.GetSize() > 0) {
    if (bExpandedOnly && !p->IsExpanded()) break;
    p = p->m_arrChildren[p->m_arrChildren.GetSize() - 1];
  }
  return p;
}
