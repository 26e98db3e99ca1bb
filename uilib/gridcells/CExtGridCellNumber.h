#pragma once
// Number cells over the variant cell: the value stays a VARIANT (its
// comparison, stepping, alignment and archive are the variant cell's);
// what changes is how it becomes text and how typed text is read back.
//   CExtGridCellNumberBase  the locale's number format, read from the
//                           resource manager each time it is needed
//   CExtGridCellNumber      the same with its own digits, leading zero,
//                           negative order, grouping and separators; -1 or
//                           an empty text leave a setting to the locale;
//                           automatic digits show as many decimals as the
//                           value has (up to 9)
// The edit text is the value's plain form with the locale's decimal
// separator: no grouping, no symbols. Typed text is trimmed, an empty one
// counts as 0, and the cell's decimal separator is read as ".".

#include "uilib/gridcells/CExtGridCellVariant.h"

class CExtGridCellNumberBase : public CExtGridCellVariant {
  DECLARE_SERIAL(CExtGridCellNumberBase)

 public:
  explicit CExtGridCellNumberBase(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellNumberBase() override;

  // Overrideables
  // The value as a plain decimal ("-", digits, "."); false for values that
  // have none (texts, objects, empty, null) or whose text does not fit.
  virtual bool FormatPlainNumber(const VARIANT& varValue, CString& strText) const;
  // Prepares a copy of the value for its text (the percentage scales it).
  virtual bool AdjustValueForText(VARIANT& varValue) const;
  virtual int GetNumDigits() const;
  virtual int GetLeadingZero() const;
  virtual void GetGrouping(CString& strText) const;
  virtual void GetDecimalSeparator(CString& strText) const;
  virtual void GetThousandSeparator(CString& strText) const;
  virtual int GetNegativeOrder() const;
  virtual void NormalizeInputText(CString& strText) const;

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  void GetEditText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  HRESULT ParseText(LPCSTR sText) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

  // Locale answers of the resource manager: an integer item (0 when none),
  // a text item of at most nMaxChars characters.
  static int QueryLocaleInt(LCTYPE lcType);
  static CString QueryLocaleText(LCTYPE lcType, int nMaxChars);
  // Groups "3;2;0" as the number format record wants them: 32.
  static UINT GroupingValue(const CString& strGrouping);
  // Whether the value (or what it refers to) is of a type with decimals.
  static bool IsRealType(const VARIANT& varValue);

 protected:
  // The locale text of the value: empty when it has none.
  CString FormatLocaleNumber() const;
  // Decimals with automatic digits: the plain form's count after the last
  // "." (at most 9) when it exceeds nBase.
  int AutomaticDigits(int nBase) const;
};

class CExtGridCellNumber : public CExtGridCellNumberBase {
  DECLARE_SERIAL(CExtGridCellNumber)

 public:
  enum : BYTE { NUMBER_AUTOMATIC_DIGITS = 0x01 };

  explicit CExtGridCellNumber(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellNumber() override;

  // Attributes (-1 or empty: the locale's)
  BYTE m_nNumberFlags;
  int m_nDigits;
  int m_nLeadingZero;
  int m_nNegativeOrder;
  CString m_strGrouping;
  CString m_strDecimalSeparator;
  CString m_strThousandSeparator;

  bool IsAutomaticDigits() const { return (m_nNumberFlags & NUMBER_AUTOMATIC_DIGITS) != 0; }
  void SetAutomaticDigits(bool bOn) {
    m_nNumberFlags = bOn ? BYTE(m_nNumberFlags | NUMBER_AUTOMATIC_DIGITS) : BYTE(m_nNumberFlags & ~NUMBER_AUTOMATIC_DIGITS);
  }

  // CExtGridCellNumberBase overrides
  int GetNumDigits() const override;
  int GetLeadingZero() const override;
  void GetGrouping(CString& strText) const override;
  void GetDecimalSeparator(CString& strText) const override;
  void GetThousandSeparator(CString& strText) const override;
  int GetNegativeOrder() const override;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

 protected:
  void ResetNumberFields();
};
