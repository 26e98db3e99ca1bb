#pragma once
// The calling thread's handle map of one wrapper class, or NULL once the
// thread's own data is being destroyed.
//
// At program exit the thread's data goes before the globals: a global that
// owns a wrapper (a font of a painter held by a global holder) destroys it
// after the map is gone. Such late detaches skip the map instead of
// touching a destroyed one.

#include "classlib/CHandleMap.h"

template <class TMap>
TMap* AfxThreadHandleMap() {
  static thread_local bool s_bGone = false;
  if (s_bGone)
    return NULL;
  TMap& map = TMap::ForThread();
  // Made right after the map, so destroyed right before it.
  struct Sentinel {
    ~Sentinel() { s_bGone = true; }
  };
  static thread_local Sentinel s_sentinel;
  (void)s_sentinel;
  return &map;
}
