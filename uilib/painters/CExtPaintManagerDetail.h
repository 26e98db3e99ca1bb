#pragma once
// Internal helpers shared by the painter source files; not for callers
// outside the painters.
//
// Index:
//   DeviceBitsPerPixel       colour depth of a device context (or the pinned one)
//   IntersectClipRgnLogical  clips to a region given in logical coordinates

#include <windows.h>

namespace painter_detail {

// The colour depth of the device context, or the depth pinned by
// CExtPaintManager::g_nBitsPerPixelOverride.
INT DeviceBitsPerPixel(HDC hDC);

// Intersects the clipping region with a region in the context's logical
// coordinates (clipping regions are kept in device coordinates, so a moved
// origin must move the region too). The region is left as it was given.
void IntersectClipRgnLogical(HDC hDC, HRGN hRgn);

}  // namespace painter_detail
