// The painter module's recolouring of bitmap handles: images taken from the
// visual style, or built-in images standing in for them, tinted to the
// colours of the element they are drawn on. The pixel work is the library
// image's; these turn a bitmap handle into a recoloured 32-bit copy.
//
// Pixels are compared and recoloured as colours (red, green and blue in
// their places), so any key colour works, not only one whose red and blue
// are equal.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtBitmap.h"

#include <stdlib.h>

namespace {

// A 32-bit section made from the image after fnChange changed it; null when
// the source cannot be read or the section cannot be made. The section holds
// colours only: its fourth bytes are 0, as in a bitmap GDI drew, so that
// masks made from a key colour (image lists) find the key.
template <typename F>
HBITMAP RecoloredCopy(HBITMAP hBitmap, F fnChange) {
  if (hBitmap == NULL) return NULL;
  CExtBitmap image;
  if (!image.AssignFromBitmapHandleWhole(hBitmap) || !image.Make32BitsPerPixel() ||
      !fnChange(image))
    return NULL;
  HBITMAP hSection = image.CreateDeviceBitmap();
  DIBSECTION ds = {};
  if (hSection != NULL && ::GetObject(hSection, sizeof(ds), &ds) == sizeof(ds) &&
      ds.dsBm.bmBits != NULL && ds.dsBm.bmBitsPixel == 32) {
    ::GdiFlush();
    BYTE* p = static_cast<BYTE*>(ds.dsBm.bmBits);
    const size_t nPixels = size_t(ds.dsBm.bmWidth) * size_t(abs(ds.dsBm.bmHeight));
    for (size_t i = 0; i < nPixels; ++i) p[i * 4 + 3] = 0;
  }
  return hSection;
}

}  // namespace

HBITMAP CExtPaintManager::RecolorBitmapKeepKey(HBITMAP hBitmap, COLORREF clrKey,
                                               COLORREF clrTarget) {
  return RecoloredCopy(hBitmap, [&](CExtBitmap& image) {
    return image.ColorizeExceptKey(clrKey, clrTarget);
  });
}

HBITMAP CExtPaintManager::AdjustBitmapHlsOutsideKey(
    HBITMAP hBitmap, COLORREF clrKey, COLORREF clrTolerance, double dHueChange,
    double dLightnessChange, double dSaturationChange) {
  if (dHueChange == 0.0 && dLightnessChange == 0.0 && dSaturationChange == 0.0)
    return NULL;
  return RecoloredCopy(hBitmap, [&](CExtBitmap& image) {
    return image.AdjustHls(clrKey, clrTolerance, dHueChange, dLightnessChange,
                           dSaturationChange);
  });
}

bool CExtPaintManager::AdjustBitmapObjectHls(CBitmap* pBitmap, COLORREF clrKey,
                                             COLORREF clrTolerance,
                                             double dHueChange,
                                             double dLightnessChange,
                                             double dSaturationChange) {
  if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL) return false;
  if (dHueChange == 0.0 && dLightnessChange == 0.0 && dSaturationChange == 0.0)
    return true;
  HBITMAP hAdjusted = AdjustBitmapHlsOutsideKey(
      (HBITMAP)pBitmap->GetSafeHandle(), clrKey, clrTolerance, dHueChange,
      dLightnessChange, dSaturationChange);
  if (hAdjusted == NULL) return false;
  HGDIOBJ hOld = pBitmap->Detach();
  pBitmap->Attach(hAdjusted);
  ::DeleteObject(hOld);
  return true;
}
