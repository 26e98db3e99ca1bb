#include "classlib/COleDateTime.h"

#include "classlib/CArchive.h"

#include <cmath>

namespace {

const double kMinDate = -657434.0;        // 1 January 100, 00:00:00
const double kEndOfMaxDate = 2958466.0;   // 1 January 10000: the first day too late
const LONGLONG kSecondsPerDay = 86400;
const int kOleEpochFromUnixDays = 25569;  // 30 December 1899 .. 1 January 1970

// Days since 1 January 1970 of a proleptic Gregorian date.
LONGLONG DaysFromCivil(LONGLONG y, unsigned m, unsigned d) {
  y -= m <= 2;
  const LONGLONG era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = (unsigned)(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (LONGLONG)doe - 719468;
}

void CivilFromDays(LONGLONG z, int& year, int& month, int& day) {
  z += 719468;
  const LONGLONG era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = (unsigned)(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = (int)(doy - (153 * mp + 2) / 5 + 1);
  month = (int)(mp < 10 ? mp + 3 : mp - 9);
  year = (int)((LONGLONG)yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Day number relative to 30 December 1899 of a date.
LONGLONG OleDay(int y, int m, int d) { return DaysFromCivil(y, (unsigned)m, (unsigned)d) + kOleEpochFromUnixDays; }

}  // namespace

// COleDateTime ---------------------------------------------------------------

double COleDateTime::DoubleFromDate(DATE dt) {
  if (dt >= 0) return dt;
  double day = std::ceil(dt);
  return day - (dt - day);
}

DATE COleDateTime::DateFromDouble(double dbl) {
  if (dbl >= 0) return dbl;
  double day = std::floor(dbl);
  return day + (day - dbl);
}

void COleDateTime::CheckRange() {
  if (m_status != valid) return;
  double linear = DoubleFromDate(m_dt);
  if (!(linear >= kMinDate && linear < kEndOfMaxDate)) m_status = invalid;
}

COleDateTime COleDateTime::GetCurrentTime() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  return COleDateTime(st);
}

COleDateTime::COleDateTime(const VARIANT& varSrc) : m_dt(0), m_status(valid) { *this = varSrc; }

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
    : m_dt(0), m_status(valid) {
  SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime::COleDateTime(WORD wDosDate, WORD wDosTime) : m_dt(0), m_status(valid) {
  FILETIME ft;
  SYSTEMTIME st;
  if (::DosDateTimeToFileTime(wDosDate, wDosTime, &ft) && ::FileTimeToSystemTime(&ft, &st)) {
    *this = st;
  } else {
    m_status = invalid;
  }
}

COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc) : m_dt(0), m_status(valid) { *this = systimeSrc; }

COleDateTime::COleDateTime(const FILETIME& filetimeSrc) : m_dt(0), m_status(valid) { *this = filetimeSrc; }

COleDateTime::COleDateTime(time_t timeSrc) : m_dt(0), m_status(valid) { *this = timeSrc; }

COleDateTime& COleDateTime::operator=(DATE dtSrc) {
  m_dt = dtSrc;
  m_status = valid;
  CheckRange();
  return *this;
}

COleDateTime& COleDateTime::operator=(const VARIANT& varSrc) {
  if (varSrc.vt == VT_DATE) return *this = varSrc.date;
  VARIANT converted;
  ::VariantInit(&converted);
  if (SUCCEEDED(::VariantChangeType(&converted, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
    *this = converted.date;
  } else {
    m_dt = 0;
    m_status = invalid;
  }
  ::VariantClear(&converted);
  return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st) {
  SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
  return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& ft) {
  SYSTEMTIME st;
  if (::FileTimeToSystemTime(&ft, &st)) {
    *this = st;
  } else {
    m_dt = 0;
    m_status = invalid;
  }
  return *this;
}

COleDateTime& COleDateTime::operator=(time_t timeSrc) {
  struct tm* local = std::localtime(&timeSrc);
  if (local == NULL) {
    m_dt = 0;
    m_status = invalid;
  } else {
    SetDateTime(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
                local->tm_min, local->tm_sec);
  }
  return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  bool ok = nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
            nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMin >= 0 &&
            nMin <= 59 && nSec >= 0 && nSec <= 59;
  if (!ok) {
    m_dt = 0;
    m_status = invalid;
    return 1;
  }
  double linear = (double)OleDay(nYear, nMonth, nDay) +
                  (double)(nHour * 3600 + nMin * 60 + nSec) / (double)kSecondsPerDay;
  m_dt = DateFromDouble(linear);
  m_status = valid;
  return 0;
}

BOOL COleDateTime::GetParts(SYSTEMTIME& st) const {
  if (m_status != valid) return FALSE;
  double linear = DoubleFromDate(m_dt);
  if (!(linear >= kMinDate && linear < kEndOfMaxDate)) return FALSE;
  // To the nearest second, but never past the last second of the range.
  LONGLONG seconds = (LONGLONG)std::floor(linear * (double)kSecondsPerDay + 0.5);
  LONGLONG last = (LONGLONG)kEndOfMaxDate * kSecondsPerDay - 1;
  if (seconds > last) seconds = last;
  LONGLONG day = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
  LONGLONG secondOfDay = seconds - day * kSecondsPerDay;
  int y, m, d;
  CivilFromDays(day - kOleEpochFromUnixDays, y, m, d);
  st.wYear = (WORD)y;
  st.wMonth = (WORD)m;
  st.wDay = (WORD)d;
  st.wHour = (WORD)(secondOfDay / 3600);
  st.wMinute = (WORD)(secondOfDay / 60 % 60);
  st.wSecond = (WORD)(secondOfDay % 60);
  st.wMilliseconds = 0;
  // 30 December 1899 was a Saturday; 0 is Sunday.
  st.wDayOfWeek = (WORD)(((day % 7) + 7 + 6) % 7);
  return TRUE;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const { return GetParts(sysTime); }

int COleDateTime::GetYear() const { SYSTEMTIME st; return GetParts(st) ? st.wYear : -1; }
int COleDateTime::GetMonth() const { SYSTEMTIME st; return GetParts(st) ? st.wMonth : -1; }
int COleDateTime::GetDay() const { SYSTEMTIME st; return GetParts(st) ? st.wDay : -1; }
int COleDateTime::GetHour() const { SYSTEMTIME st; return GetParts(st) ? st.wHour : -1; }
int COleDateTime::GetMinute() const { SYSTEMTIME st; return GetParts(st) ? st.wMinute : -1; }
int COleDateTime::GetSecond() const { SYSTEMTIME st; return GetParts(st) ? st.wSecond : -1; }
int COleDateTime::GetDayOfWeek() const { SYSTEMTIME st; return GetParts(st) ? st.wDayOfWeek + 1 : -1; }

int COleDateTime::GetDayOfYear() const {
  SYSTEMTIME st;
  if (!GetParts(st)) return -1;
  return (int)(OleDay(st.wYear, st.wMonth, st.wDay) - OleDay(st.wYear, 1, 1)) + 1;
}

bool COleDateTime::operator==(const COleDateTime& date) const {
  if (m_status != date.m_status) return false;
  return m_status != valid || DoubleFromDate(m_dt) == DoubleFromDate(date.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& date) const {
  return DoubleFromDate(m_dt) < DoubleFromDate(date.m_dt);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const {
  COleDateTime result;
  if (m_status == null || dateSpan.m_status == COleDateTimeSpan::null) {
    result.m_status = null;
  } else if (m_status != valid || dateSpan.m_status != COleDateTimeSpan::valid) {
    result.m_status = invalid;
  } else {
    result = DateFromDouble(DoubleFromDate(m_dt) + dateSpan.m_span);
  }
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const {
  return *this + (-dateSpan);
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& dateSpan) { return *this = *this + dateSpan; }

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& dateSpan) { return *this = *this - dateSpan; }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const {
  COleDateTimeSpan result;
  if (m_status == null || date.m_status == null) {
    result.m_status = COleDateTimeSpan::null;
  } else if (m_status != valid || date.m_status != valid) {
    result.m_status = COleDateTimeSpan::invalid;
  } else {
    result = DoubleFromDate(m_dt) - DoubleFromDate(date.m_dt);
  }
  return result;
}

BOOL COleDateTime::ParseDateTime(LPCSTR lpszDate, DWORD dwFlags, LCID lcid) {
  m_dt = 0;
  m_status = invalid;
  if (lpszDate == NULL) return FALSE;
  BSTR text = CString(lpszDate).AllocSysString();
  DATE dt = 0;
  HRESULT hr = ::VarDateFromStr(text, lcid, dwFlags, &dt);
  ::SysFreeString(text);
  if (FAILED(hr)) return FALSE;
  *this = dt;
  return m_status == valid;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
  if (m_status == null) return CString();
  if (m_status != valid) return CString("Invalid DateTime");
  BSTR text = NULL;
  if (FAILED(::VarBstrFromDate(m_dt, lcid, dwFlags, &text))) return CString();
  CString result(text);
  ::SysFreeString(text);
  return result;
}

// COleDateTimeSpan -----------------------------------------------------------

const double COleDateTimeSpan::kMaxDays = 3615897.0;

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) : m_span(0), m_status(valid) {
  SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

void COleDateTimeSpan::CheckRange() {
  if (m_status == valid && !(m_span >= -kMaxDays && m_span <= kMaxDays)) m_status = invalid;
}

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) {
  m_span = (double)lDays + (double)nHours / 24 + (double)nMins / (24 * 60) + (double)nSecs / (24 * 60 * 60);
  m_status = valid;
  CheckRange();
}

COleDateTimeSpan& COleDateTimeSpan::operator=(double dblSpanSrc) {
  m_span = dblSpanSrc;
  m_status = valid;
  CheckRange();
  return *this;
}

LONGLONG COleDateTimeSpan::TotalSeconds() const {
  double seconds = m_span * 86400.0;
  return (LONGLONG)(seconds >= 0 ? seconds + 0.5 : seconds - 0.5);
}

LONG COleDateTimeSpan::GetDays() const { return (LONG)(TotalSeconds() / 86400); }
LONG COleDateTimeSpan::GetHours() const { return (LONG)(TotalSeconds() / 3600 % 24); }
LONG COleDateTimeSpan::GetMinutes() const { return (LONG)(TotalSeconds() / 60 % 60); }
LONG COleDateTimeSpan::GetSeconds() const { return (LONG)(TotalSeconds() % 60); }

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& s) const {
  COleDateTimeSpan result;
  if (m_status == null || s.m_status == null) {
    result.m_status = null;
  } else if (m_status != valid || s.m_status != valid) {
    result.m_status = invalid;
  } else {
    result = m_span + s.m_span;
  }
  return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& s) const { return *this + (-s); }

COleDateTimeSpan COleDateTimeSpan::operator-() const {
  COleDateTimeSpan result(*this);
  result.m_span = -m_span;
  return result;
}

// Archive form -----------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const COleDateTime& dateSrc) {
  return ar << (LONG)dateSrc.m_status << dateSrc.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& dateSrc) {
  LONG status;
  ar >> status >> dateSrc.m_dt;
  dateSrc.m_status = (status >= COleDateTime::valid && status <= COleDateTime::null)
                         ? (COleDateTime::DateTimeStatus)status
                         : COleDateTime::invalid;
  return ar;
}

CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& spanSrc) {
  return ar << (LONG)spanSrc.m_status << spanSrc.m_span;
}

CArchive& operator>>(CArchive& ar, COleDateTimeSpan& spanSrc) {
  LONG status;
  ar >> status >> spanSrc.m_span;
  spanSrc.m_status = (status >= COleDateTimeSpan::valid && status <= COleDateTimeSpan::null)
                         ? (COleDateTimeSpan::DateTimeSpanStatus)status
                         : COleDateTimeSpan::invalid;
  return ar;
}
