// Cells in archives: class references with the cell data, and VARIANT
// values streamed through an IStream (the archive's own, or one over it).

#include "uilib/grid/CExtGridCell.h"

#include "classlib/COleStreamFile.h"
#include "uilib/grid/CExtArchiveIStream.h"

#include <ocidl.h>
#include <ole2.h>
#include <oleauto.h>

#include <vector>

// Cells with their class -----------------------------------------------------

bool CExtGridCell::SaveToArchive(const CExtGridCell* pCell, CArchive& ar, bool bEnableThrowException) {
  try {
    if (pCell == NULL) AfxThrowInvalidArgException();
    ar.WriteClass(pCell->GetRuntimeClass());
    const_cast<CExtGridCell*>(pCell)->Serialize(ar);
    return true;
  } catch (CException* e) {
    if (bEnableThrowException) throw;
    e->Delete();
  }
  return false;
}

CExtGridCell* CExtGridCell::LoadFromArchive(CArchive& ar, IMalloc* pMalloc, bool bEnableThrowException) {
  CExtGridCell* pCell = NULL;
  try {
    DWORD dwObjectTag = 0;
    CRuntimeClass* pRTC = ar.ReadClass(RUNTIME_CLASS(CExtGridCell), NULL, &dwObjectTag);
    if (pRTC == NULL) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    pCell = CreateInAllocator(pRTC, pMalloc, true);
    pCell->Serialize(ar);
    return pCell;
  } catch (CException* e) {
    if (pCell != NULL) {
      if (pMalloc != NULL) {
        DestroyInAllocator(pCell, pMalloc, false);
      } else {
        delete pCell;
      }
    }
    if (bEnableThrowException) throw;
    e->Delete();
  }
  return NULL;
}

// VARIANT streams ------------------------------------------------------------

HRESULT CExtGridCell::SerializeVariant(VARIANT* pVariant, CArchive& ar) {
  if (pVariant == NULL) return E_INVALIDARG;
  try {
    COleStreamFile* pOleFile = dynamic_cast<COleStreamFile*>(ar.GetFile());
    if (pOleFile != NULL) {
      IStream* pStream = pOleFile->GetStream();
      if (pStream == NULL) return E_FAIL;
      // The archive's buffer goes first, so the stream stands where the
      // archive does.
      ar.Flush();
      return StreamVariant(pVariant, pStream, ar.IsStoring() != FALSE, NULL);
    }
  } catch (CException* e) {
    e->Delete();
    return E_FAIL;
  }
  CExtArchiveIStream stream(&ar, false);
  return StreamVariant(pVariant, &stream, ar.IsStoring() != FALSE, NULL);
}

namespace {

// Bytes of a fixed-size value type; 0 for the other types.
ULONG FixedSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_UI8: return 8;
    default: return 0;
  }
}

HRESULT WriteAll(IStream* pStream, const void* pv, ULONG cb) {
  ULONG n = 0;
  HRESULT hr = pStream->Write(pv, cb, &n);
  if (FAILED(hr)) return hr;
  return (hr == S_OK && n == cb) ? S_OK : E_FAIL;
}

HRESULT ReadAll(IStream* pStream, void* pv, ULONG cb) {
  ULONG n = 0;
  HRESULT hr = pStream->Read(pv, cb, &n);
  if (FAILED(hr)) return hr;
  return (hr == S_OK && n == cb) ? S_OK : E_FAIL;
}

// What is left to read in the stream, or -1 when the stream cannot tell.
LONGLONG BytesLeft(IStream* pStream) {
  LARGE_INTEGER zero = {};
  ULARGE_INTEGER pos;
  STATSTG stat;
  if (pStream->Seek(zero, STREAM_SEEK_CUR, &pos) != S_OK) return -1;
  if (pStream->Stat(&stat, STATFLAG_NONAME) != S_OK) return -1;
  if (stat.pwcsName != NULL) ::CoTaskMemFree(stat.pwcsName);
  if (stat.cbSize.QuadPart < pos.QuadPart) return 0;
  return (LONGLONG)(stat.cbSize.QuadPart - pos.QuadPart);
}

const DWORD kMaxStringBytes = 0x7FFFFFF0;
const ULONG kReadChunk = 0x10000;

}  // namespace

namespace {

// The value a reference refers to (or the value itself), copied; a
// reference to nowhere, or to another variant reference, is refused.
HRESULT CopyReferredValue(VARIANT* pDest, const VARIANT* pSource) {
  if (pSource->vt == (VT_VARIANT | VT_BYREF)) {
    pSource = pSource->pvarVal;
    if (pSource == NULL || pSource->vt == (VT_VARIANT | VT_BYREF)) return E_INVALIDARG;
  }
  if ((pSource->vt & VT_BYREF) != 0 && pSource->byref == NULL) return E_INVALIDARG;
  return ::VariantCopyInd(pDest, const_cast<VARIANT*>(pSource));
}

bool CanStreamVariantType(VARTYPE vt) {
  if (FixedSize(vt) != 0) return true;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_BSTR:
    case VT_DECIMAL:
    case VT_UNKNOWN:
    case VT_DISPATCH: return true;
    default: return false;
  }
}

}  // namespace

bool CExtGridCell::CanStreamVariant(const VARIANT& var) {
  VARIANT varValue;
  ::VariantInit(&varValue);
  const bool bCan = SUCCEEDED(CopyReferredValue(&varValue, &var)) && CanStreamVariantType(varValue.vt);
  ::VariantClear(&varValue);
  return bCan;
}

// The stream holds the types CanStreamVariantType names and nothing else: a
// reference goes as the value it refers to, VT_EMPTY and VT_NULL as
// themselves with an empty text (their text cannot be converted back), and
// arrays, records and the other types, which would not load as they were,
// are refused before a byte is written. Reading makes only these types, so
// whatever loads can be saved again.
HRESULT CExtGridCell::StreamVariant(VARIANT* pVariant, IStream* pStream, bool bStore, const VARTYPE* pVarTypeKnown) {
  if (pVariant == NULL || pStream == NULL) return E_INVALIDARG;
  try {
    if (bStore) {
      VARIANT varWork;
      ::VariantInit(&varWork);
      VARIANT varText;
      ::VariantInit(&varText);
      IPersistStream* pPersist = NULL;
      const VARIANT* pValue = pVariant;
      VARTYPE vt = pVariant->vt;
      HRESULT hr = S_OK;
      if (pVarTypeKnown != NULL && *pVarTypeKnown != vt) {
        // Both sides agreed on another type: the value goes as that type.
        hr = ::VariantChangeType(&varWork, pVariant, 0, *pVarTypeKnown);
        pValue = &varWork;
        vt = *pVarTypeKnown;
      } else if ((vt & VT_BYREF) != 0) {
        hr = CopyReferredValue(&varWork, pVariant);
        pValue = &varWork;
        vt = varWork.vt;
      }
      if (SUCCEEDED(hr) && !CanStreamVariantType(vt)) hr = DISP_E_BADVARTYPE;
      // Everything that can fail is asked before the first byte goes out.
      const ULONG nFixed = FixedSize(vt);
      const bool bObject = vt == VT_UNKNOWN || vt == VT_DISPATCH;
      const bool bText = SUCCEEDED(hr) && nFixed == 0 && !bObject;
      if (SUCCEEDED(hr) && bObject && pValue->punkVal != NULL) {
        hr = pValue->punkVal->QueryInterface(IID_IPersistStream, (void**)&pPersist);
        // IPersistStreamInit begins with the operations of IPersistStream.
        if (FAILED(hr)) hr = pValue->punkVal->QueryInterface(IID_IPersistStreamInit, (void**)&pPersist);
      }
      BSTR bstr = NULL;
      DWORD nCount = 0;
      if (bText) {
        if (vt == VT_EMPTY || vt == VT_NULL) {
          varText.vt = VT_BSTR;
          varText.bstrVal = ::SysAllocString(L"");
          if (varText.bstrVal == NULL) hr = E_OUTOFMEMORY;
        } else if (vt != VT_BSTR) {
          hr = ::VariantChangeType(&varText, const_cast<VARIANT*>(pValue), VARIANT_NOVALUEPROP, VT_BSTR);
        }
        bstr = vt == VT_BSTR ? pValue->bstrVal : varText.bstrVal;
        if (SUCCEEDED(hr) && bstr != NULL) {
          // The reader takes whole characters only, within its bound.
          const UINT nBytes = ::SysStringByteLen(bstr);
          if ((nBytes & 1) != 0 || nBytes > kMaxStringBytes - 2) hr = E_INVALIDARG;
          nCount = nBytes + 2;
        }
      }
      if (SUCCEEDED(hr) && pVarTypeKnown == NULL) hr = WriteAll(pStream, &vt, sizeof(vt));
      if (SUCCEEDED(hr)) {
        if (nFixed != 0) {
          hr = WriteAll(pStream, &pValue->bVal, nFixed);
        } else if (bObject) {
          hr = pPersist != NULL ? ::OleSaveToStream(pPersist, pStream) : ::WriteClassStm(pStream, CLSID_NULL);
        } else {
          hr = WriteAll(pStream, &nCount, sizeof(nCount));
          if (SUCCEEDED(hr) && nCount != 0) hr = WriteAll(pStream, bstr, nCount);
        }
      }
      if (pPersist != NULL) pPersist->Release();
      ::VariantClear(&varText);
      ::VariantClear(&varWork);
      return hr;
    }

    // Loading
    ::VariantClear(pVariant);
    VARTYPE vt = VT_EMPTY;
    if (pVarTypeKnown != NULL) {
      vt = *pVarTypeKnown;
    } else {
      HRESULT hr = ReadAll(pStream, &vt, sizeof(vt));
      if (FAILED(hr)) return E_FAIL;
    }
    ULONG nFixed = FixedSize(vt);
    if (nFixed != 0) {
      VARIANT varRead;
      ::VariantInit(&varRead);
      if (FAILED(ReadAll(pStream, &varRead.bVal, nFixed))) return E_FAIL;
      varRead.vt = vt;
      *pVariant = varRead;
      return S_OK;
    }
    if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
      IUnknown* pObject = NULL;
      HRESULT hr = ::OleLoadFromStream(pStream, vt == VT_UNKNOWN ? IID_IUnknown : IID_IDispatch, (void**)&pObject);
      if (hr == REGDB_E_CLASSNOTREG) {
        pObject = NULL;
        hr = S_OK;
      }
      if (FAILED(hr)) return hr;
      pVariant->vt = vt;
      pVariant->punkVal = pObject;
      return S_OK;
    }
    DWORD nCount = 0;
    if (FAILED(ReadAll(pStream, &nCount, sizeof(nCount)))) return E_FAIL;
    BSTR bstr = NULL;
    // A null string is stored with count 0.
    if (nCount != 0) {
      // A damaged count is refused before anything is allocated: it must be
      // even, hold the terminator and fit into what is left.
      if ((nCount & 1) != 0 || nCount < 2 || nCount > kMaxStringBytes) return E_FAIL;
      LONGLONG nLeft = BytesLeft(pStream);
      if (nLeft >= 0 && (LONGLONG)nCount > nLeft) return E_FAIL;
      // Read in chunks, so memory grows only with data that is really there.
      std::vector<BYTE> bytes;
      for (DWORD nDone = 0; nDone < nCount;) {
        ULONG nChunk = (nCount - nDone) < kReadChunk ? (nCount - nDone) : kReadChunk;
        bytes.resize(nDone + nChunk);
        if (FAILED(ReadAll(pStream, &bytes[nDone], nChunk))) return E_FAIL;
        nDone += nChunk;
      }
      bstr = ::SysAllocStringLen((const OLECHAR*)bytes.data(), (nCount - 2) / 2);
      if (bstr == NULL) return E_OUTOFMEMORY;
    }
    if (vt == VT_EMPTY || vt == VT_NULL) {
      // Written with an empty text; any other text is damage.
      const bool bEmpty = ::SysStringLen(bstr) == 0;
      ::SysFreeString(bstr);
      if (!bEmpty) return E_FAIL;
      pVariant->vt = vt;
      return S_OK;
    }
    pVariant->vt = VT_BSTR;
    pVariant->bstrVal = bstr;
    if (vt != VT_BSTR && FAILED(::VariantChangeType(pVariant, pVariant, 0, vt))) ::VariantClear(pVariant);
    // A conversion may answer a type the writer would refuse.
    if (!CanStreamVariantType(pVariant->vt)) ::VariantClear(pVariant);
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
  }
  return E_FAIL;
}
