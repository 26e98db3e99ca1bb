// Status bar cases: the bar's background over its main and right parts, the
// separators between panes and the panes' texts, painted as the status bar
// paints itself: where the look declines a part, the bar's own drawing.
//
// The painters ask the bar for its panes' parts and rectangles, so the cases
// share one hidden status bar window, sized to the cell.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/painters/CExtDcScopes.h"

#include <algorithm>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const UINT kPaneIds[] = {0, 101, 102, 103};  // a separator pane, then three indicators
const LPCTSTR kPaneTexts[] = {_T("Ready"), _T("CAP"), _T("NUM"), _T("SCRL")};
const INT kPaneCount = 4;
const INT kIndicatorWidth = 36;
const INT kGap = 4;
const UINT kPaneDisabled = 0x04000000;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

CExtStatusControlBar& Bar() {
  static CExtStatusControlBar* s_pBar = [] {
    CExtStatusControlBar* pBar = new CExtStatusControlBar;  // lives as long as the program
    pBar->Attach(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 22, NULL, NULL, NULL,
                                   NULL));
    pBar->SetIndicators(kPaneIds, kPaneCount);
    return pBar;
  }();
  return *s_pBar;
}

// The indicators from the right edge, the first pane taking the rest.
void LayOut(CExtStatusControlBar& bar, const CRect& rcBar) {
  LONG x = rcBar.right;
  for (INT i = kPaneCount - 1; i > 0; --i) {
    bar.SetPaneRect(i, CRect(x - kIndicatorWidth, rcBar.top, x, rcBar.bottom));
    x -= kIndicatorWidth + kGap;
  }
  bar.SetPaneRect(0, CRect(rcBar.left, rcBar.top, std::max(x, rcBar.left), rcBar.bottom));
}

void PaintPanes(const Paint& p, CExtStatusControlBar& bar, const CRect& rcBar) {
  HDC hDC = p.dc.GetSafeHdc();
  CExtDcSelectScope font(hDC, p.pm.m_FontNormal.GetSafeHandle());
  for (INT i = 0; i < kPaneCount; ++i) {
    CRect rcPane;
    bar.GetItemRect(i, &rcPane);
    if (i > 0) {
      CRect rcBefore;
      bar.GetItemRect(i - 1, &rcBefore);
      CRect rcGap(rcBefore.right, rcBar.top, rcPane.left, rcBar.bottom);
      if (!p.pm.DrawStatusBarPaneSeparator(p.dc, rcGap, i - 1, i, &bar)) {
        rcGap.DeflateRect(0, 1);
        p.pm.DrawSeparator(p.dc, rcGap, true, true, &bar);
      }
    }
    const UINT nStyle = i == 2 && p.nState == 3 ? kPaneDisabled : 0;
    if (p.pm.DrawStatusBarPaneContent(p.dc, rcPane, i, kPaneTexts[i], NULL, nStyle, kTextFormat,
                                      &bar))
      continue;
    rcPane.DeflateRect(2, 1);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcTextColorScope color(hDC, p.pm.ColorByIndex(nStyle != 0 ? COLOR_BTNSHADOW
                                                                    : COLOR_BTNTEXT));
    p.dc.DrawText(kPaneTexts[i], -1, &rcPane, kTextFormat);
  }
}

// The painters take the bar's height from its window.
void PaintBar(const Paint& p) {
  CExtStatusControlBar& bar = Bar();
  painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect& rcBar) {
    LayOut(bar, rcBar);
    bar.SetPaneKind(kPaneCount - 1, p.nState == 1 ? CExtStatusControlBar::PANE_KIND_MAIN : 0);
    const BYTE nHide = CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT;
    bar.m_nStatusBarOptions = p.nState == 3 ? BYTE(bar.m_nStatusBarOptions & ~nHide)
                                            : BYTE(bar.m_nStatusBarOptions | nHide);
    if (!p.pm.DrawStatusBarBackground(p.dc, rcBar, &bar))
      p.dc.FillSolidRect(&rcBar, p.pm.ColorByIndex(1000, &bar));
    if (p.nState >= 2) PaintPanes(p, bar, rcBar);
  });
}

}  // namespace

PAINTER_CASES(StatusBar) {
  AddCase({"Status bar", "status bar", "DrawStatusBarBackground, DrawStatusBarPaneSeparator, "
           "DrawStatusBarPaneContent",
           {"main and right parts", "main part last", "panes", "disabled pane, its text shown"},
           CSize(240, 22), &PaintBar});
}
