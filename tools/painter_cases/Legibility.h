#pragma once
// Whether what the painter cases say can be read: each text and glyph every
// case draws, in every look and state, against the background right under
// it (InkMarks.h).

#include "tools/painter_cases/InkMarks.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

class CExtPaintManager;

namespace painter_cases {

// Every case of every look of a group (or of the group's look numbered nLook
// alone, counting from 0), its texts and its glyphs in every state, but for
// the parts a case says it drew disabled (Paint::DisabledPart): a problem
// line names the look, the case, the
// state, the kind of mark and its two colours (its key), then the ratio and
// where the mark is.
struct LegibilityReport {
  int nLooks = 0;
  int nCases = 0;
  int nMarks = 0;  // marks measured
  std::vector<std::string> problems;
  std::set<std::string> keys;  // of the problems, each once
  std::vector<std::string> looks;  // the names of the looks run
  // States a case could not paint (Paint::Failed), each named as a problem
  // is, with the reason: none of their marks is measured.
  std::vector<std::string> failures;
};
LegibilityReport RunLegibility(const std::string& group, int nLook = -1);

struct Case;
// One case in the installed painter pm, its problems named with strLook,
// added to report (RunLegibility runs it for every case of a look).
void MeasureCase(CExtPaintManager& pm, const std::string& strLook, const Case& c,
                 LegibilityReport& report);

// The pairs a run found compared with a list of known unreadable pairs that
// are still to mend: one line for each pair found that is not on the list
// (newly unreadable) and for each listed pair no longer found (mended, to
// be taken off the list, so that it cannot come back unnoticed), and one for
// each state that could not be measured. Listed pairs of looks the run did
// not paint are left out.
std::vector<std::string> CompareWithKnown(const LegibilityReport& report,
                                          const std::vector<std::string>& known);

}  // namespace painter_cases
