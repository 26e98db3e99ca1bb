#pragma once
// CExtSoundPlayer: plays the interface sounds of popup menus ("MenuPopup"
// when a menu opens, "MenuCommand" when a command is chosen) on a
// short-lived worker thread, so that the user-interface thread never waits
// for the sound system. A request that arrives while the previous sound is
// still being started or played is dropped, not queued: at most one worker
// runs at a time.
//
// CExtSoundPlayerHolder: the process's one player (g_SoundPlayer), created
// when the program starts and deleted at exit.

#include <windows.h>

#include "classlib/CObject.h"
#include "classlib/CSyncObjects.h"

class CExtSoundPlayer : public CObject {
  DECLARE_DYNAMIC(CExtSoundPlayer)

 public:
  // The events popups ask for; any other value is ignored.
  enum e_ui_sound_t : INT {
    SOUND_NONE = 0,
    SOUND_MENU_EXPAND = 1,   // hidden menu items were shown: "MenuPopup"
    SOUND_MENU_POPUP = 2,    // a menu opened: "MenuPopup"
    SOUND_MENU_COMMAND = 3,  // a command or colour was chosen: "MenuCommand"
  };

  // Signalled by the worker once it holds its own copy of the request, so
  // that the caller's request may leave the stack.
  class InternalSoundEventInitDone_t : public CEvent {
   public:
    InternalSoundEventInitDone_t() : CEvent(FALSE, TRUE) {}
  };

  // A request while its worker starts; lives on the caller's stack.
  struct SOUND_REQUEST_t {
    InternalSoundEventInitDone_t* m_pEventInitDone;
    char m_sSoundName[1024];
    HMODULE m_hModule;
    DWORD m_dwPlaySoundFlags;
    HANDLE m_hThread;
    DWORD m_dwThreadID;

    SOUND_REQUEST_t();
  };

  // How the worker plays: the multimedia library's PlaySound unless a test
  // puts its double here. Called on the worker thread only.
  typedef BOOL(WINAPI* PFN_PLAY_SOUND)(LPCSTR pszSound, HMODULE hModule,
                                       DWORD fdwSound);
  static PFN_PLAY_SOUND g_pfnPlaySound;

  CExtSoundPlayer();
  virtual ~CExtSoundPlayer();

// Overrideables
  // Starts the event's sound; returns once the worker has copied the
  // request, or at once when the request is dropped or the event unknown.
  virtual void PlayUiSound(INT nSoundEvent);

// Implementation
 protected:
  // Starts one worker for the request unless one is still running; the
  // request is dropped then. Never throws.
  static void StartSoundThread(SOUND_REQUEST_t& request);
  static DWORD WINAPI SoundThreadProc(LPVOID lpParameter);
};

class CExtSoundPlayerHolder {
 public:
  CExtSoundPlayerHolder();
  ~CExtSoundPlayerHolder();
  CExtSoundPlayerHolder(const CExtSoundPlayerHolder&) = delete;
  CExtSoundPlayerHolder& operator=(const CExtSoundPlayerHolder&) = delete;

  CExtSoundPlayer* GetPlayer() const { return m_pPlayer; }
  CExtSoundPlayer* operator->() const { return m_pPlayer; }

 private:
  CExtSoundPlayer* m_pPlayer;
};

// Created in this order when the program starts, destroyed in reverse.
extern CExtSoundPlayerHolder g_SoundPlayer;
// Auto-reset, initially signalled: signalled means no worker runs.
extern CEvent g_SoundPlayerIdleEvent;
// Makes the idle check and the start of a worker one step for all callers.
extern CCriticalSection g_SoundPlayerLock;
