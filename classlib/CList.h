#pragma once
// CList<TYPE, ARG_TYPE>: a doubly linked list of values walked by POSITION,
// and the list classes built on it (CPtrList, CObList, CStringList) with
// CTypedPtrList over the pointer lists.
//
// A null POSITION, or taking the head or tail of an empty list, raises
// CInvalidArgException; FindIndex past the end and Find without a match
// give a null POSITION.

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CObject.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  // Construction. Nodes are allocated singly: the block size is accepted
  // for the class library's signature and not used.
  explicit CList(INT_PTR /*nBlockSize*/ = 10) : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0) {}
  ~CList() override { RemoveAll(); }

  // Attributes
  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // Head and tail
  TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
  TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }
  TYPE RemoveHead() { return TakeNode(NonEmpty(m_pNodeHead)); }
  TYPE RemoveTail() { return TakeNode(NonEmpty(m_pNodeTail)); }
  POSITION AddHead(ARG_TYPE newElement) { return Link(NewNode(newElement), NULL, m_pNodeHead); }
  POSITION AddTail(ARG_TYPE newElement) { return Link(NewNode(newElement), m_pNodeTail, NULL); }
  void AddHead(const CList* pNewList);
  void AddTail(const CList* pNewList);
  void RemoveAll();

  // Iteration
  POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
  POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
  TYPE& GetNext(POSITION& rPosition) {
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* pNode = NodeAt(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
  }

  // Element access
  TYPE& GetAt(POSITION position) { return NodeAt(position)->data; }
  const TYPE& GetAt(POSITION position) const { return NodeAt(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { NodeAt(pos)->data = newElement; }
  void RemoveAt(POSITION position);
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

  // Searching
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
  POSITION FindIndex(INT_PTR nIndex) const;

  // CObject overrides
  void Serialize(CArchive& ar) override;

 protected:
  static CNode* NodeAt(POSITION position) {
    if (position == NULL) AfxThrowInvalidArgException();
    return (CNode*)position;
  }
  static CNode* NonEmpty(CNode* pNode) {
    if (pNode == NULL) AfxThrowInvalidArgException();
    return pNode;
  }
  static CNode* NewNode(ARG_TYPE element) {
    CNode* pNode = new (std::nothrow) CNode{NULL, NULL, TYPE(element)};
    if (pNode == NULL) AfxThrowMemoryException();
    return pNode;
  }
  POSITION Link(CNode* pNode, CNode* pPrev, CNode* pNext);
  void Unlink(CNode* pNode);
  // Unlinks and frees the node, returning its value.
  TYPE TakeNode(CNode* pNode);

  CNode* m_pNodeHead;
  CNode* m_pNodeTail;
  INT_PTR m_nCount;

 private:
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
};

// Implementation --------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Link(CNode* pNode, CNode* pPrev, CNode* pNext) {
  pNode->pPrev = pPrev;
  pNode->pNext = pNext;
  if (pPrev != NULL) pPrev->pNext = pNode; else m_pNodeHead = pNode;
  if (pNext != NULL) pNext->pPrev = pNode; else m_pNodeTail = pNode;
  ++m_nCount;
  return (POSITION)pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Unlink(CNode* pNode) {
  if (pNode->pPrev != NULL) pNode->pPrev->pNext = pNode->pNext; else m_pNodeHead = pNode->pNext;
  if (pNode->pNext != NULL) pNode->pNext->pPrev = pNode->pPrev; else m_pNodeTail = pNode->pPrev;
  --m_nCount;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::TakeNode(CNode* pNode) {
  TYPE value(std::move(pNode->data));
  Unlink(pNode);
  delete pNode;
  return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(const CList* pNewList) {
  if (pNewList == NULL) AfxThrowInvalidArgException();
  // Walk backwards, so the other list keeps its order at our head; stop at
  // its first node, since a list may be added to itself.
  CNode* pFirst = pNewList->m_pNodeHead;
  for (CNode* p = pNewList->m_pNodeTail; p != NULL; p = p->pPrev) {
    AddHead(p->data);
    if (p == pFirst) break;
  }
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList) {
  if (pNewList == NULL) AfxThrowInvalidArgException();
  CNode* pLast = pNewList->m_pNodeTail;
  for (CNode* p = pNewList->m_pNodeHead; p != NULL; p = p->pNext) {
    AddTail(p->data);
    if (p == pLast) break;  // adding a list to itself
  }
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll() {
  CNode* p = m_pNodeHead;
  while (p != NULL) {
    CNode* next = p->pNext;
    delete p;
    p = next;
  }
  m_pNodeHead = m_pNodeTail = NULL;
  m_nCount = 0;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position) {
  CNode* pNode = NodeAt(position);
  Unlink(pNode);
  delete pNode;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement) {
  if (position == NULL) return AddHead(newElement);
  CNode* pOld = (CNode*)position;
  return Link(NewNode(newElement), pOld->pPrev, pOld);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement) {
  if (position == NULL) return AddTail(newElement);
  CNode* pOld = (CNode*)position;
  return Link(NewNode(newElement), pOld, pOld->pNext);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const {
  CNode* p = startAfter == NULL ? m_pNodeHead : ((CNode*)startAfter)->pNext;
  for (; p != NULL; p = p->pNext) {
    if (p->data == searchValue) return (POSITION)p;
  }
  return NULL;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const {
  if (nIndex < 0 || nIndex >= m_nCount) return NULL;
  CNode* p = m_pNodeHead;
  while (nIndex-- > 0) p = p->pNext;
  return (POSITION)p;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nCount);
    for (CNode* p = m_pNodeHead; p != NULL; p = p->pNext) SerializeElements<TYPE>(ar, &p->data, 1);
  } else {
    DWORD_PTR n = ar.ReadCount();
    for (DWORD_PTR i = 0; i < n; ++i) {
      TYPE value = TYPE();
      SerializeElements<TYPE>(ar, &value, 1);
      AddTail(value);
    }
  }
}

// List classes ------------------------------------------------------------------

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)
 public:
  explicit CPtrList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};

class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)
 public:
  explicit CObList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};

class CStringList : public CList<CString, LPCSTR> {
  DECLARE_SERIAL(CStringList)
 public:
  explicit CStringList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
  POSITION AddHead(const CString& s) { return CList::AddHead(s); }
  POSITION AddHead(LPCSTR s) { return CList::AddHead(s); }
  void AddHead(const CStringList* p) { CList::AddHead(p); }
  POSITION AddTail(const CString& s) { return CList::AddTail(s); }
  POSITION AddTail(LPCSTR s) { return CList::AddTail(s); }
  void AddTail(const CStringList* p) { CList::AddTail(p); }
};

// Typed pointers over CPtrList or CObList.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
 public:
  explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

  TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
  TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
  TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
  TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
  TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
  TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
  POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
  POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
  void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
  void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
  TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
  TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
  TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
  TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
  TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
  TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
  void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
  POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
  POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};
