// Around the rows of a popup menu: window frames joined to a bar button,
// borders and their metrics, grips, separator lines of bars, expand rows,
// shadows and tips.

#include "tests/uilib/painters/MenuTabTestSupport.h"

#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

using namespace menutab_test;
using painter_pixels::SurfaceDC;

namespace {

void Paint(DibSurface& surface, const std::function<void(CDC&)>& paint) {
  surface.Fill(kMagenta);
  SurfaceDC dc(surface);
  paint(dc);
}

}  // namespace

// A menu dropped below a bar button: no line along the top where the button
// is, the frame drawn everywhere else.
TEST(MenuFrameTest, WindowFrameLeavesTheJointOpen) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(120, 100);
  const CRect rcWnd(10, 20, 110, 80);
  // The button above, overlapping the menu's top edge.
  const CRect rcJoint(20, 0, 60, 22);
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    auto C = [&](int id) { return pm->ColorByIndex(id); };
    for (INT nJointSide : {0, 2}) {
      SCOPED_TRACE(nJointSide);
      Paint(surface, [&](CDC& dc) {
        pm->DrawMenuWindowFrame(dc, rcWnd, rcJoint, nJointSide, NULL);
      });
      const bool bJoined = nJointSide == 2;
      if (!IsXpFamily(look)) {
        // Pushed up by the 2-pixel border on the joint side.
        const int nTop = bJoined ? 16 : 20;
        EXPECT_EQ(C(1004), surface.Pixel(11, nTop + 2));  // inner left line
        EXPECT_EQ(C(1006), surface.Pixel(109, nTop + 1));  // outer right line
        EXPECT_EQ(C(1008), surface.Pixel(108, nTop + 2));  // inner right line
        EXPECT_EQ(bJoined ? kMagenta : C(1004), surface.Pixel(80, nTop + 1));  // inner top
        EXPECT_EQ(C(1006), surface.Pixel(80, 79));  // outer bottom
      } else {
        EXPECT_EQ(C(2007), surface.Pixel(80, bJoined ? 19 : 20));
        EXPECT_EQ(bJoined ? kMagenta : C(2007), surface.Pixel(40, bJoined ? 19 : 20));
        EXPECT_EQ(C(2000), surface.Pixel(40, 30));
        EXPECT_EQ(C(2007), surface.Pixel(10, 50));
      }
    }
  }
  // An empty window rectangle draws nothing.
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOffice2003);
  Paint(surface,
        [&](CDC& dc) { pm->DrawMenuWindowFrame(dc, CRect(50, 50, 50, 90), rcJoint, 2, NULL); });
  EXPECT_EQ(0, CountOther(surface, CRect(0, 0, 120, 100), kMagenta));
}

TEST(MenuFrameTest, BorderMetricsAndBorders) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  TestPopupMenu plain, appMenu;
  appMenu.SetTrackFlags(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT |
                        CExtPopupMenuWnd::TMF_RIBBON_APP_MENU);
  DibSurface surface(40, 40);
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    const int n = IsXpFamily(look) ? 1 : 2;
    CRect rc;
    pm->GetMenuBorderMetrics(rc, &plain);
    EXPECT_EQ(CRect(n, n, n, n), rc);
    pm->GetMenuBorderMetrics(rc, &appMenu);
    EXPECT_EQ(CRect(n, n, n, n + 28), rc);

    Paint(surface, [&](CDC& dc) { pm->DrawMenuBorder(dc, CRect(0, 0, 40, 40), NULL); });
    if (IsXpFamily(look)) {
      EXPECT_EQ(pm->ColorByIndex(2007), surface.Pixel(0, 20));
      EXPECT_EQ(kMagenta, surface.Pixel(1, 20));
    } else {
      const int kIds[4] = {1000, 1004, 1000, 1000};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(pm->ColorByIndex(kIds[i]), surface.Pixel(i, 20)) << i;
      EXPECT_EQ(pm->ColorByIndex(1008), surface.Pixel(39, 20));
      EXPECT_EQ(pm->ColorByIndex(1006), surface.Pixel(38, 20));
      EXPECT_EQ(kMagenta, surface.Pixel(4, 20));
    }
  }
}

TEST(MenuFrameTest, ResizeGripMetricsFollowTheTrackFlags) {
  CExtPaintManager pm;
  const struct {
    DWORD dwFlags;
    INT cx, cy;
  } kRows[] = {
      {0, 0, 0},
      {CExtPopupMenuWnd::TMF_RESIZABLE, 10, 10},
      {CExtPopupMenuWnd::TMF_RESIZABLE | CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY, 10, 0},
      {CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY, 0, 0},
  };
  for (const auto& row : kRows) {
    TestPopupMenu popup;
    popup.SetTrackFlags(row.dwFlags);
    INT cx = -1, cy = -1;
    pm.GetMenuResizeGripMetrics(cx, cy, &popup);
    EXPECT_EQ(row.cx, cx) << row.dwFlags;
    EXPECT_EQ(row.cy, cy) << row.dwFlags;
  }
  INT cx = -1, cy = -1;
  pm.GetMenuResizeGripMetrics(cx, cy, NULL);
  EXPECT_EQ(0, cx);
  EXPECT_EQ(0, cy);
}

// The XP grip: a 33-pixel lined band centred on the bar, overhanging a
// narrow one; the Office 2003 grip: a row of dots with their shadows.
TEST(MenuFrameTest, GripBars) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(100, 9);
  std::unique_ptr<CExtPaintManager> xp = MakeLook(LookId::kOfficeXP);
  Paint(surface,
        [&](CDC& dc) { xp->DrawMenuGripBar(dc, CRect(0, 0, 100, 9), false, false, NULL); });
  const COLORREF clrLine = xp->ColorByIndex(COLOR_BTNSHADOW), clrFace = xp->ColorByIndex(2000);
  EXPECT_EQ(clrLine, surface.Pixel(33, 1));
  EXPECT_EQ(clrLine, surface.Pixel(65, 5));
  EXPECT_EQ(clrFace, surface.Pixel(32, 1));
  EXPECT_EQ(clrFace, surface.Pixel(66, 1));
  EXPECT_EQ(clrFace, surface.Pixel(40, 2));
  EXPECT_EQ(kMagenta, surface.Pixel(40, 8));

  Paint(surface, [&](CDC& dc) { xp->DrawMenuGripBar(dc, CRect(0, 0, 20, 9), true, false, NULL); });
  EXPECT_EQ(xp->ColorByIndex(2004), surface.Pixel(0, 0));
  EXPECT_EQ(xp->ColorByIndex(COLOR_BTNTEXT), surface.Pixel(1, 2)) << "the band starts left of 0";
  EXPECT_EQ(xp->ColorByIndex(COLOR_BTNTEXT), surface.Pixel(18, 4)) << "and ends right of 20";

  std::unique_ptr<CExtPaintManager> office = MakeLook(LookId::kOffice2003);
  Paint(surface,
        [&](CDC& dc) { office->DrawMenuGripBar(dc, CRect(0, 0, 100, 9), false, false, NULL); });
  // Dots from 36 every 4 pixels, two rows down in an 8-pixel face.
  EXPECT_EQ(office->ColorByIndex(3003), surface.Pixel(36, 2));
  EXPECT_EQ(office->ColorByIndex(3002), surface.Pixel(38, 4));
  EXPECT_EQ(office->ColorByIndex(3003), surface.Pixel(60, 3));
  EXPECT_EQ(office->ColorByIndex(2000), surface.Pixel(35, 2));
  EXPECT_EQ(office->ColorByIndex(2000), surface.Pixel(64, 2));
}

// The separator line of bars: each look's line; the Office 2003 family's
// bar line is shortened except in status bars; Studio 2005 draws its own
// only for tool bars.
TEST(MenuFrameTest, SeparatorLinesPerLookAndSource) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  CExtToolControlBar toolBar;
  CExtStatusControlBar statusBar;
  DibSurface surface(40, 10);
  const CRect rc(0, 0, 40, 10);
  auto Draw = [&](CExtPaintManager& pm, CObject* pSrc) {
    Paint(surface, [&](CDC& dc) { pm.DrawSeparator(dc, rc, false, false, pSrc); });
  };
  std::unique_ptr<CExtPaintManager> base = MakeLook(LookId::kOffice2000);
  Draw(*base, NULL);
  EXPECT_EQ(base->ColorByIndex(1006), surface.Pixel(10, 4));
  EXPECT_EQ(base->ColorByIndex(1004), surface.Pixel(10, 5));
  EXPECT_EQ(base->ColorByIndex(1000), surface.Pixel(39, 4));

  std::unique_ptr<CExtPaintManager> xp = MakeLook(LookId::kOfficeXP);
  Draw(*xp, &toolBar);
  EXPECT_EQ(xp->ColorByIndex(2002), surface.Pixel(1, 4));
  EXPECT_EQ(xp->ColorByIndex(1000), surface.Pixel(0, 4));
  EXPECT_EQ(xp->ColorByIndex(1000), surface.Pixel(10, 5));

  for (LookId look : {LookId::kOffice2003, LookId::kStudio2005}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    const COLORREF clrDark = pm->ColorByIndex(3011), clrLight = pm->ColorByIndex(3010);
    Draw(*pm, &statusBar);
    EXPECT_EQ(clrDark, surface.Pixel(0, 4));
    EXPECT_EQ(clrLight, surface.Pixel(38, 5));
    Draw(*pm, NULL);
    EXPECT_EQ(pm->ColorByIndex(2002), surface.Pixel(10, 4));
  }
  std::unique_ptr<CExtPaintManager> office = MakeLook(LookId::kOffice2003);
  Draw(*office, &toolBar);
  EXPECT_EQ(office->ColorByIndex(1000), surface.Pixel(2, 4)) << "shortened by 3";
  EXPECT_EQ(office->ColorByIndex(3011), surface.Pixel(3, 4));

  std::unique_ptr<CExtPaintManager> studio = MakeLook(LookId::kStudio2005);
  Draw(*studio, &toolBar);
  const COLORREF clrPen = CExtBitmap::MixColorsAlpha(studio->ColorByIndex(COLOR_BTNFACE),
                                                     studio->ColorByIndex(COLOR_BTNSHADOW), 0x90);
  EXPECT_EQ(clrPen, surface.Pixel(1, 5));
  EXPECT_EQ(clrPen, surface.Pixel(36, 5));
  EXPECT_EQ(studio->ColorByIndex(1000), surface.Pixel(37, 5));

  // At palette depths the bar lines are the XP line.
  colours_test::DepthPin palette(8);
  Draw(*office, &toolBar);
  EXPECT_EQ(office->ColorByIndex(2002), surface.Pixel(10, 4));
}

// The expand row: the chevron in every look; the Office 2003 family's
// bubble under it, light at the top left, dark at the bottom right.
TEST(MenuFrameTest, ExpandRows) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  DibSurface surface(60, 20);
  for (LookId look : kAllLooks) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    for (bool bHover : {false, true}) {
      Paint(surface, [&](CDC& dc) {
        pm->DrawMenuExpandButton(dc, CRect(0, 0, 60, 20), bHover, false, NULL);
      });
      EXPECT_GT(CountColor(surface, CRect(20, 4, 40, 16), pm->ColorByIndex(1012)), 4) << bHover;
    }
    if (look == LookId::kOffice2003 || look == LookId::kStudio2005) {
      // Bubble at (22, 2): 16 x 16 in the 58-pixel row.
      const COLORREF clrTopLeft = surface.Pixel(22 + 4, 2 + 4);
      const COLORREF clrBottomRight = surface.Pixel(22 + 11, 2 + 11);
      EXPECT_GT(GetGValue(clrTopLeft) + GetBValue(clrTopLeft),
                GetGValue(clrBottomRight) + GetBValue(clrBottomRight));
    }
  }
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOffice2003);
  EXPECT_GE(pm->GetMenuExpandButtonHeight(), 18);
}

TEST(MenuFrameTest, ShadowsColoursAndSizes) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(20, 20);
  for (LookId look : kAllLooks) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    EXPECT_EQ(4, pm->GetMenuShadowSize());
    EXPECT_EQ(3, pm->GetTipShadowSize());
    EXPECT_EQ(COLORREF(-1), pm->GetMenuShadowColor()) << "without visual-style colours";
    EXPECT_EQ(pm->ColorByIndex(IsXpFamily(look) ? 2001 : 1000), pm->GetMenuBackgroundColor());
    Paint(surface, [&](CDC& dc) {
      pm->DrawShadowFill(dc, CRect(2, 2, 8, 8), NULL);
      pm->DrawShadowFill(dc, CRect(18, 10, 12, 18), NULL);  // reversed: nothing
    });
    EXPECT_EQ(pm->ColorByIndex(IsXpFamily(look) ? 1000 : COLOR_BTNSHADOW), surface.Pixel(5, 5));
    EXPECT_EQ(0, CountOther(surface, CRect(10, 10, 20, 20), kMagenta));
  }

  // With visual-style colours: the fill base, darker and more saturated.
  colours_test::TaskBandPin taskBand;
  colours_test::PinnedStyleLook<CExtPaintManagerOffice2003> themed;
  themed.m_bThemed = true;
  themed.m_nScheme = 1;
  EXPECT_EQ(CExtBitmap::AdjustColorHls(colours_test::TaskBandPin::B1(), 0.0, -0.6, 0.5),
            themed.GetMenuShadowColor());
}

TEST(MenuFrameTest, TipTextMeasuresWithItsPadding) {
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOfficeXP);
  DibSurface surface(10, 10);
  SurfaceDC dc(surface);
  SIZE size = {5, 5};
  EXPECT_EQ(CSize(0, 0), pm->MeasureTipText(size, dc, _T(""), NULL));
  EXPECT_EQ(0, size.cx);
  EXPECT_EQ(CSize(0, 0), pm->MeasureTipText(size, dc, NULL, NULL));
  const CRect rcText = CExtPaintManager::MeasureTextRect(dc, pm->QueryObjectFont(NULL),
                                                         _T("Tip text"), DT_SINGLELINE);
  ASSERT_GT(rcText.Width(), 0);
  EXPECT_EQ(CSize(rcText.Width() + 20, rcText.Height() + 8),
            pm->MeasureTipText(size, dc, _T("Tip text"), NULL));
  EXPECT_EQ(rcText.Width() + 20, size.cx);
  EXPECT_EQ(pm->GetBaseTextHeight(), rcText.Height() + 2);
}

// The Office 2003 frame of a menu dropped from a tool-bar button: joined to
// the button (the menu face, the frame pulled in on the joint side) when the
// popup paints the joint itself and the button has no icon; the menu
// background otherwise; only the chevron's strip for a chevron's menu; the
// XP frame when the bar allows no joint.
TEST(MenuFrameTest, Office2003FrameJoinsAToolBarButton) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOffice2003);
  const CRect rcWnd(10, 20, 110, 80), rcJoint(108, 30, 120, 50);  // the button at the right
  DibSurface surface(120, 100);

  CExtToolControlBar toolBar;
  toolBar.InsertButtonObject(-1, new CExtBarButton(&toolBar, 100), false);
  toolBar.SetTrackedButton(0);
  CExtToolControlBar chevronBar;
  chevronBar.InsertButtonObject(-1, new CExtBarContentExpandButton(&chevronBar), false);
  chevronBar.SetTrackedButton(0);
  CExtMenuControlBar menuBar;
  menuBar.InsertButtonObject(-1, new CExtBarButton(&menuBar, 100), false);
  menuBar.SetTrackedButton(0);
  for (CExtToolControlBar* pBar :
       {&toolBar, &chevronBar, static_cast<CExtToolControlBar*>(&menuBar)})
    pBar->m_nToolBarFlags |= CExtToolControlBar::FLAG_UNDOCKED_GRADIENT;

  // How the bar allows the joint: its docked look, its place in a frame's
  // docking, or neither.
  enum Joint { kDockedLook, kInDocking, kNone };
  CFrameWnd frame;  // never given a window
  const struct {
    const char* name;
    CExtToolControlBar* pBar;
    bool bDefaultCallback;
    Joint joint;
    COLORREF clrInside;
    int xRightLine;  // -1: no frame
  } kRows[] = {
      {"joined", &toolBar, true, kDockedLook, pm->ColorByIndex(2000), 108},
      {"joined, docked", &toolBar, true, kInDocking, pm->ColorByIndex(2000), 108},
      {"own callback", &toolBar, false, kDockedLook, pm->ColorByIndex(2001), 110},
      {"menu bar", &menuBar, true, kDockedLook, pm->ColorByIndex(2001), 110},
      {"no joint allowed", &toolBar, true, kNone, pm->ColorByIndex(2000), 110},
      {"chevron", &chevronBar, true, kDockedLook, kMagenta, -1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    TestPopupMenu popup;
    popup.SetPaintCookie(row.pBar,
                         row.bDefaultCallback ? &CExtPopupMenuWnd::PaintCombinedItem : NULL, true);
    if (row.joint != kDockedLook)
      row.pBar->m_nToolBarFlags &= ~CExtToolControlBar::FLAG_UNDOCKED_GRADIENT;
    if (row.joint == kInDocking) row.pBar->m_pDockSite = &frame;
    Paint(surface, [&](CDC& dc) { pm->DrawMenuWindowFrame(dc, rcWnd, rcJoint, 4, &popup); });
    row.pBar->m_nToolBarFlags |= CExtToolControlBar::FLAG_UNDOCKED_GRADIENT;
    row.pBar->m_pDockSite = NULL;
    EXPECT_EQ(row.clrInside, surface.Pixel(50, 50));
    if (row.xRightLine > 0) {
      EXPECT_EQ(pm->ColorByIndex(2007), surface.Pixel(row.xRightLine, 25));
      EXPECT_EQ(pm->ColorByIndex(2007), surface.Pixel(10, 25));
    }
  }
}
