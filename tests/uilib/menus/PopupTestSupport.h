#pragma once
// Fixtures of the popup base tests: a popup window whose content is a known
// picture, and a playback double for the interface sounds.

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "classlib/CDC.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtSoundPlayer.h"

namespace popup_test {

// A hidden popup that paints four coloured quarters (red, green / black,
// yellow) as its content and composes animation frames like a menu. The
// joint side, the expand rows and customize mode are the test's to set.
class QuarterPopup : public CExtPopupBaseWnd {
 public:
  static constexpr COLORREF kTopLeft = RGB(255, 0, 0);
  static constexpr COLORREF kTopRight = RGB(0, 255, 0);
  static constexpr COLORREF kBottomLeft = RGB(0, 0, 0);
  static constexpr COLORREF kBottomRight = RGB(255, 255, 0);

  // Creates the window hidden at (x, y) with the given client size.
  bool CreateHidden(int x, int y, int cx, int cy) {
    const char* lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    return CreateEx(WS_EX_TOOLWINDOW, lpszClass, "", WS_POPUP, x, y, cx, cy, NULL, NULL) !=
           FALSE;
  }

  void PaintContent(CDC& dc, bool bUseBuffer) override {
    m_nPaintCount++;
    m_bLastUseBuffer = bUseBuffer;
    m_bPrintingSeen = IsPrinting();
    CRect rc;
    GetClientRect(&rc);
    const int xMid = rc.Width() / 2, yMid = rc.Height() / 2;
    dc.FillSolidRect(0, 0, xMid, yMid, kTopLeft);
    dc.FillSolidRect(xMid, 0, rc.Width() - xMid, yMid, kTopRight);
    dc.FillSolidRect(0, yMid, xMid, rc.Height() - yMid, kBottomLeft);
    dc.FillSolidRect(xMid, yMid, rc.Width() - xMid, rc.Height() - yMid, kBottomRight);
  }
  void PaintWithAnimation(CDC& dc) override { PaintAnimationFrame(dc); }
  bool IsCustomizeMode() const override { return m_bCustomize; }
  INT GetJointSide() const override { return m_nJointSide; }
  void CollectExpandEffectItems(ExpandEffectItemArray_t& arrItems) override {
    arrItems.RemoveAll();
    for (const EXPAND_EFFECT_ITEM_t& item : m_vecExpandItems) arrItems.Add(item);
  }

  // The base's protected parts the tests look at.
  using CExtPopupBaseWnd::m_nExcludeBits;
  using CExtPopupBaseWnd::m_pAfterBits;
  using CExtPopupBaseWnd::m_pBeforeBits;
  using CExtPopupBaseWnd::m_pFrameBits;
  using CExtPopupBaseWnd::m_rcExcludeArea;
  using CExtPopupBaseWnd::OnMouseActivate;

  int m_nPaintCount = 0;
  bool m_bLastUseBuffer = false;
  bool m_bPrintingSeen = false;
  bool m_bCustomize = false;
  INT m_nJointSide = 0;
  std::vector<EXPAND_EFFECT_ITEM_t> m_vecExpandItems;
};

// What the playback double heard: the sound (empty for a purge) and the
// PlaySound flags.
struct PlayCall {
  std::string sound;  // empty for a purge
  DWORD flags;
  bool operator==(const PlayCall& other) const {
    return sound == other.sound && flags == other.flags;
  }
};

inline void PrintTo(const PlayCall& call, std::ostream* os) {
  *os << "{\"" << call.sound << "\", 0x" << std::hex << call.flags << "}";
}

// Stands in for PlaySound on the worker thread. A synchronous sound plays
// until the test releases it.
class PlaybackDouble {
 public:
  PlaybackDouble()
      : m_hRelease(::CreateEventA(NULL, TRUE, FALSE, NULL)),
        m_pfnOld(CExtSoundPlayer::g_pfnPlaySound) {
    ::InitializeCriticalSection(&m_cs);
    s_pThis = this;
    CExtSoundPlayer::g_pfnPlaySound = &Play;
  }
  ~PlaybackDouble() {
    // Let a held sound end and wait until the worker has left, then give
    // the idle state back (the wait took it).
    ::SetEvent(m_hRelease);
    if (::WaitForSingleObject(g_SoundPlayerIdleEvent, 10000) == WAIT_OBJECT_0)
      g_SoundPlayerIdleEvent.SetEvent();
    CExtSoundPlayer::g_pfnPlaySound = m_pfnOld;
    s_pThis = NULL;
    ::CloseHandle(m_hRelease);
    ::DeleteCriticalSection(&m_cs);
  }

  void ReleaseHeldSound() { ::SetEvent(m_hRelease); }

  std::vector<PlayCall> Calls() {
    ::EnterCriticalSection(&m_cs);
    std::vector<PlayCall> calls = m_calls;
    ::LeaveCriticalSection(&m_cs);
    return calls;
  }
  size_t PlayedCount() {
    size_t n = 0;
    for (const PlayCall& call : Calls()) n += call.sound.empty() ? 0 : 1;
    return n;
  }

  // Waits until the double has heard this many sounds (purges not counted).
  bool WaitForPlayed(size_t nCount) {
    const DWORD dwStart = ::GetTickCount();
    while (PlayedCount() < nCount) {
      if (::GetTickCount() - dwStart > 10000) return false;
      ::Sleep(1);
    }
    return true;
  }

  // Waits until no sound is starting or playing, asks for the event and
  // waits until the double hears it.
  bool PlayWhenIdle(INT nEvent) {
    if (::WaitForSingleObject(g_SoundPlayerIdleEvent, 10000) != WAIT_OBJECT_0) return false;
    g_SoundPlayerIdleEvent.SetEvent();  // the wait took the idle state
    const size_t nBefore = PlayedCount();
    g_SoundPlayer->PlayUiSound(nEvent);
    const DWORD dwStart = ::GetTickCount();
    while (PlayedCount() == nBefore) {
      if (::GetTickCount() - dwStart > 10000) return false;
      ::Sleep(1);
    }
    return true;
  }

 private:
  static BOOL WINAPI Play(LPCSTR pszSound, HMODULE, DWORD fdwSound) {
    PlaybackDouble* pThis = s_pThis;
    ::EnterCriticalSection(&pThis->m_cs);
    pThis->m_calls.push_back({pszSound != NULL ? pszSound : "", fdwSound});
    ::LeaveCriticalSection(&pThis->m_cs);
    if (pszSound != NULL && (fdwSound & SND_ASYNC) == 0)
      ::WaitForSingleObject(pThis->m_hRelease, 10000);
    return TRUE;
  }

  static inline PlaybackDouble* s_pThis = NULL;
  CRITICAL_SECTION m_cs;
  std::vector<PlayCall> m_calls;
  HANDLE m_hRelease;
  CExtSoundPlayer::PFN_PLAY_SOUND m_pfnOld;
};

}  // namespace popup_test
