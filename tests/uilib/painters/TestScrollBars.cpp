// Scroll bars: the layout of the parts (without a window and from a live
// scroll bar), the hit test, classic painting and painting from a skin.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

using namespace colours_test;
using testing_support::DibSurface;

namespace {

typedef CExtPaintManager::PAINTSCROLLBARDATA Data;
typedef CExtPaintManager::SCROLLBARSKINDATA Skin;

const CRect kEmpty(0, 0, 0, 0);

// A record laid out without a window.
Data Layout(bool bHorz, const CRect& rcBar, bool bEnabled, INT nMin, INT nMax,
            UINT nPage, INT nTrackPos, INT nButton = 17, INT nThumbMin = 9) {
  Data data;
  data.m_bHorzBar = bHorz;
  data.m_bEnabled = bEnabled;
  data.m_rcBar = rcBar;
  data.m_DSI.nMin = nMin;
  data.m_DSI.nMax = nMax;
  data.m_DSI.nPage = nPage;
  data.m_DSI.nPos = nTrackPos;
  data.m_DSI.nTrackPos = nTrackPos;
  data.LayoutParts(nButton, nThumbMin);
  return data;
}

COLORREF BrushColor(const CBrush& brush) {
  LOGBRUSH lb = {};
  ::GetObject((HBRUSH)brush.GetSafeHandle(), sizeof(lb), &lb);
  return lb.lbColor;
}

}  // namespace

// Layout of a horizontal bar 100 x 17 with 17-pixel buttons: the inner area
// runs from 17 to 83 (66 pixels).
TEST(ScrollBarLayoutTest, PartsFromScrollInformation) {
  const CRect rcBar(0, 0, 100, 17);
  const struct {
    const char* name;
    INT nMin, nMax;
    UINT nPage;
    INT nTrackPos;
    INT nButton;
    CRect rcThumb, rcBefore, rcAfter;
  } kRows[] = {
      // MulDiv(66, 10, 99) = 7 is raised to the shortest thumb of 9.
      {"start", 0, 99, 10, 0, 17, {17, 0, 26, 17}, kEmpty, {26, 0, 83, 17}},
      {"end", 0, 99, 10, 90, 17, {74, 0, 83, 17}, {17, 0, 74, 17}, kEmpty},
      // 57 free pixels * 45 / 90 = 28.5, rounded away from zero.
      {"middle", 0, 99, 10, 45, 17, {46, 0, 55, 17}, {17, 0, 46, 17}, {55, 0, 83, 17}},
      {"minimum not zero", 50, 149, 10, 140, 17, {74, 0, 83, 17}, {17, 0, 74, 17}, kEmpty},
      {"proportional thumb", 0, 99, 50, 0, 17, {17, 0, 50, 17}, kEmpty, {50, 0, 83, 17}},
      // Page = maximum - minimum: one step left, a thumb of MulDiv(66, 99, 100).
      {"page spans the range", 0, 99, 99, 0, 17, {17, 0, 82, 17}, kEmpty, {82, 0, 83, 17}},
      {"page spans the range, end", 0, 99, 99, 1, 17, {18, 0, 83, 17}, {17, 0, 18, 17}, kEmpty},
      {"no page", 0, 99, 0, 0, 17, {17, 0, 34, 17}, kEmpty, {34, 0, 83, 17}},
      // Without buttons a page-less thumb is 6 long, raised to the shortest.
      {"no page, no buttons", 0, 99, 0, 0, 0, {0, 0, 9, 17}, kEmpty, {9, 0, 100, 17}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Data data = Layout(true, rcBar, true, row.nMin, row.nMax, row.nPage,
                       row.nTrackPos, row.nButton);
    EXPECT_EQ(CRect(0, 0, row.nButton, 17), data.m_rcButtonFirst);
    EXPECT_EQ(CRect(100 - row.nButton, 0, 100, 17), data.m_rcButtonSecond);
    EXPECT_EQ(row.rcThumb, data.m_rcThumb);
    EXPECT_EQ(row.rcBefore, data.m_rcPageBefore);
    EXPECT_EQ(row.rcAfter, data.m_rcPageAfter);
    EXPECT_EQ(CRect(row.nButton, 0, 100 - row.nButton, 17), data.m_rcTrack);
    // The record keeps the scroll information as read.
    EXPECT_EQ(row.nMin, data.m_DSI.nMin);
  }
}

TEST(ScrollBarLayoutTest, VerticalBarRunsDown) {
  Data data = Layout(false, CRect(0, 0, 17, 100), true, 0, 99, 10, 45);
  EXPECT_EQ(CRect(0, 0, 17, 17), data.m_rcButtonFirst);
  EXPECT_EQ(CRect(0, 83, 17, 100), data.m_rcButtonSecond);
  EXPECT_EQ(CRect(0, 46, 17, 55), data.m_rcThumb);
  EXPECT_EQ(CRect(0, 17, 17, 46), data.m_rcPageBefore);
  EXPECT_EQ(CRect(0, 55, 17, 83), data.m_rcPageAfter);
  EXPECT_EQ(CRect(0, 17, 17, 83), data.m_rcTrack);
}

TEST(ScrollBarLayoutTest, ShortAndDisabledBars) {
  // Shorter than two buttons: two halves meeting in the middle, nothing else.
  Data shortBar = Layout(true, CRect(0, 0, 30, 17), true, 0, 99, 10, 20);
  EXPECT_EQ(CRect(0, 0, 15, 17), shortBar.m_rcButtonFirst);
  EXPECT_EQ(CRect(15, 0, 30, 17), shortBar.m_rcButtonSecond);
  EXPECT_TRUE(shortBar.m_rcThumb.IsRectEmpty());
  EXPECT_TRUE(shortBar.m_rcPageBefore.IsRectEmpty());
  EXPECT_TRUE(shortBar.m_rcPageAfter.IsRectEmpty());
  Data oddBar = Layout(false, CRect(0, 0, 17, 31), true, 0, 99, 10, 20);
  EXPECT_EQ(15, oddBar.m_rcButtonFirst.bottom);
  EXPECT_EQ(15, oddBar.m_rcButtonSecond.top);

  // An inner area of 5 pixels or less holds no thumb.
  Data noRoom = Layout(true, CRect(0, 0, 39, 17), true, 0, 99, 10, 20);
  EXPECT_TRUE(noRoom.m_rcThumb.IsRectEmpty());
  // A shortest thumb longer than the inner area stays inside it.
  Data tight = Layout(true, CRect(0, 0, 40, 17), true, 0, 99, 10, 0);
  EXPECT_EQ(CRect(17, 0, 23, 17), tight.m_rcThumb);

  Data noMinimum = Layout(true, CRect(0, 0, 100, 17), true, 0, 99, 0, 0, 0, 0);
  EXPECT_EQ(CRect(0, 0, 6, 17), noMinimum.m_rcThumb);

  // Disabled: arrows only.
  Data disabled = Layout(true, CRect(0, 0, 100, 17), false, 0, 99, 10, 45);
  EXPECT_EQ(CRect(0, 0, 17, 17), disabled.m_rcButtonFirst);
  EXPECT_TRUE(disabled.m_rcThumb.IsRectEmpty());
  EXPECT_TRUE(disabled.m_rcPageBefore.IsRectEmpty());
  EXPECT_TRUE(disabled.m_rcPageAfter.IsRectEmpty());
}

TEST(ScrollBarLayoutTest, HitTestAndPartRects) {
  Data data = Layout(true, CRect(0, 0, 100, 17), true, 0, 99, 10, 45);
  const struct {
    POINT pt;
    INT nPart;
  } kHits[] = {{{0, 8}, 1},   {{16, 16}, 1}, {{17, 8}, 4},  {{45, 8}, 4}, {{46, 8}, 3},
               {{54, 0}, 3},  {{55, 8}, 5},  {{82, 8}, 5},  {{83, 8}, 2}, {{99, 16}, 2},
               {{100, 8}, -1}, {{50, 17}, -1}, {{-1, 8}, -1}};
  for (const auto& hit : kHits) {
    SCOPED_TRACE(testing::Message() << hit.pt.x << "," << hit.pt.y);
    EXPECT_EQ(hit.nPart, data.HitTest(hit.pt));
  }
  EXPECT_EQ(3, data.HitTestAndStore(CPoint(50, 8)));
  EXPECT_EQ(3, data.m_nHotPart);
  EXPECT_EQ(data.m_rcThumb, data.GetCurrentPartRect());
  EXPECT_EQ(data.m_rcButtonSecond, data.GetPartRect(2));
  EXPECT_EQ(kEmpty, data.GetPartRect(0));
  EXPECT_EQ(kEmpty, data.GetPartRect(6));
  EXPECT_EQ(-1, data.HitTestAndStore(CPoint(200, 8)));
  EXPECT_EQ(kEmpty, data.GetCurrentPartRect());

  // An empty client rectangle hits nothing, whatever the parts say.
  data.m_rcBar.SetRectEmpty();
  EXPECT_EQ(-1, data.HitTest(CPoint(50, 8)));
}

// A live scroll bar: the record reads the side, the client rectangle, the
// enabled state, the scroll information and the metrics from it.
class ScrollBarWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent",
                                  WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), NULL, 0));
  }
  void TearDown() override { m_parent.DestroyWindow(); }
  CWnd m_parent;
};

TEST_F(ScrollBarWindowTest, RecordReadsTheBar) {
  CExtScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 17, 150), &m_parent, 1));
  EXPECT_EQ(3, bar.GetLayoutSide());
  EXPECT_EQ(::GetSystemMetrics(SM_CYVSCROLL), bar.m_nVertButtonHeight);
  EXPECT_EQ(9, bar.m_nVertThumbMin);
  SCROLLINFO si = {sizeof(si), SIF_ALL, 10, 109, 20, 50, 0};
  bar.SetScrollInfo(&si);

  Data data(&bar, true, 3);
  EXPECT_FALSE(data.m_bHorzBar);
  EXPECT_TRUE(data.m_bEnabled);
  EXPECT_TRUE(data.m_bHoveredAreaIsPressed);
  EXPECT_TRUE(data.m_bSkinVariant);
  EXPECT_EQ(3, data.m_nHotPart);
  EXPECT_EQ(CRect(0, 0, 17, 150), data.m_rcBar);
  EXPECT_EQ(10, data.m_DSI.nMin);
  EXPECT_EQ(109, data.m_DSI.nMax);
  EXPECT_EQ(20u, data.m_DSI.nPage);
  EXPECT_EQ(50, data.m_DSI.nPos);

  Data expected = Layout(false, CRect(0, 0, 17, 150), true, 10, 109, 20,
                         data.m_DSI.nTrackPos, bar.m_nVertButtonHeight, 9);
  EXPECT_EQ(expected.m_rcThumb, data.m_rcThumb);
  EXPECT_EQ(expected.m_rcPageBefore, data.m_rcPageBefore);
  EXPECT_FALSE(data.m_rcThumb.IsRectEmpty());

  // Disabled: no scroll information is copied and no thumb laid out.
  bar.EnableWindow(FALSE);
  Data disabled(&bar);
  EXPECT_FALSE(disabled.m_bEnabled);
  EXPECT_EQ(0, disabled.m_DSI.nMax);
  EXPECT_EQ(0u, disabled.m_DSI.nPage);
  EXPECT_TRUE(disabled.m_rcThumb.IsRectEmpty());
  EXPECT_FALSE(disabled.m_rcButtonFirst.IsRectEmpty());
  bar.DestroyWindow();
}

TEST_F(ScrollBarWindowTest, LayoutSideFromStylesAndSetting) {
  const struct {
    DWORD dwStyle;
    INT nSide;
  } kRows[] = {{SBS_HORZ, 1}, {SBS_HORZ | SBS_TOPALIGN, 0}, {SBS_HORZ | SBS_BOTTOMALIGN, 1},
               {SBS_VERT, 3}, {SBS_VERT | SBS_LEFTALIGN, 2}, {SBS_VERT | SBS_RIGHTALIGN, 3}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.dwStyle);
    CExtScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | row.dwStyle, CRect(0, 0, 100, 100), &m_parent, 1));
    EXPECT_EQ(row.nSide, bar.GetLayoutSide());
    bar.m_nSide = 0;
    EXPECT_EQ(0, bar.GetLayoutSide());
    bar.DestroyWindow();
  }
  // A side outside 0-3 lays nothing out.
  CExtScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 100, 17), &m_parent, 1));
  bar.m_nSide = 7;
  Data data(&bar);
  EXPECT_TRUE(data.m_rcBar.IsRectEmpty());
  EXPECT_TRUE(data.m_rcButtonFirst.IsRectEmpty());
  bar.DestroyWindow();
  // Without a window nothing is laid out either.
  Data none(nullptr);
  EXPECT_TRUE(none.m_rcBar.IsRectEmpty());
  EXPECT_EQ(-1, none.HitTest(CPoint(0, 0)));
}

// Classic painting: the page area under a pressed pointer is darkened, a
// pressed arrow looks pushed, a disabled bar shows no thumb.
TEST(ScrollBarPaintTest, ClassicDrawingOfHotAndPressedParts) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  ClassicDrawingPin classic;
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  DibSurface surface(100, 17);
  CDC dc;
  dc.Attach(surface.dc());

  Data data = Layout(true, CRect(0, 0, 100, 17), true, 0, 99, 10, 45);
  data.m_nHotPart = 4;
  data.m_bHoveredAreaIsPressed = true;
  pm.DrawScrollBar(dc, data);
  const COLORREF clrPressedPage = BrushColor(pm.m_brushDark20System);
  EXPECT_EQ(clrPressedPage, surface.Pixel(30, 8));
  // The page after is not hot: only the bar's fill shows there.
  EXPECT_EQ(BrushColor(pm.m_brushLight50System), surface.Pixel(70, 8));
  // Arrow buttons: the platform's frame control, raised.
  EXPECT_EQ(kH, surface.Pixel(1, 1));

  // A hovered page area shows only with the flat option.
  surface.Fill(RGB(1, 2, 3));
  data.m_bHoveredAreaIsPressed = false;
  pm.DrawScrollBar(dc, data);
  EXPECT_EQ(BrushColor(pm.m_brushLight50System), surface.Pixel(30, 8));
  pm.m_bFlatScrollBars = true;
  pm.DrawScrollBar(dc, data);
  EXPECT_EQ(BrushColor(pm.m_brushDark50System), surface.Pixel(30, 8));
  pm.m_bFlatScrollBars = false;

  // A pressed arrow is pushed: its top-left edge is no longer highlighted.
  data.m_nHotPart = 1;
  data.m_bHoveredAreaIsPressed = true;
  pm.DrawScrollBar(dc, data);
  EXPECT_NE(kH, surface.Pixel(1, 1));

  // Disabled: no thumb; the thumb's place keeps the bar's fill.
  Data disabled = Layout(true, CRect(0, 0, 100, 17), false, 0, 99, 10, 45);
  pm.DrawScrollBar(dc, disabled);
  EXPECT_EQ(BrushColor(pm.m_brushLight50System), surface.Pixel(50, 8));
  dc.Detach();
}

// Skins: an image per entry in its own colour, so the centre pixel of a part
// tells which entry was drawn.
namespace {

void SolidImage(CExtBitmap& bmp, int cx, int cy, COLORREF clr) {
  bitmap_test::TestBitmap solid;
  ASSERT_TRUE(solid.Create32(cx, cy));
  const RGBQUAD q = bitmap_test::Quad(GetRValue(clr), GetGValue(clr), GetBValue(clr));
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) solid.SetPixelColor(x, y, q);
  ASSERT_TRUE(bmp.AssignFrom(solid));
}

// A skin that answers one solid look per state and part.
class PaletteSkinLook : public CExtPaintManager {
 public:
  Skin m_skin;
  SCROLLBARSKINDATA* GetScrollBarSkinData(bool, CObject*, LPARAM, bool) override {
    return &m_skin;
  }
};

COLORREF EntryColor(INT nState, INT nPart) {
  return RGB(20 + nState * 40, 30 + nPart * 20, 200);
}

}  // namespace

TEST(ScrollBarPaintTest, SkinPicksTheStateOfEachPart) {
  PaletteSkinLook pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  pm.CreateHelperBrushes();
  // Thumb in states 1, 3 and 4; arrows in states 2, 3 and 4 (not 1, as the
  // loaders leave them); the pages only pressed; the glyphs as 5 x 5 squares.
  const struct {
    INT nState, nPart;
  } kEntries[] = {{1, 3}, {3, 3}, {4, 3}, {2, 1}, {3, 1}, {4, 1}, {2, 2},
                  {3, 2}, {4, 2}, {4, 4}, {4, 5}, {1, 6}, {0, 6}};
  for (const auto& e : kEntries) {
    const bool bGlyph = e.nPart >= 6;
    SolidImage(pm.m_skin.m_arrPartBmp[Skin::EntryIndex(e.nState, e.nPart)], bGlyph ? 5 : 8,
               bGlyph ? 5 : 8, EntryColor(e.nState, e.nPart));
  }
  const COLORREF kTrackColour = RGB(9, 9, 9);
  pm.m_skin.m_arrPartColor[Skin::EntryIndex(1, 0)] = kTrackColour;

  DibSurface surface(100, 17);
  CDC dc;
  dc.Attach(surface.dc());
  auto draw = [&](INT nHotPart, bool bPressed, bool bEnabled = true) {
    surface.Fill(RGB(255, 255, 255));
    Data data = Layout(true, CRect(0, 0, 100, 17), bEnabled, 0, 99, 10, 45);
    data.m_nHotPart = nHotPart;
    data.m_bHoveredAreaIsPressed = bPressed;
    pm.DrawScrollBar(dc, data);
  };

  // Idle: the track colour fills between the arrows, the idle thumb; the
  // arrows have no idle image and fall back to the empty state 0.
  draw(-1, false);
  EXPECT_EQ(kTrackColour, surface.Pixel(30, 2));
  EXPECT_EQ(EntryColor(1, 3), surface.Pixel(50, 2));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(2, 2));
  EXPECT_EQ(EntryColor(1, 6), surface.Pixel(8, 8));  // the glyph, centred

  // The thumb hot: the arrows show "another part hot", the thumb state 3.
  draw(3, false);
  EXPECT_EQ(EntryColor(2, 1), surface.Pixel(2, 2));
  EXPECT_EQ(EntryColor(2, 2), surface.Pixel(97, 2));
  EXPECT_EQ(EntryColor(3, 3), surface.Pixel(50, 2));
  // The hot glyph state has no image: the glyph falls back to state 1.
  EXPECT_EQ(EntryColor(1, 6), surface.Pixel(8, 8));

  // The first arrow pressed; the page before pressed.
  draw(1, true);
  EXPECT_EQ(EntryColor(4, 1), surface.Pixel(2, 2));
  EXPECT_EQ(EntryColor(2, 2), surface.Pixel(97, 2));
  draw(4, true);
  EXPECT_EQ(EntryColor(4, 4), surface.Pixel(30, 2));
  EXPECT_EQ(EntryColor(2, 1), surface.Pixel(2, 2));

  // Disabled: state 0 everywhere; the thumb has no rectangle, the glyph its
  // disabled image.
  draw(-1, false, false);
  EXPECT_EQ(EntryColor(0, 6), surface.Pixel(8, 8));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(50, 2));
  dc.Detach();
}

// Loading a skin from the fixtures of ScrollBarSkinTests.rc.
namespace {

enum : UINT {
  kStripId = 9301,
  kGripperId = 9302,
  kGlyphIds = 9303,  // four: first normal, first disabled, second normal, second disabled
  kBackgroundId = 9307,
  kPagePressedId = 9308,
  kMissingId = 9399,
};

COLORREF StripRowColour(int nRow) { return RGB(10 + 60 * nRow, 100, 150); }
COLORREF GripperRowColour(int nRow) { return RGB(200, 20 + 60 * nRow, 50); }

COLORREF CentreColour(const CExtBitmap& bmp) {
  const CSize size = bmp.GetSize();
  RGBQUAD q = {};
  if (!bmp.GetPixelColor(size.cx / 2, size.cy / 2, q)) return COLORREF(-1);
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

}  // namespace

TEST(ScrollBarSkinLoadTest, StripRowsGripperGlyphsAndPages) {
  const CRect rcPadding(1, 2, 3, 4), rcBackground(5, 5, 5, 5), rcMargins(1, 1, 1, 1);
  const COLORREF clrPart = RGB(1, 2, 3), clrPage = RGB(4, 5, 6);
  for (bool bEx : {false, true}) {
    SCOPED_TRACE(bEx ? "LoadSkinBitmapsEx" : "LoadSkinBitmaps");
    std::unique_ptr<Skin> pSkin(new Skin);
    Skin& skin = *pSkin;
    const bool bLoaded =
        bEx ? skin.LoadSkinBitmapsEx(kStripId, 6, kGripperId, 4, rcPadding, clrPart, clrPage,
                                     kGlyphIds, kGlyphIds + 1, kGlyphIds + 2, kGlyphIds + 3,
                                     true, kBackgroundId, kPagePressedId, rcBackground,
                                     rcMargins)
            : skin.LoadSkinBitmaps(kStripId, 6, kGripperId, rcPadding, clrPart, clrPage,
                                   kGlyphIds, kGlyphIds + 1, kGlyphIds + 2, kGlyphIds + 3, true,
                                   kBackgroundId, kPagePressedId, rcBackground, rcMargins);
    ASSERT_TRUE(bLoaded);
    // The plain loader skips the strip's first row.
    const int nFirstRow = bEx ? 0 : 1;
    const struct {
      INT nState, nPart, nRow;
    } kStripEntries[] = {{1, 3, 0}, {2, 1, 0}, {2, 2, 0}, {3, 1, 1}, {3, 2, 1},
                         {3, 3, 1}, {4, 1, 2}, {4, 2, 2}, {4, 3, 2}};
    for (const auto& e : kStripEntries) {
      SCOPED_TRACE(testing::Message() << "state " << e.nState << " part " << e.nPart);
      const INT i = Skin::EntryIndex(e.nState, e.nPart);
      ASSERT_FALSE(skin.m_arrPartBmp[i].IsEmpty());
      EXPECT_EQ(CSize(8, 6), skin.m_arrPartBmp[i].GetSize());
      EXPECT_EQ(StripRowColour(nFirstRow + e.nRow), CentreColour(skin.m_arrPartBmp[i]));
      EXPECT_EQ(rcPadding, skin.m_arrPartPadding[i]);
      EXPECT_TRUE(skin.m_arrPartBmp[i].IsAlphaPremultiplied());
    }
    // Idle arrows and the track stay empty in every state.
    EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(1, 1)].IsEmpty());
    EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(1, 2)].IsEmpty());
    for (INT nState = 0; nState < Skin::STATE_COUNT; ++nState)
      EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(nState, 0)].IsEmpty());

    // Gripper: the whole image, or its rows in the order of states 1, 3, 4.
    const INT kGripperStates[] = {1, 3, 4};
    for (INT i = 0; i < 3; ++i) {
      const CExtBitmapCache& grip = skin.m_arrPartBmp[Skin::EntryIndex(kGripperStates[i], 8)];
      ASSERT_FALSE(grip.IsEmpty());
      EXPECT_EQ(bEx ? CSize(4, 4) : CSize(4, 12), grip.GetSize());
      if (bEx) {
        EXPECT_EQ(GripperRowColour(i), CentreColour(grip));
      }
    }
    EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(2, 8)].IsEmpty());

    // Glyphs turned by 270 degrees: 3 x 5 becomes 5 x 3.
    const struct {
      INT nState, nPart, nGlyph;
    } kGlyphEntries[] = {{1, 6, 0}, {0, 6, 1}, {1, 7, 2}, {0, 7, 3}};
    for (const auto& e : kGlyphEntries) {
      const CExtBitmapCache& glyph = skin.m_arrPartBmp[Skin::EntryIndex(e.nState, e.nPart)];
      EXPECT_EQ(CSize(5, 3), glyph.GetSize());
      EXPECT_EQ(RGB(30, 30, 40 + 50 * e.nGlyph), CentreColour(glyph));
      EXPECT_EQ(bEx, glyph.IsAlphaPremultiplied());
    }

    // Background and both pressed page areas, turned as well.
    EXPECT_EQ(CSize(4, 6), skin.m_bmpBackground.GetSize());
    EXPECT_EQ(CSize(6, 2), skin.m_arrPartBmp[Skin::EntryIndex(4, 5)].GetSize());
    EXPECT_EQ(CSize(6, 2), skin.m_arrPartBmp[Skin::EntryIndex(4, 4)].GetSize());
    EXPECT_EQ(rcBackground, skin.m_rcBackgroundPadding);
    EXPECT_EQ(rcMargins, skin.m_rcContentMargins);

    // Colours: the pressed page areas have their own.
    for (INT nState = 0; nState < Skin::STATE_COUNT; ++nState)
      for (INT nPart = 0; nPart < Skin::PART_COUNT; ++nPart) {
        const bool bPressedPage = nState == 4 && (nPart == 4 || nPart == 5);
        EXPECT_EQ(bPressedPage ? clrPage : clrPart,
                  skin.m_arrPartColor[Skin::EntryIndex(nState, nPart)]);
      }
  }
}

TEST(ScrollBarSkinLoadTest, MissingImagesLeaveTheirEntriesEmpty) {
  std::unique_ptr<Skin> pSkin(new Skin);
  Skin& skin = *pSkin;
  const CRect rc(0, 0, 0, 0);
  // Load once fully, then again with a missing strip: nothing of the first
  // load survives, and what exists loads.
  ASSERT_TRUE(skin.LoadSkinBitmaps(kStripId, 6, kGripperId, rc, 0, 0, kGlyphIds,
                                   kGlyphIds + 1, kGlyphIds + 2, kGlyphIds + 3, false,
                                   kBackgroundId, kPagePressedId, rc, rc));
  EXPECT_FALSE(skin.LoadSkinBitmaps(kMissingId, 6, kGripperId, rc, 0, 0, kGlyphIds,
                                    kGlyphIds + 1, kGlyphIds + 2, kGlyphIds + 3, false,
                                    kBackgroundId, kPagePressedId, rc, rc));
  for (INT nPart = 1; nPart <= 3; ++nPart)
    for (INT nState = 0; nState < Skin::STATE_COUNT; ++nState)
      EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(nState, nPart)].IsEmpty());
  EXPECT_FALSE(skin.m_arrPartBmp[Skin::EntryIndex(1, 8)].IsEmpty());
  // Not turned this time.
  EXPECT_EQ(CSize(3, 5), skin.m_arrPartBmp[Skin::EntryIndex(1, 6)].GetSize());
  // A strip too short for its rows gives no state images either.
  EXPECT_TRUE(skin.LoadSkinBitmapsEx(kStripId, 20, kGripperId, 4, rc, 0, 0, 0, 0, 0, 0, false,
                                     0, 0, rc, rc));
  EXPECT_FALSE(skin.m_arrPartBmp[Skin::EntryIndex(1, 3)].IsEmpty());
  EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(3, 3)].IsEmpty());
  EXPECT_TRUE(skin.m_arrPartBmp[Skin::EntryIndex(1, 6)].IsEmpty());
  EXPECT_TRUE(skin.m_bmpBackground.IsEmpty());
}
