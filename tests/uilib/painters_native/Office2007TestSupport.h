#pragma once
// Synthetic skins for the Office 2007 drawing tests: every frame of a test
// strip is one solid colour, so the pixel at the centre of a drawn element
// tells which frame was chosen. Painting helpers: a surface filled with one
// background colour before a painter draws on it.

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtBitmap.h"

#include <gtest/gtest.h>

namespace office2007_test {

// The colour a test surface holds where a painter drew nothing.
const COLORREF kBack = RGB(1, 2, 3);

// Runs fn(dc) on the surface, first filled with kBack.
template <typename Fn>
void Paint(testing_support::DibSurface& surface, Fn fn) {
  surface.Fill(kBack);
  CDC dc;
  dc.Attach(surface.dc());
  fn(dc);
  dc.Detach();
}

// The colour of frame k of a synthetic strip.
inline COLORREF FrameColor(INT k) { return RGB(20 + 30 * k, 200 - 25 * k, 40 + 20 * k); }

// A 32-bpp strip of nFrames opaque frames of w x h, frame k in FrameColor(k),
// or in clrFirst + k when a first colour is given.
inline void MakeStrip(CExtBitmap& bmp, INT w, INT h, INT nFrames,
                      COLORREF clrFirst = COLORREF(-1)) {
  testing_support::DibSurface surface(w, h * nFrames);
  for (INT k = 0; k < nFrames; ++k) {
    HBRUSH hBrush =
        ::CreateSolidBrush(clrFirst == COLORREF(-1) ? FrameColor(k) : COLORREF(clrFirst + k));
    const RECT rc = {0, k * h, w, (k + 1) * h};
    ::FillRect(surface.dc(), &rc, hBrush);
    ::DeleteObject(hBrush);
  }
  ASSERT_TRUE(bmp.AssignFromBitmapHandleWhole(surface.bitmap()));
  ASSERT_TRUE(bmp.Make32BitsPerPixel());
  for (INT y = 0; y < h * nFrames; ++y)
    for (INT x = 0; x < w; ++x) {
      RGBQUAD q;
      bmp.GetPixelColor(x, y, q);
      q.rgbReserved = 255;
      bmp.SetPixelColor(x, y, q);
    }
}

}  // namespace office2007_test
