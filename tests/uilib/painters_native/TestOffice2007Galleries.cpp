// The Office 2007 galleries: the fonts and sizes of captions and items,
// items drawn from the large ribbon button skin or as a list, group
// captions on the tip skin, and the backgrounds of popup and application
// menu galleries, read with synthetic skins (every frame one solid colour).

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

#include <gtest/gtest.h>

using office2007_test::FrameColor;
using office2007_test::MakeStrip;
using office2007_test::kBack;
using office2007_test::Paint;
using testing_support::DibSurface;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

int CountColor(const DibSurface& surface, COLORREF clr) {
  int n = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

// An in-place gallery whose popup the test opens and closes (the ribbon
// answers it from the gallery button's page).
class OpenableGallery : public CExtRibbonGalleryWnd {
 public:
  bool m_bPopupOpen = false;
  bool IsPopupOpenFromRibbon() const override { return IsInplaceGallery() && m_bPopupOpen; }
};

class Office2007GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
    pGroup = gallery.InsertItem(NULL, _T("Styles"));
    pItem = gallery.InsertItem(pGroup, _T("Heading"));
  }
  bool DrawItem(DibSurface& surface, Item* p, const CRect& rc) {
    bool bDrawn = false;
    Paint(surface, [&](CDC& dc) { bDrawn = pm.DrawGalleryItem(dc, rc, &gallery, LPARAM(p)); });
    return bDrawn;
  }
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  OpenableGallery gallery;
  Item* pGroup = NULL;
  Item* pItem = NULL;
};

}  // namespace

TEST_F(Office2007GalleryTest, CaptionsAreBoldAndMeasuredByTheirText) {
  EXPECT_EQ(pm.m_FontBold.GetSafeHandle(), pm.GetGalleryItemStyle(&gallery, LPARAM(pGroup)));
  EXPECT_EQ(pm.m_FontNormal.GetSafeHandle(), pm.GetGalleryItemStyle(&gallery, LPARAM(pItem)));
  CWnd notAGallery;
  EXPECT_TRUE(pm.GetGalleryItemStyle(&notAGallery, LPARAM(pGroup)) == NULL);

  SIZE size = {0, 0};
  pm.GetGalleryItemSpacing(size, &gallery, 0, 0, LPARAM(pItem));
  EXPECT_EQ(CSize(-1, -1), CSize(size)) << "items are measured by the gallery";
  pm.GetGalleryItemSpacing(size, &gallery, 0, 0, LPARAM(pGroup));
  CClientDC dc(NULL);
  const CRect rcText = CExtPaintManager::MeasureTextRect(
      dc, (HFONT)pm.m_FontBold.GetSafeHandle(), _T("Styles"), DT_SINGLELINE);
  EXPECT_GT(rcText.Width(), 0);
  EXPECT_EQ(CSize(rcText.Width() + 20, rcText.Height() + 8), CSize(size));
  gallery.ModifyToolBoxStyle(CExtToolBoxWnd::STYLE_HIDDEN_CAPTIONS, 0);
  pm.GetGalleryItemSpacing(size, &gallery, 0, 0, LPARAM(pGroup));
  EXPECT_EQ(CSize(0, 0), CSize(size));
}

TEST_F(Office2007GalleryTest, ItemFramePerState) {
  MakeStrip(pm.m_bmpRibbonButtonLarge, 20, 20, 4);
  pm.m_nRibbonButtonLargeMetric = 20;
  for (INT i = 0; i < 4; ++i) pm.m_arrRibbonButtonFrames[10 + i] = i;
  pGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);  // icons flow in rows
  const DWORD kOn = Item::FLAG_VISIBLE | Item::FLAG_ENABLED;
  const struct {
    const char* name;
    DWORD dwFlags;
    INT nFrame;  // -1: nothing drawn
  } kRows[] = {
      {"normal", kOn, 0},
      {"hot", kOn | Item::FLAG_HOT, 1},
      {"pressed", kOn | Item::FLAG_PRESSED, 2},
      {"selected", kOn | Item::FLAG_SELECTED, 2},
      {"hot and selected", kOn | Item::FLAG_HOT | Item::FLAG_SELECTED, 3},
      {"disabled, hot and pressed", Item::FLAG_VISIBLE | Item::FLAG_HOT | Item::FLAG_PRESSED, 0},
      {"hidden", Item::FLAG_ENABLED | Item::FLAG_HOT, -1},
  };
  for (const auto& row : kRows) {
    pItem->ModifyFlags(row.dwFlags, ~DWORD(0));
    DibSurface surface(40, 40);
    EXPECT_TRUE(DrawItem(surface, pItem, CRect(0, 0, 40, 40))) << row.name;
    EXPECT_EQ(row.nFrame < 0 ? kBack : FrameColor(row.nFrame), surface.Pixel(20, 20)) << row.name;
  }
  // Items of windows that are no tool boxes are the caller's.
  CWnd notAGallery;
  DibSurface surface(40, 40);
  bool bDrawn = true;
  Paint(surface, [&](CDC& dc) {
    bDrawn = pm.DrawGalleryItem(dc, CRect(0, 0, 40, 40), &notAGallery, LPARAM(pItem));
  });
  EXPECT_FALSE(bDrawn);
}

TEST_F(Office2007GalleryTest, ListItemsAndCaptionsShowTheirText) {
  pm.m_bmpRibbonButtonLarge.Empty();
  pm.m_clrMenuText = RGB(200, 0, 0);
  MakeStrip(pm.m_bmpTipWindowBackground, 12, 12, 1, RGB(0, 0, 200));
  pm.m_rcTipWindowPadding.SetRect(0, 0, 0, 0);
  const struct {
    const char* name;
    bool bCaption;
    LONG nHeight;
    bool bText, bTipBackground;
  } kRows[] = {
      {"list item", false, 22, true, false},
      {"list item too short for its text", false, 8, false, false},
      {"group caption", true, 22, true, true},
  };
  for (const auto& row : kRows) {
    DibSurface surface(120, 22);
    EXPECT_TRUE(DrawItem(surface, row.bCaption ? pGroup : pItem, CRect(0, 0, 120, row.nHeight))) << row.name;
    EXPECT_EQ(row.bText, CountColor(surface, RGB(200, 0, 0)) > 0) << row.name;
    EXPECT_EQ(row.bTipBackground, surface.Pixel(118, 2) == RGB(0, 0, 200)) << row.name;
  }

  // A caption's expand glyph takes a square at its left: the plus box of a
  // collapsed group, the text after it.
  gallery.ModifyToolBoxStyle(CExtToolBoxWnd::STYLE_CAPTION_GLYPH, 0);
  DibSurface surface(120, 22);
  EXPECT_TRUE(DrawItem(surface, pGroup, CRect(0, 0, 120, 22)));
  CExtPaintManager* pInstalled = g_PaintManagerHolder.GetManager();
  // The 9 x 9 box is centred in the 22 x 22 square: its left edge at x = 6.
  EXPECT_EQ(pInstalled->ColorByIndex(1010), surface.Pixel(6, 11));
  EXPECT_EQ(pInstalled->ColorByIndex(1010), surface.Pixel(10, 10)) << "the plus sign";
  EXPECT_EQ(pInstalled->ColorByIndex(COLOR_WINDOW), surface.Pixel(8, 8));
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x)
      EXPECT_NE(RGB(200, 0, 0), surface.Pixel(x, y)) << "no text in the glyph square";
}

TEST_F(Office2007GalleryTest, PopupAndApplicationMenuBackgrounds) {
  DibSurface popup(40, 30);
  Paint(popup, [&](CDC& dc) { pm.DrawGalleryBackground(dc, CRect(0, 0, 40, 30), false, &gallery); });
  EXPECT_EQ(pm.ColorByIndex(COLOR_WINDOW), popup.Pixel(0, 15));
  EXPECT_EQ(pm.ColorByIndex(COLOR_WINDOW), popup.Pixel(20, 15));

  // In an application menu: the menu's grey with two lines at the left,
  // which its items continue.
  testing_support::TestWindow menuWindow(RECT{100, 100, 300, 260});
  CExtRibbonGalleryPopupMenuWnd menu;
  ASSERT_TRUE(menu.InitTopLevel(NULL));  // only a top-level menu is an application menu
  menu.SetTrackFlags(CExtPopupMenuWnd::TMF_RIBBON_APP_MENU);
  ASSERT_TRUE(menu.Attach(menuWindow.hwnd()));
  HWND hGallery = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 30,
                                    menuWindow.hwnd(), NULL, NULL, NULL);
  ASSERT_TRUE(hGallery != NULL);
  ASSERT_TRUE(gallery.Attach(hGallery));
  DibSurface inMenu(40, 30), item(40, 22);
  Paint(inMenu, [&](CDC& dc) { pm.DrawGalleryBackground(dc, CRect(0, 0, 40, 30), false, &gallery); });
  const bool bItemDrawn = DrawItem(item, pItem, CRect(0, 0, 40, 22));
  gallery.Detach();
  ::DestroyWindow(hGallery);
  menu.Detach();
  EXPECT_EQ(RGB(233, 234, 238), inMenu.Pixel(20, 15));
  EXPECT_EQ(RGB(197, 197, 197), inMenu.Pixel(0, 15));
  EXPECT_EQ(RGB(245, 245, 245), inMenu.Pixel(1, 15));
  EXPECT_TRUE(bItemDrawn);
  EXPECT_EQ(RGB(197, 197, 197), item.Pixel(0, 11));
  EXPECT_EQ(RGB(245, 245, 245), item.Pixel(1, 11));
}

TEST_F(Office2007GalleryTest, ScrollButtonFramesPerPartAndState) {
  typedef CExtRibbonGalleryInplaceScrollBar Bar;
  testing_support::TestWindow galleryWindow(RECT{100, 100, 200, 160});
  ASSERT_TRUE(gallery.Attach(galleryWindow.hwnd()));
  gallery.m_dwGalleryFlags = CExtRibbonGalleryWnd::FLAG_INPLACE;
  Bar bar;
  HWND hBar = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 85, 0, 15, 60,
                                galleryWindow.hwnd(), NULL, NULL, NULL);
  ASSERT_TRUE(hBar != NULL);
  ASSERT_TRUE(bar.Attach(hBar));
  // Frames: normal 0, hot 1, pressed 2, disabled 3 of strips as tall as
  // each part's default height (21, 19, 20); each strip in its own colours.
  MakeStrip(pm.m_bmpGalleryScrollUp, 15, 21, 4, RGB(10, 10, 10));
  MakeStrip(pm.m_bmpGalleryScrollDown, 15, 19, 4, RGB(20, 20, 20));
  MakeStrip(pm.m_bmpGalleryScrollMenu, 15, 20, 4, RGB(30, 30, 30));
  pm.m_rcGalleryScrollButtonPadding.SetRect(0, 0, 0, 0);
  const INT kFrames[5] = {-1, 0, 1, 2, 3};
  for (INT i = 0; i < 5; ++i) pm.m_arrGalleryScrollButtonFrames[i] = kFrames[i];
  const struct {
    const char* name;
    INT arrStates[Bar::BUTTON_COUNT];
    bool bPopupOpen;
    INT arrFrames[Bar::BUTTON_COUNT];
  } kRows[] = {
      {"normal", {Bar::STATE_NORMAL, Bar::STATE_NORMAL, Bar::STATE_NORMAL}, false, {0, 0, 0}},
      {"up hot, down pressed, menu disabled",
       {Bar::STATE_HOVER, Bar::STATE_PRESSED, Bar::STATE_DISABLED}, false, {1, 2, 3}},
      {"popup open: the menu part hot", {Bar::STATE_NORMAL, Bar::STATE_NORMAL, Bar::STATE_NORMAL},
       true, {0, 0, 1}},
  };
  // The parts' middles: 21 + 19 + 20 pixels from the top.
  const INT kMiddles[Bar::BUTTON_COUNT] = {10, 30, 50};
  const COLORREF kFirst[Bar::BUTTON_COUNT] = {RGB(10, 10, 10), RGB(20, 20, 20), RGB(30, 30, 30)};
  for (const auto& row : kRows) {
    for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) bar.m_arrButtonStates[i] = row.arrStates[i];
    gallery.m_bPopupOpen = row.bPopupOpen;
    DibSurface surface(15, 60);
    Paint(surface, [&](CDC& dc) { pm.DrawGalleryScrollButton(dc, &bar); });
    for (INT i = 0; i < Bar::BUTTON_COUNT; ++i)
      EXPECT_EQ(COLORREF(kFirst[i] + row.arrFrames[i]), surface.Pixel(7, kMiddles[i]))
          << row.name << ", part " << i;
  }
  // Without its image a part is a flat push button with a symbol glyph.
  pm.m_bmpGalleryScrollDown.Empty();
  gallery.m_bPopupOpen = false;
  DibSurface surface(15, 60);
  Paint(surface, [&](CDC& dc) { pm.DrawGalleryScrollButton(dc, &bar); });
  EXPECT_EQ(RGB(10, 10, 10), surface.Pixel(7, 10));
  EXPECT_EQ(RGB(30, 30, 30), surface.Pixel(7, 50));
  EXPECT_NE(RGB(20, 20, 20), surface.Pixel(7, 30));
  bar.Detach();
  ::DestroyWindow(hBar);
  gallery.Detach();
}
