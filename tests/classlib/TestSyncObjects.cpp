// Events (manual and automatic reset), critical sections and CSingleLock.

#include "classlib/CSyncObjects.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CEvent, ManualAndAutomaticReset) {
  CEvent automatic;  // not signalled, resets itself
  EXPECT_FALSE(automatic.Lock(0));
  automatic.SetEvent();
  EXPECT_TRUE(automatic.Lock(0));
  EXPECT_FALSE(automatic.Lock(0));

  CEvent manual(TRUE, TRUE);
  EXPECT_TRUE(manual.Lock(0));
  EXPECT_TRUE(manual.Lock(0));  // stays signalled
  manual.ResetEvent();
  EXPECT_FALSE(manual.Lock(0));

  // Another thread's signal wakes a waiter.
  CEvent done;
  std::thread worker([&] { done.SetEvent(); });
  EXPECT_TRUE(done.Lock(5000));
  worker.join();
}

TEST(CSingleLock, HoldsForItsScope) {
  CCriticalSection section;
  int counter = 0;
  {
    CSingleLock lock(&section, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    std::thread other([&] {
      CSingleLock inner(&section, TRUE);
      ++counter;
    });
    ::Sleep(50);
    EXPECT_EQ(0, counter);  // the other thread waits for us
    lock.Unlock();
    EXPECT_FALSE(lock.IsLocked());
    other.join();
  }
  EXPECT_EQ(1, counter);

  CMutex mutex;
  {
    CSingleLock lock(&mutex);
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(lock.Lock(0));
  }
  // Released by the destructor: another thread can take it.
  bool taken = false;
  std::thread other([&] {
    CSingleLock lock(&mutex);
    taken = lock.Lock(1000) != FALSE;
  });
  other.join();
  EXPECT_TRUE(taken);
}

}  // namespace
