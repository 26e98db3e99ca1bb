// What the Office 2007 operations draw, with synthetic skins: every frame of
// a test skin is one solid colour, so the pixel at the centre of a drawn
// element tells which frame (and so which state) was chosen. Also the frame
// skin's region, caption layout and hit areas on real windows.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "classlib/CWnd.h"
#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/foundation/CExtBitmapCache.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using testing_support::DibSurface;
using office2007_test::FrameColor;
using office2007_test::MakeStrip;
using testing_support::TestWindow;

namespace {

// The installed-look state a test needs: the Luna Blue painter, ready.
class Office2007DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
  }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
};

}  // namespace

// Push buttons --------------------------------------------------------------------

TEST_F(Office2007DrawingTest, PushButtonFramePerState) {
  MakeStrip(pm.m_bmpPushButton, 20, 22, 6);
  CWnd source;  // a window object without a window: no background to paint
  const struct {
    const char* name;
    bool bEnabled, bPushed, bHover, bDefault, bFocus;
    INT nFrame;
    bool bFocusDrawn;
  } kRows[] = {
      {"normal", true, false, false, false, false, 0, false},
      {"hot", true, false, true, false, false, 1, false},
      {"pressed", true, true, true, false, false, 2, false},
      {"default", true, false, false, true, true, 3, true},
      {"disabled", false, false, true, false, false, 4, false},
      {"disabled default with focus", false, false, false, true, true, 4, false},
  };
  for (const auto& row : kRows) {
    DibSurface surface(80, 30);
    surface.Fill(RGB(1, 2, 3));
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.m_pSource = &source;
    info.m_rcButton.SetRect(0, 0, 80, 30);
    info.m_bEnabled = row.bEnabled;
    info.m_bPushed = row.bPushed;
    info.m_bHover = row.bHover;
    info.m_bDefault = row.bDefault;
    info.m_bFocus = row.bFocus;
    info.m_bTransparentBackground = true;
    CDC dc;
    dc.Attach(surface.dc());
    pm.DrawPushButton(dc, info);
    dc.Detach();
    EXPECT_EQ(FrameColor(row.nFrame), surface.Pixel(40, 15)) << row.name;
    // The focus rectangle runs 3 pixels inside the button.
    EXPECT_EQ(row.bFocusDrawn, surface.Pixel(10, 3) != FrameColor(row.nFrame)) << row.name;
  }
}

TEST_F(Office2007DrawingTest, SplitButtonHalves) {
  MakeStrip(pm.m_bmpPushButtonSplitMain, 23, 22, 6);
  MakeStrip(pm.m_bmpPushButtonSplitArrow, 10, 22, 6);
  MakeStrip(pm.m_bmpPushButton, 20, 22, 6);
  CWnd source;
  const struct {
    const char* name;
    bool bHover, bDropDownPushed;
    INT nMain, nArrow;
  } kRows[] = {
      {"idle", false, false, 0, 0},
      {"hot over the main part", true, false, 1, 5},
      {"hot over the drop-down part", true, true, 5, 1},
  };
  for (const auto& row : kRows) {
    DibSurface surface(80, 30);
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.m_pSource = &source;
    info.m_rcButton.SetRect(0, 0, 80, 30);
    info.m_bEnabled = true;
    info.m_bHover = row.bHover;
    info.m_bDropDown = true;
    info.m_bSeparatedDropDown = true;
    info.m_bDropDownPushed = row.bDropDownPushed;
    info.m_bTransparentBackground = true;
    CDC dc;
    dc.Attach(surface.dc());
    pm.DrawPushButton(dc, info);
    dc.Detach();
    EXPECT_EQ(FrameColor(row.nMain), surface.Pixel(30, 15)) << row.name;
    // A dialog button's arrow area is 11 pixels wide: its edge shows the
    // arrow part's frame, the pixel left of it the main part's.
    EXPECT_EQ(FrameColor(row.nArrow), surface.Pixel(69, 3)) << row.name;
    EXPECT_EQ(FrameColor(row.nMain), surface.Pixel(68, 3)) << row.name;
  }
}

TEST_F(Office2007DrawingTest, PushButtonFallsBackWithoutSourceOrSkin) {
  MakeStrip(pm.m_bmpPushButton, 20, 22, 6);
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.m_rcButton.SetRect(0, 0, 80, 30);
  info.m_bEnabled = true;
  info.m_bTransparentBackground = true;
  DibSurface surface(80, 30);
  CDC dc;
  dc.Attach(surface.dc());
  pm.DrawPushButton(dc, info);  // no source: the Office XP body
  EXPECT_NE(FrameColor(0), surface.Pixel(40, 15));
  dc.Detach();
}

// Check and radio glyphs ----------------------------------------------------------

TEST_F(Office2007DrawingTest, CheckAndRadioGlyphFramePerStateCode) {
  MakeStrip(pm.m_bmpCheckBox, 13, 13, 12);
  MakeStrip(pm.m_bmpRadioBox, 13, 13, 8);
  CWnd source;
  // State code = check state + 3 x visual state (0 normal, 1 pressed,
  // 2 hot, 3 disabled).
  const struct {
    INT nCode, nCheckFrame, nRadioFrame;
  } kRows[] = {{0, 0, 0}, {6, 1, 1},  {3, 2, 2},  {9, 3, 3},  {1, 4, 4},   {7, 5, 5},
               {4, 6, 6}, {10, 7, 7}, {2, 8, 0}, {8, 9, 0}, {5, 10, 0}, {11, 11, 0}};
  for (const auto& row : kRows)
    for (bool bRadio : {false, true}) {
      DibSurface surface(20, 20);
      CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
      info.m_pSource = &source;
      info.m_nGlyphState = row.nCode;
      info.m_rcGlyph.SetRect(2, 2, 15, 15);
      CDC dc;
      dc.Attach(surface.dc());
      if (bRadio)
        pm.DrawRadioBoxGlyph(dc, info);
      else
        pm.DrawCheckBoxGlyph(dc, info);
      dc.Detach();
      EXPECT_EQ(FrameColor(bRadio ? row.nRadioFrame : row.nCheckFrame), surface.Pixel(8, 8))
          << "state " << row.nCode << (bRadio ? " radio" : " check");
    }
  DibSurface surface(1, 1);
  EXPECT_EQ(CSize(13, 13), pm.CalcCheckBoxGlyphSize(*CDC::FromHandle(surface.dc()),
                                                    CExtPaintManager::CHECK_RADIO_DRAW_INFO()));
}

// Edit frame, group box, size gripper --------------------------------------------------

TEST_F(Office2007DrawingTest, EditFrameRingsByState) {
  const struct {
    const char* name;
    bool bHover, bFocus, bEnabled, bReadOnly;
    INT nState, nBorderDistance;
  } kRows[] = {
      {"normal", false, false, true, false, 0, 3},
      {"hot", true, false, true, false, 1, 2},
      {"focused", false, true, true, false, 2, 2},
      {"read-only", false, false, true, true, 3, 3},
      {"disabled", true, false, false, false, 3, 2},
  };
  for (INT i = 0; i < 4; ++i) pm.m_clrEditBorder[i] = FrameColor(i);
  for (const auto& row : kRows) {
    DibSurface surface(40, 30);
    CExtPaintManager::EDIT_FRAME_DRAW_INFO info;
    info.Init(NULL, CRect(10, 10, 30, 20), true, row.bHover, row.bEnabled, row.bFocus,
              row.bReadOnly);
    CDC dc;
    dc.Attach(surface.dc());
    pm.DrawEditFrame(dc, info);
    dc.Detach();
    EXPECT_EQ(FrameColor(row.nState), surface.Pixel(20, 10 - row.nBorderDistance)) << row.name;
    EXPECT_EQ(pm.ColorByIndex(1000), surface.Pixel(20, 10 - row.nBorderDistance - 1)) << row.name;
  }
}

TEST_F(Office2007DrawingTest, GroupBoxAndSizeGripper) {
  DibSurface surface(40, 40);
  surface.Fill(RGB(1, 2, 3));
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_TRUE(pm.DrawGroupBoxFrame(dc, CRect(0, 0, 20, 20), NULL));
  MakeStrip(pm.m_bmpSizeGripper, 11, 11, 1);
  pm.DrawSizeGripper(dc, CRect(0, 0, 40, 40), NULL);
  dc.Detach();
  EXPECT_EQ(pm.ColorByIndex(COLOR_BTNSHADOW), surface.Pixel(0, 10));
  EXPECT_EQ(RGB(1, 2, 3), surface.Pixel(1, 10));
  // The gripper at its natural size in the bottom-right corner.
  EXPECT_EQ(FrameColor(0), surface.Pixel(29, 29));
  EXPECT_EQ(RGB(1, 2, 3), surface.Pixel(28, 28));
}

TEST_F(Office2007DrawingTest, DockAreaFill) {
  DibSurface surface(20, 20);
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_TRUE(pm.DrawDockAreaBackground(true, dc, CRect(0, 0, 20, 20), CRect(0, 0, 20, 20)));
  dc.Detach();
  EXPECT_EQ(RGB(191, 219, 255), surface.Pixel(10, 10));
}

TEST_F(Office2007DrawingTest, ScrollBarSkinChoice) {
  // Without a loaded thumb a skin is not offered: the bar keeps its look.
  for (auto& skin : pm.m_arrScrollBarSkin) skin.Empty();
  EXPECT_EQ(nullptr, pm.GetScrollBarSkinData(true, NULL, 0, true));
  typedef CExtPaintManager::SCROLLBARSKINDATA SKIN;
  for (INT i = 0; i < 4; ++i)
    MakeStrip(pm.m_arrScrollBarSkin[i].m_arrPartBmp[1 * SKIN::PART_COUNT + 3], 4, 4, 1);
  EXPECT_EQ(&pm.m_arrScrollBarSkin[0], pm.GetScrollBarSkinData(true, NULL, 0, true));
  EXPECT_EQ(&pm.m_arrScrollBarSkin[1], pm.GetScrollBarSkinData(false, NULL, 0, true));
  EXPECT_EQ(&pm.m_arrScrollBarSkin[2], pm.GetScrollBarSkinData(true, NULL, 0, false));
  EXPECT_EQ(&pm.m_arrScrollBarSkin[3], pm.GetScrollBarSkinData(false, NULL, 0, false));
}

TEST(Office2007ObsidianTest, LabelColours) {
  CExtPaintManagerOffice2007_R2_Obsidian pm;
  DibSurface surface(1, 1);
  CDC* pDC = CDC::FromHandle(surface.dc());
  EXPECT_EQ(COLORREF(-1), pm.QueryStaticTextColor(*pDC, true, false, false, false, NULL));
  EXPECT_EQ(COLORREF(-1), pm.QueryStaticTextColor(*pDC, false, false, false, false, NULL));
  // A label of a window, on the look's dark ground: white, and a light grey
  // when disabled (the other looks' grey was unreadable on the dark ground).
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
  EXPECT_EQ(RGB(255, 255, 255), pm.QueryStaticTextColor(*pDC, true, false, false, false, &other));
  EXPECT_EQ(RGB(172, 174, 172), pm.QueryStaticTextColor(*pDC, false, false, false, false, &other));
  other.DestroyWindow();
  // A control without a window has no dark ground under its text: white on
  // the light face it is drawn on could not be read.
  CWnd windowless;
  EXPECT_EQ(COLORREF(-1),
            pm.QueryStaticTextColor(*pDC, true, false, false, false, &windowless));
  EXPECT_EQ(RGB(140, 142, 140),
            pm.QueryStaticTextColor(*pDC, false, false, false, false, &windowless));
}

// A link has no face: its text lies on the dock-area ground the looks paint
// under dialog controls. Each look answers the link's colour pulled just far
// enough to read there (its strongest channel kept), and leaves a colour that
// reads alone.
TEST(Office2007LinkColoursTest, ALinksColourReadsOnTheLooksGround) {
  DibSurface surface(1, 1);
  CDC* pDC = CDC::FromHandle(surface.dc());
  CExtHyperLinkButton link;
  const BYTE nVisited = CExtHyperLinkButton::LINK_OPTION_VISITED |
                        CExtHyperLinkButton::LINK_OPTION_SHOW_VISITED;
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue blue;
  CExtPaintManagerOffice2007_R2_Silver silver;
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  CExtPaintManagerOffice2007_Impl* looks[] = {&r1, &blue, &silver, &obsidian};
  // The link asks with its focus, hover and pressed state. The light looks
  // answer its own colour of the state; Obsidian its normal colour unless
  // pressed or hovered colours are set (the link sets a hover colour only).
  const struct {
    const char* name;
    bool bVisited, bHover;
    COLORREF CExtButton::*pLightOwn;
  } kStates[] = {{"normal", false, false, &CExtButton::m_clrTextNormal},
                 {"hovered", false, true, &CExtButton::m_clrTextHover},
                 {"visited", true, false, nullptr}};
  for (CExtPaintManagerOffice2007_Impl* pm : looks) {
    const bool bDark = pm == &obsidian;
    for (const auto& state : kStates) {
      SCOPED_TRACE(std::string(pm->GetRuntimeClass()->m_lpszClassName) + ", " + state.name);
      link.m_dwLinkOptions = state.bVisited ? nVisited : BYTE(0);
      const COLORREF clr =
          pm->QueryStaticTextColor(*pDC, true, false, state.bHover, false, &link);
      ASSERT_NE(COLORREF(-1), clr);
      EXPECT_GE(CExtColorContrast::Ratio(clr, pm->m_clrDockAreaBackground),
                CExtColorContrast::kMinReadable);
      const COLORREF clrOwn = bDark                      ? link.m_clrTextNormal
                              : state.pLightOwn != nullptr ? link.*state.pLightOwn
                                                           : link.m_clrTextVisited;
      if (CExtColorContrast::Ratio(clrOwn, pm->m_clrDockAreaBackground) >=
          CExtColorContrast::kMinReadable) {
        EXPECT_EQ(clrOwn, clr);
      } else {
        const BYTE arrOwn[3] = {GetRValue(clrOwn), GetGValue(clrOwn), GetBValue(clrOwn)};
        const BYTE arrGot[3] = {GetRValue(clr), GetGValue(clr), GetBValue(clr)};
        EXPECT_NE(clrOwn, clr);
        EXPECT_EQ(std::max_element(arrOwn, arrOwn + 3) - arrOwn,
                  std::max_element(arrGot, arrGot + 3) - arrGot);
      }
    }
    // A disabled link keeps the look's answer for disabled labels.
    EXPECT_EQ(bDark ? RGB(140, 142, 140) : COLORREF(-1),
              pm->QueryStaticTextColor(*pDC, false, false, false, false, &link));
  }
  // The light looks' red under the mouse was the pair that did not read, and
  // Obsidian's blue on its dark ground.
  EXPECT_NE(link.m_clrTextHover, blue.QueryStaticTextColor(*pDC, true, false, true, false, &link));
  EXPECT_NE(link.m_clrTextNormal,
            obsidian.QueryStaticTextColor(*pDC, true, false, false, false, &link));
}

// Frame skin ------------------------------------------------------------------------

namespace {

// A frame skin of w x h whose listed pixels are fully transparent.
void MakeFrameSkin(CExtBitmap& bmp, INT w, INT h, const std::vector<POINT>& transparent) {
  MakeStrip(bmp, w, h, 1);
  for (const POINT& pt : transparent) {
    RGBQUAD q = {0, 0, 0, 0};
    bmp.SetPixelColor(pt.x, pt.y, q);
  }
}

}  // namespace

TEST_F(Office2007DrawingTest, FrameRegionFromTransparentCorners) {
  // Padding (3, 4, 3, 2) and a caption of 26: the top corners are 30 tall.
  MakeFrameSkin(pm.m_bmpFrameActive, 40, 50, {{0, 0}, {1, 0}, {0, 1}, {39, 0}, {0, 29}, {39, 49}});
  HRGN hRgn = pm.CreateNcFrameRegion(CRect(0, 0, 200, 100), NULL);
  ASSERT_NE(nullptr, hRgn);
  const struct {
    INT x, y;
    bool bIn;
  } kPoints[] = {{0, 0, false},  {1, 0, false},  {0, 1, false},   {2, 0, true},
                 {199, 0, false}, {198, 0, true}, {0, 29, false}, {0, 30, true},
                 {199, 99, false}, {198, 99, true}, {100, 50, true}, {0, 99, true}};
  for (const auto& pt : kPoints)
    EXPECT_EQ(pt.bIn, ::PtInRegion(hRgn, pt.x, pt.y) != FALSE) << pt.x << "," << pt.y;
  ::DeleteObject(hRgn);
  // No transparent corner pixel: no region.
  MakeFrameSkin(pm.m_bmpFrameActive, 40, 50, {{20, 40}});
  EXPECT_EQ(nullptr, pm.CreateNcFrameRegion(CRect(0, 0, 200, 100), NULL));
}

TEST_F(Office2007DrawingTest, MetricsAndCaptionHeight) {
  CRect rcB, rcBC;
  pm.GetNcFrameBorderMetrics(rcB, rcBC, NULL);
  EXPECT_EQ(CRect(3, 4, 3, 2), rcB);
  EXPECT_EQ(CRect(3, 30, 3, 2), rcBC);
  EXPECT_EQ(26, pm.GetNcFrameCaptionHeight(true, NULL));
  CWnd none;
  EXPECT_FALSE(pm.IsNcFrameSkinned(NULL));
  EXPECT_FALSE(pm.IsNcFrameSkinned(&none));
}

namespace {

struct LAYOUT {
  CRect rcIcon, rcText, rcHelp, rcMin, rcMax, rcClose;
};

LAYOUT Layout(CExtPaintManagerOffice2007_Impl& pm, HWND hWnd, CExtCmdIcon* pIcon = NULL) {
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  LAYOUT l;
  pm.CalcNcFrameCaptionLayout(pIcon, "Caption", DT_LEFT, l.rcIcon, l.rcText, l.rcHelp, l.rcMin,
                              l.rcMax, l.rcClose, pWnd, NULL);
  return l;
}

}  // namespace

TEST_F(Office2007DrawingTest, CaptionLayoutByStyle) {
  const INT W = 300;  // window width; caption runs from 3 to W - 3
  const struct {
    const char* name;
    DWORD dwStyle;
    CRect rcClose, rcMax, rcMin;
    INT nTextLeft, nTextRight;
  } kRows[] = {
      {"all buttons", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       CRect(W - 28, 4, W - 4, 27), CRect(W - 52, 4, W - 28, 27), CRect(W - 76, 4, W - 52, 27),
       7, W - 80},
      {"minimize only", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       CRect(W - 28, 4, W - 4, 27), CRect(0, 0, 0, 0), CRect(W - 52, 4, W - 28, 27), 7,
       W - 56},
      {"close only", WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(W - 28, 4, W - 4, 27),
       CRect(0, 0, 0, 0), CRect(0, 0, 0, 0), 7, W - 32},
      {"no system menu", WS_POPUP | WS_CAPTION, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0),
       CRect(0, 0, 0, 0), 7, W - 7},
  };
  for (const auto& row : kRows) {
    TestWindow window({50, 50, 50 + W, 250}, nullptr, row.dwStyle);
    const LAYOUT l = Layout(pm, window.hwnd());
    EXPECT_EQ(row.rcClose, l.rcClose) << row.name;
    EXPECT_EQ(row.rcMax, l.rcMax) << row.name;
    EXPECT_EQ(row.rcMin, l.rcMin) << row.name;
    EXPECT_TRUE(l.rcHelp.IsRectEmpty()) << row.name;
    EXPECT_EQ(CRect(row.nTextLeft, 4, row.nTextRight, 30), l.rcText) << row.name;
  }
  TestWindow plain({50, 50, 350, 250}, nullptr, WS_POPUP);
  const LAYOUT l = Layout(pm, plain.hwnd());
  EXPECT_TRUE(l.rcText.IsRectEmpty() && l.rcClose.IsRectEmpty() && l.rcIcon.IsRectEmpty());
}

TEST_F(Office2007DrawingTest, HitAreas) {
  TestWindow window({40, 40, 340, 240}, nullptr,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  CWnd* pWnd = CWnd::FromHandle(window.hwnd());
  const struct {
    UINT nCode;
    CRect rc;
  } kRows[] = {
      {HTCAPTION, CRect(3, 4, 297, 30)},  {HTSYSMENU, CRect(3, 4, 3, 30)},
      {HTLEFT, CRect(0, 4, 3, 198)},      {HTRIGHT, CRect(297, 4, 300, 198)},
      {HTTOP, CRect(3, 0, 297, 4)},       {HTTOPLEFT, CRect(0, 0, 3, 4)},
      {HTTOPRIGHT, CRect(297, 0, 300, 4)}, {HTBOTTOM, CRect(3, 198, 297, 200)},
      {HTBOTTOMLEFT, CRect(0, 198, 3, 200)}, {HTBOTTOMRIGHT, CRect(297, 198, 300, 200)},
      {HTCLIENT, CRect(0, 0, 0, 0)},
  };
  for (const auto& row : kRows) {
    CRect rc;
    pm.CalcNcFrameCaptionButtonRect(rc, row.nCode, false, true, true, NULL, pWnd, NULL);
    EXPECT_EQ(row.rc, rc) << row.nCode;
  }
  // In screen coordinates the same areas move with the window.
  CRect rc;
  pm.CalcNcFrameCaptionButtonRect(rc, HTTOPLEFT, true, true, true, NULL, pWnd, NULL);
  EXPECT_EQ(CRect(40, 40, 43, 44), rc);
  // A window that cannot grow wider has no left and right edges.
  MINMAXINFO mmi = {};
  mmi.ptMinTrackSize = {300, 100};
  mmi.ptMaxTrackSize = {300, 800};
  pm.CalcNcFrameCaptionButtonRect(rc, HTLEFT, false, false, false, NULL, pWnd, &mmi);
  EXPECT_TRUE(rc.IsRectEmpty());
  pm.CalcNcFrameCaptionButtonRect(rc, HTTOP, false, false, false, NULL, pWnd, &mmi);
  EXPECT_EQ(CRect(0, 0, 300, 4), rc);
}

TEST_F(Office2007DrawingTest, NcFramePaintsGlyphFramePerButtonState) {
  MakeStrip(pm.m_bmpFrameActive, 40, 50, 1);
  MakeStrip(pm.m_bmpFrameInactive, 40, 50, 1);
  MakeStrip(pm.m_bmpGlyphClose, 17, 16, 5);
  // The hover and pressed backgrounds in the colours of frames 5 and 6.
  CExtBitmap strip;
  MakeStrip(strip, 17, 16, 7);
  const RECT rcHover = {0, 80, 17, 96}, rcPressed = {0, 96, 17, 112};
  ASSERT_TRUE(pm.m_bmpCaptionButtonHover.CopyAreaFrom(strip, &rcHover));
  ASSERT_TRUE(pm.m_bmpCaptionButtonPressed.CopyAreaFrom(strip, &rcPressed));
  const CRect rcClose(100, 10, 124, 33);
  const struct {
    const char* name;
    bool bActive;
    INT nState, nFrame;
  } kRows[] = {
      {"normal", true, 1, 0},          {"hot", true, 2, 1},
      {"pressed", true, 3, 2},         {"disabled", true, 0, 3},
      {"normal, inactive", false, 1, 4}, {"disabled, inactive", false, 0, 3},
  };
  for (const auto& row : kRows) {
    DibSurface surface(140, 50);
    CDC dc;
    dc.Attach(surface.dc());
    const CRect rcEmpty(0, 0, 0, 0);
    pm.DrawNcFrame(dc, NULL, "", 0, CRect(0, 0, 140, 50), rcEmpty, rcEmpty, rcEmpty, rcEmpty,
                   rcEmpty, rcEmpty, rcClose, row.bActive, true, false, 1, 1, 1, row.nState,
                   NULL);
    dc.Detach();
    EXPECT_EQ(FrameColor(row.nFrame), surface.Pixel(112, 21)) << row.name;
    // Outside the natural-size glyph: the hover or pressed background, else
    // the frame.
    const COLORREF kEdge[4] = {FrameColor(0), FrameColor(0), FrameColor(5), FrameColor(6)};
    EXPECT_EQ(kEdge[row.nState], surface.Pixel(101, 11)) << row.name;
  }
}

TEST_F(Office2007DrawingTest, NcFrameCaptionTextNeedsAColour) {
  MakeStrip(pm.m_bmpFrameActive, 40, 50, 1);
  const CRect rcEmpty(0, 0, 0, 0), rcText(10, 5, 130, 30);
  for (COLORREF clr : {COLORREF(-1), RGB(0, 0, 0)}) {
    pm.m_clrCaptionTextActive = clr;
    DibSurface surface(140, 50);
    CDC dc;
    dc.Attach(surface.dc());
    pm.DrawNcFrame(dc, NULL, "WWWWWWWWWWWW", DT_LEFT | DT_VCENTER, CRect(0, 0, 140, 50), rcEmpty,
                   rcEmpty, rcText, rcEmpty, rcEmpty, rcEmpty, rcEmpty, true, true, false, 1, 1,
                   1, 1, NULL);
    dc.Detach();
    bool bInk = false;
    for (INT x = rcText.left; x < rcText.right && !bInk; ++x)
      for (INT y = rcText.top; y < rcText.bottom && !bInk; ++y)
        bInk = surface.Pixel(x, y) == RGB(0, 0, 0);
    EXPECT_EQ(clr != COLORREF(-1), bInk);
  }
}

// Text fields of bar buttons -----------------------------------------------------------

TEST_F(Office2007DrawingTest, DropButtonWidthBySource) {
  CExtRibbonPage page;
  CExtToolControlBar bar;
  CExtBarTextFieldButton field(false, 100, &page);
  CExtRibbonButtonToolGroup group(&page);
  CExtBarButton grouped(&page), onRibbon(&page), onBar(&bar);
  grouped.SetParentButton(&group);
  EXPECT_EQ(17, pm.GetTextFieldDropButtonWidth(&field));
  EXPECT_EQ(10, pm.GetTextFieldDropButtonWidth(&grouped));
  EXPECT_EQ(13, pm.GetTextFieldDropButtonWidth(&onRibbon));
  EXPECT_EQ(16, pm.GetTextFieldDropButtonWidth(&onBar));
  EXPECT_EQ(16, pm.GetTextFieldDropButtonWidth(NULL));
}

TEST_F(Office2007DrawingTest, TextFieldButtonFrameAndFill) {
  MakeStrip(pm.m_bmpComboDropButton, 15, 19, 5);
  CExtRibbonPage page;
  CExtToolControlBar bar;
  CExtBarTextFieldButton onRibbon(false, 100, &page), onBar(false, 100, &bar);
  const struct {
    const char* name;
    CExtBarButton* pButton;
    bool bHot, bPushed, bEnabled;
    INT nFrame;
    COLORREF clrFill;
  } kRows[] = {
      {"idle on a ribbon", &onRibbon, false, false, true, 4, RGB(234, 242, 251)},
      {"hot on a ribbon", &onRibbon, true, false, true, 1, COLORREF(-1)},
      {"edited on a ribbon", &onRibbon, false, true, true, 2, COLORREF(-1)},
      {"idle on a tool bar", &onBar, false, false, true, 0, COLORREF(-1)},
      {"disabled", &onBar, false, false, false, 3, COLORREF(-2)},
  };
  for (const auto& row : kRows) {
    DibSurface surface(120, 30);
    CExtPaintManager::TEXT_FIELD_DRAW_INFO info;
    info.Init(row.pButton, "", CRect(0, 0, 120, 30), CRect(10, 5, 80, 25), true, row.bHot,
              row.bPushed, row.bEnabled);
    CDC dc;
    dc.Attach(surface.dc());
    pm.DrawTextField(dc, info);
    dc.Detach();
    // The button lies right of the field's old right edge.
    const INT xButton = 90;
    EXPECT_EQ(FrameColor(row.nFrame), surface.Pixel(xButton, 15)) << row.name;
    const COLORREF clrFill = row.clrFill == COLORREF(-1)   ? pm.ColorByIndex(COLOR_WINDOW)
                             : row.clrFill == COLORREF(-2) ? pm.ColorByIndex(COLOR_BTNFACE)
                                                           : row.clrFill;
    EXPECT_EQ(clrFill, surface.Pixel(40, 15)) << row.name;
  }
}

// Window backgrounds --------------------------------------------------------------------

namespace {

// The Luna Blue look with every window's background themed, whatever the
// base painters decide.
class ThemedLunaBlue : public CExtPaintManagerOffice2007_R2_LunaBlue {
 public:
  bool IsWindowBackgroundThemed(CObject*, LPARAM) override { return true; }
};

}  // namespace

// A child's background continues its top-level window's: the reference is
// the top level's client area, mapped into the child.
TEST(Office2007BackgroundTest, ChildGetsTheDockAreaFillOfItsTopLevel) {
  ThemedLunaBlue pm;
  TestWindow window({60, 60, 360, 260});
  HWND hChild = ::CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 40, 30, 100, 50,
                                window.hwnd(), NULL, NULL, NULL);
  ASSERT_NE(nullptr, hChild);
  DibSurface surface(100, 50);
  surface.Fill(RGB(1, 2, 3));
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_TRUE(pm.DrawWindowBackground(true, dc, CWnd::FromHandle(hChild)));
  dc.Detach();
  EXPECT_EQ(RGB(191, 219, 255), surface.Pixel(0, 0));
  EXPECT_EQ(RGB(191, 219, 255), surface.Pixel(99, 49));
  ::DestroyWindow(hChild);
  CExtPaintManagerOffice2007_R2_LunaBlue plain;
  EXPECT_FALSE(plain.DrawWindowBackground(true, dc, NULL));
}

TEST(Office2007BackgroundTest, PictureBandOverTheGradient) {
  ThemedLunaBlue pm;
  TestWindow window({60, 60, 660, 460});
  MakeStrip(pm.m_bmpWindowBackground, 40, 20, 1);
  DibSurface surface(600, 400);
  CDC dc;
  dc.Attach(surface.dc());
  EXPECT_TRUE(pm.DrawWindowBackgroundAt(dc, CWnd::FromHandle(window.hwnd())));
  dc.Detach();
  EXPECT_EQ(FrameColor(0), surface.Pixel(5, 5));     // the band, its own height
  EXPECT_EQ(FrameColor(0), surface.Pixel(590, 10));  // stretched to the right
  const COLORREF clrBottom = surface.Pixel(300, 399);  // the gradient's bottom colour
  EXPECT_NEAR(101, GetRValue(clrBottom), 2);
  EXPECT_NEAR(145, GetGValue(clrBottom), 2);
  EXPECT_NEAR(205, GetBValue(clrBottom), 2);
  // Without the picture the plain window background is drawn.
  pm.m_bmpWindowBackground.Empty();
  dc.Attach(surface.dc());
  EXPECT_TRUE(pm.DrawWindowBackgroundAt(dc, CWnd::FromHandle(window.hwnd())));
  dc.Detach();
  EXPECT_EQ(RGB(191, 219, 255), surface.Pixel(300, 200));
}

// Kept stretched parts of the frame skin --------------------------------------------------

TEST(Office2007SkinParts, ARepaintAtTheSameSizeStretchesNothingAndALookChangeDropsTheParts) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new CExtPaintManagerOffice2007_R2_LunaBlue));
  struct Restore {
    ~Restore() { g_PaintManagerHolder.SelectPainter(nullptr); }
  } restore;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  auto paintFrame = [pPM](INT cx, DibSurface& surface) {
    CDC dc;
    dc.Attach(surface.dc());
    const CRect rcEmpty(0, 0, 0, 0);
    pPM->DrawNcFrame(dc, NULL, "", 0, CRect(0, 0, cx, 200), CRect(4, 30, cx - 4, 196), rcEmpty,
                     rcEmpty, rcEmpty, rcEmpty, rcEmpty, rcEmpty, true, true, false, 1, 1, 1, 1,
                     NULL);
    dc.Detach();
  };
  const size_t nBytesBefore = CExtBitmapCache::GetStretchedPartBytes();
  const unsigned nBuiltBefore = CExtBitmapCache::GetStretchedPartsBuilt();
  DibSurface first(400, 200), again(400, 200), wider(400, 200);
  paintFrame(300, first);
  const unsigned nBuilt = CExtBitmapCache::GetStretchedPartsBuilt();
  EXPECT_GT(nBuilt, nBuiltBefore) << "the frame's edges and band are stretched";
  EXPECT_GT(CExtBitmapCache::GetStretchedPartBytes(), nBytesBefore);
  paintFrame(300, again);
  EXPECT_EQ(nBuilt, CExtBitmapCache::GetStretchedPartsBuilt()) << "a repaint stretches nothing";
  int nDifferent = 0;
  for (INT y = 0; y < 200; ++y)
    for (INT x = 0; x < 400; ++x)
      nDifferent += first.RawPixel(x, y) != again.RawPixel(x, y);
  EXPECT_EQ(0, nDifferent);
  paintFrame(340, wider);
  EXPECT_GT(CExtBitmapCache::GetStretchedPartsBuilt(), nBuilt) << "a new width stretches anew";

  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
  EXPECT_LE(CExtBitmapCache::GetStretchedPartBytes(), nBytesBefore)
      << "the look's images went, and their parts with them";
}
