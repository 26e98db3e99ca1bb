#pragma once
// CExtGridCellUpDownFontWeight: a font weight from 1 to 900 with up and
// down buttons and a drop-down list of the nine named weights.

#include "uilib/gridcells/CExtGridCellUpDown.h"

#include "classlib/CArray.h"
#include "classlib/CString.h"

class CExtGridCellUpDownFontWeight : public CExtGridCellUpDown {
  DECLARE_SERIAL(CExtGridCellUpDownFontWeight)

 public:
  explicit CExtGridCellUpDownFontWeight(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellUpDownFontWeight() override;

  // Overrideables
  // The named weights ("100 - Thin" ... "900 - Heavy") and their values.
  virtual void GetFontWeightList(CStringArray& arrNames, CArray<INT, INT>& arrWeights) const;

  // CExtGridCell overrides
  bool CanIncrement() override;
  bool CanDecrement() override;
  // The variant cell's check, then a weight of 1 to 900.
  HRESULT ParseText(LPCSTR sText) const override;
  CSize CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd* pPopup) override;
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  bool OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
