#include "uilib/gridcells/CExtGridCellString.h"

#include <mbstring.h>
#include <oleauto.h>

IMPLEMENT_SERIAL(CExtGridCellString, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

CExtGridCellString::CExtGridCellString(CExtGridDataProvider* pDataProvider) : CExtGridCellEx(pDataProvider) {}

CExtGridCellString::~CExtGridCellString() {}

bool CExtGridCellString::TextToVariant(LPCSTR sText, VARIANT& var) {
  ::VariantClear(&var);
  const int nLength = sText != NULL ? int(std::strlen(sText)) : 0;
  int nWide = 0;
  if (nLength > 0) {
    nWide = ::MultiByteToWideChar(CP_THREAD_ACP, 0, sText, nLength, NULL, 0);
    if (nWide <= 0) return false;
  }
  BSTR bstr = ::SysAllocStringLen(NULL, UINT(nWide));
  if (bstr == NULL) return false;
  if (nWide > 0) ::MultiByteToWideChar(CP_THREAD_ACP, 0, sText, nLength, bstr, nWide);
  var.vt = VT_BSTR;
  var.bstrVal = bstr;
  return true;
}

CString CExtGridCellString::TextFromBSTR(BSTR bstr) {
  CString strText;
  const int nWide = bstr != NULL ? int(::SysStringLen(bstr)) : 0;
  if (nWide <= 0) return strText;
  const int nBytes = ::WideCharToMultiByte(CP_THREAD_ACP, 0, bstr, nWide, NULL, 0, NULL, NULL);
  if (nBytes <= 0) return strText;
  LPSTR p = strText.GetBuffer(nBytes);
  ::WideCharToMultiByte(CP_THREAD_ACP, 0, bstr, nWide, p, nBytes, NULL, NULL);
  strText.ReleaseBuffer(nBytes);
  return strText;
}

void CExtGridCellString::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring())
    ar << m_strText;
  else
    ar >> m_strText;
}

bool CExtGridCellString::IsEmpty() const { return m_strText.IsEmpty(); }

void CExtGridCellString::Reset() {
  CExtGridCellEx::Reset();
  m_strText.Empty();
}

void CExtGridCellString::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellString)))
    other.GetText(m_strText);
  else
    m_strText.Empty();
}

int CExtGridCellString::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellString))) {
    CString strLeft, strRight;
    GetText(strLeft);
    other.GetText(strRight);
    const int n = _mbscmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(strLeft)),
                          reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(strRight)));
    if (n != 0) return n < 0 ? -1 : 1;
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellString::GetText(CString& strCopy) const {
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0)
    strCopy.Empty();
  else
    strCopy = m_strText;
}

void CExtGridCellString::SetText(LPCSTR str, bool) { m_strText = str != NULL ? str : ""; }

void CExtGridCellString::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  CString strText;
  GetText(strText);
  TextToVariant(strText, varCopy);
}

CExtGridCell* CExtGridCellString::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
