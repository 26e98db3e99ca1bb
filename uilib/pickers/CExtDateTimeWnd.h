#pragma once
// CExtDateTimeWnd: the date-time editor. The duration editor's machinery
// with year, month, day, hour, minute, second and AM/PM fields in the order
// and with the separators of the user locale, a value range, stepping with
// wrap or carry, checked digit input, the clipboard, an AM/PM switch by
// letter and a drop-down calendar (CExtPopupDatePickerMenuWnd).

#include "uilib/pickers/CExtDurationWnd.h"

class CExtDateTimeWnd : public CExtDurationWnd {
  DECLARE_DYNCREATE(CExtDateTimeWnd)

 public:
  // Sent like the duration editor's record, with dates for values.
  static const UINT g_nMsgChangingNotification;

  enum MODE : int { MODE_DATE_TIME = 0, MODE_TIME = 1, MODE_DATE = 2 };
  enum CLOCK_MODE : int { CLOCK_12 = 0, CLOCK_24 = 1, CLOCK_LOCALE = 2 };
  // Blank bits are (1 << (type - 1)); this one moves the focus on by itself.
  enum : BYTE { DTF_AUTO_ADVANCE = 0x80 };

  CExtDateTimeWnd();
  ~CExtDateTimeWnd() override;

// CExtDurationWnd overrides
  bool IsDropDownButtonShown() const override;
  ITEM_INFO* CreateYearField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL) override;
  ITEM_INFO* CreateMonthField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL) override;
  ITEM_INFO* CreateDesignatorField(LPCTSTR lpszBefore = NULL, LPCTSTR lpszAfter = NULL) override;
  void StepFocusedField(int nDelta) override;
  void SetValueStatus(int nStatus) override;
  int GetValueStatus() const override;
  bool EnsureFieldsCreated() override;
  // In this slot: the AM/PM field shows exactly with a 12-hour clock in the
  // modes with a time.
  void SyncFieldsFromValue() override;
  void BuildFields() override;
  CString GetItemText(const ITEM_INFO* pItem) const override;
  void OnFieldFocusChanged() override;
  // In this slot: a typed year of two digits is expanded when input ends.
  void OnFieldInputEnd() override;
  void OnFieldKey(int nDigit) override;
  bool OpenDropDown() override;

// Overrideables, in slot order
  virtual bool SyncFieldsFromValue(bool bRedraw);
  virtual bool Is24HourClock() const;
  virtual bool NotifyChanging(const COleDateTime& dtOld, const COleDateTime& dtNew);
  virtual bool NotifyChanged(const COleDateTime& dtOld, const COleDateTime& dtNew);
  virtual void GetRange(COleDateTime* pMin, COleDateTime* pMax) const;

// Operations
  void UpdateDesignatorVisibility();
  void ExpandTypedYear();
  void SetMode(int nMode);
  int GetMode() const { return m_nMode; }
  void SetClockMode(int nClockMode);
  // The same under the name the grid's date-time editor uses.
  void SetTimeFormat(int nClockMode) { SetClockMode(nClockMode); }
  void SetRange(const COleDateTime& dtMin, const COleDateTime& dtMax);
  void SetDateTime(const COleDateTime& dt, bool bClearBlanks = true, bool bRedraw = true);
  void SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond,
                   bool bClearBlanks = true, bool bRedraw = true);
  COleDateTime GetDateTime() const;
  static int GetDaysInMonth(int nYear, int nMonth);
  bool IsBlank(ITEM_TYPE eType) const { return (m_nBlankFlags & BlankBit(eType)) != 0; }
  static BYTE BlankBit(ITEM_TYPE eType) {
    return eType == IT_LITERAL ? BYTE(0) : BYTE(1u << (int(eType) - 1));
  }

// Attributes
  int m_nMode;
  int m_nClockMode;
  COleDateTime m_dtValue;
  COleDateTime m_dtRangeMin;
  COleDateTime m_dtRangeMax;
  BYTE m_nBlankFlags;
  // Digits typed into the input field so far.
  int m_nTypedDigits;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // The value's parts; -1 each for a value that is not valid.
  struct PARTS {
    int y, m, d, h, mi, s;
  };
  PARTS GetParts() const;
  bool MakesValidDate(const PARTS& p) const;
  void SetParts(const PARTS& p, bool bClearBlanks, bool bRedraw);
};
