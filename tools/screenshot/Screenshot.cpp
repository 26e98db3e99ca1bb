// screenshot <out.png> <program> [arguments]
// Starts the program, waits until its main window has painted, saves a PNG of
// what the screen shows of that window and closes the program.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tools/png/PngWriter.h"

namespace {

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindMainWindow(HWND hwnd, LPARAM lp) {
  auto* search = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->processId && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

bool Capture(HWND hwnd, const std::string& path) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  int width = rc.right - rc.left, height = rc.bottom - rc.top;
  if (width <= 0 || height <= 0)
    return false;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, width, height, screen, rc.left, rc.top, SRCCOPY);
  GdiFlush();
  bool ok = png::WriteBgra(path, static_cast<uint8_t*>(bits), width, height, width * 4);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: screenshot <out.png> <program> [arguments]\n");
    return 2;
  }
  std::string command = std::string("\"") + argv[2] + "\"";
  for (int i = 3; i < argc; ++i)
    command += std::string(" \"") + argv[i] + "\"";

  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi)) {
    std::fprintf(stderr, "screenshot: cannot start %s (error %lu)\n", argv[2], GetLastError());
    return 1;
  }
  WaitForInputIdle(pi.hProcess, 15000);

  Search search = {pi.dwProcessId, nullptr};
  for (int tries = 0; tries < 300 && !search.found; ++tries) {
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
      Sleep(50);
  }
  int rc = 1;
  if (!search.found) {
    std::fprintf(stderr, "screenshot: the program showed no window\n");
  } else {
    // Painting is done once the window has answered a message sent after it.
    DWORD_PTR ignored;
    SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    Sleep(700);
    SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    if (Capture(search.found, argv[1]))
      rc = 0;
    else
      std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
    PostMessageA(search.found, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0)
    TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return rc;
}
