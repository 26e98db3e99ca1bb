#include "uilib/gridcells/CExtGridCellNumber.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/gridcells/CExtGridNumberText.h"

#include <oleauto.h>

#include <cstdlib>

IMPLEMENT_SERIAL(CExtGridCellNumberBase, CExtGridCellVariant, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellNumber, CExtGridCellNumberBase, VERSIONABLE_SCHEMA | 1)

// CExtGridCellNumberBase -------------------------------------------------------------------------

CExtGridCellNumberBase::CExtGridCellNumberBase(CExtGridDataProvider* pDataProvider)
    : CExtGridCellVariant(pDataProvider) {}

CExtGridCellNumberBase::~CExtGridCellNumberBase() {}

int CExtGridCellNumberBase::QueryLocaleInt(LCTYPE lcType) {
  char sz[4] = {0};
  if (g_ResourceManager->QueryLocaleInfo(lcType, sz, 3) <= 0) return 0;
  return std::atoi(sz);
}

CString CExtGridCellNumberBase::QueryLocaleText(LCTYPE lcType, int nMaxChars) {
  CString strText;
  LPSTR p = strText.GetBuffer(nMaxChars + 1);
  p[0] = '\0';
  const int n = g_ResourceManager->QueryLocaleInfo(lcType, p, nMaxChars + 1);
  if (n <= 0) p[0] = '\0';
  strText.ReleaseBuffer();
  return strText;
}

UINT CExtGridCellNumberBase::GroupingValue(const CString& strGrouping) {
  CString str = strGrouping;
  str.Remove(';');
  while (!str.IsEmpty() && str[str.GetLength() - 1] == '0') str.Delete(str.GetLength() - 1);
  return UINT(std::strtoul(str, NULL, 10));
}

bool CExtGridCellNumberBase::IsRealType(const VARIANT& varValue) {
  const VARIANT* p = &varValue;
  if (p->vt == (VT_VARIANT | VT_BYREF)) {
    p = p->pvarVal;
    if (p == NULL) return false;
  }
  switch (p->vt & ~VT_BYREF) {
    case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_DECIMAL:
      return true;
    default:
      return false;
  }
}

bool CExtGridCellNumberBase::FormatPlainNumber(const VARIANT& varValue, CString& strText) const {
  strText.Empty();
  const bool bByRef = (varValue.vt & VT_BYREF) != 0;
  if (bByRef && varValue.byref == NULL) return false;
  const VARTYPE vtv = VARTYPE(varValue.vt & ~VT_BYREF);
  auto at = [&](auto value, auto pRef) { return bByRef ? *pRef : value; };
  CString str;
  bool bReal = false;
  switch (vtv) {
    case VT_I2: str = CExtGridNumberText::FormatSigned(at(varValue.iVal, varValue.piVal)); break;
    case VT_BOOL: str = CExtGridNumberText::FormatSigned(at(varValue.boolVal, varValue.pboolVal)); break;
    case VT_I4: str = CExtGridNumberText::FormatSigned(at(varValue.lVal, varValue.plVal)); break;
    case VT_ERROR: str = CExtGridNumberText::FormatSigned(at(varValue.scode, varValue.pscode)); break;
    case VT_INT: str = CExtGridNumberText::FormatSigned(at(varValue.intVal, varValue.pintVal)); break;
    case VT_I1: str = CExtGridNumberText::FormatSigned(at(varValue.cVal, varValue.pcVal)); break;
    case VT_UI1: str = CExtGridNumberText::FormatUnsigned(at(varValue.bVal, varValue.pbVal)); break;
    case VT_UI2: str = CExtGridNumberText::FormatUnsigned(at(varValue.uiVal, varValue.puiVal)); break;
    case VT_UI4: str = CExtGridNumberText::FormatUnsigned(at(varValue.ulVal, varValue.pulVal)); break;
    case VT_UINT: str = CExtGridNumberText::FormatUnsigned(at(varValue.uintVal, varValue.puintVal)); break;
    case VT_I8: str = CExtGridNumberText::FormatSigned(at(varValue.llVal, varValue.pllVal)); break;
    case VT_UI8: str = CExtGridNumberText::FormatUnsigned(at(varValue.ullVal, varValue.pullVal)); break;
    case VT_R4:
      if (!CExtGridNumberText::FormatFixed(double(at(varValue.fltVal, varValue.pfltVal)), str)) return false;
      bReal = true;
      break;
    case VT_R8:
      if (!CExtGridNumberText::FormatFixed(at(varValue.dblVal, varValue.pdblVal), str)) return false;
      bReal = true;
      break;
    case VT_DATE:
      if (!CExtGridNumberText::FormatFixed(at(varValue.date, varValue.pdate), str)) return false;
      bReal = true;
      break;
    case VT_CY:
    case VT_DECIMAL: {
      VARIANT var;
      ::VariantInit(&var);
      double lf = 0.0;
      if (SUCCEEDED(::VariantChangeType(&var, const_cast<VARIANT*>(&varValue), 0, VT_R8))) lf = var.dblVal;
      ::VariantClear(&var);
      if (!CExtGridNumberText::FormatFixed(lf, str)) return false;
      bReal = true;
      break;
    }
    default:
      return false;
  }
  if (bReal) {
    int nEnd = str.GetLength();
    while (nEnd > 1 && str[nEnd - 1] == '0') --nEnd;
    if (nEnd > 1 && str[nEnd - 1] == '.') --nEnd;
    str = str.Left(nEnd);
  }
  str.Replace(',', '.');
  for (int i = 0; i < str.GetLength(); ++i) {
    const char c = str[i];
    if (!((c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0))) return false;
  }
  strText = str;
  return true;
}

bool CExtGridCellNumberBase::AdjustValueForText(VARIANT&) const { return true; }

int CExtGridCellNumberBase::GetNumDigits() const {
  return IsRealType(Value()) ? QueryLocaleInt(LOCALE_IDIGITS) : 0;
}

int CExtGridCellNumberBase::GetLeadingZero() const { return QueryLocaleInt(LOCALE_ILZERO); }

void CExtGridCellNumberBase::GetGrouping(CString& strText) const { strText = QueryLocaleText(LOCALE_SGROUPING, 20); }

void CExtGridCellNumberBase::GetDecimalSeparator(CString& strText) const {
  strText = QueryLocaleText(LOCALE_SDECIMAL, 5);
}

void CExtGridCellNumberBase::GetThousandSeparator(CString& strText) const {
  strText = QueryLocaleText(LOCALE_STHOUSAND, 5);
}

int CExtGridCellNumberBase::GetNegativeOrder() const { return QueryLocaleInt(LOCALE_INEGNUMBER); }

void CExtGridCellNumberBase::NormalizeInputText(CString& strText) const {
  strText.Trim();
  if (strText.IsEmpty()) {
    strText = "0";
    return;
  }
  CString strSeparator;
  GetDecimalSeparator(strSeparator);
  if (!strSeparator.IsEmpty()) strText.Replace(strSeparator, ".");
}

int CExtGridCellNumberBase::AutomaticDigits(int nBase) const {
  CString strPlain;
  if (!FormatPlainNumber(Value(), strPlain)) return nBase;
  const int nDot = strPlain.ReverseFind('.');
  if (nDot < 0) return nBase;
  int nAfter = strPlain.GetLength() - nDot - 1;
  if (nAfter > 9) nAfter = 9;
  return nAfter > nBase ? nAfter : nBase;
}

bool CExtGridCellNumberBase::PlainTextForDisplay(CString& strPlain) const {
  VARIANT var;
  ::VariantInit(&var);
  const bool bPlain = SUCCEEDED(::VariantCopy(&var, const_cast<VARIANT*>(&Value()))) && AdjustValueForText(var) &&
                      FormatPlainNumber(var, strPlain);
  ::VariantClear(&var);
  return bPlain;
}

CString CExtGridCellNumberBase::FormatLocaleNumber() const {
  CString strPlain;
  if (!PlainTextForDisplay(strPlain)) return CString();
  NUMBERFMTA fmt = {};
  FormatTexts texts;
  FillFormatRecord(fmt, texts);
  char sz[CExtGridNumberText::MAX_TEXT + 1] = {0};
  if (g_ResourceManager->FormatNumberText(0, strPlain, &fmt, sz, int(sizeof(sz))) <= 0) return CString();
  return CString(sz);
}

void CExtGridCellNumberBase::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  strCopy = FormatLocaleNumber();
}

void CExtGridCellNumberBase::GetEditText(CString& strCopy) const {
  strCopy.Empty();
  if (!FormatPlainNumber(Value(), strCopy)) return;
  // The locale's separator, whatever the cell's own field says.
  const CString strDecimal = QueryLocaleText(LOCALE_SDECIMAL, 5);
  if (!strDecimal.IsEmpty()) strCopy.Replace(".", strDecimal);
}

void CExtGridCellNumberBase::SetText(LPCSTR str, bool bAllowChangeDataType) {
  CString strText(str != NULL ? str : "");
  NormalizeInputText(strText);
  CExtGridCellVariant::SetText(strText, bAllowChangeDataType);
}

HRESULT CExtGridCellNumberBase::ParseText(LPCSTR sText) const {
  if (sText == NULL) return E_INVALIDARG;
  CString strText(sText);
  NormalizeInputText(strText);
  return CExtGridCellVariant::ParseText(strText);
}

CExtGridCell* CExtGridCellNumberBase::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

// CExtGridCellNumber -----------------------------------------------------------------------------

CExtGridCellNumber::CExtGridCellNumber(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumberBase(pDataProvider) {}

CExtGridCellNumber::~CExtGridCellNumber() {}

int CExtGridCellNumber::GetNumDigits() const {
  if (m_nDigits >= 0) return m_nDigits;
  const int nBase = CExtGridCellNumberBase::GetNumDigits();
  return IsAutomaticDigits() ? AutomaticDigits(nBase) : nBase;
}

int CExtGridCellNumber::GetLeadingZero() const {
  return m_nLeadingZero >= 0 ? m_nLeadingZero : CExtGridCellNumberBase::GetLeadingZero();
}

void CExtGridCellNumber::GetGrouping(CString& strText) const {
  if (!m_strGrouping.IsEmpty())
    strText = m_strGrouping;
  else
    CExtGridCellNumberBase::GetGrouping(strText);
}

void CExtGridCellNumber::GetDecimalSeparator(CString& strText) const {
  if (!m_strDecimalSeparator.IsEmpty())
    strText = m_strDecimalSeparator;
  else
    CExtGridCellNumberBase::GetDecimalSeparator(strText);
}

void CExtGridCellNumber::GetThousandSeparator(CString& strText) const {
  if (!m_strThousandSeparator.IsEmpty())
    strText = m_strThousandSeparator;
  else
    CExtGridCellNumberBase::GetThousandSeparator(strText);
}

int CExtGridCellNumber::GetNegativeOrder() const {
  return m_nNegativeOrder >= 0 ? m_nNegativeOrder : CExtGridCellNumberBase::GetNegativeOrder();
}

void CExtGridCellNumber::Serialize(CArchive& ar) {
  CExtGridCellNumberBase::Serialize(ar);
  if (ar.IsStoring()) {
    StoreCounts(ar);
    StoreTexts(ar);
    return;
  }
  CExtGridNumberFormat format;
  format.LoadCounts(ar);
  format.LoadTexts(ar);
  static_cast<CExtGridNumberFormat&>(*this) = format;
}

void CExtGridCellNumber::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellNumber))) {
    ResetFormat();
    return;
  }
  static_cast<CExtGridNumberFormat&>(*this) = static_cast<const CExtGridCellNumber&>(other);
}

CExtGridCell* CExtGridCellNumber::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
