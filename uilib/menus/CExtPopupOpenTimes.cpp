#include "uilib/menus/CExtPopupOpenTimes.h"

CExtPopupOpenTimes& CExtPopupOpenTimes::Last() {
  static CExtPopupOpenTimes times = {};
  return times;
}
