#include "uilib/foundation/CExtResourceManager.h"

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <cstring>

namespace {

// Bit 0 of the manager's flags: language selection on.
constexpr BYTE kFlagLanguageSelection = 0x01;

// Languages written right to left: the Arabic variants, Hebrew, Urdu, Farsi,
// Punjabi, Sindhi and Kashmiri.
constexpr WORD kRightToLeftLanguages[] = {
    0x0401, 0x040D, 0x0420, 0x0429, 0x0446, 0x0459, 0x0460, 0x0801,
    0x0820, 0x0860, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001,
    0x2401, 0x2801, 0x2C01, 0x3001, 0x3401, 0x3801, 0x3C01, 0x4001,
};

// One accelerator entry as stored in a resource.
#pragma pack(push, 1)
struct AccelResourceEntry {
  WORD fVirt;
  WORD key;
  WORD cmd;
  WORD unused;
};
#pragma pack(pop)
static_assert(sizeof(AccelResourceEntry) == 8, "accelerator resource entries are 8 bytes");

// Tries each locale in the manager's order and returns the first non-zero
// answer of the platform call.
template <class Call>
int CallWithLocales(const CExtResourceManager& manager, Call call) {
  if (manager.IsLanguageSelectionEnabled()) {
    const LCID selected = MAKELCID(manager.GetSelectedLanguage(), SORT_DEFAULT);
    if (int n = call(selected)) return n;
    const LCID fallback = MAKELCID(manager.GetFallbackLanguage(), SORT_DEFAULT);
    if (int n = call(fallback)) return n;
  }
  for (LCID lcid : {LCID(LOCALE_USER_DEFAULT), LCID(LOCALE_SYSTEM_DEFAULT), LCID(0)}) {
    if (int n = call(lcid)) return n;
  }
  return 0;
}

void SetOut(WORD* p_wLangIdOut, WORD nLangId) {
  if (p_wLangIdOut != NULL) *p_wLangIdOut = nLangId;
}

void SetOut(HINSTANCE* p_hInstOut, HINSTANCE hInst) {
  if (p_hInstOut != NULL) *p_hInstOut = hInst;
}

void SetOut(HRSRC* p_hResourceOut, HRSRC hResource) {
  if (p_hResourceOut != NULL) *p_hResourceOut = hResource;
}

// Menu templates from other modules are untrusted and the system reads them
// without a size: the walk below follows the system's reading (plain or
// extended form) and fails where it would run past the data.
bool ReadMenuString(const BYTE* p, size_t n, size_t& pos) {
  for (;;) {
    if (n - pos < 2) return false;
    const WORD ch = WORD(p[pos] | (p[pos + 1] << 8));
    pos += 2;
    if (ch == 0) return true;
  }
}

bool WalkMenuItems(const BYTE* p, size_t n, size_t& pos, bool bExtended, int nDepth) {
  if (nDepth > 16) return false;
  for (;;) {
    if (pos > n) return false;
    if (bExtended) {
      pos = (pos + 3) & ~size_t(3);
      if (pos > n || n - pos < 14) return false;
      const WORD nResInfo = WORD(p[pos + 12] | (p[pos + 13] << 8));
      pos += 14;
      if (!ReadMenuString(p, n, pos)) return false;
      pos = (pos + 3) & ~size_t(3);
      if (nResInfo & 0x01) {
        if (pos > n || n - pos < 4) return false;
        pos += 4;  // help id of the popup
        if (!WalkMenuItems(p, n, pos, bExtended, nDepth + 1)) return false;
      }
      if (nResInfo & 0x80) return true;
    } else {
      if (n - pos < 2) return false;
      const WORD nOption = WORD(p[pos] | (p[pos + 1] << 8));
      pos += 2;
      if (!(nOption & MF_POPUP)) {
        if (n - pos < 2) return false;
        pos += 2;  // command id
      }
      if (!ReadMenuString(p, n, pos)) return false;
      if ((nOption & MF_POPUP) && !WalkMenuItems(p, n, pos, bExtended, nDepth + 1)) return false;
      if (nOption & MF_END) return true;
    }
  }
}

}  // namespace

bool CExtResourceManager::IsMenuTemplateWellFormed(const BYTE* p, size_t n) {
  if (p == NULL || n < 4) return false;
  const WORD nVersion = WORD(p[0] | (p[1] << 8));
  const WORD nOffset = WORD(p[2] | (p[3] << 8));
  if (nVersion > 1) return false;
  size_t pos = 4 + size_t(nOffset);
  return WalkMenuItems(p, n, pos, nVersion == 1, 0);
}


// CExtResourceManager::CExtResourceMemoryBuffer

bool CExtResourceManager::CExtResourceMemoryBuffer::Load(HINSTANCE hModule, HRSRC hResource) {
  Empty();
  if (hModule == NULL || hResource == NULL) return false;
  const DWORD nSize = ::SizeofResource(hModule, hResource);
  HGLOBAL hGlobal = ::LoadResource(hModule, hResource);
  if (hGlobal == NULL) return false;
  const void* pData = ::LockResource(hGlobal);
  if (pData == NULL) return false;
  return Assign(pData, nSize);
}

bool CExtResourceManager::CExtResourceMemoryBuffer::Assign(const void* pData, DWORD nSize) {
  Empty();
  if (pData == NULL || nSize == 0) return false;
  const BYTE* pBytes = static_cast<const BYTE*>(pData);
  m_data.assign(pBytes, pBytes + nSize);
  return true;
}

// CExtResourceManager: construction

CExtResourceManager::CExtResourceManager(bool bAllowCustomLang, WORD nLangIdDesired,
                                         int nRightToLeftMode)
    : m_nFlags(bAllowCustomLang ? kFlagLanguageSelection : 0),
      m_nLangIdDesired(nLangIdDesired),
      m_nRightToLeftMode(nRightToLeftMode) {}

CExtResourceManager::~CExtResourceManager() {
  for (INT_PTR i = 0; i < m_arrExtraModules.GetSize(); ++i) delete m_arrExtraModules[i];
  m_arrExtraModules.RemoveAll();
}

HINSTANCE CExtResourceManager::GetResourceModule() { return AfxGetResourceHandle(); }

// Settings

LPCDLGTEMPLATE CExtResourceManager::AdjustDialogTemplate(LPCDLGTEMPLATE, CObject*, bool, LPARAM) {
  return NULL;
}

bool CExtResourceManager::IsLanguageSelectionEnabled() const {
  return (m_nFlags & kFlagLanguageSelection) != 0;
}

void CExtResourceManager::EnableLanguageSelection(bool bEnable) {
  if (bEnable)
    m_nFlags |= kFlagLanguageSelection;
  else
    m_nFlags &= ~kFlagLanguageSelection;
}

bool CExtResourceManager::IsRightToLeftLanguage(WORD nLangId) {
  for (WORD rtl : kRightToLeftLanguages) {
    if (rtl == nLangId) return true;
  }
  return false;
}

bool CExtResourceManager::IsRightToLeft() const {
  const int nMode = GetRightToLeftMode();
  if (nMode != -1) return nMode != 0;
  const WORD nLangId =
      IsLanguageSelectionEnabled() ? GetSelectedLanguage() : ::GetUserDefaultLangID();
  return IsRightToLeftLanguage(nLangId);
}

int CExtResourceManager::GetRightToLeftMode() const { return m_nRightToLeftMode; }

int CExtResourceManager::SetRightToLeftMode(int nRightToLeftMode) {
  const int nOld = m_nRightToLeftMode;
  m_nRightToLeftMode = nRightToLeftMode;
  return nOld;
}

WORD CExtResourceManager::GetSelectedLanguage() const { return m_nLangIdDesired; }

void CExtResourceManager::SetSelectedLanguage(WORD nLangIdDesired) {
  m_nLangIdDesired = nLangIdDesired;
}

WORD CExtResourceManager::GetFallbackLanguage() const { return g_FallbackLanguageId; }

// Locale formatting

int CExtResourceManager::QueryLocaleInfo(LCTYPE LCType, LPTSTR lpLCData, int cchData) const {
  return CallWithLocales(*this, [&](LCID lcid) {
    return ::GetLocaleInfo(lcid, LCType, lpLCData, cchData);
  });
}

int CExtResourceManager::FormatTimeText(DWORD dwFlags, const SYSTEMTIME* lpTime, LPCTSTR lpFormat,
                                        LPTSTR lpTimeStr, int cchTime) const {
  return CallWithLocales(*this, [&](LCID lcid) {
    return ::GetTimeFormat(lcid, dwFlags, lpTime, lpFormat, lpTimeStr, cchTime);
  });
}

int CExtResourceManager::FormatDateText(DWORD dwFlags, const SYSTEMTIME* lpDate, LPCTSTR lpFormat,
                                        LPTSTR lpDateStr, int cchDate) const {
  return CallWithLocales(*this, [&](LCID lcid) {
    return ::GetDateFormat(lcid, dwFlags, lpDate, lpFormat, lpDateStr, cchDate);
  });
}

int CExtResourceManager::FormatNumberText(DWORD dwFlags, LPCTSTR lpValue, const NUMBERFMT* lpFormat,
                                          LPTSTR lpNumberStr, int cchNumber) const {
  return CallWithLocales(*this, [&](LCID lcid) {
    return ::GetNumberFormat(lcid, dwFlags, lpValue, lpFormat, lpNumberStr, cchNumber);
  });
}

int CExtResourceManager::FormatCurrencyText(DWORD dwFlags, LPCTSTR lpValue,
                                            const CURRENCYFMT* lpFormat, LPTSTR lpCurrencyStr,
                                            int cchCurrency) const {
  return CallWithLocales(*this, [&](LCID lcid) {
    return ::GetCurrencyFormat(lcid, dwFlags, lpValue, lpFormat, lpCurrencyStr, cchCurrency);
  });
}

// Locating resources

HINSTANCE CExtResourceManager::FindResourceInExtraModules(LPCTSTR lpszResourceType,
                                                          LPCTSTR lpszResourceName,
                                                          WORD nLangIdDesired, WORD* p_wLangIdOut,
                                                          HRSRC* p_hResourceOut) {
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  SetOut(p_hResourceOut, HRSRC(NULL));
  for (INT_PTR i = 0; i < m_arrExtraModules.GetSize(); ++i) {
    const RscInstEntry* pEntry = m_arrExtraModules[i];
    if (pEntry == NULL || pEntry->GetInstance() == NULL) continue;
    HRSRC hResource = ::FindResourceEx(pEntry->GetInstance(), lpszResourceType, lpszResourceName,
                                       nLangIdDesired);
    if (hResource == NULL) continue;
    SetOut(p_wLangIdOut, nLangIdDesired);
    SetOut(p_hResourceOut, hResource);
    return pEntry->GetInstance();
  }
  return NULL;
}

HINSTANCE CExtResourceManager::FindResourceForLanguage(LPCTSTR lpszResourceType,
                                                       LPCTSTR lpszResourceName,
                                                       WORD nLangIdDesired, WORD* p_wLangIdOut,
                                                       HRSRC* p_hResourceOut) {
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  SetOut(p_hResourceOut, HRSRC(NULL));
  HINSTANCE hModule = GetResourceModule();
  if (!IsLanguageSelectionEnabled()) {
    if (hModule == NULL) return NULL;
    HRSRC hResource = ::FindResource(hModule, lpszResourceName, lpszResourceType);
    if (hResource == NULL) return NULL;
    SetOut(p_hResourceOut, hResource);
    return hModule;
  }
  if (HINSTANCE hExtra = FindResourceInExtraModules(lpszResourceType, lpszResourceName,
                                                    nLangIdDesired, p_wLangIdOut, p_hResourceOut))
    return hExtra;
  if (hModule == NULL) return NULL;
  HRSRC hResource = ::FindResourceEx(hModule, lpszResourceType, lpszResourceName, nLangIdDesired);
  if (hResource == NULL) return NULL;
  SetOut(p_wLangIdOut, nLangIdDesired);
  SetOut(p_hResourceOut, hResource);
  return hModule;
}

HINSTANCE CExtResourceManager::FindResourceWithFallback(LPCTSTR lpszResourceType,
                                                        LPCTSTR lpszResourceName,
                                                        WORD nLangIdDesired, WORD nLangIdDesired2,
                                                        WORD* p_wLangIdOut,
                                                        HRSRC* p_hResourceOut) {
  if (!IsLanguageSelectionEnabled()) {
    // The platform picks the language.
    return FindResourceForLanguage(lpszResourceType, lpszResourceName, nLangIdDesired,
                                   p_wLangIdOut, p_hResourceOut);
  }
  if (HINSTANCE hModule = FindResourceForLanguage(lpszResourceType, lpszResourceName,
                                                  nLangIdDesired, p_wLangIdOut, p_hResourceOut))
    return hModule;
  if (nLangIdDesired2 == nLangIdDesired) return NULL;
  return FindResourceForLanguage(lpszResourceType, lpszResourceName, nLangIdDesired2, p_wLangIdOut,
                                 p_hResourceOut);
}

HINSTANCE CExtResourceManager::LocateResource(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                                              WORD* p_wLangIdOut, HRSRC* p_hResourceOut) {
  return FindResourceWithFallback(lpszResourceType, lpszResourceName, GetSelectedLanguage(),
                                  GetFallbackLanguage(), p_wLangIdOut, p_hResourceOut);
}

// Loading resource data

bool CExtResourceManager::LoadResourceFromExtraModules(CExtResourceMemoryBuffer& buffer,
                                                       LPCTSTR lpszResourceType,
                                                       WORD nResourceName, WORD nLangIdDesired,
                                                       WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  buffer.Empty();
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  SetOut(p_hInstOut, HINSTANCE(NULL));
  for (INT_PTR i = 0; i < m_arrExtraModules.GetSize(); ++i) {
    const RscInstEntry* pEntry = m_arrExtraModules[i];
    if (pEntry == NULL || pEntry->GetInstance() == NULL) continue;
    HRSRC hResource = ::FindResourceEx(pEntry->GetInstance(), lpszResourceType,
                                       MAKEINTRESOURCE(nResourceName), nLangIdDesired);
    if (hResource == NULL) continue;
    // A copy that fails moves on to the next module.
    if (!buffer.Load(pEntry->GetInstance(), hResource)) continue;
    SetOut(p_wLangIdOut, nLangIdDesired);
    SetOut(p_hInstOut, pEntry->GetInstance());
    return true;
  }
  return false;
}

bool CExtResourceManager::LoadResourceForLanguage(CExtResourceMemoryBuffer& buffer,
                                                  LPCTSTR lpszResourceType, WORD nResourceName,
                                                  WORD nLangIdDesired, WORD* p_wLangIdOut,
                                                  HINSTANCE* p_hInstOut) {
  buffer.Empty();
  // The language reported is the fallback one: only a hit in an extra module
  // reports the language asked for. With selection off the user's default
  // language is asked for.
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  SetOut(p_hInstOut, HINSTANCE(NULL));
  WORD nLangId = LANG_USER_DEFAULT;
  if (IsLanguageSelectionEnabled()) {
    if (LoadResourceFromExtraModules(buffer, lpszResourceType, nResourceName, nLangIdDesired,
                                     p_wLangIdOut, p_hInstOut))
      return true;
    nLangId = nLangIdDesired;
  }
  HINSTANCE hModule = GetResourceModule();
  if (hModule == NULL) return false;
  HRSRC hResource = ::FindResourceEx(hModule, lpszResourceType, MAKEINTRESOURCE(nResourceName),
                                     nLangId);
  if (hResource == NULL || !buffer.Load(hModule, hResource)) return false;
  SetOut(p_hInstOut, hModule);
  return true;
}

bool CExtResourceManager::LoadResourceWithFallback(CExtResourceMemoryBuffer& buffer,
                                                   LPCTSTR lpszResourceType, WORD nResourceName,
                                                   WORD nLangIdDesired, WORD nLangIdDesired2,
                                                   WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  if (LoadResourceForLanguage(buffer, lpszResourceType, nResourceName, nLangIdDesired,
                              p_wLangIdOut, p_hInstOut))
    return true;
  if (!IsLanguageSelectionEnabled() || nLangIdDesired2 == nLangIdDesired) return false;
  return LoadResourceForLanguage(buffer, lpszResourceType, nResourceName, nLangIdDesired2,
                                 p_wLangIdOut, p_hInstOut);
}

bool CExtResourceManager::LoadResourceData(CExtResourceMemoryBuffer& buffer,
                                           LPCTSTR lpszResourceType, WORD nResourceName,
                                           WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  return LoadResourceWithFallback(buffer, lpszResourceType, nResourceName, GetSelectedLanguage(),
                                  GetFallbackLanguage(), p_wLangIdOut, p_hInstOut);
}

// Strings

bool CExtResourceManager::ReadStringTableEntry(const BYTE* pBlock, DWORD nBlockSize,
                                               UINT nStringId, CString& strOut) {
  strOut.Empty();
  if (pBlock == NULL) return false;
  // Sixteen entries, each a length word followed by that many UTF-16 units.
  const DWORD nUnits = nBlockSize / sizeof(WORD);
  const WORD* pUnits = reinterpret_cast<const WORD*>(pBlock);
  DWORD nPos = 0;
  for (UINT nSkip = nStringId % 16; nSkip > 0; --nSkip) {
    if (nPos >= nUnits) return false;
    nPos += 1 + DWORD(pUnits[nPos]);
  }
  if (nPos >= nUnits) return false;
  const int nLength = pUnits[nPos];
  if (DWORD(nLength) > nUnits - nPos - 1) return false;
  if (nLength == 0) return true;  // present but empty
  std::vector<char> text(size_t(nLength) + 1, '\0');
  ::WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(pUnits + nPos + 1), nLength,
                        text.data(), nLength, NULL, NULL);
  strOut = text.data();
  return true;
}

bool CExtResourceManager::LoadStringForLanguage(CString& strOut, UINT nStringId,
                                                WORD nLangIdDesired, WORD nLangIdDesired2,
                                                WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  strOut.Empty();
  if (!IsLanguageSelectionEnabled()) return LoadStringById(strOut, nStringId, p_wLangIdOut, p_hInstOut);
  CExtResourceMemoryBuffer buffer;
  const WORD nBlock = static_cast<WORD>(nStringId / 16 + 1);
  if (!LoadResourceWithFallback(buffer, RT_STRING, nBlock, nLangIdDesired, nLangIdDesired2,
                                p_wLangIdOut, p_hInstOut))
    return false;
  return ReadStringTableEntry(buffer.GetBuffer(), buffer.GetSize(), nStringId, strOut);
}

bool CExtResourceManager::LoadStringById(CString& strOut, UINT nStringId, WORD* p_wLangIdOut,
                                         HINSTANCE* p_hInstOut) {
  strOut.Empty();
  if (IsLanguageSelectionEnabled())
    return LoadStringForLanguage(strOut, nStringId, GetSelectedLanguage(), GetFallbackLanguage(),
                                 p_wLangIdOut, p_hInstOut);
  // The class library's loading: it finds the module and the platform picks
  // the language.
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  SetOut(p_hInstOut, GetResourceModule());
  HINSTANCE hModule = AfxFindStringResourceHandle(nStringId);
  if (hModule == NULL) return false;
  return strOut.LoadString(hModule, nStringId) != FALSE;
}

bool CExtResourceManager::LoadStringByIdSecond(CString& strOut, UINT nStringId,
                                               WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  return LoadStringById(strOut, nStringId, p_wLangIdOut, p_hInstOut);
}

// Menus

bool CExtResourceManager::LoadMenuForLanguage(CMenu* pMenu, UINT nMenuId, WORD nLangIdDesired,
                                              WORD nLangIdDesired2, WORD* p_wLangIdOut,
                                              HINSTANCE* p_hInstOut) {
  if (pMenu == NULL) return false;
  if (pMenu->GetSafeHmenu() != NULL) pMenu->DestroyMenu();
  if (!IsLanguageSelectionEnabled()) {
    SetOut(p_wLangIdOut, GetFallbackLanguage());
    HINSTANCE hModule = GetResourceModule();
    SetOut(p_hInstOut, hModule);
    if (hModule == NULL) return false;
    HMENU hMenu = ::LoadMenu(hModule, MAKEINTRESOURCE(static_cast<WORD>(nMenuId)));
    return hMenu != NULL && pMenu->Attach(hMenu);
  }
  CExtResourceMemoryBuffer buffer;
  if (!LoadResourceWithFallback(buffer, RT_MENU, static_cast<WORD>(nMenuId), nLangIdDesired,
                                nLangIdDesired2, p_wLangIdOut, p_hInstOut))
    return false;
  if (!IsMenuTemplateWellFormed(buffer.GetBuffer(), buffer.GetSize())) return false;
  HMENU hMenu = ::LoadMenuIndirect(reinterpret_cast<const MENUTEMPLATE*>(buffer.GetBuffer()));
  return hMenu != NULL && pMenu->Attach(hMenu);
}

bool CExtResourceManager::LoadMenuById(CMenu* pMenu, UINT nMenuId, WORD* p_wLangIdOut,
                                       HINSTANCE* p_hInstOut) {
  if (IsLanguageSelectionEnabled())
    return LoadMenuForLanguage(pMenu, nMenuId, GetSelectedLanguage(), GetFallbackLanguage(),
                               p_wLangIdOut, p_hInstOut);
  return LoadMenuByName(pMenu, MAKEINTRESOURCE(static_cast<WORD>(nMenuId)), p_wLangIdOut,
                        p_hInstOut);
}

bool CExtResourceManager::LoadMenuByName(CMenu* pMenu, LPCTSTR lpszMenuName, WORD* p_wLangIdOut,
                                         HINSTANCE* p_hInstOut) {
  if (pMenu == NULL || lpszMenuName == NULL) return false;
  if (IsLanguageSelectionEnabled()) {
    if (!IS_INTRESOURCE(lpszMenuName)) return false;  // data loaders take ids only
    return LoadMenuForLanguage(pMenu, static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszMenuName)),
                               GetSelectedLanguage(), GetFallbackLanguage(), p_wLangIdOut,
                               p_hInstOut);
  }
  if (pMenu->GetSafeHmenu() != NULL) pMenu->DestroyMenu();
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  HINSTANCE hModule = GetResourceModule();
  SetOut(p_hInstOut, hModule);
  if (hModule == NULL) return false;
  HMENU hMenu = ::LoadMenu(hModule, lpszMenuName);
  return hMenu != NULL && pMenu->Attach(hMenu);
}

// Accelerators

HACCEL CExtResourceManager::LoadAcceleratorsForLanguage(UINT nAccelId, WORD nLangIdDesired,
                                                        WORD nLangIdDesired2, WORD* p_wLangIdOut,
                                                        HINSTANCE* p_hInstOut) {
  if (!IsLanguageSelectionEnabled()) {
    SetOut(p_wLangIdOut, GetFallbackLanguage());
    HINSTANCE hModule = GetResourceModule();
    SetOut(p_hInstOut, hModule);
    if (hModule == NULL) return NULL;
    return ::LoadAccelerators(hModule, MAKEINTRESOURCE(static_cast<WORD>(nAccelId)));
  }
  CExtResourceMemoryBuffer buffer;
  if (!LoadResourceWithFallback(buffer, RT_ACCELERATOR, static_cast<WORD>(nAccelId),
                                nLangIdDesired, nLangIdDesired2, p_wLangIdOut, p_hInstOut))
    return NULL;
  const DWORD nCount = buffer.GetSize() / sizeof(AccelResourceEntry);
  if (nCount == 0) return NULL;
  std::vector<ACCEL> table(nCount);
  for (DWORD i = 0; i < nCount; ++i) {
    AccelResourceEntry entry;
    std::memcpy(&entry, buffer.GetBuffer() + i * sizeof(entry), sizeof(entry));
    table[i].fVirt = LOBYTE(entry.fVirt);
    table[i].key = entry.key;
    table[i].cmd = entry.cmd;
  }
  return ::CreateAcceleratorTable(table.data(), static_cast<int>(nCount));
}

HACCEL CExtResourceManager::LoadAcceleratorsByName(LPCTSTR lpszAccelName, WORD* p_wLangIdOut,
                                                   HINSTANCE* p_hInstOut) {
  if (lpszAccelName == NULL) return NULL;
  if (IsLanguageSelectionEnabled()) {
    if (!IS_INTRESOURCE(lpszAccelName)) return NULL;
    return LoadAcceleratorsForLanguage(
        static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszAccelName)), GetSelectedLanguage(),
        GetFallbackLanguage(), p_wLangIdOut, p_hInstOut);
  }
  SetOut(p_wLangIdOut, GetFallbackLanguage());
  HINSTANCE hModule = GetResourceModule();
  SetOut(p_hInstOut, hModule);
  if (hModule == NULL) return NULL;
  return ::LoadAccelerators(hModule, lpszAccelName);
}

HACCEL CExtResourceManager::LoadAcceleratorsById(UINT nAccelId, WORD* p_wLangIdOut,
                                                 HINSTANCE* p_hInstOut) {
  return LoadAcceleratorsByName(MAKEINTRESOURCE(static_cast<WORD>(nAccelId)), p_wLangIdOut,
                                p_hInstOut);
}

// Bitmaps

bool CExtResourceManager::LoadBitmapForLanguage(CExtBitmap& bmp, LPCTSTR lpszBitmapName,
                                                WORD nLangIdDesired, WORD nLangIdDesired2,
                                                WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  bmp.Empty();
  if (lpszBitmapName == NULL) return false;
  if (!IsLanguageSelectionEnabled()) {
    SetOut(p_wLangIdOut, GetFallbackLanguage());
    HINSTANCE hModule = GetResourceModule();
    SetOut(p_hInstOut, hModule);
    if (hModule == NULL) return false;
    LPCTSTR lpszName = IS_INTRESOURCE(lpszBitmapName)
                           ? MAKEINTRESOURCE(LOWORD(reinterpret_cast<UINT_PTR>(lpszBitmapName)))
                           : lpszBitmapName;
    HBITMAP hBitmap = ::LoadBitmap(hModule, lpszName);
    if (hBitmap == NULL) return false;
    bmp.AssignFromBitmapHandleWhole(hBitmap, false, false);
    ::DeleteObject(hBitmap);
    return !bmp.IsEmpty();
  }
  HRSRC hResource = NULL;
  HINSTANCE hModule = FindResourceWithFallback(RT_BITMAP, lpszBitmapName, nLangIdDesired,
                                               nLangIdDesired2, p_wLangIdOut, &hResource);
  SetOut(p_hInstOut, hModule);
  if (hModule == NULL || hResource == NULL) return false;
  bmp.LoadBmpFromResourceHandle(hModule, hResource, false, false);
  return !bmp.IsEmpty();
}

bool CExtResourceManager::LoadBitmapByName(CExtBitmap& bmp, LPCTSTR lpszBitmapName,
                                           WORD* p_wLangIdOut, HINSTANCE* p_hInstOut) {
  return LoadBitmapForLanguage(bmp, lpszBitmapName, GetSelectedLanguage(), GetFallbackLanguage(),
                               p_wLangIdOut, p_hInstOut);
}

bool CExtResourceManager::LoadBitmapById(CExtBitmap& bmp, UINT nBitmapId, WORD* p_wLangIdOut,
                                         HINSTANCE* p_hInstOut) {
  return LoadBitmapByName(bmp, MAKEINTRESOURCE(static_cast<WORD>(nBitmapId)), p_wLangIdOut,
                          p_hInstOut);
}

// Window font

LPCTSTR CExtResourceManager::GetWindowFontFaceName() const {
  return m_strWindowFontFaceName.IsEmpty() ? NULL : static_cast<LPCTSTR>(m_strWindowFontFaceName);
}

void CExtResourceManager::SetWindowFontFaceName(LPCTSTR lpszFaceName) {
  if (lpszFaceName != NULL && lpszFaceName[0] != '\0') {
    if (m_strWindowFontFaceName == lpszFaceName) return;
    m_strWindowFontFaceName = lpszFaceName;
  } else {
    m_strWindowFontFaceName.Empty();
  }
  m_fontWindow.DeleteObject();
}

HFONT CExtResourceManager::GetWindowFont() {
  if (m_strWindowFontFaceName.IsEmpty()) return NULL;
  if (m_fontWindow.GetSafeHandle() != NULL) return static_cast<HFONT>(m_fontWindow.GetSafeHandle());
  LOGFONT lf = {};
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  HGDIOBJ hBase = pPM != NULL ? pPM->m_FontNormal.GetSafeHandle() : NULL;
  if (hBase == NULL) hBase = ::GetStockObject(DEFAULT_GUI_FONT);
  if (::GetObject(hBase, sizeof(lf), &lf) == 0) return NULL;
  // The face field holds 31 characters and the terminator; a longer name is
  // cut rather than written past the field.
  std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
  std::strncpy(lf.lfFaceName, m_strWindowFontFaceName, LF_FACESIZE - 1);
  if (!m_fontWindow.CreateFontIndirect(&lf)) return NULL;
  return static_cast<HFONT>(m_fontWindow.GetSafeHandle());
}

void CExtResourceManager::ApplyWindowFont(HWND hWnd, int nDepth, bool bRedraw) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return;
  HFONT hFont = GetWindowFont();
  if (hFont == NULL) return;
  ::SendMessage(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), MAKELPARAM(bRedraw ? 1 : 0, 0));
  if (nDepth == 0) return;
  for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    ApplyWindowFont(hChild, nDepth - 1, bRedraw);
}

// CExtResourceManagerHolder

CExtResourceManager* CExtResourceManagerHolder::g_pManager = NULL;

CExtResourceManagerHolder g_ResourceManager;

CExtResourceManagerHolder::~CExtResourceManagerHolder() {
  delete g_pManager;
  g_pManager = NULL;
}

CExtResourceManager* CExtResourceManagerHolder::GetManager() {
  if (g_pManager == NULL) Install(NULL);
  return g_pManager;
}

void CExtResourceManagerHolder::Install(CExtResourceManager* pManager) {
  if (pManager == g_pManager && pManager != NULL) return;
  delete g_pManager;
  g_pManager = pManager != NULL ? pManager : new CExtResourceManager(false, g_FallbackLanguageId, -1);
}
