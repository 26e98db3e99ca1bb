// The contrast helper the painters use to keep a text or glyph readable on
// what is under it: an ink that reads is kept, one that does not is pulled,
// hue kept, just far enough towards black or white.

#include "uilib/painters/CExtColorContrast.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct InkCase {
  const char* pszName;
  COLORREF clrInk, clrBack;
  bool bDarker;  // the result is at most as light as the ink, channel by channel
};

const InkCase kCases[] = {
    {"shadow on white", RGB(166, 166, 166), RGB(255, 255, 255), true},
    {"shadow on grey 245", RGB(166, 166, 166), RGB(245, 245, 245), true},
    {"inactive caption text on grey 128", RGB(200, 200, 200), RGB(128, 128, 128), false},
    {"bluish grey on pale blue", RGB(140, 150, 180), RGB(191, 219, 255), true},
    {"white on the shadow: lightening cannot help", RGB(255, 255, 255), RGB(166, 166, 166), true},
};

bool AtMost(COLORREF a, COLORREF b) {
  return GetRValue(a) <= GetRValue(b) && GetGValue(a) <= GetGValue(b) && GetBValue(a) <= GetBValue(b);
}

}  // namespace

TEST(ColorContrastTest, ReadableInksAreKept) {
  const struct {
    COLORREF clrInk, clrBack;
  } kReadable[] = {{RGB(0, 0, 0), RGB(255, 255, 255)},
                   {RGB(109, 109, 109), RGB(255, 255, 255)},
                   {RGB(255, 255, 255), RGB(0, 84, 227)}};
  for (const auto& c : kReadable) {
    EXPECT_GE(CExtColorContrast::Ratio(c.clrInk, c.clrBack), CExtColorContrast::kMinReadable);
    EXPECT_EQ(c.clrInk, CExtColorContrast::ReadableInk(c.clrInk, c.clrBack));
  }
}

// Each unreadable ink comes out readable, moved in the right direction, and
// no further than it takes: half its move would not read.
TEST(ColorContrastTest, AnUnreadableInkMovesJustFarEnough) {
  for (const InkCase& c : kCases) {
    SCOPED_TRACE(c.pszName);
    ASSERT_LT(CExtColorContrast::Ratio(c.clrInk, c.clrBack), CExtColorContrast::kMinReadable);
    const COLORREF clr = CExtColorContrast::ReadableInk(c.clrInk, c.clrBack);
    EXPECT_GE(CExtColorContrast::Ratio(clr, c.clrBack), CExtColorContrast::kMinReadable);
    EXPECT_TRUE(c.bDarker ? AtMost(clr, c.clrInk) : AtMost(c.clrInk, clr));
    const COLORREF clrHalf =
        RGB((GetRValue(clr) + GetRValue(c.clrInk)) / 2, (GetGValue(clr) + GetGValue(c.clrInk)) / 2,
            (GetBValue(clr) + GetBValue(c.clrInk)) / 2);
    if (clrHalf != clr) {
      EXPECT_LT(CExtColorContrast::Ratio(clrHalf, c.clrBack), CExtColorContrast::kMinReadable);
    }
  }
}

// Darkening scales the channels together: a tinted ink keeps its hue.
TEST(ColorContrastTest, ADarkenedInkKeepsItsHue) {
  const COLORREF clr = CExtColorContrast::ReadableInk(RGB(120, 160, 200), RGB(250, 250, 250));
  EXPECT_LT(GetRValue(clr), GetGValue(clr));
  EXPECT_LT(GetGValue(clr), GetBValue(clr));
  EXPECT_NEAR(120.0 / 200.0, double(GetRValue(clr)) / GetBValue(clr), 0.03);
}

// A gradient band: the ink reads on both of its ends.
TEST(ColorContrastTest, AnInkForAGradientReadsOnBothEnds) {
  const COLORREF clrA = RGB(128, 128, 128), clrB = RGB(150, 150, 150);
  const COLORREF clr = CExtColorContrast::ReadableInk(RGB(200, 200, 200), clrA, clrB);
  EXPECT_GE(CExtColorContrast::Ratio(clr, clrA), CExtColorContrast::kMinReadable);
  EXPECT_GE(CExtColorContrast::Ratio(clr, clrB), CExtColorContrast::kMinReadable);
}

// A label asks for more than a text that must only be seen: each ink of the
// table reaches the label's ratio on its own and on a gradient's two ends, no
// further than it takes; the ink the plain ratio gives would not do.
TEST(ColorContrastTest, AnInkReachesTheRatioItIsAskedFor) {
  const double dLabel = CExtColorContrast::kMinLabel;
  for (const InkCase& c : kCases) {
    SCOPED_TRACE(c.pszName);
    const COLORREF clr = CExtColorContrast::ReadableInk(c.clrInk, c.clrBack, dLabel);
    EXPECT_GE(CExtColorContrast::Ratio(clr, c.clrBack), dLabel);
    EXPECT_LT(CExtColorContrast::Ratio(CExtColorContrast::ReadableInk(c.clrInk, c.clrBack), c.clrBack), dLabel);
    const COLORREF clrHalf =
        RGB((GetRValue(clr) + GetRValue(c.clrInk)) / 2, (GetGValue(clr) + GetGValue(c.clrInk)) / 2,
            (GetBValue(clr) + GetBValue(c.clrInk)) / 2);
    if (clrHalf != clr) {
      EXPECT_LT(CExtColorContrast::Ratio(clrHalf, c.clrBack), dLabel);
    }
    const COLORREF clrBand = CExtColorContrast::ReadableInk(c.clrInk, c.clrBack, c.clrBack, dLabel);
    EXPECT_GE(CExtColorContrast::Ratio(clrBand, c.clrBack), dLabel);
  }
}

// On a middle grey neither black nor white reaches a high ratio: the one that
// comes nearer, not whichever was tried first.
TEST(ColorContrastTest, ARatioNoInkReachesGivesTheNearerOfBlackAndWhite) {
  const COLORREF clrBack = RGB(110, 110, 110);
  ASSERT_LT(CExtColorContrast::Ratio(RGB(0, 0, 0), clrBack), CExtColorContrast::Ratio(RGB(255, 255, 255), clrBack));
  EXPECT_EQ(RGB(255, 255, 255), CExtColorContrast::ReadableInk(RGB(60, 60, 60), clrBack, 7.0));
}
