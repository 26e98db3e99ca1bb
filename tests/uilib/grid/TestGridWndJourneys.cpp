// The grid window with cells as a person uses it, by real input on a shown
// grid: scrolling by the wheel and by the scroll bar (arrows, page area,
// thumb) at a thousand and at a hundred thousand rows, selecting a range by
// dragging and by Shift+arrows, and resizing a column by dragging its header
// edge, live and with the tracker line; a column whose header cell carries
// no extent is not offered for resizing.

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_loop_tests::RawMouse;
using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using grid_tests::ScreenPt;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;
typedef CExtScrollItemWnd SIW;

const int kColumnWidth = 80, kRowHeight = 20;

// A shown grid of three columns 80 wide under a header row, rows 20 high.
// Only the rows near the top and the bottom hold text cells: the rest are
// the grid's empty cells, so that a hundred thousand rows are made at once.
class CJourneyFixture {
 public:
  explicit CJourneyFixture(LONG nRows, DWORD dwStyleAdd = 0)
      : m_host(true, {60, 60, 480, 400}) {
    m_grid.SetDefaultColumnWidth(kColumnWidth, false);
    m_grid.SetDefaultRowHeight(kRowHeight, false);
    // Rows scroll by items; the three columns fit.
    MakeGrid(m_grid, m_host, 400, 320,
             G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES | G::GRID_VERT_LINES | (SIW::SCROLL_TYPE_ITEM << 2) | dwStyleAdd);
    m_grid.SetColumnCount(3, false);
    m_grid.SetRowCount(nRows, false);
    m_grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < 3; ++c) {
      CExtGridCellHeader header;
      header.SetText(("h" + std::to_string(c)).c_str());
      header.SetExtent(kColumnWidth);
      m_grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
    }
    for (LONG r : {LONG(0), LONG(1), nRows - 1}) {
      CExtGridCellStringDM cell;
      cell.SetText(("r" + std::to_string(r)).c_str());
      m_grid.SetCellRange(0, r, &cell, 1, 1, 0, 0, false);
    }
    m_grid.UpdateScrollBars();
    m_grid.RedrawAfterLayout();
    WaitFor([&] {
      ::SetForegroundWindow(m_host.GetSafeHwnd());
      return ::GetForegroundWindow() == m_host.GetSafeHwnd();
    });
    m_grid.SetFocus();
    WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); });
    input::MoveTo(ScreenPt(m_grid, 200, 150));
  }
  ~CJourneyFixture() {
    for (WORD vk : {VK_SHIFT, VK_CONTROL})
      if ((::GetAsyncKeyState(vk) & 0x8000) != 0) input::Key(vk, false);
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) input::ButtonUp(ScreenPt(m_grid, 200, 150));
    if (m_grid.GetSafeHwnd() != NULL) m_grid.DestroyWindow();
  }
  // The row the person sees at the top of the data rows, by the grid's hit
  // test just below the header.
  LONG TopRow() {
    HT ht(CPoint(20, kRowHeight + kRowHeight / 2));
    m_grid.HitTest(ht, false, true);
    return ht.m_nRowNo;
  }
  // What the window's scroll bar shows.
  SCROLLINFO BarInfo() {
    SCROLLINFO si = {sizeof si, SIF_ALL};
    ::GetScrollInfo(m_grid.GetSafeHwnd(), SB_VERT, &si);
    return si;
  }
  SCROLLBARINFO BarParts() {
    SCROLLBARINFO sbi = {};
    sbi.cbSize = sizeof sbi;
    ::GetScrollBarInfo(m_grid.GetSafeHwnd(), OBJID_VSCROLL, &sbi);
    return sbi;
  }
  POINT At(LONG x, LONG y) { return ScreenPt(m_grid, x, y); }

  CGridHost m_host;
  CExtGridWnd m_grid;
};

void Wheel(int nDelta) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(nDelta);
  ::SendInput(1, &in, sizeof in);
}

TEST(GridWndJourney, TheWheelAndTheScrollBarScrollAThousandAndAHundredThousandRows) {
  UINT nWheelLines = 3;
  ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nWheelLines, 0);
  for (LONG nRows : {LONG(1000), LONG(100000)}) {
    SCOPED_TRACE(nRows);
    CJourneyFixture fx(nRows);
    ASSERT_EQ(0, fx.TopRow());
    const LONG nPage = fx.m_grid.GetVisibleRange().Height();
    ASSERT_GT(nPage, 5);

    // The wheel: down twice, then up once.
    Wheel(-WHEEL_DELTA);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() == LONG(nWheelLines); })) << fx.TopRow();
    Wheel(-WHEEL_DELTA);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() == LONG(2 * nWheelLines); })) << fx.TopRow();
    Wheel(WHEEL_DELTA);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() == LONG(nWheelLines); })) << fx.TopRow();
    EXPECT_EQ(LONG(nWheelLines), LONG(fx.BarInfo().nPos));

    // The bar's down arrow: one row; its page area below the thumb: a page.
    // The bar tracks a press in a loop of its own until the button comes
    // up: each press and release is sent whole before anything is pumped.
    SCROLLBARINFO sbi = fx.BarParts();
    const LONG xBar = (sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2;
    const LONG nArrow = sbi.dxyLineButton;
    ASSERT_GT(nArrow, 0);
    auto clickBar = [&](LONG y) {
      RawMouse({xBar, y}, 0);
      RawMouse({xBar, y}, MOUSEEVENTF_LEFTDOWN);
      RawMouse({xBar, y}, MOUSEEVENTF_LEFTUP);
    };
    const LONG nBefore = fx.TopRow();
    clickBar(sbi.rcScrollBar.bottom - nArrow / 2);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() == nBefore + 1; })) << fx.TopRow();
    sbi = fx.BarParts();
    clickBar(sbi.rcScrollBar.top + (sbi.xyThumbBottom + (sbi.rcScrollBar.bottom - sbi.rcScrollBar.top - nArrow)) / 2);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() > nBefore + 1 + nPage / 2; })) << fx.TopRow();
    const LONG nAfterPage = fx.TopRow();
    EXPECT_GE(nAfterPage - nBefore - 1, nPage - 1);
    EXPECT_LE(nAfterPage - nBefore - 1, nPage);
    // The up arrow: back by one.
    clickBar(sbi.rcScrollBar.top + nArrow / 2);
    EXPECT_TRUE(WaitFor([&] { return fx.TopRow() == nAfterPage - 1; })) << fx.TopRow();

    // The thumb dragged to the bottom end of its track: the last rows
    // show, also where the row count is beyond what a scroll message
    // carries.
    sbi = fx.BarParts();
    const POINT ptThumb = {xBar, sbi.rcScrollBar.top + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2};
    const POINT ptEnd = {xBar, sbi.rcScrollBar.bottom - nArrow - 2};
    input::MoveTo(ptThumb);
    RawMouse(ptThumb, MOUSEEVENTF_LEFTDOWN);
    RawMouse({xBar, (ptThumb.y + ptEnd.y) / 2}, 0);
    RawMouse(ptEnd, 0);
    RawMouse(ptEnd, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
    // The last row is wholly on the screen, below the header.
    CRect rcClient;
    fx.m_grid.GetClientRect(&rcClient);
    CRect rcLast;
    EXPECT_TRUE(WaitFor([&] {
      return fx.m_grid.CalcCellRects(0, nRows - 1, 0, 0, &rcLast, NULL, NULL, NULL) &&
             rcLast.top >= kRowHeight && rcLast.bottom <= rcClient.bottom;
    })) << fx.TopRow() << " of " << nRows;
    EXPECT_GT(fx.TopRow(), nRows - nPage - 2);
    EXPECT_EQ(LONG(fx.BarInfo().nPos), fx.TopRow());
  }
}

TEST(GridWndJourney, ARangeIsSelectedByDraggingAndByShiftArrows) {
  CJourneyFixture fx(1000, G::GRID_MULTI_ROW | G::GRID_MULTI_COLUMN | G::GRID_DRAG_SELECTS);
  // A press on (0, 1) dragged to (2, 4).
  const POINT ptFrom = fx.At(20, kRowHeight + kRowHeight * 1 + 10);
  const POINT ptTo = fx.At(2 * kColumnWidth + 20, kRowHeight + kRowHeight * 4 + 10);
  input::ButtonDown(ptFrom);
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetFocusedCell() == CPoint(0, 1); }));
  input::MoveTo({(ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2});
  input::MoveTo(ptTo);
  EXPECT_TRUE(WaitFor([&] {
    return fx.m_grid.GetSelectionAreaCount() == 1 && fx.m_grid.GetSelectionArea(true, 0) == CRect(0, 1, 2, 4);
  })) << fx.m_grid.GetSelectionArea(true, 0).right << "," << fx.m_grid.GetSelectionArea(true, 0).bottom;
  input::ButtonUp(ptTo);
  EXPECT_TRUE(fx.m_grid.IsCellSelected(1, 3));
  EXPECT_FALSE(fx.m_grid.IsCellSelected(1, 5));

  // A click on (1, 6), then Shift+Down twice and Shift+Left once; the grid
  // asks the keyboard whether Shift is down as it takes each key.
  input::Click(fx.At(kColumnWidth + 20, kRowHeight + kRowHeight * 6 + 10));
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.GetFocusedCell() == CPoint(1, 6); }));
  input::Chord({VK_SHIFT}, input::Keys({VK_DOWN, VK_DOWN, VK_LEFT}), input::Release::kAfterTaken);
  EXPECT_TRUE(WaitFor([&] {
    return fx.m_grid.GetSelectionAreaCount() == 1 && fx.m_grid.GetSelectionArea(true, 0) == CRect(0, 6, 1, 8);
  })) << fx.m_grid.GetSelectionArea(true, 0).left << "," << fx.m_grid.GetSelectionArea(true, 0).bottom;
  EXPECT_FALSE(fx.m_grid.IsCellSelected(1, 3)) << "the dragged range went with the click";
}

TEST(GridWndJourney, AColumnIsResizedByItsHeaderEdgeLiveAndWithTheTracker) {
  for (bool bLive : {true, false}) {
    SCOPED_TRACE(bLive ? "live" : "tracker");
    CJourneyFixture fx(1000, G::GRID_RESIZE_COLUMNS_OUTER | (bLive ? DWORD(G::GRID_LIVE_RESIZE_COLUMNS) : 0u));
    // Column 2's header is a text cell: it carries no extent to change.
    CExtGridCellStringDM plain;
    plain.SetText("plain");
    fx.m_grid.SetCellRange(2, 0, NULL, 1, 1, 0, -1, false);
    fx.m_grid.SetCellRange(2, 0, &plain, 1, 1, 0, -1, false);
    fx.m_grid.RedrawAfterLayout();
    const LONG y = kRowHeight / 2;
    // Column 1's right edge, dragged 30 pixels to the right.
    const LONG xEdge = 2 * kColumnWidth - 2;
    input::ButtonDown(fx.At(xEdge, y));
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_eTracking == G::TRACK_RESIZE_COLUMN; }));
    input::MoveTo(fx.At(xEdge + 15, y));
    input::MoveTo(fx.At(xEdge + 30, y));
    if (bLive) {
      // The columns move while the button is down.
      EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetColumnExtent(1, NULL, NULL) == kColumnWidth + 30; }));
    } else {
      EXPECT_TRUE(WaitFor([&] { return fx.m_grid.m_nTrackExtent == kColumnWidth + 30; }));
      EXPECT_EQ(kColumnWidth, fx.m_grid.GetColumnExtent(1, NULL, NULL)) << "the tracker line only";
    }
    input::ButtonUp(fx.At(xEdge + 30, y));
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_eTracking == G::TRACK_NONE; }));
    EXPECT_EQ(kColumnWidth + 30, fx.m_grid.GetColumnExtent(1, NULL, NULL));
    INT nExtent = 0;
    ASSERT_TRUE(fx.m_grid.GetColumnHeaderCell(1)->GetExtent(nExtent));
    EXPECT_EQ(kColumnWidth + 30, nExtent) << "kept by the header cell";
    // What the person sees: column 2 now starts 30 pixels further right.
    HT ht(CPoint(2 * kColumnWidth + 30 + 5, kRowHeight + 10));
    fx.m_grid.HitTest(ht, false, true);
    EXPECT_EQ(2, ht.m_nColNo);

    // Column 2's right edge: no resize cursor, no tracking, no change.
    const LONG xPlainEdge = 3 * kColumnWidth + 30 - 2;
    const HCURSOR hResize = fx.m_grid.m_hCursorResizeColumn != NULL ? fx.m_grid.m_hCursorResizeColumn
                                                                     : ::LoadCursor(NULL, IDC_SIZEWE);
    // Over column 1's edge the resize cursor shows; over column 2's it does not.
    // The grid is asked for its cursor once the pointer is there.
    auto cursorAt = [&](LONG x) {
      input::MoveTo(fx.At(x, y));
      ::SendMessageA(fx.m_grid.GetSafeHwnd(), WM_SETCURSOR, WPARAM(fx.m_grid.GetSafeHwnd()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      return ::GetCursor();
    };
    EXPECT_EQ(hResize, cursorAt(xEdge + 30));
    EXPECT_NE(hResize, cursorAt(xPlainEdge));
    input::ButtonDown(fx.At(xPlainEdge, y));
    input::MoveTo(fx.At(xPlainEdge + 30, y));
    input::ButtonUp(fx.At(xPlainEdge + 30, y));
    EXPECT_TRUE(WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
    EXPECT_NE(G::TRACK_RESIZE_COLUMN, fx.m_grid.m_eTracking);
    EXPECT_EQ(kColumnWidth, fx.m_grid.GetColumnExtent(2, NULL, NULL));
  }
}

}  // namespace
