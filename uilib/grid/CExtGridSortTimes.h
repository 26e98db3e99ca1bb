#pragma once
// CExtGridSortTimes: where the time of the last sort of a memory data
// provider went, in seconds, by part: reading the keys out of the cells,
// ordering them, moving the series to their places, and telling the event
// sink (the grid window, which moves its focus and selection along). A sort
// that orders and exchanges at once (the quicksort over the cells) counts
// both as ordering.
//
// The parts are read by tuning tools and by anyone who wants to know which
// part grows with the store or with the machine; the sort itself does not
// depend on them. Sorting runs on the user-interface thread only, so one
// record serves the process.

#include "uilib/foundation/CExtPartTimes.h"

// What no part names (setting up and giving back the sort's memory) is left
// out of the record.
class CExtGridSortTimes : public CExtPartTimes {
 public:
  enum PART { PART_KEYS, PART_ORDER, PART_MOVE, PART_TELL, PART_COUNT };
  static_assert(int(PART_COUNT) <= MAX_PARTS, "a part beyond the record");

  static CExtGridSortTimes& Last();

  // Adds the time from its making to its end to one part of the last sort;
  // unlike the record's own clocks, one made inside another counts in both.
  class CPartClock {
   public:
    explicit CPartClock(PART ePart) : m_ePart(ePart), m_nStart(Now()) {}
    ~CPartClock() { Last().m_arrSeconds[m_ePart] += SecondsSince(m_nStart); }

   private:
    CPartClock(const CPartClock&) = delete;
    CPartClock& operator=(const CPartClock&) = delete;
    PART m_ePart;
    LONGLONG m_nStart;
  };
};
