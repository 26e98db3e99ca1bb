#include "uilib/gridcells/CExtGridCellStringDM.h"

#include "uilib/gridcells/CExtGridCellString.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellStringDM, CExtGridCell, VERSIONABLE_SCHEMA | 1)

CExtGridCellStringDM::CExtGridCellStringDM(CExtGridDataProvider* pDataProvider)
    : CExtGridCell(pDataProvider), m_pText(NULL) {}

CExtGridCellStringDM::~CExtGridCellStringDM() {
  FreeText(m_pDataProvider, m_pText);
  m_pText = NULL;
}

LPSTR CExtGridCellStringDM::AllocText(CExtGridDataProvider* pDataProvider, LPCSTR str) {
  if (str == NULL || *str == '\0') return NULL;
  LPSTR p = NULL;
  if (pDataProvider != NULL) {
    p = pDataProvider->AllocString(str);
  } else {
    // Without a provider the text lives on the heap: a free-standing cell
    // keeps its text instead of failing.
    size_t n = std::strlen(str) + 1;
    p = (LPSTR)std::malloc(n);
    if (p != NULL) std::memcpy(p, str, n);
  }
  if (p == NULL) AfxThrowMemoryException();
  return p;
}

void CExtGridCellStringDM::FreeText(CExtGridDataProvider* pDataProvider, LPSTR pText) {
  if (pText == NULL) return;
  if (pDataProvider != NULL) {
    pDataProvider->FreeMemory(pText);
  } else {
    std::free(pText);
  }
}

void CExtGridCellStringDM::Serialize(CArchive& ar) {
  CExtGridCell::Serialize(ar);
  if (ar.IsStoring()) {
    ar << CString(m_pText != NULL ? m_pText : "");
  } else {
    CString str;
    ar >> str;
    SetText(str);
  }
}

CExtGridDataProvider* CExtGridCellStringDM::SetDataProvider(CExtGridDataProvider* pDataProvider) {
  if (pDataProvider != m_pDataProvider && m_pText != NULL) {
    LPSTR pMoved = AllocText(pDataProvider, m_pText);
    FreeText(m_pDataProvider, m_pText);
    m_pText = pMoved;
  }
  return CExtGridCell::SetDataProvider(pDataProvider);
}

bool CExtGridCellStringDM::IsEmpty() const { return m_pText == NULL || *m_pText == '\0'; }

void CExtGridCellStringDM::Reset() {
  // The text goes first, while the provider that holds it is still known.
  FreeText(m_pDataProvider, m_pText);
  m_pText = NULL;
  CExtGridCell::Reset();
}

void CExtGridCellStringDM::Assign(const CExtGridCell& other) {
  CExtGridCell::Assign(other);
  if (&other == this) return;
  CString str;
  LPCSTR pText = other.GetTextBuffer();
  if (pText == NULL) {
    other.GetText(str);
    pText = str;
  }
  SetText(pText);
}

void CExtGridCellStringDM::GetText(CString& strCopy) const {
  LPCSTR pText = GetTextBuffer();
  strCopy = pText != NULL ? pText : "";
}

void CExtGridCellStringDM::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  CExtGridCellString::TextToVariant(GetTextBuffer(), varCopy);
}

void CExtGridCellStringDM::SetText(LPCSTR str, bool) {
  if (str == m_pText) return;
  LPSTR pNew = AllocText(m_pDataProvider, str);
  FreeText(m_pDataProvider, m_pText);
  m_pText = pNew;
}

LPCSTR CExtGridCellStringDM::GetTextBuffer() const {
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return NULL;
  // An empty buffer for no text: text cells keep the engine's direct text
  // comparison and keyed sorting also when some have no text.
  return m_pText != NULL ? m_pText : "";
}

CExtGridCell* CExtGridCellStringDM::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }
