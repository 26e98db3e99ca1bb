// Check boxes and radio buttons, whole controls and glyphs alone.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager::CHECK_RADIO_DRAW_INFO CheckInfo;

// A source without a window: the glyph painters need one, and a source
// that is no window is drawn without the flat style.
CWnd& SourceWindow() {
  static CWnd wnd;
  return wnd;
}

const std::vector<std::string> kControlStates = {
    "unchecked", "checked", "mixed", "pushed", "hovered", "disabled", "disabled, checked",
    "focused", "glyph on right", "centred", "bottom", "no text", "right aligned"};

void PaintControl(const Paint& p, bool bRadio) {
  const int s = p.nState;
  // Check state plus 3 x visual state (0 normal, 1 pressed, 2 hot, 3 disabled).
  INT nCheck = s == 1 || s == 6 || s == 7 ? 1 : s == 2 ? 2 : 0;
  INT nVisual = s == 3 ? 1 : s == 4 ? 2 : (s == 5 || s == 6) ? 3 : 0;
  UINT nAlign = s == 9 ? 1 | 8 : s == 10 ? 16 : s == 12 ? 2 | 8 : 8;
  CheckInfo info;
  info.Init(&SourceWindow(), nCheck + 3 * nVisual, s == 8, false, p.rc,
            s == 11 ? NULL : (bRadio ? "&Radio" : "&Check"), s == 4, s == 3, s != 5 && s != 6,
            s == 7 || s == 5, nAlign, NULL, false);
  if (bRadio) p.pm.DrawRadioBoxControl(p.dc, info);
  else p.pm.DrawCheckBoxControl(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(CheckRadio) {
  AddCase({"Check boxes and radio buttons", "check box", "DrawCheckBoxControl", kControlStates,
           CSize(90, 24), [](const Paint& p) { PaintControl(p, false); }});
  AddCase({"Check boxes and radio buttons", "radio button", "DrawRadioBoxControl",
           kControlStates, CSize(90, 24), [](const Paint& p) { PaintControl(p, true); }});
  std::vector<std::string> codes;
  for (int i = 0; i <= 12; ++i) codes.push_back(i == 12 ? "unknown (12)" : std::to_string(i));
  for (bool bRadio : {false, true}) {
    AddCase({"Check boxes and radio buttons", bRadio ? "radio glyph by state code"
                                                     : "check glyph by state code",
             bRadio ? "DrawRadioBoxGlyph" : "DrawCheckBoxGlyph", codes, CSize(16, 16),
             [bRadio](const Paint& p) {
               CheckInfo info;
               info.Init(&SourceWindow(), p.nState, false, false, p.rc, NULL, false, false,
                         true, false, 8, NULL, false);
               const CSize size = bRadio ? p.pm.CalcRadioBoxGlyphSize(p.dc, info)
                                         : p.pm.CalcCheckBoxGlyphSize(p.dc, info);
               info.m_rcGlyph.SetRect(p.rc.left, p.rc.top, p.rc.left + size.cx,
                                      p.rc.top + size.cy);
               if (bRadio) p.pm.DrawRadioBoxGlyph(p.dc, info);
               else p.pm.DrawCheckBoxGlyph(p.dc, info);
             }});
  }
}
