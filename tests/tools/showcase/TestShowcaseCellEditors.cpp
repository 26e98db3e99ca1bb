// The in-place editors of the view's grid of cell kinds as a person uses
// them, with real input on the shown frame: a click selects the cell, F2
// opens its editor, what the editor shows is read from it and from the
// screen, keys change the value and Enter hands it to the cell. The keys
// of the cells that have no editor (a radio mark, a progress bar) start
// none, and what such a cell shows stays to be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/SceneLegibility.h"
#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/uilib/gridcells/IPEditorCheck.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "tools/painter_cases/InkMarks.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"

using showcase_fixtures::ShowcaseDockingFrameTest;
using testing_support::DibSurface;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

// The columns and rows of the cells these journeys use.
enum { kPercentColumn = 3, kRadioColumn = 5, kIPAddressColumn = 9, kProgressColumn = 13 };
enum { kAlderRow = 0, kBirchRow = 1, kCedarRow = 2 };

// A rectangle of the window's client area in the coordinates of its picture
// (CaptureScreen of the window).
CRect InWindowPicture(HWND hWnd, CRect rc) {
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  ::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rc), 2);
  rc.OffsetRect(-rcWindow.left, -rcWindow.top);
  return rc;
}

// Whether two pictures of one window agree on every pixel of rc.
bool SamePixels(const DibSurface& a, const DibSurface& b, const CRect& rc) {
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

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

  // Runs fnInput and waits until fnDone holds; an editor that shows
  // meanwhile is closed again (Esc), so that its loop ends and the journey
  // goes on. Answers whether one showed.
  bool EditorShownDuring(const std::function<void()>& fnInput, const std::function<bool()>& fnDone) {
    CExtGridWnd& grid = Grid();
    bool bShown = false;
    gridcells_tests::StartShot([&] { return grid.m_hWndInplaceEditor != NULL; },
                               [&] {
                                 bShown = true;
                                 raw::Tap(VK_ESCAPE);
                               });
    fnInput();
    WaitFor([&] { return bShown || fnDone(); });
    gridcells_tests::StopShot();
    return bShown;
  }

  // What the screen shows of the grid now, once it has painted.
  void TakePicture(DibSurface& picture) {
    CExtGridWnd& grid = Grid();
    WaitFor([&] { return grid_loop_tests::HasPainted(grid.GetSafeHwnd()); });
    testing_support::CaptureScreen(grid.GetSafeHwnd(), picture);
  }
  CRect WindowRect() {
    CRect rc;
    Grid().GetWindowRect(&rc);
    return rc;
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

TEST_F(ShowcaseCellEditorsTest, SpaceOnARadioCellPicksItAndOpensNoEditor) {
  CExtGridWnd& grid = Grid();
  // As a person gets there: the row's text cell, then right to the radio.
  ASSERT_TRUE(ClickCell(0, kAlderRow));
  for (int i = 0; i < kRadioColumn; ++i) raw::Tap(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return grid.GetFocusedCell() == CPoint(kRadioColumn, kAlderRow); }));
  CRect rcText, rcMark;
  ASSERT_TRUE(grid.CalcCellPartRects(kRadioColumn, kAlderRow, 0, 0, NULL, NULL, NULL, &rcText, NULL, NULL, &rcMark));
  rcText = InWindowPicture(grid.GetSafeHwnd(), rcText);
  rcMark = InWindowPicture(grid.GetSafeHwnd(), rcMark);
  const CRect rcWindow = WindowRect();
  DibSurface before(rcWindow.Width(), rcWindow.Height()), after(rcWindow.Width(), rcWindow.Height());
  TakePicture(before);

  CExtGridCell* pRadio = grid.GetCell(kRadioColumn, kAlderRow);
  ASSERT_TRUE(pRadio != nullptr);
  EXPECT_FALSE(EditorShownDuring([] { raw::Tap(VK_SPACE); }, [&] { return pRadio->GetCheck() == 1; }));
  EXPECT_EQ(1, pRadio->GetCheck());
  // The column's radio cells are one choice: the one set before lets go.
  EXPECT_EQ(0, grid.GetCell(kRadioColumn, kCedarRow)->GetCheck());
  EXPECT_EQ(CPoint(kRadioColumn, kAlderRow), grid.GetFocusedCell());
  // The screen shows the mark set beside the text as it was.
  EXPECT_TRUE(WaitFor([&] {
    TakePicture(after);
    return !SamePixels(before, after, rcMark);
  }));
  EXPECT_TRUE(SamePixels(before, after, rcText));
}

TEST_F(ShowcaseCellEditorsTest, ThePercentEditorKeepsWithinItsRow) {
  CExtGridWnd& grid = Grid();
  for (int nLook : {0, int(showcase::kStartLook)}) {
    SCOPED_TRACE(showcase::Looks()[nLook].pszName);
    ASSERT_TRUE(showcase::InstallLook(nLook));
    ASSERT_TRUE(ClickCell(kPercentColumn, kBirchRow));
    // The row's own area leaves the grid lines below and right of it to
    // the neighbours' view.
    CRect rcRow, rcAbove, rcBelow;
    ASSERT_TRUE(grid.CalcCellRects(kPercentColumn, kBirchRow, 0, 0, &rcRow, NULL, NULL, NULL));
    ASSERT_TRUE(grid.CalcCellRects(kPercentColumn, kAlderRow, 0, 0, &rcAbove, NULL, NULL, NULL));
    ASSERT_TRUE(grid.CalcCellRects(kPercentColumn, kCedarRow, 0, 0, &rcBelow, NULL, NULL, NULL));
    rcRow.DeflateRect(0, 0, 1, 1);
    const CRect rcWindow = WindowRect();
    DibSurface before(rcWindow.Width(), rcWindow.Height()), during(rcWindow.Width(), rcWindow.Height());
    TakePicture(before);
    CRect rcEditor;
    const bool bEnded = EditByF2([](HWND hEditor) { return grid_loop_tests::ShowsInk(hEditor) > 0; },
                                 [&](HWND hEditor) {
                                   ::GetWindowRect(hEditor, &rcEditor);
                                   grid.ScreenToClient(&rcEditor);
                                   testing_support::CaptureScreen(grid.GetSafeHwnd(), during);
                                   raw::Tap(VK_ESCAPE);
                                 });
    ASSERT_TRUE(bEnded);
    EXPECT_FALSE(rcEditor.IsRectEmpty());
    EXPECT_TRUE((rcRow | rcEditor) == rcRow)
        << "editor (" << rcEditor.left << "," << rcEditor.top << ")-(" << rcEditor.right << "," << rcEditor.bottom
        << "), row (" << rcRow.left << "," << rcRow.top << ")-(" << rcRow.right << "," << rcRow.bottom << ")";
    EXPECT_TRUE(SamePixels(before, during, InWindowPicture(grid.GetSafeHwnd(), rcAbove)));
    EXPECT_TRUE(SamePixels(before, during, InWindowPicture(grid.GetSafeHwnd(), rcBelow)));
  }
}

TEST_F(ShowcaseCellEditorsTest, AFocusedProgressCellShowsItsTextAndF2OpensNoEditor) {
  CExtGridWnd& grid = Grid();
  for (int nLook : {0, int(showcase::kStartLook)}) {
    const std::string strLook = showcase::Looks()[nLook].pszName;
    SCOPED_TRACE(strLook);
    ASSERT_TRUE(showcase::InstallLook(nLook));
    ASSERT_TRUE(ClickCell(kProgressColumn, kAlderRow));
    EXPECT_FALSE(EditorShownDuring([] { testing_support::input::Tap(VK_F2); }, [] { return true; }));
    EXPECT_EQ(CPoint(kProgressColumn, kAlderRow), grid.GetFocusedCell());
    // "0%" on the focused cell reads against what lies under it.
    CRect rcText;
    ASSERT_TRUE(grid.CalcCellPartRects(kProgressColumn, kAlderRow, 0, 0, NULL, NULL, NULL, &rcText));
    grid.ClientToScreen(&rcText);
    int nMarks = 0;
    const std::vector<std::string> faint = testing_support::FaintLabelsInScene(
        grid.GetSafeHwnd(), strLook + " progress", {rcText}, painter_cases::kMinContrast, &nMarks);
    EXPECT_GT(nMarks, 0) << "no text on the focused progress cell";
    for (const std::string& strFaint : faint) ADD_FAILURE() << strFaint;
  }
}
