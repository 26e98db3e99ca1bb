#pragma once
// CExtGridCellCurrency: an amount in the locale's currency format, with its
// own digits, leading zero, negative and positive orders, grouping,
// separators and symbol; -1 or an empty text leave a setting to the
// locale. Automatic digits work as in the number cell.

#include "uilib/gridcells/CExtGridCellNumber.h"

class CExtGridCellCurrency : public CExtGridCellNumberBase {
  DECLARE_SERIAL(CExtGridCellCurrency)

 public:
  enum : BYTE { CURRENCY_AUTOMATIC_DIGITS = 0x01 };

  explicit CExtGridCellCurrency(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellCurrency() override;

  // Attributes (-1 or empty: the locale's)
  BYTE m_nCurrencyFlags;
  int m_nDigits;
  int m_nLeadingZero;
  int m_nNegativeOrder;
  int m_nPositiveOrder;
  CString m_strGrouping;
  CString m_strDecimalSeparator;
  CString m_strThousandSeparator;
  CString m_strCurrencySymbol;

  // Overrideables
  virtual void GetCurrencySymbol(CString& strText) const;
  virtual int GetPositiveOrder() const;

  // CExtGridCellNumberBase overrides
  int GetNumDigits() const override;
  int GetLeadingZero() const override;
  void GetGrouping(CString& strText) const override;
  void GetDecimalSeparator(CString& strText) const override;
  void GetThousandSeparator(CString& strText) const override;
  int GetNegativeOrder() const override;

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

 protected:
  void ResetCurrencyFields();
};
