// The native look: the platform's visual style where it applies, the base
// look's drawing where it does not.

#include "tools/painter_cases/PainterCases.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

PAINTER_CASES(LooksNative) {
  painter_cases::AddLook(
      {"Native Windows XP", "native", [] { return new CExtPaintManagerNativeXP; }});
}
