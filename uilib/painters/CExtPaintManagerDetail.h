#pragma once
// Internal helpers shared by the painter source files; not for callers
// outside the painters.
//
// Index:
//   DeviceBitsPerPixel       colour depth of a device context (or the pinned one)
//   ForgetScreenBitsPerPixel drops the screen depth kept since it was measured
//   IntersectClipRgnLogical  clips to a region given in logical coordinates
//   FillSolidIfAny           a solid fill that skips empty rectangles
//   Draw3dRectIfAny          a two-colour frame that skips empty rectangles
//   kNoColor                 an optional colour that was not given

#include <windows.h>

namespace painter_detail {

// The value an optional colour holds when none was given.
const COLORREF kNoColor = COLORREF(-1);

// The colour depth of the device context, or the depth pinned by
// CExtPaintManager::g_nBitsPerPixelOverride.
INT DeviceBitsPerPixel(HDC hDC);

// CExtPaintManager::GetScreenBitsPerPixel keeps the screen's depth once
// measured; a display change makes it measure again.
void ForgetScreenBitsPerPixel();

// Intersects the clipping region with a region in the context's logical
// coordinates (clipping regions are kept in device coordinates, so a moved
// origin must move the region too). The region is left as it was given.
void IntersectClipRgnLogical(HDC hDC, HRGN hRgn);

// A solid fill and a one-pixel frame (top and left edges in the first
// colour, bottom and right in the second) that draw nothing for an empty or
// inverted rectangle: the parts of a small element shrink past empty. Both
// leave the device context as it was.
void FillSolidIfAny(HDC hDC, const RECT& rc, COLORREF clr);
void Draw3dRectIfAny(HDC hDC, const RECT& rc, COLORREF clrTopLeft, COLORREF clrBottomRight);

}  // namespace painter_detail
