#include "uilib/gridcells/CExtGridCellSlider.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridInplaceSlider.h"

#include <oleauto.h>

IMPLEMENT_SERIAL(CExtGridCellSlider, CExtGridCellVariant, VERSIONABLE_SCHEMA | 1)

CExtGridCellSlider::CExtGridCellSlider(CExtGridDataProvider* pDataProvider) : CExtGridCellVariant(pDataProvider) {
  ResetRange();
  SetPos(0);
}

CExtGridCellSlider::~CExtGridCellSlider() {}

void CExtGridCellSlider::ResetRange() {
  m_nLineSize = 1;
  m_nPageSize = 20;
  m_nRangeMin = 0;
  m_nRangeMax = 100;
}

INT CExtGridCellSlider::SetPos(INT nPos) {
  const INT nOld = vt == VT_I4 ? INT(lVal) : 0;
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = nPos;
  AssignValue(v);
  return nOld;
}

void CExtGridCellSlider::Serialize(CArchive& ar) {
  CExtGridCellVariant::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_nLineSize) << DWORD(m_nPageSize) << DWORD(m_nRangeMin) << DWORD(m_nRangeMax);
    return;
  }
  DWORD nLine = 0, nPage = 0, nMin = 0, nMax = 0;
  ar >> nLine >> nPage >> nMin >> nMax;
  m_nLineSize = INT(nLine);
  m_nPageSize = INT(nPage);
  m_nRangeMin = INT(nMin);
  m_nRangeMax = INT(nMax);
}

void CExtGridCellSlider::Assign(const CExtGridCell& other) {
  CExtGridCellVariant::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellSlider))) {
    ResetRange();
    return;
  }
  const CExtGridCellSlider& o = static_cast<const CExtGridCellSlider&>(other);
  m_nLineSize = o.m_nLineSize;
  m_nPageSize = o.m_nPageSize;
  m_nRangeMin = o.m_nRangeMin;
  m_nRangeMax = o.m_nRangeMax;
}

CExtGridCell* CExtGridCellSlider::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellSlider::ApplyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                               LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                               INT nRowType, const RECT& rcCellExtra, const RECT& rcCell, INT nPos,
                                               bool bSave) {
  if (bSave) SetPos(nPos);
  wndGrid.OnInplaceSliderApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                 nRowType, rcCellExtra, rcCell, nPos, bSave);
}

HWND CExtGridCellSlider::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                             LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                             const RECT& rcCellExtra, const RECT& rcCell,
                                             const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                             LONG nLastEditedRowNo) {
  return CreateGridCellEditor<CExtGridInplaceSlider>(*this, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                                      nColType, nRowType, rcCellExtra, rcCell, rcInplaceControl,
                                                      nLastEditedColNo, nLastEditedRowNo);
}
