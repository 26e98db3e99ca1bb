// The Mail Report pane as it shows in the docking frame: every size a
// message has is read whole in its column, however the report shares the
// pane's width out.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"

using showcase_fixtures::ShowcaseTest;
using testing_support::WaitFor;

namespace {

class ShowcaseMailReportTest : public ShowcaseTest {};

// The report's column whose header cell is the named column; -1 when none.
LONG FindColumn(CExtReportGridWnd& report, CExtReportGridColumn* pColumn) {
  for (LONG c = 0; c < report.GetColumnCount(); ++c)
    if (report.GetSeriesHeaderCell(true, c) == pColumn) return c;
  return -1;
}

}  // namespace

TEST_F(ShowcaseMailReportTest, EverySizeShowsWholeInItsColumn) {
  ASSERT_TRUE(StartShown());
  CControlBar& pane = m_frames.pMain->ReportPane();
  auto* pReport = dynamic_cast<CExtReportGridWnd*>(
      CWnd::FromHandlePermanent(::GetWindow(pane.GetSafeHwnd(), GW_CHILD)));
  ASSERT_NE(nullptr, pReport);
  CExtReportGridColumn* pSize = pReport->FindColumn("Size", "Mail");
  ASSERT_NE(nullptr, pSize);

  // The pane as the program shows it, then narrower: each width shares the
  // report's room out again.
  const int kPaneWidths[] = {0, 180};
  for (const int cxPane : kPaneWidths) {
    SCOPED_TRACE(cxPane);
    if (cxPane != 0) {
      CRect rcPane;
      pane.GetWindowRect(&rcPane);
      static_cast<CExtControlBar&>(pane).m_sizeDockedV.cx = cxPane;
      m_frames.pMain->RecalcLayout();
      ASSERT_TRUE(WaitFor([&] {
        CRect rc;
        pane.GetWindowRect(&rc);
        return rc.Width() != rcPane.Width();
      }));
    }
    const LONG nColumn = FindColumn(*pReport, pSize);
    ASSERT_GE(nColumn, 0);
    CClientDC dc(pReport);
    CExtDcSelectScope font(dc.GetSafeHdc(), g_PaintManager->m_FontNormal.GetSafeHandle());
    int nChecked = 0;
    bool bSawLongest = false;
    for (LONG r = 0; r < pReport->GetRowCount(); ++r) {
      CExtTreeGridCellNode* pNode = pReport->GetNodeAtRow(r);
      CExtReportGridItem* pItem = pNode != NULL ? pReport->ItemFromNode(pNode) : NULL;
      if (pItem == NULL || pNode->GetChildCount() > 0) continue;
      CExtGridCell* pCell = pReport->GetItemCell(pSize, pItem);
      ASSERT_NE(nullptr, pCell);
      CString strText;
      pCell->GetText(strText);
      CRect rcCell, rcInner;
      ASSERT_TRUE(pReport->CalcCellRects(nColumn, r, 0, 0, &rcCell, &rcInner, NULL, NULL));
      SCOPED_TRACE(std::string(LPCSTR(strText)));
      // The room the cell's content needs, as the column's best fit measures it.
      EXPECT_LE(pCell->MeasureContentExtent(pReport, dc, true), rcCell.Width());
      bSawLongest = bSawLongest || strText == "120 KB";
      ++nChecked;
    }
    EXPECT_TRUE(bSawLongest);
    EXPECT_GE(nChecked, 7);
  }
}
