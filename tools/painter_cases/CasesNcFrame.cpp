// Skinned non-client frame cases: the whole frame of a small captioned
// window, active and inactive, with its caption buttons in each state. The
// rectangles are laid out here as a frame would lay them out; looks that do
// not skin frames draw nothing.

#include "tools/painter_cases/PainterCases.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

void PaintFrame(const Paint& p) {
  CRect rcB(0, 0, 0, 0), rcBC(0, 0, 0, 0);
  p.pm.GetNcFrameBorderMetrics(rcB, rcBC, NULL);
  const CRect& rc = p.rc;
  const CRect rcClient(rc.left + rcB.left, rc.top + rcBC.top, rc.right - rcB.right,
                       rc.bottom - rcB.bottom);
  const INT nButton = p.pm.GetNcFrameCaptionHeight(true, NULL);
  const INT w = nButton > 2 ? nButton - 2 : 0, h = nButton > 3 ? nButton - 3 : 0;
  const CRect rcClose(rc.right - rcB.right - 1 - w, rc.top + rcB.top, rc.right - rcB.right - 1,
                      rc.top + rcB.top + h);
  CRect rcMax = rcClose, rcMin = rcClose;
  rcMax.OffsetRect(-w, 0);
  rcMin.OffsetRect(-2 * w, 0);
  const CRect rcText(rc.left + rcB.left + 4, rc.top + rcB.top, rcMin.left - 4,
                     rc.top + rcBC.top);
  // States: active, inactive, then the close button hot, pressed and the
  // maximize button disabled in an active frame.
  const bool bActive = p.nState != 1;
  const INT nClose = p.nState == 2 ? 2 : p.nState == 3 ? 3 : 1;
  const INT nMax = p.nState == 4 ? 0 : 1;
  p.pm.DrawNcFrame(p.dc, NULL, "Caption", DT_LEFT | DT_VCENTER, rc, rcClient, CRect(0, 0, 0, 0),
                   rcText, CRect(0, 0, 0, 0), rcMin, rcMax, rcClose, bActive, true, false, 1, 1,
                   nMax, nClose, NULL);
}

}  // namespace

PAINTER_CASES(NcFrame) {
  AddCase({"Frames", "skinned window frame", "DrawNcFrame",
           {"active", "inactive", "close hot", "close pressed", "maximize disabled"},
           CSize(160, 60), PaintFrame});
}
