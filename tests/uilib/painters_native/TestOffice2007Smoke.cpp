// Every painter case of every Office 2007 look, with ordinary and boundary
// rectangles, into a 32-bpp surface: no crash, every device-context
// attribute restored, no GDI object left behind (tools/painter_cases).

#include "tools/painter_cases/PainterCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int LooksIn(const std::string& group) {
  int nLooks = 0;
  for (const painter_cases::Look& look : painter_cases::Looks()) nLooks += look.group == group ? 1 : 0;
  return nLooks;
}

}  // namespace

// One test per look, so that the looks run side by side when the program
// runs in shards.
class PainterSmokeTest : public ::testing::TestWithParam<int> {};

TEST_P(PainterSmokeTest, EveryCaseOfAnOffice2007Look) {
  const painter_cases::SmokeReport report = painter_cases::RunSmoke("office2007", GetParam());
  EXPECT_EQ(1, report.nLooks);
  EXPECT_GT(report.nCases, 0);
  std::string problems;
  for (const std::string& problem : report.problems) problems += problem + "\n";
  EXPECT_TRUE(report.problems.empty()) << report.problems.size() << " problems:\n" << problems;
}

TEST(PainterSmokeLooks, TheGroupHas7Looks) {
  EXPECT_EQ(7, LooksIn("office2007"));
}

INSTANTIATE_TEST_SUITE_P(Look, PainterSmokeTest, ::testing::Range(0, 7));
