// Scroll-window cases: an item scrolling window with two themed bars, as
// its window and bars paint themselves, rendered from a hidden window into
// the case's rectangle.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"

#include <cstdio>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const CSize kItem(44, 16);
const int kColumns = 12, kRows = 200;

// A grid of text cells with lines between them and two themed bars.
class CSampleListWnd : public CExtScrollItemWnd {
 public:
  CExtScrollBar m_bars[2];

  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    if (nBar != SB_HORZ && nBar != SB_VERT) return NULL;
    CExtScrollBar& bar = const_cast<CExtScrollBar&>(m_bars[nBar]);
    return bar.GetSafeHwnd() != NULL ? &bar : NULL;
  }
  CSize GetScrollTotalSize() override { return CSize(kColumns, kRows); }
  CSize GetItemExtent() override { return kItem; }
  int GetColumnExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 3;
    if (pAfter != NULL) *pAfter = 1;
    return kItem.cx;
  }
  int GetRowExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 0;
    if (pAfter != NULL) *pAfter = 1;
    return kItem.cy;
  }
  bool PaintItemCell(CDC& dc, LPARAM, int, int, int nColumn, int nRow, const RECT& rcCell,
                     const RECT& rcItem, const RECT&, bool&, bool&, DWORD, bool) override {
    char text[24];
    const int n = std::snprintf(text, sizeof(text), "%c%d", 'A' + nColumn % 26, nRow + 1);
    dc.ExtTextOut(rcItem.left, rcItem.top + 1, ETO_CLIPPED, &rcItem, text, n, NULL);
    dc.FillSolidRect(rcCell.right - 1, rcCell.top, 1, rcCell.bottom - rcCell.top,
                     GetItemColor(COLOR_BTNFACE));
    dc.FillSolidRect(rcCell.left, rcCell.bottom - 1, rcCell.right - rcCell.left, 1,
                     GetItemColor(COLOR_BTNFACE));
    return false;
  }
};

// The window lives in a hidden top-level window for the whole run.
struct Sample {
  CWnd frame;
  CSampleListWnd list;
  bool bReady = false;

  Sample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                        0, 0, 300, 200, NULL, NULL))
      return;
    if (!list.Create(&frame, CRect(0, 0, 300, 200), 100,
                     CExtScrollItemWnd::SCROLL_TYPE_ITEM |
                         (CExtScrollItemWnd::SCROLL_TYPE_ITEM << 2)))
      return;
    bReady = list.m_bars[SB_HORZ].Create(WS_CHILD | WS_DISABLED | SBS_HORZ, CRect(0, 0, 0, 0),
                                         &list, 1) &&
             list.m_bars[SB_VERT].Create(WS_CHILD | WS_DISABLED | SBS_VERT, CRect(0, 0, 0, 0),
                                         &list, 2);
  }
};

Sample& TheSample() {
  static Sample sample;
  return sample;
}

CRect RectInParent(CWnd& child, CWnd& parent) {
  CRect rc;
  child.GetWindowRect(&rc);
  parent.ScreenToClient(&rc);
  return rc;
}

// States: 0 at the start, 1 scrolled with the thumb hot, 2 scrolled with the
// second arrow pressed, 3 disabled.
void PaintListWindow(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000)
    return;
  Sample& sample = TheSample();
  if (!sample.bReady) return p.CouldNotMake("the item window with its bars");
  CSampleListWnd& list = sample.list;
  list.EnableWindow(p.nState != 3);
  list.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(),
                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  list.RefreshScrolling();
  list.ScrollToItemPosition(p.nState == 1 || p.nState == 2 ? 2 : 0,
                            p.nState == 1 || p.nState == 2 ? 37 : 0, true);

  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  const HDC hDC = surface.dc().GetSafeHdc();
  list.SendMessage(WM_PRINTCLIENT, WPARAM(hDC), PRF_CLIENT);
  CRect rcHorz(0, 0, 0, 0), rcVert(0, 0, 0, 0);
  for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar) {
    CExtScrollBar& bar = list.m_bars[nBar];
    if ((bar.GetStyle() & WS_VISIBLE) == 0) continue;  // the frame is hidden
    const CRect rcBar = RectInParent(bar, list);
    (nBar == SB_HORZ ? rcHorz : rcVert) = rcBar;
    const BYTE nStateBefore = bar.m_nStateFlags;
    const INT nHotBefore = bar.m_nHotPart;
    if (nBar == SB_VERT && p.nState == 1) bar.m_nHotPart = CExtScrollBar::PART_THUMB;
    if (nBar == SB_VERT && p.nState == 2) {
      bar.m_nHotPart = CExtScrollBar::PART_BUTTON_SECOND;
      bar.m_nStateFlags |= CExtScrollBar::STATE_PRESSED;
    }
    POINT ptOld;
    ::SetViewportOrgEx(hDC, rcBar.left, rcBar.top, &ptOld);
    bar.SendMessage(WM_PRINTCLIENT, WPARAM(hDC), PRF_CLIENT);
    ::SetViewportOrgEx(hDC, ptOld.x, ptOld.y, NULL);
    bar.m_nStateFlags = nStateBefore;
    bar.m_nHotPart = nHotBefore;
  }
  if (!rcHorz.IsRectEmpty() && !rcVert.IsRectEmpty())
    list.PaintBackground(surface.dc(), CRect(rcVert.left, rcHorz.top, rcVert.right, rcHorz.bottom));
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), hDC, 0, 0,
           SRCCOPY);
}

}  // namespace

PAINTER_CASES(ScrollWindows) {
  AddCase({"Scroll windows", "item window with themed bars", "CExtScrollItemWnd, CExtScrollBar",
           {"at the start", "scrolled, thumb hot", "scrolled, arrow pressed", "disabled"},
           CSize(220, 130), [](const Paint& p) { PaintListWindow(p); }});
}
