#pragma once
// Ends the test process with a message unless it goes out of scope within
// the limit: it guards calls into loops of the system or of other objects
// (a drag loop, an object's creation) that would otherwise hang the run.

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

class Watchdog {
 public:
  explicit Watchdog(const char* pszHang, int nSeconds = 60)
      : m_thread([this, pszHang, nSeconds] {
          std::unique_lock<std::mutex> guard(m_lock);
          if (!m_done.wait_for(guard, std::chrono::seconds(nSeconds),
                               [this] { return m_bFinished; })) {
            fprintf(stderr, "%s\n", pszHang);
            fflush(stderr);
            ExitProcess(3);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_bFinished = true;
    }
    m_done.notify_one();
    m_thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex m_lock;
  std::condition_variable m_done;
  bool m_bFinished = false;
  std::thread m_thread;  // last: it starts once the rest is made
};
