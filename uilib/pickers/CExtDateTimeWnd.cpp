#include "uilib/pickers/CExtDateTimeWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstring>

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtDateTimeWnd, CExtDurationWnd)

const UINT CExtDateTimeWnd::g_nMsgChangingNotification =
    ::RegisterWindowMessageA("CExtDateTimeWnd::g_nMsgChangingNotification");

namespace {

const int kFirstYear = 100;
const int kLastYear = 9999;

COleDateTime NullDate() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::null);
  return dt;
}

int Wrap(int n, int nMin, int nMax) {
  if (n > nMax) return nMin;
  if (n < nMin) return nMax;
  return n;
}

}  // namespace

CExtDateTimeWnd::CExtDateTimeWnd()
    : m_nMode(MODE_DATE_TIME),
      m_nClockMode(CLOCK_LOCALE),
      m_dtValue(COleDateTime::GetCurrentTime()),
      m_dtRangeMin(NullDate()),
      m_dtRangeMax(NullDate()),
      m_nBlankFlags(0),
      m_nTypedDigits(0) {
  m_dtValue.SetStatus(COleDateTime::null);
  m_nValueStatus = COleDateTime::null;
}

CExtDateTimeWnd::~CExtDateTimeWnd() {}

// Fields -----------------------------------------------------------------------------

bool CExtDateTimeWnd::IsDropDownButtonShown() const {
  return (m_nFlags & DWS_DROPDOWN_BUTTON) != 0;
}

CExtDurationWnd::ITEM_INFO* CExtDateTimeWnd::CreateYearField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_YEAR, b, a);
}
CExtDurationWnd::ITEM_INFO* CExtDateTimeWnd::CreateMonthField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_MONTH, b, a);
}
CExtDurationWnd::ITEM_INFO* CExtDateTimeWnd::CreateDesignatorField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_DESIGNATOR, b, a);
}

void CExtDateTimeWnd::BuildFields() {
  const CString strMarkPos = GetLocaleDesignatorPosition();
  const CString strTime = GetLocaleTimeSeparator();
  const CString strDate = GetLocaleDateSeparator();
  char szOrder[50] = {};
  g_ResourceManager->QueryLocaleInfo(LOCALE_IDATE, szOrder, int(sizeof(szOrder)));
  szOrder[sizeof(szOrder) - 1] = '\0';
  const CString strOrder = szOrder[0] != '\0' ? CString(szOrder) : CString("0");
  if (strOrder == "1") {
    CreateDayField(NULL, NULL);
    CreateMonthField(strDate, NULL);
    CreateYearField(strDate, NULL);
  } else if (strOrder == "2") {
    CreateYearField(NULL, NULL);
    CreateMonthField(strDate, NULL);
    CreateDayField(strDate, NULL);
  } else {
    CreateMonthField(NULL, NULL);
    CreateDayField(strDate, NULL);
    CreateYearField(strDate, NULL);
  }
  if (strMarkPos == "1") CreateDesignatorField(" ", NULL);
  CreateHourField(" ", NULL);
  CreateMinuteField(strTime, NULL);
  CreateSecondField(strTime, NULL);
  if (strMarkPos != "1") CreateDesignatorField(" ", NULL);
}

bool CExtDateTimeWnd::EnsureFieldsCreated() {
  if (!CExtDurationWnd::EnsureFieldsCreated()) return false;
  SyncFieldsFromValue(false);
  return true;
}

void CExtDateTimeWnd::SyncFieldsFromValue() { UpdateDesignatorVisibility(); }

void CExtDateTimeWnd::UpdateDesignatorVisibility() {
  ITEM_INFO* pField = FindField(IT_DESIGNATOR);
  if (pField == NULL) return;
  const bool bShow = !Is24HourClock() && (m_nMode == MODE_DATE_TIME || m_nMode == MODE_TIME);
  if (pField->IsVisible() == bShow) return;
  if (bShow)
    pField->m_nFlags |= ITEM_INFO::FLAG_VISIBLE;
  else
    pField->m_nFlags &= ~ITEM_INFO::FLAG_VISIBLE;
  RecalcLayout();
}

bool CExtDateTimeWnd::SyncFieldsFromValue(bool bRedraw) {
  ITEM_INFO* arrFields[7];
  for (int i = 0; i < 7; ++i) {
    arrFields[i] = FindField(ITEM_TYPE(IT_YEAR + i));
    if (arrFields[i] == NULL) return false;
  }
  const PARTS p = GetParts();
  int nHour = p.h;
  if (!Is24HourClock() && nHour >= 0) {
    if (nHour == 0) nHour = 12;
    else if (nHour > 12) nHour -= 12;
  }
  arrFields[IT_YEAR - 1]->m_nValue = p.y;
  arrFields[IT_MONTH - 1]->m_nValue = p.m;
  arrFields[IT_DAY - 1]->m_nValue = p.d;
  arrFields[IT_HOUR - 1]->m_nValue = nHour;
  arrFields[IT_MINUTE - 1]->m_nValue = p.mi;
  arrFields[IT_SECOND - 1]->m_nValue = p.s;
  m_nValueStatus = m_dtValue.GetStatus();
  Refresh(true, bRedraw);
  return true;
}

void CExtDateTimeWnd::SetValueStatus(int nStatus) {
  m_dtValue.SetStatus(COleDateTime::DateTimeStatus(nStatus));
  m_nValueStatus = nStatus;
  Refresh(true, true);
}

int CExtDateTimeWnd::GetValueStatus() const { return m_dtValue.GetStatus(); }

bool CExtDateTimeWnd::Is24HourClock() const {
  if (m_nClockMode == CLOCK_12) return false;
  if (m_nClockMode == CLOCK_24) return true;
  char szBuffer[10] = {};
  g_ResourceManager->QueryLocaleInfo(LOCALE_ITIME, szBuffer, int(sizeof(szBuffer)));
  return CString(szBuffer) != "0";
}

CString CExtDateTimeWnd::GetItemText(const ITEM_INFO* pItem) const {
  CString str;
  if (pItem == NULL) return str;
  const int n = pItem->m_nValue;
  switch (pItem->m_eType) {
    case IT_LITERAL:
      return pItem->m_strLiteral;
    case IT_YEAR:
      if (GetLocaleCentury() == "0")
        str.Format("%02d", ((n % 100) + 100) % 100);
      else
        str.Format("%04d", n);
      break;
    case IT_MONTH:
      str.Format(GetLocaleMonthLeadingZero() == "1" ? "%02d" : "%d", n);
      break;
    case IT_DAY:
      str.Format(GetLocaleDayLeadingZero() == "1" ? "%02d" : "%d", n);
      break;
    case IT_HOUR:
      str.Format(GetLocaleTimeLeadingZero() == "1" ? "%02d" : "%d", n);
      break;
    case IT_MINUTE:
    case IT_SECOND:
      str.Format("%02d", n);
      break;
    case IT_DESIGNATOR:
      if (!Is24HourClock())
        str = m_dtValue.GetStatus() == COleDateTime::valid && m_dtValue.GetHour() > 11
                  ? GetLocalePmDesignator()
                  : GetLocaleAmDesignator();
      break;
  }
  if (IsBlank(pItem->m_eType)) {
    const int nLength = str.GetLength();
    str.Empty();
    for (int i = 0; i < nLength; ++i) str += ' ';
  }
  return str;
}

// Value ------------------------------------------------------------------------------

void CExtDateTimeWnd::GetRange(COleDateTime* pMin, COleDateTime* pMax) const {
  if (pMin != NULL)
    *pMin = m_dtRangeMin.GetStatus() == COleDateTime::valid
                ? m_dtRangeMin
                : COleDateTime(kFirstYear, 1, 1, 0, 0, 0);
  if (pMax != NULL)
    *pMax = m_dtRangeMax.GetStatus() == COleDateTime::valid
                ? m_dtRangeMax
                : COleDateTime(kLastYear, 12, 31, 0, 0, 0);
}

void CExtDateTimeWnd::SetRange(const COleDateTime& dtMin, const COleDateTime& dtMax) {
  m_dtRangeMin = dtMin;
  m_dtRangeMax = dtMax;
}

CExtDateTimeWnd::PARTS CExtDateTimeWnd::GetParts() const {
  if (m_dtValue.GetStatus() != COleDateTime::valid) return PARTS{-1, -1, -1, -1, -1, -1};
  return PARTS{m_dtValue.GetYear(),  m_dtValue.GetMonth(),  m_dtValue.GetDay(),
               m_dtValue.GetHour(), m_dtValue.GetMinute(), m_dtValue.GetSecond()};
}

bool CExtDateTimeWnd::MakesValidDate(const PARTS& p) const {
  return COleDateTime(p.y, p.m, p.d, p.h, p.mi, p.s).GetStatus() == COleDateTime::valid;
}

void CExtDateTimeWnd::SetParts(const PARTS& p, bool bClearBlanks, bool bRedraw) {
  SetDateTime(p.y, p.m, p.d, p.h, p.mi, p.s, bClearBlanks, bRedraw);
}

void CExtDateTimeWnd::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute,
                                  int nSecond, bool bClearBlanks, bool bRedraw) {
  const COleDateTime dt(nYear, nMonth, nDay, nHour, nMinute, nSecond);
  if (dt.GetStatus() != COleDateTime::valid) return;
  SetDateTime(dt, bClearBlanks, bRedraw);
}

void CExtDateTimeWnd::SetDateTime(const COleDateTime& dt, bool bClearBlanks, bool bRedraw) {
  COleDateTime dtClamped = dt;
  if (dt.GetStatus() == COleDateTime::valid) {
    COleDateTime dtMin, dtMax;
    GetRange(&dtMin, &dtMax);
    if (dtClamped < dtMin) dtClamped = dtMin;
    if (dtClamped > dtMax) dtClamped = dtMax;
    if (dtClamped != dt && dtClamped.GetStatus() == m_dtValue.GetStatus() &&
        dtClamped == m_dtValue)
      return;
  }
  if (!NotifyChanging(m_dtValue, dt)) return;
  const COleDateTime dtOld = m_dtValue;
  m_dtValue = dtClamped;
  if (bClearBlanks) m_nBlankFlags &= DTF_AUTO_ADVANCE;
  SyncFieldsFromValue(bRedraw);
  NotifyChanged(dtOld, m_dtValue);
}

COleDateTime CExtDateTimeWnd::GetDateTime() const {
  if (IsBlank(IT_YEAR) || IsBlank(IT_MONTH) || IsBlank(IT_DAY)) {
    COleDateTime dt(0.0);
    dt.SetStatus(COleDateTime::invalid);
    return dt;
  }
  return m_dtValue;
}

int CExtDateTimeWnd::GetDaysInMonth(int nYear, int nMonth) {
  const int nShifted = CExtDatePickerWnd::ShiftedYear(nYear);
  const COleDateTime dtFirst(nShifted, nMonth, 1, 0, 0, 0);
  if (dtFirst.GetStatus() != COleDateTime::valid) return 0;
  const COleDateTime dtNext =
      nMonth == 12 ? COleDateTime(nShifted + 1, 1, 1, 0, 0, 0) : COleDateTime(nShifted, nMonth + 1, 1, 0, 0, 0);
  if (dtNext.GetStatus() != COleDateTime::valid) return 31;  // only December 9999 ends there
  return int(double(dtNext.m_dt - dtFirst.m_dt) + 0.5);
}

void CExtDateTimeWnd::SetMode(int nMode) {
  m_nMode = nMode;
  const bool bDate = nMode == MODE_DATE_TIME || nMode == MODE_DATE;
  const bool bTime = nMode == MODE_DATE_TIME || nMode == MODE_TIME;
  for (ITEM_TYPE e : {IT_YEAR, IT_MONTH, IT_DAY}) ShowField(e, bDate, false);
  for (ITEM_TYPE e : {IT_HOUR, IT_MINUTE, IT_SECOND, IT_DESIGNATOR}) ShowField(e, bTime, false);
  UpdateDesignatorVisibility();
  Refresh(true, true);
}

void CExtDateTimeWnd::SetClockMode(int nClockMode) {
  m_nClockMode = nClockMode;
  SyncFieldsFromValue(true);
  Refresh(true, true);
}

bool CExtDateTimeWnd::NotifyChanging(const COleDateTime& dtOld, const COleDateTime& dtNew) {
  const HWND hWndTarget = GetNotifyTarget();
  if (hWndTarget == NULL) return true;
  CHANGE_NOTIFICATION record(CHANGE_NOTIFICATION::STAGE_CHANGING, m_lParamCookie, dtOld, dtNew);
  return LRESULT(::SendMessageA(hWndTarget, g_nMsgChangingNotification, WPARAM(&record),
                                m_lParamCookie)) >= 0;
}

bool CExtDateTimeWnd::NotifyChanged(const COleDateTime& dtOld, const COleDateTime& dtNew) {
  const HWND hWndTarget = GetNotifyTarget();
  if (hWndTarget == NULL) return true;
  CHANGE_NOTIFICATION record(CHANGE_NOTIFICATION::STAGE_CHANGED, m_lParamCookie, dtOld, dtNew);
  return LRESULT(::SendMessageA(hWndTarget, g_nMsgChangingNotification, WPARAM(&record),
                                m_lParamCookie)) >= 0;
}

// Stepping and typing -------------------------------------------------------------

void CExtDateTimeWnd::StepFocusedField(int nDelta) {
  ITEM_INFO* pField = m_pFocusedItem;
  if (pField == NULL || m_dtValue.GetStatus() != COleDateTime::valid) return;
  COleDateTime dtMin, dtMax;
  GetRange(&dtMin, &dtMax);
  PARTS p = GetParts();
  const bool bCarry = IsCarryOver();
  switch (pField->m_eType) {
    case IT_YEAR:
      p.y = Wrap(pField->m_nValue + nDelta, dtMin.GetYear(), dtMax.GetYear());
      p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
      m_nBlankFlags &= ~BlankBit(IT_YEAR);
      break;
    case IT_MONTH:
      p.m += nDelta;
      if (p.m > 12) {
        p.m = 1;
        if (bCarry) ++p.y;
      } else if (p.m < 1) {
        p.m = 12;
        if (bCarry) --p.y;
      }
      p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
      m_nBlankFlags &= ~(BlankBit(IT_MONTH) | (bCarry ? BlankBit(IT_YEAR) : 0));
      break;
    case IT_DAY:
      if (bCarry) {
        const COleDateTime dt = m_dtValue + COleDateTimeSpan(nDelta, 0, 0, 0);
        if (dt.GetStatus() != COleDateTime::valid) return;
        m_nBlankFlags &= ~(BlankBit(IT_YEAR) | BlankBit(IT_MONTH) | BlankBit(IT_DAY));
        SetDateTime(dt, false, true);
        return;
      }
      p.d = Wrap(pField->m_nValue + nDelta, 1, GetDaysInMonth(p.y, p.m));
      m_nBlankFlags &= ~BlankBit(IT_DAY);
      break;
    case IT_HOUR:
    case IT_MINUTE:
    case IT_SECOND: {
      // With carry the value moves as a whole, so a part carries into the
      // next larger one only when it wraps.
      if (bCarry) {
        const COleDateTimeSpan span(0, pField->m_eType == IT_HOUR ? nDelta : 0,
                                    pField->m_eType == IT_MINUTE ? nDelta : 0,
                                    pField->m_eType == IT_SECOND ? nDelta : 0);
        const COleDateTime dt = m_dtValue + span;
        if (dt.GetStatus() != COleDateTime::valid) return;
        m_nBlankFlags &= ~BYTE(0x3F);
        SetDateTime(dt, false, true);
        return;
      }
      int& n = pField->m_eType == IT_HOUR ? p.h : pField->m_eType == IT_MINUTE ? p.mi : p.s;
      n = Wrap(n + nDelta, 0, pField->m_eType == IT_HOUR ? 23 : 59);
      m_nBlankFlags &= ~BlankBit(pField->m_eType);
      break;
    }
    case IT_DESIGNATOR:
      if (Is24HourClock()) return;
      p.h = p.h < 12 ? p.h + 12 : p.h - 12;
      m_nBlankFlags &= ~BlankBit(IT_HOUR);
      break;
    case IT_LITERAL:
      return;
  }
  SetParts(p, false, true);
}

void CExtDateTimeWnd::OnFieldKey(int nDigit) {
  ITEM_INFO* pField = m_pFocusedItem;
  if (IsReadOnly() || pField == NULL) return;
  const bool bContinued = m_pInputItem == pField;
  int n = bContinued ? pField->m_nValue * 10 + nDigit : nDigit;
  COleDateTime dtMin, dtMax;
  GetRange(&dtMin, &dtMax);
  PARTS p = GetParts();
  const PARTS pOld = p;
  bool bAdvance = false;
  m_nTypedDigits = bContinued ? m_nTypedDigits + 1 : 1;
  const int nDigitsTyped = m_nTypedDigits;
  switch (pField->m_eType) {
    case IT_YEAR: {
      if (n > dtMax.GetYear()) n = nDigit;
      pField->m_nValue = n;
      if ((n >= dtMin.GetYear() && n <= dtMax.GetYear()) || n == 0) p.y = n;
      if (p.y > 0 && p.m > 0) p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
      const bool bCentury = GetLocaleCentury() == "1";
      bAdvance = bContinued && nDigitsTyped >= (bCentury ? 4 : 2);
      break;
    }
    case IT_MONTH:
      if (n >= 13) n = nDigit;
      pField->m_nValue = n;
      p.m = n;
      if (p.m > 0 && p.y > 0) p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
      bAdvance = bContinued;
      break;
    case IT_DAY: {
      const int nLength = GetDaysInMonth(p.y, p.m);
      if (n > nLength) n = std::min(nLength, nDigit);
      pField->m_nValue = n;
      if (n > 0 && n <= nLength) p.d = n;
      bAdvance = bContinued;
      break;
    }
    case IT_HOUR:
      if (n >= 24) n = nDigit;
      if (!Is24HourClock() && n <= 11 && p.h >= 12) n += 12;
      pField->m_nValue = !Is24HourClock() && n > 12 ? n - 12 : n;
      p.h = n;
      bAdvance = bContinued;
      break;
    case IT_MINUTE:
    case IT_SECOND:
      if (n >= 60) n = nDigit;
      pField->m_nValue = n;
      (pField->m_eType == IT_MINUTE ? p.mi : p.s) = n;
      bAdvance = bContinued;
      break;
    case IT_DESIGNATOR:
    case IT_LITERAL:
      return;
  }
  m_nBlankFlags &= ~BlankBit(pField->m_eType);
  const bool bAuto = (m_nBlankFlags & DTF_AUTO_ADVANCE) != 0 && bAdvance;
  m_pInputItem = pField;
  const bool bYearDiffers =
      p.y != pOld.y && p.y >= dtMin.GetYear() && p.y <= dtMax.GetYear();
  const bool bOtherDiffers = p.m != pOld.m || p.d != pOld.d || p.h != pOld.h ||
                             p.mi != pOld.mi || p.s != pOld.s;
  if (MakesValidDate(p) && (bYearDiffers || bOtherDiffers)) {
    SetParts(p, false, false);
    // Storing re-read the fields; the typed number stays what was typed.
    if (::IsWindow(m_hWnd) && pField->m_eType == IT_YEAR) pField->m_nValue = n;
  }
  if (bAuto) FocusNextField(pField);
  Refresh(true, true);
}

void CExtDateTimeWnd::ExpandTypedYear() {
  ITEM_INFO* pYear = FindField(IT_YEAR);
  if (m_pInputItem == NULL || m_pInputItem != pYear) return;
  int n = pYear->m_nValue;
  if (n >= 0 && n <= 29)
    n += 2000;
  else if (n >= 30 && n <= 99)
    n += 1900;
  PARTS p = GetParts();
  p.y = n;
  if (p.m > 0 && p.d > 0) p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
  if (!MakesValidDate(p)) return;
  m_nBlankFlags &= ~BlankBit(IT_YEAR);
  SetParts(p, false, true);
}

void CExtDateTimeWnd::OnFieldInputEnd() { ExpandTypedYear(); }

void CExtDateTimeWnd::OnFieldFocusChanged() { SyncFieldsFromValue(true); }

// Drop-down ---------------------------------------------------------------------------

bool CExtDateTimeWnd::OpenDropDown() {
  if (GetSafeHwnd() == NULL) return false;
  SyncFieldsFromValue(true);
  auto* pPopup = new CExtPopupDatePickerMenuWnd(0, 1, 1, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                                CExtDatePickerWnd::DPS_DEFAULT);
  if (!pPopup->InitTopLevel(m_hWnd)) {
    delete pPopup;
    return false;
  }
  pPopup->m_dwDatePickerStyle =
      CExtDatePickerWnd::DPS_DEFAULT | CExtDatePickerWnd::DPS_BUTTON_NONE;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const int x = rcWnd.right + pPopup->GetShadowSize();
  const int y = rcWnd.bottom;
  const CRect rcExclude(x, y, x, y);
  if (!pPopup->TrackAtPoint(3, x, y, &rcExclude, this, NULL, NULL, true)) {
    delete pPopup;
    return false;
  }
  return true;
}

// Messages and keys ------------------------------------------------------------------

LRESULT CExtDateTimeWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtDatePickerWnd::g_nMsgSelectionNotification) {
    const auto* pRecord =
        reinterpret_cast<const CExtDatePickerWnd::SELECTION_NOTIFICATION*>(wParam);
    if (pRecord == NULL || !pRecord->IsFinal() || IsReadOnly()) return 0;
    const COleDateTime& dtBegin = pRecord->m_dtBegin;
    if (dtBegin.GetStatus() != COleDateTime::valid || m_dtValue.GetStatus() != COleDateTime::valid) {
      SetDateTime(dtBegin, true, true);
    } else {
      SetDateTime(dtBegin.GetYear(), dtBegin.GetMonth(), dtBegin.GetDay(), m_dtValue.GetHour(),
                  m_dtValue.GetMinute(), m_dtValue.GetSecond(), true, true);
    }
    return 0;
  }
  if (message == CExtPopupInplaceDatePicker::g_nMsgPopupDatePickerInitContent) {
    auto* pPicker = reinterpret_cast<CExtDatePickerWnd*>(wParam);
    if (pPicker != NULL && m_dtValue.GetStatus() == COleDateTime::valid) {
      pPicker->SetSelection(m_dtValue, m_dtValue, false, false);
      pPicker->EnsureDateVisible(m_dtValue, false);
    }
    return 0;
  }
  switch (message) {
    case WM_KILLFOCUS: {
      const LRESULT lResult = CExtDurationWnd::HandleMessage(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) SyncFieldsFromValue(true);
      return lResult;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == ID_DROPDOWN_BUTTON) {
        if (!IsReadOnly()) OpenDropDown();
        return 0;
      }
      break;
    default:
      break;
  }
  return CExtDurationWnd::HandleMessage(message, wParam, lParam);
}

void CExtDateTimeWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  COleDateTime dtMin, dtMax;
  GetRange(&dtMin, &dtMax);
  const bool bCtrl = IsModifierDown(VK_CONTROL), bShift = IsModifierDown(VK_SHIFT);
  const bool bReadOnly = IsReadOnly();
  ITEM_INFO* pField = m_pFocusedItem;
  if (nChar == VK_RETURN) {
    if (!bReadOnly && m_dtValue.GetStatus() != COleDateTime::valid)
      SetDateTime(COleDateTime::GetCurrentTime(), true, true);
    Refresh(true, true);
    return;
  }
  if ((nChar == VK_HOME || nChar == VK_END) && !bReadOnly && pField != NULL &&
      m_dtValue.GetStatus() == COleDateTime::valid) {
    const bool bHome = nChar == VK_HOME;
    PARTS p = GetParts();
    switch (pField->m_eType) {
      case IT_YEAR:
        p.y = bHome ? dtMin.GetYear() : dtMax.GetYear();
        p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
        break;
      case IT_MONTH:
        p.m = bHome ? 1 : 12;
        p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
        break;
      case IT_DAY:
        p.d = bHome ? 1 : GetDaysInMonth(p.y, p.m);
        break;
      case IT_HOUR:
        p.h = bHome ? 0 : 23;
        break;
      case IT_MINUTE:
        p.mi = bHome ? 0 : 59;
        break;
      case IT_SECOND:
        p.s = bHome ? 0 : 59;
        break;
      case IT_DESIGNATOR:
        if (Is24HourClock()) break;
        if (bHome && p.h >= 13) p.h -= 12;
        if (!bHome && p.h <= 11) p.h += 12;
        break;
      case IT_LITERAL:
        break;
    }
    m_nBlankFlags &= ~BlankBit(pField->m_eType);
    SetParts(p, false, true);
    Refresh(true, true);
    return;
  }
  if ((nChar == 'C' && bCtrl) || (nChar == VK_INSERT && bCtrl)) {
    if (pField != NULL) {
      CString strText = GetItemText(pField);
      strText.Remove(' ');
      CopyTextToClipboard(strText);
    }
    return;
  }
  if ((nChar == 'V' && bCtrl) || (nChar == VK_INSERT && bShift)) {
    if (bReadOnly || pField == NULL || m_dtValue.GetStatus() != COleDateTime::valid) return;
    CString strText;
    if (!GetClipboardText(strText)) return;
    const long c = atol(strText);
    PARTS p = GetParts();
    const PARTS pOld = p;
    switch (pField->m_eType) {
      case IT_YEAR:
        p.y = std::max(int(dtMin.GetYear()), std::min(int(dtMax.GetYear()), int(c)));
        p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
        break;
      case IT_MONTH:
        p.m = c <= 0 ? 1 : c > 12 ? 12 : int(c);
        p.d = std::min(p.d, GetDaysInMonth(p.y, p.m));
        break;
      case IT_DAY:
        p.d = c <= 0 ? 1 : std::min(int(c), GetDaysInMonth(p.y, p.m));
        break;
      case IT_HOUR:
        p.h = c < 0 ? 0 : c > 23 ? 23 : int(c);
        break;
      case IT_MINUTE:
        p.mi = c < 0 ? 0 : c > 59 ? 59 : int(c);
        break;
      case IT_SECOND:
        p.s = c < 0 ? 0 : c > 59 ? 59 : int(c);
        break;
      case IT_DESIGNATOR:
        if (Is24HourClock()) break;
        if (strText.CompareNoCase(GetLocaleAmDesignator()) == 0 && p.h >= 13) p.h -= 12;
        if (strText.CompareNoCase(GetLocalePmDesignator()) == 0 && p.h <= 11) p.h += 12;
        break;
      case IT_LITERAL:
        break;
    }
    if (std::memcmp(&p, &pOld, sizeof(p)) == 0) return;
    m_nBlankFlags &= ~BlankBit(pField->m_eType);
    SetParts(p, false, true);
    Refresh(true, true);
    return;
  }
  if (nChar == 'C' || nChar == 'V' || nChar == VK_INSERT) return;
  if (!bReadOnly && !Is24HourClock() && m_dtValue.GetStatus() == COleDateTime::valid) {
    const CString strAm = GetLocaleAmDesignator(), strPm = GetLocalePmDesignator();
    // Letter keys come as upper-case virtual keys.
    const UINT nAm = strAm.IsEmpty() ? 0 : UINT(BYTE(::toupper(BYTE(strAm[0]))));
    const UINT nPm = strPm.IsEmpty() ? 0 : UINT(BYTE(::toupper(BYTE(strPm[0]))));
    if (nChar == nAm || nChar == nPm) {
      PARTS p = GetParts();
      if (nChar == nAm && p.h >= 13) p.h -= 12;
      if (nChar == nPm && p.h <= 11) p.h += 12;
      m_nBlankFlags &= ~BlankBit(IT_HOUR);
      SetParts(p, false, true);
      Refresh(true, true);
      return;
    }
  }
  CExtDurationWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
