// Every painter case of every Office 2007 look, with ordinary and boundary
// rectangles, into a 32-bpp surface: no crash, every device-context
// attribute restored, no GDI object left behind (tools/painter_cases).

#include "tools/painter_cases/PainterCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(PainterSmokeTest, EveryCaseOfEveryOffice2007Look) {
  const painter_cases::SmokeReport report = painter_cases::RunSmoke("office2007");
  EXPECT_EQ(7, report.nLooks);
  EXPECT_GT(report.nCases, 0);
  std::string problems;
  for (const std::string& problem : report.problems) problems += problem + "\n";
  EXPECT_TRUE(report.problems.empty()) << report.problems.size() << " problems:\n" << problems;
}
