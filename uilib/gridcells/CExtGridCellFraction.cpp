#include "uilib/gridcells/CExtGridCellFraction.h"

#include "uilib/gridcells/CExtGridNumberFormat.h"
#include "uilib/gridcells/CExtGridNumberText.h"

#include <oleauto.h>

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellFraction, CExtGridCellNumberBase, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellScientific, CExtGridCellNumberBase, VERSIONABLE_SCHEMA | 1)

namespace {

const double kTolerance = 1e-14;

// The value as a double; 0.0 when it does not convert.
double ValueAsDouble(const VARIANT& varValue) {
  VARIANT var;
  ::VariantInit(&var);
  double lf = 0.0;
  if (SUCCEEDED(::VariantChangeType(&var, const_cast<VARIANT*>(&varValue), 0, VT_R8))) lf = var.dblVal;
  ::VariantClear(&var);
  return lf;
}

void WriteIntoBuffer(const CString& strText, LPSTR pBuffer, int nBufferSize) {
  const int nCopy = strText.GetLength() < nBufferSize - 1 ? strText.GetLength() : nBufferSize - 1;
  std::memcpy(pBuffer, static_cast<LPCSTR>(strText), size_t(nCopy));
  pBuffer[nCopy] = '\0';
}

}  // namespace

// CExtGridCellFraction ---------------------------------------------------------------------------

CExtGridCellFraction::CExtGridCellFraction(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumberBase(pDataProvider), m_nFractionType(0) {}

CExtGridCellFraction::~CExtGridCellFraction() {}

void CExtGridCellFraction::Approximate(double lfMagnitude, double lfTolerance, LONGLONG nMaxDenominator,
                                       LONGLONG& nWhole, LONGLONG& nNumerator, LONGLONG& nDenominator) {
  const double E = lfTolerance;
  LONGLONG W = LONGLONG(lfMagnitude + E);
  const double F = lfMagnitude - double(W);
  LONGLONG N = 1, D = 0;
  if (F > E) {
    const double G = 1.0 / F;
    double Z = F, T = E;
    LONGLONG P = 0, Q = 0;
    // Bounded: a remainder of 0 or a run of terms that never meets the
    // tolerance ends with the fraction found so far.
    for (int nStep = 0; nStep < 64 && Z > 0.0; ++nStep) {
      const double lfInverse = 1.0 / Z;
      if (!(lfInverse + T < 9.0e18)) break;
      const LONGLONG A = LONGLONG(lfInverse + T);
      Z = lfInverse - double(A);
      if (P != 0) N = N * A + Q;
      D = LONGLONG(double(N) * G + 0.5);
      if (nMaxDenominator > 0 && D > nMaxDenominator) {
        if (P != 0) {
          N = P;
          D = LONGLONG(double(P) * G + 0.5);
        } else {
          D = nMaxDenominator;
          N = 1;
          if (std::fabs(1.0 / double(nMaxDenominator) - F) > F) {
            N = 0;
            D = 1;
          }
        }
        break;
      }
      const double R = D != 0 ? std::fabs(double(N) / double(D) - F) : F;
      if (R <= E || Z < T) break;
      T = E / R;
      Q = P;
      P = N;
    }
  }
  if (N == D) {
    ++W;
    N = D = 0;
  } else if (D == 0) {
    N = 0;
  }
  nWhole = W;
  nNumerator = N;
  nDenominator = D;
}

LPSTR CExtGridCellFraction::FormatFraction(double lfValue, LPSTR pBuffer, int nBufferSize) const {
  if (pBuffer == NULL || nBufferSize < 2) return NULL;
  std::memset(pBuffer, 0, size_t(nBufferSize));
  if (!std::isfinite(lfValue) || std::fabs(lfValue) >= 9.0e18) return pBuffer;
  static const LONGLONG kMaxDenominator[] = {0, 9, 99, 999, 9999};
  static const LONGLONG kFixed[] = {2, 4, 8, 16, 10, 100};
  const int nType = m_nFractionType;
  LONGLONG W = 0, N = 0, D = 0;
  const double lfMagnitude = std::fabs(lfValue);
  if (nType == 0) {
    Approximate(lfMagnitude, kTolerance, 0, W, N, D);
  } else if (nType >= 5 && nType <= 10) {
    Approximate(lfMagnitude, kTolerance, 999, W, N, D);
    const LONGLONG G = kFixed[nType - 5];
    if (D != 0) {
      // Rounded half up on the magnitude; the sign comes in front after.
      const double lfScaled = double(N) * double(G) / double(D);
      const double lfFloor = std::floor(lfScaled);
      N = LONGLONG(lfScaled - lfFloor < 0.5 ? lfFloor : std::ceil(lfScaled));
    }
    D = G;
  } else {
    Approximate(lfMagnitude, kTolerance, nType >= 1 && nType <= 4 ? kMaxDenominator[nType] : 999, W, N, D);
  }
  if (lfValue < 0.0) {
    if (W != 0)
      W = -W;
    else
      N = -N;
  }
  CString strText;
  if (W != 0) strText = CExtGridNumberText::FormatSigned(W);
  if (N == 0 || D == 0) {
    if (W == 0) strText = "0";
  } else {
    if (W != 0) strText += "  ";
    strText += CExtGridNumberText::FormatSigned(N) + "/" + CExtGridNumberText::FormatSigned(D);
  }
  WriteIntoBuffer(strText, pBuffer, nBufferSize);
  return pBuffer;
}

void CExtGridCellFraction::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0 || IsEmpty()) return;
  char sz[CExtGridNumberText::MAX_TEXT + 2];
  if (FormatFraction(ValueAsDouble(Value()), sz, CExtGridNumberText::MAX_TEXT + 1) != NULL) strCopy = sz;
}

void CExtGridCellFraction::Serialize(CArchive& ar) {
  CExtGridCellNumberBase::Serialize(ar);
  CExtGridNumberFormat::SerializeSetting(ar, m_nFractionType);
}

void CExtGridCellFraction::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  m_nFractionType = other.IsKindOf(RUNTIME_CLASS(CExtGridCellFraction))
                        ? static_cast<const CExtGridCellFraction&>(other).m_nFractionType
                        : 0;
}

CExtGridCell* CExtGridCellFraction::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

// CExtGridCellScientific -------------------------------------------------------------------------

CExtGridCellScientific::CExtGridCellScientific(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumberBase(pDataProvider), m_nDecimals(-1) {}

CExtGridCellScientific::~CExtGridCellScientific() {}

void CExtGridCellScientific::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  CExtGridNumberText::FormatExponent(ValueAsDouble(Value()), m_nDecimals < 0 ? 2 : m_nDecimals, strCopy);
}

void CExtGridCellScientific::Serialize(CArchive& ar) {
  CExtGridCellNumberBase::Serialize(ar);
  CExtGridNumberFormat::SerializeSetting(ar, m_nDecimals);
}

void CExtGridCellScientific::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  m_nDecimals = other.IsKindOf(RUNTIME_CLASS(CExtGridCellScientific))
                    ? static_cast<const CExtGridCellScientific&>(other).m_nDecimals
                    : -1;
}

CExtGridCell* CExtGridCellScientific::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
