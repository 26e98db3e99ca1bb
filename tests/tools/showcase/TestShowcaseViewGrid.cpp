// The view's grid in the docking frame as a person uses it, with real input
// on the shown frame: the status bar names the focused cell, and the radio
// cells of one column are one choice.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridHitTestInfo.h"

using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

// What the program's message loop does whenever its queue runs empty: the
// frame and every window in it update their commands' states and texts.
void RunIdleUpdate(CFrameWnd& frame) {
  frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}

class ShowcaseViewGridTest : public ShowcaseDockingFrameTest {
 protected:
  CMainFrame& Main() { return *m_frames.pMain; }
};

// The screen point of a cell in the view's grid: the first point
// along the cell's middle that hits the given area.
bool FindCellPoint(CExtGridWnd& grid, LONG nColumn, LONG nRow, DWORD dwWhere, CPoint& pt) {
  CRect rcCell, rcInner;
  if (!grid.CalcCellRects(nColumn, nRow, 0, 0, &rcCell, &rcInner, NULL, NULL)) return false;
  for (int x = rcCell.left + 1; x < rcCell.right - 1; ++x) {
    CExtGridHitTestInfo ht(CPoint(x, rcCell.CenterPoint().y));
    grid.HitTest(ht, false, true);
    if (ht.m_nColNo == nColumn && ht.m_nRowNo == nRow && (ht.m_dwAreaFlags & dwWhere) != 0) {
      pt = ht.m_ptClient;
      grid.ClientToScreen(&pt);
      return true;
    }
  }
  return false;
}

}  // namespace

TEST_F(ShowcaseViewGridTest, TheStatusBarNamesTheFocusedCellAndOneRadioCellOfAColumnIsSet) {
  CCellKindsGrid& grid = Main().Grid();
  auto* pStatus = static_cast<CExtStatusControlBar*>(Main().GetControlBar(AFX_IDW_STATUS_BAR));
  ASSERT_NE(nullptr, pStatus);
  const int nPane = pStatus->CommandToIndex(ID_SC_STATUS_POSITION);
  ASSERT_GE(nPane, 0);

  // Clicks on cells, then the arrow keys: the pane names the focused cell.
  const struct {
    LONG nColumn, nRow;
    const char* pszText;
  } kCells[] = {{2, 3, "Row 4, Column 3"}, {0, 0, "Row 1, Column 1"}, {3, 6, "Row 7, Column 4"}};
  for (const auto& cell : kCells) {
    SCOPED_TRACE(cell.pszText);
    CPoint pt;
    ASSERT_TRUE(FindCellPoint(grid, cell.nColumn, cell.nRow, CExtGridHitTestInfo::PART_TEXT |
                                                                CExtGridHitTestInfo::PART_CONTENT,
                             pt));
    raw::Click(pt);
    EXPECT_TRUE(WaitFor([&] { return grid.GetFocusedCell() == CPoint(cell.nColumn, cell.nRow); }));
    EXPECT_TRUE(WaitFor([&] {
      RunIdleUpdate(Main());
      return pStatus->GetPaneText(nPane) == cell.pszText;
    }))
        << LPCSTR(pStatus->GetPaneText(nPane));
  }
  raw::Tap(VK_DOWN);
  raw::Tap(VK_RIGHT);
  EXPECT_TRUE(WaitFor([&] {
    RunIdleUpdate(Main());
    return pStatus->GetPaneText(nPane) == "Row 8, Column 5";
  }))
      << LPCSTR(pStatus->GetPaneText(nPane));

  // The radio column: the third row is set; clicks on the marks of two
  // other rows leave exactly the last one set.
  const LONG nRadio = 5;
  auto checkedRows = [&] {
    std::vector<LONG> rows;
    for (LONG r = 0; r < grid.GetRowCount(); ++r) {
      CExtGridCell* pCell = grid.GetCell(nRadio, r);
      if (pCell != NULL && pCell->GetCheck() == 1) rows.push_back(r);
    }
    return rows;
  };
  ASSERT_EQ(std::vector<LONG>{2}, checkedRows());
  for (LONG nRow : {5L, 8L}) {
    SCOPED_TRACE(nRow);
    CPoint pt;
    ASSERT_TRUE(FindCellPoint(grid, nRadio, nRow, CExtGridHitTestInfo::PART_CHECK, pt));
    raw::Click(pt);
    EXPECT_TRUE(WaitFor([&] { return checkedRows() == std::vector<LONG>{nRow}; }))
        << checkedRows().size() << " radio cells set";
  }
}

