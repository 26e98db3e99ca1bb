#pragma once
// FreeWatch: counts the blocks the test program frees while it lives.
//
// It takes the program's import of the C library's free, which the class
// library's objects and everything else linked into the program go
// through, and keeps every block freed meanwhile unused until it ends. A
// block freed twice is then counted twice instead of corrupting the heap,
// and a fault that frees an object twice or never fails an assertion
// rather than crashing some time later or not at all. A kept block is
// zeroed but for its first word, so that the program reads nothing it left
// there, and a write to it afterwards is found.

#include <windows.h>

namespace testing_support {

class FreeWatch {
 public:
  FreeWatch();
  // Gives the kept blocks back, each once.
  ~FreeWatch();
  FreeWatch(const FreeWatch&) = delete;
  FreeWatch& operator=(const FreeWatch&) = delete;

  // Whether the program's import of free was found and taken.
  bool IsWatching() const { return m_bWatching; }
  // How often the block at p was freed since the watch began.
  int TimesFreed(const void* p) const;
  // The frees of blocks that were freed already.
  int RepeatedFrees() const;
  // The kept blocks that were written after they were freed.
  int WrittenAfterFree() const;

 private:
  bool m_bWatching = false;
};

}  // namespace testing_support
