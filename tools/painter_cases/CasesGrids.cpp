// Grid cell backgrounds and the report grid's group-by area; the looks that
// leave them to the grid draw nothing.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// A 3 x 3 grid whose cell (1, 1) has its own colour.
class SampleGrid : public CExtGridWnd {
 public:
  SampleGrid() {
    SetColumnCount(3, false);
    SetRowCount(3, false);
  }
  COLORREF OnGridQueryBackgroundColor(LONG nColNo, LONG nRowNo, DWORD) override {
    return nColNo == 1 && nRowNo == 1 ? RGB(255, 240, 200) : COLORREF(-1);
  }
};

}  // namespace

PAINTER_CASES(Grids) {
  AddCase({"Group boxes and grids", "grid cell background", "DrawGridBackground",
           {"header row 0", "header row 1", "left header", "last left header", "corner",
            "data, own colour", "data, selected", "data, framed"},
           CSize(50, 20), [](const Paint& p) {
             static SampleGrid grid;
             typedef CExtGridHitTestInfo HT;
             const struct {
               LONG nCol, nRow;
               DWORD dwArea, dwFlags;
             } kCells[] = {
                 {1, 0, HT::OUTER_TOP, 0},
                 {1, 1, HT::OUTER_TOP, 0},
                 {0, 1, HT::OUTER_LEFT, 0},
                 {2, 1, HT::OUTER_LEFT, 0},
                 {-1, -1, HT::OUTER_TOP_LEFT, 0},
                 {1, 1, HT::AREA_INNER, 0},
                 {0, 0, HT::AREA_INNER, HT::BG_SELECTED_GAP_RIGHT | HT::BG_SELECTED_GAP_BOTTOM},
                 {0, 0, HT::AREA_INNER, HT::BG_FRAMED},
             };
             const auto& cell = kCells[p.nState];
             p.pm.DrawGridBackground(p.dc, p.rc, cell.nCol, cell.nRow, 0, 0, cell.dwArea,
                                     cell.dwFlags, &grid);
           }});
  AddCase({"Group boxes and grids", "report header on the grid", "DrawReportColumnHeader",
           {"plain", "framed"}, CSize(80, 22), [](const Paint& p) {
             static CExtReportGridWnd grid;
             grid.m_dwHeaderStyle = p.nState == 1 ? DWORD(CExtReportGridWnd::HEADER_STYLE_FRAMED) : 0u;
             p.pm.DrawReportColumnHeader(p.dc, p.rc, &grid);
             grid.m_dwHeaderStyle = 0;
           }});
  AddCase({"Group boxes and grids", "report group-by area", "DrawReportGroupArea",
           {"prompt", "empty"}, CSize(200, 30), [](const Paint& p) {
             p.pm.DrawReportGroupArea(
                 p.dc, p.rc, NULL,
                 p.nState == 0 ? LPARAM(_T("Drag a column header here to group by it")) : 0);
           }});
}
