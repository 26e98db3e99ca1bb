#include "uilib/foundation/CExtPartTimes.h"

void CExtPartTimes::Reset() {
  for (double& f : m_arrSeconds) f = 0;
}

LONGLONG CExtPartTimes::Now() {
  LARGE_INTEGER n;
  ::QueryPerformanceCounter(&n);
  return n.QuadPart;
}

double CExtPartTimes::SecondsSince(LONGLONG nStart) {
  static const double fTicksPerSecond = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return double(f.QuadPart);
  }();
  return double(Now() - nStart) / fTicksPerSecond;
}

CExtPartTimes::CClock*& CExtPartTimes::Running() {
  static CClock* s_pRunning = NULL;
  return s_pRunning;
}

CExtPartTimes::CClock::CClock(CExtPartTimes& times, int nPart)
    : m_times(times), m_nPart(nPart), m_nStart(0), m_pOuter(Running()) {
  // The outer clock stops here and starts again when this one ends.
  if (m_pOuter != NULL)
    m_pOuter->m_times.m_arrSeconds[m_pOuter->m_nPart] += SecondsSince(m_pOuter->m_nStart);
  Running() = this;
  m_nStart = Now();
}

CExtPartTimes::CClock::~CClock() {
  m_times.m_arrSeconds[m_nPart] += SecondsSince(m_nStart);
  Running() = m_pOuter;
  if (m_pOuter != NULL) m_pOuter->m_nStart = Now();
}
