#pragma once
// Whether what a painting says can be read: each text and glyph it draws
// against the background right under it. The marks are found by comparing a
// painting with the same painting without its texts or glyphs (Ink.h); each
// mark must reach a contrast ratio of at least kMinContrast between its ink
// and its background, the ratio of the web's accessibility rules (relative
// luminance of linear sRGB).

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace painter_cases {

const double kMinContrast = 3.0;

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour's relative luminance:
// 1 for equal colours, 21 for black and white.
double ContrastRatio(COLORREF clrA, COLORREF clrB);

// One text or glyph: pixels that differ between the two paintings, each
// within two pixels of another.
struct InkMark {
  RECT rc;           // the pixels' bounds
  int nPixels;
  COLORREF clrInk;   // the painting's pixel and the background under it, at
  COLORREF clrBack;  // the weakest pixel of the mark's strongest quarter
  double dContrast;  // between those two
};

// The marks of at least a few pixels (a dot or a lone corner pixel is none),
// comparing rows of cx 32-bit pixels: with and without the ink, and the
// painting with ink made a second time (pixels that differ between the two
// paintings with ink, a blinking caret or a running fade, are left out).
std::vector<InkMark> FindInkMarks(const DWORD* pWith, const DWORD* pWithAgain,
                                  const DWORD* pWithout, int cx, int cy);

// Every case of every look of a group (or of the group's look numbered nLook
// alone, counting from 0; disabled states excepted), its texts
// and its glyphs: a problem line names the look, the case, the state, the
// kind of mark and its two colours (its key), then the ratio and where the
// mark is.
struct LegibilityReport {
  int nLooks = 0;
  int nCases = 0;
  int nMarks = 0;  // marks measured
  std::vector<std::string> problems;
  std::set<std::string> keys;  // of the problems, each once
  std::vector<std::string> looks;  // the names of the looks run
};
LegibilityReport RunLegibility(const std::string& group, int nLook = -1);

// The pairs a run found compared with a list of known unreadable pairs that
// are still to mend: one line for each pair found that is not on the list
// (newly unreadable) and for each listed pair no longer found (mended, to
// be taken off the list, so that it cannot come back unnoticed). Listed
// pairs of looks the run did not paint are left out.
std::vector<std::string> CompareWithKnown(const LegibilityReport& report,
                                          const std::vector<std::string>& known);

}  // namespace painter_cases
