#include "uilib/docking/CExtDynDockHighlightWnd.h"

#include <algorithm>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNAMIC(CExtDynDockHighlightWnd, CWnd)

namespace {
const char kHighlightClassName[] = "Vantrex-DynDockHighlightWnd";

bool IsMarkerWindow(HWND hWnd) {
  for (const CExtDockMarkerWndArray* pArr :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers})
    for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
      if (pArr->GetAt(i) != NULL && pArr->GetAt(i)->GetSafeHwnd() == hWnd) return true;
  return false;
}

// The visible markers of either set that must show over a preview at
// rcPreview, the lowest in z-order first: each one that overlaps the
// preview, and each one that overlaps a marker taken below it, so that
// raising them in this order keeps every overlapping pair as it was.
std::vector<HWND> MarkersToRaise(HWND hWndPreview, const CRect& rcPreview) {
  // Markers are topmost, and topmost windows come first: the look ends at
  // the first window that is not.
  std::vector<HWND> arrTopDown;
  for (HWND h = ::GetWindow(hWndPreview, GW_HWNDFIRST);
       h != NULL && (::GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
       h = ::GetWindow(h, GW_HWNDNEXT))
    if (h != hWndPreview && ::IsWindowVisible(h) && IsMarkerWindow(h)) arrTopDown.push_back(h);
  std::vector<HWND> arrRaise;
  std::vector<CRect> arrCovered(1, rcPreview);
  for (auto it = arrTopDown.rbegin(); it != arrTopDown.rend(); ++it) {
    CRect rcMarker;
    ::GetWindowRect(*it, &rcMarker);
    const bool bOverlaps = std::any_of(arrCovered.begin(), arrCovered.end(), [&](const CRect& rc) {
      CRect rcCommon;
      return rcCommon.IntersectRect(rc, rcMarker) != FALSE;
    });
    if (!bOverlaps) continue;
    arrRaise.push_back(*it);
    arrCovered.push_back(rcMarker);
  }
  return arrRaise;
}
}  // namespace

bool CExtDynDockHighlightWnd::RegisterWindowClass() {
  static bool s_bRegistered = false;
  if (!s_bRegistered) s_bRegistered = ExtRegisterWndClass(kHighlightClassName, CS_GLOBALCLASS);
  return s_bRegistered;
}

bool CExtDynDockHighlightWnd::CalcPreviewRect(int nMarkerType, bool bBarTarget,
                                              int nDockedHeight, int nDockedWidth, RECT& rc) {
  const int hh = (rc.bottom - rc.top) / 2, hw = (rc.right - rc.left) / 2;
  const int h = std::max<int>(MIN_PREVIEW_EXTENT, nDockedHeight);
  const int w = std::max<int>(MIN_PREVIEW_EXTENT, nDockedWidth);
  switch (nMarkerType) {
    case 0: rc.bottom = rc.top + (bBarTarget ? hh : h); return true;
    case 1: rc.top = rc.bottom - (bBarTarget ? hh : h); return true;
    case 2: rc.right = rc.left + (bBarTarget ? hw : w); return true;
    case 3: rc.left = rc.right - (bBarTarget ? hw : w); return true;
    case 8: return true;
    default: return false;
  }
}

void CExtDynDockHighlightWnd::CalcTabbedShape(const RECT& rcClient, bool bTabsOnTop,
                                              bool bRightToLeft, RECT& rcBody, RECT& rcTab) {
  const CRect R(rcClient);
  const int g = R.Height() < 36 ? R.Height() / 2 : 18;
  rcBody = R;
  if (bTabsOnTop)
    rcBody.top += g;
  else
    rcBody.bottom -= g;
  const int nTabLeft = R.left + 8;
  const int nTabWidth = nTabLeft + 36 <= R.right ? 36 : (R.right - nTabLeft) / 2;
  rcTab.top = bTabsOnTop ? R.top : R.bottom - g;
  rcTab.bottom = rcTab.top + g;
  rcTab.left = bRightToLeft ? R.right - 8 - nTabWidth : nTabLeft;
  rcTab.right = rcTab.left + nTabWidth;
}

CExtDynDockHighlightWnd::CExtDynDockHighlightWnd(CExtDynDockMarkerWnd* pMarker)
    : m_pMarker(pMarker) {
  RegisterBridge();
  CExtControlBar* B = CExtControlBar::GetDraggedBar();
  if (B == NULL || pMarker == NULL) return;
  CRect P(0, 0, 0, 0);
  bool bBarTarget = false;
  if (pMarker->m_hWndTarget != NULL) {
    ::GetWindowRect(pMarker->m_hWndTarget, &P);
    CWnd* pTarget = CWnd::FromHandlePermanent(pMarker->m_hWndTarget);
    bBarTarget = pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CExtControlBar));
  } else {
    const CExtDockMarkerWndArray& arr = CExtDynDockMarkerWnd::g_arrFrameMarkers;
    if (arr.GetSize() != 4) return;
    CRect rcTop, rcBottom, rcLeft, rcRight;
    arr[0]->GetWindowRect(&rcTop);
    arr[1]->GetWindowRect(&rcBottom);
    arr[2]->GetWindowRect(&rcLeft);
    arr[3]->GetWindowRect(&rcRight);
    P.SetRect(rcLeft.left, rcTop.top, rcRight.right, rcBottom.bottom);
    CRect rcMargins(0, 0, 0, 0);
    if (CExtPaintManager* pPM = g_PaintManagerHolder.GetManager())
      pPM->GetDraggingFrameMargins(rcMargins);
    P.InflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  }
  if (!CalcPreviewRect(pMarker->m_nMarkerType, bBarTarget, B->m_sizeDockedH.cy,
                       B->m_sizeDockedV.cx, P))
    return;
  HWND hWndOwner = RegisterWindowClass() ? CExtDynDockMarkerWnd::GetSharedOwner(true) : NULL;
  if (hWndOwner == NULL ||
      !CreateEx(WS_EX_TOPMOST, kHighlightClassName, "", WS_POPUP, P.left, P.top, P.Width(),
                P.Height(), hWndOwner, NULL, NULL))
    return;
  // The picture is taken from the screen before the window shows: a window
  // that has not painted yet may show nothing of what lies under it.
  if (HDC hScreenDC = ::GetDC(NULL)) {
    PreparePicture(hScreenDC, P.left, P.top, P.Width(), P.Height());
    ::ReleaseDC(NULL, hScreenDC);
  }
  ::SetWindowPos(m_hWnd, hWndOwner, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  // Some window systems show a new window over all others, whatever its
  // place in the program's order, and move a window on the screen only when
  // it goes to the very top; so the markers the preview would hide are put
  // there, and those it does not reach cost nothing.
  // Deviation: the markers over the preview are raised to the top (HWND_TOPMOST) after it shows, so that the hovered marker stays in sight where the system does not stack the preview after the shared owner.
  for (HWND hWndMarker : MarkersToRaise(m_hWnd, P))
    ::SetWindowPos(hWndMarker, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
}

CExtDynDockHighlightWnd::~CExtDynDockHighlightWnd() {
  UnregisterBridge();
  if (GetSafeHwnd() != NULL) DestroyWindow();
}

void CExtDynDockHighlightWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDynDockHighlightWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDynDockHighlightWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDynDockHighlightWnd::GetBridgePaintManager() {
  return g_PaintManagerHolder.GetManager();
}

BOOL CExtDynDockHighlightWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterWindowClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kHighlightClassName;
  return TRUE;
}

bool CExtDynDockHighlightWnd::PreparePicture(HDC hDCSource, int x, int y, int w, int h) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  HBITMAP hDib = ::CreateDIBSection(hDCSource, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
  HDC hMemDC = hDib != NULL ? ::CreateCompatibleDC(hDCSource) : NULL;
  if (hMemDC == NULL) {
    if (hDib != NULL) ::DeleteObject(hDib);
    return false;
  }
  HGDIOBJ hOld = ::SelectObject(hMemDC, hDib);
  ::BitBlt(hMemDC, 0, 0, w, h, hDCSource, x, y, SRCCOPY);
  ::SelectObject(hMemDC, hOld);
  ::DeleteDC(hMemDC);
  ::GdiFlush();
  const bool bTabbed = m_pMarker != NULL && m_pMarker->m_nMarkerType == 8;
  const bool bTabsOnTop = CExtControlBar::g_bTabsOnTopDefault != 0;
  CRect rcBody(0, 0, 0, 0), rcTab(0, 0, 0, 0);
  if (bTabbed) {
    CExtControlBar* B = CExtControlBar::GetDraggedBar();
    CFrameWnd* pSite = B != NULL ? B->GetDockSiteFrame() : NULL;
    const bool bRtl = pSite != NULL && (pSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CalcTabbedShape(CRect(0, 0, w, h), bTabsOnTop, bRtl, rcBody, rcTab);
  }
  if (CExtPaintManager* pPM = GetBridgePaintManager())
    pPM->RenderDockPreviewPixels(static_cast<DWORD*>(pBits), w, h, bTabbed, bTabsOnTop, rcBody,
                                 rcTab, COLORREF(-1), COLORREF(-1), 2);
  m_bmpCache.AssignFromBitmapHandleWhole(hDib);
  ::DeleteObject(hDib);
  return !m_bmpCache.IsEmpty();
}

void CExtDynDockHighlightWnd::OnPaint() {
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  if (hDC == NULL) return;
  CRect R;
  GetClientRect(&R);
  const int w = R.Width(), h = R.Height();
  if (w > 0 && h > 0) {
    if (m_bmpCache.IsEmpty()) PreparePicture(hDC, 0, 0, w, h);
    if (!m_bmpCache.IsEmpty()) m_bmpCache.AlphaDrawAt(hDC, 0, 0, w, h, 255);
  }
  ::EndPaint(m_hWnd, &ps);
}

LRESULT CExtDynDockHighlightWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATEANDEAT;
    case WM_NCHITTEST:
      // Seen through by the pointer: where the system stacks the preview
      // above the markers, the marker under the pointer must still be found.
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      OnPaint();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
