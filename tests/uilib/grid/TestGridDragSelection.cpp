// Drag selection with real input: a press starts the mode of what it hit
// (outer rows, outer columns, rows, columns, cells by rows, cells by
// columns), the pointer extends the last area only over the kinds of cell
// its mode takes, and presses on outer cells select whole rows and columns.

#include "tests/uilib/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using grid_tests::ScreenPt;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;

// Rectangles and points read in failure messages.
std::string Str(const CRect& rc) {
  return "(" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " +
         std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + ")";
}
std::string Str(const CPoint& pt) {
  return "(" + std::to_string(pt.x) + ", " + std::to_string(pt.y) + ")";
}

// Remembers the last pointer move it has handled.
class CDragGrid : public G {
 public:
  CPoint m_ptLastMove{-1, -1};
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT lResult = G::WindowProc(message, wParam, lParam);
    if (message == WM_MOUSEMOVE)
      m_ptLastMove = CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
    return lResult;
  }
};

// One left outer column 40 wide, one top outer row 20 high, 6 columns 60
// wide and 10 rows 20 high.
const LONG kOuterLeft = 40, kOuterTop = 20, kColumn = 60, kRow = 20;

// The centres of an inner cell and of the outer cells of a row or column.
CPoint Inner(LONG nColumn, LONG nRow) {
  return CPoint(kOuterLeft + kColumn * nColumn + kColumn / 2, kOuterTop + kRow * nRow + kRow / 2);
}
CPoint OuterLeft(LONG nRow) { return CPoint(kOuterLeft / 2, kOuterTop + kRow * nRow + kRow / 2); }
CPoint OuterTop(LONG nColumn) {
  return CPoint(kOuterLeft + kColumn * nColumn + kColumn / 2, kOuterTop / 2);
}

class GridDragSelection : public testing::Test {
 protected:
  CGridHost m_host{true};

  void Make(CDragGrid& grid, DWORD dwStyle) {
    ASSERT_TRUE(MakeGrid(grid, m_host, 460, 300, dwStyle));
    grid.SetDefaultColumnWidth(kColumn, false);
    grid.SetDefaultRowHeight(kRow, false);
    grid.SetColumnCount(6, false);
    grid.SetRowCount(10, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterRowHeight(true, 0, kOuterTop);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetOuterColumnWidth(true, 0, kOuterLeft);
    grid.UpdateScrollBars();
    ::SetForegroundWindow(m_host.GetSafeHwnd());
    grid.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
    input::MoveTo(ScreenPt(grid, 450, 290));
  }
  // Moves the held pointer and waits until the grid has handled the move.
  static bool DragTo(CDragGrid& grid, CPoint pt) {
    input::MoveTo(ScreenPt(grid, pt.x, pt.y));
    return WaitFor([&] { return grid.m_ptLastMove == pt; });
  }
  void TearDown() override {
    for (WORD vk : {VK_CONTROL, VK_SHIFT})
      if ((::GetAsyncKeyState(vk) & 0x8000) != 0) input::Key(vk, false);
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) {
      POINT pt = {0, 0};
      ::GetCursorPos(&pt);
      input::ButtonUp(pt);
    }
  }
};

TEST_F(GridDragSelection, EachPressStartsItsModeAndTheDragExtendsOnlyOverItsKindOfCell) {
  const DWORD D = G::GRID_DRAG_SELECTS;
  const struct Case {
    const char* name;
    DWORD dwStyle;
    CPoint ptPress;
    CRect rcPressed;   // the last area right after the press (not normalised)
    INT eMode;
    CPoint ptOther;    // a kind of cell the mode does not take: no change
    CPoint ptFirst;    // a cell the mode takes
    CRect rcFirst;
    CPoint ptSecond;   // another one
    CRect rcSecond;
    CPoint ptFocus;    // after the second move
  } kCases[] = {
      {"outer rows", G::GRID_FOCUS_ROWS | G::GRID_MULTI_ROW | G::GRID_OUTER_SELECTS_ROW | D,
       OuterLeft(2), CRect(5, 2, 0, 2), G::TRACK_OUTER_ROWS, Inner(3, 7), OuterLeft(5),
       CRect(5, 2, 0, 5), OuterLeft(1), CRect(5, 2, 0, 1), CPoint(0, 1)},
      {"outer columns",
       G::GRID_FOCUS_COLUMNS | G::GRID_MULTI_COLUMN | G::GRID_OUTER_SELECTS_COLUMN | D,
       OuterTop(1), CRect(1, 9, 1, 0), G::TRACK_OUTER_COLUMNS, Inner(4, 4), OuterTop(4),
       CRect(1, 9, 4, 0), OuterTop(0), CRect(1, 9, 0, 0), CPoint(0, 0)},
      {"rows", G::GRID_FOCUS_ROWS | G::GRID_MULTI_ROW | D, Inner(2, 2), CRect(0, 2, 5, 2),
       G::TRACK_ROWS, OuterLeft(6), Inner(3, 6), CRect(0, 2, 5, 6), Inner(4, 4),
       CRect(0, 2, 5, 4), CPoint(4, 4)},
      {"columns", G::GRID_FOCUS_COLUMNS | G::GRID_MULTI_COLUMN | D, Inner(1, 3),
       CRect(1, 0, 1, 9), G::TRACK_COLUMNS, OuterTop(3), Inner(4, 5), CRect(1, 0, 4, 9),
       Inner(2, 8), CRect(1, 0, 2, 9), CPoint(2, 8)},
      {"cells by rows", G::GRID_FOCUS_CELLS | G::GRID_MULTI_ROW | D, Inner(2, 2),
       CRect(2, 2, 2, 2), G::TRACK_CELLS_ROWS, OuterTop(4), OuterLeft(5), CRect(2, 2, 2, 5),
       Inner(4, 7), CRect(2, 2, 2, 7), CPoint(2, 7)},
      {"cells by columns", G::GRID_FOCUS_CELLS | G::GRID_MULTI_COLUMN | D, Inner(1, 2),
       CRect(1, 2, 1, 2), G::TRACK_CELLS_COLUMNS, OuterLeft(5), OuterTop(3), CRect(1, 2, 3, 2),
       Inner(4, 6), CRect(1, 2, 4, 2), CPoint(4, 2)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CDragGrid grid;
    Make(grid, c.dwStyle);
    input::ButtonDown(ScreenPt(grid, c.ptPress.x, c.ptPress.y));
    ASSERT_TRUE(WaitFor([&] { return grid.m_eTracking == c.eMode; }))
        << "mode " << grid.m_eTracking;
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetCapture());
    ASSERT_EQ(1, grid.GetSelectionAreaCount());
    EXPECT_EQ(Str(c.rcPressed), Str(grid.GetSelectionArea(false, 0)));
    ASSERT_TRUE(DragTo(grid, c.ptOther));
    EXPECT_EQ(Str(c.rcPressed), Str(grid.GetSelectionArea(false, 0))) << "over a cell of another kind";
    ASSERT_TRUE(DragTo(grid, c.ptFirst));
    EXPECT_EQ(Str(c.rcFirst), Str(grid.GetSelectionArea(false, 0)));
    ASSERT_TRUE(DragTo(grid, c.ptSecond));
    EXPECT_EQ(Str(c.rcSecond), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(Str(c.ptFocus), Str(grid.GetFocusedCell()));
    EXPECT_EQ(1, grid.GetSelectionAreaCount());
    input::ButtonUp(ScreenPt(grid, c.ptSecond.x, c.ptSecond.y));
    ASSERT_TRUE(WaitFor([&] { return grid.m_eTracking == G::TRACK_NONE; }));
    EXPECT_NE(grid.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(Str(c.rcSecond), Str(grid.GetSelectionArea(false, 0))) << "the release keeps the area";
    grid.DestroyWindow();
  }
}

// Without the multi option of its kind a press selects but starts no drag.
TEST_F(GridDragSelection, WithoutTheMultiOptionAPressStartsNoDrag) {
  const DWORD D = G::GRID_DRAG_SELECTS;
  const struct {
    const char* name;
    DWORD dwStyle;
    CPoint ptPress;
    CRect rcPressed;
  } kCases[] = {
      {"outer rows", G::GRID_FOCUS_ROWS | G::GRID_OUTER_SELECTS_ROW | D, OuterLeft(3),
       CRect(5, 3, 0, 3)},
      {"rows", G::GRID_FOCUS_ROWS | D, Inner(2, 4), CRect(0, 4, 5, 4)},
      {"cells", G::GRID_FOCUS_CELLS | D, Inner(2, 4), CRect(2, 4, 2, 4)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CDragGrid grid;
    Make(grid, c.dwStyle);
    const POINT pt = ScreenPt(grid, c.ptPress.x, c.ptPress.y);
    input::ButtonDown(pt);
    ASSERT_TRUE(WaitFor([&] { return grid.GetSelectionAreaCount() == 1; }));
    EXPECT_EQ(Str(c.rcPressed), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(G::TRACK_NONE, grid.m_eTracking);
    input::ButtonUp(pt);
    grid.DestroyWindow();
  }
}

// Outer cells: a press selects the row (column) from the far end, Shift
// with the multi option moves the last area's end, the option bits and the
// focus mode decide whether a press selects at all.
TEST_F(GridDragSelection, OuterCellPressesSelectRowsAndColumns) {
  {
    SCOPED_TRACE("rows, then Shift extends");
    CDragGrid grid;
    Make(grid, G::GRID_FOCUS_CELLS | G::GRID_MULTI_ROW | G::GRID_OUTER_SELECTS_ROW);
    input::Click(ScreenPt(grid, OuterLeft(4).x, OuterLeft(4).y));
    ASSERT_TRUE(WaitFor([&] { return grid.GetSelectionAreaCount() == 1; }));
    EXPECT_EQ(Str(CRect(5, 4, 0, 4)), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(4, grid.GetFocusedCell().y);
    // The pointer is there before the modifier goes down (a pointer move
    // under this display resets the modifier state), and the modifier stays
    // down until the press is handled: the grid reads it then.
    const POINT ptShift = ScreenPt(grid, OuterLeft(7).x, OuterLeft(7).y);
    input::MoveTo(ptShift);
    input::Chord({VK_SHIFT}, input::MouseAt(ptShift, {MOUSEEVENTF_LEFTDOWN}), input::Release::kAfterTaken);
    ASSERT_TRUE(WaitFor([&] { return grid.GetSelectionArea(false, 0).bottom == 7; }));
    input::ButtonUp(ptShift);
    EXPECT_EQ(Str(CRect(5, 4, 0, 7)), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(1, grid.GetSelectionAreaCount());
    EXPECT_EQ(7, grid.GetFocusedCell().y);
    grid.DestroyWindow();
  }
  {
    SCOPED_TRACE("columns with several areas, Ctrl keeps the first");
    CDragGrid grid;
    Make(grid, G::GRID_FOCUS_COLUMNS | G::GRID_MULTI_AREA | G::GRID_OUTER_SELECTS_COLUMN);
    input::Click(ScreenPt(grid, OuterTop(1).x, OuterTop(1).y));
    ASSERT_TRUE(WaitFor([&] { return grid.GetSelectionAreaCount() == 1; }));
    EXPECT_EQ(Str(CRect(1, 9, 1, 0)), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(1, grid.GetFocusedCell().x);
    const POINT ptCtrl = ScreenPt(grid, OuterTop(4).x, OuterTop(4).y);
    input::MoveTo(ptCtrl);
    input::Chord({VK_CONTROL}, input::MouseAt(ptCtrl, {MOUSEEVENTF_LEFTDOWN}), input::Release::kAfterTaken);
    ASSERT_TRUE(WaitFor([&] { return grid.GetFocusedCell().x == 4; }));
    input::ButtonUp(ptCtrl);
    ASSERT_EQ(2, grid.GetSelectionAreaCount()) << Str(grid.GetSelectionArea(false, 0));
    EXPECT_EQ(Str(CRect(1, 9, 1, 0)), Str(grid.GetSelectionArea(false, 0)));
    EXPECT_EQ(Str(CRect(4, 9, 4, 0)), Str(grid.GetSelectionArea(false, 1)));
    // A plain press starts over.
    input::Click(ScreenPt(grid, OuterTop(2).x, OuterTop(2).y));
    ASSERT_TRUE(WaitFor([&] { return grid.GetSelectionAreaCount() == 1; }));
    EXPECT_EQ(Str(CRect(2, 9, 2, 0)), Str(grid.GetSelectionArea(false, 0)));
    grid.DestroyWindow();
  }
  // Presses that must not select: the option bit missing, or a focus mode
  // that cannot hold whole rows (columns).
  const struct {
    const char* name;
    DWORD dwStyle;
    CPoint pt;
  } kRefused[] = {
      {"row without the option", G::GRID_FOCUS_ROWS, OuterLeft(3)},
      {"row in cell mode without multi-row", G::GRID_FOCUS_CELLS | G::GRID_OUTER_SELECTS_ROW,
       OuterLeft(3)},
      {"row in column mode", G::GRID_FOCUS_COLUMNS | G::GRID_OUTER_SELECTS_ROW, OuterLeft(3)},
      {"column without the option", G::GRID_FOCUS_COLUMNS, OuterTop(2)},
      {"column in cell mode without multi-column",
       G::GRID_FOCUS_CELLS | G::GRID_MULTI_ROW | G::GRID_OUTER_SELECTS_COLUMN, OuterTop(2)},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    CDragGrid grid;
    Make(grid, c.dwStyle);
    grid.SelectRange(CRect(0, 0, 0, 0), true, false, false);
    ASSERT_EQ(1, grid.GetSelectionAreaCount());
    const CRect rcBefore = grid.GetSelectionArea(false, 0);
    const POINT pt = ScreenPt(grid, c.pt.x, c.pt.y);
    input::ButtonDown(pt);
    input::ButtonUp(pt);
    // The move comes after the press: once it is handled the press was.
    ASSERT_TRUE(DragTo(grid, CPoint(c.pt.x + 1, c.pt.y)));
    EXPECT_EQ(1, grid.GetSelectionAreaCount());
    EXPECT_EQ(Str(rcBefore), Str(grid.GetSelectionArea(false, 0)));
    grid.DestroyWindow();
  }
}

}  // namespace
