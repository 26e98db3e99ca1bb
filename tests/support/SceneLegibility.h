#pragma once
// Whether what a shown window says can be read: the window is painted anew
// and read back from its device context with its texts and glyphs, again
// with them, without its texts and without its glyphs (the ink left out
// through the redirected text and pixel calls of tools/painter_cases/Ink.h),
// and every mark the ink leaves must reach the painter cases' contrast ratio
// of 3 : 1 against the background under it. The window must be shown.
//
//   UnreadableInScene   the problem lines of one window
//   FaintLabelsInScene  labels at given places that miss a stricter ratio
//   ExpectReadableScene a test's check against its list of known pairs

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// One line per unreadable mark: its key ("<scene>: text #RRGGBB on
// #RRGGBB", or glyph), then the ratio and the mark's place in the window.
// The scene names the window and the look. Texts and glyphs the platform's
// own controls draw are not seen (their calls are not the program's).
// *pnMarks, when given, counts the marks measured.
// Disabled items are meant to recede and are not measured: a mark that lies
// wholly inside one of rcDisabled (screen coordinates, the places of the
// disabled items as the window's own model gives them) is left out.
std::vector<std::string> UnreadableInScene(HWND hwnd, const std::string& strScene, int* pnMarks = nullptr,
                                           const std::vector<RECT>& rcDisabled = {});

// One line per text mark lying wholly inside one of rcLabels (screen
// coordinates) that does not reach dMinRatio, a stricter ratio for labels a
// user reads to choose between them: "<scene>: label #RRGGBB on #RRGGBB",
// the ratio and the place. *pnMarks, when given, counts the marks measured.
std::vector<std::string> FaintLabelsInScene(HWND hwnd, const std::string& strScene, const std::vector<RECT>& rcLabels,
                                            double dMinRatio, int* pnMarks = nullptr);

// The key of a problem line: the line up to the ratio.
std::string SceneProblemKey(const std::string& strProblem);

// Fails the running test for every unreadable pair of the scene that is not
// on the known list, and for every listed pair of the scene no longer found
// (mended: to be taken off the list so that it cannot come back unnoticed),
// and for a scene in which it sees no mark at all.
// Answers the number of marks found unreadable. rcDisabled: as above.
size_t ExpectReadableScene(HWND hwnd, const std::string& strScene,
                           const std::vector<std::string>& known,
                           const std::vector<RECT>& rcDisabled = {});

}  // namespace testing_support
