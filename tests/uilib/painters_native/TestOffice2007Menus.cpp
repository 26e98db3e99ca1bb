// Popup menus and tips in the Office 2007 looks, with synthetic skins whose
// frames are solid colours: the gutter lines, the highlight and check-frame
// skins, border metrics, resize grips, scroll buttons and the balloon tip.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <gtest/gtest.h>

using testing_support::DibSurface;
using office2007_test::FrameColor;
using office2007_test::MakeStrip;
using office2007_test::kBack;
using office2007_test::Paint;

namespace {

class Office2007MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
    menu.SetTrackFlags(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT);
  }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  CExtPopupMenuWnd menu, plainMenu;
};

}  // namespace

TEST_F(Office2007MenusTest, GutterLinesOnlyInTheOffice2007Look) {
  for (bool bOffice2007 : {true, false}) {
    DibSurface surface(40, 20);
    CExtPaintManager::MENU_ITEM_DRAW_INFO info;
    info.m_pSource = bOffice2007 ? &menu : &plainMenu;
    Paint(surface, [&](CDC& dc) {
      pm.DrawMenuItemSeparatorSkin(dc, info, CRect(0, 0, 24, 20), CRect(24, 0, 40, 20));
    });
    EXPECT_EQ(bOffice2007 ? RGB(197, 197, 197) : kBack, surface.Pixel(23, 10));
    EXPECT_EQ(bOffice2007 ? RGB(245, 245, 245) : kBack, surface.Pixel(24, 10));
  }
  // The ribbon application menu has no gutter.
  DibSurface surface(40, 20);
  CExtPaintManager::MENU_ITEM_DRAW_INFO info;
  info.m_pSource = &menu;
  info.m_bRibbonAppMenu = true;
  Paint(surface, [&](CDC& dc) {
    pm.DrawMenuItemSeparatorSkin(dc, info, CRect(0, 0, 24, 20), CRect(24, 0, 40, 20));
  });
  EXPECT_EQ(kBack, surface.Pixel(23, 10));
}

TEST_F(Office2007MenusTest, HighlightAndCheckFrameSkins) {
  MakeStrip(pm.m_bmpMenuItemHighlight, 55, 22, 1);
  MakeStrip(pm.m_bmpMenuCheckFrame, 16, 16, 2);
  MakeStrip(pm.m_bmpMenuCheckFrameLarge, 20, 20, 2);
  CExtPaintManager::MENU_ITEM_DRAW_INFO info;
  info.m_pSource = &menu;
  info.m_bEnabled = true;
  DibSurface surface(30, 30);
  bool bDrawn = false;
  Paint(surface, [&](CDC& dc) { bDrawn = pm.DrawMenuItemSkinPart(dc, info, CRect(0, 0, 30, 30)); });
  EXPECT_TRUE(bDrawn);
  EXPECT_EQ(FrameColor(0), surface.Pixel(15, 15));
  // The check frame: frame 0 enabled, 1 disabled, centred at its own size.
  const struct {
    bool bEnabled, bLarge;
    INT nFrame, nHalf;
  } kRows[] = {{true, false, 0, 8}, {false, false, 1, 8}, {true, true, 0, 10}, {false, true, 1, 10}};
  for (const auto& row : kRows) {
    info.m_bEnabled = row.bEnabled;
    Paint(surface, [&](CDC& dc) {
      bDrawn = pm.DrawMenuItemHighlightSkin(dc, info, CRect(0, 0, 30, 30), row.bLarge);
    });
    EXPECT_TRUE(bDrawn);
    EXPECT_EQ(FrameColor(row.nFrame), surface.Pixel(15, 15));
    EXPECT_EQ(FrameColor(row.nFrame), surface.Pixel(15 - row.nHalf, 15 - row.nHalf));
    EXPECT_EQ(kBack, surface.Pixel(14 - row.nHalf, 14 - row.nHalf));
  }
  // Outside the look, and without skins, the Office XP body draws them.
  info.m_pSource = &plainMenu;
  Paint(surface, [&](CDC& dc) { bDrawn = pm.DrawMenuItemSkinPart(dc, info, CRect(0, 0, 30, 30)); });
  EXPECT_FALSE(bDrawn);
  info.m_pSource = &menu;
  pm.m_bmpMenuCheckFrameLarge.Empty();
  Paint(surface, [&](CDC& dc) {
    bDrawn = pm.DrawMenuItemHighlightSkin(dc, info, CRect(0, 0, 30, 30), false);
  });
  EXPECT_FALSE(bDrawn);
}

TEST_F(Office2007MenusTest, BorderMetrics) {
  CRect rc;
  pm.GetMenuBorderMetrics(rc, &menu);
  EXPECT_EQ(CRect(1, 1, 1, 1), rc);
  CExtPopupMenuWnd appMenu;
  ASSERT_TRUE(appMenu.InitTopLevel(NULL));  // only a top-level menu is an application menu
  appMenu.SetTrackFlags(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT |
                        CExtPopupMenuWnd::TMF_RIBBON_APP_MENU);
  pm.GetMenuBorderMetrics(rc, &appMenu);
  EXPECT_EQ(CRect(6, 12, 6, 29), rc);
  CExtPaintManagerXP xp;
  CRect rcXp;
  xp.GetMenuBorderMetrics(rcXp, &plainMenu);
  pm.GetMenuBorderMetrics(rc, &plainMenu);
  EXPECT_EQ(rcXp, rc);
}

TEST_F(Office2007MenusTest, MenuBorderSkin) {
  MakeStrip(pm.m_bmpMenuBorderGripper, 12, 12, 1);
  DibSurface surface(40, 40);
  Paint(surface, [&](CDC& dc) { pm.DrawMenuBorder(dc, CRect(0, 0, 40, 40), &menu); });
  EXPECT_EQ(FrameColor(0), surface.Pixel(0, 20));
  EXPECT_EQ(FrameColor(0), surface.Pixel(20, 20));
}

TEST_F(Office2007MenusTest, ResizeGripMetricsAndFallback) {
  CExtPopupMenuWnd both, vert;
  both.SetTrackFlags(CExtPopupMenuWnd::TMF_RESIZABLE);
  vert.SetTrackFlags(CExtPopupMenuWnd::TMF_RESIZABLE | CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY);
  INT w = -1, h = -1;
  pm.GetMenuResizeGripMetrics(w, h, &menu);
  EXPECT_EQ(0, w);
  EXPECT_EQ(0, h);
  pm.GetMenuResizeGripMetrics(w, h, &both);
  EXPECT_EQ(9, w);
  EXPECT_EQ(11, h);
  pm.GetMenuResizeGripMetrics(w, h, &vert);
  EXPECT_EQ(0, w);
  EXPECT_EQ(7, h);
  // Without the band the plain size gripper stands in.
  pm.m_bmpMenuResizeGripVert.Empty();
  MakeStrip(pm.m_bmpSizeGripper, 11, 11, 1);
  pm.GetMenuResizeGripMetrics(w, h, &vert);
  EXPECT_EQ(11, h);
  DibSurface surface(60, 11);
  Paint(surface, [&](CDC& dc) { pm.DrawMenuResizeGrip(dc, CRect(0, 0, 60, 11), &vert); });
  EXPECT_EQ(FrameColor(0), surface.Pixel(55, 5));
  EXPECT_EQ(kBack, surface.Pixel(30, 5));
}

TEST_F(Office2007MenusTest, ScrollButtonHighlightOnlyWhenHot) {
  MakeStrip(pm.m_bmpMenuItemHighlight, 55, 22, 1);
  for (bool bHot : {false, true}) {
    DibSurface surface(40, 16);
    Paint(surface, [&](CDC& dc) {
      pm.DrawMenuScrollButton(dc, bHot, false, true, CRect(0, 0, 40, 16), &menu);
    });
    EXPECT_EQ(bHot, surface.Pixel(2, 2) == FrameColor(0));
  }
}

TEST_F(Office2007MenusTest, BalloonTip) {
  EXPECT_EQ(RGB(64, 64, 64), COLORREF(pm.GetTipBalloonMetric(0, NULL)));
  // The frame skin is a ring: the gradient shows inside it.
  DibSurface surface(40, 40);
  bool bDrawn = false;
  Paint(surface, [&](CDC& dc) { bDrawn = pm.DrawFrameSkinPart(dc, CRect(0, 0, 40, 40), 0, NULL); });
  EXPECT_TRUE(bDrawn);
  EXPECT_NE(kBack, surface.Pixel(0, 20));
  const COLORREF top = surface.Pixel(20, 2), bottom = surface.Pixel(20, 37);
  EXPECT_GT(GetRValue(top), GetRValue(bottom));  // white above, blue-grey below
  EXPECT_NEAR(204, GetRValue(bottom), 8);

  HRGN hRgn = ::CreateRectRgn(0, 0, 40, 30);
  pm.CombineFrameRegion(hRgn, CRect(0, 0, 40, 30), false, NULL, NULL);
  EXPECT_FALSE(::PtInRegion(hRgn, 0, 0));
  EXPECT_FALSE(::PtInRegion(hRgn, 39, 0));
  EXPECT_FALSE(::PtInRegion(hRgn, 0, 29));
  EXPECT_TRUE(::PtInRegion(hRgn, 39, 29));
  EXPECT_TRUE(::PtInRegion(hRgn, 1, 0));
  ::DeleteObject(hRgn);
  pm.m_bTipCornersCut = false;
  hRgn = ::CreateRectRgn(0, 0, 40, 30);
  pm.CombineFrameRegion(hRgn, CRect(0, 0, 40, 30), false, NULL, NULL);
  EXPECT_TRUE(::PtInRegion(hRgn, 0, 0));
  ::DeleteObject(hRgn);
}

TEST_F(Office2007MenusTest, MenuTextColourOnlyWhenTheCallerHasNone) {
  pm.m_clrMenuText = RGB(255, 0, 0);
  for (COLORREF clrCaller : {COLORREF(-1), RGB(0, 0, 255)}) {
    DibSurface surface(120, 24);
    CExtPaintManager::MENU_ITEM_DRAW_INFO info(&menu, CRect(0, 0, 120, 24),
                                               CRect(0, 0, 120, 24), 24, "WWWWW", "", NULL,
                                               false, false, false, false, false, true, false,
                                               false, false, 1, NULL);
    info.m_clrText = clrCaller;
    Paint(surface, [&](CDC& dc) { pm.DrawMenuItem(dc, info); });
    const COLORREF clrWanted = clrCaller == COLORREF(-1) ? RGB(255, 0, 0) : clrCaller;
    bool bFound = false;
    for (INT x = 24; x < 120 && !bFound; ++x)
      for (INT y = 0; y < 24 && !bFound; ++y) bFound = surface.Pixel(x, y) == clrWanted;
    EXPECT_TRUE(bFound);
    EXPECT_EQ(clrCaller, info.m_clrText);  // the record is left as it came
  }
}
