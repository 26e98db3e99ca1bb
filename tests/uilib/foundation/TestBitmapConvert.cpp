// Conversions of CExtBitmap with bitmap handles, icon handles and device
// contexts.

#include <gtest/gtest.h>

#include "classlib/CException.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"

using bitmap_test::Quad;
using bitmap_test::SameQuad;
using bitmap_test::TestBitmap;
using testing_support::DibSurface;

namespace {

// A top-down DIB section not selected anywhere, filled with 0xAARRGGBB words.
HBITMAP Section(int w, int h, int bpp, const std::vector<DWORD>& pixels) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = -h;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = WORD(bpp);
  void* pBits = nullptr;
  HBITMAP h32 = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (h32 && bpp == 32)
    std::memcpy(pBits, pixels.data(), pixels.size() * 4);
  if (h32 && bpp == 24) {
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        std::memcpy(static_cast<BYTE*>(pBits) + stride * y + x * 3, &pixels[size_t(y) * w + x], 3);
  }
  return h32;
}

std::vector<DWORD> Pattern(int w, int h, BYTE alpha) {
  std::vector<DWORD> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.push_back(DWORD(alpha) << 24 | DWORD(17 * x + 5) << 16 | DWORD(17 * y + 5) << 8 | 99);
  return out;
}

TEST(BitmapConvert, BitmapHandlesWholeAndInPart) {
  HBITMAP h24 = Section(5, 4, 24, Pattern(5, 4, 0));
  ASSERT_NE(nullptr, h24);
  CExtBitmap bmp;
  const RECT whole = {0, 0, 5, 4}, part = {1, 2, 4, 4}, beyond = {0, 0, 6, 4};
  ASSERT_TRUE(bmp.AssignFromBitmapHandle(h24, &whole));
  EXPECT_EQ(24, bmp.GetBitsPerPixel()) << "the whole rectangle keeps the depth";
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(4, 3, q));
  EXPECT_TRUE(SameQuad(Quad(17 * 4 + 5, 17 * 3 + 5, 99), q));
  ASSERT_TRUE(bmp.AssignFromBitmapHandle(h24, &part));
  EXPECT_EQ(32, bmp.GetBitsPerPixel());
  EXPECT_EQ(CSize(3, 2), bmp.GetSize());
  ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(17 * 1 + 5, 17 * 2 + 5, 99), q));
  EXPECT_FALSE(bmp.AssignFromBitmapHandle(h24, &beyond));
  EXPECT_TRUE(bmp.IsEmpty());
  bool thrown = false;
  try {
    bmp.AssignFromBitmapHandle(nullptr, nullptr, true);
  } catch (CException* e) {
    thrown = e->IsKindOf(RUNTIME_CLASS(CUserException));
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  ::DeleteObject(h24);

  // Alpha of a 32-bpp handle is replaced unless it is to be kept.
  HBITMAP h32 = Section(2, 2, 32, Pattern(2, 2, 77));
  ASSERT_TRUE(bmp.AssignFromBitmapHandleWhole(h32));
  ASSERT_TRUE(bmp.GetPixelColor(1, 1, q));
  EXPECT_EQ(255, q.rgbReserved);
  ASSERT_TRUE(bmp.AssignFromBitmapHandleWhole(h32, false, true));
  ASSERT_TRUE(bmp.GetPixelColor(1, 1, q));
  EXPECT_EQ(77, q.rgbReserved);
  ::DeleteObject(h32);
}

HICON MakeIcon(int w, int h, BYTE alpha, bool withMask) {
  HBITMAP color = Section(w, h, 32, Pattern(w, h, alpha));
  // The mask: white (transparent) in the left column, black elsewhere.
  std::vector<BYTE> maskBits(size_t((w + 15) / 16 * 2) * h, 0);
  for (int y = 0; y < h; ++y)
    maskBits[size_t((w + 15) / 16 * 2) * y] = withMask ? 0x80 : 0;
  HBITMAP mask = ::CreateBitmap(w, h, 1, 1, maskBits.data());
  ICONINFO info = {TRUE, 0, 0, mask, color};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(color);
  ::DeleteObject(mask);
  return icon;
}

TEST(BitmapConvert, IconsTakeTheirAlphaOrTheirMask) {
  CExtBitmap bmp;
  EXPECT_TRUE(bmp.AssignFromIcon(nullptr));
  EXPECT_TRUE(bmp.IsEmpty());

  HICON withAlpha = MakeIcon(4, 4, 128, false);
  ASSERT_TRUE(bmp.AssignFromIcon(withAlpha));
  EXPECT_EQ(CSize(4, 4), bmp.GetSize());
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(2, 1, q));
  EXPECT_EQ(128, q.rgbReserved);
  EXPECT_EQ(17 * 2 + 5, q.rgbRed);
  ::DestroyIcon(withAlpha);

  HICON classic = MakeIcon(4, 4, 0, true);
  ASSERT_TRUE(bmp.AssignFromIcon(classic));
  ASSERT_TRUE(bmp.GetPixelColor(0, 2, q));
  EXPECT_EQ(0, q.rgbReserved) << "white in the mask is transparent";
  ASSERT_TRUE(bmp.GetPixelColor(1, 2, q));
  EXPECT_EQ(255, q.rgbReserved);
  EXPECT_EQ(17 * 2 + 5, q.rgbGreen);
  ::DestroyIcon(classic);
}

TEST(BitmapConvert, IconHandlesMapTheClassicFaceColour) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(3, 1, 24));
  bmp.SetPixelColor(0, 0, Quad(0xC0, 0xC0, 0xC0));
  bmp.SetPixelColor(1, 0, Quad(255, 0, 255));
  bmp.SetPixelColor(2, 0, Quad(10, 20, 30));
  HICON icon = bmp.CreateIconHandle(true);
  ASSERT_NE(nullptr, icon);
  CExtBitmap back;
  ASSERT_TRUE(back.AssignFromIcon(icon));
  ::DestroyIcon(icon);
  RGBQUAD q;
  ASSERT_TRUE(back.GetPixelColor(0, 0, q));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  ASSERT_TRUE(back.GetPixelColor(1, 0, q));
  EXPECT_EQ(0, q.rgbReserved) << "the mask colour is transparent";
  ASSERT_TRUE(back.GetPixelColor(2, 0, q));
  EXPECT_TRUE(SameQuad(Quad(10, 20, 30, 255), q));
  CExtBitmap empty;
  EXPECT_EQ(nullptr, empty.CreateIconHandle());
}

TEST(BitmapConvert, KeyedBitmapsAvoidTheImageColours) {
  struct Row { const char* name; std::vector<COLORREF> colors; COLORREF key; };
  const Row rows[] = {
      {"plain", {RGB(1, 2, 3)}, RGB(255, 0, 255)},
      {"with magenta", {RGB(255, 0, 255), RGB(1, 2, 3)}, RGB(0, 255, 0)},
      {"magenta, green, silver", {RGB(255, 0, 255), RGB(0, 255, 0), RGB(192, 192, 192)}, 1},
  };
  for (const Row& row : rows) {
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(int(row.colors.size()), 1));
    for (size_t i = 0; i < row.colors.size(); ++i)
      bmp.SetPixelColor(int(i), 0, Quad(GetRValue(row.colors[i]), GetGValue(row.colors[i]),
                                        GetBValue(row.colors[i])));
    HBITMAP hBitmap = nullptr;
    COLORREF key = 0;
    std::vector<COLORREF> list;
    void* pBits = nullptr;
    ASSERT_TRUE(bmp.CreateKeyedBitmap(&hBitmap, &key, &list, &pBits)) << row.name;
    EXPECT_EQ(row.key, key) << row.name;
    ASSERT_EQ(row.colors.size() + 1, list.size()) << row.name;
    EXPECT_EQ(key, list.front()) << row.name;
    ASSERT_NE(nullptr, pBits);
    EXPECT_EQ(row.colors[0], RGB(static_cast<BYTE*>(pBits)[2], static_cast<BYTE*>(pBits)[1],
                                 static_cast<BYTE*>(pBits)[0]))
        << row.name << ": opaque pixels cover the key";
    ::DeleteObject(hBitmap);
  }
}

TEST(BitmapConvert, DeviceContextsAndDeviceBitmaps) {
  DibSurface surface(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      ::SetPixel(surface.dc(), x, y, RGB(17 * x + 5, 17 * y + 5, 99));
  CExtBitmap captured;
  ASSERT_TRUE(captured.CaptureFromDc(surface.dc(), {1, 1, 4, 5}));
  EXPECT_EQ(CSize(3, 4), captured.GetSize());
  RGBQUAD q;
  ASSERT_TRUE(captured.GetPixelColor(2, 3, q));
  EXPECT_TRUE(SameQuad(Quad(17 * 3 + 5, 17 * 4 + 5, 99, 255), q));
  EXPECT_FALSE(captured.CaptureFromDc(surface.dc(), {2, 2, 2, 4}));
  EXPECT_TRUE(captured.IsEmpty());

  // A DIB section copy keeps the alpha bytes; a packed DIB holds the pixels.
  TestBitmap alpha;
  ASSERT_TRUE(alpha.Create32(2, 2));
  alpha.SetPixelColor(1, 0, Quad(9, 8, 7, 66));
  HBITMAP hSection = alpha.CreateDeviceBitmap(false);
  ASSERT_NE(nullptr, hSection);
  CExtBitmap back;
  ASSERT_TRUE(back.AssignFromBitmapHandleWhole(hSection, false, true));
  ASSERT_TRUE(back.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(9, 8, 7, 66), q));
  HGLOBAL hDib = DeviceBitmapToDib(hSection);
  ASSERT_NE(nullptr, hDib);
  const BITMAPINFOHEADER* pDib = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib));
  EXPECT_EQ(2, pDib->biWidth);
  EXPECT_EQ(32, pDib->biBitCount);
  const BYTE* bits = reinterpret_cast<const BYTE*>(pDib + 1);
  EXPECT_EQ(7, bits[2 * 4 * 1 + 4]) << "top row last in a bottom-up DIB, blue of pixel 1";
  ::GlobalUnlock(hDib);
  ::GlobalFree(hDib);
  void* pBits = nullptr;
  const RECT one = {1, 0, 2, 1};
  HBITMAP hPart = CopyBitmapArea(hSection, &one, &pBits);
  ASSERT_NE(nullptr, hPart);
  ASSERT_NE(nullptr, pBits);
  EXPECT_EQ(DWORD(0x090807), *static_cast<DWORD*>(pBits) & 0x00FFFFFF);
  ::DeleteObject(hPart);
  ::DeleteObject(hSection);

  // Flattening over a colour: half-transparent black over white is grey.
  TestBitmap half;
  ASSERT_TRUE(half.Create32(1, 1));
  half.SetPixelColor(0, 0, Quad(0, 0, 0, 128));
  void* pFlat = nullptr;
  HBITMAP hFlat = half.CreateFlattenedDibSection(&pFlat, RGB(255, 255, 255));
  ASSERT_NE(nullptr, hFlat);
  const BYTE grey = static_cast<BYTE*>(pFlat)[0];
  EXPECT_NEAR(127, grey, 2);
  EXPECT_FALSE(half.IsAlphaPremultiplied()) << "the image itself is left as it was";
  ::DeleteObject(hFlat);
}

}  // namespace
