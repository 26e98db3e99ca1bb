#include "uilib/painters_native/CExtDwmApiTable.h"

namespace {
template <typename T>
void Bind(HMODULE hModule, T& pfn, const char* pszName) {
  pfn = reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
}
}  // namespace

CExtDwmApiTable::CExtDwmApiTable() {
  m_hModule = ::GetModuleHandleA("dwmapi.dll");
  if (m_hModule == nullptr) {
    m_hModule = ::LoadLibraryA("dwmapi.dll");
    m_bFreeModule = m_hModule != nullptr;
  }
  if (m_hModule != nullptr) {
    Bind(m_hModule, m_pfnDwmDefWindowProc, "DwmDefWindowProc");
    Bind(m_hModule, m_pfnDwmExtendFrameIntoClientArea, "DwmExtendFrameIntoClientArea");
    Bind(m_hModule, m_pfnDwmIsCompositionEnabled, "DwmIsCompositionEnabled");
  }
}

CExtDwmApiTable::~CExtDwmApiTable() { Unload(); }

BOOL CExtDwmApiTable::Unload() {
  BOOL bResult = m_hModule != nullptr;
  if (m_hModule != nullptr && m_bFreeModule) {
    bResult = ::FreeLibrary(m_hModule);
    m_bFreeModule = false;
  }
  m_hModule = nullptr;
  m_pfnDwmDefWindowProc = nullptr;
  m_pfnDwmExtendFrameIntoClientArea = nullptr;
  m_pfnDwmIsCompositionEnabled = nullptr;
  return bResult;
}
