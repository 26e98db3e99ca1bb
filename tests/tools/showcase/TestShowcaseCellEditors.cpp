// The in-place editors of the view's grid of cell kinds as a person uses
// them, with real input on the shown frame: a click selects the cell, F2
// opens its editor, what the editor shows is read from it and from the
// screen, keys change the value and Enter hands it to the cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/uilib/gridcells/IPEditorCheck.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"

using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

// The columns of the kinds whose editors these journeys open.
enum { kIPAddressColumn = 9 };

class ShowcaseCellEditorsTest : public ShowcaseDockingFrameTest {
 protected:
  CExtGridWnd& Grid() { return m_frames.pMain->Grid(); }

  // Brings the cell into view and clicks its text: false when no point of
  // the cell's middle hits it or the click does not focus it.
  bool ClickCell(LONG nColumn, LONG nRow) {
    CExtGridWnd& grid = Grid();
    if (!grid.EnsureColumnVisible(nColumn) || !grid.EnsureRowVisible(nRow)) return false;
    grid.UpdateWindow();
    CRect rcCell, rcInner;
    if (!grid.CalcCellRects(nColumn, nRow, 0, 0, &rcCell, &rcInner, NULL, NULL)) return false;
    for (int x = rcCell.left + 1; x < rcCell.right - 1; ++x) {
      CExtGridHitTestInfo ht(CPoint(x, rcCell.CenterPoint().y));
      grid.HitTest(ht, false, true);
      if (ht.m_nColNo != nColumn || ht.m_nRowNo != nRow ||
          (ht.m_dwAreaFlags & (CExtGridHitTestInfo::PART_TEXT | CExtGridHitTestInfo::PART_CONTENT)) == 0)
        continue;
      CPoint pt = ht.m_ptClient;
      grid.ClientToScreen(&pt);
      raw::Click(pt);
      return WaitFor([&] { return grid.GetFocusedCell() == CPoint(nColumn, nRow); });
    }
    return false;
  }

  // Presses F2 on the focused cell; fnShown runs inside the editing loop
  // once the editor shows and has painted (with it and its children:
  // fnPainted says when), and the answer is whether the edit then ended.
  bool EditByF2(const std::function<bool(HWND)>& fnPainted, const std::function<void(HWND)>& fnShown) {
    CExtGridWnd& grid = Grid();
    gridcells_tests::StartShot(
        [&] {
          const HWND hEditor = grid.m_hWndInplaceEditor;
          return hEditor != NULL && grid_loop_tests::HasPainted(hEditor) && fnPainted(hEditor);
        },
        [&] { fnShown(grid.m_hWndInplaceEditor); });
    raw::Tap(VK_F2);
    return WaitFor([&] { return gridcells_tests::IsShotTaken() && grid.m_hWndInplaceEditor == NULL; });
  }
};

std::string TextOf(CExtGridCell& cell) {
  CString str;
  cell.GetText(str);
  return LPCSTR(str);
}

}  // namespace

TEST_F(ShowcaseCellEditorsTest, TheIPAddressEditorShowsEveryFieldWholeAndTakesATypedAddress) {
  const struct Case {
    int nLook;
    LONG nRow;
    const char* pszShown;
  } cases[] = {{0, 0, "192.168.0.10"}, {showcase::kStartLook, 1, "192.168.0.11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(showcase::Looks()[c.nLook].pszName);
    ASSERT_TRUE(showcase::InstallLook(c.nLook));
    ASSERT_TRUE(ClickCell(kIPAddressColumn, c.nRow));
    std::string strShown, strProblems = "not looked at";
    const bool bEnded = EditByF2(
        [](HWND hEditor) { return gridcells_tests::IPFieldsOnScreen(hEditor); },
        [&](HWND hEditor) {
          strShown = gridcells_tests::IPFieldTexts(hEditor);
          strProblems = gridcells_tests::CheckIPEditorFields(hEditor);
          // A new address: a dot moves on to the next field, which takes
          // the typed digits in place of its own.
          for (const char* psz : {"10", "1", "2"}) {
            raw::Type(psz);
            raw::Tap(VK_OEM_PERIOD);
          }
          raw::Type("3");
          raw::Tap(VK_RETURN);
        });
    ASSERT_TRUE(bEnded);
    EXPECT_EQ(c.pszShown, strShown);
    EXPECT_EQ("", strProblems);
    CExtGridCell* pCell = Grid().GetCell(kIPAddressColumn, c.nRow);
    ASSERT_TRUE(pCell != nullptr && pCell->IsKindOf(RUNTIME_CLASS(CExtGridCellIPAddress)));
    EXPECT_EQ("10.1.2.3", TextOf(*pCell));
    EXPECT_EQ(0x0A010203u, static_cast<CExtGridCellIPAddress*>(pCell)->GetAddress());
  }
}
