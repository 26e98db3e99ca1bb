#pragma once
// CExtPopupOpenTimes: where the time of opening popup menus went since the
// record was last reset, in seconds by part: making the popup's window and
// its inner control (a gallery popup's tool box and its bar, filled with
// its items), laying out (the menu's items, the window's size and place,
// the inner control's layout), showing the window, and making the layered
// shadow window once the popup is up. One record serves the process.

#include "uilib/foundation/CExtPartTimes.h"

class CExtPopupOpenTimes : public CExtPartTimes {
 public:
  enum PART { PART_CREATE, PART_LAYOUT, PART_SHOW, PART_SHADOW, PART_COUNT };
  static_assert(int(PART_COUNT) <= MAX_PARTS, "a part beyond the record");

  static CExtPopupOpenTimes& Last();

  class CPartClock : public CClock {
   public:
    explicit CPartClock(PART ePart) : CClock(Last(), ePart) {}
  };
};
