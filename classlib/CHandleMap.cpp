// Thread list of handle maps and the idle release of temporary objects.
#include "classlib/CHandleMap.h"

#include <algorithm>

namespace {

struct ThreadMaps {
  std::vector<CHandleMapBase*> maps;
  int nLocks = 0;
};

ThreadMaps& ThisThread() {
  static thread_local ThreadMaps state;
  return state;
}

}  // namespace

CHandleMapBase::CHandleMapBase() { ThisThread().maps.push_back(this); }

CHandleMapBase::~CHandleMapBase() {
  std::vector<CHandleMapBase*>& maps = ThisThread().maps;
  maps.erase(std::remove(maps.begin(), maps.end(), this), maps.end());
}

void AfxDeleteTempMaps() {
  ThreadMaps& state = ThisThread();
  if (state.nLocks > 0)
    return;
  // Copy: deleting a temporary object may make another map (first use).
  std::vector<CHandleMapBase*> maps = state.maps;
  for (CHandleMapBase* map : maps)
    map->DeleteTemp();
}

void AfxLockTempMaps() { ++ThisThread().nLocks; }

BOOL AfxUnlockTempMaps(BOOL bDeleteTemps) {
  ThreadMaps& state = ThisThread();
  if (state.nLocks > 0 && --state.nLocks == 0 && bDeleteTemps) {
    AfxDeleteTempMaps();
    return TRUE;
  }
  return FALSE;
}

size_t AfxGetTempObjectCount() {
  size_t nCount = 0;
  for (CHandleMapBase* map : ThisThread().maps)
    nCount += map->GetTemporaryCount();
  return nCount;
}
