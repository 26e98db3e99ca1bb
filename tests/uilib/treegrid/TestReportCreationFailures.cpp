// The report grid's own windows that could not be made: the group-by box,
// the field chooser's list, its category box and its frame each delete
// themselves with their windows, so a failed creation frees each once and
// the grid answers none.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/RefuseWindowCreation.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/treegrid/CExtReportGridCategoryComboBox.h"
#include "uilib/treegrid/CExtReportGridColumnChooserMiniFrameWnd.h"
#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

namespace {

using testing_support::ExpectFailedWindowsFreedOnce;
using testing_support::RefuseWindowCreation;

// Makes a grid of its own for each refusal, as a window made once is not
// asked for again, and runs act on it.
void OnNewGrid(const std::function<void(CExtReportGridWnd&)>& act) {
  grid_tests::CGridHost host(false);
  CExtReportGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 400, 300, 0));
  act(grid);
  grid.DestroyWindow();
}

TEST(ReportCreationFailures, AWindowOfTheGridThatCouldNotBeMadeIsFreedOnceAndNotAnswered) {
  {
    SCOPED_TRACE("group-by box");
    ExpectFailedWindowsFreedOnce<CExtReportGridGroupAreaWnd>([](const RefuseWindowCreation&) {
      OnNewGrid([](CExtReportGridWnd& grid) { EXPECT_EQ(grid.CreateGroupArea(), nullptr); });
    });
  }
  {
    SCOPED_TRACE("field chooser list");
    ExpectFailedWindowsFreedOnce<CExtReportGridColumnChooserWnd>([](const RefuseWindowCreation&) {
      OnNewGrid([](CExtReportGridWnd& grid) { EXPECT_EQ(grid.GetColumnChooser(), nullptr); });
    });
  }
  {
    SCOPED_TRACE("category box");
    ExpectFailedWindowsFreedOnce<CExtReportGridCategoryComboBox>([](const RefuseWindowCreation&) {
      OnNewGrid([](CExtReportGridWnd& grid) { EXPECT_EQ(grid.GetCategoryComboBox(), nullptr); });
    });
  }
  {
    SCOPED_TRACE("field chooser frame");
    ExpectFailedWindowsFreedOnce<CExtReportGridColumnChooserMiniFrameWnd>(
        [](const RefuseWindowCreation&) {
          OnNewGrid([](CExtReportGridWnd& grid) {
            CWnd* pList = grid.GetColumnChooser();
            ASSERT_NE(pList, nullptr);
            EXPECT_EQ(pList->GetParent(), &grid) << "the list left the grid for a frame that is gone";
          });
        });
  }
}

}  // namespace
