#pragma once
// CExtMemoryDC: a device context that buffers drawing for a rectangle of a
// target device context and copies it to the target in one step.
//
// The memory context uses the target's logical coordinates: drawing at a
// point of the rectangle lands at the same point of the target on commit.

#include "classlib/CDC.h"

class CExtMemoryDC : public CDC {
 public:
  enum e_Flags_t {
    // Draw into a compatible memory bitmap; without it drawing goes straight
    // to the target.
    MDCOPT_TO_MEMORY = 0x01,
    // Fill the bitmap first with the target's background colour.
    MDCOPT_FILL_BITS = 0x02,
    // A monochrome bitmap.
    MDCOPT_FORCE_BLACK_AND_WHITE = 0x04,
    MDCOPT_DEFAULT = MDCOPT_TO_MEMORY | MDCOPT_FILL_BITS,
  };

  // pRect null: the target's clip box.
  CExtMemoryDC(CDC* pDC, const RECT* pRect = NULL,
               DWORD nFlags = MDCOPT_DEFAULT);
  // Commits with copying unless CommitToTarget ran already.
  virtual ~CExtMemoryDC();

  // Attributes
  bool IsMemoryBuffered() const { return m_pDC != NULL && m_bMemoryBitmap; }
  const RECT& GetTargetRect() const { return m_rect; }

  // Operations
  // Copies the rectangle to the target (SRCCOPY) only when bCopy is true,
  // then releases the bitmap selection and detaches from the target; later
  // commits do nothing.
  void CommitToTarget(bool bCopy = true);

 private:
  CDC* m_pDC;  // the target; null once committed
  RECT m_rect;
  bool m_bMemoryBitmap;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOldBitmap;
};
