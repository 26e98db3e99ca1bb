// The status bar, report headers, sort arrows and ribbon parts of the native
// look.

#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

using namespace native_test;

TEST_F(NativeLook, StatusBarPanesAndReportHeadersDrawTheirParts) {
  // Real bars in a window: the last pane is the one the bar counts last.
  testing_support::TestWindow barWindow;
  CExtStatusControlBar statusBar, onePane;
  const UINT arrIndicators[] = {0, 1, 2};
  ASSERT_TRUE(statusBar.Create(CWnd::FromHandle(barWindow.hwnd())));
  ASSERT_TRUE(statusBar.SetIndicators(arrIndicators, 3));
  ASSERT_TRUE(onePane.Create(CWnd::FromHandle(barWindow.hwnd()),
                             WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR + 1));
  ASSERT_TRUE(onePane.SetIndicators(arrIndicators, 1));
  ASSERT_EQ(3, statusBar.GetPaneCount());
  ASSERT_EQ(1, onePane.GetPaneCount());
  auto pane = [](CExtStatusControlBar* pBar, INT nPane) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      EXPECT_TRUE(pm.DrawStatusBarPaneBorder(dc, CRect(0, 0, 40, 20), nPane, pBar));
    };
  };
  CExtReportGridWnd grid;
  testing_support::TestWindow gridWindow;
  grid.Attach(gridWindow.hwnd());
  CExtReportGridColumn* pColumn = grid.RegisterColumn("Name", NULL, true, false);
  ASSERT_NE(nullptr, pColumn);
  CExtReportGridColumn& column = *pColumn;
  CExtReportGridColumn columnOfNoWindow;
  auto header = [](CObject* pSource, LPARAM nFlags) {
    return [=](CExtPaintManagerNativeXP& pm, CDC& dc) {
      EXPECT_TRUE(pm.DrawReportColumnHeader(dc, CRect(0, 0, 60, 20), pSource, nFlags));
    };
  };
  CExtTabWnd notAColumn;
  RunSpyCases(
      m_native, m_surface,
      {
          {"status bar",
           [&](CExtPaintManagerNativeXP& pm, CDC& dc) {
             EXPECT_TRUE(pm.DrawStatusBarBackground(dc, CRect(0, 0, 100, 20), &statusBar));
           },
           {{"STATUS", 0, 0}}, 0},
          {"first pane", pane(&statusBar, 0), {{"STATUS", 1, 0}}, 0},
          {"last pane", pane(&statusBar, 2), {{"STATUS", 2, 0}}, 0},
          {"only pane", pane(&onePane, 0), {{"STATUS", 2, 0}}, 0},
          {"pane separator",
           [&](CExtPaintManagerNativeXP& pm, CDC& dc) {
             EXPECT_TRUE(pm.DrawStatusBarPaneSeparator(dc, CRect(0, 0, 2, 20), 0, 1, &statusBar));
           },
           {}, 0},
          {"report column", header(&column, 0), {{"HEADER", 3, 1}, {"HEADER", 1, 1}}, 1},
          {"report column hot", header(&column, 0x001), {{"HEADER", 3, 1}, {"HEADER", 1, 2}}, 1},
          {"report column, menu open", header(&column, 0x200),
           {{"HEADER", 3, 1}, {"HEADER", 1, 2}}, 1},
          {"another source", header(&notAColumn, 0), {{"HEADER", 3, 1}}, 1},
          {"column of a grid without a window",
           [&](CExtPaintManagerNativeXP& pm, CDC& dc) {
             EXPECT_FALSE(pm.DrawReportColumnHeader(dc, CRect(0, 0, 60, 20), &columnOfNoWindow, 0));
           },
           {}, 0},
          {"ribbon page separator",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawRibbonPageSeparator(dc, CRect(0, 0, 4, 60), nullptr);
           },
           {{"REBAR", 0, 0}}, 0},
          {"ribbon page",
           [](CExtPaintManagerNativeXP& pm, CDC& dc) {
             pm.DrawRibbonPageBackground(dc, CRect(0, 0, 100, 60), nullptr);
           },
           {{"TAB", 9, 0}}, 0},
      });
  EXPECT_EQ(m_native.ColorByIndex(COLOR_HIGHLIGHTTEXT),
            m_native.GetReportColumnTextColor(&column, 0x80));
  EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNTEXT), m_native.GetReportColumnTextColor(&column, 0));
  EXPECT_EQ(COLORREF(-1), m_native.GetReportColumnTextColor(&notAColumn, 0x80));
  CExtGridCellHeader headerCell;
  EXPECT_EQ(m_native.ColorByIndex(COLOR_HIGHLIGHTTEXT),
            m_native.GetGridHeaderTextColor(&headerCell, 0x80));
  EXPECT_EQ(m_native.ColorByIndex(COLOR_BTNTEXT), m_native.GetGridHeaderTextColor(&headerCell, 0));
  EXPECT_EQ(COLORREF(-1), m_native.GetGridHeaderTextColor(&notAColumn, 0x80));
  grid.Detach();
}
