#include "uilib/painters/CExtColorContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double RelativeLuminance(COLORREF clr) {
  const auto linear = [](BYTE nChannel) {
    const double c = nChannel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(clr)) + 0.7152 * linear(GetGValue(clr)) +
         0.0722 * linear(GetBValue(clr));
}

// The ink k / 256 of the way towards black (bDarken) or white.
COLORREF Shift(COLORREF clr, int k, bool bDarken) {
  const auto channel = [k, bDarken](int c) {
    return bDarken ? c * (256 - k) / 256 : c + (255 - c) * k / 256;
  };
  return RGB(channel(GetRValue(clr)), channel(GetGValue(clr)), channel(GetBValue(clr)));
}

// The least shift that reads, or -1 when even black (white) does not.
int LeastReadableShift(COLORREF clrInk, COLORREF clrBack, bool bDarken, double dMin) {
  if (CExtColorContrast::Ratio(Shift(clrInk, 256, bDarken), clrBack) < dMin) return -1;
  int nLow = 0, nHigh = 256;  // nHigh reads, nLow does not
  while (nHigh - nLow > 1) {
    const int nMid = (nLow + nHigh) / 2;
    if (CExtColorContrast::Ratio(Shift(clrInk, nMid, bDarken), clrBack) >= dMin)
      nHigh = nMid;
    else
      nLow = nMid;
  }
  return nHigh;
}

}  // namespace

const double CExtColorContrast::kMinReadable = 3.0;
const double CExtColorContrast::kMinLabel = 4.5;

double CExtColorContrast::Ratio(COLORREF clrA, COLORREF clrB) {
  const double a = RelativeLuminance(clrA), b = RelativeLuminance(clrB);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

COLORREF CExtColorContrast::ReadableInk(COLORREF clrInk, COLORREF clrBack, double dMinRatio) {
  if (Ratio(clrInk, clrBack) >= dMinRatio) return clrInk;
  const bool bDarker = RelativeLuminance(clrInk) <= RelativeLuminance(clrBack);
  const int k = LeastReadableShift(clrInk, clrBack, bDarker, dMinRatio);
  if (k >= 0) return Shift(clrInk, k, bDarker);
  // Black or white reads on every colour (one of them at least 4.5 : 1).
  const int kOther = LeastReadableShift(clrInk, clrBack, !bDarker, dMinRatio);
  // Past 4.5 : 1 neither may reach the ratio: the one that comes nearer.
  if (kOther < 0) return Ratio(RGB(0, 0, 0), clrBack) >= Ratio(RGB(255, 255, 255), clrBack) ? RGB(0, 0, 0)
                                                                                             : RGB(255, 255, 255);
  return Shift(clrInk, kOther, !bDarker);
}

COLORREF CExtColorContrast::ReadableInk(COLORREF clrInk, COLORREF clrBackA, COLORREF clrBackB,
                                        double dMinRatio) {
  const auto readsOnBoth = [&](COLORREF clr) {
    return Ratio(clr, clrBackA) >= dMinRatio && Ratio(clr, clrBackB) >= dMinRatio;
  };
  for (const COLORREF clr : {ReadableInk(ReadableInk(clrInk, clrBackA, dMinRatio), clrBackB, dMinRatio),
                             ReadableInk(ReadableInk(clrInk, clrBackB, dMinRatio), clrBackA, dMinRatio)})
    if (readsOnBoth(clr)) return clr;
  // Ends too far apart for a shift of the ink: black or white.
  return readsOnBoth(RGB(0, 0, 0)) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}
