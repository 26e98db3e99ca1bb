#include "uilib/foundation/CExtMemoryDC.h"

#include <algorithm>
#include <cstdlib>

CExtMemoryDC::CExtMemoryDC(CDC* pTarget, const RECT* pRect, DWORD dwFlags)
    : m_hBitmap(NULL),
      m_hOldBitmap(NULL),
      m_pDC(NULL),
      m_rect(0, 0, 0, 0),
      m_bMemDC(FALSE),
      m_pDibBits(NULL),
      m_ptSurfaceOrigin(0, 0),
      m_hMemDC(NULL),
      m_bBorrowed(false) {
  if (pTarget != NULL) AttachToTarget(pTarget, pRect, dwFlags);
}

CExtMemoryDC::~CExtMemoryDC() {
  CommitToTarget(true);
  ReleaseBuffer();
}

void CExtMemoryDC::ReleaseBuffer() {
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
      // The whole bitmap is the rectangle: fill it in device units, which
      // holds for every layout and mapping mode.
      const int nSaved = ::SaveDC(m_hDC);
      ::SetLayout(m_hDC, 0);
      ::SetMapMode(m_hDC, MM_TEXT);
      ::SetWindowOrgEx(m_hDC, 0, 0, NULL);
      ::SetViewportOrgEx(m_hDC, 0, 0, NULL);
      BITMAP bm = {};
      ::GetObject(m_hBitmap, sizeof(bm), &bm);
      const RECT rcAll = {0, 0, bm.bmWidth, bm.bmHeight};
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

bool CExtMemoryDC::AttachBuffer(DWORD dwFlags) {
  HDC hTarget = m_pDC->m_hDC;
  HDC hTargetAttrib = m_pDC->m_hAttribDC != NULL ? m_pDC->m_hAttribDC : hTarget;
  HDC hMem = ::CreateCompatibleDC(hTarget);
  if (hMem == NULL) return false;

  const bool bMapping = (dwFlags & MEMDC_NO_MAPPING) == 0;
  // The bitmap covers the rectangle's device pixels.
  RECT rcDevice = m_rect;
  if (bMapping) rcDevice = DeviceArea(hTargetAttrib, m_rect);
  const int cx = std::abs(rcDevice.right - rcDevice.left);
  const int cy = std::abs(rcDevice.bottom - rcDevice.top);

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
