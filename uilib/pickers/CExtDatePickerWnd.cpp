// The month calendar window: creation, selection, scrolling, the keyboard
// and the mouse, and the selection notification to the host.

#include "uilib/pickers/CExtDatePickerWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtDatePickerWnd, CWnd)

const char* const CExtDatePickerWnd::g_lpszClassName = "Vantrex-DatePickerWnd";
const UINT CExtDatePickerWnd::g_nMsgSelectionNotification =
    ::RegisterWindowMessageA("CExtDatePickerWnd::g_nMsgSelectionNotification");

namespace {

const UINT kTimerScroll = 1;
const UINT kScrollPeriod = 150;

bool SameDay(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

COleDateTime Midnight(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return dt;
  return COleDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), 0, 0, 0);
}

COleDateTime NullDate() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::null);
  return dt;
}

int DayKey(const COleDateTime& dt) {
  return dt.GetYear() * 10000 + dt.GetMonth() * 100 + dt.GetDay();
}

int MonthIndex(int nYear, int nMonth) { return nYear * 12 + nMonth - 1; }

}  // namespace

// SELECTION_NOTIFICATION ----------------------------------------------------------

CExtDatePickerWnd::SELECTION_NOTIFICATION::SELECTION_NOTIFICATION(
    COleDateTime* pSelectionOut, const CExtDatePickerWnd& picker, bool bFinal, bool bClose)
    : m_dtBegin(NullDate()),
      m_dtEnd(NullDate()),
      m_hWndSender(picker.GetSafeHwnd()),
      m_lParamCookie(picker.m_lParamCookie),
      m_nFlags(BYTE((bFinal ? FLAG_FINAL : 0) | (bClose ? FLAG_CLOSE : 0))),
      m_pSelectionOut(pSelectionOut) {
  picker.GetSelection(m_dtBegin, m_dtEnd);
}

void CExtDatePickerWnd::SELECTION_NOTIFICATION::Send(HWND hWndTarget) const {
  if (IsFinal() && m_pSelectionOut != NULL) {
    m_pSelectionOut[0] = m_dtBegin;
    m_pSelectionOut[1] = m_dtEnd;
  }
  const HWND hWndSender = m_hWndSender;
  if (hWndTarget != NULL && ::IsWindow(hWndTarget))
    ::SendMessageA(hWndTarget, g_nMsgSelectionNotification, WPARAM(this), m_lParamCookie);
  if (IsFinal() && IsClose() && hWndSender != NULL && ::IsWindow(hWndSender)) {
    const HWND hWndParent = ::GetParent(hWndSender);
    if (hWndParent != NULL && ::IsWindow(hWndParent))
      ::SendMessageA(hWndParent, WM_CANCELMODE, 0, 0);
  }
}

// Construction -------------------------------------------------------------------

CExtDatePickerWnd::CExtDatePickerWnd()
    : m_nTrackingState(TS_NONE),
      m_dwDatePickerStyle(DPS_DEFAULT),
      m_sizeMonthGridMin(1, 1),
      m_sizeMonthGridCurrent(1, 1),
      m_sizeMonthGridMax(1, 1),
      m_rcContent(0, 0, 0, 0),
      m_rcMonthArea(0, 0, 0, 0),
      m_rcButtonNone(0, 0, 0, 0),
      m_rcButtonToday(0, 0, 0, 0),
      m_dtSelBegin(NullDate()),
      m_dtSelEnd(NullDate()),
      m_dtDisplayedBegin(NullDate()),
      m_dtDisplayedEnd(NullDate()),
      m_nStateFlags(0),
      m_sizeMonth(0, 0),
      m_sizeDayCell(0, 0),
      m_sizePushButton(0, 0),
      m_sizeScrollArrow(0, 0),
      m_nMonthHeaderHeight(0),
      m_nButtonAreaHeight(0),
      m_nDayNamesHeight(0),
      m_nDayGridIndent(0),
      m_lParamCookie(0),
      m_hWndNotificationTarget(NULL),
      m_pExternalSelectionInfo(NULL),
      m_nOptions(0) {
  m_dtCurrent = Midnight(GetToday());
  RegisterDatePickerWndClass();
  RegisterBridge();
}

CExtDatePickerWnd::~CExtDatePickerWnd() {
  UnregisterBridge();
  DeleteMonths();
}

bool CExtDatePickerWnd::RegisterDatePickerWndClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_GLOBALCLASS | CS_DBLCLKS);
}

bool CExtDatePickerWnd::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                               int nMinAcross, int nMinDown, int nMaxAcross, int nMaxDown,
                               DWORD dwWindowStyle, DWORD dwDatePickerStyle,
                               CCreateContext* pContext) {
  if (!RegisterDatePickerWndClass()) return false;
  m_nStateFlags |= STATE_CREATED;
  m_dwDatePickerStyle = dwDatePickerStyle;
  if (!CWnd::Create(g_lpszClassName, NULL, dwWindowStyle, rcWnd, pParentWnd, nDlgCtrlID,
                    pContext))
    return false;
  SetMonthGridLimits(nMinAcross, nMinDown, nMaxAcross, nMaxDown, false);
  UpdateMetrics();
  RefreshView(true, true, false);
  return true;
}

void CExtDatePickerWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDatePickerWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDatePickerWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDatePickerWnd::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

bool CExtDatePickerWnd::HasWindowStyle(DWORD dwStyle) const {
  return GetSafeHwnd() != NULL && (GetStyle() & dwStyle) != 0;
}

// Style and view -------------------------------------------------------------

DWORD CExtDatePickerWnd::GetDatePickerStyle() const { return m_dwDatePickerStyle; }

DWORD CExtDatePickerWnd::ModifyDatePickerStyle(DWORD dwRemove, DWORD dwAdd, bool bRedraw) {
  const DWORD dwOld = m_dwDatePickerStyle;
  m_dwDatePickerStyle = dwAdd | (dwOld & ~dwRemove);
  if (GetSafeHwnd() == NULL) return dwOld;
  bool bMonths = false;
  if ((dwRemove & DPS_AUTO_GRID) != 0) {
    m_sizeMonthGridCurrent = m_sizeMonthGridMin;
    UpdateMetrics();
    bMonths = true;
  }
  if ((dwRemove & DPS_MULTIPLE_SELECTION) != 0) m_dtSelEnd = m_dtSelBegin;
  if (((dwRemove | dwAdd) & 0x5E1) != 0) {
    UpdateMetrics();
    bMonths = true;
  }
  RefreshView(true, bMonths, bRedraw);
  return dwOld;
}

void CExtDatePickerWnd::RefreshView(bool bLayout, bool bMonths, bool bRedraw) {
  if (GetSafeHwnd() == NULL) return;
  if (bLayout && (m_nStateFlags & STATE_IN_LAYOUT) == 0) {
    m_nStateFlags |= STATE_IN_LAYOUT;
    RecalcLayout();
    m_nStateFlags &= ~STATE_IN_LAYOUT;
  }
  if (bMonths) RebuildMonths();
  if (bRedraw && (GetStyle() & WS_VISIBLE) != 0) {
    Invalidate(TRUE);
    UpdateWindow();
  }
}

// Selection ----------------------------------------------------------------

bool CExtDatePickerWnd::IsDateSelected(const COleDateTime& dt) const {
  if (m_dtSelBegin.GetStatus() != COleDateTime::valid ||
      m_dtSelEnd.GetStatus() != COleDateTime::valid || dt.GetStatus() != COleDateTime::valid)
    return false;
  int nBegin = DayKey(m_dtSelBegin), nEnd = DayKey(m_dtSelEnd);
  if (nBegin > nEnd) std::swap(nBegin, nEnd);
  const int nDay = DayKey(dt);
  return nBegin <= nDay && nDay <= nEnd;
}

bool CExtDatePickerWnd::EnsureDateVisible(const COleDateTime& dt, bool bRedraw) {
  if (dt.GetStatus() != COleDateTime::valid) return false;
  if (m_dtDisplayedBegin.GetStatus() == COleDateTime::null ||
      m_dtDisplayedEnd.GetStatus() == COleDateTime::null ||
      DayKey(dt) < DayKey(m_dtDisplayedBegin) || DayKey(dt) > DayKey(m_dtDisplayedEnd))
    SetCurrentMonth(dt, bRedraw);
  return true;
}

void CExtDatePickerWnd::SetSelection(const COleDateTime& dtBegin, const COleDateTime& dtEnd,
                                     bool bNormalize, bool bRedraw) {
  if (dtBegin.GetStatus() == m_dtSelBegin.GetStatus() &&
      dtEnd.GetStatus() == m_dtSelEnd.GetStatus() && SameDay(dtBegin, m_dtSelBegin) &&
      SameDay(dtEnd, m_dtSelEnd))
    return;
  if (dtBegin.GetStatus() == COleDateTime::null || dtEnd.GetStatus() == COleDateTime::null) {
    m_dtSelBegin = NullDate();
    m_dtSelEnd = NullDate();
  } else {
    m_dtSelBegin = Midnight(dtBegin);
    m_dtSelEnd = Midnight(dtEnd);
    if (bNormalize && m_dtSelBegin.GetStatus() == COleDateTime::valid &&
        m_dtSelEnd.GetStatus() == COleDateTime::valid && m_dtSelBegin > m_dtSelEnd)
      std::swap(m_dtSelBegin, m_dtSelEnd);
  }
  if (GetSafeHwnd() == NULL) return;
  RefreshView(true, false, bRedraw);
  const HWND hWndTarget = GetNotifyTarget();
  if (hWndTarget != NULL && ::IsWindow(hWndTarget))
    SELECTION_NOTIFICATION(m_pExternalSelectionInfo, *this, false, true).Send(hWndTarget);
}

void CExtDatePickerWnd::ClearSelection(bool bRedraw) {
  SetSelection(NullDate(), NullDate(), false, bRedraw);
}

void CExtDatePickerWnd::GetSelection(COleDateTime& dtBegin, COleDateTime& dtEnd) const {
  dtBegin = m_dtSelBegin;
  dtEnd = m_dtSelEnd;
}

void CExtDatePickerWnd::GetDisplayedRange(COleDateTime& dtBegin, COleDateTime& dtEnd) const {
  dtBegin = m_dtDisplayedBegin;
  dtEnd = m_dtDisplayedEnd;
}

void CExtDatePickerWnd::SetCurrentMonth(const COleDateTime& dt, bool bRedraw) {
  if (dt.GetStatus() != COleDateTime::valid) return;
  m_dtCurrent = Midnight(dt);
  RefreshView(true, true, bRedraw);
}

void CExtDatePickerWnd::SetCurrentMonth(int nYear, int nMonth, int nDay, bool bRedraw) {
  SetCurrentMonth(COleDateTime(nYear, nMonth, nDay, 0, 0, 0), bRedraw);
}

COleDateTime CExtDatePickerWnd::GetCurrentMonth() const { return m_dtCurrent; }

HWND CExtDatePickerWnd::GetNotifyTarget() const {
  if (m_hWndNotificationTarget != NULL && ::IsWindow(m_hWndNotificationTarget))
    return m_hWndNotificationTarget;
  return GetSafeHwnd() != NULL ? ::GetParent(m_hWnd) : NULL;
}

void CExtDatePickerWnd::SendSelectionNotification(bool bFinal, bool bClose) const {
  const HWND hWndTarget = GetNotifyTarget();
  SELECTION_NOTIFICATION(m_pExternalSelectionInfo, *this, bFinal, bClose).Send(hWndTarget);
}

// Scrolling ------------------------------------------------------------------

void CExtDatePickerWnd::ScrollMonths(int nCount, bool bAutoRepeat) {
  if (m_nTrackingState != TS_SCROLL_PREV && m_nTrackingState != TS_SCROLL_NEXT) return;
  if (m_dtCurrent.GetStatus() != COleDateTime::valid) return;
  const int nCurrent = MonthIndex(m_dtCurrent.GetYear(), m_dtCurrent.GetMonth());
  const int nNew = m_nTrackingState == TS_SCROLL_PREV ? nCurrent - nCount : nCurrent + nCount;
  const int nYear = nNew / 12, nMonth = nNew % 12 + 1;
  if (m_nTrackingState == TS_SCROLL_PREV ? nYear < 100 : GridRunsPastEnd(nYear, nMonth)) return;
  SetCurrentMonth(nYear, nMonth, 1, true);
  if (!bAutoRepeat || GetSafeHwnd() == NULL) return;
  ::Sleep(kScrollPeriod);
  SetTimer(kTimerScroll, kScrollPeriod, NULL);
}

// Messages -------------------------------------------------------------------

void CExtDatePickerWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if ((m_nStateFlags & STATE_CREATED) == 0) {
    ModifyStyle(0, WS_CLIPCHILDREN);
    UpdateMetrics();
    RefreshView(true, true, false);
  }
  if (m_pExternalSelectionInfo != NULL) {
    SetSelection(m_pExternalSelectionInfo[0], m_pExternalSelectionInfo[1], false, false);
    if (m_pExternalSelectionInfo[0].GetStatus() == COleDateTime::valid)
      SetCurrentMonth(m_pExternalSelectionInfo[0], true);
    else if (m_pExternalSelectionInfo[1].GetStatus() == COleDateTime::valid)
      SetCurrentMonth(m_pExternalSelectionInfo[1], true);
  }
}

void CExtDatePickerWnd::PostNcDestroy() {
  CWnd::PostNcDestroy();
  if ((m_nOptions & OPTION_AUTO_DELETE) != 0) delete this;
}

LRESULT CExtDatePickerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  return HandleMessage(message, wParam, lParam);
}

void CExtDatePickerWnd::HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam) {
  g_PaintManager.RelaySystemChange(this, GetBridgePaintManager(), message, wParam, lParam);
}

void CExtDatePickerWnd::OnCancelMode() {
  if ((m_nStateFlags & STATE_IN_CANCEL_MODE) != 0) return;
  m_nStateFlags |= STATE_IN_CANCEL_MODE;
  if (m_nTrackingState != TS_NONE) {
    m_nTrackingState = TS_NONE;
    RefreshView(false, false, true);
  }
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_nStateFlags &= ~STATE_IN_CANCEL_MODE;
}

LRESULT CExtDatePickerWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate) {
    auto* pInfo = reinterpret_cast<CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO*>(wParam);
    if (pInfo == NULL ||
        pInfo->m_nKind != CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::KIND_KEYBOARD)
      return 0;
    OnKeyDown(pInfo->m_nChar, pInfo->m_nRepCnt, pInfo->m_nFlagsOrMessage);
    if (pInfo->m_pbNoEat != NULL) *pInfo->m_pbNoEat = false;
    return 1;
  }
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 0;
    case WM_PRINTCLIENT: {
      CRect rcClient;
      GetClientRect(&rcClient);
      if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) PaintPicker(*pDC, rcClient);
      return 1;
    }
    case WM_SIZE:
    case WM_TIMECHANGE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      RefreshView(true, true, true);
      return lResult;
    }
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
      UpdateMetrics();
      [[fallthrough]];
    case WM_SYSCOLORCHANGE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      HandleSystemChange(message, wParam, lParam);
      RefreshView(true, true, true);
      return lResult;
    }
    case WM_GETDLGCODE:
      if ((GetStyle() & WS_TABSTOP) != 0) return DLGC_WANTALLKEYS;
      break;
    case WM_MOUSEACTIVATE:
      if ((GetStyle() & WS_TABSTOP) == 0) return MA_NOACTIVATE;
      break;
    case WM_KILLFOCUS: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd) && (GetStyle() & WS_TABSTOP) != 0) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_ACTIVATEAPP: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (!wParam && ::IsWindow(m_hWnd)) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_CANCELMODE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      OnCancelMode();
      return lResult;
    }
    case WM_CAPTURECHANGED: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (m_nTrackingState != TS_NONE && ::GetCapture() != m_hWnd) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_TIMER:
      if (wParam == kTimerScroll) {
        if (m_nTrackingState != TS_NONE)
          ScrollMonths(1, false);
        else
          KillTimer(kTimerScroll);
      }
      break;
    case WM_KEYDOWN:
      OnKeyDown(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_MOUSEMOVE:
      HandleMouseMove(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))), UINT(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      if (HandleLeftButton(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))),
                           message != WM_LBUTTONUP, true, UINT(wParam)))
        return 0;
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// Mouse -------------------------------------------------------------------------

bool CExtDatePickerWnd::HandleLeftButton(CPoint pt, bool bDown, bool bLeft, UINT /*nFlags*/) {
  if ((GetStyle() & WS_TABSTOP) != 0 && ::GetFocus() != m_hWnd) SetFocus();
  if (!bLeft || !::IsWindow(m_hWnd)) return false;
  const int nPrevTracking = m_nTrackingState;
  m_nTrackingState = TS_NONE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  const HIT_CODE nHit = HitTest(pt);
  switch (nHit) {
    case DPHT_BUTTON_NONE:
      if (bDown) {
        CExtMouseCaptureSink::SetCapture(m_hWnd);
        m_nTrackingState = TS_BUTTON_NONE;
        RefreshView(false, false, true);
      } else if (nPrevTracking == TS_BUTTON_NONE) {
        ClearSelection(true);
        SendSelectionNotification(true, true);
      }
      return true;
    case DPHT_BUTTON_TODAY:
      if (bDown) {
        CExtMouseCaptureSink::SetCapture(m_hWnd);
        m_nTrackingState = TS_BUTTON_TODAY;
        RefreshView(false, false, true);
      } else if (nPrevTracking == TS_BUTTON_TODAY) {
        SetCurrentMonth(GetToday(), false);
        const COleDateTime dtToday = m_dtCurrent;
        if (EnsureDateVisible(dtToday, false)) SetSelection(dtToday, dtToday, false, false);
        RefreshView(false, false, true);
        SendSelectionNotification(true, true);
      }
      return true;
    case DPHT_MONTH: {
      MONTH_INFO* pMonth = MonthFromPoint(pt);
      if (pMonth == NULL) return true;
      const HIT_CODE nMonthHit = pMonth->HitTest(pt, NULL);
      switch (nMonthHit) {
        case DPHT_SCROLL_PREV:
        case DPHT_SCROLL_NEXT:
          if (bDown) {
            CExtMouseCaptureSink::SetCapture(m_hWnd);
            m_nTrackingState = nMonthHit == DPHT_SCROLL_PREV ? TS_SCROLL_PREV : TS_SCROLL_NEXT;
            ScrollMonths(1, true);
          }
          break;
        case DPHT_CAPTION:
          if (bDown) TrackHeaderPopup(pMonth);
          break;
        case DPHT_DAY: {
          const MONTH_INFO::DATE_INFO* pCell = pMonth->CellFromPoint(pt);
          if (pCell == NULL) break;
          const COleDateTime dt = pCell->m_dt;
          const bool bOutside = dt.GetStatus() != COleDateTime::valid ||
                                dt.GetMonth() != pMonth->m_nMonth ||
                                dt.GetYear() != pMonth->m_nYear;
          if (bOutside && (GetDatePickerStyle() & DPS_SHOW_OUTSIDE_DAYS) == 0) break;
          if (bDown) {
            m_nTrackingState = TS_SELECTING;
            CExtMouseCaptureSink::SetCapture(m_hWnd);
            if (dt.GetStatus() == COleDateTime::valid) SetSelection(dt, dt, false, true);
          }
          if (dt.GetStatus() == COleDateTime::valid && nPrevTracking == TS_SELECTING && !bDown) {
            EnsureDateVisible(dt, false);
            SetSelection(m_dtSelBegin, dt, false, false);
            RefreshView(false, false, true);
            SendSelectionNotification(true, true);
          }
          break;
        }
        default:
          break;
      }
      return true;
    }
    case DPHT_NOWHERE:
      return false;
    case DPHT_SCROLL_PREV:
    case DPHT_SCROLL_NEXT:
    case DPHT_CAPTION:
    case DPHT_DAY_NAMES:
    case DPHT_DAY:
      return true;
  }
  return true;
}

void CExtDatePickerWnd::HandleMouseMove(CPoint pt, UINT /*nFlags*/) {
  const BYTE nOldHover = m_nStateFlags & (STATE_HOVER_NONE | STATE_HOVER_TODAY);
  const HIT_CODE nHit = HitTest(pt);
  if (nHit == DPHT_BUTTON_NONE)
    m_nStateFlags |= STATE_HOVER_NONE;
  else if (nHit == DPHT_BUTTON_TODAY)
    m_nStateFlags |= STATE_HOVER_TODAY;
  else if (nHit != DPHT_MONTH)
    m_nStateFlags &= ~(STATE_HOVER_NONE | STATE_HOVER_TODAY);
  if (nHit == DPHT_MONTH && m_nTrackingState == TS_SELECTING) {
    if (const MONTH_INFO* pMonth = MonthFromPoint(pt)) {
      COleDateTime dt;
      if (pMonth->HitTest(pt, &dt) == DPHT_DAY && dt.GetStatus() == COleDateTime::valid) {
        const bool bInside = dt.GetMonth() == pMonth->m_nMonth && dt.GetYear() == pMonth->m_nYear;
        if (bInside || (GetDatePickerStyle() & DPS_SHOW_OUTSIDE_DAYS) != 0) {
          if ((GetDatePickerStyle() & DPS_MULTIPLE_SELECTION) != 0)
            SetSelection(m_dtSelBegin, dt, false, true);
          else
            SetSelection(dt, dt, false, true);
        }
      }
    }
  }
  const BYTE nNewHover = m_nStateFlags & (STATE_HOVER_NONE | STATE_HOVER_TODAY);
  RefreshView(false, false, nOldHover != nNewHover);
}

// Keyboard -------------------------------------------------------------------------

void CExtDatePickerWnd::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  CWnd* pParent = GetParent();
  bool bInPopup =
      pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
  COleDateTime dtBegin, dtEnd;
  GetSelection(dtBegin, dtEnd);
  const COleDateTime dtNow = COleDateTime::GetCurrentTime();
  if (bInPopup) {
    if (dtBegin.GetStatus() == COleDateTime::null) dtBegin = dtNow;
    if (dtEnd.GetStatus() == COleDateTime::null) dtEnd = dtNow;
  }
  if (dtBegin.GetStatus() == COleDateTime::null && dtEnd.GetStatus() == COleDateTime::null)
    dtBegin = dtEnd = dtNow;
  const bool bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool bAlt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
  const bool bExtend =
      (GetDatePickerStyle() & DPS_MULTIPLE_SELECTION) != 0 && bShift && !bCtrl && !bAlt;
  const HWND hWndParent = pParent != NULL ? pParent->GetSafeHwnd() : NULL;
  switch (nChar) {
    case VK_TAB:
      if ((GetStyle() & WS_TABSTOP) != 0 && hWndParent != NULL)
        ::SendMessageA(hWndParent, WM_NEXTDLGCTL, bShift ? 1 : 0, 0);
      return;
    case VK_RETURN:
      if (m_pExternalSelectionInfo != NULL) {
        m_pExternalSelectionInfo[0] = dtBegin;
        m_pExternalSelectionInfo[1] = dtEnd;
      } else {
        bInPopup = false;
      }
      if (hWndParent != NULL) ::PostMessageA(hWndParent, WM_CANCELMODE, 0, 0);
      break;
    case VK_ESCAPE:
      if (!bInPopup) return;
      if (hWndParent != NULL) ::PostMessageA(hWndParent, WM_CANCELMODE, 0, 0);
      break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const int nDays = nChar == VK_LEFT ? -1 : nChar == VK_UP ? -7 : nChar == VK_RIGHT ? 1 : 7;
      dtEnd += COleDateTimeSpan(nDays, 0, 0, 0);
      if (!bExtend) dtBegin = dtEnd;
      break;
    }
    default:
      return;
  }
  if (dtEnd.GetStatus() != COleDateTime::valid) return;
  SetSelection(dtBegin, dtEnd, false, false);
  EnsureDateVisible(dtEnd, false);
  RefreshView(false, false, true);
  SendSelectionNotification(!bInPopup, true);
}
