// Push buttons in the base look and the XP family: frames and faces by
// state, drop-down parts and their arrows, split buttons, focus dots, the
// record's written-back flags, the ribbon hand-over, system-command glyphs
// and the icon's place beside the text. Colours are asserted by the colour
// id the painter chose (see PainterPixelSupport.h); text pixels never.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/PainterPixelSupport.h"
#include "tools/painter_cases/PainterCases.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace painter_pixels;
typedef CExtPaintManager::PUSH_BUTTON_DRAW_INFO ButtonInfo;

namespace {

const COLORREF kButtonBack = RGB(1, 2, 3);

struct ButtonState {
  bool bFlat = false, bBorder = true, bHover = false, bPushed = false, bEnabled = true;
  bool bTransparent = false;
  COLORREF clrBackground = COLORREF(-1);
};

// A state by letters: h hovered, p pushed, d disabled, f flat, n no border,
// t transparent background.
ButtonState State(const char* pszFlags, COLORREF clrBackground = COLORREF(-1)) {
  ButtonState s;
  for (const char* p = pszFlags; *p != '\0'; ++p) {
    switch (*p) {
      case 'h': s.bHover = true; break;
      case 'p': s.bPushed = true; break;
      case 'd': s.bEnabled = false; break;
      case 'f': s.bFlat = true; break;
      case 'n': s.bBorder = false; break;
      case 't': s.bTransparent = true; break;
      default: ADD_FAILURE() << "unknown state letter " << *p; break;
    }
  }
  s.clrBackground = clrBackground;
  return s;
}

// A button without text or icon, so that every pixel is face or frame.
ButtonInfo Button(const RECT& rc, const ButtonState& s) {
  ButtonInfo info;
  info.Init(NULL, true, rc, NULL, NULL, s.bFlat, s.bHover, s.bPushed, false, s.bEnabled,
            s.bBorder, false, false, 1 | 8, NULL, false, 0, s.bTransparent);
  info.m_clrBackground = s.clrBackground;
  return info;
}

SIZE PressedOffset(CExtPaintManager& pm) {
  SIZE size = {0, 0};
  pm.GetPressedContentOffset(size);
  return size;
}

// What the painter's light-50 brush puts on a pixel.
COLORREF Light50(CExtPaintManager& pm) {
  DibSurface surface(2, 2);
  SurfaceDC dc(surface);
  CRect rc(0, 0, 2, 2);
  dc.FillRect(&rc, &pm.m_brushLight50Default);
  return surface.Pixel(0, 0);
}

struct FrameCase {
  const char* name;
  ButtonState state;
  COLORREF clrOuterTL, clrOuterBR, clrInnerTL, clrInterior;
};

void CheckFrames(CExtPaintManager& pm, const FrameCase* cases, size_t nCases) {
  const CRect rcButton(10, 10, 50, 30);
  for (size_t i = 0; i < nCases; ++i) {
    const FrameCase& c = cases[i];
    SCOPED_TRACE(c.name);
    DibSurface surface(60, 40);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    ButtonInfo info = Button(rcButton, c.state);
    pm.DrawPushButton(dc, info);
    EXPECT_EQ(c.clrOuterTL, surface.Pixel(10, 10));
    EXPECT_EQ(c.clrOuterTL, surface.Pixel(30, 10));
    EXPECT_EQ(c.clrOuterBR, surface.Pixel(49, 29));
    EXPECT_EQ(c.clrOuterBR, surface.Pixel(49, 20));
    EXPECT_EQ(c.clrInnerTL, surface.Pixel(11, 11));
    EXPECT_EQ(c.clrInterior, surface.Pixel(30, 20));
    EXPECT_EQ(kButtonBack, surface.Pixel(9, 9));
    EXPECT_EQ(kButtonBack, surface.Pixel(50, 30));
  }
}

}  // namespace

TEST(PushButtonTest, BaseLookFramesAndFacesByState) {
  IdColorLook<CExtPaintManager> pm;
  const COLORREF F = IdColor(1000), FH = IdColor(1001), L = IdColor(1004),
                 LH = IdColor(1005), S = IdColor(1006), SH = IdColor(1007),
                 D = IdColor(1008);
  const FrameCase cases[] = {
      {"raised", State(""), L, S, F, F},
      {"hovered: two frames round the whole button", State("h"), S, D, L, FH},
      {"pushed: sunken", State("p"), SH, LH, FH, FH},
      {"hovered and pushed: light-50 face", State("hp"), SH, LH, Light50(pm), Light50(pm)},
      {"disabled: never hot", State("hd"), L, S, F, F},
      {"flat without border", State("fn"), F, F, F, F},
      {"flat hovered without border", State("fnh"), FH, FH, FH, FH},
      {"flat hovered with border: raised, one frame", State("fh"), L, S, FH, FH},
      {"flat pushed without border", State("fnp"), FH, FH, FH, FH},
      {"flat pushed with border", State("fp"), SH, LH, FH, FH},
      {"transparent background", State("t"), L, S, kButtonBack, kButtonBack},
      {"own background colour wins over the light-50 face", State("hp", RGB(9, 200, 9)), SH,
       LH, RGB(9, 200, 9), RGB(9, 200, 9)},
  };
  CheckFrames(pm, cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(PushButtonTest, XpFamilyFlatFramesAndHotFaces) {
  IdColorLook<CExtPaintManagerXP> xp;
  IdColorLook<CExtPaintManagerStudio2005> studio;  // keeps the XP version
  const COLORREF F = IdColor(1000), FH = IdColor(1001), P = IdColor(2003), X = IdColor(2004),
                 SH = IdColor(COLOR_BTNSHADOW), BF = IdColor(COLOR_BTNFACE);
  const FrameCase cases[] = {
      {"idle: shadow frame on button face", State(""), SH, SH, BF, BF},
      {"hovered", State("h"), X, X, FH, FH},
      {"pushed", State("p"), X, X, FH, FH},
      {"hovered and pushed", State("hp"), X, X, P, P},
      {"disabled", State("hd"), SH, SH, BF, BF},
      {"flat idle: no frame, bar face", State("fn"), F, F, F, F},
      {"flat hovered without border", State("fnh"), FH, FH, FH, FH},
      {"flat hovered with border", State("fh"), X, X, FH, FH},
      {"flat pushed without border", State("fnp"), FH, FH, FH, FH},
  };
  CheckFrames(xp, cases, sizeof(cases) / sizeof(cases[0]));
  CheckFrames(studio, cases, sizeof(cases) / sizeof(cases[0]));
}

namespace {
// Office 2003 with strong colours for the gradient pairs.
class GradientLook : public IdColorLook<CExtPaintManagerOffice2003> {
 public:
  GradientLook() {
    for (INT i = 0; i < 6; ++i) m_arrHotColorIds[i] = 3021 + i;
  }
  COLORREF ColorByIndex(INT nId, CObject* p = NULL, LPARAM l = 0) override {
    if (nId >= 3021 && nId <= 3026) return (nId & 1) != 0 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    return IdColorLook<CExtPaintManagerOffice2003>::ColorByIndex(nId, p, l);
  }
};
}  // namespace

TEST(PushButtonTest, Office2003HotFacesRunFromTheFirstColourToTheSecond) {
  GradientLook pm;
  for (bool bHorizontal : {true, false}) {
    SCOPED_TRACE(bHorizontal ? "horizontal: top to bottom" : "vertical: left to right");
    DibSurface surface(60, 60);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    ButtonInfo info = Button(CRect(0, 0, 50, 50), State("h"));
    info.m_bHorizontal = bHorizontal;
    pm.DrawPushButton(dc, info);
    const COLORREF clrStart = surface.Pixel(bHorizontal ? 25 : 2, bHorizontal ? 2 : 25);
    const COLORREF clrEnd = surface.Pixel(bHorizontal ? 25 : 47, bHorizontal ? 47 : 25);
    EXPECT_GT(GetRValue(clrStart), 200);
    EXPECT_LT(GetBValue(clrStart), 50);
    EXPECT_GT(GetBValue(clrEnd), 200);
    EXPECT_LT(GetRValue(clrEnd), 50);
    EXPECT_EQ(IdColor(2004), surface.Pixel(0, 0));
  }
}

TEST(PushButtonTest, DropDownArrowSitsInItsPartInEachLook) {
  IdColorLook<CExtPaintManager> base;
  IdColorLook<CExtPaintManagerXP> xp;
  xp.m_arrHotColorIds[6] = RGB(1, 250, 1);  // the enabled arrow's own colour
  struct Case {
    const char* name;
    CExtPaintManager* pm;
    bool bRtl, bEnabled;
    INT xArrow;  // left column of the 5 x 3 arrow, in the row y = 8
    COLORREF clrArrow;
  };
  const Case cases[] = {
      {"base, part at the right end", &base, false, true, 52, IdColor(1010)},
      {"base, disabled", &base, false, false, 52, IdColor(1006)},
      {"base, right to left: part at the left end", &base, true, true, 3, IdColor(1010)},
      // The XP part overlaps the face by a pixel; right to left widens an
      // even part by one.
      {"XP, part overlaps the face", &xp, false, true, 51, RGB(1, 250, 1)},
      {"XP, right to left", &xp, true, true, 4, RGB(1, 250, 1)},
      {"XP, disabled without an own colour", &xp, false, false, 51, IdColor(COLOR_BTNSHADOW)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(60, 20);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    ButtonInfo info = Button(CRect(0, 0, 60, 20), State(c.bEnabled ? "" : "d"));
    info.m_bDropDown = true;
    info.m_bForceRightToLeft = c.bRtl;
    c.pm->DrawPushButton(dc, info);
    // The arrow's picture: ##### / .###. / ..#..
    auto isArrow = [&](int x, int y) { return surface.Pixel(x, y) == c.clrArrow; };
    for (int x = c.xArrow - 1; x <= c.xArrow + 5; ++x) {
      const int i = x - c.xArrow;
      EXPECT_EQ(i >= 0 && i < 5, isArrow(x, 8)) << x;
      EXPECT_EQ(i >= 1 && i < 4, isArrow(x, 9)) << x;
      EXPECT_EQ(i == 2, isArrow(x, 10)) << x;
    }

    // No arrow, same part.
    surface.Fill(kButtonBack);
    info.m_bNoDropDownArrow = true;
    c.pm->DrawPushButton(dc, info);
    EXPECT_FALSE(isArrow(c.xArrow + 2, 10));
  }

  // A pressed look moves the arrow like pressed content.
  DibSurface surface(60, 20);
  SurfaceDC dc(surface);
  ButtonInfo info = Button(CRect(0, 0, 60, 20), State("p"));
  info.m_bDropDown = true;
  base.DrawPushButton(dc, info);
  const SIZE offset = PressedOffset(base);
  EXPECT_EQ(CRect(52 + offset.cx, 8 + offset.cy, 57 + offset.cx, 11 + offset.cy),
            BoundsOf(surface, IdColor(1010)));
}

TEST(PushButtonTest, SplitButtonPartHasItsOwnFrame) {
  IdColorLook<CExtPaintManager> pm;
  const COLORREF L = IdColor(1004), S = IdColor(1006), SH = IdColor(1007);
  struct Case {
    const char* name;
    bool bPushed, bDropDownPushed;
    COLORREF clrFaceLeft, clrFaceRight, clrPartLeft;
  };
  const Case cases[] = {
      {"idle", false, false, L, S, L},
      {"face pushed", true, false, SH, IdColor(1005), L},
      {"part pushed", false, true, L, S, SH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(60, 20);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    ButtonInfo info = Button(CRect(0, 0, 60, 20), State(c.bPushed ? "p" : ""));
    info.m_bDropDown = info.m_bSeparatedDropDown = true;
    info.m_bDropDownPushed = c.bDropDownPushed;
    pm.DrawPushButton(dc, info);
    // The face ends at column 48, the part starts at 49.
    EXPECT_EQ(c.clrFaceLeft, surface.Pixel(0, 10));
    EXPECT_EQ(c.clrFaceRight, surface.Pixel(48, 10));
    EXPECT_EQ(c.clrPartLeft, surface.Pixel(49, 10));
    // Pushed split buttons are not hot in the base look.
    info.m_bHover = true;
    pm.DrawPushButton(dc, info);
    EXPECT_EQ(!c.bPushed && !c.bDropDownPushed, (bool)info.m_bHover);
  }
  // The XP family keeps the hover of a pushed split button.
  IdColorLook<CExtPaintManagerXP> xp;
  DibSurface surface(60, 20);
  SurfaceDC dc(surface);
  ButtonInfo info = Button(CRect(0, 0, 60, 20), State("hp"));
  info.m_bDropDown = info.m_bSeparatedDropDown = true;
  xp.DrawPushButton(dc, info);
  EXPECT_TRUE(info.m_bHover);
}

TEST(PushButtonTest, FocusDotsOnlyOnEnabledButtonsThreePixelsInsideTheContent) {
  IdColorLook<CExtPaintManager> base;
  IdColorLook<CExtPaintManagerOffice2003> office;
  for (CExtPaintManager* pm : {(CExtPaintManager*)&base, (CExtPaintManager*)&office}) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    const bool bXp = pm == &office;
    for (bool bEnabled : {true, false}) {
      DibSurface plain(60, 24), focused(60, 24);
      plain.Fill(kButtonBack);
      focused.Fill(kButtonBack);
      ButtonInfo info = Button(CRect(0, 0, 60, 24), State(bEnabled ? "" : "d"));
      {
        SurfaceDC dc(plain);
        pm->DrawPushButton(dc, info);
      }
      info.m_bFocus = true;
      // A disabled button is never hot either.
      if (!bEnabled) info.m_bHover = info.m_bIndeterminate = true;
      {
        SurfaceDC dc(focused);
        pm->DrawPushButton(dc, info);
      }
      if (!bEnabled) {
        EXPECT_EQ(0, CountDifferences(plain, focused));
        EXPECT_FALSE(info.m_bFocus);
        EXPECT_FALSE(info.m_bHover);
        EXPECT_FALSE(info.m_bIndeterminate);
        continue;
      }
      // Without an icon the content loses 2 (XP family: 3) pixels at each
      // end; the dots run 3 pixels inside it, every other pixel.
      const INT nInset = bXp ? 3 : 2;
      const CRect rcFocus(nInset + 3, 3, 60 - nInset - 3, 21);
      int nDots = 0;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x) {
          if (plain.Pixel(x, y) == focused.Pixel(x, y)) continue;
          ++nDots;
          const bool bOnFrame = (x == rcFocus.left || x == rcFocus.right - 1 ||
                                 y == rcFocus.top || y == rcFocus.bottom - 1) &&
                                rcFocus.PtInRect(CPoint(x, y));
          EXPECT_TRUE(bOnFrame) << x << "," << y;
        }
      const int nPerimeter = 2 * (rcFocus.Width() + rcFocus.Height()) - 4;
      EXPECT_NEAR(nPerimeter / 2, nDots, 4);
    }
  }
}

namespace {
class RibbonRecordingLook : public IdColorLook<CExtPaintManager> {
 public:
  int nRibbonCalls = 0;
  void DrawRibbonButton(CDC&, PUSH_BUTTON_DRAW_INFO&) override { ++nRibbonCalls; }
};
}  // namespace

TEST(PushButtonTest, ButtonsOnARibbonPageGoToTheRibbonPainter) {
  RibbonRecordingLook pm;
  CExtRibbonPage page;
  CExtBarButton onPage(&page), alone;
  DibSurface surface(40, 20);
  surface.Fill(kButtonBack);
  SurfaceDC dc(surface);
  ButtonInfo info = Button(CRect(0, 0, 40, 20), State(""));
  info.m_pSource = &onPage;
  pm.DrawPushButton(dc, info);
  EXPECT_EQ(1, pm.nRibbonCalls);
  EXPECT_EQ(kButtonBack, surface.Pixel(0, 0));
  info.m_pSource = &alone;
  pm.DrawPushButton(dc, info);
  EXPECT_EQ(1, pm.nRibbonCalls);
  EXPECT_EQ(IdColor(1004), surface.Pixel(0, 0));
}

namespace {
// Ribbon metrics of our own: margins (2,3,4,5), icons 8 x 10, a gap of 2.
class RibbonMetricsLook : public IdColorLook<CExtPaintManager> {
 public:
  void CalcRibbonGroupMargins(RECT& rcMargins, CExtBarButton*, LPARAM) override {
    ::SetRect(&rcMargins, 2, 3, 4, 5);
  }
  void GetRibbonIconSize(SIZE& size, CExtBarButton*, INT, LPARAM) override {
    size.cx = 8;
    size.cy = 10;
  }
  INT GetRibbonButtonGap(CDC&, INT, CExtBarButton*, LPARAM) override { return 2; }
};
void MakeButtonIcon(CExtCmdIcon& icon, COLORREF clr);
}  // namespace

// A large ribbon button that does not answer as one on a ribbon (ribbon
// buttons do, and go to the ribbon drawing): the push button puts the icon
// above, the caption and focus below it.
TEST(PushButtonTest, LargeRibbonButtonsPutTheIconAboveTheCaption) {
  struct OffRibbonButton : CExtRibbonButton {
    bool IsOnRibbon() const override { return false; }
  };
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new RibbonMetricsLook));
  CExtPaintManager* pm = g_PaintManagerHolder.GetManager();
  OffRibbonButton button;
  CExtCmdIcon icon;
  MakeButtonIcon(icon, RGB(200, 30, 30));
  DibSurface plain(60, 60), focused(60, 60);
  for (DibSurface* pSurface : {&plain, &focused}) {
    pSurface->Fill(kButtonBack);
    SurfaceDC dc(*pSurface);
    ButtonInfo info = Button(CRect(0, 0, 60, 60), State(""));
    info.m_pSource = &button;
    info.m_pIcon = &icon;
    info.m_bFocus = pSurface == &focused;
    pm->DrawPushButton(dc, info);
  }
  // The icon area runs from the top margin to margin, icon and gap, inside
  // the side margins: (2,3,56,17); the icon is centred in it.
  EXPECT_EQ(CRect(25, 5, 33, 15), BoundsOf(plain, RGB(200, 30, 30)));
  // The caption's rectangle (2,20,56,55) holds the focus three pixels in.
  const CRect rcFocus(5, 23, 53, 52);
  int nDots = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (plain.Pixel(x, y) != focused.Pixel(x, y)) {
        ++nDots;
        EXPECT_TRUE(rcFocus.PtInRect(CPoint(x, y)) &&
                    !CRect(6, 24, 52, 51).PtInRect(CPoint(x, y)))
            << x << "," << y;
      }
  EXPECT_GT(nDots, 40);
  g_PaintManagerHolder.SelectPainter(NULL);
}

// System-command glyphs -------------------------------------------------------------

TEST(SysCommandGlyphTest, GlyphColoursByLookAndState) {
  IdColorLook<CExtPaintManager> base;
  IdColorLook<CExtPaintManagerXP> xp;
  IdColorLook<CExtPaintManagerOffice2003> office;
  // The close cross centred in 20 x 20 starts at (5,5); its cell (1,1) is
  // at (6,6), its cell (8,1) at (13,6).
  struct Case {
    const char* name;
    CExtPaintManager* pm;
    UINT nCommand;
    bool bHighlighted, bEnabled;
    POINT pt;
    COLORREF clr;
  };
  const Case cases[] = {
      {"base", &base, SC_CLOSE, false, true, {6, 6}, IdColor(1012)},
      {"base, highlighted", &base, SC_CLOSE, true, true, {6, 6}, IdColor(COLOR_HIGHLIGHTTEXT)},
      {"base, disabled: shadow copy", &base, SC_CLOSE, false, false, {6, 6}, IdColor(1006)},
      {"base, disabled: light copy down-right", &base, SC_CLOSE, false, false, {14, 7},
       IdColor(1004)},
      {"XP, disabled", &xp, SC_CLOSE, false, false, {6, 6}, IdColor(2012)},
      {"XP, highlighted: shadow stays", &xp, SC_CLOSE, true, true, {13, 6},
       IdColor(COLOR_BTNSHADOW)},
      {"XP, highlighted: glyph up-left", &xp, SC_CLOSE, true, true, {4, 4}, IdColor(1012)},
      {"Office 2003, highlighted: no shadow", &office, SC_CLOSE, true, true, {13, 6},
       IdColor(1012)},
      {"minimize", &base, SC_MINIMIZE, false, true, {6, 11}, IdColor(1012)},
      {"maximize", &base, SC_MAXIMIZE, false, true, {5, 5}, IdColor(1012)},
      {"restore", &base, SC_RESTORE, false, true, {5, 7}, IdColor(1012)},
      {"help", &base, SC_CONTEXTHELP, false, true, {8, 5}, IdColor(1012)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(20, 20);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    c.pm->DrawSysCommandGlyph(dc, c.nCommand, CRect(0, 0, 20, 20), c.bHighlighted, false,
                              c.bEnabled);
    EXPECT_EQ(c.clr, surface.Pixel(c.pt.x, c.pt.y));
  }
  DibSurface surface(20, 20);
  surface.Fill(kButtonBack);
  SurfaceDC dc(surface);
  base.DrawSysCommandGlyph(dc, SC_MOVE, CRect(0, 0, 20, 20), false, false, true);
  xp.DrawSysCommandGlyph(dc, 0, CRect(0, 0, 20, 20), true, false, false);
  EXPECT_EQ(400, CountOf(surface, kButtonBack));
}

TEST(SysCommandGlyphTest, ButtonsWithoutIconShowTheGlyph) {
  IdColorLook<CExtPaintManager> pm;
  DibSurface surface(20, 20);
  surface.Fill(kButtonBack);
  SurfaceDC dc(surface);
  ButtonInfo info = Button(CRect(0, 0, 20, 20), State(""));
  info.m_nSysCommand = SC_CLOSE;
  pm.DrawPushButton(dc, info);
  EXPECT_EQ(IdColor(1012), surface.Pixel(6, 6));
  EXPECT_EQ(IdColor(1012), surface.Pixel(13, 6));
}

// Icon beside text -----------------------------------------------------------------

namespace {

// An 8 x 10 icon of one colour.
void MakeButtonIcon(CExtCmdIcon& icon, COLORREF clr) {
  void* pBits = NULL;
  HBITMAP hBitmap = painter_cases::CreateDib32(8, 10, &pBits);
  DWORD* pPixels = static_cast<DWORD*>(pBits);
  for (int i = 0; i < 80; ++i)
    pPixels[i] = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
  icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), NULL, false);
}

// Every pixel that is not the background.
CRect PaintedBounds(const DibSurface& surface) {
  CRect rc(0, 0, 0, 0);
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (surface.Pixel(x, y) != kButtonBack) rc.UnionRect(&rc, CRect(x, y, x + 1, y + 1));
  return rc;
}

}  // namespace

TEST(IconAndTextTest, IconPlaceAndTextRectangleByAlignment) {
  IdColorLook<CExtPaintManager> pm;
  CExtCmdIcon icon;
  MakeButtonIcon(icon, RGB(200, 30, 30));
  const CRect rcItem(10, 10, 110, 40);
  struct Case {
    const char* name;
    bool bHorizontal, bText;
    UINT nAlign;
    bool bRtl;
    POINT ptIcon;
    RECT rcText;
  };
  const Case cases[] = {
      {"left, centred across", true, true, 8, false, {13, 20}, {21, 10, 110, 40}},
      {"left, right to left", true, true, 1 | 8, true, {99, 20}, {10, 10, 99, 40}},
      {"end", true, true, 2 | 8, false, {99, 20}, {13, 10, 99, 40}},
      {"end, right to left", true, true, 2 | 8, true, {13, 20}, {21, 10, 107, 40}},
      {"end without flag 8 is still centred across", true, true, 2, false, {99, 20},
       {13, 10, 99, 40}},
      {"no text: centred along", true, false, 8, false, {56, 20}, {10, 10, 110, 40}},
      {"vertical, centre", false, true, 1, false, {10, 13}, {10, 23, 110, 40}},
      {"vertical, centre across too", false, true, 1 | 8, false, {56, 13}, {10, 23, 110, 40}},
      {"vertical, end", false, true, 2, false, {56, 27}, {10, 13, 110, 27}},
      {"vertical, no flags", false, true, 0, false, {10, 10}, {10, 10, 110, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(120, 50);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    RECT rcText;
    pm.DrawItemIconAndText(dc, c.bHorizontal, c.bText ? CString("Text") : CString(), &icon,
                           rcItem, rcText, false, true, false, c.nAlign, c.bRtl, COLORREF(-1));
    EXPECT_EQ(CRect(c.rcText), CRect(rcText));
    EXPECT_EQ(CRect(c.ptIcon.x, c.ptIcon.y, c.ptIcon.x + 8, c.ptIcon.y + 10),
              BoundsOf(surface, RGB(200, 30, 30)));
  }

  // No icon: the whole item for the text, nothing painted.
  DibSurface surface(120, 50);
  surface.Fill(kButtonBack);
  SurfaceDC dc(surface);
  RECT rcText;
  CExtCmdIcon empty;
  pm.DrawItemIconAndText(dc, true, CString("Text"), &empty, rcItem, rcText, false, true, false,
                         8, false, COLORREF(-1));
  EXPECT_EQ(rcItem, CRect(rcText));
  EXPECT_TRUE(PaintedBounds(surface).IsRectEmpty());
}

TEST(IconAndTextTest, XpIconsMoveAndRiseOffTheirShadow) {
  IdColorLook<CExtPaintManagerXP> xp;
  IdColorLook<CExtPaintManagerOffice2003> office;
  CExtCmdIcon icon;
  MakeButtonIcon(icon, RGB(200, 30, 30));
  const CRect rcItem(10, 10, 110, 40);  // the icon's place is (13, 20)
  struct Case {
    const char* name;
    CExtPaintManager* pm;
    bool bRtl, bPushed, bEnabled, bHover;
    RECT rcPainted;
  };
  const Case cases[] = {
      {"XP: a pixel down-right", &xp, false, false, true, false, {14, 21, 22, 31}},
      {"XP, right to left: a pixel down-left", &xp, true, false, true, false,
       {98, 21, 106, 31}},
      {"XP, hovered: shadow, icon two pixels up-left of it", &xp, false, false, true, true,
       {12, 19, 22, 31}},
      {"XP, pushed: no shadow", &xp, false, true, true, true, {14, 21, 22, 31}},
      {"XP, disabled: not moved", &xp, false, false, false, false, {13, 20, 21, 30}},
      {"Office 2003: not moved", &office, false, false, true, true, {13, 20, 21, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(120, 50);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    RECT rcText;
    c.pm->DrawItemIconAndText(dc, true, CString("Text"), &icon, rcItem, rcText, c.bPushed,
                              c.bEnabled, c.bHover, c.bRtl ? 1 | 8 : 8, c.bRtl, COLORREF(-1));
    EXPECT_EQ(CRect(c.rcPainted), PaintedBounds(surface));
  }
}

// Layout direction ------------------------------------------------------------------

namespace {
class MirroredMenu : public CExtPopupMenuWnd {
 public:
  bool IsRightToLeft() const override { return true; }
};
}  // namespace

TEST(PushButtonTest, RightToLeftFollowsTheSource) {
  testing_support::TestWindow ltrFrame, rtlFrame({100, 100, 420, 340}, nullptr,
                                                 WS_POPUP | WS_VISIBLE, WS_EX_LAYOUTRTL);
  auto childOf = [](HWND hParent) {
    return ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, hParent, NULL, NULL, NULL);
  };
  CFrameWnd rtlSite;  // detached before its window goes
  CExtToolControlBar inLtr, inRtl, dockedInRtl, unplaced;
  ASSERT_TRUE(inLtr.Attach(childOf(ltrFrame.hwnd())));
  ASSERT_TRUE(inRtl.Attach(childOf(rtlFrame.hwnd())));
  ASSERT_TRUE(dockedInRtl.Attach(childOf(ltrFrame.hwnd())));
  ASSERT_TRUE(rtlSite.Attach(rtlFrame.hwnd()));
  dockedInRtl.m_pDockSite = &rtlSite;
  CExtBarButton onLtr(&inLtr), onRtl(&inRtl), onDockedRtl(&dockedInRtl), onUnplaced(&unplaced),
      alone;
  CExtPopupMenuWnd menu;
  MirroredMenu mirrored;
  CWnd plainWindow;
  struct Case {
    const char* name;
    CObject* pSource;
    bool bForce, bExpected;
  };
  const Case cases[] = {
      {"forced", NULL, true, true},
      {"no source", NULL, false, false},
      {"a popup menu answers itself", &menu, false, false},
      {"a mirrored popup menu", &mirrored, false, true},
      {"a button without a bar", &alone, false, false},
      {"a button on a bar without a window", &onUnplaced, false, false},
      {"a bar in a left-to-right window", &onLtr, false, false},
      {"a bar whose parent lays out right to left", &onRtl, false, true},
      {"a bar whose dock site lays out right to left", &onDockedRtl, false, true},
      {"any other source", &plainWindow, false, false},
  };
  for (const Case& c : cases) {
    ButtonInfo info;
    info.m_pSource = c.pSource;
    info.m_bForceRightToLeft = c.bForce;
    EXPECT_EQ(c.bExpected, info.IsRightToLeft()) << c.name;
  }
  dockedInRtl.m_pDockSite = NULL;
  rtlSite.Detach();
  for (CExtToolControlBar* pBar : {&inLtr, &inRtl, &dockedInRtl}) ::DestroyWindow(pBar->Detach());
}

// A disabled caption without a disabled colour: embossed in the base look
// (highlight one pixel down-right, shadow in place); with the plain flag one
// pass in the shadow colour, never in the face colour, which would vanish on
// the face. The XP family never embosses.
TEST(PushButtonTest, DisabledCaptionColours) {
  IdColorLook<CExtPaintManager> base;
  IdColorLook<CExtPaintManagerXP> xp;
  const COLORREF kFace = IdColor(COLOR_BTNFACE), kShadow = IdColor(COLOR_BTNSHADOW),
                 kLight = IdColor(COLOR_BTNHIGHLIGHT);
  const struct {
    const char* name;
    CExtPaintManager* pm;
    bool bPlain;
    bool bEmbossed;
  } kRows[] = {
      {"base look, embossed", &base, false, true},
      {"base look, plain", &base, true, false},
      {"XP look", &xp, false, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DibSurface surface(120, 40);
    surface.Fill(kButtonBack);
    SurfaceDC dc(surface);
    ButtonInfo info;
    info.Init(NULL, true, CRect(0, 0, 120, 40), "WWWW", NULL, false, false, false, false,
              false, false, false, false, 1 | 8, NULL, false, 0, true);
    info.m_bPlainDisabledText = row.bPlain;
    row.pm->DrawPushButton(dc, info);
    EXPECT_GT(CountOf(surface, kShadow), 10);
    EXPECT_EQ(0, CountOf(surface, kFace));
    EXPECT_EQ(row.bEmbossed, CountOf(surface, kLight) > 10) << CountOf(surface, kLight);
  }
}
