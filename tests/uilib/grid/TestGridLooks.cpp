// A base grid with outer rows and columns, corners, grid lines and a
// multi-area selection, rendered in three looks; a screenshot of each is
// saved beside the test (grid-base-<look>.png) for people to look at. Also
// the library's grid cursors load.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::DibSurface;
using testing_support::WaitFor;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;
typedef CExtScrollItemWnd SIW;

TEST(GridLooks, ABaseGridInThreeLooks) {
  const auto& kLooks = screenshot_looks::kThreeLooks;
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CGridHost host(true, CRect(80, 80, 500, 380));
      CExtGridWnd grid;
      const DWORD dwStyle = SIW::SCROLL_TYPE_PIXEL | (SIW::SCROLL_TYPE_ITEM << 2) |
                            G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA | G::GRID_HORZ_LINES |
                            G::GRID_VERT_LINES | G::GRID_SELECTION_WITHOUT_FOCUS;
      const DWORD dwStyleEx = G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG | G::GRID_EX_PAINTER_COLORS |
                              G::GRID_EX_SEL_COLUMN_OUTER | G::GRID_EX_SEL_ROW_OUTER |
                              G::GRID_EX_FOCUS_COLUMN_INNER;
      ASSERT_TRUE(MakeGrid(grid, host, 400, 280, dwStyle, dwStyleEx));
      grid.SetDefaultColumnWidth(56, false);
      grid.SetDefaultRowHeight(20, false);
      grid.SetColumnCount(9, false);
      grid.SetRowCount(30, false);
      grid.SetOuterRowCountTop(2, false);
      grid.SetOuterRowCountBottom(1, false);
      grid.SetOuterColumnCountLeft(1, false);
      grid.SetOuterColumnWidth(true, 0, 34);
      grid.SetOuterColumnCountRight(1, false);
      grid.SetOuterColumnWidth(false, 0, 24);
      grid.UpdateScrollBars();
      grid.SelectRange(CRect(1, 1, 2, 3), true, false, false);
      grid.SelectRange(CRect(4, 5, 5, 6), false, false, false);
      grid.SetFocusedCell(CPoint(2, 3), false, false, false, false);
      grid.ScrollByOffset(10, 0, true);
      grid.RedrawWindow();
      DibSurface surface(400, 280);
      testing_support::RenderWindow(grid.GetSafeHwnd(), surface);
      // A selected cell and an unselected one differ; the view's cells are
      // under the top outer rows (two of 20) and right of the left column.
      CRect rcSel, rcPlain;
      ASSERT_TRUE(grid.CalcCellRects(1, 2, 0, 0, &rcSel, NULL, NULL, NULL));
      ASSERT_TRUE(grid.CalcCellRects(3, 8, 0, 0, &rcPlain, NULL, NULL, NULL));
      EXPECT_NE(surface.Pixel(rcSel.CenterPoint().x, rcSel.CenterPoint().y),
                surface.Pixel(rcPlain.CenterPoint().x, rcPlain.CenterPoint().y));
      EXPECT_EQ(grid.GetItemColor(COLOR_3DFACE),
                surface.Pixel(rcSel.left + 5, rcSel.bottom - 1));  // a grid line
      surface.SavePng(std::string("grid-base-") + look.name + ".png");
    }
    g_PaintManager.SelectPainter(NULL);
  }
}

TEST(GridLooks, TheLibraryCursorsLoad) {
  CGridHost host(false);
  G grid;
  ASSERT_TRUE(MakeGrid(grid, host, 200, 100, G::GRID_FOCUS_CELLS | G::GRID_OUTER_SELECTS_COLUMN |
                                                 G::GRID_OUTER_SELECTS_ROW));
  EXPECT_NE(nullptr, grid.m_hCursorResizeColumn);
  EXPECT_NE(nullptr, grid.m_hCursorResizeRow);
  const struct {
    DWORD dwArea;
    int nSide;
  } kSides[] = {{HT::OUTER_TOP, 0}, {HT::OUTER_BOTTOM, 1}, {HT::OUTER_LEFT, 2},
                {HT::OUTER_RIGHT, 3}};
  for (const auto& side : kSides) {
    HT ht(CPoint(1, 1));
    ht.m_dwAreaFlags = side.dwArea;
    ht.m_nColNo = ht.m_nRowNo = 0;
    EXPECT_TRUE(grid.SelectCursor(ht));
    EXPECT_NE(nullptr, grid.m_hCursorOuterSelect[side.nSide]) << side.nSide;
    EXPECT_EQ(grid.m_hCursorOuterSelect[side.nSide], ::GetCursor());
  }
}

}  // namespace
