#include "uilib/gridcells/CExtGridNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "%.*<conv>" of the value when its text fits; the length check comes
// first, so no buffer is ever too small.
bool Print(char cConv, int nDecimals, double lfValue, char* pBuffer, size_t nBuffer) {
  const char szFormat[] = {'%', '.', '*', cConv, '\0'};
  const int nNeeded = std::snprintf(NULL, 0, szFormat, nDecimals, lfValue);
  if (nNeeded < 0 || size_t(nNeeded) >= nBuffer) return false;
  return std::snprintf(pBuffer, nBuffer, szFormat, nDecimals, lfValue) == nNeeded;
}

}  // namespace

bool CExtGridNumberText::FormatFixed(double lfValue, CString& strText) {
  strText.Empty();
  if (!std::isfinite(lfValue)) return false;
  char sz[MAX_TEXT + 1];
  if (!Print('f', 6, lfValue, sz, sizeof(sz))) return false;
  strText = sz;
  return true;
}

bool CExtGridNumberText::FormatExponent(double lfValue, int nDecimals, CString& strText) {
  strText.Empty();
  if (!std::isfinite(lfValue)) return false;
  if (nDecimals < 0) nDecimals = 0;
  if (nDecimals > MAX_TEXT) return false;
  // The runtime's exponent (two or three digits) is rewritten to a sign and
  // at least three digits.
  char sz[MAX_TEXT + 32];
  if (!Print('e', nDecimals, lfValue, sz, sizeof(sz))) return false;
  char* pE = std::strchr(sz, 'e');
  if (pE == NULL) return false;
  *pE = '\0';
  const long nExponent = std::strtol(pE + 1, NULL, 10);
  char szExponent[16];
  std::snprintf(szExponent, sizeof(szExponent), "E%c%03ld", nExponent < 0 ? '-' : '+',
                nExponent < 0 ? -nExponent : nExponent);
  if (std::strlen(sz) + std::strlen(szExponent) > size_t(MAX_TEXT)) return false;
  strText = sz;
  strText += szExponent;
  return true;
}

CString CExtGridNumberText::FormatUnsigned(ULONGLONG nValue) {
  // Digits by hand: the runtimes disagree on the 64-bit printf lengths.
  char sz[24];
  char* p = sz + sizeof(sz) - 1;
  *p = '\0';
  do {
    *--p = char('0' + nValue % 10);
    nValue /= 10;
  } while (nValue != 0);
  return CString(p);
}

CString CExtGridNumberText::FormatSigned(LONGLONG nValue) {
  if (nValue >= 0) return FormatUnsigned(ULONGLONG(nValue));
  return CString("-") + FormatUnsigned(ULONGLONG(0) - ULONGLONG(nValue));
}
