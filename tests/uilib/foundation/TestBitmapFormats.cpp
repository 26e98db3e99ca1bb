// BMP and RLE reading and writing, the archive form, and the loaders of
// CExtBitmap, with bad and randomly corrupted input.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <string>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/uilib/foundation/TestBitmapSupport.h"

using bitmap_test::Quad;
using bitmap_test::Random;
using bitmap_test::SameQuad;
using bitmap_test::TestBitmap;

namespace {

typedef std::vector<BYTE> Bytes;

Bytes DetachBytes(CMemFile& file) {
  const size_t n = size_t(file.GetLength());
  BYTE* p = file.Detach();
  Bytes out(p, p + n);
  std::free(p);
  return out;
}

Bytes StoreBitmap(CExtBitmap& bmp) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    bmp.Serialize(ar);
    ar.Close();
  }
  return DetachBytes(file);
}

Bytes WriteBmp(const CExtBitmap& bmp, bool rle8) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(CExtBitmap::WriteBmpImage(bmp.GetImageBlock(), ar, true, rle8));
    ar.Close();
  }
  return DetachBytes(file);
}

// Loads the archive form; an exception is reported as its class name.
std::string LoadStored(CExtBitmap& bmp, Bytes bytes) {
  try {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    bmp.Serialize(ar);
    return "";
  } catch (CException* e) {
    const std::string name = e->GetRuntimeClass()->m_lpszClassName;
    e->Delete();
    return name;
  }
}

void PutLe(Bytes& b, size_t at, uint32_t v, int n = 4) {
  for (int i = 0; i < n; ++i)
    b[at + i] = BYTE(v >> (8 * i));
}

// A BMP file image built field by field, for inputs the writer never makes.
struct BmpSpec {
  int width = 4, height = 2, bpp = 8;
  DWORD compression = BI_RGB, clrUsed = 0, headerSize = 40;
  std::vector<DWORD> masks;  // written after a 40-byte header, or inside a larger one
  int colors = -1;           // colour table entries written; -1: as the header says
  DWORD gap = 0;             // bytes between the tables and the pixels, named by the offset
  Bytes pixels;
  bool fileHeader = true;
};

Bytes BuildBmp(const BmpSpec& s) {
  Bytes out;
  const int tableColors =
      s.colors >= 0 ? s.colors : (s.bpp <= 8 ? int(s.clrUsed ? s.clrUsed : 1u << s.bpp) : 0);
  const size_t fh = s.fileHeader ? 14 : 0;
  const size_t masksAfter = s.headerSize == 40 ? s.masks.size() * 4 : 0;
  // A header claimed smaller than 40 bytes still gets its 40 written.
  const size_t headerBytes = std::max<size_t>(s.headerSize, 40);
  const size_t offset = fh + headerBytes + masksAfter + size_t(tableColors) * 4 + s.gap;
  out.assign(offset, 0);
  if (s.fileHeader) {
    out[0] = 'B';
    out[1] = 'M';
    PutLe(out, 10, DWORD(offset));
  }
  PutLe(out, fh + 0, s.headerSize);
  PutLe(out, fh + 4, DWORD(s.width));
  PutLe(out, fh + 8, DWORD(s.height));
  PutLe(out, fh + 12, 1, 2);
  PutLe(out, fh + 14, DWORD(s.bpp), 2);
  PutLe(out, fh + 16, s.compression);
  PutLe(out, fh + 32, s.clrUsed);
  for (size_t i = 0; i < s.masks.size(); ++i)
    PutLe(out, fh + 40 + 4 * i, s.masks[i]);  // after or inside the header
  for (int i = 0; i < tableColors; ++i) {
    const size_t at = fh + headerBytes + masksAfter + 4 * size_t(i);
    out[at] = BYTE(i), out[at + 1] = BYTE(i * 3), out[at + 2] = BYTE(255 - i);
  }
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  if (s.fileHeader)
    PutLe(out, 2, DWORD(out.size()));
  return out;
}

// Round trips

struct DepthRow {
  const char* name;
  int bpp;
  DWORD masks[4];
};
const DepthRow kDepths[] = {
    {"1 bpp", 1, {0, 0, 0, 0}},
    {"4 bpp", 4, {0, 0, 0, 0}},
    {"8 bpp", 8, {0, 0, 0, 0}},
    {"16 bpp 5-6-5", 16, {0xF800, 0x07E0, 0x001F, 0}},
    {"16 bpp 5-5-5", 16, {0x7C00, 0x03E0, 0x001F, 0}},
    {"24 bpp", 24, {0xFF0000, 0x00FF00, 0x0000FF, 0}},
    {"32 bpp with alpha", 32, {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000}},
};

TEST(BitmapFormats, ArchiveFormRoundTripsEveryDepthByteForByte) {
  Random random(99);
  for (const DepthRow& row : kDepths)
    for (int width : {1, 7, 33}) {
      TestBitmap bmp;
      ASSERT_TRUE(bmp.Create(width, 5, row.bpp, row.masks[0], row.masks[1], row.masks[2],
                             row.masks[3]));
      bitmap_test::FillRandom(bmp, random);
      if (row.bpp <= 8) {
        for (int i = 0; i < (1 << row.bpp); ++i)
          bmp.Table()[i] = Quad(random.Byte(), random.Byte(), random.Byte(), 0);
      }
      // Runs give the RLE8 writer something to encode.
      if (row.bpp == 8 && width > 8)
        std::memset(bmp.Row(1), 0x42, size_t(width) - 3);
      const Bytes stored = StoreBitmap(bmp);
      TestBitmap back;
      ASSERT_EQ("", LoadStored(back, stored)) << row.name;
      ASSERT_FALSE(back.IsEmpty()) << row.name;
      EXPECT_EQ(bmp.GetSize(), back.GetSize()) << row.name;
      EXPECT_EQ(row.bpp, back.GetBitsPerPixel()) << row.name;
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(bmp.GetMask(c), back.GetMask(c)) << row.name << " mask " << c;
      const size_t rowBytes = (size_t(width) * row.bpp + 7) / 8;
      for (int y = 0; y < 5; ++y)
        ASSERT_EQ(0, std::memcmp(bmp.Row(y), back.Row(y), rowBytes)) << row.name << " row " << y;
      if (row.bpp <= 8) {
        EXPECT_EQ(0, std::memcmp(bmp.Table(), back.Table(), (size_t(1) << row.bpp) * 4));
      }
      EXPECT_EQ(stored, StoreBitmap(back)) << row.name << ": storing again gives the same bytes";
    }
}

TEST(BitmapFormats, ThirtyTwoBitsWithoutAlphaMaskComeBackWithIt) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(2, 1, false));
  bmp.Row(0)[3] = 10;
  bmp.Row(0)[7] = 200;
  TestBitmap back;
  ASSERT_EQ("", LoadStored(back, StoreBitmap(bmp)));
  EXPECT_EQ(DWORD(0xFF000000), back.GetMask(3));
  RGBQUAD q;
  ASSERT_TRUE(back.GetPixelColor(1, 0, q));
  EXPECT_EQ(200, q.rgbReserved) << "the fourth bytes became alpha";
}

TEST(BitmapFormats, PremultipliedImagesAreStoredStraight) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create32(1, 1));
  bmp.SetPixelColor(0, 0, Quad(200, 100, 50, 128));
  bmp.SetAlphaPremultiplied(true);
  bmp.PremultiplyAlpha(true);
  const Bytes stored = StoreBitmap(bmp);
  EXPECT_FALSE(bmp.IsAlphaPremultiplied());
  TestBitmap back;
  ASSERT_EQ("", LoadStored(back, stored));
  EXPECT_FALSE(back.IsAlphaPremultiplied());
  RGBQUAD q;
  ASSERT_TRUE(back.GetPixelColor(0, 0, q));
  EXPECT_EQ(std::min(255, (200 * 128 / 255) * 255 / 128), q.rgbRed);
  EXPECT_EQ(128, q.rgbReserved);
}

TEST(BitmapFormats, EmptyImageIsOneFlagWord) {
  CExtBitmap empty;
  const Bytes stored = StoreBitmap(empty);
  EXPECT_EQ(Bytes({1, 0, 0, 0}), stored);
  TestBitmap back;
  ASSERT_TRUE(back.Create32(3, 3));
  ASSERT_EQ("", LoadStored(back, stored));
  EXPECT_TRUE(back.IsEmpty());
}

TEST(BitmapFormats, FileImageLayout) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(3, 2, 16, 0xF800, 0x07E0, 0x001F));
  const Bytes file = WriteBmp(bmp, true);
  ASSERT_EQ(size_t(54 + 12 + 8 * 2), file.size());
  EXPECT_EQ('B', file[0]);
  EXPECT_EQ('M', file[1]);
  EXPECT_EQ(file.size(), size_t(file[2] | file[3] << 8));
  EXPECT_EQ(66, file[10]) << "pixel data after the three masks";
  EXPECT_EQ(BI_BITFIELDS, file[14 + 16]);
  EXPECT_EQ(0xF8, file[55]);
  TestBitmap palettized;
  ASSERT_TRUE(palettized.Create(2, 2, 4));
  const Bytes four = WriteBmp(palettized, true);
  EXPECT_EQ(54 + 64, four[10]);
  EXPECT_EQ(BI_RGB, four[14 + 16]) << "RLE8 applies to 8 bpp only";
}

// RLE8

// The RLE data of an 8-bpp image written with RLE8.
Bytes Rle8Of(const CExtBitmap& bmp) {
  const Bytes file = WriteBmp(bmp, true);
  const size_t offset = file[10] | (file[11] << 8);
  return Bytes(file.begin() + offset, file.end());
}

TEST(BitmapFormats, Rle8SplitsLongRunsAndPadsOddLiterals) {
  struct Row { const char* name; Bytes pixels; Bytes expected; };
  auto repeat = [](int n, BYTE v) { return Bytes(size_t(n), v); };
  Bytes alternating;
  for (int i = 0; i < 301; ++i)
    alternating.push_back(BYTE(i % 2 ? 7 : 9));
  Bytes alternatingExpected = {0, 254};
  alternatingExpected.insert(alternatingExpected.end(), alternating.begin(), alternating.begin() + 254);
  alternatingExpected.insert(alternatingExpected.end(), {0, 47});
  alternatingExpected.insert(alternatingExpected.end(), alternating.begin() + 254, alternating.end());
  alternatingExpected.insert(alternatingExpected.end(), {0, 0, 0, 0, 1});  // pad, end of line, end
  Row rows[] = {
      {"a run of 300", repeat(300, 5), {255, 5, 45, 5, 0, 0, 0, 1}},
      {"alternating literals", alternating, alternatingExpected},
      {"run then one literal", {3, 3, 3, 3, 3, 8}, {5, 3, 1, 8, 0, 0, 0, 1}},
      {"two literals", {1, 2}, {1, 1, 1, 2, 0, 0, 0, 1}},
      {"short runs join the literal", {4, 4, 4, 6, 6, 9}, {0, 6, 4, 4, 4, 6, 6, 9, 0, 0, 0, 1}},
  };
  for (Row& row : rows) {
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create(int(row.pixels.size()), 1, 8));
    std::memcpy(bmp.Row(0), row.pixels.data(), row.pixels.size());
    EXPECT_EQ(row.expected, Rle8Of(bmp)) << row.name;
    TestBitmap back;
    ASSERT_EQ("", LoadStored(back, StoreBitmap(bmp))) << row.name;
    EXPECT_EQ(0, std::memcmp(back.Row(0), row.pixels.data(), row.pixels.size())) << row.name;
  }
}

TEST(BitmapFormats, RleStreamsNeverWriteOutsideTheImage) {
  struct Row {
    const char* name;
    int bpp;
    DWORD compression;
    Bytes data;
    bool loads;
    Bytes firstRow;  // the bottom row's bytes after loading
  };
  const Row rows[] = {
      {"run clipped at the row's end", 8, BI_RLE8, {9, 1, 0, 1}, true, {1, 1, 1, 1}},
      {"absolute run longer than the row", 8, BI_RLE8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, true, {1, 2, 3, 4}},
      {"delta past the end, then a run", 8, BI_RLE8, {0, 2, 200, 0, 3, 7, 0, 1}, true, {0, 0, 0, 0}},
      {"delta down past the last row", 8, BI_RLE8, {0, 2, 0, 9, 4, 6, 0, 1}, true, {0, 0, 0, 0}},
      {"rows past the image", 8, BI_RLE8, {0, 0, 0, 0, 0, 0, 4, 1, 0, 1}, true, {0, 0, 0, 0}},
      {"ends before its end mark", 8, BI_RLE8, {2, 1}, false, {}},
      {"absolute run cut short", 8, BI_RLE8, {0, 4, 1, 2}, false, {}},
      {"RLE4 nibbles alternate", 4, BI_RLE4, {3, 0xAB, 0, 1}, true, {0xAB, 0xA0}},
      {"RLE4 absolute run then a run", 4, BI_RLE4, {0, 3, 0x12, 0x30, 1, 0xCD, 0, 1}, true, {0x12, 0x3C}},
      {"RLE4 absolute run padded and clipped", 4, BI_RLE4, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, true, {0x12, 0x34}},
      {"RLE4 run past the row", 4, BI_RLE4, {9, 0x56, 0, 1}, true, {0x56, 0x56}},
      {"RLE8 data in a 4-bpp image", 4, BI_RLE8, {2, 1, 0, 1}, false, {}},
  };
  for (const Row& row : rows) {
    BmpSpec spec;
    spec.width = 4;
    spec.height = 2;
    spec.bpp = row.bpp;
    spec.compression = row.compression;
    spec.pixels = row.data;
    const Bytes file = BuildBmp(spec);
    TestBitmap bmp;
    EXPECT_EQ(row.loads, bmp.LoadBmpFromMemory(file.data(), file.size())) << row.name;
    if (!row.loads) {
      EXPECT_TRUE(bmp.IsEmpty()) << row.name;
      continue;
    }
    ASSERT_EQ(CSize(4, 2), bmp.GetSize()) << row.name;
    const BYTE* bottom = bmp.Row(1);
    EXPECT_EQ(row.firstRow, Bytes(bottom, bottom + row.firstRow.size())) << row.name;
  }
}

TEST(BitmapFormats, TopDownFilesLoadUpright) {
  for (int bpp : {8, 24, 32}) {
    Random random{uint32_t(bpp)};
    const int w = 3, h = 4;
    const size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
    Bytes rows(stride * h);
    for (BYTE& b : rows) b = random.Byte();
    BmpSpec bottomUp;
    bottomUp.width = w, bottomUp.height = h, bottomUp.bpp = bpp, bottomUp.pixels = rows;
    BmpSpec topDown = bottomUp;
    topDown.height = -h;
    topDown.pixels.clear();
    for (int y = h - 1; y >= 0; --y)
      topDown.pixels.insert(topDown.pixels.end(), rows.begin() + stride * y, rows.begin() + stride * (y + 1));
    const Bytes a = BuildBmp(bottomUp), b = BuildBmp(topDown);
    CExtBitmap x, y;
    ASSERT_TRUE(x.LoadBmpFromMemory(a.data(), a.size(), true)) << bpp;
    ASSERT_TRUE(y.LoadBmpFromMemory(b.data(), b.size(), true)) << bpp;
    ASSERT_EQ(CSize(w, h), y.GetSize());
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        RGBQUAD p, q;
        ASSERT_TRUE(x.GetPixelColor(i, j, p));
        ASSERT_TRUE(y.GetPixelColor(i, j, q));
        EXPECT_TRUE(SameQuad(p, q)) << bpp << " bpp at " << i << "," << j;
      }
  }
}

TEST(BitmapFormats, LargerInfoHeadersGiveMasksAndHonourTheOffset) {
  // A version 5 header with an alpha mask, and pixels after a gap that only
  // the file header's offset names.
  BmpSpec v5;
  v5.width = 2, v5.height = 1, v5.bpp = 32, v5.compression = BI_BITFIELDS;
  v5.headerSize = 124;
  v5.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  v5.gap = 16;
  v5.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  const Bytes file = BuildBmp(v5);
  CExtBitmap bmp;
  ASSERT_TRUE(bmp.LoadBmpFromMemory(file.data(), file.size()));
  EXPECT_EQ(DWORD(0xFF000000), bmp.GetMask(3));
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(7, 6, 5, 8), q));

  BmpSpec v4 = v5;
  v4.headerSize = 108, v4.bpp = 16, v4.gap = 0;
  v4.masks = {0xF800, 0x07E0, 0x001F};
  v4.pixels = {0x1F, 0x00, 0x00, 0xF8};
  const Bytes file4 = BuildBmp(v4);
  ASSERT_TRUE(bmp.LoadBmpFromMemory(file4.data(), file4.size()));
  EXPECT_EQ(DWORD(0xF800), bmp.GetMask(0)) << "5-6-5 masks from inside the header";
  ASSERT_TRUE(bmp.GetPixelColor(1, 0, q));
  EXPECT_TRUE(SameQuad(Quad(255, 0, 0), q));
}

TEST(BitmapFormats, PalettesUpToTheDepthAreRead) {
  for (DWORD used : {0u, 16u}) {
    BmpSpec spec;
    spec.bpp = 4, spec.clrUsed = used, spec.width = 2, spec.height = 1;
    spec.pixels = {0x0F, 0, 0, 0};
    const Bytes file = BuildBmp(spec);
    TestBitmap bmp;
    ASSERT_TRUE(bmp.LoadBmpFromMemory(file.data(), file.size())) << used;
    EXPECT_EQ(15, bmp.Table()[15].rgbBlue) << used;
  }
  BmpSpec few;
  few.bpp = 8, few.clrUsed = 2, few.width = 4, few.height = 1, few.pixels = {1, 0, 0, 0};
  const Bytes file = BuildBmp(few);
  TestBitmap bmp;
  ASSERT_TRUE(bmp.LoadBmpFromMemory(file.data(), file.size()));
  EXPECT_EQ(254, bmp.Table()[1].rgbRed);
  EXPECT_EQ(0, bmp.Table()[2].rgbRed) << "the rest of the table stays zero";
}

// Bad input

TEST(BitmapFormats, BadFilesFailCleanly) {
  BmpSpec good;
  good.width = 4, good.height = 2, good.bpp = 24;
  good.pixels.assign(24, 0x55);
  struct Row { const char* name; Bytes file; };
  std::vector<Row> rows;
  auto with = [&](const char* name, auto change) {
    BmpSpec s = good;
    change(s);
    rows.push_back({name, BuildBmp(s)});
  };
  const Bytes valid = BuildBmp(good);
  rows.push_back({"empty", {}});
  rows.push_back({"truncated file header", Bytes(valid.begin(), valid.begin() + 10)});
  rows.push_back({"truncated info header", Bytes(valid.begin(), valid.begin() + 30)});
  rows.push_back({"truncated rows", Bytes(valid.begin(), valid.end() - 1)});
  with("zero width", [](BmpSpec& s) { s.width = 0; });
  with("negative width", [](BmpSpec& s) { s.width = -4; });
  with("zero height", [](BmpSpec& s) { s.height = 0; });
  with("absurd width", [](BmpSpec& s) { s.width = 0x7FFFFFFF; });
  with("stride times height beyond the limit", [](BmpSpec& s) { s.width = 30000, s.height = 30000, s.bpp = 32; });
  with("most negative height", [](BmpSpec& s) { s.height = INT32_MIN; });
  with("top-down RLE", [](BmpSpec& s) { s.bpp = 8, s.height = -2, s.compression = BI_RLE8, s.pixels = {0, 1}; });
  with("RLE8 in a 1-bpp image", [](BmpSpec& s) { s.bpp = 1, s.compression = BI_RLE8, s.pixels = {4, 1, 0, 1}; });
  with("bitfields without their masks", [](BmpSpec& s) { s.bpp = 16, s.compression = BI_BITFIELDS, s.pixels = {1, 2}; });
  with("no pixel data", [](BmpSpec& s) { s.pixels.clear(); });
  Bytes offset = valid;
  PutLe(offset, 10, 0x7FFFFFF0);
  rows.push_back({"pixel offset beyond the file", offset});
  for (const Row& row : rows) {
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(2, 2));
    EXPECT_FALSE(bmp.LoadBmpFromMemory(row.file.data(), row.file.size())) << row.name;
    EXPECT_TRUE(bmp.IsEmpty()) << row.name;
    bool thrown = false;
    try {
      bmp.LoadBmpFromMemory(row.file.data(), row.file.size(), false, true);
    } catch (CException* e) {
      thrown = e->IsKindOf(RUNTIME_CLASS(CUserException)) ||
               e->IsKindOf(RUNTIME_CLASS(CArchiveException));
      e->Delete();
    }
    EXPECT_TRUE(thrown) << row.name;
    EXPECT_TRUE(bmp.IsEmpty()) << row.name;
    // The same bytes as the image of an archive.
    Bytes stored = {0, 0, 0, 0};
    stored.insert(stored.end(), row.file.begin(), row.file.end());
    EXPECT_EQ("CArchiveException", LoadStored(bmp, stored)) << row.name;
    EXPECT_TRUE(bmp.IsEmpty()) << row.name;
  }
}

// Files the reader takes although they bend the format: other writers make
// them, and stored images rely on reading them.
TEST(BitmapFormats, LenientFilesLoad) {
  BmpSpec base;
  base.width = 2, base.height = 1, base.bpp = 24;
  base.pixels = {10, 20, 30, 40, 50, 60, 0, 0};  // blue, green, red; padded row
  struct Row {
    const char* name;
    BmpSpec spec;
    int x;         // a pixel to look at
    RGBQUAD pixel;
    DWORD masks[4];
  };
  std::vector<Row> rows;
  auto with = [&](const char* name, int x, RGBQUAD pixel, std::vector<DWORD> masks,
                  auto change) {
    Row row{name, base, x, pixel, {}};
    for (size_t i = 0; i < masks.size(); ++i) row.masks[i] = masks[i];
    change(row.spec);
    rows.push_back(row);
  };
  const std::vector<DWORD> rgb = {0xFF0000, 0x00FF00, 0x0000FF, 0};
  with("plain", 1, Quad(60, 50, 40), rgb, [](BmpSpec&) {});
  with("RLE8 code on 24 bpp: plain rows", 1, Quad(60, 50, 40), rgb,
       [](BmpSpec& s) { s.compression = BI_RLE8; });
  with("RLE4 code on 32 bpp: plain rows", 1, Quad(7, 6, 5, 8), {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000},
       [](BmpSpec& s) { s.bpp = 32, s.compression = BI_RLE4, s.pixels = {1, 2, 3, 4, 5, 6, 7, 8}; });
  with("header size 20 read as 40", 0, Quad(30, 20, 10), rgb, [](BmpSpec& s) { s.headerSize = 20; });
  with("header size 4000 read as 40", 0, Quad(30, 20, 10), rgb, [](BmpSpec& s) { s.headerSize = 4000; });
  with("zero 16-bit masks kept, read as 5-5-5", 0, Quad(255, 0, 0), {0, 0, 0, 0},
       [](BmpSpec& s) { s.bpp = 16, s.compression = BI_BITFIELDS, s.masks = {0, 0, 0}, s.pixels = {0x00, 0x7C, 0, 0}; });
  // Seventeen entries written: the 17th is skipped by the pixel offset.
  with("17 colours used in a 4-bpp file", 0, Quad(240, 45, 15), {0, 0, 0, 0},
       [](BmpSpec& s) { s.bpp = 4, s.clrUsed = 17, s.colors = 17, s.pixels = {0xF1, 0, 0, 0}; });
  for (const Row& row : rows) {
    const Bytes file = BuildBmp(row.spec);
    Bytes unmarked = file;
    unmarked[0] = 'X', unmarked[1] = '\0';  // the type field is not checked
    for (const Bytes* bytes : {&file, static_cast<const Bytes*>(&unmarked)}) {
      TestBitmap bmp;
      ASSERT_TRUE(bmp.LoadBmpFromMemory(bytes->data(), bytes->size())) << row.name;
      EXPECT_EQ(CSize(2, 1), bmp.GetSize()) << row.name;
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(row.masks[c], bmp.GetMask(c)) << row.name << " mask " << c;
      if (bmp.GetBitsPerPixel() <= 8) {
        EXPECT_EQ(15, bmp.Table()[15].rgbBlue) << row.name << ": entries up to the depth";
        ASSERT_TRUE(bmp.Make32BitsPerPixel());
      }
      RGBQUAD q;
      ASSERT_TRUE(bmp.GetPixelColor(row.x, 0, q)) << row.name;
      EXPECT_TRUE(SameQuad(row.pixel, q)) << row.name << ": " << int(q.rgbRed) << ","
                                          << int(q.rgbGreen) << "," << int(q.rgbBlue);
    }
  }
}

// A depth the library holds no image of gives no image and is no error,
// whatever the caller asked for.
TEST(BitmapFormats, UnsupportedDepthsGiveNoImageAndNoException) {
  for (int bpp : {0, 2, 3, 64}) {
    BmpSpec spec;
    spec.bpp = bpp, spec.pixels.assign(16, 0x33);
    const Bytes file = BuildBmp(spec);
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create32(2, 2));
    bool thrown = false;
    try {
      EXPECT_FALSE(bmp.LoadBmpFromMemory(file.data(), file.size(), false, true)) << bpp;
    } catch (CException* e) {
      thrown = true;
      e->Delete();
    }
    EXPECT_FALSE(thrown) << bpp;
    EXPECT_TRUE(bmp.IsEmpty()) << bpp;
    Bytes stored = {0, 0, 0, 0};
    stored.insert(stored.end(), file.begin(), file.end());
    ASSERT_TRUE(bmp.Create32(2, 2));
    EXPECT_EQ("", LoadStored(bmp, stored)) << bpp;
    EXPECT_TRUE(bmp.IsEmpty()) << bpp;
  }
}

// The 12-byte core header: 16-bit sizes and 3-byte colour table entries,
// read into the same image as the 40-byte header gives.
Bytes BuildCoreBmp(int width, int height, int bpp, int colors, const Bytes& pixels) {
  Bytes out(14 + 12, 0);
  out[0] = 'B', out[1] = 'M';
  PutLe(out, 14, 12);
  PutLe(out, 18, DWORD(width), 2);
  PutLe(out, 20, DWORD(height), 2);
  PutLe(out, 22, 1, 2);
  PutLe(out, 24, DWORD(bpp), 2);
  for (int i = 0; i < colors; ++i)
    out.insert(out.end(), {BYTE(i), BYTE(i * 3), BYTE(255 - i)});  // blue, green, red
  PutLe(out, 10, DWORD(out.size()));
  out.insert(out.end(), pixels.begin(), pixels.end());
  PutLe(out, 2, DWORD(out.size()));
  return out;
}

TEST(BitmapFormats, CoreHeaderFilesReadLikeInfoHeaderFiles) {
  struct Row {
    const char* name;
    int bpp, colors;
    Bytes pixels;  // two rows of three pixels, bottom-up, padded
  };
  const Row rows[] = {
      {"1 bpp", 1, 2, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
      {"4 bpp", 4, 16, {0x12, 0x30, 0, 0, 0xFE, 0xD0, 0, 0}},
      {"8 bpp", 8, 256, {1, 2, 3, 0, 200, 100, 50, 0}},
      {"8 bpp, table shortened by the pixel offset", 8, 4, {1, 2, 3, 0, 3, 0, 1, 0}},
      {"24 bpp", 24, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    const Bytes core = BuildCoreBmp(3, 2, row.bpp, row.colors, row.pixels);
    BmpSpec info;
    info.width = 3, info.height = 2, info.bpp = row.bpp, info.pixels = row.pixels;
    info.clrUsed = row.bpp <= 8 ? DWORD(row.colors) : 0;
    const Bytes plain = BuildBmp(info);
    TestBitmap a, b;
    ASSERT_TRUE(a.LoadBmpFromMemory(core.data(), core.size(), true)) << row.name;
    ASSERT_TRUE(b.LoadBmpFromMemory(plain.data(), plain.size(), true)) << row.name;
    ASSERT_EQ(CSize(3, 2), a.GetSize()) << row.name;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        RGBQUAD p, q;
        ASSERT_TRUE(a.GetPixelColor(x, y, p));
        ASSERT_TRUE(b.GetPixelColor(x, y, q));
        EXPECT_TRUE(SameQuad(q, p)) << row.name << " at " << x << "," << y;
      }
  }
  // Depths the core header cannot hold, and a truncated table or rows.
  const Bytes depth16 = BuildCoreBmp(3, 2, 16, 0, Bytes(16, 0));
  CExtBitmap bmp;
  EXPECT_FALSE(bmp.LoadBmpFromMemory(depth16.data(), depth16.size(), false, true));
  const Bytes good = BuildCoreBmp(3, 2, 8, 256, Bytes(8, 1));
  for (size_t cut : {size_t(30), size_t(14 + 12 + 3 * 256 + 2)}) {
    EXPECT_FALSE(bmp.LoadBmpFromMemory(good.data(), cut)) << cut;
  }
  const Bytes empty = BuildCoreBmp(0, 2, 24, 0, {});
  EXPECT_FALSE(bmp.LoadBmpFromMemory(empty.data(), empty.size()));
}

// Randomly corrupted copies of valid files: each loads or fails, none
// crashes, and whatever loads is a complete image within the limits.
TEST(BitmapFormats, MutatedFilesNeverCrash) {
  Random random(20261212);
  std::vector<Bytes> seeds;
  for (const DepthRow& row : kDepths) {
    TestBitmap bmp;
    ASSERT_TRUE(bmp.Create(11, 6, row.bpp, row.masks[0], row.masks[1], row.masks[2], row.masks[3]));
    bitmap_test::FillRandom(bmp, random);
    if (row.bpp == 8)
      for (int y = 0; y < 6; y += 2) std::memset(bmp.Row(y), 3, 9);
    seeds.push_back(WriteBmp(bmp, true));
  }
  BmpSpec rle4;
  rle4.bpp = 4, rle4.compression = BI_RLE4, rle4.width = 6, rle4.height = 3;
  rle4.pixels = {4, 0x12, 0, 3, 0x45, 0x60, 0, 0, 0, 2, 1, 1, 2, 0x77, 0, 1};
  seeds.push_back(BuildBmp(rle4));
  int loaded = 0;
  const int kMutations = 10000;
  for (int n = 0; n < kMutations; ++n) {
    Bytes file = seeds[size_t(random.Below(int(seeds.size())))];
    switch (random.Below(4)) {
      case 0:  // a few random bytes anywhere
        for (int k = random.Below(4) + 1; k > 0; --k)
          file[size_t(random.Below(int(file.size())))] = random.Byte();
        break;
      case 1:  // a header byte, where the sizes and counts live
        file[size_t(random.Below(std::min<int>(int(file.size()), 70)))] = random.Byte();
        break;
      case 2:  // truncated
        file.resize(size_t(random.Below(int(file.size()))));
        break;
      default:  // a 32-bit header field set to an extreme
        if (file.size() >= 54) {
          const uint32_t extremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000};
          PutLe(file, size_t(2 + 4 * random.Below(13)), extremes[random.Below(6)]);
        }
        break;
    }
    // A write outside a block shows as a damaged heap.
    if (n % 500 == 0) {
      ASSERT_EQ(_HEAPOK, _heapchk()) << "after " << n << " loads";
    }
    CExtBitmap bmp;
    if (bmp.LoadBmpFromMemory(file.data(), file.size())) {
      ++loaded;
      ASSERT_FALSE(bmp.IsEmpty());
      const CSize size = bmp.GetSize();
      ASSERT_TRUE(size.cx > 0 && size.cy > 0 && size.cx <= CExtBitmap::max_extent &&
                  size.cy <= CExtBitmap::max_extent);
      RGBQUAD q;
      if (bmp.GetBitsPerPixel() > 8) {
        ASSERT_TRUE(bmp.GetPixelColor(size.cx - 1, size.cy - 1, q));
      }
    } else {
      ASSERT_TRUE(bmp.IsEmpty());
    }
  }
  // Both outcomes must have been exercised for the test to mean anything.
  EXPECT_GT(loaded, kMutations / 10);
  EXPECT_LT(loaded, kMutations);
}

// Loaders

TEST(BitmapFormats, FilesAndMemoryWithAndWithoutFileHeader) {
  TestBitmap bmp;
  ASSERT_TRUE(bmp.Create(5, 3, 24));
  Random random(3);
  bitmap_test::FillRandom(bmp, random);
  const Bytes file = WriteBmp(bmp, false);
  CExtBitmap fromMemory, headerless, fromFile;
  ASSERT_TRUE(fromMemory.LoadBmpFromMemory(file.data(), file.size(), true));
  EXPECT_EQ(32, fromMemory.GetBitsPerPixel()) << "made 32 bpp on request";
  ASSERT_TRUE(headerless.LoadBmpFromMemory(file.data() + 14, file.size() - 14, false, false, true));
  EXPECT_EQ(24, headerless.GetBitsPerPixel());
  Bytes copy = file;
  CMemFile memFile(copy.data(), UINT(copy.size()));
  ASSERT_TRUE(fromFile.LoadBmpFromFile(memFile));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      RGBQUAD a, b, c;
      ASSERT_TRUE(fromMemory.GetPixelColor(x, y, a));
      ASSERT_TRUE(headerless.GetPixelColor(x, y, b));
      ASSERT_TRUE(fromFile.GetPixelColor(x, y, c));
      EXPECT_TRUE(SameQuad(a, b) && SameQuad(b, c)) << x << "," << y;
    }
}

TEST(BitmapFormats, Resources) {
  HINSTANCE hModule = ::GetModuleHandle(nullptr);
  CExtBitmap bmp;
  ASSERT_TRUE(bmp.LoadBmpResource(MAKEINTRESOURCE(9201), RT_BITMAP, hModule));
  EXPECT_EQ(CSize(4, 3), bmp.GetSize());
  EXPECT_EQ(8, bmp.GetBitsPerPixel());
  ASSERT_TRUE(bmp.LoadBmpResource(MAKEINTRESOURCE(9201), RT_BITMAP, nullptr, true));
  EXPECT_EQ(32, bmp.GetBitsPerPixel());
  RGBQUAD q;
  ASSERT_TRUE(bmp.GetPixelColor(0, 0, q));
  EXPECT_TRUE(SameQuad(Quad(255, 0, 0), q)) << "top-left pixel of the fixture is red";
  ASSERT_TRUE(bmp.GetPixelColor(3, 2, q));
  EXPECT_TRUE(SameQuad(Quad(0, 0, 255), q)) << "bottom-right pixel is blue";
  // A missing resource and a truncated one fail, or throw when asked.
  EXPECT_FALSE(bmp.LoadBmpResource(MAKEINTRESOURCE(9299), RT_BITMAP, hModule));
  EXPECT_FALSE(bmp.LoadBmpResource(MAKEINTRESOURCE(9202), RT_RCDATA, hModule));
  EXPECT_TRUE(bmp.IsEmpty());
  for (int id : {9299, 9202}) {
    bool thrown = false;
    try {
      bmp.LoadBmpResource(MAKEINTRESOURCE(id), id == 9299 ? RT_BITMAP : RT_RCDATA, hModule, false, true);
    } catch (CException* e) {
      thrown = e->IsKindOf(RUNTIME_CLASS(CUserException));
      e->Delete();
    }
    EXPECT_TRUE(thrown) << id;
  }
}

}  // namespace
