// CDockContext: the most recently used docked and floating places of a bar.
#include "classlib/CDockContext.h"

#include "classlib/CControlBar.h"
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"

#include <algorithm>

CDockContext::CDockContext(CControlBar* pBar)
    : m_pBar(pBar), m_pDockSite(pBar != NULL ? pBar->m_pDockSite : NULL),
      m_uMRUDockID(0), m_rectMRUDockPos(0, 0, 0, 0), m_dwMRUFloatStyle(0),
      m_ptMRUFloatPos(0, 0), m_rectLast(0, 0, 0, 0), m_sizeLast(0, 0), m_sizeFloat(0, 0),
      m_dwDockStyle(pBar != NULL ? pBar->m_dwDockStyle : 0) {}

CDockContext::~CDockContext() {}

namespace {
// The floating frame of a bar that floats, else NULL.
CFrameWnd* FloatingFrameOf(CControlBar* pBar) {
  if (pBar->m_pDockBar == NULL || !pBar->m_pDockBar->m_bFloating) return NULL;
  return pBar->m_pDockBar->GetParentFrame();
}

// Follows the pointer with hWndCapture holding the capture, from ptStart, and
// calls onMove with each new screen position. A release of the left button
// ends it; Esc, another button, a cancelled mode, a switch to another
// application, a lost capture or !bStillValid() cancel it. A WM_QUIT cancels
// it and is posted again. The last position goes to ptLast; true when
// cancelled.
template <class OnMove, class StillValid>
bool TrackWithCapture(HWND hWndCapture, CPoint ptStart, CPoint& ptLast, OnMove onMove, StillValid bStillValid) {
  ::SetCapture(hWndCapture);
  ptLast = ptStart;
  bool bDone = false, bCancel = false, bQuit = false;
  int nQuitCode = 0;
  while (!bDone) {
    MSG msg;
    if (!::GetMessageA(&msg, NULL, 0, 0)) {
      bQuit = bCancel = true;
      nQuitCode = static_cast<int>(msg.wParam);
      break;
    }
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        CPoint pt;
        if (!::GetCursorPos(&pt) || pt == ptLast) break;
        ptLast = pt;
        onMove(pt);
        break;
      }
      case WM_LBUTTONUP:
        bDone = true;
        break;
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) bDone = bCancel = true;
        break;
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_CANCELMODE:
      case WM_ACTIVATEAPP:
        bDone = bCancel = true;
        break;
      default:
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
        break;
    }
    if (!bStillValid() || ::GetCapture() != hWndCapture) bDone = bCancel = true;
  }
  if (::IsWindow(hWndCapture) && ::GetCapture() == hWndCapture) ::ReleaseCapture();
  if (bQuit) ::PostQuitMessage(nQuitCode);
  return bCancel;
}
}  // namespace

void CDockContext::StartDrag(CPoint ptScreen) {
  CControlBar* pBar = m_pBar;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  CFrameWnd* pFloatFrame = FloatingFrameOf(pBar);
  CRect rectStart;
  if (pFloatFrame != NULL)
    pFloatFrame->GetWindowRect(&rectStart);
  else
    pBar->GetWindowRect(&rectStart);
  const HWND hWndBar = pBar->m_hWnd;
  const HWND hWndFrame = pFloatFrame != NULL ? pFloatFrame->m_hWnd : NULL;
  CPoint ptLast;
  const bool bCancel = TrackWithCapture(
      hWndBar, ptScreen, ptLast,
      [&](CPoint pt) {
        if (hWndFrame != NULL && ::IsWindow(hWndFrame))
          ::SetWindowPos(hWndFrame, NULL, rectStart.left + pt.x - ptScreen.x, rectStart.top + pt.y - ptScreen.y, 0,
                         0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      },
      [&] { return ::IsWindow(hWndBar) != FALSE; });
  if (!::IsWindow(hWndBar)) return;
  const CSize ptDelta = ptLast - ptScreen;
  const CPoint ptNew(rectStart.left + ptDelta.cx, rectStart.top + ptDelta.cy);
  if (hWndFrame != NULL) {
    if (!::IsWindow(hWndFrame)) return;
    if (bCancel)
      ::SetWindowPos(hWndFrame, NULL, rectStart.left, rectStart.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
      m_ptMRUFloatPos = ptNew;
    return;
  }
  // A docked bar floats once the pointer has left its dock bar.
  CFrameWnd* pSite = pBar->m_pDockSite != NULL ? pBar->m_pDockSite : m_pDockSite;
  if (bCancel || pSite == NULL || pBar->m_pDockBar == NULL) return;
  CRect rectDockBar;
  pBar->m_pDockBar->GetWindowRect(&rectDockBar);
  if (rectDockBar.PtInRect(ptLast)) return;
  pSite->FloatControlBar(pBar, ptNew, m_dwMRUFloatStyle != 0 ? m_dwMRUFloatStyle : CBRS_ALIGN_TOP);
}

void CDockContext::StartResize(int nHitTest, CPoint ptScreen) {
  CControlBar* pBar = m_pBar;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || nHitTest < HTLEFT || nHitTest > HTBOTTOMRIGHT)
    return;
  CFrameWnd* pFloatFrame = FloatingFrameOf(pBar);
  if (pFloatFrame == NULL) return;
  const bool bWidth = nHitTest == HTLEFT || nHitTest == HTRIGHT;
  const bool bLeading = nHitTest == HTLEFT || nHitTest == HTTOP || nHitTest == HTTOPLEFT ||
                        nHitTest == HTTOPRIGHT;
  const DWORD dwMode = bWidth ? LM_HORZ : (LM_HORZ | LM_LENGTHY);
  CRect rectStart, rectBar;
  pFloatFrame->GetWindowRect(&rectStart);
  pBar->GetWindowRect(&rectBar);
  // What the frame adds round the bar along the length being changed.
  const int nExtra = bWidth ? rectStart.Width() - rectBar.Width()
                            : rectStart.Height() - rectBar.Height();
  const int nStartLength = bWidth ? rectBar.Width() : rectBar.Height();
  const HWND hWndBar = pBar->m_hWnd;
  const HWND hWndFrame = pFloatFrame->m_hWnd;
  // Lays the bar out for a length and fits the frame round it.
  auto apply = [&](int nLength) {
    pBar->CalcDynamicLayout(std::max(nLength, 0), dwMode | LM_COMMIT);
    pFloatFrame->RecalcLayout();
    if (!::IsWindow(hWndFrame)) return;
    CRect rect;
    ::GetWindowRect(hWndFrame, &rect);
    CPoint pt = rectStart.TopLeft();
    if (bLeading && bWidth) pt.x = rectStart.right - rect.Width();
    if (bLeading && !bWidth) pt.y = rectStart.bottom - rect.Height();
    if (pt != rect.TopLeft())
      ::SetWindowPos(hWndFrame, NULL, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  CPoint ptLast;
  const bool bCancel = TrackWithCapture(
      hWndFrame, ptScreen, ptLast,
      [&](CPoint pt) {
        const int nDelta = bWidth ? pt.x - ptScreen.x : pt.y - ptScreen.y;
        const int nFrameLength = (bWidth ? rectStart.Width() : rectStart.Height()) + (bLeading ? -nDelta : nDelta);
        apply(nFrameLength - nExtra);
      },
      [&] { return ::IsWindow(hWndBar) && ::IsWindow(hWndFrame); });
  if (!bCancel || !::IsWindow(hWndBar) || !::IsWindow(hWndFrame)) return;
  apply(nStartLength);
}

void CDockContext::ToggleDocking() {
  CControlBar* pBar = m_pBar;
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  CFrameWnd* pSite = pBar->m_pDockSite != NULL ? pBar->m_pDockSite : m_pDockSite;
  if (pSite == NULL) return;
  if (FloatingFrameOf(pBar) == NULL) {
    pSite->FloatControlBar(pBar, m_ptMRUFloatPos,
                           m_dwMRUFloatStyle != 0 ? m_dwMRUFloatStyle : CBRS_ALIGN_TOP);
    return;
  }
  CRect rectFrame;
  FloatingFrameOf(pBar)->GetWindowRect(&rectFrame);
  m_ptMRUFloatPos = rectFrame.TopLeft();
  CControlBar* pDockBar = m_uMRUDockID != 0 ? pSite->GetControlBar(m_uMRUDockID) : NULL;
  if (pDockBar == NULL || !pDockBar->IsDockBar()) {
    pSite->DockControlBar(pBar, static_cast<UINT>(0));
  } else if (m_rectMRUDockPos.IsRectEmpty()) {
    pSite->DockControlBar(pBar, static_cast<CDockBar*>(pDockBar));
  } else {
    CRect rect = m_rectMRUDockPos;
    pDockBar->ClientToScreen(&rect);
    pSite->DockControlBar(pBar, static_cast<CDockBar*>(pDockBar), &rect);
  }
  pSite->RecalcLayout();
}
