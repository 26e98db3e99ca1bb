#pragma once
// CExtGridNumberText: the number texts of the number cells, made here
// rather than by the C runtime's printf family, whose "%f" and exponent
// widths differ between runtimes. Every text is bounded: one that would
// need more than the cells' 100-character buffers is refused (false), so
// an oversized value has no text instead of an overrun.

#include "classlib/CString.h"

#include <windows.h>

class CExtGridNumberText {
 public:
  // The longest text a number cell makes, without the terminating zero.
  enum { MAX_TEXT = 99 };

  // Six decimals, as "%f": 1.5 gives "1.500000". False for values that are
  // not finite or whose text is too long.
  static bool FormatFixed(double lfValue, CString& strText);
  // Mantissa with nDecimals decimals, "E", the exponent's sign and at least
  // three digits: 1234.5 with 2 gives "1.23E+003". Negative nDecimals: 0.
  static bool FormatExponent(double lfValue, int nDecimals, CString& strText);
  static CString FormatSigned(LONGLONG nValue);
  static CString FormatUnsigned(ULONGLONG nValue);
};
