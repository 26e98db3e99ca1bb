#include "uilib/foundation/CExtCmdManager.h"

#include "classlib/CControlBar.h"
#include "classlib/CFrameWnd.h"

#include "classlib/CException.h"
#include "classlib/CSyncObjects.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <commctrl.h>

#include <vector>

namespace {

const TCHAR kDefaultProfileName[] = _T("default");

// Watches a bound window for its destruction. The subclass id and the
// reference data are the manager that holds the binding, so that several
// managers can watch one window.
UINT_PTR BindingSubclassId(const CExtCmdManager* pManager) {
  return reinterpret_cast<UINT_PTR>(pManager);
}

LRESULT CALLBACK BoundWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam,
                                 LPARAM lParam, UINT_PTR uIdSubclass,
                                 DWORD_PTR dwRefData) {
  if (nMsg == WM_NCDESTROY) {
    ::RemoveWindowSubclass(hWnd, BoundWindowProc, uIdSubclass);
    try {
      reinterpret_cast<CExtCmdManager*>(dwRefData)->OnBoundWindowDestroyed(hWnd);
    } catch (CException* pException) {
      pException->Delete();
    } catch (...) {
    }
  }
  return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}

// A window of another thread cannot be subclassed from here: a CBT hook on
// its own thread sees it destroyed instead. The hook runs on that thread,
// so the watch list is locked, and it reaches a manager only through
// OnBoundWindowDestroyed, which locks the manager's window map. Locks are
// taken in this order (watch list, then window map), never the other way.
class ForeignWindowWatch {
 public:
  // Lives to the end of the process: managers held by globals unwatch their
  // windows in their destructors, after other statics may be gone.
  static ForeignWindowWatch& Get() {
    static ForeignWindowWatch* pWatch = new ForeignWindowWatch;
    return *pWatch;
  }

  // False when the window is not another thread's window of this process
  // or no hook can be set on its thread.
  bool Watch(HWND hWnd, CExtCmdManager* pManager) {
    DWORD dwProcessId = 0;
    const DWORD dwThreadId = ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwThreadId == 0 || dwProcessId != ::GetCurrentProcessId() ||
        dwThreadId == ::GetCurrentThreadId())
      return false;
    CSingleLock lock(&m_lock, TRUE);
    for (const Entry& entry : m_entries)
      if (entry.hWnd == hWnd && entry.pManager == pManager)
        return true;
    if (HookOf(dwThreadId) == NULL) {
      HHOOK hHook = ::SetWindowsHookEx(WH_CBT, &CbtProc, NULL, dwThreadId);
      if (hHook == NULL)
        return false;
      m_hooks.push_back({dwThreadId, hHook});
    }
    m_entries.push_back({hWnd, pManager, dwThreadId});
    // Gone already, before the hook was there to see it.
    if (!::IsWindow(hWnd))
      Destroyed(hWnd);
    return true;
  }

  void Unwatch(HWND hWnd, const CExtCmdManager* pManager) {
    CSingleLock lock(&m_lock, TRUE);
    Remove([&](const Entry& entry) { return entry.hWnd == hWnd && entry.pManager == pManager; });
  }

  void UnwatchAll(const CExtCmdManager* pManager) {
    CSingleLock lock(&m_lock, TRUE);
    Remove([&](const Entry& entry) { return entry.pManager == pManager; });
  }

 private:
  struct Entry {
    HWND hWnd;
    CExtCmdManager* pManager;
    DWORD dwThreadId;
  };
  struct Hook {
    DWORD dwThreadId;
    HHOOK hHook;
  };

  ForeignWindowWatch() = default;

  HHOOK HookOf(DWORD dwThreadId) const {
    for (const Hook& hook : m_hooks)
      if (hook.dwThreadId == dwThreadId)
        return hook.hHook;
    return NULL;
  }

  // Drops the matching entries, then the hooks of threads left unwatched.
  template <class Match>
  void Remove(Match match) {
    for (size_t i = m_entries.size(); i-- > 0;)
      if (match(m_entries[i]))
        m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
    for (size_t i = m_hooks.size(); i-- > 0;) {
      bool bUsed = false;
      for (const Entry& entry : m_entries)
        bUsed = bUsed || entry.dwThreadId == m_hooks[i].dwThreadId;
      if (!bUsed) {
        ::UnhookWindowsHookEx(m_hooks[i].hHook);
        m_hooks.erase(m_hooks.begin() + std::ptrdiff_t(i));
      }
    }
  }

  void Destroyed(HWND hWnd) {
    for (const Entry& entry : m_entries)
      if (entry.hWnd == hWnd)
        entry.pManager->OnBoundWindowDestroyed(hWnd);
    Remove([&](const Entry& entry) { return entry.hWnd == hWnd; });
  }

  static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_DESTROYWND) {
      try {
        ForeignWindowWatch& watch = Get();
        CSingleLock lock(&watch.m_lock, TRUE);
        watch.Destroyed(reinterpret_cast<HWND>(wParam));
      } catch (CException* pException) {
        pException->Delete();
      } catch (...) {
      }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }

  CCriticalSection m_lock;
  std::vector<Entry> m_entries;
  std::vector<Hook> m_hooks;
};

const DWORD kLibraryVersion = 0x02060000;
const DWORD kLibraryVersionShort = 0x206;

}  // namespace

bool CExtCmdManager::g_bDisableCmdIfNoHandler = true;

// Library version

DWORD GetLibraryVersion(bool bShortForm) {
  return bShortForm ? kLibraryVersionShort : kLibraryVersion;
}

void FormatLibraryVersion(CString& sVersion) {
  const DWORD dwVersion = GetLibraryVersion(false);
  sVersion.Format(_T("%d%c%d%c%d%c%d"), int((dwVersion >> 24) & 0xFF), _T('.'),
                  int((dwVersion >> 16) & 0xFF), _T('.'),
                  int((dwVersion >> 8) & 0xFF), _T('.'), int(dwVersion & 0xFF));
}

// Construction

CExtCmdManager::CExtCmdManager() : m_profiles(10), m_windows(10) {
  m_windows.InitHashTable(17);
  EnsureProfile(kDefaultProfileName, NULL, NULL);
}

CExtCmdManager::~CExtCmdManager() {
  ForeignWindowWatch::Get().UnwatchAll(this);
  CSingleLock lock(&m_lockWindows, TRUE);
  POSITION pos = m_windows.GetStartPosition();
  while (pos != NULL) {
    HWND hWnd = NULL;
    CExtCmdProfile* pProfile = NULL;
    m_windows.GetNextAssoc(pos, hWnd, pProfile);
    ::RemoveWindowSubclass(hWnd, BoundWindowProc, BindingSubclassId(this));
  }
  m_windows.RemoveAll();
  lock.Unlock();
  ForEachProfile([](CExtCmdProfile* pProfile) { delete pProfile; });
  m_profiles.RemoveAll();
}

LPCTSTR CExtCmdManager::NormalizeProfileName(LPCTSTR strProfileName) {
  if (strProfileName == NULL || *strProfileName == _T('\0'))
    return kDefaultProfileName;
  return strProfileName;
}

// Profiles and windows

CExtCmdProfile* CExtCmdManager::FindProfile(LPCTSTR strProfileName) const {
  void* pValue = NULL;
  if (!m_profiles.Lookup(NormalizeProfileName(strProfileName), pValue))
    return NULL;
  return static_cast<CExtCmdProfile*>(pValue);
}

bool CExtCmdManager::EnsureProfile(LPCTSTR strProfileName, HWND hWnd,
                                   CExtCmdProfile* pNewProfile) {
  strProfileName = NormalizeProfileName(strProfileName);
  if (FindProfile(strProfileName) == NULL) {
    CExtCmdProfile* pProfile =
        pNewProfile != NULL ? pNewProfile : new CExtCmdProfile(strProfileName);
    // Window lookups answer with the profile's own name: it must be the key.
    pProfile->m_sName = strProfileName;
    m_profiles.SetAt(strProfileName, pProfile);
  }
  if (hWnd == NULL)
    return true;
  return BindWindowToProfile(strProfileName, hWnd);
}

bool CExtCmdManager::BindWindowToProfile(LPCTSTR strProfileName, HWND hWnd) {
  if (hWnd == NULL)
    return false;
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  if (pProfile == NULL)
    return false;
  {
    CSingleLock lock(&m_lockWindows, TRUE);
    CExtCmdProfile* pBound = NULL;
    if (m_windows.Lookup(hWnd, pBound))
      return true;
    m_windows.SetAt(hWnd, pProfile);
  }
  // The binding must die with the window: the system reuses handle values.
  // Only the window's own thread can subclass it; a window of another
  // thread is watched by a hook on that thread. A window of another process
  // can be watched by neither and keeps its binding until it is unbound.
  if (!::SetWindowSubclass(hWnd, BoundWindowProc, BindingSubclassId(this),
                           reinterpret_cast<DWORD_PTR>(this)))
    ForeignWindowWatch::Get().Watch(hWnd, this);
  return true;
}

void CExtCmdManager::RemoveBinding(HWND hWnd) {
  {
    CSingleLock lock(&m_lockWindows, TRUE);
    m_windows.RemoveKey(hWnd);
  }
  if (::IsWindow(hWnd))
    ::RemoveWindowSubclass(hWnd, BoundWindowProc, BindingSubclassId(this));
  ForeignWindowWatch::Get().Unwatch(hWnd, this);
}

void CExtCmdManager::OnBoundWindowDestroyed(HWND hWnd) {
  CSingleLock lock(&m_lockWindows, TRUE);
  m_windows.RemoveKey(hWnd);
}

INT_PTR CExtCmdManager::GetBoundWindows(const CExtCmdProfile* pProfile,
                                        CArray<HWND, HWND>* pArrBound) const {
  CSingleLock lock(&m_lockWindows, TRUE);
  INT_PTR nBound = 0;
  POSITION pos = m_windows.GetStartPosition();
  while (pos != NULL) {
    HWND hWnd = NULL;
    CExtCmdProfile* pBound = NULL;
    m_windows.GetNextAssoc(pos, hWnd, pBound);
    if (pBound != pProfile)
      continue;
    ++nBound;
    if (pArrBound != NULL)
      pArrBound->Add(hWnd);
  }
  return nBound;
}

void CExtCmdManager::DeleteProfileObject(CExtCmdProfile* pProfile) {
  POSITION pos = m_profiles.GetStartPosition();
  while (pos != NULL) {
    CString sName;
    void* pValue = NULL;
    m_profiles.GetNextAssoc(pos, sName, pValue);
    if (pValue == pProfile) {
      m_profiles.RemoveKey(sName);
      break;
    }
  }
  delete pProfile;
}

bool CExtCmdManager::UnbindWindow(HWND hWnd, bool bDeleteProfileWhenUnused,
                                  bool* pbProfileDeleted) {
  if (pbProfileDeleted != NULL)
    *pbProfileDeleted = false;
  if (hWnd == NULL)
    return false;
  CExtCmdProfile* pProfile = NULL;
  {
    CSingleLock lock(&m_lockWindows, TRUE);
    if (!m_windows.Lookup(hWnd, pProfile))
      return false;
  }
  RemoveBinding(hWnd);
  if (bDeleteProfileWhenUnused && GetBoundWindows(pProfile) == 0) {
    DeleteProfileObject(pProfile);
    if (pbProfileDeleted != NULL)
      *pbProfileDeleted = true;
  }
  return true;
}

bool CExtCmdManager::DeleteProfile(LPCTSTR strProfileName, bool bUnbindWindows) {
  if (strProfileName == NULL || *strProfileName == _T('\0'))
    return false;
  void* pValue = NULL;
  if (!m_profiles.Lookup(strProfileName, pValue))
    return false;
  CExtCmdProfile* pProfile = static_cast<CExtCmdProfile*>(pValue);
  if (bUnbindWindows) {
    CArray<HWND, HWND> arrBound;
    GetBoundWindows(pProfile, &arrBound);
    for (INT_PTR i = 0; i < arrBound.GetSize(); ++i)
      RemoveBinding(arrBound[i]);
  }
  if (GetBoundWindows(pProfile) != 0)
    return false;
  m_profiles.RemoveKey(strProfileName);
  delete pProfile;
  return true;
}

LPCTSTR CExtCmdManager::FindProfileNameOfWindow(HWND hWnd) const {
  CSingleLock lock(&m_lockWindows, TRUE);
  while (hWnd != NULL) {
    CExtCmdProfile* pProfile = NULL;
    if (m_windows.Lookup(hWnd, pProfile))
      return pProfile->m_sName;
    // A bar (not a dock bar) goes on at its dock-site frame, wherever its
    // window lives now (a floating frame, a container).
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) &&
        !static_cast<CControlBar*>(pWnd)->IsDockBar() &&
        static_cast<CControlBar*>(pWnd)->m_pDockSite != NULL)
      hWnd = static_cast<CControlBar*>(pWnd)->m_pDockSite->GetSafeHwnd();
    else
      hWnd = ::GetParent(hWnd);
  }
  return NULL;
}

// Per-profile forwarders

bool CExtCmdManager::RegisterCommand(LPCTSTR strProfileName,
                                     const CExtCmdItem* pCmdItem, bool bReplace,
                                     bool* pbAdded) {
  if (pbAdded != NULL)
    *pbAdded = false;
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL && pProfile->RegisterCommand(pCmdItem, bReplace, pbAdded);
}

bool CExtCmdManager::RemoveCommand(LPCTSTR strProfileName, UINT nCmdID,
                                   bool* pbRemoved) {
  if (pbRemoved != NULL)
    *pbRemoved = false;
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL && pProfile->RemoveCommand(nCmdID, pbRemoved);
}

void CExtCmdManager::RemoveAllCommands(LPCTSTR strProfileName) {
  if (CExtCmdProfile* pProfile = FindProfile(strProfileName))
    pProfile->RemoveAllCommands();
}

bool CExtCmdManager::RemoveCommandsByMask(LPCTSTR strProfileName,
                                          DWORD dwStateMask, DWORD dwExtraMask,
                                          bool bAllStateBits,
                                          bool bAllExtraBits) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  if (pProfile == NULL)
    return false;
  pProfile->RemoveCommandsByMask(dwStateMask, dwExtraMask, bAllStateBits,
                                 bAllExtraBits);
  return true;
}

CExtCmdItem* CExtCmdManager::CreateCommand(LPCTSTR strProfileName, UINT nCmdID) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile == NULL ? NULL : pProfile->CreateCommand(nCmdID);
}

CExtCmdItem* CExtCmdManager::FindCommand(LPCTSTR strProfileName,
                                         UINT nCmdID) const {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile == NULL ? NULL : pProfile->FindCommand(nCmdID);
}

bool CExtCmdManager::AssignCommandIcon(LPCTSTR strProfileName, UINT nCmdID,
                                       const CExtCmdIcon& icon) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL && pProfile->AssignCommandIconCopy(nCmdID, icon);
}

bool CExtCmdManager::AssignCommandIconFromBitmap(LPCTSTR strProfileName,
                                                 UINT nCmdID,
                                                 const CExtBitmap& bmp,
                                                 COLORREF clrTransparent,
                                                 const RECT* pRectSrc) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL &&
         pProfile->AssignCommandIconFromBitmap(nCmdID, bmp, clrTransparent,
                                               pRectSrc);
}

CExtCmdIcon* CExtCmdManager::FindCommandIcon(LPCTSTR strProfileName,
                                             UINT nCmdID) const {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile == NULL ? NULL : pProfile->FindCommandIcon(nCmdID);
}

bool CExtCmdManager::ClearUsageCounters(LPCTSTR strProfileName) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  if (pProfile == NULL)
    return false;
  pProfile->ClearUsageCounters();
  return true;
}

bool CExtCmdManager::LoadCommandsFromMenuHandle(LPCTSTR strProfileName,
                                                HMENU hMenu, bool bReplace,
                                                bool bRecurse,
                                                bool bLoadHintTexts) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL &&
         pProfile->LoadCommandsFromMenuHandle(hMenu, bReplace, bRecurse,
                                              bLoadHintTexts);
}

bool CExtCmdManager::LoadCommandsFromMenuResource(LPCTSTR strProfileName,
                                                  UINT nMenuID, bool bReplace,
                                                  bool bLoadHintTexts) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL &&
         pProfile->LoadCommandsFromMenuResource(nMenuID, bReplace,
                                                bLoadHintTexts);
}

bool CExtCmdManager::LoadCommandsFromToolbarResource(
    LPCTSTR strProfileName, LPCTSTR strResourceName, UINT** ppIDs,
    UINT* pnCount, bool bReplace, bool bLoadHintTexts,
    COLORREF clrTransparent) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL &&
         pProfile->LoadCommandsFromToolbarResource(strResourceName, ppIDs,
                                                   pnCount, bReplace,
                                                   bLoadHintTexts,
                                                   clrTransparent);
}

bool CExtCmdManager::LoadCommandsFromToolbarResourceId(
    LPCTSTR strProfileName, UINT nResourceID, UINT** ppIDs, UINT* pnCount,
    bool bReplace, bool bLoadHintTexts, COLORREF clrTransparent) {
  return LoadCommandsFromToolbarResource(
      strProfileName, MAKEINTRESOURCE(static_cast<WORD>(nResourceID)), ppIDs,
      pnCount, bReplace, bLoadHintTexts, clrTransparent);
}

bool CExtCmdManager::PersistProfileInRegistry(LPCTSTR strProfileName,
                                              LPCTSTR strCompanyKey,
                                              LPCTSTR strProductKey, bool bSave,
                                              HKEY hKeyRoot,
                                              bool bEnableThrowExceptions) {
  CExtCmdProfile* pProfile = FindProfile(strProfileName);
  return pProfile != NULL &&
         pProfile->PersistInRegistry(strCompanyKey, strProductKey, bSave,
                                     hKeyRoot, bEnableThrowExceptions);
}

// Command-id classifiers

bool CExtCmdManager::IsCommandIdValid(UINT nCmdID) {
  return static_cast<INT>(nCmdID) > 0;
}

bool CExtCmdManager::IsSystemMenuCommandId(UINT nCmdID) {
  return nCmdID >= 0xF000 && nCmdID <= 0xF1EF;
}

bool CExtCmdManager::IsMdiWindowListCommandId(UINT nCmdID) {
  return nCmdID >= 0xFF00 && nCmdID <= 0xFF09;
}

bool CExtCmdManager::IsRecentFileCommandId(UINT nCmdID) {
  return nCmdID >= 0xE110 && nCmdID <= 0xE11F;
}

bool CExtCmdManager::IsFrameworkCommandId(UINT nCmdID) {
  return IsMdiWindowListCommandId(nCmdID) || IsRecentFileCommandId(nCmdID) ||
         (nCmdID >= 0xE210 && nCmdID <= 0xE21F) || IsSystemMenuCommandId(nCmdID);
}

// Painter and system changes

void CExtCmdManager::HandlePaintManagerChanged() {
  ForEachProfile(
      [](CExtCmdProfile* pProfile) { pProfile->HandlePaintManagerChanged(); });
}

void CExtCmdManager::HandleSysColorChange(CExtPaintManager* pPM) {
  ForEachProfile(
      [pPM](CExtCmdProfile* pProfile) { pProfile->HandleSysColorChange(pPM); });
}

void CExtCmdManager::HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                         LPCTSTR lpszSection) {
  ForEachProfile([&](CExtCmdProfile* pProfile) {
    pProfile->HandleSettingChange(pPM, uFlags, lpszSection);
  });
}

void CExtCmdManager::HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                         INT nResolutionX, INT nResolutionY) {
  ForEachProfile([&](CExtCmdProfile* pProfile) {
    pProfile->HandleDisplayChange(pPM, nDepthBPP, nResolutionX, nResolutionY);
  });
}

void CExtCmdManager::HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                        LPARAM lParam) {
  ForEachProfile([&](CExtCmdProfile* pProfile) {
    pProfile->HandleThemeChanged(pPM, wParam, lParam);
  });
}

// CExtCmdManagerHolder

CExtCmdManagerHolder::CExtCmdManagerHolder() : m_pManager(new CExtCmdManager) {}

CExtCmdManagerHolder::~CExtCmdManagerHolder() {
  delete m_pManager;
  m_pManager = NULL;
}

void CExtCmdManagerHolder::HandlePaintManagerChanged() {
  if (m_pManager != NULL)
    m_pManager->HandlePaintManagerChanged();
}

void CExtCmdManagerHolder::HandleSysColorChange(CExtPaintManager* pPM,
                                                CWnd* pWndNotifySrc) {
  if (m_pManager != NULL &&
      g_PaintManager.IsTopLevelEventSource(pWndNotifySrc))
    m_pManager->HandleSysColorChange(pPM);
}

void CExtCmdManagerHolder::HandleSettingChange(CExtPaintManager* pPM,
                                               CWnd* pWndNotifySrc, UINT uFlags,
                                               LPCTSTR lpszSection) {
  if (m_pManager != NULL &&
      g_PaintManager.IsTopLevelEventSource(pWndNotifySrc))
    m_pManager->HandleSettingChange(pPM, uFlags, lpszSection);
}

void CExtCmdManagerHolder::HandleDisplayChange(CExtPaintManager* pPM,
                                               CWnd* pWndNotifySrc,
                                               INT nDepthBPP, INT nResolutionX,
                                               INT nResolutionY) {
  if (m_pManager != NULL &&
      g_PaintManager.IsTopLevelEventSource(pWndNotifySrc))
    m_pManager->HandleDisplayChange(pPM, nDepthBPP, nResolutionX, nResolutionY);
}

void CExtCmdManagerHolder::HandleThemeChanged(CExtPaintManager* pPM,
                                              CWnd* pWndNotifySrc,
                                              WPARAM wParam, LPARAM lParam) {
  if (m_pManager != NULL &&
      g_PaintManager.IsTopLevelEventSource(pWndNotifySrc))
    m_pManager->HandleThemeChanged(pPM, wParam, lParam);
}

// Constructed during static initialisation, before the application object
// starts; destroyed at exit after the painter and resource holders.
CExtCmdManagerHolder g_CmdManager;
