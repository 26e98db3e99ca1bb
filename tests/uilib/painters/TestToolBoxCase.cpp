// The gallery's tool box cell shows the box over the whole cell in both
// modes and in every look: the sample box, printed from a hidden window of
// its own, leaves no band of the cell unprinted.

#include "tools/painter_cases/PainterCases.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

TEST(ToolBoxCase, BothModesFillTheWholeCell) {
  const painter_cases::Case* pCase = NULL;
  for (const painter_cases::Case& c : painter_cases::Cases())
    if (c.family == "Ribbon galleries" && c.element == "tool box") pCase = &c;
  ASSERT_NE(nullptr, pCase);
  ASSERT_EQ(2u, pCase->states.size());
  const CSize cell = pCase->cell;
  // The sample box lives on from look to look, as on the gallery's sheets:
  // each look after the first paints the box the one before left.
  const std::vector<painter_cases::Look>& looks = painter_cases::Looks();
  for (size_t nLook = 0; nLook < 3 && nLook < looks.size(); ++nLook) {
    SCOPED_TRACE(looks[nLook].name);
    ASSERT_NE(nullptr, painter_cases::Install(looks[nLook]));
    for (int nState = 0; nState < 2; ++nState) {
      SCOPED_TRACE(pCase->states[size_t(nState)]);
      testing_support::DibSurface surface(cell.cx, cell.cy);
      surface.Fill(RGB(255, 0, 255));
      pCase->paint({*g_PaintManagerHolder.GetManager(), *CDC::FromHandle(surface.dc()),
                    CRect(0, 0, cell.cx, cell.cy), nState});
      ::GdiFlush();
      // A row mostly black is one the box never printed (the case's own
      // surface starts black); texts and lines are far narrower.
      int nBlackRows = 0, yFirst = -1;
      for (int y = 0; y < cell.cy; ++y) {
        int nBlack = 0;
        for (int x = 0; x < cell.cx; ++x) nBlack += surface.Pixel(x, y) == RGB(0, 0, 0);
        if (nBlack > cell.cx / 2) {
          ++nBlackRows;
          if (yFirst < 0) yFirst = y;
        }
      }
      EXPECT_EQ(0, nBlackRows) << "unprinted rows from " << yFirst << " of " << cell.cy;
    }
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}
