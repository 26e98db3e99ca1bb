#include "uilib/menus/CExtSoundPlayer.h"

#include <mmsystem.h>

#include <cstring>

#include "classlib/CException.h"

IMPLEMENT_DYNAMIC(CExtSoundPlayer, CObject)

// The player, the idle event and the lock are made in this order before any
// window exists, and go in reverse order at exit (CExtPopupMenuSubsystem.cpp).

CExtSoundPlayer::PFN_PLAY_SOUND CExtSoundPlayer::g_pfnPlaySound = &::PlaySoundA;

namespace {

// "MenuPopup" starts asynchronously, so the player is free again as soon as
// the sound has started; "MenuCommand" plays synchronously and keeps the
// player busy (dropping requests) until it has finished.
const DWORD kFlagsAsyncAlias = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC;
const DWORD kFlagsSyncAlias = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT;

}  // namespace

CExtSoundPlayer::SOUND_REQUEST_t::SOUND_REQUEST_t()
    : m_pEventInitDone(NULL),
      m_hModule(NULL),
      m_dwPlaySoundFlags(0),
      m_hThread(NULL),
      m_dwThreadID(0) {
  ::memset(m_sSoundName, 0, sizeof(m_sSoundName));
}

CExtSoundPlayer::CExtSoundPlayer() {}

CExtSoundPlayer::~CExtSoundPlayer() {}

void CExtSoundPlayer::PlayUiSound(INT nSoundEvent) {
  LPCSTR lpszAlias = NULL;
  DWORD dwFlags = 0;
  switch (nSoundEvent) {
    case SOUND_MENU_EXPAND:
    case SOUND_MENU_POPUP:
      lpszAlias = "MenuPopup";
      dwFlags = kFlagsAsyncAlias;
      break;
    case SOUND_MENU_COMMAND:
      lpszAlias = "MenuCommand";
      dwFlags = kFlagsSyncAlias;
      break;
    default:
      return;
  }
  SOUND_REQUEST_t request;
  ::strncpy(request.m_sSoundName, lpszAlias, sizeof(request.m_sSoundName) - 1);
  request.m_dwPlaySoundFlags = dwFlags;
  StartSoundThread(request);
}

void CExtSoundPlayer::StartSoundThread(SOUND_REQUEST_t& request) {
  CSingleLock lock(&g_SoundPlayerLock, TRUE);
  // The zero wait resets the auto-reset event when it was signalled: from
  // here on the player is busy until the worker signals it again.
  if (::WaitForSingleObject(g_SoundPlayerIdleEvent, 0) != WAIT_OBJECT_0)
    return;  // a sound is still starting or playing: drop this one
  try {
    InternalSoundEventInitDone_t eventInitDone;
    request.m_pEventInitDone = &eventInitDone;
    request.m_hThread = ::CreateThread(NULL, 0, &SoundThreadProc, &request,
                                       CREATE_SUSPENDED, &request.m_dwThreadID);
    if (request.m_hThread != NULL) {
      ::SetThreadPriority(request.m_hThread, THREAD_PRIORITY_BELOW_NORMAL);
      ::ResumeThread(request.m_hThread);
      ::WaitForSingleObject(eventInitDone, INFINITE);
    } else {
      g_SoundPlayerIdleEvent.SetEvent();
    }
  } catch (CException* e) {
    // The start event could not be made: no worker was started.
    e->Delete();
    g_SoundPlayerIdleEvent.SetEvent();
  }
  request.m_pEventInitDone = NULL;
  if (request.m_hThread != NULL) {
    ::CloseHandle(request.m_hThread);
    request.m_hThread = NULL;
  }
}

DWORD WINAPI CExtSoundPlayer::SoundThreadProc(LPVOID lpParameter) {
  char sSoundName[1024];
  HMODULE hModule = NULL;
  DWORD dwFlags = 0;
  {
    SOUND_REQUEST_t* pRequest = static_cast<SOUND_REQUEST_t*>(lpParameter);
    ::memcpy(sSoundName, pRequest->m_sSoundName, sizeof(sSoundName));
    sSoundName[sizeof(sSoundName) - 1] = '\0';
    hModule = pRequest->m_hModule;
    dwFlags = pRequest->m_dwPlaySoundFlags;
    // The caller's request may disappear from here on.
    pRequest->m_pEventInitDone->SetEvent();
  }
  try {
    // A newer menu sound replaces one still playing.
    if ((dwFlags & SND_ASYNC) != 0) g_pfnPlaySound(NULL, NULL, SND_PURGE);
    g_pfnPlaySound(sSoundName, hModule, dwFlags);
  } catch (...) {
    // Nothing may leave a thread entry; the player must become idle anyway.
  }
  g_SoundPlayerIdleEvent.SetEvent();
  return 0;
}

CExtSoundPlayerHolder::CExtSoundPlayerHolder() : m_pPlayer(new CExtSoundPlayer) {}

CExtSoundPlayerHolder::~CExtSoundPlayerHolder() {
  delete m_pPlayer;
  m_pPlayer = NULL;
}
