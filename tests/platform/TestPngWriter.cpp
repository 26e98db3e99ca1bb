// The PNG writer's files read back through the platform's own image decoder,
// pixel for pixel, and compress what screenshots and sheets are made of.
#include <gtest/gtest.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tools/png/PngWriter.h"

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> bgra;  // top-down, 4 bytes per pixel
};

// Decodes a file to 32-bit BGRA with the system's imaging component; an empty
// image when any step fails.
Image Decode(const std::wstring& path) {
  Image image;
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT cx = 0, cy = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&cx, &cy))) {
    std::vector<uint8_t> bits(size_t(cx) * cy * 4);
    if (SUCCEEDED(converter->CopyPixels(nullptr, cx * 4, UINT(bits.size()), bits.data()))) {
      image.width = int(cx);
      image.height = int(cy);
      image.bgra.swap(bits);
    }
  }
  for (IUnknown* p : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
    if (p) p->Release();
  return image;
}

std::wstring TempPath(const wchar_t* name) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  return std::wstring(dir) + name;
}

std::string Narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

long FileSize(const std::wstring& path) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return -1;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  return size;
}

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override {
    DeleteFileW(path_.c_str());
    CoUninitialize();
  }
  std::wstring path_ = TempPath(L"png_writer_test.png");
};

}  // namespace

// Noise, gradients, flat areas and repeated rows together use every filter,
// literals and long and short matches, and more than one compressed block.
TEST_F(PngWriterTest, PixelsRoundTripThroughTheSystemDecoder) {
  const int cx = 301, cy = 203;
  std::vector<uint8_t> bgra(size_t(cx) * cy * 4);
  std::mt19937 random(15);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      uint8_t* p = &bgra[(size_t(y) * cx + size_t(x)) * 4];
      if (y < 60) {  // noise, alpha included
        for (int i = 0; i < 4; ++i) p[i] = uint8_t(random());
      } else if (y < 120) {  // gradients
        p[0] = uint8_t(x);
        p[1] = uint8_t(y * 2);
        p[2] = uint8_t(x + y);
        p[3] = uint8_t(255 - x / 2);
      } else {  // flat cells with a few marks, rows repeating
        const bool mark = (x % 37 == 5) || (y % 23 == 0);
        p[0] = mark ? 0 : 200;
        p[1] = mark ? 0 : 180;
        p[2] = mark ? 128 : 160;
        p[3] = 255;
      }
    }
  ASSERT_TRUE(png::WriteBgra(Narrow(path_), bgra.data(), cx, cy, cx * 4, true));
  const Image image = Decode(path_);
  ASSERT_EQ(cx, image.width);
  ASSERT_EQ(cy, image.height);
  for (size_t i = 0; i < bgra.size(); ++i)
    ASSERT_EQ(int(bgra[i]), int(image.bgra[i])) << "pixel " << i / 4 % cx << "," << i / 4 / cx;

  // Without keepAlpha the picture is opaque.
  ASSERT_TRUE(png::WriteBgra(Narrow(path_), bgra.data(), cx, cy, cx * 4));
  const Image opaque = Decode(path_);
  ASSERT_EQ(cx, opaque.width);
  EXPECT_EQ(255, opaque.bgra[3]);
  EXPECT_EQ(bgra[0], opaque.bgra[0]);
}

// A sheet-like picture (flat cells, frames, rows that repeat) shrinks to a
// small fraction of its pixels, and a stride wider than the row is honoured.
TEST_F(PngWriterTest, SheetsCompressFarBelowTheirPixelSize) {
  const int cx = 1200, cy = 800, stride = cx * 4 + 16;
  std::vector<uint8_t> bgra(size_t(stride) * cy, 0xEE);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      uint8_t* p = &bgra[size_t(y) * stride + size_t(x) * 4];
      const bool frame = x % 100 == 0 || y % 40 == 0;
      p[0] = frame ? 90 : 240;
      p[1] = frame ? 90 : uint8_t(200 + (x / 100) * 4);
      p[2] = frame ? 90 : 230;
    }
  ASSERT_TRUE(png::WriteBgra(Narrow(path_), bgra.data(), cx, cy, stride));
  const long size = FileSize(path_);
  EXPECT_GT(size, 0);
  EXPECT_LT(size, long(cx) * cy * 4 / 100);
  const Image image = Decode(path_);
  ASSERT_EQ(cx, image.width);
  ASSERT_EQ(cy, image.height);
  EXPECT_EQ(90, image.bgra[0]);
  const size_t inside = (size_t(45) * cx + 150) * 4;
  EXPECT_EQ(240, image.bgra[inside]);
  EXPECT_EQ(204, image.bgra[inside + 1]);
}

TEST_F(PngWriterTest, RefusesEmptyPicturesAndUnwritablePaths) {
  const uint8_t pixel[4] = {1, 2, 3, 4};
  EXPECT_FALSE(png::WriteBgra(Narrow(path_), pixel, 0, 1, 4));
  EXPECT_FALSE(png::WriteBgra("Z:\\no such folder\\x\\y.png", pixel, 1, 1, 4));
}
