// Contrast ratios and the marks a painting's ink leaves: what differs between
// a painting with its texts or glyphs and the same painting without them.

#include "tools/painter_cases/InkMarks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace painter_cases {

namespace {

double Linear(int nChannel) {
  const double c = nChannel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF clr) {
  return 0.2126 * Linear(GetRValue(clr)) + 0.7152 * Linear(GetGValue(clr)) +
         0.0722 * Linear(GetBValue(clr));
}

COLORREF ColorOf(DWORD dwPixel) {
  return RGB((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF);
}

// Marks of fewer pixels are dots, corners or the odd pixel a painter sets
// with the same calls as a glyph.
const int kMinMarkPixels = 6;
// Pixels this close belong to one mark: the letters of a word, the strokes
// of a glyph.
const int kReach = 3;

}  // namespace

double ContrastRatio(COLORREF clrA, COLORREF clrB) {
  const double a = Luminance(clrA), b = Luminance(clrB);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<InkMark> FindInkMarks(const DWORD* pWith, const DWORD* pWithAgain,
                                  const DWORD* pWithout, int cx, int cy,
                                  const std::vector<RECT>& excepted) {
  std::vector<InkMark> marks;
  const size_t nCount = size_t(cx) * cy;
  std::vector<char> ink(nCount, 0);
  for (size_t i = 0; i < nCount; ++i)
    ink[i] = ((pWith[i] ^ pWithout[i]) & 0xFFFFFF) != 0 &&
             ((pWith[i] ^ pWithAgain[i]) & 0xFFFFFF) == 0;
  std::vector<char> inExcepted(excepted.empty() ? 0 : nCount, 0);
  for (const RECT& rc : excepted)
    for (int y = std::max<int>(0, rc.top); y < std::min<int>(cy, rc.bottom); ++y)
      for (int x = std::max<int>(0, rc.left); x < std::min<int>(cx, rc.right); ++x)
        inExcepted[size_t(y) * cx + x] = 1;
  std::vector<int> stack, members;
  for (size_t nSeed = 0; nSeed < nCount; ++nSeed) {
    if (!ink[nSeed]) continue;
    ink[nSeed] = 0;
    stack.assign(1, int(nSeed));
    members.clear();
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      members.push_back(i);
      const int x = i % cx, y = i / cx;
      for (int ny = std::max(0, y - kReach); ny <= std::min(cy - 1, y + kReach); ++ny)
        for (int nx = std::max(0, x - kReach); nx <= std::min(cx - 1, x + kReach); ++nx) {
          const int j = ny * cx + nx;
          if (!ink[j]) continue;
          ink[j] = 0;
          stack.push_back(j);
        }
    }
    if (int(members.size()) < kMinMarkPixels) continue;
    // A mark that reaches out of the excepted parts is measured whole: the
    // ink of an enabled neighbour is never cut away.
    if (!inExcepted.empty() &&
        std::all_of(members.begin(), members.end(), [&](int i) { return inExcepted[i] != 0; }))
      continue;
    // The strokes are the mark's strongest pixels; its softened edges blend
    // into the background.
    std::vector<std::pair<double, int>> contrasts;
    RECT rc = {cx, cy, 0, 0};
    for (int i : members) {
      contrasts.push_back({ContrastRatio(ColorOf(pWith[i]), ColorOf(pWithout[i])), i});
      const int x = i % cx, y = i / cx;
      rc.left = std::min<LONG>(rc.left, x);
      rc.top = std::min<LONG>(rc.top, y);
      rc.right = std::max<LONG>(rc.right, x + 1);
      rc.bottom = std::max<LONG>(rc.bottom, y + 1);
    }
    std::sort(contrasts.begin(), contrasts.end(),
              [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
                return a.first > b.first;
              });
    const std::pair<double, int>& weakestStrong = contrasts[contrasts.size() / 4];
    InkMark mark;
    mark.rc = rc;
    mark.nPixels = int(members.size());
    mark.clrInk = ColorOf(pWith[weakestStrong.second]);
    mark.clrBack = ColorOf(pWithout[weakestStrong.second]);
    mark.dContrast = weakestStrong.first;
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace painter_cases
