#include "uilib/grid/CExtGridSortTimes.h"

CExtGridSortTimes& CExtGridSortTimes::Last() {
  static CExtGridSortTimes times = {{0, 0, 0, 0}};
  return times;
}

void CExtGridSortTimes::Reset() {
  for (double& f : m_arrSeconds) f = 0;
}

LONGLONG CExtGridSortTimes::Now() {
  LARGE_INTEGER n;
  ::QueryPerformanceCounter(&n);
  return n.QuadPart;
}

double CExtGridSortTimes::SecondsSince(LONGLONG nStart) {
  static const double fTicksPerSecond = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return double(f.QuadPart);
  }();
  return double(Now() - nStart) / fTicksPerSecond;
}
