// The month calendar's model: locale texts, metrics, the picker's layout,
// the months of the grid with their day cells, and hit testing. Nothing
// here needs the picker's window; RecalcLayout only passes it the window's
// client rectangle.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtDatePickerWnd.h"

namespace {

const UINT kMeasureFormat = DT_CALCRECT | DT_SINGLELINE;

const int kLastYear = 9999;
const int kFirstYear = 100;

CSize MeasureText(CDC& dc, const CString& str) {
  CRect rc(0, 0, 0, 0);
  if (!str.IsEmpty()) dc.DrawText(str, &rc, kMeasureFormat);
  return rc.Size();
}

void Grow(CSize& size, const CSize& by) {
  size.cx = std::max(size.cx, by.cx);
  size.cy = std::max(size.cy, by.cy);
}

// Months counted from year 0 and back.
int MonthIndex(int nYear, int nMonth) { return nYear * 12 + nMonth - 1; }
int YearOfIndex(int nIndex) { return nIndex / 12; }
int MonthOfIndex(int nIndex) { return nIndex % 12 + 1; }

}  // namespace

// Locale texts -------------------------------------------------------------------

UINT CExtDatePickerWnd::g_nCodePageOverride = 0;

CString CExtDatePickerWnd::FirstCharacter(LPCSTR lpszText, UINT nCodePage) {
  if (lpszText == NULL || lpszText[0] == '\0') return CString();
  const UINT nCP = nCodePage != 0 ? nCodePage : ::GetACP();
  const bool bLead = ::IsDBCSLeadByteEx(nCP, BYTE(lpszText[0])) != FALSE;
  // A lead byte without its trail byte would be half a character.
  if (bLead && lpszText[1] != '\0') return CString(lpszText, 2);
  if (bLead) return CString();
  return CString(lpszText, 1);
}

int CExtDatePickerWnd::GetFirstDayOfWeek() const {
  char szBuffer[24] = {};
  g_ResourceManager->QueryLocaleInfo(LOCALE_IFIRSTDAYOFWEEK, szBuffer, int(sizeof(szBuffer)));
  szBuffer[sizeof(szBuffer) - 1] = '\0';
  return atoi(szBuffer);
}

void CExtDatePickerWnd::GetDayName(CString& strOut, int nDay, bool bUpper) const {
  strOut.Empty();
  if (nDay < 1 || nDay > 7) return;
  char szBuffer[100] = {};
  g_ResourceManager->QueryLocaleInfo(LCTYPE(LOCALE_SABBREVDAYNAME1 + nDay - 1), szBuffer,
                                     int(sizeof(szBuffer)));
  szBuffer[sizeof(szBuffer) - 1] = '\0';
  CString strName(szBuffer);
  if (bUpper) strName.MakeUpper();
  // The whole first character: a double-byte name keeps its trail byte.
  strOut = FirstCharacter(strName, g_nCodePageOverride);
}

void CExtDatePickerWnd::GetMonthName(CString& strOut, int nMonth, bool bUpper) const {
  strOut.Empty();
  if (nMonth < 1 || nMonth > 12) return;
  char szBuffer[200] = {};
  g_ResourceManager->QueryLocaleInfo(LCTYPE(LOCALE_SMONTHNAME1 + nMonth - 1), szBuffer,
                                     int(sizeof(szBuffer)));
  szBuffer[sizeof(szBuffer) - 1] = '\0';
  strOut = szBuffer;
  if (bUpper) strOut.MakeUpper();
}

void CExtDatePickerWnd::GetButtonText(CString& strOut, int nButton) const {
  strOut.Empty();
  UINT nStringId = 0;
  LPCSTR lpszEnglish = NULL;
  switch (nButton) {
    case BUTTON_NONE:
      nStringId = IDS_EXT_DATEPICKER_NONE;
      lpszEnglish = "None";
      break;
    case BUTTON_TODAY:
      nStringId = IDS_EXT_DATEPICKER_TODAY;
      lpszEnglish = "Today";
      break;
    default:
      return;
  }
  if (!g_ResourceManager->LoadStringById(strOut, nStringId)) strOut = lpszEnglish;
}

COleDateTime CExtDatePickerWnd::GetToday() const { return COleDateTime::GetCurrentTime(); }

// Calendar arithmetic ---------------------------------------------------------------

int CExtDatePickerWnd::ShiftedYear(int nYear) {
  // Early years move by 400 rather than 28: the calendar repeats exactly
  // after 400 years, while 28 years later a century year (100, not leap)
  // lands on a leap year (128).
  if (nYear <= kFirstYear) return nYear + 400;
  if (nYear >= kLastYear) return nYear - 28;
  return nYear;
}

bool CExtDatePickerWnd::GridRunsPastEnd(int nYear, int nMonth) const {
  const int nCount = std::max(1, int(m_sizeMonthGridCurrent.cx * m_sizeMonthGridCurrent.cy));
  return MonthIndex(nYear, nMonth) + nCount - 1 > MonthIndex(kLastYear, 12);
}

// Metrics --------------------------------------------------------------------------

CRect CExtDatePickerWnd::GetBorderSizes() const {
  const int n = (GetDatePickerStyle() & DPS_BORDER) != 0 ? 4 : 0;
  return CRect(n, n, n, n);
}

HFONT CExtDatePickerWnd::GetHeaderPopupFont() const {
  CExtPaintManager* pPM = const_cast<CExtDatePickerWnd*>(this)->GetBridgePaintManager();
  return HFONT(((GetDatePickerStyle() & DPS_BOLD_HEADER_POPUP) != 0 ? pPM->m_FontBold
                                                                   : pPM->m_FontNormal)
                   .GetSafeHandle());
}

HFONT CExtDatePickerWnd::GetDayCellFont(const COleDateTime& /*dt*/) const {
  CExtPaintManager* pPM = const_cast<CExtDatePickerWnd*>(this)->GetBridgePaintManager();
  return HFONT(((GetDatePickerStyle() & DPS_BOLD_DAYS) != 0 ? pPM->m_FontBold
                                                           : pPM->m_FontNormal)
                   .GetSafeHandle());
}

HFONT CExtDatePickerWnd::GetMonthCaptionFont(int /*nYear*/, int /*nMonth*/) const {
  CExtPaintManager* pPM = const_cast<CExtDatePickerWnd*>(this)->GetBridgePaintManager();
  return HFONT(((GetDatePickerStyle() & DPS_BOLD_CAPTION) != 0 ? pPM->m_FontBold
                                                              : pPM->m_FontNormal)
                   .GetSafeHandle());
}

HFONT CExtDatePickerWnd::GetDayNamesFont() const {
  CExtPaintManager* pPM = const_cast<CExtDatePickerWnd*>(this)->GetBridgePaintManager();
  return HFONT(((GetDatePickerStyle() & DPS_BOLD_DAY_NAMES) != 0 ? pPM->m_FontBold
                                                                : pPM->m_FontNormal)
                   .GetSafeHandle());
}

int CExtDatePickerWnd::GetDayGridIndent() const { return m_nDayGridIndent; }
CSize CExtDatePickerWnd::GetDayCellSize() const { return m_sizeDayCell; }
CSize CExtDatePickerWnd::GetPushButtonSize() const { return m_sizePushButton; }
CSize CExtDatePickerWnd::GetScrollArrowSize() const { return m_sizeScrollArrow; }
int CExtDatePickerWnd::GetMonthHeaderHeight() const { return m_nMonthHeaderHeight; }
int CExtDatePickerWnd::GetDayNamesHeight() const { return m_nDayNamesHeight; }
int CExtDatePickerWnd::GetButtonAreaHeight() const { return m_nButtonAreaHeight; }
CSize CExtDatePickerWnd::GetMonthSize() const { return m_sizeMonth; }

void CExtDatePickerWnd::MeasureMetrics(CDC& dc, SIZE* pMonth, SIZE* pDayCell,
                                       SIZE* pPushButton, SIZE* pScrollArrow,
                                       int* pHeaderHeight, int* pButtonAreaHeight,
                                       int* pDayNamesHeight, int* pDayGridIndent) const {
  CExtPaintManager* pPM = const_cast<CExtDatePickerWnd*>(this)->GetBridgePaintManager();
  const DWORD dwBold =
      DPS_BOLD_CAPTION | DPS_BOLD_HEADER_POPUP | DPS_BOLD_DAY_NAMES | DPS_BOLD_DAYS;
  const HFONT hFont = HFONT(((GetDatePickerStyle() & dwBold) != 0 ? pPM->m_FontBold
                                                                  : pPM->m_FontNormal)
                                .GetSafeHandle());
  const int nIndent = 11;
  CSize sizeDayName(10, 10), sizeCell(17, 15), sizePush(47, 18), sizeArrow(16, 16),
      sizeCaption(10, 10);
  {
    CExtDcSelectScope font(dc.GetSafeHdc(), hFont);
    CString str;
    for (int nDay = 1; nDay <= 7; ++nDay) {
      GetDayName(str, nDay, true);
      Grow(sizeDayName, MeasureText(dc, str) + CSize(2, 2));
    }
    for (int n = 1; n <= 31; ++n) {
      str.Format("%02d", n);
      Grow(sizeCell, MeasureText(dc, str) + CSize(2, 2));
    }
    sizeCell.cx = sizeDayName.cx = std::max(sizeCell.cx, sizeDayName.cx);
    for (int nButton : {BUTTON_TODAY, BUTTON_NONE}) {
      GetButtonText(str, nButton);
      Grow(sizePush, MeasureText(dc, str) + CSize(10, 6));
    }
  }
  {
    CExtDcSelectScope font(dc.GetSafeHdc(), pPM->m_FontMarlett.GetSafeHandle());
    Grow(sizeArrow, MeasureText(dc, CString("3")));
    Grow(sizeArrow, MeasureText(dc, CString("4")));
  }
  {
    CExtDcSelectScope font(dc.GetSafeHdc(), GetHeaderPopupFont());
    CString str;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
      GetMonthName(str, nMonth, false);
      Grow(sizeCaption, MeasureText(dc, str + " 0000"));
    }
  }
  const int nHeaderHeight = std::max({sizeCaption.cy, sizeArrow.cy + 2, LONG(18)});
  const int nCaptionWidth =
      std::max(sizeCaption.cx + 2 * sizeArrow.cx + 4, 7 * sizeDayName.cx);
  const int nDayNamesHeight = std::max(int(sizeDayName.cy + 2), 16);
  const int nButtonAreaHeight = std::max(int(sizePush.cy + 10), 30);
  const int nMonthWidth =
      std::max(int(std::max({7 * sizeCell.cx, sizeDayName.cx, LONG(nCaptionWidth)}) +
                   2 * nIndent),
               143);
  const int nMonthHeight =
      std::max(int(nHeaderHeight + 6 * sizeCell.cy + nDayNamesHeight), 125);
  if (pMonth != NULL) *pMonth = CSize(nMonthWidth, nMonthHeight);
  if (pDayCell != NULL) *pDayCell = sizeCell;
  if (pPushButton != NULL) *pPushButton = sizePush;
  if (pScrollArrow != NULL) *pScrollArrow = sizeArrow;
  if (pHeaderHeight != NULL) *pHeaderHeight = nHeaderHeight;
  if (pButtonAreaHeight != NULL) *pButtonAreaHeight = nButtonAreaHeight;
  if (pDayNamesHeight != NULL) *pDayNamesHeight = nDayNamesHeight;
  if (pDayGridIndent != NULL) *pDayGridIndent = nIndent;
}

void CExtDatePickerWnd::UpdateMetrics() {
  CWindowDC dc(NULL);
  MeasureMetrics(dc, &m_sizeMonth, &m_sizeDayCell, &m_sizePushButton, &m_sizeScrollArrow,
                 &m_nMonthHeaderHeight, &m_nButtonAreaHeight, &m_nDayNamesHeight,
                 &m_nDayGridIndent);
}

bool CExtDatePickerWnd::HasFooterButtons() const {
  return (GetDatePickerStyle() & (DPS_BUTTON_TODAY | DPS_BUTTON_NONE)) != 0;
}

SIZE* CExtDatePickerWnd::CalcSizeForGrid(SIZE* pSize, const SIZE& sizeGrid) {
  if (pSize == NULL) return NULL;
  // A host sizes its popup before the picker's window exists.
  if (GetSafeHwnd() == NULL) UpdateMetrics();
  const CRect rcBorders = GetBorderSizes();
  const CSize sizeMonth = GetMonthSize();
  pSize->cx = sizeGrid.cx * sizeMonth.cx + rcBorders.left + rcBorders.right;
  pSize->cy = sizeGrid.cy * sizeMonth.cy + rcBorders.top + rcBorders.bottom;
  if (HasFooterButtons()) pSize->cy += GetButtonAreaHeight();
  return pSize;
}

// Grid limits ---------------------------------------------------------------------

void CExtDatePickerWnd::GetMonthGridLimits(SIZE* pMin, SIZE* pMax, SIZE* pCurrent) const {
  if (pMin != NULL) *pMin = m_sizeMonthGridMin;
  if (pMax != NULL) *pMax = m_sizeMonthGridMax;
  if (pCurrent != NULL) *pCurrent = m_sizeMonthGridCurrent;
}

void CExtDatePickerWnd::SetMonthGridLimits(int nMinAcross, int nMinDown, int nMaxAcross,
                                           int nMaxDown, bool bRedraw) {
  if (nMinAcross != 0 || nMinDown != 0)
    m_sizeMonthGridMin = CSize(std::max(nMinAcross, 1), std::max(nMinDown, 1));
  if (nMaxAcross != 0 || nMaxDown != 0)
    m_sizeMonthGridMax = CSize(std::max(nMaxAcross, 1), std::max(nMaxDown, 1));
  // A kept maximum is raised too: the maximum never stays below the minimum.
  m_sizeMonthGridMax.cx = std::max(m_sizeMonthGridMax.cx, m_sizeMonthGridMin.cx);
  m_sizeMonthGridMax.cy = std::max(m_sizeMonthGridMax.cy, m_sizeMonthGridMin.cy);
  if (GetSafeHwnd() != NULL) RefreshView(true, true, bRedraw);
}

// Layout -----------------------------------------------------------------------------

void CExtDatePickerWnd::CalcLayout(const RECT& rcClientIn) {
  const CRect rcClient(rcClientIn);
  m_rcContent.SetRectEmpty();
  m_rcMonthArea.SetRectEmpty();
  m_rcButtonNone.SetRectEmpty();
  m_rcButtonToday.SetRectEmpty();
  const DWORD dwStyle = GetDatePickerStyle();
  const CRect rcBorders = GetBorderSizes();
  const CSize sizeMonth = GetMonthSize();
  const bool bFooter = HasFooterButtons();
  const int nFooter = bFooter ? GetButtonAreaHeight() : 0;

  // The grid
  if ((dwStyle & DPS_AUTO_GRID) != 0 && sizeMonth.cx > 0 && sizeMonth.cy > 0) {
    const int nWidth = rcClient.Width() - rcBorders.left - rcBorders.right;
    const int nHeight = rcClient.Height() - rcBorders.top - rcBorders.bottom - nFooter;
    // Floor division, so that a negative space gives no month either.
    int nAcross = nWidth >= 0 ? nWidth / sizeMonth.cx : -1;
    int nDown = nHeight >= 0 ? nHeight / sizeMonth.cy : -1;
    nAcross = std::max(std::min(nAcross, int(m_sizeMonthGridMax.cx)), int(m_sizeMonthGridMin.cx));
    nDown = std::max(std::min(nDown, int(m_sizeMonthGridMax.cy)), int(m_sizeMonthGridMin.cy));
    m_sizeMonthGridCurrent = CSize(nAcross, nDown);
  } else {
    m_sizeMonthGridCurrent = m_sizeMonthGridMin;
  }

  // The content
  m_rcContent.SetRect(
      rcClient.left, rcClient.top,
      rcClient.left + m_sizeMonthGridCurrent.cx * sizeMonth.cx + rcBorders.left + rcBorders.right,
      rcClient.top + m_sizeMonthGridCurrent.cy * sizeMonth.cy + rcBorders.top + rcBorders.bottom);
  if ((dwStyle & DPS_CENTER_HORZ) != 0) {
    const int nSpare = rcClient.Width() - m_rcContent.Width();
    if (nSpare > 0) m_rcContent.OffsetRect(nSpare / 2, 0);
  }
  if ((dwStyle & DPS_CENTER_VERT) != 0) {
    const int nSpare = rcClient.Height() - m_rcContent.Height() - nFooter;
    if (nSpare > 0) m_rcContent.OffsetRect(0, nSpare / 2);
  }
  m_rcMonthArea.SetRect(m_rcContent.left + rcBorders.left, m_rcContent.top + rcBorders.top,
                        m_rcContent.right - rcBorders.right,
                        m_rcContent.bottom - rcBorders.bottom);
  if (!bFooter) return;
  m_rcContent.bottom += nFooter;

  // The footer buttons
  const int nAreaTop = m_rcMonthArea.bottom + rcBorders.bottom;
  const int nAreaBottom = m_rcContent.bottom - rcBorders.bottom;
  const CSize sizeButton = GetPushButtonSize();
  const int nTop = nAreaTop + (nAreaBottom - nAreaTop - sizeButton.cy) / 2;
  const int nCentre = m_rcContent.left + m_rcContent.Width() / 2;
  const bool bToday = (dwStyle & DPS_BUTTON_TODAY) != 0;
  const bool bNone = (dwStyle & DPS_BUTTON_NONE) != 0;
  if (bToday && bNone) {
    m_rcButtonToday.SetRect(nCentre - 5 - sizeButton.cx, nTop, nCentre - 5, nTop + sizeButton.cy);
    m_rcButtonNone.SetRect(nCentre + 5, nTop, nCentre + 5 + sizeButton.cx, nTop + sizeButton.cy);
  } else {
    CRect& rc = bToday ? m_rcButtonToday : m_rcButtonNone;
    rc.SetRect(nCentre - sizeButton.cx / 2, nTop, nCentre - sizeButton.cx / 2 + sizeButton.cx,
               nTop + sizeButton.cy);
  }
}

void CExtDatePickerWnd::RecalcLayout() {
  if (GetSafeHwnd() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  CalcLayout(rcClient);
}

// Months ----------------------------------------------------------------------------

void CExtDatePickerWnd::DeleteMonths() {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) delete m_arrMonths[i];
  m_arrMonths.RemoveAll();
}

void CExtDatePickerWnd::RebuildMonths() {
  DeleteMonths();
  m_dtDisplayedBegin.SetStatus(COleDateTime::null);
  m_dtDisplayedEnd.SetStatus(COleDateTime::null);
  if (m_dtCurrent.GetStatus() != COleDateTime::valid) return;
  const int nAcross = std::max(1, int(m_sizeMonthGridCurrent.cx));
  const int nCount = nAcross * std::max(1, int(m_sizeMonthGridCurrent.cy));
  int nIndex = MonthIndex(m_dtCurrent.GetYear(), m_dtCurrent.GetMonth());
  if (GridRunsPastEnd(YearOfIndex(nIndex), MonthOfIndex(nIndex))) {
    nIndex = MonthIndex(kLastYear, 12) - nCount + 1;
    // A grid larger than the whole range starts at its beginning.
    nIndex = std::max(nIndex, MonthIndex(kFirstYear, 1));
    m_dtCurrent = COleDateTime(YearOfIndex(nIndex), MonthOfIndex(nIndex), 1, 0, 0, 0);
  }
  const CRect rcBorders = GetBorderSizes();
  const CSize sizeMonth = GetMonthSize();
  const CPoint ptOrigin(m_rcContent.left + rcBorders.left, m_rcContent.top + rcBorders.top);
  for (int k = 0; k < nCount; ++k, ++nIndex) {
    if (nIndex > MonthIndex(kLastYear, 12)) break;
    const int nRow = k / nAcross, nColumn = k % nAcross;
    CRect rcBounds(nColumn * sizeMonth.cx, nRow * sizeMonth.cy, (nColumn + 1) * sizeMonth.cx,
                   (nRow + 1) * sizeMonth.cy);
    rcBounds.OffsetRect(ptOrigin);
    const int nYear = YearOfIndex(nIndex), nMonth = MonthOfIndex(nIndex);
    m_arrMonths.Add(new MONTH_INFO(nRow, nColumn, nMonth, nYear, rcBounds, this));
    if (k == 0) m_dtDisplayedBegin = COleDateTime(nYear, nMonth, 1, 0, 0, 0);
    if (nIndex == MonthIndex(kLastYear, 12))
      m_dtDisplayedEnd = COleDateTime(kLastYear, 12, 31, 0, 0, 0);
    else
      m_dtDisplayedEnd = COleDateTime(YearOfIndex(nIndex + 1), MonthOfIndex(nIndex + 1), 1, 0, 0, 0);
  }
  // The last day of the last month; December 9999 already ends on it.
  if (m_dtDisplayedEnd.GetStatus() == COleDateTime::valid &&
      !(m_dtDisplayedEnd.GetYear() == kLastYear && m_dtDisplayedEnd.GetMonth() == 12))
    m_dtDisplayedEnd -= COleDateTimeSpan(1, 0, 0, 0);
}

CExtDatePickerWnd::MONTH_INFO* CExtDatePickerWnd::FindMonth(int nRow, int nColumn) const {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) {
    MONTH_INFO* pMonth = m_arrMonths[i];
    if (pMonth->m_nRow == nRow && pMonth->m_nColumn == nColumn) return pMonth;
  }
  return NULL;
}

CExtDatePickerWnd::MONTH_INFO* CExtDatePickerWnd::MonthFromPoint(POINT pt) const {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) {
    MONTH_INFO* pMonth = m_arrMonths[i];
    if (pMonth->m_rcBounds.PtInRect(pt)) return pMonth;
  }
  return NULL;
}

CExtDatePickerWnd::HIT_CODE CExtDatePickerWnd::HitTest(POINT ptClient, COleDateTime* pDate) const {
  if (pDate != NULL) pDate->SetStatus(COleDateTime::null);
  if (GetSafeHwnd() == NULL) return DPHT_NOWHERE;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!rcClient.PtInRect(ptClient)) return DPHT_NOWHERE;
  if (!m_rcButtonNone.IsRectEmpty() && m_rcButtonNone.PtInRect(ptClient)) return DPHT_BUTTON_NONE;
  if (!m_rcButtonToday.IsRectEmpty() && m_rcButtonToday.PtInRect(ptClient))
    return DPHT_BUTTON_TODAY;
  if (!m_rcMonthArea.PtInRect(ptClient)) return DPHT_NOWHERE;
  if (pDate == NULL) return DPHT_MONTH;
  if (const MONTH_INFO* pMonth = MonthFromPoint(ptClient)) {
    const HIT_CODE nHit = pMonth->HitTest(ptClient, pDate);
    if (nHit != DPHT_NOWHERE) return nHit;
  }
  return DPHT_MONTH;
}

// MONTH_INFO --------------------------------------------------------------------

CExtDatePickerWnd::MONTH_INFO::DATE_INFO::DATE_INFO()
    : m_rcCell(0, 0, 0, 0), m_pPicker(NULL), m_pMonth(NULL) {
  m_dt.SetStatus(COleDateTime::null);
}

CExtDatePickerWnd::MONTH_INFO::MONTH_INFO(int nRow, int nColumn, int nMonth, int nYear,
                                          const RECT& rcBounds, CExtDatePickerWnd* pPicker)
    : m_nMonth(nMonth),
      m_nYear(nYear),
      m_rcScrollPrev(0, 0, 0, 0),
      m_rcScrollNext(0, 0, 0, 0),
      m_rcCaption(0, 0, 0, 0),
      m_rcHeader(0, 0, 0, 0),
      m_rcHeaderInner(0, 0, 0, 0),
      m_rcDaysArea(0, 0, 0, 0),
      m_rcDayNames(0, 0, 0, 0),
      m_pPicker(pPicker),
      m_nRow(nRow),
      m_nColumn(nColumn),
      m_rcBounds(rcBounds) {
  for (DATE_INFO& cell : m_arrDays) {
    cell.m_pPicker = pPicker;
    cell.m_pMonth = this;
  }
  // The first day of the week, 1 Sunday .. 7 Saturday.
  int nFirstWeekDay = (pPicker->GetFirstDayOfWeek() + 2) % 7;
  if (nFirstWeekDay <= 0) nFirstWeekDay += 7;

  const int nShifted = ShiftedYear(nYear);
  const int nShift = nShifted - nYear;
  COleDateTime dtRun(nShifted, nMonth, 1, 0, 0, 0);
  if (dtRun.GetStatus() != COleDateTime::valid) {
    RecalcLayout();
    return;
  }
  const COleDateTimeSpan spanDay(1, 0, 0, 0);
  // The first row always starts before the 1st.
  do {
    dtRun -= spanDay;
  } while (dtRun.GetDayOfWeek() != nFirstWeekDay);

  const CSize sizeGrid = pPicker->m_sizeMonthGridCurrent;
  const bool bLastOfGrid = nRow == sizeGrid.cy - 1 && nColumn == sizeGrid.cx - 1;
  const bool bFirstOfGrid = nRow == 0 && nColumn == 0;
  const bool bAllOutside = (pPicker->GetDatePickerStyle() & DPS_OUTSIDE_DAYS_AT_ENDS) == 0;
  const int nThis = MonthIndex(nYear, nMonth);
  for (DATE_INFO& cell : m_arrDays) {
    const int nRealYear = dtRun.GetYear() - nShift;
    COleDateTime dtReal;
    dtReal.SetStatus(COleDateTime::null);
    if (nRealYear >= kFirstYear && nRealYear <= kLastYear) {
      dtReal = COleDateTime(nRealYear, dtRun.GetMonth(), dtRun.GetDay(), 0, 0, 0);
      if (dtReal.GetStatus() != COleDateTime::valid) dtReal.SetStatus(COleDateTime::null);
    }
    if (dtReal.GetStatus() == COleDateTime::valid) {
      const int nCell = MonthIndex(dtReal.GetYear(), dtReal.GetMonth());
      if (nCell == nThis || (bLastOfGrid && nCell > nThis) || (bFirstOfGrid && nCell < nThis) ||
          bAllOutside)
        cell.m_dt = dtReal;
    }
    dtRun += spanDay;
  }
  RecalcLayout();
}

void CExtDatePickerWnd::MONTH_INFO::RecalcLayout() {
  const CExtDatePickerWnd& picker = *m_pPicker;
  m_rcHeader.SetRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right,
                     m_rcBounds.top + picker.GetMonthHeaderHeight());
  m_rcHeaderInner = m_rcHeader;
  m_rcHeaderInner.DeflateRect(1, 1);
  const CSize sizeArrow = picker.GetScrollArrowSize();
  const CRect& rcIn = m_rcHeaderInner;
  m_rcScrollPrev.SetRect(rcIn.left, rcIn.top, rcIn.left + sizeArrow.cx, rcIn.top + sizeArrow.cy);
  m_rcScrollNext.SetRect(rcIn.right - sizeArrow.cx + 4, rcIn.top, rcIn.right,
                         rcIn.top + sizeArrow.cy);
  m_rcCaption.SetRect(rcIn.left + sizeArrow.cx, rcIn.top, rcIn.right - sizeArrow.cx + 4,
                      rcIn.bottom);
  const int nIndent = picker.GetDayGridIndent();
  m_rcDaysArea.SetRect(m_rcBounds.left + nIndent, m_rcHeader.bottom,
                       m_rcBounds.right - nIndent - 2, m_rcBounds.bottom);
  m_rcDayNames = m_rcDaysArea;
  m_rcDayNames.bottom = m_rcDayNames.top + picker.GetDayNamesHeight();
  m_rcDaysArea.top = m_rcDayNames.bottom;
  const CSize sizeCell = picker.GetDayCellSize();
  for (int i = 0; i < 42; ++i) {
    const int r = i / 7, c = i % 7;
    m_arrDays[i].m_rcCell.SetRect(m_rcDaysArea.left + c * sizeCell.cx,
                                  m_rcDaysArea.top + r * sizeCell.cy,
                                  m_rcDaysArea.left + (c + 1) * sizeCell.cx,
                                  m_rcDaysArea.top + (r + 1) * sizeCell.cy);
  }
}

COleDateTime CExtDatePickerWnd::MONTH_INFO::GetFirstDayDate() const {
  return COleDateTime(m_nYear, m_nMonth, 1, 1, 1, 1);
}

const CExtDatePickerWnd::MONTH_INFO::DATE_INFO* CExtDatePickerWnd::MONTH_INFO::CellFromPoint(
    POINT pt) const {
  for (const DATE_INFO& cell : m_arrDays)
    if (cell.m_rcCell.PtInRect(pt)) return &cell;
  return NULL;
}

CExtDatePickerWnd::HIT_CODE CExtDatePickerWnd::MONTH_INFO::HitTest(POINT pt,
                                                                   COleDateTime* pDate) const {
  if (pDate != NULL) pDate->SetStatus(COleDateTime::null);
  if (!m_rcBounds.PtInRect(pt)) return DPHT_NOWHERE;
  // Only the corner months scroll: the first month back, the top-right one on.
  if (m_nRow == 0 && m_nColumn == 0 && m_rcScrollPrev.PtInRect(pt)) return DPHT_SCROLL_PREV;
  if (m_nRow == 0 && m_nColumn == m_pPicker->m_sizeMonthGridCurrent.cx - 1 &&
      m_rcScrollNext.PtInRect(pt))
    return DPHT_SCROLL_NEXT;
  if (m_rcCaption.PtInRect(pt)) {
    if (pDate != NULL) *pDate = GetFirstDayDate();
    return DPHT_CAPTION;
  }
  if (m_rcDayNames.PtInRect(pt)) {
    if (pDate != NULL) *pDate = GetFirstDayDate();
    return DPHT_DAY_NAMES;
  }
  if (m_rcDaysArea.PtInRect(pt)) {
    if (pDate != NULL) {
      const DATE_INFO* pCell = CellFromPoint(pt);
      *pDate = pCell != NULL ? pCell->m_dt : GetFirstDayDate();
    }
    return DPHT_DAY;
  }
  return DPHT_NOWHERE;
}
