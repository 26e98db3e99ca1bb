// Pages and the ends of a virtual axis: the page size in items counted
// forward, then backward when the last series leaves room, and the arrow and
// page keys on a virtual row axis, which scroll instead of moving the focus
// past the last row in view or past the data.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

// Rows and columns of the heights and widths given.
class CSizedGrid : public G {
 public:
  std::vector<int> m_rowHeights, m_columnWidths;
  int GetRowExtent(int nRow, int* pBefore, int* pAfter) override {
    const int n = G::GetRowExtent(nRow, pBefore, pAfter);
    return nRow >= 0 && nRow < int(m_rowHeights.size()) ? m_rowHeights[nRow] : n;
  }
  int GetColumnExtent(int nColumn, int* pBefore, int* pAfter) override {
    const int n = G::GetColumnExtent(nColumn, pBefore, pAfter);
    return nColumn >= 0 && nColumn < int(m_columnWidths.size()) ? m_columnWidths[nColumn] : n;
  }
};

// Ten rows (seven of 30, three of 10) in a view 100 high, and the same
// widths for ten columns in a view 100 wide: a page counts the series whose
// summed extents stay below the view, forward from the position and then,
// with room left after the last series, backward from the one before it.
TEST(GridPageSize, ItemAxesCountForwardThenBackward) {
  CGridHost host(false);
  CSizedGrid grid;
  grid.m_rowHeights = {30, 30, 30, 30, 30, 30, 30, 10, 10, 10};
  grid.m_columnWidths = grid.m_rowHeights;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 300,
                       SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) |
                           SIW::SCROLL_ITEM_STYLE_HORZ_KEEP_BAR |
                           SIW::SCROLL_ITEM_STYLE_VERT_KEEP_BAR));
  grid.SetColumnCount(10, false);
  grid.SetRowCount(10, false);
  grid.UpdateScrollBars();
  // A window that leaves a view of 100 x 100 beside the bars (they may come
  // and go while the size changes).
  CRect rcView = grid.GetViewRect();
  for (int i = 0; i < 4 && (rcView.Width() != 100 || rcView.Height() != 100); ++i) {
    CRect rcWindow;
    grid.GetWindowRect(&rcWindow);
    grid.SetWindowPos(NULL, 0, 0, rcWindow.Width() + 100 - rcView.Width(),
                      rcWindow.Height() + 100 - rcView.Height(),
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    grid.UpdateScrollBars();
    rcView = grid.GetViewRect();
  }
  ASSERT_EQ(100, rcView.Width());
  ASSERT_EQ(100, rcView.Height());

  const struct {
    LONG nPos;
    int nDirection;
    LONG nItems;
  } kCases[] = {
      {0, 1, 3},   // 30 + 30 + 30; the fourth reaches the view's end
      {0, 0, 3},   // a direction of 0 counts forward
      {4, 1, 3},   // rows 4, 5, 6
      {7, 1, 5},   // rows 7, 8, 9 leave room: rows 6 and 5 before them
      {7, -1, 3},  // backward only: rows 6, 5, 4
      {2, -1, 2},  // rows 1 and 0
      {0, -1, 1},  // nothing before row 0: at least one
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "position " << c.nPos << ", direction " << c.nDirection);
    grid.ScrollToPosition(c.nPos, c.nPos);
    ASSERT_EQ(CPoint(c.nPos, c.nPos), grid.GetScrollPosition());
    const CSize size = grid.GetPageSizeInItems(c.nDirection);
    EXPECT_EQ(c.nItems, size.cx) << "columns";
    EXPECT_EQ(c.nItems, size.cy) << "rows";
  }
  // A pixel axis answers the view's extent.
  grid.ModifyScrollItemWndStyle(SIW::SCROLL_TYPE_PIXEL, SIW::SCROLL_TYPE_ITEM, false);
  ASSERT_EQ(SIW::SCROLL_TYPE_PIXEL, grid.GetHorzScrollType());
  EXPECT_EQ(grid.GetViewRect().Width(), grid.GetPageSizeInItems(1).cx);
}

// A virtual row axis whose rows 0 .. m_nRows-1 exist; records the scroll
// codes it is sent.
class CVirtualGrid : public G {
 public:
  LONG m_nRows = 100;
  bool m_bEndReached = false;
  std::vector<UINT> m_scrolls;
  bool OnPreWalkRow(int nRow, DWORD) override { return nRow >= m_nRows; }
  bool IsEndOfDataReached(bool bHorz) override {
    return bHorz ? G::IsEndOfDataReached(bHorz) : m_bEndReached;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_VSCROLL) m_scrolls.push_back(LOWORD(wParam));
    return G::WindowProc(message, wParam, lParam);
  }
};

// Arrow keys at the ends of what is in view or in the data: the focus moves
// while the next row exists and is not the last one in view; Down onto the
// last row in view, or past the data while more can come, scrolls a line
// and leaves the focus; Up at row 0 scrolls a line up.
TEST(GridVirtualKeys, ArrowsScrollAtTheEndsOfTheViewAndOfTheData) {
  CGridHost host(true);
  CVirtualGrid grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200,
                       SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_VIRTUAL << 2) |
                           G::GRID_FOCUS_CELLS));
  grid.SetDefaultRowHeight(20, false);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(-1, true);
  ASSERT_EQ(SIW::SCROLL_TYPE_VIRTUAL, grid.GetVertScrollType());
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
  const LONG nLastInView = grid.GetVisibleRange().bottom;
  ASSERT_GT(nLastInView, 3);

  const struct {
    const char* name;
    LONG nRows;
    bool bEndReached;
    LONG nFocus;
    WORD vk;
    LONG nFocusAfter;
    int nScrollCode;  // -1: no scroll
  } kCases[] = {
      {"inside the view", 100, false, 1, VK_DOWN, 2, -1},
      {"onto the row before the last in view", 100, false, nLastInView - 2, VK_DOWN,
       nLastInView - 1, -1},
      {"onto the last row in view", 100, false, nLastInView - 1, VK_DOWN, nLastInView - 1,
       SB_LINEDOWN},
      {"past the data, more to come", 3, false, 2, VK_DOWN, 2, SB_LINEDOWN},
      {"past the data at its end", 3, true, 2, VK_DOWN, 2, -1},
      {"up inside the view", 100, false, 2, VK_UP, 1, -1},
      {"up at row 0", 100, false, 0, VK_UP, 0, SB_LINEUP},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    grid.m_nRows = c.nRows;
    grid.m_bEndReached = c.bEndReached;
    grid.SetFocusedCell(CPoint(1, c.nFocus), false, false, true, false);
    grid.m_scrolls.clear();
    input::Tap(c.vk);
    // The key is handled once its release has come through.
    ASSERT_TRUE(WaitFor([&] { return HIWORD(::GetQueueStatus(QS_INPUT)) == 0; }));
    EXPECT_EQ(CPoint(1, c.nFocusAfter), grid.GetFocusedCell());
    if (c.nScrollCode < 0) {
      EXPECT_TRUE(grid.m_scrolls.empty()) << grid.m_scrolls.size() << " scrolls";
    } else {
      ASSERT_EQ(1u, grid.m_scrolls.size());
      EXPECT_EQ(UINT(c.nScrollCode), grid.m_scrolls[0]);
    }
  }
}

// Page keys on a virtual row axis: the target is the first or last row
// wholly in view, moved back onto a row that exists; a row 0 that does not
// exist clears the focus; at the edge of the view the page scrolls and the
// focus stays on the view's edge row.
TEST(GridVirtualKeys, PageKeysStopAtRowsThatExist) {
  CGridHost host(true);
  CVirtualGrid grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200,
                       SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_VIRTUAL << 2) |
                           G::GRID_FOCUS_CELLS));
  grid.SetDefaultRowHeight(20, false);
  grid.SetDefaultColumnWidth(60, false);
  grid.SetColumnCount(3, false);
  grid.SetRowCount(-1, true);
  ASSERT_EQ(200, grid.GetViewRect().Height());
  const LONG nLast = 9;  // ten rows of 20 fill the view wholly
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
  const struct {
    const char* name;
    LONG nRows;
    LONG nFocus;
    WORD vk;
    CPoint ptFocusAfter;
    int nScrollCode;  // -1: no scroll
  } kCases[] = {
      {"down to the last row in view", 100, 1, VK_NEXT, CPoint(1, nLast), -1},
      {"down, back to the last row that exists", 5, 1, VK_NEXT, CPoint(1, 4), -1},
      {"down at the last row in view scrolls", 100, nLast, VK_NEXT, CPoint(1, nLast),
       SB_PAGEDOWN},
      {"up to the first row in view", 100, 5, VK_PRIOR, CPoint(1, 0), -1},
      {"up at the first row in view scrolls", 100, 0, VK_PRIOR, CPoint(1, 0), SB_PAGEUP},
      {"no row exists: the focus goes", 0, 2, VK_PRIOR, CPoint(-1, -1), -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    grid.m_nRows = c.nRows;
    grid.SetFocusedCell(CPoint(1, c.nFocus), false, false, true, false);
    grid.m_scrolls.clear();
    input::Tap(c.vk);
    ASSERT_TRUE(WaitFor([&] { return HIWORD(::GetQueueStatus(QS_INPUT)) == 0; }));
    EXPECT_EQ(c.ptFocusAfter, grid.GetFocusedCell());
    if (c.ptFocusAfter.y >= 0 && c.nScrollCode < 0) {
      ASSERT_EQ(1, grid.GetSelectionAreaCount());
      EXPECT_EQ(CRect(1, c.ptFocusAfter.y, 1, c.ptFocusAfter.y), grid.GetSelectionArea(true, 0));
    }
    if (c.nScrollCode < 0) {
      EXPECT_TRUE(grid.m_scrolls.empty()) << grid.m_scrolls.size() << " scrolls";
    } else {
      ASSERT_EQ(1u, grid.m_scrolls.size());
      EXPECT_EQ(UINT(c.nScrollCode), grid.m_scrolls[0]);
    }
  }
}

// The same on a virtual column axis with Right and Left, which take the
// other half of every decision (the visible range's right, the column stop
// query, horizontal scroll codes).
class CVirtualColumnsGrid : public G {
 public:
  LONG m_nColumns = 100;
  bool m_bEndReached = false;
  std::vector<UINT> m_scrolls;
  bool OnPreWalkColumn(int nColumn, DWORD) override { return nColumn >= m_nColumns; }
  bool IsEndOfDataReached(bool bHorz) override {
    return bHorz ? m_bEndReached : G::IsEndOfDataReached(bHorz);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HSCROLL) m_scrolls.push_back(LOWORD(wParam));
    return G::WindowProc(message, wParam, lParam);
  }
};

TEST(GridVirtualKeys, ArrowsScrollAtTheEndsOfAVirtualColumnAxis) {
  CGridHost host(true);
  CVirtualColumnsGrid grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200,
                       SIW::SCROLL_TYPE_VIRTUAL | (SIW::SCROLL_TYPE_ITEM << 2) |
                           G::GRID_FOCUS_CELLS));
  grid.SetDefaultColumnWidth(30, false);
  grid.SetRowCount(3, false);
  grid.SetColumnCount(-1, true);
  ASSERT_EQ(SIW::SCROLL_TYPE_VIRTUAL, grid.GetHorzScrollType());
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
  const LONG nLastInView = grid.GetVisibleRange().right;
  ASSERT_GT(nLastInView, 3);

  const struct {
    const char* name;
    LONG nColumns;
    bool bEndReached;
    LONG nFocus;
    WORD vk;
    LONG nFocusAfter;
    int nScrollCode;  // -1: no scroll
  } kCases[] = {
      {"inside the view", 100, false, 1, VK_RIGHT, 2, -1},
      {"onto the last column in view", 100, false, nLastInView - 1, VK_RIGHT, nLastInView - 1,
       SB_LINERIGHT},
      {"past the data, more to come", 3, false, 2, VK_RIGHT, 2, SB_LINERIGHT},
      {"past the data at its end", 3, true, 2, VK_RIGHT, 2, -1},
      {"left inside the view", 100, false, 2, VK_LEFT, 1, -1},
      {"left at column 0", 100, false, 0, VK_LEFT, 0, SB_LINELEFT},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    grid.m_nColumns = c.nColumns;
    grid.m_bEndReached = c.bEndReached;
    grid.SetFocusedCell(CPoint(c.nFocus, 1), false, false, true, false);
    grid.m_scrolls.clear();
    input::Tap(c.vk);
    ASSERT_TRUE(WaitFor([&] { return HIWORD(::GetQueueStatus(QS_INPUT)) == 0; }));
    EXPECT_EQ(CPoint(c.nFocusAfter, 1), grid.GetFocusedCell());
    if (c.nScrollCode < 0) {
      EXPECT_TRUE(grid.m_scrolls.empty()) << grid.m_scrolls.size() << " scrolls";
    } else {
      ASSERT_EQ(1u, grid.m_scrolls.size());
      EXPECT_EQ(UINT(c.nScrollCode), grid.m_scrolls[0]);
    }
  }
}

}  // namespace
