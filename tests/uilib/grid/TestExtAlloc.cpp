// CExtAlloc: both modes, block bitmaps, chains of blocks, ownership probes
// and the raw memory the allocator holds.

#include "uilib/grid/CExtAlloc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

// Counts the raw blocks it holds, so that a test sees every release.
class CountingAlloc : public CExtAlloc {
 public:
  static CountingAlloc* Make(ULONG nItems, bool bReleaseEmpty = false, bool bZeroFill = true) {
    return new CountingAlloc(nItems, bReleaseEmpty, bZeroFill);
  }
  void* RawAlloc(SIZE_T n) override {
    void* p = CExtAlloc::RawAlloc(n);
    if (p != NULL) live.insert(p);
    return p;
  }
  void RawFree(void* p) override {
    live.erase(p);
    CExtAlloc::RawFree(p);
  }
  void* RawRealloc(void* p, SIZE_T n) override {
    void* q = CExtAlloc::RawRealloc(p, n);
    if (q != NULL) {
      live.erase(p);
      live.insert(q);
    }
    return q;
  }
  std::set<void*> live;

 private:
  CountingAlloc(ULONG nItems, bool bReleaseEmpty, bool bZeroFill)
      : CExtAlloc(nItems, bReleaseEmpty, NULL, bZeroFill) {}
};

struct AllocDeleter {
  void operator()(IMalloc* p) const { p->Release(); }
};

}  // namespace

TEST(CExtAlloc, ModesAndBitmapSizes) {
  struct Row {
    const char* name;
    ULONG requested;
    ULONG items;
    ULONG bitmap;
    bool blockMode;
  } rows[] = {
      {"clamped to 10000, bitmap from the request", 20000, 10000, 2500, true},
      {"twelve items need two bitmap bytes", 12, 12, 2, true},
      {"a multiple of eight", 16, 16, 2, true},
      {"two items", 2, 2, 1, true},
      {"one item per block is a plain heap", 1, 1, 0, false},
      {"zero is a plain heap too", 0, 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CExtAlloc* p = CExtAlloc::Create(row.requested);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(row.items, p->GetItemsPerBlock());
    EXPECT_EQ(row.bitmap, p->GetBitmapBytes());
    EXPECT_EQ(row.blockMode, p->IsBlockMode());
    // An item holds what is written into it, and its size is answered.
    void* item = p->Alloc(24);
    ASSERT_NE(nullptr, item);
    std::memset(item, 0x5A, 24);
    EXPECT_EQ(24u, p->GetSize(item));
    EXPECT_EQ(1, p->DidAlloc(item));
    p->Free(item);
    EXPECT_EQ(0u, p->Release());
  }
#if !defined(_WIN64)
  // The stored layout of i686: 16-byte block headers and slots of size + 4.
  CExtAlloc* p = CExtAlloc::Create(12);
  EXPECT_EQ(16u + 2u + 12u * (20u + 4u), p->CalcBlockSize(20));
  p->Release();
#endif
}

TEST(CExtAlloc, NullZeroAndForeignPointers) {
  std::unique_ptr<CExtAlloc, AllocDeleter> block(CExtAlloc::Create(8));
  std::unique_ptr<CExtAlloc, AllocDeleter> heap(CExtAlloc::Create(1));
  std::unique_ptr<CExtAlloc, AllocDeleter> other(CExtAlloc::Create(8));
  void* foreignHeap = std::malloc(64);
  std::memset(foreignHeap, 0xFF, 64);
  void* otherItem = other->Alloc(16);
  for (CExtAlloc* p : {block.get(), heap.get()}) {
    SCOPED_TRACE(p->IsBlockMode() ? "block mode" : "one-item mode");
    EXPECT_EQ(nullptr, p->Alloc(0));
    EXPECT_EQ((SIZE_T)-1, p->GetSize(NULL));
    EXPECT_EQ(-1, p->DidAlloc(NULL));
    EXPECT_EQ(nullptr, p->Realloc(NULL, 16));
    void* item = p->Alloc(16);
    ASSERT_NE(nullptr, item);
    // Realloc to 0 answers null and keeps the item.
    EXPECT_EQ(nullptr, p->Realloc(item, 0));
    EXPECT_EQ(1, p->DidAlloc(item));
    for (void* foreign : {otherItem, foreignHeap}) {
      EXPECT_EQ(0, p->DidAlloc(foreign));
      EXPECT_EQ(0u, p->GetSize(foreign));
      // A pointer this allocator did not give out is neither grown nor freed.
      EXPECT_EQ(nullptr, p->Realloc(foreign, 64));
      p->Free(foreign);
    }
    p->Free(item);
  }
  EXPECT_EQ(1, other->DidAlloc(otherItem));
  EXPECT_EQ(16u, other->GetSize(otherItem));
  other->Free(otherItem);
  std::free(foreignHeap);
}

TEST(CExtAlloc, LastBlockStaysUnlessReleaseEmpty) {
  for (bool releaseEmpty : {false, true}) {
    SCOPED_TRACE(releaseEmpty ? "release empty" : "keep empty");
    CountingAlloc* p = CountingAlloc::Make(4, releaseEmpty);
    void* a = p->Alloc(20);
    void* b = p->Alloc(20);
    EXPECT_EQ(1u, p->live.size());
    p->Free(a);
    p->Free(b);
    EXPECT_EQ(releaseEmpty ? 0u : 1u, p->live.size());
    EXPECT_EQ(releaseEmpty, p->GetMapEntry(20) == NULL);
    p->HeapMinimize();
    EXPECT_TRUE(p->live.empty());
    EXPECT_EQ(nullptr, p->GetMapEntry(20));
    p->Release();
  }
}

TEST(CExtAlloc, EmptyBlocksLeaveTheChainAndTheMapFollows) {
  CountingAlloc* p = CountingAlloc::Make(2);
  void* a1 = p->Alloc(8);
  void* a2 = p->Alloc(8);
  void* b1 = p->Alloc(8);  // the second block
  ASSERT_EQ(2u, p->live.size());
  CExtAlloc::_N_header_block_t* first = p->BlockOfItem(a1);
  CExtAlloc::_N_header_block_t* second = p->BlockOfItem(b1);
  ASSERT_NE(first, second);
  EXPECT_EQ(first, p->BlockOfItem(a2));
  // A new block joins the chain behind the entry, which stays.
  EXPECT_EQ(first, p->GetMapEntry(8));
  p->Free(b1);  // the second block empties and goes; the entry falls back
  EXPECT_EQ(1u, p->live.size());
  EXPECT_EQ(first, p->GetMapEntry(8));
  b1 = p->Alloc(8);
  second = p->BlockOfItem(b1);
  p->Free(a1);
  p->Free(a2);  // now the first one goes, and the survivor is the entry
  EXPECT_EQ(1u, p->live.size());
  EXPECT_EQ(1u, p->live.count(second));
  EXPECT_EQ(second, p->GetMapEntry(8));
  EXPECT_EQ(1, p->DidAlloc(b1));
  p->Free(b1);
  p->Release();
}

// A full chain grows by a block at once; a slot freed anywhere in it is
// found first, also after other blocks of the chain have gone.
TEST(CExtAlloc, AFreedSlotAnywhereInTheChainComesBeforeANewBlock) {
  CountingAlloc* p = CountingAlloc::Make(2);
  void* items[8];
  for (void*& item : items) item = p->Alloc(8);
  ASSERT_EQ(4u, p->live.size());
  void* other = p->Alloc(16);  // another size keeps a chain of its own
  ASSERT_EQ(5u, p->live.size());
  p->Free(items[0]);
  EXPECT_EQ(items[0], p->Alloc(8));
  EXPECT_EQ(5u, p->live.size());
  p->Free(items[4]);
  p->Free(items[5]);  // the third block empties and goes
  EXPECT_EQ(4u, p->live.size());
  p->Free(items[1]);
  EXPECT_EQ(items[1], p->Alloc(8));
  EXPECT_EQ(4u, p->live.size());
  void* grown = p->Alloc(8);  // the chain is full again
  EXPECT_EQ(5u, p->live.size());
  EXPECT_NE(p->BlockOfItem(other), p->BlockOfItem(grown));
  for (int i : {0, 1, 2, 3, 6, 7}) p->Free(items[i]);
  p->Free(grown);
  p->Free(other);
  EXPECT_EQ(2u, p->live.size());  // each size keeps its last block
  p->Release();
}

TEST(CExtAlloc, SlotsAreReusedLowestFirst) {
  std::unique_ptr<CExtAlloc, AllocDeleter> p(CExtAlloc::Create(12));
  void* items[12];
  for (void*& item : items) item = p->Alloc(10);
  CExtAlloc::_N_header_block_t* block = p->BlockOfItem(items[0]);
  for (void* item : items) EXPECT_EQ(block, p->BlockOfItem(item));
  void* thirteenth = p->Alloc(10);
  EXPECT_NE(block, p->BlockOfItem(thirteenth));
  p->Free(items[5]);
  p->Free(items[3]);
  EXPECT_EQ(items[3], p->Alloc(10));
  EXPECT_EQ(items[5], p->Alloc(10));
  for (void* item : items) p->Free(item);
  p->Free(thirteenth);
  EXPECT_EQ(1u, p->GetBlockCount());
}

TEST(CExtAlloc, ZeroFillAlsoAfterGrowingRealloc) {
  for (ULONG nItems : {1u, 64u}) {
    SCOPED_TRACE(nItems);
    std::unique_ptr<CExtAlloc, AllocDeleter> p(CExtAlloc::Create(nItems));
    BYTE* item = (BYTE*)p->Alloc(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(0, item[i]);
    std::memset(item, 0xAB, 8);
    p->Free(item);
    // The freed slot comes back zeroed.
    item = (BYTE*)p->Alloc(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(0, item[i]);
    std::memset(item, 0xAB, 8);
    BYTE* grown = (BYTE*)p->Realloc(item, 40);
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(40u, p->GetSize(grown));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(0xAB, grown[i]) << i;
    for (int i = 8; i < 40; ++i) EXPECT_EQ(0, grown[i]) << i;
    BYTE* same = (BYTE*)p->Realloc(grown, 40);
    EXPECT_EQ(grown, same);
    p->Free(same);
  }
}

TEST(CExtAlloc, InterfacesAndReferences) {
  CExtAlloc* p = CExtAlloc::Create(16);
  IMalloc* pMalloc = NULL;
  EXPECT_EQ(E_NOINTERFACE, p->QueryInterface(IID_IMalloc, NULL));
  ASSERT_EQ(S_OK, p->QueryInterface(IID_IMalloc, (void**)&pMalloc));
  EXPECT_EQ(static_cast<IMalloc*>(p), pMalloc);
  IUnknown* pUnknown = NULL;
  ASSERT_EQ(S_OK, p->QueryInterface(IID_IUnknown, (void**)&pUnknown));
  void* pStream = (void*)1;
  EXPECT_EQ(E_NOINTERFACE, p->QueryInterface(IID_IStream, &pStream));
  EXPECT_EQ(nullptr, pStream);
  EXPECT_EQ(2u, pUnknown->Release());
  EXPECT_EQ(1u, pMalloc->Release());
  EXPECT_EQ(0u, p->Release());
}

TEST(CExtAlloc, ManyItemsOfSeveralSizesLeaveNothingBehind) {
  CountingAlloc* p = CountingAlloc::Make(256);
  std::vector<void*> items;
  for (int i = 0; i < 3000; ++i) {
    void* item = p->Alloc(16 + (i % 3) * 16);
    ASSERT_NE(nullptr, item);
    *(int*)item = i;
    items.push_back(item);
  }
  for (size_t i = 0; i < items.size(); i += 2) p->Free(items[i]);
  for (size_t i = 1; i < items.size(); i += 2) EXPECT_EQ((int)i, *(int*)items[i]);
  for (size_t i = 1; i < items.size(); i += 2) p->Free(items[i]);
  // One block per size remains, and HeapMinimize takes those too.
  EXPECT_EQ(3u, p->live.size());
  p->HeapMinimize();
  EXPECT_TRUE(p->live.empty());
  p->Release();
}
