// Permanent and temporary handle maps: lookup order, idle release, locking.
#include "classlib/CHandleMap.h"

#include <gtest/gtest.h>

namespace {

struct Wrapper {
  HANDLE m_h = NULL;
  static int s_live;
  Wrapper() { ++s_live; }
  ~Wrapper() {
    --s_live;
    // A wrapper that still holds its handle at destruction would destroy a
    // handle it never owned.
    EXPECT_EQ(m_h, (HANDLE)NULL);
  }
};
int Wrapper::s_live = 0;

struct WrapperTraits {
  static Wrapper* NewTemporary(HANDLE h) {
    Wrapper* p = new Wrapper;
    p->m_h = h;
    return p;
  }
  static void DeleteTemporary(Wrapper* p) {
    p->m_h = NULL;
    delete p;
  }
};
typedef CHandleMap<Wrapper, HANDLE, WrapperTraits> WrapperMap;

HANDLE H(INT_PTR n) { return reinterpret_cast<HANDLE>(n); }

TEST(HandleMap, TemporaryObjectsAreSharedUntilIdle) {
  WrapperMap& map = WrapperMap::ForThread();
  AfxDeleteTempMaps();
  ASSERT_EQ(Wrapper::s_live, 0);

  EXPECT_EQ(map.FromHandle(NULL), nullptr);
  Wrapper* a = map.FromHandle(H(0x10));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_h, H(0x10));
  EXPECT_EQ(map.FromHandle(H(0x10)), a);  // same object while not idle
  EXPECT_NE(map.FromHandle(H(0x20)), a);
  EXPECT_EQ(map.GetTemporaryCount(), 2u);
  EXPECT_EQ(map.LookupPermanent(H(0x10)), nullptr);

  AfxDeleteTempMaps();
  EXPECT_EQ(Wrapper::s_live, 0);
  EXPECT_EQ(map.GetTemporaryCount(), 0u);
  EXPECT_EQ(map.Lookup(H(0x10)), nullptr);
}

TEST(HandleMap, PermanentObjectWinsAndSurvivesIdle) {
  WrapperMap& map = WrapperMap::ForThread();
  map.FromHandle(H(0x30));  // a temporary first: attaching replaces it
  Wrapper owned;
  owned.m_h = H(0x30);
  map.SetPermanent(H(0x30), &owned);
  EXPECT_EQ(map.GetTemporaryCount(), 0u);
  EXPECT_EQ(map.FromHandle(H(0x30)), &owned);
  AfxDeleteTempMaps();
  EXPECT_EQ(map.FromHandle(H(0x30)), &owned);
  map.RemoveHandle(H(0x30));
  EXPECT_EQ(map.LookupPermanent(H(0x30)), nullptr);
  owned.m_h = NULL;
}

TEST(HandleMap, LockKeepsTemporariesUntilLastUnlock) {
  WrapperMap& map = WrapperMap::ForThread();
  Wrapper* p = map.FromHandle(H(0x40));
  AfxLockTempMaps();
  AfxLockTempMaps();
  AfxDeleteTempMaps();
  EXPECT_EQ(map.FromHandle(H(0x40)), p);
  EXPECT_FALSE(AfxUnlockTempMaps());
  EXPECT_EQ(map.LookupTemporary(H(0x40)), p);
  EXPECT_TRUE(AfxUnlockTempMaps());
  EXPECT_EQ(map.LookupTemporary(H(0x40)), nullptr);
  EXPECT_EQ(Wrapper::s_live, 0);
}

TEST(HandleMap, AliasFindsTemporaryObjectAndGoesWithIt) {
  WrapperMap& map = WrapperMap::ForThread();
  Wrapper* p = map.FromHandle(H(0x50));
  map.AddAlias(H(0x51), p, false);
  EXPECT_EQ(map.FromHandle(H(0x51)), p);
  AfxDeleteTempMaps();
  EXPECT_EQ(map.Lookup(H(0x51)), nullptr);
  EXPECT_EQ(Wrapper::s_live, 0);
}

}  // namespace
