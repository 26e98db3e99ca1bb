#include "uilib/docking/CExtDynDockMarkerWnd.h"

#include "classlib/CDC.h"
#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNAMIC(CExtDynDockMarkerWnd, CWnd)

namespace {

const char kMarkerClassName[] = "Vantrex-DynDockMarker";

// The hidden window that owns every marker window, so that markers never
// show in the task bar and go together.
// FIXME: the docking engine destroys it at the end of a drag.
HWND SharedOwnerWindow() {
  static HWND s_hWndOwner = NULL;
  if (s_hWndOwner != NULL && ::IsWindow(s_hWndOwner)) return s_hWndOwner;
  s_hWndOwner = ::CreateWindowExA(WS_EX_TOPMOST, kMarkerClassName, "",
                                  WS_POPUP, 0, 0, 0, 0, ::GetDesktopWindow(),
                                  NULL, AfxGetInstanceHandle(), NULL);
  return s_hWndOwner;
}

}  // namespace

bool CExtDynDockMarkerWnd::RegisterWindowClass() {
  return ExtRegisterWndClass(kMarkerClassName, CS_GLOBALCLASS);
}

CExtDynDockMarkerWnd::CExtDynDockMarkerWnd(
    HWND hWndTarget, INT nMarkerType, const CExtBitmap& bmpHover,
    const CExtBitmap& bmpNormal, HRGN hRgn, const RECT& rcScreen,
    const CExtBitmap* pBmpPlate, INT nPlateOffsetX, INT nPlateOffsetY,
    bool bFrameMarker)
    : m_nMarkerType(nMarkerType),
      m_bFrameMarker(bFrameMarker),
      m_hWndHotChild(NULL),
      m_hWndTarget(hWndTarget),
      m_nHoverState(0),
      m_nPlateOffsetX(nPlateOffsetX),
      m_nPlateOffsetY(nPlateOffsetY),
      m_bAutoDelete(false) {
  m_bmpHover.AssignFrom(bmpHover);
  m_bmpNormal.AssignFrom(bmpNormal);
  if (pBmpPlate != NULL) m_bmpPlate.AssignFrom(*pBmpPlate);

  HWND hWndOwner = RegisterWindowClass() ? SharedOwnerWindow() : NULL;
  if (hWndOwner == NULL ||
      !CreateEx(WS_EX_TOPMOST, kMarkerClassName, "", WS_POPUP, rcScreen.left,
                rcScreen.top, rcScreen.right - rcScreen.left,
                rcScreen.bottom - rcScreen.top, hWndOwner, NULL, NULL)) {
    if (hRgn != NULL) ::DeleteObject(hRgn);
    return;
  }
  m_bAutoDelete = true;
  // From here on the window owns the region.
  if (hRgn != NULL && ::SetWindowRgn(m_hWnd, hRgn, FALSE) == 0)
    ::DeleteObject(hRgn);
}

CExtDynDockMarkerWnd::~CExtDynDockMarkerWnd() {}

void CExtDynDockMarkerWnd::DestroyMarkers(CExtDockMarkerWndArray& arrMarkerWnds,
                                          bool /*bFade*/) {
  for (INT_PTR i = 0; i < arrMarkerWnds.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arrMarkerWnds[i];
    if (pMarker == NULL) continue;
    if (::IsWindow(pMarker->GetSafeHwnd()))
      pMarker->DestroyWindow();  // PostNcDestroy deletes the object
    else
      delete pMarker;
  }
  arrMarkerWnds.RemoveAll();
}

void CExtDynDockMarkerWnd::OnDrawMarker(CDC& dc) {
  CRect rc;
  GetClientRect(&rc);
  if (!m_bmpPlate.IsEmpty()) m_bmpPlate.AlphaDrawWhole(dc.GetSafeHdc(), rc);
  CExtBitmap& bmp =
      m_nHoverState == 1 && !m_bmpHover.IsEmpty() ? m_bmpHover : m_bmpNormal;
  if (!bmp.IsEmpty()) {
    const CSize size = bmp.GetSize();
    bmp.AlphaDrawAt(dc.GetSafeHdc(), rc.left + m_nPlateOffsetX,
                    rc.top + m_nPlateOffsetY, size.cx, size.cy);
  }
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM != NULL)
    pPM->DrawDockMarker(dc, rc, m_nMarkerType, m_nHoverState == 1, this, 0);
}

LRESULT CExtDynDockMarkerWnd::WindowProc(UINT message, WPARAM wParam,
                                         LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATEANDEAT;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hDC = ::BeginPaint(m_hWnd, &ps);
      if (hDC != NULL) {
        CDC dc;
        dc.Attach(hDC);
        OnDrawMarker(dc);
        dc.Detach();
      }
      ::EndPaint(m_hWnd, &ps);
      return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      CDC dc;
      if (dc.Attach(reinterpret_cast<HDC>(wParam))) {
        OnDrawMarker(dc);
        dc.Detach();
      }
      return lResult;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CExtDynDockMarkerWnd::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}
