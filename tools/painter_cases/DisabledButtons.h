#pragma once
// The buttons of a bar the cases paint that the bar itself holds disabled,
// told to the legibility check (Paint::DisabledPart).

#include "tools/painter_cases/PainterCases.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace painter_cases {

// Call while the bar is painted with its client origin at the cell's corner
// (PaintAtWindowOrigin), after its buttons are placed.
inline void DeclareDisabledButtons(const Paint& p, CExtToolControlBar& bar) {
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pButton = bar.GetButton(i);
    if (pButton == NULL || !pButton->IsShownItem() || !pButton->IsDisabledItem()) continue;
    CRect rcButton = pButton->CalcPaintRect();
    rcButton.OffsetRect(p.rc.TopLeft());
    p.DisabledPart(rcButton);
  }
}

}  // namespace painter_cases
