// One scroll step of an item scrolling window, painting included, over lists
// of 1,000, 100,000 and 1,000,000 rows: a line down or up (alternately) by
// the scroll code a bar sends, then the window and its two themed bars
// repaint at once. What a step costs must not grow with the row count. Run
// bench/scroll.sh for the ratio of the largest list to the smallest.

#include "bench/support/Bench.h"
#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const int kColumns = 8;
const CSize kItem(60, 18);

// A list of rows of text cells, with two themed bars.
class CListWnd : public CExtScrollItemWnd {
 public:
  int m_nRows = 0;
  CExtScrollBar m_bars[2];

  bool CreateList(CWnd* pParent, int nRows) {
    m_nRows = nRows;
    if (!Create(pParent, CRect(0, 0, 400, 300), 100,
                SCROLL_TYPE_ITEM | (SCROLL_TYPE_ITEM << 2)))
      return false;
    if (!m_bars[SB_HORZ].Create(WS_CHILD | WS_DISABLED | SBS_HORZ, CRect(0, 0, 0, 0), this, 1) ||
        !m_bars[SB_VERT].Create(WS_CHILD | WS_DISABLED | SBS_VERT, CRect(0, 0, 0, 0), this, 2))
      return false;
    RefreshScrolling();
    return IsScrollEnabled(false);
  }
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    if (nBar != SB_HORZ && nBar != SB_VERT) return NULL;
    CExtScrollBar& bar = const_cast<CExtScrollBar&>(m_bars[nBar]);
    return bar.GetSafeHwnd() != NULL ? &bar : NULL;
  }
  CSize GetScrollTotalSize() override { return CSize(kColumns, m_nRows); }
  CSize GetItemExtent() override { return kItem; }
  int GetColumnExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 2;
    if (pAfter != NULL) *pAfter = 2;
    return kItem.cx;
  }
  int GetRowExtent(int, int* pBefore, int* pAfter) override {
    if (pBefore != NULL) *pBefore = 0;
    if (pAfter != NULL) *pAfter = 0;
    return kItem.cy;
  }
  bool PaintItemCell(CDC& dc, LPARAM, int, int, int nColumn, int nRow, const RECT&,
                     const RECT& rcItem, const RECT&, bool&, bool&, DWORD, bool) override {
    char text[32];
    const int n = std::snprintf(text, sizeof(text), "%d:%d", nRow, nColumn);
    dc.ExtTextOut(rcItem.left, rcItem.top + 2, ETO_CLIPPED, &rcItem, text, n, NULL);
    return false;
  }
};

// A visible top-level window holding one list.
struct ListSite {
  const int nRows;
  CWnd frame;
  CListWnd list;
  bool bDown = true;

  explicit ListSite(int nRowCount) : nRows(nRowCount) {
    frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "",
                   WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL);
    if (!list.CreateList(&frame, nRows)) {
      std::fprintf(stderr, "scroll bench: the list of %d rows has no vertical bar\n", nRows);
      std::exit(1);
    }
    list.ScrollToItemPosition(0, nRows / 2, true);
    ::RedrawWindow(frame.m_hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  ~ListSite() {
    if (frame.m_hWnd != NULL) frame.DestroyWindow();
  }

  void Step() {
    const int nBefore = list.GetScrollPosition().y;
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(bDown ? SB_LINEDOWN : SB_LINEUP, 0),
                     LPARAM(list.m_bars[SB_VERT].m_hWnd));
    bDown = !bDown;
    ::RedrawWindow(list.m_hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::GdiFlush();
    if (list.GetScrollPosition().y == nBefore) {
      std::fprintf(stderr, "scroll bench: a step did not scroll\n");
      std::exit(1);
    }
  }
};

const bool registered = [] {
  for (int nRows : {1000, 100000, 1000000}) {
    bench::Registry().push_back({"scroll/" + std::to_string(nRows) + " rows", [nRows] {
                                   // One list on the screen at a time.
                                   static std::unique_ptr<ListSite> site;
                                   if (!site || site->nRows != nRows) {
                                     site.reset();
                                     site.reset(new ListSite(nRows));
                                   }
                                   site->Step();
                                 }});
  }
  return true;
}();

}  // namespace
