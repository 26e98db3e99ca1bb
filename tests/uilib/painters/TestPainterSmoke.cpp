// Every painter case of every classic look, with ordinary and boundary
// rectangles, into a 32-bpp surface: no crash, every device-context
// attribute restored, no GDI object left behind. The cases are those of the
// gallery (tools/painter_cases).

#include "tools/painter_cases/PainterCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(PainterSmokeTest, EveryCaseOfEveryClassicLook) {
  const painter_cases::SmokeReport report = painter_cases::RunSmoke("classic");
  EXPECT_EQ(5, report.nLooks);
  EXPECT_GT(report.nCases, 0);
  std::string problems;
  for (const std::string& problem : report.problems) problems += problem + "\n";
  EXPECT_TRUE(report.problems.empty()) << report.problems.size() << " problems:\n" << problems;
}
