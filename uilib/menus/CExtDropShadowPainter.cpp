#include "uilib/menus/CExtDropShadowPainter.h"

#include <algorithm>
#include <cmath>

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Raster operation "pattern AND destination": the dither darkens where the
// pattern is black and leaves the rest.
const DWORD kRopPatternAndDest = 0x00A000C9;

// A memory DC compatible with a target and one bitmap selected into it for
// the scope; the bitmap is deselected before the DC goes. The bitmap itself
// is borrowed.
class MemoryDcScope {
 public:
  explicit MemoryDcScope(HDC hDcCompatible)
      : m_hDC(::CreateCompatibleDC(hDcCompatible)), m_hOld(NULL) {}
  ~MemoryDcScope() {
    if (m_hOld != NULL) ::SelectObject(m_hDC, m_hOld);
    if (m_hDC != NULL) ::DeleteDC(m_hDC);
  }
  MemoryDcScope(const MemoryDcScope&) = delete;
  MemoryDcScope& operator=(const MemoryDcScope&) = delete;

  HDC dc() const { return m_hDC; }
  bool Select(HBITMAP hBitmap) {
    if (m_hDC == NULL || hBitmap == NULL) return false;
    HGDIOBJ hOld = ::SelectObject(m_hDC, hBitmap);
    if (hOld == NULL || hOld == HGDI_ERROR) return false;
    if (m_hOld == NULL) m_hOld = hOld;
    return true;
  }

 private:
  HDC m_hDC;
  HGDIOBJ m_hOld;
};

// Copies an area of the target into a new compatible bitmap.
bool CopyAreaToBitmap(CDC& dc, const CRect& rc, CBitmap& bmp) {
  bmp.DeleteObject();
  if (rc.IsRectEmpty()) return false;
  if (!bmp.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height())) return false;
  MemoryDcScope mem(dc.GetSafeHdc());
  if (!mem.Select(bmp) ||
      !::BitBlt(mem.dc(), 0, 0, rc.Width(), rc.Height(), dc.GetSafeHdc(),
                rc.left, rc.top, SRCCOPY)) {
    bmp.DeleteObject();
    return false;
  }
  return true;
}

// Copies a whole bitmap to a point of a DC.
bool DrawBitmapAt(HDC hDC, HBITMAP hBitmap, INT x, INT y) {
  BITMAP bm;
  if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bm), &bm) == 0) return false;
  MemoryDcScope mem(hDC);
  return mem.Select(hBitmap) &&
         ::BitBlt(hDC, x, y, bm.bmWidth, bm.bmHeight, mem.dc(), 0, 0, SRCCOPY);
}

// Darkens one pixel to a percent of its brightness; with a tint colour each
// channel keeps more of itself the stronger that channel is in the tint.
void DarkenPixel(RGBQUAD& q, INT nPercent, COLORREF clrTint) {
  if (clrTint == COLORREF(-1)) {
    q.rgbRed = BYTE(q.rgbRed * nPercent / 100);
    q.rgbGreen = BYTE(q.rgbGreen * nPercent / 100);
    q.rgbBlue = BYTE(q.rgbBlue * nPercent / 100);
  } else {
    auto channel = [nPercent](BYTE c, BYTE t) {
      const INT a = std::min(100, nPercent + ::MulDiv(100 - nPercent, t, 255));
      return BYTE(c * a / 100);
    };
    q.rgbRed = channel(q.rgbRed, GetRValue(clrTint));
    q.rgbGreen = channel(q.rgbGreen, GetGValue(clrTint));
    q.rgbBlue = channel(q.rgbBlue, GetBValue(clrTint));
  }
  q.rgbReserved = 0;
}

}  // namespace

// How a joined outline (an exclude area E measured against a companion
// rectangle C) changes the strips of a shadow.
struct CExtDropShadowPainter::JOINED_OUTLINE_t {
  bool m_bRightExtended = false;   // the right strip runs on to h + s
  bool m_bBottomExtended = false;  // the bottom strip runs on to w + s
  bool m_bNoCorner = false;        // no rounded bottom-right corner
  bool m_bNoTopEnd = false;        // no fade-in at the right strip's top
  bool m_bNoLeftEnd = false;       // no fade-in at the bottom strip's left
  INT m_nRightStart = -1;          // fixed start row, -1 the default
  INT m_nBottomStart = -1;         // fixed start column, -1 the default
  bool m_bRightStartsAtDepth = false;   // starts at row i + 1
  bool m_bBottomStartsAtDepth = false;  // starts at column base + i + 1
  INT m_nBottomDepthBase = 0;
  bool m_bRightSkipsRows = false;  // skips rows Y1 .. Y1 + i - 1
  INT m_nSkipY1 = 0;

  JOINED_OUTLINE_t(const CRect& R, const CRect& E, const CRect& C, INT s) {
    if (E.IsRectEmpty() || C.IsRectEmpty()) return;
    // First match wins.
    if (E.right == C.right && E.top < C.top) {
      m_bRightExtended = true;
      m_bNoCorner = true;
    } else if (E.right == C.right) {
      m_nRightStart = s + 1;
      m_bNoTopEnd = true;
    } else if (E.left == C.left && C.bottom >= E.top - 1 && C.top < E.top &&
               C.right >= E.right) {
      m_bRightStartsAtDepth = true;
      m_bNoTopEnd = true;
    } else if (E.left == C.left && E.bottom >= C.top - 1 && E.top < C.top &&
               E.right >= C.right) {
      m_bBottomStartsAtDepth = true;
      m_nBottomDepthBase = R.right - E.right + C.right;
      m_bNoLeftEnd = true;
    } else if (C.bottom == E.bottom && E.left < C.left) {
      m_bBottomExtended = true;
      m_bNoCorner = true;
    } else if (C.bottom == E.bottom) {
      m_nBottomStart = s + 1;
      m_bNoLeftEnd = true;
    } else if (E.right == C.left + 1) {
      m_bRightSkipsRows = true;
      m_nSkipY1 = C.bottom - E.top + R.top;
    } else if (E.left == C.right - 1) {
      m_bBottomStartsAtDepth = true;
      m_nBottomDepthBase = 0;
      m_bNoLeftEnd = true;
    }
  }
};

CExtDropShadowPainter::CExtDropShadowPainter()
    : m_pBits(NULL),
      m_rcWnd(0, 0, 0, 0),
      m_rcExclude(0, 0, 0, 0),
      m_rcCompanion(0, 0, 0, 0),
      m_nShadowSize(0),
      m_nInnerPercent(0),
      m_nOuterPercent(0),
      m_nFlags(0) {}

CExtDropShadowPainter::~CExtDropShadowPainter() {}

void CExtDropShadowPainter::Reset() {
  m_bmpCacheRight.DeleteObject();
  m_bmpCacheBottom.DeleteObject();
  m_bmpSaveRight.DeleteObject();
  m_bmpSaveBottom.DeleteObject();
  m_pBits = NULL;
  m_rcWnd.SetRectEmpty();
  m_rgn.DeleteObject();
  m_nFlags = 0;
}

CRect CExtDropShadowPainter::GetRightStripRect() const {
  const INT s = INT(m_nShadowSize);
  return CRect(m_rcWnd.right, m_rcWnd.top, m_rcWnd.right + s, m_rcWnd.bottom + s);
}

CRect CExtDropShadowPainter::GetBottomStripRect() const {
  const INT s = INT(m_nShadowSize);
  return CRect(m_rcWnd.left, m_rcWnd.bottom, m_rcWnd.right + s, m_rcWnd.bottom + s);
}

bool CExtDropShadowPainter::Paint(CExtPaintManager* pPM, CDC& dc,
                                  const RECT& rcWnd, const RECT& rcExclude,
                                  const RECT& rcCompanion, UINT nShadowSize,
                                  INT nInnerPercent, INT nOuterPercent,
                                  bool bEnableCaching, bool bTintMode,
                                  bool bPrepareOnly, CWnd* pWndCoord,
                                  HWND hWndBeneath, const RECT* prcBeneath) {
  m_rcWnd = rcWnd;
  m_rcExclude = rcExclude;
  m_rcCompanion = rcCompanion;
  m_nShadowSize = nShadowSize;
  m_nInnerPercent = nInnerPercent;
  m_nOuterPercent = nOuterPercent;
  m_nFlags = BYTE((bEnableCaching ? FLAG_CACHE : 0) | (bTintMode ? FLAG_TINT : 0));
  if (nShadowSize == 0 || m_rcWnd.IsRectEmpty()) return true;
  if (dc.GetSafeHdc() == NULL) return false;
  if (pPM == NULL) pPM = g_PaintManager.GetManager();

  HWND hWndCoord = pWndCoord->GetSafeHwnd();
  if (hWndBeneath == NULL || !::IsWindowVisible(hWndBeneath)) {
    hWndBeneath = NULL;
    hWndCoord = NULL;
  }
  // The first paint still shows what lay under the strips.
  if (!HasSavedBackground()) SaveBackground(dc);
  if (m_rgn.GetSafeHandle() == NULL && !m_rcExclude.IsRectEmpty() &&
      !m_rcCompanion.IsRectEmpty()) {
    CRgn rgnBottom;
    if (m_rgn.CreateRectRgnIndirect(GetRightStripRect()) &&
        (!rgnBottom.CreateRectRgnIndirect(GetBottomStripRect()) ||
         ::CombineRgn(m_rgn, m_rgn, rgnBottom, RGN_OR) == ERROR))
      m_rgn.DeleteObject();
  }

  if (bPrepareOnly && bEnableCaching) {
    // Fill the cache from a copy of the target; the target stays as it is.
    const INT s = INT(nShadowSize);
    const INT cx = m_rcWnd.Width() + m_rcCompanion.Width() + s;
    const INT cy = m_rcWnd.Height() + m_rcCompanion.Height() + s;
    CBitmap bmpCopy;
    if (!bmpCopy.CreateCompatibleBitmap(&dc, cx, cy)) return false;
    CDC dcCopy;
    if (!dcCopy.CreateCompatibleDC(&dc)) return false;
    CExtDcSelectScope select(dcCopy.GetSafeHdc(), bmpCopy);
    if (!::BitBlt(dcCopy.GetSafeHdc(), 0, 0, cx, cy, dc.GetSafeHdc(), 0, 0, SRCCOPY))
      return false;
    return PaintTo(pPM, dcCopy, NULL, NULL, NULL);
  }
  return PaintTo(pPM, dc, hWndCoord, hWndBeneath, prcBeneath);
}

bool CExtDropShadowPainter::PaintTo(CExtPaintManager* pPM, CDC& dc,
                                    HWND hWndCoord, HWND hWndBeneath,
                                    const RECT* prcBeneath) {
  CExtDcClipScope clip(dc.GetSafeHdc());
  if (m_rgn.GetSafeHandle() != NULL)
    ::ExtSelectClipRgn(dc.GetSafeHdc(), m_rgn, RGN_AND);
  // A window beneath changes what lies under the shadow, so the cached
  // strips cannot stand for it.
  if ((HasSavedBackground() && hWndBeneath != NULL) || !RestoreCachedStrips(dc)) {
    if (CExtPaintManager::GetScreenBitsPerPixel() < 9)
      return PaintDithered(pPM, dc, hWndCoord, hWndBeneath, prcBeneath);
    return PaintAlpha(pPM, dc, hWndCoord, hWndBeneath, prcBeneath);
  }
  return true;
}

bool CExtDropShadowPainter::SaveBackground(CDC& dc) {
  if (CopyAreaToBitmap(dc, GetRightStripRect(), m_bmpSaveRight) &&
      CopyAreaToBitmap(dc, GetBottomStripRect(), m_bmpSaveBottom))
    return true;
  m_bmpSaveRight.DeleteObject();
  m_bmpSaveBottom.DeleteObject();
  return false;
}

bool CExtDropShadowPainter::RestoreCachedStrips(CDC& dc) {
  if (!HasCachedStrips() || m_bmpCacheBottom.GetSafeHandle() == NULL) return false;
  return DrawBitmapAt(dc.GetSafeHdc(), m_bmpCacheRight, m_rcWnd.right, m_rcWnd.top) &&
         DrawBitmapAt(dc.GetSafeHdc(), m_bmpCacheBottom, m_rcWnd.left, m_rcWnd.bottom);
}

bool CExtDropShadowPainter::CacheStrips(CDC& dc) {
  if (CopyAreaToBitmap(dc, GetRightStripRect(), m_bmpCacheRight) &&
      CopyAreaToBitmap(dc, GetBottomStripRect(), m_bmpCacheBottom))
    return true;
  m_bmpCacheRight.DeleteObject();
  m_bmpCacheBottom.DeleteObject();
  return false;
}

bool CExtDropShadowPainter::FillWorkingImage(HDC hDcWork, CDC& dc, HWND hWndCoord,
                                             HWND hWndBeneath,
                                             const RECT* prcBeneath) {
  const INT s = INT(m_nShadowSize);
  const INT w = m_rcWnd.Width(), h = m_rcWnd.Height();
  if (!::BitBlt(hDcWork, 0, 0, w + s, h + s, dc.GetSafeHdc(), m_rcWnd.left,
                m_rcWnd.top, SRCCOPY))
    return false;
  // The saved background goes back first, so that a shadow is never drawn
  // over an older one.
  if (HasSavedBackground()) {
    DrawBitmapAt(hDcWork, m_bmpSaveRight, w, 0);
    DrawBitmapAt(hDcWork, m_bmpSaveBottom, 0, h);
  }
  if (hWndBeneath != NULL) {
    CRect rcBeneath;
    if (prcBeneath != NULL)
      rcBeneath = *prcBeneath;
    else
      ::GetWindowRect(hWndBeneath, &rcBeneath);
    POINT ptOrigin = {m_rcWnd.left, m_rcWnd.top};
    if (hWndCoord != NULL) ::ClientToScreen(hWndCoord, &ptOrigin);
    HBITMAP hBmpBeneath =
        CExtPaintManager::CaptureWindowBitmap(hWndBeneath, WM_PRINTCLIENT, 30);
    if (hBmpBeneath != NULL) {
      DrawBitmapAt(hDcWork, hBmpBeneath, rcBeneath.left - ptOrigin.x,
                   rcBeneath.top - ptOrigin.y);
      ::DeleteObject(hBmpBeneath);
    }
  }
  return true;
}

bool CExtDropShadowPainter::CommitWorkingImage(CDC& dc, HDC hDcWork) {
  const INT s = INT(m_nShadowSize);
  {
    CExtDcClipScope clip(dc.GetSafeHdc());
    ::ExcludeClipRect(dc.GetSafeHdc(), m_rcWnd.left, m_rcWnd.top, m_rcWnd.right,
                      m_rcWnd.bottom);
    if (m_rgn.GetSafeHandle() != NULL)
      ::ExtSelectClipRgn(dc.GetSafeHdc(), m_rgn, RGN_AND);
    if (!::BitBlt(dc.GetSafeHdc(), m_rcWnd.left, m_rcWnd.top, m_rcWnd.Width() + s,
                  m_rcWnd.Height() + s, hDcWork, 0, 0, SRCCOPY))
      return false;
  }
  if ((m_nFlags & FLAG_CACHE) != 0 && !CacheStrips(dc)) return false;
  return true;
}

bool CExtDropShadowPainter::PaintDithered(CExtPaintManager* pPM, CDC& dc,
                                          HWND hWndCoord, HWND hWndBeneath,
                                          const RECT* prcBeneath) {
  m_bmpCacheRight.DeleteObject();
  m_bmpCacheBottom.DeleteObject();
  const INT s = INT(m_nShadowSize);
  const INT w = m_rcWnd.Width(), h = m_rcWnd.Height();
  CBitmap bmpWork;
  if (!bmpWork.CreateCompatibleBitmap(&dc, w + s, h + s)) return false;
  MemoryDcScope work(dc.GetSafeHdc());
  if (!work.Select(bmpWork)) return false;
  HPALETTE hOldPalette = NULL;
  const bool bPaletteDevice = (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
  if (bPaletteDevice && pPM->m_PaletteWide.GetSafeHandle() != NULL) {
    hOldPalette = ::SelectPalette(work.dc(), HPALETTE(pPM->m_PaletteWide.GetSafeHandle()), FALSE);
    ::RealizePalette(work.dc());
  }
  bool bResult = FillWorkingImage(work.dc(), dc, hWndCoord, hWndBeneath, prcBeneath);
  if (bResult) {
    // A checkerboard: rows alternate 0x55 and 0xAA (one WORD per row).
    const WORD arrPattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    CBitmap bmpPattern;
    CBrush brush;
    bResult = bmpPattern.CreateBitmap(8, 8, 1, 1, arrPattern) &&
              brush.CreatePatternBrush(&bmpPattern);
    if (bResult) {
      CExtDcSelectScope selectBrush(work.dc(), brush);
      const INT x = std::min(s, 4);
      ::PatBlt(work.dc(), x, h, w, x, kRopPatternAndDest);
      ::PatBlt(work.dc(), w, x, x, h - x, kRopPatternAndDest);
    }
  }
  if (bResult) bResult = CommitWorkingImage(dc, work.dc());
  if (hOldPalette != NULL) ::SelectPalette(work.dc(), hOldPalette, FALSE);
  return bResult;
}

bool CExtDropShadowPainter::PaintAlpha(CExtPaintManager* pPM, CDC& dc,
                                       HWND hWndCoord, HWND hWndBeneath,
                                       const RECT* prcBeneath) {
  const INT s = INT(m_nShadowSize);
  const INT cx = m_rcWnd.Width() + s, cy = m_rcWnd.Height() + s;
  const COLORREF clrTint =
      (m_nFlags & FLAG_TINT) != 0 ? pPM->GetMenuShadowColor() : COLORREF(-1);

  BITMAPINFO bmi;
  ::memset(&bmi, 0, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;  // top-down: row y is at y * cx
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  CBitmap bmpWork;
  if (!bmpWork.Attach(::CreateDIBSection(dc.GetSafeHdc(), &bmi, DIB_RGB_COLORS,
                                         &pBits, NULL, 0)) ||
      pBits == NULL)
    return false;
  bool bResult = false;
  {
    MemoryDcScope work(dc.GetSafeHdc());
    if (work.Select(bmpWork) &&
        FillWorkingImage(work.dc(), dc, hWndCoord, hWndBeneath, prcBeneath)) {
      ::GdiFlush();
      m_pBits = static_cast<RGBQUAD*>(pBits);
      DarkenStrips(m_pBits, cx, cy, clrTint);
      m_pBits = NULL;
      bResult = CommitWorkingImage(dc, work.dc());
    }
  }
  return bResult;
}

void CExtDropShadowPainter::DarkenStrips(RGBQUAD* pBits, INT nBoxWidth,
                                         INT nBoxHeight,
                                         COLORREF clrTint) const {
  const INT s = INT(m_nShadowSize);
  const INT w = m_rcWnd.Width(), h = m_rcWnd.Height();
  const INT nInner = m_nInnerPercent, nOuter = m_nOuterPercent;
  auto darken = [&](INT x, INT y, INT nPercent) {
    if (x < 0 || y < 0 || x >= nBoxWidth || y >= nBoxHeight) return;
    DarkenPixel(pBits[size_t(y) * size_t(nBoxWidth) + size_t(x)], nPercent, clrTint);
  };
  const JOINED_OUTLINE_t joined(m_rcWnd, m_rcExclude, m_rcCompanion, s);

  for (INT i = 0; i < s; ++i) {
    const INT nPercent = nInner + i * (nOuter - nInner) / s;
    // Bottom strip
    const INT xStart = joined.m_bBottomStartsAtDepth ? joined.m_nBottomDepthBase + i + 1
                       : joined.m_nBottomStart >= 0   ? joined.m_nBottomStart
                                                      : 2 * s + 1;
    const INT xEnd = joined.m_bBottomExtended ? w + s : w;
    for (INT x = xStart; x < xEnd; ++x) darken(x, h + i, nPercent);
    // Right strip
    const INT yStart = joined.m_bRightStartsAtDepth ? i + 1
                       : joined.m_nRightStart >= 0  ? joined.m_nRightStart
                                                    : 2 * s + 1;
    const INT yEnd = joined.m_bRightExtended ? h + s : h;
    for (INT y = yStart; y < yEnd; ++y) {
      if (joined.m_bRightSkipsRows && y >= joined.m_nSkipY1 && y < joined.m_nSkipY1 + i)
        continue;
      darken(w + i, y, nPercent);
    }
    // Rounded corner and the two fade-in ends, by the distance from their
    // centres.
    for (INT k = 0; k < s; ++k) {
      if (i * i + k * k > s * s) continue;
      const INT q = INT(std::sqrt(double(i * i + k * k)));
      const INT nCornerPercent = nInner + q * (nOuter - nInner) / s;
      if (!joined.m_bNoCorner) darken(w + i, h + k, nCornerPercent);
      if (!joined.m_bNoLeftEnd) darken(2 * s - i, h + k, nCornerPercent);
      if (!joined.m_bNoTopEnd) darken(w + i, 2 * s - k, nCornerPercent);
    }
  }
}
