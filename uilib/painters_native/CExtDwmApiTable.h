#pragma once
// CExtDwmApiTable: the desktop-composition library ("dwmapi.dll") bound at
// run time. Nothing in the library calls it yet; the holder keeps one so that
// users of the holder find it bound, and releases it at the end.

#include <windows.h>

class CExtDwmApiTable {
 public:
  CExtDwmApiTable();
  ~CExtDwmApiTable();
  CExtDwmApiTable(const CExtDwmApiTable&) = delete;
  CExtDwmApiTable& operator=(const CExtDwmApiTable&) = delete;

  bool IsLoaded() const { return m_hModule != nullptr; }
  // Frees the library when this table loaded it.
  BOOL Unload();

  typedef HRESULT (WINAPI* PFN_DwmIsCompositionEnabled)(BOOL*);
  typedef HRESULT (WINAPI* PFN_DwmExtendFrameIntoClientArea)(HWND, const void*);
  typedef BOOL (WINAPI* PFN_DwmDefWindowProc)(HWND, UINT, WPARAM, LPARAM, LRESULT*);

  PFN_DwmDefWindowProc m_pfnDwmDefWindowProc = nullptr;
  PFN_DwmExtendFrameIntoClientArea m_pfnDwmExtendFrameIntoClientArea = nullptr;
  PFN_DwmIsCompositionEnabled m_pfnDwmIsCompositionEnabled = nullptr;

  HMODULE m_hModule = nullptr;
  bool m_bFreeModule = false;
};
