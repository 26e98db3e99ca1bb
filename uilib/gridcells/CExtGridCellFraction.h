#pragma once
// CExtGridCellFraction and CExtGridCellScientific: numbers shown as a
// whole part and a common fraction ("2  3/4"), or in exponent form
// ("1.23E+003").
// Fraction types: 0 as exact as possible, 1..4 denominators up to 9, 99,
// 999, 9999, 5..10 fixed halves, quarters, eighths, sixteenths, tenths and
// hundredths; others as 3. Fixed denominators round the magnitude half up
// and put the sign in front. Values that do not convert to a number show
// as 0; an empty fraction cell shows nothing, an empty scientific cell 0.

#include "uilib/gridcells/CExtGridCellNumber.h"

class CExtGridCellFraction : public CExtGridCellNumberBase {
  DECLARE_SERIAL(CExtGridCellFraction)

 public:
  explicit CExtGridCellFraction(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFraction() override;

  int m_nFractionType;

  // Overrideables
  // The text of lfValue into pBuffer (at most nBufferSize - 1 characters);
  // null for a null buffer or a size below 2.
  virtual LPSTR FormatFraction(double lfValue, LPSTR pBuffer, int nBufferSize) const;

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

  // Whole part, numerator and denominator of |lfValue| (all non-negative)
  // by continued fractions with tolerance lfTolerance; nMaxDenominator > 0
  // bounds the denominator.
  static void Approximate(double lfMagnitude, double lfTolerance, LONGLONG nMaxDenominator, LONGLONG& nWhole,
                          LONGLONG& nNumerator, LONGLONG& nDenominator);
};

class CExtGridCellScientific : public CExtGridCellNumberBase {
  DECLARE_SERIAL(CExtGridCellScientific)

 public:
  explicit CExtGridCellScientific(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellScientific() override;

  int m_nDecimals;  // -1: 2

  // CExtGridCell overrides
  void GetText(CString& strCopy) const override;
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
};
