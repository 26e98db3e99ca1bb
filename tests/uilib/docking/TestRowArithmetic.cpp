// The arithmetic of dock rows and of containers, on sizes only: spreading a
// row's length, overflow, splitters and row resizing, room for a bar coming
// back, and the sharing of a container's area.
#include "uilib/docking/CExtBarRowMath.h"
#include "uilib/docking/CExtDockBar.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
std::vector<int> Lengths(const std::vector<BarRowMath::Bar>& bars) {
  std::vector<int> v;
  for (const auto& b : bars) v.push_back(b.nLength);
  return v;
}
BarRowMath::Bar Resizable(int nLength, int nMin = 30) { return {nLength, nMin, true}; }
BarRowMath::Bar Fixed(int nLength) { return {nLength, 0, false}; }
}  // namespace

TEST(BarRowMath, SpreadingFillsTheRowOnePixelPerBarInTurn) {
  const struct {
    const char* name;
    std::vector<BarRowMath::Bar> bars;
    int nAvail;
    std::vector<int> expected;
  } kRows[] = {
      {"three equal bars grow alike", {Resizable(100), Resizable(100), Resizable(100)}, 600,
       {200, 200, 200}},
      {"an odd pixel goes to the first", {Resizable(100), Resizable(100), Resizable(100)}, 601,
       {201, 200, 200}},
      {"a minimised bar keeps its minimum", {Resizable(100), Resizable(30), Resizable(100)}, 600,
       {285, 30, 285}},
      {"shrinking stops at the minimum", {Resizable(100), Resizable(40)}, 80, {50, 30}},
      {"a tool bar keeps its extent", {Resizable(100), Fixed(50), Resizable(100)}, 450,
       {200, 50, 200}},
      {"all minimised: the last takes it all", {Resizable(30), Resizable(30)}, 200, {30, 170}},
  };
  for (auto row : kRows) {
    SCOPED_TRACE(row.name);
    BarRowMath::SpreadLength(row.bars, row.nAvail);
    EXPECT_EQ(row.expected, Lengths(row.bars));
  }
}

TEST(BarRowMath, OverflowIsFoundOnMinimumLengthsFromTwoBorders) {
  // Minimums 30 + 30 + a 40-pixel tool bar, with the 2-pixel start: 102.
  std::vector<BarRowMath::Bar> bars = {Resizable(10), Resizable(50), Fixed(40)};
  EXPECT_EQ(-1, BarRowMath::FindOverflow(bars, 102, 2)) << "the row that just fits";
  EXPECT_EQ(30, bars[0].nLength) << "a length below the minimum is raised to it";
  EXPECT_EQ(2, BarRowMath::FindOverflow(bars, 101, 2)) << "one pixel less: the tool bar wraps";
  EXPECT_EQ(1, BarRowMath::FindOverflow(bars, 61, 2));
}

TEST(BarRowMath, SplittersAndRowsHandPixelsToTheirNeighbours) {
  // Resizing the first of two rows by +20 thins the second by 20.
  EXPECT_EQ(80, BarRowMath::NeighbourAfterRowResize(100, 120, 140));
  const struct {
    const char* name;
    int nBar, nNeighbour, v;
    int nBarAfter, nNeighbourAfter;
  } kRows[] = {
      {"towards the neighbour", 100, 100, 30, 70, 130},
      {"into the neighbour", 100, 100, -50, 150, 50},
      {"the neighbour stops at its minimum, the rest goes back", 100, 100, -90, 160, 40},
      {"the bar stops at its minimum", 100, 100, 90, 40, 190},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    BarRowMath::Bar bar = Resizable(row.nBar, 40), neighbour = Resizable(row.nNeighbour, 40);
    BarRowMath::MoveSplitter(bar, neighbour, row.v);
    EXPECT_EQ(row.nBarAfter, bar.nLength);
    EXPECT_EQ(row.nNeighbourAfter, neighbour.nLength);
  }
  // Halves of an odd resizer: the leading one rounds down, both make the whole.
  EXPECT_EQ(1, BarRowMath::LeadingHalf(3));
  EXPECT_EQ(2, BarRowMath::TrailingHalf(3));
  EXPECT_EQ(4, BarRowMath::LeadingHalf(4) + BarRowMath::TrailingHalf(4));
}

TEST(BarRowMath, ABarComingBackTakesItsLengthInTurn) {
  std::vector<BarRowMath::Bar> bars = {Resizable(200, 40), Resizable(45, 40)};
  EXPECT_EQ(0, BarRowMath::TakeInTurn(bars, 60));
  EXPECT_EQ((std::vector<int>{145, 40}), Lengths(bars)) << "55 from the first, 5 from the second";
  std::vector<BarRowMath::Bar> tight = {Resizable(45, 40), Resizable(42, 40)};
  EXPECT_EQ(3, BarRowMath::TakeInTurn(tight, 10)) << "what the row cannot give is left";
}

namespace {
DynLayout::Row RowOf(std::vector<int> lengths, int nMinAlong = 10, int nExtent = 50,
                     int nMinExtent = 20) {
  DynLayout::Row row;
  row.nExtent = nExtent;
  row.nMinExtent = nMinExtent;
  for (int n : lengths) row.bars.push_back({n, nExtent, nMinAlong, nMinExtent, false});
  return row;
}
std::vector<int> Along(const DynLayout::Row& row) {
  std::vector<int> v;
  for (const auto& b : row.bars) v.push_back(b.nAlong);
  return v;
}
}  // namespace

TEST(DynLayout, ARowSharesAChangeOnePixelPerBarInTurn) {
  const struct {
    const char* name;
    bool bFirstFlagged;
    int nTarget;
    std::vector<int> expected;
    int nLeft;
  } kRows[] = {
      {"7 pixels less: 3, 2, 2", false, 293, {97, 98, 98}, 0},
      {"a bar just shown keeps its size: 4 and 3", true, 293, {100, 96, 97}, 0},
      {"10 less with a bar just shown: 4 each, 2 left", true, 290, {100, 96, 96}, 2},
      {"growing", false, 305, {102, 102, 101}, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DynLayout::Row r = RowOf({100, 100, 100});
    r.bars[0].bResetPending = row.bFirstFlagged;
    EXPECT_EQ(row.nLeft, DynLayout::DistributeAlong(r, row.nTarget));
    EXPECT_EQ(row.expected, Along(r));
    for (const auto& b : r.bars) EXPECT_FALSE(b.bResetPending) << "no bar stays flagged";
  }
  DynLayout::Row atMin = RowOf({12, 11}, 10);
  EXPECT_EQ(1, DynLayout::DistributeAlong(atMin, 19)) << "never below a bar's minimum";
  EXPECT_EQ((std::vector<int>{10, 10}), Along(atMin));
}

TEST(DynLayout, RowsShareAChangeAcrossThemOnePixelPerRowInTurn) {
  std::vector<DynLayout::Row> rows = {RowOf({100}, 10, 50), RowOf({100}, 10, 50)};
  EXPECT_EQ(0, DynLayout::DistributeAcross(rows, 103));
  EXPECT_EQ(52, rows[0].nExtent);
  EXPECT_EQ(51, rows[1].nExtent);
  EXPECT_EQ(52, rows[0].bars[0].nAcross);
  std::vector<DynLayout::Row> shrinking = {RowOf({100}, 10, 25, 20), RowOf({100}, 10, 50, 20)};
  EXPECT_EQ(0, DynLayout::DistributeAcross(shrinking, 50));
  EXPECT_EQ(20, shrinking[0].nExtent) << "a row stops at its minimum";
  EXPECT_EQ(30, shrinking[1].nExtent);
  EXPECT_EQ(5, DynLayout::DistributeAcross(shrinking, 35)) << "every row at its minimum";
}
