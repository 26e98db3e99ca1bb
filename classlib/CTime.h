#pragma once
// CTime: an absolute time as seconds since 1970-01-01 00:00 UTC (64-bit),
// as far as file status records need it. A time of 0 is "no time".

#include "classlib/AfxCore.h"

class CTime {
 public:
  CTime() : m_time(0) {}
  explicit CTime(__time64_t time) : m_time(time) {}
  // From a file time (UTC); a zero file time gives 0.
  explicit CTime(const FILETIME& ft);

  __time64_t GetTime() const { return m_time; }
  // The time as a UTC system time; FALSE when it does not convert (0 or
  // out of the system's range).
  BOOL GetAsSystemTime(SYSTEMTIME& st) const;

  bool operator==(const CTime& other) const { return m_time == other.m_time; }
  bool operator!=(const CTime& other) const { return m_time != other.m_time; }

 private:
  __time64_t m_time;
};
