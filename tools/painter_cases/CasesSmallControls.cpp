// Small-control cases: spin halves, slider channel and thumb, tool-bar text
// fields and the undo/redo information line.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/toolbars/CExtBarButton.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// The source of the field cases.
CExtBarTextFieldButton& FieldButton() {
  static CExtBarTextFieldButton button(false, 100, NULL, 1);
  return button;
}

void PaintTextField(const Paint& p, bool bCombo) {
  const int s = p.nState;
  CRect rcField(p.rc);
  rcField.DeflateRect(2, 2, bCombo ? 2 + p.pm.GetTextFieldDropButtonWidth(&FieldButton()) : 2, 2);
  CExtPaintManager::TEXT_FIELD_DRAW_INFO info;
  info.Init(&FieldButton(), s == 4 ? "" : "Arial", p.rc, rcField, bCombo, s == 1, s == 2,
            s != 3);
  p.pm.DrawTextField(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(SmallControls) {
  AddCase({"Small controls", "spin button, upper half", "DrawSpinButton",
           {"normal", "hovered", "pressed", "hovered, pressed", "disabled", "flat",
            "flat, hovered", "hot track"},
           CSize(18, 12), [](const Paint& p) {
             const int s = p.nState;
             const bool bEnabled = s != 4;
             p.pm.DrawSpinButton(p.dc, p.rc, true, false, bEnabled, s == 5 || s == 6, true,
                                 s == 2 || s == 3, s == 1 || s == 3 || s == 6 || s == 7, s == 7,
                                 NULL);
             if (!bEnabled) p.DisabledPart(p.rc);
           }});
  AddCase({"Small controls", "spin button, right half", "DrawSpinButton",
           {"normal", "hovered", "pressed", "disabled"}, CSize(14, 18), [](const Paint& p) {
             const int s = p.nState;
             const bool bEnabled = s != 3;
             p.pm.DrawSpinButton(p.dc, p.rc, false, true, bEnabled, false, true, s == 2, s == 1,
                                 false, NULL);
             if (!bEnabled) p.DisabledPart(p.rc);
           }});
  AddCase({"Small controls", "slider", "DrawSliderChannel, DrawSliderThumb",
           {"normal", "hovered", "pushed", "disabled"}, CSize(80, 24), [](const Paint& p) {
             const int s = p.nState;
             CRect rc(p.rc);
             CRect rcChannel(rc.left + 4, rc.top + rc.Height() / 2 - 2, rc.right - 4,
                             rc.top + rc.Height() / 2 + 2);
             p.pm.DrawSliderChannel(p.dc, rcChannel, true, s != 3, NULL);
             CRect rcThumb(rc.left + rc.Width() / 3, rc.top + 2, rc.left + rc.Width() / 3 + 11,
                           rc.bottom - 2);
             p.pm.DrawSliderThumb(p.dc, rcThumb, true, false, true, s != 3, s == 2, false, s == 1,
                                  NULL);
           }});
  AddCase({"Small controls", "text field", "DrawTextField",
           {"normal", "highlighted", "pushed", "disabled", "empty"}, CSize(90, 22),
           [](const Paint& p) { PaintTextField(p, false); }});
  AddCase({"Small controls", "combo field", "DrawTextField",
           {"normal", "highlighted", "pushed", "disabled", "empty"}, CSize(90, 22),
           [](const Paint& p) { PaintTextField(p, true); }});
  AddCase({"Small controls", "undo/redo line", "DrawUndoRedoListInfo",
           {"text", "tabbed", "no text"}, CSize(120, 24), [](const Paint& p) {
             static const LPCTSTR kTexts[] = {"Undo 3 Actions", "Undo\t3", NULL};
             p.pm.DrawUndoRedoListInfo(p.dc, p.rc, kTexts[p.nState], NULL);
           }});
}
