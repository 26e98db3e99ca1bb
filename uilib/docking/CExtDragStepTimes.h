#pragma once
// CExtDragStepTimes: where the time of a bar's drag steps went since the
// record was last reset, in seconds by part: finding the drop target under
// the pointer, drawing the outline feedback, keeping the marker sets (the
// inner set's target, its windows made over, shown and hidden), applying
// the drop to the bar (during a marker drag its floating frame's move), the
// timers the step lets run (the markers' fade steps and hover polls), and
// pumping paints. One record serves the process.

#include "uilib/foundation/CExtPartTimes.h"

class CExtDragStepTimes : public CExtPartTimes {
 public:
  enum PART { PART_TARGET, PART_FEEDBACK, PART_SETS, PART_MOVE, PART_TIMERS, PART_PAINT, PART_COUNT };
  static_assert(int(PART_COUNT) <= MAX_PARTS, "a part beyond the record");

  static CExtDragStepTimes& Last();

  class CPartClock : public CClock {
   public:
    explicit CPartClock(PART ePart) : CClock(Last(), ePart) {}
  };
};
