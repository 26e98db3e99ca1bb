// The legibility run: every case of a group's looks painted with its ink,
// again with it, without its texts and without its glyphs, and each mark
// measured against the background under it.

#include "tools/painter_cases/Legibility.h"

#include "tools/painter_cases/Ink.h"
#include "tools/painter_cases/PainterCases.h"

#include "classlib/CHandleMap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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

std::string Hex(COLORREF clr) {
  char sz[16];
  std::snprintf(sz, sizeof(sz), "#%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return sz;
}

// A case's state painted as the gallery paints it: on the look's face colour
// with a margin round the cell.
const int kPadding = 6;

std::vector<DWORD> PaintState(CExtPaintManager& pm, const Case& c, int nState, int nLeftOut) {
  Surface surface(c.cell.cx + 2 * kPadding, c.cell.cy + 2 * kPadding);
  std::vector<DWORD> pixels;
  if (!surface.IsValid()) return pixels;
  InkLeftOut leftOut(nLeftOut);
  ForgetPictures();
  CDC& dc = surface.dc();
  dc.FillSolidRect(0, 0, surface.width(), surface.height(), pm.ColorByIndex(COLOR_3DFACE));
  const int nSaved = ::SaveDC(dc.GetSafeHdc());
  c.paint(Paint{pm, dc, CRect(kPadding, kPadding, kPadding + c.cell.cx, kPadding + c.cell.cy),
                nState});
  ::RestoreDC(dc.GetSafeHdc(), nSaved);
  ::GdiFlush();
  const DWORD* pBits = static_cast<const DWORD*>(surface.bits());
  pixels.assign(pBits, pBits + size_t(surface.width()) * surface.height());
  return pixels;
}

}  // namespace

double ContrastRatio(COLORREF clrA, COLORREF clrB) {
  const double a = Luminance(clrA), b = Luminance(clrB);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<InkMark> FindInkMarks(const DWORD* pWith, const DWORD* pWithAgain,
                                  const DWORD* pWithout, int cx, int cy) {
  std::vector<InkMark> marks;
  const size_t nCount = size_t(cx) * cy;
  std::vector<char> ink(nCount, 0);
  for (size_t i = 0; i < nCount; ++i)
    ink[i] = ((pWith[i] ^ pWithout[i]) & 0xFFFFFF) != 0 &&
             ((pWith[i] ^ pWithAgain[i]) & 0xFFFFFF) == 0;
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

LegibilityReport RunLegibility(const std::string& group, int nLook) {
  LegibilityReport report;
  if (!InkHooksReady()) {
    report.problems.push_back("the text and pixel calls could not be redirected");
    return report;
  }
  int nInGroup = -1;
  for (const Look& look : Looks()) {
    if (look.group != group) continue;
    if (++nInGroup != nLook && nLook >= 0) continue;
    ++report.nLooks;
    report.looks.push_back(look.name);
    CExtPaintManager* pPM = Install(look);
    if (pPM == NULL) {
      report.problems.push_back(look.name + ": the look could not be installed");
      continue;
    }
    for (const Case& c : Cases()) {
      ++report.nCases;
      const int cx = c.cell.cx + 2 * kPadding, cy = c.cell.cy + 2 * kPadding;
      for (size_t nState = 0; nState < c.states.size(); ++nState) {
        // Disabled texts and glyphs are meant to recede.
        if (c.states[nState].find("disabled") != std::string::npos) continue;
        const std::vector<DWORD> with = PaintState(*pPM, c, int(nState), 0);
        const std::vector<DWORD> again = PaintState(*pPM, c, int(nState), 0);
        if (with.empty() || again.empty()) continue;
        static const struct {
          int nKind;
          const char* pszName;
        } kKinds[] = {{kInkTexts, "text"}, {kInkGlyphs, "glyph"}};
        for (const auto& kind : kKinds) {
          const std::vector<DWORD> without = PaintState(*pPM, c, int(nState), kind.nKind);
          if (without.size() != with.size()) continue;
          for (const InkMark& mark :
               FindInkMarks(with.data(), again.data(), without.data(), cx, cy)) {
            ++report.nMarks;
            if (mark.dContrast >= kMinContrast) continue;
            char szPair[64], szPlace[64];
            std::snprintf(szPair, sizeof(szPair), ": %s %s on %s", kind.pszName,
                          Hex(mark.clrInk).c_str(), Hex(mark.clrBack).c_str());
            std::snprintf(szPlace, sizeof(szPlace), ", %.2f : 1 at (%ld,%ld)-(%ld,%ld)",
                          mark.dContrast, (long)mark.rc.left - kPadding,
                          (long)mark.rc.top - kPadding, (long)mark.rc.right - kPadding,
                          (long)mark.rc.bottom - kPadding);
            const std::string strKey = look.name + " / " + c.family + ": " + c.element + " (" +
                                       c.operation + ") [" + c.states[nState] + "]" + szPair;
            report.problems.push_back(strKey + szPlace);
            report.keys.insert(strKey);
          }
        }
      }
    }
    AfxDeleteTempMaps();
  }
  ForgetPictures();
  g_PaintManagerHolder.SelectPainter(NULL);
  return report;
}

std::vector<std::string> CompareWithKnown(const LegibilityReport& report,
                                          const std::vector<std::string>& known) {
  std::vector<std::string> lines;
  const std::set<std::string> listed(known.begin(), known.end());
  for (const std::string& problem : report.problems) {
    const std::string strKey = problem.substr(0, problem.rfind(", "));
    if (listed.count(strKey) == 0) lines.push_back("unreadable: " + problem);
  }
  for (const std::string& strKey : listed) {
    bool bLookRun = false;
    for (const std::string& look : report.looks) bLookRun = bLookRun || strKey.rfind(look + " / ", 0) == 0;
    if (bLookRun && report.keys.count(strKey) == 0) lines.push_back("mended, take it off the list: " + strKey);
  }
  return lines;
}

}  // namespace painter_cases
