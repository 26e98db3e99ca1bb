#pragma once
// CExtGridNumberFormat: the format settings a number or currency cell may
// hold of its own; -1 or an empty text leave a setting to the locale.
//   flags               bit 0: automatic digits (as many decimals as the
//                       value has, up to 9, when that is more)
//   digits, leading zero, negative order
//   grouping, decimal and thousand separators
// The archive form comes in two runs, the flags and counts then the texts,
// because the currency cell writes its positive order between them. Both
// runs load into a separate object, so a failed load changes nothing.

#include "classlib/CArchive.h"
#include "classlib/CString.h"

#include <windows.h>

class CExtGridNumberFormat {
 public:
  enum : BYTE { AUTOMATIC_DIGITS = 0x01 };

  CExtGridNumberFormat() { ResetFormat(); }

  BYTE m_nFormatFlags;
  int m_nDigits;
  int m_nLeadingZero;
  int m_nNegativeOrder;
  CString m_strGrouping;
  CString m_strDecimalSeparator;
  CString m_strThousandSeparator;

  bool IsAutomaticDigits() const { return (m_nFormatFlags & AUTOMATIC_DIGITS) != 0; }
  void SetAutomaticDigits(bool bOn) {
    m_nFormatFlags = bOn ? BYTE(m_nFormatFlags | AUTOMATIC_DIGITS) : BYTE(m_nFormatFlags & ~AUTOMATIC_DIGITS);
  }
  void ResetFormat();

  // BYTE flags (bit 0 only; loading takes a byte equal to 1 as the bit),
  // DWORD digits, leading zero and negative order.
  void StoreCounts(CArchive& ar) const;
  void LoadCounts(CArchive& ar);
  // The grouping, decimal and thousand separator strings.
  void StoreTexts(CArchive& ar) const;
  void LoadTexts(CArchive& ar);

  // One signed 32-bit setting as a DWORD, the form of the number cells'
  // single own fields; unchanged when loading fails.
  static void SerializeSetting(CArchive& ar, int& nSetting);
};
