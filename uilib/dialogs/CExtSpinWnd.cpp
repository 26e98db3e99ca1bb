#include "uilib/dialogs/CExtSpinWnd.h"

#include <string.h>

#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtSpinWnd, CSpinButtonCtrl)

CExtSpinWnd::CExtSpinWnd()
    : CExtAnimationSingleton(true, 0, 10, 20),
      m_bCancelling(false),
      m_bHoverFirst(false),
      m_bHoverSecond(false),
      m_bPressedFirst(false),
      m_bPressedSecond(false),
      m_clrBackground(COLORREF(-1)),
      m_bNcCalculated(false) {}

CExtSpinWnd::~CExtSpinWnd() {}

// Animation -------------------------------------------------------------------------

bool CExtSpinWnd::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                         int eAnimationKind) {
  if (pDC != NULL && pDC->GetSafeHdc() != NULL && m_hWnd != NULL) {
    RECT rc;
    GetClientRect(&rc);
    PaintSpin(*pDC, rc);
  }
  return CExtAnimationSingleton::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

const CExtAnimationParameters* CExtSpinWnd::QueryAnimationParameters(int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return NULL;
  CExtSpinWnd* pThis = const_cast<CExtSpinWnd*>(this);
  return pPM->GetAnimationParameters(eAnimationKind, static_cast<CSpinButtonCtrl*>(pThis),
                                     static_cast<const CExtAnimationClient*>(this));
}

void CExtSpinWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  // The new look may want other margins round the joined frame.
  m_bNcCalculated = false;
  if (::IsWindow(m_hWnd)) ForceFrameRecalc();
  CExtAnimationSingleton::RefreshForPaintManager(pPM);
}

HWND CExtSpinWnd::GetSiteWindow() const { return m_hWnd; }

// Buddy -----------------------------------------------------------------------------

HWND CExtSpinWnd::PreviousSibling() const {
  return m_hWnd != NULL ? ::GetWindow(m_hWnd, GW_HWNDPREV) : NULL;
}

bool CExtSpinWnd::IsAttachedToEdit() const {
  if (m_hWnd == NULL) return false;
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & UDS_AUTOBUDDY) == 0 || (dwStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0)
    return false;
  const HWND hWndPrev = PreviousSibling();
  if (hWndPrev == NULL) return false;
  char szClass[32] = "";
  ::GetClassNameA(hWndPrev, szClass, int(sizeof(szClass)));
  return _stricmp(szClass, "EDIT") == 0;
}

bool CExtSpinWnd::IsBuddyEnabled() const {
  if (m_hWnd == NULL || !IsWindowEnabled()) return false;
  if ((GetStyle() & UDS_AUTOBUDDY) == 0) return true;
  const HWND hWndPrev = PreviousSibling();
  return hWndPrev == NULL || ::IsWindowEnabled(hWndPrev);
}

bool CExtSpinWnd::IsBuddyReadOnly() const {
  if (!IsAttachedToEdit()) return false;
  return (::GetWindowLongPtr(PreviousSibling(), GWL_STYLE) & ES_READONLY) != 0;
}

void CExtSpinWnd::GetPartRects(RECT* pFirst, RECT* pSecond, const RECT* pRect) const {
  RECT rc = {0, 0, 0, 0};
  if (pRect != NULL)
    rc = *pRect;
  else if (m_hWnd != NULL)
    GetClientRect(&rc);
  RECT rcFirst = rc, rcSecond = rc;
  if (m_hWnd != NULL && (GetStyle() & UDS_HORZ) != 0) {
    rcFirst.right = rcSecond.left = rc.left + (rc.right - rc.left) / 2;
  } else {
    rcFirst.bottom = rcSecond.top = rc.top + (rc.bottom - rc.top) / 2;
  }
  if (pFirst != NULL) *pFirst = rcFirst;
  if (pSecond != NULL) *pSecond = rcSecond;
}

// Painting --------------------------------------------------------------------------

bool CExtSpinWnd::PaintSpin(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return false;
  if (PaintFrame(&dc)) return true;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return false;
  PaintBackground(dc, rc);
  RECT rcFirst, rcSecond;
  GetPartRects(&rcFirst, &rcSecond, &rc);
  const DWORD dwStyle = GetStyle();
  const bool bHorz = (dwStyle & UDS_HORZ) != 0;
  const bool bEnabled = IsBuddyEnabled();
  const bool bHotTrack = (dwStyle & UDS_HOTTRACK) != 0;
  pPM->DrawSpinButton(dc, rcFirst, true, bHorz, bEnabled, false, true, m_bPressedFirst,
                      m_bHoverFirst, bHotTrack, this);
  pPM->DrawSpinButton(dc, rcSecond, false, bHorz, bEnabled, false, true, m_bPressedSecond,
                      m_bHoverSecond, bHotTrack, this);
  return true;
}

bool CExtSpinWnd::PaintBackground(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return false;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  COLORREF clr = GetBackgroundColor();
  if (clr == COLORREF(-1) && pPM != NULL && IsAttachedToEdit())
    clr = pPM->ColorByIndex((!IsBuddyEnabled() || IsBuddyReadOnly()) ? COLOR_BTNFACE : COLOR_WINDOW,
                        this);
  CExtControlPaint::PaintBackground(pPM, dc, this, rc, clr);
  if (pPM != NULL) pPM->OnPaintSessionComplete(this);
  return true;
}

COLORREF CExtSpinWnd::GetBackgroundColor() { return m_clrBackground; }

void CExtSpinWnd::ForceFrameRecalc() { SetWindowPos(NULL, 0, 0, 0, 0, kFrameChangeFlags); }

void CExtSpinWnd::OnPaint() {
  if (!m_bNcCalculated) ForceFrameRecalc();
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  if (hDC == NULL) return;
  {
    CDC* pDC = CDC::FromHandle(hDC);
    RECT rcClient;
    GetClientRect(&rcClient);
    if (pDC->RectVisible(&rcClient)) {
      CExtMemoryDC surface(pDC, &rcClient,
                           CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
      PaintSpin(surface, rcClient);
    }
  }
  ::EndPaint(m_hWnd, &ps);
}

// Mouse -----------------------------------------------------------------------------

bool CExtSpinWnd::HandleMouseButton(CPoint pt, bool bDown, int nButton) {
  if (nButton != 1) return false;
  RECT rcFirst, rcSecond;
  GetPartRects(&rcFirst, &rcSecond);
  const bool bInFirst = !::IsRectEmpty(&rcFirst) && ::PtInRect(&rcFirst, pt);
  const bool bInSecond = !::IsRectEmpty(&rcSecond) && ::PtInRect(&rcSecond, pt);
  const bool bPressedFirst = bInFirst && bDown;
  const bool bPressedSecond = bInSecond && bDown;
  if (bInFirst || bInSecond || bPressedFirst || bPressedSecond) {
    if (::GetCapture() != m_hWnd) CExtMouseCaptureSink::SetCapture(m_hWnd);
  } else if (::GetCapture() == m_hWnd) {
    ::ReleaseCapture();
  }
  if (bInFirst == m_bHoverFirst && bInSecond == m_bHoverSecond &&
      bPressedFirst == m_bPressedFirst && bPressedSecond == m_bPressedSecond)
    return true;
  const bool bPressChanged =
      bPressedFirst != m_bPressedFirst || bPressedSecond != m_bPressedSecond;
  const bool bPressedNow = bPressedFirst || bPressedSecond;
  {
    AnimationBracket bracket(*this, (!bPressChanged || !bPressedNow) ? ANIM_RELEASED
                                                                      : ANIM_PRESSED);
    m_bHoverFirst = bInFirst;
    m_bHoverSecond = bInSecond;
    m_bPressedFirst = bPressedFirst;
    m_bPressedSecond = bPressedSecond;
  }
  if (::IsWindow(m_hWnd)) Invalidate();
  return true;
}

bool CExtSpinWnd::HandleMouseMove(CPoint pt) {
  if (CExtPopupMenuWnd::IsMenuTracking()) return false;
  if (!CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true))
    return false;
  RECT rcFirst, rcSecond;
  GetPartRects(&rcFirst, &rcSecond);
  const bool bInFirst = !::IsRectEmpty(&rcFirst) && ::PtInRect(&rcFirst, pt);
  const bool bInSecond = !::IsRectEmpty(&rcSecond) && ::PtInRect(&rcSecond, pt);
  if (bInFirst || bInSecond) {
    if (::GetCapture() != m_hWnd) CExtMouseCaptureSink::SetCapture(m_hWnd);
  } else if (!m_bPressedFirst && !m_bPressedSecond && ::GetCapture() == m_hWnd) {
    ::ReleaseCapture();
  }
  if (bInFirst == m_bHoverFirst && bInSecond == m_bHoverSecond) return true;
  {
    AnimationBracket bracket(*this, (bInFirst || bInSecond) ? ANIM_HOVER_BEGIN : ANIM_HOVER_END);
    m_bHoverFirst = bInFirst;
    m_bHoverSecond = bInSecond;
  }
  if (::IsWindow(m_hWnd)) Invalidate();
  return true;
}

void CExtSpinWnd::OnCancelMode() {
  if (m_bCancelling) return;
  m_bCancelling = true;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  const bool bPressed = m_bPressedFirst || m_bPressedSecond;
  if (m_bHoverFirst || m_bHoverSecond || bPressed) {
    {
      AnimationBracket bracket(*this, bPressed ? ANIM_RELEASED : ANIM_HOVER_END);
      m_bHoverFirst = m_bHoverSecond = m_bPressedFirst = m_bPressedSecond = false;
    }
    if (::IsWindow(m_hWnd)) Invalidate();
  }
  m_bCancelling = false;
}

// Messages --------------------------------------------------------------------------

void CExtSpinWnd::PreSubclassWindow() {
  CSpinButtonCtrl::PreSubclassWindow();
  m_bCancelling = false;
  m_bHoverFirst = m_bHoverSecond = m_bPressedFirst = m_bPressedSecond = false;
  m_bNcCalculated = false;
  ResetAnimation();
}

LRESULT CExtSpinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // An error is reported and answered where every window's messages enter
  // (the framework's window procedure), not swallowed here.
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtSpinWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd))
        HandleMouseButton(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))),
                          message != WM_LBUTTONUP, 1);
      return lResult;
    }
    case WM_MOUSEMOVE: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) HandleMouseMove(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
      return lResult;
    }
    case WM_CANCELMODE: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      OnCancelMode();
      return lResult;
    }
    case WM_CAPTURECHANGED: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      // Losing the capture to no window is the release this control asked
      // for; only another window taking it cancels.
      const HWND hWndCapture = reinterpret_cast<HWND>(lParam);
      if (!m_bCancelling && hWndCapture != NULL && hWndCapture != m_hWnd)
        SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_ACTIVATEAPP: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      if (wParam == 0) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      RECT rc;
      GetClientRect(&rc);
      if (pDC != NULL) PaintSpin(*pDC, rc);
      return 1;
    }
    case WM_NCCALCSIZE: {
      if (IsAttachedToEdit() && lParam != 0) {
        CExtPaintManager* pPM = g_PaintManager.GetManager();
        RECT* pRect = reinterpret_cast<RECT*>(lParam);  // the first rectangle in both forms
        if (pPM != NULL) {
          const DWORD dwStyle = GetStyle();
          const DWORD dwBuddyStyle = DWORD(::GetWindowLongPtr(PreviousSibling(), GWL_STYLE));
          RECT rcMargins = {0, 0, 0, 0};
          pPM->CalcSpinNcMargins(&rcMargins, (dwStyle & UDS_ALIGNRIGHT) != 0,
                                 (dwStyle & UDS_ALIGNLEFT) != 0,
                                 (dwBuddyStyle & (WS_HSCROLL | WS_VSCROLL)) != 0);
          pRect->left += rcMargins.left;
          pRect->top += rcMargins.top;
          pRect->right -= rcMargins.right;
          pRect->bottom -= rcMargins.bottom;
          if (pRect->right < pRect->left) pRect->right = pRect->left;
          if (pRect->bottom < pRect->top) pRect->bottom = pRect->top;
        }
        if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) ::OffsetRect(pRect, 3, 0);
        m_bNcCalculated = true;
        return 0;
      }
      m_bNcCalculated = true;
      return CSpinButtonCtrl::WindowProc(message, wParam, lParam);
    }
    case WM_NCPAINT:
      // The edit paints the one frame round both into this window.
      if (IsAttachedToEdit()) ::SendMessage(PreviousSibling(), WM_NCPAINT, 1, 0);
      return 0;
    case WM_ENABLE:
    case WM_SETTEXT: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) {
        Invalidate();
        UpdateWindow();
      }
      return lResult;
    }
    case WM_TIMER:
      if (OnAnimationTimer(UINT(wParam))) return 0;
      break;
    case WM_UPDATEUISTATE:
      return 0;
    case WM_SIZE: {
      const LRESULT lResult = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
      ResetAnimation();
      return lResult;
    }
    default:
      break;
  }
  return CSpinButtonCtrl::WindowProc(message, wParam, lParam);
}
