#include "uilib/pickers/CExtColorPickerModels.h"

#include <algorithm>
#include <cmath>

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"

namespace ExtColorPickers {

namespace {

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Floor division for possibly negative numerators.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int ValueAt(int p, int span) { return std::min(255, p * 255 / span); }

int TruncatedPositionOf(int v, int span) { return v * span / 255; }

}  // namespace

bool IsLowColorDisplay() { return CExtPaintManager::GetScreenBitsPerPixel() <= 8; }

// any_picker_data_t

bool any_picker_data_t::RecalcLayout(int cx, int cy, bool) {
  m_cx = cx > 0 ? cx : 1;
  m_cy = cy > 0 ? cy : 1;
  return true;
}

void any_picker_data_t::OnButtonUp(UINT, int, int) { m_nTrackingState = TRACK_NONE; }

void any_picker_data_t::SetCurrentColor(COLORREF clr) { m_clrCurrent = clr; }

void any_picker_data_t::SetColorRGB(COLORREF clr) {
  m_clr = clr;
  CExtBitmap::RgbToHls(clr, &m_hue, &m_saturation, &m_lightness);
}

void any_picker_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  m_hue = hue;
  m_lightness = lightness;
  m_saturation = saturation;
  m_clr = CExtBitmap::HlsToRgb(hue, lightness, saturation);
}

// cell_t

void cell_t::SetHexagon(int x, int y, int c) {
  m_bHexagon = true;
  const int e = c / 2;
  const float l = float(c) * 0.57735026f / 2.0f;
  auto round = [](float v) { return int(std::lround(v)); };
  m_pts[0] = {x - e, round(float(y) - l)};
  m_pts[1] = {x, y - e};
  m_pts[2] = {x + e, round(float(y) - l)};
  m_pts[3] = {x + e, round(float(y) + l) + 1};
  m_pts[4] = {x, y + e + 1};
  m_pts[5] = {x - e, round(float(y) + l) + 1};
  m_rc = {x - e, y - e, x + e + 1, y + e + 2};
}

void cell_t::SetRect(int left, int top, int right, int bottom) {
  m_bHexagon = false;
  m_rc = {left, top, right, bottom};
}

bool cell_t::HitTest(int x, int y) const {
  if (!m_bHexagon) {
    const POINT pt = {x, y};
    return PtInRect(&m_rc, pt) != FALSE;
  }
  HRGN hRgn = CreatePolygonRgn(m_pts, 6, ALTERNATE);
  if (!hRgn)
    return false;
  const bool bHit = PtInRegion(hRgn, x, y) != FALSE;
  DeleteObject(hRgn);
  return bHit;
}

// cell_based_data_t: the honeycomb

bool cell_based_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  const int W = m_cx, H = m_cy;
  if (m_arrCells.size() != HONEYCOMB_CELLS) {
    m_arrCells.assign(HONEYCOMB_CELLS, cell_t());
    keepColors = false;
  }
  const int g = std::min(W / 16 + 2, (H - 10) / 16 + 2);
  const int xc = W / 2, yc = (H - 2 * g - 10) / 2;
  int n = 0;
  m_arrCells[n].SetHexagon(xc, yc, g);
  if (!keepColors)
    m_arrCells[n].m_clr = RGB(255, 255, 255);
  ++n;
  static const double kDirs[6][2] = {{-0.5, 0.8660254}, {-1.0, 0.0}, {-0.5, -0.8660254},
                                     {0.5, -0.8660254},  {1.0, 0.0},  {0.5, 0.8660254}};
  for (int r = 1; r <= 6; ++r) {
    int x = xc + r * g, y = yc;
    for (const auto& dir : kDirs) {
      for (int k = 0; k < r; ++k) {
        cell_t& cell = m_arrCells[n++];
        cell.SetHexagon(x, y, g);
        if (!keepColors) {
          const double angle = std::atan2(double(y - yc), double(x - xc)) * 180.0 / 3.14159265358979;
          cell.m_clr = CExtBitmap::HlsDegreesToRgb(double(int(angle)), (7 - r) / 7.0 + 0.1, 1.0);
        }
        x += int(g * dir[0]);
        y += int(g * dir[1]);
      }
    }
  }
  const int yw = H - g - 5, v = int(g * 0.4347826);
  int x = (W - g / 2 - (15 * g) / 2 - 3 * g) / 2;
  m_arrCells[n].SetHexagon(x, yw, 2 * g);
  if (!keepColors)
    m_arrCells[n].m_clr = RGB(255, 255, 255);
  ++n;
  x += 2 * g;
  for (int j = 1; j <= 15; ++j) {
    cell_t& cell = m_arrCells[n++];
    cell.SetHexagon(x, (j & 1) ? yw - v : yw + v, g);
    if (!keepColors) {
      const int grey = 255 - 15 * j;
      cell.m_clr = RGB(grey, grey, grey);
    }
    x += g / 2;
  }
  m_arrCells[n].SetHexagon(x + (3 * g) / 2 - 1, yw, 2 * g);
  if (!keepColors)
    m_arrCells[n].m_clr = RGB(0, 0, 0);
  return true;
}

void cell_based_data_t::ResetLayout() { m_nTrackingState = TRACK_NONE; }

void cell_based_data_t::OnButtonDown(UINT nFlags, int x, int y) {
  m_nTrackingState = TRACK_CELLS;
  OnTrackMove(nFlags, x, y);
}

void cell_based_data_t::OnTrackMove(UINT, int x, int y) {
  if (m_nTrackingState != TRACK_CELLS)
    return;
  const int i = HitTestCell(x, y);
  if (i >= 0)
    SetColorRGB(m_arrCells[i].m_clr);
}

int cell_based_data_t::HitTestCell(int x, int y) const {
  for (size_t i = 0; i < m_arrCells.size(); ++i)
    if (m_arrCells[i].HitTest(x, y))
      return int(i);
  return -1;
}

std::vector<int> cell_based_data_t::SelectedCells() const {
  std::vector<int> result;
  for (size_t i = 0; i < m_arrCells.size() && result.size() < 2; ++i)
    if (m_arrCells[i].m_clr == m_clr)
      result.push_back(int(i));
  return result;
}

void cell_based_data_t::MixerCellRect(int i, int left, int d, RECT& rc) const {
  const int span = m_cy - 20;
  const int h = std::max(2, span / 256);
  rc.left = left;
  rc.right = left + d;
  rc.top = 10 + FloorDiv(i * span, 256);
  rc.bottom = rc.top + h;
}

void cell_based_data_t::BuildMixerColumn(int first, int left, int d, bool keepColors,
                                         COLORREF (*colorOf)(int)) {
  for (int i = 0; i < 256; ++i) {
    cell_t& cell = m_arrCells[first + i];
    RECT rc;
    MixerCellRect(i, left, d, rc);
    cell.SetRect(rc.left, rc.top, rc.right, rc.bottom);
    if (!keepColors)
      cell.m_clr = colorOf(i);
  }
}

// Mixers

bool grayscale_mixer_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  if (m_arrCells.size() != 256) {
    m_arrCells.assign(256, cell_t());
    keepColors = false;
  }
  const int d = m_cx / 3 - 20;
  BuildMixerColumn(0, m_cx / 2 - d / 2, d, keepColors, [](int i) { return RGB(i, i, i); });
  return true;
}

std::vector<int> grayscale_mixer_data_t::SelectedCells() const {
  const int r = GetRValue(m_clr);
  if (r == GetGValue(m_clr) && r == GetBValue(m_clr))
    return {r};
  return {};
}

bool rgb_mixer_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  if (m_arrCells.size() != 768) {
    m_arrCells.assign(768, cell_t());
    keepColors = false;
  }
  const int d = m_cx / 3 - 20, left = m_cx / 2 - d / 2, step = m_cx / 3;
  BuildMixerColumn(0, left - step, d, keepColors, [](int i) { return RGB(i, 0, 0); });
  BuildMixerColumn(256, left, d, keepColors, [](int i) { return RGB(0, i, 0); });
  BuildMixerColumn(512, left + step, d, keepColors, [](int i) { return RGB(0, 0, i); });
  return true;
}

std::vector<int> rgb_mixer_data_t::SelectedCells() const {
  return {GetRValue(m_clr), 256 + GetGValue(m_clr), 512 + GetBValue(m_clr)};
}

void rgb_mixer_data_t::OnTrackMove(UINT, int x, int y) {
  if (m_nTrackingState != TRACK_CELLS)
    return;
  const int i = HitTestCell(x, y);
  if (i < 0)
    return;
  int v[3] = {GetRValue(m_clr), GetGValue(m_clr), GetBValue(m_clr)};
  v[i / 256] = i % 256;
  SetColorRGB(RGB(v[0], v[1], v[2]));
}

bool cmy_mixer_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  if (m_arrCells.size() != 768) {
    m_arrCells.assign(768, cell_t());
    keepColors = false;
  }
  const int d = m_cx / 3 - 20, left = m_cx / 2 - d / 2, step = m_cx / 3;
  BuildMixerColumn(0, left - step, d, keepColors,
                   [](int i) { return CExtBitmap::InvertColor(RGB(i, 0, 0)); });
  BuildMixerColumn(256, left, d, keepColors,
                   [](int i) { return CExtBitmap::InvertColor(RGB(0, i, 0)); });
  BuildMixerColumn(512, left + step, d, keepColors,
                   [](int i) { return CExtBitmap::InvertColor(RGB(0, 0, i)); });
  return true;
}

std::vector<int> cmy_mixer_data_t::SelectedCells() const {
  const COLORREF cmy = CExtBitmap::InvertColor(m_clr);
  return {GetRValue(cmy), 256 + GetGValue(cmy), 512 + GetBValue(cmy)};
}

void cmy_mixer_data_t::OnTrackMove(UINT, int x, int y) {
  if (m_nTrackingState != TRACK_CELLS)
    return;
  const int i = HitTestCell(x, y);
  if (i < 0)
    return;
  const COLORREF cmy = CExtBitmap::InvertColor(m_clr);
  int v[3] = {GetRValue(cmy), GetGValue(cmy), GetBValue(cmy)};
  v[i / 256] = i % 256;
  SetColorRGB(CExtBitmap::InvertColor(RGB(v[0], v[1], v[2])));
}

// Comparison

bool diff_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  if (m_arrCells.size() != 2) {
    m_arrCells.assign(2, cell_t());
    keepColors = false;
  }
  const int half = m_cy / 2;
  m_arrCells[0].SetRect(0, 0, m_cx, half);
  m_arrCells[1].SetRect(0, half, m_cx, 2 * half);
  if (!keepColors)
    Recolor();
  return true;
}

std::vector<int> diff_data_t::SelectedCells() const { return {}; }

void diff_data_t::Recolor() {
  if (m_arrCells.size() != 2)
    return;
  m_arrCells[0].m_clr = m_clr;
  m_arrCells[1].m_clr = m_clrCurrent;
}

void diff_data_t::SetColorRGB(COLORREF clr) {
  grayscale_mixer_data_t::SetColorRGB(clr);
  Recolor();
}

void diff_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  grayscale_mixer_data_t::SetColorHSL(hue, lightness, saturation);
  Recolor();
}

// hsl_panel_data_t: the family's layout and input, and the HSL mixer

bool hsl_panel_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  ResetLayout();
  const int m = MARGIN, b = BAR_HEIGHT;
  m_nPlaneWidth = m_nBarWidth = std::max(1, m_cx - 2 * m);
  m_nPlaneHeight = std::max(1, m_cy - 3 * m - b);
  m_nBarHeight = b;
  m_cx = m_nPlaneWidth;
  m_cy = std::max(1, m_cy - 3 * m);
  m_bImagesExist = true;
  m_bPlaneValid = m_bBarValid = true;
  SyncMarkerFromHsl();
  return true;
}

void hsl_panel_data_t::ResetLayout() {
  m_imagePlane.Drop();
  m_imageBar.Drop();
  m_bImagesExist = false;
  m_bPlaneValid = m_bBarValid = false;
  m_nTrackingState = TRACK_NONE;
}

void hsl_panel_data_t::OnButtonDown(UINT nFlags, int x, int y) {
  if (!m_bImagesExist)
    return;
  m_nTrackingState = (y - 2 * MARGIN > m_nPlaneHeight) ? TRACK_BAR : TRACK_PLANE;
  OnTrackMove(nFlags | MK_LBUTTON, x, y);
}

void hsl_panel_data_t::OnTrackMove(UINT nFlags, int x, int y) {
  if (m_nTrackingState == TRACK_NONE || !(nFlags & MK_LBUTTON) || !m_bImagesExist)
    return;
  if (m_nTrackingState == TRACK_PLANE) {
    int px = Clamp(x - MARGIN, 0, PlaneLimitX());
    int py = Clamp(y - MARGIN, 0, PlaneLimitY());
    if (nFlags & MK_CONTROL)
      px = m_nMarkerX;
    if (nFlags & MK_SHIFT)
      py = m_nMarkerY;
    OnPlaneDrag(px, py);
  } else if (m_nTrackingState == TRACK_BAR) {
    OnBarDrag(Clamp(x - MARGIN, 0, m_nBarWidth));
  }
}

// A colour equal to the model's own keeps hue, saturation and lightness:
// deriving them again from the 8-bit channels would move the marker.
void hsl_panel_data_t::SetColorRGB(COLORREF clr) {
  if (clr == m_clr)
    return;
  any_picker_data_t::SetColorRGB(clr);
  SyncMarkerFromHsl();
  m_bBarValid = false;
}

void hsl_panel_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  any_picker_data_t::SetColorHSL(hue, lightness, saturation);
  SyncMarkerFromHsl();
  m_bBarValid = false;
}

// Rows count saturation from the bottom row's 0 so that a drag picks the
// pixel under the cursor and the marker maps back onto that same pixel.
COLORREF hsl_panel_data_t::PlaneColorAt(int x, int y) const {
  return CExtBitmap::HlsToRgb(double(x) / m_nPlaneWidth, 0.5,
                              double(m_nPlaneHeight - y - 1) / m_nPlaneHeight);
}

COLORREF hsl_panel_data_t::BarColorAt(int x) const {
  return CExtBitmap::HlsToRgb(m_hue, double(x) / m_nBarWidth, m_saturation);
}

POINT hsl_panel_data_t::PlaneMarker() const { return {MARGIN + m_nMarkerX, MARGIN + m_nMarkerY}; }

// The markers stand where the last press put them, or where the colour as
// set places them: a press keeps its pixel, which the colour's truncated
// position can miss by one.
int hsl_panel_data_t::BarMarkerX() const { return MARGIN + m_nBarMarkerX; }

RECT hsl_panel_data_t::PlaneRect() const {
  return {MARGIN, MARGIN, MARGIN + m_nPlaneWidth, MARGIN + m_nPlaneHeight};
}

RECT hsl_panel_data_t::BarRect() const {
  const int top = m_nPlaneHeight + 2 * MARGIN;
  return {MARGIN, top, MARGIN + m_nBarWidth, top + m_nBarHeight};
}

// Saturation uses the same row rule as the plane image (one row lower
// than a plain (height - y) / height would give).
void hsl_panel_data_t::OnPlaneDrag(int px, int py) {
  m_hue = double(px) / m_nPlaneWidth;
  m_saturation = double(m_nPlaneHeight - py - 1) / m_nPlaneHeight;
  m_clr = CExtBitmap::HlsToRgb(m_hue, m_lightness, m_saturation);
  m_nMarkerX = px;
  m_nMarkerY = py;
  m_bBarValid = false;
}

void hsl_panel_data_t::OnBarDrag(int bx) {
  m_lightness = double(bx) / m_nBarWidth;
  m_clr = CExtBitmap::HlsToRgb(m_hue, m_lightness, m_saturation);
  m_nBarMarkerX = bx;
}

// Truncated shares: hue across, saturation up from the bottom row,
// lightness along the bar.
void hsl_panel_data_t::SyncMarkerFromHsl() {
  m_nMarkerX = int(m_nPlaneWidth * m_hue);
  m_nMarkerY = m_nPlaneHeight - int(m_nPlaneHeight * m_saturation) - 1;
  m_nBarMarkerX = int(m_nBarWidth * m_lightness);
}

// hsl_basic_hue_data_t

COLORREF hsl_basic_hue_data_t::PlaneColorAt(int x, int y) const {
  return CExtBitmap::HlsToRgb(m_hue, double(m_nPlaneHeight - y - 1) / m_nPlaneHeight,
                              double(x) / m_nPlaneWidth);
}

COLORREF hsl_basic_hue_data_t::BarColorAt(int x) const {
  return CExtBitmap::HlsToRgb(double(x) / m_nBarWidth, 0.5, 1.0);
}

void hsl_basic_hue_data_t::SetColorRGB(COLORREF clr) {
  if (clr == m_clr)
    return;  // keeps hue, saturation and lightness (see the panel's rule)
  any_picker_data_t::SetColorRGB(clr);
  SyncMarkerFromHsl();
  m_bPlaneValid = false;
}

void hsl_basic_hue_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  any_picker_data_t::SetColorHSL(hue, lightness, saturation);
  SyncMarkerFromHsl();
  m_bPlaneValid = false;
}

// Truncated shares: saturation across, lightness up from below the bottom
// row, hue along the bar.
void hsl_basic_hue_data_t::SyncMarkerFromHsl() {
  m_nMarkerX = int(m_nPlaneWidth * m_saturation);
  m_nMarkerY = m_nPlaneHeight - int(m_nPlaneHeight * m_lightness);
  m_nBarMarkerX = int(m_nBarWidth * m_hue);
}

// Lightness uses the same row rule as the plane image.
void hsl_basic_hue_data_t::OnPlaneDrag(int px, int py) {
  if (!m_bImagesExist)
    return;
  m_lightness = double(m_nPlaneHeight - py - 1) / m_nPlaneHeight;
  m_saturation = double(px) / m_nPlaneWidth;
  m_clr = CExtBitmap::HlsToRgb(m_hue, m_lightness, m_saturation);
  m_nMarkerX = px;
  m_nMarkerY = py;
}

void hsl_basic_hue_data_t::OnBarDrag(int bx) {
  if (!m_bImagesExist)
    return;
  m_hue = double(bx) / m_nBarWidth;
  m_clr = CExtBitmap::HlsToRgb(m_hue, m_lightness, m_saturation);
  m_nBarMarkerX = bx;
  m_bPlaneValid = false;
}

// xyz_plain_data_t

void xyz_plain_data_t::Channels(COLORREF clr, int v[3]) const {
  if (IsCmy())
    clr = CExtBitmap::InvertColor(clr);
  v[0] = GetRValue(clr);
  v[1] = GetGValue(clr);
  v[2] = GetBValue(clr);
}

COLORREF xyz_plain_data_t::FromChannels(const int v[3]) const {
  const COLORREF clr = RGB(v[0], v[1], v[2]);
  return IsCmy() ? CExtBitmap::InvertColor(clr) : clr;
}

void xyz_plain_data_t::PlaneChannels(int& u, int& w) const {
  const int a = AxisChannel();
  u = a == 0 ? 1 : 0;
  w = a == 2 ? 1 : 2;
}

COLORREF xyz_plain_data_t::PlaneColorAt(int x, int y) const {
  int v[3];
  Channels(m_clr, v);
  int u, w;
  PlaneChannels(u, w);
  v[u] = ValueAt(x, m_nPlaneWidth);
  v[w] = ValueAt(y, m_nPlaneHeight);
  return FromChannels(v);
}

COLORREF xyz_plain_data_t::BarColorAt(int x) const {
  int v[3] = {0, 0, 0};
  v[AxisChannel()] = ValueAt(x, m_nBarWidth);
  return FromChannels(v);
}

// Each marker at the truncated share of its channel, the channels taken
// from the colour as set (not from hue, saturation and lightness).
void xyz_plain_data_t::SyncMarkerFromHsl() {
  int v[3];
  Channels(m_clr, v);
  int u, w;
  PlaneChannels(u, w);
  m_nMarkerX = TruncatedPositionOf(v[u], m_nPlaneWidth);
  m_nMarkerY = TruncatedPositionOf(v[w], m_nPlaneHeight);
  m_nBarMarkerX = TruncatedPositionOf(v[AxisChannel()], m_nBarWidth);
}

void xyz_plain_data_t::SetColorRGB(COLORREF clr) {
  if (clr == m_clr)
    return;  // keeps hue, saturation and lightness (see the panel's rule)
  any_picker_data_t::SetColorRGB(clr);
  SyncMarkerFromHsl();
  m_bPlaneValid = false;
}

void xyz_plain_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  any_picker_data_t::SetColorHSL(hue, lightness, saturation);
  SyncMarkerFromHsl();
  m_bPlaneValid = false;
}

void xyz_plain_data_t::OnPlaneDrag(int px, int py) {
  if (!m_bImagesExist)
    return;
  any_picker_data_t::SetColorRGB(PlaneColorAt(px, py));
  m_nMarkerX = px;
  m_nMarkerY = py;
}

void xyz_plain_data_t::OnBarDrag(int bx) {
  if (!m_bImagesExist)
    return;
  int v[3];
  Channels(m_clr, v);
  v[AxisChannel()] = ValueAt(bx, m_nBarWidth);
  any_picker_data_t::SetColorRGB(FromChannels(v));
  m_nBarMarkerX = bx;
  m_bPlaneValid = false;
}

// hsl_roller_data_t

namespace {
const double kTwoPi = 6.283185307179586;
}

hsl_roller_data_t::~hsl_roller_data_t() { DropRegions(); }

void hsl_roller_data_t::DropRegions() {
  if (m_hWheelRgn)
    DeleteObject(m_hWheelRgn);
  if (m_hGrabRgn)
    DeleteObject(m_hGrabRgn);
  m_hWheelRgn = m_hGrabRgn = nullptr;
}

bool hsl_roller_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  hsl_panel_data_t::RecalcLayout(cx, cy, keepColors);
  m_nWheelX = m_nPlaneWidth / 2;
  m_nWheelY = m_nPlaneHeight / 2;
  m_nRadius = std::max(1, (std::min(m_nPlaneWidth, m_nPlaneHeight) - MARGIN) / 2);
  const int r = m_nRadius, g = r + GRAB_EXTRA;
  m_hWheelRgn = CreateEllipticRgn(m_nWheelX - r, m_nWheelY - r, m_nWheelX + r, m_nWheelY + r);
  m_hGrabRgn = CreateEllipticRgn(m_nWheelX - g, m_nWheelY - g, m_nWheelX + g, m_nWheelY + g);
  return true;
}

void hsl_roller_data_t::ResetLayout() {
  hsl_panel_data_t::ResetLayout();
  DropRegions();
}

COLORREF hsl_roller_data_t::PlaneColorAt(int x, int y) const {
  const int dx = m_nWheelX - x, dy = m_nWheelY - y;
  const double d2 = double(dx) * dx + double(dy) * dy, r2 = double(m_nRadius) * m_nRadius;
  if (d2 > r2)
    return RGB(255, 255, 255);
  return CExtBitmap::HlsToRgb(std::atan2(double(dy), double(dx)) / kTwoPi, 0.5, d2 / r2);
}

POINT hsl_roller_data_t::PlaneMarker() const {
  const double rho = std::sqrt(m_saturation) * m_nRadius;
  return {m_nWheelX + MARGIN - int(rho * std::cos(kTwoPi * m_hue)),
          m_nWheelY + MARGIN - int(rho * std::sin(kTwoPi * m_hue))};
}

void hsl_roller_data_t::OnButtonDown(UINT nFlags, int x, int y) {
  if (!m_bImagesExist || !m_hGrabRgn)
    return;
  m_nTrackingState = TRACK_NONE;
  if (PtInRegion(m_hGrabRgn, x - MARGIN, y - MARGIN))
    m_nTrackingState = TRACK_PLANE;
  else if (y - 2 * MARGIN > m_nPlaneHeight)
    m_nTrackingState = TRACK_BAR;
  if (m_nTrackingState != TRACK_NONE)
    OnTrackMove(nFlags | MK_LBUTTON, x, y);
}

void hsl_roller_data_t::OnTrackMove(UINT nFlags, int x, int y) {
  if (m_nTrackingState != TRACK_PLANE || !m_hGrabRgn) {
    hsl_panel_data_t::OnTrackMove(nFlags, x, y);
    return;
  }
  const int ix = x - MARGIN, iy = y - MARGIN;
  if (!PtInRegion(m_hGrabRgn, ix, iy))
    return;
  const int dx = m_nWheelX - ix, dy = m_nWheelY - iy;
  const double d2 = double(dx) * dx + double(dy) * dy, r2 = double(m_nRadius) * m_nRadius;
  const double hue = std::atan2(double(dy), double(dx)) / kTwoPi;
  const double saturation = int(std::sqrt(d2)) > m_nRadius ? 1.0 : d2 / r2;
  m_clr = CExtBitmap::HlsToRgb(hue, m_lightness, saturation);
  double unusedLightness;
  CExtBitmap::RgbToHls(m_clr, &m_hue, &m_saturation, &unusedLightness);
  m_bBarValid = false;
}

void hsl_roller_data_t::SetColorRGB(COLORREF clr) {
  if (clr == m_clr)
    return;  // keeps hue, saturation and lightness (see the panel's rule)
  any_picker_data_t::SetColorRGB(clr);
  SyncMarkerFromHsl();  // the bar's marker; the wheel's follows hue and saturation
  m_bBarValid = false;
}

void hsl_roller_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  any_picker_data_t::SetColorHSL(hue, lightness, saturation);
  SyncMarkerFromHsl();
  m_bBarValid = false;
}

// rgb_cube_data_t

bool rgb_cube_data_t::RecalcLayout(int cx, int cy, bool keepColors) {
  any_picker_data_t::RecalcLayout(cx, cy, keepColors);
  ResetLayout();
  LayOut();
  return true;
}

void rgb_cube_data_t::ResetLayout() {
  m_bImageValid = false;
  m_image.clear();
  m_imageFaces.Drop();
  m_nTrackingState = TRACK_NONE;
}

void rgb_cube_data_t::LayOut() {
  RECT rc = {INSET, INSET, m_cx - INSET, m_cy - INSET};
  const int w0 = rc.right - rc.left, h0 = rc.bottom - rc.top;
  if (w0 > h0) {
    rc.left += (w0 - h0) / 2;
    rc.right -= (w0 - h0) / 2;
  } else if (h0 > w0) {
    rc.top += (h0 - w0) / 2;
    rc.bottom -= (h0 - w0) / 2;
  }
  if ((rc.right - rc.left) % 4 != 0)
    rc.right -= 3;
  if ((rc.bottom - rc.top) % 4 != 0)
    rc.bottom -= 3;
  m_rcSquare = rc;
  const int h = rc.bottom - rc.top;
  m_ptCentre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  m_ptTop = {m_ptCentre.x, rc.top};
  m_ptLeft = {rc.left, rc.bottom - h / 4};
  m_ptRight = {rc.right, rc.bottom - h / 4};
  RenderImage();
  RecalcMarkers();
}

COLORREF rgb_cube_data_t::FromChannels(int p, int q, int t) const {
  const COLORREF clr = RGB(p, q, t);
  return IsCmy() ? CExtBitmap::InvertColor(clr) : clr;
}

void rgb_cube_data_t::Channels(int v[3]) const {
  const COLORREF clr = IsCmy() ? CExtBitmap::InvertColor(m_clr) : m_clr;
  v[0] = GetRValue(clr);
  v[1] = GetGValue(clr);
  v[2] = GetBValue(clr);
}

void rgb_cube_data_t::RenderImage() {
  const int w = std::max(1, int(m_rcSquare.right - m_rcSquare.left));
  const int h = std::max(1, int(m_rcSquare.bottom - m_rcSquare.top));
  m_image.assign(size_t(w) * h, RGB(255, 255, 255));
  m_bImageValid = true;
  const int n = (m_rcSquare.bottom - m_rcSquare.top) / 2;
  if (n <= 0)
    return;
  const int x0 = w / 2, y0 = h / 2;
  // Low-colour displays get every point as a 4 x 4 block.
  const int block = IsLowColorDisplay() ? 4 : 1;
  auto put = [&](int x, int y, COLORREF clr) {
    for (int by = y; by < y + block; ++by)
      for (int bx = x; bx < x + block; ++bx)
        if (bx >= 0 && by >= 0 && bx < w && by < h)
          m_image[size_t(by) * w + bx] = clr;
  };
  for (int i = 0; i <= n; ++i) {
    const int vi = i * 255 / n;
    for (int k = 0; k <= n; ++k) {
      const int vk = k * 255 / n;
      put(x0 - 1 - k, y0 + k / 2 - i, FromChannels(vi, vk, 0));
      put(x0 + k, y0 + k / 2 - i, FromChannels(vi, 0, vk));
      const COLORREF bottom = FromChannels(0, vk, vi);
      put(x0 - k + i, y0 + k / 2 + i / 2, bottom);
      put(x0 - k + i - 1, y0 + k / 2 + i / 2, bottom);
    }
  }
}

COLORREF rgb_cube_data_t::ImageColorAt(int x, int y) const {
  const int w = m_rcSquare.right - m_rcSquare.left, h = m_rcSquare.bottom - m_rcSquare.top;
  if (x < 0 || y < 0 || x >= w || y >= h || m_image.size() != size_t(w) * h)
    return RGB(255, 255, 255);
  return m_image[size_t(y) * w + x];
}

void rgb_cube_data_t::RecalcMarkers() {
  const int n = (m_rcSquare.bottom - m_rcSquare.top) / 2;
  int v[3];
  Channels(v);
  const POINT offP = {0, -(v[0] * n / 255)};
  const POINT offQ = {-(v[1] * n / 255), v[1] * n / 510};
  const POINT offT = {v[2] * n / 255, v[2] * n / 510};
  auto at = [&](bool p, bool q, bool t) {
    POINT pt = m_ptCentre;
    if (p) { pt.x += offP.x; pt.y += offP.y; }
    if (q) { pt.x += offQ.x; pt.y += offQ.y; }
    if (t) { pt.x += offT.x; pt.y += offT.y; }
    return pt;
  };
  m_pts[PT_P] = at(true, false, false);
  m_pts[PT_Q] = at(false, true, false);
  m_pts[PT_T] = at(false, false, true);
  m_pts[PT_PQ] = at(true, true, false);
  m_pts[PT_PT] = at(true, false, true);
  m_pts[PT_QT] = at(false, true, true);
  m_pts[PT_PQT] = at(true, true, true);
}

bool rgb_cube_data_t::FaceContains(const POINT (&face)[4], int x, int y) const {
  HRGN hRgn = CreatePolygonRgn(face, 4, ALTERNATE);
  if (!hRgn)
    return false;
  const bool bIn = PtInRegion(hRgn, x, y) != FALSE;
  DeleteObject(hRgn);
  return bIn;
}

void rgb_cube_data_t::OnButtonDown(UINT nFlags, int x, int y) {
  m_nTrackingState = TRACK_NONE;
  if (!m_bImageValid)
    return;
  auto grabs = [&](const POINT& pt) {
    return std::abs(x - pt.x) <= HANDLE_HALF && std::abs(y - pt.y) <= HANDLE_HALF;
  };
  if (grabs(m_pts[PT_P]))
    m_nTrackingState = TRACK_P;
  else if (grabs(m_pts[PT_Q]))
    m_nTrackingState = TRACK_Q;
  else if (grabs(m_pts[PT_T]))
    m_nTrackingState = TRACK_T;
  if (m_nTrackingState != TRACK_NONE) {
    OnTrackMove(nFlags, x, y);
    return;
  }
  // Low-colour displays show the faces in coarse blocks: no face picking.
  if (IsLowColorDisplay())
    return;
  const RECT& rc = m_rcSquare;
  const int h = rc.bottom - rc.top;
  const POINT faces[3][4] = {
      {m_ptLeft, {rc.left, rc.top + h / 4}, m_ptTop, m_ptCentre},
      {m_ptRight, {rc.right, rc.top + h / 4}, m_ptTop, m_ptCentre},
      {m_ptLeft, {m_ptCentre.x, rc.bottom}, m_ptRight, m_ptCentre},
  };
  for (int face = 0; face < 3; ++face) {
    if (!FaceContains(faces[face], x, y))
      continue;
    const COLORREF clr = ImageColorAt(x - rc.left, y - rc.top);
    if (clr == RGB(255, 255, 255))
      return;
    int v[3] = {GetRValue(clr), GetGValue(clr), GetBValue(clr)};
    if (nFlags & MK_CONTROL) {
      // Blue, green and red in that order of faces, for both cubes.
      const int kept = 2 - face;
      const int current[3] = {GetRValue(m_clr), GetGValue(m_clr), GetBValue(m_clr)};
      v[kept] = current[kept];
    }
    SetColorRGB(RGB(v[0], v[1], v[2]));
    return;
  }
}

void rgb_cube_data_t::OnTrackMove(UINT, int x, int y) {
  int channel, value;
  const POINT& c = m_ptCentre;
  switch (m_nTrackingState) {
    case TRACK_P:
      if (m_ptTop.y == c.y)
        return;
      channel = 0;
      value = (Clamp(y, m_ptTop.y, c.y) - c.y) * 255 / (m_ptTop.y - c.y);
      break;
    case TRACK_Q:
      if (m_ptLeft.x == c.x)
        return;
      channel = 1;
      value = (Clamp(x, m_ptLeft.x, c.x) - c.x) * 255 / (m_ptLeft.x - c.x);
      break;
    case TRACK_T:
      if (m_ptRight.x == c.x)
        return;
      channel = 2;
      value = (c.x - Clamp(x, c.x, m_ptRight.x)) * 255 / (c.x - m_ptRight.x);
      break;
    default:
      return;
  }
  int v[3];
  Channels(v);
  if (v[channel] == value)
    return;
  v[channel] = value;
  any_picker_data_t::SetColorRGB(FromChannels(v[0], v[1], v[2]));
  RecalcMarkers();
}

void rgb_cube_data_t::SetColorRGB(COLORREF clr) {
  any_picker_data_t::SetColorRGB(clr);
  RecalcMarkers();
}

void rgb_cube_data_t::SetColorHSL(double hue, double lightness, double saturation) {
  any_picker_data_t::SetColorHSL(hue, lightness, saturation);
  RecalcMarkers();
}

}  // namespace ExtColorPickers
