#pragma once
// CExtGridCellDuration: a time span in days (with a status), shown as days
// and hours, minutes and seconds (" Days " between them, from the string
// table) and edited in place with the duration field editor
// (CExtGridInplaceDuration). Negative spans are stored as 0. With the
// continuous-stepping flag the editor carries a field's step into the next
// unit instead of wrapping the field. Its drop-down button opens that editor:
// the cell has no list to drop down.

#include "classlib/COleDateTime.h"
#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellDuration : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellDuration)

 public:
  enum : BYTE { DURATION_CONTINUOUS_STEP = 0x01 };

  explicit CExtGridCellDuration(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellDuration() override;

  // Overrideables
  // False vetoes a change of the value.
  virtual bool OnValueChanging(const COleDateTimeSpan& spanOld, const COleDateTimeSpan& spanNew);
  virtual void OnValueChanged(const COleDateTimeSpan& spanOld, const COleDateTimeSpan& spanNew);

  // Operations
  // A negative span becomes 0.0 (valid); then the change is asked for,
  // stored when allowed and reported.
  void SetValue(const COleDateTimeSpan& span);
  const COleDateTimeSpan& GetValue() const { return m_span; }
  bool IsContinuousStep() const { return (m_nDurationFlags & DURATION_CONTINUOUS_STEP) != 0; }
  void SetContinuousStep(bool bContinuous);
  // "<days><label><hh>:<mm>:<ss>", each part with the span's sign.
  static CString FormatSpan(const COleDateTimeSpan& span);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void GetVariant(VARIANT& varCopy) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  bool Increment() override;
  bool Decrement() override;
  // The drop-down button opens the in-place duration editor over the cell.
  bool TrackDropDown(TrackCellStateInfo_t& _tcsi) override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  void ApplyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                            const RECT& rcCell, double lfDuration, LPARAM lParam1, LPARAM lParam2,
                            bool bSave) override;

 protected:
  COleDateTimeSpan m_span;
  BYTE m_nDurationFlags;
};
