// The hit-test record as a value: emptiness, validity, area flags and the
// comparison that names "the same target".

#include "uilib/grid/CExtGridHitTestInfo.h"

#include <gtest/gtest.h>

namespace {

typedef CExtGridHitTestInfo HT;

HT Record(DWORD dwFlags, LONG nColumn, LONG nRow, CRect rcInner = CRect(0, 0, 10, 10)) {
  HT ht(CPoint(5, 5));
  ht.m_dwAreaFlags = dwFlags;
  ht.m_nColNo = nColumn;
  ht.m_nRowNo = nRow;
  ht.m_rcInner = rcInner;
  return ht;
}

TEST(GridHitTestInfo, EmptyingKeepsTheCellRectangleAndClearsTheRest) {
  HT ht = Record(HT::AREA_INNER | HT::EDGE_LEFT | HT::PART_BUTTON, 3, 4);
  ht.m_rcCell.SetRect(1, 2, 3, 4);
  ht.m_rcPart.SetRect(5, 6, 7, 8);
  ht.m_nPartIndex = 2;
  ht.m_nVisibleColNo = ht.m_nVisibleRowNo = 1;
  ht.EmptyAtPoint(7, 9);
  EXPECT_EQ(CPoint(7, 9), ht.m_ptClient);
  EXPECT_EQ(-1, ht.m_nColNo);
  EXPECT_EQ(-1, ht.m_nRowNo);
  EXPECT_EQ(-1, ht.m_nVisibleColNo);
  EXPECT_EQ(-1, ht.m_nVisibleRowNo);
  EXPECT_EQ(0u, ht.m_dwAreaFlags);
  EXPECT_TRUE(ht.m_rcInner.IsRectEmpty());
  EXPECT_TRUE(ht.m_rcPart.IsRectEmpty());
  EXPECT_EQ(-1, ht.m_nPartIndex);
  EXPECT_EQ(CRect(1, 2, 3, 4), ht.m_rcCell);
  EXPECT_TRUE(ht.IsEmpty());
  ht.Empty();
  EXPECT_EQ(CPoint(-1, -1), ht.m_ptClient);
}

TEST(GridHitTestInfo, CopyTakesAllTwentyFields) {
  HT a = Record(HT::OUTER_TOP | HT::EDGE_RIGHT | HT::DROP_AFTER, 2, 1, CRect(1, 1, 9, 9));
  a.m_nVisibleColNo = 6;
  a.m_nVisibleRowNo = 7;
  a.m_rcCell.SetRect(0, 0, 11, 11);
  a.m_rcPart.SetRect(2, 2, 4, 4);
  a.m_nPartIndex = 3;
  HT b;
  b = a;
  const HT c(a);
  for (const HT* p : {static_cast<const HT*>(&b), &c}) {
    EXPECT_EQ(0, memcmp(&a.m_ptClient, &p->m_ptClient, sizeof(LONG) * 20));
  }
  static_assert(sizeof(HT) == sizeof(LONG) * 20, "twenty 32-bit fields");
}

TEST(GridHitTestInfo, ValidityByArea) {
  const struct {
    const char* name;
    DWORD dwFlags;
    LONG nColumn, nRow;
    bool bInner, bOuter, bColumnSide;
  } kRows[] = {
      {"inner cell", HT::AREA_INNER, 3, 4, true, false, false},
      {"inner flag, column only", HT::AREA_INNER, 3, -1, false, false, false},
      {"inner flag, row only", HT::AREA_INNER, -1, 2, false, false, false},
      {"top outer cell: the column is the side index", HT::OUTER_TOP, 4, -1, false, true, false},
      {"bottom outer cell without a column", HT::OUTER_BOTTOM, -1, 0, false, false, false},
      {"left outer cell: the row is the side index", HT::OUTER_LEFT, -1, 5, false, true, true},
      {"right outer cell without a row", HT::OUTER_RIGHT, 2, -1, false, false, false},
      {"corner", HT::OUTER_TOP_LEFT, 1, 1, false, false, false},
      {"bottom-right corner", HT::OUTER_BOTTOM_RIGHT, 0, 0, false, false, false},
      {"nothing", 0, 1, 1, false, false, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const HT ht = Record(row.dwFlags, row.nColumn, row.nRow);
    EXPECT_EQ(row.bInner, ht.IsValidInnerCell());
    bool bColumnSide = !row.bColumnSide;
    EXPECT_EQ(row.bOuter, ht.IsValidOuterCell(&bColumnSide));
    if (row.bOuter) {
      EXPECT_EQ(row.bColumnSide, bColumnSide);
    }
    EXPECT_EQ(!(row.bInner || row.bOuter), ht.IsEmpty());
    EXPECT_TRUE(ht.IsValidOuterCell(NULL) == row.bOuter);
  }
}

TEST(GridHitTestInfo, AreaFlagsAndTypes) {
  const struct {
    INT nColType, nRowType;
    DWORD dwFlags;
  } kRows[] = {
      {0, 0, 0x200}, {-1, 1, 0x106}, {-1, 0, 0x104}, {1, 0, 0x108},  {0, -1, 0x101},
      {0, 1, 0x102}, {-1, -1, 0x105}, {1, -1, 0x109}, {1, 1, 0x10A},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.nColType << ", " << row.nRowType);
    EXPECT_EQ(row.dwFlags, HT::GetAreaFlags(row.nColType, row.nRowType));
    const HT ht = Record(row.dwFlags, 0, 0);
    EXPECT_EQ(row.nColType, ht.GetColumnType());
    EXPECT_EQ(row.nRowType, ht.GetRowType());
  }
}

TEST(GridHitTestInfo, RectangleValidityStrictAndLenient) {
  const struct {
    CRect rc;
    bool bStrict, bLenient;
  } kRows[] = {
      {CRect(0, 0, 5, 5), true, true},
      {CRect(3, 3, 3, 8), false, true},
      {CRect(3, 3, 8, 3), false, true},
      {CRect(5, 0, 4, 5), false, false},
      {CRect(0, 5, 5, 4), false, false},
  };
  for (const auto& row : kRows) {
    HT ht;
    ht.m_rcInner = row.rc;
    EXPECT_EQ(row.bStrict, ht.IsRectValid(true)) << row.rc.left << "," << row.rc.top;
    EXPECT_EQ(row.bLenient, ht.IsRectValid(false)) << row.rc.left << "," << row.rc.top;
  }
}

TEST(GridHitTestInfo, OuterCellsOfOneSeriesAreOneTarget) {
  // Two hits in the first and the second top outer row above column 2.
  HT first = Record(HT::OUTER_TOP, 2, 0), second = Record(HT::OUTER_TOP, 2, 1);
  EXPECT_TRUE(HT::CompareRecords(first, second, true, true, true));
  second.m_dwAreaFlags |= HT::DROP_AFTER;
  EXPECT_TRUE(HT::CompareRecords(first, second, true, true, false));
  EXPECT_FALSE(HT::CompareRecords(first, second, true, true, true));
  EXPECT_FALSE(first.IsEqual(second, false, false, true));
  // Another column, or the bottom side, is another target.
  EXPECT_FALSE(HT::CompareRecords(first, Record(HT::OUTER_TOP, 3, 0), false, false, false));
  EXPECT_FALSE(HT::CompareRecords(first, Record(HT::OUTER_BOTTOM, 2, 0), false, false, false));
  // Left outer cells compare their rows only.
  EXPECT_TRUE(HT::CompareRecords(Record(HT::OUTER_LEFT, 0, 5), Record(HT::OUTER_LEFT, 1, 5),
                                 false, false, false));
  EXPECT_FALSE(HT::CompareRecords(Record(HT::OUTER_LEFT, 0, 5), Record(HT::OUTER_LEFT, 0, 6),
                                  false, false, false));
  // A corner is never the same target as anything.
  EXPECT_FALSE(HT::CompareRecords(Record(HT::OUTER_TOP_LEFT, -1, -1),
                                  Record(HT::OUTER_TOP_LEFT, -1, -1), false, false, false));
}

TEST(GridHitTestInfo, InnerCellsCompareIndexesAndOptionallyRectangles) {
  const HT a = Record(HT::AREA_INNER, 1, 2, CRect(0, 0, 10, 10));
  EXPECT_TRUE(HT::CompareRecords(a, Record(HT::AREA_INNER | HT::EDGE_LEFT, 1, 2), true, true,
                                 true));
  EXPECT_FALSE(HT::CompareRecords(a, Record(HT::AREA_INNER, 2, 2), false, false, false));
  const HT moved = Record(HT::AREA_INNER, 1, 2, CRect(5, 0, 15, 10));
  EXPECT_TRUE(HT::CompareRecords(a, moved, false, false, false));
  EXPECT_FALSE(HT::CompareRecords(a, moved, true, false, false));
  // Required non-empty: an empty inner rectangle never matches.
  const HT flat = Record(HT::AREA_INNER, 1, 2, CRect(0, 0, 0, 10));
  EXPECT_TRUE(HT::CompareRecords(flat, flat, true, false, false));
  EXPECT_FALSE(HT::CompareRecords(flat, flat, true, true, false));
  // An inner and an outer record differ even with equal indexes.
  EXPECT_FALSE(HT::CompareRecords(a, Record(HT::OUTER_LEFT, 1, 2), false, false, false));
}

}  // namespace
