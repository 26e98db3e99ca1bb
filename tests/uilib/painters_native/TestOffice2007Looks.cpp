// The seven Office 2007 looks as classes and data: run-time classes and
// display names, the members each variant sets, the skins it loads from the
// library's resources, what happens without resources, and colour tables.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

typedef CExtPaintManagerOffice2007_Impl Impl;

struct LOOK {
  CRuntimeClass* pClass;
  UINT nNameId;
  const char* name;
};

const LOOK kLooks[] = {
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R1), 29907, "Office 2007 (Release 1) Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), 29908,
     "Office 2007 (Release 2) Luna-Blue Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian), 29909,
     "Office 2007 (Release 2) Obsidian Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver), 29910,
     "Office 2007 (Release 2) Silver Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue), 29911,
     "Office 2007 (Release 3) Luna-Blue Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian), 29912,
     "Office 2007 (Release 3) Obsidian Theme"},
    {RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver), 29913,
     "Office 2007 (Release 3) Silver Theme"},
};

std::unique_ptr<Impl> Create(CRuntimeClass* pClass) {
  return std::unique_ptr<Impl>(static_cast<Impl*>(pClass->CreateObject()));
}

}  // namespace

TEST(Office2007LooksTest, EachLookInstallsByClassAndNamesItself) {
  for (const LOOK& look : kLooks) {
    SCOPED_TRACE(look.pClass->m_lpszClassName);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pClass));
    CExtPaintManager* pm = g_PaintManagerHolder.GetManager();
    EXPECT_EQ(look.pClass, pm->GetRuntimeClass());
    EXPECT_TRUE(pm->IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2007_Impl)));
    EXPECT_EQ(VERSIONABLE_SCHEMA | 1, look.pClass->m_wSchema);
    EXPECT_EQ(look.nNameId, pm->GetThemeNameStringId());
    CString strName;
    ASSERT_TRUE(g_ResourceManager->LoadStringById(strName, look.nNameId));
    EXPECT_STREQ(look.name, (LPCTSTR)strName);
  }
  // The shared base is a type only.
  EXPECT_EQ(nullptr, RUNTIME_CLASS(CExtPaintManagerOffice2007_Impl)->CreateObject());
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
}

TEST(Office2007LooksTest, BaseClassAloneHasOnlyTheTipSkin) {
  Impl pm;
  EXPECT_FALSE(pm.m_bmpTipBackground.IsEmpty());
  EXPECT_TRUE(pm.m_bmpTipBackground.IsAlphaPremultiplied());
  EXPECT_TRUE(pm.m_bmpFrameActive.IsEmpty());
  EXPECT_TRUE(pm.m_bmpPushButton.IsEmpty());
  EXPECT_TRUE(pm.m_arrBmpTabItem[0].IsEmpty());
  EXPECT_EQ(CSize(17, 16), pm.m_sizeCaptionGlyph);
  EXPECT_EQ(4, pm.m_nGlyphFrameNormalInactive);
  EXPECT_EQ(CRect(4, 3, 3, 4), pm.m_rcRibbonPageMargins);
  EXPECT_EQ(22, pm.m_arrPushButtonMetrics.m_arrFrameHeight[0]);
  EXPECT_EQ(9, pm.m_arrPushButtonMetrics.m_arrFrameHeight[5]);
  EXPECT_EQ(CRect(0, 3, 0, 3), pm.m_arrRcRibbonButtonPadding[3]);
  for (INT nFrame : pm.m_arrRibbonButtonFrames) EXPECT_EQ(-1, nFrame);
  EXPECT_EQ(RGB(255, 217, 170), pm.m_clrPanel[4]);
  EXPECT_TRUE(pm.m_bTipCornersCut);
  EXPECT_TRUE(pm.m_bRibbonIntegratedInFrame);
}

// One row per member value the variants set differently; columns in the
// order release 1, Luna Blue, Silver, Obsidian.
TEST(Office2007LooksTest, VariantValues) {
  typedef std::function<COLORREF(Impl&)> Get;
  const struct {
    const char* name;
    Get get;
    COLORREF values[4];
  } kRows[] = {
      {"caption text active", [](Impl& p) { return p.m_clrCaptionTextActive; },
       {0x454545, RGB(62, 106, 170), 0x6a625c, 0xffffff}},
      {"caption text inactive", [](Impl& p) { return p.m_clrCaptionTextInactive; },
       // Release 1's and Obsidian's own greys were unreadable on their frames.
       {0x767676, 0x797069, 0x797069, 0xcccccc}},
      {"dock area", [](Impl& p) { return p.m_clrDockAreaBackground; },
       {0xcdcdcd, RGB(191, 219, 255), 0xddd4d0, 0x525152}},
      {"window background top", [](Impl& p) { return p.m_clrWindowBackgroundTop; },
       {0xc6b4ac, RGB(136, 170, 214), 0xd3cbc8, 0x484848}},
      {"tool bar light", [](Impl& p) { return p.m_clrToolBarGradientLight; },
       {0xf2f2f2, RGB(227, 239, 255), 0xfbf7f4, 0xd6d3ce}},
      {"edit border normal", [](Impl& p) { return p.m_clrEditBorder[0]; },
       {0xc6bbb1, RGB(171, 193, 222), 0xb8b1a9, 0x898989}},
      {"edit border focused", [](Impl& p) { return p.m_clrEditBorder[2]; },
       {0xc6a894, RGB(179, 199, 225), 0xb8b1a9, 0x898989}},
      {"combo fill", [](Impl& p) { return p.m_clrComboDropFill; },
       {0xf1eae7, RGB(234, 242, 251), 0xe8e8e8, 0xe8e8e8}},
      {"menu text", [](Impl& p) { return p.m_clrMenuText; },
       {0x800000, RGB(20, 20, 90), 0, 0}},
      {"grid lines", [](Impl& p) { return p.m_clrGridLines; },
       {0x8a7972, 0xffdbbf, COLORREF(-1), COLORREF(-1)}},
      {"status text", [](Impl& p) { return p.m_clrStatusBarText; },
       {0, 0, 0x202020, 0xffffff}},
      {"tab text", [](Impl& p) { return p.m_clrTabText; },
       {0x642008, RGB(22, 22, 100), 0x545454, 0xffffff}},
      {"tab hover frame", [](Impl& p) { return COLORREF(p.m_nTabFrameHover); }, {0, 1, 1, 1}},
      {"tab group hover frame", [](Impl& p) { return COLORREF(p.m_nTabFrameGroupHover); },
       {3, 4, 4, 4}},
      {"tab normal frame", [](Impl& p) { return COLORREF(p.m_nTabFrameNormal); },
       {COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1)}},
      {"glyph normal inactive", [](Impl& p) { return COLORREF(p.m_nGlyphFrameNormalInactive); },
       {0, 4, 4, 4}},
      {"glyph width", [](Impl& p) { return COLORREF(p.m_sizeCaptionGlyph.cx); }, {21, 17, 17, 17}},
      {"highlight padding", [](Impl& p) { return COLORREF(p.m_rcMenuItemHighlightPadding.left); },
       {3, 2, 2, 2}},
      {"dock area frame skin", [](Impl& p) { return COLORREF(p.m_bDockAreaFrameSkin); }, {1, 0, 0, 0}},
      {"window picture band", [](Impl& p) { return COLORREF(p.m_bWindowBackgroundBitmap); },
       {0, 1, 1, 1}},
      {"split arrow frame height",
       [](Impl& p) { return COLORREF(p.m_arrPushButtonMetrics.m_arrFrameHeight[5]); },
       {9, 10, 10, 10}},
      {"plain rotated frame height",
       [](Impl& p) { return COLORREF(p.m_arrPushButtonMetrics.m_arrFrameHeight[1]); },
       {22, 20, 20, 20}},
      {"ribbon menu padding top", [](Impl& p) { return COLORREF(p.m_rcRibbonMenuPadding.top); },
       {8, 12, 12, 12}},
      {"status padding top", [](Impl& p) { return COLORREF(p.m_rcStatusBarPadding.top); },
       {2, 1, 1, 2}},
      {"quick access below", [](Impl& p) { return COLORREF(p.m_bRibbonQuickAccessBelow); },
       {3, 2, 2, 2}},
      {"XP drop arrow enabled", [](Impl& p) { return COLORREF(p.m_arrHotColorIds[6]); },
       {0, 0, RGB(76, 83, 92), 0}},
      {"XP drop arrow disabled", [](Impl& p) { return COLORREF(p.m_arrHotColorIds[7]); },
       {RGB(140, 142, 140), RGB(140, 142, 140), RGB(140, 142, 140), RGB(140, 142, 140)}},
      {"panel 19", [](Impl& p) { return p.m_clrPanel[19]; }, {0x333333, 0x8b4215, 0x8b4215, 0}},
      {"panel 18", [](Impl& p) { return p.m_clrPanel[18]; },
       {RGB(124, 124, 124), 0xcf9365, RGB(124, 124, 124), RGB(124, 124, 124)}},
  };
  CRuntimeClass* kClasses[4] = {RUNTIME_CLASS(CExtPaintManagerOffice2007_R1),
                                RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue),
                                RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver),
                                RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian)};
  for (INT v = 0; v < 4; ++v) {
    std::unique_ptr<Impl> pm = Create(kClasses[v]);
    for (const auto& row : kRows)
      EXPECT_EQ(row.values[v], row.get(*pm)) << kClasses[v]->m_lpszClassName << ": " << row.name;
  }
}

// Every skin the release 2 Luna Blue look draws its frame, controls and
// menus with is there, in the size and frame count its drawing expects.
TEST(Office2007LooksTest, LunaBlueSkinsHaveTheirSizes) {
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  const struct {
    const char* name;
    CExtBitmap* pBmp;
    CSize size;
  } kSkins[] = {
      {"frame active", &pm.m_bmpFrameActive, CSize(135, 50)},
      {"frame inactive", &pm.m_bmpFrameInactive, CSize(135, 50)},
      {"caption hover", &pm.m_bmpCaptionButtonHover, CSize(17, 16)},
      {"glyph close", &pm.m_bmpGlyphClose, CSize(17, 80)},
      {"glyph restore", &pm.m_bmpGlyphRestore, CSize(17, 80)},
      {"push", &pm.m_bmpPushButton, CSize(20, 132)},
      {"split main", &pm.m_bmpPushButtonSplitMain, CSize(23, 132)},
      {"split arrow", &pm.m_bmpPushButtonSplitArrow, CSize(10, 132)},
      {"push turned", &pm.m_bmpPushButtonVert, CSize(22, 120)},
      {"check", &pm.m_bmpCheckBox, CSize(13, 156)},
      {"radio", &pm.m_bmpRadioBox, CSize(13, 104)},
      {"combo", &pm.m_bmpComboDropButton, CSize(15, 95)},
      {"size gripper", &pm.m_bmpSizeGripper, CSize(11, 11)},
      {"window background", &pm.m_bmpWindowBackground, CSize(499, 157)},
      {"menu highlight", &pm.m_bmpMenuItemHighlight, CSize(55, 22)},
      {"menu check", &pm.m_bmpMenuCheckFrame, CSize(16, 32)},
      {"menu check large", &pm.m_bmpMenuCheckFrameLarge, CSize(20, 40)},
      {"menu border", &pm.m_bmpMenuBorderGripper, CSize(12, 12)},
      {"ribbon menu", &pm.m_bmpRibbonMenuFrame, CSize(56, 390)},
      {"tip window", &pm.m_bmpTipWindowBackground, CSize(8, 23)},
      {"tip background", &pm.m_bmpTipBackground, CSize(10, 10)},
      {"tab item top", &pm.m_arrBmpTabItem[0], CSize(57, 120)},
      {"tab item bottom", &pm.m_arrBmpTabItem[1], CSize(57, 120)},
      {"tab item left", &pm.m_arrBmpTabItem[2], CSize(24, 285)},
      {"status", &pm.m_bmpStatusBarBackground, CSize(27, 22)},
      {"resize grip corner", &pm.m_bmpMenuResizeGripCorner, CSize(9, 8)},
      // Scaled to the caption: 26 + 4 at 96 DPI.
      {"quick access left", &pm.m_bmpRibbonFrameQatbLeftActive, CSize(46, 30)},
      {"quick access middle", &pm.m_bmpRibbonFrameQatbMiddle, CSize(8, 30)},
  };
  ASSERT_EQ(96, g_PaintManagerHolder.m_nDpiY);
  for (const auto& skin : kSkins) {
    EXPECT_FALSE(skin.pBmp->IsEmpty()) << skin.name;
    EXPECT_EQ(skin.size, skin.pBmp->GetSize()) << skin.name;
  }
  // Keyed skins are transparent where the key colour was: the frame's
  // rounded top corner.
  RGBQUAD q;
  ASSERT_TRUE(pm.m_bmpFrameActive.GetPixelColor(0, 0, q));
  EXPECT_EQ(0, q.rgbReserved);
  ASSERT_TRUE(pm.m_bmpFrameActive.GetPixelColor(60, 40, q));
  EXPECT_EQ(255, q.rgbReserved);
}

TEST(Office2007LooksTest, WhatEachReleaseLeavesEmpty) {
  CExtPaintManagerOffice2007_R1 r1;
  for (CExtBitmap* pBmp : std::initializer_list<CExtBitmap*>{
           &r1.m_arrBmpTabItemRibbonSelected[0], &r1.m_arrBmpTabStripBackground[0],
           &r1.m_bmpRibbonGroupCollapsedIconFrame, &r1.m_bmpRibbonFrameQatbLeftActive,
           &r1.m_bmpRibbonFrameQatbMiddle, &r1.m_bmpRibbonFileButton,
           &r1.m_bmpMenuResizeGripBoth, &r1.m_bmpMenuResizeGripVert,
           &r1.m_bmpMenuResizeGripCorner, &r1.m_bmpMenuResizeGripBar})
    EXPECT_TRUE(pBmp->IsEmpty());
  EXPECT_EQ(CSize(21, 84), r1.m_bmpGlyphClose.GetSize());  // four 21 x 21 frames
  EXPECT_FALSE(r1.m_bmpRibbonFileButtonR1.IsEmpty());

  CExtPaintManagerOffice2007_R3_Silver r3;
  EXPECT_TRUE(r3.m_bmpRibbonFrameQatbMiddle.IsEmpty());
  EXPECT_EQ(CSize(70, 30), r3.m_bmpRibbonFrameQatbLeftActive.GetSize());  // not scaled
  EXPECT_EQ(CRect(53, 2, 2, 2), r3.m_rcRibbonFrameQatbLeftPadding);
  EXPECT_EQ(CRect(6, 18, 6, 29), r3.m_rcRibbonMenuPadding);
  EXPECT_EQ(20, r3.m_nRibbonFileButtonOffset);
  EXPECT_EQ(CSize(10, 0), r3.m_sizeQuickAccessExpandButton);
}

// Silver greys the Luna Blue caption buttons it shares.
TEST(Office2007LooksTest, SilverGreysTheSharedCaptionButtons) {
  CExtPaintManagerOffice2007_R2_LunaBlue blue;
  CExtPaintManagerOffice2007_R2_Silver silver;
  RGBQUAD b, s;
  ASSERT_TRUE(blue.m_bmpCaptionButtonHover.GetPixelColor(8, 10, b));
  ASSERT_TRUE(silver.m_bmpCaptionButtonHover.GetPixelColor(8, 10, s));
  EXPECT_NE(b.rgbRed, b.rgbBlue);  // orange
  EXPECT_NEAR(s.rgbRed, s.rgbBlue, 1);
  EXPECT_NEAR(s.rgbRed, s.rgbGreen, 1);
}

namespace {

// A resource manager that finds no bitmap.
class NoBitmapsManager : public CExtResourceManager {
 public:
  HINSTANCE LocateResource(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                           WORD* p_wLangIdOut, HRSRC* p_hResourceOut) override {
    if (lpszResourceType == RT_BITMAP) return NULL;
    return CExtResourceManager::LocateResource(lpszResourceType, lpszResourceName,
                                               p_wLangIdOut, p_hResourceOut);
  }
};

}  // namespace

TEST(Office2007LooksTest, MissingResourcesLeaveEmptySkins) {
  CExtResourceManagerHolder::Install(new NoBitmapsManager);
  for (const LOOK& look : kLooks) {
    SCOPED_TRACE(look.pClass->m_lpszClassName);
    std::unique_ptr<Impl> pm;
    EXPECT_NO_THROW(pm = Create(look.pClass));
    ASSERT_NE(nullptr, pm);
    EXPECT_TRUE(pm->m_bmpFrameActive.IsEmpty());
    EXPECT_TRUE(pm->m_bmpTipBackground.IsEmpty());
    EXPECT_TRUE(pm->m_bmpPushButtonVert.IsEmpty());
    EXPECT_TRUE(pm->m_arrBmpTabItem[3].IsEmpty());
    EXPECT_TRUE(pm->m_bmpRibbonButtonSplitMirror.IsEmpty());
    // The values stand without the pictures.
    EXPECT_EQ(26, pm->m_nCaptionHeightActive);
    EXPECT_EQ(nullptr, pm->CreateNcFrameRegion(CRect(0, 0, 200, 100), nullptr));
  }
  CExtResourceManagerHolder::Install(nullptr);
}

TEST(Office2007LooksTest, SplitMirrorKeepsTheMiddleColumnOfAnOddWidth) {
  CExtBitmap bmp;
  ASSERT_TRUE(bmp.LoadBmpResource(MAKEINTRESOURCE(29099), RT_BITMAP));  // any image
  CExtBitmap odd;
  const RECT rc = {0, 0, 5, 2};
  ASSERT_TRUE(odd.CopyAreaFrom(bmp, &rc));
  ASSERT_TRUE(odd.Make32BitsPerPixel());
  for (INT x = 0; x < 5; ++x)
    for (INT y = 0; y < 2; ++y) {
      RGBQUAD q = {BYTE(x * 10), BYTE(y), 0, 255};
      odd.SetPixelColor(x, y, q);
    }
  Impl::MirrorRightHalf(odd);
  const BYTE kExpected[5] = {0, 10, 20, 10, 0};
  for (INT x = 0; x < 5; ++x) {
    RGBQUAD q;
    ASSERT_TRUE(odd.GetPixelColor(x, 1, q));
    EXPECT_EQ(kExpected[x], q.rgbBlue) << x;
    EXPECT_EQ(1, q.rgbGreen);
  }
}

// The plain medium button skin is the split main skin with its right half
// mirrored from its left half: every stored byte of a mirrored pixel, alpha
// included, equals its source's, also in a picture marked premultiplied.
TEST(Office2007LooksTest, SplitMirrorCopiesTheStoredPixelsExactly) {
  int nTranslucent = 0;
  for (const LOOK& look : kLooks) {
    SCOPED_TRACE(look.pClass->m_lpszClassName);
    std::unique_ptr<Impl> pm = Create(look.pClass);
    ASSERT_NE(nullptr, pm);
    const CExtBitmap& src = pm->m_arrBmpRibbonButtonSplit[0];
    const CExtBitmap& mirror = pm->m_bmpRibbonButtonSplitMirror;
    ASSERT_FALSE(src.IsEmpty());
    ASSERT_EQ(src.GetSize(), mirror.GetSize());
    const INT nBpp = mirror.GetBitsPerPixel();
    ASSERT_EQ(src.GetBitsPerPixel(), nBpp);
    ASSERT_GE(nBpp, 24);
    const INT nBytes = nBpp / 8;
    const CSize size = src.GetSize();
    const SIZE_T nStride = ((SIZE_T(size.cx) * nBpp + 31) / 32) * 4;
    const BYTE* pSrc = static_cast<const BYTE*>(src.GetPixelBits());
    const BYTE* pDst = static_cast<const BYTE*>(mirror.GetPixelBits());
    const INT nHalf = size.cx / 2;
    int nDifferent = 0;
    for (INT y = 0; y < size.cy; ++y) {
      const BYTE* pSrcRow = pSrc + nStride * y;
      const BYTE* pDstRow = pDst + nStride * y;
      for (INT x = 0; x < size.cx; ++x) {
        const INT xFrom = x < size.cx - nHalf ? x : size.cx - 1 - x;
        if (memcmp(pDstRow + x * nBytes, pSrcRow + xFrom * nBytes, nBytes) != 0) ++nDifferent;
        if (nBpp == 32 && pSrcRow[xFrom * 4 + 3] != 0 && pSrcRow[xFrom * 4 + 3] != 255)
          ++nTranslucent;
      }
    }
    EXPECT_EQ(0, nDifferent);
  }
  EXPECT_GT(nTranslucent, 0) << "the skins have soft edges, where a second premultiply shows";
}

// Colour tables --------------------------------------------------------------------

TEST(Office2007ColorsTest, EditBorderWinsOverTheEarlierEntry) {
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  EXPECT_EQ(RGB(171, 193, 222), pm.ColorByIndex(2010));
  EXPECT_EQ(pm.m_clrEditBorder[3], pm.ColorByIndex(2011));
  EXPECT_EQ(RGB(101, 147, 207), pm.m_clrContainerBorder);
  EXPECT_EQ(COLORREF(0xd6fbff), pm.ColorByIndex(3006));
  EXPECT_EQ(COLORREF(0xffefe2), pm.ColorByIndex(3030));
  EXPECT_EQ(COLORREF(0x6bbeff), pm.ColorByIndex(2004));
  // Rebuilding does not grow the table.
  const INT_PTR nSize = pm.m_arrColors.GetSize();
  pm.BuildColorTable();
  pm.BuildColorTable();
  EXPECT_EQ(nSize, pm.m_arrColors.GetSize());
}

TEST(Office2007ColorsTest, PerVariantEntries) {
  CExtPaintManagerOffice2007_R1 r1;
  EXPECT_EQ(r1.m_clrToolBarGradientLight, r1.ColorByIndex(3018));
  EXPECT_EQ(r1.m_clrToolBarGradientLight, r1.ColorByIndex(3020));
  EXPECT_EQ(r1.m_clrToolBarGradientDark, r1.ColorByIndex(3019));
  EXPECT_EQ(RGB(76, 76, 76), r1.m_clrContainerBorder);
  CExtPaintManagerOffice2007_R2_Obsidian obsidian;
  EXPECT_EQ(COLORREF(0x8c8273), obsidian.ColorByIndex(2008));
  EXPECT_EQ(COLORREF(0x000000), obsidian.ColorByIndex(1024));
  CExtPaintManagerOffice2007_R2_Silver silver;
  EXPECT_EQ(COLORREF(0xf4eeee), silver.ColorByIndex(2009));
  // Luna Blue keeps the Office 2003 value of 2008.
  CExtPaintManagerOffice2007_R2_LunaBlue blue;
  CExtPaintManagerOffice2003 office2003;
  office2003.RefreshSystemResources();
  office2003.BuildColorTable();
  EXPECT_EQ(office2003.ColorByIndex(2008), blue.ColorByIndex(2008));
}

TEST(Office2007ColorsTest, Release3TranslatesAsRelease2) {
  const INT kIds[] = {1024, 2004, 2007, 2008, 2009, 2010, 2011, 3002, 3003, 3004, 3005,
                      3010, 3011, 3018, 3019, 3020, 3027, 3028, 3030, 3037, 3038};
  const struct {
    CRuntimeClass* r2;
    CRuntimeClass* r3;
  } kPairs[] = {
      {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue),
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue)},
      {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver),
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver)},
      {RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian),
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian)},
  };
  for (const auto& pair : kPairs) {
    std::unique_ptr<Impl> r2 = Create(pair.r2), r3 = Create(pair.r3);
    for (INT nId : kIds)
      EXPECT_EQ(r2->ColorByIndex(nId), r3->ColorByIndex(nId)) << pair.r3->m_lpszClassName << nId;
  }
}

TEST(Office2007LooksTest, Release3StopsAnimatingGroupedButtons) {
  CExtBarButton group, child;
  child.SetParentButton(&group);
  CExtPaintManagerOffice2007_R3_LunaBlue r3;
  CExtPaintManagerOffice2007_R2_LunaBlue r2;
  EXPECT_EQ(0, r3.GetAnimationParameters(0, &child)->GetStepCount());
  EXPECT_EQ(r2.GetAnimationParameters(0, &child)->GetStepCount(),
            r3.GetAnimationParameters(0, &group)->GetStepCount());
}
