// The watcher of ScreenWatch: copies the screen over the shared record's
// rectangle until told to stop, and keeps each picture unlike the one it
// kept before, while its slots last. It runs as a process of its own so
// that its connection to the display is its own (see ScreenWatch.h).
// Usage: screen_watch <name of the shared memory>
#include <windows.h>

#include <cstring>
#include <vector>

#include "tests/support/ScreenWatch.h"

using testing_support::ScreenWatchShared;

namespace {

// Whether the process shows a window of the topmost band: its menus, their
// shadows, a tip.
bool ShowsTopmost(DWORD dwProcess) {
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    DWORD dwOwner = 0;
    ::GetWindowThreadProcessId(hWnd, &dwOwner);
    if (dwOwner == dwProcess && ::IsWindowVisible(hWnd)) return true;
  }
  return false;
}

// The thread's caret in screen coordinates, a pixel around; empty when
// none shows.
RECT CaretOf(DWORD dwThread) {
  RECT rc = {0, 0, 0, 0};
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (dwThread == 0 || !::GetGUIThreadInfo(dwThread, &info) || info.hwndCaret == NULL) return rc;
  rc = info.rcCaret;
  ::MapWindowPoints(info.hwndCaret, NULL, reinterpret_cast<POINT*>(&rc), 2);
  ::InflateRect(&rc, 1, 1);
  return rc;
}

int Watch(ScreenWatchShared& shared) {
  const RECT rc = shared.rc;
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pvBits = nullptr;
  const HDC hScreen = ::GetDC(NULL);
  const HDC hCopy = ::CreateCompatibleDC(hScreen);
  const HBITMAP hBitmap = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
  if (hScreen == NULL || hCopy == NULL || hBitmap == NULL) return 3;
  const HGDIOBJ hOld = ::SelectObject(hCopy, hBitmap);
  const size_t nPixels = size_t(cx) * size_t(cy);
  std::vector<uint32_t> copy(nPixels);
  while (shared.bStop == 0) {
    if (shared.dwPauseProcess != 0 && ShowsTopmost(shared.dwPauseProcess)) {
      ::Sleep(1);
      continue;
    }
    ::BitBlt(hCopy, 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
    ::GdiFlush();
    const RECT rcCaret = CaretOf(shared.dwCaretThread);
    const DWORD dwTicks = ::GetTickCount();
    // A menu that showed while the copy was taken may be in it.
    if (shared.dwPauseProcess != 0 && ShowsTopmost(shared.dwPauseProcess)) continue;
    const uint32_t* pBits = static_cast<const uint32_t*>(pvBits);
    for (size_t i = 0; i < nPixels; ++i) copy[i] = pBits[i] & 0xFFFFFF;
    const DWORD nKept = DWORD(shared.nKept);
    const bool bSame = nKept > 0 && std::memcmp(shared.Pixels(nKept - 1), copy.data(), nPixels * 4) == 0;
    if (!bSame) {
      if (nKept < shared.nSlots) {
        std::memcpy(shared.Pixels(nKept), copy.data(), nPixels * 4);
        shared.Picture(nKept)->rcCaret = rcCaret;
        shared.Picture(nKept)->dwTicks = dwTicks;
        ::InterlockedIncrement(&shared.nKept);
      } else {
        ::InterlockedIncrement(&shared.nDropped);
      }
    }
    ::InterlockedIncrement(&shared.nCopies);
    // A pace, not a wait: copied without one, the screen kept the window
    // system's server and the display so busy that the program under test
    // crawled on a loaded machine (minutes for a step of seconds).
    ::Sleep(2);
  }
  ::SelectObject(hCopy, hOld);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hCopy);
  ::ReleaseDC(NULL, hScreen);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const HANDLE hMapping = ::OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, argv[1]);
  if (hMapping == NULL) return 2;
  auto* pShared = static_cast<ScreenWatchShared*>(::MapViewOfFile(hMapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (pShared == nullptr || pShared->dwMagic != ScreenWatchShared::kMagic) return 2;
  const int nExit = Watch(*pShared);
  ::UnmapViewOfFile(pShared);
  ::CloseHandle(hMapping);
  return nExit;
}
