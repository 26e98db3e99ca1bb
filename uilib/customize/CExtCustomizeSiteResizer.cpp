// Field resizing of the customize site: the resizer window that frames the
// field while one of its edges follows the mouse, and the site's operations
// that run it for a menu item's field or a bar's field button.
#include "uilib/customize/CExtCustomizeSiteResizer.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"

namespace {

const char kResizerClassName[] = "Vantrex-CustomizeSite-ResizerWindow";

// The library's cursor resource, else the system's sizing cursor.
HCURSOR LoadResizerCursor(bool bHorz) {
  LPCSTR lpszName =
      MAKEINTRESOURCEA(bHorz ? IDC_EXT_GRID_RESIZE_COLUMN : IDC_EXT_GRID_RESIZE_ROW);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  HCURSOR hCursor = ::LoadCursorA(hInst, lpszName);
  if (hCursor == NULL) hCursor = ::LoadCursor(NULL, bHorz ? IDC_SIZEWE : IDC_SIZENS);
  return hCursor;
}

}  // namespace

// CResizerWnd ---------------------------------------------------------------------------

CExtCustomizeSite::CResizerWnd::CResizerWnd(CExtCustomizeSite* pSite, bool bHorz)
    : m_pSite(pSite),
      m_hWndBar(NULL),
      m_bHorz(bHorz),
      m_hCursor(LoadResizerCursor(bHorz)),
      m_clrFrame(::GetSysColor(COLOR_BTNTEXT)),
      m_sizeFrame(CalcFrameThickness()),
      m_rcTrack(0, 0, 0, 0),
      m_bMoveEnd(true),
      m_nMin(0),
      m_nMax(0x7FFF) {}

CExtCustomizeSite::CResizerWnd::~CResizerWnd() {
  if (GetSafeHwnd() != NULL) DestroyWindow();
}

// Half the painter's frame of a dragged rectangle, less 1, at least 2 pixels.
CSize CExtCustomizeSite::CResizerWnd::CalcFrameThickness() {
  CRect rcMargins(0, 0, 0, 0);
  if (CExtPaintManager* pPM = g_PaintManagerHolder.GetManager())
    pPM->GetDraggingFrameMargins(rcMargins);
  return CSize(std::max<INT>(2, rcMargins.left / 2 - 1), std::max<INT>(2, rcMargins.top / 2 - 1));
}

void CExtCustomizeSite::CResizerWnd::Clamp() {
  const INT nStart = m_bHorz ? m_rcTrack.left : m_rcTrack.top;
  const INT nEnd = m_bHorz ? m_rcTrack.right : m_rcTrack.bottom;
  const INT nExtent = std::min(std::max(nEnd - nStart, m_nMin), std::max(m_nMin, m_nMax));
  if (m_bMoveEnd) {
    (m_bHorz ? m_rcTrack.right : m_rcTrack.bottom) = nStart + nExtent;
  } else {
    (m_bHorz ? m_rcTrack.left : m_rcTrack.top) = nEnd - nExtent;
  }
}

void CExtCustomizeSite::CResizerWnd::Rebuild() {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return;
  if (::IsWindowVisible(hWndOwn)) ::ShowWindow(hWndOwn, SW_HIDE);
  ::SetWindowRgn(hWndOwn, NULL, FALSE);
  const CRect rcWnd(0, 0, m_rcTrack.Width(), m_rcTrack.Height());
  CRect rcInner(rcWnd);
  rcInner.DeflateRect(m_sizeFrame.cx, m_sizeFrame.cy);
  HRGN hRgnOuter = ::CreateRectRgnIndirect(&rcWnd);
  HRGN hRgnInner = ::CreateRectRgnIndirect(&rcInner);
  HRGN hRgnFrame = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgnOuter != NULL && hRgnInner != NULL && hRgnFrame != NULL &&
      ::CombineRgn(hRgnFrame, hRgnOuter, hRgnInner, RGN_DIFF) != ERROR &&
      ::SetWindowRgn(hWndOwn, hRgnFrame, FALSE))
    hRgnFrame = NULL;  // the window owns it now
  for (HRGN hRgn : {hRgnOuter, hRgnInner, hRgnFrame})
    if (hRgn != NULL) ::DeleteObject(hRgn);
  ::SetWindowPos(hWndOwn, HWND_TOPMOST, m_rcTrack.left, m_rcTrack.top, m_rcTrack.Width(),
                 m_rcTrack.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::SetCursor(m_hCursor);
  ::RedrawWindow(hWndOwn, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
  RepaintBar();
}

void CExtCustomizeSite::CResizerWnd::RepaintBar() {
  if (!::IsWindow(m_hWndBar)) return;
  CWnd* pWndBar = CWnd::FromHandlePermanent(m_hWndBar);
  if (pWndBar != NULL && pWndBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
    ::RedrawWindow(m_hWndBar, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  else
    ::InvalidateRect(m_hWndBar, NULL, FALSE);
}

bool CExtCustomizeSite::CResizerWnd::Track(HWND hWndBar, RECT& rcTrack, INT nEdge, INT nMin,
                                           INT nMax) {
  POINT ptCursor;
  if (GetSafeHwnd() != NULL || !::IsWindow(hWndBar) || !::GetCursorPos(&ptCursor)) return false;
  static bool s_bRegistered = false;
  if (!s_bRegistered) s_bRegistered = ExtRegisterWndClass(kResizerClassName, CS_GLOBALCLASS);
  if (!s_bRegistered) return false;
  m_hWndBar = hWndBar;
  m_bMoveEnd = nEdge > 0;
  m_nMin = nMin;
  m_nMax = nMax;
  m_rcTrack = rcTrack;
  ::MapWindowPoints(hWndBar, NULL, reinterpret_cast<POINT*>(&m_rcTrack), 2);
  m_rcTrack.NormalizeRect();
  Clamp();
  if (!CreateEx(WS_EX_TOPMOST, kResizerClassName, "", WS_POPUP, m_rcTrack.left, m_rcTrack.top,
                m_rcTrack.Width(), m_rcTrack.Height(), NULL, NULL))
    return false;
  const HWND hWndOwn = m_hWnd;
  Rebuild();
  ::SetCapture(hWndOwn);
  const INT nEdgeStart = m_bHorz ? (m_bMoveEnd ? m_rcTrack.right : m_rcTrack.left)
                                 : (m_bMoveEnd ? m_rcTrack.bottom : m_rcTrack.top);
  const INT nOffset = nEdgeStart - (m_bHorz ? ptCursor.x : ptCursor.y);

  bool bSuccess = false;
  for (bool bRun = true; bRun;) {
    if (!::IsWindow(hWndOwn) || ::GetCapture() != hWndOwn) break;
    MSG msg;
    const BOOL nGot = ::GetMessageA(&msg, NULL, 0, 0);
    if (nGot <= 0) {
      // The application quits: the resize is cancelled and the loops
      // outside see the quit request.
      if (nGot == 0) ::PostQuitMessage(int(msg.wParam));
      break;
    }
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        POINT pt;
        if (!::GetCursorPos(&pt)) pt = msg.pt;
        const CRect rcOld(m_rcTrack);
        const INT nPos = (m_bHorz ? pt.x : pt.y) + nOffset;
        if (m_bHorz)
          (m_bMoveEnd ? m_rcTrack.right : m_rcTrack.left) = nPos;
        else
          (m_bMoveEnd ? m_rcTrack.bottom : m_rcTrack.top) = nPos;
        Clamp();
        if (m_rcTrack != rcOld) Rebuild();
        break;
      }
      case WM_LBUTTONUP:
        bSuccess = true;
        bRun = false;
        break;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        if (msg.wParam == VK_ESCAPE) bRun = false;
        break;
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN:
      case WM_CANCELMODE:
        bRun = false;
        break;
      default:
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST))
          break;  // eaten while the edge follows the mouse
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
        break;
    }
  }
  if (::IsWindow(hWndOwn) && ::GetCapture() == hWndOwn) ::ReleaseCapture();
  if (GetSafeHwnd() != NULL) DestroyWindow();
  RepaintBar();
  if (!bSuccess || !::IsWindow(hWndBar)) return false;
  CRect rcClient(m_rcTrack);
  ::MapWindowPoints(NULL, hWndBar, reinterpret_cast<POINT*>(&rcClient), 2);
  rcClient.NormalizeRect();
  rcTrack = rcClient;
  return true;
}

void CExtCustomizeSite::CResizerWnd::PaintFrame(HDC hDC) const {
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  const COLORREF clrOld = ::SetBkColor(hDC, m_clrFrame);
  ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcClient, NULL, 0, NULL);
  ::SetBkColor(hDC, clrOld);
}

LRESULT CExtCustomizeSite::CResizerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      ::SetCursor(m_hCursor);
      return 1;
    case WM_PAINT: {
      CPaintDC dcPaint(this);
      CRect rcClient;
      GetClientRect(&rcClient);
      CExtMemoryDC dc(&dcPaint, &rcClient);
      PaintFrame(dc.GetSafeHdc());
      return 0;
    }
    case WM_PRINTCLIENT:
      // The same frame into the caller's context; the caller clips to the
      // window's shape.
      if (wParam != 0) PaintFrame(reinterpret_cast<HDC>(wParam));
      return 0;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The site's side -------------------------------------------------------------------------

void CExtCustomizeSite::GetFieldResizeLimits(CExtBarButton* /*pButton*/,
                                             CExtCustomizeCmdTreeNode* /*pNode*/, INT& nMin,
                                             INT& nMax) {
  nMin = 2 * ::GetSystemMetrics(SM_CXHTHUMB);
  nMax = 0x7FFF;
}

bool CExtCustomizeSite::TrackFieldResize(INT nEdge, CWnd* pWnd, CExtBarButton* pButton,
                                         CExtCustomizeCmdTreeNode* pNode, INT nMin, INT nMax,
                                         const RECT& rcField) {
  if (m_bFieldResizing || pNode == NULL || pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
    return false;
  m_bFieldResizing = true;
  m_pResizingButton = pButton;
  CRect rcTrack(rcField);
  bool bTracked = false;
  {
    CResizerWnd wndResizer(this, true);
    try {
      bTracked = wndResizer.Track(pWnd->GetSafeHwnd(), rcTrack, nEdge, nMin, nMax);
    } catch (CException* e) {
      // The window procedures under the loop report their own failures; one
      // that escaped them ends the resize as cancelled.
      e->Delete();
      bTracked = false;
    }
  }
  m_pResizingButton = NULL;
  m_bFieldResizing = false;
  if (!bTracked) return false;
  const INT nDiff = rcTrack.Width() - (rcField.right - rcField.left);
  if (nDiff == 0) return false;
  // A field button keeps its width and gives it to its node; a menu item's
  // field has only the node.
  auto* pField = dynamic_cast<CExtBarTextFieldButton*>(pButton);
  const INT nOld = pField != NULL ? pField->GetFieldWidth() : pNode->GetFieldWidth();
  const INT nWidth = std::min(std::max(nOld + nDiff, nMin), nMax);
  if (nWidth == nOld) return false;
  if (pField != NULL)
    pField->SetFieldWidth(nWidth);
  else
    pNode->SetFieldWidth(nWidth);
  return true;
}
