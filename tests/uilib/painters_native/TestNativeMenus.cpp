// Popup menus under the platform's visual style: flat items and borders, the
// style's tool-bar frames only around checked and selected icons.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using namespace native_test;

TEST_F(NativeLook, MenuPartsUseToolBarFramesOnlyAroundTheirIcons) {
  CExtCmdIcon icon;
  icon.AssignFromIconHandle(::LoadIcon(nullptr, IDI_APPLICATION), false);
  ASSERT_FALSE(icon.IsEmpty());
  auto item = [&icon](bool bIcon, bool bSelected, bool bChecked, bool bRadio) {
    return [=, &icon](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::MENU_ITEM_DRAW_INFO info =
          MenuItem(nullptr, bIcon ? &icon : nullptr, bSelected, bChecked, bRadio);
      pm.DrawMenuItem(dc, info);
    };
  };
  auto expand = [](bool bHover, bool bPushed) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      pm.DrawMenuExpandButton(dc, CRect(0, 0, 100, 12), bHover, bPushed, nullptr);
    };
  };
  RunSpyCases(m_native, m_surface,
              {
                  {"plain item", item(false, false, false, false), {}, 0},
                  {"checked, no icon", item(false, false, true, false), {{"TOOLBAR", 1, 5}}, 0},
                  {"checked, selected", item(false, true, true, false), {{"TOOLBAR", 1, 6}}, 0},
                  {"radio", item(false, false, false, true), {{"TOOLBAR", 1, 5}}, 0},
                  {"icon, selected", item(true, true, false, false), {{"TOOLBAR", 1, 2}}, 0},
                  {"icon, not selected", item(true, false, false, false), {}, 0},
                  {"expand row", expand(false, false), {{"TOOLBAR", 1, 1}}, 0},
                  {"expand row hot", expand(true, true), {{"TOOLBAR", 1, 2}}, 0},
                  {"expand row pushed", expand(false, true), {{"TOOLBAR", 1, 3}}, 0},
              });
}

TEST_F(NativeLook, MenusAreFlatWithAOnePixelShadowBorder) {
  CDC& dc = *CDC::FromHandle(m_surface.dc());
  const COLORREF clrShadow = m_native.ColorByIndex(COLOR_BTNSHADOW);
  const COLORREF clrBack = RGB(1, 2, 3);
  m_surface.Fill(clrBack);
  m_native.DrawMenuBorder(dc, CRect(0, 0, 40, 30), nullptr);
  EXPECT_EQ(clrShadow, m_surface.Pixel(0, 0));
  EXPECT_EQ(clrShadow, m_surface.Pixel(39, 29));
  EXPECT_EQ(clrBack, m_surface.Pixel(1, 1));

  m_surface.Fill(clrBack);
  m_native.DrawMenuSeparator(dc, CRect(0, 0, 40, 9), 24, false, false, nullptr);
  EXPECT_EQ(clrBack, m_surface.Pixel(2, 4));
  EXPECT_EQ(clrShadow, m_surface.Pixel(3, 4));
  EXPECT_EQ(clrShadow, m_surface.Pixel(36, 4));
  EXPECT_EQ(clrBack, m_surface.Pixel(37, 4));
  EXPECT_EQ(clrBack, m_surface.Pixel(20, 3));
  EXPECT_EQ(clrBack, m_surface.Pixel(20, 5));

  // A selected item is highlighted, the icon column left alone when the
  // item shows a check there.
  m_surface.Fill(clrBack);
  CExtPaintManager::MENU_ITEM_DRAW_INFO info = MenuItem(nullptr, nullptr, true, true, false);
  m_native.DrawMenuItem(dc, info);
  EXPECT_EQ(m_native.ColorByIndex(COLOR_HIGHLIGHT), m_surface.Pixel(26, 2));
  EXPECT_NE(m_native.ColorByIndex(COLOR_HIGHLIGHT), m_surface.Pixel(23, 2));

  EXPECT_EQ(m_native.ColorByIndex(COLOR_MENU), m_native.GetMenuBackgroundColor());
  RECT rcBorders;
  m_native.GetMenuBorderMetrics(rcBorders, nullptr);
  EXPECT_EQ(CRect(1, 1, 1, 1), CRect(rcBorders));
  CExtPopupMenuWnd appMenu;
  ASSERT_TRUE(appMenu.InitTopLevel(NULL));
  appMenu.SetTrackFlags(CExtPopupMenuWnd::TMF_RIBBON_APP_MENU |
                        CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT);
  m_native.GetMenuBorderMetrics(rcBorders, &appMenu);
  EXPECT_EQ(CRect(1, 1, 1, 29), CRect(rcBorders));
}
