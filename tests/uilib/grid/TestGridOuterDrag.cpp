// Header cells as buttons: a press sorts, moving far enough drags the
// header, and a drop moves, removes or does nothing. Each press is queued
// whole as real input first, since its loop runs inside the press.

#include "tests/uilib/grid/GridLoopTestSupport.h"

#include "uilib/grid/CExtGridDataSortOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace grid_loop_tests;
using testing_support::WaitFor;
typedef CExtGridWnd W;

class CDragGrid : public CLoopGrid {
 public:
  int m_nDrags = 0, m_nDragsEnded = 0;
  // The quit code the drag posted again, taken before the test's pump
  // would take it (-1: none).
  int m_nQuitCode = -1;
  void DoOuterCellDrag(CExtGridCell* pCell, const CExtGridHitTestInfo& ht, INT nButton, UINT nFlags) override {
    ++m_nDrags;
    CLoopGrid::DoOuterCellDrag(pCell, ht, nButton, nFlags);
    MSG msg;
    if (::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) m_nQuitCode = int(msg.wParam);
    ++m_nDragsEnded;
  }
};

// A shown grid of four header cells "h0".."h3" over three rows.
struct CountingDragFixture {
  explicit CountingDragFixture(DWORD dwBehaviorEx = 0x40) {
    m_pHost.reset(new grid_tests::CGridHost(true, {60, 60, 460, 360}));
    m_grid.SetDefaultColumnWidth(80, false);
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.ModifyBehaviorStyle(W::GRID_BSE_SORT_COLUMNS_TOP, 0, false);
    m_grid.ModifyBehaviorStyleEx(dwBehaviorEx, 0, false);
    grid_tests::MakeGrid(m_grid, *m_pHost, 400, 300, CExtGridBaseWnd::GRID_FOCUS_CELLS);
    m_grid.SetColumnCount(4, false);
    m_grid.SetRowCount(3, false);
    m_grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < 4; ++c) {
      CExtGridCellHeader header;
      header.SetText(("h" + std::to_string(c)).c_str());
      header.SetExtent(80);
      m_grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
    }
    m_grid.UpdateScrollBars();
    m_grid.RedrawAfterLayout();
    // Keys reach this thread only while its window is the foreground one.
    testing_support::WaitFor([&] {
      ::SetForegroundWindow(m_pHost->GetSafeHwnd());
      return ::GetForegroundWindow() == m_pHost->GetSafeHwnd();
    });
    m_grid.SetFocus();
    WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); });
  }
  ~CountingDragFixture() {
    if (m_grid.GetSafeHwnd() != NULL) m_grid.DestroyWindow();
  }
  POINT Header(LONG c, LONG dx) {
    CRect rc;
    m_grid.CalcCellRects(c, 0, 0, -1, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(m_grid, rc.left + dx, rc.top + 10);
  }
  std::string Headers() {
    std::string s;
    for (LONG c = 0; c < m_grid.GetColumnCount(); ++c) {
      CString t;
      m_grid.GetCell(c, 0, 0, -1)->GetText(t);
      s += std::string(t) + " ";
    }
    return s;
  }
  // Press at one point, move through the others, release at the last.
  void Drag(std::vector<POINT> path, WORD vkBeforeRelease = 0) {
    RawMouse(path[0], 0);
    RawMouse(path[0], MOUSEEVENTF_LEFTDOWN);
    for (size_t i = 1; i < path.size(); ++i) RawMouse(path[i], 0);
    if (vkBeforeRelease != 0) RawTap(vkBeforeRelease);
    RawMouse(path.back(), MOUSEEVENTF_LEFTUP);
    WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && W::g_pCellOuterPressTracking == NULL &&
                         W::g_pCellOuterDragTracking == NULL && HIWORD(::GetQueueStatus(QS_INPUT)) == 0; });
  }
  std::unique_ptr<grid_tests::CGridHost> m_pHost;
  CDragGrid m_grid;
};

CExtGridDataSortOrder Order(LONG n, bool bAscending) {
  CExtGridDataSortOrder gdso;
  gdso.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(n, bAscending));
  return gdso;
}

TEST(GridOuterDrag, AClickSortsAndASecondClickToggles) {
  CountingDragFixture fx;
  CExtGridDataSortOrder gdso;
  fx.Drag({fx.Header(1, 20)});
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetSortOrder(false, gdso) && gdso == Order(1, true); }));
  fx.Drag({fx.Header(1, 50)});
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.GetSortOrder(false, gdso) && gdso == Order(1, false); }));
  EXPECT_EQ(0, fx.m_grid.m_nDrags);
  EXPECT_TRUE(fx.m_grid.GetPressedOuterHit().IsEmpty());
}

TEST(GridOuterDrag, ThreePixelsKeepAPressAndFourStartADrag) {
  struct Case {
    LONG dx, dy;
    bool bDrag;
  } kCases[] = {{3, 0, false}, {3, 3, false}, {4, 0, true}, {0, 4, true}, {-4, 0, true}};
  for (const Case& c : kCases) {
    CountingDragFixture fx;
    POINT pt = fx.Header(2, 30), ptTo = {pt.x + c.dx, pt.y + c.dy};
    fx.Drag({pt, ptTo});
    CExtGridDataSortOrder gdso;
    fx.m_grid.GetSortOrder(false, gdso);
    EXPECT_EQ(c.bDrag ? 1 : 0, fx.m_grid.m_nDrags) << c.dx << "," << c.dy;
    EXPECT_EQ(c.bDrag ? CExtGridDataSortOrder() : Order(2, true), gdso) << c.dx << "," << c.dy;
    EXPECT_EQ("h0 h1 h2 h3 ", fx.Headers());
  }
}

TEST(GridOuterDrag, DropsMoveTheColumnUnlessNothingWouldMove) {
  struct Case {
    const char* name;
    LONG nFrom, nTo, dxTo;
    const char* expected;
  } kCases[] = {
      {"column 0 on the right half of column 3", 0, 3, 60, "h1 h2 h3 h0 "},
      {"column 3 on the left half of column 0", 3, 0, 20, "h3 h0 h1 h2 "},
      {"column 2 on the left half of column 3", 2, 3, 20, "h0 h1 h2 h3 "},
      {"column 2 on the right half of column 1", 2, 1, 60, "h0 h1 h2 h3 "},
      {"column 2 on itself", 2, 2, 60, "h0 h1 h2 h3 "},
  };
  for (const Case& c : kCases) {
    CountingDragFixture fx;
    const POINT ptFrom = fx.Header(c.nFrom, 40);
    fx.Drag({ptFrom, {ptFrom.x + 10, ptFrom.y}, fx.Header(c.nTo, c.dxTo)});
    EXPECT_EQ(1, fx.m_grid.m_nDragsEnded) << c.name;
    EXPECT_EQ(c.expected, fx.Headers()) << c.name;
    EXPECT_EQ(4, fx.m_grid.GetColumnCount()) << c.name;
  }
}

TEST(GridOuterDrag, ADropOutsideRemovesTheColumnOnlyWithTheStyle) {
  for (const bool bRemove : {false, true}) {
    CountingDragFixture fx(0x40 | (bRemove ? 0x400 : 0));
    // Down into the cells: no header is a drop target there. (The pointer
    // stays over the window: the display reports no moves beyond it.)
    const POINT ptFrom = fx.Header(1, 40);
    fx.Drag({ptFrom, {ptFrom.x, ptFrom.y + 15}, {ptFrom.x, ptFrom.y + 50}});
    EXPECT_EQ(1, fx.m_grid.m_nDragsEnded) << bRemove;
    EXPECT_EQ(bRemove ? "h0 h2 h3 " : "h0 h1 h2 h3 ", fx.Headers()) << bRemove;
  }
}

TEST(GridOuterDrag, EscCancelsTheDrag) {
  CountingDragFixture fx(0x40 | 0x400);
  const POINT ptFrom = fx.Header(0, 40);
  fx.Drag({ptFrom, {ptFrom.x + 10, ptFrom.y}, fx.Header(3, 60)}, VK_ESCAPE);
  EXPECT_EQ(1, fx.m_grid.m_nDragsEnded);
  EXPECT_EQ("h0 h1 h2 h3 ", fx.Headers());
}

TEST(GridOuterDrag, APostedQuitEndsTheDragWithNothingDropped) {
  CountingDragFixture fx(0x40 | 0x400);
  int nQuits = 0;
  fx.m_grid.m_fnDropAt = [&](LONG) {
    if (nQuits++ == 0) ::PostQuitMessage(5);
  };
  const POINT ptFrom = fx.Header(1, 40);
  // Over the cells the drop would remove the column.
  RawMouse(ptFrom, 0);
  RawMouse(ptFrom, MOUSEEVENTF_LEFTDOWN);
  RawMouse({ptFrom.x, ptFrom.y + 15}, 0);
  RawMouse({ptFrom.x, ptFrom.y + 50}, 0);
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nDragsEnded == 1; }));
  EXPECT_EQ(5, fx.m_grid.m_nQuitCode);
  EXPECT_EQ("h0 h1 h2 h3 ", fx.Headers());
  EXPECT_NE(fx.m_grid.GetSafeHwnd(), ::GetCapture());
  testing_support::input::ButtonUp({ptFrom.x, ptFrom.y + 50});
}

}  // namespace
