#include "uilib/docking/CExtDragStepTimes.h"

CExtDragStepTimes& CExtDragStepTimes::Last() {
  static CExtDragStepTimes times = {};
  return times;
}
