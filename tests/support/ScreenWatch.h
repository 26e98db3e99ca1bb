#pragma once
// What the screen shows of a rectangle while a test's thread is busy,
// copied again and again by a program of its own, as a person's eyes see
// it. The copies are taken in another process on purpose: its connection
// to the display is its own, so a copy never waits on the program under
// test. A thread of the test's own process would share the window
// system's drawing connection with it, and the X library deadlocks when
// it handles an error on that connection while another thread waits for a
// reply there (seen as a hang while a switch of look put up and took
// down the layered covers of its windows).
//
//   ScreenWatch           the watch: starts the watcher, stops it, hands
//                         over the pictures it kept
//   ScreenWatchShared     the record both processes share
//   ScreenWatchPicture    a kept picture's place in the shared record

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// One kept picture: its caret and when it was taken; its pixels follow.
struct ScreenWatchPicture {
  RECT rcCaret;  // of the caret thread, in screen coordinates; empty when none shows
  DWORD dwTicks;
  DWORD dwReserved;
};

// The record at the start of the shared memory; the kept pictures follow
// it, each a ScreenWatchPicture and then width * height words.
struct ScreenWatchShared {
  static const DWORD kMagic = 0x57735677;
  DWORD dwMagic;
  // Set by the test before the watcher starts.
  RECT rc;                // what to copy, in screen coordinates
  DWORD dwPauseProcess;   // no copy counts while this process shows a topmost window (0: none)
  DWORD dwCaretThread;    // whose caret goes with each picture (0: none)
  DWORD nSlots;           // how many pictures it keeps at most
  // Written by one side, read by the other.
  volatile LONG bStop;    // the test's word to stop
  volatile LONG nCopies;  // copies taken and judged
  volatile LONG nKept;    // pictures kept, each unlike the one kept before
  volatile LONG nDropped; // pictures unlike the one before that found no slot

  static size_t PictureBytes(const RECT& rc) {
    return sizeof(ScreenWatchPicture) + size_t(rc.right - rc.left) * size_t(rc.bottom - rc.top) * 4;
  }
  static size_t Bytes(const RECT& rc, DWORD nSlots) { return sizeof(ScreenWatchShared) + nSlots * PictureBytes(rc); }
  ScreenWatchPicture* Picture(DWORD nSlot) {
    return reinterpret_cast<ScreenWatchPicture*>(reinterpret_cast<BYTE*>(this + 1) + nSlot * PictureBytes(rc));
  }
  uint32_t* Pixels(DWORD nSlot) { return reinterpret_cast<uint32_t*>(Picture(nSlot) + 1); }
};

class ScreenWatch {
 public:
  // What the screen showed once: one word a pixel (0xRRGGBB), rows from
  // the top, with the caret then.
  struct Picture {
    std::vector<uint32_t> pixels;
    RECT rcCaret;
    DWORD dwTicks;
  };
  struct Options {
    // Copies taken while this process shows a window of the topmost band
    // (a menu, its shadow, a tip) do not count: 0 counts every copy.
    DWORD dwPauseProcess = 0;
    // The thread whose caret each picture records.
    DWORD dwCaretThread = 0;
    // Pictures kept, each unlike the one kept before it; more are counted
    // as dropped.
    DWORD nSlots = 24;
  };

  // Starts the watcher; its copies begin a moment later (see Started).
  ScreenWatch(const RECT& rc, const Options& options);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Waits (pumping this thread's messages) until the watcher has taken its
  // first copy; false when it cannot start or leaves first.
  bool Started();
  // Why it did not start or did not stop, for a failure's message.
  const std::string& Problem() const { return m_strProblem; }
  // Copies taken so far; rises while it runs.
  int Copies() const;
  // Ends the watch and waits for the watcher to leave; false when it does
  // not within the deadline (it is then ended by force).
  bool Stop();
  // After Stop: the pictures kept, in order, and how many found no slot.
  const std::vector<Picture>& Pictures() const { return m_pictures; }
  int Dropped() const { return m_nDropped; }

 private:
  RECT m_rc;
  HANDLE m_hMapping = NULL;
  ScreenWatchShared* m_pShared = nullptr;
  HANDLE m_hProcess = NULL;
  bool m_bStopped = false;
  std::string m_strProblem;
  std::vector<Picture> m_pictures;
  int m_nDropped = 0;
};

}  // namespace testing_support
