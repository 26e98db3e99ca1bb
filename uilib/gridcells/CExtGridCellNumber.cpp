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

CString CExtGridCellNumberBase::FormatLocaleNumber() const {
  VARIANT var;
  ::VariantInit(&var);
  CString strPlain;
  const bool bPlain = SUCCEEDED(::VariantCopy(&var, const_cast<VARIANT*>(&Value()))) && AdjustValueForText(var) &&
                      FormatPlainNumber(var, strPlain);
  ::VariantClear(&var);
  if (!bPlain) return CString();
  CString strGrouping, strDecimal, strThousand;
  GetGrouping(strGrouping);
  GetDecimalSeparator(strDecimal);
  GetThousandSeparator(strThousand);
  NUMBERFMTA fmt = {};
  const int nDigits = GetNumDigits();
  fmt.NumDigits = UINT(nDigits < 0 ? 0 : nDigits);
  fmt.LeadingZero = UINT(GetLeadingZero());
  fmt.Grouping = GroupingValue(strGrouping);
  fmt.lpDecimalSep = const_cast<LPSTR>(static_cast<LPCSTR>(strDecimal));
  fmt.lpThousandSep = const_cast<LPSTR>(static_cast<LPCSTR>(strThousand));
  fmt.NegativeOrder = UINT(GetNegativeOrder());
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
    : CExtGridCellNumberBase(pDataProvider) {
  ResetNumberFields();
}

CExtGridCellNumber::~CExtGridCellNumber() {}

void CExtGridCellNumber::ResetNumberFields() {
  m_nNumberFlags = 0;
  m_nDigits = m_nLeadingZero = m_nNegativeOrder = -1;
  m_strGrouping.Empty();
  m_strDecimalSeparator.Empty();
  m_strThousandSeparator.Empty();
}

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
    ar << BYTE(m_nNumberFlags & NUMBER_AUTOMATIC_DIGITS) << DWORD(m_nDigits) << DWORD(m_nLeadingZero)
       << DWORD(m_nNegativeOrder) << m_strGrouping << m_strDecimalSeparator << m_strThousandSeparator;
    return;
  }
  BYTE nFlags = 0;
  DWORD nDigits = 0, nLeadingZero = 0, nNegativeOrder = 0;
  CString strGrouping, strDecimal, strThousand;
  ar >> nFlags >> nDigits >> nLeadingZero >> nNegativeOrder >> strGrouping >> strDecimal >> strThousand;
  m_nNumberFlags = nFlags == 1 ? BYTE(NUMBER_AUTOMATIC_DIGITS) : BYTE(0);
  m_nDigits = int(nDigits);
  m_nLeadingZero = int(nLeadingZero);
  m_nNegativeOrder = int(nNegativeOrder);
  m_strGrouping = strGrouping;
  m_strDecimalSeparator = strDecimal;
  m_strThousandSeparator = strThousand;
}

void CExtGridCellNumber::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellNumber))) {
    ResetNumberFields();
    return;
  }
  const CExtGridCellNumber& o = static_cast<const CExtGridCellNumber&>(other);
  m_nNumberFlags = o.m_nNumberFlags;
  m_nDigits = o.m_nDigits;
  m_nLeadingZero = o.m_nLeadingZero;
  m_nNegativeOrder = o.m_nNegativeOrder;
  m_strGrouping = o.m_strGrouping;
  m_strDecimalSeparator = o.m_strDecimalSeparator;
  m_strThousandSeparator = o.m_strThousandSeparator;
}

CExtGridCell* CExtGridCellNumber::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
