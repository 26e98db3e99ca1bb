#include "uilib/gridcells/CExtGridCellCurrency.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/gridcells/CExtGridNumberText.h"

#include <oleauto.h>

IMPLEMENT_SERIAL(CExtGridCellCurrency, CExtGridCellNumberBase, VERSIONABLE_SCHEMA | 1)

CExtGridCellCurrency::CExtGridCellCurrency(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumberBase(pDataProvider) {
  ResetCurrencyFields();
}

CExtGridCellCurrency::~CExtGridCellCurrency() {}

void CExtGridCellCurrency::ResetCurrencyFields() {
  m_nCurrencyFlags = 0;
  m_nDigits = m_nLeadingZero = m_nNegativeOrder = m_nPositiveOrder = -1;
  m_strGrouping.Empty();
  m_strDecimalSeparator.Empty();
  m_strThousandSeparator.Empty();
  m_strCurrencySymbol.Empty();
}

int CExtGridCellCurrency::GetNumDigits() const {
  if (m_nDigits >= 0) return m_nDigits;
  const int nBase = QueryLocaleInt(LOCALE_ICURRDIGITS);
  return (m_nCurrencyFlags & CURRENCY_AUTOMATIC_DIGITS) != 0 ? AutomaticDigits(nBase) : nBase;
}

int CExtGridCellCurrency::GetLeadingZero() const {
  return m_nLeadingZero >= 0 ? m_nLeadingZero : QueryLocaleInt(LOCALE_ILZERO);
}

void CExtGridCellCurrency::GetGrouping(CString& strText) const {
  strText = !m_strGrouping.IsEmpty() ? m_strGrouping : QueryLocaleText(LOCALE_SMONGROUPING, 20);
}

void CExtGridCellCurrency::GetDecimalSeparator(CString& strText) const {
  strText = !m_strDecimalSeparator.IsEmpty() ? m_strDecimalSeparator : QueryLocaleText(LOCALE_SMONDECIMALSEP, 5);
}

void CExtGridCellCurrency::GetThousandSeparator(CString& strText) const {
  strText = !m_strThousandSeparator.IsEmpty() ? m_strThousandSeparator : QueryLocaleText(LOCALE_SMONTHOUSANDSEP, 5);
}

int CExtGridCellCurrency::GetNegativeOrder() const {
  return m_nNegativeOrder >= 0 ? m_nNegativeOrder : QueryLocaleInt(LOCALE_INEGCURR);
}

void CExtGridCellCurrency::GetCurrencySymbol(CString& strText) const {
  strText = !m_strCurrencySymbol.IsEmpty() ? m_strCurrencySymbol : QueryLocaleText(LOCALE_SCURRENCY, 7);
}

int CExtGridCellCurrency::GetPositiveOrder() const {
  return m_nPositiveOrder >= 0 ? m_nPositiveOrder : QueryLocaleInt(LOCALE_ICURRENCY);
}

void CExtGridCellCurrency::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  VARIANT var;
  ::VariantInit(&var);
  CString strPlain;
  const bool bPlain = SUCCEEDED(::VariantCopy(&var, const_cast<VARIANT*>(&Value()))) && AdjustValueForText(var) &&
                      FormatPlainNumber(var, strPlain);
  ::VariantClear(&var);
  if (!bPlain) return;
  CString strGrouping, strDecimal, strThousand, strSymbol;
  GetGrouping(strGrouping);
  GetDecimalSeparator(strDecimal);
  GetThousandSeparator(strThousand);
  GetCurrencySymbol(strSymbol);
  CURRENCYFMTA fmt = {};
  const int nDigits = GetNumDigits();
  fmt.NumDigits = UINT(nDigits < 0 ? 0 : nDigits);
  fmt.LeadingZero = UINT(GetLeadingZero());
  fmt.Grouping = GroupingValue(strGrouping);
  fmt.lpDecimalSep = const_cast<LPSTR>(static_cast<LPCSTR>(strDecimal));
  fmt.lpThousandSep = const_cast<LPSTR>(static_cast<LPCSTR>(strThousand));
  fmt.NegativeOrder = UINT(GetNegativeOrder());
  fmt.PositiveOrder = UINT(GetPositiveOrder());
  fmt.lpCurrencySymbol = const_cast<LPSTR>(static_cast<LPCSTR>(strSymbol));
  char sz[CExtGridNumberText::MAX_TEXT + 1] = {0};
  if (g_ResourceManager->FormatCurrencyText(0, strPlain, &fmt, sz, int(sizeof(sz))) <= 0) return;
  strCopy = sz;
}

void CExtGridCellCurrency::Serialize(CArchive& ar) {
  CExtGridCellNumberBase::Serialize(ar);
  if (ar.IsStoring()) {
    ar << BYTE(m_nCurrencyFlags & CURRENCY_AUTOMATIC_DIGITS) << DWORD(m_nDigits) << DWORD(m_nLeadingZero)
       << DWORD(m_nNegativeOrder) << DWORD(m_nPositiveOrder) << m_strGrouping << m_strDecimalSeparator
       << m_strThousandSeparator << m_strCurrencySymbol;
    return;
  }
  BYTE nFlags = 0;
  DWORD nDigits = 0, nLeadingZero = 0, nNegativeOrder = 0, nPositiveOrder = 0;
  CString strGrouping, strDecimal, strThousand, strSymbol;
  ar >> nFlags >> nDigits >> nLeadingZero >> nNegativeOrder >> nPositiveOrder >> strGrouping >> strDecimal >>
      strThousand >> strSymbol;
  m_nCurrencyFlags = nFlags == 1 ? BYTE(CURRENCY_AUTOMATIC_DIGITS) : BYTE(0);
  m_nDigits = int(nDigits);
  m_nLeadingZero = int(nLeadingZero);
  m_nNegativeOrder = int(nNegativeOrder);
  m_nPositiveOrder = int(nPositiveOrder);
  m_strGrouping = strGrouping;
  m_strDecimalSeparator = strDecimal;
  m_strThousandSeparator = strThousand;
  m_strCurrencySymbol = strSymbol;
}

void CExtGridCellCurrency::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellCurrency))) {
    ResetCurrencyFields();
    return;
  }
  const CExtGridCellCurrency& o = static_cast<const CExtGridCellCurrency&>(other);
  m_nCurrencyFlags = o.m_nCurrencyFlags;
  m_nDigits = o.m_nDigits;
  m_nLeadingZero = o.m_nLeadingZero;
  m_nNegativeOrder = o.m_nNegativeOrder;
  m_nPositiveOrder = o.m_nPositiveOrder;
  m_strGrouping = o.m_strGrouping;
  m_strDecimalSeparator = o.m_strDecimalSeparator;
  m_strThousandSeparator = o.m_strThousandSeparator;
  m_strCurrencySymbol = o.m_strCurrencySymbol;
}

CExtGridCell* CExtGridCellCurrency::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
