// CExtBitmapCache: the cached device bitmap of an alpha image and the kept
// stretched parts of its opaque drawing.

#include "uilib/foundation/CExtBitmapCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "uilib/foundation/CExtBitmapDetail.h"

namespace {

std::atomic<size_t> g_nStretchedBytes{0};
std::atomic<unsigned> g_nStretchedBuilt{0};
std::atomic<unsigned> g_nComposedBuilt{0};
unsigned g_nUseClock = 0;  // drawing happens on the user-interface thread

size_t BytesOf(SIZE size) { return size_t(size.cx) * size_t(size.cy) * 4; }

// Whether a stretched part copied 1:1 into the context shows the same
// pixels as the part stretched straight into it: a 32-bit raster target
// with plain coordinates (no mirroring, scaling or world transform), where
// the copy is a move of pixels and the stretch depends on nothing but the
// sizes and the stretch mode.
bool IsPlain32BitTarget(HDC hDC) {
  if (::GetLayout(hDC) != 0 || ::GetMapMode(hDC) != MM_TEXT ||
      ::GetGraphicsMode(hDC) != GM_COMPATIBLE)
    return false;
  switch (::GetObjectType(hDC)) {
    case OBJ_MEMDC: {
      BITMAP bm = {};
      HGDIOBJ hBitmap = ::GetCurrentObject(hDC, OBJ_BITMAP);
      return hBitmap && ::GetObject(hBitmap, sizeof(bm), &bm) == sizeof(bm) &&
             bm.bmBitsPixel == 32;
    }
    case OBJ_DC:
      return ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY &&
             ::GetDeviceCaps(hDC, BITSPIXEL) == 32;
    default:
      return false;
  }
}

// Deletes a kept memory context after selecting back what it held first.
void ReleaseKeptDc(HDC& hDC, HGDIOBJ& hOld) {
  if (!hDC)
    return;
  if (hOld)
    ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  hDC = nullptr;
  hOld = nullptr;
}

}  // namespace

CExtBitmapCache::CExtBitmapCache() = default;

CExtBitmapCache::CExtBitmapCache(const CExtBitmapCache& other) : CExtBitmap() {
  AssignFrom(other, false);
}

CExtBitmapCache& CExtBitmapCache::operator=(const CExtBitmapCache& other) {
  if (this != &other)
    AssignFrom(other, false);
  return *this;
}

CExtBitmapCache::~CExtBitmapCache() { DropEverythingKept(); }

void CExtBitmapCache::DropEverythingKept() {
  DeleteCachedBitmap();
  DropStretchedParts();
  DropComposedParts();
  m_opaqueAreas.clear();
}

void CExtBitmapCache::ReleaseCachedBitmapDc() { ReleaseKeptDc(m_hCacheDc, m_hCacheDcOld); }

void CExtBitmapCache::DeleteCachedBitmap() {
  // The context goes first: the bitmap cannot be deleted while selected.
  ReleaseCachedBitmapDc();
  if (m_hBitmapCache) {
    ::DeleteObject(m_hBitmapCache);
    m_hBitmapCache = nullptr;
  }
}

void CExtBitmapCache::DropStretchedParts() const {
  while (!m_parts.empty())
    DropPart(m_parts.end() - 1);
}

void CExtBitmapCache::DropPart(std::vector<StretchedPart>::iterator it) const {
  ::DeleteObject(it->hSection);
  g_nStretchedBytes -= BytesOf(it->sizeDst);
  m_parts.erase(it);
}

size_t CExtBitmapCache::GetStretchedPartBytes() { return g_nStretchedBytes; }

unsigned CExtBitmapCache::GetStretchedPartsBuilt() { return g_nStretchedBuilt; }

void CExtBitmapCache::OnContentChanged() { DropEverythingKept(); }

void CExtBitmapCache::Empty() {
  DropEverythingKept();
  CExtBitmap::Empty();
}

bool CExtBitmapCache::AssignFrom(const CExtBitmap& other, bool bEnableThrowException) {
  Empty();
  return CExtBitmap::AssignFrom(other, bEnableThrowException);
}

bool CExtBitmapCache::BuildCachedBitmap() {
  DeleteCachedBitmap();
  if (!extbitmap_detail::GetAlphaBlendEntryPoint() || !HasAlphaChannel())
    return false;
  if (!IsAlphaPremultiplied()) {
    if (!CanPremultiplyInPlace()) {
      CExtBitmap copy;
      if (!copy.AssignFrom(*this, false))
        return false;
      copy.SetAlphaPremultiplied(true);
      copy.PremultiplyAlpha(true);
      m_hBitmapCache = copy.CreateDeviceBitmap(false);
      return m_hBitmapCache != nullptr;
    }
    // Premultiplying is a content change and drops a cache: it comes first.
    SetAlphaPremultiplied(true);
    PremultiplyAlpha(true);
  }
  m_hBitmapCache = CreateDeviceBitmap(false);
  return m_hBitmapCache != nullptr;
}

HDC CExtBitmapCache::CachedBitmapDc() {
  if (!m_hBitmapCache)
    return nullptr;
  if (!m_hCacheDc) {
    m_hCacheDc = ::CreateCompatibleDC(nullptr);
    if (!m_hCacheDc)
      return nullptr;
    m_hCacheDcOld = ::SelectObject(m_hCacheDc, m_hBitmapCache);
    if (!m_hCacheDcOld) {
      ::DeleteDC(m_hCacheDc);
      m_hCacheDc = nullptr;
    }
  }
  return m_hCacheDc;
}

int CExtBitmapCache::AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                               int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                               BYTE nConstantAlpha) {
  if (IsEmpty() || !hDC)
    return -1;
  if (!m_hBitmapCache)
    BuildCachedBitmap();
  extbitmap_detail::AlphaBlendFn pfnAlphaBlend = extbitmap_detail::GetAlphaBlendEntryPoint();
  if (pfnAlphaBlend && m_hBitmapCache) {
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, nConstantAlpha, AC_SRC_ALPHA};
    // The kept context is the screen's kind; a printer's context gets a
    // source of its own kind, as before.
    if (::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY) {
      HDC hSource = CachedBitmapDc();
      // Opaque pixels at full strength replace what lies under them, and the
      // blend stretches as COLORONCOLOR does whatever the target's mode: a
      // copy in that mode shows the same pixels, alpha bytes included. The
      // kept answer about the source comes before the questions to the target.
      const RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcWidth, nSrcY + nSrcHeight};
      bool bUniformRows = false;
      if (hSource && nConstantAlpha == 0xFF && nDstWidth > 0 && nDstHeight > 0 &&
          nSrcWidth > 0 && nSrcHeight > 0 && IsOpaqueArea(rcSrc, &bUniformRows) &&
          IsPlain32BitTarget(hDC)) {
        BOOL bCopied = FALSE;
        // Rows of one colour: any column of the stretch is any other, so the
        // kept wider stretch's first columns are this one.
        const StretchedPart* pWide =
            bUniformRows && nDstWidth != nSrcWidth && nDstWidth > 1 && nDstHeight > 1
                ? FindOrBuildWidePart(rcSrc, {nDstWidth, nDstHeight})
                : nullptr;
        if (pWide != nullptr) {
          const BITMAPINFO bmi = extbitmap_detail::Info32(pWide->sizeDst.cx, pWide->sizeDst.cy);
          bCopied = ::SetDIBitsToDevice(hDC, nDstX, nDstY, DWORD(nDstWidth), DWORD(nDstHeight), 0,
                                        0, 0, UINT(nDstHeight), pWide->pBits, &bmi,
                                        DIB_RGB_COLORS) > 0;
        } else if (nDstWidth == nSrcWidth && nDstHeight == nSrcHeight) {
          bCopied = ::BitBlt(hDC, nDstX, nDstY, nDstWidth, nDstHeight, hSource, nSrcX, nSrcY,
                             SRCCOPY);
        } else if (nDstWidth > 1 && nDstHeight > 1) {
          // (A one-pixel-wide stretch picks its source column apart from
          // the blend's on this platform: that one is blended.)
          const int nOldMode = ::SetStretchBltMode(hDC, COLORONCOLOR);
          bCopied = ::StretchBlt(hDC, nDstX, nDstY, nDstWidth, nDstHeight, hSource, nSrcX,
                                 nSrcY, nSrcWidth, nSrcHeight, SRCCOPY);
          if (nOldMode)
            ::SetStretchBltMode(hDC, nOldMode);
        }
        if (bCopied)
          return 0;
      }
      if (hSource && pfnAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, hSource, nSrcX,
                                   nSrcY, nSrcWidth, nSrcHeight, blend))
        return 0;
    } else {
      ReleaseCachedBitmapDc();  // a bitmap is selected into one context at a time
      extbitmap_detail::SelectedBitmap memory(hDC, m_hBitmapCache);
      if (memory.dc() && pfnAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, memory.dc(),
                                       nSrcX, nSrcY, nSrcWidth, nSrcHeight, blend))
        return 0;
    }
  }
  return CExtBitmap::AlphaDraw(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY,
                               nSrcWidth, nSrcHeight, nConstantAlpha);
}

// Opaque areas

bool CExtBitmapCache::IsOpaqueArea(const RECT& rcSrc, bool* pbUniformRows) const {
  for (const OpaqueArea& area : m_opaqueAreas)
    if (::EqualRect(&area.rcSrc, &rcSrc)) {
      if (pbUniformRows)
        *pbUniformRows = area.bUniformRows;
      return area.bOpaque;
    }
  const BITMAPINFOHEADER* pBIH = GetImageBlock();
  bool bOpaque = pBIH && pBIH->biBitCount == 32 && GetMask(3) == 0xFF000000u &&
                 rcSrc.left >= 0 && rcSrc.top >= 0 && rcSrc.left < rcSrc.right &&
                 rcSrc.top < rcSrc.bottom && rcSrc.right <= pBIH->biWidth &&
                 rcSrc.bottom <= std::abs(pBIH->biHeight);
  bool bUniformRows = bOpaque;
  if (bOpaque) {
    const BYTE* pPixels = BlockPixels(pBIH);
    const size_t nStride = BlockStride(pBIH);
    const int nHeight = std::abs(pBIH->biHeight);
    for (int y = rcSrc.top; bOpaque && y < rcSrc.bottom; ++y) {
      // Rows are held bottom-up unless the height is negative.
      const int nRow = pBIH->biHeight > 0 ? nHeight - 1 - y : y;
      const BYTE* pPixel = pPixels + nStride * size_t(nRow) + size_t(rcSrc.left) * 4;
      const BYTE* pFirst = pPixel;
      for (int x = rcSrc.left; x < rcSrc.right; ++x, pPixel += 4) {
        if (pPixel[3] != 0xFF) {
          bOpaque = bUniformRows = false;
          break;
        }
        if (bUniformRows && std::memcmp(pPixel, pFirst, 4) != 0)
          bUniformRows = false;
      }
    }
  }
  if (m_opaqueAreas.size() >= size_t(max_opaque_areas))
    m_opaqueAreas.clear();
  m_opaqueAreas.push_back({rcSrc, bOpaque, bUniformRows});
  if (pbUniformRows)
    *pbUniformRows = bUniformRows;
  return bOpaque;
}

// Stretched parts

bool CExtBitmapCache::MakeRoomForPart(size_t nBytes) const {
  // This image's least recently drawn parts make way.
  while (!m_parts.empty() && (m_parts.size() >= size_t(max_parts_per_image) ||
                              g_nStretchedBytes + nBytes > max_stretched_bytes)) {
    DropPart(std::min_element(m_parts.begin(), m_parts.end(),
                              [](const StretchedPart& a, const StretchedPart& b) {
                                return a.nLastUse < b.nLastUse;
                              }));
  }
  if (g_nStretchedBytes + nBytes > max_stretched_bytes)
    return false;  // other images hold the budget
  // Room in the list too, so that nothing can fail once a section exists.
  m_parts.reserve(m_parts.size() + 1);
  return true;
}

const CExtBitmapCache::StretchedPart* CExtBitmapCache::KeepPart(StretchedPart& part,
                                                                bool bBuilt) const {
  if (!bBuilt) {
    ::DeleteObject(part.hSection);
    return nullptr;
  }
  part.nLastUse = ++g_nUseClock;
  g_nStretchedBytes += BytesOf(part.sizeDst);
  ++g_nStretchedBuilt;
  m_parts.push_back(part);
  return &m_parts.back();
}

const CExtBitmapCache::StretchedPart* CExtBitmapCache::FindOrBuildPart(const RECT& rcSrc,
                                                                       SIZE sizeDst,
                                                                       int nMode) const {
  for (StretchedPart& part : m_parts)
    if (::EqualRect(&part.rcSrc, &rcSrc) && part.sizeDst.cx == sizeDst.cx &&
        part.sizeDst.cy == sizeDst.cy && part.nMode == nMode) {
      part.nLastUse = ++g_nUseClock;
      return &part;
    }
  const size_t nBytes = BytesOf(sizeDst);
  if (nBytes > max_stretched_bytes / 4)
    return nullptr;
  if (!MakeRoomForPart(nBytes))
    return nullptr;
  StretchedPart part = {rcSrc, sizeDst, nMode, nullptr, nullptr, 0, 0};
  extbitmap_detail::ScreenDc screen;
  part.hSection = extbitmap_detail::CreateSection32(screen.dc(), sizeDst.cx, sizeDst.cy,
                                                    &part.pBits);
  if (!part.hSection || !part.pBits) {
    if (part.hSection)
      ::DeleteObject(part.hSection);
    return nullptr;
  }
  bool ok = false;
  {
    extbitmap_detail::SelectedBitmap memory(screen.dc(), part.hSection);
    if (HDC hMemory = memory.dc()) {
      const int nOldMode = ::SetStretchBltMode(hMemory, nMode);
      part.nResult = CExtBitmap::StretchDraw(hMemory, 0, 0, sizeDst.cx, sizeDst.cy, rcSrc.left,
                                             rcSrc.top, rcSrc.right - rcSrc.left,
                                             rcSrc.bottom - rcSrc.top, SRCCOPY);
      ok = part.nResult > 0;
      if (nOldMode)
        ::SetStretchBltMode(hMemory, nOldMode);
      ::GdiFlush();
    }
  }
  return KeepPart(part, ok);
}

const CExtBitmapCache::StretchedPart* CExtBitmapCache::FindOrBuildWidePart(const RECT& rcSrc,
                                                                           SIZE sizeDst) {
  auto same = [&](const StretchedPart& part) {
    return part.nMode == kWideMode && ::EqualRect(&part.rcSrc, &rcSrc) &&
           part.sizeDst.cy == sizeDst.cy;
  };
  auto found = std::find_if(m_parts.begin(), m_parts.end(), same);
  if (found != m_parts.end() && found->sizeDst.cx >= sizeDst.cx) {
    found->nLastUse = ++g_nUseClock;
    return &*found;
  }
  // Half as wide again, to the grain of 64 pixels, within a quarter of the budget.
  const size_t nLimit = max_stretched_bytes / 4;
  SIZE sizeBuilt = {(sizeDst.cx + sizeDst.cx / 2 + 63) / 64 * 64, sizeDst.cy};
  if (BytesOf(sizeBuilt) > nLimit)
    sizeBuilt.cx = sizeDst.cx;
  const size_t nBytes = BytesOf(sizeBuilt);
  if (nBytes > nLimit)
    return nullptr;
  HDC hSource = CachedBitmapDc();
  if (!hSource)
    return nullptr;
  // The narrower one it replaces goes first.
  if (found != m_parts.end())
    DropPart(found);
  if (!MakeRoomForPart(nBytes))
    return nullptr;
  StretchedPart part = {rcSrc, sizeBuilt, kWideMode, nullptr, nullptr, 0, 1};
  part.hSection =
      extbitmap_detail::CreateSection32(hSource, sizeBuilt.cx, sizeBuilt.cy, &part.pBits);
  if (!part.hSection || !part.pBits) {
    if (part.hSection)
      ::DeleteObject(part.hSection);
    return nullptr;
  }
  bool ok = false;
  {
    // The same stretch as straight into a target: from the device bitmap,
    // as COLORONCOLOR does.
    extbitmap_detail::SelectedBitmap memory(hSource, part.hSection);
    if (HDC hMemory = memory.dc()) {
      ::SetStretchBltMode(hMemory, COLORONCOLOR);
      ok = ::StretchBlt(hMemory, 0, 0, sizeBuilt.cx, sizeBuilt.cy, hSource, rcSrc.left,
                        rcSrc.top, rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top,
                        SRCCOPY) != FALSE;
      ::GdiFlush();
    }
  }
  return KeepPart(part, ok);
}

int CExtBitmapCache::StretchDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                                 int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                                 DWORD dwRop) const {
  const bool bStretched = nDstWidth != nSrcWidth || nDstHeight != nSrcHeight;
  if (!IsEmpty() && hDC && bStretched && dwRop == SRCCOPY && nDstWidth > 0 && nDstHeight > 0 &&
      nSrcWidth > 0 && nSrcHeight > 0 && IsPlain32BitTarget(hDC)) {
    const RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcWidth, nSrcY + nSrcHeight};
    if (const StretchedPart* pPart =
            FindOrBuildPart(rcSrc, {nDstWidth, nDstHeight}, ::GetStretchBltMode(hDC))) {
      const BITMAPINFO bmi = extbitmap_detail::Info32(nDstWidth, nDstHeight);
      if (::SetDIBitsToDevice(hDC, nDstX, nDstY, DWORD(nDstWidth), DWORD(nDstHeight), 0, 0, 0,
                              UINT(nDstHeight), pPart->pBits, &bmi, DIB_RGB_COLORS) > 0)
        return pPart->nResult;
    }
  }
  return CExtBitmap::StretchDraw(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY,
                                 nSrcWidth, nSrcHeight, dwRop);
}

// Nine-part drawings kept whole

int CExtBitmapCache::GetComposedPartCount() const {
  return int(std::count_if(m_composed.begin(), m_composed.end(),
                           [](const ComposedPart& part) { return part.hSection != nullptr; }));
}

unsigned CExtBitmapCache::GetComposedPartsBuilt() { return g_nComposedBuilt; }

void CExtBitmapCache::DropComposedParts() {
  // The context goes first: a section cannot be deleted while selected.
  ReleaseKeptDc(m_hComposedDc, m_hComposedDcOld);
  m_hComposedSelected = nullptr;
  for (const ComposedPart& part : m_composed)
    if (part.hSection) {
      ::DeleteObject(part.hSection);
      g_nStretchedBytes -= BytesOf(part.sizeDst);
    }
  m_composed.clear();
}

void CExtBitmapCache::DeselectComposedPart(HBITMAP hSection) {
  if (hSection && m_hComposedSelected == hSection && m_hComposedDcOld) {
    ::SelectObject(m_hComposedDc, m_hComposedDcOld);
    m_hComposedSelected = nullptr;
  }
}

HDC CExtBitmapCache::ComposedPartDc(HBITMAP hSection) {
  if (!m_hComposedDc) {
    m_hComposedDc = ::CreateCompatibleDC(nullptr);
    if (!m_hComposedDc)
      return nullptr;
  }
  if (hSection && m_hComposedSelected != hSection) {
    HGDIOBJ hOld = ::SelectObject(m_hComposedDc, hSection);
    if (!hOld)
      return nullptr;
    if (!m_hComposedDcOld)
      m_hComposedDcOld = hOld;
    m_hComposedSelected = hSection;
  }
  return m_hComposedDc;
}

const CExtBitmapCache::ComposedPart* CExtBitmapCache::FindOrComposePart(
    const RECT& rcSrc, const RECT& rcPadding, SIZE sizeDst, int nMode, bool bDrawCenter,
    bool bHalftone) {
  auto same = [&](const ComposedPart& part) {
    return ::EqualRect(&part.rcSrc, &rcSrc) && ::EqualRect(&part.rcPadding, &rcPadding) &&
           part.sizeDst.cx == sizeDst.cx && part.sizeDst.cy == sizeDst.cy &&
           part.nMode == nMode && part.bDrawCenter == bDrawCenter &&
           part.bHalftone == bHalftone;
  };
  auto found = std::find_if(m_composed.begin(), m_composed.end(), same);
  if (found != m_composed.end() && found->hSection) {
    found->nLastUse = ++g_nUseClock;
    return &*found;
  }
  const size_t nBytes = BytesOf(sizeDst);
  if (found == m_composed.end()) {
    // Asked for the first time: remembered, drawn piece by piece.
    if (m_composed.size() >= size_t(max_composed_per_image)) {
      auto oldest = std::min_element(m_composed.begin(), m_composed.end(),
                                     [](const ComposedPart& a, const ComposedPart& b) {
                                       return a.nLastUse < b.nLastUse;
                                     });
      if (oldest->hSection) {
        DeselectComposedPart(oldest->hSection);
        ::DeleteObject(oldest->hSection);
        g_nStretchedBytes -= BytesOf(oldest->sizeDst);
      }
      m_composed.erase(oldest);
    }
    m_composed.push_back({rcSrc, rcPadding, sizeDst, nMode, bDrawCenter, bHalftone, {}, 0,
                          nullptr, ++g_nUseClock});
    return nullptr;
  }
  // Asked again: composed, within the budget the stretched parts share.
  found->nLastUse = ++g_nUseClock;
  if (g_nStretchedBytes + nBytes > max_stretched_bytes)
    return nullptr;
  void* pBits = nullptr;
  // A section of the screen's kind, made through the kept memory context
  // rather than a screen context asked of the window server.
  HDC hKept = ComposedPartDc(nullptr);
  HBITMAP hSection =
      hKept ? extbitmap_detail::CreateSection32(hKept, sizeDst.cx, sizeDst.cy, &pBits) : nullptr;
  if (!hSection || !pBits) {
    if (hSection)
      ::DeleteObject(hSection);
    return nullptr;
  }
  // A new section holds zeros: transparent black, on which each piece lands
  // as it is.
  HDC hCompose = ComposedPartDc(hSection);
  const RECT rcWhole = {0, 0, sizeDst.cx, sizeDst.cy};
  if (!hCompose || !CExtBitmap::AlphaDrawNinePartTiled(hCompose, rcWhole, rcSrc, rcPadding, nMode,
                                                       bDrawCenter, bHalftone, 0xFF)) {
    DeselectComposedPart(hSection);
    ::DeleteObject(hSection);
    return nullptr;
  }
  ::GdiFlush();
  // Opaque pixels are copied, not blended. The padding cuts the whole into
  // up to nine areas (a skin is opaque but for its corners, or but for its
  // rim); each row of them goes in as few areas as the copies and blends
  // alternate, so that only what needs a blend is blended.
  auto isOpaque = [&](const RECT& rc) {
    for (LONG y = rc.top; y < rc.bottom; ++y) {
      // The section's rows are held bottom-up.
      const DWORD* pRow =
          static_cast<const DWORD*>(pBits) + size_t(sizeDst.cy - 1 - y) * size_t(sizeDst.cx);
      for (LONG x = rc.left; x < rc.right; ++x)
        if ((pRow[x] >> 24) != 0xFF)
          return false;
    }
    return true;
  };
  const LONG xCuts[] = {0, rcPadding.left, sizeDst.cx - rcPadding.right, sizeDst.cx};
  const LONG yCuts[] = {0, rcPadding.top, sizeDst.cy - rcPadding.bottom, sizeDst.cy};
  found->nAreas = 0;
  for (int row = 0; row < 3; ++row) {
    if (yCuts[row] >= yCuts[row + 1])
      continue;
    const int nRowStart = found->nAreas;
    ComposedPart::Area* pLast = nullptr;
    for (int col = 0; col < 3; ++col) {
      const RECT rc = {xCuts[col], yCuts[row], xCuts[col + 1], yCuts[row + 1]};
      if (rc.left >= rc.right)
        continue;
      const bool bCopy = isOpaque(rc);
      if (pLast != nullptr && pLast->bCopy == bCopy) {
        pLast->rc.right = rc.right;
        continue;
      }
      pLast = &found->areas[found->nAreas++];
      *pLast = {rc, bCopy};
    }
    // A row that is one area goes with the row above when that is one area
    // (the whole width) drawn the same way.
    if (found->nAreas == nRowStart + 1 && nRowStart > 0 &&
        found->areas[nRowStart - 1].bCopy == found->areas[nRowStart].bCopy &&
        found->areas[nRowStart - 1].rc.left == 0 &&
        found->areas[nRowStart - 1].rc.right == sizeDst.cx) {
      found->areas[nRowStart - 1].rc.bottom = found->areas[nRowStart].rc.bottom;
      --found->nAreas;
    }
  }
  found->hSection = hSection;
  g_nStretchedBytes += nBytes;
  ++g_nComposedBuilt;
  return &*found;
}

bool CExtBitmapCache::AlphaDrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                                             const RECT& rcPadding, int nMode, bool bDrawCenter,
                                             bool bHalftone, BYTE nConstantAlpha) {
  const SIZE sizeDst = {rcDst.right - rcDst.left, rcDst.bottom - rcDst.top};
  // Kept whole only where the pieces cannot overlap (each pixel has one
  // piece, whose blend the whole's blend repeats), for a target whose
  // pixels a blend reaches as they are.
  extbitmap_detail::AlphaBlendFn pfnAlphaBlend = extbitmap_detail::GetAlphaBlendEntryPoint();
  if (hDC && nMode >= 2 && nMode <= 5 && sizeDst.cx > 0 && sizeDst.cy > 0 &&
      size_t(sizeDst.cx) * size_t(sizeDst.cy) <= size_t(max_composed_pixels) &&
      rcPadding.left >= 0 && rcPadding.top >= 0 && rcPadding.right >= 0 &&
      rcPadding.bottom >= 0 && rcPadding.left + rcPadding.right <= sizeDst.cx &&
      rcPadding.top + rcPadding.bottom <= sizeDst.cy && pfnAlphaBlend && !IsEmpty() &&
      (m_hBitmapCache || BuildCachedBitmap()) && ::RectVisible(hDC, &rcDst) &&
      ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY && IsPlain32BitTarget(hDC)) {
    if (const ComposedPart* pPart =
            FindOrComposePart(rcSrc, rcPadding, sizeDst, nMode, bDrawCenter, bHalftone)) {
      if (HDC hSource = ComposedPartDc(pPart->hSection)) {
        // Each pixel once: at full strength the opaque areas copied and the
        // others blended; at part strength the whole blended.
        const BLENDFUNCTION blend = {AC_SRC_OVER, 0, nConstantAlpha, AC_SRC_ALPHA};
        auto drawArea = [&](const RECT& rc, bool bCopy) {
          const int w = rc.right - rc.left, h = rc.bottom - rc.top;
          return bCopy ? ::BitBlt(hDC, rcDst.left + rc.left, rcDst.top + rc.top, w, h, hSource,
                                  rc.left, rc.top, SRCCOPY) != FALSE
                       : pfnAlphaBlend(hDC, rcDst.left + rc.left, rcDst.top + rc.top, w, h,
                                       hSource, rc.left, rc.top, w, h, blend) != FALSE;
        };
        // Nothing is drawn when the first call fails, and the pieces are
        // drawn one by one below; a later failure is reported.
        if (nConstantAlpha != 0xFF) {
          if (drawArea({0, 0, sizeDst.cx, sizeDst.cy}, false))
            return true;
        } else if (pPart->nAreas > 0 && drawArea(pPart->areas[0].rc, pPart->areas[0].bCopy)) {
          bool bDrawn = true;
          for (int i = 1; i < pPart->nAreas; ++i)
            bDrawn = drawArea(pPart->areas[i].rc, pPart->areas[i].bCopy) && bDrawn;
          return bDrawn;
        }
      }
    }
  }
  return CExtBitmap::AlphaDrawNinePartTiled(hDC, rcDst, rcSrc, rcPadding, nMode, bDrawCenter,
                                            bHalftone, nConstantAlpha);
}
