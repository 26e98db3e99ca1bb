// The picker models painted into a memory surface: cells in their colours
// with the selected ones framed, the cached plane and bar pictures copied
// pixel for pixel and re-rendered after a colour change, the wheel and the
// cube faces blitted with white transparent, and the low-colour blocks.

#include <gtest/gtest.h>

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtColorPickerModels.h"

using namespace ExtColorPickers;
using testing_support::DibSurface;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
// A background no picker draws, so that transparency shows.
const COLORREF kBack = RGB(1, 2, 3);
const int kSize = 300;
const int m = hsl_panel_data_t::MARGIN;

// A 300 x 300 surface with a CDC over it.
struct Canvas {
  DibSurface surface{kSize, kSize};
  CDC dc;
  Canvas() {
    surface.Fill(kBack);
    dc.Attach(surface.dc());
  }
  ~Canvas() { dc.Detach(); }
  COLORREF At(int x, int y) const { return surface.Pixel(x, y); }
  COLORREF At(POINT pt) const { return surface.Pixel(pt.x, pt.y); }
};

void LayOutAndPaint(any_picker_data_t& model, Canvas& canvas) {
  model.RecalcLayout(&canvas.dc, nullptr, kSize, kSize, false);
  model.Paint(&canvas.dc, nullptr);
}

struct BitsOverride {
  INT saved = CExtPaintManager::g_nBitsPerPixelOverride;
  explicit BitsOverride(INT bits) { CExtPaintManager::g_nBitsPerPixelOverride = bits; }
  ~BitsOverride() { CExtPaintManager::g_nBitsPerPixelOverride = saved; }
};

}  // namespace

TEST(ColorPickerPaintTest, HoneycombCellsShowTheirColoursAndBothWhiteCellsAreFramed) {
  Canvas canvas;
  cell_based_data_t honeycomb;
  LayOutAndPaint(honeycomb, canvas);  // model colour white
  for (size_t i = 0; i < honeycomb.m_arrCells.size(); ++i) {
    const cell_t& cell = honeycomb.m_arrCells[i];
    const POINT centre = {cell.m_pts[1].x, (cell.m_pts[1].y + cell.m_pts[4].y) / 2};
    EXPECT_EQ(cell.m_clr, canvas.At(centre)) << "cell " << i;
  }
  // Selected: black edge of the enlarged hexagon, white ring, black edge of
  // the cell, read along the left edges at the cell's centre row.
  for (int i : {0, 127, 1}) {
    const cell_t& cell = honeycomb.m_arrCells[size_t(i)];
    const int x = cell.m_pts[0].x, y = (cell.m_pts[1].y + cell.m_pts[4].y) / 2;
    if (i == 1) {
      EXPECT_NE(kWhite, canvas.At(x - 1, y)) << "an unselected cell has no white ring";
      continue;
    }
    EXPECT_EQ(kBlack, canvas.At(x - 2, y)) << "cell " << i;
    EXPECT_EQ(kWhite, canvas.At(x - 1, y)) << "cell " << i;
    EXPECT_EQ(kBlack, canvas.At(x, y)) << "cell " << i;
  }
}

TEST(ColorPickerPaintTest, MixerColumnsShowTheirCellsAndFrameTheSelectedValues) {
  Canvas canvas;
  rgb_mixer_data_t mixer;
  mixer.RecalcLayout(&canvas.dc, nullptr, kSize, kSize, false);
  mixer.SetColorRGB(RGB(10, 200, 60));
  mixer.Paint(&canvas.dc, nullptr);
  const std::vector<int> selected = mixer.SelectedCells();
  ASSERT_EQ((std::vector<int>{10, 456, 572}), selected);
  auto nearSelected = [&](int i) {
    for (int s : selected)
      if (std::abs(s - i) <= 4)
        return true;
    return false;
  };
  for (int i = 0; i < 768; ++i) {
    if (nearSelected(i))
      continue;
    const RECT& rc = mixer.m_arrCells[size_t(i)].m_rc;
    ASSERT_EQ(mixer.m_arrCells[size_t(i)].m_clr, canvas.At((rc.left + rc.right) / 2, rc.top))
        << "cell " << i;
  }
  for (int s : selected) {
    const RECT& rc = mixer.m_arrCells[size_t(s)].m_rc;
    EXPECT_EQ(kBlack, canvas.At(rc.left - 3, rc.top)) << "cell " << s;
    EXPECT_EQ(kWhite, canvas.At(rc.left - 2, rc.top)) << "cell " << s;
    EXPECT_EQ(kBlack, canvas.At(rc.left - 1, rc.top)) << "cell " << s;
    EXPECT_EQ(mixer.m_arrCells[size_t(s)].m_clr, canvas.At(rc.left, rc.top)) << "cell " << s;
  }
}

TEST(ColorPickerPaintTest, ComparisonShowsTheNewColourOverTheCurrentColour) {
  Canvas canvas;
  diff_data_t diff;
  diff.SetCurrentColor(RGB(0, 0, 255));
  diff.RecalcLayout(&canvas.dc, nullptr, kSize, kSize, false);
  diff.SetColorRGB(RGB(255, 0, 0));
  diff.Paint(&canvas.dc, nullptr);
  EXPECT_EQ(RGB(255, 0, 0), canvas.At(kSize / 2, kSize / 4));
  EXPECT_EQ(RGB(0, 0, 255), canvas.At(kSize / 2, 3 * kSize / 4));
}

// Every plane-and-bar model: the plane and the bar copied pixel for pixel,
// the markers framed white inside black, and a colour change re-rendering
// the picture that depends on it.
TEST(ColorPickerPaintTest, PanelsCopyTheirPicturesDrawMarkersAndRenderAgainAfterAChange) {
  hsl_panel_data_t mixer;
  hsl_basic_hue_data_t basicHue;
  xyz_plain_data_t red(xyz_plain_data_t::AXIS_RED), magenta(xyz_plain_data_t::AXIS_MAGENTA);
  struct Row {
    const char* name;
    hsl_panel_data_t* model;
  } rows[] = {{"hsl mixer", &mixer}, {"basic hue", &basicHue}, {"red axis", &red},
              {"magenta axis", &magenta}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    hsl_panel_data_t& model = *row.model;
    for (COLORREF clr : {RGB(200, 40, 90), RGB(30, 160, 220)}) {
      Canvas canvas;
      if (clr == RGB(200, 40, 90)) {
        model.RecalcLayout(&canvas.dc, nullptr, kSize, kSize, false);
      }
      model.SetColorRGB(clr);
      model.Paint(&canvas.dc, nullptr);
      const POINT marker = model.PlaneMarker();
      const int barTop = model.BarRect().top, barMarker = model.BarMarkerX();
      for (int y = 0; y < model.m_nPlaneHeight; y += 7)
        for (int x = 0; x < model.m_nPlaneWidth; x += 7) {
          if (std::abs(m + x - marker.x) <= 5 && std::abs(m + y - marker.y) <= 5)
            continue;
          ASSERT_EQ(model.PlaneColorAt(x, y), canvas.At(m + x, m + y)) << x << "," << y;
        }
      for (int x = 0; x < model.m_nBarWidth; x += 3) {
        if (std::abs(m + x - barMarker) <= 5)
          continue;
        ASSERT_EQ(model.BarColorAt(x), canvas.At(m + x, barTop + model.m_nBarHeight / 2)) << x;
      }
      EXPECT_EQ(kWhite, canvas.At(marker.x - 3, marker.y - 3));
      EXPECT_EQ(kBlack, canvas.At(marker.x - 4, marker.y - 4));
      EXPECT_EQ(kWhite, canvas.At(barMarker - 3, barTop + 1));
      EXPECT_EQ(kBlack, canvas.At(barMarker - 4, barTop + 1));
    }
  }
}

TEST(ColorPickerPaintTest, RollerWheelIsTransparentOutsideTheCircle) {
  Canvas canvas;
  hsl_roller_data_t roller;
  LayOutAndPaint(roller, canvas);
  EXPECT_EQ(kBack, canvas.At(m, m)) << "white outside the wheel is transparent";
  const int cx = m + roller.m_nWheelX, cy = m + roller.m_nWheelY, r = roller.m_nRadius;
  // Points inside the rim, away from the marker (white sits at the centre).
  for (const POINT& d : {POINT{r / 2, 0}, POINT{-r / 2, r / 3}, POINT{0, -2 * r / 3}}) {
    const int x = cx + d.x, y = cy + d.y;
    EXPECT_EQ(roller.PlaneColorAt(x - m, y - m), canvas.At(x, y)) << d.x << "," << d.y;
  }
  EXPECT_EQ(roller.BarColorAt(10), canvas.At(m + 10, roller.BarRect().top + 2));
}

TEST(ColorPickerPaintTest, CubeFacesShowTheImageAndItsWhiteIsTransparent) {
  for (bool cmy : {false, true}) {
    SCOPED_TRACE(cmy ? "cmy" : "rgb");
    Canvas canvas;
    rgb_cube_data_t rgbCube;
    cmy_cube_data_t cmyCube;
    rgb_cube_data_t& cube = cmy ? cmyCube : rgbCube;
    cube.RecalcLayout(&canvas.dc, nullptr, kSize, kSize, false);
    // All markers at the centre: the faces are clear of lines.
    cube.SetColorRGB(cmy ? kWhite : kBlack);
    cube.Paint(&canvas.dc, nullptr);
    const RECT& rc = cube.m_rcSquare;
    const int h = rc.bottom - rc.top;
    const POINT faces[3][4] = {
        {cube.m_ptLeft, {rc.left, rc.top + h / 4}, cube.m_ptTop, cube.m_ptCentre},
        {cube.m_ptRight, {rc.right, rc.top + h / 4}, cube.m_ptTop, cube.m_ptCentre},
        {cube.m_ptLeft, {cube.m_ptCentre.x, rc.bottom}, cube.m_ptRight, cube.m_ptCentre},
    };
    for (const auto& face : faces) {
      const int x = (face[0].x + face[1].x + face[2].x + face[3].x) / 4;
      const int y = (face[0].y + face[1].y + face[2].y + face[3].y) / 4;
      const COLORREF clr = cube.ImageColorAt(x - rc.left, y - rc.top);
      EXPECT_NE(kWhite, clr);
      EXPECT_EQ(clr, canvas.At(x, y));
    }
    ASSERT_EQ(kWhite, cube.ImageColorAt(0, 0));
    EXPECT_EQ(kBack, canvas.At(rc.left, rc.top));
    // The P handle: black frame, white frame inside it.
    const POINT p = cube.m_pts[rgb_cube_data_t::PT_P];
    EXPECT_EQ(kBlack, canvas.At(p.x - 4, p.y - 4));
    EXPECT_EQ(kWhite, canvas.At(p.x - 3, p.y - 3));
  }
}

TEST(ColorPickerPaintTest, LowColourDisplaysPaintGradientsInFourByFourBlocks) {
  BitsOverride lowColour(8);
  Canvas canvas;
  hsl_basic_hue_data_t basicHue;
  basicHue.SetColorRGB(RGB(0, 0, 0));  // marker in the bottom-left corner
  LayOutAndPaint(basicHue, canvas);
  for (int y = 20; y < basicHue.m_nPlaneHeight - 10; y += 5)
    for (int x = 20; x < basicHue.m_nPlaneWidth; x += 5)
      ASSERT_EQ(basicHue.PlaneColorAt(x & ~3, y & ~3), canvas.At(m + x, m + y)) << x << "," << y;
  const int barY = basicHue.BarRect().top + 2;
  for (int x = 20; x < basicHue.m_nBarWidth - 10; x += 3) {
    if (std::abs(m + x - basicHue.BarMarkerX()) <= 5)
      continue;
    ASSERT_EQ(basicHue.BarColorAt(x & ~3), canvas.At(m + x, barY)) << x;
  }
}

TEST(ColorPickerPaintTest, LowColourWheelBlocksStayInsideTheWheel) {
  BitsOverride lowColour(8);
  Canvas canvas;
  hsl_roller_data_t roller;
  LayOutAndPaint(roller, canvas);
  const int cx = roller.m_nWheelX, cy = roller.m_nWheelY, r = roller.m_nRadius;
  int nInside = 0;
  for (int y = cy - r - 4; y <= cy + r + 4; ++y)
    for (int x = cx - r - 4; x <= cx + r + 4; ++x) {
      if (x < 0 || y < 0 || x >= roller.m_nPlaneWidth || y >= roller.m_nPlaneHeight)
        continue;
      const POINT marker = roller.PlaneMarker();
      if (std::abs(m + x - marker.x) <= 5 && std::abs(m + y - marker.y) <= 5)
        continue;
      const COLORREF clr = canvas.At(m + x, m + y);
      if (!::PtInRegion(roller.m_hWheelRgn, x, y)) {
        ASSERT_EQ(kBack, clr) << x << "," << y << ": outside the wheel";
      } else if ((x & 3) == 0 && (y & 3) == 0 && clr != kBack) {
        // A block's corner pixel shows the wheel colour of that corner.
        EXPECT_EQ(roller.PlaneColorAt(x, y), clr) << x << "," << y;
        ++nInside;
      }
    }
  EXPECT_GT(nInside, 100);
}
