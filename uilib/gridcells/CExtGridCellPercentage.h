#pragma once
// CExtGridCellPercentage: a ratio shown times 100 with a percent sign, in
// the number cell's format. Sign position: 0 "%25", 1 "% 25", 2 "25%"
// (also for -1), 3 "25 %"; others show nothing. A whole percentage shows no
// decimals unless the digits field asks for them.

#include "uilib/gridcells/CExtGridCellNumber.h"

class CExtGridCellPercentage : public CExtGridCellNumber {
  DECLARE_SERIAL(CExtGridCellPercentage)

 public:
  explicit CExtGridCellPercentage(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellPercentage() override;

  int m_nSignPosition;  // -1: 2

  // Overrideables
  virtual int GetSignPosition() const;

  // CExtGridCellNumberBase overrides
  // Multiplies the value by 100.
  bool AdjustValueForText(VARIANT& varValue) const override;
  int GetNumDigits() const override;

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
