// What the Office 2007 looks draw for panels, grid cells and report grids:
// each test gives the painter's colour entries distinct values and reads
// the pixels that tell which entry (and so which state) was used.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>

using office2007_test::kBack;
using office2007_test::Paint;
using testing_support::DibSurface;

namespace {

bool Near(COLORREF a, COLORREF b, int nTolerance = 6) {
  return abs(GetRValue(a) - GetRValue(b)) <= nTolerance &&
         abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

int CountColor(const DibSurface& surface, const RECT& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (surface.Pixel(x, y) == clr) ++n;
  return n;
}

class Office2007PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
    // Distinct, well separated colours in every panel and grid entry.
    for (INT i = 0; i < 23; ++i) pm.m_clrPanel[i] = RGB(10 * i + 5, 240 - 9 * i, (37 * i) % 256);
    for (INT i = 0; i < 14; ++i) pm.m_clrGrid[i] = RGB(250 - 15 * i, 11 * i + 3, 120 + 7 * i);
  }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
};

}  // namespace

// Panels -------------------------------------------------------------------------------

TEST_F(Office2007PanelTest, ItemGradientSetPerState) {
  const COLORREF clrBorder = pm.ColorByIndex(3027);
  const struct {
    bool bPressed, bHover;
    INT nSet;
  } kStates[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  for (bool bFramed : {false, true}) {
    for (const auto& state : kStates) {
      DibSurface surface(60, 20);
      Paint(surface, [&](CDC& dc) {
        pm.DrawPanelItem(dc, CRect(0, 0, 60, 20), NULL, NULL, bFramed, state.bPressed,
                         state.bHover);
      });
      const COLORREF* pSet = &pm.m_clrPanel[4 * state.nSet];
      const int d = bFramed ? 1 : 0;
      SCOPED_TRACE(testing::Message() << "set " << state.nSet << " framed " << bFramed);
      EXPECT_EQ(bFramed, surface.Pixel(30, 0) == clrBorder);
      EXPECT_TRUE(Near(pSet[0], surface.Pixel(30, d)));
      // The last row of a 12-row band is one step short of the end colour.
      EXPECT_TRUE(Near(pSet[3], surface.Pixel(30, 19 - d), 24));
      // The upper band ends at two fifths of the height: 8 rows unframed.
      if (!bFramed) {
        EXPECT_TRUE(Near(pSet[1], surface.Pixel(30, 7), 12));
        EXPECT_TRUE(Near(pSet[2], surface.Pixel(30, 8)));
      }
    }
  }
}

TEST_F(Office2007PanelTest, BoldTitleColourFollowsPressedOnly) {
  for (bool bPressed : {false, true}) {
    DibSurface surface(120, 24);
    Paint(surface, [&](CDC& dc) {
      pm.DrawPanelItem(dc, CRect(0, 0, 120, 24), _T("WWWWWW"), NULL, true, bPressed, true);
    });
    const COLORREF clrTitle = pm.m_clrPanel[bPressed ? 20 : 21];
    const COLORREF clrOther = pm.m_clrPanel[bPressed ? 21 : 20];
    EXPECT_GT(CountColor(surface, CRect(0, 0, 120, 24), clrTitle), 10) << bPressed;
    EXPECT_EQ(0, CountColor(surface, CRect(0, 0, 120, 24), clrOther)) << bPressed;
  }
  // An unframed item shows no title.
  DibSurface surface(120, 24);
  Paint(surface, [&](CDC& dc) {
    pm.DrawPanelItem(dc, CRect(0, 0, 120, 24), _T("WWWWWW"), NULL, false, false, false);
  });
  EXPECT_EQ(0, CountColor(surface, CRect(0, 0, 120, 24), pm.m_clrPanel[21]));
}

TEST_F(Office2007PanelTest, HeaderLinesGlyphAndText) {
  const COLORREF clrWhite = RGB(255, 255, 255);
  for (bool bTopLine : {false, true}) {
    DibSurface surface(200, 24);
    Paint(surface, [&](CDC& dc) {
      pm.DrawPanelHeader(dc, CRect(0, 0, 200, 24), _T("Header"), 0, 0, true, false,
                         bTopLine ? 1 : 0);
    });
    SCOPED_TRACE(bTopLine);
    EXPECT_EQ(bTopLine ? pm.ColorByIndex(3027) : clrWhite, surface.Pixel(100, 0));
    EXPECT_EQ(pm.ColorByIndex(3034), surface.Pixel(100, 23));
    // One white row and column before the gradient.
    const int nFirst = bTopLine ? 2 : 1;
    EXPECT_EQ(clrWhite, surface.Pixel(100, nFirst - 1));
    EXPECT_EQ(clrWhite, surface.Pixel(0, 12));
    EXPECT_NE(clrWhite, surface.Pixel(100, nFirst));
    // The down chevron sits in x = 185..194 (header 0..200, right edge 6 in).
    const COLORREF clrGlyph = pm.ColorByIndex(COLOR_3DDKSHADOW);
    EXPECT_GT(CountColor(surface, CRect(185, 0, 194, 24), clrGlyph), 8);
    EXPECT_EQ(0, CountColor(surface, CRect(100, 0, 185, 24), clrGlyph));
    EXPECT_GT(CountColor(surface, CRect(0, 0, 185, 24), pm.m_clrPanel[19]), 5);
  }
  // Expanded: the chevron points up (its ink starts on the box's upper rows).
  DibSurface up(200, 24), down(200, 24);
  Paint(up, [&](CDC& dc) {
    pm.DrawPanelHeader(dc, CRect(0, 0, 200, 24), NULL, 0, 0, true, true, 0);
  });
  Paint(down, [&](CDC& dc) {
    pm.DrawPanelHeader(dc, CRect(0, 0, 200, 24), NULL, 0, 0, true, false, 0);
  });
  bool bDiffer = false;
  for (int y = 0; y < 24 && !bDiffer; ++y)
    for (int x = 185; x < 194; ++x) bDiffer |= up.Pixel(x, y) != down.Pixel(x, y);
  EXPECT_TRUE(bDiffer);
}

TEST_F(Office2007PanelTest, CaptionCaptionBackgroundGripperAndGlyph) {
  const COLORREF clrWhite = RGB(255, 255, 255);
  DibSurface caption(100, 27);
  Paint(caption, [&](CDC& dc) { pm.DrawPanelCaption(dc, CRect(0, 0, 100, 27), NULL); });
  EXPECT_EQ(clrWhite, caption.Pixel(50, 0));
  EXPECT_EQ(clrWhite, caption.Pixel(0, 13));
  EXPECT_EQ(pm.ColorByIndex(3027), caption.Pixel(50, 26));
  EXPECT_TRUE(Near(pm.ColorByIndex(3028), caption.Pixel(50, 1)));

  for (bool bGripper : {false, true}) {
    DibSurface band(100, 27);
    Paint(band, [&](CDC& dc) {
      pm.DrawPanelCaptionBackground(dc, CRect(0, 0, 100, 27), bGripper);
    });
    EXPECT_EQ(pm.ColorByIndex(3027), band.Pixel(50, 0));
    EXPECT_TRUE(Near(pm.m_clrPanel[16], band.Pixel(2, 1)));
    EXPECT_TRUE(Near(pm.m_clrPanel[17], band.Pixel(2, 26)));
    // Five 2 x 2 dots: 20 ink pixels.
    EXPECT_EQ(bGripper ? 20 : 0, CountColor(band, CRect(0, 0, 100, 27), pm.m_clrPanel[18]));
  }

  DibSurface glyph(20, 20);
  Paint(glyph, [&](CDC& dc) { pm.DrawPanelGlyph(dc, CRect(0, 0, 20, 20)); });
  // The ink triangle has 9 pixels; its light copy shows one row below it.
  EXPECT_EQ(9, CountColor(glyph, CRect(0, 0, 20, 20), pm.m_clrPanel[22]));
  EXPECT_EQ(5, CountColor(glyph, CRect(0, 0, 20, 20), pm.ColorByIndex(COLOR_WINDOW)));
}

TEST_F(Office2007PanelTest, ObsidianAndReleaseOnePanelColours) {
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue luna;
  for (INT i = 0; i < 23; ++i) {
    if (i == 19)
      EXPECT_EQ(RGB(51, 51, 51), r1.m_clrPanel[i]);
    else
      EXPECT_EQ(obsidian.m_clrPanel[i], r1.m_clrPanel[i]) << i;
  }
  EXPECT_EQ(RGB(248, 248, 249), obsidian.m_clrPanel[0]);
  EXPECT_EQ(RGB(227, 239, 255), luna.m_clrPanel[0]);
  // The pressed-and-hot set is the same deep orange in every look.
  EXPECT_EQ(RGB(251, 140, 60), luna.m_clrPanel[14]);
  EXPECT_EQ(RGB(251, 140, 60), obsidian.m_clrPanel[14]);
  EXPECT_EQ(27, luna.GetPanelCaptionHeight());
  EXPECT_EQ(20, luna.GetPanelItemHeight());
  EXPECT_EQ(8, luna.GetPanelItemSpacing());
}

// Grid cells ------------------------------------------------------------------------------

namespace {

class TestGrid : public CExtGridWnd {
 public:
  COLORREF m_clrOwn = COLORREF(-1);
  // Brushes of the three highlight levels (kinds -1, -2, -3); null: the grid's.
  CBrush* m_arrHighlightBrushes[3] = {nullptr, nullptr, nullptr};
  COLORREF OnQueryCellBackColorHook(const CExtGridCell&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                    DWORD) const override {
    return m_clrOwn;
  }
  COLORREF GetItemColor(int nIndex) override {
    return nIndex == COLOR_3DDKSHADOW ? RGB(7, 77, 177) : CExtGridWnd::GetItemColor(nIndex);
  }
  CBrush* GetItemBrush(int nKind) override {
    if (nKind <= -1 && nKind >= -3 && m_arrHighlightBrushes[-1 - nKind] != nullptr)
      return m_arrHighlightBrushes[-1 - nKind];
    return CExtGridWnd::GetItemBrush(nKind);
  }
};

}  // namespace

TEST_F(Office2007PanelTest, GridCellBackgroundLines) {
  TestGrid grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(5, false);
  const COLORREF clrLine = pm.m_clrGrid[2], clrSep = pm.m_clrGrid[3];
  enum { T = 1, B = 2, L = 4, R = 8, SEP = 16 };  // expected lines
  const struct {
    const char* name;
    LONG nCol, nRow;
    UINT nOuter;
    int nLines;
  } kCells[] = {
      {"outer top", -1, -1, CExtGridHitTestInfo::OUTER_TOP, T | B},
      {"outer left", -1, -1, CExtGridHitTestInfo::OUTER_LEFT, L | R},
      {"outer corner", -1, -1, CExtGridHitTestInfo::OUTER_BOTTOM_RIGHT, T | B | L | R},
      {"top header, first row", 1, 0, CExtGridHitTestInfo::OUTER_TOP, SEP | T | B},
      {"top header, later row", 1, 1, CExtGridHitTestInfo::OUTER_BOTTOM, SEP | B},
      {"left header, first column", 0, 2, CExtGridHitTestInfo::OUTER_LEFT, SEP | B | L},
      {"left header, last column", 2, 2, CExtGridHitTestInfo::OUTER_LEFT, R | B},
      {"right header, last by rows", 4, 2, CExtGridHitTestInfo::OUTER_RIGHT, R | B},
      {"data cell", 1, 1, CExtGridHitTestInfo::AREA_INNER, 0},
  };
  for (const auto& cell : kCells) {
    DibSurface surface(40, 20);
    bool bDrawn = false;
    Paint(surface, [&](CDC& dc) {
      bDrawn = pm.DrawGridBackground(dc, CRect(0, 0, 40, 20), cell.nCol, cell.nRow, 0, 0,
                                     cell.nOuter, 0, &grid);
    });
    SCOPED_TRACE(cell.name);
    EXPECT_TRUE(bDrawn);
    EXPECT_EQ((cell.nLines & T) != 0, surface.Pixel(20, 0) == clrLine);
    EXPECT_EQ((cell.nLines & B) != 0, surface.Pixel(20, 19) == clrLine);
    EXPECT_EQ((cell.nLines & L) != 0, surface.Pixel(0, 10) == clrLine);
    EXPECT_EQ((cell.nLines & SEP) != 0, surface.Pixel(39, 10) == clrSep);
    EXPECT_EQ((cell.nLines & R) != 0, surface.Pixel(39, 10) == clrLine);
    // The separator stops 3 pixels short of both ends; the right line does not.
    EXPECT_EQ((cell.nLines & R) != 0, surface.Pixel(39, 2) == clrLine);
    EXPECT_NE(clrSep, surface.Pixel(39, 2));
    // The outer gradient.
    EXPECT_TRUE(Near(pm.m_clrGrid[0], surface.Pixel(20, 1), 12));
  }
  // Not a grid, or no grid: the caller paints.
  DibSurface surface(10, 10);
  CWnd other;
  Paint(surface, [&](CDC& dc) {
    EXPECT_FALSE(pm.DrawGridBackground(dc, CRect(0, 0, 10, 10), 0, 0, 0, 0,
                                       CExtGridHitTestInfo::AREA_INNER, 0, &other));
    EXPECT_FALSE(pm.DrawGridBackground(dc, CRect(0, 0, 10, 10), 0, 0, 0, 0,
                                       CExtGridHitTestInfo::AREA_INNER, 0, nullptr));
  });
}

TEST_F(Office2007PanelTest, GridCellOwnColourSelectionHighlightAndFrame) {
  TestGrid grid;
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, false);
  CExtGridCell cellPlain;
  ASSERT_TRUE(grid.SetCellRange(0, 0, &cellPlain, 4, 4, 0, 0, false));
  const COLORREF clrLevel2 = RGB(200, 100, 50);
  CBrush brushLevel2;
  brushLevel2.CreateSolidBrush(clrLevel2);
  grid.m_arrHighlightBrushes[1] = &brushLevel2;
  const COLORREF clrOwn = RGB(9, 99, 199), clrSel = RGB(7, 77, 177);
  const struct {
    const char* name;
    COLORREF clrOwn;
    DWORD dwFlags;
    COLORREF clrCentre, clrCorner;  // -1: the outer gradient
  } kCells[] = {
      {"own colour", clrOwn, 0, clrOwn, clrOwn},
      {"own colour, selected", clrOwn, CExtGridHitTestInfo::BG_SELECTED_GAP_RIGHT, clrOwn, clrOwn},
      {"selected, gap right and bottom", COLORREF(-1),
       CExtGridHitTestInfo::BG_SELECTED_GAP_RIGHT | CExtGridHitTestInfo::BG_SELECTED_GAP_BOTTOM, clrSel,
       COLORREF(-1)},
      {"second highlight level", COLORREF(-1), 0x08, clrLevel2, clrLevel2},
      {"plain", COLORREF(-1), 0, COLORREF(-1), COLORREF(-1)},
      {"framed", COLORREF(-1), CExtGridHitTestInfo::BG_FRAMED, COLORREF(-1), pm.m_clrGrid[2]},
  };
  for (const auto& cell : kCells) {
    grid.m_clrOwn = cell.clrOwn;
    DibSurface surface(40, 20);
    Paint(surface, [&](CDC& dc) {
      pm.DrawGridBackground(dc, CRect(0, 0, 40, 20), 1, 1, 0, 0, CExtGridHitTestInfo::AREA_INNER,
                            cell.dwFlags, &grid);
    });
    SCOPED_TRACE(cell.name);
    if (cell.clrCentre == COLORREF(-1))
      EXPECT_FALSE(surface.Pixel(20, 10) == clrOwn || surface.Pixel(20, 10) == clrSel);
    else
      EXPECT_EQ(cell.clrCentre, surface.Pixel(20, 10));
    if (cell.clrCorner == COLORREF(-1))
      EXPECT_TRUE(Near(pm.m_clrGrid[1], surface.Pixel(39, 19), 12));
    else
      EXPECT_EQ(cell.clrCorner, surface.Pixel(39, 19));
  }
}

TEST_F(Office2007PanelTest, GridButtonsAndSortArrows) {
  CWnd owner;
  const COLORREF clrShade = RGB(250, 0, 250), clrInk = RGB(0, 250, 250), clrOn = RGB(250, 250, 0);
  for (bool bEnabled : {true, false}) {
    for (INT nType : {0, 1, 2, 3, 9}) {
      DibSurface surface(20, 20);
      Paint(surface, [&](CDC& dc) {
        EXPECT_TRUE(pm.DrawGridButton(dc, CRect(0, 0, 20, 20), nType, false, bEnabled, 0,
                                      clrShade, clrInk, 0, clrOn, &owner));
      });
      const CRect rcAll(0, 0, 20, 20);
      const bool bGlyph = nType != 9;
      SCOPED_TRACE(testing::Message() << "type " << nType << " enabled " << bEnabled);
      EXPECT_EQ(bGlyph && bEnabled, CountColor(surface, rcAll, clrOn) > 0);
      EXPECT_EQ(bGlyph && !bEnabled, CountColor(surface, rcAll, clrShade) > 0);
      EXPECT_EQ(bGlyph && !bEnabled, CountColor(surface, rcAll, clrInk) > 0);
    }
  }
  DibSurface none(20, 20);
  Paint(none, [&](CDC& dc) {
    EXPECT_FALSE(pm.DrawGridButton(dc, CRect(0, 0, 20, 20), 0, false, true, 0, 0, 0, 0, 0, NULL));
  });

  // Sort arrows: the grid's colour and direction; a report owner's colour.
  CExtReportGridWnd report;
  const struct {
    bool bTurned, bAscending;
    CObject* pOwner;
    INT nColor;
    // Where the arrow's single-pixel tip is: 0 top, 1 bottom, 2 left, 3 right.
    INT nTip;
  } kArrows[] = {
      {false, true, NULL, 4, 0},   {false, false, NULL, 4, 1},
      {true, true, NULL, 4, 2},    {true, false, NULL, 4, 3},
      {false, true, &report, 10, 0}, {true, false, &report, 10, 1},
  };
  for (const auto& arrow : kArrows) {
    DibSurface surface(21, 21);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawSortArrow(dc, CRect(0, 0, 21, 21), arrow.bTurned, arrow.bAscending,
                                   NULL, arrow.pOwner));
    });
    const COLORREF clr = pm.m_clrGrid[arrow.nColor];
    int nTop = 21, nBottom = -1, nLeft = 21, nRight = -1, nTopCount = 0, nLeftCount = 0;
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x)
        if (surface.Pixel(x, y) == clr) {
          nTop = std::min(nTop, y), nBottom = std::max(nBottom, y);
          nLeft = std::min(nLeft, x), nRight = std::max(nRight, x);
        }
    ASSERT_GE(nBottom, 0) << arrow.nColor;
    for (int x = 0; x < 21; ++x) nTopCount += surface.Pixel(x, nTop) == clr;
    for (int y = 0; y < 21; ++y) nLeftCount += surface.Pixel(nLeft, y) == clr;
    SCOPED_TRACE(testing::Message() << "turned " << arrow.bTurned << " asc " << arrow.bAscending);
    if (arrow.nTip < 2) {
      EXPECT_EQ(9, nRight - nLeft + 1);
      EXPECT_EQ(arrow.nTip == 0, nTopCount == 1);
    } else {
      EXPECT_EQ(9, nBottom - nTop + 1);
      EXPECT_EQ(arrow.nTip == 2, nLeftCount == 1);
    }
  }
}

// Report grid ---------------------------------------------------------------------------------

TEST_F(Office2007PanelTest, ReportHeaderFrameOrSeparator) {
  CExtReportGridWnd framedGrid, plainGrid;
  framedGrid.m_dwHeaderStyle = CExtReportGridWnd::HEADER_STYLE_FRAMED_FLAT;
  CExtReportGridColumn* pColumn = plainGrid.RegisterColumn("Name", NULL, true, false);
  ASSERT_NE(nullptr, pColumn);
  CExtReportGridColumn& column = *pColumn;
  CWnd other;
  const COLORREF clrFrame = pm.m_clrGrid[8], clrSep = pm.m_clrGrid[9];
  const struct {
    const char* name;
    CObject* pSource;
    bool bFrame, bSeparator;
  } kRows[] = {
      {"column", &column, true, false},
      {"framed grid", &framedGrid, true, false},
      {"plain grid", &plainGrid, false, true},
      {"other", &other, false, false},
  };
  for (const auto& row : kRows) {
    DibSurface surface(60, 22);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawReportColumnHeader(dc, CRect(0, 0, 60, 22), row.pSource));
    });
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.bFrame, surface.Pixel(0, 0) == clrFrame);
    EXPECT_EQ(row.bFrame, surface.Pixel(30, 21) == clrFrame);
    EXPECT_EQ(row.bSeparator, surface.Pixel(59, 11) == clrSep);
    EXPECT_TRUE(Near(pm.m_clrGrid[6], surface.Pixel(30, 1)));
    EXPECT_TRUE(Near(pm.m_clrGrid[7], surface.Pixel(30, 20)));
  }
}

TEST_F(Office2007PanelTest, ReportGroupAreaAndHeaderTextColours) {
  for (LPCTSTR lpszPrompt : {(LPCTSTR)NULL, _T(""), _T("Drag a column header here")}) {
    DibSurface surface(200, 30);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawReportGroupArea(dc, CRect(0, 0, 200, 30), NULL, LPARAM(lpszPrompt)));
    });
    const bool bText = lpszPrompt != NULL && lpszPrompt[0] != '\0';
    EXPECT_EQ(pm.m_clrGrid[12], surface.Pixel(199, 29));
    EXPECT_EQ(bText, CountColor(surface, CRect(5, 5, 200, 25), pm.m_clrGrid[13]) > 10);
    EXPECT_EQ(0, CountColor(surface, CRect(0, 0, 5, 30), pm.m_clrGrid[13]));
  }

  CExtGridCellHeader header;
  CExtReportGridColumn column;
  CWnd other;
  EXPECT_EQ(pm.m_clrGrid[5], pm.GetGridHeaderTextColor(&header, 0));
  EXPECT_EQ(pm.ColorByIndex(COLOR_HIGHLIGHTTEXT), pm.GetGridHeaderTextColor(&header, 0x80));
  EXPECT_EQ(COLORREF(-1), pm.GetGridHeaderTextColor(&other, 0));
  EXPECT_EQ(pm.m_clrGrid[11], pm.GetReportColumnTextColor(&column, 0));
  EXPECT_EQ(pm.ColorByIndex(COLOR_HIGHLIGHTTEXT), pm.GetReportColumnTextColor(&column, 0x80));
  EXPECT_EQ(COLORREF(-1), pm.GetReportColumnTextColor(&header, 0));
}
