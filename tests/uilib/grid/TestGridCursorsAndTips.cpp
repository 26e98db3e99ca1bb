// The cursor chosen for what lies under the pointer (resize edges, cell
// parts, inner cells, outer cells that select, tracking), and the relay of
// messages to the grid's tooltip control.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;

// Every part cursor a distinct shared system cursor; handed back before the
// grid goes, which destroys the cursors it holds.
class CCursorGrid : public G {
 public:
  CCursorGrid() {
    m_hCursorInner = ::LoadCursor(NULL, IDC_APPSTARTING);
    m_hCursorFocusArrow = ::LoadCursor(NULL, IDC_CROSS);
    m_hCursorSortArrow = ::LoadCursor(NULL, IDC_HAND);
    m_hCursorIcon = ::LoadCursor(NULL, IDC_IBEAM);
    m_hCursorButton[0] = ::LoadCursor(NULL, IDC_UPARROW);
    m_hCursorButton[1] = ::LoadCursor(NULL, IDC_SIZEALL);
    m_hCursorButton[2] = ::LoadCursor(NULL, IDC_NO);
    m_hCursorButton[3] = ::LoadCursor(NULL, IDC_HELP);
    m_hCursorCheck = ::LoadCursor(NULL, IDC_WAIT);
  }
  ~CCursorGrid() override {
    m_hCursorInner = m_hCursorFocusArrow = m_hCursorSortArrow = m_hCursorIcon = NULL;
    m_hCursorCheck = NULL;
    for (HCURSOR& h : m_hCursorButton) h = NULL;
  }
};

HT Record(DWORD dwArea, LONG nColumn, LONG nRow, INT nPartIndex = -1) {
  HT ht;
  ht.m_dwAreaFlags = dwArea;
  ht.m_nColNo = nColumn;
  ht.m_nRowNo = nRow;
  ht.m_nPartIndex = nPartIndex;
  return ht;
}

TEST(GridCursors, EachKindOfHitHasItsCursor) {
  CGridHost host(false);
  CCursorGrid grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, G::GRID_FOCUS_CELLS));
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, false);
  const HCURSOR hColumnResize = grid.m_hCursorResizeColumn != NULL
                                    ? grid.m_hCursorResizeColumn
                                    : ::LoadCursor(NULL, IDC_SIZEWE);
  const HCURSOR hRowResize =
      grid.m_hCursorResizeRow != NULL ? grid.m_hCursorResizeRow : ::LoadCursor(NULL, IDC_SIZENS);
  ASSERT_NE(hColumnResize, hRowResize);
  const DWORD I = HT::AREA_INNER;
  const DWORD kResizeInner = G::GRID_RESIZE_COLUMNS_INNER | G::GRID_RESIZE_ROWS_INNER;
  const struct {
    const char* name;
    DWORD dwStyle;
    HT ht;
    HCURSOR hExpected;
  } kCases[] = {
      {"inner cell", 0, Record(I, 1, 1), grid.m_hCursorInner},
      {"inner cell of a virtual row", 0, Record(I, -1, 2), grid.m_hCursorInner},
      {"focus arrow", 0, Record(I | HT::PART_FOCUS_ARROW, 1, 1), grid.m_hCursorFocusArrow},
      {"sort arrow", 0, Record(HT::OUTER_TOP | HT::PART_SORT_ARROW, 1, 0),
       grid.m_hCursorSortArrow},
      {"icon", 0, Record(I | HT::PART_ICON, 1, 1), grid.m_hCursorIcon},
      {"button 0", 0, Record(I | HT::PART_BUTTON, 1, 1, 0), grid.m_hCursorButton[0]},
      {"button 3", 0, Record(I | HT::PART_BUTTON, 1, 1, 3), grid.m_hCursorButton[3]},
      {"a button past the four", 0, Record(I | HT::PART_BUTTON, 1, 1, 4), grid.m_hCursorDefault},
      {"check", 0, Record(I | HT::PART_CHECK, 1, 1), grid.m_hCursorCheck},
      {"right edge, resizable columns", kResizeInner,
       Record(I | HT::EDGE_RIGHT | HT::PART_ICON, 1, 1), hColumnResize},
      {"bottom edge, resizable rows", kResizeInner,
       Record(I | HT::EDGE_BOTTOM | HT::PART_ICON, 1, 1), hRowResize},
      {"right edge without resizing", 0, Record(I | HT::EDGE_RIGHT, 1, 1), grid.m_hCursorInner},
      {"right edge, only rows resize", G::GRID_RESIZE_ROWS_INNER, Record(I | HT::EDGE_RIGHT, 1, 1),
       grid.m_hCursorInner},
      {"top outer cell's edge, outer columns resize", G::GRID_RESIZE_COLUMNS_OUTER,
       Record(HT::OUTER_TOP | HT::EDGE_LEFT, 2, 0), hColumnResize},
      {"left outer cell's edge, outer rows resize", G::GRID_RESIZE_ROWS_OUTER,
       Record(HT::OUTER_LEFT | HT::EDGE_TOP, 0, 2), hRowResize},
      {"top outer cell, columns not selectable", 0, Record(HT::OUTER_TOP, 1, 0),
       grid.m_hCursorDefault},
      {"corner", G::GRID_OUTER_SELECTS_COLUMN | G::GRID_OUTER_SELECTS_ROW,
       Record(HT::OUTER_TOP_LEFT, 0, 0), grid.m_hCursorDefault},
      {"nothing", 0, Record(0, -1, -1), grid.m_hCursorDefault},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(HCURSOR(NULL), c.hExpected);
    grid.ModifyScrollItemWndStyle(c.dwStyle, G::GRID_RESIZE_ANY | G::GRID_OUTER_SELECTS_COLUMN |
                                                 G::GRID_OUTER_SELECTS_ROW,
                                  false);
    ::SetCursor(NULL);
    EXPECT_TRUE(grid.SelectCursor(c.ht));
    EXPECT_EQ(c.hExpected, ::GetCursor());
  }

  // Outer cells that select: the library's cursors, one per side, loaded once.
  grid.ModifyScrollItemWndStyle(G::GRID_OUTER_SELECTS_COLUMN | G::GRID_OUTER_SELECTS_ROW, 0,
                                false);
  const struct {
    DWORD dwArea;
    int nSide;  // top, bottom, left, right
  } kSides[] = {{HT::OUTER_TOP, 0}, {HT::OUTER_BOTTOM, 1}, {HT::OUTER_LEFT, 2},
                {HT::OUTER_RIGHT, 3}};
  for (const auto& s : kSides) {
    SCOPED_TRACE(s.nSide);
    EXPECT_TRUE(grid.SelectCursor(Record(s.dwArea, 1, 1)));
    const HCURSOR hLoaded = grid.m_hCursorOuterSelect[s.nSide];
    ASSERT_NE(HCURSOR(NULL), hLoaded);
    EXPECT_EQ(hLoaded, ::GetCursor());
    EXPECT_NE(grid.m_hCursorDefault, hLoaded);
    EXPECT_TRUE(grid.SelectCursor(Record(s.dwArea, 2, 1)));
    EXPECT_EQ(hLoaded, grid.m_hCursorOuterSelect[s.nSide]) << "loaded once";
  }
  EXPECT_NE(grid.m_hCursorOuterSelect[0], grid.m_hCursorOuterSelect[2]);

  // Tracking: a resize keeps its cursor over anything; other tracking keeps
  // whatever cursor there is.
  grid.m_eTracking = G::TRACK_RESIZE_ROW;
  EXPECT_TRUE(grid.SelectCursor(Record(I | HT::PART_ICON, 1, 1)));
  EXPECT_EQ(hRowResize, ::GetCursor());
  grid.m_eTracking = G::TRACK_CELLS;
  ::SetCursor(grid.m_hCursorCheck);
  EXPECT_FALSE(grid.SelectCursor(Record(I, 1, 1)));
  EXPECT_EQ(grid.m_hCursorCheck, ::GetCursor());
  grid.m_eTracking = G::TRACK_NONE;
}

// Counts the relay requests the tooltip control gets.
int g_nRelays = 0;
WNDPROC g_pfnTipProc = NULL;
LRESULT CALLBACK CountingTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TTM_RELAYEVENT) ++g_nRelays;
  return ::CallWindowProcA(g_pfnTipProc, hWnd, message, wParam, lParam);
}

// With the tooltip control in use (tip option 0) every message the grid
// pre-translates goes to it; with the shared tip window none does.
TEST(GridTips, TheTooltipControlGetsThePreTranslatedMessagesOnlyWhenItIsInUse) {
  CGridHost host(false);
  G grid;
  grid.m_nTipOption = 0;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, G::GRID_FOCUS_CELLS, G::GRID_EX_TIP_INNER));
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, false);
  ASSERT_TRUE(grid.RefreshScrolling());
  const HWND hWndTip = grid.m_wndToolTip.GetSafeHwnd();
  ASSERT_NE(HWND(NULL), hWndTip) << "the control is made for tip option 0";
  g_pfnTipProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
      hWndTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingTipProc)));
  ASSERT_NE(WNDPROC(NULL), g_pfnTipProc);
  g_nRelays = 0;
  MSG msg = {};
  msg.hwnd = grid.GetSafeHwnd();
  msg.message = WM_MOUSEMOVE;
  msg.lParam = MAKELPARAM(20, 20);
  grid.PreTranslateMessage(&msg);
  msg.message = WM_LBUTTONDOWN;
  grid.PreTranslateMessage(&msg);
  EXPECT_EQ(2, g_nRelays);
  // The shared tip window in use: nothing goes to the control.
  grid.m_nTipOption = 4;
  msg.message = WM_MOUSEMOVE;
  grid.PreTranslateMessage(&msg);
  EXPECT_EQ(2, g_nRelays);
  ::SetWindowLongPtrA(hWndTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnTipProc));
}

// The z-order requests the tooltip control gets.
int g_nTipPosRequests = 0;
WINDOWPOS g_lastTipPos = {};
WNDPROC g_pfnTipPosProc = NULL;
LRESULT CALLBACK WatchingTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WINDOWPOSCHANGING && lParam != 0) {
    const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if ((pPos->flags & SWP_NOZORDER) == 0) {
      ++g_nTipPosRequests;
      g_lastTipPos = *pPos;
    }
  }
  return ::CallWindowProcA(g_pfnTipPosProc, hWnd, message, wParam, lParam);
}

// TTN_SHOW of the grid's own tooltip control, shown under another top-most
// window, asks for the top of the z-order without moving, sizing or
// activating the control; a notification from another window, another
// code, or with the shared tip window in use asks nothing. (The request is
// watched rather than the resulting order: this platform's layer keeps an
// owned top-most popup asked for HWND_TOP where it is.)
TEST(GridTips, TheShownTooltipControlAsksForTheTopWithoutTheActivation) {
  CGridHost host(true);
  G grid;
  grid.m_nTipOption = 0;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, G::GRID_FOCUS_CELLS, G::GRID_EX_TIP_INNER));
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, false);
  ASSERT_TRUE(grid.RefreshScrolling());
  const HWND hWndTip = grid.m_wndToolTip.GetSafeHwnd();
  ASSERT_NE(HWND(NULL), hWndTip);
  ::SetForegroundWindow(host.GetSafeHwnd());
  grid.SetFocus();
  ASSERT_TRUE(testing_support::WaitFor([&] {
    return ::GetActiveWindow() == host.GetSafeHwnd() && ::GetFocus() == grid.GetSafeHwnd();
  }));
  ::SetWindowPos(hWndTip, HWND_TOPMOST, 100, 100, 80, 20, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  CWnd cover;
  ASSERT_TRUE(cover.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                             AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                             90, 90, 120, 60, NULL, NULL));
  ::SetWindowPos(cover.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  g_pfnTipPosProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
      hWndTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingTipProc)));
  ASSERT_NE(WNDPROC(NULL), g_pfnTipPosProc);
  CRect rcTip;
  ::GetWindowRect(hWndTip, &rcTip);

  const struct {
    const char* pszCase;
    INT nTipOption;
    bool bFromTip;
    UINT nCode;
    bool bRaised;
  } kCases[] = {
      {"another window's TTN_SHOW", 0, false, TTN_SHOW, false},
      {"the tip's TTN_POP", 0, true, TTN_POP, false},
      {"shared tip window in use", 4, true, TTN_SHOW, false},
      {"the tip's TTN_SHOW", 0, true, TTN_SHOW, true},
  };
  for (const auto& c : kCases) {
    g_nTipPosRequests = 0;
    g_lastTipPos = WINDOWPOS{};
    grid.m_nTipOption = c.nTipOption;
    NMHDR hdr = {};
    hdr.hwndFrom = c.bFromTip ? hWndTip : cover.GetSafeHwnd();
    hdr.code = c.nCode;
    grid.SendMessage(WM_NOTIFY, 0, LPARAM(&hdr));
    EXPECT_EQ(c.bRaised ? 1 : 0, g_nTipPosRequests) << c.pszCase;
    if (c.bRaised) {
      EXPECT_EQ(HWND_TOP, g_lastTipPos.hwndInsertAfter);
      const UINT kKeep = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE;
      EXPECT_EQ(kKeep, g_lastTipPos.flags & kKeep);
    }
    CRect rcNow;
    ::GetWindowRect(hWndTip, &rcNow);
    EXPECT_EQ(rcTip, rcNow) << c.pszCase;
    EXPECT_EQ(host.GetSafeHwnd(), ::GetActiveWindow()) << c.pszCase;
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetFocus()) << c.pszCase;
  }
  ::SetWindowLongPtrA(hWndTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnTipPosProc));
  grid.m_nTipOption = 0;
  cover.DestroyWindow();
}

}  // namespace
