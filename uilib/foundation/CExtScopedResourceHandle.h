#pragma once
// CExtScopedResourceHandle: while it lives, the library module's instance
// handle is the class library's current resource handle, so that strings
// and menus loaded through the class library come from the library's own
// resources; the previous handle comes back on Restore or destruction.

#include <windows.h>

class CExtScopedResourceHandle {
 public:
  CExtScopedResourceHandle();
  ~CExtScopedResourceHandle();
  CExtScopedResourceHandle(const CExtScopedResourceHandle&) = delete;
  CExtScopedResourceHandle& operator=(const CExtScopedResourceHandle&) = delete;

  // Puts the previous handle back; later calls do nothing.
  void Restore();
  // The instance handle of the module the library is linked into.
  static HINSTANCE GetLibraryInstance();

 private:
  HINSTANCE m_hPrevious;
  bool m_bActive;
};
