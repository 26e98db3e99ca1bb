// Every text and glyph the painter cases draw in the classic looks is
// readable: at least 3 : 1 against the background under it, in every state,
// outside the parts a case declares disabled. The
// marks are found by painting each case with and without its texts and
// glyphs (tools/painter_cases/Legibility.h). The pairs still to mend are
// listed (LegibilityKnownClassic.inc): a pair that becomes unreadable fails,
// and so does a listed pair once it is mended, until it is taken off the
// list.

#include "tools/painter_cases/Ink.h"
#include "tools/painter_cases/Legibility.h"
#include "tools/painter_cases/PainterCases.h"

#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using painter_cases::ContrastRatio;

std::vector<DWORD> Pixels(const painter_cases::Surface& surface) {
  const DWORD* pBits = static_cast<const DWORD*>(surface.bits());
  return std::vector<DWORD>(pBits, pBits + surface.width() * surface.height());
}

// A word and a pixel glyph on a face, painted as a painter would.
std::vector<DWORD> PaintWordAndGlyph(COLORREF clrFace, COLORREF clrInk, int nLeftOut) {
  painter_cases::Surface surface(80, 24);
  painter_cases::InkLeftOut leftOut(nLeftOut);
  CDC& dc = surface.dc();
  dc.FillSolidRect(0, 0, 80, 24, clrFace);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(clrInk);
  CRect rc(2, 2, 50, 22);
  dc.DrawText(_T("Today"), -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  for (int i = 0; i < 7; ++i) {
    ::SetPixelV(dc.GetSafeHdc(), 60 + i, 8 + i, clrInk);
    ::SetPixelV(dc.GetSafeHdc(), 66 - i, 8 + i, clrInk);
  }
  ::GdiFlush();
  return Pixels(surface);
}

}  // namespace

TEST(LegibilityTest, ContrastRatioFollowsRelativeLuminance) {
  EXPECT_NEAR(21.0, ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 1e-9);
  EXPECT_NEAR(1.0, ContrastRatio(RGB(90, 120, 200), RGB(90, 120, 200)), 1e-9);
  EXPECT_NEAR(ContrastRatio(RGB(255, 255, 255), RGB(247, 247, 247)),
              ContrastRatio(RGB(247, 247, 247), RGB(255, 255, 255)), 1e-12);
  // White on grey 247 and white on a mid grey: the first is what a person
  // cannot read, the second is the rules' threshold region.
  EXPECT_LT(ContrastRatio(RGB(255, 255, 255), RGB(247, 247, 247)), 1.1);
  EXPECT_NEAR(4.54, ContrastRatio(RGB(255, 255, 255), RGB(118, 118, 118)), 0.01);
}

// The check finds a white word and a white glyph on a light face too faint,
// and the same in black readable: each mark separately, with its colours.
TEST(LegibilityTest, TheMarksOfAWordAndAGlyphAreFoundAndMeasured) {
  const COLORREF clrFace = RGB(240, 240, 240);
  for (const COLORREF clrInk : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
    const std::vector<DWORD> with = PaintWordAndGlyph(clrFace, clrInk, 0);
    const std::vector<DWORD> again = PaintWordAndGlyph(clrFace, clrInk, 0);
    const std::vector<DWORD> noText =
        PaintWordAndGlyph(clrFace, clrInk, painter_cases::kInkTexts);
    const std::vector<DWORD> noGlyph =
        PaintWordAndGlyph(clrFace, clrInk, painter_cases::kInkGlyphs);
    const std::vector<painter_cases::InkMark> texts =
        painter_cases::FindInkMarks(with.data(), again.data(), noText.data(), 80, 24);
    const std::vector<painter_cases::InkMark> glyphs =
        painter_cases::FindInkMarks(with.data(), again.data(), noGlyph.data(), 80, 24);
    ASSERT_EQ(1u, texts.size()) << "the word is one mark";
    ASSERT_EQ(1u, glyphs.size()) << "the cross is one mark";
    EXPECT_LT(texts[0].rc.right, 52);
    EXPECT_GE(glyphs[0].rc.left, 60);
    EXPECT_EQ(clrInk, glyphs[0].clrInk);
    EXPECT_EQ(clrFace, glyphs[0].clrBack);
    EXPECT_EQ(clrFace, texts[0].clrBack);
    const bool bReadable = clrInk == RGB(0, 0, 0);
    EXPECT_EQ(bReadable, texts[0].dContrast >= painter_cases::kMinContrast);
    EXPECT_EQ(bReadable, glyphs[0].dContrast >= painter_cases::kMinContrast);
  }
}

namespace {

// Where each problem line's mark starts, across the case.
std::vector<long> MarkLefts(const painter_cases::LegibilityReport& report) {
  std::vector<long> lefts;
  for (const std::string& problem : report.problems) {
    long nLeft = -1, nTop = -1;
    const size_t nAt = problem.rfind(" at (");
    if (nAt != std::string::npos) std::sscanf(problem.c_str() + nAt, " at (%ld,%ld)", &nLeft, &nTop);
    lefts.push_back(nLeft);
  }
  return lefts;
}

}  // namespace

// A case of two menu-like items side by side, both drawn in the disabled
// grey on a light face. Only what the case declares disabled is excepted:
// the enabled item in that grey still fails, the declared one does not, and
// a declared part that covers only half of a word excepts nothing of it. A
// state named disabled excepts nothing by its name.
TEST(LegibilityTest, OnlyThePartsACaseDeclaresDisabledAreExcepted) {
  const painter_cases::Look* pLook = NULL;
  for (const painter_cases::Look& look : painter_cases::Looks())
    if (look.group == "classic" && pLook == NULL) pLook = &look;
  ASSERT_TRUE(pLook != NULL);
  CExtPaintManager* pPM = painter_cases::Install(*pLook);
  ASSERT_TRUE(pPM != NULL);
  const COLORREF clrGrey = RGB(0xA6, 0xA6, 0xA6);
  const int kHalf = 80;
  enum Declared { kNone, kSecondItem, kHalfOfSecondWord };
  const struct {
    const char* pszState;
    Declared declared;
    std::vector<bool> failsInHalf;  // [0] the enabled item, [1] the other
  } kRows[] = {
      {"normal", kNone, {true, true}},
      {"normal", kSecondItem, {true, false}},
      {"normal", kHalfOfSecondWord, {true, true}},
      {"disabled", kNone, {true, true}},
      {"second item disabled", kSecondItem, {true, false}},
  };
  for (const auto& row : kRows) {
    const Declared declared = row.declared;
    const painter_cases::Case fixture{
        "Fixture", "two items", "DrawText", {row.pszState}, CSize(2 * kHalf, 24),
        [=](const painter_cases::Paint& p) {
          p.dc.FillSolidRect(&p.rc, RGB(245, 245, 245));
          p.dc.SetBkMode(TRANSPARENT);
          p.dc.SetTextColor(clrGrey);
          CRect rcFirst(p.rc.left, p.rc.top, p.rc.left + kHalf, p.rc.bottom);
          CRect rcSecond(p.rc.left + kHalf, p.rc.top, p.rc.right, p.rc.bottom);
          const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
          p.dc.DrawText(_T("Open"), -1, &rcFirst, nFormat);
          p.dc.DrawText(_T("Save"), -1, &rcSecond, nFormat);
          if (declared == kSecondItem) p.DisabledPart(rcSecond);
          if (declared == kHalfOfSecondWord)
            p.DisabledPart(CRect(rcSecond.left, rcSecond.top, rcSecond.CenterPoint().x,
                                 rcSecond.bottom));
        }};
    painter_cases::LegibilityReport report;
    painter_cases::MeasureCase(*pPM, "Fixture look", fixture, report);
    std::string text;
    for (const std::string& problem : report.problems) text += problem + "\n";
    SCOPED_TRACE(text);
    bool bFailsInHalf[2] = {false, false};
    for (const long nLeft : MarkLefts(report)) {
      ASSERT_GE(nLeft, 0);
      bFailsInHalf[nLeft < kHalf ? 0 : 1] = true;
    }
    EXPECT_EQ(row.failsInHalf[0], bFailsInHalf[0]) << "the enabled item, declared " << declared << " in " << row.pszState;
    EXPECT_EQ(row.failsInHalf[1], bFailsInHalf[1]) << "the other item, declared " << declared << " in " << row.pszState;
    for (const std::string& problem : report.problems)
      EXPECT_NE(std::string::npos, problem.find(": text #A6A6A6 on #F5F5F5")) << problem;
  }
  g_PaintManagerHolder.SelectPainter(NULL);
}

// One test per look, so that the looks run side by side when the program
// runs in shards.
class ClassicLegibilityTest : public ::testing::TestWithParam<int> {};

TEST_P(ClassicLegibilityTest, EveryTextAndGlyphOfAClassicLook) {
  const painter_cases::LegibilityReport report = painter_cases::RunLegibility("classic", GetParam());
  EXPECT_EQ(1, report.nLooks);
  EXPECT_GT(report.nMarks, 100);
  static const std::vector<std::string> kKnown = {
#include "tests/uilib/painters/LegibilityKnownClassic.inc"
  };
  const std::vector<std::string> lines = painter_cases::CompareWithKnown(report, kKnown);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_TRUE(lines.empty()) << lines.size() << " changes:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Look, ClassicLegibilityTest, ::testing::Range(0, 5));
