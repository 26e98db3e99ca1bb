// Cells and their layers: defaults, styles, assignment, cloning in and out
// of allocators, extents, colours, font overrides and the font they build,
// and the extended cell's cursor.

#include "GridCellTestSupport.h"

#include "classlib/CDC.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridCellLayers.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace grid_test;

namespace {

typedef CExtGCF<CExtGCC<CExtGridCell>> ColourFontCell;

// A cursor with a known hot spot, made from two monochrome bitmaps.
HCURSOR MakeCursor(DWORD x, DWORD y) {
  BYTE andBits[32 * 4], xorBits[32 * 4];
  std::memset(andBits, 0xF0, sizeof(andBits));
  std::memset(xorBits, 0x0F, sizeof(xorBits));
  return ::CreateCursor(::GetModuleHandle(NULL), (int)x, (int)y, 32, 32, andBits, xorBits);
}

struct CursorFacts {
  BOOL fIcon;
  DWORD x, y;
};
CursorFacts Facts(HCURSOR h) {
  ICONINFO ii = {};
  EXPECT_TRUE(::GetIconInfo(h, &ii));
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  return {ii.fIcon, ii.xHotspot, ii.yHotspot};
}

}  // namespace

TEST(CExtGridCell, DefaultsStylesAndAssignment) {
  CExtGridCell cell;
  EXPECT_EQ(0x40000000u, cell.GetStyle());
  EXPECT_EQ(0u, cell.GetStyleEx());
  EXPECT_EQ(-1, cell.GetIconIndex());
  EXPECT_EQ(-1, cell.GetFontIndex());
  EXPECT_EQ(0, cell.GetLParam());
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(nullptr, cell.GetDataProvider());
  EXPECT_EQ(nullptr, cell.GetIcon());
  EXPECT_EQ(E_INVALIDARG, cell.ParseText(NULL));
  EXPECT_EQ(S_OK, cell.ParseText("anything"));
  INT nExtent = 77;
  EXPECT_FALSE(cell.GetExtent(nExtent));
  EXPECT_EQ(77, nExtent);

  // No change with neither bit set; a bit given both ways ends up set.
  EXPECT_EQ(0x40000000u, cell.ModifyStyle(0, 0));
  EXPECT_EQ(0x40000000u, cell.GetStyle());
  cell.ModifyStyle(0x10, 0x40000010);
  EXPECT_EQ(0x10u, cell.GetStyle());
  cell.ModifyStyleEx(0x8, 0x8);
  EXPECT_EQ(0x8u, cell.GetStyleEx());
  cell.SetIconIndex(3);
  cell.SetFontIndex(4);
  cell.SetLParam(99);

  int marker = 0;  // stands for a provider; the cell never calls it here
  CExtGridDataProvider* pProvider = reinterpret_cast<CExtGridDataProvider*>(&marker);
  CExtGridCell target(pProvider);
  target.Assign(cell);
  EXPECT_EQ(0x10u, target.GetStyle());
  EXPECT_EQ(0x8u, target.GetStyleEx());
  EXPECT_EQ(3, target.GetIconIndex());
  EXPECT_EQ(4, target.GetFontIndex());
  EXPECT_EQ(99, target.GetLParam());
  EXPECT_EQ(pProvider, target.GetDataProvider());

  // Measures of the base: the focus marker and sort arrow only on outer cells.
  CExtGridWnd grid;
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
  cell.ModifyStyle(CExtGridCell::__EGCS_HDR_FOCUS_ARROW_DISPLAY | CExtGridCell::__EGCS_SORT_ARROW);
  EXPECT_EQ(CSize(0, 0), cell.MeasureFocusMarker(grid, dc, 0, 0, 0, 0, 0, 0, 0x200, 0));
  EXPECT_EQ(CSize(12, 12), cell.MeasureFocusMarker(grid, dc, 0, 0, 0, 0, -1, 0, 0x104, 0));
  EXPECT_EQ(CSize(14, 14), cell.MeasureSortArrow(grid, dc, 0, 0, 0, 0, 0, 1, 0x102, 0));
  CString text;
  cell.FormatOuterCellNumber(text, grid, 0, 0, 4, 6, -1, 0, 0x104);
  EXPECT_STREQ("7", text);
  cell.FormatOuterCellNumber(text, grid, 0, 0, 4, 6, 0, -1, 0x101);
  EXPECT_STREQ("5", text);
}

TEST(CExtGridCell, CloneInAndOutOfAllocators) {
  std::unique_ptr<CountingMalloc, void (*)(CountingMalloc*)> malloc(CountingMalloc::Make(),
                                                                   [](CountingMalloc* p) { p->Release(); });
  // Without an allocator a derived class that does not clone itself still
  // yields its own class.
  CGridTestValueCell value;
  value.m_var.vt = VT_I4;
  value.m_var.lVal = 42;
  value.ModifyStyle(CExtGridCell::__EGCS_CHECKED);
  std::unique_ptr<CExtGridCell> heapCopy(value.CExtGridCell::Clone(NULL));
  ASSERT_NE(nullptr, heapCopy);
  EXPECT_EQ(RUNTIME_CLASS(CGridTestValueCell), heapCopy->GetRuntimeClass());
  EXPECT_EQ(42, static_cast<CGridTestValueCell*>(heapCopy.get())->m_var.lVal);

  // In an allocator: the provider comes along, everything else is assigned.
  CExtGridCellEx ex(reinterpret_cast<CExtGridDataProvider*>(malloc.get()));
  ex.SetBackColor(2, RGB(1, 2, 3));
  ex.SetFontWeight(700);
  CExtGridCell* pClone = ex.Clone(malloc.get());
  ASSERT_NE(nullptr, pClone);
  EXPECT_EQ(1, malloc->items);
  EXPECT_EQ(1, malloc->DidAlloc(pClone));
  EXPECT_EQ(RUNTIME_CLASS(CExtGridCellEx), pClone->GetRuntimeClass());
  EXPECT_EQ(ex.GetDataProvider(), pClone->GetDataProvider());
  EXPECT_EQ(RGB(1, 2, 3), pClone->GetBackColor(2));
  INT nWeight = 0;
  EXPECT_TRUE(pClone->GetFontWeight(nWeight));
  EXPECT_EQ(700, nWeight);
  CExtGridCell::DestroyInAllocator(pClone, malloc.get());
  EXPECT_EQ(0, malloc->items);

  // Created by class; a class that is no cell gives null.
  CExtGridCell* pHeader = CExtGridCell::CreateInAllocator(RUNTIME_CLASS(CExtGridCellHeader), malloc.get(), false);
  ASSERT_NE(nullptr, pHeader);
  EXPECT_TRUE(pHeader->IsKindOf(RUNTIME_CLASS(CExtGridCellHeader)));
  CExtGridCell::DestroyInAllocator(pHeader, malloc.get(), false);
  EXPECT_EQ(nullptr, CExtGridCell::CreateInAllocator(RUNTIME_CLASS(CExtGridDataSortOrder), malloc.get(), false));

  // An allocator that fails: null from every composition, nothing thrown.
  malloc->failing = true;
  CExtGridCell plain;
  CExtGCE<CExtGridCell> extents;
  CExtGridCellHeader header;
  for (const CExtGridCell* pCell : std::initializer_list<const CExtGridCell*>{&plain, &ex, &extents, &header}) {
    EXPECT_EQ(nullptr, pCell->Clone(malloc.get()));
  }
  EXPECT_EQ(nullptr, CExtGridCell::CreateInAllocator(RUNTIME_CLASS(CExtGridCellEx), malloc.get(), false));
  EXPECT_EQ(nullptr, CExtGridCell::AllocFromAllocator(16, malloc.get(), false));
  bool thrown = false;
  try {
    CExtGridCell::CreateInAllocator(RUNTIME_CLASS(CExtGridCellEx), malloc.get(), true);
  } catch (CMemoryException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(0, malloc->items);
}

TEST(CExtGridCellLayers, ExtentsColoursAndTheirAssignment) {
  CExtGCE<CExtGridCell> extents;
  INT n = 0;
  ASSERT_TRUE(extents.GetExtent(n, 0));
  EXPECT_EQ(::GetSystemMetrics(SM_CYHSCROLL) + 1, n);
  ASSERT_TRUE(extents.GetExtent(n, -1));
  EXPECT_EQ(0, n);
  ASSERT_TRUE(extents.GetExtent(n, 1));
  EXPECT_EQ(32767, n);
  double lf = 3.0;
  EXPECT_FALSE(extents.GetProportionalExtent(lf));
  EXPECT_EQ(0.0, lf);

  ColourFontCell colours;
  for (INT nState = 0; nState < 4; ++nState) {
    EXPECT_EQ(COLORREF(-1), colours.GetTextColor(nState));
    EXPECT_EQ(COLORREF(-1), colours.GetBackColor(nState));
    colours.SetTextColor(nState, RGB(nState, 0, 0));
    colours.SetBackColor(nState, RGB(0, nState, 0));
  }
  EXPECT_EQ(COLORREF(-1), colours.SetTextColor(4, RGB(9, 9, 9)));
  EXPECT_EQ(COLORREF(-1), colours.GetTextColor(4));
  EXPECT_EQ(RGB(1, 0, 0), colours.SetTextColor(1, RGB(5, 5, 5)));
  // Assigning a plain cell unsets every colour.
  CExtGridCell plain;
  colours.Assign(plain);
  for (INT nState = 0; nState < 4; ++nState) {
    EXPECT_EQ(COLORREF(-1), colours.GetTextColor(nState));
    EXPECT_EQ(COLORREF(-1), colours.GetBackColor(nState));
  }

  // The header chain takes extents, proportional extent and colours from
  // any cell that has them, and Reset keeps them.
  CExtGridCellHeader header;
  ASSERT_TRUE(header.GetProportionalExtent(lf));
  EXPECT_EQ(0.5, lf);
  extents.SetExtent(40, 0);
  extents.SetExtent(10, -1);
  extents.SetExtent(90, 1);
  extents.SetExtraSpace(3, true);
  header.Assign(extents);
  ASSERT_TRUE(header.GetExtent(n, 0));
  EXPECT_EQ(40, n);
  ASSERT_TRUE(header.GetExtent(n, -1));
  EXPECT_EQ(10, n);
  ASSERT_TRUE(header.GetExtraSpace(n, true));
  EXPECT_EQ(3, n);
  header.SetBackColor(0, RGB(7, 8, 9));
  header.SetText("Name");
  header.ModifyStyle(CExtGridCell::__EGCS_SORT_ARROW);
  header.Reset();
  EXPECT_EQ(0x40000000u, header.GetStyle());
  ASSERT_TRUE(header.GetExtent(n, 0));
  EXPECT_EQ(40, n);
  EXPECT_EQ(RGB(7, 8, 9), header.GetBackColor(0));
}

TEST(CExtGridCellLayers, FontOverridesAndTheFontTheyBuild) {
  ColourFontCell cell;
  INT n;
  bool b;
  BYTE q;
  CString s;
  EXPECT_FALSE(cell.GetFontHeight(n));
  EXPECT_FALSE(cell.GetFontWidth(n));
  EXPECT_FALSE(cell.GetFontWeight(n));
  EXPECT_FALSE(cell.GetFontItalic(b));
  EXPECT_FALSE(cell.GetFontUnderline(b));
  EXPECT_FALSE(cell.GetFontStrikeOut(b));
  EXPECT_FALSE(cell.GetFontQuality(q));
  EXPECT_FALSE(cell.GetFontFaceName(s));

  CExtGridWnd grid;
  bool bDelete = true;
  // Nothing set: the provider's font as it is (none here), nothing to delete.
  EXPECT_EQ(nullptr, cell.QueryCellFont(grid, 0, 0, 0, 0, 0, 0, 0x200, bDelete));
  EXPECT_FALSE(bDelete);

  cell.SetFontWeight(700);
  HFONT hFont = cell.QueryCellFont(grid, 0, 0, 0, 0, 0, 0, 0x200, bDelete);
  ASSERT_NE(nullptr, hFont);
  EXPECT_TRUE(bDelete);
  LOGFONT lf;
  ASSERT_EQ((int)sizeof(lf), ::GetObject(hFont, sizeof(lf), &lf));
  EXPECT_EQ(700, lf.lfWeight);
  ::DeleteObject(hFont);

  // A face name longer than the record holds is cut, not written past it.
  cell.SetFontFaceName("An extraordinarily long face name that goes on");
  cell.SetFontItalic(false);
  hFont = cell.QueryCellFont(grid, 0, 0, 0, 0, 0, 0, 0x200, bDelete);
  ASSERT_NE(nullptr, hFont);
  ASSERT_EQ((int)sizeof(lf), ::GetObject(hFont, sizeof(lf), &lf));
  EXPECT_EQ(31u, std::strlen(lf.lfFaceName));
  EXPECT_EQ(0, lf.lfItalic);
  ::DeleteObject(hFont);

  // An override set to false is copied as set.
  ColourFontCell copy;
  copy.SetFontHeight(12);
  copy.Assign(cell);
  EXPECT_FALSE(copy.GetFontHeight(n));
  ASSERT_TRUE(copy.GetFontItalic(b));
  EXPECT_FALSE(b);
  ASSERT_TRUE(copy.GetFontWeight(n));
  EXPECT_EQ(700, n);
  cell.ResetFontFaceName();
  EXPECT_FALSE(cell.GetFontFaceName(s));
}

TEST(CExtGridCellEx, CursorsAreOwnedAndCopiedPerCell) {
  CExtGridCellEx a;
  a.SetCellCursor(MakeCursor(5, 7));
  ASSERT_NE(nullptr, a.GetCellCursor());
  std::unique_ptr<CExtGridCell> b(a.Clone());
  std::unique_ptr<CExtGridCell> c(a.Clone());
  HCURSOR hb = static_cast<CExtGridCellEx*>(b.get())->GetCellCursor();
  HCURSOR hc = static_cast<CExtGridCellEx*>(c.get())->GetCellCursor();
  ASSERT_NE(nullptr, hb);
  ASSERT_NE(nullptr, hc);
  EXPECT_NE(a.GetCellCursor(), hb);
  EXPECT_NE(hb, hc);
  b.reset();  // destroys its copy only
  CursorFacts facts = Facts(hc);
  EXPECT_EQ(5u, facts.x);
  EXPECT_EQ(7u, facts.y);
  EXPECT_FALSE(facts.fIcon);

  // Assigning a cell without a cursor, or a plain cell, leaves none; a plain
  // cell also clears colours and font overrides.
  CExtGridCellEx none;
  static_cast<CExtGridCellEx*>(c.get())->Assign(none);
  EXPECT_EQ(nullptr, static_cast<CExtGridCellEx*>(c.get())->GetCellCursor());
  a.SetTextColor(1, RGB(1, 1, 1));
  a.SetFontUnderline(true);
  CExtGridCell plain;
  a.Assign(plain);
  EXPECT_EQ(nullptr, a.GetCellCursor());
  EXPECT_EQ(COLORREF(-1), a.GetTextColor(1));
  bool b2 = false;
  EXPECT_FALSE(a.GetFontUnderline(b2));
}
