#include "uilib/menus/CExtPopupMenuTipWnd.h"

#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {
// Space between the text and the border, and between target and tip.
enum { kTextMargin = 3, kTargetGap = 2 };
}  // namespace

IMPLEMENT_DYNAMIC(CExtPopupMenuTipWnd, CExtPopupBaseWnd)

CExtPopupMenuTipWnd::CExtPopupMenuTipWnd() : m_nStyle(0), m_nShadowSize(0) {}

CExtPopupMenuTipWnd::~CExtPopupMenuTipWnd() {
  if (m_hWnd != NULL) DestroyWindow();
}

void CExtPopupMenuTipWnd::SetText(LPCTSTR lpszText) {
  m_strText = lpszText != NULL ? lpszText : "";
  if (m_hWnd != NULL) Invalidate();
}

bool CExtPopupMenuTipWnd::IsShown() const {
  return m_hWnd != NULL && ::IsWindowVisible(m_hWnd);
}

void CExtPopupMenuTipWnd::Show(CWnd* pWndOwner, const RECT& rcTarget) {
  if (m_strText.IsEmpty()) {
    Hide();
    return;
  }
  HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  HDC hDC = ::GetDC(NULL);
  HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
  RECT rcText = {0, 0, 0, 0};
  ::DrawTextA(hDC, m_strText, -1, &rcText, DT_CALCRECT | DT_NOPREFIX);
  ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(NULL, hDC);
  const int cx = rcText.right + 2 * kTextMargin + 2, cy = rcText.bottom + 2 * kTextMargin + 2;
  CRect rc(rcTarget.left, rcTarget.bottom + kTargetGap, rcTarget.left + cx,
           rcTarget.bottom + kTargetGap + cy);
  rc = CExtPaintManager::FitRectToMonitor(rc, true, true);

  HWND hWndOwner = pWndOwner != NULL ? pWndOwner->GetSafeHwnd() : NULL;
  if (m_hWnd != NULL && ::GetWindow(m_hWnd, GW_OWNER) != hWndOwner) DestroyWindow();
  if (m_hWnd == NULL) {
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT, lpszClass, "", WS_POPUP,
                  rc.left, rc.top, rc.Width(), rc.Height(), hWndOwner, NULL))
      return;
  }
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
  UpdateWindow();
}

void CExtPopupMenuTipWnd::Hide() {
  if (m_hWnd != NULL && ::IsWindowVisible(m_hWnd))
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CExtPopupMenuTipWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      CDC* pDC = BeginPaint(&ps);
      if (pDC != NULL) {
        RECT rc;
        GetClientRect(&rc);
        CExtMemoryDC dc(pDC, &rc);
        dc.FillSolidRect(&rc, ::GetSysColor(COLOR_INFOBK));
        HBRUSH hFrame = ::GetSysColorBrush(COLOR_INFOTEXT);
        ::FrameRect(dc.m_hDC, &rc, hFrame);
        HGDIOBJ hOldFont = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
        ::InflateRect(&rc, -(kTextMargin + 1), -(kTextMargin + 1));
        ::DrawTextA(dc.m_hDC, m_strText, -1, &rc, DT_NOPREFIX);
        ::SelectObject(dc.m_hDC, hOldFont);
      }
      EndPaint(&ps);
      return 0;
    }
    default:
      break;
  }
  return CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
}
