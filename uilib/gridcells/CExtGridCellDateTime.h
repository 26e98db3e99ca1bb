#pragma once
// CExtGridCellDateTime: a date-time value (days since 30 December 1899 with
// a status), shown in the locale's short date and time formats (without the
// fields the cell hides, with the cell's clock setting), edited in place
// with the date-time field editor (CExtGridInplaceDateTime) and chosen from
// a drop-down calendar that keeps the time of day. A new cell holds no
// value (status null) and shows nothing.

#include "classlib/COleDateTime.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/pickers/CExtDatePickerWnd.h"

class CExtGridCellDateTime : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellDateTime)

 public:
  enum : INT { MODE_DATE_TIME = 0, MODE_TIME = 1, MODE_DATE = 2 };
  // Clock settings; any other value than these two is the locale's.
  enum : INT { CLOCK_12 = 0, CLOCK_24 = 1, CLOCK_LOCALE = 2 };
  // The date picker style of the drop-down calendar.
  enum : DWORD { DATE_PICKER_STYLE = 0x1E1F };

  explicit CExtGridCellDateTime(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellDateTime() override;

  // Overrideables
  // Field index 0..6: year, month, day, hour, minute, second, AM/PM.
  virtual bool IsFieldVisible(INT nFieldIndex) const;
  // Selects the value in the drop-down calendar (nothing for no value).
  virtual bool InitDatePicker(CExtDatePickerWnd* pPicker);
  virtual bool OnDatePickerSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pNotification);
  virtual DWORD GetDatePickerStyle() const;
  // False vetoes a change of the value.
  virtual bool OnValueChanging(const COleDateTime& dtOld, const COleDateTime& dtNew);
  virtual void OnValueChanged(const COleDateTime& dtOld, const COleDateTime& dtNew);

  // Operations
  void SetValue(const COleDateTime& dt);
  const COleDateTime& GetValue() const { return m_dtValue; }
  // The platform's answer for the parts (a date made of them may still be
  // refused by a veto).
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
  INT GetMode() const { return m_nMode; }
  void SetMode(INT nMode) { m_nMode = nMode; }
  INT GetTimeFormat() const { return m_nTimeFormat; }
  void SetTimeFormat(INT nTimeFormat) { m_nTimeFormat = nTimeFormat; }
  // Removes the first run of the letter (either case) and one separator
  // next to it, the one before the run when there is one.
  static void RemoveFormatPart(CString& strFormat, char chLetter, LPCSTR sSeparator);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void GetVariant(VARIANT& varCopy) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  bool Increment() override;
  bool Decrement() override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  // F4 applies the editor's value and opens the calendar.
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl) override;
  void ApplyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                            const RECT& rcCell, const COleDateTime& dtValue, bool bSave) override;
  bool TrackDropDown(TrackCellStateInfo_t& _tcsi) override;

 protected:
  // The text of the value by the locale's formats and the cell's settings.
  CString FormatValue() const;

  INT m_nMode;
  INT m_nTimeFormat;
  COleDateTime m_dtValue;
};
