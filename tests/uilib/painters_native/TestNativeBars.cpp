// Bars, tool bars and their backgrounds under the platform's visual style.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace native_test;

TEST_F(NativeLook, BarPartsDrawTheirPartsPerState) {
  auto ncButton = [](UINT nGlyph, bool bHover, bool bPushed, bool bEnabled) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
      info.Init(nullptr, CRect(2, 2, 18, 16), nGlyph, bHover, bPushed, bEnabled, true, true,
                false);
      pm.DrawBarNcButton(dc, info);
    };
  };
  auto gripper = [](bool bHorz) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      CExtPaintManager::GRIPPER_DRAW_INFO info(nullptr, CRect(0, 0, 10, 40), CRect(0, 0, 0, 0),
                                               true, false, bHorz, false, "", false);
      pm.DrawGripper(dc, info);
    };
  };
  RunSpyCases(
      m_native, m_surface,
      {
          {"separator of a horizontal bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawSeparator(dc, CRect(0, 0, 6, 20), true, false, nullptr);
           },
           {{"TOOLBAR", 5, 1}}, 0},
          {"separator of a vertical bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawSeparator(dc, CRect(0, 0, 20, 6), false, false, nullptr);
           },
           {{"TOOLBAR", 6, 1}}, 0},
          {"gripper", gripper(true), {{"REBAR", 1, 0}}, 0},
          {"vertical gripper", gripper(false), {{"REBAR", 2, 0}}, 0},
          {"close button", ncButton(1, false, false, true), {{"WINDOW", 19, 1}}, 0},
          {"close button hot", ncButton(1, true, false, true), {{"WINDOW", 19, 2}}, 0},
          {"close button pushed", ncButton(1, true, true, true), {{"WINDOW", 19, 3}}, 0},
          {"close button disabled", ncButton(1, true, true, false), {{"WINDOW", 19, 4}}, 0},
          {"pin button", ncButton(10, false, false, true), {}, 0},
          {"pin button hot", ncButton(10, true, false, true), {{"TOOLBAR", 1, 2}}, 0},
          {"pin button pushed", ncButton(10, true, true, true), {{"TOOLBAR", 1, 3}}, 0},
          {"chevron hot",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawContentExpandButton(dc, CRect(0, 0, 15, 24), true, false, true, false, true,
                                        nullptr, 0, false);
           },
           {{"TOOLBAR", 1, 2}}, 0},
          {"dock bar",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawDockBarBackground(dc, CRect(0, 0, 100, 30), nullptr);
           },
           {{"REBAR", 0, 0}}, 0},
          {"floating frame, inactive",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(
                 nullptr, CRect(0, 0, 100, 50), CRect(3, 18, 97, 47), false, true, true, false);
             pm.DrawControlBarFrame(dc, info);
           },
           {{"WINDOW", 10, 1}, {"WINDOW", 11, 1}, {"WINDOW", 2, 1}, {"WINDOW", 12, 1}}, 1},
      });

  SIZE size = {22, 30};
  EXPECT_TRUE(m_native.GetContentExpandButtonSize(size, nullptr, true, nullptr, nullptr));
  EXPECT_EQ(15, size.cx);
  EXPECT_EQ(30, size.cy);
}

// Caption buttons placed one after another, each against the one placed
// before it, stand side by side from the caption's right end leftwards,
// 3 pixels apart and of one size.
TEST_F(NativeLook, CaptionButtonsStandSideBySide) {
  const CRect rcCaption(0, 0, 200, 20);
  CRect rcButtons[3];
  const RECT* pRef = nullptr;
  for (CRect& rc : rcButtons) {
    ASSERT_TRUE(m_native.CalcBarNcButtonRect(rc, rcCaption, nullptr, pRef, nullptr));
    pRef = &rc;
  }
  const CRect& rcFirst = rcButtons[0];
  ASSERT_FALSE(rcFirst.IsRectEmpty()) << "the style's small close button has a size";
  EXPECT_EQ(rcCaption.right - 2, rcFirst.right);
  EXPECT_EQ(rcCaption.top + 3, rcFirst.top);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rcButtons[i - 1].left - 3, rcButtons[i].right);
    EXPECT_EQ(rcFirst.Size(), rcButtons[i].Size());
    EXPECT_EQ(rcFirst.top, rcButtons[i].top);
  }
}

// Neighbouring tool bars in one dock bar each draw their own part of the
// dock bar's band, so that the row shows one continuous band; so do windows
// on a docked tool bar.
TEST_F(NativeLook, DockedToolBarsAndTheirChildrenShowTheirPartOfOneBand) {
  testing_support::TestWindow frame(RECT{100, 100, 600, 300});
  auto child = [](HWND hParent, int x, int y, int cx, int cy) {
    return ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hParent,
                             nullptr, nullptr, nullptr);
  };
  CFrameWnd frameWnd;  // detached before its window goes
  CDockBar dockBar;
  CWnd onBar, onFrame;
  frameWnd.Attach(frame.hwnd());
  // The top dock bar of the frame: its side id makes the bars docked, not floating.
  dockBar.Attach(::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 30,
                                   frame.hwnd(), (HMENU)(UINT_PTR)AFX_IDW_DOCKBAR_TOP, nullptr,
                                   nullptr));
  CExtToolControlBar bar1, bar2;
  bar1.Attach(child(dockBar.GetSafeHwnd(), 0, 2, 120, 26));
  bar2.Attach(child(dockBar.GetSafeHwnd(), 150, 2, 120, 26));
  for (CExtToolControlBar* pBar : {&bar1, &bar2}) {
    pBar->m_pDockBar = &dockBar;
    pBar->m_pDockSite = &frameWnd;
  }
  onBar.Attach(child(bar2.GetSafeHwnd(), 10, 3, 40, 20));
  onFrame.Attach(child(frame.hwnd(), 20, 100, 40, 20));
  CDC& dc = *CDC::FromHandle(m_surface.dc());
  {
    ThemeSpy spy;
    m_native.DrawToolBarBackground(dc, CRect(0, 0, 120, 26), &bar1);
    m_native.DrawToolBarBackground(dc, CRect(0, 0, 120, 26), &bar2);
    EXPECT_TRUE(m_native.DrawWindowBackground(true, dc, &onBar));
    EXPECT_EQ((std::vector<Draw>{{"REBAR", 0, 0}, {"REBAR", 0, 0}, {"REBAR", 0, 0}}),
              spy.TakeDraws());
    EXPECT_EQ((std::vector<CRect>{CRect(0, -2, 400, 28), CRect(-150, -2, 250, 28),
                                  CRect(-160, -5, 240, 25)}),
              spy.TakeRects());
  }
  // A window on no tool bar shows the face colour of its owner's client area.
  m_surface.Fill(RGB(1, 2, 3));
  {
    ThemeSpy spy;
    EXPECT_TRUE(m_native.DrawWindowBackground(true, dc, &onFrame));
    EXPECT_TRUE(spy.TakeDraws().empty());
  }
  EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNFACE), m_surface.Pixel(5, 5));
  for (CWnd* pWnd : {&onFrame, &onBar, static_cast<CWnd*>(&bar1), static_cast<CWnd*>(&bar2),
                     static_cast<CWnd*>(&dockBar)})
    ::DestroyWindow(pWnd->Detach());
  frameWnd.Detach();
}

TEST_F(NativeLook, BarBordersDisappearUnderTheStyle) {
  m_surface.Fill(RGB(1, 2, 3));
  CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO info(nullptr, 0, 0x0F00, CRect(0, 0, 100, 50));
  ThemeSpy spy;
  m_native.DrawControlBarBorders(*CDC::FromHandle(m_surface.dc()), info);
  EXPECT_TRUE(spy.TakeDraws().empty());
  for (const POINT& pt : {POINT{0, 0}, POINT{99, 49}, POINT{50, 0}})
    EXPECT_EQ(RGB(1, 2, 3), m_surface.Pixel(pt.x, pt.y));
}
