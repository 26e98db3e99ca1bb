// Every skin strip of every Office 2007 look against the metrics that cut it:
// the highest frame index the look's metrics can select lies inside the
// loaded picture, and the pictures whose sizes the looks fix have them.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "resources/office2007/Office2007SkinIds.h"
#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/ribbon/CExtRibbonButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

typedef CExtPaintManagerOffice2007_Impl Impl;

CRuntimeClass* const kClasses[] = {
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R1),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian),
    RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver),
};

bool IsRelease1(const Impl& pm) { return pm.IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2007_R1)); }

// One strip: its picture, the frame height the look cuts it with, and every
// frame index the look's metrics can pick for it (negative ones draw nothing).
struct Strip {
  const char* name;
  std::function<const CExtBitmap&(Impl&)> bitmap;
  std::function<INT(Impl&)> frameHeight;
  std::function<std::vector<INT>(Impl&)> frames;
  // The size the release 2 looks fix for the picture; (0, 0) when none.
  CSize sizeRelease2;
};

std::vector<INT> Range(const INT* p, INT nFirst, INT nCount) {
  return std::vector<INT>(p + nFirst, p + nFirst + nCount);
}

const Strip kStrips[] = {
    {"small ribbon button, alone", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButton[0]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[0]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 0, 5); }, CSize(22, 110)},
    {"small ribbon button, first", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButton[1]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[0]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 0, 5); }, CSize(22, 110)},
    {"small ribbon button, middle", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButton[2]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[0]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 0, 5); }, CSize(22, 110)},
    {"small ribbon button, last", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButton[3]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[0]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 0, 5); }, CSize(22, 110)},
    {"medium ribbon button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpRibbonButtonSplitMirror; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[1]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 5, 5); }, CSize(23, 132)},
    {"split ribbon button, main part", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButtonSplit[0]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[1]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 5, 5); }, CSize(23, 132)},
    // A split button is never the button of a selected tab page (the last
    // entry of the group), so its drop-down part has one frame fewer.
    {"split ribbon button, drop-down part", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpRibbonButtonSplit[1]; },
     [](Impl& pm) { return pm.m_arrRibbonButtonHeights[1]; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 5, 4); }, CSize(11, 110)},
    {"large ribbon button and gallery cell", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpRibbonButtonLarge; },
     [](Impl& pm) { return pm.m_nRibbonButtonLargeMetric; },
     [](Impl& pm) { return Range(pm.m_arrRibbonButtonFrames, 10, 5); }, CSize(72, 224)},
    {"ribbon right-end button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpRibbonRightButton; },
     [](Impl& pm) { return pm.m_nRibbonRightButtonHeight; },
     [](Impl& pm) { return Range(pm.m_arrRibbonRightButtonFrames, 0, 4); }, CSize(13, 88)},
    {"dialog launcher", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpDialogLauncher; },
     [](Impl& pm) { return pm.m_arrDialogLauncherMetrics[0]; },
     [](Impl& pm) { return Range(pm.m_arrDialogLauncherMetrics, 1, 4); }, CSize(15, 56)},
    {"ribbon drop-down arrow", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpRibbonDropArrow; },
     [](Impl& pm) { return pm.m_bmpRibbonDropArrow.GetSize().cy; },
     [](Impl&) { return std::vector<INT>{0}; }, CSize(5, 4)},
    {"gallery scroll up", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpGalleryScrollUp; },
     [](Impl& pm) { return pm.m_arrGalleryScrollButtonFrames[0] < 0 ? 21 : pm.m_arrGalleryScrollButtonFrames[0]; },
     [](Impl& pm) { return Range(pm.m_arrGalleryScrollButtonFrames, 1, 4); }, CSize()},
    {"gallery scroll down", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpGalleryScrollDown; },
     [](Impl& pm) { return pm.m_arrGalleryScrollButtonFrames[0] < 0 ? 19 : pm.m_arrGalleryScrollButtonFrames[0]; },
     [](Impl& pm) { return Range(pm.m_arrGalleryScrollButtonFrames, 1, 4); }, CSize()},
    {"gallery menu button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpGalleryScrollMenu; },
     [](Impl& pm) { return pm.m_arrGalleryScrollButtonFrames[0] < 0 ? 20 : pm.m_arrGalleryScrollButtonFrames[0]; },
     [](Impl& pm) { return Range(pm.m_arrGalleryScrollButtonFrames, 1, 4); }, CSize()},
    {"caption close glyph", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpGlyphClose; },
     [](Impl& pm) { return pm.m_sizeCaptionGlyph.cy; },
     [](Impl& pm) {
       return std::vector<INT>{pm.m_nGlyphFrameDisabled, pm.m_nGlyphFrameNormalActive,
                               pm.m_nGlyphFrameNormalInactive, pm.m_nGlyphFrameHover,
                               pm.m_nGlyphFramePressed};
     },
     CSize()},
    {"tab item", [](Impl& pm) -> const CExtBitmap& { return pm.m_arrBmpTabItem[0]; },
     [](Impl& pm) { return pm.m_arrSizeTabItem[0].cy; },
     [](Impl& pm) {
       return std::vector<INT>{pm.m_nTabFrameNormal, pm.m_nTabFrameHover, pm.m_nTabFrameSelected,
                               pm.m_nTabFrameGroup, pm.m_nTabFrameGroupHover};
     },
     CSize(57, 120)},
    {"combo drop-down button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpComboDropButton; },
     [](Impl& pm) { return pm.m_sizeComboDropButton.cy; },
     [](Impl&) { return std::vector<INT>{0, 1, 2, 3, 4}; }, CSize()},
    {"menu check frame", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpMenuCheckFrame; },
     [](Impl& pm) { return pm.m_sizeMenuCheckFrame.cy; },
     [](Impl&) { return std::vector<INT>{0, 1}; }, CSize()},
    {"large menu check frame", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpMenuCheckFrameLarge; },
     [](Impl& pm) { return pm.m_sizeMenuCheckFrameLarge.cy; },
     [](Impl&) { return std::vector<INT>{0, 1}; }, CSize()},
    {"check box", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpCheckBox; },
     [](Impl&) { return 13; }, [](Impl&) { return std::vector<INT>{11}; }, CSize()},
    {"radio button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpRadioBox; },
     [](Impl&) { return 13; }, [](Impl&) { return std::vector<INT>{7}; }, CSize()},
    {"push button", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpPushButton; },
     [](Impl& pm) { return pm.m_arrPushButtonMetrics.m_arrFrameHeight[0]; },
     [](Impl&) { return std::vector<INT>{0, 1, 2, 3, 4, 5}; }, CSize()},
    {"split push button, main part", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpPushButtonSplitMain; },
     [](Impl& pm) { return pm.m_arrPushButtonMetrics.m_arrFrameHeight[2]; },
     [](Impl&) { return std::vector<INT>{0, 1, 2, 3, 4, 5}; }, CSize()},
    {"split push button, arrow part", [](Impl& pm) -> const CExtBitmap& { return pm.m_bmpPushButtonSplitArrow; },
     [](Impl& pm) { return pm.m_arrPushButtonMetrics.m_arrFrameHeight[4]; },
     [](Impl&) { return std::vector<INT>{0, 1, 2, 3, 4, 5}; }, CSize()},
};

}  // namespace

TEST(Office2007SkinStripsTest, EveryFrameTheMetricsPickLiesInsideItsStrip) {
  for (CRuntimeClass* pClass : kClasses) {
    SCOPED_TRACE(pClass->m_lpszClassName);
    std::unique_ptr<Impl> pm(static_cast<Impl*>(pClass->CreateObject()));
    ASSERT_NE(nullptr, pm);
    for (const Strip& strip : kStrips) {
      SCOPED_TRACE(strip.name);
      const CExtBitmap& bmp = strip.bitmap(*pm);
      ASSERT_FALSE(bmp.IsEmpty());
      const CSize size = bmp.GetSize();
      const INT nFrameHeight = strip.frameHeight(*pm);
      ASSERT_GT(nFrameHeight, 0);
      const std::vector<INT> frames = strip.frames(*pm);
      const INT nHighest = *std::max_element(frames.begin(), frames.end());
      EXPECT_LE((nHighest + 1) * nFrameHeight, size.cy)
          << "frame " << nHighest << " of " << nFrameHeight << " in a picture " << size.cy
          << " high";
      if (strip.sizeRelease2.cx > 0 && !IsRelease1(*pm)) {
        EXPECT_EQ(strip.sizeRelease2, size);
      }
    }
  }
}

// The scroll-bar strips are cut into rows of the height each look passes
// when it loads them (release 1 skips an unused first row); the grippers of
// release 2 hold three rows of 8.
TEST(Office2007SkinStripsTest, ScrollBarStripsHoldWholeRowsOfTheirHeight) {
  const struct {
    UINT nId;
    INT nRowHeight;
    INT nRows;
  } kRows[] = {
      {IDB_EXT_2007_SCROLL_STRIP_H_R1, 17, 4}, {IDB_EXT_2007_SCROLL_STRIP_V_R1, 17, 4},
      {IDB_EXT_2007_SCROLL_STRIP_H_LB, 15, 3}, {IDB_EXT_2007_SCROLL_STRIP_V_LB, 21, 3},
      {IDB_EXT_2007_SCROLL_STRIP_H_SV, 15, 3}, {IDB_EXT_2007_SCROLL_STRIP_V_SV, 21, 3},
      {IDB_EXT_2007_SCROLL_GRIP_H_R2, 8, 3},   {IDB_EXT_2007_SCROLL_GRIP_V_R2, 8, 3},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.nId);
    CExtBitmap bmp;
    ASSERT_TRUE(bmp.LoadBmpResource(MAKEINTRESOURCE(row.nId), RT_BITMAP));
    EXPECT_EQ(row.nRowHeight * row.nRows, bmp.GetSize().cy);
  }
}

// With the looks' own art, a disabled dialog launcher shows its glyph in
// every release 2 and 3 look, and in a frame of its own: not the normal one.
TEST(Office2007SkinStripsTest, DisabledDialogLauncherShowsItsOwnFrame) {
  for (CRuntimeClass* pClass : kClasses) {
    std::unique_ptr<Impl> pm(static_cast<Impl*>(pClass->CreateObject()));
    ASSERT_NE(nullptr, pm);
    if (IsRelease1(*pm)) continue;  // release 1 shows the normal frame when disabled
    SCOPED_TRACE(pClass->m_lpszClassName);
    testing_support::DibSurface normal(15, 14), disabled(15, 14);
    CExtRibbonButtonDialogLauncher launcher(NULL, 1);
    launcher.PlaceAt(CRect(0, 0, 15, 14));
    office2007_test::Paint(normal, [&](CDC& dc) { pm->DrawDialogLauncher(dc, &launcher); });
    launcher.AssignStyleBits(launcher.StyleBits() | CExtBarButton::STYLE_DISABLED);
    office2007_test::Paint(disabled, [&](CDC& dc) { pm->DrawDialogLauncher(dc, &launcher); });
    int nDrawn = 0, nDiffering = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 15; ++x) {
        nDrawn += disabled.Pixel(x, y) != office2007_test::kBack;
        nDiffering += disabled.Pixel(x, y) != normal.Pixel(x, y);
      }
    EXPECT_GT(nDrawn, 10);
    EXPECT_GT(nDiffering, 5);
  }
}
