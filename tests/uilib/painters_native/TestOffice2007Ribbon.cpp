// The Office 2007 ribbon: layout numbers asked without a device context,
// and what the bar, buttons, groups, launcher and caption draw, read with
// synthetic skins (every frame one solid colour).

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>

using office2007_test::FrameColor;
using office2007_test::MakeStrip;
using office2007_test::kBack;
using office2007_test::Paint;
using testing_support::DibSurface;

namespace {

template <typename Painter>
void Ready(Painter& pm) {
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  pm.CreateHelperBrushes();
}

// Margins are empty rectangles as far as the system is concerned: compare
// the fields.
bool SameMargins(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int CountColor(const DibSurface& surface, COLORREF clr) {
  int n = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

}  // namespace

// Layout numbers ------------------------------------------------------------------------

TEST(Office2007RibbonMetrics, PageBodyTabAndCaptionWidths) {
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue luna;
  CExtPaintManagerOffice2007_R2_Silver silver;
  CExtPaintManagerOffice2007_R3_LunaBlue luna3;
  EXPECT_EQ(r1.ScaleForDpi(93, 1), r1.GetRibbonPageBodyHeight(NULL));
  EXPECT_EQ(luna.ScaleForDpi(92, 1), luna.GetRibbonPageBodyHeight(NULL));
  // A popup copy of one group loses its caption band only in release 1,
  // the one look whose groups do not collapse.
  CExtRibbonPage popup;
  popup.m_nRibbonPageFlags = CExtRibbonPage::FLAG_POPUP_COPY;
  EXPECT_EQ(luna.ScaleForDpi(92, 1), luna.GetRibbonPageBodyHeight(&popup));
  EXPECT_EQ(r1.ScaleForDpi(93, 1) - r1.GetRibbonButtonTextHeight(NULL),
            r1.GetRibbonPageBodyHeight(&popup));
  EXPECT_TRUE(luna.IsRibbonGroupCollapsed(NULL));
  EXPECT_FALSE(r1.IsRibbonGroupCollapsed(NULL));

  EXPECT_EQ(luna.ScaleForDpi(26, 1), luna.GetRibbonTabHeight(NULL));
  EXPECT_EQ(luna3.ScaleForDpi(26, 1), luna3.GetRibbonTabHeight(NULL));
  EXPECT_NE(silver.ScaleForDpi(26, 1), silver.GetRibbonTabHeight(NULL));

  const struct {
    LONG nWidth, nLuna, nR1;
  } kWidths[] = {{50, 100, 50}, {120, 135, 120}, {0, 100, 0}};
  for (const auto& row : kWidths) {
    CRect rc(10, 0, 10 + row.nWidth, 20);
    luna.AdjustRibbonCaptionRect(rc, NULL);
    EXPECT_EQ(row.nLuna, rc.Width()) << row.nWidth;
    CRect rc1(10, 0, 10 + row.nWidth, 20);
    r1.AdjustRibbonCaptionRect(rc1, NULL);
    EXPECT_EQ(row.nR1, rc1.Width()) << row.nWidth;
  }
  RECT rcPopup;
  luna.GetRibbonPopupMargins(rcPopup, NULL);
  EXPECT_TRUE(SameMargins(CRect(-1, 0, -1, -2), rcPopup));
  EXPECT_EQ(luna.m_nRibbonCaptionMetric, luna.GetRibbonCaptionMetric(NULL));
  EXPECT_FALSE(luna.IsRibbonQuickAccessBelow(NULL));
  EXPECT_TRUE(r1.IsRibbonQuickAccessBelow(NULL));
}

TEST(Office2007RibbonMetrics, ReleaseOneGroupMarginsAndLauncherVisibility) {
  CExtPaintManagerOffice2007_R1 r1;
  CExtRibbonPage page;
  CExtRibbonButtonGroup group(&page, 1), child(&page, 2);
  CExtRibbonButtonToolGroup tools(&page, 3);
  CExtRibbonButton inGroup(&page, 4), inTools(&page, 5), alone(&page, 6);
  CExtBarButton separator(&page, 0, CExtBarButton::STYLE_SEPARATOR), plain(&page, 7);
  child.SetParentButton(&group);
  tools.SetParentButton(&group);
  inGroup.SetParentButton(&group);
  inTools.SetParentButton(&tools);
  const struct {
    const char* name;
    CExtBarButton* pTBB;
    CRect rcExpected;
  } kRows[] = {
      {"separator", &separator, CRect(1, 1, 1, 1)},
      {"top group", &group, CRect(4, 2, 4, 2)},
      {"nested tool group", &tools, CRect(1, 0, 1, 0)},
      {"nested group", &child, CRect(0, 0, 0, 0)},
      {"button in a group", &inGroup, CRect(3, 0, 3, 0)},
      {"button in a tool group", &inTools, CRect(0, 0, 0, 0)},
      {"ribbon button alone", &alone, CRect(3, 0, 3, 0)},
      {"plain bar button", &plain, CRect(0, 0, 0, 0)},
  };
  for (const auto& row : kRows) {
    RECT rc = {9, 9, 9, 9};
    r1.CalcRibbonGroupMargins(rc, row.pTBB);
    EXPECT_TRUE(SameMargins(row.rcExpected, rc))
        << row.name << ": " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
  }

  CExtPaintManagerOffice2007_R2_Silver silver;
  const BYTE kFlags[] = {0, CExtRibbonPage::FLAG_POPUP_COPY,
                         CExtRibbonPage::FLAG_POPUP_COPY | CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT};
  const bool kR1Visible[] = {true, false, true};
  for (INT i = 0; i < 3; ++i) {
    page.m_nRibbonPageFlags = kFlags[i];
    EXPECT_EQ(kR1Visible[i], r1.IsDialogLauncherVisible(&alone)) << i;
    EXPECT_TRUE(silver.IsDialogLauncherVisible(&alone)) << i;
  }
  CExtBarButton offPage;
  EXPECT_FALSE(r1.IsDialogLauncherVisible(&offPage));
}

namespace {

// A ribbon bar with a caption band of a chosen height.
class CaptionRibbonBar : public CExtRibbonBar {
 public:
  INT m_nCaption = 0;
  INT GetCaptionHeight() const override { return m_nCaption; }
};

}  // namespace

TEST(Office2007RibbonMetrics, QuickAccessPlacementInTheCaption) {
  CExtPaintManagerOffice2007_R3_LunaBlue pm;
  pm.m_sizeQuickAccessExpandButton.SetSize(10, 4);
  CaptionRibbonBar ribbon;
  CExtRibbonButton button(&ribbon);
  const struct {
    bool bBelow;
    INT nCaption;
    bool bIntegrated, bExpected;
  } kRows[] = {
      {true, 30, true, true},
      {false, 30, true, false},
      {true, 0, true, false},
      {true, 30, false, false},
  };
  for (const auto& row : kRows) {
    ribbon.SetQatbAboveRibbon(!row.bBelow, false);
    ribbon.m_nCaption = row.nCaption;
    pm.m_bRibbonIntegratedInFrame = row.bIntegrated;
    SIZE size = {-1, -1};
    pm.GetQuickAccessExpandButtonSize(size, NULL, &button);
    const CSize sizeExpected = row.bExpected ? CSize(pm.ScaleForDpi(10, 0), pm.ScaleForDpi(4, 1))
                                             : CSize(0, 0);
    EXPECT_EQ(sizeExpected, CSize(size)) << row.bBelow << row.nCaption << row.bIntegrated;
    // The right-end button grows by the expand button's size.
    CDC dc;
    dc.Attach(::GetDC(NULL));
    button.PlaceAt(CRect(0, 0, 0, 0));
    ASSERT_TRUE(pm.MeasureRibbonQatbExpandButton(dc, &button));
    ::ReleaseDC(NULL, dc.Detach());
    EXPECT_EQ(CSize(pm.ScaleForDpi(pm.m_bmpRibbonRightButton.GetSize().cx, 0),
                    pm.ScaleForDpi(pm.m_nRibbonRightButtonHeight, 1)) +
                  sizeExpected,
              button.GetCustomSize());
  }
  // Not integrated: no offset for the file button.
  pm.m_nRibbonFileButtonOffset = 20;
  pm.m_bRibbonIntegratedInFrame = false;
  EXPECT_EQ(0, pm.GetRibbonFileButtonOffset(NULL));
  pm.m_bRibbonIntegratedInFrame = true;
  EXPECT_EQ(pm.ScaleForDpi(20, 1), pm.GetRibbonFileButtonOffset(NULL));
  // Without a skin the right-end button is 13 x 22.
  pm.m_bmpRibbonRightButton.Empty();
  CDC dc;
  dc.Attach(::GetDC(NULL));
  pm.MeasureRibbonQatbExpandButton(dc, &button);
  ::ReleaseDC(NULL, dc.Detach());
  EXPECT_EQ(CSize(13, 22), button.GetCustomSize());
}

TEST(Office2007RibbonMetrics, FileButtonAndLauncherSizes) {
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  CExtRibbonButtonFile file;
  ASSERT_FALSE(pm.m_bmpRibbonFileButton.IsEmpty());
  EXPECT_TRUE(pm.CalcRibbonFileButtonSize(&file));
  EXPECT_EQ(CSize(pm.ScaleForDpi(pm.m_bmpRibbonFileButton.GetSize().cx, 0),
                  pm.ScaleForDpi(pm.m_nRibbonFileButtonSize, 1)),
            file.GetCustomSize());
  CExtPaintManagerOffice2007_R1 r1;
  EXPECT_FALSE(r1.CalcRibbonFileButtonSize(&file));

  SIZE size;
  pm.GetDialogLauncherSize(size, NULL, NULL);
  EXPECT_EQ(CSize(pm.ScaleForDpi(pm.m_bmpDialogLauncher.GetSize().cx, 0),
                  pm.ScaleForDpi(pm.m_arrDialogLauncherMetrics[0], 1)),
            CSize(size));
  pm.m_arrDialogLauncherMetrics[0] = 0;  // unusable: the default size
  pm.GetDialogLauncherSize(size, NULL, NULL);
  EXPECT_EQ(CSize(pm.ScaleForDpi(17, 0), pm.ScaleForDpi(15, 1)), CSize(size));
}

TEST(Office2007RibbonMetrics, FrameRegionsFromKeyColours) {
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  // A 6 x 2 image: two magenta pixels, one green, the rest grey.
  MakeStrip(pm.m_bmpRibbonFrameQatbMiddle, 6, 2, 1);
  const struct {
    INT x, y;
    COLORREF clr;
  } kPixels[] = {{0, 0, RGB(255, 0, 255)}, {1, 0, RGB(255, 0, 255)}, {5, 1, RGB(0, 255, 0)}};
  for (const auto& p : kPixels) {
    RGBQUAD q = {GetBValue(p.clr), GetGValue(p.clr), GetRValue(p.clr), 255};
    pm.m_bmpRibbonFrameQatbMiddle.SetPixelColor(p.x, p.y, q);
  }
  HRGN hFirst = pm.GetRibbonFrameRegionMetric(NULL);
  HRGN hSecond = pm.GetRibbonFrameBitmap(NULL);
  ASSERT_TRUE(hFirst != NULL && hSecond != NULL);
  EXPECT_TRUE(::PtInRegion(hFirst, 0, 0) && ::PtInRegion(hFirst, 1, 0));
  EXPECT_FALSE(::PtInRegion(hFirst, 2, 0) || ::PtInRegion(hFirst, 5, 1));
  EXPECT_TRUE(::PtInRegion(hSecond, 5, 1));
  EXPECT_FALSE(::PtInRegion(hSecond, 0, 0));
  // Cached: the same region on the next call.
  EXPECT_EQ(hFirst, pm.GetRibbonFrameRegionMetric(NULL));

  CExtPaintManagerOffice2007_R2_Silver empty;
  empty.m_bmpRibbonFrameQatbMiddle.Empty();
  EXPECT_TRUE(empty.GetRibbonFrameRegionMetric(NULL) == NULL);
}

// Drawing ----------------------------------------------------------------------------------

namespace {

class Office2007RibbonDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { Ready(pm); }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
};

}  // namespace

TEST_F(Office2007RibbonDrawingTest, SmallButtonSkinByPositionInItsToolGroup) {
  CExtRibbonPage page;
  CExtRibbonButtonGroup group(&page);
  CExtRibbonButtonToolGroup tools(&page);
  tools.SetParentButton(&group);
  // The page owns the buttons it holds.
  CExtRibbonButton* pA = new CExtRibbonButton(&page);
  CExtRibbonButton* pB = new CExtRibbonButton(&page);
  CExtRibbonButton* pC = new CExtRibbonButton(&page);
  CExtRibbonButton* pLone = new CExtRibbonButton(&page);
  CExtRibbonButtonToolGroup other(&page);
  other.SetParentButton(&group);
  for (CExtRibbonButton* p : {pA, pB, pC}) {
    p->SetParentButton(&tools);
    page.InsertButtonObject(-1, p, false);
  }
  pLone->SetParentButton(&other);
  page.InsertButtonObject(-1, pLone, false);
  for (INT i = 0; i < 4; ++i) MakeStrip(pm.m_arrBmpRibbonButton[i], 22, 22, 5);
  for (INT i = 0; i < 5; ++i) pm.m_arrRibbonButtonFrames[i] = i;
  // Only the expected position's skin is loaded in each round: a wrong
  // choice draws nothing.
  const struct {
    CExtRibbonButton* pTBB;
    INT nPosition;
  } kRows[] = {{pA, 1}, {pB, 2}, {pC, 3}, {pLone, 0}};
  for (const auto& row : kRows) {
    for (INT i = 0; i < 4; ++i)
      if (i != row.nPosition) pm.m_arrBmpRibbonButton[i].Empty();
    DibSurface surface(30, 22);
    Paint(surface, [&](CDC& dc) {
      CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
      info.Init(row.pTBB, true, CRect(0, 0, 30, 22), _T(""), NULL, true, true, false, false,
                true, true, false, false, 0, NULL, false, 0, true);
      pm.DrawRibbonButton(dc, info);
    });
    EXPECT_EQ(FrameColor(1), surface.Pixel(15, 11)) << row.nPosition;
    for (INT i = 0; i < 4; ++i)
      if (pm.m_arrBmpRibbonButton[i].IsEmpty()) MakeStrip(pm.m_arrBmpRibbonButton[i], 22, 22, 5);
  }
}

TEST_F(Office2007RibbonDrawingTest, ButtonFrameGroupPerKindAndState) {
  CExtRibbonPage page;
  CExtRibbonButtonGroup group(&page);
  CExtRibbonButton large(&page), plain(&page);
  large.SetParentButton(&group);  // no node: level 2, a large button
  MakeStrip(pm.m_bmpRibbonButtonLarge, 42, 56, 5);
  pm.m_nRibbonButtonLargeMetric = 56;
  MakeStrip(pm.m_bmpRibbonButtonSplitMirror, 30, 22, 5);
  pm.m_arrRibbonButtonHeights[1] = 22;
  // Group frames 5..9 (medium) and 10..14 (large): normal, hot, pressed.
  for (INT i = 0; i < 15; ++i) pm.m_arrRibbonButtonFrames[i] = i % 5;
  const struct {
    const char* name;
    bool bEnabled, bHover, bPushed;
    INT nFrame;
  } kStates[] = {
      {"normal", true, false, false, 0},
      {"hot", true, true, false, 1},
      {"pressed", true, true, true, 2},
      {"disabled", false, true, true, 0},
  };
  // A plain bar button on a page is a medium, check-like button.
  CExtBarButton checkLike(&page);
  for (CExtBarButton* pTBB : {static_cast<CExtBarButton*>(&large), &checkLike}) {
    for (const auto& state : kStates) {
      DibSurface surface(60, 70);
      Paint(surface, [&](CDC& dc) {
        CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
        info.Init(pTBB, true, CRect(0, 0, 60, 70), _T(""), NULL, true, state.bHover,
                  state.bPushed, false, state.bEnabled, true, false, false, 0, NULL, false, 0,
                  true);
        pm.DrawRibbonButton(dc, info);
      });
      EXPECT_EQ(FrameColor(state.nFrame), surface.Pixel(30, 35))
          << state.name << (pTBB == &large ? " large" : " medium");
    }
  }
  // A negative frame index draws no skin.
  pm.m_arrRibbonButtonFrames[10] = -1;
  DibSurface surface(60, 70);
  Paint(surface, [&](CDC& dc) {
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(&large, true, CRect(0, 0, 60, 70), _T(""), NULL, true, false, false, false, true,
              true, false, false, 0, NULL, false, 0, true);
    pm.DrawRibbonButton(dc, info);
  });
  EXPECT_EQ(kBack, surface.Pixel(30, 35));
}

TEST_F(Office2007RibbonDrawingTest, CollapsedGroupMenuButtonAndLauncherStates) {
  CExtRibbonPage page;
  CExtRibbonButtonGroup& group = *new CExtRibbonButtonGroup(&page);  // the page owns it
  group.SetCollapsed(true);
  group.PlaceAt(CRect(0, 0, 50, 80));
  page.InsertButtonObject(-1, &group, false);
  // Skin i is filled with frame colour i.
  for (INT i = 0; i < 4; ++i) MakeStrip(pm.m_arrBmpRibbonGroupCollapsed[i], 40, 80, 1, FrameColor(i));
  pm.m_bmpRibbonGroupCollapsedIconFrame.Empty();
  MakeStrip(pm.m_bmpDialogLauncher, 14, 14, 4);
  const INT kLauncher[5] = {14, 3, 0, 1, 2};  // height; disabled, normal, hot, pressed
  for (INT i = 0; i < 5; ++i) pm.m_arrDialogLauncherMetrics[i] = kLauncher[i];
  CExtRibbonButtonDialogLauncher launcher(&page);
  launcher.PlaceAt(CRect(0, 0, 14, 14));

  const struct {
    const char* name;
    UINT nStyle;
    bool bHover;
    bool bTracked;
    INT nGroupSkin, nLauncherFrame;
  } kRows[] = {
      {"normal", 0, false, false, 0, 0},
      {"hot", 0, true, false, 1, 1},
      {"hot, menu of the bar open", 0, true, true, 0, 1},
      {"pressed", CExtBarButton::STYLE_PRESSED, false, false, 2, 2},
      {"disabled", CExtBarButton::STYLE_DISABLED, true, false, 0, 3},
  };
  for (const auto& row : kRows) {
    group.AssignStyleBits(row.nStyle);
    group.SetHotState(row.bHover);
    launcher.AssignStyleBits(row.nStyle);
    launcher.SetHotState(row.bHover);
    page.m_nBtnIdxMenuTracking = row.bTracked ? 5 : -1;
    DibSurface surface(50, 80), menu(50, 80), dl(14, 14);
    Paint(surface, [&](CDC& dc) { pm.DrawRibbonButtonGroup(dc, CRect(0, 0, 50, 80), &group); });
    Paint(menu, [&](CDC& dc) {
      EXPECT_TRUE(pm.DrawRibbonMenuButton(dc, CRect(0, 0, 50, 80), &group));
    });
    Paint(dl, [&](CDC& dc) { pm.DrawDialogLauncher(dc, &launcher); });
    EXPECT_EQ(FrameColor(row.nGroupSkin), surface.Pixel(3, 3)) << row.name;
    EXPECT_EQ(FrameColor(row.nGroupSkin), menu.Pixel(3, 3)) << row.name;
    EXPECT_EQ(FrameColor(row.nLauncherFrame), dl.Pixel(7, 7)) << row.name;
  }
  // Without the collapsed skin the menu button leaves the drawing to the
  // caller.
  pm.m_arrBmpRibbonGroupCollapsed[0].Empty();
  group.AssignStyleBits(0);
  group.SetHotState(false);
  page.m_nBtnIdxMenuTracking = -1;
  DibSurface surface(50, 80);
  Paint(surface, [&](CDC& dc) {
    EXPECT_FALSE(pm.DrawRibbonMenuButton(dc, CRect(0, 0, 50, 80), &group));
  });
}

TEST_F(Office2007RibbonDrawingTest, BarBackgroundRowsAndCaptionTextColours) {
  pm.m_clrRibbonBarBackgroundTop = RGB(200, 10, 10);
  pm.m_clrRibbonBarBackgroundBottom = RGB(10, 200, 10);
  DibSurface bar(40, 20);
  Paint(bar, [&](CDC& dc) { pm.DrawRibbonBarBackground(dc, CRect(0, 0, 40, 20), NULL); });
  EXPECT_EQ(RGB(200, 10, 10), bar.Pixel(20, 19));
  EXPECT_EQ(RGB(10, 200, 10), bar.Pixel(20, 18));
  EXPECT_EQ(kBack, bar.Pixel(20, 17));
  pm.m_clrRibbonBarBackgroundTop = COLORREF(-1);
  Paint(bar, [&](CDC& dc) { pm.DrawRibbonBarBackground(dc, CRect(0, 0, 40, 20), NULL); });
  EXPECT_EQ(kBack, bar.Pixel(20, 19));

  // Colours that read on the test's dark ground, which the caption's
  // colours follow.
  pm.m_clrRibbonCaptionText = RGB(250, 0, 0);
  pm.m_clrRibbonCaptionTextTitle = RGB(0, 200, 250);
  pm.m_nRibbonCaptionMetric = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
  const struct {
    LPCTSTR lpszText;
    LONG nWidth;
    bool bFirst, bTitle;
  } kRows[] = {
      {_T("Document1 - Program"), 400, true, true},
      {_T("Document1 without a separator"), 400, true, false},
      {_T("Document1 - Program"), 30, true, false},
  };
  for (const auto& row : kRows) {
    DibSurface surface(400, 24);
    Paint(surface, [&](CDC& dc) {
      pm.DrawRibbonCaptionText(dc, row.lpszText, CRect(0, 0, row.nWidth, 24), NULL,
                               LPARAM(_T(" - ")));
    });
    EXPECT_EQ(row.bFirst, CountColor(surface, RGB(250, 0, 0)) > 0) << row.lpszText;
    EXPECT_EQ(row.bTitle, CountColor(surface, RGB(0, 200, 250)) > 0) << row.lpszText;
  }
}

// The quick access row below the ribbon gets the page separator across its
// width: a line along its top, and every column alike whatever the width.
TEST(Office2007RibbonRow, QuickAccessRowBelowIsALineAlongItsTopInEveryLook) {
  CExtPaintManagerOffice2007_R1 r1;
  CExtPaintManagerOffice2007_R2_LunaBlue luna;
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  CExtPaintManagerOffice2007_R2_Silver silver;
  CExtPaintManagerOffice2007_Impl* looks[] = {&r1, &luna, &obsidian, &silver};
  for (CExtPaintManagerOffice2007_Impl* pm : looks) {
    Ready(*pm);
    for (const LONG nWidth : {13L, 200L}) {
      DibSurface row(nWidth, 26);
      Paint(row, [&](CDC& dc) { pm->DrawRibbonPageSeparator(dc, CRect(0, 0, nWidth, 26), NULL); });
      EXPECT_NE(kBack, row.Pixel(nWidth / 2, 0)) << nWidth;
      EXPECT_EQ(kBack, row.Pixel(nWidth / 2, 13)) << nWidth;
      bool bColumnsAlike = true;
      for (int y = 0; y < 26; ++y)
        for (int x = 1; x < nWidth; ++x) bColumnsAlike &= row.Pixel(x, y) == row.Pixel(0, y);
      EXPECT_TRUE(bColumnsAlike) << nWidth;
    }
  }
}

TEST_F(Office2007RibbonDrawingTest, SelectedPageStateFollowsTheMenuBarsPendingButton) {
  CExtRibbonPage page;
  // The page owns the buttons it holds: the collapsed group at index 1, a
  // small button at index 2.
  CExtRibbonButtonGroup& first = *new CExtRibbonButtonGroup(&page);
  CExtRibbonButtonGroup& group = *new CExtRibbonButtonGroup(&page);
  CExtRibbonButton& small = *new CExtRibbonButton(&page);
  CExtRibbonButtonToolGroup tools(&page);
  page.InsertButtonObject(-1, &first, false);
  page.InsertButtonObject(-1, &group, false);
  page.InsertButtonObject(-1, &small, false);
  group.SetCollapsed(true);
  small.SetParentButton(&tools);
  for (INT i = 0; i < 4; ++i)
    MakeStrip(pm.m_arrBmpRibbonGroupCollapsed[i], 40, 80, 1, FrameColor(i));
  pm.m_bmpRibbonGroupCollapsedIconFrame.Empty();
  MakeStrip(pm.m_arrBmpRibbonButton[0], 22, 22, 5);
  for (INT i = 0; i < 5; ++i) pm.m_arrRibbonButtonFrames[i] = i;

  // Either tracking bit with the hot index selects the page.
  const BYTE kKeyboard = CExtMenuControlBar::TRACKING_KEYBOARD_SELECTION;
  const BYTE kSystemMenu = CExtMenuControlBar::TRACKING_SYSTEM_MENU;
  const struct {
    const char* name;
    BYTE nFlags;
    bool bPendingSelf;  // else the first button is pending
    bool bSelected;
  } kRows[] = {
      {"nothing tracked", 0, true, false},
      {"highlighted by the keyboard", kKeyboard, true, true},
      {"hot while a bar's system menu shows", kSystemMenu, true, true},
      {"another button highlighted", kKeyboard, false, false},
  };
  for (const auto& row : kRows) {
    page.m_nMenuTracking = row.nFlags;
    page.SetPendingTrackIndex(row.bPendingSelf ? page.FindButtonIndex(&group) : 0);
    DibSurface surface(50, 80), menu(50, 80);
    Paint(surface, [&](CDC& dc) { pm.DrawRibbonButtonGroup(dc, CRect(0, 0, 50, 80), &group); });
    Paint(menu, [&](CDC& dc) { pm.DrawRibbonMenuButton(dc, CRect(0, 0, 50, 80), &group); });
    EXPECT_EQ(FrameColor(row.bSelected ? 3 : 0), surface.Pixel(3, 3)) << row.name;
    EXPECT_EQ(FrameColor(row.bSelected ? 3 : 0), menu.Pixel(3, 3)) << row.name;

    page.SetPendingTrackIndex(row.bPendingSelf ? page.FindButtonIndex(&small) : 0);
    DibSurface button(30, 22);
    Paint(button, [&](CDC& dc) {
      CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
      info.Init(&small, true, CRect(0, 0, 30, 22), _T(""), NULL, true, false, false, false, true,
                true, false, false, 0, NULL, false, 0, true);
      pm.DrawRibbonButton(dc, info);
    });
    EXPECT_EQ(FrameColor(row.bSelected ? 4 : 0), button.Pixel(15, 11)) << row.name;
  }
}

TEST_F(Office2007RibbonDrawingTest, GroupCaptionBandAcrossAWideGroupAlongATallOne) {
  const COLORREF clrHorz = RGB(200, 10, 10), clrVert = RGB(10, 200, 10);
  MakeStrip(pm.m_bmpRibbonGroupCaption, 10, 6, 1, clrHorz);
  MakeStrip(pm.m_bmpRibbonGroupCaptionVert, 6, 10, 1, clrVert);
  pm.m_rcRibbonGroupCaptionPadding.SetRect(2, 0, 2, 0);
  pm.m_rcRibbonGroupCaptionVertPadding.SetRect(0, 2, 0, 2);
  CExtRibbonButtonGroup group;
  const struct {
    const char* name;
    CRect rcGroup;
    COLORREF clrBand;
    bool bHorz;
  } kRows[] = {
      {"wide", CRect(0, 0, 60, 20), clrHorz, true},
      {"tall", CRect(0, 0, 20, 60), clrVert, false},
      {"square", CRect(0, 0, 20, 20), clrVert, false},
  };
  for (const auto& row : kRows) {
    group.PlaceAt(row.rcGroup);
    DibSurface surface(60, 60);
    Paint(surface, [&](CDC& dc) { pm.DrawRibbonGroupCaption(dc, &group); });
    // A 6-pixel band centred across the group: from 7 to 12 of 20, over
    // the whole length.
    const LONG nLength = row.bHorz ? row.rcGroup.Width() : row.rcGroup.Height();
    for (LONG nAcross : {7L, 12L})
      for (LONG nAlong : {0L, nLength - 1}) {
        const COLORREF clr = row.bHorz ? surface.Pixel(nAlong, nAcross)
                                       : surface.Pixel(nAcross, nAlong);
        EXPECT_EQ(row.clrBand, clr) << row.name << " " << nAcross << "," << nAlong;
      }
    for (LONG nAcross : {6L, 13L}) {
      const COLORREF clr = row.bHorz ? surface.Pixel(5, nAcross) : surface.Pixel(nAcross, 5);
      EXPECT_EQ(kBack, clr) << row.name << " " << nAcross;
    }
  }
  // Without the skin a wide group gets no band.
  pm.m_bmpRibbonGroupCaption.Empty();
  group.PlaceAt(CRect(0, 0, 60, 20));
  DibSurface surface(60, 20);
  Paint(surface, [&](CDC& dc) { pm.DrawRibbonGroupCaption(dc, &group); });
  EXPECT_EQ(kBack, surface.Pixel(30, 10));
}

namespace {

class CaptionedGroup : public CExtRibbonButtonGroup {
 public:
  CString m_sCaption;
  CString CaptionText() const override { return m_sCaption; }
};

}  // namespace

TEST_F(Office2007RibbonDrawingTest, ExpandedGroupSkinSplitAtItsCaptionBand) {
  // Four bands of 23 rows in frame colours 0 to 3; the caption band of the
  // skin is its last 23 rows, or its first when the quick access toolbar
  // is below.
  MakeStrip(pm.m_arrBmpRibbonGroup[0], 40, 23, 4);
  pm.m_arrRibbonGroupMetrics[1] = 23;
  pm.m_rcRibbonGroupPadding.SetRect(0, 0, 0, 0);
  CaptionedGroup group;
  group.m_sCaption = _T("Clipboard");
  const LONG nBand = pm.GetRibbonButtonTextHeight(&group);
  ASSERT_GT(nBand, 2);
  const struct {
    const char* name;
    bool bBelow;
    LONG yBandEdge, yBodyEdge;  // the band's and the body's pixels where they meet
    INT nBandFrame, nBodyFrame;
  } kRows[] = {
      {"caption band at the bottom", false, 92 - nBand, 92 - nBand - 1, 3, 2},
      {"caption band at the top: quick access below", true, nBand - 1, nBand, 0, 1},
  };
  for (const auto& row : kRows) {
    pm.m_bRibbonQuickAccessBelow = row.bBelow ? 0x01 : 0x00;
    DibSurface surface(60, 92);
    Paint(surface, [&](CDC& dc) { pm.DrawRibbonButtonGroup(dc, CRect(0, 0, 60, 92), &group); });
    EXPECT_EQ(FrameColor(row.nBandFrame), surface.Pixel(0, row.yBandEdge)) << row.name;
    EXPECT_EQ(FrameColor(row.nBodyFrame), surface.Pixel(0, row.yBodyEdge)) << row.name;
  }
  // Without a caption the skin less its caption rows covers the group.
  group.m_sCaption.Empty();
  pm.m_bRibbonQuickAccessBelow = 0;
  DibSurface surface(60, 92);
  Paint(surface, [&](CDC& dc) { pm.DrawRibbonButtonGroup(dc, CRect(0, 0, 60, 92), &group); });
  EXPECT_EQ(FrameColor(0), surface.Pixel(0, 0));
  EXPECT_EQ(FrameColor(2), surface.Pixel(0, 91));
}

TEST_F(Office2007RibbonDrawingTest, FileButtonFramePerStateDirectOrResampled) {
  MakeStrip(pm.m_bmpRibbonFileButton, 40, 40, 3);
  pm.m_nRibbonFileButtonSize = 40;
  CExtRibbonPage page;
  CExtRibbonButtonFile& file = *new CExtRibbonButtonFile(&page);  // the page owns it
  page.InsertButtonObject(-1, &file, false);
  const struct {
    const char* name;
    UINT nStyle;
    bool bHover, bPageOpen;
    INT nFrame;
  } kStates[] = {
      {"normal", 0, false, false, 0},
      {"hot", 0, true, false, 1},
      {"pressed", CExtBarButton::STYLE_PRESSED, true, false, 2},
      {"disabled, hot", CExtBarButton::STYLE_DISABLED, true, false, 0},
      {"its menu open", 0, false, true, 1},
  };
  for (LONG nSize : {40L, 60L}) {
    for (const auto& state : kStates) {
      file.AssignStyleBits(state.nStyle);
      file.SetHotState(state.bHover);
      page.m_nMenuTracking = state.bPageOpen ? CExtMenuControlBar::TRACKING_KEYBOARD_SELECTION : 0;
      page.SetPendingTrackIndex(state.bPageOpen ? 0 : -1);
      file.PlaceAt(CRect(0, 0, nSize, nSize));
      DibSurface surface(70, 70);
      bool bDrawn = false;
      Paint(surface, [&](CDC& dc) { bDrawn = pm.DrawRibbonFileButton(dc, CRect(), &file); });
      EXPECT_TRUE(bDrawn);
      // A button larger than the frame gets the frame resampled over all of it.
      EXPECT_EQ(FrameColor(state.nFrame), surface.Pixel(nSize / 2, nSize / 2))
          << state.name << " " << nSize;
      EXPECT_EQ(FrameColor(state.nFrame), surface.Pixel(nSize - 4, nSize - 4))
          << state.name << " " << nSize;
      EXPECT_EQ(kBack, surface.Pixel(nSize + 2, nSize + 2)) << state.name << " " << nSize;
    }
  }
  pm.m_bmpRibbonFileButton.Empty();
  DibSurface surface(70, 70);
  Paint(surface, [&](CDC& dc) { EXPECT_FALSE(pm.DrawRibbonFileButton(dc, CRect(), &file)); });
}

TEST_F(Office2007RibbonDrawingTest, QuickAccessPartsInTheCaption) {
  CExtPaintManagerOffice2007_R3_LunaBlue r3;
  Ready(r3);
  const COLORREF clrLeft = RGB(200, 20, 20), clrRight = RGB(20, 200, 20);
  for (CExtPaintManagerOffice2007_Impl* p : {static_cast<CExtPaintManagerOffice2007_Impl*>(&pm),
                                            static_cast<CExtPaintManagerOffice2007_Impl*>(&r3)}) {
    MakeStrip(p->m_bmpRibbonFrameQatbLeftActive, 30, 20, 1, clrLeft);
    MakeStrip(p->m_bmpRibbonFrameQatbRightActive, 30, 20, 1, clrRight);
    p->m_bmpRibbonFrameQatbLeftInactive.Empty();
    p->m_rcRibbonFrameQatbLeftPadding.SetRect(0, 0, 0, 0);
    p->m_rcRibbonFrameQatbRightPadding.SetRect(0, 0, 0, 0);
  }
  CExtRibbonBar ribbon;
  const struct {
    const char* name;
    CExtPaintManagerOffice2007_Impl* pPainter;
    bool bActive, bQatbBelow, bDrawn;
  } kRows[] = {
      {"release 2, active", &pm, true, false, true},
      {"release 2, inactive without its parts", &pm, false, false, false},
      {"release 3, toolbar in the caption", &r3, true, false, false},
      {"release 3, toolbar below", &r3, true, true, true},
  };
  for (const auto& row : kRows) {
    ribbon.SetQatbAboveRibbon(!row.bQatbBelow, false);
    DibSurface surface(160, 30);
    Paint(surface, [&](CDC& dc) {
      row.pPainter->DrawRibbonFrameIntegration(dc, CRect(0, 0, 120, 30), &ribbon,
                                               row.bActive ? 1 : 0);
    });
    // The left part at its own width; the right part from there to 15
    // pixels past the toolbar's end.
    EXPECT_EQ(row.bDrawn ? clrLeft : kBack, surface.Pixel(10, 10)) << row.name;
    EXPECT_EQ(row.bDrawn ? clrRight : kBack, surface.Pixel(31, 10)) << row.name;
    EXPECT_EQ(row.bDrawn ? clrRight : kBack, surface.Pixel(134, 10)) << row.name;
    EXPECT_EQ(kBack, surface.Pixel(135, 10)) << row.name;
  }
}

// The caption's colours are made for the frame's caption band. Drawn on
// another ground, the face here, they follow that ground whether or not the
// caller names its source object: Obsidian's light caption did not read on
// the face.
TEST(Office2007RibbonCaption, TheCaptionReadsOnTheGroundUnderIt) {
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  Ready(obsidian);
  const COLORREF clrFace = obsidian.ColorByIndex(COLOR_3DFACE);
  ASSERT_LT(CExtColorContrast::Ratio(obsidian.m_clrRibbonCaptionText, clrFace), CExtColorContrast::kMinReadable);
  CWnd source;
  for (CObject* pSource : {static_cast<CObject*>(NULL), static_cast<CObject*>(&source)}) {
    SCOPED_TRACE(pSource != NULL ? "with a source" : "without a source");
    DibSurface surface(300, 24);
    surface.Fill(clrFace);
    CDC dc;
    dc.Attach(surface.dc());
    obsidian.DrawRibbonCaptionText(dc, _T("Document1 - Program"), CRect(0, 0, 300, 24), pSource, LPARAM(_T(" - ")));
    dc.Detach();
    double dStrongest = 1.0;
    int nInk = 0;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) {
        if (surface.Pixel(x, y) == clrFace) continue;
        ++nInk;
        dStrongest = std::max(dStrongest, CExtColorContrast::Ratio(surface.Pixel(x, y), clrFace));
      }
    EXPECT_GT(nInk, 20);
    EXPECT_GE(dStrongest, CExtColorContrast::kMinReadable);
  }
}
