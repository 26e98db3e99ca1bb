#include "uilib/pickers/CExtColorPickerModels.h"

#include <algorithm>
#include <cmath>

#include "uilib/foundation/CExtBitmap.h"

namespace ExtColorPickers {

namespace {

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Floor division for possibly negative numerators.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Smallest position p in 0..span with min(255, p * 255 / span) >= v: the
// first pixel that shows the value v.
int FirstPositionOf(int v, int span) { return (v * span + 254) / 255; }

int ValueAt(int p, int span) { return std::min(255, p * 255 / span); }

}  // namespace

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

POINT hsl_panel_data_t::PlaneMarker() const {
  return {MARGIN + m_nMarkerX, MARGIN + m_nMarkerY};
}

int hsl_panel_data_t::BarMarkerX() const {
  return MARGIN + int(std::lround(m_nBarWidth * m_lightness));
}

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
}

// Rounded, not truncated: the inverse of the drag's division.
void hsl_panel_data_t::SyncMarkerFromHsl() {
  m_nMarkerX = Clamp(int(std::lround(m_nPlaneWidth * m_hue)), 0, m_nPlaneWidth - 1);
  m_nMarkerY = Clamp(m_nPlaneHeight - 1 - int(std::lround(m_nPlaneHeight * m_saturation)), 0,
                     m_nPlaneHeight - 1);
}

// hsl_basic_hue_data_t

COLORREF hsl_basic_hue_data_t::PlaneColorAt(int x, int y) const {
  return CExtBitmap::HlsToRgb(m_hue, double(m_nPlaneHeight - y - 1) / m_nPlaneHeight,
                              double(x) / m_nPlaneWidth);
}

COLORREF hsl_basic_hue_data_t::BarColorAt(int x) const {
  return CExtBitmap::HlsToRgb(double(x) / m_nBarWidth, 0.5, 1.0);
}

// Rounded and counted from the bottom row, the inverse of the drag.
POINT hsl_basic_hue_data_t::PlaneMarker() const {
  const int x = Clamp(int(std::lround(m_nPlaneWidth * m_saturation)), 0, m_nPlaneWidth - 1);
  const int y = Clamp(m_nPlaneHeight - 1 - int(std::lround(m_nPlaneHeight * m_lightness)), 0,
                      m_nPlaneHeight - 1);
  return {MARGIN + x, MARGIN + y};
}

int hsl_basic_hue_data_t::BarMarkerX() const {
  return MARGIN + int(std::lround(m_nBarWidth * m_hue));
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

void hsl_basic_hue_data_t::SyncMarkerFromHsl() {
  const POINT pt = PlaneMarker();
  m_nMarkerX = pt.x - MARGIN;
  m_nMarkerY = pt.y - MARGIN;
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

// The first pixel showing the channel value, so that a drag's position
// maps back onto itself (truncating the product lands a pixel short).
POINT xyz_plain_data_t::PlaneMarker() const {
  int v[3];
  Channels(m_clr, v);
  int u, w;
  PlaneChannels(u, w);
  return {MARGIN + FirstPositionOf(v[u], m_nPlaneWidth),
          MARGIN + FirstPositionOf(v[w], m_nPlaneHeight)};
}

int xyz_plain_data_t::BarMarkerX() const {
  int v[3];
  Channels(m_clr, v);
  return MARGIN + FirstPositionOf(v[AxisChannel()], m_nBarWidth);
}

void xyz_plain_data_t::SyncMarkerFromHsl() {
  const POINT pt = PlaneMarker();
  m_nMarkerX = pt.x - MARGIN;
  m_nMarkerY = pt.y - MARGIN;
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
  m_bPlaneValid = false;
}

}  // namespace ExtColorPickers
