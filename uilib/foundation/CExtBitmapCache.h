#pragma once
// CExtBitmapCache: an image that keeps, next to its pixels, a device bitmap
// of its premultiplied pixels, so that repeated alpha drawing of the same
// skin image goes straight to the platform's blending call. Every change
// of the image drops the device bitmap; the next alpha draw rebuilds it.
//
// Skin images are drawn again and again at the same places: the device
// bitmap stays selected in a memory device context of its own, and the
// stretched parts of opaque drawing (a frame's edges and caption band) are
// kept per source rectangle, destination size and stretch mode, so that a
// repaint at an unchanged size copies them instead of stretching again.
// An alpha draw at full strength from a part whose pixels are all opaque
// is a copy: it goes to the platform as one, which costs a fraction of a
// blend per pixel. A nine-part alpha drawing asked for again at a size it
// was drawn at before (a ribbon group's frame, a tab) is kept whole: its
// pieces are drawn once into a transparent surface, and every later
// drawing copies the opaque ones of its nine areas and blends the others
// instead of drawing each piece. The pieces never overlap, so every pixel
// shows what its piece would. An opaque part whose rows are each of one
// colour (a page's gradient) looks the same at every width but for how far
// it reaches: it is stretched once, wider than asked, and copied from at
// any width up to that.

#include <vector>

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
  // Stretching is the costly part of repainting a skin: the stretched
  // pixels are kept, which the base image has no place for.
  int StretchDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight, int nSrcX,
                  int nSrcY, int nSrcWidth, int nSrcHeight,
                  DWORD dwRop = SRCCOPY) const override;
  int AlphaDraw(HDC hDC, int nDstX, int nDstY, int nDstWidth, int nDstHeight, int nSrcX,
                int nSrcY, int nSrcWidth, int nSrcHeight, BYTE nConstantAlpha = 0xFF) override;
  bool AlphaDrawNinePartTiled(HDC hDC, const RECT& rcDst, const RECT& rcSrc,
                              const RECT& rcPadding, int nMode, bool bDrawCenter = true,
                              bool bHalftone = true, BYTE nConstantAlpha = 0xFF) override;
  void OnContentChanged() override;

  // Operations
  // Builds the device bitmap; false when there is none to build (no
  // blending entry point, or an image without per-pixel alpha).
  bool BuildCachedBitmap();

  // Attributes
  HBITMAP GetCachedBitmap() const { return m_hBitmapCache; }
  // The stretched parts this image keeps.
  int GetStretchedPartCount() const { return int(m_parts.size()); }
  // Of all images: the bytes of the stretched parts kept, and how many
  // were ever built (each one is a stretch that a later draw skips).
  static size_t GetStretchedPartBytes();
  static unsigned GetStretchedPartsBuilt();
  // The whole nine-part drawings this image keeps, and of all images how
  // many were ever composed (they count in the stretched parts' bytes).
  int GetComposedPartCount() const;
  static unsigned GetComposedPartsBuilt();

  // The most bytes all images keep in stretched parts, and the most parts
  // one image keeps; a part of more than a quarter of the budget is
  // stretched on every draw.
  static const size_t max_stretched_bytes = size_t(32) << 20;
  enum { max_parts_per_image = 16 };
  // A nine-part drawing is kept whole up to this many pixels; an image
  // keeps this many (a ribbon's groups share one image, at a few sizes each).
  enum { max_composed_pixels = 256 * 256, max_composed_per_image = 64 };

 protected:
  // The mode of a kept wide stretch (rows of one colour, COLORONCOLOR).
  enum { kWideMode = -1 };
  struct StretchedPart {
    RECT rcSrc;      // as StretchDraw is given it (rows counted from the bottom);
                     // a wide part's as the alpha draw is (from the top)
    SIZE sizeDst;
    int nMode;       // the target's stretch mode, or kWideMode
    HBITMAP hSection;  // owned: sizeDst, 32 bits per pixel, bottom-up
    void* pBits;
    unsigned nLastUse;
    int nResult;  // what the stretch reported, reported again by each copy
  };

  // A nine-part drawing kept whole: what it was asked with, and its pixels
  // (premultiplied, transparent where no piece lies). The first request
  // only leaves the entry; the second composes it.
  struct ComposedPart {
    RECT rcSrc;
    RECT rcPadding;
    SIZE sizeDst;
    int nMode;
    bool bDrawCenter;
    bool bHalftone;
    // The areas drawn at full strength, each copied when all its pixels are
    // opaque and blended otherwise; together they cover the whole once.
    struct Area {
      RECT rc;
      bool bCopy;
    };
    Area areas[9];
    int nAreas;
    HBITMAP hSection;  // owned; null until it is asked for again
    unsigned nLastUse;
  };

  void DeleteCachedBitmap();
  void ReleaseCachedBitmapDc();
  // The device bitmap, the stretched and composed parts and the opaque
  // areas' answers: all that follows from the pixels.
  void DropEverythingKept();
  void DropStretchedParts() const;
  void DropPart(std::vector<StretchedPart>::iterator it) const;
  void DropComposedParts();
  const ComposedPart* FindOrComposePart(const RECT& rcSrc, const RECT& rcPadding, SIZE sizeDst,
                                        int nMode, bool bDrawCenter, bool bHalftone);
  // The memory device context that holds one composed surface at a time
  // (made on first use; with a null section, the context as it is).
  HDC ComposedPartDc(HBITMAP hSection);
  // Puts the context's own bitmap back when the section is the one selected
  // (a section cannot be deleted while selected).
  void DeselectComposedPart(HBITMAP hSection);
  const StretchedPart* FindOrBuildPart(const RECT& rcSrc, SIZE sizeDst, int nMode) const;
  // Room for a part of so many bytes, made by dropping this image's least
  // recently drawn ones; false when other images hold the budget.
  bool MakeRoomForPart(size_t nBytes) const;
  // A built part goes into the list (room was made); a failed one is deleted.
  const StretchedPart* KeepPart(StretchedPart& part, bool bBuilt) const;
  // The memory device context holding the device bitmap, made on the first
  // draw that needs it; null when it cannot be made.
  HDC CachedBitmapDc();
  // Whether every pixel of the source rectangle (counted from the top) has
  // full alpha, and whether each of its rows is one colour; asked once per
  // rectangle until the content changes.
  bool IsOpaqueArea(const RECT& rcSrc, bool* pbUniformRows = nullptr) const;
  // The kept stretch of an opaque source whose rows are each one colour,
  // at the height and at least the width asked for (built wider, so that
  // a widening window keeps it for a while); null when none can be kept.
  const StretchedPart* FindOrBuildWidePart(const RECT& rcSrc, SIZE sizeDst);

  HBITMAP m_hBitmapCache = nullptr;  // owned
  HDC m_hCacheDc = nullptr;          // owned, m_hBitmapCache selected
  HGDIOBJ m_hCacheDcOld = nullptr;
  mutable std::vector<StretchedPart> m_parts;
  struct OpaqueArea {
    RECT rcSrc;
    bool bOpaque;
    bool bUniformRows;
  };
  mutable std::vector<OpaqueArea> m_opaqueAreas;
  enum { max_opaque_areas = 32 };
  std::vector<ComposedPart> m_composed;
  HDC m_hComposedDc = nullptr;  // owned
  HGDIOBJ m_hComposedDcOld = nullptr;
  HBITMAP m_hComposedSelected = nullptr;
};
