// Group boxes, grid buttons, sort arrows and report column headers.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/treegrid/CExtReportGridColumn.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// The owner a grid asks its buttons for.
class GridOwner : public CObject {};

void PaintGridButton(const Paint& p, INT nKind) {
  static GridOwner owner;
  const int s = p.nState;
  const bool bEnabled = s != 2;
  CExtPaintManager& pm = p.pm;
  pm.DrawGridButton(p.dc, p.rc, nKind, s == 1, bEnabled, pm.ColorByIndex(COLOR_BTNFACE),
                    pm.ColorByIndex(COLOR_BTNHIGHLIGHT), pm.ColorByIndex(COLOR_BTNSHADOW),
                    pm.ColorByIndex(COLOR_WINDOW), pm.ColorByIndex(COLOR_BTNTEXT), &owner);
  if (!bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(GroupBoxes) {
  AddCase({"Group boxes and grids", "group box", "DrawGroupBoxFrame, DrawGroupBoxCaption",
           {"enabled", "disabled", "own colour"}, CSize(100, 50), [](const Paint& p) {
             CRect rcFrame(p.rc);
             rcFrame.top += 7;
             CRect rcText(rcFrame.left + 8, p.rc.top, rcFrame.left + 52, p.rc.top + 14);
             // The group box keeps the frame out of its caption.
             const int nSaved = p.dc.SaveDC();
             p.dc.ExcludeClipRect(&rcText);
             p.pm.DrawGroupBoxFrame(p.dc, rcFrame, NULL);
             p.dc.RestoreDC(nSaved);
             p.pm.DrawGroupBoxCaption(p.dc, "Options", p.nState == 2 ? RGB(0, 0, 192) : COLORREF(-1),
                                      (HFONT)p.pm.m_FontNormal.GetSafeHandle(),
                                      DT_SINGLELINE | DT_LEFT | DT_VCENTER, p.nState != 1, rcText,
                                      NULL);
           }});
  const std::vector<std::string> kButtonStates = {"normal", "pressed", "disabled"};
  const char* kKinds[] = {"ellipsis", "drop-down", "spin up", "spin down"};
  for (INT nKind = 0; nKind < 4; ++nKind)
    AddCase({"Group boxes and grids", std::string("grid button, ") + kKinds[nKind],
             "DrawGridButton", kButtonStates, CSize(17, 17),
             [nKind](const Paint& p) { PaintGridButton(p, nKind); }});
  AddCase({"Group boxes and grids", "sort arrows", "DrawSortArrow",
           {"up", "down", "left", "right"}, CSize(16, 16), [](const Paint& p) {
             const COLORREF colors[4] = {0, p.pm.ColorByIndex(COLOR_BTNSHADOW),
                                         p.pm.ColorByIndex(COLOR_BTNHIGHLIGHT),
                                         p.pm.ColorByIndex(COLOR_3DDKSHADOW)};
             p.pm.DrawSortArrow(p.dc, p.rc, p.nState >= 2, p.nState % 2 == 0, colors, NULL);
           }});
  AddCase({"Group boxes and grids", "report column header", "DrawReportColumnHeader",
           {"normal", "column dragged"}, CSize(80, 22), [](const Paint& p) {
             static CExtReportGridWnd grid;
             static CExtReportGridColumn& column = *grid.RegisterColumn("Name", NULL, true, false);
             grid.m_nHeaderState =
                 p.nState == 1 ? CExtReportGridWnd::HEADER_STATE_DRAG : 0;
             p.pm.DrawReportColumnHeader(p.dc, p.rc, &column);
             grid.m_nHeaderState = 0;
           }});
}
