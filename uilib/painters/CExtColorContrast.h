#pragma once
// Whether a text or glyph reads on what is under it: the contrast ratio of
// two colours from their relative luminance (linear sRGB), as the web's
// accessibility rules define it, and an ink pulled just far enough to reach
// the ratio a text or glyph needs.

#include <windows.h>

class CExtColorContrast {
 public:
  // The least ratio a text or glyph that is not disabled needs.
  static const double kMinReadable;

  // (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour's relative
  // luminance: 1 for equal colours, 21 for black on white.
  static double Ratio(COLORREF clrA, COLORREF clrB);

  // The ratio a label that is read rather than glanced at needs.
  static const double kMinLabel;

  // clrInk itself when it reads on clrBack; otherwise clrInk darkened (when
  // it is the darker of the two, or cannot get light enough) or lightened,
  // hue kept, just far enough to reach dMinRatio. Turned round, it darkens
  // a band under a light text.
  static COLORREF ReadableInk(COLORREF clrInk, COLORREF clrBack, double dMinRatio = kMinReadable);
  // The same on both ends of a gradient.
  static COLORREF ReadableInk(COLORREF clrInk, COLORREF clrBackA, COLORREF clrBackB,
                              double dMinRatio = kMinReadable);
};
