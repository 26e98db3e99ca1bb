#include "uilib/gridcells/CExtGridCellIPAddress.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridInplaceEditIPAddress.h"

#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellIPAddress, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

CExtGridCellIPAddress::CExtGridCellIPAddress(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider), m_dwAddress(0) {}

CExtGridCellIPAddress::~CExtGridCellIPAddress() {}

namespace {

// The leading digits of a part, as the C library reads an integer, clamped
// to an octet. Values past any octet stay past it while being read.
DWORD OctetOf(const CString& strPart) {
  const char* p = strPart;
  while (*p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool bNegative = false;
  if (*p == '+' || *p == '-') bNegative = *p++ == '-';
  long long n = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (n <= 255) n = n * 10 + (*p - '0');
  if (bNegative && n > 0) return 0;
  return DWORD(n > 255 ? 255 : n);
}

}  // namespace

bool CExtGridCellIPAddress::ParseAddress(LPCSTR sText, DWORD& dwAddress) {
  if (sText == NULL) return false;
  CString strText(sText);
  strText.Remove(' ');
  int arrDots[3];
  int nFrom = 0;
  for (int& nDot : arrDots) {
    // Each of the first three parts starts before the end of the text.
    if (nFrom >= strText.GetLength()) return false;
    nDot = strText.Find('.', nFrom);
    if (nDot < 0) return false;
    nFrom = nDot + 1;
  }
  DWORD dw = OctetOf(strText.Left(arrDots[0])) << 24;
  dw |= OctetOf(strText.Mid(arrDots[0] + 1, arrDots[1] - arrDots[0] - 1)) << 16;
  dw |= OctetOf(strText.Mid(arrDots[1] + 1, arrDots[2] - arrDots[1] - 1)) << 8;
  dw |= OctetOf(strText.Mid(arrDots[2] + 1));
  dwAddress = dw;
  return true;
}

void CExtGridCellIPAddress::FormatAddress(CString& strText, DWORD dwAddress) const {
  char sz[20];
  std::snprintf(sz, sizeof sz, "%d.%d.%d.%d", int((dwAddress >> 24) & 0xFF), int((dwAddress >> 16) & 0xFF),
                int((dwAddress >> 8) & 0xFF), int(dwAddress & 0xFF));
  strText = sz;
}

void CExtGridCellIPAddress::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_dwAddress;
  } else {
    DWORD dw = 0;
    ar >> dw;
    m_dwAddress = dw;
  }
}

void CExtGridCellIPAddress::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  m_dwAddress = other.IsKindOf(RUNTIME_CLASS(CExtGridCellIPAddress))
                    ? static_cast<const CExtGridCellIPAddress&>(other).m_dwAddress
                    : 0;
}

int CExtGridCellIPAddress::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellIPAddress))) {
    const DWORD dwOther = static_cast<const CExtGridCellIPAddress&>(other).m_dwAddress;
    if (m_dwAddress < dwOther) return -1;
    if (m_dwAddress > dwOther) return 1;
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellIPAddress::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  FormatAddress(strCopy, m_dwAddress);
}

void CExtGridCellIPAddress::SetText(LPCSTR str, bool) {
  DWORD dw = m_dwAddress;
  if (ParseAddress(str, dw)) m_dwAddress = dw;
}

HRESULT CExtGridCellIPAddress::ParseText(LPCSTR sText) const {
  DWORD dw = 0;
  return ParseAddress(sText, dw) ? S_OK : E_FAIL;
}

void CExtGridCellIPAddress::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  varCopy.vt = VT_UI4;
  varCopy.ulVal = m_dwAddress;
}

CExtGridCell* CExtGridCellIPAddress::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellIPAddress::ApplyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                  LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                  INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                  const RECT& rcCell, DWORD dwIPAddress, bool bSave) {
  if (bSave) m_dwAddress = dwIPAddress;
  wndGrid.OnInplaceIPAddressApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                    nColType, nRowType, rcCellExtra, rcCell, dwIPAddress, bSave);
}

HWND CExtGridCellIPAddress::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                                LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                                const RECT& rcCellExtra, const RECT& rcCell,
                                                const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                                LONG nLastEditedRowNo) {
  return CreateGridCellEditor<CExtGridInplaceEditIPAddress>(*this, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo,
                                                             nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                                             rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
}
