#include "uilib/gridcells/CExtGridCellCurrency.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/gridcells/CExtGridNumberText.h"

#include <oleauto.h>

IMPLEMENT_SERIAL(CExtGridCellCurrency, CExtGridCellNumberBase, VERSIONABLE_SCHEMA | 1)

CExtGridCellCurrency::CExtGridCellCurrency(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumberBase(pDataProvider), m_nPositiveOrder(-1) {}

CExtGridCellCurrency::~CExtGridCellCurrency() {}

int CExtGridCellCurrency::GetNumDigits() const {
  if (m_nDigits >= 0) return m_nDigits;
  const int nBase = QueryLocaleInt(LOCALE_ICURRDIGITS);
  return IsAutomaticDigits() ? AutomaticDigits(nBase) : nBase;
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
  CString strPlain;
  if (!PlainTextForDisplay(strPlain)) return;
  CURRENCYFMTA fmt = {};
  FormatTexts texts;
  FillFormatRecord(fmt, texts);
  CString strSymbol;
  GetCurrencySymbol(strSymbol);
  fmt.PositiveOrder = UINT(GetPositiveOrder());
  fmt.lpCurrencySymbol = const_cast<LPSTR>(static_cast<LPCSTR>(strSymbol));
  char sz[CExtGridNumberText::MAX_TEXT + 1] = {0};
  if (g_ResourceManager->FormatCurrencyText(0, strPlain, &fmt, sz, int(sizeof(sz))) <= 0) return;
  strCopy = sz;
}

void CExtGridCellCurrency::Serialize(CArchive& ar) {
  CExtGridCellNumberBase::Serialize(ar);
  if (ar.IsStoring()) {
    StoreCounts(ar);
    ar << DWORD(m_nPositiveOrder);
    StoreTexts(ar);
    ar << m_strCurrencySymbol;
    return;
  }
  CExtGridNumberFormat format;
  DWORD nPositiveOrder = 0;
  CString strSymbol;
  format.LoadCounts(ar);
  ar >> nPositiveOrder;
  format.LoadTexts(ar);
  ar >> strSymbol;
  static_cast<CExtGridNumberFormat&>(*this) = format;
  m_nPositiveOrder = int(nPositiveOrder);
  m_strCurrencySymbol = strSymbol;
}

void CExtGridCellCurrency::Assign(const CExtGridCell& other) {
  CExtGridCellNumberBase::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellCurrency))) {
    ResetFormat();
    m_nPositiveOrder = -1;
    m_strCurrencySymbol.Empty();
    return;
  }
  const CExtGridCellCurrency& o = static_cast<const CExtGridCellCurrency&>(other);
  static_cast<CExtGridNumberFormat&>(*this) = o;
  m_nPositiveOrder = o.m_nPositiveOrder;
  m_strCurrencySymbol = o.m_strCurrencySymbol;
}

CExtGridCell* CExtGridCellCurrency::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
