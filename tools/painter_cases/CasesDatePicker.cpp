// Date picker cases: the calendar's background, border and month header,
// a separator and the footer buttons.

#include "tools/painter_cases/PainterCases.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

}  // namespace

PAINTER_CASES(DatePicker) {
  AddCase({"Date picker", "calendar frame", "DrawDatePickerBackground, Border, HeaderBackground",
           {"month"}, CSize(150, 110), [](const Paint& p) {
             CRect rc(p.rc);
             CRect rcMonths(rc.left + 6, rc.top + 26, rc.right - 6, rc.bottom - 26);
             p.pm.DrawDatePickerBackground(p.dc, rc, rcMonths, NULL);
             p.pm.DrawDatePickerBorder(p.dc, rc, NULL);
             CRect rcHeader(rc.left + 4, rc.top + 4, rc.right - 4, rc.top + 24);
             CRect rcInner(rcHeader);
             rcInner.DeflateRect(1, 1);
             const CRect rcNone(0, 0, 0, 0);
             p.pm.DrawDatePickerHeaderBackground(0, 0, p.dc, 2024, 6, rcHeader, rcInner, rcNone,
                                                 rcNone, rcNone, NULL);
             CRect rcLine(rc.left + 6, rc.bottom - 24, rc.right - 6, rc.bottom - 23);
             p.pm.DrawDatePickerSeparator(p.dc, rcLine, NULL);
           }});
  AddCase({"Date picker", "footer button", "DrawDatePickerButton",
           {"normal", "hovered", "pushed"}, CSize(60, 22), [](const Paint& p) {
             p.pm.DrawDatePickerButton(p.dc, p.rc, 0, "Today", true, true, p.nState == 2,
                                       p.nState == 1, NULL);
           }});
}
