// CExtPopupBaseWnd: preparing, stepping and composing the opening effects.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "classlib/CDC.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtSoundPlayer.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

INT CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_FADE;
clock_t CExtPopupBaseWnd::g_nAnimationStartClock = 0;

namespace {

// Each step of a 30 ms timer adds this much progress: frames at 20, 40, 60,
// 80 and 100 percent, and the sixth tick ends the effect.
const INT kProgressStep = 20;
// The pixel effects work in square cells of this side.
const INT kCellSide = 32;

bool IsSteppedType(INT nType) {
  return (nType >= CExtPopupBaseWnd::ANIMATION_ROLL &&
          nType <= CExtPopupBaseWnd::ANIMATION_LAST_NAMED) ||
         nType == CExtPopupBaseWnd::ANIMATION_EXPAND;
}

// A 32-bit DIB section of the size, rows stored bottom-up (row 0 in memory
// is the bottom scan line).
HBITMAP CreateFrameDib(HDC hDC, INT cx, INT cy, RGBQUAD** ppBits) {
  BITMAPINFO bmi;
  ::memset(&bmi, 0, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  *ppBits = hBitmap != NULL ? static_cast<RGBQUAD*>(pBits) : NULL;
  if (hBitmap != NULL && pBits == NULL) {
    ::DeleteObject(hBitmap);
    hBitmap = NULL;
  }
  return hBitmap;
}

// Restores the stretch mode for the scope.
class StretchModeScope {
 public:
  StretchModeScope(HDC hDC, int nMode) : m_hDC(hDC), m_nOld(::SetStretchBltMode(hDC, nMode)) {}
  ~StretchModeScope() {
    if (m_nOld != 0) ::SetStretchBltMode(m_hDC, m_nOld);
  }
  StretchModeScope(const StretchModeScope&) = delete;
  StretchModeScope& operator=(const StretchModeScope&) = delete;

 private:
  HDC m_hDC;
  int m_nOld;
};

}  // namespace

// Preparing, starting and stepping ------------------------------------------------

void CExtPopupBaseWnd::AdjustAnimationType() {}

void CExtPopupBaseWnd::PrepareAnimation() {
  m_nAnimationPercent = 0;
  m_nAnimationPercentOld = 0;
  AdjustAnimationType();
  if ((m_nAnimationType < ANIMATION_NONE || m_nAnimationType > ANIMATION_LAST_NAMED) &&
      m_nAnimationType != ANIMATION_INSTANT && m_nAnimationType != ANIMATION_EXPAND)
    m_nAnimationType = ANIMATION_NONE;
  if (m_nAnimationType == ANIMATION_RANDOM) {
    // Draws 0 and 1 both give Fade: it is three times as likely as another.
    const INT r = std::rand() % (ANIMATION_LAST_NAMED + 1);
    m_nAnimationType = r <= ANIMATION_RANDOM ? INT(ANIMATION_FADE) : r;
  }
  // Palette displays show popups at once; the internal effects still run
  // for their end-of-animation actions.
  if (CExtPaintManager::GetScreenBitsPerPixel() <= 8 &&
      m_nAnimationType != ANIMATION_INSTANT && m_nAnimationType != ANIMATION_EXPAND) {
    m_nAnimationType = ANIMATION_NONE;
    m_bAnimationFinished = true;
  } else {
    m_bAnimationFinished = m_nAnimationType == ANIMATION_NONE;
  }
  DeleteAnimationFrames();
}

void CExtPopupBaseWnd::StartAnimation() {
  PrepareAnimation();
  if (m_nAnimationType == ANIMATION_NONE) return;
  if (GetSafeHwnd() != NULL) SetTimer(ID_TIMER_ANIMATION, ANIMATION_TIMER_PERIOD);
  g_nAnimationStartClock = std::clock();
}

void CExtPopupBaseWnd::DeleteAnimationFrames() {
  m_bmpBefore.DeleteObject();
  m_bmpAfter.DeleteObject();
  m_bmpFrame.DeleteObject();
  m_pBeforeBits = NULL;
  m_pAfterBits = NULL;
  m_pFrameBits = NULL;
}

void CExtPopupBaseWnd::FreeAnimationFrames() { DeleteAnimationFrames(); }

void CExtPopupBaseWnd::OnAnimationTimer() {
  if (m_bAnimationFinished) return;
  const clock_t nNow = std::clock();
  if (IsSteppedType(m_nAnimationType)) {
    m_nAnimationPercentOld = m_nAnimationPercent;
    m_nAnimationPercent += kProgressStep;
    const double lfElapsedMs =
        double(nNow - g_nAnimationStartClock) * 1000.0 / double(CLOCKS_PER_SEC);
    const INT k = INT(std::floor(lfElapsedMs / ANIMATION_TIMER_PERIOD + 0.5));
    if (m_nAnimationPercent > 100 + kProgressStep * k) m_nAnimationPercent = 101;
    if (m_nAnimationPercent > 100) m_bAnimationFinished = true;
  } else if (m_nAnimationType == ANIMATION_INSTANT) {
    m_bAnimationFinished = true;
  }
  const HWND hWndOwn = m_hWnd;
  if (m_bAnimationFinished) {
    if (!IsCustomizeMode()) {
      const INT nSoundEvent = m_nSoundEvent;
      m_nSoundEvent = 0;
      g_SoundPlayer->PlayUiSound(nSoundEvent);
    }
    if (hWndOwn != NULL && ::IsWindow(hWndOwn)) KillTimer(ID_TIMER_ANIMATION);
    m_nAnimationType = g_nDefaultAnimationType;
  }
  if (hWndOwn != NULL && ::IsWindow(hWndOwn)) {
    if (m_bAnimationFinished)
      FreeAnimationFrames();
    else
      ::InvalidateRect(hWndOwn, NULL, FALSE);
    g_nAnimationStartClock = nNow;
  }
  // The tracked chain's input waits while a menu animates.
  if (m_bAnimationFinished && CExtPopupMenuWnd::IsMenuTracking() &&
      CExtPopupMenuWnd::g_TrackingState.GetAnimatingPopup() == this)
    CExtPopupMenuWnd::g_TrackingState.SetAnimatingPopup(NULL);
}

// Composing a frame ---------------------------------------------------------------

bool CExtPopupBaseWnd::CreateAnimationFrames(CDC& dc, CDC& dcMem, INT cx, INT cy) {
  DeleteAnimationFrames();
  RGBQUAD* pBefore = NULL;
  RGBQUAD* pAfter = NULL;
  RGBQUAD* pFrame = NULL;
  if (!m_bmpBefore.Attach(CreateFrameDib(dc.GetSafeHdc(), cx, cy, &pBefore)) ||
      !m_bmpAfter.Attach(CreateFrameDib(dc.GetSafeHdc(), cx, cy, &pAfter)) ||
      !m_bmpFrame.Attach(CreateFrameDib(dc.GetSafeHdc(), cx, cy, &pFrame))) {
    DeleteAnimationFrames();
    return false;
  }
  const size_t nBytes = size_t(cx) * size_t(cy) * sizeof(RGBQUAD);
  {
    // What the screen shows under the popup that is not painted yet.
    CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpBefore);
    ::BitBlt(dcMem.GetSafeHdc(), 0, 0, cx, cy, dc.GetSafeHdc(), 0, 0, SRCCOPY);
  }
  ::GdiFlush();
  ::memcpy(pAfter, pBefore, nBytes);
  // The effects that change only some pixels per step start from the
  // screen, not from black.
  ::memcpy(pFrame, pBefore, nBytes);
  {
    CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
    PaintContent(dcMem, false);
  }
  ::GdiFlush();
  m_pBeforeBits = pBefore;
  m_pAfterBits = pAfter;
  m_pFrameBits = pFrame;
  return true;
}

void CExtPopupBaseWnd::PaintAnimationFrame(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  const INT cx = rcClient.Width(), cy = rcClient.Height();
  if (cx <= 0 || cy <= 0 || dc.GetSafeHdc() == NULL) return;
  if (::IsWindowVisible(m_hWnd)) CExtPaintManager::ExcludeChildrenFromClip(dc.GetSafeHdc(), m_hWnd);
  CExtPaintManager* pPM = GetBridgePaintManager();
  CExtDcPaletteScope palette(
      dc.GetSafeHdc(), pPM != NULL ? HPALETTE(pPM->m_PaletteWide.GetSafeHandle()) : NULL);
  CDC dcMem;
  if (!dcMem.CreateCompatibleDC(&dc)) return;
  // A frame that cannot get its bitmaps shows nothing; the next one tries
  // again and the final paint shows the popup anyway.
  if (m_bmpAfter.GetSafeHandle() == NULL && !CreateAnimationFrames(dc, dcMem, cx, cy))
    return;
  ComposeAnimationFrame(dc, dcMem, cx, cy);
}

void CExtPopupBaseWnd::CopyJoinedArea(CDC& dc, HDC hDcAfter, bool bInflate) {
  if (!IsExcludeAreaJoined() || GetSafeHwnd() == NULL) return;
  CRect rc = m_rcExcludeArea;
  ScreenToClient(&rc);
  ::BitBlt(dc.GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), hDcAfter, rc.left,
           rc.top, SRCCOPY);
  if (!bInflate) return;
  // Keep the frame off the area and off the area's shadow, except on the
  // side that faces the popup.
  const INT s = GetShadowSize();
  const INT nSide = GetJointSide();
  if (nSide != 0) {
    rc.InflateRect(s, s);
    switch (nSide) {
      case 1: rc.bottom -= s; break;  // the popup lies below the area
      case 2: rc.top += s; break;     // above it
      case 3: rc.left += s; break;    // left of it
      case 4: rc.right -= s; break;   // right of it
      default: break;
    }
  }
  dc.ExcludeClipRect(&rc);
}

void CExtPopupBaseWnd::ExcludeShadowStrips(CDC& dc, INT cx, INT cy) {
  const INT s = GetShadowSize();
  if (s <= 0) return;
  dc.ExcludeClipRect(cx - s, 0, cx, cy);
  dc.ExcludeClipRect(0, cy - s, cx, cy);
}

void CExtPopupBaseWnd::ComposeAnimationFrame(CDC& dc, CDC& dcMem, INT cx, INT cy) {
  CExtDcClipScope clip(dc.GetSafeHdc());
  StretchModeScope stretch(dc.GetSafeHdc(),
                           g_PaintManager.m_bIsWinNT ? HALFTONE : COLORONCOLOR);
  const INT p = m_nAnimationPercent > 100 ? 100 : m_nAnimationPercent;
  const INT p0 = m_nAnimationPercentOld;
  const bool bProgressed = m_nAnimationPercent != m_nAnimationPercentOld;
  const size_t nPixels = size_t(cx) * size_t(cy);
  RGBQUAD* const pBefore = m_pBeforeBits;
  RGBQUAD* const pAfter = m_pAfterBits;
  RGBQUAD* const pFrame = m_pFrameBits;
  CRect rcContent;
  GetContentRect(rcContent);
  const INT L = rcContent.left, T = rcContent.top;
  const INT cw = rcContent.Width(), ch = rcContent.Height();
  const INT nSide = GetJointSide();

  // The frame bitmap goes to the whole client area, within the clip region
  // the effect has set up.
  auto blitFrame = [&]() {
    CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpFrame);
    ::BitBlt(dc.GetSafeHdc(), 0, 0, cx, cy, dcMem.GetSafeHdc(), 0, 0, SRCCOPY);
  };
  auto clipToContent = [&]() {
    CRgn rgn;
    if (rgn.CreateRectRgnIndirect(&rcContent)) dc.SelectClipRgn(&rgn);
  };

  switch (m_nAnimationType) {
    case ANIMATION_FADE:
      for (size_t i = 0; i < nPixels; ++i) {
        const RGBQUAD& b = pBefore[i];
        const RGBQUAD& a = pAfter[i];
        RGBQUAD& f = pFrame[i];
        f.rgbBlue = BYTE((b.rgbBlue * (100 - p) + a.rgbBlue * p) / 100);
        f.rgbGreen = BYTE((b.rgbGreen * (100 - p) + a.rgbGreen * p) / 100);
        f.rgbRed = BYTE((b.rgbRed * (100 - p) + a.rgbRed * p) / 100);
        f.rgbReserved = 0;
      }
      blitFrame();
      return;

    case ANIMATION_NOISE: {
      const INT d = m_nAnimationPercent - p0;
      if (bProgressed && d > 0) {
        // With the usual step of 20 about 40 percent of the pixels still
        // showing the screen turn to the popup.
        for (size_t i = 0; i < nPixels; ++i)
          if (d / 2 + 1 < std::rand() % d) pFrame[i] = pAfter[i];
      }
      break;
    }

    case ANIMATION_BOXES:
      if (bProgressed) {
        for (INT y = 0; y < cy; ++y) {
          const size_t nRow = size_t(y) * size_t(cx);
          // Each 32-pixel box grows from its bottom-left corner, as wide
          // and as high as the progress says. (A row rule on 100 - progress
          // would make the boxes shorter as they widen and leave one row of
          // each at the end.)
          const INT r = y % kCellSide;
          if (r * 100 / kCellSide >= p) {
            ::memcpy(pFrame + nRow, pBefore + nRow, size_t(cx) * sizeof(RGBQUAD));
            continue;
          }
          for (INT x = 0; x < cx; ++x)
            pFrame[nRow + x] =
                (x % kCellSide) * 100 / kCellSide < p ? pAfter[nRow + x] : pBefore[nRow + x];
        }
      }
      break;

    case ANIMATION_CIRCLES:
    case ANIMATION_HOLES:
      if (bProgressed) {
        const bool bCircles = m_nAnimationType == ANIMATION_CIRCLES;
        const double lfRadius = (bCircles ? p : 100 - p) * (kCellSide / 2) * 0.01;
        if (lfRadius > 0.0) {
          for (INT y = 0; y < cy; ++y) {
            const size_t nRow = size_t(y) * size_t(cx);
            const INT dy = std::abs(y % kCellSide - kCellSide / 2);
            for (INT x = 0; x < cx; ++x) {
              const INT dx = std::abs(x % kCellSide - kCellSide / 2);
              const bool bInside = std::sqrt(double(dx * dx + dy * dy)) < lfRadius;
              pFrame[nRow + x] = bInside == bCircles ? pAfter[nRow + x] : pBefore[nRow + x];
            }
          }
        }
      }
      break;

    case ANIMATION_ROLL:
    case ANIMATION_SLIDE: {
      CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
      CopyJoinedArea(dc, dcMem.GetSafeHdc(), true);
      const INT N = m_nAnimationType == ANIMATION_ROLL ? (100 - p) * cw / 100 : 0;
      const INT c = (100 - p) * ch / 100;
      INT x = L - N, y = T - c;
      if (nSide == 3) {
        clipToContent();
        x = L + N;
      } else if (nSide == 2) {
        clipToContent();
        y = T + c;
      }
      ::BitBlt(dc.GetSafeHdc(), x, y, cw, ch, dcMem.GetSafeHdc(), L, T, SRCCOPY);
      return;
    }

    case ANIMATION_ROLL_AND_STRETCH:
    case ANIMATION_SLIDE_AND_STRETCH: {
      CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
      CopyJoinedArea(dc, dcMem.GetSafeHdc(), true);
      const bool bRoll = m_nAnimationType == ANIMATION_ROLL_AND_STRETCH;
      const INT u = bRoll ? p * cw / 100 : cw;
      const INT e = p * ch / 100;
      INT x = L, y = T;
      if (nSide == 3 && bRoll) {
        clipToContent();
        x = L + cw - u;
      } else if (nSide == 2) {
        // Above its exclude area the popup grows upward from the area.
        clipToContent();
        y = T + ch - e;
      }
      if (u > 0 && e > 0)
        ::StretchBlt(dc.GetSafeHdc(), x, y, u, e, dcMem.GetSafeHdc(), L, T, cw, ch, SRCCOPY);
      return;
    }

    case ANIMATION_INSTANT: {
      CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
      ::BitBlt(dc.GetSafeHdc(), 0, 0, cx, cy, dcMem.GetSafeHdc(), 0, 0, SRCCOPY);
      return;
    }

    case ANIMATION_EXPAND: {
      CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
      CopyJoinedArea(dc, dcMem.GetSafeHdc(), false);
      ComposeExpandFrame(dc, dcMem.GetSafeHdc(), rcContent, p);
      return;
    }

    case ANIMATION_NONE:
    case ANIMATION_RANDOM:
      return;  // never animate
  }
  if (m_nAnimationType < ANIMATION_NOISE || m_nAnimationType > ANIMATION_HOLES) return;
  // The pixel effects: the joined area and the shadow strips stay out of
  // the frame.
  {
    CExtDcSelectScope select(dcMem.GetSafeHdc(), m_bmpAfter);
    CopyJoinedArea(dc, dcMem.GetSafeHdc(), true);
  }
  ExcludeShadowStrips(dc, cx, cy);
  blitFrame();
}

void CExtPopupBaseWnd::ComposeExpandFrame(CDC& dc, HDC hDcAfter, const CRect& rcContent,
                                          INT nPercent) {
  ExpandEffectItemArray_t arrItems;
  CollectExpandEffectItems(arrItems);
  const INT L = rcContent.left, T = rcContent.top;
  const INT cw = rcContent.Width(), ch = rcContent.Height();
  if (arrItems.GetSize() == 0) {
    const INT e = nPercent * ch / 100;
    if (cw > 0 && e > 0)
      ::StretchBlt(dc.GetSafeHdc(), L, T, cw, e, hDcAfter, L, T, cw, ch, SRCCOPY);
    return;
  }
  // Items keep their order; the newly shown ones grow with the progress and
  // push the ones below them down.
  const INT_PTR nCount = arrItems.GetSize();
  CArray<CRect, const CRect&> arrSource, arrTarget;
  arrSource.SetSize(nCount);
  arrTarget.SetSize(nCount);
  INT y = T, nFullTotal = 0, nScaledTotal = 0;
  for (INT_PTR i = 0; i < nCount; ++i) {
    CRect rc = arrItems[i].m_rcItem;
    rc.left = rcContent.left;
    rc.right = rcContent.right;
    if (i == 0) rc.top = rcContent.top;
    if (i == nCount - 1) rc.bottom = rcContent.bottom;
    const INT nHeight = rc.Height();
    const INT nTarget = arrItems[i].m_bNewlyShown ? nHeight * nPercent / 100 : nHeight;
    arrSource[i] = rc;
    arrTarget[i].SetRect(rc.left, y, rc.right, y + nTarget);
    y += nTarget;
    nFullTotal += nHeight;
    nScaledTotal += nTarget;
  }
  // A popup above its exclude area grows upward.
  if (GetJointSide() == 2 && nScaledTotal != nFullTotal) {
    for (INT_PTR i = 0; i < nCount; ++i) arrTarget[i].OffsetRect(0, nFullTotal - nScaledTotal);
  }
  for (INT_PTR i = 0; i < nCount; ++i) {
    const CRect& rcTarget = arrTarget[i];
    if (rcTarget.IsRectEmpty()) continue;
    ::BitBlt(dc.GetSafeHdc(), rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(),
             hDcAfter, arrSource[i].left, arrSource[i].top, SRCCOPY);
  }
}
