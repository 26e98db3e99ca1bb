// Recolouring of bitmap handles: a grey ramp takes a target's hue and
// saturation and keeps its lightness; key pixels stay as they are.

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const COLORREF kKey = RGB(0, 255, 0);

// A 32-bit top-down section, one row: a grey ramp with key pixels between.
class RampBitmap {
 public:
  RampBitmap() {
    for (int i = 0; i < 8; ++i) {
      const BYTE g = BYTE(i * 32 + 16);
      m_colors.push_back(RGB(g, g, g));
      m_colors.push_back(kKey);
    }
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = int(m_colors.size());
    bmi.bmiHeader.biHeight = -1;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    m_hBitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    DWORD* p = static_cast<DWORD*>(pBits);
    for (COLORREF c : m_colors)
      *p++ = (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
  }
  ~RampBitmap() { ::DeleteObject(m_hBitmap); }
  HBITMAP handle() const { return m_hBitmap; }
  const std::vector<COLORREF>& colors() const { return m_colors; }

 private:
  HBITMAP m_hBitmap = nullptr;
  std::vector<COLORREF> m_colors;
};

std::vector<COLORREF> PixelsOf(HBITMAP hBitmap) {
  CExtBitmap image;
  EXPECT_TRUE(image.AssignFromBitmapHandleWhole(hBitmap));
  std::vector<COLORREF> colors;
  for (int x = 0; x < image.GetSize().cx; ++x) {
    RGBQUAD q = {};
    image.GetPixelColor(x, 0, q);
    colors.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  }
  return colors;
}

double Lightness(COLORREF c) {
  double h, s, l;
  CExtBitmap::RgbToHls(c, &h, &s, &l);
  return l;
}

}  // namespace

TEST(Recolor, AGreyRampBecomesARedRampOfTheSameLightnessKeepingTheKey) {
  RampBitmap ramp;
  HBITMAP hRed = CExtPaintManager::RecolorBitmapKeepKey(ramp.handle(), kKey, RGB(255, 0, 0));
  ASSERT_NE(nullptr, hRed);
  BITMAP bm = {};
  ::GetObject(hRed, sizeof(bm), &bm);
  EXPECT_EQ(32, bm.bmBitsPixel);
  const std::vector<COLORREF> out = PixelsOf(hRed);
  ASSERT_EQ(ramp.colors().size(), out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(i);
    const COLORREF in = ramp.colors()[i];
    if (in == kKey) {
      EXPECT_EQ(kKey, out[i]);
      continue;
    }
    EXPECT_NEAR(Lightness(in), Lightness(out[i]), 1.0 / 255);
    EXPECT_GE(GetRValue(out[i]), GetGValue(out[i]));
    EXPECT_EQ(GetGValue(out[i]), GetBValue(out[i])) << "pure red hue";
  }
  // The source is unchanged.
  EXPECT_EQ(ramp.colors(), PixelsOf(ramp.handle()));
  ::DeleteObject(hRed);
  EXPECT_EQ(nullptr, CExtPaintManager::RecolorBitmapKeepKey(nullptr, kKey, 0));
}

TEST(Recolor, LightnessAndSaturationChangeOutsideTheKeyRange) {
  RampBitmap ramp;
  EXPECT_EQ(nullptr, CExtPaintManager::AdjustBitmapHlsOutsideKey(
                         ramp.handle(), kKey, 0, 0.0, 0.0, 0.0));

  CBitmap object;
  object.Attach(CExtPaintManager::RecolorBitmapKeepKey(ramp.handle(), kKey,
                                                       RGB(0, 0, 255)));
  const HGDIOBJ hBefore = object.GetSafeHandle();
  const std::vector<COLORREF> blue = PixelsOf((HBITMAP)hBefore);
  // No change asked: the object keeps its very bitmap.
  EXPECT_TRUE(CExtPaintManager::AdjustBitmapObjectHls(&object, kKey, 0, 0, 0, 0));
  EXPECT_EQ(hBefore, object.GetSafeHandle());

  EXPECT_TRUE(CExtPaintManager::AdjustBitmapObjectHls(&object, kKey, 0, 0, 0.3, -0.4));
  EXPECT_NE(hBefore, object.GetSafeHandle());
  EXPECT_EQ(OBJ_BITMAP, (int)::GetObjectType(object.GetSafeHandle()));
  EXPECT_EQ(0u, ::GetObjectType(hBefore)) << "the old bitmap is deleted";
  const std::vector<COLORREF> lighter = PixelsOf((HBITMAP)object.GetSafeHandle());
  for (size_t i = 0; i < lighter.size(); ++i) {
    SCOPED_TRACE(i);
    if (ramp.colors()[i] == kKey) {
      EXPECT_EQ(kKey, lighter[i]);
      continue;
    }
    const double l = Lightness(blue[i]);
    EXPECT_NEAR(l + (1.0 - l) * 0.3, Lightness(lighter[i]), 2.0 / 255);
  }

  CBitmap empty;
  EXPECT_FALSE(CExtPaintManager::AdjustBitmapObjectHls(&empty, kKey, 0, 0, 0.3, 0));
  EXPECT_FALSE(CExtPaintManager::AdjustBitmapObjectHls(nullptr, kKey, 0, 0, 0.3, 0));
}
