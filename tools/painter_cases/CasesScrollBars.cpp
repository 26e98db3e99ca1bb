// Scroll-bar cases: horizontal and vertical bars in their states, laid out
// without a window from a fixed range.

#include "tools/painter_cases/PainterCases.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager::PAINTSCROLLBARDATA Data;

const std::vector<std::string> kStates = {"idle",        "thumb hot",    "thumb pressed",
                                          "page hot",    "page pressed", "arrow pressed",
                                          "flat, hovered", "disabled"};

void PaintBar(const Paint& p, bool bHorz) {
  Data data;
  data.m_bHorzBar = bHorz;
  data.m_bEnabled = p.nState != 7;
  data.m_rcBar = p.rc;
  data.m_DSI.nMin = 0;
  data.m_DSI.nMax = 99;
  data.m_DSI.nPage = 20;
  data.m_DSI.nPos = data.m_DSI.nTrackPos = 30;
  data.LayoutParts(::GetSystemMetrics(bHorz ? SM_CXHSCROLL : SM_CYVSCROLL), 9);
  static const INT kHotParts[] = {-1, 3, 3, 5, 5, 1, 4, -1};
  data.m_nHotPart = kHotParts[p.nState];
  data.m_bHoveredAreaIsPressed = p.nState == 2 || p.nState == 4 || p.nState == 5;
  const bool bFlatBefore = p.pm.m_bFlatScrollBars;
  p.pm.m_bFlatScrollBars = p.nState == 6;
  p.pm.DrawScrollBar(p.dc, data);
  p.pm.m_bFlatScrollBars = bFlatBefore;
}

}  // namespace

PAINTER_CASES(ScrollBars) {
  AddCase({"Scroll bars", "horizontal", "DrawScrollBar", kStates, CSize(120, 17),
           [](const Paint& p) { PaintBar(p, true); }});
  AddCase({"Scroll bars", "vertical", "DrawScrollBar", kStates, CSize(17, 90),
           [](const Paint& p) { PaintBar(p, false); }});
}
