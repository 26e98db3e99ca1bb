// Tab strips in the classic looks: rectangular items in each orientation,
// the Studio 2005 polygon tabs by drag style, item sizes and margins, the
// strip's background, border and buttons, and the notebook item colours.

#include "tests/uilib/painters/MenuTabTestSupport.h"

#include "classlib/CException.h"
#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDynTabWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <gtest/gtest.h>

#include <vector>

using namespace menutab_test;
using painter_pixels::SurfaceDC;

namespace {

const COLORREF kNone = COLORREF(-1);
const COLORREF kNearWhite = RGB(252, 252, 254);

struct Orientation {
  const char* name;
  bool bTopLeft, bHorizontal;
};
const Orientation kOrientations[] = {
    {"top", true, true}, {"bottom", false, true}, {"left", true, false}, {"right", false, false}};

// Draws one item with the look's default colours and no text or icon.
void PaintItem(CExtPaintManager& pm, DibSurface& surface, const Orientation& o, bool bSelected,
               bool bGrouped, const CRect& rcItem, CObject* pSource = NULL, LPARAM lParam = 0,
               const CRect& rcArea = CRect(0, 0, 100, 44)) {
  surface.Fill(kMagenta);
  SurfaceDC dc(surface);
  // The strip selects its own clip region again after each item.
  struct ClipReset {
    HDC hDC;
    ~ClipReset() { ::SelectClipRgn(hDC, NULL); }
  } reset = {surface.dc()};
  pm.DrawTabItem(dc, rcArea, o.bTopLeft, o.bHorizontal, bSelected, false, bGrouped, false, false,
                 rcItem, 0, 0, NULL, _T(""), NULL, pSource, lParam, kNone, kNone, kNone, kNone,
                 kNone);
}

// A strip with items, one of them selected.
void FillStrip(CExtTabWnd& tabs, int nCount, int nSelected) {
  for (int i = 0; i < nCount; ++i) tabs.InsertItem(_T("tab"));
  tabs.SelectItem(nSelected);
}

}  // namespace

// A selected item opens toward the strip's body: light and dark outline on
// its closed sides, fill to its open side. An unselected item is a
// separator at its trailing end.
TEST(TabItemTest, RectangularItemsInEachOrientation) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(100, 44);
  const CRect rcItem(20, 10, 80, 34);
  const struct {
    POINT light, dark, openSide;
  } kProbes[] = {
      {{19, 20}, {79, 20}, {40, 34}},  // top: open at the bottom
      {{19, 20}, {40, 33}, {40, 9}},   // bottom: open at the top
      {{40, 9}, {40, 33}, {80, 20}},   // left: open to the right
      {{40, 9}, {79, 20}, {19, 20}},   // right: open to the left
  };
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP}) {
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    auto C = [&](int id) { return pm->ColorByIndex(id); };
    const COLORREF clrFill = C(IsXpFamily(look) ? 2000 : COLOR_BTNFACE);
    for (int i = 0; i < 4; ++i) {
      const Orientation& o = kOrientations[i];
      SCOPED_TRACE(std::string(LookName(look)) + ", " + o.name);
      PaintItem(*pm, surface, o, true, false, rcItem);
      EXPECT_EQ(C(COLOR_BTNHIGHLIGHT), surface.Pixel(kProbes[i].light.x, kProbes[i].light.y));
      EXPECT_EQ(C(COLOR_3DDKSHADOW), surface.Pixel(kProbes[i].dark.x, kProbes[i].dark.y));
      EXPECT_EQ(clrFill, surface.Pixel(kProbes[i].openSide.x, kProbes[i].openSide.y));
      EXPECT_EQ(clrFill, surface.Pixel(50, 22));

      PaintItem(*pm, surface, o, false, false, rcItem);
      const COLORREF clrSeparator = C(IsXpFamily(look) ? COLOR_BTNSHADOW : COLOR_3DLIGHT);
      if (o.bHorizontal) {
        EXPECT_EQ(clrSeparator, surface.Pixel(79, 12));
        EXPECT_EQ(kMagenta, surface.Pixel(79, 11));
      } else {
        EXPECT_EQ(clrSeparator, surface.Pixel(22, 33));
        EXPECT_EQ(kMagenta, surface.Pixel(21, 33));
      }
      EXPECT_EQ(kMagenta, surface.Pixel(50, 22));

      // Group mode: a framed button, grown across the strip.
      PaintItem(*pm, surface, o, false, true, rcItem);
      EXPECT_EQ(C(COLOR_BTNSHADOW), o.bHorizontal ? surface.Pixel(50, 8) : surface.Pixel(18, 20));
      EXPECT_EQ(C(COLOR_BTNFACE), surface.Pixel(50, 22));
    }
  }
}

// Chamfered tabs (drag styles 1 and 3) in each orientation: the outline on
// the closed end; style 1 fills the selected tab in the light colour, style
// 3 in near-white; an unselected style 3 tab is a separator only.
TEST(TabItemTest, StudioChamferedTabsInEachOrientation) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kStudio2005);
  const COLORREF clrOutline = pm->ColorByIndex(COLOR_BTNSHADOW);
  DibSurface surface(100, 44);
  const CRect rc(20, 10, 80, 34);
  // The middle of the closed end's outline segment.
  const POINT kClosedEnd[] = {{50, 10}, {50, 33}, {20, 22}, {79, 22}};
  CExtTabWnd tabs;
  FillStrip(tabs, 3, 1);
  for (INT nStyle : {1, 3}) {
    pm->m_nDragStyle = nStyle;
    for (int i = 0; i < 4; ++i) {
      const Orientation& o = kOrientations[i];
      SCOPED_TRACE(testing::Message() << "style " << nStyle << ", " << o.name);
      PaintItem(*pm, surface, o, true, false, rc, &tabs, 1);
      EXPECT_EQ(clrOutline, surface.Pixel(kClosedEnd[i].x, kClosedEnd[i].y));
      EXPECT_EQ(nStyle == 1 ? pm->ColorByIndex(COLOR_BTNHIGHLIGHT) : kNearWhite,
                surface.Pixel(50, 22));

      PaintItem(*pm, surface, o, false, false, rc, &tabs, 0);
      EXPECT_EQ(nStyle == 1 ? clrOutline : kMagenta,
                surface.Pixel(kClosedEnd[i].x, kClosedEnd[i].y));
      if (nStyle == 3) {
        EXPECT_EQ(kMagenta, surface.Pixel(50, 22));
        const POINT ptSeparator = o.bHorizontal ? POINT{80, 20} : POINT{50, 34};
        EXPECT_EQ(clrOutline, surface.Pixel(ptSeparator.x, ptSeparator.y));
      }
    }
  }
  // Style 3: no separator after the last tab, nor for a ribbon tab.
  CExtBarButton button;
  for (CObject* pSource : {static_cast<CObject*>(&tabs), static_cast<CObject*>(&button)}) {
    PaintItem(*pm, surface, kOrientations[0], false, false, rc, pSource, 2);
    EXPECT_EQ(0, CountOther(surface, CRect(0, 0, 100, 44), kMagenta));
  }
}

// Sloped tabs (drag style 2): the selected tab lies on top, opens into the
// strip with a near-white line and is filled near-white; the first tab's
// leading slope starts at its rectangle instead of 6 pixels before it; the
// other tabs show their part of the strip-wide gradient.
TEST(TabItemTest, StudioSlopedTabs) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kStudio2005);
  pm->m_nDragStyle = 2;
  const COLORREF clrDark = pm->ColorByIndex(COLOR_BTNSHADOW);
  DibSurface surface(100, 44);
  const CRect rc(20, 10, 80, 30);
  CExtTabWnd tabs;
  FillStrip(tabs, 3, 1);

  PaintItem(*pm, surface, kOrientations[0], true, false, rc, &tabs, 1);
  EXPECT_EQ(clrDark, surface.Pixel(50, 10)) << "the closed end";
  EXPECT_EQ(kNearWhite, surface.Pixel(50, 31)) << "the opening line";
  EXPECT_EQ(kNearWhite, surface.Pixel(50, 20));
  EXPECT_EQ(clrDark, surface.Pixel(14, 30)) << "the leading slope ends 6 pixels out";

  // The first tab, right of which the selected tab lies.
  PaintItem(*pm, surface, kOrientations[0], false, false, rc, &tabs, 0);
  EXPECT_EQ(clrDark, surface.Pixel(20, 30));
  EXPECT_EQ(kMagenta, surface.Pixel(14, 30));
  const COLORREF clrInside = surface.Pixel(50, 20);
  EXPECT_NE(kNearWhite, clrInside);
  EXPECT_NE(kMagenta, clrInside);

  // At palette depths the tabs are flat.
  colours_test::DepthPin palette(8);
  PaintItem(*pm, surface, kOrientations[0], false, false, rc, &tabs, 0);
  EXPECT_EQ(pm->ColorByIndex(COLOR_BTNFACE), surface.Pixel(50, 20));
}

// A drag style other than 1, 2 or 3 is refused before anything is painted
// or measured.
TEST(TabItemTest, UnknownDragStyleIsNotSupported) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kStudio2005);
  DibSurface surface(100, 44);
  CExtTabWnd tabs;
  FillStrip(tabs, 2, 0);
  for (INT nStyle : {0, 4, -1}) {
    SCOPED_TRACE(nStyle);
    pm->m_nDragStyle = nStyle;
    bool bThrown = false;
    try {
      PaintItem(*pm, surface, kOrientations[0], true, false, CRect(20, 10, 80, 30), &tabs, 0);
    } catch (CNotSupportedException* e) {
      e->Delete();
      bThrown = true;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(0, CountOther(surface, CRect(0, 0, 100, 44), kMagenta));

    bThrown = false;
    SIZE size = {40, 20};
    try {
      SurfaceDC dc(surface);
      pm->AdjustTabItemSize(&tabs, tabs.GetItem(0), dc, size);
    } catch (CNotSupportedException* e) {
      e->Delete();
      bThrown = true;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(40, size.cx);
    EXPECT_EQ(20, size.cy);
  }
}

// Sloped tabs lengthen the strip's end items (a single item once) and take
// a fixed thickness; the other styles and looks leave the size alone.
TEST(TabItemTest, ItemSizesAndStripMargins) {
  std::unique_ptr<CExtPaintManager> studio = MakeLook(LookId::kStudio2005);
  std::unique_ptr<CExtPaintManager> xp = MakeLook(LookId::kOfficeXP);
  DibSurface surface(4, 4);
  SurfaceDC dc(surface);
  CExtTabWnd one, three, vertical;
  FillStrip(one, 1, 0);
  FillStrip(three, 3, 0);
  FillStrip(vertical, 3, 0);
  vertical.ModifyStripStyle(CExtTabWnd::STYLE_ORIENT_MASK, CExtTabWnd::ORIENT_LEFT);
  const struct {
    CExtPaintManager* pm;
    INT nDragStyle;
    CExtTabWnd* pTabs;
    INT nItem;
    SIZE expected;
  } kRows[] = {
      {studio.get(), 2, &one, 0, {52, 19}},   {studio.get(), 2, &three, 0, {52, 19}},
      {studio.get(), 2, &three, 1, {40, 19}}, {studio.get(), 2, &three, 2, {52, 19}},
      {studio.get(), 2, &vertical, 2, {19, 32}}, {studio.get(), 1, &three, 0, {40, 20}},
      {studio.get(), 3, &three, 2, {40, 20}}, {xp.get(), 2, &three, 0, {40, 20}},
  };
  for (const auto& row : kRows) {
    row.pm->m_nDragStyle = row.nDragStyle;
    SIZE size = {40, 20};
    row.pm->AdjustTabItemSize(row.pTabs, row.pTabs->GetItem(row.nItem), dc, size);
    EXPECT_EQ(row.expected.cx, size.cx) << row.nDragStyle << " " << row.nItem;
    EXPECT_EQ(row.expected.cy, size.cy) << row.nDragStyle << " " << row.nItem;
  }

  CExtTabWnd grouped;
  grouped.ModifyStripStyle(0, CExtTabWnd::STYLE_GROUPED);
  INT m1 = 0, m2 = 0, m3 = 77;
  xp->GetTabStripMargins(&grouped, m1, m2, m3);
  EXPECT_EQ(4, m1);
  EXPECT_EQ(2, m2);
  EXPECT_EQ(77, m3) << "group mode keeps the margin across";
  xp->GetTabStripMargins(&three, m1, m2, m3);
  EXPECT_EQ(2, m3);
  studio->GetTabStripMargins(&grouped, m1, m2, m3);
  EXPECT_EQ(3, m1);
  studio->GetTabStripMargins(&three, m1, m2, m3);
  EXPECT_EQ(0, m1);
  EXPECT_EQ(2, m2);
  EXPECT_EQ(2, m3);
}

// The strip background: the client area and, outside group mode, the band
// next to the items with its edge line. The Office 2003 family paints its
// own band for the strips of a frame's layout at more than 8 bits per pixel.
TEST(TabStripTest, BackgroundPerLookAndDepth) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(60, 40);
  const CRect rcClient(0, 0, 60, 40), rcBand(0, 30, 60, 40);
  auto Draw = [&](CExtPaintManager& pm, bool bGrouped, CObject* pSource) {
    surface.Fill(kMagenta);
    SurfaceDC dc(surface);
    pm.DrawTabStripBackground(dc, rcClient, CRect(0, 0, 60, 30), rcBand, 0, bGrouped, pSource);
  };
  std::unique_ptr<CExtPaintManager> base = MakeLook(LookId::kOffice2000);
  Draw(*base, false, NULL);
  // The idle tabs' white labels stand on it: the shadow, darkened as far as
  // a label needs.
  const COLORREF clrStrip = surface.Pixel(5, 5);
  EXPECT_EQ(CExtColorContrast::ReadableInk(base->ColorByIndex(COLOR_BTNSHADOW), base->ColorByIndex(COLOR_BTNHIGHLIGHT),
                                           CExtColorContrast::kMinLabel),
            clrStrip);
  EXPECT_GE(CExtColorContrast::Ratio(clrStrip, base->ColorByIndex(COLOR_BTNHIGHLIGHT)), CExtColorContrast::kMinLabel);
  EXPECT_EQ(base->ColorByIndex(COLOR_BTNHIGHLIGHT), surface.Pixel(5, 30));
  EXPECT_EQ(base->ColorByIndex(COLOR_BTNFACE), surface.Pixel(5, 35));
  Draw(*base, true, NULL);
  EXPECT_EQ(base->ColorByIndex(COLOR_BTNFACE), surface.Pixel(5, 5));
  EXPECT_EQ(base->ColorByIndex(COLOR_BTNFACE), surface.Pixel(5, 30));

  std::unique_ptr<CExtPaintManager> xp = MakeLook(LookId::kOfficeXP);
  for (INT nBits : {32, 8}) {
    colours_test::DepthPin depth(nBits);
    Draw(*xp, false, NULL);
    EXPECT_EQ(xp->ColorByIndex(nBits > 8 ? 2001 : 2000), surface.Pixel(5, 5)) << nBits;
  }

  CExtDynTabWnd dockTabs;
  FillStrip(dockTabs, 2, 0);
  for (LookId look : {LookId::kOffice2003, LookId::kStudio2005}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    colours_test::DepthPin depth(32);
    Draw(*pm, false, &dockTabs);
    EXPECT_EQ(pm->ColorByIndex(COLOR_BTNSHADOW), surface.Pixel(5, 30));
    EXPECT_EQ(look == LookId::kStudio2005 ? kNearWhite : pm->ColorByIndex(1000),
              surface.Pixel(5, 35))
        << "the band beside a strip with a selection";
    colours_test::DepthPin palette(8);
    Draw(*pm, false, &dockTabs);
    EXPECT_EQ(pm->ColorByIndex(2000), surface.Pixel(5, 5)) << "the XP background";
  }
}

// The strip border: only for a tab strip; a line beside the reference
// rectangle by orientation.
TEST(TabStripTest, BorderOnlyForTabStrips) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(40, 40);
  const CRect rcArea(0, 0, 40, 40), rcReference(10, 10, 30, 30);
  CExtTabWnd tabs;
  CExtBarButton button;
  const POINT kLine[] = {{20, 30}, {20, 9}, {30, 20}, {9, 20}};
  for (LookId look : {LookId::kOffice2000, LookId::kStudio2005}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    for (DWORD dwOrientation = 0; dwOrientation < 4; ++dwOrientation) {
      surface.Fill(kMagenta);
      {
        SurfaceDC dc(surface);
        pm->DrawTabStripBorder(dc, rcArea, rcReference, rcArea, dwOrientation, false, &button);
      }
      EXPECT_EQ(0, CountOther(surface, rcArea, kMagenta));
      {
        SurfaceDC dc(surface);
        pm->DrawTabStripBorder(dc, rcArea, rcReference, rcArea, dwOrientation, false, &tabs);
      }
      const bool bLightSide = dwOrientation == 0 || dwOrientation == 2;
      EXPECT_EQ(pm->ColorByIndex(bLightSide && look == LookId::kOffice2000 ? COLOR_BTNHIGHLIGHT
                                                                           : COLOR_BTNSHADOW),
                surface.Pixel(kLine[dwOrientation].x, kLine[dwOrientation].y))
          << dwOrientation;
      EXPECT_EQ(pm->ColorByIndex(1000), surface.Pixel(20, 20));
    }
  }
}

// Strip buttons: a glyph in each look; the Office 2000 look frames hovered
// buttons; Studio 2005 never frames them and shows nothing more for a
// disabled one.
TEST(TabStripTest, Buttons) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(20, 20);
  const CRect rc(0, 0, 20, 20);
  for (LookId look : {LookId::kOffice2000, LookId::kStudio2005}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(MakeLook(look).release()));
    const COLORREF clrGlyph = pm->ColorByIndex(COLOR_BTNTEXT);
    const COLORREF clrDisabledGlyph = pm->ColorByIndex(COLOR_BTNSHADOW);
    auto Draw = [&](LONG nHit, bool bEnabled, bool bHover) {
      surface.Fill(kMagenta);
      SurfaceDC dc(surface);
      pm->DrawTabStripButton(dc, rc, nHit, true, true, bEnabled, bHover, false, false, NULL, 0,
                             false);
    };
    Draw(-7, true, true);
    EXPECT_GT(CountColor(surface, rc, clrGlyph), 10) << "close glyph";
    const COLORREF clrFrame = surface.Pixel(0, 10);
    EXPECT_EQ(look == LookId::kOffice2000, pm->ColorByIndex(COLOR_BTNHIGHLIGHT) == clrFrame);
    Draw(-4, false, true);
    EXPECT_GT(CountColor(surface, rc, clrDisabledGlyph), 5) << "hollow arrow";
    EXPECT_EQ(CountOther(surface, rc, kMagenta), CountColor(surface, rc, clrDisabledGlyph) +
                                                     (look == LookId::kOffice2000 ? 76 : 0))
        << "only the glyph (and the Office 2000 frame)";
    Draw(-3, true, false);
    EXPECT_EQ(0, CountOther(surface, rc, kMagenta)) << "no glyph for an unknown hit code";
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
}

// Notebook item colours: hovered enabled items take the hover colours,
// others the normal ones; the Office 2003 family follows the visual-style
// scheme.
TEST(TabStripTest, NotebookItemColours) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::PinnedStyleLook<CExtPaintManagerOffice2003> office;
  office.Prepare();
  CExtPaintManager& pm = office;
  struct Colors {
    COLORREF borderLight, borderDark, bkLight, bkDark, text;
  };
  auto Get = [](CExtPaintManager& pm, bool bSel, bool bHover, bool bEnabled) {
    Colors c;
    pm.GetOneNoteTabItemColors(bSel, bHover, bEnabled, c.borderLight, c.borderDark, c.bkLight,
                               c.bkDark, c.text);
    return c;
  };
  office.m_nScheme = 0;
  Colors c = Get(pm, false, true, true);
  EXPECT_EQ(RGB(0, 0, 128), c.text);
  EXPECT_EQ(RGB(233, 233, 244), c.bkLight);
  c = Get(pm, false, true, false);  // hovered but disabled
  EXPECT_EQ(office.ColorByIndex(COLOR_BTNSHADOW), c.text);
  EXPECT_EQ(office.ColorByIndex(COLOR_BTNFACE), c.bkLight);
  EXPECT_EQ(office.ColorByIndex(COLOR_BTNFACE), c.borderLight);

  office.m_nScheme = 2;  // olive
  c = Get(pm, false, true, true);
  EXPECT_EQ(RGB(63, 93, 56), c.borderDark);
  EXPECT_EQ(RGB(0, 0, 0), c.text);
  EXPECT_EQ(RGB(255, 238, 194), c.bkDark);
  c = Get(pm, false, false, true);
  EXPECT_EQ(RGB(96, 119, 107), c.borderDark);
  EXPECT_EQ(office.ColorByIndex(COLOR_WINDOW), c.borderLight);

  COLORREF border, light, dark, text;
  office.GetFlatTabItemColors(false, false, true, border, light, dark, text);
  EXPECT_EQ(office.ColorByIndex(COLOR_BTNHIGHLIGHT), light) << "a scheme lightens the item";
  EXPECT_EQ(office.ColorByIndex(COLOR_3DLIGHT), dark);
}

namespace {

// A look that records where tab items ask for their icons.
class IconRecordingLook : public colours_test::PinnedStyleLook<CExtPaintManagerXP> {
 public:
  std::vector<CRect> m_arrIconRects;
  void DrawItemIconAndText(CDC&, bool, const CString&, CExtCmdIcon*, const RECT& rcItem,
                           RECT& rcText, bool, bool, bool, UINT, bool, COLORREF) override {
    m_arrIconRects.push_back(CRect(rcItem));
    ::SetRectEmpty(&rcText);
  }
};

}  // namespace

// Icons of tab items: none on a strip that hides them; an item too narrow
// for text centres its icon, unless it is a group-mode item that is not
// active in its group.
TEST(TabItemTest, IconPlacement) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  IconRecordingLook* pLook = new IconRecordingLook;
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(pLook));
  CExtCmdIcon icon;
  {
    DibSurface bits(16, 16);
    bits.Fill(RGB(0, 128, 0));
    HBITMAP hCopy = (HBITMAP)::CopyImage(bits.bitmap(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_TRUE(icon.AssignFromBitmapHandle(hCopy, COLORREF(-1), nullptr, false));
    ::DeleteObject(hCopy);
  }
  DibSurface surface(100, 44);
  SurfaceDC dc(surface);
  CExtTabWnd tabs;
  FillStrip(tabs, 2, 0);
  auto Draw = [&](const CRect& rcItem, bool bGrouped, bool bActive) {
    pLook->m_arrIconRects.clear();
    pLook->DrawTabItem(dc, CRect(0, 0, 100, 44), true, true, false, false, bGrouped, bActive,
                       false, rcItem, 20, 13, NULL, _T("Tab"), &icon, &tabs, 1, kNone, kNone,
                       kNone, kNone, kNone);
    return pLook->m_arrIconRects;
  };

  // Room for text: the icon cell starts at the item's content, one pixel in.
  std::vector<CRect> rects = Draw(CRect(20, 10, 80, 34), false, false);
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(20 + 2 + 1 - 4, rects[0].left);
  EXPECT_EQ(10 + 2 + 2 - 1, rects[0].top) << "centred across the strip";

  // Too narrow for text (content 18 wide): centred by one pixel, except in
  // a group that it is not active in.
  const CRect rcNarrow(20, 10, 42, 34);
  const int nLeading = 20 + 2 + 1 - 4;
  rects = Draw(rcNarrow, false, false);
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(nLeading + 1, rects[0].left);
  rects = Draw(rcNarrow, true, true);
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(nLeading + 1, rects[0].left);
  rects = Draw(rcNarrow, true, false);
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(nLeading, rects[0].left);

  tabs.ModifyStripStyle(0, CExtTabWnd::STYLE_HIDE_ICONS);
  EXPECT_TRUE(Draw(CRect(20, 10, 80, 34), false, false).empty());
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
}
