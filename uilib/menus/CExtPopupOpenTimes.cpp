#include "uilib/menus/CExtPopupOpenTimes.h"

CExtPopupOpenTimes& CExtPopupOpenTimes::Last() {
  static CExtPopupOpenTimes times = {{0, 0, 0, 0}};
  return times;
}

void CExtPopupOpenTimes::Reset() {
  for (double& f : m_arrSeconds) f = 0;
}

LONGLONG CExtPopupOpenTimes::Now() {
  LARGE_INTEGER n;
  ::QueryPerformanceCounter(&n);
  return n.QuadPart;
}

double CExtPopupOpenTimes::SecondsSince(LONGLONG nStart) {
  static const double fTicksPerSecond = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return double(f.QuadPart);
  }();
  return double(Now() - nStart) / fTicksPerSecond;
}

CExtPopupOpenTimes::CPartClock*& CExtPopupOpenTimes::Running() {
  static CPartClock* s_pRunning = NULL;
  return s_pRunning;
}

CExtPopupOpenTimes::CPartClock::CPartClock(PART ePart)
    : m_ePart(ePart), m_nStart(0), m_pOuter(Running()) {
  // The outer clock stops here and starts again when this one ends.
  if (m_pOuter != NULL) Last().m_arrSeconds[m_pOuter->m_ePart] += SecondsSince(m_pOuter->m_nStart);
  Running() = this;
  m_nStart = Now();
}

CExtPopupOpenTimes::CPartClock::~CPartClock() {
  Last().m_arrSeconds[m_ePart] += SecondsSince(m_nStart);
  Running() = m_pOuter;
  if (m_pOuter != NULL) m_pOuter->m_nStart = Now();
}
