// Running totals of extents: the totals, offsets and visible rows they give
// against plain sums of every extent, after random extent changes, inserts,
// removals and sorts.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

LONGLONG PlainSum(const std::vector<LONG>& extents, size_t nCount) {
  LONGLONG n = 0;
  for (size_t i = 0; i < nCount; ++i) n += extents[i];
  return n;
}

LONG PlainCountBelow(const std::vector<LONG>& extents, LONGLONG nOffset, bool bOrEqual) {
  LONG k = 0;
  for (size_t i = 1; i <= extents.size(); ++i) {
    const LONGLONG s = PlainSum(extents, i);
    if (bOrEqual ? s <= nOffset : s < nOffset) k = LONG(i);
  }
  return k;
}

TEST(GridExtentSums, TotalsAndSearchesMatchPlainSums) {
  const struct {
    const char* name;
    LONG nCount;
    LONG nMaxExtent;  // extents 0 .. nMaxExtent
  } kCases[] = {{"one", 1, 30}, {"power of two", 64, 30}, {"odd", 77, 4},
                {"zeros mostly", 50, 1}, {"wide", 129, 0x7FFF}};
  std::mt19937 random(7);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<LONG> extents(size_t(c.nCount));
    for (LONG& n : extents) n = LONG(random() % unsigned(c.nMaxExtent + 1));
    CExtGridExtentSums sums;
    ASSERT_TRUE(sums.Build(c.nCount, [&](LONG i) { return extents[size_t(i)]; }));
    EXPECT_TRUE(sums.IsCurrent(c.nCount));
    EXPECT_FALSE(sums.IsCurrent(c.nCount + 1));
    for (int nRound = 0; nRound < 4; ++nRound) {
      for (LONG k = 0; k <= c.nCount; ++k) ASSERT_EQ(PlainSum(extents, size_t(k)), sums.Sum(k)) << k;
      const LONGLONG nTotal = PlainSum(extents, extents.size());
      for (LONGLONG nOffset : {LONGLONG(-1), LONGLONG(0), LONGLONG(1), nTotal / 3, nTotal / 2, nTotal - 1, nTotal,
                               nTotal + 1, LONGLONG(random() % unsigned(nTotal + 2))}) {
        EXPECT_EQ(PlainCountBelow(extents, nOffset, false), sums.CountBelow(nOffset, false)) << nOffset;
        EXPECT_EQ(PlainCountBelow(extents, nOffset, true), sums.CountBelow(nOffset, true)) << nOffset;
      }
      // Some extents change in place; the totals stay current.
      for (int i = 0; i < 5; ++i) {
        const LONG nIndex = LONG(random() % unsigned(c.nCount));
        extents[size_t(nIndex)] = LONG(random() % unsigned(c.nMaxExtent + 1));
        sums.Update(nIndex, extents[size_t(nIndex)], true);
      }
      EXPECT_TRUE(sums.IsCurrent(c.nCount));
    }
    // Any change elsewhere marks them stale; a negative extent is reported.
    CExtGridExtentSums::Touch();
    EXPECT_FALSE(sums.IsCurrent(c.nCount));
    extents[0] = -3;
    ASSERT_TRUE(sums.Build(c.nCount, [&](LONG i) { return extents[size_t(i)]; }));
    EXPECT_TRUE(sums.HasNegative());
    EXPECT_EQ(PlainSum(extents, extents.size()), sums.Total());
  }
}

// A grid window whose rows scroll by pixel and take their heights from the
// cells of a left header column.
class GridWndExtentSums : public testing::Test {
 protected:
  CGridHost m_host{false};
  CExtGridWnd m_grid;
  std::mt19937 m_random{11};

  void SetUp() override {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 300, 240, SIW::SCROLL_TYPE_PIXEL | (SIW::SCROLL_TYPE_PIXEL << 2)));
    m_grid.SetColumnCount(2, false);
    m_grid.SetRowCount(300, false);
    m_grid.SetOuterColumnCountLeft(1, false);
    m_grid.SetOuterRowCountTop(1, false);
    CExtGridCellHeader header;
    m_grid.SetCellRange(0, 0, &header, 2, 1, 0, -1, false);
    for (LONG r = 0; r < 300; ++r) {
      header.SetExtent(LONG(m_random() % 40), 0);
      m_grid.SetCellRange(0, r, &header, 1, 1, -1, 0, false);
      CExtGridCellStringDM cell;
      cell.SetText(("k" + std::to_string(m_random() % 1000)).c_str());
      m_grid.SetCellRange(0, r, &cell, 1, 1, 0, 0, false);
    }
    m_grid.UpdateScrollBars();
  }

  std::vector<LONG> PlainExtents() {
    std::vector<LONG> extents;
    for (LONG r = 0; r < m_grid.GetRowCount(); ++r) extents.push_back(m_grid.GetRowExtent(r, NULL, NULL));
    return extents;
  }

  // The visible rows as the walk from the first row finds them.
  void PlainVisibleRange(const std::vector<LONG>& extents, LONG& nFirst, LONG& nLast, LONG& nStart) {
    const CRect rcView = m_grid.GetViewRect();
    const LONGLONG p = m_grid.GetScrollPosition().y, nEnd = p + rcView.Height();
    nFirst = 0, nLast = -1, nStart = rcView.top;
    LONGLONG a = 0;
    bool bAny = false;
    for (size_t i = 0; i < extents.size(); ++i) {
      const LONGLONG b = a + extents[i];
      if ((a >= p && a <= nEnd) || (b >= p && b <= nEnd) || (a <= p && b >= nEnd)) {
        if (!bAny) nFirst = LONG(i), nStart = LONG(a + rcView.top - p), bAny = true;
        nLast = LONG(i);
      } else if (bAny) {
        break;
      }
      a = b;
    }
  }

  void ExpectPlainResults(const char* step) {
    SCOPED_TRACE(step);
    const std::vector<LONG> extents = PlainExtents();
    const LONG nCount = LONG(extents.size());
    EXPECT_EQ(PlainSum(extents, extents.size()), m_grid.GetScrollTotalSize().cy);
    for (LONG k : {LONG(0), LONG(1), nCount / 2, nCount - 1, nCount})
      EXPECT_EQ(PlainSum(extents, size_t(k)), m_grid.CalcRowsExtent(k)) << k;
    const LONG nTotal = LONG(PlainSum(extents, extents.size()));
    for (LONG nTarget : {LONG(0), nTotal / 4, nTotal / 2, nTotal - 1, LONG(m_random() % unsigned(nTotal + 1))}) {
      m_grid.ScrollByOffset(0, nTarget - m_grid.GetScrollPosition().y, true);
      LONG nFirst = 0, nLast = 0, nStart = 0, nPlainFirst = 0, nPlainLast = 0, nPlainStart = 0;
      m_grid.CalcVisibleRowRange(nFirst, nLast, nStart);
      PlainVisibleRange(extents, nPlainFirst, nPlainLast, nPlainStart);
      EXPECT_EQ(nPlainFirst, nFirst) << "at " << m_grid.GetScrollPosition().y;
      EXPECT_EQ(nPlainLast, nLast) << "at " << m_grid.GetScrollPosition().y;
      EXPECT_EQ(nPlainStart, nStart) << "at " << m_grid.GetScrollPosition().y;
    }
  }
};

TEST_F(GridWndExtentSums, EveryChangeGivesThePlainSums) {
  ExpectPlainResults("built");
  for (int nRound = 0; nRound < 6; ++nRound) {
    // A header cell's extent set directly, as a program would.
    CExtGridCell* pHeader = m_grid.GetCell(0, LONG(m_random() % unsigned(m_grid.GetRowCount())), -1, 0);
    if (pHeader != NULL) pHeader->SetExtent(LONG(m_random() % 50), 0);
    ExpectPlainResults("a cell's extent");
    // The grid's own resize of one row.
    m_grid.ApplySeriesExtent(false, LONG(m_random() % unsigned(m_grid.GetRowCount())), 3 + LONG(m_random() % 60));
    ExpectPlainResults("a resized row");
    // Rows without cells (default height) inserted, and rows removed.
    ASSERT_TRUE(m_grid.InsertRows(LONG(m_random() % unsigned(m_grid.GetRowCount())), 7, false));
    ExpectPlainResults("inserted rows");
    ASSERT_EQ(5, m_grid.RemoveRows(LONG(m_random() % unsigned(m_grid.GetRowCount() - 5)), 5, false));
    ExpectPlainResults("removed rows");
    // Rows sorted take their heights along.
    CExtGridDataSortOrder order;
    order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, nRound % 2 == 0));
    ASSERT_TRUE(m_grid.ApplySortOrder(false, order, false, false, false));
    ExpectPlainResults("sorted rows");
  }
  // Zero-height rows at the ends and a new default height.
  CExtGridCellHeader header;
  header.SetExtent(0, 0);
  m_grid.SetCellRange(0, 0, &header, 1, 1, -1, 0, false);
  m_grid.SetCellRange(0, m_grid.GetRowCount() - 1, &header, 1, 1, -1, 0, false);
  m_grid.SetDefaultRowHeight(33, false);
  ExpectPlainResults("zero rows and a new default");
}

}  // namespace
