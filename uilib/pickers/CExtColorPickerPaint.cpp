// Painting of the colour control's picker models: the cached pictures
// (gradients, wheel, cube faces) are rendered pixel by pixel once and only
// copied on paint; cells, markers, lines and handles are drawn each time.

#include <algorithm>
#include <cmath>

#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtColorPickerModels.h"

namespace ExtColorPickers {

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const int kPlaneMarker = 6;

HPALETTE PaletteHandle(CPalette* pPalette) {
  return pPalette != nullptr ? HPALETTE(pPalette->GetSafeHandle()) : nullptr;
}

// Selects and realises the palette in a DC for the scope; a null palette
// selects nothing.
class PaletteSelection {
 public:
  PaletteSelection(HDC hDC, HPALETTE hPalette) : m_hDC(hDC) {
    if (hPalette != nullptr) {
      m_hOld = ::SelectPalette(hDC, hPalette, FALSE);
      ::RealizePalette(hDC);
    }
  }
  ~PaletteSelection() {
    if (m_hOld != nullptr)
      ::SelectPalette(m_hDC, m_hOld, FALSE);
  }
  PaletteSelection(const PaletteSelection&) = delete;
  PaletteSelection& operator=(const PaletteSelection&) = delete;

 private:
  HDC m_hDC;
  HPALETTE m_hOld = nullptr;
};

void FrameBox(HDC hDC, int left, int top, int right, int bottom, int nStock) {
  const RECT rc = {left, top, right, bottom};
  ::FrameRect(hDC, &rc, HBRUSH(::GetStockObject(nStock)));
}

// A w x h rectangle centred at (x, y): a white frame on it and a black
// frame one pixel outside it.
void DrawMarker(HDC hDC, int x, int y, int w, int h) {
  const int left = x - w / 2, top = y - h / 2;
  FrameBox(hDC, left, top, left + w, top + h, WHITE_BRUSH);
  FrameBox(hDC, left - 1, top - 1, left + w + 1, top + h + 1, BLACK_BRUSH);
}

void FillSolid(HDC hDC, const RECT& rc, COLORREF clr, bool bPalette) {
  if (bPalette) {
    // Palette devices match a brush's colour against the realised palette.
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
    return;
  }
  const COLORREF clrOld = ::SetBkColor(hDC, clr);
  ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
  ::SetBkColor(hDC, clrOld);
}

DWORD ToPixel(COLORREF clr) {
  return (DWORD(GetRValue(clr)) << 16) | (DWORD(GetGValue(clr)) << 8) | GetBValue(clr);
}

}  // namespace

// picker_image_t

bool picker_image_t::Create(int cx, int cy, COLORREF clrFill) {
  Drop();
  cx = std::max(1, cx);
  cy = std::max(1, cy);
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  m_hDC = ::CreateCompatibleDC(nullptr);
  if (m_hDC == nullptr)
    return false;
  m_hBitmap = ::CreateDIBSection(m_hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (m_hBitmap == nullptr || pBits == nullptr) {
    Drop();
    return false;
  }
  m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
  m_pBits = static_cast<DWORD*>(pBits);
  m_cx = cx;
  m_cy = cy;
  std::fill(m_pBits, m_pBits + size_t(cx) * cy, ToPixel(clrFill));
  return true;
}

void picker_image_t::Drop() {
  if (m_hDC != nullptr && m_hOldBitmap != nullptr)
    ::SelectObject(m_hDC, m_hOldBitmap);
  if (m_hBitmap != nullptr)
    ::DeleteObject(m_hBitmap);
  if (m_hDC != nullptr)
    ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  m_hBitmap = nullptr;
  m_hOldBitmap = nullptr;
  m_pBits = nullptr;
  m_cx = m_cy = 0;
}

void picker_image_t::SetPixel(int x, int y, COLORREF clr) {
  if (m_pBits != nullptr && x >= 0 && y >= 0 && x < m_cx && y < m_cy)
    m_pBits[size_t(y) * m_cx + x] = ToPixel(clr);
}

void picker_image_t::FillBlock(int x, int y, int cx, int cy, COLORREF clr) {
  if (m_pBits == nullptr)
    return;
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(m_cx, x + cx), bottom = std::min(m_cy, y + cy);
  const DWORD px = ToPixel(clr);
  for (int row = top; row < bottom; ++row)
    std::fill(m_pBits + size_t(row) * m_cx + left, m_pBits + size_t(row) * m_cx + right, px);
}

COLORREF picker_image_t::GetPixel(int x, int y) const {
  if (m_pBits == nullptr || x < 0 || y < 0 || x >= m_cx || y >= m_cy)
    return CLR_INVALID;
  ::GdiFlush();
  const DWORD px = m_pBits[size_t(y) * m_cx + x];
  return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

// any_picker_data_t

bool any_picker_data_t::RecalcLayout(CDC* /*pDC*/, CPalette* pPalette, int cx, int cy,
                                     bool keepColors) {
  const bool bResult = RecalcLayout(cx, cy, keepColors);
  RenderImages(PaletteHandle(pPalette));
  return bResult;
}

// cell_t

void cell_t::Draw(HDC hDC, bool bSelected, bool bPalette) const {
  if (!m_bHexagon && !bSelected) {
    FillSolid(hDC, m_rc, m_clr, bPalette);
    return;
  }
  const int nSaved = ::SaveDC(hDC);
  ::SetBkMode(hDC, TRANSPARENT);
  HBRUSH hBrush = ::CreateSolidBrush(m_clr);
  HPEN hPen = ::CreatePen(PS_SOLID, 0, m_clr);
  ::SelectObject(hDC, hBrush);
  ::SelectObject(hDC, hPen);
  if (m_bHexagon && !bSelected) {
    ::Polygon(hDC, m_pts, 6);
  } else if (m_bHexagon) {
    static const POINT kGrow[6] = {{-2, -1}, {0, -2}, {2, -1}, {2, 1}, {0, 2}, {-2, 1}};
    POINT big[6];
    for (int i = 0; i < 6; ++i)
      big[i] = {m_pts[i].x + kGrow[i].x, m_pts[i].y + kGrow[i].y};
    ::SelectObject(hDC, ::GetStockObject(WHITE_BRUSH));
    ::Polygon(hDC, big, 6);
    ::SelectObject(hDC, hBrush);
    ::Polygon(hDC, m_pts, 6);
    HBRUSH hWhite = HBRUSH(::GetStockObject(WHITE_BRUSH));
    HBRUSH hBlack = HBRUSH(::GetStockObject(BLACK_BRUSH));
    if (HRGN hBig = ::CreatePolygonRgn(big, 6, ALTERNATE)) {
      ::FrameRgn(hDC, hBig, hWhite, 3, 3);
      ::FrameRgn(hDC, hBig, hBlack, 1, 1);
      ::DeleteObject(hBig);
    }
    if (HRGN hCell = ::CreatePolygonRgn(m_pts, 6, ALTERNATE)) {
      ::FrameRgn(hDC, hCell, hBlack, 1, 1);
      ::DeleteObject(hCell);
    }
  } else {
    RECT rc = m_rc;
    ::InflateRect(&rc, 3, 3);
    FillSolid(hDC, rc, kBlack, bPalette);
    ::InflateRect(&rc, -1, -1);
    FillSolid(hDC, rc, kWhite, bPalette);
    ::InflateRect(&rc, -1, -1);
    FillSolid(hDC, rc, kBlack, bPalette);
    FillSolid(hDC, m_rc, m_clr, bPalette);
  }
  ::RestoreDC(hDC, nSaved);
  ::DeleteObject(hPen);
  ::DeleteObject(hBrush);
}

// cell_based_data_t

void cell_based_data_t::Paint(CDC* pDC, CPalette* pPalette) {
  if (pDC == nullptr)
    return;
  const HDC hDC = pDC->GetSafeHdc();
  const HPALETTE hPalette = PaletteHandle(pPalette);
  PaletteSelection palette(hDC, hPalette);
  const bool bPalette = hPalette != nullptr;
  for (const cell_t& cell : m_arrCells)
    cell.Draw(hDC, false, bPalette);
  for (int i : SelectedCells())
    if (i >= 0 && size_t(i) < m_arrCells.size())
      m_arrCells[size_t(i)].Draw(hDC, true, bPalette);
}

// hsl_panel_data_t

void hsl_panel_data_t::RenderImages(HPALETTE hPalette) {
  RenderPlaneBitmap(hPalette);
  RenderBarBitmap(hPalette);
  m_bImagesExist = true;
}

void hsl_panel_data_t::RenderBarBitmap(HPALETTE hPalette) {
  if (m_bBarValid && m_imageBar.Exists())
    return;
  if (!m_imageBar.Create(m_nBarWidth, m_nBarHeight, kWhite))
    return;
  PaletteSelection palette(m_imageBar.GetDC(), hPalette);
  // Low-colour displays: one colour per 4 columns.
  const int step = IsLowColorDisplay() ? 4 : 1;
  for (int x = 0; x < m_nBarWidth; x += step)
    m_imageBar.FillBlock(x, 0, step, m_nBarHeight, BarColorAt(x));
  m_bBarValid = true;
}

void hsl_panel_data_t::RenderPlaneBitmap(HPALETTE hPalette) {
  if (m_bPlaneValid && m_imagePlane.Exists())
    return;
  if (!m_imagePlane.Create(m_nPlaneWidth, m_nPlaneHeight, kWhite))
    return;
  PaletteSelection palette(m_imagePlane.GetDC(), hPalette);
  if (!IsLowColorDisplay()) {
    for (int y = 0; y < m_nPlaneHeight; ++y)
      for (int x = 0; x < m_nPlaneWidth; ++x)
        m_imagePlane.SetPixel(x, y, PlaneColorAt(x, y));
  } else if (LowColorBlockPerPixel()) {
    for (int y = 0; y < m_nPlaneHeight; ++y)
      for (int x = 0; x < m_nPlaneWidth; ++x)
        m_imagePlane.FillBlock(x - 2, y - 2, 4, 4, PlaneColorAt(x, y));
  } else {
    for (int y = 0; y < m_nPlaneHeight; y += 4)
      for (int x = 0; x < m_nPlaneWidth; x += 4)
        m_imagePlane.FillBlock(x, y, 4, 4, PlaneColorAt(x, y));
  }
  m_bPlaneValid = true;
}

void hsl_panel_data_t::PaintBarMarker(HDC hDC) const {
  DrawMarker(hDC, BarMarkerX(), m_nPlaneHeight + m_nBarHeight / 2 + 2 * MARGIN, kPlaneMarker,
             m_nBarHeight);
}

void hsl_panel_data_t::Paint(CDC* pDC, CPalette* pPalette) {
  if (pDC == nullptr)
    return;
  const HDC hDC = pDC->GetSafeHdc();
  const HPALETTE hPalette = PaletteHandle(pPalette);
  PaletteSelection palette(hDC, hPalette);
  RenderImages(hPalette);
  PaintPlane(hDC);
  const RECT rcBar = BarRect();
  if (m_imageBar.Exists())
    ::BitBlt(hDC, rcBar.left, rcBar.top, m_imageBar.Width(), m_imageBar.Height(),
             m_imageBar.GetDC(), 0, 0, SRCCOPY);
  const POINT pt = PlaneMarker();
  DrawMarker(hDC, pt.x, pt.y, kPlaneMarker, kPlaneMarker);
  PaintBarMarker(hDC);
}

void hsl_panel_data_t::PaintPlane(HDC hDC) {
  if (!m_imagePlane.Exists())
    return;
  const RECT rcPlane = PlaneRect();
  ::BitBlt(hDC, rcPlane.left, rcPlane.top, m_imagePlane.Width(), m_imagePlane.Height(),
           m_imagePlane.GetDC(), 0, 0, SRCCOPY);
}

// hsl_roller_data_t

void hsl_roller_data_t::RenderPlaneBitmap(HPALETTE hPalette) {
  if (m_bPlaneValid && m_imagePlane.Exists())
    return;
  if (!m_imagePlane.Create(m_nPlaneWidth, m_nPlaneHeight, kWhite))
    return;
  PaletteSelection palette(m_imagePlane.GetDC(), hPalette);
  const int r = m_nRadius;
  const int left = std::max(0, m_nWheelX - r), right = std::min(m_nPlaneWidth, m_nWheelX + r + 1);
  const int top = std::max(0, m_nWheelY - r), bottom = std::min(m_nPlaneHeight, m_nWheelY + r + 1);
  if (!IsLowColorDisplay()) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        m_imagePlane.SetPixel(x, y, PlaneColorAt(x, y));
  } else {
    // 4 x 4 blocks at multiples of 4, kept inside the wheel.
    for (int y = top & ~3; y < bottom; y += 4)
      for (int x = left & ~3; x < right; x += 4) {
        const COLORREF clr = PlaneColorAt(x, y);
        for (int by = y; by < y + 4; ++by)
          for (int bx = x; bx < x + 4; ++bx)
            if (m_hWheelRgn == nullptr || ::PtInRegion(m_hWheelRgn, bx, by))
              m_imagePlane.SetPixel(bx, by, clr);
      }
  }
  m_bPlaneValid = true;
}

void hsl_roller_data_t::PaintPlane(HDC hDC) {
  if (!m_imagePlane.Exists())
    return;
  CExtPaintManager::TransparentBlitFallback(hDC, MARGIN, MARGIN, m_imagePlane.Width(),
                                            m_imagePlane.Height(), m_imagePlane.GetDC(), 0, 0,
                                            m_imagePlane.Width(), m_imagePlane.Height(), kWhite);
}

// rgb_cube_data_t

void rgb_cube_data_t::RenderImages(HPALETTE hPalette) {
  if (!m_bImageValid)
    LayOut();
  if (m_imageFaces.Exists())
    return;
  const int w = std::max(1, int(m_rcSquare.right - m_rcSquare.left));
  const int h = std::max(1, int(m_rcSquare.bottom - m_rcSquare.top));
  if (!m_imageFaces.Create(w, h, kWhite))
    return;
  PaletteSelection palette(m_imageFaces.GetDC(), hPalette);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF clr = ImageColorAt(x, y);
      if (clr != kWhite)
        m_imageFaces.SetPixel(x, y, clr);
    }
}

void rgb_cube_data_t::Paint(CDC* pDC, CPalette* pPalette) {
  if (pDC == nullptr)
    return;
  const HDC hDC = pDC->GetSafeHdc();
  const HPALETTE hPalette = PaletteHandle(pPalette);
  PaletteSelection palette(hDC, hPalette);
  RenderImages(hPalette);
  if (m_imageFaces.Exists())
    CExtPaintManager::TransparentBlitFallback(hDC, m_rcSquare.left, m_rcSquare.top,
                                              m_imageFaces.Width(), m_imageFaces.Height(),
                                              m_imageFaces.GetDC(), 0, 0, m_imageFaces.Width(),
                                              m_imageFaces.Height(), kWhite);
  const int nSaved = ::SaveDC(hDC);
  // Axes
  ::SelectObject(hDC, ::GetStockObject(BLACK_PEN));
  const POINT axes[3] = {m_ptTop, m_ptCentre, m_ptRight};
  ::Polyline(hDC, axes, 3);
  ::MoveToEx(hDC, m_ptLeft.x, m_ptLeft.y, nullptr);
  ::LineTo(hDC, m_ptCentre.x, m_ptCentre.y);
  // The box the colour spans
  ::SelectObject(hDC, ::GetStockObject(WHITE_PEN));
  const POINT box[9] = {m_pts[PT_PQ], m_pts[PT_Q], m_pts[PT_QT], m_pts[PT_T], m_pts[PT_PT],
                        m_pts[PT_P],  m_pts[PT_PQ], m_pts[PT_PQT], m_pts[PT_PT]};
  ::Polyline(hDC, box, 9);
  ::MoveToEx(hDC, m_pts[PT_PQT].x, m_pts[PT_PQT].y, nullptr);
  ::LineTo(hDC, m_pts[PT_QT].x, m_pts[PT_QT].y);
  ::RestoreDC(hDC, nSaved);
  // Handles
  const int hw = HANDLE_HALF, hh = HANDLE_HALF;
  for (int i : {int(PT_P), int(PT_Q), int(PT_T)}) {
    const POINT& pt = m_pts[i];
    const int extra = i == PT_P ? 1 : 0;
    FrameBox(hDC, pt.x - hw, pt.y - hh, pt.x + hw + extra, pt.y + hh + extra, BLACK_BRUSH);
    FrameBox(hDC, pt.x - hw + 1, pt.y - hh + 1, pt.x + hw + extra - 1, pt.y + hh + extra - 1,
             WHITE_BRUSH);
  }
}

}  // namespace ExtColorPickers
