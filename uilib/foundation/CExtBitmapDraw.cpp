// CExtBitmap: drawing into device contexts (plain, stretched, with alpha,
// nine parts, tiled) and the regions made from images.

#include "uilib/foundation/CExtBitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "uilib/foundation/CExtBitmapDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

inline bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }

// Restores the stretch mode (and brush origin, which HALFTONE needs set)
// of a device context when it goes out of scope.
class StretchModeScope {
 public:
  StretchModeScope(HDC hDC, int mode) : hDC_(hDC) {
    old_ = ::SetStretchBltMode(hDC, mode);
    if (mode == HALFTONE)
      brushOriginSet_ = ::SetBrushOrgEx(hDC, 0, 0, &oldOrigin_) != FALSE;
  }
  ~StretchModeScope() {
    if (brushOriginSet_)
      ::SetBrushOrgEx(hDC_, oldOrigin_.x, oldOrigin_.y, nullptr);
    if (old_)
      ::SetStretchBltMode(hDC_, old_);
  }
  StretchModeScope(const StretchModeScope&) = delete;
  StretchModeScope& operator=(const StretchModeScope&) = delete;

 private:
  HDC hDC_;
  int old_ = 0;
  bool brushOriginSet_ = false;
  POINT oldOrigin_ = {0, 0};
};

int NinePartStretchMode(bool bHalftone) {
  return (bHalftone && g_PaintManager.m_bIsWinNT) ? HALFTONE : COLORONCOLOR;
}

// A memory device context with one bitmap selected; both are released, the
// bitmap's selection undone first, when the scope ends.
class MemoryDcScope {
 public:
  explicit MemoryDcScope(HDC hCompatible) : hDC_(::CreateCompatibleDC(hCompatible)) {}
  ~MemoryDcScope() {
    if (hOld_)
      ::SelectObject(hDC_, hOld_);
    if (hBitmap_ && ownsBitmap_)
      ::DeleteObject(hBitmap_);
    if (hDC_)
      ::DeleteDC(hDC_);
  }
  MemoryDcScope(const MemoryDcScope&) = delete;
  MemoryDcScope& operator=(const MemoryDcScope&) = delete;

  HDC dc() const { return hDC_; }
  // Selects a bitmap the scope deletes (owned) or only deselects (borrowed).
  bool Select(HBITMAP hBitmap, bool owned) {
    if (!hDC_ || !hBitmap)
      return false;
    hBitmap_ = hBitmap;
    ownsBitmap_ = owned;
    hOld_ = ::SelectObject(hDC_, hBitmap);
    return hOld_ != nullptr;
  }

 private:
  HDC hDC_;
  HBITMAP hBitmap_ = nullptr;
  HGDIOBJ hOld_ = nullptr;
  bool ownsBitmap_ = false;
};

HBITMAP CreateTopDownSection(HDC hDC, int width, int height, DWORD** ppBits) {
  const BITMAPINFO bmi = extbitmap_detail::Info32(width, -height);
  void* pBits = nullptr;
  HBITMAP h = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  *ppBits = static_cast<DWORD*>(pBits);
  return h;
}

// A 32-bit top-down section kept selected in a memory device context of
// the thread, for blending small images without making and destroying a
// section and a context on every draw. It grows to the largest image asked
// for, up to kMaxSide on each side.
class BlendScratch {
 public:
  static const int kMaxSide = 256;

  BlendScratch() = default;
  BlendScratch(const BlendScratch&) = delete;
  BlendScratch& operator=(const BlendScratch&) = delete;
  ~BlendScratch() { Release(); }

  // The context holding at least w x h pixels, with the first row's bits
  // and the row length in pixels; null when the size is out of range or
  // the section cannot be made.
  HDC Acquire(int w, int h, DWORD** ppBits, int* pnStride) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
      return nullptr;
    if (w > width_ || h > height_) {
      Release();
      const int side = std::max(32, std::max(w, h));
      hDC_ = ::CreateCompatibleDC(nullptr);
      hBitmap_ = hDC_ ? CreateTopDownSection(hDC_, side, side, &pBits_) : nullptr;
      if (!hBitmap_ || !pBits_) {
        Release();
        return nullptr;
      }
      hOld_ = ::SelectObject(hDC_, hBitmap_);
      width_ = height_ = side;
    }
    ::GdiFlush();  // the section may still be read by a batched blend
    *ppBits = pBits_;
    *pnStride = width_;
    return hDC_;
  }

 private:
  void Release() {
    if (hDC_ && hOld_)
      ::SelectObject(hDC_, hOld_);
    if (hBitmap_)
      ::DeleteObject(hBitmap_);
    if (hDC_)
      ::DeleteDC(hDC_);
    hDC_ = nullptr;
    hBitmap_ = nullptr;
    hOld_ = nullptr;
    pBits_ = nullptr;
    width_ = height_ = 0;
  }

  HDC hDC_ = nullptr;
  HBITMAP hBitmap_ = nullptr;
  HGDIOBJ hOld_ = nullptr;
  DWORD* pBits_ = nullptr;
  int width_ = 0, height_ = 0;
};

// The thread's blend scratch holding the rows of a 32-bit bottom-up block
// of w x h pixels, top row first; null when they do not fit.
HDC ScratchHolding(const BYTE* pRows, size_t srcStride, int w, int h) {
  static thread_local BlendScratch scratch;
  DWORD* pBits = nullptr;
  int nStride = 0;
  HDC hDC = scratch.Acquire(w, h, &pBits, &nStride);
  if (!hDC)
    return nullptr;
  for (int y = 0; y < h; ++y)
    std::memcpy(pBits + size_t(y) * nStride, pRows + srcStride * size_t(h - 1 - y),
                size_t(w) * 4);
  return hDC;
}

// The region of a list of rectangles.
HRGN RegionOfRects(const std::vector<RECT>& rects, const RECT& bounds) {
  if (rects.empty())
    return nullptr;
  std::vector<BYTE> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
  pData->rdh.dwSize = sizeof(RGNDATAHEADER);
  pData->rdh.iType = RDH_RECTANGLES;
  pData->rdh.nCount = DWORD(rects.size());
  pData->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
  pData->rdh.rcBound = bounds;
  std::memcpy(pData->Buffer, rects.data(), rects.size() * sizeof(RECT));
  return ::ExtCreateRegion(nullptr, DWORD(data.size()), pData);
}

// Adds the rectangles to the result region (created on first use); false
// when a region call fails.
bool FlushRects(std::vector<RECT>& rects, RECT& bounds, HRGN& hResult) {
  if (rects.empty())
    return true;
  HRGN hPart = RegionOfRects(rects, bounds);
  rects.clear();
  bounds = {0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
  if (!hPart)
    return false;
  if (!hResult) {
    hResult = hPart;
    return true;
  }
  const int r = ::CombineRgn(hResult, hResult, hPart, RGN_OR);
  ::DeleteObject(hPart);
  return r != ERROR;
}

void GrowBounds(RECT& bounds, const RECT& r) {
  bounds.left = std::min(bounds.left, r.left);
  bounds.top = std::min(bounds.top, r.top);
  bounds.right = std::max(bounds.right, r.right);
  bounds.bottom = std::max(bounds.bottom, r.bottom);
}

}  // namespace

namespace extbitmap_detail {

AlphaBlendFn GetAlphaBlendEntryPoint() {
  return reinterpret_cast<AlphaBlendFn>(g_PaintManager.m_pfnAlphaBlend);
}

}  // namespace extbitmap_detail

// Plain and stretched drawing

int CExtBitmap::StretchDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                            int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                            DWORD dwRop) const {
  if (!m_pBIH || !hDC)
    return -1;
  return ::StretchDIBits(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY, nSrcWidth,
                         nSrcHeight, BlockPixels(m_pBIH),
                         reinterpret_cast<const BITMAPINFO*>(m_pBIH), DIB_RGB_COLORS, dwRop);
}

int CExtBitmap::Draw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight, int nSrcX,
                     int nSrcY, int nSrcWidth, int nSrcHeight, DWORD dwRop) const {
  if (!m_pBIH || !hDC)
    return -1;
  // Source coordinates count from the top; the rows are held bottom-up, so
  // the source rectangle's bottom-up origin is its lower edge.
  const int nBottomUpY = m_pBIH->biHeight - nSrcY - nSrcHeight;
  return StretchDraw(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nBottomUpY, nSrcWidth,
                     nSrcHeight, dwRop);
}

int CExtBitmap::DrawRect(HDC hDC, const RECT& rcDst, const RECT& rcSrc, DWORD dwRop) const {
  return Draw(hDC, rcDst.left, rcDst.top, Width(rcDst), Height(rcDst), rcSrc.left, rcSrc.top,
              Width(rcSrc), Height(rcSrc), dwRop);
}

int CExtBitmap::DrawWhole(HDC hDC, const RECT& rcDst, DWORD dwRop) const {
  if (!m_pBIH)
    return -1;
  const RECT rcSrc = {0, 0, m_pBIH->biWidth, m_pBIH->biHeight};
  return DrawRect(hDC, rcDst, rcSrc, dwRop);
}

int CExtBitmap::DrawAt(HDC hDC, int x, int y, int nWidth, int nHeight, DWORD dwRop) const {
  if (!m_pBIH)
    return -1;
  return Draw(hDC, x, y, nWidth, nHeight, 0, 0, m_pBIH->biWidth, m_pBIH->biHeight, dwRop);
}

// Drawing with alpha

bool CExtBitmap::CanPremultiplyInPlace() const { return true; }

int CExtBitmap::AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                          int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                          BYTE nConstantAlpha) {
  if (!m_pBIH || !hDC)
    return -1;
  if (!HasAlphaChannel())
    return Draw(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight,
                SRCCOPY) > 0 ? 0 : -1;
  const CExtBitmap* pSource = this;
  CExtBitmap premultipliedCopy;
  if (extbitmap_detail::AlphaBlendFn pfnAlphaBlend = extbitmap_detail::GetAlphaBlendEntryPoint()) {
    if (!IsAlphaPremultiplied()) {
      if (CanPremultiplyInPlace()) {
        SetAlphaPremultiplied(true);
        PremultiplyAlpha(true);
      } else if (premultipliedCopy.AssignFrom(*this, false) &&
                 premultipliedCopy.Make32BitsPerPixel(false)) {
        premultipliedCopy.SetAlphaPremultiplied(true);
        premultipliedCopy.PremultiplyAlpha(true);
        pSource = &premultipliedCopy;
      } else {
        return -1;
      }
    }
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, nConstantAlpha, AC_SRC_ALPHA};
    const BITMAPINFOHEADER* pBIH = pSource->m_pBIH;
    HDC hScratch = pBIH->biBitCount == 32 && pBIH->biCompression == BI_RGB && pBIH->biHeight > 0
                       ? ScratchHolding(BlockPixels(pBIH), BlockStride(pBIH), pBIH->biWidth,
                                        pBIH->biHeight)
                       : nullptr;
    if (hScratch) {
      if (pfnAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, hScratch, nSrcX, nSrcY,
                        nSrcWidth, nSrcHeight, blend))
        return 0;
    } else {
      MemoryDcScope memory(hDC);
      if (memory.Select(pSource->CreateBitmapForDc(hDC, false), true) &&
          pfnAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, memory.dc(), nSrcX, nSrcY,
                        nSrcWidth, nSrcHeight, blend))
        return 0;
    }
  }
  return pSource->ManualAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY,
                                   nSrcWidth, nSrcHeight, nConstantAlpha);
}

// The library's own blend for systems without the blending entry point,
// with the same arithmetic: the source colour premultiplied by its alpha,
// both scaled by the constant alpha, over the background weighted by the
// rest. The source is sampled nearest-neighbour as COLORONCOLOR does.
int CExtBitmap::ManualAlphaBlend(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                                 int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                                 BYTE nConstantAlpha) const {
  if (nDstWidth <= 0 || nDstHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0)
    return -1;
  MemoryDcScope background(hDC);
  DWORD* pBack = nullptr;
  if (!background.dc() ||
      !background.Select(CreateTopDownSection(hDC, nDstWidth, nDstHeight, &pBack), true) ||
      !pBack)
    return -1;
  const int oldMode = ::SetStretchBltMode(hDC, COLORONCOLOR);
  ::SetStretchBltMode(background.dc(), COLORONCOLOR);
  ::BitBlt(background.dc(), 0, 0, nDstWidth, nDstHeight, hDC, nDstX, nDstY, SRCCOPY);
  ::GdiFlush();
  const bool premultiplied = IsAlphaPremultiplied();
  const int H = m_pBIH->biHeight, W = m_pBIH->biWidth;
  const size_t stride = BlockStride(m_pBIH);
  const BYTE* pixels = BlockPixels(m_pBIH);
  const int S = nConstantAlpha;
  for (int j = 0; j < nDstHeight; ++j) {
    const int sy = nSrcY + int(int64_t(j) * nSrcHeight / nDstHeight);
    if (sy < 0 || sy >= H)
      continue;
    const BYTE* row = pixels + stride * (H - 1 - sy);
    DWORD* out = pBack + size_t(j) * nDstWidth;
    for (int i = 0; i < nDstWidth; ++i) {
      const int sx = nSrcX + int(int64_t(i) * nSrcWidth / nDstWidth);
      if (sx < 0 || sx >= W)
        continue;
      const BYTE* p = row + sx * 4;
      const int a = p[3];
      const int aS = ::MulDiv(S, a, 255);
      DWORD result = 0;
      for (int c = 0; c < 3; ++c) {
        const int term = premultiplied ? p[c] : ::MulDiv(a, p[c], 255);
        const int back = int((out[i] >> (8 * c)) & 0xFF);
        const int v = ::MulDiv(S, term, 255) + ::MulDiv(255 - aS, back, 255);
        result |= DWORD(std::min(255, v)) << (8 * c);
      }
      out[i] = result;
    }
  }
  const BOOL ok = ::BitBlt(hDC, nDstX, nDstY, nDstWidth, nDstHeight, background.dc(), 0, 0,
                           SRCCOPY);
  if (oldMode)
    ::SetStretchBltMode(hDC, oldMode);
  return ok ? 0 : -1;
}

int CExtBitmap::AlphaDrawRect(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                              BYTE nConstantAlpha) {
  return AlphaDraw(hDC, rcDst.left, rcDst.top, Width(rcDst), Height(rcDst), rcSrc.left,
                   rcSrc.top, Width(rcSrc), Height(rcSrc), nConstantAlpha);
}

int CExtBitmap::AlphaDrawWhole(HDC hDC, const RECT& rcDst, BYTE nConstantAlpha) {
  if (!m_pBIH)
    return -1;
  const RECT rcSrc = {0, 0, m_pBIH->biWidth, m_pBIH->biHeight};
  return AlphaDrawRect(hDC, rcDst, rcSrc, nConstantAlpha);
}

int CExtBitmap::AlphaDrawAt(HDC hDC, int x, int y, int nWidth, int nHeight,
                            BYTE nConstantAlpha) {
  if (!m_pBIH)
    return -1;
  return AlphaDraw(hDC, x, y, nWidth, nHeight, 0, 0, m_pBIH->biWidth, m_pBIH->biHeight,
                   nConstantAlpha);
}

// Nine parts

bool CExtBitmap::DrawNinePart(HDC hDC, const RECT& D, const RECT& S, const RECT& P, int a,
                              int b, bool bDrawCenter, bool bHalftone, DWORD dwRop) const {
  if (!m_pBIH || !hDC)
    return false;
  StretchModeScope mode(hDC, NinePartStretchMode(bHalftone));
  // A part the clip hides entirely is skipped, as the tiled form skips it:
  // a frame's centre under its client area costs nothing then.
  auto part = [&](const RECT& d, const RECT& s) {
    if (!IsEmptyRect(d) && !IsEmptyRect(s) && ::RectVisible(hDC, &d))
      DrawRect(hDC, d, s, dwRop);
  };
  if (P.top > 0 || a > 0) {
    // Top edge
    part({D.left + P.left, D.top, D.right - P.right, D.top + P.top + a},
         {S.left + P.left, S.top, S.right - P.right, S.top + P.top + b});
    if (P.left > 0) {
      // Top-left corner and the piece under it
      part({D.left, D.top, D.left + P.left, D.top + P.top},
           {S.left, S.top, S.left + P.left, S.top + P.top});
      if (a > 0)
        part({D.left, D.top + P.top, D.left + P.left, D.top + P.top + a},
             {S.left, S.top + P.top, S.left + P.left, S.top + P.top + b});
    }
    if (P.right > 0) {
      // Top-right corner and the piece under it
      part({D.right - P.right, D.top, D.right, D.top + P.top},
           {S.right - P.right, S.top, S.right, S.top + P.top});
      if (a > 0)
        part({D.right - P.right, D.top + P.top, D.right, D.top + P.top + a},
             {S.right - P.right, S.top + P.top, S.right, S.top + P.top + b});
    }
  }
  if (P.bottom > 0)  // Bottom edge
    part({D.left + P.left, D.bottom - P.bottom, D.right - P.right, D.bottom},
         {S.left + P.left, S.bottom - P.bottom, S.right - P.right, S.bottom});
  if (P.left > 0) {  // Left edge, bottom-left corner
    part({D.left, D.top + P.top + a, D.left + P.left, D.bottom - P.bottom},
         {S.left, S.top + P.top + b, S.left + P.left, S.bottom - P.bottom});
    if (P.bottom > 0)
      part({D.left, D.bottom - P.bottom, D.left + P.left, D.bottom},
           {S.left, S.bottom - P.bottom, S.left + P.left, S.bottom});
  }
  if (P.right > 0) {  // Right edge, bottom-right corner
    part({D.right - P.right, D.top + P.top + a, D.right, D.bottom - P.bottom},
         {S.right - P.right, S.top + P.top + b, S.right, S.bottom - P.bottom});
    if (P.bottom > 0)
      part({D.right - P.right, D.bottom - P.bottom, D.right, D.bottom},
           {S.right - P.right, S.bottom - P.bottom, S.right, S.bottom});
  }
  if (bDrawCenter)
    part({D.left + P.left, D.top + P.top + a, D.right - P.right, D.bottom - P.bottom},
         {S.left + P.left, S.top + P.top + b, S.right - P.right, S.bottom - P.bottom});
  return true;
}

bool CExtBitmap::DrawNinePartWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding,
                                   int nExtraDstTop, int nExtraSrcTop, bool bDrawCenter,
                                   bool bHalftone, DWORD dwRop) const {
  if (!m_pBIH)
    return false;
  const RECT rcSrc = {0, 0, m_pBIH->biWidth, m_pBIH->biHeight};
  return DrawNinePart(hDC, rcDst, rcSrc, rcPadding, nExtraDstTop, nExtraSrcTop, bDrawCenter,
                      bHalftone, dwRop);
}

// Draws one part of a tiled nine-part image: stretched, or tiled along x,
// y or both. Tiles are cropped at the destination's end, never squeezed.
bool CExtBitmap::DrawTiledPart(HDC hDC, const RECT& d, const RECT& s, bool bTileX, bool bTileY,
                               const TiledPartPainter& paint) {
  if (IsEmptyRect(d) || IsEmptyRect(s) || !::RectVisible(hDC, &d))
    return false;
  const int sw = Width(s), sh = Height(s);
  const int stepX = bTileX ? sw : Width(d), stepY = bTileY ? sh : Height(d);
  for (int y = d.top; y < d.bottom; y += stepY) {
    const int th = bTileY ? std::min(sh, int(d.bottom - y)) : Height(d);
    for (int x = d.left; x < d.right; x += stepX) {
      const int tw = bTileX ? std::min(sw, int(d.right - x)) : Width(d);
      const RECT tile = {x, y, x + tw, y + th};
      const RECT source = {s.left, s.top, bTileX ? s.left + tw : s.right,
                           bTileY ? s.top + th : s.bottom};
      paint(tile, source);
    }
  }
  return true;
}

bool CExtBitmap::NinePartTiledWalk(HDC hDC, const RECT& D, const RECT& S, const RECT& P,
                                   int nMode, bool bDrawCenter, bool bHalftone,
                                   const TiledPartPainter& paint) const {
  if (nMode == 0)
    return true;
  if (!m_pBIH || !hDC)
    return false;
  if (nMode == 1) {
    const int w = Width(S), h = Height(S);
    const int x = D.left + (Width(D) - w) / 2, y = D.top + (Height(D) - h) / 2;
    const RECT d = {x, y, x + w, y + h};
    if (::RectVisible(hDC, &d))
      paint(d, S);
    return true;
  }
  if (nMode < 2 || nMode > 5)
    return true;
  StretchModeScope mode(hDC, NinePartStretchMode(bHalftone));
  const bool tileHorizontalEdges = nMode == 3 || nMode == 5;
  const bool tileVerticalEdges = nMode == 4 || nMode == 5;
  auto piece = [&](const RECT& d, const RECT& s, bool tx, bool ty) {
    DrawTiledPart(hDC, d, s, tx, ty, paint);
  };
  if (P.left > 0 && P.top > 0)  // top-left corner
    piece({D.left, D.top, D.left + P.left, D.top + P.top},
          {S.left, S.top, S.left + P.left, S.top + P.top}, false, false);
  if (P.top > 0)  // top edge
    piece({D.left + P.left, D.top, D.right - P.right, D.top + P.top},
          {S.left + P.left, S.top, S.right - P.right, S.top + P.top}, tileHorizontalEdges, false);
  if (P.right > 0 && P.top > 0)  // top-right corner
    piece({D.right - P.right, D.top, D.right, D.top + P.top},
          {S.right - P.right, S.top, S.right, S.top + P.top}, false, false);
  if (P.left > 0)  // left edge
    piece({D.left, D.top + P.top, D.left + P.left, D.bottom - P.bottom},
          {S.left, S.top + P.top, S.left + P.left, S.bottom - P.bottom}, false, tileVerticalEdges);
  if (P.right > 0)  // right edge
    piece({D.right - P.right, D.top + P.top, D.right, D.bottom - P.bottom},
          {S.right - P.right, S.top + P.top, S.right, S.bottom - P.bottom}, false,
          tileVerticalEdges);
  if (P.left > 0 && P.bottom > 0)  // bottom-left corner
    piece({D.left, D.bottom - P.bottom, D.left + P.left, D.bottom},
          {S.left, S.bottom - P.bottom, S.left + P.left, S.bottom}, false, false);
  if (P.bottom > 0)  // bottom edge
    piece({D.left + P.left, D.bottom - P.bottom, D.right - P.right, D.bottom},
          {S.left + P.left, S.bottom - P.bottom, S.right - P.right, S.bottom},
          tileHorizontalEdges, false);
  if (P.right > 0 && P.bottom > 0)  // bottom-right corner
    piece({D.right - P.right, D.bottom - P.bottom, D.right, D.bottom},
          {S.right - P.right, S.bottom - P.bottom, S.right, S.bottom}, false, false);
  if (bDrawCenter)
    piece({D.left + P.left, D.top + P.top, D.right - P.right, D.bottom - P.bottom},
          {S.left + P.left, S.top + P.top, S.right - P.right, S.bottom - P.bottom},
          nMode == 3 || nMode == 5, nMode == 4 || nMode == 5);
  return true;
}

bool CExtBitmap::DrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                                   const RECT& rcPadding, int nMode, bool bDrawCenter,
                                   bool bHalftone, DWORD dwRop) const {
  return NinePartTiledWalk(hDC, rcDst, rcSrc, rcPadding, nMode, bDrawCenter, bHalftone,
                           [&](const RECT& d, const RECT& s) { DrawRect(hDC, d, s, dwRop); });
}

bool CExtBitmap::AlphaDrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                                        const RECT& rcPadding, int nMode, bool bDrawCenter,
                                        bool bHalftone, BYTE nConstantAlpha) {
  return NinePartTiledWalk(
      hDC, rcDst, rcSrc, rcPadding, nMode, bDrawCenter, bHalftone,
      [&](const RECT& d, const RECT& s) { AlphaDrawRect(hDC, d, s, nConstantAlpha); });
}

bool CExtBitmap::DrawNinePartTiledWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding,
                                        int nMode, bool bDrawCenter, bool bHalftone,
                                        DWORD dwRop) const {
  const RECT rcSrc = {0, 0, m_pBIH ? m_pBIH->biWidth : 0, m_pBIH ? m_pBIH->biHeight : 0};
  return DrawNinePartTiled(hDC, rcDst, rcSrc, rcPadding, nMode, bDrawCenter, bHalftone, dwRop);
}

bool CExtBitmap::AlphaDrawNinePartTiledWhole(HDC hDC, const RECT& rcDst, const RECT& rcPadding,
                                             int nMode, bool bDrawCenter, bool bHalftone,
                                             BYTE nConstantAlpha) {
  const RECT rcSrc = {0, 0, m_pBIH ? m_pBIH->biWidth : 0, m_pBIH ? m_pBIH->biHeight : 0};
  return AlphaDrawNinePartTiled(hDC, rcDst, rcSrc, rcPadding, nMode, bDrawCenter, bHalftone,
                                nConstantAlpha);
}

// Regions

HRGN CExtBitmap::CreateCornerRegion(const RECT& D, const RECT& S, const RECT& P, bool bLeft,
                                    bool bTop, BYTE nAlphaLow, BYTE nAlphaHigh) const {
  if (!m_pBIH)
    return nullptr;
  const int sx = bLeft ? S.left : S.right - P.right, dx = bLeft ? D.left : D.right - P.right;
  const int sy = bTop ? S.top : S.bottom - P.bottom, dy = bTop ? D.top : D.bottom - P.bottom;
  const int w = bLeft ? P.left : P.right, h = bTop ? P.top : P.bottom;
  std::vector<RECT> rects;
  RECT bounds = {0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      RGBQUAD q;
      if (!GetPixelColor(sx + i, sy + j, q) || q.rgbReserved < nAlphaLow ||
          q.rgbReserved > nAlphaHigh)
        continue;
      const RECT r = {dx + i, dy + j, dx + i + 1, dy + j + 1};
      rects.push_back(r);
      GrowBounds(bounds, r);
    }
  return RegionOfRects(rects, bounds);
}

HRGN CExtBitmap::CreateRegion(const RECT& rcDst, const RECT& rcSrc, const RECT& rcPadding,
                              BYTE nAlphaLow, BYTE nAlphaHigh) const {
  HRGN corners[4] = {
      CreateCornerRegion(rcDst, rcSrc, rcPadding, true, true, nAlphaLow, nAlphaHigh),
      CreateCornerRegion(rcDst, rcSrc, rcPadding, true, false, nAlphaLow, nAlphaHigh),
      CreateCornerRegion(rcDst, rcSrc, rcPadding, false, true, nAlphaLow, nAlphaHigh),
      CreateCornerRegion(rcDst, rcSrc, rcPadding, false, false, nAlphaLow, nAlphaHigh)};
  HRGN hResult = nullptr;
  if (corners[0] || corners[1] || corners[2] || corners[3]) {
    hResult = ::CreateRectRgnIndirect(&rcDst);
    for (HRGN hCorner : corners)
      if (hResult && hCorner && ::CombineRgn(hResult, hResult, hCorner, RGN_DIFF) == ERROR) {
        ::DeleteObject(hResult);
        hResult = nullptr;
      }
  }
  for (HRGN hCorner : corners)
    if (hCorner)
      ::DeleteObject(hCorner);
  return hResult;
}

HRGN CExtBitmap::CreateRegionWhole(const RECT& rcDst, const RECT& rcPadding, BYTE nAlphaLow,
                                   BYTE nAlphaHigh) const {
  if (!m_pBIH)
    return nullptr;
  const RECT rcSrc = {0, 0, m_pBIH->biWidth, m_pBIH->biHeight};
  return CreateRegion(rcDst, rcSrc, rcPadding, nAlphaLow, nAlphaHigh);
}

HRGN CExtBitmap::CreateColorKeyRegion(COLORREF clrKey, COLORREF clrTolerance) const {
  if (!m_pBIH)
    return nullptr;
  if (m_pBIH->biBitCount != 32) {
    CExtBitmap copy;
    if (!copy.AssignFrom(*this, false) || !copy.Make32BitsPerPixel(false))
      return nullptr;
    return copy.CreateColorKeyRegion(clrKey, clrTolerance);
  }
  int lo[3], hi[3];
  for (int c = 0; c < 3; ++c) {
    lo[c] = int((clrKey >> (8 * c)) & 0xFF);
    hi[c] = std::min(255, lo[c] + int((clrTolerance >> (8 * c)) & 0xFF));
  }
  auto matches = [&](const RGBQUAD& q) {
    return q.rgbRed >= lo[0] && q.rgbRed <= hi[0] && q.rgbGreen >= lo[1] &&
           q.rgbGreen <= hi[1] && q.rgbBlue >= lo[2] && q.rgbBlue <= hi[2];
  };
  const int w = m_pBIH->biWidth, h = m_pBIH->biHeight;
  std::vector<RECT> rects;
  rects.reserve(200);
  RECT bounds = {0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
  HRGN hResult = nullptr;
  bool ok = true;
  for (int y = 0; y < h && ok; ++y) {
    int x = 0;
    while (x < w && ok) {
      RGBQUAD q;
      while (x < w && GetPixelColor(x, y, q) && matches(q))
        ++x;
      const int x0 = x;
      while (x < w && GetPixelColor(x, y, q) && !matches(q))
        ++x;
      if (x > x0) {
        const RECT r = {x0, y, x, y + 1};
        rects.push_back(r);
        GrowBounds(bounds, r);
        if (rects.size() == 2000)
          ok = FlushRects(rects, bounds, hResult);
      }
    }
  }
  if (ok)
    ok = FlushRects(rects, bounds, hResult);
  if (!ok && hResult) {
    ::DeleteObject(hResult);
    hResult = nullptr;
  }
  return hResult;
}
