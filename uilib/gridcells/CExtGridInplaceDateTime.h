#pragma once
// CExtGridInplaceDateTime: the in-place editor of date-time cells, the
// date-time field editor under the editor frame (CExtGIED), with the cell's
// mode, clock setting and visible fields. It has neither a spin nor a
// drop-down button, and F4 opens nothing inside it (the cell's calendar is
// opened by the cell). The value is handed to the cell once, when the edit
// ends; a value the window flags as not valid goes as 0.0, invalid.

#include "uilib/gridcells/CExtGIED.h"
#include "uilib/pickers/CExtDateTimeWnd.h"

class CExtGridInplaceDateTime : public CExtGIED<CExtGIE<CExtDateTimeWnd>> {
  DECLARE_DYNAMIC(CExtGridInplaceDateTime)

 public:
  CExtGridInplaceDateTime(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                          const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo = -1,
                          LONG nLastEditedRowNo = -1);
  ~CExtGridInplaceDateTime() override;

  // Overrideables
  // Creates, fills and shows the window and takes the focus. On failure the
  // editor deletes itself and the answer is false.
  virtual bool CreateEditorWindow();
  // The cell's verdict on a value.
  virtual bool VerifyDateTime(const COleDateTime& dtInitial, const COleDateTime& dtPrevious, COleDateTime& dtNew,
                              bool bEndEdit);

  // Operations
  bool VerifyCurrentDateTime(bool bEndEdit);
  const COleDateTime& GetLastValidDateTime() const { return m_dtLastValid; }
  const COleDateTime& GetInitialDateTime() const { return m_dtInitial; }

  // CExtGIE overrides
  bool VerifyCurrentValue(bool bEndEdit) override { return VerifyCurrentDateTime(bEndEdit); }
  void EndEdit(bool bSave) override;
  // CExtDurationWnd overrides
  bool IsDropDownButtonShown() const override { return false; }
  bool OpenDropDown() override { return false; }

 protected:
  COleDateTime m_dtLastValid;
  COleDateTime m_dtInitial;
};
