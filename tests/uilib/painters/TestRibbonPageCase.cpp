// The gallery's ribbon page cell shows the four states its names promise in
// every look: no group collapsed at the full and reduced widths, some but not
// all at the partly collapsed width, every group at the collapsed width.

#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/RibbonSamples.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <string>

TEST(RibbonPageCase, EachWidthOfTheCellShowsItsStateInEveryLook) {
  for (const painter_cases::Look& look : painter_cases::Looks()) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(look.create()));
    const char* const kStates[] = {"full", "reduced", "partly collapsed", "collapsed"};
    for (int nState = 0; nState < 4; ++nState) {
      SCOPED_TRACE(kStates[nState]);
      CExtRibbonPage* pPage = painter_cases::PlaceRibbonSamplePage(nState);
      ASSERT_NE(nullptr, pPage);
      const int nGroups = pPage->GetGroupButtonCount();
      ASSERT_EQ(4, nGroups);
      int nCollapsed = 0;
      for (int i = 0; i < nGroups; ++i) nCollapsed += pPage->GetGroupButtonAt(i)->IsCollapsed() ? 1 : 0;
      if (nState < 2) {
        EXPECT_EQ(0, nCollapsed);
      }
      if (nState == 2) {
        EXPECT_LT(0, nCollapsed);
        EXPECT_GT(nGroups, nCollapsed);
      }
      if (nState == 3) {
        EXPECT_EQ(nGroups, nCollapsed);
      }
    }
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  // The cell's four states one below the other, for people to look at.
  for (const painter_cases::Case& c : painter_cases::Cases()) {
    if (c.family != "Ribbon page" || c.element != "page at four widths") continue;
    testing_support::DibSurface surface(c.cell.cx, c.cell.cy * 4);
    surface.Fill(RGB(255, 255, 255));
    CDC* pDC = CDC::FromHandle(surface.dc());
    for (int nState = 0; nState < 4; ++nState) {
      const CRect rc(0, nState * c.cell.cy, c.cell.cx, (nState + 1) * c.cell.cy);
      const int nSaved = pDC->SaveDC();
      pDC->IntersectClipRect(&rc);
      c.paint({*g_PaintManagerHolder.GetManager(), *pDC, rc, nState});
      pDC->RestoreDC(nSaved);
    }
    surface.SavePng("ribbon-page-case-classic.png");
  }
}
