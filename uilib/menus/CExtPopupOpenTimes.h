#pragma once
// CExtPopupOpenTimes: where the time of opening popup menus went since the
// record was last reset, in seconds by part: making the popup's window and
// its inner control (a gallery popup's tool box and its bar, filled with
// its items), laying out (the menu's items, the window's size and place,
// the inner control's layout), showing the window, and making the layered
// shadow window once the popup is up.
//
// The parts are read by the menu benchmark and by anyone tuning what a
// person waits for when a popup opens; the popup itself does not depend on
// them. Popups live on the user-interface thread only, so one record serves
// the process. A part's clock started inside another's (the gallery's
// layout inside the popup's creation) holds the outer clock for its time:
// every second is counted once, in the innermost part.

#include <windows.h>

class CExtPopupOpenTimes {
 public:
  enum PART { PART_CREATE, PART_LAYOUT, PART_SHOW, PART_SHADOW, PART_COUNT };

// Attributes
  double m_arrSeconds[PART_COUNT];

// Operations
  static CExtPopupOpenTimes& Last();
  void Reset();
  // The performance counter now, and the seconds since an earlier reading.
  static LONGLONG Now();
  static double SecondsSince(LONGLONG nStart);

  // Adds the time from its making to its end, less the time of the clocks
  // made while it runs, to one part.
  class CPartClock {
   public:
    explicit CPartClock(PART ePart);
    ~CPartClock();

   private:
    CPartClock(const CPartClock&) = delete;
    CPartClock& operator=(const CPartClock&) = delete;
    PART m_ePart;
    LONGLONG m_nStart;
    CPartClock* m_pOuter;
  };

 private:
  static CPartClock*& Running();
};
