#include "uilib/dialogs/CExtContentExpandWnd.h"

#include "classlib/CWinApp.h"
#include "uilib/dialogs/CExtRedirectOleDropTarget.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

typedef CExtContentExpandWnd CEW;
typedef CExtPaintManager PM;

// rgnDst := rgnDst united with rgnAdd; rgnDst gets a handle when it has none.
void UniteInto(CRgn& rgnDst, const CRgn& rgnAdd) {
  if (rgnAdd.GetSafeHandle() == NULL) return;
  if (rgnDst.GetSafeHandle() == NULL) {
    rgnDst.CreateRectRgn(0, 0, 0, 0);
    rgnDst.CopyRgn(&rgnAdd);
    return;
  }
  rgnDst.CombineRgn(&rgnDst, &rgnAdd, RGN_OR);
}

void AddGlyph(CRgn& rgnDst, const PM::INDEXED_GLYPH& glyph, int x, int y) {
  CRgn rgnGlyph;
  glyph.BuildRegionFromCells(rgnGlyph);
  if (rgnGlyph.GetSafeHandle() == NULL) return;
  rgnGlyph.OffsetRgn(x, y);
  UniteInto(rgnDst, rgnGlyph);
}

void AddStockGlyph(CRgn& rgnDst, UINT nStockGlyph, int x, int y) {
  AddGlyph(rgnDst, *PM::g_StockGlyphs[nStockGlyph], x, y);
}

void AddDot(CRgn& rgnDst, int x, int y) {
  CRgn rgnDot;
  if (!rgnDot.CreateEllipticRgn(x - CEW::DOT_RADIUS, y - CEW::DOT_RADIUS, x + CEW::DOT_RADIUS,
                                y + CEW::DOT_RADIUS))
    return;
  UniteInto(rgnDst, rgnDot);
}

// The dots round a box: along the top edge from the left, along the bottom
// from the right, up the left edge and down the right one.
void AddBoxDots(CRgn& rgnDst, const RECT& rc) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  if (2 * (w + h) <= 6) return;
  for (int x = rc.left + CEW::DOT_STEP / 2; x < rc.right; x += CEW::DOT_STEP) AddDot(rgnDst, x, rc.top);
  for (int x = rc.right - CEW::DOT_STEP / 2; x > rc.left; x -= CEW::DOT_STEP)
    AddDot(rgnDst, x, rc.bottom);
  const int nFirst = (h % CEW::DOT_STEP) / 2;
  for (int y = rc.bottom - nFirst; y > rc.top; y -= CEW::DOT_STEP) AddDot(rgnDst, rc.left, y);
  for (int y = rc.top + nFirst; y < rc.bottom; y += CEW::DOT_STEP) AddDot(rgnDst, rc.right, y);
}

// The dots of a line marker, centred on the line along the content.
void AddLineDots(CRgn& rgnDst, const RECT& rcContent, bool bVertical) {
  if (bVertical) {
    const int nLength = rcContent.bottom - rcContent.top;
    for (int y = rcContent.top + (nLength % CEW::DOT_STEP) / 2; y < rcContent.bottom;
         y += CEW::DOT_STEP)
      AddDot(rgnDst, rcContent.left, y);
  } else {
    const int nLength = rcContent.right - rcContent.left;
    for (int x = rcContent.left + (nLength % CEW::DOT_STEP) / 2; x < rcContent.right;
         x += CEW::DOT_STEP)
      AddDot(rgnDst, x, rcContent.top);
  }
}

// Dots centred on a window's edge reach past it: the marker keeps to the
// window.
void ClipToWindow(CExtContentExpandWnd::LAYOUT& layout) {
  if (layout.m_rgnMarker.GetSafeHandle() == NULL) return;
  CRgn rgnWindow;
  rgnWindow.CreateRectRgn(0, 0, layout.m_rcWindow.right - layout.m_rcWindow.left,
                          layout.m_rcWindow.bottom - layout.m_rcWindow.top);
  layout.m_rgnMarker.CombineRgn(&layout.m_rgnMarker, &rgnWindow, RGN_AND);
}

void GrowWindow(RECT& rcWindow, RECT& rcContent, int nLeft, int nTop, int nRight, int nBottom) {
  rcWindow.left -= nLeft;
  rcWindow.top -= nTop;
  rcWindow.right += nRight;
  rcWindow.bottom += nBottom;
  ::OffsetRect(&rcContent, nLeft, nTop);
}

}  // namespace

const UINT CExtContentExpandWnd::g_nMsgPaintItemContent =
    ::RegisterWindowMessageA("CExtContentExpandWnd::g_nMsgPaintItemContent");

const char* const CExtContentExpandWnd::g_szClassName = "Vantrex-ContentExpandWnd";

IMPLEMENT_DYNCREATE(CExtContentExpandWnd, CWnd)

bool CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA::SendToOwner(HWND hWndOwner) {
  if (::IsRectEmpty(&m_rcItem) || m_pDC == NULL || !m_pDC->RectVisible(&m_rcItem)) return true;
  if (hWndOwner == NULL || !::IsWindow(hWndOwner)) return false;
  return ::SendMessageA(hWndOwner, g_nMsgPaintItemContent, reinterpret_cast<WPARAM>(this), 0) !=
         0;
}

CExtContentExpandWnd::CExtContentExpandWnd()
    : m_nStateBits(0),
      m_rcWnd(),
      m_rcContent(),
      m_pWndOwner(NULL),
      m_dwFlags(FLAGS_NOT_SHOWN),
      m_pDropRedirector(NULL) {
  RegisterWindowClass();
}

CExtContentExpandWnd::~CExtContentExpandWnd() {
  UnregisterBridge();
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) Dismiss();
  ReleaseDropRedirector();
}

bool CExtContentExpandWnd::RegisterWindowClass() {
  return ExtRegisterWndClass(g_szClassName, CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS);
}

BOOL CExtContentExpandWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterWindowClass()) return FALSE;
  cs.lpszClass = g_szClassName;
  return CWnd::PreCreateWindow(cs);
}

void CExtContentExpandWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if ((m_nStateBits & STATE_CREATING) == 0) ApplyWindowRegion();
}

// Layout ----------------------------------------------------------------------------

void CExtContentExpandWnd::CalcLayout(LAYOUT& layout, const RECT& rcItemScreen, DWORD dwFlags) {
  layout.m_rgnMarker.DeleteObject();
  layout.m_rgnContent.DeleteObject();
  layout.m_rgnWindow.DeleteObject();
  RECT& rcWindow = layout.m_rcWindow;
  RECT& rcContent = layout.m_rcContent;
  rcWindow = rcItemScreen;
  rcContent = rcItemScreen;
  ::OffsetRect(&rcContent, -rcContent.left, -rcContent.top);
  layout.m_bVertical = false;
  const bool bArrows = (dwFlags & FLAG_ARROWS) != 0;
  const bool bDots = (dwFlags & FLAG_DOTS) != 0;
  CRgn& rgnMarker = layout.m_rgnMarker;

  if ((dwFlags & FLAG_BOX) != 0) {
    if (bArrows) {
      const int m = BOX_ARROW_MARGIN;
      GrowWindow(rcWindow, rcContent, m, m, m, m);
      const int w = rcWindow.right - rcWindow.left, h = rcWindow.bottom - rcWindow.top;
      // Each arrow fills its corner square but the row and column farthest
      // from the content, and points at the content's corner.
      const int nFar = m - ARROW_GLYPH_SIZE;
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_CORNER_ARROW_BOTTOM_RIGHT, nFar, nFar);
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_CORNER_ARROW_BOTTOM_LEFT, w - m, nFar);
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_CORNER_ARROW_TOP_RIGHT, nFar, h - m);
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_CORNER_ARROW_TOP_LEFT, w - m, h - m);
    }
    if (bDots) {
      if (!bArrows) {
        const int m = BOX_DOT_MARGIN;
        GrowWindow(rcWindow, rcContent, m, m, m, m);
      }
      AddBoxDots(rgnMarker, rcContent);
    }
    ClipToWindow(layout);
    layout.m_rgnContent.CreateRectRgnIndirect(&rcContent);
    layout.m_rgnWindow.CreateRectRgn(0, 0, 0, 0);
    layout.m_rgnWindow.CopyRgn(&layout.m_rgnContent);
    UniteInto(layout.m_rgnWindow, rgnMarker);
    if ((dwFlags & FLAG_MARKER_ONLY) != 0) {
      layout.m_rgnWindow.CombineRgn(&layout.m_rgnWindow, &layout.m_rgnContent, RGN_DIFF);
      UniteInto(layout.m_rgnWindow, rgnMarker);
    }
    return;
  }

  // A line marker: vertical between columns (an item of no width), else
  // horizontal between rows.
  const bool bVertical = rcItemScreen.right == rcItemScreen.left;
  layout.m_bVertical = bVertical;
  if (bArrows) {
    const int nAcross = LINE_ARROW_ACROSS, nAlong = LINE_ARROW_ALONG;
    if (bVertical)
      GrowWindow(rcWindow, rcContent, nAcross, nAlong, nAcross, nAlong);
    else
      GrowWindow(rcWindow, rcContent, nAlong, nAcross, nAlong, nAcross);
    const int w = rcWindow.right - rcWindow.left, h = rcWindow.bottom - rcWindow.top;
    // The arrows' middle cell lies on the line; both point along it at the
    // item.
    const int nCentre = ARROW_GLYPH_SIZE / 2;
    if (bVertical) {
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_LARGE_ARROW_DOWN, rcContent.left - nCentre, 0);
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_LARGE_ARROW_UP, rcContent.left - nCentre,
                    h - ARROW_GLYPH_SIZE);
    } else {
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_LARGE_ARROW_RIGHT, 0, rcContent.top - nCentre);
      AddStockGlyph(rgnMarker, PM::STOCK_GLYPH_LARGE_ARROW_LEFT, w - ARROW_GLYPH_SIZE,
                    rcContent.top - nCentre);
    }
  }
  if (bDots) {
    if (!bArrows) {
      if (bVertical)
        GrowWindow(rcWindow, rcContent, 1, 0, 2, 0);
      else
        GrowWindow(rcWindow, rcContent, 0, 1, 0, 2);
    }
    AddLineDots(rgnMarker, rcContent, bVertical);
  }
  ClipToWindow(layout);
  layout.m_rgnContent.CreateRectRgnIndirect(&rcContent);
  layout.m_rgnWindow.CreateRectRgn(0, 0, 0, 0);
  if (rgnMarker.GetSafeHandle() != NULL) layout.m_rgnWindow.CopyRgn(&rgnMarker);
}

void CExtContentExpandWnd::ApplyWindowRegion() {
  if (m_hWnd == NULL || m_rgnWindow.GetSafeHandle() == NULL) return;
  // The system owns the region it is given: it gets a copy.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgn == NULL) return;
  ::CombineRgn(hRgn, static_cast<HRGN>(m_rgnWindow.GetSafeHandle()), NULL, RGN_COPY);
  if (!::SetWindowRgn(m_hWnd, hRgn, FALSE)) ::DeleteObject(hRgn);
}

// Showing and dismissing ------------------------------------------------------------

bool CExtContentExpandWnd::ShowOverItem(const RECT& rcItem, CWnd* pWndOwner, DWORD dwFlags,
                                        COleDropTarget* pDropTarget, CWnd* pWndDropAs) {
  if (!RegisterWindowClass()) return false;
  if (m_hWnd != NULL || IsShown()) Dismiss();
  if (pWndOwner == NULL || !::IsWindow(pWndOwner->GetSafeHwnd())) return false;

  m_nStateBits = STATE_CREATING;
  m_pWndOwner = pWndOwner;
  m_dwFlags = dwFlags;
  RECT rcItemScreen = rcItem;
  pWndOwner->ClientToScreen(&rcItemScreen);

  LAYOUT layout;
  CalcLayout(layout, rcItemScreen, dwFlags);
  m_rcWnd = layout.m_rcWindow;
  m_rcContent = layout.m_rcContent;
  if (layout.m_bVertical) m_nStateBits |= STATE_VERTICAL;
  if (layout.m_rgnMarker.GetSafeHandle() != NULL)
    m_rgnMarker.Attach(layout.m_rgnMarker.Detach());
  m_rgnContent.Attach(layout.m_rgnContent.Detach());
  m_rgnWindow.Attach(layout.m_rgnWindow.Detach());

  const DWORD dwExStyle = (dwFlags & FLAG_TRANSPARENT ? WS_EX_TRANSPARENT : 0) | WS_EX_TOPMOST;
  if (!CreateEx(dwExStyle, g_szClassName, "", WS_POPUP, m_rcWnd.left, m_rcWnd.top,
                m_rcWnd.right - m_rcWnd.left, m_rcWnd.bottom - m_rcWnd.top,
                pWndOwner->GetSafeHwnd(), NULL)) {
    Dismiss();
    return false;
  }
  m_nStateBits &= BYTE(~STATE_CREATING);
  ApplyWindowRegion();
  if (pDropTarget != NULL)
    m_pDropRedirector = new CExtRedirectOleDropTarget(pDropTarget, pWndDropAs, this);
  SetWindowPos(NULL, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  if ((dwFlags & FLAG_NO_CAPTURE) == 0) CExtMouseCaptureSink::SetCapture(m_hWnd);
  return true;
}

void CExtContentExpandWnd::ReleaseDropRedirector() {
  CExtRedirectOleDropTarget* pRedirector = m_pDropRedirector;
  m_pDropRedirector = NULL;
  if (pRedirector == NULL) return;
  pRedirector->Revoke();
  delete pRedirector;
}

void CExtContentExpandWnd::Dismiss() {
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) {
    if ((m_dwFlags & FLAG_INVALIDATE_OWNER) != 0 && m_pWndOwner != NULL &&
        ::IsWindow(m_pWndOwner->GetSafeHwnd()))
      m_pWndOwner->Invalidate();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    ReleaseDropRedirector();
    DestroyWindow();
  }
  Reset();
}

void CExtContentExpandWnd::Reset() {
  m_nStateBits = 0;
  ReleaseDropRedirector();
  ::SetRectEmpty(&m_rcWnd);
  ::SetRectEmpty(&m_rcContent);
  m_pWndOwner = NULL;
  m_dwFlags = FLAGS_NOT_SHOWN;
  m_rgnMarker.DeleteObject();
  m_rgnWindow.DeleteObject();
  m_rgnContent.DeleteObject();
  m_brushMarker.DeleteObject();
}

// Painting --------------------------------------------------------------------------

void CExtContentExpandWnd::PaintWindow(CDC& dcWindow, bool bContent) {
  if (m_dwFlags == 0) return;
  if (m_rgnMarker.GetSafeHandle() != NULL && m_brushMarker.GetSafeHandle() == NULL)
    m_brushMarker.CreateSolidBrush(CEW::kDefaultMarkerColor);
  PaintLayout(dcWindow, m_rcWnd, m_rcContent, m_rgnMarker, m_dwFlags,
              m_pWndOwner != NULL ? m_pWndOwner->GetSafeHwnd() : NULL,
              static_cast<HBRUSH>(m_brushMarker.GetSafeHandle()), bContent, this);
}

void CExtContentExpandWnd::PaintLayout(CDC& dcWindow, const RECT& rcWindowScreen,
                                       const RECT& rcContent, const CRgn& rgnMarker,
                                       DWORD dwFlags, HWND hWndOwner, HBRUSH hMarkerBrush,
                                       bool bContent, CObject* pHelperSrc) {
  const RECT rcWindow = {0, 0, rcWindowScreen.right - rcWindowScreen.left,
                         rcWindowScreen.bottom - rcWindowScreen.top};
  DWORD dwSurface = CExtMemoryDC::MEMDC_BUFFERED;
  if ((dwFlags & FLAG_SCREEN_COPY) == 0) dwSurface |= CExtMemoryDC::MEMDC_FILL_BKCOLOR;
  CExtMemoryDC dc(&dcWindow, &rcWindow, dwSurface);
  if ((dwFlags & FLAG_SCREEN_COPY) != 0) {
    HDC hScreen = ::GetDC(NULL);
    if (hScreen != NULL) {
      dc.BitBlt(0, 0, rcWindow.right, rcWindow.bottom, CDC::FromHandle(hScreen),
                rcWindowScreen.left, rcWindowScreen.top, SRCCOPY);
      ::ReleaseDC(NULL, hScreen);
    }
  }
  if (bContent && (dwFlags & FLAG_BOX) != 0 && (dwFlags & FLAG_MARKER_ONLY) == 0) {
    PAINT_ITEM_CONTENT_DATA data(&dc, rcContent);
    if (!data.SendToOwner(hWndOwner)) {
      CExtPaintManager* pPM = g_PaintManager.GetManager();
      dc.FillSolidRect(&rcContent, pPM != NULL ? pPM->ColorByIndex(COLOR_BTNFACE, pHelperSrc)
                                               : ::GetSysColor(COLOR_BTNFACE));
    }
  }
  if (rgnMarker.GetSafeHandle() != NULL) {
    CBrush brushDefault;
    if (hMarkerBrush == NULL && brushDefault.CreateSolidBrush(CEW::kDefaultMarkerColor))
      hMarkerBrush = static_cast<HBRUSH>(brushDefault.GetSafeHandle());
    if (hMarkerBrush != NULL)
      ::FillRgn(dc.GetSafeHdc(), static_cast<HRGN>(rgnMarker.GetSafeHandle()), hMarkerBrush);
  }
}

// Messages --------------------------------------------------------------------------

DWORD CExtContentExpandWnd::PassFlagOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return FLAG_PASS_LBUTTONDOWN;
    case WM_MBUTTONDOWN: return FLAG_PASS_MBUTTONDOWN;
    case WM_RBUTTONDOWN: return FLAG_PASS_RBUTTONDOWN;
    case WM_MOUSEWHEEL: return FLAG_PASS_MOUSEWHEEL;
    case WM_MOUSEMOVE: return FLAG_PASS_MOUSEMOVE;
    case WM_LBUTTONUP: return FLAG_PASS_LBUTTONUP;
    case WM_MBUTTONUP: return FLAG_PASS_MBUTTONUP;
    case WM_RBUTTONUP: return FLAG_PASS_RBUTTONUP;
    case WM_LBUTTONDBLCLK: return FLAG_PASS_LBUTTONDBLCLK;
    case WM_MBUTTONDBLCLK: return FLAG_PASS_MBUTTONDBLCLK;
    case WM_RBUTTONDBLCLK: return FLAG_PASS_RBUTTONDBLCLK;
    default: return 0;
  }
}

bool CExtContentExpandWnd::PassMouseMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT& lResult) {
  const DWORD dwPass = PassFlagOf(message);
  if (dwPass == 0 || (m_dwFlags & dwPass) == 0) return false;
  CWnd* pWndOwner = m_pWndOwner;
  const DWORD dwFlags = m_dwFlags;
  const HWND hWndOwner = pWndOwner->GetSafeHwnd();
  CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
  // The wheel's point is in screen coordinates, and stays so for the owner
  // as the platform defines the message.
  if (message != WM_MOUSEWHEEL) {
    ClientToScreen(&pt);
    ::ScreenToClient(hWndOwner, &pt);
  }
  const HWND hWndSelf = m_hWnd;
  const LRESULT lOwner = ::SendMessageA(hWndOwner, message, wParam, MAKELPARAM(pt.x, pt.y));
  if ((dwFlags & FLAG_NO_DISMISS_ON_PASS) == 0) Dismiss();
  lResult = (dwFlags & FLAG_RETURN_OWNER_RESULT) != 0 ? lOwner : 0;
  // Default processing follows only for a popup that is still there.
  return (dwFlags & FLAG_DEFAULT_AFTER_PASS) == 0 || !::IsWindow(hWndSelf) ||
         m_hWnd != hWndSelf;
}

LRESULT CExtContentExpandWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_NCPAINT: {
      // The margins only: the client area keeps what WM_PAINT put there.
      CWindowDC dc(this);
      dc.ExcludeClipRect(&m_rcContent);
      PaintWindow(dc, false);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      ::BeginPaint(m_hWnd, &ps);
      ::EndPaint(m_hWnd, &ps);
      // The marker lies outside the client area: the whole window paints.
      CWindowDC dc(this);
      PaintWindow(dc, true);
      return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      const HDC hDC = reinterpret_cast<HDC>(wParam);
      if (hDC == NULL) return 0;
      // The client area's corner is the content's: window coordinates move.
      const int nSaved = ::SaveDC(hDC);
      if (message == WM_PRINTCLIENT)
        ::OffsetViewportOrgEx(hDC, -m_rcContent.left, -m_rcContent.top, NULL);
      PaintWindow(*CDC::FromHandle(hDC), true);
      ::RestoreDC(hDC, nSaved);
      return 0;
    }
    case WM_NCCALCSIZE: {
      // The content rectangle is the client area.
      RECT* pRect = reinterpret_cast<RECT*>(lParam);
      if (pRect != NULL) {
        const RECT rcWindow = *pRect;
        pRect->left = rcWindow.left + m_rcContent.left;
        pRect->top = rcWindow.top + m_rcContent.top;
        pRect->right = rcWindow.left + m_rcContent.right;
        pRect->bottom = rcWindow.top + m_rcContent.bottom;
      }
      return 0;
    }
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_DESTROY:
      ReleaseDropRedirector();
      break;
    default:
      break;
  }
  if (m_pWndOwner != NULL) {
    if (message == WM_MOUSEACTIVATE && (m_dwFlags & FLAG_MOUSE_ACTIVATE) != 0) {
      switch ((m_dwFlags >> 24) & 0x7) {
        case 1: return MA_ACTIVATE;
        case 2: return MA_ACTIVATEANDEAT;
        case 3: return MA_NOACTIVATE;
        case 4: return MA_NOACTIVATEANDEAT;
        default: break;
      }
    }
    LRESULT lResult = 0;
    if (PassMouseMessage(message, wParam, lParam, lResult)) return lResult;
    if (m_hWnd == NULL) return lResult;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
