// Painting of the month calendar: the picker draws its texts, arrows and day
// cells itself and asks the installed painter for the background, the
// border, the month header bands, the separator and the footer buttons.

#include "classlib/CDC.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtDatePickerWnd.h"

namespace {

const UINT kCentred = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
const UINT kRightAligned = DT_SINGLELINE | DT_RIGHT | DT_VCENTER;

bool IsSameDay(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

}  // namespace

void CExtDatePickerWnd::OnPaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  {
    CExtMemoryDC dc(&dcPaint, &rcClient, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    PaintPicker(dc, rcClient);
  }
  GetBridgePaintManager()->OnPaintSessionComplete(this, 0);
}

void CExtDatePickerWnd::PaintPicker(CDC& dc, const RECT& rcClient) const {
  PaintBackground(dc, rcClient);
  const DWORD dwStyle = GetDatePickerStyle();
  if ((dwStyle & (DPS_BORDER | DPS_BORDER_3D)) == (DPS_BORDER | DPS_BORDER_3D))
    PaintBorder(dc, m_rcContent);
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) m_arrMonths[i]->Paint(dc);
  if (HasFooterButtons() && (dwStyle & DPS_BUTTON_SEPARATOR) != 0) {
    const int nIndent = GetDayGridIndent();
    PaintSeparator(dc, CRect(m_rcMonthArea.left + nIndent, m_rcMonthArea.bottom + 1,
                             m_rcMonthArea.right - nIndent, m_rcMonthArea.bottom + 2));
  }
  CString strText;
  if (!m_rcButtonToday.IsRectEmpty()) {
    const bool bHover = (m_nStateFlags & STATE_HOVER_TODAY) != 0;
    const bool bPushed = m_nTrackingState == TS_BUTTON_TODAY && bHover;
    const bool bHot =
        bHover && (m_nTrackingState == TS_NONE || m_nTrackingState == TS_BUTTON_TODAY);
    GetButtonText(strText, BUTTON_TODAY);
    PaintFooterButton(dc, m_rcButtonToday, BUTTON_TODAY, strText, false, true, bPushed, bHot);
  }
  if (!m_rcButtonNone.IsRectEmpty()) {
    const bool bHover = (m_nStateFlags & STATE_HOVER_NONE) != 0;
    const bool bPushed = m_nTrackingState == TS_BUTTON_NONE && bHover;
    const bool bHot =
        bHover && (m_nTrackingState == TS_NONE || m_nTrackingState == TS_BUTTON_NONE);
    GetButtonText(strText, BUTTON_NONE);
    PaintFooterButton(dc, m_rcButtonNone, BUTTON_NONE, strText, false, true, bPushed, bHot);
  }
}

void CExtDatePickerWnd::PaintBackground(CDC& dc, const RECT& rcClient) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  pThis->GetBridgePaintManager()->DrawDatePickerBackground(dc, rcClient, m_rcContent, pThis, 0);
}

void CExtDatePickerWnd::PaintBorder(CDC& dc, const RECT& rcContent) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  pThis->GetBridgePaintManager()->DrawDatePickerBorder(dc, rcContent, pThis, 0);
}

void CExtDatePickerWnd::PaintSeparator(CDC& dc, const RECT& rc) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  pThis->GetBridgePaintManager()->DrawDatePickerSeparator(dc, rc, pThis, 0);
}

void CExtDatePickerWnd::PaintFooterButton(CDC& dc, const RECT& rc, int nButton,
                                          LPCTSTR lpszText, bool bFlat, bool bDrawBorder,
                                          bool bPushed, bool bHover) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  pThis->GetBridgePaintManager()->DrawDatePickerButton(dc, rc, nButton, lpszText, bFlat,
                                                       bDrawBorder, bPushed, bHover, pThis, 0);
}

void CExtDatePickerWnd::PaintHeaderBackground(int nColumn, int nRow, CDC& dc, int nYear,
                                              int nMonth, const RECT& rcHeader,
                                              const RECT& rcHeaderInner, const RECT& rcCaption,
                                              const RECT& rcScrollPrev,
                                              const RECT& rcScrollNext) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  // The painter's operation takes the row first.
  pThis->GetBridgePaintManager()->DrawDatePickerHeaderBackground(
      nRow, nColumn, dc, nYear, nMonth, rcHeader, rcHeaderInner, rcCaption, rcScrollPrev,
      rcScrollNext, pThis, 0);
}

void CExtDatePickerWnd::PaintMonthHeader(int nColumn, int nRow, CDC& dc, int nYear, int nMonth,
                                         const RECT& rcHeader, const RECT& rcHeaderInner,
                                         const RECT& rcCaption, const RECT& rcScrollPrev,
                                         const RECT& rcScrollNext) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  CExtPaintManager* pPM = pThis->GetBridgePaintManager();
  if ((GetDatePickerStyle() & DPS_NO_HEADER_BACKGROUND) == 0)
    PaintHeaderBackground(nColumn, nRow, dc, nYear, nMonth, rcHeader, rcHeaderInner, rcCaption,
                          rcScrollPrev, rcScrollNext);
  CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
  {
    CString strMonth, strCaption;
    GetMonthName(strMonth, nMonth, false);
    strCaption.Format("%s %d", LPCSTR(strMonth), nYear);
    CExtDcTextColorScope color(dc.GetSafeHdc(), pPM->ColorByIndex(COLOR_BTNTEXT, pThis));
    CExtDcSelectScope font(dc.GetSafeHdc(), GetMonthCaptionFont(nYear, nMonth));
    CRect rc(rcCaption);
    dc.DrawText(strCaption, &rc, kCentred);
  }
  const bool bRTL = GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CExtDcSelectScope font(dc.GetSafeHdc(), pPM->m_FontMarlett.GetSafeHandle());
  if (nRow == 0 && nColumn == 0) {
    const bool bAtStart = nYear == 100 && nMonth == 1;
    CExtDcTextColorScope color(dc.GetSafeHdc(),
                               pPM->ColorByIndex(bAtStart ? COLOR_BTNSHADOW : COLOR_BTNTEXT, pThis));
    CRect rc(rcScrollPrev);
    dc.DrawText(bRTL ? "4" : "3", 1, &rc, kCentred);
  }
  if (nRow == 0 && nColumn == m_sizeMonthGridCurrent.cx - 1) {
    bool bAtEnd = false;
    if (!m_arrMonths.IsEmpty()) {
      const MONTH_INFO* pLast = m_arrMonths[m_arrMonths.GetSize() - 1];
      bAtEnd = pLast->m_nYear == 9999 && pLast->m_nMonth == 12;
    }
    CExtDcTextColorScope color(dc.GetSafeHdc(),
                               pPM->ColorByIndex(bAtEnd ? COLOR_BTNSHADOW : COLOR_BTNTEXT, pThis));
    CRect rc(rcScrollNext);
    dc.DrawText(bRTL ? "3" : "4", 1, &rc, kCentred);
  }
}

void CExtDatePickerWnd::PaintDayNames(int /*nYear*/, int /*nMonth*/, CDC& dc,
                                      const RECT& rcRow) const {
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  CExtPaintManager* pPM = pThis->GetBridgePaintManager();
  CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope color(dc.GetSafeHdc(), pPM->ColorByIndex(COLOR_BTNTEXT, pThis));
  CExtDcSelectScope font(dc.GetSafeHdc(), GetDayNamesFont());
  const CSize sizeCell = GetDayCellSize();
  const int nFirst = GetFirstDayOfWeek();
  CString strName;
  for (int c = 0; c < 7; ++c) {
    const int nDay = (c + nFirst) % 7 + 1;
    GetDayName(strName, nDay, true);
    CRect rc(rcRow.left + c * sizeCell.cx, rcRow.top, rcRow.left + (c + 1) * sizeCell.cx - 2,
             rcRow.top + sizeCell.cy);
    rc.OffsetRect(0, -1);
    dc.DrawText(strName, &rc, kRightAligned);
  }
  dc.FillSolidRect(CRect(rcRow.left, rcRow.bottom - 2, rcRow.right, rcRow.bottom - 1),
                   ::GetSysColor(COLOR_BTNSHADOW));
}

void CExtDatePickerWnd::PaintDayCell(CDC& dc, bool bShowOutside, bool bMarkToday, bool bOutside,
                                     bool bToday, const RECT& rcCell, const COleDateTime& dt,
                                     bool bSelected) const {
  if (bOutside && !bShowOutside) return;
  auto* pThis = const_cast<CExtDatePickerWnd*>(this);
  CExtPaintManager* pPM = pThis->GetBridgePaintManager();
  // Other months' days: the shadow, darkened where it does not read on the month area.
  const COLORREF clrText =
      bOutside && !bSelected
          ? CExtColorContrast::ReadableInk(::GetSysColor(COLOR_BTNSHADOW),
                                          pPM->ColorByIndex(COLOR_WINDOW, pThis))
          : pPM->ColorByIndex(COLOR_BTNTEXT, pThis);
  if (bSelected) dc.FillSolidRect(&rcCell, pPM->ColorByIndex(1001, pThis));
  {
    CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope color(dc.GetSafeHdc(), clrText);
    CExtDcSelectScope font(dc.GetSafeHdc(), GetDayCellFont(dt));
    CString strDay;
    strDay.Format("%d", dt.GetDay());
    CRect rc(rcCell);
    rc.right -= 2;
    dc.DrawText(strDay, &rc, kRightAligned);
  }
  PaintTodayMarker(dc, bShowOutside, bMarkToday, bOutside, bToday, rcCell, dt, bSelected);
}

void CExtDatePickerWnd::PaintTodayMarker(CDC& dc, bool /*bShowOutside*/, bool bMarkToday,
                                         bool /*bOutside*/, bool bToday, const RECT& rcCell,
                                         const COleDateTime& /*dt*/, bool /*bSelected*/) const {
  if (!bMarkToday || !bToday) return;
  const COLORREF clr = dc.GetNearestColor(RGB(128, 0, 0));
  dc.Draw3dRect(&rcCell, clr, clr);
}

void CExtDatePickerWnd::MONTH_INFO::Paint(CDC& dc) const {
  const CExtDatePickerWnd& picker = *m_pPicker;
  picker.PaintMonthHeader(m_nColumn, m_nRow, dc, m_nYear, m_nMonth, m_rcHeader, m_rcHeaderInner,
                          m_rcCaption, m_rcScrollPrev, m_rcScrollNext);
  picker.PaintDayNames(m_nYear, m_nMonth, dc, m_rcDayNames);
  const DWORD dwStyle = picker.GetDatePickerStyle();
  const bool bShowOutside = (dwStyle & DPS_SHOW_OUTSIDE_DAYS) != 0;
  const bool bMarkToday = (dwStyle & DPS_MARK_TODAY) != 0;
  for (const DATE_INFO& cell : m_arrDays) cell.Paint(dc, bShowOutside, bMarkToday);
}

void CExtDatePickerWnd::MONTH_INFO::DATE_INFO::Paint(CDC& dc, bool bShowOutside,
                                                     bool bMarkToday) const {
  if (m_dt.GetStatus() == COleDateTime::null) return;
  const bool bOutside = m_dt.GetMonth() != m_pMonth->m_nMonth;
  const bool bSelected = m_pPicker->IsDateSelected(m_dt);
  const bool bToday = IsSameDay(m_dt, m_pPicker->GetToday());
  m_pPicker->PaintDayCell(dc, bShowOutside, bMarkToday, bOutside, bToday, m_rcCell, m_dt,
                          bSelected);
}
