// gallery <folder> [look]
// Draws every painter case in each of its states into one PNG sheet per look
// (only the looks whose name contains the second argument, when given), so
// that people can see what the painters draw.
//
// A sheet starts with the look's name; then come the families, each with a
// heading, and one row per case: the element and its painter operation at
// the left, then one cell per state with the state's name above it, on the
// look's button-face colour. The cases and looks come from
// tools/painter_cases: a new family or look appears here without a change
// to this file.

#include "tools/painter_cases/PainterCases.h"
#include "tools/png/PngWriter.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Sheet layout, in pixels.
enum {
  kMargin = 12,
  kTitleHeight = 28,
  kFamilyHeight = 24,
  kLabelWidth = 250,
  kStateLabelHeight = 14,
  kCellPadding = 6,
  kCellGap = 8,
  kRowGap = 10,
};

const COLORREF kSheetColor = RGB(255, 255, 255);
const COLORREF kLabelColor = RGB(0, 0, 0);
const COLORREF kMinorLabelColor = RGB(90, 90, 90);

std::string FileNameOf(const std::string& name) {
  std::string file;
  for (char ch : name) {
    if (std::isalnum((unsigned char)ch)) file += (char)std::tolower((unsigned char)ch);
    else if (!file.empty() && file.back() != '-') file += '-';
  }
  while (!file.empty() && file.back() == '-') file.pop_back();
  return file + ".png";
}

bool Save(const painter_cases::Surface& sheet, const std::string& path) {
  ::GdiFlush();
  return png::WriteBgra(path, static_cast<const uint8_t*>(sheet.bits()), sheet.width(),
                        sheet.height(), sheet.width() * 4);
}

struct Fonts {
  HFONT hTitle, hLabel, hSmall;
  Fonts()
      : hTitle(Make(-16, FW_BOLD)), hLabel(Make(-12, FW_NORMAL)), hSmall(Make(-10, FW_NORMAL)) {}
  ~Fonts() {
    ::DeleteObject(hTitle);
    ::DeleteObject(hLabel);
    ::DeleteObject(hSmall);
  }
  static HFONT Make(int nHeight, int nWeight) {
    return ::CreateFontA(nHeight, 0, 0, 0, nWeight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                         "Tahoma");
  }
};

int TextWidth(HDC hDC, HFONT hFont, const std::string& text) {
  HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  SIZE size = {0, 0};
  ::GetTextExtentPoint32A(hDC, text.c_str(), (int)text.size(), &size);
  ::SelectObject(hDC, hOld);
  return size.cx;
}

void Text(HDC hDC, HFONT hFont, COLORREF clr, int x, int y, const std::string& text) {
  HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  COLORREF clrOld = ::SetTextColor(hDC, clr);
  int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  ::TextOutA(hDC, x, y, text.c_str(), (int)text.size());
  ::SetBkMode(hDC, nOldMode);
  ::SetTextColor(hDC, clrOld);
  ::SelectObject(hDC, hOld);
}

// The width of each state's column in a case's row.
std::vector<int> ColumnWidths(HDC hDC, const Fonts& fonts, const painter_cases::Case& c) {
  std::vector<int> widths;
  for (const std::string& state : c.states)
    widths.push_back(std::max<int>(c.cell.cx + 2 * kCellPadding,
                                   TextWidth(hDC, fonts.hSmall, state) + 4));
  return widths;
}

int RowHeight(const painter_cases::Case& c) {
  // The cells, or the two lines of the row's label when they are taller.
  return kStateLabelHeight + std::max<int>(c.cell.cy + 2 * kCellPadding, 30) + kRowGap;
}

// The cases come in the order of their blocks, and several blocks may add to
// one family: each family becomes one section, where it first appears, with
// its cases in the order they were added.
std::vector<painter_cases::Case> GroupedByFamily(const std::vector<painter_cases::Case>& cases) {
  std::vector<std::string> families;
  for (const painter_cases::Case& c : cases)
    if (std::find(families.begin(), families.end(), c.family) == families.end()) families.push_back(c.family);
  std::vector<painter_cases::Case> grouped;
  grouped.reserve(cases.size());
  for (const std::string& family : families)
    for (const painter_cases::Case& c : cases)
      if (c.family == family) grouped.push_back(c);
  return grouped;
}

bool DrawSheet(const painter_cases::Look& look, const std::string& path) {
  CExtPaintManager* pPM = painter_cases::Install(look);
  if (pPM == NULL) {
    std::fprintf(stderr, "gallery: the look %s could not be installed\n", look.name.c_str());
    return false;
  }
  const std::vector<painter_cases::Case> cases = GroupedByFamily(painter_cases::Cases());
  Fonts fonts;

  // Measure.
  HDC hMeasureDC = ::CreateCompatibleDC(NULL);
  int nWidth = kMargin + TextWidth(hMeasureDC, fonts.hTitle, look.name) + kMargin;
  int nHeight = kMargin + kTitleHeight;
  std::string family;
  for (const painter_cases::Case& c : cases) {
    if (c.family != family) {
      family = c.family;
      nHeight += kFamilyHeight;
    }
    int nRowWidth = kMargin + kLabelWidth;
    for (int w : ColumnWidths(hMeasureDC, fonts, c)) nRowWidth += w + kCellGap;
    nWidth = std::max(nWidth, nRowWidth + kMargin);
    nHeight += RowHeight(c);
  }
  nHeight += kMargin;

  painter_cases::Surface sheet(nWidth, nHeight);
  if (!sheet.IsValid()) {
    ::DeleteDC(hMeasureDC);
    return false;
  }
  CDC& dc = sheet.dc();
  const HDC hDC = dc.GetSafeHdc();
  dc.FillSolidRect(0, 0, nWidth, nHeight, kSheetColor);
  Text(hDC, fonts.hTitle, kLabelColor, kMargin, kMargin, look.name);
  const COLORREF clrFace = pPM->ColorByIndex(COLOR_3DFACE);

  // Draw.
  int y = kMargin + kTitleHeight;
  family.clear();
  for (const painter_cases::Case& c : cases) {
    if (c.family != family) {
      family = c.family;
      dc.FillSolidRect(kMargin, y + kFamilyHeight - 6, nWidth - 2 * kMargin, 1,
                       kMinorLabelColor);
      Text(hDC, fonts.hTitle, kLabelColor, kMargin, y + 2, family);
      y += kFamilyHeight;
    }
    Text(hDC, fonts.hLabel, kLabelColor, kMargin, y + kStateLabelHeight, c.element);
    Text(hDC, fonts.hSmall, kMinorLabelColor, kMargin, y + kStateLabelHeight + 15, c.operation);
    const std::vector<int> widths = ColumnWidths(hMeasureDC, fonts, c);
    int x = kMargin + kLabelWidth;
    for (size_t nState = 0; nState < c.states.size(); ++nState) {
      Text(hDC, fonts.hSmall, kMinorLabelColor, x, y, c.states[nState]);
      const CRect rcFace(x, y + kStateLabelHeight, x + c.cell.cx + 2 * kCellPadding,
                         y + kStateLabelHeight + c.cell.cy + 2 * kCellPadding);
      dc.FillSolidRect(&rcFace, clrFace);
      CRect rcCell(rcFace);
      rcCell.DeflateRect(kCellPadding, kCellPadding);
      const int nSaved = ::SaveDC(hDC);
      c.paint(painter_cases::Paint{*pPM, dc, rcCell, int(nState)});
      ::RestoreDC(hDC, nSaved);
      x += widths[nState] + kCellGap;
    }
    y += RowHeight(c);
  }
  ::DeleteDC(hMeasureDC);
  if (!Save(sheet, path)) {
    std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  if (argc < 2) {
    std::fprintf(stderr, "usage: gallery <folder> [look]\n");
    return 2;
  }
  std::string folder = argv[1];
  const std::string filter = argc > 2 ? argv[2] : "";
  ::CreateDirectoryA(folder.c_str(), NULL);
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  int nDrawn = 0;
  bool bOk = true;
  for (const painter_cases::Look& look : painter_cases::Looks()) {
    if (look.name.find(filter) == std::string::npos) continue;
    bOk = DrawSheet(look, folder + FileNameOf(look.name)) && bOk;
    ++nDrawn;
  }
  g_PaintManagerHolder.SelectPainter(NULL);
  if (nDrawn == 0) {
    std::fprintf(stderr, "gallery: no look matches \"%s\"\n", filter.c_str());
    return 1;
  }
  return bOk ? 0 : 1;
}
