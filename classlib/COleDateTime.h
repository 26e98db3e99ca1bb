#pragma once
// COleDateTime and COleDateTimeSpan: the platform's OLE date (a double
// counting days since 30 December 1899, the fraction being the time of
// day) with a status, and a span of days.
//
// Negative dates count the time of day backwards from the day (-1.25 is
// 29 December 1899, 06:00), so arithmetic works on the linear value: one
// day later keeps the time of day on either side of the epoch. Dates are
// valid from 1 January 100, 00:00:00, to 31 December 9999, 23:59:59; a
// result outside that range, or a span beyond 3615897 days either way, is
// invalid. Null values stay null through arithmetic, invalid ones invalid.

#include "classlib/AfxCore.h"
#include "classlib/CString.h"

#include <oleauto.h>

#include <ctime>

// The platform headers make GetCurrentTime a macro for GetTickCount; it
// would rename COleDateTime::GetCurrentTime.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class CArchive;
class COleDateTimeSpan;

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  // The local time from the system clock.
  static COleDateTime GetCurrentTime();

  // Construction: a zero date (30 December 1899, 00:00) that is valid.
  COleDateTime() : m_dt(0), m_status(valid) {}
  COleDateTime(DATE dtSrc) : m_dt(dtSrc), m_status(valid) { CheckRange(); }
  COleDateTime(const VARIANT& varSrc);
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  COleDateTime(WORD wDosDate, WORD wDosTime);
  COleDateTime(const SYSTEMTIME& systimeSrc);
  COleDateTime(const FILETIME& filetimeSrc);
  COleDateTime(time_t timeSrc);

  // Attributes
  DATE m_dt;
  DateTimeStatus m_status;

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  operator DATE() const { return m_dt; }
  BOOL GetAsSystemTime(SYSTEMTIME& sysTime) const;

  // The parts; -1 when the value is not valid. Times are rounded to the
  // nearest second. Day of week: 1 Sunday .. 7 Saturday; day of year 1..366.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;
  int GetDayOfYear() const;

  // Operations: 0 on success; 1 (and an invalid value) when a part is out
  // of range.
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  int SetDate(int nYear, int nMonth, int nDay) { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }
  int SetTime(int nHour, int nMin, int nSec) { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

  COleDateTime& operator=(DATE dtSrc);
  COleDateTime& operator=(const VARIANT& varSrc);
  COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
  COleDateTime& operator=(const FILETIME& filetimeSrc);
  COleDateTime& operator=(time_t timeSrc);

  // Chronological comparison
  bool operator==(const COleDateTime& date) const;
  bool operator!=(const COleDateTime& date) const { return !(*this == date); }
  bool operator<(const COleDateTime& date) const;
  bool operator>(const COleDateTime& date) const { return date < *this; }
  bool operator<=(const COleDateTime& date) const { return !(date < *this); }
  bool operator>=(const COleDateTime& date) const { return !(*this < date); }

  // Arithmetic
  COleDateTime operator+(const COleDateTimeSpan& dateSpan) const;
  COleDateTime operator-(const COleDateTimeSpan& dateSpan) const;
  COleDateTime& operator+=(const COleDateTimeSpan& dateSpan);
  COleDateTime& operator-=(const COleDateTimeSpan& dateSpan);
  COleDateTimeSpan operator-(const COleDateTime& date) const;

  // Text through the platform's variant conversions: FALSE and an invalid
  // value when the text is not a date.
  BOOL ParseDateTime(LPCSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);
  // Empty for a null value, "Invalid DateTime" for an invalid one.
  CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;

  // Implementation
  // The linear day count of an OLE date and back.
  static double DoubleFromDate(DATE dt);
  static DATE DateFromDouble(double dbl);

 private:
  void CheckRange();
  // The parts of a valid value; FALSE otherwise.
  BOOL GetParts(SYSTEMTIME& st) const;
};

class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() : m_span(0), m_status(valid) {}
  COleDateTimeSpan(double dblSpanSrc) : m_span(dblSpanSrc), m_status(valid) { CheckRange(); }
  COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);

  // Attributes
  double m_span;
  DateTimeSpanStatus m_status;

  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }
  operator double() const { return m_span; }

  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24; }
  double GetTotalMinutes() const { return m_span * 24 * 60; }
  double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
  // The parts of the span rounded to the nearest second (signed like it).
  LONG GetDays() const;
  LONG GetHours() const;
  LONG GetMinutes() const;
  LONG GetSeconds() const;

  // Operations
  void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);

  COleDateTimeSpan& operator=(double dblSpanSrc);
  bool operator==(const COleDateTimeSpan& s) const { return m_status == s.m_status && m_span == s.m_span; }
  bool operator!=(const COleDateTimeSpan& s) const { return !(*this == s); }
  bool operator<(const COleDateTimeSpan& s) const { return m_span < s.m_span; }
  bool operator>(const COleDateTimeSpan& s) const { return m_span > s.m_span; }
  bool operator<=(const COleDateTimeSpan& s) const { return m_span <= s.m_span; }
  bool operator>=(const COleDateTimeSpan& s) const { return m_span >= s.m_span; }

  COleDateTimeSpan operator+(const COleDateTimeSpan& s) const;
  COleDateTimeSpan operator-(const COleDateTimeSpan& s) const;
  COleDateTimeSpan& operator+=(const COleDateTimeSpan& s) { return *this = *this + s; }
  COleDateTimeSpan& operator-=(const COleDateTimeSpan& s) { return *this = *this - s; }
  COleDateTimeSpan operator-() const;

  static const double kMaxDays;  // 3615897

 private:
  void CheckRange();
  LONGLONG TotalSeconds() const;
};

// Archive form: the status as a LONG, then the value as a double.
CArchive& operator<<(CArchive& ar, const COleDateTime& dateSrc);
CArchive& operator>>(CArchive& ar, COleDateTime& dateSrc);
CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& spanSrc);
CArchive& operator>>(CArchive& ar, COleDateTimeSpan& spanSrc);
