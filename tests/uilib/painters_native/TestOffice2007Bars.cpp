// The Office 2007 bars, tab strips and status bar, read with synthetic skins
// (every frame one solid colour) and distinct colour members.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/dialogs/CExtTabOneNoteWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <cstdlib>

using office2007_test::FrameColor;
using office2007_test::MakeStrip;
using office2007_test::kBack;
using office2007_test::Paint;
using testing_support::DibSurface;

namespace {

// Within the rounding of a gradient's first and last band.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 12 && std::abs(GetGValue(a) - GetGValue(b)) <= 12 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 12;
}

// A strip whose hot and pressed items the test sets.
class TestStrip : public CExtTabWnd {
 public:
  void SetHits(INT nHover, INT nPushed) {
    m_nHoverHit = nHover;
    m_nPushedHit = nPushed;
  }
};

class Office2007BarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
  }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
};

}  // namespace

TEST_F(Office2007BarsTest, TabItemFramePerStateAndOrientation) {
  TestStrip strip;
  strip.InsertItem(_T("One"));
  strip.InsertItem(_T("Two"));
  for (INT i = 0; i < 4; ++i) {
    MakeStrip(pm.m_arrBmpTabItem[i], 20, 20, 5);
    pm.m_arrSizeTabItem[i].SetSize(20, 20);
    pm.m_arrBmpTabSeparator[i].Empty();
  }
  pm.m_nTabFrameNormal = 0;
  pm.m_nTabFrameHover = 1;
  pm.m_nTabFrameSelected = 2;
  pm.m_nTabFrameGroup = 3;
  pm.m_nTabFrameGroupHover = 4;
  const struct {
    const char* name;
    bool bSelected;
    INT nHover, nPushed;
    INT nFrame;
  } kStates[] = {
      {"normal", false, -1, -1, 0},        {"hot", false, 1, -1, 1},
      {"pressed", false, 1, 1, 2},         {"selected", true, -1, -1, 3},
      {"selected, hot", true, 1, -1, 4},   {"selected, hot, pressed", true, 1, 1, 3},
  };
  for (const auto& state : kStates) {
    strip.SetHits(state.nHover, state.nPushed);
    DibSurface surface(60, 30);
    Paint(surface, [&](CDC& dc) {
      pm.DrawTabItem(dc, CRect(0, 0, 60, 30), true, true, state.bSelected, true, false, false,
                     false, CRect(0, 0, 60, 30), 0, 0, NULL, _T(""), NULL, &strip, 1,
                     COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1));
    });
    EXPECT_EQ(FrameColor(state.nFrame), surface.Pixel(30, 15)) << state.name;
    // The last column is left out of a horizontal item's skin.
    EXPECT_EQ(kBack, surface.Pixel(59, 15)) << state.name;
  }
  // Orientation picks the skin: a grouped top strip takes the bottom one.
  strip.SetHits(-1, -1);
  const struct {
    bool bTopLeft, bHorizontal, bGrouped;
    INT nSkin;
  } kOrients[] = {{true, true, false, 0}, {false, true, false, 1}, {true, false, false, 2},
                  {false, false, false, 3}, {true, true, true, 1}, {true, false, true, 3}};
  for (const auto& o : kOrients) {
    for (INT i = 0; i < 4; ++i) {
      MakeStrip(pm.m_arrBmpTabItem[i], 20, 20, 5);
      if (i != o.nSkin) pm.m_arrBmpTabItem[i].Empty();
    }
    DibSurface surface(60, 30);
    Paint(surface, [&](CDC& dc) {
      pm.DrawTabItem(dc, CRect(0, 0, 60, 30), o.bTopLeft, o.bHorizontal, false, true, o.bGrouped,
                     false, false, CRect(0, 0, 60, 30), 0, 0, NULL, _T(""), NULL, &strip, 0,
                     COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1));
    });
    EXPECT_EQ(FrameColor(0), surface.Pixel(30, 15)) << o.nSkin << " grouped " << o.bGrouped;
  }
  // No normal frame: an idle tab shows only its content.
  pm.m_nTabFrameNormal = -1;
  MakeStrip(pm.m_arrBmpTabItem[0], 20, 20, 5);
  DibSurface surface(60, 30);
  Paint(surface, [&](CDC& dc) {
    pm.DrawTabItem(dc, CRect(0, 0, 60, 30), true, true, false, true, false, false, false,
                   CRect(0, 0, 60, 30), 0, 0, NULL, _T(""), NULL, &strip, 0, COLORREF(-1),
                   COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1));
  });
  EXPECT_EQ(kBack, surface.Pixel(30, 15));
}

TEST_F(Office2007BarsTest, StripBandClientFrameAndObsidianButtons) {
  TestStrip strip;
  const COLORREF clrBand = RGB(10, 20, 200);
  for (INT i = 0; i < 4; ++i) {
    MakeStrip(pm.m_arrBmpTabStripBackground[i], 10, 6, 1, clrBand);
    pm.m_arrRcTabStripPadding[i].SetRect(0, 0, 0, 0);
  }
  pm.m_rcTabStripOutset.SetRect(1, 1, 1, 1);
  // The band reaches one pixel into the items and is as thick as the skin.
  const struct {
    const char* name;
    DWORD dwOrientation;
    bool bGrouped;
    CRect rcItems;
    LONG yFirst, yLast;  // -1: no band
  } kRows[] = {
      {"top", 0, false, CRect(0, 0, 80, 20), 19, 24},
      {"bottom", 1, false, CRect(0, 10, 80, 30), 5, 10},
      {"top, in groups", 0, true, CRect(0, 0, 80, 20), -1, -1},
  };
  for (const auto& row : kRows) {
    DibSurface surface(80, 30);
    Paint(surface, [&](CDC& dc) {
      pm.DrawTabStripBackground(dc, CRect(0, 0, 80, 30), row.rcItems, CRect(0, 0, 0, 0),
                                row.dwOrientation, row.bGrouped, &strip);
    });
    for (LONG y = 0; y < 30; ++y) {
      const bool bInBand = row.yFirst >= 0 && y >= row.yFirst && y <= row.yLast;
      EXPECT_EQ(bInBand, surface.Pixel(40, y) == clrBand) << row.name << ", row " << y;
    }
  }

  // The client frame: a strip's window background, anything else etched.
  DibSurface frame(40, 20);
  Paint(frame, [&](CDC& dc) { pm.DrawTabClientFrame(dc, CRect(0, 0, 40, 20), NULL); });
  EXPECT_EQ(pm.ColorByIndex(COLOR_BTNSHADOW), frame.Pixel(0, 10));
  EXPECT_EQ(pm.ColorByIndex(COLOR_BTNHIGHLIGHT), frame.Pixel(39, 10));
  EXPECT_EQ(kBack, frame.Pixel(20, 10));

  // Obsidian strip buttons: white glyphs, a light grey when disabled (the
  // other looks' darker grey was unreadable on the dark strip).
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  for (bool bEnabled : {true, false}) {
    DibSurface button(20, 20);
    Paint(button, [&](CDC& dc) {
      obsidian.DrawTabStripButton(dc, CRect(0, 0, 20, 20), -5, true, true, bEnabled, false,
                                  false, false, &strip, 0, false);
    });
    int nWhite = 0, nGrey = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        nWhite += button.Pixel(x, y) == RGB(255, 255, 255);
        nGrey += button.Pixel(x, y) == RGB(172, 174, 172);
      }
    EXPECT_EQ(bEnabled, nWhite > 0) << bEnabled;
    EXPECT_EQ(!bEnabled, nGrey > 0) << bEnabled;
  }
  // A notebook strip paints its own light background: its enabled buttons
  // keep the dark glyphs of the base routine.
  CExtTabOneNoteWnd notebook;
  DibSurface button(20, 20);
  Paint(button, [&](CDC& dc) {
    obsidian.DrawTabStripButton(dc, CRect(0, 0, 20, 20), -5, true, true, true, false, false,
                                false, &notebook, 0, false);
  });
  int nWhite = 0, nText = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      nWhite += button.Pixel(x, y) == RGB(255, 255, 255);
      nText += button.Pixel(x, y) == obsidian.ColorByIndex(COLOR_BTNTEXT);
    }
  EXPECT_EQ(0, nWhite);
  EXPECT_GT(nText, 0);
}

TEST_F(Office2007BarsTest, StatusBarSeparatorPaneTextAndBackground) {
  MakeStrip(pm.m_bmpStatusBarSeparator, 3, 22, 1);
  pm.m_rcStatusBarPadding.SetRect(0, 0, 0, 0);
  for (LONG nWidth : {3L, 9L}) {
    DibSurface surface(20, 22);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawStatusBarPaneSeparator(dc, CRect(0, 0, nWidth, 22), 0, 1, NULL));
    });
    // Centred in a wider gap: 3 pixels from x = 3 in a 9-pixel gap.
    const LONG x0 = nWidth == 3 ? 0 : 3;
    EXPECT_EQ(FrameColor(0), surface.Pixel(x0, 11)) << nWidth;
    EXPECT_EQ(FrameColor(0), surface.Pixel(x0 + 2, 11)) << nWidth;
    if (x0 > 0) {
      EXPECT_EQ(kBack, surface.Pixel(x0 - 1, 11));
    }
    EXPECT_EQ(kBack, surface.Pixel(x0 + 3, 11)) << nWidth;
  }
  pm.m_bmpStatusBarSeparator.Empty();
  DibSurface none(20, 22);
  Paint(none, [&](CDC& dc) {
    EXPECT_FALSE(pm.DrawStatusBarPaneSeparator(dc, CRect(0, 0, 3, 22), 0, 1, NULL));
  });

  EXPECT_TRUE(pm.StatusBarUsesPaneSeparators(NULL));
}

TEST_F(Office2007BarsTest, StatusBarPaneTextByStateOptionAndFormat) {
  CExtStatusControlBar bar;
  pm.m_clrStatusBarText = RGB(200, 0, 0);
  pm.m_clrStatusBarTextDisabled = RGB(0, 0, 200);
  const UINT kDisabled = 0x04000000;
  const BYTE kHide = CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT;
  const UINT kLeft = DT_SINGLELINE | DT_VCENTER, kRight = kLeft | DT_RIGHT;
  const struct {
    const char* name;
    LPCTSTR lpszText;
    UINT nStyle;
    BYTE nOptions;
    UINT nFormat;
    COLORREF clrExpected;  // -1: no text
    bool bAtRight;
  } kPanes[] = {
      {"enabled", _T("Ready"), 0, kHide, kLeft, RGB(200, 0, 0), false},
      {"enabled, right-aligned", _T("Ready"), 0, kHide, kRight, RGB(200, 0, 0), true},
      {"disabled", _T("Ready"), kDisabled, 0, kLeft, RGB(0, 0, 200), false},
      {"disabled, hidden by the bar", _T("Ready"), kDisabled, kHide, kLeft, COLORREF(-1), false},
      {"disabled without text", _T(""), kDisabled, 0, kLeft, COLORREF(-1), false},
  };
  for (const auto& pane : kPanes) {
    bar.m_nStatusBarOptions = pane.nOptions;
    DibSurface surface(160, 22);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawStatusBarPaneContent(dc, CRect(0, 0, 160, 22), 0, pane.lpszText, NULL,
                                              pane.nStyle, pane.nFormat, &bar));
    });
    int nRed = 0, nBlue = 0, nLeftHalf = 0;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 160; ++x) {
        const COLORREF clr = surface.Pixel(x, y);
        nRed += clr == RGB(200, 0, 0);
        nBlue += clr == RGB(0, 0, 200);
        nLeftHalf += clr != kBack && x < 80;
      }
    EXPECT_EQ(pane.clrExpected == RGB(200, 0, 0), nRed > 0) << pane.name;
    EXPECT_EQ(pane.clrExpected == RGB(0, 0, 200), nBlue > 0) << pane.name;
    if (pane.clrExpected != COLORREF(-1)) {
      EXPECT_EQ(pane.bAtRight, nLeftHalf == 0) << pane.name;
    }
  }
}

TEST_F(Office2007BarsTest, StatusBarBackgroundFollowsThePartsOfThePanes) {
  const COLORREF clrMain = RGB(10, 20, 30), clrRight = RGB(40, 50, 60);
  MakeStrip(pm.m_bmpStatusBarBackground, 27, 22, 1, clrMain);
  MakeStrip(pm.m_bmpStatusBarBackgroundRight, 27, 22, 1, clrRight);
  pm.m_rcStatusBarPadding.SetRect(0, 1, 0, 1);
  testing_support::TestWindow window;
  CExtStatusControlBar bar, barWithoutWindow;
  ASSERT_TRUE(bar.Create(CWnd::FromHandle(window.hwnd())));
  // A separator pane (id 0) belongs to the main part, the others to the
  // right part unless their kind says otherwise. The bar lays the panes out:
  // the separator pane stretches, the indicators take their widths.
  const UINT arrIds[] = {0, 101, 102};
  for (CExtStatusControlBar* pBar : {&bar, &barWithoutWindow}) {
    ASSERT_TRUE(pBar->SetIndicators(arrIds, 3));
    pBar->SetPaneInfo(1, 101, 0, 20);
    pBar->SetPaneInfo(2, 102, 0, 20);
  }
  bar.MoveWindow(0, 0, 160, 22);
  CRect rcPanes[3];
  for (int i = 0; i < 3; ++i) bar.GetItemRect(i, &rcPanes[i]);
  ASSERT_LT(rcPanes[0].right, rcPanes[1].left);
  ASSERT_LE(rcPanes[1].right, rcPanes[2].left);
  ASSERT_GT(rcPanes[0].Width(), rcPanes[1].Width());
  const int xGap = (rcPanes[0].right + rcPanes[1].left) / 2;
  const struct {
    const char* name;
    bool bWindow;
    INT nLastKind;  // 0: by id
    COLORREF clrMainPane, clrGap, clrRightPane;
  } kRows[] = {
      {"last pane in the right part", true, 0, clrMain, clrRight, clrRight},
      {"last pane in the main part", true, CExtStatusControlBar::PANE_KIND_MAIN, clrMain,
       clrMain, clrRight},
      {"no window: every pane on the right", false, 0, clrRight, clrRight, clrRight},
  };
  for (const auto& row : kRows) {
    CExtStatusControlBar& target = row.bWindow ? bar : barWithoutWindow;
    target.SetPaneKind(2, row.nLastKind);
    DibSurface surface(160, 22);
    Paint(surface, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawStatusBarBackground(dc, CRect(0, 0, 160, 22), &target));
    });
    // Pane areas span the bar's full height.
    EXPECT_EQ(row.clrMainPane, surface.Pixel(rcPanes[0].CenterPoint().x, 1)) << row.name;
    EXPECT_EQ(row.clrGap, surface.Pixel(xGap, 11)) << row.name;
    EXPECT_EQ(row.clrRightPane, surface.Pixel(rcPanes[1].CenterPoint().x, 20)) << row.name;
  }
  pm.m_bmpStatusBarBackgroundRight.Empty();
  DibSurface none(60, 22);
  Paint(none, [&](CDC& dc) { EXPECT_FALSE(pm.DrawStatusBarBackground(dc, CRect(0, 0, 60, 22), &bar)); });
  EXPECT_EQ(kBack, none.Pixel(30, 11));
}

TEST_F(Office2007BarsTest, DockedToolBarOnItsParentsBackgroundHasNoFrame) {
  CDockBar dockBar;  // never given a window
  CExtToolControlBar toolBar;
  const struct {
    const char* name;
    bool bDocked, bParentBackground, bFrame;
  } kRows[] = {
      {"docked, parent's background", true, true, false},
      {"docked", true, false, true},
      {"floating, parent's background", false, true, true},
  };
  for (const auto& row : kRows) {
    toolBar.m_pDockBar = row.bDocked ? &dockBar : NULL;
    toolBar.m_nToolBarFlags = row.bParentBackground ? CExtToolControlBar::FLAG_PARENT_BACKGROUND : 0;
    // A frame record that asks for a frame in every look.
    CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO info(&toolBar, CRect(0, 0, 40, 30),
                                                      CRect(3, 3, 37, 27), false, true, false,
                                                      false);
    DibSurface surface(40, 30);
    Paint(surface, [&](CDC& dc) { pm.DrawControlBarFrame(dc, info); });
    EXPECT_EQ(row.bFrame, surface.Pixel(0, 15) != kBack || surface.Pixel(1, 15) != kBack)
        << row.name;
  }
  toolBar.m_pDockBar = NULL;
}

TEST_F(Office2007BarsTest, CaptionFillAndTextByKind) {
  CExtControlBar bar;
  pm.m_clrFloatingCaptionFill = RGB(9, 9, 200);
  pm.m_clrToolBarGradientLight = RGB(250, 250, 250);
  pm.m_clrToolBarGradientDark = RGB(60, 60, 60);
  pm.m_clrCaptionTextFloatingBar = RGB(255, 0, 0);
  pm.m_clrCaptionTextActiveBar = RGB(0, 160, 0);
  pm.m_clrCaptionTextInactiveBar = RGB(0, 0, 160);
  const COLORREF kNone = COLORREF(-1);
  const struct {
    const char* name;
    bool bActive, bFloating, bSideBar;
    COLORREF clrFill;  // -1: the inactive gradient, light at the top
    COLORREF clrText;
  } kRows[] = {
      {"floating", false, true, false, RGB(9, 9, 200), RGB(255, 0, 0)},
      {"side bar floating with its frame", false, true, true, kNone, RGB(0, 0, 160)},
      {"side bar, inactive", false, false, true, kNone, RGB(0, 0, 160)},
      {"side bar, active", true, false, true, kNone, RGB(0, 160, 0)},
  };
  for (const auto& row : kRows) {
    CExtPaintManager::GRIPPER_DRAW_INFO info(&bar, CRect(0, 0, 120, 20), CRect(4, 2, 116, 18),
                                             row.bActive, row.bFloating, false, row.bSideBar,
                                             _T("Properties"), false);
    DibSurface surface(120, 20);
    Paint(surface, [&](CDC& dc) { pm.DrawGripper(dc, info); });
    if (row.clrFill != kNone) {
      EXPECT_EQ(row.clrFill, surface.Pixel(118, 1)) << row.name;
    } else {
      // The light end at the top, the dark end at the bottom.
      const COLORREF clrLight = row.bActive ? pm.ColorByIndex(3026) : RGB(250, 250, 250);
      const COLORREF clrDark = row.bActive ? pm.ColorByIndex(3025) : RGB(60, 60, 60);
      EXPECT_TRUE(Near(clrLight, surface.Pixel(118, 0))) << row.name;
      EXPECT_TRUE(Near(clrDark, surface.Pixel(118, 19))) << row.name;
    }
    int nText = 0, nOther = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 120; ++x) {
        const COLORREF clr = surface.Pixel(x, y);
        nText += clr == row.clrText;
        nOther += clr != row.clrText &&
                  (clr == RGB(255, 0, 0) || clr == RGB(0, 160, 0) || clr == RGB(0, 0, 160));
      }
    EXPECT_GT(nText, 0) << row.name;
    EXPECT_EQ(0, nOther) << row.name;
  }
}

TEST_F(Office2007BarsTest, ResizableBarFrameFloatingAndDocked) {
  CExtControlBar bar;  // a resizable bar
  pm.m_clrControlBarBorder = RGB(200, 0, 0);
  const CRect rcOuter(0, 0, 40, 30), rcInner(6, 6, 34, 24);
  CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO floating(&bar, rcOuter, rcInner, false, true,
                                                         false, false);
  DibSurface surface(40, 30);
  Paint(surface, [&](CDC& dc) { pm.DrawControlBarFrame(dc, floating); });
  const struct {
    int x, y;
    COLORREF clr;
  } kFloating[] = {{0, 15, RGB(200, 0, 0)},  {1, 15, RGB(200, 0, 0)},
                   {2, 2, RGB(200, 0, 0)},   {37, 27, RGB(200, 0, 0)},
                   {3, 15, pm.ColorByIndex(2009)}, {20, 15, kBack}};
  for (const auto& px : kFloating)
    EXPECT_EQ(px.clr, surface.Pixel(px.x, px.y)) << px.x << "," << px.y;

  CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO docked(&bar, rcOuter, rcInner, false, false,
                                                       false, false);
  Paint(surface, [&](CDC& dc) { pm.DrawControlBarFrame(dc, docked); });
  EXPECT_EQ(pm.ColorByIndex(COLOR_BTNFACE), surface.Pixel(0, 15));
  EXPECT_EQ(pm.ColorByIndex(1000), surface.Pixel(3, 15));
  EXPECT_EQ(kBack, surface.Pixel(20, 15));
}

TEST(Office2007GridQueries, GridLineColourAndShadeFactorPerVariant) {
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue luna2;
  CExtPaintManagerOffice2007_R2_Silver silver2;
  CExtPaintManagerOffice2007_R2_Obsidian obsidian2;
  CExtPaintManagerOffice2007_R3_LunaBlue luna3;
  CExtPaintManagerOffice2007_R3_Silver silver3;
  CExtPaintManagerOffice2007_R3_Obsidian obsidian3;
  const struct {
    const char* name;
    CExtPaintManager* pm;
    COLORREF clrLines;
  } kRows[] = {
      {"R1", &r1, RGB(0x72, 0x79, 0x8a)},          {"R2 Luna Blue", &luna2, RGB(191, 219, 255)},
      {"R2 Silver", &silver2, COLORREF(-1)},       {"R2 Obsidian", &obsidian2, COLORREF(-1)},
      {"R3 Luna Blue", &luna3, RGB(191, 219, 255)}, {"R3 Silver", &silver3, COLORREF(-1)},
      {"R3 Obsidian", &obsidian3, COLORREF(-1)},
  };
  for (const auto& row : kRows) {
    EXPECT_EQ(row.clrLines, row.pm->GetGridLineColor()) << row.name;
    EXPECT_DOUBLE_EQ(-0.5, row.pm->GetShadeFactor()) << row.name;
  }
  // The painter's own members are what the queries answer.
  luna2.m_clrGridLines = RGB(1, 2, 3);
  luna2.m_lfShadeFactor = 0.25;
  EXPECT_EQ(RGB(1, 2, 3), luna2.GetGridLineColor());
  EXPECT_DOUBLE_EQ(0.25, luna2.GetShadeFactor());
}

TEST_F(Office2007BarsTest, SeparatorCaptionButtonContainerAndMetrics) {
  // A tool-bar separator: an etched two-pixel line.
  CExtToolControlBar bar;
  DibSurface sep(10, 30);
  Paint(sep, [&](CDC& dc) { pm.DrawSeparator(dc, CRect(0, 0, 10, 30), true, true, &bar); });
  EXPECT_EQ(pm.ColorByIndex(3011), sep.Pixel(4, 15));
  EXPECT_EQ(pm.ColorByIndex(3010), sep.Pixel(5, 15));
  EXPECT_EQ(kBack, sep.Pixel(4, 0));  // one pixel shorter at both ends
  EXPECT_EQ(kBack, sep.Pixel(3, 15));

  // Caption buttons: the glyph colour by state and bar kind.
  for (INT i = 0; i < 8; ++i) pm.m_clrBarNcButton[i] = RGB(30 * i + 10, 200 - 20 * i, 100);
  CExtBarNcAreaButton button;
  const struct {
    bool bEnabled, bPushed, bHover, bResizable;
    INT nEntry;
  } kButtons[] = {{false, false, false, false, 0}, {true, true, true, true, 3},
                  {true, false, true, false, 4},  {true, false, false, true, 7}};
  for (const auto& b : kButtons) {
    CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
    info.Init(&button, CRect(0, 0, 17, 17), CExtPaintManager::STOCK_GLYPH_MAXIMIZE, b.bHover,
              b.bPushed, b.bEnabled, b.bResizable, false, false);
    DibSurface surface(17, 17);
    Paint(surface, [&](CDC& dc) { pm.DrawBarNcButton(dc, info); });
    int n = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 17; ++x) n += surface.Pixel(x, y) == pm.m_clrBarNcButton[b.nEntry];
    EXPECT_GT(n, 5) << b.nEntry;
  }
  // The frame just outside a hot button: 2003 on an active bar, 2004
  // otherwise, floating or not.
  const struct {
    bool bActive, bFloating;
    INT nFrameColor;
  } kFrames[] = {{true, false, 2003}, {true, true, 2003}, {false, true, 2004}, {false, false, 2004}};
  for (const auto& f : kFrames) {
    SCOPED_TRACE(testing::Message() << "active " << f.bActive << " floating " << f.bFloating);
    CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
    info.Init(&button, CRect(2, 2, 15, 15), CExtPaintManager::STOCK_GLYPH_MAXIMIZE, true, false,
              true, true, f.bActive, f.bFloating);
    DibSurface surface(17, 17);
    Paint(surface, [&](CDC& dc) { pm.DrawBarNcButton(dc, info); });
    EXPECT_EQ(pm.ColorByIndex(f.nFrameColor), surface.Pixel(1, 8));
  }
  // The disabled entries are the grey of disabled text in every variant.
  CExtPaintManagerOffice2007_R2_Silver silver;
  EXPECT_EQ(RGB(140, 142, 140), silver.m_clrBarNcButton[0]);
  EXPECT_EQ(RGB(140, 142, 140), silver.m_clrBarNcButton[1]);

  pm.m_clrContainerBorder = RGB(9, 99, 199);
  DibSurface border(20, 20);
  Paint(border, [&](CDC& dc) { pm.DrawContainerBorder(dc, CRect(0, 0, 20, 20), NULL); });
  EXPECT_EQ(RGB(9, 99, 199), border.Pixel(0, 10));
  EXPECT_EQ(kBack, border.Pixel(10, 10));

  CDC dc;
  dc.Attach(::GetDC(NULL));
  SIZE size = {40, 20};
  pm.AdjustTabItemSize(NULL, NULL, dc, size);
  ::ReleaseDC(NULL, dc.Detach());
  EXPECT_EQ(46, size.cx);
  EXPECT_EQ(26, size.cy);
  EXPECT_TRUE(pm.IsTabStripNativeThemed(NULL));
  CExtPaintManagerOffice2007_R1 r1;
  INT nGap = 5;
  CExtTabWnd strip;
  EXPECT_TRUE(r1.GetTabStripOuterGap(nGap, 0, &strip));
  EXPECT_EQ(0, nGap);
  COLORREF clrBase = 0, clrAccent = 0;
  EXPECT_TRUE(pm.GetVisualStyleBaseColors(&clrBase, &clrAccent));
  EXPECT_EQ(pm.m_clrStyleBase1, clrBase);
  EXPECT_EQ(pm.m_clrStyleBase2, clrAccent);
}

namespace {

// A 16 x 16 opaque icon.
void MakeIcon(CExtCmdIcon& icon) {
  DibSurface bits(16, 16);
  bits.Fill(RGB(0, 128, 0));
  HBITMAP hCopy = (HBITMAP)::CopyImage(bits.bitmap(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hCopy, COLORREF(-1), nullptr, false));
  ::DeleteObject(hCopy);
}

}  // namespace

// A grouped strip lays out the items that are not active in their group
// icon-only: with this look's padding they must show no piece of their
// text, while the active items, and every item of a strip that expands its
// grouped items, show theirs. Text pixels are the ones that change with the
// tab text colour.
TEST(Office2007TabStripTest, GroupedItemsNotActiveInTheirGroupShowNoText) {
  CExtPaintManagerOffice2007_R2_LunaBlue* pLook = new CExtPaintManagerOffice2007_R2_LunaBlue;
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(pLook));
  struct Restore {
    ~Restore() { g_PaintManagerHolder.SelectPainter(nullptr); }
  } restore;
  CExtCmdIcon icon;
  MakeIcon(icon);
  ASSERT_FALSE(icon.IsEmpty());
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, NULL, _T(""), WS_POPUP, 0, 0, 400, 400, NULL, NULL));

  const struct {
    const char* name;
    DWORD dwStyle;
    bool bExpand;
  } kStrips[] = {
      {"top", CExtTabWnd::ORIENT_TOP, false},
      {"left", CExtTabWnd::ORIENT_LEFT, false},
      {"top, expanded items", CExtTabWnd::ORIENT_TOP | CExtTabWnd::STYLE_GROUPED_EXPAND_ITEMS,
       true},
  };
  for (const auto& s : kStrips) {
    SCOPED_TRACE(s.name);
    const bool bHorz = (s.dwStyle & 3) < 2;
    const CSize size = bHorz ? CSize(400, 40) : CSize(40, 400);
    CExtTabWnd strip;
    ASSERT_TRUE(strip.Create(&host, CRect(CPoint(0, 0), size), 1, WS_CHILD | WS_VISIBLE,
                             s.dwStyle | CExtTabWnd::STYLE_GROUPED));
    strip.InsertItem(_T("One"), &icon, CExtTabWnd::ITEM_GROUP_START);
    strip.InsertItem(_T("Two"), &icon);
    strip.InsertItem(_T("Three"), &icon, CExtTabWnd::ITEM_GROUP_START);
    strip.InsertItem(_T("Four"), &icon);
    strip.SelectItem(1);
    strip.GetItem(3)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
    strip.RefreshStrip(true);

    DibSurface red(size.cx, size.cy), blue(size.cx, size.cy);
    for (DibSurface* pSurface : {&red, &blue}) {
      pLook->m_clrTabText = pSurface == &red ? RGB(255, 0, 0) : RGB(0, 0, 255);
      Paint(*pSurface, [&](CDC& dc) { strip.DrawStrip(dc, CRect(CPoint(0, 0), size)); });
    }
    for (INT i = 0; i < strip.GetItemCount(); ++i) {
      const CRect rcItem = strip.ItemClientRect(strip.GetItem(i)) & CRect(CPoint(0, 0), size);
      ASSERT_FALSE(rcItem.IsRectEmpty()) << i;
      int nText = 0;
      for (int y = rcItem.top; y < rcItem.bottom; ++y)
        for (int x = rcItem.left; x < rcItem.right; ++x) nText += red.Pixel(x, y) != blue.Pixel(x, y);
      const bool bActive = strip.GetItem(i)->IsInGroupActive();
      EXPECT_EQ(bActive || s.bExpand, nText > 0) << "item " << i << ", " << nText << " text pixels";
    }
    strip.DestroyWindow();
  }
  host.DestroyWindow();
}

// Where no window paints the look's ground under a strip (a strip without a
// window, or a tab window on a screen of 8 bits per pixel, where the look
// paints no window backgrounds), the strip gets the dock area's ground, which
// the look's tab text colours are made for. Obsidian's white labels did not
// read on the light ground left there.
TEST(Office2007TabStripGround, AStripNoWindowGroundLiesUnderGetsTheDockAreas) {
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  obsidian.RefreshSystemResources();
  obsidian.BuildColorTable();
  obsidian.CreateHelperBrushes();
  const COLORREF clrLight = RGB(240, 240, 240);
  ASSERT_LT(CExtColorContrast::Ratio(obsidian.m_clrTabText, clrLight), CExtColorContrast::kMinReadable);
  testing_support::TestWindow parent;
  TestStrip windowed;
  ASSERT_TRUE(windowed.Create(CWnd::FromHandle(parent.hwnd()), CRect(0, 0, 80, 30)));
  TestStrip windowless;
  const struct {
    const char* pszName;
    TestStrip* pStrip;
    INT nBits;
  } kRows[] = {{"without a window", &windowless, 0}, {"with a window, 8 bits per pixel", &windowed, 8}};
  const INT nOldBits = CExtPaintManager::g_nBitsPerPixelOverride;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.pszName);
    CExtPaintManager::g_nBitsPerPixelOverride = row.nBits;
    DibSurface surface(80, 30);
    surface.Fill(clrLight);
    CDC dc;
    dc.Attach(surface.dc());
    obsidian.DrawTabStripBackground(dc, CRect(0, 0, 80, 30), CRect(0, 0, 80, 24), CRect(0, 24, 80, 30), 0, false,
                                    row.pStrip);
    dc.Detach();
    CExtPaintManager::g_nBitsPerPixelOverride = nOldBits;
    EXPECT_GE(CExtColorContrast::Ratio(obsidian.m_clrTabText, surface.Pixel(40, 8)), CExtColorContrast::kMinReadable);
  }
  windowed.DestroyWindow();
}
