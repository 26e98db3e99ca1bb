#include "uilib/grid/CExtGridSortTimes.h"

CExtGridSortTimes& CExtGridSortTimes::Last() {
  static CExtGridSortTimes times = {};
  return times;
}
