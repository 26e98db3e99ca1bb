#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtPopupControlMenuWnd, CExtPopupMenuWnd)

const UINT CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate =
    ::RegisterWindowMessageA("CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate");
bool CExtPopupControlMenuWnd::g_bControlMenuWithShadows = true;

INT CalcAutoScrollPeriod(INT nDistance) {
  switch (nDistance / 10) {
    case 0:
      return 500;
    case 1:
      return 300;
    case 2:
      return 200;
    case 3:
      return 100;
    default:
      return 50;
  }
}

CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::CONTROLINPUTRETRANSLATEINFO(
    CExtPopupControlMenuWnd* pPopup, UINT nChar, UINT nRepCnt, UINT nFlags, bool& bNoEat)
    : m_nKind(KIND_KEYBOARD),
      m_nFlagsOrMessage(nFlags),
      m_x(0),
      m_y(0),
      m_pbNoEat(&bNoEat),
      m_nChar(nChar),
      m_nRepCnt(nRepCnt),
      m_wParamHook(0),
      m_lParamHook(0),
      m_pPopup(pPopup) {}

CExtPopupControlMenuWnd::CExtPopupControlMenuWnd()
    : m_sizeControl(150, 100),
      m_sizeControlMin(-1, -1),
      m_sizeControlMax(-1, -1),
      m_dwControlFlags(1),
      m_rcControl(0, 0, 0, 0),
      m_hWndInnerCtrl(NULL) {}

CExtPopupControlMenuWnd::~CExtPopupControlMenuWnd() {}

CRect CExtPopupControlMenuWnd::GetControlRect() const {
  CRect rcContent;
  GetContentRect(rcContent);
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  CRect rc(rcContent.TopLeft(), m_sizeControl);
  rc.OffsetRect(GetItemsLeftOffset() + rcMargins.left, rcMargins.top);
  if (HasTearOffBar()) rc.OffsetRect(0, GetTearOffBarHeight());
  return rc;
}

HWND CExtPopupControlMenuWnd::GetInnerControl() const {
  return m_hWndInnerCtrl != NULL && ::IsWindow(m_hWndInnerCtrl) ? m_hWndInnerCtrl : NULL;
}

bool CExtPopupControlMenuWnd::IsControlOrDescendant(HWND hWnd) const {
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL || hWnd == NULL) return false;
  for (HWND h = hWnd; h != NULL && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD) != 0;
       h = ::GetParent(h))
    if (h == hWndCtrl) return true;
  return hWnd == hWndCtrl;
}

bool CExtPopupControlMenuWnd::CreatePopupWindow() {
  if (!CExtPopupMenuWnd::CreatePopupWindow()) return false;
  m_rcControl = GetControlRect();
  m_hWndInnerCtrl = CreateInnerControl(&m_rcControl);
  return true;
}

void CExtPopupControlMenuWnd::RecalcClientLayout() {
  CExtPopupMenuWnd::RecalcClientLayout();
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL) return;
  const CRect rc = GetControlRect();
  if (rc == m_rcControl) return;
  m_rcControl = rc;
  ::SetWindowPos(hWndCtrl, NULL, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  if (IsWindowVisible()) Invalidate(FALSE);
}

CSize CExtPopupControlMenuWnd::CalcWindowSize() const {
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  const INT nShadow = GetShadowSize();
  return CSize(m_sizeControl.cx + rcMargins.left + rcMargins.right + nShadow + GetItemsLeftOffset(),
               m_sizeControl.cy + rcMargins.top + rcMargins.bottom + nShadow);
}

bool CExtPopupControlMenuWnd::AreAllItemsHidden() const { return false; }

void CExtPopupControlMenuWnd::AdjustAnimationType() { SetAnimationType(ANIMATION_INSTANT); }

bool CExtPopupControlMenuWnd::IsSnapshotShadowEnabled() const {
  return g_bControlMenuWithShadows && CExtPopupMenuWnd::IsSnapshotShadowEnabled();
}

bool CExtPopupControlMenuWnd::IsLayeredShadowEnabled() const {
  return g_bControlMenuWithShadows && CExtPopupMenuWnd::IsLayeredShadowEnabled();
}

bool CExtPopupControlMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount,
                                             UINT nKeyFlags, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return true;
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (nVirtualKey == VK_ESCAPE && (m_dwControlFlags & 1) != 0) {
    bNoEat = false;
    EndTracking(0);
    return true;
  }
  const HWND hWndCtrl = GetInnerControl();
  if (hWndCtrl == NULL) return false;
  CONTROLINPUTRETRANSLATEINFO info(this, nVirtualKey, nRepeatCount, nKeyFlags, bNoEat);
  return ::SendMessageA(hWndCtrl, g_nMsgControlInputRetranslate, WPARAM(&info), 0) != 0;
}

bool CExtPopupControlMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ClientToScreen(&pt);
  if (IsControlOrDescendant(::WindowFromPoint(pt)) || IsControlOrDescendant(::GetFocus()) ||
      IsControlOrDescendant(::GetCapture())) {
    bNoEat = true;
    return false;
  }
  return CExtPopupMenuWnd::OnHookMouseMove(nMessage, x, y, bNoEat);
}

bool CExtPopupControlMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ClientToScreen(&pt);
  if (IsControlOrDescendant(::WindowFromPoint(pt)) || IsControlOrDescendant(::GetFocus()) ||
      IsControlOrDescendant(::GetCapture())) {
    bNoEat = true;
    return false;
  }
  return CExtPopupMenuWnd::OnHookMouseClick(nMessage, x, y, bNoEat);
}

HWND CExtPopupControlMenuWnd::CreateInnerControl(const RECT* /*prcControl*/) { return NULL; }

LRESULT CExtPopupControlMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY || message == WM_CLOSE) m_hWndInnerCtrl = NULL;
  return CExtPopupMenuWnd::WindowProc(message, wParam, lParam);
}
