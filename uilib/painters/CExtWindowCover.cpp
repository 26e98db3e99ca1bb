#include "uilib/painters/CExtWindowCover.h"

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>

namespace {

// The switch that covers this thread's windows now, if any.
thread_local CExtWindowCover::CSwitchScope* t_pSwitchScope = NULL;

// A shown window of this thread that a cover may show: of the ordinary band
// (menus and tips of the topmost band go before anything changes under
// them) and not layered (such a window is an effect without a picture of
// its own to copy).
bool IsCoverable(HWND hWnd, DWORD dwThreadId) {
  return ::GetWindowThreadProcessId(hWnd, NULL) == dwThreadId && ::IsWindowVisible(hWnd) && !::IsIconic(hWnd) &&
         (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_LAYERED)) == 0;
}

// A window as it was, for its cover.
struct PICTURE {
  HWND hWnd;
  RECT rc;       // the cover's place on the screen
  HBITMAP hBmp;  // null when the copy could not be made
};

// Makes the picture opaque where the window shows and clear elsewhere: the
// copy's fourth byte is whatever the window left there, and a layered window
// shows a pixel whose fourth byte is 0 as a hole. A window shaped by a region
// (a skinned frame's rounded corners) shows what lies beneath it outside the
// region, and so does its cover; the shape goes with the pixels, as a window
// region given to the cover is not kept by every window system. The widened
// column beyond the window is opaque.
void ShapePicture(DWORD* pPixels, HWND hWnd, int cx, int cy, int cxWindow) {
  const size_t nPixels = size_t(cx) * size_t(cy);
  std::vector<BYTE> shown(nPixels, 1);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const int nKind = hRgn != NULL ? ::GetWindowRgn(hWnd, hRgn) : ERROR;
  const DWORD cbData = nKind == SIMPLEREGION || nKind == COMPLEXREGION ? ::GetRegionData(hRgn, 0, NULL) : 0;
  std::vector<BYTE> data(cbData);
  if (cbData != 0 && ::GetRegionData(hRgn, cbData, reinterpret_cast<RGNDATA*>(data.data())) == cbData) {
    const RGNDATA* pData = reinterpret_cast<const RGNDATA*>(data.data());
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    std::fill(shown.begin(), shown.end(), BYTE(0));
    for (DWORD n = 0; n < pData->rdh.nCount; ++n) {
      const RECT& rc = pRects[n];
      for (LONG y = std::max(0L, rc.top); y < std::min(LONG(cy), rc.bottom); ++y)
        for (LONG x = std::max(0L, rc.left); x < std::min(LONG(cx), rc.right); ++x) shown[size_t(y) * cx + x] = 1;
    }
    for (int y = 0; y < cy; ++y)
      for (int x = std::max(0, cxWindow); x < cx; ++x) shown[size_t(y) * cx + x] = 1;
  }
  if (hRgn != NULL) ::DeleteObject(hRgn);
  for (size_t n = 0; n < nPixels; ++n) pPixels[n] = shown[n] != 0 ? (pPixels[n] | 0xFF000000) : 0;
}

// Copies what the window shows, through its own device context; the widened
// column beyond the window repeats its edge. Without composition that context
// reads the screen inside the window's rectangle, which shows the window
// itself except where another window lies over it, and that one's cover lies
// over the place again; so every picture is taken before the first cover
// shows, or a cover would show in the next picture. The window's own printing
// (WM_PRINT) is not used: it paints only what each child window draws for it,
// which not all of them do.
PICTURE TakePicture(HWND hWnd, const RECT& rc) {
  PICTURE picture = {hWnd, rc, NULL};
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  const HDC hWindowDC = ::GetWindowDC(hWnd);
  const HDC hMemDC = hWindowDC != NULL ? ::CreateCompatibleDC(hWindowDC) : NULL;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pvBits = NULL;
  picture.hBmp = hMemDC != NULL ? ::CreateDIBSection(hMemDC, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0) : NULL;
  if (picture.hBmp != NULL && pvBits != NULL) {
    const HGDIOBJ hOld = ::SelectObject(hMemDC, picture.hBmp);
    // Safe on a compositing desktop: a window's own context reads the window's own surface there, never the composed screen that can come out black.
    ::BitBlt(hMemDC, 0, 0, cx, cy, hWindowDC, 0, 0, SRCCOPY);
    RECT rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    const int cxWindow = rcWindow.right - rcWindow.left;
    if (cxWindow > 0 && cxWindow < cx)
      ::BitBlt(hMemDC, cxWindow, 0, cx - cxWindow, cy, hMemDC, cxWindow - 1, 0, SRCCOPY);
    ::GdiFlush();
    ShapePicture(static_cast<DWORD*>(pvBits), hWnd, cx, cy, cxWindow);
    ::SelectObject(hMemDC, hOld);
  } else if (picture.hBmp != NULL) {
    ::DeleteObject(picture.hBmp);
    picture.hBmp = NULL;
  }
  if (hMemDC != NULL) ::DeleteDC(hMemDC);
  if (hWindowDC != NULL) ::ReleaseDC(hWnd, hWindowDC);
  return picture;
}

// Hands the picture to the layered cover, which shows it from its first
// moment on the screen: a cover painted after it shows is black there until
// the window system passes its painting on, which a busy switch may not let
// it do for a while.
bool GivePicture(HWND hWndCover, const PICTURE& picture) {
  if (picture.hBmp == NULL || g_PaintManager.m_pfnUpdateLayeredWindow == NULL) return false;
  const HDC hScreenDC = ::GetDC(NULL);
  const HDC hMemDC = hScreenDC != NULL ? ::CreateCompatibleDC(hScreenDC) : NULL;
  bool bGiven = false;
  if (hMemDC != NULL) {
    const HGDIOBJ hOld = ::SelectObject(hMemDC, picture.hBmp);
    POINT ptDst = {picture.rc.left, picture.rc.top}, ptSrc = {0, 0};
    SIZE size = {picture.rc.right - picture.rc.left, picture.rc.bottom - picture.rc.top};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    bGiven = g_PaintManager.m_pfnUpdateLayeredWindow(hWndCover, hScreenDC, &ptDst, &size, hMemDC, &ptSrc, 0,
                                                     &blend, ULW_ALPHA) != FALSE;
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
  }
  if (hScreenDC != NULL) ::ReleaseDC(NULL, hScreenDC);
  return bGiven;
}

// Directly above the window: there the cover hides nothing the window did
// not. Under a window of the topmost band the top of the others is that
// place.
HWND PlaceOfCover(HWND hWnd) {
  const HWND hWndAbove = ::GetWindow(hWnd, GW_HWNDPREV);
  if (hWndAbove == NULL || (::GetWindowLongPtr(hWndAbove, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) return HWND_TOP;
  return hWndAbove;
}

// Makes the cover, hidden, with the window's picture.
HWND MakeCover(const PICTURE& picture) {
  const RECT& rc = picture.rc;
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  const HINSTANCE hInst = ::GetModuleHandleA(NULL);
  if (picture.hBmp != NULL && g_PaintManager.m_pfnUpdateLayeredWindow != NULL) {
    const HWND hWndCover = ::CreateWindowExA(WS_EX_LAYERED, "Static", "", WS_POPUP | WS_DISABLED, rc.left, rc.top,
                                             cx, cy, picture.hWnd, NULL, hInst, NULL);
    if (hWndCover != NULL) {
      if (GivePicture(hWndCover, picture)) return hWndCover;
      ::DestroyWindow(hWndCover);
    }
  }
  // Without layered windows: a plain cover, painted as soon as it shows.
  return ::CreateWindowExA(0, "Static", "", WS_POPUP | WS_DISABLED, rc.left, rc.top, cx, cy, picture.hWnd, NULL,
                           hInst, NULL);
}

void ShowCover(HWND hWndCover, HWND hWnd) {
  ::SetWindowPos(hWndCover, PlaceOfCover(hWnd), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
  if ((::GetWindowLongPtr(hWndCover, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) ::UpdateWindow(hWndCover);
}

// A window system may keep the windows' painting in buffers of its own and
// pass it to the screen when the thread next finds its queue empty (the
// X11 driver does): a look for a message that is never posted finds it so.
// Done before a cover goes, the window under it shows whole at once,
// instead of its new shape around the old picture until the next look.
void PassPaintingToScreen() {
  const UINT nNeverPosted = 0xBFFE;
  MSG msg;
  ::PeekMessageA(&msg, reinterpret_cast<HWND>(-1), nNeverPosted, nNeverPosted, PM_NOREMOVE);
}

// Such a window system passes on only what was painted since it last did,
// and what it passed on while the cover lay over the window never reached
// the screen: there the screen shows the cover's picture until the window
// system tells the window it was uncovered. A part of the window that paints
// again before that (a grid once the switch is over) would show in the new
// look amid the old picture. Copied onto itself, the window counts as
// painted all over, so that whatever is passed on next shows all of it.
void MarkPaintedAllOver(HWND hWnd) {
  RECT rc;
  if (!::IsWindowVisible(hWnd) || !::GetWindowRect(hWnd, &rc)) return;
  const HDC hDC = ::GetDCEx(hWnd, NULL, DCX_WINDOW | DCX_CACHE);
  if (hDC == NULL) return;
  ::BitBlt(hDC, 0, 0, rc.right - rc.left, rc.bottom - rc.top, hDC, 0, 0, SRCCOPY);
  ::ReleaseDC(hWnd, hDC);
}

}  // namespace

CExtWindowCover::CExtWindowCover() {}

CExtWindowCover::~CExtWindowCover() { Lift(); }

void CExtWindowCover::CoverAll(const std::vector<std::pair<HWND, RECT>>& windows) {
  // A window system may stack each new window first on the screen whatever
  // place it is later given (the X11 driver does, without a window
  // manager): made from the lowest window up, the covers lie on the screen
  // as their windows do, and none shows over a window that lies over its
  // own. They show from the top down, each over a window that its own
  // picture shows as it is, so that the screen never changes.
  std::vector<PICTURE> pictures;
  for (const auto& window : windows) pictures.push_back(TakePicture(window.first, window.second));
  const size_t nFirst = m_covers.size();
  for (const PICTURE& picture : pictures) {
    const HWND hWndCover = MakeCover(picture);
    if (hWndCover != NULL) m_covers.push_back({picture.hWnd, hWndCover});
    if (picture.hBmp != NULL) ::DeleteObject(picture.hBmp);
  }
  for (size_t n = m_covers.size(); n > nFirst; --n) ShowCover(m_covers[n - 1].hWndCover, m_covers[n - 1].hWnd);
}

bool CExtWindowCover::Cover(HWND hWnd, const RECT& rc) {
  if (hWnd == NULL || GetCoverHwnd(hWnd) != NULL) return GetCoverHwnd(hWnd) != NULL;
  // With it, the windows of this thread above it that lie over it or over
  // one of those, from the bottom up.
  const DWORD dwThreadId = ::GetCurrentThreadId();
  std::vector<std::pair<HWND, RECT>> chain = {{hWnd, rc}};
  for (HWND hWndAbove = ::GetWindow(hWnd, GW_HWNDPREV); hWndAbove != NULL;
       hWndAbove = ::GetWindow(hWndAbove, GW_HWNDPREV)) {
    RECT rcAbove, rcCommon;
    if (!IsCoverable(hWndAbove, dwThreadId) || GetCoverHwnd(hWndAbove) != NULL ||
        !::GetWindowRect(hWndAbove, &rcAbove))
      continue;
    for (const auto& below : chain) {
      if (!::IntersectRect(&rcCommon, &rcAbove, &below.second)) continue;
      chain.push_back({hWndAbove, rcAbove});
      break;
    }
  }
  CoverAll(chain);
  return GetCoverHwnd(hWnd) != NULL;
}

void CExtWindowCover::Lift() {
  for (const COVER& cover : m_covers)
    if (::IsWindow(cover.hWndCover)) ::DestroyWindow(cover.hWndCover);
  for (const COVER& cover : m_covers)
    if (::IsWindow(cover.hWnd)) MarkPaintedAllOver(cover.hWnd);
  m_covers.clear();
}

HWND CExtWindowCover::GetCoverHwnd(HWND hWnd) const {
  for (const COVER& cover : m_covers)
    if (cover.hWnd == hWnd) return cover.hWndCover;
  return NULL;
}

bool CExtWindowCover::IsSwitchCovered(HWND hWnd) {
  return t_pSwitchScope != NULL && t_pSwitchScope->IsCovered(hWnd);
}

bool CExtWindowCover::DeferSizeMessage(HWND hWnd) {
  // The size messages the switch's end sends are the windows' own.
  CSwitchScope* pScope = t_pSwitchScope;
  if (pScope == NULL || pScope->m_bEnding || !pScope->IsCovered(hWnd)) return false;
  std::vector<HWND>& deferred = pScope->m_sizeDeferred;
  if (std::find(deferred.begin(), deferred.end(), hWnd) == deferred.end()) deferred.push_back(hWnd);
  return true;
}

bool CExtWindowCover::IsPaintDeferred(HWND hWnd) {
  return t_pSwitchScope != NULL && !t_pSwitchScope->m_bPainting &&
         t_pSwitchScope->IsCovered(::GetAncestor(hWnd, GA_ROOT));
}

// CSwitchScope ---------------------------------------------------------------------

CExtWindowCover::CSwitchScope::CSwitchScope() : m_bActive(false), m_bEnding(false), m_bPainting(false) {
  if (t_pSwitchScope != NULL) return;
  m_bActive = true;
  // The pictures show the windows as the person left them: what they owe
  // the screen (a menu's button let go as the menu closed) is painted and
  // passed on first.
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  PassPaintingToScreen();
  const DWORD dwThreadId = ::GetCurrentThreadId();
  std::vector<std::pair<HWND, RECT>> windows;
  for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    RECT rc;
    if (IsCoverable(hWnd, dwThreadId) && ::GetWindowRect(hWnd, &rc) && !::IsRectEmpty(&rc))
      windows.push_back({hWnd, rc});
  }
  std::reverse(windows.begin(), windows.end());
  m_cover.CoverAll(windows);
  t_pSwitchScope = this;
}

CExtWindowCover::CSwitchScope::~CSwitchScope() {
  if (!m_bActive) return;
  m_bEnding = true;
  // Each window that left its size messages be lays itself out once, now
  // that every bar and pane has its new look.
  for (HWND hWnd : m_sizeDeferred) {
    if (!::IsWindow(hWnd)) continue;
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    ::SendMessageA(hWnd, WM_SIZE, ::IsZoomed(hWnd) ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
  }
  // Then every covered window paints all of itself, the frames its windows
  // did not paint meanwhile too, before the covers go.
  m_bPainting = true;
  for (const COVER& cover : m_cover.m_covers)
    if (::IsWindow(cover.hWnd))
      ::RedrawWindow(cover.hWnd, NULL, NULL,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  t_pSwitchScope = NULL;
  PassPaintingToScreen();
  m_cover.Lift();
  // Where the window system asks the windows to paint what the covers hid.
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

bool CExtWindowCover::CSwitchScope::IsCovered(HWND hWnd) const { return m_cover.GetCoverHwnd(hWnd) != NULL; }
