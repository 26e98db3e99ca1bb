#pragma once
// CExtGridCellSlider: a variant cell whose integer value is a position in a
// range, with a line size and a page size for stepping it; shown as the
// number and edited in place with a slider (CExtGridInplaceSlider).

#include "uilib/gridcells/CExtGridCellVariant.h"

class CExtGridCellSlider : public CExtGridCellVariant {
  DECLARE_SERIAL(CExtGridCellSlider)

 public:
  explicit CExtGridCellSlider(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellSlider() override;

  INT m_nLineSize;
  INT m_nPageSize;
  INT m_nRangeMin;
  INT m_nRangeMax;

  // The value becomes VT_I4 nPos (no range check); answers the previous
  // position (the value when it was VT_I4, else 0).
  INT SetPos(INT nPos);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  // The slider editor (CExtGridInplaceSlider).
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  void ApplyInplaceSliderPos(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                             LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                             const RECT& rcCell, INT nPos, bool bSave) override;

 protected:
  void ResetRange();
};
