// The shared header image and a report column's sort arrow.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

using grid_loop_tests::RawMouse;

namespace {

TEST(ReportHeaderImage, RowsAreTheHeaderColours) {
  CExtReportGridWnd grid;  // the first grid loads the image
  ASSERT_FALSE(CExtReportGridWnd::g_bmpHeaderImage.IsEmpty());
  ASSERT_EQ(CSize(8, 22), CExtReportGridWnd::g_bmpHeaderImage.GetSize());
  for (int y = 0; y < 22; ++y) {
    const COLORREF expected = y < 19    ? RGB(236, 233, 216)
                              : y == 19 ? RGB(220, 216, 200)
                              : y == 20 ? RGB(210, 207, 190)
                                        : RGB(197, 194, 178);
    for (int x = 0; x < 8; ++x) {
      RGBQUAD q = {};
      ASSERT_TRUE(CExtReportGridWnd::g_bmpHeaderImage.GetPixelColor(x, y, q));
      EXPECT_EQ(expected, RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) << x << "," << y;
    }
  }
}

// A painter whose report sort arrow answers as told and counts the calls.
class CSortArrowPainter : public CExtPaintManager {
 public:
  static bool s_bAnswer;
  static int s_nCalls;
  static bool s_bAscending;
  bool DrawReportSortArrow(CDC&, const RECT&, bool bAscending, CExtReportGridColumn*, LPARAM) override {
    ++s_nCalls;
    s_bAscending = bAscending;
    return s_bAnswer;
  }
};
bool CSortArrowPainter::s_bAnswer = false;
int CSortArrowPainter::s_nCalls = 0;
bool CSortArrowPainter::s_bAscending = false;

TEST(ReportHeaderPaint, PainterArrowOrTheColumnsOwn) {
  ASSERT_TRUE(g_PaintManager.SelectPainter(new CSortArrowPainter));
  CExtReportGridWnd grid;
  CExtReportGridColumn* pColumn = grid.RegisterColumn("A", NULL, true, false);
  ASSERT_NE(nullptr, pColumn);
  pColumn->ModifyStyle(CExtGridCell::__EGCS_SORT_ARROW | CExtGridCell::__EGCS_SORT_DESCENDING);
  testing_support::DibSurface surface(20, 20);
  CDC dc;
  dc.Attach(surface.dc());
  const CRect rc(0, 0, 20, 20);
  const COLORREF clrBack = RGB(1, 2, 3);
  struct { bool bPainterColors, bAnswer; int nCalls; bool bColumnDraws; } cases[] = {
      {true, true, 1, false}, {true, false, 1, true}, {false, true, 0, true}};
  for (const auto& k : cases) {
    const DWORD dwPainterColors = CExtGridBaseWnd::GRID_EX_PAINTER_COLORS;
    grid.ModifyScrollItemWndStyleEx(k.bPainterColors ? dwPainterColors : DWORD(0),
                                    k.bPainterColors ? DWORD(0) : dwPainterColors, false);
    CSortArrowPainter::s_bAnswer = k.bAnswer;
    CSortArrowPainter::s_nCalls = 0;
    surface.Fill(clrBack);
    EXPECT_TRUE(pColumn->PaintSortArrow(rc, grid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc,
                                        CExtGridHitTestInfo::OUTER_TOP, 0));
    EXPECT_EQ(k.nCalls, CSortArrowPainter::s_nCalls);
    if (k.nCalls > 0) {
      EXPECT_FALSE(CSortArrowPainter::s_bAscending);
    }
    int nDrawn = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (surface.Pixel(x, y) != clrBack) ++nDrawn;
    EXPECT_EQ(k.bColumnDraws, nDrawn > 0) << k.bPainterColors << k.bAnswer;
  }
  // No arrow without the sort style.
  pColumn->ModifyStyle(0, CExtGridCell::__EGCS_SORT_ARROW);
  EXPECT_FALSE(pColumn->PaintSortArrow(rc, grid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc, CExtGridHitTestInfo::OUTER_TOP, 0));
  dc.Detach();
  g_PaintManager.SelectPainter(NULL);
}

// Records, for every column header it paints, the header state and
// whether the header went into the image of a column being dragged.
class CHeaderStateGrid : public CExtReportGridWnd {
 public:
  struct Call {
    bool bDragImage;
    BYTE nState;
  };
  std::vector<Call> m_calls;
  bool m_bInContentExpand = false;
  bool PaintHeaderBackground(CDC& dc, const RECT& rc, CObject* pObject, DWORD dwFlags) override {
    if (pObject != this)
      m_calls.push_back({m_bInContentExpand && CExtGridWnd::g_pCellOuterDragTracking != NULL, m_nHeaderState});
    return CExtReportGridWnd::PaintHeaderBackground(dc, rc, pObject, dwFlags);
  }
  bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) override {
    m_bInContentExpand = true;
    const bool bResult = CExtReportGridWnd::PaintCellContentExpand(data);
    m_bInContentExpand = false;
    return bResult;
  }
};

TEST(ReportHeaderPaint, HeaderStateIsSetOnlyForTheDraggedHeadersImage) {
  std::unique_ptr<grid_tests::CGridHost> host(new grid_tests::CGridHost(true, {60, 60, 560, 360}));
  CHeaderStateGrid grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, *host, 500, 300, 0));
  for (const char* name : {"A", "B", "C"}) {
    CExtReportGridColumn* pColumn = grid.RegisterColumn(name, NULL, true, false);
    ASSERT_NE(nullptr, pColumn);
    pColumn->SetExtent(100);
  }
  grid.UpdateScrollBars();
  grid.RedrawAfterLayout();
  testing_support::WaitFor([&] {
    ::SetForegroundWindow(host->GetSafeHwnd());
    return ::GetForegroundWindow() == host->GetSafeHwnd();
  });
  grid.UpdateWindow();
  const size_t nBefore = grid.m_calls.size();
  ASSERT_GT(nBefore, 0u);
  auto header = [&](LONG c, LONG dx) {
    CRect rc;
    grid.CalcCellRects(c, 0, 0, -1, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(grid, rc.left + dx, rc.top + 8);
  };
  const POINT ptFrom = header(0, 30), ptTo = header(2, 60);
  RawMouse(ptFrom, 0);
  RawMouse(ptFrom, MOUSEEVENTF_LEFTDOWN);
  RawMouse({ptFrom.x + 10, ptFrom.y}, 0);
  RawMouse({ptFrom.x + 40, ptFrom.y}, 0);
  RawMouse(ptTo, 0);
  RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(testing_support::WaitFor([&] {
    return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && CExtGridWnd::g_pCellOuterPressTracking == NULL &&
           CExtGridWnd::g_pCellOuterDragTracking == NULL && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
  }));
  grid.UpdateWindow();
  EXPECT_EQ(0, grid.m_nHeaderState);
  int nImage = 0;
  for (size_t i = 0; i < grid.m_calls.size(); ++i) {
    const CHeaderStateGrid::Call& call = grid.m_calls[i];
    if (call.bDragImage) ++nImage;
    const BYTE nExpected =
        call.bDragImage ? BYTE(CExtReportGridWnd::HEADER_STATE_DRAG | CExtReportGridWnd::HEADER_STATE_HOT) : BYTE(0);
    EXPECT_EQ(nExpected, call.nState) << i << (call.bDragImage ? " image" : " grid");
  }
  EXPECT_GT(nImage, 0);
  EXPECT_GT(grid.m_calls.size(), nBefore + size_t(nImage));
  grid.DestroyWindow();
}

}  // namespace
