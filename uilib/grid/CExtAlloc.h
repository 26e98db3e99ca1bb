#pragma once
// CExtAlloc: the block allocator of grid storage, a reference-counted
// IMalloc that carves equal-sized items out of large blocks.
//
// Two modes, fixed at creation:
//   one-item mode (0 or 1 items per block): every item is a raw heap block
//     with a header (item size, owning allocator) in front of it;
//   block mode (2..10000 items per block): items are slots of blocks; the
//     blocks of one item size form a doubly linked chain, and a map from item
//     size to one block of its chain is where a search for room starts.
//
// Block layout (i686, as the archive of sizes below asserts there):
//   owner, next, previous, item size        4 words
//   used-slot bitmap                        bitmap bytes
//   slots                                   items x (distance word + item)
// A slot's distance word holds the offset of that word from the block's
// start, so any item address leads back to its block. On 64-bit builds the
// words are pointer-sized and slots are aligned to 8 bytes.
//
// No C++ exception leaves an IMalloc method: failures are null, 0 or -1.

#include "classlib/CMap.h"

#include <objidl.h>

class CExtAlloc : public IMalloc {
 public:
  // Flags
  enum : BYTE { FLAG_RELEASE_EMPTY = 0x01, FLAG_ZERO_FILL = 0x02 };
  enum : ULONG { MAX_ITEMS_PER_BLOCK = 10000 };

  // Header of a block-mode block.
  struct _N_header_block_t {
    CExtAlloc* m_pOwner;
    _N_header_block_t* m_pNext;
    _N_header_block_t* m_pPrev;
    DWORD_PTR m_nItemSize;
  };
  // Header in front of a one-item mode item.
  struct _N_header_item_t {
    DWORD_PTR m_nItemSize;
    CExtAlloc* m_pOwner;
  };

  // Construction
  // Null instead of an exception when memory runs out.
  static CExtAlloc* Create(ULONG nItemsPerBlock, bool bReleaseEmpty = false, IUnknown* pOuter = NULL,
                           bool bZeroFill = true);

  // Attributes
  ULONG GetItemsPerBlock() const { return m_nItemsPerBlock; }
  ULONG GetBitmapBytes() const { return m_nBitmapBytes; }
  bool IsBlockMode() const { return m_nItemsPerBlock > 1; }
  bool IsZeroFill() const { return (m_nFlags & FLAG_ZERO_FILL) != 0; }
  bool IsReleaseEmpty() const { return (m_nFlags & FLAG_RELEASE_EMPTY) != 0; }
  // Blocks currently held in block mode (for tests and statistics).
  ULONG GetBlockCount() const;
  // Bytes of one block holding items of the given size, header included.
  SIZE_T CalcBlockSize(SIZE_T nItemSize) const;
  // The block the map names for an item size, or null.
  _N_header_block_t* GetMapEntry(SIZE_T nItemSize) const;
  // The block that holds an item of this allocator (block mode), or null.
  _N_header_block_t* BlockOfItem(const void* pItem) const;

  // IUnknown
  STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;
  // IMalloc
  STDMETHOD_(void*, Alloc)(SIZE_T cb) override;
  STDMETHOD_(void*, Realloc)(void* pv, SIZE_T cb) override;
  STDMETHOD_(void, Free)(void* pv) override;
  STDMETHOD_(SIZE_T, GetSize)(void* pv) override;
  STDMETHOD_(int, DidAlloc)(void* pv) override;
  STDMETHOD_(void, HeapMinimize)() override;

  // Overrideables: where block and one-item memory comes from.
  virtual ~CExtAlloc();
  virtual void* RawAlloc(SIZE_T nSize);
  virtual void RawFree(void* p);
  virtual void* RawRealloc(void* p, SIZE_T nSize);

 protected:
  CExtAlloc(ULONG nItemsPerBlock, bool bReleaseEmpty, IUnknown* pOuter, bool bZeroFill);

 private:
  void* AllocImpl(SIZE_T cb);
  void FreeImpl(void* pv);
  _N_header_block_t* FindBlockWithRoom(SIZE_T nItemSize);
  // The item's header when it passes every ownership probe, else null.
  _N_header_item_t* ProbeItem(void* pv) const;
  _N_header_block_t* ProbeBlockItem(void* pv, ULONG* pnSlot) const;
  void CompactChain(_N_header_block_t* pStart);
  void Unlink(_N_header_block_t* pBlock);
  bool IsBlockEmpty(const _N_header_block_t* pBlock) const;
  LONG FindFreeSlot(const _N_header_block_t* pBlock) const;
  BYTE* Bitmap(const _N_header_block_t* pBlock) const {
    return (BYTE*)pBlock + sizeof(_N_header_block_t);
  }
  SIZE_T SlotsOffset() const;
  SIZE_T SlotStride(SIZE_T nItemSize) const;
  void HeapMinimizeImpl();
  // Free slots over all blocks of one item size.
  void AddFreeSlots(DWORD nItemSize, SSIZE_T nDelta);

  IUnknown* m_pOuter;
  LONG m_nRefCount;
  ULONG m_nItemsPerBlock;
  ULONG m_nBitmapBytes;
  BYTE m_nFlags;
  CMap<DWORD, DWORD, _N_header_block_t*, _N_header_block_t*> m_mapBlocks;
  // Lets a full chain get its next block without a walk over every block.
  CMap<DWORD, DWORD, SIZE_T, SIZE_T> m_mapFreeSlots;
};
