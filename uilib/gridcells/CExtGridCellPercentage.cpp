#include "uilib/gridcells/CExtGridCellPercentage.h"

#include <oleauto.h>

IMPLEMENT_SERIAL(CExtGridCellPercentage, CExtGridCellNumber, VERSIONABLE_SCHEMA | 1)

CExtGridCellPercentage::CExtGridCellPercentage(CExtGridDataProvider* pDataProvider)
    : CExtGridCellNumber(pDataProvider), m_nSignPosition(-1) {}

CExtGridCellPercentage::~CExtGridCellPercentage() {}

int CExtGridCellPercentage::GetSignPosition() const { return m_nSignPosition < 0 ? 2 : m_nSignPosition; }

bool CExtGridCellPercentage::AdjustValueForText(VARIANT& varValue) const {
  VARIANT varHundred, varResult;
  ::VariantInit(&varHundred);
  ::VariantInit(&varResult);
  varHundred.vt = VT_UI1;
  varHundred.bVal = 100;
  if (FAILED(::VarMul(&varValue, &varHundred, &varResult))) return false;
  ::VariantClear(&varValue);
  varValue = varResult;  // takes the product over
  return true;
}

int CExtGridCellPercentage::GetNumDigits() const {
  if (m_nDigits >= 0) return m_nDigits;
  VARIANT var, varI8, varR8;
  ::VariantInit(&var);
  ::VariantInit(&varI8);
  ::VariantInit(&varR8);
  if (FAILED(::VariantCopy(&var, const_cast<VARIANT*>(&Value()))) || !AdjustValueForText(var)) {
    ::VariantClear(&var);
    return 0;
  }
  const bool bWhole = SUCCEEDED(::VariantChangeType(&varI8, &var, 0, VT_I8)) &&
                      SUCCEEDED(::VariantChangeType(&varR8, &var, 0, VT_R8)) &&
                      double(varI8.llVal) == varR8.dblVal;
  ::VariantClear(&var);
  ::VariantClear(&varI8);
  ::VariantClear(&varR8);
  if (bWhole) return 0;
  return CExtGridCellNumber::GetNumDigits();
}

void CExtGridCellPercentage::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0 || IsEmpty()) return;
  CString strNumber;
  CExtGridCellNumber::GetText(strNumber);
  // A value without a number text shows nothing, not a lone sign.
  if (strNumber.IsEmpty()) return;
  switch (GetSignPosition()) {
    case 0: strCopy = "%" + strNumber; break;
    case 1: strCopy = "% " + strNumber; break;
    case 2: strCopy = strNumber + "%"; break;
    case 3: strCopy = strNumber + " %"; break;
    default: break;
  }
}

void CExtGridCellPercentage::Serialize(CArchive& ar) {
  CExtGridCellNumber::Serialize(ar);
  CExtGridNumberFormat::SerializeSetting(ar, m_nSignPosition);
}

void CExtGridCellPercentage::Assign(const CExtGridCell& other) {
  CExtGridCellNumber::Assign(other);
  if (&other == this) return;
  m_nSignPosition = other.IsKindOf(RUNTIME_CLASS(CExtGridCellPercentage))
                        ? static_cast<const CExtGridCellPercentage&>(other).m_nSignPosition
                        : -1;
}

CExtGridCell* CExtGridCellPercentage::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
