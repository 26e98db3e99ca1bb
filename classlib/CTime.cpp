#include "classlib/CTime.h"

namespace {
// 100-ns intervals between 1601-01-01 and 1970-01-01.
const ULONGLONG kEpochDelta = 116444736000000000ull;
const ULONGLONG kTicksPerSecond = 10000000ull;
}  // namespace

CTime::CTime(const FILETIME& ft) : m_time(0) {
  ULONGLONG ticks = ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
  if (ticks >= kEpochDelta) m_time = (__time64_t)((ticks - kEpochDelta) / kTicksPerSecond);
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const {
  if (m_time <= 0) return FALSE;
  ULONGLONG ticks = (ULONGLONG)m_time * kTicksPerSecond + kEpochDelta;
  FILETIME ft;
  ft.dwLowDateTime = (DWORD)ticks;
  ft.dwHighDateTime = (DWORD)(ticks >> 32);
  return ::FileTimeToSystemTime(&ft, &st);
}
