// The legibility check of a shown window: four paintings read back from the
// window, compared mark by mark.

#include "tests/support/SceneLegibility.h"

#include "tests/support/TestSupport.h"
#include "tools/painter_cases/Ink.h"
#include "tools/painter_cases/InkMarks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace testing_support {

namespace {

std::string Hex(COLORREF clr) {
  char sz[16];
  std::snprintf(sz, sizeof(sz), "#%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return sz;
}

// The window and its children painted anew, frames included, while the
// ink is left out, and read back from the window's own device context:
// what a user sees (a bar's caption is painted straight on its window,
// which WM_PRINT does not see). The window's device context holds the
// pixels as soon as the painting returns; the screen shows them only once
// the display has been sent them, which a loaded machine delays past any
// capture taken right after the painting.
std::vector<DWORD> Paint(HWND hwnd, int cx, int cy, int nLeftOut) {
  {
    painter_cases::InkLeftOut leftOut(nLeftOut);
    ::RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::GdiFlush();
  }
  DibSurface surface(cx, cy);
  const HDC hdcWindow = ::GetDCEx(hwnd, NULL, DCX_WINDOW | DCX_CACHE);
  ::BitBlt(surface.dc(), 0, 0, cx, cy, hdcWindow, 0, 0, SRCCOPY);
  ::ReleaseDC(hwnd, hdcWindow);
  ::GdiFlush();
  const DWORD* pBits = reinterpret_cast<const DWORD*>(surface.bits());
  return std::vector<DWORD>(pBits, pBits + size_t(cx) * cy);
}

// Every mark of the window's texts and glyphs with its kind's name ("text"
// or "glyph"), in the window's coordinates; false with a problem line when
// the window cannot be measured.
template <typename F>
bool ForEachMark(HWND hwnd, const std::string& strScene, std::vector<std::string>& problems, RECT& rcWindow,
                 F fnMark) {
  if (!painter_cases::InkHooksReady()) {
    problems.push_back(strScene + ": the text and pixel calls could not be redirected");
    return false;
  }
  if (!::IsWindow(hwnd) || !::GetWindowRect(hwnd, &rcWindow) || rcWindow.right <= rcWindow.left ||
      rcWindow.bottom <= rcWindow.top) {
    problems.push_back(strScene + ": no window to paint");
    return false;
  }
  const int cx = rcWindow.right - rcWindow.left, cy = rcWindow.bottom - rcWindow.top;
  const std::vector<DWORD> with = Paint(hwnd, cx, cy, 0), again = Paint(hwnd, cx, cy, 0);
  static const struct {
    int nKind;
    const char* pszName;
  } kKinds[] = {{painter_cases::kInkTexts, "text"}, {painter_cases::kInkGlyphs, "glyph"}};
  for (const auto& kind : kKinds) {
    const std::vector<DWORD> without = Paint(hwnd, cx, cy, kind.nKind);
    for (const painter_cases::InkMark& mark :
         painter_cases::FindInkMarks(with.data(), again.data(), without.data(), cx, cy))
      fnMark(kind.pszName, mark);
  }
  return true;
}

// Places given on the screen, in the coordinates of the window at rcWindow.
std::vector<RECT> InWindow(const std::vector<RECT>& rcPlaces, const RECT& rcWindow) {
  std::vector<RECT> places;
  for (RECT rcItem : rcPlaces) {
    ::OffsetRect(&rcItem, -rcWindow.left, -rcWindow.top);
    places.push_back(rcItem);
  }
  return places;
}

bool InsideOne(const RECT& rcMark, const std::vector<RECT>& places) {
  for (const RECT& rcItem : places)
    if (rcMark.left >= rcItem.left && rcMark.top >= rcItem.top && rcMark.right <= rcItem.right &&
        rcMark.bottom <= rcItem.bottom)
      return true;
  return false;
}

std::string ProblemLine(const std::string& strScene, const char* pszKind, const painter_cases::InkMark& mark) {
  char szPlace[80];
  std::snprintf(szPlace, sizeof(szPlace), ", %.2f : 1 at (%ld,%ld)-(%ld,%ld)", mark.dContrast, long(mark.rc.left),
                long(mark.rc.top), long(mark.rc.right), long(mark.rc.bottom));
  return strScene + ": " + pszKind + " " + Hex(mark.clrInk) + " on " + Hex(mark.clrBack) + szPlace;
}

}  // namespace

std::vector<std::string> UnreadableInScene(HWND hwnd, const std::string& strScene, int* pnMarks,
                                           const std::vector<RECT>& rcDisabled) {
  std::vector<std::string> problems;
  if (pnMarks != nullptr) *pnMarks = 0;
  RECT rcWindow;
  std::vector<RECT> disabled;
  ForEachMark(hwnd, strScene, problems, rcWindow, [&](const char* pszKind, const painter_cases::InkMark& mark) {
    // The disabled items' places in the window's coordinates, as the marks'.
    if (disabled.size() != rcDisabled.size()) disabled = InWindow(rcDisabled, rcWindow);
    if (InsideOne(mark.rc, disabled)) return;
    if (pnMarks != nullptr) ++*pnMarks;
    if (mark.dContrast < painter_cases::kMinContrast) problems.push_back(ProblemLine(strScene, pszKind, mark));
  });
  return problems;
}

std::vector<std::string> FaintLabelsInScene(HWND hwnd, const std::string& strScene, const std::vector<RECT>& rcLabels,
                                            double dMinRatio, int* pnMarks) {
  std::vector<std::string> problems;
  if (pnMarks != nullptr) *pnMarks = 0;
  RECT rcWindow;
  std::vector<RECT> labels;
  ForEachMark(hwnd, strScene, problems, rcWindow, [&](const char* pszKind, const painter_cases::InkMark& mark) {
    if (labels.size() != rcLabels.size()) labels = InWindow(rcLabels, rcWindow);
    if (std::string(pszKind) != "text" || !InsideOne(mark.rc, labels)) return;
    if (pnMarks != nullptr) ++*pnMarks;
    if (mark.dContrast < dMinRatio) problems.push_back(ProblemLine(strScene, "label", mark));
  });
  return problems;
}

std::string SceneProblemKey(const std::string& strProblem) {
  return strProblem.substr(0, strProblem.rfind(", ", strProblem.rfind(" : 1")));
}

size_t ExpectReadableScene(HWND hwnd, const std::string& strScene, const std::vector<std::string>& known,
                           const std::vector<RECT>& rcDisabled) {
  int nMarks = 0;
  const std::vector<std::string> problems = UnreadableInScene(hwnd, strScene, &nMarks, rcDisabled);
  EXPECT_GT(nMarks, 0) << strScene << ": no text or glyph the check could see";
  const std::set<std::string> listed(known.begin(), known.end());
  std::set<std::string> found;
  for (const std::string& problem : problems) {
    const std::string strKey = SceneProblemKey(problem);
    found.insert(strKey);
    EXPECT_TRUE(listed.count(strKey) != 0) << "unreadable: " << problem;
  }
  for (const std::string& strKey : listed) {
    if (strKey.rfind(strScene + ": ", 0) != 0) continue;
    EXPECT_TRUE(found.count(strKey) != 0) << "mended, take it off the list: " << strKey;
  }
  return problems.size();
}

}  // namespace testing_support
