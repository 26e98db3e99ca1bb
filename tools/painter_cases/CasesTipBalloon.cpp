// The tip balloon as its window paints it: the balloon styles with and
// without the icon and flipped at a monitor corner, the rectangles below and
// above their target, with and without the icon.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtDcScopes.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

struct TipState {
  INT nStyle;
  bool bFlipped;  // the target at the monitor's top-left corner
};
const TipState kStates[] = {{1, false}, {1, true}, {2, false}, {3, false},
                            {4, false}, {5, false}, {6, false}};

// A tip painted into a cell of the sheet: no window, its layout computed for
// a target in a monitor of 1000 x 800.
class GalleryTip : public CExtPopupMenuTipWnd {
 public:
  void Draw(const Paint& p) {
    if (p.nState < 0 || p.nState >= int(sizeof(kStates) / sizeof(kStates[0]))) return;
    const TipState& state = kStates[p.nState];
    SetStyle(state.nStyle);
    SetText("Saves the document");
    LAYOUT_INPUT in = {};
    in.m_nStyle = state.nStyle;
    in.m_rcTarget = state.bFlipped ? CRect(5, 5, 45, 25) : CRect(400, 300, 440, 320);
    ::SetRect(&in.m_rcMonitor, 0, 0, 1000, 800);
    {
      CExtDcSelectScope font(p.dc.GetSafeHdc(), GetTipFont());
      RECT rcText = {0, 0, 0, 0};
      ::DrawTextA(p.dc.GetSafeHdc(), GetText(), -1, &rcText, DT_CALCRECT | DT_NOPREFIX);
      in.m_sizeText = {rcText.right, rcText.bottom};
    }
    in.m_bIcon = ShowsIcon();
    in.m_sizeIcon = {m_nIconWidth, m_nIconHeight};
    in.m_ptCursor = {-100, -100};
    in.m_nShadowDepth = 0;
    CalcLayout(in, *this, m_layout);
    const CRect rcClient(0, 0, m_layout.m_rcWindow.Width(), m_layout.m_rcWindow.Height());
    const int nSaved = p.dc.SaveDC();
    p.dc.IntersectClipRect(&p.rc);
    POINT ptOld;
    ::OffsetViewportOrgEx(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, &ptOld);
    PaintTip(p.dc, rcClient);
    p.dc.RestoreDC(nSaved);
  }
};

}  // namespace

PAINTER_CASES(TipBalloon) {
  AddCase({"Tips", "tip balloon", "CExtPopupMenuTipWnd",
           {"1 icon", "1 flipped", "2", "3 icon", "4", "5 icon", "6"},
           CSize(170, 70), [](const Paint& p) {
             GalleryTip tip;
             tip.Draw(p);
           }});
}
