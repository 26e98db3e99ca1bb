#pragma once
// CObject, the root of the layer's class tree, and CRuntimeClass, the
// run-time description of a class: its name, size, schema, base class and
// factory. Classes describe themselves with the DECLARE_/IMPLEMENT_ macros:
//   DYNAMIC   type tests (IsKindOf) only
//   DYNCREATE also creation by class (CRuntimeClass::CreateObject)
//   SERIAL    also storage in archives, with a schema number (CArchive.h)
// Every described class is registered by name at static initialisation; the
// registry is a list whose head is a function-local static, so a class may
// register (and be looked up) from any other static initialiser whatever
// the link order.

#include "classlib/AfxCore.h"

class CArchive;
class CObject;

// A schema ORed with VERSIONABLE_SCHEMA accepts older schemas on loading;
// the loaded object asks the archive which one it reads (GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000)

struct CRuntimeClass {
  // Attributes
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for classes that cannot be serialized
  CObject* (*m_pfnCreateObject)();  // null for classes that cannot be created
  CRuntimeClass* m_pBaseClass;
  CRuntimeClass* m_pNextClass;  // registry chain

  // Operations
  // A new object of this class, or null when the class cannot be created or
  // memory runs out.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  // Lookup among the registered classes; null when the name is unknown.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
  static CObject* CreateObject(LPCSTR lpszClassName);
};

// Adds a class to the registry; IMPLEMENT_ macros create one per class.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();

class CObject {
 public:
  // Attributes
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  // Overrideables
  virtual ~CObject();
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;

  // Objects of the layer report allocation failure with the memory
  // exception (a CMemoryException*), as the rest of the layer does.
  static void* operator new(size_t nSize);
  static void* operator new(size_t nSize, const std::nothrow_t&) noexcept;
  static void* operator new(size_t, void* p) noexcept { return p; }
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
  static void operator delete(void*, void*) noexcept {}

  static CRuntimeClass classCObject;

 protected:
  CObject() {}

 private:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

// Declaration and implementation macros --------------------------------------

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)             \
 public:                                        \
  static CRuntimeClass class##class_name;       \
  virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)  \
  CRuntimeClass class_name::class##class_name = {                             \
      #class_name, (int)sizeof(class_name), (UINT)(wSchema), pfnNew,          \
      RUNTIME_CLASS(base_class_name), NULL};                                  \
  static AFX_CLASSINIT _afxInit_##class_name(RUNTIME_CLASS(class_name));      \
  CRuntimeClass* class_name::GetRuntimeClass() const {                        \
    return RUNTIME_CLASS(class_name);                                         \
  }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)             \
  CObject* class_name::CreateObject() { return new class_name; }     \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF,        \
                         class_name::CreateObject)
