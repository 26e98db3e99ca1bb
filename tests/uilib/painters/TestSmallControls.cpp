// Spin buttons, sliders, tool-bar text fields and the undo/redo line in the
// classic looks: decisive pixels of frames and fills, and the push buttons
// the painters ask for.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>

using namespace colours_test;

namespace {

// Every classic look, ready to paint.
std::vector<std::unique_ptr<CExtPaintManager>> AllLooks() {
  CRuntimeClass* kClasses[] = {
      RUNTIME_CLASS(CExtPaintManager), RUNTIME_CLASS(CExtPaintManagerXP),
      RUNTIME_CLASS(CExtPaintManagerOffice2003),
      RUNTIME_CLASS(CExtPaintManagerOffice2003NoThemes),
      RUNTIME_CLASS(CExtPaintManagerStudio2005)};
  std::vector<std::unique_ptr<CExtPaintManager>> looks;
  for (CRuntimeClass* pClass : kClasses) {
    CExtPaintManager* pm = static_cast<CExtPaintManager*>(pClass->CreateObject());
    pm->RefreshSystemResources();
    pm->BuildColorTable();
    pm->CreateHelperBrushes();
    looks.emplace_back(pm);
  }
  return looks;
}

// A look whose text-field drop-down part has a known width.
template <class TLook>
class FixedDropLook : public RecordingLook<TLook> {
 public:
  INT GetTextFieldDropButtonWidth(CObject*, LPARAM) override { return 14; }
};

}  // namespace

// Spin buttons ------------------------------------------------------------------------

TEST(SpinButtonTest, NonClientMargins) {
  CExtPaintManager pm;
  const struct {
    bool bRight, bLeft, bScroll;
    CRect rcExpected;
  } kRows[] = {
      {true, false, false, {0, 3, 3, 3}}, {true, false, true, {2, 3, 3, 3}},
      {false, true, false, {3, 3, 0, 3}}, {false, true, true, {3, 3, 2, 3}},
      {false, false, true, {0, 3, 0, 3}},
  };
  for (const auto& row : kRows) {
    CRect rc(9, 9, 9, 9);
    pm.CalcSpinNcMargins(&rc, row.bRight, row.bLeft, row.bScroll);
    EXPECT_EQ(row.rcExpected, rc) << row.bRight << row.bLeft << row.bScroll;
  }
}

TEST(SpinButtonTest, DisabledHalfIgnoresPressedAndHoverInEveryLook) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  for (const auto& pm : AllLooks()) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    for (bool bFlat : {false, true}) {
      Canvas plain(20, 12), busy(20, 12);
      const CRect rc(0, 0, 20, 12);
      pm->DrawSpinButton(plain.dc(), rc, true, false, false, bFlat, true, false, false, true,
                         nullptr);
      pm->DrawSpinButton(busy.dc(), rc, true, false, false, bFlat, true, true, true, true,
                         nullptr);
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
          ASSERT_EQ(plain.Pixel(x, y), busy.Pixel(x, y)) << x << "," << y << " flat " << bFlat;
    }
  }
}

TEST(SpinButtonTest, BaseLookFrames) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  const CRect rc(0, 0, 20, 12);
  auto c = [&pm](INT nId) { return pm.ColorByIndex(nId); };
  const struct {
    const char* name;
    bool bFlat, bBorder, bPushed, bHover;
    COLORREF clrOuterTopLeft, clrOuterBottomRight, clrInnerTopLeft;
  } kRows[] = {
      {"pressed", false, true, true, false, c(1007), c(1005), c(COLOR_BTNFACE)},
      {"idle", false, true, false, false, c(1004), c(1006), c(COLOR_BTNFACE)},
      {"hovered: a second ring", false, true, false, true, c(1006), c(1008), c(1004)},
      {"flat idle: no frame", true, true, false, false, c(COLOR_BTNFACE), c(COLOR_BTNFACE),
       c(COLOR_BTNFACE)},
      {"flat hovered with border", true, true, false, true, c(1004), c(1006), c(COLOR_BTNFACE)},
      {"flat pressed without border", true, false, true, false, c(COLOR_BTNFACE),
       c(COLOR_BTNFACE), c(COLOR_BTNFACE)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Canvas canvas(20, 12);
    pm.DrawSpinButton(canvas.dc(), rc, false, true, true, row.bFlat, row.bBorder, row.bPushed,
                      row.bHover, false, nullptr);
    EXPECT_EQ(row.clrOuterTopLeft, canvas.Pixel(0, 0));
    EXPECT_EQ(row.clrOuterBottomRight, canvas.Pixel(19, 11));
    EXPECT_EQ(row.clrInnerTopLeft, canvas.Pixel(1, 1));
  }
}

TEST(SpinButtonTest, XpFacesAndBorders) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManagerXP> pm;
  pm.Prepare();
  auto c = [&pm](INT nId) { return pm.ColorByIndex(nId); };
  const struct {
    const char* name;
    bool bFlat, bBorder, bPushed, bHover;
    COLORREF clrFace, clrEdge;
  } kRows[] = {
      {"idle", false, true, false, false, c(COLOR_BTNFACE), c(COLOR_BTNSHADOW)},
      {"flat idle", true, true, false, false, c(1000), c(1000)},
      {"hovered", false, true, false, true, c(1001), c(2004)},
      {"hovered and pressed", false, true, true, true, c(2003), c(2004)},
      {"pressed", false, true, true, false, c(2003), c(2004)},
      {"flat hovered without border", true, false, false, true, c(1001), c(1001)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Canvas canvas(20, 12);
    pm.DrawSpinButton(canvas.dc(), CRect(0, 0, 20, 12), true, true, true, row.bFlat,
                      row.bBorder, row.bPushed, row.bHover, false, nullptr);
    EXPECT_EQ(row.clrFace, canvas.Pixel(2, 2));
    EXPECT_EQ(row.clrEdge, canvas.Pixel(0, 0));
  }
}

TEST(SpinButtonTest, Office2003GradientOnlyWithItsColourPair) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  TaskBandPin band;
  PinnedStyleLook<CExtPaintManagerOffice2003> themed;
  themed.m_bThemed = true;
  themed.m_nScheme = 1;
  themed.Prepare();
  ASSERT_EQ(3021, themed.m_arrHotColorIds[0]);
  // Hovered, horizontal: the pair runs from left to right, as the
  // gradient helper draws it.
  Canvas horz(40, 12), horzExpected(40, 12);
  themed.DrawSpinButton(horz.dc(), CRect(0, 0, 40, 12), true, true, true, false, true, false,
                        true, false, nullptr);
  CExtPaintManager::FillGradientRect(horzExpected.dc(), CRect(0, 0, 40, 12),
                                     themed.ColorByIndex(3021), themed.ColorByIndex(3022), false);
  // (The arrow glyph sits in the middle.)
  EXPECT_TRUE(horz.SameIn(horzExpected, CRect(1, 1, 10, 11)));
  EXPECT_TRUE(horz.SameIn(horzExpected, CRect(30, 1, 39, 11)));
  EXPECT_TRUE(Near(themed.ColorByIndex(3021), horz.Pixel(1, 6)));
  EXPECT_EQ(themed.ColorByIndex(2004), horz.Pixel(0, 0));
  // Pressed and hovered, vertical: the pair runs from the top down.
  Canvas vert(12, 40), vertExpected(12, 40);
  themed.DrawSpinButton(vert.dc(), CRect(0, 0, 12, 40), false, false, true, false, true, true,
                        true, false, nullptr);
  CExtPaintManager::FillGradientRect(vertExpected.dc(), CRect(0, 0, 12, 40),
                                     themed.ColorByIndex(3026), themed.ColorByIndex(3025), true);
  EXPECT_TRUE(vert.SameIn(vertExpected, CRect(1, 1, 11, 10)));
  EXPECT_TRUE(vert.SameIn(vertExpected, CRect(1, 30, 11, 39)));
  EXPECT_TRUE(Near(themed.ColorByIndex(3025), vert.Pixel(6, 1)));

  // Without visual-style colours the pair is unknown: a flat fill.
  PinnedStyleLook<CExtPaintManagerOffice2003> classic;
  classic.Prepare();
  ASSERT_EQ(-1, classic.m_arrHotColorIds[0]);
  Canvas flat(40, 12);
  classic.DrawSpinButton(flat.dc(), CRect(0, 0, 40, 12), true, true, true, false, true, false,
                         true, false, nullptr);
  EXPECT_EQ(classic.ColorByIndex(COLOR_BTNFACE), flat.Pixel(1, 6));
  EXPECT_EQ(classic.ColorByIndex(COLOR_BTNFACE), flat.Pixel(38, 6));
}

// Sliders ---------------------------------------------------------------------------

TEST(SliderTest, ChannelThumbAndTicks) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  RecordingLook<CExtPaintManager> pm;
  pm.Prepare();
  Canvas canvas(40, 20);
  SourceObject slider;
  EXPECT_TRUE(pm.DrawSliderChannel(canvas.dc(), CRect(0, 8, 40, 12), true, true, &slider));
  EXPECT_EQ(pm.ColorByIndex(1006), canvas.Pixel(0, 8));
  EXPECT_EQ(pm.ColorByIndex(1006), canvas.Pixel(39, 11));
  EXPECT_EQ(pm.ColorByIndex(1000), canvas.Pixel(5, 10));

  EXPECT_TRUE(pm.DrawSliderThumb(canvas.dc(), CRect(10, 2, 20, 18), false, true, true, true,
                                 true, true, false, &slider, 7));
  ASSERT_EQ(1u, pm.m_buttons.size());
  const RecordedButton& b = pm.m_buttons[0];
  EXPECT_EQ(&slider, b.pSource);
  EXPECT_EQ(CRect(10, 2, 20, 18), b.rcButton);
  EXPECT_FALSE(b.bHorizontal);
  EXPECT_FALSE(b.bFlat);
  EXPECT_TRUE(b.bPushed);
  EXPECT_FALSE(b.bHover);
  EXPECT_TRUE(b.bEnabled);
  EXPECT_FALSE(b.bDrawBorder);
  EXPECT_EQ(0u, b.nAlignFlags);
  EXPECT_EQ(7, b.lParam);

  // Outside the clip region nothing is drawn and the answer is false.
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 1, 1);
  canvas.dc().SelectClipRgn(&rgn);
  EXPECT_FALSE(pm.DrawSliderChannel(canvas.dc(), CRect(10, 8, 40, 12), true, true, &slider));
  EXPECT_FALSE(pm.DrawSliderThumb(canvas.dc(), CRect(10, 2, 20, 18), true, false, false, true,
                                  false, false, false, &slider));
  EXPECT_EQ(1u, pm.m_buttons.size());
  canvas.dc().SelectClipRgn(nullptr);
  EXPECT_FALSE(pm.DrawSliderTick(canvas.dc(), CRect(0, 0, 1, 4), true, true, &slider));
}

// Tool-bar text fields ----------------------------------------------------------------

namespace {

// Counts the pixels inside rc that differ from the colour.
int CountOther(const Canvas& canvas, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (canvas.Pixel(x, y) != clr) ++n;
  return n;
}

}  // namespace

TEST(TextFieldTest, BaseLookFramesAndFills) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  FixedDropLook<CExtPaintManager> pm;
  pm.Prepare();
  CExtBarTextFieldButton button;
  const CRect rcButton(0, 0, 60, 20), rcField(2, 2, 44, 18);
  CExtPaintManager::TEXT_FIELD_DRAW_INFO info;

  // A disabled combo: a window-coloured frame one pixel in, the field in
  // button face and a small arrow in the window-text colour.
  {
    Canvas canvas(60, 20);
    info.Init(&button, nullptr, rcButton, rcField, true, false, false, false);
    pm.DrawTextField(canvas.dc(), info);
    EXPECT_EQ(kBackdrop, canvas.Pixel(0, 0));
    EXPECT_EQ(kW, canvas.Pixel(1, 1));
    EXPECT_EQ(kW, canvas.Pixel(58, 18));
    EXPECT_EQ(kF, canvas.Pixel(10, 10));
    EXPECT_EQ(kBackdrop, canvas.Pixel(10, 2));  // a disabled field loses a row
    EXPECT_EQ(9, canvas.Count(kWT));     // the 5 x 3 arrow
  }
  // Not a combo: sunken only while highlighted or pushed.
  const struct {
    bool bHighlighted, bPushed;
    COLORREF clrTopLeft, clrBottomRight;
  } kRows[] = {{true, false, kS, kH}, {false, true, kS, kH}, {false, false, kBackdrop, kBackdrop}};
  for (const auto& row : kRows) {
    Canvas canvas(60, 20);
    info.Init(&button, "", rcButton, rcField, false, row.bHighlighted, row.bPushed, true);
    pm.DrawTextField(canvas.dc(), info);
    EXPECT_EQ(row.clrTopLeft, canvas.Pixel(0, 0));
    EXPECT_EQ(row.clrBottomRight, canvas.Pixel(59, 19));
    EXPECT_EQ(kW, canvas.Pixel(10, 10));
  }
}

TEST(TextFieldTest, TextFollowsTheLibraryReadingOrder) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  CExtBarTextFieldButton button;
  const CRect rcField(0, 0, 200, 20);
  CExtPaintManager::TEXT_FIELD_DRAW_INFO info;
  info.Init(&button, "iii", CRect(0, 0, 200, 20), rcField, false, false, false, true);
  const int nOldMode = g_ResourceManager->SetRightToLeftMode(1);
  Canvas rtl(200, 20);
  pm.DrawTextField(rtl.dc(), info);
  g_ResourceManager->SetRightToLeftMode(0);
  Canvas ltr(200, 20);
  pm.DrawTextField(ltr.dc(), info);
  g_ResourceManager->SetRightToLeftMode(nOldMode);
  // Ink in the right half only, or in the left half only.
  EXPECT_EQ(0, CountOther(rtl, CRect(0, 0, 100, 20), kW));
  EXPECT_GT(CountOther(rtl, CRect(100, 0, 200, 20), kW), 0);
  EXPECT_GT(CountOther(ltr, CRect(0, 0, 100, 20), kW), 0);
  EXPECT_EQ(0, CountOther(ltr, CRect(100, 0, 200, 20), kW));
}

TEST(TextFieldTest, XpComboDropDownPart) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  FixedDropLook<CExtPaintManagerXP> pm;
  pm.Prepare();
  CExtBarTextFieldButton button;
  const CRect rcField(2, 2, 44, 18);
  const INT nDrop = pm.GetTextFieldDropButtonWidth(&button, 0);
  CExtPaintManager::TEXT_FIELD_DRAW_INFO info;

  // Highlighted: the drop-down part is a flat push button, the field and the
  // part framed together in 2004.
  {
    Canvas canvas(80, 22);
    info.Init(&button, "", CRect(0, 0, 80, 22), rcField, true, true, false, true);
    pm.DrawTextField(canvas.dc(), info);
    ASSERT_EQ(1u, pm.m_buttons.size());
    const RecordedButton& b = pm.m_buttons[0];
    EXPECT_EQ(static_cast<CObject*>(&pm), b.pSource);
    EXPECT_EQ(CRect(45, 1, 45 + nDrop, 20), b.rcButton);
    EXPECT_TRUE(b.bFlat && b.bHover && b.bDrawBorder && b.bEnabled && b.bHorizontal);
    EXPECT_FALSE(b.bPushed);
    const COLORREF clrFrame = pm.ColorByIndex(2004);
    EXPECT_EQ(clrFrame, canvas.Pixel(1, 1));
    EXPECT_EQ(clrFrame, canvas.Pixel(45 + nDrop - 1, 19));
  }
  // Idle: no button, and the drop-down part keeps the bar's background.
  pm.m_buttons.clear();
  {
    Canvas canvas(80, 22);
    info.Init(&button, "", CRect(0, 0, 80, 22), rcField, true, false, false, true);
    pm.DrawTextField(canvas.dc(), info);
    EXPECT_TRUE(pm.m_buttons.empty());
    EXPECT_EQ(kW, canvas.Pixel(10, 10));
    EXPECT_EQ(kW, canvas.Pixel(44, 2));  // the part's left margin is filled
    EXPECT_EQ(kBackdrop, canvas.Pixel(44 + nDrop - 2, 3));
  }
  // Disabled: framed in 2011, arrow in the button shadow colour.
  {
    Canvas canvas(80, 22);
    info.Init(&button, "", CRect(0, 0, 80, 22), rcField, true, false, false, false);
    pm.DrawTextField(canvas.dc(), info);
    EXPECT_TRUE(pm.m_buttons.empty());
    EXPECT_EQ(pm.ColorByIndex(2011), canvas.Pixel(1, 1));
    EXPECT_EQ(kF, canvas.Pixel(10, 10));
    const CRect rcDropDown(46, 2, 45 + nDrop - 1, 19);
    EXPECT_EQ(9, rcDropDown.Width() * rcDropDown.Height() - CountOther(canvas, rcDropDown, kS));
  }
}

// The undo/redo information line ------------------------------------------------------

TEST(UndoRedoInfoTest, FrameInTheBaseLookOnlyBackgroundInXp) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  Canvas canvas(100, 24);
  base.DrawUndoRedoListInfo(canvas.dc(), CRect(0, 0, 100, 24), "Undo 3 Actions", nullptr);
  const COLORREF clrMenu = base.GetMenuBackgroundColor();
  EXPECT_EQ(clrMenu, canvas.Pixel(0, 0));
  EXPECT_EQ(kS, canvas.Pixel(3, 4));   // the frame: shrunk by 3, one pixel lower
  EXPECT_EQ(kW, canvas.Pixel(96, 21));
  EXPECT_EQ(clrMenu, canvas.Pixel(96, 22));

  PinnedStyleLook<CExtPaintManagerXP> xp;
  xp.Prepare();
  Canvas plain(100, 24);
  xp.DrawUndoRedoListInfo(plain.dc(), CRect(0, 0, 100, 24), nullptr, nullptr);
  EXPECT_EQ(100 * 24, plain.Count(xp.GetMenuBackgroundColor()));
}

// Centred while it fits; a text wider than the line starts at the line's
// left edge (inside the frame of the base look), so its start stays
// readable, and nothing of it leaves the line.
TEST(UndoRedoInfoTest, AWiderTextKeepsItsStartInEveryLook) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  const char* const kText = "Undo 3 Actions";
  for (const auto& pm : AllLooks()) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    const int nInset = dynamic_cast<CExtPaintManagerXP*>(pm.get()) != nullptr ? 0 : 3;
    for (int nWidth : {160, 40}) {
      SCOPED_TRACE(nWidth);
      const CRect rc(40, 0, 40 + nWidth, 24);
      Canvas text(240, 24), plain(240, 24);
      pm->DrawUndoRedoListInfo(text.dc(), rc, kText, nullptr);
      pm->DrawUndoRedoListInfo(plain.dc(), rc, "", nullptr);
      int nFirst = -1, nLast = -1;  // the columns the text changed
      for (int x = 0; x < 240; ++x)
        for (int y = 0; y < 24; ++y)
          if (text.Pixel(x, y) != plain.Pixel(x, y)) {
            if (nFirst < 0) nFirst = x;
            nLast = x;
          }
      ASSERT_GE(nFirst, 0) << "the text shows";
      const int nLeft = rc.left + nInset, nRight = rc.right - nInset;
      EXPECT_GE(nFirst, nLeft);
      EXPECT_LT(nLast, nRight);
      // Centred on the measured text, whose advance runs past its last ink.
      if (nWidth == 160)
        EXPECT_NEAR(nFirst - nLeft, nRight - 1 - nLast, nWidth / 10) << "centred";
      else
        EXPECT_LE(nFirst - nLeft, 2) << "starts at the left edge";
    }
  }
}
