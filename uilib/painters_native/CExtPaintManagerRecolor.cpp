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

namespace {

// A 32-bit section made from the image after fnChange changed it; null when
// the source cannot be read or the section cannot be made.
template <typename F>
HBITMAP RecoloredCopy(HBITMAP hBitmap, F fnChange) {
  if (hBitmap == NULL) return NULL;
  CExtBitmap image;
  if (!image.AssignFromBitmapHandleWhole(hBitmap) || !image.Make32BitsPerPixel() ||
      !fnChange(image))
    return NULL;
  return image.CreateDeviceBitmap();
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
