#pragma once
// Helpers of the image tests: images built pixel by pixel, raw access to
// their rows, and a small deterministic generator.

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "uilib/foundation/CExtBitmap.h"

namespace bitmap_test {

// A CExtBitmap that can be given a fresh block of any depth.
class TestBitmap : public CExtBitmap {
 public:
  bool Create(int w, int h, int bpp, DWORD r = 0, DWORD g = 0, DWORD b = 0, DWORD a = 0) {
    BITMAPINFOHEADER* p = AllocateImageBlock(w, h, bpp, r, g, b, a, 0);
    if (!p)
      return false;
    AttachBlock(p);
    return true;
  }
  bool Create32(int w, int h, bool alpha = true) {
    return Create(w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, alpha ? 0xFF000000 : 0);
  }
  // Raw bytes of the memory row that shows picture row y (from the top).
  BYTE* Row(int y) const {
    return BlockPixels(m_pBIH) + BlockStride(m_pBIH) * size_t(m_pBIH->biHeight - 1 - y);
  }
  RGBQUAD* Table() const { return BlockColorTable(m_pBIH); }
  BITMAPINFOHEADER* Header() const { return m_pBIH; }
  using CExtBitmap::AttachBlock;
  using CExtBitmap::DetachBlock;
};

inline RGBQUAD Quad(BYTE r, BYTE g, BYTE b, BYTE a = 255) {
  RGBQUAD q;
  q.rgbRed = r;
  q.rgbGreen = g;
  q.rgbBlue = b;
  q.rgbReserved = a;
  return q;
}

inline bool SameQuad(const RGBQUAD& x, const RGBQUAD& y) { return std::memcmp(&x, &y, 4) == 0; }

// A small linear congruential generator, so that every run sees the same
// "random" pictures and corruptions.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  int Below(int n) { return int(Next() % uint32_t(n)); }
  BYTE Byte() { return BYTE(Next()); }

 private:
  uint32_t state_;
};

// Fills every byte of the pixel rows with generated values.
inline void FillRandom(TestBitmap& bmp, Random& random) {
  const CSize size = bmp.GetSize();
  const size_t rowBytes = (size_t(size.cx) * bmp.GetBitsPerPixel() + 7) / 8;
  for (int y = 0; y < size.cy; ++y)
    for (size_t i = 0; i < rowBytes; ++i)
      bmp.Row(y)[i] = random.Byte();
}

}  // namespace bitmap_test
