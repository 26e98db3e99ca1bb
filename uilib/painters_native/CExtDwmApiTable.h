#pragma once
// CExtDwmApiTable: the desktop-composition library ("dwmapi.dll") bound at
// run time, entry point by entry point. Nothing in the library calls it; the
// painter holder keeps one bound for its users and releases it at the end.
// Each entry point is null where the system lacks it.

#include <windows.h>
#include <dwmapi.h>

// Every entry point of the library, in the order the table holds and looks
// them up: X(name, result type, parameter list).
#define EXT_DWM_API_ENTRY_POINTS(X)                                            \
  X(DwmDefWindowProc, BOOL, (HWND, UINT, WPARAM, LPARAM, LRESULT*))            \
  X(DwmEnableBlurBehindWindow, HRESULT, (HWND, const DWM_BLURBEHIND*))         \
  X(DwmEnableComposition, HRESULT, (UINT))                                     \
  X(DwmEnableMMCSS, HRESULT, (BOOL))                                           \
  X(DwmExtendFrameIntoClientArea, HRESULT, (HWND, const MARGINS*))             \
  X(DwmGetColorizationColor, HRESULT, (DWORD*, BOOL*))                         \
  X(DwmGetCompositionTimingInfo, HRESULT, (HWND, DWM_TIMING_INFO*))            \
  X(DwmGetWindowAttribute, HRESULT, (HWND, DWORD, PVOID, DWORD))               \
  X(DwmIsCompositionEnabled, HRESULT, (BOOL*))                                 \
  X(DwmModifyPreviousDxFrameDuration, HRESULT, (HWND, INT, BOOL))              \
  X(DwmQueryThumbnailSourceSize, HRESULT, (HTHUMBNAIL, PSIZE))                 \
  X(DwmRegisterThumbnail, HRESULT, (HWND, HWND, PHTHUMBNAIL))                  \
  X(DwmSetDxFrameDuration, HRESULT, (HWND, INT))                               \
  X(DwmSetPresentParameters, HRESULT, (HWND, DWM_PRESENT_PARAMETERS*))         \
  X(DwmSetWindowAttribute, HRESULT, (HWND, DWORD, LPCVOID, DWORD))             \
  X(DwmUnregisterThumbnail, HRESULT, (HTHUMBNAIL))                             \
  X(DwmUpdateThumbnailProperties, HRESULT,                                     \
    (HTHUMBNAIL, const DWM_THUMBNAIL_PROPERTIES*))

class CExtDwmApiTable {
 public:
  // Takes the library when it is already mapped, else loads it, and binds
  // every entry point.
  CExtDwmApiTable();
  ~CExtDwmApiTable();
  CExtDwmApiTable(const CExtDwmApiTable&) = delete;
  CExtDwmApiTable& operator=(const CExtDwmApiTable&) = delete;

// Attributes
  bool IsLoaded() const { return m_hModule != nullptr; }

// Operations
  // Frees the library when this table loaded it; every entry point is
  // forgotten. Non-zero when a library was held and, if it was the table's,
  // freed.
  BOOL Unload();

// Entry points (null when missing)
#define EXT_DWM_API_DECLARE(name, result, params) \
  typedef result(WINAPI* PFN_##name) params;      \
  PFN_##name m_pfn##name = nullptr;
  EXT_DWM_API_ENTRY_POINTS(EXT_DWM_API_DECLARE)
#undef EXT_DWM_API_DECLARE

// Implementation
  HMODULE m_hModule = nullptr;
  bool m_bFreeModule = false;
};
