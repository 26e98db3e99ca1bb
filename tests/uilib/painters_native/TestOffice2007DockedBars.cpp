// The Office 2007 looks read the docking state of tool bars: the Obsidian
// text of their buttons, and the band a docked tool bar gives the controls
// it hosts.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using office2007_test::kBack;
using office2007_test::Paint;
using testing_support::DibSurface;

namespace {

int WhitePixels(const DibSurface& surface, int w, int h) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += surface.Pixel(x, y) == RGB(255, 255, 255);
  return n;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 12 && std::abs(GetGValue(a) - GetGValue(b)) <= 12 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 12;
}

}  // namespace

TEST(Office2007ObsidianBarText, ButtonTextFollowsTheBarsDockingState) {
  CExtPaintManagerOffice2007_R2_Obsidian pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  pm.CreateHelperBrushes();
  CDockBar dockBar;  // never given a window
  CExtToolControlBar bar;
  CExtBarButton* pButton = new CExtBarButton(&bar, 10);
  ASSERT_TRUE(bar.InsertButtonObject(-1, pButton, false));
  const BYTE nDefault = bar.GetStateFlags();
  ASSERT_NE(0, nDefault & CExtControlBar::STATE_FRAME_LAYOUT);
  const struct {
    const char* name;
    bool bDocked;
    BYTE nClear, nSet;
    bool bWhite;
  } kRows[] = {
      // A docked bar paints its light band, in the frame's layout too: dark
      // text wherever it is docked.
      {"docked in the frame's layout", true, 0, 0, false},
      {"docked outside the frame's layout", true, CExtControlBar::STATE_FRAME_LAYOUT, 0, false},
      {"undocked", false, 0, 0, true},
      {"undocked, fixed mode", false, 0, CExtControlBar::STATE_FIXED_MODE, false},
      {"docked, fixed mode", true, 0, CExtControlBar::STATE_FIXED_MODE, false},
  };
  for (const auto& row : kRows) {
    bar.ModifyStateFlags(0xFF, nDefault);
    bar.ModifyStateFlags(row.nClear, row.nSet);
    bar.m_pDockBar = row.bDocked ? &dockBar : NULL;
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info = native_test::Button(pButton);
    info.m_pszText = "MMMMMMMM";
    DibSurface surface(90, 30);
    Paint(surface, [&](CDC& dc) { pm.DrawPushButton(dc, info); });
    EXPECT_EQ(row.bWhite, info.m_clrTextNormal == RGB(255, 255, 255)) << row.name;
    EXPECT_EQ(row.bWhite, WhitePixels(surface, 90, 30) > 0) << row.name << ": drawn text";
  }
  bar.m_pDockBar = NULL;
}

namespace {

// A frame with library docking, tool bars docked in it and a child window
// filling a tool bar's client area, painted through DrawWindowBackground.
class Office2007ToolBandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
    pm.m_bDockAreaFrameSkin = false;
    pm.m_clrDockAreaBackground = kDock;
    pm.m_clrToolBarGradientLight = kLight;
    pm.m_clrToolBarGradientDark = kDark;
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 480)));
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  CExtToolControlBar* NewToolBar(UINT nID) {
    CExtToolControlBar* pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create("tools", m_pFrame, nID));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
  }
  // Paints the background of a child covering the bar's client area and
  // reads the middle of its four edges (top, bottom, left, right).
  struct Edges {
    COLORREF top, bottom, left, right;
  };
  Edges PaintChild(CWnd* pHost) {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
    CRect rc;
    pHost->GetClientRect(&rc);
    EXPECT_GE(rc.Width(), 6);
    EXPECT_GE(rc.Height(), 6);
    CWnd child;
    EXPECT_TRUE(child.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, rc, pHost, 1));
    DibSurface surface(rc.Width(), rc.Height());
    bool bPainted = false;
    Paint(surface, [&](CDC& dc) { bPainted = pm.DrawWindowBackground(true, dc, &child); });
    EXPECT_TRUE(bPainted);
    const int w = rc.Width(), h = rc.Height();
    Edges e = {surface.Pixel(w / 2, 0), surface.Pixel(w / 2, h - 1), surface.Pixel(0, h / 2),
               surface.Pixel(w - 1, h / 2)};
    child.DestroyWindow();
    return e;
  }
  static constexpr COLORREF kDock = RGB(9, 99, 9);
  static constexpr COLORREF kLight = RGB(240, 200, 40);
  static constexpr COLORREF kDark = RGB(20, 60, 200);
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  CFrameWnd* m_pFrame = NULL;
};

}  // namespace

TEST_F(Office2007ToolBandTest, DockedToolBarsOutsideTheFramesLayoutGiveTheirControlsABand) {
  // In the frame's layout (the default state) the frame's dock area shows.
  CExtToolControlBar* pTop = NewToolBar(901);
  m_pFrame->DockControlBar(pTop, AFX_IDW_DOCKBAR_TOP);
  Edges e = PaintChild(pTop);
  EXPECT_EQ(kDock, e.top);
  EXPECT_EQ(kDock, e.bottom);

  // Outside it, a band across the bar's thickness.
  pTop->ModifyStateFlags(CExtControlBar::STATE_FRAME_LAYOUT, 0);
  e = PaintChild(pTop);
  EXPECT_TRUE(Near(kLight, e.top) && Near(kDark, e.bottom)) << "docked at the top: light to dark downwards";
  EXPECT_EQ(e.left, e.right);

  CExtToolControlBar* pLeft = NewToolBar(902);
  m_pFrame->DockControlBar(pLeft, AFX_IDW_DOCKBAR_LEFT);
  pLeft->ModifyStateFlags(CExtControlBar::STATE_FRAME_LAYOUT, 0);
  e = PaintChild(pLeft);
  EXPECT_TRUE(Near(kLight, e.left) && Near(kDark, e.right)) << "docked at the left: light to dark rightwards";
  EXPECT_EQ(e.top, e.bottom);
}

TEST_F(Office2007ToolBandTest, FloatingAndFixedModeToolBars) {
  // Floating: no band, the dock-area colour.
  CExtToolControlBar* pFloating = NewToolBar(903);
  CMiniDockFrameWnd* pMini = m_pFrame->CreateFloatingFrame(CBRS_ALIGN_TOP);
  ASSERT_NE(nullptr, pMini);
  m_pFrame->DockControlBar(pFloating, &pMini->m_wndDockBar);
  ASSERT_TRUE(pFloating->IsInFloatingFrame());
  pFloating->ModifyStateFlags(CExtControlBar::STATE_FRAME_LAYOUT, 0);  // docked, it would have a band
  pFloating->SetWindowPos(NULL, 0, 0, 120, 40, SWP_NOZORDER | SWP_NOMOVE);
  Edges e = PaintChild(pFloating);
  EXPECT_EQ(kDock, e.top);
  EXPECT_EQ(kDock, e.bottom);

  // Undocked in a plain window: a band only in fixed mode, vertical for a
  // bar aligned to a side.
  testing_support::TestWindow host;
  CExtToolControlBar fixedBar;
  ASSERT_TRUE(fixedBar.Create("fixed", CWnd::FromHandle(host.hwnd()), 904,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT));
  fixedBar.SetWindowPos(NULL, 0, 0, 40, 120, SWP_NOZORDER);
  ASSERT_TRUE(fixedBar.IsFixedMode());
  e = PaintChild(&fixedBar);
  EXPECT_TRUE(Near(kLight, e.left) && Near(kDark, e.right)) << "fixed mode at the left";
  fixedBar.SetFixedMode(false);
  e = PaintChild(&fixedBar);
  EXPECT_EQ(kDock, e.left) << "outside fixed mode: no band";
  EXPECT_EQ(kDock, e.right);
  fixedBar.DestroyWindow();
}

// Hovered, pressed and checked tool-bar buttons get the warm gradient face of
// the Office 2007 looks whatever the system's visual style; an idle button
// leaves the bar's background showing.
TEST(Office2007BarButtonFace, HotPressedAndCheckedButtonsAreFilledWarm) {
  CExtPaintManagerOffice2007_R2_LunaBlue luna;
  CExtPaintManagerOffice2007_R3_Obsidian obsidian;
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManager* const kLooks[] = {&luna, &obsidian, &r1};
  CExtToolControlBar bar;
  CExtBarButton* pButton = new CExtBarButton(&bar, 10);
  ASSERT_TRUE(bar.InsertButtonObject(-1, pButton, false));
  const struct {
    const char* name;
    bool bHover, bPushed;
  } kStates[] = {{"hovered", true, false}, {"pressed", true, true}, {"checked", false, true}};
  for (CExtPaintManager* pm : kLooks) {
    pm->RefreshSystemResources();
    pm->BuildColorTable();
    pm->CreateHelperBrushes();
    for (const auto& state : kStates) {
      for (const bool bHorizontal : {true, false}) {
        // Filled the way a bar button fills its record: flat, framed when
        // active, transparent when idle.
        CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
        info.Init(pButton, bHorizontal, CRect(2, 2, 42, 42), "", nullptr, true, state.bHover,
                  state.bPushed, false, true, true, false, false, 9, nullptr, false, 0, false);
        DibSurface surface(44, 44);
        Paint(surface, [&](CDC& dc) { pm->DrawPushButton(dc, info); });
        const COLORREF clr = surface.Pixel(22, 22);
        const std::string where = std::string(pm->GetRuntimeClass()->m_lpszClassName) + ", " +
                                  state.name + (bHorizontal ? ", horizontal" : ", vertical");
        EXPECT_NE(kBack, clr) << where;
        EXPECT_GT(int(GetRValue(clr)) - int(GetBValue(clr)), 40) << where;
      }
    }
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO idle;
    idle.Init(pButton, true, CRect(2, 2, 42, 42), "", nullptr, true, false, false, false, true,
              true, false, false, 9, nullptr, false, 0, true);
    DibSurface surface(44, 44);
    Paint(surface, [&](CDC& dc) { pm->DrawPushButton(dc, idle); });
    EXPECT_EQ(kBack, surface.Pixel(22, 22)) << pm->GetRuntimeClass()->m_lpszClassName << ", idle";
  }
}

// The arrow part of a hovered split button, or the pressed arrow part, is as
// warm as the face beside it.
TEST(Office2007BarButtonFace, TheArrowPartOfAHotSplitButtonIsWarmToo) {
  CExtPaintManagerOffice2007_R2_LunaBlue luna;
  CExtPaintManagerOffice2007_R3_Obsidian obsidian;
  CExtPaintManager* const kLooks[] = {&luna, &obsidian};
  CExtToolControlBar bar;
  CExtBarButton* pButton = new CExtBarButton(&bar, 10);
  ASSERT_TRUE(bar.InsertButtonObject(-1, pButton, false));
  const struct {
    const char* name;
    bool bHover, bArrowPushed;
  } kStates[] = {{"hovered", true, false}, {"arrow pressed", true, true},
                 {"arrow pressed, pointer away", false, true}};
  for (CExtPaintManager* pm : kLooks) {
    pm->RefreshSystemResources();
    pm->BuildColorTable();
    pm->CreateHelperBrushes();
    for (const auto& state : kStates) {
      for (const bool bHorizontal : {true, false}) {
        CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
        info.Init(pButton, bHorizontal, CRect(2, 2, 42, 42), "", nullptr, true, state.bHover,
                  false, false, true, true, false, false, 9, nullptr, true, 0, false);
        info.m_bSeparatedDropDown = true;
        info.m_bDropDownPushed = state.bArrowPushed;
        DibSurface surface(44, 44);
        Paint(surface, [&](CDC& dc) { pm->DrawPushButton(dc, info); });
        // Inside the arrow part, away from its arrow and its frame.
        const COLORREF clr = bHorizontal ? surface.Pixel(36, 8) : surface.Pixel(8, 36);
        const std::string where = std::string(pm->GetRuntimeClass()->m_lpszClassName) + ", " +
                                  state.name + (bHorizontal ? ", horizontal" : ", vertical");
        EXPECT_GT(int(GetRValue(clr)) - int(GetBValue(clr)), 40) << where;
      }
    }
  }
}
