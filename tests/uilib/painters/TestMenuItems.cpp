// Popup-menu rows in the classic looks: the row in its states, rarely used
// blocks, disabled text, split sub-menu items, icon cells, mirrored rows,
// the check mark cell and separator rows. Pixels are checked where no text
// is drawn (fonts differ between systems).

#include "tests/uilib/painters/MenuTabTestSupport.h"

#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"

#include <gtest/gtest.h>

using namespace menutab_test;
using painter_pixels::SurfaceDC;
typedef CExtPaintManager::MENU_ITEM_DRAW_INFO MenuItem;

namespace {

const int W = 160, H = 24, kIconArea = 24;

struct RowState {
  const char* name;
  bool bSelected, bEnabled, bChecked, bRarelyUsed;
};

MenuItem Row(CObject* pSource, const CRect& rc, const RowState& s, LPCTSTR lpszText = _T("")) {
  return MenuItem(pSource, rc, rc, kIconArea, lpszText, NULL, NULL, false, s.bSelected,
                  s.bChecked, false, false, s.bEnabled, s.bRarelyUsed, false, false, 0, NULL);
}

// Draws one row into a fresh magenta surface.
void PaintRow(CExtPaintManager& pm, DibSurface& surface, MenuItem& info) {
  surface.Fill(kMagenta);
  SurfaceDC dc(surface);
  pm.DrawMenuItem(dc, info);
}

// A 32-bit icon of the size, in one colour.
void MakeMenuIcon(CExtCmdIcon& icon, int cx, int cy, COLORREF clr) {
  DibSurface bits(cx, cy);
  bits.Fill(clr);
  HBITMAP hCopy = (HBITMAP)::CopyImage(bits.bitmap(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hCopy, COLORREF(-1), nullptr, false));
  ::DeleteObject(hCopy);
}

}  // namespace

// The icon column, the text area beside it and the row's first column, in
// each state of each look.
TEST(MenuItemTest, RowBackgroundAndHighlightInEachState) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  const RowState kStates[] = {
      {"normal", false, true, false, false},
      {"selected", true, true, false, false},
      {"disabled", false, false, false, false},
      {"selected and checked", true, true, true, false},
      {"rarely used", false, true, false, true},
  };
  DibSurface surface(W, H);
  for (LookId look : kAllLooks) {
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    auto C = [&](int id) { return pm->ColorByIndex(id); };
    for (const RowState& s : kStates) {
      SCOPED_TRACE(std::string(LookName(look)) + ", " + s.name);
      MenuItem info = Row(NULL, CRect(0, 0, W, H), s);
      PaintRow(*pm, surface, info);
      const COLORREF clrColumn = surface.Pixel(1, 12);
      const COLORREF clrText = surface.Pixel(120, 2);
      if (!IsXpFamily(look)) {
        // The light brush: halfway from the face to the highlight.
        const COLORREF f = C(COLOR_BTNFACE), h = C(COLOR_BTNHIGHLIGHT);
        const COLORREF clrLight = RGB(GetRValue(f) + (GetRValue(h) - GetRValue(f)) / 2,
                                      GetGValue(f) + (GetGValue(h) - GetGValue(f)) / 2,
                                      GetBValue(f) + (GetBValue(h) - GetBValue(f)) / 2);
        // The highlight covers the icon column only without icon or check.
        EXPECT_EQ(s.bSelected && !s.bChecked ? C(COLOR_HIGHLIGHT)
                  : s.bRarelyUsed            ? clrLight
                                             : C(1000),
                  clrColumn);
        EXPECT_EQ(s.bSelected ? C(COLOR_HIGHLIGHT) : s.bRarelyUsed ? clrLight : C(1000), clrText);
        EXPECT_EQ(s.bRarelyUsed ? C(COLOR_BTNSHADOW) : C(1000), surface.Pixel(0, 0));
        if (s.bChecked) {
          // The sunken frame around the check cell, light inside.
          EXPECT_EQ(C(1006), surface.Pixel(2, 12));
          EXPECT_EQ(C(1004), surface.Pixel(21, 12));
        }
      } else {
        const bool bGradient = look != LookId::kOfficeXP;
        if (s.bSelected) {
          EXPECT_EQ(C(2004), surface.Pixel(0, 0));
          EXPECT_EQ(C(2004), surface.Pixel(W - 1, 12));
          EXPECT_EQ(C(1001), clrText);
        } else {
          EXPECT_EQ(C(2001), clrText);
          if (bGradient) {
            EXPECT_EQ(C(s.bRarelyUsed ? 3018 : 3015), surface.Pixel(0, 12));
          } else {
            EXPECT_EQ(C(s.bRarelyUsed ? 2005 : 1000), clrColumn);
          }
        }
        // The XP family's check cell sits one pixel nearer the edge.
        if (s.bChecked) {
          EXPECT_EQ(C(2004), surface.Pixel(1, 12));
        }
      }
    }
  }
}

// Three rarely used rows look sunken as one block: a shadow line above the
// first, a highlight line below the last, none between.
TEST(MenuItemTest, RarelyUsedRowsFormOneSunkenBlock) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOffice2000);
  DibSurface surface(W, 3 * H);
  surface.Fill(kMagenta);
  SurfaceDC dc(surface);
  for (int i = 0; i < 3; ++i) {
    const CRect rc(0, i * H, W, (i + 1) * H);
    MenuItem info(NULL, rc, rc, kIconArea, _T(""), NULL, NULL, false, false, false, false, false,
                  true, true, i > 0, i < 2, 0, NULL);
    pm->DrawMenuItem(dc, info);
  }
  const COLORREF clrShadow = pm->ColorByIndex(COLOR_BTNSHADOW);
  const COLORREF clrHighlight = pm->ColorByIndex(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(clrShadow, surface.Pixel(60, 0));
  EXPECT_EQ(clrHighlight, surface.Pixel(60, 3 * H - 1));
  for (int y : {H - 1, H, 2 * H - 1, 2 * H}) {
    EXPECT_NE(clrShadow, surface.Pixel(60, y)) << y;
    EXPECT_NE(clrHighlight, surface.Pixel(60, y)) << y;
  }
}

// The Office 2000 look embosses disabled text through the system; a text
// colour override draws plain text in that colour instead. The XP family
// only changes the colour.
TEST(MenuItemTest, DisabledTextIsEmbossedUnlessItsColourIsOverridden) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  const COLORREF kOverride = RGB(200, 0, 0);
  DibSurface surface(W, H);
  const CRect rcText(kIconArea, 0, W, H);
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    const COLORREF clrEmboss = pm->ColorByIndex(COLOR_BTNHIGHLIGHT);
    MenuItem info = Row(NULL, CRect(0, 0, W, H), {"disabled", false, false, false, false},
                        _T("MMMM WWWW"));
    PaintRow(*pm, surface, info);
    EXPECT_EQ(!IsXpFamily(look), CountColor(surface, rcText, clrEmboss) > 0);
    if (IsXpFamily(look)) {
      EXPECT_GT(CountColor(surface, rcText, pm->ColorByIndex(2012)), 0);
    }

    info.m_clrText = kOverride;
    PaintRow(*pm, surface, info);
    EXPECT_GT(CountColor(surface, rcText, kOverride), 0);
    EXPECT_EQ(0, CountColor(surface, rcText, clrEmboss));
  }
}

// A selected split sub-menu item: the Office 2000 look keeps the menu face
// behind the arrow; the XP family pushes the arrow part, apart from the
// command part by a frame-coloured column.
TEST(MenuItemTest, SelectedSplitItemSeparatesItsArrowPart) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(W, H);
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP, LookId::kStudio2005}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    MenuItem info = Row(NULL, CRect(0, 0, W, H), {"selected", true, true, false, false});
    info.m_bPopup = true;
    info.m_bSplitPopup = true;
    PaintRow(*pm, surface, info);
    const int nArrowLeft = W - 3 - 16;
    if (IsXpFamily(look)) {
      EXPECT_EQ(pm->ColorByIndex(2003), surface.Pixel(W - 5, 2));
      EXPECT_EQ(pm->ColorByIndex(2004), surface.Pixel(nArrowLeft - 1, 12));
      EXPECT_EQ(pm->ColorByIndex(1001), surface.Pixel(nArrowLeft - 5, 2));
    } else {
      EXPECT_EQ(pm->ColorByIndex(1000), surface.Pixel(W - 5, 2));
      EXPECT_EQ(pm->ColorByIndex(COLOR_HIGHLIGHT), surface.Pixel(nArrowLeft - 5, 2));
    }
  }
}

// The icon cell takes the icon's size; icons up to 18 pixels wide are at
// least square. The raised frame of a selected row shows where the cell is.
TEST(MenuItemTest, NarrowIconsGetASquareCell) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  std::unique_ptr<CExtPaintManager> pm = MakeLook(LookId::kOffice2000);
  const COLORREF clrFrame = pm->ColorByIndex(1004);
  const struct {
    int cx, cy, nFrameTop;
  } kIcons[] = {{16, 12, 2}, {24, 12, 4}};
  DibSurface surface(W, H);
  for (const auto& c : kIcons) {
    SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
    CExtCmdIcon icon;
    MakeMenuIcon(icon, c.cx, c.cy, RGB(0, 128, 0));
    MenuItem info = Row(NULL, CRect(0, 0, W, H), {"selected", true, true, false, false});
    info.m_pIcon = &icon;
    PaintRow(*pm, surface, info);
    EXPECT_EQ(clrFrame, surface.Pixel(8, c.nFrameTop));
    EXPECT_NE(clrFrame, surface.Pixel(8, c.nFrameTop - 1));
  }
}

// A right-to-left popup mirrors its rows: the icon column and the check
// cell on the right, the sub-menu arrow on the left, the text right aligned.
TEST(MenuItemTest, RightToLeftRowsMirror) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(W, H);
  TestPopupMenu popup;
  const CRect rcLeft(0, 0, W / 2, H), rcRight(W / 2, 0, W, H);
  const CRect rcLeftLane(3, 0, 19, H), rcRightLane(W - 19, 0, W - 3, H);
  for (LookId look : kAllLooks) {
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    const COLORREF clrMark = pm->ColorByIndex(1012);
    for (bool bRtl : {false, true}) {
      SCOPED_TRACE(std::string(LookName(look)) + (bRtl ? ", right to left" : ", left to right"));
      RtlModePin rtl(bRtl);
      const RowState normal = {"normal", false, true, false, false};

      // Check cell and its frame
      MenuItem checked = Row(&popup, CRect(0, 0, W, H), {"checked", false, true, true, false});
      PaintRow(*pm, surface, checked);
      // The frame's outer column: Office 2000 2 pixels from the edge in its
      // leading colour, the XP family 1 pixel.
      const int nEdge = IsXpFamily(look) ? 1 : 2;
      const COLORREF clrOuter = pm->ColorByIndex(IsXpFamily(look) ? 2004 : bRtl ? 1004 : 1006);
      EXPECT_EQ(clrOuter, surface.Pixel(bRtl ? W - 1 - nEdge : nEdge, 12));
      EXPECT_NE(clrOuter, surface.Pixel(bRtl ? nEdge : W - 1 - nEdge, 12));
      if (IsXpFamily(look)) {
        // The rest of the row lies beside the column.
        EXPECT_EQ(pm->ColorByIndex(2001), surface.Pixel(bRtl ? 1 : W - 2, 12));
      }

      // Sub-menu arrow
      MenuItem popupRow = Row(&popup, CRect(0, 0, W, H), normal);
      popupRow.m_bPopup = true;
      PaintRow(*pm, surface, popupRow);
      EXPECT_GT(CountColor(surface, bRtl ? rcLeftLane : rcRightLane, clrMark), 0);
      EXPECT_EQ(0, CountColor(surface, bRtl ? rcRightLane : rcLeftLane, clrMark));

      // Text
      MenuItem text = Row(&popup, CRect(0, 0, W, H), normal, _T("MMM"));
      PaintRow(*pm, surface, text);
      EXPECT_GT(CountColor(surface, bRtl ? rcRight : rcLeft, clrMark), 0);
      EXPECT_EQ(0, CountColor(surface, bRtl ? rcLeft : rcRight, clrMark));
    }
  }
}

// Exactly the 7 x 7 pattern: the colour, its inverse below the stroke, the
// rest untouched.
TEST(MenuItemTest, CheckMarkCoversItsPatternOnly) {
  static const char* const kRows[] = {
      "......X", ".....XX", "X...XXo", "XX.XXo.", "oXXXo..", ".oXo...", "..o....",
  };
  const COLORREF clr = RGB(10, 20, 30);
  const COLORREF clrInverse = RGB(245, 235, 225);
  DibSurface surface(12, 12);
  surface.Fill(kMagenta);
  {
    SurfaceDC dc(surface);
    CExtPaintManager::DrawMenuCheckMark(dc, 2, 3, clr);
  }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool bInCell = x >= 2 && x < 9 && y >= 3 && y < 10;
      const char c = bInCell ? kRows[y - 3][x - 2] : '.';
      EXPECT_EQ(c == 'X' ? clr : c == 'o' ? clrInverse : kMagenta, surface.Pixel(x, y))
          << x << "," << y;
    }
}

// Separator rows: an etched line between the small-icon margins in the
// Office 2000 look; in the XP family the icon column and a one-pixel line
// that starts beside it.
TEST(MenuItemTest, SeparatorRowsPerLook) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  colours_test::DepthPin depth(32);
  const int h = 9, nMargin = ::GetSystemMetrics(SM_CXSMICON) / 2;
  DibSurface surface(W, h);
  for (LookId look : kAllLooks) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    auto C = [&](int id) { return pm->ColorByIndex(id); };
    surface.Fill(kMagenta);
    {
      SurfaceDC dc(surface);
      pm->DrawMenuSeparator(dc, CRect(0, 0, W, h), kIconArea, false, false, NULL);
    }
    const int y = h / 2 - 1;
    if (!IsXpFamily(look)) {
      EXPECT_EQ(C(1000), surface.Pixel(nMargin - 1, y));
      EXPECT_EQ(C(1006), surface.Pixel(nMargin + 10, (h - 2) / 2));
      EXPECT_EQ(C(1004), surface.Pixel(nMargin + 10, (h - 2) / 2 + 1));
      EXPECT_EQ(C(1000), surface.Pixel(nMargin + 10, 0));
    } else {
      EXPECT_EQ(C(2001), surface.Pixel(kIconArea + 2, y));
      EXPECT_EQ(C(2002), surface.Pixel(kIconArea + 3, y));
      EXPECT_EQ(C(2002), surface.Pixel(W - 1, y));
      EXPECT_EQ(C(2001), surface.Pixel(kIconArea + 10, y + 1));
      EXPECT_NE(C(2001), surface.Pixel(kIconArea - 1, y));
    }
  }
}

// Nothing is drawn for an empty row or separator.
TEST(MenuItemTest, EmptyRowsDrawNothing) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(W, H);
  for (LookId look : kAllLooks) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    surface.Fill(kMagenta);
    {
      SurfaceDC dc(surface);
      MenuItem info = Row(NULL, CRect(20, 10, 20, 30), {"selected", true, true, true, false});
      info.m_rcBackground.SetRect(0, 0, W, H);
      pm->DrawMenuItem(dc, info);
      pm->DrawMenuSeparator(dc, CRect(30, 5, 10, 15), kIconArea, false, false, NULL);
    }
    EXPECT_EQ(0, CountOther(surface, CRect(0, 0, W, H), kMagenta));
  }
}

// The field of an in-place edit row: the window colour inside, the look's
// frames around it by state.
TEST(MenuItemTest, InPlaceEditFieldFramesByState) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  const struct {
    LookId look;
    RowState state;
    POINT ptOuter, ptInner;
    int nOuter, nInner;  // colour ids; -1: not checked
  } kRows[] = {
      {LookId::kOffice2000, {"normal", false, true, false, false}, {68, 12}, {69, 12},
       COLOR_BTNFACE, COLOR_BTNFACE},
      {LookId::kOffice2000, {"selected", true, true, false, false}, {69, 12}, {130, 12},
       COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
      {LookId::kOffice2000, {"disabled", false, false, false, false}, {70, 12}, {100, 12},
       COLOR_WINDOW, COLOR_BTNFACE},
      {LookId::kOfficeXP, {"normal", false, true, false, false}, {69, 12}, {100, 12}, 2010,
       COLOR_WINDOW},
      {LookId::kOfficeXP, {"selected", true, true, false, false}, {69, 12}, {100, 12}, 2004,
       COLOR_WINDOW},
      {LookId::kOfficeXP, {"disabled", false, false, false, false}, {69, 12}, {100, 12}, 2011,
       COLOR_BTNFACE},
  };
  DibSurface surface(W, H);
  for (const auto& row : kRows) {
    SCOPED_TRACE(std::string(LookName(row.look)) + ", " + row.state.name);
    std::unique_ptr<CExtPaintManager> pm = MakeLook(row.look);
    MenuItem info = Row(NULL, CRect(0, 0, W, H), row.state);
    info.m_rcInPlaceEdit.SetRect(70, 5, 130, 19);
    PaintRow(*pm, surface, info);
    EXPECT_EQ(pm->ColorByIndex(row.nOuter), surface.Pixel(row.ptOuter.x, row.ptOuter.y));
    EXPECT_EQ(pm->ColorByIndex(row.nInner), surface.Pixel(row.ptInner.x, row.ptInner.y));
  }
}

// The icon-and-caption cell: a tip frame alone; hot and pushed icon frames
// (3D in the Office 2000 look, one colour in the XP family).
TEST(MenuItemTest, IconAndCaptionCells) {
  std::unique_ptr<colours_test::SysColorPin> pin(colours_test::NewClassicPin());
  DibSurface surface(80, 26);
  for (LookId look : {LookId::kOffice2000, LookId::kOfficeXP}) {
    SCOPED_TRACE(LookName(look));
    std::unique_ptr<CExtPaintManager> pm = MakeLook(look);
    auto C = [&](int id) { return pm->ColorByIndex(id); };
    auto Draw = [&](bool bHot, bool bPushed, bool bTip, bool bTipFrame) {
      CExtPaintManager::MENU_ICON_AREA_DRAW_INFO info;
      info.m_rcCell.SetRect(0, 0, 80, 26);
      info.m_rcIcon.SetRect(5, 5, 21, 21);
      info.m_rcCaption.SetRect(30, 5, 70, 20);
      info.m_bHot = bHot;
      info.m_bPushed = bPushed;
      info.m_bTipStyle = bTip;
      info.m_bTipFrameOnly = bTipFrame;
      surface.Fill(kMagenta);
      SurfaceDC dc(surface);
      pm->DrawMenuItemIconArea(dc, info);
    };
    Draw(false, false, true, true);
    EXPECT_EQ(C(COLOR_INFOBK), surface.Pixel(50, 12));
    EXPECT_EQ(C(COLOR_3DDKSHADOW), surface.Pixel(28, 12));
    EXPECT_EQ(kMagenta, surface.Pixel(10, 10)) << "a tip frame alone";
    Draw(false, false, false, true);
    EXPECT_EQ(0, CountOther(surface, CRect(0, 0, 80, 26), kMagenta)) << "only with the tip style";

    Draw(true, false, false, false);
    EXPECT_EQ(C(IsXpFamily(look) ? 1001 : COLOR_BTNSHADOW), surface.Pixel(10, 10));
    EXPECT_EQ(C(IsXpFamily(look) ? 2004 : COLOR_BTNFACE), surface.Pixel(3, 10));
    EXPECT_EQ(C(IsXpFamily(look) ? 2004 : COLOR_3DDKSHADOW), surface.Pixel(22, 10));
    Draw(false, true, false, false);
    EXPECT_EQ(C(IsXpFamily(look) ? 2003 : COLOR_BTNSHADOW), surface.Pixel(10, 10));
    EXPECT_EQ(C(IsXpFamily(look) ? 2004 : COLOR_3DDKSHADOW), surface.Pixel(3, 10));
    Draw(false, false, false, false);
    EXPECT_EQ(kMagenta, surface.Pixel(10, 10));
  }
}
