// Every text and glyph the painter cases draw in the native look and the
// Office 2007 looks is readable: at least 3 : 1 against the background under
// it, in every state, outside the parts a case declares disabled
// (tools/painter_cases/Legibility.h;
// the check itself is tested with the classic looks). The pairs still to
// mend are listed (LegibilityKnownNative.inc, LegibilityKnownOffice2007.inc):
// a pair that becomes unreadable fails, and so does a listed pair once it is
// mended, until it is taken off the list.

#include "tools/painter_cases/Legibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Changes(const painter_cases::LegibilityReport& report,
                    const std::vector<std::string>& known) {
  const std::vector<std::string> lines = painter_cases::CompareWithKnown(report, known);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST(LegibilityTest, EveryTextAndGlyphOfTheNativeLook) {
  const painter_cases::LegibilityReport report = painter_cases::RunLegibility("native");
  EXPECT_EQ(1, report.nLooks);
  EXPECT_GT(report.nMarks, 200);
  static const std::vector<std::string> kKnown = {
#include "tests/uilib/painters_native/LegibilityKnownNative.inc"
  };
  const std::string changes = Changes(report, kKnown);
  EXPECT_TRUE(changes.empty()) << changes;
}

// One test per look, so that the looks run side by side when the program
// runs in shards.
class Office2007LegibilityTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Look, Office2007LegibilityTest, ::testing::Range(0, 7));

TEST_P(Office2007LegibilityTest, EveryTextAndGlyphOfAnOffice2007Look) {
  const painter_cases::LegibilityReport report = painter_cases::RunLegibility("office2007", GetParam());
  EXPECT_EQ(1, report.nLooks);
  EXPECT_GT(report.nMarks, 100);
  static const std::vector<std::string> kKnown = {
#include "tests/uilib/painters_native/LegibilityKnownOffice2007.inc"
  };
  const std::string changes = Changes(report, kKnown);
  EXPECT_TRUE(changes.empty()) << changes;
}
