#include "uilib/treegrid/CExtTreeGridCellNode.h"

#include "uilib/grid/CExtGridExtentSums.h"

#include <new>

IMPLEMENT_DYNCREATE(CExtTreeGridCellNode, CExtGridCell)

// Two binary indexed trees over the children, one entry per child: the rows
// of the child's subtree among all nodes (1 + descendants) and among shown
// rows (1 + shown descendants). Entry i of a tree holds the sum of the
// (i & -i) children ending with child i - 1.
struct CExtTreeGridCellNode::ChildSums {
  INT n;
  ULONG* pAll;
  ULONG* pShown;

  static ChildSums* Build(const CArray<CExtTreeGridCellNode*, CExtTreeGridCellNode*>& arr) {
    const INT nCount = INT(arr.GetSize());
    ChildSums* p = new (std::nothrow) ChildSums;
    if (p == NULL) return NULL;
    p->n = nCount;
    p->pAll = new (std::nothrow) ULONG[size_t(nCount) * 2 + 1];
    if (p->pAll == NULL) {
      delete p;
      return NULL;
    }
    p->pShown = p->pAll + nCount;
    for (INT i = 0; i < nCount; ++i) {
      p->pAll[i] = 1 + arr[i]->m_nDescendants;
      p->pShown[i] = 1 + arr[i]->m_nShownDescendants;
    }
    for (INT i = 1; i <= nCount; ++i) {
      const INT j = i + (i & -i);
      if (j <= nCount) {
        p->pAll[j - 1] += p->pAll[i - 1];
        p->pShown[j - 1] += p->pShown[i - 1];
      }
    }
    return p;
  }
  ~ChildSums() { delete[] pAll; }

  void Add(INT nIndex, ULONG nAll, ULONG nShown) {
    for (INT i = nIndex + 1; i <= n; i += i & -i) {
      pAll[i - 1] += nAll;
      pShown[i - 1] += nShown;
    }
  }
  ULONG Prefix(INT nCount, bool bShownOnly) const {
    const ULONG* p = bShownOnly ? pShown : pAll;
    ULONG nSum = 0;
    for (INT i = nCount; i > 0; i -= i & -i) nSum += p[i - 1];
    return nSum;
  }
  // The most children whose shown rows together are at most nRow; nRow
  // loses them.
  INT CountShownUpTo(ULONG& nRow) const {
    INT nStep = 1;
    while (nStep * 2 <= n) nStep *= 2;
    INT nPos = 0;
    for (; nStep > 0; nStep /= 2) {
      if (nPos + nStep <= n && pShown[nPos + nStep - 1] <= nRow) {
        nPos += nStep;
        nRow -= pShown[nPos - 1];
      }
    }
    return nPos;
  }
};

CExtTreeGridCellNode::CExtTreeGridCellNode(CExtGridDataProvider* pDataProvider)
    : CExtGCE<CExtGridCell>(pDataProvider),
      m_nDescendants(0),
      m_nShownDescendants(0),
      m_pParent(NULL),
      m_pNext(NULL),
      m_pPrev(NULL),
      m_nIndent(INDENT_DEFAULT),
      m_nSiblingIndex(0),
      m_nFlags(0),
      m_pChildSums(NULL) {}

CExtTreeGridCellNode::~CExtTreeGridCellNode() { delete m_pChildSums; }

void CExtTreeGridCellNode::InvalidateChildSums() const {
  delete m_pChildSums;
  m_pChildSums = NULL;
  // Reordered children put other nodes, with their extents, on the rows.
  CExtGridExtentSums::Touch();
}

const CExtTreeGridCellNode::ChildSums* CExtTreeGridCellNode::EnsureChildSums() const {
  if (m_pChildSums != NULL && m_pChildSums->n != INT(m_arrChildren.GetSize())) InvalidateChildSums();
  // Without memory for the sums the callers walk the children instead.
  if (m_pChildSums == NULL) m_pChildSums = ChildSums::Build(m_arrChildren);
  return m_pChildSums;
}

void CExtTreeGridCellNode::AdjustCounts(LONG nAll, LONG nShown) {
  m_nDescendants += ULONG(nAll);
  m_nShownDescendants += ULONG(nShown);
  // Rows shown or hidden move the nodes below them to other rows.
  if (nShown != 0) CExtGridExtentSums::Touch();
  if (m_pParent != NULL && m_pParent->m_pChildSums != NULL && m_nSiblingIndex < m_pParent->m_pChildSums->n)
    m_pParent->m_pChildSums->Add(m_nSiblingIndex, ULONG(nAll), ULONG(nShown));
}

ULONG CExtTreeGridCellNode::SumOfChildrenBefore(INT nIndex, bool bShownOnly) const {
  if (const ChildSums* pSums = EnsureChildSums()) return pSums->Prefix(nIndex, bShownOnly);
  ULONG nSum = 0;
  for (INT i = 0; i < nIndex; ++i)
    nSum += 1 + (bShownOnly ? m_arrChildren[i]->m_nShownDescendants : m_arrChildren[i]->m_nDescendants);
  return nSum;
}

INT CExtTreeGridCellNode::FindChildOfShownRow(ULONG& nShownRow, ULONG& nAllBefore) const {
  const INT nCount = INT(m_arrChildren.GetSize());
  if (const ChildSums* pSums = EnsureChildSums()) {
    ULONG nRow = nShownRow;
    const INT i = pSums->CountShownUpTo(nRow);
    if (i >= nCount) return -1;
    nShownRow = nRow;
    nAllBefore = pSums->Prefix(i, false);
    return i;
  }
  ULONG nAll = 0;
  for (INT i = 0; i < nCount; ++i) {
    const CExtTreeGridCellNode* pChild = m_arrChildren[i];
    const ULONG nRows = 1 + pChild->m_nShownDescendants;
    if (nShownRow < nRows) {
      nAllBefore = nAll;
      return i;
    }
    nShownRow -= nRows;
    nAll += 1 + pChild->m_nDescendants;
  }
  return -1;
}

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
    const CExtTreeGridCellNode* pParent = pCurrent->m_pParent;
    nIndex += INT(pParent->SumOfChildrenBefore(pCurrent->m_nSiblingIndex, bShownOnly));
    if (pParent->m_pParent == NULL) break;
    nIndex += 1;
    pCurrent = pParent;
  }
  return nIndex;
}

CExtGridCell* CExtTreeGridCellNode::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }

void CExtTreeGridCellNode::IncrementCountsUpward(ULONG n, bool bShownOnly) {
  for (CExtTreeGridCellNode* p = this; p != NULL;) {
    p->AdjustCounts(bShownOnly ? 0 : LONG(n), LONG(n));
    p = p->m_pParent;
    if (p == NULL || !p->IsExpanded()) break;
  }
}

void CExtTreeGridCellNode::DecrementCountsUpward(ULONG n, bool bShownOnly) {
  for (CExtTreeGridCellNode* p = this; p != NULL;) {
    p->AdjustCounts(bShownOnly ? 0 : -LONG(n), -LONG(n));
    p = p->m_pParent;
    if (p == NULL || !p->IsExpanded()) break;
  }
}

void CExtTreeGridCellNode::IncrementDescendantCountUpward(ULONG n) {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) p->AdjustCounts(LONG(n), 0);
}

void CExtTreeGridCellNode::DecrementDescendantCountUpward(ULONG n) {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) p->AdjustCounts(-LONG(n), 0);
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

void CExtTreeGridCellNode::RecalcShownCountsUpward() {
  for (CExtTreeGridCellNode* p = this; p != NULL; p = p->m_pParent) {
    if (p->m_arrChildren.GetSize() > 0) {
      const ULONG nShown = p->IsExpanded() ? p->CountShownDescendants() : 0;
      p->AdjustCounts(0, LONG(nShown - p->m_nShownDescendants));
    } else {
      p->AdjustCounts(-LONG(p->m_nDescendants), -LONG(p->m_nShownDescendants));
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
