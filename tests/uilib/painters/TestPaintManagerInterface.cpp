// The painter interface's own operations: resolution scaling, the global
// option bits, the registered message and the palette built at construction.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using painter_pixels::ResolutionScope;

TEST(PaintManagerTest, ScaleForDpiUsesTheAxisOfItsMode) {
  struct Case {
    const char* name;
    INT nDpiX, nDpiY, nValue, nMode, nExpected;
  };
  const Case cases[] = {
      {"96 dpi, horizontal", 96, 96, 13, 0, 13},
      {"96 dpi, vertical", 96, 96, 13, 1, 13},
      {"96 dpi, mean", 96, 96, 13, 2, 13},
      {"120x96, horizontal", 120, 96, 13, 0, 16},
      {"120x96, vertical", 120, 96, 13, 1, 13},
      // Mean 108: 13 * 108 / 96 = 14.625, rounded.
      {"120x96, mean", 120, 96, 13, 2, 15},
      {"120x96, negative value rounds away from zero", 120, 96, -13, 0, -16},
      {"120x120, vertical", 120, 120, 15, 1, 19},
      {"unknown mode keeps the value", 120, 120, 13, 3, 13},
      {"negative mode keeps the value", 120, 120, 13, -1, 13},
  };
  CExtPaintManager pm;
  ResolutionScope scope;
  for (const Case& c : cases) {
    scope.Set(c.nDpiX, c.nDpiY);
    EXPECT_EQ(c.nExpected, pm.ScaleForDpi(c.nValue, c.nMode)) << c.name;
  }
}

TEST(PaintManagerTest, OnlyTheThreeGlobalOptionBitsAreSet) {
  CExtPaintManager pm;
  for (INT i = -1; i <= 8; ++i)
    EXPECT_EQ(i >= 0 && i <= 2, pm.QueryGlobalOptionBit(i)) << i;
}

TEST(PaintManagerTest, InheritedBackgroundMessageIsRegisteredUnderItsQualifiedName) {
  const UINT nMsg = CExtPaintManager::g_nMsgPaintInheritedBackground;
  EXPECT_GE(nMsg, 0xC000u);
  EXPECT_EQ(nMsg, ::RegisterWindowMessageA("CExtPaintManager::g_nMsgPaintInheritedBackground"));
  // Registered names are case-insensitive, so a shortened name must differ.
  EXPECT_NE(nMsg, ::RegisterWindowMessageA("g_nMsgPaintInheritedBackground"));
}

TEST(PaintManagerTest, PaletteIsTheColourCube) {
  CExtPaintManager pm;
  PALETTEENTRY entries[253] = {};
  ASSERT_EQ(252u, ::GetPaletteEntries((HPALETTE)pm.m_PaletteWide.GetSafeHandle(), 0, 253, entries));
  struct Case {
    UINT nIndex;
    BYTE r, g, b;
  };
  const Case cases[] = {{0, 0, 0, 0}, {251, 255, 255, 255}, {36, 42, 0, 0},
                        {1, 0, 0, 51}, {6, 0, 51, 0}, {216, 255, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nIndex);
    EXPECT_EQ(c.r, entries[c.nIndex].peRed);
    EXPECT_EQ(c.g, entries[c.nIndex].peGreen);
    EXPECT_EQ(c.b, entries[c.nIndex].peBlue);
  }
}

TEST(PaintManagerTest, FreshPainterFollowsTheHoldersFlags) {
  CExtPaintManager pm;
  EXPECT_EQ((bool)g_PaintManagerHolder.m_bIsWin2000orLater, (bool)pm.m_bUseTahomaFont);
  EXPECT_EQ(3, pm.m_nDragStyle);
  EXPECT_EQ(DSS_DISABLED, pm.m_nDisabledTextState);
  // The colour table is empty until the holder's refresh.
  EXPECT_EQ(0, pm.m_arrColors.GetSize());
}

}  // namespace

// Animation parameters -------------------------------------------------------------

#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

TEST(PaintManagerTest, OnlyButtonsOnARibbonPageAnimate) {
  CExtToolControlBar toolBar;
  CExtRibbonPage page;
  CExtBarButton plainOnToolBar(&toolBar), plainOnPage(&page);
  CExtRibbonButton ribbonOnToolBar(&toolBar);
  CExtRibbonButtonGroup group(&page), nestedGroup(&page);
  nestedGroup.SetParentButton(&group);
  CExtRibbonButtonToolGroup toolGroup(&page);
  CExtRibbonButton inToolGroup(&page), inGroup(&page);
  inToolGroup.SetParentButton(&toolGroup);
  inGroup.SetParentButton(&group);
  CExtRibbonButtonTabPage tab(&page);
  CExtRibbonButtonDialogLauncher launcher(&page);
  CExtRibbonButtonFile file(&page);
  CExtRibbonButtonQuickAccessContentExpand qatb(&page);
  CObject* pNoButton = &page;

  enum Steps { None, Fast, TabPage };
  struct Case {
    const char* name;
    CObject* pObject;
    INT nKind;
    Steps eExpected;
  };
  const Case cases[] = {
      {"no object", NULL, 1, None},
      {"not a button", pNoButton, 1, None},
      {"button on a tool bar", &plainOnToolBar, 1, None},
      {"ribbon button on a tool bar", &ribbonOnToolBar, 1, None},
      {"plain button on a page, hover", &plainOnPage, 0, None},
      {"plain button on a page, other kind", &plainOnPage, 1, Fast},
      {"top-level group", &group, 0, Fast},
      {"nested group", &nestedGroup, 1, None},
      {"tool group", &toolGroup, 0, Fast},
      {"button in a tool group, hover", &inToolGroup, 0, Fast},
      {"button in a plain group, hover", &inGroup, 0, None},
      {"tab-page button, hover", &tab, 0, None},
      {"tab-page button, other kind", &tab, 1, TabPage},
      {"dialog launcher, kind 0", &launcher, 0, None},
      {"dialog launcher, kind 1", &launcher, 1, None},
      {"dialog launcher, kind 2", &launcher, 2, Fast},
      {"file button, hover", &file, 0, Fast},
      {"quick access chevron, hover", &qatb, 0, Fast},
  };
  const CExtAnimationParameters* expected[] = {
      &CExtPaintManager::g_AnimationParamsNone,
      &CExtPaintManager::g_AnimationParamsFast,
      &CExtPaintManager::g_AnimationParamsTabPage};
  CExtPaintManagerXP pm;
  for (const Case& c : cases)
    EXPECT_EQ(expected[c.eExpected], pm.GetAnimationParameters(c.nKind, c.pObject))
        << c.name;
  EXPECT_EQ(12, CExtPaintManager::g_AnimationParamsTabPage.GetStepCount());
  EXPECT_EQ(20, CExtPaintManager::g_AnimationParamsTabPage.GetStepTime());
  EXPECT_EQ(0, CExtPaintManager::g_AnimationParamsNone.GetStepCount());
}

}  // namespace

// Scroll-bar skin record ---------------------------------------------------------

namespace {

// An image of the given square size, so that the test can tell entries apart.
void MakeImage(CExtBitmapCache& bmp, int nSize) {
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, nSize, nSize);
  ::ReleaseDC(NULL, hScreen);
  ASSERT_TRUE(bmp.AssignFromBitmapHandleWhole(hBitmap));
  ::DeleteObject(hBitmap);
}

TEST(ScrollBarSkinDataTest, PartBitmapFallsBackToLowerStates) {
  typedef CExtPaintManager::SCROLLBARSKINDATA Skin;
  std::unique_ptr<Skin> pSkin(new Skin);
  const INT kThumb = 3;
  auto at = [](INT nState, INT nPart) { return Skin::EntryIndex(nState, nPart); };
  MakeImage(pSkin->m_arrPartBmp[at(1, kThumb)], 1);
  pSkin->m_arrPartPadding[at(1, kThumb)].SetRect(1, 1, 1, 1);
  pSkin->m_arrPartColor[at(2, kThumb)] = RGB(2, 2, 2);
  pSkin->m_arrPartPadding[at(2, kThumb)].SetRect(2, 2, 2, 2);
  pSkin->m_arrPartPadding[at(3, kThumb)].SetRect(3, 3, 3, 3);
  MakeImage(pSkin->m_arrPartBmp[at(4, kThumb)], 4);
  pSkin->m_arrPartPadding[at(4, kThumb)].SetRect(4, 4, 4, 4);
  pSkin->m_arrPartColor[at(4, kThumb)] = RGB(4, 4, 4);

  struct Case {
    const char* name;
    INT nState, nPart;
    int nImageSize;  // 0: empty image
    int nPadding;
    COLORREF clr;
  };
  const Case cases[] = {
      {"own image", 4, kThumb, 4, 4, RGB(4, 4, 4)},
      {"image two states down, colour of the first state that has one", 3, kThumb, 1, 1, RGB(2, 2, 2)},
      {"image one state down", 2, kThumb, 1, 1, RGB(2, 2, 2)},
      {"own image without colour", 1, kThumb, 1, 1, COLORREF(-1)},
      {"state 0 is the end of the chain", 0, kThumb, 0, 0, COLORREF(-1)},
      {"a part without images", 4, 5, 0, 0, COLORREF(-1)},
      {"a state out of range reads state 0", 9, kThumb, 0, 0, COLORREF(-1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRect rcPadding(-9, -9, -9, -9);
    COLORREF clr = RGB(9, 9, 9);
    const CExtBitmapCache& bmp = pSkin->GetPartBitmap(c.nState, c.nPart, &rcPadding, &clr);
    EXPECT_EQ(c.nImageSize == 0, bmp.IsEmpty());
    if (c.nImageSize != 0) {
      EXPECT_EQ(c.nImageSize, bmp.GetSize().cx);
    }
    EXPECT_EQ(CRect(c.nPadding, c.nPadding, c.nPadding, c.nPadding), rcPadding);
    EXPECT_EQ(c.clr, clr);
  }
  pSkin->Empty();
  EXPECT_TRUE(pSkin->GetPartBitmap(4, kThumb).IsEmpty());
}

}  // namespace
