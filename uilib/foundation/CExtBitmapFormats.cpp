// CExtBitmap: BMP and RLE reading and writing, the archive form, and the
// loads from archives, files, memory and resources.
//
// Every byte read here may come from outside (files, resources, archives
// in the registry), so the reader checks each header field before it is
// used, never trusts a length it has not read, and frees a partial image
// on every failure.

#include "uilib/foundation/CExtBitmap.h"

#include <cstring>
#include <memory>

#include "classlib/AfxCore.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "uilib/foundation/CExtBitmapDetail.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

struct BlockDeleter {
  void operator()(BITMAPINFOHEADER* p) const { CExtBitmap::FreeImageBlock(p); }
};
using BlockPtr = std::unique_ptr<BITMAPINFOHEADER, BlockDeleter>;

// Reads exactly n bytes or reports false (a short read is a truncated file).
class Reader {
 public:
  explicit Reader(CArchive& ar) : ar_(ar) {}
  bool Read(void* p, size_t n) {
    BYTE* out = static_cast<BYTE*>(p);
    while (n > 0) {
      UINT chunk = UINT(std::min<size_t>(n, 0x10000000));
      UINT got = ar_.Read(out, chunk);
      if (got == 0)
        return false;
      out += got;
      n -= got;
    }
    return true;
  }
  bool Skip(size_t n) {
    BYTE scratch[512];
    while (n > 0) {
      size_t chunk = std::min(n, sizeof(scratch));
      if (!Read(scratch, chunk))
        return false;
      n -= chunk;
    }
    return true;
  }

 private:
  CArchive& ar_;
};

inline DWORD Le32(const BYTE* p) {
  return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}

inline WORD Le16(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }

// The largest info header read whole: version 5. Versions 2 to 5 carry
// the channel masks inside; a size that names no version is read as the 40
// bytes of the plain header.
const DWORD kMaxInfoHeader = 124;
// The oldest header: 16-bit width and height, a table of 3-byte colours.
const DWORD kCoreHeader = 12;

inline bool IsSupportedDepth(int bpp) {
  return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

// Writes one pixel of a 4-bpp row: an even x lands in the high nibble.
inline void PutNibble(BYTE* row, int x, BYTE v) {
  BYTE& b = row[x / 2];
  b = (x % 2) ? BYTE((b & 0xF0) | (v & 0x0F)) : BYTE((b & 0x0F) | (v << 4));
}

// RLE8 and RLE4 decoding share their escapes and bounds; nibbles selects
// RLE4. Runs are clipped at the row's end, positions are clamped, absolute
// runs always consume their bytes and padding, and a stream that ends
// before its end mark fails the load.
bool DecodeRle(Reader& in, BITMAPINFOHEADER* pBIH, bool nibbles) {
  const int w = pBIH->biWidth, h = pBIH->biHeight;
  const size_t stride = CExtBitmap::BlockStride(pBIH);
  BYTE* pixels = CExtBitmap::BlockPixels(pBIH);
  int x = 0, y = 0;
  BYTE literal[256];
  for (;;) {
    BYTE pair[2];
    if (!in.Read(pair, 2))
      return false;
    const int n = pair[0];
    if (n > 0) {
      if (y >= h)
        return true;
      BYTE* row = pixels + stride * y;
      const int count = std::min(n, w - x);
      for (int i = 0; i < count; ++i) {
        if (nibbles)
          PutNibble(row, x + i, (i % 2) ? (pair[1] & 0x0F) : (pair[1] >> 4));
        else
          row[x + i] = pair[1];
      }
      x += count;
      continue;
    }
    switch (pair[1]) {
      case 0:  // end of line
        x = 0;
        y = std::min(y + 1, h);
        break;
      case 1:  // end of bitmap
        return true;
      case 2: {  // delta
        BYTE d[2];
        if (!in.Read(d, 2))
          return false;
        x = std::min(x + d[0], w);
        y = std::min(y + d[1], h);
        break;
      }
      default: {  // absolute run of pair[1] pixels
        const int count = pair[1];
        const int bytes = nibbles ? (count + 1) / 2 : count;
        const int padded = bytes + (bytes % 2);
        if (!in.Read(literal, size_t(padded)))
          return false;
        if (y >= h)
          return true;
        BYTE* row = pixels + stride * y;
        const int visible = std::min(count, w - x);
        for (int i = 0; i < visible; ++i) {
          if (nibbles)
            PutNibble(row, x + i, (i % 2) ? (literal[i / 2] & 0x0F) : (literal[i / 2] >> 4));
          else
            row[x + i] = literal[i];
        }
        x = std::min(x + count, w);
        break;
      }
    }
  }
}

// How a parse ended when it made no image.
enum class ParseFailure {
  bad,               // not an image the library can hold: an error
  unsupported_depth  // a depth the library has no image for: no image, no error
};

// The file header's pixel offset and the bytes taken so far: an offset
// beyond them is a gap that other writers leave before the pixels.
struct Position {
  DWORD dataOffset = 0;  // 0: no file header, or no offset
  DWORD consumed = 0;
  bool SkipToPixels(Reader& in) const {
    return dataOffset <= consumed || in.Skip(dataOffset - consumed);
  }
};

// Reads the rows as stored; a negative height means top-down rows, which
// are turned bottom-up.
bool ReadRows(Reader& in, BITMAPINFOHEADER* pBIH, bool topDown) {
  const size_t stride = CExtBitmap::BlockStride(pBIH);
  BYTE* pixels = CExtBitmap::BlockPixels(pBIH);
  const int height = pBIH->biHeight;
  if (!topDown)
    return in.Read(pixels, stride * height);
  for (int k = 0; k < height; ++k)
    if (!in.Read(pixels + stride * (height - 1 - k), stride))
      return false;
  return true;
}

// The 12-byte core header: width and height in 16 bits, no compression, and
// for 1, 4 and 8 bits per pixel a table of 3-byte entries (blue, green, red).
// The table has 2^bpp entries unless the pixel offset says it is shorter.
BITMAPINFOHEADER* ParseCoreBmp(Reader& in, const BYTE* hdr, Position pos, ParseFailure& failure) {
  const int width = Le16(hdr + 4), height = Le16(hdr + 6), bpp = Le16(hdr + 10);
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24) {
    failure = ParseFailure::unsupported_depth;
    return nullptr;
  }
  if (width == 0 || height == 0 || width > CExtBitmap::max_extent ||
      height > CExtBitmap::max_extent)
    return nullptr;
  const bool rgb = bpp == 24;
  BlockPtr block(CExtBitmap::AllocateImageBlock(width, height, bpp, rgb ? 0xFF0000 : 0,
                                                rgb ? 0x00FF00 : 0, rgb ? 0x0000FF : 0, 0, 0));
  if (!block)
    return nullptr;
  if (bpp <= 8) {
    DWORD colors = DWORD(1) << bpp;
    if (pos.dataOffset > pos.consumed && pos.dataOffset < pos.consumed + 3 * colors)
      colors = (pos.dataOffset - pos.consumed) / 3;
    RGBQUAD* table = CExtBitmap::BlockColorTable(block.get());
    for (DWORD i = 0; i < colors; ++i) {
      BYTE entry[3];
      if (!in.Read(entry, sizeof(entry)))
        return nullptr;
      table[i].rgbBlue = entry[0];
      table[i].rgbGreen = entry[1];
      table[i].rgbRed = entry[2];
    }
    pos.consumed += 3 * colors;
  }
  if (!pos.SkipToPixels(in) || !ReadRows(in, block.get(), false))
    return nullptr;
  return block.release();
}

BITMAPINFOHEADER* ParseBmp(Reader& in, bool bNoFileHeader, ParseFailure& failure) {
  failure = ParseFailure::bad;
  Position pos;
  if (!bNoFileHeader) {
    // The type field is not checked: stored files of other writers carry
    // other marks than "BM" and are sound otherwise.
    BYTE fh[14];
    if (!in.Read(fh, sizeof(fh)))
      return nullptr;
    pos.dataOffset = Le32(fh + 10);
    pos.consumed = sizeof(fh);
  }
  BYTE hdr[kMaxInfoHeader] = {};
  if (!in.Read(hdr, kCoreHeader))
    return nullptr;
  const DWORD headerSize = Le32(hdr);
  if (headerSize == kCoreHeader) {
    pos.consumed += kCoreHeader;
    return ParseCoreBmp(in, hdr, pos, failure);
  }
  if (!in.Read(hdr + kCoreHeader, 40 - kCoreHeader))
    return nullptr;
  DWORD headerBytes = 40;
  if (headerSize > 40 && headerSize <= kMaxInfoHeader) {
    if (!in.Read(hdr + 40, headerSize - 40))
      return nullptr;
    headerBytes = headerSize;
  }
  pos.consumed += headerBytes;
  BITMAPINFOHEADER bih;
  std::memcpy(&bih, hdr, sizeof(bih));

  const int bpp = bih.biBitCount;
  if (!IsSupportedDepth(bpp)) {
    failure = ParseFailure::unsupported_depth;
    return nullptr;
  }
  const int64_t height64 = bih.biHeight;
  const bool topDown = height64 < 0;
  const int64_t absHeight = topDown ? -height64 : height64;
  if (bih.biWidth <= 0 || absHeight == 0 || bih.biWidth > CExtBitmap::max_extent ||
      absHeight > CExtBitmap::max_extent)
    return nullptr;
  const int width = bih.biWidth, height = int(absHeight);
  const DWORD compression = bih.biCompression;

  DWORD masks[4] = {0, 0, 0, 0};
  int colors = 0;
  if (bpp <= 8) {
    // A count above what the depth allows reads the depth's full table.
    const int maxColors = 1 << bpp;
    colors = (bih.biClrUsed > 0 && bih.biClrUsed <= DWORD(maxColors)) ? int(bih.biClrUsed)
                                                                      : maxColors;
    // Run lengths count bytes in RLE8 and nibbles in RLE4: in an image of
    // another depth they would run past the rows.
    if ((compression == BI_RLE8 && bpp != 8) || (compression == BI_RLE4 && bpp != 4))
      return nullptr;
    if ((compression == BI_RLE8 || compression == BI_RLE4) && topDown)
      return nullptr;
  } else if (compression == BI_BITFIELDS) {
    // Masks are kept as given, zero ones included: they only tell 5-6-5
    // from 5-5-5 and whether a 32-bpp image has alpha.
    if (headerBytes >= 52) {
      masks[0] = Le32(hdr + 40);
      masks[1] = Le32(hdr + 44);
      masks[2] = Le32(hdr + 48);
      if (bpp == 32 && headerBytes >= 56)
        masks[3] = Le32(hdr + 52);
    } else {
      BYTE m[12];
      if (!in.Read(m, sizeof(m)))
        return nullptr;
      pos.consumed += sizeof(m);
      masks[0] = Le32(m);
      masks[1] = Le32(m + 4);
      masks[2] = Le32(m + 8);
    }
  } else if (bpp == 16) {
    // Any other compression code: the rows are read as stored.
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    if (bpp == 32)
      masks[3] = 0xFF000000;
  }

  BlockPtr block(CExtBitmap::AllocateImageBlock(width, height, bpp, masks[0], masks[1],
                                                masks[2], masks[3], 0));
  if (!block)
    return nullptr;
  block->biXPelsPerMeter = bih.biXPelsPerMeter;
  block->biYPelsPerMeter = bih.biYPelsPerMeter;
  if (colors > 0) {
    if (!in.Read(CExtBitmap::BlockColorTable(block.get()), size_t(colors) * sizeof(RGBQUAD)))
      return nullptr;
    pos.consumed += DWORD(colors) * sizeof(RGBQUAD);
  }
  // Honour a pixel-data offset beyond what the headers took (gaps and
  // longer tables written by other programs); an offset inside the headers
  // is taken as unset.
  if (!pos.SkipToPixels(in))
    return nullptr;

  if (bpp <= 8 && compression == BI_RLE8)
    return DecodeRle(in, block.get(), false) ? block.release() : nullptr;
  if (bpp <= 8 && compression == BI_RLE4)
    return DecodeRle(in, block.get(), true) ? block.release() : nullptr;
  if (bpp <= 8 && compression != BI_RGB)
    return block.release();  // an unknown compression: the right size, zero pixels
  return ReadRows(in, block.get(), topDown) ? block.release() : nullptr;
}

// RLE8 encoding of one image; see the archive-form notes in the header.
class Rle8Encoder {
 public:
  explicit Rle8Encoder(std::vector<BYTE>& out) : out_(out) {}

  void EncodeRow(const BYTE* row, int width) {
    int j = 0;
    while (j < width) {
      if (j < width - 1 && row[j] == row[j + 1]) {
        int k = j + 1;
        while (k + 1 < width && row[k + 1] == row[j])
          ++k;
        const int run = k - j + 1;
        if (run > 3) {
          Flush();
          for (int left = run; left > 0; left -= 255) {
            out_.push_back(BYTE(std::min(left, 255)));
            out_.push_back(row[j]);
          }
        } else {
          for (int i = j; i <= k; ++i)
            Append(row[i]);
        }
        j = k + 1;
      } else {
        Append(row[j]);
        ++j;
      }
    }
    Flush();
    out_.push_back(0);
    out_.push_back(0);
  }
  void End() {
    out_.push_back(0);
    out_.push_back(1);
  }

 private:
  void Append(BYTE b) {
    literal_[count_++] = b;
    if (count_ == 254)
      Flush();
  }
  void Flush() {
    if (count_ == 1 || count_ == 2) {
      for (int i = 0; i < count_; ++i) {
        out_.push_back(1);
        out_.push_back(literal_[i]);
      }
    } else if (count_ >= 3) {
      out_.push_back(0);
      out_.push_back(BYTE(count_));
      out_.insert(out_.end(), literal_, literal_ + count_);
      if (count_ % 2)
        out_.push_back(0);
    }
    count_ = 0;
  }

  std::vector<BYTE>& out_;
  BYTE literal_[254];
  int count_ = 0;
};

void PutLe32(std::vector<BYTE>& out, size_t at, DWORD v) {
  out[at] = BYTE(v);
  out[at + 1] = BYTE(v >> 8);
  out[at + 2] = BYTE(v >> 16);
  out[at + 3] = BYTE(v >> 24);
}

}  // namespace

namespace extbitmap_detail {

HINSTANCE LocateResourceModule(LPCTSTR lpszType, LPCTSTR lpszName) {
  return g_ResourceManager->LocateResource(lpszType, lpszName);
}

BITMAPINFOHEADER* ReadBmpBlock(CArchive& ar, bool bNoFileHeader, bool* pbUnsupportedDepth) {
  Reader in(ar);
  ParseFailure failure = ParseFailure::bad;
  BITMAPINFOHEADER* pBIH = ParseBmp(in, bNoFileHeader, failure);
  if (pbUnsupportedDepth)
    *pbUnsupportedDepth = !pBIH && failure == ParseFailure::unsupported_depth;
  return pBIH;
}

bool EncodeBmpFile(const BITMAPINFOHEADER* pBIH, bool bUseRLE8, std::vector<BYTE>& out) {
  if (!pBIH)
    return false;
  const int bpp = pBIH->biBitCount;
  const int maxColors = CExtBitmap::BlockColorCount(pBIH);
  // A header filled by the platform may say 0 colours; the table written
  // must match the count the header announces, or readers misplace the rows.
  const int colors = (pBIH->biClrUsed > 0 && pBIH->biClrUsed <= DWORD(maxColors))
                         ? int(pBIH->biClrUsed)
                         : maxColors;
  const bool rle = bpp == 8 && bUseRLE8;
  BITMAPINFOHEADER header = *pBIH;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biCompression = bpp == 16 ? BI_BITFIELDS : rle ? BI_RLE8 : BI_RGB;
  if (bpp <= 8)
    header.biClrUsed = DWORD(colors);
  const DWORD offset = 54 + 4 * DWORD(colors) + (bpp == 16 ? 12 : 0);

  out.assign(offset, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutLe32(out, 10, offset);
  std::memcpy(&out[14], &header, sizeof(header));
  if (bpp == 16)
    for (int i = 0; i < 3; ++i)
      PutLe32(out, 54 + 4 * i, CExtBitmap::BlockMasks(pBIH)[i]);
  if (colors > 0)
    std::memcpy(&out[54], CExtBitmap::BlockColorTable(pBIH), size_t(colors) * 4);

  const size_t stride = CExtBitmap::BlockStride(pBIH);
  const BYTE* pixels = CExtBitmap::BlockPixels(pBIH);
  if (rle) {
    Rle8Encoder encoder(out);
    for (int y = 0; y < pBIH->biHeight; ++y)
      encoder.EncodeRow(pixels + stride * y, pBIH->biWidth);
    encoder.End();
  } else {
    out.insert(out.end(), pixels, pixels + stride * pBIH->biHeight);
  }
  PutLe32(out, 2, DWORD(out.size()));
  return true;
}

}  // namespace extbitmap_detail

// Reading and writing BMP images

BITMAPINFOHEADER* CExtBitmap::ReadBmpImage(CArchive& ar, bool bEnableThrowException,
                                           bool bNoFileHeader) {
  BITMAPINFOHEADER* pBIH = nullptr;
  bool bUnsupportedDepth = false;
  try {
    pBIH = extbitmap_detail::ReadBmpBlock(ar, bNoFileHeader, &bUnsupportedDepth);
  } catch (CException* e) {
    if (bEnableThrowException)
      throw;
    e->Delete();
    return nullptr;
  }
  // An image of a depth the library has no image for is no error: there is
  // simply no image, whatever the caller asked.
  if (!pBIH && bEnableThrowException && !bUnsupportedDepth)
    AfxThrowUserException();
  return pBIH;
}

bool CExtBitmap::WriteBmpImage(const BITMAPINFOHEADER* pBIH, CArchive& ar, bool bRethrow,
                               bool bUseRLE8) {
  std::vector<BYTE> bytes;
  try {
    if (!extbitmap_detail::EncodeBmpFile(pBIH, bUseRLE8, bytes))
      return false;
    ar.Write(bytes.data(), UINT(bytes.size()));
  } catch (CException* e) {
    if (bRethrow)
      throw;
    e->Delete();
    return false;
  }
  return true;
}

// The archive form: a flag word (1: empty), then a BMP file image.

void CExtBitmap::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    if (IsAlphaPremultiplied()) {
      PremultiplyAlpha(false);
      SetAlphaPremultiplied(false);
    }
    ar << DWORD(IsEmpty() ? 1 : 0);
    if (!IsEmpty())
      WriteBmpImage(m_pBIH, ar, true, true);
    return;
  }
  Empty();
  DWORD flag = 0;
  ar >> flag;
  if (flag & 1)
    return;
  // A damaged image is a damaged archive, whatever the reader found wrong.
  try {
    m_pBIH = ReadBmpImage(ar, true, false);
  } catch (CArchiveException*) {
    throw;
  } catch (CException* e) {
    e->Delete();
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
  }
  OnContentChanged();
}

// Loads

bool CExtBitmap::LoadBmpFromArchive(CArchive& ar, bool bMake32, bool bEnableThrowException,
                                    bool bNoFileHeader) {
  Empty();
  BITMAPINFOHEADER* pBIH = ReadBmpImage(ar, bEnableThrowException, bNoFileHeader);
  if (!pBIH)
    return false;
  m_pBIH = pBIH;
  NotifyContentChanged();
  if (!bMake32)
    return true;
  bool ok = false;
  try {
    ok = Make32BitsPerPixel(bEnableThrowException);
  } catch (...) {
    Empty();
    throw;
  }
  if (!ok)
    Empty();  // a failed load leaves the image empty
  return ok;
}

bool CExtBitmap::LoadBmpFromFile(CFile& file, bool bMake32, bool bEnableThrowException,
                                 bool bNoFileHeader) {
  bool ok = false;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    try {
      ok = LoadBmpFromArchive(ar, bMake32, bEnableThrowException, bNoFileHeader);
    } catch (...) {
      ar.Abort();
      throw;
    }
    ar.Close();
  } catch (CException* e) {
    Empty();
    if (bEnableThrowException)
      throw;
    e->Delete();
    return false;
  }
  return ok;
}

bool CExtBitmap::LoadBmpFromMemory(const BYTE* pData, size_t nSize, bool bMake32,
                                   bool bEnableThrowException, bool bNoFileHeader) {
  Empty();
  if (!pData || nSize == 0 || nSize > 0x7FFFFFFF) {
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  }
  try {
    CMemFile file(const_cast<BYTE*>(pData), UINT(nSize));
    return LoadBmpFromFile(file, bMake32, bEnableThrowException, bNoFileHeader);
  } catch (CException* e) {
    Empty();
    if (bEnableThrowException)
      throw;
    e->Delete();
    return false;
  }
}

bool CExtBitmap::LoadBmpFromResourceHandle(HINSTANCE hModule, HRSRC hResource, bool bMake32,
                                           bool bEnableThrowException) {
  Empty();
  HGLOBAL hGlobal = hResource ? ::LoadResource(hModule, hResource) : nullptr;
  const BYTE* pData = hGlobal ? static_cast<const BYTE*>(::LockResource(hGlobal)) : nullptr;
  const DWORD nSize = pData ? ::SizeofResource(hModule, hResource) : 0;
  // A bitmap resource is a BMP file without its file header.
  return LoadBmpFromMemory(pData, nSize, bMake32, bEnableThrowException, true);
}

bool CExtBitmap::LoadBmpResource(LPCTSTR sResourceName, LPCTSTR sResourceType,
                                 HINSTANCE hModule, bool bMake32, bool bEnableThrowException) {
  Empty();
  if (!hModule)
    hModule = extbitmap_detail::LocateResourceModule(sResourceType, sResourceName);
  HRSRC hResource = hModule ? ::FindResource(hModule, sResourceName, sResourceType) : nullptr;
  if (!hResource) {
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  }
  return LoadBmpFromResourceHandle(hModule, hResource, bMake32, bEnableThrowException);
}
