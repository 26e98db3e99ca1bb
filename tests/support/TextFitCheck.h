#pragma once
// Whole texts: finds the controls of a dialog whose text their own font
// cannot show in full. A static text must fit its rectangle as it wraps (or
// on its one line, for the single-line kinds); a check box or radio button
// must fit its box, the gap and its caption on one line; a push button its
// caption and the painter's margins. A default push button is measured bold,
// as the library draws it.

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// One line per cut text under hRoot (every depth; a hidden control, and all
// under it, is left out, as nobody sees it): the dialog's name, the control's id,
// its text and the room it needs against the room it has.
std::vector<std::string> FindCutTexts(HWND hRoot, const std::string& strDialog);

// The pixels a single line of text needs in the font (with '&' prefixes
// taken out).
SIZE MeasureLine(HFONT hFont, const std::string& strText);

}  // namespace testing_support
