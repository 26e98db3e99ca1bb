// The memory data provider: storage of cells by column and row, series
// inserted, removed and moved, default cells, icons and fonts, memory
// granularity, and that nothing is left in its allocators.

#include "GridCellTestSupport.h"

#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace grid_test;

namespace {

// Records what sorting and moving report.
struct EventLog : CExtGridDataProvider::IDataProviderEvents {
  void OnSortEnter(bool bColumns) override { log.push_back(bColumns ? "enter columns" : "enter rows"); }
  void OnSortLeave(bool bColumns) override { log.push_back(bColumns ? "leave columns" : "leave rows"); }
  void OnSwapSeries(bool, LONG, LONG, LONG nSwapCounter) override {
    ++swaps;
    EXPECT_EQ(swaps - 1, nSwapCounter);
  }
  void OnMoveSeries(bool bColumns, LONG nFrom, LONG nTo) override {
    CString s;
    s.Format("move %s %ld %ld", bColumns ? "columns" : "rows", (long)nFrom, (long)nTo);
    log.push_back((LPCSTR)s);
  }
  std::vector<std::string> log;
  LONG swaps = 0;
};

// The user values of one column's cells (-1 where there is none), or of
// one row's.
std::vector<LONG> Values(CExtGridDataProvider& dp, bool bColumn, ULONG nIndex) {
  std::vector<LONG> values;
  ULONG n = bColumn ? dp.GetRowCount() : dp.GetColumnCount();
  for (ULONG i = 0; i < n; ++i) {
    CExtGridCell* pCell = bColumn ? dp.GetCell(nIndex, i) : dp.GetCell(i, nIndex);
    values.push_back(pCell != NULL ? (LONG)pCell->GetLParam() : -1);
  }
  return values;
}

void Put(CExtGridDataProvider& dp, ULONG nCol, ULONG nRow, LONG value, CRuntimeClass* pClass = RUNTIME_CLASS(CExtGridCell)) {
  CExtGridCell* pCell = dp.GetCell(nCol, nRow, pClass);
  ASSERT_NE(nullptr, pCell);
  pCell->SetLParam(value);
}

}  // namespace

TEST(CExtGridDataProviderMemory, CellsByColumnAndRow) {
  CExtGridDataProviderMemory dp;
  EXPECT_EQ(0u, dp.GetColumnCount());
  EXPECT_EQ(0u, dp.GetRowCount());
  EXPECT_EQ(nullptr, dp.GetCell(0, 0, RUNTIME_CLASS(CExtGridCell)));

  ASSERT_TRUE(dp.InsertColumns(0, 3));
  ASSERT_TRUE(dp.InsertRows(0, 2));
  EXPECT_EQ(3u, dp.GetColumnCount());
  EXPECT_EQ(2u, dp.GetRowCount());
  for (ULONG c = 0; c < 3; ++c) {
    for (ULONG r = 0; r < 2; ++r) EXPECT_EQ(nullptr, dp.GetCell(c, r));
  }
  CExtGridCell* pCell = dp.GetCell(2, 1, RUNTIME_CLASS(CExtGridCellEx));
  ASSERT_NE(nullptr, pCell);
  EXPECT_EQ(&dp, pCell->GetDataProvider());
  EXPECT_EQ(RUNTIME_CLASS(CExtGridCellEx), pCell->GetRuntimeClass());
  EXPECT_EQ(1, dp.GetCellAllocator()->DidAlloc(pCell));
  EXPECT_EQ(pCell, dp.GetCell(2, 1, RUNTIME_CLASS(CExtGridCell)));
  EXPECT_EQ(nullptr, dp.GetCell(3, 0, RUNTIME_CLASS(CExtGridCell)));
  EXPECT_EQ(nullptr, dp.GetCell(0, 2, RUNTIME_CLASS(CExtGridCell)));
  EXPECT_FALSE(dp.InsertColumns(5, 1));
  EXPECT_FALSE(dp.InsertRows(3, 1));
  EXPECT_TRUE(dp.InsertRows(1, 0));

  // Rows before columns: only the count grows; columns get that many rows.
  CExtGridDataProviderMemory rowsFirst;
  ASSERT_TRUE(rowsFirst.InsertRows(0, 4));
  EXPECT_EQ(4u, rowsFirst.GetRowCount());
  ASSERT_TRUE(rowsFirst.InsertColumns(0, 1));
  EXPECT_NE(nullptr, rowsFirst.GetCell(0, 3, RUNTIME_CLASS(CExtGridCell)));

  // Text cells keep their text in the provider's memory.
  CExtGridCell* pText = dp.GetCell(0, 0, RUNTIME_CLASS(CExtGridCellStringDM));
  ASSERT_NE(nullptr, pText);
  pText->SetText("kept in provider memory");
  EXPECT_EQ(1, dp.GetGeneralAllocator()->DidAlloc((void*)pText->GetTextBuffer()));
}

TEST(CExtGridDataProviderMemory, MemoryGranularity) {
  CExtGridDataProviderMemory dp;
  EXPECT_EQ(dp.GetCellAllocator(), dp.GetGeneralAllocator());
  void* p = dp.AllocateMemory(1);
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(32u, dp.GetGeneralAllocator()->GetSize(p));
  dp.FreeMemory(p);
  p = dp.AllocateMemory(33);
  EXPECT_EQ(64u, dp.GetGeneralAllocator()->GetSize(p));
  dp.FreeMemory(p);
  EXPECT_EQ(nullptr, dp.AllocateMemory(0));
  EXPECT_EQ(nullptr, dp.AllocateMemory((DWORD)-5));
  LPSTR s = dp.AllocString("");
  ASSERT_NE(nullptr, s);
  EXPECT_EQ('\0', s[0]);
  dp.FreeMemory(s);
  EXPECT_EQ(nullptr, dp.AllocString(NULL));

  // Granularity 1: general memory and arrays share a one-item allocator.
  CExtGridDataProviderMemory plain(NULL, NULL, NULL, 1);
  EXPECT_NE(plain.GetCellAllocator(), plain.GetGeneralAllocator());
  EXPECT_EQ(plain.GetGeneralAllocator(), plain.GetArrayAllocator());
  p = plain.AllocateMemory(5);
  EXPECT_EQ(5u, plain.GetGeneralAllocator()->GetSize(p));
  plain.FreeMemory(p);
}

TEST(CExtGridDataProviderMemory, SetCellRangeAssignsOrReplaces) {
  CExtGridDataProviderMemory dp;
  dp.InsertColumns(0, 2);
  dp.InsertRows(0, 3);
  Put(dp, 0, 0, 1);
  Put(dp, 1, 1, 2);
  CExtGridCell* pKept = dp.GetCell(0, 0);
  CExtGridCellEx source;
  source.SetLParam(50);
  source.SetBackColor(0, RGB(1, 1, 1));
  ULONG nChanged = 99;
  // Replace false: existing cells take the values and stay the same objects;
  // empty places get clones of the source.
  ASSERT_TRUE(dp.SetCellRange(0, 0, 2, 2, &source, false, NULL, false, true, &nChanged));
  EXPECT_EQ(4u, nChanged);
  EXPECT_EQ(pKept, dp.GetCell(0, 0));
  EXPECT_EQ(50, dp.GetCell(0, 0)->GetLParam());
  EXPECT_EQ(RUNTIME_CLASS(CExtGridCell), dp.GetCell(0, 0)->GetRuntimeClass());
  EXPECT_EQ(RUNTIME_CLASS(CExtGridCellEx), dp.GetCell(1, 0)->GetRuntimeClass());
  EXPECT_EQ(&dp, dp.GetCell(1, 0)->GetDataProvider());
  // Replace true: new clones of the source everywhere.
  ASSERT_TRUE(dp.SetCellRange(0, 0, 1, 1, &source, true, NULL, false, true, &nChanged));
  EXPECT_EQ(1u, nChanged);
  EXPECT_EQ(RUNTIME_CLASS(CExtGridCellEx), dp.GetCell(0, 0)->GetRuntimeClass());
  EXPECT_EQ(RGB(1, 1, 1), dp.GetCell(0, 0)->GetBackColor(0));
  // No source: the cells go.
  ASSERT_TRUE(dp.SetCellRange(0, 0, 2, 3, NULL, false, NULL, false, true, &nChanged));
  EXPECT_EQ(4u, nChanged);
  EXPECT_EQ(nullptr, dp.GetCell(1, 1));
  // A rectangle past the store changes nothing.
  EXPECT_FALSE(dp.SetCellRange(1, 0, 2, 1, &source));
  EXPECT_FALSE(dp.SetCellRange(0, 0, 0, 1, &source));
  EXPECT_EQ(nullptr, dp.GetCell(1, 0));
}

TEST(CExtGridDataProviderMemory, SeriesMoveAndRemovalFollowTheSortOrders) {
  CExtGridDataProviderMemory dp;
  dp.InsertColumns(0, 4);
  dp.InsertRows(0, 6);
  for (ULONG c = 0; c < 4; ++c) Put(dp, c, 0, (LONG)c);
  for (ULONG r = 0; r < 6; ++r) Put(dp, 0, r, (LONG)(r * 10));
  EventLog events;
  // Column 0 moved to 3 lands at 2.
  ASSERT_TRUE(dp.MoveSeries(true, 0, 3, &events));
  EXPECT_EQ((std::vector<LONG>{1, 2, 0, 3}), Values(dp, false, 0));
  // A move onto itself or just behind itself sends nothing.
  ASSERT_TRUE(dp.MoveSeries(true, 1, 2, &events));
  ASSERT_TRUE(dp.MoveSeries(true, 1, 1, &events));
  EXPECT_FALSE(dp.MoveSeries(true, 4, 0, &events));
  EXPECT_FALSE(dp.MoveSeries(true, 0, 5, &events));
  // Rows move backwards.
  ASSERT_TRUE(dp.MoveSeries(false, 4, 1, &events));
  EXPECT_EQ((std::vector<std::string>{"move columns 0 3", "move rows 4 1"}), events.log);

  // The column order (items are rows) follows row removal.
  CExtGridDataSortOrder byRows;
  byRows.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(1, true));
  byRows.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(2, true));
  byRows.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(5, false));
  ASSERT_TRUE(dp.SetSortOrder(byRows, true));
  ASSERT_TRUE(dp.RemoveRows(2, 2));
  EXPECT_EQ(4u, dp.GetRowCount());
  CExtGridDataSortOrder now;
  dp.GetSortOrder(now, true);
  ASSERT_EQ(2, now.GetCount());
  EXPECT_EQ(1, now.m_arrItems[0].m_nRowColNo);
  EXPECT_EQ(3, now.m_arrItems[1].m_nRowColNo);
  EXPECT_FALSE(now.m_arrItems[1].m_bAscending);
  EXPECT_FALSE(dp.RemoveRows(4, 1));
  EXPECT_FALSE(dp.RemoveRows(2, 3));
  // Removing every column empties the row order and the column table.
  CExtGridDataSortOrder byColumns;
  byColumns.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(3, true));
  ASSERT_TRUE(dp.SetSortOrder(byColumns, false));
  ASSERT_TRUE(dp.RemoveColumns(1, 1));
  dp.GetSortOrder(now, false);
  ASSERT_EQ(1, now.GetCount());
  EXPECT_EQ(2, now.m_arrItems[0].m_nRowColNo);
  ASSERT_TRUE(dp.RemoveColumns(0, 3));
  dp.GetSortOrder(now, false);
  EXPECT_TRUE(now.IsEmpty());
  EXPECT_EQ(0u, dp.GetColumnCount());
}

TEST(CExtGridDataProviderMemory, DefaultCellsIconsAndFonts) {
  CExtGridDataProviderMemory dp;
  dp.InsertColumns(0, 2);
  dp.InsertRows(0, 2);
  CExtGridCellEx def;
  def.SetLParam(7);
  EXPECT_FALSE(dp.SetColumnDefaultCell(1, NULL));
  ASSERT_TRUE(dp.SetColumnDefaultCell(1, &def));
  CExtGridCell* pStored = dp.GetColumnDefaultCell(1);
  ASSERT_NE(nullptr, pStored);
  EXPECT_NE(&def, pStored);
  EXPECT_EQ(&dp, pStored->GetDataProvider());
  EXPECT_TRUE(dp.SetColumnDefaultCell(1, pStored));
  EXPECT_EQ(pStored, dp.GetColumnDefaultCell(1));
  // Cells made from the default are clones of it.
  CExtGridCell* pCell = dp.GetCell(1, 0, NULL, true, true);
  ASSERT_NE(nullptr, pCell);
  EXPECT_NE(pStored, pCell);
  EXPECT_EQ(7, pCell->GetLParam());
  EXPECT_EQ(nullptr, dp.GetCell(0, 0, NULL, true, true));
  def.SetLParam(8);
  ASSERT_TRUE(dp.SetRowDefaultCell(1, &def));
  EXPECT_EQ(8, dp.GetCell(0, 1, NULL, true, false)->GetLParam());
  EXPECT_TRUE(dp.SetColumnDefaultCell(1, NULL));
  EXPECT_EQ(nullptr, dp.GetColumnDefaultCell(1));

  CExtCmdIcon icon;
  EXPECT_EQ(-1, dp.InsertIcon(NULL));
  EXPECT_EQ(0, dp.InsertIcon(&icon, -1));
  EXPECT_EQ(1, dp.InsertIcon(&icon, 9));
  EXPECT_EQ(0, dp.InsertIcon(&icon, 0));
  EXPECT_EQ(3, dp.GetIconCount());
  // A cell's icon index must lie within the list.
  pCell->SetIconIndex(3);
  EXPECT_EQ(nullptr, pCell->GetIcon());
  pCell->SetIconIndex(2);
  EXPECT_EQ(dp.GetIcon(2), pCell->GetIcon());
  EXPECT_EQ(0, dp.RemoveIcons(3, 1));
  EXPECT_EQ(3, dp.RemoveIcons(0, -1));
  EXPECT_EQ(0, dp.GetIconCount());

  HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  EXPECT_EQ(-1, dp.InsertFont(NULL));
  EXPECT_EQ(0, dp.InsertFont(hFont, -1, false));
  EXPECT_EQ(1, dp.InsertFont(hFont, -1, true));
  EXPECT_EQ(hFont, dp.GetFont(0));
  HFONT hCopy = dp.GetFont(1);
  EXPECT_NE(hFont, hCopy);
  pCell->SetFontIndex(1);
  EXPECT_EQ(hCopy, pCell->GetFont());
  EXPECT_EQ(2, dp.RemoveFonts(0, 5));
  // The copy was owned and is gone; the stock font was not.
  LOGFONT lf;
  EXPECT_EQ(0, ::GetObject(hCopy, sizeof(lf), &lf));
  EXPECT_NE(0, ::GetObject(hFont, sizeof(lf), &lf));
}

TEST(CExtGridDataProviderMemory, NothingIsLeftInItsAllocators) {
  CountingMalloc* pCells = CountingMalloc::Make(256);
  {
    CExtGridDataProviderMemory dp(NULL, pCells, NULL, 32);
    dp.InsertColumns(0, 5);
    dp.InsertRows(0, 300);
    for (ULONG c = 0; c < 5; ++c) {
      for (ULONG r = 0; r < 300; r += 2) {
        CExtGridCell* pCell = dp.GetCell(c, r, RUNTIME_CLASS(CExtGridCellStringDM));
        ASSERT_NE(nullptr, pCell);
        pCell->SetText("some text of this cell");
      }
    }
    CExtGridCellEx def;
    dp.SetColumnDefaultCell(0, &def);
    dp.SetRowDefaultCell(3, &def);
    EXPECT_EQ(5 * 150 * 2 + 2, pCells->items);  // cells and their texts
    ASSERT_TRUE(dp.RemoveRows(10, 50));
    ASSERT_TRUE(dp.RemoveColumns(4, 1));
    EXPECT_EQ(4 * 125 * 2 + 2, pCells->items);
  }
  EXPECT_EQ(0, pCells->items);
  pCells->HeapMinimize();
  EXPECT_EQ(0u, pCells->GetBlockCount());
  EXPECT_EQ(0u, pCells->Release());
}
