// The colour pages' card orders: the program's own generator reproduces the
// runtime's classic sequence from state 1, and the shuffle turns it into the
// same orders in every run.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CCardRandom.h"
#include "app/CColorPage.h"

namespace {

TEST(CardOrder, ThreeTestsOfARunShowTheKnownOrders) {
  // Pass 1 and pass 2 of the first, second and third test of a run.
  const int kExpected[6][8] = {
      {1, 3, 6, 4, 2, 0, 7, 5}, {4, 6, 7, 3, 2, 5, 0, 1},  // first
      {0, 5, 7, 4, 3, 6, 1, 2}, {4, 3, 6, 2, 0, 5, 1, 7},  // second, after "New test"
      {4, 2, 0, 6, 3, 7, 1, 5}, {1, 3, 7, 2, 0, 5, 4, 6},  // third
  };
  CCardRandom random;
  for (int nPage = 0; nPage < 6; ++nPage) {
    SCOPED_TRACE(nPage);
    int anOrder[CEightPage::kCards];
    CEightPage::ShuffleColours(random, anOrder);
    for (int nSlot = 0; nSlot < CEightPage::kCards; ++nSlot)
      EXPECT_EQ(kExpected[nPage][nSlot], anOrder[nSlot]) << "slot " << nSlot;
  }
}

TEST(CardOrder, TheFirstTestDrawsTwentySevenThenEighteenValues) {
  CCardRandom random, counter;
  int anOrder[CEightPage::kCards];
  auto drawsOf = [&]() {
    const unsigned int nTarget = (CEightPage::ShuffleColours(random, anOrder), random.GetState());
    int nDraws = 0;
    while (counter.GetState() != nTarget && nDraws < 1000) {
      counter.Next();
      ++nDraws;
    }
    return nDraws;
  };
  EXPECT_EQ(27, drawsOf());
  EXPECT_EQ(18, drawsOf());
}

TEST(CardOrder, TheSequenceIsTheRuntimesClassicOne) {
  // The first values from state 1, and the values stay in 0 to 0x7FFF.
  CCardRandom random;
  const int kFirst[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int nValue : kFirst) EXPECT_EQ(nValue, random.Next());
  // The values fill 0 to 0x7FFF: both ends are reached, and the top value
  // bit is set about half the time.
  int nMin = 0x7FFF, nMax = 0, nHigh = 0;
  for (int i = 0; i < 200000; ++i) {
    const int n = random.Next();
    ASSERT_TRUE(n >= 0 && n <= 0x7FFF) << n;
    nMin = std::min(nMin, n);
    nMax = std::max(nMax, n);
    nHigh += (n & 0x4000) != 0;
  }
  EXPECT_EQ(0, nMin);
  EXPECT_EQ(0x7FFF, nMax);
  EXPECT_NEAR(100000, nHigh, 2000);
}

}  // namespace
