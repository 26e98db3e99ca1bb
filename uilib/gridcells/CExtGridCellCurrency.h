#pragma once
// CExtGridCellCurrency: an amount in the locale's currency format, with the
// number cell's own format settings (CExtGridNumberFormat, read against the
// locale's currency items) plus a positive order and a symbol; -1 or an
// empty text leave a setting to the locale.

#include "uilib/gridcells/CExtGridCellNumber.h"

class CExtGridCellCurrency : public CExtGridCellNumberBase, public CExtGridNumberFormat {
  DECLARE_SERIAL(CExtGridCellCurrency)

 public:
  explicit CExtGridCellCurrency(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellCurrency() override;

  // Attributes beyond the shared format settings (-1 or empty: the locale's)
  int m_nPositiveOrder;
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
};
