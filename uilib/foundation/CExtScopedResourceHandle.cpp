#include "uilib/foundation/CExtScopedResourceHandle.h"

#include "classlib/AfxCore.h"

CExtScopedResourceHandle::CExtScopedResourceHandle()
    : m_hPrevious(AfxGetResourceHandle()), m_bActive(true) {
  AfxSetResourceHandle(GetLibraryInstance());
}

CExtScopedResourceHandle::~CExtScopedResourceHandle() { Restore(); }

void CExtScopedResourceHandle::Restore() {
  if (!m_bActive) return;
  m_bActive = false;
  AfxSetResourceHandle(m_hPrevious);
}

HINSTANCE CExtScopedResourceHandle::GetLibraryInstance() {
  // The module that holds this very function.
  HMODULE hModule = NULL;
  if (!::GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCSTR>(&CExtScopedResourceHandle::GetLibraryInstance), &hModule))
    return ::GetModuleHandleA(NULL);
  return hModule;
}
