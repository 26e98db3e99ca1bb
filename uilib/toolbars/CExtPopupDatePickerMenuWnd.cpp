#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/pickers/CExtDatePickerHeaderPopupWnd.h"

IMPLEMENT_DYNCREATE(CExtPopupDatePickerMenuWnd, CExtPopupControlMenuWnd)
IMPLEMENT_DYNCREATE(CExtPopupInplaceDatePicker, CExtDatePickerWnd)

const UINT CExtPopupInplaceDatePicker::g_nMsgPopupDatePickerInitContent =
    ::RegisterWindowMessageA("CExtPopupInplaceDatePicker::g_nMsgPopupDatePickerInitContent");

// The popup ---------------------------------------------------------------------------

CExtPopupDatePickerMenuWnd::CExtPopupDatePickerMenuWnd(LPARAM lParamCookie, int nMonthsAcross,
                                                       int nMonthsDown, DWORD dwWindowStyle,
                                                       DWORD dwDatePickerStyle)
    : m_pExternalSelectionInfo(NULL),
      m_lParamCookie(lParamCookie),
      m_sizeMonthGrid(nMonthsAcross, nMonthsDown),
      m_dwWindowStyle(dwWindowStyle),
      m_dwDatePickerStyle(dwDatePickerStyle),
      m_pfnSelection(NULL),
      m_pSelectionCookie(NULL),
      m_pfnInit(NULL),
      m_pInitCookie(NULL) {
  // The control is as large as a calendar of that grid.
  CExtDatePickerWnd measure;
  measure.SetMonthGridLimits(nMonthsAcross, nMonthsDown, nMonthsAcross, nMonthsDown, false);
  measure.m_dwDatePickerStyle = dwDatePickerStyle;
  SIZE size = {0, 0};
  measure.CalcSizeForGrid(&size, m_sizeMonthGrid);
  m_sizeControl = size;
}

CExtPopupDatePickerMenuWnd::~CExtPopupDatePickerMenuWnd() {}

CExtPopupInplaceDatePicker* CExtPopupDatePickerMenuWnd::GetPicker() const {
  const HWND hWnd = GetInnerControl();
  CWnd* pWnd = hWnd != NULL ? CWnd::FromHandlePermanent(hWnd) : NULL;
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtPopupInplaceDatePicker))
             ? static_cast<CExtPopupInplaceDatePicker*>(pWnd)
             : NULL;
}

HWND CExtPopupDatePickerMenuWnd::CreateInnerControl(const RECT* prcControl) {
  auto* pPicker = new CExtPopupInplaceDatePicker;
  pPicker->m_pExternalSelectionInfo = m_pExternalSelectionInfo;
  pPicker->m_pfnInit = m_pfnInit;
  pPicker->m_pInitCookie = m_pInitCookie;
  pPicker->m_pfnSelection = m_pfnSelection;
  pPicker->m_pSelectionCookie = m_pSelectionCookie;
  pPicker->m_lParamNotificationCookie = m_lParamCookie;
  pPicker->m_lParamCookie = m_lParamCookie;
  pPicker->m_hWndInitTarget = GetCmdReceiverHWND();
  pPicker->m_nOptions |= CExtDatePickerWnd::OPTION_AUTO_DELETE;
  const CRect rc = prcControl != NULL ? CRect(*prcControl) : GetControlRect();
  if (!AfxCreateOrDelete(pPicker, [&] {
        return pPicker->Create(this, rc, UINT(-1), m_sizeMonthGrid.cx, m_sizeMonthGrid.cy,
                               m_sizeMonthGrid.cx, m_sizeMonthGrid.cy, m_dwWindowStyle,
                               m_dwDatePickerStyle);
      }))
    return NULL;
  if (IsRightToLeft()) pPicker->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  return pPicker->m_hWnd;
}

void CExtPopupDatePickerMenuWnd::GetContentMargins(RECT& rcMargins) const {
  ::SetRect(&rcMargins, 0, 0, 0, 0);
}

LRESULT CExtPopupDatePickerMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtDatePickerWnd::g_nMsgSelectionNotification) {
    try {
      const auto* pRecord =
          reinterpret_cast<const CExtDatePickerWnd::SELECTION_NOTIFICATION*>(wParam);
      if (m_pfnSelection != NULL && m_pfnSelection(pRecord, m_pSelectionCookie)) return 0;
      const HWND hWndReceiver = GetCmdReceiverHWND();
      if (hWndReceiver != NULL && ::IsWindow(hWndReceiver))
        return ::SendMessageA(hWndReceiver, message, wParam, lParam);
    } catch (...) {
    }
    return 0;
  }
  return CExtPopupControlMenuWnd::WindowProc(message, wParam, lParam);
}

bool CExtPopupDatePickerMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS,
                                                  bool& bNoEat) {
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  if (GetSafeHwnd() != NULL) {
    WHEEL_EVENT_NOTIFICATION notification(this, nMessage, pMHS, bNoEat);
    if (notification.Notify()) {
      bNoEat = notification.IsPassOn();
      return true;
    }
  }
  // The calendar does not scroll by the wheel.
  bNoEat = false;
  return true;
}

bool CExtPopupDatePickerMenuWnd::IsOverMonthList(INT x, INT y, HWND hWndPopup) {
  POINT pt = {x, y};
  ::ClientToScreen(hWndPopup, &pt);
  const HWND hWnd = ::WindowFromPoint(pt);
  CWnd* pWnd = hWnd != NULL ? CWnd::FromHandlePermanent(hWnd) : NULL;
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtDatePickerHeaderPopupWnd));
}

bool CExtPopupDatePickerMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() != NULL && IsOverMonthList(x, y, m_hWnd)) {
    bNoEat = true;
    return false;
  }
  return CExtPopupControlMenuWnd::OnHookMouseMove(nMessage, x, y, bNoEat);
}

bool CExtPopupDatePickerMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (GetSafeHwnd() != NULL && IsOverMonthList(x, y, m_hWnd)) {
    bNoEat = true;
    return false;
  }
  return CExtPopupControlMenuWnd::OnHookMouseClick(nMessage, x, y, bNoEat);
}

// The calendar in it -------------------------------------------------------------------

CExtPopupInplaceDatePicker::CExtPopupInplaceDatePicker()
    : m_pfnInit(NULL),
      m_pInitCookie(NULL),
      m_pfnSelection(NULL),
      m_pSelectionCookie(NULL),
      m_lParamNotificationCookie(0),
      m_hWndInitTarget(NULL) {}

LRESULT CExtPopupInplaceDatePicker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  if (message != WM_CREATE) return CExtDatePickerWnd::HandleMessage(message, wParam, lParam);
  const LRESULT lResult = CExtDatePickerWnd::HandleMessage(message, wParam, lParam);
  if (lResult == -1) return lResult;
  SendMessage(WM_SETFONT, WPARAM(GetBridgePaintManager()->m_FontNormal.GetSafeHandle()), TRUE);
  if (m_pfnInit == NULL || !m_pfnInit(this, m_pInitCookie)) {
    if (m_hWndInitTarget != NULL && ::IsWindow(m_hWndInitTarget))
      ::SendMessageA(m_hWndInitTarget, g_nMsgPopupDatePickerInitContent, WPARAM(this),
                     m_lParamNotificationCookie);
  }
  return lResult;
}
