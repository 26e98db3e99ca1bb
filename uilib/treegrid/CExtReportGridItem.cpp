#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/TreeGridCast.h"

#include "uilib/treegrid/CExtReportGridSortOrder.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

IMPLEMENT_SERIAL(CExtReportGridItem, CExtTreeGridCellNode, VERSIONABLE_SCHEMA | 1)

CExtReportGridItem::CExtReportGridItem(CExtGridDataProvider* pDataProvider)
    : CExtTreeGridCellNode(pDataProvider), m_pExtraCell(NULL), m_pReportGrid(NULL) {}

CExtReportGridItem::~CExtReportGridItem() { ReleaseItemCell(); }

IMalloc* CExtReportGridItem::ExtraCellAllocator() const {
  CExtGridDataProviderBL* pStorage = TREEGRID_DOWNCAST(CExtGridDataProviderBL, m_pDataProvider);
  return pStorage != NULL ? pStorage->GetCellAllocator() : NULL;
}

void CExtReportGridItem::ReleaseItemCell() {
  if (m_pExtraCell == NULL) return;
  // Released also without a grid: the cell's own provider knows where it
  // lives, and a cell left behind would be lost.
  CExtGridCell* pCell = m_pExtraCell;
  m_pExtraCell = NULL;
  CExtGridDataProviderBL* pOwner = TREEGRID_DOWNCAST(CExtGridDataProviderBL, pCell->GetDataProvider());
  IMalloc* pMalloc = pOwner != NULL ? pOwner->GetCellAllocator() : NULL;
  if (pMalloc != NULL && pMalloc->DidAlloc(pCell) == 1) {
    CExtGridCell::DestroyInAllocator(pCell, pMalloc, false);
  } else {
    delete pCell;
  }
}

CExtGridCell* CExtReportGridItem::GetItemCellEx(CRuntimeClass* pInitRTC) {
  if (m_pExtraCell != NULL || pInitRTC == NULL) return m_pExtraCell;
  IMalloc* pMalloc = ExtraCellAllocator();
  CExtGridCell* pCell = CExtGridCell::CreateInAllocator(pInitRTC, pMalloc, false);
  if (pCell == NULL) return NULL;
  pCell->SetDataProvider(m_pDataProvider);
  m_pExtraCell = pCell;
  return pCell;
}

INT CExtReportGridItem::CalcFlatIndex(bool bShownOnly) const {
  if (m_pReportGrid != NULL && m_pReportGrid->GetReportSortOrder().GetGroupCount() == 0 && GetParent() != NULL &&
      GetParent()->GetParent() == NULL)
    return GetSiblingIndex();
  return CExtTreeGridCellNode::CalcFlatIndex(bShownOnly);
}

bool CExtReportGridItem::AccessExtraSpace(INT* pValue, bool bGet, bool bBefore) {
  if (pValue == NULL) return false;
  if (!bGet || m_pReportGrid == NULL) {
    *pValue = 0;
    return false;
  }
  *pValue = m_pReportGrid->QueryItemExtraSpace(this, bBefore);
  return true;
}

void CExtReportGridItem::Assign(const CExtGridCell& other) {
  ReleaseItemCell();
  CExtTreeGridCellNode::Assign(other);
  const CExtReportGridItem* pSource = TREEGRID_DOWNCAST(CExtReportGridItem, const_cast<CExtGridCell*>(&other));
  if (pSource == NULL || pSource->m_pExtraCell == NULL || pSource == this) return;
  CExtGridCell* pCopy = pSource->m_pExtraCell->Clone(ExtraCellAllocator());
  if (pCopy == NULL) return;
  pCopy->SetDataProvider(m_pDataProvider);
  m_pExtraCell = pCopy;
}

CExtGridCell* CExtReportGridItem::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }

void CExtReportGridItem::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CExtTreeGridCellNode::Serialize(ar);
    ar << DWORD(m_pExtraCell != NULL ? 1 : 0);
    if (m_pExtraCell != NULL) CExtGridCell::SaveToArchive(m_pExtraCell, ar, true);
    return;
  }
  // Everything is read into a scratch item first.
  CExtReportGridItem scratch(m_pDataProvider);
  scratch.CExtTreeGridCellNode::Serialize(ar);
  DWORD dwMarker = 0;
  ar >> dwMarker;
  CExtGridCell* pLoaded = NULL;
  if ((dwMarker & 1) != 0) {
    IMalloc* pMalloc = ExtraCellAllocator();
    pLoaded = CExtGridCell::LoadFromArchive(ar, pMalloc, true);
    if (pLoaded == NULL) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    pLoaded->SetDataProvider(m_pDataProvider);
  }
  ReleaseItemCell();
  CExtTreeGridCellNode::Assign(scratch);
  m_pExtraCell = pLoaded;
}
