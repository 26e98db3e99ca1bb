// Edit and combo-box frames.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CStdControls.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

void PaintEditFrame(const Paint& p, CObject* pSource) {
  const int s = p.nState;
  // The frame lies two to four pixels outside the edit's rectangle.
  CRect rcItem(p.rc);
  rcItem.DeflateRect(4, 4);
  PM::EDIT_FRAME_DRAW_INFO info;
  info.Init(pSource, rcItem, true, s == 1 || s == 3 || s == 5, s < 4, s == 2 || s == 3, false);
  p.pm.DrawEditFrame(p.dc, info);
}

const std::vector<std::string> kComboStates = {
    "normal", "hovered", "dropped", "disabled", "inner colour", "border colour",
    "inner colour, hovered"};

void PaintComboFrame(const Paint& p, CObject* pSource) {
  const int s = p.nState;
  PM::COMBO_FRAME_DRAW_INFO info;
  info.Init(pSource, p.rc, s == 1 || s == 6, s == 2, s != 3);
  if (s == 4 || s == 6) info.m_clrInner = RGB(255, 240, 200);
  if (s == 5) info.m_clrBorder = RGB(200, 0, 0);
  p.pm.DrawComboFrame(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(Frames) {
  const char* kFamily = "Edit and combo frames";
  const std::vector<std::string> editStates = {"normal",  "hovered", "focused",
                                               "hovered, focused", "disabled",
                                               "disabled, hovered"};
  AddCase({kFamily, "edit frame", "DrawEditFrame", editStates, CSize(80, 24),
           [](const Paint& p) { PaintEditFrame(p, NULL); }});
  AddCase({kFamily, "edit frame of an edit control", "DrawEditFrame", editStates,
           CSize(80, 24), [](const Paint& p) {
             static CEdit edit;
             PaintEditFrame(p, &edit);
           }});
  AddCase({kFamily, "combo frame", "DrawComboFrame", kComboStates, CSize(90, 22),
           [](const Paint& p) { PaintComboFrame(p, NULL); }});
  AddCase({kFamily, "combo frame of a combo box", "DrawComboFrame", kComboStates,
           CSize(90, 22), [](const Paint& p) {
             static CComboBox combo;
             PaintComboFrame(p, &combo);
           }});
  AddCase({kFamily, "combo field of a tool-bar button", "DrawComboFrame", kComboStates,
           CSize(90, 22), [](const Paint& p) {
             static CExtBarButton button;
             PaintComboFrame(p, &button);
           }});
  AddCase({kFamily, "combo field in a popup menu", "DrawComboFrame", kComboStates,
           CSize(90, 22), [](const Paint& p) {
             static CExtPopupMenuWnd menu;
             PaintComboFrame(p, &menu);
           }});
}
