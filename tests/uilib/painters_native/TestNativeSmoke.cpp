// Every painter case in the native look, with ordinary and boundary
// rectangles, into a 32-bpp surface, once under the platform's visual style
// and once with themed drawing off: no crash, every device-context attribute
// restored, no GDI object left behind.

#include "tools/painter_cases/PainterCases.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Problems(const painter_cases::SmokeReport& report) {
  std::string problems;
  for (const std::string& problem : report.problems) problems += problem + "\n";
  return problems;
}

}  // namespace

TEST(NativeSmokeTest, EveryCaseUnderTheVisualStyleAndWithout) {
  CExtThemeApiTable& themes = g_PaintManagerHolder.m_UxTheme;
  ASSERT_TRUE(themes.IsThemingUsable(true));
  painter_cases::SmokeReport report = painter_cases::RunSmoke("native");
  EXPECT_EQ(1, report.nLooks);
  EXPECT_GT(report.nCases, 0);
  EXPECT_TRUE(report.problems.empty()) << Problems(report);

  const DWORD dwProperties = themes.m_pfnGetThemeAppProperties();
  themes.m_pfnSetThemeAppProperties(0);
  report = painter_cases::RunSmoke("native");
  themes.m_pfnSetThemeAppProperties(dwProperties);
  EXPECT_TRUE(report.problems.empty()) << Problems(report);
}
