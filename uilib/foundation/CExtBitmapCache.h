#pragma once
// CExtBitmapCache: an image that keeps, next to its pixels, a device bitmap
// of its premultiplied pixels, so that repeated alpha drawing of the same
// skin image goes straight to the platform's blending call. Every change
// of the image drops the device bitmap; the next alpha draw rebuilds it.

#include "uilib/foundation/CExtBitmap.h"

class CExtBitmapCache : public CExtBitmap {
 public:
  CExtBitmapCache();
  CExtBitmapCache(const CExtBitmapCache& other);
  CExtBitmapCache& operator=(const CExtBitmapCache& other);
  ~CExtBitmapCache() override;

  // CExtBitmap overrides
  bool AssignFrom(const CExtBitmap& other, bool bEnableThrowException = false) override;
  void Empty() override;
  int AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight, int nSrcX,
                int nSrcY, int nSrcWidth, int nSrcHeight, BYTE nConstantAlpha = 0xFF) override;
  void OnContentChanged() override;

  // Operations
  // Builds the device bitmap; false when there is none to build (no
  // blending entry point, or an image without per-pixel alpha).
  bool BuildCachedBitmap();

  // Attributes
  HBITMAP GetCachedBitmap() const { return m_hBitmapCache; }

 protected:
  void DeleteCachedBitmap();

  HBITMAP m_hBitmapCache = nullptr;  // owned
};
