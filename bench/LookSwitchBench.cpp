// A look switch in the composed showcase, as a person meets it: both frames
// shown (the docking frame in front, with its floating pane, the ribbon frame
// behind it), the look chosen by the View > Look command, and the time from
// that command until the screen shows both frames whole in the new look.
// Pairs: Office 2000 and each Office 2007 look, both ways. Each switch is
// timed in turns with the floor: the docking frame's own resize (narrowed by
// 80 pixels) in the look the switch ends in, from the move until that too is
// whole on the screen. "Whole" is the screen over both frames equal, pixel
// for pixel, to the picture the program settled on after the same change
// before the timing, so the time includes every repaint that follows the
// command, the program's idle update and the window system's passing the
// windows' painting on to the screen. Run bench/look_switch.sh for the
// figures per pair and the ratios.

#include "bench/support/Bench.h"
#include "classlib/CWnd.h"
#include "tools/showcase/CMainFrame.h"
#include "tools/showcase/CRibbonFrame.h"
#include "tools/showcase/ShowcaseIds.h"
#include "tools/showcase/ShowcaseLooks.h"
#include "tools/showcase/ShowcaseStart.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kOffice2000 = 0;
const int kFirstOffice2007 = 6;
// The floor's narrower width.
const int kResizeStep = 80;
// How long a change may take to show whole before the run fails.
const DWORD kWholeDeadlineMs = 60000;
// A picture counts as settled when the screen kept it this long.
const DWORD kSettledMs = 400;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "look switch bench: %s\n", what.c_str());
  std::fflush(stderr);
  // No static destructors: the frames must not be torn down half way.
  std::_Exit(1);
}

using Picture = std::vector<uint32_t>;

// The composed showcase and what its screen showed once settled.
struct Showcase {
  showcase::Frames frames;
  HWND hWndMain = NULL;
  RECT rcScreen = {};  // both frames
  RECT rcMainNormal = {};
  HDC hScreen = NULL, hMemDC = NULL;
  HBITMAP hDib = NULL;
  uint32_t* pBits = NULL;
  // By pair of looks, at the first width or narrowed.
  std::map<std::pair<std::pair<int, int>, bool>, Picture> pictures;

  Showcase() {
    showcase::ConfigureLibrary();
    if (!showcase::InstallLook(kOffice2000)) Fail("the first look did not install");
    frames = showcase::CreateFrames();
    if (frames.pMain == nullptr || frames.pRibbon == nullptr) Fail("the showcase's frames were not made");
    hWndMain = frames.pMain->GetSafeHwnd();
    // The pointer rests away from both frames: nothing is hovered.
    ::SetCursorPos(1279, 1023);
    ::SetForegroundWindow(hWndMain);
    RECT rcRibbon;
    ::GetWindowRect(hWndMain, &rcMainNormal);
    ::GetWindowRect(frames.pRibbon->GetSafeHwnd(), &rcRibbon);
    ::UnionRect(&rcScreen, &rcMainNormal, &rcRibbon);
    const int cx = rcScreen.right - rcScreen.left, cy = rcScreen.bottom - rcScreen.top;
    hScreen = ::GetDC(NULL);
    hMemDC = ::CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pv = NULL;
    hDib = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pv, NULL, 0);
    if (hDib == NULL) Fail("no surface for the screen's picture");
    pBits = static_cast<uint32_t*>(pv);
    ::SelectObject(hMemDC, hDib);
    if (::GetForegroundWindow() != hWndMain) Fail("the docking frame did not come to the front");
  }

  // The program's loop: every queued message, then, with the queue empty,
  // the idle update of the frame's command states (the status bar's look).
  void Pump() {
    MSG msg;
    for (int nIdle = 0; nIdle < 2; ++nIdle) {
      while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      ::SendMessageA(hWndMain, WM_IDLEUPDATECMDUI, TRUE, 0);
      frames.pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
  }

  // Copies what the screen shows over both frames into the surface. The
  // peek that finds no message lets the window system pass this thread's
  // painting on to the screen first.
  size_t CopyScreen() {
    MSG msg;
    ::PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0xBFFE, 0xBFFE, PM_NOREMOVE);
    const int cx = rcScreen.right - rcScreen.left, cy = rcScreen.bottom - rcScreen.top;
    ::BitBlt(hMemDC, 0, 0, cx, cy, hScreen, rcScreen.left, rcScreen.top, SRCCOPY);
    ::GdiFlush();
    return size_t(cx) * size_t(cy);
  }

  Picture Grab() {
    Picture picture(pBits, pBits + CopyScreen());
    for (uint32_t& px : picture) px &= 0xFFFFFF;
    return picture;
  }

  bool Shows(const Picture& picture) {
    CopyScreen();
    for (size_t i = 0; i < picture.size(); ++i)
      if ((pBits[i] & 0xFFFFFF) != picture[i]) return false;
    return true;
  }

  // For a person to look at when the run fails.
  void SaveBitmap(const char* pszFile, const uint32_t* pPixels) const {
    const int cx = rcScreen.right - rcScreen.left, cy = rcScreen.bottom - rcScreen.top;
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = cx;
    bih.biHeight = -cy;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    const DWORD cbPixels = DWORD(cx) * DWORD(cy) * 4;
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + cbPixels;
    if (FILE* pFile = std::fopen(pszFile, "wb")) {
      std::fwrite(&bfh, sizeof(bfh), 1, pFile);
      std::fwrite(&bih, sizeof(bih), 1, pFile);
      std::fwrite(pPixels, 1, cbPixels, pFile);
      std::fclose(pFile);
    }
  }

  // Pumps until the screen shows the picture; the run fails when it never does.
  void WaitWhole(const Picture& picture, const char* pszWhat) {
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
      Pump();
      if (Shows(picture)) return;
      if (::GetTickCount() - dwStart > kWholeDeadlineMs) {
        SaveBitmap("look-switch-expected.bmp", picture.data());
        SaveBitmap("look-switch-screen.bmp", pBits);
        Fail(std::string("the screen never showed ") + pszWhat +
             " whole (look-switch-expected.bmp and look-switch-screen.bmp show both)");
      }
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 1, QS_ALLINPUT);
    }
  }

  // Pumps until the screen has kept one picture for a while, and returns it.
  Picture Settle() {
    const DWORD dwStart = ::GetTickCount();
    Picture last;
    DWORD dwSince = ::GetTickCount();
    for (;;) {
      Pump();
      Picture now = Grab();
      if (now != last) {
        last.swap(now);
        dwSince = ::GetTickCount();
      } else if (::GetTickCount() - dwSince >= kSettledMs) {
        return last;
      }
      if (::GetTickCount() - dwStart > kWholeDeadlineMs) Fail("the screen never settled");
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
    }
  }

  int Width() const {
    RECT rc;
    ::GetWindowRect(hWndMain, &rc);
    return rc.right - rc.left;
  }

  // The View > Look command, as its menu item sends it.
  void SendLookCommand(int nLook) {
    ::SendMessageA(hWndMain, WM_COMMAND, ID_SC_LOOK_FIRST + UINT(nLook), 0);
    if (showcase::InstalledLook() != nLook) Fail(std::string("the look ") + showcase::Looks()[nLook].pszName + " did not install");
  }

  void SetWidth(int cx) {
    ::SetWindowPos(hWndMain, NULL, 0, 0, cx, rcMainNormal.bottom - rcMainNormal.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  int NormalWidth() const { return rcMainNormal.right - rcMainNormal.left; }

  // The look at the frame's first width, settled on the screen; untimed.
  void Reach(int nLook) {
    if (Width() != NormalWidth()) SetWidth(NormalWidth());
    if (showcase::InstalledLook() != nLook) SendLookCommand(nLook);
    Settle();
  }

  // The picture the timing waits for: the look a pair switches to, at the
  // frame's first width or narrowed.
  const Picture& PictureOf(int nFrom, int nTo, bool bNarrowed) {
    const auto it = pictures.find({{nFrom, nTo}, bNarrowed});
    if (it == pictures.end()) Fail("a picture was not taken before the timing");
    return it->second;
  }

  // The pictures of a pair, taken before its first timing and reached as
  // the timing reaches them: from the first look, settled at the frame's
  // first width, the switch, then the frame narrowed. Each is taken twice,
  // the second time as the timing's rounds follow one another: the screen
  // must settle on the same picture both times, or "whole" would mean
  // nothing.
  void TakePictures(const std::pair<int, int>& pair) {
    if (pictures.count({pair, false}) != 0) return;
    for (int nPass = 0; nPass < 2; ++nPass) {
      Reach(pair.first);
      for (bool bNarrowed : {false, true}) {
        if (bNarrowed)
          SetWidth(NormalWidth() - kResizeStep);
        else
          SendLookCommand(pair.second);
        Picture picture = Settle();
        auto& kept = pictures[{pair, bNarrowed}];
        if (nPass == 0)
          kept.swap(picture);
        else if (kept != picture)
          Fail(std::string("the screen settled on two pictures of ") + showcase::Looks()[pair.second].pszName +
               " after " + showcase::Looks()[pair.first].pszName);
      }
    }
  }
};

// Office 2000 and each Office 2007 look, both ways.
std::vector<std::pair<int, int>> Pairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int nOther = kFirstOffice2007; nOther < showcase::kLookCount; ++nOther) {
    pairs.push_back({kOffice2000, nOther});
    pairs.push_back({nOther, kOffice2000});
  }
  return pairs;
}

Showcase& TheShowcase() {
  // Left to the end of the process: windows outlive the library's statics
  // torn down at exit.
  static Showcase* pShowcase = [] {
    return new Showcase;
  }();
  return *pShowcase;
}

const char* ShortName(int nLook) {
  const char* pszName = showcase::Looks()[nLook].pszName;
  return std::strncmp(pszName, "Office 2007 ", 12) == 0 ? pszName + 12 : pszName;
}

const bool registered = [] {
  for (const auto& pair : Pairs()) {
    const int nFrom = pair.first, nTo = pair.second;
    const std::string sPair = std::string("look_switch/") + ShortName(nFrom) + " to " + ShortName(nTo);
    bench::Case switchCase;
    switchCase.name = sPair + "/switch";
    switchCase.partner = sPair + "/resize";
    switchCase.setup = [pair] {
      Showcase& s = TheShowcase();
      s.TakePictures(pair);
      s.Reach(pair.first);
    };
    switchCase.body = [nFrom, nTo] {
      Showcase& s = TheShowcase();
      s.SendLookCommand(nTo);
      s.WaitWhole(s.PictureOf(nFrom, nTo, false), showcase::Looks()[nTo].pszName);
    };
    bench::Case resizeCase;
    resizeCase.name = sPair + "/resize";
    // After the switch the frame is in the look at its first width already.
    resizeCase.setup = [nTo] {
      Showcase& s = TheShowcase();
      if (showcase::InstalledLook() != nTo || s.Width() != s.NormalWidth()) Fail("the resize does not follow its switch");
    };
    resizeCase.body = [nFrom, nTo] {
      Showcase& s = TheShowcase();
      s.SetWidth(s.NormalWidth() - kResizeStep);
      s.WaitWhole(s.PictureOf(nFrom, nTo, true), "the narrowed frame");
    };
    bench::Registry().push_back(std::move(switchCase));
    bench::Registry().push_back(std::move(resizeCase));
  }
  return true;
}();

}  // namespace
