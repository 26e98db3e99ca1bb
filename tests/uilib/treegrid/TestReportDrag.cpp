// Dragging report columns: the drop step that every drag from outside the
// header shares (which target a screen point names, and applying it), a
// header column dropped on the group-by box, and the group-by box's own
// press and drag with real input. A press runs its loop inside the
// handler that starts it, so each test queues its whole input first
// (SendInput without pumping) and then pumps until the press has ended;
// steps taken while a drag runs come from the box's hit test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

using grid_loop_tests::RawKey;
using grid_loop_tests::RawMouse;
using testing_support::WaitFor;

namespace {

typedef CExtReportGridColumn Column;
typedef CExtReportGridWnd::COLUMN_DROP Drop;
typedef CExtReportGridGroupAreaWnd Area;

// A group-by box that counts its presses, takes the WM_QUIT a press posted
// again before the test's pump would, and runs a step at the first drop
// hit test of a drag.
class CTestArea : public Area {
 public:
  explicit CTestArea(CExtReportGridWnd* pGrid) : Area(pGrid) {}
  int m_nPressesEnded = 0;
  int m_nQuitCode = -1, m_nQuitsAfter = 0;
  std::function<void()> m_fnDuringDrag;
  INT HitTestDropIndex(POINT pt) override {
    if (m_fnDuringDrag && g_pDraggedColumn != NULL) {
      std::function<void()> fn;
      fn.swap(m_fnDuringDrag);
      fn();
    }
    return Area::HitTestDropIndex(pt);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_LBUTTONDOWN) return Area::WindowProc(message, wParam, lParam);
    const LRESULT lResult = Area::WindowProc(message, wParam, lParam);
    MSG msg;
    if (::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
      m_nQuitCode = int(msg.wParam);
      while (::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) ++m_nQuitsAfter;
    }
    ++m_nPressesEnded;
    return lResult;
  }
};

// Answers message boxes itself, makes the test box, and records what the
// header drag's drop hook answered.
class CDragReport : public CExtReportGridWnd {
 public:
  std::vector<std::string> messages;
  LONG m_nLastDropIndex = -1;
  bool m_bMarkerShown = false;
  // Runs once at the first drop hit outside the header during a header drag.
  std::function<void()> m_fnDuringDrag;
  int OnReportMessageBox(LPCSTR sText, UINT) override {
    messages.push_back(sText);
    return IDOK;
  }
  CWnd* CreateGroupArea() override {
    CTestArea* pArea = new CTestArea(this);
    if (pArea->Create(this, CRect(0, 0, 0, 0), IDC_GROUP_AREA, WS_CHILD | WS_CLIPSIBLINGS)) return pArea;
    delete pArea;
    return NULL;
  }
  LONG OnOuterCellDropAt(bool bPerform, LONG nPrevPos, CPoint pt, CExtGridCell* pCell, const CExtGridHitTestInfo& ht,
                         CExtContentExpandWnd& wndMarker, CExtContentExpandWnd& wndImage) override {
    const LONG n = CExtReportGridWnd::OnOuterCellDropAt(bPerform, nPrevPos, pt, pCell, ht, wndMarker, wndImage);
    if (!bPerform && m_fnDuringDrag) {
      std::function<void()> fn;
      fn.swap(m_fnDuringDrag);
      fn();
    }
    if (!bPerform && n >= 0) {
      m_nLastDropIndex = n;
      m_bMarkerShown = m_bMarkerShown || wndMarker.IsShown();
    }
    return n;
  }
};

// A shown report of columns A, B, C, D (category "F") with a 20-pixel
// header, three records and its group-by box shown; the host is the
// foreground window and the grid has the focus, so keys reach the loop.
struct HeaderDragFixture {
  static constexpr int kHeaderHeight = 20;
  std::unique_ptr<grid_tests::CGridHost> host{new grid_tests::CGridHost(true, {60, 60, 560, 460})};
  CDragReport grid;
  Column* cols[4] = {};
  HeaderDragFixture() {
    EXPECT_TRUE(grid_tests::MakeGrid(grid, *host, 500, 400, 0));
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) cols[i] = grid.RegisterColumn(names[i], "F", true, false);
    grid.SetOuterRowHeight(true, 0, kHeaderHeight);
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> arr;
    arr.SetSize(3);
    EXPECT_TRUE(grid.InsertItems(arr, true, true));
    grid.ShowGroupArea(true);
    WaitFor([&] {
      ::SetForegroundWindow(host->GetSafeHwnd());
      return ::GetForegroundWindow() == host->GetSafeHwnd();
    });
    grid.SetFocus();
    WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); });
  }
  ~HeaderDragFixture() {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  CTestArea& Box() { return *static_cast<CTestArea*>(grid.GetGroupArea()); }
  // Groups by the named columns, in this order, all ascending.
  bool GroupBy(const std::string& names) {
    CExtReportGridSortOrder order;
    for (char c : names) order.InsertAt(cols[c - 'A'], -1, true);
    order.SetGroupCount(INT(names.size()));
    return grid.SetReportSortOrder(order, false, true);
  }
  // "AB-|C ; D": group columns ("-" descending), sort columns, shown columns.
  std::string Describe() {
    CExtReportGridSortOrder& order = grid.GetReportSortOrder();
    std::string s;
    for (INT i = 0; i < order.GetCount(); ++i) {
      bool bAscending = true;
      Column* p = order.GetAt(i, &bAscending);
      if (i == order.GetGroupCount()) s += "|";
      s += std::string((LPCSTR)p->GetColumnName()) + (bAscending ? "" : "-");
    }
    s += " ;";
    CExtReportGridDataProvider* pDP = grid.GetReportDataProvider();
    for (INT i = 0; i < pDP->GetActiveColumnCount(); ++i)
      s += " " + std::string((LPCSTR)pDP->GetActiveColumnCell(i)->GetColumnName());
    return s;
  }
  // Screen points: inside group item i (a few pixels from its left edge),
  // right of the last item, on header cell c (left or right half), and in
  // the records below the header.
  POINT OnItem(int i, int dx = 3) {
    CRect rc;
    EXPECT_TRUE(Box().GetItemRect(i, rc)) << i;
    return grid_tests::ScreenPt(Box(), rc.left + dx, rc.top + 3);
  }
  POINT PastLastItem() {
    const INT n = grid.GetReportSortOrder().GetGroupCount();
    CRect rc;
    EXPECT_TRUE(Box().GetItemRect(n - 1, rc));
    return grid_tests::ScreenPt(Box(), rc.right + 6, rc.top + 3);
  }
  POINT OnHeader(LONG c, bool bRightHalf) {
    CRect rc;
    grid.CalcCellRects(c, 0, 0, -1, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(grid, bRightHalf ? rc.right - 5 : rc.left + 5, rc.top + kHeaderHeight / 2);
  }
  POINT InRecords() {
    const CRect rcView = grid.GetViewRect();
    return grid_tests::ScreenPt(grid, rcView.left + 40, rcView.top + kHeaderHeight + 30);
  }
  // Press at the first point, move through the others (the first step
  // always past the drag threshold unless it is the only point), then the
  // closing input (a left release by default); pumps until the press ended.
  void Drag(std::vector<POINT> path, const std::function<void()>& fnClose = nullptr) {
    const int nPresses = Box().m_nPressesEnded;
    RawMouse(path[0], 0);
    RawMouse(path[0], MOUSEEVENTF_LEFTDOWN);
    for (size_t i = 1; i < path.size(); ++i) RawMouse(path[i], 0);
    if (fnClose)
      fnClose();
    else
      RawMouse(path.back(), MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitFor([&] {
      return Box().m_nPressesEnded > nPresses && Area::g_pDraggedColumn == NULL &&
             HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
    }));
    // A press that ended early leaves the button down.
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) RawMouse(path.back(), MOUSEEVENTF_LEFTUP);
    WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && HIWORD(::GetQueueStatus(QS_INPUT)) == 0; });
  }
  // The same drag through a header cell: the grid's own loop.
  void DragHeader(std::vector<POINT> path) {
    RawMouse(path[0], 0);
    RawMouse(path[0], MOUSEEVENTF_LEFTDOWN);
    for (size_t i = 1; i < path.size(); ++i) RawMouse(path[i], 0);
    RawMouse(path.back(), MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(WaitFor([&] {
      return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && CExtGridWnd::g_pCellOuterPressTracking == NULL &&
             CExtGridWnd::g_pCellOuterDragTracking == NULL && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
    }));
  }
};

POINT Offset(POINT pt, LONG dx, LONG dy) { return {pt.x + dx, pt.y + dy}; }

// The drop step --------------------------------------------------------------------------------

TEST(ReportDrag, APointNamesTheHeaderPositionOrTheBoxIndexUnderIt) {
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("AB"));
  ASSERT_EQ("AB ; C D", fx.Describe());
  CRect rcC, rcItem1;
  fx.grid.CalcCellRects(0, 0, 0, -1, NULL, &rcC, NULL, NULL);
  fx.grid.ClientToScreen(&rcC);
  ASSERT_TRUE(fx.Box().GetItemRect(1, rcItem1));
  fx.Box().ClientToScreen(&rcItem1);
  struct Case {
    const char* name;
    int nColumn;  // the dragged column
    POINT pt;
    Drop::Kind nKind;
    INT nIndex;
    LONG xMarker;  // -1: no marker
  } cases[] = {
      {"left half of the first header cell", 3, fx.OnHeader(0, false), Drop::DROP_HEADER, 0, rcC.left},
      {"right half of the first header cell", 0, fx.OnHeader(0, true), Drop::DROP_HEADER, 1, rcC.right},
      {"before the second item", 2, fx.OnItem(1), Drop::DROP_GROUP_AREA, 1, rcItem1.left},
      {"past the last item", 2, fx.PastLastItem(), Drop::DROP_GROUP_AREA, 2, rcItem1.right},
      {"a group column on its own place", 1, fx.OnItem(1), Drop::DROP_IN_PLACE, 1, -1},
      {"a group column just after itself", 0, fx.OnItem(1), Drop::DROP_IN_PLACE, 1, -1},
      {"the records", 2, fx.InRecords(), Drop::DROP_NOWHERE, -1, -1},
  };
  for (const Case& k : cases) {
    Drop drop;
    EXPECT_EQ(k.nKind != Drop::DROP_NOWHERE, fx.grid.HitTestColumnDrop(fx.cols[k.nColumn], k.pt, drop)) << k.name;
    EXPECT_EQ(k.nKind, drop.m_nKind) << k.name;
    EXPECT_EQ(k.nIndex, drop.m_nIndex) << k.name;
    EXPECT_EQ(k.xMarker >= 0, drop.HasMarker()) << k.name;
    if (k.xMarker < 0) continue;
    // A vertical line along the target's edge, as high as the target.
    EXPECT_EQ(k.xMarker, drop.m_rcMarker.left) << k.name;
    EXPECT_EQ(0, drop.m_rcMarker.Width()) << k.name;
    EXPECT_EQ(HeaderDragFixture::kHeaderHeight, drop.m_rcMarker.Height()) << k.name;
  }
  // A hidden box takes nothing.
  const POINT ptBand = fx.PastLastItem();
  fx.grid.ShowGroupArea(false);
  Drop drop;
  EXPECT_FALSE(fx.grid.HitTestColumnDrop(fx.cols[2], ptBand, drop));
  EXPECT_EQ(Drop::DROP_NOWHERE, drop.m_nKind);
}

TEST(ReportDrag, ApplyingADropRegroupsShowsOrUngroupsTheColumn) {
  struct Case {
    const char* name;
    const char* groups;  // group columns before
    int nColumn;
    Drop::Kind nKind;
    INT nIndex;
    bool bChanged;
    const char* expected;
  } cases[] = {
      {"a shown column grouped first", "AB", 2, Drop::DROP_GROUP_AREA, 0, true, "CAB ; D"},
      {"a shown column grouped last", "AB", 3, Drop::DROP_GROUP_AREA, 2, true, "ABD ; C"},
      {"a group column moved right", "ABC", 0, Drop::DROP_GROUP_AREA, 3, true, "BCA ; D"},
      {"a group column moved left", "ABC", 2, Drop::DROP_GROUP_AREA, 0, true, "CAB ; D"},
      {"a group column on its own index", "ABC", 1, Drop::DROP_GROUP_AREA, 1, false, "ABC ; D"},
      {"a group column just after itself", "ABC", 1, Drop::DROP_GROUP_AREA, 2, false, "ABC ; D"},
      {"a group column shown in the header", "ABC", 1, Drop::DROP_HEADER, 0, true, "AC ; B D"},
      {"a group column shown after the last", "ABC", 2, Drop::DROP_HEADER, 1, true, "AB ; D C"},
      {"a shown column moved in the header", "", 3, Drop::DROP_HEADER, 0, true, " ; D A B C"},
      {"a group column ungrouped", "ABC", 1, Drop::DROP_UNGROUP, -1, true, "AC ; D"},
      {"a shown column is no group to leave", "AB", 2, Drop::DROP_UNGROUP, -1, false, "AB ; C D"},
      {"nowhere", "AB", 2, Drop::DROP_NOWHERE, -1, false, "AB ; C D"},
      {"in place", "AB", 0, Drop::DROP_IN_PLACE, 0, false, "AB ; C D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy(k.groups)) << k.name;
    Drop drop;
    drop.m_nKind = k.nKind;
    drop.m_nIndex = k.nIndex;
    EXPECT_EQ(k.bChanged, fx.grid.DropColumn(fx.cols[k.nColumn], drop)) << k.name;
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    EXPECT_TRUE(fx.grid.messages.empty()) << k.name;
  }
}

TEST(ReportDrag, ARefusedGroupingIsReportedAndChangesNothing) {
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("AB"));
  fx.grid.SetMaxGroupColumns(2, true);
  Drop drop;
  drop.m_nKind = Drop::DROP_GROUP_AREA;
  drop.m_nIndex = 0;
  EXPECT_FALSE(fx.grid.DropColumn(fx.cols[2], drop));
  EXPECT_EQ("AB ; C D", fx.Describe());
  ASSERT_EQ(1u, fx.grid.messages.size());
  EXPECT_EQ("You cannot group items by more than 2 fields.", fx.grid.messages[0]);
  // A column that may not group is refused by name.
  fx.grid.SetMaxGroupColumns(5, true);
  fx.cols[3]->SetGroupByAllowed(false);
  drop.m_nIndex = 2;
  EXPECT_FALSE(fx.grid.DropColumn(fx.cols[3], drop));
  EXPECT_EQ("AB ; C D", fx.Describe());
  ASSERT_EQ(2u, fx.grid.messages.size());
  EXPECT_EQ("You cannot group items by the \"D\" column.", fx.grid.messages[1]);
}

// Header columns onto the box ------------------------------------------------------------------

TEST(ReportDrag, AHeaderColumnDroppedOnTheBoxGroupsByItThere) {
  struct Case {
    const char* name;
    const char* groups;
    LONG nHeader;  // the dragged header cell
    int nTarget;   // the item to drop before; -1 past the last one
    const char* expected;
  } cases[] = {
      {"the empty box", "", 1, -1, "B ; A C D"},
      {"before the only item", "A", 1, 0, "CA ; B D"},
      {"past the only item", "A", 0, -1, "AB ; C D"},
      {"between two items", "AB", 1, 1, "ADB ; C"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy(k.groups)) << k.name;
    const POINT ptFrom = fx.OnHeader(k.nHeader, false);
    POINT ptTo;
    if (k.groups[0] == '\0') {
      CRect rcBox;
      fx.Box().GetWindowRect(&rcBox);
      ptTo = {rcBox.left + 40, rcBox.top + 12};
    } else {
      ptTo = k.nTarget < 0 ? fx.PastLastItem() : fx.OnItem(k.nTarget);
    }
    fx.DragHeader({ptFrom, Offset(ptFrom, 10, 0), ptTo});
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    // The box showed itself as the target while the header moved.
    EXPECT_TRUE(fx.grid.m_bMarkerShown) << k.name;
    EXPECT_TRUE(fx.grid.messages.empty()) << k.name;
  }
}

// A header column over the box: only the release drops it there. (The
// drag takes the capture again when it starts where the pointer already is,
// so a capture released from here is not lost during it.)
TEST(ReportDrag, CancellingMessagesDuringAHeaderDragChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(HWND hWndGrid)> fnCancel;
    const char* expected;
  } cases[] = {
      {"nothing (the drag drops)", [](HWND) {}, "AB ; C D"},
      {"WM_ACTIVATEAPP posted", [](HWND h) { ::PostMessageA(h, WM_ACTIVATEAPP, FALSE, 0); }, "A ; B C D"},
      {"WM_CANCELMODE posted", [](HWND h) { ::PostMessageA(h, WM_CANCELMODE, 0, 0); }, "A ; B C D"},
      {"WM_SYSCOMMAND posted", [](HWND h) { ::PostMessageA(::GetAncestor(h, GA_ROOT), WM_SYSCOMMAND, 0, 0); },
       "A ; B C D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy("A")) << k.name;
    const HWND hWndGrid = fx.grid.GetSafeHwnd();
    fx.grid.m_fnDuringDrag = [&] { k.fnCancel(hWndGrid); };
    const POINT ptFrom = fx.OnHeader(0, false);
    const POINT ptTo = fx.PastLastItem();
    fx.DragHeader({ptFrom, Offset(ptFrom, 10, 0), Offset(ptTo, -1, 0), ptTo});
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    EXPECT_FALSE(fx.grid.m_fnDuringDrag) << k.name << ": the drag never reached the box";
    EXPECT_NE(hWndGrid, ::GetCapture()) << k.name;
  }
}

TEST(ReportDrag, AColumnThatDoesNotUseTheGridDragStaysInTheHeader) {
  HeaderDragFixture fx;
  fx.cols[1]->SetUsesGridDrag(false);
  CRect rcBox;
  fx.Box().GetWindowRect(&rcBox);
  const POINT ptFrom = fx.OnHeader(1, false);
  fx.DragHeader({ptFrom, Offset(ptFrom, 10, 0), {rcBox.left + 40, rcBox.top + 12}});
  EXPECT_EQ(" ; A B C D", fx.Describe());
  EXPECT_FALSE(fx.grid.m_bMarkerShown);
}

// The box's press and drag ---------------------------------------------------------------------

TEST(ReportDrag, DraggingAnItemAlongTheBoxRegroupsUnlessNothingWouldMove) {
  struct Case {
    const char* name;
    int nItem;
    int nTarget;  // the item to drop before; -1 past the last one
    const char* expected;
  } cases[] = {
      {"first item past the last", 0, -1, "BCA ; D"},
      {"first item before the third", 0, 2, "BAC ; D"},
      {"last item before the first", 2, 0, "CAB ; D"},
      {"on its own place", 1, 1, "ABC ; D"},
      {"just after itself", 1, 2, "ABC ; D"},
      {"last item past itself", 2, -1, "ABC ; D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy("ABC")) << k.name;
    const POINT ptFrom = fx.OnItem(k.nItem, 20);
    const POINT ptTo = k.nTarget < 0 ? fx.PastLastItem() : fx.OnItem(k.nTarget);
    fx.Drag({ptFrom, Offset(ptFrom, 0, 6), ptTo});
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    EXPECT_TRUE(fx.grid.messages.empty()) << k.name;
  }
}

TEST(ReportDrag, DraggingAnItemOutOfTheBoxAndHeaderStopsGroupingAndKeepsTheColumnHidden) {
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("ABC"));
  const POINT ptFrom = fx.OnItem(1, 20);
  fx.Drag({ptFrom, Offset(ptFrom, 0, 6), fx.InRecords()});
  EXPECT_EQ("AC ; D", fx.Describe());
  // Hidden and no longer grouping: the field chooser lists it.
  CExtReportGridWnd::ColumnArray arrHidden;
  fx.grid.GetColumns("F", arrHidden, false, true);
  bool bListed = false;
  for (INT_PTR i = 0; i < arrHidden.GetSize(); ++i) bListed = bListed || arrHidden[i] == fx.cols[1];
  EXPECT_TRUE(bListed);
  EXPECT_FALSE(fx.cols[1]->IsActiveFlag());
}

TEST(ReportDrag, DraggingAnItemOntoTheHeaderShowsTheColumnThere) {
  struct Case {
    const char* name;
    const char* groups;
    bool bRightHalf;
    const char* expected;
  } cases[] = {
      {"left half of the first cell", "ABC", false, "AB ; C D"},
      {"right half of the first cell", "ABC", true, "AB ; D C"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy(k.groups)) << k.name;
    const POINT ptFrom = fx.OnItem(2, 20);
    fx.Drag({ptFrom, Offset(ptFrom, 0, 6), fx.OnHeader(0, k.bRightHalf)});
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
  }
  // With every column grouped the empty header strip takes the column.
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("ABCD"));
  ASSERT_EQ(0, fx.grid.GetReportDataProvider()->GetActiveColumnCount());
  const CRect rcView = fx.grid.GetViewRect();
  const POINT ptFrom = fx.OnItem(3, 20);
  fx.Drag({ptFrom, Offset(ptFrom, 0, 6), grid_tests::ScreenPt(fx.grid, rcView.left + 60, rcView.top + 5)});
  EXPECT_EQ("ABC ; D", fx.Describe());
}

TEST(ReportDrag, EscCancelsADragAndTheRightButtonDrops) {
  struct Case {
    const char* name;
    bool bEsc;
    const char* expected;
  } cases[] = {
      {"Esc", true, "ABC ; D"},
      {"right button", false, "BCA ; D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy("ABC")) << k.name;
    const POINT ptFrom = fx.OnItem(0, 20), ptTo = fx.PastLastItem();
    fx.Drag({ptFrom, Offset(ptFrom, 0, 6), ptTo}, [&] {
      if (k.bEsc) {
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
      } else {
        RawMouse(ptTo, MOUSEEVENTF_RIGHTDOWN);
        RawMouse(ptTo, MOUSEEVENTF_RIGHTUP);
      }
      RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
    });
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    // Past the items the right release opens no menu.
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking()) << k.name;
  }
}

TEST(ReportDrag, AShortPressReversesTheItemsDirection) {
  struct Case {
    LONG dx, dy;
    const char* expected;
  } cases[] = {
      {0, 0, "AB- ; C D"},
      {3, 3, "AB- ; C D"},
      {4, 0, "AB ; C D"},
      {0, -4, "AB ; C D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy("AB"));
    const POINT ptFrom = fx.OnItem(1, 20);
    if (k.dx == 0 && k.dy == 0)
      fx.Drag({ptFrom});
    else
      fx.Drag({ptFrom, Offset(ptFrom, k.dx, k.dy)});
    EXPECT_EQ(k.expected, fx.Describe()) << k.dx << "," << k.dy;
  }
  // A right click during the press does nothing: no direction changes and
  // no menu opens, though the pointer stands on the item.
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("AB"));
  const POINT ptOn = fx.OnItem(1, 20);
  fx.Drag({ptOn}, [&] {
    RawMouse(ptOn, MOUSEEVENTF_RIGHTDOWN);
    RawMouse(ptOn, MOUSEEVENTF_RIGHTUP);
    RawMouse(ptOn, MOUSEEVENTF_LEFTUP);
  });
  EXPECT_EQ("AB ; C D", fx.Describe());
  testing_support::PumpMessages(100);
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
}

TEST(ReportDrag, CancellingMessagesDuringADragChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(HWND hWndBox)> fnCancel;
    const char* expected;
  } cases[] = {
      {"nothing (the drag drops)", [](HWND) {}, "BCA ; D"},
      {"WM_ACTIVATEAPP posted", [](HWND h) { ::PostMessageA(h, WM_ACTIVATEAPP, FALSE, 0); }, "ABC ; D"},
      {"WM_ACTIVATEAPP sent", [](HWND h) { ::SendMessageA(h, WM_ACTIVATEAPP, FALSE, 0); }, "ABC ; D"},
      {"WM_CAPTURECHANGED posted", [](HWND h) { ::PostMessageA(h, WM_CAPTURECHANGED, 0, 0); }, "ABC ; D"},
      {"the capture released", [](HWND) { ::ReleaseCapture(); }, "ABC ; D"},
      {"WM_CANCELMODE posted", [](HWND h) { ::PostMessageA(h, WM_CANCELMODE, 0, 0); }, "ABC ; D"},
      {"WM_CANCELMODE sent", [](HWND h) { ::SendMessageA(h, WM_CANCELMODE, 0, 0); }, "ABC ; D"},
      {"WM_KILLFOCUS sent", [](HWND h) { ::SendMessageA(h, WM_KILLFOCUS, 0, 0); }, "ABC ; D"},
      {"WM_SYSCOMMAND posted", [](HWND h) { ::PostMessageA(::GetAncestor(h, GA_ROOT), WM_SYSCOMMAND, 0, 0); },
       "ABC ; D"},
  };
  for (const Case& k : cases) {
    HeaderDragFixture fx;
    ASSERT_TRUE(fx.GroupBy("ABC")) << k.name;
    const HWND hWndBox = fx.Box().GetSafeHwnd();
    fx.Box().m_fnDuringDrag = [&] { k.fnCancel(hWndBox); };
    const POINT ptFrom = fx.OnItem(0, 20);
    fx.Drag({ptFrom, Offset(ptFrom, 0, 6), fx.PastLastItem()});
    EXPECT_EQ(k.expected, fx.Describe()) << k.name;
    EXPECT_FALSE(fx.Box().m_fnDuringDrag) << k.name << ": the drag never ran";
    EXPECT_NE(hWndBox, ::GetCapture()) << k.name;
  }
}

TEST(ReportDrag, AColumnUnregisteredDuringItsDragEndsTheDrag) {
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("ABC"));
  fx.Box().m_fnDuringDrag = [&] { EXPECT_TRUE(fx.grid.UnregisterColumn(fx.cols[0], true)); };
  const POINT ptFrom = fx.OnItem(0, 20);
  fx.Drag({ptFrom, Offset(ptFrom, 0, 6), fx.PastLastItem()});
  EXPECT_FALSE(fx.Box().m_fnDuringDrag);
  EXPECT_EQ("BC ; D", fx.Describe());
  EXPECT_NE(fx.Box().GetSafeHwnd(), ::GetCapture());
  EXPECT_EQ(nullptr, Area::g_pDraggedColumn);
  EXPECT_EQ(nullptr, fx.Box().m_pPaintedColumn);
}

TEST(ReportDrag, APostedQuitEndsTheDragWithNothingDone) {
  HeaderDragFixture fx;
  ASSERT_TRUE(fx.GroupBy("ABC"));
  fx.Box().m_fnDuringDrag = [] { ::PostQuitMessage(7); };
  const POINT ptFrom = fx.OnItem(0, 20);
  fx.Drag({ptFrom, Offset(ptFrom, 0, 6), fx.PastLastItem()});
  EXPECT_FALSE(fx.Box().m_fnDuringDrag);
  // Posted again exactly once, for the loop outside.
  EXPECT_EQ(7, fx.Box().m_nQuitCode);
  EXPECT_EQ(0, fx.Box().m_nQuitsAfter);
  EXPECT_EQ("ABC ; D", fx.Describe());
  EXPECT_NE(fx.Box().GetSafeHwnd(), ::GetCapture());
  EXPECT_EQ(nullptr, Area::g_pDraggedColumn);
}

}  // namespace
