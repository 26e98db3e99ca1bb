#pragma once
// The marks of a painting's ink and whether each can be read: the pixels
// that differ between a painting with its texts or glyphs and the same
// painting without them (Ink.h) are grouped into marks, and each mark must
// reach a contrast ratio of at least kMinContrast between its ink and the
// background under it, the ratio of the web's accessibility rules (relative
// luminance of linear sRGB).

#include <windows.h>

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
// A mark that lies wholly inside the rectangles of excepted (the parts a
// case draws disabled) is left out; one that reaches beyond them counts.
std::vector<InkMark> FindInkMarks(const DWORD* pWith, const DWORD* pWithAgain,
                                  const DWORD* pWithout, int cx, int cy,
                                  const std::vector<RECT>& excepted = std::vector<RECT>());

}  // namespace painter_cases
