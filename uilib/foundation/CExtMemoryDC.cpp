#include "uilib/foundation/CExtMemoryDC.h"

#include <algorithm>
#include <cstdlib>

CExtMemoryDC::CExtMemoryDC(CDC* pTarget, const RECT* pRect, DWORD dwFlags)
    : m_hBitmap(NULL),
      m_sizeSurface(0, 0),
      m_hOldBitmap(NULL),
      m_pDC(NULL),
      m_rect(0, 0, 0, 0),
      m_bMemDC(FALSE),
      m_pDibBits(NULL),
      m_ptSurfaceOrigin(0, 0),
      m_hMemDC(NULL),
      m_bBorrowed(false),
      m_nSpare(-1) {
  if (pTarget != NULL) AttachToTarget(pTarget, pRect, dwFlags);
}

CExtMemoryDC::~CExtMemoryDC() {
  CommitToTarget(true);
  ReleaseBuffer();
}

void CExtMemoryDC::ReleaseBuffer() {
  if (m_nSpare >= 0) {
    // A kept surface goes back to the thread's spares in the state it was
    // made in, bitmap and all.
    if (m_hDC == m_hMemDC) Detach();
    ReturnSpare(m_nSpare);
    m_nSpare = -1;
    m_hBitmap = NULL;
    m_hMemDC = NULL;
    return;
  }
  // The bitmap goes first: it is no longer selected after a commit.
  if (m_hBitmap != NULL) {
    ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
  }
  if (m_hMemDC != NULL) {
    if (m_hDC == m_hMemDC) Detach();
    ::DeleteDC(m_hMemDC);
    m_hMemDC = NULL;
  }
}

void CExtMemoryDC::AttachToTarget(CDC* pTarget, const RECT* pRect,
                                  DWORD dwFlags) {
  ASSERT(m_pDC == NULL && m_hDC == NULL && m_hMemDC == NULL);
  if (pTarget == NULL || pTarget->GetSafeHdc() == NULL) return;
  if (m_pDC != NULL || m_hDC != NULL || m_hMemDC != NULL) return;
  m_pDC = pTarget;
  m_hOldBitmap = NULL;
  m_pDibBits = NULL;
  if (pRect != NULL)
    m_rect = *pRect;
  else
    pTarget->GetClipBox(&m_rect);
  m_ptSurfaceOrigin = m_rect.TopLeft();

  m_bMemDC = (dwFlags & MEMDC_BUFFERED) != 0 && !pTarget->IsPrinting();
  // A surface whose bitmap cannot be made draws straight into the target:
  // copying a bitmap-less memory context would paint its stock 1 x 1 bitmap
  // over the target.
  if (m_bMemDC && !AttachBuffer(dwFlags)) m_bMemDC = FALSE;
  if (!m_bMemDC) BorrowTarget();

  const int cx = m_rect.Width(), cy = m_rect.Height();
  if ((dwFlags & MEMDC_COPY_TARGET) != 0) {
    // Copying the target onto itself would only move pixels about.
    if (m_bMemDC)
      ::BitBlt(m_hDC, m_ptSurfaceOrigin.x, m_ptSurfaceOrigin.y, cx, cy,
               pTarget->m_hDC, m_rect.left, m_rect.top, SRCCOPY);
  } else if ((dwFlags & MEMDC_FILL_BKCOLOR) != 0) {
    HDC hTargetAttrib =
        pTarget->m_hAttribDC != NULL ? pTarget->m_hAttribDC : pTarget->m_hDC;
    const COLORREF clr = ::GetBkColor(hTargetAttrib);
    ::SetBkColor(m_hDC, clr);
    if (m_bMemDC) {
      // The rectangle is the bitmap's corner: fill it in device units, which
      // holds for every layout and mapping mode.
      const int nSaved = ::SaveDC(m_hDC);
      ::SetLayout(m_hDC, 0);
      ::SetMapMode(m_hDC, MM_TEXT);
      ::SetWindowOrgEx(m_hDC, 0, 0, NULL);
      ::SetViewportOrgEx(m_hDC, 0, 0, NULL);
      const RECT rcAll = {0, 0, m_sizeSurface.cx, m_sizeSurface.cy};
      ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rcAll, NULL, 0, NULL);
      ::RestoreDC(m_hDC, nSaved);
    } else {
      ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &m_rect, NULL, 0, NULL);
    }
  }
}

void CExtMemoryDC::BorrowTarget() {
  m_hDC = m_pDC->m_hDC;
  m_hAttribDC = m_pDC->m_hAttribDC;
  if (m_pDC->m_bPrinting) m_bPrinting = TRUE;
  m_bBorrowed = true;
  m_ptSurfaceOrigin = m_rect.TopLeft();
}

namespace {

// The device pixels from one transformed edge to the other: an axis that runs
// backwards covers the pixels up to and including the start point's.
void DeviceSpan(LONG nFrom, LONG nTo, LONG& nLow, LONG& nHigh) {
  if (nFrom <= nTo) {
    nLow = nFrom;
    nHigh = nTo;
  } else {
    nLow = nTo + 1;
    nHigh = nFrom + 1;
  }
}

// The device pixels a logical rectangle covers on a DC, whichever way its
// axes run (a right-to-left layout or a y-up mapping turns them round).
RECT DeviceArea(HDC hDC, const RECT& rcLogical) {
  POINT pts[2] = {{rcLogical.left, rcLogical.top}, {rcLogical.right, rcLogical.bottom}};
  ::LPtoDP(hDC, pts, 2);
  RECT rc;
  DeviceSpan(pts[0].x, pts[1].x, rc.left, rc.right);
  DeviceSpan(pts[0].y, pts[1].y, rc.top, rc.bottom);
  return rc;
}

POINT DevicePoint(HDC hDC, POINT pt) {
  ::LPtoDP(hDC, &pt, 1);
  return pt;
}

}  // namespace

// Spare surfaces ------------------------------------------------------------------------
//
// Making a memory context and a bitmap compatible with the display asks the
// display for its format each time, which costs a round trip to the window
// server on this platform: a bar or a popup repainted at the same size would
// pay it on every paint. Each thread keeps a few surfaces of the sizes last
// painted, each with its bitmap selected and its pristine state saved, and
// hands them out again for the same size (never while one is in use).

namespace {

const int kSpareCount = 4;
// Larger surfaces are made and freed for each paint: they are rare and
// would hold much memory.
const int kSpareMaxPixels = 1 << 19;
// A window being resized asks for a new size at every step: a loose surface
// is made larger by an eighth (to the next multiple of the grain), so that
// the next steps find it, and one made for a somewhat larger or smaller
// size serves.
const int kSpareGrain = 32;
int RoundToGrain(int n) { return (n + kSpareGrain - 1) / kSpareGrain * kSpareGrain; }
int LooseExtent(int n) { return RoundToGrain(n + n / 8); }
int LargestServing(int n) { return RoundToGrain(n + n / 4 + kSpareGrain); }

struct SpareSurface {
  HDC hDC = NULL;
  HBITMAP hBitmap = NULL;
  int cx = 0, cy = 0;
  int nSavedState = 0;
  bool bInUse = false;
  unsigned nLastUse = 0;
};

struct SpareSurfaces {
  SpareSurface items[kSpareCount];
  unsigned nClock = 0;
  ~SpareSurfaces() { Drop(); }
  void Drop() {
    for (SpareSurface& s : items) {
      if (s.bInUse) continue;  // its user gives it back later
      if (s.hDC != NULL) ::DeleteDC(s.hDC);
      if (s.hBitmap != NULL) ::DeleteObject(s.hBitmap);
      s = SpareSurface();
    }
  }
};

SpareSurfaces& Spares() {
  static thread_local SpareSurfaces spares;
  return spares;
}

}  // namespace

int CExtMemoryDC::TakeSpare(HDC hTarget, int cx, int cy, bool bLoose) {
  SpareSurfaces& spares = Spares();
  const bool bRound = bLoose && LONGLONG(LooseExtent(cx)) * LooseExtent(cy) <= kSpareMaxPixels;
  auto fits = [&](const SpareSurface& s) {
    if (!bLoose) return s.cx == cx && s.cy == cy;
    return s.cx >= cx && s.cy >= cy && s.cx <= LargestServing(cx) && s.cy <= LargestServing(cy);
  };
  for (int i = 0; i < kSpareCount; ++i) {
    SpareSurface& s = spares.items[i];
    if (s.hDC == NULL || s.bInUse || !fits(s)) continue;
    s.bInUse = true;
    s.nLastUse = ++spares.nClock;
    return i;
  }
  // A new surface, in the place of a free one or of the least recently used.
  int nPlace = -1;
  for (int i = 0; i < kSpareCount; ++i) {
    const SpareSurface& s = spares.items[i];
    if (s.bInUse) continue;
    if (nPlace < 0 || s.hDC == NULL ||
        (spares.items[nPlace].hDC != NULL && s.nLastUse < spares.items[nPlace].nLastUse))
      nPlace = i;
    if (s.hDC == NULL) break;
  }
  if (nPlace < 0) return -1;
  if (bRound) {
    cx = LooseExtent(cx);
    cy = LooseExtent(cy);
  }
  HDC hDC = ::CreateCompatibleDC(hTarget);
  if (hDC == NULL) return -1;
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hTarget, cx, cy);
  if (hBitmap == NULL) {
    ::DeleteDC(hDC);
    return -1;
  }
  ::SelectObject(hDC, hBitmap);
  const int nSaved = ::SaveDC(hDC);
  if (nSaved == 0) {
    ::DeleteDC(hDC);
    ::DeleteObject(hBitmap);
    return -1;
  }
  SpareSurface& s = spares.items[nPlace];
  if (s.hDC != NULL) ::DeleteDC(s.hDC);
  if (s.hBitmap != NULL) ::DeleteObject(s.hBitmap);
  s.hDC = hDC;
  s.hBitmap = hBitmap;
  s.cx = cx;
  s.cy = cy;
  s.nSavedState = nSaved;
  s.bInUse = true;
  s.nLastUse = ++spares.nClock;
  return nPlace;
}

void CExtMemoryDC::ReturnSpare(int nSpare) {
  SpareSurface& s = Spares().items[nSpare];
  // Back to the state saved when it was made (objects, mapping, clipping,
  // colours and modes), saved again for the next user.
  if (!::RestoreDC(s.hDC, s.nSavedState) || (s.nSavedState = ::SaveDC(s.hDC)) == 0) {
    ::DeleteDC(s.hDC);
    ::DeleteObject(s.hBitmap);
    s = SpareSurface();
    return;
  }
  s.bInUse = false;
}

void CExtMemoryDC::DropSpareSurfaces() { Spares().Drop(); }

bool CExtMemoryDC::AttachBuffer(DWORD dwFlags) {
  HDC hTarget = m_pDC->m_hDC;
  HDC hTargetAttrib = m_pDC->m_hAttribDC != NULL ? m_pDC->m_hAttribDC : hTarget;
  const bool bMapping = (dwFlags & MEMDC_NO_MAPPING) == 0;
  // The bitmap covers the rectangle's device pixels.
  RECT rcDevice = m_rect;
  if (bMapping) rcDevice = DeviceArea(hTargetAttrib, m_rect);
  const int cx = std::abs(rcDevice.right - rcDevice.left);
  const int cy = std::abs(rcDevice.bottom - rcDevice.top);
  m_sizeSurface = CSize(cx, cy);

  // A plain surface over the display comes from the thread's spares; it
  // starts black, as a new bitmap does, unless it is filled or copied below.
  if ((dwFlags & (MEMDC_MONOCHROME | MEMDC_DIB32)) == 0 && cx > 0 && cy > 0 &&
      LONGLONG(cx) * cy <= kSpareMaxPixels &&
      ::GetDeviceCaps(hTarget, TECHNOLOGY) == DT_RASDISPLAY) {
    // A mirrored layout mirrors against the whole bitmap: it gets one of
    // exactly its size.
    const DWORD dwLayout = ::GetLayout(hTargetAttrib);
    const int nSpare = TakeSpare(hTarget, cx, cy, !bMapping || dwLayout == 0);
    if (nSpare >= 0) {
      const SpareSurface& s = Spares().items[nSpare];
      m_nSpare = nSpare;
      m_hMemDC = s.hDC;
      Attach(s.hDC);
      m_hBitmap = s.hBitmap;
      m_pDibBits = NULL;
      m_hOldBitmap = NULL;  // it stays selected
      if (s.cx != cx || s.cy != cy) {
        // Nothing is drawn beyond the rectangle: the clip keeps a larger
        // bitmap's rest out of reach, as a bitmap of the size would.
        HRGN hRect = ::CreateRectRgn(0, 0, cx, cy);
        ::SelectClipRgn(s.hDC, hRect);
        if (hRect != NULL) ::DeleteObject(hRect);
      }
      if ((dwFlags & (MEMDC_FILL_BKCOLOR | MEMDC_COPY_TARGET)) == 0)
        ::PatBlt(s.hDC, 0, 0, cx, cy, BLACKNESS);
      return SetUpMapping(hTargetAttrib, rcDevice, bMapping);
    }
  }

  HDC hMem = ::CreateCompatibleDC(hTarget);
  if (hMem == NULL) return false;
  HBITMAP hBitmap = NULL;
  void* pBits = NULL;
  if ((dwFlags & MEMDC_MONOCHROME) != 0) {
    hBitmap = ::CreateBitmap(std::max(cx, 1), std::max(cy, 1), 1, 1, NULL);
  } else if ((dwFlags & MEMDC_DIB32) != 0) {
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = std::max(cx, 1);
    bih.biHeight = std::max(cy, 1);  // bottom-up
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    bih.biCompression = BI_RGB;
    bih.biSizeImage = DWORD(bih.biWidth) * DWORD(bih.biHeight) * 4;
    hBitmap = ::CreateDIBSection(hTarget, reinterpret_cast<BITMAPINFO*>(&bih),
                                 DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap != NULL && pBits == NULL) {
      ::DeleteObject(hBitmap);
      hBitmap = NULL;
    }
  } else {
    hBitmap = ::CreateCompatibleBitmap(hTarget, std::max(cx, 1), std::max(cy, 1));
  }
  if (hBitmap == NULL) {
    ::DeleteDC(hMem);
    return false;
  }

  m_hMemDC = hMem;
  Attach(hMem);
  m_hBitmap = hBitmap;
  m_pDibBits = pBits;
  m_hOldBitmap = ::SelectObject(hMem, hBitmap);
  return SetUpMapping(hTargetAttrib, rcDevice, bMapping);
}

bool CExtMemoryDC::SetUpMapping(HDC hTargetAttrib, const RECT& rcDevice, bool bMapping) {
  HDC hMem = m_hMemDC;
  if (!bMapping) {
    m_ptSurfaceOrigin = CPoint(0, 0);
    return true;
  }
  // The target's own mapping, moved in device space so that the
  // rectangle's pixels land at the bitmap's corner: drawing is a pure
  // translation of drawing on the target. The layout mirrors against the
  // selected bitmap, so it is set after the selection.
  DWORD dwLayout = ::GetLayout(hTargetAttrib);
  if (dwLayout == GDI_ERROR) dwLayout = 0;
  ::SetLayout(hMem, dwLayout);
  const int nMapMode = ::GetMapMode(hTargetAttrib);
  ::SetMapMode(hMem, nMapMode);
  if (nMapMode == MM_ISOTROPIC || nMapMode == MM_ANISOTROPIC) {
    SIZE sizeWindow, sizeViewport;
    ::GetWindowExtEx(hTargetAttrib, &sizeWindow);
    ::GetViewportExtEx(hTargetAttrib, &sizeViewport);
    ::SetWindowExtEx(hMem, sizeWindow.cx, sizeWindow.cy, NULL);
    ::SetViewportExtEx(hMem, sizeViewport.cx, sizeViewport.cy, NULL);
  }
  POINT ptWindowOrg;
  ::GetWindowOrgEx(hTargetAttrib, &ptWindowOrg);
  ::SetWindowOrgEx(hMem, ptWindowOrg.x, ptWindowOrg.y, NULL);
  // The viewport origin moves device points one for one, in a direction
  // the layout decides: measure it, then place the corner.
  const POINT ptCorner = {m_rect.left, m_rect.top};
  const POINT ptWanted = {DevicePoint(hTargetAttrib, ptCorner).x - rcDevice.left,
                          DevicePoint(hTargetAttrib, ptCorner).y - rcDevice.top};
  ::SetViewportOrgEx(hMem, 0, 0, NULL);
  const POINT ptAtZero = DevicePoint(hMem, ptCorner);
  ::SetViewportOrgEx(hMem, 1, 1, NULL);
  const POINT ptAtOne = DevicePoint(hMem, ptCorner);
  const int nStepX = ptAtOne.x - ptAtZero.x, nStepY = ptAtOne.y - ptAtZero.y;
  ::SetViewportOrgEx(hMem, nStepX != 0 ? (ptWanted.x - ptAtZero.x) / nStepX : 0,
                     nStepY != 0 ? (ptWanted.y - ptAtZero.y) / nStepY : 0, NULL);
  m_ptSurfaceOrigin = m_rect.TopLeft();
  return true;
}

void CExtMemoryDC::CommitToTarget(bool bCopy) {
  if (m_pDC == NULL) return;
  if (m_bMemDC) {
    if (bCopy)
      ::BitBlt(m_pDC->m_hDC, m_rect.left, m_rect.top, m_rect.Width(),
               m_rect.Height(), m_hDC, m_ptSurfaceOrigin.x,
               m_ptSurfaceOrigin.y, SRCCOPY);
    if (m_hOldBitmap != NULL) ::SelectObject(m_hDC, m_hOldBitmap);
  } else if (m_bBorrowed) {
    // Borrowed handles are forgotten, never released.
    m_hDC = NULL;
    m_hAttribDC = NULL;
    m_bPrinting = FALSE;
    m_bBorrowed = false;
  }
  m_pDC = NULL;
  m_hOldBitmap = NULL;
  m_rect.SetRectEmpty();
  m_bMemDC = FALSE;
  m_pDibBits = NULL;
}
