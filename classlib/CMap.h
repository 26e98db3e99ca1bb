#pragma once
// CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>: a hash table of key/value pairs,
// and the map classes built on it (CMapStringToPtr, CMapStringToString,
// CMapStringToOb, CMapPtrToPtr, CMapPtrToWord, CMapWordToPtr,
// CMapWordToOb) with CTypedPtrMap over the pointer maps.
//
// Keys are spread over InitHashTable's bucket count (17 unless set) by
// HashKey: integers and pointers as value >> 4, strings with
// h = (h << 5) + h + c over their characters; specialise HashKey for other
// key types. Each bucket is a chain with the newest key first. Iteration
// (GetStartPosition/GetNextAssoc) walks the buckets in order and each
// chain from its head, so a given sequence of insertions always iterates
// the same way. Associations are allocated in blocks (10 unless set) and
// reused through a free list.

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"

#include <new>
#include <utility>
#include <vector>

template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key) {
  return (UINT)(((DWORD_PTR)key) >> 4);
}

inline UINT AFXAPI HashStringKey(LPCSTR key) {
  UINT nHash = 0;
  if (key != NULL) {
    while (*key) nHash = (nHash << 5) + nHash + (UINT)(int)*key++;
  }
  return nHash;
}

template <>
inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key) { return HashStringKey(key); }
template <>
inline UINT AFXAPI HashKey<LPSTR>(LPSTR key) { return HashStringKey(key); }
template <>
inline UINT AFXAPI HashKey<CString>(CString key) { return HashStringKey(key); }
template <>
inline UINT AFXAPI HashKey<const CString&>(const CString& key) { return HashStringKey(key); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 protected:
  struct CAssoc {
    CAssoc* pNext;
    UINT nHashValue;
    KEY key;
    VALUE value;
  };

 public:
  typedef KEY BASE_KEY;
  typedef ARG_KEY BASE_ARG_KEY;
  typedef VALUE BASE_VALUE;
  typedef ARG_VALUE BASE_ARG_VALUE;

  // Construction
  explicit CMap(INT_PTR nBlockSize = 10)
      : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0), m_pFreeList(NULL),
        m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
  ~CMap() override {
    RemoveAll();
    for (void* block : m_blocks) ::operator delete(block);
  }

  // Attributes
  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  INT_PTR GetBlockSize() const { return m_nBlockSize; }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) return FALSE;
    rValue = pAssoc->value;
    return TRUE;
  }

  // Operations
  // The value of a key, added with a default value when missing.
  VALUE& operator[](ARG_KEY key);
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key);
  void RemoveAll();
  // Sets the bucket count (a prime works best). An existing map is rehashed.
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

  // Iteration
  POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

  // CObject overrides
  void Serialize(CArchive& ar) override;

 protected:
  CAssoc* NewAssoc(ARG_KEY key);
  void FreeAssoc(CAssoc* pAssoc);
  CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const;
  void AllocateTable(UINT hashSize);

  CAssoc** m_pHashTable;
  UINT m_nHashTableSize;
  INT_PTR m_nCount;
  CAssoc* m_pFreeList;
  std::vector<void*> m_blocks;
  INT_PTR m_nBlockSize;

 private:
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
};

// Implementation --------------------------------------------------------------

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::AllocateTable(UINT hashSize) {
  if (hashSize == 0 || hashSize > 0x10000000u) AfxThrowInvalidArgException();
  CAssoc** pTable = new (std::nothrow) CAssoc*[hashSize];
  if (pTable == NULL) AfxThrowMemoryException();
  for (UINT i = 0; i < hashSize; ++i) pTable[i] = NULL;
  m_pHashTable = pTable;
  m_nHashTableSize = hashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL bAllocNow) {
  if (hashSize == 0) AfxThrowInvalidArgException();
  CAssoc** pOld = m_pHashTable;
  UINT oldSize = m_nHashTableSize;
  if (!bAllocNow && m_nCount == 0) {
    delete[] pOld;
    m_pHashTable = NULL;
    m_nHashTableSize = hashSize;
    return;
  }
  AllocateTable(hashSize);
  if (pOld != NULL) {
    // Rehash bucket by bucket, keeping each chain's relative order.
    for (UINT b = 0; b < oldSize; ++b) {
      CAssoc* chain = pOld[b];
      CAssoc* reversed = NULL;
      while (chain != NULL) {
        CAssoc* next = chain->pNext;
        chain->pNext = reversed;
        reversed = chain;
        chain = next;
      }
      while (reversed != NULL) {
        CAssoc* next = reversed->pNext;
        UINT bucket = reversed->nHashValue % hashSize;
        reversed->pNext = m_pHashTable[bucket];
        m_pHashTable[bucket] = reversed;
        reversed = next;
      }
    }
    delete[] pOld;
  }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::NewAssoc(ARG_KEY key) {
  if (m_pFreeList == NULL) {
    // A new block of associations, chained into the free list.
    if ((size_t)m_nBlockSize > ((size_t)-1) / 2 / sizeof(CAssoc)) AfxThrowMemoryException();
    void* block = ::operator new((size_t)m_nBlockSize * sizeof(CAssoc), std::nothrow);
    if (block == NULL) AfxThrowMemoryException();
    try {
      m_blocks.push_back(block);
    } catch (...) {
      ::operator delete(block);
      AfxThrowMemoryException();
    }
    CAssoc* pAssoc = static_cast<CAssoc*>(block) + m_nBlockSize - 1;
    for (INT_PTR i = m_nBlockSize - 1; i >= 0; --i, --pAssoc) {
      pAssoc->pNext = m_pFreeList;
      m_pFreeList = pAssoc;
    }
  }
  CAssoc* pAssoc = m_pFreeList;
  CAssoc* pNextFree = pAssoc->pNext;
  new (&pAssoc->key) KEY(key);
  try {
    new (&pAssoc->value) VALUE();
  } catch (...) {
    pAssoc->key.~KEY();
    throw;
  }
  m_pFreeList = pNextFree;
  ++m_nCount;
  return pAssoc;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeAssoc(CAssoc* pAssoc) {
  pAssoc->value.~VALUE();
  pAssoc->key.~KEY();
  pAssoc->pNext = m_pFreeList;
  m_pFreeList = pAssoc;
  --m_nCount;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(ARG_KEY key, UINT& nHash) const {
  nHash = HashKey<ARG_KEY>(key);
  if (m_pHashTable == NULL) return NULL;
  for (CAssoc* p = m_pHashTable[nHash % m_nHashTableSize]; p != NULL; p = p->pNext) {
    if (p->nHashValue == nHash && p->key == key) return p;
  }
  return NULL;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key) {
  UINT nHash;
  CAssoc* pAssoc = GetAssocAt(key, nHash);
  if (pAssoc == NULL) {
    if (m_pHashTable == NULL) AllocateTable(m_nHashTableSize);
    pAssoc = NewAssoc(key);
    pAssoc->nHashValue = nHash;
    UINT bucket = nHash % m_nHashTableSize;
    pAssoc->pNext = m_pHashTable[bucket];
    m_pHashTable[bucket] = pAssoc;
  }
  return pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key) {
  if (m_pHashTable == NULL) return FALSE;
  UINT nHash = HashKey<ARG_KEY>(key);
  CAssoc** ppPrev = &m_pHashTable[nHash % m_nHashTableSize];
  for (CAssoc* p = *ppPrev; p != NULL; ppPrev = &p->pNext, p = p->pNext) {
    if (p->nHashValue == nHash && p->key == key) {
      *ppPrev = p->pNext;
      FreeAssoc(p);
      return TRUE;
    }
  }
  return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll() {
  if (m_pHashTable != NULL) {
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
      CAssoc* p = m_pHashTable[b];
      while (p != NULL) {
        CAssoc* next = p->pNext;
        FreeAssoc(p);
        p = next;
      }
    }
    delete[] m_pHashTable;
    m_pHashTable = NULL;
  }
  m_nCount = 0;
  // The blocks stay for reuse until the map goes; the free list holds them.
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const {
  if (rNextPosition == NULL || m_pHashTable == NULL) AfxThrowInvalidArgException();
  CAssoc* pAssoc = (CAssoc*)rNextPosition;
  if (rNextPosition == BEFORE_START_POSITION) {
    pAssoc = NULL;
    for (UINT b = 0; b < m_nHashTableSize && pAssoc == NULL; ++b) pAssoc = m_pHashTable[b];
    if (pAssoc == NULL) AfxThrowInvalidArgException();
  }
  // The next association: further down this chain, else in a later bucket.
  CAssoc* pNext = pAssoc->pNext;
  for (UINT b = pAssoc->nHashValue % m_nHashTableSize + 1; pNext == NULL && b < m_nHashTableSize; ++b)
    pNext = m_pHashTable[b];
  rNextPosition = (POSITION)pNext;
  rKey = pAssoc->key;
  rValue = pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nCount);
    if (m_nCount == 0) return;
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
      for (CAssoc* p = m_pHashTable[b]; p != NULL; p = p->pNext) {
        SerializeElements<KEY>(ar, &p->key, 1);
        SerializeElements<VALUE>(ar, &p->value, 1);
      }
    }
  } else {
    DWORD_PTR n = ar.ReadCount();
    for (DWORD_PTR i = 0; i < n; ++i) {
      KEY key = KEY();
      VALUE value = VALUE();
      SerializeElements<KEY>(ar, &key, 1);
      SerializeElements<VALUE>(ar, &value, 1);
      SetAt(key, value);
    }
  }
}

// Map classes -------------------------------------------------------------------

#define VANTREX_DECLARE_MAP_CLASS(class_name, declare, KEY, ARG_KEY, VALUE, ARG_VALUE) \
  class class_name : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> {                     \
    declare(class_name)                                                                \
   public:                                                                             \
    explicit class_name(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}                 \
  };

VANTREX_DECLARE_MAP_CLASS(CMapStringToPtr, DECLARE_DYNAMIC, CString, LPCSTR, void*, void*)
VANTREX_DECLARE_MAP_CLASS(CMapStringToString, DECLARE_SERIAL, CString, LPCSTR, CString, LPCSTR)
VANTREX_DECLARE_MAP_CLASS(CMapStringToOb, DECLARE_SERIAL, CString, LPCSTR, CObject*, CObject*)
VANTREX_DECLARE_MAP_CLASS(CMapPtrToPtr, DECLARE_DYNAMIC, void*, void*, void*, void*)
VANTREX_DECLARE_MAP_CLASS(CMapPtrToWord, DECLARE_DYNAMIC, void*, void*, WORD, WORD)
VANTREX_DECLARE_MAP_CLASS(CMapWordToPtr, DECLARE_DYNAMIC, WORD, WORD, void*, void*)
VANTREX_DECLARE_MAP_CLASS(CMapWordToOb, DECLARE_SERIAL, WORD, WORD, CObject*, CObject*)

#undef VANTREX_DECLARE_MAP_CLASS

// Typed pointers over the pointer and object maps.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS {
 public:
  explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

  BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const {
    typename BASE_CLASS::BASE_VALUE value;
    if (!BASE_CLASS::Lookup(key, value)) return FALSE;
    rValue = (VALUE)value;
    return TRUE;
  }
  VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key) {
    return (VALUE&)BASE_CLASS::operator[](key);
  }
  void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
  BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
  void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const {
    typename BASE_CLASS::BASE_KEY key;
    typename BASE_CLASS::BASE_VALUE value;
    BASE_CLASS::GetNextAssoc(rPosition, key, value);
    rKey = (KEY)key;
    rValue = (VALUE)value;
  }
};
