#pragma once
// The object as a T when its run-time class is T or derives from it, else
// null; also null for null. The object expression is evaluated once.

#include "classlib/CObject.h"

template <class T>
inline T* TreeGridDowncast(CObject* pObject, const CRuntimeClass* pClass) {
  return pObject != NULL && pObject->IsKindOf(pClass) ? static_cast<T*>(pObject) : NULL;
}

#define TREEGRID_DOWNCAST(class_name, pObject) \
  TreeGridDowncast<class_name>((pObject), RUNTIME_CLASS(class_name))
