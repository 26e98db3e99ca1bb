// The painter's static drawing helpers: gradients, text measuring, monitor
// areas, paint-message pumps, child clipping, dotted lines, window capture,
// a transparent blit from plain raster operations, small colour icons and
// the version query of a system library. They keep no state; the only shared
// state they read is the holder's (entry points, platform flag, option bits).

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <string.h>

#include <atomic>

INT CExtPaintManager::g_nBitsPerPixelOverride = 0;

// Shared with the element painters ------------------------------------------------

INT painter_detail::DeviceBitsPerPixel(HDC hDC) {
  if (CExtPaintManager::g_nBitsPerPixelOverride > 0)
    return CExtPaintManager::g_nBitsPerPixelOverride;
  // Every context of the display (window, screen and memory contexts made
  // compatible with them) has the display's depth: the depth kept until the
  // display changes answers for them, as asking the device costs a round
  // trip to the window server on every call of every painted part.
  if (hDC != NULL && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY)
    return CExtPaintManager::GetScreenBitsPerPixel();
  return ::GetDeviceCaps(hDC, BITSPIXEL);
}

void painter_detail::IntersectClipRgnLogical(HDC hDC, HRGN hRgn) {
  if (hDC == NULL || hRgn == NULL) return;
  POINT ptOrigin = {0, 0};
  ::LPtoDP(hDC, &ptOrigin, 1);
  ::OffsetRgn(hRgn, ptOrigin.x, ptOrigin.y);
  ::ExtSelectClipRgn(hDC, hRgn, RGN_AND);
  ::OffsetRgn(hRgn, -ptOrigin.x, -ptOrigin.y);
}

void painter_detail::FillSolidIfAny(HDC hDC, const RECT& rc, COLORREF clr) {
  if (hDC == NULL || ::IsRectEmpty(&rc)) return;
  const COLORREF clrOld = ::SetDCBrushColor(hDC, clr);
  ::FillRect(hDC, &rc, (HBRUSH)::GetStockObject(DC_BRUSH));
  ::SetDCBrushColor(hDC, clrOld);
}

void painter_detail::Draw3dRectIfAny(HDC hDC, const RECT& rc, COLORREF clrTopLeft,
                                     COLORREF clrBottomRight) {
  if (hDC == NULL || ::IsRectEmpty(&rc)) return;
  // The corners top-right and bottom-left belong to the bottom-right edges.
  const RECT rcTop = {rc.left, rc.top, rc.right - 1, rc.top + 1};
  const RECT rcLeft = {rc.left, rc.top, rc.left + 1, rc.bottom - 1};
  const RECT rcRight = {rc.right - 1, rc.top, rc.right, rc.bottom};
  const RECT rcBottom = {rc.left, rc.bottom - 1, rc.right, rc.bottom};
  FillSolidIfAny(hDC, rcTop, clrTopLeft);
  FillSolidIfAny(hDC, rcLeft, clrTopLeft);
  FillSolidIfAny(hDC, rcRight, clrBottomRight);
  FillSolidIfAny(hDC, rcBottom, clrBottomRight);
}

namespace {

using painter_detail::DeviceBitsPerPixel;

// The holder's option bit telling that the task-band colours were read.
const BYTE kOptionTaskBandColors = 0x08;

// Fills with the background colour and puts the previous one back.
void FillSolid(HDC hDC, const RECT& rc, COLORREF clr) {
  COLORREF clrOld = ::SetBkColor(hDC, clr);
  ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
  ::SetBkColor(hDC, clrOld);
}

// Above 8 bits per pixel no brush is needed.
void FillBand(HDC hDC, const RECT& rc, COLORREF clr, bool bPalette) {
  if (!bPalette) {
    FillSolid(hDC, rc, clr);
    return;
  }
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

COLORREF BandColor(COLORREF a, COLORREF b, UINT i, UINT n) {
  return RGB((GetRValue(a) * (n - i) + GetRValue(b) * i) / n,
             (GetGValue(a) * (n - i) + GetGValue(b) * i) / n,
             (GetBValue(a) * (n - i) + GetBValue(b) * i) / n);
}

}  // namespace

// Gradients -------------------------------------------------------------------------

void CExtPaintManager::FillGradientRect(CDC& dc, const RECT& rcFill,
                                        COLORREF clrA, COLORREF clrB,
                                        bool bVertical, UINT nSteps) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;

  if (g_PaintManagerHolder.m_pfnGradientFill != NULL &&
      g_PaintManagerHolder.m_bIsWinNT) {
    // A vertical gradient runs from B at the top to A at the bottom.
    COLORREF clrFirst = bVertical ? clrB : clrA;
    COLORREF clrSecond = bVertical ? clrA : clrB;
    TRIVERTEX vert[2];
    vert[0].x = rcFill.left;
    vert[0].y = rcFill.top;
    vert[0].Red = (COLOR16)(GetRValue(clrFirst) << 8);
    vert[0].Green = (COLOR16)(GetGValue(clrFirst) << 8);
    vert[0].Blue = (COLOR16)(GetBValue(clrFirst) << 8);
    vert[0].Alpha = 0;
    vert[1].x = rcFill.right;
    vert[1].y = rcFill.bottom;
    vert[1].Red = (COLOR16)(GetRValue(clrSecond) << 8);
    vert[1].Green = (COLOR16)(GetGValue(clrSecond) << 8);
    vert[1].Blue = (COLOR16)(GetBValue(clrSecond) << 8);
    vert[1].Alpha = 0;
    GRADIENT_RECT mesh = {0, 1};
    g_PaintManagerHolder.m_pfnGradientFill(
        hDC, vert, 2, &mesh, 1,
        bVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
    return;
  }

  // Bands
  if (rcFill.left >= rcFill.right || rcFill.top >= rcFill.bottom) return;
  const UINT nExtent = (UINT)(bVertical ? rcFill.bottom - rcFill.top
                                        : rcFill.right - rcFill.left);
  UINT nBands = nSteps < nExtent ? nSteps : nExtent;
  if (nBands == 0) return;
  const bool bPalette = DeviceBitsPerPixel(hDC) <= 8;
  // Few colours: bands at least about four pixels wide.
  if (bPalette && nExtent / nBands < 4) nBands = nExtent >> 2;
  if (nBands == 0) return;

  RECT rcBand = rcFill;
  if (!bVertical) {
    LONG nStart = rcFill.left;
    for (UINT i = 0; i < nBands; ++i) {
      LONG nEnd = i == nBands - 1
                      ? rcFill.right
                      : rcFill.left + ::MulDiv((int)i, (int)nExtent, (int)nBands) + 1;
      if (nEnd < nStart) break;
      rcBand.left = nStart;
      rcBand.right = nEnd;
      FillBand(hDC, rcBand, BandColor(clrA, clrB, i, nBands), bPalette);
      nStart = nEnd;
    }
  } else {
    LONG nEnd = rcFill.bottom;
    for (UINT i = 0; i < nBands; ++i) {
      LONG nStart =
          i == nBands - 1
              ? rcFill.top
              : rcFill.bottom - ::MulDiv((int)i, (int)nExtent, (int)nBands) - 1;
      if (nStart > nEnd) break;
      rcBand.top = nStart;
      rcBand.bottom = nEnd;
      FillBand(hDC, rcBand, BandColor(clrA, clrB, i, nBands), bPalette);
      nEnd = nStart;
    }
  }
}

void CExtPaintManager::FillGradientRectEx(CDC& dc, const RECT& rcFill,
                                          COLORREF clr1, COLORREF clr2,
                                          COLORREF clr3, bool bVertical,
                                          INT nNumerator, INT nDenominator,
                                          UINT nSteps) {
  RECT rcFirst = rcFill, rcSecond = rcFill;
  if (!bVertical) {
    LONG nSplit = rcFill.left + ::MulDiv(rcFill.right - rcFill.left, nNumerator,
                                         nDenominator);
    rcFirst.right = rcSecond.left = nSplit;
    FillGradientRect(dc, rcFirst, clr1, clr2, false, nSteps);
    FillGradientRect(dc, rcSecond, clr2, clr3, false, nSteps);
  } else {
    LONG nSplit = rcFill.top + ::MulDiv(rcFill.bottom - rcFill.top, nNumerator,
                                        nDenominator);
    rcFirst.bottom = rcSecond.top = nSplit;
    // The bottom colour comes first in a vertical gradient.
    FillGradientRect(dc, rcFirst, clr2, clr1, true, nSteps);
    FillGradientRect(dc, rcSecond, clr3, clr2, true, nSteps);
  }
}

// Text --------------------------------------------------------------------------

CRect CExtPaintManager::MeasureTextRect(CDC& dc, HFONT hFont, LPCTSTR lpszText,
                                        UINT nFormat) {
  CRect rc(0, 0, 0, 0);
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return rc;
  if (lpszText == NULL) lpszText = "";
  nFormat |= DT_CALCRECT;
  if (lpszText[0] != '\0' && strchr(lpszText, '\t') != NULL) nFormat |= DT_EXPANDTABS;
  {
    CExtDcSelectScope font(hDC, hFont);
    ::DrawTextA(hDC, lpszText, -1, &rc, nFormat);
  }
  rc.OffsetRect(-rc.left, -rc.top);
  return rc;
}

INT CExtPaintManager::MeasureTextWidth(CDC& dc, HFONT hFont, LPCTSTR lpszText) {
  CRect rc = MeasureTextRect(dc, hFont, lpszText, DT_CALCRECT | DT_SINGLELINE);
  return rc.right - rc.left;
}

// Monitors ----------------------------------------------------------------------

namespace {

void FillMonitorAreas(CExtPaintManager::MONITOR_AREAS_t& areas, HMONITOR hMonitor) {
  MONITORINFO mi;
  memset(&mi, 0, sizeof(mi));
  mi.cbSize = sizeof(MONITORINFO);
  if (hMonitor != NULL && ::GetMonitorInfoA(hMonitor, &mi)) {
    areas.m_rcMonitor = mi.rcMonitor;
    areas.m_rcWorkArea = mi.rcWork;
    areas.m_bPrimaryMonitor = (mi.dwFlags & MONITORINFOF_PRIMARY) != 0;
    return;
  }
  RECT rc;
  ::GetWindowRect(::GetDesktopWindow(), &rc);
  areas.m_rcMonitor = rc;
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
  areas.m_rcWorkArea = rc;
  areas.m_bPrimaryMonitor = true;
}

}  // namespace

void CExtPaintManager::GetMonitorInfoForPoint(MONITOR_AREAS_t& areas, POINT pt) {
  FillMonitorAreas(areas, ::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
}

void CExtPaintManager::GetMonitorInfoForRect(MONITOR_AREAS_t& areas,
                                             const RECT& rc) {
  FillMonitorAreas(areas, ::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST));
}

void CExtPaintManager::GetMonitorInfoForWindow(MONITOR_AREAS_t& areas,
                                               CWnd* pWnd) {
  RECT rc = {0, 0, 0, 0};
  HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
  if (hWnd != NULL) ::GetWindowRect(hWnd, &rc);
  GetMonitorInfoForRect(areas, rc);
}

CRect CExtPaintManager::FitRectToMonitor(const RECT& rcIn, bool bUseWorkArea,
                                         bool bKeepFullyInside) {
  MONITOR_AREAS_t areas;
  GetMonitorInfoForRect(areas, rcIn);
  const CRect rcArea = bUseWorkArea ? areas.m_rcWorkArea : areas.m_rcMonitor;
  CRect rc(rcIn);
  // Bring back a rectangle lying wholly outside, one side at a time.
  if (rc.left >= rcArea.right) rc.OffsetRect(rcArea.right - rc.right, 0);
  if (rc.top >= rcArea.bottom) rc.OffsetRect(0, rcArea.bottom - rc.bottom);
  if (rc.right <= rcArea.left) rc.OffsetRect(rcArea.left - rc.left, 0);
  if (rc.bottom <= rcArea.top) rc.OffsetRect(0, rcArea.top - rc.top);
  if (bKeepFullyInside) {
    // Left and top last: a rectangle larger than the area aligns to them.
    if (rc.right > rcArea.right) rc.OffsetRect(rcArea.right - rc.right, 0);
    if (rc.bottom > rcArea.bottom) rc.OffsetRect(0, rcArea.bottom - rc.bottom);
    if (rc.left < rcArea.left) rc.OffsetRect(rcArea.left - rc.left, 0);
    if (rc.top < rcArea.top) rc.OffsetRect(0, rcArea.top - rc.top);
  }
  return rc;
}

// Paint messages and child clipping ---------------------------------------------------

INT CExtPaintManager::PumpPaintMessages(HWND hWnd, bool bNcPaint, bool bErase,
                                        bool bPaint) {
  const struct {
    bool bSelected;
    UINT nMessage;
  } kOrder[] = {{bNcPaint, WM_NCPAINT}, {bErase, WM_ERASEBKGND}, {bPaint, WM_PAINT}};
  INT nDispatched = 0;
  for (const auto& step : kOrder) {
    if (!step.bSelected) continue;
    MSG msg;
    while (::PeekMessageA(&msg, hWnd, step.nMessage, step.nMessage, PM_NOREMOVE)) {
      // A pending quit answers any filtered peek: it is left to the caller's
      // loop (posted again if the peek took it), and pumping stops.
      if (msg.message == WM_QUIT) return nDispatched;
      if (!::PeekMessageA(&msg, hWnd, step.nMessage, step.nMessage, PM_REMOVE))
        break;
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return nDispatched;
      }
      ::DispatchMessageA(&msg);
      ++nDispatched;
    }
  }
  return nDispatched;
}

INT CExtPaintManager::PumpPaintMessagesAll(bool bNcPaint, bool bErase,
                                           bool bPaint) {
  // One question first: the thread's queue holds no paint and no posted
  // message (a posted WM_NCPAINT or WM_QUIT) most often, and each of the
  // peeks below is a round trip to the window server under some systems.
  if (HIWORD(::GetQueueStatus(QS_PAINT | QS_POSTMESSAGE)) == 0) return 0;
  return PumpPaintMessages(NULL, bNcPaint, bErase, bPaint);
}

void CExtPaintManager::ExcludeChildrenFromClip(HDC hDC, HWND hWndParent,
                                               PFN_CHILD_FILTER pfnFilter,
                                               LPVOID pCookie) {
  if (hDC == NULL || !::IsWindow(hWndParent)) return;
  for (HWND hWndChild = ::GetWindow(hWndParent, GW_CHILD); hWndChild != NULL;
       hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(hWndChild)) continue;
    if ((::GetWindowLongA(hWndChild, GWL_STYLE) & WS_CHILD) == 0) continue;
    RECT rc;
    if (!::GetWindowRect(hWndChild, &rc)) continue;
    ::SetLastError(0);
    if (::MapWindowPoints(NULL, hWndParent, (POINT*)&rc, 2) == 0 &&
        ::GetLastError() != 0)
      continue;
    if (pfnFilter != NULL && pfnFilter(hDC, hWndParent, hWndChild, pCookie))
      continue;
    ::ExcludeClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
  }
}

bool CExtPaintManager::IsTransparentChildWindow(HWND hWndChild) {
  char szClass[256] = {};
  if (::GetClassNameA(hWndChild, szClass, (int)sizeof(szClass)) <= 0) return false;
  if (strcmp(szClass, "Vantrex-SizeGripper") == 0) return true;
  ::CharLowerA(szClass);
  if (strcmp(szClass, "static") == 0 || strcmp(szClass, "systabcontrol32") == 0 ||
      strcmp(szClass, "msctls_trackbar32") == 0)
    return true;
  if (strcmp(szClass, "button") != 0) return false;
  if ((g_PaintManagerHolder.m_nOptions & kOptionTaskBandColors) != 0) return true;
  // Push buttons, check boxes, radio buttons and group boxes show the
  // parent's background; owner-drawn and the later button types do not.
  LONG nType = ::GetWindowLongA(hWndChild, GWL_STYLE) & 15;
  return nType <= 7 || nType == 9;
}

bool CExtPaintManager::IsTransparentChildWindowCallback(HDC /*hDC*/,
                                                        HWND /*hWndParent*/,
                                                        HWND hWndChild,
                                                        LPVOID /*pCookie*/) {
  return IsTransparentChildWindow(hWndChild);
}

// Dotted lines and colour depth ---------------------------------------------------

void CExtPaintManager::DrawDottedLineHorz(CDC& dc, INT nStartX, INT nEndX, INT y,
                                          COLORREF clr) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  for (INT x = nStartX + (nStartX & 1); x < nEndX; x += 2) ::SetPixelV(hDC, x, y, clr);
}

void CExtPaintManager::DrawDottedLineVert(CDC& dc, INT x, INT nStartY, INT nEndY,
                                          COLORREF clr) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  for (INT y = nStartY + (nStartY & 1); y < nEndY; y += 2) ::SetPixelV(hDC, x, y, clr);
}

namespace {
// The screen's colour depth, 0 until measured. Asking the screen costs a
// round trip to the window system, and painters ask for nearly every part
// they draw, so the answer is kept until the display changes.
std::atomic<INT> g_nScreenBitsPerPixel{0};
}  // namespace

void painter_detail::ForgetScreenBitsPerPixel() { g_nScreenBitsPerPixel = 0; }

INT CExtPaintManager::GetScreenBitsPerPixel() {
  if (g_nBitsPerPixelOverride > 0) return g_nBitsPerPixelOverride;
  const INT nKnown = g_nScreenBitsPerPixel;
  if (nKnown > 0) return nKnown;
  HDC hDC = ::GetDC(NULL);
  if (hDC == NULL) return 32;
  INT nBits = ::GetDeviceCaps(hDC, BITSPIXEL);
  ::ReleaseDC(NULL, hDC);
  if (nBits > 0) g_nScreenBitsPerPixel = nBits;
  return nBits;
}

// Window rendering ----------------------------------------------------------------

void CExtPaintManager::RenderWindowToDc(HWND hWnd, UINT nMessage, HDC hDC,
                                        LPARAM lParamPrint, bool bRecurse) {
  if (!::IsWindow(hWnd) || hDC == NULL) return;
  const bool bNonClient = (lParamPrint & PRF_NONCLIENT) != 0;
  RECT rcWindow, rcClient;
  ::GetWindowRect(hWnd, &rcWindow);
  ::GetClientRect(hWnd, &rcClient);
  POINT ptClient = {0, 0};
  ::ClientToScreen(hWnd, &ptClient);

  // Children are placed relative to the client origin.
  POINT ptOld;
  const INT nClientDx = ptClient.x - rcWindow.left;
  const INT nClientDy = ptClient.y - rcWindow.top;
  const bool bShiftClient = bNonClient && (nClientDx != 0 || nClientDy != 0);
  if (bShiftClient) ::OffsetViewportOrgEx(hDC, nClientDx, nClientDy, &ptOld);

  // Bottom of the z-order first, so that a child painted later covers the
  // siblings below it as on screen. Each child is clipped to its own
  // rectangle: a themed control asks its parent to paint the background
  // under it into the same context, which must not cover the picture made
  // so far.
  for (HWND hWndChild = ::GetWindow(::GetWindow(hWnd, GW_CHILD), GW_HWNDLAST);
       hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDPREV)) {
    if ((::GetWindowLongA(hWndChild, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    RECT rcChild;
    ::GetWindowRect(hWndChild, &rcChild);
    POINT ptChild = {rcChild.left, rcChild.top};
    RECT rcClip = {0, 0, rcChild.right - rcChild.left, rcChild.bottom - rcChild.top};
    if (!bNonClient) {
      ptChild.x = ptChild.y = 0;
      ::ClientToScreen(hWndChild, &ptChild);
      ::GetClientRect(hWndChild, &rcClip);
    }
    const INT dx = ptChild.x - ptClient.x, dy = ptChild.y - ptClient.y;
    const int nSavedDC = ::SaveDC(hDC);
    if (dx != 0 || dy != 0) ::OffsetViewportOrgEx(hDC, dx, dy, NULL);
    ::IntersectClipRect(hDC, rcClip.left, rcClip.top, rcClip.right, rcClip.bottom);
    ::SendMessageA(hWndChild, nMessage, (WPARAM)hDC, lParamPrint);
    if (bRecurse) RenderWindowToDc(hWndChild, nMessage, hDC, lParamPrint, true);
    ::RestoreDC(hDC, nSavedDC);
  }

  if (bShiftClient) ::SetViewportOrgEx(hDC, ptOld.x, ptOld.y, NULL);
}

HBITMAP CExtPaintManager::CaptureWindowBitmap(HWND hWnd, UINT nMessage,
                                              LPARAM lParamPrint) {
  if (!::IsWindow(hWnd)) return NULL;
  RECT rc;
  if ((lParamPrint & PRF_NONCLIENT) != 0)
    ::GetWindowRect(hWnd, &rc);
  else
    ::GetClientRect(hWnd, &rc);
  HDC hDC = ::CreateCompatibleDC(NULL);
  if (hDC == NULL) return NULL;
  BITMAPINFO bmi;
  memset(&bmi, 0, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = rc.right - rc.left;
  bmi.bmiHeader.biHeight = rc.bottom - rc.top;  // bottom-up
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  if (hBitmap == NULL) {
    ::DeleteDC(hDC);
    return NULL;
  }
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  ::SendMessageA(hWnd, nMessage, (WPARAM)hDC, lParamPrint);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return hBitmap;
}

// Transparent blit ----------------------------------------------------------------

namespace {

// A memory device context with its own bitmap, both deleted with it (the
// bitmap deselected first).
class ScopedBuffer {
 public:
  ScopedBuffer(HDC hDcLike, INT cx, INT cy, bool bMonochrome) {
    m_hDC = ::CreateCompatibleDC(hDcLike);
    if (m_hDC == NULL) return;
    m_hBitmap = bMonochrome ? ::CreateBitmap(cx, cy, 1, 1, NULL)
                            : ::CreateCompatibleBitmap(hDcLike, cx, cy);
    if (m_hBitmap != NULL) m_hOld = ::SelectObject(m_hDC, m_hBitmap);
  }
  ~ScopedBuffer() {
    if (m_hDC != NULL && m_hOld != NULL) ::SelectObject(m_hDC, m_hOld);
    if (m_hBitmap != NULL) ::DeleteObject(m_hBitmap);
    if (m_hDC != NULL) ::DeleteDC(m_hDC);
  }
  ScopedBuffer(const ScopedBuffer&) = delete;
  ScopedBuffer& operator=(const ScopedBuffer&) = delete;
  bool IsValid() const { return m_hDC != NULL && m_hBitmap != NULL; }
  HDC dc() const { return m_hDC; }

 private:
  HDC m_hDC = NULL;
  HBITMAP m_hBitmap = NULL;
  HGDIOBJ m_hOld = NULL;
};

}  // namespace

void CExtPaintManager::TransparentBlitFallback(HDC hDcDst, INT x, INT y, INT cx,
                                               INT cy, HDC hDcSrc, INT xSrc,
                                               INT ySrc, INT cxSrc, INT cySrc,
                                               COLORREF clrTransparent) {
  if (hDcDst == NULL || hDcSrc == NULL || cxSrc <= 0 || cySrc <= 0) return;
  // A negative destination size stands for the source's.
  const INT cxWork = cx < 0 ? cxSrc : cx;
  const INT cyWork = cy < 0 ? cySrc : cy;
  if (cxWork == 0 || cyWork == 0) return;

  ScopedBuffer color(hDcDst, cxWork, cyWork, false);
  ScopedBuffer mask(hDcDst, cxWork, cyWork, true);
  if (!color.IsValid() || !mask.IsValid()) return;

  if (cx < 0 || cy < 0 || (cx == cxSrc && cy == cySrc)) {
    ::BitBlt(color.dc(), 0, 0, cxSrc, cySrc, hDcSrc, xSrc, ySrc, SRCCOPY);
  } else {
    ::StretchBlt(color.dc(), 0, 0, cxWork, cyWork, hDcSrc, xSrc, ySrc, cxSrc,
                 cySrc, SRCCOPY);
  }

  // Mask: the transparent colour becomes 1, everything else 0.
  ::SetBkColor(color.dc(), clrTransparent);
  ::BitBlt(mask.dc(), 0, 0, cxWork, cyWork, color.dc(), 0, 0, SRCCOPY);
  // Transparent pixels of the colour buffer become black.
  ::SetBkColor(color.dc(), RGB(0, 0, 0));
  ::SetTextColor(color.dc(), RGB(255, 255, 255));
  ::BitBlt(color.dc(), 0, 0, cxWork, cyWork, mask.dc(), 0, 0, SRCAND);
  // Punch the opaque pixels out of the destination, then put the colours in.
  COLORREF clrOldBk = ::SetBkColor(hDcDst, RGB(255, 255, 255));
  COLORREF clrOldText = ::SetTextColor(hDcDst, RGB(0, 0, 0));
  ::BitBlt(hDcDst, x, y, cxWork, cyWork, mask.dc(), 0, 0, SRCAND);
  ::BitBlt(hDcDst, x, y, cxWork, cyWork, color.dc(), 0, 0, SRCPAINT);
  ::SetBkColor(hDcDst, clrOldBk);
  ::SetTextColor(hDcDst, clrOldText);
}

// Colour icons ------------------------------------------------------------------

namespace {

const INT kIconSize = 16;

// A screen-compatible colour bitmap and a monochrome mask (white:
// transparent, black: opaque) drawn by the caller and made into an icon.
class IconCanvas {
 public:
  IconCanvas()
      : m_color(ScreenDc(), kIconSize, kIconSize, false),
        m_mask(ScreenDc(), kIconSize, kIconSize, true) {
    ReleaseScreenDc();
  }
  bool IsValid() const { return m_color.IsValid() && m_mask.IsValid(); }
  HDC color() const { return m_color.dc(); }
  HDC mask() const { return m_mask.dc(); }

  void Fill(HDC hDC, INT l, INT t, INT r, INT b, COLORREF clr) {
    RECT rc = {l, t, r, b};
    FillSolid(hDC, rc, clr);
  }

  HICON Finish() {
    // The bitmaps must not be selected while the icon copies them.
    HBITMAP hColor = (HBITMAP)::GetCurrentObject(color(), OBJ_BITMAP);
    HBITMAP hMask = (HBITMAP)::GetCurrentObject(mask(), OBJ_BITMAP);
    HBITMAP hStub1 = ::CreateBitmap(1, 1, 1, 1, NULL);
    HBITMAP hStub2 = ::CreateBitmap(1, 1, 1, 1, NULL);
    ::SelectObject(color(), hStub1);
    ::SelectObject(mask(), hStub2);
    ICONINFO ii;
    memset(&ii, 0, sizeof(ii));
    ii.fIcon = TRUE;
    ii.hbmColor = hColor;
    ii.hbmMask = hMask;
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::SelectObject(color(), hColor);
    ::SelectObject(mask(), hMask);
    ::DeleteObject(hStub1);
    ::DeleteObject(hStub2);
    return hIcon;
  }

 private:
  HDC ScreenDc() {
    if (m_hScreen == NULL) m_hScreen = ::GetDC(NULL);
    return m_hScreen;
  }
  void ReleaseScreenDc() {
    if (m_hScreen != NULL) ::ReleaseDC(NULL, m_hScreen);
    m_hScreen = NULL;
  }
  HDC m_hScreen = NULL;
  ScopedBuffer m_color;
  ScopedBuffer m_mask;
};

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

HICON CExtPaintManager::CreateColorSwatchIcon(COLORREF clr) {
  IconCanvas canvas;
  if (!canvas.IsValid()) return NULL;
  canvas.Fill(canvas.mask(), 0, 0, kIconSize, kIconSize, kWhite);
  canvas.Fill(canvas.mask(), 0, 1, 16, 15, kBlack);
  canvas.Fill(canvas.color(), 0, 0, kIconSize, kIconSize, kBlack);
  canvas.Fill(canvas.color(), 1, 2, 15, 14, clr);
  return canvas.Finish();
}

HICON CExtPaintManager::CreateColorFrameIcon(COLORREF clr) {
  IconCanvas canvas;
  if (!canvas.IsValid()) return NULL;
  canvas.Fill(canvas.color(), 0, 0, kIconSize, kIconSize, kBlack);
  canvas.Fill(canvas.mask(), 0, 0, kIconSize, kIconSize, kWhite);
  canvas.Fill(canvas.mask(), 1, 2, 15, 14, kBlack);
  canvas.Fill(canvas.color(), 1, 2, 15, 14, clr);
  canvas.Fill(canvas.mask(), 3, 4, 13, 12, kWhite);
  canvas.Fill(canvas.color(), 3, 4, 13, 12, kBlack);
  return canvas.Finish();
}

HICON CExtPaintManager::CreateLetterColorIcon(COLORREF clr, HFONT hFont,
                                              TCHAR chLetter) {
  IconCanvas canvas;
  if (!canvas.IsValid()) return NULL;
  canvas.Fill(canvas.mask(), 0, 0, kIconSize, kIconSize, kWhite);
  canvas.Fill(canvas.color(), 0, 0, kIconSize, kIconSize, kBlack);
  const char szText[2] = {chLetter, '\0'};
  for (HDC hDC : {canvas.mask(), canvas.color()}) {
    HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
    int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    COLORREF clrOld = ::SetTextColor(hDC, kBlack);
    RECT rcText = {0, 0, 16, 12};
    ::DrawTextA(hDC, szText, 1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    ::SetTextColor(hDC, clrOld);
    ::SetBkMode(hDC, nOldMode);
    if (hOldFont != NULL) ::SelectObject(hDC, hOldFont);
  }
  canvas.Fill(canvas.color(), 2, 13, 14, 16, clr);
  canvas.Fill(canvas.mask(), 2, 13, 14, 16, kBlack);
  return canvas.Finish();
}

HICON CExtPaintManager::CreateFontColorIcon(COLORREF clr, HFONT hFont) {
  return CreateLetterColorIcon(clr, hFont, 'A');
}

// Library version ----------------------------------------------------------------

DWORD CExtPaintManager::GetDllVersion(LPCTSTR lpszDllName) {
  if (lpszDllName == NULL) return 0;
  return CExtThemeApiTable::ReadDllVersion(lpszDllName);
}

// Glyph cells ----------------------------------------------------------------------

bool CExtPaintManager::IsGlyphCellTransparent(const INDEXED_GLYPH& /*glyph*/,
                                              INT /*x*/, INT /*y*/,
                                              UINT nColorIndex,
                                              LPVOID /*pCookie*/) {
  return nColorIndex == 0;
}
