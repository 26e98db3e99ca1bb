// Task panel cases: captions, headers, items, grippers, panes and group
// captions.

#include "tools/painter_cases/PainterCases.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::SampleIcon;

}  // namespace

PAINTER_CASES(Panels) {
  AddCase({"Panels", "panel caption", "DrawPanelCaptionBackground, DrawPanelCaption",
           {"band", "band, gripper", "caption"}, CSize(110, 24), [](const Paint& p) {
             if (p.nState == 2)
               p.pm.DrawPanelCaption(p.dc, p.rc, "Tasks");
             else
               p.pm.DrawPanelCaptionBackground(p.dc, p.rc, p.nState == 1);
           }});
  AddCase({"Panels", "panel header", "DrawPanelHeader",
           {"plain", "expanded", "collapsed", "first value"}, CSize(110, 20),
           [](const Paint& p) {
             p.pm.DrawPanelHeader(p.dc, p.rc, "Details", p.nState == 3 ? 1 : 0, 0,
                                  p.nState == 1 || p.nState == 2, p.nState == 1);
           }});
  AddCase({"Panels", "panel item", "DrawPanelItem",
           {"idle", "hovered", "pressed", "framed", "framed, hovered", "framed, pressed"},
           CSize(110, 22), [](const Paint& p) {
             const int s = p.nState;
             p.pm.DrawPanelItem(p.dc, p.rc, "Open file", &SampleIcon(), s >= 3,
                                s == 2 || s == 5, s == 1 || s == 2 || s == 4 || s == 5);
           }});
  AddCase({"Panels", "panel parts",
           "DrawPanelBackground, Border, GradientPane, PaneFill, PaneBorder, PanelGlyph",
           {"background", "border", "gradient pane", "pane fill", "pane border", "glyph"},
           CSize(50, 30), [](const Paint& p) {
             switch (p.nState) {
               case 0: p.pm.DrawPanelBackground(p.dc, p.rc, NULL); break;
               case 1: p.pm.DrawPanelBorder(p.dc, p.rc); break;
               case 2: p.pm.DrawGradientPane(p.dc, p.rc, NULL); break;
               case 3: p.pm.DrawPaneFill(p.dc, p.rc, NULL); break;
               case 4: p.pm.DrawPaneBorder(p.dc, p.rc, NULL); break;
               default: p.pm.DrawPanelGlyph(p.dc, p.rc); break;
             }
           }});
  AddCase({"Panels", "dots gripper", "DrawDotsGripperDefault", {"gripper"}, CSize(50, 12),
           [](const Paint& p) { p.pm.DrawDotsGripperDefault(p.dc, p.rc, 0); }});
  AddCase({"Panels", "group caption", "DrawGroupCaption",
           {"plain", "button, expanded", "button, framed", "highlighted", "rounded band"},
           CSize(140, 25), [](const Paint& p) {
             const int s = p.nState;
             if (s == 4) {
               p.pm.DrawGroupCaptionBackground(p.dc, p.rc, 0, 0, false, true, true, true, NULL);
               return;
             }
             p.pm.DrawGroupCaption(p.dc, p.rc, "Group", s == 2 ? 1 : 0, 0, s == 3 ? 1 : 0,
                                   s == 1 || s == 2, s == 1, NULL);
           }});
}
