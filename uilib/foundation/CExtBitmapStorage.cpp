// CExtBitmap: the image block, lifetime, pixel access and copies.

#include "uilib/foundation/CExtBitmap.h"

#include <cstdlib>
#include <cstring>

#include "classlib/CException.h"

// Image block layout
//
//   [allocation address][red][green][blue][alpha][flags] BITMAPINFOHEADER
//   colour table, then the pixel rows from the next 16-byte boundary.
//
// The prefix sits immediately before the header so that the header address
// alone finds everything; the header and the rows start on 16-byte
// boundaries so that the row loops of the resampler can use aligned loads.

namespace {

struct BlockPrefix {
  void* pAllocation;
  DWORD masks[5];  // red, green, blue, alpha, flags
};

const size_t kHeaderAlignment = 16;

size_t AlignUp(size_t n, size_t a) { return (n + a - 1) / a * a; }

size_t PrefixSpace() { return AlignUp(sizeof(BlockPrefix), kHeaderAlignment); }

BlockPrefix* PrefixOf(const BITMAPINFOHEADER* pBIH) {
  return reinterpret_cast<BlockPrefix*>(
      reinterpret_cast<BYTE*>(const_cast<BITMAPINFOHEADER*>(pBIH)) - sizeof(BlockPrefix));
}

bool IsSupportedDepth(int bpp) {
  return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

size_t PixelsOffset(int bpp) {
  size_t table = bpp <= 8 ? (size_t(1) << bpp) * sizeof(RGBQUAD) : 0;
  return AlignUp(sizeof(BITMAPINFOHEADER) + table, kHeaderAlignment);
}

uint64_t StrideOf(int width, int bpp) { return ((uint64_t(width) * bpp + 31) / 32) * 4; }

// Expands a 5- or 6-bit field to 8 bits the way pixel reads do.
inline BYTE Expand(unsigned v, unsigned max) { return BYTE(v * 255 / max); }

}  // namespace

// Block helpers

DWORD* CExtBitmap::BlockMasks(const BITMAPINFOHEADER* pBIH) { return PrefixOf(pBIH)->masks; }

RGBQUAD* CExtBitmap::BlockColorTable(const BITMAPINFOHEADER* pBIH) {
  return reinterpret_cast<RGBQUAD*>(
      reinterpret_cast<BYTE*>(const_cast<BITMAPINFOHEADER*>(pBIH)) + sizeof(BITMAPINFOHEADER));
}

int CExtBitmap::BlockColorCount(const BITMAPINFOHEADER* pBIH) {
  return pBIH->biBitCount <= 8 ? (1 << pBIH->biBitCount) : 0;
}

BYTE* CExtBitmap::BlockPixels(const BITMAPINFOHEADER* pBIH) {
  return reinterpret_cast<BYTE*>(const_cast<BITMAPINFOHEADER*>(pBIH)) +
         PixelsOffset(pBIH->biBitCount);
}

size_t CExtBitmap::BlockStride(const BITMAPINFOHEADER* pBIH) {
  return size_t(StrideOf(pBIH->biWidth, pBIH->biBitCount));
}

BITMAPINFOHEADER* CExtBitmap::AllocateImageBlock(int nWidth, int nHeight, int nBitsPerPixel,
                                                 DWORD dwRedMask, DWORD dwGreenMask,
                                                 DWORD dwBlueMask, DWORD dwAlphaMask,
                                                 DWORD dwFlags) {
  if (!IsSupportedDepth(nBitsPerPixel))
    nBitsPerPixel = 8;
  // Sizes are computed in 64 bits and checked before anything is allocated,
  // so that a hostile header can neither overflow them nor ask for gigabytes.
  if (nWidth <= 0 || nHeight <= 0 || nWidth > max_extent || nHeight > max_extent)
    return nullptr;
  uint64_t pixelBytes = StrideOf(nWidth, nBitsPerPixel) * uint64_t(nHeight);
  if (pixelBytes > max_pixel_bytes)
    return nullptr;
  size_t total = PrefixSpace() + kHeaderAlignment + PixelsOffset(nBitsPerPixel) +
                 size_t(pixelBytes);
  void* pAllocation = std::calloc(1, total);
  if (!pAllocation)
    AfxThrowMemoryException();
  // The header goes on the first 16-byte boundary that leaves room for the
  // prefix in front of it.
  uintptr_t base = reinterpret_cast<uintptr_t>(pAllocation) + sizeof(BlockPrefix);
  uintptr_t header = (base + kHeaderAlignment - 1) & ~uintptr_t(kHeaderAlignment - 1);
  BITMAPINFOHEADER* pBIH = reinterpret_cast<BITMAPINFOHEADER*>(header);
  BlockPrefix* pPrefix = PrefixOf(pBIH);
  pPrefix->pAllocation = pAllocation;
  pPrefix->masks[0] = dwRedMask;
  pPrefix->masks[1] = dwGreenMask;
  pPrefix->masks[2] = dwBlueMask;
  pPrefix->masks[3] = dwAlphaMask;
  pPrefix->masks[4] = dwFlags;
  pBIH->biSize = sizeof(BITMAPINFOHEADER);
  pBIH->biWidth = nWidth;
  pBIH->biHeight = nHeight;
  pBIH->biPlanes = 1;
  pBIH->biBitCount = WORD(nBitsPerPixel);
  pBIH->biCompression = BI_RGB;
  if (nBitsPerPixel <= 8)
    pBIH->biClrUsed = pBIH->biClrImportant = DWORD(1) << nBitsPerPixel;
  return pBIH;
}

void CExtBitmap::FreeImageBlock(BITMAPINFOHEADER* pBIH) {
  if (pBIH)
    std::free(PrefixOf(pBIH)->pAllocation);
}

// Lifetime

CExtBitmap::CExtBitmap() = default;

CExtBitmap::CExtBitmap(const CExtBitmap& other) { AssignFrom(other, false); }

CExtBitmap& CExtBitmap::AssignCopyOf(const CExtBitmap& other) {
  if (this != &other)
    AssignFrom(other, false);
  return *this;
}

CExtBitmap::~CExtBitmap() {
  // A destructor cannot reach an override; the base hook is called as the
  // class's own contract says.
  FreeImageBlock(m_pBIH);
  m_pBIH = nullptr;
  CExtBitmap::OnContentChanged();
}

void CExtBitmap::Empty() {
  FreeImageBlock(m_pBIH);
  m_pBIH = nullptr;
  OnContentChanged();
}

bool CExtBitmap::IsEmpty() const { return m_pBIH == nullptr; }

void CExtBitmap::AttachBlock(BITMAPINFOHEADER* pBIH) {
  FreeImageBlock(m_pBIH);
  m_pBIH = pBIH;
  OnContentChanged();
}

BITMAPINFOHEADER* CExtBitmap::DetachBlock() {
  BITMAPINFOHEADER* p = m_pBIH;
  m_pBIH = nullptr;
  return p;
}

CSize CExtBitmap::GetSize() const {
  return m_pBIH ? CSize(m_pBIH->biWidth, m_pBIH->biHeight) : CSize(0, 0);
}

int CExtBitmap::GetBitsPerPixel() const { return m_pBIH ? m_pBIH->biBitCount : 0; }

void* CExtBitmap::GetPixelBits() const { return m_pBIH ? BlockPixels(m_pBIH) : nullptr; }

DWORD CExtBitmap::GetMask(int nChannel) const {
  if (!m_pBIH || nChannel < 0 || nChannel > 3)
    return 0;
  return BlockMasks(m_pBIH)[nChannel];
}

bool CExtBitmap::HasAlphaChannel() const {
  return m_pBIH && m_pBIH->biBitCount == 32 && BlockMasks(m_pBIH)[3] != 0;
}

bool CExtBitmap::IsAlphaPremultiplied() const {
  return m_pBIH && (BlockMasks(m_pBIH)[4] & 1) != 0;
}

void CExtBitmap::SetAlphaPremultiplied(bool bPremultiplied) {
  if (!m_pBIH)
    return;
  DWORD& flags = BlockMasks(m_pBIH)[4];
  flags = bPremultiplied ? (flags | 1) : (flags & ~DWORD(1));
}

void CExtBitmap::NotifyContentChanged() { OnContentChanged(); }

void CExtBitmap::OnContentChanged() {}

bool CExtBitmap::Is565() const {
  const DWORD* m = BlockMasks(m_pBIH);
  return m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F;
}

// Copies

bool CExtBitmap::AssignFrom(const CExtBitmap& other, bool bEnableThrowException) {
  Empty();
  if (other.IsEmpty())
    return true;
  const BITMAPINFOHEADER* pSrc = other.m_pBIH;
  const DWORD* m = BlockMasks(pSrc);
  BITMAPINFOHEADER* pNew = nullptr;
  try {
    pNew = AllocateImageBlock(pSrc->biWidth, pSrc->biHeight, pSrc->biBitCount, m[0], m[1],
                              m[2], m[3], m[4]);
  } catch (CException* e) {
    e->Delete();
    pNew = nullptr;
  }
  if (!pNew) {
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  }
  std::memcpy(BlockColorTable(pNew), BlockColorTable(pSrc),
              BlockColorCount(pSrc) * sizeof(RGBQUAD));
  std::memcpy(BlockPixels(pNew), BlockPixels(pSrc), BlockStride(pSrc) * pSrc->biHeight);
  m_pBIH = pNew;
  OnContentChanged();
  return true;
}

BITMAPINFOHEADER* CExtBitmap::ConvertBlockTo32Bpp(const BITMAPINFOHEADER* pBIH) {
  const int w = pBIH->biWidth, h = pBIH->biHeight, bpp = pBIH->biBitCount;
  BITMAPINFOHEADER* pNew =
      AllocateImageBlock(w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, 0);
  if (!pNew)
    return nullptr;
  const DWORD* m = BlockMasks(pBIH);
  const bool b565 = m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F;
  const RGBQUAD* table = BlockColorTable(pBIH);
  const size_t srcStride = BlockStride(pBIH), dstStride = BlockStride(pNew);
  const BYTE* src = BlockPixels(pBIH);
  BYTE* dst = BlockPixels(pNew);
  for (int y = 0; y < h; ++y) {
    const BYTE* s = src + srcStride * y;
    BYTE* d = dst + dstStride * y;
    for (int x = 0; x < w; ++x, d += 4) {
      RGBQUAD q;
      switch (bpp) {
        case 1: q = table[(s[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: q = table[(x % 2) ? (s[x / 2] & 0x0F) : (s[x / 2] >> 4)]; break;
        case 8: q = table[s[x]]; break;
        case 16: {
          unsigned v = s[x * 2] | (unsigned(s[x * 2 + 1]) << 8);
          if (b565) {
            q.rgbRed = Expand(v >> 11, 31);
            q.rgbGreen = Expand((v >> 5) & 0x3F, 63);
          } else {
            q.rgbRed = Expand((v >> 10) & 0x1F, 31);
            q.rgbGreen = Expand((v >> 5) & 0x1F, 31);
          }
          q.rgbBlue = Expand(v & 0x1F, 31);
          break;
        }
        case 24:
          q.rgbBlue = s[x * 3];
          q.rgbGreen = s[x * 3 + 1];
          q.rgbRed = s[x * 3 + 2];
          break;
        default:  // 32: copied as it is
          std::memcpy(&q, s + x * 4, 4);
          break;
      }
      d[0] = q.rgbBlue;
      d[1] = q.rgbGreen;
      d[2] = q.rgbRed;
      d[3] = 0xFF;
    }
  }
  return pNew;
}

bool CExtBitmap::Make32BitsPerPixel(bool bEnableThrowException) {
  if (!m_pBIH)
    return false;
  if (m_pBIH->biBitCount == 32) {
    DWORD* m = BlockMasks(m_pBIH);
    if (m[0] == 0xFF0000 && m[1] == 0x00FF00 && m[2] == 0x0000FF && m[3] != 0xFF000000) {
      m[3] = 0xFF000000;
      OnContentChanged();
    }
    return true;
  }
  BITMAPINFOHEADER* pNew = nullptr;
  try {
    pNew = ConvertBlockTo32Bpp(m_pBIH);
  } catch (CException* e) {
    if (bEnableThrowException)
      throw;
    e->Delete();
    return false;
  }
  if (!pNew) {
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  }
  AttachBlock(pNew);
  return true;
}

bool CExtBitmap::CopyAreaFrom(const CExtBitmap& other, const RECT* pRect,
                              bool bEnableThrowException) {
  Empty();
  auto fail = [&]() {
    if (bEnableThrowException)
      AfxThrowUserException();
    return false;
  };
  if (other.IsEmpty())
    return fail();
  const CSize size = other.GetSize();
  if (!pRect || (pRect->left == 0 && pRect->top == 0 && pRect->right == size.cx &&
                 pRect->bottom == size.cy))
    return AssignFrom(other, bEnableThrowException);
  const RECT& r = *pRect;
  if (r.left < 0 || r.top < 0 || r.right > size.cx || r.bottom > size.cy || r.right <= r.left ||
      r.bottom <= r.top)
    return fail();
  CExtBitmap temp;
  if (!temp.AssignFrom(other, false) || !temp.Make32BitsPerPixel(false))
    return fail();
  BITMAPINFOHEADER* pNew = nullptr;
  try {
    pNew = AllocateImageBlock(r.right - r.left, r.bottom - r.top, 32, 0xFF0000, 0x00FF00,
                              0x0000FF, 0xFF000000, 0);
  } catch (CException* e) {
    e->Delete();
  }
  if (!pNew)
    return fail();
  m_pBIH = pNew;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      RGBQUAD q;
      if (temp.GetPixelColor(x, y, q))
        SetPixelColor(x - r.left, y - r.top, q);
    }
  OnContentChanged();
  return true;
}

// Pixel access

bool CExtBitmap::GetPixelColor(int x, int y, RGBQUAD& color) const {
  if (!m_pBIH || x < 0 || y < 0 || x >= m_pBIH->biWidth || y >= m_pBIH->biHeight)
    return false;
  const int bpp = m_pBIH->biBitCount;
  if (bpp <= 8)
    return false;
  const BYTE* row = BlockPixels(m_pBIH) + BlockStride(m_pBIH) * (m_pBIH->biHeight - 1 - y);
  switch (bpp) {
    case 16: {
      unsigned v = row[x * 2] | (unsigned(row[x * 2 + 1]) << 8);
      if (Is565()) {
        color.rgbRed = Expand(v >> 11, 31);
        color.rgbGreen = Expand((v >> 5) & 0x3F, 63);
      } else {
        color.rgbRed = Expand((v >> 10) & 0x1F, 31);
        color.rgbGreen = Expand((v >> 5) & 0x1F, 31);
      }
      color.rgbBlue = Expand(v & 0x1F, 31);
      color.rgbReserved = 0xFF;
      return true;
    }
    case 24:
      color.rgbBlue = row[x * 3];
      color.rgbGreen = row[x * 3 + 1];
      color.rgbRed = row[x * 3 + 2];
      color.rgbReserved = 0xFF;
      return true;
    default: {
      std::memcpy(&color, row + x * 4, 4);
      const unsigned a = color.rgbReserved;
      if (IsAlphaPremultiplied() && a != 0) {
        auto straight = [a](BYTE c) { return BYTE(std::min(255u, c * 255u / a)); };
        color.rgbRed = straight(color.rgbRed);
        color.rgbGreen = straight(color.rgbGreen);
        color.rgbBlue = straight(color.rgbBlue);
      }
      return true;
    }
  }
}

bool CExtBitmap::SetPixelColor(int x, int y, const RGBQUAD& color, bool bSetRed,
                               bool bSetGreen, bool bSetBlue, bool bSetAlpha) {
  if (!m_pBIH || x < 0 || y < 0 || x >= m_pBIH->biWidth || y >= m_pBIH->biHeight)
    return false;
  const int bpp = m_pBIH->biBitCount;
  if (bpp <= 8)
    return false;
  BYTE* row = BlockPixels(m_pBIH) + BlockStride(m_pBIH) * (m_pBIH->biHeight - 1 - y);
  const unsigned r = bSetRed ? color.rgbRed : 0, g = bSetGreen ? color.rgbGreen : 0,
                 b = bSetBlue ? color.rgbBlue : 0;
  switch (bpp) {
    case 16: {
      // The whole value is rebuilt: a channel not chosen contributes 0.
      unsigned v = Is565() ? ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)
                           : ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
      row[x * 2] = BYTE(v);
      row[x * 2 + 1] = BYTE(v >> 8);
      break;
    }
    case 24: {
      BYTE* p = row + x * 3;
      if (bSetBlue) p[0] = color.rgbBlue;
      if (bSetGreen) p[1] = color.rgbGreen;
      if (bSetRed) p[2] = color.rgbRed;
      break;
    }
    default: {
      BYTE* p = row + x * 4;
      if (bSetBlue) p[0] = color.rgbBlue;
      if (bSetGreen) p[1] = color.rgbGreen;
      if (bSetRed) p[2] = color.rgbRed;
      if (bSetAlpha) {
        const unsigned a = color.rgbReserved;
        p[3] = BYTE(a);
        if (IsAlphaPremultiplied()) {
          p[0] = BYTE(p[0] * a / 255);
          p[1] = BYTE(p[1] * a / 255);
          p[2] = BYTE(p[2] * a / 255);
        }
      }
      break;
    }
  }
  OnContentChanged();
  return true;
}

bool CExtBitmap::RectClip(const BITMAPINFOHEADER* pBIH, const RECT* pRect, RECT& rcOut) {
  rcOut = {0, 0, pBIH->biWidth, pBIH->biHeight};
  if (pRect) {
    rcOut.left = std::max(pRect->left, LONG(0));
    rcOut.top = std::max(pRect->top, LONG(0));
    rcOut.right = std::min(pRect->right, pBIH->biWidth);
    rcOut.bottom = std::min(pRect->bottom, pBIH->biHeight);
  }
  return rcOut.left < rcOut.right && rcOut.top < rcOut.bottom;
}
