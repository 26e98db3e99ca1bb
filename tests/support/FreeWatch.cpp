#include "tests/support/FreeWatch.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

typedef void(__cdecl* FreeFn)(void*);

// The kept blocks, an open-addressed table of the program's frees; it is
// static so that the watch itself never allocates while it counts.
struct Kept {
  const void* p;
  int nFrees;
};
constexpr size_t kKeptSlots = size_t(1) << 18;
Kept g_kept[kKeptSlots];
size_t g_nKept = 0;
int g_nRepeated = 0;
SRWLOCK g_lock = SRWLOCK_INIT;
FreeFn g_pfnFree = NULL;
std::vector<FreeFn*> g_iatSlots;

size_t SlotOf(const void* p) {
  size_t h = reinterpret_cast<uintptr_t>(p) >> 4;
  h ^= h >> 17;
  h *= 0x9E3779B1u;
  size_t i = h & (kKeptSlots - 1);
  while (g_kept[i].p != NULL && g_kept[i].p != p) i = (i + 1) & (kKeptSlots - 1);
  return i;
}

// A kept block is zeroed, so that a read through a stale pointer sees no
// handle and no flags, as in memory used again, and a write shows. Its first
// word stays: an object's virtual table there lets a second delete be
// counted instead of crashing.
size_t KeptBytes(const void* p) { return _msize(const_cast<void*>(p)); }
void ZeroKept(void* p) {
  const size_t cb = KeptBytes(p);
  if (cb > sizeof(void*)) std::memset(static_cast<BYTE*>(p) + sizeof(void*), 0, cb - sizeof(void*));
}

void __cdecl WatchedFree(void* p) {
  if (p == NULL) return;
  ::AcquireSRWLockExclusive(&g_lock);
  // A full table lets the block go as usual: a quarter stays empty so that
  // the search stays short.
  if (g_nKept >= kKeptSlots - kKeptSlots / 4) {
    const size_t i = SlotOf(p);
    const bool bKept = g_kept[i].p == p;
    if (bKept) {
      ++g_kept[i].nFrees;
      ++g_nRepeated;
    }
    ::ReleaseSRWLockExclusive(&g_lock);
    if (!bKept) g_pfnFree(p);
    return;
  }
  const size_t i = SlotOf(p);
  if (g_kept[i].p == p) {
    ++g_kept[i].nFrees;
    ++g_nRepeated;
  } else {
    ZeroKept(p);
    g_kept[i].p = p;
    g_kept[i].nFrees = 1;
    ++g_nKept;
  }
  ::ReleaseSRWLockExclusive(&g_lock);
}

// The slots of the program's import address table that hold free.
std::vector<FreeFn*> FindFreeImports() {
  std::vector<FreeFn*> slots;
  BYTE* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleA(NULL));
  const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
  const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return slots;
  for (auto* pImport = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dir.VirtualAddress);
       pImport->Name != 0; ++pImport) {
    if (pImport->OriginalFirstThunk == 0) continue;  // no names to read
    const auto* pName = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pImport->OriginalFirstThunk);
    auto* pSlot = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk);
    for (; pName->u1.AddressOfData != 0; ++pName, ++pSlot) {
      if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal)) continue;
      const auto* pByName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(pByName->Name), "free") == 0)
        slots.push_back(reinterpret_cast<FreeFn*>(&pSlot->u1.Function));
    }
  }
  return slots;
}

void SetSlots(const std::vector<FreeFn*>& slots, FreeFn pfn) {
  for (FreeFn* pSlot : slots) {
    DWORD dwOld = 0;
    ::VirtualProtect(pSlot, sizeof(*pSlot), PAGE_READWRITE, &dwOld);
    *pSlot = pfn;
    ::VirtualProtect(pSlot, sizeof(*pSlot), dwOld, &dwOld);
  }
}

}  // namespace

FreeWatch::FreeWatch() {
  if (g_pfnFree != NULL) return;  // one watch at a time
  g_iatSlots = FindFreeImports();
  if (g_iatSlots.empty()) return;
  g_pfnFree = *g_iatSlots.front();
  g_nKept = 0;
  g_nRepeated = 0;
  SetSlots(g_iatSlots, &WatchedFree);
  m_bWatching = true;
}

FreeWatch::~FreeWatch() {
  if (!m_bWatching) return;
  SetSlots(g_iatSlots, g_pfnFree);
  ::AcquireSRWLockExclusive(&g_lock);
  for (Kept& kept : g_kept) {
    if (kept.p != NULL) g_pfnFree(const_cast<void*>(kept.p));
    kept = Kept{NULL, 0};
  }
  g_nKept = 0;
  ::ReleaseSRWLockExclusive(&g_lock);
  g_pfnFree = NULL;
  g_iatSlots.clear();
}

int FreeWatch::TimesFreed(const void* p) const {
  if (!m_bWatching || p == NULL) return 0;
  ::AcquireSRWLockShared(&g_lock);
  const size_t i = SlotOf(p);
  const int n = g_kept[i].p == p ? g_kept[i].nFrees : 0;
  ::ReleaseSRWLockShared(&g_lock);
  return n;
}

int FreeWatch::WrittenAfterFree() const {
  int n = 0;
  ::AcquireSRWLockShared(&g_lock);
  for (const Kept& kept : g_kept) {
    if (kept.p == NULL) continue;
    const BYTE* pb = static_cast<const BYTE*>(kept.p);
    const size_t cb = KeptBytes(kept.p);
    if (cb > sizeof(void*) && std::any_of(pb + sizeof(void*), pb + cb, [](BYTE b) { return b != 0; }))
      ++n;
  }
  ::ReleaseSRWLockShared(&g_lock);
  return n;
}

int FreeWatch::RepeatedFrees() const {
  ::AcquireSRWLockShared(&g_lock);
  const int n = g_nRepeated;
  ::ReleaseSRWLockShared(&g_lock);
  return n;
}

}  // namespace testing_support
