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
const UINT kPaneDisabled = 0x04000000;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

// A status bar in a hidden sizable window, both living as long as the
// program; null when either could not be made.
CExtStatusControlBar* NewStatusBar() {
  CWnd* pParent = new CWnd;
  if (!pParent->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_THICKFRAME, 0, 0, 400, 120,
                         NULL, NULL))
    return NULL;
  CExtStatusControlBar* pBar = new CExtStatusControlBar;
  if (!pBar->Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return NULL;
  return pBar;
}

// A real status bar: the bar lays its panes out itself, each indicator as
// wide as kIndicatorWidth.
CExtStatusControlBar* Bar() {
  static CExtStatusControlBar* s_pBar = [] {
    CExtStatusControlBar* pBar = NewStatusBar();
    if (pBar == NULL) return pBar;
    pBar->SetIndicators(kPaneIds, kPaneCount);
    for (INT i = 0; i < kPaneCount; ++i) {
      UINT nID = 0, nStyle = 0;
      int cx = 0;
      pBar->GetPaneInfo(i, nID, nStyle, cx);
      pBar->SetPaneInfo(i, nID, nStyle, i == 0 ? 0 : kIndicatorWidth);
      pBar->SetPaneText(i, kPaneTexts[i]);
    }
    return pBar;
  }();
  return s_pBar;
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
    if (nStyle != 0) {
      CRect rcPart(rcPane);
      rcPart.OffsetRect(p.rc.TopLeft());
      p.DisabledPart(rcPart);
    }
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
  CExtStatusControlBar* pBar = Bar();
  if (pBar == NULL) return p.CouldNotMake("the status bar");
  CExtStatusControlBar& bar = *pBar;
  painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect& rcBar) {
    bar.SetPaneKind(kPaneCount - 1, p.nState == 1 ? CExtStatusControlBar::PANE_KIND_MAIN : 0);
    const BYTE nHide = CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT;
    bar.m_nStatusBarOptions = p.nState == 3 ? BYTE(bar.m_nStatusBarOptions & ~nHide)
                                            : BYTE(bar.m_nStatusBarOptions | nHide);
    if (!p.pm.DrawStatusBarBackground(p.dc, rcBar, &bar))
      p.dc.FillSolidRect(&rcBar, p.pm.ColorByIndex(1000, &bar));
    if (p.nState >= 2) PaintPanes(p, bar, rcBar);
  });
}

// The whole bar as it paints itself: a text pane, a pane with an icon, a
// disabled pane, a pane holding an edit control, and the size grip.
const UINT kWholeIds[] = {0, 201, 202, 203};
CExtStatusControlBar* WholeBar() {
  static CExtStatusControlBar* s_pBar = []() -> CExtStatusControlBar* {
    CExtStatusControlBar* pBar = NewStatusBar();
    if (pBar == NULL) return pBar;
    pBar->SetIndicators(kWholeIds, 4);
    const int arrWidths[] = {0, 44, 40, 60};
    const LPCSTR arrTexts[] = {"Ready", "Icon", "Off", ""};
    for (INT i = 0; i < 4; ++i) {
      pBar->SetPaneInfo(i, kWholeIds[i], i == 0 ? UINT(SBPS_STRETCH | SBPS_NOBORDERS) : 0u,
                        arrWidths[i]);
      pBar->SetPaneText(i, arrTexts[i]);
    }
    pBar->SetPaneStyle(2, SBPS_DISABLED);
    HICON hIcon = static_cast<HICON>(::LoadImageA(NULL, MAKEINTRESOURCEA(32516), IMAGE_ICON, 16,
                                                  16, LR_SHARED));
    ::SendMessageA(pBar->m_hWnd, SB_SETICON, 1, reinterpret_cast<LPARAM>(hIcon));
    HWND hEdit = ::CreateWindowExA(0, "EDIT", "Edit", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0,
                                   10, 10, pBar->m_hWnd, NULL, NULL, NULL);
    if (hEdit == NULL) return NULL;
    ::SendMessageA(hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                   0);
    pBar->AddPaneControl(hEdit, 203, true);
    return pBar;
  }();
  return s_pBar;
}

void PaintWholeBar(const Paint& p) {
  CExtStatusControlBar* pBar = WholeBar();
  if (pBar == NULL) return p.CouldNotMake("the status bar");
  CExtStatusControlBar& bar = *pBar;
  painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect&) {
    const BYTE nHide = CExtStatusControlBar::OPTION_HIDE_DISABLED_TEXT;
    bar.m_nStatusBarOptions = p.nState == 1 ? BYTE(bar.m_nStatusBarOptions & ~nHide)
                                            : BYTE(bar.m_nStatusBarOptions | nHide);
    bar.RepositionPaneControls(false);
    bar.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(p.dc.GetSafeHdc()),
                    PRF_CLIENT | PRF_CHILDREN);
    for (INT i = 0; i < bar.GetCount(); ++i) {
      if ((bar.GetPaneStyle(i) & SBPS_DISABLED) == 0) continue;
      CRect rcPart;
      bar.GetItemRect(i, &rcPart);
      rcPart.OffsetRect(p.rc.TopLeft());
      p.DisabledPart(rcPart);
    }
  });
}

}  // namespace

PAINTER_CASES(StatusBar) {
  AddCase({"Status bar", "status bar", "DrawStatusBarBackground, DrawStatusBarPaneSeparator, "
           "DrawStatusBarPaneContent",
           {"main and right parts", "main part last", "panes", "disabled pane, its text shown"},
           CSize(240, 22), &PaintBar});
  AddCase({"Status bar", "status bar window", "CExtStatusControlBar: DoPaint, DrawPane, "
           "DrawSizeGrip",
           {"text, icon, disabled, control, grip", "disabled text shown"},
           CSize(300, 24), &PaintWholeBar});
}
