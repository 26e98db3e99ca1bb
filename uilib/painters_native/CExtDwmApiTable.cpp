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
#define EXT_DWM_API_BIND(name, result, params) Bind(m_hModule, m_pfn##name, #name);
    EXT_DWM_API_ENTRY_POINTS(EXT_DWM_API_BIND)
#undef EXT_DWM_API_BIND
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
#define EXT_DWM_API_CLEAR(name, result, params) m_pfn##name = nullptr;
  EXT_DWM_API_ENTRY_POINTS(EXT_DWM_API_CLEAR)
#undef EXT_DWM_API_CLEAR
  return bResult;
}
