#pragma once
// CExtMemoryDC: the double-buffered drawing surface of the whole library. Laid
// over a target device context and a rectangle of it, the surface collects
// all drawing in an off-screen bitmap and copies the result to the target in
// one block when it is committed (at the latest by its destructor).
//
// Drawing uses the target's logical coordinates: the surface takes over the
// target's layout (right-to-left included), mapping mode, extents and window
// origin, and moves its viewport so that the rectangle's pixels land at the
// bitmap's corner; drawing through it is a pure translation of drawing on
// the target. Without MEMDC_BUFFERED, on a printing target, or when
// no bitmap can be made, the surface borrows the target's handles and draws
// straight into it: correct output without double buffering.
//
// Typical use, once per paint:
//   CPaintDC dcPaint(this);
//   CExtMemoryDC dc(&dcPaint, &rcClient);
//   ... draw on dc ...
//   // the destructor copies the rectangle to dcPaint
// A caller that wants to drop its drawing calls CommitToTarget(false).

#include "classlib/CDC.h"
#include "classlib/CRect.h"

class CExtMemoryDC : public CDC {
 public:
  // Combinations are allowed.
  enum MEMDC_FLAGS : DWORD {
    // Draw into an off-screen bitmap; without it the surface is the target.
    MEMDC_BUFFERED = 0x01,
    // Fill the rectangle with the target's background colour first.
    MEMDC_FILL_BKCOLOR = 0x02,
    // A bitmap of 1 bit per pixel.
    MEMDC_MONOCHROME = 0x04,
    // A 32-bit bottom-up DIB section whose pixels GetDibBits gives.
    MEMDC_DIB32 = 0x08,
    // Keep the surface's own layout, mapping mode and origin: logical (0, 0)
    // is the bitmap's top-left corner, where the rectangle's corner lands.
    MEMDC_NO_MAPPING = 0x10,
    // Start from a copy of the target's pixels instead of a fill.
    MEMDC_COPY_TARGET = 0x20,
  };

// Construction
  // An empty, detached surface unless pTarget is given (then AttachToTarget).
  explicit CExtMemoryDC(CDC* pTarget = NULL, const RECT* pRect = NULL,
                        DWORD dwFlags = MEMDC_BUFFERED | MEMDC_FILL_BKCOLOR);
  // Commits with copying when still attached, then frees the bitmap and the
  // memory context (a borrowed target handle is never deleted; a kept
  // surface goes back to the thread's spares).
  ~CExtMemoryDC() override;

// Operations
  // Prepares the surface over pTarget; pRect NULL takes the target's clip
  // box. Valid once, on a fresh detached object; a null target does nothing.
  void AttachToTarget(CDC* pTarget, const RECT* pRect,
                      DWORD dwFlags = MEMDC_BUFFERED | MEMDC_FILL_BKCOLOR);
  // Copies the rectangle to the target when buffered and bCopy, then
  // detaches; the bitmap and memory context stay until the destructor.
  void CommitToTarget(bool bCopy = true);

// Attributes
  bool IsAttached() const { return m_pDC != NULL; }
  bool IsBuffered() const { return m_bMemDC != FALSE; }
  CDC* GetTarget() const { return m_pDC; }
  // The target area in the target's logical units; empty when detached.
  const CRect& GetTargetRect() const { return m_rect; }
  // The first byte of the 32-bit pixels while attached with MEMDC_DIB32.
  void* GetDibBits() const { return m_pDibBits; }

  // Frees the surfaces this thread keeps for reuse (those not in use); a
  // display change calls it, as they were made for the display's format.
  static void DropSpareSurfaces();

 private:
  // Builds the memory context and its bitmap; false (with nothing left
  // behind) when either cannot be made.
  bool AttachBuffer(DWORD dwFlags);
  // The surface's mapping after its bitmap is selected: the target's own,
  // moved so that the rectangle's corner lands at the bitmap's corner.
  bool SetUpMapping(HDC hTargetAttrib, const RECT& rcDevice, bool bMapping);
  // A kept surface for this thread (made when none is free), or -1; and its
  // return. A loose one may be a little larger than the size asked for.
  static int TakeSpare(HDC hTarget, int cx, int cy, bool bLoose);
  static void ReturnSpare(int nSpare);
  void BorrowTarget();
  void ReleaseBuffer();

  HBITMAP m_hBitmap;       // the off-screen bitmap, owned
  CSize m_sizeSurface;     // the rectangle's device pixels (the bitmap may be larger)
  HGDIOBJ m_hOldBitmap;    // selected in the memory context before it
  CDC* m_pDC;              // the target; NULL when detached
  CRect m_rect;            // the target area, target's logical units
  BOOL m_bMemDC;           // drawing goes to the off-screen bitmap
  void* m_pDibBits;        // MEMDC_DIB32 pixels, else NULL
  // Where the rectangle's top-left corner lies in the surface's logical
  // units: the corner itself with mapping, (0, 0) without.
  CPoint m_ptSurfaceOrigin;
  // The memory context this object made (deleted by the destructor), and
  // whether m_hDC is borrowed from the target.
  HDC m_hMemDC;
  bool m_bBorrowed;
  // The thread's kept surface this object uses, or -1 when it made its own.
  int m_nSpare;
};
