#pragma once
// Shared by the painter tests: looks whose every colour id answers a colour
// of its own, so that a pixel tells which id a painter chose, small surface
// helpers, and scopes for an injected screen resolution and for classic
// drawing under a visual style.

#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windows.h>

#include <algorithm>

namespace painter_pixels {

using testing_support::DibSurface;

// Red and green carry the id's two bytes; blue is the same for every id, so
// that no id colour equals a plain fill such as white or black.
inline COLORREF IdColor(INT nId) { return RGB(nId & 0xFF, (nId >> 8) & 0xFF, 0x5A); }

// A look, ready to paint, whose ColorByIndex answers IdColor.
template <class TLook>
class IdColorLook : public TLook {
 public:
  IdColorLook() {
    this->RefreshSystemResources();
    this->BuildColorTable();
    this->CreateHelperBrushes();
  }
  COLORREF ColorByIndex(INT nColorIndex, CObject* = NULL, LPARAM = 0) override {
    return IdColor(nColorIndex);
  }
};

// Puts the holder's measured resolution back whatever a test injected.
struct ResolutionScope {
  INT x = g_PaintManagerHolder.m_nDpiX, y = g_PaintManagerHolder.m_nDpiY,
      avg = g_PaintManagerHolder.m_nDpiAvg;
  void Set(INT nX, INT nY) {
    g_PaintManagerHolder.m_nDpiX = nX;
    g_PaintManagerHolder.m_nDpiY = nY;
    g_PaintManagerHolder.m_nDpiAvg = (nX + nY) / 2;
  }
  ~ResolutionScope() {
    g_PaintManagerHolder.m_nDpiX = x;
    g_PaintManagerHolder.m_nDpiY = y;
    g_PaintManagerHolder.m_nDpiAvg = avg;
  }
};

// Makes the visual styles unusable to the painters for a test's duration,
// so that the classic drawing runs whatever the machine's style.
class UnthemedScope {
 public:
  UnthemedScope() : m_pfnOld(g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive) {
    g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive = NULL;
  }
  ~UnthemedScope() { g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive = m_pfnOld; }
  UnthemedScope(const UnthemedScope&) = delete;
  UnthemedScope& operator=(const UnthemedScope&) = delete;

 private:
  CExtThemeApiTable::PFN_IsThemeActive m_pfnOld;
};

// A CDC on a surface's memory context for the test's duration.
class SurfaceDC : public CDC {
 public:
  explicit SurfaceDC(DibSurface& surface) { Attach(surface.dc()); }
  ~SurfaceDC() override { Detach(); }
};

// The smallest rectangle holding every pixel of the colour; empty when the
// surface has none.
inline CRect BoundsOf(const DibSurface& surface, COLORREF clr) {
  CRect rc(0, 0, 0, 0);
  bool bAny = false;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (surface.Pixel(x, y) == clr) {
        if (!bAny) rc.SetRect(x, y, x + 1, y + 1);
        rc.left = std::min<LONG>(rc.left, x);
        rc.top = std::min<LONG>(rc.top, y);
        rc.right = std::max<LONG>(rc.right, x + 1);
        rc.bottom = std::max<LONG>(rc.bottom, y + 1);
        bAny = true;
      }
  return rc;
}

inline int CountOf(const DibSurface& surface, COLORREF clr) {
  int n = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

// Pixels that differ between two surfaces of one size.
inline int CountDifferences(const DibSurface& a, const DibSurface& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

}  // namespace painter_pixels
