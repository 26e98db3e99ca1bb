#pragma once
// CArray<TYPE, ARG_TYPE>: a growable array of values, and the array
// classes built on it (CByteArray, CWordArray, CDWordArray, CUIntArray,
// CPtrArray, CObArray, CStringArray) and CTypedPtrArray over the pointer
// arrays.
//
// An index out of range (GetAt, SetAt, ElementAt, operator[], RemoveAt, a
// negative InsertAt/SetSize) raises CInvalidArgException. InsertAt and
// SetAtGrow past the end grow the array. Elements are constructed and
// destroyed as values (moved when the storage moves).

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CObject.h"

#include <new>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  // Construction
  CArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(-1) {}
  ~CArray() override { FreeData(); }

  // Attributes
  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }
  // nGrowBy -1 keeps the current step; 0 lets the array choose.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

  // Operations
  void FreeExtra();
  void RemoveAll() { SetSize(0, -1); }

  // Element access
  const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[CheckIndex(nIndex)] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
  const TYPE* GetData() const { return m_pData; }
  TYPE* GetData() { return m_pData; }
  const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

  // Growing
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
  INT_PTR Add(ARG_TYPE newElement) {
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }
  INT_PTR Append(const CArray& src);
  void Copy(const CArray& src);

  // Insertion and removal
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

  // CObject overrides
  void Serialize(CArchive& ar) override;

 protected:
  INT_PTR CheckIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    return nIndex;
  }
  static TYPE* Allocate(INT_PTR nCount);
  void Reallocate(INT_PTR nNewMax);
  void FreeData();

  TYPE* m_pData;
  INT_PTR m_nSize;
  INT_PTR m_nMaxSize;
  INT_PTR m_nGrowBy;

 private:
  CArray(const CArray&) = delete;
  CArray& operator=(const CArray&) = delete;
};

// Implementation --------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
TYPE* CArray<TYPE, ARG_TYPE>::Allocate(INT_PTR nCount) {
  if (nCount <= 0) return NULL;
  if ((size_t)nCount > ((size_t)-1) / 2 / sizeof(TYPE)) AfxThrowMemoryException();
  void* p = ::operator new((size_t)nCount * sizeof(TYPE), std::nothrow);
  if (p == NULL) AfxThrowMemoryException();
  return static_cast<TYPE*>(p);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(INT_PTR nNewMax) {
  TYPE* pNew = Allocate(nNewMax);
  for (INT_PTR i = 0; i < m_nSize; ++i) {
    new (&pNew[i]) TYPE(std::move(m_pData[i]));
    m_pData[i].~TYPE();
  }
  ::operator delete(m_pData);
  m_pData = pNew;
  m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeData() {
  for (INT_PTR i = 0; i < m_nSize; ++i) m_pData[i].~TYPE();
  ::operator delete(m_pData);
  m_pData = NULL;
  m_nSize = m_nMaxSize = 0;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  if (nNewSize < 0) AfxThrowInvalidArgException();
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
  if (nNewSize == 0) {
    FreeData();
    return;
  }
  if (nNewSize > m_nMaxSize) {
    INT_PTR grow = m_nGrowBy;
    if (grow <= 0) {
      // A step of an eighth of the size, between 4 and 1024 elements.
      grow = m_nSize / 8;
      grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
    }
    INT_PTR newMax = m_pData == NULL ? nNewSize
                     : (nNewSize < m_nMaxSize + grow ? m_nMaxSize + grow : nNewSize);
    Reallocate(newMax);
  }
  for (INT_PTR i = m_nSize; i < nNewSize; ++i) new (&m_pData[i]) TYPE();
  for (INT_PTR i = nNewSize; i < m_nSize; ++i) m_pData[i].~TYPE();
  m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra() {
  if (m_nSize == m_nMaxSize) return;
  if (m_nSize == 0) {
    FreeData();
    return;
  }
  Reallocate(m_nSize);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex >= m_nSize) {
    // The argument may refer into this array: copy it before growing.
    TYPE copy(newElement);
    SetSize(nIndex + 1, -1);
    m_pData[nIndex] = std::move(copy);
  } else {
    m_pData[nIndex] = newElement;
  }
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src) {
  if (this == &src) AfxThrowInvalidArgException();
  INT_PTR nOldSize = m_nSize;
  SetSize(m_nSize + src.m_nSize, -1);
  for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[nOldSize + i] = src.m_pData[i];
  return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src) {
  if (this == &src) return;
  SetSize(src.m_nSize, -1);
  for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount) {
  if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
  if (nCount == 0) return;
  TYPE copy(newElement);  // the argument may refer into this array
  INT_PTR nOldSize = m_nSize;
  if (nIndex >= m_nSize) {
    SetSize(nIndex + nCount, -1);
  } else {
    SetSize(m_nSize + nCount, -1);
    // Shift the tail up by nCount.
    for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
  }
  for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = copy;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
  if (pNewArray == NULL || nStartIndex < 0) AfxThrowInvalidArgException();
  if (pNewArray == this) AfxThrowInvalidArgException();
  INT_PTR n = pNewArray->GetSize();
  if (n == 0) return;
  InsertAt(nStartIndex, pNewArray->GetAt(0), n);
  for (INT_PTR i = 0; i < n; ++i) m_pData[nStartIndex + i] = pNewArray->m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
    AfxThrowInvalidArgException();
  if (nCount == 0) return;
  for (INT_PTR i = nIndex; i + nCount < m_nSize; ++i) m_pData[i] = std::move(m_pData[i + nCount]);
  for (INT_PTR i = m_nSize - nCount; i < m_nSize; ++i) m_pData[i].~TYPE();
  m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nSize);
  } else {
    DWORD_PTR n = ar.ReadCount();
    if (n > (DWORD_PTR)((size_t)-1 / 4 / sizeof(TYPE))) AfxThrowArchiveException(CArchiveException::badIndex);
    SetSize((INT_PTR)n, -1);
  }
  SerializeElements<TYPE>(ar, m_pData, m_nSize);
}

// Objects are stored as objects (WriteObject/ReadObject), not as addresses.
template <>
void AFXAPI SerializeElements<CObject*>(CArchive& ar, CObject** pElements, INT_PTR nCount);

// Array classes ----------------------------------------------------------------

class CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
};

class CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
};

class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
};

class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
};

class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)
};

class CStringArray : public CArray<CString, LPCSTR> {
  DECLARE_SERIAL(CStringArray)
 public:
  void SetAt(INT_PTR nIndex, const CString& s) { CArray::SetAt(nIndex, s); }
  void SetAt(INT_PTR nIndex, LPCSTR s) { CArray::SetAt(nIndex, s); }
  INT_PTR Add(const CString& s) { return CArray::Add(s); }
  INT_PTR Add(LPCSTR s) { return CArray::Add(s); }
};

// Typed pointers over CPtrArray or CObArray.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
  TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
  void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
  void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
  INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
  INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
  void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
  void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) {
    BASE_CLASS::InsertAt(nIndex, newElement, nCount);
  }
  void InsertAt(INT_PTR nStartIndex, CTypedPtrArray* pNewArray) {
    BASE_CLASS::InsertAt(nStartIndex, pNewArray);
  }
  TYPE* GetData() { return (TYPE*)BASE_CLASS::GetData(); }
  const TYPE* GetData() const { return (const TYPE*)BASE_CLASS::GetData(); }
  TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
};
