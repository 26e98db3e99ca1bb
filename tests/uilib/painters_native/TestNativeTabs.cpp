// Tab strips in the native look: the style's tab in every state, bottom tabs
// as turned top tabs, the strip's metrics, its line and its client frame.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/dialogs/CExtTabWnd.h"

using namespace native_test;
using testing_support::DibSurface;

namespace {

// A strip whose pointer and press the test sets.
class HitTabWnd : public CExtTabWnd {
 public:
  void SetHits(INT nHover, INT nPushed) {
    m_nHoverHit = nHover;
    m_nPushedHit = nPushed;
  }
};

// A notebook-style strip.
class OneNoteTabWnd : public CExtTabWnd {
 public:
  bool IsOneNoteTabStrip() const override { return true; }
};

void DrawTab(CExtPaintManager& pm, CDC& dc, CExtTabWnd* pTabWnd, INT nIndex, bool bTopLeft,
             bool bSelected, bool bGrouped, const CRect& rcItem, LPCTSTR lpszText = "") {
  pm.DrawTabItem(dc, CRect(0, 0, 120, 60), bTopLeft, true, bSelected, false, bGrouped, false,
                 false, rcItem, 20, 13, NULL, lpszText, NULL, pTabWnd, nIndex, COLORREF(-1),
                 COLORREF(-1), COLORREF(-1), COLORREF(-1), COLORREF(-1));
}

}  // namespace

TEST_F(NativeLook, TabItemsDrawTheStylesTabPerState) {
  HitTabWnd tabs;
  tabs.InsertItem("One");
  tabs.InsertItem("Two");
  tabs.InsertItem("Three", NULL, CExtTabWnd::ITEM_DISABLED);
  auto tab = [&tabs](INT nIndex, bool bSelected, INT nHover, INT nPushed, bool bGrouped) {
    return [=, &tabs](CExtPaintManagerNativeXP& pm, CDC& dc) {
      tabs.SetHits(nHover, nPushed);
      DrawTab(pm, dc, &tabs, nIndex, true, bSelected, bGrouped, CRect(10, 5, 60, 25));
    };
  };
  RunSpyCases(m_native, m_surface,
              {
                  {"normal", tab(1, false, -1, -1, false), {{"TAB", 1, 1}}},
                  {"hovered", tab(1, false, 1, -1, false), {{"TAB", 1, 2}}},
                  {"another item hovered", tab(1, false, 0, -1, false), {{"TAB", 1, 1}}},
                  {"pressed", tab(1, false, 1, 1, false), {{"TAB", 1, 5}}},
                  {"selected", tab(1, true, 1, 1, false), {{"TAB", 1, 3}}},
                  {"disabled", tab(2, true, 2, 2, false), {{"TAB", 1, 4}}},
                  {"group mode keeps the base look", tab(1, true, 1, 1, true), {}},
              });
}

// The style's tabs open downwards; a bottom tab is the same tab upside down.
TEST_F(NativeLook, ABottomTabIsATopTabTurnedUpsideDown) {
  HitTabWnd tabs;
  tabs.InsertItem("One");
  tabs.InsertItem("Two");
  DibSurface top(120, 60), bottom(120, 60);
  top.Fill(RGB(200, 100, 50));
  bottom.Fill(RGB(200, 100, 50));
  const CRect rcItem(10, 5, 60, 30);
  DrawTab(m_native, *CDC::FromHandle(top.dc()), &tabs, 1, true, false, false, rcItem);
  DrawTab(m_native, *CDC::FromHandle(bottom.dc()), &tabs, 1, false, false, false, rcItem);
  // The top tab moves 2 pixels down; the bottom one stays.
  const CRect rcTop(10, 7, 60, 32), rcBottom = rcItem;
  int nDifferent = 0, nDrawn = 0;
  for (int y = 0; y < rcItem.Height(); ++y)
    for (int x = 0; x < rcItem.Width(); ++x) {
      const COLORREF clrTop = top.Pixel(rcTop.right - 1 - x, rcTop.bottom - 1 - y);
      nDifferent += clrTop != bottom.Pixel(rcBottom.left + x, rcBottom.top + y) ? 1 : 0;
      nDrawn += clrTop != RGB(200, 100, 50) ? 1 : 0;
    }
  EXPECT_GT(nDrawn, rcItem.Width() * rcItem.Height() / 2) << "the tab is drawn";
  EXPECT_EQ(0, nDifferent);
  EXPECT_EQ(RGB(200, 100, 50), bottom.Pixel(rcBottom.left - 1, rcBottom.top))
      << "nothing outside the item";
}

TEST_F(NativeLook, StripMetricsAreTheStylesOutsideGroupMode) {
  HitTabWnd tabs, grouped;
  grouped.ModifyStripStyle(0, CExtTabWnd::STYLE_GROUPED);
  EXPECT_TRUE(m_native.IsTabStripNativeThemed(&tabs));
  EXPECT_FALSE(m_native.IsTabStripNativeThemed(&grouped));

  INT a = -1, b = -1, c = -1;
  m_native.GetTabStripMargins(&tabs, a, b, c);
  EXPECT_EQ(CRect(0, 0, 0, 0), CRect(a, b, c, 0));
  INT ga = -1, gb = -1, gc = -1, ba = -1, bb = -1, bc = -1;
  m_native.GetTabStripMargins(&grouped, ga, gb, gc);
  Ready<CExtPaintManager> base;
  base.GetTabStripMargins(&grouped, ba, bb, bc);
  EXPECT_EQ(CRect(ba, bb, bc, 0), CRect(ga, gb, gc, 0));

  INT nGap = 0;
  EXPECT_TRUE(m_native.GetTabStripOuterGap(nGap, 0, &tabs));
  EXPECT_EQ(1, nGap);
  OneNoteTabWnd notebook;
  nGap = 0;
  INT nBaseGap = 0;
  EXPECT_EQ(base.GetTabStripOuterGap(nBaseGap, 0, &notebook),
            m_native.GetTabStripOuterGap(nGap, 0, &notebook));
  EXPECT_EQ(nBaseGap, nGap);

  // Items are as high as the style's tab and 4 pixels longer.
  SIZE sizePart = {0, 0};
  Themes().OpenThemeCached(NULL, L"TAB");
  ASSERT_EQ(S_OK, Themes().CallGetThemePartSize(m_surface.dc(), 1, 1, NULL, TS_TRUE, &sizePart));
  Themes().CloseCurrentTheme(false);
  CDC& dc = *CDC::FromHandle(m_surface.dc());
  SIZE size = {50, 10};
  m_native.AdjustTabItemSize(&tabs, NULL, dc, size);
  EXPECT_EQ(CSize(54, sizePart.cy), CSize(size));
  HitTabWnd vertical;
  vertical.ModifyStripStyle(CExtTabWnd::STYLE_ORIENT_MASK, CExtTabWnd::ORIENT_LEFT);
  size = CSize(10, 50);
  m_native.AdjustTabItemSize(&vertical, NULL, dc, size);
  EXPECT_EQ(CSize(sizePart.cy, 54), CSize(size));
  size = CSize(50, 10);
  m_native.AdjustTabItemSize(&grouped, NULL, dc, size);
  EXPECT_EQ(CSize(50, 10), CSize(size));
}

// The line along the pane takes the edit border's colour; a style without
// that colour gets the shadow line, never the colour value -1 (white).
TEST_F(NativeLook, TheStripLineFallsBackToTheShadowColour) {
  HitTabWnd tabs;
  struct NoColour {
    CExtThemeApiTable::PFN_GetThemeColor pfnOld = Themes().m_pfnGetThemeColor;
    static HRESULT WINAPI Fail(HTHEME, int, int, int, COLORREF*) { return E_FAIL; }
    NoColour() { Themes().m_pfnGetThemeColor = &Fail; }
    ~NoColour() { Themes().m_pfnGetThemeColor = pfnOld; }
  };
  const CRect rcBorder(0, 30, 120, 34);
  m_surface.Fill(RGB(1, 2, 3));
  {
    NoColour noColour;
    m_native.DrawTabStripBackground(*CDC::FromHandle(m_surface.dc()), CRect(0, 0, 120, 60),
                                    CRect(0, 0, 120, 30), rcBorder, CExtTabWnd::ORIENT_TOP,
                                    false, &tabs);
  }
  EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNSHADOW), m_surface.Pixel(60, 30));
  EXPECT_EQ(RGB(1, 2, 3), m_surface.Pixel(60, 31));

  COLORREF clrBorder = COLORREF(-1);
  Themes().OpenThemeCached(NULL, L"EDIT");
  const bool bStyleHasColour = Themes().CallGetThemeColor(1, 0, 3801, &clrBorder) == S_OK;
  Themes().CloseCurrentTheme(false);
  m_native.DrawTabStripBackground(*CDC::FromHandle(m_surface.dc()), CRect(0, 0, 120, 60),
                                  CRect(0, 0, 120, 30), rcBorder, CExtTabWnd::ORIENT_BOTTOM,
                                  false, &tabs);
  EXPECT_EQ(bStyleHasColour ? clrBorder : m_native.ColorByIndex(COLOR_BTNSHADOW),
            m_surface.Pixel(60, 33));
}

TEST_F(NativeLook, OnlyNotebookStripsKeepAClientFrame) {
  HitTabWnd tabs;
  OneNoteTabWnd notebook;
  const COLORREF clrBack = RGB(1, 2, 3);
  const CRect rc(10, 10, 50, 40);
  CDC& dc = *CDC::FromHandle(m_surface.dc());
  m_surface.Fill(clrBack);
  m_native.DrawTabClientFrame(dc, rc, &tabs);
  EXPECT_EQ(clrBack, m_surface.Pixel(10, 10));
  EXPECT_EQ(clrBack, m_surface.Pixel(49, 39));
  for (CExtTabWnd* pFramed : {static_cast<CExtTabWnd*>(&notebook), static_cast<CExtTabWnd*>(nullptr)}) {
    m_surface.Fill(clrBack);
    m_native.DrawTabClientFrame(dc, rc, pFramed);
    EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNSHADOW), m_surface.Pixel(10, 10));
    EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNHIGHLIGHT), m_surface.Pixel(49, 39));
    EXPECT_EQ(clrBack, m_surface.Pixel(11, 11));
  }
  {
    ThemingOff off;
    m_surface.Fill(clrBack);
    m_native.DrawTabClientFrame(dc, rc, &tabs);
    EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNSHADOW), m_surface.Pixel(10, 10));
  }
}
