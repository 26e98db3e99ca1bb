#include "uilib/gridcells/CExtGridNumberFormat.h"

void CExtGridNumberFormat::ResetFormat() {
  m_nFormatFlags = 0;
  m_nDigits = m_nLeadingZero = m_nNegativeOrder = -1;
  m_strGrouping.Empty();
  m_strDecimalSeparator.Empty();
  m_strThousandSeparator.Empty();
}

void CExtGridNumberFormat::StoreCounts(CArchive& ar) const {
  ar << BYTE(m_nFormatFlags & AUTOMATIC_DIGITS) << DWORD(m_nDigits) << DWORD(m_nLeadingZero)
     << DWORD(m_nNegativeOrder);
}

void CExtGridNumberFormat::LoadCounts(CArchive& ar) {
  BYTE nFlags = 0;
  DWORD nDigits = 0, nLeadingZero = 0, nNegativeOrder = 0;
  ar >> nFlags >> nDigits >> nLeadingZero >> nNegativeOrder;
  m_nFormatFlags = nFlags == 1 ? BYTE(AUTOMATIC_DIGITS) : BYTE(0);
  m_nDigits = int(nDigits);
  m_nLeadingZero = int(nLeadingZero);
  m_nNegativeOrder = int(nNegativeOrder);
}

void CExtGridNumberFormat::StoreTexts(CArchive& ar) const {
  ar << m_strGrouping << m_strDecimalSeparator << m_strThousandSeparator;
}

void CExtGridNumberFormat::LoadTexts(CArchive& ar) {
  ar >> m_strGrouping >> m_strDecimalSeparator >> m_strThousandSeparator;
}

void CExtGridNumberFormat::SerializeSetting(CArchive& ar, int& nSetting) {
  if (ar.IsStoring()) {
    ar << DWORD(nSetting);
    return;
  }
  DWORD n = 0;
  ar >> n;
  nSetting = int(n);
}
