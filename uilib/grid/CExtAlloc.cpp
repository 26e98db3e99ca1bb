#include "uilib/grid/CExtAlloc.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// On i686 the layout is packed as the archive-compatible sizes require; on
// 64-bit builds slots are aligned to 8 bytes so that cells holding doubles
// and pointers stay aligned.
constexpr bool kPackedLayout = sizeof(void*) == 4;
constexpr SIZE_T kDistanceWord = sizeof(DWORD_PTR);

inline SIZE_T AlignSlot(SIZE_T n) { return kPackedLayout ? n : (n + 7) & ~(SIZE_T)7; }

static_assert(!kPackedLayout || sizeof(CExtAlloc::_N_header_block_t) == 16, "block header is 16 bytes");
static_assert(!kPackedLayout || sizeof(CExtAlloc::_N_header_item_t) == 8, "item header is 8 bytes");

// Both pointer checks over a range; a range that wraps fails.
bool Probe(const void* p, SIZE_T n) {
  if (p == NULL) return false;
  if ((UINT_PTR)p + n < (UINT_PTR)p) return false;
  return !IsBadReadPtr(p, n) && !IsBadWritePtr(const_cast<void*>(p), n);
}

}  // namespace

// Construction ---------------------------------------------------------------

CExtAlloc::CExtAlloc(ULONG nItemsPerBlock, bool bReleaseEmpty, IUnknown* pOuter, bool bZeroFill)
    : m_pOuter(pOuter),
      m_nRefCount(1),
      m_nItemsPerBlock(nItemsPerBlock > MAX_ITEMS_PER_BLOCK ? (ULONG)MAX_ITEMS_PER_BLOCK : nItemsPerBlock),
      m_nBitmapBytes(0),
      m_nFlags((BYTE)((bReleaseEmpty ? FLAG_RELEASE_EMPTY : 0) | (bZeroFill ? FLAG_ZERO_FILL : 0))),
      m_mapBlocks(10),
      m_mapFreeSlots(10) {
  // Counted from the requested number, as the stored layout has it.
  m_nBitmapBytes = nItemsPerBlock / 8;
  if (m_nItemsPerBlock > 1 && (nItemsPerBlock % 8) != 0) ++m_nBitmapBytes;
  m_mapBlocks.InitHashTable(17);
  m_mapFreeSlots.InitHashTable(17);
}

CExtAlloc* CExtAlloc::Create(ULONG nItemsPerBlock, bool bReleaseEmpty, IUnknown* pOuter, bool bZeroFill) {
  try {
    return new CExtAlloc(nItemsPerBlock, bReleaseEmpty, pOuter, bZeroFill);
  } catch (CException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  return NULL;
}

CExtAlloc::~CExtAlloc() {
  if (!IsBlockMode()) return;
  try {
    HeapMinimizeImpl();
    m_mapBlocks.RemoveAll();
    m_mapFreeSlots.RemoveAll();
  } catch (...) {
  }
}

// Raw memory -----------------------------------------------------------------

void* CExtAlloc::RawAlloc(SIZE_T nSize) { return std::malloc(nSize); }
void CExtAlloc::RawFree(void* p) { std::free(p); }
void* CExtAlloc::RawRealloc(void* p, SIZE_T nSize) { return std::realloc(p, nSize); }

// Geometry -------------------------------------------------------------------

SIZE_T CExtAlloc::SlotsOffset() const { return AlignSlot(sizeof(_N_header_block_t) + m_nBitmapBytes); }

SIZE_T CExtAlloc::SlotStride(SIZE_T nItemSize) const { return AlignSlot(nItemSize) + kDistanceWord; }

SIZE_T CExtAlloc::CalcBlockSize(SIZE_T nItemSize) const {
  return SlotsOffset() + (SIZE_T)m_nItemsPerBlock * SlotStride(nItemSize);
}

ULONG CExtAlloc::GetBlockCount() const {
  ULONG n = 0;
  POSITION pos = m_mapBlocks.GetStartPosition();
  while (pos != NULL) {
    DWORD key;
    _N_header_block_t* pBlock;
    m_mapBlocks.GetNextAssoc(pos, key, pBlock);
    _N_header_block_t* p = pBlock;
    while (p->m_pPrev != NULL) p = p->m_pPrev;
    for (; p != NULL; p = p->m_pNext) ++n;
  }
  return n;
}

CExtAlloc::_N_header_block_t* CExtAlloc::GetMapEntry(SIZE_T nItemSize) const {
  _N_header_block_t* pBlock = NULL;
  if (nItemSize > 0xFFFFFFFFu || !m_mapBlocks.Lookup((DWORD)nItemSize, pBlock)) return NULL;
  return pBlock;
}

bool CExtAlloc::IsBlockEmpty(const _N_header_block_t* pBlock) const {
  const BYTE* bits = Bitmap(pBlock);
  for (ULONG i = 0; i < m_nBitmapBytes; ++i) {
    if (bits[i] != 0) return false;
  }
  return true;
}

LONG CExtAlloc::FindFreeSlot(const _N_header_block_t* pBlock) const {
  const BYTE* bits = Bitmap(pBlock);
  ULONG nBytes = (m_nItemsPerBlock + 7) / 8;
  for (ULONG i = 0; i < nBytes; ++i) {
    if (bits[i] == 0xFF) continue;
    for (ULONG bit = 0; bit < 8; ++bit) {
      ULONG nSlot = i * 8 + bit;
      if (nSlot >= m_nItemsPerBlock) return -1;
      if ((bits[i] & (1u << bit)) == 0) return (LONG)nSlot;
    }
  }
  return -1;
}

void CExtAlloc::AddFreeSlots(DWORD nItemSize, SSIZE_T nDelta) {
  SIZE_T nFree = 0;
  m_mapFreeSlots.Lookup(nItemSize, nFree);
  nFree = (SSIZE_T)nFree + nDelta > 0 ? (SIZE_T)((SSIZE_T)nFree + nDelta) : 0;
  if (nFree == 0)
    m_mapFreeSlots.RemoveKey(nItemSize);
  else
    m_mapFreeSlots.SetAt(nItemSize, nFree);
}

// IUnknown -------------------------------------------------------------------

STDMETHODIMP CExtAlloc::QueryInterface(REFIID riid, void** ppvObject) {
  if (ppvObject == NULL) return E_NOINTERFACE;
  if (IsEqualIID(riid, IID_IUnknown)) {
    IUnknown* p = m_pOuter != NULL ? m_pOuter : static_cast<IUnknown*>(this);
    p->AddRef();
    *ppvObject = p;
    return S_OK;
  }
  if (IsEqualIID(riid, IID_IMalloc)) {
    AddRef();
    *ppvObject = static_cast<IMalloc*>(this);
    return S_OK;
  }
  if (m_pOuter != NULL) return m_pOuter->QueryInterface(riid, ppvObject);
  *ppvObject = NULL;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CExtAlloc::AddRef() { return (ULONG)++m_nRefCount; }

STDMETHODIMP_(ULONG) CExtAlloc::Release() {
  LONG n = --m_nRefCount;
  if (n == 0) delete this;
  return (ULONG)n;
}

// Allocation -----------------------------------------------------------------

STDMETHODIMP_(void*) CExtAlloc::Alloc(SIZE_T cb) {
  try {
    return AllocImpl(cb);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return NULL;
}

void* CExtAlloc::AllocImpl(SIZE_T cb) {
  if (cb == 0) return NULL;
  if (!IsBlockMode()) {
    if (cb > (SIZE_T)-1 - sizeof(_N_header_item_t)) return NULL;
    _N_header_item_t* pHeader = (_N_header_item_t*)RawAlloc(cb + sizeof(_N_header_item_t));
    if (pHeader == NULL) return NULL;
    pHeader->m_nItemSize = cb;
    pHeader->m_pOwner = this;
    void* pItem = pHeader + 1;
    if (IsZeroFill()) std::memset(pItem, 0, cb);
    return pItem;
  }
  // Block sizes are keyed by a 32-bit item size.
  if (cb > 0x7FFFFFFF / (SIZE_T)m_nItemsPerBlock) return NULL;
  _N_header_block_t* pBlock = FindBlockWithRoom(cb);
  if (pBlock == NULL) return NULL;
  LONG nSlot = FindFreeSlot(pBlock);
  if (nSlot < 0) return NULL;
  Bitmap(pBlock)[nSlot / 8] |= (BYTE)(1u << (nSlot % 8));
  AddFreeSlots((DWORD)cb, -1);
  BYTE* pItem = (BYTE*)pBlock + SlotsOffset() + (SIZE_T)nSlot * SlotStride(cb) + kDistanceWord;
  if (IsZeroFill()) std::memset(pItem, 0, cb);
  return pItem;
}

CExtAlloc::_N_header_block_t* CExtAlloc::FindBlockWithRoom(SIZE_T nItemSize) {
  _N_header_block_t* pEntry = GetMapEntry(nItemSize);
  SIZE_T nFree = 0;
  // With no free slot in the chain the walk below would find none.
  if (pEntry != NULL && m_mapFreeSlots.Lookup((DWORD)nItemSize, nFree) && nFree > 0) {
    _N_header_block_t* pFound = NULL;
    for (_N_header_block_t* p = pEntry; p != NULL && pFound == NULL; p = p->m_pNext) {
      if (FindFreeSlot(p) >= 0) pFound = p;
    }
    for (_N_header_block_t* p = pEntry->m_pPrev; p != NULL && pFound == NULL; p = p->m_pPrev) {
      if (FindFreeSlot(p) >= 0) pFound = p;
    }
    if (pFound != NULL) {
      if (pFound != pEntry) m_mapBlocks.SetAt((DWORD)nItemSize, pFound);
      return pFound;
    }
  }
  SIZE_T nBlockSize = CalcBlockSize(nItemSize);
  _N_header_block_t* pBlock = (_N_header_block_t*)RawAlloc(nBlockSize);
  if (pBlock == NULL) return NULL;
  std::memset(pBlock, 0, nBlockSize);
  pBlock->m_pOwner = this;
  pBlock->m_nItemSize = nItemSize;
  SIZE_T nStride = SlotStride(nItemSize);
  for (ULONG i = 0; i < m_nItemsPerBlock; ++i) {
    SIZE_T nDistance = SlotsOffset() + (SIZE_T)i * nStride;
    *(DWORD_PTR*)((BYTE*)pBlock + nDistance) = (DWORD_PTR)nDistance;
  }
  if (pEntry != NULL) {
    pBlock->m_pPrev = pEntry;
    pBlock->m_pNext = pEntry->m_pNext;
    if (pEntry->m_pNext != NULL) pEntry->m_pNext->m_pPrev = pBlock;
    pEntry->m_pNext = pBlock;
  } else {
    try {
      m_mapBlocks.SetAt((DWORD)nItemSize, pBlock);
    } catch (...) {
      RawFree(pBlock);
      throw;
    }
  }
  try {
    AddFreeSlots((DWORD)nItemSize, (SSIZE_T)m_nItemsPerBlock);
  } catch (...) {
    // Undo the insertion so the chain and the counts agree.
    if (pEntry != NULL)
      Unlink(pBlock);
    else
      m_mapBlocks.RemoveKey((DWORD)nItemSize);
    RawFree(pBlock);
    throw;
  }
  return pBlock;
}

// Ownership probes -----------------------------------------------------------

CExtAlloc::_N_header_item_t* CExtAlloc::ProbeItem(void* pv) const {
  if (pv == NULL) return NULL;
  _N_header_item_t* pHeader = (_N_header_item_t*)pv - 1;
  if (!Probe(pHeader, sizeof(_N_header_item_t) + 1)) return NULL;
  if (pHeader->m_pOwner != this || pHeader->m_nItemSize == 0) return NULL;
  if (!Probe(pHeader, pHeader->m_nItemSize + sizeof(_N_header_item_t))) return NULL;
  return pHeader;
}

CExtAlloc::_N_header_block_t* CExtAlloc::ProbeBlockItem(void* pv, ULONG* pnSlot) const {
  if (pv == NULL) return NULL;
  BYTE* pWord = (BYTE*)pv - kDistanceWord;
  if (!Probe(pWord, kDistanceWord + 1)) return NULL;
  DWORD_PTR nDistance = *(DWORD_PTR*)pWord;
  if (nDistance > (DWORD_PTR)pWord) return NULL;
  _N_header_block_t* pBlock = (_N_header_block_t*)(pWord - nDistance);
  if (pBlock == NULL || !Probe(pBlock, sizeof(_N_header_block_t) + m_nBitmapBytes + 1)) return NULL;
  if (pBlock->m_pOwner != this || pBlock->m_nItemSize == 0) return NULL;
  if (!Probe(pBlock, CalcBlockSize(pBlock->m_nItemSize))) return NULL;
  // The distance must name a slot of the block; a damaged word would
  // otherwise reach past the bitmap.
  SIZE_T nStride = SlotStride(pBlock->m_nItemSize);
  if (nDistance < SlotsOffset() || (nDistance - SlotsOffset()) % nStride != 0) return NULL;
  SIZE_T nSlot = (nDistance - SlotsOffset()) / nStride;
  if (nSlot >= m_nItemsPerBlock) return NULL;
  if (pnSlot != NULL) *pnSlot = (ULONG)nSlot;
  return pBlock;
}

CExtAlloc::_N_header_block_t* CExtAlloc::BlockOfItem(const void* pItem) const {
  if (!IsBlockMode()) return NULL;
  return ProbeBlockItem(const_cast<void*>(pItem), NULL);
}

// Realloc, Free, GetSize, DidAlloc -------------------------------------------

STDMETHODIMP_(void*) CExtAlloc::Realloc(void* pv, SIZE_T cb) {
  try {
    if (pv == NULL || cb == 0) return NULL;
    if (!IsBlockMode()) {
      _N_header_item_t* pHeader = ProbeItem(pv);
      if (pHeader == NULL) return NULL;
      if (cb > (SIZE_T)-1 - sizeof(_N_header_item_t)) return NULL;
      SIZE_T nOld = pHeader->m_nItemSize;
      _N_header_item_t* pNew = (_N_header_item_t*)RawRealloc(pHeader, cb + sizeof(_N_header_item_t));
      if (pNew == NULL) return NULL;
      pNew->m_nItemSize = cb;
      pNew->m_pOwner = this;
      if (IsZeroFill() && cb > nOld) std::memset((BYTE*)(pNew + 1) + nOld, 0, cb - nOld);
      return pNew + 1;
    }
    // The same probes as DidAlloc and Free: a pointer this allocator did not
    // give out is never read as one of its items.
    _N_header_block_t* pBlock = ProbeBlockItem(pv, NULL);
    if (pBlock == NULL) return NULL;
    SIZE_T nOld = pBlock->m_nItemSize;
    if (nOld == cb) return pv;
    void* pNew = AllocImpl(cb);
    if (pNew == NULL) return NULL;
    std::memcpy(pNew, pv, nOld < cb ? nOld : cb);
    FreeImpl(pv);
    if (IsZeroFill() && cb > nOld) std::memset((BYTE*)pNew + nOld, 0, cb - nOld);
    return pNew;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return NULL;
}

STDMETHODIMP_(void) CExtAlloc::Free(void* pv) {
  try {
    FreeImpl(pv);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

void CExtAlloc::FreeImpl(void* pv) {
  if (pv == NULL) return;
  if (!IsBlockMode()) {
    _N_header_item_t* pHeader = ProbeItem(pv);
    if (pHeader != NULL) RawFree(pHeader);
    return;
  }
  ULONG nSlot = 0;
  _N_header_block_t* pBlock = ProbeBlockItem(pv, &nSlot);
  if (pBlock == NULL) return;
  BYTE& bits = Bitmap(pBlock)[nSlot / 8];
  const BYTE bit = (BYTE)(1u << (nSlot % 8));
  DWORD nItemSize = (DWORD)pBlock->m_nItemSize;
  // A slot freed twice is counted once.
  if ((bits & bit) != 0) AddFreeSlots(nItemSize, 1);
  bits &= (BYTE)~bit;
  CompactChain(pBlock);
  // The chain's last block: released at once only when asked to.
  if (!IsReleaseEmpty()) return;
  _N_header_block_t* pEntry = GetMapEntry(nItemSize);
  if (pEntry != NULL && pEntry->m_pNext == NULL && pEntry->m_pPrev == NULL && IsBlockEmpty(pEntry)) {
    m_mapBlocks.RemoveKey(nItemSize);
    RawFree(pEntry);
    AddFreeSlots(nItemSize, -(SSIZE_T)m_nItemsPerBlock);
  }
}

void CExtAlloc::Unlink(_N_header_block_t* pBlock) {
  if (pBlock->m_pPrev != NULL) pBlock->m_pPrev->m_pNext = pBlock->m_pNext;
  if (pBlock->m_pNext != NULL) pBlock->m_pNext->m_pPrev = pBlock->m_pPrev;
  pBlock->m_pNext = pBlock->m_pPrev = NULL;
}

// Only the block that just lost an item can be empty: a block is created for
// an item it holds at once, and every free compacts its chain, so a chain of
// two or more blocks never keeps an empty one. Looking at that block alone
// therefore gives what a walk over the whole chain would, without making each
// free cost as much as the chain is long.
void CExtAlloc::CompactChain(_N_header_block_t* pStart) {
  if (pStart->m_pNext == NULL && pStart->m_pPrev == NULL) return;
  if (!IsBlockEmpty(pStart)) return;
  // The block behind it becomes the map's entry; a chain's last block hands
  // the entry to the block before it.
  _N_header_block_t* pAnchor = pStart->m_pNext != NULL ? pStart->m_pNext : pStart->m_pPrev;
  DWORD nItemSize = (DWORD)pStart->m_nItemSize;
  Unlink(pStart);
  RawFree(pStart);
  m_mapBlocks.SetAt(nItemSize, pAnchor);
  AddFreeSlots(nItemSize, -(SSIZE_T)m_nItemsPerBlock);
}

STDMETHODIMP_(SIZE_T) CExtAlloc::GetSize(void* pv) {
  if (pv == NULL) return (SIZE_T)-1;
  if (!IsBlockMode()) {
    _N_header_item_t* pHeader = ProbeItem(pv);
    return pHeader != NULL ? pHeader->m_nItemSize : 0;
  }
  _N_header_block_t* pBlock = ProbeBlockItem(pv, NULL);
  return pBlock != NULL ? pBlock->m_nItemSize : 0;
}

STDMETHODIMP_(int) CExtAlloc::DidAlloc(void* pv) {
  if (pv == NULL) return -1;
  if (!IsBlockMode()) return ProbeItem(pv) != NULL ? 1 : 0;
  return ProbeBlockItem(pv, NULL) != NULL ? 1 : 0;
}

// HeapMinimize ---------------------------------------------------------------

STDMETHODIMP_(void) CExtAlloc::HeapMinimize() {
  try {
    HeapMinimizeImpl();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

void CExtAlloc::HeapMinimizeImpl() {
  if (!IsBlockMode()) return;
  std::vector<DWORD> released;
  POSITION pos = m_mapBlocks.GetStartPosition();
  while (pos != NULL) {
    DWORD nItemSize;
    _N_header_block_t* pBlock;
    m_mapBlocks.GetNextAssoc(pos, nItemSize, pBlock);
    if (pBlock->m_pNext == NULL && pBlock->m_pPrev == NULL && IsBlockEmpty(pBlock)) {
      RawFree(pBlock);
      released.push_back(nItemSize);
    }
  }
  for (DWORD nItemSize : released) {
    m_mapBlocks.RemoveKey(nItemSize);
    m_mapFreeSlots.RemoveKey(nItemSize);
  }
}
