// CExtBitmap: colour arithmetic (HLS, mixing, inversion) and the
// whole-image operations built on the pixel access.

#include "uilib/foundation/CExtBitmap.h"

#include <algorithm>
#include <cmath>

namespace {

inline double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// A change d applied to a component v in [0, 1]: towards 1 for d > 0,
// towards 0 for d < 0.
inline double ApplyChange(double v, double d) {
  if (d > 0.0)
    return Clamp01(v + d * (1.0 - v));
  if (d < 0.0)
    return Clamp01(v * (1.0 + d));
  return v;
}

inline COLORREF ColorOf(const RGBQUAD& q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }

inline void SetRgb(RGBQUAD& q, COLORREF c) {
  q.rgbRed = GetRValue(c);
  q.rgbGreen = GetGValue(c);
  q.rgbBlue = GetBValue(c);
}

// Whether each channel of c lies in [low, min(255, low + tolerance)].
inline bool InRange(COLORREF c, COLORREF low, COLORREF tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    int v = int((c >> shift) & 0xFF), lo = int((low >> shift) & 0xFF);
    int hi = std::min(255, lo + int((tolerance >> shift) & 0xFF));
    if (v < lo || v > hi)
      return false;
  }
  return true;
}

}  // namespace

// Colour arithmetic

void CExtBitmap::RgbToHls(COLORREF color, double* pHue, double* pSaturation,
                          double* pLightness) {
  const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0,
               b = GetBValue(color) / 255.0;
  const double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
  const double l = (mx + mn) / 2.0;
  double h = 0.0, s = 0.0;
  if (mx != mn) {
    const double delta = mx - mn;
    s = l < 0.5 ? delta / (mx + mn) : delta / (2.0 - mx - mn);
    if (r == mx)
      h = (g - b) / delta;
    else if (g == mx)
      h = (b - r) / delta + 2.0;
    else
      h = (r - g) / delta + 4.0;
    h /= 6.0;
    if (h < 0.0)
      h += 1.0;
  }
  if (pHue) *pHue = h;
  if (pSaturation) *pSaturation = s;
  if (pLightness) *pLightness = l;
}

double CExtBitmap::HueToChannel(double m1, double m2, double h) {
  if (h < 0.0)
    h += 1.0;
  if (h > 1.0)
    h -= 1.0;
  if (6.0 * h < 1.0)
    return m1 + (m2 - m1) * 6.0 * h;
  if (2.0 * h < 1.0)
    return m2;
  if (3.0 * h < 2.0)
    return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
  return m1;
}

COLORREF CExtBitmap::HlsToRgb(double hue, double lightness, double saturation) {
  if (saturation == 0.0) {
    const BYTE v = BYTE(lightness * 255.0);
    return RGB(v, v, v);
  }
  const double m2 = lightness <= 0.5 ? lightness * (1.0 + saturation)
                                     : lightness + saturation - lightness * saturation;
  const double m1 = 2.0 * lightness - m2;
  return RGB(BYTE(HueToChannel(m1, m2, hue + 1.0 / 3.0) * 255.0),
             BYTE(HueToChannel(m1, m2, hue) * 255.0),
             BYTE(HueToChannel(m1, m2, hue - 1.0 / 3.0) * 255.0));
}

int CExtBitmap::HueDegreesToChannel(float m1, float m2, float h) {
  if (h > 360.0f)
    h -= 360.0f;
  else if (h < 0.0f)
    h += 360.0f;
  float v;
  if (h < 60.0f)
    v = (m1 + (m2 - m1) * h / 60.0f) * 255.0f;
  else if (h < 180.0f)
    v = m2 * 255.0f;
  else if (h < 240.0f)
    v = (m1 + (m2 - m1) * (240.0f - h) / 60.0f) * 255.0f;
  else
    v = m1 * 255.0f;
  return int(v);
}

COLORREF CExtBitmap::HlsDegreesToRgb(double hue, double lightness, double saturation) {
  const float h = float(hue), l = float(lightness), s = float(saturation);
  if (s == 0.0f) {
    const BYTE v = BYTE(int(l * 255.0f));
    return RGB(v, v, v);
  }
  const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float m1 = 2.0f * l - m2;
  return RGB(BYTE(HueDegreesToChannel(m1, m2, h + 120.0f)), BYTE(HueDegreesToChannel(m1, m2, h)),
             BYTE(HueDegreesToChannel(m1, m2, h - 120.0f)));
}

COLORREF CExtBitmap::AdjustColorHls(COLORREF color, double hueChange, double lightnessChange,
                                    double saturationChange) {
  double h, s, l;
  RgbToHls(color, &h, &s, &l);
  return HlsToRgb(ApplyChange(h, hueChange), ApplyChange(l, lightnessChange),
                  ApplyChange(s, saturationChange));
}

COLORREF CExtBitmap::MixColorsPercent(COLORREF a, COLORREF b, int nWeightOfA) {
  // Weights below 100 count in hundredths, larger ones in thousandths.
  const int d = nWeightOfA < 100 ? 100 : 1000, half = d / 2, w = nWeightOfA;
  auto mix = [&](int ca, int cb) { return BYTE((w * ca + (d - w) * cb + half) / d); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

COLORREF CExtBitmap::MixColorsAlpha(COLORREF a, COLORREF b, int nAlphaOfA) {
  auto mix = [&](int ca, int cb) {
    int v = (nAlphaOfA * ca + (255 - nAlphaOfA) * cb) / 255;
    return BYTE(std::min(255, std::max(0, v)));
  };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

COLORREF CExtBitmap::InvertColor(COLORREF color) {
  return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

// Whole-image operations

void CExtBitmap::PremultiplyAlpha(bool bMultiply) {
  if (!m_pBIH || m_pBIH->biBitCount != 32)
    return;
  const size_t stride = BlockStride(m_pBIH);
  BYTE* pixels = BlockPixels(m_pBIH);
  for (int y = 0; y < m_pBIH->biHeight; ++y) {
    BYTE* p = pixels + stride * y;
    for (int x = 0; x < m_pBIH->biWidth; ++x, p += 4) {
      const unsigned a = p[3];
      if (bMultiply) {
        p[0] = BYTE(p[0] * a / 255);
        p[1] = BYTE(p[1] * a / 255);
        p[2] = BYTE(p[2] * a / 255);
      } else if (a != 0) {
        p[0] = BYTE(std::min(255u, p[0] * 255u / a));
        p[1] = BYTE(std::min(255u, p[1] * 255u / a));
        p[2] = BYTE(std::min(255u, p[2] * 255u / a));
      }
    }
  }
  OnContentChanged();
}

// Operations that rewrite colours need straight alpha first.
bool CExtBitmap::BeginStraightAlphaOperation() {
  if (IsAlphaPremultiplied()) {
    PremultiplyAlpha(false);
    SetAlphaPremultiplied(false);
  }
  return true;
}

void CExtBitmap::GrayOrTint(COLORREF clrTint, const RECT* pRect) {
  RECT rc;
  if (!m_pBIH || m_pBIH->biBitCount < 15 || !RectClip(m_pBIH, pRect, rc))
    return;
  double tintHue = 0.0, tintSaturation = 0.0, unused;
  if (clrTint != COLORREF(-1))
    RgbToHls(clrTint, &tintHue, &tintSaturation, &unused);
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) {
      RGBQUAD q;
      if (!GetPixelColor(x, y, q))
        continue;
      const double grey = std::min(255.0, 0.2 * q.rgbRed + 0.5 * q.rgbGreen + 0.3 * q.rgbBlue);
      const BYTE g = BYTE(grey);
      if (clrTint == COLORREF(-1)) {
        q.rgbRed = q.rgbGreen = q.rgbBlue = g;
      } else {
        double h, s, l;
        RgbToHls(RGB(g, g, g), &h, &s, &l);
        SetRgb(q, HlsToRgb(tintHue, l, tintSaturation));
      }
      // Alpha is written back unchanged so that a premultiplied image gets
      // its new colours premultiplied again.
      SetPixelColor(x, y, q);
    }
  OnContentChanged();
}

bool CExtBitmap::ColorizeExceptKey(COLORREF clrKey, COLORREF clrColor, const RECT* pRect) {
  RECT rc;
  if (!m_pBIH || m_pBIH->biBitCount < 15)
    return false;
  BeginStraightAlphaOperation();
  if (RectClip(m_pBIH, pRect, rc)) {
    double hue, saturation, unused;
    RgbToHls(clrColor, &hue, &saturation, &unused);
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        RGBQUAD q;
        if (!GetPixelColor(x, y, q) || (clrKey != COLORREF(-1) && ColorOf(q) == clrKey))
          continue;
        double h, s, l;
        RgbToHls(ColorOf(q), &h, &s, &l);
        SetRgb(q, HlsToRgb(hue, l, saturation));
        SetPixelColor(x, y, q, true, true, true, false);
      }
  }
  OnContentChanged();
  return true;
}

bool CExtBitmap::AdjustAlpha(double change, const RECT* pRect) {
  if (!m_pBIH || m_pBIH->biBitCount < 15)
    return false;
  if (change == 0.0)
    return true;
  BeginStraightAlphaOperation();
  RECT rc;
  if (m_pBIH->biBitCount == 32 && RectClip(m_pBIH, pRect, rc)) {
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        RGBQUAD q;
        if (!GetPixelColor(x, y, q) || q.rgbReserved == 0)
          continue;
        const BYTE a = BYTE(ApplyChange(q.rgbReserved / 255.0, change) * 255.0);
        if (a != q.rgbReserved) {
          q.rgbReserved = a;
          SetPixelColor(x, y, q, false, false, false, true);
        }
      }
  }
  OnContentChanged();
  return true;
}

bool CExtBitmap::AdjustHls(COLORREF clrKey, COLORREF clrKeyTolerance, double hueChange,
                           double lightnessChange, double saturationChange, const RECT* pRect) {
  if (!m_pBIH || m_pBIH->biBitCount < 15)
    return false;
  if (hueChange == 0.0 && lightnessChange == 0.0 && saturationChange == 0.0)
    return true;
  BeginStraightAlphaOperation();
  RECT rc;
  if (RectClip(m_pBIH, pRect, rc)) {
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        RGBQUAD q;
        if (!GetPixelColor(x, y, q))
          continue;
        if (clrKey != COLORREF(-1) && InRange(ColorOf(q), clrKey, clrKeyTolerance))
          continue;
        SetRgb(q, AdjustColorHls(ColorOf(q), hueChange, lightnessChange, saturationChange));
        SetPixelColor(x, y, q, true, true, true, false);
      }
  }
  OnContentChanged();
  return true;
}

void CExtBitmap::ReplaceColorRange(COLORREF clrLow, COLORREF clrTolerance, DWORD dwNewPixel,
                                   const RECT* pRect) {
  if (!m_pBIH || m_pBIH->biBitCount != 32)
    return;
  BeginStraightAlphaOperation();
  RECT rc;
  if (RectClip(m_pBIH, pRect, rc)) {
    RGBQUAD replacement;
    replacement.rgbBlue = BYTE(dwNewPixel);
    replacement.rgbGreen = BYTE(dwNewPixel >> 8);
    replacement.rgbRed = BYTE(dwNewPixel >> 16);
    replacement.rgbReserved = BYTE(dwNewPixel >> 24);
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        RGBQUAD q;
        if (GetPixelColor(x, y, q) && InRange(ColorOf(q), clrLow, clrTolerance))
          SetPixelColor(x, y, replacement);
      }
  }
  OnContentChanged();
}

void CExtBitmap::SetAlphaInRect(const RECT& rect, BYTE nAlpha, COLORREF clrTransparent,
                                COLORREF clrOpaque) {
  if (!m_pBIH || m_pBIH->biBitCount != 32)
    return;
  BeginStraightAlphaOperation();
  RECT rc;
  if (RectClip(m_pBIH, &rect, rc)) {
    const bool byColor = clrTransparent != COLORREF(-1) || clrOpaque != COLORREF(-1);
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        RGBQUAD q;
        if (!GetPixelColor(x, y, q))
          continue;
        BYTE a = nAlpha;
        if (byColor) {
          const COLORREF c = ColorOf(q);
          if (c == clrTransparent)
            a = 0;
          else if (c == clrOpaque)
            a = 255;
        }
        q.rgbReserved = a;
        SetPixelColor(x, y, q, false, false, false, true);
      }
  }
  OnContentChanged();
}

bool CExtBitmap::CopyRotated(const CExtBitmap& source, int nAngle, int nCount, int nPartWidth,
                             int nPartHeight, bool bSourceSideBySide, bool bTargetSideBySide) {
  if (source.IsEmpty() || source.GetBitsPerPixel() < 15 || nCount <= 0 || nPartWidth <= 0 ||
      nPartHeight <= 0)
    return false;
  if (nAngle != 0 && nAngle != 90 && nAngle != 180 && nAngle != 270 && nAngle != 360)
    return false;
  if (&source == this)
    return false;  // the target is emptied first and cannot be its own source
  const bool quarter = nAngle == 90 || nAngle == 270;
  const int rw = quarter ? nPartHeight : nPartWidth, rh = quarter ? nPartWidth : nPartHeight;
  const int64_t targetW = bTargetSideBySide ? int64_t(rw) * nCount : rw;
  const int64_t targetH = bTargetSideBySide ? rh : int64_t(rh) * nCount;
  if (targetW > max_extent || targetH > max_extent)
    return false;
  Empty();
  const DWORD* m = BlockMasks(source.m_pBIH);
  BITMAPINFOHEADER* pNew = AllocateImageBlock(int(targetW), int(targetH),
                                              source.GetBitsPerPixel(), m[0], m[1], m[2], m[3],
                                              m[4]);
  if (!pNew)
    return false;
  m_pBIH = pNew;
  for (int k = 0; k < nCount; ++k) {
    const int sx0 = bSourceSideBySide ? k * nPartWidth : 0;
    const int sy0 = bSourceSideBySide ? 0 : k * nPartHeight;
    const int tx0 = bTargetSideBySide ? k * rw : 0;
    const int ty0 = bTargetSideBySide ? 0 : k * rh;
    for (int i = 0; i < nPartHeight; ++i)
      for (int j = 0; j < nPartWidth; ++j) {
        RGBQUAD q;
        if (!source.GetPixelColor(sx0 + j, sy0 + i, q))
          continue;
        int tx, ty;
        switch (nAngle) {
          case 90: tx = rw - 1 - i; ty = j; break;
          case 180: tx = rw - 1 - j; ty = rh - 1 - i; break;
          case 270: tx = i; ty = rh - 1 - j; break;
          default: tx = j; ty = i; break;
        }
        SetPixelColor(tx0 + tx, ty0 + ty, q);
      }
  }
  OnContentChanged();
  return true;
}
