#include "uilib/gridcells/CExtGridCellVariant.h"

#include "uilib/gridcells/CExtGridCellString.h"

#include <oleauto.h>

#include <cfloat>
#include <climits>

IMPLEMENT_SERIAL(CExtGridCellVariant, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

CExtGridCellVariant::CExtGridCellVariant(CExtGridDataProvider* pDataProvider) : CExtGridCellEx(pDataProvider) {
  ::VariantInit(&Value());
}

CExtGridCellVariant::CExtGridCellVariant(const VARIANT& varSource, CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider) {
  ::VariantInit(&Value());
  AssignValue(varSource, true);
}

CExtGridCellVariant::CExtGridCellVariant(const CExtGridCellVariant& other) : CExtGridCellEx(NULL) {
  ::VariantInit(&Value());
  CExtGridCell::Assign(other);
  AssignValue(other.Value(), true);
}

CExtGridCellVariant::~CExtGridCellVariant() { ::VariantClear(&Value()); }

void CExtGridCellVariant::ClearValue() {
  const HRESULT hr = ::VariantClear(&Value());
  if (FAILED(hr)) {
    vt = VT_ERROR;
    scode = hr;
  }
}

bool CExtGridCellVariant::AssignValue(const VARIANT& varSource, bool bSetError) {
  if (&varSource == &Value()) return true;
  // A value the cell could not save (an array, a record) is refused here,
  // so that every value a cell holds can be saved and loaded back.
  HRESULT hr = CanStreamVariant(varSource) ? S_OK : DISP_E_BADVARTYPE;
  if (FAILED(::VariantClear(&Value()))) vt = VT_EMPTY;
  if (SUCCEEDED(hr)) hr = ::VariantCopy(&Value(), const_cast<VARIANT*>(&varSource));
  if (SUCCEEDED(hr)) return true;
  if (bSetError) {
    ::VariantClear(&Value());
    vt = VT_ERROR;
    scode = hr;
  }
  return false;
}

bool CExtGridCellVariant::AssignString(LPCSTR sText) {
  ClearValue();
  if (vt == VT_ERROR) return false;
  if (sText == NULL) {
    vt = VT_BSTR;
    bstrVal = NULL;
    return true;
  }
  VARIANT var;
  ::VariantInit(&var);
  if (!CExtGridCellString::TextToVariant(sText, var)) {
    vt = VT_ERROR;
    scode = E_OUTOFMEMORY;
    return false;
  }
  Value() = var;  // takes the BSTR over
  return true;
}

const VARIANT* CExtGridCellVariant::GetValue() const {
  if (vt == (VT_VARIANT | VT_BYREF)) return pvarVal;
  return &Value();
}

// A value that cannot be written (one set through the VARIANT directly,
// bypassing AssignValue) fails the save with the archive exception; loading
// makes only values that save again.
void CExtGridCellVariant::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (!ar.IsStoring()) ClearValue();
  const HRESULT hr = SerializeVariant(&Value(), ar);
  if (FAILED(hr)) {
    if (!ar.IsStoring()) {
      ::VariantClear(&Value());
      ::VariantInit(&Value());
    }
    AfxThrowArchiveException(CArchiveException::genericException);
  }
}

bool CExtGridCellVariant::IsEmpty() const { return vt == VT_EMPTY; }

void CExtGridCellVariant::Reset() {
  CExtGridCellEx::Reset();
  ClearValue();
}

void CExtGridCellVariant::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellVariant))) {
    AssignValue(static_cast<const CExtGridCellVariant&>(other).Value(), true);
    return;
  }
  // Only the value is taken from the other cell: the base data that the
  // extended assignment copied stays.
  LPCSTR pBuffer = other.GetTextBuffer();
  if (pBuffer != NULL) {
    AssignString(pBuffer);
    return;
  }
  CString strText;
  other.GetText(strText);
  if (!strText.IsEmpty()) {
    AssignString(strText);
    return;
  }
  ClearValue();
}

int CExtGridCellVariant::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellVariant))) {
    const HRESULT hr =
        CompareVariants(Value(), static_cast<const CExtGridCellVariant&>(other).Value(), LOCALE_USER_DEFAULT, 0);
    if (hr == VARCMP_LT) return -1;
    if (hr == VARCMP_GT) return 1;
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellVariant::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  if (vt == VT_BSTR) {
    strCopy = CExtGridCellString::TextFromBSTR(bstrVal);
    return;
  }
  if (vt == (VT_BSTR | VT_BYREF)) {
    if (pbstrVal != NULL) strCopy = CExtGridCellString::TextFromBSTR(*pbstrVal);
    return;
  }
  VARIANT var;
  ::VariantInit(&var);
  if (SUCCEEDED(::VariantChangeTypeEx(&var, const_cast<VARIANT*>(&Value()), LOCALE_USER_DEFAULT, 0, VT_BSTR)) &&
      var.vt == VT_BSTR)
    strCopy = CExtGridCellString::TextFromBSTR(var.bstrVal);
  ::VariantClear(&var);
}

HRESULT CExtGridCellVariant::ConvertText(LPCSTR sText, VARIANT& varOut) const {
  VARIANT varText;
  ::VariantInit(&varText);
  if (!CExtGridCellString::TextToVariant(sText != NULL ? sText : "", varText)) return E_OUTOFMEMORY;
  const HRESULT hr = ::VariantChangeTypeEx(&varOut, &varText, LOCALE_USER_DEFAULT, 0, vt);
  ::VariantClear(&varText);
  return hr;
}

void CExtGridCellVariant::SetText(LPCSTR str, bool bAllowChangeDataType) {
  if (bAllowChangeDataType) {
    AssignString(str);
    return;
  }
  VARIANT var;
  ::VariantInit(&var);
  if (SUCCEEDED(ConvertText(str, var))) {
    ::VariantClear(&Value());
    Value() = var;  // takes the converted value over
  } else {
    ::VariantClear(&var);
  }
}

HRESULT CExtGridCellVariant::ParseText(LPCSTR sText) const {
  if (sText == NULL) return E_INVALIDARG;
  if (vt == VT_BSTR || vt == VT_EMPTY) return S_OK;
  VARIANT var;
  ::VariantInit(&var);
  const HRESULT hr = ConvertText(sText, var);
  ::VariantClear(&var);
  return SUCCEEDED(hr) ? S_OK : hr;
}

void CExtGridCellVariant::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  if (vt == VT_EMPTY) return;
  if (FAILED(::VariantCopy(&varCopy, const_cast<VARIANT*>(&Value())))) ::VariantClear(&varCopy);
}

CExtGridCell* CExtGridCellVariant::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

UINT CExtGridCellVariant::QueryDrawTextFlags(LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                             INT nColType, INT nRowType, DWORD dwAreaFlags, bool bIncludeHorzFlags,
                                             bool bIncludeVertFlags, bool bIncludeOtherFlags) const {
  UINT nFlags = CExtGridCellEx::QueryDrawTextFlags(nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                                   dwAreaFlags, bIncludeHorzFlags, bIncludeVertFlags,
                                                   bIncludeOtherFlags);
  if (!bIncludeHorzFlags || !bIncludeVertFlags) return nFlags;
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & __EGCS_TA_HORZ_MASK) == 0) {
    const VARIANT* pValue = GetValue();
    const VARTYPE vtBase = pValue != NULL ? VARTYPE(pValue->vt & ~(VT_BYREF | VT_ARRAY)) : VARTYPE(VT_EMPTY);
    UINT nHorz = DT_LEFT;
    switch (vtBase) {
      case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_ERROR: case VT_DECIMAL: case VT_I1:
      case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT:
        nHorz = DT_RIGHT;
        break;
      case VT_DATE: case VT_BOOL:
        nHorz = DT_CENTER;
        break;
      default:
        break;
    }
    nFlags = (nFlags & ~UINT(DT_LEFT | DT_CENTER | DT_RIGHT)) | nHorz;
  }
  if ((dwStyle & __EGCS_TA_VERT_MASK) == 0) nFlags = (nFlags & ~UINT(DT_TOP | DT_VCENTER | DT_BOTTOM)) | DT_VCENTER;
  return nFlags;
}

namespace {

// The value behind a by-reference or a variant reference; null for arrays
// and references that point nowhere.
VARIANT* Target(VARIANT& var, VARTYPE& vtOut, void*& pData) {
  VARIANT* p = &var;
  if (p->vt == (VT_VARIANT | VT_BYREF)) {
    p = p->pvarVal;
    if (p == NULL) return NULL;
  }
  if ((p->vt & VT_ARRAY) != 0) return NULL;
  vtOut = VARTYPE(p->vt & ~VT_BYREF);
  if ((p->vt & VT_BYREF) != 0) {
    pData = p->byref;
    if (pData == NULL) return NULL;
  } else {
    pData = vtOut == VT_DECIMAL ? static_cast<void*>(&p->decVal) : static_cast<void*>(&p->lVal);
  }
  return p;
}

// One unit of a decimal's scale added or taken away; false on overflow.
bool StepDecimal(const DECIMAL& dec, bool bUp, DECIMAL& decOut) {
  DECIMAL one = {};
  one.scale = dec.scale;
  one.Lo64 = 1;
  if (!bUp) one.sign = DECIMAL_NEG;
  return SUCCEEDED(::VarDecAdd(const_cast<DECIMAL*>(&dec), &one, &decOut));
}

}  // namespace

bool CExtGridCellVariant::CanStep(bool bUp) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  VARTYPE vtv = VT_EMPTY;
  void* p = NULL;
  if (Target(Value(), vtv, p) == NULL) return false;
  switch (vtv) {
    case VT_I1: return bUp ? *static_cast<signed char*>(p) < 127 : *static_cast<signed char*>(p) > -128;
    case VT_UI1: return bUp ? *static_cast<BYTE*>(p) < 255 : *static_cast<BYTE*>(p) > 0;
    case VT_I2: return bUp ? *static_cast<SHORT*>(p) < 32767 : *static_cast<SHORT*>(p) > -32768;
    case VT_UI2: return bUp ? *static_cast<USHORT*>(p) < 65535 : *static_cast<USHORT*>(p) > 0;
    case VT_I4: case VT_INT: case VT_ERROR:
      return bUp ? *static_cast<LONG*>(p) < LONG_MAX : *static_cast<LONG*>(p) > LONG_MIN;
    case VT_UI4: case VT_UINT: return bUp ? *static_cast<ULONG*>(p) < ULONG_MAX : *static_cast<ULONG*>(p) > 0;
    case VT_I8: case VT_CY:
      return bUp ? *static_cast<LONGLONG*>(p) < LLONG_MAX : *static_cast<LONGLONG*>(p) > LLONG_MIN;
    case VT_UI8: return bUp ? *static_cast<ULONGLONG*>(p) < ULLONG_MAX : *static_cast<ULONGLONG*>(p) > 0;
    case VT_R4: return bUp ? *static_cast<float*>(p) < FLT_MAX : *static_cast<float*>(p) > -FLT_MAX;
    case VT_R8: case VT_DATE: return bUp ? *static_cast<double*>(p) < DBL_MAX : *static_cast<double*>(p) > -DBL_MAX;
    case VT_BOOL: return true;
    case VT_DECIMAL: {
      // A decimal steps by one unit of its scale (not of its high word).
      DECIMAL decOut;
      return StepDecimal(*static_cast<DECIMAL*>(p), bUp, decOut);
    }
    default: return false;
  }
}

bool CExtGridCellVariant::Step(bool bUp) {
  VARTYPE vtv = VT_EMPTY;
  void* p = NULL;
  if (Target(Value(), vtv, p) == NULL) return false;
  const int d = bUp ? 1 : -1;
  switch (vtv) {
    case VT_I1: case VT_UI1: *static_cast<BYTE*>(p) = BYTE(*static_cast<BYTE*>(p) + d); return true;
    case VT_I2: case VT_UI2: *static_cast<USHORT*>(p) = USHORT(*static_cast<USHORT*>(p) + d); return true;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR:
      *static_cast<ULONG*>(p) = ULONG(*static_cast<ULONG*>(p) + ULONG(d));
      return true;
    case VT_I8: case VT_UI8: case VT_CY:
      *static_cast<ULONGLONG*>(p) = *static_cast<ULONGLONG*>(p) + ULONGLONG(LONGLONG(d));
      return true;
    case VT_R4: *static_cast<float*>(p) += float(d); return true;
    case VT_R8: case VT_DATE: *static_cast<double*>(p) += double(d); return true;
    case VT_BOOL: {
      VARIANT_BOOL& b = *static_cast<VARIANT_BOOL*>(p);
      b = b != VARIANT_FALSE ? VARIANT_FALSE : VARIANT_TRUE;
      return true;
    }
    case VT_DECIMAL: {
      DECIMAL decOut;
      if (!StepDecimal(*static_cast<DECIMAL*>(p), bUp, decOut)) return false;
      DECIMAL& dec = *static_cast<DECIMAL*>(p);
      const USHORT wReserved = dec.wReserved;  // the VARIANT's type word shares this place
      dec = decOut;
      dec.wReserved = wReserved;
      return true;
    }
    default: return false;
  }
}

bool CExtGridCellVariant::CanIncrement() { return CanStep(true); }

bool CExtGridCellVariant::CanDecrement() { return CanStep(false); }

bool CExtGridCellVariant::Increment() { return Step(true); }

bool CExtGridCellVariant::Decrement() { return Step(false); }

HWND CExtGridCellVariant::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                              LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                              const RECT& rcCellExtra, const RECT& rcCell,
                                              const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                              LONG nLastEditedRowNo) {
  if (vt == VT_EMPTY) return NULL;
  return CExtGridCellEx::CreateInplaceEditor(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                             nRowType, rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo,
                                             nLastEditedRowNo);
}
