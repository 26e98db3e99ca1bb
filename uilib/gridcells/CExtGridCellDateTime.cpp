#include "uilib/gridcells/CExtGridCellDateTime.h"

#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/CExtGridInplaceDateTime.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"

#include <oleauto.h>

#include <cstdio>
#include <ctime>

IMPLEMENT_SERIAL(CExtGridCellDateTime, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

namespace {

using namespace grid_cell_steps;

COleDateTime NullNow() {
  COleDateTime dt(std::time(NULL));
  dt.SetStatus(COleDateTime::null);
  return dt;
}

CString LocaleText(LCTYPE lcType, int nMaxChars) {
  char sz[72] = {0};
  if (nMaxChars > 70) nMaxChars = 70;
  if (g_ResourceManager->QueryLocaleInfo(lcType, sz, nMaxChars + 1) <= 0) sz[0] = '\0';
  sz[nMaxChars] = '\0';
  return CString(sz);
}

// Replaces every occurrence of the pattern (when there is one) by the text.
void ReplaceIfFound(CString& strText, LPCSTR sPattern, const CString& strBy) {
  if (strText.Find(sPattern) >= 0) strText.Replace(sPattern, strBy);
}

CString Formatted(LPCSTR sFormat, int n) {
  CString s;
  s.Format(sFormat, n);
  return s;
}

bool CalendarSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord, LPVOID pCookie) {
  return pCookie != NULL && static_cast<CExtGridCellDateTime*>(pCookie)->OnDatePickerSelection(pRecord);
}

bool CalendarInit(CExtPopupInplaceDatePicker* pPicker, LPVOID pCookie) {
  return pCookie != NULL && static_cast<CExtGridCellDateTime*>(pCookie)->InitDatePicker(pPicker);
}

}  // namespace

CExtGridCellDateTime::CExtGridCellDateTime(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider), m_nMode(MODE_DATE_TIME), m_nTimeFormat(CLOCK_LOCALE), m_dtValue(NullNow()) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
}

CExtGridCellDateTime::~CExtGridCellDateTime() {}

bool CExtGridCellDateTime::IsFieldVisible(INT) const { return true; }

bool CExtGridCellDateTime::InitDatePicker(CExtDatePickerWnd* pPicker) {
  if (pPicker == NULL) return true;
  if (m_dtValue.GetStatus() == COleDateTime::valid) {
    pPicker->SetSelection(m_dtValue, m_dtValue, false, true);
    pPicker->EnsureDateVisible(m_dtValue, true);
  } else {
    COleDateTime dtNone(0.0);
    dtNone.SetStatus(COleDateTime::null);
    pPicker->SetSelection(dtNone, dtNone, false, true);
  }
  return true;
}

bool CExtGridCellDateTime::OnDatePickerSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pNotification) {
  if (pNotification == NULL) return false;
  if (!pNotification->IsFinal()) return true;
  const COleDateTime& dtBegin = pNotification->m_dtBegin;
  if (dtBegin.GetStatus() != COleDateTime::valid || m_dtValue.GetStatus() != COleDateTime::valid) {
    SetValue(dtBegin);
    return true;
  }
  SetDateTime(dtBegin.GetYear(), dtBegin.GetMonth(), dtBegin.GetDay(), m_dtValue.GetHour(), m_dtValue.GetMinute(),
              m_dtValue.GetSecond());
  return true;
}

DWORD CExtGridCellDateTime::GetDatePickerStyle() const { return DATE_PICKER_STYLE; }

bool CExtGridCellDateTime::OnValueChanging(const COleDateTime&, const COleDateTime&) { return true; }

void CExtGridCellDateTime::OnValueChanged(const COleDateTime&, const COleDateTime&) {}

void CExtGridCellDateTime::SetValue(const COleDateTime& dt) {
  const COleDateTime dtOld = m_dtValue;
  if (!OnValueChanging(dtOld, dt)) return;
  m_dtValue = dt;
  OnValueChanged(dtOld, dt);
}

int CExtGridCellDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
  COleDateTime dtNew;
  const int nResult = dtNew.SetDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
  const COleDateTime dtOld = m_dtValue;
  if (!OnValueChanging(dtOld, dtNew)) return nResult;
  m_dtValue = dtNew;
  if (nResult == 0) OnValueChanged(dtOld, dtNew);
  return nResult;
}

void CExtGridCellDateTime::RemoveFormatPart(CString& strFormat, char chLetter, LPCSTR sSeparator) {
  if (strFormat.IsEmpty()) return;
  const int nRun = strFormat.Find(chLetter);
  if (nRun < 0) return;
  const char chLower = char(::tolower((unsigned char)chLetter)), chUpper = char(::toupper((unsigned char)chLetter));
  int nEnd = nRun + 1;
  while (nEnd < strFormat.GetLength() && (strFormat[nEnd] == chLower || strFormat[nEnd] == chUpper)) ++nEnd;
  strFormat.Delete(nRun, nEnd - nRun);
  const CString strSeparator(sSeparator != NULL ? sSeparator : "");
  const int nSepLen = strSeparator.GetLength();
  if (nSepLen == 0) return;
  for (int p = nRun - nSepLen; p >= 0; --p) {
    if (strFormat.Mid(p, nSepLen) == strSeparator) {
      strFormat.Delete(p, nRun - p);
      return;
    }
  }
  for (int p = nRun; p + nSepLen < strFormat.GetLength(); ++p) {
    if (strFormat.Mid(p, nSepLen) == strSeparator) {
      strFormat.Delete(nRun, p + nSepLen - nRun);
      return;
    }
  }
}

CString CExtGridCellDateTime::FormatValue() const {
  bool b24;
  if (m_nTimeFormat == CLOCK_12)
    b24 = false;
  else if (m_nTimeFormat == CLOCK_24)
    b24 = true;
  else
    b24 = LocaleText(LOCALE_ITIME, 2) != "0";
  CString strTimeFormat = LocaleText(LOCALE_STIMEFORMAT, 64);
  CString strDateFormat = LocaleText(LOCALE_SSHORTDATE, 64);
  const CString strTimeSep = LocaleText(LOCALE_STIME, 10);
  const CString strDateSep = LocaleText(LOCALE_SDATE, 10);
  if (b24)
    strTimeFormat.Replace('h', 'H');
  else
    strTimeFormat.Replace('H', 'h');
  const bool bDate = m_nMode == MODE_DATE_TIME || m_nMode == MODE_DATE;
  const bool bTime = m_nMode == MODE_DATE_TIME || m_nMode == MODE_TIME;
  if (bDate) {
    const char arrLetters[3] = {'y', 'M', 'd'};
    for (int i = 0; i < 3; ++i)
      if (!IsFieldVisible(i)) RemoveFormatPart(strDateFormat, arrLetters[i], strDateSep);
  }
  if (bTime) {
    if (!IsFieldVisible(3)) {
      RemoveFormatPart(strTimeFormat, 'h', strTimeSep);
      RemoveFormatPart(strTimeFormat, 'H', strTimeSep);
    }
    if (!IsFieldVisible(4)) RemoveFormatPart(strTimeFormat, 'm', strTimeSep);
    if (!IsFieldVisible(5)) RemoveFormatPart(strTimeFormat, 's', strTimeSep);
    if (!IsFieldVisible(6) || b24) RemoveFormatPart(strTimeFormat, 't', " ");
  }
  SYSTEMTIME st = {};
  m_dtValue.GetAsSystemTime(st);
  CString strTime, strDate;
  if (bTime) {
    char sz[65] = {0};
    if (g_ResourceManager->FormatTimeText(0, &st, strTimeFormat, sz, 64) > 0) {
      strTime = sz;
    } else {
      COleDateTime dt(m_dtValue);
      strTime = dt.Format(VAR_TIMEVALUEONLY, LANG_USER_DEFAULT);
    }
  }
  if (bDate) {
    char sz[65] = {0};
    if (g_ResourceManager->FormatDateText(0, &st, strDateFormat, sz, 64) > 0) {
      strDate = sz;
    } else {
      strDate = strDateFormat;
      const CString strYear = Formatted("%04d", st.wYear);
      ReplaceIfFound(strDate, "dd", Formatted("%02d", st.wDay));
      ReplaceIfFound(strDate, "d", Formatted("%d", st.wDay));
      ReplaceIfFound(strDate, "MM", Formatted("%02d", st.wMonth));
      ReplaceIfFound(strDate, "M", Formatted("%d", st.wMonth));
      ReplaceIfFound(strDate, "yyyy", strYear);
      ReplaceIfFound(strDate, "yy", strYear.Right(2));
      ReplaceIfFound(strDate, "y", Formatted("%d", st.wYear));
    }
  }
  if (m_nMode == MODE_DATE) return strDate;
  if (m_nMode == MODE_TIME) return strTime;
  return strDate + " " + strTime;
}

void CExtGridCellDateTime::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0 || m_dtValue.GetStatus() != COleDateTime::valid) return;
  strCopy = FormatValue();
}

void CExtGridCellDateTime::SetText(LPCSTR str, bool) {
  if (str == NULL) return;
  COleDateTime dt;
  if (dt.ParseDateTime(str, 0, LANG_USER_DEFAULT) && dt.GetStatus() == COleDateTime::valid) SetValue(dt);
}

void CExtGridCellDateTime::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  switch (m_dtValue.GetStatus()) {
    case COleDateTime::valid:
      varCopy.vt = VT_DATE;
      varCopy.date = DATE(m_dtValue);
      break;
    case COleDateTime::invalid:
      varCopy.vt = VT_ERROR;
      varCopy.scode = 0;
      break;
    default:
      varCopy.vt = VT_EMPTY;
      break;
  }
}

void CExtGridCellDateTime::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_dtValue.GetStatus()) << double(DATE(m_dtValue)) << DWORD(m_nMode) << DWORD(m_nTimeFormat);
    return;
  }
  DWORD dwStatus = 0, dwMode = 0, dwClock = 0;
  double lfDate = 0.0;
  ar >> dwStatus >> lfDate >> dwMode >> dwClock;
  // A status or mode no cell writes, or a value that is no number, is a
  // damaged archive.
  if (dwStatus > DWORD(COleDateTime::null) || dwMode > DWORD(MODE_DATE) || lfDate != lfDate)
    AfxThrowArchiveException(CArchiveException::badSchema);
  COleDateTime dt(lfDate);
  if (dt.GetStatus() == COleDateTime::valid) dt.SetStatus(COleDateTime::DateTimeStatus(dwStatus));
  m_dtValue = dt;
  m_nMode = INT(dwMode);
  m_nTimeFormat = INT(dwClock);
}

void CExtGridCellDateTime::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellDateTime))) {
    const CExtGridCellDateTime& o = static_cast<const CExtGridCellDateTime&>(other);
    m_dtValue = o.m_dtValue;
    m_nMode = o.m_nMode;
    m_nTimeFormat = o.m_nTimeFormat;
    return;
  }
  m_dtValue = NullNow();
  m_nMode = MODE_DATE_TIME;
  m_nTimeFormat = CLOCK_LOCALE;
}

int CExtGridCellDateTime::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellDateTime))) {
    const COleDateTime& dtOther = static_cast<const CExtGridCellDateTime&>(other).m_dtValue;
    const bool bValid = m_dtValue.GetStatus() == COleDateTime::valid;
    const bool bOtherValid = dtOther.GetStatus() == COleDateTime::valid;
    if (bValid && !bOtherValid) return -1;
    if (!bValid && bOtherValid) return 1;
    if (bValid) {
      if (m_dtValue < dtOther) return -1;
      if (dtOther < m_dtValue) return 1;
    }
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

CExtGridCell* CExtGridCellDateTime::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellDateTime::CanIncrement() { return m_dtValue.GetStatus() == COleDateTime::valid; }

bool CExtGridCellDateTime::CanDecrement() { return m_dtValue.GetStatus() == COleDateTime::valid; }

bool CExtGridCellDateTime::Increment() {
  if (m_dtValue.GetStatus() != COleDateTime::valid) return false;
  m_dtValue += COleDateTimeSpan(1, 0, 0, 0);
  return true;
}

bool CExtGridCellDateTime::Decrement() {
  if (m_dtValue.GetStatus() != COleDateTime::valid) return false;
  m_dtValue -= COleDateTimeSpan(1, 0, 0, 0);
  return true;
}

HWND CExtGridCellDateTime::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                               LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                               const RECT& rcCellExtra, const RECT& rcCell,
                                               const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                               LONG nLastEditedRowNo) {
  return CreateGridCellEditor<CExtGridInplaceDateTime>(*this, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo,
                                                        nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                                        rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
}

bool CExtGridCellDateTime::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                     LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                     LONG nRowNo, INT nColType, INT nRowType,
                                                     const RECT& rcCellExtra, const RECT& rcCell,
                                                     const RECT&) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  if (pMsg == NULL || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F4) return false;
  if ((GetStyle() & __EGCS_BUTTON_DROPDOWN) == 0 || !IsButtonEnabled(1)) return false;
  // The value typed so far is applied first, as Enter would; the calendar
  // then opens on it.
  ::SendMessageA(hWndInplaceControl, WM_KEYDOWN, VK_RETURN, 0);
  // The grid's editing loop knows the cell by its numbers only: the
  // rectangles are found again.
  CRect rcCellExtraCopy(rcCellExtra), rcCellCopy(rcCell);
  if (rcCellCopy.IsRectEmpty())
    wndGrid.CalcCellRects(nColNo, nRowNo, nColType, nRowType, &rcCellExtraCopy, &rcCellCopy, &nVisibleColNo,
                          &nVisibleRowNo);
  OnButtonPressed(wndGrid, 1, rcCellExtraCopy, rcCellCopy, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                  nRowType);
  return true;
}

void CExtGridCellDateTime::ApplyInplaceDateTime(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                const COleDateTime& dtValue, bool bSave) {
  if (bSave) SetValue(dtValue);
  wndGrid.OnInplaceDateTimeApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                   nColType, nRowType, rcCellExtra, rcCell, dtValue, bSave);
}

bool CExtGridCellDateTime::TrackDropDown(TrackCellStateInfo_t& _tcsi) {
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  if (hWndGrid == NULL) return false;
  FocusAndSelectOnly(wndGrid, _tcsi.m_nColNo, _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  wndGrid.InvalidateRect(&_tcsi.m_rcCellExtra, TRUE);
  wndGrid.UpdateWindow();

  CExtPopupDatePickerMenuWnd* pPopup = new CExtPopupDatePickerMenuWnd(0, 1, 1, 0x52000000);
  if (!pPopup->InitTopLevel(hWndGrid)) {
    delete pPopup;
    return true;
  }
  pPopup->m_dwDatePickerStyle = GetDatePickerStyle();
  pPopup->m_pfnSelection = &CalendarSelection;
  pPopup->m_pSelectionCookie = this;
  pPopup->m_pfnInit = &CalendarInit;
  pPopup->m_pInitCookie = this;
  CRect rcCellScreen = _tcsi.m_rcCell;
  wndGrid.ClientToScreen(&rcCellScreen);
  const int x = rcCellScreen.right + pPopup->GetShadowSize(), y = rcCellScreen.bottom;
  const CRect rcExclude(x, y, x, y);
  g_GridCellWithOpenPopup = this;
  if (!pPopup->TrackAtPoint(0x83, x, y, &rcExclude, this, NULL, NULL, true)) {
    if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
    delete pPopup;
    return true;
  }
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  if (g_GridCellWithOpenPopup == NULL) return true;  // the cell went while its calendar was open
  if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
  wndGrid.InvalidateRect(&_tcsi.m_rcCellExtra, TRUE);
  wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo, _tcsi.m_nRowNo,
                            _tcsi.m_nColType, _tcsi.m_nRowType);
  return OnDropDownClosed(_tcsi);
}
