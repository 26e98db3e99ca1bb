#pragma once
// CExtPartTimes: where the time of some work went since the record was last
// reset, in seconds by part, kept by clocks placed round the code of each
// part (a record per kind of work names its parts, e.g. the opening of a
// popup menu or the step of a bar's drag).
//
// The parts are read by the benchmarks and by anyone tuning what a person
// waits for; the code they time does not depend on them. Windows live on
// the user-interface thread only, so the clocks of the process nest in one
// chain: a clock started inside another's (of the same record or not) holds
// the outer clock for its time, and every second is counted once, in the
// innermost part.

#include <windows.h>

class CExtPartTimes {
 public:
  static constexpr int MAX_PARTS = 8;

// Attributes
  double m_arrSeconds[MAX_PARTS];

// Operations
  void Reset();
  // The performance counter now, and the seconds since an earlier reading.
  static LONGLONG Now();
  static double SecondsSince(LONGLONG nStart);

  // Adds the time from its making to its end, less the time of the clocks
  // made while it runs, to one part of a record.
  class CClock {
   public:
    CClock(CExtPartTimes& times, int nPart);
    ~CClock();

   private:
    CClock(const CClock&) = delete;
    CClock& operator=(const CClock&) = delete;
    CExtPartTimes& m_times;
    int m_nPart;
    LONGLONG m_nStart;
    CClock* m_pOuter;
  };

 private:
  static CClock*& Running();
};
