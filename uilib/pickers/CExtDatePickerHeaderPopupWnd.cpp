// The month list of the calendar, and the calendar's modal loop that runs it.

#include "uilib/pickers/CExtDatePickerHeaderPopupWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

IMPLEMENT_DYNAMIC(CExtDatePickerHeaderPopupWnd, CWnd)

namespace {

const int kFirstYear = 100;
const int kLastYear = 9999;

bool IsYearInRange(int nYear) { return nYear >= kFirstYear && nYear <= kLastYear; }

}  // namespace

CExtDatePickerHeaderPopupWnd::CExtDatePickerHeaderPopupWnd(CExtDatePickerWnd* pPicker,
                                                           bool bShadow)
    : m_nWidth(0),
      m_nHeight(0),
      m_nItemWidth(0),
      m_nItemHeight(0),
      m_nDisplayedMonth(0),
      m_nDisplayedYear(0),
      m_nSelectedMonth(0),
      m_nSelectedYear(0),
      m_nItemCount(7),
      m_pPicker(pPicker),
      m_nFlags(bShadow ? FLAG_SHADOW : 0),
      m_nTimerBackPeriod(0),
      m_nTimerOnPeriod(0) {
  MeasureItems();
}

CExtDatePickerHeaderPopupWnd::~CExtDatePickerHeaderPopupWnd() {}

int CExtDatePickerHeaderPopupWnd::GetPaintedShadowSize() const {
  return (m_nFlags & FLAG_SHADOW) != 0 && !m_ShadowLayered.IsLayeredShadowAvailable()
             ? SHADOW_SIZE
             : 0;
}

void CExtDatePickerHeaderPopupWnd::MeasureItems() {
  CWindowDC dc(NULL);
  CExtDcSelectScope font(dc.GetSafeHdc(), m_pPicker->GetHeaderPopupFont());
  CSize sizeMax(0, 0);
  CString strMonth;
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    m_pPicker->GetMonthName(strMonth, nMonth, false);
    strMonth += " 0000";
    CRect rc(0, 0, 0, 0);
    dc.DrawText(strMonth, &rc, DT_CALCRECT | DT_SINGLELINE);
    sizeMax.cx = std::max(sizeMax.cx, LONG(rc.Width()));
    sizeMax.cy = std::max(sizeMax.cy, LONG(rc.Height()));
  }
  const int s = GetPaintedShadowSize();
  m_nItemWidth = sizeMax.cx + 24;
  m_nItemHeight = sizeMax.cy + 2;
  m_nWidth = m_nItemWidth + s + 1;
  m_nHeight = m_nItemCount * m_nItemHeight + s + 2;
}

CSize CExtDatePickerHeaderPopupWnd::GetPlacementSize(bool bWithoutShadow) const {
  const int s = bWithoutShadow ? GetPaintedShadowSize() : 0;
  return CSize(m_nWidth - s, m_nHeight - s);
}

void CExtDatePickerHeaderPopupWnd::SetDisplayedMonth(int nMonth, int nYear) {
  if (nMonth >= 1 && nMonth <= 12) m_nDisplayedMonth = nMonth;
  if (IsYearInRange(nYear)) m_nDisplayedYear = nYear;
}

bool CExtDatePickerHeaderPopupWnd::GetSelectedMonth(int& nMonth, int& nYear) const {
  if (m_nSelectedMonth == 0 || m_nSelectedYear == 0) return false;
  nMonth = m_nSelectedMonth;
  nYear = m_nSelectedYear;
  return true;
}

int CExtDatePickerHeaderPopupWnd::ItemFromPoint(int x, int y) const {
  if (x < 0 || x >= m_nItemWidth || y < 0 || m_nItemHeight <= 0) return -1;
  const int i = y / m_nItemHeight;
  return i < m_nItemCount ? i : -1;
}

void CExtDatePickerHeaderPopupWnd::ItemMonth(int i, int& nMonth, int& nYear) const {
  const int nIndex = m_nDisplayedYear * 12 + m_nDisplayedMonth - 1 - m_nItemCount / 2 + i;
  nYear = nIndex / 12;
  nMonth = nIndex % 12 + 1;
}

bool CExtDatePickerHeaderPopupWnd::CreateOverHeader(const RECT& rcHeaderScreen) {
  const CRect rcHeader(rcHeaderScreen);
  const CSize size = GetPlacementSize(true);
  const CPoint ptCentre = rcHeader.CenterPoint();
  const char* lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW));
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, "", WS_POPUP,
                  ptCentre.x - size.cx / 2, ptCentre.y - size.cy / 2, m_nWidth, m_nHeight,
                  m_pPicker->GetSafeHwnd(), NULL, NULL) != FALSE;
}

BOOL CExtDatePickerHeaderPopupWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.cx = m_nWidth;
  cs.cy = m_nHeight;
  return CWnd::PreCreateWindow(cs);
}

void CExtDatePickerHeaderPopupWnd::PostNcDestroy() {
  CWnd::PostNcDestroy();
  delete this;
}

// Scrolling ------------------------------------------------------------------

void CExtDatePickerHeaderPopupWnd::RunScrollTimer(UINT_PTR nIDEvent, int nPeriod) {
  const BYTE nFlag = nIDEvent == ID_TIMER_SCROLL_BACK ? FLAG_TIMER_BACK : FLAG_TIMER_ON;
  int& nRunning = nIDEvent == ID_TIMER_SCROLL_BACK ? m_nTimerBackPeriod : m_nTimerOnPeriod;
  if ((m_nFlags & nFlag) != 0 && nRunning == nPeriod) return;
  if ((m_nFlags & nFlag) != 0) KillTimer(nIDEvent);
  SetTimer(nIDEvent, UINT(nPeriod), NULL);
  m_nFlags |= nFlag;
  nRunning = nPeriod;
}

void CExtDatePickerHeaderPopupWnd::StopScrollTimers() {
  if ((m_nFlags & FLAG_TIMER_ON) != 0) KillTimer(ID_TIMER_SCROLL_ON);
  if ((m_nFlags & FLAG_TIMER_BACK) != 0) KillTimer(ID_TIMER_SCROLL_BACK);
  m_nFlags &= ~(FLAG_TIMER_BACK | FLAG_TIMER_ON);
}

void CExtDatePickerHeaderPopupWnd::TrackHover() {
  POINT pt;
  if (!::GetCursorPos(&pt)) return;
  ScreenToClient(&pt);
  const int s = GetPaintedShadowSize();
  if (0 < pt.y && pt.y < m_nHeight) StopScrollTimers();
  m_nSelectedMonth = m_nSelectedYear = 0;
  const int i = ItemFromPoint(pt.x, pt.y);
  if (i >= 0) {
    int nMonth, nYear;
    ItemMonth(i, nMonth, nYear);
    if (IsYearInRange(nYear)) {
      m_nSelectedMonth = nMonth;
      m_nSelectedYear = nYear;
    }
  } else if (pt.y < 0) {
    RunScrollTimer(ID_TIMER_SCROLL_BACK, CalcAutoScrollPeriod(-pt.y));
  } else if (pt.y >= m_nHeight - s && pt.y > 0) {
    RunScrollTimer(ID_TIMER_SCROLL_ON, CalcAutoScrollPeriod(pt.y - (m_nHeight - s)));
  }
  Invalidate(FALSE);
}

void CExtDatePickerHeaderPopupWnd::OnScrollTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == ID_TIMER_SCROLL_BACK) {
    if (m_nDisplayedMonth > 1) {
      --m_nDisplayedMonth;
    } else if (m_nDisplayedYear > kFirstYear) {
      m_nDisplayedMonth = 12;
      --m_nDisplayedYear;
    }
  } else {
    if (m_nDisplayedMonth < 12) {
      ++m_nDisplayedMonth;
    } else if (m_nDisplayedYear < kLastYear) {
      m_nDisplayedMonth = 1;
      ++m_nDisplayedYear;
    }
  }
  Invalidate(FALSE);
}

// Messages -------------------------------------------------------------------

LRESULT CExtDatePickerHeaderPopupWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtDatePickerHeaderPopupWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if ((m_nFlags & FLAG_SHADOW) != 0 && m_ShadowLayered.IsLayeredShadowAvailable())
        m_ShadowLayered.Create(m_hWnd, SHADOW_SIZE);
      break;
    case WM_MOUSEACTIVATE:
      return (GetStyle() & WS_TABSTOP) != 0 ? MA_ACTIVATE : MA_NOACTIVATE;
    case WM_NCCALCSIZE: {
      RECT* prc = reinterpret_cast<RECT*>(lParam);
      if (prc != NULL) {
        const int s = GetPaintedShadowSize();
        prc->left += 1;
        prc->top += 1;
        prc->right -= 1 + s;
        prc->bottom -= 1 + s;
      }
      return 0;
    }
    case WM_NCPAINT:
      OnNcPaint();
      return 0;
    case WM_ERASEBKGND:
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_TIMER:
      if (wParam == ID_TIMER_SCROLL_BACK || wParam == ID_TIMER_SCROLL_ON) {
        OnScrollTimer(wParam);
        return 0;
      }
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CExtDatePickerHeaderPopupWnd::OnNcPaint() {
  CWindowDC dc(this);
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  dc.ExcludeClipRect(&rcClient);
  CRect rcFrame(rcClient);
  rcFrame.InflateRect(1, 1);
  if ((m_nFlags & FLAG_SHADOW) != 0 && !m_ShadowLayered.IsLayeredShadowAvailable()) {
    const CRect rcEmpty(0, 0, 0, 0);
    m_ShadowPainter.Paint(m_pPicker->GetBridgePaintManager(), dc, rcFrame, rcEmpty, rcEmpty,
                          SHADOW_SIZE, 75, 100, true, true, false, NULL, NULL);
  }
  dc.FillSolidRect(&rcFrame, RGB(0, 0, 0));
}

void CExtDatePickerHeaderPopupWnd::OnPaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  {
    CExtMemoryDC dc(&dcPaint, &rcClient,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    PaintList(dc, rcClient);
  }
  m_pPicker->GetBridgePaintManager()->OnPaintSessionComplete(this, 0);
}

void CExtDatePickerHeaderPopupWnd::PaintList(CDC& dc, const RECT& rcClientIn) {
  const CRect rcClient(rcClientIn);
  CExtPaintManager* pPM = m_pPicker->GetBridgePaintManager();
  dc.FillSolidRect(&rcClient, pPM->ColorByIndex(COLOR_WINDOW, this));
  CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcSelectScope font(dc.GetSafeHdc(), m_pPicker->GetHeaderPopupFont());
  const COLORREF clrText = pPM->ColorByIndex(COLOR_BTNTEXT, this);
  CString strMonth, strItem;
  for (int i = 0; i < m_nItemCount; ++i) {
    int nMonth, nYear;
    ItemMonth(i, nMonth, nYear);
    if (!IsYearInRange(nYear)) continue;
    m_pPicker->GetMonthName(strMonth, nMonth, false);
    strItem.Format("%s %d", LPCSTR(strMonth), nYear);
    CRect rcItem(0, i * m_nItemHeight, m_nItemWidth, (i + 1) * m_nItemHeight);
    rcItem.OffsetRect(rcClient.left, rcClient.top - 1);
    const bool bSelected = nMonth == m_nSelectedMonth && nYear == m_nSelectedYear;
    if (bSelected) dc.FillSolidRect(&rcItem, RGB(0, 0, 0));
    CExtDcTextColorScope color(dc.GetSafeHdc(), bSelected ? RGB(255, 255, 255) : clrText);
    dc.DrawText(strItem, &rcItem, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  }
}

// The calendar's loop ---------------------------------------------------------

void CExtDatePickerWnd::TrackHeaderPopup(MONTH_INFO* pMonth) {
  if (pMonth == NULL || GetSafeHwnd() == NULL) return;
  const int nClickedRow = pMonth->m_nRow, nClickedColumn = pMonth->m_nColumn;
  const int nClickedMonth = pMonth->m_nMonth, nClickedYear = pMonth->m_nYear;
  CRect rcHeader = pMonth->GetHeaderRect();
  ClientToScreen(&rcHeader);

  auto* pList = new CExtDatePickerHeaderPopupWnd(
      this, (GetDatePickerStyle() & DPS_HEADER_POPUP_SHADOW) != 0);
  if (!AfxCreateOrDelete(pList, [&] { return pList->CreateOverHeader(rcHeader); })) return;
  const HWND hWndList = pList->m_hWnd;
  pList->SetDisplayedMonth(nClickedMonth, nClickedYear);
  pList->SetWindowPos(NULL, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);

  // Inside a popup menu the picker is a child of the menu and the menu's
  // tracking goes on around the list.
  // WS_TABSTOP is not looked at: a picker that takes the focus is no less inside the menu's tracking.
  CWnd* pParent = GetParent();
  const DWORD dwStyle = GetStyle();
  const bool bInMenu = (dwStyle & WS_CHILD) != 0 && (dwStyle & WS_POPUP) == 0 &&
                       pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
  bool bAccepted = false;
  CExtModalLoop loop;
  loop.m_hWndCapture = hWndList;
  loop.m_fnTracking = [&] {
    if ((::GetKeyState(VK_LBUTTON) & 0x8000) == 0 || (::GetKeyState(VK_MBUTTON) & 0x8000) != 0 ||
        (::GetKeyState(VK_RBUTTON) & 0x8000) != 0)
      return false;
    return bInMenu || !CExtPopupMenuWnd::IsMenuTracking();
  };
  loop.m_fnFilter = [&](const MSG& msg) {
    switch (msg.message) {
      case WM_MOUSEMOVE:
        if (::IsWindow(hWndList)) pList->TrackHover();
        return CExtModalLoop::VERDICT_PUMP;
      case WM_LBUTTONUP:
        bAccepted = true;
        return CExtModalLoop::VERDICT_END_KEEP;
      case WM_CONTEXTMENU:
      case WM_SYSCOLORCHANGE:
      case WM_SETTINGCHANGE:
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
        return CExtModalLoop::VERDICT_END_KEEP;
      case WM_CAPTURECHANGED:
        return msg.hwnd != hWndList ? CExtModalLoop::VERDICT_END_KEEP
                                    : CExtModalLoop::VERDICT_PUMP;
      default:
        break;
    }
    if ((msg.message >= WM_LBUTTONDOWN && msg.message <= 0x20A) ||
        (msg.message >= WM_NCLBUTTONDOWN && msg.message <= WM_NCMBUTTONDBLCLK) ||
        (msg.message >= WM_KEYFIRST && msg.message <= 0x108))
      return CExtModalLoop::VERDICT_END_KEEP;
    return CExtModalLoop::VERDICT_PUMP;
  };
  // A quit request closes the list with the calendar unchanged.
  loop.m_fnCancel = [&] { bAccepted = false; };
  // The list goes whatever ends the loop, an exception included.
  struct ListCloser {
    HWND hWnd;
    ~ListCloser() {
      if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    }
  } closer{hWndList};
  loop.Run();

  if (!::IsWindow(hWndList)) return;
  if (::GetCapture() == hWndList) ::ReleaseCapture();
  if (!bAccepted || !::IsWindow(m_hWnd)) return;
  pList->TrackHover();
  int nMonth = 0, nYear = 0;
  if (!pList->GetSelectedMonth(nMonth, nYear)) return;
  // The chosen month takes the clicked month's place in the grid.
  int nFirst = nYear * 12 + nMonth - 1 -
               (nClickedRow * int(m_sizeMonthGridCurrent.cx) + nClickedColumn);
  // Chosen early months in a later place of the grid keep the grid within
  // the range instead of doing nothing.
  nFirst = std::max(nFirst, kFirstYear * 12);
  SetCurrentMonth(nFirst / 12, nFirst % 12 + 1, 1, true);
}
