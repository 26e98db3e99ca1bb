// The colour control's picker models without a window: cell layouts,
// mixers, the comparison layout and the plane-and-bar pickers, including
// the round trip from a plane position to its colour and back.

#include <gtest/gtest.h>

#include <memory>

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtColorPickerModels.h"

using namespace ExtColorPickers;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

POINT CentreOf(const cell_t& cell) {
  if (!cell.m_bHexagon)
    return {(cell.m_rc.left + cell.m_rc.right) / 2, (cell.m_rc.top + cell.m_rc.bottom) / 2};
  return {cell.m_pts[1].x, (cell.m_pts[1].y + cell.m_pts[4].y) / 2};
}

// Press and release at a point.
void Click(any_picker_data_t& model, int x, int y, UINT nFlags = MK_LBUTTON) {
  model.OnButtonDown(nFlags, x, y);
  model.OnButtonUp(0, x, y);
}

}  // namespace

TEST(ColorPickerModelsTest, HoneycombHas144CellsWithItsFixedColoursAtAnySize) {
  const SIZE sizes[] = {{300, 300}, {120, 90}, {1, 1}, {0, -5}, {640, 200}};
  for (const SIZE& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    cell_based_data_t honeycomb;
    honeycomb.RecalcLayout(size.cx, size.cy, false);
    ASSERT_EQ(144u, honeycomb.m_arrCells.size());
    EXPECT_EQ(kWhite, honeycomb.m_arrCells[0].m_clr);
    EXPECT_EQ(kWhite, honeycomb.m_arrCells[127].m_clr);
    EXPECT_EQ(kBlack, honeycomb.m_arrCells[143].m_clr);
    // The grey row runs from 240 down to 30 in steps of 15.
    EXPECT_EQ(RGB(240, 240, 240), honeycomb.m_arrCells[128].m_clr);
    EXPECT_EQ(RGB(30, 30, 30), honeycomb.m_arrCells[142].m_clr);
  }
}

TEST(ColorPickerModelsTest, HoneycombRingsAreHuesAroundTheCentre) {
  cell_based_data_t honeycomb;
  honeycomb.RecalcLayout(320, 320, false);
  const POINT centre = CentreOf(honeycomb.m_arrCells[0]);
  // Ring 1 starts to the right of the centre (hue 0, red-dominant); ring
  // cells are saturated and grow darker outwards.
  const COLORREF first = honeycomb.m_arrCells[1].m_clr;
  EXPECT_GT(GetRValue(first), GetGValue(first));
  EXPECT_GT(GetRValue(first), GetBValue(first));
  EXPECT_GT(CentreOf(honeycomb.m_arrCells[1]).x, centre.x);
  double h1, s1, l1, h6, s6, l6;
  CExtBitmap::RgbToHls(honeycomb.m_arrCells[1].m_clr, &h1, &s1, &l1);
  CExtBitmap::RgbToHls(honeycomb.m_arrCells[126].m_clr, &h6, &s6, &l6);
  EXPECT_GT(l1, l6);
  // Every cell's centre hits that cell first.
  for (size_t i = 0; i < honeycomb.m_arrCells.size(); ++i) {
    const POINT pt = CentreOf(honeycomb.m_arrCells[i]);
    EXPECT_EQ(int(i), honeycomb.HitTestCell(pt.x, pt.y)) << "cell " << i;
  }
}

TEST(ColorPickerModelsTest, HoneycombResizeMovesCellsAndKeepsColours) {
  cell_based_data_t honeycomb;
  honeycomb.RecalcLayout(200, 200, false);
  // Colour cells by hand so that a recolouring layout would show.
  for (size_t i = 0; i < honeycomb.m_arrCells.size(); ++i)
    honeycomb.m_arrCells[i].m_clr = RGB(i, 7, 9);
  const POINT before = CentreOf(honeycomb.m_arrCells[50]);
  honeycomb.RecalcLayout(400, 300, true);
  const POINT after = CentreOf(honeycomb.m_arrCells[50]);
  EXPECT_TRUE(before.x != after.x || before.y != after.y);
  for (size_t i = 0; i < honeycomb.m_arrCells.size(); ++i)
    EXPECT_EQ(RGB(i, 7, 9), honeycomb.m_arrCells[i].m_clr) << "cell " << i;
  // Without keepColors the basic colours come back.
  honeycomb.RecalcLayout(400, 300, false);
  EXPECT_EQ(kBlack, honeycomb.m_arrCells[143].m_clr);
}

TEST(ColorPickerModelsTest, HoneycombSelectsBothWhiteCellsAndClickTakesTheCellColour) {
  cell_based_data_t honeycomb;
  honeycomb.RecalcLayout(300, 300, false);
  honeycomb.SetColorRGB(kWhite);
  EXPECT_EQ((std::vector<int>{0, 127}), honeycomb.SelectedCells());

  const POINT pt = CentreOf(honeycomb.m_arrCells[130]);
  Click(honeycomb, pt.x, pt.y);
  EXPECT_EQ(honeycomb.m_arrCells[130].m_clr, honeycomb.m_clr);
  EXPECT_EQ((std::vector<int>{130}), honeycomb.SelectedCells());
  // A drag after the release changes nothing.
  const POINT black = CentreOf(honeycomb.m_arrCells[143]);
  honeycomb.OnTrackMove(MK_LBUTTON, black.x, black.y);
  EXPECT_EQ(honeycomb.m_arrCells[130].m_clr, honeycomb.m_clr);
}

TEST(ColorPickerModelsTest, MixerClickSetsOneChannelAndKeepsTheOthers) {
  struct Row {
    const char* name;
    std::unique_ptr<cell_based_data_t> mixer;
    int cell;          // cell clicked
    COLORREF expect;   // from RGB(10, 20, 30)
  };
  Row rows[3] = {
      {"rgb, green 200", std::make_unique<rgb_mixer_data_t>(), 256 + 200, RGB(10, 200, 30)},
      {"rgb, blue 0", std::make_unique<rgb_mixer_data_t>(), 512, RGB(10, 20, 0)},
      // Cyan 100 is red 155; magenta and yellow keep their values.
      {"cmy, cyan 100", std::make_unique<cmy_mixer_data_t>(), 100, RGB(155, 20, 30)},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.mixer->RecalcLayout(600, 560, false);
    row.mixer->SetColorRGB(RGB(10, 20, 30));
    const POINT pt = CentreOf(row.mixer->m_arrCells[row.cell]);
    Click(*row.mixer, pt.x, pt.y);
    EXPECT_EQ(row.expect, row.mixer->m_clr);
    const std::vector<int> selected = row.mixer->SelectedCells();
    ASSERT_EQ(3u, selected.size());
    EXPECT_EQ(row.cell, selected[row.cell / 256]);
  }
}

TEST(ColorPickerModelsTest, GrayscaleMixerSelectsOnlyGreys) {
  grayscale_mixer_data_t mixer;
  mixer.RecalcLayout(300, 532, false);
  ASSERT_EQ(256u, mixer.m_arrCells.size());
  const POINT pt = CentreOf(mixer.m_arrCells[77]);
  Click(mixer, pt.x, pt.y);
  EXPECT_EQ(RGB(77, 77, 77), mixer.m_clr);
  EXPECT_EQ((std::vector<int>{77}), mixer.SelectedCells());
  mixer.SetColorRGB(RGB(77, 78, 77));
  EXPECT_TRUE(mixer.SelectedCells().empty());
}

TEST(ColorPickerModelsTest, ComparisonLowerHalfTakesTheCurrentColour) {
  diff_data_t diff;
  diff.SetCurrentColor(RGB(1, 2, 3));
  diff.RecalcLayout(100, 81, false);
  diff.SetColorRGB(RGB(200, 100, 50));
  ASSERT_EQ(2u, diff.m_arrCells.size());
  EXPECT_EQ(RGB(200, 100, 50), diff.m_arrCells[0].m_clr);
  EXPECT_EQ(RGB(1, 2, 3), diff.m_arrCells[1].m_clr);
  EXPECT_EQ(80, diff.m_arrCells[1].m_rc.bottom);  // two equal halves
  Click(diff, 50, 60);
  EXPECT_EQ(RGB(1, 2, 3), diff.m_clr);
  EXPECT_EQ(RGB(1, 2, 3), diff.m_arrCells[0].m_clr);
  EXPECT_TRUE(diff.SelectedCells().empty());
}

TEST(ColorPickerModelsTest, HslMixerCtrlKeepsHueAndShiftKeepsSaturation) {
  hsl_panel_data_t mixer;
  mixer.RecalcLayout(200, 200, false);
  mixer.SetColorHSL(0.0, 0.5, 0.0);
  mixer.OnButtonDown(MK_LBUTTON, 50, 60);
  const double hue = mixer.m_hue, saturation = mixer.m_saturation;

  mixer.OnTrackMove(MK_LBUTTON | MK_CONTROL, 120, 30);
  EXPECT_EQ(hue, mixer.m_hue);
  EXPECT_NE(saturation, mixer.m_saturation);

  const double saturation2 = mixer.m_saturation;
  mixer.OnTrackMove(MK_LBUTTON | MK_SHIFT, 150, 100);
  EXPECT_EQ(saturation2, mixer.m_saturation);
  EXPECT_NE(hue, mixer.m_hue);

  // Without the left button a move does nothing.
  const COLORREF clr = mixer.m_clr;
  mixer.OnTrackMove(0, 10, 10);
  EXPECT_EQ(clr, mixer.m_clr);
}

TEST(ColorPickerModelsTest, PanelPressesAreIgnoredWithoutLayoutAndBarSetsLightness) {
  hsl_panel_data_t mixer;
  mixer.SetColorHSL(0.3, 0.5, 1.0);
  const COLORREF clr = mixer.m_clr;
  Click(mixer, 40, 40);  // never laid out
  EXPECT_EQ(clr, mixer.m_clr);
  mixer.RecalcLayout(208, 200, false);
  mixer.ResetLayout();
  Click(mixer, 40, 40);  // images dropped
  EXPECT_EQ(clr, mixer.m_clr);

  mixer.RecalcLayout(208, 200, false);
  const RECT bar = mixer.BarRect();
  mixer.OnButtonDown(MK_LBUTTON, bar.right, bar.top + 5);  // right end: white
  EXPECT_EQ(1.0, mixer.m_lightness);
  EXPECT_EQ(kWhite, mixer.m_clr);
  EXPECT_EQ(bar.right, mixer.BarMarkerX());
  mixer.OnTrackMove(MK_LBUTTON, -50, 0);  // clamped to the left end: black
  EXPECT_EQ(kBlack, mixer.m_clr);
  EXPECT_EQ(bar.left, mixer.BarMarkerX());
}

// Every plane, every row and column: a press picks exactly the pixel under
// the point, the marker lands on that pixel, and handing the same colour
// back to the model leaves the marker where it is.
TEST(ColorPickerModelsTest, PlanePositionAndColourAreExactInverses) {
  struct Row {
    const char* name;
    std::unique_ptr<hsl_panel_data_t> model;
  };
  Row rows[] = {
      {"hsl mixer", std::make_unique<hsl_panel_data_t>()},
      {"basic hue", std::make_unique<hsl_basic_hue_data_t>()},
      {"red axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_RED)},
      {"green axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_GREEN)},
      {"blue axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_BLUE)},
      {"cyan axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_CYAN)},
      {"magenta axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_MAGENTA)},
      {"yellow axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_YELLOW)},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    hsl_panel_data_t& model = *row.model;
    // Planes of 173 x 131 pixels and 237 x 47: neither divides 255.
    const SIZE sizes[] = {{181, 163}, {245, 79}};
    for (const SIZE& size : sizes) {
      model.SetColorHSL(0.6, 0.5, 0.7);
      model.RecalcLayout(size.cx, size.cy, false);
      const RECT plane = model.PlaneRect();
      const int w = model.m_nPlaneWidth, h = model.m_nPlaneHeight;
      ASSERT_EQ(size.cx - 8, w);
      ASSERT_EQ(size.cy - 32, h);
      int failures = 0;
      for (int py = 0; py < h && failures < 5; ++py) {
        for (int px = 0; px < w && failures < 5; ++px) {
          // Only the first column and the first row of each other line:
          // every row and every column is crossed.
          if (px != 0 && py != px % h && px != py % w)
            continue;
          const COLORREF shown = model.PlaneColorAt(px, py);
          model.OnButtonDown(MK_LBUTTON, plane.left + px, plane.top + py);
          model.OnButtonUp(0, 0, 0);
          const POINT marker = model.PlaneMarker();
          model.SetColorRGB(model.m_clr);
          const POINT again = model.PlaneMarker();
          const bool ok = model.m_clr == shown && marker.x == plane.left + px &&
                          marker.y == plane.top + py && again.x == marker.x &&
                          again.y == marker.y;
          if (!ok) {
            ++failures;
            ADD_FAILURE() << "at (" << px << ", " << py << "): colour " << std::hex
                          << model.m_clr << " shown " << shown << std::dec << ", marker ("
                          << marker.x - plane.left << ", " << marker.y - plane.top
                          << "), again (" << again.x - plane.left << ", "
                          << again.y - plane.top << ")";
          }
        }
      }
    }
  }
}

TEST(ColorPickerModelsTest, BarPositionAndValueAreExactInverses) {
  struct Row {
    const char* name;
    std::unique_ptr<hsl_panel_data_t> model;
  };
  Row rows[] = {
      {"hsl mixer (lightness)", std::make_unique<hsl_panel_data_t>()},
      {"basic hue (hue)", std::make_unique<hsl_basic_hue_data_t>()},
      {"green axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_GREEN)},
      {"yellow axis", std::make_unique<xyz_plain_data_t>(xyz_plain_data_t::AXIS_YELLOW)},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    hsl_panel_data_t& model = *row.model;
    model.SetColorRGB(RGB(40, 90, 200));
    model.RecalcLayout(207, 120, false);
    const RECT bar = model.BarRect();
    for (int bx = 0; bx <= model.m_nBarWidth; ++bx) {
      model.OnButtonDown(MK_LBUTTON, bar.left + bx, bar.top + 3);
      model.OnButtonUp(0, 0, 0);
      ASSERT_EQ(bar.left + bx, model.BarMarkerX()) << "bar x " << bx;
    }
  }
}

// A colour set on an axis picker places its markers at the truncated share of
// each channel of that colour: plane 200 x 118, bar 200 wide, margin 4.
TEST(ColorPickerModelsTest, AxisMarkersOfAColourSetFollowItsChannels) {
  struct Row {
    const char* name;
    int axis;
    COLORREF clr;
    POINT plane;
    int bar;
  };
  const Row rows[] = {
      // C 178, M 135, Y 55: M across, Y down, C on the bar.
      {"cyan axis", xyz_plain_data_t::AXIS_CYAN, RGB(77, 120, 200), {4 + 105, 4 + 25}, 4 + 139},
      {"cyan axis, white", xyz_plain_data_t::AXIS_CYAN, RGB(255, 255, 255), {4, 4}, 4},
      {"cyan axis, black", xyz_plain_data_t::AXIS_CYAN, RGB(0, 0, 0), {4 + 200, 4 + 118}, 4 + 200},
      {"magenta axis", xyz_plain_data_t::AXIS_MAGENTA, RGB(77, 120, 200), {4 + 139, 4 + 25}, 4 + 105},
      {"yellow axis", xyz_plain_data_t::AXIS_YELLOW, RGB(77, 120, 200), {4 + 139, 4 + 62}, 4 + 43},
      {"red axis", xyz_plain_data_t::AXIS_RED, RGB(77, 120, 200), {4 + 94, 4 + 92}, 4 + 60},
      {"green axis", xyz_plain_data_t::AXIS_GREEN, RGB(1, 254, 128), {4 + 0, 4 + 59}, 4 + 199},
      {"blue axis", xyz_plain_data_t::AXIS_BLUE, RGB(77, 120, 200), {4 + 60, 4 + 55}, 4 + 156},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    xyz_plain_data_t model(row.axis);
    model.RecalcLayout(208, 150, false);
    ASSERT_EQ(200, model.m_nPlaneWidth);
    ASSERT_EQ(118, model.m_nPlaneHeight);
    model.SetColorRGB(row.clr);
    EXPECT_EQ(row.clr, model.m_clr);
    EXPECT_EQ(row.plane.x, model.PlaneMarker().x);
    EXPECT_EQ(row.plane.y, model.PlaneMarker().y);
    EXPECT_EQ(row.bar, model.BarMarkerX());
    // A new layout places them again from the same colour.
    model.RecalcLayout(208, 150, false);
    EXPECT_EQ(row.plane.x, model.PlaneMarker().x);
    EXPECT_EQ(row.bar, model.BarMarkerX());
  }
}

// A colour set on the hue-saturation-lightness pickers places each marker at
// the truncated share of its value: plane 200 x 118, bar 200 wide, margin 4.
// Rounding instead put the markers one pixel right of these.
TEST(ColorPickerModelsTest, PanelMarkersOfAColourSetStandAtTheTruncatedShares) {
  struct Row {
    const char* name;
    std::unique_ptr<hsl_panel_data_t> (*make)();
    COLORREF clr;
    POINT plane;  // plane image coordinates
    int bar;      // bar image coordinates
  };
  auto mixer = [] { return std::unique_ptr<hsl_panel_data_t>(new hsl_panel_data_t); };
  auto basic = [] { return std::unique_ptr<hsl_panel_data_t>(new hsl_basic_hue_data_t); };
  auto roller = [] { return std::unique_ptr<hsl_panel_data_t>(new hsl_roller_data_t); };
  const Row rows[] = {
      // Hue 0.3889 x 200 = 77.8, saturation 0.6 x 118 = 70.8, lightness x 200 = 78.4.
      {"hsl mixer", mixer, RGB(40, 160, 80), {77, 118 - 70 - 1}, 78},
      // 121.7 across, 62.3 up, 108.6 along the bar.
      {"hsl mixer, blue", mixer, RGB(77, 120, 200), {121, 118 - 62 - 1}, 108},
      {"hsl mixer, white", mixer, RGB(255, 255, 255), {0, 117}, 200},
      // Saturation 0.5279 x 200 = 105.6, lightness 0.5431 x 118 = 64.1, hue x 200 = 121.7.
      {"basic hue", basic, RGB(77, 120, 200), {105, 118 - 64}, 121},
      {"basic hue, red", basic, RGB(200, 40, 90), {133, 118 - 55}, 189},
      {"basic hue, black", basic, RGB(0, 0, 0), {0, 118}, 0},
      // The wheel's marker is its own; the bar is the mixer's.
      {"roller", roller, RGB(40, 160, 80), {137 - 4, 35 - 4}, 78},
      {"roller, cyan blue", roller, RGB(30, 160, 220), {150 - 4, 79 - 4}, 98},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<hsl_panel_data_t> model = row.make();
    model->RecalcLayout(208, 150, false);
    ASSERT_EQ(200, model->m_nPlaneWidth);
    ASSERT_EQ(118, model->m_nPlaneHeight);
    ASSERT_EQ(200, model->m_nBarWidth);
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "set" : "laid out again");
      if (pass == 0)
        model->SetColorRGB(row.clr);
      else
        model->RecalcLayout(208, 150, false);
      EXPECT_EQ(4 + row.plane.x, model->PlaneMarker().x);
      EXPECT_EQ(4 + row.plane.y, model->PlaneMarker().y);
      EXPECT_EQ(4 + row.bar, model->BarMarkerX());
    }
  }
}

TEST(ColorPickerModelsTest, AxisPlaneKeepsItsAxisAndBarSetsOnlyTheAxis) {
  xyz_plain_data_t red(xyz_plain_data_t::AXIS_RED);
  red.SetColorRGB(RGB(99, 10, 10));
  red.RecalcLayout(263, 287, false);  // plane 255 x 255
  ASSERT_EQ(255, red.m_nPlaneWidth);
  ASSERT_EQ(255, red.m_nPlaneHeight);
  const RECT plane = red.PlaneRect();
  Click(red, plane.left + 17, plane.top + 200);
  EXPECT_EQ(RGB(99, 17, 200), red.m_clr);
  const RECT bar = red.BarRect();
  Click(red, bar.right, bar.top + 1);
  EXPECT_EQ(RGB(255, 17, 200), red.m_clr);
  EXPECT_EQ(RGB(255, 0, 0), red.BarColorAt(red.m_nBarWidth));

  xyz_plain_data_t magenta(xyz_plain_data_t::AXIS_MAGENTA);
  magenta.SetColorRGB(CExtBitmap::InvertColor(RGB(5, 66, 7)));  // C 5, M 66, Y 7
  magenta.RecalcLayout(263, 287, false);
  Click(magenta, plane.left + 30, plane.top + 40);
  EXPECT_EQ(CExtBitmap::InvertColor(RGB(30, 66, 40)), magenta.m_clr);
  EXPECT_EQ(CExtBitmap::InvertColor(RGB(0, 255, 0)), magenta.BarColorAt(magenta.m_nBarWidth));
}

TEST(ColorPickerModelsTest, BasicHueBarChangesHueAndInvalidatesThePlane) {
  hsl_basic_hue_data_t basic;
  basic.RecalcLayout(200, 200, false);
  basic.SetColorHSL(0.0, 0.5, 1.0);
  EXPECT_FALSE(basic.m_bPlaneValid);
  basic.m_bPlaneValid = true;
  const RECT bar = basic.BarRect();
  const int third = basic.m_nBarWidth / 3;
  Click(basic, bar.left + third, bar.top + 2);
  EXPECT_DOUBLE_EQ(double(third) / basic.m_nBarWidth, basic.m_hue);
  EXPECT_FALSE(basic.m_bPlaneValid);
  EXPECT_EQ(CExtBitmap::HlsToRgb(basic.m_hue, 0.5, 1.0), basic.m_clr);
}

TEST(ColorPickerModelsTest, RollerClickOutsideTheGrabRegionChangesNothing) {
  hsl_roller_data_t roller;
  roller.SetColorHSL(0.25, 0.5, 0.5);
  roller.RecalcLayout(408, 232, false);  // plane 400 x 200, wheel radius 98
  ASSERT_EQ(98, roller.m_nRadius);
  const COLORREF clr = roller.m_clr;
  const RECT plane = roller.PlaneRect();
  Click(roller, plane.left + 5, plane.top + 5);  // top-left corner, above the bar
  EXPECT_EQ(clr, roller.m_clr);
  roller.OnButtonDown(MK_LBUTTON, plane.left + 5, plane.top + 5);
  roller.OnTrackMove(MK_LBUTTON, plane.left + roller.m_nWheelX, plane.top + roller.m_nWheelY);
  EXPECT_EQ(clr, roller.m_clr) << "a press that grabbed nothing must not drag";
  roller.OnButtonUp(0, 0, 0);
}

TEST(ColorPickerModelsTest, RollerPicksTheWheelColourAndClampsTheRingToTheRim) {
  hsl_roller_data_t roller;
  roller.SetColorHSL(0.0, 0.5, 0.0);
  roller.RecalcLayout(408, 232, false);
  const RECT plane = roller.PlaneRect();
  // Inside the wheel the pick is the wheel pixel, and the marker comes back
  // near the point.
  const POINT inside[] = {{170, 80}, {230, 140}, {196 + 60, 100}, {196, 100 - 40}};
  for (const POINT& pt : inside) {
    SCOPED_TRACE(testing::Message() << pt.x << ", " << pt.y);
    Click(roller, plane.left + pt.x, plane.top + pt.y);
    EXPECT_EQ(roller.PlaneColorAt(pt.x, pt.y), roller.m_clr);
    EXPECT_EQ(0.5, roller.m_lightness);
    const POINT marker = roller.PlaneMarker();
    EXPECT_NEAR(plane.left + pt.x, marker.x, 3);
    EXPECT_NEAR(plane.top + pt.y, marker.y, 3);
  }
  // In the grab ring beyond the wheel: full saturation, marker on the rim.
  Click(roller, plane.left + roller.m_nWheelX + roller.m_nRadius + 10,
        plane.top + roller.m_nWheelY);
  EXPECT_NEAR(1.0, roller.m_saturation, 0.01);
  EXPECT_NEAR(plane.left + roller.m_nWheelX + roller.m_nRadius, roller.PlaneMarker().x, 2);
  // The bar below sets lightness alone.
  const RECT bar = roller.BarRect();
  const double hue = roller.m_hue;
  Click(roller, bar.left + roller.m_nBarWidth / 4, bar.top + 4);
  EXPECT_DOUBLE_EQ(0.25, roller.m_lightness);
  EXPECT_EQ(hue, roller.m_hue);
}

namespace {

// Centre of each visible face of a laid-out cube: upper-left, upper-right,
// bottom (each a convex quadrilateral).
POINT FaceCentre(const rgb_cube_data_t& cube, int face) {
  const RECT& rc = cube.m_rcSquare;
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  const POINT rel[3] = {{w / 4, 3 * h / 8}, {3 * w / 4, 3 * h / 8}, {w / 2, 3 * h / 4}};
  return {rc.left + rel[face].x, rc.top + rel[face].y};
}

}  // namespace

TEST(ColorPickerModelsTest, CubeFacePicksTheImageAndCtrlKeepsTheMissingChannel) {
  struct Row {
    const char* name;
    std::unique_ptr<rgb_cube_data_t> cube;
  };
  Row rows[] = {{"rgb", std::make_unique<rgb_cube_data_t>()},
                {"cmy", std::make_unique<cmy_cube_data_t>()}};
  const COLORREF start = RGB(11, 22, 33);
  for (Row& row : rows) {
    rgb_cube_data_t& cube = *row.cube;
    cube.RecalcLayout(310, 250, false);
    const RECT& rc = cube.m_rcSquare;
    EXPECT_EQ(rc.right - rc.left, rc.bottom - rc.top);
    for (int face = 0; face < 3; ++face) {
      SCOPED_TRACE(testing::Message() << row.name << " face " << face);
      const POINT pt = FaceCentre(cube, face);
      const COLORREF shown = cube.ImageColorAt(pt.x - rc.left, pt.y - rc.top);
      ASSERT_NE(RGB(255, 255, 255), shown);
      cube.SetColorRGB(start);
      Click(cube, pt.x, pt.y, 0);
      EXPECT_EQ(shown, cube.m_clr);
      // With Ctrl the face's missing channel (blue, green, red in RGB
      // terms) keeps the colour's value.
      cube.SetColorRGB(start);
      Click(cube, pt.x, pt.y, MK_CONTROL);
      BYTE v[3] = {GetRValue(shown), GetGValue(shown), GetBValue(shown)};
      const BYTE s[3] = {GetRValue(start), GetGValue(start), GetBValue(start)};
      v[2 - face] = s[2 - face];
      EXPECT_EQ(RGB(v[0], v[1], v[2]), cube.m_clr);
      // A background pixel inside the face changes nothing.
      cube.m_image[size_t(pt.y - rc.top) * (rc.right - rc.left) + (pt.x - rc.left)] =
          RGB(255, 255, 255);
      cube.SetColorRGB(start);
      Click(cube, pt.x, pt.y, 0);
      EXPECT_EQ(start, cube.m_clr);
    }
  }
}

TEST(ColorPickerModelsTest, CubeHandlesDragOneChannelBetweenCentreAndVertex) {
  rgb_cube_data_t cube;
  cube.RecalcLayout(250, 250, false);
  cube.SetColorRGB(RGB(100, 100, 100));
  struct Row {
    int point;
    POINT end;   // where the drag ends
    COLORREF expect;
  };
  const Row rows[] = {
      {rgb_cube_data_t::PT_P, cube.m_ptTop, RGB(255, 100, 100)},
      {rgb_cube_data_t::PT_Q, cube.m_ptLeft, RGB(255, 255, 100)},
      {rgb_cube_data_t::PT_T, cube.m_ptRight, RGB(255, 255, 255)},
      {rgb_cube_data_t::PT_P, {cube.m_ptCentre.x, cube.m_ptCentre.y + 50}, RGB(0, 255, 255)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.point);
    const POINT grab = cube.m_pts[row.point];
    cube.OnButtonDown(MK_LBUTTON, grab.x + 3, grab.y - 3);
    cube.OnTrackMove(MK_LBUTTON, row.end.x, row.end.y);
    cube.OnButtonUp(0, 0, 0);
    EXPECT_EQ(row.expect, cube.m_clr);
  }
  // Full channels put the handles on the vertices.
  EXPECT_NEAR(cube.m_ptLeft.x, cube.m_pts[rgb_cube_data_t::PT_Q].x, 1);
  EXPECT_NEAR(cube.m_ptRight.x, cube.m_pts[rgb_cube_data_t::PT_T].x, 1);
  EXPECT_EQ(cube.m_ptCentre.y, cube.m_pts[rgb_cube_data_t::PT_P].y);
}

TEST(ColorPickerModelsTest, CubeOnALowColourDisplayKeepsHandlesButPicksNoFace) {
  struct BitsOverride {
    INT saved = CExtPaintManager::g_nBitsPerPixelOverride;
    BitsOverride() { CExtPaintManager::g_nBitsPerPixelOverride = 8; }
    ~BitsOverride() { CExtPaintManager::g_nBitsPerPixelOverride = saved; }
  } lowColour;
  rgb_cube_data_t cube;
  cube.RecalcLayout(250, 250, false);
  cube.SetColorRGB(RGB(100, 100, 100));
  Click(cube, FaceCentre(cube, 0).x, FaceCentre(cube, 0).y, 0);
  EXPECT_EQ(RGB(100, 100, 100), cube.m_clr);
  const POINT grab = cube.m_pts[rgb_cube_data_t::PT_P];
  cube.OnButtonDown(MK_LBUTTON, grab.x, grab.y);
  cube.OnTrackMove(MK_LBUTTON, cube.m_ptTop.x, cube.m_ptTop.y);
  cube.OnButtonUp(0, 0, 0);
  EXPECT_EQ(RGB(255, 100, 100), cube.m_clr);
}
