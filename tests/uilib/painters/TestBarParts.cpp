// Small parts of bars: the size gripper, the joined background of a tool-bar
// button whose menu is open, and the bar metrics of each look.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/BarTestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>

using namespace bars_test;

namespace {

const COLORREF kPartBack = RGB(1, 2, 3);

class BarPartsTest : public ClassicColoursTest {};

// The bounding box of the pixels of one colour inside the area; empty when
// there are none.
CRect BoxOf(const DibSurface& surface, COLORREF clr, const CRect& rcArea) {
  CRect rc(0, 0, 0, 0);
  for (int y = rcArea.top; y < rcArea.bottom; ++y)
    for (int x = rcArea.left; x < rcArea.right; ++x) {
      if (surface.Pixel(x, y) != clr) continue;
      if (rc.IsRectEmpty())
        rc.SetRect(x, y, x + 1, y + 1);
      else
        rc.UnionRect(rc, CRect(x, y, x + 1, y + 1));
    }
  return rc;
}

CRect GlyphBox(const CExtPaintManager::INDEXED_GLYPH& glyph, int x, int y) {
  return CRect(x, y, x + glyph.m_nWidth, y + glyph.m_nHeight);
}

typedef CExtPaintManager PM;

}  // namespace

// Chevron ------------------------------------------------------------------------------------

TEST_F(BarPartsTest, ChevronGlyphsOfOffice2000AndOfficeXp) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  const COLORREF kGlyph = base->ColorByIndex(1010);
  const PM::INDEXED_GLYPH& drop = PM::g_GlyphSet[PM::GLYPH_DROP_ARROW];
  const PM::INDEXED_GLYPH& chevron = PM::g_GlyphSet[PM::GLYPH_CHEVRON_RIGHT];
  const PM::INDEXED_GLYPH& dropLeft = PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_LEFT];
  const PM::INDEXED_GLYPH& chevronDown = PM::g_GlyphSet[PM::GLYPH_CHEVRON_DOWN];
  const CRect rcHorz(0, 0, 12, 24), rcVert(0, 0, 24, 12);
  const CRect rcTopHalf(0, 0, 12, 12), rcBottomHalf(0, 12, 12, 24);
  const CRect rcLeftHalf(0, 0, 12, 12), rcRightHalf(12, 0, 24, 12);
  DibSurface surface(24, 24);
  SurfaceDc dc(surface);
  struct Row {
    const char* name;
    CExtPaintManager* pm;
    bool bHorz, bNoHidden, bPushed;
    CRect rcPrimary, rcSecondary;  // empty: not drawn
  };
  // 2000: a pressed offset of (1, 1), glyphs 3 pixels from the ends.
  const Row kRows[] = {
      {"2000 horizontal", base.get(), true, false, false, GlyphBox(drop, 3, 18),
       GlyphBox(chevron, 2, 3)},
      {"2000 pushed: moved by (1, 1)", base.get(), true, false, true, GlyphBox(drop, 4, 19),
       GlyphBox(chevron, 3, 4)},
      {"2000 without hidden buttons: the arrow alone", base.get(), true, true, false,
       GlyphBox(drop, 3, 18), CRect()},
      {"2000 vertical", base.get(), false, false, false, GlyphBox(dropLeft, 3, 3),
       GlyphBox(chevronDown, 16, 2)},
      {"XP horizontal: the chevron one pixel further right", xp.get(), true, false, false,
       GlyphBox(drop, 3, 18), GlyphBox(chevron, 3, 3)},
      {"XP pushed: not moved", xp.get(), true, false, true, GlyphBox(drop, 3, 18),
       GlyphBox(chevron, 3, 3)},
      {"XP vertical: one pixel lower", xp.get(), false, false, false, GlyphBox(dropLeft, 3, 3),
       GlyphBox(chevronDown, 16, 3)},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kPartBack);
    const CRect& rc = row.bHorz ? rcHorz : rcVert;
    row.pm->DrawContentExpandButton(dc, rc, row.bHorz, row.bNoHidden, true, row.bPushed, false,
                                    NULL, 0, false);
    EXPECT_EQ(Str(row.rcPrimary),
              Str(BoxOf(surface, kGlyph, row.bHorz ? rcBottomHalf : rcLeftHalf)));
    EXPECT_EQ(Str(row.rcSecondary),
              Str(BoxOf(surface, kGlyph, row.bHorz ? rcTopHalf : rcRightHalf)));
  }

  // Disabled: the 2000 arrow is embossed, the XP arrow flat; no chevron.
  // (Inside the button's edge, which the face may draw.)
  const CRect rcInside(1, 1, 11, 23);
  surface.Fill(kPartBack);
  base->DrawContentExpandButton(dc, rcHorz, true, false, false, false, false, NULL, 0, false);
  EXPECT_EQ(Str(GlyphBox(drop, 3, 18)), Str(BoxOf(surface, colours_test::kS, rcInside)));
  const CRect rcEmboss = BoxOf(surface, colours_test::kH, rcInside);
  EXPECT_FALSE(rcEmboss.IsRectEmpty());
  EXPECT_EQ(Str(GlyphBox(drop, 4, 19)), Str(rcEmboss | GlyphBox(drop, 4, 19)));
  EXPECT_TRUE(BoxOf(surface, kGlyph, rcInside).IsRectEmpty());
  surface.Fill(kPartBack);
  xp->DrawContentExpandButton(dc, rcHorz, true, false, false, false, false, NULL, 0, false);
  EXPECT_EQ(Str(GlyphBox(drop, 3, 18)), Str(BoxOf(surface, colours_test::kS, rcInside)));
  EXPECT_TRUE(BoxOf(surface, colours_test::kH, rcInside).IsRectEmpty());
}

TEST_F(BarPartsTest, Office2003ChevronTakesTheBarsRoundedEnd) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 200));
  HostWindow<CDockBar> dockBar(frame.hwnd(), CRect(0, 0, 300, 26), AFX_IDW_DOCKBAR_TOP);
  HostWindow<CExtToolControlBar> bar(dockBar.hwnd(), CRect(0, 0, 200, 26));
  bar.wnd.m_pDockSite = &frame.wnd;
  bar.wnd.m_pDockBar = &dockBar.wnd;
  CExtBarContentExpandButton chevron(&bar.wnd);
  DibSurface surface(200, 26);
  SurfaceDc dc(surface);
  // The button is moved to the bar's right end: x from 186.
  const CRect rcButton(100, 0, 114, 26);

  surface.Fill(kPartBack);
  pm->DrawContentExpandButton(dc, rcButton, true, false, true, false, false, &chevron, 0, false);
  EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(105, 10))) << "nothing where the button was";
  EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(170, 10))) << "nothing over the rest of the bar";
  // Light at the top, then the solid colour from three fifths down.
  EXPECT_TRUE(Near(pm->ColorByIndex(3004), surface.Pixel(192, 0), 16)) << Hex(surface.Pixel(192, 0));
  EXPECT_EQ(Hex(pm->ColorByIndex(3005)), Hex(surface.Pixel(197, 18)));
  EXPECT_FALSE(BoxOf(surface, pm->ColorByIndex(3013), CRect(180, 0, 200, 26)).IsRectEmpty());

  // With the origin moved (as a bar's menu moves it), the rounded end moves
  // along: the clipping follows the logical coordinates.
  DibSurface moved(230, 26);
  SurfaceDc dcMoved(moved);
  moved.Fill(kPartBack);
  ::SetViewportOrgEx(dcMoved.GetSafeHdc(), 30, 0, NULL);
  pm->DrawContentExpandButton(dcMoved, rcButton, true, false, true, false, false, &chevron, 0,
                              false);
  ::SetViewportOrgEx(dcMoved.GetSafeHdc(), 0, 0, NULL);
  for (const POINT& pt : {POINT{192, 0}, POINT{197, 18}, POINT{170, 10}, POINT{188, 12}})
    EXPECT_EQ(Hex(surface.Pixel(pt.x, pt.y)), Hex(moved.Pixel(pt.x + 30, pt.y))) << pt.x;

  // Hovered: the hover gradient over the whole area.
  surface.Fill(kPartBack);
  pm->DrawContentExpandButton(dc, rcButton, true, false, true, false, true, &chevron, 0, false);
  EXPECT_TRUE(Near(pm->ColorByIndex(3006), surface.Pixel(192, 1), 16)) << Hex(surface.Pixel(192, 1));

  // On the Windows 9x family the corners grow by 3 and the glyphs move right
  // by 2: the area then starts at 178 instead of 181 and is 22 wide, so the
  // 6-pixel glyphs start at 178 + 8 + 1 + 2 = 189 instead of 181 + 6 + 1.
  {
    const CRect rcGlyphs = BoxOf(surface, pm->ColorByIndex(3013), CRect(170, 0, 200, 26));
    struct Win9xPin {
      bool bOld = g_PaintManagerHolder.m_bIsWin9x;
      Win9xPin() { g_PaintManagerHolder.m_bIsWin9x = true; }
      ~Win9xPin() { g_PaintManagerHolder.m_bIsWin9x = bOld; }
    } win9x;
    surface.Fill(kPartBack);
    pm->DrawContentExpandButton(dc, rcButton, true, false, true, false, false, &chevron, 0,
                                false);
    ASSERT_EQ(188, rcGlyphs.left);
    ASSERT_EQ(6, rcGlyphs.Width());
    CRect rcExpected = rcGlyphs;
    rcExpected.OffsetRect(1, 0);
    EXPECT_EQ(Str(rcExpected), Str(BoxOf(surface, pm->ColorByIndex(3013), CRect(170, 0, 200, 26))));
  }

  // A disabled chevron, a floating bar or palette depth take the Office XP
  // look at the button's own place.
  struct Fallback {
    const char* name;
    bool bEnabled;
    INT nBits;
  };
  for (const Fallback& f : {Fallback{"disabled", false, 32}, Fallback{"palette depth", true, 8}}) {
    SCOPED_TRACE(f.name);
    DepthPin depth(f.nBits);
    surface.Fill(kPartBack);
    pm->DrawContentExpandButton(dc, rcButton, true, false, f.bEnabled, false, false, &chevron, 0,
                                false);
    EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(197, 18)));
    EXPECT_FALSE(BoxOf(surface, f.bEnabled ? pm->ColorByIndex(1010) : colours_test::kS,
                       rcButton)
                     .IsRectEmpty());
  }
}

TEST_F(BarPartsTest, Office2003VerticalChevronPlacesEachGlyphByItsOwnSize) {
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  HostWindow<FrameWnd> frame(NULL, CRect(0, 0, 300, 300));
  HostWindow<CDockBar> dockBar(frame.hwnd(), CRect(0, 0, 26, 300), AFX_IDW_DOCKBAR_LEFT);
  HostWindow<CExtToolControlBar> bar(dockBar.hwnd(), CRect(0, 0, 26, 200));
  bar.wnd.m_pDockSite = &frame.wnd;
  bar.wnd.m_pDockBar = &dockBar.wnd;
  bar.wnd.m_dwStyle = (bar.wnd.m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_LEFT;
  CExtBarContentExpandButton chevron(&bar.wnd);
  const PM::INDEXED_GLYPH& arrow = PM::g_GlyphSet[PM::GLYPH_DROP_ARROW_UNDER_BAR_RIGHT];
  const PM::INDEXED_GLYPH& chevronDown = PM::g_GlyphSet[PM::GLYPH_SMALL_CHEVRON_DOWN];
  DibSurface surface(26, 200);
  SurfaceDc dc(surface);
  // The button is moved to the bar's bottom: the area is (0, 181, 25, 200),
  // the arrow 4 pixels from its right end, the chevron 4 from its left end.
  const CRect rcButton(0, 100, 26, 114);
  const CRect rcNear(0, 170, 12, 200), rcFar(12, 170, 26, 200);
  const CRect rcArrow = GlyphBox(arrow, 25 - arrow.m_nWidth - 4, 181 + (19 - arrow.m_nHeight) / 2 + 1);
  const CRect rcChevron = GlyphBox(chevronDown, 4, 181 + (19 - chevronDown.m_nHeight) / 2 + 1);
  const COLORREF kGlyph = pm->ColorByIndex(3013);
  struct Row {
    const char* name;
    bool bNoHidden;
    CRect rcNearGlyph;  // empty: none
  };
  for (const Row& row : {Row{"buttons hidden", false, rcChevron}, Row{"nothing hidden", true, CRect()}}) {
    SCOPED_TRACE(row.name);
    surface.Fill(kPartBack);
    pm->DrawContentExpandButton(dc, rcButton, false, row.bNoHidden, true, false, false, &chevron,
                                0, false);
    EXPECT_EQ(Str(rcArrow), Str(BoxOf(surface, kGlyph, rcFar))) << "the arrow shows in full";
    // The chevron's cell has clear columns: its pixels lie inside the cell.
    const CRect rcDrawn = BoxOf(surface, kGlyph, rcNear);
    EXPECT_EQ(row.rcNearGlyph.IsRectEmpty(), rcDrawn.IsRectEmpty());
    if (!rcDrawn.IsRectEmpty()) {
      EXPECT_EQ(Str(row.rcNearGlyph), Str(rcDrawn | row.rcNearGlyph));
    }
  }

  // The Office XP body of the same look (disabled): the arrow in the far slot
  // inside the button, one pixel lower.
  surface.Fill(kPartBack);
  pm->DrawContentExpandButton(dc, rcButton, false, true, false, false, false, &chevron, 0, false);
  EXPECT_EQ(Str(GlyphBox(arrow, 26 - 3 - arrow.m_nWidth, 100 + (14 - arrow.m_nHeight) / 2 + 1)),
            Str(BoxOf(surface, colours_test::kS, CRect(0, 100, 26, 114))));
}

// State frame box --------------------------------------------------------------------------

TEST_F(BarPartsTest, StateFrameBoxFramesAndArrow) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  const COLORREF kF = colours_test::kF, kH = colours_test::kH, kS = colours_test::kS,
                 kD = colours_test::kD, kT = colours_test::kT;
  const CRect rc(0, 0, 16, 16);
  DibSurface surface(16, 16), expected(16, 16);
  SurfaceDc dc(surface), dcExpected(expected);
  const struct {
    const char* name;
    bool bHorz, bFirst, bHover, bPushed;
    UINT nGlyph;
    COLORREF clrOuterTL, clrOuterBR, clrInnerTL, clrInnerBR;
  } kRows[] = {
      {"normal, left", true, true, false, false, PM::STOCK_GLYPH_ARROW_LEFT, kH, kS, kF, kF},
      {"hovered, right", true, false, true, false, PM::STOCK_GLYPH_ARROW_RIGHT, kF, kD, kH, kS},
      {"pushed, up: the arrow moves by (1, 1)", false, true, false, true, PM::STOCK_GLYPH_ARROW_UP,
       kD, kH, kS, kF},
      {"normal, down", false, false, false, false, PM::STOCK_GLYPH_ARROW_DOWN, kH, kS, kF, kF},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kPartBack);
    pm->DrawStateFrameBox(dc, row.bHorz, rc, row.bFirst, row.bHover, row.bPushed, NULL);
    EXPECT_EQ(Hex(row.clrOuterTL), Hex(surface.Pixel(0, 0)));
    EXPECT_EQ(Hex(row.clrOuterBR), Hex(surface.Pixel(15, 15)));
    EXPECT_EQ(Hex(row.clrInnerTL), Hex(surface.Pixel(1, 1)));
    EXPECT_EQ(Hex(row.clrInnerBR), Hex(surface.Pixel(14, 14)));
    // The arrow is the stock glyph, centred.
    expected.Fill(kPartBack);
    const COLORREF colors[2] = {0, kT};
    CRect rcGlyph = rc;
    if (row.bPushed) rcGlyph.OffsetRect(1, 1);
    pm->DrawIndexedGlyphCentered(dcExpected, rcGlyph, *PM::g_StockGlyphs[row.nGlyph], colors);
    const CRect rcInside(2, 2, 14, 14);
    EXPECT_EQ(Str(BoxOf(expected, kT, rcInside)), Str(BoxOf(surface, kT, rcInside)));
    EXPECT_FALSE(BoxOf(surface, kT, rcInside).IsRectEmpty());
  }
  surface.Fill(kPartBack);
  pm->DrawStateFrameBox(dc, true, CRect(4, 4, 4, 10), true, false, false, NULL);
  EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(4, 4)));
}

// Size gripper -----------------------------------------------------------------------------

TEST_F(BarPartsTest, SizeGripperLinesAndDots) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto office2003 = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  const COLORREF kShadow = colours_test::kS, kLight = colours_test::kW;
  DibSurface surface(20, 20);
  SurfaceDc dc(surface);
  const CRect rc(4, 4, 20, 20);  // corner (20, 20)

  {
    SCOPED_TRACE("Office 2000: three groups of diagonals");
    surface.Fill(kPartBack);
    base->DrawSizeGripper(dc, rc, NULL);
    // Group 0 starts at (R - 2, B - 1), (R - 3, B - 1) and (R - 4, B - 1).
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(18, 19)));
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(17, 19)));
    EXPECT_EQ(Hex(kLight), Hex(surface.Pixel(16, 19)));
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(19, 18))) << "up to the right edge";
    // Group 2 starts 8 pixels further left.
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(10, 19)));
    EXPECT_EQ(Hex(kLight), Hex(surface.Pixel(8, 19)));
    EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(7, 19))) << "no fourth group";
    EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(19, 19))) << "the corner pixel itself";
  }
  {
    SCOPED_TRACE("inverted rectangle: nothing");
    surface.Fill(kPartBack);
    base->DrawSizeGripper(dc, CRect(20, 4, 4, 20), NULL);
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Hex(kPartBack), Hex(surface.Pixel(x, 19))) << x;
  }
  {
    SCOPED_TRACE("Office 2003: a triangle of six dots");
    const COLORREF kDark = office2003->ColorByIndex(3003);
    const COLORREF kDotShadow = office2003->ColorByIndex(3002);
    surface.Fill(kPartBack);
    office2003->DrawSizeGripper(dc, rc, NULL);
    const struct {
      int x, y;
      COLORREF clr;
    } kProbes[] = {
        {17, 17, kDark}, {19, 19, kDotShadow}, {17, 13, kDark}, {17, 9, kDark},
        {13, 17, kDark}, {13, 13, kDark},      {9, 17, kDark},  {9, 13, kPartBack},
        {13, 9, kPartBack},  {17, 5, kPartBack},
    };
    for (const auto& p : kProbes)
      EXPECT_EQ(Hex(p.clr), Hex(surface.Pixel(p.x, p.y))) << p.x << "," << p.y;

    DepthPin depth(8);
    surface.Fill(kPartBack);
    office2003->DrawSizeGripper(dc, rc, NULL);
    EXPECT_EQ(Hex(kShadow), Hex(surface.Pixel(18, 19))) << "the lines at palette depth";
  }
}

// Joined button ------------------------------------------------------------------------------

TEST_F(BarPartsTest, JoinedButtonBackground) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  const COLORREF kTop = pm->ColorByIndex(3015), kBottom = pm->ColorByIndex(3017);
  const COLORREF kFrame = pm->ColorByIndex(2007);
  CExtToolControlBar top, left;
  top.m_dwStyle = CBRS_ALIGN_TOP;
  left.m_dwStyle = CBRS_ALIGN_LEFT;
  CExtBarButton topButton(&top, 100), leftButton(&left, 100);
  CExtBarColorButton colorButton(&left, 101);
  CExtBarButton splitButton(&left, 102);
  HMENU hMenu = ::CreatePopupMenu();
  splitButton.AttachMenu(hMenu, false, false);
  splitButton.SetSplitDropDown(true);
  const struct {
    const char* name;
    CExtBarButton* pButton;
    bool bFramed;
  } kRows[] = {
      {"bar docked at the top: no frame", &topButton, false},
      {"bar docked at the left: framed", &leftButton, true},
      {"colour button: never framed", &colorButton, false},
      {"split button: never framed", &splitButton, false},
  };
  DibSurface surface(40, 40);
  SurfaceDc dc(surface);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    row.pButton->PlaceAt(CRect(5, 5, 35, 35));
    surface.Fill(kPartBack);
    pm->DrawJoinedButtonBackground(dc, row.pButton);
    EXPECT_TRUE(Near(kTop, surface.Pixel(20, 6))) << Hex(surface.Pixel(20, 6));
    EXPECT_TRUE(Near(kBottom, surface.Pixel(20, 33))) << Hex(surface.Pixel(20, 33));
    EXPECT_EQ(Hex(row.bFramed ? kFrame : kPartBack), Hex(surface.Pixel(5, 20)));
    EXPECT_EQ(Hex(row.bFramed ? kFrame : kPartBack), Hex(surface.Pixel(34, 34)));

    surface.Fill(kPartBack);
    base->DrawJoinedButtonBackground(dc, row.pButton);
    EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(20, 20)));
  }
  ::DestroyMenu(hMenu);

  DepthPin depth(8);
  surface.Fill(kPartBack);
  pm->DrawJoinedButtonBackground(dc, &leftButton);
  EXPECT_EQ(Hex(kPartBack), Hex(surface.Pixel(20, 20))) << "nothing at palette depth";
  pm->DrawJoinedButtonBackground(dc, NULL);
}

// Metrics -----------------------------------------------------------------------------------

TEST_F(BarPartsTest, BarMetricsPerLook) {
  auto base = BuildPinnedLook<CExtPaintManager>(32);
  auto xp = BuildPinnedLook<CExtPaintManagerXP>(32);
  auto office2003 = BuildPinnedLook<CExtPaintManagerOffice2003>(32);
  auto studio = BuildPinnedLook<CExtPaintManagerStudio2005>(32);
  CExtControlBar horzBar, vertBar;
  horzBar.m_dwStyle = CBRS_ALIGN_TOP;
  vertBar.m_dwStyle = CBRS_ALIGN_RIGHT;
  CExtToolControlBar toolBar;
  CExtMenuControlBar menuBar;

  const struct {
    const char* name;
    CExtPaintManager* pm;
    CSize sizePressed, sizeShift, sizePadding;
    INT nGap, nMenuGap;
    CRect rcHorz, rcVert;  // (10, 10, 50, 50) adjusted
  } kRows[] = {
      {"Office 2000", base.get(), CSize(1, 1), CSize(0, 0), CSize(0, 0), 6, 0,
       CRect(12, 11, 48, 49), CRect(11, 12, 49, 48)},
      {"Office XP", xp.get(), CSize(0, 0), CSize(0, 0), CSize(0, 0), 6, 0, CRect(11, 11, 49, 49),
       CRect(11, 11, 49, 49)},
      {"Office 2003", office2003.get(), CSize(0, 0), CSize(0, -1), CSize(4, 4), 6, 0,
       CRect(10, 10, 50, 50), CRect(10, 10, 50, 50)},
      {"Studio 2005", studio.get(), CSize(0, 0), CSize(0, -1), CSize(4, 4), 6, 0,
       CRect(10, 10, 50, 50), CRect(10, 10, 50, 50)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CSize size(-9, -9);
    row.pm->GetPressedContentOffset(size);
    EXPECT_EQ(row.sizePressed, size);
    row.pm->GetToolBarButtonShift(size, true);
    EXPECT_EQ(row.sizeShift, size);
    row.pm->GetToolBarButtonShift(size, false);
    EXPECT_EQ(CSize(0, 0), size);
    row.pm->GetToolBarPadding(size);
    EXPECT_EQ(row.sizePadding, size);
    EXPECT_EQ(row.nGap, row.pm->GetToolBarButtonGap(&toolBar));
    EXPECT_EQ(row.nMenuGap, row.pm->GetToolBarButtonGap(&menuBar));
    CRect rc(10, 10, 50, 50);
    row.pm->AdjustControlBarClientRect(&horzBar, rc);
    EXPECT_EQ(Str(row.rcHorz), Str(rc));
    rc.SetRect(10, 10, 50, 50);
    row.pm->AdjustControlBarClientRect(&vertBar, rc);
    EXPECT_EQ(Str(row.rcVert), Str(rc));
  }

  // At palette depth the Office 2003 family deflates like Office XP.
  DepthPin depth(8);
  CRect rc(10, 10, 50, 50);
  office2003->AdjustControlBarClientRect(&horzBar, rc);
  EXPECT_EQ(Str(CRect(11, 11, 49, 49)), Str(rc));
}

TEST_F(BarPartsTest, FloatingFrameCaptionAndEmptySkinnedFrameAnswers) {
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  HostWindow<CWnd> frame(NULL, CRect(100, 100, 300, 250));
  CRect rc(1, 2, 3, 4);
  EXPECT_FALSE(pm->CalcMiniFrameCaptionRect(rc, NULL, NULL));
  ASSERT_TRUE(pm->CalcMiniFrameCaptionRect(rc, &frame.wnd, NULL));
  const INT cxFrame = ::GetSystemMetrics(SM_CXFRAME), cyFrame = ::GetSystemMetrics(SM_CYFRAME);
  EXPECT_EQ(Str(CRect(cxFrame, cyFrame, 200 - cxFrame, cyFrame + ::GetSystemMetrics(SM_CYSMSIZE))),
            Str(rc));

  CRect rcBorders(1, 1, 1, 1), rcAll(1, 1, 1, 1);
  pm->GetNcFrameBorderMetrics(rcBorders, rcAll, &frame.wnd);
  EXPECT_TRUE(rcBorders.IsRectNull() && rcAll.IsRectNull());
  pm->GetControlBarNcExtraMargins(rcBorders = CRect(1, 1, 1, 1), NULL);
  EXPECT_TRUE(rcBorders.IsRectNull());
  CSize size(3, 3);
  pm->GetBarButtonExtraSize(size, NULL);
  EXPECT_EQ(CSize(0, 0), size);
}
