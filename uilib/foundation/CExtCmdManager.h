#pragma once
// The command manager: the one process-wide registry of command profiles and
// of the windows bound to them.
//
//   CExtCmdManager         profiles by name, windows bound to profiles,
//                          per-profile forwarders, command-id classifiers,
//                          painter and system change relays
//   CExtCmdManagerHolder   owns the manager; g_CmdManager is the one holder
//   GetLibraryVersion, FormatLibraryVersion

#include "classlib/AfxCore.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "classlib/CSyncObjects.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdProfile.h"

class CExtBitmap;
class CExtCmdIcon;
class CExtPaintManager;
class CWnd;

class CExtCmdManager {
 public:
  typedef CMapStringToPtr ProfileMap_t;
  typedef CMap<HWND, HWND, CExtCmdProfile*, CExtCmdProfile*> WindowMap_t;

  CExtCmdManager();
  virtual ~CExtCmdManager();
  CExtCmdManager(const CExtCmdManager&) = delete;
  CExtCmdManager& operator=(const CExtCmdManager&) = delete;

  // Overrideables
  virtual void RemoveAllCommands(LPCTSTR strProfileName);
  virtual void HandlePaintManagerChanged();
  virtual void HandleSysColorChange(CExtPaintManager* pPM);
  virtual void HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                   LPCTSTR lpszSection);
  virtual void HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                   INT nResolutionX, INT nResolutionY);
  virtual void HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                  LPARAM lParam);

  // Profiles and windows. A null profile name means "default" everywhere
  // except DeleteProfile.
  CExtCmdProfile* FindProfile(LPCTSTR strProfileName) const;
  // Enters pNewProfile (taking ownership) or a new profile when the name is
  // free; an existing profile stays and pNewProfile stays the caller's.
  bool EnsureProfile(LPCTSTR strProfileName, HWND hWnd = NULL,
                     CExtCmdProfile* pNewProfile = NULL);
  // A window keeps its first binding. The binding goes with the window.
  bool BindWindowToProfile(LPCTSTR strProfileName, HWND hWnd);
  bool UnbindWindow(HWND hWnd, bool bDeleteProfileWhenUnused = false,
                    bool* pbProfileDeleted = NULL);
  bool DeleteProfile(LPCTSTR strProfileName, bool bUnbindWindows = true);
  // Walks up the parents until a bound window is found; a control bar
  // continues at its dock-site frame.
  LPCTSTR FindProfileNameOfWindow(HWND hWnd) const;

  // Per-profile forwarders
  bool RegisterCommand(LPCTSTR strProfileName, const CExtCmdItem* pCmdItem,
                       bool bReplace = false, bool* pbAdded = NULL);
  bool RemoveCommand(LPCTSTR strProfileName, UINT nCmdID, bool* pbRemoved = NULL);
  bool RemoveCommandsByMask(LPCTSTR strProfileName, DWORD dwStateMask,
                            DWORD dwExtraMask, bool bAllStateBits,
                            bool bAllExtraBits);
  CExtCmdItem* CreateCommand(LPCTSTR strProfileName, UINT nCmdID = 0);
  CExtCmdItem* FindCommand(LPCTSTR strProfileName, UINT nCmdID) const;
  bool AssignCommandIcon(LPCTSTR strProfileName, UINT nCmdID,
                         const CExtCmdIcon& icon);
  bool AssignCommandIconFromBitmap(LPCTSTR strProfileName, UINT nCmdID,
                                   const CExtBitmap& bmp, COLORREF clrTransparent,
                                   const RECT* pRectSrc = NULL);
  CExtCmdIcon* FindCommandIcon(LPCTSTR strProfileName, UINT nCmdID) const;
  bool ClearUsageCounters(LPCTSTR strProfileName);
  bool LoadCommandsFromMenuHandle(LPCTSTR strProfileName, HMENU hMenu,
                                  bool bReplace = false, bool bRecurse = true,
                                  bool bLoadHintTexts = true);
  bool LoadCommandsFromMenuResource(LPCTSTR strProfileName, UINT nMenuID,
                                    bool bReplace = false,
                                    bool bLoadHintTexts = true);
  bool LoadCommandsFromToolbarResource(LPCTSTR strProfileName,
                                       LPCTSTR strResourceName,
                                       UINT** ppIDs = NULL, UINT* pnCount = NULL,
                                       bool bReplace = false,
                                       bool bLoadHintTexts = true,
                                       COLORREF clrTransparent = (COLORREF)-1);
  bool LoadCommandsFromToolbarResourceId(LPCTSTR strProfileName,
                                         UINT nResourceID, UINT** ppIDs = NULL,
                                         UINT* pnCount = NULL,
                                         bool bReplace = false,
                                         bool bLoadHintTexts = true,
                                         COLORREF clrTransparent = (COLORREF)-1);
  bool PersistProfileInRegistry(LPCTSTR strProfileName, LPCTSTR strCompanyKey,
                                LPCTSTR strProductKey, bool bSave,
                                HKEY hKeyRoot = HKEY_CURRENT_USER,
                                bool bEnableThrowExceptions = false);

  // Command-id classifiers
  static bool IsCommandIdValid(UINT nCmdID);
  static bool IsSystemMenuCommandId(UINT nCmdID);
  static bool IsMdiWindowListCommandId(UINT nCmdID);
  static bool IsRecentFileCommandId(UINT nCmdID);
  static bool IsFrameworkCommandId(UINT nCmdID);

  // Whether a command without any handler is disabled by
  // CExtCmdItem::UpdateFromHandlers; nothing in the library changes it.
  static bool g_bDisableCmdIfNoHandler;

  // Implementation
  // Called when a bound window is destroyed, so that a later window with the
  // same handle value starts unbound. For a window of another thread it is
  // called on that thread.
  void OnBoundWindowDestroyed(HWND hWnd);

 private:
  static LPCTSTR NormalizeProfileName(LPCTSTR strProfileName);
  void RemoveBinding(HWND hWnd);
  // The number of windows bound to the profile, added to the array when
  // one is given.
  INT_PTR GetBoundWindows(const CExtCmdProfile* pProfile,
                          CArray<HWND, HWND>* pArrBound = NULL) const;
  void DeleteProfileObject(CExtCmdProfile* pProfile);
  template <class F>
  void ForEachProfile(F f) const {
    POSITION pos = m_profiles.GetStartPosition();
    while (pos != NULL) {
      CString sName;
      void* pValue = NULL;
      m_profiles.GetNextAssoc(pos, sName, pValue);
      f(static_cast<CExtCmdProfile*>(pValue));
    }
  }

  ProfileMap_t m_profiles;  // name -> CExtCmdProfile*, owned
  WindowMap_t m_windows;    // window -> profile, windows not owned
  // The thread of a bound window may drop its binding when it destroys the
  // window; everything else runs on the user-interface thread.
  mutable CCriticalSection m_lockWindows;
};

class CExtCmdManagerHolder {
 public:
  CExtCmdManagerHolder();
  ~CExtCmdManagerHolder();
  CExtCmdManagerHolder(const CExtCmdManagerHolder&) = delete;
  CExtCmdManagerHolder& operator=(const CExtCmdManagerHolder&) = delete;

  CExtCmdManager* GetManager() const { return m_pManager; }
  CExtCmdManager* operator->() const { return m_pManager; }

  // The paint-manager holder calls this after installing a painter and before
  // it notifies its bridges.
  void HandlePaintManagerChanged();
  // System changes from a window's message handlers; passed on only when the
  // window is the relaying window of its frame.
  void HandleSysColorChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc);
  void HandleSettingChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                           UINT uFlags, LPCTSTR lpszSection);
  void HandleDisplayChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                           INT nDepthBPP, INT nResolutionX, INT nResolutionY);
  void HandleThemeChanged(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                          WPARAM wParam, LPARAM lParam);

 private:
  CExtCmdManager* m_pManager;
};

extern CExtCmdManagerHolder g_CmdManager;

// 0x02060000 (2.6.0.0, one byte per part), or 0x206 in the short form.
DWORD GetLibraryVersion(bool bShortForm = false);
// "2.6.0.0"
void FormatLibraryVersion(CString& sVersion);
