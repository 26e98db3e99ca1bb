#pragma once
// Test support for tests that run under Wine on a virtual display:
//   TestWindow       a real top-level window, pumped by the test
//   DibSurface       a 32-bpp DIB section to draw into and read pixels from
//   RenderWindow     a window painted (WM_PRINT) into a DibSurface
//   RegistrySandbox  a unique HKCU key, removed with everything under it
//   input::*         real mouse and keyboard input through SendInput, and
//                    chords: input with modifier keys held
//   PumpMessages     lets queued and posted messages run for a while
//   WaitFor          pumps until a condition holds or a generous deadline

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

// Dispatches this thread's messages for about `ms` milliseconds (at least one
// pass), returning early when `until` answers true.
void PumpMessages(DWORD ms, const std::function<bool()>& until = nullptr);

// How long a test waits for a condition before it gives up: generous, so
// that a loaded machine makes a test slower, never red.
constexpr DWORD kWaitMs = 15000;

// Dispatches this thread's messages until the condition holds or the
// deadline passes; answers the condition.
inline bool WaitFor(const std::function<bool()>& condition, DWORD ms = kWaitMs) {
  PumpMessages(ms, condition);
  return condition();
}

// A visible top-level popup window with its own class and procedure. The
// optional handler sees each message first; returning true marks it handled
// with the result written to *result.
class TestWindow {
 public:
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT* result)>;

  explicit TestWindow(RECT screenRect = {100, 100, 420, 340},
                      Handler handler = nullptr,
                      DWORD style = WS_POPUP | WS_VISIBLE,
                      DWORD exStyle = 0);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Shows, activates and waits until the window has painted once.
  void ShowAndWait();

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  HWND hwnd_ = nullptr;
  Handler handler_;
};

// A top-down 32-bpp DIB section selected into its own memory DC.
class DibSurface {
 public:
  DibSurface(int width, int height);
  ~DibSurface();
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* bits() const { return bits_; }

  void Fill(COLORREF color);
  // The pixel as an RGB value (alpha dropped); GdiFlush first.
  COLORREF Pixel(int x, int y) const;
  // The raw 0xAARRGGBB word.
  uint32_t RawPixel(int x, int y) const;
  // For people to look at: never for assertions.
  bool SavePng(const std::string& path) const;

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// Paints the window (non-client and client, children included) into a new
// surface of the window's size through WM_PRINT; a shown window's own
// scroll bars, which WM_PRINT leaves black, come from the screen.
void RenderWindow(HWND hwnd, DibSurface& surface);

// Copies what the screen shows of the window's rectangle, after
// FlushToScreen.
void CaptureScreen(HWND hwnd, DibSurface& surface);

// Passes what this program's windows have painted on to the screen. The
// window system may keep a window's painting in a buffer of its own and
// pass it on only when the thread next finds its queue empty (Wine does,
// and a copy of the screen taken right after a paint then shows the window
// as it was before): a test reads the screen only after this.
void FlushToScreen();

// A unique key under HKEY_CURRENT_USER\Software\VantrexTests, deleted with
// its whole tree when the sandbox goes.
class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  HKEY key() const { return key_; }
  // Path relative to HKEY_CURRENT_USER.
  const std::string& path() const { return path_; }
  // Path relative to HKEY_CURRENT_USER\Software.
  std::string softwareRelativePath() const;

 private:
  HKEY key_ = nullptr;
  std::string path_;
};

namespace input {
// Screen coordinates; each call waits until the system has taken the input
// (its cursor and key state show it) and dispatches what this thread's
// queue then holds. Messages that follow later (a move the window system
// reports back, a timer) are the test's to wait for.
void MoveTo(POINT screen);
void Click(POINT screen, bool right = false);
void DoubleClick(POINT screen);
void ButtonDown(POINT screen, bool right = false);
void ButtonUp(POINT screen, bool right = false);
void Key(WORD vk, bool down);
void Tap(WORD vk);

// Chords: input with modifier keys (Ctrl, Shift, Alt) held.
//
// A key sent down through SendInput is down for the program only, never for
// the display: when a window of the program gets the display's focus (or the
// pointer enters one), Wine takes the modifiers' state from the display and
// releases them, and a busy machine reports such a change long after what
// caused it. A modifier held while this thread handles messages may
// therefore be gone when the key it modifies arrives.

// What a chord's modifiers are held over: keys pressed and released one
// after another, mouse buttons pressed or released (or a move) at a screen
// point, one input for each flag, a turn of the wheel.
std::vector<INPUT> Keys(const std::vector<WORD>& vks);
std::vector<INPUT> MouseAt(POINT screen, std::initializer_list<DWORD> flags);
std::vector<INPUT> WheelTurn(short delta);

// When a chord's modifiers go down and up, by how the code under test reads
// them.
enum class Release {
  // From its messages or the thread's key state (GetKeyState), which follow
  // the input message by message: the modifiers go down, the action and the
  // modifiers up in one batch, which nothing comes between.
  kWithAction,
  // From the keyboard's state of the moment (GetAsyncKeyState), which has
  // let go of a batch's modifiers before the program comes to its keys: the
  // modifiers are held first (Hold), the action follows at once and they go
  // up once the program has taken it. Wine brings the display's news in as
  // the program asks for that state, so a change the display reports just
  // then still takes them back; the moment is kept as short as it can be.
  kAfterTaken,
};

// Queues the chord in one batch and dispatches nothing: for steps that run
// inside a loop of the code under test, and for tests with a pump of their
// own.
void QueueChord(const std::vector<WORD>& modifiers, const std::vector<INPUT>& action);
// Sends the chord and waits as the helpers above do.
void Chord(const std::vector<WORD>& modifiers, const std::vector<INPUT>& action,
           Release release = Release::kWithAction);
inline void Chord(const std::vector<WORD>& modifiers, WORD vk,
                  Release release = Release::kWithAction) {
  Chord(modifiers, Keys({vk}), release);
}

// For a test that holds a modifier on purpose while the program looks at
// the keyboard (Alt held while a tip is up): presses the key again when the
// keyboard's state shows it released, as a held key repeats, and answers
// whether the thread's and the keyboard's state both show it down with no
// key input left waiting. Queues only: a condition to wait for.
bool KeepDown(WORD vk);
// Presses the modifiers and waits until KeepDown holds for each of them.
bool Hold(const std::vector<WORD>& modifiers);
}  // namespace input

}  // namespace testing_support
