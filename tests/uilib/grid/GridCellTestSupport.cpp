#include "GridCellTestSupport.h"

#include <oleauto.h>

IMPLEMENT_SERIAL(CGridTestValueCell, CExtGridCell, VERSIONABLE_SCHEMA | 1)

int CGridTestValueCell::g_nVariantRequests = 0;

CGridTestValueCell::CGridTestValueCell(CExtGridDataProvider* pDataProvider) : CExtGridCell(pDataProvider) {
  ::VariantInit(&m_var);
}

CGridTestValueCell::~CGridTestValueCell() { ::VariantClear(&m_var); }

void CGridTestValueCell::GetVariant(VARIANT& varCopy) const {
  ++g_nVariantRequests;
  ::VariantClear(&varCopy);
  ::VariantCopy(&varCopy, const_cast<VARIANT*>(&m_var));
}

void CGridTestValueCell::Assign(const CExtGridCell& other) {
  CExtGridCell::Assign(other);
  if (&other == this) return;
  ::VariantClear(&m_var);
  other.GetVariant(m_var);
}
