// The legibility run: every case of a group's looks painted with its ink,
// again with it, without its texts and without its glyphs, and each mark
// measured against the background under it.

#include "tools/painter_cases/Legibility.h"

#include "tools/painter_cases/Ink.h"
#include "tools/painter_cases/PainterCases.h"

#include "classlib/CHandleMap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <cstdio>
#include <cstring>

namespace painter_cases {

namespace {

std::string Hex(COLORREF clr) {
  char sz[16];
  std::snprintf(sz, sizeof(sz), "#%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return sz;
}

// "look / family: element (operation) [state]", as a problem line starts.
std::string StateName(const std::string& strLook, const Case& c, size_t nState) {
  return strLook + " / " + c.family + ": " + c.element + " (" + c.operation + ") [" + c.states[nState] + "]";
}

// A case's state painted as the gallery paints it: on the look's face colour
// with a margin round the cell.
const int kPadding = 6;

// The parts the case says it drew disabled come into *pDisabled when it is
// given, moved from the case's rectangle to the surface's pixels. A state
// the case could not paint gives no pixels and its reason in *pFailure.
std::vector<DWORD> PaintState(CExtPaintManager& pm, const Case& c, int nState, int nLeftOut,
                              std::string* pFailure, std::vector<RECT>* pDisabled = nullptr) {
  Surface surface(c.cell.cx + 2 * kPadding, c.cell.cy + 2 * kPadding);
  std::vector<DWORD> pixels;
  if (!surface.IsValid()) {
    *pFailure = "no surface to paint on";
    return pixels;
  }
  InkLeftOut leftOut(nLeftOut);
  ForgetPictures();
  CDC& dc = surface.dc();
  dc.FillSolidRect(0, 0, surface.width(), surface.height(), pm.ColorByIndex(COLOR_3DFACE));
  const int nSaved = ::SaveDC(dc.GetSafeHdc());
  std::vector<CRect> disabled;
  c.paint(Paint{pm, dc, CRect(kPadding, kPadding, kPadding + c.cell.cx, kPadding + c.cell.cy),
                nState, &disabled, pFailure});
  ::RestoreDC(dc.GetSafeHdc(), nSaved);
  if (!pFailure->empty()) return pixels;
  // The case's rectangle is in the surface's own coordinates.
  if (pDisabled != nullptr) pDisabled->assign(disabled.begin(), disabled.end());
  ::GdiFlush();
  const DWORD* pBits = static_cast<const DWORD*>(surface.bits());
  pixels.assign(pBits, pBits + size_t(surface.width()) * surface.height());
  return pixels;
}

}  // namespace

void MeasureCase(CExtPaintManager& pm, const std::string& strLook, const Case& c,
                 LegibilityReport& report) {
  ++report.nCases;
  const int cx = c.cell.cx + 2 * kPadding, cy = c.cell.cy + 2 * kPadding;
  for (size_t nState = 0; nState < c.states.size(); ++nState) {
    // Disabled texts and glyphs are meant to recede: the parts the case
    // says it drew disabled are left out, whatever its state is named, for a
    // "disabled" state draws enabled texts beside its disabled part.
    std::vector<RECT> disabled;
    std::string strFailure;
    const auto notMeasured = [&] { report.failures.push_back(StateName(strLook, c, nState) + ": " + strFailure); };
    const std::vector<DWORD> with = PaintState(pm, c, int(nState), 0, &strFailure, &disabled);
    const std::vector<DWORD> again = strFailure.empty() ? PaintState(pm, c, int(nState), 0, &strFailure)
                                                        : std::vector<DWORD>();
    if (!strFailure.empty()) {
      notMeasured();
      continue;
    }
    static const struct {
      int nKind;
      const char* pszName;
    } kKinds[] = {{kInkTexts, "text"}, {kInkGlyphs, "glyph"}};
    for (const auto& kind : kKinds) {
      const std::vector<DWORD> without = PaintState(pm, c, int(nState), kind.nKind, &strFailure);
      if (!strFailure.empty()) {
        notMeasured();
        break;
      }
      for (const InkMark& mark :
           FindInkMarks(with.data(), again.data(), without.data(), cx, cy, disabled)) {
        ++report.nMarks;
        if (mark.dContrast >= kMinContrast) continue;
        char szPair[64], szPlace[64];
        std::snprintf(szPair, sizeof(szPair), ": %s %s on %s", kind.pszName,
                      Hex(mark.clrInk).c_str(), Hex(mark.clrBack).c_str());
        std::snprintf(szPlace, sizeof(szPlace), ", %.2f : 1 at (%ld,%ld)-(%ld,%ld)",
                      mark.dContrast, (long)mark.rc.left - kPadding,
                      (long)mark.rc.top - kPadding, (long)mark.rc.right - kPadding,
                      (long)mark.rc.bottom - kPadding);
        const std::string strKey = StateName(strLook, c, nState) + szPair;
        report.problems.push_back(strKey + szPlace);
        report.keys.insert(strKey);
      }
    }
  }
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
    for (const Case& c : Cases()) MeasureCase(*pPM, look.name, c, report);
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
  for (const std::string& failure : report.failures) lines.push_back("not measured: " + failure);
  for (const std::string& strKey : listed) {
    bool bLookRun = false;
    for (const std::string& look : report.looks) bLookRun = bLookRun || strKey.rfind(look + " / ", 0) == 0;
    if (bLookRun && report.keys.count(strKey) == 0) lines.push_back("mended, take it off the list: " + strKey);
  }
  return lines;
}

}  // namespace painter_cases
