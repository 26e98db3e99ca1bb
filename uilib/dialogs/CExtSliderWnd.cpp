#include "uilib/dialogs/CExtSliderWnd.h"

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Logical colour of dialog backgrounds.
const INT kDialogColor = 1000;

}  // namespace

IMPLEMENT_DYNCREATE(CExtSliderWnd, CSliderCtrl)

CExtSliderWnd::CExtSliderWnd()
    : m_clrBackground(COLORREF(-1)), m_clrBackBrush(COLORREF(-1)), m_nSliderStyle(STYLE_SYSTEM) {}

CExtSliderWnd::~CExtSliderWnd() {
  UnregisterBridge();
  m_brushBack.DeleteObject();
}

// Painting --------------------------------------------------------------------------

bool CExtSliderWnd::PaintChannel(CDC& dc, const RECT& rc, UINT) {
  if (!dc.RectVisible(&rc) || m_nSliderStyle != STYLE_THEMED) return false;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return false;
  return pPM->DrawSliderChannel(dc, rc, (GetStyle() & TBS_VERT) == 0, IsWindowEnabled() != FALSE,
                                this);
}

bool CExtSliderWnd::PaintThumb(CDC& dc, const RECT& rc, UINT uItemState) {
  const DWORD dwStyle = GetStyle();
  if (!dc.RectVisible(&rc) || m_nSliderStyle != STYLE_THEMED || (dwStyle & TBS_NOTHUMB) != 0)
    return false;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return false;
  const bool bBoth = (dwStyle & TBS_BOTH) != 0;
  const bool bLeftTop = bBoth || (dwStyle & TBS_TOP) != 0;
  const bool bRightBottom = bBoth || (dwStyle & TBS_TOP) == 0;
  POINT ptCursor = {0, 0};
  ::GetCursorPos(&ptCursor);
  ScreenToClient(&ptCursor);
  const bool bHover = ::PtInRect(&rc, ptCursor) != FALSE;
  return pPM->DrawSliderThumb(dc, rc, (dwStyle & TBS_VERT) == 0, bLeftTop, bRightBottom,
                              IsWindowEnabled() != FALSE, (uItemState & CDIS_SELECTED) != 0,
                              ::GetFocus() == m_hWnd, bHover, this);
}

bool CExtSliderWnd::PaintTics(CDC& dc, const RECT& rcClient, UINT) {
  if (!dc.RectVisible(&rcClient) || (GetStyle() & TBS_NOTICKS) != 0) return false;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return false;
  return pPM->DrawSliderTick(dc, rcClient, (GetStyle() & TBS_VERT) == 0,
                             IsWindowEnabled() != FALSE, this);
}

LRESULT CExtSliderWnd::OnCustomDraw(NMCUSTOMDRAW* pDraw) {
  switch (pDraw->dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      CDC* pDC = CDC::FromHandle(pDraw->hdc);
      if (pDC == NULL) return CDRF_DODEFAULT;
      bool bPainted = false;
      switch (pDraw->dwItemSpec) {
        case TBCD_CHANNEL:
          bPainted = PaintChannel(*pDC, pDraw->rc, pDraw->uItemState);
          break;
        case TBCD_THUMB:
          bPainted = PaintThumb(*pDC, pDraw->rc, pDraw->uItemState);
          break;
        case TBCD_TICS: {
          RECT rcClient;
          GetClientRect(&rcClient);
          bPainted = PaintTics(*pDC, rcClient, pDraw->uItemState);
          break;
        }
        default:
          break;
      }
      return bPainted ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

// Background ------------------------------------------------------------------------

HBRUSH CExtSliderWnd::GetBackgroundBrush() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  COLORREF clr = m_clrBackground;
  if (pPM != NULL && clr == COLORREF(-1) && pPM->IsWindowBackgroundThemed(this)) {
    RECT rcClient;
    GetClientRect(&rcClient);
    const int cx = rcClient.right > 0 ? rcClient.right : 1;
    const int cy = rcClient.bottom > 0 ? rcClient.bottom : 1;
    CWindowDC dcWindow(this);
    CDC dcMem;
    CBitmap bmp;
    if (dcMem.CreateCompatibleDC(&dcWindow) && bmp.CreateCompatibleBitmap(&dcWindow, cx, cy)) {
      bool bPainted = false;
      {
        CExtDcSelectScope selectBitmap(dcMem.GetSafeHdc(), bmp.GetSafeHandle());
        CExtDcClipScope clip(dcMem.GetSafeHdc());
        CExtPaintManager::ExcludeChildrenFromClip(
            dcMem.GetSafeHdc(), m_hWnd, &CExtPaintManager::IsTransparentChildWindowCallback);
        bPainted = pPM->DrawWindowBackground(true, dcMem, this);
      }
      if (bPainted) {
        CBrush brush;
        if (brush.CreatePatternBrush(&bmp)) {
          m_brushBack.DeleteObject();
          m_brushBack.Attach(brush.Detach());
          m_clrBackBrush = COLORREF(-1);
          return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
        }
      }
    }
  }
  if (clr == COLORREF(-1))
    clr = pPM != NULL ? pPM->ColorByIndex(kDialogColor, this) : ::GetSysColor(COLOR_BTNFACE);
  if (clr != m_clrBackBrush || m_brushBack.GetSafeHandle() == NULL) {
    m_brushBack.DeleteObject();
    m_brushBack.CreateSolidBrush(clr);
    m_clrBackBrush = clr;
  }
  return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

COLORREF CExtSliderWnd::SetBackgroundColor(COLORREF clr) {
  const COLORREF clrOld = m_clrBackground;
  m_clrBackground = clr;
  if (::IsWindow(m_hWnd)) UpdateSliderWindow();
  return clrOld;
}

void CExtSliderWnd::UpdateSliderWindow() {
  if (!::IsWindow(m_hWnd)) return;
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent != NULL) {
    const HWND hWndFocus = ::GetFocus();
    ::SetFocus(hWndFocus == m_hWnd ? hWndParent : m_hWnd);
    if (::IsWindow(hWndFocus)) ::SetFocus(hWndFocus);
  }
  if (!::IsWindow(m_hWnd)) return;
  Invalidate();
  UpdateWindow();
}

void CExtSliderWnd::RefreshForPaintManager(CExtPaintManager*) { UpdateSliderWindow(); }

// Messages --------------------------------------------------------------------------

BOOL CExtSliderWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                  LRESULT* pResult) {
  // Runs inside the parent's window procedure, whose entry reports errors.
  if (message == WM_NOTIFY) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr != NULL && pHdr->hwndFrom == m_hWnd && pHdr->code == UINT(NM_CUSTOMDRAW)) {
      const LRESULT lResult = OnCustomDraw(reinterpret_cast<NMCUSTOMDRAW*>(lParam));
      if (pResult != NULL) *pResult = lResult;
      return TRUE;
    }
  } else if (message == WM_CTLCOLORSTATIC) {
    const LRESULT lResult = reinterpret_cast<LRESULT>(GetBackgroundBrush());
    if (pResult != NULL) *pResult = lResult;
    return TRUE;
  }
  return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CExtSliderWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // An error is reported and answered where every window's messages enter
  // (the framework's window procedure), not swallowed here.
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtSliderWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENABLE:
    case WM_SETTEXT: {
      const LRESULT lResult = CSliderCtrl::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) {
        Invalidate();
        UpdateWindow();
      }
      return lResult;
    }
    case WM_UPDATEUISTATE:
    case WM_ERASEBKGND:
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CSliderCtrl::WindowProc(message, wParam, lParam);
      g_PaintManager.RelaySystemChange(this, g_PaintManager.GetManager(), message, wParam,
                                       lParam);
      if (message != WM_THEMECHANGED) UpdateSliderWindow();
      return lResult;
    }
    default:
      break;
  }
  return CSliderCtrl::WindowProc(message, wParam, lParam);
}
