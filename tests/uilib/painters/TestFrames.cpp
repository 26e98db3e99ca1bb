// Edit and combo frames: the rings of each look and state, the Office 2003
// background round the control, combo buttons and their arrow, frames inside
// popup menus, and the drop-down button's width.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CStdControls.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/PainterPixelSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <gtest/gtest.h>

#include <memory>

using namespace painter_pixels;
typedef CExtPaintManager PM;

namespace {

const COLORREF kFieldBack = RGB(1, 2, 3);
// What the test looks paint as the parent's background.
const COLORREF kParent = RGB(255, 0, 255);

// A look whose window background is a plain fill of kParent that reaches
// everywhere the clipping allows, and is themed whenever asked.
template <class TLook>
class ParentBackgroundLook : public IdColorLook<TLook> {
 public:
  bool m_bPaints = true;
  bool DrawWindowBackground(bool, CDC& dc, CObject*, LPARAM) override {
    if (!m_bPaints) return false;
    dc.FillSolidRect(-1000, -1000, 3000, 3000, kParent);
    return true;
  }
  bool IsWindowBackgroundThemed(CObject*, LPARAM) override { return true; }
};

PM::EDIT_FRAME_DRAW_INFO Edit(CObject* pSource, bool bHover, bool bEnabled, bool bFocus) {
  PM::EDIT_FRAME_DRAW_INFO info;
  info.Init(pSource, CRect(10, 10, 50, 30), true, bHover, bEnabled, bFocus, false);
  return info;
}

// The colours of the rings at distance 2, 3 and 4 outside the edit, on the
// left (top-left colour) and on the right (bottom-right colour).
struct Rings {
  COLORREF l2, l3, l4, r2, r3, r4;
};
Rings ReadRings(const DibSurface& s) {
  return {s.Pixel(8, 20), s.Pixel(7, 20), s.Pixel(6, 20),
          s.Pixel(51, 20), s.Pixel(52, 20), s.Pixel(53, 20)};
}
void ExpectRings(const Rings& expected, const Rings& actual) {
  EXPECT_EQ(expected.l2, actual.l2) << "left, distance 2";
  EXPECT_EQ(expected.l3, actual.l3) << "left, distance 3";
  EXPECT_EQ(expected.l4, actual.l4) << "left, distance 4";
  EXPECT_EQ(expected.r2, actual.r2) << "right, distance 2";
  EXPECT_EQ(expected.r3, actual.r3) << "right, distance 3";
  EXPECT_EQ(expected.r4, actual.r4) << "right, distance 4";
}

}  // namespace

TEST(EditFrameTest, RingsByLookAndState) {
  IdColorLook<CExtPaintManager> base;
  IdColorLook<CExtPaintManagerXP> xp;
  IdColorLook<CExtPaintManagerStudio2005> studio;  // keeps the XP rings
  const COLORREF W = IdColor(COLOR_WINDOW), F = IdColor(1000), S = IdColor(COLOR_BTNSHADOW),
                 H = IdColor(COLOR_BTNHIGHLIGHT), D = IdColor(COLOR_3DDKSHADOW),
                 BF = IdColor(COLOR_BTNFACE), X = IdColor(2004);
  struct Case {
    const char* name;
    CExtPaintManager* pm;
    bool bHover, bEnabled, bFocus;
    Rings rings;
  };
  const Case cases[] = {
      {"base, idle", &base, false, true, false, {W, F, F, W, F, F}},
      {"base, hovered", &base, true, true, false, {S, F, kFieldBack, H, F, kFieldBack}},
      {"base, focused", &base, false, true, true, {S, F, kFieldBack, H, F, kFieldBack}},
      {"base, hovered and focused: sunken", &base, true, true, true,
       {D, S, kFieldBack, BF, H, kFieldBack}},
      {"base, disabled", &base, false, false, false, {W, F, F, W, F, F}},
      {"base, disabled and hovered", &base, true, false, false,
       {F, F, kFieldBack, F, F, kFieldBack}},
      {"XP, idle", &xp, false, true, false, {W, F, F, W, F, F}},
      {"XP, focused", &xp, false, true, true, {X, F, kFieldBack, X, F, kFieldBack}},
      {"XP, hovered and focused", &xp, true, true, true, {X, X, kFieldBack, X, X, kFieldBack}},
      {"XP, disabled and focused", &xp, false, false, true, {F, F, kFieldBack, F, F, kFieldBack}},
      {"Studio 2005, hovered", &studio, true, true, false, {X, F, kFieldBack, X, F, kFieldBack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(60, 40);
    surface.Fill(kFieldBack);
    SurfaceDC dc(surface);
    PM::EDIT_FRAME_DRAW_INFO info = Edit(NULL, c.bHover, c.bEnabled, c.bFocus);
    c.pm->DrawEditFrame(dc, info);
    ExpectRings(c.rings, ReadRings(surface));
    EXPECT_EQ(kFieldBack, surface.Pixel(9, 20));  // the edit itself is not touched
  }
}

TEST(EditFrameTest, Office2003ShowsTheParentOutsideTheRingsOfTheState) {
  ParentBackgroundLook<CExtPaintManagerOffice2003> pm;
  CEdit edit;
  const COLORREF W = IdColor(COLOR_WINDOW), X = IdColor(2004), P = kParent;
  struct Case {
    const char* name;
    bool bHover, bEnabled, bFocus;
    Rings rings;
  };
  const Case cases[] = {
      {"idle: only the window ring", false, true, false, {W, P, P, W, P, P}},
      {"hovered: one ring", true, true, false, {X, P, P, X, P, P}},
      {"focused: one ring", false, true, true, {X, P, P, X, P, P}},
      {"hovered and focused: two rings", true, true, true, {X, X, P, X, X, P}},
      {"disabled and hovered: no ring", true, false, false, {P, P, P, P, P, P}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(60, 40);
    surface.Fill(kFieldBack);
    SurfaceDC dc(surface);
    PM::EDIT_FRAME_DRAW_INFO info = Edit(&edit, c.bHover, c.bEnabled, c.bFocus);
    pm.DrawEditFrame(dc, info);
    ExpectRings(c.rings, ReadRings(surface));
    EXPECT_EQ(kFieldBack, surface.Pixel(20, 20));  // inside stays the edit's
  }
  // Other sources get the XP rings alone.
  DibSurface surface(60, 40);
  surface.Fill(kFieldBack);
  SurfaceDC dc(surface);
  PM::EDIT_FRAME_DRAW_INFO info = Edit(NULL, false, true, false);
  pm.DrawEditFrame(dc, info);
  EXPECT_EQ(0, CountOf(surface, kParent));
}

// Combo frames ----------------------------------------------------------------------

namespace {

PM::COMBO_FRAME_DRAW_INFO Combo(CObject* pSource, bool bHover, bool bPushed, bool bEnabled) {
  PM::COMBO_FRAME_DRAW_INFO info;
  info.Init(pSource, CRect(0, 0, 80, 22), bHover, bPushed, bEnabled);
  return info;
}

// The small down arrow (5 x 3) centred in the drop-down button.
CRect ArrowIn(const CRect& rcButton) {
  const INT x = rcButton.left + (rcButton.Width() - 5) / 2;
  const INT y = rcButton.top + (rcButton.Height() - 3) / 2;
  return CRect(x, y, x + 5, y + 3);
}

}  // namespace

TEST(ComboFrameTest, BaseLookRingsButtonAndArrow) {
  std::unique_ptr<colours_test::SysColorPin> pin(
      new colours_test::SysColorPin({{COLOR_BTNTEXT, RGB(7, 77, 177)}}));
  IdColorLook<CExtPaintManager> pm;
  struct Case {
    const char* name;
    bool bHover, bPushed;
    COLORREF clrInner, clrBorder;
    COLORREF clrOuterTL, clrOuterBR, clrSecond;
  };
  const COLORREF kInner = RGB(250, 240, 200), kBorder = RGB(200, 0, 0);
  const Case cases[] = {
      {"idle", false, false, COLORREF(-1), COLORREF(-1), IdColor(1000), IdColor(1000),
       IdColor(1000)},
      {"idle, own colours", false, false, kInner, kBorder, kBorder, kBorder, kInner},
      {"hovered: sunken outer ring, own inner colour ignored", true, false, kInner, kBorder,
       IdColor(1007), IdColor(1005), IdColor(1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(80, 22);
    surface.Fill(kFieldBack);
    SurfaceDC dc(surface);
    PM::COMBO_FRAME_DRAW_INFO info = Combo(NULL, c.bHover, c.bPushed, true);
    info.m_clrInner = c.clrInner;
    info.m_clrBorder = c.clrBorder;
    pm.DrawComboFrame(dc, info);
    EXPECT_EQ(c.clrOuterTL, surface.Pixel(0, 10));
    EXPECT_EQ(c.clrOuterBR, surface.Pixel(79, 10));
    EXPECT_EQ(c.clrSecond, surface.Pixel(1, 10));
    EXPECT_EQ(kFieldBack, surface.Pixel(30, 10));  // the edit part is the control's
    // The button is the right 15 pixels inside the outer ring, less a pixel.
    EXPECT_EQ(ArrowIn(CRect(65, 2, 78, 20)), BoundsOf(surface, RGB(7, 77, 177)));
  }
  // Pushed: the arrow moves down-right.
  DibSurface surface(80, 22);
  SurfaceDC dc(surface);
  PM::COMBO_FRAME_DRAW_INFO info = Combo(NULL, false, true, true);
  pm.DrawComboFrame(dc, info);
  CRect rcArrow = ArrowIn(CRect(65, 2, 78, 20));
  rcArrow.OffsetRect(1, 1);
  EXPECT_EQ(rcArrow, BoundsOf(surface, RGB(7, 77, 177)));
}

TEST(ComboFrameTest, XpFamilyFlatRingsAndFramesInPopupMenus) {
  // The dark shadow reads on the pressed face (IdColor(1001)), so the dropped
  // arrow keeps it.
  std::unique_ptr<colours_test::SysColorPin> pin(new colours_test::SysColorPin(
      {{COLOR_BTNTEXT, RGB(7, 77, 177)}, {COLOR_BTNSHADOW, RGB(8, 88, 188)},
       {COLOR_3DDKSHADOW, RGB(9, 9, 99)}}));
  IdColorLook<CExtPaintManagerXP> pm;
  CExtPopupMenuWnd menu;
  struct Case {
    const char* name;
    CObject* pSource;
    bool bHover, bPushed, bEnabled, bNoOuterBorder;
    COLORREF clrEdge, clrSecond, clrArrow;
    RECT rcButton;
  };
  const Case cases[] = {
      {"idle", NULL, false, false, true, false, IdColor(1000), IdColor(2001), RGB(7, 77, 177),
       {64, 1, 79, 21}},
      {"hovered", NULL, true, false, true, false, IdColor(1000), IdColor(2004),
       RGB(7, 77, 177), {64, 1, 79, 21}},
      {"dropped", NULL, false, true, true, false, IdColor(1000), IdColor(2004), RGB(9, 9, 99),
       {64, 1, 79, 21}},
      {"disabled: smaller button", NULL, false, false, false, false, IdColor(1000),
       IdColor(2001), RGB(8, 88, 188), {65, 2, 78, 20}},
      {"caller's outer border", NULL, false, false, true, true, kFieldBack, IdColor(2001),
       RGB(7, 77, 177), {64, 1, 79, 21}},
      {"in a popup menu: no outer ring", &menu, false, false, true, false, IdColor(2001),
       kFieldBack, RGB(7, 77, 177), {65, 0, 80, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(80, 22);
    surface.Fill(kFieldBack);
    SurfaceDC dc(surface);
    PM::COMBO_FRAME_DRAW_INFO info = Combo(c.pSource, c.bHover, c.bPushed, c.bEnabled);
    info.m_bNoOuterBorder = c.bNoOuterBorder;
    pm.DrawComboFrame(dc, info);
    EXPECT_EQ(c.clrEdge, surface.Pixel(0, 10));
    EXPECT_EQ(c.clrSecond, surface.Pixel(1, 10));
    // The arrow is centred in the button, never moved.
    EXPECT_EQ(ArrowIn(c.rcButton), BoundsOf(surface, c.clrArrow));
  }
}

// A dark shadow that does not read on the pressed face is darkened, hue
// kept, until it does: the dropped arrow must stay visible.
TEST(ComboFrameTest, XpFamilyDroppedArrowReadsOnThePressedFace) {
  const COLORREF clrShadow = RGB(9, 99, 199);
  ASSERT_LT(CExtColorContrast::Ratio(clrShadow, IdColor(1001)), CExtColorContrast::kMinReadable);
  std::unique_ptr<colours_test::SysColorPin> pin(
      new colours_test::SysColorPin({{COLOR_3DDKSHADOW, clrShadow}}));
  IdColorLook<CExtPaintManagerXP> pm;
  DibSurface surface(80, 22);
  surface.Fill(kFieldBack);
  SurfaceDC dc(surface);
  PM::COMBO_FRAME_DRAW_INFO info = Combo(NULL, false, true, true);
  pm.DrawComboFrame(dc, info);
  const CRect rcArrow = ArrowIn(CRect(64, 1, 79, 21));
  const COLORREF clrArrow = surface.Pixel(rcArrow.CenterPoint().x, rcArrow.top);
  EXPECT_EQ(rcArrow, BoundsOf(surface, clrArrow));
  EXPECT_GE(CExtColorContrast::Ratio(clrArrow, IdColor(1001)), CExtColorContrast::kMinReadable);
  EXPECT_LT(GetGValue(clrArrow), GetGValue(clrShadow));
  EXPECT_LT(GetBValue(clrArrow), GetBValue(clrShadow));
  EXPECT_GT(GetBValue(clrArrow), GetGValue(clrArrow));
}

TEST(ComboFrameTest, Office2003OwnStyleOnlyForThemedEnabledSourcesAboveEightBits) {
  std::unique_ptr<colours_test::SysColorPin> pin(
      new colours_test::SysColorPin({{COLOR_BTNTEXT, RGB(7, 77, 177)}}));
  colours_test::DepthPin depth(32);
  ParentBackgroundLook<CExtPaintManagerOffice2003> pm;
  CComboBox combo;
  CExtBarButton button;
  auto paint = [&](DibSurface& surface, PM::COMBO_FRAME_DRAW_INFO& info, bool bAsXp) {
    surface.Fill(kFieldBack);
    SurfaceDC dc(surface);
    if (bAsXp) pm.CExtPaintManagerXP::DrawComboFrame(dc, info);
    else pm.DrawComboFrame(dc, info);
  };

  // Own style: a combo box shows the parent round the control; a band in
  // the window colour between edit and button; the edit's interior is left
  // alone.
  for (CObject* pSource : {(CObject*)&combo, (CObject*)&button}) {
    DibSurface surface(80, 22);
    PM::COMBO_FRAME_DRAW_INFO info = Combo(pSource, false, false, true);
    paint(surface, info, false);
    EXPECT_EQ(pSource == &combo ? kParent : kFieldBack, surface.Pixel(0, 10));
    EXPECT_EQ(IdColor(COLOR_WINDOW), surface.Pixel(1, 10));
    for (int x = 62; x <= 64; ++x) EXPECT_EQ(IdColor(COLOR_WINDOW), surface.Pixel(x, 10)) << x;
    EXPECT_EQ(kFieldBack, surface.Pixel(61, 10));
    EXPECT_EQ(kFieldBack, surface.Pixel(30, 10));
    EXPECT_EQ(ArrowIn(CRect(64, 1, 79, 21)), BoundsOf(surface, IdColor(COLOR_BTNTEXT)));
  }

  // Every other case paints as the XP look.
  struct Case {
    const char* name;
    CObject* pSource;
    bool bEnabled;
    COLORREF clrInner;
    INT nDepth;
    bool bParentPaints;
  };
  const Case cases[] = {
      {"no source", NULL, true, COLORREF(-1), 32, true},
      {"own inner colour", &combo, true, RGB(250, 240, 200), 32, true},
      {"256 colours", &combo, true, COLORREF(-1), 8, true},
      {"disabled bar button", &button, false, COLORREF(-1), 32, true},
      {"the parent cannot be painted", &combo, true, COLORREF(-1), 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    colours_test::DepthPin caseDepth(c.nDepth);
    pm.m_bPaints = c.bParentPaints;
    DibSurface ours(80, 22), xp(80, 22);
    PM::COMBO_FRAME_DRAW_INFO info = Combo(c.pSource, false, false, c.bEnabled);
    info.m_clrInner = c.clrInner;
    paint(ours, info, false);
    paint(xp, info, true);
    EXPECT_EQ(0, CountDifferences(ours, xp));
  }
  pm.m_bPaints = true;

  // A disabled combo box: the XP frame, then the parent outside the
  // rectangle less a pixel.
  DibSurface surface(80, 22);
  PM::COMBO_FRAME_DRAW_INFO info = Combo(&combo, false, false, false);
  paint(surface, info, false);
  EXPECT_EQ(kParent, surface.Pixel(0, 10));
  EXPECT_EQ(IdColor(2001), surface.Pixel(1, 10));
}

TEST(ComboFrameTest, DropButtonIsFifteenPixelsScaledHorizontally) {
  IdColorLook<CExtPaintManagerXP> pm;
  ResolutionScope scope;
  scope.Set(96, 120);
  EXPECT_EQ(15, pm.GetTextFieldDropButtonWidth(NULL));
  scope.Set(120, 96);
  EXPECT_EQ(19, pm.GetTextFieldDropButtonWidth(NULL));
}
