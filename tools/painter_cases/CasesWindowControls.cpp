// Controls painted for a window of their own, as dialogs show them: push
// buttons whose source is the button's window, edit frames, spin halves,
// slider thumbs, group boxes and the size gripper. Some looks draw these
// differently from the window-less buttons of the button cases.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CStdControls.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// A button object without a window: a source of the window kind that has no
// background of its own to paint.
CButton& SourceWindow() {
  static CButton wnd;
  return wnd;
}

void PaintDialogButton(const Paint& p, bool bSplit) {
  const int s = p.nState;
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(&SourceWindow(), true, p.rc, "&Start", NULL, false, s == 1 || s == 5, s == 2, false,
            s != 4, true, s == 3, s == 3, 1 | 8, NULL, bSplit, 0, true);
  info.m_bSeparatedDropDown = bSplit;
  info.m_bDropDownPushed = s == 5;
  p.pm.DrawPushButton(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(WindowControls) {
  AddCase({"Window controls", "dialog push button", "DrawPushButton",
           {"normal", "hovered", "pushed", "default, focused", "disabled"}, CSize(80, 24),
           [](const Paint& p) { PaintDialogButton(p, false); }});
  AddCase({"Window controls", "dialog split button", "DrawPushButton",
           {"normal", "hovered", "pushed", "default, focused", "disabled", "arrow hovered"},
           CSize(90, 24), [](const Paint& p) { PaintDialogButton(p, true); }});
  AddCase({"Window controls", "edit frame", "DrawEditFrame",
           {"normal", "hovered", "focused", "read-only", "disabled"}, CSize(80, 24),
           [](const Paint& p) {
             const int s = p.nState;
             CRect rc = p.rc;
             rc.DeflateRect(4, 4);
             CExtPaintManager::EDIT_FRAME_DRAW_INFO info;
             info.Init(NULL, rc, true, s == 1, s != 4, s == 2, s == 3);
             p.pm.DrawEditFrame(p.dc, info);
           }});
  AddCase({"Window controls", "spin halves", "DrawSpinButton",
           {"up", "up, hovered", "down, pushed", "disabled"}, CSize(18, 12),
           [](const Paint& p) {
             const int s = p.nState;
             const bool bEnabled = s != 3;
             p.pm.DrawSpinButton(p.dc, p.rc, s < 2, false, bEnabled, false, true, s == 2, s == 1,
                                 false, &SourceWindow());
             if (!bEnabled) p.DisabledPart(p.rc);
           }});
  AddCase({"Window controls", "slider thumb", "DrawSliderThumb",
           {"normal", "hovered", "pushed", "disabled"}, CSize(11, 20), [](const Paint& p) {
             const int s = p.nState;
             p.pm.DrawSliderThumb(p.dc, p.rc, true, false, true, s != 3, s == 2, false, s == 1,
                                  &SourceWindow());
           }});
  AddCase({"Window controls", "group box and size gripper", "DrawGroupBoxFrame",
           {"group box", "size gripper"}, CSize(40, 30), [](const Paint& p) {
             if (p.nState == 0)
               p.pm.DrawGroupBoxFrame(p.dc, p.rc, &SourceWindow());
             else
               p.pm.DrawSizeGripper(p.dc, p.rc, &SourceWindow());
           }});
}
