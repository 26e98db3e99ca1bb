#pragma once
// Archive checks every cell type of this folder goes through: a round trip
// through a memory archive gives an equal cell in the allocator; every
// truncation gives the archive exception and leaves nothing allocated;
// flipped bytes load a whole cell or nothing, never a leak.

#include "tests/uilib/grid/GridCellTestSupport.h"
#include "uilib/grid/CExtGridCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gridcells_tests {

using namespace grid_test;

inline Bytes SaveCell(const CExtGridCell& cell) {
  return Store([&](CArchive& ar) { EXPECT_TRUE(CExtGridCell::SaveToArchive(&cell, ar, true)); });
}

// fnSame: whether the loaded cell equals the source in all the type keeps.
inline void CheckArchive(const CExtGridCell& cell,
                         const std::function<bool(const CExtGridCell&, const CExtGridCell&)>& fnSame) {
  std::unique_ptr<CountingMalloc, void (*)(CountingMalloc*)> malloc(CountingMalloc::Make(),
                                                                   [](CountingMalloc* p) { p->Release(); });
  const Bytes good = SaveCell(cell);
  CExtGridCell* pLoaded = NULL;
  Load(good, [&](CArchive& ar) { pLoaded = CExtGridCell::LoadFromArchive(ar, malloc.get(), true); });
  ASSERT_NE(nullptr, pLoaded);
  EXPECT_EQ(cell.GetRuntimeClass(), pLoaded->GetRuntimeClass());
  EXPECT_TRUE(fnSame(cell, *pLoaded));
  CExtGridCell::DestroyInAllocator(pLoaded, malloc.get());
  ASSERT_EQ(0, malloc->items);
  for (size_t n = 0; n < good.size(); ++n) {
    const Bytes cut(good.begin(), good.begin() + (ptrdiff_t)n);
    int cause = -1;
    Load(cut, [&](CArchive& ar) {
      try {
        CExtGridCell* p = CExtGridCell::LoadFromArchive(ar, malloc.get(), true);
        if (p != NULL) CExtGridCell::DestroyInAllocator(p, malloc.get());
      } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
      }
    });
    EXPECT_NE(-1, cause) << "cut at " << n;
    ASSERT_EQ(0, malloc->items) << "cut at " << n;
  }
  for (size_t n = 0; n < good.size(); ++n) {
    Bytes flipped = good;
    flipped[n] ^= 0xFF;
    CExtGridCell* p = NULL;
    Load(flipped, [&](CArchive& ar) { p = CExtGridCell::LoadFromArchive(ar, malloc.get(), false); });
    if (p != NULL) CExtGridCell::DestroyInAllocator(p, malloc.get());
    ASSERT_EQ(0, malloc->items) << "flipped at " << n;
  }
}

inline CString TextOf(const CExtGridCell& cell) {
  CString s;
  cell.GetText(s);
  return s;
}

}  // namespace gridcells_tests
