#pragma once
// CExtGridCellPassword: a text cell shown masked: one mask character per
// text character, never the text, and the grid's text-painting hooks never
// see it. Its editor masks what is typed. Password cells sort by length
// first; against other cells they count as equal.

#include "uilib/gridcells/CExtGridCellString.h"

class CExtGridCellPassword : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellPassword)

 public:
  explicit CExtGridCellPassword(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellPassword() override;

  // CExtGridCell overrides
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  InplaceEditOptions_t& QueryInplaceEditOptions(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                InplaceEditOptions_t& options) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
