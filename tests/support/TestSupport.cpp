#include "tests/support/TestSupport.h"

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "tools/png/PngWriter.h"

namespace testing_support {

void PumpMessages(DWORD ms, const std::function<bool()>& until) {
  DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (until && until())
      return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (GetTickCount() - start < ms);
}

// TestWindow

namespace {
const char kTestWindowClass[] = "VantrexTestWindow";
}

TestWindow::TestWindow(RECT rc, Handler handler, DWORD style, DWORD exStyle)
    : handler_(std::move(handler)) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &TestWindow::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kTestWindowClass;
    registered = RegisterClassA(&wc) != 0;
  }
  hwnd_ = CreateWindowExA(exStyle, kTestWindowClass, "Test window", style,
                          rc.left, rc.top, rc.right - rc.left,
                          rc.bottom - rc.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
}

TestWindow::~TestWindow() {
  if (hwnd_ && IsWindow(hwnd_))
    DestroyWindow(hwnd_);
  PumpMessages(0);
}

void TestWindow::ShowAndWait() {
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
  PumpMessages(kWaitMs, [this] {
    return !hwnd_ || (IsWindowVisible(hwnd_) && !GetUpdateRect(hwnd_, nullptr, FALSE));
  });
}

LRESULT CALLBACK TestWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self && self->handler_) {
    LRESULT result = 0;
    if (self->handler_(hwnd, msg, wp, lp, &result))
      return result;
  }
  if (msg == WM_NCDESTROY && self)
    self->hwnd_ = nullptr;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// DibSurface

DibSurface::DibSurface(int width, int height) : width_(width), height_(height) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
}

DibSurface::~DibSurface() {
  // Deselect before deleting: a selected bitmap cannot be deleted.
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void DibSurface::Fill(COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  RECT rc = {0, 0, width_, height_};
  FillRect(dc_, &rc, brush);
  DeleteObject(brush);
  GdiFlush();
}

uint32_t DibSurface::RawPixel(int x, int y) const {
  GdiFlush();
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  return bits_[size_t(y) * width_ + x];
}

COLORREF DibSurface::Pixel(int x, int y) const {
  uint32_t v = RawPixel(x, y);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool DibSurface::SavePng(const std::string& path) const {
  GdiFlush();
  return png::WriteBgra(path, reinterpret_cast<const uint8_t*>(bits_), width_,
                        height_, width_ * 4);
}

void RenderWindow(HWND hwnd, DibSurface& surface) {
  SendMessageA(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()),
               PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
  // The system's own scroll bars of the window's frame are left out of what
  // WM_PRINT draws here (they come out black): a shown window's are taken
  // from the screen, so that the picture shows what a user sees.
  RECT rcWindow;
  if (IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rcWindow)) {
    HDC screen = GetDC(nullptr);
    RECT rcBars[3] = {};
    int nBars = 0;
    for (LONG idObject : {LONG(OBJID_VSCROLL), LONG(OBJID_HSCROLL)}) {
      SCROLLBARINFO info = {};
      info.cbSize = sizeof info;
      if (GetScrollBarInfo(hwnd, idObject, &info) &&
          (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0 &&
          !IsRectEmpty(&info.rcScrollBar))
        rcBars[nBars++] = info.rcScrollBar;
    }
    if (nBars == 2)  // the corner between the two
      rcBars[nBars++] = {rcBars[0].left, rcBars[1].top, rcBars[0].right, rcBars[1].bottom};
    for (int i = 0; i < nBars; ++i) {
      const RECT& rc = rcBars[i];
      BitBlt(surface.dc(), rc.left - rcWindow.left, rc.top - rcWindow.top, rc.right - rc.left,
             rc.bottom - rc.top, screen, rc.left, rc.top, SRCCOPY);
    }
    ReleaseDC(nullptr, screen);
  }
  GdiFlush();
}

void FlushToScreen() {
  // A look for a thread message that is never posted finds the queue empty
  // for it, which is when the window system passes the buffers on.
  constexpr UINT kNeverPosted = 0xBFFE;
  MSG msg;
  PeekMessageA(&msg, reinterpret_cast<HWND>(-1), kNeverPosted, kNeverPosted, PM_NOREMOVE);
}

void CaptureScreen(HWND hwnd, DibSurface& surface) {
  FlushToScreen();
  RECT rc;
  GetWindowRect(hwnd, &rc);
  HDC screen = GetDC(nullptr);
  BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), screen,
         rc.left, rc.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  GdiFlush();
}

// RegistrySandbox

RegistrySandbox::RegistrySandbox() {
  GUID guid;
  CoCreateGuid(&guid);
  char name[64];
  std::snprintf(name, sizeof name, "%08lX%04X%04X", guid.Data1, guid.Data2,
                guid.Data3);
  path_ = std::string("Software\\VantrexTests\\") + name;
  RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0,
                  KEY_ALL_ACCESS, nullptr, &key_, nullptr);
}

RegistrySandbox::~RegistrySandbox() {
  if (key_)
    RegCloseKey(key_);
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

std::string RegistrySandbox::softwareRelativePath() const {
  return path_.substr(sizeof("Software\\") - 1);
}

// input

namespace input {
namespace {

// Input sent with SendInput is taken by the system, which updates its key
// and cursor state and queues the messages for the window under the
// cursor (or with the focus). A helper waits until the state shows the
// input, then dispatches what this thread's queue holds. Tests wait for
// their own expected messages on top of this. The state is looked at before
// anything is dispatched: a press may start a loop of the code under test
// that the test's script ends by releasing the button, and after that the
// state never shows the press again.
void SettleInput(const std::function<bool()>& taken) {
  if (!taken()) PumpMessages(5000, taken);
  PumpMessages(5000, [] { return HIWORD(GetQueueStatus(QS_INPUT)) == 0; });
}

bool IsDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

INPUT MouseInput(POINT screen, DWORD flags) {
  // Absolute coordinates are normalised to 0..65535 over the primary screen.
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return in;
}

INPUT KeyInput(WORD vk, bool down) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  return in;
}

bool CursorAt(POINT screen) {
  POINT at;
  // The normalised coordinates may land one pixel off.
  return GetCursorPos(&at) && std::abs(at.x - screen.x) <= 1 && std::abs(at.y - screen.y) <= 1;
}

// The system's state shows the inputs taken: each key and mouse button as
// the last of them left it, the cursor where the last pointer input put it.
bool StateShows(const std::vector<INPUT>& inputs) {
  enum { kUntouched = -1 };
  int down[256];
  std::fill(std::begin(down), std::end(down), int(kUntouched));
  bool bMoved = false;
  POINT pt = {};
  for (const INPUT& in : inputs) {
    if (in.type == INPUT_KEYBOARD) {
      down[in.ki.wVk & 0xFF] = (in.ki.dwFlags & KEYEVENTF_KEYUP) == 0;
      continue;
    }
    const DWORD flags = in.mi.dwFlags;
    if (flags & MOUSEEVENTF_LEFTDOWN) down[VK_LBUTTON] = true;
    if (flags & MOUSEEVENTF_LEFTUP) down[VK_LBUTTON] = false;
    if (flags & MOUSEEVENTF_RIGHTDOWN) down[VK_RBUTTON] = true;
    if (flags & MOUSEEVENTF_RIGHTUP) down[VK_RBUTTON] = false;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
      const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
      bMoved = true;
      pt = {LONG((in.mi.dx * (cx - 1) + 32767) / 65535), LONG((in.mi.dy * (cy - 1) + 32767) / 65535)};
    }
  }
  for (int vk = 0; vk < 256; ++vk)
    if (down[vk] != kUntouched && IsDown(vk) != (down[vk] != 0)) return false;
  return !bMoved || CursorAt(pt);
}

void Send(const std::vector<INPUT>& inputs) {
  if (inputs.empty()) return;
  SendInput(UINT(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
}

// Sends the inputs in one batch and waits until the system has taken them.
void SendSettled(const std::vector<INPUT>& inputs) {
  Send(inputs);
  SettleInput([&] { return StateShows(inputs); });
}

std::vector<INPUT> ModifierKeys(const std::vector<WORD>& modifiers, bool down) {
  std::vector<INPUT> keys;
  for (WORD vk : modifiers) keys.push_back(KeyInput(vk, down));
  // Released in the reverse order, as fingers let go.
  if (!down) std::reverse(keys.begin(), keys.end());
  return keys;
}

std::vector<INPUT> ChordBatch(const std::vector<WORD>& modifiers, const std::vector<INPUT>& action,
                              bool bRelease) {
  std::vector<INPUT> batch = ModifierKeys(modifiers, true);
  batch.insert(batch.end(), action.begin(), action.end());
  if (bRelease) {
    const std::vector<INPUT> up = ModifierKeys(modifiers, false);
    batch.insert(batch.end(), up.begin(), up.end());
  }
  return batch;
}

}  // namespace

void MoveTo(POINT screen) { SendSettled({MouseInput(screen, 0)}); }

void ButtonDown(POINT screen, bool right) {
  SendSettled({MouseInput(screen, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)});
}

void ButtonUp(POINT screen, bool right) {
  SendSettled({MouseInput(screen, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
}

void Click(POINT screen, bool right) {
  ButtonDown(screen, right);
  ButtonUp(screen, right);
}

// The two clicks go in at once, as a person's do: how long the program
// takes over the first click (a busy machine may take longer than the
// double-click time) does not part them.
void DoubleClick(POINT screen) {
  MoveTo(screen);
  SendSettled({MouseInput(screen, MOUSEEVENTF_LEFTDOWN), MouseInput(screen, MOUSEEVENTF_LEFTUP),
               MouseInput(screen, MOUSEEVENTF_LEFTDOWN), MouseInput(screen, MOUSEEVENTF_LEFTUP)});
}

void Key(WORD vk, bool down) { SendSettled({KeyInput(vk, down)}); }

void Tap(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

std::vector<INPUT> Keys(const std::vector<WORD>& vks) {
  std::vector<INPUT> keys;
  for (WORD vk : vks) {
    keys.push_back(KeyInput(vk, true));
    keys.push_back(KeyInput(vk, false));
  }
  return keys;
}

std::vector<INPUT> MouseAt(POINT screen, std::initializer_list<DWORD> flags) {
  std::vector<INPUT> inputs;
  for (DWORD f : flags) inputs.push_back(MouseInput(screen, f));
  return inputs;
}

std::vector<INPUT> WheelTurn(short delta) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(delta);
  return {in};
}

void QueueChord(const std::vector<WORD>& modifiers, const std::vector<INPUT>& action) {
  Send(ChordBatch(modifiers, action, true));
}

void Chord(const std::vector<WORD>& modifiers, const std::vector<INPUT>& action, Release release) {
  if (release == Release::kWithAction) {
    SendSettled(ChordBatch(modifiers, action, true));
    return;
  }
  Hold(modifiers);
  SendSettled(action);
  SendSettled(ModifierKeys(modifiers, false));
}

bool KeepDown(WORD vk) {
  if (!IsDown(vk)) Send({KeyInput(vk, true)});
  return GetKeyState(vk) < 0 && IsDown(vk) && HIWORD(GetQueueStatus(QS_KEY)) == 0;
}

bool Hold(const std::vector<WORD>& modifiers) {
  Send(ModifierKeys(modifiers, true));
  return WaitFor([&] {
    bool bAll = true;
    for (WORD vk : modifiers) bAll = KeepDown(vk) && bAll;
    return bAll;
  });
}

}  // namespace input
}  // namespace testing_support
