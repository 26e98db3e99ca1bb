#pragma once
// What several tool-bar tests share: the program's known unreadable scenes,
// a customize site whose mode a test switches, and a button's centre.

#include <string>
#include <vector>

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace toolbars_tests {

// Unreadable pairs of this program's scenes still to mend.
inline const std::vector<std::string> kKnownUnreadableScenes = {
#include "SceneLegibilityKnown.inc"
};

// A site whose customize mode the test switches without a customize form.
class CModeSite : public CExtCustomizeSite {
 public:
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
};

// The centre of a bar's button on the screen.
inline POINT Center(CExtToolControlBar* pBar, int nIndex) {
  CRect rc = pBar->ButtonAt(nIndex)->CalcPaintRect();
  pBar->ClientToScreen(&rc);
  return rc.CenterPoint();
}

}  // namespace toolbars_tests
