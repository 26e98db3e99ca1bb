// CExtBitmapCache: the cached device bitmap of an alpha image.

#include "uilib/foundation/CExtBitmapCache.h"

#include "uilib/foundation/CExtBitmapDetail.h"

CExtBitmapCache::CExtBitmapCache() = default;

CExtBitmapCache::CExtBitmapCache(const CExtBitmapCache& other) : CExtBitmap() {
  AssignFrom(other, false);
}

CExtBitmapCache& CExtBitmapCache::operator=(const CExtBitmapCache& other) {
  if (this != &other)
    AssignFrom(other, false);
  return *this;
}

CExtBitmapCache::~CExtBitmapCache() { DeleteCachedBitmap(); }

void CExtBitmapCache::DeleteCachedBitmap() {
  if (m_hBitmapCache) {
    ::DeleteObject(m_hBitmapCache);
    m_hBitmapCache = nullptr;
  }
}

void CExtBitmapCache::OnContentChanged() { DeleteCachedBitmap(); }

void CExtBitmapCache::Empty() {
  DeleteCachedBitmap();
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

int CExtBitmapCache::AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight,
                               int nSrcX, int nSrcY, int nSrcWidth, int nSrcHeight,
                               BYTE nConstantAlpha) {
  if (IsEmpty() || !hDC)
    return -1;
  if (!m_hBitmapCache)
    BuildCachedBitmap();
  extbitmap_detail::AlphaBlendFn pfnAlphaBlend = extbitmap_detail::GetAlphaBlendEntryPoint();
  if (pfnAlphaBlend && m_hBitmapCache) {
    extbitmap_detail::SelectedBitmap memory(hDC, m_hBitmapCache);
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, nConstantAlpha, AC_SRC_ALPHA};
    if (memory.dc() && pfnAlphaBlend(hDC, nDstX, nDstY, nDstWidth, nDstHeight, memory.dc(),
                                     nSrcX, nSrcY, nSrcWidth, nSrcHeight, blend))
      return 0;
  }
  return CExtBitmap::AlphaDraw(hDC, nDstX, nDstY, nDstWidth, nDstHeight, nSrcX, nSrcY,
                               nSrcWidth, nSrcHeight, nConstantAlpha);
}
