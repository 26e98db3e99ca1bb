#pragma once
// Number cells over the variant cell: the value stays a VARIANT (its
// comparison, stepping, alignment and archive are the variant cell's);
// what changes is how it becomes text and how typed text is read back.
//   CExtGridCellNumberBase  the locale's number format, read from the
//                           resource manager each time it is needed
//   CExtGridCellNumber      the same with its own format settings
//                           (CExtGridNumberFormat)
// The edit text is the value's plain form with the locale's decimal
// separator: no grouping, no symbols. Typed text is trimmed, an empty one
// counts as 0, and the cell's decimal separator is read as ".".

#include "uilib/gridcells/CExtGridCellVariant.h"
#include "uilib/gridcells/CExtGridNumberFormat.h"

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
  // The plain form of the value prepared for its text
  // (AdjustValueForText); false when it has none.
  bool PlainTextForDisplay(CString& strPlain) const;
  // The parts a number and a currency format record share; the texts keep
  // what the record points to.
  struct FormatTexts {
    CString strGrouping, strDecimal, strThousand;
  };
  template <class TFormat>
  void FillFormatRecord(TFormat& fmt, FormatTexts& texts) const {
    GetGrouping(texts.strGrouping);
    GetDecimalSeparator(texts.strDecimal);
    GetThousandSeparator(texts.strThousand);
    const int nDigits = GetNumDigits();
    fmt.NumDigits = UINT(nDigits < 0 ? 0 : nDigits);
    fmt.LeadingZero = UINT(GetLeadingZero());
    fmt.Grouping = GroupingValue(texts.strGrouping);
    fmt.lpDecimalSep = const_cast<LPSTR>(static_cast<LPCSTR>(texts.strDecimal));
    fmt.lpThousandSep = const_cast<LPSTR>(static_cast<LPCSTR>(texts.strThousand));
    fmt.NegativeOrder = UINT(GetNegativeOrder());
  }
  // Decimals with automatic digits: the plain form's count after the last
  // "." (at most 9) when it exceeds nBase.
  int AutomaticDigits(int nBase) const;
};

class CExtGridCellNumber : public CExtGridCellNumberBase, public CExtGridNumberFormat {
  DECLARE_SERIAL(CExtGridCellNumber)

 public:
  explicit CExtGridCellNumber(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellNumber() override;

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
};
