#include "classlib/CObject.h"

#include "classlib/CException.h"

#include <cstdlib>

// Registry -------------------------------------------------------------------

namespace {
// Head of the registry chain. A function-local static pointer is constant
// initialised, so registration works from any static initialiser.
CRuntimeClass*& RegistryHead() {
  static CRuntimeClass* head = NULL;
  return head;
}
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
  for (CRuntimeClass* p = RegistryHead(); p != NULL; p = p->m_pNextClass) {
    if (p == pNewClass) return;
  }
  pNewClass->m_pNextClass = RegistryHead();
  RegistryHead() = pNewClass;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == NULL) return NULL;
  for (CRuntimeClass* p = RegistryHead(); p != NULL; p = p->m_pNextClass) {
    if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
  }
  return NULL;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  CRuntimeClass* pClass = FromName(lpszClassName);
  return pClass != NULL ? pClass->CreateObject() : NULL;
}

CObject* CRuntimeClass::CreateObject() const {
  if (m_pfnCreateObject == NULL) return NULL;
  try {
    return m_pfnCreateObject();
  } catch (CMemoryException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  return NULL;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* p = this; p != NULL; p = p->m_pBaseClass) {
    if (p == pBaseClass) return TRUE;
  }
  return FALSE;
}

// CObject --------------------------------------------------------------------

CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF,
                                       NULL, NULL, NULL};
static AFX_CLASSINIT _afxInit_CObject(&CObject::classCObject);

CObject::~CObject() {}

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
  return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void* CObject::operator new(size_t nSize) {
  void* p = std::malloc(nSize != 0 ? nSize : 1);
  if (p == NULL) AfxThrowMemoryException();
  return p;
}

void* CObject::operator new(size_t nSize, const std::nothrow_t&) noexcept {
  return std::malloc(nSize != 0 ? nSize : 1);
}

void CObject::operator delete(void* p) noexcept { std::free(p); }
